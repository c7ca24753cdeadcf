// The assets' commissions and acts: revaluation and depreciation with the commission that decided
// them, and the yearly inventory of movable goods with its commission.
//
// Every act is named by its portaria (Patrimonio::numeroPortaria). The movable-goods and
// real-estate files of the same act differ only in the account class and in their field names:
// each pair is written by one body with the class's names (`Classe`).

#include "aplic/Aplic2013.h"
#include "aplic/Arquivo.h"
#include "aplic/Geradores.h"
#include "aplic/Numeracao.h"
#include "aplic/Patrimonio.h"
#include "shell/Funcoes.h"

using namespace Qt::StringLiterals;

using Fonte::campo;
using Funcoes::IntZero;
using Funcoes::Ret;
using Funcoes::StrZero;
using Numeracao::FragmentoSQL;

namespace {

/// What tells the movable-goods file of an act from the real-estate one.
struct Classe
{
    Patrimonio::Classe classe;       ///< which accounts: 3311 movable goods, 3312 real estate
    const char16_t *chave;           ///< the asset key field: MOV_NumRP or IMOV_Matricula
    const char16_t *reavaliacao;     ///< prefix of the revaluation item fields: IRVMOV or IRVIMOV
    const char16_t *depreciacao;     ///< prefix of the depreciation act fields: DPMOV or DPIMOV
    const char16_t *itemDepreciacao; ///< prefix of the depreciation item fields: IDPMOV or IDPIMOV
    int larguraPdf;                  ///< width of the depreciation act's document name
    bool exigeOrdenador;             ///< the depreciation act must name the expense authoriser
};

constexpr Classe kMoveis{Patrimonio::Classe::Moveis, u"MOV_NumRP", u"IRVMOV", u"DPMOV", u"IDPMOV", 22, false};
constexpr Classe kImoveis{
    Patrimonio::Classe::Imoveis, u"IMOV_Matricula", u"IRVIMOV", u"DPIMOV", u"IDPIMOV", 23, true};

/// A field name made of a class prefix and a suffix ("DPMOV" + "_Data").
QString nomeCampo(const char16_t *prefixo, const char16_t *sufixo)
{
    return QString::fromUtf16(prefixo) + QString::fromUtf16(sufixo);
}

/// `coluna` (an asset's ledger account) belongs to the class.
FragmentoSQL contaDaClasse(const QString &coluna, const Classe &c)
{
    return {coluna + u" LIKE ?"_s, {QString(Patrimonio::prefixoConta(c.classe) + u'%')}};
}

/// The acts of the group, by their date `coluna`: dated before the working year in the initial
/// load, in the run's month of that year otherwise.
FragmentoSQL atosDoGrupo(const Aplic2013 &g, const QString &coluna)
{
    if (g.noGrupo(Grupos::Grupo::CargaInicial))
        return {u"EXTRACT(YEAR FROM "_s + coluna + u") < "_s + Fonte::anoDoBanco(), {}};
    return Fonte::noMesDoBanco(g, coluna);
}

/// The act number of the row's portaria column `coluna` and its ANOPORTARIA.
QString numeroDoAto(const ConsultaGeral &q, const QString &coluna)
{
    return Patrimonio::numeroPortaria(campo(q, coluna), campo(q, u"ANOPORTARIA"_s).trimmed());
}

/// "Portaria n.º <number as stored>": where the user finds the act of a missing document.
QString resolverPortaria(const ConsultaGeral &q, const QString &coluna)
{
    return u"Portaria n.º "_s + campo(q, coluna);
}

/// The document of an act record numbered by its row: "<prefixo><Ano><Mes>_<row>.PDF", registered
/// under the row number and warned about when it is not in the group's folder.
QString documentoDaLinha(Aplic2013 &g, Arquivo &a, const QString &prefixo, int registro,
                         const QString &resolver)
{
    const QString pdf = Fonte::nomePdf(g, prefixo, IntZero(5, registro));
    a.documento(pdf, QString::number(registro), u"Indicativo: Arquivo "_s + pdf + u" não encontrado"_s,
                resolver);
    return pdf;
}

/// The court's registration of a person: ten digits, empty when none is recorded.
QString matricula(const QString &valor)
{
    return valor.trimmed().isEmpty() ? QString() : Ret(u"S", StrZero(10, valor), 10);
}

/// The revaluation class of an asset: '2' movable goods, '1' anything else.
QString tipoReavaliacao(const QString &alias)
{
    return u"CASE WHEN "_s + alias + u".BALCO_PAT LIKE '3311%' THEN '2' ELSE '1' END"_s;
}

// ------------------------------------------------------------------------------- commissions

/// The commissions' members with their act: revaluation and inventory commissions are both read
/// from the one commission register.
FragmentoSQL membrosDoMes(const Aplic2013 &g, const QString &colunas)
{
    FragmentoSQL s{u"SELECT B.PORTARIA_COM AS NUMPORTARIA, EXTRACT(YEAR FROM B.DTPORTARIA_COM) AS "
                   u"ANOPORTARIA, "_s +
                       colunas +
                       u" FROM PT_MEMBRO_COM_REAV A INNER JOIN PT_COMISSAO_REAV B ON B.CODIGO_COM = "
                       u"A.CODIGO_COM_MEM WHERE "_s,
                   {}};
    s += Fonte::noMesDoBanco(g, u"B.DTPORTARIA_COM"_s);
    s += u" ORDER BY B.DTPORTARIA_COM, B.CODIGO_COM, A.MATRIC_MEM"_s;
    return s;
}

/// The commission acts of the group (the same register names the revaluation and the inventory
/// commissions); ordered so that the row numbers in the documents' names repeat from run to run.
FragmentoSQL comissoesDoGrupo(const Aplic2013 &g)
{
    FragmentoSQL s{u"SELECT A.CODIGO_COM, A.PORTARIA_COM AS NUMPORTARIA, EXTRACT(YEAR FROM "
                   u"A.DTPORTARIA_COM) AS ANOPORTARIA, A.DTPORTARIA_COM AS DATAPORTARIA FROM "
                   u"PT_COMISSAO_REAV A WHERE "_s,
                   {}};
    s += atosDoGrupo(g, u"A.DTPORTARIA_COM"_s);
    s += u" ORDER BY A.DTPORTARIA_COM, A.CODIGO_COM"_s;
    return s;
}

void COMISSAO_REAVALIACAO_BENS(Aplic2013 &g)
{
    Arquivo a(g, u"COMISSAO_REAVALIACAO_BENS"_s, Arquivo::Entidades::Todas);
    if (!a.ok())
        return;
    a.gravar(comissoesDoGrupo(g), [&](const ConsultaGeral &q, int r) {
        const QString pdf = documentoDaLinha(g, a, u"CMRVBENS_"_s, r, resolverPortaria(q, u"NUMPORTARIA"_s));
        DataSet &ds = a.ds;
        ds.setString(u"CMRVBENS_NumPortaria", numeroDoAto(q, u"NUMPORTARIA"_s));
        ds.setString(u"CMRVBENS_DataPortaria", Ret(u"D", campo(q, u"DATAPORTARIA"_s), 10));
        ds.setString(u"CMRVBENS_NomeArqPDF", Ret(u"S", pdf, 25));
    });
    a.fechar();
}

void MEMBRO_COMISSAO_REAVALIAC_BENS(Aplic2013 &g)
{
    Arquivo a(g, u"MEMBRO_COMISSAO_REAVALIAC_BENS"_s, Arquivo::Entidades::Todas);
    if (!a.ok())
        return;
    a.gravar(membrosDoMes(g, u"A.MATRIC_MEM AS PESS_MATRICULA"_s), [&](const ConsultaGeral &q, int) {
        DataSet &ds = a.ds;
        ds.setString(u"CMRVBENS_NumPortaria", numeroDoAto(q, u"NUMPORTARIA"_s));
        ds.setString(u"PESS_Matricula", matricula(campo(q, u"PESS_MATRICULA"_s)));
    });
    a.fechar();
}

void COMISSAO_INV_BENS_MOVEIS(Aplic2013 &g)
{
    Arquivo a(g, u"COMISSAO_INV_BENS_MOVEIS"_s, Arquivo::Entidades::Todas);
    if (!a.ok())
        return;
    a.gravar(comissoesDoGrupo(g), [&](const ConsultaGeral &q, int) {
        // The inventory commission's document is numbered by its portaria, not by its row.
        const QString portaria = StrZero(5, campo(q, u"NUMPORTARIA"_s));
        const QString pdf = Fonte::nomePdf(g, u"CMINV_"_s, portaria);
        a.documento(pdf, portaria,
                    u"Indicativo: Crie ou altere Arquivo "_s + pdf + u" confome solicitado pelo Aplic"_s,
                    resolverPortaria(q, u"NUMPORTARIA"_s));
        DataSet &ds = a.ds;
        ds.setString(u"CMINV_NumPortaria", numeroDoAto(q, u"NUMPORTARIA"_s));
        ds.setString(u"CMINV_DataPortaria", Ret(u"D", campo(q, u"DATAPORTARIA"_s), 10));
        ds.setString(u"CMINV_NomeArqPDF", Ret(u"S", pdf, 22));
    });
    a.fechar();
}

void MEMBRO_INVENTARIO_BENS_MOVEIS(Aplic2013 &g)
{
    Arquivo a(g, u"MEMBRO_INVENTARIO_BENS_MOVEIS"_s, Arquivo::Entidades::Todas);
    if (!a.ok())
        return;
    const FragmentoSQL s =
        membrosDoMes(g, u"A.MATRIC_MEM AS MIBM_IDENTIFICMEMBRO, B.DTPORTARIA_COM AS INV_DATAINICIO"_s);
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        DataSet &ds = a.ds;
        ds.setString(u"CMINV_NumPortaria", numeroDoAto(q, u"NUMPORTARIA"_s));
        ds.setString(u"MIBM_IdentificMembro", Ret(u"S", campo(q, u"MIBM_IDENTIFICMEMBRO"_s), 20));
        ds.setString(u"INV_DataInicio", Ret(u"D", campo(q, u"INV_DATAINICIO"_s), 10));
    });
    a.fechar();
}

// ------------------------------------------------------------------------------ revaluation

/// The revaluation and depreciation movements of the run's month ('R'; a depreciation is a
/// negative one) joined to their act, asset and entity: the asset is C, the movement B, the act A.
FragmentoSQL atosDoMes(const Aplic2013 &g, const QString &colunas, bool soDepreciacao)
{
    FragmentoSQL s{
        u"SELECT DISTINCT "_s + colunas +
            u" FROM PT_COMISSAO_REAV A INNER JOIN PT_MOVBEM B ON B.CODIGO_COM_MOV = A.CODIGO_COM "
            u"INNER JOIN PT_CADPAT C ON C.CODIGO_PAT = B.CODIGO_PAT_MOV INNER JOIN TABEMPRESA D ON "
            u"D.EMPRESA = C.EMPRESA_PAT WHERE B.TIPO_MOV = 'R' AND "_s +
            (soDepreciacao ? u"B.VALOR_MOV < 0 AND "_s : QString()),
        {}};
    s += Fonte::noMesDoBanco(g, u"B.DATA_MOV"_s);
    return s;
}

void REAVALIACAO_BENS(Aplic2013 &g)
{
    Arquivo a(g, u"REAVALIACAO_BENS"_s);
    if (!a.ok())
        return;
    FragmentoSQL s = atosDoMes(g,
                               u"C.EMPRESA_PAT AS EMPRESA, A.PORTARIA_COM AS NUMPORTARIA, EXTRACT(YEAR FROM "
                               u"A.DTPORTARIA_COM) AS ANOPORTARIA, A.DTPORTARIA_COM AS RVBENS_DATA, "_s +
                                   tipoReavaliacao(u"C"_s) + u" AS RVBENS_TIPO"_s,
                               false);
    s += u" ORDER BY 1, 4, 2, 3, 5"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        const QString pdf = documentoDaLinha(g, a, u"RVBENS_"_s, r, resolverPortaria(q, u"NUMPORTARIA"_s));
        DataSet &ds = a.ds;
        ds.setString(u"CMRVBENS_NumPortaria", numeroDoAto(q, u"NUMPORTARIA"_s));
        ds.setString(u"RVBENS_Data", Ret(u"D", campo(q, u"RVBENS_DATA"_s), 10));
        ds.setString(u"RVBENS_Tipo", Ret(u"S", campo(q, u"RVBENS_TIPO"_s), 1));
        ds.setString(u"RVBENS_NomeArqPDF", Ret(u"S", pdf, 23));
    });
    a.fechar();
}

/// ITEM_REAVALIACAO_BENS_MOVEIS and _IMOVEIS: every revaluation movement of the month of an
/// asset of the class, with its act; the value without sign and the sign as the result
/// ('1' raised, '2' lowered, '3' unchanged).
void itemReavaliacao(Aplic2013 &g, const QString &tipo, const Classe &c)
{
    Arquivo a(g, tipo);
    if (!a.ok())
        return;
    FragmentoSQL s{
        u"SELECT B.EMPRESA_PAT AS EMPRESA, C.PORTARIA_COM AS NUMPORTARIA, EXTRACT(YEAR FROM "
        u"C.DTPORTARIA_COM) AS ANOPORTARIA, "_s +
            Patrimonio::colunaChave(u"B"_s) + u" AS CHAVE, C.DTPORTARIA_COM AS RVBENS_DATA, "_s +
            tipoReavaliacao(u"B"_s) +
            u" AS RVBENS_TIPO, ABS(A.VALOR_MOV) AS VALOR, CASE WHEN A.VALOR_MOV > 0 THEN '1' WHEN "
            u"A.VALOR_MOV < 0 THEN '2' ELSE '3' END AS RESULTADO FROM PT_MOVBEM A INNER JOIN "
            u"PT_CADPAT B ON B.CODIGO_PAT = A.CODIGO_PAT_MOV INNER JOIN PT_COMISSAO_REAV C ON "
            u"C.CODIGO_COM = A.CODIGO_COM_MOV INNER JOIN TABEMPRESA D ON D.EMPRESA = B.EMPRESA_PAT "
            u"WHERE A.TIPO_MOV = 'R' AND "_s,
        {}};
    s += Fonte::noMesDoBanco(g, u"A.DATA_MOV"_s);
    s += u" AND "_s;
    s += contaDaClasse(u"B.BALCO_PAT"_s, c);
    s +=
        u" ORDER BY B.EMPRESA_PAT, C.DTPORTARIA_COM, C.CODIGO_COM, B.CODIGO_GRU_PAT, B.CHAPA_PAT, A.DATA_MOV"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        DataSet &ds = a.ds;
        ds.setString(u"RVBENS_NumPortaria", numeroDoAto(q, u"NUMPORTARIA"_s));
        ds.setString(QString::fromUtf16(c.chave), Patrimonio::chave(campo(q, u"CHAVE"_s)));
        ds.setString(u"RVBENS_Data", Ret(u"D", campo(q, u"RVBENS_DATA"_s), 10));
        ds.setString(u"RVBENS_Tipo", Ret(u"S", campo(q, u"RVBENS_TIPO"_s), 1));
        ds.setString(nomeCampo(c.reavaliacao, u"_Valor"), Ret(u"V", campo(q, u"VALOR"_s), 2));
        ds.setString(nomeCampo(c.reavaliacao, u"_ResultadoAvaliacao"),
                     Ret(u"S", campo(q, u"RESULTADO"_s), 1));
    });
    a.fechar();
}

void ITEM_REAVALIACAO_BENS_MOVEIS(Aplic2013 &g)
{
    itemReavaliacao(g, u"ITEM_REAVALIACAO_BENS_MOVEIS"_s, kMoveis);
}

void ITEM_REAVALIACAO_BENS_IMOVEIS(Aplic2013 &g)
{
    itemReavaliacao(g, u"ITEM_REAVALIACAO_BENS_IMOVEIS"_s, kImoveis);
}

// ----------------------------------------------------------------------------- depreciation

/// DEPRECIACAO_BENS_MOVEIS and _IMOVEIS: every act of the month that lowered an asset of the
/// class, per entity, with the entity's expense authoriser; the act's date is the date of the
/// portaria, of the depreciation and of its authorisation.
void depreciacao(Aplic2013 &g, const QString &tipo, const Classe &c)
{
    Arquivo a(g, tipo);
    if (!a.ok())
        return;
    FragmentoSQL s = atosDoMes(g,
                               u"C.EMPRESA_PAT AS EMPRESA, A.PORTARIA_COM AS NUMPORTARIA, EXTRACT(YEAR FROM "
                               u"A.DTPORTARIA_COM) AS ANOPORTARIA, A.DTPORTARIA_COM AS DATAPORTARIA, "
                               u"D.MATR_ORDENA AS PESS_MATRICULA"_s,
                               true);
    s += u" AND "_s;
    s += contaDaClasse(u"C.BALCO_PAT"_s, c);
    s += u" ORDER BY 1, 4, 2, 3, 5"_s;
    const QString prefixo = QString::fromUtf16(c.depreciacao);
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        const QString pdf = documentoDaLinha(g, a, prefixo + u'_', r, resolverPortaria(q, u"NUMPORTARIA"_s));
        if (c.exigeOrdenador && Fonte::vazio(q, u"PESS_MATRICULA"_s))
            g.Log(u"Matricula do Ordenador de Despesa não Informado. Empresa: "_s + campo(q, u"EMPRESA"_s),
                  u"Módulo TCE-MT > Configurações > Entidade"_s, r);
        const QString data = Ret(u"D", campo(q, u"DATAPORTARIA"_s), 10);
        DataSet &ds = a.ds;
        ds.setString(nomeCampo(c.depreciacao, u"_NumPortaria"), numeroDoAto(q, u"NUMPORTARIA"_s));
        ds.setString(nomeCampo(c.depreciacao, u"_DataPortaria"), data);
        ds.setString(nomeCampo(c.depreciacao, u"_Data"), data);
        ds.setString(u"PESS_Matricula", matricula(campo(q, u"PESS_MATRICULA"_s)));
        ds.setString(nomeCampo(c.depreciacao, u"_DataAutorizacao"), data);
        ds.setString(nomeCampo(c.depreciacao, u"_NomeArqPDF"), Ret(u"S", pdf, c.larguraPdf));
    });
    a.fechar();
}

void DEPRECIACAO_BENS_MOVEIS(Aplic2013 &g)
{
    depreciacao(g, u"DEPRECIACAO_BENS_MOVEIS"_s, kMoveis);
}

void DEPRECIACAO_BENS_IMOVEIS(Aplic2013 &g)
{
    depreciacao(g, u"DEPRECIACAO_BENS_IMOVEIS"_s, kImoveis);
}

/// ITEM_DEPRECIACAO_BENS_MOVEIS and _IMOVEIS: what each act of the month took from each asset of
/// the class, its negative revaluations summed and written without sign.
void itemDepreciacao(Aplic2013 &g, const QString &tipo, const Classe &c)
{
    Arquivo a(g, tipo);
    if (!a.ok())
        return;
    FragmentoSQL s{
        u"SELECT B.EMPRESA_PAT AS EMPRESA, D.PORTARIA_COM AS NUMPORTARIA, EXTRACT(YEAR FROM "
        u"D.DTPORTARIA_COM) AS ANOPORTARIA, "_s +
            Patrimonio::colunaChave(u"B"_s) +
            u" AS CHAVE, ABS(SUM(A.VALOR_MOV)) AS VALOR FROM PT_MOVBEM A INNER JOIN PT_CADPAT B ON "
            u"B.CODIGO_PAT = A.CODIGO_PAT_MOV INNER JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA_PAT "
            u"INNER JOIN PT_COMISSAO_REAV D ON D.CODIGO_COM = A.CODIGO_COM_MOV WHERE A.TIPO_MOV = "
            u"'R' AND A.VALOR_MOV < 0 AND "_s,
        {}};
    s += Fonte::noMesDoBanco(g, u"A.DATA_MOV"_s);
    s += u" AND "_s;
    s += contaDaClasse(u"B.BALCO_PAT"_s, c);
    s += u" GROUP BY 1, 2, 3, 4 ORDER BY 1, 2, 3, 4"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        DataSet &ds = a.ds;
        ds.setString(nomeCampo(c.depreciacao, u"_NumPortaria"), numeroDoAto(q, u"NUMPORTARIA"_s));
        ds.setString(QString::fromUtf16(c.chave), Patrimonio::chave(campo(q, u"CHAVE"_s)));
        ds.setString(nomeCampo(c.itemDepreciacao, u"_Valor"), Ret(u"V", campo(q, u"VALOR"_s), 2));
    });
    a.fechar();
}

void ITEM_DEPRECIACAO_BENS_MOVEIS(Aplic2013 &g)
{
    itemDepreciacao(g, u"ITEM_DEPRECIACAO_BENS_MOVEIS"_s, kMoveis);
}

void ITEM_DEPRECIACAO_BENS_IMOVEIS(Aplic2013 &g)
{
    itemDepreciacao(g, u"ITEM_DEPRECIACAO_BENS_IMOVEIS"_s, kImoveis);
}

// -------------------------------------------------------------------------------- inventory

/// The yearly inventory: the movements of the assets acquired in the year up to the run's month,
/// summed per entity and per act that moved them; the inventory runs the whole year.
void INVENTARIO_BENS_MOVEIS(Aplic2013 &g)
{
    Arquivo a(g, u"INVENTARIO_BENS_MOVEIS"_s);
    if (!a.ok())
        return;
    FragmentoSQL s{u"SELECT A.EMPRESA_PAT AS EMPRESA, E.PORTARIA_COM AS NUMPORTARIA, EXTRACT(YEAR FROM "
                   u"E.DTPORTARIA_COM) AS ANOPORTARIA, 'INV_'||E.PORTARIA_COM||'.PDF' AS INV_NOMEARQPDF, "
                   u"SUM(D.VALOR_MOV) AS INV_VALTOTAL FROM PT_CADPAT A INNER JOIN PT_MOVBEM D ON "
                   u"D.CODIGO_PAT_MOV = A.CODIGO_PAT LEFT JOIN PT_COMISSAO_REAV E ON E.CODIGO_COM = "
                   u"D.CODIGO_COM_MOV WHERE EXTRACT(YEAR FROM A.DATAE_PAT) = "_s +
                       Fonte::anoDoBanco() + u" AND EXTRACT(MONTH FROM A.DATAE_PAT) <= ?"_s,
                   {g.Mes.toInt()}};
    s += u" GROUP BY 1, 2, 3, 4 ORDER BY 1, 2, 3"_s;
    const QString inicio = u"01/01/"_s + g.Ano;
    const QString conclusao = u"31/12/"_s + g.Ano;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        if (Fonte::vazio(q, u"NUMPORTARIA"_s))
            g.Log(u"Numero da Portaria não pode ser vazia."_s,
                  u"Módulo Patrimonio > Menu Tabelas > Cadastro de Comissão > Deverá haver pelo menos uma "
                  u"comissão cadastrada com sua portaria."_s,
                  r);
        DataSet &ds = a.ds;
        ds.setString(u"CMINV_NumPortaria", numeroDoAto(q, u"NUMPORTARIA"_s));
        ds.setString(u"INV_DataInicio", inicio);
        ds.setString(u"INV_DataConclusao", conclusao);
        ds.setString(u"INV_ValTotal", Ret(u"V", campo(q, u"INV_VALTOTAL"_s), 2));
        ds.setString(u"INV_NomeArqPDF", Ret(u"S", campo(q, u"INV_NOMEARQPDF"_s), 20));
    });
    a.fechar();
}

constexpr Geradores::Gerador kGeradores[] = {
    {"COMISSAO_REAVALIACAO_BENS"_L1, &COMISSAO_REAVALIACAO_BENS},
    {"MEMBRO_COMISSAO_REAVALIAC_BENS"_L1, &MEMBRO_COMISSAO_REAVALIAC_BENS},
    {"REAVALIACAO_BENS"_L1, &REAVALIACAO_BENS},
    {"ITEM_REAVALIACAO_BENS_MOVEIS"_L1, &ITEM_REAVALIACAO_BENS_MOVEIS},
    {"ITEM_REAVALIACAO_BENS_IMOVEIS"_L1, &ITEM_REAVALIACAO_BENS_IMOVEIS},
    {"DEPRECIACAO_BENS_MOVEIS"_L1, &DEPRECIACAO_BENS_MOVEIS},
    {"DEPRECIACAO_BENS_IMOVEIS"_L1, &DEPRECIACAO_BENS_IMOVEIS},
    {"ITEM_DEPRECIACAO_BENS_MOVEIS"_L1, &ITEM_DEPRECIACAO_BENS_MOVEIS},
    {"ITEM_DEPRECIACAO_BENS_IMOVEIS"_L1, &ITEM_DEPRECIACAO_BENS_IMOVEIS},
    {"COMISSAO_INV_BENS_MOVEIS"_L1, &COMISSAO_INV_BENS_MOVEIS},
    {"MEMBRO_INVENTARIO_BENS_MOVEIS"_L1, &MEMBRO_INVENTARIO_BENS_MOVEIS},
    {"INVENTARIO_BENS_MOVEIS"_L1, &INVENTARIO_BENS_MOVEIS},
};

} // namespace

std::span<const Geradores::Gerador> Geradores::reavaliacao()
{
    return kGeradores;
}
