#include "aplic/RelatorioLog.h"

#include "platform/DataSet.h"
#include "report/FonteDados.h"
#include "shell/BaseDados.h"

#include <QHash>
#include <QImage>

#include <algorithm>
#include <array>
#include <vector>

using namespace rel;

namespace RelatorioLog {

namespace {

// The log's fields, in the order the report source holds them.
enum Campo { Status, TipoArquivo, Arquivo, Registro, Descricao, Resolver, Data, Hora, QtdCampos };

const std::array<QString, QtdCampos> &nomesCampos()
{
    static const std::array<QString, QtdCampos> nomes{
        QStringLiteral("STATUS"),   QStringLiteral("TIPOARQUIVO"), QStringLiteral("ARQUIVO"),
        QStringLiteral("REGISTRO"), QStringLiteral("DESCRICAO"),   QStringLiteral("RESOLVER"),
        QStringLiteral("DATA"),     QStringLiteral("HORA")};
    return nomes;
}

const QString kDadosCabecalho = QStringLiteral("Cabecalho");
constexpr double kLargura = 197.0; // A4 portrait between margins of 6.35 mm

// The same file name may appear in two groups of one run (ORGAO.XML in "CARGA INICIAL" and in
// "MENSAL"): the group folder is part of the file's key.
QString chaveArquivo(const QVariant &tipo, const QVariant &arquivo)
{
    return tipo.toString() + QChar(0x1f) + arquivo.toString();
}

// The order in which a key was first met.
int primeiraOcorrencia(QHash<QString, int> &ordem, const QString &chave)
{
    auto it = ordem.constFind(chave);
    if (it == ordem.constEnd())
        it = ordem.insert(chave, int(ordem.size()));
    return it.value();
}

struct LogOrdenado
{
    FonteLista fonte;
    QDateTime geracao;
    int erros = 0;
    int advertencias = 0;
    int total = 0;
};

// Reads the visible rows of the log into a source in print order. False with `erro` when the
// dataset lacks one of the log's fields.
bool ordenar(const DataSet &log, LogOrdenado &saida, QString *erro)
{
    std::array<int, QtdCampos> indices{};
    for (int c = 0; c < QtdCampos; ++c) {
        indices[size_t(c)] = log.fieldIndex(nomesCampos()[size_t(c)]);
        if (indices[size_t(c)] < 0) {
            if (erro)
                *erro = QStringLiteral("O log de erros não tem o campo %1.").arg(nomesCampos()[size_t(c)]);
            return false;
        }
    }

    struct Linha
    {
        int arquivo;
        qint64 registro;
        int descricao;
        QVariantList valores;
    };
    std::vector<Linha> linhas;
    linhas.reserve(size_t(log.recordCount()));
    QHash<QString, int> ordemArquivo;
    QHash<QString, int> ordemDescricao;
    for (int i = 0; i < log.recordCount(); ++i) {
        const RowView r = log.row(i);
        QVariantList valores;
        valores.reserve(QtdCampos);
        for (int c = 0; c < QtdCampos; ++c)
            valores.append(r.value(indices[size_t(c)]));

        const QString arquivo = chaveArquivo(valores[TipoArquivo], valores[Arquivo]);
        const int ia = primeiraOcorrencia(ordemArquivo, arquivo);
        const qint64 registro = r.isNull(indices[Registro]) ? 0 : r.asInteger(indices[Registro]);
        const int id = primeiraOcorrencia(ordemDescricao, arquivo + QChar(0x1f) + QString::number(registro) +
                                                              QChar(0x1f) + valores[Descricao].toString());
        linhas.push_back({ia, registro, id, std::move(valores)});

        const Linha &l = linhas.back();
        if (l.valores[Status].toString() == QLatin1String("ERRO"))
            ++saida.erros;
        else
            ++saida.advertencias;
        const QDate data = l.valores[Data].toDate();
        if (data.isValid()) {
            const QDateTime momento(data, l.valores[Hora].toTime().isValid() ? l.valores[Hora].toTime()
                                                                             : QTime(0, 0));
            if (!saida.geracao.isValid() || momento < saida.geracao)
                saida.geracao = momento;
        }
    }
    std::stable_sort(linhas.begin(), linhas.end(), [](const Linha &a, const Linha &b) {
        if (a.arquivo != b.arquivo)
            return a.arquivo < b.arquivo;
        if (a.registro != b.registro)
            return a.registro < b.registro;
        return a.descricao < b.descricao;
    });

    QStringList campos(nomesCampos().begin(), nomesCampos().end());
    saida.fonte = FonteLista(campos);
    for (Linha &l : linhas)
        saida.fonte.adicionarLinha(std::move(l.valores));
    saida.total = int(linhas.size());
    return true;
}

Elemento &negrito(Elemento &e, double tamanho)
{
    e.fonte.negrito = true;
    e.fonte.tamanho = tamanho;
    return e;
}

void montarCabecalho(Relatorio &r, const QByteArray &logo, const QDateTime &geracao)
{
    Banda &cab = r.cabecalho();
    cab.altura = 38;
    const QImage imagem = QImage::fromData(logo);
    if (!imagem.isNull())
        cab.imagem({0, 0, 20, 20}, imagem, QStringLiteral("Logo"));
    negrito(cab.campoDe({22, 1, kLargura - 22, 6}, kDadosCabecalho, QStringLiteral("NOME_ENTIDADE"),
                        QStringLiteral("NomeEntidade")),
            11);
    cab.campoDe({22, 8, kLargura - 22, 5}, kDadosCabecalho, QStringLiteral("ENDERECO_ENTIDADE"),
                QStringLiteral("EnderecoEntidade"))
        .fonte.tamanho = 9;
    Elemento &cnpj = cab.campoDe({22, 13, kLargura - 22, 5}, kDadosCabecalho, QStringLiteral("CNPJ_ENTIDADE"),
                                 QStringLiteral("CnpjEntidade"));
    cnpj.modelo = QStringLiteral("CNPJ: %1");
    cnpj.fonte.tamanho = 9;
    cab.linhaHorizontal(0, 21.5, kLargura);

    Elemento &titulo = negrito(cab.rotulo({0, 23, kLargura, 7}, kTitulo, QStringLiteral("Titulo")), 12);
    titulo.alinhamento = Alinhamento::Centro;
    const QString momento =
        geracao.isValid() ? geracao.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString();
    Elemento &data = cab.rotulo({0, 30, kLargura, 5}, QStringLiteral("DATA/HORA DA GERAÇÃO: ") + momento,
                                QStringLiteral("DataHoraGeracao"));
    data.alinhamento = Alinhamento::Centro;
    data.fonte.tamanho = 9;
    cab.linhaHorizontal(0, 36.5, kLargura);
}

void montarGrupos(Relatorio &r)
{
    Grupo &arquivo = r.adicionarGrupo(QStringLiteral("Arquivo"), [](const Contexto &c) {
        return QVariant(
            chaveArquivo(c.valor(QStringLiteral("TIPOARQUIVO")), c.valor(QStringLiteral("ARQUIVO"))));
    });
    arquivo.repetirCabecalho = true;
    arquivo.cabecalho.altura = 8;
    Elemento &nome = negrito(arquivo.cabecalho.campo({0, 1.5, kLargura, 6}, QStringLiteral("ARQUIVO")), 10);
    nome.modelo = QStringLiteral("Arquivo: %1");
    nome.corFundo = QColor(0xE6, 0xE6, 0xE6);
    nome.alinhamentoVertical = AlinhamentoVertical::Meio;
    Elemento &tipo = arquivo.cabecalho.campo({110, 1.5, kLargura - 110, 6}, QStringLiteral("TIPOARQUIVO"));
    tipo.modelo = QStringLiteral("Tipo de Arquivo: %1");
    tipo.alinhamento = Alinhamento::Direita;
    tipo.alinhamentoVertical = AlinhamentoVertical::Meio;
    tipo.fonte.tamanho = 9;
    arquivo.rodape.altura = 2;

    Grupo &registro = r.adicionarGrupo(QStringLiteral("Registro"), QStringLiteral("REGISTRO"));
    registro.repetirCabecalho = true;
    registro.cabecalho.altura = 5.5;
    negrito(registro.cabecalho.campo({3, 0.5, 80, 5}, QStringLiteral("REGISTRO")), 9).modelo =
        QStringLiteral("Registro: %1");

    // Each description with what to correct: the description heads its group, the place of
    // correction is the row itself, so neither band holds two texts of up to 5000 characters.
    Grupo &descricao = r.adicionarGrupo(QStringLiteral("Descricao"), QStringLiteral("DESCRICAO"));
    Banda &cd = descricao.cabecalho;
    cd.altura = 5;
    cd.esticar = true;
    negrito(cd.campo({8, 0.5, 28, 4.5}, QStringLiteral("STATUS")), 8);
    negrito(cd.rotulo({36, 0.5, 26, 4.5}, QStringLiteral("Descrição:")), 8);
    Elemento &texto = cd.campo({63, 0.5, kLargura - 63, 4.5}, QStringLiteral("DESCRICAO"));
    texto.multilinha = true;
    texto.esticar = true;

    Banda &det = r.detalhe();
    det.altura = 5.5;
    det.esticar = true;
    negrito(det.rotulo({36, 0, 26, 4.5}, QStringLiteral("Como Resolver:")), 8);
    Elemento &resolver = det.campo({63, 0, kLargura - 63, 4.5}, QStringLiteral("RESOLVER"));
    resolver.multilinha = true;
    resolver.esticar = true;
}

void montarRodape(Relatorio &r)
{
    Banda &sum = r.sumario();
    sum.altura = 8;
    sum.linhaHorizontal(0, 1, kLargura);
    negrito(sum.rotulo({0, 2, kLargura, 5}, QString(), QStringLiteral("TotalMensagens")), 9);

    Banda &rod = r.rodape();
    rod.altura = 6;
    rod.linhaHorizontal(0, 0.5, kLargura);
    rod.sistema({0, 1, 40, 4.5}, VariavelSistema::Data, QStringLiteral("Data: %1"));
    rod.sistema({40, 1, 40, 4.5}, VariavelSistema::Hora, QStringLiteral("Hora: %1"));
    rod.sistema({kLargura - 60, 1, 60, 4.5}, VariavelSistema::Pagina, QStringLiteral("Página: %1 de %2"))
        .alinhamento = Alinhamento::Direita;
}

void definirCabecalho(Relatorio &r, const Cabecalho &cabecalho)
{
    r.definirDados(kDadosCabecalho, {{QStringLiteral("NOME_ENTIDADE"), cabecalho.nomeEntidade},
                                     {QStringLiteral("ENDERECO_ENTIDADE"), cabecalho.enderecoEntidade},
                                     {QStringLiteral("CNPJ_ENTIDADE"), cabecalho.cnpjEntidade}});
}

Documento montar(LogOrdenado &log, const Cabecalho &cabecalho, const QByteArray &logo,
                 const QDateTime &impressao)
{
    Relatorio r = criarRelatorio(cabecalho, logo, log.geracao);
    r.definirMomentoImpressao(impressao.isValid() ? impressao : QDateTime::currentDateTime());
    r.definirTexto(QStringLiteral("TotalMensagens"),
                   QStringLiteral("Total de mensagens: %1   Erros: %2   Advertências: %3")
                       .arg(log.total)
                       .arg(log.erros)
                       .arg(log.advertencias));
    return r.montar(&log.fonte);
}

} // namespace

Relatorio criarRelatorio(const Cabecalho &cabecalho, const QByteArray &logo, const QDateTime &geracao)
{
    Relatorio r;
    r.tituloDocumento = kTitulo;
    montarCabecalho(r, logo, geracao);
    montarGrupos(r);
    montarRodape(r);
    definirCabecalho(r, cabecalho);
    return r;
}

Documento montarDocumento(const DataSet &cdsLog, const Cabecalho &cabecalho, const QByteArray &logo,
                          const QDateTime &impressao)
{
    LogOrdenado log;
    ordenar(cdsLog, log, nullptr);
    return montar(log, cabecalho, logo, impressao);
}

bool gerarPdfLog(const DataSet &cdsLog, const Cabecalho &cabecalho, const QByteArray &logo,
                 const QString &arquivoPdf, QString *erro, const QDateTime &impressao)
{
    if (cdsLog.recordCount() == 0) {
        if (erro)
            *erro = kMensagemSemRegistros;
        return false;
    }
    LogOrdenado log;
    if (!ordenar(cdsLog, log, erro))
        return false;
    return montar(log, cabecalho, logo, impressao).gravarPdf(arquivoPdf, erro);
}

} // namespace RelatorioLog
