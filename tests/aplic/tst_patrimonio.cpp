// The asset files (movable goods, real estate, their commitments, write-offs and loans for use),
// on real rows.

#include "aplic/Aplic2013.h"
#include "aplic/Grupos.h"
#include "aplic/Patrimonio.h"
#include "support/AmbienteGeracao.h"

#include <QDate>
#include <QSqlQuery>
#include <QTest>

namespace {

// Tests the generation of the asset files (movable goods, real estate, their commitments,
// write-offs and loans for use) by writing rows into the database through the Ambiente helpers and
// comparing the generated records and the error log. Ambiente extends AmbienteGeracao with two
// entities and one sector each; bem and movimento then add an asset row and its movements, always
// for entity 1 and sector 1 unless `extra` overrides those columns. Each test sets up its rows
// first, then calls gerarELer or gerar. Where a test checks a second case on the same data, it
// calls novoFrame before generating again. Failures show up as logged
// "ERRO|file|count|message|path" lines, and a file with errors is not written.
const QVariant kNulo{QMetaType::fromType<QString>()};

/// The generation frame with two sectors (entity 1 and entity 2) and helpers for assets.
struct Ambiente : AmbienteGeracao
{
    // Builds two entities with their organ/unit codes (entity 1 → "02"/"01", entity 2 → "01"/"01")
    // and one sector for each. Sector 1 is the one bem uses by default, and its name later shows
    // up as the loan item's location.
    Ambiente()
    {
        // If the base frame is not usable, nothing is inserted; each test then fails at its own
        // QVERIFY(a.valido()).
        if (!valido())
            return;
        QVERIFY(inserir("PT_CADPATD", {{u"CODIGO_DES"_qs, 1},
                                       {u"EMPRESA_DES"_qs, 1},
                                       {u"ORGAO_DES"_qs, u"02"_qs},
                                       {u"UNIDADE_DES"_qs, u"01"_qs}}));
        QVERIFY(inserir("PT_CADPATD", {{u"CODIGO_DES"_qs, 2},
                                       {u"EMPRESA_DES"_qs, 2},
                                       {u"ORGAO_DES"_qs, u"01"_qs},
                                       {u"UNIDADE_DES"_qs, u"01"_qs}}));
        QVERIFY(inserir("PT_CADPATS", {{u"CODIGO_SET"_qs, 1},
                                       {u"CODIGO_DES_SET"_qs, 1},
                                       {u"NOSET_SET"_qs, u"ALMOXARIFADO CENTRAL"_qs}}));
        QVERIFY(
            inserir("PT_CADPATS",
                    {{u"CODIGO_SET"_qs, 2}, {u"CODIGO_DES_SET"_qs, 2}, {u"NOSET_SET"_qs, u"PLENÁRIO"_qs}}));
    }

    /// An asset of entity 1, sector 1, group 12, plate `chapa`; `extra` adds or replaces columns.
    bool bem(int codigo, const QString &chapa, const QString &conta, const QString &origem,
             const QDate &aquisicao, const QVariantMap &extra = {})
    {
        // The defaults give every asset the grouped key "12" + plate, so plate "345" becomes
        // "00000000000000012345" in the files.
        QVariantMap v{{u"CODIGO_PAT"_qs, codigo},
                      {u"EMPRESA_PAT"_qs, 1},
                      {u"CODIGO_GRU_PAT"_qs, 12},
                      {u"CHAPA_PAT"_qs, chapa},
                      {u"DISCR_PAT"_qs, u"MESA DE ESCRITÓRIO"_qs},
                      {u"BALCO_PAT"_qs, conta},
                      {u"ORIG_PAT"_qs, origem},
                      {u"DATAE_PAT"_qs, aquisicao},
                      {u"CODIGO_SET_PAT"_qs, 1}};
        // QVariantMap::insert(map) replaces keys already present, so `extra` can override any
        // default, such as EMPRESA_PAT or ORIG_PAT.
        v.insert(extra);
        return inserir("PT_CADPAT", v);
    }
    // One row of PT_MOVBEM for asset `bem`. The tests use type A for the acquisition, R for other
    // value changes and B for write-offs (with CODIGO_BAI_MOV naming the reason). `valor` is
    // passed as text so the decimal is written exactly.
    bool movimento(int bem, const QString &tipo, const QDate &data, const QString &valor,
                   const QVariantMap &extra = {})
    {
        QVariantMap v{{u"CODIGO_PAT_MOV"_qs, bem},
                      {u"TIPO_MOV"_qs, tipo},
                      {u"DATA_MOV"_qs, data},
                      {u"VALOR_MOV"_qs, valor}};
        v.insert(extra);
        return inserir("PT_MOVBEM", v);
    }
    /// The first column of the first row of `sql`.
    QString valorSql(const QString &sql)
    {
        // Runs on the frame's own connection, so it sees the rows inserted by this Ambiente.
        QSqlQuery q(dm.Conexao());
        // A failed query and a query with no rows both return an empty string, the same as an
        // empty value.
        return q.exec(sql) && q.next() ? q.value(0).toString() : QString();
    }
    // A write-off reason in PT_CADBAI; the modality tests depend on its description text.
    bool motivoBaixa(int codigo, const QString &descricao)
    {
        return inserir("PT_CADBAI", {{u"CODIGO_BAI"_qs, codigo}, {u"DESCRICAO_BAI"_qs, descricao}});
    }
    // A supplier in DESFOR. The tests store the CNPJ formatted here but raw in the asset rows, and
    // the generator still has to match the two.
    bool fornecedor(int codigo, const QString &nome, const QString &cnpj)
    {
        return inserir("DESFOR", {{u"CODIF"_qs, codigo}, {u"NOME"_qs, nome}, {u"INSMF"_qs, cnpj}});
    }
};

// Accounting groups used as BALCO_PAT: kMovel makes an asset go to the movable files, kImovel to
// the real-estate ones.
const QString kMovel = u"331110100"_qs;
const QString kImovel = u"331210100"_qs;

} // namespace

// Qt Test class. QtTest runs each private slot as a test, and a slot named X_data supplies the
// rows that QFETCH reads in X.
class TstPatrimonio : public QObject
{
    Q_OBJECT

private slots:
    // The key keeps only the digits of group and plate and left-pads them with zeros to 20 places.
    // For example, "12-A/345" becomes "12345" and then "00000000000000012345"; an empty input
    // gives twenty zeros.
    void chaveDoBem_data()
    {
        QTest::addColumn<QString>("grupoChapa");
        QTest::addColumn<QString>("chave");
        QTest::newRow("grupo 12 chapa 345") << u"12345"_qs << u"00000000000000012345"_qs;
        QTest::newRow("separadores") << u"12-A/345"_qs << u"00000000000000012345"_qs;
        QTest::newRow("vazia") << QString() << u"00000000000000000000"_qs;
    }
    void chaveDoBem()
    {
        QFETCH(QString, grupoChapa);
        QFETCH(QString, chave);
        QCOMPARE(Patrimonio::chave(grupoChapa), chave);
    }

    // Origin letter to acquisition type: C→1, D→2, F→3, and both P and I→4. O, and an empty
    // origin, fall back to 1.
    void tipoAquisicao_data()
    {
        QTest::addColumn<QString>("origem");
        QTest::addColumn<int>("tipo");
        for (const auto &[o, t] :
             {std::pair{"C", 1}, {"D", 2}, {"F", 3}, {"P", 4}, {"I", 4}, {"O", 1}, {"", 1}})
            QTest::newRow(o) << QString::fromLatin1(o) << t;
    }
    void tipoAquisicao()
    {
        QFETCH(QString, origem);
        QFETCH(int, tipo);
        QCOMPARE(Patrimonio::tipoAquisicao(origem), tipo);
    }

    void numeroPortaria()
    {
        // Only the digits of the number are kept and padded to 11 places, then "/" and the year:
        // "Port. 7" with "2013" gives "00000000007/2013".
        QCOMPARE(Patrimonio::numeroPortaria(u"Port. 7", u"2013"), u"00000000007/2013"_qs);
    }

    // Working year 2013: which movable assets the initial load reports, and their value at the
    // start of the year.
    void bensMoveisCargaInicial_data()
    {
        QTest::addColumn<QString>("conta");
        QTest::addColumn<QString>("origem");
        QTest::addColumn<QString>("origemTipo");
        QTest::addColumn<QDate>("aquisicao");
        QTest::addColumn<QDate>("baixa");
        QTest::addColumn<bool>("noArquivo");
        // A default QDate is invalid, which the test turns into NULL write-off columns.
        const QDate semBaixa;
        // The cases: an active asset is reported, and one written off during the working year is
        // still reported because it existed on 1 January. Write-offs before the year, real estate,
        // goods received on loan and goods acquired in 2013 are left out, while goods ceded on
        // loan stay in.
        QTest::newRow("ativo") << kMovel << u"C"_qs << QString() << QDate(2010, 5, 10) << semBaixa << true;
        QTest::newRow("baixado em março do ano")
            << kMovel << u"C"_qs << QString() << QDate(2010, 5, 10) << QDate(2013, 3, 15) << true;
        QTest::newRow("baixado em 2012")
            << kMovel << u"C"_qs << QString() << QDate(2010, 5, 10) << QDate(2012, 8, 1) << false;
        QTest::newRow("imóvel") << kImovel << u"C"_qs << QString() << QDate(2010, 5, 10) << semBaixa << false;
        QTest::newRow("recebido em comodato")
            << kMovel << u"O"_qs << u"recebido"_qs << QDate(2010, 5, 10) << semBaixa << false;
        QTest::newRow("cedido em comodato")
            << kMovel << u"O"_qs << u"CEDIDO"_qs << QDate(2010, 5, 10) << semBaixa << true;
        QTest::newRow("adquirido no ano")
            << kMovel << u"C"_qs << QString() << QDate(2013, 1, 2) << semBaixa << false;
    }
    void bensMoveisCargaInicial()
    {
        QFETCH(QString, conta);
        QFETCH(QString, origem);
        QFETCH(QString, origemTipo);
        QFETCH(QDate, aquisicao);
        QFETCH(QDate, baixa);
        QFETCH(bool, noArquivo);
        Ambiente a;
        QVERIFY(a.valido());
        // The write-off date and reason code are set together, both NULL for the active cases, so
        // the only difference between the rows is the date.
        QVERIFY(a.bem(
            1, u"345"_qs, conta, origem, aquisicao,
            {{u"NOTA_PAT"_qs, u"123"_qs},
             {u"ORIGTIPO_PAT"_qs, origemTipo.isEmpty() ? kNulo : QVariant(origemTipo)},
             {u"DTPAG_PAT"_qs, baixa.isValid() ? QVariant(baixa) : QVariant(QMetaType::fromType<QDate>())},
             {u"CODIGO_BAI_PAT"_qs, baixa.isValid() ? QVariant(1) : QVariant(QMetaType::fromType<int>())}}));
        QVERIFY(a.movimento(1, u"A"_qs, aquisicao, u"1000.00"_qs));
        QVERIFY(a.movimento(1, u"R"_qs, QDate(2012, 12, 31), u"-100.00"_qs));
        // With an acquisition before 2013 the start-of-year value is 1000.00 − 100.00 = 900.00.
        // This 50.00 falls on 1 January, inside the working year, so it does not count.
        QVERIFY(a.movimento(1, u"R"_qs, QDate(2013, 1, 1), u"50.00"_qs)); // after the start of the year
        // Switching to the initial-load group makes the generator report what existed at the start
        // of the year instead of the month's movements.
        a.grupo(Grupos::Grupo::CargaInicial);
        const DataSet ds = a.gerarELer("BENS_MOVEIS");
        // Each case holds a single asset, so the file has either exactly one record or none.
        QCOMPARE(ds.recordCount(), noArquivo ? 1 : 0);
        if (noArquivo)
            AmbienteGeracao::confere(
                ds, 0,
                {{"MOV_NumRP", u"00000000000000012345"_qs},
                 {"MOV_ValAquisicao", aquisicao.year() < 2013 ? u"900.00"_qs : u"1050.00"_qs},
                 {"MOV_DataAquisicao", aquisicao.toString(u"dd/MM/yyyy"_qs)},
                 {"MOV_TipoAquisicao", u"1"_qs},
                 {"MOV_NumNF", u"123"_qs}});
    }

    // A month's movable assets: what each way of acquisition writes and checks.
    void bensMoveisMensal_data()
    {
        // Extra asset columns for each case; ORIG_PAT also serves as the origin passed to bem.
        QTest::addColumn<QVariantMap>("colunas");
        QTest::addColumn<QStringList>("esperado"); // tipo|NF|CPF|nome|motivo
        // The exact log lines expected. An empty list means the file is written and its record is
        // checked.
        QTest::addColumn<QStringList>("log");
        // The path that error lines point to. Some messages put the asset code before this path
        // and others after it, so the strings below must match character for character.
        const QString res = u"Módulo Patrimônio > Menu Patrimônio > Cadastro de Bens"_qs;
        const QString codigo = u"(GRUPO: 12 - CHAPA: 345)"_qs;
        QTest::newRow("compra com nota")
            << QVariantMap{{u"ORIG_PAT"_qs, u"C"_qs}, {u"NOTA_PAT"_qs, u"4567"_qs}}
            << QStringList{u"1"_qs, u"4567"_qs, {}, {}, {}} << QStringList{};
        // A purchase needs an invoice number; without NOTA_PAT the file gets one error naming
        // group 12 and plate 345.
        QTest::newRow("compra sem nota")
            << QVariantMap{{u"ORIG_PAT"_qs, u"C"_qs}} << QStringList{u"1"_qs, {}, {}, {}, {}}
            << QStringList{u"ERRO|BENS_MOVEIS.XML|1|Campo Nota Fiscal não pode ser vazio "_qs + codigo +
                           u'|' + res};
        // For a donation the invoice is not written even if present. The raw CPF/CNPJ is
        // formatted: 12345678000195 becomes 12.345.678/0001-95.
        QTest::newRow("doação com doador")
            << QVariantMap{{u"ORIG_PAT"_qs, u"D"_qs},
                           {u"NOTA_PAT"_qs, u"4567"_qs},
                           {u"CPFCNPJ_DOACAO_PAT"_qs, u"12345678000195"_qs},
                           {u"NOME_DOACAO_PAT"_qs, u"JOSÉ DOADOR"_qs}}
            << QStringList{u"2"_qs, {}, u"12.345.678/0001-95"_qs, u"JOSÉ DOADOR"_qs, {}} << QStringList{};
        // With no donor name, the name is taken from the supplier whose CNPJ matches the donor's
        // digits (supplier 7, inserted by the test).
        QTest::newRow("doação com nome do fornecedor")
            << QVariantMap{{u"ORIG_PAT"_qs, u"D"_qs}, {u"CPFCNPJ_DOACAO_PAT"_qs, u"12345678000195"_qs}}
            << QStringList{u"2"_qs, {}, u"12.345.678/0001-95"_qs, u"COMÉRCIO ALFA LTDA"_qs, {}}
            << QStringList{};
        // A donation with neither donor document nor name logs two errors, in this order.
        QTest::newRow("doação sem doador")
            << QVariantMap{{u"ORIG_PAT"_qs, u"D"_qs}} << QStringList{u"2"_qs, {}, {}, {}, {}}
            << QStringList{
                   u"ERRO|BENS_MOVEIS.XML|1|Número do CPF/CPNJ do Doador do Bem não pode ser vazio|"_qs +
                       res + u" (GRUPO: 12 - CHAPA: 345)"_qs,
                   u"ERRO|BENS_MOVEIS.XML|1|Nome do Doador do Bem não pode ser vazio|"_qs + res +
                       u" (GRUPO: 12 - CHAPA: 345)"_qs};
        // An incorporation (origin I) gets type 4 and the fixed reason "Incorporação de Balanço";
        // the invoice is not written.
        QTest::newRow("incorporação")
            << QVariantMap{{u"ORIG_PAT"_qs, u"I"_qs}, {u"NOTA_PAT"_qs, u"4567"_qs}}
            << QStringList{u"4"_qs, {}, {}, {}, u"Incorporação de Balanço"_qs} << QStringList{};
        // A description made only of a space counts as empty, so the asset is rejected even though
        // its origin F is valid.
        QTest::newRow("sem descrição")
            << QVariantMap{{u"ORIG_PAT"_qs, u"F"_qs}, {u"DISCR_PAT"_qs, u" "_qs}}
            << QStringList{u"3"_qs, {}, {}, {}, {}}
            << QStringList{u"ERRO|BENS_MOVEIS.XML|1|Descrição do Bem não pode ser vazio "_qs + codigo + u'|' +
                           res};
    }
    void bensMoveisMensal()
    {
        QFETCH(QVariantMap, colunas);
        QFETCH(QStringList, esperado);
        QFETCH(QStringList, log);
        Ambiente a;
        QVERIFY(a.valido());
        // Supplier 7 is needed only by the "doação com nome do fornecedor" row; it is inserted for
        // every row so that the setup stays the same.
        QVERIFY(a.fornecedor(7, u"COMÉRCIO ALFA LTDA"_qs, u"12.345.678/0001-95"_qs));
        QVERIFY(a.bem(1, u"345"_qs, kMovel, colunas.value(u"ORIG_PAT"_qs).toString(), QDate(2013, 3, 4),
                      colunas));
        QVERIFY(a.movimento(1, u"A"_qs, QDate(2013, 3, 4), u"1500.50"_qs));
        // The file takes its acquisition value from the A movement (1500.50); this later change
        // must not alter it.
        QVERIFY(a.movimento(1, u"R"_qs, QDate(2013, 3, 20), u"-10.00"_qs)); // not the acquisition value
        // Another entity's asset of the month stays out.
        QVERIFY(a.bem(2, u"346"_qs, kMovel, u"C"_qs, QDate(2013, 3, 4),
                      {{u"EMPRESA_PAT"_qs, 2}, {u"CODIGO_SET_PAT"_qs, 2}, {u"NOTA_PAT"_qs, u"1"_qs}}));
        QVERIFY(a.movimento(2, u"A"_qs, QDate(2013, 3, 4), u"99.00"_qs));
        const DataSet ds = a.gerarELer("BENS_MOVEIS");
        QCOMPARE(a.log(), log);
        // The last summary line counts 1 record, which shows that entity 2's asset, acquired in
        // the same month, is not counted.
        QCOMPARE(a.ultimaLinha().registros, u"1"_qs);
        if (!log.isEmpty()) {
            QVERIFY(!a.existe("BENS_MOVEIS")); // a file with errors is withheld
            return;
        }
        // INV_NumPortaria stays empty because no asset here has an ordinance.
        AmbienteGeracao::confere(ds, 0,
                                 {{"MOV_NumRP", u"00000000000000012345"_qs},
                                  {"MOV_ValAquisicao", u"1500.50"_qs},
                                  {"MOV_DataAquisicao", u"04/03/2013"_qs},
                                  {"MOV_TipoAquisicao", esperado[0]},
                                  {"MOV_NumNF", esperado[1]},
                                  {"MOV_CPF_CNPJPessoa", esperado[2]},
                                  {"MOV_NomePessoa", esperado[3]},
                                  {"MOV_Motivo", esperado[4]},
                                  {"INV_NumPortaria", QString()}});
    }

    void bensImoveis()
    {
        Ambiente a;
        QVERIFY(a.valido());
        // Law 12 for entity 1, which LEI_PAT "00012/2013" refers to. CODIGO_CAR_PAT 9 points at
        // the supplier that is reported as the registry office.
        QVERIFY(a.lei(1, 12));
        QVERIFY(a.fornecedor(9, u"CARTÓRIO DO 1º OFÍCIO"_qs, u"11.111.111/0001-11"_qs));
        QVERIFY(a.bem(1, u"345"_qs, kImovel, u"D"_qs, QDate(2013, 3, 4),
                      {{u"PROPRI_PAT"_qs, u"RUA DAS FLORES, 10"_qs},
                       {u"CODIGO_CAR_PAT"_qs, 9},
                       {u"LEI_PAT"_qs, u"00012/2013"_qs},
                       {u"OBS_PAT"_qs, u"Doação do Estado"_qs},
                       {u"CPFCNPJ_DOACAO_PAT"_qs, u"12345678909"_qs},
                       {u"NOME_DOACAO_PAT"_qs, u"MARIA"_qs}}));
        QVERIFY(a.movimento(1, u"A"_qs, QDate(2013, 3, 4), u"80000.00"_qs));
        // A movable asset acquired in the same month, used to show that the real-estate file
        // filters on the account group.
        QVERIFY(a.bem(3, u"347"_qs, kMovel, u"C"_qs, QDate(2013, 3, 5))); // a movable asset: not here
        QVERIFY(a.movimento(3, u"A"_qs, QDate(2013, 3, 5), u"1.00"_qs));
        const DataSet ds = a.gerarELer("BENS_IMOVEIS");
        QCOMPARE(ds.recordCount(), 1);
        AmbienteGeracao::confere(ds, 0,
                                 {{"IMOV_Matricula", u"00000000000000012345"_qs},
                                  {"IMOV_Cartorio", u"CARTÓRIO DO 1º OFÍCIO"_qs},
                                  {"IMOV_Localizacao", u"RUA DAS FLORES, 10"_qs},
                                  {"IMOV_Valor", u"80000.00"_qs},
                                  {"IMOV_TipoAquisicao", u"2"_qs},
                                  {"IMOV_CPF_CNPJPessoa", u"123.456.789-09"_qs},
                                  {"IMOV_NomePessoa", u"MARIA"_qs},
                                  {"LEI_Numero", u"00012/2013"_qs},
                                  {"IMOV_Motivo", u"Doação do Estado"_qs}});
        QVERIFY(a.log().isEmpty());

        // An exchanged asset (balance incorporation type) with no location nor motive.
        QVERIFY(a.bem(2, u"346"_qs, kImovel, u"P"_qs, QDate(2013, 3, 5)));
        QVERIFY(a.movimento(2, u"A"_qs, QDate(2013, 3, 5), u"1.00"_qs));
        // novoFrame gives a fresh generation frame over the same database, so assets 1 and 2 are
        // both read again.
        a.novoFrame();
        QCOMPARE(a.gerar("BENS_IMOVEIS"), QString());
        // Both properties are counted, 2 records, while the errors below concern only asset 2.
        QCOMPARE(a.ultimaLinha().registros, u"2"_qs);
        // The asset appears here as a bare "12346", not zero-padded, and each message ends with
        // the screen field to fill in.
        QCOMPARE(
            a.log(),
            (QStringList{
                u"ERRO|BENS_IMOVEIS.XML|2|Localização do Bem não pode ser vazio (Grupo/Chapa: 12346)|"
                "Módulo Patrimônio > Menu Patrimônio > Cadastro de Bens > Aba Bens Imoveis > Campo "
                "Propriedade. "_qs,
                u"ERRO|BENS_IMOVEIS.XML|2|Motivo da Incorporação do Bem não pode ser vazio (Grupo/Chapa: "
                "12346)|Módulo Patrimônio > Menu Patrimônio > Cadastro de Bens > Aba Dados Cadastrais > "
                "Campo Observaçoes Complementares. "_qs}));
    }

    void bensEmpenho()
    {
        Ambiente a;
        QVERIFY(a.valido());
        QVERIFY(a.inserir(
            "DESDIS",
            {{u"FICHA"_qs, 5}, {u"EMPRESA"_qs, 1}, {u"ORGAO"_qs, u"02"_qs}, {u"UNIDADE"_qs, u"03"_qs}}));
        QVERIFY(a.inserir("DESPES", {{u"PKEMP"_qs, 100},
                                     {u"NEMPG"_qs, 45},
                                     {u"DATAE"_qs, QDate(2013, 2, 1)},
                                     {u"TPEM"_qs, u"OR"_qs},
                                     {u"FICHA"_qs, 5},
                                     {u"VADEM"_qs, u"500.00"_qs}}));
        QVERIFY(a.inserir("DESPES", {{u"PKEMP"_qs, 101},
                                     {u"NEMPG"_qs, 46},
                                     {u"DATAE"_qs, QDate(2012, 2, 1)},
                                     {u"TPEM"_qs, u"OR"_qs},
                                     {u"FICHA"_qs, 5},
                                     {u"VADEM"_qs, u"500.00"_qs}}));
        // Movable goods: a bought asset with its commitment, and one without.
        QVERIFY(a.bem(1, u"345"_qs, kMovel, u"C"_qs, QDate(2013, 3, 4)));
        // Links asset 1 to commitment key 100 by key, number and year.
        QVERIFY(a.inserir("PT_CADPAT_EMPEN", {{u"CODIGO_PAT_PTE"_qs, 1},
                                              {u"PKEMP_PTE"_qs, 100},
                                              {u"NEMPG_PTE"_qs, 45},
                                              {u"ANOEMP_PTE"_qs, u"2013"_qs}}));
        // Only purchased goods need a commitment: this donated asset has none and is neither
        // reported nor logged.
        QVERIFY(a.bem(3, u"347"_qs, kMovel, u"D"_qs, QDate(2013, 3, 4))); // donated: no commitment
        DataSet ds = a.gerarELer("BENS_MOVEIS_EMPENHO");
        QCOMPARE(ds.recordCount(), 1);
        AmbienteGeracao::confere(ds, 0,
                                 {{"MOV_NumRP", u"00000000000000012345"_qs},
                                  {"ORG_Codigo", u"02"_qs},
                                  {"UNOR_Codigo", u"003"_qs},
                                  {"Emp_Numero", u"000045/2013"_qs}});
        QVERIFY(a.log().isEmpty());
        // A bought asset whose commitment was not recorded.
        QVERIFY(a.bem(2, u"346"_qs, kMovel, u"C"_qs, QDate(2013, 3, 4)));
        a.novoFrame();
        QCOMPARE(a.gerar("BENS_MOVEIS_EMPENHO"), QString());
        QCOMPARE(a.ultimaLinha().registros, u"2"_qs);
        const QString res =
            u"Entre no Módulo Patrimônio > Menu Patrimônio > Cadastro de Bens e altere o patrimônio Grupo/Chapa: 12346"_qs;
        QCOMPARE(
            a.log(),
            (QStringList{u"ERRO|BENS_MOVEIS_EMPENHO.XML|2|Número do Empenho não pode ser vazio|"_qs + res,
                         u"ERRO|BENS_MOVEIS_EMPENHO.XML|2|Código do Orgão não pode ser vazio|"_qs + res,
                         u"ERRO|BENS_MOVEIS_EMPENHO.XML|2|Código da Unidade não pode ser vazio|"_qs + res}));

        // Real estate: the asset's commitment number in the year of its acquisition.
        a.novoFrame();
        // Real estate holds its commitment number in NEMPG_PAT directly. Number 45 matches the
        // 2013 commitment; 46 exists only in 2012, so asset 5, acquired in 2013, gets no record.
        QVERIFY(a.bem(4, u"400"_qs, kImovel, u"C"_qs, QDate(2013, 3, 8), {{u"NEMPG_PAT"_qs, 45}}));
        QVERIFY(a.bem(5, u"401"_qs, kImovel, u"C"_qs, QDate(2013, 3, 8), {{u"NEMPG_PAT"_qs, 46}})); // 2012's
        ds = a.gerarELer("BENS_IMOVEIS_EMPENHO");
        // Assets 1–3 are movable and so do not count here; asset 4 is the only record.
        QCOMPARE(ds.recordCount(), 1);
        AmbienteGeracao::confere(ds, 0,
                                 {{"IMOV_Matricula", u"00000000000000012400"_qs},
                                  {"ORG_Codigo", u"02"_qs},
                                  {"UNOR_Codigo", u"003"_qs},
                                  {"Emp_Numero", u"000045/2013"_qs}});
        QVERIFY(a.log().isEmpty());
    }

    // The write-off modality: the first text of each class's list that the upper-cased reason
    // contains (stored in the suite's code page, accents included).
    void modalidadeBaixa_data()
    {
        // For each reason text, the modality expected in the movable file and in the real-estate
        // file. The codes differ by class, for example a sale is 1 for goods and 4 for property.
        QTest::addColumn<QString>("motivo");
        QTest::addColumn<QString>("movel");
        QTest::addColumn<QString>("imovel");
        QTest::newRow("venda") << u"Venda em leilão"_qs << u"1"_qs << u"4"_qs;
        // Lower case and accents are matched after upper-casing, so "doação à APAE" finds the same
        // entry as "DOACAO".
        QTest::newRow("doação acentuada minúscula") << u"doação à APAE"_qs << u"2"_qs << u"3"_qs;
        QTest::newRow("doacao sem acento") << u"DOACAO"_qs << u"2"_qs << u"3"_qs;
        QTest::newRow("dação em pagamento") << u"Dação em pagamento"_qs << u"5"_qs << u"2"_qs;
        QTest::newRow("furto") << u"Furto"_qs << u"3"_qs << u"6"_qs;
        // Partial words count: "ROUBADO" contains the text for theft.
        QTest::newRow("roubo") << u"ROUBADO"_qs << u"3"_qs << u"6"_qs;
        QTest::newRow("incineração") << u"incineração"_qs << u"4"_qs << u"6"_qs;
        QTest::newRow("permuta") << u"Permuta"_qs << u"6"_qs << u"1"_qs;
        QTest::newRow("devolução") << u"Devolução ao fornecedor"_qs << u"11"_qs << u"9"_qs;
        QTest::newRow("estorno") << u"estorno"_qs << u"11"_qs << u"9"_qs;
        // The list order decides, not where the word falls in the text. For goods, sale is checked
        // before exchange and gives 1; for property, exchange comes first and gives 1.
        QTest::newRow("venda vence permuta no móvel") << u"PERMUTA E VENDA"_qs << u"1"_qs << u"1"_qs;
        // A reason that matches no entry gets each class's fallback: 5 for goods, 6 for property.
        QTest::newRow("outro motivo") << u"Obsolescência"_qs << u"5"_qs << u"6"_qs;
    }
    void modalidadeBaixa()
    {
        QFETCH(QString, motivo);
        QFETCH(QString, movel);
        QFETCH(QString, imovel);
        Ambiente a;
        QVERIFY(a.valido());
        QVERIFY(a.motivoBaixa(1, motivo));
        QVERIFY(a.lei(1, 30));
        // The buyer, law and document number are filled so the sale cases log no error about a
        // missing buyer or law; the checks here are only about the modality.
        QVERIFY(a.fornecedor(7, u"COMPRADOR"_qs, u"12345678000195"_qs));
        QVERIFY(a.bem(1, u"345"_qs, kMovel, u"C"_qs, QDate(2010, 1, 5), {{u"CODIGO_FOR_PAT"_qs, 7}}));
        QVERIFY(a.bem(2, u"346"_qs, kImovel, u"C"_qs, QDate(2010, 1, 5)));
        // Both assets are written off by the same reason 1 on 10 March 2013. Each write-off is
        // −700.00, reported as the positive 700.00.
        for (int b : {1, 2})
            QVERIFY(a.movimento(
                b, u"B"_qs, QDate(2013, 3, 10), u"-700.00"_qs,
                {{u"CODIGO_BAI_MOV"_qs, 1}, {u"NUMLIC_MOV"_qs, u"12"_qs}, {u"DOCUMENTO_MOV"_qs, u"30"_qs}}));
        // The reason is stored in the database's code page, one byte per letter, and read back intact.
        QCOMPARE(a.valorSql(u"SELECT OCTET_LENGTH(DESCRICAO_BAI) FROM PT_CADBAI"_qs),
                 QString::number(motivo.size()));
        QCOMPARE(a.valorSql(u"SELECT DESCRICAO_BAI FROM PT_CADBAI"_qs), motivo);
        DataSet ds = a.gerarELer("BAIXA_BENS_MOVEIS");
        QCOMPARE(ds.recordCount(), 1);
        AmbienteGeracao::confere(ds, 0,
                                 {{"MOV_NumRP", u"00000000000000012345"_qs},
                                  {"BXMOV_Valor", u"700.00"_qs},
                                  {"BXMOV_Data", u"10/03/2013"_qs},
                                  {"BXMOV_ModalidadeBaixa", movel}});
        ds = a.gerarELer("BAIXA_BENS_IMOVEIS");
        QCOMPARE(ds.recordCount(), 1);
        AmbienteGeracao::confere(ds, 0,
                                 {{"IMOV_Matricula", u"00000000000000012346"_qs},
                                  {"BXIMOV_Valor", u"700.00"_qs},
                                  {"BXIMOV_ModalidadeBaixa", imovel}});
        // The log is expected to stay empty for every row, including "Obsolescência", which
        // matches nothing in either list.
        QVERIFY(a.log().isEmpty());
    }

    void baixaBensMoveis()
    {
        Ambiente a;
        QVERIFY(a.valido());
        QVERIFY(a.lei(1, 30));
        QVERIFY(a.motivoBaixa(1, u"VENDA"_qs));
        QVERIFY(a.motivoBaixa(2, u"FURTO"_qs));
        QVERIFY(a.fornecedor(7, u"COMPRADOR"_qs, u"12345678000195"_qs));
        // Tender 3 with process "000012/13". Its type "LEILÃO" is reported as modality code "07".
        QVERIFY(a.inserir("CADLIC", {{u"NUMLIC"_qs, 3},
                                     {u"PROCLIC"_qs, u"000012/13"_qs},
                                     {u"DATAE"_qs, QDate(2013, 2, 1)},
                                     {u"LICIT"_qs, u"LEILÃO"_qs}}));
        QVERIFY(a.bem(1, u"345"_qs, kMovel, u"C"_qs, QDate(2010, 1, 5), {{u"CODIGO_FOR_PAT"_qs, 7}}));
        QVERIFY(a.bem(2, u"346"_qs, kMovel, u"C"_qs, QDate(2010, 1, 5)));
        QVERIFY(a.bem(3, u"347"_qs, kMovel, u"C"_qs, QDate(2010, 1, 5)));
        // A sale: the tender key and modality, the buyer; no police report.
        QVERIFY(a.movimento(1, u"B"_qs, QDate(2013, 3, 10), u"-700.00"_qs,
                            {{u"CODIGO_BAI_MOV"_qs, 1},
                             {u"PROCLIC_MOV"_qs, u"000012/13"_qs},
                             {u"NUMLIC_MOV"_qs, u"12"_qs},
                             {u"DOCUMENTO_MOV"_qs, u"30"_qs},
                             {u"BOLETIM_OCORRENCIA_MOV"_qs, u"BO-1"_qs}}));
        // A theft: the police report and the administrative process instead.
        QVERIFY(a.movimento(2, u"B"_qs, QDate(2013, 3, 11), u"-50.00"_qs,
                            {{u"CODIGO_BAI_MOV"_qs, 2},
                             {u"BOLETIM_OCORRENCIA_MOV"_qs, u"123/2013"_qs},
                             {u"PROC_ADM_MOV"_qs, u"PA-77"_qs}}));
        // Written off in April, outside the month generated, so it does not appear in the file.
        QVERIFY(
            a.movimento(3, u"B"_qs, QDate(2013, 4, 12), u"-1.00"_qs, {{u"CODIGO_BAI_MOV"_qs, 1}})); // April
        const DataSet ds = a.gerarELer("BAIXA_BENS_MOVEIS");
        // Assets 1 (sale) and 2 (theft) appear in date order, indexes 0 and 1.
        QCOMPARE(ds.recordCount(), 2);
        AmbienteGeracao::confere(ds, 0,
                                 {{"MOV_NumRP", u"00000000000000012345"_qs},
                                  {"BXMOV_ModalidadeBaixa", u"1"_qs},
                                  {"PLIC_Numero", u"00012/2013"_qs},
                                  {"MLIC_Codigo", u"07"_qs},
                                  {"BXMOV_NumBoletimOcorrencia", QString()},
                                  {"LEI_Numero", u"00030/2013"_qs},
                                  {"CG_Identificacao", u"12.345.678/0001-95"_qs}});
        // For a theft the report and the administrative process are written, and tender, law and
        // buyer stay empty.
        AmbienteGeracao::confere(ds, 1,
                                 {{"BXMOV_ModalidadeBaixa", u"3"_qs},
                                  {"PLIC_Numero", QString()},
                                  {"MLIC_Codigo", QString()},
                                  {"BXMOV_NumBoletimOcorrencia", u"123/2013"_qs},
                                  {"BXMOV_NumProcAdministrativo", u"PA-77"_qs},
                                  {"LEI_Numero", QString()},
                                  {"CG_Identificacao", QString()}});
        QVERIFY(a.log().isEmpty());

        // A sale of an asset with no supplier.
        QVERIFY(a.movimento(3, u"B"_qs, QDate(2013, 3, 12), u"-1.00"_qs, {{u"CODIGO_BAI_MOV"_qs, 1}}));
        a.novoFrame();
        QCOMPARE(a.gerar("BAIXA_BENS_MOVEIS"), QString());
        QCOMPARE(a.ultimaLinha().registros, u"3"_qs);
        const QStringList esperado{
            u"ERRO|BAIXA_BENS_MOVEIS.XML|3|Identificação do Fornecedor não Encontrado no Cadastro do "
            "Patrimônio (Patrimônio n.º 12347)!!!|Entre no Módulo Patrimônio > Menu Patrimônio > "
            "Cadastro de Bens e informe o Fornecedor."_qs};
        QCOMPARE(a.log(), esperado);
    }

    void baixaBensImoveis()
    {
        Ambiente a;
        QVERIFY(a.valido());
        QVERIFY(a.lei(1, 30));
        QVERIFY(a.motivoBaixa(1, u"ALIENAÇÃO POR VENDA"_qs));
        // ESPECIETCE "5" is reported as modality "05". For property the tender process number is
        // padded to 11 digits ("00000000012/2013"), while for movable goods it is padded to 5.
        QVERIFY(a.inserir("CADLIC", {{u"NUMLIC"_qs, 3},
                                     {u"PROCLIC"_qs, u"000012/13"_qs},
                                     {u"DATAE"_qs, QDate(2013, 2, 1)},
                                     {u"ESPECIETCE"_qs, u"5"_qs}}));
        QVERIFY(a.bem(1, u"345"_qs, kImovel, u"C"_qs, QDate(2010, 1, 5)));
        QVERIFY(a.bem(2, u"346"_qs, kImovel, u"C"_qs, QDate(2010, 1, 5)));
        QVERIFY(a.movimento(1, u"B"_qs, QDate(2013, 3, 10), u"-7000.00"_qs,
                            {{u"CODIGO_BAI_MOV"_qs, 1},
                             {u"PROCLIC_MOV"_qs, u"000012/13"_qs},
                             {u"NUMLIC_MOV"_qs, u"12"_qs},
                             {u"DOCUMENTO_MOV"_qs, u"30"_qs}}));
        const DataSet ds = a.gerarELer("BAIXA_BENS_IMOVEIS");
        QCOMPARE(ds.recordCount(), 1);
        AmbienteGeracao::confere(ds, 0,
                                 {{"IMOV_Matricula", u"00000000000000012345"_qs},
                                  {"BXIMOV_Data", u"10/03/2013"_qs},
                                  {"BXIMOV_Valor", u"7000.00"_qs},
                                  {"BXIMOV_ModalidadeBaixa", u"4"_qs},
                                  {"PLIC_Numero", u"00000000012/2013"_qs},
                                  {"MLIC_Codigo", u"05"_qs},
                                  {"LEI_Numero", u"00030/2013"_qs}});
        QVERIFY(a.log().isEmpty());

        // A sale with neither law nor tender.
        QVERIFY(a.movimento(2, u"B"_qs, QDate(2013, 3, 11), u"-5.00"_qs, {{u"CODIGO_BAI_MOV"_qs, 1}}));
        a.novoFrame();
        QCOMPARE(a.gerar("BAIXA_BENS_IMOVEIS"), QString());
        QCOMPARE(a.ultimaLinha().registros, u"2"_qs);
        const QStringList esperado{
            u"ERRO|BAIXA_BENS_IMOVEIS.XML|2|Lei/Ano não pode ser vazio|PATRIMINIO > Cadastro > Aba Origem > "
            "Numero e data do Docto"_qs,
            u"ERRO|BAIXA_BENS_IMOVEIS.XML|2|Número da Licitação não informado para o Imóvel n.º "
            "00000000000000012346)|Módulo Patrimônio"_qs};
        QCOMPARE(a.log(), esperado);
    }

    void comodato()
    {
        Ambiente a;
        QVERIFY(a.valido());
        // Links plate ABC1234 to asset 1; the vehicle identification is read from VEICULO by
        // CODIGO_BEM_PAR.
        QVERIFY(a.inserir("VEICULO", {{u"PLACA"_qs, u"ABC1234"_qs}, {u"CODIGO_BEM_PAR"_qs, 1}}));
        // Ceded goods are named by their key, received ones by their description.
        QVERIFY(a.bem(1, u"345"_qs, kMovel, u"O"_qs, QDate(2013, 3, 2),
                      {{u"ORIGTIPO_PAT"_qs, u"Cedido"_qs},
                       {u"LEI_PAT"_qs, u"00012/2013"_qs},
                       {u"DATA_LEI_PAT"_qs, QDate(2013, 3, 1)},
                       {u"DTPRAZOCOM_PAT"_qs, QDate(2015, 2, 28)}}));
        QVERIFY(a.movimento(1, u"A"_qs, QDate(2013, 3, 2), u"35000.00"_qs));
        QVERIFY(a.movimento(1, u"R"_qs, QDate(2013, 3, 2), u"-5.00"_qs)); // not an acquisition
        // Shares term 00012/2013 with asset 1, so the loan file lists that term once.
        QVERIFY(a.bem(2, u"346"_qs, kMovel, u"O"_qs, QDate(2013, 3, 2),
                      {{u"ORIGTIPO_PAT"_qs, u"RECEBIDO"_qs},
                       {u"LEI_PAT"_qs, u"00012/2013"_qs},
                       {u"DATA_LEI_PAT"_qs, QDate(2013, 3, 1)},
                       {u"DTPRAZOCOM_PAT"_qs, QDate(2015, 2, 28)}}));
        // Real estate goes by its acquisition date, movable goods by the term's.
        QVERIFY(a.bem(4, u"400"_qs, kImovel, u"O"_qs, QDate(2013, 3, 2),
                      {{u"ORIGTIPO_PAT"_qs, u"CEDIDO"_qs},
                       {u"LEI_PAT"_qs, u"00013/2013"_qs},
                       {u"DATA_LEI_PAT"_qs, QDate(2012, 3, 1)}}));
        DataSet ds = a.gerarELer("COMODATO_BENS");
        // One line per term, with the fields joined by "|"; two terms cover the three assets.
        QCOMPARE(
            AmbienteGeracao::linhas(ds, {u"COMD_NumTermo"_qs, u"COMD_DataTermo"_qs, u"COMD_DataPrazo"_qs}),
            (QStringList{u"00000000012/2013|01/03/2013|28/02/2015"_qs,
                         u"00000000013/2012|01/03/2012|00/00/0000"_qs}));
        ds = a.gerarELer("ITEM_COMODATO_BENS_MOVEIS");
        QCOMPARE(ds.recordCount(), 2);
        // Ceded goods (type 1) carry their key and value. The location is the sector name, and the
        // vehicle plate is taken from VEICULO. ICOMD_Sequencial matches the asset code (1, 2 and
        // later 4).
        AmbienteGeracao::confere(ds, 0,
                                 {{"COMD_NumTermo", u"00000000012/2013"_qs},
                                  {"ICOMD_Sequencial", u"1"_qs},
                                  {"ICOMD_Tipo", u"1"_qs},
                                  {"MOV_NumRP", u"00000000000000012345"_qs},
                                  {"ICOMD_Descricao", QString()},
                                  {"ICOMD_Local", u"ALMOXARIFADO CENTRAL"_qs},
                                  {"ICOMD_Valor", u"35000.00"_qs},
                                  {"VEIC_Identificacao", u"ABC1234"_qs}});
        // Received goods (type 2) have no key or vehicle, only the description, and the value is
        // written as 0.00.
        AmbienteGeracao::confere(ds, 1,
                                 {{"ICOMD_Sequencial", u"2"_qs},
                                  {"ICOMD_Tipo", u"2"_qs},
                                  {"MOV_NumRP", QString()},
                                  {"ICOMD_Descricao", u"MESA DE ESCRITÓRIO"_qs},
                                  {"ICOMD_Valor", u"0.00"_qs},
                                  {"VEIC_Identificacao", QString()}});
        ds = a.gerarELer("ITEM_COMODATO_BENS_IMOVEIS");
        QCOMPARE(ds.recordCount(), 1);
        AmbienteGeracao::confere(ds, 0,
                                 {{"COMD_NumTermo", u"00000000013/2012"_qs},
                                  {"ICOMD_Sequencial", u"4"_qs},
                                  {"ICOMD_Tipo", u"1"_qs},
                                  {"IMOV_Matricula", u"00000000000000012400"_qs}});
        QVERIFY(a.log().isEmpty());
        // Loan items are not reported in the initial load, even for the same assets.
        a.grupo(Grupos::Grupo::CargaInicial);
        QCOMPARE(a.gerarELer("ITEM_COMODATO_BENS_IMOVEIS").recordCount(), 0);
        QCOMPARE(a.gerarELer("ITEM_COMODATO_BENS_MOVEIS").recordCount(), 0);
        // An asset on loan with no LEI_PAT: the terms file then has no records and logs a missing
        // term number. That error's path is a single space.
        QVERIFY(a.bem(5, u"500"_qs, kMovel, u"O"_qs, QDate(2012, 3, 2)));
        QCOMPARE(a.gerarELer("COMODATO_BENS").recordCount(), 0);
        QCOMPARE(
            a.log(),
            QStringList{u"ERRO|COMODATO_BENS.XML|1|Número do Termo do Comodato não pode ser vazio| "_qs});
    }

    // An asset of a term with no number, and one of no known kind.
    void comodatoSemTermoNemTipo()
    {
        Ambiente a;
        QVERIFY(a.valido());
        // An unknown kind "X", and a law date with no law number. The item is still counted (1
        // record), and both messages are logged.
        QVERIFY(a.bem(3, u"347"_qs, kMovel, u"O"_qs, QDate(2013, 3, 2),
                      {{u"ORIGTIPO_PAT"_qs, u"X"_qs}, {u"DATA_LEI_PAT"_qs, QDate(2013, 3, 9)}}));
        QCOMPARE(a.gerar("ITEM_COMODATO_BENS_MOVEIS"), QString());
        QCOMPARE(a.ultimaLinha().registros, u"1"_qs);
        // The two messages name the same asset differently, "12/347" in one and "Grupo: 12 Chapa:
        // 347" in the other, and the test expects them exactly.
        const QStringList esperado{
            u"ERRO|ITEM_COMODATO_BENS_MOVEIS.XML|1|Número do Termo não pode ser vazio|Entre no Módulo "
            "Patrimônio > Menu Patrimônio > Cadastro de Bens e altere o patrimônio Grupo/Chapa: 12/347"_qs,
            u"ERRO|ITEM_COMODATO_BENS_MOVEIS.XML|1|Tipo do Comodato não pode ser vazio|Entre no Módulo "
            "Patrimônio > Menu Patrimônio > Cadastro de Bens e altere o patrimônio Grupo: 12 Chapa: 347"_qs};
        QCOMPARE(a.log(), esperado);
    }
};

// Supplies a main() with a QCoreApplication, no GUI, that runs every test slot of TstPatrimonio.
// The .moc include below provides the meta-object code that Q_OBJECT needs for a class defined in
// a .cpp file.
QTEST_GUILESS_MAIN(TstPatrimonio)
#include "tst_patrimonio.moc"
