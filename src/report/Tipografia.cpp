#include "report/Tipografia.h"

#include "report/RelatorioLog.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>

namespace rel::tipografia {

namespace {

constexpr double kMmPorPonto = 25.4 / 72.0;
constexpr double kTabulacaoMm = 10.0;

void garantirFontes()
{
    static bool feito = false;
    if (feito)
        return;
    feito = true;
    if (QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")))
        return;
    // Without fontconfig (some minimal platforms) the system's DejaVu files are added by hand.
    const QDir pasta(QStringLiteral("/usr/share/fonts/truetype/dejavu"));
    const QStringList arquivos = pasta.entryList({QStringLiteral("*.ttf")}, QDir::Files);
    for (const QString &arquivo : arquivos) {
        if (QFontDatabase::addApplicationFont(pasta.filePath(arquivo)) < 0)
            qCWarning(lcRelatorio) << "fonte não carregada:" << arquivo;
    }
}

QString chave(const Fonte &f)
{
    return f.familia + u'|' + QString::number(f.tamanho) + u'|' + QChar(f.negrito ? u'N' : u'-') +
           QChar(f.italico ? u'I' : u'-') + QChar(f.sublinhado ? u'S' : u'-');
}

const QFontMetricsF &metricas(const Fonte &f)
{
    static QHash<QString, QFontMetricsF> cache;
    const QString k = chave(f);
    auto it = cache.find(k);
    if (it == cache.end())
        it = cache.insert(k, QFontMetricsF(fonteQt(f)));
    return it.value();
}

double larguraUnidades(const QFontMetricsF &m, const QString &texto)
{
    return m.horizontalAdvance(texto);
}

} // namespace

QFont fonteQt(const Fonte &fonte)
{
    garantirFontes();
    QFont f(fonte.familia);
    f.setPixelSize(qMax(1, qRound(fonte.tamanho * kMmPorPonto * kUnidadesPorMm)));
    f.setBold(fonte.negrito);
    f.setItalic(fonte.italico);
    f.setUnderline(fonte.sublinhado);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}

double alturaLinha(const Fonte &fonte)
{
    return metricas(fonte).lineSpacing() / kUnidadesPorMm;
}

double ascendente(const Fonte &fonte)
{
    return metricas(fonte).ascent() / kUnidadesPorMm;
}

double largura(const Fonte &fonte, const QString &texto)
{
    return larguraUnidades(metricas(fonte), texto) / kUnidadesPorMm;
}

std::vector<LinhaTexto> quebrarLinhas(const QString &texto, const Fonte &fonte, double larguraMm,
                                      bool quebrar)
{
    std::vector<LinhaTexto> linhas;
    const QFontMetricsF &m = metricas(fonte);
    const double limite = larguraMm * kUnidadesPorMm;
    QString normalizado = texto;
    normalizado.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalizado.replace(u'\r', u'\n');
    const QStringList paragrafos = normalizado.split(u'\n');
    for (const QString &paragrafo : paragrafos) {
        qsizetype tabs = 0;
        while (tabs < paragrafo.size() && paragrafo[tabs] == u'\t')
            ++tabs;
        const double recuo = double(tabs) * kTabulacaoMm;
        QString resto = paragrafo.mid(tabs);
        resto.replace(u'\t', u' ');
        if (!quebrar) {
            while (resto.endsWith(u' '))
                resto.chop(1);
            linhas.push_back({resto, true, recuo});
            continue;
        }
        const QStringList palavras = resto.split(u' ', Qt::SkipEmptyParts);
        if (palavras.isEmpty()) {
            linhas.push_back({QString(), true, recuo});
            continue;
        }
        QString atual;
        double disponivel = limite - recuo * kUnidadesPorMm;
        double recuoAtual = recuo;
        auto fechar = [&](bool fim) {
            linhas.push_back({atual, fim, recuoAtual});
            atual.clear();
            recuoAtual = 0.0;
            disponivel = limite;
        };
        for (const QString &palavra : palavras) {
            const QString candidato = atual.isEmpty() ? palavra : atual + u' ' + palavra;
            if (larguraUnidades(m, candidato) <= disponivel || (atual.isEmpty() && palavra.size() == 1)) {
                atual = candidato;
                continue;
            }
            if (!atual.isEmpty())
                fechar(false);
            // A word wider than the line is cut where it no longer fits.
            QString p = palavra;
            while (larguraUnidades(m, p) > disponivel && p.size() > 1) {
                qsizetype n = 1;
                while (n < p.size() && larguraUnidades(m, p.left(n + 1)) <= disponivel)
                    ++n;
                atual = p.left(n);
                p = p.mid(n);
                fechar(false);
            }
            atual = p;
        }
        fechar(true);
    }
    return linhas;
}

} // namespace rel::tipografia
