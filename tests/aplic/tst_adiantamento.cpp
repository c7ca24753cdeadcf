// The advance, daily allowance and remainder files on a real embedded database: advances with
// their refunds, accounts and requests; allowances identified by registration or CPF and their
// annulments checked by the CPF/CNPJ digits; remainders registered, moved and itemised. Generated
// files are read back field by field.

#include "aplic/Aplic2013.h"
#include "aplic/Geradores.h"
#include "aplic/Grupos.h"
#include "support/AmbienteGeracao.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Campos = AmbienteGeracao::Campos;

// A null QVariant of string type. Following AmbienteGeracao::inserir, passing it as a column value
// stores NULL, which the rows use for an absent history, motive, CPF, registration or law.
const QVariant kNulo{QMetaType::fromType<QString>()};

// init empties every table listed here before each test function and each data row, so rows from
// one case never reach another case's generation. PARAMORC and TCEMT_LEI are then seeded again.
const char *const kTabelas[] = {
    "DESPES",      "DESDIS", "DESFOR",           "DESALD", "PARAMORC",     "TCEMT_LEI", "DESPESAD",
    "DESPESADDOC", "DESSUB", "RATEIO_PAGAMENTO", "DESCON", "TCMCE_DIARIA", "FRESPA",    "CADCONVADITAMENTO",
    "CADCONV"};

// Where-to-fix paths that appear as the last field of the expected log lines.
const QString kResolverMatricula =
    u"Módulo Contas > Cadastros Auxiliares > Fornecedores > Aba Outras Opções > Matricula"_s;
const QString kResolverDiarias = u"Módulo Contas > Liquidação > Diárias"_s;
// The trailing space belongs to the expected text, which must match exactly.
const QString kResolverAnulacao = u"Módulo Contas > Despesas > Liquidação > Diaria "_s;

/// The log lines of errors and warnings without the file and record ("STATUS|DESCRICAO|RESOLVER").
QStringList mensagens(const QStringList &log)
{
    // Keeps fields 0, 3 and 4 of each log line. For example, "ERRO|DIARIA.XML|1|falta|menu"
    // becomes "ERRO|falta|menu". Every line must have at least five '|' fields.
    QStringList r;
    for (const QString &l : log) {
        const QStringList p = l.split(u'|');
        r << p[0] + u'|' + p[3] + u'|' + p[4];
    }
    return r;
}

} // namespace

// One AmbienteGeracao is shared by all slots. Before each test function and each data row, init
// resets the tables, starts a new frame and re-seeds suppliers 7 and 8, allocation 1 and law 1250.
class TstAdiantamento : public QObject
{
    Q_OBJECT

    std::unique_ptr<AmbienteGeracao> m_amb;
    // Owned by m_amb and taken again in init after novoFrame, so the tests look at the current
    // frame's flags and counters.
    Aplic2013 *g = nullptr;

    bool exec(const QString &sql, const QVariantList &valores = {}) { return m_amb->executar(sql, valores); }
    bool inserir(const char *tabela, const QVariantMap &valores) { return m_amb->inserir(tabela, valores); }

    /// A commitment: an advance of the allocation 1 to the official 7 unless `extra` says otherwise.
    bool empenho(int pk, int numero, const QDate &data, const QVariantMap &extra = {})
    {
        // The defaults describe a type-AD commitment of 1500.00 on allocation 1 to supplier 7.
        // QMap::insert(map) overwrites keys that extra shares, so extra can both replace defaults
        // and add columns.
        QVariantMap v{{u"PKEMP"_s, pk},
                      {u"NEMPG"_s, numero},
                      {u"DATAE"_s, data},
                      {u"TPEM"_s, u"AD"_s},
                      {u"FICHA"_s, 1},
                      {u"CODIF"_s, 7},
                      {u"VADEM"_s, u"1500.00"_s},
                      {u"PRODU"_s, u"ADIANTAMENTO PARA PEQUENAS DESPESAS"_s},
                      {u"CATEC"_s, u"3.3.90.30.00"_s}};
        v.insert(extra);
        return inserir("DESPES", v);
    }

    /// An allocation of entity 1, organ 03, unit 01.
    bool ficha(int numero, const QVariantMap &extra = {})
    {
        // EXTRA "N" and GRUPO_TCE "101" are defaults that the remainder tests override through
        // extra.
        QVariantMap v{{u"FICHA"_s, numero},    {u"EMPRESA"_s, 1},    {u"ORGAO"_s, u"03"_s},
                      {u"UNIDADE"_s, u"01"_s}, {u"EXTRA"_s, u"N"_s}, {u"GRUPO_TCE"_s, u"101"_s}};
        v.insert(extra);
        return inserir("DESDIS", v);
    }

    QStringList log() const { return mensagens(m_amb->log()); }

    /// A file with errors is not saved: it counted `registros` records and left no file.
    void semArquivo(const char *tipo, int registros)
    {
        // A case that should leave no file must set ComErros, leave no file on disk, and still
        // record the counted records as text in the last file line.
        QVERIFY(g->ComErros);
        QVERIFY(!m_amb->existe(tipo));
        QCOMPARE(m_amb->ultimaLinha().registros, QString::number(registros));
    }

private slots:
    void initTestCase()
    {
        // Built once for the class; if valido() fails, the setup step fails.
        m_amb = std::make_unique<AmbienteGeracao>();
        QVERIFY(m_amb->valido());
    }

    void init()
    {
        // A failing DELETE fails the case at once, before any data is inserted.
        for (const char *t : kTabelas)
            QVERIFY(exec(u"DELETE FROM "_s + QString::fromLatin1(t)));
        // Every client row gets year 2013 and city CUIABÁ; diaria expects that city as
        // DIAR_CidadeOrigem.
        QVERIFY(exec(u"UPDATE CADCLI SET MEXER = 2013, CID = 'CUIABÁ'"_s));
        m_amb->novoFrame();
        g = m_amb->g.get();
        // Supplier 7 has registration "MAT-0042". The files are expected to carry it as
        // "0000000042": digits only, padded to ten.
        QVERIFY(inserir("DESFOR", {{u"CODIF"_s, 7},
                                   {u"NOME"_s, u"ANA PAULA"_s},
                                   {u"INSMF"_s, u"529.982.247-25"_s},
                                   {u"MATRICULA"_s, u"MAT-0042"_s}}));
        // Supplier 8 has no registration and an unpunctuated CNPJ. inscricao expects that CNPJ as
        // "04.252.011/0001-10".
        QVERIFY(inserir(
            "DESFOR", {{u"CODIF"_s, 8}, {u"NOME"_s, u"SEM MATRICULA"_s}, {u"INSMF"_s, u"04252011000110"_s}}));
        QVERIFY(ficha(1));
        // Law 1250 dated in 2012 is expected in the files as "01250/2012": five digits and the
        // year.
        QVERIFY(exec(u"INSERT INTO PARAMORC (LEI, DTLEI) VALUES ('1250', '2012-12-10')"_s));
        QVERIFY(m_amb->lei(1, 1250));
    }

    void cleanupTestCase() { m_amb.reset(); }

    // ------------------------------------------------------------------------- ADIANTAMENTO

    void adiantamento_data()
    {
        QTest::addColumn<QVariantMap>("extra");
        QTest::addColumn<QString>("leiOrcamento");
        QTest::addColumn<int>("decreto");
        // Each expected row holds the five fields named here, joined by '|' in that order.
        QTest::addColumn<QStringList>("esperado"); // Tipo|Matricula|Objetivo|Lei|Decreto
        QTest::addColumn<QStringList>("erros");
        QTest::newRow("material de consumo")
            << QVariantMap{} << u"1250"_s << 0
            << QStringList{u"1|0000000042|ADIANTAMENTO PARA PEQUENAS DESPESAS|01250/2012|"_s}
            << QStringList{};
        QTest::newRow("serviços, com decreto no mês")
            << QVariantMap{{u"CATEC"_s, u"3.3.90.39.00"_s}} << u"1250"_s << 7
            << QStringList{u"2|0000000042|ADIANTAMENTO PARA PEQUENAS DESPESAS|01250/2012|00007/2012"_s}
            << QStringList{};
        // A null history together with the supplier that has no registration is expected to give
        // two errors. Empty fields in the row still produce a record, so the registration shows as
        // all zeros.
        QTest::newRow("sem histórico nem matrícula")
            << QVariantMap{{u"PRODU"_s, kNulo}, {u"CODIF"_s, 8}} << u"1250"_s << 0
            << QStringList{u"1|0000000000||01250/2012|"_s}
            << QStringList{u"ERRO|Histórico do Empenho não pode ser vazia (Empenho n.º 12)|Módulo Contas > "
                           u"Despesa > 1 - Empenho"_s,
                           u"ERRO|Matricula do Fornecedor/Servidor não pode ser vazia (Empenho n.º 12)|"_s +
                               kResolverMatricula};
        // The one-element list {"lei"} is a marker checked at 692, not a log line.
        QTest::newRow("lei do orçamento vazia")
            << QVariantMap{} << QString() << 0
            << QStringList{u"1|0000000042|ADIANTAMENTO PARA PEQUENAS DESPESAS||"_s} << QStringList{u"lei"_s};
    }

    void adiantamento()
    {
        QFETCH(QVariantMap, extra);
        QFETCH(QString, leiOrcamento);
        QFETCH(int, decreto);
        QFETCH(QStringList, esperado);
        QFETCH(QStringList, erros);
        // An empty leiOrcamento is stored as NULL rather than as an empty string.
        QVERIFY(exec(u"UPDATE PARAMORC SET LEI = ?"_s,
                     {leiOrcamento.isEmpty() ? kNulo : QVariant(leiOrcamento)}));
        // Commitment 12 of 5 March 2013 is the only one expected in the file. The next three
        // differ from it by month, by type and by entity.
        QVERIFY(empenho(1, 12, QDate(2013, 3, 5), extra));
        // Another month, a commitment that is not an advance, an advance of another entity.
        QVERIFY(empenho(2, 13, QDate(2013, 4, 5)));
        QVERIFY(empenho(3, 14, QDate(2013, 3, 5), {{u"TPEM"_s, u"OR"_s}}));
        // Allocation 2 belongs to entity 2, so commitment 15 stays out of entity 1's file.
        QVERIFY(ficha(2, {{u"EMPRESA"_s, 2}}));
        QVERIFY(empenho(4, 15, QDate(2013, 3, 5), {{u"FICHA"_s, 2}}));
        // The decree row exists only for a non-zero decreto; with none, DECR_Numero is expected
        // empty.
        if (decreto)
            QVERIFY(inserir("DESALD",
                            {{u"FICHA"_s, 1}, {u"DTLAN"_s, QDate(2013, 3, 2)}, {u"DECRETO"_s, decreto}}));
        const DataSet ds = m_amb->gerarELer("ADIANTAMENTO");
        // For the marker row, the error comes from the law lookup and replaces the list kept in
        // the data row.
        if (erros == QStringList{u"lei"_s}) {
            // The law lookup tells what is missing; the record goes without a law.
            semArquivo("ADIANTAMENTO", 1);
            QCOMPARE(log(),
                     QStringList{u"ERRO|Lei/Ano não pode ser vazio|Orçamento > Parâmetros > Orçamentário"_s});
            return;
        }
        QCOMPARE(log(), erros);
        if (!erros.isEmpty()) {
            // Any error means the file is not saved, while the one record is still counted.
            semArquivo("ADIANTAMENTO", 1);
            return;
        }
        QCOMPARE(AmbienteGeracao::linhas(ds, {u"ADTO_Tipo"_s, u"PESS_Matricula"_s, u"ADTO_Objetivo"_s,
                                              u"LEI_Numero"_s, u"DECR_Numero"_s}),
                 esperado);
        // Commitment 12 is expected to appear as "00000000012/2013" in the process number and as
        // "000012/2013" in the commitment number. The limit date is expected to be the last day of
        // the advance's month.
        AmbienteGeracao::confere(ds, 0,
                                 {{"SOLIC_NumProcesso", u"00000000012/2013"_s},
                                  {"ADTO_Data", u"05/03/2013"_s},
                                  {"ADTO_DataLimite", u"31/03/2013"_s},
                                  {"ADTO_Valor", u"1500.00"_s},
                                  {"ORG_Codigo", u"03"_s},
                                  {"UNOR_Codigo", u"001"_s},
                                  {"EMP_Numero", u"000012/2013"_s}});
    }

    // ---------------------------------------------- refunds, accounts, documents and requests

    void contasDoAdiantamento()
    {
        QVERIFY(empenho(1, 12, QDate(2013, 3, 5)));
        // Commitment 40 is a type-DA refund of advance 1. It is stored as -80.50 and expected in
        // the file as 80.50.
        QVERIFY(empenho(2, 40, QDate(2013, 3, 20),
                        {{u"TPEM"_s, u"DA"_s}, {u"PKEMPA"_s, 1}, {u"VADEM"_s, u"-80.50"_s}}));
        QVERIFY(inserir("DESPESAD", {{u"PKEMP"_s, 1},
                                     {u"NUMSUB"_s, 1},
                                     {u"DTPRESTACAO"_s, QDate(2013, 3, 18)},
                                     {u"MATRICULA"_s, u"MAT-0042"_s}}));
        // The two documents store "700.1" and "700.2", which are expected back as "700.10" and
        // "700.20".
        for (int i = 1; i <= 2; ++i)
            QVERIFY(inserir("DESPESADDOC", {{u"PKEMP"_s, 1},
                                            {u"NUMSUB"_s, 1},
                                            {u"DOCUM"_s, u"NF %1"_s.arg(i)},
                                            {u"NOME"_s, u"PAPELARIA"_s},
                                            {u"PRODU"_s, u"MATERIAL"_s},
                                            {u"TOTAL"_s, u"700.%1"_s.arg(i)}}));
        // The payment date, 7 March, is expected as SOLIC_DataProcesso of the request.
        QVERIFY(inserir("DESSUB", {{u"PKEMP"_s, 1},
                                   {u"NUMSUB"_s, 1},
                                   {u"DATAE"_s, QDate(2013, 3, 6)},
                                   {u"VADEM"_s, u"1500.00"_s},
                                   {u"DTPAG"_s, QDate(2013, 3, 7)}}));

        const DataSet devolucao = m_amb->gerarELer("DEVOLUCAO_ADIANTAMENTO");
        QCOMPARE(devolucao.recordCount(), 1);
        // The refund names its own commitment as the process.
        AmbienteGeracao::confere(devolucao, 0,
                                 {{"SOLIC_NumProcesso", u"00000000040/2013"_s},
                                  {"PESS_Matricula", u"0000000042"_s},
                                  {"ADTO_Tipo", u"1"_s},
                                  {"DVADTO_Data", u"20/03/2013"_s},
                                  {"DVADTO_TipoDocumento", u"2"_s},
                                  {"DVADTO_NumDocumento", u"40"_s},
                                  {"DVADTO_Valor", u"80.50"_s}});

        const DataSet prestacao = m_amb->gerarELer("PRESTACAO_CONTAS_ADIANTAMENTO");
        QCOMPARE(prestacao.recordCount(), 1);
        AmbienteGeracao::confere(prestacao, 0,
                                 {{"SOLIC_NumProcesso", u"00000000012/2013"_s},
                                  {"PESS_Matricula", u"0000000042"_s},
                                  {"PCAD_Data", u"18/03/2013"_s},
                                  {"PCAD_Aprovada", u"S"_s},
                                  {"PCAD_MotivoNaoAprovacao", QString()}});

        const DataSet documentos = m_amb->gerarELer("PRESTACAO_CONTAS_ADIANT_DOC");
        QCOMPARE(AmbienteGeracao::linhas(documentos, {u"PCADDOC_NumDocumento"_s, u"PCADDOC_TipoDocumento"_s,
                                                      u"PCADDOC_CPF_CNPJ"_s, u"PCADDOC_Valor"_s}),
                 (QStringList{u"NF 1|9||700.10"_s, u"NF 2|9||700.20"_s}));

        const DataSet solicitacao = m_amb->gerarELer("SOLICITACAO");
        QCOMPARE(solicitacao.recordCount(), 1);
        AmbienteGeracao::confere(solicitacao, 0,
                                 {{"SOLIC_NumProcesso", u"00000000012/2013"_s},
                                  {"SOLIC_Tipo", u"2"_s},
                                  {"SOLIC_DataProcesso", u"07/03/2013"_s},
                                  {"PESS_Matricula", u"0000000042"_s},
                                  {"SOLIC_Descricao", u"ADIANTAMENTO PARA PEQUENAS DESPESAS"_s},
                                  {"VEIC_Identificacao", u" "_s}});
        // None of the four generations may add to the general error counter.
        QCOMPARE(g->ErrosGeral, 0);
    }

    void solicitacaoDeDiaria_data()
    {
        QTest::addColumn<QVariant>("matricula");
        QTest::addColumn<QVariant>("motivo");
        QTest::addColumn<QStringList>("mensagens");
        QTest::newRow("completa") << QVariant(u"MAT-9"_s) << QVariant(u"CURSO"_s) << QStringList{};
        // Without a registration, only a warning is expected. The file is still written, with the
        // registration as zeros (checked at 816).
        QTest::newRow("sem matrícula: advertência")
            << kNulo << QVariant(u"CURSO"_s)
            << QStringList{
                   u"ADVERTENCIA|ADVERTENCIA: Matricula do Fornecedor/Servidor não pode ser vazia (Empenho "
                   u"n.º 30)|"_s +
                   kResolverMatricula};
        QTest::newRow("sem descrição")
            << QVariant(u"MAT-9"_s) << kNulo
            << QStringList{
                   u"ERRO|Descrição da Solicitação não pode ser vazia (Empenho n.º 30)|Módulo Contas > "
                   u"Prestação de Contas > 1 - Adiantamentos"_s};
    }

    void solicitacaoDeDiaria()
    {
        QFETCH(QVariant, matricula);
        QFETCH(QVariant, motivo);
        QFETCH(QStringList, mensagens);
        // Committed on 25 February and paid on 2 March. The payment date is expected as the
        // process date, and the month of March puts it in this run.
        QVERIFY(empenho(
            1, 30, QDate(2013, 2, 25),
            {{u"TPEM"_s, u"OR"_s}, {u"CATEC"_s, u"3.3.90.14.00"_s}, {u"DTPAG"_s, QDate(2013, 3, 2)}}));
        QVERIFY(
            inserir("TCMCE_DIARIA", {{u"PKEMP"_s, 1}, {u"MATRICULA"_s, matricula}, {u"MOTIVO"_s, motivo}}));
        const DataSet ds = m_amb->gerarELer("SOLICITACAO");
        QCOMPARE(log(), mensagens);
        // Only a first line starting with ERRO means no file; a warning alone keeps the file.
        if (!mensagens.isEmpty() && mensagens.constFirst().startsWith(u"ERRO"_s)) {
            semArquivo("SOLICITACAO", 1);
            return;
        }
        // A warning leaves the file saved.
        QCOMPARE(ds.recordCount(), 1);
        AmbienteGeracao::confere(
            ds, 0,
            {{"SOLIC_NumProcesso", u"00000000030/2013"_s},
             {"SOLIC_Tipo", u"1"_s},
             {"SOLIC_DataProcesso", u"02/03/2013"_s},
             {"PESS_Matricula", matricula.isNull() ? u"0000000000"_s : u"0000000009"_s}});
    }

    // ------------------------------------------------------------------------------- DIARIA

    void diaria_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QVariant>("motivo");
        QTest::addColumn<QString>("identificacao");
        QTest::addColumn<QString>("cargo"); // CFPESS_Codigo|CFPESSD_TipoDiaria|CFPESSUG_Codigo
        QTest::addColumn<QStringList>("erros");
        // Besides the registration digits, the position code "1234-56" is expected as "1234.56"
        // and the creation-law number "4521" as "0000004521".
        QTest::newRow("matrícula com letras e hífen") << u"1"_s << QVariant(u"CURSO"_s) << u"0000000042"_s
                                                      << u"1234.56|1|0000004521"_s << QStringList{};
        QTest::newRow("CPF sem pontos")
            << u"2"_s << QVariant(u"CURSO"_s) << u"52998224725"_s << u"||"_s << QStringList{};
        QTest::newRow("tipo 3: nenhuma identificação")
            << u"3"_s << QVariant(u"CURSO"_s) << QString() << u"||"_s
            << QStringList{
                   u"ERRO|A Matricula ou CPF do Funcionário não pode ser vazio (CPF: 529.982.247-25)|"_s +
                   kResolverDiarias};
        // An empty type is stored as NULL. Together with a null motive it is expected to give two
        // errors, one for each.
        QTest::newRow("tipo vazio e sem objetivo")
            << QString() << kNulo << QString() << u"||"_s
            << QStringList{
                   u"ERRO|Tipo de Identificação do Funcionário não pode ser vazio (Nº Empenho: 30 - CPF: "
                   u"529.982.247-25). Alguns campos deste xml necessitam desta informação para serem "
                   u"preenchidos.|"_s +
                       kResolverDiarias,
                   u"ERRO|O conteúdo do campo \"DIAR_Objetivo\" (\"\") é obrigatório e deve estar "
                   u"preenchido com um valor válido|"_s +
                       kResolverDiarias};
    }

    void diaria()
    {
        QFETCH(QString, tipo);
        QFETCH(QVariant, motivo);
        QFETCH(QString, identificacao);
        QFETCH(QString, cargo);
        QFETCH(QStringList, erros);
        // Only commitment 1 qualifies. Commitment 2 is paid in April, and commitment 3 has
        // category 3.3.90.30.00.
        QVERIFY(empenho(
            1, 30, QDate(2013, 2, 25),
            {{u"TPEM"_s, u"OR"_s}, {u"CATEC"_s, u"3.3.90.14.00"_s}, {u"DTPAG"_s, QDate(2013, 3, 2)}}));
        // Paid in another month; not an allowance.
        QVERIFY(empenho(
            2, 31, QDate(2013, 2, 25),
            {{u"TPEM"_s, u"OR"_s}, {u"CATEC"_s, u"3.3.90.14.00"_s}, {u"DTPAG"_s, QDate(2013, 4, 2)}}));
        QVERIFY(empenho(
            3, 32, QDate(2013, 2, 25),
            {{u"TPEM"_s, u"OR"_s}, {u"CATEC"_s, u"3.3.90.30.00"_s}, {u"DTPAG"_s, QDate(2013, 3, 2)}}));
        // The same allowance row is attached to all three commitments, so only the commitments'
        // own columns decide which one is generated.
        for (int pk = 1; pk <= 3; ++pk)
            QVERIFY(inserir("TCMCE_DIARIA", {{u"PKEMP"_s, pk},
                                             {u"CPF"_s, u"529.982.247-25"_s},
                                             {u"MATRICULA"_s, u"MAT-0042"_s},
                                             {u"TIPO_IDENTIF"_s, tipo.isEmpty() ? kNulo : QVariant(tipo)},
                                             {u"DT_SAIDA"_s, QDate(2012, 12, 30)},
                                             {u"DT_CHEGADA"_s, QDate(2013, 1, 2)},
                                             {u"VLR_TOTAL"_s, u"540.00"_s},
                                             {u"QTD"_s, u"2.5"_s},
                                             {u"TIPODIARIA"_s, u"1 - Integral"_s},
                                             {u"NATUREZADIARIA"_s, u"01 - Curso"_s},
                                             {u"CARGO_CODIGO"_s, u"1234-56"_s},
                                             {u"DATADOCUMENTODIARIA"_s, QDate(2012, 12, 20)},
                                             {u"CARGOLEICRIACAO"_s, u"4521"_s},
                                             {u"CIDADE"_s, u"SINOP"_s},
                                             {u"MOTIVO"_s, motivo}}));
        const DataSet ds = m_amb->gerarELer("DIARIA");
        QCOMPARE(log(), erros);
        if (!erros.isEmpty()) {
            semArquivo("DIARIA", 1);
            return;
        }
        QCOMPARE(ds.recordCount(), 1);
        QCOMPARE(
            AmbienteGeracao::linhas(ds, {u"CFPESS_Codigo"_s, u"CFPESSD_TipoDiaria"_s, u"CFPESSUG_Codigo"_s}),
            QStringList{cargo});
        // The process and the commitment take the year of the departure.
        AmbienteGeracao::confere(ds, 0,
                                 {{"SOLIC_NumProcesso", u"00000000030/2012"_s},
                                  {"DIAR_IdentificBeneficiado", identificacao},
                                  {"DIAR_IdentificTipo", tipo.isEmpty() ? u"0"_s : tipo},
                                  {"DIAR_DataSaida", u"30/12/2012"_s},
                                  {"DIAR_Valor", u"540.00"_s},
                                  {"DIAR_QtdeDiaria", u"2.5"_s},
                                  {"DIAR_CidadeOrigem", u"CUIABÁ"_s},
                                  {"DIAR_Destino", u"SINOP"_s},
                                  {"UNOR_Codigo", u"001"_s},
                                  {"EMP_Numero", u"000030/2012"_s},
                                  {"DIAR_DataLiquidacao", u"02/03/2013"_s}});
    }

    // -------------------------------------------------------------- ANULACAO_ESTORNO_DIARIA

    void anulacaoDiaria_data()
    {
        QTest::addColumn<QVariant>("cpf");
        QTest::addColumn<QVariant>("matricula");
        QTest::addColumn<QString>("identificacao");
        QTest::addColumn<QString>("erro");
        // A valid CPF typed without punctuation is expected back formatted as 529.982.247-25.
        QTest::newRow("CPF válido") << QVariant(u"52998224725"_s) << kNulo << u"529.982.247-25"_s
                                    << QString();
        // A check digit that fails validation keeps the text as typed and gives " Inválido".
        QTest::newRow("CPF com dígito errado")
            << QVariant(u"529.982.247-26"_s) << kNulo << u"529.982.247-26"_s << u" Inválido"_s;
        QTest::newRow("CNPJ válido") << QVariant(u"04252011000110"_s) << kNulo << u"04.252.011/0001-10"_s
                                     << QString();
        QTest::newRow("CNPJ com dígito errado")
            << QVariant(u"04252011000111"_s) << kNulo << u"04.252.011/0001-11"_s << u" Inválido"_s;
        // Without a CPF, the registration's digits "0042" are used; four digits are not the length
        // of a CPF, so the case is rejected.
        QTest::newRow("sem CPF: a matrícula, que não tem o tamanho de um")
            << kNulo << QVariant(u"MAT-0042"_s) << u"0042"_s << u" Inválido"_s;
        QTest::newRow("sem CPF nem matrícula") << kNulo << kNulo << QString() << u" não pode ser vazio"_s;
    }

    void anulacaoDiaria()
    {
        QFETCH(QVariant, cpf);
        QFETCH(QVariant, matricula);
        QFETCH(QString, identificacao);
        QFETCH(QString, erro);
        // Annulled value 90.00. Commitment 2 annuls 0 and is expected to produce no record.
        QVERIFY(empenho(1, 30, QDate(2013, 3, 4),
                        {{u"TPEM"_s, u"OR"_s}, {u"CATEC"_s, u"3.3.90.14.00"_s}, {u"ANULA"_s, u"90.00"_s}}));
        // Nothing annulled.
        QVERIFY(empenho(2, 31, QDate(2013, 3, 4),
                        {{u"TPEM"_s, u"OR"_s}, {u"CATEC"_s, u"3.3.90.14.00"_s}, {u"ANULA"_s, u"0"_s}}));
        for (int pk = 1; pk <= 2; ++pk)
            QVERIFY(inserir("TCMCE_DIARIA", {{u"PKEMP"_s, pk},
                                             {u"CPF"_s, cpf},
                                             {u"MATRICULA"_s, matricula},
                                             {u"MOTIVO"_s, u"VIAGEM CANCELADA"_s}}));
        const DataSet ds = m_amb->gerarELer("ANULACAO_ESTORNO_DIARIA");
        // The expected message is the fixed prefix plus the row's suffix. For example, " Inválido"
        // gives "...(Empenho N.º: 30 Inválido".
        const QStringList esperado =
            erro.isEmpty() ? QStringList{}
                           : QStringList{u"ERRO|CPF do Beneficiado da Liquidação (Empenho N.º: 30"_s + erro +
                                         u'|' + kResolverAnulacao};
        QCOMPARE(log(), esperado);
        if (!erro.isEmpty()) {
            semArquivo("ANULACAO_ESTORNO_DIARIA", 1);
            return;
        }
        QCOMPARE(ds.recordCount(), 1);
        AmbienteGeracao::confere(ds, 0,
                                 {{"SOLIC_NumProcesso", u"00000000030/2013"_s},
                                  {"DIAR_IdentificBeneficiado", identificacao},
                                  {"AEDIAR_Data", u"04/03/2013"_s},
                                  {"AEDIAR_Valor", u"90.00"_s},
                                  {"AEDIAR_Motivo", u"VIAGEM CANCELADA"_s}});
    }

    // ---------------------------------------------------------------- INSCRICAO_RESTO_PAGAR

    /// Two remainders of 2012 under a processed and a not processed allocation; the processed one
    /// liquidated when `liquidado`.
    void restosAnteriores(bool liquidado)
    {
        // Two extra-budget allocations that differ in RPROC: "S" on 11, NULL on 12.
        QVERIFY(ficha(11, {{u"EXTRA"_s, u"S"_s}, {u"BALCO"_s, u"32110100000"_s}, {u"RPROC"_s, u"S"_s}}));
        QVERIFY(ficha(12, {{u"EXTRA"_s, u"S"_s}, {u"BALCO"_s, u"32110200000"_s}, {u"RPROC"_s, kNulo}}));
        // The previous-year columns shared by both remainders of 2012.
        const QVariantMap anterior{{u"TPEM"_s, u"OR"_s},
                                   {u"CODLO_ANT"_s, u"0204020"_s},
                                   {u"CFPRO_ANT"_s, u"12.361.0010.2011"_s},
                                   {u"CATEC_ANT"_s, u"3.3.90.39.05"_s},
                                   {u"GRUPO_TCE"_s, u"102"_s}};
        QVariantMap processado = anterior;
        processado.insert(u"FICHA"_s, 11);
        processado.insert(u"CODIF"_s, 8);
        // The processed remainder 501 goes to supplier 8, whose CNPJ is expected as CG. Remainder
        // 502 keeps supplier 7's CPF.
        QVERIFY(empenho(101, 501, QDate(2012, 6, 10), processado));
        QVariantMap naoProcessado = anterior;
        naoProcessado.insert(u"FICHA"_s, 12);
        // Without GRUPO_TCE, remainder 502 is expected with source 999.
        naoProcessado.remove(u"GRUPO_TCE"_s);
        QVERIFY(empenho(102, 502, QDate(2012, 7, 11), naoProcessado));
        // The liquidation of 20 August 2012 is expected as the exigibility date of the processed
        // remainder.
        if (liquidado)
            QVERIFY(inserir("DESSUB", {{u"PKEMP"_s, 101},
                                       {u"NUMSUB"_s, 1},
                                       {u"DATAE"_s, QDate(2012, 8, 20)},
                                       {u"VADEM"_s, u"1500.00"_s}}));
    }

    void inscricao_data()
    {
        QTest::addColumn<Grupos::Grupo>("grupo");
        QTest::addColumn<QString>("mes");
        QTest::addColumn<bool>("liquidado");
        QTest::addColumn<QStringList>(
            "esperado"); // EMP_Numero|IRP_Tipo|IRP_Valor|CG|FN|SFN|FREC|Exigibilidade
        QTest::addColumn<QStringList>("erros");
        QTest::newRow("carga inicial")
            << Grupos::Grupo::CargaInicial << QString() << true
            << QStringList{u"000501/2012|2|1500.00|04.252.011/0001-10|12|361|102|20/08/2012"_s,
                           u"000502/2012|1|1500.00|529.982.247-25|12|361|999|"_s}
            << QStringList{};
        // Without the liquidation, the processed remainder has no exigibility date. That error
        // stops the file, while both records are still counted.
        QTest::newRow("processado nunca liquidado")
            << Grupos::Grupo::CargaInicial << QString() << false
            << QStringList{u"000501/2012|2|1500.00|04.252.011/0001-10|12|361|102|"_s,
                           u"000502/2012|1|1500.00|529.982.247-25|12|361|999|"_s}
            << QStringList{
                   u"ERRO|Informe da Data da Exigibilidade quando o Tipo for = 2 (Processado).  Empenho: "
                   u"000501/2012| Sistema Contas > Empenho "_s};
        // In December, the year's registration from FRESPA splits into two rows. The 200.00 not
        // processed takes allocation 3's source, 103. The 300.00 processed takes the commitment's
        // source, 101, and the liquidation date 05/12/2013.
        QTest::newRow("mensal de dezembro")
            << Grupos::Grupo::Mensal << u"12"_s << true
            << QStringList{u"000020/2013|1|200.00|529.982.247-25|04|122|103|"_s,
                           u"000020/2013|2|300.00|529.982.247-25|04|122|101|05/12/2013"_s}
            << QStringList{};
        // Carga inicial rows name no month; a monthly run for November is expected to produce no
        // records and no errors.
        QTest::newRow("mensal de outro mês")
            << Grupos::Grupo::Mensal << u"11"_s << true << QStringList{} << QStringList{};
    }

    void inscricao()
    {
        QFETCH(Grupos::Grupo, grupo);
        QFETCH(QString, mes);
        QFETCH(bool, liquidado);
        QFETCH(QStringList, esperado);
        QFETCH(QStringList, erros);
        restosAnteriores(liquidado);
        // The registration at the end of 2013 of a commitment of the year (its allocation's source
        // for the part not processed, the commitment's for the processed).
        QVERIFY(ficha(3, {{u"GRUPO_TCE"_s, u"103"_s}}));
        QVERIFY(empenho(201, 20, QDate(2013, 11, 5),
                        {{u"TPEM"_s, u"OR"_s}, {u"FICHA"_s, 3}, {u"GRUPO_TCE"_s, u"101"_s}}));
        QVERIFY(inserir("DESSUB", {{u"PKEMP"_s, 201},
                                   {u"NUMSUB"_s, 1},
                                   {u"DATAE"_s, QDate(2013, 12, 5)},
                                   {u"VADEM"_s, u"300.00"_s}}));
        QVERIFY(inserir("FRESPA", {{u"EMPRESA"_s, 1},
                                   {u"PKEMP"_s, 201},
                                   {u"NEMPG"_s, 20},
                                   {u"DATAE"_s, QDate(2013, 11, 5)},
                                   {u"CODIF"_s, 7},
                                   {u"CODLO_ANT"_s, u"0204020"_s},
                                   {u"CFPRO"_s, u"04.122.0001.2001"_s},
                                   {u"PROCESSADO"_s, u"300.00"_s},
                                   {u"NPROCESSADO"_s, u"200.00"_s}}));
        // The group and month change only after the rows exist, so the generator of this case runs
        // in that group's folder.
        m_amb->grupo(grupo, mes);
        const DataSet ds = m_amb->gerarELer("INSCRICAO_RESTO_PAGAR");
        QCOMPARE(log(), erros);
        if (!erros.isEmpty()) {
            // The counted records equal the expected rows, so the processed-never-liquidated case
            // counts 2.
            semArquivo("INSCRICAO_RESTO_PAGAR", int(esperado.size()));
            return;
        }
        QCOMPARE(AmbienteGeracao::linhas(ds, {u"EMP_Numero"_s, u"IRP_Tipo"_s, u"IRP_Valor"_s,
                                              u"CG_Identificacao"_s, u"FN_Codigo"_s, u"SFN_Codigo"_s,
                                              u"FREC_Codigo"_s, u"IRP_DataExigibilidade"_s}),
                 esperado);
        // Organ and unit are checked only when the file has a record.
        if (!esperado.isEmpty())
            AmbienteGeracao::confere(ds, 0, {{"ORG_Codigo", u"04"_s}, {"UNOR_Codigo", u"002"_s}});
    }

    // ---------------------------------------------------------------- MOVIMENTO_RESTO_PAGAR

    void movimento_data()
    {
        QTest::addColumn<QStringList>("movimentos"); // kind|value|account
        QTest::addColumn<QStringList>("esperado");   // EMP|Tipo|Data|Modalidade|Valor|Motivo|Justificativa
        const QString pago = u"AQUISIÇÃO DE SERVIÇOS"_s;
        // A payment from account 1 is expected as modality 3 and one from account 2 as modality 2.
        // Positive payments carry the history set at 1094 as justification.
        QTest::newRow("pagamento em caixa") << QStringList{u"pagamento|250.00|1"_s}
                                            << QStringList{u"000501/2012|2|12/03/2013|3|250.00||"_s + pago};
        QTest::newRow("pagamento por banco") << QStringList{u"pagamento|250.00|2"_s}
                                             << QStringList{u"000501/2012|2|12/03/2013|2|250.00||"_s + pago};
        // Negative payments are expected as modality 5, keeping their sign and no justification,
        // with the -60.00 row before the -40.00 one.
        QTest::newRow("anulações de pagamento: modalidade 5 com valor negativo")
            << QStringList{u"pagamento|-40.00|1"_s, u"pagamento|-60.00|2"_s}
            << QStringList{u"000501/2012|2|12/03/2013|5|-60.00||"_s,
                           u"000501/2012|2|12/03/2013|5|-40.00||"_s};
        // A negative liquidation is expected as a reversal, modality 9, with its value made
        // positive: -100.00 becomes 100.00.
        QTest::newRow("liquidação e estorno")
            << QStringList{u"liquidacao|300.00|"_s, u"liquidacao|-100.00|"_s}
            << QStringList{u"000501/2012|2|10/03/2013|4|300.00||"_s,
                           u"000501/2012|2|10/03/2013|9|100.00||"_s};
        // A cancellation of -70.00 is expected as modality 1 with 70.00, its history as motive,
        // and no justification.
        QTest::newRow("cancelamento") << QStringList{u"cancelamento|-70.00|"_s}
                                      << QStringList{u"000501/2012|2|15/03/2013|1|70.00|PRESCRIÇÃO|"_s};
    }

    void movimento()
    {
        QFETCH(QStringList, movimentos);
        QFETCH(QStringList, esperado);
        restosAnteriores(true);
        // Every commitment gets the same history, so the expected justification text is known.
        QVERIFY(exec(u"UPDATE DESPES SET PRODU = 'AQUISIÇÃO DE SERVIÇOS'"_s));
        QVERIFY(inserir("DESCON", {{u"CONTA"_s, 1}, {u"EMPRESA"_s, 1}, {u"BALCO"_s, u"31110100000"_s}}));
        QVERIFY(inserir("DESCON", {{u"CONTA"_s, 2}, {u"EMPRESA"_s, 1}, {u"BALCO"_s, u"31140100000"_s}}));
        // Payment IDs count up from 1. Liquidation NUMSUB starts at 11, clear of the NUMSUB 1 that
        // restosAnteriores(true) inserts.
        int id = 0;
        int numsub = 10;
        for (const QString &m : movimentos) {
            const QStringList p = m.split(u'|');
            if (p[0] == u"pagamento") {
                QVERIFY(inserir("RATEIO_PAGAMENTO", {{u"ID"_s, ++id},
                                                     {u"PKEMP"_s, 101},
                                                     {u"NUMSUB"_s, 1},
                                                     {u"DTLAN"_s, QDate(2013, 3, 12)},
                                                     {u"VALOR"_s, p[1]},
                                                     {u"CONTA"_s, p[2].toInt()}}));
            } else if (p[0] == u"liquidacao") {
                QVERIFY(inserir("DESSUB", {{u"PKEMP"_s, 101},
                                           {u"NUMSUB"_s, ++numsub},
                                           {u"DATAE"_s, QDate(2013, 3, 10)},
                                           {u"VADEM"_s, p[1]}}));
            } else {
                // The cancellation is a type-AN commitment pointing at remainder 101. Its primary
                // key is fixed at 301, so each data row holds at most one cancellation.
                QVERIFY(empenho(301, 501, QDate(2013, 3, 15),
                                {{u"TPEM"_s, u"AN"_s},
                                 {u"PKEMPA"_s, 101},
                                 {u"FICHA"_s, 11},
                                 {u"VADEM"_s, p[1]},
                                 {u"PRODU"_s, u"PRESCRIÇÃO"_s},
                                 {u"CODLO_ANT"_s, u"0204020"_s}}));
            }
        }
        const DataSet ds = m_amb->gerarELer("MOVIMENTO_RESTO_PAGAR");
        QCOMPARE(
            AmbienteGeracao::linhas(ds, {u"EMP_Numero"_s, u"IRP_Tipo"_s, u"MOVRP_Data"_s,
                                         u"TMOVRP_ModalidadeMovimento"_s, u"MOVRP_Valor"_s,
                                         u"MOVRP_MotivoCancelamento"_s, u"MOVRP_JustificativaForaOrdem"_s}),
            esperado);
        AmbienteGeracao::confere(ds, 0, {{"ORG_Codigo", u"04"_s}, {"UNOR_Codigo", u"002"_s}});
        QCOMPARE(g->ErrosGeral, 0);
    }

    void movimentoSemUnidade()
    {
        restosAnteriores(true);
        // Clearing CODLO_ANT on every commitment leaves remainder 502 without organ or unit, which
        // is expected to reject its file.
        QVERIFY(exec(u"UPDATE DESPES SET CODLO_ANT = NULL"_s));
        QVERIFY(inserir("DESSUB", {{u"PKEMP"_s, 102},
                                   {u"NUMSUB"_s, 2},
                                   {u"DATAE"_s, QDate(2013, 3, 10)},
                                   {u"VADEM"_s, u"10.00"_s}}));
        m_amb->gerarELer("MOVIMENTO_RESTO_PAGAR");
        semArquivo("MOVIMENTO_RESTO_PAGAR", 1);
        const QString erro =
            u"ERRO|Unidade Orçamentária Inválido (Empenho n.º 00502/2012)|Módulo Contas > Despesa > Empenho"_s;
        // The organ's and the unit's errors have the same text: the log keeps one.
        QCOMPARE(log(), QStringList{erro});
        // The organ error and the unit error share one text, so the log keeps it once and
        // ErroIgnorado counts the dropped duplicate.
        QCOMPARE(g->ErroIgnorado, 1);
        m_amb->gerarELer("ITEM_RESTO_PAGAR_NAO_PROCESSAD");
        semArquivo("ITEM_RESTO_PAGAR_NAO_PROCESSAD", 1);
        // The counter accumulates over both generations in the frame, one error each, giving 2.
        QCOMPARE(g->ErrosGeral, 2);
    }

    // ------------------------------------------------------- ITEM_RESTO_PAGAR_NAO_PROCESSAD

    void itens()
    {
        restosAnteriores(true);
        // Two liquidations of 100.25 on 10 March are expected as a single item of 200.50. The
        // April liquidation of 7.00 falls outside the March run.
        for (int i = 0; i < 2; ++i)
            QVERIFY(inserir("DESSUB", {{u"PKEMP"_s, 102},
                                       {u"NUMSUB"_s, 10 + i},
                                       {u"DATAE"_s, QDate(2013, 3, 10)},
                                       {u"VADEM"_s, u"100.25"_s}}));
        QVERIFY(inserir("DESSUB", {{u"PKEMP"_s, 102},
                                   {u"NUMSUB"_s, 12},
                                   {u"DATAE"_s, QDate(2013, 4, 10)},
                                   {u"VADEM"_s, u"7.00"_s}}));
        const DataSet ds = m_amb->gerarELer("ITEM_RESTO_PAGAR_NAO_PROCESSAD");
        QCOMPARE(ds.recordCount(), 1);
        // The liquidations of a day are summed; the detail is always 00, without quantity.
        AmbienteGeracao::confere(ds, 0,
                                 {{"ORG_Codigo", u"04"_s},
                                  {"UNOR_Codigo", u"002"_s},
                                  {"EMP_Numero", u"000502/2012"_s},
                                  {"IRP_Tipo", u"1"_s},
                                  {"MOVRP_Data", u"10/03/2013"_s},
                                  {"TMOVRP_ModalidadeMovimento", u"4"_s},
                                  {"ELDE_Codigo", u"39"_s},
                                  {"SELDE_Codigo", u"05"_s},
                                  {"DELDE_Codigo", u"00"_s},
                                  {"IRP_Quantidade", QString()},
                                  {"IRP_UnidadeMedida", u"99"_s},
                                  {"IRP_Valor", u"200.50"_s}});
        QCOMPARE(g->ErrosGeral, 0);
    }
};

// Runs the test class without creating a GUI application.
QTEST_GUILESS_MAIN(TstAdiantamento)
#include "tst_adiantamento.moc"
