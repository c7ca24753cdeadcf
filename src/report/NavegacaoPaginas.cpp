#include "report/NavegacaoPaginas.h"

#include "report/Documento.h"

#include <array>

namespace rel {

namespace {
constexpr std::array<double, 12> kPassos = {10, 25, 50, 75, 80, 99, 100, 125, 150, 200, 300, 400};
constexpr double kMinimo = 10.0;
constexpr double kMaximo = 400.0;
} // namespace

void NavegacaoPaginas::definirTotal(int total)
{
    m_total = qMax(0, total);
    m_atual = qBound(0, m_atual, qMax(0, m_total - 1));
}

bool NavegacaoPaginas::irPara(int indice)
{
    if (m_total == 0)
        return false;
    indice = qBound(0, indice, m_total - 1);
    if (indice == m_atual)
        return false;
    m_atual = indice;
    return true;
}

QString NavegacaoPaginas::rotulo() const
{
    return QStringLiteral("Página %1 de %2").arg(m_total == 0 ? 0 : m_atual + 1).arg(m_total);
}

void NavegacaoPaginas::definirPercentual(double percentual)
{
    m_percentual = qBound(kMinimo, percentual, kMaximo);
    m_modo = ModoZoom::Percentual;
}

void NavegacaoPaginas::ampliar(double percentualEmUso)
{
    for (const double p : kPassos) {
        if (p > percentualEmUso + 0.5) {
            definirPercentual(p);
            return;
        }
    }
    definirPercentual(kMaximo);
}

void NavegacaoPaginas::reduzir(double percentualEmUso)
{
    for (auto it = kPassos.rbegin(); it != kPassos.rend(); ++it) {
        if (*it < percentualEmUso - 0.5) {
            definirPercentual(*it);
            return;
        }
    }
    definirPercentual(kMinimo);
}

double NavegacaoPaginas::percentualEfetivo(QSizeF paginaMm, QSizeF areaPx, double pixelsPorMm) const
{
    if (m_modo == ModoZoom::Percentual || paginaMm.isEmpty() || pixelsPorMm <= 0.0)
        return m_percentual;
    const double largura = areaPx.width() / (paginaMm.width() * pixelsPorMm);
    if (m_modo == ModoZoom::LarguraPagina)
        return qBound(kMinimo, largura * 100.0, kMaximo);
    const double altura = areaPx.height() / (paginaMm.height() * pixelsPorMm);
    return qBound(kMinimo, qMin(largura, altura) * 100.0, kMaximo);
}

int NavegacaoPaginas::localizar(const Documento &documento, const QString &texto, int aPartirDe)
{
    const int n = documento.quantidadePaginas();
    if (texto.isEmpty() || n == 0)
        return -1;
    for (int k = 0; k < n; ++k) {
        const int i = ((aPartirDe + k) % n + n) % n;
        if (documento.paginas[size_t(i)].texto().contains(texto, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

} // namespace rel
