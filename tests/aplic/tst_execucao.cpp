/*
 * Checks how ExecucaoGeracao drives an Aplic2013 run through a demo installation that initTestCase
 * builds once and cleanupTestCase unhooks. Each test opens its own TDM connection under a distinct
 * name, starts from the choices escolhas() gives, runs executar and then checks three things: the
 * ResultadoExecucao, the file lines in arquivos() and the last message MensageiroGravado recorded.
 * Tests that change the shared database collect undo statements and replay them straight after
 * executar, before any comparison, so the next test sees the original data. The static message
 * helpers are also checked on their own.
 */
#include "aplic/Aplic2013.h"
#include "aplic/Execucao.h"
#include "aplic/Geradores.h"
#include "aplic/Grupos.h"
#include "demo/Demo.h"
#include "shell/BaseDados.h"
#include "shell/Principal.h"
#include "shell/Programa.h"
#include "shell/TrataErros.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

/// Stops the run once a number of file lines exist, as a click on "Cancelar" would.
class OuvinteCancela : public OuvinteGeracao
{
public:
    // Generator to stop; while it is null the listener only counts.
    Aplic2013 *g = nullptr;
    // Number of file lines after which Parar is raised; -1 never stops.
    int apos = -1;
    int iniciada = 0, terminada = 0;
    void execucaoIniciada() override { ++iniciada; }
    void execucaoTerminada() override { ++terminada; }
    void linhaAlterada(int indice) override
    {
        if (g && apos >= 0 && indice + 1 >= apos)
            g->Parar = true;
    }
};

/// A demo installation built once for the whole test.
class Instalacao
{
public:
    // The whole installation lives under this directory and is removed with it when the test
    // object is destroyed.
    QTemporaryDir dir;
    QString pasta() const { return dir.path() + QStringLiteral("/inst"); }
    QString saida() const { return dir.path() + QStringLiteral("/saida/"); }
    // A non-empty result from criarInstalacao counts as failure. On success the program folder and
    // the current year 2013 are set process-wide, and the output folder is created so that the
    // "Local" check passes.
    bool criar()
    {
        Demo::Opcoes o;
        o.pasta = pasta();
        if (!Demo::criarInstalacao(o).isEmpty())
            return false;
        Programa::definirPasta(pasta());
        Principal::definirAnoAtu(QStringLiteral("2013"));
        return QDir().mkpath(saida());
    }
};

// Baseline choices that pass the entity, folder and conciliation checks; no group is ticked here,
// so each test ticks its own.
EscolhasGeracao escolhas(const QString &saida)
{
    EscolhasGeracao e;
    e.entidade = QStringLiteral("0001 - PREFEITURA");
    e.local = saida;
    e.conciliacao = QStringLiteral("7");
    e.mes = QStringLiteral("01 - JANEIRO");
    // Index 0 matches the January text above.
    e.indiceMes = 0;
    return e;
}

} // namespace

class TstExecucao : public QObject
{
    Q_OBJECT

    Instalacao m_inst;

private slots:
    // A failure here skips every test, since nothing works without the installation.
    void initTestCase() { QVERIFY(m_inst.criar()); }
    // Clears the program folder so nothing later points into the removed temporary directory.
    void cleanupTestCase() { Programa::definirPasta({}); }

    // Each row names one broken precondition, the Parada expected (stored as int for the column)
    // and the start of the message shown.
    void verificacoesAntesDaGeracao_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<int>("parada");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("no entity") << "entidade" << int(Parada::Entidade) << "Selecione a Entidade!";
        QTest::newRow("no folder") << "local" << int(Parada::Local)
                                   << "Local onde o Arquivo será gerado Inexistente!";
        QTest::newRow("no group") << "grupo" << int(Parada::Grupo)
                                  << "Selecione pelo menos 1(um) tipo de arquivo a ser gerado!";
        // In January the missing sequence is asked for the initial load, while in May it is asked
        // for month 04, the one before.
        QTest::newRow("sequence 0 in January")
            << "conciliacao01" << int(Parada::Conciliacao)
            << "Informe o último número sequencial da Conciliação Bancária referente a Carga Inicial!!!";
        QTest::newRow("sequence 0 in May")
            << "conciliacao05" << int(Parada::Conciliacao)
            << "Informe o último número sequencial da Conciliação Bancária referente do mês de 04!!!";
        QTest::newRow("detail level")
            << "nivel" << int(Parada::NivelDetalhamento)
            << "Nivel de Detalhamento não informado!\rEntre no menu \"Configurações > "
               "Gerais\" e informe!!!";
        QTest::newRow("journal differs")
            << "diario" << int(Parada::Confronto)
            << "Receitas orçamentárias lançadas no periodo não estão atualizadas no "
               "diário Razão.\rEfetue novamente";
        // The listed commitments are the two that the "restos" case inserts.
        QTest::newRow("remainders")
            << "restos" << int(Parada::RestosAPagar)
            << "Existem Empenhos de Restos à Pagar sem a Unidade/Executora ou Orçamentária "
               "do Exercício Anterior!!!\r\rEmpenhos => 901, 902\r\r";
        QTest::newRow("tempestive date") << "tempestivo" << int(Parada::DataTempestivo)
                                         << "Informe a Data de Referência dos Tempestivos!!!";
    }
    void verificacoesAntesDaGeracao()
    {
        QFETCH(QString, caso);
        QFETCH(int, parada);
        QFETCH(QString, mensagem);
        MensageiroGravado msgs;
        // The connection name carries the case, so rows never share a connection.
        TDM dm(msgs, QStringLiteral("exec_") + caso);
        QVERIFY(dm.conectar());
        QSqlQuery sql(dm.Conexao());
        EscolhasGeracao e = escolhas(m_inst.saida());
        // Ticking group 2 makes a valid baseline; each case below then breaks exactly one check.
        e.grupos[2] = true;
        QStringList desfazer;
        if (caso == u"entidade")
            e.entidade.clear();
        else if (caso == u"local")
            e.local = m_inst.saida() + QStringLiteral("nao-existe/");
        else if (caso == u"grupo")
            e.grupos[2] = false;
        else if (caso.startsWith(u"conciliacao")) {
            e.conciliacao = QStringLiteral("0");
            e.mes = caso.endsWith(u"01") ? QStringLiteral("01 - JANEIRO") : QStringLiteral("05 - MAIO");
        } else if (caso == u"nivel") {
            // The undo restores 'E', so later tests find a detail level again.
            QVERIFY(sql.exec(QStringLiteral("UPDATE CADCLI SET TCEMT_NIVELDETALHA = NULL")));
            desfazer << QStringLiteral("UPDATE CADCLI SET TCEMT_NIVELDETALHA = 'E'");
        } else if (caso == u"diario") {
            // Only the first group runs the journal comparison in this case.
            e.grupos = {true, false, false, false};
            QVERIFY(
                sql.exec(QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (99999, 1, "
                                        "'01.01.2013', 10.01)")));
            desfazer << QStringLiteral("DELETE FROM RECEIT WHERE NLANC = 99999");
        } else if (caso == u"restos") {
            QVERIFY(sql.exec(
                QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO) VALUES (900, 1, 'N', "
                               "'3211000000')")));
            // Two commitments on ficha 900, numbers 901 and 902, which the message is expected to
            // list in that order.
            for (int n : {901, 902})
                QVERIFY(sql.exec(
                    QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, TPEM, VADEM) VALUES (%1, "
                                   "%1, 900, 'OR', 0)")
                        .arg(n)));
            // The commitments are deleted before the allocation row they refer to.
            desfazer << QStringLiteral("DELETE FROM DESPES WHERE FICHA = 900")
                     << QStringLiteral("DELETE FROM DESDIS WHERE FICHA = 900");
        } else if (caso == u"tempestivo") {
            e.grupos = {false, false, false, true};
            // An unfilled date mask counts as no tempestive reference date.
            e.dataTempestivo = QStringLiteral("  /  /    ");
        }
        Aplic2013 g(dm, msgs);
        ExecucaoGeracao run(g);
        const ResultadoExecucao r = run.executar(e);
        // Undo runs before the comparisons, so a failed check cannot leave the shared database
        // changed.
        for (const QString &d : desfazer)
            QVERIFY(sql.exec(d));
        QCOMPARE(r.fim, ResultadoExecucao::Fim::Parada);
        QCOMPARE(int(r.parada), parada);
        QVERIFY(!msgs.mostradas.isEmpty());
        QVERIFY2(msgs.mostradas.constLast().texto.startsWith(mensagem),
                 qPrintable(msgs.mostradas.constLast().texto));
        // The stop comes before any step, so no file line exists.
        QVERIFY(g.arquivos().isEmpty());
    }

    // Ticks groups 0 and 2 and checks that they run in order, each writing into its own folder.
    void gruposEmOrdem()
    {
        MensageiroGravado msgs;
        TDM dm(msgs, QStringLiteral("exec_ordem"));
        QVERIFY(dm.conectar());
        Aplic2013 g(dm, msgs);
        ExecucaoGeracao run(g);
        EscolhasGeracao e = escolhas(m_inst.saida());
        e.grupos = {true, false, true, false};
        // Removing the log first means the check below proves this run wrote it.
        QFile::remove(Aplic2013::arquivoLog());
        const ResultadoExecucao r = run.executar(e);
        QCOMPARE(r.fim, ResultadoExecucao::Fim::Concluida);
        QVERIFY(QDir(m_inst.saida() + QStringLiteral("CARGA_INICIAL")).exists());
        QVERIFY(QDir(m_inst.saida() + QStringLiteral("MENSAL")).exists());
        // Every step of "Carga Inicial" comes before the first of "Mensal".
        bool mensal = false;
        // Once a "MENSAL" line is seen, any later non-"MENSAL" line fails with its file name.
        for (const LinhaArquivo &l : g.arquivos()) {
            if (l.tipoArquivo == u"MENSAL")
                mensal = true;
            else
                QVERIFY2(!mensal, qPrintable(l.arquivo));
        }
        QVERIFY(mensal);
        const int passos = int(Grupos::info(Grupos::Grupo::CargaInicial).passos.size() +
                               Grupos::info(Grupos::Grupo::Mensal).passos.size());
        // DOCUMENTO_DIVERSO does nothing at all in a "Mensal" run outside December, nor
        // PPA_EXECUCAO outside the ends of the four-month periods, not even advance the bars;
        // every other step advances P3 once.
        QCOMPARE(g.posicao(Barra::P3), passos - 2);
        QCOMPARE(g.total(Barra::P3), 56 + 180);
        QVERIFY(QFile::exists(Aplic2013::arquivoLog()));
        // The end message follows what the files logged.
        const Mensagem &fim = msgs.mostradas.constLast();
        // Errors outrank warnings, which outrank success, the same order as mensagemFinal.
        if (g.ErrosGeral > 0) {
            QCOMPARE(fim.titulo, QStringLiteral("ERRO"));
            QVERIFY(fim.texto.startsWith(QStringLiteral("Existem Arquivos Gerados com Erro!\r\r")));
        } else if (!g.CdsLog.isEmpty()) {
            QCOMPARE(fim.titulo, QStringLiteral("Advertências"));
        } else {
            QCOMPARE(fim.titulo, QStringLiteral("OK"));
            QVERIFY(fim.texto.startsWith(QStringLiteral("Arquivos Gerados com Sucesso!")));
        }
        // Every type of these groups has its generator: none is counted as not available, and the
        // end message says nothing of such types (a missing type's count is shown by mensagemFinal).
        const int indisponiveis =
            int(std::count_if(g.arquivos().cbegin(), g.arquivos().cend(),
                              [](const auto &l) { return l.estado == EstadoArquivo::Indisponivel; }));
        QCOMPARE(indisponiveis, 0);
        QCOMPARE(r.indisponiveis, 0);
        QVERIFY2(!fim.texto.contains(QStringLiteral("ainda não estão disponíveis")), qPrintable(fim.texto));
        // The remembered choices.
        const ParametrosTcemt p = ParametrosTcemt::ler(ParametrosTcemt::arquivo());
        QCOMPARE(p.caminho, m_inst.saida());
        QCOMPARE(p.caminhoVisual, m_inst.saida() + QStringLiteral("CARGA_INICIAL\\"));
        QCOMPARE(p.tipoArquivo, 0);
        QCOMPARE(p.conciliacao, 7);
    }

    // Stops an "Orçamento" run after its third file line.
    void cancelar()
    {
        MensageiroGravado msgs;
        TDM dm(msgs, QStringLiteral("exec_cancela"));
        QVERIFY(dm.conectar());
        OuvinteCancela ouv;
        Aplic2013 g(dm, msgs, &ouv);
        // The generator exists only after the listener is passed to it, so the back pointer is set
        // afterwards.
        ouv.g = &g;
        ouv.apos = 3;
        ExecucaoGeracao run(g);
        EscolhasGeracao e = escolhas(m_inst.saida());
        e.grupos = {false, true, false, false};
        const ResultadoExecucao r = run.executar(e);
        // Cancelling is not a Parada: the run ends as Concluida.
        QCOMPARE(r.fim, ResultadoExecucao::Fim::Concluida);
        QCOMPARE(g.arquivos().size(), 3); // the third file is finished, nothing after it
        // Steps skipped after the stop still advance P3, as tipoDesmarcado in the frame tests
        // shows, so P3 reaches the full step count.
        QCOMPARE(g.posicao(Barra::P3), int(Grupos::info(Grupos::Grupo::Orcamento).passos.size()));
        // The listener hears exactly one start and one end.
        QCOMPARE(ouv.iniciada, 1);
        QCOMPARE(ouv.terminada, 1);
        // A cancelled run ends normally, with its usual end message.
        QVERIFY(QStringList({QStringLiteral("OK"), QStringLiteral("Advertências"), QStringLiteral("ERRO")})
                    .contains(msgs.mostradas.constLast().titulo));
    }

    void abortar()
    {
        MensageiroGravado msgs;
        TDM dm(msgs, QStringLiteral("exec_aborta"));
        QVERIFY(dm.conectar());
        QSqlQuery sql(dm.Conexao());
        // Renaming MES makes the query behind PREVIDENCIA_FOLHA_SEGURADO fail during the Mensal
        // group.
        QVERIFY(sql.exec(QStringLiteral("ALTER TABLE TCEMT_PREVFOLHA ALTER COLUMN MES TO MES_RENOMEADO")));
        Aplic2013 g(dm, msgs);
        ExecucaoGeracao run(g);
        EscolhasGeracao e = escolhas(m_inst.saida());
        e.grupos = {false, false, true, false};
        QFile::remove(Aplic2013::arquivoLog());
        const ResultadoExecucao r = run.executar(e);
        // Restored before the checks so later tests see the original column.
        QVERIFY(sql.exec(QStringLiteral("ALTER TABLE TCEMT_PREVFOLHA ALTER COLUMN MES_RENOMEADO TO MES")));
        QCOMPARE(r.fim, ResultadoExecucao::Fim::Abortada);
        const Mensagem &m = msgs.mostradas.constLast();
        QCOMPARE(m.titulo, QStringLiteral("Erro"));
        QVERIFY2(m.texto.startsWith(QStringLiteral("Erro na Geração dos Arquivos!\r\rDescrição do Erro: ")),
                 qPrintable(m.texto));
        // The run ends on the failing file, marked with errors, and writes nothing for it.
        QCOMPARE(g.arquivos().constLast().arquivo, QStringLiteral("PREVIDENCIA_FOLHA_SEGURADO.XML"));
        QCOMPARE(g.arquivos().constLast().estado, EstadoArquivo::ComErros);
        QVERIFY(!QFile::exists(m_inst.saida() + QStringLiteral("MENSAL/PREVIDENCIA_FOLHA_SEGURADO.XML")));
    }

    /// A step whose generator this version lacks keeps the file an earlier run left, writes
    /// nothing, and is counted in the end message; an unticked one is not counted.
    void tipoIndisponivelMantemArquivoAnterior()
    {
        // Collects the "Orçamento" steps that produce a file but have no generator, in step order.
        QStringList faltam;
        for (const Grupos::Passo &p : Grupos::info(Grupos::Grupo::Orcamento).passos)
            if (p.geraArquivo && !Geradores::porNome(QString(p.nome)))
                faltam << QString(p.nome);
        // Two are needed: one to untick, one to be counted.
        if (faltam.size() < 2)
            QSKIP("every type of \"Orçamento\" but one is generated: nothing left to show");
        const QString pasta = m_inst.saida() + QStringLiteral("ORCAMENTO/");
        QVERIFY(QDir().mkpath(pasta));
        // Known bytes, so the test can prove each file was left untouched.
        const QByteArray anterior = "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET/>";
        for (const QString &t : std::as_const(faltam)) {
            QFile f(pasta + t + QStringLiteral(".XML"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(anterior);
        }
        MensageiroGravado msgs;
        TDM dm(msgs, QStringLiteral("exec_indisponivel"));
        QVERIFY(dm.conectar());
        Aplic2013 g(dm, msgs);
        // The first missing type is unticked: no line, not counted, its file kept as well.
        const int rotulo = Grupos::indiceRotulo(faltam.first());
        QVERIFY(rotulo >= 0);
        // Unticks the first missing type; the rest stay ticked.
        g.selecao[rotulo] = false;
        ExecucaoGeracao run(g);
        EscolhasGeracao e = escolhas(m_inst.saida());
        e.grupos = {false, true, false, false};
        const ResultadoExecucao r = run.executar(e);
        QCOMPARE(r.fim, ResultadoExecucao::Fim::Concluida);
        for (const QString &t : std::as_const(faltam)) {
            QFile f(pasta + t + QStringLiteral(".XML"));
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(t));
            QCOMPARE(f.readAll(), anterior);
        }
        QStringList linhas;
        for (const LinhaArquivo &l : g.arquivos())
            if (l.estado == EstadoArquivo::Indisponivel)
                linhas << l.arquivo.chopped(4);
        // chopped(4) drops ".XML"; the unticked type gives no line, so only the later missing
        // types appear, in step order.
        QCOMPARE(linhas, faltam.mid(1));
        QCOMPARE(r.indisponiveis, int(faltam.size() - 1));
        QCOMPARE(g.tiposIndisponiveis(), r.indisponiveis);
        // The count text follows a blank line at the very end of the message.
        QVERIFY2(msgs.mostradas.constLast().texto.endsWith(u"\r\r"_s +
                                                           Aplic2013::textoIndisponiveis(r.indisponiveis)),
                 qPrintable(msgs.mostradas.constLast().texto));
    }

    void mensagemFinal_data()
    {
        QTest::addColumn<int>("erros");
        QTest::addColumn<bool>("advertencias");
        QTest::addColumn<int>("indisponiveis");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("texto");
        // Singular and plural forms are separate texts, picked by the count.
        const QString um =
            QStringLiteral("1 tipo de arquivo não foi gerado porque ainda não está disponível nesta "
                           "versão; o arquivo anterior desse tipo, se houver, foi mantido.");
        const QString tres =
            QStringLiteral("3 tipos de arquivo não foram gerados porque ainda não estão "
                           "disponíveis nesta versão; os arquivos anteriores desses tipos, se "
                           "houver, foram mantidos.");
        const QString erro =
            QStringLiteral("Existem Arquivos Gerados com Erro!\r\rObs.: Os Arquivos com erros NÃO "
                           "foram Gerados. \rFaça a correção e volte a executar esta rotina.");
        const QString advertencia =
            QStringLiteral("Concluido com Sucesso, porem, existem Arquivos Gerados com Advertências!");
        // The missing-types text is appended after "\r\r" to any title's text; with errors and
        // warnings together the ERRO text wins.
        QTest::newRow("all written") << 0 << false << 0 << "OK"
                                     << "Arquivos Gerados com Sucesso!";
        QTest::newRow("one missing") << 0 << false << 1 << "OK"
                                     << u"Arquivos Gerados com Sucesso!\r\r"_s + um;
        QTest::newRow("warnings, three missing")
            << 0 << true << 3 << "Advertências" << advertencia + u"\r\r"_s + tres;
        QTest::newRow("errors, three missing") << 2 << true << 3 << "ERRO" << erro + u"\r\r"_s + tres;
        QTest::newRow("errors") << 1 << false << 0 << "ERRO" << erro;
    }
    void mensagemFinal()
    {
        QFETCH(int, erros);
        QFETCH(bool, advertencias);
        QFETCH(int, indisponiveis);
        QFETCH(QString, titulo);
        QFETCH(QString, texto);
        // A static call: it needs no run or database.
        const Mensagem m = ExecucaoGeracao::mensagemFinal(erros, advertencias, indisponiveis);
        QCOMPARE(m.titulo, titulo);
        QCOMPARE(m.texto, texto);
    }

    void mensagemConciliacao()
    {
        // December asks for month 11, the one before.
        QCOMPARE(ExecucaoGeracao::mensagemConciliacao(QStringLiteral("12 - DEZEMBRO")),
                 QStringLiteral(
                     "Informe o último número sequencial da Conciliação Bancária referente do mês de 11!!!"));
        // The leading digits are read as a number, so "0012" gives 12.
        QCOMPARE(ExecucaoGeracao::numeroEntidade(QStringLiteral("0012 - FUNDO")), 12);
    }
};

// A QTest main with no GUI application; the moc include is needed because the Q_OBJECT class lives
// in this file.
QTEST_GUILESS_MAIN(TstExecucao)
#include "tst_execucao.moc"
