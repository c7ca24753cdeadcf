/*
 * Writes a DataSet as an XML data packet in Windows-1252, either to a file through QSaveFile or
 * into a memory buffer. Calls go begin, which opens the file, builds each column's format and
 * attribute prefix and writes METADATA and PARAMS; then writeRows, once or more, with datasets of
 * the same field count; then commit, which writes the footer, flushes and replaces the target
 * file. save and toByteArray run that sequence once. Output builds up in m_buf: a file is flushed
 * after any row that leaves it past m_threshold, while memory only grows. Only the first error
 * message is kept, and once failed no more bytes reach the file.
 */
#include "platform/DataPacketWriter.h"

#include "platform/Cp1252.h"
#include "platform/DataPacketValues.h"
#include "platform/DataSet.h"

#include <QDir>
#include <QSaveFile>

#include <charconv>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// The header ends inside DATAPACKET and the footer closes ROWDATA and DATAPACKET, so writeHeader
// must leave ROWDATA open between them.
constexpr char kHeader[] = "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\">";
constexpr char kFooter[] = "</ROWDATA></DATAPACKET>";

// How a column's values are formatted.
enum class Format : quint8 {
    // Text and Memo fields share the two text formats, chosen by FieldDef::unicode.
    Cp1252Text,
    UnicodeText,
    Integer,
    Float,
    Decimal,
    Date,
    DateTime,
    Time,
    Boolean,
    Blob
};

// The first character must be a letter, '_', ':' or non-ASCII; later ones may also be digits, '-'
// or '.'. A non-ASCII character must have a Windows-1252 byte, since names are written in that
// code page. "Valor" passes, while "1a" and "a b" fail.
bool validXmlName(QStringView n)
{
    if (n.isEmpty())
        return false;
    for (qsizetype i = 0; i < n.size(); ++i) {
        const char16_t c = n[i].unicode();
        const bool start =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
        const bool other = (c >= '0' && c <= '9') || c == '-' || c == '.';
        if (!(start || (i > 0 && other)))
            return false;
        if (c >= 0x80 && !Cp1252::representable(n.mid(i, 1)))
            return false;
    }
    return true;
}

// Every character other than an ASCII letter, '_' or a non-leading digit becomes '_': "1º valor"
// gives "___valor", and an empty name gives "_".
QString sanitizedName(QStringView n)
{
    QString out;
    for (qsizetype i = 0; i < n.size(); ++i) {
        const char16_t c = n[i].unicode();
        const bool ok =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || (i > 0 && c >= '0' && c <= '9');
        out.append(ok ? QChar(c) : QChar(u'_'));
    }
    return out.isEmpty() ? u"_"_s : out;
}

// A packetType already on the field wins, so a type the kinds cannot express is written back under
// its own name.
QString typeName(const FieldDef &f)
{
    if (!f.packetType.isEmpty())
        return f.packetType;
    switch (f.kind) {
    case FieldKind::Text:
        return f.unicode ? u"string.uni"_s : u"string"_s;
    case FieldKind::Integer:
        return u"i4"_s;
    case FieldKind::Float:
        return u"r8"_s;
    case FieldKind::Decimal:
        return u"fixed"_s;
    case FieldKind::Date:
        return u"date"_s;
    case FieldKind::DateTime:
        return u"dateTime"_s;
    case FieldKind::Time:
        return u"time"_s;
    case FieldKind::Boolean:
        return u"boolean"_s;
    case FieldKind::Memo:
    case FieldKind::Blob:
        return u"bin.hex"_s;
    }
    // Reached only by a kind value outside the switch.
    return u"string"_s;
}

} // namespace

struct DataPacketWriter::Column
{
    Format format;
    // Encoded once per column, so each row copies it with one memcpy.
    QByteArray prefix; // ` NAME="`
};

DataPacketWriter::DataPacketWriter(const QString &path) : m_path(path) {}

// The writer targets memory; m_path stays empty and no file is opened.
DataPacketWriter::DataPacketWriter(std::nullptr_t) : m_toMemory(true) {}

DataPacketWriter::~DataPacketWriter()
{
    cancel();
}

bool DataPacketWriter::fail(const QString &detail)
{
    // Only the first message is kept. Returning false lets callers write `return fail(...)`.
    if (!m_failed)
        m_error =
            u"Não foi possível gravar o arquivo \"%1\": %2."_s.arg(QDir::toNativeSeparators(m_path), detail);
    m_failed = true;
    return false;
}

void DataPacketWriter::cancel()
{
    // cancelWriting drops the temporary file and leaves the target as it was.
    if (m_file) {
        m_file->cancelWriting();
        m_file.reset();
    }
    m_begun = false;
}

void DataPacketWriter::ensure(qsizetype n)
{
    // For a file, flushing the pending bytes may free enough room; the buffer grows only if still
    // short, to twice its size or the need plus 64 KiB. In memory nothing is flushed, so the
    // buffer ends up holding the whole packet.
    if (m_used + n <= m_buf.size())
        return;
    if (!m_toMemory && m_used > 0)
        flush();
    if (m_used + n > m_buf.size())
        m_buf.resize(std::max(m_buf.size() * 2, m_used + n + (qsizetype(64) << 10)));
}

bool DataPacketWriter::flush()
{
    if (m_toMemory || m_used == 0)
        return !m_failed;
    // After a short write the error is recorded and m_used is still reset; later flushes write
    // nothing once m_failed is set.
    if (!m_failed && m_file && m_file->write(m_buf.constData(), m_used) != m_used)
        fail(m_file->errorString());
    m_used = 0;
    return !m_failed;
}

void DataPacketWriter::put(const char *p, qsizetype n)
{
    ensure(n);
    std::memcpy(m_buf.data() + m_used, p, size_t(n));
    m_used += n;
}

void DataPacketWriter::putEscaped(const char *p, qsizetype n)
{
    // Six bytes is the longest replacement ("&apos;", "&quot;", "&#092;", "&#0NN;"), so reserving
    // 6 * n lets the loop write through a raw pointer without further checks.
    ensure(6 * n);
    char *o = m_buf.data() + m_used;
    for (qsizetype i = 0; i < n; ++i) {
        const char c = p[i];
        const char *rep = nullptr;
        switch (c) {
        case '<':
            rep = "&lt;";
            break;
        case '>':
            rep = "&gt;";
            break;
        case '&':
            rep = "&amp;";
            break;
        case '\'':
            rep = "&apos;";
            break;
        case '"':
            rep = "&quot;";
            break;
        case '\\':
            rep = "&#092;";
            break;
        default:
            if (c == '\0')
                continue; // XML has no NUL character, not even as a reference
            // A control byte such as 0x1B is written as "&#027;"; values below 0x20 always give
            // three digits.
            if (static_cast<unsigned char>(c) < 0x20) {
                // CR, LF and TAB give &#013; &#010; &#009;; other control characters the same form.
                const int v = static_cast<unsigned char>(c);
                *o++ = '&';
                *o++ = '#';
                *o++ = '0';
                *o++ = char('0' + v / 10);
                *o++ = char('0' + v % 10);
                *o++ = ';';
                continue;
            }
            *o++ = c;
            continue;
        }
        const size_t len = std::strlen(rep);
        std::memcpy(o, rep, len);
        o += len;
    }
    // m_used is recomputed from the pointer because the loop wrote past it without updating it.
    m_used = o - m_buf.data();
}

// A string.uni or WideText value: characters of the code page as in any text, others as &#N;.
void DataPacketWriter::putUnicodeEscaped(QByteArrayView utf8)
{
    // A surrogate pair is joined into one code point, so U+1F600 is written as "&#128512;" rather
    // than as two halves.
    const QString s = QString::fromUtf8(utf8);
    for (qsizetype i = 0; i < s.size(); ++i) {
        char32_t cp = s[i].unicode();
        if (QChar::isHighSurrogate(cp) && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(s[i].unicode(), s[i + 1].unicode());
            ++i;
        }
        const char b = cp <= 0xFFFF ? Cp1252::encodeChar(char16_t(cp)) : '?';
        // encodeChar returning '?' for any character other than '?' itself marks one with no
        // code-page byte, which is written as a numeric reference instead.
        if (b != '?' || cp == u'?') {
            putEscaped(&b, 1);
        } else {
            char ref[16];
            ref[0] = '&';
            ref[1] = '#';
            // The digits stop at ref + 14, leaving room for the ';'.
            char *e = std::to_chars(ref + 2, ref + 14, quint32(cp)).ptr;
            *e++ = ';';
            put(ref, e - ref);
        }
    }
}

// One Column per field in field order, so a row's cell index is also its m_cols index.
void DataPacketWriter::prepare(const DataSet &layout)
{
    m_cols.clear();
    for (const FieldDef &f : layout.fields()) {
        Column c;
        switch (f.kind) {
        case FieldKind::Text:
        case FieldKind::Memo:
            c.format = f.unicode ? Format::UnicodeText : Format::Cp1252Text;
            break;
        case FieldKind::Integer:
            c.format = Format::Integer;
            break;
        case FieldKind::Float:
            c.format = Format::Float;
            break;
        case FieldKind::Decimal:
            c.format = Format::Decimal;
            break;
        case FieldKind::Date:
            c.format = Format::Date;
            break;
        case FieldKind::DateTime:
            c.format = Format::DateTime;
            break;
        case FieldKind::Time:
            c.format = Format::Time;
            break;
        case FieldKind::Boolean:
            c.format = Format::Boolean;
            break;
        case FieldKind::Blob:
            c.format = Format::Blob;
            break;
        }
        // packetName first, then the field name if it is a valid XML name, else a sanitized one.
        // writeHeader applies the same rule, so attrname matches the row attributes.
        const QString xmlName = !f.packetName.isEmpty() ? f.packetName
                                : validXmlName(f.name)  ? f.name
                                                        : sanitizedName(f.name);
        c.prefix = ' ' + Cp1252::encode(xmlName) + "=\"";
        m_cols.push_back(std::move(c));
    }
}

void DataPacketWriter::writeHeader(const DataSet &layout)
{
    // Attribute names here are constants written as they are; only values are encoded and escaped.
    auto attr = [this](const char *name, const QString &value) {
        put(" ", 1);
        put(name, qsizetype(std::strlen(name)));
        put("=\"", 2);
        const QByteArray v = Cp1252::encode(value);
        putEscaped(v.constData(), v.size());
        put("\"", 1);
    };
    put(kHeader, qsizetype(sizeof kHeader - 1));
    put(QByteArrayView("<METADATA><FIELDS>"));
    for (const FieldDef &f : layout.fields()) {
        put(QByteArrayView("<FIELD"));
        const QString xmlName = !f.packetName.isEmpty() ? f.packetName
                                : validXmlName(f.name)  ? f.name
                                                        : sanitizedName(f.name);
        // fieldname is written only when attrname differs, keeping the original name beside the
        // XML one.
        if (xmlName != f.name)
            attr("fieldname", f.name);
        attr("attrname", xmlName);
        attr("fieldtype", typeName(f));
        if (f.kind == FieldKind::Decimal)
            attr("DECIMALS", QString::number(f.decimals));
        // Integers and floats get no WIDTH. A string.uni field of width 40 gets WIDTH="80".
        if (f.width > 0 && f.kind != FieldKind::Integer && f.kind != FieldKind::Float) {
            // string.uni counts two bytes per character
            const bool wide =
                f.kind == FieldKind::Text && f.unicode &&
                (f.packetType.isEmpty() || f.packetType.compare(u"string.uni", Qt::CaseInsensitive) == 0);
            attr("WIDTH", QString::number(wide ? f.width * 2 : f.width));
        }
        // Without a stored subtype, a memo gets Text or WideText and a blob gets Binary.
        QString subtype = f.subtype;
        if (subtype.isEmpty() && f.kind == FieldKind::Memo)
            subtype = f.unicode ? u"WideText"_s : u"Text"_s;
        if (subtype.isEmpty() && f.kind == FieldKind::Blob)
            subtype = u"Binary"_s;
        if (!subtype.isEmpty())
            attr("SUBTYPE", subtype);
        // Attributes kept from a read packet are written back, with names sanitized when they are
        // not valid XML names.
        for (const auto &[name, value] : f.otherAttributes) {
            const QByteArray n = Cp1252::encode(validXmlName(name) ? name : sanitizedName(name));
            put(" ", 1);
            put(n);
            put("=\"", 2);
            const QByteArray v = Cp1252::encode(value);
            putEscaped(v.constData(), v.size());
            put("\"", 1);
        }
        put(QByteArrayView("/>"));
    }
    put(QByteArrayView("</FIELDS><PARAMS"));
    for (const auto &[name, value] : layout.packetParams()) {
        const QByteArray n = Cp1252::encode(validXmlName(name) ? name : sanitizedName(name));
        put(" ", 1);
        put(n);
        put("=\"", 2);
        const QByteArray v = Cp1252::encode(value);
        putEscaped(v.constData(), v.size());
        put("\"", 1);
    }
    put(QByteArrayView("/></METADATA><ROWDATA>"));
}

void DataPacketWriter::writeRowsTo(const DataSet &ds)
{
    // Ids run over every stored row; rows that isLiveRow rejects are skipped.
    const int nRows = ds.storedRowCount();
    const size_t nCols = m_cols.size();
    char num[40];
    for (int id = 0; id < nRows; ++id) {
        if (!ds.isLiveRow(id))
            continue;
        const quint64 *cells = ds.cells(id);
        put("<ROW", 4);
        for (size_t f = 0; f < nCols; ++f) {
            const Column &col = m_cols[f];
            const quint64 &cell = cells[f];
            switch (col.format) {
            case Format::Cp1252Text: {
                // For the text-like formats a cell of 0 is null and its attribute is left out.
                if (cell == 0)
                    continue;
                bool esc;
                const QByteArrayView v = ds.textBytes(cell, &esc);
                // The reservation covers the prefix, worst-case escaping and the closing quote,
                // because the unescaped copy and the quote below are written without checks.
                ensure(col.prefix.size() + 6 * v.size() + 1);
                char *o = m_buf.data() + m_used;
                std::memcpy(o, col.prefix.constData(), size_t(col.prefix.size()));
                m_used += col.prefix.size();
                if (esc) {
                    putEscaped(v.data(), v.size());
                } else {
                    std::memcpy(m_buf.data() + m_used, v.data(), size_t(v.size()));
                    m_used += v.size();
                }
                m_buf[m_used++] = '"';
                continue;
            }
            case Format::UnicodeText:
                if (cell == 0)
                    continue;
                put(col.prefix);
                putUnicodeEscaped(ds.textBytes(cell));
                put("\"", 1);
                continue;
            case Format::Decimal:
                if (cell == 0)
                    continue;
                put(col.prefix);
                put(ds.textBytes(cell));
                put("\"", 1);
                continue;
            case Format::Blob:
                if (cell == 0)
                    continue;
                put(col.prefix);
                // Blob bytes go out as base64.
                put(ds.textBytes(cell).toByteArray().toBase64());
                put("\"", 1);
                continue;
            default:
                break;
            }
            // Numeric nulls are kNullNumber rather than 0, so a false boolean or a zero value is
            // still written.
            if (cell == DataSet::kNullNumber)
                continue;
            int n = 0;
            switch (col.format) {
            case Format::Integer:
                // The cell's bits are read back as a signed integer.
                n = int(std::to_chars(num, num + sizeof num, qint64(cell)).ptr - num);
                break;
            case Format::Float:
                n = PacketValue::formatFloat(PacketValue::bitsDouble(cell), num);
                break;
            case Format::Date:
                n = PacketValue::formatPacketDate(qint64(cell), num);
                break;
            case Format::DateTime:
                n = PacketValue::formatPacketDateTime(qint64(cell), num);
                break;
            case Format::Time:
                n = PacketValue::formatPacketTime(qint64(cell), num);
                break;
            case Format::Boolean:
                n = cell ? 4 : 5;
                std::memcpy(num, cell ? "TRUE" : "FALSE", size_t(n));
                break;
            default:
                break;
            }
            ensure(col.prefix.size() + n + 1);
            char *o = m_buf.data() + m_used;
            std::memcpy(o, col.prefix.constData(), size_t(col.prefix.size()));
            o += col.prefix.size();
            std::memcpy(o, num, size_t(n));
            o += n;
            *o++ = '"';
            m_used = o - m_buf.data();
        }
        put("/>", 2);
        // A flush is tried after each row once the buffer passes m_threshold; a failed write stops
        // the rows.
        if (!m_toMemory && m_used >= m_threshold && !flush())
            return;
    }
}

bool DataPacketWriter::begin(const DataSet &layout)
{
    // A second begin drops any unfinished file first. The buffer is sized to the threshold plus 64
    // KiB, so a row usually fits before a flush.
    cancel();
    m_failed = false;
    m_error.clear();
    m_used = 0;
    if (m_buf.size() < m_threshold + (qsizetype(64) << 10))
        m_buf.resize(m_threshold + (qsizetype(64) << 10));
    if (!m_toMemory) {
        m_file = std::make_unique<QSaveFile>(m_path);
        if (!m_file->open(QIODevice::WriteOnly)) {
            fail(m_file->errorString());
            m_file.reset();
            return false;
        }
    }
    prepare(layout);
    writeHeader(layout);
    m_begun = true;
    return !m_failed;
}

bool DataPacketWriter::writeRows(const DataSet &rows)
{
    if (!m_begun)
        return fail(u"a gravação não foi iniciada"_s);
    if (m_failed)
        return false;
    // Only the field count is compared with the layout given to begin, not the fields' kinds.
    if (size_t(rows.fieldCount()) != m_cols.size())
        return fail(u"os registros não têm os campos do arquivo"_s);
    writeRowsTo(rows);
    return !m_failed;
}

bool DataPacketWriter::commit()
{
    if (!m_begun)
        return fail(u"a gravação não foi iniciada"_s);
    // In memory the packet is now complete in m_buf up to m_used.
    put(kFooter, qsizetype(sizeof kFooter - 1));
    if (m_toMemory) {
        m_begun = false;
        return true;
    }
    // A failed final flush also drops the temporary file.
    if (!flush()) {
        cancel();
        return false;
    }
    // QSaveFile::commit replaces the target only now; if it fails, the target stays as it was.
    if (!m_file->commit()) {
        fail(m_file->errorString());
        m_file.reset();
        m_begun = false;
        return false;
    }
    m_file.reset();
    m_begun = false;
    return true;
}

bool DataPacketWriter::save(const DataSet &ds, const QString &path, QString *error)
{
    DataPacketWriter w(path);
    // Each step runs only if the one before succeeded.
    const bool ok = w.begin(ds) && w.writeRows(ds) && w.commit();
    if (!ok && error)
        *error = w.errorString();
    return ok;
}

QByteArray DataPacketWriter::toByteArray(const DataSet &ds)
{
    DataPacketWriter w(nullptr);
    // In memory nothing can fail to be written.
    [[maybe_unused]] const bool ok = w.begin(ds) && w.writeRows(ds) && w.commit();
    Q_ASSERT(ok);
    // The buffer is larger than its content, so only the first m_used bytes are returned.
    return w.m_buf.left(w.m_used);
}
