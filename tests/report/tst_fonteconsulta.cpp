#include "report/Documento.h"
#include "report/FonteDados.h"
#include "report/Relatorio.h"
#include "shell/CriaBanco.h"

#include <QLocale>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace rel;

// A report over a real query of an embedded Firebird database: NUMERIC amounts read as exact
// text are summed and printed without rounding error.
class TstFonteConsulta : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    void relatorioSobreConsulta()
    {
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QIBASE")))
            QSKIP("driver QIBASE ausente");
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("RELATORIO.FDB"));
        const QString falha = CriaBanco::criarArquivo(arquivo);
        QVERIFY2(falha.isEmpty(), qPrintable(falha));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("rel"));
            db.setDatabaseName(arquivo);
            db.setUserName(QString::fromUtf16(CriaBanco::kUsuarioPadrao));
            db.setNumericalPrecisionPolicy(QSql::HighPrecision);
            QVERIFY2(db.open(), qPrintable(db.lastError().text()));
            QSqlQuery q(db);
            QVERIFY2(q.exec(QStringLiteral("CREATE TABLE LANC (ENTIDADE VARCHAR(20), HIST VARCHAR(40), "
                                           "VALOR NUMERIC(15,2))")),
                     qPrintable(q.lastError().text()));
            QVERIFY(q.prepare(QStringLiteral("INSERT INTO LANC (ENTIDADE, HIST, VALOR) VALUES (?, ?, ?)")));
            const QList<QStringList> linhas{
                {QStringLiteral("A"), QStringLiteral("um"), QStringLiteral("0.10")},
                {QStringLiteral("A"), QStringLiteral("dois"), QStringLiteral("0.20")},
                {QStringLiteral("A"), QStringLiteral("tres"), QStringLiteral("0.40")},
                {QStringLiteral("B"), QStringLiteral("quatro"), QStringLiteral("9999999999999.99")},
                {QStringLiteral("B"), QStringLiteral("cinco"), QStringLiteral("0.01")}};
            for (const QStringList &l : linhas) {
                q.addBindValue(l[0]);
                q.addBindValue(l[1]);
                q.addBindValue(l[2]);
                QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
            }

            QSqlQuery consulta(db);
            consulta.setForwardOnly(true);
            QVERIFY(consulta.exec(
                QStringLiteral("SELECT ENTIDADE, HIST, VALOR FROM LANC ORDER BY ENTIDADE, HIST")));
            FonteConsulta fonte(consulta);
            QCOMPARE(fonte.nomesCampos(), QStringList({QStringLiteral("ENTIDADE"), QStringLiteral("HIST"),
                                                       QStringLiteral("VALOR")}));

            Relatorio r;
            Grupo &g = r.adicionarGrupo(QStringLiteral("Entidade"), QStringLiteral("ENTIDADE"));
            g.rodape.altura = 6;
            g.rodape.soma({0, 0, 100, 6}, QStringLiteral("VALOR"), Reinicio::Grupo).modelo =
                QStringLiteral("Soma %1");
            r.detalhe().altura = 6;
            r.detalhe().campo({0, 0, 50, 6}, QStringLiteral("HIST"));
            r.detalhe().campo({50, 0, 50, 6}, QStringLiteral("VALOR"), kFormatoValor.toString());
            r.sumario().altura = 6;
            r.sumario().soma({0, 0, 100, 6}, QStringLiteral("VALOR"), Reinicio::Geral).modelo =
                QStringLiteral("Geral %1");
            const QString texto = r.montar(&fonte).paginas[0].texto();
            QVERIFY2(texto.contains(QStringLiteral("Soma 0,70")), qPrintable(texto));
            QVERIFY(texto.contains(QStringLiteral("9.999.999.999.999,99")));
            QVERIFY(texto.contains(QStringLiteral("Soma 10.000.000.000.000,00")));
            QVERIFY(texto.contains(QStringLiteral("Geral 10.000.000.000.000,70")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("rel"));
    }

    // The driver writes a round NUMERIC with an exponent ("1e+05"): the report still prints and
    // sums it as the amount it is.
    void valoresRedondos_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("impresso");
        QTest::newRow("cem mil") << "100000.00"
                                 << "100.000,00";
        QTest::newRow("milhoes") << "196000000.00"
                                 << "196.000.000,00";
        QTest::newRow("trilhao") << "1000000000000.00"
                                 << "1.000.000.000.000,00";
        QTest::newRow("com centavos") << "1000000.50"
                                      << "1.000.000,50";
    }
    void valoresRedondos()
    {
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QIBASE")))
            QSKIP("driver QIBASE ausente");
        QFETCH(QString, valor);
        QFETCH(QString, impresso);
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("REDONDOS.FDB"));
        const QString falha = CriaBanco::criarArquivo(arquivo);
        QVERIFY2(falha.isEmpty(), qPrintable(falha));
        const auto fechar = qScopeGuard([] { QSqlDatabase::removeDatabase(QStringLiteral("redondos")); });
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("redondos"));
            db.setDatabaseName(arquivo);
            db.setUserName(QString::fromUtf16(CriaBanco::kUsuarioPadrao));
            db.setNumericalPrecisionPolicy(QSql::HighPrecision);
            QVERIFY2(db.open(), qPrintable(db.lastError().text()));
            QSqlQuery q(db);
            QVERIFY2(q.exec(QStringLiteral("CREATE TABLE LANC (VALOR NUMERIC(15,2))")),
                     qPrintable(q.lastError().text()));
            QVERIFY(q.prepare(QStringLiteral("INSERT INTO LANC (VALOR) VALUES (?)")));
            q.addBindValue(valor);
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
            q.addBindValue(valor);
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));

            QSqlQuery consulta(db);
            consulta.setForwardOnly(true);
            QVERIFY(consulta.exec(QStringLiteral("SELECT VALOR FROM LANC")));
            FonteConsulta fonte(consulta);
            Relatorio r;
            r.detalhe().altura = 6;
            r.detalhe().campo({0, 0, 100, 6}, QStringLiteral("VALOR"), kFormatoValor.toString());
            r.sumario().altura = 6;
            r.sumario().soma({0, 0, 100, 6}, QStringLiteral("VALOR"), Reinicio::Geral).modelo =
                QStringLiteral("Soma %1");
            const QString texto = r.montar(&fonte).paginas[0].texto();
            QCOMPARE(texto.count(impresso), 2);
            const Decimal dobro = *Decimal::deTexto(valor) + *Decimal::deTexto(valor);
            QVERIFY2(texto.contains(QStringLiteral("Soma ") + formatarNumero(dobro, kFormatoValor)),
                     qPrintable(texto));
        }
    }
};

QTEST_MAIN(TstFonteConsulta)
#include "tst_fonteconsulta.moc"
