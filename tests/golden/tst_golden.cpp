#include "app/support/ExecutaCli.h"
#include "support/ComparaGolden.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

/// One `tcemt-cli gerar` run over the demo installation, in this order (the December and the
/// tempestive runs register documents in the database, which later runs see). Every run writes
/// to the output folder the installation remembers (SAIDA, which holds the justification
/// files of documents not sent); after it, the group folders it writes are copied aside.
struct Execucao
{
    const char *nome;       ///< folder of the run in esperado/
    QStringList argumentos; ///< after "gerar", before "--saida"
    QStringList pastas;     ///< the group folders the run writes
};

const QList<Execucao> &execucoes()
{
    static const QList<Execucao> lista = {
        {"01_inicial_orcamento_mensal01",
         {QStringLiteral("--grupos"), QStringLiteral("carga-inicial,orcamento,mensal"),
          QStringLiteral("--mes"), QStringLiteral("01")},
         {QStringLiteral("CARGA_INICIAL"), QStringLiteral("ORCAMENTO"), QStringLiteral("MENSAL")}},
        {"02_mensal03",
         {QStringLiteral("--grupos"), QStringLiteral("mensal"), QStringLiteral("--mes"),
          QStringLiteral("03")},
         {QStringLiteral("MENSAL")}},
        {"03_mensal12",
         {QStringLiteral("--grupos"), QStringLiteral("mensal"), QStringLiteral("--mes"),
          QStringLiteral("12")},
         {QStringLiteral("MENSAL")}},
        // The demo's tempestive upload (documents of 14 June).
        {"04_tempestivos",
         {QStringLiteral("--grupos"), QStringLiteral("tempestivos"), QStringLiteral("--data"),
          QStringLiteral("14/06/2013")},
         {QStringLiteral("TEMPESTIVO")}},
    };
    return lista;
}

QString pastaEsperada()
{
    return QStringLiteral(TCEMT_TEST_DIR "/esperado");
}

bool copiarPasta(const QString &de, const QString &para)
{
    if (!QDir().mkpath(para))
        return false;
    const QDir origem(de);
    for (const QString &nome : origem.entryList(QDir::Files, QDir::Name)) {
        QFile::remove(para + u'/' + nome);
        if (!QFile::copy(origem.filePath(nome), para + u'/' + nome))
            return false;
    }
    for (const QString &sub : origem.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (!copiarPasta(origem.filePath(sub), para + u'/' + sub))
            return false;
    return true;
}

bool gravar(const QString &arquivo, const QByteArray &bytes)
{
    QFile f(arquivo);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class TstGolden : public QObject
{
    Q_OBJECT

private slots:
    /// The demo, generated run by run, against esperado/. With TCEMT_GOLDEN_ATUALIZAR=1 (what
    /// scripts/golden.sh --atualizar sets) the differences are printed and esperado/ is
    /// replaced by what was generated.
    void saidasDaDemo()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString raiz = dir.path();
        const QString inst = raiz + QStringLiteral("/inst");
        const QString obtido = raiz + QStringLiteral("/obtido");

        const ExecucaoCli demo = Cli::executar({QStringLiteral("demo"), QStringLiteral("--pasta"), inst});
        QVERIFY2(demo.status == 0, qPrintable(demo.textos()));

        for (const Execucao &e : execucoes()) {
            const QString pastaRun = obtido + u'/' + QLatin1StringView(e.nome);
            QVERIFY(QDir().mkpath(pastaRun));
            const QStringList args =
                QStringList{QStringLiteral("--pasta-programa"), inst, QStringLiteral("gerar")} +
                e.argumentos + QStringList{QStringLiteral("--saida"), inst + QStringLiteral("/SAIDA")};
            Golden::Normalizacao n;
            n.raiz = raiz;
            n.inicio = QDateTime::currentDateTime();
            const ExecucaoCli r = Cli::executar(args);
            n.fim = QDateTime::currentDateTime();
            QVERIFY2(r.falha.isEmpty(), qPrintable(r.textos()));

            // What was printed, with the exit status; the command as typed, paths normalised.
            QByteArray impresso = "tcemt-cli " + args.join(u' ').toUtf8() +
                                  "\nstatus de saída: " + QByteArray::number(r.status) + "\n\n" + r.saida;
            if (!r.erros.isEmpty())
                impresso += "\n--- saída de erros\n" + r.erros;
            QVERIFY(gravar(pastaRun + QStringLiteral("/execucao.txt"), Golden::normalizarTexto(impresso, n)));

            const QString log = pastaRun + QStringLiteral("/LOG_ERROS.XML");
            QVERIFY(QFile::copy(inst + QStringLiteral("/LOG_ERROS.XML"), log));
            QString erro;
            QVERIFY2(Golden::normalizarLog(log, n, &erro), qPrintable(erro));
            for (const QString &p : e.pastas)
                QVERIFY(copiarPasta(inst + QStringLiteral("/SAIDA/") + p, pastaRun + u'/' + p));
        }

        // The LRF citizen files of the six two-month periods, every entity, each period in its
        // own folder.
        for (int bimestre = 1; bimestre <= 6; ++bimestre) {
            const QString pastaRun = obtido + QStringLiteral("/05_lrf_bim%1").arg(bimestre);
            QVERIFY(QDir().mkpath(pastaRun));
            const QStringList args{QStringLiteral("--pasta-programa"),
                                   inst,
                                   QStringLiteral("lrf"),
                                   QStringLiteral("--bimestre"),
                                   QString::number(bimestre),
                                   QStringLiteral("--saida"),
                                   pastaRun + QStringLiteral("/TXT")};
            Golden::Normalizacao n;
            n.raiz = raiz;
            n.inicio = QDateTime::currentDateTime();
            const ExecucaoCli r = Cli::executar(args);
            n.fim = QDateTime::currentDateTime();
            QVERIFY2(r.falha.isEmpty(), qPrintable(r.textos()));
            QCOMPARE(r.status, 0);
            QByteArray impresso = "tcemt-cli " + args.join(u' ').toUtf8() +
                                  "\nstatus de saída: " + QByteArray::number(r.status) + "\n\n" + r.saida;
            if (!r.erros.isEmpty())
                impresso += "\n--- saída de erros\n" + r.erros;
            QVERIFY(gravar(pastaRun + QStringLiteral("/execucao.txt"), Golden::normalizarTexto(impresso, n)));
        }

        const QList<Golden::Diferenca> dif = Golden::compararPastas(pastaEsperada(), obtido);
        if (!qEnvironmentVariableIsEmpty("TCEMT_GOLDEN_ATUALIZAR")) {
            qInfo().noquote() << (dif.isEmpty() ? QStringLiteral("Nenhuma diferença.")
                                                : QStringLiteral("Diferenças (esperado => obtido):\n") +
                                                      Golden::relatorio(dif));
            QVERIFY(QDir(pastaEsperada()).removeRecursively());
            QVERIFY(copiarPasta(obtido, pastaEsperada()));
            qInfo().noquote() << "Pasta esperada regravada:" << pastaEsperada();
            return;
        }
        if (!dif.isEmpty()) {
            // Printed whole: the test library cuts a failure message short.
            qInfo().noquote() << QStringLiteral("As saídas diferem da pasta esperada (") + pastaEsperada() +
                                     QStringLiteral("):\n") + Golden::relatorio(dif);
            QFAIL(qPrintable(
                QStringLiteral("%1 diferença(s), listadas acima. Se a mudança é intencional: "
                               "scripts/golden.sh --atualizar, e leia a diferença antes do commit.")
                    .arg(dif.size())));
        }
    }
};

QTEST_GUILESS_MAIN(TstGolden)
#include "tst_golden.moc"
