// Advances with their returns and accounts, daily allowances with their requests and annulments,
// and the remainders to pay with their movements.

#include "aplic/Aplic2013.h"
#include "aplic/Arquivo.h"
#include "aplic/Geradores.h"
#include "aplic/Numeracao.h"
#include "shell/Funcoes.h"

#include <QDate>
#include <QHash>

#include <utility>

using namespace Qt::StringLiterals;

using Fonte::campo;
using Fonte::vazio;
using Funcoes::Ret;
using Funcoes::StrZero;
using Numeracao::FragmentoSQL;

namespace {

// Menu paths handed to Log together with each message, naming where in the accounting module the
// data behind an error is kept; the four are shared by several generators below.
const QString kResolverEmpenho = u"Módulo Contas > Despesa > 1 - Empenho"_s;
const QString kResolverMatricula =
    u"Módulo Contas > Cadastros Auxiliares > Fornecedores > Aba Outras Opções > Matricula"_s;
const QString kResolverAdiantamentos = u"Módulo Contas > Prestação de Contas > 1 - Adiantamentos"_s;
const QString kResolverDiarias = u"Módulo Contas > Liquidação > Diárias"_s;

/// The court's process number of an advance or allowance: the commitment number with eleven
/// digits, "/", the year.
QString processo(const QString &numero, const QString &ano)
{
    // Worked example: numero "123" gives "00000000123/" followed by the year, so with a four-digit
    // year the text has sixteen characters, the width the callers give SOLIC_NumProcesso.
    return StrZero(11, numero) + u'/' + ano;
}

/// The court's NNNNNN/AAAA of a commitment.
QString numeroAno(const QString &numero, const QString &ano)
{
    // For numero "45" the text is "000045/" plus the year; with a four-digit year that is exactly
    // the eleven characters handed to Ret here.
    return Ret(u"S", StrZero(6, numero) + u'/' + ano, 11);
}

/// The official's registration as the court takes it: ten digits, zero-padded.
QString matricula(const ConsultaGeral &q)
{
    // Makes no check of its own: an empty registration is reported by verificaMatricula, or by the
    // caller's own test in SOLICITACAO.
    return Ret(u"S", Funcoes::StrZero1(campo(q, u"PESS_MATRICULA"_s), 10), 10);
}

/// The columns every advance file shares (B the advance, E its creditor, C its allocation).
const QString kColunasAdiantamento =
    u"C.EMPRESA, B.NEMPG AS SOLIC_NUMPROCESSO, EXTRACT(YEAR FROM B.DATAE) AS ANOEMP, "
    u"SUBSTRING(E.MATRICULA FROM 1 FOR 10) AS PESS_MATRICULA, "
    u"CASE WHEN B.CATEC LIKE '3.3.90.30%' THEN '1' ELSE '2' END AS ADTO_TIPO, "_s;

/// The error of an advance whose official has no registration.
void verificaMatricula(Aplic2013 &g, const ConsultaGeral &q, int r)
{
    // Only logs: the caller goes on to set every field, so the row is still written after the
    // message.
    if (vazio(q, u"PESS_MATRICULA"_s))
        g.Log(u"Matricula do Fornecedor/Servidor não pode ser vazia (Empenho n.º "_s +
                  campo(q, u"SOLIC_NUMPROCESSO"_s) + u')',
              kResolverMatricula, r);
}

// ------------------------------------------------------------------------------------ advances

void ADIANTAMENTO(Aplic2013 &g)
{
    // Pattern shared by every generator here: Arquivo is opened by the file's name, and when ok()
    // is false the function returns at once, running no query and never reaching fechar.
    Arquivo a(g, u"ADIANTAMENTO"_s);
    if (!a.ok())
        return;
    // Selects the month's advances (TPEM 'AD'); the law number and its year come from scalar
    // subqueries on PARAMORC, so every row repeats the same law.
    FragmentoSQL s{
        u"SELECT "_s + kColunasAdiantamento +
            u"B.NEMPG AS EMP_NUMERO, B.DATAE AS ADTO_DATA, B.VADEM AS ADTO_VALOR, "
            u"SUBSTRING(B.PRODU FROM 1 FOR 120) AS ADTO_OBJETIVO, (SELECT P.LEI FROM PARAMORC P) AS "
            u"LEI_NUMERO, (SELECT EXTRACT(YEAR FROM P.DTLEI) FROM PARAMORC P) AS ANOLEI, "
            u"D.DECRETO, C.ORGAO AS ORG_CODIGO, C.UNIDADE AS UNOR_CODIGO "
            u"FROM DESPES B LEFT JOIN DESFOR E ON E.CODIF = B.CODIF "
            u"INNER JOIN DESDIS C ON C.FICHA = B.FICHA "
            u"LEFT JOIN DESALD D ON D.FICHA = C.FICHA AND "_s,
        {}};
    // The decree's month test is placed inside the LEFT JOIN's ON clause rather than in WHERE, so
    // an advance whose allocation had no decree launched in the month is still selected, with
    // DECRETO null.
    s += Fonte::noMesDoBanco(g, u"D.DTLAN"_s);
    s += u" WHERE B.TPEM = 'AD' AND "_s;
    s += Fonte::noMesDoBanco(g, u"B.DATAE"_s);
    // An advance with several decrees in the month yields one row per decree; sorting by DECRETO
    // last keeps those rows together under their commitment number and date.
    s += u" ORDER BY B.NEMPG, B.DATAE, D.DECRETO"_s;
    // Built once, before any row, from the run's month and year strings, so every advance of the
    // run carries the same limit date.
    const QString limite = Funcoes::PegaDia(g.Mes, g.Ano) + u'/' + g.Mes + u'/' + g.Ano;
    // gravar runs the source and calls this lambda per row with the row q and its position r; r is
    // handed on to every Log call so the message points at that row.
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        if (vazio(q, u"ADTO_OBJETIVO"_s))
            g.Log(u"Histórico do Empenho não pode ser vazia (Empenho n.º "_s +
                      campo(q, u"SOLIC_NUMPROCESSO"_s) + u')',
                  kResolverEmpenho, r);
        verificaMatricula(g, q, r);
        const QString lei = Fonte::leiDaLinha(g, u"ORCAMENTO"_s, q);
        // Trimmed so a blank decree counts as none and DECR_Numero is written empty; otherwise
        // decree "42" becomes "00042/" followed by the law's year.
        const QString decreto = campo(q, u"DECRETO"_s).trimmed();

        DataSet &ds = a.ds;
        ds.setString(u"SOLIC_NumProcesso", processo(campo(q, u"SOLIC_NUMPROCESSO"_s), campo(q, u"ANOEMP"_s)));
        ds.setString(u"PESS_Matricula", matricula(q));
        ds.setString(u"ADTO_Tipo", Ret(u"S", campo(q, u"ADTO_TIPO"_s), 1));
        ds.setString(u"ADTO_Data", Ret(u"D", campo(q, u"ADTO_DATA"_s), 10));
        ds.setString(u"ADTO_DataLimite", limite);
        ds.setString(u"ADTO_Valor", Ret(u"V", campo(q, u"ADTO_VALOR"_s), 2));
        ds.setString(u"ADTO_Objetivo", Ret(u"S", campo(q, u"ADTO_OBJETIVO"_s), 120));
        ds.setString(u"LEI_Numero", Ret(u"S", lei, 10));
        ds.setString(u"DECR_Numero", decreto.isEmpty()
                                         ? QString()
                                         : Ret(u"S", StrZero(5, decreto) + u'/' + campo(q, u"ANOLEI"_s), 10));
        a.orgaoUnidade(q);
        ds.setString(u"EMP_Numero", numeroAno(campo(q, u"EMP_NUMERO"_s), campo(q, u"ANOEMP"_s)));
    });
    // Reached only when ok() held at the start; every generator here ends the same way once its
    // rows are written.
    a.fechar();
}

void DEVOLUCAO_ADIANTAMENTO(Aplic2013 &g)
{
    Arquivo a(g, u"DEVOLUCAO_ADIANTAMENTO"_s);
    if (!a.ok())
        return;
    // The refund names its own commitment as the process (C is the refund itself).
    FragmentoSQL s{u"SELECT D.EMPRESA, C.NEMPG AS SOLIC_NUMPROCESSO, EXTRACT(YEAR FROM C.DATAE) AS ANOEMP, "
                   u"SUBSTRING(E.MATRICULA FROM 1 FOR 10) AS PESS_MATRICULA, "
                   u"CASE WHEN B.CATEC LIKE '3.3.90.30%' THEN '1' ELSE '2' END AS ADTO_TIPO, "
                   u"B.NEMPG AS DVADTO_NUMDOCUMENTO, '2' AS DVADTO_TIPODOCUMENTO, B.DATAE AS DVADTO_DATA, "
                   u"CASE WHEN B.VADEM < 0 THEN B.VADEM * -1 ELSE B.VADEM END AS DVADTO_VALOR "
                   u"FROM DESPES B INNER JOIN DESPES C ON C.PKEMP = B.PKEMP "
                   u"LEFT JOIN DESFOR E ON E.CODIF = B.CODIF INNER JOIN DESDIS D ON D.FICHA = B.FICHA "
                   u"WHERE B.TPEM = 'DA' AND "_s,
                   {}};
    // The month is tested on the refund's own date B.DATAE, while the process number and year come
    // from C, the commitment it is joined to by PKEMP.
    s += Fonte::noMesDoBanco(g, u"B.DATAE"_s);
    s += u" ORDER BY B.DATAE, B.NEMPG"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        verificaMatricula(g, q, r);
        DataSet &ds = a.ds;
        ds.setString(u"SOLIC_NumProcesso", processo(campo(q, u"SOLIC_NUMPROCESSO"_s), campo(q, u"ANOEMP"_s)));
        ds.setString(u"PESS_Matricula", matricula(q));
        ds.setString(u"ADTO_Tipo", Ret(u"S", campo(q, u"ADTO_TIPO"_s), 1));
        ds.setString(u"DVADTO_Data", Ret(u"D", campo(q, u"DVADTO_DATA"_s), 10));
        ds.setString(u"DVADTO_TipoDocumento", Ret(u"S", campo(q, u"DVADTO_TIPODOCUMENTO"_s), 1));
        ds.setString(u"DVADTO_NumDocumento", Ret(u"S", campo(q, u"DVADTO_NUMDOCUMENTO"_s), 10));
        // The query already turns a negative VADEM positive, so a refund stored as -150.00 is
        // written as 150.00.
        ds.setString(u"DVADTO_Valor", Ret(u"V", campo(q, u"DVADTO_VALOR"_s), 2));
    });
    a.fechar();
}

/// The source of the rendering of accounts of the month, with `documentos` one row per document.
FragmentoSQL prestacoes(const Aplic2013 &g, bool documentos)
{
    // Both rendering files read this source, so their rows share one order (rendering date,
    // commitment, sub-number); the document variant only adds columns, a join and the document
    // number to the sort.
    FragmentoSQL s{
        u"SELECT "_s + kColunasAdiantamento + u"A.DTPRESTACAO AS PCAD_DATA, 'S' AS PCAD_APROVADA"_s, {}};
    // The document columns begin with a comma because the base column list ends without one.
    if (documentos)
        s += u", D.DOCUM AS PCADDOC_NUMDOCUMENTO, '9' AS PCADDOC_TIPODOCUMENTO, '' AS PCADDOC_CPF_CNPJ, "
             u"D.NOME AS PCADDOC_CREDOR, D.PRODU AS PCADDOC_OBJETODESPESA, D.TOTAL AS PCADDOC_VALOR"_s;
    s += u" FROM DESPESAD A INNER JOIN DESPES B ON B.PKEMP = A.PKEMP LEFT JOIN DESFOR E ON E.CODIF = B.CODIF "
         u"INNER JOIN DESDIS C ON C.FICHA = B.FICHA "_s;
    if (documentos)
        s += u"LEFT JOIN DESPESADDOC D ON D.PKEMP = A.PKEMP AND D.NUMSUB = A.NUMSUB "_s;
    s += u"WHERE B.TPEM = 'AD' AND "_s;
    // The month is taken from the rendering date DTPRESTACAO, not from the advance's date.
    s += Fonte::noMesDoBanco(g, u"A.DTPRESTACAO"_s);
    s += documentos ? u" ORDER BY A.DTPRESTACAO, B.NEMPG, A.NUMSUB, D.DOCUM"_s
                    : u" ORDER BY A.DTPRESTACAO, B.NEMPG, A.NUMSUB"_s;
    return s;
}

void PRESTACAO_CONTAS_ADIANTAMENTO(Aplic2013 &g)
{
    Arquivo a(g, u"PRESTACAO_CONTAS_ADIANTAMENTO"_s);
    if (!a.ok())
        return;
    // One row per rendering; since the query marks every rendering approved ('S'), the refusal
    // reason and the measures below are written empty.
    a.gravar(prestacoes(g, false), [&](const ConsultaGeral &q, int r) {
        verificaMatricula(g, q, r);
        DataSet &ds = a.ds;
        ds.setString(u"SOLIC_NumProcesso", processo(campo(q, u"SOLIC_NUMPROCESSO"_s), campo(q, u"ANOEMP"_s)));
        ds.setString(u"PESS_Matricula", matricula(q));
        ds.setString(u"ADTO_Tipo", Ret(u"S", campo(q, u"ADTO_TIPO"_s), 1));
        ds.setString(u"PCAD_Data", Ret(u"D", campo(q, u"PCAD_DATA"_s), 10));
        ds.setString(u"PCAD_Aprovada", Ret(u"S", campo(q, u"PCAD_APROVADA"_s), 1));
        ds.setString(u"PCAD_MotivoNaoAprovacao", QString());
        ds.setString(u"PCAD_Providencias", QString());
    });
    a.fechar();
}

void PRESTACAO_CONTAS_ADIANT_DOC(Aplic2013 &g)
{
    Arquivo a(g, u"PRESTACAO_CONTAS_ADIANT_DOC"_s);
    if (!a.ok())
        return;
    a.gravar(prestacoes(g, true), [&](const ConsultaGeral &q, int r) {
        verificaMatricula(g, q, r);
        // Trimmed once because the same value chooses whether a CPF/CNPJ is written and is passed
        // to the integer field.
        const QString tipo = campo(q, u"PCADDOC_TIPODOCUMENTO"_s).trimmed();
        // Only a document of type 1 names its issuer's CPF/CNPJ.
        const QString cpfCnpj =
            tipo == u"1" ? Funcoes::MascaraCnpjCpfCei(campo(q, u"PCADDOC_CPF_CNPJ"_s)) : QString();
        DataSet &ds = a.ds;
        ds.setString(u"SOLIC_NumProcesso", processo(campo(q, u"SOLIC_NUMPROCESSO"_s), campo(q, u"ANOEMP"_s)));
        ds.setString(u"PESS_Matricula", matricula(q));
        ds.setString(u"PCADDOC_NumDocumento", Ret(u"S", campo(q, u"PCADDOC_NUMDOCUMENTO"_s), 44));
        a.inteiro(u"PCADDOC_TipoDocumento"_s, Ret(u"I", tipo, 0), kResolverAdiantamentos);
        ds.setString(u"ADTO_Tipo", Ret(u"S", campo(q, u"ADTO_TIPO"_s), 1));
        ds.setString(u"PCAD_Data", Ret(u"D", campo(q, u"PCAD_DATA"_s), 10));
        ds.setString(u"PCADDOC_CPF_CNPJ", Ret(u"S", cpfCnpj, 20));
        ds.setString(u"PCADDOC_Credor", Ret(u"S", campo(q, u"PCADDOC_CREDOR"_s), 80));
        ds.setString(u"PCADDOC_ObjetoDespesa", Ret(u"S", campo(q, u"PCADDOC_OBJETODESPESA"_s), 255));
        ds.setString(u"PCADDOC_Valor", Ret(u"V", campo(q, u"PCADDOC_VALOR"_s), 2));
    });
    a.fechar();
}

void SOLICITACAO(Aplic2013 &g)
{
    Arquivo a(g, u"SOLICITACAO"_s);
    if (!a.ok())
        return;
    // Advances paid in the month, then daily allowances paid in the month.
    FragmentoSQL s{
        u"SELECT C.EMPRESA, B.NEMPG AS SOLIC_NUMPROCESSO, "
        u"CAST(EXTRACT(YEAR FROM B.DATAE) AS VARCHAR(4)) AS ANOEMP, V.DTPAG AS SOLIC_DATAPROCESSO, "
        u"CAST('2' AS VARCHAR(1)) AS SOLIC_TIPO, "
        u"CAST(SUBSTRING(B.PRODU FROM 1 FOR 255) AS VARCHAR(255)) AS SOLIC_DESCRICAO, "
        u"CAST(A.MATRICULA AS VARCHAR(20)) AS PESS_MATRICULA, "
        u"CAST(' ' AS VARCHAR(30)) AS VEIC_IDENTIFICACAO "
        u"FROM VIEWLIQ V INNER JOIN DESPESAD A ON A.PKEMP = V.PKEMP "
        u"INNER JOIN DESPES B ON B.PKEMP = V.PKEMP INNER JOIN DESDIS C ON C.FICHA = B.FICHA "
        u"WHERE B.TPEM = 'AD' AND "_s,
        {}};
    // The advance branch takes its month from the payment date V.DTPAG in VIEWLIQ; the CASTs in
    // both branches give each column one type, which UNION ALL needs as it matches columns by
    // position, and only this first branch's aliases name them.
    s += Fonte::noMesDoBanco(g, u"V.DTPAG"_s);
    // Second branch: allowances from TCMCE_DIARIA, tagged SOLIC_TIPO '1' against '2' for advances,
    // with the month tested on the commitment's DTPAG.
    s += u" UNION ALL SELECT B.EMPRESA, D.NEMPG, CAST(EXTRACT(YEAR FROM D.DATAE) AS VARCHAR(4)), D.DTPAG, "
         u"CAST('1' AS VARCHAR(1)), CAST(SUBSTRING(A.MOTIVO FROM 1 FOR 255) AS VARCHAR(255)), "
         u"CAST(A.MATRICULA AS VARCHAR(20)), CAST(' ' AS VARCHAR(30)) "
         u"FROM TCMCE_DIARIA A INNER JOIN DESPES D ON D.PKEMP = A.PKEMP "
         u"INNER JOIN DESDIS B ON B.FICHA = D.FICHA WHERE "_s;
    s += Fonte::noMesDoBanco(g, u"D.DTPAG"_s);
    // Positional: 4 is SOLIC_DATAPROCESSO, 2 SOLIC_NUMPROCESSO and 5 SOLIC_TIPO, so requests sort
    // by payment date, then number, with advances and allowances interleaved.
    s += u" ORDER BY 4, 2, 5"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        const QString numero = campo(q, u"SOLIC_NUMPROCESSO"_s);
        QString numProcesso;
        // A blank number is logged and leaves numProcesso empty instead of formatting
        // "00000000000/" plus the year; the row is still written.
        if (numero.trimmed().isEmpty())
            g.Log(u"Número do Processo não pode ser vazia (Empenho n.º "_s + numero + u')',
                  kResolverAdiantamentos, r);
        else
            numProcesso = processo(numero, campo(q, u"ANOEMP"_s));
        // Unlike the other checks here, a missing registration also sets g.Advertencia and its
        // message is prefixed ADVERTENCIA.
        if (vazio(q, u"PESS_MATRICULA"_s)) {
            g.Advertencia = true;
            g.Log(u"ADVERTENCIA: Matricula do Fornecedor/Servidor não pode ser vazia (Empenho n.º "_s +
                      numero + u')',
                  kResolverMatricula, r);
        }
        if (vazio(q, u"SOLIC_DESCRICAO"_s))
            g.Log(u"Descrição da Solicitação não pode ser vazia (Empenho n.º "_s + numero + u')',
                  kResolverAdiantamentos, r);
        DataSet &ds = a.ds;
        ds.setString(u"SOLIC_NumProcesso", Ret(u"S", numProcesso, 16));
        a.inteiro(u"SOLIC_Tipo"_s, Ret(u"I", campo(q, u"SOLIC_TIPO"_s), 0), kResolverAdiantamentos);
        // A null payment date leaves the field empty instead of being passed to Ret.
        ds.setString(u"SOLIC_DataProcesso", vazio(q, u"SOLIC_DATAPROCESSO"_s)
                                                ? QString()
                                                : Ret(u"D", campo(q, u"SOLIC_DATAPROCESSO"_s), 10));
        ds.setString(u"PESS_Matricula", matricula(q));
        ds.setString(u"SOLIC_Descricao", Ret(u"S", campo(q, u"SOLIC_DESCRICAO"_s), 255));
        ds.setString(u"VEIC_Identificacao", Ret(u"S", campo(q, u"VEIC_IDENTIFICACAO"_s), 30));
    });
    a.fechar();
}

// ---------------------------------------------------------------------------- daily allowances

/// The allowance's beneficiary as its identification type says: the registration's digits
/// (ten, zero-padded) for type 1, the CPF's digits for type 2, nothing for any other type.
QString identificacaoDiaria(const QString &tipo, const ConsultaGeral &q)
{
    if (tipo == u"1") {
        // Example: registration "A-12" gives "12" and then "0000000012"; an empty registration is
        // returned as is rather than padded to ten zeros, so DIARIA can detect and log it.
        const QString d = Funcoes::OnlyDigit(campo(q, u"MATRICULA"_s)).trimmed();
        return d.isEmpty() ? d : StrZero(10, d);
    }
    // The CPF's digits are returned unpadded.
    if (tipo == u"2")
        return Funcoes::OnlyDigit(campo(q, u"CPF"_s)).trimmed();
    // Any other type, the empty one included, yields empty text; DIARIA logs an empty type and an
    // empty identification as separate messages.
    return {};
}

/// An occupation code of six digits written as 1234.56; any other as its digits.
QString codigoCargo(const QString &codigo)
{
    const QString d = Funcoes::OnlyDigit(codigo).trimmed();
    // "123456" becomes "1234.56", seven characters, the width CFPESS_Codigo is given below;
    // "12-34" becomes "1234".
    return d.size() == 6 ? d.left(4) + u'.' + d.right(2) : d;
}

void DIARIA(Aplic2013 &g)
{
    Arquivo a(g, u"DIARIA"_s);
    if (!a.ok())
        return;
    FragmentoSQL s{
        u"SELECT B.EMPRESA, A.CPF, D.NEMPG AS SOLIC_NUMPROCESSO, D.NEMPG AS EMP_NUMERO, "
        u"A.TIPO_IDENTIF AS DIAR_IDENTIFICTIPO, A.MATRICULA, (SELECT CADCLI.CID FROM CADCLI) AS "
        u"CIDADEORIGEM, EXTRACT(YEAR FROM A.DT_SAIDA) AS ANOEMPENHO, A.DT_SAIDA AS DIAR_DATASAIDA, "
        u"A.DT_CHEGADA AS DIAR_DATARETORNO, A.VLR_TOTAL AS DIAR_VALOR, A.QTD AS DIAR_QTDEDIARIA, "
        u"SUBSTRING(A.TIPODIARIA FROM 1 FOR 1) AS CFPESSD_TIPODIARIA, "
        u"SUBSTRING(A.NATUREZADIARIA FROM 1 FOR 2) AS CFPESSD_NATUREZADIARIA, "
        u"A.CARGO_CODIGO AS CFPESS_CODIGO, A.DATADOCUMENTODIARIA AS CFPESSD_DATADOCUMENTODIARIA, "
        u"A.CARGOLEICRIACAO AS CFPESSUG_CODIGO, D.DTPAG AS DT_LIQUIDACAO, A.CIDADE AS DIAR_DESTINO, "
        u"A.MOTIVO AS DIAR_OBJETIVO, B.ORGAO AS ORG_CODIGO, B.UNIDADE AS UNOR_CODIGO "
        u"FROM TCMCE_DIARIA A LEFT JOIN DESPES D ON D.PKEMP = A.PKEMP "
        u"LEFT JOIN DESDIS B ON B.FICHA = D.FICHA WHERE D.CATEC LIKE '%3.3.90.14%' AND "_s,
        {}};
    s += Fonte::noMesDoBanco(g, u"D.DTPAG"_s);
    s += u" ORDER BY D.NEMPG, A.DT_SAIDA, A.CPF, A.MATRICULA"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        const QString numero = campo(q, u"SOLIC_NUMPROCESSO"_s);
        const QString cpf = campo(q, u"CPF"_s);
        const QString tipo = campo(q, u"DIAR_IDENTIFICTIPO"_s).trimmed();
        const QString identificacao = identificacaoDiaria(tipo, q);
        // The two identification messages exclude each other: tipo "" logs the first only; tipo
        // "3" passes that test, but identificacaoDiaria returns "", so the second is logged.
        if (tipo.isEmpty())
            g.Log(u"Tipo de Identificação do Funcionário não pode ser vazio (Nº Empenho: "_s + numero +
                      u" - CPF: "_s + cpf +
                      u"). Alguns campos deste xml necessitam desta informação para serem preenchidos."_s,
                  kResolverDiarias, r);
        else if (identificacao.isEmpty())
            g.Log(u"A Matricula ou CPF do Funcionário não pode ser vazio (CPF: "_s + cpf + u')',
                  kResolverDiarias, r);
        // Checked independently of the identification, so one row can log up to two messages.
        if (vazio(q, u"DIAR_OBJETIVO"_s))
            g.Log(
                u"O conteúdo do campo \"DIAR_Objetivo\" (\"\") é obrigatório e deve estar preenchido com um "
                u"valor válido"_s,
                kResolverDiarias, r);

        // The year of departure, not that of the commitment's date, builds both the process number
        // and EMP_Numero.
        const QString ano = campo(q, u"ANOEMPENHO"_s);
        DataSet &ds = a.ds;
        ds.setString(u"SOLIC_NumProcesso", Ret(u"S", processo(numero, ano), 16));
        ds.setString(u"DIAR_IdentificBeneficiado", Ret(u"S", identificacao, 20));
        a.inteiro(u"DIAR_IdentificTipo"_s, Ret(u"I", tipo, 0), kResolverDiarias);
        ds.setString(u"DIAR_DataSaida", Ret(u"D", campo(q, u"DIAR_DATASAIDA"_s), 10));
        ds.setString(u"DIAR_DataRetorno", Ret(u"D", campo(q, u"DIAR_DATARETORNO"_s), 10));
        ds.setString(u"DIAR_Valor", Ret(u"V", campo(q, u"DIAR_VALOR"_s), 2));
        ds.setString(u"DIAR_QtdeDiaria", Ret(u"V", campo(q, u"DIAR_QTDEDIARIA"_s), 1));
        // The occupation and the allowance's kind are told only for an official by registration.
        if (tipo == u"1") {
            ds.setString(u"CFPESSD_TipoDiaria", Ret(u"S", campo(q, u"CFPESSD_TIPODIARIA"_s), 1));
            ds.setString(u"CFPESSD_NaturezaDiaria", Ret(u"S", campo(q, u"CFPESSD_NATUREZADIARIA"_s), 2));
            ds.setString(u"CFPESS_Codigo", Ret(u"S", codigoCargo(campo(q, u"CFPESS_CODIGO"_s)), 7));
            ds.setString(u"CFPESSD_DataDocumentoDiaria",
                         Ret(u"D", campo(q, u"CFPESSD_DATADOCUMENTODIARIA"_s), 10));
            // The creating law's code is zero-padded to ten characters, e.g. "35" becomes
            // "0000000035".
            ds.setString(u"CFPESSUG_Codigo", Ret(u"S", StrZero(10, campo(q, u"CFPESSUG_CODIGO"_s)), 10));
        }
        // These fields are written for every identification type, unlike the occupation block
        // above.
        ds.setString(u"DIAR_CidadeOrigem", Ret(u"S", campo(q, u"CIDADEORIGEM"_s), 50));
        ds.setString(u"DIAR_Destino", Ret(u"S", campo(q, u"DIAR_DESTINO"_s), 50));
        ds.setString(u"DIAR_Objetivo", Ret(u"S", campo(q, u"DIAR_OBJETIVO"_s), 120));
        a.orgaoUnidade(q);
        ds.setString(u"EMP_Numero", numeroAno(campo(q, u"EMP_NUMERO"_s), ano));
        ds.setString(u"DIAR_DataLiquidacao", Ret(u"D", campo(q, u"DT_LIQUIDACAO"_s), 10));
    });
    a.fechar();
}

void ANULACAO_ESTORNO_DIARIA(Aplic2013 &g)
{
    Arquivo a(g, u"ANULACAO_ESTORNO_DIARIA"_s);
    if (!a.ok())
        return;
    // Allowances whose commitment has a non-zero annulled amount D.ANULA, dated in the month by
    // the commitment's DATAE; the beneficiary is the CPF, or the registration when the CPF is
    // null.
    FragmentoSQL s{u"SELECT B.EMPRESA, D.NEMPG AS SOLIC_NUMPROCESSO, COALESCE(A.CPF, A.MATRICULA) AS "
                   u"DIAR_IDENTIFICBENEFICIADO, EXTRACT(YEAR FROM D.DATAE) AS ANOEMPENHO, D.DATAE AS "
                   u"AEDIAR_DATA, D.ANULA AS AEDIAR_VALOR, A.MOTIVO AS AEDIAR_MOTIVO "
                   u"FROM TCMCE_DIARIA A LEFT JOIN DESPES D ON D.PKEMP = A.PKEMP "
                   u"LEFT JOIN DESDIS B ON B.FICHA = D.FICHA "
                   u"WHERE D.ANULA <> 0 AND D.CATEC LIKE '%3.3.90.14%' AND "_s,
                   {}};
    s += Fonte::noMesDoBanco(g, u"D.DATAE"_s);
    s += u" ORDER BY D.DATAE, D.NEMPG"_s;
    // One resolver path serves both messages below.
    const QString resolver = u"Módulo Contas > Despesas > Liquidação > Diaria "_s;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        const QString numero = campo(q, u"SOLIC_NUMPROCESSO"_s);
        const QString VarCPFCNPJ = Funcoes::MascaraCnpjCpfCei(campo(q, u"DIAR_IDENTIFICBENEFICIADO"_s));
        const QString texto = u"CPF do Beneficiado da Liquidação (Empenho N.º: "_s + numero;
        // Checked by length after masking: 14 characters is the length of a CPF written as
        // 000.000.000-00 and goes to CpfValido, 18 that of a CNPJ written as 00.000.000/0000-00
        // and goes to CnpjValido; any other length is logged as invalid with no check.
        if (VarCPFCNPJ.isEmpty())
            g.Log(texto + u" não pode ser vazio"_s, resolver, r);
        else if (VarCPFCNPJ.size() == 14   ? !Funcoes::CpfValido(VarCPFCNPJ)
                 : VarCPFCNPJ.size() == 18 ? !Funcoes::CnpjValido(VarCPFCNPJ)
                                           : true)
            g.Log(texto + u" Inválido"_s, resolver, r);
        DataSet &ds = a.ds;
        ds.setString(u"SOLIC_NumProcesso", Ret(u"S", processo(numero, campo(q, u"ANOEMPENHO"_s)), 16));
        // The masked text is written whether or not a message was logged for it.
        ds.setString(u"DIAR_IdentificBeneficiado", Ret(u"S", VarCPFCNPJ, 20));
        ds.setString(u"AEDIAR_Data", Ret(u"D", campo(q, u"AEDIAR_DATA"_s), 10));
        ds.setString(u"AEDIAR_Valor", Ret(u"V", campo(q, u"AEDIAR_VALOR"_s), 2));
        ds.setString(u"AEDIAR_Motivo", Ret(u"S", campo(q, u"AEDIAR_MOTIVO"_s), 120));
    });
    a.fechar();
}

// --------------------------------------------------------------------------------- remainders

/// The remainders' allocation `alias`: extra-budgetary, under the ledger's remainders account.
QString restos(const QString &alias)
{
    // restos("C") gives "C.EXTRA = 'S' AND C.BALCO LIKE '3211%'", pasted into a WHERE clause, so
    // the alias must name the query's allocation table.
    return alias + u".EXTRA = 'S' AND "_s + alias + u".BALCO LIKE '3211%'"_s;
}

/// The agreement's columns for a source whose agreement table is `CV`.
FragmentoSQL colunasConvenio(const Aplic2013 &g)
{
    // Callers place IRP_DATAEXIGIBILIDADE right after this fragment, so what
    // PreparaSQL_CONV_NUMADITIVO appends must leave the column list open for one more column.
    FragmentoSQL f{u"CV.NUMCONV AS CONV_NUMERO, CV.ANO AS ANOCONVENIO, "_s, {}};
    f += Numeracao::PreparaSQL_CONV_NUMADITIVO(g);
    return f;
}

/// The registrations carried into this database (initial load): commitments of earlier years
/// under a remainders allocation, processed or not as the allocation says.
FragmentoSQL inscricoesAnteriores(const Aplic2013 &g)
{
    FragmentoSQL s;
    // Two selections joined by UNION ALL, the processed one first; the separator is added only
    // before the second, so the text never starts with it.
    for (const bool processado : {true, false}) {
        if (!processado)
            s += u" UNION ALL "_s;
        s += u"SELECT DISTINCT C.EMPRESA, SUBSTRING(A.CODLO_ANT FROM 3 FOR 2) AS ORG_CODIGO, "
             u"SUBSTRING(A.CODLO_ANT FROM 5 FOR 2) AS UNOR_CODIGO, A.NEMPG AS EMP_NUMERO, A.PKEMP, "
             u"EXTRACT(YEAR FROM A.DATAE) AS ANOEMPENHO, A.DATAE AS IRP_DATA, A.VADEM AS IRP_VALOR, "
             u"B.INSMF AS CG_IDENTIFICACAO, SUBSTRING(A.CFPRO_ANT FROM 1 FOR 2) AS FN_CODIGO, "
             u"SUBSTRING(A.CFPRO_ANT FROM 4 FOR 3) AS SFN_CODIGO, "
             u"CAST(COALESCE(A.GRUPO_TCE, '999') AS VARCHAR(5)) AS FREC_CODIGO, "_s;
        s += colunasConvenio(g);
        // Processed rows get IRP_TIPO '2' and the others '1'; the due date is a typed null so both
        // branches agree, and INSCRICAO_RESTO_PAGAR computes it per row. Only commitments dated
        // before the database's year with a positive value count, RPROC 'S' as processed and 'N'
        // or null as not.
        s += u"CAST(NULL AS DATE) AS IRP_DATAEXIGIBILIDADE, CAST('"_s + (processado ? u"2"_s : u"1"_s) +
             u"' AS VARCHAR(1)) AS IRP_TIPO FROM DESPES A INNER JOIN DESFOR B ON B.CODIF = A.CODIF "
             u"INNER JOIN DESDIS C ON C.FICHA = A.FICHA LEFT JOIN CADCONV CV ON CV.CONVENIO = A.CONVENIO "
             u"WHERE EXTRACT(YEAR FROM A.DATAE) < "_s +
             Fonte::anoDoBanco() + u" AND A.VADEM > 0 AND "_s + restos(u"C"_s) +
             (processado ? u" AND C.RPROC = 'S'"_s : u" AND (C.RPROC = 'N' OR C.RPROC IS NULL)"_s);
    }
    // Positions 4 and 6 are EMP_NUMERO and ANOEMPENHO; the ORDER BY applies to the whole union.
    s += u" ORDER BY 4, 6, 18"_s;
    return s;
}

/// The registrations made at the end of this financial year (December): the processed and the
/// not processed parts of each commitment kept for the next year.
FragmentoSQL inscricoesDoAno(const Aplic2013 &g)
{
    FragmentoSQL s;
    // One selection for the processed part (PROCESSADO > 0) and one for the other (NPROCESSADO >
    // 0), so a commitment holding 300 processed and 200 not gives a type 2 row of 300 and a type 1
    // row of 200.
    for (const bool processado : {true, false}) {
        if (!processado)
            s += u" UNION ALL "_s;
        s += u"SELECT DISTINCT A.EMPRESA, SUBSTRING(A.CODLO_ANT FROM 3 FOR 2) AS ORG_CODIGO, "
             u"SUBSTRING(A.CODLO_ANT FROM 5 FOR 2) AS UNOR_CODIGO, A.NEMPG AS EMP_NUMERO, A.PKEMP, "
             u"EXTRACT(YEAR FROM A.DATAE) AS ANOEMPENHO, A.DATAE AS IRP_DATA, "_s +
             (processado ? u"A.PROCESSADO"_s : u"A.NPROCESSADO"_s) +
             u" AS IRP_VALOR, B.INSMF AS CG_IDENTIFICACAO, "
             u"SUBSTRING(COALESCE(A.CFPRO_ANT, A.CFPRO) FROM 1 FOR 2) AS FN_CODIGO, "
             u"SUBSTRING(COALESCE(A.CFPRO_ANT, A.CFPRO) FROM 4 FOR 3) AS SFN_CODIGO, "
             u"CAST(COALESCE("_s +
             (processado ? u"C"_s : u"D"_s) + u".GRUPO_TCE, '999') AS VARCHAR(5)) AS FREC_CODIGO, "_s;
        s += colunasConvenio(g);
        // The resource group comes from the commitment C for the processed part but from its
        // allocation D for the other; only that second selection joins DESDIS, as D exists nowhere
        // else.
        s += u"CAST(NULL AS DATE) AS IRP_DATAEXIGIBILIDADE, CAST('"_s + (processado ? u"2"_s : u"1"_s) +
             u"' AS VARCHAR(1)) AS IRP_TIPO FROM FRESPA A INNER JOIN DESFOR B ON B.CODIF = A.CODIF "
             u"INNER JOIN DESPES C ON C.PKEMP = A.PKEMP "_s +
             (processado ? QString() : u"INNER JOIN DESDIS D ON D.FICHA = C.FICHA "_s) +
             u"LEFT JOIN CADCONV CV ON CV.CONVENIO = C.CONVENIO WHERE EXTRACT(YEAR FROM A.DATAE) = "_s +
             Fonte::anoDoBanco() + (processado ? u" AND A.PROCESSADO > 0"_s : u" AND A.NPROCESSADO > 0"_s);
    }
    // Same positional sort as the earlier-years source: commitment number, then year.
    s += u" ORDER BY 4, 6, 18"_s;
    return s;
}

void INSCRICAO_RESTO_PAGAR(Aplic2013 &g)
{
    Arquivo a(g, u"INSCRICAO_RESTO_PAGAR"_s);
    if (!a.ok())
        return;
    FragmentoSQL s;
    // The initial-load group reads the earlier years' registrations; a monthly run reads the
    // year's only when the month is 12; any other run leaves the source empty.
    if (g.noGrupo(Grupos::Grupo::CargaInicial))
        s = inscricoesAnteriores(g);
    else if (g.noGrupo(Grupos::Grupo::Mensal) && g.Mes.toInt() == 12)
        s = inscricoesDoAno(g);
    // A default FragmentoSQL has empty sql, which marks that case: no query runs, g.Incrementar()
    // is called and the file is still closed through fechar.
    if (s.sql.isEmpty()) {
        // No registration is made in this group or month.
        g.Incrementar();
        a.fechar();
        return;
    }
    // The latest liquidation of every commitment, the due date of a processed remainder.
    QHash<QString, QDate> exigibilidade;
    // Runs once, before the rows: for each commitment key PKEMP the latest liquidation date in
    // VIEWLIQ, so each row below does a hash lookup instead of a query.
    g.Consulta(
        u"SELECT V.PKEMP, MAX(V.DATAE) FROM VIEWLIQ V GROUP BY V.PKEMP"_s, {},
        [&](const ConsultaGeral &c) { exigibilidade.insert(c.asString(u"PKEMP"_s), c.asDate(u"MAX"_s)); });
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        const QString VarCPFCNPJ = Funcoes::MascaraCnpjCpfCei(campo(q, u"CG_IDENTIFICACAO"_s));
        const Numeracao::NumeroInstrumento convenio =
            Numeracao::VerificaCONV_NumAditivo(g, campo(q, u"CONV_NATUREZA"_s), false);
        const QString tipo = campo(q, u"IRP_TIPO"_s).trimmed();
        QString vencimento;
        // Only a processed remainder gets a due date; a commitment with no liquidation is absent
        // from the hash, value() returns an invalid QDate, and the message is logged while
        // IRP_DataExigibilidade stays empty.
        if (tipo == u"2") {
            const QDate d = exigibilidade.value(campo(q, u"PKEMP"_s).trimmed());
            if (d.isValid())
                vencimento = Funcoes::DataTexto(d);
            else
                g.Log(u"Informe da Data da Exigibilidade quando o Tipo for = 2 (Processado).  Empenho: "_s +
                          StrZero(6, campo(q, u"EMP_NUMERO"_s)) + u'/' + campo(q, u"ANOEMPENHO"_s),
                      u" Sistema Contas > Empenho "_s, r);
        }
        DataSet &ds = a.ds;
        a.orgaoUnidade(q);
        ds.setString(u"EMP_Numero", numeroAno(campo(q, u"EMP_NUMERO"_s), campo(q, u"ANOEMPENHO"_s)));
        ds.setString(u"IRP_Tipo", Ret(u"S", tipo, 1));
        ds.setString(u"IRP_Data", Ret(u"D", campo(q, u"IRP_DATA"_s), 10));
        ds.setString(u"IRP_Valor", Ret(u"V", campo(q, u"IRP_VALOR"_s), 2));
        ds.setString(u"CG_Identificacao", Ret(u"S", VarCPFCNPJ, 20));
        ds.setString(u"FN_Codigo", Ret(u"S", campo(q, u"FN_CODIGO"_s), 2));
        ds.setString(u"SFN_Codigo", Ret(u"S", campo(q, u"SFN_CODIGO"_s), 3));
        ds.setString(u"FREC_Codigo", Ret(u"S", campo(q, u"FREC_CODIGO"_s), 3));
        ds.setString(u"CONV_Numero", Ret(u"S", convenio.numero, 16));
        ds.setString(u"CONV_NumAditivo", Ret(u"S", convenio.aditivo, 16));
        ds.setString(u"IRP_DataExigibilidade", Ret(u"S", vencimento, 10));
        // Always written empty, like the other empty fields set in these generators.
        ds.setString(u"IRP_DescricaoEmpenho", QString());
    });
    a.fechar();
}

/// One selection of the movements of remainders, with the eleven columns every selection gives.
/// `x` is the alias of the commitment whose number and former unit are written, `ano` that of the
/// commitment whose year is written, `dis` that of the allocation; `data`, `modalidade`, `valor`,
/// `motivo` and `justificativa` are the movement's expressions, `de` FROM with its joins, `filtro`
/// what the movement adds to the remainders' condition and the month; the rows are grouped by
/// the first seven columns and by `grupo` when it is not empty.
FragmentoSQL movimentos(const Aplic2013 &g, const QString &x, const QString &ano, const QString &dis,
                        const QString &data, const QString &modalidade, const QString &valor,
                        const QString &motivo, const QString &justificativa, const QString &de,
                        const QString &filtro, const QString &grupo)
{
    // Each expression is built once and used in both SELECT and GROUP BY, so the grouped text
    // matches the selected text exactly.
    const QString empresa = dis + u".EMPRESA"_s;
    const QString orgao = u"CAST(SUBSTRING("_s + x + u".CODLO_ANT FROM 3 FOR 2) AS VARCHAR(2))"_s;
    const QString unidade = u"CAST(SUBSTRING("_s + x + u".CODLO_ANT FROM 5 FOR 2) AS VARCHAR(2))"_s;
    const QString numero = x + u".NEMPG"_s;
    const QString anoEmp = u"CAST(EXTRACT(YEAR FROM "_s + ano + u".DATAE) AS VARCHAR(4))"_s;
    // The allocation's RPROC 'S' gives '2' (processed); any other value, null included, gives '1'.
    const QString tipo = u"CAST(CASE WHEN "_s + dis + u".RPROC = 'S' THEN '2' ELSE '1' END AS VARCHAR(1))"_s;
    // Column order is fixed at eleven with the value last, because branches are joined by UNION
    // ALL and sorted by position in MOVIMENTO_RESTO_PAGAR; modality, motive, justification and
    // value are cast so every branch has the same types.
    FragmentoSQL s{u"SELECT "_s + empresa + u" AS EMPRESA, "_s + orgao + u" AS ORG_CODIGO, "_s + unidade +
                       u" AS UNOR_CODIGO, "_s + numero + u" AS EMP_NUMERO, "_s + anoEmp +
                       u" AS ANOEMPENHO, "_s + tipo + u" AS IRP_TIPO, "_s + data +
                       u" AS MOVRP_DATA, CAST("_s + modalidade +
                       u" AS INTEGER) AS TMOVRP_MODALIDADEMOVIMENTO, CAST("_s + motivo +
                       u" AS VARCHAR(255)) AS MOVRP_MOTIVOCANCELAMENTO, CAST("_s + justificativa +
                       u" AS VARCHAR(255)) AS MOVRP_JUSTIFICATIVAFORAORDEM, CAST("_s + valor +
                       u" AS NUMERIC(18, 2)) AS MOVRP_VALOR FROM "_s + de + u" WHERE "_s + restos(dis) +
                       u" AND "_s + filtro + u" AND "_s,
                   {}};
    // `data` is both the selected date and the month test, so each movement is dated and filtered
    // by the same column.
    s += Fonte::noMesDoBanco(g, data);
    // Grouping by the first seven columns gives one row per commitment, year, type and day:
    // liquidations of 100 and 50 on one day under one commitment become a single row of 150.
    s += u" GROUP BY "_s + empresa + u", "_s + orgao + u", "_s + unidade + u", "_s + numero + u", "_s +
         anoEmp + u", "_s + tipo + u", "_s + data + (grupo.isEmpty() ? QString() : u", "_s + grupo);
    return s;
}

void MOVIMENTO_RESTO_PAGAR(Aplic2013 &g)
{
    Arquivo a(g, u"MOVIMENTO_RESTO_PAGAR"_s);
    if (!a.ok())
        return;
    // Stands for a missing motive or justification; the casts inside movimentos type it.
    // Cancellations below take only negative VADEM and sum it negated, so values come out
    // positive, with modality 1 and the annulling commitment's description as motive, one row per
    // distinct description.
    const QString nulo = u"NULL"_s;
    // 1: cancellations (A annuls the remainder D).
    FragmentoSQL s = movimentos(g, u"A"_s, u"D"_s, u"B"_s, u"A.DATAE"_s, u"1"_s, u"SUM(A.VADEM * -1)"_s,
                                u"SUBSTRING(A.PRODU FROM 1 FOR 255)"_s, nulo,
                                u"DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
                                u"INNER JOIN DESPES D ON D.PKEMP = A.PKEMPA"_s,
                                u"A.VADEM < 0"_s, u"SUBSTRING(A.PRODU FROM 1 FOR 255)"_s);
    // 2 and 3: liquidations and their reversals.
    const QString liquidacao =
        u"VIEWLIQ V INNER JOIN DESPES A ON A.PKEMP = V.PKEMP INNER JOIN DESDIS B ON B.FICHA = A.FICHA"_s;
    s += u" UNION ALL "_s;
    // Liquidations: positive VIEWLIQ amounts, modality 4.
    s += movimentos(g, u"A"_s, u"A"_s, u"B"_s, u"V.DATAE"_s, u"4"_s, u"SUM(V.VADEM)"_s, nulo, nulo,
                    liquidacao, u"V.VADEM > 0"_s, {});
    s += u" UNION ALL "_s;
    // Reversals: negative amounts, modality 9, negated after summing, so a reversal of -80 is
    // written as 80.
    s += movimentos(g, u"A"_s, u"A"_s, u"B"_s, u"V.DATAE"_s, u"9"_s, u"SUM(V.VADEM) * -1"_s, nulo, nulo,
                    liquidacao, u"V.VADEM < 0"_s, {});
    // 4 to 7: payments and their annulments, in cash and through a bank.
    const QString pagamento =
        u"RATEIO_PAGAMENTO A INNER JOIN DESSUB B ON B.PKEMP = A.PKEMP AND B.NUMSUB = "
        u"A.NUMSUB INNER JOIN DESPES C ON C.PKEMP = B.PKEMP "
        u"INNER JOIN DESDIS D ON D.FICHA = C.FICHA INNER JOIN DESCON E ON E.CONTA = A.CONTA"_s;
    // The payer commitment's description, allowed in the SELECT because movimentos also groups by
    // C.PRODU.
    const QString justificativa = u"SUBSTRING(C.PRODU FROM 1 FOR 255)"_s;
    // Four payment selections: cash when the account's BALCO starts with 3111, bank otherwise,
    // each split below by the sign of A.VALOR.
    for (const bool caixa : {true, false}) {
        const QString conta = caixa ? u"E.BALCO LIKE '3111%'"_s : u"NOT E.BALCO LIKE '3111%'"_s;
        const QString modalidade =
            u"CASE WHEN SUM(A.VALOR) > 0 THEN "_s + (caixa ? u"3"_s : u"2"_s) + u" ELSE 5 END"_s;
        for (const char16_t *sinal : {u"A.VALOR > 0", u"A.VALOR < 0"}) {
            s += u" UNION ALL "_s;
            s += movimentos(g, u"C"_s, u"C"_s, u"D"_s, u"A.DTLAN"_s, modalidade, u"SUM(A.VALOR)"_s, nulo,
                            justificativa, pagamento, conta + u" AND "_s + QString::fromUtf16(sinal),
                            u"C.PRODU"_s);
        }
    }
    // Positions 4, 5, 7, 8 and 11: commitment number, year, date, modality and value.
    s += u" ORDER BY 4, 5, 7, 8, 11"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        const QString orgao = campo(q, u"ORG_CODIGO"_s).trimmed();
        const QString unidade = campo(q, u"UNOR_CODIGO"_s).trimmed();
        const QString ano = campo(q, u"ANOEMPENHO"_s);
        const QString erro = u"Unidade Orçamentária Inválido (Empenho n.º "_s +
                             Ret(u"S", StrZero(5, campo(q, u"EMP_NUMERO"_s)) + u'/' + ano, 11) + u')';
        // Both tests use the same message, so a row missing both organ and unit logs it twice.
        if (orgao.isEmpty())
            g.Log(erro, u"Módulo Contas > Despesa > Empenho"_s, r);
        if (unidade.isEmpty())
            g.Log(erro, u"Módulo Contas > Despesa > Empenho"_s, r);
        const QString modalidade = campo(q, u"TMOVRP_MODALIDADEMOVIMENTO"_s).trimmed();
        DataSet &ds = a.ds;
        // An empty organ or unit leaves that field unset rather than written empty; the unit is
        // zero-padded, "2" becoming "002".
        if (!orgao.isEmpty())
            ds.setString(u"ORG_Codigo", Ret(u"S", orgao, 2));
        if (!unidade.isEmpty())
            ds.setString(u"UNOR_Codigo", Ret(u"S", StrZero(3, unidade), 3));
        ds.setString(u"EMP_Numero", numeroAno(campo(q, u"EMP_NUMERO"_s), ano));
        ds.setString(u"IRP_Tipo", Ret(u"S", campo(q, u"IRP_TIPO"_s), 1));
        ds.setString(u"MOVRP_Data", Ret(u"D", campo(q, u"MOVRP_DATA"_s), 10));
        a.inteiro(u"TMOVRP_ModalidadeMovimento"_s, Ret(u"I", modalidade, 0),
                  u"Módulo Contas > Despesa > Empenho"_s);
        ds.setString(u"MOVRP_Valor", Ret(u"V", campo(q, u"MOVRP_VALOR"_s), 2));
        ds.setString(u"MOVRP_MotivoCancelamento", Ret(u"S", campo(q, u"MOVRP_MOTIVOCANCELAMENTO"_s), 120));
        ds.setString(u"MOVRP_DocNotificacao", QString());
        ds.setString(u"MOVRP_DataDocNotificacao", QString());
        // Only payments out of the order of their due dates are justified.
        if (modalidade == u"2" || modalidade == u"3")
            ds.setString(u"MOVRP_JustificativaForaOrdem",
                         Ret(u"S", campo(q, u"MOVRP_JUSTIFICATIVAFORAORDEM"_s), 255));
        ds.setString(u"LEI_Numero", QString());
        ds.setString(u"DECR_Numero", QString());
    });
    a.fechar();
}

void ITEM_RESTO_PAGAR_NAO_PROCESSAD(Aplic2013 &g)
{
    Arquivo a(g, u"ITEM_RESTO_PAGAR_NAO_PROCESSAD"_s);
    if (!a.ok())
        return;
    // The columns the items are grouped by, with their names.
    const std::pair<const char16_t *, const char16_t *> colunas[] = {
        {u"C.EMPRESA", u"EMPRESA"},
        {u"CAST(SUBSTRING(B.CODLO_ANT FROM 3 FOR 2) AS VARCHAR(2))", u"ORG_CODIGO"},
        {u"CAST(SUBSTRING(B.CODLO_ANT FROM 5 FOR 2) AS VARCHAR(2))", u"UNOR_CODIGO"},
        {u"B.NEMPG", u"EMP_NUMERO"},
        {u"SUBSTRING(B.CATEC_ANT FROM 8 FOR 2)", u"ELDE_CODIGO"},
        {u"SUBSTRING(B.CATEC_ANT FROM 11 FOR 2)", u"SELDE_CODIGO"},
        {u"A.DATAE", u"MOVRP_DATA"},
        {u"EXTRACT(YEAR FROM B.DATAE)", u"ANOEMPENHO"},
        {u"CASE WHEN C.RPROC = 'S' THEN '2' ELSE '1' END", u"IRP_TIPO"},
    };
    // SELECT and GROUP BY are both built from `colunas`: GROUP BY repeats the expressions
    // themselves, not their aliases, so a column added to the table stays in step in both.
    QStringList expressoes;
    QStringList selecao;
    for (const auto &[expressao, nome] : colunas) {
        expressoes << QString::fromUtf16(expressao);
        selecao << expressoes.constLast() + u" AS "_s + QString::fromUtf16(nome);
    }
    // The month's liquidations under remainders allocations (BALCO starting 3211), summed per
    // group; modality '4', detail '00', quantity '1' and unit '09' are constants of the query.
    FragmentoSQL s{u"SELECT "_s + selecao.join(u", "_s) +
                       u", '4' AS TMOVRP_MODALIDADEMOVIMENTO, '00' AS DELDE_CODIGO, '1' AS IRP_QUANTIDADE, "
                       u"'09' AS IRP_UNIDADEMEDIDA, SUM(A.VADEM) AS IRP_VALOR "
                       u"FROM VIEWLIQ A INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
                       u"INNER JOIN DESDIS C ON C.FICHA = B.FICHA WHERE C.BALCO LIKE '3211%' AND "_s,
                   {}};
    s += Fonte::noMesDoBanco(g, u"A.DATAE"_s);
    // Positions 4, 8 and 7: commitment number, year, then date.
    s += u" GROUP BY "_s + expressoes.join(u", "_s) + u" ORDER BY 4, 8, 7"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        const QString erro =
            u"Unidade Orçamentária Inválido (Empenho n.º "_s +
            Ret(u"S", StrZero(5, campo(q, u"EMP_NUMERO"_s)) + u'/' + campo(q, u"ANOEMPENHO"_s), 11) + u')';
        // Unlike MOVIMENTO_RESTO_PAGAR, these tests use the untrimmed text, and the fields are
        // still written through orgaoUnidade.
        if (campo(q, u"ORG_CODIGO"_s).isEmpty())
            g.Log(erro, u"Módulo Contas > Despesa > Empenho"_s, r);
        if (campo(q, u"UNOR_CODIGO"_s).isEmpty())
            g.Log(erro, u"Módulo Contas > Despesa > Empenho"_s, r);
        DataSet &ds = a.ds;
        a.orgaoUnidade(q);
        ds.setString(u"EMP_Numero", numeroAno(campo(q, u"EMP_NUMERO"_s), campo(q, u"ANOEMPENHO"_s)));
        ds.setString(u"IRP_Tipo", Ret(u"S", campo(q, u"IRP_TIPO"_s), 1));
        ds.setString(u"MOVRP_Data", Ret(u"D", campo(q, u"MOVRP_DATA"_s), 10));
        a.inteiro(u"TMOVRP_ModalidadeMovimento"_s, Ret(u"S", campo(q, u"TMOVRP_MODALIDADEMOVIMENTO"_s), 1),
                  u"Módulo Contas > Despesa > Empenho"_s);
        // For an earlier category written like 3.3.90.30.01, characters 8-9 give "30" and 11-12
        // give "01".
        ds.setString(u"ELDE_Codigo", Ret(u"S", campo(q, u"ELDE_CODIGO"_s), 2));
        ds.setString(u"SELDE_Codigo", Ret(u"S", campo(q, u"SELDE_CODIGO"_s), 2));
        const QString detalhe = Ret(u"S", campo(q, u"DELDE_CODIGO"_s), 2);
        ds.setString(u"DELDE_Codigo", detalhe);
        // The detail is always '00': no quantity, and the unit "99" (not applicable).
        if (detalhe != u"00") {
            ds.setString(u"IRP_Quantidade", Ret(u"S", campo(q, u"IRP_QUANTIDADE"_s), 13));
            ds.setString(u"IRP_UnidadeMedida", Ret(u"S", campo(q, u"IRP_UNIDADEMEDIDA"_s), 2));
        } else {
            ds.setString(u"IRP_UnidadeMedida", u"99"_s);
        }
        ds.setString(u"IRP_Valor", Ret(u"V", campo(q, u"IRP_VALOR"_s), 2));
    });
    a.fechar();
}

// Each entry pairs a file name with the function writing it; the same name is passed to Arquivo
// inside that function.
constexpr Geradores::Gerador kGeradores[] = {
    {"ADIANTAMENTO"_L1, &ADIANTAMENTO},
    {"DEVOLUCAO_ADIANTAMENTO"_L1, &DEVOLUCAO_ADIANTAMENTO},
    {"PRESTACAO_CONTAS_ADIANTAMENTO"_L1, &PRESTACAO_CONTAS_ADIANTAMENTO},
    {"PRESTACAO_CONTAS_ADIANT_DOC"_L1, &PRESTACAO_CONTAS_ADIANT_DOC},
    {"SOLICITACAO"_L1, &SOLICITACAO},
    {"DIARIA"_L1, &DIARIA},
    {"ANULACAO_ESTORNO_DIARIA"_L1, &ANULACAO_ESTORNO_DIARIA},
    {"INSCRICAO_RESTO_PAGAR"_L1, &INSCRICAO_RESTO_PAGAR},
    {"MOVIMENTO_RESTO_PAGAR"_L1, &MOVIMENTO_RESTO_PAGAR},
    {"ITEM_RESTO_PAGAR_NAO_PROCESSAD"_L1, &ITEM_RESTO_PAGAR_NAO_PROCESSAD},
};

} // namespace

std::span<const Geradores::Gerador> Geradores::adiantamento()
{
    // The array has static storage, so the returned span stays valid for the whole program.
    return kGeradores;
}
