// The treasury and bank files on a real embedded database: bank and cash movement, transfers
// between accounts and between entities, the bank reconciliation and the registers of banks,
// agencies and accounts; generated files are read back field by field.

#include "aplic/Aplic2013.h"
#include "aplic/Geradores.h"
#include "support/AmbienteGeracao.h"

#include <QDate>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Campos = AmbienteGeracao::Campos;

const QVariant kNulo{QMetaType::fromType<QString>()};

/// Every table a test of this file fills; emptied before each test.
const char *const kTabelas[] = {
    "DESCON",         "ORDCAI",  "CONDIA_TCE", "CONPLA_TCE",   "TRANSFERENCIA",
    "TRANSFENTIDADE", "CROTRAN", "AGENCIA",    "TCEMT_BCONOF", "CONCILIACAO",
};

// Resolver text that follows the second '|' in the expected log lines for account and bank errors.
const QString kResolverConta = u"Módulo Contas > Conta Corrente > Manutenção"_s;

} // namespace

// One AmbienteGeracao database serves every test. init empties the tables in kTabelas, resets the
// client and entity settings and opens a fresh frame, so each test starts from the same state.
class TstTesouraria : public QObject
{
    Q_OBJECT

    std::unique_ptr<AmbienteGeracao> m_amb;
    // Non-owning pointer to the environment's current frame. frame() refreshes it after each
    // novoFrame, so it is only used once frame() has run.
    Aplic2013 *g = nullptr;

    bool exec(const QString &sql, const QVariantList &valores = {}) { return m_amb->executar(sql, valores); }
    bool inserir(const char *tabela, const QVariantMap &valores) { return m_amb->inserir(tabela, valores); }
    // Generates the named file type in the current frame and returns the file read back as a
    // DataSet.
    DataSet gerar(const char *tipo) { return m_amb->gerarELer(tipo); }

    /// The log: "ERRO|description|resolver" (or "ADVERTENCIA|…"), in order.
    QStringList log() const
    {
        // STATUS and DESCRICAO are trimmed but RESOLVER is not, so expected strings must match the
        // resolver text exactly.
        QStringList r;
        for (int i = 0; i < g->CdsLog.recordCount(); ++i) {
            const RowView l = g->CdsLog.row(i);
            r << l.asString(u"STATUS").trimmed() + u'|' + l.asString(u"DESCRICAO").trimmed() + u'|' +
                     l.asString(u"RESOLVER");
        }
        return r;
    }

    /// A fresh frame in `grupo` (and month), entity 1, with the court's reference tables.
    void frame(Grupos::Grupo grupo, const QString &mes = {})
    {
        // novoFrame replaces the frame, so g is read again before PathAplic and the group are set
        // on it; setting them on the old pointer would miss the new frame.
        m_amb->novoFrame();
        g = m_amb->g.get();
        g->PathAplic = QStringLiteral(TCEMT_SOURCE_DIR "/db/referencia/");
        m_amb->grupo(grupo, mes);
    }

    /// An account of entity 1: a bank account (3114) unless `balco` says otherwise.
    bool conta(int numero, const QString &banco, const QString &agencia, const QDate &abertura,
               const QVariantMap &outros = {})
    {
        // Defaults for an open bank account of entity 1. CONTAC "77-n" is the full number printed
        // when CADCLI.TCEMT_CONTA is 'C', and CONTA is printed when it is 'R' (see
        // transferenciaBancaria).
        QVariantMap v{{u"CONTA"_s, numero},
                      {u"EMPRESA"_s, 1},
                      {u"NOME"_s, u"CONTA MOVIMENTO"_s},
                      {u"BANCO"_s, banco},
                      {u"AGENCIA"_s, agencia},
                      {u"CONTAC"_s, u"77-%1"_s.arg(numero)},
                      {u"BALCO"_s, u"31140100000"_s},
                      {u"BALCO_TCE"_s, u"11112010101"_s},
                      {u"CLASSPI"_s, 0},
                      {u"DTLAN"_s, abertura}};
        // QVariantMap::insert(map) overwrites keys already present, so `outros` can replace a
        // default such as BALCO or BALCO_TCE, or add DATA_ENCERRA.
        v.insert(outros);
        return inserir("DESCON", v);
    }

    /// A treasury entry: money out (`debito`) and in (`credito`) of an account.
    bool tesouraria(int c, const QDate &data, const QVariant &debito, const QVariant &credito)
    {
        // Debit and credit are QVariants so a test can pass kNulo for a side with no value.
        return inserir("ORDCAI",
                       {{u"CONTA"_s, c}, {u"DTLAN"_s, data}, {u"DEBIT"_s, debito}, {u"CREDI"_s, credito}});
    }

    /// A line of the journal in the court's chart.
    bool diario(int ug, const QDate &data, const QString &balco, const QString &debito,
                const QString &credito, int ie = 4, const QVariant &c = kNulo)
    {
        // SEQUENCIA is always 1. IE defaults to 4, and movimentoCaixa passes 1 for the year's
        // first entry. The account defaults to NULL, while bank tests pass the account the line
        // belongs to.
        return inserir("CONDIA_TCE", {{u"UG"_s, ug},
                                      {u"SEQUENCIA"_s, 1},
                                      {u"DATAE"_s, data},
                                      {u"BALCO"_s, balco},
                                      {u"DEBIT"_s, debito},
                                      {u"CREDI"_s, credito},
                                      {u"IE"_s, ie},
                                      {u"DISCRI"_s, u"LANÇAMENTO"_s},
                                      {u"CONTA"_s, c}});
    }

    bool entreEntidades(int numero, int origem, int destino, const QDate &data, const QString &valor)
    {
        // The history "REPASSE n" is what the realized transfer file prints as TRFREAL_Finalidade
        // (see transferenciaRealizada).
        return inserir("TRANSFENTIDADE", {{u"TRANSFENTIDADE"_s, numero},
                                          {u"ENTIDADEORIGEM"_s, origem},
                                          {u"ENTIDADEDESTINO"_s, destino},
                                          {u"DTLAN"_s, data},
                                          {u"VALOR"_s, valor},
                                          {u"HISTO"_s, u"REPASSE %1"_s.arg(numero)}});
    }

    bool pendente(int id, const QDate &data, const QString &grupo, const QVariant &cheque,
                  const QString &debito, const QString &credito, const QString &historico, const QDate &baixa)
    {
        // Every pending reconciliation item belongs to account 1; DTBAIXA is the day it cleared.
        return inserir("CONCILIACAO", {{u"ID"_s, id},
                                       {u"CONTA"_s, 1},
                                       {u"DTLAN"_s, data},
                                       {u"GRUPO"_s, grupo},
                                       {u"CHEQN"_s, cheque},
                                       {u"DEBIT"_s, debito},
                                       {u"CREDI"_s, credito},
                                       {u"HISTO"_s, historico},
                                       {u"DTBAIXA"_s, baixa}});
    }

    static QStringList coluna(const DataSet &ds, const char *campo)
    {
        return AmbienteGeracao::coluna(ds, campo);
    }

private slots:
    void initTestCase()
    {
        // Built once for the whole run. If valido() fails here, the remaining test functions still
        // run against the same environment.
        m_amb = std::make_unique<AmbienteGeracao>();
        QVERIFY(m_amb->valido());
    }

    void init()
    {
        // Only the tables named in kTabelas are emptied. Reference tables such as CADCLI and
        // TABEMPRESA keep their rows and are adjusted below instead.
        for (const char *t : kTabelas)
            QVERIFY(exec(u"DELETE FROM "_s + QString::fromLatin1(t)));
        // 'R' makes the files print the short account number by default; transferenciaBancaria
        // switches it per row.
        QVERIFY(exec(u"UPDATE CADCLI SET TCEMT_CONTA = 'R', MEXER = 2013"_s));
        // Entity codes become '111000' followed by the entity number (entity 1 → 1110001, entity 3
        // → 1110003), as the expected rows show. Every entity gets the CNPJ that contaBancaria
        // expects.
        QVERIFY(exec(u"UPDATE TABEMPRESA SET COD_TCE = '111000' || EMPRESA, CGC = '03.507.415/0001-44'"_s));
        // Tests that do not call frame() themselves generate the March monthly files.
        frame(Grupos::Grupo::Mensal, u"03"_s);
    }

    // Drops the environment before QTest tears down.
    void cleanupTestCase() { m_amb.reset(); }

    // ------------------------------------------------------------------------- bank checks

    // Every bank and account file checks the row's bank against the court's table and its
    // agency, each in its own words.
    void verificacoesDeBanco_data()
    {
        // Each row names a file type, the bank and agency given to account 7, and the exact log
        // lines expected; an empty list means the file must be written.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("banco");
        QTest::addColumn<QString>("agencia");
        QTest::addColumn<QStringList>("esperado");
        const QString vazio = u"ERRO|Codigo do Banco não pode ser vazio"_s;
        const QString naoEncontrado = u"ERRO|Codigo do Banco não encontrado nas Tabela de Bancos do Aplic"_s;
        const QString semAgencia = u"ERRO|Codigo do Agência não pode ser vazio"_s;
        const QString conta = u" (Conta: 7)"_s;
        const QString r = u'|' + kResolverConta;
        // A bank in the court's table with a non-empty agency produces no message.
        QTest::newRow("movimento: banco válido")
            << u"MOVIMENTO_BANCO"_s << u"001"_s << u"1234-5"_s << QStringList();
        QTest::newRow("movimento: sem banco nem agência")
            << u"MOVIMENTO_BANCO"_s << u""_s << u""_s << QStringList{vazio + r, semAgencia + r};
        QTest::newRow("movimento: banco fora da tabela")
            << u"MOVIMENTO_BANCO"_s << u"999"_s << u"1234-5"_s << QStringList{naoEncontrado + r};
        // For CONTA_BANCARIA the account tag sits before the '|' when the bank is empty, but after
        // the resolver when the bank is not in the table (next row).
        QTest::newRow("conta: sem banco nem agência")
            << u"CONTA_BANCARIA"_s << u""_s << u""_s
            << QStringList{vazio + conta + r, semAgencia + conta + r};
        QTest::newRow("conta: banco fora da tabela")
            << u"CONTA_BANCARIA"_s << u"999"_s << u"1234-5"_s << QStringList{naoEncontrado + r + conta};
        // The inactive-account file reports the unknown bank without the account, but the empty
        // agency with it.
        QTest::newRow("inativa: banco fora da tabela")
            << u"CONTA_BANCARIA_INATIVA"_s << u"999"_s << u""_s
            << QStringList{naoEncontrado + r, semAgencia + conta + r};
        // The agency file names the agency instead of the account.
        QTest::newRow("agência: banco fora da tabela")
            << u"AGENCIA"_s << u"999"_s << u"1234-5"_s
            << QStringList{naoEncontrado + u" - Agência:1234-5"_s + r};
        // The agency "AG-" has no digits and is reported with the empty-agency message.
        QTest::newRow("transferência: origem sem banco, agência sem dígitos")
            << u"TRANSFERENCIA_BANCARIA"_s << u""_s << u"AG-"_s
            << QStringList{vazio + conta + r, semAgencia + r + conta};
        QTest::newRow("transferência: origem fora da tabela")
            << u"TRANSFERENCIA_BANCARIA"_s << u"999"_s << u"1234-5"_s
            << QStringList{naoEncontrado + conta + r};
    }
    void verificacoesDeBanco()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, banco);
        QFETCH(QString, agencia);
        QFETCH(QStringList, esperado);
        // Account 7, opened and closed in March, moved in it and transferred from to account 8.
        QVERIFY(conta(7, banco, agencia, QDate(2013, 3, 5), {{u"DATA_ENCERRA"_s, QDate(2013, 3, 20)}}));
        // Account 8 has a valid bank and agency, so every expected message concerns account 7.
        QVERIFY(conta(8, u"104"_s, u"0099"_s, QDate(2012, 1, 1)));
        // The agency row is inserted with whatever agency the row gives, even an empty one.
        QVERIFY(inserir("AGENCIA", {{u"AGENCIA"_s, agencia}, {u"NOMEAGENCIA"_s, u"CENTRO"_s}}));
        QVERIFY(tesouraria(7, QDate(2013, 3, 6), u"0"_s, u"100"_s));
        QVERIFY(diario(1, QDate(2013, 3, 6), u"11112010101"_s, u"100"_s, u"0"_s, 4, 7));
        QVERIFY(inserir("TRANSFERENCIA", {{u"NTRANSF"_s, 1},
                                          {u"CONTAORIGEM"_s, 7},
                                          {u"CONTADESTINO"_s, 8},
                                          {u"DTLAN"_s, QDate(2013, 3, 7)},
                                          {u"VALOR"_s, u"10"_s}}));
        // The returned string is empty when generation itself succeeds; validation findings go to
        // the log instead.
        const QString erro = m_amb->gerar(tipo.toLatin1().constData());
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        QCOMPARE(log(), esperado);
        // A file is written only when the log stays empty.
        QCOMPARE(m_amb->existe(tipo.toLatin1().constData()), esperado.isEmpty());
    }

    // The destination of a transfer is checked with its own account in every message.
    void transferenciaDestinoInvalido()
    {
        // The origin is valid, so both messages name the destination, account 8.
        QVERIFY(conta(7, u"001"_s, u"1234-5"_s, QDate(2012, 1, 1)));
        QVERIFY(conta(8, u""_s, u""_s, QDate(2012, 1, 1)));
        QVERIFY(inserir("TRANSFERENCIA", {{u"NTRANSF"_s, 1},
                                          {u"CONTAORIGEM"_s, 7},
                                          {u"CONTADESTINO"_s, 8},
                                          {u"DTLAN"_s, QDate(2013, 3, 7)},
                                          {u"VALOR"_s, u"10"_s}}));
        QCOMPARE(m_amb->gerar("TRANSFERENCIA_BANCARIA"), QString());
        QCOMPARE(log(),
                 (QStringList{u"ERRO|Codigo do Banco não pode ser vazio (Conta: 8)|"_s + kResolverConta,
                              u"ERRO|Codigo do Agência não pode ser vazio (Conta: 8)|"_s + kResolverConta}));
    }

    // ---------------------------------------------------------------------- bank movement

    void movimentoBanco_data()
    {
        QTest::addColumn<int>("grupo");
        QTest::addColumn<QString>("mes");
        QTest::addColumn<QStringList>("esperado");
        // The opening: month 99, no movement, the balance of the entries of 01.01 (both accounts
        // were still open), even where the day has credits only.
        QTest::newRow("carga inicial") << int(Grupos::Grupo::CargaInicial) << QString()
                                       << QStringList{u"7|99|0.00|0.00|1000.00"_s, u"8|99|0.00|0.00|10.00"_s};
        // The month's movement and the balance of the year up to its end; the account closed in
        // February is gone, the entry of the previous year does not count.
        QTest::newRow("março") << int(Grupos::Grupo::Mensal) << u"03"_s
                               << QStringList{u"7|03|30.10|200.20|1120.10"_s};
        // In February account 7 ends at 1000 + 50 − 100 = 950, and account 8, closing on the last
        // day of that month, at 10 − 10 = 0.
        QTest::newRow("fevereiro") << int(Grupos::Grupo::Mensal) << u"02"_s
                                   << QStringList{u"7|02|100.00|50.00|950.00"_s, u"8|02|10.00|0.00|0.00"_s};
    }
    void movimentoBanco()
    {
        QFETCH(int, grupo);
        QFETCH(QString, mes);
        QFETCH(QStringList, esperado);
        QVERIFY(conta(7, u"001"_s, u"1234-5"_s, QDate(2012, 1, 1)));
        QVERIFY(conta(8, u"104"_s, u"0099"_s, QDate(2012, 1, 1), {{u"DATA_ENCERRA"_s, QDate(2013, 2, 28)}}));
        // Account 9 uses the BALCO the tests give the cash account, and has a null agency. It has
        // a movement but appears in no expected row, so only bank accounts are reported.
        QVERIFY(conta(9, u"000"_s, kNulo.toString(), QDate(2012, 1, 1), {{u"BALCO"_s, u"31110100000"_s}}));
        QVERIFY(tesouraria(7, QDate(2012, 12, 20), u"0"_s, u"5000"_s));
        // No debit at all on the opening day: the balance is still the credit.
        QVERIFY(tesouraria(7, QDate(2013, 1, 1), kNulo, u"1000"_s));
        QVERIFY(tesouraria(7, QDate(2013, 2, 10), u"100"_s, u"50"_s));
        QVERIFY(tesouraria(7, QDate(2013, 3, 5), u"30.10"_s, u"200.20"_s));
        QVERIFY(tesouraria(7, QDate(2013, 4, 4), u"0"_s, u"999"_s));
        QVERIFY(tesouraria(8, QDate(2013, 1, 1), u"0"_s, u"10"_s));
        QVERIFY(tesouraria(8, QDate(2013, 2, 27), u"10"_s, u"0"_s));
        QVERIFY(tesouraria(9, QDate(2013, 1, 1), u"0"_s, u"10"_s));
        // The frame is rebuilt with the row's group and month after the data is in place.
        frame(Grupos::Grupo(grupo), mes);
        const DataSet ds = gerar("MOVIMENTO_BANCO");
        QCOMPARE(log(), QStringList());
        QCOMPARE(AmbienteGeracao::linhas(ds, {u"CCBCO_Numero"_s, u"MOVBC_MesReferencia"_s,
                                              u"MOVBC_ValDebito"_s, u"MOVBC_ValCredito"_s, u"MOVBC_Saldo"_s}),
                 esperado);
        // Every reported account has CCBCO_Tipo 1.
        QCOMPARE(coluna(ds, "CCBCO_Tipo"), QStringList(esperado.size(), u"1"_s));
    }

    // ---------------------------------------------------------------------- cash movement

    // The balance of a month is every entry of the financial year up to its end: carried
    // from month to month, and not mixed with the same month of earlier years.
    void movimentoCaixa_data()
    {
        QTest::addColumn<int>("grupo");
        QTest::addColumn<QString>("mes");
        QTest::addColumn<QStringList>("esperado");
        // The opening is the 300 credited to the cash account in the treasury on the first day of
        // the year; the 1 of the next day is left out.
        QTest::newRow("carga inicial")
            << int(Grupos::Grupo::CargaInicial) << QString() << QStringList{u"99|0.00|0.00|300.00"_s};
        // January debit 500 + 100 = 600, with the entry given IE 1 included; balance 600 − 40 =
        // 560.
        QTest::newRow("janeiro") << int(Grupos::Grupo::Mensal) << u"01"_s
                                 << QStringList{u"01|600.00|40.00|560.00"_s};
        // March: 560 + 60 − 10 + 20 − 5 = 625. The 777 of the year before, the 33 of UG 2 and the
        // 99 on another account do not count.
        QTest::newRow("março") << int(Grupos::Grupo::Mensal) << u"03"_s
                               << QStringList{u"03|20.00|5.00|625.00"_s};
        // With no entry in April the file has no row, even though the balance carried is 625.
        QTest::newRow("abril sem movimento") << int(Grupos::Grupo::Mensal) << u"04"_s << QStringList();
    }
    void movimentoCaixa()
    {
        QFETCH(int, grupo);
        QFETCH(QString, mes);
        QFETCH(QStringList, esperado);
        const QString caixa = u"11111010100"_s;
        QVERIFY(diario(1, QDate(2013, 1, 1), caixa, u"500"_s, u"0"_s, 1));
        QVERIFY(diario(1, QDate(2013, 1, 15), caixa, u"100"_s, u"40"_s));
        QVERIFY(diario(1, QDate(2013, 2, 15), caixa, u"60"_s, u"10"_s));
        QVERIFY(diario(1, QDate(2013, 3, 15), caixa, u"20"_s, u"5"_s));
        // The same month of the previous year must not reach the March balance.
        QVERIFY(diario(1, QDate(2012, 3, 15), caixa, u"777"_s, u"0"_s));
        QVERIFY(diario(1, QDate(2013, 3, 15), u"11112010101"_s, u"99"_s, u"0"_s));
        // Another unit: not part of entity 1's cash.
        QVERIFY(diario(2, QDate(2013, 3, 15), caixa, u"33"_s, u"0"_s));
        // The opening comes from the treasury's cash accounts of the court's chart.
        QVERIFY(conta(9, u"000"_s, u""_s, QDate(2012, 1, 1),
                      {{u"BALCO"_s, u"31110100000"_s}, {u"BALCO_TCE"_s, caixa}}));
        QVERIFY(tesouraria(9, QDate(2013, 1, 1), u"0"_s, u"300"_s));
        QVERIFY(tesouraria(9, QDate(2013, 1, 2), u"0"_s, u"1"_s));
        frame(Grupos::Grupo(grupo), mes);
        const DataSet ds = gerar("MOVIMENTO_CAIXA");
        QCOMPARE(log(), QStringList());
        QCOMPARE(AmbienteGeracao::linhas(ds, {u"MOVCX_MesReferencia"_s, u"MOVCX_ValDebito"_s,
                                              u"MOVCX_ValCredito"_s, u"MOVCX_Saldo"_s}),
                 esperado);
    }

    // ------------------------------------------------------------------ transfers between accounts

    void transferenciaBancaria_data()
    {
        QTest::addColumn<QString>("numeroConta");
        QTest::addColumn<QString>("origem");
        QTest::addColumn<QString>("destino");
        QTest::newRow("conta reduzida") << u"R"_s << u"7"_s << u"8"_s;
        QTest::newRow("conta completa") << u"C"_s << u"77-7"_s << u"77-8"_s;
    }
    void transferenciaBancaria()
    {
        QFETCH(QString, numeroConta);
        QFETCH(QString, origem);
        QFETCH(QString, destino);
        // Overrides the 'R' set in init with the row's mode.
        QVERIFY(exec(u"UPDATE CADCLI SET TCEMT_CONTA = ?"_s, {numeroConta}));
        QVERIFY(conta(7, u"001"_s, u"1234-5"_s, QDate(2012, 1, 1)));
        // Account 8 differs from account 7 in bank, agency and BALCO; the destination is expected
        // with type 4 and the origin with type 1.
        QVERIFY(conta(8, u"104"_s, u"0099"_s, QDate(2012, 1, 1), {{u"BALCO"_s, u"31210100000"_s}}));
        QVERIFY(conta(9, u"000"_s, u""_s, QDate(2012, 1, 1), {{u"BALCO"_s, u"31110100000"_s}}));
        const auto transferir = [&](int n, int de, int para, const QDate &data, const QString &valor) {
            return inserir("TRANSFERENCIA", {{u"NTRANSF"_s, n},
                                             {u"CONTAORIGEM"_s, de},
                                             {u"CONTADESTINO"_s, para},
                                             {u"DTLAN"_s, data},
                                             {u"VALOR"_s, valor}});
        };
        QVERIFY(transferir(12, 7, 8, QDate(2013, 3, 12), u"1500.35"_s));
        // Only transfer 12 qualifies, so exactly one row is expected.
        QVERIFY(transferir(13, 7, 9, QDate(2013, 3, 12), u"1"_s)); // to the cash: not a bank transfer
        QVERIFY(transferir(14, 8, 7, QDate(2013, 4, 1), u"1"_s));  // another month
        const DataSet ds = gerar("TRANSFERENCIA_BANCARIA");
        QCOMPARE(log(), QStringList());
        QCOMPARE(ds.recordCount(), 1);
        // Checks the named fields of the first row against the expected text.
        AmbienteGeracao::confere(ds, 0,
                                 {{"BCO_CodigoOrigem", u"001"_s},
                                  {"AGN_CodigoOrigem", u"1234-5"_s},
                                  {"CCBCO_NumeroOrigem", origem},
                                  {"CCBCO_TipoOrigem", u"1"_s},
                                  {"BCO_CodigoDestino", u"104"_s},
                                  {"AGN_CodigoDestino", u"0099"_s},
                                  {"CCBCO_NumeroDestino", destino},
                                  {"CCBCO_TipoDestino", u"4"_s},
                                  {"TBANC_Data", u"12/03/2013"_s},
                                  {"TBANC_NumSequencial", u"12"_s},
                                  {"TBANC_Valor", u"1500.35"_s},
                                  {"TBANC_Motivo", u"TRANSFERENCIA ENTRE CONTAS "_s}});
    }

    // ---------------------------------------------------------------- transfers between entities

    // With one entity chosen, what it gave (with the receiver's code) and what it received
    // (with the giver's code); with every entity, every transfer from both sides.
    void transferenciaRealizada_data()
    {
        QTest::addColumn<QString>("entidade");
        QTest::addColumn<QStringList>("esperado");
        // Entity 1 gave transfer 1 to entity 2, reported as type 1 with 1110002. It received
        // transfer 2 from entity 3, reported as type 2 with 1110003. Transfer 3, between entities
        // 2 and 3, is absent.
        QTest::newRow("entidade 1") << u"1"_s
                                    << QStringList{u"1|1110002|1|100.10|2013/03"_s,
                                                   u"2|1110003|2|50.05|2013/03"_s};
        // Each March transfer appears twice: as type 1 with the receiver's code and as type 2 with
        // the giver's code, all type 1 rows first. Transfer 4, of April, and transfer 5, of value
        // 0, never appear.
        QTest::newRow("todas as entidades")
            << u"0"_s << QStringList{u"1|1110002|1|100.10|2013/03"_s, u"1|1110001|2|50.05|2013/03"_s,
                                     u"1|1110003|3|7.00|2013/03"_s,   u"2|1110001|1|100.10|2013/03"_s,
                                     u"2|1110003|2|50.05|2013/03"_s,  u"2|1110002|3|7.00|2013/03"_s};
    }
    void transferenciaRealizada()
    {
        QFETCH(QString, entidade);
        QFETCH(QStringList, esperado);
        QVERIFY(entreEntidades(1, 1, 2, QDate(2013, 3, 5), u"100.10"_s));
        QVERIFY(entreEntidades(2, 3, 1, QDate(2013, 3, 6), u"50.05"_s));
        QVERIFY(entreEntidades(3, 2, 3, QDate(2013, 3, 7), u"7"_s));
        QVERIFY(entreEntidades(4, 1, 2, QDate(2013, 4, 5), u"1"_s));
        QVERIFY(entreEntidades(5, 1, 2, QDate(2013, 3, 5), u"0"_s));
        // Set as text after init's frame; "0" selects every entity, as the data rows show.
        g->Entidade = entidade;
        const DataSet ds = gerar("TRANSFERENCIA_FINANCEIRA_RLZD");
        QCOMPARE(log(), QStringList());
        QCOMPARE(AmbienteGeracao::linhas(ds, {u"TTRF_Tipo"_s, u"TRFREAL_Cod_Entidade"_s,
                                              u"TRFREAL_NumSequencial"_s, u"TRFREAL_Valor"_s,
                                              u"TRFREAL_Competencia"_s}),
                 esperado);
        // The first row comes from transfer 1, dated the 5th, with history "REPASSE 1".
        QCOMPARE(coluna(ds, "TRFREAL_Data").first(), u"05/03/2013"_s);
        QCOMPARE(coluna(ds, "TRFREAL_Finalidade").first(), u"REPASSE 1"_s);
    }

    void transferenciaSemCodigoDaEntidade()
    {
        // Only entity 2 loses its code, and transfer 1 gives to entity 2.
        QVERIFY(exec(u"UPDATE TABEMPRESA SET COD_TCE = NULL WHERE EMPRESA = 2"_s));
        QVERIFY(entreEntidades(1, 1, 2, QDate(2013, 3, 5), u"100.10"_s));
        // Generation itself reports no error; the missing code shows up only in the log, and the
        // file is not written.
        QCOMPARE(m_amb->gerar("TRANSFERENCIA_FINANCEIRA_RLZD"), QString());
        QCOMPARE(log(), QStringList{u"ERRO|Codigo da Entidade(TCE MT) não foi encontrado (Entidade ZUNA: 2)|"
                                    u"Módulo TCE-MT > Configurações > Entidade"_s});
        QVERIFY(!m_amb->existe("TRANSFERENCIA_FINANCEIRA_RLZD"));
    }

    // In December the transfers must match the ledger file of the same run, to the cent; the
    // second account of each side has the court's eleven-character code.
    void transferenciaDezembro_data()
    {
        QTest::addColumn<bool>("comRazao");
        QTest::addColumn<QString>("concedidaNoRazao");
        QTest::addColumn<QStringList>("esperado");
        const QString semRazao = u"ERRO|Para Dezembro é necessário ter o xml "
                                 u"\"MOVIMENTO_CONTA_CONTABIL_TCEMT\" gerado para comparar o "
                                 u"movimento devedor das Transferencias Financerias Concedidas e credor das "
                                 u"Transferencias Financeiras "
                                 u"Recebidas.|Gere o Movimento_conta_contabil_TCEMT"_s;
        const QString concedidas =
            u"ERRO|O movimento contábil devedor de transferências financeiras concedidas (tabela "
            u"MOVIMENTO_CONTA_CONTABIL, conta 51211000000) deverá ser igual à soma das transferências "
            u"financeiras "
            u"realizadas deste XML.|Verifique no Modulo Contas se foi concedidas transferencias de valores "
            u"para "
            u"outra entidade."_s;
        const QString recebidas =
            u"ERRO|O movimento contábil devedor de transferências financeiras recebida (tabela "
            u"MOVIMENTO_CONTA_CONTABIL, conta 61211000000) deverá ser igual à soma das transferências "
            u"financeiras "
            u"recebidas deste XML.|Verifique no Modulo Contas se foi recebida transferencias de valores de "
            u"outras "
            u"entidades."_s;
        // Conceded side: 60 on 51211010100 plus the row's value on 52222010100 must equal the
        // 100.10 given to entity 2. Received side: 50.05 on 61211010100 matches the 50.05 from
        // entity 3. Here 60 + 40.10 = 100.10.
        QTest::newRow("razão igual") << true << u"40.10"_s << QStringList();
        // 60 + 40.09 = 100.09, one cent short of 100.10, so only the conceded comparison fails.
        QTest::newRow("um centavo a menos") << true << u"40.09"_s << QStringList{concedidas};
        // Without the ledger file both sides have nothing to compare with, so both comparisons
        // fail after the missing-file message.
        QTest::newRow("sem o razão") << false << u"40.10"_s << QStringList{semRazao, concedidas, recebidas};
    }
    void transferenciaDezembro()
    {
        QFETCH(bool, comRazao);
        QFETCH(QString, concedidaNoRazao);
        QFETCH(QStringList, esperado);
        // December is the month in which the comparison with the ledger runs.
        frame(Grupos::Grupo::Mensal, u"12"_s);
        QVERIFY(entreEntidades(1, 1, 2, QDate(2013, 12, 5), u"100.10"_s));
        QVERIFY(entreEntidades(2, 3, 1, QDate(2013, 12, 6), u"50.05"_s));
        // Chart accounts for the journal lines below: those starting with 5 are debit accounts,
        // the one starting with 6 a credit account.
        for (const char *c : {"51211010100", "52222010100", "61211010100"})
            QVERIFY(inserir("CONPLA_TCE", {{u"BALCO"_s, QString::fromLatin1(c)},
                                           {u"TITCO"_s, u"TRANSFERÊNCIAS"_s},
                                           {u"D_C"_s, c[0] == '5' ? u"D"_s : u"C"_s},
                                           {u"TIPO"_s, u"A"_s},
                                           {u"GRUPO"_s, u"O"_s}}));
        QVERIFY(diario(1, QDate(2013, 12, 5), u"51211010100"_s, u"60"_s, u"0"_s));
        QVERIFY(diario(1, QDate(2013, 12, 5), u"52222010100"_s, concedidaNoRazao, u"0"_s));
        QVERIFY(diario(1, QDate(2013, 12, 6), u"61211010100"_s, u"0"_s, u"50.05"_s));
        // The ledger file of the run, generated first as the group does.
        if (comRazao)
            QVERIFY(gerar("MOVIMENTO_CONTA_CONTABIL_TCEMT").recordCount() > 0);
        QCOMPARE(m_amb->gerar("TRANSFERENCIA_FINANCEIRA_RLZD"), QString());
        QCOMPARE(log(), esperado);
        // A file with errors is withheld.
        QCOMPARE(m_amb->existe("TRANSFERENCIA_FINANCEIRA_RLZD"), esperado.isEmpty());
    }

    void transferenciaPrevista_data()
    {
        QTest::addColumn<bool>("comCronograma");
        QTest::addColumn<QStringList>("esperado");
        // Entity 1, marked "À REPASSAR", becomes type 1 and entity 2, marked "À RECEBER", type 2.
        // Entity 1's row comes first although it was inserted second.
        QTest::newRow("cronograma") << true << QStringList{u"1|1110001|5000.00"_s, u"2|1110002|1200.50"_s};
        QTest::newRow("sem cronograma") << false << QStringList();
    }
    void transferenciaPrevista()
    {
        QFETCH(bool, comCronograma);
        QFETCH(QStringList, esperado);
        frame(Grupos::Grupo::Orcamento);
        if (comCronograma) {
            QVERIFY(inserir("CROTRAN",
                            {{u"EMPRESA"_s, 2}, {u"STATUS"_s, u"À RECEBER"_s}, {u"TOTAL"_s, u"1200.5"_s}}));
            QVERIFY(inserir("CROTRAN",
                            {{u"EMPRESA"_s, 1}, {u"STATUS"_s, u"À REPASSAR"_s}, {u"TOTAL"_s, u"5000"_s}}));
        }
        const DataSet ds = gerar("TRANSFERENCIA_FINANCEIRA_PRVST");
        QCOMPARE(AmbienteGeracao::linhas(ds, {u"TTRF_Tipo"_s, u"TRFPREV_Cod_Entidade"_s, u"TRFPREV_Valor"_s}),
                 esperado);
        // With no schedule, the budget file has no rows and the run logs exactly one error.
        QCOMPARE(log(), comCronograma
                            ? QStringList()
                            : QStringList{u"ERRO|Transferencia Financeira Prevista esta sem lançamento e é "
                                          u"necessário.|Orçamento > Cronograma > Cronograma de "
                                          u"Transferencia Financeiras"_s});
    }

    // ------------------------------------------------------------------ bank reconciliation

    // The month numbers on from the window's last number; items of earlier months still pending
    // are dated the month's first day; balances carry the month's last day and no document.
    void conciliacao_data()
    {
        QTest::addColumn<int>("grupo");
        QTest::addColumn<QString>("mes");
        QTest::addColumn<QString>("sequencia");
        QTest::addColumn<QStringList>("esperado");
        // Pending at the end of March: the cheque of February (group 2, occurrence 4, dated the
        // 1st), the deposit of the 30th (group 1, occurrence 2, its own date, document number 0)
        // and the fee of December (group 3, occurrence 5, dated the 1st). The cheque cleared on
        // the 10th is gone. The closing balance 945 = 1000 − 80 + 40 − 15. Numbers run 26 to 30.
        QTest::newRow("março a partir de 25")
            << int(Grupos::Grupo::Mensal) << u"03"_s << u"25"_s
            << QStringList{u"26|4|01/03/2013|1|555|80.00|CHEQUE 555"_s,
                           u"27|1|31/03/2013|||1000.00|CONTA MOVIMENTO"_s,
                           u"28|6|31/03/2013|||945.00|CONTA MOVIMENTO"_s,
                           u"29|2|30/03/2013|1|0|40.00|DEPOSITO NAO CREDITADO"_s,
                           u"30|5|01/03/2013|1|0|15.00|TARIFA"_s};
        // The opening numbers from 1 whatever EdtNum says. On the first day of the year only the
        // fee is pending, so the balance is 1000 − 15 = 985, and the fee keeps its own date.
        QTest::newRow("carga inicial a partir de zero")
            << int(Grupos::Grupo::CargaInicial) << QString() << u"25"_s
            << QStringList{u"1|1|01/01/2013|||1000.00|CONTA MOVIMENTO"_s,
                           u"2|6|01/01/2013|||985.00|CONTA MOVIMENTO"_s,
                           u"3|5|28/12/2012|1|0|15.00|TARIFA"_s};
        // The budget group produces no reconciliation rows.
        QTest::newRow("orçamento sem registros")
            << int(Grupos::Grupo::Orcamento) << QString() << u"25"_s << QStringList();
    }
    void conciliacao()
    {
        QFETCH(int, grupo);
        QFETCH(QString, mes);
        QFETCH(QString, sequencia);
        QFETCH(QStringList, esperado);
        QVERIFY(conta(1, u"001"_s, u"1234-5"_s, QDate(2012, 1, 1)));
        // Closed in November of the year before: never reported, whatever the month.
        QVERIFY(
            conta(2, u"001"_s, u"1234-5"_s, QDate(2011, 1, 1), {{u"DATA_ENCERRA"_s, QDate(2012, 11, 30)}}));
        // Opened after March.
        QVERIFY(conta(3, u"001"_s, u"1234-5"_s, QDate(2013, 5, 1)));
        QVERIFY(tesouraria(1, QDate(2013, 1, 1), u"0"_s, u"1000"_s));
        QVERIFY(pendente(1, QDate(2013, 2, 20), u"2"_s, u"555"_s, u"80"_s, u"0"_s, u"CHEQUE 555"_s,
                         QDate(2013, 4, 6)));
        QVERIFY(pendente(2, QDate(2013, 3, 30), u"1"_s, kNulo, u"0"_s, u"40"_s, u"DEPOSITO NAO CREDITADO"_s,
                         QDate(2013, 4, 1)));
        QVERIFY(
            pendente(3, QDate(2012, 12, 28), u"3"_s, kNulo, u"15"_s, u"0"_s, u"TARIFA"_s, QDate(2013, 5, 1)));
        // Cleared in March: not pending at its end.
        QVERIFY(pendente(4, QDate(2013, 3, 2), u"2"_s, u"556"_s, u"9"_s, u"0"_s, u"CHEQUE 556"_s,
                         QDate(2013, 3, 10)));
        frame(Grupos::Grupo(grupo), mes);
        // EdtNum holds the last number already used; the month's rows continue from it.
        g->EdtNum = sequencia;
        const DataSet ds = gerar("CONCILIACAO_BANCARIA");
        QCOMPARE(log(), QStringList());
        QCOMPARE(
            AmbienteGeracao::linhas(ds, {u"CNBCO_Sequencial"_s, u"CNBCO_TipoOcorrencia"_s, u"CNBCO_Data"_s,
                                         u"CNBCO_TipoDocumento"_s, u"CNBCO_NumeroDocumento"_s,
                                         u"CNBCO_Valor"_s, u"CNBCO_Descricao"_s}),
            esperado);
        // Accounts 2 and 3 never appear: only account 1 is reported.
        QCOMPARE(coluna(ds, "CCBCO_Numero"), QStringList(esperado.size(), u"1"_s));
    }

    // -------------------------------------------------------- banks, agencies and accounts

    void bancoNaoOficial_data()
    {
        QTest::addColumn<int>("grupo");
        QTest::addColumn<QString>("mes");
        QTest::addColumn<QStringList>("esperado");
        QTest::addColumn<QStringList>("erros");
        // Each non-official bank row is chosen by its MESANO: "03/2013" in March, "00/2013" in the
        // budget, "99/2013" in the opening. The law is printed as a five-digit number, a slash and
        // ANOLEI.
        QTest::newRow("março") << int(Grupos::Grupo::Mensal) << u"03"_s << QStringList{u"237|00012/2012"_s}
                               << QStringList();
        QTest::newRow("orçamento") << int(Grupos::Grupo::Orcamento) << QString()
                                   << QStringList{u"341|00014/2012"_s} << QStringList();
        QTest::newRow("carga inicial") << int(Grupos::Grupo::CargaInicial) << QString()
                                       << QStringList{u"748|00015/2012"_s} << QStringList();
        // February's only entry is bank 001; it yields one error and no row.
        QTest::newRow("banco oficial em fevereiro")
            << int(Grupos::Grupo::Mensal) << u"02"_s << QStringList()
            << QStringList{
                   u"ERRO|Codigo do Banco (001) não encontrado nas Tabela de Bancos não Oficial do Aplic|"
                   u"Módulo TCE/MT > Lançamento Manual > 1 Bancos não Oficiais"_s};
    }
    void bancoNaoOficial()
    {
        QFETCH(int, grupo);
        QFETCH(QString, mes);
        QFETCH(QStringList, esperado);
        QFETCH(QStringList, erros);
        const auto banco = [&](const QString &codigo, int lei, const QString &periodo) {
            return inserir("TCEMT_BCONOF", {{u"EMPRESA"_s, 1},
                                            {u"CODIGO_BANCO"_s, codigo},
                                            {u"LEI_NUMERO"_s, lei},
                                            {u"ANOLEI"_s, u"2012"_s},
                                            {u"MESANO"_s, periodo}});
        };
        QVERIFY(banco(u"237"_s, 12, u"03/2013"_s));
        QVERIFY(banco(u"001"_s, 13, u"02/2013"_s));
        QVERIFY(banco(u"341"_s, 14, u"00/2013"_s));
        QVERIFY(banco(u"748"_s, 15, u"99/2013"_s));
        frame(Grupos::Grupo(grupo), mes);
        const DataSet ds = gerar("BANCO_NAO_OFICIAL");
        QCOMPARE(log(), erros);
        QCOMPARE(AmbienteGeracao::linhas(ds, {u"BCONOF_Codigo"_s, u"LEI_Numero"_s}), esperado);
    }

    void agencia_data()
    {
        QTest::addColumn<int>("grupo");
        QTest::addColumn<QString>("mes");
        QTest::addColumn<QStringList>("esperado");
        // The opening lists the agencies of bank accounts 1 and 2; cash account 3 adds nothing
        // even though it shares agency 0099.
        QTest::newRow("carga inicial") << int(Grupos::Grupo::CargaInicial) << QString()
                                       << QStringList{u"001|1234-5|CENTRO"_s, u"104|0099|NORTE"_s};
        // Only account 1 has a journal line in March; account 2's line is from April of the year
        // before.
        QTest::newRow("março: contas movimentadas")
            << int(Grupos::Grupo::Mensal) << u"03"_s << QStringList{u"001|1234-5|CENTRO"_s};
        // No journal line in April, so no agency is listed.
        QTest::newRow("abril sem movimento") << int(Grupos::Grupo::Mensal) << u"04"_s << QStringList();
    }
    void agencia()
    {
        QFETCH(int, grupo);
        QFETCH(QString, mes);
        QFETCH(QStringList, esperado);
        QVERIFY(inserir("AGENCIA", {{u"AGENCIA"_s, u"1234-5"_s}, {u"NOMEAGENCIA"_s, u"CENTRO"_s}}));
        QVERIFY(inserir("AGENCIA", {{u"AGENCIA"_s, u"0099"_s}, {u"NOMEAGENCIA"_s, u"NORTE"_s}}));
        QVERIFY(conta(1, u"001"_s, u"1234-5"_s, QDate(2012, 1, 1)));
        QVERIFY(conta(2, u"104"_s, u"0099"_s, QDate(2012, 1, 1)));
        QVERIFY(conta(3, u"000"_s, u"0099"_s, QDate(2012, 1, 1), {{u"BALCO"_s, u"31110100000"_s}}));
        QVERIFY(diario(1, QDate(2013, 3, 6), u"11112010101"_s, u"100"_s, u"0"_s, 4, 1));
        QVERIFY(diario(1, QDate(2012, 4, 6), u"11112010101"_s, u"100"_s, u"0"_s, 4, 2));
        frame(Grupos::Grupo(grupo), mes);
        const DataSet ds = gerar("AGENCIA");
        QCOMPARE(log(), QStringList());
        QCOMPARE(AmbienteGeracao::linhas(ds, {u"BCO_Codigo"_s, u"AGN_Codigo"_s, u"AGN_Nome"_s}), esperado);
    }

    // The opening and the budget report the accounts opened up to the first day of the year;
    // the month, those opened in it after that day (each account is reported once).
    void contaBancaria_data()
    {
        QTest::addColumn<int>("grupo");
        QTest::addColumn<QString>("mes");
        QTest::addColumn<QStringList>("esperado");
        // Accounts opened up to the first day of the year: 1, 2 (opened on that day) and 4.
        // Accounts 3 and 5 open later, and cash account 6 is never listed. ECTCE_Codigo is the
        // account's BALCO_TCE.
        QTest::newRow("carga inicial")
            << int(Grupos::Grupo::CargaInicial) << QString()
            << QStringList{u"1|01/05/2012|1|11112030301"_s, u"2|01/01/2013|2|11113030399"_s,
                           u"4|01/01/2009|8|11112010103"_s};
        QTest::newRow("orçamento") << int(Grupos::Grupo::Orcamento) << QString()
                                   << QStringList{u"1|01/05/2012|1|11112030301"_s,
                                                  u"2|01/01/2013|2|11113030399"_s,
                                                  u"4|01/01/2009|8|11112010103"_s};
        // Account 5 opened on the 20th of January; account 2, opened on the 1st, is not repeated
        // here.
        QTest::newRow("janeiro") << int(Grupos::Grupo::Mensal) << u"01"_s
                                 << QStringList{u"5|20/01/2013|5|11112010199"_s};
        QTest::newRow("março") << int(Grupos::Grupo::Mensal) << u"03"_s
                               << QStringList{u"3|05/03/2013|3|11112030201"_s};
    }
    void contaBancaria()
    {
        QFETCH(int, grupo);
        QFETCH(QString, mes);
        QFETCH(QStringList, esperado);
        const auto abrir = [&](int n, const QDate &data, const QString &balcoTce) {
            return conta(n, u"001"_s, u"1234-5"_s, data, {{u"BALCO_TCE"_s, balcoTce}});
        };
        QVERIFY(abrir(1, QDate(2012, 5, 1), u"11112030301"_s));
        QVERIFY(abrir(2, QDate(2013, 1, 1), u"11113030399"_s));
        QVERIFY(abrir(3, QDate(2013, 3, 5), u"11112030201"_s));
        QVERIFY(abrir(4, QDate(2009, 1, 1), u"11112010103"_s));
        QVERIFY(abrir(5, QDate(2013, 1, 20), u"11112010199"_s));
        QVERIFY(conta(6, u"000"_s, u""_s, QDate(2012, 1, 1), {{u"BALCO"_s, u"31110100000"_s}}));
        frame(Grupos::Grupo(grupo), mes);
        const DataSet ds = gerar("CONTA_BANCARIA");
        QCOMPARE(log(), QStringList());
        QCOMPARE(AmbienteGeracao::linhas(ds, {u"CCBCO_Numero"_s, u"CCBCO_DataAbertura"_s,
                                              u"CCBCO_NaturezaRecurso"_s, u"ECTCE_Codigo"_s}),
                 esperado);
        // Row 0 carries the bank and agency given in abrir and the CNPJ that init set for entity
        // 1.
        AmbienteGeracao::confere(ds, 0,
                                 {{"BCO_Codigo", u"001"_s},
                                  {"AGN_Codigo", u"1234-5"_s},
                                  {"CCBCO_Tipo", u"1"_s},
                                  {"CG_Identificacao", u"03.507.415/0001-44"_s},
                                  {"CB_ContaUG", u"S"_s}});
    }

    void contaBancariaSemCnpj()
    {
        // Only entity 1 loses its CNPJ; account 3 opens in March, the month of the default frame.
        QVERIFY(exec(u"UPDATE TABEMPRESA SET CGC = NULL WHERE EMPRESA = 1"_s));
        QVERIFY(conta(3, u"001"_s, u"1234-5"_s, QDate(2013, 3, 5)));
        // Generation itself reports no error; the empty CNPJ is only logged, naming the account.
        QCOMPARE(m_amb->gerar("CONTA_BANCARIA"), QString());
        QCOMPARE(log(),
                 QStringList{u"ERRO|CNPJ da Entidade não pode ser vazio (Conta: 3)|"_s + kResolverConta});
    }

    void contaInativa()
    {
        // Closed in March, the month of the default frame: reported.
        QVERIFY(
            conta(1, u"001"_s, u"1234-5"_s, QDate(2012, 1, 1), {{u"DATA_ENCERRA"_s, QDate(2013, 3, 20)}}));
        // Closed the year before: not reported.
        QVERIFY(
            conta(2, u"001"_s, u"1234-5"_s, QDate(2011, 1, 1), {{u"DATA_ENCERRA"_s, QDate(2012, 3, 20)}}));
        // A cash account closed in March: not reported, so only account 1 remains.
        QVERIFY(conta(3, u"000"_s, u""_s, QDate(2012, 1, 1),
                      {{u"BALCO"_s, u"31110100000"_s}, {u"DATA_ENCERRA"_s, QDate(2013, 3, 20)}}));
        const DataSet ds = gerar("CONTA_BANCARIA_INATIVA");
        QCOMPARE(log(), QStringList());
        QCOMPARE(ds.recordCount(), 1);
        AmbienteGeracao::confere(ds, 0,
                                 {{"CCBCO_Numero", u"1"_s},
                                  {"CCBCOI_DataInativacao", u"20/03/2013"_s},
                                  {"CCBCOI_MotivoInativacao", u"CONTA DESATIVADA"_s}});
    }
};

// Runs the test functions without creating a GUI application object.
QTEST_GUILESS_MAIN(TstTesouraria)
#include "tst_tesouraria.moc"
