// The LRF citizen export window under the offscreen platform: what it shows, the remembered
// choices, the run's main path and its log, the checks before a run and the query trace.
#include "lrf/ui/FrmLRF2013.h"
#include "platform/IniFile.h"
#include "support/AmbienteLrf.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using Lrf::Arquivo;

// One AmbienteLrf, and so one database and one message recorder, serves every slot: initTestCase
// builds it and cleanupTestCase destroys it, so the rows it inserts are read by all the tests
// below.
class TstFrmLRF2013 : public QObject
{
    Q_OBJECT
    std::unique_ptr<AmbienteLrf> m_a;
    // Holds the INI file that every window here is given, so the remembered choices are read from
    // and written to a throw-away folder.
    QTemporaryDir m_dir;

    // Same path on every call; init deletes the file before each slot, so a test starts with no
    // remembered folder or period unless it writes them itself.
    QString ini() const { return m_dir.filePath(QStringLiteral("TCEMTPARAM.INI")); }

    // Looks a child up by object name; findChild gives null when no child of that type has the
    // name, and the tests use the result without checking.
    template <typename W> static W *filho(QWidget &w, const char *nome)
    {
        return w.findChild<W *>(QString::fromLatin1(nome));
    }

private slots:
    // preparar returns an empty text on success, so comparing it with QString() puts the database
    // error itself into the failure message.
    void initTestCase()
    {
        m_a = std::make_unique<AmbienteLrf>();
        QCOMPARE(m_a->preparar(), QString());
        QVERIFY(m_dir.isValid());
    }
    // The recorder keeps every message box across slots; clearing it lets each test count from
    // zero, as in mostradas.size() == 2 further down.
    void init()
    {
        m_a->msg.mostradas.clear();
        QFile::remove(ini());
    }
    void cleanupTestCase() { m_a.reset(); }

    // CAMINHO is set to a different value from CAMINHOLRF to show the folder field reads only
    // CAMINHOLRF; the inner scope saves and drops the IniFile before the window opens the file.
    void controlesAoMostrar()
    {
        {
            IniFile f(ini());
            f.gravarTexto(u"TCEMT"_s, u"CAMINHO"_s, u"/outro"_s);
            f.gravarTexto(u"TCEMT"_s, u"CAMINHOLRF"_s, u"/saida/lrf/"_s);
            f.gravarInteiro(u"TCEMT"_s, u"BIMESTRELRF"_s, 3);
            QVERIFY(f.salvar());
        }
        TFrmLRF2013 w(m_a->dm(), m_a->msg, ini());
        w.show();
        QCOMPARE(w.windowTitle(), u"Gerador de Arquivos da LRF Cidadão"_s);
        QCOMPARE(w.AnoATU, u"2013"_s);
        QCOMPARE(w.Formato, u"0"_s);
        auto *lista = filho<QListWidget>(w, "Lista");
        QCOMPARE(lista->count(), 3);
        QVERIFY(lista->item(0)->text().startsWith(u"1 - "_s));
        for (int i = 0; i < lista->count(); ++i)
            QCOMPARE(lista->item(i)->checkState(), Qt::Unchecked);
        auto *cb = filho<QComboBox>(w, "cbBimestre");
        QCOMPARE(cb->count(), 6);
        QCOMPARE(cb->itemText(0), u"1º Bim"_s);
        // The stored BIMESTRELRF 3 is used directly as the zero-based combo index, which is the
        // fourth period.
        QCOMPARE(cb->currentIndex(), 3);
        QCOMPARE(filho<QLineEdit>(w, "edDiretorio")->text(), u"/saida/lrf/"_s);
        QVERIFY(filho<QCheckBox>(w, "CheckTodos")->isChecked());
        for (const Lrf::InfoArquivo &i : Lrf::arquivos())
            QVERIFY(w.caixaArquivo(i.arquivo)->isChecked());
        QCOMPARE(w.caixaArquivo(Arquivo::DivRzda)->text(), u"Div_rzda.txt"_s);
        QVERIFY(!filho<QPlainTextEdit>(w, "Memo2")->isVisible());

        // "Marca/Desmarca Todos" clears and ticks every file box.
        filho<QCheckBox>(w, "CheckTodos")->click();
        // The boxes all start ticked, so one click clears every file box and a second click ticks
        // them again.
        for (const Lrf::InfoArquivo &i : Lrf::arquivos())
            QVERIFY(!w.caixaArquivo(i.arquivo)->isChecked());
        filho<QCheckBox>(w, "CheckTodos")->click();
        QVERIFY(w.caixaArquivo(Arquivo::RecRzda)->isChecked());
    }

    /// One entity, the first period, every file: the produced files, the log and the progress;
    /// closing the window remembers the folder and the period and keeps the other keys.
    void execucaoPrincipal()
    {
        QTemporaryDir saida;
        {
            IniFile f(ini());
            f.gravarTexto(u"TCEMT"_s, u"CAMINHO"_s, u"/outro"_s);
            QVERIFY(f.salvar());
        }
        // Allocated on the heap with WA_DeleteOnClose, because closing through BtnFechar deletes
        // the window.
        auto *w = new TFrmLRF2013(m_a->dm(), m_a->msg, ini());
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        filho<QComboBox>(*w, "cbBimestre")->setCurrentIndex(0);
        // Without a trailing separator: the files still go inside the folder.
        filho<QLineEdit>(*w, "edDiretorio")->setText(saida.path());
        // Item 1 is the second entity, so only entity 2's rows are read, as the REC_RZDA check
        // below shows.
        filho<QListWidget>(*w, "Lista")->item(1)->setCheckState(Qt::Checked);
        filho<QPushButton>(*w, "BtnConfirma")->click();

        QCOMPARE(m_a->msg.mostradas.size(), 0);
        const QStringList log = filho<QPlainTextEdit>(*w, "Memo1")->toPlainText().split(u'\n');
        // 13 lines: ten "criado com sucesso" lines and the three summary lines; the progress bar
        // counts 13 files, so three of them advance without writing anything.
        QCOMPARE(log.size(), 13);
        QCOMPARE(log.first(), u"Arquivo DED_ORCD.TXT criado com sucesso!"_s);
        QCOMPARE(log.mid(10), (QStringList{u".: Finalizei :."_s, u"10 arquivo(s) criado(s) com sucesso!"_s,
                                           u"0 arquivo(s) NÃO CRIADO(S) por algum ERRO!"_s}));
        auto *pbar2 = filho<QProgressBar>(*w, "PBAR2");
        QCOMPARE(pbar2->maximum(), 13);
        QCOMPARE(pbar2->value(), 13);
        QCOMPARE(QDir(saida.path()).entryList(QDir::Files).size(), 10);
        // Entity 2 only.
        QFile f(saida.filePath(u"REC_RZDA.TXT"_s));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The same line as the engine test's "REC_RZDA: entidade 2, soma nula": 500 budgeted, 10
        // collected on 5 February, nothing in January.
        QCOMPARE(f.readAll(), QByteArray("1.1.1.2.02.00;0,00;500,00;10,00;500,00;\r\n"));

        // Ctrl+F10 shows the trace, each query under its file's name.
        auto *memo2 = filho<QPlainTextEdit>(*w, "Memo2");
        // The first Ctrl+F10 goes to the list and the second to the window itself, so the shortcut
        // toggles the trace from either target.
        QTest::keyClick(filho<QListWidget>(*w, "Lista"), Qt::Key_F10, Qt::ControlModifier);
        QVERIFY(memo2->isVisible());
        QVERIFY(memo2->toPlainText().contains(u"-- ############ DED_ORCD.TXT) ############"_s));
        QTest::keyClick(w, Qt::Key_F10, Qt::ControlModifier);
        QVERIFY(!memo2->isVisible());

        filho<QPushButton>(*w, "BtnFechar")->click();
        // Gives the event loop a turn after the click, before the INI file is read back.
        QApplication::processEvents();
        const IniFile depois(ini());
        QCOMPARE(depois.lerTexto(u"TCEMT"_s, u"CAMINHOLRF"_s), saida.path());
        // 9 is only a default that no combo index can equal, so reading 0 proves index 0 was
        // written.
        QCOMPARE(depois.lerInteiro(u"TCEMT"_s, u"BIMESTRELRF"_s, 9), 0);
        QCOMPARE(depois.lerTexto(u"TCEMT"_s, u"CAMINHO"_s), u"/outro"_s);
    }

    void verificacoesAntesDaExecucao()
    {
        TFrmLRF2013 w(m_a->dm(), m_a->msg, ini());
        QStringList pedidos;
        QTemporaryDir escolhida;
        // Replaces the folder dialog with a lambda that records the title and returns an existing
        // folder, so no real dialog opens under the offscreen platform.
        w.escolherPasta = [&](QWidget *, const QString &titulo) {
            pedidos << titulo;
            return escolhida.path();
        };
        w.show();
        auto *cb = filho<QComboBox>(w, "cbBimestre");
        auto *ed = filho<QLineEdit>(w, "edDiretorio");
        auto *confirma = filho<QPushButton>(w, "BtnConfirma");

        // Index -1 means no period is selected, which is the first check the confirm button makes.
        cb->setCurrentIndex(-1);
        confirma->click();
        QCOMPARE(m_a->msg.mostradas.size(), 1);
        QCOMPARE(m_a->msg.mostradas[0].texto, u"Escolha o Bimestre de Referência!"_s);
        QCOMPARE(m_a->msg.mostradas[0].titulo, u"Atenção"_s);
        QCOMPARE(m_a->msg.mostradas[0].icone, Mensagem::Icone::Informacao);

        // A folder that does not exist: the message, then the folder dialog.
        cb->setCurrentIndex(5);
        ed->setText(escolhida.filePath(u"falta"_s));
        confirma->click();
        QCOMPARE(m_a->msg.mostradas.size(), 2);
        QCOMPARE(m_a->msg.mostradas[1].texto,
                 u"Local onde o Arquivo será gerado não informado ou não encontrado!"_s);
        QCOMPARE(m_a->msg.mostradas[1].icone, Mensagem::Icone::Atencao);
        QCOMPARE(pedidos, QStringList{u"Selecione onde o Arquivo será Gerado"_s});
        // The chosen folder comes back with a trailing '/', and the empty folder shows that this
        // click stops after the choice without generating anything.
        QCOMPARE(ed->text(), escolhida.path() + u'/');
        QVERIFY(QDir(escolhida.path()).isEmpty());

        // Only "Div_rzda.txt": no query, no file, the summary says 0 and 0.
        filho<QCheckBox>(w, "CheckTodos")->click();
        w.caixaArquivo(Arquivo::DivRzda)->setChecked(true);
        confirma->click();
        QCOMPARE(m_a->msg.mostradas.size(), 2);
        QCOMPARE(
            filho<QPlainTextEdit>(w, "Memo1")->toPlainText(),
            u".: Finalizei :.\n0 arquivo(s) criado(s) com sucesso!\n0 arquivo(s) NÃO CRIADO(S) por algum ERRO!"_s);
        QVERIFY(QDir(escolhida.path()).isEmpty());
        // An empty trace shows that no query ran for a file that is not produced.
        QVERIFY(filho<QPlainTextEdit>(w, "Memo2")->toPlainText().isEmpty());

        // No period chosen is remembered as -1.
        cb->setCurrentIndex(-1);
        // Called directly rather than by closing the window, so the -1 written for "no period" can
        // be read back.
        w.GravaINI();
        QCOMPARE(IniFile(ini()).lerInteiro(u"TCEMT"_s, u"BIMESTRELRF"_s, 9), -1);
    }
};

// QTEST_MAIN, unlike the engine test, builds a full QApplication because this test creates
// widgets.
QTEST_MAIN(TstFrmLRF2013)
#include "tst_frmlrf2013.moc"
