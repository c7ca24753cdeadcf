// Laws, decrees and the pay-plan laws, and the fiscal-responsibility files: public hearings,
// impact estimates, annex publications and the disbursement schedule.

#include "aplic/Aplic2013.h"
#include "aplic/Arquivo.h"
#include "aplic/Geradores.h"
#include "aplic/Grupos.h"
#include "shell/Decimal.h"
#include "shell/Funcoes.h"

using namespace Qt::StringLiterals;

using Fonte::campo;
using Fonte::referenciaLei;
using Fonte::valorDaLinha;
using Fonte::valorV;
using Funcoes::IntZero;
using Funcoes::Ret;
using Funcoes::StrZero;
using Numeracao::FragmentoSQL;

namespace {

// Passed to a.inteiro as the hint for LEI_Natureza.
const QString kResolverLei = u"Módulo   TCE - MT > Lançamento Manual > Lei "_s;

/// The condition of the rows of the initial load or the budget (`coluna` dated before the
/// database's financial year) or of the month of "Mensal" (dated in the run's month of it).
FragmentoSQL antesDoAnoOuNoMes(const Aplic2013 &g, const QString &coluna)
{
    // Any group other than Mensal, not only the initial load or the budget, gets the year
    // condition. Neither result starts with AND, so each must follow "WHERE " directly.
    if (g.noGrupo(Grupos::Grupo::Mensal))
        return Fonte::noMesDoBanco(g, coluna);
    return {u"EXTRACT(YEAR FROM "_s + coluna + u") < "_s + Fonte::anoDoBanco(), {}};
}

void LEI(Aplic2013 &g)
{
    Arquivo a(g, u"LEI"_s);
    if (!a.ok())
        return;
    FragmentoSQL s{u"SELECT A.EMPRESA, A.LEI_NUMERO, EXTRACT(YEAR FROM A.DATAAPROVACAO) AS ANOLEI, "
                   "SUBSTRING(A.ESFERA FROM 1 FOR 1) AS LEI_ESFERAORIGEM, SUBSTRING(A.NATUREZA FROM 1 FOR 2) "
                   "AS LEI_NATUREZA, CASE WHEN SUBSTRING(A.ESFERA FROM 1 FOR 1) = '3' THEN A.DATAAPROVACAO "
                   "END AS LEI_DATAAPROVACAO, CASE WHEN A.LEI_ALTERA = 'S' THEN 'S' ELSE 'N' END AS "
                   "LEI_ALTERA, A.LEI_DATAPUBLICACAO, A.LEI_VEICCOMUNICACAO FROM TCEMT_LEI A WHERE "_s,
                   {}};
    s += antesDoAnoOuNoMes(g, u"A.DATAAPROVACAO"_s);
    // The budget's own laws (nature 5, credit openings) go with the budget, the others with the
    // initial load; "Mensal" takes every law of its month.
    if (g.noGrupo(Grupos::Grupo::CargaInicial))
        s += u" AND SUBSTRING(A.NATUREZA FROM 1 FOR 1) <> '5'"_s;
    else if (g.noGrupo(Grupos::Grupo::Orcamento))
        s += u" AND SUBSTRING(A.NATUREZA FROM 1 FOR 1) = '5'"_s;
    // A fixed order keeps each law's document number from one run to the next.
    s += u" ORDER BY A.EMPRESA, A.DATAAPROVACAO, A.LEI_NUMERO"_s;
    // The row index r numbers the PDF, which is why the fixed order above matters.
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        DataSet &ds = a.ds;
        const QString esfera = campo(q, u"LEI_ESFERAORIGEM"_s);
        ds.setString(u"LEI_Numero", referenciaLei(campo(q, u"LEI_NUMERO"_s), campo(q, u"ANOLEI"_s)));
        ds.setString(u"LEI_EsferaOrigem", Ret(u"S", esfera, 1));
        ds.setString(u"LEI_Altera", Ret(u"S", campo(q, u"LEI_ALTERA"_s), 1));
        // Only a municipal law carries its nature, dates, publication and document.
        if (esfera != u"3")
            return;
        // For example, r = 7 gives "00007", both as the document's sequence and in the PDF's name.
        const QString sequencia = IntZero(5, r);
        const QString pdf = Fonte::nomePdf(g, u"LEI_"_s, sequencia);
        a.documento(pdf, sequencia,
                    u"Arquivo "_s + g.Caminho + g.Pasta + pdf + u" referente a Lei n.º   "_s +
                        campo(q, u"LEI_NUMERO"_s) + u" não encontrado"_s,
                    QString());
        // The first two characters of the nature with '-' removed: a nature starting "5-" yields
        // "5".
        const QString natureza = campo(q, u"LEI_NATUREZA"_s).remove(u'-').trimmed();
        a.inteiro(u"LEI_Natureza"_s, Ret(u"I", natureza, 0), kResolverLei);
        // The query already leaves the approval date NULL unless the sphere is '3'.
        ds.setString(u"LEI_DataAprovacao", Ret(u"D", campo(q, u"LEI_DATAAPROVACAO"_s), 10));
        ds.setString(u"LEI_DataPublicacao", Ret(u"D", campo(q, u"LEI_DATAPUBLICACAO"_s), 10));
        ds.setString(u"LEI_VeicComunicacao", Ret(u"S", campo(q, u"LEI_VEICCOMUNICACAO"_s), 255));
        ds.setString(u"LEI_NomeArqPDF", Ret(u"S", pdf, 20));
    });
    a.fechar();
}

void DECRETO(Aplic2013 &g)
{
    Arquivo a(g, u"DECRETO"_s);
    if (!a.ok())
        return;
    // A decree without a law of its own opens credits under the budget law.
    FragmentoSQL s{
        u"SELECT DISTINCT C.EMPRESA, A.DECRETO AS DECR_NUMERO, EXTRACT(YEAR FROM A.DTLAN) AS ANODECRETO, "
        "CASE WHEN COALESCE(TRIM(A.LEI), '') = '' THEN (SELECT P.LEI FROM PARAMORC P) ELSE A.LEI END AS "
        "LEI_NUMERO, CASE WHEN COALESCE(TRIM(A.LEI), '') = '' THEN (SELECT EXTRACT(YEAR FROM P.DTLEI) FROM "
        "PARAMORC P) ELSE EXTRACT(YEAR FROM A.DTLEI) END AS ANOLEI, A.DTLAN AS DECR_DATA, A.DTLAN AS "
        "DTPUBLICACAO, (SELECT P.LOCAL_PUBLICACAO FROM PARAMORC P) AS LOCAL_PUBLICACAO FROM CADDECRETO A "
        "INNER JOIN DESALD B ON B.DECRETO = A.DECRETO INNER JOIN DESDIS C ON C.FICHA = B.FICHA WHERE "_s,
        {}};
    // Order by position: 6 is the decree date, 2 the decree number, 1 the entity. The index r
    // derived from it names the PDF.
    s += antesDoAnoOuNoMes(g, u"A.DTLAN"_s);
    s += u" ORDER BY 6, 2, 1"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        const QString lei = Fonte::leiDaLinha(g, u"ORCAMENTO"_s, q);
        const QString numero = campo(q, u"DECR_NUMERO"_s);
        const QString ano = campo(q, u"ANODECRETO"_s);
        const QString sequencia = IntZero(5, r);
        const QString pdf = Fonte::nomePdf(g, u"DECR_"_s, sequencia);
        a.documento(pdf, sequencia,
                    u"Arquivo "_s + g.Caminho + g.Pasta + pdf + u" referente ao Decreto  "_s + numero + u'/' +
                        ano + u" não encontrado"_s,
                    QString());
        const QString veiculo = campo(q, u"LOCAL_PUBLICACAO"_s);
        // A missing publication vehicle is logged, and the record is still written with the empty
        // value.
        if (veiculo.trimmed().isEmpty())
            g.Log(
                u"O conteúdo do campo \"DECR_VeicComunicacao\" (\"\") é obrigatório e deve estar preenchido "
                "com um valor válido"_s,
                QString(), r);
        DataSet &ds = a.ds;
        ds.setString(u"DECR_Numero", referenciaLei(numero, ano));
        ds.setString(u"LEI_Numero", Ret(u"S", lei, 10));
        ds.setString(u"DECR_Data", Ret(u"D", campo(q, u"DECR_DATA"_s), 10));
        // Width 21 here, against 20 for the law's PDF name.
        ds.setString(u"DECR_NomeArqPDF", Ret(u"S", pdf, 21));
        ds.setString(u"DECR_DataPublicacao", Ret(u"D", campo(q, u"DTPUBLICACAO"_s), 10));
        ds.setString(u"DECR_VeicComunicacao", Ret(u"S", veiculo, 255));
    });
    a.fechar();
}

void LEI_ALTERACAO_PCCS(Aplic2013 &g)
{
    // The suite keeps no changes of the career plans: the file has no records, and is written
    // only when files without records are asked for.
    Arquivo a(g, u"LEI_ALTERACAO_PCCS"_s);
    if (!a.ok())
        return;
    // Closed right after opening, without g.Incrementar, unlike the empty execution files of the
    // debt generators.
    a.fechar();
}

void LRF_AUDIENCIA_PUBLICA(Aplic2013 &g)
{
    Arquivo a(g, u"LRF_AUDIENCIA_PUBLICA"_s);
    if (!a.ok())
        return;
    FragmentoSQL s{u"SELECT A.EMPRESA, A.LRFAP_DATA, A.LRFAP_EXERCICIO, A.LRFAP_QUADRIMESTRE FROM "
                   "TCEMT_LRF_AUDIENCIA A INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA WHERE "_s,
                   {}};
    // Every group takes only the hearings dated in the run's month, for entities whose
    // TABEMPRESA.TIPO is 1 or 2.
    s += Fonte::noMesDoBanco(g, u"A.LRFAP_DATA"_s);
    s += u" AND B.TIPO IN (1,2) ORDER BY A.LRFAP_DATA, A.EMPRESA, A.LRFAP_EXERCICIO, A.LRFAP_QUADRIMESTRE"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        const QString data = campo(q, u"LRFAP_DATA"_s);
        const QString exercicio = campo(q, u"LRFAP_EXERCICIO"_s);
        const QString quadrimestre = campo(q, u"LRFAP_QUADRIMESTRE"_s);
        const QString sequencia = IntZero(5, r);
        const QString pdf = Fonte::nomePdf(g, u"LRFAP_"_s, sequencia);
        // The fourth argument carries the hearing's date, year and four-month period alongside the
        // missing-file message.
        a.documento(pdf, sequencia, u"Indicativo: Arquivo "_s + pdf + u" não encontrado"_s,
                    u"Data: "_s + data + u" Exercicio: "_s + exercicio + u" Quadrimestre: "_s + quadrimestre);
        DataSet &ds = a.ds;
        // The date is written as plain text of width 10 with Ret "S", not with the date kind "D".
        ds.setString(u"LRFAP_Data", Ret(u"S", data, 10));
        ds.setString(u"LRFAP_Exercicio", Ret(u"S", exercicio, 4));
        ds.setString(u"LRFAP_Quadrimestre", Ret(u"S", quadrimestre, 1));
        ds.setString(u"LRFAP_NomeArqPDF", Ret(u"S", pdf, 22));
    });
    a.fechar();
}

void LRF_ESTIMATIVA_IMPACTO(Aplic2013 &g)
{
    Arquivo a(g, u"LRF_ESTIMATIVA_IMPACTO"_s);
    if (!a.ok())
        return;
    FragmentoSQL s{u"SELECT A.CODIGO, A.DATA, A.ENTIDADE AS EMPRESA, A.TIPO, A.DECLARACAO, A.ATO FROM "
                   "TCEMT_LRF_ESTIMATIVA A WHERE "_s,
                   {}};
    s += antesDoAnoOuNoMes(g, u"A.DATA"_s);
    s += u" ORDER BY A.CODIGO"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        const QString codigo = campo(q, u"CODIGO"_s);
        // The sequence comes from the record's CODIGO, not from the row index. The PDF name
        // therefore stays tied to the estimate whatever the order.
        const QString sequencia = StrZero(5, codigo);
        const QString pdf = Fonte::nomePdf(g, u"LRFEI_"_s, sequencia);
        a.documento(pdf, sequencia,
                    u"Indicativo: Crie ou altere Arquivo "_s + pdf + u" confome solicitado pelo Aplic"_s,
                    QString());
        DataSet &ds = a.ds;
        ds.setString(u"LRFEI_NumSequencial", Ret(u"I", codigo, 0));
        ds.setString(u"LRFEI_Data", Ret(u"D", campo(q, u"DATA"_s), 10));
        ds.setString(u"TIMPLRF_Codigo", Ret(u"I", campo(q, u"TIPO"_s), 0));
        ds.setString(u"LRFEI_ExisteDeclaracao", Ret(u"S", campo(q, u"DECLARACAO"_s), 1));
        ds.setString(u"LRFEI_NomeArqPDF", Ret(u"S", pdf, 22));
        ds.setString(u"LRFEI_Ato", Ret(u"S", campo(q, u"ATO"_s), 255));
    });
    a.fechar();
}

void LRF_PUBLICACAO_ANEXOS(Aplic2013 &g)
{
    Arquivo a(g, u"LRF_PUBLICACAO_ANEXOS"_s);
    if (!a.ok())
        return;
    // Any type other than 'RREO', and any periodicity other than 'Quadrimestral', including NULL,
    // maps to '2'.
    FragmentoSQL s{u"SELECT A.EMPRESA, A.LRFPA_EXERCICIO, CASE WHEN A.LRFPA_TIPO = 'RREO' THEN '1' ELSE '2' "
                   "END AS LRFPA_TIPO, A.LRFPA_PERIODO, CASE WHEN A.LRFPA_PERIODICIDADE = 'Quadrimestral' "
                   "THEN '1' ELSE '2' END AS LRFPA_PERIODICIDADE, A.LRFPA_DATA, A.LRFPA_VEICCOMUNICACAO FROM "
                   "TCEMT_LRF_ANEXOS A INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA WHERE "_s,
                   {}};
    s += Fonte::noMesDoBanco(g, u"A.LRFPA_DATA"_s);
    // Position 3 is the mapped type.
    s += u" AND B.TIPO IN (1,2) ORDER BY A.LRFPA_DATA, A.EMPRESA, 3, A.LRFPA_EXERCICIO, A.LRFPA_PERIODO"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        DataSet &ds = a.ds;
        ds.setString(u"LRFPA_Exercicio", Ret(u"S", campo(q, u"LRFPA_EXERCICIO"_s), 4));
        ds.setString(u"LRFPA_Tipo", Ret(u"S", campo(q, u"LRFPA_TIPO"_s), 1));
        ds.setString(u"LRFPA_Periodo", Ret(u"S", campo(q, u"LRFPA_PERIODO"_s), 1));
        ds.setString(u"LRFPA_Periodicidade", Ret(u"S", campo(q, u"LRFPA_PERIODICIDADE"_s), 1));
        ds.setString(u"LRFPA_Data", Ret(u"D", campo(q, u"LRFPA_DATA"_s), 10));
        ds.setString(u"LRFPA_VeicComunicacao", Ret(u"S", campo(q, u"LRFPA_VEICCOMUNICACAO"_s), 255));
    });
    a.fechar();
}

void LRF_CRONOGRAMA_DESEMBOLSO(Aplic2013 &g)
{
    Arquivo a(g, u"LRF_CRONOGRAMA_DESEMBOLSO"_s);
    if (!a.ok())
        return;
    // The approved budget in twelfths: eleven months of the sum divided by twelve (in cents,
    // cut as the database divides) and December with what is left, so the months add up to the
    // allocation to the cent.
    FragmentoSQL s{
        u"SELECT A.EMPRESA, "_s + Fonte::colunasDotacao() +
            u", SUM(CAST(A.DOTAC AS NUMERIC(14,2))) AS VALOR, "
            "CAST(SUM(CAST(A.DOTAC AS NUMERIC(14,2))) / 12 AS NUMERIC(14,2)) AS VALOR_MENSAL, "
            "SUM(CAST(A.DOTAC AS NUMERIC(14,2))) - CAST(SUM(CAST(A.DOTAC AS NUMERIC(14,2))) / 12 AS "
            "NUMERIC(14,2)) * 12 + CAST(SUM(CAST(A.DOTAC AS NUMERIC(14,2))) / 12 AS NUMERIC(14,2)) AS "
            "VALOR_DEZEMBRO FROM DESORC A"_s,
        {}};
    // The schedule is sent once, with January.
    if (g.Mes != u"01")
        s += u" WHERE A.FICHA = -1"_s;
    // One row per entity and allocation; all twelve leading positions take part in the order.
    s += u" GROUP BY A.EMPRESA, "_s + Fonte::agrupaDotacao() +
         u" ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12"_s;
    // percorrer leaves record creation to the callback, which appends and posts twelve records per
    // allocation row.
    a.percorrer(s, [&](const ConsultaGeral &q, int) {
        const Decimal mensal = valorDaLinha(q, u"VALOR_MENSAL"_s);
        const Decimal dezembro = valorDaLinha(q, u"VALOR_DEZEMBRO"_s);
        for (int mes = 1; mes <= 12; ++mes) {
            DataSet &ds = a.ds;
            // a.dotacao must run after append, because it fills the new record's allocation fields
            // before post.
            ds.append();
            a.dotacao(q);
            ds.setString(u"LRFCD_MesReferencia", IntZero(2, mes));
            // Months 1 to 11 write the truncated twelfth; month 12 writes the remainder.
            ds.setString(u"LRFCD_Valor", valorV(mes == 12 ? dezembro : mensal));
            ds.post();
        }
    });
    a.fechar();
}

// Each name equals the one its generator gives its Arquivo.
constexpr Geradores::Gerador kGeradores[] = {
    {"LEI"_L1, &LEI},
    {"DECRETO"_L1, &DECRETO},
    {"LEI_ALTERACAO_PCCS"_L1, &LEI_ALTERACAO_PCCS},
    {"LRF_AUDIENCIA_PUBLICA"_L1, &LRF_AUDIENCIA_PUBLICA},
    {"LRF_ESTIMATIVA_IMPACTO"_L1, &LRF_ESTIMATIVA_IMPACTO},
    {"LRF_PUBLICACAO_ANEXOS"_L1, &LRF_PUBLICACAO_ANEXOS},
    {"LRF_CRONOGRAMA_DESEMBOLSO"_L1, &LRF_CRONOGRAMA_DESEMBOLSO},
};

} // namespace

// The span views a constexpr array with static storage, so it stays valid for the whole run.
std::span<const Geradores::Gerador> Geradores::leis()
{
    return kGeradores;
}
