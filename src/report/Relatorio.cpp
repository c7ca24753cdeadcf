#include "report/Relatorio.h"

#include "report/Documento.h"
#include "report/RelatorioLog.h"

Q_LOGGING_CATEGORY(lcRelatorio, "tcemt.relatorio")

namespace rel {

namespace {

std::unique_ptr<Elemento> novo(TipoElemento tipo, const QRectF &mm, const QString &nome)
{
    auto e = std::make_unique<Elemento>(tipo);
    e->geometria = mm;
    e->nome = nome;
    return e;
}

} // namespace

Conteiner::Conteiner() = default;
Conteiner::~Conteiner() = default;
Conteiner::Conteiner(Conteiner &&) noexcept = default;
Conteiner &Conteiner::operator=(Conteiner &&) noexcept = default;

Elemento &Conteiner::adicionar(std::unique_ptr<Elemento> elemento)
{
    m_elementos.push_back(std::move(elemento));
    return *m_elementos.back();
}

Elemento &Conteiner::rotulo(const QRectF &mm, const QString &texto, const QString &nome)
{
    auto e = novo(TipoElemento::Rotulo, mm, nome);
    e->texto = texto;
    return adicionar(std::move(e));
}

Elemento &Conteiner::campo(const QRectF &mm, const QString &campo, const QString &formato,
                           const QString &nome)
{
    auto e = novo(TipoElemento::Campo, mm, nome);
    e->campo = campo;
    e->formato = formato;
    return adicionar(std::move(e));
}

Elemento &Conteiner::campoDe(const QRectF &mm, const QString &dados, const QString &campo,
                             const QString &nome)
{
    auto e = novo(TipoElemento::Campo, mm, nome);
    e->dados = dados;
    e->campo = campo;
    return adicionar(std::move(e));
}

Elemento &Conteiner::calculado(const QRectF &mm, Calculo calculo, const QString &formato, const QString &nome)
{
    auto e = novo(TipoElemento::Calculado, mm, nome);
    e->calculo = std::move(calculo);
    e->formato = formato;
    return adicionar(std::move(e));
}

Elemento &Conteiner::soma(const QRectF &mm, const QString &campo, Reinicio reinicio, const QString &formato,
                          const QString &nome)
{
    auto e = novo(TipoElemento::Soma, mm, nome);
    e->campo = campo;
    e->reinicio = reinicio;
    e->formato = formato;
    e->alinhamento = Alinhamento::Direita;
    return adicionar(std::move(e));
}

Elemento &Conteiner::somaCalculada(const QRectF &mm, Calculo calculo, Reinicio reinicio,
                                   const QString &formato, const QString &nome)
{
    Elemento &e = soma(mm, QString(), reinicio, formato, nome);
    e.calculo = std::move(calculo);
    return e;
}

Elemento &Conteiner::contagem(const QRectF &mm, Reinicio reinicio, const QString &nome)
{
    Elemento &e = soma(mm, QString(), reinicio, QStringLiteral("0"), nome);
    e.contar = true;
    return e;
}

Elemento &Conteiner::sistema(const QRectF &mm, VariavelSistema variavel, const QString &modelo,
                             const QString &nome)
{
    auto e = novo(TipoElemento::Sistema, mm, nome);
    e->variavel = variavel;
    e->modelo = modelo;
    return adicionar(std::move(e));
}

Elemento &Conteiner::imagem(const QRectF &mm, const QImage &imagem, const QString &nome)
{
    auto e = novo(TipoElemento::Imagem, mm, nome);
    e->imagemFixa = imagem;
    return adicionar(std::move(e));
}

Elemento &Conteiner::linhaHorizontal(double x, double y, double largura, const QString &nome)
{
    return adicionar(novo(TipoElemento::Linha, QRectF(x, y, largura, 0.0), nome));
}

Elemento &Conteiner::linhaVertical(double x, double y, double altura, const QString &nome)
{
    return adicionar(novo(TipoElemento::Linha, QRectF(x, y, 0.0, altura), nome));
}

Elemento &Conteiner::retangulo(const QRectF &mm, const QString &nome)
{
    Elemento &e = adicionar(novo(TipoElemento::Retangulo, mm, nome));
    e.bordas = BordaTodas;
    return e;
}

Elemento &Conteiner::regiao(const QRectF &mm, const QString &nome)
{
    return adicionar(novo(TipoElemento::Regiao, mm, nome));
}

Elemento *Conteiner::elemento(const QString &nome) const
{
    for (const auto &e : m_elementos) {
        if (e->nome == nome)
            return e.get();
        if (Elemento *filho = e->elemento(nome))
            return filho;
    }
    return nullptr;
}

Grupo::Grupo(QString n)
    : nome(std::move(n)), cabecalho(TipoBanda::CabecalhoGrupo, this->nome + QStringLiteral(".Cabecalho")),
      rodape(TipoBanda::RodapeGrupo, this->nome + QStringLiteral(".Rodape"))
{}

QSizeF ConfiguracaoPagina::tamanhoMm() const
{
    const QSizeF s = QPageSize(tamanho).size(QPageSize::Millimeter);
    if (orientacao == QPageLayout::Landscape)
        return QSizeF(s.height(), s.width());
    return s;
}

double ConfiguracaoPagina::larguraUtil() const
{
    return tamanhoMm().width() - margens.left() - margens.right();
}

QString Contexto::texto(const QString &campo) const
{
    const QVariant v = valor(campo);
    return v.isNull() ? QString() : v.toString();
}

Relatorio::Relatorio() = default;
Relatorio::~Relatorio() = default;
Relatorio::Relatorio(Relatorio &&) noexcept = default;
Relatorio &Relatorio::operator=(Relatorio &&) noexcept = default;

Grupo &Relatorio::adicionarGrupo(const QString &nome, const QString &campo)
{
    m_grupos.push_back(std::make_unique<Grupo>(nome));
    m_grupos.back()->campo = campo;
    return *m_grupos.back();
}

Grupo &Relatorio::adicionarGrupo(const QString &nome, Calculo chave)
{
    m_grupos.push_back(std::make_unique<Grupo>(nome));
    m_grupos.back()->chave = std::move(chave);
    return *m_grupos.back();
}

Grupo *Relatorio::grupo(const QString &nome) const
{
    for (const auto &g : m_grupos) {
        if (g->nome == nome)
            return g.get();
    }
    return nullptr;
}

Elemento *Relatorio::elemento(const QString &nome) const
{
    for (const Banda *b : {&m_titulo, &m_cabecalho, &m_detalhe, &m_sumario, &m_rodape}) {
        if (Elemento *e = b->elemento(nome))
            return e;
    }
    for (const auto &g : m_grupos) {
        if (Elemento *e = g->cabecalho.elemento(nome))
            return e;
        if (Elemento *e = g->rodape.elemento(nome))
            return e;
    }
    return nullptr;
}

Banda *Relatorio::banda(const QString &nome)
{
    for (Banda *b : {&m_titulo, &m_cabecalho, &m_detalhe, &m_sumario, &m_rodape}) {
        if (b->nome == nome)
            return b;
    }
    for (const auto &g : m_grupos) {
        if (g->cabecalho.nome == nome)
            return &g->cabecalho;
        if (g->rodape.nome == nome)
            return &g->rodape;
    }
    return nullptr;
}

bool Relatorio::definirTexto(const QString &nome, const QString &texto)
{
    Elemento *e = elemento(nome);
    if (!e)
        return false;
    e->texto = texto;
    return true;
}

bool Relatorio::definirVisivel(const QString &nome, bool visivel)
{
    if (Elemento *e = elemento(nome)) {
        e->visivel = visivel;
        return true;
    }
    if (Banda *b = banda(nome)) {
        b->visivel = visivel;
        return true;
    }
    return false;
}

void Relatorio::definirDados(const QString &nome, const QVariantMap &valores)
{
    m_dados.insert(nome, valores);
}

bool Relatorio::gerarPdf(FonteDados *fonte, const QString &arquivo, QString *erro)
{
    return montar(fonte).gravarPdf(arquivo, erro);
}

} // namespace rel
