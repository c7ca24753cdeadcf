// Creating a database from the schema kept in the program, and what the module relies on in it.

#include "shell/CriaBanco.h"

#include <QDate>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Runs against one database created in initTestCase and shared by every test; QTest runs slots in
// declaration order, and later tests depend on rows earlier ones insert (DESDIS ficha 10 and
// commitment 500 from liquidacoesEPagamentos are used by bloqueioParaManutencao and
// valorMenorQueAnulado), so reordering the list breaks them.
class TstSchema : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void divideComandos_data();
    void divideComandos();
    void scriptsNaOrdem();

    void colunasDoModulo_data();
    void colunasDoModulo();
    void visoesDoSuite_data();
    void visoesDoSuite();
    void dadosBase();
    void codigoZeroRecebeProximo();
    void codigoProprioNaoColide();
    void acentosIdaEVolta();
    void consultasDoModulo();
    void liquidacoesEPagamentos();
    void conciliacaoBancaria();
    void bloqueioParaManutencao();
    void valorMenorQueAnulado();

    void arquivoExistenteNaoESubstituido();
    void pastaInexistente();
    void anoInvalido();
    void erroNoScriptDizOndeEDesfaz();

private:
    // Looks the named connection up on each call instead of keeping a handle, so cleanupTestCase
    // can drop the last copy before removing it.
    QSqlDatabase banco() const { return QSqlDatabase::database(QStringLiteral("tst_schema")); }
    QString exec1(const QString &sql);
    void executa(const QStringList &comandos);

    // Deleted with its files when the test object is destroyed, after cleanupTestCase has closed
    // the connection.
    QTemporaryDir m_dir;
    QString m_arquivo;
};

void TstSchema::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The database file kept for the whole run; arquivoExistenteNaoESubstituido tries to create it
    // again.
    m_arquivo = m_dir.filePath(QStringLiteral("ZUNA2013.FDB"));
    CriaBanco::Opcoes op;
    op.ano = QStringLiteral("2013");
    // criar reports failure as text and returns an empty string on success.
    const QString erro = CriaBanco::criar(m_arquivo, op);
    QVERIFY2(erro.isEmpty(), qPrintable(erro));
    QVERIFY(QFile::exists(m_arquivo));

    // Qt's QIBASE driver under a connection name of its own, so it does not become the default
    // connection; it logs in as the creation's user.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("tst_schema"));
    db.setDatabaseName(m_arquivo);
    db.setUserName(op.usuario);
    QVERIFY2(db.open(), qPrintable(db.lastError().text()));
}

void TstSchema::cleanupTestCase()
{
    {
        QSqlDatabase db = banco();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tst_schema"));
}

// Runs one statement and returns the first column of the first row as text. With no row it returns
// a marker, so an empty result is not mistaken for an empty value; on error it records a failure
// with the statement, but qFail cannot leave the calling test, which goes on with an empty string.
QString TstSchema::exec1(const QString &sql)
{
    QSqlQuery q(banco());
    if (!q.exec(sql)) {
        QTest::qFail(qPrintable(q.lastError().text() + QStringLiteral(" -- ") + sql), __FILE__, __LINE__);
        return {};
    }
    if (!q.next())
        return QStringLiteral("<nenhuma linha>");
    return q.value(0).toString();
}

void TstSchema::divideComandos_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("esperado");

    // Semicolons inside a block comment, after --, and inside a quoted string with a doubled quote
    // do not end a command; the terminator is dropped and the rest trimmed.
    QTest::newRow("comentarios e textos")
        << QStringLiteral("/* a; b */ CREATE TABLE T (A VARCHAR(3)); -- x;y\n"
                          "INSERT INTO T VALUES ('a;''b--c/*');\n")
        << QStringList{QStringLiteral("CREATE TABLE T (A VARCHAR(3))"),
                       QStringLiteral("INSERT INTO T VALUES ('a;''b--c/*')")};
    // SET TERM switches the terminator to ^ so the procedure's inner semicolons stay in its body;
    // the SET TERM lines themselves produce no command.
    QTest::newRow("set term") << QStringLiteral("SET TERM ^ ;\nCREATE PROCEDURE P AS BEGIN EXIT; END^\n"
                                                "SET TERM ; ^\nSELECT 1 FROM RDB$DATABASE;")
                              << QStringList{QStringLiteral("CREATE PROCEDURE P AS BEGIN EXIT; END"),
                                             QStringLiteral("SELECT 1 FROM RDB$DATABASE")};
    // Client-only commands (dialect, names, commit) and a comment-only line yield nothing; SET
    // GENERATOR is kept.
    QTest::newRow("comandos do isql")
        << QStringLiteral("SET SQL DIALECT 3;\nSET NAMES WIN1252; COMMIT WORK;\n"
                          "SET GENERATOR G TO 5;\n-- so comentario;\n")
        << QStringList{QStringLiteral("SET GENERATOR G TO 5")};
    // A semicolon inside a double-quoted name is kept, and the empty commands between bare
    // semicolons are dropped.
    QTest::newRow("nome entre aspas com ponto e virgula")
        << QStringLiteral("SELECT \"a;b\" FROM X; ;  ;")
        << QStringList{QStringLiteral("SELECT \"a;b\" FROM X")};
}

void TstSchema::divideComandos()
{
    QFETCH(QString, script);
    QFETCH(QStringList, esperado);
    QCOMPARE(CriaBanco::divideComandos(script), esperado);
}

void TstSchema::scriptsNaOrdem()
{
    const QStringList s = CriaBanco::scriptsEsquema();
    // At least three scripts, listed already sorted by name, so their numeric prefixes fix the
    // order they run in; the 80 schema script and the 00 base data script must be among them.
    QVERIFY(s.size() >= 3);
    QStringList ordenados = s;
    ordenados.sort();
    QCOMPARE(s, ordenados);
    QVERIFY(s.contains(QStringLiteral(":/db/schema/80_tcemt.sql")));
    QVERIFY(!CriaBanco::lerScript(s.first()).isEmpty());
    QVERIFY(CriaBanco::scriptsDados().contains(QStringLiteral(":/db/dados/00_base.sql")));
}

void TstSchema::colunasDoModulo_data()
{
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<QString>("coluna");
    QTest::addColumn<int>(
        "tipo"); // RDB$FIELD_TYPE: 7 smallint, 8 integer, 12 date, 14 char, 16 int64, 37 varchar, 261 blob
    QTest::addColumn<int>("tamanho"); // characters for texts, precision for numerics, 0 otherwise
    QTest::addColumn<bool>("obrigatorio");

    QTest::newRow("TCEMT_ANX_VII.DE_VALOR8") << "TCEMT_ANX_VII"
                                             << "DE_VALOR8" << 16 << 15 << false;
    QTest::newRow("TCEMT_ANX_XLII.MOTIVO") << "TCEMT_ANX_XLII"
                                           << "MOTIVO" << 261 << 0 << false;
    QTest::newRow("TCEMT_ANX_XLII.N_ITEM") << "TCEMT_ANX_XLII"
                                           << "N_ITEM" << 8 << 0 << true;
    QTest::newRow("TCEMT_LEI.LEI_VEICCOMUNICACAO") << "TCEMT_LEI"
                                                   << "LEI_VEICCOMUNICACAO" << 37 << 255 << false;
    QTest::newRow("TCEMT_BCONOF.MESANO") << "TCEMT_BCONOF"
                                         << "MESANO" << 37 << 7 << true;
    QTest::newRow("TCEMT_BXDIVNTRIB.CODINSC") << "TCEMT_BXDIVNTRIB"
                                              << "CODINSC" << 8 << 0 << false;
    QTest::newRow("TCEMT_DIVIDAPUBLICA.VALORPARCELA") << "TCEMT_DIVIDAPUBLICA"
                                                      << "VALORPARCELA" << 16 << 18 << false;
    QTest::newRow("TCEMT_DIARIA.QUANTIDADE") << "TCEMT_DIARIA"
                                             << "QUANTIDADE" << 16 << 15 << false;
    QTest::newRow("TCEMT_RESPATIV.ORDENADOR") << "TCEMT_RESPATIV"
                                              << "ORDENADOR" << 37 << 3 << true;
    QTest::newRow("TCEMT_LICPARTCERT.CADLIC") << "TCEMT_LICPARTCERT"
                                              << "CADLIC" << 37 << 7 << true;
    QTest::newRow("TCEMT_DOCDIVERSOS.DD_NOMEARQPDF") << "TCEMT_DOCDIVERSOS"
                                                     << "DD_NOMEARQPDF" << 37 << 19 << false;
    QTest::newRow("MODELO_RTF.PAR10") << "MODELO_RTF"
                                      << "PAR10" << 37 << 1 << false;
    QTest::newRow("CADCLI.MEXER") << "CADCLI"
                                  << "MEXER" << 8 << 0 << true;
    QTest::newRow("DESDIS.GRUPO_TCE") << "DESDIS"
                                      << "GRUPO_TCE" << 37 << 3 << false;
    QTest::newRow("DESPES.GRUPO_TCE") << "DESPES"
                                      << "GRUPO_TCE" << 37 << 5 << false;
    QTest::newRow("DESPES.VADEM") << "DESPES"
                                  << "VADEM" << 16 << 15 << false;
    QTest::newRow("CADLIC.DTENVIO_TCE") << "CADLIC"
                                        << "DTENVIO_TCE" << 12 << 0 << false;
    QTest::newRow("TABUNIDADE.LEI_NUMERO") << "TABUNIDADE"
                                           << "LEI_NUMERO" << 8 << 0 << false;
    QTest::newRow("CONDIA_TCE.BALCO") << "CONDIA_TCE"
                                      << "BALCO" << 37 << 11 << false;
    QTest::newRow("VIEWLIQ.VAPAG") << "VIEWLIQ"
                                   << "VAPAG" << 16 << 18 << false;
    QTest::newRow("CADCLI.BLOQMSG") << "CADCLI"
                                    << "BLOQMSG" << 37 << 255 << false;
    QTest::newRow("VERSAO.NROSCRIPT") << "VERSAO"
                                      << "NROSCRIPT" << 8 << 0 << true;
    QTest::newRow("TABEMPRESA.COD_TCE") << "TABEMPRESA"
                                        << "COD_TCE" << 37 << 7 << false;
}

void TstSchema::colunasDoModulo()
{
    QFETCH(QString, tabela);
    QFETCH(QString, coluna);
    QFETCH(int, tipo);
    QFETCH(int, tamanho);
    QFETCH(bool, obrigatorio);

    QSqlQuery q(banco());
    // The not-null flag may sit on the column or on its domain; COALESCE takes the first one set
    // and reads an unset flag as nullable.
    QVERIFY(q.prepare(QStringLiteral(
        "SELECT F.RDB$FIELD_TYPE, F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_PRECISION, F.RDB$FIELD_SCALE, "
        "COALESCE(RF.RDB$NULL_FLAG, F.RDB$NULL_FLAG, 0) "
        "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
        "WHERE RF.RDB$RELATION_NAME = ? AND RF.RDB$FIELD_NAME = ?")));
    q.addBindValue(tabela);
    q.addBindValue(coluna);
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    QVERIFY2(q.next(), qPrintable(tabela + u'.' + coluna + QStringLiteral(" não existe")));
    QCOMPARE(q.value(0).toInt(), tipo);
    // Length is compared only for char and varchar; integer, date and blob rows carry 0 and that
    // value is not checked.
    if (tipo == 37 || tipo == 14)
        QCOMPARE(q.value(1).toInt(), tamanho);
    // A 64-bit column with a precision is a scaled numeric: its scale is -2, two decimals, except
    // QUANTIDADE, whose precision 15 comes with scale -1. E.g. VALORPARCELA reads precision 18,
    // scale -2.
    if (tipo == 16 && tamanho > 0) {
        QCOMPARE(q.value(2).toInt(), tamanho);
        QCOMPARE(q.value(3).toInt(), tamanho == 15 && coluna == u"QUANTIDADE" ? -1 : -2);
    }
    // The flag is 1 for NOT NULL, so obrigatorio true expects 1.
    QCOMPARE(q.value(4).toInt() == 1, obrigatorio);
}

// The suite's views carry exactly the columns the module reads of them: a real suite database
// has no other, so a query relying on one would fail there.
void TstSchema::visoesDoSuite_data()
{
    QTest::addColumn<QString>("visao");
    QTest::addColumn<QStringList>("colunas");
    QTest::newRow("VIEWVAPAG") << u"VIEWVAPAG"_s
                               << QStringList{u"PKEMP"_s, u"NUMSUB"_s, u"DTPAG"_s, u"VAPAG"_s};
    QTest::newRow("VIEWLIQ") << u"VIEWLIQ"_s
                             << QStringList{u"PKEMP"_s, u"NUMSUB"_s, u"NUMSUBA"_s, u"DATAE"_s, u"VADEM"_s,
                                            u"VAPAG"_s, u"DOC"_s,    u"PRODU"_s,   u"VENCI"_s, u"DTPAG"_s};
}

void TstSchema::visoesDoSuite()
{
    QFETCH(QString, visao);
    QFETCH(QStringList, colunas);
    QSqlQuery q(banco());
    // Ordered by field position, so the comparison checks the columns' order as well as the exact
    // set.
    QVERIFY(q.prepare(u"SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = ? "
                      "ORDER BY RDB$FIELD_POSITION"_s));
    q.addBindValue(visao);
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    QStringList encontradas;
    while (q.next())
        encontradas << q.value(0).toString();
    QCOMPARE(encontradas, colunas);
}

void TstSchema::dadosBase()
{
    // MEXER holds the year, and prefixing '01.01.' builds a day-first date literal of the same
    // form CONCILIA takes later, '31.03.2013'.
    QCOMPARE(exec1(QStringLiteral("SELECT MEXER FROM CADCLI")), QStringLiteral("2013"));
    QCOMPARE(exec1(QStringLiteral("SELECT '01.01.' || MEXER FROM CADCLI")), QStringLiteral("01.01.2013"));
    QCOMPARE(exec1(QStringLiteral("SELECT COUNT(*) FROM CADCLI")), QStringLiteral("1"));
    // The script number is at least 6893; tst_principal lowers it to 6892 to provoke the
    // outdated-table warning.
    QVERIFY(exec1(QStringLiteral("SELECT NROSCRIPT FROM VERSAO")).toInt() >= 6893);
    QCOMPARE(exec1(QStringLiteral("SELECT BLOQBANCO FROM CADCLI")), QStringLiteral("N"));
    QCOMPARE(exec1(QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA")), QStringLiteral("3"));
    // Three companies, each with a distinct COD_TCE.
    QCOMPARE(exec1(QStringLiteral("SELECT COUNT(DISTINCT COD_TCE) FROM TABEMPRESA")), QStringLiteral("3"));
    // The owner of the database is the user given on creation.
    QCOMPARE(exec1(QStringLiteral("SELECT TRIM(RDB$OWNER_NAME) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = "
                                  "'TCEMT_LEI'")),
             QStringLiteral("VHAPGKT6"));
    QCOMPARE(exec1(QStringLiteral("SELECT TRIM(C.RDB$CHARACTER_SET_NAME) FROM RDB$DATABASE C")),
             QStringLiteral("WIN1252"));
    // Created with asynchronous writes for speed, handed over with synchronous writes.
    QCOMPARE(exec1(QStringLiteral("SELECT MON$FORCED_WRITES FROM MON$DATABASE")), QStringLiteral("1"));
    QCOMPARE(exec1(QStringLiteral("SELECT MON$PAGE_SIZE FROM MON$DATABASE")), QStringLiteral("8192"));
}

void TstSchema::codigoZeroRecebeProximo()
{
    QSqlQuery q(banco());
    // Each insert passes CODIGO 0, and the codes come back 1, 2, 3: zero stands for taking the
    // next code.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(
            q.prepare(QStringLiteral("INSERT INTO TCEMT_CONSMUNIC (CODIGO, EMPRESA, TIPO_CONSELHO, NATUREZA, "
                                     "DATAINICIO) VALUES (0, 1, ?, '01 - Deliberativo', '2013-02-01')")));
        // A distinct TIPO_CONSELHO per row: "01 - Conselho", "02 - Conselho", "03 - Conselho".
        q.addBindValue(QStringLiteral("0%1 - Conselho").arg(i + 1));
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }
    QVERIFY(q.exec(QStringLiteral("SELECT CODIGO FROM TCEMT_CONSMUNIC ORDER BY CODIGO")));
    QList<int> codigos;
    while (q.next())
        codigos << q.value(0).toInt();
    QCOMPARE(codigos, (QList<int>{1, 2, 3}));
    // A row given a code of its own keeps it.
    QVERIFY(q.exec(QStringLiteral("INSERT INTO TCEMT_CONSMUNIC (CODIGO, EMPRESA, TIPO_CONSELHO, NATUREZA, "
                                  "DATAINICIO) VALUES (40, 1, 'X', 'Y', '2013-02-01')")));
    QCOMPARE(exec1(QStringLiteral("SELECT COUNT(*) FROM TCEMT_CONSMUNIC WHERE CODIGO = 40")),
             QStringLiteral("1"));
}

void TstSchema::codigoProprioNaoColide()
{
    // A screen numbered rows itself (highest + 1); the next automatic code goes past them.
    QSqlQuery q(banco());
    // Trace: codes 1 and 2 are given, then 0 gives 3 (MAX is 3); an insert leaving CODIGO out gets
    // 4, so an omitted code behaves like 0.
    QVERIFY(q.exec(QStringLiteral("INSERT INTO TCEMT_LDORISCO (CODIGO, LEI, TIPO) VALUES (1, '100', 1)")));
    QVERIFY(q.exec(QStringLiteral("INSERT INTO TCEMT_LDORISCO (CODIGO, LEI, TIPO) VALUES (2, '100', 1)")));
    QVERIFY2(q.exec(QStringLiteral("INSERT INTO TCEMT_LDORISCO (CODIGO, LEI, TIPO) VALUES (0, '100', 2)")),
             qPrintable(q.lastError().text()));
    QCOMPARE(exec1(QStringLiteral("SELECT MAX(CODIGO) FROM TCEMT_LDORISCO")), QStringLiteral("3"));
    QVERIFY(q.exec(QStringLiteral("INSERT INTO TCEMT_LDORISCO (LEI, TIPO) VALUES ('100', 3)")));
    QCOMPARE(exec1(QStringLiteral("SELECT CODIGO FROM TCEMT_LDORISCO WHERE TIPO = 3")), QStringLiteral("4"));
}

void TstSchema::acentosIdaEVolta()
{
    // Every character here, accented ones and º included, has a one-byte form in Windows-1252,
    // which the octet-length check below relies on.
    const QString texto = QStringLiteral("Conselho de Educação - Câmara São José, ação nº 5 (ÀÉÍÕÜç)");
    QSqlQuery q(banco());
    QVERIFY(q.prepare(
        QStringLiteral("INSERT INTO TCEMT_LDORISCO (CODIGO, LEI, TIPO, PASSIVO) VALUES (0, ?, 9, ?)")));
    q.addBindValue(QStringLiteral("Lei ç"));
    q.addBindValue(texto);
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    // The bound value comes back identical after the round trip through the database's code page.
    QCOMPARE(exec1(QStringLiteral("SELECT PASSIVO FROM TCEMT_LDORISCO WHERE TIPO = 9")), texto);
    // Stored as Windows-1252: one byte per character, and the engine sees the accented letters.
    QCOMPARE(exec1(QStringLiteral("SELECT OCTET_LENGTH(PASSIVO) FROM TCEMT_LDORISCO WHERE TIPO = 9")),
             QString::number(texto.size()));
    // The accented literal inside the statement text is converted too, so LIKE matches the stored
    // row.
    QCOMPARE(exec1(QStringLiteral("SELECT COUNT(*) FROM TCEMT_LDORISCO WHERE PASSIVO LIKE '%Educação%'")),
             QStringLiteral("1"));
    // Base data with accented letters reads back correctly.
    QCOMPARE(exec1(QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 2")),
             QStringLiteral("CÂMARA MUNICIPAL DE SÃO JOSÉ DO PIQUIRI"));
    // Qt's driver talks UTF8 to the engine whatever lc_ctype is asked for; the engine converts
    // to and from the database's WIN1252. A character the code page lacks is refused, not lost.
    QCOMPARE(
        exec1(QStringLiteral("SELECT TRIM(C.RDB$CHARACTER_SET_NAME) FROM MON$ATTACHMENTS A "
                             "JOIN RDB$CHARACTER_SETS C ON C.RDB$CHARACTER_SET_ID = A.MON$CHARACTER_SET_ID "
                             "WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION")),
        QStringLiteral("UTF8"));
    QVERIFY(q.prepare(
        QStringLiteral("INSERT INTO TCEMT_LDORISCO (CODIGO, LEI, TIPO, PASSIVO) VALUES (0, 'x', 8, ?)")));
    // A character outside Windows-1252: the engine refuses the conversion and the insert fails
    // rather than storing a substitute.
    q.addBindValue(QStringLiteral("\u4e2d"));
    QVERIFY(!q.exec());
}

// Runs each command in order; a failure records the message with the failing command, and QVERIFY2
// returns from this helper only, so the caller continues.
void TstSchema::executa(const QStringList &comandos)
{
    QSqlQuery q(banco());
    for (const QString &c : comandos)
        QVERIFY2(q.exec(c), qPrintable(q.lastError().text() + QStringLiteral(" -- ") + c));
}

void TstSchema::consultasDoModulo()
{
    // Every query of the module's sample file is prepared (not run) against the new schema.
    QFile f(QStringLiteral(TCEMT_SOURCE_DIR "/db/verificacao/consultas.sql"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList comandos = CriaBanco::divideComandos(QString::fromUtf8(f.readAll()));
    // Guards against a split that returns few commands, such as one that merged the whole file
    // into a single statement.
    QVERIFY(comandos.size() > 200);
    QStringList falhas;
    for (const QString &c : comandos) {
        QSqlQuery q(banco());
        // Preparing without running checks each query's tables and columns without needing data or
        // parameter values.
        if (!q.prepare(c))
            falhas << q.lastError().text() + QStringLiteral(" -- ") + c.left(160);
    }
    QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(u'\n')));
}

void TstSchema::liquidacoesEPagamentos()
{
    // One commitment of 1000.00 liquidated twice; the first liquidation is paid in two parts
    // (a part of it is its own sub-commitment 3), the second is annulled by liquidation 4.
    executa({QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA) VALUES (10, 1, 'N')"),
             QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, DATAE, TPEM, FICHA, VADEM) "
                            "VALUES (500, 7, '2013-03-01', 'OR', 10, 1000)"),
             QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DATAE, VADEM, DOC) "
                            "VALUES (500, 1, 1, '2013-03-05', 600, 'NOTA FISCAL')"),
             QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DATAE, VADEM) "
                            "VALUES (500, 2, NULL, '2013-03-06', 400)"),
             QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DATAE, VADEM) "
                            "VALUES (500, 3, 1, '2013-03-07', 250)"),
             QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, NUMSUBA, DATAE, VADEM) "
                            "VALUES (500, 4, 4, 2, '2013-03-08', -400)"),
             QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, NUMSUB, ORDPG, DTLAN, VALOR, CONTA) "
                            "VALUES (1, 500, 1, 90, '2013-03-10', 350, 1)"),
             QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, NUMSUB, ORDPG, DTLAN, VALOR, CONTA) "
                            "VALUES (2, 500, 3, 91, '2013-03-11', 200, 1)"),
             QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, NUMSUB, ORDPG, DTLAN, VALOR, CONTA) "
                            "VALUES (3, 500, 3, 91, '2013-03-11', 50, 2)")});

    // The part paid separately (NUMLIQ 1 on sub-commitment 3) is not a liquidation.
    QCOMPARE(exec1(QStringLiteral("SELECT LIST(NUMSUB, ',') FROM (SELECT NUMSUB FROM VIEWLIQ "
                                  "WHERE PKEMP = 500 ORDER BY NUMSUB)")),
             QStringLiteral("1,2,4"));
    // Paid against liquidation 1: its own payment and those of its part.
    QCOMPARE(exec1(QStringLiteral("SELECT VAPAG FROM VIEWLIQ WHERE PKEMP = 500 AND NUMSUB = 1")).toDouble(),
             600.0);
    // Liquidation 2 had no payment and reads 0.
    QCOMPARE(exec1(QStringLiteral("SELECT VAPAG FROM VIEWLIQ WHERE PKEMP = 500 AND NUMSUB = 2")).toDouble(),
             0.0);
    // Sum of VADEM over the listed liquidations: 600 + 400 - 400 = 600; part 3's 250 is not
    // counted again.
    QCOMPARE(exec1(QStringLiteral("SELECT SUM(VADEM) FROM VIEWLIQ WHERE PKEMP = 500")).toDouble(), 600.0);
    // The annulment keeps the number of the liquidation it annuls.
    QCOMPARE(exec1(QStringLiteral("SELECT NUMSUBA FROM VIEWLIQ WHERE PKEMP = 500 AND NUMSUB = 4")),
             QStringLiteral("2"));
    // Payments per sub-commitment and order: the two accounts of order 91 are one payment.
    QCOMPARE(exec1(QStringLiteral("SELECT COUNT(*) FROM VIEWVAPAG WHERE PKEMP = 500")), QStringLiteral("2"));
    // Sub 3's two rows of order 91, 200 and 50, add up to one payment of 250; with order 90 on sub
    // 1 that makes the two rows counted above.
    QCOMPARE(exec1(QStringLiteral("SELECT VAPAG FROM VIEWVAPAG WHERE PKEMP = 500 AND NUMSUB = 3")).toDouble(),
             250.0);
    // The payment date comes from DTLAN of its rows.
    QCOMPARE(exec1(QStringLiteral("SELECT DTPAG FROM VIEWVAPAG WHERE PKEMP = 500 AND NUMSUB = 1")),
             QStringLiteral("2013-03-10"));
}

void TstSchema::conciliacaoBancaria()
{
    // The 999 moved on 02.04 falls after the date and stays out of the book balance: 5000 - 1200 =
    // 3800. The fee's DTBAIXA of 20.03 is before 31.03, so no group 3 row appears.
    executa(
        {QStringLiteral(
             "INSERT INTO DESCON (CONTA, EMPRESA, NOME, BANCO, AGENCIA, BALCO, DTLAN) "
             "VALUES (21, 1, 'BANCO DO BRASIL - MOVIMENTO', '001', '1234', '3112010001', '2013-01-01')"),
         QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, NOME, BALCO, DTLAN) "
                        "VALUES (22, 1, 'CAIXA', '3111010001', '2013-01-01')"),
         QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, NOME, BANCO, BALCO, DTLAN) "
                        "VALUES (23, 1, 'ABERTA EM ABRIL', '104', '3112010002', '2013-04-01')"),
         QStringLiteral("INSERT INTO ORDCAI (CONTA, DTLAN, CREDI, DEBIT) VALUES (21, '2013-01-01', 5000, 0)"),
         QStringLiteral("INSERT INTO ORDCAI (CONTA, DTLAN, CREDI, DEBIT) VALUES (21, '2013-03-15', 0, 1200)"),
         QStringLiteral("INSERT INTO ORDCAI (CONTA, DTLAN, CREDI, DEBIT) VALUES (21, '2013-04-02', 0, 999)"),
         // a cheque of 1200 not yet cleared, a deposit of 300 not yet credited, a fee of 10
         // cleared in March (no longer pending at the end of March)
         QStringLiteral("INSERT INTO CONCILIACAO (ID, CONTA, DTLAN, GRUPO, CHEQN, CREDI) "
                        "VALUES (1, 21, '2013-03-15', '1', '850001', 1200)"),
         QStringLiteral("INSERT INTO CONCILIACAO (ID, CONTA, DTLAN, GRUPO, DEBIT, HISTO) "
                        "VALUES (2, 21, '2013-03-30', '2', 300, 'DEPÓSITO A CREDITAR')"),
         QStringLiteral("INSERT INTO CONCILIACAO (ID, CONTA, DTLAN, GRUPO, DEBIT, DTBAIXA) "
                        "VALUES (3, 21, '2013-03-02', '3', 10, '2013-03-20')")});

    QSqlQuery q(banco());
    // CONCILIA is selected from like a table and takes the date as day-first dotted text.
    QVERIFY2(q.exec(QStringLiteral("SELECT CONTA, GRUPO, CHEQN, DEBIT, CREDI, SALDO, SALDOBANCO, NOME, DTLAN "
                                   "FROM CONCILIA('31.03.2013')")),
             qPrintable(q.lastError().text()));
    QStringList linhas;
    while (q.next()) {
        // Each row becomes pipe-separated text; doubles go through arg(double), so 3800.0 prints
        // as "3800" and a null cheque number as empty.
        linhas << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                      .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString())
                      .arg(q.value(3).toDouble())
                      .arg(q.value(4).toDouble())
                      .arg(q.value(5).toDouble())
                      .arg(q.value(6).toDouble())
                      .arg(q.value(7).toString(), q.value(8).toDate().toString(Qt::ISODate));
    }
    // Book balance 3800; bank balance 3800 + 1200 (cheque) - 300 (deposit) = 4700. The cash and
    // the account opened in April are not listed.
    QCOMPARE(linhas, (QStringList{
                         QStringLiteral("21|0||0|0|3800|0|BANCO DO BRASIL - MOVIMENTO|2013-03-31"),
                         QStringLiteral("21|1|850001|0|1200|0|0|BANCO DO BRASIL - MOVIMENTO|2013-03-15"),
                         QStringLiteral("21|2||300|0|0|0|DEPÓSITO A CREDITAR|2013-03-30"),
                         QStringLiteral("21|5||0|0|4700|4700|BANCO DO BRASIL - MOVIMENTO|2013-03-31"),
                     }));
    // The reconciled balance as the bank-account annex sums it.
    QCOMPARE(exec1(QStringLiteral(
                       "SELECT SUM(SALDOBANCO) FROM CONCILIA('31.03.2013') WHERE GRUPO = 5 AND CONTA = 21"))
                 .toDouble(),
             4700.0);
}

void TstSchema::bloqueioParaManutencao()
{
    // Sets the lock with who holds it and a message; the refusal below carries a fixed text, not
    // BLOQMSG.
    executa({QStringLiteral(
        "UPDATE CADCLI SET BLOQBANCO = 'S', BLOQNOME = 'SUPORTE', BLOQMSG = 'Cópia de segurança'")});
    QSqlQuery q(banco());
    QVERIFY(!q.exec(QStringLiteral("INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO) VALUES (1, 77)")));
    const QString erro = q.lastError().text();
    QVERIFY2(erro.contains(QStringLiteral("Operação não permitida, banco de dados bloqueado!")),
             qPrintable(erro));
    // Deletes on module tables are refused too, not just inserts.
    QVERIFY(!q.exec(QStringLiteral("DELETE FROM TCEMT_CONSMUNIC")));
    // The suite's own tables and the lock itself stay writable.
    executa({QStringLiteral("UPDATE DESDIS SET GRUPO_TCE = '100' WHERE FICHA = 10"),
             QStringLiteral("UPDATE CADCLI SET BLOQBANCO = 'N'"),
             QStringLiteral("INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO) VALUES (1, 77)")});
    // Exactly one row with number 77: the refused insert left nothing, and the last one went in
    // after unlocking.
    QCOMPARE(exec1(QStringLiteral("SELECT COUNT(*) FROM TCEMT_LEI WHERE LEI_NUMERO = 77")),
             QStringLiteral("1"));
}

void TstSchema::valorMenorQueAnulado()
{
    // ANULA 300 on commitment 500 from liquidacoesEPagamentos: VADEM 299.99 is below it and is
    // refused with an error naming VALOR_MENOR_ANULADO, while VADEM 300, equal to it, is accepted.
    executa({QStringLiteral("UPDATE DESPES SET ANULA = 300 WHERE PKEMP = 500")});
    QSqlQuery q(banco());
    QVERIFY(!q.exec(QStringLiteral("UPDATE DESPES SET VADEM = 299.99 WHERE PKEMP = 500")));
    QVERIFY2(q.lastError().text().contains(QStringLiteral("VALOR_MENOR_ANULADO")),
             qPrintable(q.lastError().text()));
    executa({QStringLiteral("UPDATE DESPES SET VADEM = 300 WHERE PKEMP = 500")});
}

void TstSchema::arquivoExistenteNaoESubstituido()
{
    // Creating over the existing file is refused by message, and the existing data is untouched.
    const QString erro = CriaBanco::criar(m_arquivo);
    QVERIFY(erro.contains(QStringLiteral("já existe")));
    QCOMPARE(exec1(QStringLiteral("SELECT MEXER FROM CADCLI")), QStringLiteral("2013"));
}

void TstSchema::pastaInexistente()
{
    // A path whose folder is missing is refused with a message starting "A pasta".
    const QString erro = CriaBanco::criar(m_dir.filePath(QStringLiteral("nao/existe/X.FDB")));
    QVERIFY2(erro.startsWith(QStringLiteral("A pasta")), qPrintable(erro));
}

void TstSchema::anoInvalido()
{
    CriaBanco::Opcoes op;
    // A two-digit year is rejected and no file is left behind.
    op.ano = QStringLiteral("13");
    const QString arquivo = m_dir.filePath(QStringLiteral("ANO.FDB"));
    QVERIFY(CriaBanco::criar(arquivo, op).contains(QStringLiteral("não é válido")));
    QVERIFY(!QFile::exists(arquivo));
}

void TstSchema::erroNoScriptDizOndeEDesfaz()
{
    const QString arquivo = m_dir.filePath(QStringLiteral("VAZIO.FDB"));
    // criarArquivo makes the bare database file, and success is an empty string.
    QCOMPARE(CriaBanco::criarArquivo(arquivo), QString());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("vazio"));
        db.setDatabaseName(arquivo);
        // Connects as the same user string the owner check in dadosBase expects.
        db.setUserName(QStringLiteral("VHAPGKT6"));
        QVERIFY(db.open());
        // A schema script run with the last argument false succeeds and creates T.
        QCOMPARE(CriaBanco::executarScript(db, QStringLiteral("CREATE TABLE T (A INTEGER);"),
                                           QStringLiteral("t.sql"), false),
                 QString());
        // Data run in one transaction: the failure of the second row takes the first away too.
        const QString erro = CriaBanco::executarScript(
            db, QStringLiteral("INSERT INTO T VALUES (1);\nINSERT INTO T VALUES ('x');"),
            QStringLiteral("d.sql"), true);
        // Commands are counted from 1: the second insert, a text into an integer column, fails and
        // is named as command 2 of d.sql.
        QVERIFY2(erro.startsWith(QStringLiteral("Erro ao executar o comando 2 de \"d.sql\"")),
                 qPrintable(erro));
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM T")));
        QVERIFY(q.next());
        // Zero rows: the first insert was undone with the failed one.
        QCOMPARE(q.value(0).toInt(), 0);
        // A data script using {ANO} with no year to put there is refused with a message asking for
        // four digits.
        QVERIFY(CriaBanco::executarScript(db, QStringLiteral("SELECT '{ANO}' FROM RDB$DATABASE;"),
                                          QStringLiteral("a.sql"), true)
                    .contains(QStringLiteral("quatro algarismos")));
        // Closed, and the handle goes out of scope, before removeDatabase below.
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("vazio"));
}

QTEST_GUILESS_MAIN(TstSchema)
#include "tst_schema.moc"
