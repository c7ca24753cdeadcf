#include "shell/BaseDados.h"
#include "shell/ExecSQL.h"
#include "shell/Funcoes.h"
#include "shell/TratarErro.h"
#include "support/InstalacaoTeste.h"
#include "support/TravaConcorrente.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

using namespace TrataErros;

namespace {
const QChar CR = u'\r';

std::optional<Bloqueio> semBloqueio()
{
    return Bloqueio{QStringLiteral("N"), {}, {}};
}
} // namespace

class TstBaseDados : public QObject
{
    Q_OBJECT

private slots:
    // ---- error translation ----

    void tratarErroTabela_data()
    {
        QTest::addColumn<QString>("msg");
        QTest::addColumn<QStringList>("comecos"); // start of each box's text, in order
        QTest::addColumn<QStringList>("fins");    // end of each box's text, in order
        QTest::addColumn<bool>("finalizar");

        const QString fk =
            QStringLiteral("violation of FOREIGN KEY constraint \"FK_ITEM_PEDIDO\" on table \"ITEM\"");
        QTest::newRow("foreign key") << fk << QStringList{QStringLiteral("Atenção!!! \r\rExistem Registros")}
                                     << QStringList{QStringLiteral(
                                            " Erro de chave estrangeira:\nFK_ITEM_PEDIDO\"")}
                                     << false;
        QTest::newRow("fk inside a word")
            << QStringLiteral("xyzfk_abc no quote") << QStringList{QStringLiteral("Atenção!!! ")}
            << QStringList{QStringLiteral(":\nfk_abc no quote")} << false;
        QTest::newRow("unique and pk: one box")
            << QStringLiteral("attempt to store duplicate value in unique index \"pk_x\"")
            << QStringList{QStringLiteral("Atenção!!! \r\rViolação de Chave Primária!")}
            << QStringList{QStringLiteral("\rATTEMPT TO STORE DUPLICATE VALUE IN UNIQUE INDEX \"PK_X\"")}
            << false;
        QTest::newRow("required") << QStringLiteral("Field 'NOME' must have a value")
                                  << QStringList{QStringLiteral(
                                         "Atenção!!! \r\rCampo de Preencimento Obrigatório!!!")}
                                  << QStringList{QStringLiteral("Favor Informar um Valor")} << false;
        QTest::newRow("column unknown")
            << QStringLiteral("Dynamic SQL Error Column unknown X.Y")
            << QStringList{QStringLiteral("Atenção!!! \r\rCampo não encontrado")}
            << QStringList{QStringLiteral("Erro Campo Não Encontrado:DYNAMIC SQL ERROR COLUMN UNKNOWN X.Y")}
            << false;
        QTest::newRow("valor menor anulado")
            << QStringLiteral("exception 5 VALOR_MENOR_ANULADO \"chk\" x")
            << QStringList{QStringLiteral("Atenção!!! \r\rErro de checagem!")}
            << QStringList{QStringLiteral(" Checagem:\nVALOR_MENOR_ANULADO \"")} << false;
        QTest::newRow("none") << QStringLiteral("arithmetic overflow")
                              << QStringList{QStringLiteral("Ocorreram Problemas...\r")}
                              << QStringList{QStringLiteral("\rarithmetic overflow")} << false;
        QTest::newRow("deadlock any case")
            << QStringLiteral("lock conflict on no wait transaction DeadLock")
            << QStringList{QStringLiteral("Ocorreram Problemas e o sistema será finalizado!\r\rTente")}
            << QStringList{QStringLiteral(
                   "Descrição do problema: \rlock conflict on no wait transaction DeadLock")}
            << true;
        QTest::newRow("two keywords two boxes")
            << QStringLiteral("deadlock; FK_A\" broken")
            << QStringList{QStringLiteral("Ocorreram Problemas e o sistema"), QStringLiteral("Atenção!!! ")}
            << QStringList{QStringLiteral("broken"), QStringLiteral(":\nFK_A\"")} << true;
    }
    void tratarErroTabela()
    {
        QFETCH(QString, msg);
        QFETCH(QStringList, comecos);
        QFETCH(QStringList, fins);
        QFETCH(bool, finalizar);
        const ResultadoErro r = Tratar_Erro(msg, semBloqueio);
        QCOMPARE(r.caixas.size(), comecos.size());
        for (qsizetype i = 0; i < comecos.size(); ++i) {
            QVERIFY2(r.caixas[i].texto.startsWith(comecos[i]), qPrintable(r.caixas[i].texto));
            QVERIFY2(r.caixas[i].texto.endsWith(fins[i]), qPrintable(r.caixas[i].texto));
        }
        QCOMPARE(r.finalizar, finalizar);
        const bool deadlock = msg.contains(QStringLiteral("deadlock"), Qt::CaseInsensitive);
        QCOMPARE(r.caixas.first().titulo, deadlock ? QStringLiteral("Atenção") : QStringLiteral("Erro"));
    }

    void tratarErroBloqueio()
    {
        const QString msg = QStringLiteral("Operação não permitida, banco de dados bloqueado!");
        // Blocked: the maintenance message with who blocked it.
        ResultadoErro r = Tratar_Erro(msg, [] {
            return std::optional<Bloqueio>(
                Bloqueio{QStringLiteral("S"), QStringLiteral("ANA"), QStringLiteral("backup")});
        });
        QCOMPARE(r.caixas.size(), 1);
        QCOMPARE(r.caixas[0].texto,
                 QStringLiteral(
                     "Atenção!!! \r\rOperação não permitida, banco de dados bloqueado para manutenção!\r\r"
                     "A Operação será cancelada.\r\rUsuário responsável pelo bloqueio: ANA\r"
                     "Mensagem do usuário: backup\r\rErro:") +
                     msg);
        // Not blocked: the server's text unchanged under "Erro".
        r = Tratar_Erro(QStringLiteral("FALHA CATASTRóFICA"), semBloqueio);
        QCOMPARE(r.caixas.size(), 1);
        QCOMPARE(r.caixas[0].titulo, QStringLiteral("Erro"));
        QCOMPARE(r.caixas[0].texto, QStringLiteral("FALHA CATASTRóFICA"));
        // Upper-case accented letters do not match; the check failing gives the general message.
        r = Tratar_Erro(QStringLiteral("FALHA CATASTRÓFICA"), semBloqueio);
        QVERIFY(r.caixas[0].texto.startsWith(QStringLiteral("Ocorreram Problemas...")));
        r = Tratar_Erro(msg, [] { return std::optional<Bloqueio>(); });
        QCOMPARE(r.caixas.size(), 1);
        QCOMPARE(r.caixas[0].texto, QStringLiteral("Ocorreram Problemas...") + CR + msg);
    }

    // ---- the connection, on a real embedded database ----

    void conexaoEmbarcada()
    {
        InstalacaoTeste inst;
        QVERIFY(inst.valida());
        const QString falha = inst.criarBanco();
        QVERIFY2(falha.isEmpty(), qPrintable(falha));

        MensageiroGravado msgs;
        TDM dm(msgs, QStringLiteral("teste_embarcado"));
        QString erro;
        QVERIFY2(dm.conectar(&erro), qPrintable(erro));
        QVERIFY(msgs.mostradas.isEmpty());

        const Cliente c = dm.lerCliente();
        QCOMPARE(c.mexer, QStringLiteral("2013"));
        QVERIFY(c.clnt1.contains(QStringLiteral("SÃO JOSÉ"))); // WIN1252 text arrives intact
        QVERIFY(dm.nroScript() >= TDM::kNroScriptMinimo);

        const Cabecalho cab = dm.Retorna_Entidade(0);
        QVERIFY2(cab.nomeEntidade.startsWith(c.clnt1 + QStringLiteral("  (Cód. TCE - ")),
                 qPrintable(cab.nomeEntidade));

        // NUMERIC values arrive as exact text, never through a double.
        QSqlQuery q(dm.Conexao());
        QVERIFY(q.exec(
            QStringLiteral("SELECT CAST(1234567890123.45 AS NUMERIC(15,2)), CAST(0.1 AS NUMERIC(15,2)) "
                           "FROM RDB$DATABASE")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).typeId(), QMetaType::QString);
        QCOMPARE(q.value(0).toString(), QStringLiteral("1234567890123.45"));
        QCOMPARE(q.value(1).toString(), QStringLiteral("0.1")); // exact; trailing zeros are not kept

        // Also from a table's column and from a sum. The driver gives the shortest text of the
        // value (no trailing zeros, an exponent for round hundreds of millions); every digit of
        // a NUMERIC(15,2) survives, and the formatting function writes the court's form.
        QVERIFY(q.exec(QStringLiteral("INSERT INTO TCEMT_ANX_XLI (CODIGO, ENTIDADE, VALOR) VALUES (0, 1, "
                                      "1960000001.23)")));
        QVERIFY(q.exec(
            QStringLiteral("INSERT INTO TCEMT_ANX_XLI (CODIGO, ENTIDADE, VALOR) VALUES (0, 1, 12000)")));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO TCEMT_ANX_XLI (CODIGO, ENTIDADE, VALOR) VALUES (0, 1, "
                                      "196000000)")));
        QVERIFY(q.exec(QStringLiteral("SELECT VALOR FROM TCEMT_ANX_XLI UNION ALL SELECT SUM(VALOR) FROM "
                                      "TCEMT_ANX_XLI")));
        QStringList valores;
        while (q.next())
            valores << Funcoes::Ret(u"V", q.value(0).toString().replace(u'.', u','), 2);
        valores.sort();
        QCOMPARE(valores, QStringList({QStringLiteral("12000.00"), QStringLiteral("196000000.00"),
                                       QStringLiteral("1960000001.23"), QStringLiteral("2156012001.23")}));

        // The blocked-database check reads CADCLI through its own connection.
        QVERIFY(q.exec(
            QStringLiteral("UPDATE CADCLI SET BLOQBANCO = 'S', BLOQNOME = 'JOÃO', BLOQMSG = 'backup'")));
        const auto b = dm.consultarBloqueio();
        QVERIFY(b.has_value());
        QCOMPARE(b->bloqbanco, QStringLiteral("S"));
        QCOMPARE(b->bloqnome, QStringLiteral("JOÃO"));
        int finalizou = 0;
        dm.finalizarPrograma = [&] { ++finalizou; };
        QVERIFY(!dm.Tratar_Erro(QStringLiteral("violation of FOREIGN KEY constraint \"FK_X\"")));
        QCOMPARE(finalizou, 0);
        msgs.mostradas.clear();
        QVERIFY(dm.Tratar_Erro(QStringLiteral("deadlock")));
        QCOMPARE(msgs.mostradas.size(), 1);
        QCOMPARE(finalizou, 1); // the end follows the box
    }

    void execSqlConflitoDeTravaEncerra()
    {
        // A statement run through ExecSQL (the tender window's save of the sending date) that
        // meets a row held by another user: the lock conflict's box and the end of the program,
        // not ExecSQL's own "try again" message.
        InstalacaoTeste inst;
        QVERIFY(inst.criarBanco().isEmpty());
        MensageiroGravado msgs;
        TDM dm(msgs, QStringLiteral("teste_trava"));
        QVERIFY(dm.conectar());
        int finalizou = 0;
        dm.finalizarPrograma = [&] { ++finalizou; };
        {
            TravaConcorrente trava(dm.Conexao(), QStringLiteral("UPDATE CADCLI SET TCEMT_CONTA = 'C'"));
            QCOMPARE(trava.erro(), QString());
            QVERIFY(!ExecSQL(dm, QStringLiteral("UPDATE CADCLI SET TCEMT_CONTA = ?"), {QStringLiteral("R")}));
        }
        QCOMPARE(finalizou, 1);
        QCOMPARE(msgs.mostradas.size(), 1);
        QCOMPARE(msgs.mostradas[0].titulo, QStringLiteral("Atenção"));
        QVERIFY(msgs.mostradas[0].texto.startsWith(
            QStringLiteral("Ocorreram Problemas e o sistema será finalizado!")));

        // Any other failure keeps ExecSQL's message, and the program goes on.
        msgs.mostradas.clear();
        QVERIFY(!ExecSQL(dm, QStringLiteral("UPDATE TABELA_QUE_NAO_EXISTE SET X = 1")));
        QCOMPARE(finalizou, 1);
        QCOMPARE(msgs.mostradas.size(), 1);
        QCOMPARE(msgs.mostradas[0].texto,
                 QStringLiteral("Erro no processo de gravação do registro.\rTente Novamente!"));
    }

    void versaoMinima_data()
    {
        QTest::addColumn<int>("nro");
        QTest::addColumn<bool>("passa");
        QTest::newRow("6893 passes") << 6893 << true;
        QTest::newRow("6892 stops") << 6892 << false;
    }
    void versaoMinima()
    {
        QFETCH(int, nro);
        QFETCH(bool, passa);
        InstalacaoTeste inst;
        QVERIFY(inst.criarBanco().isEmpty());
        MensageiroGravado msgs;
        TDM dm(msgs, QStringLiteral("teste_versao"));
        QVERIFY(dm.conectar());
        QSqlQuery q(dm.Conexao());
        q.prepare(QStringLiteral("UPDATE VERSAO SET NROSCRIPT = ?"));
        q.addBindValue(nro);
        QVERIFY(q.exec());
        QCOMPARE(dm.nroScript() >= TDM::kNroScriptMinimo, passa);
    }

    void gravacaoCommitRollback()
    {
        InstalacaoTeste inst;
        QVERIFY(inst.criarBanco().isEmpty());
        MensageiroGravado msgs;
        TDM dm(msgs, QStringLiteral("teste_gravacao"));
        QVERIFY(dm.conectar());
        auto inserir = [&](const QString &ato) {
            QSqlQuery q(dm.Conexao());
            q.prepare(
                QStringLiteral("INSERT INTO TCEMT_LRF_ESTIMATIVA (CODIGO, ENTIDADE, ATO) VALUES (0, 1, ?)"));
            q.addBindValue(ato);
            return q.exec() ? 0 : 1;
        };
        auto contar = [&] {
            QSqlQuery q(dm.Conexao());
            q.exec(QStringLiteral("SELECT COUNT(*), MAX(CODIGO) FROM TCEMT_LRF_ESTIMATIVA"));
            q.next();
            return std::pair(q.value(0).toInt(), q.value(1).toInt());
        };
        {
            GravacaoTD g(dm);
            QVERIFY(g.valida());
            QVERIFY(dm.transacaoAtiva());
            QVERIFY(g.concluir(inserir(QStringLiteral("primeiro"))));
        }
        QVERIFY(!dm.transacaoAtiva());
        QCOMPARE(dm.Erros, 0);
        auto [n, maximo] = contar();
        QCOMPARE(n, 1);
        QVERIFY(maximo > 0); // the trigger numbered the row

        {
            GravacaoTD g(dm);
            inserir(QStringLiteral("desfeito"));
            QVERIFY(!g.concluir(1)); // an error count rolls back
        }
        QCOMPARE(dm.Erros, 1);
        QCOMPARE(contar().first, 1);
        {
            GravacaoTD g(dm);
            inserir(QStringLiteral("abandonado")); // leaving without concluding rolls back
        }
        QVERIFY(!dm.transacaoAtiva());
        QCOMPARE(contar().first, 1);
    }

    void bancoAusente()
    {
        InstalacaoTeste inst; // no database created
        MensageiroGravado msgs;
        TDM dm(msgs, QStringLiteral("teste_ausente"));
        QString erro;
        QVERIFY(!dm.conectar(&erro));
        QVERIFY(!erro.isEmpty());
        QVERIFY(!erro.contains(QStringLiteral("xafo")));
        QVERIFY(!dm.conectado());
        QVERIFY(!dm.consultarBloqueio().has_value());
    }

    void bibliotecaCliente()
    {
        InstalacaoTeste inst;
        inst.escreverZunaIni("DLL=   \r\n");
        QCOMPARE(TDM::bibliotecaCliente(), QStringLiteral("gds32.DLL"));
        inst.escreverZunaIni("DLL=fbclient.dll\r\n");
        QCOMPARE(TDM::bibliotecaCliente(), QStringLiteral("fbclient.dll"));
        QVERIFY(TDM::arquivoBanco().endsWith(QStringLiteral("ARQ2013\\ZUNA2013.FDB")));
        QVERIFY(TDM::clienteFirebirdDisponivel());
        QVERIFY(TDM::mensagemBibliotecaAusente().endsWith(QStringLiteral("\r\rO Sistema será finalizado.")));
    }

    void conexaoServidor()
    {
        // Runs where .ci/run started a Firebird server on this machine (TCEMT_TESTE_SERVIDOR).
        const QString servidor = qEnvironmentVariable("TCEMT_TESTE_SERVIDOR");
        if (servidor.isEmpty())
            QSKIP("no Firebird server for this run (TCEMT_TESTE_SERVIDOR unset)");
        InstalacaoTeste inst;
        QVERIFY(inst.criarBanco().isEmpty());
        // The server runs as its own user: open the throw-away folders and file to it.
        const auto todos = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                           QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                           QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        for (QString p = inst.pastaAno(); p.size() >= inst.raiz().size(); p = QFileInfo(p).path())
            QFile::setPermissions(QDir::cleanPath(p), todos);
        QFile::setPermissions(inst.arquivoBanco(), todos);
        QString raiz = inst.raiz() + QStringLiteral("/zuna_8/CIDADES/TESTE/");
        inst.escreverZunaIni("Servidor=" + servidor.toUtf8() +
                             "\r\nSO_Servidor=LINUX\r\nDiretorio_Servidor=" + raiz.toUtf8() + "\r\n");
        MensageiroGravado msgs;
        TDM dm(msgs, QStringLiteral("teste_servidor"));
        QString erro;
        QVERIFY2(dm.conectar(&erro), qPrintable(erro));
        QVERIFY(TDM::arquivoBanco().startsWith(servidor + u':'));
        QCOMPARE(dm.lerCliente().mexer, QStringLiteral("2013"));
    }
};

QTEST_GUILESS_MAIN(TstBaseDados)
#include "tst_basedados.moc"
