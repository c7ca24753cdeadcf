#include "platform/IniFile.h"
#include "shell/Funcoes.h"
#include "shell/Programa.h"
#include "shell/TrataErros.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace TrataErros;

namespace {
void escrever(const QString &caminho, const QByteArray &conteudo)
{
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
}
QByteArray ler(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TstCaminhos : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString programa() const { return m_dir.path() + QStringLiteral("/prog/"); }

    void zunaIni(const QByteArray &corpo)
    {
        escrever(programa() + QStringLiteral("ZUNA.INI"), "[ZUNA]\r\n" + corpo);
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        QDir(m_dir.path()).removeRecursively();
        QVERIFY(QDir().mkpath(programa()));
        Programa::definirPasta(programa());
        qunsetenv("APPDATA");
    }
    void cleanupTestCase() { Programa::definirPasta({}); }

    void local_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("esperado");
        const QString r = QStringLiteral("C:\\zuna_8\\CIDADES\\X\\");
        QTest::newRow("D") << "D" << QString(r + u"ARQ2013\\");
        QTest::newRow("B") << "B" << QString(r + u"ARQ2013\\");
        QTest::newRow("BK") << "BK" << QString(r + u"ARQ2013\\");
        QTest::newRow("d lower") << "d" << QString(r + u"ARQ2013\\");
        QTest::newRow("BA") << "BA" << QString(r + u"ARQ2012\\");
        QTest::newRow("BA3") << "BA3" << QString(r + u"ARQ2010\\");
        QTest::newRow("DA2") << "DA2" << QString(r + u"ARQ2011\\");
        QTest::newRow("B4A") << "B4A" << QString(r + u"ARQ2009\\");
        QTest::newRow("AP") << "AP" << r;
        QTest::newRow("TD") << "TD"
                            << "C:\\ZUNA_8\\TABDEF\\";
        QTest::newRow("TB local is tabdef") << "TB"
                                            << "C:\\ZUNA_8\\TABDEF\\";
        QTest::newRow("unknown local is tabdef") << "XYZ"
                                                 << "C:\\ZUNA_8\\TABDEF\\";
        QTest::newRow("EXE") << "EXE"
                             << "C:\\ZUNA_8\\";
    }
    void local()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, esperado);
        zunaIni("Ano=2013\r\nCaminho_Base_Dados=C:\\zuna_8\\CIDADES\\X\\\r\n");
        QCOMPARE(CaminhoDB(codigo), esperado);
    }

    void servidor_data()
    {
        QTest::addColumn<QByteArray>("so");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("B linux") << QByteArray("LINUX") << "B"
                                 << "srv1:/dados/zuna_8/X/ARQ2013/";
        QTest::newRow("D linux keeps backslash") << QByteArray("LINUX") << "D"
                                                 << "Z:\\zuna_8\\X\\ARQ2013\\";
        QTest::newRow("BA2 linux") << QByteArray("LINUX") << "BA2"
                                   << "srv1:/dados/zuna_8/X/ARQ2011/";
        QTest::newRow("B3A") << QByteArray("LINUX") << "B3A"
                             << "srv1:/dados/zuna_8/X/ARQ2010/";
        QTest::newRow("DA") << QByteArray("LINUX") << "DA"
                            << "Z:\\zuna_8\\X\\ARQ2012\\";
        QTest::newRow("linux exact case") << QByteArray("linux") << "B"
                                          << "srv1:/dados/zuna_8/X/ARQ2013\\";
        QTest::newRow("BK") << QByteArray("LINUX") << "BK"
                            << "/dados/zuna_8/X/ARQ2013/";
        QTest::newRow("BKA") << QByteArray("LINUX") << "BKA"
                             << "/dados/zuna_8/X/ARQ2012/";
        QTest::newRow("BKT") << QByteArray("LINUX") << "BKT"
                             << "/dados/zuna_8/X/ARQ2013/TEMP/";
        QTest::newRow("TD") << QByteArray("LINUX") << "TD"
                            << "Z:\\ZUNA_8\\TABDEF\\";
        QTest::newRow("TB") << QByteArray("LINUX") << "TB"
                            << "srv1:/dados/ZUNA_8/TABDEF/";
        QTest::newRow("TB windows") << QByteArray("WINDOWS") << "TB"
                                    << "srv1:/dados/ZUNA_8\\TABDEF\\";
        QTest::newRow("AP") << QByteArray("LINUX") << "AP"
                            << "Z:\\zuna_8\\X\\";
        QTest::newRow("EXE") << QByteArray("LINUX") << "EXE"
                             << "Z:\\ZUNA_8\\";
        QTest::newRow("unknown") << QByteArray("LINUX") << "XYZ"
                                 << "";
    }
    void servidor()
    {
        QFETCH(QByteArray, so);
        QFETCH(QString, codigo);
        QFETCH(QString, esperado);
        zunaIni("Ano=2013\r\nServidor=srv1\r\nSO_Servidor=" + so +
                "\r\nCaminho_Base_Dados=/dados/zuna_8/X/\r\nDiretorio_Servidor=Z:\\zuna_8\\X\\\r\n");
        QCOMPARE(CaminhoDB(codigo), esperado);
    }

    void pastasCriadas()
    {
        // A local installation on this machine: the year's folder exists, RTM is created once.
        const QString raiz = m_dir.path() + QStringLiteral("/zuna_8/X/");
        QVERIFY(QDir().mkpath(raiz + QStringLiteral("ARQ2013")));
        QString raizWin = raiz;
        raizWin.replace(u'/', u'\\');
        zunaIni("Ano=2013\r\nCaminho_Base_Dados=" + raizWin.toUtf8() + "\r\n");
        QCOMPARE(CaminhoDB(QStringLiteral("RTM")), raizWin + QStringLiteral("RTM\\"));
        QVERIFY(QFileInfo(raiz + QStringLiteral("RTM")).isDir());
        QCOMPARE(CaminhoDB(QStringLiteral("rtm")), raizWin + QStringLiteral("RTM\\"));
        QCOMPARE(CaminhoDB(QStringLiteral("TPD")), raizWin + QStringLiteral("ARQ2013\\TEMP\\"));
        QVERIFY(QFileInfo(raiz + QStringLiteral("ARQ2013/TEMP")).isDir());
        QCOMPARE(CaminhoDB(QStringLiteral("BKAB")), raizWin + QStringLiteral("ARQ2013\\BCK\\"));

        // One level only: without the year's folder the subfolder cannot be created.
        zunaIni("Ano=2014\r\nCaminho_Base_Dados=" + raizWin.toUtf8() + "\r\n");
        try {
            CaminhoDB(QStringLiteral("DE"));
            QFAIL("folder created without its parent");
        } catch (const ErroDiretorio &e) {
            QCOMPARE(e.mensagem(), QStringLiteral("Não é possível criar o diretório: ") + raizWin +
                                       QStringLiteral("ARQ2014\\EXPORTA\\"));
        }
    }

    void anoInvalido()
    {
        zunaIni("Ano=abc\r\nCaminho_Base_Dados=C:\\X\\\r\n");
        QCOMPARE(CaminhoDB(QStringLiteral("D")), QStringLiteral("C:\\X\\ARQabc\\"));
        QVERIFY_THROWS_EXCEPTION(Funcoes::ErroConversao, CaminhoDB(QStringLiteral("BA")));
    }

    void semArquivo()
    {
        QCOMPARE(CaminhoDB(QStringLiteral("D")), QStringLiteral("ARQ\\"));
        QCOMPARE(CaminhoDB(QStringLiteral("B")), QStringLiteral("ARQ\\"));
        QCOMPARE(camIniUsuario(QStringLiteral("ZUNA.INI")), programa());
    }

    void chavesSemCaixa()
    {
        escrever(programa() + QStringLiteral("ZUNA.INI"),
                 "; comment\r\n[zuna]\r\n  ano = 2013 \r\ncaminho_base_dados=C:\\zuna_8\\Y\\\r\n");
        QCOMPARE(CaminhoDB(QStringLiteral("D")), QStringLiteral("C:\\zuna_8\\Y\\ARQ2013\\"));
    }

    void servidoresTerminais()
    {
        const QString appData = m_dir.path() + QStringLiteral("/appdata");
        qputenv("APPDATA", appData.toLocal8Bit());
        const QString usuario = appData + QStringLiteral("/Araponga/ZUNA_8/");

        // Without terminal-server mode the program's copy is used and nothing is copied.
        zunaIni("TERMINAL_SERVICES=N\r\nAno=2013\r\nCaminho_Base_Dados=C:\\A\\\r\n");
        QCOMPARE(camIniUsuario(QStringLiteral("ZUNA.INI")), programa());
        QVERIFY(!QFileInfo::exists(usuario + QStringLiteral("ZUNA.INI")));

        // With it, the file is copied once into the per-user folder, which wins from then on.
        zunaIni("TERMINAL_SERVICES= S \r\nAno=2013\r\nCaminho_Base_Dados=C:\\A\\\r\n");
        QCOMPARE(camIniUsuario(QStringLiteral("ZUNA.INI")), usuario);
        QVERIFY(QFileInfo::exists(usuario + QStringLiteral("ZUNA.INI")));
        escrever(usuario + QStringLiteral("ZUNA.INI"),
                 "[ZUNA]\r\nAno=2014\r\nCaminho_Base_Dados=C:\\U\\\r\n");
        QCOMPARE(CaminhoDB(QStringLiteral("D")), QStringLiteral("C:\\U\\ARQ2014\\"));
        // never overwritten by a later call
        QCOMPARE(camIniUsuario(QStringLiteral("ZUNA.INI")), usuario);
        QVERIFY(ler(usuario + QStringLiteral("ZUNA.INI")).contains("2014"));

        // A per-user folder that cannot be created falls back to the program's folder.
        escrever(m_dir.path() + QStringLiteral("/arquivo"), "x");
        qputenv("APPDATA", (m_dir.path() + QStringLiteral("/arquivo")).toLocal8Bit());
        QCOMPARE(camIniUsuario(QStringLiteral("ZUNA.INI")), programa());
        qunsetenv("APPDATA");
    }

    void envVar()
    {
        qputenv("TCEMT_TESTE_VAR", "valor");
        QCOMPARE(GetEnvVarValue(QStringLiteral("TCEMT_TESTE_VAR")), QStringLiteral("valor"));
        qunsetenv("TCEMT_TESTE_VAR");
        QCOMPARE(GetEnvVarValue(QStringLiteral("TCEMT_TESTE_VAR")), QString());
        QCOMPARE(CaminhoNativo(QStringLiteral("C:\\a\\b\\")), QStringLiteral("C:/a/b/"));
    }

    void pastaPrograma()
    {
        Programa::definirPasta({});
        qputenv("TCEMT_HOME", m_dir.path().toLocal8Bit());
        QCOMPARE(Programa::pasta(), m_dir.path() + u'/');
        QStringList args{QStringLiteral("gerar"), QStringLiteral("--pasta-programa"), programa()};
        QVERIFY(Programa::aplicarOpcaoPasta(args));
        QCOMPARE(args, QStringList{QStringLiteral("gerar")});
        QCOMPARE(Programa::pasta(), programa());
        QStringList semValor{QStringLiteral("--pasta-programa")};
        QString erro;
        QVERIFY(!Programa::aplicarOpcaoPasta(semValor, &erro));
        QVERIFY(!erro.isEmpty());
        qunsetenv("TCEMT_HOME");
    }

    void iniPreservaEGrava()
    {
        const QString arq = programa() + QStringLiteral("T.INI");
        escrever(
            arq,
            "; topo\r\n[A]\r\nx=1\r\n\r\n[TCEMT]\r\nCaminho=C:\\Saida\\\r\nOutra=\xe7\r\n[Z]\r\nk=v\r\n");
        ParametrosTcemt p = ParametrosTcemt::ler(arq);
        QCOMPARE(p.caminho, QStringLiteral("C:\\Saida\\"));
        QCOMPARE(p.tipoArquivo, 2);
        QCOMPARE(p.referencia, -1);
        p.tipoArquivo = 3;
        p.dataTempestivo = QStringLiteral("15/03/2013");
        p.caminhoLrf = QStringLiteral("C:\\LRF\\ação");
        QVERIFY(p.gravar(arq));
        const QByteArray bytes = ler(arq);
        QVERIFY(
            bytes.startsWith("; topo\r\n[A]\r\nx=1\r\n\r\n[TCEMT]\r\nCaminho=C:\\Saida\\\r\nOutra=\xe7\r\n"));
        QVERIFY(bytes.contains("CAMINHOLRF=C:\\LRF\\a\xe7\xe3o\r\n"));
        QVERIFY(bytes.endsWith("[Z]\r\nk=v\r\n"));
        QVERIFY(!bytes.contains("\n\n") && !bytes.contains("Caminho=C:\\Saida\\\r\nCAMINHO="));
        const ParametrosTcemt q = ParametrosTcemt::ler(arq);
        QCOMPARE(q.tipoArquivo, 3);
        QCOMPARE(q.dataTempestivo, QStringLiteral("15/03/2013"));
        QCOMPARE(q.caminhoLrf, QStringLiteral("C:\\LRF\\ação"));

        // A new section goes at the end; a bad integer reads as the default.
        IniFile ini(arq);
        ini.gravarTexto(QStringLiteral("Nova"), QStringLiteral("n"), QStringLiteral("abc"));
        QVERIFY(ini.salvar());
        QVERIFY(ler(arq).endsWith("[Z]\r\nk=v\r\n[Nova]\r\nn=abc\r\n"));
        QCOMPARE(IniFile(arq).lerInteiro(QStringLiteral("nova"), QStringLiteral("N"), 7), 7);
    }

    void iniGravacaoFalha()
    {
        IniFile ini(m_dir.path() + QStringLiteral("/nao/existe/X.INI"));
        QVERIFY(!ini.lido());
        ini.gravarTexto(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"));
        QString erro;
        QVERIFY(!ini.salvar(&erro));
        QVERIFY(erro.contains(QStringLiteral("X.INI")));
    }
};

QTEST_GUILESS_MAIN(TstCaminhos)
#include "tst_caminhos.moc"
