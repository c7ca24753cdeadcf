// The council, internal-control, social-security and document files on the demo installation:
// a January run (initial load, budget and month), a December run and a tempestive run between
// them make every one of them with records, and without errors.

#include "aplic/Aplic2013.h"
#include "aplic/Execucao.h"
#include "aplic/Grupos.h"
#include "aplic/Layouts.h"
#include "demo/Demo.h"
#include "demo/DemoAplic.h"
#include "shell/BaseDados.h"
#include "shell/Principal.h"
#include "shell/Programa.h"

#include <QDir>
#include <QMap>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <array>

namespace {

/// Records per "<GROUP>/<FILE>" of a run.
using Registros = QMap<QString, int>;

} // namespace

// QTest fixture that builds the demo installation once in a temporary directory; the single test
// then makes three successive generation runs against it through gerar, each on its own named
// connection.
class TstDemoControle : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Root of the demo installation inside the temporary directory, which QTemporaryDir removes
    // when the fixture is destroyed.
    QString pasta() const { return m_dir.path() + QStringLiteral("/demo"); }
    // Output folder, passed both to the justification setup and as each run's local; it keeps its
    // trailing slash.
    QString saida() const { return m_dir.path() + QStringLiteral("/demo/SAIDA/"); }

    /// Runs the groups for entity 1 with only this domain's file types ticked.
    Registros gerar(std::array<bool, 4> grupos, const QString &mes, const QString &data, int *erros,
                    int *documentos)
    {
        // Collects the messages raised during the run; this helper never inspects them.
        MensageiroGravado msgs;
        // The connection name joins the month text and the first two characters of the date, so
        // each call gets its own name: January gives "demo_controle_01 - JANEIRO" and the
        // tempestive call with "14/06/2013" gives "demo_controle_06 - JUNHO14".
        TDM dm(msgs, QStringLiteral("demo_controle_") + mes + data.left(2));
        // On a failed connection the map comes back empty and neither output is written, so the
        // caller's isEmpty check fails while erros keeps its previous value.
        if (!dm.conectar())
            return {};
        Aplic2013 g(dm, msgs);
        // selecao and Grupos::rotulos() are walked in step by index; a label whose step has no
        // layout, or whose layout belongs to another domain, is left unticked.
        for (qsizetype i = 0; i < g.selecao.size(); ++i) {
            const Layouts::Layout *l = Layouts::porArquivo(Grupos::rotulos()[size_t(i)].passo);
            g.selecao[i] = l && l->dominio == Layouts::Dominio::Controle;
        }
        EscolhasGeracao e;
        e.entidade = QStringLiteral("0001 - PREFEITURA MUNICIPAL DE SÃO JOSÉ DO PIQUIRI");
        e.local = saida();
        e.conciliacao = QStringLiteral("1");
        // Four flags, one per group; the caller ticks the groups of this run.
        e.grupos = grupos;
        e.mes = mes;
        // Zero-based month from the two-digit prefix: "12 - DEZEMBRO" gives 11, "06 - JUNHO" gives
        // 5.
        e.indiceMes = mes.left(2).toInt() - 1;
        // Empty for the January and December runs; only the tempestive run passes a date.
        e.dataTempestivo = data;
        ExecucaoGeracao run(g);
        const ResultadoExecucao r = run.executar(e);
        Registros reg;
        // An unfinished run returns an empty map and leaves erros and documentos as they were.
        if (r.fim != ResultadoExecucao::Fim::Concluida)
            return reg;
        // The key is the file type, a slash and the file name without its last four characters,
        // e.g. type "MENSAL" and a file "CONSELHO_MUNICIPAL" plus a four-character extension give
        // "MENSAL/CONSELHO_MUNICIPAL"; a non-numeric count becomes 0.
        for (const LinhaArquivo &l : g.arquivos())
            reg.insert(l.tipoArquivo + u'/' + l.arquivo.chopped(4), l.registros.toInt());
        *erros = g.ErrosGeral;
        // Counts the documents table on the same connection after the run; -1 stands for a failed
        // query or no row, so it can never equal a real count.
        QSqlQuery q(dm.Conexao());
        *documentos = q.exec(QStringLiteral("SELECT COUNT(*) FROM TCEMT_DOCDIVERSOS")) && q.next()
                          ? q.value(0).toInt()
                          : -1;
        return reg;
    }

private slots:
    // Any non-empty string returned by the two setup calls is an error and fails the whole case;
    // the program folder and the year 2013 are then set for every run that follows.
    void initTestCase()
    {
        Demo::Opcoes o;
        o.pasta = pasta();
        QCOMPARE(Demo::criarInstalacao(o), QString());
        QCOMPARE(DemoAplic::criarJustificativas(saida()), QString());
        Programa::definirPasta(pasta());
        Principal::definirAnoAtu(QStringLiteral("2013"));
    }
    // Clears the program folder before the temporary directory goes away.
    void cleanupTestCase() { Programa::definirPasta({}); }

    void todosComRegistros()
    {
        // Both start at -1 so that an early return from gerar leaves a value that fails the
        // checks.
        int erros = -1, documentos = -1;
        // January runs the first three groups: initial load, budget and month.
        const Registros janeiro =
            gerar({true, true, true, false}, QStringLiteral("01 - JANEIRO"), QString(), &erros, &documentos);
        QVERIFY(!janeiro.isEmpty());
        QCOMPARE(erros, 0);
        // Kept so the December count can be compared with it.
        const int documentosAntes = documentos;
        // December runs the monthly group alone.
        const Registros dezembro = gerar({false, false, true, false}, QStringLiteral("12 - DEZEMBRO"),
                                         QString(), &erros, &documentos);
        QVERIFY(!dezembro.isEmpty());
        QCOMPARE(erros, 0);
        // What December registers is already typed in the demo: no new row, nothing withheld.
        QCOMPARE(documentos, documentosAntes);
        // June with a date runs only the fourth, tempestive group; its document count is not
        // checked.
        const Registros tempestivo = gerar({false, false, false, true}, QStringLiteral("06 - JUNHO"),
                                           QStringLiteral("14/06/2013"), &erros, &documentos);
        QVERIFY(!tempestivo.isEmpty());
        QCOMPARE(erros, 0);

        // QMap::value returns 0 for a missing key, so a file that was not generated fails these
        // checks just like an empty one.
        const QStringList janeiroCheios{
            QStringLiteral("CARGA INICIAL/CONSELHO_MUNICIPAL"),
            QStringLiteral("CARGA INICIAL/MEMBRO_CONSELHO_MUNICIPAL"),
            QStringLiteral("CARGA INICIAL/CONTROLE_INTERNO_NORMAS"),
            QStringLiteral("CARGA INICIAL/CONTROLE_INTERNO_PLANO"),
            QStringLiteral("CARGA INICIAL/CONTROLE_INTERNO_SCI"),
            QStringLiteral("CARGA INICIAL/JUSTIFICATIVA_NAO_ENVIO_DOC"),
            QStringLiteral("ORCAMENTO/DOCUMENTO_DIVERSO"),
            QStringLiteral("ORCAMENTO/JUSTIFICATIVA_NAO_ENVIO_DOC"),
            QStringLiteral("MENSAL/CONSELHO_MUNICIPAL"),
            QStringLiteral("MENSAL/MEMBRO_CONSELHO_MUNICIPAL"),
            QStringLiteral("MENSAL/REUNIAO_CONSELHO_MUNICIPAL"),
            QStringLiteral("MENSAL/CONTROLE_INTERNO_NORMAS"),
            QStringLiteral("MENSAL/CONTROLE_INTERNO_PLANO"),
            QStringLiteral("MENSAL/CONTROLE_INTERNO_SCI"),
            QStringLiteral("MENSAL/PREVIDENCIA_BENEFICIO"),
            QStringLiteral("MENSAL/PREVIDENCIA_CONTRIBUICAO"),
            QStringLiteral("MENSAL/PREVIDENCIA_FOLHA_SEGURADO"),
            QStringLiteral("MENSAL/PREVIDENCIA_ORIGEM_RECURSO"),
            QStringLiteral("MENSAL/JUSTIFICATIVA_NAO_ENVIO_DOC"),
        };
        for (const QString &f : janeiroCheios)
            QVERIFY2(janeiro.value(f) > 0, qPrintable(f));
        // In January the document file belongs to the budget group; the monthly group must not
        // produce it at all.
        QVERIFY(!janeiro.contains(QStringLiteral("MENSAL/DOCUMENTO_DIVERSO")));

        for (const char *f : {"CONSELHO_MUNICIPAL", "MEMBRO_CONSELHO_MUNICIPAL", "REUNIAO_CONSELHO_MUNICIPAL",
                              "CONTROLE_INTERNO_NORMAS", "CONTROLE_INTERNO_PLANO", "CONTROLE_INTERNO_SCI",
                              "PREVIDENCIA_FOLHA_SEGURADO", "PREVIDENCIA_ORIGEM_RECURSO", "DOCUMENTO_DIVERSO",
                              "JUSTIFICATIVA_NAO_ENVIO_DOC"})
            QVERIFY2(dezembro.value(QStringLiteral("MENSAL/") + QLatin1StringView(f)) > 0, f);
        // These pass whether the file is generated empty or not generated, since both read as 0.
        QCOMPARE(dezembro.value(QStringLiteral("MENSAL/PREVIDENCIA_BENEFICIO")), 0);
        QCOMPARE(dezembro.value(QStringLiteral("MENSAL/PREVIDENCIA_CONTRIBUICAO")), 0);

        // The tempestive group's documents and its justifications must both have records.
        QVERIFY(tempestivo.value(QStringLiteral("TEMPESTIVO/DOCUMENTO_DIVERSO")) > 0);
        QVERIFY(tempestivo.value(QStringLiteral("TEMPESTIVO/JUSTIFICATIVA_NAO_ENVIO_DOC")) > 0);
    }
};

// Builds main around a QCoreApplication; the moc include supplies the Q_OBJECT metadata for this
// source-only class.
QTEST_GUILESS_MAIN(TstDemoControle)
#include "tst_demo_controle.moc"
