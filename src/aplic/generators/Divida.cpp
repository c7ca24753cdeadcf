// The debt files: the public debt the municipality owes, its balances, and the active debt owed to
// it (registrations at every level of the revenue code); the execution files are always empty.

#include "aplic/Aplic2013.h"
#include "aplic/Arquivo.h"
#include "aplic/Consultas.h"
#include "aplic/Geradores.h"
#include "aplic/Numeracao.h"
#include "shell/Funcoes.h"

using namespace Qt::StringLiterals;

using Fonte::campo;
using Funcoes::Ret;
using Funcoes::StrZero;
using Numeracao::FragmentoSQL;

namespace {

const QString kEspecificacao = u"ESPECIFICACAO_RECEITA"_s;

/// The code of each level of a revenue code A.CODRE (DDDD.DD.DD.DD), coarsest first: its first
/// 1, 2, 3 or 4 digits and then its first two or three groups, the rest zeros; then the code itself.
constexpr const char *kCodigoDoNivel[] = {
    "SUBSTRING(A.CODRE FROM 1 FOR 1)||'000.00.00.00'",
    "SUBSTRING(A.CODRE FROM 1 FOR 2)||'00.00.00.00'",
    "SUBSTRING(A.CODRE FROM 1 FOR 3)||'0.00.00.00'",
    "SUBSTRING(A.CODRE FROM 1 FOR 5)||'00.00.00'",
    "SUBSTRING(A.CODRE FROM 1 FOR 8)||'00.00'",
    "SUBSTRING(A.CODRE FROM 1 FOR 11)||'00'",
    "A.CODRE",
};

/// When a registration has a level: the digits that level adds are not zero.
constexpr const char *kInscricaoTemNivel[] = {
    "SUBSTRING(A.CODRE FROM 1 FOR 1) <> '0'",   "SUBSTRING(A.CODRE FROM 2 FOR 1) <> '0'",
    "SUBSTRING(A.CODRE FROM 3 FOR 1) <> '0'",   "SUBSTRING(A.CODRE FROM 4 FOR 1) <> '0'",
    "SUBSTRING(A.CODRE FROM 6 FOR 2) <> '00'",  "SUBSTRING(A.CODRE FROM 9 FOR 2) <> '00'",
    "SUBSTRING(A.CODRE FROM 12 FOR 2) <> '00'",
};

enum class Regra {
    Inscricao, ///< a level whose own digits are not zero
    Baixa,     ///< a level whose code differs from the next finer one; the code itself always
};

/// The source of an active-debt file: one selection per level of A.CODRE, joined by UNION ALL.
/// `colunas` is the select list with %1 where the level's code goes; `origem` is FROM and WHERE
/// (every condition but the level's); each selection is grouped by `agrupamento` (with %1 for
/// the code) and the whole ordered by `ordem`.
FragmentoSQL porNiveisDaDivida(Regra regra, const QString &colunas, const FragmentoSQL &origem,
                               const QString &agrupamento, const QString &ordem)
{
    FragmentoSQL s;
    for (int i = 0; i < 7; ++i) {
        const QString codigo = u"CAST("_s + QString::fromLatin1(kCodigoDoNivel[i]) + u" AS VARCHAR(13))"_s;
        QString condicao;
        if (regra == Regra::Inscricao)
            condicao = QString::fromLatin1(kInscricaoTemNivel[i]);
        else if (i < 6)
            condicao = codigo + u" <> "_s + QString::fromLatin1(kCodigoDoNivel[i + 1]);
        else
            condicao = u"1 = 1"_s;
        if (i > 0)
            s += u" UNION ALL "_s;
        s += u"SELECT "_s + QString(colunas).replace(u"%1"_s, codigo) + u' ';
        s += origem;
        s += u" AND "_s + condicao + u" GROUP BY "_s + QString(agrupamento).replace(u"%1"_s, codigo);
    }
    s += u" ORDER BY "_s + ordem;
    return s;
}

/// The registrations of the group: before the database's year in the initial load, of the run's
/// month of that year in a monthly run.
FragmentoSQL filtroInscricao(const Aplic2013 &g)
{
    if (g.noGrupo(Grupos::Grupo::CargaInicial))
        return {u" AND EXTRACT(YEAR FROM A.DATAINSCRICAO) < "_s + Fonte::anoDoBanco() + u' ', {}};
    FragmentoSQL f{u" AND "_s, {}};
    f += Fonte::noMesDoBanco(g, u"A.DATAINSCRICAO"_s);
    return f;
}

QString valorV(const ConsultaGeral &q, const QString &coluna)
{
    return Ret(u"V", campo(q, coluna), 2);
}

// ------------------------------------------------------------------------- public debt

void DIVIDA_PUBLICA_SALDO(Aplic2013 &g)
{
    Arquivo a(g, u"DIVIDA_PUBLICA_SALDO"_s);
    if (!a.ok())
        return;
    FragmentoSQL s{u"SELECT B.EMPRESA, A.CODDIVIDA AS DVPB_NUMSEQUENCIAL, A.VALOR AS DVPBS_SALDO, "
                   u"A.QTDPARCELA AS DVPBS_QTDEPARCELASRESTANTES FROM TCEMT_DIVIDASALDO A "
                   u"INNER JOIN TCEMT_DIVIDAPUBLICA B ON B.CODIGO = A.CODDIVIDA WHERE "_s,
                   {}};
    s += Fonte::ano(g, u"A.DATAREF"_s, u"<"_s);
    s += u" ORDER BY A.CODDIVIDA, A.DATAREF"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        DataSet &ds = a.ds;
        ds.setString(u"DVPB_NumSequencial", Ret(u"I", campo(q, u"DVPB_NUMSEQUENCIAL"_s), 0));
        ds.setString(u"DVPBS_Saldo", valorV(q, u"DVPBS_SALDO"_s));
        ds.setString(u"DVPBS_QtdeParcelasRestantes",
                     Ret(u"I", campo(q, u"DVPBS_QTDEPARCELASRESTANTES"_s), 0));
    });
    a.fechar();
}

// ------------------------------------------------------------------ active-debt registrations

void INSCRICAO_DIV_ATIVA_NAO_TRIBUT(Aplic2013 &g)
{
    Arquivo a(g, u"INSCRICAO_DIV_ATIVA_NAO_TRIBUT"_s);
    if (!a.ok())
        return;
    g.ArqAplic(kEspecificacao);
    FragmentoSQL origem{u"FROM TCEMT_INSCDIVNTRIB A LEFT JOIN DESFOR B ON B.CODIF = A.CODIF WHERE 1 = 1"_s,
                        {}};
    origem += filtroInscricao(g);
    const QString colunas =
        u"A.EMPRESA, EXTRACT(YEAR FROM A.DATAINSCRICAO) AS IDVATN_ANOINSCRICAO, EXTRACT(MONTH FROM "
        u"A.DATAINSCRICAO) AS IDVATN_MESINSCRICAO, A.ANOREF AS IDVATN_ANOREFERENCIA, %1 AS ESPRC_CODIGO, "
        u"B.INSMF AS CG_IDENTIFICACAO, A.PROCESSOTCE, A.DESCRICAO, A.CODIGO, SUM(A.VALOR) AS IDVATN_VALOR"_s;
    const FragmentoSQL s =
        porNiveisDaDivida(Regra::Inscricao, colunas, origem,
                          u"A.EMPRESA, A.DATAINSCRICAO, A.ANOREF, %1, A.PROCESSOTCE, A.DESCRICAO, A.CODIGO, "
                          u"B.INSMF"_s,
                          u"5, 2, 3, 4, 6"_s);
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        const QString codigo = Consultas::ProcuraReceitaManual(g, campo(q, u"ESPRC_CODIGO"_s), r);
        const QString devedor = Funcoes::MascaraCnpjCpfCei(campo(q, u"CG_IDENTIFICACAO"_s));
        if (devedor.trimmed().isEmpty())
            g.Log(u"Código do Devedor não pode ser vazio (Código Cadastro:"_s + campo(q, u"CODIGO"_s) + u')',
                  u"Módulo TCE - MT > Lançamento Manual > Dívida Ativa > Inscrição Dívida não Tributária "_s,
                  r);
        DataSet &ds = a.ds;
        ds.setString(u"IDVATN_AnoInscricao", Ret(u"S", campo(q, u"IDVATN_ANOINSCRICAO"_s), 4));
        // The month as the database returns it, without a leading zero.
        ds.setString(u"IDVATN_MesInscricao", Ret(u"S", campo(q, u"IDVATN_MESINSCRICAO"_s), 2));
        ds.setString(u"IDVATN_AnoReferencia", Ret(u"S", campo(q, u"IDVATN_ANOREFERENCIA"_s), 4));
        ds.setString(u"ESPRC_Codigo", codigo);
        ds.setString(u"CG_Identificacao", Ret(u"S", devedor, 20));
        ds.setString(u"IDVATN_NumSequencial", Ret(u"I", campo(q, u"CODIGO"_s), 0));
        ds.setString(u"IDVATN_Valor", valorV(q, u"IDVATN_VALOR"_s));
        ds.setString(u"IDVATN_NumProcessoTCE", Ret(u"S", campo(q, u"PROCESSOTCE"_s).trimmed(), 14));
        ds.setString(u"IDVATN_Descricao", Ret(u"S", campo(q, u"DESCRICAO"_s).trimmed(), 100));
    });
    a.fechar();
}

void INSCRICAO_DIV_ATIVA_TRIBUT(Aplic2013 &g)
{
    Arquivo a(g, u"INSCRICAO_DIV_ATIVA_TRIBUT"_s);
    if (!a.ok())
        return;
    g.ArqAplic(kEspecificacao);
    FragmentoSQL origem{u"FROM TCEMT_INSCDIVTRIB A WHERE 1 = 1"_s, {}};
    origem += filtroInscricao(g);
    const QString colunas =
        u"A.EMPRESA, EXTRACT(YEAR FROM A.DATAINSCRICAO) AS IDVAT_ANOINSCRICAO, EXTRACT(MONTH FROM "
        u"A.DATAINSCRICAO) AS IDVAT_MESINSCRICAO, A.ANOREF AS IDVAT_ANOREFERENCIA, A.TIPO AS IDVAT_TIPO, "
        u"%1 AS ESPRC_CODIGO, SUM(A.VALOR) AS IDVAT_VALOR"_s;
    const FragmentoSQL s =
        porNiveisDaDivida(Regra::Inscricao, colunas, origem,
                          u"A.EMPRESA, A.DATAINSCRICAO, A.ANOREF, %1, A.TIPO"_s, u"5, 2, 3, 4, 6"_s);
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        const QString codigo = Consultas::ProcuraReceitaManual(g, campo(q, u"ESPRC_CODIGO"_s), r);
        DataSet &ds = a.ds;
        ds.setString(u"IDVAT_AnoInscricao", Ret(u"S", campo(q, u"IDVAT_ANOINSCRICAO"_s), 4));
        // Here the month is zero-padded to two digits.
        ds.setString(u"IDVAT_MesInscricao", StrZero(2, campo(q, u"IDVAT_MESINSCRICAO"_s)));
        ds.setString(u"IDVAT_AnoReferencia", Ret(u"S", campo(q, u"IDVAT_ANOREFERENCIA"_s), 4));
        ds.setString(u"ESPRC_Codigo", codigo);
        ds.setString(u"IDVAT_TipoInscricao", Ret(u"S", campo(q, u"IDVAT_TIPO"_s), 1));
        ds.setString(u"IDVAT_Valor", valorV(q, u"IDVAT_VALOR"_s));
    });
    a.fechar();
}

// ------------------------------------------------------------------- active-debt execution

/// The execution of active debt is not kept by the suite: the file is always made without records,
/// and the frame decides what is saved for it.
void semRegistros(Aplic2013 &g, const QString &tipo)
{
    Arquivo a(g, tipo);
    if (!a.ok())
        return;
    g.Incrementar();
    a.fechar();
}

void EXECUCAO_DIV_ATIVA_NAO_TRIBUT(Aplic2013 &g)
{
    semRegistros(g, u"EXECUCAO_DIV_ATIVA_NAO_TRIBUT"_s);
}

void EXECUCAO_DIV_ATIVA_TRIBUTARIA(Aplic2013 &g)
{
    semRegistros(g, u"EXECUCAO_DIV_ATIVA_TRIBUTARIA"_s);
}

constexpr Geradores::Gerador kGeradores[] = {
    {"DIVIDA_PUBLICA_SALDO"_L1, &DIVIDA_PUBLICA_SALDO},
    {"INSCRICAO_DIV_ATIVA_NAO_TRIBUT"_L1, &INSCRICAO_DIV_ATIVA_NAO_TRIBUT},
    {"INSCRICAO_DIV_ATIVA_TRIBUT"_L1, &INSCRICAO_DIV_ATIVA_TRIBUT},
    {"EXECUCAO_DIV_ATIVA_NAO_TRIBUT"_L1, &EXECUCAO_DIV_ATIVA_NAO_TRIBUT},
    {"EXECUCAO_DIV_ATIVA_TRIBUTARIA"_L1, &EXECUCAO_DIV_ATIVA_TRIBUTARIA},
};

} // namespace

std::span<const Geradores::Gerador> Geradores::divida()
{
    return kGeradores;
}
