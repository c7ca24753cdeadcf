// The in-memory dataset: values and conversions, cursor and editing, sorted views, filter,
// locate and the change log.

#include "platform/DataSet.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Builds the six-row fixture that most tests share: CODIGO 1 to 6, names that differ only by case
// or accent (Bruno/bruno, álvaro/Álvaro), one null name on row 5, and two equal decimals written
// differently (9.75 and 9.750), so sorting, ties and locate have cases to tell apart.
DataSet pessoas()
{
    DataSet ds({FieldDef::integer(u"CODIGO"_s), FieldDef::text(u"NOME"_s, 30),
                FieldDef::decimal(u"VALOR"_s, 15, 2)});
    const QList<std::tuple<int, QString, QString>> rows = {
        {1, u"Bruno"_s, u"10.50"_s}, {2, u"álvaro"_s, u"9.75"_s}, {3, u"Alberto"_s, u"100"_s},
        {4, u"bruno"_s, u"-3"_s},    {5, QString(), u"0.5"_s},    {6, u"Álvaro"_s, u"9.750"_s},
    };
    // Each row goes through append, set and post, so it passes the same conversions a user edit
    // would; VALOR is given as text and parsed into the decimal field.
    for (const auto &[c, n, v] : rows) {
        ds.append();
        ds.setInteger(u"CODIGO", c);
        ds.setString(u"NOME", n);
        ds.setString(u"VALOR", v);
        ds.post();
    }
    // Merging the log after loading makes the fixture start with no pending changes, so the
    // change-log and cancelUpdates tests see only their own edits.
    ds.mergeChangeLog();
    return ds;
}

// Reads CODIGO row by row through row(i) instead of moving the cursor, so it reports the current
// order and filter as they stand.
QList<qint64> codigos(DataSet &ds)
{
    QList<qint64> out;
    for (int i = 0; i < ds.recordCount(); ++i)
        out.append(ds.row(i).asInteger(u"CODIGO"));
    return out;
}

} // namespace

// Registering FieldDef lets the data-driven conversions test carry a whole field definition in a
// QTest column.
Q_DECLARE_METATYPE(FieldDef)

class TstDataSet : public QObject
{
    Q_OBJECT

private slots:
    void textIsStoredCutEncodedAndEmptyIsNull_data();
    void textIsStoredCutEncodedAndEmptyIsNull();
    void conversions_data();
    void conversions();
    void integerRangeFollowsPacketType();
    void valuesForSqlBinding();
    void cursorWalksRowsInAppendOrder();
    void editCancelAndDeleteMoveTheCursor();
    void settingOutsideEditRaises();
    void indexesSortBothWaysAsTheGridsNeedIt();
    void textOrderIgnoresAccentsThenCase();
    void sortedViewKeepsNewAndEditedRowsInPlace();
    void filterHidesRowsAndFollowsEdits();
    void locate_data();
    void locate();
    void repeatedLocatesSeeChanges();
    void changeLogKeepsOriginals();
    void cancelUpdatesRestoresEverything();
    void manyRowsAndLongValues();
    void listenersHearRowEvents();
};

// Each row gives a field width, the text that is set, what asString must return after post, and
// whether the field is then null.
void TstDataSet::textIsStoredCutEncodedAndEmptyIsNull_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("isNull");
    QTest::newRow("cut to width") << 5 << u"Cuiabá-MT"_s << u"Cuiab"_s << false;
    QTest::newRow("accents kept") << 20 << u"Ação Çé €"_s << u"Ação Çé €"_s << false;
    QTest::newRow("greek becomes ?") << 20 << u"Alfa αβ"_s << u"Alfa ??"_s << false;
    // The emoji is two QChars but counts as one character for both the width and the replacement:
    // width 3 keeps 'a', '?', 'b'.
    QTest::newRow("surrogate pair is one ?") << 3 << u"a\U0001F600bc"_s << u"a?b"_s << false;
    QTest::newRow("blanks kept") << 10 << u"  x  "_s << u"  x  "_s << false;
    // Only a null input gives a null field; the row above shows that leading and trailing blanks
    // are stored as given.
    QTest::newRow("empty is null") << 10 << QString() << QString() << true;
    // Width 0 means no limit, so all 300 characters come back.
    QTest::newRow("no width limit") << 0 << QString(300, u'x') << QString(300, u'x') << false;
}

// Sets and reads by field index 0, so the lookup by name plays no part here.
void TstDataSet::textIsStoredCutEncodedAndEmptyIsNull()
{
    QFETCH(int, width);
    QFETCH(QString, input);
    DataSet ds({FieldDef::text(u"T"_s, width)});
    ds.append();
    ds.setString(0, input);
    ds.post();
    QTEST(ds.asString(0), "stored");
    QTEST(ds.isNull(0), "isNull");
}

// A row with a non-empty error expects setString to throw DataSetError with exactly that message;
// the other rows expect the input to be accepted and asString to show its normal form after post.
void TstDataSet::conversions_data()
{
    QTest::addColumn<FieldDef>("field");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("asString");
    QTest::addColumn<QString>("error"); // empty: accepted
    const FieldDef i = FieldDef::integer(u"F"_s), r = FieldDef::real(u"F"_s),
                   d = FieldDef::decimal(u"F"_s, 15, 2);
    const FieldDef dt = FieldDef::date(u"F"_s), ts = FieldDef::dateTime(u"F"_s), tm = FieldDef::time(u"F"_s);
    const FieldDef b = FieldDef::boolean(u"F"_s);
    // Blanks around an integer are trimmed before parsing, and a field of blanks only becomes null
    // instead of raising an error.
    QTest::newRow("int") << i << u" -42 "_s << u"-42"_s << QString();
    QTest::newRow("int blank is null") << i << u"  "_s << QString() << QString();
    QTest::newRow("int not a number")
        << i << u"12a"_s << QString() << u"'12a' não é um valor inteiro válido."_s;
    QTest::newRow("int accented") << i << u"1é"_s << QString() << u"'1é' não é um valor inteiro válido."_s;
    // Real fields take a comma as the decimal separator and print with a point, so "1234,5" reads
    // back as "1234.5".
    QTest::newRow("float comma") << r << u"1234,5"_s << u"1234.5"_s << QString();
    QTest::newRow("float exponent") << r << u"1.5e-7"_s << u"1.5E-7"_s << QString();
    QTest::newRow("float whole") << r << u"3"_s << u"3"_s << QString();
    QTest::newRow("float nan refused")
        << r << u"nan"_s << QString() << u"'nan' não é um valor de ponto flutuante válido."_s;
    // Leading zeros go but the fraction digits written are kept, even beyond the field's scale of
    // 2: "00123,450" reads back as "123.450".
    QTest::newRow("decimal exact") << d << u"00123,450"_s << u"123.450"_s << QString();
    // Negative zero is stored as plain "0.00".
    QTest::newRow("decimal minus zero") << d << u"-0.00"_s << u"0.00"_s << QString();
    QTest::newRow("decimal two points")
        << d << u"1.2.3"_s << QString() << u"'1.2.3' não é um valor decimal válido."_s;
    // Day comes first and one-digit day and month are allowed; the ISO and packed yyyyMMdd forms
    // below are read too, and all print as dd/MM/yyyy.
    QTest::newRow("date br") << dt << u"5/1/2013"_s << u"05/01/2013"_s << QString();
    QTest::newRow("date iso") << dt << u"2013-12-31"_s << u"31/12/2013"_s << QString();
    QTest::newRow("date packet") << dt << u"20130228"_s << u"28/02/2013"_s << QString();
    // A date that fits the pattern but does not exist is refused.
    QTest::newRow("date feb 30") << dt << u"30/02/2013"_s << QString()
                                 << u"'30/02/2013' não é uma data válida."_s;
    // The packed form has milliseconds after the seconds (05123 is 5 s and 123 ms), and asString
    // shows only whole seconds.
    QTest::newRow("datetime packet") << ts << u"20130115T14:30:05123"_s << u"15/01/2013 14:30:05"_s
                                     << QString();
    // A date-time field accepts a date alone as midnight, and asString then leaves out the time.
    QTest::newRow("datetime midnight") << ts << u"15/01/2013"_s << u"15/01/2013"_s << QString();
    QTest::newRow("time") << tm << u"7:05"_s << u"07:05:00"_s << QString();
    QTest::newRow("time 25h") << tm << u"25:00"_s << QString() << u"'25:00' não é uma hora válida."_s;
    // Booleans print as True or False, and "N" reads as false.
    QTest::newRow("bool") << b << u"true"_s << u"True"_s << QString();
    QTest::newRow("bool S") << b << u"N"_s << u"False"_s << QString();
    QTest::newRow("bool bad") << b << u"talvez"_s << QString() << u"'talvez' não é um valor lógico válido."_s;
}

// If setString throws, the message is compared and the row is never posted; if it does not throw,
// QVERIFY2 fails whenever an error was expected and names the input.
void TstDataSet::conversions()
{
    QFETCH(FieldDef, field);
    QFETCH(QString, input);
    QFETCH(QString, error);
    DataSet ds({field});
    ds.append();
    try {
        ds.setString(0, input);
        QVERIFY2(error.isEmpty(), qPrintable(u"aceitou: "_s + input));
    } catch (const DataSetError &e) {
        QCOMPARE(e.message(), error);
        return;
    }
    ds.post();
    QTEST(ds.asString(0), "asString");
}

// A plain integer field takes the whole signed 32-bit range, while packetType "i2" narrows the
// second field: -32768 is accepted and 40000 refused.
void TstDataSet::integerRangeFollowsPacketType()
{
    FieldDef small = FieldDef::integer(u"P"_s);
    small.packetType = u"i2"_s;
    DataSet ds({FieldDef::integer(u"I"_s), small});
    ds.append();
    ds.setInteger(0, 2147483647);
    ds.setString(1, u"-32768");
    // A refused value leaves the buffer as it was, so post still stores the values set before the
    // failed calls.
    QVERIFY_THROWS_EXCEPTION(DataSetError, ds.setInteger(0, 2147483648LL));
    QVERIFY_THROWS_EXCEPTION(DataSetError, ds.setString(1, u"40000"));
    ds.post();
    QCOMPARE(ds.asInteger(0), 2147483647);
    QCOMPARE(ds.asInteger(1), -32768);
}

// value() gives what a SQL binding receives: a qlonglong for integers, the decimal as exact text,
// and typed nulls for fields that were never set.
void TstDataSet::valuesForSqlBinding()
{
    DataSet ds({FieldDef::integer(u"I"_s), FieldDef::text(u"T"_s, 5), FieldDef::decimal(u"D"_s, 15, 2),
                FieldDef::date(u"DT"_s)});
    ds.append();
    ds.setInteger(0, 7);
    ds.setString(2, u"1234.56");
    ds.post();
    QCOMPARE(ds.value(0), QVariant(qlonglong(7)));
    QCOMPARE(ds.value(2), QVariant(u"1234.56"_s)); // exact, never through a double
    // asRegionalString shows the same decimal with a comma, "1234,56".
    QCOMPARE(ds.asRegionalString(2), u"1234,56"_s);
    // Field 1 (text) and field 3 (date) were never set in this row, so both are null.
    for (int f : {1, 3}) {
        QVERIFY(ds.value(f).isNull());
        QVERIFY(ds.value(f).metaType().isValid()); // a typed null binds as NULL of its type
    }
    QCOMPARE(ds.value(3).metaType(), QMetaType::fromType<QDate>());
}

// After next() steps past the last row, eof is true while position stays on that last row, 5.
void TstDataSet::cursorWalksRowsInAppendOrder()
{
    DataSet ds = pessoas();
    QList<qint64> seen;
    for (ds.first(); !ds.eof(); ds.next())
        seen.append(ds.asInteger(u"codigo")); // names found without regard to case
    QCOMPARE(seen, (QList<qint64>{1, 2, 3, 4, 5, 6}));
    QVERIFY(ds.eof());
    QCOMPARE(ds.position(), 5);
    // last() sets eof as well; prior() from there succeeds, and recNo counts from one, so position
    // 4 reads as recNo 5.
    ds.last();
    QVERIFY(ds.eof());
    QVERIFY(ds.prior());
    QCOMPARE(ds.recNo(), 5);

    // On an empty set, first() leaves bof and eof both true, position at -1 and no valid current
    // row.
    DataSet empty({FieldDef::integer(u"X"_s)});
    empty.first();
    QVERIFY(empty.eof() && empty.bof());
    QCOMPARE(empty.position(), -1);
    QVERIFY(!empty.current().isValid());
}

void TstDataSet::editCancelAndDeleteMoveTheCursor()
{
    DataSet ds = pessoas();
    ds.setPosition(1);
    ds.edit();
    ds.setString(u"NOME", u"Mudado");
    QCOMPARE(ds.asString(u"NOME"), u"Mudado"_s); // the edit buffer is what the row shows
    // cancel drops the edit buffer, and the stored name shows again.
    ds.cancel();
    QCOMPARE(ds.asString(u"NOME"), u"álvaro"_s);

    // The cursor is on position 1 (CODIGO 2); once that row is removed, the row after it moves
    // into position 1.
    ds.remove(); // row 2
    QCOMPARE(ds.recordCount(), 5);
    QCOMPARE(ds.asInteger(u"CODIGO"), 3); // the next row takes its place
    ds.last();
    // Removing the last row moves the cursor back one, onto CODIGO 5.
    ds.remove();
    QCOMPARE(ds.asInteger(u"CODIGO"), 5); // deleting the last row goes back one

    // The appended row is still being inserted when first() runs; the move posts it, so the state
    // is Browse and 9 ends up last.
    ds.append();
    ds.setInteger(u"CODIGO", 9);
    ds.first(); // moving posts the pending row, as the platform does
    QCOMPARE(ds.state(), DataSet::State::Browse);
    QCOMPARE(codigos(ds), (QList<qint64>{1, 3, 4, 5, 9}));
}

// Setting a field in Browse state throws; in Edit state an unknown name throws with a message that
// quotes the name.
void TstDataSet::settingOutsideEditRaises()
{
    DataSet ds = pessoas();
    QVERIFY_THROWS_EXCEPTION(DataSetError, ds.setString(u"NOME", u"x"));
    ds.edit();
    QVERIFY_THROWS_EXCEPTION(DataSetError, ds.setString(u"NAO_EXISTE", u"x"));
    // Raised again inside try only to read the message; QVERIFY_THROWS_EXCEPTION above has already
    // shown that it throws.
    try {
        ds.setString(u"NAO_EXISTE", u"x");
    } catch (const DataSetError &e) {
        QCOMPARE(e.message(), u"Campo \"NAO_EXISTE\" não encontrado."_s);
    }
}

void TstDataSet::indexesSortBothWaysAsTheGridsNeedIt()
{
    DataSet ds = pessoas();
    // What the column sort does: two fresh indexes, ascending first, then descending.
    ds.clearIndexDefs();
    // The fifth member is true for the descending index here, and the sixth is true for the
    // case-insensitive index used in the next test.
    ds.addIndex({u"idxVALORAsc"_s, u"VALOR"_s, {}, {}, false, false});
    ds.addIndex({u"idxVALORDec"_s, u"VALOR"_s, {}, {}, true, false});
    ds.setIndexName(u"idxVALORAsc"_s);
    ds.first();
    // -3 < 0.5 < 9.75 = 9.750 (append order kept) < 10.50 < 100: by value, not as text
    QCOMPARE(codigos(ds), (QList<qint64>{4, 5, 2, 6, 1, 3}));
    QCOMPARE(ds.asInteger(u"CODIGO"), 4);
    // Switching index reorders at once. The two 9.75 rows keep 2 before 6 in both directions, so
    // ties follow append order either way.
    ds.setIndexName(u"idxVALORDec"_s);
    QCOMPARE(codigos(ds), (QList<qint64>{3, 1, 2, 6, 5, 4}));
    QCOMPARE(ds.indexName(), u"idxVALORDec"_s);

    // Setting field names clears the named index; ordering by CODIGO gives the append order back.
    ds.setIndexFieldNames(u"CODIGO"_s);
    QVERIFY(ds.indexName().isEmpty());
    QCOMPARE(ds.indexFieldNames(), u"CODIGO"_s);
    QCOMPARE(codigos(ds), (QList<qint64>{1, 2, 3, 4, 5, 6}));
    // Once the definitions are cleared, the name no longer exists and selecting it throws.
    ds.clearIndexDefs();
    QVERIFY_THROWS_EXCEPTION(DataSetError, ds.setIndexName(u"idxVALORAsc"_s));

    // Integers sort as numbers
    DataSet n({FieldDef::integer(u"N"_s)});
    // Appended out of order and sorted as numbers, -1 < 2 < 10 < 33, where text order would put 10
    // before 2.
    for (int v : {10, 2, -1, 33}) {
        n.append();
        n.setInteger(0, v);
        n.post();
    }
    n.setIndexFieldNames(u"N"_s);
    QList<qint64> got;
    for (int i = 0; i < n.recordCount(); ++i)
        got.append(n.row(i).asInteger(0));
    QCOMPARE(got, (QList<qint64>{-1, 2, 10, 33}));
}

void TstDataSet::textOrderIgnoresAccentsThenCase()
{
    DataSet ds = pessoas();
    // Traced: null (5), Alberto (3), álvaro (2) before Álvaro (6), then bruno (4) before Bruno
    // (1).
    ds.setIndexFieldNames(u"NOME"_s);
    // null first; letters by base letter, then accent, then lower case before upper case
    QCOMPARE(codigos(ds), (QList<qint64>{5, 3, 2, 6, 4, 1}));
    // Under this index, bruno and Bruno tie, so 1 (appended first) comes before 4.
    ds.addIndex({u"ci"_s, u"NOME"_s, {}, {}, false, true});
    ds.setIndexName(u"ci"_s);
    // without regard to case, equal names keep their append order
    QCOMPARE(codigos(ds), (QList<qint64>{5, 3, 2, 6, 1, 4}));

    // A field that keeps any character orders the same way; "αβ" and "αα" share their first
    // byte in UTF-8, and only whole characters are compared.
    FieldDef uni = FieldDef::text(u"U"_s, 10);
    // With unicode set, characters such as Greek letters are kept instead of becoming '?'.
    uni.unicode = true;
    DataSet u({uni});
    const QStringList nomes = {u"αβ"_s, u"Zé"_s, u"αα"_s, u"Ålvaro"_s, u"alvaro"_s};
    for (const QString &n : nomes) {
        u.append();
        u.setString(0, n);
        u.post();
    }
    u.setIndexFieldNames(u"U"_s);
    QStringList got;
    for (int i = 0; i < u.recordCount(); ++i)
        got.append(u.row(i).asString(0));
    // alvaro comes before Ålvaro (same letters, the accent counts next), and Latin letters before
    // Greek.
    QCOMPARE(got, (QStringList{u"alvaro"_s, u"Ålvaro"_s, u"Zé"_s, u"αα"_s, u"αβ"_s}));
}

void TstDataSet::sortedViewKeepsNewAndEditedRowsInPlace()
{
    DataSet ds = pessoas();
    ds.setIndexFieldNames(u"CODIGO"_s);
    ds.addIndex({u"desc"_s, u"CODIGO"_s, {}, {}, true, false});
    ds.setIndexName(u"desc"_s);
    ds.append();
    // The new 4 ties with the old one and, in descending order too, goes after it: 6, 5, 4, 4, so
    // it sits at position 3 and the cursor stays on it.
    ds.setInteger(u"CODIGO", 4); // ties go after the rows already there
    ds.setString(u"NOME", u"novo");
    ds.post();
    QCOMPARE(ds.position(), 3);
    QCOMPARE(ds.asString(u"NOME"), u"novo"_s);
    QCOMPARE(codigos(ds), (QList<qint64>{6, 5, 4, 4, 3, 2, 1}));

    ds.setPosition(0);
    ds.edit();
    // Row 6 (Álvaro) gets CODIGO 0, which sends it to the end of the descending order, position 6.
    ds.setInteger(u"CODIGO", 0);
    ds.post(); // moves to the end and the cursor follows it
    QCOMPARE(codigos(ds), (QList<qint64>{5, 4, 4, 3, 2, 1, 0}));
    QCOMPARE(ds.position(), 6);
    QCOMPARE(ds.asString(u"NOME"), u"Álvaro"_s);
}

void TstDataSet::filterHidesRowsAndFollowsEdits()
{
    DataSet ds = pessoas();
    // The match is exact, so "Bruno" finds row 1 but not "bruno".
    ds.setFilterEquals({u"NOME"_s}, {u"Bruno"_s});
    QCOMPARE(codigos(ds), (QList<qint64>{1}));
    // Each posted row is checked against the filter: 7 stays in view, while 8 is hidden yet still
    // counted after clearFilter.
    ds.append();
    ds.setInteger(u"CODIGO", 7);
    ds.setString(u"NOME", u"Bruno");
    ds.post();
    ds.append();
    ds.setInteger(u"CODIGO", 8);
    ds.setString(u"NOME", u"Carla");
    ds.post();
    QCOMPARE(codigos(ds), (QList<qint64>{1, 7})); // 8 exists but is filtered out
    ds.first();
    // An edit that stops a visible row from matching hides it as soon as it is posted.
    ds.edit();
    ds.setString(u"NOME", u"Outro");
    ds.post();
    QCOMPARE(codigos(ds), (QList<qint64>{7}));
    ds.clearFilter();
    // Eight rows: the six of the fixture plus 7 and 8.
    QCOMPARE(ds.recordCount(), 8);

    // A predicate filter combines with a NOME order: the even codes 2 (álvaro), 6 (Álvaro), 4
    // (bruno) and 8 (Carla).
    ds.setFilter([](const RowView &r) { return r.asInteger(u"CODIGO") % 2 == 0; });
    ds.setIndexFieldNames(u"NOME"_s);
    QCOMPARE(codigos(ds), (QList<qint64>{2, 6, 4, 8}));
}

void TstDataSet::locate_data()
{
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("options");
    QTest::addColumn<qint64>("found"); // CODIGO, or 0 for none
    // With no options the match is exact, so "bruno" finds 4 and not 1.
    QTest::newRow("text exact") << u"NOME"_s << QStringList{u"bruno"_s} << 0 << qint64(4);
    QTest::newRow("text case-insensitive")
        << u"NOME"_s << QStringList{u"BRUNO"_s} << int(DataSet::CaseInsensitive) << qint64(1);
    // Case-insensitive matching still tells accents apart, so "alvaro" matches neither álvaro nor
    // Álvaro.
    QTest::newRow("accents differ") << u"NOME"_s << QStringList{u"alvaro"_s} << int(DataSet::CaseInsensitive)
                                    << qint64(0);
    // PartialKey matches a prefix: "Alb" finds Alberto.
    QTest::newRow("partial key") << u"NOME"_s << QStringList{u"Alb"_s} << int(DataSet::PartialKey)
                                 << qint64(3);
    // Search values are converted to the field type first, so "05" finds 5; "x" cannot be
    // converted and finds nothing instead of throwing.
    QTest::newRow("integer as text") << u"CODIGO"_s << QStringList{u"05"_s} << 0 << qint64(5);
    QTest::newRow("integer not a number") << u"CODIGO"_s << QStringList{u"x"_s} << 0 << qint64(0);
    // Decimals compare by value: "9,7500" equals both 9.75 and 9.750, and the first in order, row
    // 2, is found.
    QTest::newRow("decimal by value") << u"VALOR"_s << QStringList{u"9,7500"_s} << 0 << qint64(2);
    QTest::newRow("empty finds null") << u"NOME"_s << QStringList{QString()} << 0 << qint64(5);
    // Fields are separated by semicolons and values follow in the same order; 9.75 matches row 6's
    // 9.750.
    QTest::newRow("two fields") << u"NOME;VALOR"_s << QStringList{u"Álvaro"_s, u"9.75"_s} << 0 << qint64(6);
    // The 40 blanks take part in the comparison, so no row matches.
    QTest::newRow("longer than width")
        << u"NOME"_s << QStringList{u"Bruno" + QString(40, u' ')} << 0 << qint64(0);
}

void TstDataSet::locate()
{
    QFETCH(QString, fields);
    QFETCH(QStringList, values);
    QFETCH(int, options);
    QFETCH(qint64, found);
    DataSet ds = pessoas();
    // Starting on CODIGO 3 shows that a failed locate leaves the cursor where it was.
    ds.setPosition(2);
    // Twice: the first search scans, the second is answered from the hash.
    for (int round = 0; round < 2; ++round) {
        // Both rounds check the result and the cursor the same way, so an answer from the hash
        // must agree with the scan.
        const bool ok = ds.locate(fields, values, options);
        QCOMPARE(ok, found != 0);
        QCOMPARE(ds.asInteger(u"CODIGO"), found ? found : 3); // not found: cursor stays
    }
}

// After an edit, locate must answer from the new values: the old name is no longer found and the
// new one is.
void TstDataSet::repeatedLocatesSeeChanges()
{
    DataSet ds = pessoas();
    QVERIFY(ds.locate(u"NOME"_s, {u"Alberto"_s}));
    QVERIFY(ds.locate(u"NOME"_s, {u"Alberto"_s}));
    ds.edit();
    ds.setString(u"NOME", u"Roberto");
    ds.post();
    QVERIFY(!ds.locate(u"NOME"_s, {u"Alberto"_s}));
    QVERIFY(!ds.locate(u"NOME"_s, {u"Alberto"_s}));
    QVERIFY(ds.locate(u"NOME"_s, {u"Roberto"_s}));
    QCOMPARE(ds.lookup(u"NOME"_s, {u"Roberto"_s}, u"VALOR"), u"100"_s);
    ds.setIndexFieldNames(u"VALOR"_s);
    // find returns a position in the current order; sorted by VALOR, the 100 row is last, at
    // position 5.
    QCOMPARE(ds.find(u"NOME"_s, {u"Roberto"_s}), 5); // positions follow the order
    QCOMPARE(ds.find(u"NOME"_s, {u"Roberto"_s}), 5);
}

// Two edits on row 2, a delete of row 3, then an insert of 10 and an insert and delete of 11 leave
// three log entries, in the order they first happened.
void TstDataSet::changeLogKeepsOriginals()
{
    DataSet ds = pessoas();
    QVERIFY(!ds.hasChanges());
    ds.locate(u"CODIGO"_s, {u"2"_s});
    ds.edit();
    ds.setString(u"VALOR", u"1.00");
    ds.post();
    ds.edit(); // a second edit keeps the first originals
    ds.setString(u"NOME", u"Alvo");
    ds.post();
    ds.locate(u"CODIGO"_s, {u"3"_s});
    ds.remove();
    ds.append();
    ds.setInteger(u"CODIGO", 10);
    ds.post();
    ds.append();
    ds.setInteger(u"CODIGO", 11);
    ds.post();
    ds.remove(); // an appended row deleted again leaves no trace

    QCOMPARE(ds.changeCount(), 3);
    const QList<DataSet::Change> ch = ds.changes();
    QCOMPARE(ch.size(), 3);
    QCOMPARE(ch[0].kind, DataSet::ChangeKind::Update);
    QCOMPARE(ch[0].original.asString(u"NOME"), u"álvaro"_s);
    QCOMPARE(ch[0].original.asString(u"VALOR"), u"9.75"_s);
    QCOMPARE(ch[0].current.asString(u"NOME"), u"Alvo"_s);
    // changedFields lists the indexes where original and current differ: NOME (1) and VALOR (2).
    QCOMPARE(ch[0].changedFields(), (QList<int>{1, 2}));
    QCOMPARE(ch[1].kind, DataSet::ChangeKind::Delete);
    // A delete keeps only the original row.
    QVERIFY(!ch[1].current.isValid());
    QCOMPARE(ch[1].original.asInteger(u"CODIGO"), 3);
    QCOMPARE(ch[2].kind, DataSet::ChangeKind::Insert);
    QCOMPARE(ch[2].current.asInteger(u"CODIGO"), 10);
    // An insert counts all three fields as changed.
    QCOMPARE(ch[2].changedFields().size(), 3);

    // Merging makes the current rows the new base, so cancelUpdates right after has nothing to
    // revert.
    ds.mergeChangeLog();
    QVERIFY(!ds.hasChanges());
    QCOMPARE(codigos(ds), (QList<qint64>{1, 2, 4, 5, 6, 10}));
    ds.cancelUpdates(); // nothing left to undo
    QCOMPARE(codigos(ds), (QList<qint64>{1, 2, 4, 5, 6, 10}));
    QCOMPARE(ds.lookup(u"CODIGO"_s, {u"2"_s}, u"NOME"), u"Alvo"_s);
}

void TstDataSet::cancelUpdatesRestoresEverything()
{
    DataSet ds = pessoas();
    // With a NOME order in place, cancelUpdates undoes the edit of 1, brings 3 back, drops 10, and
    // every row returns to its sorted place.
    ds.setIndexFieldNames(u"NOME"_s);
    ds.locate(u"CODIGO"_s, {u"1"_s});
    ds.edit();
    ds.setString(u"NOME", u"Zé");
    ds.post();
    ds.locate(u"CODIGO"_s, {u"3"_s});
    ds.remove();
    ds.append();
    ds.setInteger(u"CODIGO", 10);
    ds.setString(u"NOME", u"Aaa");
    ds.post();
    ds.cancelUpdates();
    QVERIFY(!ds.hasChanges());
    QCOMPARE(codigos(ds), (QList<qint64>{5, 3, 2, 6, 4, 1})); // back in sorted place
    // The edit of row 1 is undone, and its stored name is back.
    QCOMPARE(ds.lookup(u"CODIGO"_s, {u"1"_s}, u"NOME"), u"Bruno"_s);
}

void TstDataSet::manyRowsAndLongValues()
{
    // Enough rows and long texts to fill many storage blocks, plus one value bigger than a block.
    DataSet ds({FieldDef::integer(u"N"_s), FieldDef::text(u"T"_s, 60), FieldDef::memo(u"M"_s)});
    // 120000 rows, with one 600000-character memo in the middle row.
    const int rows = 120000;
    for (int round = 0; round < 2; ++round) { // the second round reuses the storage after clear()
        for (int i = 0; i < rows; ++i) {
            ds.append();
            ds.setInteger(0, i);
            ds.setString(1, u"descricao numero %1 com acentuação"_s.arg(i));
            // Only row 60000 gets the memo; the other rows leave that field null.
            if (i == rows / 2)
                ds.setString(2, QString(600000, u'x'));
            ds.post();
        }
        QCOMPARE(ds.recordCount(), rows);
        // Searches the text field over all rows, once near the end and once near the start.
        QVERIFY(ds.locate(u"T"_s, {u"descricao numero 98765 com acentuação"_s}));
        QCOMPARE(ds.asInteger(0), 98765);
        QVERIFY(ds.locate(u"T"_s, {u"descricao numero 5 com acentuação"_s}));
        QCOMPARE(ds.asInteger(0), 5);
        QCOMPARE(ds.row(rows / 2).asString(2).size(), 600000);
        QCOMPARE(ds.row(rows - 1).asString(1), u"descricao numero %1 com acentuação"_s.arg(rows - 1));
        // clear removes the rows but keeps the field definitions, so the second round appends to
        // the same set.
        ds.clear();
        QCOMPARE(ds.recordCount(), 0);
    }
}

void TstDataSet::listenersHearRowEvents()
{
    DataSet ds = pessoas();
    QList<std::pair<DataSet::Event, int>> events;
    // CurrentChanged is left out so that only row events are recorded, each with the position it
    // names.
    const int id = ds.addListener([&](DataSet::Event e, int pos) {
        if (e != DataSet::Event::CurrentChanged)
            events.append({e, pos});
    });
    // The new row is posted after the six fixture rows, so it is reported at position 6.
    ds.append();
    ds.setInteger(0, 9);
    ds.post();
    ds.setPosition(1);
    // The edit of position 1 reports RowChanged 1, and the remove that follows reports RowRemoved
    // 1.
    ds.edit();
    ds.setString(1, u"x");
    ds.post();
    ds.remove();
    // Once the listener is removed, the first() and remove() that follow add no events, so the
    // list ends with three.
    ds.removeListener(id);
    ds.first();
    ds.remove();
    QCOMPARE(events, (QList<std::pair<DataSet::Event, int>>{{DataSet::Event::RowInserted, 6},
                                                            {DataSet::Event::RowChanged, 1},
                                                            {DataSet::Event::RowRemoved, 1}}));
}

// Runs the test class with a core application only, with no GUI.
QTEST_GUILESS_MAIN(TstDataSet)
#include "tst_dataset.moc"
