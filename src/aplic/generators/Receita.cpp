// The revenue files: revenue collected through banks and in cash, its annulments and refunds, and the revenue
// and expenditure of the entities the court treats as managing units.

#include "aplic/Aplic2013.h"
#include "aplic/Arquivo.h"
#include "aplic/Consultas.h"
#include "aplic/Geradores.h"
#include "aplic/Numeracao.h"
#include "shell/Decimal.h"
#include "shell/Funcoes.h"

#include <QSet>
#include <QStringList>

#include <stdexcept>

using namespace Qt::StringLiterals;

using Fonte::campo;
using Funcoes::Ret;
using Funcoes::StrZero;
using Numeracao::FragmentoSQL;

namespace {

const QString kEspecificacao = u"ESPECIFICACAO_RECEITA"_s;

/// Which amounts the bank and cash revenue files read: a positive amount of a revenue, a negative
/// one of a deduction (the suite keeps deductions, codes beginning with 9, as negative amounts).
const QString kFiltroValor = u"((CAST(A.VAREC AS NUMERIC(14,2)) > 0 AND B.CODRE NOT LIKE '9%') OR "
                             u"(B.CODRE LIKE '9%' AND A.VAREC < 0))"_s;

/// The bank account number as the client chose to send it (complete or reduced), over the
/// account `C` and the client record `Z`.
const QString kNumeroConta =
    u"CASE WHEN Z.TCEMT_CONTA = 'C' THEN C.CONTAC ELSE CAST(C.CONTA AS VARCHAR(20)) END"_s;
/// The text the bank account type is taken from (Consultas::AchaTipoContaContabil).
const QString kTipoConta = u"COALESCE(C.CLASSPI, 0)||'-'||SUBSTRING(C.BALCO FROM 1 FOR 4)"_s;
/// The revenue entries `A` with their records `B`.
const QString kEntradas = u"FROM RECEIT A INNER JOIN RECDIS B ON B.FICHA = A.FICHA "_s;
/// For an annulment `A`: the entry it annuls `D` and that entry's account `C`.
const QString kAnulado =
    u"LEFT JOIN RECEIT D ON D.NLANC = A.NLANC_ANULA INNER JOIN DESCON C ON C.CONTA = D.CONTA "_s;

/// One level of the revenue code 9999.99.99.99: the parent code it reports and when a code has one.
struct NivelReceita
{
    const char *codigo;
    const char *condicao;
};

constexpr NivelReceita kNiveis[] = {
    {"B.CODRE", "SUBSTRING(B.CODRE FROM 12 FOR 2) <> '00'"},
    {"SUBSTRING(B.CODRE FROM 1 FOR 11)||'00'", "SUBSTRING(B.CODRE FROM 9 FOR 2) <> '00'"},
    {"SUBSTRING(B.CODRE FROM 1 FOR 8)||'00.00'", "SUBSTRING(B.CODRE FROM 6 FOR 2) <> '00'"},
    {"SUBSTRING(B.CODRE FROM 1 FOR 5)||'00.00.00'", "SUBSTRING(B.CODRE FROM 4 FOR 10) <> '0.00.00.00'"},
    {"SUBSTRING(B.CODRE FROM 1 FOR 3)||'0.00.00.00'", "SUBSTRING(B.CODRE FROM 3 FOR 11) <> '00.00.00.00'"},
    {"SUBSTRING(B.CODRE FROM 1 FOR 2)||'00.00.00.00'", "SUBSTRING(B.CODRE FROM 2 FOR 12) <> '000.00.00.00'"},
    {"SUBSTRING(B.CODRE FROM 1 FOR 1)||'000.00.00.00'",
     "SUBSTRING(B.CODRE FROM 1 FOR 13) <> '0000.00.00.00'"},
};

/// The source of a revenue file that reports every amount at each level of its code: one
/// selection per level, joined by UNION ALL and ordered by `ordem`.
///
/// `colunas` is the select list, with %1 where the level's code goes (as VARCHAR(13)) and %2
/// where its number (1 to 7) goes; `origem` is FROM and WHERE without the month; the rows are
/// those of the run's month (of the database's financial year) that have the level, grouped by
/// `agrupamento`.
FragmentoSQL porNiveis(const Aplic2013 &g, const QString &colunas, const QString &origem,
                       const QString &agrupamento, const QString &ordem)
{
    FragmentoSQL s;
    int numero = 0;
    for (const NivelReceita &n : kNiveis) {
        ++numero;
        if (numero > 1)
            s += u" UNION ALL "_s;
        const QString codigo = u"CAST("_s + QString::fromLatin1(n.codigo) + u" AS VARCHAR(13))"_s;
        const QString lista =
            QString(colunas).replace(u"%1"_s, codigo).replace(u"%2"_s, QString::number(numero));
        s += u"SELECT DISTINCT "_s + lista + u' ' + origem + u" AND "_s + QString::fromLatin1(n.condicao) +
             u" AND "_s;
        s += Fonte::noMesDoBanco(g, u"A.DTLAN"_s);
        s += u" GROUP BY "_s + agrupamento;
    }
    s += u" ORDER BY "_s + ordem;
    return s;
}

/// An amount the source reads as exact text (CAST(... AS VARCHAR)).
Decimal valor(const ConsultaGeral &q, const QString &coluna)
{
    const QString texto = q.asString(coluna).trimmed();
    if (texto.isEmpty())
        return {};
    const std::optional<Decimal> d = Decimal::deTexto(texto);
    if (!d)
        throw std::runtime_error(QString(u"Valor inválido na receita: "_s + texto).toStdString());
    return *d;
}

/// An amount as the mask "#,#00.00" shows it: thousands grouped by points, a decimal comma and
/// at least two integer digits ("-1.234,50", "05,00").
QString mascaraValor(const Decimal &d)
{
    const Decimal r = d.arredondado(2);
    QString inteiros = r.inteiros().rightJustified(2, u'0');
    for (qsizetype i = inteiros.size() - 3; i > 0; i -= 3)
        inteiros.insert(i, u'.');
    const QString sinal = r.ehNegativo() ? u"-"_s : QString();
    return sinal + inteiros + u',' + r.comEscala(2).decimais();
}

/// A deduction: a converted code beginning with 9.
bool deducao(const QString &codigo)
{
    return codigo.startsWith(u'9');
}

// ----------------------------------------------------------------------- revenue through banks

void RECEITA_ARRECADADA_BCO(Aplic2013 &g)
{
    Arquivo a(g, u"RECEITA_ARRECADADA_BCO"_s);
    if (!a.ok())
        return;
    g.ArqAplic(kEspecificacao);
    const QString colunas =
        u"B.EMPRESA, A.DTLAN AS RCARB_DATA, C.BANCO AS BCO_CODIGO, C.AGENCIA AS AGN_CODIGO, "_s +
        kNumeroConta + u" AS CCBCO_NUMERO, "_s + kTipoConta +
        u" AS CCBCO_TIPO, %1 AS ESPRC_CODIGO, CAST(SUM(A.VAREC) AS VARCHAR(24)) AS "
        u"RCARB_VALBANCO, %2 AS NIVEL"_s;
    const QString origem = kEntradas +
                           u"INNER JOIN DESCON C ON C.CONTA = A.CONTA CROSS JOIN CADCLI Z "
                           u"WHERE B.EXTRA = 'N' AND NOT C.BALCO LIKE '3111%' AND "_s +
                           kFiltroValor;
    const FragmentoSQL s = porNiveis(g, colunas, origem, u"1, 2, 3, 4, C.CONTAC, C.CONTA, 5, 6, 7"_s,
                                     u"1, 7, 3, 4, 5, 6, 2, 9 DESC"_s);

    // The first row of a key wins: a parent code met again for the same account and day is not
    // added to it. Two levels give the same parent when a code has a zero digit where its own
    // level ends (1110.01.00.00 gives 1110.00.00.00 at levels 4 and 5); the higher level sums
    // every code under that parent, so it comes first.
    QSet<QString> chaves;
    DataSet &ds = a.ds;
    a.percorrer(s, [&](const ConsultaGeral &q, int r) {
        const QString codigo = Consultas::ProcuraReceitaManual(g, campo(q, u"ESPRC_CODIGO"_s), r);
        const QString tipoConta = Consultas::AchaTipoContaContabil(campo(q, u"CCBCO_TIPO"_s));
        const Decimal v = valor(q, u"RCARB_VALBANCO"_s);
        if (deducao(codigo) && v.ehNegativo()) {
            g.Advertencia = true;
            g.Log(u"ADVERTÊNCIA: Cód. Receita \""_s + codigo + u"\" - Valor: \""_s + mascaraValor(v) +
                      u"\" com valor Negativo."_s,
                  u"Este valor sera incluido como positivo e feito uma devolução em outro xml."_s, r);
        }
        const QString data = Ret(u"D", campo(q, u"RCARB_DATA"_s), 10);
        const QString banco = Ret(u"S", campo(q, u"BCO_CODIGO"_s), 3);
        const QString agencia = Ret(u"S", campo(q, u"AGN_CODIGO"_s), 10);
        const QString numero = Ret(u"S", campo(q, u"CCBCO_NUMERO"_s), 16);
        const QString chave = QStringList{codigo, data, banco, agencia, numero, tipoConta}.join(u';');
        if (chaves.contains(chave))
            return;
        chaves.insert(chave);
        ds.append();
        ds.setString(u"ESPRC_Codigo", Ret(u"S", codigo, 16));
        ds.setString(u"RCARB_Data", data);
        ds.setString(u"BCO_Codigo", banco);
        ds.setString(u"AGN_Codigo", agencia);
        ds.setString(u"CCBCO_Numero", numero);
        ds.setString(u"CCBCO_Tipo", Ret(u"S", tipoConta, 1));
        ds.setString(u"RCARB_ValBanco", Fonte::valorV(deducao(codigo) ? v.absoluto() : v));
        ds.post();
    });
    a.fechar();
}

// ------------------------------------------------------------------------- revenue in cash

void RECEITA_ARRECADADA_OUTROS(Aplic2013 &g)
{
    Arquivo a(g, u"RECEITA_ARRECADADA_OUTROS"_s);
    if (!a.ok())
        return;
    g.ArqAplic(kEspecificacao);
    const QString colunas = u"B.EMPRESA, %2 AS TIPO, A.DTLAN AS RCARB_DATA, %1 AS CODRE, "
                            u"CAST(SUM(A.VAREC) AS VARCHAR(24)) AS RCARB_VALBANCO"_s;
    const QString origem =
        kEntradas +
        u"INNER JOIN DESCON C ON C.CONTA = A.CONTA INNER JOIN RECTAB D ON D.CODRE = B.CODRE "
        u"WHERE B.EXTRA = 'N' AND C.BALCO LIKE '3111%' AND "_s +
        kFiltroValor;
    const FragmentoSQL s = porNiveis(g, colunas, origem, u"1, 2, 3, 4"_s, u"1, 4, 3, 2"_s);
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        const QString codigo = Consultas::ProcuraReceitaManual(g, campo(q, u"CODRE"_s), r);
        const Decimal v = valor(q, u"RCARB_VALBANCO"_s);
        DataSet &ds = a.ds;
        ds.setString(u"ESPRC_Codigo", Ret(u"S", codigo, 16));
        ds.setString(u"RCARO_Data", Ret(u"D", campo(q, u"RCARB_DATA"_s), 10));
        ds.setString(u"RCARO_Tipo", u"1"_s);
        ds.setString(u"RCARO_Valor", Fonte::valorV(deducao(codigo) ? v.absoluto() : v));
    });
    a.fechar();
}

// ---------------------------------------------------------------- annulments of revenue

void ANULACAO_ESTORNO_REC_ARREC_BCO(Aplic2013 &g)
{
    Arquivo a(g, u"ANULACAO_ESTORNO_REC_ARREC_BCO"_s);
    if (!a.ok())
        return;
    g.ArqAplic(kEspecificacao);
    // A is the annulment, D the entry it annuls and C that entry's account; the creditor
    // account is the same account.
    const QString colunas =
        u"B.EMPRESA, D.DTLAN AS RCARB_DATA, C.BANCO AS BCO_CODIGO, C.AGENCIA AS AGN_CODIGO, "_s + kTipoConta +
        u" AS CCBCO_TIPO, CAST('1' AS VARCHAR(1)) AS AERAB_TIPO, C.BANCO AS BCO_CODIGOCREDORA, "
        u"C.AGENCIA AS AGN_CODIGOCREDORA, "_s +
        kNumeroConta + u" AS CCBCO_NUMEROCREDORA, "_s + kTipoConta + u" AS CCBCO_TIPOCREDORA, "_s +
        kNumeroConta +
        u" AS CCBCO_NUMERO, A.DTLAN AS AERAB_DATA, A.NLANC AS AERAB_NUMSEQUENCIAL, A.HISTO AS AERAB_MOTIVO, "
        u"%1 AS ESPRC_CODIGO, CAST(SUM(A.VAREC) * -1 AS VARCHAR(24)) AS RCARB_VALBANCO, %2 AS NIVEL"_s;
    const QString origem =
        kEntradas + kAnulado +
        u"CROSS JOIN CADCLI Z WHERE B.EXTRA = 'N' AND NOT C.BALCO LIKE '3111%' AND A.VAREC < 0 "
        u"AND A.NLANC_ANULA IS NOT NULL"_s;
    const FragmentoSQL s = porNiveis(
        g, colunas, origem, u"1, 2, 3, 4, 5, 6, 7, 8, 9, 10, C.CONTAC, C.CONTA, 11, 12, 13, 14, 15"_s,
        u"1, 15, 3, 4, 9, 2, 12, 13, 17 DESC"_s);

    QSet<QString> chaves;
    DataSet &ds = a.ds;
    a.percorrer(s, [&](const ConsultaGeral &q, int r) {
        const QString codigo = Consultas::ProcuraReceitaManual(g, campo(q, u"ESPRC_CODIGO"_s), r);
        const QString tipoConta = Ret(u"S", Consultas::AchaTipoContaContabil(campo(q, u"CCBCO_TIPO"_s)), 1);
        const QString data = Ret(u"D", campo(q, u"RCARB_DATA"_s), 10);
        const QString banco = Ret(u"S", campo(q, u"BCO_CODIGO"_s), 3);
        const QString agencia = Ret(u"S", campo(q, u"AGN_CODIGO"_s), 10);
        const QString numero = Ret(u"S", campo(q, u"CCBCO_NUMERO"_s), 16);
        const QString tipo = Ret(u"S", campo(q, u"AERAB_TIPO"_s), 1);
        const QString dataAnulacao = Ret(u"D", campo(q, u"AERAB_DATA"_s), 10);
        const QString sequencial = Ret(u"I", campo(q, u"AERAB_NUMSEQUENCIAL"_s), 0);
        const QString chave =
            QStringList{codigo, data, banco, agencia, numero, tipoConta, tipo, dataAnulacao, sequencial}.join(
                u';');
        if (chaves.contains(chave))
            return;
        chaves.insert(chave);
        ds.append();
        ds.setString(u"ESPRC_Codigo", Ret(u"S", codigo, 16));
        ds.setString(u"RCARB_Data", data);
        ds.setString(u"BCO_Codigo", banco);
        ds.setString(u"AGN_Codigo", agencia);
        ds.setString(u"CCBCO_Numero", numero);
        ds.setString(u"CCBCO_Tipo", tipoConta);
        ds.setString(u"AERAB_Tipo", tipo);
        ds.setString(u"AERAB_Data", dataAnulacao);
        ds.setString(u"AERAB_NumSequencial", sequencial);
        ds.setString(u"AERAB_Valor", Fonte::valorV(valor(q, u"RCARB_VALBANCO"_s)));
        ds.setString(u"AERAB_Motivo", Ret(u"S", campo(q, u"AERAB_MOTIVO"_s), 120));
        ds.setString(u"BCO_CodigoCredora", QString());
        ds.setString(u"AGN_CodigoCredora", QString());
        ds.setString(u"CCBCO_NumeroCredora", QString());
        ds.setString(u"CCBCO_TipoCredora", QString());
        ds.post();
    });
    a.fechar();
}

void ANULACAO_ESTORNO_REC_ARREC_OTR(Aplic2013 &g)
{
    Arquivo a(g, u"ANULACAO_ESTORNO_REC_ARREC_OTR"_s);
    if (!a.ok())
        return;
    g.ArqAplic(kEspecificacao);
    const QString colunas = u"B.EMPRESA, A.DTLAN AS RCARB_DATA, D.DTLAN AS AERAO_DATA, %1 AS CODRE, "
                            u"CAST(SUM(A.VAREC) * -1 AS VARCHAR(24)) AS RCARB_VALBANCO"_s;
    const QString origem = kEntradas + kAnulado +
                           u"WHERE B.EXTRA = 'N' AND C.BALCO LIKE '3111%' AND A.NLANC_ANULA IS NOT NULL"_s;
    const FragmentoSQL s = porNiveis(g, colunas, origem, u"1, 2, 3, 4"_s, u"1, 2, 3, 4"_s);
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        const QString codigo = Consultas::ProcuraReceitaManual(g, campo(q, u"CODRE"_s), r);
        DataSet &ds = a.ds;
        ds.setString(u"ESPRC_Codigo", Ret(u"S", codigo, 16));
        ds.setString(u"RCARO_Data", Ret(u"D", campo(q, u"RCARB_DATA"_s), 10));
        ds.setString(u"RCARO_Tipo", u"1"_s);
        ds.setString(u"AERAO_Tipo", u"1"_s);
        ds.setString(u"AERAO_Data", Ret(u"D", campo(q, u"AERAO_DATA"_s), 10));
        ds.setString(u"AERAO_Motivo", u"ANULAÇÃO DE RECEITA NO CAIXA "_s);
        ds.setString(u"AERAO_Valor", Fonte::valorV(valor(q, u"RCARB_VALBANCO"_s)));
    });
    a.fechar();
}

// -------------------------------------------------------------------------- refunds

void RECEITA_RESSARCIMENTO(Aplic2013 &g)
{
    Arquivo a(g, u"RECEITA_RESSARCIMENTO"_s);
    if (!a.ok())
        return;
    FragmentoSQL s{u"SELECT A.UG AS EMPRESA, CAST(A.BALCO AS VARCHAR(11)) AS ECTCE_CODIGO, "
                   u"CAST(CASE WHEN A.IE = 34 THEN '3' ELSE '2' END AS VARCHAR(1)) AS TMC_CODIGO, "
                   u"CAST(COALESCE(SUM(CAST(A.CREDI AS NUMERIC(18,2))),0) AS VARCHAR(24)) AS RR_VALOR "
                   u"FROM CONDIA_TCE A WHERE A.IE IN (33,32,10,4,34) AND "
                   u"((A.BALCO LIKE '4192106%') OR (A.BALCO LIKE '419329951%')) AND "_s,
                   {}};
    s += Fonte::noMesDoBanco(g, u"A.DATAE"_s);
    s += u" GROUP BY 1, 2, 3 ORDER BY 1, 2, 3"_s;
    // The last day of the run's month.
    const QString data = g.Dia + u'/' + g.Mes + u'/' + g.Ano;
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        DataSet &ds = a.ds;
        ds.setString(u"ECTCE_Codigo", Ret(u"S", campo(q, u"ECTCE_CODIGO"_s), 11));
        ds.setString(u"MCC_Data", data);
        ds.setString(u"TMC_Codigo", Ret(u"S", campo(q, u"TMC_CODIGO"_s), 1));
        ds.setString(u"RR_NumSequencial", u"0"_s);
        ds.setString(u"RR_TipoRessarcimento", u"3"_s);
        // A refund of type 3 names no one and no process.
        ds.setString(u"CG_IDENTIFICACAO", Ret(u"S", Funcoes::MascaraCnpjCpfCei(QString()), 20));
        ds.setString(u"RR_NumProcesso", QString());
        ds.setString(u"RR_Valor", Fonte::valorV(valor(q, u"RR_VALOR"_s)));
    });
    a.fechar();
}

// ------------------------------------------------------------------ the managing units

/// The entities the court treats as managing units, whose revenue and expenditure the run
/// reports whatever entity it is for.
const QString kUnidadesGestoras = u"C.TIPO IN (7, 9)"_s;

/// The court's form of a suite revenue code: 1112.04.31.00 becomes 1.1.1.2.04.31.00.
QString codigoReceitaUG(const QString &codre)
{
    QString r;
    for (qsizetype i = 0; i < 4 && i < codre.size(); ++i)
        r += codre.at(i) + u'.';
    // After the four digits comes the code's own point: the pairs follow it.
    return r + codre.mid(5, 8);
}

void UG_RECEITA(Aplic2013 &g)
{
    Arquivo a(g, u"UG_RECEITA"_s, Arquivo::Entidades::Todas);
    if (!a.ok())
        return;
    FragmentoSQL s{u"SELECT C.EMPRESA, C.COD_TCE AS UG_CODIGO, B.CODRE AS ESPRC_CODIGO, "
                   u"EXTRACT(MONTH FROM A.DTLAN) AS UGREC_MESREFERENCIA, "
                   u"CAST(SUM(A.VAREC) AS VARCHAR(24)) AS UGREC_VALOR "_s +
                       kEntradas +
                       u"INNER JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA WHERE B.EXTRA = 'N' AND "_s +
                       kUnidadesGestoras + u" AND "_s,
                   {}};
    s += Fonte::noMesDoBanco(g, u"A.DTLAN"_s);
    s += u" GROUP BY 1, 2, 3, 4 ORDER BY 1, 3"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        DataSet &ds = a.ds;
        ds.setString(u"UG_Codigo", Ret(u"S", campo(q, u"UG_CODIGO"_s), 7));
        ds.setString(u"ESPRC_Codigo", Ret(u"S", codigoReceitaUG(campo(q, u"ESPRC_CODIGO"_s)), 16));
        ds.setString(u"UGREC_MesReferencia", Ret(u"S", StrZero(2, campo(q, u"UGREC_MESREFERENCIA"_s)), 2));
        ds.setString(u"UGREC_Valor", Fonte::valorV(valor(q, u"UGREC_VALOR"_s)));
    });
    a.fechar();
}

void UG_DESPESA(Aplic2013 &g)
{
    Arquivo a(g, u"UG_DESPESA"_s, Arquivo::Entidades::Todas);
    if (!a.ok())
        return;
    FragmentoSQL s{
        u"SELECT C.EMPRESA, C.COD_TCE AS UG_CODIGO, B.FUNCAO AS FN_CODIGO, B.SUBFUNCAO AS SFN_CODIGO, "
        u"A.CATEGORIA AS CTEC_CODIGO, A.GRUPO AS NDESP_CODIGO, A.MODALIDADE AS MDAP_CODIGO, "
        u"A.ELEMENTO AS ELDE_CODIGO, EXTRACT(MONTH FROM V.DATAE) AS UGDESP_MESREFERENCIA, "
        u"CAST(SUM(V.VADEM) AS VARCHAR(24)) AS UGDESP_VALOR "
        u"FROM VIEWLIQ V INNER JOIN DESPES A ON A.PKEMP = V.PKEMP "
        u"INNER JOIN DESDIS B ON B.FICHA = A.FICHA INNER JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA "
        u"WHERE B.EXTRA = 'N' AND "_s +
            kUnidadesGestoras + u" AND "_s,
        {}};
    s += Fonte::noMesDoBanco(g, u"V.DATAE"_s);
    s += u" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9 ORDER BY 1, 3, 4, 5, 6, 7, 8"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        const QStringList codigo{
            Ret(u"S", campo(q, u"UG_CODIGO"_s), 7),    Ret(u"S", campo(q, u"FN_CODIGO"_s), 2),
            Ret(u"S", campo(q, u"SFN_CODIGO"_s), 3),   Ret(u"S", campo(q, u"CTEC_CODIGO"_s), 1),
            Ret(u"S", campo(q, u"NDESP_CODIGO"_s), 1), Ret(u"S", campo(q, u"MDAP_CODIGO"_s), 2),
            Ret(u"S", campo(q, u"ELDE_CODIGO"_s), 2)};
        DataSet &ds = a.ds;
        ds.setString(u"UG_Codigo", codigo[0]);
        ds.setString(u"FN_Codigo", codigo[1]);
        ds.setString(u"SFN_Codigo", codigo[2]);
        ds.setString(u"CTEC_Codigo", codigo[3]);
        ds.setString(u"NDESP_Codigo", codigo[4]);
        ds.setString(u"MDAP_Codigo", codigo[5]);
        ds.setString(u"ELDE_Codigo", codigo[6]);
        ds.setString(u"UGDESP_MesReferencia", Ret(u"S", campo(q, u"UGDESP_MESREFERENCIA"_s), 2));
        ds.setString(u"UGDESP_Valor", Fonte::valorV(valor(q, u"UGDESP_VALOR"_s)));
        ds.setString(u"UGDESP_CodigoResumido", Ret(u"S", codigo.join(u'.'), 24));
    });
    a.fechar();
}

constexpr Geradores::Gerador kGeradores[] = {
    {"RECEITA_ARRECADADA_BCO"_L1, &RECEITA_ARRECADADA_BCO},
    {"RECEITA_ARRECADADA_OUTROS"_L1, &RECEITA_ARRECADADA_OUTROS},
    {"ANULACAO_ESTORNO_REC_ARREC_BCO"_L1, &ANULACAO_ESTORNO_REC_ARREC_BCO},
    {"ANULACAO_ESTORNO_REC_ARREC_OTR"_L1, &ANULACAO_ESTORNO_REC_ARREC_OTR},
    {"RECEITA_RESSARCIMENTO"_L1, &RECEITA_RESSARCIMENTO},
    {"UG_RECEITA"_L1, &UG_RECEITA},
    {"UG_DESPESA"_L1, &UG_DESPESA},
};

} // namespace

std::span<const Geradores::Gerador> Geradores::receita()
{
    return kGeradores;
}
