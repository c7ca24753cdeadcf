// Every screen of the manual-entry catalogue, driven from the catalogue itself: each item with a
// screen opens it, and each field a record screen declares is a column of the table it edits
// (read from the database's own metadata) or, over a file, a field of its rows.

#include "manual/ui/FrmListaManual.h"
#include "shell/ui/TelaRegistro.h"
#include "support/AmbienteTelas.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// The table a dataset of TDM writes: the one it names, or the one its query reads.
QString tabelaDe(const QString &conjunto)
{
    const DefinicaoEdicao *d = TDM::definicaoEdicao(conjunto);
    if (!d)
        return {};
    const QString tabela = QString::fromLatin1(d->tabela);
    if (!tabela.isEmpty())
        return tabela.toUpper();
    const auto m = QRegularExpression(u"\\bFROM\\s+(\\w+)"_s, QRegularExpression::CaseInsensitiveOption)
                       .match(QString::fromLatin1(d->sql));
    return m.hasMatch() ? m.captured(1).toUpper() : QString();
}

} // namespace

class TstCatalogo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_a = std::make_unique<AmbienteTelas>();
        QCOMPARE(m_a->preparar(), QString());
        m_a->pastaTribunal = QStringLiteral(TCEMT_SOURCE_DIR) + u"/db/referencia/"_s;
    }
    void cleanupTestCase() { m_a.reset(); }

    void telaDeCadaItem_data()
    {
        QTest::addColumn<int>("indice");
        const auto &itens = TFrmListaManual::itens();
        int comTela = 0;
        for (qsizetype i = 0; i < itens.size(); ++i) {
            if (!itens[i].fabrica)
                continue;
            ++comTela;
            QTest::newRow(QString::fromUtf16(itens[i].texto).toUtf8().constData()) << int(i);
        }
        QVERIFY(comTela > 0);
    }

    void telaDeCadaItem()
    {
        QFETCH(int, indice);
        const TFrmListaManual::Item &item = TFrmListaManual::itens()[indice];
        m_a->limparMensagens();
        std::unique_ptr<QDialog> tela(item.fabrica(m_a->contexto(), nullptr));
        QVERIFY(tela);
        tela->show();
        QVERIFY(QTest::qWaitForWindowExposed(tela.get()));
        // Opening shows no message: no error reading its rows or its reference tables.
        QCOMPARE(m_a->textos(), QStringList());
        // To look at the screens: TCEMT_CAPTURAS names a folder that gets one picture per screen.
        if (const QString pasta = qEnvironmentVariable("TCEMT_CAPTURAS"); !pasta.isEmpty())
            tela->grab().save(pasta + u'/' + QString::fromUtf16(item.texto).left(5) + u".png"_s);

        if (auto *t = qobject_cast<TelaRegistro *>(tela.get())) {
            const QStringList campos = t->camposDeclarados();
            QVERIFY(!campos.isEmpty());
            const QString conjunto = t->conjunto();
            if (conjunto.isEmpty()) {
                for (const QString &c : campos)
                    QVERIFY2(t->dados().fieldIndex(c) >= 0, qPrintable(c));
            } else {
                const QString tabela = tabelaDe(conjunto);
                QVERIFY2(!tabela.isEmpty(), qPrintable(conjunto));
                QVERIFY2(
                    m_a->valor(u"SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?"_s, {tabela})
                            .toInt() == 1,
                    qPrintable(tabela));
                for (const QString &c : campos) {
                    const int n =
                        m_a->valor(u"SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = ? "
                                   u"AND TRIM(RDB$FIELD_NAME) = ?"_s,
                                   {tabela, c.toUpper()})
                            .toInt();
                    QVERIFY2(n == 1, qPrintable(tabela + u'.' + c));
                }
            }
        }
        tela->close();
    }

    // The screens of the councils, the debts and the internal control are in the catalogue.
    void itensDestaVersao_data()
    {
        QTest::addColumn<QString>("codigo");
        for (const char *c : {"05.01", "05.02", "05.03", "09.01", "09.02", "09.03", "09.04", "10.01", "10.02",
                              "10.03", "12.01", "12.02"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }
    void itensDestaVersao()
    {
        QFETCH(QString, codigo);
        for (const auto &it : TFrmListaManual::itens()) {
            if (QString::fromUtf16(it.texto).startsWith(codigo)) {
                QVERIFY(it.fabrica);
                QVERIFY(!it.mensagem);
                return;
            }
        }
        QFAIL("item not in the catalogue");
    }

private:
    std::unique_ptr<AmbienteTelas> m_a;
};

QTEST_MAIN(TstCatalogo)
#include "tst_catalogo.moc"
