// The stock and vehicle files on a real embedded database: the stock balance (one record always),
// the stock movements and requisitions, the vehicles, their monthly use and their compulsory
// insurance. Generated files are read back field by field.

#include "aplic/Aplic2013.h"
#include "aplic/Geradores.h"
#include "aplic/Grupos.h"
#include "support/AmbienteGeracao.h"

#include <QDate>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Tables emptied by init before every test function, so each test sees only the rows that init and
// the test itself insert; a table a test writes to but which is not listed here keeps its rows for
// the next test.
const char *const kTabelas[] = {"CONDIA_TCE", "ICADREQ",  "REQUI",   "FCADPED",   "DESDIS",     "CENTROCUSTO",
                                "CADEST",     "PORTARIA", "VEICULO", "PT_CADPAT", "PT_CADPATS", "PT_CADPATD"};

// A null QVariant of type QString, bound wherever a column must hold NULL rather than an empty
// string: empty ledger amounts, empty order or cost-centre fields, a missing vehicle type or
// insurance value.
const QVariant kNulo = QVariant(QMetaType::fromType<QString>());

// Expects "yyyy-MM-dd"; a malformed string gives an invalid QDate, which is bound as it is.
QDate dia(const QString &iso)
{
    return QDate::fromString(iso, Qt::ISODate);
}

} // namespace

// Qt Test class. initTestCase builds one AmbienteGeracao for the whole run, and init resets the
// listed tables and the frame before each function or data row. Each test then inserts its rows,
// generates one file and compares chosen fields of the records read back.
class TstAlmoxarifado : public QObject
{
    Q_OBJECT

    std::unique_ptr<AmbienteGeracao> m_amb;
    // Non-owning pointer to the generator held by m_amb. It is re-read in init after novoFrame, so
    // it points at the current frame's generator.
    Aplic2013 *g = nullptr;

    // Runs one statement with positional bindings. The boolean result is the only sign of failure,
    // so every caller wraps it in QVERIFY.
    bool exec(const QString &sql, const QVariantList &valores = {}) { return m_amb->executar(sql, valores); }

    /// A ledger entry "UG|DATA|BALCO|DEBIT|CREDI" (an empty amount is stored as NULL).
    bool lancamento(const QString &linha)
    {
        // split keeps empty trailing fields, so "1|2013-01-01|X|1000.00|" gives five parts, the
        // last one (credit) empty.
        const QStringList p = linha.split(u'|');
        // An empty amount becomes kNulo, and any other text is bound as a string for the database
        // to convert. For example, "1|2013-03-10|X||80.00" stores a NULL debit and a credit of
        // 80.00.
        const auto valor = [](const QString &v) { return v.isEmpty() ? kNulo : QVariant(v); };
        return exec(u"INSERT INTO CONDIA_TCE (UG, DATAE, BALCO, DEBIT, CREDI) VALUES (?, ?, ?, ?, ?)"_s,
                    {p[0].toInt(), dia(p[1]), p[2], valor(p[3]), valor(p[4])});
    }

    /// A requisition "REQUI|NUM|DATA|NUMPED|CODCCUSTO" with items "CADPRO;QUAN1;VATO1;QUAN2;VATO2",
    /// every item on the cost centre 20.
    bool requisicao(const QString &linha, const QStringList &itens)
    {
        // Fields are read by position: p[0] is REQUI, p[1] NUM, p[2] the date, p[3] NUMPED and
        // p[4] CODCCUSTO.
        const QStringList p = linha.split(u'|');
        // Only an empty field yields NULL. In "4|00004|2013-03-04||20" the requisition has no
        // order but has cost centre 20.
        const auto inteiro = [](const QString &v) { return v.isEmpty() ? kNulo : QVariant(v.toInt()); };
        // The header goes in first, always with SAID 'S', so its REQUI number exists before the
        // items that refer to it.
        if (!exec(
                u"INSERT INTO REQUI (REQUI, NUM, DATAE, NUMPED, CODCCUSTO, SAID) VALUES (?, ?, ?, ?, ?, 'S')"_s,
                {p[0].toInt(), p[1], dia(p[2]), inteiro(p[3]), inteiro(p[4])}))
            return false;
        // Each item is split on ';' into CADPRO, QUAN1, VATO1, QUAN2 and VATO2, bound as text.
        // Every item is written with cost centre 20, whatever CODCCUSTO the header carries.
        for (const QString &i : itens) {
            const QStringList c = i.split(u';');
            if (!exec(u"INSERT INTO ICADREQ (REQUI, CADPRO, QUAN1, VATO1, QUAN2, VATO2, CODCCUSTO) VALUES "
                      u"(?, ?, ?, ?, ?, ?, 20)"_s,
                      {p[0].toInt(), c[0], c[1], c[2], c[3], c[4]}))
                return false;
        }
        // Returns false at the first failing insert and leaves the earlier rows in place; init
        // clears them before the next test.
        return true;
    }

    /// A vehicle and its asset (group 12, plate from the vehicle's code) acquired on `aquisicao`,
    /// on the destination of entity 1, organ 02, unit 01.
    bool veiculo(const QString &placa, int codigoBem, const QDate &aquisicao, const QVariant &tipo,
                 const QVariant &combustivel, const QString &horimetro = u"S"_s,
                 const QVariant &dataSeguro = QVariant(QMetaType::fromType<QDate>()),
                 const QVariant &valorSeguro = kNulo)
    {
        // The asset row is inserted first, and && skips the vehicle insert if it fails. CHAPA_PAT
        // is the decimal code, so 345 gives "345". Set 5 belongs to destination 3, which init ties
        // to entity 1, organ 02, unit 01. Model, year, RENAVAM and CONSMAX 8.5 are fixed for every
        // vehicle.
        return exec(
                   u"INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT, CODIGO_GRU_PAT, CHAPA_PAT, DATAE_PAT, "
                   u"LEI_PAT, CODIGO_SET_PAT, BALCO_PAT) VALUES (?, 1, 12, ?, ?, '00012/2013', 5, '33110')"_s,
                   {codigoBem, QString::number(codigoBem), aquisicao}) &&
               exec(u"INSERT INTO VEICULO (PLACA, CODIGO_BEM_PAR, MODELO, ANO, RENAVAM, COMBUSTIVEL, "
                    u"HORIMETRO, "
                    u"CONSMAX, CODIGO_TIPO_VEI, DTPAGODPVAT, VRPAGODPVAT) VALUES (?, ?, 'CAMINHONETE 4X4', "
                    u"'2012', '12345678901', ?, ?, 8.5, ?, ?, ?)"_s,
                    {placa, codigoBem, combustivel, horimetro, tipo, dataSeguro, valorSeguro});
    }

private slots:
    // Built once for all tests; if valido() fails here, no test function runs.
    void initTestCase()
    {
        m_amb = std::make_unique<AmbienteGeracao>();
        QVERIFY(m_amb->valido());
    }

    // Qt Test calls this before every test function, and again before each row of a data-driven
    // test.
    void init()
    {
        for (const char *t : kTabelas)
            QVERIFY(exec(u"DELETE FROM "_s + QString::fromLatin1(t)));
        // Every CADCLI row gets MEXER 2013, and every expected exercise field below reads 2013.
        QVERIFY(exec(u"UPDATE CADCLI SET MEXER = 2013"_s));
        // novoFrame replaces the frame, so g is fetched again on the next line instead of being
        // kept from the previous test.
        m_amb->novoFrame();
        g = m_amb->g.get();
        // Allocations of entities 1 and 2, purchase orders with and without a detailed account,
        // cost centres (one with a vehicle), a product.
        QVERIFY(exec(u"INSERT INTO DESDIS (FICHA, EMPRESA, ORGAO, UNIDADE, ELEMENTO, DESDOBRO) VALUES "
                     u"(1, 1, '02', '01', '30', '00')"_s));
        // Allocation 2 belongs to entity 2 (organ 05, unit 03). Order 12 uses it, which puts
        // movements priced on order 12 under the other entity.
        QVERIFY(exec(u"INSERT INTO DESDIS (FICHA, EMPRESA, ORGAO, UNIDADE, ELEMENTO, DESDOBRO) VALUES "
                     u"(2, 2, '05', '03', '30', '00')"_s));
        // Order 10 has an eleven-digit account; mensal movements on it show element 30,
        // sub-element 07, detail 01.
        QVERIFY(exec(u"INSERT INTO FCADPED (NUMPED, FICHA, ELEMENTO, DESDOBRO, BALCO_TCE) VALUES "
                     u"(10, 1, '30', '07', '33390300701')"_s));
        // Order 11 has a nine-digit account; its expected movements have an empty detail field.
        QVERIFY(exec(u"INSERT INTO FCADPED (NUMPED, FICHA, ELEMENTO, DESDOBRO, BALCO_TCE) VALUES "
                     u"(11, 1, '30', '01', '333903001')"_s));
        QVERIFY(exec(u"INSERT INTO FCADPED (NUMPED, FICHA, ELEMENTO, DESDOBRO, BALCO_TCE) VALUES "
                     u"(12, 2, '30', '07', '33390300702')"_s));
        // Cost centre 20 (entity 1, organ 04, unit 02) has no vehicle. Cost centre 21 (organ 02,
        // unit 01) carries plate ABC1234, which requisicaoDoMes expects in VEIC_Identificacao.
        QVERIFY(exec(u"INSERT INTO CENTROCUSTO (CODCCUSTO, EMPRESA, ORGAO, UNIDADE, PLACA) VALUES "
                     u"(20, 1, '04', '02', NULL)"_s));
        QVERIFY(exec(u"INSERT INTO CENTROCUSTO (CODCCUSTO, EMPRESA, ORGAO, UNIDADE, PLACA) VALUES "
                     u"(21, 1, '02', '01', 'ABC1234')"_s));
        // P1 is measured in UN and DIESEL in LT. usoMensal relies on DIESEL being the fuel that
        // vehicles take.
        QVERIFY(exec(u"INSERT INTO CADEST (CADPRO, UNID1, TIPOPRO) VALUES ('P1', 'UN', 'M')"_s));
        QVERIFY(exec(u"INSERT INTO CADEST (CADPRO, UNID1, TIPOPRO) VALUES ('DIESEL', 'LT', 'C')"_s));
        // Destination 3 and set 5 place every asset inserted by veiculo() under entity 1, organ
        // 02, unit 01.
        QVERIFY(exec(u"INSERT INTO PT_CADPATD (CODIGO_DES, EMPRESA_DES, ORGAO_DES, UNIDADE_DES) VALUES "
                     u"(3, 1, '02', '01')"_s));
        QVERIFY(
            exec(u"INSERT INTO PT_CADPATS (CODIGO_SET, CODIGO_DES_SET, NOSET_SET) VALUES (5, 3, 'FROTA')"_s));
    }

    // Destroys the environment after the last test function.
    void cleanupTestCase() { m_amb.reset(); }

    // ---------------------------------------------------------------------------- ALMOXARIFADO

    void almoxarifado_data()
    {
        QTest::addColumn<Grupos::Grupo>("grupo");
        QTest::addColumn<QString>("entidade");
        QTest::addColumn<QStringList>("lancamentos"); // UG|DATA|BALCO|DEBIT|CREDI
        // Exactly one record is expected per row, compared as exercise|month|balance.
        QTest::addColumn<QString>("esperado");        // exercise|month|balance

        const auto carga = Grupos::Grupo::CargaInicial;
        const auto mensal = Grupos::Grupo::Mensal;
        // Only the 2013-01-01 entry counts: the 2013-01-05 and 2012 entries drop out, giving
        // 1000.00 under month 99.
        QTest::newRow("carga inicial: só os lançamentos de 1º de janeiro")
            << carga << u"1"_s
            << QStringList{u"1|2013-01-01|12121010100|1000.00|"_s, u"1|2013-01-05|12121010100|50.00|"_s,
                           u"1|2012-01-01|12121010100|70.00|"_s}
            << u"2013|99|1000.00"_s;
        // With entity "0", entities 1 and 2 are both summed: 1000.00 + 200.00 = 1200.00. Here the
        // credits are given as 0 instead of empty.
        QTest::newRow("carga inicial sem entidade escolhida soma todas")
            << carga << u"0"_s
            << QStringList{u"1|2013-01-01|12121010100|1000.00|0"_s, u"2|2013-01-01|12121020000|200.00|0"_s}
            << u"2013|99|1200.00"_s;
        // Both credits are NULL, so the balance is the sum of the debits: 300.00 + 25.50 = 325.50.
        QTest::newRow("mensal: créditos todos nulos dão os débitos")
            << mensal << u"1"_s
            << QStringList{u"1|2013-03-10|12121010100|300.00|"_s, u"1|2013-03-20|12121010100|25.50|"_s}
            << u"2013|03|325.50"_s;
        QTest::newRow("mensal: débitos todos nulos dão os créditos")
            << mensal << u"1"_s << QStringList{u"1|2013-03-10|12121010100||80.00"_s} << u"2013|03|80.00"_s;
        // A debit of 100.00 and a credit of 250.00 give |100.00 − 250.00| = 150.00.
        QTest::newRow("mensal: saldo é a diferença em valor absoluto")
            << mensal << u"1"_s
            << QStringList{u"1|2013-03-10|12121010100|100.00|"_s, u"1|2013-03-11|12121010100||250.00"_s}
            << u"2013|03|150.00"_s;
        // Each entry differs from March 2013, account 12121010100, entity 1 in exactly one
        // respect, so none is summed and the balance is 0.00.
        QTest::newRow("mensal: outro mês, outra conta e outra entidade ficam fora")
            << mensal << u"1"_s
            << QStringList{u"1|2013-02-28|12121010100|100.00|"_s, u"1|2013-03-10|11111010100|100.00|"_s,
                           u"2|2013-03-10|12121010100|100.00|"_s, u"1|2012-03-10|12121010100|100.00|"_s}
            << u"2013|03|0.00"_s;
        // Even with no ledger rows, the file holds a single record with balance 0.00.
        QTest::newRow("mensal sem lançamentos: um registro de zero")
            << mensal << u"1"_s << QStringList{} << u"2013|03|0.00"_s;
    }

    // Entries are inserted before Entidade and the group are set. Every row uses month 03, and a
    // zero ErrosGeral means the generation logged no error.
    void almoxarifado()
    {
        QFETCH(Grupos::Grupo, grupo);
        QFETCH(QString, entidade);
        QFETCH(QStringList, lancamentos);
        QFETCH(QString, esperado);
        for (const QString &l : lancamentos)
            QVERIFY(lancamento(l));
        g->Entidade = entidade;
        // Selects the group and reference month 03 that the expected rows are checked against.
        m_amb->grupo(grupo, u"03"_s);
        const DataSet ds = m_amb->gerarELer("ALMOXARIFADO");
        QCOMPARE(AmbienteGeracao::linhas(ds, {u"ALMO_Exercicio"_s, u"ALMO_MesReferencia"_s, u"ALMO_Saldo"_s}),
                 QStringList{esperado});
        QCOMPARE(g->ErrosGeral, 0);
    }

    // ---------------------------------------------------------------------- MOVIMENTO_MATERIAL

    void movimento_data()
    {
        QTest::addColumn<Grupos::Grupo>("grupo");
        QTest::addColumn<QStringList>("requisicoes"); // REQUI|NUM|DATA|NUMPED|CODCCUSTO
        // Each expected line follows the field order given in the comment below.
        QTest::addColumn<QStringList>("esperado");
        // ORG|UNOR|ELDE|SELDE|DELDE|DATA|TIPO|QUANT|MEDIDA|VALOR

        QTest::newRow("carga inicial: estoque de abertura com o centro de custo e 99.00.00")
            << Grupos::Grupo::CargaInicial
            << QStringList{u"1|00000|2013-01-01||20"_s, u"2|00001|2013-01-01|10|"_s}
            << QStringList{u"04|002|99|00|00|01/01/2013|05||99|40.00"_s,
                           u"04|002|99|00|00|01/01/2013|05||99|150.00"_s};
        // Order 12 moves the row to entity 2's organ 05 and unit 03, with 30, 07 and 02 taken from
        // its account. Quantities 4.00 and 10.00 are written, with unit 09.
        QTest::newRow("carga inicial: pedido detalhado e de outra entidade")
            << Grupos::Grupo::CargaInicial << QStringList{u"1|00000|2013-01-01|12|20"_s}
            << QStringList{u"05|003|30|07|02|01/01/2013|05|4.00|09|40.00"_s,
                           u"05|003|30|07|02|01/01/2013|05|10.00|09|150.00"_s};
        // An account too short for a detail gives an empty one (not '00'): unit 09, quantity written.
        QTest::newRow("mensal: entradas 03 e saídas 06 do mês, por detalhamento")
            << Grupos::Grupo::Mensal
            << QStringList{u"5|00005|2013-03-04|10|20"_s, u"6|00006|2013-03-04|10|20"_s,
                           u"7|00007|2013-03-09|11|20"_s}
            << QStringList{u"02|001|30|01||09/03/2013|03|10.00|09|150.00"_s,
                           u"02|001|30|01||09/03/2013|06|4.00|09|40.00"_s,
                           u"02|001|30|07|01|04/03/2013|03|20.00|09|300.00"_s,
                           u"02|001|30|07|01|04/03/2013|06|8.00|09|80.00"_s};
        // The opening requisition 00000, a February date, order 12 of entity 2 and a missing order
        // each exclude their requisition, so no record is expected.
        QTest::newRow("mensal: abertura, outro mês, outra entidade e sem pedido ficam fora")
            << Grupos::Grupo::Mensal
            << QStringList{u"1|00000|2013-03-01|10|20"_s, u"2|00002|2013-02-28|10|20"_s,
                           u"3|00003|2013-03-04|12|20"_s, u"4|00004|2013-03-04||20"_s}
            << QStringList{};
    }

    // In the mensal row, requisitions 5 and 6 share order 10 and the day 04/03. Their entries add
    // to 20.00 for 300.00 and their issues to 8.00 for 80.00.
    void movimento()
    {
        QFETCH(Grupos::Grupo, grupo);
        QFETCH(QStringList, requisicoes);
        QFETCH(QStringList, esperado);
        // Every requisition: an entry of 10 for 150.00 and an issue of 4 for 40.00, and an item
        // with neither value (never written).
        for (const QString &r : requisicoes)
            QVERIFY(requisicao(r, {u"P1;10;150.00;4;40.00"_s, u"P1;3;0;0;0"_s}));
        m_amb->grupo(grupo, u"03"_s);
        const DataSet ds = m_amb->gerarELer("MOVIMENTO_MATERIAL");
        QCOMPARE(AmbienteGeracao::linhas(ds, {u"ORG_Codigo"_s, u"UNOR_Codigo"_s, u"ELDE_Codigo"_s,
                                              u"SELDE_Codigo"_s, u"DELDE_Codigo"_s, u"MVMAT_Data"_s,
                                              u"MVMAT_Tipo"_s, u"MVMAT_Quantidade"_s,
                                              u"MVMAT_UnidadeMedida"_s, u"MVMAT_ValorTotal"_s}),
                 esperado);
        // Checked after the comparison: the records matching is not enough if an error was also
        // counted.
        QCOMPARE(g->ErrosGeral, 0);
    }

    // ------------------------------------------------------------ MOVIMENTO_MATERIAL_REQUISICAO

    void requisicaoDoMes()
    {
        // Two issues of requisition 5 summed; requisition 6 without issues and requisition 7 of
        // February are not written.
        QVERIFY(requisicao(u"5|00005|2013-03-04|10|21"_s, {u"P1;0;0;4;40.00"_s, u"DIESEL;0;0;2;12.30"_s}));
        // Requisition 6 has only an entry, so it adds no record to this issues file.
        QVERIFY(requisicao(u"6|00006|2013-03-04|10|21"_s, {u"P1;10;150.00;0;0"_s}));
        QVERIFY(requisicao(u"7|00007|2013-02-04|10|21"_s, {u"P1;0;0;4;40.00"_s}));
        // Requisition 8 uses order 11 and cost centre 20, so its record has an empty detail and an
        // empty vehicle plate.
        QVERIFY(requisicao(u"8|00008|2013-03-09|11|20"_s, {u"P1;0;0;1;9.99"_s}));
        const DataSet ds = m_amb->gerarELer("MOVIMENTO_MATERIAL_REQUISICAO");
        // Requisition 5's two issues sum to 40.00 + 12.30 = 52.30. The plate comes from the
        // header's cost centre 21, although its items were inserted with cost centre 20.
        QCOMPARE(AmbienteGeracao::linhas(ds, {u"ORG_Codigo"_s, u"UNOR_Codigo"_s, u"ELDE_Codigo"_s,
                                              u"SELDE_Codigo"_s, u"DELDE_Codigo"_s, u"MVMAT_Data"_s,
                                              u"MVMAT_Tipo"_s, u"MVMAT_NumRequisicao"_s, u"MVMAT_Valor"_s,
                                              u"VEIC_Identificacao"_s}),
                 (QStringList{u"02|001|30|07|01|04/03/2013|06|5|52.30|ABC1234"_s,
                              u"02|001|30|01||09/03/2013|06|8|9.99|"_s}));
        QCOMPARE(g->ErrosGeral, 0);
    }

    void requisicaoChaveRepetida()
    {
        // The file's key ends with the requisition number cut to ten characters: two requisitions
        // of the same day and order written alike are reported once, and the file is withheld.
        QVERIFY(requisicao(u"-2147483641|00005|2013-03-04|10|21"_s, {u"P1;0;0;4;40.00"_s}));
        QVERIFY(requisicao(u"-2147483642|00006|2013-03-04|10|21"_s, {u"P1;0;0;1;10.00"_s}));
        // gerar returns an empty string even though an error is logged. The failure shows only in
        // the log and in the missing file.
        QCOMPARE(m_amb->gerar("MOVIMENTO_MATERIAL_REQUISICAO"), QString());
        QCOMPARE(m_amb->log(),
                 QStringList{u"ERRO|MOVIMENTO_MATERIAL_REQUISICAO.XML|1|Registro Duplicado. Resultado => "
                             u"\"ORG_Codigo = '02' and UNOR_Codigo = '001' and ELDE_Codigo = '30' and "
                             u"SELDE_Codigo = '07' and DELDE_Codigo = '01' and MVMAT_Data = '04/03/2013' and "
                             u"MVMAT_Tipo = '06' and MVMAT_NumRequisicao = '-214748364'\")|Contate o Suporte "
                             u"para Orientações."_s});
        QVERIFY(!m_amb->existe("MOVIMENTO_MATERIAL_REQUISICAO"));
        // Both records are counted, although no file was saved.
        QCOMPARE(m_amb->ultimaLinha().registros, u"2"_s);
    }

    // ---------------------------------------------------------------------------------- VEICULO

    void veiculo_data()
    {
        QTest::addColumn<Grupos::Grupo>("grupo");
        QTest::addColumn<QString>("placa");
        QTest::addColumn<QDate>("aquisicao");
        QTest::addColumn<QVariant>("tipo");
        QTest::addColumn<QVariant>("combustivel");
        QTest::addColumn<QStringList>("esperado");
        // PLACA|ORG|UNOR|COMB|PLACA_MASCARA|RENAVAM|ODOMETRO|CONSUMO|NUMRP|LEI|PROPRIEDADE|TIPO
        QTest::addColumn<QStringList>("erros");

        // %1 receives the plate. The message ends with a space, which the exact comparison keeps.
        const QString erroTipo =
            u"ERRO|VEICULO.XML|1|Tipo do Veículo não Informado (Veiculo:%1)|Módulo Compras > "
            u"Menu Frota > Cadastro de Veículos "_s;
        // A seven-character plate gets a hyphen after its third character (ABC-1234), and RENAVAM
        // "12345678901" is written as its first ten digits. The rows fix these fuel codes: D→2,
        // F→4, G→3, A→1, and the unknown X gives an empty field.
        QTest::newRow("placa de 7 caracteres com máscara, tipo 2 vira 3")
            << Grupos::Grupo::Mensal << u"ABC1234"_s << QDate(2013, 3, 15) << QVariant(u"2"_s)
            << QVariant(u"D"_s)
            << QStringList{u"ABC1234|02|001|2|ABC-1234|1234567890|S|8.50|00000000000000012345|00012/2013|1|3"_s}
            << QStringList{};
        QTest::newRow("placa de outro tamanho sem máscara, tipo 4 vira 6")
            << Grupos::Grupo::Mensal << u"AB12345X"_s << QDate(2013, 3, 1) << QVariant(u"4"_s)
            << QVariant(u"F"_s)
            << QStringList{u"AB12345X|02|001|4||1234567890|S|8.50|00000000000000012345|00012/2013|1|6"_s}
            << QStringList{};
        // Even with an error, the row still lists its record, but only the count of records is
        // checked.
        QTest::newRow("sem tipo: erro, combustível desconhecido vazio")
            << Grupos::Grupo::Mensal << u"XYZ9876"_s << QDate(2013, 3, 1) << kNulo << QVariant(u"X"_s)
            << QStringList{u"XYZ9876|02|001||XYZ-9876|1234567890|S|8.50|00000000000000012345|00012/2013|1|"_s}
            << QStringList{erroTipo.arg(u"XYZ9876"_s)};
        QTest::newRow("tipo desconhecido também é erro")
            << Grupos::Grupo::Mensal << u"XYZ9876"_s << QDate(2013, 3, 1) << QVariant(u"9"_s)
            << QVariant(u"G"_s)
            << QStringList{u"XYZ9876|02|001|3|XYZ-9876|1234567890|S|8.50|00000000000000012345|00012/2013|1|"_s}
            << QStringList{erroTipo.arg(u"XYZ9876"_s)};
        // Reference month 03 excludes a vehicle acquired on 2013-02-01.
        QTest::newRow("mensal: adquirido em outro mês fica fora")
            << Grupos::Grupo::Mensal << u"ABC1234"_s << QDate(2013, 2, 1) << QVariant(u"1"_s)
            << QVariant(u"A"_s) << QStringList{} << QStringList{};
        // The initial load takes only assets acquired before the exercise; type 7 is written as 4.
        QTest::newRow("carga inicial: adquirido antes do ano")
            << Grupos::Grupo::CargaInicial << u"ABC1234"_s << QDate(2010, 6, 1) << QVariant(u"7"_s)
            << QVariant(u"A"_s)
            << QStringList{u"ABC1234|02|001|1|ABC-1234|1234567890|S|8.50|00000000000000012345|00012/2013|1|4"_s}
            << QStringList{};
        // Acquired on the first day of 2013, so excluded from the initial load.
        QTest::newRow("carga inicial: adquirido no ano fica fora")
            << Grupos::Grupo::CargaInicial << u"ABC1234"_s << QDate(2013, 1, 1) << QVariant(u"7"_s)
            << QVariant(u"A"_s) << QStringList{} << QStringList{};
    }

    void veiculo()
    {
        QFETCH(Grupos::Grupo, grupo);
        QFETCH(QString, placa);
        QFETCH(QDate, aquisicao);
        QFETCH(QVariant, tipo);
        QFETCH(QVariant, combustivel);
        QFETCH(QStringList, esperado);
        QFETCH(QStringList, erros);
        // Every row uses asset code 345, with the default odometer flag "S" and no insurance data.
        QVERIFY(veiculo(placa, 345, aquisicao, tipo, combustivel));
        m_amb->grupo(grupo, u"03"_s);
        // A file with errors is not saved: its records are read from the frame's dataset instead.
        g->GerarSemRegistros = false;
        QCOMPARE(m_amb->gerar("VEICULO"), QString());
        QCOMPARE(m_amb->log(), erros);
        if (!erros.isEmpty()) {
            QVERIFY(!m_amb->existe("VEICULO"));
            // When errors are logged, only the number of records is compared with the size of
            // esperado.
            QCOMPARE(m_amb->ultimaLinha().registros, QString::number(esperado.size()));
            return;
        }
        const DataSet ds = m_amb->ler("VEICULO");
        QCOMPARE(
            AmbienteGeracao::linhas(ds, {u"VEIC_Identificacao"_s, u"ORG_Codigo"_s, u"UNOR_Codigo"_s,
                                         u"VEIC_TipoCombustivel"_s, u"VEIC_Placa"_s, u"VEIC_Renavam"_s,
                                         u"VEIC_PossuiOdometro"_s, u"VEIC_ConsumoMedio"_s, u"MOV_NumRP"_s,
                                         u"LEI_Numero"_s, u"VEIC_Propriedade"_s, u"TVEIC_Codigo"_s}),
            esperado);
    }

    // ------------------------------------------------------------------------ USO_MENSAL_VEICULO

    void usoMensal()
    {
        // ABC1234 has an odometer and took diesel; DEF5678 has none; GHI9012 took only material.
        QVERIFY(veiculo(u"ABC1234"_s, 1, QDate(2010, 1, 1), u"1"_s, u"D"_s, u"S"_s));
        // DEF5678 is inserted with HORIMETRO 'N'.
        QVERIFY(veiculo(u"DEF5678"_s, 2, QDate(2010, 1, 1), u"1"_s, u"D"_s, u"N"_s));
        QVERIFY(veiculo(u"GHI9012"_s, 3, QDate(2010, 1, 1), u"1"_s, u"D"_s, u"S"_s));
        QVERIFY(requisicao(u"5|00005|2013-01-04|10|21"_s, {u"DIESEL;0;0;40;250.00"_s}));
        // No WHERE clause is needed here: only requisition 5's item exists yet. The later updates
        // need REQUI filters so they do not overwrite earlier plates.
        QVERIFY(exec(u"UPDATE ICADREQ SET PLACA = 'ABC1234'"_s));
        QVERIFY(requisicao(u"6|00006|2013-01-04|10|21"_s, {u"DIESEL;0;0;40;250.00"_s}));
        QVERIFY(exec(u"UPDATE ICADREQ SET PLACA = 'DEF5678' WHERE REQUI = 6"_s));
        QVERIFY(requisicao(u"7|00007|2013-01-04|10|21"_s, {u"P1;0;0;1;10.00"_s}));
        QVERIFY(exec(u"UPDATE ICADREQ SET PLACA = 'GHI9012' WHERE REQUI = 7"_s));
        // ABC1234 runs 1000→1100→1250 in March; its April trip is outside month 03. That gives 250
        // km rodados, initial 1000 and final 1250.
        const char *viagens[][4] = {
            {"ABC1234", "2013-03-02T08:00:00", "1000", "1100"},
            {"ABC1234", "2013-03-20T08:00:00", "1100", "1250"},
            {"ABC1234", "2013-04-02T08:00:00", "1250", "1400"},
            {"DEF5678", "2013-03-05T08:00:00", "10", "20"},
            {"GHI9012", "2013-03-05T08:00:00", "10", "20"},
        };
        for (const auto &v : viagens)
            QVERIFY(exec(u"INSERT INTO PORTARIA (PLACA, SAIDA, KMINI, KMFIM) VALUES (?, ?, ?, ?)"_s,
                         {QString::fromLatin1(v[0]),
                          QDateTime::fromString(QString::fromLatin1(v[1]), Qt::ISODate),
                          QString::fromLatin1(v[2]).toInt(), QString::fromLatin1(v[3]).toInt()}));
        // The group set by a previous test is not restored here, so this test relies on whatever
        // grupo the fresh frame starts with.
        const DataSet ds = m_amb->gerarELer("USO_MENSAL_VEICULO");
        // DEF5678 is written with empty km and odometer fields. GHI9012 has a March trip but is
        // absent, because its requisition was for P1, not DIESEL.
        QCOMPARE(AmbienteGeracao::linhas(ds, {u"VEIC_Identificacao"_s, u"UMVEIC_MesReferencia"_s,
                                              u"UMVEIC_KmRodado"_s, u"UMVEIC_OdomInicial"_s,
                                              u"UMVEIC_OdomFinal"_s, u"UMVEIC_HoraMaquina"_s}),
                 (QStringList{u"ABC1234|3|250|1000|1250|0.00"_s, u"DEF5678|3||||"_s}));
        QCOMPARE(g->ErrosGeral, 0);
    }

    // ---------------------------------------------------------------- SEGURO_OBRIGATORIO_VEICULO

    void seguro_data()
    {
        QTest::addColumn<QVariant>("data");
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QString>("esperado"); // PLACA|EXERCICIO|DATA|VALOR
        QTest::addColumn<QStringList>("erros");
        // Suffix appended to each error message.
        const QString resolver = u"|Módulo Compras > 06.Frota > 06.01 Cadastro de Veículos"_s;
        QTest::newRow("pago") << QVariant(QDate(2013, 3, 20)) << QVariant(u"105.65"_s)
                              << u"ABC1234|2013|20/03/2013|105.65"_s << QStringList{};
        // Missing date and missing value are logged as separate errors, and the file is withheld.
        QTest::newRow("sem data nem valor")
            << QVariant(QMetaType::fromType<QDate>()) << kNulo << QString() // withheld: no file to read
            << QStringList{
                   u"ERRO|SEGURO_OBRIGATORIO_VEICULO.XML|1|Data de pagamento do Seguro Obrigatório não "
                   u"foi Informado (Veiculo Placa: ABC1234)"_s +
                       resolver,
                   u"ERRO|SEGURO_OBRIGATORIO_VEICULO.XML|1|Valor de pagamento do Seguro Obrigatório não "
                   u"foi Informado (Veiculo Placa: ABC1234)"_s +
                       resolver};
    }

    void seguro()
    {
        QFETCH(QVariant, data);
        QFETCH(QVariant, valor);
        QFETCH(QString, esperado);
        QFETCH(QStringList, erros);
        // Both vehicles receive the same insurance date and value from the row.
        QVERIFY(veiculo(u"ABC1234"_s, 1, QDate(2013, 3, 2), u"1"_s, u"D"_s, u"S"_s, data, valor));
        // Acquired in another month: not in the file.
        QVERIFY(veiculo(u"DEF5678"_s, 2, QDate(2013, 2, 2), u"1"_s, u"D"_s, u"S"_s, data, valor));
        QCOMPARE(m_amb->gerar("SEGURO_OBRIGATORIO_VEICULO"), QString());
        QCOMPARE(m_amb->log(), erros);
        if (!erros.isEmpty()) {
            QVERIFY(!m_amb->existe("SEGURO_OBRIGATORIO_VEICULO"));
            // One record, since DEF5678 is outside the month.
            QCOMPARE(m_amb->ultimaLinha().registros, u"1"_s);
            return;
        }
        const DataSet ds = m_amb->ler("SEGURO_OBRIGATORIO_VEICULO");
        QCOMPARE(AmbienteGeracao::linhas(ds, {u"VEIC_Identificacao"_s, u"SGVEIC_Exercicio"_s,
                                              u"SGVEIC_Data"_s, u"SGVEIC_Valor"_s}),
                 QStringList{esperado});
    }
};

// Runs the tests without a GUI application. The moc include that follows is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TstAlmoxarifado)
#include "tst_almoxarifado.moc"
