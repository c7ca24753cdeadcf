// The expenditure execution files on a real embedded database: commitments, liquidations,
// payments and their annulments; generated files are read back field by field.

#include "aplic/Aplic2013.h"
#include "aplic/Despesa.h"
#include "aplic/Geradores.h"
#include "shell/BaseDados.h"
#include "shell/TrataErros.h"
#include "support/AmbienteGeracao.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Campos = AmbienteGeracao::Campos;

// A null QVariant of string type, passed to store SQL NULL in a column that a helper otherwise
// fills. Tests pass u""_s or "  " separately, so NULL, empty and blank are each exercised (PRODU,
// LICIT, SERIE, GRUPO_TCE).
const QVariant kNulo{QMetaType::fromType<QString>()};

/// Every table a test of this file fills; emptied before each test.
const char *const kTabelas[] = {
    "CADCONVADITAMENTO",
    "CONTRATOSADITAMENTO",
    "NOTA",
    "TABCATEC",
    "RECEIT",
    "DESPES",
    "DESCSUB",
    "RECDIS",
    "DESDIS",
    "DESFOR",
    "DESSUB",
    "ORDPAG",
    "SUBORD",
    "RATEIO_PAGAMENTO",
    "DESCON",
    "CONTRATOS",
    "CADCONV",
    "CADLIC",
    "CADLICITACAO",
    "TABAUTORIZADOR",
};

// Third field of the log lines that name the commitment screen. Shared by several tests, so a
// change to that navigation text shows up in all of them at once.
const QString kResolverEmpenho = u"Módulo Contas > Despesa > 1 - Empenho"_s;

} // namespace

// QtTest class: each private slot is one test, run after init has emptied kTabelas and seeded
// creditors 7 and 9 and allocation 1. The helpers insert one row each from default columns, with
// the caller's overrides merged in, and the checks read the generated file back through gerar,
// coluna and confere.
class TstDespesa : public QObject
{
    Q_OBJECT

    std::unique_ptr<AmbienteGeracao> m_amb;
    // The generator of the current frame. It is taken from m_amb->g again in init, right after
    // novoFrame, so tests always use whatever that holds for this test. Tests write its Ano, Mes
    // and GerarSemRegistros directly.
    Aplic2013 *g = nullptr;

    // Returns false when the statement fails, so every call sits inside QVERIFY and a bad
    // statement stops the test at that line.
    bool exec(const QString &sql, const QVariantList &valores = {}) { return m_amb->executar(sql, valores); }

    // One row of `tabela`, given as a column-to-value map; the return value is checked the same
    // way as exec.
    bool inserir(const char *tabela, const QVariantMap &valores) { return m_amb->inserir(tabela, valores); }

    /// A budgetary allocation of `empresa`: organ 02, unit 01, function 12, sub-function 361.
    bool ficha(int codigo, int empresa, const QVariantMap &outros = {})
    {
        // Defaults that every test relies on: entity `empresa`, power 01, organ 02, unit 01,
        // resource group 101. Records read back show UNOR_Codigo 001 from this unit 01 and
        // FREC_Codigo 101 from GRUPO_TCE.
        QVariantMap v{{u"FICHA"_s, codigo},       {u"EMPRESA"_s, empresa},    {u"PODER"_s, u"01"_s},
                      {u"ORGAO"_s, u"02"_s},      {u"UNIDADE"_s, u"01"_s},    {u"FUNCAO"_s, u"12"_s},
                      {u"SUBFUNCAO"_s, u"361"_s}, {u"PROGRAMA"_s, u"0004"_s}, {u"PROJATIV"_s, u"2010"_s},
                      {u"EXTRA"_s, u"N"_s},       {u"GRUPO_TCE"_s, u"101"_s}, {u"BALCO"_s, u"5221101"_s}};
        // QVariantMap::insert of a map replaces the values of keys already present. For example,
        // ficha(3, 1, {EXTRA: S}) in empenhoCampos turns the allocation extra-budgetary and keeps
        // every other default.
        v.insert(outros);
        return inserir("DESDIS", v);
    }

    /// An ordinary commitment of allocation 1 to creditor 7, element 30/01, by tender.
    bool empenho(int pk, int numero, const QDate &data, const QVariantMap &outros = {})
    {
        // Values such as VADEM are passed as text, so the stored amount is exactly the written
        // decimal. The defaults make one commitment that the EMPENHO file accepts as it is; PK and
        // NEMPG are separate numbers, and files show NEMPG for the commitment number (12 becomes
        // 000012/2013).
        QVariantMap v{{u"PKEMP"_s, pk},
                      {u"NEMPG"_s, numero},
                      {u"DATAE"_s, data},
                      {u"TPEM"_s, u"OR"_s},
                      {u"FICHA"_s, 1},
                      {u"CODIF"_s, 7},
                      {u"VADEM"_s, u"1234.56"_s},
                      {u"PRODU"_s, u"AQUISIÇÃO DE MATERIAL DE EXPEDIENTE"_s},
                      {u"CATEC"_s, u"3.3.90.30.01"_s},
                      {u"CATEGORIA"_s, u"3"_s},
                      {u"GRUPO"_s, u"3"_s},
                      {u"MODALIDADE"_s, u"90"_s},
                      {u"ELEMENTO"_s, u"30"_s},
                      {u"DESDOBRO"_s, u"01"_s},
                      {u"BALCO_TCE"_s, u"33390300100"_s},
                      {u"LICIT"_s, u"MAT / SERV - CONVITE"_s}};
        // Overrides replace defaults key by key. For example, {TPEM: AN, VADEM: -10} makes an
        // annulment, and {FICHA: 2} moves the commitment to another entity's allocation.
        v.insert(outros);
        return inserir("DESPES", v);
    }

    /// A liquidation (or, with a negative value and `anulada`, its annulment) of commitment `pk`.
    bool liquidacao(int pk, int numsub, const QDate &data, const QString &valor,
                    const QVariantMap &outros = {})
    {
        // Positive liquidations also get PRODU "ESTORNO DE LIQUIDAÇÃO". anulacaoLiquidacao expects
        // that default as ANUL_Motivo of its first record, so changing it changes that
        // expectation.
        QVariantMap v{
            {u"PKEMP"_s, pk},    {u"NUMSUB"_s, numsub},        {u"DATAE"_s, data},
            {u"VADEM"_s, valor}, {u"DOC"_s, u"NOTA FISCAL"_s}, {u"PRODU"_s, u"ESTORNO DE LIQUIDAÇÃO"_s}};
        v.insert(outros);
        return inserir("DESSUB", v);
    }

    /// A part of a payment order: liquidation `numsub` of commitment `pk` paid from `conta`.
    bool rateio(int id, int pk, int numsub, int ordem, const QDate &data, const QString &valor, int conta = 1)
    {
        // Each call is one account's share of order `ordem`. Several shares with the same order
        // number are read back as one payment: pagamentoEmpenho expects 500 + 300.25 = 800.25 in a
        // single record.
        return inserir("RATEIO_PAGAMENTO", {{u"ID"_s, id},
                                            {u"PKEMP"_s, pk},
                                            {u"NUMSUB"_s, numsub},
                                            {u"ORDPG"_s, ordem},
                                            {u"DTLAN"_s, data},
                                            {u"VALOR"_s, valor},
                                            {u"CONTA"_s, conta}});
    }

    /// A complete payment order of liquidation `numsub` of commitment `pk`.
    bool ordem(int numero, int pk, int numsub, const QDate &emissao, const QDate &pagamento)
    {
        // The ORDPAG row and the SUBORD row both get a fixed 500, whatever the liquidation's
        // value. The && skips the SUBORD insert when ORDPAG fails. Tests that need another order
        // value update ORDPAG afterwards, which leaves SUBORD at 500.
        return inserir("ORDPAG", {{u"ORDPG"_s, numero},
                                  {u"DATAE"_s, emissao},
                                  {u"DTPAG"_s, pagamento},
                                  {u"VALOR"_s, u"500"_s},
                                  {u"COMP"_s, u"S"_s}}) &&
               inserir(
                   "SUBORD",
                   {{u"PKEMP"_s, pk}, {u"NUMSUB"_s, numsub}, {u"ORDPG"_s, numero}, {u"VALOR"_s, u"500"_s}});
    }

    // A withholding of liquidation `numsub` credited to revenue allocation `receita`. Negative
    // values are used for the reversals in the estorno tests.
    bool desconto(int pk, int numsub, int receita, const QString &valor)
    {
        // The revenue allocation is stored in FICHA, so `receita` must match a code created by
        // receita() for the withholding file to find its revenue code and account.
        return inserir("DESCSUB",
                       {{u"PKEMP"_s, pk}, {u"NUMSUB"_s, numsub}, {u"FICHA"_s, receita}, {u"VALOR"_s, valor}});
    }

    // Creates an extra-budgetary revenue allocation of entity 1. Its CODRE and BALCO_TCE are what
    // the withholding tests vary to get different TDBG_Codigo values in the output.
    bool receita(int codigo, const QString &codre, const QString &conta)
    {
        // EXTRA is fixed at S and EMPRESA at 1, so only entity 1 withholdings can reach these
        // allocations.
        return inserir("RECDIS", {{u"FICHA"_s, codigo},
                                  {u"EMPRESA"_s, 1},
                                  {u"CODRE"_s, codre},
                                  {u"EXTRA"_s, u"S"_s},
                                  {u"BALCO_TCE"_s, conta}});
    }

    /// An invoice of liquidation `numsub` of commitment 1 (model 1, series 1, 150.75).
    bool nota(int numsub, const QString &numero, const QDate &data, const QVariantMap &outros = {})
    {
        // PKEMP is fixed at 1, so every invoice belongs to the first commitment a test creates;
        // CG_Identificacao is then read through that commitment's creditor.
        QVariantMap v{{u"PKEMP"_s, 1},
                      {u"NUMSUB"_s, numsub},
                      {u"SERIE"_s, u"1"_s},
                      {u"NOTA"_s, numero},
                      {u"DTLAN"_s, data},
                      {u"VALOR"_s, u"150.75"_s},
                      {u"MODELO_NF"_s, u"NF (MODELO 1)"_s}};
        // Keys in `outros` replace these defaults. For example, {SERIE: kNulo} gives an invoice
        // with no series, read back as NTFSC_Serie "NC".
        v.insert(outros);
        // Only the NOTA row is written; the liquidation `numsub` must be created by the test
        // itself.
        return inserir("NOTA", v);
    }

    /// The revenue entry of a withholding of liquidation `numsub` of commitment `pk` (record 50).
    bool retencao(int nlanc, int pk, int numsub, const QDate &data, const QString &valor, int conta)
    {
        // FICHA is fixed at 50, so each test that uses this helper first creates revenue
        // allocation 50 with receita(). NLANC comes back as DLP_NumSequencial (777 in
        // descontoLiquidadoPago), and CONTA picks the account whose bank data is reported.
        return inserir("RECEIT", {{u"NLANC"_s, nlanc},
                                  {u"FICHA"_s, 50},
                                  {u"DTLAN"_s, data},
                                  {u"VAREC"_s, valor},
                                  {u"CONTA"_s, conta},
                                  {u"PKEMP"_s, pk},
                                  {u"NUMSUB"_s, numsub}});
    }

    /// The accounts of the payments: 1 a bank account (3114), 2 another (3121), 3 the cash.
    bool contas()
    {
        // Account 3 has no agency or account number. Payments from it come back with the document
        // number DINHEIRO, type 3 and empty bank fields, while account 2 comes back as CCBCO_Tipo
        // 4 and account 1 as 1.
        return inserir("DESCON", {{u"CONTA"_s, 1},
                                  {u"EMPRESA"_s, 1},
                                  {u"BANCO"_s, u"001"_s},
                                  {u"AGENCIA"_s, u"1234-5"_s},
                                  {u"CONTAC"_s, u"55667-8"_s},
                                  {u"BALCO"_s, u"31140100000"_s},
                                  {u"CLASSPI"_s, 0}}) &&
               inserir("DESCON", {{u"CONTA"_s, 2},
                                  {u"EMPRESA"_s, 1},
                                  {u"BANCO"_s, u"104"_s},
                                  {u"AGENCIA"_s, u"0099"_s},
                                  {u"CONTAC"_s, u"1-0"_s},
                                  {u"BALCO"_s, u"31210100000"_s},
                                  {u"CLASSPI"_s, 0}}) &&
               inserir("DESCON", {{u"CONTA"_s, 3},
                                  {u"EMPRESA"_s, 1},
                                  {u"BANCO"_s, u"000"_s},
                                  {u"BALCO"_s, u"31110100000"_s},
                                  {u"CLASSPI"_s, 0}});
    }

    /// Runs a generator; the file it saved, read back (no fields when none was saved).
    DataSet gerar(const char *tipo) { return m_amb->gerarELer(tipo); }

    /// The log: "ERRO|description|resolver" (or "ADVERTENCIA|…"), in order.
    QStringList log() const
    {
        // One string per log row, in row order, so QCOMPARE against a QStringList also checks the
        // order of messages.
        QStringList r;
        // Reads CdsLog after gerar has run; rows left by an earlier run of the same frame would be
        // read too, and novoFrame in init starts each test with a fresh frame.
        for (int i = 0; i < g->CdsLog.recordCount(); ++i) {
            const RowView l = g->CdsLog.row(i);
            // STATUS and DESCRICAO are trimmed, RESOLVER is not. A resolver saved with a trailing
            // space must be expected with that space, as in empenhoLicitacao (kResolverEmpenho + '
            // ') and notaFiscalEletronica.
            r << l.asString(u"STATUS").trimmed() + u'|' + l.asString(u"DESCRICAO").trimmed() + u'|' +
                     l.asString(u"RESOLVER");
        }
        // An empty list means the generator logged neither errors nor warnings; most tests compare
        // against QStringList() for that reason.
        return r;
    }

    // Values of one field, one per record in file order. Tests compare whole lists, so both the
    // set of records and their order are checked.
    static QStringList coluna(const DataSet &ds, const char *campo)
    {
        // Static, so it can be used on any DataSet returned by gerar without touching the shared
        // environment.
        return AmbienteGeracao::coluna(ds, campo);
    }

    // Checks record `linha` against the given field/value pairs. A QString() in the expectation
    // stands for an empty field in the file.
    static void confere(const DataSet &ds, int linha, const Campos &esperado)
    {
        // Fields left out of `esperado` are not compared, so a test lists only what it means to
        // pin down for that record.
        AmbienteGeracao::confere(ds, linha, esperado);
    }

private slots:
    // Builds the environment once for the whole class. Every later test uses m_amb, so an invalid
    // environment fails here before any test runs.
    void initTestCase()
    {
        // Creates the one environment that init, the helpers and every test use until
        // cleanupTestCase.
        m_amb = std::make_unique<AmbienteGeracao>();
        // Fails here, before any test runs, when the environment reports itself invalid.
        QVERIFY(m_amb->valido());
    }

    // Runs before every test and before every row of a data-driven test, so each test starts from
    // the same tables and a new frame.
    void init()
    {
        // Empties each table any test here fills, so rows left by one test, even one that failed
        // halfway, never reach the next.
        for (const char *t : kTabelas)
            QVERIFY(exec(u"DELETE FROM "_s + QString::fromLatin1(t)));
        // Resets these CADCLI settings for every test. MEXER is set back to 2013 here as well,
        // because descontoPagoDezembro2011 changes it and stops before its own reset when an
        // earlier check fails.
        QVERIFY(exec(u"UPDATE CADCLI SET TCEMT_NUMLIC = 'S', TCEMT_CONTA = 'R', MEXER = 2013"_s));
        // A new frame per test; g must be read after this call, never before.
        m_amb->novoFrame();
        // Reads the generator from the environment after novoFrame; every helper and test reaches
        // it through g.
        g = m_amb->g.get();
        // Creditor 7 is the one the empenho helper uses. Its INSMF 04252011000110 is read back
        // formatted as 04.252.011/0001-10.
        QVERIFY(inserir(
            "DESFOR",
            {{u"CODIF"_s, 7}, {u"NOME"_s, u"PAPELARIA CENTRAL LTDA"_s}, {u"INSMF"_s, u"04252011000110"_s}}));
        // A second creditor with the same document. fornecedorPorDocumento expects the lookup by
        // document to return creditor 7's name, not this one's.
        QVERIFY(inserir("DESFOR",
                        {{u"CODIF"_s, 9}, {u"NOME"_s, u"OUTRO NOME"_s}, {u"INSMF"_s, u"04252011000110"_s}}));
        // Allocation 1 of entity 1, the default FICHA of every commitment; tests that need another
        // allocation add it themselves.
        QVERIFY(ficha(1, 1));
    }

    // Releases the environment after the last test.
    void cleanupTestCase() { m_amb.reset(); }

    // ---------------------------------------------------------------------------- EMPENHO

    void empenhoCampos()
    {
        // TPEM ES is still read back as EMP_Tipo 1. PROCLIC 000034/13 becomes PLIC_Numero
        // 00000000034/2013: the number is padded to 11 digits and the two-digit year is written as
        // 2013.
        QVERIFY(empenho(1, 12, QDate(2013, 3, 5),
                        {{u"PROCLIC"_s, u"000034/13"_s}, {u"FICHA"_s, 1}, {u"TPEM"_s, u"ES"_s}}));
        // Outside the month, an annulment, another entity and an extra-budgetary allocation.
        QVERIFY(empenho(2, 13, QDate(2013, 4, 1)));
        // A negative annulment in the month, left out here; annulments are checked by
        // ANULACAO_EMPENHO.
        QVERIFY(empenho(3, 14, QDate(2013, 3, 6), {{u"TPEM"_s, u"AN"_s}, {u"VADEM"_s, u"-10"_s}}));
        // Allocation 2 belongs to entity 2; its commitment is expected to be absent from entity
        // 1's file.
        QVERIFY(ficha(2, 2));
        // Commitment 15 on allocation 2, dated in the month; it is expected to be absent because
        // the allocation belongs to entity 2.
        QVERIFY(empenho(4, 15, QDate(2013, 3, 6), {{u"FICHA"_s, 2}}));
        // EXTRA S marks the allocation extra-budgetary; its commitment 16 is expected not to
        // appear.
        QVERIFY(ficha(3, 1, {{u"EXTRA"_s, u"S"_s}}));
        // Commitment 16 on the extra-budgetary allocation 3, also dated in the month; it is
        // expected to be absent.
        QVERIFY(empenho(5, 16, QDate(2013, 3, 6), {{u"FICHA"_s, 3}}));

        // Generates the commitment file and reads back what was saved.
        const DataSet ds = gerar("EMPENHO");
        // None of the excluded commitments raises a message; they are dropped silently.
        QCOMPARE(log(), QStringList());
        // Of the five commitments only number 12 is left.
        QCOMPARE(ds.recordCount(), 1);
        // With the default LICIT text and a tender number, the record carries MLIC_Codigo 01,
        // EMP_FundamentoCompraDireta 1 and EMP_InstrumentoContrato 3 with empty contract fields.
        // PRAT_Numero 2010 is padded to 02010.
        confere(ds, 0,
                {{"ORG_Codigo", u"02"_s},
                 {"UNOR_Codigo", u"001"_s},
                 {"EMP_Numero", u"000012/2013"_s},
                 {"FN_Codigo", u"12"_s},
                 {"SFN_Codigo", u"361"_s},
                 {"PRG_Codigo", u"0004"_s},
                 {"PRAT_Numero", u"02010"_s},
                 {"CTEC_Codigo", u"3"_s},
                 {"NDESP_Codigo", u"3"_s},
                 {"MDAP_Codigo", u"90"_s},
                 {"ELDE_Codigo", u"30"_s},
                 {"SELDE_Codigo", u"01"_s},
                 {"FREC_Codigo", u"101"_s},
                 {"EMP_BenefAssistenciaSocial", QString()},
                 {"EMP_Data", u"05/03/2013"_s},
                 {"EMP_Tipo", u"1"_s},
                 {"EMP_Valor", u"1234.56"_s},
                 {"EMP_Descricao", u"AQUISIÇÃO DE MATERIAL DE EXPEDIENTE"_s},
                 {"EMP_CompraDiretaProcesso", QString()},
                 {"CG_Identificacao", u"04.252.011/0001-10"_s},
                 {"PLIC_Numero", u"00000000034/2013"_s},
                 {"MLIC_Codigo", u"01"_s},
                 {"EMP_InstrumentoContrato", u"3"_s},
                 {"CONT_Numero", QString()},
                 {"CONT_Tipo", QString()},
                 {"EMP_TipoServicoEngenharia", QString()},
                 {"EMP_FundamentoCompraDireta", u"1"_s}});
    }

    // Warnings do not withhold the file: all three commitments are written even though the first
    // one logs a warning.
    void empenhoLicitacao()
    {
        // Ground 1 without a tender number: a warning, and no tender fields.
        QVERIFY(empenho(1, 12, QDate(2013, 3, 5), {{u"TIPO_FUNDMT"_s, u"1"_s}}));
        // Ground 2 (a waiver): neither the warning nor the tender fields, even with a number.
        QVERIFY(empenho(2, 13, QDate(2013, 3, 6),
                        {{u"LICIT"_s, u"DISPENSA DE LICITAÇÃO"_s}, {u"PROCLIC"_s, u"000034/13"_s}}));
        // Ground 3 ("24" in the text) with a direct-purchase process: the tender is required.
        QVERIFY(empenho(3, 14, QDate(2013, 3, 7),
                        {{u"LICIT"_s, kNulo}, {u"PROCLIC"_s, u"000035/13"_s}, {u"FICHA"_s, 1}}));
        // Generates the commitment file for the three commitments above.
        const DataSet ds = gerar("EMPENHO");
        // One warning, for commitment 12 only. Its resolver ends with a space, which the
        // expectation keeps because log() does not trim RESOLVER.
        QCOMPARE(
            log(),
            QStringList{
                u"ADVERTENCIA|ADVERTÊNCIA: Número da Licitação do Empenho não Informado (Empenho: "
                "000012/2013) (Obs.: De acordo com o Layout a regra do campo Obrigatório informar quando "
                "EMP_FundamentoCompraDireta = 1 ou EMP_CompraDiretaProcesso = 'S' E Proibido informar "
                "quando EMP_FundamentoCompraDireta = 2 ou EMP_CompraDiretaProcesso = 'N') "
                "EMP_FundamentoCompraDireta = \"1\" - Emp_CompraDiretaProcesso = \"|"_s +
                kResolverEmpenho + u' '});
        // All three commitments are written, in number order.
        QCOMPARE(coluna(ds, "EMP_Numero"),
                 (QStringList{u"000012/2013"_s, u"000013/2013"_s, u"000014/2013"_s}));
        // The waiver's PROCLIC is not written; the third commitment's 000035/13 becomes
        // 00000000035/2013.
        QCOMPARE(coluna(ds, "PLIC_Numero"), (QStringList{QString(), QString(), u"00000000035/2013"_s}));
        // The null LICIT of the third commitment comes back as MLIC_Codigo 08.
        QCOMPARE(coluna(ds, "MLIC_Codigo"), (QStringList{QString(), QString(), u"08"_s}));
        // The ground codes 1, 2 and 3 are the ones the comments above give to each case.
        QCOMPARE(coluna(ds, "EMP_FundamentoCompraDireta"), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
        // Only the third commitment, the one with a direct-purchase process, carries
        // EMP_CompraDiretaProcesso S.
        QCOMPARE(coluna(ds, "EMP_CompraDiretaProcesso"), (QStringList{QString(), QString(), u"S"_s}));
    }

    // Errors, unlike warnings, leave an empty file and set ComErros.
    void empenhoErros()
    {
        // No history, and a contract without type: both are errors and the file is withheld.
        QVERIFY(inserir("CONTRATOS", {{u"CODIGO"_s, u"0012/13"_s},
                                      {u"EMPRESA"_s, 1},
                                      {u"CODIF"_s, 7},
                                      {u"DTASSI"_s, QDate(2013, 1, 10)}}));
        // PRODU of two spaces counts as no history, just as a missing one does.
        QVERIFY(
            empenho(1, 12, QDate(2013, 3, 5),
                    {{u"PRODU"_s, u"  "_s}, {u"CONTRATO"_s, u"0012/13"_s}, {u"PROCLIC"_s, u"000034/13"_s}}));
        // Generates the commitment file; the two errors below are expected to leave it without
        // records.
        const DataSet ds = gerar("EMPENHO");
        // Nothing is read back: an error logged for commitment 12 leaves the file without records.
        QCOMPARE(ds.recordCount(), 0);
        // contains() is used instead of a full comparison, so the two errors may come in either
        // order and other messages would not fail the test.
        const QStringList l = log();
        QVERIFY(l.contains(u"ERRO|Histórico do Empenho não Informado (Empenho: 000012/2013)|"_s +
                           kResolverEmpenho));
        // The contract exists but has no TIPOCO, which gives its own error beside the missing
        // history.
        QVERIFY(l.contains(u"ERRO|Tipo do Contrato do Empenho não Informado (Empenho: 000012/2013)|"_s +
                           kResolverEmpenho));
        // ComErros is what the caller checks to know that the errors withheld the file.
        QVERIFY(g->ComErros);
    }

    // A commitment under a typed contract and an agreement is expected with no log message at all.
    void empenhoContratoConvenio()
    {
        // A commitment under a typed contract and an agreement, neither amended.
        QVERIFY(inserir("CONTRATOS", {{u"CODIGO"_s, u"0012/13"_s},
                                      {u"EMPRESA"_s, 1},
                                      {u"CODIF"_s, 7},
                                      {u"TIPOCO"_s, u"2"_s},
                                      {u"DTASSI"_s, QDate(2013, 1, 10)},
                                      {u"VIGENF"_s, QDate(2013, 12, 31)}}));
        // The agreement is stored under key 5 and referred to by a commitment's CONVENIO; NUMCONV
        // 7 and ANO 2013 come back as 00000000007/2013.
        QVERIFY(inserir("CADCONV", {{u"CONVENIO"_s, 5},
                                    {u"EMPRESA"_s, 1},
                                    {u"NUMCONV"_s, u"7"_s},
                                    {u"ANO"_s, u"2013"_s},
                                    {u"DATA"_s, QDate(2013, 1, 4)},
                                    {u"DTVENC"_s, QDate(2013, 12, 31)}}));
        // CONTRATO names the contract by its CODIGO; 0012/13 comes back as CONT_Numero
        // 00000000012/2013.
        QVERIFY(empenho(1, 12, QDate(2013, 3, 5),
                        {{u"CONTRATO"_s, u"0012/13"_s}, {u"CONVENIO"_s, 5}, {u"PROCLIC"_s, u"000034/13"_s}}));
        // Generates the commitment file for the contracted commitment.
        const DataSet ds = gerar("EMPENHO");
        // A contract with a type and an agreement give no message.
        QCOMPARE(log(), QStringList());
        // The one commitment is written.
        QCOMPARE(ds.recordCount(), 1);
        // A contract turns EMP_InstrumentoContrato into 1 (3 without one). The amendment numbers
        // stay empty because neither table has amendments.
        confere(ds, 0,
                {{"EMP_InstrumentoContrato", u"1"_s},
                 {"CONT_Numero", u"00000000012/2013"_s},
                 {"CONT_NumAditivo", QString()},
                 {"CONT_Tipo", u"2"_s},
                 {"CONV_Numero", u"00000000007/2013"_s},
                 {"CONV_NumAditivo", QString()}});
        // The liquidations and payments of that commitment name the agreement too.
        QVERIFY(liquidacao(1, 1, QDate(2013, 3, 6), u"100"_s));
        // A payment share with no ORDPAG row; the payment file is expected to read it and to name
        // the commitment's agreement.
        QVERIFY(rateio(1, 1, 1, 100, QDate(2013, 3, 8), u"100"_s));
        confere(gerar("PAGAMENTO_EMPENHO"), 0, {{"CONV_Numero", u"00000000007/2013"_s}});
    }

    // Shows which element keeps the engineering type and how an allocation without resource group
    // is reported.
    void empenhoEngenharia()
    {
        // Element 51 keeps its engineering type; element 30/01 drops it; social assistance.
        QVERIFY(ficha(4, 1, {{u"FUNCAO"_s, u"08"_s}, {u"GRUPO_TCE"_s, kNulo}}));
        // Element 51 keeps TCEMT_TIPOENG 02, written without its leading zero as 2.
        QVERIFY(empenho(
            1, 12, QDate(2013, 3, 5),
            {{u"ELEMENTO"_s, u"51"_s}, {u"TCEMT_TIPOENG"_s, u"02"_s}, {u"PROCLIC"_s, u"000034/13"_s}}));
        // The default element 30/01 drops the same type 02, read back as an empty field.
        QVERIFY(empenho(2, 13, QDate(2013, 3, 5),
                        {{u"TCEMT_TIPOENG"_s, u"02"_s}, {u"FICHA"_s, 4}, {u"PROCLIC"_s, u"000034/13"_s}}));
        // Generates the commitment file for both commitments.
        const DataSet ds = gerar("EMPENHO");
        // Neither dropping the engineering type nor the null resource group gives a log message.
        QCOMPARE(log(), QStringList());
        // Element 51 keeps its type as 2; the 30/01 commitment drops it.
        QCOMPARE(coluna(ds, "EMP_TipoServicoEngenharia"), (QStringList{u"2"_s, QString()}));
        // Only the commitment on the function-08 allocation is marked 2.
        QCOMPARE(coluna(ds, "EMP_BenefAssistenciaSocial"), (QStringList{QString(), u"2"_s}));
        // The null GRUPO_TCE comes back as 999, the other as the default 101.
        QCOMPARE(coluna(ds, "FREC_Codigo"), (QStringList{u"101"_s, u"999"_s}));
    }

    // ------------------------------------------------------------------- annulments of commitments

    void anulacaoEmpenho()
    {
        // The annulled commitment is dated February, so it need not fall in the month for its
        // annulments to be reported.
        QVERIFY(empenho(1, 12, QDate(2013, 2, 1)));
        // PKEMPA points at commitment 1, so EMP_Numero is the annulled 000012/2013.
        // ANUL_NumNotaAnulacao comes from the annulment's PK 5, not its NEMPG 40: 000005/2013.
        // VADEM -100.5 comes back positive as 100.50.
        QVERIFY(empenho(5, 40, QDate(2013, 3, 5),
                        {{u"TPEM"_s, u"AN"_s},
                         {u"PKEMPA"_s, 1},
                         {u"VADEM"_s, u"-100.5"_s},
                         {u"PRODU"_s, u"ANULAÇÃO PARCIAL"_s}}));
        // Type DA is reported in the same file as AN.
        QVERIFY(empenho(6, 41, QDate(2013, 3, 6),
                        {{u"TPEM"_s, u"DA"_s}, {u"PKEMPA"_s, 1}, {u"VADEM"_s, u"-1"_s}}));
        // Generates the annulment file for the two annulments of commitment 1.
        const DataSet ds = gerar("ANULACAO_EMPENHO");
        // Both annulments pass without messages.
        QCOMPARE(log(), QStringList());
        // The February commitment itself is not written; both annulments are.
        QCOMPARE(ds.recordCount(), 2);
        // The AN annulment comes back with ANUL_CodigoMotivo 5 and an empty ANUL_NumProcessoTCE.
        confere(ds, 0,
                {{"ORG_Codigo", u"02"_s},
                 {"UNOR_Codigo", u"001"_s},
                 {"EMP_Numero", u"000012/2013"_s},
                 {"ANUL_NumNotaAnulacao", u"000005/2013"_s},
                 {"ANUL_Data", u"05/03/2013"_s},
                 {"ANUL_Valor", u"100.50"_s},
                 {"ANUL_Motivo", u"ANULAÇÃO PARCIAL"_s},
                 {"ANUL_CodigoMotivo", u"5"_s},
                 {"ANUL_NumProcessoTCE", QString()}});
        // Annulments come back in PK order, each numbered by its own PK.
        QCOMPARE(coluna(ds, "ANUL_NumNotaAnulacao"), (QStringList{u"000005/2013"_s, u"000006/2013"_s}));
    }

    // A null history, unlike the blank one in empenhoErros, is tested here on an annulment.
    void anulacaoEmpenhoSemHistorico()
    {
        // The February commitment that the annulment below points at through PKEMPA.
        QVERIFY(empenho(1, 12, QDate(2013, 2, 1)));
        // An annulment of commitment 1 stored with a null PRODU.
        QVERIFY(
            empenho(5, 40, QDate(2013, 3, 5),
                    {{u"TPEM"_s, u"AN"_s}, {u"PKEMPA"_s, 1}, {u"VADEM"_s, u"-100"_s}, {u"PRODU"_s, kNulo}}));
        // A single error withholds the whole annulment file.
        QCOMPARE(gerar("ANULACAO_EMPENHO").recordCount(), 0);
        // The message names the annulled commitment 000012/2013, not the annulment.
        QCOMPARE(log(), QStringList{u"ERRO|Histórico do Empenho de Anulação não pode ser vazio (Empenho: "
                                    "000012/2013)|"_s +
                                    kResolverEmpenho});
    }

    // ------------------------------------------------------------------------------- liquidations

    void liquidacaoEmpenho()
    {
        // The authoriser is matched by power, organ and unit 01/02/01, the values of allocation 1.
        // MATRICULA_TCE 123 comes back padded to ten digits as 0000000123.
        QVERIFY(inserir("TABAUTORIZADOR", {{u"PODER"_s, u"01"_s},
                                           {u"ORGAO"_s, u"02"_s},
                                           {u"UNIDADE"_s, u"01"_s},
                                           {u"MATRICULA_TCE"_s, u"123"_s}}));
        // The February commitment all four liquidations below belong to.
        QVERIFY(empenho(1, 12, QDate(2013, 2, 1)));
        // DOC "NOTA FISCAL 99" comes back as LIQ_TipoDocumentoHabil 1.
        QVERIFY(liquidacao(1, 1, QDate(2013, 3, 5), u"500"_s, {{u"DOC"_s, u"NOTA FISCAL 99"_s}}));
        // An April liquidation, outside the month, expected to be left out.
        QVERIFY(liquidacao(1, 2, QDate(2013, 4, 5), u"500"_s));
        // A negative liquidation with NUMSUBA is an annulment and belongs to
        // ANULACAO_LIQUIDACAO_EMPENHO, not to this file.
        QVERIFY(liquidacao(1, 3, QDate(2013, 3, 9), u"-100"_s, {{u"NUMSUBA"_s, 1}}));
        // A part of liquidation 1 paid on its own is not a liquidation.
        QVERIFY(liquidacao(1, 4, QDate(2013, 3, 9), u"50"_s, {{u"NUMLIQ"_s, 1}}));
        // A second commitment on element 14, whose liquidation is checked below.
        QVERIFY(empenho(2, 13, QDate(2013, 3, 1), {{u"ELEMENTO"_s, u"14"_s}}));
        // For this element-14 receipt the document type comes back empty; 70.1 is written with two
        // decimals as 70.10.
        QVERIFY(liquidacao(2, 1, QDate(2013, 3, 6), u"70.1"_s, {{u"DOC"_s, u"RECIBO"_s}}));
        // Generates the liquidation file for March.
        const DataSet ds = gerar("LIQUIDACAO_EMPENHO");
        // The authoriser row is present, so no error about a missing matrícula is raised.
        QCOMPARE(log(), QStringList());
        // Two records: liquidation 1 of commitment 12 and liquidation 1 of commitment 13.
        QCOMPARE(ds.recordCount(), 2);
        // Liquidations are numbered by NUMSUB and the year of their date: 000001/2013.
        confere(ds, 0,
                {{"ORG_Codigo", u"02"_s},
                 {"UNOR_Codigo", u"001"_s},
                 {"EMP_Numero", u"000012/2013"_s},
                 {"LIQ_Numero", u"000001/2013"_s},
                 {"LIQ_Data", u"05/03/2013"_s},
                 {"LIQ_Valor", u"500.00"_s},
                 {"PESS_Matricula", u"0000000123"_s},
                 {"LIQ_TipoDocumentoHabil", u"1"_s},
                 {"CONV_Numero", QString()},
                 {"LIQ_DataExigibilidade", QString()}});
        // The second record is the element-14 receipt of commitment 13.
        confere(ds, 1,
                {{"EMP_Numero", u"000013/2013"_s},
                 {"LIQ_Valor", u"70.10"_s},
                 {"LIQ_TipoDocumentoHabil", QString()}});
    }

    // No TABAUTORIZADOR row exists in this test, since init empties that table.
    void liquidacaoRecibo()
    {
        // A receipt paid on another day than its liquidation, in a unit without authoriser.
        QVERIFY(empenho(1, 12, QDate(2013, 2, 1),
                        {{u"ELEMENTO"_s, u"36"_s}, {u"BALCO_TCE"_s, u"33390360100"_s}}));
        // Receipt liquidated on the 5th and paid by an order of the 8th, which gives the warning
        // below.
        QVERIFY(liquidacao(1, 1, QDate(2013, 3, 5), u"500"_s, {{u"DOC"_s, u"RECIBO"_s}}));
        // The order of the receipt of commitment 12, issued and paid on the 8th.
        QVERIFY(ordem(100, 1, 1, QDate(2013, 3, 8), QDate(2013, 3, 8)));
        // The payment share of that order, dated on the 8th, three days after the liquidation.
        QVERIFY(rateio(1, 1, 1, 100, QDate(2013, 3, 8), u"500"_s));
        // The same on the day of the liquidation raises nothing.
        QVERIFY(empenho(2, 13, QDate(2013, 2, 1),
                        {{u"ELEMENTO"_s, u"36"_s}, {u"BALCO_TCE"_s, u"33390360100"_s}}));
        // A second receipt, liquidated on the 6th.
        QVERIFY(liquidacao(2, 1, QDate(2013, 3, 6), u"500"_s, {{u"DOC"_s, u"RECIBO"_s}}));
        // Its order, issued and paid on the 6th, the day of the liquidation.
        QVERIFY(ordem(101, 2, 1, QDate(2013, 3, 6), QDate(2013, 3, 6)));
        // Its share, also dated on the 6th.
        QVERIFY(rateio(2, 2, 1, 101, QDate(2013, 3, 6), u"500"_s));
        // Generates the liquidation file for both receipts.
        const DataSet ds = gerar("LIQUIDACAO_EMPENHO");
        // The missing authoriser is an error and leaves the file empty; the date warning alone
        // would not.
        QCOMPARE(ds.recordCount(), 0);
        // The warning names commitment 12 by its NEMPG in quotes, comes before the error, and
        // appears once: commitment 13, paid on its liquidation day, raises nothing.
        QCOMPARE(log(), (QStringList{
                            u"ADVERTENCIA|ADVERTÊNCIA: Para Liquidação de RECIBOS a Data precisa ser a mesma "
                            "data da Liquidação.|Módulo Contas > Ordem de Pagamento > Empenho: '12'"_s,
                            u"ERRO|Matricula do Responsável pela Liquidação não Informado. "
                            "Empresa/Orgao/Unidade: 1/02/01|Módulo Contas > Cadastro Auxiliares > 10 - "
                            "Autorizador de Despesa da Unidade Orçamentária"_s}));
    }

    // The annulled liquidation's year comes from its own date.
    void anulacaoLiquidacao()
    {
        QVERIFY(empenho(1, 12, QDate(2013, 2, 1)));
        // Liquidation 1 dated 2012 gives LIQ_Numero 000001/2012 in the annulment record.
        QVERIFY(liquidacao(1, 1, QDate(2012, 2, 10), u"500"_s));
        // NUMSUBA 1 links the annulment to liquidation 1. The annulment's own NUMSUB 2 gives
        // ANUL_NumNotaAnulacao 000002/2013, and -100 comes back as 100.00.
        QVERIFY(liquidacao(1, 2, QDate(2013, 3, 5), u"-100"_s, {{u"NUMSUBA"_s, 1}}));
        // Its liquidation not found: liquidation 1 of the financial year.
        QVERIFY(liquidacao(1, 3, QDate(2013, 3, 6), u"-20"_s, {{u"PRODU"_s, u"CANCELAMENTO"_s}}));
        // An April annulment, outside the month, expected to be left out.
        QVERIFY(liquidacao(1, 4, QDate(2013, 4, 6), u"-20"_s, {{u"NUMSUBA"_s, 1}}));
        // Generates the liquidation-annulment file.
        const DataSet ds = gerar("ANULACAO_LIQUIDACAO_EMPENHO");
        // The annulment without NUMSUBA raises no message.
        QCOMPARE(log(), QStringList());
        // Two records; the April one is not among them.
        QCOMPARE(ds.recordCount(), 2);
        // ANUL_Motivo comes from the annulment's PRODU, here the helper's default.
        confere(ds, 0,
                {{"ORG_Codigo", u"02"_s},
                 {"UNOR_Codigo", u"001"_s},
                 {"EMP_Numero", u"000012/2013"_s},
                 {"LIQ_Numero", u"000001/2012"_s},
                 {"ANUL_NumNotaAnulacao", u"000002/2013"_s},
                 {"ANUL_Data", u"05/03/2013"_s},
                 {"ANUL_Valor", u"100.00"_s},
                 {"ANUL_Motivo", u"ESTORNO DE LIQUIDAÇÃO"_s}});
        // The annulment without NUMSUBA is reported against 000001/2013 and keeps its own PRODU as
        // the motive.
        confere(ds, 1,
                {{"LIQ_Numero", u"000001/2013"_s},
                 {"ANUL_NumNotaAnulacao", u"000003/2013"_s},
                 {"ANUL_Valor", u"20.00"_s},
                 {"ANUL_Motivo", u"CANCELAMENTO"_s}});
    }

    // An empty history is an error here, as a null one is for commitment annulments.
    void anulacaoLiquidacaoSemHistorico()
    {
        QVERIFY(empenho(1, 12, QDate(2013, 2, 1)));
        // NUMSUB 7 gives 000007/2013 in the message; no NUMSUBA is given.
        QVERIFY(liquidacao(1, 7, QDate(2013, 3, 5), u"-100"_s, {{u"PRODU"_s, u""_s}}));
        // The error withholds the file.
        QCOMPARE(gerar("ANULACAO_LIQUIDACAO_EMPENHO").recordCount(), 0);
        // The resolver here points at the liquidation screen, not at kResolverEmpenho.
        QCOMPARE(log(), QStringList{u"ERRO|Histórico da Anulação de Liquidação do Empenho não pode ser vazio "
                                    "(Empenho: 000012/2013, Liquidação de Anulação: 000007/2013)|"
                                    "Módulo Contas > Despesa > 2 - Liquidação"_s});
    }

    // ----------------------------------------------------------------------------------- payments

    void pagamentoEmpenho()
    {
        // The commitment whose liquidation is paid below.
        QVERIFY(empenho(1, 12, QDate(2013, 2, 1)));
        // The February liquidation of 900 that the shares below pay.
        QVERIFY(liquidacao(1, 1, QDate(2013, 2, 5), u"900"_s));
        // One order paid from two accounts gives one record; an annulment and April are left out.
        QVERIFY(rateio(1, 1, 1, 100, QDate(2013, 3, 8), u"500"_s, 1));
        // Same order as the share above, from account 2, so both are summed into one payment.
        QVERIFY(rateio(2, 1, 1, 100, QDate(2013, 3, 8), u"300.25"_s, 2));
        // The negative share of order 100 is not subtracted: the payment is 500 + 300.25 = 800.25,
        // not 790.25.
        QVERIFY(rateio(3, 1, 1, 100, QDate(2013, 3, 9), u"-10"_s, 2));
        // An April share, outside the month, expected to be left out.
        QVERIFY(rateio(4, 1, 1, 101, QDate(2013, 4, 9), u"10"_s, 2));
        // Order 99, written before order 100 although inserted after it.
        QVERIFY(rateio(5, 1, 1, 99, QDate(2013, 3, 20), u"1"_s, 2));
        // Generates the payment file for March.
        const DataSet ds = gerar("PAGAMENTO_EMPENHO");
        // None of the shares gives a message.
        QCOMPARE(log(), QStringList());
        // One record for order 99 and one for order 100.
        QCOMPARE(ds.recordCount(), 2);
        // Payments are numbered by order and year and come back in ascending order.
        QCOMPARE(coluna(ds, "PGTO_Numero"), (QStringList{u"000099/2013"_s, u"000100/2013"_s}));
        // The payment date is that of the shares, and the agreement fields stay empty for a
        // commitment without CONVENIO.
        confere(ds, 1,
                {{"PGTO_Numero", u"000100/2013"_s},
                 {"PGTO_Data", u"08/03/2013"_s},
                 {"PGTO_Valor", u"800.25"_s},
                 {"CONV_Numero", QString()},
                 {"CONV_NumAditivo", QString()}});
    }

    // The annulments are taken from negative payment shares.
    void anulacaoPagamento()
    {
        // The commitment whose payment is annulled below.
        QVERIFY(empenho(1, 12, QDate(2013, 2, 1)));
        // The February liquidation of 900.
        QVERIFY(liquidacao(1, 1, QDate(2013, 2, 5), u"900"_s));
        // Order 100 pays the liquidation in February, before the annulments.
        QVERIFY(ordem(100, 1, 1, QDate(2013, 2, 20), QDate(2013, 2, 20)));
        // The February share that pays the whole 900 through order 100.
        QVERIFY(rateio(1, 1, 1, 100, QDate(2013, 2, 20), u"900"_s));
        // A negative share with order number 0; it is expected as the annulment of payment
        // 000100/2013 with ANUL_NumNotaAnulacao 000001/2013.
        QVERIFY(rateio(2, 1, 1, 0, QDate(2013, 3, 8), u"-50"_s));
        // A negative share of order 120, read back as ANUL_NumNotaAnulacao 000120/2013 and 25.50.
        QVERIFY(rateio(3, 1, 1, 120, QDate(2013, 3, 9), u"-25.5"_s));
        // A withholding returned by an order of negative value is not a payment to annul.
        QVERIFY(ordem(120, 1, 1, QDate(2013, 3, 9), QDate(2013, 3, 9)));
        // Only the ORDPAG row turns negative; the SUBORD row written by ordem keeps 500.
        QVERIFY(exec(u"UPDATE ORDPAG SET VALOR = -25.5 WHERE ORDPG = 120"_s));
        // Generates the payment-annulment file.
        const DataSet ds = gerar("ANULACAO_PAGAMENTO_EMPENHO");
        // Neither annulment nor the negative order raises a message.
        QCOMPARE(log(), QStringList());
        // Two records, one per negative share; the negative ORDPAG row adds no third.
        QCOMPARE(ds.recordCount(), 2);
        // The motive comes back as ANULAÇÃO DE PAGAMENTO and the value positive, 50.00 for the -50
        // share.
        confere(ds, 0,
                {{"PGTO_Numero", u"000100/2013"_s},
                 {"ANUL_NumNotaAnulacao", u"000001/2013"_s},
                 {"ANUL_Data", u"08/03/2013"_s},
                 {"ANUL_Valor", u"50.00"_s},
                 {"ANUL_Motivo", u"ANULAÇÃO DE PAGAMENTO"_s}});
        // The second record is numbered by order 120.
        confere(ds, 1, {{"ANUL_NumNotaAnulacao", u"000120/2013"_s}, {"ANUL_Valor", u"25.50"_s}});
    }

    // ---------------------------------------------------------------- further commitment files

    void empenhoSubfuncao()
    {
        // Sub-functions 367 and 366 are reported, with TIPO deciding EMPS_Tipo.
        QVERIFY(ficha(5, 1, {{u"SUBFUNCAO"_s, u"367"_s}, {u"TIPO"_s, u"EI"_s}}));
        // Another 366 allocation, with TIPO EF.
        QVERIFY(ficha(6, 1, {{u"SUBFUNCAO"_s, u"366"_s}, {u"TIPO"_s, u"EF"_s}}));
        // Same sub-function 366 as above with TIPO SD; each TIPO gets its own EMPS_Tipo.
        QVERIFY(ficha(7, 1, {{u"SUBFUNCAO"_s, u"366"_s}, {u"TIPO"_s, u"SD"_s}}));
        // On allocation 1 (sub-function 361), so it is expected to be left out.
        QVERIFY(empenho(1, 12, QDate(2013, 3, 5)));
        // On allocation 5 (367, EI), expected with EMPS_Tipo 3.
        QVERIFY(empenho(2, 13, QDate(2013, 3, 5), {{u"FICHA"_s, 5}}));
        // On allocation 6 (366, EF), expected with EMPS_Tipo 1; VADEM 10 comes back as 10.00.
        QVERIFY(empenho(3, 14, QDate(2013, 3, 5), {{u"FICHA"_s, 6}, {u"VADEM"_s, u"10"_s}}));
        // On allocation 7 (366, SD), expected with EMPS_Tipo 2.
        QVERIFY(empenho(4, 15, QDate(2013, 3, 5), {{u"FICHA"_s, 7}}));
        // Generates the sub-function file.
        const DataSet ds = gerar("EMPENHO_SUBFUNCAO");
        // Leaving out the 361 commitment raises no message.
        QCOMPARE(log(), QStringList());
        // The 361 commitment of allocation 1 is absent.
        QCOMPARE(coluna(ds, "EMP_Numero"),
                 (QStringList{u"000013/2013"_s, u"000014/2013"_s, u"000015/2013"_s}));
        // EI, EF and SD come back as 3, 1 and 2 respectively.
        QCOMPARE(coluna(ds, "EMPS_Tipo"), (QStringList{u"3"_s, u"1"_s, u"2"_s}));
        // Record 1 is commitment 14 with its own value, 10.00.
        confere(ds, 1, {{"ORG_Codigo", u"02"_s}, {"UNOR_Codigo", u"001"_s}, {"EMPS_Valor", u"10.00"_s}});
    }

    void empenhoObraProjeto()
    {
        // TCEMT_TIPOENG 03 comes back as EMPOP_Tipo 2, and TCEMT_CODGOBRAS as EMPOP_Codigo.
        QVERIFY(empenho(1, 12, QDate(2013, 3, 5),
                        {{u"TCEMT_TIPOENG"_s, u"03"_s}, {u"TCEMT_CODGOBRAS"_s, u"OB-2013-7"_s}}));
        // TCEMT_TIPOENG 01 comes back as EMPOP_Tipo 1.
        QVERIFY(empenho(2, 13, QDate(2013, 3, 5), {{u"TCEMT_TIPOENG"_s, u"01"_s}}));
        // A blank type is reported, also as EMPOP_Tipo 1.
        QVERIFY(empenho(3, 14, QDate(2013, 3, 5), {{u"TCEMT_TIPOENG"_s, u""_s}}));
        // No TCEMT_TIPOENG at all, so this commitment is left out.
        QVERIFY(empenho(4, 15, QDate(2013, 3, 5)));
        // Generates the works/projects file.
        const DataSet ds = gerar("EMPENHO_OBRA_PROJETO");
        // None of the four commitments raises a message.
        QCOMPARE(log(), QStringList());
        // Every commitment with a type, a blank one included; none without.
        QCOMPARE(coluna(ds, "EMP_Numero"),
                 (QStringList{u"000012/2013"_s, u"000013/2013"_s, u"000014/2013"_s}));
        // The first record carries the works code of commitment 12.
        confere(ds, 0,
                {{"EMPOP_Tipo", u"2"_s},
                 {"ORG_Codigo", u"02"_s},
                 {"UNOR_Codigo", u"001"_s},
                 {"EMP_Numero", u"000012/2013"_s},
                 {"EMPOP_Codigo", u"OB-2013-7"_s}});
        // The commitment with type 01 has no works code.
        confere(ds, 1, {{"EMPOP_Tipo", u"1"_s}, {"EMPOP_Codigo", QString()}});
        // The blank-type commitment comes back like type 01: EMPOP_Tipo 1 and no code.
        confere(ds, 2, {{"EMPOP_Tipo", u"1"_s}, {"EMPOP_Codigo", QString()}});
    }

    // Each liquidation comes back with its allocation's resource group.
    void liquidacaoFonte()
    {
        // Allocation 4 with a null GRUPO_TCE, read back as FREC_Codigo 999.
        QVERIFY(ficha(4, 1, {{u"GRUPO_TCE"_s, kNulo}}));
        // Commitment 12 on allocation 1, resource group 101.
        QVERIFY(empenho(1, 12, QDate(2013, 2, 1)));
        // Commitment 13 on allocation 4.
        QVERIFY(empenho(2, 13, QDate(2013, 2, 1), {{u"FICHA"_s, 4}}));
        // A March liquidation of commitment 12.
        QVERIFY(liquidacao(1, 1, QDate(2013, 3, 5), u"500"_s));
        // A March liquidation of commitment 13.
        QVERIFY(liquidacao(2, 1, QDate(2013, 3, 6), u"70"_s));
        // The annulment of liquidation 1 of commitment 13 is left out of this file, which keeps
        // the full 70.00.
        QVERIFY(liquidacao(2, 2, QDate(2013, 3, 7), u"-70"_s, {{u"NUMSUBA"_s, 1}}));
        // Generates the file of liquidations by resource.
        const DataSet ds = gerar("LIQUIDACAO_EMPENHO_FONTE_REC");
        // The null group and the annulment raise no message.
        QCOMPARE(log(), QStringList());
        // One record per liquidation, the annulment not counted.
        QCOMPARE(ds.recordCount(), 2);
        // LEFR_Valor is the liquidation value with two decimals.
        confere(ds, 0,
                {{"ORG_Codigo", u"02"_s},
                 {"UNOR_Codigo", u"001"_s},
                 {"EMP_Numero", u"000012/2013"_s},
                 {"LIQ_Numero", u"000001/2013"_s},
                 {"FREC_Codigo", u"101"_s},
                 {"LEFR_Valor", u"500.00"_s}});
        // The null group comes back as 999.
        confere(ds, 1,
                {{"EMP_Numero", u"000013/2013"_s}, {"FREC_Codigo", u"999"_s}, {"LEFR_Valor", u"70.00"_s}});
    }

    // Unlike the by-resource file, annulments are reported here too, as ILIQ_TipoLancamento 1.
    void itemLiquidacao()
    {
        // DESDOBRO 09 comes back as SELDE_Codigo 99, with ILIQ_UnidadeMedida 99 and no quantity.
        QVERIFY(empenho(1, 12, QDate(2013, 2, 1), {{u"DESDOBRO"_s, u"09"_s}}));
        // BALCO_TCE ends in 12 where the default ends in 00; record 1 comes back with DELDE_Codigo
        // 12, quantity 1.00 and unit 09, record 0 with DELDE 00.
        QVERIFY(empenho(2, 13, QDate(2013, 2, 1), {{u"BALCO_TCE"_s, u"33390300112"_s}}));
        // Element 39, sub-element 16, with type 04, which this file accepts:
        // ILIQ_TipoServicoEngenharia 4.
        QVERIFY(empenho(3, 14, QDate(2013, 2, 1),
                        {{u"ELEMENTO"_s, u"39"_s}, {u"DESDOBRO"_s, u"16"_s}, {u"TCEMT_TIPOENG"_s, u"04"_s}}));
        // Element 14 with DESDOBRO 01 comes back with SELDE_Codigo 00.
        QVERIFY(empenho(4, 15, QDate(2013, 2, 1), {{u"ELEMENTO"_s, u"14"_s}, {u"DESDOBRO"_s, u"01"_s}}));
        // Liquidation of commitment 12 on the 5th.
        QVERIFY(liquidacao(1, 1, QDate(2013, 3, 5), u"500"_s));
        // Liquidation of commitment 13 on the 6th.
        QVERIFY(liquidacao(2, 1, QDate(2013, 3, 6), u"70"_s));
        // Liquidation of commitment 14 on the 7th.
        QVERIFY(liquidacao(3, 1, QDate(2013, 3, 7), u"80"_s));
        // Liquidation of commitment 15 on the 8th.
        QVERIFY(liquidacao(4, 1, QDate(2013, 3, 8), u"90"_s));
        // The annulment of liquidation 1 of commitment 15 is written after the four liquidations,
        // against LIQ 000001/2013 and with a positive 40.50.
        QVERIFY(liquidacao(4, 2, QDate(2013, 3, 9), u"-40.5"_s, {{u"NUMSUBA"_s, 1}}));
        // Generates the liquidation-items file.
        const DataSet ds = gerar("ITEM_LIQUIDACAO_EMPENHO");
        // Neither the sub-element rules nor the annulment raise a message.
        QCOMPARE(log(), QStringList());
        // Four liquidations plus one annulment.
        QCOMPARE(ds.recordCount(), 5);
        // An ordinary liquidation comes back as ILIQ_TipoLancamento 2 with its own date and value.
        confere(ds, 0,
                {{"ORG_Codigo", u"02"_s},
                 {"UNOR_Codigo", u"001"_s},
                 {"EMP_Numero", u"000012/2013"_s},
                 {"LIQ_Numero", u"000001/2013"_s},
                 {"ELDE_Codigo", u"30"_s},
                 {"SELDE_Codigo", u"99"_s},
                 {"DELDE_Codigo", u"00"_s},
                 {"ILIQ_TipoLancamento", u"2"_s},
                 {"ILIQ_Data", u"05/03/2013"_s},
                 {"ILIQ_Quantidade", QString()},
                 {"ILIQ_UnidadeMedida", u"99"_s},
                 {"ILIQ_Valor", u"500.00"_s},
                 {"ILIQ_TipoServicoEngenharia", QString()}});
        // Only the fields that differ from record 0 are checked for commitment 13.
        confere(ds, 1,
                {{"SELDE_Codigo", u"01"_s},
                 {"DELDE_Codigo", u"12"_s},
                 {"ILIQ_Quantidade", u"1.00"_s},
                 {"ILIQ_UnidadeMedida", u"09"_s}});
        // The accepted engineering type of commitment 14 is written without its leading zero.
        confere(
            ds, 2,
            {{"ELDE_Codigo", u"39"_s}, {"SELDE_Codigo", u"16"_s}, {"ILIQ_TipoServicoEngenharia", u"4"_s}});
        // A liquidation of element 14 is still lançamento type 2.
        confere(ds, 3,
                {{"ELDE_Codigo", u"14"_s}, {"SELDE_Codigo", u"00"_s}, {"ILIQ_TipoLancamento", u"2"_s}});
        // The annulment record is numbered by the annulled liquidation.
        confere(ds, 4,
                {{"EMP_Numero", u"000015/2013"_s},
                 {"LIQ_Numero", u"000001/2013"_s},
                 {"ILIQ_TipoLancamento", u"1"_s},
                 {"ILIQ_Valor", u"40.50"_s}});
    }

    // Both commitments break the engineering-type rules, so both errors are logged and the file is
    // withheld.
    void itemLiquidacaoEngenharia()
    {
        // Element 51 with type 04 gives the first error below.
        QVERIFY(empenho(1, 12, QDate(2013, 2, 1), {{u"ELEMENTO"_s, u"51"_s}, {u"TCEMT_TIPOENG"_s, u"04"_s}}));
        // Element 36, sub-element 06, without a type gives the second error.
        QVERIFY(empenho(2, 13, QDate(2013, 2, 1), {{u"ELEMENTO"_s, u"36"_s}, {u"DESDOBRO"_s, u"06"_s}}));
        // The March liquidation of the element-51 commitment.
        QVERIFY(liquidacao(1, 1, QDate(2013, 3, 5), u"500"_s));
        // The March liquidation of the element-36 commitment.
        QVERIFY(liquidacao(2, 1, QDate(2013, 3, 6), u"70"_s));
        // Either error alone would leave the file empty.
        QCOMPARE(gerar("ITEM_LIQUIDACAO_EMPENHO").recordCount(), 0);
        // The messages are compared whole, including their doubled spaces and the trailing "Tipo
        // de Obra: " for the empty type; RESOLVER holds the commitment details here.
        QCOMPARE(
            log(),
            (QStringList{
                u"ERRO|Para o Elemento e SubElemento Escolhido o Campo ILIQ_TipoServicoEngenharia (Tipo de "
                "Serviço Engenharia) não pode ser 04. OBSERVAÇÃO IMPORTANTE: Somente preencher este campo "
                "com "
                "o tipo 04 (Outros Serviços) quando o Elemento for 36 e o SubElemento for 22 ou  o Elemento "
                "for 39 e o SubElemento for 16. (vide layout Aplic)| => Empenho: 000012/2013 - Elemento: 51 "
                "- "
                "SubElemento: 00 - Tipo de Obra: 04"_s,
                u"ERRO|O Campo ILIQ_TipoServicoEngenharia é Obrigatório informar quando o Elemento for 51, "
                "independentemente do SubElemento ou  o Elemento for 36 e SubElementos for 06 ou 22 ou o "
                "Elemento for 39 e SubElementos for 05 ou 16 ou 21.| => Empenho: 000013/2013 - Elemento: 36 "
                "- "
                "SubElemento: 06 - Tipo de Obra: "_s}));
    }

    // ------------------------------------------------------------------- further payment files

    void pagamentoLiquidacao()
    {
        // The commitment whose liquidation is paid in two orders.
        QVERIFY(empenho(1, 12, QDate(2013, 2, 1)));
        // The February liquidation of 900.
        QVERIFY(liquidacao(1, 1, QDate(2013, 2, 5), u"900"_s));
        // A part of liquidation 1 paid on its own names liquidation 1.
        QVERIFY(liquidacao(1, 2, QDate(2013, 2, 5), u"100"_s, {{u"NUMLIQ"_s, 1}}));
        // First share of order 100, from account 1.
        QVERIFY(rateio(1, 1, 1, 100, QDate(2013, 3, 8), u"500"_s, 1));
        // Two shares of order 100 from different accounts give one record for that order and
        // liquidation.
        QVERIFY(rateio(2, 1, 1, 100, QDate(2013, 3, 8), u"300"_s, 2));
        // Order 101 pays part 2, yet the record names LIQ_Numero 000001/2013.
        QVERIFY(rateio(3, 1, 2, 101, QDate(2013, 3, 9), u"100"_s, 2));
        // Generates the payments-by-liquidation file.
        const DataSet ds = gerar("PAGAMENTO_EMPENHO_LIQUIDACAO");
        // The split order and the paid part raise no message.
        QCOMPARE(log(), QStringList());
        // One record for order 100 and one for order 101.
        QCOMPARE(ds.recordCount(), 2);
        // PGTO_JustificativaForaOrdem is empty for these payments.
        confere(ds, 0,
                {{"ORG_Codigo", u"02"_s},
                 {"UNOR_Codigo", u"001"_s},
                 {"EMP_Numero", u"000012/2013"_s},
                 {"LIQ_Numero", u"000001/2013"_s},
                 {"PGTO_Numero", u"000100/2013"_s},
                 {"PGTO_JustificativaForaOrdem", QString()}});
        // The payment of the part (order 101) names liquidation 1.
        confere(ds, 1, {{"LIQ_Numero", u"000001/2013"_s}, {"PGTO_Numero", u"000101/2013"_s}});
    }

    void pagamentoDocumento()
    {
        // Creates accounts 1 to 3 used by the shares below.
        QVERIFY(contas());
        // The commitment paid by cheque, transfer and cash below.
        QVERIFY(empenho(1, 12, QDate(2013, 2, 1)));
        // The February liquidation of 900.
        QVERIFY(liquidacao(1, 1, QDate(2013, 2, 5), u"900"_s));
        // One cheque drawn on two accounts, a transfer without cheque and a cash payment.
        QVERIFY(rateio(1, 1, 1, 100, QDate(2013, 3, 8), u"500"_s, 1));
        // Account 2 share of the same order 100 and cheque.
        QVERIFY(rateio(2, 1, 1, 100, QDate(2013, 3, 8), u"300.10"_s, 2));
        // Both shares carry cheque 850012, so they come back as one document of 500 + 300.10 =
        // 800.10 with the bank data of account 1.
        QVERIFY(exec(u"UPDATE RATEIO_PAGAMENTO SET CHEQN = '850012' WHERE ID IN (1, 2)"_s));
        // Without a cheque number, the document number is the order number, 101, and the type is
        // 5.
        QVERIFY(rateio(3, 1, 1, 101, QDate(2013, 3, 9), u"40"_s, 1));
        // Account 3 has no bank data: the document is DINHEIRO, type 3, with empty bank fields.
        QVERIFY(rateio(4, 1, 1, 102, QDate(2013, 3, 9), u"12.5"_s, 3));
        // Generates the payment-documents file.
        const DataSet ds = gerar("PAGAMENTO_EMPENHO_DOCUMENTO");
        // The three kinds of document raise no message.
        QCOMPARE(log(), QStringList());
        // One record for the cheque, one for the transfer and one for the cash.
        QCOMPARE(ds.recordCount(), 3);
        // CCBCO_Numero is the account code 1, not the CONTAC number.
        confere(ds, 0,
                {{"PGTODOC_NumDocumento", u"850012"_s},
                 {"PGTODOC_TipoDocumento", u"1"_s},
                 {"PGTO_Numero", u"000100/2013"_s},
                 {"PGTODOC_Valor", u"800.10"_s},
                 {"BCO_Codigo", u"001"_s},
                 {"AGN_Codigo", u"1234-5"_s},
                 {"CCBCO_Numero", u"1"_s},
                 {"CCBCO_Tipo", u"1"_s},
                 {"BCO_CodigoCredor", QString()}});
        // The order-101 transfer, numbered by its order.
        confere(ds, 1,
                {{"PGTODOC_NumDocumento", u"101"_s},
                 {"PGTODOC_TipoDocumento", u"5"_s},
                 {"PGTO_Numero", u"000101/2013"_s},
                 {"PGTODOC_Valor", u"40.00"_s}});
        // The account-3 cash payment.
        confere(ds, 2,
                {{"PGTODOC_NumDocumento", u"DINHEIRO"_s},
                 {"PGTODOC_TipoDocumento", u"3"_s},
                 {"PGTODOC_Valor", u"12.50"_s},
                 {"BCO_Codigo", QString()},
                 {"AGN_Codigo", QString()},
                 {"CCBCO_Numero", QString()},
                 {"CCBCO_Tipo", QString()}});
    }

    // One cheque drawn on several accounts adds up to one record, to the cent: amounts of 15
    // digits summed as doubles came out a few cents off.
    void pagamentoDocumentoSomaExata_data()
    {
        // The amounts of each share, one account per share.
        QTest::addColumn<QStringList>("parcelas");
        // The expected PGTODOC_Valor for the one record.
        QTest::addColumn<QString>("esperado");
        // The smallest case: two share amounts whose exact sum is 0.30.
        QTest::newRow("0.10 + 0.20") << QStringList{u"0.10"_s, u"0.20"_s} << u"0.30"_s;
        // Seven shares of 0.01 must give exactly 0.07.
        QTest::newRow("centavos em sete contas") << QStringList(7, u"0.01"_s) << u"0.07"_s;
        // 6 × 9999999999999.99 = 59999999999999.94, sixteen digits with cents, all of which must
        // survive.
        QTest::newRow("seis contas de 15 digitos")
            << QStringList(6, u"9999999999999.99"_s) << u"59999999999999.94"_s;
        // 10 × 9999999999999.99 = 99999999999999.90, the largest sum tested.
        QTest::newRow("dez contas de 15 digitos")
            << QStringList(10, u"9999999999999.99"_s) << u"99999999999999.90"_s;
    }
    // Each row of the data function runs with fresh tables from init.
    void pagamentoDocumentoSomaExata()
    {
        // The share amounts of the current data row.
        QFETCH(QStringList, parcelas);
        // The single total expected for this row.
        QFETCH(QString, esperado);
        // Accounts 1 to 3 exist too, though the shares below use only accounts 10 upwards.
        QVERIFY(contas());
        // The commitment the shares below pay.
        QVERIFY(empenho(1, 12, QDate(2013, 2, 1)));
        // The liquidation of 900 the shares are tied to; the shares' total is not checked against
        // it.
        QVERIFY(liquidacao(1, 1, QDate(2013, 2, 5), u"900"_s));
        // One new bank account per share, so the sum crosses as many accounts as the row has
        // amounts.
        for (int i = 0; i < parcelas.size(); ++i) {
            // Account codes start at 10, clear of the 1 to 3 made by contas().
            const int conta = 10 + i;
            // Each account gets its own CONTAC such as 7-10 and 7-11; the other bank data are
            // shared.
            QVERIFY(inserir("DESCON", {{u"CONTA"_s, conta},
                                       {u"EMPRESA"_s, 1},
                                       {u"BANCO"_s, u"001"_s},
                                       {u"AGENCIA"_s, u"1234-5"_s},
                                       {u"CONTAC"_s, u"7-%1"_s.arg(conta)},
                                       {u"BALCO"_s, u"31140100000"_s},
                                       {u"CLASSPI"_s, 0}}));
            // All shares belong to order 100, with IDs from 1.
            QVERIFY(rateio(i + 1, 1, 1, 100, QDate(2013, 3, 8), parcelas[i], conta));
        }
        // No WHERE: every share gets the same cheque, so they must all add up to one document.
        QVERIFY(exec(u"UPDATE RATEIO_PAGAMENTO SET CHEQN = '850012'"_s));
        // Generates the payment-documents file.
        const DataSet ds = gerar("PAGAMENTO_EMPENHO_DOCUMENTO");
        // The summed cheque raises no message.
        QCOMPARE(log(), QStringList());
        // All shares come back as one document.
        QCOMPARE(ds.recordCount(), 1);
        // The record uses the first account, 10, as CCBCO_Numero.
        confere(ds, 0,
                {{"PGTODOC_NumDocumento", u"850012"_s},
                 {"PGTO_Numero", u"000100/2013"_s},
                 {"PGTODOC_Valor", esperado},
                 {"CCBCO_Numero", u"10"_s}});
    }

    // ------------------------------------------------------------------------------ withholdings

    void descontoLiquidado()
    {
        // Revenue code 9112.01 with account 21111020100 comes back as TDBG_Codigo 05.
        QVERIFY(receita(50, u"9112.01.00.00"_s, u"21111020100"_s));
        // Revenue code 9199.99 comes back as TDBG_Codigo 98 with TDBG_Outro filled.
        QVERIFY(receita(51, u"9199.99.00.00"_s, u"21889000000"_s));
        // Revenue code 9113.05.01 comes back as TDBG_Codigo 14.
        QVERIFY(receita(52, u"9113.05.01.00"_s, u"21889000000"_s));
        // The commitment whose liquidation is withheld.
        QVERIFY(empenho(1, 12, QDate(2013, 2, 1)));
        // The February liquidation of 900.
        QVERIFY(liquidacao(1, 1, QDate(2013, 2, 5), u"900"_s));
        // An order of the liquidation paid in March.
        QVERIFY(ordem(100, 1, 1, QDate(2013, 3, 8), QDate(2013, 3, 8)));
        // The withholding of 45.5 credited to revenue 50.
        QVERIFY(desconto(1, 1, 50, u"45.5"_s));
        // The withholding of 10 credited to revenue 51.
        QVERIFY(desconto(1, 1, 51, u"10"_s));
        // The withholding of 3 credited to revenue 52.
        QVERIFY(desconto(1, 1, 52, u"3"_s));
        // Generates the withheld-on-liquidation file.
        const DataSet ds = gerar("DESCONTO_LIQUIDADO");
        // The three withholdings raise no message.
        QCOMPARE(log(), QStringList());
        // One record per withholding.
        QCOMPARE(ds.recordCount(), 3);
        // DLIQ_OrigemDesconto comes back as 5 and the value with two decimals.
        confere(ds, 0,
                {{"ORG_Codigo", u"02"_s},
                 {"UNOR_Codigo", u"001"_s},
                 {"EMP_Numero", u"000012/2013"_s},
                 {"LIQ_Numero", u"000001/2013"_s},
                 {"DLIQ_OrigemDesconto", u"5"_s},
                 {"TDBG_Codigo", u"05"_s},
                 {"TDBG_Outro", QString()},
                 {"DLIQ_Valor", u"45.50"_s}});
        // Record 1 is revenue 52's withholding, not revenue 51's: records do not follow insertion
        // order.
        confere(ds, 1, {{"TDBG_Codigo", u"14"_s}, {"TDBG_Outro", QString()}, {"DLIQ_Valor", u"3.00"_s}});
        // Code 98 is the only one of the three with TDBG_Outro, here DESCONTO DE EMPENHO.
        confere(
            ds, 2,
            {{"TDBG_Codigo", u"98"_s}, {"TDBG_Outro", u"DESCONTO DE EMPENHO"_s}, {"DLIQ_Valor", u"10.00"_s}});
    }

    void estornoDescontoLiquidado()
    {
        // Account 21113010000 comes back as TDBG_Codigo 98 in this file.
        QVERIFY(receita(50, u"9112.01.00.00"_s, u"21113010000"_s));
        // Revenue 9112.02 with account 21112010000 comes back as TDBG_Codigo 06.
        QVERIFY(receita(51, u"9112.02.00.00"_s, u"21112010000"_s));
        // Element 11; the records come back with DLIQ_OrigemDesconto 1 instead of the 5 of other
        // tests.
        QVERIFY(empenho(1, 12, QDate(2013, 2, 1), {{u"ELEMENTO"_s, u"11"_s}}));
        // The February liquidation whose withholdings are reversed.
        QVERIFY(liquidacao(1, 1, QDate(2013, 2, 5), u"900"_s));
        // The annulment that carries the reversed withholdings.
        QVERIFY(liquidacao(1, 2, QDate(2013, 3, 5), u"-100"_s, {{u"NUMSUBA"_s, 1}}));
        // The reversals hang on liquidation 2, the annulment, yet are reported against liquidation
        // 1.
        QVERIFY(desconto(1, 2, 50, u"-4.5"_s));
        // The second reversal, of revenue 51.
        QVERIFY(desconto(1, 2, 51, u"-1"_s));
        // Generates the file of reversed liquidation withholdings.
        const DataSet ds = gerar("ANULACAO_ESTORNO_DESC_LIQUIDAD");
        // The reversals raise no message.
        QCOMPARE(log(), QStringList());
        // One record per reversal.
        QCOMPARE(ds.recordCount(), 2);
        // Revenue 51's reversal comes first, its -1 written as 1.00.
        confere(ds, 0,
                {{"ORG_Codigo", u"02"_s},
                 {"UNOR_Codigo", u"001"_s},
                 {"EMP_Numero", u"000012/2013"_s},
                 {"LIQ_Numero", u"000001/2013"_s},
                 {"DLIQ_OrigemDesconto", u"1"_s},
                 {"TDBG_Codigo", u"06"_s},
                 {"AEDLIQ_Motivo", u"ESTORNO DE DESCONTO LIQUIDADO"_s},
                 {"AEDLIQ_Valor", u"1.00"_s}});
        // Revenue 50's reversal of -4.5 comes back as 4.50.
        confere(ds, 1, {{"TDBG_Codigo", u"98"_s}, {"AEDLIQ_Valor", u"4.50"_s}});
    }

    void descontoLiquidadoPago()
    {
        // The revenue allocation 50 that retencao() credits.
        QVERIFY(receita(50, u"9112.01.00.00"_s, u"21111020100"_s));
        // The accounts that the revenue entries below name.
        QVERIFY(contas());
        // The 2013 commitment whose withholding is paid.
        QVERIFY(empenho(1, 12, QDate(2013, 2, 1)));
        // The February liquidation of 900.
        QVERIFY(liquidacao(1, 1, QDate(2013, 2, 5), u"900"_s));
        // Its March order.
        QVERIFY(ordem(100, 1, 1, QDate(2013, 3, 8), QDate(2013, 3, 8)));
        // The withholding of 45.5 on that liquidation.
        QVERIFY(desconto(1, 1, 50, u"45.5"_s));
        // Account 2 gives bank 104, agency 0099, CCBCO_Numero 2 and CCBCO_Tipo 4, with
        // DLP_TipoDocumento 5.
        QVERIFY(retencao(777, 1, 1, QDate(2013, 3, 8), u"45.5"_s, 2));
        // A remainder of the year before, withheld in cash: organ and unit of its former
        // classification.
        QVERIFY(ficha(8, 1, {{u"EXTRA"_s, u"S"_s}, {u"BALCO"_s, u"32110100000"_s}}));
        // CODLO_ANT 0305020 comes back as ORG_Codigo 05 and UNOR_Codigo 002 instead of allocation
        // 8's organ and unit.
        QVERIFY(empenho(2, 7, QDate(2012, 11, 1), {{u"FICHA"_s, 8}, {u"CODLO_ANT"_s, u"0305020"_s}}));
        // The December 2012 liquidation, reported as LIQ_Numero 000001/2012.
        QVERIFY(liquidacao(2, 1, QDate(2012, 12, 5), u"300"_s));
        // Its March 2013 order.
        QVERIFY(ordem(101, 2, 1, QDate(2013, 3, 9), QDate(2013, 3, 9)));
        // The withholding of 3 on the 2012 liquidation.
        QVERIFY(desconto(2, 1, 50, u"3"_s));
        // Account 3 gives DLP_TipoDocumento 3 and empty bank fields.
        QVERIFY(retencao(778, 2, 1, QDate(2013, 3, 9), u"3"_s, 3));
        // Generates the paid-withholdings file.
        const DataSet ds = gerar("DESCONTO_LIQUIDADO_PAGO");
        // Both paid withholdings raise no message.
        QCOMPARE(log(), QStringList());
        // One record per revenue entry.
        QCOMPARE(ds.recordCount(), 2);
        // Year and month of reference come from the revenue entry's date, 08/03/2013.
        confere(ds, 0,
                {{"ORG_Codigo", u"02"_s},
                 {"UNOR_Codigo", u"001"_s},
                 {"EMP_Numero", u"000012/2013"_s},
                 {"LIQ_Numero", u"000001/2013"_s},
                 {"DLIQ_OrigemDesconto", u"5"_s},
                 {"TDBG_Codigo", u"05"_s},
                 {"DLP_NumSequencial", u"777"_s},
                 {"DLP_ExercicioReferencia", u"2013"_s},
                 {"DLP_MesReferencia", u"03"_s},
                 {"DLP_Data", u"08/03/2013"_s},
                 {"DLP_Valor", u"45.50"_s},
                 {"DLP_TipoDocumento", u"5"_s},
                 {"BCO_Codigo", u"104"_s},
                 {"AGN_Codigo", u"0099"_s},
                 {"CCBCO_Numero", u"2"_s},
                 {"CCBCO_Tipo", u"4"_s},
                 {"BCO_CodigoCredor", QString()}});
        // The 2012 commitment is numbered with its own year, 000007/2012.
        confere(ds, 1,
                {{"ORG_Codigo", u"05"_s},
                 {"UNOR_Codigo", u"002"_s},
                 {"EMP_Numero", u"000007/2012"_s},
                 {"LIQ_Numero", u"000001/2012"_s},
                 {"DLP_TipoDocumento", u"3"_s},
                 {"BCO_Codigo", QString()},
                 {"CCBCO_Tipo", QString()},
                 {"DLP_Valor", u"3.00"_s}});
    }

    // A paid withholding reversed by a revenue entry on the annulment.
    void estornoDescontoPago()
    {
        // This revenue account comes back as TDBG_Codigo 13.
        QVERIFY(receita(50, u"9112.01.00.00"_s, u"21111030100"_s));
        // The accounts the revenue entry below names.
        QVERIFY(contas());
        // The commitment whose paid withholding is reversed.
        QVERIFY(empenho(1, 12, QDate(2013, 2, 1)));
        // The February liquidation of 900.
        QVERIFY(liquidacao(1, 1, QDate(2013, 2, 5), u"900"_s));
        // Annulment of the whole liquidation.
        QVERIFY(liquidacao(1, 2, QDate(2013, 3, 8), u"-900"_s, {{u"NUMSUBA"_s, 1}}));
        // Written directly instead of through ordem(), which always stores 500.
        QVERIFY(inserir("ORDPAG", {{u"ORDPG"_s, 100},
                                   {u"DATAE"_s, QDate(2013, 3, 8)},
                                   {u"DTPAG"_s, QDate(2013, 3, 8)},
                                   {u"VALOR"_s, u"-500"_s},
                                   {u"COMP"_s, u"S"_s}}));
        // The SUBORD row of the negative order -500.
        QVERIFY(inserir("SUBORD",
                        {{u"PKEMP"_s, 1}, {u"NUMSUB"_s, 1}, {u"ORDPG"_s, 100}, {u"VALOR"_s, u"-500"_s}}));
        // The reversed withholding sits on liquidation 1, and the revenue entry below on the
        // annulment, liquidation 2.
        QVERIFY(desconto(1, 1, 50, u"-12.3"_s));
        // NLANC 880 comes back as DLP_NumSequencial, and -12.3 as 12.30.
        QVERIFY(retencao(880, 1, 2, QDate(2013, 3, 8), u"-12.3"_s, 2));
        // Generates the file of reversed paid withholdings.
        const DataSet ds = gerar("ANULACAO_ESTORNO_DESC_LIQ_PAGO");
        // The reversal raises no message.
        QCOMPARE(log(), QStringList());
        // One record, for the one negative revenue entry.
        QCOMPARE(ds.recordCount(), 1);
        // The record names liquidation 1 and the motive ANULAÇÃO DE PAGAMENTO.
        confere(ds, 0,
                {{"ORG_Codigo", u"02"_s},
                 {"UNOR_Codigo", u"001"_s},
                 {"EMP_Numero", u"000012/2013"_s},
                 {"LIQ_Numero", u"000001/2013"_s},
                 {"DLIQ_OrigemDesconto", u"5"_s},
                 {"TDBG_Codigo", u"13"_s},
                 {"DLP_NumSequencial", u"880"_s},
                 {"AEDLP_Motivo", u"ANULAÇÃO DE PAGAMENTO"_s},
                 {"AEDLP_Valor", u"12.30"_s}});
    }

    // ------------------------------------------------------------------- invoices and receipts

    void notaFiscal()
    {
        // July, when the PDF checks apply; notaFiscalEletronica uses June to show them off.
        g->Mes = u"07"_s;
        // The folder NOTAS under the database path, where the generator looks up invoice PDFs.
        const QString notas = TrataErros::CaminhoNativo(TrataErros::CaminhoDB(u"D"_s)) + u"NOTAS/"_s;
        // Creates the NOTAS folder if it does not exist yet.
        QVERIFY(QDir().mkpath(notas));
        // The PDF invoice 1234 names; only its presence on disk matters for the test.
        QFile pdf(notas + u"NF1234.PDF"_s);
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        // Writes a few bytes so the file exists with some content.
        pdf.write("%PDF-1.4");
        // Closes the file so it is complete before the generator copies it.
        pdf.close();
        // The commitment every invoice belongs to, since nota() fixes PKEMP 1.
        QVERIFY(empenho(1, 12, QDate(2013, 2, 1)));
        // Liquidation 1 of July, which carries four of the invoices.
        QVERIFY(liquidacao(1, 1, QDate(2013, 7, 1), u"900"_s));
        // Liquidation 2, a receipt, carries invoice 77.
        QVERIFY(liquidacao(1, 2, QDate(2013, 7, 1), u"50"_s, {{u"DOC"_s, u"RECIBO"_s}}));
        // Only the file name of NOTAFISCAL_PDF is used: the relative path is dropped,
        // NTFSC_NomeArqPDF is NF1234.PDF, and the copy lands in the output folder. A null series
        // comes back as NC, and the 12-digit number as 10 digits, 0000001234.
        QVERIFY(nota(1, u"000000001234"_s, QDate(2013, 7, 2),
                     {{u"MODELO_NF"_s, u"NFS-e (ISS)"_s},
                      {u"NOTAFISCAL_PDF"_s, u"..\\..\\outra\\NF1234.PDF"_s},
                      {u"SERIE"_s, kNulo},
                      {u"NUMERO_COMPROV"_s, u"123456789"_s}}));
        // No NOTAFISCAL_PDF: the first warning below.
        QVERIFY(nota(1, u"000000005678"_s, QDate(2013, 7, 3)));
        // A PDF name with no file in NOTAS: the second warning.
        QVERIFY(nota(1, u"000000009999"_s, QDate(2013, 7, 4), {{u"NOTAFISCAL_PDF"_s, u"FALTA.PDF"_s}}));
        // Invoice number zero, one of the five; only three records come back.
        QVERIFY(nota(1, u"000000000000"_s, QDate(2013, 7, 4)));
        // Invoice 77 on the receipt liquidation, also one of the five.
        QVERIFY(nota(2, u"000000000077"_s, QDate(2013, 7, 4)));
        // Generates the invoice file for July.
        const DataSet ds = gerar("NOTA_FISCAL");
        // The resolver shared by both warnings below.
        const QString resolver = u"Módulo Contas > Despesa > Liquidação > Numero das Notas Fiscais"_s;
        // Warnings only, so the file is still written.
        QCOMPARE(log(),
                 (QStringList{u"ADVERTENCIA|Arquivo PDF da Nota Fiscal não foi informado (Empenho/Nº da "
                              "NF: 000012/2013/000000005678)|"_s +
                                  resolver,
                              u"ADVERTENCIA|Não foi encontrado o Arquivo PDF da Nota Fiscal. (Empenho/Nº "
                              "da NF: 000012/2013/000000009999)|"_s +
                                  resolver}));
        // The PDF found in NOTAS was copied into the generator's output folder.
        QVERIFY(QFile::exists(g->pastaNativa() + u"NF1234.PDF"_s));
        // Five invoices, three records.
        QCOMPARE(ds.recordCount(), 3);
        // NFS-e comes back as model 2, with NTFSC_CodVerificacaoNFISS NÃO POSSUI; the net value
        // equals the gross with a zero discount.
        confere(ds, 0,
                {{"ORG_Codigo", u"02"_s},
                 {"UNOR_Codigo", u"001"_s},
                 {"EMP_Numero", u"000012/2013"_s},
                 {"LIQ_Numero", u"000001/2013"_s},
                 {"CG_Identificacao", u"04.252.011/0001-10"_s},
                 {"NTFSC_Serie", u"NC"_s},
                 {"NTFSC_Numero", u"0000001234"_s},
                 {"NTFSC_Modelo", u"2"_s},
                 {"NTFSC_NumeroNFE", QString()},
                 {"NTFSC_NumComprovanteSEFAZMT", u"123456789"_s},
                 {"NTFSC_DataNota", u"02/07/2013"_s},
                 {"NTFSC_ValorNota", u"150.75"_s},
                 {"NTFSC_ValorLiquido", u"150.75"_s},
                 {"NTFSC_ValorDesconto", u"0.00"_s},
                 {"NTFSC_Objeto", u"AQUISIÇÃO DE MATERIAL DE EXPEDIENTE"_s},
                 {"NTFSC_CodVerificacaoNFISS", u"NÃO POSSUI"_s},
                 {"NTFSC_NomeArqPDF", u"NF1234.PDF"_s}});
        // Invoice 5678, with the defaults: series 1, model 1, no verification code.
        confere(
            ds, 1,
            {{"NTFSC_Serie", u"1"_s}, {"NTFSC_Modelo", u"1"_s}, {"NTFSC_CodVerificacaoNFISS", QString()}});
    }

    void notaFiscalEletronica()
    {
        // June, before the PDF rule applies.
        g->Mes = u"06"_s;
        // The commitment the two June invoices belong to.
        QVERIFY(empenho(1, 12, QDate(2013, 2, 1)));
        // The June liquidation the invoices belong to.
        QVERIFY(liquidacao(1, 1, QDate(2013, 6, 1), u"900"_s));
        // Before July 2013 no PDF is asked for; an electronic invoice needs its access key.
        QVERIFY(nota(1, u"000000001234"_s, QDate(2013, 6, 30)));
        // An NF-e with no access key, which gives the error below.
        QVERIFY(nota(1, u"000000001235"_s, QDate(2013, 6, 30), {{u"MODELO_NF"_s, u"NF-e (ICMS)"_s}}));
        // The one error withholds both invoices, including the plain one.
        QCOMPARE(gerar("NOTA_FISCAL").recordCount(), 0);
        // The resolver is compared with its trailing space.
        QCOMPARE(log(), QStringList{u"ERRO|Numero da NF-e não pode ser vazio (Empenho n.º 000012/2013)|"
                                    "Módulo Contas > Liquidação "_s});
    }

    void reciboPagamentoEventual_data()
    {
        // Selects which payments view the test runs against.
        QTest::addColumn<bool>("visaoDaSuite");
        // The database's own view, left unchanged.
        QTest::newRow("visão do banco de teste") << false;
        // The suite's payments view has PKEMP, NUMSUB, DTPAG and VAPAG only: the receipts are
        // found without any other column of it.
        QTest::newRow("visão da suíte") << true;
    }
    // Only the receipt liquidation paid through an order gets a record.
    void reciboPagamentoEventual()
    {
        // Picks the view for this row.
        QFETCH(bool, visaoDaSuite);
        if (visaoDaSuite) {
            // Replaces the view for this row; init does not recreate it.
            QVERIFY(exec(u"DROP VIEW VIEWVAPAG"_s));
            // DTPAG is the share date and VAPAG the sum of shares per commitment, liquidation and
            // day.
            QVERIFY(
                exec(u"CREATE VIEW VIEWVAPAG (PKEMP, NUMSUB, DTPAG, VAPAG) AS SELECT R.PKEMP, R.NUMSUB, "
                     "R.DTLAN, SUM(R.VALOR) FROM RATEIO_PAGAMENTO R GROUP BY R.PKEMP, R.NUMSUB, R.DTLAN"_s));
        }
        // TABCATEC's NOME for the commitment's CATEC becomes RCPGTOEV_Descricao.
        QVERIFY(inserir("TABCATEC", {{u"CATEC"_s, u"3.3.90.36.00"_s},
                                     {u"NOME"_s, u"OUTROS SERVIÇOS DE TERCEIROS - PESSOA FÍSICA"_s}}));
        // An element-36 commitment classed under that CATEC.
        QVERIFY(empenho(
            1, 12, QDate(2013, 2, 1),
            {{u"ELEMENTO"_s, u"36"_s}, {u"CATEC"_s, u"3.3.90.36.00"_s}, {u"BALCO_TCE"_s, u"33390360100"_s}}));
        // The receipt liquidation that gets the record below.
        QVERIFY(liquidacao(1, 1, QDate(2013, 3, 8), u"500"_s, {{u"DOC"_s, u"RECIBO"_s}}));
        // Not a receipt, so no record although it is paid too.
        QVERIFY(liquidacao(1, 2, QDate(2013, 3, 8), u"500"_s));
        // The order that pays the receipt liquidation.
        QVERIFY(ordem(100, 1, 1, QDate(2013, 3, 8), QDate(2013, 3, 8)));
        // No WHERE, but order 100 is the only ORDPAG row; ORDPGSEQ 55 comes back as RPGPS_Numero.
        QVERIFY(exec(u"UPDATE ORDPAG SET ORDPGSEQ = 55"_s));
        // Share of the receipt liquidation through order 100.
        QVERIFY(rateio(1, 1, 1, 100, QDate(2013, 3, 8), u"500"_s));
        // Share of liquidation 2 through order 101, which has no ORDPAG row.
        QVERIFY(rateio(2, 1, 2, 101, QDate(2013, 3, 8), u"500"_s));
        // Generates the occasional-payment receipts file.
        const DataSet ds = gerar("RECIBO_PAGTO_EVENTUAL");
        // Neither view gives a message.
        QCOMPARE(log(), QStringList());
        // One record, for the receipt liquidation.
        QCOMPARE(ds.recordCount(), 1);
        // Gross and net values are both the 500 of the liquidation.
        confere(ds, 0,
                {{"RPGPS_Numero", u"55"_s},
                 {"CG_Identificacao", u"04.252.011/0001-10"_s},
                 {"ORG_Codigo", u"02"_s},
                 {"UNOR_Codigo", u"001"_s},
                 {"EMP_Numero", u"000012/2013"_s},
                 {"LIQ_Numero", u"000001/2013"_s},
                 {"RCPGTOEV_DataEmissao", u"08/03/2013"_s},
                 {"RCPGTOEV_Descricao", u"OUTROS SERVIÇOS DE TERCEIROS - PESSOA FÍSICA"_s},
                 {"RCPGTOEV_ValorBruto", u"500.00"_s},
                 {"RCPGTOEV_ValorLiquido", u"500.00"_s}});
    }

    void descontoPagoDezembro2011()
    {
        // December 2011 also takes the orders of no value of the whole year.
        QVERIFY(exec(u"UPDATE CADCLI SET MEXER = 2011"_s));
        // The generator is pointed at 2011 to match.
        g->Ano = u"2011"_s;
        // December, the month whose rule is being checked.
        g->Mes = u"12"_s;
        // The revenue allocation 50 the withholding below is credited to.
        QVERIFY(receita(50, u"9112.01.00.00"_s, u"21111020100"_s));
        // The accounts named by the revenue entry.
        QVERIFY(contas());
        // The 2011 commitment whose withholding is paid.
        QVERIFY(empenho(1, 12, QDate(2011, 2, 1)));
        // Its February liquidation of 900.
        QVERIFY(liquidacao(1, 1, QDate(2011, 2, 5), u"900"_s));
        // A March order, later set to zero value.
        QVERIFY(ordem(100, 1, 1, QDate(2011, 3, 8), QDate(2011, 3, 8)));
        // A zero order from March, expected in the December file as 08/03/2011 with reference
        // month 03.
        QVERIFY(exec(u"UPDATE ORDPAG SET VALOR = 0 WHERE ORDPG = 100"_s));
        // A December order of 500, expected with its own date.
        QVERIFY(ordem(101, 1, 1, QDate(2011, 12, 8), QDate(2011, 12, 8)));
        // An April order of 500 is expected to be left out: neither December nor of zero value.
        QVERIFY(ordem(102, 1, 1, QDate(2011, 4, 8), QDate(2011, 4, 8)));
        // The withholding of 45.5 on the liquidation.
        QVERIFY(desconto(1, 1, 50, u"45.5"_s));
        // The revenue entry of that withholding, dated in March.
        QVERIFY(retencao(777, 1, 1, QDate(2011, 3, 8), u"45.5"_s, 2));
        // Generates the paid-withholdings file for December 2011.
        const DataSet ds = gerar("DESCONTO_LIQUIDADO_PAGO");
        // Set back before the checks, so a failing comparison below still leaves 2013; init also
        // resets it.
        QVERIFY(exec(u"UPDATE CADCLI SET MEXER = 2013"_s));
        // No message for the 2011 run.
        QCOMPARE(log(), QStringList());
        // The zero-value March order comes first, then the December one.
        QCOMPARE(coluna(ds, "DLP_Data"), (QStringList{u"08/03/2011"_s, u"08/12/2011"_s}));
        // The reference month follows each order's date.
        QCOMPARE(coluna(ds, "DLP_MesReferencia"), (QStringList{u"03"_s, u"12"_s}));
    }

    void mesSemEmpenhos()
    {
        // Without records the file is made only when asked for.
        QVERIFY(gerar("EMPENHO").fields().isEmpty());
        // Nothing was written to disk either.
        QVERIFY(!QFile::exists(g->pastaNativa() + u"EMPENHO.XML"_s));
        // Asks for the file to be written even when it has no records.
        g->GerarSemRegistros = true;
        // The same generator, run again with the option on.
        const DataSet ds = gerar("EMPENHO");
        // The file is now saved, though empty.
        QVERIFY(QFile::exists(g->pastaNativa() + u"EMPENHO.XML"_s));
        // The saved file holds no records.
        QCOMPARE(ds.recordCount(), 0);
    }

    void fornecedorPorDocumento()
    {
        // Creditors 7 and 9 share this document; the name of 7 is expected.
        QCOMPARE(Despesa::AchaCNPJFornecedor(*g, u"04252011000110"_s), u"PAPELARIA CENTRAL LTDA"_s);
        // A document containing quotes and an OR clause is expected to find no creditor, so the
        // text must be matched as a value.
        QCOMPARE(Despesa::AchaCNPJFornecedor(*g, u"x' OR '1'='1"_s), QString());
    }
};

// Provides main with a QCoreApplication and runs the test slots; the .moc include is needed
// because Q_OBJECT is declared in this .cpp.
QTEST_GUILESS_MAIN(TstDespesa)
#include "tst_despesa.moc"
