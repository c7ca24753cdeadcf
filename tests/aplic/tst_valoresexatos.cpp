// Amounts read from a real embedded Firebird database: the driver hands NUMERIC columns over
// through a double and writes round ones with an exponent ("1e+05"); the generators' source rows
// and the screens' datasets must still read every amount exactly, or refuse one they cannot.

#include "aplic/ConsultaGeral.h"
#include "platform/DataSet.h"
#include "shell/ConsultaDataSet.h"
#include "shell/CriaBanco.h"
#include "shell/Decimal.h"

#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TstValoresExatos : public QObject
{
    Q_OBJECT

    QTemporaryDir m_pasta;
    const QString m_conexao = u"valores"_s;

    QSqlDatabase db() const { return QSqlDatabase::database(m_conexao); }

    bool gravar(const QString &valor, const QString &grande)
    {
        QSqlQuery q(db());
        if (!q.exec(u"DELETE FROM VALORES"_s))
            return false;
        // Bound as text and turned into a number by the server: a NUMERIC parameter would go
        // through the driver's double.
        if (!q.prepare(
                u"INSERT INTO VALORES (VALOR, GRANDE) VALUES (CAST(? AS VARCHAR(30)), CAST(? AS VARCHAR(30)))"_s))
            return false;
        q.addBindValue(valor);
        q.addBindValue(grande);
        return q.exec();
    }

private slots:
    void initTestCase()
    {
        if (!QSqlDatabase::isDriverAvailable(u"QIBASE"_s))
            QSKIP("driver QIBASE ausente");
        QVERIFY(m_pasta.isValid());
        const QString arquivo = m_pasta.filePath(u"VALORES.FDB"_s);
        const QString falha = CriaBanco::criarArquivo(arquivo);
        QVERIFY2(falha.isEmpty(), qPrintable(falha));
        QSqlDatabase d = QSqlDatabase::addDatabase(u"QIBASE"_s, m_conexao);
        d.setDatabaseName(arquivo);
        d.setUserName(QString::fromUtf16(CriaBanco::kUsuarioPadrao));
        d.setNumericalPrecisionPolicy(QSql::HighPrecision);
        QVERIFY2(d.open(), qPrintable(d.lastError().text()));
        QSqlQuery q(d);
        QVERIFY2(q.exec(u"CREATE TABLE VALORES (VALOR NUMERIC(15,2), GRANDE NUMERIC(18,2))"_s),
                 qPrintable(q.lastError().text()));
    }

    void cleanupTestCase()
    {
        if (QSqlDatabase::contains(m_conexao)) {
            QSqlDatabase::database(m_conexao).close();
            QSqlDatabase::removeDatabase(m_conexao);
        }
    }

    // Amounts of up to 15 digits, round ones included, come out of a generator's source rows
    // exactly, in the regional form `Ret` reads and with a point.
    void fonteDoGerador_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("regional");
        QTest::newRow("cem mil") << "100000.00"
                                 << "100000";
        QTest::newRow("redondo com expoente") << "196000000"
                                              << "196000000";
        QTest::newRow("centavos") << "0.10"
                                  << "0,1";
        QTest::newRow("quinze digitos") << "9999999999999.99"
                                        << "9999999999999,99";
        QTest::newRow("negativo") << "-1234.56"
                                  << "-1234,56";
    }
    void fonteDoGerador()
    {
        QFETCH(QString, valor);
        QFETCH(QString, regional);
        QVERIFY(gravar(valor, valor));
        ConsultaGeral q;
        q.abrir(db(), u"SELECT VALOR, GRANDE, CAST(GRANDE AS VARCHAR(24)) AS TEXTO FROM VALORES"_s);
        QVERIFY(!q.eof());
        QCOMPARE(q.asString(u"VALOR"_s), regional);
        QCOMPARE(q.asString(u"GRANDE"_s), regional);
        QCOMPARE(q.asDecimal(u"VALOR"_s), QString(regional).replace(u',', u'.'));
        QCOMPARE(*Decimal::deTexto(q.asString(u"TEXTO"_s)), *Decimal::deTexto(valor));
    }

    // More than 15 digits do not survive the driver's double: reading such a value refuses it
    // rather than write a wrong amount; the same column cast to text reads exactly.
    void alemDeQuinzeDigitos_data()
    {
        QTest::addColumn<QString>("grande");
        QTest::newRow("dezesseis") << "12345678901234.57";
        QTest::newRow("dezoito") << "9999999999999999.99";
        QTest::newRow("redondo") << "10000000000000000.00";
    }
    void alemDeQuinzeDigitos()
    {
        QFETCH(QString, grande);
        QVERIFY(gravar(u"1"_s, grande));
        ConsultaGeral q;
        q.abrir(db(), u"SELECT GRANDE, CAST(GRANDE AS VARCHAR(24)) AS TEXTO FROM VALORES"_s);
        QVERIFY(!q.eof());
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, q.asString(u"GRANDE"_s));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, q.asDecimal(u"GRANDE"_s));
        QCOMPARE(q.asString(u"TEXTO"_s), grande);
    }

    // A screen's dataset takes a round amount that the driver wrote with an exponent.
    void datasetDaTela_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::newRow("cem mil") << "100000.00";
        QTest::newRow("um milhao") << "1000000";
        QTest::newRow("centavos") << "0.30";
    }
    void datasetDaTela()
    {
        QFETCH(QString, valor);
        QVERIFY(gravar(valor, valor));
        DataSet ds;
        QString erro;
        QVERIFY2(ConsultaDataSet::abrir(db(), u"SELECT VALOR FROM VALORES"_s, {}, ds, &erro),
                 qPrintable(erro));
        QCOMPARE(ds.recordCount(), 1);
        const std::optional<Decimal> lido = Decimal::deTexto(ds.asString(u"VALOR"_s));
        QVERIFY2(lido.has_value(), qPrintable(ds.asString(u"VALOR"_s)));
        QCOMPARE(*lido, *Decimal::deTexto(valor));
    }
};

QTEST_GUILESS_MAIN(TstValoresExatos)
#include "tst_valoresexatos.moc"
