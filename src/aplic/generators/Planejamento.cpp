// The budget law and its changes in the month, the credit authorisations, the laws changed by other laws, the
// revenue forecast and the bimonthly collection targets.

#include "aplic/Aplic2013.h"
#include "aplic/Arquivo.h"
#include "aplic/Consultas.h"
#include "aplic/Geradores.h"
#include "aplic/Grupos.h"
#include "report/Formato.h"
#include "shell/Decimal.h"
#include "shell/Funcoes.h"

using namespace Qt::StringLiterals;

using Consultas::VerificaLEI;
using Fonte::campo;
using Fonte::referenciaLei;
using Fonte::valorDaLinha;
using Fonte::valorV;
using Funcoes::Ret;
using Funcoes::StrZero;
using Numeracao::FragmentoSQL;

namespace {

/// The forecast column of a month of PREREC ("VJANEIRO" .. "VDEZEMBRO"), named from the program's
/// fixed list of months; empty for a number that is not a month.
QString colunaDoMes(int mes)
{
    const QString nome = Funcoes::MesExtenso(QString::number(mes));
    return nome.isEmpty() ? QString() : u'V' + nome.toUpper();
}

/// The levels of a revenue code "9999.99.99.99": how many characters each keeps, and the condition
/// that the level's own digits are not zero (the first level has none).
struct NivelReceita
{
    int caracteres;
    const char16_t *condicao;
};

constexpr NivelReceita kNiveisReceita[] = {
    {1, u""},
    {2, u" AND SUBSTRING(A.CODRE FROM 2 FOR 1) <> '0'"},
    {3, u" AND SUBSTRING(A.CODRE FROM 3 FOR 1) <> '0'"},
    {4, u" AND SUBSTRING(A.CODRE FROM 4 FOR 1) <> '0'"},
    {7, u" AND SUBSTRING(A.CODRE FROM 6 FOR 2) <> '00'"},
    {10, u" AND SUBSTRING(A.CODRE FROM 9 FOR 2) <> '00'"},
    {13, u" AND SUBSTRING(A.CODRE FROM 12 FOR 2) <> '00'"},
};

/// Appends to `s` (after a UNION ALL when it holds a selection already) one selection of PREREC per
/// level of the revenue code: the code cut to the level as CODRE, then `colunas` (computed over the
/// rows of that code), for the codes the run's entity budgets. With all entities, the codes that any
/// entity budgets: the entity, when there is one, is a bound value.
void porNivelDeReceita(const Aplic2013 &g, const QString &colunas, FragmentoSQL &s)
{
    const int entidade = g.Entidade.toInt();
    for (const NivelReceita &n : kNiveisReceita) {
        const QString k = QString::number(n.caracteres);
        if (!s.sql.isEmpty())
            s += u" UNION ALL "_s;
        s += u"SELECT SUBSTRING(A.CODRE FROM 1 FOR "_s + k + u") AS CODRE, "_s + colunas +
             u" FROM PREREC A WHERE NOT A.CODRE LIKE '9999%'"_s + QString::fromUtf16(n.condicao);
        if (entidade > 0)
            s += FragmentoSQL{u" AND A.CODRE IN (SELECT F.CODRE FROM RECORC F WHERE F.EMPRESA = ?)"_s,
                              {entidade}};
        else
            s += u" AND A.CODRE IN (SELECT F.CODRE FROM RECORC F)"_s;
        s += u" GROUP BY SUBSTRING(A.CODRE FROM 1 FOR "_s + k + u')';
    }
}

/// The court's law number of the row's LEI_NUMERO and ANOLEI, looked up among the budget laws of
/// the row's entity, a missing or unknown law logged.
QString leiOrcamentoDaLinha(Aplic2013 &g, const ConsultaGeral &q)
{
    return VerificaLEI(g, u"ORCAMENTO"_s, campo(q, u"LEI_NUMERO"_s), campo(q, u"ANOLEI"_s),
                       campo(q, u"EMPRESA"_s), q.recNo(), true);
}

void LOA(Aplic2013 &g)
{
    // The budget parameters are the municipality's, not an entity's.
    Arquivo a(g, u"LOA"_s, Arquivo::Entidades::Todas);
    if (!a.ok())
        return;
    const FragmentoSQL s{u"SELECT (SELECT CADCLI.MEXER FROM CADCLI) AS LOA_ANOEXERCICIO, 0 AS LOA_PERCARO, "
                         "A.PERCE AS LOA_PERCCREDSUP, A.LEI AS LEI_NUMERO, EXTRACT(YEAR FROM A.DTLEI) AS "
                         "ANOLEI FROM PARAMORC A"_s,
                         {}};
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        const QString lei = VerificaLEI(g, u"ORCAMENTO"_s, campo(q, u"LEI_NUMERO"_s), campo(q, u"ANOLEI"_s),
                                        QString(), r, true);
        DataSet &ds = a.ds;
        ds.setString(u"LOA_AnoExercicio", Ret(u"S", campo(q, u"LOA_ANOEXERCICIO"_s), 4));
        ds.setString(u"LOA_PercARO", Ret(u"V", campo(q, u"LOA_PERCARO"_s), 6));
        ds.setString(u"LOA_PercCredSup", Ret(u"V", campo(q, u"LOA_PERCCREDSUP"_s), 6));
        ds.setString(u"LEI_Numero", Ret(u"S", lei, 10));
    });
    a.fechar();
}

/// The type of change of a group of credit changes, first match wins. With the detail level "M"
/// an ordinary credit of an allocation without approved amount is an increase ('4') or a
/// reduction ('1') before the kind of change is looked at.
QString tipoAlteracao(bool nivelModalidade)
{
    const QString reducao = u"WHEN A.IE IN (1,9) AND SUM(A.VALOR) < 0 THEN '1' "_s
                            u"WHEN A.IE = 8 AND (SUM(A.VALOR) > 0 OR SUM(A.VALOR) < 0) THEN '5' "_s;
    if (nivelModalidade)
        return u"CASE WHEN SUM(C.DOTAC) = 0 AND C.CREDITO = 'OR' AND SUM(A.VALOR) > 0 THEN '4' "
               "WHEN SUM(C.DOTAC) = 0 AND C.CREDITO = 'OR' AND SUM(A.VALOR) < 0 THEN '1' "_s +
               reducao +
               u"WHEN SUM(C.DOTAC) = 0 AND (C.CREDITO = 'ES' OR C.CREDITO IS NULL) THEN '2' "
               "WHEN C.CREDITO = 'EX' THEN '3' ELSE '4' END"_s;
    return u"CASE "_s + reducao +
           u"WHEN SUM(C.DOTAC) = 0 THEN '2' WHEN C.CREDITO = 'EX' THEN '3' ELSE '4' END"_s;
}

void ALTERACAO_LOA(Aplic2013 &g)
{
    Arquivo a(g, u"ALTERACAO_LOA"_s);
    if (!a.ok())
        return;
    QString nivel;
    g.Consulta(u"select tcemt_niveldetalha from cadcli "_s, {},
               [&](const ConsultaGeral &c) { nivel = c.asString(u"TCEMT_NIVELDETALHA"_s); });
    FragmentoSQL s{
        u"SELECT C.EMPRESA, C.ORGAO AS ORG_CODIGO, C.UNIDADE AS UNOR_CODIGO, C.PROJATIV AS PRAT_NUMERO, "
        "C.CATEGORIA AS CTEC_CODIGO, C.GRUPO AS NDESP_CODIGO, C.MODALIDADE AS MDAP_CODIGO, C.ELEMENTO AS "
        "ELDE_CODIGO, C.DESDOBRO AS SELDE_CODIGO, C.FUNCAO AS FN_CODIGO, C.SUBFUNCAO AS SFN_CODIGO, "
        "C.PROGRAMA AS PRG_CODIGO, A.DTLAN AS AORC_DATA, CASE WHEN A.IE IN (8,9) THEN (SELECT P.LEI FROM "
        "PARAMORC P) ELSE B.LEI END AS LEI_NUMERO, CASE WHEN A.IE IN (8,9) THEN (SELECT EXTRACT(YEAR FROM "
        "P.DTLEI) FROM PARAMORC P) ELSE EXTRACT(YEAR FROM B.DTLEI) END AS ANOLEI, A.DECRETO AS DECR_NUMERO, "
        "EXTRACT(YEAR FROM B.DTLAN) AS ANODECRETO, "_s +
            tipoAlteracao(nivel.trimmed() == u"M") +
            u" AS ALTLOA_TIPOALTERACAO, CASE WHEN A.IE IN (1,8,9) THEN '1' WHEN A.IE = 2 THEN '2' WHEN "
            "A.IE = 4 THEN '3' WHEN A.IE IN (3,5) THEN '4' END AS ALTLOA_TIPORECURSOS, CASE WHEN "
            "SUM(A.VALOR) < 0 THEN SUM(A.VALOR) * -1 ELSE SUM(A.VALOR) END AS ALTLOA_VALOR FROM DESALD A "
            "INNER JOIN CADDECRETO B ON B.DECRETO = A.DECRETO INNER JOIN DESDIS C ON C.FICHA = A.FICHA "
            "WHERE "_s,
        {}};
    s += Fonte::noMesDoBanco(g, u"A.DTLAN"_s);
    s += u" GROUP BY C.EMPRESA, C.ORGAO, C.UNIDADE, C.PROJATIV, C.CATEGORIA, C.GRUPO, C.MODALIDADE, "
         "C.ELEMENTO, C.DESDOBRO, C.FUNCAO, C.SUBFUNCAO, C.PROGRAMA, A.DTLAN, A.IE, C.CREDITO, B.LEI, "
         "A.DECRETO, B.DTLAN, B.DTLEI HAVING CAST(SUM(A.VALOR) AS NUMERIC(14,2)) <> 0 ORDER BY 18"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        const QString tipo = Ret(u"S", campo(q, u"ALTLOA_TIPOALTERACAO"_s), 1);
        QString lei, decreto;
        // A change of kind 8 (type 5) names neither law nor decree.
        if (tipo != u"5") {
            decreto = StrZero(5, campo(q, u"DECR_NUMERO"_s)) + u'/' + campo(q, u"ANODECRETO"_s);
            lei = leiOrcamentoDaLinha(g, q);
            if (Funcoes::OnlyDigit(lei).isEmpty())
                g.Log(u"Numero da Lei não pode ser vazio quando ALTLOA_TipoAlteracao = 1,2,3 ou 4"_s,
                      QString(), r);
            if (Funcoes::OnlyDigit(campo(q, u"DECR_NUMERO"_s)).isEmpty())
                g.Log(u"Decreto não pode ser vazio quando ALTLOA_TipoAlteracao = 1,2,3 ou 4"_s, QString(), r);
        }
        const QString recursos = tipo == u"1" ? u"1"_s : Ret(u"S", campo(q, u"ALTLOA_TIPORECURSOS"_s), 1);
        const auto z = [&](const char16_t *coluna, int casas) {
            return Ret(u"S", StrZero(casas, campo(q, QString::fromUtf16(coluna))), casas);
        };
        DataSet &ds = a.ds;
        ds.setString(u"LOA_AnoExercicio", g.Ano);
        ds.setString(u"ORG_Codigo", z(u"ORG_CODIGO", 2));
        ds.setString(u"UNOR_Codigo", z(u"UNOR_CODIGO", 3));
        ds.setString(u"PRAT_Numero", z(u"PRAT_NUMERO", 5));
        ds.setString(u"CTEC_Codigo", z(u"CTEC_CODIGO", 1));
        ds.setString(u"NDESP_Codigo", z(u"NDESP_CODIGO", 1));
        ds.setString(u"MDAP_Codigo", z(u"MDAP_CODIGO", 2));
        ds.setString(u"ELDE_Codigo", z(u"ELDE_CODIGO", 2));
        ds.setString(u"SELDE_Codigo", z(u"SELDE_CODIGO", 2));
        ds.setString(u"FN_Codigo", z(u"FN_CODIGO", 2));
        ds.setString(u"SFN_Codigo", z(u"SFN_CODIGO", 3));
        ds.setString(u"PRG_Codigo", z(u"PRG_CODIGO", 4));
        ds.setString(u"AORC_Data", Ret(u"D", campo(q, u"AORC_DATA"_s), 10));
        ds.setString(u"LEI_Numero", Ret(u"S", lei, 10));
        ds.setString(u"DECR_Numero", Ret(u"S", decreto, 10));
        ds.setString(u"ALTLOA_TipoAlteracao", tipo);
        ds.setString(u"ALTLOA_TipoRecursos", recursos);
        ds.setString(u"ALTLOA_Valor", Ret(u"V", campo(q, u"ALTLOA_VALOR"_s), 2));
    });
    a.fechar();
}

void AUTORIZACAO_ABERTURA_CREDITO(Aplic2013 &g)
{
    Arquivo a(g, u"AUTORIZACAO_ABERTURA_CREDITO"_s);
    if (!a.ok())
        return;
    // The law is the decree's; type 1 when it is the budget law itself.
    FragmentoSQL s{u"SELECT B.EMPRESA, C.LEI AS LEI_NUMERO, EXTRACT(YEAR FROM C.DTLEI) AS ANOLEI, CASE WHEN "
                   "C.LEI = (SELECT PARAMORC.LEI FROM PARAMORC) THEN '1' ELSE '2' END ABC_TIPO, CASE WHEN "
                   "SUM(A.VALOR) < 0 THEN SUM(A.VALOR) * -1 ELSE SUM(A.VALOR) END AS ABC_VALORAUTORIZADO "
                   "FROM DESALD A INNER JOIN DESDIS B ON B.FICHA = A.FICHA AND B.CREDITO = 'ES' INNER JOIN "
                   "CADDECRETO C ON C.DECRETO = A.DECRETO WHERE "_s,
                   {}};
    s += Fonte::noMesDoBanco(g, u"A.DTLAN"_s);
    s += u" GROUP BY 1,2,3"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        const QString lei = leiOrcamentoDaLinha(g, q);
        DataSet &ds = a.ds;
        ds.setString(u"LEI_Numero", Ret(u"S", lei, 10));
        ds.setString(u"ABC_Tipo", Ret(u"S", campo(q, u"ABC_TIPO"_s), 1));
        ds.setString(u"ABC_ValorAutorizado", Ret(u"V", campo(q, u"ABC_VALORAUTORIZADO"_s), 2));
    });
    a.fechar();
}

void LEI_ALTERADA(Aplic2013 &g)
{
    Arquivo a(g, u"LEI_ALTERADA"_s);
    if (!a.ok())
        return;
    // Each law A that changes another names it by number; the law named is the one the same entity
    // registered (a law is registered once per entity).
    FragmentoSQL s{u"SELECT A.EMPRESA, A.LEI_NUMERO, EXTRACT(YEAR FROM A.DATAAPROVACAO) AS ANOLEI, "
                   "A.LEI_NUMEROALT, EXTRACT(YEAR FROM B.DATAAPROVACAO) AS ANOLEIALT, A.LEI_TIPOALTERA AS "
                   "LEI_TIPO FROM TCEMT_LEI A INNER JOIN TCEMT_LEI B ON B.LEI_NUMERO = A.LEI_NUMEROALT AND "
                   "B.EMPRESA = A.EMPRESA "_s,
                   {}};
    if (g.noGrupo(Grupos::Grupo::CargaInicial) || g.noGrupo(Grupos::Grupo::Orcamento)) {
        // The budget's laws (nature 5) go with the budget, the others with the initial load.
        s += u"WHERE EXTRACT(YEAR FROM A.DATAAPROVACAO) < "_s + Fonte::anoDoBanco() +
             u" AND A.LEI_ALTERA = 'S' AND SUBSTRING(A.NATUREZA FROM 1 FOR 1) "_s +
             (g.noGrupo(Grupos::Grupo::Orcamento) ? u"= '5'"_s : u"<> '5'"_s);
    } else {
        s += u"WHERE "_s;
        s += Fonte::noMesDoBanco(g, u"A.DATAAPROVACAO"_s);
    }
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        DataSet &ds = a.ds;
        ds.setString(u"Lei_Numero", referenciaLei(campo(q, u"LEI_NUMERO"_s), campo(q, u"ANOLEI"_s)));
        ds.setString(u"Lei_NumeroAltera",
                     referenciaLei(campo(q, u"LEI_NUMEROALT"_s), campo(q, u"ANOLEIALT"_s)));
        ds.setString(u"Lei_Tipo", Ret(u"S", campo(q, u"LEI_TIPO"_s), 1));
    });
    a.fechar();
}

const QString kResolverPrevisao = u"Orçamento > Cronograma > Previsão de Arrecadação"_s;

void PREVISAO_RECEITA(Aplic2013 &g)
{
    // The entity is a condition of the statement (the forecast is the municipality's).
    Arquivo a(g, u"PREVISAO_RECEITA"_s, Arquivo::Entidades::Todas);
    if (!a.ok())
        return;
    const bool orcamento = g.noGrupo(Grupos::Grupo::Orcamento);
    const QString coluna = orcamento ? u"TOTAL"_s : colunaDoMes(g.Mes.toInt());
    if (coluna.isEmpty()) {
        g.Log(u"Mês inválido para a Previsão de Receita: "_s + g.Mes, kResolverPrevisao, 0);
        a.fechar();
        return;
    }
    const QString mesReferencia = orcamento ? u"00"_s : g.Mes;
    g.ArqAplic(u"ESPECIFICACAO_RECEITA"_s);
    FragmentoSQL s;
    porNivelDeReceita(g, u"SUM(A."_s + coluna + u") AS VALOR"_s, s);
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        const QString codigo = Consultas::ProcuraReceitaManual(g, campo(q, u"CODRE"_s), r);
        const Decimal valor = valorDaLinha(q, u"VALOR"_s);
        DataSet &ds = a.ds;
        ds.setString(u"ESPRC_Codigo", Ret(u"S", codigo, 16));
        ds.setString(u"PVRC_MesReferencia", mesReferencia);
        ds.setString(u"PVRC_Valor", valorV(valor.absoluto()));
        ds.setString(u"PVRC_TipoPrevisao", orcamento ? u"1"_s : valor.ehNegativo() ? u"3"_s : u"2"_s);
    });
    if (a.ds.recordCount() == 0)
        g.Log(u"Previsão de Receita esta sem lançamento e é necessário."_s, kResolverPrevisao, 0);
    a.fechar();
}

void LRF_META_ARRECADACAO(Aplic2013 &g)
{
    // The entity is a condition of the statement; the file is the same whatever the month.
    Arquivo a(g, u"LRF_META_ARRECADACAO"_s, Arquivo::Entidades::Todas);
    if (!a.ok())
        return;
    g.ArqAplic(u"ESPECIFICACAO_RECEITA"_s);
    FragmentoSQL s;
    for (int bimestre = 1; bimestre <= 6; ++bimestre)
        porNivelDeReceita(g,
                          u"'"_s + Funcoes::IntZero(2, bimestre) + u"' AS BIMESTRE, SUM(A."_s +
                              colunaDoMes(2 * bimestre - 1) + u") + SUM(A."_s + colunaDoMes(2 * bimestre) +
                              u") AS VALOR"_s,
                          s);
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        const QString codigo = Consultas::ProcuraReceitaManual(g, campo(q, u"CODRE"_s), r);
        const Decimal valor = valorDaLinha(q, u"VALOR"_s);
        if (valor.ehNegativo()) {
            g.Advertencia = true;
            g.Log(u"ADVERTÊNCIA: Cód. Prev. Receita \""_s + codigo + u"\" - Valor: \""_s +
                      rel::formatarNumero(valor, u"#,#00.00") + u"\" com valor Negativo."_s,
                  u"Este valor sera incluido como positivo no xml. Caso não seja, revise os lançamentos no "
                  "Modulo Orçamento > COronograma > Previsão Arrecadação "_s,
                  r);
        }
        DataSet &ds = a.ds;
        ds.setString(u"ESPRC_Codigo", Ret(u"S", codigo, 16));
        ds.setString(u"PVRC_MesReferencia", u"00"_s);
        ds.setString(u"LRFMA_BimestreReferencia", Ret(u"I", campo(q, u"BIMESTRE"_s), 0));
        ds.setString(u"LRFMA_Valor", valorV(valor.absoluto()));
    });
    a.fechar();
}

constexpr Geradores::Gerador kGeradores[] = {
    {"LOA"_L1, &LOA},
    {"ALTERACAO_LOA"_L1, &ALTERACAO_LOA},
    {"AUTORIZACAO_ABERTURA_CREDITO"_L1, &AUTORIZACAO_ABERTURA_CREDITO},
    {"LEI_ALTERADA"_L1, &LEI_ALTERADA},
    {"PREVISAO_RECEITA"_L1, &PREVISAO_RECEITA},
    {"LRF_META_ARRECADACAO"_L1, &LRF_META_ARRECADACAO},
};

} // namespace

std::span<const Geradores::Gerador> Geradores::planejamento()
{
    return kGeradores;
}
