// The registry, budget, planning, revenue and treasury files on the demo installation: each group
// run of the prefeitura makes every one of its files of these kinds with records and without
// errors. The ledger files run too: the realised transfers are checked against them.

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

using namespace Qt::StringLiterals;

// Data-driven fixture: each row names a group, a month and the files that must have records; every
// row reuses the one installation built in initTestCase and the same connection name.
class TstDemoCadastroOrcamentoTesouraria : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString pasta() const { return m_dir.path() + QStringLiteral("/demo"); }
    QString saida() const { return m_dir.path() + QStringLiteral("/demo/SAIDA/"); }

private slots:
    // Any non-empty string from the setup calls is an error and fails the case before any row
    // runs.
    void initTestCase()
    {
        Demo::Opcoes o;
        o.pasta = pasta();
        QCOMPARE(Demo::criarInstalacao(o), QString());
        QCOMPARE(DemoAplic::criarJustificativas(saida()), QString());
        Programa::definirPasta(pasta());
        Principal::definirAnoAtu(QStringLiteral("2013"));
    }
    // Clears the program folder before the temporary directory is removed.
    void cleanupTestCase() { Programa::definirPasta({}); }

    // grupo is the position among the four group flags (0 initial load, 1 budget, 2 monthly) and
    // mes is the month from 1 to 12.
    void grupoComRegistros_data()
    {
        QTest::addColumn<int>("grupo");
        QTest::addColumn<int>("mes");
        QTest::addColumn<QStringList>("arquivos");
        // The initial load runs with January.
        QTest::newRow("carga inicial") << 0 << 1 << QStringList{u"CADASTRO_GERAL"_s,
                                                                u"CADASTRO_GERAL_SOCIO"_s,
                                                                u"FORNECEDOR_SANCAO"_s,
                                                                u"ORGAO"_s,
                                                                u"UNIDADE_ORCAMENTARIA"_s,
                                                                u"REMUNERACAO_RESPONSAVEL"_s,
                                                                u"LEI_ALTERADA"_s,
                                                                u"MOVIMENTO_BANCO"_s,
                                                                u"MOVIMENTO_CAIXA"_s,
                                                                u"CONCILIACAO_BANCARIA"_s,
                                                                u"AGENCIA"_s,
                                                                u"BANCO_NAO_OFICIAL"_s,
                                                                u"CONTA_BANCARIA"_s};
        // The budget also runs with January.
        QTest::newRow("orçamento") << 1 << 1
                                   << QStringList{u"ORGAO"_s,
                                                  u"ORGAO_TIPO"_s,
                                                  u"UNIDADE_ORCAMENTARIA"_s,
                                                  u"PRODUTO_UNIDADE_MEDIDA"_s,
                                                  u"PROGRAMA"_s,
                                                  u"PROJETO_ATIVIDADE"_s,
                                                  u"PPA"_s,
                                                  u"LOA"_s,
                                                  u"DOTACAO"_s,
                                                  u"PREVISAO_RECEITA"_s,
                                                  u"LEI_ALTERADA"_s,
                                                  u"AGENCIA"_s,
                                                  u"BANCO_NAO_OFICIAL"_s,
                                                  u"CONTA_BANCARIA"_s,
                                                  u"TRANSFERENCIA_FINANCEIRA_PRVST"_s};
        // December closes the third four-month period: the plan's execution is due.
        QTest::newRow("mensal 12") << 2 << 12
                                   << QStringList{u"CADASTRO_GERAL"_s,
                                                  u"CADASTRO_GERAL_SOCIO"_s,
                                                  u"FORNECEDOR_SANCAO"_s,
                                                  u"ORGAO"_s,
                                                  u"ORGAO_TIPO"_s,
                                                  u"UNIDADE_ORCAMENTARIA"_s,
                                                  u"PRODUTO_UNIDADE_MEDIDA"_s,
                                                  u"RESPONSAVEL"_s,
                                                  u"RESPONSAVEL_PERIODO_ATIVIDADE"_s,
                                                  u"RESPONSAVEL_SALDO_DIVIDA"_s,
                                                  u"RESPONSAVEL_DECLARACAO_BEM"_s,
                                                  u"REMUNERACAO_RESPONSAVEL"_s,
                                                  u"PROGRAMA"_s,
                                                  u"PROJETO_ATIVIDADE"_s,
                                                  u"PPA"_s,
                                                  u"PPA_EXECUCAO"_s,
                                                  u"LOA"_s,
                                                  u"ALTERACAO_LOA"_s,
                                                  u"DOTACAO"_s,
                                                  u"PREVISAO_RECEITA"_s,
                                                  u"AUTORIZACAO_ABERTURA_CREDITO"_s,
                                                  u"LRF_META_ARRECADACAO"_s,
                                                  u"RECEITA_ARRECADADA_BCO"_s,
                                                  u"RECEITA_ARRECADADA_OUTROS"_s,
                                                  u"ANULACAO_ESTORNO_REC_ARREC_BCO"_s,
                                                  u"ANULACAO_ESTORNO_REC_ARREC_OTR"_s,
                                                  u"RECEITA_RESSARCIMENTO"_s,
                                                  u"UG_RECEITA"_s,
                                                  u"UG_DESPESA"_s,
                                                  u"MOVIMENTO_BANCO"_s,
                                                  u"MOVIMENTO_CAIXA"_s,
                                                  u"TRANSFERENCIA_BANCARIA"_s,
                                                  u"TRANSFERENCIA_FINANCEIRA_RLZD"_s,
                                                  u"CONCILIACAO_BANCARIA"_s,
                                                  u"AGENCIA"_s,
                                                  u"BANCO_NAO_OFICIAL"_s,
                                                  u"CONTA_BANCARIA"_s,
                                                  u"CONTA_BANCARIA_INATIVA"_s};
        // March: the plan's inclusion and the laws changed in the month.
        QTest::newRow("mensal 03") << 2 << 3
                                   << QStringList{u"PPA"_s, u"LEI_ALTERADA"_s, u"ALTERACAO_LOA"_s,
                                                  u"AUTORIZACAO_ABERTURA_CREDITO"_s};
    }
    // Each row opens a new TDM and a new Aplic2013, so no generation state carries over between
    // rows.
    void grupoComRegistros()
    {
        QFETCH(int, grupo);
        QFETCH(int, mes);
        QFETCH(QStringList, arquivos);

        MensageiroGravado msgs;
        // The same name for every row; each row connects anew.
        TDM dm(msgs, QStringLiteral("demo_planejamento"));
        QVERIFY(dm.conectar());
        Aplic2013 g(dm, msgs);
        for (qsizetype i = 0; i < g.selecao.size(); ++i) {
            const Layouts::Layout *l = Layouts::porArquivo(Grupos::rotulos()[size_t(i)].passo);
            // Four domains are ticked, including the ledger one, so ledger files are generated
            // alongside the registry, planning and revenue files, which lets the realised
            // transfers be checked against them.
            g.selecao[i] =
                l &&
                (l->dominio == Layouts::Dominio::Cadastro || l->dominio == Layouts::Dominio::Planejamento ||
                 l->dominio == Layouts::Dominio::Receita || l->dominio == Layouts::Dominio::Contabil);
        }
        EscolhasGeracao e;
        e.entidade = QStringLiteral("0001 - PREFEITURA MUNICIPAL DE SÃO JOSÉ DO PIQUIRI");
        e.local = saida();
        e.conciliacao = QStringLiteral("1");
        // Exactly one of the first three flags is set; the tempestive group is never run here,
        // e.g. grupo 2 gives {false, false, true, false}.
        e.grupos = {grupo == 0, grupo == 1, grupo == 2, false};
        // Month text from the number, padded to two digits: 3 gives "03 - MÊS" and 12 gives "12 -
        // MÊS"; the name part is the same for every month.
        e.mes = QString::number(mes).rightJustified(2, u'0') + QStringLiteral(" - MÊS");
        // Zero-based: 12 gives 11 and 3 gives 2.
        e.indiceMes = mes - 1;
        ExecucaoGeracao run(g);
        const ResultadoExecucao r = run.executar(e);
        // Gathered so a failed run reports r.erro and every shown message, joined by '|'.
        QStringList mensagens;
        for (const Mensagem &m : msgs.mostradas)
            mensagens << m.texto;
        QVERIFY2(r.fim == ResultadoExecucao::Fim::Concluida,
                 qPrintable(r.erro + u'|' + mensagens.join(u'|')));
        QMap<QString, int> registros;
        // One group per row, so the file name without its last four characters is enough as the
        // key.
        for (const LinhaArquivo &l : g.arquivos())
            registros.insert(l.arquivo.chopped(4), l.registros.toInt());
        // Any error in any generated file fails the row, not only errors in the listed files.
        QCOMPARE(g.ErrosGeral, 0);
        // Only the row's list must have records; other generated files may be empty, and a missing
        // file reads as 0.
        for (const QString &f : arquivos)
            QVERIFY2(registros.value(f) > 0, qPrintable(f));
    }
};

// Builds main around a QCoreApplication; the moc include supplies the Q_OBJECT metadata.
QTEST_GUILESS_MAIN(TstDemoCadastroOrcamentoTesouraria)
#include "tst_demo_registros.moc"
