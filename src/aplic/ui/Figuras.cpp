#include "aplic/ui/Figuras.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int kLado = 16;

enum class Sinal { Certo, Xis, Pontos, Vazio, Exclamacao, Traco };

QIcon desenhar(QColor cor, Sinal sinal, bool triangulo = false)
{
    QPixmap px(kLado, kLado);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(1.5, 1.5, kLado - 3, kLado - 3);
    if (triangulo) {
        QPainterPath t;
        t.moveTo(r.center().x(), r.top());
        t.lineTo(r.right(), r.bottom());
        t.lineTo(r.left(), r.bottom());
        t.closeSubpath();
        p.setPen(QPen(cor.darker(140), 1));
        p.setBrush(cor);
        p.drawPath(t);
    } else if (sinal == Sinal::Vazio) {
        p.setPen(QPen(cor, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(r.adjusted(1, 1, -1, -1));
    } else {
        p.setPen(QPen(cor.darker(140), 1));
        p.setBrush(cor);
        p.drawEllipse(r);
    }
    QPen caneta(triangulo ? QColor(Qt::black) : QColor(Qt::white), 2, Qt::SolidLine, Qt::RoundCap);
    p.setPen(caneta);
    const QPointF c = r.center();
    switch (sinal) {
    case Sinal::Certo:
        p.drawPolyline(QPolygonF(
            {QPointF(c.x() - 3.5, c.y()), QPointF(c.x() - 1, c.y() + 3), QPointF(c.x() + 3.5, c.y() - 3)}));
        break;
    case Sinal::Xis:
        p.drawLine(QPointF(c.x() - 3, c.y() - 3), QPointF(c.x() + 3, c.y() + 3));
        p.drawLine(QPointF(c.x() - 3, c.y() + 3), QPointF(c.x() + 3, c.y() - 3));
        break;
    case Sinal::Pontos:
        for (int i = -1; i <= 1; ++i)
            p.drawPoint(QPointF(c.x() + 3.5 * i, c.y()));
        break;
    case Sinal::Exclamacao:
        p.drawLine(QPointF(c.x(), c.y() - 2), QPointF(c.x(), c.y() + 2));
        p.drawPoint(QPointF(c.x(), c.y() + 5));
        break;
    case Sinal::Traco:
        p.drawLine(QPointF(c.x() - 3.5, c.y()), QPointF(c.x() + 3.5, c.y()));
        break;
    case Sinal::Vazio:
        break;
    }
    return QIcon(px);
}

} // namespace

namespace Figuras {

QIcon estado(EstadoArquivo e)
{
    switch (e) {
    case EstadoArquivo::Gerado:
        return desenhar(QColor(0x2e, 0x9d, 0x3a), Sinal::Certo);
    case EstadoArquivo::ComErros:
        return desenhar(QColor(0xd3, 0x2f, 0x2f), Sinal::Xis);
    case EstadoArquivo::EmAndamento:
        return desenhar(QColor(0x1e, 0x6f, 0xc8), Sinal::Pontos);
    case EstadoArquivo::SemRegistros:
        return desenhar(QColor(0x80, 0x80, 0x80), Sinal::Vazio);
    case EstadoArquivo::ComAdvertencia:
        return desenhar(QColor(0xf5, 0xb0, 0x1a), Sinal::Exclamacao, true);
    case EstadoArquivo::Indisponivel:
        return desenhar(QColor(0xa0, 0xa0, 0xa0), Sinal::Traco);
    }
    return {};
}

QString legenda(EstadoArquivo e)
{
    return e == EstadoArquivo::Indisponivel ? QString() : legendaEstado(e);
}

QIcon mensagemLog(QStringView status)
{
    return estado(status.trimmed() == u"ERRO" ? EstadoArquivo::ComErros : EstadoArquivo::ComAdvertencia);
}

QColor fundoLinha(QStringView status, const QPalette &paleta)
{
    if (status.endsWith(u"COM ERROS!"))
        return QColor(0xff, 0xe6, 0xe6);
    if (status.endsWith(u"COM ADVERTÊNCIA!"))
        return paleta.color(QPalette::Button);
    return {};
}

} // namespace Figuras
