// The code-mapping screens driven like the user does (offscreen) on a real embedded database:
// the F1 list of the court's sources, typing in the grid, saving the batch and the row filters.

#include "manual/support/AmbienteTelas.h"
#include "settings/ui/Mapeamentos.h"
#include "shell/ui/GradeDados.h"
#include "shell/ui/JanelaConsulta.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using B = TelaRegistro::Botao;

namespace {

int coluna(const TelaRegistro &t, const QString &campo)
{
    const auto *m = t.grade()->modelo();
    for (int c = 0; c < m->columnCount(); ++c) {
        if (m->campoDaColuna(c) == campo)
            return c;
    }
    return -1;
}

QString celula(const TelaRegistro &t, int linha, const QString &campo)
{
    return t.grade()->model()->index(linha, coluna(t, campo)).data().toString();
}

} // namespace

class TstMapeamentos : public QObject
{
    Q_OBJECT

    std::unique_ptr<AmbienteTelas> m_a;
    QTemporaryDir m_tribunal;

private slots:
    void initTestCase()
    {
        m_a = std::make_unique<AmbienteTelas>();
        QCOMPARE(m_a->preparar(), QString());
        QVERIFY(QFile::copy(QStringLiteral(TCEMT_SOURCE_DIR "/db/referencia/FONTE_RECURSO.XML"),
                            m_tribunal.filePath(u"FONTE_RECURSO.XML"_s)));
        const char *linhas[] = {
            "INSERT INTO DESDIS (FICHA, EXTRA, BALCO, CODLO, GRUPO_TCE) VALUES (1, 'N', '3111001', "
            "'0201001', '100')",
            "INSERT INTO DESDIS (FICHA, EXTRA, BALCO, CODLO) VALUES (2, 'N', '3111001', '0201001')",
            "INSERT INTO DESDIS (FICHA, EXTRA, BALCO, CODLO) VALUES (3, 'S', '3111001', '0201001')",
            "INSERT INTO DESDIS (FICHA, EXTRA, BALCO, CODLO) VALUES (4, 'S', '32110010', '0201001')",
            "INSERT INTO DESPES (PKEMP, NEMPG, DATAE, TPEM, FICHA, VADEM) VALUES (1, 10, '2012-05-01', 'OR', "
            "4, 50)",
            "INSERT INTO DESPES (PKEMP, NEMPG, DATAE, TPEM, FICHA, VADEM) VALUES (2, 11, '2012-05-02', 'AN', "
            "4, -5)",
            "INSERT INTO DESPES (PKEMP, NEMPG, DATAE, TPEM, FICHA, VADEM) VALUES (3, 12, '2012-05-03', 'OR', "
            "1, 70)",
            "INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODAUDESP) VALUES ('01', '02', 'SECRETARIA DE SAÚDE', "
            "3)",
            "INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODAUDESP) VALUES ('99', '07', 'EXTRA', 1)",
            "INSERT INTO TABUNIDADE (CODLO, NOME) VALUES ('0201001', 'FUNDO DE SAÚDE')",
            "INSERT INTO RECDIS (FICHA, EXTRA, CODRE, NOMRE) VALUES (1, 'N', '1112.04.31.00', 'IRRF')",
        };
        for (const char *l : linhas)
            QVERIFY(m_a->executar(QString::fromUtf8(l)));
    }

    void init()
    {
        m_a->limparMensagens();
        m_a->pastaTribunal = m_tribunal.path() + u'/';
    }

    void cleanupTestCase() { m_a.reset(); }

    void f1EscolheAFonte()
    {
        auto t = m_a->abrir<TFrmDespesa>();
        QCOMPARE(t->grade()->model()->rowCount(), 2); // extra-budgetary allocations are left out
        QCOMPARE(t->findChild<QLabel *>(u"LblNota"_s)->text(),
                 u"Recurso utilizado nos XMLs de EMPENHO, INSCRICAO_RESTO_PAGAR e "
                 u"LIQUIDACAO_EMPENHO_FONTE_REC para "
                 u"preencher o campo FREC_CODIGO"_s);
        QString titulo;
        VigiaModal escolhe([&](QWidget *w) {
            auto *j = qobject_cast<JanelaConsulta *>(w);
            QVERIFY(j);
            titulo = j->grade()->model()->headerData(0, Qt::Horizontal).toString();
            QVERIFY(j->dados().locate(u"FREC_CODIGO"_s, {u"102"_s}));
            QTest::mouseClick(j->botaoConfirmar(), Qt::LeftButton);
        });

        // While browsing F1 does nothing.
        QTest::keyClick(t->grade(), Qt::Key_F1);
        QCOMPARE(escolhe.abertas(), 0);

        QTest::mouseClick(t->botao(B::Alterar), Qt::LeftButton);
        QVERIFY(t->editando());
        QCOMPARE(t->botao(B::Fechar)->text(), u"Cancela&r"_s);
        QVERIFY(t->grade()->model()->flags(t->grade()->model()->index(0, coluna(*t, u"GRUPO_TCE"_s))) &
                Qt::ItemIsEditable);
        QVERIFY(!(t->grade()->model()->flags(t->grade()->model()->index(0, coluna(*t, u"FICHA"_s))) &
                  Qt::ItemIsEditable));
        // The second allocation, not in edit yet, takes the chosen source.
        t->grade()->setCurrentIndex(t->grade()->model()->index(1, 0));
        QTest::keyClick(t->grade(), Qt::Key_F1);
        QCOMPARE(escolhe.abertas(), 1);
        QCOMPARE(titulo, u"Código"_s);
        QCOMPARE(celula(*t, 1, u"GRUPO_TCE"_s), u"102"_s);

        QTest::mouseClick(t->botao(B::Confirmar), Qt::LeftButton);
        QCOMPARE(m_a->textos(), QStringList{u"Alteração efetuada com Sucesso!!!"_s});
        QCOMPARE(m_a->msg.mostradas[0].titulo, u"Informação"_s);
        QCOMPARE(m_a->valor(u"SELECT GRUPO_TCE FROM DESDIS WHERE FICHA = 2"_s).toString(), u"102"_s);
        QCOMPARE(m_a->valor(u"SELECT GRUPO_TCE FROM DESDIS WHERE FICHA = 1"_s).toString(), u"100"_s);
        QVERIFY(!t->editando());
        QVERIFY(!(t->grade()->model()->flags(t->grade()->model()->index(0, coluna(*t, u"GRUPO_TCE"_s))) &
                  Qt::ItemIsEditable));
    }

    void listaCanceladaNaoMuda()
    {
        auto t = m_a->abrir<TFrmDespesa>();
        QTest::mouseClick(t->botao(B::Alterar), Qt::LeftButton);
        VigiaModal cancela([](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
        QTest::keyClick(t->grade(), Qt::Key_F1);
        QCOMPARE(cancela.abertas(), 1);
        QCOMPARE(celula(*t, 0, u"GRUPO_TCE"_s), u"100"_s);
        QVERIFY(!t->dados().hasChanges());
    }

    void semTabelaDeFontes()
    {
        QTemporaryDir vazia;
        m_a->pastaTribunal = vazia.path() + u'/';
        auto t = m_a->abrir<TFrmReceita>();
        QTest::mouseClick(t->botao(B::Alterar), Qt::LeftButton);
        VigiaModal nenhuma([](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
        QTest::keyClick(t->grade(), Qt::Key_F1);
        QCOMPARE(nenhuma.abertas(), 0);
        QCOMPARE(m_a->textos(),
                 QStringList{u"Arquivo \""_s + m_a->pastaTribunal +
                             u"FONTE_RECURSO.XML\" não encontrado!!!\rEntre em Configurações > "
                             u"Gerais e informe!!!"_s});
    }

    void digitadoNaGradeECancelado()
    {
        auto t = m_a->abrir<TFrmUnidOrc>();
        QCOMPARE(t->grade()->model()->rowCount(), 1);
        QTest::mouseClick(t->botao(B::Alterar), Qt::LeftButton);
        QAbstractItemModel *m = t->grade()->model();
        QVERIFY(m->setData(m->index(0, coluna(*t, u"LEI_NUMERO"_s)), u"321"_s));
        QVERIFY(m->setData(m->index(0, coluna(*t, u"DT_LEI"_s)), u"15/03/2010"_s));
        // Cancelling drops what was typed and reads the rows again.
        QTest::mouseClick(t->botao(B::Fechar), Qt::LeftButton);
        QVERIFY(!t->editando());
        QCOMPARE(celula(*t, 0, u"LEI_NUMERO"_s), QString());
        QVERIFY(m_a->valor(u"SELECT LEI_NUMERO FROM TABUNIDADE"_s).isNull());

        QTest::mouseClick(t->botao(B::Alterar), Qt::LeftButton);
        QVERIFY(m->setData(m->index(0, coluna(*t, u"LEI_NUMERO"_s)), u"321"_s));
        QVERIFY(m->setData(m->index(0, coluna(*t, u"DT_LEI"_s)), u"15/03/2010"_s));
        QTest::mouseClick(t->botao(B::Confirmar), Qt::LeftButton);
        QCOMPARE(m_a->valor(u"SELECT LEI_NUMERO FROM TABUNIDADE"_s).toInt(), 321);
        QCOMPARE(m_a->valor(u"SELECT DT_LEI FROM TABUNIDADE"_s).toDate(), QDate(2010, 3, 15));
        QCOMPARE(celula(*t, 0, u"DT_LEI"_s), u"15/03/2010"_s);
    }

    void restosSoDaContaDeRestos()
    {
        auto t = m_a->abrir<TFrmResto>();
        QCOMPARE(t->grade()->model()->rowCount(), 1);
        QCOMPARE(celula(*t, 0, u"NEMPG"_s), u"10"_s);
        QCOMPARE(celula(*t, 0, u"VADEM"_s), u"50,00"_s);
    }

    void tipoOrgaoComNome()
    {
        auto t = m_a->abrir<TFrmTipoOrgao>();
        QCOMPARE(t->grade()->model()->rowCount(), 1);
        QCOMPARE(celula(*t, 0, u"NOME_ORGAO"_s), u"SECRETARIA DE SAÚDE"_s);
        QTest::mouseClick(t->botao(B::Alterar), Qt::LeftButton);
        QAbstractItemModel *m = t->grade()->model();
        // A value the field cannot take is refused with the reason.
        QVERIFY(!m->setData(m->index(0, coluna(*t, u"CODAUDESP"_s)), u"x9"_s));
        QCOMPARE(m_a->textos().size(), 1);
        QVERIFY(m->setData(m->index(0, coluna(*t, u"CODAUDESP"_s)), u"5"_s));
        QTest::mouseClick(t->botao(B::Confirmar), Qt::LeftButton);
        QCOMPARE(m_a->valor(u"SELECT CODAUDESP FROM TABORGAO WHERE ORGAO = '02'"_s).toInt(), 5);
        QCOMPARE(m_a->valor(u"SELECT CODAUDESP FROM TABORGAO WHERE ORGAO = '07'"_s).toInt(), 1);
    }
};

QTEST_MAIN(TstMapeamentos)
#include "tst_mapeamentos.moc"
