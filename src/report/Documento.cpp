#include "report/Documento.h"

#include "report/Tipografia.h"

#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace rel {

namespace {

constexpr double U = tipografia::kUnidadesPorMm;

QRectF emUnidades(const QRectF &mm)
{
    return QRectF(mm.x() * U, mm.y() * U, mm.width() * U, mm.height() * U);
}

QPen caneta(const ItemPagina &item)
{
    QPen pen(item.cor);
    pen.setWidthF(item.espessura * U);
    pen.setCapStyle(Qt::SquareCap);
    return pen;
}

void pintarBordas(QPainter &p, const ItemPagina &item, const QRectF &r)
{
    if (item.corFundo.isValid())
        p.fillRect(r, item.corFundo);
    if (item.bordas == SemBorda || item.espessura <= 0.0)
        return;
    p.setPen(caneta(item));
    if (item.bordas & BordaTopo)
        p.drawLine(r.topLeft(), r.topRight());
    if (item.bordas & BordaBase)
        p.drawLine(r.bottomLeft(), r.bottomRight());
    if (item.bordas & BordaEsquerda)
        p.drawLine(r.topLeft(), r.bottomLeft());
    if (item.bordas & BordaDireita)
        p.drawLine(r.topRight(), r.bottomRight());
}

void pintarTexto(QPainter &p, const ItemPagina &item, const QRectF &r)
{
    if (item.linhas.empty())
        return;
    p.setFont(tipografia::fonteQt(item.fonte));
    p.setPen(item.cor);
    const double alturaLinha = tipografia::alturaLinha(item.fonte) * U;
    const double ascendente = tipografia::ascendente(item.fonte) * U;
    const double alturaTexto = double(item.linhas.size()) * alturaLinha;
    double topo = r.top();
    if (item.alinhamentoVertical == AlinhamentoVertical::Meio)
        topo += (r.height() - alturaTexto) / 2;
    else if (item.alinhamentoVertical == AlinhamentoVertical::Base)
        topo += r.height() - alturaTexto;
    const double esquerda = r.left() + item.margemTexto * U;
    const double larguraUtil = r.width() - 2 * item.margemTexto * U;

    for (size_t i = 0; i < item.linhas.size(); ++i) {
        const LinhaTexto &linha = item.linhas[i];
        if (linha.texto.isEmpty())
            continue;
        const double base = topo + double(i) * alturaLinha + ascendente;
        const double x0 = esquerda + linha.recuo * U;
        const double disponivel = larguraUtil - linha.recuo * U;
        const double largura = tipografia::largura(item.fonte, linha.texto) * U;
        switch (item.alinhamento) {
        case Alinhamento::Esquerda:
            p.drawText(QPointF(x0, base), linha.texto);
            break;
        case Alinhamento::Centro:
            p.drawText(QPointF(x0 + (disponivel - largura) / 2, base), linha.texto);
            break;
        case Alinhamento::Direita:
            p.drawText(QPointF(x0 + disponivel - largura, base), linha.texto);
            break;
        case Alinhamento::Justificado: {
            const QStringList palavras = linha.texto.split(u' ', Qt::SkipEmptyParts);
            if (linha.fimParagrafo || palavras.size() < 2) {
                p.drawText(QPointF(x0, base), linha.texto);
                break;
            }
            double soma = 0.0;
            QList<double> larguras;
            for (const QString &palavra : palavras) {
                larguras.append(tipografia::largura(item.fonte, palavra) * U);
                soma += larguras.back();
            }
            const double espaco = (disponivel - soma) / double(palavras.size() - 1);
            double x = x0;
            for (qsizetype k = 0; k < palavras.size(); ++k) {
                p.drawText(QPointF(x, base), palavras[k]);
                x += larguras[k] + espaco;
            }
            break;
        }
        }
    }
}

void pintarImagem(QPainter &p, const ItemPagina &item, const QRectF &r)
{
    QRectF alvo = r;
    if (item.manterProporcao && !item.imagem.isNull()) {
        QSizeF s = QSizeF(item.imagem.size());
        s.scale(r.size(), Qt::KeepAspectRatio);
        alvo = QRectF(
            QPointF(r.left() + (r.width() - s.width()) / 2, r.top() + (r.height() - s.height()) / 2), s);
    }
    p.drawImage(alvo, item.imagem);
}

} // namespace

QString ItemPagina::textoCompleto() const
{
    QStringList partes;
    for (const LinhaTexto &l : linhas)
        partes.append(l.texto);
    return partes.join(u'\n');
}

QString Pagina::texto() const
{
    QStringList partes;
    for (const ItemPagina &item : itens) {
        if (item.tipo == ItemPagina::Tipo::Texto)
            partes.append(item.textoCompleto());
    }
    return partes.join(u'\n');
}

QPageLayout Documento::layoutPagina() const
{
    return QPageLayout(QPageSize(configuracao.tamanho), configuracao.orientacao, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

void Documento::pintarPagina(QPainter &painter, int indice, double pixelsPorMm) const
{
    if (indice < 0 || indice >= quantidadePaginas())
        return;
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.scale(pixelsPorMm / U, pixelsPorMm / U);
    for (const ItemPagina &item : paginas[size_t(indice)].itens) {
        const QRectF r = emUnidades(item.area);
        switch (item.tipo) {
        case ItemPagina::Tipo::Linha:
            if (item.espessura > 0.0) {
                painter.setPen(caneta(item));
                painter.drawLine(QLineF(item.linha.p1() * U, item.linha.p2() * U));
            }
            break;
        case ItemPagina::Tipo::Retangulo:
            pintarBordas(painter, item, r);
            break;
        case ItemPagina::Tipo::Imagem:
            pintarImagem(painter, item, r);
            break;
        case ItemPagina::Tipo::Texto:
            pintarBordas(painter, item, r);
            pintarTexto(painter, item, r);
            break;
        }
    }
    painter.restore();
}

bool Documento::gravarPdf(const QString &arquivo, QString *erro) const
{
    QSaveFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly)) {
        if (erro)
            *erro = QStringLiteral("Não foi possível criar o arquivo \"%1\": %2")
                        .arg(arquivo, saida.errorString());
        return false;
    }
    {
        QPdfWriter pdf(&saida);
        pdf.setPageLayout(layoutPagina());
        pdf.setResolution(1200);
        pdf.setTitle(titulo);
        pdf.setCreator(QStringLiteral("ZUNA 8.0 - MÓDULO TCE/MT"));
        QPainter painter;
        if (!painter.begin(&pdf)) {
            if (erro)
                *erro = QStringLiteral("Não foi possível gerar o PDF \"%1\".").arg(arquivo);
            saida.cancelWriting();
            return false;
        }
        const double pixelsPorMm = pdf.resolution() / 25.4;
        for (int i = 0; i < quantidadePaginas(); ++i) {
            if (i > 0)
                pdf.newPage();
            pintarPagina(painter, i, pixelsPorMm);
        }
        painter.end();
    }
    if (!saida.commit()) {
        if (erro)
            *erro = QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                        .arg(arquivo, saida.errorString());
        return false;
    }
    return true;
}

} // namespace rel
