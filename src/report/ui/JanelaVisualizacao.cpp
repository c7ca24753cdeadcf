#include "report/ui/JanelaVisualizacao.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace rel {

namespace {
constexpr int kBorda = 12; // pixels of grey around the sheet
constexpr int kZoomLargura = -1;
constexpr int kZoomPagina = -2;
} // namespace

FolhaVisualizacao::FolhaVisualizacao(const Documento &documento, QWidget *parent)
    : QWidget(parent), m_documento(documento)
{
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

double FolhaVisualizacao::pixelsPorMm() const
{
    return logicalDpiX() / 25.4;
}

void FolhaVisualizacao::mostrar(int pagina, double percentual)
{
    m_pagina = pagina;
    m_percentual = percentual;
    const QSizeF mm = m_documento.configuracao.tamanhoMm();
    const double escala = pixelsPorMm() * percentual / 100.0;
    resize(int(mm.width() * escala) + 2 * kBorda, int(mm.height() * escala) + 2 * kBorda);
    update();
}

void FolhaVisualizacao::destacar(const QString &texto)
{
    m_destaque = texto;
    update();
}

void FolhaVisualizacao::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Dark));
    if (m_pagina < 0 || m_pagina >= m_documento.quantidadePaginas())
        return;
    const double escala = pixelsPorMm() * m_percentual / 100.0;
    const QSizeF mm = m_documento.paginas[size_t(m_pagina)].tamanho;
    const QRectF folha(kBorda, kBorda, mm.width() * escala, mm.height() * escala);
    p.fillRect(folha.translated(3, 3), QColor(0, 0, 0, 80));
    p.fillRect(folha, Qt::white);
    p.translate(folha.topLeft());
    if (!m_destaque.isEmpty()) {
        for (const ItemPagina &item : m_documento.paginas[size_t(m_pagina)].itens) {
            if (item.tipo == ItemPagina::Tipo::Texto &&
                item.textoCompleto().contains(m_destaque, Qt::CaseInsensitive)) {
                const QRectF r = item.area;
                p.fillRect(QRectF(r.x() * escala, r.y() * escala, r.width() * escala, r.height() * escala),
                           QColor(255, 235, 59, 140));
            }
        }
    }
    m_documento.pintarPagina(p, m_pagina, escala);
}

JanelaVisualizacao::JanelaVisualizacao(Documento documento, QWidget *parent)
    : QDialog(parent), m_documento(std::move(documento)), m_navegacao(m_documento.quantidadePaginas())
{
    setWindowTitle(m_documento.titulo.isEmpty() ? QStringLiteral("Visualização do Relatório")
                                                : m_documento.titulo);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    resize(1000, 720);

    auto *barra = new QToolBar(this);
    barra->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QStyle *s = style();
    QAction *acaoImprimir =
        barra->addAction(s->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("Imprimir"));
    QAction *acaoPdf =
        barra->addAction(s->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Salvar PDF"));
    barra->addSeparator();
    m_primeira = barra->addAction(s->standardIcon(QStyle::SP_MediaSkipBackward), QStringLiteral("Primeira"));
    m_anterior = barra->addAction(s->standardIcon(QStyle::SP_MediaSeekBackward), QStringLiteral("Anterior"));
    m_rotulo = new QLabel(barra);
    m_rotulo->setObjectName(QStringLiteral("rotuloPagina"));
    m_rotulo->setMinimumWidth(120);
    m_rotulo->setAlignment(Qt::AlignCenter);
    barra->addWidget(m_rotulo);
    m_proxima = barra->addAction(s->standardIcon(QStyle::SP_MediaSeekForward), QStringLiteral("Próxima"));
    m_ultima = barra->addAction(s->standardIcon(QStyle::SP_MediaSkipForward), QStringLiteral("Última"));
    barra->addSeparator();
    QAction *acaoReduzir = barra->addAction(QStringLiteral("Reduzir"));
    m_zoom = new QComboBox(barra);
    m_zoom->setObjectName(QStringLiteral("zoom"));
    m_zoom->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const int p : {25, 50, 75, 80, 99, 100, 125, 150, 200, 300, 400})
        m_zoom->addItem(QStringLiteral("%1 %").arg(p), p);
    m_zoom->addItem(QStringLiteral("Largura da página"), kZoomLargura);
    m_zoom->addItem(QStringLiteral("Página inteira"), kZoomPagina);
    barra->addWidget(m_zoom);
    QAction *acaoAmpliar = barra->addAction(QStringLiteral("Ampliar"));
    barra->addSeparator();
    m_busca = new QLineEdit(barra);
    m_busca->setObjectName(QStringLiteral("busca"));
    m_busca->setPlaceholderText(QStringLiteral("<Texto a localizar>"));
    m_busca->setMinimumWidth(160);
    m_busca->setMaximumWidth(220);
    barra->addWidget(m_busca);
    QAction *acaoLocalizar = barra->addAction(QStringLiteral("Localizar"));
    barra->addSeparator();
    QAction *acaoFechar =
        barra->addAction(s->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Fechar"));

    m_folha = new FolhaVisualizacao(m_documento, this);
    m_rolagem = new QScrollArea(this);
    m_rolagem->setBackgroundRole(QPalette::Dark);
    m_rolagem->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_rolagem->setWidget(m_folha);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(barra);
    layout->addWidget(m_rolagem, 1);

    connect(acaoImprimir, &QAction::triggered, this, &JanelaVisualizacao::imprimir);
    connect(acaoPdf, &QAction::triggered, this, &JanelaVisualizacao::salvarPdf);
    connect(m_primeira, &QAction::triggered, this, &JanelaVisualizacao::primeiraPagina);
    connect(m_anterior, &QAction::triggered, this, &JanelaVisualizacao::paginaAnterior);
    connect(m_proxima, &QAction::triggered, this, &JanelaVisualizacao::proximaPagina);
    connect(m_ultima, &QAction::triggered, this, &JanelaVisualizacao::ultimaPagina);
    connect(acaoReduzir, &QAction::triggered, this, &JanelaVisualizacao::reduzir);
    connect(acaoAmpliar, &QAction::triggered, this, &JanelaVisualizacao::ampliar);
    connect(acaoLocalizar, &QAction::triggered, this, &JanelaVisualizacao::localizar);
    connect(m_busca, &QLineEdit::returnPressed, this, &JanelaVisualizacao::localizar);
    connect(acaoFechar, &QAction::triggered, this, &QDialog::accept);
    connect(m_zoom, &QComboBox::activated, this, [this](int indice) {
        const int valor = m_zoom->itemData(indice).toInt();
        if (valor == kZoomLargura)
            definirZoomLarguraPagina();
        else if (valor == kZoomPagina)
            definirZoomPaginaInteira();
        else
            definirZoom(valor);
    });
    atualizar();
}

void JanelaVisualizacao::exibir(Documento documento, QWidget *parent, double percentual)
{
    JanelaVisualizacao janela(std::move(documento), parent);
    if (percentual > 0.0)
        janela.definirZoom(percentual);
    else
        janela.definirZoomLarguraPagina();
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    janela.exec();
}

QString JanelaVisualizacao::rotuloPagina() const
{
    return m_rotulo->text();
}

double JanelaVisualizacao::percentualEmUso() const
{
    const QSizeF area = m_rolagem->viewport()->size() - QSize(2 * kBorda, 2 * kBorda);
    return m_navegacao.percentualEfetivo(m_documento.configuracao.tamanhoMm(), area, m_folha->pixelsPorMm());
}

void JanelaVisualizacao::atualizar()
{
    const double percentual = percentualEmUso();
    m_folha->mostrar(m_navegacao.atual(), percentual);
    m_rotulo->setText(m_navegacao.rotulo());
    m_primeira->setEnabled(m_navegacao.temAnterior());
    m_anterior->setEnabled(m_navegacao.temAnterior());
    m_proxima->setEnabled(m_navegacao.temProxima());
    m_ultima->setEnabled(m_navegacao.temProxima());
    int indice = -1;
    if (m_navegacao.modo() == NavegacaoPaginas::ModoZoom::LarguraPagina)
        indice = m_zoom->findData(kZoomLargura);
    else if (m_navegacao.modo() == NavegacaoPaginas::ModoZoom::PaginaInteira)
        indice = m_zoom->findData(kZoomPagina);
    else
        indice = m_zoom->findData(qRound(percentual));
    if (indice < 0) {
        m_zoom->setCurrentIndex(-1);
        m_zoom->setPlaceholderText(QStringLiteral("%1 %").arg(qRound(percentual)));
    } else {
        m_zoom->setCurrentIndex(indice);
    }
}

void JanelaVisualizacao::definirZoom(double percentual)
{
    m_navegacao.definirPercentual(percentual);
    atualizar();
}

void JanelaVisualizacao::definirZoomLarguraPagina()
{
    m_navegacao.definirModo(NavegacaoPaginas::ModoZoom::LarguraPagina);
    atualizar();
}

void JanelaVisualizacao::definirZoomPaginaInteira()
{
    m_navegacao.definirModo(NavegacaoPaginas::ModoZoom::PaginaInteira);
    atualizar();
}

void JanelaVisualizacao::primeiraPagina()
{
    if (m_navegacao.primeira())
        atualizar();
}

void JanelaVisualizacao::paginaAnterior()
{
    if (m_navegacao.anterior())
        atualizar();
}

void JanelaVisualizacao::proximaPagina()
{
    if (m_navegacao.proxima()) {
        atualizar();
        m_rolagem->verticalScrollBar()->setValue(0);
    }
}

void JanelaVisualizacao::ultimaPagina()
{
    if (m_navegacao.ultima())
        atualizar();
}

void JanelaVisualizacao::ampliar()
{
    m_navegacao.ampliar(percentualEmUso());
    atualizar();
}

void JanelaVisualizacao::reduzir()
{
    m_navegacao.reduzir(percentualEmUso());
    atualizar();
}

void JanelaVisualizacao::localizar()
{
    const QString texto = m_busca->text().trimmed();
    m_folha->destacar(texto);
    if (texto.isEmpty())
        return;
    // A repeated search starts after the current page, so that it walks through the report.
    const int inicio = m_navegacao.atual() + (texto == m_ultimaBusca ? 1 : 0);
    m_ultimaBusca = texto;
    const int pagina = NavegacaoPaginas::localizar(m_documento, texto, inicio);
    if (pagina < 0) {
        QMessageBox::information(this, QStringLiteral("Informação"),
                                 QStringLiteral("Texto não encontrado: %1").arg(texto));
        return;
    }
    m_navegacao.irPara(pagina);
    atualizar();
}

void JanelaVisualizacao::imprimir()
{
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setPageLayout(m_documento.layoutPagina());
    impressora.setFullPage(true);
    impressora.setDocName(m_documento.titulo);
    QPrintDialog dialogo(&impressora, this);
    dialogo.setWindowTitle(QStringLiteral("Imprimir"));
    dialogo.setMinMax(1, qMax(1, m_documento.quantidadePaginas()));
    if (dialogo.exec() != QDialog::Accepted)
        return;
    int de = 1;
    int ate = m_documento.quantidadePaginas();
    if (impressora.printRange() == QPrinter::PageRange && impressora.fromPage() > 0) {
        de = impressora.fromPage();
        ate = qMin(ate, impressora.toPage());
    } else if (impressora.printRange() == QPrinter::CurrentPage) {
        de = ate = m_navegacao.atual() + 1;
    }
    QPainter painter;
    if (!painter.begin(&impressora)) {
        QMessageBox::critical(this, QStringLiteral("Erro"),
                              QStringLiteral("Não foi possível iniciar a impressão."));
        return;
    }
    const double pixelsPorMm = impressora.resolution() / 25.4;
    for (int i = de; i <= ate; ++i) {
        if (i > de)
            impressora.newPage();
        m_documento.pintarPagina(painter, i - 1, pixelsPorMm);
    }
    painter.end();
}

void JanelaVisualizacao::salvarPdf()
{
    const QString pasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString arquivo = QFileDialog::getSaveFileName(this, QStringLiteral("Salvar como PDF"),
                                                   QDir(pasta).filePath(QStringLiteral("Report.pdf")),
                                                   QStringLiteral("Arquivos PDF (*.pdf)"));
    if (arquivo.isEmpty())
        return;
    if (!arquivo.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        arquivo += QStringLiteral(".pdf");
    salvarPdfEm(arquivo);
}

bool JanelaVisualizacao::salvarPdfEm(const QString &arquivo)
{
    QString erro;
    if (m_documento.gravarPdf(arquivo, &erro))
        return true;
    QMessageBox::critical(this, QStringLiteral("Erro"), erro);
    return false;
}

void JanelaVisualizacao::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_PageDown:
        proximaPagina();
        return;
    case Qt::Key_PageUp:
        paginaAnterior();
        return;
    case Qt::Key_Home:
        if (event->modifiers() & Qt::ControlModifier) {
            primeiraPagina();
            return;
        }
        break;
    case Qt::Key_End:
        if (event->modifiers() & Qt::ControlModifier) {
            ultimaPagina();
            return;
        }
        break;
    case Qt::Key_Plus:
        ampliar();
        return;
    case Qt::Key_Minus:
        reduzir();
        return;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

void JanelaVisualizacao::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (m_navegacao.modo() != NavegacaoPaginas::ModoZoom::Percentual)
        atualizar();
}

} // namespace rel
