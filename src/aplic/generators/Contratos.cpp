// Contracts, agreements and inter-municipal consortia: the contract register with its parties,
// certificates, allocations, apostilles and publications; the agreements with their participants,
// accounts rendered and publications; the consortia the municipality joins and leaves.

#include "aplic/Aplic2013.h"
#include "aplic/Arquivo.h"
#include "aplic/Consultas.h"
#include "aplic/Geradores.h"
#include "aplic/Grupos.h"
#include "aplic/Numeracao.h"
#include "shell/Funcoes.h"

#include <QHash>
#include <QList>

using namespace Qt::StringLiterals;

using Fonte::campo;
using Funcoes::Ret;
using Funcoes::StrZero;
using Numeracao::FragmentoSQL;

namespace {

const QString kResolverContratos = u"Módulo Contas > Cadastros Auxiliares > 12 - Contratos"_s;
const QString kResolverConvenios = u"Módulo Contas > Cadastros Auxiliares > 8 - Convênios"_s;

// True when the run belongs to the opening-load group. Every generator below uses it to choose
// between the year-based filter, which takes what is in force, and the month-based filter, which
// takes what happened in the month.
bool cargaInicial(const Aplic2013 &g)
{
    return g.noGrupo(Grupos::Grupo::CargaInicial);
}

/// Which contracts a file of "Carga Inicial" takes; in "Mensal" every contract file but the
/// apostilles and the publications takes the contracts signed in the month and those with an
/// amendment registered in it.
enum class Carga {
    EmVigencia,           ///< signed in or before the working year and in force in it
    AnterioresEmVigencia, ///< signed before the working year and in force in it
    Anteriores,           ///< signed before the working year
};

// In a monthly run the `carga` argument is ignored. The fragment matches a contract signed in the
// month or one whose amendment row (alias CAD) falls in it, so any query that can reach that
// branch must left-join CONTRATOSADITAMENTO as CAD. The parentheses keep the OR from binding to
// whatever the caller appends next.
FragmentoSQL filtroContratos(const Aplic2013 &g, Carga carga)
{
    FragmentoSQL f;
    if (!cargaInicial(g)) {
        f += u"("_s;
        f += Fonte::noMes(g, u"CT.DTASSI"_s);
        f += u" OR "_s;
        f += Fonte::noMes(g, u"CAD.DATAINSC"_s);
        f += u")"_s;
        return f;
    }
    // For working year Y, EmVigencia yields "year of DTASSI <= Y AND year of VIGENF >= Y".
    // AnterioresEmVigencia yields the same with "< Y" on the signing date. Anteriores keeps only
    // "year of DTASSI < Y", with no in-force test.
    f += Fonte::ano(g, u"CT.DTASSI"_s, carga == Carga::EmVigencia ? u"<="_s : u"<"_s);
    if (carga != Carga::Anteriores) {
        f += u" AND "_s;
        f += Fonte::ano(g, u"CT.VIGENF"_s, u">="_s);
    }
    return f;
}

/// The agreements of a run: in "Carga Inicial" those ending in or after the working year and
/// signed before it; in "Mensal" those signed in the month.
FragmentoSQL filtroConvenios(const Aplic2013 &g)
{
    // Monthly runs take agreements by signing date only. The amendments of the month reach
    // CONVENIO through the second half of its own UNION, not through this filter.
    if (!cargaInicial(g))
        return Fonte::noMes(g, u"CV.DATA"_s);
    FragmentoSQL f = Fonte::ano(g, u"CV.DTVENC"_s, u">="_s);
    f += u" AND "_s;
    f += Fonte::ano(g, u"CV.DATA"_s, u"<"_s);
    return f;
}

/// The head shared by the contract files: entity, contract code and its amendment columns.
FragmentoSQL selectContrato(const Aplic2013 &g)
{
    // The parameter list starts empty. The amendment fragment must end in a separator, because the
    // type column follows it directly. The trailing ", " means every caller appends at least one
    // more column before its FROM.
    FragmentoSQL f{u"SELECT CT.EMPRESA, CT.CODIGO AS CONT_NUMERO, "_s, {}};
    f += Numeracao::PreparaSQL_CONT_NUMADITIVO(g);
    f += u"CT.TIPOCO AS CONT_TIPO, "_s;
    return f;
}

/// The head shared by the agreement files: entity, number, year and amendment columns.
FragmentoSQL selectConvenio(const Aplic2013 &g)
{
    // Callers append their own columns right after the amendment fragment. That fragment is also
    // where the CONV_NUMADITIVO and CONV_NATUREZA columns read later come from.
    FragmentoSQL f{u"SELECT CV.EMPRESA, CV.NUMCONV AS CONV_NUMERO, CV.ANO AS ANOCONVENIO, "_s, {}};
    f += Numeracao::PreparaSQL_CONV_NUMADITIVO(g);
    return f;
}

/// The contract type of the row as the court reads it: the whole code, or only its first
/// character.
void tipoContrato(Arquivo &a, const ConsultaGeral &q, bool primeiroCaractere)
{
    // The code is trimmed first. CONTRATADO and PUBLICACAO_CONTRATO pass `true` and send the code
    // through Ret with kind "S" and width 1. The other files send it with kind "I". `a.inteiro`
    // then writes CONT_Tipo and is given the contracts menu path for its message.
    const QString tipo = campo(q, u"CONT_TIPO"_s).trimmed();
    a.inteiro(u"CONT_Tipo"_s, primeiroCaractere ? Ret(u"S", tipo, 1) : Ret(u"I", tipo, 0),
              kResolverContratos);
}

// Builds the message handed to Arquivo::documento for each PDF a contract file asks for. The text
// is kept exactly as the court's tool words it.
QString indicativo(const QString &nome)
{
    return u"Indicativo: Crie ou altere Arquivo "_s + nome + u" confome solicitado pelo Aplic"_s;
}

// ---------------------------------------------------------------------------------- contracts

/// An agreement as the contract file names it (CONV_NUMERO, ANOCONVENIO and the amendment
/// columns of the period).
struct ConvenioDoContrato
{
    // `numero`, `ano` and `aditivo` hold CONV_NUMERO, ANOCONVENIO and CONV_NUMADITIVO as read.
    // `natureza` holds CONV_NATUREZA, which the no-agreement placeholder in CONTRATO sets to "1".
    // All four go to Numeracao::numerarConvenio.
    QString numero;
    QString ano;
    QString aditivo;
    QString natureza;
};

/// A text as the database compares it: trailing blanks do not count.
QString semBrancosFinais(const QString &texto)
{
    // Only trailing ASCII spaces are dropped and leading ones are kept. So "12  " and "12" give
    // the same key, but " 12" does not. Both the hash keys (CADCONV.NUMERO) and the lookups
    // (CONTRATOS.CODIGO) pass through here, so the two sides agree.
    qsizetype n = texto.size();
    while (n > 0 && texto[n - 1] == u' ')
        --n;
    return texto.left(n);
}

/// The agreements named after a contract (CADCONV.NUMERO = CONTRATOS.CODIGO), by contract code,
/// in the order of their keys. NUMERO is no key of the agreements: joined to every contract it
/// reads all the agreements again for each one, so they are read once for the file.
QHash<QString, QList<ConvenioDoContrato>> conveniosDosContratos(Aplic2013 &g)
{
    FragmentoSQL s{u"SELECT CV.NUMERO, CV.NUMCONV AS CONV_NUMERO, CV.ANO AS ANOCONVENIO, "_s, {}};
    s += Numeracao::PreparaSQL_CONV_NUMADITIVO(g);
    // Agreements with a NULL NUMERO can never match a contract, so they are not read. Ordering by
    // CV.CONVENIO, together with append, leaves each contract's list in key order, and that is the
    // order in which CONTRATO writes its records.
    s += u"CV.CONVENIO FROM CADCONV CV WHERE CV.NUMERO IS NOT NULL ORDER BY CV.CONVENIO"_s;
    QHash<QString, QList<ConvenioDoContrato>> porContrato;
    // The lambda captures `porContrato` by reference and fills it once per row of the query. The
    // hash is complete when Consulta returns.
    g.Consulta(s.sql, s.parametros, [&](const ConsultaGeral &c) {
        // operator[] creates an empty list the first time a contract code is seen. Several
        // agreements naming the same contract therefore collect in one list rather than replacing
        // each other.
        porContrato[semBrancosFinais(campo(c, u"NUMERO"_s))].append(
            {campo(c, u"CONV_NUMERO"_s), campo(c, u"ANOCONVENIO"_s), campo(c, u"CONV_NUMADITIVO"_s),
             campo(c, u"CONV_NATUREZA"_s)});
    });
    return porContrato;
}

/// One record of CONTRATO: the contract of the row with one of its agreements.
void registroContrato(Aplic2013 &g, Arquivo &a, const ConsultaGeral &q, int r, const ConvenioDoContrato &cv)
{
    // Called once per contract–agreement pair. A contract with two agreements gives two records
    // that share every contract field and differ in CONV_Numero and CONV_NumAditivo. It appends
    // and posts the record itself, because one row of the query can give several records.
    DataSet &ds = a.ds;
    ds.append();
    // Its `numero` labels every log message of this record.
    const QString contrato = a.contrato(true).numero;
    // For the no-agreement placeholder every input is empty except the nature "1". The `aditivo`
    // returned here decides below whether a foundation PDF is requested.
    const Numeracao::NumeroInstrumento convenio =
        Numeracao::numerarConvenio(g, cv.natureza, false, cv.numero, cv.ano, cv.aditivo);
    const QString sufixo = u" (Contrato: "_s + contrato + u')';
    const QString natureza = campo(q, u"CONT_NATUREZA"_s).trimmed();
    // Missing data is logged against row `r` and the record is still written. This holds for every
    // check in this file.
    if (Fonte::vazio(q, u"CONT_DATAASSINATURA"_s))
        g.Log(u"Data de Assinatura do Contrato não pode ser vazia"_s + sufixo, kResolverContratos, r);
    // An amendment of value or of object only (natures 2 and 5) has no expiry of its own.
    QString vencimento;
    if (natureza != u"2" && natureza != u"5") {
        vencimento = campo(q, u"CONT_DATAVENCIMENTO"_s);
        if (vencimento.trimmed().isEmpty())
            g.Log(u"Data de Vencimento do Contrato não pode ser vazia"_s + sufixo, kResolverContratos, r);
    }
    // The legal adviser: the tender's opinion when it was given by a lawyer (OAB).
    QString responsavel;
    QString oab;
    // The flag is upper-cased and all its spaces are removed, so " o" also counts as a lawyer.
    // Otherwise the name is the contract's own: the first supplier, by CODIF, whose INSMF equals
    // CT.CPFLEG, else CT.RESPON.
    if (Funcoes::Upper(campo(q, u"TIPOOAB"_s)).remove(u' ') == u"O") {
        responsavel = campo(q, u"CONT_NOMERESPJURIDICO1"_s);
        if (responsavel.trimmed().isEmpty())
            g.Log(
                u"Nome do Responsável Juridico do Contrato não pode ser vazio"_s + sufixo,
                u"Módulo Compras > 04 - Licitações > 04.01 - Abrir Licitação por Solicitação > Aba Parecer"_s,
                r);
        // `oab` is set only in this branch. For any other opinion type, CONT_NumOAB goes out
        // empty.
        oab = StrZero(10, campo(q, u"CONT_NUMOAB"_s));
    } else {
        responsavel = campo(q, u"CONT_NOMERESPJURIDICO"_s);
        if (responsavel.trimmed().isEmpty())
            g.Log(u"Nome do Responsável Juridico do Contrato não pode ser vazio"_s + sufixo,
                  kResolverContratos, r);
    }
    if (Fonte::vazio(q, u"CONT_OBJETIVO"_s))
        g.Log(u"Objetivo do Contrato não pode ser vazio"_s + sufixo, kResolverContratos, r);
    // CONTRATO holds the first four characters of the contract code, formatted through StrZero to
    // width 5. The result names both PDFs and is the document key passed to `a.documento`.
    const QString sequencia = StrZero(5, campo(q, u"CONTRATO"_s));
    const QString resolverPdf = u"Contrato n.º "_s + contrato;
    QString pdfFundamento;
    // When the numbering gives no amendment, `pdfFundamento` stays empty and
    // CONT_NomeArqPDFFundamento is written blank.
    if (!convenio.aditivo.isEmpty()) {
        pdfFundamento = Fonte::nomePdf(g, u"FDMT_"_s, sequencia);
        a.documento(pdfFundamento, sequencia, indicativo(pdfFundamento), resolverPdf);
    }
    const QString pdf = Fonte::nomePdf(g, u"CONT_"_s, sequencia);
    a.documento(pdf, sequencia, indicativo(pdf), resolverPdf);
    // CG_IDENTIFICACAO is CT.CPFLEG, the same column used above to look up the legal adviser's
    // name.
    const QString cpf = Funcoes::MascaraCnpjCpfCei(campo(q, u"CG_IDENTIFICACAO"_s));
    if (cpf.trimmed().isEmpty())
        g.Log(u"CPF/CNPJ do responsável pela fiscalização do contrato não foi informado. - Contrato n.º "_s +
                  contrato,
              u"Modulo Contas > Cadastro Auxiliares > Contratos > Campo CPF Resp. Contrato."_s, r);

    tipoContrato(a, q, false);
    ds.setString(u"CONT_Natureza", Ret(u"S", natureza, 1));
    ds.setString(u"CONT_DataAssinatura", Ret(u"D", campo(q, u"CONT_DATAASSINATURA"_s), 10));
    ds.setString(u"CONT_DataVencimento", Ret(u"D", vencimento, 10));
    ds.setString(u"CONT_Objetivo", Ret(u"S", campo(q, u"CONT_OBJETIVO"_s), 255));
    ds.setString(u"CONT_NomeRespJuridico", Ret(u"S", responsavel, 50));
    ds.setString(u"CONT_NumOAB", Ret(u"S", oab, 10));
    // Every contract goes out with an empty guarantee percentage and TMO_Codigo "1". The query
    // reads no column for either.
    ds.setString(u"CONT_PercCaucao", Ret(u"V", QString(), 2));
    ds.setString(u"TMO_Codigo", Ret(u"S", u"1"_s, 1));
    ds.setString(u"CONT_Valor", Ret(u"V", campo(q, u"CONT_VALOR"_s), 2));
    ds.setString(u"CONV_Numero", Ret(u"S", convenio.numero, 16));
    ds.setString(u"CONV_NumAditivo", Ret(u"S", convenio.aditivo, 16));
    ds.setString(u"PLIC_Numero", Ret(u"S", campo(q, u"PLIC_NUMERO"_s), 16));
    // Only StrZero formats this code; no Ret is applied. Its value comes from the query's CASE:
    // the tender's own species when it has one, then the legal basis, then the modality text, with
    // '08' when nothing matches.
    ds.setString(u"MLIC_Codigo", StrZero(2, campo(q, u"MLIC_CODIGO"_s)));
    ds.setString(u"CONT_NomeArqPDF", Ret(u"S", pdf, 21));
    ds.setString(u"CONT_NomeArqPDFFundamento", Ret(u"S", pdfFundamento, 21));
    ds.setString(u"CG_Identificacao", Ret(u"S", cpf, 20));
    ds.post();
}

void CONTRATO(Aplic2013 &g)
{
    // When `a.ok()` is false, the generator returns before any query runs and writes nothing.
    // Every generator below follows the same pattern.
    Arquivo a(g, u"CONTRATO"_s);
    if (!a.ok())
        return;
    // CONTRATO (the first four characters of the code) feeds the PDF sequence. CONT_NUMERO, the
    // whole code, is the key used for the agreement lookup.
    FragmentoSQL s{
        u"SELECT CT.EMPRESA, SUBSTRING(CT.CODIGO FROM 1 FOR 4) AS CONTRATO, CT.CODIGO AS CONT_NUMERO, "_s,
        {}};
    s += Numeracao::PreparaSQL_CONT_NUMADITIVO(g);
    s += u"CT.TIPOCO AS CONT_TIPO, CT.DTASSI AS CONT_DATAASSINATURA, "_s;
    // The end of the amendment in force in the month, else the contract's own; the opening load
    // always takes the contract's.
    if (cargaInicial(g)) {
        s += u"CT.VIGENF AS CONT_DATAVENCIMENTO, "_s;
    } else {
        s += u"COALESCE("_s;
        // The fragment yields the end date of the amendment in force in the month. COALESCE falls
        // back to CT.VIGENF when there is none.
        s += Numeracao::aditamentoVigenteContrato(g, u"NCA.DATAENCERRAMENTO"_s);
        s += u", CT.VIGENF) AS CONT_DATAVENCIMENTO, "_s;
    }
    // PLIC_NUMERO is NULL when the contract has no linked tender, because its CASE has no ELSE.
    // For MLIC_CODIGO the tender's ESPECIETCE is tested first, then FLEGAL prefixes, then MODALI
    // prefixes; the WHEN order therefore decides ties. The CAD join at the end is what the monthly
    // filter refers to.
    s +=
        u"CT.OBJETI AS CONT_OBJETIVO, "
        "COALESCE((SELECT FIRST 1 B.NOME FROM DESFOR B WHERE B.INSMF = CT.CPFLEG ORDER BY B.CODIF), "
        "CT.RESPON) "
        "AS CONT_NOMERESPJURIDICO, E.PARECERRESP AS CONT_NOMERESPJURIDICO1, E.PARECERRESPTPDOC AS TIPOOAB, "
        "E.PARECERRESPDOC AS CONT_NUMOAB, CT.VALCON AS CONT_VALOR, "
        "CASE WHEN E.NUMLIC IS NOT NULL THEN "_s +
        Numeracao::PreparaSQL_PLIC_NUMERO(u"CT") +
        u" END AS PLIC_NUMERO, CASE WHEN E.ESPECIETCE IS NOT NULL THEN E.ESPECIETCE "
        "WHEN CT.FLEGAL LIKE 'DISPENSA%' THEN '08' WHEN CT.FLEGAL LIKE 'INEXIGIBILIDADE%' THEN '09' "
        "WHEN CT.MODALI LIKE 'MAT / SERV - CONVITE%' THEN '01' WHEN CT.MODALI LIKE 'OBRA CONVITE%' THEN '02' "
        "WHEN CT.MODALI LIKE 'MAT / SERV - TOMADA%' THEN '03' WHEN CT.MODALI LIKE 'OBRA TOMADA%' THEN '04' "
        "WHEN CT.MODALI LIKE 'MAT / SERV - CONCORRENCIA%' THEN '05' "
        "WHEN CT.MODALI LIKE 'OBRA CONCORRENCIA%' THEN '06' WHEN CT.MODALI LIKE 'PREGÃO PRESENCIAL%' THEN "
        "'12' "
        "WHEN CT.MODALI LIKE 'PREGÃO ELETRÔNICO%' THEN '13' ELSE '08' END AS MLIC_CODIGO, "
        "CT.CPFLEG AS CG_IDENTIFICACAO FROM CONTRATOS CT "
        "LEFT JOIN CADLICITACAO I ON I.NLICITACAO = CT.NUMLIC LEFT JOIN CADLIC E ON E.NUMLIC = I.NUMLIC "
        "LEFT JOIN CONTRATOSADITAMENTO CAD ON CAD.CONTRATO = CT.CODIGO WHERE "_s;
    // EmVigencia is used in the opening load; a monthly run ignores the `carga` value. Ordering by
    // code gives the order of the records.
    s += filtroContratos(g, Carga::EmVigencia);
    s += u" ORDER BY CT.CODIGO"_s;
    // The agreements of the contract join the row as a left join would: one record for each,
    // one with no agreement (nature "1", no numbers) when the contract has none.
    const QHash<QString, QList<ConvenioDoContrato>> convenios = conveniosDosContratos(g);
    // Stands in for a left join's empty side. A contract whose code is not in the hash still gives
    // exactly one record, with nature "1" and blank agreement numbers.
    const QList<ConvenioDoContrato> semConvenio{ConvenioDoContrato{{}, {}, {}, u"1"_s}};
    // `convenios.value` returns `semConvenio` when the code has no list, so the inner loop always
    // runs at least once per row.
    a.percorrer(s, [&](const ConsultaGeral &q, int r) {
        for (const ConvenioDoContrato &cv :
             convenios.value(semBrancosFinais(campo(q, u"CONT_NUMERO"_s)), semConvenio))
            registroContrato(g, a, q, r, cv);
    });
    a.fechar();
}

/// CONTRATADO and CONTRATADO_CERTIDAO: the contractor of each contract, and its certificates.
void contratado(Aplic2013 &g, bool certidao)
{
    // One generator serves both files. `certidao` changes the extra columns, the certificate join,
    // the filter, the order and the fields written.
    Arquivo a(g, certidao ? u"CONTRATADO_CERTIDAO"_s : u"CONTRATADO"_s);
    if (!a.ok())
        return;
    FragmentoSQL s = selectContrato(g);
    // CT.CODIF is read only to label the log messages with the supplier's code.
    s += u"CT.CODIF, B.INSMF AS CG_IDENTIFICACAO"_s;
    if (certidao)
        s += u", D.DOCNUMCRC AS CCERT_NUMERO, D.TIPOCERT_TCE AS TCERT_CODIGO, D.DATAEMICRC AS "
             u"CCERT_DATAEMISSAO, "
             "D.DATAFIM AS CCERT_DATAVALIDADE"_s;
    // The INNER JOIN drops contracts whose CODIF has no DESFOR row. The CAD join is needed by the
    // monthly branch of filtroContratos.
    s += u" FROM CONTRATOS CT INNER JOIN DESFOR B ON B.CODIF = CT.CODIF "
         "LEFT JOIN CONTRATOSADITAMENTO CAD ON CAD.CONTRATO = CT.CODIGO "_s;
    // A LEFT JOIN, so a contractor with no certificate still gives one row. Its certificate
    // columns are empty, and the checks below log that.
    if (certidao)
        s += u"LEFT JOIN DESFORCRC D ON D.CODIF = B.CODIF "_s;
    s += u"WHERE "_s;
    // The certificate file takes every contract signed before the year, with no in-force test. The
    // contractor file takes only those still in force. Both fall back to the same month filter in
    // a monthly run.
    s += filtroContratos(g, certidao ? Carga::Anteriores : Carga::AnterioresEmVigencia);
    // Certificates of one contract go out by issue date, then by number.
    s += certidao ? u" ORDER BY CT.CODIGO, D.DATAEMICRC, D.DOCNUMCRC"_s : u" ORDER BY CT.CODIGO"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        DataSet &ds = a.ds;
        const QString cpf = Funcoes::MascaraCnpjCpfCei(campo(q, u"CG_IDENTIFICACAO"_s));
        const QString contrato = a.contrato(true).numero;
        const QString codigo = u" (Código: "_s + campo(q, u"CODIF"_s) + u')';
        const QString erroTipo = u"Tipo do Contrato n.º "_s + contrato + u" não pode ser vazio"_s;
        const QString erroCpf = u"CPF/CNPJ do Contratado"_s + codigo + u" não pode ser vazio"_s;
        // The contractor file checks only the type and the CPF/CNPJ. It writes the one-character
        // type and the identification, then returns before any certificate handling.
        if (!certidao) {
            if (Fonte::vazio(q, u"CONT_TIPO"_s))
                g.Log(erroTipo, kResolverContratos, r);
            if (cpf.trimmed().isEmpty())
                g.Log(erroCpf, kResolverContratos, r);
            tipoContrato(a, q, true);
            ds.setString(u"CG_Identificacao", Ret(u"S", cpf, 20));
            return;
        }
        QString numero;
        // A missing certificate number is logged and leaves `numero` empty. Only a present number
        // is formatted through StrZero to width 25.
        if (Fonte::vazio(q, u"CCERT_NUMERO"_s))
            g.Log(u"O Código da Certidão do Contratado"_s + codigo + u" não pode ser vazio"_s,
                  kResolverContratos, r);
        else
            numero = StrZero(25, campo(q, u"CCERT_NUMERO"_s));
        if (cpf.trimmed().isEmpty())
            g.Log(erroCpf, kResolverContratos, r);
        if (Fonte::vazio(q, u"TCERT_CODIGO"_s))
            g.Log(u"Tipo de Certidão do Contratado"_s + codigo + u" não pode ser vazio"_s,
                  u"Módulo Contas > Cadastros Auxiliares > 3 - Fornecedores > Certidão de Regsitro Cadastral "
                  u"do "
                  "Fornecedor"_s,
                  r);
        if (Fonte::vazio(q, u"CONT_TIPO"_s))
            g.Log(erroTipo, kResolverContratos, r);
        // Unlike CONTRATADO, the certificate file takes the whole type code.
        tipoContrato(a, q, false);
        ds.setString(u"CG_Identificacao", Ret(u"S", cpf, 20));
        ds.setString(u"CCERT_Numero", Ret(u"S", numero, 25));
        ds.setString(u"TCERT_Codigo", Ret(u"S", campo(q, u"TCERT_CODIGO"_s), 2));
        ds.setString(u"CCERT_DataEmissao", Ret(u"D", campo(q, u"CCERT_DATAEMISSAO"_s), 10));
        ds.setString(u"CCERT_DataValidade", Ret(u"D", campo(q, u"CCERT_DATAVALIDADE"_s), 10));
    });
    a.fechar();
}

// CONTRATADO and CONTRATADO_CERTIDAO are thin entry points so that the table at the end can hold
// plain function pointers.
void CONTRATADO(Aplic2013 &g)
{
    contratado(g, false);
}

void CONTRATADO_CERTIDAO(Aplic2013 &g)
{
    contratado(g, true);
}

void CONTRATO_DOTACAO(Aplic2013 &g)
{
    Arquivo a(g, u"CONTRATO_DOTACAO"_s);
    if (!a.ok())
        return;
    FragmentoSQL s = selectContrato(g);
    // The codes are cut from fixed positions of CODLO, CFPRO and CATEC. The '0'|| prefix turns two
    // characters into the three of UNOR_CODIGO and four into the five of PRAT_CODIGO, matching the
    // widths below. A NULL value is sent as 0.
    s += u"SUBSTRING(A.CODLO FROM 3 FOR 2) AS ORG_CODIGO, '0'||SUBSTRING(A.CODLO FROM 5 FOR 2) AS "
         u"UNOR_CODIGO, "
         "SUBSTRING(A.CFPRO FROM 1 FOR 2) AS FN_CODIGO, SUBSTRING(A.CFPRO FROM 4 FOR 3) AS SFN_CODIGO, "
         "SUBSTRING(A.CFPRO FROM 8 FOR 4) AS PRG_CODIGO, '0'||SUBSTRING(A.CFPRO FROM 13 FOR 4) AS "
         "PRAT_CODIGO, "
         "SUBSTRING(A.CATEC FROM 1 FOR 1) AS CTEC_CODIGO, SUBSTRING(A.CATEC FROM 3 FOR 1) AS NDESP_CODIGO, "
         "SUBSTRING(A.CATEC FROM 5 FOR 2) AS MDAP_CODIGO, SUBSTRING(A.CATEC FROM 8 FOR 2) AS ELDE_CODIGO, "
         "SUBSTRING(A.CATEC FROM 11 FOR 2) AS SELDE_CODIGO, COALESCE(A.VALOR, 0) AS CONTD_VALOR "
         "FROM CONTRATOS_DOTACAO A INNER JOIN CONTRATOS CT ON CT.CODIGO = A.CONTRATO "
         "LEFT JOIN CONTRATOSADITAMENTO CAD ON CAD.CONTRATO = CT.CODIGO WHERE "_s;
    s += filtroContratos(g, Carga::AnterioresEmVigencia);
    s += u" ORDER BY CT.CODIGO, A.CODLO, A.CFPRO, A.CATEC"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        DataSet &ds = a.ds;
        // The numbering result is not used here. The call is kept before the type as in every
        // contract file.
        a.contrato(true);
        tipoContrato(a, q, false);
        // Each entry maps an output field to its query column and Ret width. The loop writes all
        // eleven classification codes as text, in table order.
        const struct
        {
            const char16_t *campo;
            const char16_t *coluna;
            int largura;
        } textos[] = {
            {u"ORG_Codigo", u"ORG_CODIGO", 2},     {u"UNOR_Codigo", u"UNOR_CODIGO", 3},
            {u"FN_Codigo", u"FN_CODIGO", 2},       {u"SFN_Codigo", u"SFN_CODIGO", 3},
            {u"PRG_Codigo", u"PRG_CODIGO", 4},     {u"PRAT_Numero", u"PRAT_CODIGO", 5},
            {u"CTEC_Codigo", u"CTEC_CODIGO", 1},   {u"NDESP_Codigo", u"NDESP_CODIGO", 1},
            {u"MDAP_Codigo", u"MDAP_CODIGO", 2},   {u"ELDE_Codigo", u"ELDE_CODIGO", 2},
            {u"SELDE_Codigo", u"SELDE_CODIGO", 2},
        };
        for (const auto &t : textos)
            ds.setString(QStringView(t.campo), Ret(u"S", campo(q, QString::fromUtf16(t.coluna)), t.largura));
        // The value's nature is always "1"; the query reads nothing for it.
        ds.setString(u"CONTD_NaturezaValor", Ret(u"S", u"1"_s, 1));
        ds.setString(u"CONTD_Valor", Ret(u"V", campo(q, u"CONTD_VALOR"_s), 2));
    });
    a.fechar();
}

void CONTRATO_APOSTILAMENTO(Aplic2013 &g)
{
    Arquivo a(g, u"CONTRATO_APOSTILAMENTO"_s);
    if (!a.ok())
        return;
    FragmentoSQL s = selectContrato(g);
    // TERMO is the first five characters of the term. CONTA_NUMERO is six zeros, those five
    // characters, '/', and the year of DTLAN. With a four-digit year that is 6 + 5 + 1 + 4 = 16
    // characters, the width used below.
    s += u"SUBSTRING(A.TERMO FROM 1 FOR 5) AS TERMO, "
         "'000000'||SUBSTRING(A.TERMO FROM 1 FOR 5)||'/'||EXTRACT(YEAR FROM A.DTLAN) AS CONTA_NUMERO, "
         "A.DTLAN AS CONTA_DATA, A.VALOR AS CONTA_VALOR "
         "FROM CONTRATOSAPOSTILAMENTO A INNER JOIN CONTRATOS CT ON CT.CODIGO = A.CONTRATO WHERE "_s;
    // The opening load reuses the contract filter, whose year branch does not refer to CAD. The
    // monthly branch cannot use filtroContratos, because this query does not join
    // CONTRATOSADITAMENTO.
    if (cargaInicial(g)) {
        s += filtroContratos(g, Carga::AnterioresEmVigencia);
    } else {
        // The apostilles launched in the month, of the contracts signed in the working year.
        s += Fonte::noMes(g, u"A.DTLAN"_s);
        s += u" AND "_s;
        // With "=" only contracts signed in the working year itself qualify.
        s += Fonte::ano(g, u"CT.DTASSI"_s, u"="_s);
    }
    s += u" ORDER BY CT.CODIGO, A.DTLAN, A.TERMO"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        DataSet &ds = a.ds;
        a.contrato(true);
        // Built from the term, not from the contract code, so each apostille has its own PDF.
        const QString sequencia = StrZero(5, campo(q, u"TERMO"_s));
        const QString pdf = Fonte::nomePdf(g, u"CONTA_"_s, sequencia);
        a.documento(pdf, sequencia, indicativo(pdf), u"Contrato n.º "_s + campo(q, u"CONT_NUMERO"_s));
        tipoContrato(a, q, false);
        ds.setString(u"CONTA_Numero", Ret(u"S", campo(q, u"CONTA_NUMERO"_s), 16));
        ds.setString(u"CONTA_Data", Ret(u"D", campo(q, u"CONTA_DATA"_s), 10));
        ds.setString(u"CONTA_NomeArqPDF", Ret(u"S", pdf, 22));
        ds.setString(u"CONTA_Valor", Ret(u"V", campo(q, u"CONTA_VALOR"_s), 2));
    });
    a.fechar();
}

void PUBLICACAO_CONTRATO(Aplic2013 &g)
{
    Arquivo a(g, u"PUBLICACAO_CONTRATO"_s);
    if (!a.ok())
        return;
    FragmentoSQL s = selectContrato(g);
    s += u"CT.DTPUBL AS PCONT_DATA, CT.VEICPUB AS PCONT_VEICCOMUNICACAO FROM CONTRATOS CT "
         "LEFT JOIN CONTRATOSADITAMENTO CAD ON CAD.CONTRATO = CT.CODIGO WHERE ("_s;
    // A row qualifies when either the contract or one of its amendments was published in the
    // month. PCONT_DATA is still taken from the contract's own publication date.
    s += Fonte::noMes(g, u"CT.DTPUBL"_s);
    s += u" OR "_s;
    s += Fonte::noMes(g, u"CAD.DTPUBLICACAO"_s);
    s += u") ORDER BY CT.CODIGO"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        DataSet &ds = a.ds;
        a.contrato(true);
        const QString codigo = campo(q, u"CONT_NUMERO"_s);
        // Built from the whole contract code, unlike CONTRATO, which uses only its first four
        // characters.
        const QString sequencia = StrZero(5, codigo);
        const QString pdf = Fonte::nomePdf(g, u"PCONT_"_s, sequencia);
        a.documento(pdf, sequencia, indicativo(pdf), u"Contrato n.º "_s + codigo);
        if (Fonte::vazio(q, u"PCONT_VEICCOMUNICACAO"_s))
            g.Log(u"Veículo de Publicação do Contrato não foi informado (Contrato n.º "_s + codigo + u')',
                  u"Módulo Contas > Cadastros Auxiliares > 12 - Contratos > Aba Aditamentos"_s, r);
        // The publication record takes only the type's first character.
        tipoContrato(a, q, true);
        ds.setString(u"PCONT_Data", Ret(u"D", campo(q, u"PCONT_DATA"_s), 10));
        ds.setString(u"PCONT_Tipo", Ret(u"S", u"1"_s, 1));
        ds.setString(u"PCONT_NomeArqPDF", Ret(u"S", pdf, 22));
        ds.setString(u"PCONT_VeicComunicacao", Ret(u"S", campo(q, u"PCONT_VEICCOMUNICACAO"_s), 255));
    });
    a.fechar();
}

// --------------------------------------------------------------------------------- agreements

/// The share of each kind of party (1 federal, 2 state, 3 municipal, 4 non-governmental): the
/// beneficiary's share when it is of that kind plus the grantor's when it is.
QString participacoes()
{
    // Builds four columns plus a trailing ", ". Example: a beneficiary of type '3' with a share of
    // 20 and a grantor of type '3' with 80 give CONV_PARTICMUNICIPAL 100 and 0 in the other three.
    // Types outside '1'–'4' count nowhere.
    const char16_t *nomes[] = {u"FEDERAL", u"ESTADUAL", u"MUNICIPAL", u"NAOGOVERNAMENTAL"};
    QString s;
    for (int k = 0; k < 4; ++k) {
        const QString tipo = QString::number(k + 1);
        s +=
            u"CASE WHEN SUBSTRING(CV.TIPOFAVOREC FROM 1 FOR 1) = '"_s + tipo +
            u"' THEN COALESCE(CV.PARTICFAVOR, 0) ELSE 0 END + CASE WHEN SUBSTRING(CV.TIPOCONC FROM 1 FOR 1) = '"_s +
            tipo + u"' THEN COALESCE(CV.PARTICCONC, 0) ELSE 0 END AS CONV_PARTIC"_s +
            QString::fromUtf16(nomes[k]) + u", "_s;
    }
    return s;
}

void CONVENIO(Aplic2013 &g)
{
    Arquivo a(g, u"CONVENIO"_s);
    if (!a.ok())
        return;
    // Shared by both halves of the UNION, so their column lists line up. CONV_TIPO is '2' for TIPO
    // starting with 1, 2 or 3 and '1' otherwise. CONV_NUMPARCELA is NULL for modality 2. The
    // account number is B.CONTAC only when the single CADCLI row has TCEMT_CONTA 'C'.
    const QString colunas =
        u"CASE WHEN SUBSTRING(CV.TIPO FROM 1 FOR 1) IN ('1','2','3') THEN '2' ELSE '1' END AS CONV_TIPO, "
        "SUBSTRING(CV.MODALIDADE FROM 1 FOR 1) AS CONV_MODALIDADE, "_s +
        participacoes() +
        u"CASE WHEN SUBSTRING(CV.MODALIDADE FROM 1 FOR 1) = '2' THEN NULL ELSE CV.NUMPARCELA END AS "
        u"CONV_NUMPARCELA, "
        "SUBSTRING(CV.TIPOPRES FROM 1 FOR 2) AS CONV_TIPOPRESTACAOCONTAS, B.BANCO AS BCO_CODIGO, "
        "B.AGENCIA AS AGN_CODIGO, CASE WHEN (SELECT CADCLI.TCEMT_CONTA FROM CADCLI) = 'C' THEN B.CONTAC "
        "ELSE CAST(CV.CONTA AS VARCHAR(20)) END AS CCBCO_NUMERO, "
        "COALESCE(B.CLASSPI, 0)||'-'||SUBSTRING(B.BALCO FROM 1 FOR 4) AS CCBCO_TIPO, "
        "SUBSTRING(CV.LEGISLACAONUM FROM 5 FOR 5) AS LEI_NUMERO, "
        "'20'||SUBSTRING(CV.LEGISLACAONUM FROM 11 FOR 2) AS ANOLEI, "
        "CASE WHEN CV.NUMOBRA IS NULL THEN 'N' ELSE 'S' END AS CONV_OBRA, CV.FUNCAO AS CONV_AREAAPLICACAO, "_s;
    // The agreements themselves, then their amendments: the record number names each one's PDF
    // and registered document. Within each part, by year and number.
    FragmentoSQL s{u"SELECT U.* FROM ("_s, {}};
    s += selectConvenio(g);
    s += colunas + u"CV.DATA AS CONV_DATAASSINATURA, CV.DTVENC AS CONV_DATAVENCIMENTO, "
                   "SUBSTRING(CV.ESPECIF FROM 1 FOR 255) AS CONV_OBJETIVO, CV.DTPUB AS CONV_DATAPUBLICACAO, "
                   "CAST(NULL AS VARCHAR(1)) AS CONV_TIPOADITIVOVALOR, CV.VALOR AS CONV_VALOR, 1 AS ORDEM "
                   "FROM CADCONV CV LEFT JOIN DESCON B ON B.CONTA = CV.CONTA WHERE "_s;
    s += filtroConvenios(g);
    s += u" UNION ALL "_s;
    s += selectConvenio(g);
    // The amendment half lists its columns in the same positions without aliases, since a UNION
    // takes the names of its first part. The value type is '1' for a positive value and '2' for a
    // negative one. A zero value gives NULL, because the CASE has no ELSE. Publication and signing
    // both take DTLAN.
    s += colunas + u"CA.DTLAN, CA.DATAENCERRAMENTO, SUBSTRING(CA.DESCRICAO FROM 1 FOR 255), CA.DTLAN, "
                   "CASE WHEN CA.VALOR > 0 THEN '1' WHEN CA.VALOR < 0 THEN '2' END, CA.VALOR, 2 "
                   "FROM CADCONV CV LEFT JOIN DESCON B ON B.CONTA = CV.CONTA "
                   "INNER JOIN CADCONVADITAMENTO CA ON CA.CONVENIO = CV.CONVENIO WHERE "_s;
    // In the opening load this mirrors filtroConvenios: amendments ending in or after the working
    // year and launched before it.
    if (cargaInicial(g)) {
        s += Fonte::ano(g, u"CA.DATAENCERRAMENTO"_s, u">="_s);
        s += u" AND "_s;
        s += Fonte::ano(g, u"CA.DTLAN"_s, u"<"_s);
    } else {
        s += Fonte::noMes(g, u"CA.DTLAN"_s);
    }
    // ORDEM 1 puts every agreement before every amendment. Changing this order changes which
    // record number, and so which PDF name, each agreement gets.
    s += u") U ORDER BY U.ORDEM, U.ANOCONVENIO, U.CONV_NUMERO, U.CONV_DATAASSINATURA, U.CONV_VALOR"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        DataSet &ds = a.ds;
        // The account type is derived from the "CLASSPI-BALCO" text built in the query.
        const QString tipoConta = Consultas::AchaTipoContaContabil(campo(q, u"CCBCO_TIPO"_s));
        const QString numero = u" (Convênio n.º "_s + campo(q, u"CONV_NUMERO"_s) + u')';
        const QString modalidade = campo(q, u"CONV_MODALIDADE"_s).trimmed();
        if (modalidade.isEmpty())
            g.Log(u"Modalidade do Convênio não Informado"_s + numero, kResolverConvenios, r);
        const struct
        {
            const char16_t *coluna;
            const char16_t *descricao;
        } obrigatorios[] = {
            {u"CONV_DATAASSINATURA", u"Data de Inicio não Informado"},
            {u"CONV_DATAVENCIMENTO", u"Data de Encerramento não Informado"},
            {u"CONV_DATAPUBLICACAO", u"Data de Publicação do Convênio não Informado"},
            {u"CONV_OBJETIVO", u"Objetivo do Convênio não Informado"},
        };
        // Each missing mandatory column is logged separately, with the agreement number appended.
        for (const auto &o : obrigatorios)
            if (Fonte::vazio(q, QString::fromUtf16(o.coluna)))
                g.Log(QString::fromUtf16(o.descricao) + numero, kResolverConvenios, r);
        // The PDF is named after the record number, zero-padded to five, for example record 7
        // gives sequence 00007. The document key is the unpadded number.
        const QString pdf = Fonte::nomePdf(g, u"CONV_"_s, Funcoes::IntZero(5, r));
        a.documento(pdf, QString::number(r),
                    u"Arquivo "_s + g.Caminho + g.Pasta + pdf +
                        u" referente ao texto de Convênio não encontrado"_s + numero,
                    kResolverConvenios);
        if (Fonte::vazio(q, u"CONV_AREAAPLICACAO"_s))
            g.Log(u"Área de Aplicação do Convênio não Informado"_s + numero, kResolverConvenios, r);
        // Returns the law number that goes to LEI_Numero. It is given the entity and the row for
        // its own messages.
        const QString lei = Consultas::VerificaLEI(g, u"LEI"_s, campo(q, u"LEI_NUMERO"_s),
                                                   campo(q, u"ANOLEI"_s), campo(q, u"EMPRESA"_s), r, false);
        a.convenio(true);

        const QString natureza = campo(q, u"CONV_NATUREZA"_s).trimmed();
        ds.setString(u"CONV_Natureza", Ret(u"S", natureza, 1));
        ds.setString(u"CONV_Tipo", Ret(u"S", campo(q, u"CONV_TIPO"_s).trimmed(), 1));
        ds.setString(u"CONV_Modalidade", Ret(u"S", modalidade, 1));
        ds.setString(u"CONV_ParticFederal", Ret(u"V", campo(q, u"CONV_PARTICFEDERAL"_s), 2));
        ds.setString(u"CONV_ParticEstadual", Ret(u"V", campo(q, u"CONV_PARTICESTADUAL"_s), 2));
        ds.setString(u"CONV_ParticMunicipal", Ret(u"V", campo(q, u"CONV_PARTICMUNICIPAL"_s), 2));
        ds.setString(u"CONV_ParticNaoGovernamental",
                     Ret(u"V", campo(q, u"CONV_PARTICNAOGOVERNAMENTAL"_s), 2));
        ds.setString(u"TMO_Codigo", Ret(u"S", u"1"_s, 1));
        ds.setString(u"CONV_DataAssinatura", Ret(u"D", campo(q, u"CONV_DATAASSINATURA"_s), 10));
        // Only the original and the amendments that move the end have an expiry to send.
        if (natureza == u"1" || natureza == u"3" || natureza == u"4")
            ds.setString(u"CONV_DataVencimento", Ret(u"D", campo(q, u"CONV_DATAVENCIMENTO"_s), 10));
        ds.setString(u"CONV_Objetivo", Ret(u"S", campo(q, u"CONV_OBJETIVO"_s), 255));
        ds.setString(u"CONV_DataPublicacao", Ret(u"D", campo(q, u"CONV_DATAPUBLICACAO"_s), 10));
        ds.setString(u"CONV_TipoAditivoValor", Ret(u"S", campo(q, u"CONV_TIPOADITIVOVALOR"_s).trimmed(), 1));
        ds.setString(u"CONV_Valor", Ret(u"V", campo(q, u"CONV_VALOR"_s), 2));
        // Modality 2 has no installments, matching the NULL the query gives. The field is left
        // unset rather than written.
        if (modalidade != u"2")
            a.inteiro(u"CONV_NumParcela"_s, Ret(u"I", campo(q, u"CONV_NUMPARCELA"_s).trimmed(), 0),
                      kResolverConvenios);
        ds.setString(u"CONV_TipoPrestacaoContas", Ret(u"S", campo(q, u"CONV_TIPOPRESTACAOCONTAS"_s), 2));
        ds.setString(u"CONV_NomeArqPDF", Ret(u"S", pdf, 21));
        ds.setString(u"BCO_Codigo", Ret(u"S", campo(q, u"BCO_CODIGO"_s), 3));
        ds.setString(u"AGN_Codigo", Ret(u"S", campo(q, u"AGN_CODIGO"_s), 10));
        ds.setString(u"CCBCO_Numero", Ret(u"S", campo(q, u"CCBCO_NUMERO"_s), 16));
        ds.setString(u"CCBCO_Tipo", Ret(u"S", tipoConta, 1));
        ds.setString(u"LEI_Numero", Ret(u"S", lei, 10));
        ds.setString(u"CONV_Obra", Ret(u"S", campo(q, u"CONV_OBRA"_s).trimmed(), 1));
        ds.setString(u"CONV_AreaAplicacao", Ret(u"S", campo(q, u"CONV_AREAAPLICACAO"_s), 2));
    });
    a.fechar();
}

/// The grantor's rows, then the beneficiary's, of the run's agreements: `colunas` names the
/// party's share as %1; `juncao` joins more tables to the party's supplier `C`; `ordem` orders
/// the rows of one party.
FragmentoSQL participantes(const Aplic2013 &g, const QString &colunas, const QString &juncao,
                           const QString &ordem)
{
    // The grantor's supplier comes first and the beneficiary's second. The loop index + 1 becomes
    // ORDEM, so within one agreement the grantor's rows always precede the beneficiary's.
    const struct
    {
        const char16_t *codigo;
        const char16_t *parte;
    } papeis[] = {{u"CODIF_CONC", u"CV.PARTICCONC"}, {u"CODIF", u"CV.PARTICFAVOR"}};
    FragmentoSQL s{u"SELECT U.* FROM ("_s, {}};
    for (int i = 0; i < 2; ++i) {
        if (i > 0)
            s += u" UNION ALL "_s;
        s += selectConvenio(g);
        // `colunas` is const, so the %1 replacement is made on a copy. Both halves get the same
        // column text, each with its own party's share column.
        s += u"SUBSTRING(CV.MODALIDADE FROM 1 FOR 1) AS MODALIDADE, C.INSMF AS CG_IDENTIFICACAO, "_s +
             QString(colunas).replace(u"%1"_s, QString::fromUtf16(papeis[i].parte)) + u", "_s +
             QString::number(i + 1) + u" AS ORDEM FROM CADCONV CV INNER JOIN DESFOR C ON C.CODIF = CV."_s +
             QString::fromUtf16(papeis[i].codigo) + juncao + u" WHERE "_s;
        s += filtroConvenios(g);
    }
    // `ordem` is appended after U.ORDEM, so it must be empty or begin with ", ".
    s += u") U ORDER BY U.ANOCONVENIO, U.CONV_NUMERO, U.ORDEM"_s + ordem;
    return s;
}

void PARTICIPANTE_CONVENIO(Aplic2013 &g)
{
    Arquivo a(g, u"PARTICIPANTE_CONVENIO"_s);
    if (!a.ok())
        return;
    // The value of the share is taken from the whole amount before it is divided, so no cent is
    // lost to the division's scale.
    const FragmentoSQL s = participantes(g,
                                         u"COALESCE(%1, 0) AS PCONV_PERCPARTICIP, CASE WHEN "
                                         u"COALESCE(CV.VALOR, 0) <> 0 THEN CV.VALOR * %1 / 100 "
                                         "ELSE 0 END AS PCONV_VALORPARTICIP"_s,
                                         QString(), QString());
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        DataSet &ds = a.ds;
        a.convenio(true);
        ds.setString(u"CG_Identificacao",
                     Ret(u"S", Funcoes::MascaraCnpjCpfCei(campo(q, u"CG_IDENTIFICACAO"_s)), 20));
        // As in CONVENIO, modality 2 sends neither the percentage nor the value.
        if (campo(q, u"MODALIDADE"_s).trimmed() != u"2") {
            ds.setString(u"PCONV_PercParticip", Ret(u"V", campo(q, u"PCONV_PERCPARTICIP"_s), 2));
            ds.setString(u"PCONV_ValorParticip", Ret(u"V", campo(q, u"PCONV_VALORPARTICIP"_s), 2));
        }
    });
    a.fechar();
}

/// The court's certificate type without its leading zero ("01" to "12" become "1" to "12");
/// empty for any other code.
QString tipoCertidao(const QString &codigo)
{
    // The code is trimmed first. "07" gives "7", "12" gives "12", while "7" (one character), "13"
    // and "AB" all give an empty string.
    const QString c = codigo.trimmed();
    bool ok = false;
    const int n = c.toInt(&ok);
    return ok && c.size() == 2 && n >= 1 && n <= 12 ? QString::number(n) : QString();
}

void PARTICIPANTE_CONVENIO_CERTIDAO(Aplic2013 &g)
{
    Arquivo a(g, u"PARTICIPANTE_CONVENIO_CERTIDAO"_s);
    if (!a.ok())
        return;
    // The INNER JOIN on DESFORCRC means a party with no certificate gives no row, unlike the left
    // join of CONTRATADO_CERTIDAO.
    const FragmentoSQL s = participantes(
        g,
        u"D.DOCNUMCRC AS PCONVC_NUMERO, D.TIPOCERT_TCE AS TCERT_CODIGO, D.DATAEMICRC AS "
        "PCONVC_DATAEMISSAO, D.DATAFIM AS PCONVC_DATAVALIDADE"_s,
        u" INNER JOIN DESFORCRC D ON D.CODIF = C.CODIF"_s, u", U.PCONVC_DATAEMISSAO, U.PCONVC_NUMERO"_s);
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        DataSet &ds = a.ds;
        a.convenio(true);
        ds.setString(u"CG_Identificacao",
                     Ret(u"S", Funcoes::MascaraCnpjCpfCei(campo(q, u"CG_IDENTIFICACAO"_s)), 20));
        ds.setString(u"PCONVC_Numero", Ret(u"S", campo(q, u"PCONVC_NUMERO"_s), 25));
        ds.setString(u"TCERT_Codigo", Ret(u"S", tipoCertidao(campo(q, u"TCERT_CODIGO"_s)), 2));
        ds.setString(u"PCONVC_DataEmissao", Ret(u"D", campo(q, u"PCONVC_DATAEMISSAO"_s), 10));
        ds.setString(u"PCONVC_DataValidade", Ret(u"D", campo(q, u"PCONVC_DATAVALIDADE"_s), 10));
    });
    a.fechar();
}

void PRESTACAO_CONTAS_CONVENIO(Aplic2013 &g)
{
    Arquivo a(g, u"PRESTACAO_CONTAS_CONVENIO"_s);
    if (!a.ok())
        return;
    // Granted aids, subsidies and contributions signed in the month, or amended in it.
    FragmentoSQL s = selectConvenio(g);
    // One row per document of each rendering. An agreement with several payments, each rendered
    // with several documents, gives one record per document.
    s += u"DS.NUMSUB AS PCCONV_NUMPARCELA, DS.DTPAG AS PCCONV_DATA, DPPD.ORIGEM AS PCCONV_ORIGEMRECURSO, "
         "DPPD.DOCUM AS PCCONV_NUMPROTOCOLO, DPPD.TOTAL AS PCCONV_VALOR FROM CADCONV CV "
         "INNER JOIN DESPES DP ON DP.CONVENIO = CV.CONVENIO INNER JOIN DESSUB DS ON DS.PKEMP = DP.PKEMP "
         "INNER JOIN DESPESPRESTACAO DPP ON DPP.PKEMP = DS.PKEMP AND DPP.NUMSUB = DS.NUMSUB "
         "INNER JOIN DESPESPRESTACAODOC DPPD ON DPPD.PRESTACAO = DPP.PRESTACAO "
         "WHERE CV.TIPO IN ('4','5','6') AND ("_s;
    // The agreement qualifies when signed in the month or when any of its amendments was launched
    // in it. EXISTS keeps several amendments from repeating the rows.
    s += Fonte::noMes(g, u"CV.DATA"_s);
    s += u" OR EXISTS (SELECT 1 FROM CADCONVADITAMENTO CA WHERE CA.CONVENIO = CV.CONVENIO AND "_s;
    s += Fonte::noMes(g, u"CA.DTLAN"_s);
    s += u")) ORDER BY CV.ANO, CV.NUMCONV, DS.PKEMP, DS.NUMSUB, DPPD.DOCUM"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        DataSet &ds = a.ds;
        a.convenio(true);
        if (Fonte::vazio(q, u"PCCONV_ORIGEMRECURSO"_s))
            g.Log(u"Origem do Recurso do da Prestação do Convênio não pode ser vazia (Convênio n.º "_s +
                      campo(q, u"CONV_NUMERO"_s) + u')',
                  u"Módulo Contas > Prestação de Contas > AUX/SUBVENÇÃO/CONTRIBUIÇÕES - CONCEDIDOS > "
                  u"Prestação de "
                  "Contas "_s,
                  r);
        a.inteiro(u"PCCONV_NumParcela"_s, Ret(u"I", campo(q, u"PCCONV_NUMPARCELA"_s).trimmed(), 0),
                  kResolverConvenios);
        ds.setString(u"PCCONV_Data", Ret(u"D", campo(q, u"PCCONV_DATA"_s), 10));
        ds.setString(u"PCCONV_OrigemRecurso", Ret(u"S", campo(q, u"PCCONV_ORIGEMRECURSO"_s), 1));
        // The document number is formatted through StrZero to 11, then '/' and the agreement's
        // year are added. With a four-digit year that is 11 + 1 + 4 = 16 characters, the width
        // used.
        ds.setString(u"PCCONV_NumProtocolo",
                     Ret(u"S",
                         StrZero(11, campo(q, u"PCCONV_NUMPROTOCOLO"_s)) + u'/' + campo(q, u"ANOCONVENIO"_s),
                         16));
        // The suite keeps no forwarding letter nor rejection: every rendering is sent approved,
        // with no letter, no reason and no measures.
        ds.setString(u"PCCONV_DataOficioEncamin", Ret(u"D", QString(), 10));
        ds.setString(u"PCCONV_Valor", Ret(u"V", campo(q, u"PCCONV_VALOR"_s), 2));
        ds.setString(u"PCCONV_Aprovada", Ret(u"S", u"S"_s, 1));
        ds.setString(u"PCCONV_RendimentoAplicacao", Ret(u"V", u"0"_s, 2));
    });
    a.fechar();
}

void PUBLICACAO_CONVENIO(Aplic2013 &g)
{
    Arquivo a(g, u"PUBLICACAO_CONVENIO"_s);
    if (!a.ok())
        return;
    FragmentoSQL s = selectConvenio(g);
    // Only the agreement's own publication date is read; amendment publications are not looked at
    // here.
    s += u"CV.DTPUB AS PCONV_DATA FROM CADCONV CV WHERE "_s;
    s += Fonte::noMes(g, u"CV.DTPUB"_s);
    s += u" ORDER BY CV.ANO, CV.NUMCONV"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        DataSet &ds = a.ds;
        a.convenio(true);
        ds.setString(u"PCONV_Data", Ret(u"D", campo(q, u"PCONV_DATA"_s), 10));
        ds.setString(u"PCONV_Tipo", Ret(u"S", u"1"_s, 1));
        // The vehicle is always written as this fixed text, and the type as "1".
        ds.setString(u"PCONV_VeicComunicacao", Ret(u"S", u"NÃO CONSTA"_s, 255));
    });
    a.fechar();
}

// ---------------------------------------------------------------------------------- consortia

/// CONSORCIO_MUNICIPIOS_INICIO and CONSORCIO_MUNICIPIOS_FIM.
void consorcio(Aplic2013 &g, bool fim)
{
    // One generator serves joining and leaving. `fim` picks the file, the filter and whether the
    // end date is written.
    Arquivo a(g, fim ? u"CONSORCIO_MUNICIPIOS_FIM"_s : u"CONSORCIO_MUNICIPIOS_INICIO"_s);
    if (!a.ok())
        return;
    FragmentoSQL s{
        u"SELECT A.EMPRESA, A.CODIGOMUNICIPIO AS CMI_CODIGOMUNICIPIO, A.DATAINICIO AS CMI_DATAINICIO, "
        "A.DATAFIM AS CMF_DATAFIM FROM TCEMT_CONSORCIO A WHERE "_s,
        {}};
    if (fim) {
        // Leavings are taken by end date in the month, in the opening load as well.
        s += Fonte::noMes(g, u"A.DATAFIM"_s);
    } else if (cargaInicial(g)) {
        // The consortia the municipality is in when the year opens: joined by then and not left
        // before it.
        s += Fonte::ano(g, u"A.DATAINICIO"_s, u"<="_s);
        // An open-ended membership (NULL DATAFIM) counts as still in force.
        s += u" AND (A.DATAFIM IS NULL OR "_s;
        s += Fonte::ano(g, u"A.DATAFIM"_s, u">="_s);
        s += u")"_s;
    } else {
        s += Fonte::noMes(g, u"A.DATAINICIO"_s);
    }
    s += u" ORDER BY A.DATAINICIO, A.CODIGOMUNICIPIO"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        DataSet &ds = a.ds;
        ds.setString(u"CMI_CodigoMunicipio", Ret(u"S", campo(q, u"CMI_CODIGOMUNICIPIO"_s), 6));
        ds.setString(u"CMI_DataInicio", Ret(u"D", campo(q, u"CMI_DATAINICIO"_s), 10));
        // Only the leaving file carries the end date.
        if (fim)
            ds.setString(u"CMF_DataFim", Ret(u"D", campo(q, u"CMF_DATAFIM"_s), 10));
    });
    a.fechar();
}

void CONSORCIO_MUNICIPIOS_INICIO(Aplic2013 &g)
{
    consorcio(g, false);
}

void CONSORCIO_MUNICIPIOS_FIM(Aplic2013 &g)
{
    consorcio(g, true);
}

// Maps each court file name to its generator. The array has static storage, so the span returned
// below stays valid for the whole program.
constexpr Geradores::Gerador kGeradores[] = {
    {"CONTRATO"_L1, &CONTRATO},
    {"CONTRATADO"_L1, &CONTRATADO},
    {"CONTRATADO_CERTIDAO"_L1, &CONTRATADO_CERTIDAO},
    {"CONTRATO_DOTACAO"_L1, &CONTRATO_DOTACAO},
    {"CONTRATO_APOSTILAMENTO"_L1, &CONTRATO_APOSTILAMENTO},
    {"PUBLICACAO_CONTRATO"_L1, &PUBLICACAO_CONTRATO},
    {"CONVENIO"_L1, &CONVENIO},
    {"PARTICIPANTE_CONVENIO"_L1, &PARTICIPANTE_CONVENIO},
    {"PARTICIPANTE_CONVENIO_CERTIDAO"_L1, &PARTICIPANTE_CONVENIO_CERTIDAO},
    {"PRESTACAO_CONTAS_CONVENIO"_L1, &PRESTACAO_CONTAS_CONVENIO},
    {"PUBLICACAO_CONVENIO"_L1, &PUBLICACAO_CONVENIO},
    {"CONSORCIO_MUNICIPIOS_INICIO"_L1, &CONSORCIO_MUNICIPIOS_INICIO},
    {"CONSORCIO_MUNICIPIOS_FIM"_L1, &CONSORCIO_MUNICIPIOS_FIM},
};

} // namespace

// Exposes the thirteen contract, agreement and consortium generators in the order of the table.
std::span<const Geradores::Gerador> Geradores::contrato()
{
    return kGeradores;
}
