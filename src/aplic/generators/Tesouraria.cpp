// The treasury and bank files: bank and cash movement, transfers between accounts and between entities, the
// bank reconciliation, and the registers of banks, agencies and accounts.

#include "aplic/Aplic2013.h"
#include "aplic/Arquivo.h"
#include "aplic/Consultas.h"
#include "aplic/Geradores.h"
#include "aplic/Grupos.h"
#include "shell/Decimal.h"
#include "shell/Funcoes.h"
#include "shell/TabelasTribunal.h"

#include <QDate>
#include <QSet>

#include <optional>

using namespace Qt::StringLiterals;

using Fonte::campo;
using Fonte::vazio;
using Funcoes::Ret;
using Funcoes::StrZero;
using Numeracao::FragmentoSQL;

namespace {

// Where the user is sent to fix a bank account; most logs in these files use it as their
// resolution, and some add the account number with daConta.
const QString kResolverConta = u"Módulo Contas > Conta Corrente > Manutenção"_s;
const QString kBancoVazio = u"Codigo do Banco não pode ser vazio"_s;
const QString kBancoNaoEncontrado = u"Codigo do Banco não encontrado nas Tabela de Bancos do Aplic"_s;
const QString kAgenciaVazia = u"Codigo do Agência não pode ser vazio"_s;

/// " (Conta: <numero>)", what several bank messages add.
QString daConta(const QString &numero)
{
    // The number goes in as given, untrimmed: "12345-6" gives " (Conta: 12345-6)".
    return u" (Conta: "_s + numero + u')';
}

/// The account number the court receives: the complete number when the client sends it so
/// (`CADCLI.TCEMT_CONTA = 'C'`), else the suite's reduced account (`reduzida`).
QString numeroConta(const QString &descon, const QString &reduzida)
{
    // Returns SQL text, not a value: the CASE reads CADCLI inside the caller's query, so the
    // choice follows the client's setting when the query runs. The reduced account is cast to
    // VARCHAR(20) so both branches share one type. `descon` is the alias of the DESCON table in
    // the caller's query.
    return u"CASE WHEN (SELECT CADCLI.TCEMT_CONTA FROM CADCLI) = 'C' THEN "_s + descon +
           u".CONTAC ELSE CAST("_s + reduzida + u" AS VARCHAR(20)) END"_s;
}

/// What the bank account type rule reads (`Consultas::AchaTipoContaContabil`).
QString tipoConta(const QString &descon)
{
    // Gives text such as CLASSPI 2 with BALCO beginning '1111' giving '2-1111', with 0 standing in
    // for a null CLASSPI. Each row passes this raw text to AchaTipoContaContabil to get the
    // one-character type it writes.
    return u"COALESCE("_s + descon + u".CLASSPI, 0)||'-'||SUBSTRING("_s + descon + u".BALCO FROM 1 FOR 4)"_s;
}

// January 1 of the run's year, the date the opening group (CargaInicial) reports on.
QDate primeiroDiaDoAno(const Aplic2013 &g)
{
    return QDate(g.Ano.toInt(), 1, 1);
}

QDate primeiroDiaDoMes(const Aplic2013 &g)
{
    return QDate(g.Ano.toInt(), g.Mes.toInt(), 1);
}

QDate ultimoDiaDoMes(const Aplic2013 &g)
{
    // The first of the next month, one day back: Mes 02 of a leap year gives the 29th, and
    // December rolls into the next January and back to the 31st.
    return primeiroDiaDoMes(g).addMonths(1).addDays(-1);
}

// ---- the court's bank table ----------------------------------------------------------------

/// The court's "banco" table, read once per file into sets (a locate per row would walk it).
class Bancos
{
public:
    // The table is loaded into g.CdsVer through ArqAplic and its codes are copied into the sets,
    // so later lookups never touch the dataset.
    explicit Bancos(Aplic2013 &g)
    {
        g.ArqAplic(u"banco"_s);
        const DataSet &t = g.CdsVer;
        for (int i = 0; i < t.recordCount(); ++i) {
            const RowView r = t.row(i);
            const QString codigo = r.asString(u"BCO_CODIGO");
            m_todos.insert(codigo);
            // Only an exact "N" marks a bank as unofficial. Any other value, empty included,
            // leaves the code only in m_todos.
            if (r.asString(u"BCO_OFICIAL") == u"N")
                m_naoOficiais.insert(codigo);
        }
    }
    // Looks up the code as stored; verificaBanco trims before asking.
    bool existe(const QString &codigo) const { return m_todos.contains(codigo); }
    bool naoOficial(const QString &codigo) const { return m_naoOficiais.contains(codigo); }

private:
    // Every code of the court's table, kept as read.
    QSet<QString> m_todos;
    // The codes whose BCO_OFICIAL is "N", a subset of m_todos.
    QSet<QString> m_naoOficiais;
};

/// The texts of the three bank checks of one file (each file words them its own way).
struct TextosBanco
{
    // Logged when the trimmed bank code is empty. That log always uses kResolverConta as its
    // resolution, so there is no field for it here.
    QString bancoVazio = kBancoVazio;
    QString naoEncontrado = kBancoNaoEncontrado;
    QString agenciaVazia = kAgenciaVazia;
    // Resolution of the not-found message.
    QString resolverNaoEncontrado = kResolverConta;
    // Resolution of the empty-agency message.
    QString resolverAgencia = kResolverConta;
    // When false, only a blank or whitespace agency is empty. When true, one such as " - " with no
    // digit counts as empty too.
    bool agenciaSemDigitos = false; ///< the agency counts as empty when it has no digits
};

/// The bank checks of a row: the bank code empty or not in the court's table, the agency empty.
void verificaBanco(Aplic2013 &g, const Bancos &bancos, const QString &banco, const QString &agencia,
                   const TextosBanco &t, int registro)
{
    // The bank is judged on its trimmed code. An empty code is logged and the table lookup is
    // skipped, so there is at most one bank message per call. The agency check runs in any case,
    // giving up to two logs per call.
    const QString codigo = banco.trimmed();
    if (codigo.isEmpty())
        g.Log(t.bancoVazio, kResolverConta, registro);
    else if (!bancos.existe(codigo))
        g.Log(t.naoEncontrado, t.resolverNaoEncontrado, registro);
    // With agenciaSemDigitos, "AG-" is empty because it has no digit; without it, "AG-" passes and
    // only "   " fails.
    const bool semAgencia =
        t.agenciaSemDigitos ? Funcoes::OnlyDigit(agencia).isEmpty() : agencia.trimmed().isEmpty();
    if (semAgencia)
        g.Log(t.agenciaVazia, t.resolverAgencia, registro);
}

/// The four account fields of a record from BCO_CODIGO, AGN_CODIGO, CCBCO_NUMERO and the type.
void camposConta(DataSet &ds, const ConsultaGeral &q, const QString &tipo)
{
    // The query must alias its columns BCO_CODIGO, AGN_CODIGO and CCBCO_NUMERO as colunasConta
    // does. `tipo` is the converted one-character type, not the raw CCBCO_TIPO text.
    ds.setString(u"BCO_Codigo", Ret(u"S", campo(q, u"BCO_CODIGO"_s), 3));
    ds.setString(u"AGN_Codigo", Ret(u"S", campo(q, u"AGN_CODIGO"_s), 10));
    ds.setString(u"CCBCO_Numero", Ret(u"S", campo(q, u"CCBCO_NUMERO"_s), 16));
    ds.setString(u"CCBCO_Tipo", Ret(u"S", tipo, 1));
}

/// The usual account columns of a source whose bank account table is `d` and whose reduced
/// account is `reduzida`.
QString colunasConta(const QString &d, const QString &reduzida)
{
    // Yields the four aliases camposConta reads. For d = "B" and reduzida = "A.CONTA" it gives
    // B.BANCO, B.AGENCIA, the numeroConta CASE and the tipoConta text, aliased BCO_CODIGO,
    // AGN_CODIGO, CCBCO_NUMERO and CCBCO_TIPO.
    return d + u".BANCO AS BCO_CODIGO, "_s + d + u".AGENCIA AS AGN_CODIGO, "_s + numeroConta(d, reduzida) +
           u" AS CCBCO_NUMERO, "_s + tipoConta(d) + u" AS CCBCO_TIPO"_s;
}

// ---- bank and cash movement ----------------------------------------------------------------

void MOVIMENTO_BANCO(Aplic2013 &g)
{
    // Each generator opens its file this way. When ok() is false it returns before any query, and
    // fechar() ends the file after the rows.
    Arquivo a(g, u"MOVIMENTO_BANCO"_s);
    if (!a.ok())
        return;
    // The bank table is read once, before the query, so each row's check is a set lookup.
    const Bancos bancos(g);
    const bool carga = g.noGrupo(Grupos::Grupo::CargaInicial);
    // The month of reference: January for the opening, else the run's month. An account closed
    // before it is no longer reported.
    const QDate inicio = carga ? primeiroDiaDoAno(g) : primeiroDiaDoMes(g);
    // For the opening both bounds are January 1. The closing filter then keeps accounts closed
    // that day or later, and the balance covers only the entries of that day.
    const QDate fim = carga ? primeiroDiaDoAno(g) : ultimoDiaDoMes(g);
    // The month's debits and credits, and the balance of the year's entries up to the month's
    // end (the opening balance alone, dated 01.01, for the opening), in one pass over the
    // account's entries.
    FragmentoSQL s{u"SELECT B.EMPRESA, "_s + colunasConta(u"B"_s, u"A.CONTA"_s) + u", "_s, {}};
    if (carga) {
        // The opening reports only a balance. The zeros are cast so both branches give the columns
        // the same type.
        s += u"CAST(0 AS NUMERIC(14,2)) AS MOVBC_VALDEBITO, CAST(0 AS NUMERIC(14,2)) AS MOVBC_VALCREDITO, "_s;
    } else {
        // An entry outside inicio..fim gives NULL in the CASE, which SUM skips, and COALESCE makes
        // an account with no entry in the month report 0.
        s += FragmentoSQL{u"CAST(COALESCE(SUM(CASE WHEN A.DTLAN BETWEEN ? AND ? THEN A.DEBIT END),0) AS "
                          u"NUMERIC(14,2)) AS MOVBC_VALDEBITO, "
                          u"CAST(COALESCE(SUM(CASE WHEN A.DTLAN BETWEEN ? AND ? THEN A.CREDI END),0) AS "
                          u"NUMERIC(14,2)) AS MOVBC_VALCREDITO, "_s,
                          {inicio, fim, inicio, fim}};
    }
    // The balance is credits minus debits from January 1 to fim. Its five parameters follow their
    // ? marks: two date ranges, then the closing date. Every plain column behind colunasConta
    // (BANCO, AGENCIA, CONTA, CONTAC, CLASSPI, BALCO) must stay in the GROUP BY. Because of the
    // inner join, an account with no ORDCAI entry at all gives no row.
    s +=
        FragmentoSQL{u"CAST(COALESCE(SUM(CASE WHEN A.DTLAN BETWEEN ? AND ? THEN A.CREDI END),0) - "
                     u"COALESCE(SUM(CASE WHEN A.DTLAN BETWEEN ? AND ? THEN A.DEBIT END),0) AS NUMERIC(14,2)) "
                     u"AS MOVBC_SALDO FROM ORDCAI A INNER JOIN DESCON B ON B.CONTA = A.CONTA "
                     u"WHERE B.BALCO NOT LIKE '3111%' AND (B.DATA_ENCERRA IS NULL OR B.DATA_ENCERRA >= ?) "
                     u"GROUP BY B.EMPRESA, B.BANCO, B.AGENCIA, A.CONTA, B.CONTAC, B.CLASSPI, B.BALCO "
                     u"ORDER BY B.EMPRESA, B.BANCO, B.AGENCIA, A.CONTA"_s,
                     {primeiroDiaDoAno(g), fim, primeiroDiaDoAno(g), fim, inicio}};
    // The opening is written with reference month "99"; other runs use the run's month.
    const QString mes = carga ? u"99"_s : g.Mes;
    // The lambda fills a.ds for each row, and the row number r goes to the logs.
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        const QString tipo = Consultas::AchaTipoContaContabil(campo(q, u"CCBCO_TIPO"_s));
        // Default texts: these bank messages carry no account number.
        verificaBanco(g, bancos, campo(q, u"BCO_CODIGO"_s), campo(q, u"AGN_CODIGO"_s), TextosBanco{}, r);
        DataSet &ds = a.ds;
        camposConta(ds, q, tipo);
        ds.setString(u"MOVBC_MesReferencia", Ret(u"S", mes, 2));
        ds.setString(u"MOVBC_ValDebito", Ret(u"V", campo(q, u"MOVBC_VALDEBITO"_s), 2));
        ds.setString(u"MOVBC_ValCredito", Ret(u"V", campo(q, u"MOVBC_VALCREDITO"_s), 2));
        ds.setString(u"MOVBC_Saldo", Ret(u"V", campo(q, u"MOVBC_SALDO"_s), 2));
    });
    a.fechar();
}

// No bank table is read here, because cash rows carry no bank or agency to check.
void MOVIMENTO_CAIXA(Aplic2013 &g)
{
    Arquivo a(g, u"MOVIMENTO_CAIXA"_s);
    if (!a.ok())
        return;
    const bool carga = g.noGrupo(Grupos::Grupo::CargaInicial);
    FragmentoSQL s;
    // The year from Fonte::anoDoBanco() goes into the text itself rather than a parameter, and the
    // date is built as "01.01.<year>" text cast to DATE. One row is given per entity.
    if (carga) {
        // The opening balance of the cash accounts, from the treasury's entries of 01.01.
        s = {u"SELECT B.EMPRESA, CAST(0 AS NUMERIC(18,2)) AS MOVCX_VALDEBITO, "
             u"CAST(0 AS NUMERIC(18,2)) AS MOVCX_VALCREDITO, "
             u"CAST(COALESCE(SUM(A.CREDI),0) - COALESCE(SUM(A.DEBIT),0) AS NUMERIC(18,2)) AS MOVCX_SALDO "
             u"FROM ORDCAI A INNER JOIN DESCON B ON B.CONTA = A.CONTA "
             u"WHERE A.DTLAN = CAST('01.01.'||"_s +
                 Fonte::anoDoBanco() +
                 u" AS DATE) AND B.BALCO_TCE LIKE '11111%' GROUP BY B.EMPRESA ORDER BY B.EMPRESA"_s,
             {}};
    } else {
        // Per cash account of the court's chart that moved in the month: the month's debits and
        // credits, and the balance at the month's end, which is every entry of the financial
        // year up to it (the opening entries of 01.01 included).
        const int mes = g.Mes.toInt();
        // This branch reads CONDIA_TCE, grouped per unit and ledger account, and its four
        // parameters are the month each time (debit, credit, the <= bound and the HAVING). The
        // HAVING drops an account with no entry in the month even when it has a balance. For Mes
        // 03, debits and credits come from month 3 only, while the balance sums months 1 to 3 of
        // the database year.
        s = {u"SELECT A.UG AS EMPRESA, A.BALCO, "
             u"CAST(COALESCE(SUM(CASE WHEN EXTRACT(MONTH FROM A.DATAE) = ? THEN A.DEBIT END),0) AS "
             u"NUMERIC(18,2)) "
             u"AS MOVCX_VALDEBITO, "
             u"CAST(COALESCE(SUM(CASE WHEN EXTRACT(MONTH FROM A.DATAE) = ? THEN A.CREDI END),0) AS "
             u"NUMERIC(18,2)) "
             u"AS MOVCX_VALCREDITO, "
             u"CAST(COALESCE(SUM(A.DEBIT),0) - COALESCE(SUM(A.CREDI),0) AS NUMERIC(18,2)) AS MOVCX_SALDO "
             u"FROM CONDIA_TCE A WHERE A.BALCO LIKE '11111%' AND EXTRACT(YEAR FROM A.DATAE) = "_s +
                 Fonte::anoDoBanco() +
                 u" AND EXTRACT(MONTH FROM A.DATAE) <= ? GROUP BY A.UG, A.BALCO "
                 u"HAVING COUNT(CASE WHEN EXTRACT(MONTH FROM A.DATAE) = ? THEN 1 END) > 0 "
                 u"ORDER BY A.UG, A.BALCO"_s,
             {mes, mes, mes, mes}};
    }
    // As in MOVIMENTO_BANCO, "99" marks the opening.
    const QString mes = carga ? u"99"_s : g.Mes;
    // The row number goes unused because this file logs nothing.
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        DataSet &ds = a.ds;
        ds.setString(u"MOVCX_MesReferencia", Ret(u"S", mes, 2));
        ds.setString(u"MOVCX_ValDebito", Ret(u"V", campo(q, u"MOVCX_VALDEBITO"_s), 2));
        ds.setString(u"MOVCX_ValCredito", Ret(u"V", campo(q, u"MOVCX_VALCREDITO"_s), 2));
        ds.setString(u"MOVCX_Saldo", Ret(u"V", campo(q, u"MOVCX_SALDO"_s), 2));
    });
    a.fechar();
}

// ---- transfers ------------------------------------------------------------------------------

void TRANSFERENCIA_BANCARIA(Aplic2013 &g)
{
    Arquivo a(g, u"TRANSFERENCIA_BANCARIA"_s);
    if (!a.ok())
        return;
    const Bancos bancos(g);
    // DESCON is joined twice, as ORIG and DEST, so each side gets the account columns with its own
    // suffix. A transfer with a 3111 account on either side is left out, and the amounts of one
    // transfer number with the same accounts and date are summed into one row.
    FragmentoSQL s{
        u"SELECT A.NTRANSF, ORIG.EMPRESA, ORIG.BANCO AS BCO_CODIGOORIGEM, ORIG.AGENCIA AS AGN_CODIGOORIGEM, "_s +
            numeroConta(u"ORIG"_s, u"A.CONTAORIGEM"_s) + u" AS CCBCO_NUMEROORIGEM, "_s +
            tipoConta(u"ORIG"_s) +
            u" AS CCBCO_TIPOORIGEM, DEST.BANCO AS BCO_CODIGODESTINO, DEST.AGENCIA AS AGN_CODIGODESTINO, "_s +
            numeroConta(u"DEST"_s, u"A.CONTADESTINO"_s) + u" AS CCBCO_NUMERODESTINO, "_s +
            tipoConta(u"DEST"_s) +
            u" AS CCBCO_TIPODESTINO, A.DTLAN AS TBANC_DATA, SUM(A.VALOR) AS TBANC_VALOR, "
            u"CAST('TRANSFERENCIA ENTRE CONTAS ' AS VARCHAR(30)) AS TBANC_MOTIVO "
            u"FROM TRANSFERENCIA A INNER JOIN DESCON DEST ON DEST.CONTA = A.CONTADESTINO "
            u"INNER JOIN DESCON ORIG ON ORIG.CONTA = A.CONTAORIGEM "
            u"WHERE ORIG.BALCO NOT LIKE '3111%' AND DEST.BALCO NOT LIKE '3111%' AND "_s,
        {}};
    // Appends the date condition on A.DTLAN after the trailing AND, with its parameters after any
    // above.
    s += Fonte::noMesDoBanco(g, u"A.DTLAN"_s);
    // Every plain column read by numeroConta and tipoConta (CONTAC, CLASSPI, BALCO) must stay
    // grouped for both sides. ORDER BY 1..11 sorts by transfer number, entity, then the origin's
    // and destination's bank, agency, number and type, then the date.
    s += u" GROUP BY A.NTRANSF, ORIG.EMPRESA, ORIG.BANCO, ORIG.AGENCIA, ORIG.CONTAC, A.CONTAORIGEM, "
         u"ORIG.CLASSPI, "
         u"ORIG.BALCO, DEST.BANCO, DEST.AGENCIA, DEST.CONTAC, A.CONTADESTINO, DEST.CLASSPI, DEST.BALCO, "
         u"A.DTLAN "
         u"ORDER BY 1,2,3,4,5,6,7,8,9,10,11"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        const QString tipoOrigem = Consultas::AchaTipoContaContabil(campo(q, u"CCBCO_TIPOORIGEM"_s));
        const QString tipoDestino = Consultas::AchaTipoContaContabil(campo(q, u"CCBCO_TIPODESTINO"_s));
        const QString origem = daConta(campo(q, u"CCBCO_NUMEROORIGEM"_s));
        const QString destino = daConta(campo(q, u"CCBCO_NUMERODESTINO"_s));
        // Origin texts: the two bank messages and the agency's resolution carry the origin number.
        // The agency counts as empty when it has no digit.
        TextosBanco t{kBancoVazio + origem, kBancoNaoEncontrado + origem, kAgenciaVazia,
                      kResolverConta,       kResolverConta + origem,      true};
        verificaBanco(g, bancos, campo(q, u"BCO_CODIGOORIGEM"_s), campo(q, u"AGN_CODIGOORIGEM"_s), t, r);
        // Destination texts: the number goes into all three messages instead, and both resolutions
        // stay plain. With the two checks, a row can log up to four times.
        t = TextosBanco{kBancoVazio + destino,   kBancoNaoEncontrado + destino,
                        kAgenciaVazia + destino, kResolverConta,
                        kResolverConta,          true};
        verificaBanco(g, bancos, campo(q, u"BCO_CODIGODESTINO"_s), campo(q, u"AGN_CODIGODESTINO"_s), t, r);

        DataSet &ds = a.ds;
        ds.setString(u"BCO_CodigoOrigem", Ret(u"S", campo(q, u"BCO_CODIGOORIGEM"_s), 3));
        ds.setString(u"AGN_CodigoOrigem", Ret(u"S", campo(q, u"AGN_CODIGOORIGEM"_s), 10));
        ds.setString(u"CCBCO_NumeroOrigem", Ret(u"S", campo(q, u"CCBCO_NUMEROORIGEM"_s), 16));
        ds.setString(u"CCBCO_TipoOrigem", Ret(u"S", tipoOrigem, 1));
        ds.setString(u"BCO_CodigoDestino", Ret(u"S", campo(q, u"BCO_CODIGODESTINO"_s), 3));
        ds.setString(u"AGN_CodigoDestino", Ret(u"S", campo(q, u"AGN_CODIGODESTINO"_s), 10));
        ds.setString(u"CCBCO_NumeroDestino", Ret(u"S", campo(q, u"CCBCO_NUMERODESTINO"_s), 16));
        ds.setString(u"CCBCO_TipoDestino", Ret(u"S", tipoDestino, 1));
        ds.setString(u"TBANC_Data", Ret(u"S", campo(q, u"TBANC_DATA"_s), 10));
        // The transfer number is trimmed and goes through a.inteiro, with kResolverConta given as
        // its resolution text.
        a.inteiro(u"TBANC_NumSequencial"_s, campo(q, u"NTRANSF"_s).trimmed(), kResolverConta);
        ds.setString(u"TBANC_Valor", Ret(u"V", campo(q, u"TBANC_VALOR"_s), 2));
        ds.setString(u"TBANC_Motivo", Ret(u"S", campo(q, u"TBANC_MOTIVO"_s), 255));
    });
    a.fechar();
}

/// The ledger accounts whose December movement must equal the transfers of the year's last
/// month: granted (debit) and received (credit). The court's codes have eleven characters.
const QStringList kContasConcedidas{u"51211000000"_s, u"52222000000"_s};
// These are matched against the trimmed ECTCE_Codigo, so only these exact eleven-character codes
// count.
const QStringList kContasRecebidas{u"61211000000"_s, u"62222000000"_s};
// Name, without ".XML", of the ledger file looked up in g.pastaNativa().
const QString kArquivoRazao = u"MOVIMENTO_CONTA_CONTABIL_TCEMT"_s;

/// The December totals of the run's ledger file (generated earlier in the group): debits of
/// the granted-transfer accounts, credits of the received ones; nothing when there is no file.
std::optional<std::pair<Decimal, Decimal>> totaisDoRazao(Aplic2013 &g)
{
    // A missing file gives nullopt, so the caller can tell "no file" from totals of zero.
    if (!TabelasTribunal::existe(g.pastaNativa(), kArquivoRazao + u".XML"_s))
        return std::nullopt;
    // The loop reads g.CdsVer2 right after AbreXML opens the file.
    g.AbreXML(kArquivoRazao + u".XML"_s);
    Decimal debito, credito;
    const DataSet &t = g.CdsVer2;
    for (int i = 0; i < t.recordCount(); ++i) {
        const RowView r = t.row(i);
        const QString conta = r.asString(u"ECTCE_Codigo").trimmed();
        const bool concedida = kContasConcedidas.contains(conta);
        // Rows of any other account are skipped.
        if (!concedida && !kContasRecebidas.contains(conta))
            continue;
        // Granted accounts add their debit column and received ones their credit column, with a
        // blank value counting as 0. A debit of "1500.00" on 51211000000 and a blank debit on
        // 52222000000 add 1500.00 to debito.
        const QString texto = r.asString(concedida ? u"MCC_ValorDebito"_s : u"MCC_ValorCredito"_s).trimmed();
        const std::optional<Decimal> valor = Decimal::deTexto(texto.isEmpty() ? u"0"_s : texto);
        // A value that does not parse is logged with the account and its text and left out of the
        // totals.
        if (!valor) {
            g.Log(u"Valor inválido no xml \""_s + kArquivoRazao + u"\" (Conta: "_s + conta + u"): "_s + texto,
                  u"Gere o Movimento_conta_contabil_TCEMT"_s, 0);
            continue;
        }
        (concedida ? debito : credito) += *valor;
    }
    return std::pair{debito, credito};
}

void TRANSFERENCIA_FINANCEIRA_RLZD(Aplic2013 &g)
{
    Arquivo a(g, u"TRANSFERENCIA_FINANCEIRA_RLZD"_s, Arquivo::Entidades::Todas);
    if (!a.ok())
        return;
    // The ledger check runs only when Mes is exactly "12".
    const bool dezembro = g.Mes == u"12";
    Decimal razaoDebito, razaoCredito;
    // Without the file, a log is written and both totals keep Decimal's default value, which the
    // comparison after the rows still reads.
    if (dezembro) {
        if (const auto totais = totaisDoRazao(g)) {
            razaoDebito = totais->first;
            razaoCredito = totais->second;
        } else {
            g.Log(
                u"Para Dezembro é necessário ter o xml \"MOVIMENTO_CONTA_CONTABIL_TCEMT\" gerado para "
                u"comparar "
                u"o movimento devedor das Transferencias Financerias Concedidas e credor das Transferencias "
                u"Financeiras Recebidas."_s,
                u"Gere o Movimento_conta_contabil_TCEMT"_s, 0);
        }
    }

    // Granted by the run's entity (reported with the receiver's code) and received by it
    // (reported with the giver's code); with every entity, every transfer both ways.
    const int entidade = g.Entidade.trimmed().toInt();
    // Builds one branch of the UNION. Tipo 1 (granted) takes COD_TCE from C, the destination
    // entity, and tipo 2 (received) takes it from B, the origin. Only positive values are kept.
    const auto selecao = [&](int tipo) {
        const bool concedida = tipo == 1;
        FragmentoSQL f{
            u"SELECT CAST('"_s + QString::number(tipo) + u"' AS VARCHAR(1)) AS TTRF_TIPO, "_s +
                (concedida ? u"C"_s : u"B"_s) +
                u".COD_TCE AS TRFREAL_COD_ENTIDADE, A.ENTIDADEORIGEM, A.ENTIDADEDESTINO, "
                u"A.DTLAN AS TRFREAL_DATA, A.TRANSFENTIDADE AS TRFREAL_NUMSEQUENCIAL, "
                u"A.VALOR AS TRFREAL_VALOR, A.HISTO AS TRFREAL_FINALIDADE, "
                u"CAST(EXTRACT(YEAR FROM A.DTLAN)||'/'||LPAD(EXTRACT(MONTH FROM A.DTLAN),2,'0') AS "
                u"VARCHAR(7)) AS TRFREAL_COMPETENCIA "
                u"FROM TRANSFENTIDADE A INNER JOIN TABEMPRESA B ON B.EMPRESA = A.ENTIDADEORIGEM "
                u"INNER JOIN TABEMPRESA C ON C.EMPRESA = A.ENTIDADEDESTINO WHERE A.VALOR > 0 AND "_s,
            {}};
        f += Fonte::noMesDoBanco(g, u"A.DTLAN"_s);
        // An entity gives granted its outgoing and received its incoming transfers. Entity 0, or
        // text that is not a number, gives every transfer in both branches, once as each type.
        if (entidade != 0)
            f += FragmentoSQL{concedida ? u" AND A.ENTIDADEORIGEM = ?"_s : u" AND A.ENTIDADEDESTINO = ?"_s,
                              {entidade}};
        return f;
    };
    FragmentoSQL s = selecao(1);
    s += u" UNION ALL "_s;
    s += selecao(2);
    // Sorts by type, then by the fifth and sixth columns, the date and the sequence number.
    s += u" ORDER BY 1, 5, 6"_s;

    // Running totals per type, compared with the ledger in December.
    Decimal concedidas, recebidas;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        const QString tipo = campo(q, u"TTRF_TIPO"_s).trimmed();
        // An empty court code is logged, but the row is still written.
        if (vazio(q, u"TRFREAL_COD_ENTIDADE"_s))
            g.Log(u"Codigo da Entidade(TCE MT) não foi encontrado (Entidade ZUNA: "_s +
                      campo(q, u"ENTIDADEDESTINO"_s) + u')',
                  u"Módulo TCE-MT > Configurações > Entidade"_s, r);
        // The total uses the parsed decimal value. A value that does not parse is still written
        // but not added.
        const std::optional<Decimal> valor = Decimal::deTexto(q.asDecimal(u"TRFREAL_VALOR"_s));
        if (valor)
            (tipo == u"1" ? concedidas : recebidas) += *valor;
        DataSet &ds = a.ds;
        ds.setString(u"TTRF_Tipo", Ret(u"S", tipo, 1));
        ds.setString(u"TRFREAL_Data", Ret(u"D", campo(q, u"TRFREAL_DATA"_s), 10));
        ds.setString(u"TRFREAL_Cod_Entidade", Ret(u"S", campo(q, u"TRFREAL_COD_ENTIDADE"_s), 7));
        a.inteiro(u"TRFREAL_NumSequencial"_s, campo(q, u"TRFREAL_NUMSEQUENCIAL"_s).trimmed(),
                  u"Módulo Contas > Transferência entre Entidades"_s);
        ds.setString(u"TRFREAL_Finalidade", Ret(u"S", campo(q, u"TRFREAL_FINALIDADE"_s), 255));
        ds.setString(u"TRFREAL_Valor", Ret(u"V", campo(q, u"TRFREAL_VALOR"_s), 2));
        ds.setString(u"TRFREAL_Competencia", Ret(u"S", campo(q, u"TRFREAL_COMPETENCIA"_s), 7));
    });

    // The comparison is exact between Decimals, so a difference of one cent logs.
    if (dezembro) {
        if (concedidas != razaoDebito)
            g.Log(
                u"O movimento contábil devedor de transferências financeiras concedidas (tabela "
                u"MOVIMENTO_CONTA_CONTABIL, conta 51211000000) deverá ser igual à soma das transferências "
                u"financeiras realizadas deste XML."_s,
                u"Verifique no Modulo Contas se foi concedidas transferencias de valores para outra entidade."_s,
                0);
        if (recebidas != razaoCredito)
            g.Log(
                u"O movimento contábil devedor de transferências financeiras recebida (tabela "
                u"MOVIMENTO_CONTA_CONTABIL, conta 61211000000) deverá ser igual à soma das transferências "
                u"financeiras recebidas deste XML."_s,
                u"Verifique no Modulo Contas se foi recebida transferencias de valores de outras entidades."_s,
                0);
    }
    a.fechar();
}

void TRANSFERENCIA_FINANCEIRA_PRVST(Aplic2013 &g)
{
    Arquivo a(g, u"TRANSFERENCIA_FINANCEIRA_PRVST"_s, Arquivo::Entidades::Todas);
    if (!a.ok())
        return;
    // Type 1 is given only for STATUS equal to the parameter "À REPASSAR". Any other status, NULL
    // included, falls to type 2. There is no date filter, so every CROTRAN row is read.
    const FragmentoSQL s{
        u"SELECT CAST(CASE WHEN A.STATUS = ? THEN '1' ELSE '2' END AS VARCHAR(1)) AS TTRF_TIPO, "
        u"B.COD_TCE AS TRFPREV_COD_ENTIDADE, A.TOTAL AS TRFPREV_VALOR "
        u"FROM CROTRAN A INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA ORDER BY A.EMPRESA, 1"_s,
        {u"À REPASSAR"_s}};
    // Counts the rows written so an empty schedule can be logged once after the query.
    int linhas = 0;
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        ++linhas;
        DataSet &ds = a.ds;
        ds.setString(u"TTRF_Tipo", Ret(u"S", campo(q, u"TTRF_TIPO"_s), 1));
        ds.setString(u"TRFPREV_Cod_Entidade", Ret(u"S", campo(q, u"TRFPREV_COD_ENTIDADE"_s), 7));
        ds.setString(u"TRFPREV_Valor", Ret(u"V", campo(q, u"TRFPREV_VALOR"_s), 2));
    });
    if (linhas == 0)
        g.Log(u"Transferencia Financeira Prevista esta sem lançamento e é necessário."_s,
              u"Orçamento > Cronograma > Cronograma de Transferencia Financeiras"_s, 0);
    a.fechar();
}

// ---- the bank reconciliation ------------------------------------------------------------------

/// One selection of the reconciliation over CONCILIA at the reference date: the items of
/// `grupos` (with movement when `comMovimento`), the amount `valor` and the date `data`.
FragmentoSQL selecaoConciliacao(const QDate &referencia, const QDate &encerramento, const QString &grupos,
                                bool comMovimento, bool documento, const QString &valor,
                                const FragmentoSQL &data)
{
    // The CONCILIA groups map to occurrence types 0→1, 1→2, 2→4, 3→5, 4→3 and 5→6, and a group
    // outside 0..5 gives NULL. With `documento` false the document number is NULL. The caller
    // sorts by columns 9, 3 and 2 (description, document number, occurrence type), so this column
    // order must stay.
    FragmentoSQL f{
        u"SELECT B.EMPRESA, CAST(CASE A.GRUPO WHEN '0' THEN '1' WHEN '1' THEN '2' WHEN '2' THEN '4' "
        u"WHEN '3' THEN '5' WHEN '4' THEN '3' WHEN '5' THEN '6' END AS VARCHAR(1)) AS CNBCO_TIPOOCORRENCIA, "_s +
            (documento ? u"CAST(COALESCE(A.CHEQN,'0') AS VARCHAR(20))"_s : u"CAST(NULL AS VARCHAR(20))"_s) +
            u" AS CNBCO_NUMERODOCUMENTO, CAST('1' AS VARCHAR(1)) AS CNBCO_TIPODOCUMENTO, "_s +
            colunasConta(u"B"_s, u"A.CONTA"_s) + u", A.NOME AS CNBCO_DESCRICAO, CAST("_s + valor +
            u" AS NUMERIC(18,2)) AS CNBCO_VALOR, "_s,
        {}};
    // `data` is spliced here, so its parameters come before the three below.
    f += data;
    // Parameters in ? order: referencia for CONCILIA(?), encerramento for the closing filter, and
    // referencia again for DESCON.DTLAN, so an account opened after the reference date is left
    // out.
    f += FragmentoSQL{u" AS CNBCO_DATA FROM CONCILIA(?) A INNER JOIN DESCON B ON B.CONTA = A.CONTA "
                      u"WHERE B.BALCO NOT LIKE '3111%' AND (B.DATA_ENCERRA IS NULL OR B.DATA_ENCERRA >= ?) "
                      u"AND B.DTLAN <= ? AND A.GRUPO IN ("_s +
                          grupos + u')',
                      {referencia, encerramento, referencia}};
    // Drops items with neither debit nor credit. The balance branch passes false and keeps its
    // rows whatever their movement.
    if (comMovimento)
        f += u" AND (COALESCE(A.DEBIT,0) <> 0 OR COALESCE(A.CREDI,0) <> 0)"_s;
    return f;
}

void CONCILIACAO_BANCARIA(Aplic2013 &g)
{
    Arquivo a(g, u"CONCILIACAO_BANCARIA"_s);
    if (!a.ok())
        return;
    const bool carga = g.noGrupo(Grupos::Grupo::CargaInicial);
    // Only the opening and monthly groups produce reconciliation rows; any other group closes the
    // file empty.
    if (!carga && !g.noGrupo(Grupos::Grupo::Mensal)) {
        a.fechar();
        return;
    }
    const int ano = g.Ano.toInt();
    const QDate referencia = carga ? primeiroDiaDoAno(g) : ultimoDiaDoMes(g);
    // Accounts still open in the month of reference (closed in it or later, or never).
    const QDate encerramento = carga ? primeiroDiaDoAno(g) : primeiroDiaDoMes(g);
    // Debit minus credit; groups 1 and 4 pass credit minus debit instead.
    const QString movimento = u"COALESCE(A.DEBIT,0) - COALESCE(A.CREDI,0)"_s;
    const FragmentoSQL dataItem{u"A.DTLAN"_s, {}};
    // A balance dated in the run's year keeps its date; any other takes the second parameter.
    const FragmentoSQL dataSaldo{
        u"CASE WHEN EXTRACT(YEAR FROM A.DTLAN) = ? THEN A.DTLAN ELSE CAST(? AS DATE) END"_s,
        {ano, carga ? primeiroDiaDoAno(g) : QDate(ano - 1, 1, 31)}};
    // Four selections: groups 1,4 and 2,3 with document numbers, groups 0,5 as movement without
    // them, and groups 0,5 again as the SALDO amount with no movement filter. Groups 0 and 5 map
    // to occurrences 1 and 6, which the rows treat as balances.
    FragmentoSQL s = selecaoConciliacao(referencia, encerramento, u"'1','4'"_s, true, true,
                                        u"COALESCE(A.CREDI,0) - COALESCE(A.DEBIT,0)"_s, dataItem);
    s += u" UNION ALL "_s;
    s += selecaoConciliacao(referencia, encerramento, u"'2','3'"_s, true, true, movimento, dataItem);
    s += u" UNION ALL "_s;
    s += selecaoConciliacao(referencia, encerramento, u"'0','5'"_s, true, false, movimento, dataItem);
    s += u" UNION ALL "_s;
    s += selecaoConciliacao(referencia, encerramento, u"'0','5'"_s, false, false, u"COALESCE(A.SALDO,0)"_s,
                            dataSaldo);
    s += u" ORDER BY 9,3,2"_s;

    // The year the items are compared with: the database's financial year.
    int exercicio = ano;
    // When CADCLI yields a row, its MEXER replaces the run's year.
    g.Consulta(u"SELECT MEXER FROM CADCLI"_s, {},
               [&](const ConsultaGeral &c) { exercicio = int(c.asInteger(u"MEXER"_s)); });
    // "Mensal" goes on from the last number of the previous month (the window's
    // "Seq.Conciliação").
    qint64 sequencia = carga ? 0 : g.EdtNum.trimmed().toLongLong();
    // Balance rows take the run's date rather than their own: January 1 for the opening, else
    // Dia/Mes/Ano.
    const QString dataSaldos =
        carga ? QString(u"01/01/"_s + g.Ano) : QString(g.Dia + u'/' + g.Mes + u'/' + g.Ano);
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        ++sequencia;
        const QString ocorrencia = campo(q, u"CNBCO_TIPOOCORRENCIA"_s).trimmed();
        // Occurrences 1 and 6 come from groups 0 and 5, the balance items.
        const bool saldo = ocorrencia == u"1" || ocorrencia == u"6";
        QString data;
        if (saldo) {
            data = dataSaldos;
        } else {
            const QDate d = q.asDate(u"CNBCO_DATA"_s);
            // An item of an earlier month (or year) still pending is dated the month's first day.
            if (!carga && (d.year() < exercicio || d.month() != g.Mes.toInt()))
                data = u"01/"_s + g.Mes + u'/' + g.Ano;
            else
                data = Ret(u"D", campo(q, u"CNBCO_DATA"_s), 10);
        }
        DataSet &ds = a.ds;
        ds.setString(u"CNBCO_Data", data);
        ds.setInteger(u"CNBCO_Sequencial", sequencia);
        ds.setString(u"CNBCO_TipoOcorrencia", Ret(u"S", ocorrencia, 1));
        // Balance rows leave the document fields unset.
        if (!saldo) {
            ds.setString(u"CNBCO_TipoDocumento", Ret(u"S", campo(q, u"CNBCO_TIPODOCUMENTO"_s), 1));
            ds.setString(u"CNBCO_NumeroDocumento", Ret(u"S", campo(q, u"CNBCO_NUMERODOCUMENTO"_s), 20));
        }
        ds.setString(u"CNBCO_Valor", Ret(u"V", campo(q, u"CNBCO_VALOR"_s), 2));
        ds.setString(u"CNBCO_Descricao", Ret(u"S", campo(q, u"CNBCO_DESCRICAO"_s), 50));
        camposConta(ds, q, Consultas::AchaTipoContaContabil(campo(q, u"CCBCO_TIPO"_s)));
    });
    a.fechar();
}

// ---- banks, agencies and accounts ---------------------------------------------------------------

void BANCO_NAO_OFICIAL(Aplic2013 &g)
{
    Arquivo a(g, u"BANCO_NAO_OFICIAL"_s);
    if (!a.ok())
        return;
    const Bancos bancos(g);
    // The manual table keeps one list per period: the month ("03/2013"), "00" for the budget and
    // "99" for the opening, which are the months of those groups.
    const FragmentoSQL s{u"SELECT A.EMPRESA, A.CODIGO_BANCO AS BCONOF_CODIGO, A.LEI_NUMERO, A.ANOLEI "
                         u"FROM TCEMT_BCONOF A WHERE A.MESANO = ? ORDER BY A.EMPRESA, A.CODIGO_BANCO"_s,
                         {QString(g.Mes + u'/' + g.Ano)}};
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        const QString codigo = campo(q, u"BCONOF_CODIGO"_s).trimmed();
        // The code is checked against the unofficial subset, so an official bank listed here is
        // logged too.
        if (!bancos.naoOficial(codigo))
            g.Log(u"Codigo do Banco ("_s + codigo +
                      u") não encontrado nas Tabela de Bancos não Oficial do Aplic"_s,
                  u"Módulo TCE/MT > Lançamento Manual > 1 Bancos não Oficiais"_s, r);
        DataSet &ds = a.ds;
        ds.setString(u"BCONOF_Codigo", Ret(u"S", codigo, 3));
        // Written as the law number through StrZero(5, …), a slash and the trimmed year.
        ds.setString(
            u"LEI_Numero",
            Ret(u"S", StrZero(5, campo(q, u"LEI_NUMERO"_s)) + u'/' + campo(q, u"ANOLEI"_s).trimmed(), 10));
    });
    a.fechar();
}

void AGENCIA(Aplic2013 &g)
{
    Arquivo a(g, u"AGENCIA"_s);
    if (!a.ok())
        return;
    const Bancos bancos(g);
    // The join is on the agency code alone, so one agency gives a row for each distinct entity and
    // bank that uses it.
    FragmentoSQL s{u"SELECT DISTINCT B.EMPRESA, B.BANCO AS BCO_CODIGO, A.AGENCIA AS AGN_CODIGO, "
                   u"SUBSTRING(A.NOMEAGENCIA FROM 1 FOR 50) AS AGN_NOME FROM AGENCIA A "
                   u"INNER JOIN DESCON B ON B.AGENCIA = A.AGENCIA"_s,
                   {}};
    // In the month, only the agencies of the accounts that moved in it: the month's accounts are
    // read once (a subquery per account would read the journal again for each).
    if (g.noGrupo(Grupos::Grupo::Mensal))
        s += FragmentoSQL{
            u" INNER JOIN (SELECT DISTINCT C.CONTA FROM CONDIA_TCE C WHERE C.DATAE BETWEEN ? AND ?) M "
            u"ON M.CONTA = B.CONTA"_s,
            {primeiroDiaDoMes(g), ultimoDiaDoMes(g)}};
    // Bank "000" is left out. The WHERE comes after the optional join so that the join's
    // parameters stay first.
    s += u" WHERE B.BANCO <> '000'"_s;
    s += u" ORDER BY 1, 2, 3"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        const QString agencia = campo(q, u"AGN_CODIGO"_s);
        // Default texts, except the not-found message, which names the agency.
        TextosBanco t;
        t.naoEncontrado = kBancoNaoEncontrado + u" - Agência:"_s + agencia;
        verificaBanco(g, bancos, campo(q, u"BCO_CODIGO"_s), agencia, t, r);
        DataSet &ds = a.ds;
        ds.setString(u"BCO_Codigo", Ret(u"S", campo(q, u"BCO_CODIGO"_s), 3));
        ds.setString(u"AGN_Codigo", Ret(u"S", agencia, 10));
        ds.setString(u"AGN_Nome", Ret(u"S", campo(q, u"AGN_NOME"_s), 50));
    });
    a.fechar();
}

void CONTA_BANCARIA(Aplic2013 &g)
{
    Arquivo a(g, u"CONTA_BANCARIA"_s);
    if (!a.ok())
        return;
    const Bancos bancos(g);
    // The nature comes from the first WHEN that BALCO_TCE matches: "11112030301" gives 1, a code
    // beginning "111120302" gives 3, "11112010102" gives 7, and an unlisted code gives 5.
    // CG_IDENTIFICACAO is the entity's CGC from TABEMPRESA.
    FragmentoSQL s{
        u"SELECT A.EMPRESA, "_s + colunasConta(u"A"_s, u"A.CONTA"_s) +
            u", CAST(A.DTLAN AS DATE) AS CCBCO_DATAABERTURA, B.CGC AS CG_IDENTIFICACAO, "
            u"CAST('S' AS VARCHAR(1)) AS CB_CONTAUG, A.BALCO_TCE AS ECTCE_CODIGO, "
            u"CASE WHEN A.BALCO_TCE IN ('11112030301', '11113030301') THEN 1 "
            u"WHEN A.BALCO_TCE IN ('11112030302', '11112030303', '11112030304', '11112030399', "
            u"'11113030302', "
            u"'11113030303', '11113030304', '11113030399') THEN 2 "
            u"WHEN A.BALCO_TCE LIKE '111120302%' OR A.BALCO_TCE LIKE '1111302%' THEN 3 "
            u"WHEN A.BALCO_TCE LIKE '111120301%' THEN 4 WHEN A.BALCO_TCE = '11112010101' THEN 6 "
            u"WHEN A.BALCO_TCE = '11112010102' THEN 7 WHEN A.BALCO_TCE = '11112010103' THEN 8 ELSE 5 END "
            u"AS CCBCO_NATUREZARECURSO "
            u"FROM DESCON A INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA WHERE NOT A.BALCO LIKE '3111%' AND "_s,
        {}};
    // The month reports the accounts opened in it; the opening and the budget, those opened up to
    // the first day of the year, which the month therefore leaves out.
    if (g.noGrupo(Grupos::Grupo::Mensal)) {
        s += Fonte::noMesDoBanco(g, u"A.DTLAN"_s);
        // Accounts dated January 1 belong to the opening and budget lists, so even a January run
        // leaves them out.
        s += FragmentoSQL{u" AND A.DTLAN <> ?"_s, {primeiroDiaDoAno(g)}};
    } else {
        // No leading AND is needed, because the base text already ends in "AND ".
        s += FragmentoSQL{u"A.DTLAN <= ?"_s, {primeiroDiaDoAno(g)}};
    }
    s += u" ORDER BY A.EMPRESA, A.BANCO, A.AGENCIA, A.CONTA"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        const QString tipo = Consultas::AchaTipoContaContabil(campo(q, u"CCBCO_TIPO"_s));
        const QString conta = daConta(campo(q, u"CCBCO_NUMERO"_s));
        // The masked value is written, while emptiness is tested on the raw field.
        const QString cnpj = Funcoes::MascaraCnpjCpfCei(campo(q, u"CG_IDENTIFICACAO"_s));
        if (vazio(q, u"CG_IDENTIFICACAO"_s))
            g.Log(u"CNPJ da Entidade não pode ser vazio"_s + conta, kResolverConta, r);
        // The empty-bank and empty-agency messages and the not-found resolution carry the account
        // number; the agency is empty only when blank.
        verificaBanco(g, bancos, campo(q, u"BCO_CODIGO"_s), campo(q, u"AGN_CODIGO"_s),
                      TextosBanco{kBancoVazio + conta, kBancoNaoEncontrado, kAgenciaVazia + conta,
                                  kResolverConta + conta, kResolverConta, false},
                      r);
        DataSet &ds = a.ds;
        camposConta(ds, q, tipo);
        ds.setString(u"CCBCO_DataAbertura", Ret(u"D", campo(q, u"CCBCO_DATAABERTURA"_s), 10));
        ds.setString(u"CG_Identificacao", Ret(u"S", cnpj, 20));
        ds.setString(u"CB_ContaUG", Ret(u"S", campo(q, u"CB_CONTAUG"_s), 1));
        // The nature is trimmed and goes through a.inteiro with kResolverConta as its resolution.
        a.inteiro(u"CCBCO_NaturezaRecurso"_s, campo(q, u"CCBCO_NATUREZARECURSO"_s).trimmed(), kResolverConta);
        ds.setString(u"ECTCE_Codigo", Ret(u"S", campo(q, u"ECTCE_CODIGO"_s), 11));
    });
    a.fechar();
}

void CONTA_BANCARIA_INATIVA(Aplic2013 &g)
{
    Arquivo a(g, u"CONTA_BANCARIA_INATIVA"_s);
    if (!a.ok())
        return;
    const Bancos bancos(g);
    FragmentoSQL s{u"SELECT A.EMPRESA, "_s + colunasConta(u"A"_s, u"A.CONTA"_s) +
                       u", CAST(A.DATA_ENCERRA AS DATE) AS CCBCOI_DATAINATIVACAO, "
                       u"CAST('CONTA DESATIVADA' AS VARCHAR(30)) AS CCBCOI_MOTIVOINATIVACAO "
                       u"FROM DESCON A WHERE NOT A.BALCO LIKE '3111%' AND "_s,
                   {}};
    // Keeps the accounts whose closing date meets the month condition; a NULL DATA_ENCERRA matches
    // no comparison.
    s += Fonte::noMesDoBanco(g, u"A.DATA_ENCERRA"_s);
    s += u" ORDER BY A.EMPRESA, A.DATA_ENCERRA, A.CONTA"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        const QString conta = daConta(campo(q, u"CCBCO_NUMERO"_s));
        // Same texts as CONTA_BANCARIA, except that both resolutions stay plain.
        verificaBanco(g, bancos, campo(q, u"BCO_CODIGO"_s), campo(q, u"AGN_CODIGO"_s),
                      TextosBanco{kBancoVazio + conta, kBancoNaoEncontrado, kAgenciaVazia + conta,
                                  kResolverConta, kResolverConta, false},
                      r);
        DataSet &ds = a.ds;
        camposConta(ds, q, Consultas::AchaTipoContaContabil(campo(q, u"CCBCO_TIPO"_s)));
        ds.setString(u"CCBCOI_DataInativacao", Ret(u"D", campo(q, u"CCBCOI_DATAINATIVACAO"_s), 10));
        ds.setString(u"CCBCOI_MotivoInativacao", Ret(u"S", campo(q, u"CCBCOI_MOTIVOINATIVACAO"_s), 120));
    });
    a.fechar();
}

// The name each generator is listed under, paired with the function that writes that file.
constexpr Geradores::Gerador kGeradores[] = {
    {"MOVIMENTO_BANCO"_L1, &MOVIMENTO_BANCO},
    {"MOVIMENTO_CAIXA"_L1, &MOVIMENTO_CAIXA},
    {"TRANSFERENCIA_BANCARIA"_L1, &TRANSFERENCIA_BANCARIA},
    {"TRANSFERENCIA_FINANCEIRA_RLZD"_L1, &TRANSFERENCIA_FINANCEIRA_RLZD},
    {"TRANSFERENCIA_FINANCEIRA_PRVST"_L1, &TRANSFERENCIA_FINANCEIRA_PRVST},
    {"CONCILIACAO_BANCARIA"_L1, &CONCILIACAO_BANCARIA},
    {"BANCO_NAO_OFICIAL"_L1, &BANCO_NAO_OFICIAL},
    {"AGENCIA"_L1, &AGENCIA},
    {"CONTA_BANCARIA"_L1, &CONTA_BANCARIA},
    {"CONTA_BANCARIA_INATIVA"_L1, &CONTA_BANCARIA_INATIVA},
};

} // namespace

std::span<const Geradores::Gerador> Geradores::tesouraria()
{
    // The span views this static array, so it stays valid for the whole run.
    return kGeradores;
}
