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

// ------------------------------------------------------------------- active-debt write-offs

/// The court's law of a write-off: number (five digits) "/" year for modalities 1 to 3, else none.
QString leiDaBaixa(const QString &modalidade, const ConsultaGeral &q)
{
    const int m = modalidade.trimmed().toInt();
    if (m < 1 || m > 3)
        return {};
    return StrZero(5, campo(q, u"LEI_NUMERO"_s).trimmed()) + u'/' + campo(q, u"ANOLEI"_s).trimmed();
}

/// The motive of a write-off: only modalities 1, 2, 3 and 7 carry one.
QString motivoDaBaixa(const QString &modalidade, const QString &motivo)
{
    const int m = modalidade.trimmed().toInt();
    return (m >= 1 && m <= 3) || m == 7 ? motivo : QString();
}

/// The charges of a write-off: only modality 4 carries them.
QString encargosDaBaixa(const QString &modalidade, const ConsultaGeral &q, const QString &coluna)
{
    return modalidade.trimmed().toInt() == 4 ? valorV(q, coluna) : QString();
}

void BAIXA_DIV_ATIVA_NAO_TRIBUT(Aplic2013 &g)
{
    Arquivo a(g, u"BAIXA_DIV_ATIVA_NAO_TRIBUT"_s);
    if (!a.ok())
        return;
    g.ArqAplic(kEspecificacao);
    FragmentoSQL origem{u"FROM TCEMT_BXDIVNTRIB A LEFT JOIN TCEMT_LEI C ON C.LEI_NUMERO = A.LEI_NUMERO "
                        u"LEFT JOIN TCEMT_INSCDIVNTRIB B ON B.CODIGO = A.CODINSC "
                        u"LEFT JOIN DESFOR D ON D.CODIF = B.CODIF WHERE "_s,
                        {}};
    origem += Fonte::noMes(g, u"A.DTBAIXA"_s);
    const QString colunas =
        u"A.EMPRESA, EXTRACT(YEAR FROM A.DTINSC) AS IDVATN_ANOINSCRICAO, EXTRACT(MONTH FROM A.DTINSC) AS "
        u"IDVATN_MESINSCRICAO, A.ANOREF AS IDVATN_ANOREFERENCIA, %1 AS ESPRC_CODIGO, A.DTBAIXA AS "
        u"BXDVATN_DATA, "
        u"A.MODALIDADE AS BXDVATN_MODALIDADEBAIXA, A.LEI_NUMERO, A.ANOLEI, A.MOTIVO AS BXDVATN_MOTIVO, "
        u"SUM(A.VLRPRINCIPAL) AS BXDVATN_VALORPRINCIPAL, SUM(A.VLRENCARGOS) AS BXDVATN_VALORENCARGOS, "
        u"A.CODINSC AS SEQUENCIAL, D.INSMF AS CG_IDENTIFICACAO"_s;
    const FragmentoSQL s = porNiveisDaDivida(
        Regra::Baixa, colunas, origem,
        u"A.EMPRESA, A.DTINSC, A.ANOREF, A.CODRE, A.DTBAIXA, A.MODALIDADE, A.LEI_NUMERO, C.DATAAPROVACAO, "
        u"A.MOTIVO, A.CODINSC, A.ANOLEI, D.INSMF"_s,
        u"5, 6, 13"_s);
    const QString resolverInscricao =
        u"Módulo TCE - MT > Lançamento Manual > Dívida Ativa > Inscrição Dívida não Tributária "_s;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        const QString codigo = Consultas::ProcuraReceitaManual(g, campo(q, u"ESPRC_CODIGO"_s), r);
        const QString modalidade = campo(q, u"BXDVATN_MODALIDADEBAIXA"_s).trimmed();
        const QString lei = leiDaBaixa(modalidade, q);
        const QString motivo = motivoDaBaixa(modalidade, campo(q, u"BXDVATN_MOTIVO"_s));
        const QString cpf = Funcoes::MascaraCnpjCpfCei(campo(q, u"CG_IDENTIFICACAO"_s));
        if (cpf.trimmed().isEmpty())
            g.Log(u"Código do Devedpr não pode ser vazio"_s, resolverInscricao, r);
        if (Fonte::vazio(q, u"SEQUENCIAL"_s))
            g.Log(u"Código do Inscrição não pode ser vazio"_s,
                  u"Módulo TCE - MT > Lançamento Manual > Dívida Ativa > Baixa Dívida não Tributária "_s, r);
        DataSet &ds = a.ds;
        ds.setString(u"IDVATN_AnoInscricao", Ret(u"S", campo(q, u"IDVATN_ANOINSCRICAO"_s), 4));
        // Without a leading zero, as the registration file writes it.
        ds.setString(u"IDVATN_MesInscricao", Ret(u"S", campo(q, u"IDVATN_MESINSCRICAO"_s), 2));
        ds.setString(u"IDVATN_AnoReferencia", Ret(u"S", campo(q, u"IDVATN_ANOREFERENCIA"_s), 4));
        ds.setString(u"ESPRC_Codigo", codigo);
        ds.setString(u"BXDVATN_Data", Ret(u"D", campo(q, u"BXDVATN_DATA"_s), 10));
        ds.setString(u"CG_Identificacao", Ret(u"S", cpf, 20));
        ds.setString(u"IDVATN_NumSequencial", Ret(u"I", campo(q, u"SEQUENCIAL"_s), 0));
        ds.setString(u"BXDVATN_ModalidadeBaixa", Ret(u"S", modalidade, 2));
        ds.setString(u"BXDVATN_ValorPrincipal", valorV(q, u"BXDVATN_VALORPRINCIPAL"_s));
        ds.setString(u"BXDVATN_ValorEncargos", encargosDaBaixa(modalidade, q, u"BXDVATN_VALORENCARGOS"_s));
        ds.setString(u"LEI_Numero", Ret(u"S", lei, 10));
        ds.setString(u"BXDVATN_Motivo", Ret(u"S", motivo, 120));
    });
    a.fechar();
}

void BAIXA_DIV_ATIVA_TRIBUT(Aplic2013 &g)
{
    Arquivo a(g, u"BAIXA_DIV_ATIVA_TRIBUT"_s);
    if (!a.ok())
        return;
    g.ArqAplic(kEspecificacao);
    FragmentoSQL origem{
        u"FROM TCEMT_BXDIVTRIB A LEFT JOIN TCEMT_LEI C ON C.LEI_NUMERO = A.LEI_NUMERO WHERE "_s, {}};
    origem += Fonte::noMes(g, u"A.DTBAIXA"_s);
    const QString colunas =
        u"A.EMPRESA, EXTRACT(YEAR FROM A.DTINSC) AS IDVAT_ANOINSCRICAO, EXTRACT(MONTH FROM A.DTINSC) AS "
        u"IDVAT_MESINSCRICAO, A.ANOREF AS IDVAT_ANOREFERENCIA, A.TIPO AS IDVAT_TIPOINSCRICAO, %1 AS "
        u"ESPRC_CODIGO, EXTRACT(MONTH FROM A.DTBAIXA) AS BXDVAT_MESREFERENCIA, A.DTBAIXA AS BXDVAT_DATA, "
        u"A.MODALIDADE AS BXDVAT_MODALIDADE, A.LEI_NUMERO, A.CODIGO AS BXDVAT_NUMSEQUENCIAL, A.ANOLEI, "
        u"A.MOTIVO AS BXDVAT_MOTIVO, SUM(A.VLRPRINCIPAL) AS BXDVAT_VALORPRINCIPAL, SUM(A.VLRENCARGOS) AS "
        u"BXDVAT_VALORENCARGOS"_s;
    const FragmentoSQL s = porNiveisDaDivida(
        Regra::Baixa, colunas, origem,
        u"A.EMPRESA, A.DTINSC, A.ANOREF, %1, EXTRACT(MONTH FROM A.DTBAIXA), A.MODALIDADE, A.LEI_NUMERO, "
        u"C.DATAAPROVACAO, A.MOTIVO, A.TIPO, A.DTBAIXA, A.ANOLEI, A.CODIGO"_s,
        u"6, 8, 11"_s);
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        const QString codigo = Consultas::ProcuraReceitaManual(g, campo(q, u"ESPRC_CODIGO"_s), r);
        const QString modalidade = campo(q, u"BXDVAT_MODALIDADE"_s).trimmed();
        const QString lei = leiDaBaixa(modalidade, q);
        const QString motivo = motivoDaBaixa(modalidade, campo(q, u"BXDVAT_MOTIVO"_s));
        DataSet &ds = a.ds;
        ds.setString(u"IDVAT_AnoInscricao", Ret(u"S", campo(q, u"IDVAT_ANOINSCRICAO"_s), 4));
        ds.setString(u"IDVAT_MesInscricao", StrZero(2, campo(q, u"IDVAT_MESINSCRICAO"_s)));
        ds.setString(u"IDVAT_AnoReferencia", Ret(u"S", campo(q, u"IDVAT_ANOREFERENCIA"_s), 4));
        ds.setString(u"ESPRC_Codigo", codigo);
        ds.setString(u"IDVAT_TipoInscricao", Ret(u"S", campo(q, u"IDVAT_TIPOINSCRICAO"_s), 1));
        ds.setString(u"BXDVAT_ModalidadeBaixa", Ret(u"I", modalidade, 0));
        ds.setString(u"BXDVAT_MesReferencia", StrZero(2, campo(q, u"BXDVAT_MESREFERENCIA"_s)));
        ds.setString(u"BXDVAT_Data", Ret(u"D", campo(q, u"BXDVAT_DATA"_s), 10));
        ds.setString(u"BXDVAT_NumSequencial", Ret(u"I", campo(q, u"BXDVAT_NUMSEQUENCIAL"_s), 0));
        ds.setString(u"BXDVAT_ValorPrincipal", valorV(q, u"BXDVAT_VALORPRINCIPAL"_s));
        ds.setString(u"BXDVAT_ValorEncargos", encargosDaBaixa(modalidade, q, u"BXDVAT_VALORENCARGOS"_s));
        ds.setString(u"LEI_Numero", Ret(u"S", lei, 10));
        ds.setString(u"BXDVAT_Motivo", Ret(u"S", motivo, 120));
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
    {"BAIXA_DIV_ATIVA_NAO_TRIBUT"_L1, &BAIXA_DIV_ATIVA_NAO_TRIBUT},
    {"BAIXA_DIV_ATIVA_TRIBUT"_L1, &BAIXA_DIV_ATIVA_TRIBUT},
    {"EXECUCAO_DIV_ATIVA_NAO_TRIBUT"_L1, &EXECUCAO_DIV_ATIVA_NAO_TRIBUT},
    {"EXECUCAO_DIV_ATIVA_TRIBUTARIA"_L1, &EXECUCAO_DIV_ATIVA_TRIBUTARIA},
};

} // namespace

std::span<const Geradores::Gerador> Geradores::divida()
{
    return kGeradores;
}
