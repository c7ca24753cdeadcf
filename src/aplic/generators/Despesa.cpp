// The monthly execution of the budget's expenditure: commitments and their annulments,
// liquidations, payments with their documents, withholdings and their reversals, invoices and
// receipts of occasional payments. Every file covers the run's month of the financial year.

#include "aplic/Despesa.h"

#include "aplic/Aplic2013.h"
#include "aplic/Arquivo.h"
#include "aplic/Consultas.h"
#include "aplic/Geradores.h"
#include "aplic/Numeracao.h"
#include "shell/BaseDados.h"
#include "shell/Funcoes.h"
#include "shell/TrataErros.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

using Fonte::campo;
using Fonte::vazio;
using Funcoes::Ret;
using Funcoes::StrZero;
using Numeracao::FragmentoSQL;

namespace {

// Menu paths given to g.Log and a.inteiro as the place where the user corrects a commitment or a
// liquidation. Every generator below picks one of these, or kResolverNotas, so the same path
// appears in every message about one kind of record.
const QString kResolverEmpenho = u"Módulo Contas > Despesa > 1 - Empenho"_s;
const QString kResolverLiquidacao = u"Módulo Contas > Despesa > 2 - Liquidação"_s;

/// The court's NNNNNN/AAAA of a document: its number and the year of its own date.
QString numeroAno(const QString &numero, const QString &ano)
{
    // The number is zero-padded to six digits and joined to the year with a slash. For example,
    // number 42 with year 2013 gives 000042/2013, eleven characters. The year always comes from
    // the caller's own EXTRACT(YEAR ...) column, so each document carries the year of its own
    // date.
    return Ret(u"S", StrZero(6, numero) + u'/' + ano, 11);
}

/// The agreement's columns for a source whose agreement table is `CV`.
FragmentoSQL colunasConvenio(const Aplic2013 &g)
{
    // The aliases CONV_NUMERO and ANOCONVENIO are fixed text ending in ", ", so more select items
    // can follow. Every query that appends this fragment must join CADCONV under the alias CV.
    FragmentoSQL f{u"CV.NUMCONV AS CONV_NUMERO, CV.ANO AS ANOCONVENIO, "_s, {}};
    f += Numeracao::PreparaSQL_CONV_NUMADITIVO(g);
    return f;
}

// ---------------------------------------------------------------------------------- commitments

void EMPENHO(Aplic2013 &g)
{
    // Arquivo binds the generator to its output name. When ok() is false the function returns
    // before any SQL is built, so neither gravar nor fechar is reached. Every generator in this
    // file opens the same way.
    Arquivo a(g, u"EMPENHO"_s);
    if (!a.ok())
        return;
    // One row per commitment entry (A) with its allocation (B) and creditor (C). EMP_TIPO maps
    // TPEM ES to 1, GL to 2 and anything else to 3. EMP_FUNDAMENTOCOMPRADIRETA uses TIPO_FUNDMT
    // when it is set; otherwise the first matching WHEN wins. For example, CATEC 3.3 with LICIT
    // 'DISPENSA ART 24' matches '%24%' before 'DISPENSA%' and gives 3. The contract, agreement,
    // works and tender tables are left joins, so a commitment without them is still selected.
    FragmentoSQL s{
        u"SELECT B.EMPRESA, B.ORGAO AS ORG_CODIGO, B.UNIDADE AS UNOR_CODIGO, A.NEMPG AS EMP_NUMERO, "
        "EXTRACT(YEAR FROM A.DATAE) AS ANOEMPENHO, B.FUNCAO AS FN_CODIGO, B.SUBFUNCAO AS SFN_CODIGO, "
        "B.PROGRAMA AS PRG_CODIGO, B.PROJATIV AS PRAT_NUMERO, A.CATEGORIA AS CTEC_CODIGO, "
        "A.GRUPO AS NDESP_CODIGO, A.MODALIDADE AS MDAP_CODIGO, A.ELEMENTO AS ELDE_CODIGO, "
        "A.DESDOBRO AS SELDE_CODIGO, COALESCE(B.GRUPO_TCE, '999') AS FREC_CODIGO, A.DATAE AS EMP_DATA, "
        "CASE A.TPEM WHEN 'ES' THEN '1' WHEN 'GL' THEN '2' ELSE '3' END AS EMP_TIPO, A.VADEM AS EMP_VALOR, "
        "SUBSTRING(A.PRODU FROM 1 FOR 255) AS EMP_DESCRICAO, "
        "CASE WHEN SUBSTRING(A.CATEC FROM 1 FOR 3) = '3.1' OR SUBSTRING(A.LICIT FROM 1 FOR 1) = '' "
        "OR A.LICIT IS NULL OR A.LICIT LIKE 'DISPENSA%' OR A.LICIT LIKE 'INEX%' OR A.ELEMENTO = '11' "
        "THEN 'S' ELSE 'N' END AS EMP_COMPRADIRETAPROCESSO, "
        "CASE WHEN A.TIPO_FUNDMT IS NOT NULL THEN A.TIPO_FUNDMT "
        "WHEN SUBSTRING(A.CATEC FROM 1 FOR 3) = '3.1' THEN '2' "
        "WHEN SUBSTRING(A.LICIT FROM 1 FOR 1) = '' THEN '2' "
        "WHEN A.LICIT IS NULL OR A.LICIT LIKE '%24%' THEN '3' WHEN A.LICIT LIKE 'DISPENSA%' THEN '2' "
        "WHEN A.LICIT LIKE 'INEX%' THEN '2' WHEN A.ELEMENTO = '11' THEN '2' "
        "WHEN A.LICIT LIKE 'OUTRO NÃO APLICAVEL%' THEN '2' ELSE '1' END AS EMP_FUNDAMENTOCOMPRADIRETA, "
        "CASE WHEN A.PROCLIC IS NOT NULL THEN "_s +
            Numeracao::PreparaSQL_PLIC_NUMERO(u"A") + u" END AS PLIC_NUMERO, "_s +
            Numeracao::PreparaSQL_MLIC_CODIGO(u"G", u"A.LICIT") +
            u" AS MLIC_CODIGO, "
            "CASE WHEN A.CONTRATO IS NOT NULL AND SUBSTRING(A.CONTRATO FROM 1 FOR 1) <> '' THEN '1' ELSE '3' "
            "END AS EMP_INSTRUMENTOCONTRATO, A.CONTRATO AS CONT_NUMERO, CT.TIPOCO AS CONT_TIPO, "_s,
        {}};
    s += Numeracao::PreparaSQL_CONT_NUMADITIVO(g);
    s += colunasConvenio(g);
    // Only allocations with EXTRA 'N' pass, TPEM RD and AN are left out, and VADEM must be above
    // zero, so an entry of zero or negative value never reaches this file. The text ends in "AND "
    // for the month condition that follows.
    s += u"A.TCEMT_TIPOENG AS EMP_TIPOSERVICOENGENHARIA, C.INSMF AS CG_IDENTIFICACAO "
         "FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA INNER JOIN DESFOR C ON C.CODIF = A.CODIF "
         "LEFT JOIN CONTRATOS CT ON CT.CODIGO = A.CONTRATO LEFT JOIN CADCONV CV ON CV.CONVENIO = A.CONVENIO "
         "LEFT JOIN CADOBRA F ON F.NUMERO = A.CODOBRA LEFT JOIN CADLICITACAO I ON I.NLICITACAO = CT.NUMLIC "
         "LEFT JOIN CADLIC G ON G.NUMLIC = I.NUMLIC "
         "WHERE B.EXTRA = 'N' AND A.TPEM NOT IN ('RD', 'AN') AND A.VADEM > 0 AND "_s;
    // Fonte::noMesDoBanco supplies the condition that ties A.DATAE to the run's month. It must
    // follow the trailing "AND " of the text before it.
    s += Fonte::noMesDoBanco(g, u"A.DATAE"_s);
    s += u" ORDER BY A.NEMPG, A.DATAE"_s;

    // gravar runs the query and calls the lambda once per row, with the row and its record number
    // r, which g.Log uses to point at the row. This lambda only sets fields on a.ds. By contrast,
    // the percorrer lambda in PAGAMENTO_EMPENHO_DOCUMENTO appends and posts records itself.
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        // The contract is numbered only for a commitment that names one.
        g.VarContNumero.clear();
        // Both values on g are emptied on every row before either numbering call. A row without a
        // contract therefore starts from empty values rather than from the previous row's.
        g.VarContNumAdit.clear();
        // The creditor's INSMF is masked once here and written later through Ret with width 20.
        const QString cpf = Funcoes::MascaraCnpjCpfCei(campo(q, u"CG_IDENTIFICACAO"_s));
        const QString empenho = numeroAno(campo(q, u"EMP_NUMERO"_s), campo(q, u"ANOEMPENHO"_s));
        // The agreement is numbered for every row, with false as the flag. The contract below is
        // numbered only when the SQL marked a contract instrument, with true as the flag.
        const Numeracao::NumeroInstrumento convenio =
            Numeracao::VerificaCONV_NumAditivo(g, campo(q, u"CONV_NATUREZA"_s), false);
        Numeracao::NumeroInstrumento contrato;
        // EMP_INSTRUMENTOCONTRATO is '1' only when CONTRATO is not null and its first character is
        // not empty. Otherwise contrato stays default-built with an empty numero, which later
        // yields instrument 3.
        if (campo(q, u"EMP_INSTRUMENTOCONTRATO"_s).trimmed() == u"1")
            contrato = Numeracao::VerificaCONT_NumAditivo(g, campo(q, u"CONT_NATUREZA"_s), true);

        // A missing description is only logged. The record is still written, with an empty
        // EMP_Descricao.
        if (vazio(q, u"EMP_DESCRICAO"_s))
            g.Log(u"Histórico do Empenho não Informado (Empenho: "_s + empenho + u')', kResolverEmpenho, r);

        // Only function 08 marks social assistance, with the value 2. For any other function the
        // field is written empty.
        const QString assistencia = campo(q, u"FN_CODIGO"_s).trimmed() == u"08" ? u"2"_s : QString();

        // A direct purchase on grounds 1 or 2 says nothing of its process.
        const QString fundamento = campo(q, u"EMP_FUNDAMENTOCOMPRADIRETA"_s).trimmed();
        QString processo;
        // The grounds are tested by containment in the text "1,2". Grounds 3, or no grounds at
        // all, take the S or N flag that the SQL's CASE derived from CATEC, LICIT and ELEMENTO.
        if (fundamento.isEmpty() || !u"1,2"_s.contains(fundamento))
            processo = Ret(u"S", campo(q, u"EMP_COMPRADIRETAPROCESSO"_s), 1);

        // Worked cases: grounds 1 gives true; grounds 3 with process S gives true; grounds 3 with
        // N, or grounds 2, give false. The same flag later decides whether the tender number and
        // modality are written, so the warning and the output follow one rule.
        const bool exigeLicitacao =
            (fundamento == u"1" || processo == u"S") && fundamento != u"2" && processo != u"N";
        // A required tender number that is absent sets g.Advertencia and logs the layout rule
        // together with the values read. The record is still written, without PLIC_Numero and
        // MLIC_Codigo.
        if (exigeLicitacao && vazio(q, u"PLIC_NUMERO"_s)) {
            g.Advertencia = true;
            g.Log(u"ADVERTÊNCIA: Número da Licitação do Empenho não Informado (Empenho: "_s + empenho +
                      u") "_s +
                      u"(Obs.: De acordo com o Layout a regra do campo Obrigatório informar quando "
                      "EMP_FundamentoCompraDireta = 1 ou EMP_CompraDiretaProcesso = 'S' E Proibido informar "
                      "quando EMP_FundamentoCompraDireta = 2 ou EMP_CompraDiretaProcesso = 'N') "_s +
                      u"EMP_FundamentoCompraDireta = \""_s + fundamento +
                      u"\" - Emp_CompraDiretaProcesso = \""_s + processo,
                  kResolverEmpenho + u' ', r);
        }

        // A contract number without its type is logged. CONT_Tipo itself is written further down
        // only when the numbering call returned a contract number.
        if (!vazio(q, u"CONT_NUMERO"_s) && vazio(q, u"CONT_TIPO"_s))
            g.Log(u"Tipo do Contrato do Empenho não Informado (Empenho: "_s + empenho + u')',
                  kResolverEmpenho, r);

        // Both codes are zero-padded to two digits, so their join is four digits. For example,
        // element 39 with sub-element 5 gives 3905, which is in the list of engineering pairs.
        const QString elemento = StrZero(2, campo(q, u"ELDE_CODIGO"_s));
        const QString subElemento = StrZero(2, campo(q, u"SELDE_CODIGO"_s));
        QString engenharia;
        // Element 51 qualifies whatever its sub-element. Any other element needs its four-digit
        // pair in the list. Only a qualifying commitment gets EMP_TipoServicoEngenharia, written
        // through a.inteiro.
        if (campo(q, u"ELDE_CODIGO"_s).trimmed() == u"51" ||
            u"3606,3622,3905,3916,3921"_s.contains(elemento + subElemento))
            engenharia = Ret(u"S", campo(q, u"EMP_TIPOSERVICOENGENHARIA"_s), 2).trimmed();

        QString fonte = campo(q, u"FREC_CODIGO"_s);
        // COALESCE in the SQL covers a null GRUPO_TCE, and this test covers a blank one, so both
        // end as source 999.
        if (fonte.trimmed().isEmpty())
            fonte = u"999"_s;

        DataSet &ds = a.ds;
        // orgaoUnidade is given the row. Every query that calls it aliases ORG_CODIGO and
        // UNOR_CODIGO.
        a.orgaoUnidade(q);
        ds.setString(u"EMP_Numero", empenho);
        ds.setString(u"FN_Codigo", Ret(u"S", campo(q, u"FN_CODIGO"_s), 2));
        ds.setString(u"SFN_Codigo", Ret(u"S", campo(q, u"SFN_CODIGO"_s), 3));
        ds.setString(u"PRG_Codigo", Ret(u"S", campo(q, u"PRG_CODIGO"_s), 4));
        // A zero is put before the project/activity number ahead of Ret with width 5. For example,
        // 1234 becomes 01234.
        ds.setString(u"PRAT_Numero", Ret(u"S", u'0' + campo(q, u"PRAT_NUMERO"_s), 5));
        ds.setString(u"CTEC_Codigo", Ret(u"S", campo(q, u"CTEC_CODIGO"_s), 1));
        ds.setString(u"NDESP_Codigo", Ret(u"S", campo(q, u"NDESP_CODIGO"_s), 1));
        ds.setString(u"MDAP_Codigo", Ret(u"S", campo(q, u"MDAP_CODIGO"_s), 2));
        ds.setString(u"ELDE_Codigo", Ret(u"S", campo(q, u"ELDE_CODIGO"_s), 2));
        ds.setString(u"SELDE_Codigo", Ret(u"S", campo(q, u"SELDE_CODIGO"_s), 2));
        ds.setString(u"FREC_Codigo", Ret(u"S", fonte, 3));
        ds.setString(u"EMP_BenefAssistenciaSocial", assistencia);
        ds.setString(u"EMP_Data", Ret(u"D", campo(q, u"EMP_DATA"_s), 10));
        ds.setString(u"EMP_Tipo", Ret(u"S", campo(q, u"EMP_TIPO"_s), 1));
        ds.setString(u"EMP_Valor", Ret(u"V", campo(q, u"EMP_VALOR"_s), 2));
        ds.setString(u"EMP_Descricao", Ret(u"S", campo(q, u"EMP_DESCRICAO"_s), 255));
        ds.setString(u"EMP_CompraDiretaProcesso", processo);
        ds.setString(u"CG_Identificacao", Ret(u"S", cpf, 20));
        // The modality goes with the tender's number only.
        if (exigeLicitacao && !vazio(q, u"PLIC_NUMERO"_s)) {
            // The tender number and its modality are written together, only when the flag requires
            // a tender and the number exists. The modality is zero-padded to two digits.
            ds.setString(u"PLIC_Numero", Ret(u"S", campo(q, u"PLIC_NUMERO"_s), 16));
            ds.setString(u"MLIC_Codigo", Ret(u"S", StrZero(2, campo(q, u"MLIC_CODIGO"_s)), 2));
        }
        // The instrument is decided by the numbering result, not by the SQL column. If
        // VerificaCONT_NumAditivo returns an empty number, the commitment is written as instrument
        // 3 with blank contract fields even though CONTRATO was filled.
        const bool semContrato = contrato.numero.isEmpty();
        ds.setString(u"EMP_InstrumentoContrato", semContrato ? u"3"_s : u"1"_s);
        ds.setString(u"CONT_Numero", Ret(u"S", contrato.numero, 16));
        ds.setString(u"CONT_NumAditivo", Ret(u"S", contrato.aditivo, 16));
        // a.inteiro receives the field name, the value and the resolver path. Without a contract
        // it is not called, so CONT_Tipo stays unset.
        if (!semContrato)
            a.inteiro(u"CONT_Tipo"_s, Ret(u"I", campo(q, u"CONT_TIPO"_s).trimmed(), 0), kResolverEmpenho);
        ds.setString(u"CONV_Numero", Ret(u"S", convenio.numero, 16));
        ds.setString(u"CONV_NumAditivo", Ret(u"S", convenio.aditivo, 16));
        if (!engenharia.isEmpty())
            a.inteiro(u"EMP_TipoServicoEngenharia"_s, engenharia, kResolverEmpenho);
        // The grounds go to a.inteiro on every row, even when TIPO_FUNDMT and all the SQL rules
        // left them empty.
        a.inteiro(u"EMP_FundamentoCompraDireta"_s, Ret(u"I", fundamento, 0), kResolverEmpenho);
    });
    // fechar ends the output after the last row. Each generator calls it exactly once, after
    // gravar or percorrer.
    a.fechar();
}

/// The commitment's number and year as every file below names it (B is the commitment).
const QString kColunasEmpenho = u"B.NEMPG AS EMP_NUMERO, EXTRACT(YEAR FROM B.DATAE) AS ANOEMPENHO, "_s;

// This reads the aliases EMP_NUMERO and ANOEMPENHO, which kColunasEmpenho defines from commitment
// B. A query that names the commitment differently must alias the same two columns, as
// PAGAMENTO_EMPENHO_LIQUIDACAO and NOTA_FISCAL do.
QString numeroEmpenho(const ConsultaGeral &q)
{
    return numeroAno(campo(q, u"EMP_NUMERO"_s), campo(q, u"ANOEMPENHO"_s));
}

void ANULACAO_EMPENHO(Aplic2013 &g)
{
    Arquivo a(g, u"ANULACAO_EMPENHO"_s);
    if (!a.ok())
        return;
    // A is the annulment entry, with TPEM AN or DA, and C is the commitment it annuls, reached
    // through PKEMPA. A C of type RD drops the row. The value is negated, so a VADEM of -150.00 is
    // written as 150.00. The motive code is the constant 5 on every row.
    FragmentoSQL s{
        u"SELECT B.EMPRESA, B.ORGAO AS ORG_CODIGO, B.UNIDADE AS UNOR_CODIGO, C.NEMPG AS EMP_NUMERO, "
        "A.PKEMP AS ANUL_NUMNOTAANULACAO, EXTRACT(YEAR FROM C.DATAE) AS ANOEMP, A.DATAE AS ANUL_DATA, "
        "(A.VADEM * -1) AS ANUL_VALOR, SUBSTRING(A.PRODU FROM 1 FOR 120) AS ANUL_MOTIVO, "
        "CAST(5 AS INTEGER) AS ANUL_CODIGOMOTIVO "
        "FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
        "INNER JOIN DESPES C ON C.PKEMP = A.PKEMPA "
        "WHERE A.TPEM IN ('AN', 'DA') AND B.EXTRA = 'N' AND C.TPEM <> 'RD' AND "_s,
        {}};
    s += Fonte::noMesDoBanco(g, u"A.DATAE"_s);
    s += u" ORDER BY A.DATAE, A.NEMPG"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        // ano is the annulled commitment's year. It serves both the commitment's number and the
        // annulment note's number.
        const QString ano = campo(q, u"ANOEMP"_s);
        const QString empenho = numeroAno(campo(q, u"EMP_NUMERO"_s), ano);
        // An empty motive is logged, with the commitment as NNNNNN/year, but the record is still
        // written.
        if (vazio(q, u"ANUL_MOTIVO"_s))
            g.Log(u"Histórico do Empenho de Anulação não pode ser vazio (Empenho: "_s +
                      StrZero(6, campo(q, u"EMP_NUMERO"_s)) + u'/' + ano + u')',
                  kResolverEmpenho, r);
        DataSet &ds = a.ds;
        a.orgaoUnidade(q);
        ds.setString(u"EMP_Numero", empenho);
        // The annulment note is numbered in the year of the commitment it annuls.
        ds.setString(u"ANUL_NumNotaAnulacao", numeroAno(campo(q, u"ANUL_NUMNOTAANULACAO"_s), ano));
        ds.setString(u"ANUL_Data", Ret(u"D", campo(q, u"ANUL_DATA"_s), 10));
        ds.setString(u"ANUL_Valor", Ret(u"V", campo(q, u"ANUL_VALOR"_s), 2));
        ds.setString(u"ANUL_Motivo", Ret(u"S", campo(q, u"ANUL_MOTIVO"_s), 120));
        // The motive code comes from the SQL constant and is written through a.inteiro like the
        // other integer fields.
        a.inteiro(u"ANUL_CodigoMotivo"_s, Ret(u"I", campo(q, u"ANUL_CODIGOMOTIVO"_s), 0), kResolverEmpenho);
    });
    a.fechar();
}

// ------------------------------------------------------------------------------- liquidations

/// The court's document type of a liquidation of a service or material element: 1 invoice,
/// 2 receipt, 4 another document; null for other elements. `elemento` and `documento` are the
/// commitment's element and the liquidation's document columns.
QString tipoDocumentoHabil(const QString &elemento, const QString &documento)
{
    // This returns SQL text, not a value, so callers pass column expressions. Element '39' with
    // document 'NOTA FISCAL 12' gives '1'; with 'RECIBO' it gives '2'; with any other document it
    // gives '4'. Element '14' gives NULL. LIQUIDACAO_EMPENHO and PagamentosRecibos both use this
    // expression, so changing it changes both the file and the receipt date check.
    return u"CASE WHEN "_s + elemento +
           u" IN ('30', '32', '35', '36', '37', '38', '39', '51', '52', '62') THEN CASE WHEN "_s + documento +
           u" LIKE '%NOTA FISCAL%' THEN '1' WHEN "_s + documento +
           u" LIKE '%RECIBO%' THEN '2' ELSE '4' END END"_s;
}

void LIQUIDACAO_EMPENHO(Aplic2013 &g)
{
    Arquivo a(g, u"LIQUIDACAO_EMPENHO"_s);
    if (!a.ok())
        return;
    FragmentoSQL s{
        u"SELECT C.EMPRESA, C.ORGAO AS ORG_CODIGO, C.UNIDADE AS UNOR_CODIGO, "_s + kColunasEmpenho +
            u"A.NUMSUB AS LIQ_NUMERO, EXTRACT(YEAR FROM A.DATAE) AS ANOLIQUIDACAO, A.DATAE AS LIQ_DATA, "
            "A.VADEM AS LIQ_VALOR, I.MATRICULA_TCE AS PESS_MATRICULA, "_s,
        {}};
    s += colunasConvenio(g);
    s += tipoDocumentoHabil(u"B.ELEMENTO"_s, u"A.DOC"_s) +
         u" AS LIQ_TIPODOCUMENTOHABIL FROM VIEWLIQ A INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
         "INNER JOIN DESDIS C ON C.FICHA = B.FICHA INNER JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA "
         "LEFT JOIN CADCONV CV ON CV.CONVENIO = B.CONVENIO "
         "LEFT JOIN TABAUTORIZADOR I ON I.PODER = C.PODER AND I.ORGAO = C.ORGAO AND I.UNIDADE = C.UNIDADE "
         "WHERE C.EXTRA = 'N' AND B.TPEM NOT IN ('RD', 'AN', 'DA') AND A.VADEM > 0 AND "_s;
    s += Fonte::noMesDoBanco(g, u"A.DATAE"_s);
    s += u" ORDER BY A.DATAE, B.NEMPG, A.NUMSUB"_s;
    // The map is built once, before any row, from one query. Every liquidation's date check below
    // reads it instead of querying per row.
    const QHash<QString, Despesa::PagamentoRecibo> pagamentos = Despesa::PagamentosRecibos(g);
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        DataSet &ds = a.ds;
        a.convenio(false);
        // The commitment and liquidation numbers are passed as raw column text.
        // VerificaDataPagamento trims them and converts them to integers to build its key.
        Despesa::VerificaDataPagamento(g, pagamentos, campo(q, u"EMP_NUMERO"_s), campo(q, u"LIQ_NUMERO"_s),
                                       campo(q, u"LIQ_DATA"_s));
        // The missing officer is reported by company, organ and unit, because the authoriser is
        // found per unit. The record is still written, with a zero-padded empty registration.
        if (vazio(q, u"PESS_MATRICULA"_s))
            g.Log(
                u"Matricula do Responsável pela Liquidação não Informado. Empresa/Orgao/Unidade: "_s +
                    campo(q, u"EMPRESA"_s) + u'/' + campo(q, u"ORG_CODIGO"_s) + u'/' +
                    campo(q, u"UNOR_CODIGO"_s),
                u"Módulo Contas > Cadastro Auxiliares > 10 - Autorizador de Despesa da Unidade Orçamentária"_s,
                r);
        a.orgaoUnidade(q);
        ds.setString(u"EMP_Numero", numeroEmpenho(q));
        ds.setString(u"LIQ_Numero", numeroAno(campo(q, u"LIQ_NUMERO"_s), campo(q, u"ANOLIQUIDACAO"_s)));
        ds.setString(u"LIQ_Data", Ret(u"D", campo(q, u"LIQ_DATA"_s), 10));
        ds.setString(u"LIQ_Valor", Ret(u"V", campo(q, u"LIQ_VALOR"_s), 2));
        // The registration is zero-padded to ten digits. For example, 1234 gives 0000001234.
        ds.setString(u"PESS_Matricula", Ret(u"S", StrZero(10, campo(q, u"PESS_MATRICULA"_s)), 10));
        const QString tipo = Ret(u"S", campo(q, u"LIQ_TIPODOCUMENTOHABIL"_s), 1);
        // Elements outside tipoDocumentoHabil's list get NULL, which reads as blank, so those
        // liquidations leave LIQ_TipoDocumentoHabil unset.
        if (!tipo.trimmed().isEmpty())
            a.inteiro(u"LIQ_TipoDocumentoHabil"_s, tipo, kResolverLiquidacao);
    });
    a.fechar();
}

void ANULACAO_LIQUIDACAO_EMPENHO(Aplic2013 &g)
{
    Arquivo a(g, u"ANULACAO_LIQUIDACAO_EMPENHO"_s);
    if (!a.ok())
        return;
    // An annulment whose liquidation is not found names liquidation 1 of the financial year.
    FragmentoSQL s{
        u"SELECT D.EMPRESA, D.ORGAO AS ORG_CODIGO, D.UNIDADE AS UNOR_CODIGO, "_s + kColunasEmpenho +
            u"COALESCE(A.NUMSUBA, 1) AS LIQ_NUMERO, COALESCE(EXTRACT(YEAR FROM E.DATAE), Z.MEXER) AS ANOLIQ, "
            u"A.NUMSUB AS ANUL_NUMNOTAANULACAO, A.DATAE AS ANUL_DATA, "
            "SUM(A.VADEM * -1) AS ANUL_VALOR, SUBSTRING(A.PRODU FROM 1 FOR 120) AS ANUL_MOTIVO "
            "FROM VIEWLIQ A INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
            "INNER JOIN DESDIS D ON D.FICHA = B.FICHA "
            "LEFT JOIN VIEWLIQ E ON E.PKEMP = A.PKEMP AND E.NUMSUB = A.NUMSUBA CROSS JOIN CADCLI Z "
            "WHERE A.VADEM < 0 AND D.EXTRA = 'N' AND "_s,
        {}};
    s += Fonte::noMesDoBanco(g, u"A.DATAE"_s);
    // Positions 1 to 9 and 11 are every column except the summed ANUL_VALOR at 10. Entries of one
    // annulment note with the same motive therefore add into one record. Ordering by 9, 4, 8 is
    // date, commitment, note.
    s += u" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 11 ORDER BY 9, 4, 8"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        // The note's year is g.Ano, the run's year, rather than a year taken from a date column.
        // For example, note 7 in a 2013 run gives 000007/2013.
        const QString anulacao =
            Ret(u"S", StrZero(6, campo(q, u"ANUL_NUMNOTAANULACAO"_s)) + u'/' + g.Ano, 11);
        // An empty motive is logged with both the commitment and this annulment's number. The
        // record is still written.
        if (vazio(q, u"ANUL_MOTIVO"_s))
            g.Log(u"Histórico da Anulação de Liquidação do Empenho não pode ser vazio (Empenho: "_s +
                      StrZero(6, campo(q, u"EMP_NUMERO"_s)) + u'/' + campo(q, u"ANOEMPENHO"_s) +
                      u", Liquidação de Anulação: "_s + anulacao + u')',
                  kResolverLiquidacao, r);
        DataSet &ds = a.ds;
        a.orgaoUnidade(q);
        ds.setString(u"EMP_Numero", numeroEmpenho(q));
        // The liquidation named is the annulled one through NUMSUBA, with E's year. When E is not
        // found the fallbacks in the SQL apply.
        ds.setString(u"LIQ_Numero", numeroAno(campo(q, u"LIQ_NUMERO"_s), campo(q, u"ANOLIQ"_s)));
        ds.setString(u"ANUL_NumNotaAnulacao", anulacao);
        ds.setString(u"ANUL_Data", Ret(u"D", campo(q, u"ANUL_DATA"_s), 10));
        ds.setString(u"ANUL_Valor", Ret(u"V", campo(q, u"ANUL_VALOR"_s), 2));
        ds.setString(u"ANUL_Motivo", Ret(u"S", campo(q, u"ANUL_MOTIVO"_s), 120));
    });
    a.fechar();
}

// ----------------------------------------------------------------------------------- payments

void PAGAMENTO_EMPENHO(Aplic2013 &g)
{
    Arquivo a(g, u"PAGAMENTO_EMPENHO"_s);
    if (!a.ok())
        return;
    // One record per payment order and agreement: the sums first, the agreement's numbering
    // over them.
    FragmentoSQL s{u"SELECT P.EMPRESA, P.PGTO_NUMERO, P.ANOPAGAMENTO, P.PGTO_DATA, P.PGTO_VALOR, "_s, {}};
    s += colunasConvenio(g);
    s += u"P.CONVENIO FROM (SELECT D.EMPRESA, A.ORDPG AS PGTO_NUMERO, EXTRACT(YEAR FROM A.DTLAN) AS "
         u"ANOPAGAMENTO, "
         "A.DTLAN AS PGTO_DATA, C.CONVENIO, SUM(A.VALOR) AS PGTO_VALOR "
         "FROM RATEIO_PAGAMENTO A INNER JOIN DESPES C ON C.PKEMP = A.PKEMP "
         "INNER JOIN DESDIS D ON D.FICHA = C.FICHA "
         "WHERE C.TPEM NOT IN ('RD', 'AN', 'DA') AND D.EXTRA = 'N' AND A.VALOR > 0 AND "_s;
    s += Fonte::noMesDoBanco(g, u"A.DTLAN"_s);
    s += u" GROUP BY 1, 2, 3, 4, 5) P LEFT JOIN CADCONV CV ON CV.CONVENIO = P.CONVENIO "
         "ORDER BY P.ANOPAGAMENTO, P.PGTO_NUMERO, P.PGTO_DATA, P.CONVENIO"_s;
    // No organ or unit is written here. The record holds the order's number and year, its date,
    // the summed value and whatever a.convenio(false) sets.
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        DataSet &ds = a.ds;
        ds.setString(u"PGTO_Numero", numeroAno(campo(q, u"PGTO_NUMERO"_s), campo(q, u"ANOPAGAMENTO"_s)));
        ds.setString(u"PGTO_Data", Ret(u"D", campo(q, u"PGTO_DATA"_s), 10));
        ds.setString(u"PGTO_Valor", Ret(u"V", campo(q, u"PGTO_VALOR"_s), 2));
        a.convenio(false);
    });
    a.fechar();
}

void ANULACAO_PAGAMENTO_EMPENHO(Aplic2013 &g)
{
    Arquivo a(g, u"ANULACAO_PAGAMENTO_EMPENHO"_s);
    if (!a.ok())
        return;
    // The payment annulled: the complete order of positive value that paid the liquidation.
    FragmentoSQL s{
        u"SELECT COALESCE(G.EMPRESA, I.EMPRESA) AS EMPRESA, COALESCE(E.ORDPG, K.ORDPG) AS PGTO_NUMERO, "
        "COALESCE(EXTRACT(YEAR FROM E.DTPAG), EXTRACT(YEAR FROM L.DTPAG)) AS ANOPAGAMENTO, "
        "CASE WHEN A.ORDPG = 0 THEN A.PKEMP ELSE A.ORDPG END AS ANUL_NUMNOTAANULACAO, "
        "EXTRACT(YEAR FROM A.DTLAN) AS ANOANULACAO, A.DTLAN AS ANUL_DATA, SUM(A.VALOR * -1) AS ANUL_VALOR "
        "FROM RATEIO_PAGAMENTO A LEFT JOIN ORDPAG B ON B.ORDPG = A.ORDPG "
        "LEFT JOIN DESSUB C ON C.PKEMP = A.PKEMP AND C.NUMSUB = A.NUMSUB "
        "LEFT JOIN SUBORD D ON D.PKEMP = C.PKEMP AND D.NUMSUB = COALESCE(C.NUMSUBA, C.NUMSUB) "
        "AND EXISTS (SELECT 1 FROM ORDPAG P WHERE P.ORDPG = D.ORDPG AND P.COMP = 'S' AND P.VALOR > 0) "
        "LEFT JOIN ORDPAG E ON E.ORDPG = D.ORDPG "
        "LEFT JOIN DESPES F ON F.PKEMP = D.PKEMP LEFT JOIN DESDIS G ON G.FICHA = F.FICHA "
        "LEFT JOIN DESPES H ON H.PKEMP = A.PKEMP LEFT JOIN DESDIS I ON I.FICHA = H.FICHA "
        "LEFT JOIN SUBORD K ON K.PKEMP = H.PKEMPA LEFT JOIN ORDPAG L ON L.ORDPG = K.ORDPG "
        "WHERE A.VALOR < 0 AND "_s,
        {}};
    s += Fonte::noMesDoBanco(g, u"A.DTLAN"_s);
    // Positions 1 to 6 leave out only the negated sum. All negative splits of one order, note and
    // date therefore become one record. Ordering by 6, 4 is date, then note.
    s += u" GROUP BY 1, 2, 3, 4, 5, 6 ORDER BY 6, 4"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        DataSet &ds = a.ds;
        ds.setString(u"PGTO_Numero", numeroAno(campo(q, u"PGTO_NUMERO"_s), campo(q, u"ANOPAGAMENTO"_s)));
        ds.setString(u"ANUL_NumNotaAnulacao",
                     numeroAno(campo(q, u"ANUL_NUMNOTAANULACAO"_s), campo(q, u"ANOANULACAO"_s)));
        ds.setString(u"ANUL_Data", Ret(u"D", campo(q, u"ANUL_DATA"_s), 10));
        ds.setString(u"ANUL_Valor", Ret(u"V", campo(q, u"ANUL_VALOR"_s), 2));
        // Every annulled payment carries the same fixed motive text.
        ds.setString(u"ANUL_Motivo", u"ANULAÇÃO DE PAGAMENTO"_s);
    });
    a.fechar();
}

/// Whether `valor` (trimmed, not empty) occurs in the text `lista`.
bool ocorreEm(const QString &valor, const QString &lista)
{
    // Blank values never match. Otherwise the trimmed text is searched within the list. For
    // example, "36" is found in "30,36,39,52" and "33" is not.
    const QString v = valor.trimmed();
    return !v.isEmpty() && lista.contains(v);
}

void EMPENHO_SUBFUNCAO(Aplic2013 &g)
{
    Arquivo a(g, u"EMPENHO_SUBFUNCAO"_s);
    if (!a.ok())
        return;
    // EMPS_TIPO is 1 for allocation TIPO EF, 3 for subfunction 367 with TIPO EI, and 2 otherwise.
    // For example, subfunction 366 with TIPO EI gives 2. All commitment entries of the month under
    // subfunctions 366 and 367 are listed, with no test on EXTRA or TPEM.
    FragmentoSQL s{
        u"SELECT B.EMPRESA, B.ORGAO AS ORG_CODIGO, B.UNIDADE AS UNOR_CODIGO, A.NEMPG AS EMP_NUMERO, "
        "EXTRACT(YEAR FROM A.DATAE) AS ANOEMPENHO, CASE WHEN B.TIPO = 'EF' THEN '1' "
        "WHEN B.SUBFUNCAO = '367' AND B.TIPO = 'EI' THEN '3' ELSE '2' END AS EMPS_TIPO, "
        "A.VADEM AS EMPS_VALOR FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
        "WHERE B.SUBFUNCAO IN ('366', '367') AND "_s,
        {}};
    s += Fonte::noMesDoBanco(g, u"A.DATAE"_s);
    s += u" ORDER BY A.NEMPG, A.DATAE"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        a.orgaoUnidade(q);
        a.ds.setString(u"EMP_Numero", numeroEmpenho(q));
        a.ds.setString(u"EMPS_Tipo", Ret(u"S", campo(q, u"EMPS_TIPO"_s), 1));
        a.ds.setString(u"EMPS_Valor", Ret(u"V", campo(q, u"EMPS_VALOR"_s), 2));
    });
    a.fechar();
}

void EMPENHO_OBRA_PROJETO(Aplic2013 &g)
{
    Arquivo a(g, u"EMPENHO_OBRA_PROJETO"_s);
    if (!a.ok())
        return;
    // Commitments with an engineering service type: every non-null one, a blank one included.
    FragmentoSQL s{
        u"SELECT B.EMPRESA, CASE WHEN A.TCEMT_TIPOENG = '03' THEN '2' ELSE '1' END AS EMPOP_TIPO, "
        "B.ORGAO AS ORG_CODIGO, '0' || B.UNIDADE AS UNOR_CODIGO, A.NEMPG AS EMP_NUMERO, "
        "EXTRACT(YEAR FROM A.DATAE) AS ANOEMPENHO, A.TCEMT_CODGOBRAS AS EMPOP_CODIGO "
        "FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
        "WHERE (A.TCEMT_TIPOENG IS NOT NULL OR SUBSTRING(A.TCEMT_TIPOENG FROM 1 FOR 1) = '') AND "_s,
        {}};
    s += Fonte::noMesDoBanco(g, u"A.DATAE"_s);
    s += u" ORDER BY A.NEMPG, A.DATAE"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        // Organ and unit are set directly rather than through orgaoUnidade, which keeps the '0'
        // added by the SQL. EMP_Numero here is built by hand, without Ret.
        a.inteiro(u"EMPOP_Tipo"_s, Ret(u"I", campo(q, u"EMPOP_TIPO"_s).trimmed(), 0), kResolverEmpenho);
        a.ds.setString(u"ORG_Codigo", Ret(u"S", campo(q, u"ORG_CODIGO"_s), 2));
        a.ds.setString(u"UNOR_Codigo", Ret(u"S", campo(q, u"UNOR_CODIGO"_s), 3));
        a.ds.setString(u"EMP_Numero",
                       QString(StrZero(6, campo(q, u"EMP_NUMERO"_s)) + u'/' + campo(q, u"ANOEMPENHO"_s)));
        a.ds.setString(u"EMPOP_Codigo", Ret(u"S", campo(q, u"EMPOP_CODIGO"_s), 20));
    });
    a.fechar();
}

void LIQUIDACAO_EMPENHO_FONTE_REC(Aplic2013 &g)
{
    Arquivo a(g, u"LIQUIDACAO_EMPENHO_FONTE_REC"_s);
    if (!a.ok())
        return;
    // This uses the same liquidation filters as LIQUIDACAO_EMPENHO: EXTRA 'N', positive VADEM and
    // TPEM other than RD, DA and AN. Each liquidation gets its allocation's GRUPO_TCE, or 999 when
    // that is null, together with its whole value.
    FragmentoSQL s{
        u"SELECT C.EMPRESA, C.ORGAO AS ORG_CODIGO, C.UNIDADE AS UNOR_CODIGO, "_s + kColunasEmpenho +
            u"A.NUMSUB AS LIQ_NUMERO, EXTRACT(YEAR FROM A.DATAE) AS ANOLIQUIDACAO, "
            "COALESCE(C.GRUPO_TCE, '999') AS FREC_CODIGO, A.VADEM AS LEFR_VALOR "
            "FROM VIEWLIQ A INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
            "INNER JOIN DESDIS C ON C.FICHA = B.FICHA INNER JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA "
            "WHERE C.EXTRA = 'N' AND A.VADEM > 0 AND NOT B.TPEM IN ('RD', 'DA', 'AN') AND "_s,
        {}};
    s += Fonte::noMesDoBanco(g, u"A.DATAE"_s);
    s += u" ORDER BY A.DATAE, B.NEMPG, A.NUMSUB"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        a.orgaoUnidade(q);
        a.ds.setString(u"EMP_Numero", numeroEmpenho(q));
        a.ds.setString(u"LIQ_Numero", numeroAno(campo(q, u"LIQ_NUMERO"_s), campo(q, u"ANOLIQUIDACAO"_s)));
        a.ds.setString(u"FREC_Codigo", Ret(u"S", campo(q, u"FREC_CODIGO"_s), 3));
        a.ds.setString(u"LEFR_Valor", Ret(u"V", campo(q, u"LEFR_VALOR"_s), 2));
    });
    a.fechar();
}

/// One selection of the liquidation items: the liquidations or (`estorno`) their reversals.
FragmentoSQL itensLiquidacao(const Aplic2013 &g, bool estorno)
{
    // Both branches produce the same sixteen columns in the same order. UNION ALL requires this,
    // and the positional ORDER BY in ITEM_LIQUIDACAO_EMPENHO relies on it. A reversal names
    // NUMSUBA, or 1, with entry type '1' and a negated value. A liquidation names its own NUMSUB
    // with type '2' and needs a positive value on a commitment other than RD, AN or DA. Quantity 1
    // and unit 09 are constants.
    FragmentoSQL s{
        u"SELECT D.EMPRESA, D.ORGAO AS ORG_CODIGO, D.UNIDADE AS UNOR_CODIGO, "_s + kColunasEmpenho +
            (estorno ? u"COALESCE(C.NUMSUBA, 1)"_s : u"C.NUMSUB"_s) +
            u" AS LIQ_NUMERO, EXTRACT(YEAR FROM C.DATAE) AS ANOLIQUIDACAO, B.ELEMENTO AS ELDE_CODIGO, "
            "B.DESDOBRO AS SELDE_CODIGO, SUBSTRING(B.BALCO_TCE FROM 10 FOR 2) AS DELDE_CODIGO, "_s +
            (estorno ? u"'1'"_s : u"'2'"_s) +
            u" AS ILIQ_TIPOLANCAMENTO, '1' AS ILIQ_QUANTIDADE, '09' AS ILIQ_UNIDADEMEDIDA, "
            "C.DATAE AS ILIQ_DATA, "_s +
            (estorno ? u"(C.VADEM * -1)"_s : u"C.VADEM"_s) +
            u" AS ILIQ_VALOR, B.TCEMT_TIPOENG AS EMP_OBRATIPO "
            "FROM VIEWLIQ C INNER JOIN DESPES B ON B.PKEMP = C.PKEMP "
            "INNER JOIN DESDIS D ON D.FICHA = B.FICHA WHERE D.EXTRA = 'N' AND "_s +
            (estorno ? u"C.VADEM < 0"_s : u"B.TPEM NOT IN ('RD', 'AN', 'DA') AND C.VADEM > 0"_s) + u" AND "_s,
        {}};
    // Both branches test the month on C.DATAE, the item's own date, not on the commitment's date.
    s += Fonte::noMesDoBanco(g, u"C.DATAE"_s);
    return s;
}

void ITEM_LIQUIDACAO_EMPENHO(Aplic2013 &g)
{
    Arquivo a(g, u"ITEM_LIQUIDACAO_EMPENHO"_s);
    if (!a.ok())
        return;
    FragmentoSQL s = itensLiquidacao(g, false);
    s += u" UNION ALL "_s;
    s += itensLiquidacao(g, true);
    // Positions 14, 4, 6, 11 are item date, commitment, liquidation and entry type. On one date, a
    // reversal ('1') therefore comes before a liquidation ('2') with the same numbers.
    s += u" ORDER BY 14, 4, 6, 11"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        DataSet &ds = a.ds;
        const QString empenho = numeroEmpenho(q);
        const QString elemento = Ret(u"S", campo(q, u"ELDE_CODIGO"_s), 2);
        // The sub-element is kept only for elements 30, 36, 39 and 52. Any other element gets 00.
        // For example, element 33 with sub-element 01 is written as 33 and 00.
        QString subElemento = ocorreEm(campo(q, u"ELDE_CODIGO"_s), u"30,36,39,52"_s)
                                  ? Ret(u"S", campo(q, u"SELDE_CODIGO"_s), 2)
                                  : u"00"_s;
        // Element 30 with sub-element 09 is written as 99. This happens before the detail test
        // below, which therefore sees 99.
        if (elemento == u"30" && subElemento == u"09")
            subElemento = u"99"_s;
        // A detail is taken only for element 30 with sub-element 01 or 39, from characters 10 and
        // 11 of BALCO_TCE as the SQL cuts them. Otherwise it is 00.
        const QString detalhe = elemento == u"30" && (subElemento == u"01" || subElemento == u"39")
                                    ? Ret(u"S", campo(q, u"DELDE_CODIGO"_s), 2)
                                    : u"00"_s;
        a.orgaoUnidade(q);
        ds.setString(u"EMP_Numero", empenho);
        ds.setString(u"LIQ_Numero", numeroAno(campo(q, u"LIQ_NUMERO"_s), campo(q, u"ANOLIQUIDACAO"_s)));
        ds.setString(u"ELDE_Codigo", elemento);
        ds.setString(u"SELDE_Codigo", subElemento);
        ds.setString(u"DELDE_Codigo", detalhe);
        ds.setString(u"ILIQ_TipoLancamento", Ret(u"S", campo(q, u"ILIQ_TIPOLANCAMENTO"_s), 1));
        ds.setString(u"ILIQ_Data", Ret(u"D", campo(q, u"ILIQ_DATA"_s), 10));
        // A detail other than 00 writes the SQL's quantity and unit. With detail 00 the quantity
        // stays unset and the unit is 99.
        if (detalhe != u"00") {
            ds.setString(u"ILIQ_Quantidade", Ret(u"V", campo(q, u"ILIQ_QUANTIDADE"_s), 2));
            ds.setString(u"ILIQ_UnidadeMedida", Ret(u"S", campo(q, u"ILIQ_UNIDADEMEDIDA"_s), 2));
        } else {
            ds.setString(u"ILIQ_UnidadeMedida", u"99"_s);
        }
        ds.setString(u"ILIQ_Valor", Ret(u"V", campo(q, u"ILIQ_VALOR"_s), 2));

        // For element 51 the pair is 5100, since its sub-element was forced to 00. That is why
        // element 51 is tested on its own.
        const QString par = elemento + subElemento;
        if (elemento == u"51" || ocorreEm(par, u"3606,3622,3905,3916,3921"_s)) {
            const QString tipo = campo(q, u"EMP_OBRATIPO"_s);
            const QString resolver = u" => Empenho: "_s + empenho + u" - Elemento: "_s + elemento +
                                     u" - SubElemento: "_s + subElemento + u" - Tipo de Obra: "_s + tipo;
            // A blank type is logged and not written. Type 004 outside pairs 3622 and 3916 is
            // logged and not written. Anything else goes to a.inteiro. For example, element 39,
            // sub-element 05, type 4 pads to 004 with pair 3905 and is logged; element 36,
            // sub-element 22, type 4 is written.
            if (tipo.trimmed().isEmpty())
                g.Log(
                    u"O Campo ILIQ_TipoServicoEngenharia é Obrigatório informar quando o Elemento for 51, "
                    "independentemente do SubElemento ou  o Elemento for 36 e SubElementos for 06 ou 22 ou o "
                    "Elemento for 39 e SubElementos for 05 ou 16 ou 21."_s,
                    resolver, r);
            else if (StrZero(3, tipo) == u"004" && par != u"3622" && par != u"3916")
                g.Log(u"Para o Elemento e SubElemento Escolhido o Campo ILIQ_TipoServicoEngenharia (Tipo de "
                      "Serviço Engenharia) não pode ser 04. OBSERVAÇÃO IMPORTANTE: Somente preencher este "
                      "campo "
                      "com o tipo 04 (Outros Serviços) quando o Elemento for 36 e o SubElemento for 22 ou  o "
                      "Elemento for 39 e o SubElemento for 16. (vide layout Aplic)"_s,
                      resolver, r);
            else
                a.inteiro(u"ILIQ_TipoServicoEngenharia"_s, tipo.trimmed(), resolver);
        }
    });
    a.fechar();
}

void PAGAMENTO_EMPENHO_LIQUIDACAO(Aplic2013 &g)
{
    Arquivo a(g, u"PAGAMENTO_EMPENHO_LIQUIDACAO"_s);
    if (!a.ok())
        return;
    // F is each split's sub-commitment. The liquidation is F.NUMLIQ when set, else the split's own
    // NUMSUB. Grouping by all nine columns keeps one row per order, commitment and liquidation
    // however many splits they have. Ordering by 9, 8, 4, 6 is payment year, order, commitment,
    // liquidation.
    FragmentoSQL s{
        u"SELECT D.EMPRESA, D.ORGAO AS ORG_CODIGO, D.UNIDADE AS UNOR_CODIGO, C.NEMPG AS EMP_NUMERO, "
        "EXTRACT(YEAR FROM C.DATAE) AS ANOEMPENHO, E.NUMSUB AS LIQ_NUMERO, "
        "EXTRACT(YEAR FROM E.DATAE) AS ANOLIQUIDACAO, A.ORDPG AS PGTO_NUMERO, "
        "EXTRACT(YEAR FROM A.DTLAN) AS ANOPAGAMENTO "
        "FROM RATEIO_PAGAMENTO A INNER JOIN DESSUB F ON F.PKEMP = A.PKEMP AND F.NUMSUB = A.NUMSUB "
        "INNER JOIN VIEWLIQ E ON E.PKEMP = F.PKEMP AND E.NUMSUB = COALESCE(F.NUMLIQ, F.NUMSUB) "
        "INNER JOIN DESPES C ON C.PKEMP = A.PKEMP INNER JOIN DESDIS D ON D.FICHA = C.FICHA "
        "WHERE C.TPEM NOT IN ('RD', 'AN', 'DA') AND D.EXTRA = 'N' AND A.VALOR > 0 AND "_s,
        {}};
    s += Fonte::noMesDoBanco(g, u"A.DTLAN"_s);
    s += u" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9 ORDER BY 9, 8, 4, 6"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        a.orgaoUnidade(q);
        a.ds.setString(u"EMP_Numero", numeroAno(campo(q, u"EMP_NUMERO"_s), campo(q, u"ANOEMPENHO"_s)));
        a.ds.setString(u"LIQ_Numero", numeroAno(campo(q, u"LIQ_NUMERO"_s), campo(q, u"ANOLIQUIDACAO"_s)));
        a.ds.setString(u"PGTO_Numero", numeroAno(campo(q, u"PGTO_NUMERO"_s), campo(q, u"ANOPAGAMENTO"_s)));
        // The out-of-order justification is written empty on every record.
        a.ds.setString(u"PGTO_JustificativaForaOrdem", QString());
    });
    a.fechar();
}

/// An amount to the cent as `Ret` writes it, exactly, from text with a point or a comma before
/// the cents.
Decimal centavos(QString valor)
{
    // A comma replaces the point before Ret and Decimal::deTexto. For example, "1234.5" goes in as
    // "1234,5". The Decimal lets PAGAMENTO_EMPENHO_DOCUMENTO add cents without binary rounding,
    // e.g. 0.10 + 0.20 is 0.30.
    return *Decimal::deTexto(Ret(u"V", valor.replace(u'.', u','), 2));
}

void PAGAMENTO_EMPENHO_DOCUMENTO(Aplic2013 &g)
{
    Arquivo a(g, u"PAGAMENTO_EMPENHO_DOCUMENTO"_s);
    if (!a.ok())
        return;
    // The document of a payment: the cash, a cheque, or else the payment order itself.
    const QString caixa = u"C.BALCO LIKE '3111%'"_s;
    const QString semCheque = u"(A.CHEQN IS NULL OR SUBSTRING(A.CHEQN FROM 1 FOR 1) = '')"_s;
    FragmentoSQL s{
        u"SELECT F.EMPRESA, CASE WHEN "_s + caixa + u" THEN 'DINHEIRO' WHEN "_s + semCheque +
            u" THEN CAST(A.ORDPG AS VARCHAR(20)) ELSE A.CHEQN END AS PGTODOC_NUMDOCUMENTO, "
            "CASE WHEN "_s +
            caixa + u" THEN '3' WHEN "_s + semCheque +
            u" THEN '5' ELSE '1' END AS PGTODOC_TIPODOCUMENTO, A.ORDPG AS PGTO_NUMERO, "
            "EXTRACT(YEAR FROM A.DTLAN) AS ANOPAGAMENTO, CASE WHEN "_s +
            caixa + u" THEN NULL ELSE C.BANCO END AS BCO_CODIGO, CASE WHEN "_s + caixa +
            u" THEN ' ' ELSE C.AGENCIA END AS AGN_CODIGO, CASE WHEN "_s + caixa +
            u" THEN NULL WHEN Z.TCEMT_CONTA = 'C' THEN C.CONTAC ELSE CAST(C.CONTA AS VARCHAR(20)) END "
            "AS CCBCO_NUMERO, COALESCE(C.CLASSPI, 0) || '-' || SUBSTRING(C.BALCO FROM 1 FOR 4) AS "
            "CCBCO_TIPO, SUM(A.VALOR) AS PGTODOC_VALOR "
            "FROM RATEIO_PAGAMENTO A INNER JOIN DESCON C ON C.CONTA = A.CONTA "
            "INNER JOIN DESPES E ON E.PKEMP = A.PKEMP INNER JOIN DESDIS F ON F.FICHA = E.FICHA "
            "CROSS JOIN CADCLI Z "
            "WHERE E.TPEM NOT IN ('RD', 'AN', 'DA') AND F.EXTRA = 'N' AND A.VALOR > 0 AND "_s,
        {}};
    s += Fonte::noMesDoBanco(g, u"A.DTLAN"_s);
    // The account columns are part of the grouping, so each paying account forms its own row.
    // Ordering by 5, 4, 2, C.CONTA puts one document's rows in account order, so the record kept
    // is the lowest account's.
    s += u" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, C.CONTA, C.CONTAC, C.CLASSPI, C.BALCO "
         "ORDER BY 5, 4, 2, C.CONTA"_s;
    // percorrer, unlike gravar, leaves appending and posting to the lambda. That is what allows a
    // row to be merged into an earlier record instead of making a new one.
    DataSet &ds = a.ds;
    a.percorrer(s, [&](const ConsultaGeral &q, int) {
        const QString tipoConta = Consultas::AchaTipoContaContabil(campo(q, u"CCBCO_TIPO"_s));
        const QString pagamento = numeroAno(campo(q, u"PGTO_NUMERO"_s), campo(q, u"ANOPAGAMENTO"_s));
        QString documento = campo(q, u"PGTODOC_NUMDOCUMENTO"_s);
        QString tipo;
        // A blank document number falls back to the order number with type 5. This is the same
        // pair the SQL gives when there is no cheque.
        if (!documento.trimmed().isEmpty()) {
            documento = Ret(u"S", documento, 20);
            tipo = Ret(u"S", campo(q, u"PGTODOC_TIPODOCUMENTO"_s), 1);
        } else {
            documento = Ret(u"S", campo(q, u"PGTO_NUMERO"_s), 20);
            tipo = u"5"_s;
        }
        // The same document of the same payment from another account adds to the first record.
        const Decimal valor = centavos(campo(q, u"PGTODOC_VALOR"_s));
        // Example: cheque 555 of order 10 paid 300.00 from one account and 200.00 from another
        // gives one record of 500.00. The record keeps the bank, agency and account of the first
        // row.
        if (ds.locate(u"PGTODOC_NumDocumento;PGTODOC_TipoDocumento;PGTO_Numero"_s,
                      {documento, tipo, pagamento})) {
            // The stored total is read back as text, made exact by centavos, and written with
            // Decimal::texto between edit and post.
            const Decimal total = centavos(ds.asString(u"PGTODOC_Valor")) + valor;
            ds.edit();
            ds.setString(u"PGTODOC_Valor", total.texto());
            ds.post();
            return;
        }
        ds.append();
        ds.setString(u"PGTODOC_NumDocumento", documento);
        ds.setString(u"PGTODOC_TipoDocumento", tipo);
        ds.setString(u"PGTO_Numero", pagamento);
        ds.setString(u"PGTODOC_Valor", Ret(u"V", campo(q, u"PGTODOC_VALOR"_s), 2));
        // Cash records (type 3) get no bank fields. Every other record gets bank, agency, account
        // number and account type, with the four creditor bank fields set empty.
        if (tipo != u"3") {
            ds.setString(u"BCO_Codigo", Ret(u"S", campo(q, u"BCO_CODIGO"_s), 3));
            ds.setString(u"AGN_Codigo", Ret(u"S", campo(q, u"AGN_CODIGO"_s), 10));
            ds.setString(u"CCBCO_Numero", Ret(u"S", campo(q, u"CCBCO_NUMERO"_s), 16));
            ds.setString(u"CCBCO_Tipo", Ret(u"S", tipoConta, 1));
            ds.setString(u"BCO_CodigoCredor", QString());
            ds.setString(u"AGN_CodigoCredor", QString());
            ds.setString(u"CCBCO_NumeroCredor", QString());
            ds.setString(u"CCBCO_TipoCredor", QString());
        }
        ds.post();
    });
    a.fechar();
}

/// The court's withholding type of a withholding by the revenue record (`r`) that received it;
/// the reversals leave out the short-term consignments of 2111301.
QString tipoDesconto(const QString &r, bool estorno)
{
    // b opens a LIKE test on BALCO_TCE of the record named r. In the CASE the first match wins,
    // and the ledger tests come before the revenue-code tests. For example, ledger 2111101 with
    // revenue code 9113.05 gives 10. A null record fails every test and gives 98. With estorno, a
    // 2111301 ledger skips to the later tests and ends as 98 unless its revenue code matches.
    const QString b = r + u".BALCO_TCE LIKE '"_s;
    QString s =
        u"CASE WHEN "_s + r + u".BALCO_TCE = '21111060000' THEN '08' WHEN "_s + b + u"2111102%' THEN '05' "_s;
    if (!estorno)
        s += u"WHEN "_s + b + u"2111301%' THEN '05' "_s;
    s += u"WHEN "_s + b + u"2111201%' OR "_s + b + u"2111202%' OR "_s + b + u"2111302%' THEN '06' WHEN "_s +
         b + u"2111101%' THEN '10' WHEN "_s + b + u"2111103%' THEN '13' WHEN "_s + b +
         u"2111107%' THEN '17' WHEN "_s + r + u".CODRE LIKE '9113.05%' THEN '14' WHEN "_s + r +
         u".CODRE LIKE '1112.04.31%' OR "_s + r + u".CODRE LIKE '1112.04.32%' OR "_s + r +
         u".CODRE LIKE '1112.04.34%' THEN '06' ELSE '98' END"_s;
    return s;
}

/// Where a withholding comes from: '1' for a commitment (`e`) of element 11, else '5'.
QString origemDesconto(const QString &e)
{
    // The commitment's alias is passed because the withholding queries name it B or E.
    return u"CASE WHEN "_s + e + u".ELEMENTO = '11' THEN '1' ELSE '5' END"_s;
}

/// The fields every withholding file begins with.
void camposDesconto(Arquivo &a, const ConsultaGeral &q)
{
    // The query must alias EMP_NUMERO, ANOEMPENHO, LIQ_NUMERO, ANOLIQUIDACAO, DLIQ_ORIGEMDESCONTO
    // and TDBG_CODIGO. Every withholding query in this file does.
    a.orgaoUnidade(q);
    a.ds.setString(u"EMP_Numero", numeroEmpenho(q));
    a.ds.setString(u"LIQ_Numero", numeroAno(campo(q, u"LIQ_NUMERO"_s), campo(q, u"ANOLIQUIDACAO"_s)));
    a.ds.setString(u"DLIQ_OrigemDesconto", Ret(u"S", campo(q, u"DLIQ_ORIGEMDESCONTO"_s), 1));
    a.ds.setString(u"TDBG_Codigo", Ret(u"S", campo(q, u"TDBG_CODIGO"_s), 2));
}

void DESCONTO_LIQUIDADO(Aplic2013 &g)
{
    Arquivo a(g, u"DESCONTO_LIQUIDADO"_s);
    if (!a.ok())
        return;
    // C holds the withholdings, W and Y the order, and A the liquidation through NUMLIQ or NUMSUB.
    // Only complete orders (COMP 'S') of value zero or more are taken, with the month tested on
    // Y.DTPAG. The revenue allocation E is a left join, so a withholding without one reaches
    // tipoDesconto as nulls and gets 98.
    FragmentoSQL s{
        u"SELECT D.EMPRESA, D.ORGAO AS ORG_CODIGO, D.UNIDADE AS UNOR_CODIGO, "_s + kColunasEmpenho +
            u"A.NUMSUB AS LIQ_NUMERO, EXTRACT(YEAR FROM A.DATAE) AS ANOLIQUIDACAO, "_s +
            origemDesconto(u"B"_s) + u" AS DLIQ_ORIGEMDESCONTO, "_s + tipoDesconto(u"E"_s, false) +
            u" AS TDBG_CODIGO, 'DESCONTO DE EMPENHO' AS TDBG_OUTRO, "
            "COALESCE(SUM(C.VALOR), 0) AS DLIQ_VALOR "
            "FROM DESCSUB C INNER JOIN SUBORD W ON W.PKEMP = C.PKEMP AND W.NUMSUB = C.NUMSUB "
            "INNER JOIN DESSUB H ON H.PKEMP = C.PKEMP AND H.NUMSUB = C.NUMSUB "
            "INNER JOIN ORDPAG Y ON Y.ORDPG = W.ORDPG "
            "INNER JOIN VIEWLIQ A ON A.PKEMP = C.PKEMP AND A.NUMSUB = COALESCE(H.NUMLIQ, H.NUMSUB) "
            "INNER JOIN DESPES B ON B.PKEMP = A.PKEMP LEFT JOIN DESDIS D ON D.FICHA = B.FICHA "
            "LEFT JOIN RECDIS E ON E.FICHA = C.FICHA LEFT JOIN RECTAB F ON F.CODRE = E.CODRE "
            "WHERE Y.VALOR >= 0 AND D.EXTRA = 'N' AND Y.COMP = 'S' AND "_s,
        {}};
    s += Fonte::noMesDoBanco(g, u"Y.DTPAG"_s);
    // Positions 1 to 9 leave out the constant TDBG_OUTRO (10) and the sum (11). The file therefore
    // holds one record per liquidation, origin and withholding type.
    s += u" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9 ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        camposDesconto(a, q);
        // TDBG_Codigo is read back after camposDesconto wrote it, so that call must come first.
        // Only type 98 carries the TDBG_Outro text; every other type writes it empty.
        const bool outro = a.ds.asString(u"TDBG_Codigo") == u"98";
        a.ds.setString(u"TDBG_Outro",
                       outro ? Ret(u"S", campo(q, u"TDBG_OUTRO"_s).trimmed(), 255) : QString());
        a.ds.setString(u"DLIQ_Valor", Ret(u"V", campo(q, u"DLIQ_VALOR"_s), 2));
    });
    a.fechar();
}

void ANULACAO_ESTORNO_DESC_LIQUIDAD(Aplic2013 &g)
{
    Arquivo a(g, u"ANULACAO_ESTORNO_DESC_LIQUIDAD"_s);
    if (!a.ok())
        return;
    // The withholdings reversed with a liquidation annulment (A), named by the liquidation it
    // annuls (G).
    FragmentoSQL s{u"SELECT D.EMPRESA, D.ORGAO AS ORG_CODIGO, D.UNIDADE AS UNOR_CODIGO, "_s +
                       kColunasEmpenho +
                       u"G.NUMSUB AS LIQ_NUMERO, EXTRACT(YEAR FROM G.DATAE) AS ANOLIQUIDACAO, "_s +
                       origemDesconto(u"B"_s) + u" AS DLIQ_ORIGEMDESCONTO, "_s + tipoDesconto(u"E"_s, true) +
                       u" AS TDBG_CODIGO, 'ESTORNO DE DESCONTO LIQUIDADO' AS AEDLIQ_MOTIVO, "
                       "(COALESCE(SUM(C.VALOR), 0) * -1) AS AEDLIQ_VALOR "
                       "FROM VIEWLIQ A INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
                       "INNER JOIN DESCSUB C ON C.PKEMP = A.PKEMP AND C.NUMSUB = A.NUMSUB "
                       "INNER JOIN DESDIS D ON D.FICHA = B.FICHA INNER JOIN RECDIS E ON E.FICHA = C.FICHA "
                       "LEFT JOIN RECTAB F ON F.CODRE = E.CODRE "
                       "INNER JOIN DESSUB G ON G.PKEMP = A.PKEMP AND G.NUMSUB = A.NUMSUBA "
                       "WHERE A.VADEM < 0 AND (D.EXTRA = 'N' OR D.BALCO LIKE '3211%') AND "_s,
                   {}};
    s += Fonte::noMesDoBanco(g, u"A.DATAE"_s);
    s += u" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        camposDesconto(a, q);
        a.ds.setString(u"AEDLIQ_Motivo", Ret(u"S", campo(q, u"AEDLIQ_MOTIVO"_s).trimmed(), 255));
        a.ds.setString(u"AEDLIQ_Valor", Ret(u"V", campo(q, u"AEDLIQ_VALOR"_s), 2));
    });
    a.fechar();
}

/// Organ and unit of a withholding at payment: a remainder's (allocation `F` of ledger 3211)
/// come from the commitment's (`E`) former classification.
QString orgaoUnidadeResto(bool cast)
{
    // coluna builds a CASE that takes the commitment's former classification for ledger 3211
    // allocations. With cast set, both branches are CAST to VARCHAR(2). For example, CODLO_ANT
    // 010203 gives organ 02 and unit 03.
    const auto coluna = [cast](const QString &antigo, const QString &atual) -> QString {
        const QString a = cast ? u"CAST("_s + antigo + u" AS VARCHAR(2))"_s : antigo;
        const QString b = cast ? u"CAST("_s + atual + u" AS VARCHAR(2))"_s : atual;
        return u"CASE WHEN F.BALCO LIKE '3211%' THEN "_s + a + u" ELSE "_s + b + u" END"_s;
    };
    return coluna(u"SUBSTRING(E.CODLO_ANT FROM 3 FOR 2)"_s, u"F.ORGAO"_s) + u" AS ORG_CODIGO, "_s +
           coluna(u"SUBSTRING(E.CODLO_ANT FROM 5 FOR 2)"_s, u"F.UNIDADE"_s) + u" AS UNOR_CODIGO, "_s;
}

/// One selection of the withholdings paid: `valor` is the condition on the order's value and
/// `doMes` whether the order is paid in the run's month (else in the financial year).
FragmentoSQL descontosPagos(const Aplic2013 &g, const QString &valor, bool mes)
{
    // The eighteen GROUP BY positions are every column except the final sum (19). RECEIT G is a
    // left join, but DESCON J is joined inner on G.CONTA, so a row appears only when its revenue
    // entry has an account. The document type is 3 for J accounts of ledger 3111, else 5.
    FragmentoSQL s{
        u"SELECT F.EMPRESA, "_s + orgaoUnidadeResto(true) +
            u"E.NEMPG AS EMP_NUMERO, EXTRACT(YEAR FROM E.DATAE) AS ANOEMPENHO, I.NUMSUB AS LIQ_NUMERO, "
            "EXTRACT(YEAR FROM I.DATAE) AS ANOLIQUIDACAO, "_s +
            origemDesconto(u"E"_s) + u" AS DLIQ_ORIGEMDESCONTO, "_s + tipoDesconto(u"D"_s, false) +
            u" AS TDBG_CODIGO, G.NLANC AS DLP_NUMSEQUENCIAL, C.DTPAG AS DLP_DATA, "
            "EXTRACT(YEAR FROM C.DTPAG) AS DLP_EXERCICIOREFERENCIA, EXTRACT(MONTH FROM C.DTPAG) AS "
            "DLP_MESREFERENCIA, CASE WHEN J.BALCO LIKE '3111%' THEN '3' ELSE '5' END AS DLP_TIPODOCUMENTO, "
            "J.BANCO AS BCO_CODIGO, J.AGENCIA AS AGN_CODIGO, CASE WHEN Z.TCEMT_CONTA = 'C' THEN J.CONTAC "
            "ELSE CAST(G.CONTA AS VARCHAR(20)) END AS CCBCO_NUMERO, "
            "COALESCE(J.CLASSPI, 0) || '-' || SUBSTRING(J.BALCO FROM 1 FOR 4) AS CCBCO_TIPO, "
            "SUM(A.VALOR) AS DLP_VALOR "
            "FROM DESCSUB A INNER JOIN SUBORD B ON B.PKEMP = A.PKEMP AND B.NUMSUB = A.NUMSUB "
            "INNER JOIN ORDPAG C ON C.ORDPG = B.ORDPG INNER JOIN RECDIS D ON D.FICHA = A.FICHA "
            "INNER JOIN DESPES E ON E.PKEMP = B.PKEMP INNER JOIN DESDIS F ON F.FICHA = E.FICHA "
            "LEFT JOIN RECEIT G ON G.PKEMP = A.PKEMP AND G.NUMSUB = A.NUMSUB AND G.FICHA = A.FICHA "
            "INNER JOIN DESSUB H ON H.PKEMP = A.PKEMP AND H.NUMSUB = A.NUMSUB "
            "INNER JOIN VIEWLIQ I ON I.PKEMP = H.PKEMP AND I.NUMSUB = COALESCE(H.NUMLIQ, H.NUMSUB) "
            "INNER JOIN DESCON J ON J.CONTA = G.CONTA CROSS JOIN CADCLI Z "
            "WHERE C.COMP = 'S' AND C.VALOR "_s +
            valor + u" AND (F.EXTRA = 'N' OR F.BALCO LIKE '3211%') AND "_s,
        {}};
    // The WHERE text ends in "AND ", so exactly one of these two conditions must follow it. Each
    // branch appends one.
    if (mes)
        s += Fonte::noMesDoBanco(g, u"C.DTPAG"_s);
    else
        s += u"EXTRACT(YEAR FROM C.DTPAG) = "_s + Fonte::anoDoBanco();
    s += u" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18"_s;
    return s;
}

void DESCONTO_LIQUIDADO_PAGO(Aplic2013 &g)
{
    Arquivo a(g, u"DESCONTO_LIQUIDADO_PAGO"_s);
    if (!a.ok())
        return;
    FragmentoSQL s;
    // December 2011 also took the orders of no value of the whole year.
    if (g.Mes == u"12" && g.Ano == u"2011") {
        // In the December 2011 run, orders above zero of the month are joined by orders of zero
        // value from the whole of 2011. Any other run takes the month's orders of zero or more.
        // For example, a 0.00 order paid in March 2011 appears in the December 2011 file.
        s = descontosPagos(g, u"> 0"_s, true);
        s += u" UNION ALL "_s;
        s += descontosPagos(g, u"= 0"_s, false);
    } else {
        s = descontosPagos(g, u">= 0"_s, true);
    }
    // Positions 11, 4, 6, 10 are payment date, commitment, liquidation and sequence. They are
    // valid for both selections of the union, which share one column list.
    s += u" ORDER BY 11, 4, 6, 10"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        DataSet &ds = a.ds;
        const QString tipoConta = Consultas::AchaTipoContaContabil(campo(q, u"CCBCO_TIPO"_s));
        camposDesconto(a, q);
        a.inteiro(u"DLP_NumSequencial"_s, Ret(u"I", campo(q, u"DLP_NUMSEQUENCIAL"_s).trimmed(), 0),
                  kResolverLiquidacao);
        ds.setString(u"DLP_ExercicioReferencia", Ret(u"S", campo(q, u"DLP_EXERCICIOREFERENCIA"_s), 4));
        ds.setString(u"DLP_MesReferencia", Ret(u"S", StrZero(2, campo(q, u"DLP_MESREFERENCIA"_s)), 2));
        ds.setString(u"DLP_Data", Ret(u"D", campo(q, u"DLP_DATA"_s), 10));
        ds.setString(u"DLP_Valor", Ret(u"V", campo(q, u"DLP_VALOR"_s), 2));
        const QString tipo = Ret(u"S", campo(q, u"DLP_TIPODOCUMENTO"_s), 1);
        ds.setString(u"DLP_TipoDocumento", tipo);
        // The SQL yields only 3 or 5, so the bank fields are written for 5 and left unset for 3.
        // The creditor fields are emptied on every record regardless.
        if (ocorreEm(tipo, u"1,2,4,5"_s)) {
            ds.setString(u"BCO_Codigo", Ret(u"S", campo(q, u"BCO_CODIGO"_s), 3));
            ds.setString(u"AGN_Codigo", Ret(u"S", campo(q, u"AGN_CODIGO"_s), 10));
            ds.setString(u"CCBCO_Numero", Ret(u"S", campo(q, u"CCBCO_NUMERO"_s), 16));
            ds.setString(u"CCBCO_Tipo", Ret(u"S", tipoConta, 1));
        }
        ds.setString(u"BCO_CodigoCredor", QString());
        ds.setString(u"AGN_CodigoCredor", QString());
        ds.setString(u"CCBCO_NumeroCredor", QString());
        ds.setString(u"CCBCO_TipoCredor", QString());
    });
    a.fechar();
}

void ANULACAO_ESTORNO_DESC_LIQ_PAGO(Aplic2013 &g)
{
    Arquivo a(g, u"ANULACAO_ESTORNO_DESC_LIQ_PAGO"_s);
    if (!a.ok())
        return;
    // The withholdings of a payment annulled, found through the liquidation annulment (I) and
    // the revenue entry that reverses them (G).
    FragmentoSQL s{
        u"SELECT F.EMPRESA, "_s + orgaoUnidadeResto(false) +
            u"E.NEMPG AS EMP_NUMERO, EXTRACT(YEAR FROM E.DATAE) AS ANOEMPENHO, A.NUMSUB AS LIQ_NUMERO, "
            "EXTRACT(YEAR FROM I.DATAE) AS ANOLIQUIDACAO, "_s +
            origemDesconto(u"E"_s) + u" AS DLIQ_ORIGEMDESCONTO, "_s + tipoDesconto(u"D"_s, true) +
            u" AS TDBG_CODIGO, G.NLANC AS DLP_NUMSEQUENCIAL, 'ANULAÇÃO DE PAGAMENTO' AS AEDLP_MOTIVO, "
            "(A.VALOR * -1) AS AEDLP_VALOR "
            "FROM DESCSUB A INNER JOIN SUBORD B ON B.PKEMP = A.PKEMP AND B.NUMSUB = A.NUMSUB "
            "INNER JOIN ORDPAG C ON C.ORDPG = B.ORDPG INNER JOIN RECDIS D ON D.FICHA = A.FICHA "
            "INNER JOIN DESPES E ON E.PKEMP = B.PKEMP INNER JOIN DESDIS F ON F.FICHA = E.FICHA "
            "INNER JOIN DESSUB I ON I.PKEMP = A.PKEMP AND I.NUMSUBA = A.NUMSUB "
            "INNER JOIN RECEIT G ON G.PKEMP = I.PKEMP AND G.NUMSUB = I.NUMSUB AND G.FICHA = A.FICHA "
            "INNER JOIN DESCON J ON J.CONTA = G.CONTA "
            "WHERE C.COMP = 'S' AND C.VALOR < 0 AND (F.EXTRA = 'N' OR F.BALCO LIKE '3211%') AND "_s,
        {}};
    s += Fonte::noMesDoBanco(g, u"C.DTPAG"_s);
    // Positions 4, 6, 10 are commitment, liquidation and sequence.
    s += u" ORDER BY 4, 6, 10"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        camposDesconto(a, q);
        a.inteiro(u"DLP_NumSequencial"_s, Ret(u"I", campo(q, u"DLP_NUMSEQUENCIAL"_s).trimmed(), 0),
                  kResolverLiquidacao);
        a.ds.setString(u"AEDLP_Motivo", Ret(u"S", campo(q, u"AEDLP_MOTIVO"_s).trimmed(), 255));
        a.ds.setString(u"AEDLP_Valor", Ret(u"V", campo(q, u"AEDLP_VALOR"_s), 2));
    });
    a.fechar();
}

/// The payments of liquidations with their commitment, creditor, allocation, payment order and
/// economic category: the source of the receipts and of the receipt date check. The suite's
/// payments view gives PKEMP, NUMSUB, DTPAG and VAPAG only: the payment order is the one of the
/// sub-commitment (SUBORD).
const QString kPagamentosRecibos =
    u"FROM VIEWVAPAG INNER JOIN DESPES ON DESPES.PKEMP = VIEWVAPAG.PKEMP "
    "INNER JOIN DESSUB ON DESSUB.PKEMP = VIEWVAPAG.PKEMP AND DESSUB.NUMSUB = VIEWVAPAG.NUMSUB "
    "INNER JOIN VIEWLIQ ON VIEWLIQ.PKEMP = DESSUB.PKEMP AND VIEWLIQ.NUMSUB = COALESCE(DESSUB.NUMLIQ, "
    "DESSUB.NUMSUB) "
    "INNER JOIN DESFOR ON DESFOR.CODIF = DESPES.CODIF LEFT JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA "
    "LEFT JOIN SUBORD ON SUBORD.PKEMP = VIEWVAPAG.PKEMP AND SUBORD.NUMSUB = VIEWVAPAG.NUMSUB "
    "LEFT JOIN ORDPAG ON ORDPAG.ORDPG = SUBORD.ORDPG "
    "LEFT JOIN TABCATEC ON (TABCATEC.CATEC = DESPES.CATEC OR TABCATEC.CATEC = DESPES.CATEC_ANT) "_s;

// ------------------------------------------------------------------------ invoices and receipts

const QString kResolverNotas = u"Módulo Contas > Despesa > Liquidação > Numero das Notas Fiscais"_s;

/// The invoice's PDF from the suite's NOTAS folder into the group's folder; a warning when the
/// suite has none of that name.
void copiaPdfNota(Aplic2013 &g, const QString &nome, const QString &aviso, int registro)
{
    // The suite's folder comes from CaminhoDB with D, made native. The PDF is sought in its NOTAS
    // subfolder. The destination is g.pastaNativa() and the name joined without a separator, so
    // that folder text must end with one.
    const QString pasta = TrataErros::CaminhoNativo(TrataErros::CaminhoDB(u"D"_s));
    const QString origem = QDir(pasta).filePath(u"NOTAS/"_s + nome);
    if (!QFileInfo::exists(origem)) {
        g.Advertencia = true;
        g.Log(u"Não foi encontrado o Arquivo PDF da Nota Fiscal. (Empenho/Nº da NF: "_s + aviso + u')',
              kResolverNotas, registro);
        return;
    }
    const QString destino = g.pastaNativa() + nome;
    // QFile::copy does not overwrite an existing file. The earlier copy is removed first so that a
    // second run does not report a failed copy.
    QFile::remove(destino);
    // Both failures only warn. The NOTA_FISCAL record is still written, naming the PDF.
    if (!QFile::copy(origem, destino)) {
        g.Advertencia = true;
        g.Log(
            u"Não foi possível copiar o Arquivo PDF da Nota Fiscal para a pasta de saída. (Empenho/Nº da NF: "_s +
                aviso + u')',
            kResolverNotas, registro);
    }
}

void NOTA_FISCAL(Aplic2013 &g)
{
    Arquivo a(g, u"NOTA_FISCAL"_s);
    if (!a.ok())
        return;
    // Joins the invoice A, its positive liquidation B whose document mentions NOTA FISCAL,
    // commitment C, allocation D and creditor E. The series defaults to NC. MODELO_NF is compared
    // in upper case: NFS-E (ISS) gives 2, NF-E (ICMS) gives 55, anything else 1.
    FragmentoSQL s{
        u"SELECT D.EMPRESA, D.ORGAO AS ORG_CODIGO, D.UNIDADE AS UNOR_CODIGO, C.NEMPG AS EMP_NUMERO, "
        "EXTRACT(YEAR FROM C.DATAE) AS ANOEMPENHO, B.NUMSUB AS LIQ_NUMERO, EXTRACT(YEAR FROM B.DATAE) AS "
        "ANOLIQUIDACAO, E.INSMF AS CG_IDENTIFICACAO, COALESCE(A.SERIE, 'NC') AS NTFSC_SERIE, A.NOTA AS "
        "NTFSC_NUMERO, "
        "A.DTLAN AS NTFSC_DATANOTA, A.VALOR AS NTFSC_VALORNOTA, A.VALOR AS NTFSC_VALORLIQUIDO, "
        "SUBSTRING(C.PRODU FROM 1 FOR 255) AS NTFSC_OBJETO, CASE WHEN UPPER(A.MODELO_NF) = 'NFS-E (ISS)' "
        "THEN 2 "
        "WHEN UPPER(A.MODELO_NF) = 'NF-E (ICMS)' THEN 55 ELSE 1 END AS NTFSC_MODELO, "
        "A.COD_VERIF_ISS AS NTFSC_CODVERIFICACAONFISS, A.NFE_CHAVE_ACESSO AS NTFSC_NUMERONFE, "
        "A.NUMERO_COMPROV AS NTFSC_NUMCOMPROVANTESEFAZMT, A.NOTAFISCAL_PDF AS NTFSC_NOMEARQPDF "
        "FROM NOTA A INNER JOIN VIEWLIQ B ON B.PKEMP = A.PKEMP AND B.NUMSUB = A.NUMSUB "
        "INNER JOIN DESPES C ON C.PKEMP = B.PKEMP INNER JOIN DESDIS D ON D.FICHA = C.FICHA "
        "INNER JOIN DESFOR E ON E.CODIF = C.CODIF "
        "WHERE A.NOTA <> '000000000000' AND D.EXTRA = 'N' AND B.VADEM > 0 AND B.DOC LIKE '%NOTA FISCAL%' AND "_s,
        {}};
    s += Fonte::noMesDoBanco(g, u"A.DTLAN"_s);
    s += u" ORDER BY A.DTLAN, C.NEMPG, B.NUMSUB, A.NOTA"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        DataSet &ds = a.ds;
        const QString empenho = numeroEmpenho(q);
        const QString numero = campo(q, u"NTFSC_NUMERO"_s);
        const QString modelo = campo(q, u"NTFSC_MODELO"_s).trimmed();
        const QString cpf = Funcoes::MascaraCnpjCpfCei(campo(q, u"CG_IDENTIFICACAO"_s));
        // The digits are padded to ten, the last five kept and reformatted. For example,
        // NF-001234567 gives digits 001234567, then 0001234567, then 34567. A number 12 gives
        // 00012.
        const QString sequencia =
            Funcoes::IntZero(5, Funcoes::Right(StrZero(10, Funcoes::OnlyDigit(numero)), 5).toLongLong());
        // Only the file's own name may join a folder.
        const QString pdf =
            QFileInfo(campo(q, u"NTFSC_NOMEARQPDF"_s).trimmed().replace(u'\\', u'/')).fileName();
        g.IncluiDocumento_Diversos(sequencia);
        const QString aviso = empenho + u'/' + numero;

        // An invalid date is only logged. The PDF checks apply to valid dates from 1 July 2013
        // onward with any model other than 55; earlier invoices skip them.
        const QDate data = q.asDate(u"NTFSC_DATANOTA"_s);
        if (!data.isValid()) {
            g.Log(u"Data da Nota Fiscal não pode ser vazia (Empenho n.º "_s + empenho + u')', kResolverNotas,
                  r);
        } else if (data >= QDate(2013, 7, 1) && modelo != u"55") {
            // Paper and service invoices go with their PDF.
            if (pdf.isEmpty()) {
                g.Advertencia = true;
                g.Log(u"Arquivo PDF da Nota Fiscal não foi informado (Empenho/Nº da NF: "_s + aviso + u')',
                      kResolverNotas, r);
            } else {
                // copiaPdfNota receives only the bare name. For example, C:\NOTAS\NF12.pdf in the
                // table becomes NF12.pdf.
                copiaPdfNota(g, pdf, aviso, r);
            }
        }
        QString verificacao;
        // The verification code applies to model 2 only, and defaults to NÃO POSSUI. The access
        // key applies to model 55 only, and a blank key is logged. For other models both stay
        // empty.
        if (modelo == u"2") {
            verificacao = campo(q, u"NTFSC_CODVERIFICACAONFISS"_s);
            if (verificacao.trimmed().isEmpty())
                verificacao = u"NÃO POSSUI"_s;
        }
        QString chave;
        if (modelo == u"55") {
            chave = campo(q, u"NTFSC_NUMERONFE"_s);
            if (chave.trimmed().isEmpty())
                g.Log(u"Numero da NF-e não pode ser vazio (Empenho n.º "_s + empenho + u')',
                      u"Módulo Contas > Liquidação "_s, r);
        }

        a.orgaoUnidade(q);
        ds.setString(u"EMP_Numero", empenho);
        ds.setString(u"LIQ_Numero", numeroAno(campo(q, u"LIQ_NUMERO"_s), campo(q, u"ANOLIQUIDACAO"_s)));
        ds.setString(u"CG_Identificacao", Ret(u"S", cpf, 20));
        ds.setString(u"NTFSC_Serie", Ret(u"S", campo(q, u"NTFSC_SERIE"_s), 3));
        // The first two characters are dropped. For example, 001234567890 becomes 1234567890.
        ds.setString(u"NTFSC_Numero", Ret(u"S", numero.mid(2, 10), 10));
        ds.setString(u"NTFSC_NumeroNFE", Ret(u"S", chave, 44));
        ds.setString(u"NTFSC_NumComprovanteSEFAZMT",
                     Ret(u"S", campo(q, u"NTFSC_NUMCOMPROVANTESEFAZMT"_s), 9));
        a.inteiro(u"NTFSC_Modelo"_s, Ret(u"I", modelo, 0), kResolverNotas);
        ds.setString(u"NTFSC_DataNota", Ret(u"D", campo(q, u"NTFSC_DATANOTA"_s), 10));
        ds.setString(u"NTFSC_ValorNota", Ret(u"V", campo(q, u"NTFSC_VALORNOTA"_s), 2));
        ds.setString(u"NTFSC_ValorLiquido", Ret(u"V", campo(q, u"NTFSC_VALORLIQUIDO"_s), 2));
        // The discount is always 0.00, and the net value equals the gross, because both come from
        // A.VALOR.
        ds.setString(u"NTFSC_ValorDesconto", u"0.00"_s);
        ds.setString(u"NTFSC_Objeto", Ret(u"S", campo(q, u"NTFSC_OBJETO"_s), 255));
        ds.setString(u"NTFSC_CodVerificacaoNFISS", Ret(u"S", verificacao, 20));
        ds.setString(u"NTFSC_NomeArqPDF", Ret(u"S", pdf, 22));
    });
    a.fechar();
}

void RECIBO_PAGTO_EVENTUAL(Aplic2013 &g)
{
    Arquivo a(g, u"RECIBO_PAGTO_EVENTUAL"_s);
    if (!a.ok())
        return;
    // DISTINCT collapses rows repeated through the joins of kPagamentosRecibos. The BALCO_TCE
    // patterns hold the same ten element codes as tipoDocumentoHabil, after 33390. The receipt
    // number is ORDPGSEQ, and the gross and net values are both the paid VAPAG.
    FragmentoSQL s{
        u"SELECT DISTINCT DESDIS.EMPRESA, ORDPAG.ORDPGSEQ AS RPGPS_NUMERO, DESFOR.INSMF AS CG_IDENTIFICACAO, "
        "DESDIS.ORGAO AS ORG_CODIGO, DESDIS.UNIDADE AS UNOR_CODIGO, DESPES.NEMPG AS EMP_NUMERO, "
        "EXTRACT(YEAR FROM DESPES.DATAE) AS ANOEMPENHO, VIEWLIQ.NUMSUB AS LIQ_NUMERO, "
        "EXTRACT(YEAR FROM VIEWLIQ.DATAE) AS ANOLIQUIDACAO, VIEWVAPAG.DTPAG AS RCPGTOEV_DATAEMISSAO, "
        "TABCATEC.NOME AS RCPGTOEV_DESCRICAO, VIEWVAPAG.VAPAG AS RCPGTOEV_VALORBRUTO, "
        "VIEWVAPAG.VAPAG AS RCPGTOEV_VALORLIQUIDO "_s +
            kPagamentosRecibos +
            u"WHERE DESDIS.EXTRA = 'N' AND VIEWLIQ.DOC LIKE '%RECIBO%' AND ("
            "DESPES.BALCO_TCE LIKE '%3339030%' OR DESPES.BALCO_TCE LIKE '%3339032%' "
            "OR DESPES.BALCO_TCE LIKE '%3339035%' OR DESPES.BALCO_TCE LIKE '%3339036%' "
            "OR DESPES.BALCO_TCE LIKE '%3339037%' OR DESPES.BALCO_TCE LIKE '%3339038%' "
            "OR DESPES.BALCO_TCE LIKE '%3339039%' OR DESPES.BALCO_TCE LIKE '%3339051%' "
            "OR DESPES.BALCO_TCE LIKE '%3339052%' OR DESPES.BALCO_TCE LIKE '%3339062%') AND "_s,
        {}};
    s += Fonte::noMesDoBanco(g, u"VIEWVAPAG.DTPAG"_s);
    // Positions 2 to 10 are receipt number, creditor, organ, unit, commitment and its year,
    // liquidation and its year, and payment date.
    s += u" ORDER BY 2, 3, 4, 5, 6, 7, 8, 9, 10"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        DataSet &ds = a.ds;
        ds.setString(u"RPGPS_Numero", Ret(u"S", campo(q, u"RPGPS_NUMERO"_s), 10));
        ds.setString(u"CG_Identificacao",
                     Ret(u"S", Funcoes::MascaraCnpjCpfCei(campo(q, u"CG_IDENTIFICACAO"_s)), 20));
        a.orgaoUnidade(q);
        ds.setString(u"EMP_Numero", numeroEmpenho(q));
        ds.setString(u"LIQ_Numero", numeroAno(campo(q, u"LIQ_NUMERO"_s), campo(q, u"ANOLIQUIDACAO"_s)));
        ds.setString(u"RCPGTOEV_DataEmissao", Ret(u"D", campo(q, u"RCPGTOEV_DATAEMISSAO"_s), 10));
        ds.setString(u"RCPGTOEV_Descricao", Ret(u"S", campo(q, u"RCPGTOEV_DESCRICAO"_s), 120));
        ds.setString(u"RCPGTOEV_ValorBruto", Ret(u"V", campo(q, u"RCPGTOEV_VALORBRUTO"_s), 2));
        ds.setString(u"RCPGTOEV_ValorLiquido", Ret(u"V", campo(q, u"RCPGTOEV_VALORLIQUIDO"_s), 2));
    });
    a.fechar();
}

// Each entry pairs an output name with its generator. The name matches the one that generator
// passes to Arquivo, and despesa() exposes the entries in this order.
constexpr Geradores::Gerador kGeradores[] = {
    {"EMPENHO"_L1, &EMPENHO},
    {"ANULACAO_EMPENHO"_L1, &ANULACAO_EMPENHO},
    {"LIQUIDACAO_EMPENHO"_L1, &LIQUIDACAO_EMPENHO},
    {"ANULACAO_LIQUIDACAO_EMPENHO"_L1, &ANULACAO_LIQUIDACAO_EMPENHO},
    {"PAGAMENTO_EMPENHO"_L1, &PAGAMENTO_EMPENHO},
    {"ANULACAO_PAGAMENTO_EMPENHO"_L1, &ANULACAO_PAGAMENTO_EMPENHO},
    {"EMPENHO_SUBFUNCAO"_L1, &EMPENHO_SUBFUNCAO},
    {"EMPENHO_OBRA_PROJETO"_L1, &EMPENHO_OBRA_PROJETO},
    {"LIQUIDACAO_EMPENHO_FONTE_REC"_L1, &LIQUIDACAO_EMPENHO_FONTE_REC},
    {"ITEM_LIQUIDACAO_EMPENHO"_L1, &ITEM_LIQUIDACAO_EMPENHO},
    {"PAGAMENTO_EMPENHO_LIQUIDACAO"_L1, &PAGAMENTO_EMPENHO_LIQUIDACAO},
    {"PAGAMENTO_EMPENHO_DOCUMENTO"_L1, &PAGAMENTO_EMPENHO_DOCUMENTO},
    {"DESCONTO_LIQUIDADO"_L1, &DESCONTO_LIQUIDADO},
    {"DESCONTO_LIQUIDADO_PAGO"_L1, &DESCONTO_LIQUIDADO_PAGO},
    {"ANULACAO_ESTORNO_DESC_LIQUIDAD"_L1, &ANULACAO_ESTORNO_DESC_LIQUIDAD},
    {"ANULACAO_ESTORNO_DESC_LIQ_PAGO"_L1, &ANULACAO_ESTORNO_DESC_LIQ_PAGO},
    {"NOTA_FISCAL"_L1, &NOTA_FISCAL},
    {"RECIBO_PAGTO_EVENTUAL"_L1, &RECIBO_PAGTO_EVENTUAL},
};

} // namespace

std::span<const Geradores::Gerador> Geradores::despesa()
{
    // The span refers to a namespace-level constexpr array of static storage, so it stays valid
    // after the return.
    return kGeradores;
}

QString Despesa::AchaCNPJFornecedor(Aplic2013 &g, const QString &cnpj)
{
    // A lookup that fails ends the run (ConsultaGeral throws); it never reads as "no supplier".
    ConsultaGeral q;
    // Among suppliers sharing the INSMF, the one with the lowest CODIF is returned. The value is
    // bound as a parameter.
    q.abrir(g.dm().Conexao(), u"SELECT FIRST 1 NOME FROM DESFOR WHERE INSMF = ? ORDER BY CODIF"_s, {cnpj});
    // When no supplier matches, the result is an empty QString.
    return q.eof() ? QString() : q.value(u"NOME"_s).toString();
}

namespace {

QString chaveLiquidacao(qint64 nempg, qint64 numSub)
{
    // For example, commitment 42 and sub-commitment 3 give 42/3. Both the map and the lookup build
    // keys through this function from integers, so padded or spaced text such as " 0042" still
    // finds 42/3.
    return QString::number(nempg) + u'/' + QString::number(numSub);
}

} // namespace

QHash<QString, Despesa::PagamentoRecibo> Despesa::PagamentosRecibos(Aplic2013 &g)
{
    // One query for the file instead of one per liquidation: the payments view is read whole
    // each time it is queried, so a query per row costs the file the square of its rows. The
    // rows come in the order in which each liquidation's own query would give them (its
    // DISTINCT sorts them), and the first of each liquidation is the one the check reads.
    QString sql = u"SELECT DISTINCT DESPES.NEMPG, VIEWLIQ.NUMSUB, ORDPAG.DATAE AS DATALIQ, "
                  "ORDPAG.DATAE AS DATAPAG, "_s +
                  tipoDocumentoHabil(u"DESPES.ELEMENTO"_s, u"VIEWLIQ.DOC"_s) + u" AS TIPODOC "_s +
                  kPagamentosRecibos +
                  u"WHERE DESDIS.EXTRA = 'N' "
                  "AND (DESPES.BALCO_TCE LIKE '%3339035%' OR DESPES.BALCO_TCE LIKE '%3339036%' "
                  "OR DESPES.BALCO_TCE LIKE '%3339039%')"_s;
    QVariantList valores;
    // The company filter is added only when Entidade converts to a positive integer; otherwise all
    // companies are read. The value is bound through valores.
    if (g.Entidade.toInt() > 0) {
        sql += u" AND DESDIS.EMPRESA = ?"_s;
        valores << g.Entidade.toInt();
    }
    // Positions 1 to 5 sort by commitment, liquidation, the order's date (3 and 4 are the same
    // column) and type. The first row kept for a liquidation therefore carries its earliest order
    // date.
    sql += u" ORDER BY 1, 2, 3, 4, 5"_s;
    QHash<QString, PagamentoRecibo> pagamentos;
    g.Consulta(sql, valores, [&](const ConsultaGeral &c) {
        const QString chave = chaveLiquidacao(c.asInteger(u"NEMPG"_s), c.asInteger(u"NUMSUB"_s));
        // Later rows of the same liquidation are ignored. Each entry stores the order's date as
        // regional text and the type from tipoDocumentoHabil.
        if (!pagamentos.contains(chave))
            pagamentos.insert(chave, {textoRegional(c.value(u"DATALIQ"_s)), campo(c, u"TIPODOC"_s)});
    });
    return pagamentos;
}

void Despesa::VerificaDataPagamento(Aplic2013 &g, const QHash<QString, PagamentoRecibo> &pagamentos,
                                    const QString &nempg, const QString &numSub, const QString &dataLiq)
{
    const auto p =
        pagamentos.constFind(chaveLiquidacao(nempg.trimmed().toLongLong(), numSub.trimmed().toLongLong()));
    // Only receipt liquidations, type 2, are checked. A liquidation not found in the map, or of
    // any other type, returns silently.
    if (p == pagamentos.constEnd() || p->tipoDoc.trimmed() != u"2")
        return;
    // The check compares text, so both dates must be in the same written form. For example, a
    // liquidation of 10/03/2013 paid by an order dated 12/03/2013 sets g.Advertencia and logs,
    // pointing at g.CdsGeral.recNo() rather than at the file's row.
    if (p->dataLiq != dataLiq) {
        g.Advertencia = true;
        g.Log(u"ADVERTÊNCIA: Para Liquidação de RECIBOS a Data precisa ser a mesma data da Liquidação."_s,
              u"Módulo Contas > Ordem de Pagamento > Empenho: '"_s + nempg + u'\'', g.CdsGeral.recNo());
    }
}
