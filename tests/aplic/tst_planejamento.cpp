// The budget law, its changes in the month, the credit authorisations, the changed laws, the revenue
// forecast and the bimonthly collection targets, on real rows.

#include "aplic/Aplic2013.h"
#include "aplic/Grupos.h"
#include "support/AmbienteGeracao.h"

#include <QDate>
#include <QTest>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

// Drives the generator over budget tables filled row by row, and checks the files it writes and
// the lines it logs for the budget law, changes of allocations, credit authorisations, changed
// laws, revenue forecasts and bimonthly collection targets. Ambiente extends the generation frame
// with helpers that insert rows into PARAMORC, CADDECRETO, DESDIS, DESALD, TCEMT_LEI, PREREC,
// RECORC and CONPLA_TCE. Each test builds a fresh Ambiente, checks that its frame exists, inserts
// rows, picks a group, month and entity where it needs them, then calls gerar and reads back the
// log and the written file. Expected rows are compared as pipe-joined field values from linhas, or
// field by field with confere. kNulo is a null QVariant of string type, used where a column must
// be written as NULL.
const QVariant kNulo = QVariant(QMetaType(QMetaType::QString));

/// The generation frame with the budget rows these files read.
struct Ambiente : AmbienteGeracao
{
    // Points the frame at the reference database folder under the source tree. When the frame is
    // missing, nothing is set and the test's own QVERIFY(a.g) reports the failure.
    Ambiente()
    {
        // Guards the dereference; without it a missing frame would crash here instead of failing
        // the test.
        if (g)
            g->PathAplic = QStringLiteral(TCEMT_SOURCE_DIR "/db/referencia/");
    }

    // The law is a QVariant so a test can pass kNulo and get a NULL law, which the LOA file
    // reports as an error. The percentage is a string such as "25.5", which the LOA file writes as
    // "25.50".
    bool paramorc(const QVariant &lei, const QVariant &dtlei, const QString &perce)
    {
        return executar(QStringLiteral("INSERT INTO PARAMORC (LEI, DTLEI, PERCE) VALUES (?, ?, ?)"),
                        {lei, dtlei, perce});
    }
    // The law goes in as text, so a decree can point at a law that is absent from the law table,
    // as decree 9 does with law 999.
    bool decreto(int numero, const QDate &data, const QString &lei, const QDate &dataLei)
    {
        return executar(
            QStringLiteral("INSERT INTO CADDECRETO (DECRETO, DTLAN, LEI, DTLEI) VALUES (?, ?, ?, ?)"),
            {numero, data, lei, dataLei});
    }
    /// An allocation of organ 02, unit 01, function 12, sub-function 361, programme 0005, action
    /// 1001, expenditure 3.3.90.30.00.
    bool ficha(int numero, int empresa, const QVariant &credito, const QString &dotac)
    {
        // The classification is fixed, and the expected ALTERACAO_LOA fields show how it is
        // widened: unit '01' becomes "001" and action '1001' becomes "01001". The credit type is a
        // QVariant so kNulo yields a NULL CREDITO.
        return executar(
            QStringLiteral(
                "INSERT INTO DESDIS (FICHA, EMPRESA, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, "
                "PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, CREDITO, EXTRA, DOTAC) "
                "VALUES (?, ?, '02', '01', '12', '361', '0005', '1001', '3', '3', '90', '30', '00', ?, "
                "'N', ?)"),
            {numero, empresa, credito, dotac});
    }
    // One movement of an allocation on a date under a decree. A leading minus in valor marks a
    // reduction. ie goes in as given; the data rows show the generator mapping it, e.g. 9 to
    // change type 4 and 8 to type 5.
    bool alteracao(int ficha, const QDate &data, int decreto, const QString &valor, int ie)
    {
        return executar(
            QStringLiteral("INSERT INTO DESALD (FICHA, DTLAN, DECRETO, VALOR, IE) VALUES (?, ?, ?, ?, ?)"),
            {ficha, data, decreto, valor, ie});
    }
    // The UPDATE has no WHERE clause, so every CADCLI row gets the level; the tests use "E" and
    // "M", which map the same change to different types.
    bool nivelDetalhe(const QString &nivel)
    {
        return executar(QStringLiteral("UPDATE CADCLI SET TCEMT_NIVELDETALHA = ?"), {nivel});
    }
    /// A law of the law table with its approval date, nature and the law it changes (if any).
    bool leiCompleta(int empresa, int numero, const QDate &aprovacao, const QString &natureza,
                     const QVariant &altera = QVariant(QMetaType(QMetaType::Int)), const QString &tipo = {})
    {
        // LEI_ALTERA is "S" only when a changed law is given. Otherwise it is "N", and
        // LEI_NUMEROALT stays NULL because the default is a null Int QVariant. The sphere is
        // always '3-Municipal'.
        return executar(
            QStringLiteral("INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, ESFERA, NATUREZA, DATAAPROVACAO, "
                           "LEI_ALTERA, LEI_NUMEROALT, LEI_TIPOALTERA) VALUES (?, ?, '3-Municipal', ?, "
                           "?, ?, ?, ?)"),
            {empresa, numero, natureza, aprovacao,
             altera.isNull() ? QStringLiteral("N") : QStringLiteral("S"), altera, tipo});
    }
    /// A revenue forecast: the same amount in every month but `mes`, which holds `noMes`.
    bool previsao(const QString &codigo, const QString &porMes, int mes, const QString &noMes,
                  const QString &total)
    {
        // Column names and placeholders are built in step with valores, so the n-th month column
        // gets the n-th month value.
        QStringList colunas, marcas;
        // CODRE and TOTAL come first, matching the fixed head of the INSERT. The total is not
        // computed from the months; callers pass a consistent one, e.g. 11 x 40 - 40 = 400 for
        // code 1112.08.
        QVariantList valores{codigo, total};
        const QStringList meses{u"VJANEIRO"_s,  u"VFEVEREIRO"_s, u"VMARCO"_s,    u"VABRIL"_s,
                                u"VMAIO"_s,     u"VJUNHO"_s,     u"VJULHO"_s,    u"VAGOSTO"_s,
                                u"VSETEMBRO"_s, u"VOUTUBRO"_s,   u"VNOVEMBRO"_s, u"VDEZEMBRO"_s};
        // m runs from 1 to 12 and indexes meses at m - 1, so mes = 3 sets VMARCO and mes = 5 sets
        // VMAIO.
        for (int m = 1; m <= 12; ++m) {
            colunas << meses[m - 1];
            marcas << QStringLiteral("?");
            valores << (m == mes ? noMes : porMes);
        }
        // Builds "INSERT INTO PREREC (CODRE, TOTAL, VJANEIRO,...,VDEZEMBRO) VALUES (?, ?,
        // ?,...,?)" with 14 placeholders for the 14 values.
        return executar(QStringLiteral("INSERT INTO PREREC (CODRE, TOTAL, ") + colunas.join(u',') +
                            QStringLiteral(") VALUES (?, ?, ") + marcas.join(u',') + u')',
                        valores);
    }
    // Ties a revenue code to an entity. The entity filter of the revenue files works on these
    // rows, e.g. code 1721 appears only when entity 2 or all entities are chosen.
    bool orcada(const QString &codigo, int empresa)
    {
        return executar(QStringLiteral("INSERT INTO RECORC (CODRE, EMPRESA) VALUES (?, ?)"),
                        {codigo, empresa});
    }
    /// The court's revenue accounts of every level of these codes but "1721", which the chart lacks.
    bool contasReceita()
    {
        // Ten accounts from level 41000000000 down to 41721010200. There is no 41721000000, which
        // leads to the warning for "1.7.2.1.00.00.00" in the all-entities forecast.
        for (const char *c : {"41000000000", "41100000000", "41110000000", "41112000000", "41112020000",
                              "41112080000", "41700000000", "41720000000", "41721010000", "41721010200"})
            if (!executar(
                    QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, TITCO, TIPO) VALUES (?, 'CONTA', 'S')"),
                    {QString::fromLatin1(c)}))
                return false;
        // Returns false at the first insert that fails, leaving the later accounts out.
        return true;
    }
    /// Two codes of entity 1 (one negative in March), one of entity 2 and a closing code.
    bool receitas()
    {
        // The && chain stops at the first failed insert. Totals follow the months: 12 x 100 =
        // 1200, 11 x 40 - 40 = 400, 12 x 50 = 600, 12 x 7 = 84. The 9999 code is budgeted to
        // entity 1, but no expected forecast row ever includes it.
        return contasReceita() && previsao(u"1112.02.00.00"_s, u"100"_s, 3, u"100"_s, u"1200"_s) &&
               previsao(u"1112.08.00.00"_s, u"40"_s, 3, u"-40"_s, u"400"_s) &&
               previsao(u"1721.01.02.00"_s, u"50"_s, 3, u"50"_s, u"600"_s) &&
               previsao(u"9999.99.99.99"_s, u"7"_s, 3, u"7"_s, u"84"_s) && orcada(u"1112.02.00.00"_s, 1) &&
               orcada(u"1112.08.00.00"_s, 1) && orcada(u"1721.01.02.00"_s, 2) &&
               orcada(u"9999.99.99.99"_s, 1);
    }
};

// Resolution text that the generator appends after the last pipe of errors about the budget
// parameters.
const QString kResolverOrcamento = QStringLiteral("Orçamento > Parâmetros > Orçamentário");
// The runs of spaces are part of the expected text and must be matched exactly.
const QString kResolverLei = QStringLiteral("Módulo   TCE - MT > Lançamento Manual > Lei ");

} // namespace

// QtTest runs each slot named x_data to fill rows, then runs x once per row. Every test builds its
// own Ambiente, so no rows carry over between rows or tests.
class TstPlanejamento : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the law stored in PARAMORC, the entity the law 150 is registered for, the
    // expected LEI_Numero and the full expected log.
    void loa_data()
    {
        QTest::addColumn<QVariant>("lei");
        QTest::addColumn<int>("registradaPara");
        QTest::addColumn<QString>("leiEsperada");
        QTest::addColumn<QStringList>("log");
        // The budget law is the municipality's: registered for any entity it is found.
        QTest::newRow("lei de outra entidade") << QVariant(u"150"_s) << 2 << u"00150/2012"_s << QStringList();
        // Law 151 is missing from the law table: an error on record 1 whose resolution points at
        // the law screen.
        QTest::newRow("lei não cadastrada")
            << QVariant(u"151"_s) << 2 << QString()
            << QStringList{u"ERRO|LOA.XML|1|Lei não esta cadastrada na tabela de Leis (Lei:151)|"_s +
                           kResolverLei};
        // A NULL law gives a different message, and its resolution points at the budget parameters
        // instead of the law screen.
        QTest::newRow("sem lei") << kNulo << 2 << QString()
                                 << QStringList{u"ERRO|LOA.XML|1|Lei/Ano não pode ser vazio|"_s +
                                                kResolverOrcamento};
    }
    // Law 150 is registered only for entity 2, and in the first row it still becomes "00150/2012",
    // so the lookup does not filter by entity.
    void loa()
    {
        QFETCH(QVariant, lei);
        QFETCH(int, registradaPara);
        QFETCH(QString, leiEsperada);
        QFETCH(QStringList, log);
        Ambiente a;
        QVERIFY(a.g);
        QVERIFY(a.lei(registradaPara, 150));
        QVERIFY(a.paramorc(lei, QDate(2012, 12, 10), u"25.5"_s));
        a.grupo(Grupos::Grupo::Orcamento);
        // gerar returns an empty string even when errors are logged; the errors show only in
        // log().
        QCOMPARE(a.gerar("LOA"), QString());
        QCOMPARE(a.log(), log);
        // An error withholds the file.
        QCOMPARE(a.existe("LOA"), log.isEmpty());
        // LOA_PercARO is never set and comes out "0.00". The percentage 25.5 comes out "25.50",
        // and the law is zero-padded to five digits with its year.
        if (log.isEmpty())
            Ambiente::confere(a.ler("LOA"), 0,
                              {{"LOA_AnoExercicio", u"2013"_s},
                               {"LOA_PercARO", u"0.00"_s},
                               {"LOA_PercCredSup", u"25.50"_s},
                               {"LEI_Numero", leiEsperada}});
    }

    // Each row fixes the detail level, the ie code, the credit type and amount of the allocation,
    // and the change value and decree, then gives the expected type, resources, law and decree.
    void alteracaoLoa_data()
    {
        QTest::addColumn<QString>("nivel");
        QTest::addColumn<int>("ie");
        QTest::addColumn<QVariant>("credito");
        QTest::addColumn<QString>("dotacao");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<int>("decreto");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("recursos");
        QTest::addColumn<QString>("lei");
        QTest::addColumn<QString>("decretoEsperado");
        // Credit types stored in DESDIS.CREDITO: ordinary, special and extraordinary.
        const QVariant OR(u"OR"_s), ES(u"ES"_s), EX(u"EX"_s);
        // Expected values: decree 7's law 100 of 2013, the budget law 150 of 2012, and decree 7
        // itself.
        const QString leiDecreto = u"00100/2013"_s, leiOrcamento = u"00150/2012"_s, d7 = u"00007/2013"_s;
        // Decree 7 is under law 100; decree 9 under law 999, which is not registered.
        QTest::newRow("E redução tipo 1")
            << u"E"_s << 1 << OR << u"1000"_s << u"-300"_s << 7 << u"1"_s << u"1"_s << leiDecreto << d7;
        // ie 9 becomes type 4, and the law written is the budget law 150, not decree 7's law 100.
        QTest::newRow("E anulação 9 com aumento")
            << u"E"_s << 9 << OR << u"1000"_s << u"200"_s << 7 << u"4"_s << u"1"_s << leiOrcamento << d7;
        // Decree 9's law 999 is unregistered, yet with ie 8 no error is logged: type 5 goes out
        // with empty law and decree.
        QTest::newRow("E tipo 8: 5 sem lei nem decreto")
            << u"E"_s << 8 << OR << u"1000"_s << u"500"_s << 9 << u"5"_s << u"1"_s << QString() << QString();
        // A reduction under ie 8 gives the same type and resources as an increase.
        QTest::newRow("E tipo 8 redução")
            << u"E"_s << 8 << OR << u"1000"_s << u"-500"_s << 9 << u"5"_s << u"1"_s << QString() << QString();
        // Special credit with no allocation under level "E": type 2, resources 2.
        QTest::newRow("E superávit especial")
            << u"E"_s << 2 << ES << u"0"_s << u"1000"_s << 7 << u"2"_s << u"2"_s << leiDecreto << d7;
        // Under "E" an ordinary credit with no allocation gives the same type 2 as a special one;
        // compare the "M" row below, which gives type 4.
        QTest::newRow("E sem dotação ordinária")
            << u"E"_s << 2 << OR << u"0"_s << u"1000"_s << 7 << u"2"_s << u"2"_s << leiDecreto << d7;
        // An extraordinary credit under ie 3: type 3, resources 4.
        QTest::newRow("E extraordinário excesso")
            << u"E"_s << 3 << EX << u"500"_s << u"80"_s << 7 << u"3"_s << u"4"_s << leiDecreto << d7;
        // ie 5 gives type 4 with resources 4.
        QTest::newRow("E operação de crédito")
            << u"E"_s << 5 << OR << u"500"_s << u"80"_s << 7 << u"4"_s << u"4"_s << leiDecreto << d7;
        // ie 4 gives type 4 with resources 3.
        QTest::newRow("E tipo 4") << u"E"_s << 4 << OR << u"500"_s << u"80"_s << 7 << u"4"_s << u"3"_s
                                  << leiDecreto << d7;
        // ie 6 gives type 4 with empty resources.
        QTest::newRow("E tipo sem recurso")
            << u"E"_s << 6 << OR << u"500"_s << u"80"_s << 7 << u"4"_s << QString() << leiDecreto << d7;
        // Under "M" the same ordinary credit with no allocation that "E" writes as type 2 is
        // written as type 4.
        QTest::newRow("M ordinária sem dotação aumento")
            << u"M"_s << 2 << OR << u"0"_s << u"1000"_s << 7 << u"4"_s << u"2"_s << leiDecreto << d7;
        // A reduction under "M" is type 1, resources 1.
        QTest::newRow("M ordinária sem dotação redução")
            << u"M"_s << 2 << OR << u"0"_s << u"-1000"_s << 7 << u"1"_s << u"1"_s << leiDecreto << d7;
        // Under "M" a special credit with no allocation stays type 2.
        QTest::newRow("M especial sem dotação")
            << u"M"_s << 2 << ES << u"0"_s << u"1000"_s << 7 << u"2"_s << u"2"_s << leiDecreto << d7;
        // A NULL credit type is treated like the special row above: type 2, resources 2.
        QTest::newRow("M sem tipo de crédito")
            << u"M"_s << 2 << kNulo << u"0"_s << u"1000"_s << 7 << u"2"_s << u"2"_s << leiDecreto << d7;
        // An ordinary credit that already has an allocation of 500 gives type 4 under "M".
        QTest::newRow("M ordinária com dotação")
            << u"M"_s << 2 << OR << u"500"_s << u"1000"_s << 7 << u"4"_s << u"2"_s << leiDecreto << d7;
        // Extraordinary under "M": type 3, resources 4, the same as under "E".
        QTest::newRow("M extraordinário")
            << u"M"_s << 3 << EX << u"0"_s << u"1000"_s << 7 << u"3"_s << u"4"_s << leiDecreto << d7;
    }
    // Sets up laws 100 and 150 for entity 1, the budget law, decrees 7 and 9, one allocation and
    // one change on 12 March, then expects exactly one record.
    void alteracaoLoa()
    {
        QFETCH(QString, nivel);
        QFETCH(int, ie);
        QFETCH(QVariant, credito);
        QFETCH(QString, dotacao);
        QFETCH(QString, valor);
        QFETCH(int, decreto);
        QFETCH(QString, tipo);
        QFETCH(QString, recursos);
        QFETCH(QString, lei);
        QFETCH(QString, decretoEsperado);
        Ambiente a;
        QVERIFY(a.g);
        // The level is written before generation because it changes how the change type is chosen;
        // compare the "E" and "M" rows.
        QVERIFY(a.nivelDetalhe(nivel));
        QVERIFY(a.lei(1, 100));
        QVERIFY(a.lei(1, 150));
        QVERIFY(a.paramorc(u"150"_s, QDate(2012, 12, 10), u"20"_s));
        QVERIFY(a.decreto(7, QDate(2013, 3, 5), u"100"_s, QDate(2013, 2, 1)));
        // Decree 9 points at law 999, which is never registered; only rows with ie 8 use it.
        QVERIFY(a.decreto(9, QDate(2013, 3, 6), u"999"_s, QDate(2013, 2, 1)));
        QVERIFY(a.ficha(1, 1, credito, dotacao));
        QVERIFY(a.alteracao(1, QDate(2013, 3, 12), decreto, valor, ie));
        // No group or month is chosen here; the frame's own defaults apply.
        QCOMPARE(a.gerar("ALTERACAO_LOA"), QString());
        QCOMPARE(a.log(), QStringList());
        const DataSet ds = a.ler("ALTERACAO_LOA");
        // One change on one allocation gives exactly one record.
        QCOMPARE(ds.recordCount(), 1);
        // The value is written without its sign and with two decimals: "-300" becomes "300.00".
        // The date is written as dd/MM/yyyy, "12/03/2013".
        Ambiente::confere(
            ds, 0,
            {{"LOA_AnoExercicio", u"2013"_s},
             {"ORG_Codigo", u"02"_s},
             {"UNOR_Codigo", u"001"_s},
             {"PRAT_Numero", u"01001"_s},
             {"CTEC_Codigo", u"3"_s},
             {"NDESP_Codigo", u"3"_s},
             {"MDAP_Codigo", u"90"_s},
             {"ELDE_Codigo", u"30"_s},
             {"SELDE_Codigo", u"00"_s},
             {"FN_Codigo", u"12"_s},
             {"SFN_Codigo", u"361"_s},
             {"PRG_Codigo", u"0005"_s},
             {"AORC_Data", u"12/03/2013"_s},
             {"LEI_Numero", lei},
             {"DECR_Numero", decretoEsperado},
             {"ALTLOA_TipoAlteracao", tipo},
             {"ALTLOA_TipoRecursos", recursos},
             {"ALTLOA_Valor", valor.startsWith(u'-') ? valor.mid(1) + u".00"_s : valor + u".00"_s}});
    }

    /// Changes of the same group add up; a group that nets to zero, other months and other entities
    /// are left out; records come by type of change; an unregistered law is two errors.
    void alteracaoLoaAgrupaEOrdena()
    {
        // One run that mixes grouping, exclusion, ordering and errors; the last change uses decree
        // 9, whose law 999 is unregistered.
        Ambiente a;
        QVERIFY(a.g);
        QVERIFY(a.lei(1, 100));
        QVERIFY(a.paramorc(u"150"_s, QDate(2012, 12, 10), u"20"_s));
        QVERIFY(a.decreto(7, QDate(2013, 3, 5), u"100"_s, QDate(2013, 2, 1)));
        QVERIFY(a.decreto(9, QDate(2013, 3, 6), u"999"_s, QDate(2013, 2, 1)));
        QVERIFY(a.ficha(1, 1, u"OR"_s, u"1000"_s));
        // Allocations 1 and 2 belong to entity 1, allocation 3 to entity 2.
        QVERIFY(a.ficha(2, 1, u"ES"_s, u"0"_s));
        QVERIFY(a.ficha(3, 2, u"ES"_s, u"0"_s));
        // Two changes of type 2 on allocation 2 sum to 600 + 150.25 = 750.25.
        QVERIFY(a.alteracao(2, QDate(2013, 3, 12), 7, u"600"_s, 2)); // type 2
        QVERIFY(a.alteracao(2, QDate(2013, 3, 12), 7, u"150.25"_s, 2));
        QVERIFY(a.alteracao(1, QDate(2013, 3, 12), 7, u"-300"_s, 1)); // type 1
        // +50 and -50 in the same group net to zero, so no record is written for them.
        QVERIFY(a.alteracao(1, QDate(2013, 3, 20), 7, u"50"_s, 2));   // nets to zero
        QVERIFY(a.alteracao(1, QDate(2013, 3, 20), 7, u"-50"_s, 2));
        QVERIFY(a.alteracao(1, QDate(2013, 2, 20), 7, u"-70"_s, 1)); // February
        QVERIFY(a.alteracao(3, QDate(2013, 3, 12), 7, u"900"_s, 2)); // entity 2
        // Under decree 9 with ie 4 this becomes a third record, after types 1 and 2, and both
        // errors name record 3.
        QVERIFY(a.alteracao(1, QDate(2013, 3, 25), 9, u"10"_s, 4));  // unregistered law
        QCOMPARE(a.gerar("ALTERACAO_LOA"), QString());
        // The unregistered law gives two errors on the same record; the second has no resolution
        // text after its last pipe.
        QCOMPARE(
            a.log(),
            (QStringList{u"ERRO|ALTERACAO_LOA.XML|3|Lei não esta cadastrada na tabela de Leis (Lei:999)|"_s +
                             kResolverLei,
                         u"ERRO|ALTERACAO_LOA.XML|3|Numero da Lei não pode ser vazio quando "
                         "ALTLOA_TipoAlteracao = 1,2,3 ou 4|"_s}));
        // The errors withhold the file even though gerar returned empty.
        QVERIFY(!a.existe("ALTERACAO_LOA"));
        // Without the faulty change the file is written.
        QVERIFY(a.executar(u"DELETE FROM DESALD WHERE DECRETO = 9"_s));
        // A new frame is taken so the second run starts with an empty log.
        a.novoFrame();
        QCOMPARE(a.gerar("ALTERACAO_LOA"), QString());
        QCOMPARE(a.log(), QStringList());
        // Type 1 comes before type 2 although allocation 2's rows were inserted first; the
        // reduction of 300 is written as "300.00".
        QCOMPARE(Ambiente::linhas(a.ler("ALTERACAO_LOA"), {u"ALTLOA_TipoAlteracao"_s, u"ALTLOA_Valor"_s}),
                 (QStringList{u"1|300.00"_s, u"2|750.25"_s}));
    }

    // Entity 0 means all entities, as the "todas" row shows. Rows give law, type and authorised
    // amount.
    void autorizacao_data()
    {
        QTest::addColumn<int>("entidade");
        QTest::addColumn<QString>("mes");
        QTest::addColumn<QStringList>("esperado");
        // Decree 7 is under law 100, decree 8 under the budget law 150.
        QTest::newRow("março") << 1 << u"03"_s
                               << QStringList{u"00100/2013|2|1200.00"_s, u"00150/2012|1|300.00"_s};
        // Entity 2 has only allocation 3's 900 under decree 7.
        QTest::newRow("outra entidade") << 2 << u"03"_s << QStringList{u"00100/2013|2|900.00"_s};
        // All entities gives entity 1's two rows followed by entity 2's row.
        QTest::newRow("todas") << 0 << u"03"_s
                               << QStringList{u"00100/2013|2|1200.00"_s, u"00150/2012|1|300.00"_s,
                                              u"00100/2013|2|900.00"_s};
        // No change falls in April, so no rows are written and no error is logged.
        QTest::newRow("abril") << 1 << u"04"_s << QStringList();
    }
    // Registers laws 100 and 150 for both entities. The rows include changes that must be left
    // out: an ordinary credit, a February change and one from another entity.
    void autorizacao()
    {
        QFETCH(int, entidade);
        QFETCH(QString, mes);
        QFETCH(QStringList, esperado);
        Ambiente a;
        QVERIFY(a.g);
        for (int e = 1; e <= 2; ++e) {
            QVERIFY(a.lei(e, 100));
            QVERIFY(a.lei(e, 150));
        }
        QVERIFY(a.paramorc(u"150"_s, QDate(2012, 12, 10), u"20"_s));
        QVERIFY(a.decreto(7, QDate(2013, 3, 5), u"100"_s, QDate(2013, 2, 1)));
        QVERIFY(a.decreto(8, QDate(2013, 3, 6), u"150"_s, QDate(2012, 12, 10)));
        QVERIFY(a.ficha(1, 1, u"ES"_s, u"0"_s));
        QVERIFY(a.ficha(2, 1, u"OR"_s, u"100"_s));
        QVERIFY(a.ficha(3, 2, u"ES"_s, u"0"_s));
        QVERIFY(a.alteracao(1, QDate(2013, 3, 12), 7, u"1000"_s, 2));
        QVERIFY(a.alteracao(1, QDate(2013, 3, 13), 7, u"200"_s, 3));
        QVERIFY(a.alteracao(1, QDate(2013, 3, 14), 8, u"-300"_s, 1)); // a reduction is written positive
        // Allocation 2 is an ordinary credit with an allocation of 100; its 500 never shows in any
        // expected row.
        QVERIFY(a.alteracao(2, QDate(2013, 3, 12), 7, u"500"_s, 2));  // ordinary credit
        QVERIFY(a.alteracao(1, QDate(2013, 2, 12), 7, u"40"_s, 2));   // February
        QVERIFY(a.alteracao(3, QDate(2013, 3, 12), 7, u"900"_s, 2));
        // The entity goes in as text; "0" selects all.
        a.g->Entidade = QString::number(entidade);
        a.grupo(Grupos::Grupo::Mensal, mes);
        QCOMPARE(a.gerar("AUTORIZACAO_ABERTURA_CREDITO"), QString());
        QCOMPARE(a.log(), QStringList());
        QCOMPARE(Ambiente::linhas(a.ler("AUTORIZACAO_ABERTURA_CREDITO"),
                                  {u"LEI_Numero"_s, u"ABC_Tipo"_s, u"ABC_ValorAutorizado"_s}),
                 esperado);
    }

    // Each row gives the group, the month for monthly generation and the expected changed-law
    // rows.
    void leiAlterada_data()
    {
        QTest::addColumn<Grupos::Grupo>("grupo");
        QTest::addColumn<QString>("mes");
        QTest::addColumn<QStringList>("esperado");
        // Initial load: law 20 revokes law 10, written with type 2. Law 10's year 2010 comes from
        // entity 1's own approval date, not entity 2's 2009.
        QTest::newRow("carga inicial")
            << Grupos::Grupo::CargaInicial << QString() << QStringList{u"00020/2012|00010/2010|2"_s};
        // Budget generation picks law 30, the budget-nature law of November 2012 that changes law
        // 10, type 1.
        QTest::newRow("orçamento") << Grupos::Grupo::Orcamento << QString()
                                   << QStringList{u"00030/2012|00010/2010|1"_s};
        // March picks law 40, approved on 10 March 2013, which changes law 20.
        QTest::newRow("março") << Grupos::Grupo::Mensal << u"03"_s
                               << QStringList{u"00040/2013|00020/2012|1"_s};
        // No law is approved in April, so no rows are written and no error is logged.
        QTest::newRow("abril") << Grupos::Grupo::Mensal << u"04"_s << QStringList();
    }
    // Laws 10 to 40 belong to entity 1; entity 2's laws 10 and 50 must not appear in any row.
    void leiAlterada()
    {
        QFETCH(Grupos::Grupo, grupo);
        QFETCH(QString, mes);
        QFETCH(QStringList, esperado);
        Ambiente a;
        QVERIFY(a.g);
        // Law 10 changes nothing, so it is passed without the optional arguments.
        QVERIFY(a.leiCompleta(1, 10, QDate(2010, 5, 4), u"1-Ordinária"_s));
        QVERIFY(a.leiCompleta(1, 20, QDate(2012, 6, 1), u"1-Ordinária"_s, 10, u"2-Revoga"_s));
        QVERIFY(a.leiCompleta(1, 30, QDate(2012, 11, 1), u"5-Orçamentária"_s, 10, u"1-Altera"_s));
        QVERIFY(a.leiCompleta(1, 40, QDate(2013, 3, 10), u"1-Ordinária"_s, 20, u"1-Altera"_s));
        // Entity 2 registered law 10 too (with its own date) and changed it: neither reaches entity 1's file.
        QVERIFY(a.leiCompleta(2, 10, QDate(2009, 1, 2), u"1-Ordinária"_s));
        // Entity 2's law 50 changes its own law 10; the expected rows never include it.
        QVERIFY(a.leiCompleta(2, 50, QDate(2012, 1, 2), u"1-Ordinária"_s, 10, u"1-Altera"_s));
        // The month is empty for the non-monthly groups.
        a.grupo(grupo, mes);
        QCOMPARE(a.gerar("LEI_ALTERADA"), QString());
        QCOMPARE(a.log(), QStringList());
        QCOMPARE(
            Ambiente::linhas(a.ler("LEI_ALTERADA"), {u"Lei_Numero"_s, u"Lei_NumeroAltera"_s, u"Lei_Tipo"_s}),
            esperado);
    }

    // Each row gives the group, the entity and the expected code, reference month, value and
    // forecast type.
    void previsaoReceita_data()
    {
        QTest::addColumn<Grupos::Grupo>("grupo");
        QTest::addColumn<int>("entidade");
        QTest::addColumn<QStringList>("esperado");
        // Budget generation uses each code's TOTAL with month "00" and type 1. The code
        // "1112.02.00.00" is expanded to "1.1.1.2.02.00.00", and every upper level sums its
        // children: 1200 + 400 = 1600.
        QTest::newRow("orçamento") << Grupos::Grupo::Orcamento << 1
                                   << QStringList{u"1.0.0.0.00.00.00|00|1600.00|1"_s,
                                                  u"1.1.0.0.00.00.00|00|1600.00|1"_s,
                                                  u"1.1.1.0.00.00.00|00|1600.00|1"_s,
                                                  u"1.1.1.2.00.00.00|00|1600.00|1"_s,
                                                  u"1.1.1.2.02.00.00|00|1200.00|1"_s,
                                                  u"1.1.1.2.08.00.00|00|400.00|1"_s};
        // March sums VMARCO at every level; the negative month is written positive with type 3.
        QTest::newRow("março") << Grupos::Grupo::Mensal << 1
                               << QStringList{
                                      u"1.0.0.0.00.00.00|03|60.00|2"_s,  u"1.1.0.0.00.00.00|03|60.00|2"_s,
                                      u"1.1.1.0.00.00.00|03|60.00|2"_s,  u"1.1.1.2.00.00.00|03|60.00|2"_s,
                                      u"1.1.1.2.02.00.00|03|100.00|2"_s, u"1.1.1.2.08.00.00|03|40.00|3"_s};
        // All entities: the codes any entity budgets.
        QTest::newRow("todas as entidades")
            << Grupos::Grupo::Orcamento << 0
            << QStringList{u"1.0.0.0.00.00.00|00|2200.00|1"_s, u"1.1.0.0.00.00.00|00|1600.00|1"_s,
                           u"1.7.0.0.00.00.00|00|600.00|1"_s,  u"1.1.1.0.00.00.00|00|1600.00|1"_s,
                           u"1.7.2.0.00.00.00|00|600.00|1"_s,  u"1.1.1.2.00.00.00|00|1600.00|1"_s,
                           u"1.7.2.1.00.00.00|00|600.00|1"_s,  u"1.1.1.2.02.00.00|00|1200.00|1"_s,
                           u"1.1.1.2.08.00.00|00|400.00|1"_s,  u"1.7.2.1.01.00.00|00|600.00|1"_s,
                           u"1.7.2.1.01.02.00|00|600.00|1"_s};
        // Entity 3 budgets no code, so no rows are written and the file-level error of record 0 is
        // logged.
        QTest::newRow("entidade sem receita") << Grupos::Grupo::Orcamento << 3 << QStringList();
    }
    // The month "03" is passed for every group but only the monthly group reads it.
    void previsaoReceita()
    {
        QFETCH(Grupos::Grupo, grupo);
        QFETCH(int, entidade);
        QFETCH(QStringList, esperado);
        Ambiente a;
        QVERIFY(a.g);
        // Inserts the court accounts, the four forecasts and the codes each entity budgets.
        QVERIFY(a.receitas());
        a.g->Entidade = QString::number(entidade);
        a.grupo(grupo, u"03"_s);
        QCOMPARE(a.gerar("PREVISAO_RECEITA"), QString());
        QCOMPARE(Ambiente::linhas(a.ler("PREVISAO_RECEITA"), {u"ESPRC_Codigo"_s, u"PVRC_MesReferencia"_s,
                                                              u"PVRC_Valor"_s, u"PVRC_TipoPrevisao"_s}),
                 esperado);
        // With no rows written, an error is logged with record number 0.
        if (esperado.isEmpty()) {
            QCOMPARE(a.log(),
                     QStringList{u"ERRO|PREVISAO_RECEITA.XML|0|Previsão de Receita esta sem lançamento e é "
                                 "necessário.|Orçamento > Cronograma > Previsão de Arrecadação"_s});
        } else if (entidade == 0) {
            // Entity 2's code at level 4 has no court account: a warning, and the file is written.
            QCOMPARE(
                a.log(),
                QStringList{
                    u"ADVERTENCIA|PREVISAO_RECEITA.XML|7|ADVERTÊNCIA: Cód. Receita \"1.7.2.1.00.00.00\"  "
                    "não foi encontrado na tabela de ESPECIFICACAO_RECEITA do sistema APLIC.|Verifique a "
                    "conta utilizada."_s});
        } else {
            // One entity with all its accounts in the chart gives an empty log.
            QCOMPARE(a.log(), QStringList());
        }
    }

    // Each row gives the entity, the month, the total count of records and the expected bimester 3
    // rows.
    void metaArrecadacao_data()
    {
        QTest::addColumn<int>("entidade");
        QTest::addColumn<QString>("mes");
        QTest::addColumn<int>("registros");
        QTest::addColumn<QStringList>("bimestre3");
        // Entity 1 has six codes in six bimesters, 6 x 6 = 36. Bimester 3 is May and June: 1112.02
        // gives 100 + 100 = 200, and 1112.08 gives -500 + 0, written as 500.00. The upper levels,
        // 200 - 500 = -300, are written as 300.00.
        QTest::newRow("entidade 1") << 1 << u"03"_s << 36 << QStringList{u"1.0.0.0.00.00.00|00|3|300.00"_s,
                                                                         u"1.1.0.0.00.00.00|00|3|300.00"_s,
                                                                         u"1.1.1.0.00.00.00|00|3|300.00"_s,
                                                                         u"1.1.1.2.00.00.00|00|3|300.00"_s,
                                                                         u"1.1.1.2.02.00.00|00|3|200.00"_s,
                                                                         u"1.1.1.2.08.00.00|00|3|500.00"_s};
        // The same file whatever the month.
        QTest::newRow("dezembro") << 1 << u"12"_s << 36 << QStringList{u"1.0.0.0.00.00.00|00|3|300.00"_s,
                                                                       u"1.1.0.0.00.00.00|00|3|300.00"_s,
                                                                       u"1.1.1.0.00.00.00|00|3|300.00"_s,
                                                                       u"1.1.1.2.00.00.00|00|3|300.00"_s,
                                                                       u"1.1.1.2.02.00.00|00|3|200.00"_s,
                                                                       u"1.1.1.2.08.00.00|00|3|500.00"_s};
        // Eleven codes in six bimesters give 66 records. Level 1 adds code 1721's 50 + 50 = 100 to
        // -300, which is -200 and is written as 200.00.
        QTest::newRow("todas as entidades")
            << 0 << u"03"_s << 66
            << QStringList{u"1.0.0.0.00.00.00|00|3|200.00"_s, u"1.1.0.0.00.00.00|00|3|300.00"_s,
                           u"1.7.0.0.00.00.00|00|3|100.00"_s, u"1.1.1.0.00.00.00|00|3|300.00"_s,
                           u"1.7.2.0.00.00.00|00|3|100.00"_s, u"1.1.1.2.00.00.00|00|3|300.00"_s,
                           u"1.7.2.1.00.00.00|00|3|100.00"_s, u"1.1.1.2.02.00.00|00|3|200.00"_s,
                           u"1.1.1.2.08.00.00|00|3|500.00"_s, u"1.7.2.1.01.00.00|00|3|100.00"_s,
                           u"1.7.2.1.01.02.00|00|3|100.00"_s};
    }
    // Every forecast sets its May value; 1112.08 is zero in every other month and its total is
    // -500.
    void metaArrecadacao()
    {
        QFETCH(int, entidade);
        QFETCH(QString, mes);
        QFETCH(int, registros);
        QFETCH(QStringList, bimestre3);
        Ambiente a;
        QVERIFY(a.g);
        // The forecasts here omit the 9999 code that receitas adds.
        QVERIFY(a.contasReceita());
        // 100 a month, and a forecast of -500.00 in May (bimester 03).
        QVERIFY(a.previsao(u"1112.02.00.00"_s, u"100"_s, 5, u"100"_s, u"1200"_s));
        QVERIFY(a.previsao(u"1112.08.00.00"_s, u"0"_s, 5, u"-500"_s, u"-500"_s));
        QVERIFY(a.previsao(u"1721.01.02.00"_s, u"50"_s, 5, u"50"_s, u"600"_s));
        QVERIFY(a.orcada(u"1112.02.00.00"_s, 1));
        QVERIFY(a.orcada(u"1112.08.00.00"_s, 1));
        QVERIFY(a.orcada(u"1721.01.02.00"_s, 2));
        a.g->Entidade = QString::number(entidade);
        // The month goes to the frame, but the rows show the same file for March and December.
        a.grupo(Grupos::Grupo::Mensal, mes);
        QCOMPARE(a.gerar("LRF_META_ARRECADACAO"), QString());
        const QStringList todos = Ambiente::linhas(
            a.ler("LRF_META_ARRECADACAO"),
            {u"ESPRC_Codigo"_s, u"PVRC_MesReferencia"_s, u"LRFMA_BimestreReferencia"_s, u"LRFMA_Valor"_s});
        // The count covers every code in every bimester, zero values included.
        QCOMPARE(todos.size(), registros);
        QStringList terceiro;
        // Keeps lines whose third field, LRFMA_BimestreReferencia, is "3".
        std::copy_if(todos.cbegin(), todos.cend(), std::back_inserter(terceiro),
                     [](const QString &l) { return l.section(u'|', 2, 2) == u"3"; });
        QCOMPARE(terceiro, bimestre3);
        // Bimester 1 of 1112.02 is January plus February, 100 + 100 = 200.
        QVERIFY(todos.contains(u"1.1.1.2.02.00.00|00|1|200.00"_s));
        // A bimester with no forecast is still written, as 0.00.
        QVERIFY(todos.contains(u"1.1.1.2.08.00.00|00|6|0.00"_s));
        // Every negative target is a warning; the file is written.
        const QString resolver = u"Este valor sera incluido como positivo no xml. Caso não seja, revise os "
                                 "lançamentos no Modulo Orçamento > COronograma > Previsão Arrecadação "_s;
        const QStringList log = a.log();
        // The warning's record number is the 1-based position of the negative line, so indexOf
        // plus 1. The value is shown with its sign and a decimal comma. The whole log is printed
        // when the check fails.
        QVERIFY2(
            log.contains(u"ADVERTENCIA|LRF_META_ARRECADACAO.XML|"_s +
                         QString::number(todos.indexOf(u"1.1.1.2.08.00.00|00|3|500.00"_s) + 1) +
                         u"|ADVERTÊNCIA: Cód. Prev. Receita \"1.1.1.2.08.00.00\" - Valor: \"-500,00\" com "
                         "valor Negativo.|"_s +
                         resolver),
            qPrintable(log.join(u'\n')));
        // The level sum -300 of 1.1.1 is also negative and gets its own warning.
        QVERIFY(
            log.contains(u"ADVERTENCIA|LRF_META_ARRECADACAO.XML|"_s +
                         QString::number(todos.indexOf(u"1.1.1.0.00.00.00|00|3|300.00"_s) + 1) +
                         u"|ADVERTÊNCIA: Cód. Prev. Receita \"1.1.1.0.00.00.00\" - Valor: \"-300,00\" com "
                         "valor Negativo.|"_s +
                         resolver));
        // Every log line must be a warning; an error would withhold the file.
        for (const QString &l : log)
            QVERIFY2(l.startsWith(u"ADVERTENCIA|"_s), qPrintable(l));
    }
};

// Generates a main that runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TstPlanejamento)
#include "tst_planejamento.moc"
