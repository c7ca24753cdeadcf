#pragma once

#include "report/Formato.h"
#include "shell/Decimal.h"

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <vector>

namespace rel {

class Banda;
class Contexto;
class Documento;
class Elemento;
class FonteDados;

/// Horizontal placement of a text in its box. `Justificado` spreads the words of every line but
/// the last of each paragraph over the whole width.
enum class Alinhamento { Esquerda, Centro, Direita, Justificado };
enum class AlinhamentoVertical { Topo, Meio, Base };

/// A text font. Sizes are in points; the family must be installed (DejaVu Sans by default, whose
/// glyphs are embedded in the PDF so that its text can be extracted).
struct Fonte
{
    QString familia = QStringLiteral("DejaVu Sans");
    double tamanho = 8.0;
    bool negrito = false;
    bool italico = false;
    bool sublinhado = false;
};

/// Sides of an element's box that get a line, OR-ed.
enum Borda : int {
    SemBorda = 0,
    BordaEsquerda = 1,
    BordaTopo = 2,
    BordaDireita = 4,
    BordaBase = 8,
    BordaTodas = 15,
};

enum class TipoElemento {
    Rotulo,    ///< fixed text (`texto`), changeable at run time
    Campo,     ///< a field of the current row (`campo`), or of named data (`dados`)
    Calculado, ///< the result of `calculo` for the current row
    Soma,      ///< a sum (or count) of detail rows: of `campo`, or of `calculo`
    Sistema,   ///< page number, print date or time (`variavel`)
    Imagem,    ///< `imagem`, or a picture stored in the field `campo`
    Linha,     ///< a line from the top-left to the bottom-right corner of `geometria`
    Retangulo, ///< a frame, optionally filled
    Regiao,    ///< a group of elements shown or hidden together; children are relative to it
};

enum class VariavelSistema {
    Pagina,      ///< `modelo` "%1" is the page number, "%2" the page count ("Página %1 de %2")
    Data,        ///< print date ("dd/MM/yyyy" unless `formato` says otherwise)
    Hora,        ///< print time ("hh:mm:ss")
    DataHora,    ///< print date and time ("dd/MM/yyyy hh:mm:ss")
    DataExtenso, ///< print date written out: "5 de março de 2013."
};

/// When a sum starts again from zero.
enum class Reinicio {
    Pagina, ///< at each page: page subtotals in the page footer
    Grupo,  ///< at each header of the group `grupo`; when empty, the group whose band holds the
            ///< sum, or the innermost group for a sum in another band
    Geral,  ///< never: running and grand totals
};

/// Computes a value for the current row (calculated fields, computed sums, group keys).
using Calculo = std::function<QVariant(const Contexto &)>;

/// Holds elements: a band, or a region inside a band. Builder functions add an element and return
/// it for further settings; the reference stays valid while the container lives.
class Conteiner
{
public:
    Conteiner();
    ~Conteiner();
    Conteiner(Conteiner &&) noexcept;
    Conteiner &operator=(Conteiner &&) noexcept;

    Elemento &rotulo(const QRectF &mm, const QString &texto, const QString &nome = {});
    Elemento &campo(const QRectF &mm, const QString &campo, const QString &formato = {},
                    const QString &nome = {});
    /// A field of data set with `Relatorio::definirDados` (report header, signatures).
    Elemento &campoDe(const QRectF &mm, const QString &dados, const QString &campo, const QString &nome = {});
    Elemento &calculado(const QRectF &mm, Calculo calculo, const QString &formato = {},
                        const QString &nome = {});
    Elemento &soma(const QRectF &mm, const QString &campo, Reinicio reinicio,
                   const QString &formato = kFormatoValor.toString(), const QString &nome = {});
    Elemento &somaCalculada(const QRectF &mm, Calculo calculo, Reinicio reinicio,
                            const QString &formato = kFormatoValor.toString(), const QString &nome = {});
    /// The number of detail rows (formatted with "0" unless told).
    Elemento &contagem(const QRectF &mm, Reinicio reinicio, const QString &nome = {});
    Elemento &sistema(const QRectF &mm, VariavelSistema variavel, const QString &modelo = {},
                      const QString &nome = {});
    Elemento &imagem(const QRectF &mm, const QImage &imagem, const QString &nome = {});
    Elemento &linhaHorizontal(double x, double y, double largura, const QString &nome = {});
    Elemento &linhaVertical(double x, double y, double altura, const QString &nome = {});
    Elemento &retangulo(const QRectF &mm, const QString &nome = {});
    Elemento &regiao(const QRectF &mm, const QString &nome);
    Elemento &adicionar(std::unique_ptr<Elemento> elemento);

    const std::vector<std::unique_ptr<Elemento>> &elementos() const { return m_elementos; }
    /// The first element with this name, searched depth first (regions included); null if none.
    Elemento *elemento(const QString &nome) const;

private:
    std::vector<std::unique_ptr<Elemento>> m_elementos;
};

/// One element of a band. Geometry is in millimetres relative to the band (or to the region that
/// holds it). Fields not used by an element's kind are ignored.
class Elemento : public Conteiner
{
public:
    explicit Elemento(TipoElemento t = TipoElemento::Rotulo) : tipo(t) {}

    TipoElemento tipo;
    QString nome;
    QRectF geometria;
    bool visivel = true;

    QString texto;   ///< Rotulo: the text
    QString modelo;  ///< Campo/Calculado/Soma/Sistema: "%1" stands for the value ("Total: %1")
    QString campo;   ///< Campo, Soma, Imagem: field name (case ignored)
    QString dados;   ///< Campo: name of the data given by `Relatorio::definirDados`; empty: the rows
    QString formato; ///< display format (`formatarValor`)
    Calculo calculo;
    Reinicio reinicio = Reinicio::Geral;
    QString grupo; ///< Soma with `Reinicio::Grupo`: the group's name
    bool contar = false;
    VariavelSistema variavel = VariavelSistema::Pagina;

    Fonte fonte;
    Alinhamento alinhamento = Alinhamento::Esquerda;
    AlinhamentoVertical alinhamentoVertical = AlinhamentoVertical::Topo;
    bool multilinha = false;      ///< wrap the text at the box width (explicit line breaks always apply)
    bool esticar = false;         ///< grow downward to show every line (in a band or region that stretches)
    bool esticarComBanda = false; ///< the bottom follows the band when another element makes it grow
    double margemTexto = 0.5;     ///< blank between the box and its text, left and right, in mm
    QColor cor = Qt::black;
    QColor corFundo; ///< invalid: no fill
    int bordas = SemBorda;
    double espessura = 0.2; ///< lines, frames and borders, in mm

    QImage imagemFixa; ///< Imagem: the picture (when `campo` is empty)
    bool manterProporcao = true;
};

enum class TipoBanda { CabecalhoPagina, Titulo, CabecalhoGrupo, Detalhe, RodapeGrupo, Sumario, RodapePagina };

/// A horizontal strip printed as a whole: once per page (page header and footer), once per
/// report (title, summary), once per group or once per row.
class Banda : public Conteiner
{
public:
    explicit Banda(TipoBanda t, QString n = {}) : tipo(t), nome(std::move(n)) {}

    TipoBanda tipo;
    QString nome;
    double altura = 0.0; ///< mm
    bool visivel = true;
    /// Grows with its elements marked `esticar`; an element wholly below a grown one moves down
    /// by that growth, and elements marked `esticarComBanda` get taller with the band.
    bool esticar = false;
    bool novaPagina = false; ///< summary: start on a new page (groups have their own flag)
    bool noRodape = false;   ///< summary: placed at the bottom of the last page, just above the footer
    /// Called each time the band is about to print, to set texts or hide elements for this
    /// instance (placeholders in a text, a row's visibility). Changes persist to later instances.
    std::function<void(Banda &, const Contexto &)> antesDeImprimir;
};

/// Rows with the same key, with a header band before them and a footer band after them. Groups
/// nest in the order they are added (the first is the outermost).
class Grupo
{
public:
    explicit Grupo(QString n);

    QString nome;
    QString campo; ///< the key field, unless `chave` is given
    Calculo chave;
    Banda cabecalho;
    Banda rodape;
    bool novaPagina = false;       ///< each group after the first starts a new page
    bool repetirCabecalho = false; ///< reprint the header at the top of a page that continues the group
    bool manterComDetalhe = true;  ///< never leave the header alone at the foot of a page
};

/// Paper and margins. Only A4 is used by the product's reports, in portrait or landscape.
struct ConfiguracaoPagina
{
    QPageSize::PageSizeId tamanho = QPageSize::A4;
    QPageLayout::Orientation orientacao = QPageLayout::Portrait;
    QMarginsF margens{6.35, 6.35, 6.35, 6.35}; ///< left, top, right, bottom, in mm

    /// Page width and height in mm, orientation applied.
    QSizeF tamanhoMm() const;
    /// The width between the margins.
    double larguraUtil() const;
};

/// What calculated fields, group keys and "before print" events can read.
class Contexto
{
public:
    virtual ~Contexto() = default;
    /// The value of a field of the current row (of the last row in a group footer and after the
    /// last row in the summary); invalid when the field or the row does not exist.
    virtual QVariant valor(const QString &campo) const = 0;
    /// A value of the named data set with `Relatorio::definirDados`.
    virtual QVariant dado(const QString &dados, const QString &campo) const = 0;
    /// The current value of the sum element with this name (zero when unknown).
    virtual Decimal soma(const QString &nomeElemento) const = 0;
    /// The page being laid out, from 1.
    virtual int pagina() const = 0;
    /// The number of detail rows read so far (the current one included).
    virtual int linha() const = 0;
    virtual QDateTime momento() const = 0;

    QString texto(const QString &campo) const;
};

/// A banded report: page setup, bands, groups and the named elements a caller changes before
/// printing. It lays out rows into a `Documento` (the pages, positioned) that is then painted to a
/// PDF, a printer or the preview; it knows nothing of windows. Laying out needs a
/// QGuiApplication (fonts); the offscreen platform serves programs without a screen.
///
/// Bands print in this order: the title (first page only), then the page header on every page,
/// group headers, details and group footers, the summary, and the page footer at the bottom of
/// every page. A band that does not fit on the page goes whole to the next one; bands are never
/// split. The page count is known when pages are painted, so "Página %1 de %2" is exact.
class Relatorio
{
public:
    Relatorio();
    ~Relatorio();
    Relatorio(Relatorio &&) noexcept;
    Relatorio &operator=(Relatorio &&) noexcept;

    QString tituloDocumento; ///< the PDF's title and the preview's caption
    ConfiguracaoPagina pagina;

    Banda &cabecalho() { return m_cabecalho; }
    Banda &titulo() { return m_titulo; }
    Banda &detalhe() { return m_detalhe; }
    Banda &sumario() { return m_sumario; }
    Banda &rodape() { return m_rodape; }
    const Banda &cabecalho() const { return m_cabecalho; }
    const Banda &titulo() const { return m_titulo; }
    const Banda &detalhe() const { return m_detalhe; }
    const Banda &sumario() const { return m_sumario; }
    const Banda &rodape() const { return m_rodape; }

    /// Adds a group keyed by a field, inside the groups added before it.
    Grupo &adicionarGrupo(const QString &nome, const QString &campo);
    /// Adds a group keyed by a computed value.
    Grupo &adicionarGrupo(const QString &nome, Calculo chave);
    const std::vector<std::unique_ptr<Grupo>> &grupos() const { return m_grupos; }
    Grupo *grupo(const QString &nome) const;

    /// The first element with this name in any band; null when none.
    Elemento *elemento(const QString &nome) const;
    /// The band with this name (bands of groups included); null when none.
    Banda *banda(const QString &nome);
    /// Sets the text of a named label; false when there is no such element.
    bool definirTexto(const QString &nome, const QString &texto);
    /// Shows or hides a named element, region or band; false when there is none.
    bool definirVisivel(const QString &nome, bool visivel);

    /// Named one-row data the bands can print besides the rows (the report header, signatures).
    void definirDados(const QString &nome, const QVariantMap &valores);
    const QHash<QString, QVariantMap> &dados() const { return m_dados; }

    /// The print date and time shown by system fields; the current time when not set.
    void definirMomentoImpressao(const QDateTime &momento) { m_momento = momento; }
    QDateTime momentoImpressao() const { return m_momento; }

    /// Lays the rows of `fonte` out into pages. A null or empty source gives a report without
    /// details (title, headers, summary and footers). Not const: "before print" events may change
    /// the bands; they may run more than once for one band instance (measuring, then placing).
    Documento montar(FonteDados *fonte);

    /// Lays out and writes a PDF file; false with `erro` set when the file cannot be written.
    bool gerarPdf(FonteDados *fonte, const QString &arquivo, QString *erro = nullptr);

private:
    Banda m_cabecalho{TipoBanda::CabecalhoPagina, QStringLiteral("Cabecalho")};
    Banda m_titulo{TipoBanda::Titulo, QStringLiteral("Titulo")};
    Banda m_detalhe{TipoBanda::Detalhe, QStringLiteral("Detalhe")};
    Banda m_sumario{TipoBanda::Sumario, QStringLiteral("Sumario")};
    Banda m_rodape{TipoBanda::RodapePagina, QStringLiteral("Rodape")};
    std::vector<std::unique_ptr<Grupo>> m_grupos;
    QHash<QString, QVariantMap> m_dados;
    QDateTime m_momento;
};

} // namespace rel
