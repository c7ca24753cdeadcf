#include "demo/Demo.h"
#include "shell/BaseDados.h"
#include "shell/Principal.h"
#include "shell/Programa.h"
#include "shell/TabelasTribunal.h"
#include "shell/TrataErros.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

class TstDemo : public QObject
{
    Q_OBJECT

    QTemporaryDir m_compartilhada;

    /// One demo installation that several checks read; the program's folder points to it.
    bool instalacaoCompartilhada()
    {
        const QString pasta = m_compartilhada.path() + QStringLiteral("/demo");
        if (!QFileInfo::exists(pasta)) {
            Demo::Opcoes o;
            o.pasta = pasta;
            const QString erro = Demo::criarInstalacao(o);
            if (!erro.isEmpty()) {
                qWarning() << erro;
                return false;
            }
        }
        Programa::definirPasta(pasta);
        return true;
    }

    static int contar(TDM &dm, const char *tabela)
    {
        QSqlQuery q(dm.Conexao());
        if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tabela)) || !q.next())
            return -1;
        return q.value(0).toInt();
    }

private slots:
    void cleanup() { Programa::definirPasta({}); }

    void instalacaoCompleta()
    {
        QTemporaryDir dir;
        Demo::Opcoes o;
        o.pasta = dir.path() + QStringLiteral("/demo");
        QStringList passos;
        QCOMPARE(Demo::criarInstalacao(o, [&](const QString &p) { passos << p; }), QString());
        QVERIFY(passos.size() >= 4);

        // The folder is a working installation: the program starts on it.
        Programa::definirPasta(o.pasta);
        MensageiroGravado msgs;
        TDM dm(msgs, QStringLiteral("demo_um"));
        const Principal::Inicio inicio = Principal::FormShow(dm, msgs);
        QVERIFY(inicio.ok);
        QCOMPARE(inicio.anoAtu, QStringLiteral("2013"));
        QVERIFY(msgs.mostradas.isEmpty());

        const QString referencia = Principal::VerSeTemProgAplic(QStringLiteral("2013"), msgs);
        QVERIFY2(referencia.endsWith(QStringLiteral("XML TCE\\2013\\")), qPrintable(referencia));
        const QString pastaRef = TrataErros::CaminhoNativo(referencia);
        for (const QString &tabela : TabelasTribunal::nomes())
            QVERIFY2(TabelasTribunal::existe(pastaRef, tabela), qPrintable(tabela));

        const ParametrosTcemt p = ParametrosTcemt::ler(ParametrosTcemt::arquivo());
        QVERIFY(!p.caminho.isEmpty());

        const int empenhos = contar(dm, "DESPES");
        QVERIFY(empenhos > 0);
        QVERIFY(contar(dm, "RECEIT") > 0);
        QCOMPARE(contar(dm, "TABEMPRESA"), 3);
        dm.desconectar();

        // A second demo in the same folder is refused unless asked to replace it; the larger
        // scale multiplies the movement.
        const QString recusa = Demo::criarInstalacao(o);
        QVERIFY(recusa.contains(QStringLiteral("--substituir")));
        o.substituir = true;
        o.escala = 3;
        QCOMPARE(Demo::criarInstalacao(o), QString());
        TDM dm3(msgs, QStringLiteral("demo_tres"));
        QVERIFY(dm3.conectar());
        QVERIFY2(contar(dm3, "DESPES") >= 2 * empenhos, qPrintable(QString::number(contar(dm3, "DESPES"))));
    }

    // The demo keeps the suite's codes in the suite's own forms, the forms the queries cut and
    // compare: revenue codes 9999.99.99.99, dotted economic categories, the budget unit as power,
    // organ, unit and a digit, the functional code function.sub-function.programme.project.
    void codigosNaFormaDoSuite_data()
    {
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QString>("forma");
        QTest::newRow("RECDIS.CODRE") << QStringLiteral("SELECT CODRE FROM RECDIS")
                                      << QStringLiteral("\\d{4}\\.\\d{2}\\.\\d{2}\\.\\d{2}");
        QTest::newRow("DESDIS.CATEC") << QStringLiteral("SELECT CATEC FROM DESDIS")
                                      << QStringLiteral("\\d\\.\\d\\.\\d{2}\\.\\d{2}\\.\\d{2}");
        QTest::newRow("DESPES.CATEC") << QStringLiteral("SELECT CATEC FROM DESPES WHERE CATEC IS NOT NULL")
                                      << QStringLiteral("\\d\\.\\d\\.\\d{2}\\.\\d{2}\\.\\d{2}");
        // The category's pieces are those of the allocation's classification columns.
        QTest::newRow("DESDIS.CATEC partes")
            << QStringLiteral(
                   "SELECT CATEC || '|' || CATEGORIA || '.' || GRUPO || '.' || MODALIDADE || '.' || "
                   "ELEMENTO || '.' || DESDOBRO FROM DESDIS")
            << QStringLiteral("([\\d.]+)\\|\\1");
        // Characters 3-4 of the budget unit are the organ and 5-6 the unit.
        QTest::newRow("DESDIS.CODLO")
            << QStringLiteral("SELECT CODLO || '|' || PODER || ORGAO || UNIDADE FROM DESDIS")
            << QStringLiteral("(\\d{6})\\d\\|\\1");
        QTest::newRow("DESDIS.CFPRO")
            << QStringLiteral(
                   "SELECT CFPRO || '|' || FUNCAO || '.' || SUBFUNCAO || '.' || PROGRAMA || '.' || "
                   "PROJATIV FROM DESDIS")
            << QStringLiteral("(\\d{2}\\.\\d{3}\\.\\d{4}\\.\\d{4})\\|\\1");
    }

    void codigosNaFormaDoSuite()
    {
        QFETCH(QString, consulta);
        QFETCH(QString, forma);
        QVERIFY(instalacaoCompartilhada());
        MensageiroGravado msgs;
        TDM dm(msgs, QStringLiteral("demo_codigos"));
        QVERIFY(dm.conectar());
        QSqlQuery q(dm.Conexao());
        QVERIFY2(q.exec(consulta), qPrintable(q.lastError().text()));
        const QRegularExpression re(QRegularExpression::anchoredPattern(forma));
        int linhas = 0;
        while (q.next()) {
            ++linhas;
            const QString valor = q.value(0).toString();
            QVERIFY2(re.match(valor).hasMatch(), qPrintable(valor));
        }
        QVERIFY(linhas > 0);
    }

    // The December invoices' documents are typed in ascending order of their sequence, so the
    // demo is the same on every run (the files list them in the order they were stored).
    void documentosDasNotasEmOrdem()
    {
        QVERIFY(instalacaoCompartilhada());
        MensageiroGravado msgs;
        TDM dm(msgs, QStringLiteral("demo_documentos"));
        QVERIFY(dm.conectar());
        QSqlQuery q(dm.Conexao());
        QVERIFY2(q.exec(QStringLiteral("SELECT DD_NUMERO FROM TCEMT_DOCDIVERSOS WHERE DD_MESCOMPETENCIA = 12 "
                                       "AND TDD_CODIGO = 5 ORDER BY CODIGO")),
                 qPrintable(q.lastError().text()));
        QStringList numeros;
        while (q.next())
            numeros << q.value(0).toString();
        QVERIFY(numeros.size() > 3);
        QStringList ordenados = numeros;
        ordenados.sort();
        QCOMPARE(numeros, ordenados);
    }

    void opcoesInvalidas()
    {
        QTemporaryDir dir;
        Demo::Opcoes o;
        o.pasta = dir.path();
        o.ano = QStringLiteral("13");
        QVERIFY(Demo::criarInstalacao(o).startsWith(QStringLiteral("Ano inválido")));
        o.ano = QStringLiteral("2013");
        o.escala = 0;
        QVERIFY(Demo::criarInstalacao(o).startsWith(QStringLiteral("Escala inválida")));
    }
};

QTEST_GUILESS_MAIN(TstDemo)
#include "tst_demo.moc"
