/*
 * Drives the module's main window against a throwaway installation: each test builds an
 * InstalacaoTeste, a MensageiroGravado whose mostradas records the messages shown and whose
 * respostas supplies answers, a TDM with its own connection name, and a TFrmPrincipalMT8 over
 * both. FormShow runs the start-up checks and returns false when start-up must stop. Screens are
 * plugged in per button with registrarTela factories and opened with acionar, so tests count
 * factory calls and MDI sub-windows instead of opening real screens. Principal's year is static
 * and shared, so lrfPorAno clears it at its end.
 */
#include "shell/BaseDados.h"
#include "shell/Principal.h"
#include "shell/ui/FrmPrincipalMT8.h"
#include "support/InstalacaoTeste.h"

#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

using B = TFrmPrincipalMT8::Botao;

class TstPrincipal : public QObject
{
    Q_OBJECT

    static QString rotulo(const QWidget &w, const char *nome)
    {
        // Looks the label up by object name among all descendants; a missing label yields an empty
        // string, so the caller's comparison fails instead of dereferencing null.
        const auto *l = w.findChild<QLabel *>(QString::fromLatin1(nome));
        return l ? l->text() : QString();
    }

private slots:
    void inicioComBanco()
    {
        InstalacaoTeste inst;
        // criarBanco reports problems as text; an empty result means the database is in place.
        QVERIFY(inst.criarBanco().isEmpty());
        // A configured set-up helper for the zip library runs, and is waited for, at start-up.
        const QString marca = inst.raiz() + QStringLiteral("/kitzip-rodou");
        const QString kit = inst.raiz() + QStringLiteral("/kitzip.sh");
        {
            QFile f(kit);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The script only creates the marker file, so finding the marker right after FormShow
            // returns proves the kit both ran and was waited for.
            f.write("#!/bin/sh\ntouch '" + marca.toUtf8() + "'\n");
        }
        QFile::setPermissions(kit, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The ini text uses CRLF line ends and sets KitZip in [TCEMT] to the script's path.
        inst.escreverZunaIni("[TCEMT]\r\nKitZip=" + kit.toUtf8() + "\r\n");
        MensageiroGravado msgs;
        TDM dm(msgs, QStringLiteral("principal_ok"));
        TFrmPrincipalMT8 janela(dm, msgs);
        QVERIFY(janela.FormShow());
        QVERIFY(msgs.mostradas.isEmpty());
        QVERIFY(QFile::exists(marca));
        QCOMPARE(Principal::AnoAtu(), QStringLiteral("2013"));
        QCOMPARE(rotulo(janela, "Exerc"), QStringLiteral("Ex: 2013"));
        QVERIFY(rotulo(janela, "SCliente").startsWith(QStringLiteral("PREFEITURA MUNICIPAL")));
        QVERIFY(rotulo(janela, "Vrs").startsWith(QStringLiteral("Vrs: ")));
        // The version label carries four numbers joined by dots, so exactly three dots follow the
        // "Vrs: " prefix.
        QCOMPARE(rotulo(janela, "Vrs").count(u'.'), 3);
        QVERIFY(
            janela.windowTitle().startsWith(QStringLiteral("ZUNA 8.0 - MÓDULO TCE/MT - Atualizado dia ")));

        // Every button of the side bar is there; the ones without a screen are disabled.
        const QStringList legendas = {QStringLiteral("Gera XML 2013"),
                                      QStringLiteral("Visualizar XML"),
                                      QStringLiteral("Lançto. Manual"),
                                      QStringLiteral("Site PUG"),
                                      QStringLiteral("LRF Cid."),
                                      QStringLiteral("Anexos TCE/MT"),
                                      QStringLiteral("Entidade"),
                                      QStringLiteral("Fonte Despesa"),
                                      QStringLiteral("Fonte Receita"),
                                      QStringLiteral("Fonte Restos"),
                                      QStringLiteral("Tipo de Orgão"),
                                      QStringLiteral("Gerais"),
                                      QStringLiteral("Sair")};
        QStringList achadas;
        // Gathers the caption of every push button in the window, so the check ignores order and
        // extra buttons.
        for (const QPushButton *b : janela.findChildren<QPushButton *>())
            achadas << b->text();
        for (const QString &l : legendas)
            QVERIFY2(achadas.contains(l), qPrintable(l));
        // No screen is registered for GeraXml here, so it stays disabled; Sair and SitePug are
        // enabled without one. Registering a screen enables the button, as
        // sairFechaFilhaDepoisPergunta shows.
        QVERIFY(!janela.botao(B::GeraXml)->isEnabled());
        QVERIFY(janela.botao(B::Sair)->isEnabled());
        QVERIFY(janela.botao(B::SitePug)->isEnabled());
    }

    // At the default size the status bar shows every text whole; a narrower window cuts the
    // entity's name and keeps it whole in the tooltip. The main area names the product and entity.
    void barraDeStatusEArea()
    {
        InstalacaoTeste inst;
        QVERIFY(inst.criarBanco().isEmpty());
        MensageiroGravado msgs;
        TDM dm(msgs, QStringLiteral("principal_barra"));
        TFrmPrincipalMT8 janela(dm, msgs);
        QVERIFY(janela.FormShow());
        // FormShow does not show the window; it has to be shown and exposed before labels get
        // their real widths.
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        auto *rolagem = janela.findChild<QLabel *>(QStringLiteral("Rolagem"));
        auto *cliente = janela.findChild<QLabel *>(QStringLiteral("SCliente"));
        QVERIFY(rolagem && cliente);
        const QString tribunal = QStringLiteral("Tribunal de Contas do Estado do Mato Grosso");
        // At the default size the label's content area is at least as wide as the full court name
        // drawn in its font.
        QVERIFY(rolagem->contentsRect().width() >= rolagem->fontMetrics().horizontalAdvance(tribunal));
        const QString entidade = cliente->text();
        QVERIFY(entidade.startsWith(QStringLiteral("PREFEITURA MUNICIPAL")));
        QVERIFY(cliente->contentsRect().width() >= cliente->fontMetrics().horizontalAdvance(entidade));
        // Forces a synchronous paint before reading the tooltip, which the test expects to match
        // the width at that paint: empty while the name fits.
        cliente->repaint();
        QVERIFY(cliente->toolTip().isEmpty());
        QCOMPARE(janela.area()->property("entidade").toString(), entidade);
        QCOMPARE(janela.area()->property("titulo").toString(), QStringLiteral("ZUNA 8.0 - MÓDULO TCE/MT"));

        // 700 pixels is narrower than the entity name needs; QTRY polls because the new layout
        // arrives through events.
        janela.resize(700, janela.height());
        QTRY_VERIFY(cliente->contentsRect().width() < cliente->fontMetrics().horizontalAdvance(entidade));
        cliente->repaint();
        QCOMPARE(cliente->toolTip(), entidade);
        // Only the drawing is shortened: text() still returns the whole name.
        QCOMPARE(cliente->text(), entidade);
    }

    void versaoDesatualizada()
    {
        InstalacaoTeste inst;
        QVERIFY(inst.criarBanco().isEmpty());
        {
            MensageiroGravado m;
            TDM prep(m, QStringLiteral("principal_prep"));
            QVERIFY(prep.conectar());
            // A separate TDM in its own scope lowers the script number and is destroyed before the
            // window's TDM connects.
            QVERIFY(QSqlQuery(prep.Conexao()).exec(QStringLiteral("UPDATE VERSAO SET NROSCRIPT = 6892")));
        }
        MensageiroGravado msgs;
        TDM dm(msgs, QStringLiteral("principal_versao"));
        TFrmPrincipalMT8 janela(dm, msgs);
        QVERIFY(!janela.FormShow());
        QCOMPARE(msgs.mostradas.size(), 1);
        QCOMPARE(msgs.mostradas[0].texto,
                 QStringLiteral(
                     "A Tabela de Definições (TABDEF) está desatualizada!!!\rEntre no Módulo Principal > "
                     "Menu Atualização e efetue a atualização do mesmo!!!"));
    }

    // The fixed message first, then why: the database as tried, the engine's or server's words,
    // and for a server path formed the Windows way the setting that fixes it. Never the password.
    void semBanco_data()
    {
        QTest::addColumn<QByteArray>("zuna");
        QTest::addColumn<QString>("banco");
        QTest::addColumn<bool>("dica");
        // Each row gives extra ini lines, the expected database prefix (empty means the test
        // installation's own file) and whether the SO_Servidor hint must appear; an empty ini
        // means a local file.
        QTest::newRow("arquivo local ausente") << QByteArray() << QString() << false;
        QTest::newRow("servidor com SO_Servidor padrão")
            << QByteArray("Servidor=localhost\r\n") << QStringLiteral("localhost:") << true;
        QTest::newRow("servidor Linux") << QByteArray("Servidor=localhost\r\nSO_Servidor=LINUX\r\n")
                                        << QStringLiteral("localhost:") << false;
    }
    void semBanco()
    {
        QFETCH(QByteArray, zuna);
        QFETCH(QString, banco);
        QFETCH(bool, dica);
        InstalacaoTeste inst;
        inst.escreverZunaIni(zuna);
        const QByteArray senha = "S3nh4-Secreta";
        // The password is read from the environment; the old value is kept so it can be restored.
        const QByteArray antes = qgetenv("TCEMT_DB_SENHA");
        qputenv("TCEMT_DB_SENHA", senha);
        MensageiroGravado msgs;
        TDM dm(msgs, QStringLiteral("principal_sem"));
        TFrmPrincipalMT8 janela(dm, msgs);
        const bool ok = janela.FormShow();
        // Restored right after FormShow, before any QVERIFY can return early, so a failing row
        // cannot leak the test password into later tests.
        if (antes.isEmpty())
            qunsetenv("TCEMT_DB_SENHA");
        else
            qputenv("TCEMT_DB_SENHA", antes);
        QVERIFY(!ok);
        QCOMPARE(msgs.mostradas.size(), 1);
        QCOMPARE(msgs.mostradas[0].titulo, QStringLiteral("Erro"));
        const QString texto = msgs.mostradas[0].texto;
        // Lines are separated by carriage returns: 0 and 1 fixed, 2 blank, 3 the database, 4 the
        // reason.
        const QStringList linhas = texto.split(u'\r');
        QCOMPARE(linhas.mid(0, 3), (QStringList{QStringLiteral("Erro ao Conectar com a Base de Dados!"),
                                                QStringLiteral("O Módulo será Finalizado!!"), QString()}));
        const QString esperado = banco.isEmpty() ? inst.arquivoBanco() : banco;
        // For server rows the path begins "localhost:", for the local row with the installation's
        // file; every row ends with the database file name.
        QVERIFY2(linhas.value(3).startsWith(QStringLiteral("Base de dados: ") + esperado), qPrintable(texto));
        QVERIFY2(linhas.value(3).endsWith(QStringLiteral("ZUNA2013.FDB")), qPrintable(texto));
        // "Motivo: " is eight characters, so a size over 12 demands at least five characters of
        // actual reason.
        QVERIFY2(linhas.value(4).startsWith(QStringLiteral("Motivo: ")) && linhas.value(4).size() > 12,
                 qPrintable(texto));
        // The hint naming SO_Servidor=LINUX appears only for a server left at the default system
        // setting.
        QCOMPARE(texto.contains(QStringLiteral("SO_Servidor=LINUX")), dica);
        QVERIFY(!texto.contains(QString::fromLatin1(senha)));
    }

    void sairFechaFilhaDepoisPergunta()
    {
        InstalacaoTeste inst;
        MensageiroGravado msgs;
        TDM dm(msgs, QStringLiteral("principal_sair"));
        TFrmPrincipalMT8 janela(dm, msgs);
        int criadas = 0;
        // The factory counts its calls and names its widget so the child can be told apart.
        janela.registrarTela(B::GeraXml, [&](QWidget *) {
            ++criadas;
            auto *w = new QWidget;
            w->setObjectName(QStringLiteral("TelaTeste"));
            return w;
        });
        QVERIFY(janela.botao(B::GeraXml)->isEnabled());
        janela.show();
        QSignalSpy fim(&janela, &TFrmPrincipalMT8::finalizar);
        janela.acionar(B::GeraXml);
        // Pressing the same button again calls the factory a second time, yet only one sub-window
        // is left: the new screen takes the old one's place.
        janela.acionar(B::GeraXml); // one child at a time
        QCOMPARE(criadas, 2);
        QCOMPARE(janela.area()->subWindowList().size(), 1);

        // With a child open, Sair only closes it; QTRY waits because the sub-window goes away
        // through the event loop.
        janela.acionar(B::Sair); // closes the child, no question
        QTRY_COMPARE(janela.area()->subWindowList().size(), 0);
        QCOMPARE(msgs.mostradas.size(), 0);
        QCOMPARE(fim.size(), 0);

        // respostas answers the next question; Nao cancels, and the question is shown with Nao as
        // its default button.
        msgs.respostas = {Mensagem::Nao};
        janela.acionar(B::Sair);
        QCOMPARE(msgs.mostradas.size(), 1);
        QCOMPARE(msgs.mostradas[0].texto, QStringLiteral("Deseja Finalizar o Módulo TCE/MT?"));
        QCOMPARE(msgs.mostradas[0].padrao, int(Mensagem::Nao));
        QCOMPARE(fim.size(), 0);
        msgs.respostas = {Mensagem::Sim};
        janela.acionar(B::Sair);
        // Only a Sim answer emits finalizar, once.
        QCOMPARE(fim.size(), 1);
    }

    void filhaQueRecusaFechar()
    {
        // A screen under work (a generation run) refuses to close: it is neither destroyed
        // nor replaced by another screen.
        struct Ocupada : QWidget
        {
            // Ignoring the close event is how the busy screen refuses to close.
            void closeEvent(QCloseEvent *e) override { e->ignore(); }
        };
        InstalacaoTeste inst;
        MensageiroGravado msgs;
        TDM dm(msgs, QStringLiteral("principal_ocupada"));
        TFrmPrincipalMT8 janela(dm, msgs);
        QPointer<QWidget> ocupada;
        janela.registrarTela(B::GeraXml, [&](QWidget *) {
            auto *w = new Ocupada;
            ocupada = w;
            return w;
        });
        int outras = 0;
        janela.registrarTela(B::LanctoManual, [&](QWidget *) {
            ++outras;
            return new QWidget;
        });
        janela.show();
        janela.acionar(B::GeraXml);
        QVERIFY(ocupada);
        janela.acionar(B::LanctoManual);
        // The refusal is checked before the next factory runs: LanctoManual's factory is never
        // called and the busy screen remains the only sub-window.
        QVERIFY(ocupada);
        QCOMPARE(outras, 0);
        QCOMPARE(janela.area()->subWindowList().size(), 1);
    }

    void lrfPorAno()
    {
        InstalacaoTeste inst;
        MensageiroGravado msgs;
        TDM dm(msgs, QStringLiteral("principal_lrf"));
        TFrmPrincipalMT8 janela(dm, msgs);
        janela.registrarTela(B::LrfCid, [](QWidget *) { return new QWidget; });
        janela.show();
        // For 2012 the LRF button looks for an external program in the installation's program
        // folder and, not finding it, warns and opens nothing; for 2013 it opens the registered
        // screen.
        Principal::definirAnoAtu(QStringLiteral("2012"));
        janela.acionar(B::LrfCid);
        QCOMPARE(janela.area()->subWindowList().size(), 0);
        QCOMPARE(msgs.mostradas.size(), 1);
        QCOMPARE(msgs.mostradas[0].texto,
                 QStringLiteral("Arquivo \"LRF_CIDADAO_MT.EXE\" não encontrado na pasta \"") +
                     inst.pastaPrograma() + QStringLiteral("\" !!!"));
        Principal::definirAnoAtu(QStringLiteral("2013"));
        janela.acionar(B::LrfCid);
        QCOMPARE(janela.area()->subWindowList().size(), 1);
        // Clears the static year so later tests do not inherit the 2013 set here.
        Principal::definirAnoAtu({});
    }

    void mapeamentosSemParametro()
    {
        // Without PARAM_TCEMT.XML the code-mapping buttons warn and open nothing; "Gerais" opens.
        InstalacaoTeste inst;
        MensageiroGravado msgs;
        TDM dm(msgs, QStringLiteral("principal_map"));
        TFrmPrincipalMT8 janela(dm, msgs);
        int abertas = 0;
        auto fabrica = [&](QWidget *pai) {
            ++abertas;
            auto *d = new QDialog(pai);
            // The dialog accepts itself on the first pass of the event loop, so a modal run of it
            // returns at once instead of blocking the test.
            QTimer::singleShot(0, d, &QDialog::accept);
            return d;
        };
        // The same counting factory is registered for the four code-mapping buttons and for
        // Gerais.
        for (B b : {B::FonteDespesa, B::FonteReceita, B::FonteRestos, B::TipoOrgao, B::Gerais})
            janela.registrarTela(b, fabrica);
        for (B b : {B::FonteDespesa, B::FonteReceita, B::FonteRestos, B::TipoOrgao})
            janela.acionar(b);
        // No PARAM_TCEMT.XML was written, so each of the four warns before calling its factory;
        // Gerais does not need the file.
        QCOMPARE(abertas, 0);
        QCOMPARE(msgs.mostradas.size(), 4);
        for (const Mensagem &m : std::as_const(msgs.mostradas))
            QCOMPARE(m.texto,
                     QStringLiteral("Local de Instalação do Aplic Inválido!!!\rEntre em Configurações > "
                                    "Gerais e informe!!!"));
        janela.acionar(B::Gerais);
        QCOMPARE(abertas, 1);
    }

    void pastaDoAplic_data()
    {
        QTest::addColumn<QStringList>("pastas");
        QTest::addColumn<QString>("esperada"); // relative to LOCAL_APLIC; empty: warning
        // With both spellings present the one with a blank wins; expected paths use backslashes
        // and end in one.
        QTest::newRow("blank name first")
            << QStringList{QStringLiteral("XML TCE/2013"), QStringLiteral("XML_TCE/2013")}
            << "XML TCE\\2013\\";
        QTest::newRow("underscore only") << QStringList{QStringLiteral("XML_TCE/2013")} << "XML_TCE\\2013\\";
        QTest::newRow("other year only") << QStringList{QStringLiteral("XML TCE/2012")} << "";
    }
    void pastaDoAplic()
    {
        QFETCH(QStringList, pastas);
        QFETCH(QString, esperada);
        InstalacaoTeste inst;
        const QString local = inst.raiz() + QStringLiteral("/APLIC/");
        for (const QString &p : pastas)
            QVERIFY(QDir().mkpath(local + p));
        QString localWin = local;
        // The parameter is stored in Windows form, and the result is that value with the found
        // subfolder appended, e.g. localWin followed by "XML TCE\2013\".
        localWin.replace(u'/', u'\\');
        QVERIFY(Principal::gravarParamTcemt(localWin));
        MensageiroGravado msgs;
        const QString r = Principal::VerSeTemProgAplic(QStringLiteral("2013"), msgs);
        if (esperada.isEmpty()) {
            QCOMPARE(r, QString());
            QCOMPARE(msgs.mostradas.size(), 1);
        } else {
            QCOMPARE(r, localWin + esperada);
            QVERIFY(msgs.mostradas.isEmpty());
        }
    }

    void titulo()
    {
        // A program folder that does not exist still yields the title with the year 2013.
        QCOMPARE(Principal::tituloJanela(QStringLiteral("/nao/existe/tcemt")),
                 QStringLiteral("TCE-MT - 2013"));
    }
};

QTEST_MAIN(TstPrincipal)
#include "tst_principal.moc"
