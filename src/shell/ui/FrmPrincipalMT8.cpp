#include "shell/ui/FrmPrincipalMT8.h"

#include "shell/BaseDados.h"
#include "shell/Principal.h"
#include "shell/TrataErros.h"
#include "shell/ui/FrmAguardeVista.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBox>
#include <QUrl>
#include <QVBoxLayout>

namespace {

struct DefBotao
{
    TFrmPrincipalMT8::Botao botao;
    const char16_t *legenda;
    const char *nome;
    int grupo; // 0 Aplic, 1 Configurações, 2 Anexos, -1 below the groups
};

using B = TFrmPrincipalMT8::Botao;
constexpr DefBotao kBotoes[] = {
    {B::GeraXml, u"Gera XML 2013", "SpeedButton3", 0},
    {B::VisualizarXml, u"Visualizar XML", "SpeedButton8", 0},
    {B::LanctoManual, u"Lançto. Manual", "SpeedButton5", 0},
    {B::SitePug, u"Site PUG", "SpeedButton7", 0},
    {B::LrfCid, u"LRF Cid.", "SpeedButton13", 0},
    {B::AnexosTce, u"Anexos TCE/MT", "SpeedButton2", 2},
    {B::Entidade, u"Entidade", "SpeedButton4", 1},
    {B::FonteDespesa, u"Fonte Despesa", "SpeedButton9", 1},
    {B::FonteReceita, u"Fonte Receita", "SpeedButton10", 1},
    {B::FonteRestos, u"Fonte Restos", "SpeedButton11", 1},
    {B::TipoOrgao, u"Tipo de Orgão", "SpeedButton12", 1},
    {B::Gerais, u"Gerais", "SpeedButton6", 1},
    {B::Sair, u"Sair", "SpeedButton1", -1},
};

bool precisaFabrica(B b)
{
    return b != B::SitePug && b != B::Sair;
}

/// A status-bar label that shows its whole text when there is room and, when the window is too
/// narrow, the text cut with "…" and whole in its tooltip. `text()` is always the whole text.
class RotuloElidido : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *e) override
    {
        const QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        const QString cortado = fontMetrics().elidedText(text(), Qt::ElideRight, r.width());
        setToolTip(cortado == text() ? QString() : text());
        if (cortado == text()) {
            QLabel::paintEvent(e);
            return;
        }
        QFrame::paintEvent(e);
        QPainter p(this);
        p.drawText(r, int(alignment()), cortado);
    }
};

/// The main area: the child windows over a background that names the product and the entity.
class AreaPrincipal : public QMdiArea
{
public:
    using QMdiArea::QMdiArea;

protected:
    void paintEvent(QPaintEvent *e) override
    {
        QMdiArea::paintEvent(e);
        QPainter p(viewport());
        const QRect r = viewport()->rect();
        QFont titulo = font();
        titulo.setPointSizeF(titulo.pointSizeF() * 2.2);
        titulo.setBold(true);
        p.setPen(QColor(0x9A, 0x9A, 0x9A));
        p.setFont(titulo);
        const int meio = r.height() / 2;
        p.drawText(QRect(r.left(), r.top(), r.width(), meio - 4), Qt::AlignHCenter | Qt::AlignBottom,
                   property("titulo").toString());
        QFont entidade = font();
        entidade.setPointSizeF(entidade.pointSizeF() * 1.4);
        p.setFont(entidade);
        p.drawText(QRect(r.left(), meio + 4, r.width(), r.height() - meio - 4),
                   Qt::AlignHCenter | Qt::AlignTop, property("entidade").toString());
    }
};

} // namespace

TFrmPrincipalMT8::TFrmPrincipalMT8(TDM &dm, Mensageiro &mensageiro, QWidget *pai)
    : QMainWindow(pai), m_dm(dm), m_msg(mensageiro)
{
    setObjectName(QStringLiteral("FrmPrincipalMT8"));
    // FormCreate: caption and version.
    setWindowTitle(Principal::tituloJanela(QCoreApplication::applicationFilePath()));
    m_area = new AreaPrincipal(this);
    m_area->setObjectName(QStringLiteral("AreaMdi"));
    m_area->setProperty("titulo", QStringLiteral("ZUNA 8.0 - MÓDULO TCE/MT"));
    m_area->setBackground(QColor(0xE8, 0xE8, 0xE8));
    setCentralWidget(m_area);
    montarBarraLateral();
    montarBarraStatus();
    resize(1200, 800);
}

TFrmPrincipalMT8::~TFrmPrincipalMT8() = default;

void TFrmPrincipalMT8::montarBarraLateral()
{
    auto *lateral = new QWidget(this);
    lateral->setObjectName(QStringLiteral("BarraLateral"));
    lateral->setFixedWidth(190);
    auto *l = new QVBoxLayout(lateral);
    l->setContentsMargins(4, 4, 4, 4);

    m_barra = new QToolBox(lateral);
    m_barra->setObjectName(QStringLiteral("GrupoBarra"));
    const char16_t *grupos[] = {u"Aplic", u"Configurações", u"Anexos"};
    QVBoxLayout *paginas[3];
    for (int g = 0; g < 3; ++g) {
        auto *pagina = new QWidget(m_barra);
        paginas[g] = new QVBoxLayout(pagina);
        paginas[g]->setContentsMargins(2, 2, 2, 2);
        m_barra->addItem(pagina, QString::fromUtf16(grupos[g]));
    }
    for (const DefBotao &d : kBotoes) {
        auto *b = new QPushButton(QString::fromUtf16(d.legenda));
        b->setObjectName(QString::fromLatin1(d.nome));
        b->setMinimumHeight(30);
        m_botoes.insert(d.botao, b);
        const B qual = d.botao;
        connect(b, &QPushButton::clicked, this, [this, qual] { acionar(qual); });
        if (d.grupo >= 0)
            paginas[d.grupo]->addWidget(b);
        if (precisaFabrica(d.botao))
            b->setEnabled(false); // until its screen is registered
    }
    for (auto *p : paginas)
        p->addStretch(1);
    l->addWidget(m_barra, 1);
    l->addWidget(m_botoes.value(B::Sair));

    auto *dock = new QWidget(this);
    auto *principal = new QWidget(this);
    auto *h = new QHBoxLayout(principal);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    h->addWidget(lateral);
    h->addWidget(m_area, 1);
    setCentralWidget(principal);
    delete dock;
}

void TFrmPrincipalMT8::montarBarraStatus()
{
    auto rotulo = [this](const char *nome) {
        auto *r = new RotuloElidido(this);
        r->setObjectName(QString::fromLatin1(nome));
        r->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return r;
    };
    m_rolagem = rotulo("Rolagem");
    m_textoRolagem = QStringLiteral("Tribunal de Contas do Estado do Mato Grosso");
    m_rolagem->setText(m_textoRolagem);
    // Wide enough for the whole text, whatever the font: it rolls within the label.
    m_rolagem->setFixedWidth(
        m_rolagem->fontMetrics().horizontalAdvance(m_textoRolagem + QStringLiteral("  ")) +
        2 * m_rolagem->frameWidth() + 8);
    m_exerc = rotulo("Exerc");
    m_exerc->setText(QStringLiteral("Ex: "));
    m_hora = rotulo("Hora");
    m_data = rotulo("Data");
    m_vrs = rotulo("Vrs");
    m_vrs->setText(QStringLiteral("Vrs: ") + Principal::GetBuildInfo());
    m_cliente = rotulo("SCliente");
    statusBar()->addWidget(m_rolagem);
    statusBar()->addWidget(m_exerc);
    statusBar()->addWidget(m_hora);
    statusBar()->addWidget(m_data);
    statusBar()->addWidget(m_vrs);
    statusBar()->addWidget(m_cliente, 1);

    m_timerRolagem = new QTimer(this);
    m_timerRolagem->setInterval(50);
    int passo = 0;
    connect(m_timerRolagem, &QTimer::timeout, this, [this, passo]() mutable {
        const QString base = m_textoRolagem + QStringLiteral("     ");
        passo = (passo + 1) % (int(base.size()) * 4);
        const int i = passo / 4;
        m_rolagem->setText(base.mid(i) + base.left(i));
    });
    m_timerRelogio = new QTimer(this);
    m_timerRelogio->setInterval(1000);
    auto relogio = [this] {
        const QDateTime agora = QDateTime::currentDateTime();
        m_hora->setText(agora.time().toString(QStringLiteral("H:mm:ss")));
        m_data->setText(
            QLocale(QLocale::Portuguese, QLocale::Brazil).toString(agora.date(), QLocale::LongFormat));
    };
    connect(m_timerRelogio, &QTimer::timeout, this, relogio);
    relogio();
}

void TFrmPrincipalMT8::registrarTela(Botao b, Fabrica fabrica)
{
    m_fabricas.insert(b, std::move(fabrica));
    if (QPushButton *btn = m_botoes.value(b))
        btn->setEnabled(true);
}

void TFrmPrincipalMT8::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    if (!m_iniciado) {
        m_iniciado = true;
        m_timerRolagem->start();
        m_timerRelogio->start();
        QTimer::singleShot(0, this, [this] {
            if (!FormShow())
                emit finalizar(1);
        });
    }
}

bool TFrmPrincipalMT8::FormShow()
{
    const Principal::Inicio r = Principal::FormShow(m_dm, m_msg);
    if (!r.anoAtu.isEmpty()) {
        m_exerc->setText(QStringLiteral("Ex: ") + r.anoAtu);
        m_cliente->setText(r.cliente);
        m_area->setProperty("entidade", r.cliente);
        m_area->viewport()->update();
    }
    m_barra->setCurrentIndex(0);
    return r.ok;
}

QString TFrmPrincipalMT8::VerSeTemProgAplic()
{
    return Principal::VerSeTemProgAplic(Principal::AnoAtu(), m_msg);
}

QWidget *TFrmPrincipalMT8::filhaAtiva() const
{
    QMdiSubWindow *s = m_area->activeSubWindow();
    if (!s && !m_area->subWindowList().isEmpty())
        s = m_area->subWindowList().constLast();
    return s;
}

void TFrmPrincipalMT8::acionar(Botao b)
{
    switch (b) {
    case B::Sair:
        sair();
        return;
    case B::SitePug:
        QDesktopServices::openUrl(QUrl(Principal::enderecoPug()));
        return;
    case B::GeraXml:
    case B::LanctoManual:
        abrirFilha(b, false);
        return;
    case B::AnexosTce:
    case B::Entidade:
        abrirFilha(b, true);
        return;
    case B::LrfCid:
        if (Principal::AnoAtu().toInt() > 2012)
            abrirFilha(b, false);
        else
            Principal::iniciarLrfExterno(m_msg);
        return;
    case B::FonteDespesa:
    case B::FonteReceita:
    case B::FonteRestos:
        if (VerSeTemProgAplic().isEmpty())
            return;
        abrirModal(b);
        return;
    case B::TipoOrgao: {
        const QString pasta = VerSeTemProgAplic();
        if (pasta.isEmpty())
            return;
        const QDir dir(TrataErros::CaminhoNativo(pasta));
        if (dir.entryList({QStringLiteral("TIPO_ORGAO.XML")}, QDir::Files).isEmpty()) {
            m_msg.mostrar(
                {QStringLiteral("Atenção"),
                 QStringLiteral("Tabela Interna \"TIPO_ORGAO\" pertencente ao Aplic não Econtrada!!!"),
                 Mensagem::Icone::Atencao,
                 Mensagem::Ok,
                 0,
                 {}});
            return;
        }
        abrirModal(b);
        return;
    }
    case B::VisualizarXml:
    case B::Gerais:
        abrirModal(b);
        return;
    }
}

void TFrmPrincipalMT8::abrirFilha(Botao b, bool comEspera)
{
    const Fabrica fabrica = m_fabricas.value(b);
    if (!fabrica)
        return;
    std::unique_ptr<TfrmAguardeVista> espera;
    if (comEspera) {
        espera = std::make_unique<TfrmAguardeVista>();
        espera->mostrar();
    }
    // One working screen at a time: the active one goes first. A screen that refuses to close
    // (a generation under way) stays, and the new one is not opened.
    for (QMdiSubWindow *s : m_area->subWindowList()) {
        if (!s->close())
            return;
        delete s;
    }
    setUpdatesEnabled(false);
    QWidget *tela = fabrica(nullptr);
    if (tela) {
        tela->setAttribute(Qt::WA_DeleteOnClose);
        QMdiSubWindow *s = m_area->addSubWindow(tela);
        s->setAttribute(Qt::WA_DeleteOnClose);
        s->showMaximized();
    }
    setUpdatesEnabled(true);
}

void TFrmPrincipalMT8::abrirModal(Botao b)
{
    const Fabrica fabrica = m_fabricas.value(b);
    if (!fabrica)
        return;
    std::unique_ptr<QWidget> tela(fabrica(this));
    if (auto *d = qobject_cast<QDialog *>(tela.get()))
        d->exec();
}

void TFrmPrincipalMT8::sair()
{
    if (QWidget *filha = filhaAtiva(); filha && filha->isVisible()) {
        filha->close();
        return;
    }
    const int r = m_msg.mostrar({QStringLiteral("Atenção"),
                                 QStringLiteral("Deseja Finalizar o Módulo TCE/MT?"),
                                 Mensagem::Icone::Pergunta,
                                 Mensagem::Sim | Mensagem::Nao,
                                 Mensagem::Nao,
                                 {}});
    if (r == Mensagem::Sim)
        emit finalizar(0);
}

void TFrmPrincipalMT8::closeEvent(QCloseEvent *e)
{
    // A working screen may refuse to close (a generation run in progress).
    for (QMdiSubWindow *s : m_area->subWindowList()) {
        if (!s->close()) {
            e->ignore();
            return;
        }
    }
    Principal::definirAnoAtu({});
    QMainWindow::closeEvent(e);
}
