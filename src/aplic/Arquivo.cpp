/*
 * Wraps one generated file around the frame and supplies the SQL pieces its generators share. The
 * constructor names the file, runs CRIAR_ARQ and, only when the type is to be made, creates the
 * empty layout in ds; fechar hands ds to Fecha_arq. The field helpers copy columns of a query row,
 * or numbers checked by Numeracao, into the current record of ds. The Fonte functions build SQL
 * text and bound values that generators join into their source statements.
 */
#include "aplic/Arquivo.h"

#include "aplic/Consultas.h"
#include "shell/Funcoes.h"

#include <exception>

using namespace Qt::StringLiterals;

using Funcoes::Ret;
using Numeracao::FragmentoSQL;

Arquivo::Arquivo(Aplic2013 &g, const QString &tipo, Entidades entidades) : m_g(g), m_entidades(entidades)
{
    g.ArqXML = tipo + u".XML"_s;
    g.VarChavePrimaria.clear();
    m_ok = g.CRIAR_ARQ();
    // When the step is skipped ds stays empty and the generator is expected not to fill it.
    if (m_ok)
        ds = g.layout(tipo);
}

Arquivo::~Arquivo()
{
    // A file that was to be made and was not closed is a generator's slip, unless an exception
    // is ending the run.
    Q_ASSERT(!m_ok || m_fechado || std::uncaught_exceptions() > 0);
}

void Arquivo::fechar()
{
    // Marked before Fecha_arq, so the destructor's check holds even when the save throws.
    m_fechado = true;
    m_g.Fecha_arq(ds.recordCount(), ds);
}

void Arquivo::inteiro(const QString &nome, const QString &valor, const QString &resolver)
{
    // The outcome is in the log: the record keeps the field empty.
    (void)Consultas::atribuirInteiro(m_g, ds, nome, valor, resolver, m_g.CdsGeral.recNo());
}

void Arquivo::orgaoUnidade(const ConsultaGeral &q)
{
    ds.setString(u"ORG_Codigo", Ret(u"S", q.asString(u"ORG_CODIGO"_s), 2));
    ds.setString(u"UNOR_Codigo", Ret(u"S", Funcoes::StrZero(3, q.asString(u"UNOR_CODIGO"_s)), 3));
}

void Arquivo::dotacao(const ConsultaGeral &q)
{
    const auto z = [&](const char16_t *coluna, int largura) {
        return Ret(u"S", q.asString(QString::fromUtf16(coluna)), largura);
    };
    ds.setString(u"ORG_Codigo", z(u"ORG_CODIGO", 2));
    ds.setString(u"UNOR_Codigo", z(u"UNOR_CODIGO", 3));
    ds.setString(u"FN_Codigo", z(u"FN_CODIGO", 2));
    ds.setString(u"SFN_Codigo", z(u"SFN_CODIGO", 3));
    ds.setString(u"PRG_Codigo", z(u"PRG_CODIGO", 4));
    ds.setString(u"PRAT_Numero", z(u"PRAT_NUMERO", 5));
    ds.setString(u"CTEC_Codigo", z(u"CTEC_CODIGO", 1));
    ds.setString(u"NDESP_Codigo", z(u"NDESP_CODIGO", 1));
    ds.setString(u"MDAP_Codigo", z(u"MDAP_CODIGO", 2));
    ds.setString(u"ELDE_Codigo", z(u"ELDE_CODIGO", 2));
    ds.setString(u"SELDE_Codigo", z(u"SELDE_CODIGO", 2));
}

Numeracao::NumeroInstrumento Arquivo::contrato(bool mostraErro)
{
    // The number and amendment come from the nature column of the current source row, and both are
    // written to the record before being returned.
    const Numeracao::NumeroInstrumento n =
        Numeracao::VerificaCONT_NumAditivo(m_g, m_g.CdsGeral.asString(u"CONT_NATUREZA"_s), mostraErro);
    ds.setString(u"CONT_Numero", Ret(u"S", n.numero, 16));
    ds.setString(u"CONT_NumAditivo", Ret(u"S", n.aditivo, 16));
    return n;
}

Numeracao::NumeroInstrumento Arquivo::convenio(bool mostraErro)
{
    const Numeracao::NumeroInstrumento n =
        Numeracao::VerificaCONV_NumAditivo(m_g, m_g.CdsGeral.asString(u"CONV_NATUREZA"_s), mostraErro);
    ds.setString(u"CONV_Numero", Ret(u"S", n.numero, 16));
    ds.setString(u"CONV_NumAditivo", Ret(u"S", n.aditivo, 16));
    return n;
}

void Arquivo::documento(const QString &nome, const QString &sequencia, const QString &aviso,
                        const QString &resolver)
{
    m_g.IncluiDocumento_Diversos(sequencia);
    // The document is registered first; a PDF missing from the folder only adds a warning, so the
    // file can still be saved.
    if (!Consultas::ExisteNaPasta(m_g, nome)) {
        m_g.Advertencia = true;
        m_g.Log(aviso, resolver, m_g.CdsGeral.recNo());
    }
}

namespace Fonte {

QString anoDoBanco()
{
    // A subquery, so the year compared comes from the database's own setting rather than from the
    // run.
    return u"(SELECT CADCLI.MEXER FROM CADCLI)"_s;
}

QString colunasDotacao()
{
    // The aliases are the column names dotacao reads; UNIDADE and PROJATIV get a leading '0' here.
    return u"A.ORGAO AS ORG_CODIGO, '0'||A.UNIDADE AS UNOR_CODIGO, A.FUNCAO AS FN_CODIGO, A.SUBFUNCAO AS "
           "SFN_CODIGO, A.PROGRAMA AS PRG_CODIGO, '0'||A.PROJATIV AS PRAT_NUMERO, A.CATEGORIA AS "
           "CTEC_CODIGO, "
           "A.GRUPO AS NDESP_CODIGO, A.MODALIDADE AS MDAP_CODIGO, A.ELEMENTO AS ELDE_CODIGO, A.DESDOBRO AS "
           "SELDE_CODIGO"_s;
}

QString agrupaDotacao()
{
    // The same source columns as colunasDotacao, for a GROUP BY beside it.
    return u"A.ORGAO, A.UNIDADE, A.FUNCAO, A.SUBFUNCAO, A.PROGRAMA, A.PROJATIV, A.CATEGORIA, A.GRUPO, "
           "A.MODALIDADE, A.ELEMENTO, A.DESDOBRO"_s;
}

FragmentoSQL noMes(const Aplic2013 &g, const QString &coluna)
{
    // Two placeholders bound month then year: Mes "03" and Ano "2013" give {3, 2013}.
    return {u"(EXTRACT(MONTH FROM "_s + coluna + u") = ? AND EXTRACT(YEAR FROM "_s + coluna + u") = ?)"_s,
            {g.Mes.toInt(), g.Ano.toInt()}};
}

FragmentoSQL noMesDoBanco(const Aplic2013 &g, const QString &coluna)
{
    // Only the month is bound; the year comes from anoDoBanco.
    return {u"EXTRACT(MONTH FROM "_s + coluna + u") = ? AND EXTRACT(YEAR FROM "_s + coluna + u") = "_s +
                anoDoBanco(),
            {g.Mes.toInt()}};
}

FragmentoSQL ano(const Aplic2013 &g, const QString &coluna, const QString &operador)
{
    // The operator is inserted as text: "<" gives "EXTRACT(YEAR FROM col) < ?" with the run's
    // year.
    return {u"EXTRACT(YEAR FROM "_s + coluna + u") "_s + operador + u" ?"_s, {g.Ano.toInt()}};
}

QString leiDaLinha(Aplic2013 &g, const QString &tipo, const ConsultaGeral &q)
{
    return Consultas::VerificaLEI(g, tipo, campo(q, u"LEI_NUMERO"_s), campo(q, u"ANOLEI"_s),
                                  campo(q, u"EMPRESA"_s), q.recNo(), true);
}

QString referenciaLei(const QString &numero, const QString &ano)
{
    return Funcoes::Ret(u"S", Funcoes::StrZero(5, numero) + u'/' + ano, 10);
}

QString nomePdf(const Aplic2013 &g, const QString &prefixo, const QString &numero)
{
    // Prefix "X", Ano "2013", Mes "03" and number "12" give "X201303_12.PDF".
    return prefixo + g.Ano + g.Mes + u'_' + numero + u".PDF"_s;
}

Decimal valorDaLinha(const ConsultaGeral &q, const QString &coluna)
{
    // A value that is not a number becomes a default-constructed Decimal.
    return Decimal::deNumero(q.asDecimal(coluna)).value_or(Decimal());
}

QString valorV(const Decimal &valor)
{
    // The amount is written with a comma as the decimal separator before Ret formats it.
    return Funcoes::Ret(QStringLiteral("V"), valor.texto(u','), 2);
}

} // namespace Fonte
