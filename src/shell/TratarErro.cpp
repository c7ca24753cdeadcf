#include "shell/TratarErro.h"

#include "shell/Funcoes.h"

namespace TrataErros {

namespace {

constexpr QChar CR = u'\r';

Mensagem caixa(const QString &titulo, Mensagem::Icone icone, const QString &texto)
{
    return Mensagem{titulo, texto, icone, Mensagem::Ok, 0, {}};
}

Mensagem erro(const QString &texto)
{
    return caixa(QStringLiteral("Erro"), Mensagem::Icone::Erro, texto);
}

Mensagem geral(const QString &msg)
{
    return erro(QStringLiteral("Ocorreram Problemas...") + CR + msg);
}

const QString kAtencao = QStringLiteral("Atenção!!! ") + CR + CR;

} // namespace

QString Tratar_Erro_RETORNA(const QString &msg, qsizetype i)
{
    const qsizetype inicio = qMax<qsizetype>(i - 1, 0);
    const qsizetype aspa = msg.indexOf(u'"', inicio);
    const qsizetype fim = aspa < 0 ? msg.size() : aspa + 1;
    return u'\n' + msg.mid(inicio, fim - inicio);
}

ResultadoErro Tratar_Erro(const QString &msg, const ConsultaBloqueio &consultaBloqueio)
{
    ResultadoErro r;
    const QString u = Funcoes::Upper(msg);
    bool algum = false;

    if (u.contains(u"DEADLOCK")) {
        algum = true;
        r.caixas << caixa(
            QStringLiteral("Atenção"), Mensagem::Icone::Atencao,
            QStringLiteral("Ocorreram Problemas e o sistema será finalizado!") + CR + CR +
                QStringLiteral("Tente novamente! Se persistir o problema entre em contato com seu "
                               "representante ou suporte técnico, informando o problema abaixo.") +
                CR + CR + QStringLiteral("Descrição do problema: ") + CR + msg);
        r.finalizar = true;
    }
    if (const qsizetype p = u.indexOf(u"VALOR_MENOR_ANULADO"); p >= 0) {
        algum = true;
        r.caixas << erro(
            kAtencao +
            QStringLiteral("Erro de checagem! Com essa alteração o valor poderá ficar negativo devido "
                           "já existir uma anulação! ") +
            CR + QStringLiteral("A Operação será cancelada.") + CR + CR + QStringLiteral(" Checagem:") +
            Tratar_Erro_RETORNA(msg, p + 1));
    }
    if (const qsizetype p = u.indexOf(u"FK_"); p >= 0) {
        algum = true;
        r.caixas << erro(
            kAtencao +
            QStringLiteral("Existem Registros que dependem do Registro que você está tentando alterar "
                           "ou excluir...") +
            CR + QStringLiteral("A Operação será cancelada.") + CR + CR +
            QStringLiteral(" Erro de chave estrangeira:") + Tratar_Erro_RETORNA(msg, p + 1));
    }
    if (u.contains(u"UNIQUE INDEX") || u.contains(u"PK_")) {
        algum = true;
        r.caixas << erro(kAtencao + QStringLiteral("Violação de Chave Primária! Registro já Existe...") + CR +
                         CR + QStringLiteral("A Operação será cancelada.") + CR + u);
    }
    if (u.contains(u"MUST HAVE A VALUE")) {
        algum = true;
        r.caixas << erro(kAtencao + QStringLiteral("Campo de Preencimento Obrigatório!!!") + CR + CR +
                         QStringLiteral("Favor Informar um Valor"));
    }
    if (u.contains(u"COLUMN UNKNOWN")) {
        algum = true;
        r.caixas << erro(kAtencao + QStringLiteral("Campo não encontrado na Tabela do Banco de Dados...") +
                         CR + QStringLiteral("Efetuar Atualização do TABDEF...") + CR + CR +
                         QStringLiteral("Pode ser Necessário Atualizar o Banco do Exercicio Anterior") + CR +
                         CR + QStringLiteral("Erro Campo Não Encontrado:") + u);
    }
    bool geralNecessario = !algum;
    if (u.contains(u"OPERAçãO NãO PERMITIDA, BANCO DE DADOS BLOQUEADO!") ||
        u.contains(u"FALHA CATASTRóFICA")) {
        const std::optional<Bloqueio> b = consultaBloqueio ? consultaBloqueio() : std::nullopt;
        geralNecessario = !b.has_value();
        if (b) {
            if (b->bloqbanco == u"S") {
                r.caixas << erro(
                    kAtencao +
                    QStringLiteral("Operação não permitida, banco de dados bloqueado para manutenção!") + CR +
                    CR + QStringLiteral("A Operação será cancelada.") + CR + CR +
                    QStringLiteral("Usuário responsável pelo bloqueio: ") + b->bloqnome + CR +
                    QStringLiteral("Mensagem do usuário: ") + b->bloqmsg + CR + CR + QStringLiteral("Erro:") +
                    msg);
            } else {
                r.caixas << erro(msg);
            }
        }
    }
    if (geralNecessario)
        r.caixas << geral(msg);
    return r;
}

bool Tratar_Erro(const QString &msg, const ConsultaBloqueio &consultaBloqueio, Mensageiro &mensageiro)
{
    const ResultadoErro r = Tratar_Erro(msg, consultaBloqueio);
    for (const Mensagem &m : r.caixas)
        mensageiro.mostrar(m);
    return r.finalizar;
}

} // namespace TrataErros
