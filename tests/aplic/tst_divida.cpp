// The debt files on a real embedded database: the public-debt balances, the active-debt
// registrations at every level of their revenue code and the execution files that are always
// empty. Generated files are read back field by field.

#include "aplic/Aplic2013.h"
#include "aplic/Geradores.h"
#include "aplic/Grupos.h"
#include "support/AmbienteGeracao.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Tables emptied before every test and every data row, so rows from one case never reach the next;
// rows that point at another table's rows (write-offs at registrations, balances at their debt,
// sub-commitments at their commitment) are deleted ahead of the table they point at.
const char *const kTabelas[] = {"TCEMT_BXDIVTRIB",
                                "TCEMT_BXDIVNTRIB",
                                "TCEMT_INSCDIVTRIB",
                                "TCEMT_INSCDIVNTRIB",
                                "TCEMT_DIVIDASALDO",
                                "TCEMT_DIVIDAPUBLICA",
                                "DESFOR",
                                "TCEMT_LEI",
                                "RATEIO_PAGAMENTO",
                                "DESSUB",
                                "DESPES",
                                "DESDIS",
                                "CONTRATOSADITAMENTO",
                                "CONTRATOS"};

// Menu path that the generator appends as the last field of each DIVIDA_PUBLICA error line in the
// log; divida() matches it after the message and a '|'.
const QString kResolverDivida = u"Menu Aplic > Lançamento Manual > 12-Divida Pública > Incrição"_s;

// The trailing space is part of the expected text: log lines are compared whole, so it must stay
// byte for byte.
const QString kResolverNaoTributaria =
    u"Módulo TCE - MT > Lançamento Manual > Dívida Ativa > Inscrição Dívida não Tributária "_s;

} // namespace

// Qt Test fixture: each private slot is a test, and each slot ending in _data feeds rows to the
// slot of the same name without the suffix.
class TstDivida : public QObject
{
    Q_OBJECT

    std::unique_ptr<AmbienteGeracao> m_amb;
    // Generator of the current frame, owned through m_amb; it is fetched again in init() after
    // novoFrame(), so its ErrosGeral counts only the errors of the running case.
    Aplic2013 *g = nullptr;

    // Both helpers forward to the environment and return its success flag, so callers can wrap
    // them in QVERIFY.
    bool exec(const QString &sql, const QVariantList &valores = {}) { return m_amb->executar(sql, valores); }
    bool inserir(const char *tabela, const QVariantMap &valores) { return m_amb->inserir(tabela, valores); }

    /// Registrations described as "CODRE|VALOR|DATA(yyyy-MM-dd)|TIPO|ANOREF"; the non-tax ones
    /// get the debtor 7 and codes 1, 2, ...
    bool inscricoes(const char *tabela, const QStringList &linhas, bool tributaria)
    {
        // Pre-incremented below, so the first registration gets CODIGO 1; naoTributaria() relies
        // on that for "Código Cadastro:1" and IDVATN_NumSequencial 1, and baixaNaoTributaria() for
        // CODINSC 1.
        int codigo = 0;
        for (const QString &l : linhas) {
            // Every line needs all five fields: p[4] is read unconditionally, so a shorter line
            // indexes past the end of the list.
            const QStringList p = l.split(u'|');
            // VALOR goes in as text, and the date is parsed as ISO; a malformed date yields a null
            // QDate instead of failing here.
            QVariantMap v{{u"CODIGO"_s, ++codigo},
                          {u"EMPRESA"_s, 1},
                          {u"CODRE"_s, p[0]},
                          {u"VALOR"_s, p[1]},
                          {u"DATAINSCRICAO"_s, QDate::fromString(p[2], Qt::ISODate)},
                          {u"ANOREF"_s, p[4]}};
            // The fourth field means different things: the tax table gets it as TIPO text, the
            // non-tax table as the integer CODIF of a debtor row from DESFOR (7 or 8, created in
            // init()).
            if (tributaria)
                v.insert(u"TIPO"_s, p[3]);
            else
                v.insert(u"CODIF"_s, p[3].toInt());
            // Stops at the first failed insert; rows already inserted stay in the table until the
            // next init().
            if (!inserir(tabela, v))
                return false;
        }
        return true;
    }

private slots:
    // One environment serves the whole run; every later slot dereferences m_amb, so an invalid one
    // must stop the run here.
    void initTestCase()
    {
        m_amb = std::make_unique<AmbienteGeracao>();
        QVERIFY(m_amb->valido());
    }

    // Runs before every test and every data row: it wipes the tables, resets the frame and
    // recreates the two debtors.
    void init()
    {
        for (const char *t : kTabelas)
            QVERIFY(exec(u"DELETE FROM "_s + QString::fromLatin1(t)));
        // Every CADCLI row gets 2013; the cases treat 2013 as the working year, e.g. saldo() keeps
        // only balances dated before it.
        QVERIFY(exec(u"UPDATE CADCLI SET MEXER = 2013"_s));
        // Order matters: g must be read after novoFrame(), otherwise it would still point at the
        // previous frame's generator.
        m_amb->novoFrame();
        g = m_amb->g.get();
        // The source directory macro and the literal are joined at compile time into one path.
        g->PathAplic = QStringLiteral(TCEMT_SOURCE_DIR "/db/referencia/");
        // Debtor 7 has a 14-digit document, which the files are expected to show formatted as
        // 04.252.011/0001-10; debtor 8 has none and is used to provoke the empty-debtor error.
        QVERIFY(inserir("DESFOR",
                        {{u"CODIF"_s, 7}, {u"NOME"_s, u"DEVEDOR"_s}, {u"INSMF"_s, u"04252011000110"_s}}));
        QVERIFY(inserir("DESFOR", {{u"CODIF"_s, 8}, {u"NOME"_s, u"SEM DOCUMENTO"_s}}));
    }

    // Releases the environment before the test application ends.
    void cleanupTestCase() { m_amb.reset(); }

    // -------------------------------------------------------------- INSCRICAO_DIV_ATIVA_TRIBUT

    void tributaria_data()
    {
        // Each registration line is split by inscricoes() with tributaria = true, so the fourth
        // field is TIPO.
        QTest::addColumn<QStringList>("linhas"); // CODRE|VALOR|DATA|TIPO|ANOREF
        // Expected rows as the six read-back fields joined by '|': year, zero-padded month,
        // reference year, code, type and value.
        QTest::addColumn<QStringList>("esperado");
        // Shared tail: registered on 2013-05-10, type 1, reference year 2012, so each row falls in
        // the May group.
        const QString maio = u"|2013-05-10|1|2012"_s;
        QTest::newRow("cinco níveis") << QStringList{u"1112.02.00.00|100.00"_s + maio}
                                      << QStringList{u"2013|05|2012|1.0.0.0.00.00.00|1|100.00"_s,
                                                     u"2013|05|2012|1.1.0.0.00.00.00|1|100.00"_s,
                                                     u"2013|05|2012|1.1.1.0.00.00.00|1|100.00"_s,
                                                     u"2013|05|2012|1.1.1.2.00.00.00|1|100.00"_s,
                                                     u"2013|05|2012|1.1.1.2.02.00.00|1|100.00"_s};
        // Levels whose digit is zero are skipped: 1002.00.00.00 gives only 1.0.0.0.00.00.00 and
        // 1.0.0.2.00.00.00, nothing for the second and third digits.
        QTest::newRow("dígito zero no meio") << QStringList{u"1002.00.00.00|40.00"_s + maio}
                                             << QStringList{u"2013|05|2012|1.0.0.0.00.00.00|1|40.00"_s,
                                                            u"2013|05|2012|1.0.0.2.00.00.00|1|40.00"_s};
        // A code with no non-zero digit produces no rows at all, not even its own.
        QTest::newRow("código todo zero") << QStringList{u"0000.00.00.00|10.00"_s + maio} << QStringList{};
        // Same code on the same day is summed into one row: 10.50 + 0.25 = 10.75.
        QTest::newRow("somadas no mesmo dia")
            << QStringList{u"1000.00.00.00|10.50"_s + maio, u"1000.00.00.00|0.25"_s + maio}
            << QStringList{u"2013|05|2012|1.0.0.0.00.00.00|1|10.75"_s};
        // 2013-04-30 lies outside the May group, so nothing is written.
        QTest::newRow("outro mês fica fora")
            << QStringList{u"1000.00.00.00|10.00|2013-04-30|1|2012"_s} << QStringList{};
    }

    // Loads the rows, picks the monthly group for May, generates and reads the file back, then
    // compares the chosen columns and requires no errors.
    void tributaria()
    {
        QFETCH(QStringList, linhas);
        QFETCH(QStringList, esperado);
        QVERIFY(inscricoes("TCEMT_INSCDIVTRIB", linhas, true));
        m_amb->grupo(Grupos::Grupo::Mensal, u"05"_s);
        const DataSet ds = m_amb->gerarELer("INSCRICAO_DIV_ATIVA_TRIBUT");
        QCOMPARE(AmbienteGeracao::linhas(ds, {u"IDVAT_AnoInscricao"_s, u"IDVAT_MesInscricao"_s,
                                              u"IDVAT_AnoReferencia"_s, u"ESPRC_Codigo"_s,
                                              u"IDVAT_TipoInscricao"_s, u"IDVAT_Valor"_s}),
                 esperado);
        QCOMPARE(g->ErrosGeral, 0);
    }

    // ----------------------------------------------------------- INSCRICAO_DIV_ATIVA_NAO_TRIBUT

    void naoTributaria_data()
    {
        // The group is per row, so the initial load can be compared with the monthly one on the
        // same file.
        QTest::addColumn<Grupos::Grupo>("grupo");
        // Fourth field is the debtor CODIF, read as an integer by inscricoes().
        QTest::addColumn<QStringList>("linhas"); // CODRE|VALOR|DATA|CODIF|ANOREF
        // Expected rows are year, month without leading zero, code, debtor document, sequence and
        // value.
        QTest::addColumn<QStringList>("esperado");
        // Error messages expected in the log, each followed by kResolverNaoTributaria.
        QTest::addColumn<QStringList>("erros");
        // The month without its leading zero, unlike the tax file.
        QTest::newRow("mensal: cinco níveis, mês sem zero")
            << Grupos::Grupo::Mensal << QStringList{u"1112.02.00.00|100.00|2013-05-10|7|2012"_s}
            << QStringList{u"2013|5|1.0.0.0.00.00.00|04.252.011/0001-10|1|100.00"_s,
                           u"2013|5|1.1.0.0.00.00.00|04.252.011/0001-10|1|100.00"_s,
                           u"2013|5|1.1.1.0.00.00.00|04.252.011/0001-10|1|100.00"_s,
                           u"2013|5|1.1.1.2.00.00.00|04.252.011/0001-10|1|100.00"_s,
                           u"2013|5|1.1.1.2.02.00.00|04.252.011/0001-10|1|100.00"_s}
            << QStringList{};
        // The initial load keeps registrations before the working year: the 2012-12-31 row appears
        // with month 12 and two levels for 1100, while the 2013-01-01 row is left out.
        QTest::newRow("carga inicial: anos anteriores")
            << Grupos::Grupo::CargaInicial
            << QStringList{u"1100.00.00.00|5.00|2012-12-31|7|2012"_s,
                           u"1100.00.00.00|9.00|2013-01-01|7|2013"_s}
            << QStringList{u"2012|12|1.0.0.0.00.00.00|04.252.011/0001-10|1|5.00"_s,
                           u"2012|12|1.1.0.0.00.00.00|04.252.011/0001-10|1|5.00"_s}
            << QStringList{};
        // The row is written, but a file with errors is not saved.
        QTest::newRow("devedor sem documento")
            << Grupos::Grupo::Mensal << QStringList{u"1000.00.00.00|1.00|2013-05-02|8|2013"_s}
            << QStringList{} // an error withholds the file
            << QStringList{u"Código do Devedor não pode ser vazio (Código Cadastro:1)|"_s +
                           kResolverNaoTributaria};
    }

    // Row contents and errors are both checked, and ErrosGeral must equal the number of expected
    // messages, so any extra error fails the case.
    void naoTributaria()
    {
        QFETCH(Grupos::Grupo, grupo);
        QFETCH(QStringList, linhas);
        QFETCH(QStringList, esperado);
        QFETCH(QStringList, erros);
        QVERIFY(inscricoes("TCEMT_INSCDIVNTRIB", linhas, false));
        m_amb->grupo(grupo, u"05"_s);
        const DataSet ds = m_amb->gerarELer("INSCRICAO_DIV_ATIVA_NAO_TRIBUT");
        QCOMPARE(AmbienteGeracao::linhas(ds, {u"IDVATN_AnoInscricao"_s, u"IDVATN_MesInscricao"_s,
                                              u"ESPRC_Codigo"_s, u"CG_Identificacao"_s,
                                              u"IDVATN_NumSequencial"_s, u"IDVATN_Valor"_s}),
                 esperado);
        // The log is read once after generation; each expected message must appear as a whole line
        // with the file name and a 1 ahead of it.
        const QStringList l = m_amb->log();
        // On a miss, QVERIFY2 prints the whole log to show what was written instead.
        for (const QString &e : erros)
            QVERIFY2(l.contains(u"ERRO|INSCRICAO_DIV_ATIVA_NAO_TRIBUT.XML|1|"_s + e),
                     qPrintable(l.join(u'\n')));
        QCOMPARE(g->ErrosGeral, erros.size());
    }

    // ------------------------------------------------------------ BAIXA_DIV_ATIVA_NAO_TRIBUT

    void baixaNaoTributaria_data()
    {
        // Revenue code of both the registration and the write-off, so the levels come out as in
        // the registration files.
        QTest::addColumn<QString>("codre");
        // Write-off modality, stored as text; the expected rows show which of law, motive and
        // charges it keeps.
        QTest::addColumn<QString>("modalidade");
        // The month is the registration month, May, written without a leading zero.
        QTest::addColumn<QStringList>("esperado"); // code|month|law|motive|principal|charges
        // Modality 1 keeps law and motive but no charges; law 123 of 2012 appears as 00123/2012,
        // the number padded to five digits.
        QTest::newRow("modalidade 1: lei e motivo")
            << u"1112.02.00.00"_s << u"1"_s
            << QStringList{u"1.0.0.0.00.00.00|5|00123/2012|PRESCRIÇÃO|100.00|"_s,
                           u"1.1.0.0.00.00.00|5|00123/2012|PRESCRIÇÃO|100.00|"_s,
                           u"1.1.1.0.00.00.00|5|00123/2012|PRESCRIÇÃO|100.00|"_s,
                           u"1.1.1.2.00.00.00|5|00123/2012|PRESCRIÇÃO|100.00|"_s,
                           u"1.1.1.2.02.00.00|5|00123/2012|PRESCRIÇÃO|100.00|"_s};
        // Modality 4 keeps the charges, 7.50, but drops law and motive; the levels follow the
        // zero-digit rule, giving two rows for 1002.
        QTest::newRow("modalidade 4: encargos")
            << u"1002.00.00.00"_s << u"4"_s
            << QStringList{u"1.0.0.0.00.00.00|5|||100.00|7.50"_s, u"1.0.0.2.00.00.00|5|||100.00|7.50"_s};
        // The code itself is always reported, even all zeros.
        QTest::newRow("modalidade 5: nada; código todo zero")
            << u"0000.00.00.00"_s << u"5"_s << QStringList{u"0.0.0.0.00.00.00|5|||100.00|"_s};
    }

    // Writes one registration and one write-off tied to it, generates the March group and checks
    // levels, kept fields and the first record's date and debtor.
    void baixaNaoTributaria()
    {
        QFETCH(QString, codre);
        QFETCH(QString, modalidade);
        QFETCH(QStringList, esperado);
        // The registration of May 2012 is outside the March group; it exists so the write-off's
        // CODINSC 1 finds it and takes debtor 7 from it.
        QVERIFY(inscricoes("TCEMT_INSCDIVNTRIB", {codre + u"|100.00|2012-05-10|7|2012"_s}, false));
        // Every optional column is filled whatever the modality; the expected rows show which ones
        // the file keeps.
        QVERIFY(inserir("TCEMT_BXDIVNTRIB", {{u"CODIGO"_s, 1},
                                             {u"EMPRESA"_s, 1},
                                             {u"DTINSC"_s, QDate(2012, 5, 10)},
                                             {u"ANOREF"_s, u"2012"_s},
                                             {u"CODRE"_s, codre},
                                             {u"MODALIDADE"_s, modalidade},
                                             {u"DTBAIXA"_s, QDate(2013, 3, 4)},
                                             {u"VLRPRINCIPAL"_s, u"100.00"_s},
                                             {u"VLRENCARGOS"_s, u"7.50"_s},
                                             {u"MOTIVO"_s, u"PRESCRIÇÃO"_s},
                                             {u"LEI_NUMERO"_s, 123},
                                             {u"ANOLEI"_s, u"2012"_s},
                                             {u"CODINSC"_s, 1}}));
        // March matches DTBAIXA 2013-03-04; the date is expected back as dd/MM/yyyy.
        m_amb->grupo(Grupos::Grupo::Mensal, u"03"_s);
        const DataSet ds = m_amb->gerarELer("BAIXA_DIV_ATIVA_NAO_TRIBUT");
        QCOMPARE(AmbienteGeracao::linhas(ds, {u"ESPRC_Codigo"_s, u"IDVATN_MesInscricao"_s, u"LEI_Numero"_s,
                                              u"BXDVATN_Motivo"_s, u"BXDVATN_ValorPrincipal"_s,
                                              u"BXDVATN_ValorEncargos"_s}),
                 esperado);
        // confere() checks named fields of the first record only.
        AmbienteGeracao::confere(ds, 0,
                                 {{"BXDVATN_Data", u"04/03/2013"_s},
                                  {"CG_Identificacao", u"04.252.011/0001-10"_s},
                                  {"IDVATN_NumSequencial", u"1"_s}});
        QCOMPARE(g->ErrosGeral, 0);
    }

    // A write-off without CODINSC and without a matching registration must log both the
    // empty-debtor and the empty-registration errors.
    void baixaNaoTributariaSemInscricao()
    {
        QVERIFY(inserir("TCEMT_BXDIVNTRIB", {{u"CODIGO"_s, 1},
                                             {u"EMPRESA"_s, 1},
                                             {u"DTINSC"_s, QDate(2012, 5, 10)},
                                             {u"CODRE"_s, u"1000.00.00.00"_s},
                                             {u"MODALIDADE"_s, u"5"_s},
                                             {u"DTBAIXA"_s, QDate(2013, 3, 4)},
                                             {u"VLRPRINCIPAL"_s, u"1.00"_s}}));
        m_amb->grupo(Grupos::Grupo::Mensal, u"03"_s);
        // gerar() is expected to return an empty string here as in the successful cases, so only
        // the log tells the two apart.
        QCOMPARE(m_amb->gerar("BAIXA_DIV_ATIVA_NAO_TRIBUT"), QString());
        const QStringList l = m_amb->log();
        // The expected text is matched exactly as written, spelling included.
        QVERIFY(l.contains(u"ERRO|BAIXA_DIV_ATIVA_NAO_TRIBUT.XML|1|Código do Devedpr não pode ser vazio|"_s +
                           kResolverNaoTributaria));
        // The second error names the write-off menu, not the registration menu used by the first
        // one.
        QVERIFY(
            l.contains(u"ERRO|BAIXA_DIV_ATIVA_NAO_TRIBUT.XML|1|Código do Inscrição não pode ser vazio|Módulo "
                       u"TCE - MT > Lançamento Manual > Dívida Ativa > Baixa Dívida não Tributária "_s));
    }

    // ---------------------------------------------------------------- BAIXA_DIV_ATIVA_TRIBUT

    void baixaTributaria_data()
    {
        // Modality stored as text in TIPO-style columns; it is also checked back in
        // BXDVAT_ModalidadeBaixa.
        QTest::addColumn<QString>("modalidade");
        // Unlike the non-tax write-off, the registration month keeps its leading zero here, and
        // the reference month is that of the write-off.
        QTest::addColumn<QStringList>("esperado"); // code|insc. month|ref. month|law|motive|charges
        // Modality 2 keeps law 9 of 2011 as 00009/2011 and the motive, without charges.
        QTest::newRow("modalidade 2") << u"2"_s
                                      << QStringList{u"1.0.0.0.00.00.00|05|03|00009/2011|CANCELAMENTO|"_s,
                                                     u"1.1.0.0.00.00.00|05|03|00009/2011|CANCELAMENTO|"_s};
        // Modality 7 keeps only the motive.
        QTest::newRow("modalidade 7: só o motivo") << u"7"_s
                                                   << QStringList{u"1.0.0.0.00.00.00|05|03||CANCELAMENTO|"_s,
                                                                  u"1.1.0.0.00.00.00|05|03||CANCELAMENTO|"_s};
        // Modality 4 keeps only the charges, 2.00.
        QTest::newRow("modalidade 4")
            << u"4"_s << QStringList{u"1.0.0.0.00.00.00|05|03|||2.00"_s, u"1.1.0.0.00.00.00|05|03|||2.00"_s};
    }

    // Two write-offs with CODIGO equal to their month, on 20 March and 20 April; only CODIGO 3
    // belongs to the March group, which BXDVAT_NumSequencial 3 confirms, and code 1100 gives two
    // level rows.
    void baixaTributaria()
    {
        QFETCH(QString, modalidade);
        QFETCH(QStringList, esperado);
        for (int mes : {3, 4})
            QVERIFY(inserir("TCEMT_BXDIVTRIB", {{u"CODIGO"_s, mes},
                                                {u"EMPRESA"_s, 1},
                                                {u"DTINSC"_s, QDate(2012, 5, 10)},
                                                {u"ANOREF"_s, u"2012"_s},
                                                {u"CODRE"_s, u"1100.00.00.00"_s},
                                                {u"TIPO"_s, u"1"_s},
                                                {u"MODALIDADE"_s, modalidade},
                                                {u"DTBAIXA"_s, QDate(2013, mes, 20)},
                                                {u"VLRPRINCIPAL"_s, u"50.00"_s},
                                                {u"VLRENCARGOS"_s, u"2.00"_s},
                                                {u"MOTIVO"_s, u"CANCELAMENTO"_s},
                                                {u"LEI_NUMERO"_s, 9},
                                                {u"ANOLEI"_s, u"2011"_s}}));
        // Group month 03 selects only the write-off dated 2013-03-20.
        m_amb->grupo(Grupos::Grupo::Mensal, u"03"_s);
        const DataSet ds = m_amb->gerarELer("BAIXA_DIV_ATIVA_TRIBUT");
        QCOMPARE(AmbienteGeracao::linhas(ds, {u"ESPRC_Codigo"_s, u"IDVAT_MesInscricao"_s,
                                              u"BXDVAT_MesReferencia"_s, u"LEI_Numero"_s, u"BXDVAT_Motivo"_s,
                                              u"BXDVAT_ValorEncargos"_s}),
                 esperado);
        // The principal, 50.00, and the modality are checked on the first record only.
        AmbienteGeracao::confere(ds, 0,
                                 {{"BXDVAT_Data", u"20/03/2013"_s},
                                  {"BXDVAT_NumSequencial", u"3"_s},
                                  {"BXDVAT_ValorPrincipal", u"50.00"_s},
                                  {"BXDVAT_ModalidadeBaixa", modalidade}});
        QCOMPARE(g->ErrosGeral, 0);
    }

    // ------------------------------------------------------------------------ DIVIDA_PUBLICA

    void divida_data()
    {
        // Debt type text, as stored in TIPO.
        QTest::addColumn<QString>("tipo");
        // Free description used only by type 99; a null QString leaves it empty.
        QTest::addColumn<QString>("outro");
        // One expected row with the eight fields joined by '|'.
        QTest::addColumn<QString>("esperado"); // law|type|other|document|authorised|bank|document id|seq.
        // Error messages expected in the log, each followed by '|' and kResolverDivida.
        QTest::addColumn<QStringList>("erros");
        // Type 11 drops the law, writes 0.00 as authorised value and no bank, but adds the debtor
        // document and sequence 5 from SEQPRECATORIO.
        QTest::newRow("tipo 11: precatório sem lei")
            << u"11"_s << QString() << u"|11||DOC-1|0.00||04.252.011/0001-10|5"_s << QStringList{};
        // Type 1 keeps law 00042/2010, the authorised 5000.00 and bank 001, without debtor
        // document or sequence.
        QTest::newRow("tipo 1: lei e banco")
            << u"1"_s << QString() << u"00042/2010|1||DOC-1|5000.00|001||"_s << QStringList{};
        // Type 99 without OUTRO_TIPO is an error, so the file is withheld and only the log is
        // checked.
        QTest::newRow("tipo 99 sem descrição")
            << u"99"_s << QString() << u"00042/2010|99||||||"_s
            << QStringList{u"A Identificação do Tipo de Divida Pública não pode ser vazio"_s};
        // Type 99 with a description writes it and keeps the law and value, but no document
        // number.
        QTest::newRow("tipo 99 descrito")
            << u"99"_s << u"OUTRA"_s << u"00042/2010|99|OUTRA||5000.00|||"_s << QStringList{};
    }

    // Writes one fully filled debt dated 2013-03-15 for the March group, checks the log against
    // the expected errors and, when there are none, reads the file back.
    void divida()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, outro);
        QFETCH(QString, esperado);
        QFETCH(QStringList, erros);
        // Law 42 must exist before the debt refers to it by LEI 42.
        QVERIFY(m_amb->lei(1, 42));
        // Sets the approval date on every law row to match the debt's DTLEI.
        QVERIFY(exec(u"UPDATE TCEMT_LEI SET DATAAPROVACAO = '2010-03-01'"_s));
        QVERIFY(inserir("TCEMT_DIVIDAPUBLICA", {{u"CODIGO"_s, 1},
                                                {u"EMPRESA"_s, 1},
                                                {u"LEI"_s, u"42"_s},
                                                {u"DTLEI"_s, QDate(2010, 3, 1)},
                                                {u"DATAINSC"_s, QDate(2013, 3, 15)},
                                                {u"TIPO"_s, tipo},
                                                {u"OUTRO_TIPO"_s, outro},
                                                {u"NUMDOCUMENTO"_s, u"DOC-1"_s},
                                                {u"TIPOMOEDA"_s, u"1"_s},
                                                {u"VALORAUTORIZADO"_s, u"5000.00"_s},
                                                {u"VALORCONTRATADO"_s, u"4000.00"_s},
                                                {u"QTDPARCELA"_s, 10},
                                                {u"VALORPARCELA"_s, u"400.00"_s},
                                                {u"DTPRIMEIRAPARCELA"_s, QDate(2013, 4, 10)},
                                                {u"BANCO"_s, u"001"_s},
                                                {u"CODIF"_s, 7},
                                                {u"CONTRATOTITULO"_s, u"2"_s},
                                                {u"NUMINICIAL"_s, 77},
                                                {u"SEQPRECATORIO"_s, 5}}));
        m_amb->grupo(Grupos::Grupo::Mensal, u"03"_s);
        // The file is read separately below, only when no error is expected.
        QCOMPARE(m_amb->gerar("DIVIDA_PUBLICA"), QString());
        const QStringList l = m_amb->log();
        for (const QString &e : erros)
            QVERIFY2(l.contains(u"ERRO|DIVIDA_PUBLICA.XML|1|"_s + e + u'|' + kResolverDivida),
                     qPrintable(l.join(u'\n')));
        QCOMPARE(g->ErrosGeral, erros.size());
        // Reading back is skipped when errors are expected, because no file is saved then.
        if (!erros.isEmpty())
            return; // a file with errors is withheld
        // Exactly one record is expected, with the type-dependent fields listed in esperado.
        const DataSet ds = m_amb->ler("DIVIDA_PUBLICA");
        QCOMPARE(
            AmbienteGeracao::linhas(ds, {u"LEI_Numero"_s, u"TDVPB_Codigo"_s, u"TDVPB_Outro"_s,
                                         u"DVPB_NumDocumento"_s, u"DVPB_ValorAutorizadoLei"_s,
                                         u"BCO_Codigo"_s, u"CG_Identificacao"_s, u"DVPB_SeqInscricao"_s}),
            QStringList{esperado});
        // A bond (flag 2): its first number, no contract.
        AmbienteGeracao::confere(ds, 0,
                                 {{"DVPB_Data", u"15/03/2013"_s},
                                  {"TIT_NumInicial", u"77"_s},
                                  {"CONT_Numero", QString()},
                                  {"CONT_Tipo", QString()},
                                  {"DVPB_ValorParcela", u"400.00"_s}});
    }

    // Same debt table, but CONTRATO points at CONTRATOS.CODIGO "0012/13" instead of a bond number.
    void dividaContrato()
    {
        // A loan backed by a contract (flag 1): the contract's court number and type, no bond.
        QVERIFY(m_amb->lei(1, 42));
        // Contract "0012/13" must come out as 00000000012/2013: the number padded to eleven digits
        // and the two-digit year widened to four.
        QVERIFY(inserir("CONTRATOS", {{u"CODIGO"_s, u"0012/13"_s},
                                      {u"EMPRESA"_s, 1},
                                      {u"CODIF"_s, 7},
                                      {u"TIPOCO"_s, u"2"_s},
                                      {u"DTASSI"_s, QDate(2013, 1, 10)},
                                      {u"VIGENF"_s, QDate(2013, 12, 31)}}));
        // NUMINICIAL is filled but must be dropped, since flag 1 selects the contract.
        QVERIFY(inserir("TCEMT_DIVIDAPUBLICA", {{u"CODIGO"_s, 1},
                                                {u"EMPRESA"_s, 1},
                                                {u"LEI"_s, u"42"_s},
                                                {u"DTLEI"_s, QDate(2010, 3, 1)},
                                                {u"DATAINSC"_s, QDate(2013, 3, 15)},
                                                {u"TIPO"_s, u"2"_s},
                                                {u"VALORAUTORIZADO"_s, u"10.00"_s},
                                                {u"CODIF"_s, 7},
                                                {u"CONTRATOTITULO"_s, u"1"_s},
                                                {u"CONTRATO"_s, u"0012/13"_s},
                                                {u"NUMINICIAL"_s, 77}}));
        m_amb->grupo(Grupos::Grupo::Mensal, u"03"_s);
        const DataSet ds = m_amb->gerarELer("DIVIDA_PUBLICA");
        // Stricter than an ErrosGeral check: the log must hold no line at all, warnings included.
        QCOMPARE(m_amb->log(), QStringList());
        QCOMPARE(ds.recordCount(), 1);
        AmbienteGeracao::confere(ds, 0,
                                 {{"CONT_Numero", u"00000000012/2013"_s},
                                  {"CONT_NumAditivo", QString()},
                                  {"CONT_Tipo", u"2"_s},
                                  {"TIT_NumInicial", QString()},
                                  {"CG_Identificacao", u"04.252.011/0001-10"_s}});
    }

    // Two type-11 debts on 1 and 2 January 2013 with CODIGO equal to the day; the initial load is
    // expected to keep only the one with CODIGO 1.
    void dividaCargaInicial()
    {
        for (int dia : {1, 2})
            QVERIFY(inserir("TCEMT_DIVIDAPUBLICA", {{u"CODIGO"_s, dia},
                                                    {u"EMPRESA"_s, 1},
                                                    {u"DATAINSC"_s, QDate(2013, 1, dia)},
                                                    {u"TIPO"_s, u"11"_s},
                                                    {u"NUMDOCUMENTO"_s, u"P"_s},
                                                    {u"CODIF"_s, 7}}));
        // No month argument is passed for the initial load.
        m_amb->grupo(Grupos::Grupo::CargaInicial);
        const DataSet ds = m_amb->gerarELer("DIVIDA_PUBLICA");
        // A single value, 1, means the 2 January debt was left out.
        QCOMPARE(AmbienteGeracao::coluna(ds, "DVPB_NumSequencial"), QStringList{u"1"_s});
    }

    // -------------------------------------------------------------- MOVIMENTO_DIVIDA_PUBLICA

    void movimento()
    {
        // Budget slot 1 of unit 01 in department 02; the payment row is expected to show them as
        // 02 and 001.
        QVERIFY(inserir(
            "DESDIS", {{u"FICHA"_s, 1}, {u"EMPRESA"_s, 1}, {u"ORGAO"_s, u"02"_s}, {u"UNIDADE"_s, u"01"_s}}));
        // Commitment 1, element 71, linked to debt 3 and numbered 15 in 2013, which appears as
        // 000015/2013.
        QVERIFY(inserir("DESPES", {{u"PKEMP"_s, 1},
                                   {u"FICHA"_s, 1},
                                   {u"ELEMENTO"_s, u"71"_s},
                                   {u"TCEMT_DIVIDA"_s, 3},
                                   {u"NEMPG"_s, 15},
                                   {u"DATAE"_s, QDate(2013, 1, 2)}}));
        // Element 39 is not debt.
        QVERIFY(inserir("DESPES", {{u"PKEMP"_s, 2},
                                   {u"FICHA"_s, 1},
                                   {u"ELEMENTO"_s, u"39"_s},
                                   {u"TCEMT_DIVIDA"_s, 3},
                                   {u"NEMPG"_s, 16},
                                   {u"DATAE"_s, QDate(2013, 1, 2)}}));
        // Liquidations: -500 on the 10th, +800 on the 5th; the paid one (of February) is 1/1.
        QVERIFY(inserir("DESSUB", {{u"PKEMP"_s, 1},
                                   {u"NUMSUB"_s, 1},
                                   {u"DATAE"_s, QDate(2013, 2, 1)},
                                   {u"VADEM"_s, u"300.00"_s},
                                   {u"VENCI"_s, QDate(2013, 3, 20)}}));
        // Negative liquidation on 10 March, expected as type 8 with the value 500.00 without its
        // sign.
        QVERIFY(inserir("DESSUB", {{u"PKEMP"_s, 1},
                                   {u"NUMSUB"_s, 2},
                                   {u"DATAE"_s, QDate(2013, 3, 10)},
                                   {u"VADEM"_s, u"-500.00"_s}}));
        // Positive liquidation on 5 March, expected as type 6.
        QVERIFY(inserir(
            "DESSUB",
            {{u"PKEMP"_s, 1}, {u"NUMSUB"_s, 3}, {u"DATAE"_s, QDate(2013, 3, 5)}, {u"VADEM"_s, u"800.00"_s}}));
        // Falls on the element-39 commitment, so it must not appear.
        QVERIFY(inserir(
            "DESSUB",
            {{u"PKEMP"_s, 2}, {u"NUMSUB"_s, 1}, {u"DATAE"_s, QDate(2013, 3, 5)}, {u"VADEM"_s, u"9.00"_s}}));
        // The payment sub-commitment of liquidation 1 with its parcel.
        QVERIFY(inserir("DESSUB",
                        {{u"PKEMP"_s, 1}, {u"NUMSUB"_s, 4}, {u"NUMLIQ"_s, 1}, {u"PARCELA_DIVIDA"_s, 2}}));
        // Payment of 300.00 on 7 March through sub-commitment 4; it is expected as type 4 with
        // parcel 2, the due date of liquidation 1 and the department, unit and commitment number.
        QVERIFY(inserir("RATEIO_PAGAMENTO", {{u"ID"_s, 1},
                                             {u"PKEMP"_s, 1},
                                             {u"NUMSUB"_s, 4},
                                             {u"DTLAN"_s, QDate(2013, 3, 7)},
                                             {u"VALOR"_s, u"300.00"_s}}));
        // The February liquidation dated 2013-02-01 stays out of the March group.
        m_amb->grupo(Grupos::Grupo::Mensal, u"03"_s);
        const DataSet ds = m_amb->gerarELer("MOVIMENTO_DIVIDA_PUBLICA");
        // Rows come out ordered by date (5, 7, 10 March) and numbered 1 to 3 in that order; all
        // carry debt 3 taken from TCEMT_DIVIDA.
        QCOMPARE(AmbienteGeracao::linhas(ds, {u"DVPB_NumSequencial"_s, u"MDVPB_Data"_s, u"MDVPB_Tipo"_s,
                                              u"MDVPB_NumSequencial"_s, u"MDVPB_Valor"_s,
                                              u"MDVPB_NumParcela"_s, u"MDVPB_DataVencimento"_s,
                                              u"ORG_Codigo"_s, u"UNOR_Codigo"_s, u"EMP_Numero"_s}),
                 (QStringList{u"3|05/03/2013|6|1|800.00|||||"_s,
                              u"3|07/03/2013|4|2|300.00|2|20/03/2013|02|001|000015/2013"_s,
                              u"3|10/03/2013|8|3|500.00|||||"_s}));
        QCOMPARE(g->ErrosGeral, 0);
    }

    // ------------------------------------------------------------------- DIVIDA_PUBLICA_SALDO

    void saldo()
    {
        // Debt 3 belongs to entity 1, debt 4 to entity 2.
        QVERIFY(inserir("TCEMT_DIVIDAPUBLICA", {{u"CODIGO"_s, 3}, {u"EMPRESA"_s, 1}, {u"TIPO"_s, u"01"_s}}));
        QVERIFY(inserir("TCEMT_DIVIDAPUBLICA", {{u"CODIGO"_s, 4}, {u"EMPRESA"_s, 2}, {u"TIPO"_s, u"01"_s}}));
        // Balance on the last day before the working year: the only one expected in the file.
        QVERIFY(inserir("TCEMT_DIVIDASALDO", {{u"CODDIVIDA"_s, 3},
                                              {u"DATAREF"_s, QDate(2012, 12, 31)},
                                              {u"VALOR"_s, u"12345.67"_s},
                                              {u"QTDPARCELA"_s, 10}}));
        // Of the working year, and of another entity: not in the file.
        QVERIFY(inserir("TCEMT_DIVIDASALDO", {{u"CODDIVIDA"_s, 3},
                                              {u"DATAREF"_s, QDate(2013, 1, 1)},
                                              {u"VALOR"_s, u"1.00"_s},
                                              {u"QTDPARCELA"_s, 9}}));
        // Dated before 2013 but belonging to debt 4 of entity 2, so it is excluded.
        QVERIFY(inserir("TCEMT_DIVIDASALDO", {{u"CODDIVIDA"_s, 4},
                                              {u"DATAREF"_s, QDate(2012, 6, 30)},
                                              {u"VALOR"_s, u"2.00"_s},
                                              {u"QTDPARCELA"_s, 1}}));
        // Balances are checked for the initial load only.
        m_amb->grupo(Grupos::Grupo::CargaInicial);
        const DataSet ds = m_amb->gerarELer("DIVIDA_PUBLICA_SALDO");
        // A single row, with debt 3's code as DVPB_NumSequencial, proves both exclusions.
        QCOMPARE(AmbienteGeracao::linhas(
                     ds, {u"DVPB_NumSequencial"_s, u"DVPBS_Saldo"_s, u"DVPBS_QtdeParcelasRestantes"_s}),
                 QStringList{u"3|12345.67|10"_s});
    }

    // ---------------------------------------------------------------------- execution files

    void execucao_data()
    {
        // File name passed as a C string to gerar(), ler() and, as Latin-1 text, to porNome().
        QTest::addColumn<QByteArray>("tipo");
        // Both execution files are checked the same way.
        QTest::newRow("não tributária") << QByteArray("EXECUCAO_DIV_ATIVA_NAO_TRIBUT");
        QTest::newRow("tributária") << QByteArray("EXECUCAO_DIV_ATIVA_TRIBUTARIA");
    }

    // Generates the May group with one tax registration present and requires an empty file without
    // errors.
    void execucao()
    {
        QFETCH(QByteArray, tipo);
        // Whatever the data, no records.
        QVERIFY(inscricoes("TCEMT_INSCDIVTRIB", {u"1000.00.00.00|10.00|2013-05-10|1|2012"_s}, true));
        m_amb->grupo(Grupos::Grupo::Mensal, u"05"_s);
        // Same empty return as the other successful generations.
        QCOMPARE(m_amb->gerar(tipo.constData()), QString());
        // The file can still be read back, but it holds no records.
        QCOMPARE(m_amb->ler(tipo.constData()).recordCount(), 0);
        QCOMPARE(g->ErrosGeral, 0);
        // The name must resolve to a registered generator, so the empty file comes from a known
        // type.
        QVERIFY(Geradores::porNome(QString::fromLatin1(tipo)));
    }
};

// Runs the tests without a GUI application; the moc include is needed because Q_OBJECT is declared
// in this .cpp.
QTEST_GUILESS_MAIN(TstDivida)
#include "tst_divida.moc"
