/*
 * Window for the LRF export: the constructor builds and connects the widgets, FormShow loads the
 * year, the entity list and the saved folder and period on first display, and BtnConfirmaClick
 * gathers the ticks into OpcoesLrf and runs GeradorLrf on the GUI thread. Before the run it
 * repeats the generator's checks so their messages appear in boxes. A listener drives the two
 * progress bars and the two logs; it calls processEvents, so input can arrive mid-run, which
 * m_rodando guards against for both the start button and closing. Closing saves the folder and
 * period to the INI file.
 */
#include "FrmLRF2013.h"

#include "lrf/GeradorLrf.h"
#include "platform/IniFile.h"
#include "shell/BaseDados.h"
#include "shell/Funcoes.h"
#include "shell/Mensagens.h"
#include "shell/ui/Telas.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSqlError>
#include <QSqlQuery>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// INI section holding the folder (CAMINHOLRF) and the period index (BIMESTRELRF).
const QString kSecao = QStringLiteral("TCEMT");

// Sets the object name and returns the same pointer so creating and naming fit one expression.
template <typename W> W *nomeado(W *w, const char *nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

QPlainTextEdit *memo(QWidget *pai, const char *nome)
{
    auto *m = nomeado(new QPlainTextEdit(pai), nome);
    m->setReadOnly(true);
    m->setStyleSheet(QStringLiteral("QPlainTextEdit { color: lime; background: black; }"));
    return m;
}

/// The window's progress bars and logs, repainted as the run goes.
class OuvinteJanela : public OuvinteLrf
{
public:
    // The widgets belong to the window; this listener only points to them and lives on
    // BtnConfirmaClick's stack for one run.
    OuvinteJanela(QProgressBar *prBar, QProgressBar *pbar2, QPlainTextEdit *memo1, QPlainTextEdit *memo2)
        : m_prBar(prBar), m_pbar2(pbar2), m_memo1(memo1), m_memo2(memo2)
    {}
    void log(const QString &linha) override { m_memo1->appendPlainText(linha); }
    void traco(const QString &texto) override { m_memo2->appendPlainText(texto); }
    void arquivoAberto(int linhas) override
    {
        // A maximum of at least 1 keeps a query with no rows from giving a 0..0 range, which Qt
        // shows as a busy bar.
        m_prBar->setMaximum(qMax(linhas, 1));
        m_prBar->setValue(0);
        // Lets the window repaint between files while the run blocks the GUI thread.
        QApplication::processEvents();
    }
    void linhaEscrita(int n) override { m_prBar->setValue(n); }
    // Counts files dealt with; its maximum is the number of ticked boxes, set in BtnConfirmaClick.
    void arquivoConcluido() override { m_pbar2->setValue(m_pbar2->value() + 1); }

private:
    QProgressBar *m_prBar;
    QProgressBar *m_pbar2;
    QPlainTextEdit *m_memo1;
    QPlainTextEdit *m_memo2;
};

} // namespace

TFrmLRF2013::TFrmLRF2013(TDM &dm, Mensageiro &mensageiro, QString arquivoIni, QWidget *pai)
    : QWidget(pai), m_dm(dm), m_msg(mensageiro), m_arquivoIni(std::move(arquivoIni))
{
    setObjectName(QStringLiteral("FrmLRF2013"));
    setWindowTitle(QStringLiteral("Gerador de Arquivos da LRF Cidadão"));

    auto *grupoBimestre = new QGroupBox(QStringLiteral("   Bimestre:   "), this);
    m_cbBimestre = nomeado(new QComboBox(grupoBimestre), "cbBimestre");
    // Item i-1 is period index i-1, so currentIndex is passed directly as bimestre 0..5.
    for (int i = 1; i <= 6; ++i)
        m_cbBimestre->addItem(QString::number(i) + QStringLiteral("º Bim"));
    (new QVBoxLayout(grupoBimestre))->addWidget(m_cbBimestre);

    m_lista = nomeado(new QListWidget(this), "Lista");

    m_checkTodos = nomeado(new QCheckBox(QStringLiteral("Marca/Desmarca Todos"), this), "CheckTodos");
    QFont negrito = m_checkTodos->font();
    negrito.setBold(true);
    m_checkTodos->setFont(negrito);
    m_checkTodos->setChecked(true);

    auto *grupoArquivos = new QGroupBox(QStringLiteral("   Arquivos a serem gerados   "), this);
    auto *gradeArquivos = new QGridLayout(grupoArquivos);
    // The boxes in the order of their names.
    QList<Lrf::InfoArquivo> ordem(Lrf::arquivos().begin(), Lrf::arquivos().end());
    // Sorting affects only the display; m_caixas is keyed by the enum value, so lookups do not
    // depend on the box order.
    std::sort(ordem.begin(), ordem.end(), [](const Lrf::InfoArquivo &a, const Lrf::InfoArquivo &b) {
        return QStringView(a.rotulo) < QStringView(b.rotulo);
    });
    for (qsizetype i = 0; i < ordem.size(); ++i) {
        const Lrf::InfoArquivo &info = ordem[i];
        auto *c = new QCheckBox(QString::fromUtf16(info.rotulo), grupoArquivos);
        // The object name is the label before its first dot: "Ded_orcd.txt" gives "Ded_orcd".
        c->setObjectName(QString::fromUtf16(info.rotulo).section(u'.', 0, 0));
        c->setChecked(true);
        if (!info.produzido)
            c->setStyleSheet(QStringLiteral("QCheckBox { color: red; }"));
        // Boxes fill columns of seven rows: box 9 goes to row 2, column 1.
        gradeArquivos->addWidget(c, int(i % 7), int(i / 7));
        m_caixas.insert(int(info.arquivo), c);
    }

    auto *grupoPasta = new QGroupBox(QStringLiteral("   Diretório para criação dos arquivos:    "), this);
    m_edDiretorio = nomeado(new QLineEdit(grupoPasta), "edDiretorio");
    m_sb = nomeado(new QToolButton(grupoPasta), "SB");
    m_sb->setText(QStringLiteral("..."));
    auto *linhaPasta = new QHBoxLayout(grupoPasta);
    linhaPasta->addWidget(m_edDiretorio, 1);
    linhaPasta->addWidget(m_sb);

    m_prBar = nomeado(new QProgressBar(this), "PrBar");
    m_pbar2 = nomeado(new QProgressBar(this), "PBAR2");
    m_prBar->setValue(0);
    m_pbar2->setValue(0);
    m_memo1 = memo(this, "Memo1");
    m_memo2 = memo(this, "Memo2");
    m_memo2->setVisible(false);

    m_btnConfirma = nomeado(new QPushButton(QStringLiteral("Iniciar Geração"), this), "BtnConfirma");
    m_btnFechar = nomeado(new QPushButton(QStringLiteral("Fechar"), this), "BtnFechar");
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(m_btnConfirma);
    botoes->addWidget(m_btnFechar);

    auto *esquerda = new QVBoxLayout;
    esquerda->addWidget(grupoBimestre);
    esquerda->addWidget(new QLabel(QStringLiteral("Entidade:"), this));
    esquerda->addWidget(m_lista, 1);
    auto *direita = new QVBoxLayout;
    direita->addWidget(m_checkTodos);
    direita->addWidget(grupoArquivos);
    direita->addWidget(grupoPasta);
    auto *meio = new QHBoxLayout;
    meio->addLayout(esquerda, 1);
    meio->addLayout(direita, 1);

    auto *l = new QVBoxLayout(this);
    l->addWidget(Telas::criarFaixaTitulo(QStringLiteral("Gerador de Arquivos TXT (LRF Cidadão 2013)"), this));
    l->addLayout(meio);
    l->addWidget(m_prBar);
    l->addWidget(m_pbar2);
    l->addWidget(m_memo1, 1);
    l->addWidget(m_memo2, 1);
    l->addLayout(botoes);

    // A replaceable chooser; SBClick tests it for being empty before calling it.
    escolherPasta = [](QWidget *dono, const QString &titulo) {
        return QFileDialog::getExistingDirectory(dono, titulo);
    };

    connect(m_btnConfirma, &QPushButton::clicked, this, &TFrmLRF2013::BtnConfirmaClick);
    connect(m_btnFechar, &QPushButton::clicked, this, &TFrmLRF2013::BtnFecharClick);
    connect(m_checkTodos, &QCheckBox::clicked, this, &TFrmLRF2013::CheckTodosClick);
    connect(m_sb, &QToolButton::clicked, this, &TFrmLRF2013::SBClick);
    // Ctrl+F10 shows or hides the query trace wherever the focus is in the window.
    auto *atalho = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F10), this);
    atalho->setContext(Qt::WidgetWithChildrenShortcut);
    connect(atalho, &QShortcut::activated, this, [this] { m_memo2->setVisible(!m_memo2->isVisible()); });
    resize(900, 680);
}

TFrmLRF2013::~TFrmLRF2013() = default;

void TFrmLRF2013::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Loads only on the first show, so a later show keeps the ticked entities instead of
    // rebuilding the list.
    if (!m_mostrada) {
        m_mostrada = true;
        FormShow();
    }
}

void TFrmLRF2013::closeEvent(QCloseEvent *e)
{
    // Refused while a run is in progress, since processEvents can deliver a close request mid-run.
    if (m_rodando) {
        e->ignore();
        return;
    }
    GravaINI();
    e->accept();
}

void TFrmLRF2013::FormShow()
{
    try {
        AnoATU = m_dm.lerCliente().mexer;
    } catch (const std::exception &e) {
        // On failure AnoATU keeps its previous value and loading the list still goes on.
        m_msg.erro(QString::fromUtf8(e.what()));
    }

    m_lista->clear();
    QSqlQuery q(m_dm.Conexao());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA ASCENDING"))) {
        m_msg.erro(q.lastError().text());
    } else {
        QList<QPair<int, QString>> entidades;
        qsizetype largura = 0;
        while (q.next()) {
            const QString numero = q.value(0).toString();
            // largura ends as the length of the longest entity number text from the query; it
            // sizes both Formato and each entry's number.
            largura = qMax(largura, numero.size());
            entidades.append({q.value(0).toInt(), q.value(1).toString()});
        }
        Formato = Funcoes::Replic(int(largura), u'0');
        for (const auto &[numero, nome] : std::as_const(entidades)) {
            auto *item = new QListWidgetItem(
                Funcoes::IntZero(int(largura), numero) + QStringLiteral(" - ") + nome, m_lista);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
            // The number kept in UserRole is what entidadesMarcadas reads, so the label text is
            // never parsed.
            item->setData(Qt::UserRole, numero);
        }
    }

    const IniFile ini(m_arquivoIni);
    m_edDiretorio->setText(ini.lerTexto(kSecao, QStringLiteral("CAMINHOLRF")));
    // Without a saved value the first period is chosen.
    m_cbBimestre->setCurrentIndex(ini.lerInteiro(kSecao, QStringLiteral("BIMESTRELRF"), 0));
}

// Checked entity numbers in list order; an empty list means every entity.
QList<int> TFrmLRF2013::entidadesMarcadas() const
{
    QList<int> r;
    for (int i = 0; i < m_lista->count(); ++i)
        if (m_lista->item(i)->checkState() == Qt::Checked)
            r << m_lista->item(i)->data(Qt::UserRole).toInt();
    return r;
}

void TFrmLRF2013::BtnConfirmaClick()
{
    // Guards against a click delivered through processEvents during a run.
    if (m_rodando)
        return;
    OpcoesLrf o;
    for (auto it = m_caixas.cbegin(); it != m_caixas.cend(); ++it)
        if (it.value()->isChecked())
            o.arquivos.insert(Lrf::Arquivo(it.key()));
    // Set before the checks so the bar resets even when the run is refused; at least 1 when
    // nothing is ticked.
    m_pbar2->setMaximum(qMax(int(o.arquivos.size()), 1));
    m_pbar2->setValue(0);

    if (m_cbBimestre->currentIndex() < 0) {
        m_msg.mostrar(
            Telas::caixa(QStringLiteral("Atenção"), GeradorLrf::kSemBimestre, Mensagem::Icone::Informacao));
        return;
    }
    if (!GeradorLrf::pastaExiste(m_edDiretorio->text())) {
        m_msg.mostrar(
            Telas::caixa(QStringLiteral("Atenção"), GeradorLrf::kSemPasta, Mensagem::Icone::Atencao));
        // The chooser opens right after the message, but the run is not started; the user must
        // click again.
        SBClick();
        return;
    }
    o.ano = AnoATU;
    o.bimestre = m_cbBimestre->currentIndex();
    o.entidades = entidadesMarcadas();
    o.pasta = m_edDiretorio->text();
    if (o.entidades.size() > Lrf::kMaximoEntidades) {
        m_msg.mostrar(
            Telas::caixa(QStringLiteral("Atenção"),
                         QStringLiteral("Marque no máximo %1 entidades.").arg(Lrf::kMaximoEntidades),
                         Mensagem::Icone::Atencao));
        return;
    }
    m_memo1->clear();

    OuvinteJanela ouvinte(m_prBar, m_pbar2, m_memo1, m_memo2);
    GeradorLrf gerador(m_dm.Conexao(), &ouvinte);
    // The buttons are disabled and m_rodando is set only around executar, and both are restored
    // after it returns.
    m_rodando = true;
    m_btnConfirma->setEnabled(false);
    m_btnFechar->setEnabled(false);
    const ResultadoLrf r = gerador.executar(o);
    m_rodando = false;
    m_btnConfirma->setEnabled(true);
    m_btnFechar->setEnabled(true);
    // A refused query is shown as an error and the other stops as a warning; a completed run shows
    // only its log.
    if (r.fim == ResultadoLrf::Fim::Abortada)
        m_msg.erro(r.mensagem);
    else if (r.fim != ResultadoLrf::Fim::Concluida)
        m_msg.atencao(r.mensagem);
}

void TFrmLRF2013::CheckTodosClick()
{
    // Applies to every box, including the red ones that are not produced.
    for (QCheckBox *c : std::as_const(m_caixas))
        c->setChecked(m_checkTodos->isChecked());
}

void TFrmLRF2013::SBClick()
{
    const QString pasta = escolherPasta
                              ? escolherPasta(this, QStringLiteral("Selecione onde o Arquivo será Gerado"))
                              : QString();
    if (pasta.isEmpty())
        return;
    // A trailing "/" is added; caminhoArquivo accepts the folder either way.
    m_edDiretorio->setText(pasta.endsWith(u'/') ? pasta : pasta + u'/');
}

void TFrmLRF2013::BtnFecharClick()
{
    close();
}

void TFrmLRF2013::GravaINI()
{
    IniFile ini(m_arquivoIni);
    ini.gravarTexto(kSecao, QStringLiteral("CAMINHOLRF"), m_edDiretorio->text());
    ini.gravarInteiro(kSecao, QStringLiteral("BIMESTRELRF"), m_cbBimestre->currentIndex());
    QString erro;
    // A failed save is reported, but closeEvent still accepts the close.
    if (!ini.salvar(&erro))
        m_msg.erro(erro);
}
