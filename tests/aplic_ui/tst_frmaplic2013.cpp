#include "aplic/Grupos.h"
#include "aplic/ui/Figuras.h"
#include "aplic/ui/FrmAplic2013.h"
#include "aplic/ui/ListaRotulos.h"
#include "aplic/ui/ModeloArquivos.h"
#include "demo/Demo.h"
#include "manual/ui/FrmJustificaDoc.h"
#include "report/ui/JanelaVisualizacao.h"
#include "shell/BaseDados.h"
#include "shell/Principal.h"
#include "shell/Programa.h"
#include "shell/TrataErros.h"
#include "shell/ui/GradeDados.h"
#include "shell/ui/ModeloDataSet.h"
#include "support/MensageiroTeste.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <memory>

namespace {

template <typename T> T *controle(QWidget *janela, const char *nome)
{
    T *w = janela->findChild<T *>(QLatin1StringView(nome));
    if (!w)
        qFatal("controle ausente: %s", nome);
    return w;
}

QCheckBox *grupo(QWidget *janela, int i)
{
    const QByteArray nome = "Box" + QByteArray::number(i);
    return controle<QCheckBox>(janela, nome.constData());
}

/// Counts paint events of a widget.
class ContaPinturas : public QObject
{
public:
    int pinturas = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++pinturas;
        return false;
    }
};

/// Forwards the frame's file list to a model, as the window does.
class OuvinteModelo : public OuvinteGeracao
{
public:
    ModeloArquivos *modelo = nullptr;
    void linhaAdicionada(int i) override { modelo->adicionada(i); }
    void linhaAlterada(int i) override { modelo->alterada(i); }
};

const QStringList kTitulosFinais = {QStringLiteral("OK"), QStringLiteral("Advertências"),
                                    QStringLiteral("ERRO")};

} // namespace

class TstFrmAplic2013 : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_saida; ///< output root, ending with "/"
    MensageiroTeste m_msgsDm;
    std::unique_ptr<TDM> m_dm;

    std::unique_ptr<TFrmAplic2013> abrir(MensageiroTeste &msg)
    {
        auto j = std::make_unique<TFrmAplic2013>(*m_dm, msg);
        j->escolherPasta = [](QWidget *, const QString &) { return QString(); };
        j->show();
        return j;
    }

    /// The lines a run of group `g` lists when every selectable label is ticked.
    static int linhasEsperadas(Grupos::Grupo g)
    {
        int n = 0;
        for (const Grupos::Passo &p : Grupos::info(g).passos) {
            if (!p.geraArquivo)
                continue;
            const int r = Grupos::indiceRotulo(QString(p.nome));
            if (r < 0 || !Grupos::rotuloBloqueado(Grupos::rotulos()[size_t(r)].texto))
                ++n;
        }
        return n;
    }

    /// The end message of a run: the last message with one of the end titles.
    static int mensagensFinais(const MensageiroTeste &msg)
    {
        int n = 0;
        for (const Mensagem &m : msg.mostradas)
            if (kTitulosFinais.contains(m.titulo))
                ++n;
        return n;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Demo::Opcoes o;
        o.pasta = m_dir.path() + QStringLiteral("/demo");
        QCOMPARE(Demo::criarInstalacao(o), QString());
        Programa::definirPasta(o.pasta);
        m_saida = m_dir.path() + QStringLiteral("/saida/");
        QVERIFY(QDir().mkpath(m_saida));
        m_dm = std::make_unique<TDM>(m_msgsDm, QStringLiteral("aplicui"));
        QVERIFY(Principal::FormShow(*m_dm, m_msgsDm).ok);
    }

    void cleanupTestCase()
    {
        m_dm.reset();
        Principal::definirAnoAtu({});
        Programa::definirPasta({});
    }

    void init()
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        ParametrosTcemt p;
        p.caminho = m_saida;
        p.tipoArquivo = -1;
        QVERIFY(p.gravar());
    }

    // ---- group rules

    void regrasGrupos_data()
    {
        QTest::addColumn<QString>("marcados");
        QTest::addColumn<QString>("habilitados");
        QTest::addColumn<bool>("mesHabilitado");
        QTest::addColumn<QString>("mes");
        QTest::addColumn<bool>("dataVisivel");
        QTest::addColumn<QString>("rotulo");
        QTest::addColumn<bool>("licitacao");
        const QString mesRef = QStringLiteral("Mês de Referência");
        QTest::newRow("nenhum") << "0000"
                                << "1111" << false << "" << false << mesRef << false;
        QTest::newRow("carga inicial") << "1000"
                                       << "1110" << false << "" << false << mesRef << false;
        QTest::newRow("orcamento") << "0100"
                                   << "1110" << false << "" << false << mesRef << false;
        QTest::newRow("mensal") << "0010"
                                << "1110" << true << "01 - JANEIRO" << false << mesRef << false;
        QTest::newRow("tres juntos") << "1110"
                                     << "1110" << true << "01 - JANEIRO" << false << mesRef << false;
        QTest::newRow("tempestivos") << "0001"
                                     << "0001" << false << "" << true << "Data de Referência" << true;
    }

    void regrasGrupos()
    {
        QFETCH(QString, marcados);
        QFETCH(QString, habilitados);
        QFETCH(bool, mesHabilitado);
        QFETCH(QString, mes);
        QFETCH(bool, dataVisivel);
        QFETCH(QString, rotulo);
        QFETCH(bool, licitacao);
        MensageiroTeste msg;
        auto j = abrir(msg);
        for (int i = 0; i < 4; ++i)
            grupo(j.get(), i)->setChecked(marcados[i] == u'1');
        for (int i = 0; i < 4; ++i)
            QCOMPARE(grupo(j.get(), i)->isEnabled(), habilitados[i] == u'1');
        auto *cbMes = controle<QComboBox>(j.get(), "CbMes");
        QCOMPARE(cbMes->isEnabled(), mesHabilitado);
        QCOMPARE(cbMes->currentText(), mes);
        QCOMPARE(controle<QLineEdit>(j.get(), "EdDtTemp")->isVisibleTo(j.get()), dataVisivel);
        QCOMPARE(controle<QLabel>(j.get(), "Label1")->text(), rotulo);
        QCOMPARE(controle<QPushButton>(j.get(), "BtnLicitacao")->isEnabled(), licitacao);
        QVERIFY(msg.mostradas.isEmpty());
    }

    void tempestivosSozinho()
    {
        MensageiroTeste msg;
        auto j = abrir(msg);
        QCheckBox *carga = grupo(j.get(), 0);
        QCheckBox *tempestivos = grupo(j.get(), 3);
        // With another group ticked a click on "Tempestivos" does nothing.
        QTest::mouseClick(carga, Qt::LeftButton);
        QVERIFY(carga->isChecked());
        QTest::mouseClick(tempestivos, Qt::LeftButton);
        QVERIFY(!tempestivos->isChecked());
        // Alone it can be ticked, and then the other groups cannot.
        QTest::mouseClick(carga, Qt::LeftButton);
        QVERIFY(tempestivos->isEnabled());
        QTest::mouseClick(tempestivos, Qt::LeftButton);
        QVERIFY(tempestivos->isChecked());
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(grupo(j.get(), i), Qt::LeftButton);
            QVERIFY(!grupo(j.get(), i)->isChecked());
        }
    }

    void mesSegueMensal()
    {
        ParametrosTcemt p;
        p.caminho = m_saida;
        p.tipoArquivo = 2;
        p.referencia = 4;
        QVERIFY(p.gravar());
        MensageiroTeste msg;
        auto j = abrir(msg);
        auto *cbMes = controle<QComboBox>(j.get(), "CbMes");
        QCheckBox *mensal = grupo(j.get(), 2);
        // The remembered month stays.
        QVERIFY(mensal->isChecked());
        QCOMPARE(cbMes->currentText(), QStringLiteral("05 - MAIO"));
        QCOMPARE(cbMes->count(), 12);
        QCOMPARE(cbMes->itemText(2), QStringLiteral("03 - MARÇO"));
        // Unticked: no month; ticked again: January.
        mensal->setChecked(false);
        QCOMPARE(cbMes->currentIndex(), -1);
        QVERIFY(!cbMes->isEnabled());
        mensal->setChecked(true);
        QCOMPARE(cbMes->currentText(), QStringLiteral("01 - JANEIRO"));
    }

    // ---- the selection list

    void selecaoRotulos()
    {
        MensageiroTeste msg;
        auto j = abrir(msg);
        auto *lista = controle<ListaRotulos>(j.get(), "CheckXML");
        auto *todos = controle<QCheckBox>(j.get(), "CheckBoxXML");
        const auto rotulos = Grupos::rotulos();
        QCOMPARE(lista->quantidade(), 234);
        QCOMPARE(lista->columnCount(), 4);
        // Four columns read top to bottom.
        const int linhas = lista->rowCount();
        QCOMPARE(linhas, 59);
        QCOMPARE(lista->item(0, 1)->text(), rotulos[59].texto.toString());
        QCOMPARE(lista->item(56, 3)->text(), rotulos[233].texto.toString());
        QCOMPARE(lista->item(linhas - 2, 3)->text(), QString());
        QCOMPARE(lista->item(linhas - 1, 3)->text(), QString());

        int vetados = 0, folha = 0;
        auto conferir = [&](bool marcadoLivre) {
            for (int i = 0; i < lista->quantidade(); ++i) {
                const QString t = lista->texto(i);
                QCOMPARE(t, rotulos[size_t(i)].texto.toString());
                const bool bloqueado = t.toUpper().endsWith(QStringLiteral("(VETADO)")) ||
                                       t.toUpper().endsWith(QStringLiteral("(FOLHA PAGTO.)"));
                QCOMPARE(lista->habilitado(i), !bloqueado);
                QCOMPARE(lista->marcado(i), bloqueado ? false : marcadoLivre);
            }
        };
        for (const Grupos::Rotulo &r : rotulos) {
            vetados += r.texto.endsWith(u"(Vetado)", Qt::CaseInsensitive);
            folha += r.texto.endsWith(u"(Folha Pagto.)", Qt::CaseInsensitive);
        }
        QVERIFY(vetados > 0);
        QVERIFY(folha > 0);

        QVERIFY(todos->isChecked());
        conferir(true);
        QTest::mouseClick(todos, Qt::LeftButton);
        QVERIFY(!todos->isChecked());
        conferir(false);
        // A label ticked by hand, then "Marcar/Desmarcar Todos." again.
        lista->definirMarcado(0, true);
        QVERIFY(lista->marcado(0));
        QTest::mouseClick(todos, Qt::LeftButton);
        conferir(true);
    }

    // ---- settings

    void parametrosIdaEVolta()
    {
        const QString logAntigo = Programa::pasta() + QStringLiteral("LOG_ERROS.XML");
        {
            QFile f(logAntigo);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        ParametrosTcemt p;
        p.caminho = QStringLiteral("/tmp/xx/");
        p.conciliacao = 17;
        p.tipoArquivo = 2;
        p.dataTempestivo = QStringLiteral("05/03/2013");
        p.referencia = 4;
        p.entidade = 1;
        QVERIFY(p.gravar());

        MensageiroTeste msg;
        auto j = abrir(msg);
        QVERIFY(!QFile::exists(logAntigo));
        auto *cbent = controle<QComboBox>(j.get(), "Cbent");
        auto *local = controle<QLineEdit>(j.get(), "EdtLocal");
        auto *num = controle<QSpinBox>(j.get(), "EdtNum");
        auto *data = controle<QLineEdit>(j.get(), "EdDtTemp");
        QCOMPARE(cbent->count(), 3);
        QCOMPARE(cbent->itemText(0), QStringLiteral("0001 - PREFEITURA MUNICIPAL DE SÃO JOSÉ DO PIQUIRI"));
        QCOMPARE(cbent->currentIndex(), 1);
        QVERIFY(cbent->currentText().startsWith(QStringLiteral("0002 - ")));
        QCOMPARE(local->text(), QStringLiteral("/tmp/xx/"));
        QCOMPARE(num->value(), 17);
        QVERIFY(grupo(j.get(), 2)->isChecked());
        QVERIFY(!grupo(j.get(), 0)->isChecked());
        QCOMPARE(controle<QComboBox>(j.get(), "CbMes")->currentText(), QStringLiteral("05 - MAIO"));
        QCOMPARE(data->text(), QStringLiteral("05/03/2013"));
        QVERIFY(!controle<QCheckBox>(j.get(), "CkReg")->isChecked());

        // Changed and closed: written back.
        grupo(j.get(), 2)->setChecked(false);
        grupo(j.get(), 3)->setChecked(true);
        local->setText(QStringLiteral("/tmp/yy/"));
        num->setValue(42);
        cbent->setCurrentIndex(2);
        QVERIFY(j->close());
        const ParametrosTcemt lido = ParametrosTcemt::ler(ParametrosTcemt::arquivo());
        QCOMPARE(lido.caminho, QStringLiteral("/tmp/yy/"));
        QCOMPARE(lido.caminhoVisual, QStringLiteral("/tmp/yy/TEMPESTIVO\\"));
        QCOMPARE(lido.conciliacao, 42);
        QCOMPARE(lido.tipoArquivo, 3);
        QCOMPARE(lido.dataTempestivo, QStringLiteral("05/03/2013"));
        QCOMPARE(lido.referencia, -1);
        QCOMPARE(lido.entidade, 2);
        QFile ini(TrataErros::CaminhoNativo(ParametrosTcemt::arquivo()));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QByteArray texto = ini.readAll();
        QVERIFY2(texto.contains("TIPOARQUIVO=3\r\n") && texto.contains("CONCILIACAO=42\r\n") &&
                     texto.contains("DATATEMPESTIVO=05/03/2013\r\n"),
                 texto.constData());
        ini.close();

        // Opened again: as left; a cleared date is remembered as blank, not as its mask.
        auto j2 = abrir(msg);
        QVERIFY(grupo(j2.get(), 3)->isChecked());
        for (int i = 0; i < 3; ++i)
            QVERIFY(!grupo(j2.get(), i)->isEnabled());
        QVERIFY(controle<QLineEdit>(j2.get(), "EdDtTemp")->isVisibleTo(j2.get()));
        QCOMPARE(controle<QLabel>(j2.get(), "Label1")->text(), QStringLiteral("Data de Referência"));
        QCOMPARE(controle<QComboBox>(j2.get(), "Cbent")->currentIndex(), 2);
        controle<QLineEdit>(j2.get(), "EdDtTemp")->clear();
        grupo(j2.get(), 3)->setChecked(false);
        QVERIFY(j2->close());
        const ParametrosTcemt semData = ParametrosTcemt::ler(ParametrosTcemt::arquivo());
        QCOMPARE(semData.dataTempestivo, QString());
        QCOMPARE(semData.tipoArquivo, -1);
        QCOMPARE(semData.caminhoVisual, QStringLiteral("/tmp/yy/TEMPESTIVO\\"));
        QVERIFY(msg.mostradas.isEmpty());
    }

    // ---- stops before the run

    void paradasLevamAoCampo()
    {
        MensageiroTeste msg;
        auto j = abrir(msg);
        auto *local = controle<QLineEdit>(j.get(), "EdtLocal");
        auto *confirma = controle<QPushButton>(j.get(), "BtnConfirma");

        // No group.
        confirma->click();
        QCOMPARE(msg.textos().value(0),
                 QStringLiteral("Selecione pelo menos 1(um) tipo de arquivo a ser gerado!"));

        // A folder that does not exist: the folder chooser opens.
        int escolhas = 0;
        j->escolherPasta = [&](QWidget *, const QString &) {
            ++escolhas;
            return QStringLiteral("/tmp/escolhida");
        };
        local->setText(m_saida + QStringLiteral("nao_existe/"));
        grupo(j.get(), 1)->setChecked(true);
        msg.mostradas.clear();
        confirma->click();
        QCOMPARE(msg.textos(), QStringList{QStringLiteral("Local onde o Arquivo será gerado Inexistente!")});
        QCOMPARE(escolhas, 1);
        QCOMPARE(local->text(), QStringLiteral("/tmp/escolhida\\"));

        // "Mensal" without the reconciliation number: the number field takes the focus.
        local->setText(m_saida);
        grupo(j.get(), 1)->setChecked(false);
        grupo(j.get(), 2)->setChecked(true);
        controle<QComboBox>(j.get(), "CbMes")->setCurrentIndex(4);
        controle<QSpinBox>(j.get(), "EdtNum")->setValue(0);
        j->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(j.get()));
        confirma->setFocus();
        msg.mostradas.clear();
        confirma->click();
        QCOMPARE(
            msg.textos(),
            QStringList{QStringLiteral(
                "Informe o último número sequencial da Conciliação Bancária referente do mês de 04!!!")});
        QCOMPARE(msg.mostradas[0].titulo, QString());
        QTRY_COMPARE(j->focusWidget(), controle<QSpinBox>(j.get(), "EdtNum"));

        // Nothing was run: the buttons and tabs are as before.
        QVERIFY(!j->emExecucao());
        QCOMPARE(controle<QPushButton>(j.get(), "BtnFechar")->text(), QStringLiteral("Fechar"));
        QVERIFY(!j->abaVisivel(j->tabErros()));
        QCOMPARE(j->modeloArquivos()->rowCount(), 0);
    }

    // ---- runs

    void execucaoNaDemo()
    {
        MensageiroTeste msg;
        auto j = abrir(msg);
        controle<QLineEdit>(j.get(), "EdtLocal")->setText(m_saida);
        grupo(j.get(), 0)->setChecked(true);
        auto *lista = controle<ListaRotulos>(j.get(), "CheckXML");
        const int conselho = Grupos::indiceRotulo(u"CONSELHO_MUNICIPAL");
        QVERIFY(conselho >= 0);
        lista->definirMarcado(conselho, false);

        const QStringList legenda = {QStringLiteral("Gerado com Sucesso"), QStringLiteral("Criado com Erros"),
                                     QStringLiteral("Sendo Preenchido"), QStringLiteral("Sem Registros"),
                                     QStringLiteral("Com Advertências")};
        const EstadoArquivo estados[] = {EstadoArquivo::Gerado, EstadoArquivo::ComErros,
                                         EstadoArquivo::EmAndamento, EstadoArquivo::SemRegistros,
                                         EstadoArquivo::ComAdvertencia};
        for (int i = 0; i < 5; ++i) {
            const QByteArray nome = "Legenda" + QByteArray::number(int(estados[i]));
            QCOMPARE(controle<QLabel>(j.get(), nome.constData())->text(), legenda[i]);
        }

        auto *fechar = controle<QPushButton>(j.get(), "BtnFechar");
        auto *confirma = controle<QPushButton>(j.get(), "BtnConfirma");
        auto *p2 = controle<QProgressBar>(j.get(), "P2");
        auto *p3 = controle<QProgressBar>(j.get(), "P3");
        ContaPinturas pinturas;
        p3->installEventFilter(&pinturas);

        struct Durante
        {
            bool visto = false;
            QString fechar;
            bool confirma = true;
            int cursor = -1;
            bool abaLog = true;
        } durante;
        connect(j->modeloArquivos(), &QAbstractItemModel::rowsInserted, this, [&] {
            if (durante.visto)
                return;
            durante.visto = true;
            durante.fechar = fechar->text();
            durante.confirma = confirma->isEnabled();
            durante.cursor = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : -1;
            durante.abaLog = j->abaVisivel(j->tabErros());
        });

        confirma->click();

        QVERIFY(durante.visto);
        QCOMPARE(durante.fechar, QStringLiteral("Cancelar"));
        QVERIFY(!durante.confirma);
        QCOMPARE(durante.cursor, int(Qt::WaitCursor));
        QVERIFY(!durante.abaLog);
        QVERIFY2(pinturas.pinturas > 0, "the window was not repainted during the run");

        // After the run.
        QVERIFY(!j->emExecucao());
        QCOMPARE(fechar->text(), QStringLiteral("Fechar"));
        QVERIFY(confirma->isEnabled());
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(mensagensFinais(msg), 1);
        const Aplic2013 &f = j->frame();
        const QString titulo = f.ErrosGeral > 0     ? QStringLiteral("ERRO")
                               : f.CdsLog.isEmpty() ? QStringLiteral("OK")
                                                    : QStringLiteral("Advertências");
        QCOMPARE(msg.mostradas.last().titulo, titulo);
        // Every type has its generator: the end message counts no type as not available.
        QCOMPARE(f.tiposIndisponiveis(), 0);
        QVERIFY2(!msg.mostradas.last().texto.contains(QStringLiteral("ainda não")),
                 qPrintable(msg.mostradas.last().texto));
        QVERIFY(j->abaVisivel(j->tabErros()));
        QVERIFY(!j->abaVisivel(j->tabSql()));
        QCOMPARE(j->paginas()->currentWidget(), f.ErrosGeral > 0 ? j->tabErros() : j->tabGeracao());
        QVERIFY(QFile::exists(Programa::pasta() + QStringLiteral("LOG_ERROS.XML")));
        QVERIFY(j->gridLog()->isEnabled());
        QCOMPARE(j->modeloLog()->rowCount(), f.CdsLog.recordCount());
        QVERIFY(QFileInfo(m_saida + QStringLiteral("CARGA_INICIAL")).isDir());

        // The file list: one line per file, in colour by status.
        ModeloArquivos *m = j->modeloArquivos();
        QCOMPARE(m->rowCount(), linhasEsperadas(Grupos::Grupo::CargaInicial) - 1);
        QCOMPARE(m->columnCount(), 6);
        QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Arquivo"));
        QCOMPARE(m->data(m->index(0, 0)).toString(), QStringLiteral("AGENCIA.XML"));
        int advertencias = 0;
        for (int r = 0; r < m->rowCount(); ++r) {
            const QString arquivo = m->data(m->index(r, 0)).toString();
            QVERIFY2(arquivo != u"CONSELHO_MUNICIPAL.XML", "an unticked type was generated");
            QCOMPARE(m->data(m->index(r, 1)).toString(), QStringLiteral("CARGA INICIAL"));
            QVERIFY(f.arquivos()[r].estado != EstadoArquivo::EmAndamento);
            QVERIFY(!m->data(m->index(r, 0), Qt::DecorationRole).value<QIcon>().isNull());
            const QString status = m->data(m->index(r, ModeloArquivos::Status)).toString();
            const QVariant fundo = m->data(m->index(r, 3), Qt::BackgroundRole);
            if (status.endsWith(QStringLiteral("COM ERROS!"))) {
                QCOMPARE(fundo.value<QColor>(), QColor(0xff, 0xe6, 0xe6));
            } else if (status.endsWith(QStringLiteral("COM ADVERTÊNCIA!"))) {
                QCOMPARE(fundo.value<QColor>(), QApplication::palette().color(QPalette::Button));
                ++advertencias;
            } else {
                QVERIFY2(!fundo.isValid(), qPrintable(arquivo));
            }
        }
        QVERIFY(advertencias > 0);

        // The bars: the rows of the last file and the whole run complete.
        QCOMPARE(p2->value(), p2->maximum());
        QCOMPARE(p3->value(), p3->maximum());
        QVERIFY(p3->maximum() >= 56);
        const QString erros = controle<QLabel>(j.get(), "LblErros")->text();
        QCOMPARE(erros, f.ErrosGeral + f.ErroIgnorado > 0 ? f.textoErros() : QStringLiteral("..."));

        // The statements of the run, in the hidden memo; Ctrl+A selects them all.
        auto *memo = controle<QPlainTextEdit>(j.get(), "Memo1");
        QVERIFY(memo->toPlainText().contains(QStringLiteral("--############ CONSELHO_MUNICIPAL")) == false);
        QVERIFY(memo->toPlainText().contains(QStringLiteral("--############ ")));
        QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(memo->textCursor().selectedText().size(), memo->toPlainText().size());
    }

    void justificativaAbreNaPastaDoGrupo()
    {
        MensageiroTeste msg;
        auto j = abrir(msg);
        // As the main window hands it over: the manual-entry screen, on the run's folder.
        const ContextoTelas telas{*m_dm, msg, [] { return QString(); }};
        j->abrirJustificativaDoc = [&telas](QWidget *dono, const QString &pathXML, int tipo) {
            TFrmJustificaDoc tela(telas, dono);
            tela.PathXML = pathXML;
            tela.Tipo = tipo;
            tela.exec();
        };
        controle<QLineEdit>(j.get(), "EdtLocal")->setText(m_saida);
        grupo(j.get(), 1)->setChecked(true);
        QString caminho, pastaGrupo;
        int tipo = -1;
        bool cursorNormal = false;
        auto fecharTela = [&] {
            auto *tela = qobject_cast<TFrmJustificaDoc *>(QApplication::activeModalWidget());
            QVERIFY(tela);
            caminho = tela->PathXML;
            tipo = tela->Tipo;
            pastaGrupo = tela->PathTIPO();
            cursorNormal = !QApplication::overrideCursor();
            tela->reject();
        };
        // "Sim" to the question; the screen it opens is closed as soon as it shows.
        msg.aoMostrar = [&](const Mensagem &m) {
            if (m.texto != u"Deseja fazer a Justificativa dos Documentos não Enviados?")
                return 0;
            QTimer::singleShot(0, this, fecharTela);
            return int(Mensagem::Sim);
        };
        controle<QPushButton>(j.get(), "BtnConfirma")->click();
        QCOMPARE(caminho, m_saida);
        QCOMPARE(tipo, 1);
        QCOMPARE(pastaGrupo, m_saida + QStringLiteral("ORCAMENTO\\"));
        QVERIFY(cursorNormal);
        QCOMPARE(mensagensFinais(msg), 1);
        QVERIFY(!QApplication::overrideCursor());
    }

    void cancelarDuranteExecucao()
    {
        MensageiroTeste msg;
        auto j = abrir(msg);
        controle<QLineEdit>(j.get(), "EdtLocal")->setText(m_saida);
        grupo(j.get(), 0)->setChecked(true);
        auto *fechar = controle<QPushButton>(j.get(), "BtnFechar");
        QString legenda;
        connect(j->modeloArquivos(), &QAbstractItemModel::rowsInserted, this,
                [&](const QModelIndex &, int primeira) {
                    // A click that the window receives while it repaints during the third file.
                    if (primeira == 2) {
                        legenda = fechar->text();
                        QTest::mouseClick(fechar, Qt::LeftButton);
                    }
                });
        controle<QPushButton>(j.get(), "BtnConfirma")->click();

        QCOMPARE(legenda, QStringLiteral("Cancelar"));
        QVERIFY(j->frame().Parar);
        const int linhas = j->modeloArquivos()->rowCount();
        QVERIFY2(linhas >= 3 && linhas < linhasEsperadas(Grupos::Grupo::CargaInicial),
                 qPrintable(QString::number(linhas)));
        // The later steps only moved the bars, and the run ended as usual.
        auto *p3 = controle<QProgressBar>(j.get(), "P3");
        QCOMPARE(p3->value(), p3->maximum());
        QCOMPARE(mensagensFinais(msg), 1);
        QVERIFY(j->abaVisivel(j->tabErros()));
        QCOMPARE(fechar->text(), QStringLiteral("Fechar"));
        QVERIFY(j->isVisible());
        // No question about the justification: its step came after the stop.
        QVERIFY(!msg.textos().contains(
            QStringLiteral("Deseja fazer a Justificativa dos Documentos não Enviados?")));
    }

    void semSegundaExecucao()
    {
        MensageiroTeste msg;
        auto j = abrir(msg);
        controle<QLineEdit>(j.get(), "EdtLocal")->setText(m_saida);
        grupo(j.get(), 1)->setChecked(true);
        auto *confirma = controle<QPushButton>(j.get(), "BtnConfirma");
        bool tentou = false;
        connect(j->modeloArquivos(), &QAbstractItemModel::rowsInserted, this,
                [&](const QModelIndex &, int primeira) {
                    if (primeira != 1 || tentou)
                        return;
                    tentou = true;
                    QTest::mouseClick(confirma, Qt::LeftButton);
                    j->BtnConfirmaClick();
                });
        confirma->click();
        QVERIFY(tentou);
        // One run, whole: its list was not emptied by a second one, and it ended once.
        QCOMPARE(j->modeloArquivos()->rowCount(), linhasEsperadas(Grupos::Grupo::Orcamento));
        QCOMPARE(j->modeloArquivos()->data(j->modeloArquivos()->index(0, 0)).toString(),
                 QStringLiteral("AGENCIA.XML"));
        QCOMPARE(mensagensFinais(msg), 1);
        QCOMPARE(
            msg.textos().count(QStringLiteral("Deseja fazer a Justificativa dos Documentos não Enviados?")),
            1);
        QVERIFY(!j->frame().Parar);
    }

    void naoFechaDuranteExecucao()
    {
        MensageiroTeste msg;
        auto j = abrir(msg);
        controle<QLineEdit>(j.get(), "EdtLocal")->setText(m_saida);
        grupo(j.get(), 1)->setChecked(true);
        int fechou = -1;
        bool visivel = false;
        connect(j->modeloArquivos(), &QAbstractItemModel::rowsInserted, this,
                [&](const QModelIndex &, int primeira) {
                    if (primeira != 1)
                        return;
                    fechou = j->close();
                    visivel = j->isVisible();
                    controle<QSpinBox>(j.get(), "EdtNum")->setValue(99);
                });
        controle<QPushButton>(j.get(), "BtnConfirma")->click();
        QCOMPARE(fechou, 0);
        QVERIFY(visivel);
        // The close stopped the run; the run still ended with its message, and then the window
        // closed (saving its settings).
        QVERIFY(j->modeloArquivos()->rowCount() < linhasEsperadas(Grupos::Grupo::Orcamento));
        QCOMPARE(mensagensFinais(msg), 1);
        QVERIFY(j->isVisible());
        QTRY_VERIFY(!j->isVisible());
        const ParametrosTcemt p = ParametrosTcemt::ler(ParametrosTcemt::arquivo());
        QCOMPARE(p.tipoArquivo, 1);
        QCOMPARE(p.conciliacao, 99);
    }

    // ---- the file list and the log

    void listaArquivosCores()
    {
        MensageiroTeste msg;
        OuvinteModelo ouvinte;
        Aplic2013 frame(*m_dm, msg, &ouvinte);
        ModeloArquivos modelo(frame);
        ouvinte.modelo = &modelo;
        frame.Caminho = m_saida;
        frame.Pasta = QStringLiteral("CORES\\");
        frame.TipoPasta = QStringLiteral("MENSAL");
        QVERIFY(QDir().mkpath(m_saida + QStringLiteral("CORES")));
        DataSet uma({FieldDef::text(QStringLiteral("A"), 5)});
        uma.append();
        uma.setString(u"A", u"x");
        uma.post();
        DataSet vazia({FieldDef::text(QStringLiteral("A"), 5)});

        auto arquivo = [&](const char *nome, int erros, int avisos, DataSet &ds) {
            frame.ArqXML = QString::fromLatin1(nome);
            QVERIFY(frame.CRIAR_ARQ());
            for (int i = 0; i < avisos; ++i) {
                frame.Advertencia = true;
                frame.Log(QStringLiteral("aviso ") + QString::number(i), QStringLiteral("r"), i + 1);
            }
            for (int i = 0; i < erros; ++i)
                frame.Log(QStringLiteral("erro ") + QString::number(i), QStringLiteral("r"), i + 1);
            frame.Fecha_arq(ds.recordCount(), ds);
        };
        arquivo("ERROS.XML", 2, 1, uma);
        arquivo("AVISO.XML", 0, 1, uma);
        arquivo("CERTO.XML", 0, 0, uma);
        arquivo("VAZIO.XML", 0, 0, vazia);
        QCOMPARE(modelo.rowCount(), 4);

        struct Esperado
        {
            const char16_t *status;
            QColor fundo;
            EstadoArquivo estado;
        };
        const Esperado esperados[] = {
            {u"2 REGISTROS COM ERROS!", QColor(0xff, 0xe6, 0xe6), EstadoArquivo::ComErros},
            {u"COM ADVERTÊNCIA!", QApplication::palette().color(QPalette::Button),
             EstadoArquivo::ComAdvertencia},
            {u"", QColor(), EstadoArquivo::Gerado},
            {u"", QColor(), EstadoArquivo::SemRegistros},
        };
        for (int r = 0; r < 4; ++r) {
            QCOMPARE(modelo.data(modelo.index(r, ModeloArquivos::Status)).toString(),
                     QString::fromUtf16(esperados[r].status));
            for (int c = 0; c < ModeloArquivos::NColunas; ++c)
                QCOMPARE(modelo.data(modelo.index(r, c), Qt::BackgroundRole).value<QColor>(),
                         esperados[r].fundo);
            const QImage figura =
                modelo.data(modelo.index(r, 0), Qt::DecorationRole).value<QIcon>().pixmap(16, 16).toImage();
            QCOMPARE(figura, Figuras::estado(esperados[r].estado).pixmap(16, 16).toImage());
        }
        QCOMPARE(modelo.data(modelo.index(2, ModeloArquivos::Registros)).toString(), QStringLiteral("1"));
        QCOMPARE(modelo.data(modelo.index(3, ModeloArquivos::Registros)).toString(), QStringLiteral("0"));
        // The pictures tell the states apart.
        QVERIFY(Figuras::estado(EstadoArquivo::Gerado).pixmap(16, 16).toImage() !=
                Figuras::estado(EstadoArquivo::ComErros).pixmap(16, 16).toImage());
        QVERIFY(Figuras::mensagemLog(u"ERRO").pixmap(16, 16).toImage() !=
                Figuras::mensagemLog(u"ADVERTENCIA").pixmap(16, 16).toImage());
    }

    void logOrdenaECopiaCelula()
    {
        MensageiroTeste msg;
        auto j = abrir(msg);
        Aplic2013 &f = j->frame();
        f.TipoPasta = QStringLiteral("MENSAL");
        const QString longa = QStringLiteral("Descrição longa que não cabe na coluna: ") + QString(300, u'x');
        f.ArqXML = QStringLiteral("B.XML");
        f.Log(longa, QStringLiteral("Resolver B"), 2);
        f.ArqXML = QStringLiteral("C.XML");
        f.Advertencia = true;
        f.Log(QStringLiteral("aviso C"), QStringLiteral("Resolver C"), 1);
        f.ArqXML = QStringLiteral("A.XML");
        f.Log(QStringLiteral("erro A"), QStringLiteral("Resolver A"), 7);

        j->paginas()->setTabVisible(j->paginas()->indexOf(j->tabErros()), true);
        j->paginas()->setCurrentWidget(j->tabErros());
        GradeDados *grade = j->gridLog();
        ModeloDataSet *m = j->modeloLog();
        QCOMPARE(m->rowCount(), 3);
        const QStringList titulos = {QStringLiteral("MSG"),
                                     QStringLiteral("Arquivo XML"),
                                     QStringLiteral("Descrição do Erro / Advertência"),
                                     QStringLiteral("Como Resolver"),
                                     QStringLiteral("N.º Registros"),
                                     QStringLiteral("Tipo de Arquivo"),
                                     QStringLiteral("Data de Geração"),
                                     QStringLiteral("Hora")};
        for (int c = 0; c < titulos.size(); ++c)
            QCOMPARE(m->headerData(c, Qt::Horizontal).toString(), titulos[c]);
        QVERIFY(grade->itemDelegateForColumn(0));
        QCOMPARE(m->data(m->index(1, 0)).toString().trimmed(), QStringLiteral("ADVERTENCIA"));

        // A click on a cell puts its whole text under the grid; so does moving with the keys.
        QCoreApplication::processEvents();
        const QRect celula = grade->visualRect(m->index(0, 2));
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, celula.center());
        auto *memo = controle<QPlainTextEdit>(j.get(), "MemoLog");
        QCOMPARE(memo->toPlainText(), longa);
        QTest::keyClick(grade, Qt::Key_Down);
        QCOMPARE(memo->toPlainText(), QStringLiteral("aviso C"));
        QTest::keyClick(grade, Qt::Key_Right);
        QCOMPARE(memo->toPlainText(), QStringLiteral("Resolver C"));

        // A click on a column title sorts by it, then the other way.
        auto arquivos = [&] {
            QStringList a;
            for (int r = 0; r < m->rowCount(); ++r)
                a << m->data(m->index(r, 1)).toString();
            return a;
        };
        auto clicarTitulo = [&](int coluna) {
            QHeaderView *h = grade->horizontalHeader();
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                              QPoint(h->sectionViewportPosition(coluna) + h->sectionSize(coluna) / 2, 5));
        };
        clicarTitulo(1);
        QCOMPARE(arquivos(),
                 (QStringList{QStringLiteral("A.XML"), QStringLiteral("B.XML"), QStringLiteral("C.XML")}));
        clicarTitulo(1);
        QCOMPARE(arquivos(),
                 (QStringList{QStringLiteral("C.XML"), QStringLiteral("B.XML"), QStringLiteral("A.XML")}));

        // "Imprimir" opens the printed log.
        QString pagina;
        QTimer::singleShot(50, this, [&] {
            if (auto *v = qobject_cast<rel::JanelaVisualizacao *>(QApplication::activeModalWidget())) {
                pagina = v->rotuloPagina();
                v->close();
            }
        });
        QTest::mouseClick(controle<QPushButton>(j.get(), "BtnImprimir"), Qt::LeftButton);
        QVERIFY2(pagina.startsWith(QStringLiteral("Página 1 de")), qPrintable(pagina));
        QVERIFY(msg.mostradas.isEmpty());
        // An empty log is not printed.
        f.recriarLog();
        QTest::mouseClick(controle<QPushButton>(j.get(), "BtnImprimir"), Qt::LeftButton);
        QCOMPARE(msg.textos(), QStringList{QStringLiteral("Não há registros para Imprimir!!!")});
    }
};

QTEST_MAIN(TstFrmAplic2013)
#include "tst_frmaplic2013.moc"
