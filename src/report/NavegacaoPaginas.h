#pragma once

#include <QSizeF>
#include <QString>

namespace rel {

class Documento;

/// The state of a report preview without its window: the page shown, the zoom and the search.
/// The preview window wires its buttons to it; tests drive it directly.
class NavegacaoPaginas
{
public:
    enum class ModoZoom { Percentual, LarguraPagina, PaginaInteira };

    explicit NavegacaoPaginas(int total = 0) { definirTotal(total); }

    void definirTotal(int total);
    int total() const { return m_total; }
    /// The page shown, from 0; 0 when there is none.
    int atual() const { return m_atual; }

    /// Each returns whether the page changed.
    bool irPara(int indice);
    bool primeira() { return irPara(0); }
    bool anterior() { return irPara(m_atual - 1); }
    bool proxima() { return irPara(m_atual + 1); }
    bool ultima() { return irPara(m_total - 1); }
    bool temAnterior() const { return m_atual > 0; }
    bool temProxima() const { return m_atual + 1 < m_total; }

    /// "Página 2 de 5".
    QString rotulo() const;

    ModoZoom modo() const { return m_modo; }
    /// The zoom in percent in `ModoZoom::Percentual`.
    double percentual() const { return m_percentual; }
    void definirPercentual(double percentual);
    void definirModo(ModoZoom modo) { m_modo = modo; }
    /// The next larger or smaller step of the zoom list (from the zoom in use).
    void ampliar(double percentualEmUso);
    void reduzir(double percentualEmUso);
    /// The zoom in use, in percent, for a page of `paginaMm` shown in a viewport of `areaPx`
    /// pixels on a screen of `pixelsPorMm` pixels per millimetre at 100 %.
    double percentualEfetivo(QSizeF paginaMm, QSizeF areaPx, double pixelsPorMm) const;

    /// The first page at or after `aPartirDe` (wrapping round) whose text contains `texto`
    /// (case ignored); -1 when none does.
    static int localizar(const Documento &documento, const QString &texto, int aPartirDe);

private:
    int m_total = 0;
    int m_atual = 0;
    ModoZoom m_modo = ModoZoom::Percentual;
    double m_percentual = 100.0;
};

} // namespace rel
