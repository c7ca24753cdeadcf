// The revenue files on a real embedded database: revenue collected through banks and in cash at
// every level of its code, annulments, refunds and the managing units' revenue and expenditure.
// Generated files are read back field by field.

#include "aplic/Aplic2013.h"
#include "aplic/Geradores.h"
#include "support/AmbienteGeracao.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Exercises the revenue and managing-unit generators of Aplic2013 on a database held by
// AmbienteGeracao. Each test fills tables through small helpers, asks the environment to generate
// one file kind and read it back, then compares rows as pipe-joined fields, single fields of one
// row, the log and the error count. receita and entrada hand out record and entry numbers from
// counters that init resets, so a test can point an annulment at the entry it annuls by the number
// entrada returned. init must run before every test: it clears the tables, resets client and
// entity settings, builds a fresh generator and inserts the three accounts all tests use. kNulo is
// a typed null int, passed as NLANC_ANULA for entries that annul nothing.
const QVariant kNulo{QMetaType::fromType<int>()};

/// Every table a test of this file fills; emptied before each test.
const char *const kTabelas[] = {"RECEIT", "RECDIS", "RECTAB", "DESCON",    "CONDIA_TCE",
                                "DESSUB", "DESPES", "DESDIS", "CONPLA_TCE"};

// Resolver text of the negative-deduction warning; the log is compared line by line, so it must
// match the generator's text character for character.
const QString kResolverNegativo =
    u"Este valor sera incluido como positivo e feito uma devolução em outro xml."_s;

/// The conversion warning of a revenue code.
QString naoEncontrado(const QString &codigo)
{
    // Built to equal a whole line of log() as STATUS|DESCRICAO|RESOLVER, including the two spaces
    // after the closing quote; the code is passed in its dotted level form, e.g.
    // "1.1.1.2.04.31.01".
    return u"ADVERTENCIA|ADVERTÊNCIA: Cód. Receita \""_s + codigo +
           u"\"  não foi encontrado na tabela de ESPECIFICACAO_RECEITA do sistema APLIC.|Verifique a conta "
           u"utilizada."_s;
}

/// The warning of a deduction with a negative amount.
QString negativo(const QString &codigo, const QString &valor)
{
    // The value is given as the log prints it, in comma-decimal form with thousands dots, e.g.
    // "-1.234,50" for an entry of -1234.50.
    return u"ADVERTENCIA|ADVERTÊNCIA: Cód. Receita \""_s + codigo + u"\" - Valor: \""_s + valor +
           u"\" com valor Negativo.|"_s + kResolverNegativo;
}

} // namespace

// Each private slot is one test; the helpers above them return false or 0 on a failed insert so
// the slots can wrap them in QVERIFY.
class TstReceita : public QObject
{
    Q_OBJECT

    std::unique_ptr<AmbienteGeracao> m_amb;
    // Not owned: points at the generator inside m_amb and is taken again in init after novoFrame,
    // so it always refers to the current run's generator.
    Aplic2013 *g = nullptr;
    // Last record number handed out by receita; reset to 0 in init, so the first record of every
    // test is 1.
    int m_ficha = 0;
    // Last entry number handed out by entrada; the annulment files report it as
    // AERAB_NumSequencial.
    int m_nlanc = 0;

    // Thin wrappers over the environment so SQL failures come back as a bool for QVERIFY.
    bool exec(const QString &sql, const QVariantList &valores = {}) { return m_amb->executar(sql, valores); }
    bool inserir(const char *tabela, const QVariantMap &valores) { return m_amb->inserir(tabela, valores); }

    /// A revenue record of `empresa` for `codre`; its number.
    int receita(const QString &codre, int empresa = 1, const QString &extra = u"N"_s)
    {
        // Incremented before the insert, so a failed insert still uses up its number; the function
        // then returns 0, which no valid record has.
        ++m_ficha;
        // The RECTAB insert selects from RDB$DATABASE, Firebird's one-row table, under NOT EXISTS,
        // so a code used by several records (an extra one and a normal one, or two entities) is
        // entered only once.
        if (!inserir(
                "RECDIS",
                {{u"FICHA"_s, m_ficha}, {u"EMPRESA"_s, empresa}, {u"CODRE"_s, codre}, {u"EXTRA"_s, extra}}) ||
            !exec(u"INSERT INTO RECTAB (CODRE) SELECT CAST(? AS VARCHAR(13)) FROM RDB$DATABASE WHERE NOT "
                  u"EXISTS "
                  u"(SELECT 1 FROM RECTAB WHERE CODRE = ?)"_s,
                  {codre, codre}))
            return 0;
        return m_ficha;
    }

    /// An entry of record `ficha` on day `dia` of `mes` into `conta`; its number.
    int entrada(int ficha, int dia, const QString &valor, int conta, const QVariant &anula = kNulo,
                const QString &historico = u"ARRECADAÇÃO"_s, int mes = 3)
    {
        // Entry numbers grow across all records of a test, not per record.
        ++m_nlanc;
        // VAREC is given as text and its sign matters: a negative value is an annulment for
        // revenue and the normal case for a deduction (codes starting with 9). The default month 3
        // is the month the files cover; entries of other months are left out.
        if (!inserir("RECEIT", {{u"NLANC"_s, m_nlanc},
                                {u"FICHA"_s, ficha},
                                {u"DTLAN"_s, QDate(2013, mes, dia)},
                                {u"VAREC"_s, valor},
                                {u"CONTA"_s, conta},
                                {u"NLANC_ANULA"_s, anula},
                                {u"HISTO"_s, historico}}))
            return 0;
        // Returned so callers can pass it as `anula` of a later annulment entry.
        return m_nlanc;
    }

    /// The accounts: 1 a bank account of entity 1 (3114), 2 its cash, 3 a bank account of entity 2.
    bool contas()
    {
        // Account 1 is the bank account of entity 1; its CCBCO_Numero is reported as "1" under
        // TCEMT_CONTA 'R' and as CONTAC "55667-8" under 'C'. Account 2, bank "000", is the cash
        // that feeds the OUTROS files. Account 3 is entity 2's bank account.
        return inserir("DESCON", {{u"CONTA"_s, 1},
                                  {u"EMPRESA"_s, 1},
                                  {u"BANCO"_s, u"001"_s},
                                  {u"AGENCIA"_s, u"1234-5"_s},
                                  {u"CONTAC"_s, u"55667-8"_s},
                                  {u"BALCO"_s, u"31140100000"_s},
                                  {u"CLASSPI"_s, 0}}) &&
               inserir("DESCON", {{u"CONTA"_s, 2},
                                  {u"EMPRESA"_s, 1},
                                  {u"BANCO"_s, u"000"_s},
                                  {u"BALCO"_s, u"31110100000"_s},
                                  {u"CLASSPI"_s, 0}}) &&
               inserir("DESCON", {{u"CONTA"_s, 3},
                                  {u"EMPRESA"_s, 2},
                                  {u"BANCO"_s, u"104"_s},
                                  {u"AGENCIA"_s, u"0099"_s},
                                  {u"CONTAC"_s, u"1-0"_s},
                                  {u"BALCO"_s, u"31210100000"_s},
                                  {u"CLASSPI"_s, 0}});
    }

    /// Entries described as "CODRE|VALOR|CONTA|DIA" (entity 1, one record per code).
    bool entradas(const QStringList &linhas)
    {
        // Maps each code to its record, so lines repeating a code on other days add entries to the
        // same record instead of making new ones.
        QHash<QString, int> fichas;
        for (const QString &l : linhas) {
            // Fields are taken by position: 0 code, 1 value, 2 account, 3 day; the month is always
            // the default March.
            const QStringList p = l.split(u'|');
            if (!fichas.contains(p[0]))
                fichas.insert(p[0], receita(p[0]));
            // The day and account are parsed from text; the value is passed on unchanged as text.
            if (entrada(fichas.value(p[0]), p[3].toInt(), p[1], p[2].toInt()) == 0)
                return false;
        }
        return true;
    }

    // Generates the named file with the current generator and returns the records read back from
    // it.
    DataSet gerar(const char *tipo) { return m_amb->gerarELer(tipo); }

    /// The log: "STATUS|description|resolver", in order.
    QStringList log() const
    {
        QStringList r;
        // Walks CdsLog in record order; STATUS is trimmed because it is compared without padding,
        // while description and resolver keep their spaces.
        for (int i = 0; i < g->CdsLog.recordCount(); ++i) {
            const RowView l = g->CdsLog.row(i);
            r << l.asString(u"STATUS").trimmed() + u'|' + l.asString(u"DESCRICAO") + u'|' +
                     l.asString(u"RESOLVER");
        }
        return r;
    }

private slots:
    // The environment is created once for the whole run; each test only clears tables and renews
    // the generator.
    void initTestCase()
    {
        m_amb = std::make_unique<AmbienteGeracao>();
        // Stops the run before any test when the database could not be prepared.
        QVERIFY(m_amb->valido());
    }

    void init()
    {
        // Empties every table a test fills, so rows from an earlier test never reach a later file.
        for (const char *t : kTabelas)
            QVERIFY(exec(u"DELETE FROM "_s + QString::fromLatin1(t)));
        // 'R' makes the bank rows report the account number CONTA; bancoConversao switches to 'C'
        // for the full CONTAC. MEXER sets 2013 as the year the entries belong to.
        QVERIFY(exec(u"UPDATE CADCLI SET TCEMT_CONTA = 'R', MEXER = 2013"_s));
        // Undoes the type changes made by the managing-unit tests: each entity's type becomes its
        // own number, so types 7 and 9 appear only where a test sets them.
        QVERIFY(exec(u"UPDATE TABEMPRESA SET TIPO = EMPRESA"_s));
        // Builds a new generator for this test; g is read again right after so it refers to the
        // new one.
        m_amb->novoFrame();
        g = m_amb->g.get();
        // The reference files the generator reads from the source tree.
        g->PathAplic = QStringLiteral(TCEMT_SOURCE_DIR "/db/referencia/");
        m_ficha = 0;
        m_nlanc = 0;
        // Runs after the clearing, since DESCON is among the emptied tables.
        QVERIFY(contas());
    }

    // Releases the environment and its database after the last test.
    void cleanupTestCase() { m_amb.reset(); }

    // ------------------------------------------------------------ RECEITA_ARRECADADA_BCO

    void bancoNiveis_data()
    {
        // Each line goes through entradas, so all entries are of entity 1 in March.
        QTest::addColumn<QStringList>("lancamentos"); // CODRE|VALOR|CONTA|DIA
        QTest::addColumn<QStringList>("esperado");    // ESPRC_Codigo|RCARB_Data|RCARB_ValBanco
        QTest::addColumn<QStringList>("avisos");      // lines the log must hold

        QTest::newRow("sete níveis de um código")
            << QStringList{u"1112.04.31.01|100.00|1|5"_s}
            << QStringList{u"1.0.0.0.00.00.00|05/03/2013|100.00"_s, u"1.1.0.0.00.00.00|05/03/2013|100.00"_s,
                           u"1.1.1.0.00.00.00|05/03/2013|100.00"_s, u"1.1.1.2.00.00.00|05/03/2013|100.00"_s,
                           u"1.1.1.2.04.00.00|05/03/2013|100.00"_s, u"1.1.1.2.04.31.00|05/03/2013|100.00"_s,
                           u"1.1.1.2.04.31.01|05/03/2013|100.00"_s}
            << QStringList{naoEncontrado(u"1.1.1.2.04.31.01"_s)};
        // 1110.01.00.00 gives 1110.00.00.00 at two levels: written once, with the sum of the
        // higher level (both codes), not added again.
        QTest::newRow("pai repetido: o primeiro vence")
            << QStringList{u"1110.01.00.00|10.00|1|5"_s, u"1112.02.00.00|5.25|1|5"_s}
            << QStringList{u"1.0.0.0.00.00.00|05/03/2013|15.25"_s, u"1.1.0.0.00.00.00|05/03/2013|15.25"_s,
                           u"1.1.1.0.00.00.00|05/03/2013|15.25"_s, u"1.1.1.0.01.00.00|05/03/2013|10.00"_s,
                           u"1.1.1.2.00.00.00|05/03/2013|5.25"_s,  u"1.1.1.2.02.00.00|05/03/2013|5.25"_s}
            << QStringList{};
        // Rows are grouped per code and day: day 6 has 3.00 + 1.50 = 4.50 in one row at every
        // level, separate from day 5's 7.00.
        QTest::newRow("dias separados")
            << QStringList{u"1112.02.00.00|7.00|1|5"_s, u"1112.02.00.00|3.00|1|6"_s,
                           u"1112.02.00.00|1.50|1|6"_s}
            << QStringList{u"1.0.0.0.00.00.00|05/03/2013|7.00"_s, u"1.0.0.0.00.00.00|06/03/2013|4.50"_s,
                           u"1.1.0.0.00.00.00|05/03/2013|7.00"_s, u"1.1.0.0.00.00.00|06/03/2013|4.50"_s,
                           u"1.1.1.0.00.00.00|05/03/2013|7.00"_s, u"1.1.1.0.00.00.00|06/03/2013|4.50"_s,
                           u"1.1.1.2.00.00.00|05/03/2013|7.00"_s, u"1.1.1.2.00.00.00|06/03/2013|4.50"_s,
                           u"1.1.1.2.02.00.00|05/03/2013|7.00"_s, u"1.1.1.2.02.00.00|06/03/2013|4.50"_s}
            << QStringList{};
        // A deduction is kept negative: it is reported positive, with a warning per code.
        QTest::newRow("dedução negativa")
            << QStringList{u"9721.01.02.00|-1234.50|1|8"_s}
            << QStringList{u"9.0.0.0.00.00.00|08/03/2013|1234.50"_s, u"9.7.0.0.00.00.00|08/03/2013|1234.50"_s,
                           u"9.7.2.0.00.00.00|08/03/2013|1234.50"_s, u"9.7.2.1.00.00.00|08/03/2013|1234.50"_s,
                           u"9.7.2.1.01.00.00|08/03/2013|1234.50"_s, u"9.7.2.1.01.02.00|08/03/2013|1234.50"_s}
            << QStringList{negativo(u"9.7.2.1.01.02.00"_s, u"-1.234,50"_s),
                           negativo(u"9.0.0.0.00.00.00"_s, u"-1.234,50"_s),
                           naoEncontrado(u"9.7.2.1.01.02.00"_s)};
        // Neither a negative revenue (an annulment) nor a positive deduction, the cash, an
        // extra-budgetary record or another month.
        QTest::newRow("fora do arquivo")
            << QStringList{u"1112.02.00.00|-5.00|1|5"_s, u"9721.01.02.00|5.00|1|5"_s,
                           u"1113.05.01.00|5.00|2|5"_s}
            << QStringList{} << QStringList{};
    }

    // The extra and February entries are added to every row, so each row also proves they are
    // never written.
    void bancoNiveis()
    {
        QFETCH(QStringList, lancamentos);
        QFETCH(QStringList, esperado);
        QFETCH(QStringList, avisos);
        QVERIFY(entradas(lancamentos));
        // Never in the file: an extra-budgetary record and an entry of February.
        QVERIFY(entrada(receita(u"1112.02.00.00"_s, 1, u"S"_s), 5, u"99.00"_s, 1) > 0);
        QVERIFY(entrada(receita(u"1112.02.00.00"_s), 5, u"98.00"_s, 1, kNulo, u"FEVEREIRO"_s, 2) > 0);
        const DataSet ds = gerar("RECEITA_ARRECADADA_BCO");
        // Rows are compared as a whole list, so both their number and their order (by code, then
        // date) are checked.
        QCOMPARE(AmbienteGeracao::linhas(ds, {u"ESPRC_Codigo"_s, u"RCARB_Data"_s, u"RCARB_ValBanco"_s}),
                 esperado);
        const QStringList l = log();
        for (const QString &a : avisos)
            QVERIFY2(l.contains(a), qPrintable(a + u"\n"_s + l.join(u'\n')));
        // Warnings do not count as errors: ErrosGeral stays 0 even in rows that expect them.
        QCOMPARE(g->ErrosGeral, 0);
        // Bank fields are checked only on the first row and only when rows exist, since the last
        // data row writes none.
        if (!esperado.isEmpty())
            AmbienteGeracao::confere(ds, 0,
                                     {{"BCO_Codigo", u"001"_s},
                                      {"AGN_Codigo", u"1234-5"_s},
                                      {"CCBCO_Numero", u"1"_s},
                                      {"CCBCO_Tipo", u"1"_s}});
    }

    // The chart account inserted is 4 followed by the code's digits, 1112.02.00.00 becoming
    // 41112020000, so only the leaf code is found; its parents still give warnings.
    void bancoConversao()
    {
        // A code the court's chart translates and its table knows gives no warning; the complete
        // account number when the client sends it so.
        QVERIFY(inserir("CONPLA_TCE", {{u"BALCO"_s, u"41112020000"_s}, {u"TIPO"_s, u"A"_s}}));
        QVERIFY(exec(u"UPDATE CADCLI SET TCEMT_CONTA = 'C'"_s));
        QVERIFY(entradas({u"1112.02.00.00|10.00|1|5"_s}));
        const DataSet ds = gerar("RECEITA_ARRECADADA_BCO");
        // Five levels for 1112.02.00.00; row 4 is the leaf, as the levels run from the top down.
        QCOMPARE(ds.recordCount(), 5);
        AmbienteGeracao::confere(ds, 4,
                                 {{"ESPRC_Codigo", u"1.1.1.2.02.00.00"_s}, {"CCBCO_Numero", u"55667-8"_s}});
        const QStringList l = log();
        QVERIFY(!l.contains(naoEncontrado(u"1.1.1.2.02.00.00"_s)));
        // The parents are not in the chart: converted as they are, with a warning each.
        QVERIFY(l.contains(naoEncontrado(u"1.1.1.2.00.00.00"_s)));
    }

    /// "All entities" (Entidade 0) reads every entity's rows; a chosen entity only its own.
    void bancoEntidade_data()
    {
        // Entidade is the text the generator is run for; "0" selects every entity.
        QTest::addColumn<QString>("entidade");
        // Account numbers expected in the file, in order of first appearance.
        QTest::addColumn<QStringList>("contas");
        QTest::newRow("entidade 1") << u"1"_s << QStringList{u"1"_s};
        QTest::newRow("entidade 2") << u"2"_s << QStringList{u"3"_s};
        QTest::newRow("todas") << u"0"_s << QStringList{u"1"_s, u"3"_s};
    }

    void bancoEntidade()
    {
        QFETCH(QString, entidade);
        QFETCH(QStringList, contas);
        // Same code for two entities, each on its own bank account, so the account column tells
        // which entity's rows were read.
        QVERIFY(entrada(receita(u"1000.00.00.01"_s, 1), 5, u"1.00"_s, 1) > 0);
        QVERIFY(entrada(receita(u"1000.00.00.01"_s, 2), 5, u"2.00"_s, 3) > 0);
        g->Entidade = entidade;
        const DataSet ds = gerar("RECEITA_ARRECADADA_BCO");
        // Each entry yields a row per level with the same account, so the duplicates are dropped
        // before comparing: entity 1's account 1, then account 3.
        QStringList lidas = AmbienteGeracao::coluna(ds, "CCBCO_Numero");
        lidas.removeDuplicates();
        QCOMPARE(lidas, contas);
    }

    // --------------------------------------------------------- RECEITA_ARRECADADA_OUTROS

    void caixa_data()
    {
        QTest::addColumn<QStringList>("lancamentos");
        // RCARO_Tipo is "1" for every cash row these cases produce.
        QTest::addColumn<QStringList>("esperado"); // ESPRC_Codigo|RCARO_Data|RCARO_Tipo|RCARO_Valor
        QTest::newRow("um código") << QStringList{u"1112.02.00.00|30.00|2|9"_s}
                                   << QStringList{u"1.0.0.0.00.00.00|09/03/2013|1|30.00"_s,
                                                  u"1.1.0.0.00.00.00|09/03/2013|1|30.00"_s,
                                                  u"1.1.1.0.00.00.00|09/03/2013|1|30.00"_s,
                                                  u"1.1.1.2.00.00.00|09/03/2013|1|30.00"_s,
                                                  u"1.1.1.2.02.00.00|09/03/2013|1|30.00"_s};
        // No key check here: the parent that two levels give is written by both.
        QTest::newRow("pai repetido escrito duas vezes")
            << QStringList{u"1110.01.00.00|10.00|2|9"_s, u"1112.02.00.00|5.00|2|9"_s}
            << QStringList{u"1.0.0.0.00.00.00|09/03/2013|1|15.00"_s, u"1.1.0.0.00.00.00|09/03/2013|1|15.00"_s,
                           u"1.1.1.0.00.00.00|09/03/2013|1|10.00"_s, u"1.1.1.0.00.00.00|09/03/2013|1|15.00"_s,
                           u"1.1.1.0.01.00.00|09/03/2013|1|10.00"_s, u"1.1.1.2.00.00.00|09/03/2013|1|5.00"_s,
                           u"1.1.1.2.02.00.00|09/03/2013|1|5.00"_s};
        // A cash deduction of -8.00 is written as 8.00; 9100.00.00.00 gives only two levels
        // because its remaining parts are zero.
        QTest::newRow("dedução positiva no arquivo")
            << QStringList{u"9100.00.00.00|-8.00|2|9"_s}
            << QStringList{u"9.0.0.0.00.00.00|09/03/2013|1|8.00"_s, u"9.1.0.0.00.00.00|09/03/2013|1|8.00"_s};
        // The entry on account 1 is a bank entry and the -3.00 is an annulment, so neither reaches
        // the cash file and the file is empty.
        QTest::newRow("banco e anulação fora")
            << QStringList{u"1112.02.00.00|30.00|1|9"_s, u"1112.02.00.00|-3.00|2|9"_s} << QStringList{};
    }

    // The entry without a code is added to every row, so each case also shows it is left out.
    void caixa()
    {
        QFETCH(QStringList, lancamentos);
        QFETCH(QStringList, esperado);
        QVERIFY(entradas(lancamentos));
        // A code missing from the table of codes is not read.
        const int semCodigo = receita(u"1199.00.00.00"_s);
        QVERIFY(exec(u"DELETE FROM RECTAB WHERE CODRE = '1199.00.00.00'"_s));
        QVERIFY(entrada(semCodigo, 9, u"1.00"_s, 2) > 0);
        const DataSet ds = gerar("RECEITA_ARRECADADA_OUTROS");
        QCOMPARE(AmbienteGeracao::linhas(
                     ds, {u"ESPRC_Codigo"_s, u"RCARO_Data"_s, u"RCARO_Tipo"_s, u"RCARO_Valor"_s}),
                 esperado);
        QCOMPARE(g->ErrosGeral, 0);
    }

    // ------------------------------------------------------------------ the annulments

    void anulacaoBanco()
    {
        // All entries of this test share one record, so only the account and NLANC_ANULA decide
        // which annulments are written.
        const int iss = receita(u"1113.05.01.00"_s);
        const int original = entrada(iss, 5, u"200.00"_s, 1);
        // Refers to the original entry's number; the file reports the annulled amount as positive
        // 50.00.
        const int anulacao = entrada(iss, 7, u"-50.00"_s, 1, original, u"ESTORNO DE ISS LANÇADO A MAIOR"_s);
        // Annulled twice on the same day: each annulment is its own record.
        const int outra = entrada(iss, 7, u"-10.00"_s, 1, original, u"OUTRO ESTORNO"_s);
        // The annulment of a cash entry and an annulment without its entry stay out.
        const int noCaixa = entrada(iss, 6, u"20.00"_s, 2);
        // Annuls a cash entry, so it belongs to the OTR file and not this one.
        QVERIFY(entrada(iss, 7, u"-2.00"_s, 2, noCaixa) > 0);
        // A negative entry with a null NLANC_ANULA: no entry to annul, so it stays out.
        QVERIFY(entrada(iss, 7, u"-3.00"_s, 1) > 0);
        // Checked after all are created, so a 0 from a failed insert is caught before comparing
        // the file.
        QVERIFY(original > 0 && anulacao > 0 && outra > 0);

        const DataSet ds = gerar("ANULACAO_ESTORNO_REC_ARREC_BCO");
        // The sequence number is the annulment's own entry number, which tells the two same-day
        // annulments apart.
        const QString a = QString::number(anulacao), o = QString::number(outra);
        // Grouped by code, each code gives one row per annulment, the first annulment before the
        // second.
        QCOMPARE(AmbienteGeracao::linhas(ds, {u"ESPRC_Codigo"_s, u"AERAB_NumSequencial"_s, u"AERAB_Valor"_s}),
                 (QStringList{
                     u"1.0.0.0.00.00.00|"_s + a + u"|50.00"_s, u"1.0.0.0.00.00.00|"_s + o + u"|10.00"_s,
                     u"1.1.0.0.00.00.00|"_s + a + u"|50.00"_s, u"1.1.0.0.00.00.00|"_s + o + u"|10.00"_s,
                     u"1.1.1.0.00.00.00|"_s + a + u"|50.00"_s, u"1.1.1.0.00.00.00|"_s + o + u"|10.00"_s,
                     u"1.1.1.3.00.00.00|"_s + a + u"|50.00"_s, u"1.1.1.3.00.00.00|"_s + o + u"|10.00"_s,
                     u"1.1.1.3.05.00.00|"_s + a + u"|50.00"_s, u"1.1.1.3.05.00.00|"_s + o + u"|10.00"_s,
                     u"1.1.1.3.05.01.00|"_s + a + u"|50.00"_s, u"1.1.1.3.05.01.00|"_s + o + u"|10.00"_s}));
        // The revenue's date, then the annulment's; the creditor account is left empty.
        AmbienteGeracao::confere(ds, 0,
                                 {{"RCARB_Data", u"05/03/2013"_s},
                                  {"BCO_Codigo", u"001"_s},
                                  {"AGN_Codigo", u"1234-5"_s},
                                  {"CCBCO_Numero", u"1"_s},
                                  {"CCBCO_Tipo", u"1"_s},
                                  {"AERAB_Tipo", u"1"_s},
                                  {"AERAB_Data", u"07/03/2013"_s},
                                  {"AERAB_Motivo", u"ESTORNO DE ISS LANÇADO A MAIOR"_s},
                                  {"BCO_CodigoCredora", QString()},
                                  {"AGN_CodigoCredora", QString()},
                                  {"CCBCO_NumeroCredora", QString()},
                                  {"CCBCO_TipoCredora", QString()}});
        // The same record and day hold two annulments and two excluded entries without any counted
        // error.
        QCOMPARE(g->ErrosGeral, 0);
    }

    void anulacaoCaixa()
    {
        // Cash and bank annulments of one record; only those on account 2 belong to this file.
        const int iptu = receita(u"1112.02.00.00"_s);
        const int original = entrada(iptu, 10, u"40.00"_s, 2);
        // Annuls the cash entry by its number; its history is the default, which the file does not
        // use as the reason.
        QVERIFY(entrada(iptu, 12, u"-4.00"_s, 2, original) > 0);
        // Annulments of bank entries stay out.
        const int banco = entrada(iptu, 10, u"40.00"_s, 1);
        QVERIFY(entrada(iptu, 12, u"-1.00"_s, 1, banco) > 0);

        const DataSet ds = gerar("ANULACAO_ESTORNO_REC_ARREC_OTR");
        // Only the cash annulment's five levels: the bank annulment gives no row.
        QCOMPARE(AmbienteGeracao::coluna(ds, "ESPRC_Codigo"),
                 (QStringList{u"1.0.0.0.00.00.00"_s, u"1.1.0.0.00.00.00"_s, u"1.1.1.0.00.00.00"_s,
                              u"1.1.1.2.00.00.00"_s, u"1.1.1.2.02.00.00"_s}));
        // The annulment's date in the revenue's date field, the annulled entry's in its own.
        AmbienteGeracao::confere(ds, 4,
                                 {{"RCARO_Data", u"12/03/2013"_s},
                                  {"RCARO_Tipo", u"1"_s},
                                  {"AERAO_Tipo", u"1"_s},
                                  {"AERAO_Data", u"10/03/2013"_s},
                                  {"AERAO_Valor", u"4.00"_s},
                                  {"AERAO_Motivo", u"ANULAÇÃO DE RECEITA NO CAIXA "_s}});
    }

    // ------------------------------------------------------------- RECEITA_RESSARCIMENTO

    void ressarcimento_data()
    {
        // Entidade decides whether only UG 1's journal rows or every UG's are reported.
        QTest::addColumn<QString>("entidade");
        QTest::addColumn<QStringList>("esperado"); // ECTCE_Codigo|TMC_Codigo|RR_Valor
        // 30.50 is the sum of UG 1's two credits on 41921060000, 30.00 with IE 10 and 0.50 with IE
        // 4, both of TMC 2; the IE 34 row is reported as TMC 3.
        QTest::newRow("entidade 1") << u"1"_s
                                    << QStringList{u"41921060000|2|30.50"_s, u"41932995100|3|20.00"_s};
        // All entities adds UG 2's 7.00 on the same account as a row of its own after UG 1's rows.
        QTest::newRow("todas") << u"0"_s
                               << QStringList{u"41921060000|2|30.50"_s, u"41932995100|3|20.00"_s,
                                              u"41921060000|2|7.00"_s};
    }

    void ressarcimento()
    {
        QFETCH(QString, entidade);
        QFETCH(QStringList, esperado);
        // Every journal row is on day 14 with SEQUENCIA 1 and a zero debit, so only UG, month,
        // account, credit and IE vary.
        auto diario = [&](int ug, int mes, const char *conta, const char *credito, int ie) {
            return inserir("CONDIA_TCE", {{u"UG"_s, ug},
                                          {u"SEQUENCIA"_s, 1},
                                          {u"DATAE"_s, QDate(2013, mes, 14)},
                                          {u"BALCO"_s, QString::fromLatin1(conta)},
                                          {u"DEBIT"_s, u"0"_s},
                                          {u"CREDI"_s, QString::fromLatin1(credito)},
                                          {u"IE"_s, ie}});
        };
        QVERIFY(diario(1, 3, "41921060000", "30.00", 10));
        QVERIFY(diario(1, 3, "41921060000", "0.50", 4));
        QVERIFY(diario(1, 3, "41932995100", "20.00", 34));
        QVERIFY(diario(2, 3, "41921060000", "7.00", 10));
        // Not a refund: the entry kind, the account or the month.
        QVERIFY(diario(1, 3, "41921060000", "9.00", 0));
        QVERIFY(diario(1, 3, "41112020000", "9.00", 10));
        QVERIFY(diario(1, 4, "41921060000", "9.00", 10));
        g->Entidade = entidade;
        const DataSet ds = gerar("RECEITA_RESSARCIMENTO");
        QCOMPARE(AmbienteGeracao::linhas(ds, {u"ECTCE_Codigo"_s, u"TMC_Codigo"_s, u"RR_Valor"_s}), esperado);
        // The date is the month's last day, not the journal's day 14.
        AmbienteGeracao::confere(ds, 0,
                                 {{"MCC_Data", u"31/03/2013"_s},
                                  {"RR_NumSequencial", u"0"_s},
                                  {"RR_TipoRessarcimento", u"3"_s},
                                  {"CG_IDENTIFICACAO", QString()},
                                  {"RR_NumProcesso", QString()}});
        // A clean run writes nothing at all to the log.
        QCOMPARE(g->CdsLog.recordCount(), 0);
    }

    // ------------------------------------------------------------------ the managing units

    void ugReceita_data()
    {
        QTest::addColumn<QString>("entidade");
        QTest::addColumn<QStringList>("esperado"); // UG_Codigo|ESPRC_Codigo|UGREC_MesReferencia|UGREC_Valor
        // 55.00 is 60.00 less the -5.00 entry of the same record; the April 1.00 and the extra
        // record are left out. Each code is reported at its own level only, not expanded into
        // parents.
        const QStringList unidades{u"1110003|1.1.1.2.04.31.00|03|55.00"_s,
                                   u"1110003|1.7.2.1.33.00.00|03|12.00"_s,
                                   u"1110002|1.3.2.5.01.00.00|03|4.00"_s};
        // The managing units are reported whatever entity the run is for.
        QTest::newRow("entidade 1") << u"1"_s << unidades;
        QTest::newRow("todas") << u"0"_s << unidades;
    }

    void ugReceita()
    {
        QFETCH(QString, entidade);
        QFETCH(QStringList, esperado);
        // The fund is a managing unit of type 7 and the chamber one of type 9; the prefeitura is none.
        QVERIFY(exec(u"UPDATE TABEMPRESA SET TIPO = 7 WHERE EMPRESA = 3"_s));
        QVERIFY(exec(u"UPDATE TABEMPRESA SET TIPO = 9 WHERE EMPRESA = 2"_s));
        // The IRRF record collects three entries: March, a March subtraction and an April one
        // outside the month.
        const int irrf = receita(u"1112.04.31.00"_s, 3);
        QVERIFY(entrada(irrf, 5, u"60.00"_s, 1) > 0);
        QVERIFY(entrada(irrf, 6, u"-5.00"_s, 1) > 0);
        QVERIFY(entrada(irrf, 6, u"1.00"_s, 1, kNulo, u"ABRIL"_s, 4) > 0);
        QVERIFY(entrada(receita(u"1721.33.00.00"_s, 3), 5, u"12.00"_s, 1) > 0);
        QVERIFY(entrada(receita(u"1325.01.00.00"_s, 2), 5, u"4.00"_s, 3) > 0);
        QVERIFY(entrada(receita(u"1112.02.00.00"_s, 1), 5, u"80.00"_s, 1) > 0);
        // An extra-budgetary record of the unit: never reported.
        QVERIFY(entrada(receita(u"1112.02.00.00"_s, 3, u"S"_s), 5, u"80.00"_s, 1) > 0);
        g->Entidade = entidade;
        const DataSet ds = gerar("UG_RECEITA");
        QStringList lidos = AmbienteGeracao::linhas(
            ds, {u"UG_Codigo"_s, u"ESPRC_Codigo"_s, u"UGREC_MesReferencia"_s, u"UGREC_Valor"_s});
        // The file lists entity 2's row before entity 3's two rows, so the expected list is
        // reordered to that order.
        QCOMPARE(lidos, (QStringList{esperado[2], esperado[0], esperado[1]}));
    }

    void ugDespesa()
    {
        // Only entity 3 is a managing unit here; entity 1's expenditure is not reported.
        QVERIFY(exec(u"UPDATE TABEMPRESA SET TIPO = 7 WHERE EMPRESA = 3"_s));
        auto ficha = [&](int codigo, int empresa) {
            return inserir("DESDIS", {{u"FICHA"_s, codigo},
                                      {u"EMPRESA"_s, empresa},
                                      {u"FUNCAO"_s, u"10"_s},
                                      {u"SUBFUNCAO"_s, u"301"_s},
                                      {u"EXTRA"_s, u"N"_s}});
        };
        // Each commitment is in February; only the liquidations' month decides what is reported.
        auto empenho = [&](int pk, int codigo) {
            return inserir("DESPES", {{u"PKEMP"_s, pk},
                                      {u"NEMPG"_s, pk},
                                      {u"DATAE"_s, QDate(2013, 2, 1)},
                                      {u"TPEM"_s, u"OR"_s},
                                      {u"FICHA"_s, codigo},
                                      {u"VADEM"_s, u"1000"_s},
                                      {u"CATEGORIA"_s, u"3"_s},
                                      {u"GRUPO"_s, u"3"_s},
                                      {u"MODALIDADE"_s, u"90"_s},
                                      {u"ELEMENTO"_s, u"30"_s}});
        };
        auto liquidacao = [&](int pk, int numsub, int mes, const char *valor) {
            return inserir("DESSUB", {{u"PKEMP"_s, pk},
                                      {u"NUMSUB"_s, numsub},
                                      {u"DATAE"_s, QDate(2013, mes, 10)},
                                      {u"VADEM"_s, QString::fromLatin1(valor)}});
        };
        // Record 1 belongs to entity 3 and record 2 to entity 1, one commitment each.
        QVERIFY(ficha(1, 3) && ficha(2, 1) && empenho(1, 1) && empenho(2, 2));
        // March gives 300.00 - 20.00 = 280.00; the April 9.00 falls outside the month.
        QVERIFY(liquidacao(1, 1, 3, "300.00") && liquidacao(1, 2, 3, "-20.00") &&
                liquidacao(1, 3, 4, "9.00"));
        // Entity 1's liquidation leaves the file with the one record of entity 3.
        QVERIFY(liquidacao(2, 1, 3, "500.00"));
        const DataSet ds = gerar("UG_DESPESA");
        QCOMPARE(ds.recordCount(), 1);
        // The month is written without a leading zero here, unlike UGREC_MesReferencia; the short
        // code joins unit, function, subfunction, category, group, modality and element with dots.
        AmbienteGeracao::confere(ds, 0,
                                 {{"UG_Codigo", u"1110003"_s},
                                  {"FN_Codigo", u"10"_s},
                                  {"SFN_Codigo", u"301"_s},
                                  {"CTEC_Codigo", u"3"_s},
                                  {"NDESP_Codigo", u"3"_s},
                                  {"MDAP_Codigo", u"90"_s},
                                  {"ELDE_Codigo", u"30"_s},
                                  {"UGDESP_MesReferencia", u"3"_s},
                                  {"UGDESP_Valor", u"280.00"_s},
                                  {"UGDESP_CodigoResumido", u"1110003.10.301.3.3.90.30"_s}});
    }

    // init has reset every entity's type to its own number, so no entity has the types the
    // managing-unit tests set.
    void ugSemUnidades()
    {
        // No entity of the managing-unit types: both files are without records.
        QVERIFY(entrada(receita(u"1721.33.00.00"_s, 3), 5, u"12.00"_s, 1) > 0);
        QCOMPARE(gerar("UG_RECEITA").recordCount(), 0);
        // The environment records the file's outcome; an empty file is reported as without
        // records.
        QCOMPARE(m_amb->ultimaLinha().estado, EstadoArquivo::SemRegistros);
    }
};

// Runs the tests under a QCoreApplication; the moc include is needed because the Q_OBJECT class is
// declared in this file.
QTEST_GUILESS_MAIN(TstReceita)
#include "tst_receita.moc"
