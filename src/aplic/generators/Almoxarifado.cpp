// The stock (balance, movements and requisitions) and the vehicle fleet (vehicles, monthly use and
// compulsory insurance).

#include "aplic/Aplic2013.h"
#include "aplic/Arquivo.h"
#include "aplic/Geradores.h"
#include "aplic/Numeracao.h"
#include "shell/Funcoes.h"

#include <QDate>

using namespace Qt::StringLiterals;

using Fonte::campo;
using Funcoes::Ret;
using Funcoes::StrZero;
using Numeracao::FragmentoSQL;

namespace {

QString valorV(const ConsultaGeral &q, const QString &coluna)
{
    return Ret(u"V", campo(q, coluna), 2);
}

/// The court's key of an asset: its group and plate reduced to digits, twenty places.
QString numeroRP(const ConsultaGeral &q, const QString &coluna)
{
    return Ret(u"S", StrZero(20, campo(q, coluna)), 20);
}

// ----------------------------------------------------------------------------------- stock

/// The stock balance: one record always, the absolute difference of the debits and credits of the
/// stock accounts (12121...) in the court's daily ledger, of the opening entries (1 January) in
/// the initial load and of the month in a monthly run. Every value is summed as zero when null,
/// so a month with debits only (credits null) gives its debits, never an empty sum.
void ALMOXARIFADO(Aplic2013 &g)
{
    Arquivo a(g, u"ALMOXARIFADO"_s, Arquivo::Entidades::Todas);
    if (!a.ok())
        return;
    const bool cargaInicial = g.noGrupo(Grupos::Grupo::CargaInicial);
    FragmentoSQL s{u"SELECT COALESCE(ABS(SUM(COALESCE(DEBIT, 0)) - SUM(COALESCE(CREDI, 0))), 0) AS SALDO "
                   u"FROM CONDIA_TCE WHERE BALCO LIKE '12121%'"_s,
                   {}};
    if (g.Entidade != u"0")
        s += FragmentoSQL{u" AND UG = ?"_s, {g.Entidade.toInt()}};
    if (cargaInicial) {
        s += FragmentoSQL{u" AND DATAE = ?"_s, {QDate(g.Ano.toInt(), 1, 1)}};
    } else {
        s += u" AND "_s;
        s += Fonte::noMesDoBanco(g, u"DATAE"_s);
    }
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        a.ds.setString(u"ALMO_Exercicio", Ret(u"S", g.Ano, 4));
        a.ds.setString(u"ALMO_MesReferencia", cargaInicial ? u"99"_s : Ret(u"S", g.Mes, 2));
        a.ds.setString(u"ALMO_Saldo", valorV(q, u"SALDO"_s));
    });
    a.fechar();
}

/// FROM and joins of the requisition sources: the items, their requisition, its purchase order
/// and allocation, the product and its unit of measure.
const QString kRequisicoes = u"FROM ICADREQ INNER JOIN REQUI ON REQUI.REQUI = ICADREQ.REQUI "
                             u"LEFT JOIN FCADPED ON FCADPED.NUMPED = REQUI.NUMPED "
                             u"LEFT JOIN DESDIS ON DESDIS.FICHA = FCADPED.FICHA "
                             u"LEFT JOIN CADEST ON CADEST.CADPRO = ICADREQ.CADPRO "
                             u"LEFT JOIN CADUNIMEDIDA ON CADUNIMEDIDA.SIGLA = CADEST.UNID1 "_s;

/// One half of the stock movements: the items with a value in column `lado` (1 entries, 2
/// issues) summed by classification, date and kind `tipo`. In the initial load (the opening-stock
/// requisition '00000') the organ and unit fall back to the item's cost centre and a missing
/// classification to 99.00.00; in a monthly run the ordinary requisitions of the month are read.
FragmentoSQL metadeMovimento(const Aplic2013 &g, bool cargaInicial, const QString &tipo, const QString &lado)
{
    QString orgao = u"DESDIS.ORGAO"_s;
    QString unidade = u"DESDIS.UNIDADE"_s;
    QString elemento = u"FCADPED.ELEMENTO"_s;
    QString desdobro = u"FCADPED.DESDOBRO"_s;
    QString detalhe = u"SUBSTRING(FCADPED.BALCO_TCE FROM 10 FOR 2)"_s;
    if (cargaInicial) {
        orgao = u"COALESCE(DESDIS.ORGAO, CENTROCUSTO.ORGAO)"_s;
        unidade = u"COALESCE(DESDIS.UNIDADE, CENTROCUSTO.UNIDADE)"_s;
        elemento = u"COALESCE(FCADPED.ELEMENTO, '99')"_s;
        desdobro = u"COALESCE(FCADPED.DESDOBRO, '00')"_s;
        detalhe = u"COALESCE("_s + detalhe + u", '00')"_s;
    }
    const QString medida =
        u"CAST(CASE WHEN COALESCE("_s + detalhe + u", '00') = '00' THEN '99' ELSE '09' END AS VARCHAR(2))"_s;
    const QString tipoSql = u"CAST('"_s + tipo + u"' AS VARCHAR(2))"_s;
    const QString chave = u"DESDIS.EMPRESA, "_s + orgao + u", "_s + unidade + u", "_s + elemento + u", "_s +
                          desdobro + u", "_s + detalhe + u", REQUI.DATAE, "_s + tipoSql + u", "_s + medida;
    FragmentoSQL s{u"SELECT DESDIS.EMPRESA, CAST("_s + orgao + u" AS VARCHAR(2)) AS ORG_CODIGO, CAST("_s +
                       unidade + u" AS VARCHAR(2)) AS UNOR_CODIGO, CAST("_s + elemento +
                       u" AS VARCHAR(2)) AS ELDE_CODIGO, CAST("_s + desdobro +
                       u" AS VARCHAR(2)) AS SELDE_CODIGO, CAST("_s + detalhe +
                       u" AS VARCHAR(2)) AS DELDE_CODIGO, REQUI.DATAE AS MVMAT_DATA, "_s + tipoSql +
                       u" AS MVMAT_TIPO, "_s + medida + u" AS MVMAT_UNIDADEMEDIDA, SUM(ICADREQ.QUAN"_s +
                       lado + u") AS MVMAT_QUANTIDADE, SUM(ICADREQ.VATO"_s + lado +
                       u") AS MVMAT_VALORTOTAL "_s + kRequisicoes,
                   {}};
    if (cargaInicial) {
        s += u"LEFT JOIN CENTROCUSTO ON CENTROCUSTO.CODCCUSTO = ICADREQ.CODCCUSTO "
             u"WHERE REQUI.NUM = '00000'"_s;
    } else {
        // A requisition number is text: compared as text, so one that is not a number is read
        // rather than ending the run on a conversion error ('00000' is the opening stock).
        s += u"WHERE REQUI.NUM > '00000' AND "_s;
        s += Fonte::noMesDoBanco(g, u"REQUI.DATAE"_s);
    }
    s += u" AND ICADREQ.VATO"_s + lado + u" > 0 GROUP BY "_s + chave;
    return s;
}

/// Stock movements summed by classification, date and kind: the opening stock in the initial
/// load (every entity), entries and issues of the month in a monthly run (the run's entity).
void MOVIMENTO_MATERIAL(Aplic2013 &g)
{
    const bool cargaInicial = g.noGrupo(Grupos::Grupo::CargaInicial);
    Arquivo a(g, u"MOVIMENTO_MATERIAL"_s,
              cargaInicial ? Arquivo::Entidades::Todas : Arquivo::Entidades::DaExecucao);
    if (!a.ok())
        return;
    FragmentoSQL s = metadeMovimento(g, cargaInicial, cargaInicial ? u"05"_s : u"03"_s, u"1"_s);
    s += u" UNION ALL "_s;
    s += metadeMovimento(g, cargaInicial, cargaInicial ? u"05"_s : u"06"_s, u"2"_s);
    // Detail, element, date, organ, kind, sub-element and unit; the entity and the value last only
    // make the order of otherwise equal rows repeatable.
    s += u" ORDER BY 6, 4, 7, 2, 8, 5, 3, 1, 11"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        DataSet &ds = a.ds;
        const QString detalhe = Ret(u"S", campo(q, u"DELDE_CODIGO"_s), 2);
        ds.setString(u"ORG_Codigo", Ret(u"S", campo(q, u"ORG_CODIGO"_s), 2));
        ds.setString(u"UNOR_Codigo", q.isNull(u"UNOR_CODIGO"_s)
                                         ? QString()
                                         : Ret(u"S", StrZero(3, campo(q, u"UNOR_CODIGO"_s)), 3));
        ds.setString(u"ELDE_Codigo", Ret(u"S", campo(q, u"ELDE_CODIGO"_s), 2));
        ds.setString(u"SELDE_Codigo", Ret(u"S", campo(q, u"SELDE_CODIGO"_s), 2));
        ds.setString(u"DELDE_Codigo", detalhe);
        ds.setString(u"MVMAT_Data", Ret(u"D", campo(q, u"MVMAT_DATA"_s), 10));
        ds.setString(u"MVMAT_Tipo", Ret(u"S", campo(q, u"MVMAT_TIPO"_s), 2));
        if (detalhe != u"00")
            ds.setString(u"MVMAT_Quantidade", valorV(q, u"MVMAT_QUANTIDADE"_s));
        ds.setString(u"MVMAT_UnidadeMedida", Ret(u"S", campo(q, u"MVMAT_UNIDADEMEDIDA"_s), 2));
        ds.setString(u"MVMAT_ValorTotal", valorV(q, u"MVMAT_VALORTOTAL"_s));
    });
    a.fechar();
}

/// The issues of the month per requisition, with the vehicle of the requisition's cost centre;
/// a requisition key written twice is an error of the file (repeated-key check).
void MOVIMENTO_MATERIAL_REQUISICAO(Aplic2013 &g)
{
    Arquivo a(g, u"MOVIMENTO_MATERIAL_REQUISICAO"_s);
    if (!a.ok())
        return;
    g.VarChavePrimaria = u"ORG_Codigo;UNOR_Codigo;ELDE_Codigo;SELDE_Codigo;DELDE_Codigo;MVMAT_Data;"
                         u"MVMAT_Tipo;MVMAT_NumRequisicao"_s;
    const QString detalhe = u"SUBSTRING(FCADPED.BALCO_TCE FROM 10 FOR 2)"_s;
    FragmentoSQL s{
        u"SELECT DISTINCT DESDIS.EMPRESA, DESDIS.ORGAO AS ORG_CODIGO, DESDIS.UNIDADE AS "
        u"UNOR_CODIGO, FCADPED.ELEMENTO AS ELDE_CODIGO, FCADPED.DESDOBRO AS SELDE_CODIGO, "
        u"CAST("_s +
            detalhe +
            u" AS VARCHAR(2)) AS DELDE_CODIGO, REQUI.DATAE AS MVMAT_DATA, CAST('06' AS VARCHAR(2)) "
            u"AS MVMAT_TIPO, REQUI.REQUI AS MVMAT_NUMREQUISICAO, CENTROCUSTO.PLACA AS "
            u"VEIC_IDENTIFICACAO, SUM(ICADREQ.VATO2) AS MVMAT_VALOR "_s +
            kRequisicoes +
            u"LEFT JOIN CENTROCUSTO ON CENTROCUSTO.CODCCUSTO = REQUI.CODCCUSTO "
            u"WHERE ICADREQ.QUAN2 > 0 AND "_s,
        {}};
    s += Fonte::noMesDoBanco(g, u"REQUI.DATAE"_s);
    s += u" GROUP BY DESDIS.EMPRESA, DESDIS.ORGAO, DESDIS.UNIDADE, FCADPED.ELEMENTO, FCADPED.DESDOBRO, "_s +
         detalhe + u", REQUI.DATAE, REQUI.REQUI, CENTROCUSTO.PLACA ORDER BY 7, 9, 1"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        DataSet &ds = a.ds;
        a.orgaoUnidade(q);
        ds.setString(u"ELDE_Codigo", Ret(u"S", campo(q, u"ELDE_CODIGO"_s), 2));
        ds.setString(u"SELDE_Codigo", Ret(u"S", campo(q, u"SELDE_CODIGO"_s), 2));
        ds.setString(u"DELDE_Codigo", Ret(u"S", campo(q, u"DELDE_CODIGO"_s), 2));
        ds.setString(u"MVMAT_Data", Ret(u"D", campo(q, u"MVMAT_DATA"_s), 10));
        ds.setString(u"MVMAT_Tipo", Ret(u"S", campo(q, u"MVMAT_TIPO"_s), 2));
        ds.setString(u"MVMAT_NumRequisicao", Ret(u"S", campo(q, u"MVMAT_NUMREQUISICAO"_s), 10));
        ds.setString(u"MVMAT_Valor", valorV(q, u"MVMAT_VALOR"_s));
        ds.setString(u"VEIC_Identificacao", Ret(u"S", campo(q, u"VEIC_IDENTIFICACAO"_s), 30));
    });
    a.fechar();
}

// ---------------------------------------------------------------------------------- vehicles

/// The vehicle's asset with its sector and destination (D), whose entity is the row's.
const QString kBemDoVeiculo = u"INNER JOIN PT_CADPAT B ON B.CODIGO_PAT = A.CODIGO_BEM_PAR "
                              u"INNER JOIN PT_CADPATS C ON C.CODIGO_SET = B.CODIGO_SET_PAT "
                              u"INNER JOIN PT_CADPATD D ON D.CODIGO_DES = C.CODIGO_DES_SET "_s;

/// Whether the vehicle has an odometer, as the court writes it.
const QString kPossuiOdometro = u"CAST(CASE WHEN A.HORIMETRO = 'S' THEN 'S' ELSE 'N' END AS VARCHAR(1))"_s;

/// The plate as the court writes it, ABC-1234; empty for a plate that has not 7 characters.
QString placaComMascara(const QString &placa)
{
    return placa.size() == 7 ? placa.left(3) + u'-' + placa.mid(3, 4) : QString();
}

const QString kResolverVeiculo = u"Módulo Compras > Menu Frota > Cadastro de Veículos "_s;

void VEICULO(Aplic2013 &g)
{
    Arquivo a(g, u"VEICULO"_s);
    if (!a.ok())
        return;
    FragmentoSQL s{
        u"SELECT D.EMPRESA_DES AS EMPRESA, A.PLACA AS VEIC_IDENTIFICACAO, D.ORGAO_DES AS ORG_CODIGO, "
        u"D.UNIDADE_DES AS UNOR_CODIGO, CAST(CASE A.COMBUSTIVEL WHEN 'A' THEN '1' WHEN 'D' THEN '2' "
        u"WHEN 'G' THEN '3' WHEN 'F' THEN '4' END AS VARCHAR(1)) AS VEIC_TIPOCOMBUSTIVEL, A.MODELO AS "
        u"VEIC_CARACTERISTICA, A.ANO AS VEIC_ANOFABRICACAO, A.RENAVAM AS VEIC_RENAVAM, "_s +
            kPossuiOdometro +
            u" AS VEIC_POSSUIODOMETRO, A.CONSMAX AS VEIC_CONSUMOMEDIO, B.CODIGO_GRU_PAT||B.CHAPA_PAT AS "
            u"MOV_NUMRP, B.LEI_PAT AS LEI_NUMERO, CAST('1' AS VARCHAR(1)) AS VEIC_PROPRIEDADE, "
            u"CAST(CASE A.CODIGO_TIPO_VEI WHEN '1' THEN '1' WHEN '2' THEN '3' WHEN '3' THEN '7' WHEN '4' "
            u"THEN '6' WHEN '5' THEN '2' WHEN '6' THEN '8' WHEN '7' THEN '4' END AS VARCHAR(1)) AS "
            u"TVEIC_CODIGO FROM VEICULO A "_s +
            kBemDoVeiculo + u"WHERE "_s,
        {}};
    if (g.noGrupo(Grupos::Grupo::CargaInicial))
        s += u"EXTRACT(YEAR FROM B.DATAE_PAT) < "_s + Fonte::anoDoBanco();
    else
        s += Fonte::noMesDoBanco(g, u"B.DATAE_PAT"_s);
    s += u" ORDER BY A.PLACA"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        const QString placa = campo(q, u"VEIC_IDENTIFICACAO"_s);
        const QString tipo = campo(q, u"TVEIC_CODIGO"_s).trimmed();
        if (tipo.isEmpty())
            g.Log(u"Tipo do Veículo não Informado (Veiculo:"_s + placa + u')', kResolverVeiculo, r);
        DataSet &ds = a.ds;
        ds.setString(u"VEIC_Identificacao", Ret(u"S", placa, 30));
        ds.setString(u"ORG_Codigo", Ret(u"S", campo(q, u"ORG_CODIGO"_s), 2));
        ds.setString(u"UNOR_Codigo", q.isNull(u"UNOR_CODIGO"_s)
                                         ? QString()
                                         : Ret(u"S", u'0' + campo(q, u"UNOR_CODIGO"_s), 3));
        ds.setString(u"VEIC_TipoCombustivel", Ret(u"S", campo(q, u"VEIC_TIPOCOMBUSTIVEL"_s), 1));
        ds.setString(u"VEIC_Caracteristica", Ret(u"S", campo(q, u"VEIC_CARACTERISTICA"_s), 120));
        ds.setString(u"VEIC_AnoFabricacao", Ret(u"S", campo(q, u"VEIC_ANOFABRICACAO"_s), 4));
        ds.setString(u"VEIC_Placa", Ret(u"S", placaComMascara(placa), 8));
        ds.setString(u"VEIC_Renavam", Ret(u"S", campo(q, u"VEIC_RENAVAM"_s), 10));
        ds.setString(u"VEIC_PossuiOdometro", Ret(u"S", campo(q, u"VEIC_POSSUIODOMETRO"_s), 1));
        ds.setString(u"VEIC_ConsumoMedio", valorV(q, u"VEIC_CONSUMOMEDIO"_s));
        ds.setString(u"MOV_NumRP", numeroRP(q, u"MOV_NUMRP"_s));
        ds.setString(u"LEI_Numero", Ret(u"S", campo(q, u"LEI_NUMERO"_s), 10));
        ds.setString(u"VEIC_Propriedade", Ret(u"S", campo(q, u"VEIC_PROPRIEDADE"_s), 1));
        // A vehicle without a type keeps the field empty: the error above says so.
        if (!tipo.isEmpty())
            ds.setString(u"TVEIC_Codigo", Ret(u"I", tipo, 0));
    });
    a.fechar();
}

/// Odometer readings of a month per vehicle that took fuel from the stock: the lowest initial
/// and the highest final reading of the month's trips.
void USO_MENSAL_VEICULO(Aplic2013 &g)
{
    Arquivo a(g, u"USO_MENSAL_VEICULO"_s);
    if (!a.ok())
        return;
    // The fuel is asked as EXISTS, not joined: the vehicle's items would only repeat its trips,
    // which the lowest and highest readings do not count, and the join costs four times as much.
    FragmentoSQL s{u"SELECT DISTINCT G.EMPRESA_DES AS EMPRESA, X.PLACA AS VEIC_IDENTIFICACAO, "
                   u"EXTRACT(MONTH FROM X.SAIDA) AS UMVEIC_MESREFERENCIA, "_s +
                       kPossuiOdometro +
                       u" AS VEIC_POSSUIODOMETRO, MIN(X.KMINI) AS UMVEIC_ODOMINICIAL, MAX(X.KMFIM) AS "
                       u"UMVEIC_ODOMFINAL, 0 AS UMVEIC_HORAMAQUINA FROM PORTARIA X "
                       u"LEFT JOIN VEICULO A ON A.PLACA = X.PLACA "
                       u"LEFT JOIN PT_CADPAT E ON E.CODIGO_PAT = A.CODIGO_BEM_PAR "
                       u"LEFT JOIN PT_CADPATS F ON F.CODIGO_SET = E.CODIGO_SET_PAT "
                       u"LEFT JOIN PT_CADPATD G ON G.CODIGO_DES = F.CODIGO_DES_SET WHERE "_s,
                   {}};
    s += Fonte::noMesDoBanco(g, u"X.SAIDA"_s);
    s += u" AND EXISTS (SELECT 1 FROM ICADREQ C INNER JOIN REQUI B ON B.REQUI = C.REQUI INNER JOIN CADEST D "
         u"ON D.CADPRO = C.CADPRO WHERE C.PLACA = X.PLACA AND B.SAID = 'S' AND D.TIPOPRO = 'C') "
         u"GROUP BY G.EMPRESA_DES, X.PLACA, EXTRACT(MONTH FROM X.SAIDA), "_s +
         kPossuiOdometro + u" ORDER BY 1, 2, 3"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        DataSet &ds = a.ds;
        ds.setString(u"VEIC_Identificacao", Ret(u"S", campo(q, u"VEIC_IDENTIFICACAO"_s), 30));
        ds.setString(u"UMVEIC_MesReferencia", Ret(u"S", campo(q, u"UMVEIC_MESREFERENCIA"_s), 2));
        if (campo(q, u"VEIC_POSSUIODOMETRO"_s) != u"S")
            return;
        // The readings as whole numbers of their digits (an empty reading is zero).
        const qint64 inicial = StrZero(15, campo(q, u"UMVEIC_ODOMINICIAL"_s)).toLongLong();
        const qint64 final_ = StrZero(15, campo(q, u"UMVEIC_ODOMFINAL"_s)).toLongLong();
        ds.setString(u"UMVEIC_KmRodado", QString::number(final_ - inicial));
        ds.setString(u"UMVEIC_OdomInicial", QString::number(inicial));
        ds.setString(u"UMVEIC_OdomFinal", QString::number(final_));
        ds.setString(u"UMVEIC_HoraMaquina", valorV(q, u"UMVEIC_HORAMAQUINA"_s));
    });
    a.fechar();
}

const QString kResolverSeguro = u"Módulo Compras > 06.Frota > 06.01 Cadastro de Veículos"_s;

/// The compulsory insurance of the vehicles whose asset was acquired in the month.
void SEGURO_OBRIGATORIO_VEICULO(Aplic2013 &g)
{
    Arquivo a(g, u"SEGURO_OBRIGATORIO_VEICULO"_s);
    if (!a.ok())
        return;
    FragmentoSQL s{u"SELECT D.EMPRESA_DES AS EMPRESA, A.PLACA AS VEIC_IDENTIFICACAO, A.DTPAGODPVAT AS "
                   u"VEIC_DATA, A.VRPAGODPVAT AS VEIC_VALOR FROM VEICULO A "_s +
                       kBemDoVeiculo + u"WHERE "_s,
                   {}};
    s += Fonte::noMesDoBanco(g, u"B.DATAE_PAT"_s);
    s += u" ORDER BY A.PLACA"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        const QString placa = campo(q, u"VEIC_IDENTIFICACAO"_s);
        if (Fonte::vazio(q, u"VEIC_DATA"_s))
            g.Log(u"Data de pagamento do Seguro Obrigatório não foi Informado (Veiculo Placa: "_s + placa +
                      u')',
                  kResolverSeguro, r);
        if (Fonte::vazio(q, u"VEIC_VALOR"_s))
            g.Log(u"Valor de pagamento do Seguro Obrigatório não foi Informado (Veiculo Placa: "_s + placa +
                      u')',
                  kResolverSeguro, r);
        DataSet &ds = a.ds;
        ds.setString(u"VEIC_Identificacao", Ret(u"S", placa, 30));
        ds.setString(u"SGVEIC_Exercicio", Ret(u"S", g.Ano, 4));
        ds.setString(u"SGVEIC_Data", Ret(u"D", campo(q, u"VEIC_DATA"_s).trimmed(), 10));
        ds.setString(u"SGVEIC_Valor", valorV(q, u"VEIC_VALOR"_s));
    });
    a.fechar();
}

constexpr Geradores::Gerador kGeradores[] = {
    {"ALMOXARIFADO"_L1, &ALMOXARIFADO},
    {"MOVIMENTO_MATERIAL"_L1, &MOVIMENTO_MATERIAL},
    {"MOVIMENTO_MATERIAL_REQUISICAO"_L1, &MOVIMENTO_MATERIAL_REQUISICAO},
    {"VEICULO"_L1, &VEICULO},
    {"USO_MENSAL_VEICULO"_L1, &USO_MENSAL_VEICULO},
    {"SEGURO_OBRIGATORIO_VEICULO"_L1, &SEGURO_OBRIGATORIO_VEICULO},
};

} // namespace

std::span<const Geradores::Gerador> Geradores::almoxarifado()
{
    return kGeradores;
}
