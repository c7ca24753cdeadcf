// The guidelines files on a real embedded database: the guidelines' actions as they stand at the
// run's date, the changes of the month to the plan and to the guidelines, the fiscal-target matrix
// and the waiver and compensation annexes read from the planning module's files, and the fiscal
// risks. Generated files are read back field by field.

#include "aplic/Aplic2013.h"
#include "aplic/Geradores.h"
#include "aplic/Grupos.h"
#include "platform/DataPacketWriter.h"
#include "shell/TrataErros.h"
#include "support/AmbienteGeracao.h"

#include <QDate>
#include <QFile>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Tables emptied by init before every test function and data row, so each case sees only the rows
// it inserts. The deletes run in this order: the change tables first, then the actions, programmes
// and laws whose codes they carry.
const char *const kTabelas[] = {"PPA_ACAOALT",  "PPA_PROGALT",   "PPA_ACOES",      "PPA_PROGRAMA",
                                "PPA_CADASTRO", "PPA_PARAMETRO", "TCEMT_LDORISCO", "TCEMT_LEI"};

// Files removed from the data folder by init. A case that writes none of them, such as "sem os
// arquivos do PPA/LDO" or "sem LDORENUNCIA.XML", sees them absent.
const char *const kArquivosPlanejamento[] = {"LDOMETAS.XML", "LDOCOMPARA.XML", "LDORENUNCIA.XML"};

// Expected log line for a compensation whose waiver is absent from the waivers file. QString::arg
// fills both %1 markers, so kNaoEncontrado.arg(2) names record 2 and the key 01180/2012/12.
const QString kNaoEncontrado =
    u"ERRO|LDO_AMF_COMPENSACAO.XML|%1|Lançamento não encontrado no XML "
    "LDO_AMF_RENUNCIA_REC_AUMEN_DES (Lei/Tipo/NºSeq.: 01180/2012/1%1)|Gere os 2 XMLS "
    "juntos para tentar resolver o problema. Verifique tambem se foi lançado os "
    "registros no sistema de PPA/LDO."_s;

} // namespace

// Each test fills the tables and sometimes the planning files, then sets the group and month on
// the shared environment. It then generates one file and compares the error log and chosen fields
// of the read-back rows, joined by "|" into one string per record.
class TstDiretrizes : public QObject
{
    Q_OBJECT

    std::unique_ptr<AmbienteGeracao> m_amb;
    // Raw pointer to the generator held by m_amb, which keeps ownership. init refreshes it after
    // each new frame, so it must not be kept across tests.
    Aplic2013 *g = nullptr;

    // Both wrappers return the environment's success flag so that every insert can sit inside
    // QVERIFY.
    bool exec(const QString &sql, const QVariantList &valores = {}) { return m_amb->executar(sql, valores); }
    bool inserir(const char *tabela, const QVariantMap &valores) { return m_amb->inserir(tabela, valores); }

    // The law date fills both DTLEI and DTINIALT. The generated files show law "1180" of
    // 2012-07-15 as LEI_Numero "01180/2012", the number padded to five digits plus the law's year.
    // codlei is the key that programmes, actions and changes refer to.
    bool lei(int codlei, const char *modulo, const char *numero, QDate data, int anoini, const char *tipo)
    {
        return inserir("PPA_CADASTRO", {{u"CODLEI"_s, codlei},
                                        {u"MODULO"_s, QString::fromLatin1(modulo)},
                                        {u"LEI"_s, QString::fromLatin1(numero)},
                                        {u"DTLEI"_s, data},
                                        {u"DTINIALT"_s, data},
                                        {u"ANOINI"_s, anoini},
                                        {u"TIPO_LANC"_s, QString::fromLatin1(tipo)}});
    }

    // Marks the programme for both the plan and the guidelines. The number text, such as "0010",
    // is what the files show as PRG_Codigo.
    bool programa(int codprog, const char *numero, const char *tipo, int codlei)
    {
        return inserir("PPA_PROGRAMA", {{u"CODPROG"_s, codprog},
                                        {u"PROGRAMA"_s, QString::fromLatin1(numero)},
                                        {u"PPA"_s, u"S"_s},
                                        {u"LDO"_s, u"S"_s},
                                        {u"TIPO_LANC"_s, QString::fromLatin1(tipo)},
                                        {u"CODLEI"_s, codlei}});
    }

    /// An action whose four yearly financial targets are `ano` times 1 to 4 and physical ones
    /// `meta` times 1 to 4.
    bool acao(int codacao, int codprog, int codlei, int empresa, const char *classificacao, const char *tipo,
              const QString &ano, const QString &meta)
    {
        // The classification must have exactly three dot-separated parts (function, subfunction,
        // project/activity), or c[1] and c[2] index past the list.
        const QStringList c = QString::fromLatin1(classificacao).split(u'.');
        QVariantMap v{{u"CODACAO"_s, codacao}, {u"CODPROG"_s, codprog},
                      {u"CODLEI"_s, codlei},   {u"EMPRESA"_s, empresa},
                      {u"FUNCAO"_s, c[0]},     {u"SUBFUNCAO"_s, c[1]},
                      {u"PROJATIV"_s, c[2]},   {u"TIPO_LANC"_s, QString::fromLatin1(tipo)}};
        // For ano "100" and meta "1", ANO1..ANO4 become 100.00 to 400.00 and META1..META4 become 1
        // to 4. Physical targets go through toInt, so a meta of "1.25" yields 0 for every year.
        for (int n = 1; n <= 4; ++n) {
            v.insert(QString(u"ANO"_s + QString::number(n)),
                     QString(QString::number(ano.toInt() * n) + u".00"_s));
            v.insert(QString(u"META"_s + QString::number(n)), QString::number(meta.toInt() * n));
        }
        return inserir("PPA_ACOES", v);
    }

    /// A change of an action by a law: its financial and physical change of plan year 4 only.
    bool mudanca(int codlei, int codprog, int codacao, const char *situacao, const char *ano,
                 const char *meta)
    {
        // Only year 4 carries the change; years 1 to 3 are stored as 0. The values go in as text,
        // for example "-100" for a reduction, and SITUACAO is "AL" or "EX" in these tests.
        return inserir("PPA_ACAOALT", {{u"CODLEI"_s, codlei},
                                       {u"CODPROG"_s, codprog},
                                       {u"CODACAO"_s, codacao},
                                       {u"SITUACAO"_s, QString::fromLatin1(situacao)},
                                       {u"ANO1"_s, 0},
                                       {u"ANO2"_s, 0},
                                       {u"ANO3"_s, 0},
                                       {u"ANO4"_s, QString::fromLatin1(ano)},
                                       {u"META1"_s, 0},
                                       {u"META2"_s, 0},
                                       {u"META3"_s, 0},
                                       {u"META4"_s, QString::fromLatin1(meta)}});
    }

    /// The plan 2010-2013 (law 1100) and the guidelines of `anoLdo` (law 1180 of 2012), with two
    /// programmes: an action of each for entity 1 (the second without targets) and one of
    /// entity 2.
    bool plano(int anoLdo)
    {
        // The && chain stops at the first failed step and returns false. m_amb->lei(1, 1180) is a
        // separate step; ldoSemLeiCadastrada empties TCEMT_LEI after plano to reach its error.
        // Action 3 belongs to entity 2 and appears in no expected LDO row.
        return lei(1, "PPA", "1100", QDate(2009, 11, 30), 2010, "NV") &&
               lei(10, "LDO", "1180", QDate(2012, 7, 15), anoLdo, "NV") && m_amb->lei(1, 1180) &&
               programa(1, "0010", "NV", 1) && programa(2, "0020", "NV", 1) &&
               acao(1, 1, 1, 1, "10.301.2001", "NV", u"100"_s, u"1"_s) &&
               acao(2, 2, 1, 1, "04.122.2002", "NV", u"0"_s, u"0"_s) &&
               acao(3, 1, 1, 2, "10.302.2003", "NV", u"50"_s, u"1"_s);
    }

    // Native path of the folder where the planning files are written by arquivoPlanejamento and
    // removed by init.
    static QString pastaDados() { return TrataErros::CaminhoNativo(TrataErros::CaminhoDB(u"D"_s)); }

    /// A planning-module file of the data folder: the fields named, the rows of "|"-separated
    /// values. Fields named "~X" are text, others exact amounts.
    static bool arquivoPlanejamento(const char *nome, const QStringList &campos, const QStringList &linhas)
    {
        // Text fields are 40 characters long, amounts 15 digits with 2 decimals. A field's type
        // decides what a value may hold: metaFiscalInvalida declares VCSTC as text so that "abc"
        // can be stored.
        QList<FieldDef> defs;
        for (const QString &c : campos)
            defs << (c.startsWith(u'~') ? FieldDef::text(c.mid(1), 40) : FieldDef::decimal(c, 15, 2));
        DataSet ds(defs);
        for (const QString &l : linhas) {
            const QStringList v = l.split(u'|');
            ds.append();
            // Empty values are skipped and the field stays unset. In "8|0|0|0|0|0|" the trailing
            // empty part leaves VCSTC unset rather than zero.
            for (qsizetype i = 0; i < v.size(); ++i)
                if (!v[i].isEmpty())
                    ds.setString(int(i), v[i]);
            ds.post();
        }
        // The test's QVERIFY depends on the result of the save.
        return DataPacketWriter::save(ds, pastaDados() + QString::fromLatin1(nome));
    }

    static QStringList linhas(const DataSet &ds, const QStringList &campos)
    {
        return AmbienteGeracao::linhas(ds, campos);
    }

private slots:
    // One environment serves every test. init resets its tables, files and frame between cases,
    // not a new environment.
    void initTestCase()
    {
        m_amb = std::make_unique<AmbienteGeracao>();
        QVERIFY(m_amb->valido());
    }

    // Qt calls this before each data row as well as each test function. A row never inherits the
    // previous row's inserts, planning files or frame.
    void init()
    {
        for (const char *t : kTabelas)
            QVERIFY(exec(u"DELETE FROM "_s + QString::fromLatin1(t)));
        for (const char *f : kArquivosPlanejamento)
            QFile::remove(pastaDados() + QString::fromLatin1(f));
        m_amb->novoFrame();
        g = m_amb->g.get();
    }

    // ---------------------------------------------------------------------------------- LDO

    void ldo_data()
    {
        // grupo holds a Grupos::Grupo as int, and mes is empty for the budget group. An empty
        // ldoZero means no PPA_PARAMETRO row. mudancas adds the three 2013 changing laws.
        QTest::addColumn<int>("grupo");
        QTest::addColumn<QString>("mes");
        QTest::addColumn<int>("anoLdo");
        QTest::addColumn<QString>("ldoZero");
        QTest::addColumn<bool>("mudancas");
        QTest::addColumn<QStringList>("registros");

        const int orcamento = int(Grupos::Grupo::Orcamento);
        const int mensal = int(Grupos::Grupo::Mensal);
        // Action 1 in plan year 4 (2013, since the plan starts in 2010): 100×4 = 400.00 and 1×4 =
        // 4.00. For 2011, year 2 gives 200.00 and 2.00, and 2015 lies outside 2010 to 2013.
        const QString base = u"0010|10|301|02001|400.00|4.00|01180/2012"_s;
        QTest::newRow("quarto ano do plano")
            << orcamento << QString() << 2013 << QString() << false << QStringList{base};
        QTest::newRow("segundo ano do plano: ANO2_FIM e META2_FIM")
            << orcamento << QString() << 2011 << QString() << false
            << QStringList{u"0010|10|301|02001|200.00|2.00|01180/2012"_s};
        QTest::newRow("ano fora do plano: sem metas, nada")
            << orcamento << QString() << 2015 << QString() << false << QStringList{};
        // Action 2 has only zero targets and is left out unless LDO_ZERO is S, which keeps it with
        // 0.00 and 0.00.
        QTest::newRow("LDO_ZERO S mantém a ação sem metas")
            << orcamento << QString() << 2013 << u"S"_s << false
            << QStringList{base, u"0020|04|122|02002|0.00|0.00|01180/2012"_s};
        QTest::newRow("orçamento: mudanças ainda não vigoram")
            << orcamento << QString() << 2013 << QString() << true << QStringList{base};
        // The January change lowers year 4 to 400−100 = 300.00 and 4−1 = 3.00. The March action
        // gives 125×4 = 500.00 with META4 set to 5. In May, action 1, excluded in April, is gone
        // and only 500.00 remains.
        QTest::newRow("março: alteração de janeiro e inclusão vigentes")
            << mensal << u"03"_s << 2013 << QString() << true
            << QStringList{u"0010|10|301|02001|300.00|3.00|01180/2012"_s,
                           u"0010|10|301|02001|500.00|5.00|01180/2012"_s};
        QTest::newRow("maio: ação excluída em abril")
            << mensal << u"05"_s << 2013 << QString() << true
            << QStringList{u"0010|10|301|02001|500.00|5.00|01180/2012"_s};
    }

    void ldo()
    {
        QFETCH(int, grupo);
        QFETCH(QString, mes);
        QFETCH(int, anoLdo);
        QFETCH(QString, ldoZero);
        QFETCH(bool, mudancas);
        QFETCH(QStringList, registros);
        QVERIFY(plano(anoLdo));
        if (!ldoZero.isEmpty())
            QVERIFY(inserir("PPA_PARAMETRO", {{u"LDO_ZERO"_s, ldoZero}}));
        if (mudancas) {
            // January: action 1 lowered by 100.00 and 1 unit; March: an action included beside it;
            // April: action 1 excluded.
            QVERIFY(lei(11, "LDO", "1264", QDate(2013, 1, 18), 2013, "IN"));
            QVERIFY(mudanca(11, 1, 1, "AL", "-100", "-1"));
            QVERIFY(lei(12, "LDO", "1292", QDate(2013, 3, 20), 2013, "IN"));
            // Action 4 is included by law 12 in programme 1 with the same classification as action
            // 1. Its "1.25" turns into zero physical targets through toInt.
            QVERIFY(acao(4, 1, 12, 1, "10.301.2001", "IN", u"125"_s, u"1.25"_s));
            // Gives the included action its year-4 physical target of 5, which the integer
            // conversion in acao could not produce from "1.25".
            QVERIFY(exec(u"UPDATE PPA_ACOES SET META4 = 5 WHERE CODACAO = 4"_s));
            QVERIFY(lei(13, "LDO", "1295", QDate(2013, 4, 10), 2013, "IN"));
            QVERIFY(mudanca(13, 1, 1, "EX", "0", "0"));
        }
        // The budget group is run with no month, which is why the "orçamento" row expects the
        // unchanged base row even with the changes inserted.
        m_amb->grupo(Grupos::Grupo(grupo), mes);
        const DataSet ds = m_amb->gerarELer("LDO");
        // An empty log means the generator reported no error for this case.
        QCOMPARE(m_amb->log(), QStringList());
        QCOMPARE(linhas(ds, {u"PRG_Codigo"_s, u"FN_Codigo"_s, u"SFN_Codigo"_s, u"PRAT_Numero"_s,
                             u"LDO_ValorMetaFinanceira"_s, u"LDO_ValorMetaFisica"_s, u"LEI_Numero"_s}),
                 registros);
    }

    // The plan and guidelines are complete except for the law registration, which is removed after
    // plano.
    void ldoSemLeiCadastrada()
    {
        QVERIFY(plano(2013));
        QVERIFY(exec(u"DELETE FROM TCEMT_LEI"_s));
        m_amb->grupo(Grupos::Grupo::Orcamento);
        // gerar returns an empty string here just as in successful runs. The failure shows only in
        // the log and in the file not existing afterwards.
        QCOMPARE(m_amb->gerar("LDO"), QString());
        QCOMPARE(m_amb->log(),
                 QStringList{u"ERRO|LDO.XML|0|Lei não esta cadastrada na tabela de Leis (Lei:1180)|"
                             "Módulo   TCE - MT > Lançamento Manual > Lei "_s});
        QVERIFY(!m_amb->existe("LDO"));
    }

    // ------------------------------------------------------------------- plan and LDO changes

    void alteracoes_data()
    {
        // Each row gives the file type to generate, the month, and the expected rows in the field
        // order built by alteracoes.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("mes");
        QTest::addColumn<QStringList>("registros");

        // Four plan years per action: the altered action changes only year 4; the included one is
        // typed "4" in every year.
        QTest::newRow("PPA março") << u"ALTERACAO_PPA"_s << u"03"_s
                                   << QStringList{
                                          u"10|301|0010|2010|02001|10/03/2013|0|0|0.00|0.00|01290/2013"_s,
                                          u"10|301|0010|2011|02001|10/03/2013|0|0|0.00|0.00|01290/2013"_s,
                                          u"10|301|0010|2012|02001|10/03/2013|0|0|0.00|0.00|01290/2013"_s,
                                          u"10|301|0010|2013|02001|10/03/2013|2|0|1000.00|0.00|01290/2013"_s,
                                          u"18|541|0010|2010|01040|10/03/2013|4|4|10.00|1.00|01290/2013"_s,
                                          u"18|541|0010|2011|01040|10/03/2013|4|4|20.00|2.00|01290/2013"_s,
                                          u"18|541|0010|2012|01040|10/03/2013|4|4|30.00|3.00|01290/2013"_s,
                                          u"18|541|0010|2013|01040|10/03/2013|4|4|40.00|4.00|01290/2013"_s,
                                      };
        // Law 1291 raises action 1's year 4 by 250 and 3, expected as type 1 with 250.00 and 3.00.
        // The LDO file has no exercise field, so the three unchanged years give identical rows.
        QTest::newRow("LDO março") << u"ALTERACAO_LDO"_s << u"03"_s
                                   << QStringList{
                                          u"10|301|0010|02001|12/03/2013|0|0|0.00|0.00|01291/2013"_s,
                                          u"10|301|0010|02001|12/03/2013|0|0|0.00|0.00|01291/2013"_s,
                                          u"10|301|0010|02001|12/03/2013|0|0|0.00|0.00|01291/2013"_s,
                                          u"10|301|0010|02001|12/03/2013|1|1|250.00|3.00|01291/2013"_s,
                                      };
        // No law dates from April. Law 1299, of December, changes nothing in either month tested.
        QTest::newRow("PPA abril: nada") << u"ALTERACAO_PPA"_s << u"04"_s << QStringList{};
    }

    void alteracoes()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, mes);
        QFETCH(QStringList, registros);
        QVERIFY(plano(2013));
        // Registers in the environment only the two laws whose changes fall in March.
        QVERIFY(m_amb->lei(1, 1290) && m_amb->lei(1, 1291));
        QVERIFY(lei(20, "PPA", "1290", QDate(2013, 3, 10), 2010, "IN"));
        QVERIFY(lei(21, "LDO", "1291", QDate(2013, 3, 12), 2013, "IN"));
        QVERIFY(lei(22, "PPA", "1299", QDate(2013, 12, 5), 2010, "IN"));
        QVERIFY(mudanca(20, 1, 1, "AL", "-1000", "0"));
        QVERIFY(mudanca(20, 2, 2, "EX", "0", "0"));
        QVERIFY(acao(5, 1, 20, 1, "18.541.1040", "IN", u"10"_s, u"1"_s));
        QVERIFY(mudanca(21, 1, 1, "AL", "250", "3"));
        QVERIFY(mudanca(22, 1, 1, "AL", "10", "1"));
        m_amb->grupo(Grupos::Grupo::Mensal, mes);
        // The Latin-1 bytes are kept in a named variable so that constData stays valid during the
        // call.
        const QByteArray t = tipo.toLatin1();
        const DataSet ds = m_amb->gerarELer(t.constData());
        QCOMPARE(m_amb->log(), QStringList());
        // Field names differ only by prefix between the two files. The plan file also carries
        // PPA_Exercicio, one row per plan year.
        const QString p = tipo == u"ALTERACAO_PPA" ? u"ALTPPA_"_s : u"ALTLDO_"_s;
        QStringList campos{u"FN_Codigo"_s, u"SFN_Codigo"_s, u"PRG_Codigo"_s};
        if (tipo == u"ALTERACAO_PPA")
            campos << u"PPA_Exercicio"_s;
        campos << u"PRAT_Numero"_s << p + u"Data"_s << p + u"TipoMetaFinanceira"_s << p + u"TipoMetaFisica"_s
               << p + u"ValorMetaFinanceira"_s << p + u"ValorMetaFisica"_s << u"LEI_Numero"_s;
        QCOMPARE(linhas(ds, campos), registros);
    }

    // -------------------------------------------------------------------------- fiscal targets

    void metasFiscais_data()
    {
        QTest::addColumn<bool>("arquivos");
        QTest::addColumn<QStringList>("registros"); // "TMF|TVMF|valor" of the records not 0.00
        // With no planning files every one of the 45 records is 0.00, so naoZero stays empty.
        QTest::newRow("sem os arquivos do PPA/LDO: tudo 0.00") << false << QStringList{};
        // Rows 2, 4 and 7 are not target rows; row 6 (target type 4) is missing; a zero stays 0.00.
        QTest::newRow("metas e comparação")
            << true << QStringList{u"1|1|1000.50"_s, u"1|2|900.00"_s, u"1|3|1100.00"_s, u"1|6|1300.00"_s,
                                   u"2|1|-250.00"_s, u"3|5|77.00"_s,  u"1|7|30.00"_s,   u"1|8|20.00"_s,
                                   u"1|9|10.00"_s,   u"5|9|99.00"_s};
    }

    void metasFiscais()
    {
        QFETCH(bool, arquivos);
        QFETCH(QStringList, registros);
        QVERIFY(plano(2013));
        if (arquivos) {
            // COD 8's row ends empty, so VCSTC is left unset and its record is still expected as
            // 0.00.
            QVERIFY(arquivoPlanejamento(
                "LDOMETAS.XML",
                {u"~COD"_s, u"VCRRA"_s, u"VCSTA"_s, u"VCRRB"_s, u"VCSTB"_s, u"VCRRC"_s, u"VCSTC"_s},
                {u"1|1000.5|900|1100|0|0|1300"_s, u"2|5|5|5|5|5|5"_s, u"3|-250|0|0|0|0|0"_s,
                 u"5|0|0|0|0|77|0"_s, u"7|8|8|8|8|8|8"_s, u"8|0|0|0|0|0|"_s}));
            QVERIFY(arquivoPlanejamento("LDOCOMPARA.XML", {u"~COD"_s, u"VANO1"_s, u"VANO2"_s, u"VANO3"_s},
                                        {u"1|10|20|30"_s, u"8|99|0|0"_s, u"4|1|1|1"_s}));
        }
        m_amb->grupo(Grupos::Grupo::Orcamento);
        const DataSet ds = m_amb->gerarELer("LDO_AMF_META_FISCAL");
        QCOMPARE(m_amb->log(), QStringList());
        // 5 target types × 6 values = 30 records plus 5 × 3 comparison values = 15, giving 45.
        QCOMPARE(ds.recordCount(), 45);
        QStringList naoZero;
        QStringList ordem;
        for (int i = 0; i < ds.recordCount(); ++i) {
            const RowView r = ds.row(i);
            // Every record carries the guidelines law, whatever the planning files contain.
            QCOMPARE(r.asString(u"LEI_Numero"), u"01180/2012"_s);
            ordem << r.asString(u"TMF_Codigo") + u'|' + r.asString(u"TVMF_Codigo");
            if (r.asString(u"LAMF_Valor") != u"0.00")
                naoZero << ordem.last() + u'|' + r.asString(u"LAMF_Valor");
        }
        // The targets' 30 records first, then the comparison's 15, each by target type.
        QCOMPARE(ordem.first(), u"1|1"_s);
        // Index 6 is the first record of type 2 because type 1 fills indexes 0 to 5. Index 29
        // closes the targets and 30 opens the comparison.
        QCOMPARE(ordem.at(6), u"2|1"_s);
        QCOMPARE(ordem.at(29), u"5|6"_s);
        QCOMPARE(ordem.at(30), u"1|7"_s);
        QCOMPARE(ordem.last(), u"5|9"_s);
        QCOMPARE(naoZero, registros);
    }

    void metaFiscalInvalida()
    {
        // A value that is not a number is reported against its record; the run goes on.
        QVERIFY(plano(2013));
        // VCSTC is declared as text ("~") here so that a non-numeric value can reach the
        // generator.
        QVERIFY(arquivoPlanejamento(
            "LDOMETAS.XML",
            {u"~COD"_s, u"VCRRA"_s, u"VCSTA"_s, u"VCRRB"_s, u"VCSTB"_s, u"VCRRC"_s, u"~VCSTC"_s},
            {u"5|1|0|0|0|0|abc"_s}));
        m_amb->grupo(Grupos::Grupo::Orcamento);
        QCOMPARE(m_amb->gerar("LDO_AMF_META_FISCAL"), QString());
        // COD 5 is target type 3, and VCSTC is its sixth value, so the record reported is
        // (3−1)×6+6 = 18.
        QCOMPARE(m_amb->log(),
                 QStringList{u"ERRO|LDO_AMF_META_FISCAL.XML|18|Valor inválido no arquivo LDOMETAS.XML "
                             "(COD: 5, VCSTC: abc)|Módulo PPA/LDO > Programas LDO > Dig. Anexos"_s});
        QVERIFY(!m_amb->existe("LDO_AMF_META_FISCAL"));
    }

    // ---------------------------------------------------------- waivers and compensations

    void renunciaECompensacao_data()
    {
        QTest::addColumn<QStringList>("renuncias"); // rows "vano1|TRIBUTO|COMPE"; "-" no file
        QTest::addColumn<bool>("gerarRenuncia");    // the waivers file is generated first
        QTest::addColumn<QStringList>("registrosRenuncia");
        QTest::addColumn<QStringList>("registrosCompensacao");
        QTest::addColumn<QStringList>("mensagens");

        // With no waiver rows, one placeholder waiver of type 1, sequence 1, 0.00, "SEM
        // INFORMAÇÃO" is expected, followed by the type-2 row, which every generated waivers file
        // ends with.
        const QString semRenuncia = u"01180/2012|1|1|0.00|SEM INFORMAÇÃO"_s;
        const QString despesa = u"01180/2012|2|1|0.00|SEM INFORMAÇÃO"_s;
        QTest::newRow("sem LDORENUNCIA.XML")
            << QStringList{u"-"_s} << true << QStringList{semRenuncia, despesa} << QStringList{}
            << QStringList{};
        QTest::newRow("LDORENUNCIA.XML vazio")
            << QStringList{} << true << QStringList{semRenuncia, despesa} << QStringList{} << QStringList{};
        // Waivers are numbered in file order. The compensation value comes from COMPE, so "R$ 300"
        // is expected as 300.00, paired with waiver and compensation sequence 1.
        QTest::newRow("duas renúncias")
            << QStringList{u"1500.5|IPTU - ISENÇÃO DE APOSENTADOS|R$ 300"_s, u"2000|ISS - SOCIEDADES|800"_s}
            << true
            << QStringList{u"01180/2012|1|1|1500.50|IPTU - ISENÇÃO DE APOSENTADOS"_s,
                           u"01180/2012|1|2|2000.00|ISS - SOCIEDADES"_s, despesa}
            << QStringList{u"01180/2012|1|1|1|300.00|IPTU - ISENÇÃO DE APOSENTADOS"_s,
                           u"01180/2012|1|2|2|800.00|ISS - SOCIEDADES"_s}
            << QStringList{};
        // A COMPE with no digits still lets the waiver through but logs an error for record 1 and
        // adds no compensation record.
        QTest::newRow("compensação sem dígitos")
            << QStringList{u"1500|IPTU|AUMENTO DE ALÍQUOTA"_s} << true
            << QStringList{u"01180/2012|1|1|1500.00|IPTU"_s, despesa} << QStringList{}
            << QStringList{u"ERRO|LDO_AMF_COMPENSACAO.XML|1|O conteúdo do campo \"COMPENSAÇÃO\" deve ser "
                           "preenchido ou maior que zero|Módulo PPA/LDO > Programas LDO > Dig. Anexos > Aba "
                           "Renuncia Receitas > Campo Compensação"_s};
        // Without the waivers file generated in this case, each of the two waivers is reported as
        // not found, once per sequence number, and no compensation record is written.
        QTest::newRow("arquivo de renúncias não gerado: erro e segue")
            << QStringList{u"1500|IPTU|300"_s, u"2000|ISS|800"_s} << false << QStringList{} << QStringList{}
            << QStringList{kNaoEncontrado.arg(1), kNaoEncontrado.arg(2)};
    }

    void renunciaECompensacao()
    {
        QFETCH(QStringList, renuncias);
        QFETCH(bool, gerarRenuncia);
        QFETCH(QStringList, registrosRenuncia);
        QFETCH(QStringList, registrosCompensacao);
        QFETCH(QStringList, mensagens);
        QVERIFY(plano(2013));
        // "-" means write no file at all, while an empty list writes a file with no rows. The two
        // cases are distinct.
        if (renuncias != QStringList{u"-"_s})
            QVERIFY(
                arquivoPlanejamento("LDORENUNCIA.XML", {u"vano1"_s, u"~TRIBUTO"_s, u"~COMPE"_s}, renuncias));
        m_amb->grupo(Grupos::Grupo::Orcamento);
        if (gerarRenuncia) {
            const DataSet r = m_amb->gerarELer("LDO_AMF_RENUNCIA_REC_AUMEN_DES");
            QCOMPARE(linhas(r, {u"LEI_Numero"_s, u"LAMFRRAD_Tipo"_s, u"LAMFRRAD_NumSequencial"_s,
                                u"LAMFRRAD_Valor"_s, u"LAMFRRAD_Descricao"_s}),
                     registrosRenuncia);
        }
        // A missing waivers file is reported and the run goes on (no exception).
        QCOMPARE(m_amb->gerar("LDO_AMF_COMPENSACAO"), QString());
        QCOMPARE(m_amb->log(), mensagens);
        // The compensation file is read back even when errors were logged. In the error rows it is
        // expected to have no records.
        const DataSet c = m_amb->ler("LDO_AMF_COMPENSACAO");
        QCOMPARE(linhas(c, {u"LEI_Numero"_s, u"LAMFRRAD_Tipo"_s, u"LAMFRRAD_NumSequencial"_s,
                            u"LAMFC_NumSequencial"_s, u"LAMFC_Valor"_s, u"LAMFC_Descricao"_s}),
                 registrosCompensacao);
    }

    // ---------------------------------------------------------------------------- fiscal risks

    void passivoRiscos()
    {
        QVERIFY(plano(2013));
        // LEI "999" is not what the file shows: the expected row carries the guidelines law
        // 01180/2012.
        QVERIFY(inserir("TCEMT_LDORISCO", {{u"CODIGO"_s, 1},
                                           {u"LEI"_s, u"999"_s},
                                           {u"TIPO"_s, 2},
                                           {u"PASSIVO"_s, u"AÇÕES TRABALHISTAS"_s},
                                           {u"VALOR"_s, u"150000.25"_s},
                                           {u"PROVIDENCIA"_s, u"RESERVA DE CONTINGÊNCIA"_s}}));
        // A null integer TIPO is expected as an empty TPC_Codigo. VALOR 0 is expected as 0.00, and
        // this row has no LEI at all.
        QVERIFY(inserir("TCEMT_LDORISCO", {{u"CODIGO"_s, 2},
                                           {u"TIPO"_s, QVariant(QMetaType::fromType<int>())},
                                           {u"PASSIVO"_s, u"DEMANDAS JUDICIAIS"_s},
                                           {u"VALOR"_s, 0},
                                           {u"PROVIDENCIA"_s, u"LIMITAÇÃO DE EMPENHO"_s}}));
        m_amb->grupo(Grupos::Grupo::Orcamento);
        const DataSet ds = m_amb->gerarELer("LDO_ARF_PASSIVO_RISCOS");
        QCOMPARE(m_amb->log(), QStringList());
        QCOMPARE(linhas(ds, {u"LEI_Numero"_s, u"TPC_Codigo"_s, u"LARFPR_DescricaoPassivo"_s,
                             u"LARFPR_Valor"_s, u"LARFPR_DescricaoProvidencias"_s}),
                 (QStringList{u"01180/2012|2|AÇÕES TRABALHISTAS|150000.25|RESERVA DE CONTINGÊNCIA"_s,
                              u"01180/2012||DEMANDAS JUDICIAIS|0.00|LIMITAÇÃO DE EMPENHO"_s}));
    }
};

// Runs the tests without a GUI application. The .moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstDiretrizes)
#include "tst_diretrizes.moc"
