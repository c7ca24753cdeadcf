// The XML data packet: the writer's bytes, the reader's decoding and its refusals, round trips.
//
// Golden file: fixtures/agencia_golden.xml holds the exact bytes of a small packet. After a
// reviewed change of the writer, regenerate it with TCEMT_ATUALIZAR_GOLDEN=1 and check the diff.

#include "platform/DataPacketReader.h"
#include "platform/DataPacketWriter.h"
#include "platform/DataSet.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Joins the test directory macro given at build time with "fixtures/" and the name. It does not
// check that the file exists, so a missing fixture shows up later as empty bytes from readAll.
QString fixture(const QString &name)
{
    return QStringLiteral(TCEMT_TEST_DIR) + u"/fixtures/"_s + name;
}

// Returns an empty array when the file cannot be opened. A missing or unreadable file therefore
// makes the caller's byte comparison fail instead of aborting the test.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The exact prefix of every packet the writer produces, including the two blanks between the
// declaration and the root element. The writer tests compare against it byte for byte.
const QByteArray kHead =
    QByteArrayLiteral("<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\">");

// Three rows that exercise width cuts, the escapes, characters outside the single-byte code page,
// an empty string and fields never set. The same data drives the golden file, the streaming and
// replacement tests, and the dataset readerRefuses expects to find untouched (3 rows, 5 fields).
DataSet agencias()
{
    DataSet ds({FieldDef::text(u"BCO_Codigo"_s, 3), FieldDef::text(u"AGN_Codigo"_s, 10),
                FieldDef::text(u"AGN_Nome"_s, 20), FieldDef::integer(u"AGN_Numero"_s),
                FieldDef::real(u"AGN_Taxa"_s)});
    // Each row is opened with append and stored by post; the setters in between write to the row
    // being edited.
    ds.append();
    ds.setString(0, u"001");
    ds.setString(1, u"1234-5");
    ds.setString(2, u"AG. CENTRO & \"MATRIZ\" DE CUIABÁ"); // cut to 20
    ds.setInteger(3, 1);
    ds.setFloat(4, 1.5);
    ds.post();
    ds.append();
    ds.setString(0, u"104");
    ds.setString(1, u""); // empty: no attribute
    ds.setString(2, u"CAIXA – Cuiabá");
    ds.setInteger(3, -2);
    ds.post();
    ds.append();
    // Four characters in a width-3 field, so the cut applies to the first column too; by the "cut
    // to width" rule it becomes "237". AGN_Codigo and AGN_Numero stay null in this row.
    ds.setString(0, u"2371");
    // Ω has no single-byte form and the angle brackets must be escaped, so one value tests both
    // rules.
    ds.setString(2, u"Ωmega <Ltda>");
    ds.setFloat(4, 0.1);
    ds.post();
    return ds;
}

// One row with a value of every kind, and one with only nulls.
DataSet todosOsTipos()
{
    // The unicode flag turns the field into string.uni, which keeps characters that a plain text
    // field would write as "?".
    FieldDef wide = FieldDef::text(u"UNI"_s, 8);
    wide.unicode = true;
    // The i8 packet type keeps 64-bit integers. 9007199254740993 is 2^53+1, which no double holds
    // exactly, so reading it back intact shows the value never passed through a double.
    FieldDef big = FieldDef::integer(u"I8"_s);
    big.packetType = u"i8"_s;
    DataSet ds({FieldDef::text(u"T"_s, 40), wide, FieldDef::integer(u"I"_s), big, FieldDef::real(u"R"_s),
                FieldDef::decimal(u"D"_s, 18, 4), FieldDef::date(u"DT"_s), FieldDef::dateTime(u"DH"_s),
                FieldDef::time(u"H"_s), FieldDef::boolean(u"B"_s), FieldDef::memo(u"M"_s),
                FieldDef::blob(u"BL"_s)});
    ds.append();
    // Holds all nine characters the writer escapes, plus characters that windows-1252 can hold in
    // one byte.
    ds.setString(u"T", u"<>&'\"\r\n\t\\ € “Š” fim");
    // Includes a character outside the Basic Multilingual Plane, a surrogate pair in QString, to
    // show string.uni keeps it whole.
    ds.setString(u"UNI", u"αβ\U0001F600 ç?");
    // Close to the lower end of the 32-bit range.
    ds.setInteger(u"I", -2147483647);
    ds.setInteger(u"I8", 9007199254740993LL);
    // 123456789.125 is exact in binary, so the text written for it must read back to the identical
    // double.
    ds.setFloat(u"R", 123456789.125);
    // Set through a string with trailing zeros; compareData compares asString, so the decimal
    // scale of 4 has to survive the trip.
    ds.setString(u"D", u"-123.4500");
    ds.setDate(u"DT", QDate(2013, 1, 5));
    // 7 milliseconds checks the zero-padded millisecond part that follows the seconds (see the
    // datetime writer rule).
    ds.setDateTime(u"DH", QDateTime(QDate(2013, 12, 31), QTime(23, 59, 58, 7)));
    ds.setTime(u"H", QTime(8, 0, 1, 250));
    ds.setBoolean(u"B", false);
    ds.setString(u"M", u"linha 1\r\nlinha 2 & fim");
    // The explicit length 5 is needed because of the embedded NUL; the bytes also include 0xFF and
    // characters that would need escaping in text.
    ds.setBytes(u"BL", QByteArray("\x00\x01\xFF<\"", 5));
    ds.post();
    // A posted row with no values: every field stays null, and compareData checks isNull for each
    // one.
    ds.append();
    ds.post();
    ds.append();
    // A very small magnitude that must read back as exactly 1e-7.
    ds.setFloat(u"R", 1e-7);
    ds.setBoolean(u"B", true);
    ds.post();
    return ds;
}

// Compares the schema (name, kind, width, decimals, unicode) and then every cell by null flag, raw
// bytes and string form. QCOMPARE in a helper returns only from the helper, but the failure is
// still recorded for the calling test.
void compareData(const DataSet &a, const DataSet &b)
{
    QCOMPARE(b.fieldCount(), a.fieldCount());
    for (int f = 0; f < a.fieldCount(); ++f) {
        // Fields are matched by position, so reading a packet must keep the writer's field order.
        const FieldDef &x = a.fields()[f], &y = b.fields()[f];
        QCOMPARE(y.name, x.name);
        QCOMPARE(int(y.kind), int(x.kind));
        QCOMPARE(y.width, x.width);
        QCOMPARE(y.decimals, x.decimals);
        QCOMPARE(y.unicode, x.unicode);
    }
    QCOMPARE(b.recordCount(), a.recordCount());
    for (int r = 0; r < a.recordCount(); ++r) {
        for (int f = 0; f < a.fieldCount(); ++f) {
            QCOMPARE(b.row(r).isNull(f), a.row(r).isNull(f));
            QCOMPARE(b.row(r).asBytes(f), a.row(r).asBytes(f));
            QCOMPARE(b.row(r).asString(f), a.row(r).asString(f));
        }
    }
}

} // namespace

// Needed so FieldDef can be a QTest data column in writerRules_data.
Q_DECLARE_METATYPE(FieldDef)

class TstDataPacket : public QObject
{
    Q_OBJECT

private slots:
    void goldenFile();
    // QTest runs writerRules once per row added here, fetching the columns by name.
    void writerRules_data();
    void writerRules();
    void emptyPacketHasFullMetadata();
    void roundTripKeepsEveryKind();
    void streamingGivesTheSameBytes();
    void failedOrAbandonedWriteKeepsTheOldFile();
    void encodings_data();
    void encodings();
    void readerRefuses_data();
    void readerRefuses();
    void readerErrorsNameFileAndLine();
    void readerAcceptsOrdinaryXml();
    void changeLogAttributes();
    void foreignPacketKeepsItsMetadata();
};

// Without the environment variable, the writer's bytes for agencias() must equal the stored
// fixture exactly. With it set, the fixture is overwritten first, so that run compares the file
// with itself and always passes.
void TstDataPacket::goldenFile()
{
    const QByteArray bytes = DataPacketWriter::toByteArray(agencias());
    const QString path = fixture(u"agencia_golden.xml"_s);
    if (qEnvironmentVariableIsSet("TCEMT_ATUALIZAR_GOLDEN")) {
        // Declared inside the if block so the file is closed and flushed before readAll reopens
        // it.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QCOMPARE(bytes, readAll(path));
}

// Each row gives one field, a value set through setString, and the exact bytes expected between
// <ROWDATA> and </ROWDATA>.
void TstDataPacket::writerRules_data()
{
    QTest::addColumn<FieldDef>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("row");
    const FieldDef t20 = FieldDef::text(u"A"_s, 20);
    // Every escaped character has a fixed form; control and backslash references use three decimal
    // digits padded with zeros.
    QTest::newRow("nine escapes") << t20 << u"<>&'\"\r\n\t\\"_s
                                  << QByteArray(
                                         "<ROW A=\"&lt;&gt;&amp;&apos;&quot;&#013;&#010;&#009;&#092;\"/>");
    QTest::newRow("ampersand and quote")
        << t20 << u"A & \"B\""_s << QByteArray("<ROW A=\"A &amp; &quot;B&quot;\"/>");
    // Any other control character also becomes a three-digit decimal reference.
    QTest::newRow("other control") << t20 << u"a\u0001b"_s << QByteArray("<ROW A=\"a&#001;b\"/>");
    // An empty value leaves the attribute out entirely, so the row is written as "<ROW/>".
    QTest::newRow("empty text absent") << t20 << QString() << QByteArray("<ROW/>");
    // A character with no windows-1252 byte is written as "?".
    QTest::newRow("greek becomes ?") << t20 << u"Δelta"_s << QByteArray("<ROW A=\"?elta\"/>");
    // The width counts characters: "123456" in a width-4 field is written as "1234".
    QTest::newRow("cut to width") << FieldDef::text(u"A"_s, 4) << u"123456"_s
                                  << QByteArray("<ROW A=\"1234\"/>");
    // The output is single-byte: each non-ASCII character becomes exactly one byte, not a UTF-8
    // sequence.
    QTest::newRow("windows-1252 byte") << t20 << u"ação €"_s << QByteArray("<ROW A=\"a\xE7\xE3o \x80\"/>");
    // Text set on an integer field is parsed, so leading blanks and zeros disappear: " 0042" is
    // written as 42.
    QTest::newRow("integer is a number")
        << FieldDef::integer(u"A"_s) << u" 0042"_s << QByteArray("<ROW A=\"42\"/>");
    // A comma is accepted as the decimal separator on input; output uses a point and drops the
    // trailing zero, so "1234,50" becomes 1234.5.
    QTest::newRow("float with point")
        << FieldDef::real(u"A"_s) << u"1234,50"_s << QByteArray("<ROW A=\"1234.5\"/>");
    // Input is read as day/month/year, so "05/01/2013" is 5 January and is written as 20130105.
    QTest::newRow("date") << FieldDef::date(u"A"_s) << u"05/01/2013"_s << QByteArray("<ROW A=\"20130105\"/>");
    // Milliseconds follow the seconds with no separator: 05 seconds and 123 ms give "05123".
    QTest::newRow("datetime") << FieldDef::dateTime(u"A"_s) << u"2013-01-05 14:30:05.123"_s
                              << QByteArray("<ROW A=\"20130105T14:30:05123\"/>");
    // Missing seconds and milliseconds are filled with zeros, so "08:01" becomes 08:01:00000.
    QTest::newRow("time") << FieldDef::time(u"A"_s) << u"08:01"_s << QByteArray("<ROW A=\"08:01:00000\"/>");
    // "S" is taken as true and written as TRUE.
    QTest::newRow("boolean") << FieldDef::boolean(u"A"_s) << u"S"_s << QByteArray("<ROW A=\"TRUE\"/>");
    // Unlike a real, a decimal keeps exactly its declared 2 places: "0012,30" becomes "12.30".
    QTest::newRow("decimal exact") << FieldDef::decimal(u"A"_s, 15, 2) << u"0012,30"_s
                                   << QByteArray("<ROW A=\"12.30\"/>");
}

// Cuts off the fixed head and tail, compares the single ROW element, then reads the packet back.
void TstDataPacket::writerRules()
{
    QFETCH(FieldDef, field);
    QFETCH(QString, value);
    QFETCH(QByteArray, row);
    DataSet ds({field});
    ds.append();
    ds.setString(0, value);
    ds.post();
    const QByteArray bytes = DataPacketWriter::toByteArray(ds);
    QVERIFY(bytes.startsWith(kHead));
    QVERIFY(bytes.endsWith("</ROWDATA></DATAPACKET>"));
    // 9 is the length of "<ROWDATA>". The first match is the right one because escaped metadata
    // and values contain no literal "<".
    const qsizetype at = bytes.indexOf("<ROWDATA>") + 9;
    // sizeof a string literal counts its terminating NUL (24 for the 23-character tail), so the +1
    // leaves exactly the text before the tail.
    QCOMPARE(bytes.mid(at, bytes.size() - at - int(sizeof "</ROWDATA></DATAPACKET>") + 1), row);
    // and it reads back as stored
    DataSet back;
    QString error;
    QVERIFY2(DataPacketReader::readBytes(bytes, u"x.xml"_s, back, &error), qPrintable(error));
    // Compared with the stored form rather than the input, because the input is normalised ("
    // 0042" is stored as 42).
    QCOMPARE(back.asString(0), ds.asString(0));
}

// With no rows, every field definition is still written in full. Only the text field has WIDTH,
// PARAMS is self-closed and ROWDATA is an open/close pair.
void TstDataPacket::emptyPacketHasFullMetadata()
{
    DataSet ds({FieldDef::text(u"BCO_Codigo"_s, 3), FieldDef::integer(u"N"_s), FieldDef::real(u"V"_s)});
    QCOMPARE(DataPacketWriter::toByteArray(ds),
             kHead +
                 "<METADATA><FIELDS><FIELD attrname=\"BCO_Codigo\" fieldtype=\"string\" WIDTH=\"3\"/>"
                 "<FIELD attrname=\"N\" fieldtype=\"i4\"/><FIELD attrname=\"V\" fieldtype=\"r8\"/></FIELDS>"
                 "<PARAMS/></METADATA><ROWDATA></ROWDATA></DATAPACKET>");
}

// A file round trip of every kind. Writing the data read back must give the file's exact bytes, so
// the reader has to keep everything the writer emits, such as the i8 type, the unicode flag and
// decimals.
void TstDataPacket::roundTripKeepsEveryKind()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"TIPOS.XML"_s);
    const DataSet ds = todosOsTipos();
    QString error;
    QVERIFY2(DataPacketWriter::save(ds, path, &error), qPrintable(error));
    DataSet back;
    QVERIFY2(DataPacketReader::readFile(path, back, &error), qPrintable(error));
    compareData(ds, back);
    QCOMPARE(back.row(0).asString(u"UNI"), u"αβ\U0001F600 ç?"_s); // string.uni keeps any character
    // The 2^53+1 value: it would come back off by one if it went through a double.
    QCOMPARE(back.row(0).asInteger(u"I8"), 9007199254740993LL);
    QCOMPARE(back.row(0).asDateTime(u"DH").time(), QTime(23, 59, 58, 7));
    QCOMPARE(back.row(2).asFloat(u"R"), 1e-7);
    // Writing what was read gives the same bytes.
    QCOMPARE(DataPacketWriter::toByteArray(back), readAll(path));
}

// Writing 40000 rows in blocks of 7000 through begin, writeRows and commit must give the same
// bytes as writing them all at once. The last block holds 5000 rows (35000 to 39999). Afterwards
// the directory holds only the target file.
void TstDataPacket::streamingGivesTheSameBytes()
{
    const QList<FieldDef> fields = {FieldDef::integer(u"N"_s), FieldDef::text(u"T"_s, 60),
                                    FieldDef::real(u"V"_s)};
    // Rows whose number is divisible by 3 leave V null. Because 7000 is not a multiple of 3, the
    // null pattern shifts between blocks.
    auto fill = [](DataSet &ds, int from, int to) {
        for (int i = from; i < to; ++i) {
            ds.append();
            ds.setInteger(0, i);
            ds.setString(1, u"registro \"%1\" de teste & conferência"_s.arg(i));
            if (i % 3)
                ds.setFloat(2, i / 8.0);
            ds.post();
        }
    };
    DataSet all(fields);
    fill(all, 0, 40000);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"STREAM.XML"_s);
    DataPacketWriter w(path);
    DataSet block(fields);
    // begin takes the field definitions from the still empty block, and each later writeRows must
    // match them.
    QVERIFY(w.begin(block));
    for (int from = 0; from < 40000; from += 7000) {
        fill(block, from, std::min(from + 7000, 40000));
        QVERIFY(w.writeRows(block));
        // clear drops the rows but keeps the fields, so the next block still matches what begin
        // wrote.
        block.clear();
    }
    QVERIFY2(w.commit(), qPrintable(w.errorString()));
    QCOMPARE(readAll(path), DataPacketWriter::toByteArray(all));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"STREAM.XML"_s});
}

// Checks that the target keeps its old content when a writer is destroyed without commit, when it
// refuses rows with other fields, and when the directory does not exist. A successful save then
// replaces the content.
void TstDataPacket::failedOrAbandonedWriteKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"AGENCIA.XML"_s);
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("antigo");
    }
    {
        DataPacketWriter w(path);
        QVERIFY(w.begin(agencias()));
        QVERIFY(w.writeRows(agencias()));
        // destroyed without commit (an error in the generation, say)
    }
    QCOMPARE(readAll(path), QByteArray("antigo"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"AGENCIA.XML"_s});

    DataPacketWriter w(path);
    QVERIFY(w.begin(agencias()));
    QVERIFY(!w.writeRows(DataSet({FieldDef::integer(u"X"_s)}))); // other fields: refused
    // The error message names the target file.
    QVERIFY(w.errorString().contains(u"AGENCIA.XML"_s));
    // Once writeRows has failed, commit fails too and the old content stays.
    QVERIFY(!w.commit());
    QCOMPARE(readAll(path), QByteArray("antigo"));

    QString error;
    // Intermediate directories that do not exist are not created, so saving here fails.
    const QString nowhere = dir.filePath(u"nao/existe/AGENCIA.XML"_s);
    QVERIFY(!DataPacketWriter::save(agencias(), nowhere, &error));
    // The message shows the path with the platform's native separators.
    QVERIFY2(error.startsWith(
                 u"Não foi possível gravar o arquivo \"%1\""_s.arg(QDir::toNativeSeparators(nowhere))),
             qPrintable(error));

    // A successful save replaces the old bytes with exactly what toByteArray produces.
    QVERIFY(DataPacketWriter::save(agencias(), path, &error));
    QCOMPARE(readAll(path), DataPacketWriter::toByteArray(agencias()));
}

// Each row gives a prolog, the raw bytes of one attribute value, the text expected after decoding,
// and whether the field is string.uni.
void TstDataPacket::encodings_data()
{
    QTest::addColumn<QByteArray>("prolog");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("unicodeField");
    const QByteArray plain = "<?xml version=\"1.0\" standalone=\"yes\"?>";
    // With no encoding declared, bytes are read as windows-1252, not Latin-1 or UTF-8, as the
    // expected text shows.
    QTest::newRow("no declaration is windows-1252")
        << plain << QByteArray("\x80 \xE7\x93x\x94") << u"€ ç“x”"_s << false;
    QTest::newRow("declared utf-8") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")
                                    << QByteArray("\xE2\x82\xAC \xC3\xA7\xE2\x80\x9Cx") << u"€ ç“x"_s
                                    << false;
    QTest::newRow("declared iso-8859-1") << QByteArray("<?xml version='1.0' encoding='ISO-8859-1'?>")
                                         << QByteArray("Jo\xE3o") << u"João"_s << false;
    QTest::newRow("utf-8 mark") << QByteArray("\xEF\xBB\xBF") << QByteArray("S\xC3\xA3o") << u"São"_s
                                << false;
    // Both decimal and hex references are decoded; α cannot live in a plain text field and becomes
    // "?".
    QTest::newRow("character references")
        << plain << QByteArray("&#8364;&#x20AC;&#945;&#65;") << u"€€?A"_s << false;
    // string.uni keeps both α and the reference above the Basic Multilingual Plane.
    QTest::newRow("references in string.uni")
        << plain << QByteArray("&#945;&#x1F600;") << u"α\U0001F600"_s << true;
    QTest::newRow("windows-1252 into string.uni") << plain << QByteArray("\x80\xE7") << u"€ç"_s << true;
    // XML attribute normalisation: CR LF first becomes a single line break, then each blank
    // character becomes one space, giving "a b c".
    QTest::newRow("blanks normalised") << plain << QByteArray("a\r\nb\tc") << u"a b c"_s << false;
}

// Builds a one-field packet around the row's bytes and checks the decoded text. For ASCII rows
// with a plain declaration, it also reads the same packet as UTF-16.
void TstDataPacket::encodings()
{
    QFETCH(QByteArray, prolog);
    QFETCH(QByteArray, value);
    QFETCH(bool, unicodeField);
    // Spliced into the FIELD element; it closes the fieldtype quote and adds WIDTH, 40 for string
    // and 80 for string.uni.
    const QByteArray type = unicodeField ? "string.uni\" WIDTH=\"80" : "string\" WIDTH=\"40";
    const QByteArray packet =
        prolog + "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS><FIELD attrname=\"A\" fieldtype=\"" + type +
        "\"/></FIELDS><PARAMS/></METADATA><ROWDATA><ROW A=\"" + value + "\"/></ROWDATA></DATAPACKET>";
    DataSet ds;
    QString error;
    QVERIFY2(DataPacketReader::readBytes(packet, u"x.xml"_s, ds, &error), qPrintable(error));
    QTEST(ds.asString(0), "text");

    // The same packet as UTF-16 with its byte-order mark.
    if (prolog.startsWith("<?xml") && !prolog.contains("encoding")) {
        const QString text = QString::fromLatin1(packet); // bytes as characters: only references here
        // Only pure ASCII rows get here. Rows with byte 0x80 are skipped, because mapping those
        // bytes as Latin-1 would not give the windows-1252 text the row expects.
        if (!value.contains('\x80')) {
            // FF FE marks UTF-16 little-endian. The code units follow in host memory order, two
            // bytes each.
            QByteArray utf16("\xFF\xFE");
            utf16.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
            DataSet ds16;
            QVERIFY2(DataPacketReader::readBytes(utf16, u"x.xml"_s, ds16, &error), qPrintable(error));
            QCOMPARE(ds16.asString(0), ds.asString(0));
        }
    }
}

// Each row gives bytes that must be refused and a fragment the error message must contain.
void TstDataPacket::readerRefuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("detail");
    const QByteArray golden = DataPacketWriter::toByteArray(agencias());
    const QByteArray meta = kHead +
                            "<METADATA><FIELDS><FIELD attrname=\"A\" fieldtype=\"string\" WIDTH=\"9\"/>"
                            "<FIELD attrname=\"N\" fieldtype=\"i4\"/></FIELDS><PARAMS/></METADATA><ROWDATA>";
    const QByteArray end = "</ROWDATA></DATAPACKET>";
    // Half of the golden packet, which ends in the middle of the document.
    QTest::newRow("truncated") << golden.left(golden.size() / 2) << u"arquivo incompleto"_s;
    QTest::newRow("truncated in attribute")
        << golden.left(golden.indexOf("CENTRO")) << u"arquivo incompleto"_s;
    // A file holding only blanks counts as empty.
    QTest::newRow("empty") << QByteArray(" \r\n") << u"o arquivo está vazio"_s;
    QTest::newRow("wrong root") << QByteArray("<?xml version=\"1.0\"?><LOG><ROW/></LOG>")
                                << u"o elemento raiz é <LOG>, esperado <DATAPACKET>"_s;
    QTest::newRow("not xml") << QByteArray("BCO;AGN\n001;1234\n")
                             << u"conteúdo inválido antes do elemento raiz"_s;
    QTest::newRow("bad encoding") << QByteArray(
                                         "<?xml version=\"1.0\" encoding=\"EBCDIC-CP-US\"?><DATAPACKET/>")
                                  << u"codificação \"EBCDIC-CP-US\" não suportada"_s;
    // A document type with entity declarations is refused as such, before any expansion.
    QTest::newRow("entity declaration")
        << QByteArray(
               "<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;\">]>"
               "<DATAPACKET/>")
        << u"DOCTYPE"_s;
    // Names that are not declared are refused, not passed through.
    QTest::newRow("unknown entity") << meta + "<ROW A=\"&b;\"/>" + end
                                    << u"referência de entidade desconhecida \"&b;\""_s;
    // Character 0 is not a valid character, even when written as a reference.
    QTest::newRow("bad character reference")
        << meta + "<ROW A=\"&#0;\"/>" + end << u"referência de caractere inválida"_s;
    QTest::newRow("repeated attribute")
        << meta + "<ROW A=\"1\" A=\"2\"/>" + end << u"atributo \"A\" repetido"_s;
    QTest::newRow("attribute without quotes") << meta + "<ROW A=1/>" + end << u"sem aspas"_s;
    QTest::newRow("less-than in value") << meta + "<ROW A=\"a<b\"/>" + end << u"caractere \"<\" no valor"_s;
    // The explicit length 14 keeps the embedded NUL inside the literal.
    QTest::newRow("nul in value") << meta + QByteArray("<ROW A=\"a\0b\"/>", 14) + end
                                  << u"caractere nulo no valor"_s;
    // Reading is strict: unlike setString on a real, "12,5" is not accepted for an i4 field.
    QTest::newRow("not an integer")
        << meta + "<ROW N=\"12,5\"/>" + end
        << u"valor inválido no campo \"N\": '12,5' não é um valor inteiro válido."_s;
    QTest::newRow("wrong end tag") << kHead + "<METADATA><FIELDS></METADATA></FIELDS></DATAPACKET>"
                                   << u"marca de fechamento </METADATA> não corresponde a <FIELDS>"_s;
    QTest::newRow("no metadata") << kHead + "<ROWDATA/></DATAPACKET>" << u"ROWDATA antes de METADATA"_s;
    QTest::newRow("no fields at all") << kHead + "</DATAPACKET>" << u"o pacote não tem METADATA"_s;
    QTest::newRow("field without name")
        << kHead + "<METADATA><FIELDS><FIELD fieldtype=\"i4\"/></FIELDS></METADATA></DATAPACKET>"
        << u"campo sem nome"_s;
    // Field names clash regardless of case: "A" and "a" conflict, and the error quotes the second
    // name.
    QTest::newRow("repeated field")
        << kHead + "<METADATA><FIELDS><FIELD attrname=\"A\" fieldtype=\"i4\"/><FIELD attrname=\"a\" "
                   "fieldtype=\"i4\"/></FIELDS></METADATA></DATAPACKET>"
        << u"campo \"a\" repetido"_s;
    // A negative WIDTH is refused.
    QTest::newRow("bad width")
        << kHead + "<METADATA><FIELDS><FIELD attrname=\"A\" fieldtype=\"string\" WIDTH=\"-3\"/>"
                   "</FIELDS></METADATA></DATAPACKET>"
        << u"largura inválida"_s;
    // The UTF-8 declaration replaces kHead's prolog, and byte 0xE3 followed by "o" is not a valid
    // UTF-8 sequence. Because kHead is a prefix of meta, the same index finds <DATAPACKET in both.
    QTest::newRow("invalid utf-8") << "<?xml version=\"1.0\" encoding=\"utf-8\"?>" +
                                          meta.mid(kHead.indexOf("<DATAPACKET")) + "<ROW A=\"Jo\xE3o\"/>" +
                                          end
                                   << u"sequência UTF-8 inválida"_s;
    // bin.hex with SUBTYPE Binary holds base64, and "@" is not in the base64 alphabet.
    QTest::newRow("bad base64")
        << kHead +
               "<METADATA><FIELDS><FIELD attrname=\"B\" fieldtype=\"bin.hex\" SUBTYPE=\"Binary\"/>"
               "</FIELDS></METADATA><ROWDATA><ROW B=\"@@@\"/>" +
               end
        << u"valor binário (base64) inválido"_s;
    QTest::newRow("two roots") << golden + "<DATAPACKET/>" << u"mais de um elemento raiz"_s;
    QTest::newRow("text after root") << golden + "lixo" << u"conteúdo após o fim do elemento raiz"_s;
    // 100 unclosed levels against a limit of 32; the depth error must come before the truncation
    // is noticed.
    QByteArray deep = kHead;
    for (int i = 0; i < 100; ++i)
        deep += "<X>";
    QTest::newRow("deep nesting") << deep << u"aninhados em mais de 32 níveis"_s;
    // 20000 bytes in one value against the limit of 10000 set in readerRefuses.
    QTest::newRow("huge attribute") << meta + "<ROW A=\"" + QByteArray(20000, 'x') + "\"/>" + end
                                    << u"com mais de 10000 bytes"_s;
    // 2000 fields times 300 rows gives 600000 cells against 4 MiB. The text is about 80 KB, over
    // 65536, so readerRefuses raises the size limit for this row to let the memory check fire.
    QByteArray wide = kHead + "<METADATA><FIELDS>";
    for (int i = 0; i < 2000; ++i)
        wide += "<FIELD attrname=\"F" + QByteArray::number(i) + "\" fieldtype=\"i4\"/>";
    wide += "</FIELDS></METADATA><ROWDATA>";
    for (int i = 0; i < 300; ++i)
        wide += "<ROW/>";
    QTest::newRow("rows need too much memory") << wide + end << u"exige memória demais"_s;
    // 70000 extra blanks push the packet past the 65536-byte limit.
    QTest::newRow("file too large") << golden + QByteArray(70000, ' ') << u"acima do limite de 65536 bytes"_s;
}

// Fills ds with agencias() first, so the refusal must leave its 3 rows and 5 fields untouched. The
// error always begins with the file name given.
void TstDataPacket::readerRefuses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, detail);
    DataPacketLimits limits;
    limits.maxAttributeLength = 10000;
    // 4 << 20 is 4 MiB.
    limits.maxMemory = 4 << 20;
    limits.maxFileSize = 65536;
    // 1 MiB, so the memory row fails on memory rather than on size.
    if (detail.contains(u"memória"))
        limits.maxFileSize = 1 << 20;
    DataSet ds = agencias();
    QString error;
    QVERIFY(!DataPacketReader::readBytes(bytes, u"ENTRADA.XML"_s, ds, &error, limits));
    QVERIFY2(error.startsWith(u"Erro ao ler o arquivo \"ENTRADA.XML\""_s), qPrintable(error));
    QVERIFY2(error.contains(detail), qPrintable(error));
    QCOMPARE(ds.recordCount(), 3); // the dataset is left as it was
    QCOMPARE(ds.fieldCount(), 5);
}

void TstDataPacket::readerErrorsNameFileAndLine()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"LOG_ERROS.XML"_s);
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(
            "<?xml version=\"1.0\"?>\r\n<DATAPACKET Version=\"2.0\">\r\n<METADATA><FIELDS>\r\n"
            "<FIELD attrname=\"N\" fieldtype=\"i4\"/></FIELDS></METADATA>\r\n<ROWDATA>\r\n<ROW N=\"x\"/>");
    }
    DataSet ds;
    QString error;
    QVERIFY(!DataPacketReader::readFile(path, ds, &error));
    QCOMPARE(
        error,
        u"Erro ao ler o arquivo \"%1\" (linha 6): valor inválido no campo \"N\": 'x' não é um valor inteiro "
        "válido."_s.arg(QDir::toNativeSeparators(path)));
    // Lines count in the text, not in a byte-order mark before it.
    QVERIFY(
        !DataPacketReader::readBytes("\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<LOG/>", u"x.xml"_s, ds, &error));
    QCOMPARE(error,
             u"Erro ao ler o arquivo \"x.xml\" (linha 2): o elemento raiz é <LOG>, esperado <DATAPACKET>."_s);
    QVERIFY(!DataPacketReader::readFile(dir.filePath(u"NAO_HA.XML"_s), ds, &error));
    QCOMPARE(error, u"Erro ao ler o arquivo \"%1\": arquivo não encontrado."_s.arg(
                        QDir::toNativeSeparators(dir.filePath(u"NAO_HA.XML"_s))));
}

void TstDataPacket::readerAcceptsOrdinaryXml()
{
    // Pretty-printed, single quotes, comments, a processing instruction, blanks around "=",
    // attributes in another order, unknown elements and attributes.
    const QByteArray packet =
        "<?xml version='1.0'?>\r\n<!-- tabela do tribunal -->\r\n"
        "<DATAPACKET Version='2.0'>\r\n  <METADATA>\r\n    <FIELDS>\r\n"
        "      <FIELD fieldtype='string' WIDTH='3' attrname='BCO_CODIGO'/>\r\n"
        "      <FIELD attrname = \"BCO_NOME\" fieldtype=\"string\" WIDTH=\"40\" "
        "required=\"true\"></FIELD>\r\n"
        "    </FIELDS>\r\n    <PARAMS LCID='1046'/>\r\n  </METADATA>\r\n  <?proc x?>\r\n"
        "  <ROWDATA>\r\n    <ROW BCO_NOME='Banco do Brasil S.A.' BCO_CODIGO='001' EXTRA='1'/>\r\n"
        "    <!-- <ROW BCO_CODIGO='999'/> -->\r\n"
        "    <ROW BCO_CODIGO=\"104\"><DETALHE/></ROW>\r\n  </ROWDATA>\r\n</DATAPACKET>\r\n";
    DataSet ds;
    QString error;
    QVERIFY2(DataPacketReader::readBytes(packet, u"BANCO.XML"_s, ds, &error), qPrintable(error));
    // The commented-out row is skipped, and the child element and the unknown EXTRA attribute
    // inside rows are ignored.
    QCOMPARE(ds.recordCount(), 2);
    // WIDTH is taken even though it comes before attrname.
    QCOMPARE(ds.fields()[0].width, 3);
    QCOMPARE(ds.row(0).asString(u"BCO_NOME"), u"Banco do Brasil S.A."_s);
    QCOMPARE(ds.row(1).asString(u"BCO_CODIGO"), u"104"_s);
    // An attribute missing from a row leaves that field null.
    QVERIFY(ds.row(1).isNull(u"BCO_NOME"));
    // PARAMS attributes are kept in their order for writing back.
    QCOMPARE(ds.packetParams(), (QList<std::pair<QString, QString>>{{u"LCID"_s, u"1046"_s}}));
    // After reading, the current row is the first.
    QCOMPARE(ds.position(), 0);
}

// A row with RowState 1 holds original values and the following RowState 8 row holds only the new
// values. RowState 4 is an insert and RowState 2 a delete. CHANGE_LOG is consumed, not kept as a
// parameter.
void TstDataPacket::changeLogAttributes()
{
    const QByteArray packet =
        kHead +
        "<METADATA><FIELDS><FIELD attrname=\"COD\" fieldtype=\"i4\"/><FIELD attrname=\"NOME\" "
        "fieldtype=\"string\" WIDTH=\"20\"/><FIELD attrname=\"OBS\" fieldtype=\"string\" WIDTH=\"20\"/>"
        "</FIELDS><PARAMS CHANGE_LOG=\"3 2 8 4 0 4 5 5 2\" LCID=\"1046\"/></METADATA><ROWDATA>"
        "<ROW COD=\"1\" NOME=\"Um\"/>"
        "<ROW RowState=\"1\" COD=\"2\" NOME=\"Dois\" OBS=\"antes\"/>"
        "<ROW RowState=\"8\" NOME=\"Dois alterado\"/>"
        "<ROW RowState=\"4\" COD=\"3\" NOME=\"Tr&#234;s\"/>"
        "<ROW RowState=\"2\" COD=\"4\" NOME=\"Quatro\"/>"
        "</ROWDATA></DATAPACKET>";
    DataSet ds;
    QString error;
    QVERIFY2(DataPacketReader::readBytes(packet, u"PPAExecucao.XML"_s, ds, &error), qPrintable(error));
    QCOMPARE(ds.recordCount(), 3); // the deleted row is not shown
    QCOMPARE(ds.row(1).asString(u"NOME"), u"Dois alterado"_s);
    QCOMPARE(ds.row(1).asString(u"OBS"), u"antes"_s); // not in the new values: unchanged
    QCOMPARE(ds.row(2).asString(u"NOME"), u"Três"_s);
    // Changes are listed as update, insert, delete; changedFields gives index 1, which is NOME.
    const QList<DataSet::Change> ch = ds.changes();
    QCOMPARE(ch.size(), 3);
    QCOMPARE(ch[0].kind, DataSet::ChangeKind::Update);
    QCOMPARE(ch[0].original.asString(u"NOME"), u"Dois"_s);
    QCOMPARE(ch[0].changedFields(), QList<int>{1});
    QCOMPARE(ch[1].kind, DataSet::ChangeKind::Insert);
    QCOMPARE(ch[2].kind, DataSet::ChangeKind::Delete);
    QCOMPARE(ch[2].original.asInteger(u"COD"), 4);
    QCOMPARE(ds.packetParams(), (QList<std::pair<QString, QString>>{{u"LCID"_s, u"1046"_s}}));

    // Saved, the packet holds the rows as they stand, without change log.
    const QByteArray saved = DataPacketWriter::toByteArray(ds);
    QVERIFY(!saved.contains("RowState") && !saved.contains("CHANGE_LOG"));
    QVERIFY(saved.contains("<PARAMS LCID=\"1046\"/>"));
    QVERIFY(saved.contains(
        "<ROWDATA><ROW COD=\"1\" NOME=\"Um\"/><ROW COD=\"2\" NOME=\"Dois alterado\" OBS=\"antes\"/>"
        "<ROW COD=\"3\" NOME=\"Tr\xEAs\"/></ROWDATA>"));
    // Cancelling restores row 1 to "Dois", drops the inserted row and brings back the deleted one.
    // There are still 3 rows, with "Quatro" now in place of "Três".
    ds.cancelUpdates();
    QCOMPARE(ds.recordCount(), 3);
    QCOMPARE(ds.row(1).asString(u"NOME"), u"Dois"_s);
    QCOMPARE(ds.row(2).asString(u"NOME"), u"Quatro"_s);
}

// Reads a fixture with 16 fields of many packet types and checks their kinds and values. Writing
// it again must reproduce the metadata byte for byte, and the rewrite must read back to the same
// data.
void TstDataPacket::foreignPacketKeepsItsMetadata()
{
    const QByteArray original = readAll(fixture(u"tipos_plataforma.xml"_s));
    QVERIFY(!original.isEmpty());
    DataSet ds;
    QString error;
    QVERIFY2(DataPacketReader::readBytes(original, u"tipos_plataforma.xml"_s, ds, &error), qPrintable(error));
    QCOMPARE(ds.fieldCount(), 16);
    QCOMPARE(int(ds.fieldDef(u"PEQ").kind), int(FieldKind::Integer));
    QCOMPARE(int(ds.fieldDef(u"VALORF").kind), int(FieldKind::Decimal));
    QCOMPARE(ds.fieldDef(u"VALORF").decimals, 4);
    QCOMPARE(ds.fieldDef(u"NOMEW").width, 10); // string.uni: WIDTH counts bytes
    QCOMPARE(int(ds.fieldDef(u"OBS").kind), int(FieldKind::Memo));
    QCOMPARE(int(ds.fieldDef(u"FOTO").kind), int(FieldKind::Blob));
    QCOMPARE(int(ds.fieldDef(u"ESTRANHO").kind), int(FieldKind::Text)); // unknown type: text
    ds.first();
    QCOMPARE(ds.asInteger(u"GRANDE"), 9007199254740993LL);
    QCOMPARE(ds.asInteger(u"BYTE"), 255);
    QCOMPARE(ds.asString(u"NOME"), u"José & Cia"_s);
    QCOMPARE(ds.asString(u"NOMEW"), u"αβ"_s);
    QCOMPARE(ds.asString(u"VALOR"), u"1234.50"_s);
    QCOMPARE(ds.asString(u"VALORF"), u"-0.0001"_s);
    QCOMPARE(ds.asFloat(u"TAXA"), 0.125);
    QCOMPARE(ds.asDate(u"DATA"), QDate(2013, 1, 15));
    // The date and time read back is compared as UTC.
    QCOMPARE(ds.asDateTime(u"MOMENTO"), QDateTime(QDate(2013, 1, 15), QTime(14, 30, 5, 123), Qt::UTC));
    QCOMPARE(ds.asTime(u"HORA"), QTime(8, 0));
    QVERIFY(ds.asBoolean(u"ATIVO"));
    QCOMPARE(ds.asString(u"OBS"), u"linha1\r\nlinha2"_s);
    QCOMPARE(ds.asBytes(u"FOTO"), QByteArray("\x00\x01\x02\xFF", 4));
    QCOMPARE(ds.asString(u"ESTRANHO"), u"2013-01-15 10:00:00 -04:00"_s);
    QVERIFY(ds.row(1).isNull(u"NOME"));

    const QByteArray rewritten = DataPacketWriter::toByteArray(ds);
    // Everything before <ROWDATA>, so the prolog and the root's opening tag are compared too.
    auto metadata = [](const QByteArray &b) { return b.left(b.indexOf("<ROWDATA>")); };
    QCOMPARE(metadata(rewritten), metadata(original));
    DataSet again;
    QVERIFY2(DataPacketReader::readBytes(rewritten, u"x"_s, again, &error), qPrintable(error));
    compareData(ds, again);
}

// Creates a main that runs the tests without a GUI application object; the .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstDataPacket)
#include "tst_datapacket.moc"
