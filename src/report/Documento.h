#pragma once

#include "report/Relatorio.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

class QPainter;

namespace rel {

/// One line of a laid-out text: its words, and whether it ends a paragraph (such a line is not
/// spread when justified). `recuo` is the indent (a leading tab), in mm.
struct LinhaTexto
{
    QString texto;
    bool fimParagrafo = true;
    double recuo = 0.0;
};

/// Something to paint at a fixed place of a page. Coordinates are millimetres from the top-left
/// corner of the sheet.
struct ItemPagina
{
    enum class Tipo { Texto, Linha, Retangulo, Imagem };

    Tipo tipo = Tipo::Texto;
    QRectF area;
    QLineF linha; ///< Linha

    std::vector<LinhaTexto> linhas; ///< Texto
    Fonte fonte;
    Alinhamento alinhamento = Alinhamento::Esquerda;
    AlinhamentoVertical alinhamentoVertical = AlinhamentoVertical::Topo;
    double margemTexto = 0.0;

    QColor cor = Qt::black;
    QColor corFundo;
    int bordas = SemBorda;
    double espessura = 0.2;

    QImage imagem; ///< Imagem
    bool manterProporcao = true;

    /// The whole text, lines joined by newlines (tests, searching).
    QString textoCompleto() const;
};

struct Pagina
{
    QSizeF tamanho; ///< mm
    std::vector<ItemPagina> itens;

    /// The texts of the page in painting order, one item per line (tests, searching).
    QString texto() const;
};

/// A laid-out report: its pages, ready to paint. Plain data; copies are cheap enough to hand to
/// a preview window.
class Documento
{
public:
    QString titulo;
    ConfiguracaoPagina configuracao;
    std::vector<Pagina> paginas;

    int quantidadePaginas() const { return int(paginas.size()); }
    /// The page layout for printers and PDF writers (no margins: items are placed on the sheet).
    QPageLayout layoutPagina() const;

    /// Paints one page on a painter whose device has `pixelsPorMm` pixels per millimetre, with the
    /// page's top-left corner at the painter's origin.
    void pintarPagina(QPainter &painter, int indice, double pixelsPorMm) const;

    /// Writes every page to a PDF file through a temporary file renamed into place, so a failed
    /// write leaves the old file or none. False with `erro` set on failure.
    bool gravarPdf(const QString &arquivo, QString *erro = nullptr) const;
};

} // namespace rel
