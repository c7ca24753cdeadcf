// Creating a database from the schema kept in the program, and what the module relies on in it.

#include "shell/CriaBanco.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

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
    void dadosBase();
    void codigoZeroRecebeProximo();
    void codigoProprioNaoColide();
    void acentosIdaEVolta();
    void viewsEProcedimento();

    void arquivoExistenteNaoESubstituido();
    void pastaInexistente();
    void anoInvalido();
    void erroNoScriptDizOndeEDesfaz();

private:
    QSqlDatabase banco() const { return QSqlDatabase::database(QStringLiteral("tst_schema")); }
    QString exec1(const QString &sql);

    QTemporaryDir m_dir;
    QString m_arquivo;
};

void TstSchema::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_arquivo = m_dir.filePath(QStringLiteral("ZUNA2013.FDB"));
    CriaBanco::Opcoes op;
    op.ano = QStringLiteral("2013");
    const QString erro = CriaBanco::criar(m_arquivo, op);
    QVERIFY2(erro.isEmpty(), qPrintable(erro));
    QVERIFY(QFile::exists(m_arquivo));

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

    QTest::newRow("comentarios e textos")
        << QStringLiteral("/* a; b */ CREATE TABLE T (A VARCHAR(3)); -- x;y\n"
                          "INSERT INTO T VALUES ('a;''b--c/*');\n")
        << QStringList{QStringLiteral("CREATE TABLE T (A VARCHAR(3))"),
                       QStringLiteral("INSERT INTO T VALUES ('a;''b--c/*')")};
    QTest::newRow("set term") << QStringLiteral("SET TERM ^ ;\nCREATE PROCEDURE P AS BEGIN EXIT; END^\n"
                                                "SET TERM ; ^\nSELECT 1 FROM RDB$DATABASE;")
                              << QStringList{QStringLiteral("CREATE PROCEDURE P AS BEGIN EXIT; END"),
                                             QStringLiteral("SELECT 1 FROM RDB$DATABASE")};
    QTest::newRow("comandos do isql")
        << QStringLiteral("SET SQL DIALECT 3;\nSET NAMES WIN1252; COMMIT WORK;\n"
                          "SET GENERATOR G TO 5;\n-- so comentario;\n")
        << QStringList{QStringLiteral("SET GENERATOR G TO 5")};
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
                                  << "MEXER" << 37 << 4 << true;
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
    if (tipo == 37 || tipo == 14)
        QCOMPARE(q.value(1).toInt(), tamanho);
    if (tipo == 16 && tamanho > 0) {
        QCOMPARE(q.value(2).toInt(), tamanho);
        QCOMPARE(q.value(3).toInt(), tamanho == 15 && coluna == u"QUANTIDADE" ? -1 : -2);
    }
    QCOMPARE(q.value(4).toInt() == 1, obrigatorio);
}

void TstSchema::dadosBase()
{
    QCOMPARE(exec1(QStringLiteral("SELECT MEXER FROM CADCLI")), QStringLiteral("2013"));
    QCOMPARE(exec1(QStringLiteral("SELECT COUNT(*) FROM CADCLI")), QStringLiteral("1"));
    QVERIFY(exec1(QStringLiteral("SELECT NROSCRIPT FROM VERSAO")).toInt() >= 6893);
    QCOMPARE(exec1(QStringLiteral("SELECT BLOQBANCO FROM CADCLI")), QStringLiteral("N"));
    QCOMPARE(exec1(QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA")), QStringLiteral("3"));
    QCOMPARE(exec1(QStringLiteral("SELECT COUNT(DISTINCT COD_TCE) FROM TABEMPRESA")), QStringLiteral("3"));
    // The owner of the database is the user given on creation.
    QCOMPARE(exec1(QStringLiteral("SELECT TRIM(RDB$OWNER_NAME) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = "
                                  "'TCEMT_LEI'")),
             QStringLiteral("VHAPGKT6"));
    QCOMPARE(exec1(QStringLiteral("SELECT TRIM(C.RDB$CHARACTER_SET_NAME) FROM RDB$DATABASE C")),
             QStringLiteral("WIN1252"));
}

void TstSchema::codigoZeroRecebeProximo()
{
    QSqlQuery q(banco());
    for (int i = 0; i < 3; ++i) {
        QVERIFY(
            q.prepare(QStringLiteral("INSERT INTO TCEMT_CONSMUNIC (CODIGO, EMPRESA, TIPO_CONSELHO, NATUREZA, "
                                     "DATAINICIO) VALUES (0, 1, ?, '01 - Deliberativo', '2013-02-01')")));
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
    const QString texto = QStringLiteral("Conselho de Educação - Câmara São José, ação nº 5 (ÀÉÍÕÜç)");
    QSqlQuery q(banco());
    QVERIFY(q.prepare(
        QStringLiteral("INSERT INTO TCEMT_LDORISCO (CODIGO, LEI, TIPO, PASSIVO) VALUES (0, ?, 9, ?)")));
    q.addBindValue(QStringLiteral("Lei ç"));
    q.addBindValue(texto);
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    QCOMPARE(exec1(QStringLiteral("SELECT PASSIVO FROM TCEMT_LDORISCO WHERE TIPO = 9")), texto);
    // Stored as Windows-1252: one byte per character, and the engine sees the accented letters.
    QCOMPARE(exec1(QStringLiteral("SELECT OCTET_LENGTH(PASSIVO) FROM TCEMT_LDORISCO WHERE TIPO = 9")),
             QString::number(texto.size()));
    QCOMPARE(exec1(QStringLiteral("SELECT COUNT(*) FROM TCEMT_LDORISCO WHERE PASSIVO LIKE '%Educação%'")),
             QStringLiteral("1"));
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
    q.addBindValue(QStringLiteral("\u4e2d"));
    QVERIFY(!q.exec());
}

void TstSchema::viewsEProcedimento()
{
    QSKIP("views and CONCILIA come with the expenditure and treasury tables");
}

void TstSchema::arquivoExistenteNaoESubstituido()
{
    const QString erro = CriaBanco::criar(m_arquivo);
    QVERIFY(erro.contains(QStringLiteral("já existe")));
    QCOMPARE(exec1(QStringLiteral("SELECT MEXER FROM CADCLI")), QStringLiteral("2013"));
}

void TstSchema::pastaInexistente()
{
    const QString erro = CriaBanco::criar(m_dir.filePath(QStringLiteral("nao/existe/X.FDB")));
    QVERIFY2(erro.startsWith(QStringLiteral("A pasta")), qPrintable(erro));
}

void TstSchema::anoInvalido()
{
    CriaBanco::Opcoes op;
    op.ano = QStringLiteral("13");
    const QString arquivo = m_dir.filePath(QStringLiteral("ANO.FDB"));
    QVERIFY(CriaBanco::criar(arquivo, op).contains(QStringLiteral("não é válido")));
    QVERIFY(!QFile::exists(arquivo));
}

void TstSchema::erroNoScriptDizOndeEDesfaz()
{
    const QString arquivo = m_dir.filePath(QStringLiteral("VAZIO.FDB"));
    QCOMPARE(CriaBanco::criarArquivo(arquivo), QString());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("vazio"));
        db.setDatabaseName(arquivo);
        db.setUserName(QStringLiteral("VHAPGKT6"));
        QVERIFY(db.open());
        QCOMPARE(CriaBanco::executarScript(db, QStringLiteral("CREATE TABLE T (A INTEGER);"),
                                           QStringLiteral("t.sql"), false),
                 QString());
        // Data run in one transaction: the failure of the second row takes the first away too.
        const QString erro = CriaBanco::executarScript(
            db, QStringLiteral("INSERT INTO T VALUES (1);\nINSERT INTO T VALUES ('x');"),
            QStringLiteral("d.sql"), true);
        QVERIFY2(erro.startsWith(QStringLiteral("Erro ao executar o comando 2 de \"d.sql\"")),
                 qPrintable(erro));
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM T")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 0);
        QVERIFY(CriaBanco::executarScript(db, QStringLiteral("SELECT '{ANO}' FROM RDB$DATABASE;"),
                                          QStringLiteral("a.sql"), true)
                    .contains(QStringLiteral("quatro algarismos")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("vazio"));
}

QTEST_GUILESS_MAIN(TstSchema)
#include "tst_schema.moc"
