// Lays a report's rows out into positioned pages (Relatorio::montar).

#include "report/Documento.h"
#include "report/FonteDados.h"
#include "report/Relatorio.h"
#include "report/RelatorioLog.h"
#include "report/Tipografia.h"

#include <QGuiApplication>

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace rel {

namespace {

constexpr double kFolga = 0.001; // mm: tolerance of position comparisons

// Stands for the page count until every page is laid out.
constexpr char16_t kMarcaTotal = 0xE000;

// An element of one band instance, placed relative to its container.
struct Colocado
{
    const Elemento *elemento = nullptr;
    QRectF area;
    double crescimento = 0.0;
    std::vector<LinhaTexto> linhas;
    QImage imagem;
    std::vector<Colocado> filhos;
};

struct BandaMontada
{
    std::vector<Colocado> itens;
    double altura = 0.0;
    bool visivel = false;
};

struct Acumulador
{
    Decimal total;
    qint64 contagem = 0;
};

struct SomaRegistrada
{
    const Elemento *elemento = nullptr;
    int grupo = -1; // index of the group that resets it (Reinicio::Grupo)
};

bool ehTexto(TipoElemento t)
{
    switch (t) {
    case TipoElemento::Rotulo:
    case TipoElemento::Campo:
    case TipoElemento::Calculado:
    case TipoElemento::Soma:
    case TipoElemento::Sistema:
        return true;
    default:
        return false;
    }
}

QString aplicarModelo(const QString &modelo, const QString &valor)
{
    if (modelo.isEmpty())
        return valor;
    QString r = modelo;
    return r.replace(QStringLiteral("%1"), valor);
}

// Whether a band shows values that change between laying it out for its height and placing it.
bool temValoresMutaveis(const Conteiner &c)
{
    return std::any_of(c.elementos().begin(), c.elementos().end(), [](const auto &e) {
        return e->tipo == TipoElemento::Soma || e->tipo == TipoElemento::Sistema || temValoresMutaveis(*e);
    });
}

class Montador final : public Contexto
{
public:
    Montador(Relatorio &relatorio, FonteDados *fonte) : m_rel(relatorio), m_fonte(fonte) {}

    Documento executar();

    // Contexto
    QVariant valor(const QString &campo) const override;
    QVariant dado(const QString &dados, const QString &campo) const override;
    Decimal soma(const QString &nomeElemento) const override;
    int pagina() const override { return m_numeroPagina; }
    int linha() const override { return m_linhasLidas; }
    QDateTime momento() const override { return m_momento; }

private:
    void registrarSomas();
    void registrarSomasDe(const Conteiner &c, int grupoDaBanda);
    void lerLinha();
    QVariant chaveDoGrupo(const Grupo &g) const;

    void novaPagina();
    void fecharPagina();
    bool cabe(double altura) const { return m_y + altura <= m_limite + kFolga; }
    bool corpoUsado() const { return m_y > m_inicioCorpo + kFolga; }

    BandaMontada montarBanda(Banda &banda);
    void colocarNoCorpo(Banda &banda);
    void colocarDetalhe();
    void emitir(const BandaMontada &banda, double y);
    void emitirItens(const std::vector<Colocado> &itens, QPointF origem, Pagina &pagina);

    std::vector<Colocado> posicionar(const Conteiner &c, double alturaBase, bool esticar, double *altura);
    QString textoDe(const Elemento &e);
    void acumular();
    void reiniciarSomas(Reinicio reinicio, int desdeGrupo = 0);

    Relatorio &m_rel;
    FonteDados *m_fonte;
    Documento m_doc;
    QDateTime m_momento;

    QStringList m_campos;
    QHash<QString, int> m_indices; // upper-case field name -> index
    QVariantList m_linha;
    QVariantList m_anterior;
    const QVariantList *m_linhaContexto = nullptr;
    int m_linhasLidas = 0;

    std::vector<SomaRegistrada> m_somas;
    std::unordered_map<const Elemento *, Acumulador> m_acumuladores;

    int m_numeroPagina = 0;
    double m_y = 0.0;
    double m_limite = 0.0;
    double m_inicioCorpo = 0.0;
    bool m_gruposAbertos = false;
    bool m_repetirCabecalhos = false;
    /// While the headers of groups from this index on are being placed, the groups before it
    /// stay open: a page break there repeats their headers (-1: none).
    int m_repetirExternosAte = -1;
};

QVariant Montador::valor(const QString &campo) const
{
    if (!m_linhaContexto)
        return QVariant();
    const auto it = m_indices.constFind(campo.toUpper());
    if (it == m_indices.constEnd())
        return QVariant();
    return m_linhaContexto->value(it.value());
}

QVariant Montador::dado(const QString &dados, const QString &campo) const
{
    const auto it = m_rel.dados().constFind(dados);
    if (it == m_rel.dados().constEnd())
        return QVariant();
    const QVariantMap &mapa = it.value();
    const auto exato = mapa.constFind(campo);
    if (exato != mapa.constEnd())
        return exato.value();
    for (auto i = mapa.constBegin(); i != mapa.constEnd(); ++i) {
        if (i.key().compare(campo, Qt::CaseInsensitive) == 0)
            return i.value();
    }
    return QVariant();
}

Decimal Montador::soma(const QString &nomeElemento) const
{
    for (const SomaRegistrada &s : m_somas) {
        if (s.elemento->nome == nomeElemento) {
            const auto it = m_acumuladores.find(s.elemento);
            if (it == m_acumuladores.end())
                return Decimal();
            return s.elemento->contar ? Decimal(it->second.contagem, 0) : it->second.total;
        }
    }
    return Decimal();
}

void Montador::registrarSomasDe(const Conteiner &c, int grupoDaBanda)
{
    const int ultimoGrupo = int(m_rel.grupos().size()) - 1;
    for (const auto &e : c.elementos()) {
        if (e->tipo == TipoElemento::Soma) {
            SomaRegistrada s{e.get(), -1};
            if (e->reinicio == Reinicio::Grupo) {
                if (!e->grupo.isEmpty()) {
                    for (int i = 0; i <= ultimoGrupo; ++i) {
                        if (m_rel.grupos()[size_t(i)]->nome == e->grupo)
                            s.grupo = i;
                    }
                    if (s.grupo < 0)
                        qCWarning(lcRelatorio) << "soma" << e->nome << "de grupo desconhecido:" << e->grupo;
                } else {
                    s.grupo = grupoDaBanda >= 0 ? grupoDaBanda : ultimoGrupo;
                }
            }
            m_somas.push_back(s);
            m_acumuladores[e.get()] = Acumulador{};
        }
        registrarSomasDe(*e, grupoDaBanda);
    }
}

void Montador::registrarSomas()
{
    for (const Banda *b :
         {&m_rel.titulo(), &m_rel.cabecalho(), &m_rel.detalhe(), &m_rel.sumario(), &m_rel.rodape()})
        registrarSomasDe(*b, -1);
    for (size_t i = 0; i < m_rel.grupos().size(); ++i) {
        registrarSomasDe(m_rel.grupos()[i]->cabecalho, int(i));
        registrarSomasDe(m_rel.grupos()[i]->rodape, int(i));
    }
}

void Montador::reiniciarSomas(Reinicio reinicio, int desdeGrupo)
{
    for (const SomaRegistrada &s : m_somas) {
        if (s.elemento->reinicio != reinicio)
            continue;
        if (reinicio == Reinicio::Grupo && (s.grupo < 0 || s.grupo < desdeGrupo))
            continue;
        m_acumuladores[s.elemento] = Acumulador{};
    }
}

void Montador::acumular()
{
    for (const SomaRegistrada &s : m_somas) {
        const Elemento &e = *s.elemento;
        Acumulador &a = m_acumuladores[&e];
        const bool semOrigem = e.campo.isEmpty() && !e.calculo;
        const QVariant v = semOrigem ? QVariant() : (e.calculo ? e.calculo(*this) : valor(e.campo));
        if (e.contar) {
            if (semOrigem || !v.isNull())
                ++a.contagem;
        } else if (const auto d = Decimal::deVariant(v)) {
            a.total += *d;
        }
    }
}

void Montador::lerLinha()
{
    const int n = m_fonte->quantidadeCampos();
    m_linha.resize(n);
    for (int i = 0; i < n; ++i)
        m_linha[i] = m_fonte->valor(i);
    ++m_linhasLidas;
}

QVariant Montador::chaveDoGrupo(const Grupo &g) const
{
    return g.chave ? g.chave(*this) : valor(g.campo);
}

QString Montador::textoDe(const Elemento &e)
{
    switch (e.tipo) {
    case TipoElemento::Rotulo:
        return e.texto;
    case TipoElemento::Campo: {
        const QVariant v = e.dados.isEmpty() ? valor(e.campo) : dado(e.dados, e.campo);
        return aplicarModelo(e.modelo, formatarValor(v, e.formato));
    }
    case TipoElemento::Calculado:
        return aplicarModelo(e.modelo, formatarValor(e.calculo ? e.calculo(*this) : QVariant(), e.formato));
    case TipoElemento::Soma: {
        const Acumulador &a = m_acumuladores[&e];
        const QString fmt =
            e.formato.isEmpty() ? (e.contar ? QStringLiteral("0") : kFormatoValor.toString()) : e.formato;
        return aplicarModelo(e.modelo, formatarNumero(e.contar ? Decimal(a.contagem, 0) : a.total, fmt));
    }
    case TipoElemento::Sistema:
        switch (e.variavel) {
        case VariavelSistema::Pagina: {
            QString t = e.modelo.isEmpty() ? QStringLiteral("%1") : e.modelo;
            t.replace(QStringLiteral("%2"), QString(QChar(kMarcaTotal)));
            return t.replace(QStringLiteral("%1"), QString::number(m_numeroPagina));
        }
        case VariavelSistema::Data:
            return aplicarModelo(e.modelo,
                                 formatarValor(m_momento.date(),
                                               e.formato.isEmpty() ? u"dd/MM/yyyy" : QStringView(e.formato)));
        case VariavelSistema::Hora:
            return aplicarModelo(
                e.modelo,
                formatarValor(m_momento.time(), e.formato.isEmpty() ? u"hh:mm:ss" : QStringView(e.formato)));
        case VariavelSistema::DataHora:
            return aplicarModelo(e.modelo,
                                 formatarValor(m_momento, e.formato.isEmpty() ? u"dd/MM/yyyy hh:mm:ss"
                                                                              : QStringView(e.formato)));
        case VariavelSistema::DataExtenso:
            return aplicarModelo(e.modelo, dataPorExtenso(m_momento.date()));
        }
        break;
    default:
        break;
    }
    return QString();
}

std::vector<Colocado> Montador::posicionar(const Conteiner &c, double alturaBase, bool esticar,
                                           double *altura)
{
    std::vector<Colocado> itens;
    itens.reserve(c.elementos().size());
    for (const auto &ptr : c.elementos()) {
        const Elemento &e = *ptr;
        if (!e.visivel)
            continue;
        Colocado k;
        k.elemento = &e;
        k.area = e.geometria;
        if (ehTexto(e.tipo)) {
            const double largura = qMax(0.0, e.geometria.width() - 2 * e.margemTexto);
            k.linhas = tipografia::quebrarLinhas(textoDe(e), e.fonte, largura, e.multilinha);
            if (esticar && e.esticar) {
                const double necessaria = double(k.linhas.size()) * tipografia::alturaLinha(e.fonte);
                k.crescimento = qMax(0.0, necessaria - e.geometria.height());
            }
        } else if (e.tipo == TipoElemento::Imagem) {
            if (e.campo.isEmpty())
                k.imagem = e.imagemFixa;
            else
                k.imagem = QImage::fromData(valor(e.campo).toByteArray());
        } else if (e.tipo == TipoElemento::Regiao) {
            double alturaRegiao = e.geometria.height();
            k.filhos = posicionar(e, e.geometria.height(), esticar && e.esticar, &alturaRegiao);
            k.crescimento = alturaRegiao - e.geometria.height();
        }
        itens.push_back(std::move(k));
    }

    double total = alturaBase;
    if (esticar) {
        // Elements wholly below a grown (or shifted) element move down with it.
        std::vector<size_t> ordem(itens.size());
        std::iota(ordem.begin(), ordem.end(), size_t(0));
        std::stable_sort(ordem.begin(), ordem.end(),
                         [&](size_t a, size_t b) { return itens[a].area.top() < itens[b].area.top(); });
        std::vector<double> deslocamento(itens.size(), 0.0);
        for (size_t i = 0; i < ordem.size(); ++i) {
            const Colocado &atual = itens[ordem[i]];
            double d = 0.0;
            for (size_t j = 0; j < i; ++j) {
                const Colocado &acima = itens[ordem[j]];
                if (acima.area.bottom() <= atual.area.top() + kFolga)
                    d = qMax(d, deslocamento[ordem[j]] + acima.crescimento);
            }
            deslocamento[ordem[i]] = d;
        }
        for (size_t i = 0; i < itens.size(); ++i) {
            Colocado &k = itens[i];
            k.area.translate(0.0, deslocamento[i]);
            k.area.setHeight(k.area.height() + k.crescimento);
            total = qMax(total, k.area.bottom());
        }
        const double extra = total - alturaBase;
        if (extra > kFolga) {
            for (Colocado &k : itens) {
                if (k.elemento->esticarComBanda)
                    k.area.setHeight(k.area.height() + extra);
            }
        }
    }
    *altura = total;
    return itens;
}

BandaMontada Montador::montarBanda(Banda &banda)
{
    BandaMontada m;
    if (banda.antesDeImprimir)
        banda.antesDeImprimir(banda, *this);
    if (!banda.visivel)
        return m;
    m.visivel = true;
    m.itens = posicionar(banda, banda.altura, banda.esticar, &m.altura);
    return m;
}

void Montador::emitirItens(const std::vector<Colocado> &itens, QPointF origem, Pagina &pagina)
{
    for (const Colocado &k : itens) {
        const Elemento &e = *k.elemento;
        const QRectF area = k.area.translated(origem);
        ItemPagina item;
        item.area = area;
        item.cor = e.cor;
        item.corFundo = e.corFundo;
        item.bordas = e.bordas;
        item.espessura = e.espessura;
        switch (e.tipo) {
        case TipoElemento::Linha:
            item.tipo = ItemPagina::Tipo::Linha;
            item.linha = QLineF(area.topLeft(), area.bottomRight());
            pagina.itens.push_back(std::move(item));
            break;
        case TipoElemento::Retangulo:
            item.tipo = ItemPagina::Tipo::Retangulo;
            pagina.itens.push_back(std::move(item));
            break;
        case TipoElemento::Regiao:
            if (e.bordas != SemBorda || e.corFundo.isValid()) {
                item.tipo = ItemPagina::Tipo::Retangulo;
                pagina.itens.push_back(std::move(item));
            }
            emitirItens(k.filhos, area.topLeft(), pagina);
            break;
        case TipoElemento::Imagem:
            if (k.imagem.isNull())
                break;
            item.tipo = ItemPagina::Tipo::Imagem;
            item.imagem = k.imagem;
            item.manterProporcao = e.manterProporcao;
            pagina.itens.push_back(std::move(item));
            break;
        default: {
            const bool vazio = std::all_of(k.linhas.begin(), k.linhas.end(),
                                           [](const LinhaTexto &l) { return l.texto.isEmpty(); });
            if (vazio && e.bordas == SemBorda && !e.corFundo.isValid())
                break;
            item.tipo = ItemPagina::Tipo::Texto;
            item.linhas = k.linhas;
            item.fonte = e.fonte;
            item.alinhamento = e.alinhamento;
            item.alinhamentoVertical = e.alinhamentoVertical;
            item.margemTexto = e.margemTexto;
            pagina.itens.push_back(std::move(item));
            break;
        }
        }
    }
}

void Montador::emitir(const BandaMontada &banda, double y)
{
    if (!banda.visivel)
        return;
    emitirItens(banda.itens, QPointF(m_rel.pagina.margens.left(), y), m_doc.paginas.back());
}

void Montador::fecharPagina()
{
    Banda &rodape = m_rel.rodape();
    const BandaMontada m = montarBanda(rodape);
    const double base = m_rel.pagina.tamanhoMm().height() - m_rel.pagina.margens.bottom();
    emitir(m, base - rodape.altura);
}

void Montador::novaPagina()
{
    if (!m_doc.paginas.empty())
        fecharPagina();
    const QSizeF tamanho = m_rel.pagina.tamanhoMm();
    m_doc.paginas.push_back(Pagina{tamanho, {}});
    ++m_numeroPagina;
    reiniciarSomas(Reinicio::Pagina);
    m_y = m_rel.pagina.margens.top();
    m_limite = tamanho.height() - m_rel.pagina.margens.bottom() -
               (m_rel.rodape().visivel ? m_rel.rodape().altura : 0.0);
    if (m_numeroPagina == 1) {
        const BandaMontada t = montarBanda(m_rel.titulo());
        emitir(t, m_y);
        m_y += t.altura;
    }
    const BandaMontada c = montarBanda(m_rel.cabecalho());
    emitir(c, m_y);
    m_y += c.altura;
    const int abertos = (m_repetirCabecalhos && m_gruposAbertos) ? int(m_rel.grupos().size())
                        : m_gruposAbertos                        ? m_repetirExternosAte
                                                                 : -1;
    if (abertos > 0) {
        for (int i = 0; i < abertos; ++i) {
            const auto &g = m_rel.grupos()[size_t(i)];
            if (!g->repetirCabecalho)
                continue;
            const BandaMontada h = montarBanda(g->cabecalho);
            emitir(h, m_y);
            m_y += h.altura;
        }
    }
    m_inicioCorpo = m_y;
}

void Montador::colocarNoCorpo(Banda &banda)
{
    BandaMontada m = montarBanda(banda);
    if (!m.visivel)
        return;
    if (!cabe(m.altura) && corpoUsado()) {
        novaPagina();
        if (temValoresMutaveis(banda))
            m = montarBanda(banda);
    }
    emitir(m, m_y);
    m_y += m.altura;
}

void Montador::colocarDetalhe()
{
    Banda &detalhe = m_rel.detalhe();
    BandaMontada m = montarBanda(detalhe);
    if (m.visivel && !cabe(m.altura) && corpoUsado())
        novaPagina();
    acumular();
    if (!m.visivel)
        return;
    if (temValoresMutaveis(detalhe))
        m = montarBanda(detalhe);
    emitir(m, m_y);
    m_y += m.altura;
}

Documento Montador::executar()
{
    m_momento = m_rel.momentoImpressao().isValid() ? m_rel.momentoImpressao() : QDateTime::currentDateTime();
    m_doc.titulo = m_rel.tituloDocumento;
    m_doc.configuracao = m_rel.pagina;
    registrarSomas();
    if (m_fonte) {
        m_campos = m_fonte->nomesCampos();
        for (int i = 0; i < m_campos.size(); ++i)
            m_indices.insert(m_campos[i].toUpper(), i);
    }

    const auto &grupos = m_rel.grupos();
    const int n = int(grupos.size());
    QVariantList chaves(n);
    bool primeira = true;
    bool temLinha = m_fonte && m_fonte->proximo();
    novaPagina();

    while (temLinha) {
        lerLinha();
        m_linhaContexto = &m_linha;
        QVariantList novas(n);
        for (int i = 0; i < n; ++i)
            novas[i] = chaveDoGrupo(*grupos[size_t(i)]);
        int mudou = primeira ? 0 : n;
        for (int i = 0; !primeira && i < n; ++i) {
            if (novas[i] != chaves[i]) {
                mudou = i;
                break;
            }
        }
        if (!primeira && mudou < n) {
            m_linhaContexto = &m_anterior;
            m_repetirCabecalhos = true;
            for (int i = n - 1; i >= mudou; --i)
                colocarNoCorpo(grupos[size_t(i)]->rodape);
            m_linhaContexto = &m_linha;
        }
        if (mudou < n) {
            m_repetirCabecalhos = false;
            reiniciarSomas(Reinicio::Grupo, mudou);
            bool quebra = false;
            for (int i = mudou; !primeira && i < n; ++i)
                quebra = quebra || grupos[size_t(i)]->novaPagina;
            // The groups outside the one that changed go on: a new page names them again.
            m_repetirExternosAte = primeira ? -1 : mudou;
            if (quebra && corpoUsado())
                novaPagina();
            // Headers stay with the first row of their group.
            std::vector<BandaMontada> cabecalhos;
            double necessaria = 0.0;
            bool manter = false;
            for (int i = mudou; i < n; ++i) {
                cabecalhos.push_back(montarBanda(grupos[size_t(i)]->cabecalho));
                necessaria += cabecalhos.back().altura;
                manter = manter || grupos[size_t(i)]->manterComDetalhe;
            }
            if (manter) {
                const BandaMontada d = montarBanda(m_rel.detalhe());
                necessaria += d.altura;
            }
            if (!cabe(necessaria) && corpoUsado()) {
                novaPagina();
                cabecalhos.clear();
                for (int i = mudou; i < n; ++i)
                    cabecalhos.push_back(montarBanda(grupos[size_t(i)]->cabecalho));
            }
            m_repetirExternosAte = -1;
            for (const BandaMontada &c : cabecalhos) {
                emitir(c, m_y);
                m_y += c.altura;
            }
            m_gruposAbertos = n > 0;
        }
        chaves = novas;
        primeira = false;
        m_repetirCabecalhos = true;
        colocarDetalhe();
        std::swap(m_anterior, m_linha);
        temLinha = m_fonte->proximo();
    }

    if (!primeira) {
        m_linhaContexto = &m_anterior;
        m_repetirCabecalhos = true;
        for (int i = n - 1; i >= 0; --i)
            colocarNoCorpo(grupos[size_t(i)]->rodape);
    }
    m_repetirCabecalhos = false;
    m_gruposAbertos = false;

    Banda &sumario = m_rel.sumario();
    BandaMontada s = montarBanda(sumario);
    if (s.visivel) {
        if ((sumario.novaPagina || !cabe(s.altura)) && corpoUsado()) {
            novaPagina();
            s = montarBanda(sumario);
        }
        if (sumario.noRodape)
            m_y = qMax(m_y, m_limite - s.altura);
        emitir(s, m_y);
        m_y += s.altura;
    }
    fecharPagina();

    const QString total = QString::number(m_doc.paginas.size());
    for (Pagina &p : m_doc.paginas) {
        for (ItemPagina &item : p.itens) {
            for (LinhaTexto &l : item.linhas)
                l.texto.replace(QChar(kMarcaTotal), total);
        }
    }
    return std::move(m_doc);
}

} // namespace

Documento Relatorio::montar(FonteDados *fonte)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        qCCritical(lcRelatorio) << "montar um relatório requer uma QGuiApplication (fontes)";
    return Montador(*this, fonte).executar();
}

} // namespace rel
