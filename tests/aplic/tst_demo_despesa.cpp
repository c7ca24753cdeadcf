// The expenditure execution files on the demo installation: a monthly run of the prefeitura
// makes every one of them with records and without errors.

#include "aplic/Aplic2013.h"
#include "aplic/Execucao.h"
#include "aplic/Grupos.h"
#include "aplic/Layouts.h"
#include "demo/Demo.h"
#include "demo/DemoAplic.h"
#include "shell/BaseDados.h"
#include "shell/Principal.h"
#include "shell/Programa.h"

#include <QMap>
#include <QTemporaryDir>
#include <QTest>

// Single-test fixture: builds the demo installation once, then runs the March monthly group with
// only expenditure file types ticked.
class TstDemoDespesa : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString pasta() const { return m_dir.path() + QStringLiteral("/demo"); }
    // Output folder, used both for the justification setup and as the run's local.
    QString saida() const { return m_dir.path() + QStringLiteral("/demo/SAIDA/"); }

private slots:
    void initTestCase()
    {
        Demo::Opcoes o;
        o.pasta = pasta();
        QCOMPARE(Demo::criarInstalacao(o), QString());
        QCOMPARE(DemoAplic::criarJustificativas(saida()), QString());
        Programa::definirPasta(pasta());
        Principal::definirAnoAtu(QStringLiteral("2013"));
    }
    void cleanupTestCase() { Programa::definirPasta({}); }

    void mensalComRegistros()
    {
        MensageiroGravado msgs;
        // A connection name of its own, apart from the other demo tests.
        TDM dm(msgs, QStringLiteral("demo_despesa"));
        QVERIFY(dm.conectar());
        Aplic2013 g(dm, msgs);
        // Labels whose layout is missing or outside the expenditure domain stay unticked.
        for (qsizetype i = 0; i < g.selecao.size(); ++i) {
            const Layouts::Layout *l = Layouts::porArquivo(Grupos::rotulos()[size_t(i)].passo);
            g.selecao[i] = l && l->dominio == Layouts::Dominio::Despesa;
        }
        EscolhasGeracao e;
        e.entidade = QStringLiteral("0001 - PREFEITURA MUNICIPAL DE SÃO JOSÉ DO PIQUIRI");
        e.local = saida();
        e.conciliacao = QStringLiteral("1");
        // Only the third flag, the monthly group, is set.
        e.grupos = {false, false, true, false};
        e.mes = QStringLiteral("03 - MARÇO");
        // Zero-based March, kept in step with the month text by hand.
        e.indiceMes = 2;
        ExecucaoGeracao run(g);
        const ResultadoExecucao r = run.executar(e);
        // On failure the message carries r.erro and every shown message, joined by '|'.
        QStringList mensagens;
        for (const Mensagem &m : msgs.mostradas)
            mensagens << m.texto;
        QVERIFY2(r.fim == ResultadoExecucao::Fim::Concluida,
                 qPrintable(r.erro + u'|' + mensagens.join(u'|')));
        QMap<QString, int> registros;
        // One group runs, so the key is just the file name without its last four characters.
        for (const LinhaArquivo &l : g.arquivos())
            registros.insert(l.arquivo.chopped(4), l.registros.toInt());
        QCOMPARE(g.ErrosGeral, 0);
        // A file that is missing reads as 0 and fails like an empty one.
        for (const char *f :
             {"EMPENHO", "EMPENHO_SUBFUNCAO", "EMPENHO_OBRA_PROJETO", "ANULACAO_EMPENHO",
              "LIQUIDACAO_EMPENHO", "LIQUIDACAO_EMPENHO_FONTE_REC", "ITEM_LIQUIDACAO_EMPENHO",
              "ANULACAO_LIQUIDACAO_EMPENHO", "PAGAMENTO_EMPENHO", "PAGAMENTO_EMPENHO_DOCUMENTO",
              "PAGAMENTO_EMPENHO_LIQUIDACAO", "ANULACAO_PAGAMENTO_EMPENHO", "DESCONTO_LIQUIDADO",
              "DESCONTO_LIQUIDADO_PAGO", "ANULACAO_ESTORNO_DESC_LIQUIDAD", "ANULACAO_ESTORNO_DESC_LIQ_PAGO",
              "NOTA_FISCAL", "RECIBO_PAGTO_EVENTUAL"})
            QVERIFY2(registros.value(QString::fromLatin1(f)) > 0, f);
    }
};

// Builds main around a QCoreApplication; the moc include supplies the Q_OBJECT metadata.
QTEST_GUILESS_MAIN(TstDemoDespesa)
#include "tst_demo_despesa.moc"
