#include "demo/Demo.h"
#include "shell/BaseDados.h"
#include "shell/Principal.h"
#include "shell/Programa.h"
#include "shell/TabelasTribunal.h"
#include "shell/TrataErros.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

class TstDemo : public QObject
{
    Q_OBJECT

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
