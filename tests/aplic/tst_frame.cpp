/*
 * Checks Aplic2013's per-file frame: CRIAR_ARQ opens a file, Log records messages while its
 * records are built, and Fecha_arq decides whether the file is written and what line it gets. Each
 * test builds an Ambiente, which has a throw-away database set to a Mensal run for January 2013,
 * entity 1, with the native folder already created. Messages are counted, deduplicated and
 * reflected in the line's status and state. Duplicate-key checks, the duplicate cleanup of diverse
 * documents and a streamed, entity-filtered query are checked against the same frame.
 */
#include "aplic/Aplic2013.h"
#include "aplic/Grupos.h"
#include "platform/DataPacketReader.h"
#include "platform/DataPacketWriter.h"
#include "shell/BaseDados.h"
#include "support/InstalacaoTeste.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTest>

namespace {

/// A frame over a throw-away installation, writing into <tmp>/saida/MENSAL/.
struct Ambiente
{
    InstalacaoTeste inst;
    MensageiroGravado msgs;
    // The object's address makes the connection name unique among the Ambientes alive at once.
    TDM dm{msgs, QStringLiteral("frame_") + QString::number(quintptr(this))};
    // Stays null when database setup or connection fails, which each test checks first.
    std::unique_ptr<Aplic2013> g;

    Ambiente()
    {
        // A non-empty result from criarBanco counts as failure.
        if (!inst.criarBanco().isEmpty() || !dm.conectar())
            return;
        g = std::make_unique<Aplic2013>(dm, msgs);
        g->Caminho = inst.raiz() + QStringLiteral("/saida/");
        g->definirGrupo(Grupos::Grupo::Mensal);
        g->Ano = QStringLiteral("2013");
        g->Mes = QStringLiteral("01");
        g->Entidade = QStringLiteral("1");
        // Writes go into this folder, so it must exist before any Fecha_arq.
        QDir().mkpath(g->pastaNativa());
    }
    QString arquivo(const QString &nome) const { return g->pastaNativa() + nome; }
    bool executar(const QString &sql) { return QSqlQuery(dm.Conexao()).exec(sql); }
};

// Returns one posted record whose first field is "X" and every other field left empty.
DataSet umRegistro(Aplic2013 &g, const QString &tipo)
{
    DataSet ds = g.layout(tipo);
    ds.append();
    ds.setString(ds.fieldDef(0).name, QStringLiteral("X"));
    ds.post();
    return ds;
}

} // namespace

class TstFrame : public QObject
{
    Q_OBJECT

private slots:
    void mensagensRepetidas()
    {
        Ambiente a;
        QVERIFY(a.g);
        Aplic2013 &g = *a.g;
        g.ArqXML = QStringLiteral("PREVIDENCIA_FOLHA_SEGURADO.XML");
        // Log needs an open file, so CRIAR_ARQ comes first.
        QVERIFY(g.CRIAR_ARQ());
        for (int i = 1; i <= 500; ++i)
            g.Log(QStringLiteral("Tabela não encontrada"), QStringLiteral("Suporte"), i);
        // 500 identical errors keep one record; the other 499 are counted as ignored, and the
        // errors count once.
        QCOMPARE(g.CdsLog.recordCount(), 1);
        QCOMPARE(g.ErroIgnorado, 499);
        QCOMPARE(g.QtdErros, 1);
        QCOMPARE(g.ErrosGeral, 1);
        QCOMPARE(g.textoErros(), QStringLiteral("1 Erro Encontrado."));
        QCOMPARE(g.textoIgnorados(), QStringLiteral("499 Erros Ignorados Duplicados."));
        // The same text as a warning is another message.
        g.Advertencia = true;
        // The same text as a warning is a distinct message and adds a second record.
        g.Log(QStringLiteral("Tabela não encontrada"), QString(), 1);
        QCOMPARE(g.CdsLog.recordCount(), 2);
        QVERIFY(!g.Advertencia); // every call resets it
        DataSet ds = umRegistro(g, QStringLiteral("PREVIDENCIA_FOLHA_SEGURADO"));
        // With an error logged, the file is not written and its line reports the one error.
        g.Fecha_arq(ds.recordCount(), ds);
        QVERIFY(!QFile::exists(a.arquivo(QStringLiteral("PREVIDENCIA_FOLHA_SEGURADO.XML"))));
        const LinhaArquivo &l = g.arquivos().constLast();
        QCOMPARE(l.status, QStringLiteral("1 REGISTROS COM ERROS!"));
        QCOMPARE(l.estado, EstadoArquivo::ComErros);
        // The record keeps the file, its group and the line number of its first occurrence.
        g.CdsLog.first();
        QCOMPARE(g.CdsLog.asString(u"STATUS"), QStringLiteral("ERRO"));
        QCOMPARE(g.CdsLog.asString(u"TIPOARQUIVO"), QStringLiteral("MENSAL"));
        QCOMPARE(g.CdsLog.asString(u"ARQUIVO"), QStringLiteral("PREVIDENCIA_FOLHA_SEGURADO.XML"));
        QCOMPARE(g.CdsLog.asInteger(u"REGISTRO"), 1);
    }

    void estadoDoArquivo_data()
    {
        // Each message is prefixed with its kind; rows vary the record count and whether empty
        // files are written.
        QTest::addColumn<QStringList>("mensagens"); // "A:" warning, "E:" error
        QTest::addColumn<int>("registros");
        QTest::addColumn<bool>("semRegistros");
        QTest::addColumn<bool>("salvo");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("estado");
        QTest::newRow("clean") << QStringList{} << 1 << false << true << "" << int(EstadoArquivo::Gerado);
        QTest::newRow("warnings only")
            << QStringList{QStringLiteral("A:x"), QStringLiteral("A:y")} << 1 << false << true
            << "COM ADVERTÊNCIA!" << int(EstadoArquivo::ComAdvertencia);
        QTest::newRow("warning then error")
            << QStringList{QStringLiteral("A:x"), QStringLiteral("E:y")} << 1 << false << false
            << "1 REGISTROS COM ERROS!" << int(EstadoArquivo::ComErros);
        QTest::newRow("two errors") << QStringList{QStringLiteral("E:x"), QStringLiteral("E:y")} << 1 << false
                                    << false << "2 REGISTROS COM ERROS!" << int(EstadoArquivo::ComErros);
        QTest::newRow("empty") << QStringList{} << 0 << false << false << ""
                               << int(EstadoArquivo::SemRegistros);
        QTest::newRow("empty, asked to write")
            << QStringList{} << 0 << true << true << "" << int(EstadoArquivo::SemRegistros);
        // A warning on an empty file changes the status, but the state stays SemRegistros and
        // nothing is written.
        QTest::newRow("empty with a warning") << QStringList{QStringLiteral("A:x")} << 0 << false << false
                                              << "COM ADVERTÊNCIA!" << int(EstadoArquivo::SemRegistros);
    }
    void estadoDoArquivo()
    {
        QFETCH(QStringList, mensagens);
        QFETCH(int, registros);
        QFETCH(bool, semRegistros);
        QFETCH(bool, salvo);
        QFETCH(QString, status);
        QFETCH(int, estado);
        Ambiente a;
        QVERIFY(a.g);
        Aplic2013 &g = *a.g;
        g.GerarSemRegistros = semRegistros;
        const QString nome = QStringLiteral("PREVIDENCIA_ORIGEM_RECURSO.XML");
        const QString caminho = a.arquivo(nome);
        { // an older copy, which the frame must not leave behind unless it writes a new one
            QFile f(caminho);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("velho");
        }
        g.ArqXML = nome;
        QVERIFY(g.CRIAR_ARQ());
        // CRIAR_ARQ deletes the old copy at once, so a file that ends unwritten leaves none
        // behind.
        QVERIFY(!QFile::exists(caminho));
        for (const QString &m : mensagens) {
            // Advertencia is set before each Log because every call resets it.
            g.Advertencia = m.startsWith(QStringLiteral("A:"));
            g.Log(m.mid(2), QString(), 1);
        }
        // With no records, the bare layout is closed instead.
        DataSet ds = registros ? umRegistro(g, QStringLiteral("PREVIDENCIA_ORIGEM_RECURSO"))
                               : g.layout(QStringLiteral("PREVIDENCIA_ORIGEM_RECURSO"));
        g.Fecha_arq(ds.recordCount(), ds);
        QCOMPARE(QFile::exists(caminho), salvo);
        const LinhaArquivo &l = g.arquivos().constLast();
        QCOMPARE(l.status, status);
        QCOMPARE(int(l.estado), estado);
        QCOMPARE(l.registros, QString::number(registros));
        // A written file reads back with the same record and field counts, and its size is shown
        // in Kb with a decimal comma.
        if (salvo) {
            DataSet lido;
            QString erro;
            QVERIFY2(DataPacketReader::readFile(caminho, lido, &erro), qPrintable(erro));
            QCOMPARE(lido.recordCount(), registros);
            QCOMPARE(lido.fieldCount(), ds.fieldCount());
            QVERIFY(l.tamanho.endsWith(QStringLiteral(" Kb")));
            QVERIFY(l.tamanho.contains(u','));
        } else {
            // An unwritten file still shows a size: 1,000 Kb with one record, 0,000 Kb with none.
            QCOMPARE(l.tamanho, registros ? QStringLiteral("1,000 Kb") : QStringLiteral("0,000 Kb"));
        }
    }

    // A justification file survives both the open and an error at close.
    void justificativaNuncaApagada()
    {
        Ambiente a;
        QVERIFY(a.g);
        Aplic2013 &g = *a.g;
        const QString nome = QStringLiteral("JUSTIFICATIVA_NAO_ENVIO_DOC.XML");
        DataSet j = g.layout(QStringLiteral("JUSTIFICATIVA_NAO_ENVIO_DOC"));
        QVERIFY(DataPacketWriter::save(j, a.arquivo(nome)));
        g.ArqXML = nome;
        QVERIFY(g.CRIAR_ARQ());
        QVERIFY(QFile::exists(a.arquivo(nome)));
        g.Log(QStringLiteral("erro"), QString(), 1);
        g.Fecha_arq(0, j);
        QVERIFY(QFile::exists(a.arquivo(nome))); // not even when the file has an error
    }

    // An unticked type leaves no line and keeps its old file, yet P1 and P3 each advance by one so
    // the bars stay in step.
    void tipoDesmarcado()
    {
        Ambiente a;
        QVERIFY(a.g);
        Aplic2013 &g = *a.g;
        const QString nome = QStringLiteral("PREVIDENCIA_FOLHA_SEGURADO.XML");
        QFile f(a.arquivo(nome));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const int i = Grupos::indiceRotulo(QStringLiteral("PREVIDENCIA_FOLHA_SEGURADO"));
        QVERIFY(i >= 0);
        g.selecao[i] = false;
        g.definirTotal(Barra::P1, 10);
        g.definirTotal(Barra::P3, 10);
        g.ArqXML = nome;
        QVERIFY(!g.CRIAR_ARQ());
        QVERIFY(g.arquivos().isEmpty());
        QVERIFY(QFile::exists(a.arquivo(nome)));
        QCOMPARE(g.posicao(Barra::P1), 1);
        QCOMPARE(g.posicao(Barra::P3), 1);
        // Stopping the run skips every type the same way.
        g.selecao[i] = true;
        // Parar skips a ticked type the same way, moving P3 to 2.
        g.Parar = true;
        QVERIFY(!g.CRIAR_ARQ());
        QCOMPARE(g.posicao(Barra::P3), 2);
    }

    void chavePrimariaRepetida()
    {
        Ambiente a;
        QVERIFY(a.g);
        Aplic2013 &g = *a.g;
        g.ArqXML = QStringLiteral("MOVIMENTO_MATERIAL_REQUISICAO.XML");
        QVERIFY(g.CRIAR_ARQ());
        // The key fields are separated by semicolons; the rows below differ only in the
        // requisition number.
        g.VarChavePrimaria =
            QStringLiteral("ORG_Codigo;UNOR_Codigo;ELDE_Codigo;SELDE_Codigo;DELDE_Codigo;MVMAT_Data;"
                           "MVMAT_Tipo;MVMAT_NumRequisicao");
        DataSet ds = g.layout(QStringLiteral("MOVIMENTO_MATERIAL_REQUISICAO"));
        // Requisition 1 appears three times, giving one message and two ignored repeats.
        for (const char *req : {"1", "2", "1", "1"}) {
            ds.append();
            ds.setString(u"ORG_Codigo", QStringLiteral("02"));
            ds.setString(u"MVMAT_NumRequisicao", QString::fromLatin1(req));
            ds.post();
        }
        g.Fecha_arq(ds.recordCount(), ds);
        QCOMPARE(g.CdsLog.recordCount(), 1); // one message per repeated key
        QCOMPARE(g.ErroIgnorado, 2);
        g.CdsLog.first();
        const QString d = g.CdsLog.asString(u"DESCRICAO");
        // The message lists every key field with its value; unset fields show as ''.
        QVERIFY2(d.startsWith(QStringLiteral("Registro Duplicado. Resultado => \"ORG_Codigo = '02' and "
                                             "UNOR_Codigo = '' and")),
                 qPrintable(d));
        QVERIFY(d.endsWith(QStringLiteral("MVMAT_NumRequisicao = '1'\")")));
        QCOMPARE(g.CdsLog.asInteger(u"REGISTRO"), 1);
        // Fecha_arq clears the key after checking it, and the error keeps the file from being
        // written.
        QVERIFY(g.VarChavePrimaria.isEmpty());
        QVERIFY(!QFile::exists(a.arquivo(QStringLiteral("MOVIMENTO_MATERIAL_REQUISICAO.XML"))));
    }

    void documentosRepetidos()
    {
        Ambiente a;
        QVERIFY(a.g);
        // Rows 1 and 3 share number, year and month; row 2 differs in number.
        for (const char *sql :
             {"INSERT INTO TCEMT_DOCDIVERSOS (CODIGO, DD_NUMERO, DD_EXERCICIO, DD_MESCOMPETENCIA, TIPO, "
              "DD_NOMEARQPDF) VALUES (1, '00000000001/2013', '2013', 12, 'MENSAL', 'A')",
              "INSERT INTO TCEMT_DOCDIVERSOS (CODIGO, DD_NUMERO, DD_EXERCICIO, DD_MESCOMPETENCIA, TIPO, "
              "DD_NOMEARQPDF) VALUES (2, '00000000002/2013', '2013', 12, 'MENSAL', 'B')",
              "INSERT INTO TCEMT_DOCDIVERSOS (CODIGO, DD_NUMERO, DD_EXERCICIO, DD_MESCOMPETENCIA, TIPO, "
              "DD_NOMEARQPDF) VALUES (3, '00000000001/2013', '2013', 12, 'MENSAL', 'C')"})
            QVERIFY(a.executar(QString::fromLatin1(sql)));
        QVERIFY(a.g->VerificaDuplicidade(QStringLiteral("DD_NUMERO;DD_EXERCICIO;DD_MESCOMPETENCIA")));
        QSqlQuery q(a.dm.Conexao());
        QVERIFY(q.exec(QStringLiteral("SELECT CODIGO FROM TCEMT_DOCDIVERSOS ORDER BY CODIGO")));
        QList<int> restantes;
        while (q.next())
            restantes << q.value(0).toInt();
        // Of the duplicate pair, the lower CODIGO is removed.
        QCOMPARE(restantes, (QList<int>{2, 3}));
        // The expected 4 is one past the highest CODIGO, 3.
        QCOMPARE(a.g->AchaProxRegistro(), QStringLiteral("4"));
        // The cleanup must leave no transaction open.
        QVERIFY(!a.dm.transacaoAtiva());
    }

    void fonteEmStreamEFiltro()
    {
        Ambiente a;
        QVERIFY(a.g);
        Aplic2013 &g = *a.g;
        // Odd i gives entity 1 and even i entity 2, with UG codes ending in i and values 1234.5i.
        for (int i = 1; i <= 5; ++i)
            QVERIFY(
                a.executar(QStringLiteral("INSERT INTO TCEMT_PREVFOLHA (EMPRESA, UGCODIGO, TIPOENTIDADE, "
                                          "TIPORFOLHA, MES, VALOR) VALUES (%1, '111000%2', '1 - PREFEITURA', "
                                          "'2 - INATIVOS', '01 - JANEIRO', %3)")
                               .arg(i % 2 ? 1 : 2)
                               .arg(i)
                               .arg(QStringLiteral("1234.5") + QString::number(i))));
        g.ArqXML = QStringLiteral("PREVIDENCIA_FOLHA_SEGURADO.XML");
        // Passes one bound parameter, the month "01", with the last argument true.
        g.SQL(QStringLiteral(
                  "SELECT EMPRESA, UGCODIGO, VALOR FROM TCEMT_PREVFOLHA WHERE SUBSTRING(MES FROM 1 FOR 2) = "
                  "? ORDER BY UGCODIGO"),
              {QStringLiteral("01")}, true);
        QStringList vistos;
        // Incrementar moves to the next visible row; without it this loop would not end.
        while (!g.CdsGeral.eof()) {
            vistos << QString::number(g.CdsGeral.recNo()) + u':' +
                          g.CdsGeral.asString(QStringLiteral("UGCODIGO")) + u'=' +
                          g.CdsGeral.asString(QStringLiteral("VALOR"));
            g.Incrementar();
        }
        // Entity 1 only, numbered among the visible rows, decimals with the regional comma.
        QCOMPARE(vistos,
                 (QStringList{QStringLiteral("1:1110001=1234,51"), QStringLiteral("2:1110003=1234,53"),
                              QStringLiteral("3:1110005=1234,55")}));
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this file.
QTEST_GUILESS_MAIN(TstFrame)
#include "tst_frame.moc"
