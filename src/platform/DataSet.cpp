/*
 * Keeps a table of typed rows in paged 64-bit cells and provides cursor movement, editing with an
 * optional change log, sorting through index definitions, filtering and key-based search. Each
 * stored row is a run of one cell per field inside a fixed-size page. Numbers, dates, times and
 * booleans sit in the cell itself; texts sit inline when they have up to seven bytes and otherwise
 * as a reference into a block arena. m_order holds live row ids in sort order and m_visible holds
 * the filtered subset while a filter is set; edits go through m_buffer and become stored only on
 * post(). Mutations bump m_version through changed(), which resets the locate caches, and tell
 * listeners the event and visible position; bulk loads through Loader end with finish(), which
 * rebuilds the order.
 */
#include "platform/DataSet.h"

#include "platform/Cp1252.h"
#include "platform/DataPacketValues.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

// textBytes takes the inline bytes from the cell's address plus one, so the tag must be the
// lowest-addressed byte. Only on little-endian hosts is that the low byte, with the text in the
// upper 56 bits.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "inline texts are read from the cell's bytes");

using namespace Qt::StringLiterals;

namespace {

// Row states in storage.
enum : quint8 { Live = 0, Inserted = 1, Modified = 2, Deleted = 3, Dead = 4 };

// Text cells: 0 is null; the low byte is a tag. Tag bit 0x80: the bytes live in the arena
// (reference in the upper 56 bits); otherwise the low three bits give the length (1..7) and the
// bytes follow the tag inside the cell. Tag bit 0x40: some byte needs escaping in a packet.
constexpr quint64 kArenaTag = 0x80;
// Set when the row is stored and anyEscape found a byte, so a reader of textBytes can learn
// through needsEscape whether any byte needs escaping, without scanning the text again.
constexpr quint64 kEscapeTag = 0x40;

// Decimal counts as a text kind because its value is kept as normalised ASCII bytes in a text
// cell. For every text kind, null is the zero cell.
bool isTextKind(FieldKind k)
{
    return k == FieldKind::Text || k == FieldKind::Memo || k == FieldKind::Blob || k == FieldKind::Decimal;
}

// Bytes that the data-packet writer must escape.
constexpr std::array<bool, 256> makeEscapeTable()
{
    // Flags every control byte 0x00 to 0x1F and the six characters < > & ' " and backslash. Bytes
    // 0x80 and above are never flagged, so Windows-1252 letters and UTF-8 sequences pass through
    // unmarked.
    std::array<bool, 256> t{};
    for (int i = 0; i < 0x20; ++i)
        t[size_t(i)] = true;
    for (unsigned char c : {'<', '>', '&', '\'', '"', '\\'})
        t[c] = true;
    return t;
}
constexpr std::array<bool, 256> kEscape = makeEscapeTable();

// Returns true at the first flagged byte; an empty range gives false.
bool anyEscape(const char *p, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i) {
        if (kEscape[static_cast<unsigned char>(p[i])])
            return true;
    }
    return false;
}

// ---- collation: primary (letter without accent, no case), secondary (accent), tertiary (case)
struct Weights
{
    // Primary weight: the upper-case base letter, or the character itself when it is not a letter.
    quint32 prim = 0;
    // Secondary weight: 0 for a letter with no decomposition, otherwise the lower-case form of the
    // accented character, so plain letters sort before accented ones.
    quint16 sec = 0;
    // Tertiary weight: 1 for upper case, so lower case sorts first when case decides.
    quint8 ter = 0;
};

// Example: 'é' decomposes to 'e' plus a mark, so its base is 'e', prim is 0x45 ('E'), sec is 0xE9
// and ter is 0. 'E' gives prim 0x45, sec 0 and ter 1. ASCII keeps its code as the primary weight,
// and anything else gets 0x100 plus its code, which puts every non-ASCII character after all
// ASCII.
Weights weightsOf(char32_t c)
{
    Weights w;
    // Code points above 0xFFFF are treated as non-letters, which also keeps the quint16 secondary
    // weight from being truncated.
    if (c > 0xFFFF || !QChar::isLetter(c)) {
        w.prim = c < 0x80 ? quint32(c) : 0x100 + quint32(c);
        return w;
    }
    char32_t base = c;
    // Only the first character of a decomposition is kept, and only when it is a letter; otherwise
    // the character is its own base.
    if (QChar::decompositionTag(c) != QChar::NoDecomposition) {
        const QString d = QChar::decomposition(c);
        if (!d.isEmpty() && d.at(0).isLetter())
            base = d.at(0).unicode();
    }
    const char32_t up = QChar::toUpper(base);
    w.prim = up < 0x80 ? quint32(up) : 0x100 + quint32(up);
    // The secondary weight is non-zero only when the base differs from the character, that is,
    // when a decomposition supplied a different letter.
    w.sec = base != c ? quint16(QChar::toLower(c)) : 0;
    w.ter = QChar::isUpper(c) ? 1 : 0;
    return w;
}

// Weights and upper-case folding for all 256 Windows-1252 bytes, computed once, so Windows-1252
// texts are compared and folded by table lookup without decoding.
struct Collation
{
    std::array<Weights, 256> w;
    std::array<char, 256> upper; // case folding of Windows-1252 bytes
    Collation()
    {
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            const QString s = Cp1252::decode(QByteArrayView(&byte, 1));
            const char16_t c = s.at(0).unicode();
            w[size_t(b)] = weightsOf(c);
            const char16_t u = QChar::toUpper(c);
            const char e = Cp1252::encodeChar(u);
            // When the upper-case character has no byte in the code page, encodeChar gives '?'.
            // The byte is then kept as it is instead of becoming '?'. A real '?' (u == '?') is
            // still taken.
            upper[size_t(b)] = (e == '?' && u != u'?') ? byte : e;
        }
    }
};

// Function-local static: the tables are built on first use, and C++ guarantees that this
// initialisation runs once even across threads.
const Collation &collation()
{
    static const Collation c;
    return c;
}

// Compares in levels: primary weights over the common length, then the length, then the secondary
// weights, then the tertiary weights unless caseInsensitive. Example: "ab" < "Ab" only at the
// tertiary level. "acao" < "ação" at the secondary level, since the primaries and lengths are
// equal. "é" < "ea" because the primaries match over one character and the shorter text comes
// first, before accents are looked at.
template <typename Seq> int compareWeighted(const Seq &a, const Seq &b, bool caseInsensitive)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const quint32 pa = a.weight(i).prim, pb = b.weight(i).prim;
        if (pa != pb)
            return pa < pb ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (qsizetype i = 0; i < n; ++i) {
        const quint16 sa = a.weight(i).sec, sb = b.weight(i).sec;
        if (sa != sb)
            return sa < sb ? -1 : 1;
    }
    if (caseInsensitive)
        return 0;
    for (qsizetype i = 0; i < n; ++i) {
        const quint8 ta = a.weight(i).ter, tb = b.weight(i).ter;
        if (ta != tb)
            return ta < tb ? -1 : 1;
    }
    return 0;
}

// A view over Windows-1252 bytes whose weights come straight from the collation table, one byte
// per character.
struct Cp1252Seq
{
    QByteArrayView v;
    const Collation &c;
    qsizetype size() const { return v.size(); }
    const Weights &weight(qsizetype i) const { return c.w[static_cast<unsigned char>(v[i])]; }
};

// Decodes the UTF-8 once into one Weights per code point. Every comparison of non-Windows-1252
// text pays for this decoding and a vector allocation on each side.
struct Ucs4Seq
{
    std::vector<Weights> w;
    explicit Ucs4Seq(QByteArrayView utf8)
    {
        const QList<uint> cps = QString::fromUtf8(utf8).toUcs4();
        w.reserve(size_t(cps.size()));
        for (uint cp : cps)
            w.push_back(weightsOf(char32_t(cp)));
    }
    qsizetype size() const { return qsizetype(w.size()); }
    const Weights &weight(qsizetype i) const { return w[size_t(i)]; }
};

// Length of the byte-equal prefix. memcpy makes unaligned 8-byte loads well defined; when a block
// of eight differs, the byte loop finds the exact first difference inside it.
qsizetype commonPrefix(QByteArrayView a, QByteArrayView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype i = 0;
    // eight bytes at a time, then one by one
    for (; i + 8 <= n; i += 8) {
        quint64 x, y;
        std::memcpy(&x, a.data() + i, 8);
        std::memcpy(&y, b.data() + i, 8);
        if (x != y)
            break;
    }
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}

// memcmp compares the bytes as unsigned; on an equal common part the shorter view sorts first.
int compareBytes(QByteArrayView a, QByteArrayView b)
{
    // An empty view may hold no buffer at all, and memcmp must never see a null pointer.
    const qsizetype n = std::min(a.size(), b.size());
    const int c = n > 0 ? std::memcmp(a.data(), b.data(), size_t(n)) : 0;
    if (c != 0)
        return c < 0 ? -1 : 1;
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Decimals are kept normalised by PacketValue::parseDecimal: optional "-", digits, optional "."
// and digits; this compares them by value.
int compareDecimal(QByteArrayView a, QByteArrayView b)
{
    // Normalises both sides for comparison: drops the sign, leading zeros of the integer part and
    // trailing zeros of the fraction. "-0.00" becomes not negative, so it equals "0".
    auto split = [](QByteArrayView v, bool &neg, QByteArrayView &ip, QByteArrayView &fp) {
        neg = v.startsWith('-');
        if (neg)
            v = v.sliced(1);
        const qsizetype dot = v.indexOf('.');
        ip = dot < 0 ? v : v.first(dot);
        fp = dot < 0 ? QByteArrayView() : v.sliced(dot + 1);
        while (ip.size() > 0 && ip[0] == '0')
            ip = ip.sliced(1);
        while (fp.size() > 0 && fp.back() == '0')
            fp.chop(1);
        if (ip.isEmpty() && fp.isEmpty())
            neg = false;
    };
    bool na, nb;
    QByteArrayView ia, fa, ib, fb;
    split(a, na, ia, fa);
    split(b, nb, ib, fb);
    if (na != nb)
        return na ? -1 : 1;
    int c = 0;
    // With no leading zeros, a longer integer part means a larger magnitude. Example: "12.5" vs
    // "9.75": "12" has two digits against one, so the result is 1. Equal integer parts fall back
    // to the fraction bytes, which compare like numbers because their trailing zeros are gone:
    // "0.25" < "0.5", and "0.2" < "0.25" as the shorter prefix.
    if (ia.size() != ib.size())
        c = ia.size() < ib.size() ? -1 : 1;
    else if (int k = compareBytes(ia, ib))
        c = k;
    else
        c = compareBytes(fa, fb);
    // For two negatives the larger magnitude is the smaller number, so the magnitude result is
    // flipped.
    return na ? -c : c;
}

// Throws the Portuguese message for the field's kind with the offending text quoted; it never
// returns.
[[noreturn]] void conversionError(const FieldDef &fd, const QString &shown)
{
    switch (fd.kind) {
    case FieldKind::Integer:
        throw DataSetError(u"'%1' não é um valor inteiro válido."_s.arg(shown));
    case FieldKind::Float:
        throw DataSetError(u"'%1' não é um valor de ponto flutuante válido."_s.arg(shown));
    case FieldKind::Decimal:
        throw DataSetError(u"'%1' não é um valor decimal válido."_s.arg(shown));
    case FieldKind::Date:
        throw DataSetError(u"'%1' não é uma data válida."_s.arg(shown));
    case FieldKind::DateTime:
        throw DataSetError(u"'%1' não é uma data e hora válida."_s.arg(shown));
    case FieldKind::Time:
        throw DataSetError(u"'%1' não é uma hora válida."_s.arg(shown));
    case FieldKind::Boolean:
        throw DataSetError(u"'%1' não é um valor lógico válido."_s.arg(shown));
    default:
        throw DataSetError(u"'%1' não é um valor válido para o campo %2."_s.arg(shown, fd.name));
    }
}

// The cell of a trimmed, non-empty ASCII value of a number, date, time or boolean field;
// false when the text is not such a value.
bool scalarCell(const FieldDef &fd, QByteArrayView t, quint64 *cell, bool *outOfRange)
{
    *outOfRange = false;
    switch (fd.kind) {
    case FieldKind::Integer: {
        qint64 v;
        if (!PacketValue::parseInteger(t, &v))
            return false;
        const auto [lo, hi] = fd.integerRange();
        // The range depends on the field's packet type through integerRange, so an i1 field
        // refuses 200 even though it parses.
        if (v < lo || v > hi) {
            *outOfRange = true;
            return false;
        }
        *cell = quint64(v);
        return true;
    }
    case FieldKind::Float: {
        double v;
        if (!PacketValue::parseFloat(t, &v))
            return false;
        *cell = PacketValue::doubleBits(v);
        return true;
    }
    case FieldKind::Date: {
        qint64 v;
        if (!PacketValue::parseDate(t, &v))
            return false;
        *cell = quint64(v);
        return true;
    }
    case FieldKind::DateTime: {
        qint64 v;
        if (!PacketValue::parseDateTime(t, &v))
            return false;
        *cell = quint64(v);
        return true;
    }
    case FieldKind::Time: {
        qint64 v;
        if (!PacketValue::parseTime(t, &v))
            return false;
        *cell = quint64(v);
        return true;
    }
    case FieldKind::Boolean: {
        bool b;
        if (!PacketValue::parseBoolean(t, &b))
            return false;
        *cell = b ? 1 : 0;
        return true;
    }
    default:
        return false;
    }
}

// One key piece: "\1", a 4-byte length in host byte order, then the bytes. The length keeps field
// boundaries apart, so "ab"+"c" and "a"+"bc" give different keys.
void appendPiece(QByteArray &key, QByteArrayView v)
{
    key.append('\1');
    const quint32 n = quint32(v.size());
    key.append(reinterpret_cast<const char *>(&n), 4);
    key.append(v);
}

// Text and Memo fields without the unicode flag store Windows-1252; all other texts store UTF-8.
QString decodeText(QByteArrayView bytes, bool cp1252)
{
    return cp1252 ? Cp1252::decode(bytes) : QString::fromUtf8(bytes);
}

} // namespace

// ---------------------------------------------------------------- FieldDef

FieldDef FieldDef::text(const QString &name, int width)
{
    // Text fields keep width as their limit in characters; makeText and its helpers cut longer
    // values.
    FieldDef f;
    f.name = name;
    f.kind = FieldKind::Text;
    f.width = width;
    return f;
}

FieldDef FieldDef::integer(const QString &name)
{
    FieldDef f;
    f.name = name;
    f.kind = FieldKind::Integer;
    return f;
}

FieldDef FieldDef::real(const QString &name)
{
    FieldDef f;
    f.name = name;
    f.kind = FieldKind::Float;
    return f;
}

FieldDef FieldDef::decimal(const QString &name, int precision, int decimals)
{
    FieldDef f;
    f.name = name;
    f.kind = FieldKind::Decimal;
    // For Decimal, width holds the precision.
    f.width = precision;
    f.decimals = decimals;
    return f;
}

// Defines the factories for kinds that need only a name.
#define TCEMT_SIMPLE_FIELD(fn, k)                                                                            \
    FieldDef FieldDef::fn(const QString &name)                                                               \
    {                                                                                                        \
        FieldDef f;                                                                                          \
        f.name = name;                                                                                       \
        f.kind = FieldKind::k;                                                                               \
        return f;                                                                                            \
    }
TCEMT_SIMPLE_FIELD(date, Date)
TCEMT_SIMPLE_FIELD(dateTime, DateTime)
TCEMT_SIMPLE_FIELD(time, Time)
TCEMT_SIMPLE_FIELD(boolean, Boolean)
TCEMT_SIMPLE_FIELD(memo, Memo)
TCEMT_SIMPLE_FIELD(blob, Blob)
#undef TCEMT_SIMPLE_FIELD

std::pair<qint64, qint64> FieldDef::integerRange() const
{
    // Chooses the range from the packet type read from a packet, compared in lower case. An empty
    // or unlisted type, as on fields built by the factories, gets the 32-bit signed range.
    const QString t = packetType.toLower();
    if (t == u"i1")
        return {-128, 127};
    if (t == u"i2")
        return {-32768, 32767};
    if (t == u"ui1")
        return {0, 255};
    if (t == u"ui2")
        return {0, 65535};
    if (t == u"ui4")
        return {0, 4294967295LL};
    if (t == u"i8" || t == u"ui8")
        return {std::numeric_limits<qint64>::min() + 1, std::numeric_limits<qint64>::max()};
    return {std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()};
}

// Keeps the message both in the std::runtime_error base, converted to std::string, and as a
// QString for errorString-style use.
DataSetError::DataSetError(const QString &message)
    : std::runtime_error(message.toStdString()), m_message(message)
{}

// ---------------------------------------------------------------- storage blocks

struct DataSet::Arena
{
    // Blocks of 1 MiB. Offsets inside a block fit in the 24 low bits of a reference.
    static constexpr size_t kBlock = size_t(1) << 20;
    // A record larger than a quarter block gets its own allocation, so it never leaves most of a
    // block unused.
    static constexpr size_t kBig = kBlock / 4;
    // reset keeps at most this many blocks allocated for reuse by later loads.
    static constexpr size_t kKeepBlocks = 16;
    std::vector<std::unique_ptr<char[]>> blocks;
    std::vector<std::unique_ptr<char[]>> big;
    size_t current = 0;
    size_t used = 0;
    bool started = false;

    // Each record is a 4-byte length followed by the bytes. The reference has bit 55 set for a big
    // record, bits 24 and up hold the block or big index, and bits 0 to 23 hold the offset.
    // Example: a record at offset 0x100 of the second block gets ref (1 << 24) | 0x100.
    quint64 store(const char *data, quint32 len)
    {
        const size_t need = 4 + size_t(len);
        char *p;
        quint64 ref;
        if (need > kBig) {
            big.push_back(std::make_unique<char[]>(need));
            p = big.back().get();
            ref = (quint64(1) << 55) | (quint64(big.size() - 1) << 24);
        } else {
            // A record never spans blocks. When it does not fit, the next block is taken: one kept
            // from before a reset, or a new one allocated.
            if (!started || used + need > kBlock) {
                if (started)
                    ++current;
                started = true;
                used = 0;
                if (current == blocks.size())
                    blocks.push_back(std::make_unique<char[]>(kBlock));
            }
            p = blocks[current].get() + used;
            ref = (quint64(current) << 24) | quint64(used);
            used += need;
        }
        std::memcpy(p, &len, 4);
        if (len)
            std::memcpy(p + 4, data, len);
        return ref;
    }

    QByteArrayView view(quint64 ref) const
    {
        // The mask takes 31 bits of index above the offset field; bit 55 then picks the big list
        // or a block plus offset.
        const size_t index = size_t((ref >> 24) & 0x7FFFFFFF);
        const char *p = (ref >> 55) & 1 ? big[index].get() : blocks[index].get() + (ref & 0xFFFFFF);
        quint32 len;
        std::memcpy(&len, p, 4);
        return QByteArrayView(p + 4, qsizetype(len));
    }

    // Frees the big records and rewinds to block 0 while keeping up to kKeepBlocks blocks. Every
    // reference handed out before is then stale, so the cells that hold them must be discarded
    // together, as resetData does.
    void reset()
    {
        big.clear();
        if (blocks.size() > kKeepBlocks)
            blocks.resize(kKeepBlocks);
        current = 0;
        used = 0;
        started = false;
    }
};

// Search cache for one field list and option set. version is the m_version it belongs to, uses
// counts linear searches made at that version, and first maps a row key to the first visible
// position holding it.
struct DataSet::LocateCache
{
    QList<int> fields;
    int options = 0;
    quint64 version = 0;
    int uses = 0;
    bool built = false;
    QHash<QByteArray, int> first;
};

// ---------------------------------------------------------------- construction

DataSet::DataSet(const QList<FieldDef> &fields) : m_arena(std::make_unique<Arena>())
{
    // setFields also builds the null-row template and empties the storage, so the dataset starts
    // with no rows.
    setFields(fields);
}

DataSet::~DataSet() = default;
DataSet::DataSet(DataSet &&) noexcept = default;
DataSet &DataSet::operator=(DataSet &&) noexcept = default;

void DataSet::setFields(const QList<FieldDef> &fields)
{
    // Names must be non-empty and unique ignoring case; the pairwise check is quadratic in the
    // field count, and the error gives 1-based positions.
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (fields[i].name.isEmpty())
            throw DataSetError(u"Campo sem nome na posição %1."_s.arg(i + 1));
        for (qsizetype j = 0; j < i; ++j) {
            if (fields[j].name.compare(fields[i].name, Qt::CaseInsensitive) == 0)
                throw DataSetError(u"Campo \"%1\" repetido."_s.arg(fields[i].name));
        }
    }
    // Changing the fields invalidates index definitions, sort, filter, params and every page
    // (whose size depends on the field count), so all of them are dropped before the data is
    // reset.
    m_fields = fields;
    m_indexDefs.clear();
    m_indexName.clear();
    m_indexFieldNames.clear();
    m_sortFields.clear();
    m_sortDesc.clear();
    m_sortCaseIns.clear();
    m_filter = nullptr;
    m_params.clear();
    m_pages.clear();
    rebuildTables();
    resetData();
    notify(Event::Reset, -1);
}

// Takes everything from `other` but keeps this dataset's listeners (grids stay attached).
void DataSet::replaceContents(DataSet &&other)
{
    // Move assignment would also take `other`'s listeners, so this dataset's listeners and its
    // next listener id are saved first and put back after.
    auto listeners = std::move(m_listeners);
    const int nextListener = m_nextListener;
    *this = std::move(other);
    m_listeners = std::move(listeners);
    m_nextListener = nextListener;
    changed();
    notify(Event::Reset, -1);
    setCursor(0);
}

void DataSet::rebuildTables()
{
    // Template copied into each new row and into the insert buffer: 0 for text kinds and
    // kNullNumber for the other kinds, which is what isNullCell tests.
    m_nullRow.assign(size_t(m_fields.size()), 0);
    m_fieldCp1252.assign(size_t(m_fields.size()), false);
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        const FieldDef &f = m_fields[i];
        m_nullRow[size_t(i)] = isTextKind(f.kind) ? 0 : kNullNumber;
        m_fieldCp1252[size_t(i)] = (f.kind == FieldKind::Text || f.kind == FieldKind::Memo) && !f.unicode;
    }
}

// Keeps the field layout, sort keys and filter but forgets every row, pending edit and change-log
// entry, and puts the cursor before the start (-1, with both eof and bof).
void DataSet::resetData()
{
    m_state = State::Browse;
    m_buffer.clear();
    m_rowCount = 0;
    m_rowState.clear();
    // Up to sixteen pages stay allocated. newStoredRow allocates only when the page index equals
    // m_pages.size(), so kept pages are reused and initRow overwrites their old contents.
    constexpr size_t kKeepPages = 16;
    if (m_pages.size() > kKeepPages)
        m_pages.resize(kKeepPages);
    m_arena->reset();
    m_order.clear();
    m_visible.clear();
    m_changeOrder.clear();
    m_originals.clear();
    m_pos = -1;
    m_eof = m_bof = true;
    changed();
}

void DataSet::clear()
{
    resetData();
    notify(Event::Reset, -1);
}

// Only reserves the vectors that grow one entry per row; pages are still allocated as rows arrive.
void DataSet::reserve(int rows)
{
    if (rows <= 0)
        return;
    m_rowState.reserve(size_t(rows));
    m_order.reserve(size_t(rows));
}

// ---------------------------------------------------------------- fields

int DataSet::fieldIndex(QStringView name) const
{
    // Exact match is tried first and then a case-insensitive one. Because setFields refuses names
    // that differ only in case, both passes find the same field; the first only avoids folding.
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].name == name)
            return int(i);
    }
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

int DataSet::field(FieldRef f) const
{
    // An index wins when it is set or when no name was given; numbers in messages are 1-based.
    if (f.m_index >= 0 || f.m_name.isNull()) {
        if (f.m_index < 0 || f.m_index >= fieldCount())
            throw DataSetError(u"Campo de número %1 não existe."_s.arg(f.m_index + 1));
        return f.m_index;
    }
    const int i = fieldIndex(f.m_name);
    if (i < 0)
        throw DataSetError(u"Campo \"%1\" não encontrado."_s.arg(f.m_name));
    return i;
}

QList<int> DataSet::parseFieldList(const QString &fields) const
{
    QList<int> out;
    // Example: "Nome; Cidade;;" gives two fields. Empty pieces are skipped and names trimmed; an
    // unknown name throws from field().
    for (QStringView name : QStringView(fields).split(u';', Qt::SkipEmptyParts)) {
        name = name.trimmed();
        if (!name.isEmpty())
            out.append(field(name));
    }
    if (out.isEmpty())
        throw DataSetError(u"Nenhum campo informado."_s);
    return out;
}

// ---------------------------------------------------------------- storage

const quint64 *DataSet::rowCells(quint32 id) const
{
    // The upper bits of the id pick the page and the lower bits the row within it. The mask is a
    // valid modulus only while kPageRows equals 1 << kPageShift; each row takes fieldCount()
    // cells.
    return m_pages[id >> kPageShift].get() + size_t(id & (kPageRows - 1)) * size_t(m_fields.size());
}

quint64 *DataSet::rowCells(quint32 id)
{
    return m_pages[id >> kPageShift].get() + size_t(id & (kPageRows - 1)) * size_t(m_fields.size());
}

quint32 DataSet::newStoredRow()
{
    // Ids are handed out in sequence and never reused until resetData. A new row starts Live and
    // holds the null template.
    const quint32 id = m_rowCount;
    const size_t page = id >> kPageShift;
    if (page == m_pages.size())
        m_pages.push_back(
            std::make_unique<quint64[]>(std::max<size_t>(1, kPageRows * size_t(m_fields.size()))));
    ++m_rowCount;
    m_rowState.push_back(Live);
    initRow(rowCells(id));
    return id;
}

void DataSet::initRow(quint64 *cells) const
{
    if (!m_nullRow.empty())
        std::memcpy(cells, m_nullRow.data(), m_nullRow.size() * sizeof(quint64));
}

const quint64 *DataSet::cells(int id) const
{
    return rowCells(quint32(id));
}

bool DataSet::isLiveRow(int id) const
{
    const quint8 s = m_rowState[size_t(id)];
    return s == Live || s == Inserted || s == Modified;
}

RowView DataSet::storedRow(int id) const
{
    return RowView(this, rowCells(quint32(id)));
}

// Text kinds are null only as the zero cell, every other kind only as kNullNumber.
bool DataSet::isNullCell(FieldKind kind, quint64 cell)
{
    return isTextKind(kind) ? cell == 0 : cell == kNullNumber;
}

// Tag 0 is null and gives an empty view. With kArenaTag the upper 56 bits are the arena reference;
// otherwise the low three bits are the length and the bytes follow the tag. The view points into
// the cell or the arena, so it is valid only while that cell is unchanged and the arena is not
// reset.
QByteArrayView DataSet::textBytes(const quint64 &cell, bool *needsEscape) const
{
    const quint64 tag = cell & 0xFF;
    if (needsEscape)
        *needsEscape = (tag & kEscapeTag) != 0;
    if (tag == 0)
        return {};
    if (tag & kArenaTag)
        return m_arena->view(cell >> 8);
    return QByteArrayView(reinterpret_cast<const char *>(&cell) + 1, qsizetype(tag & 0x7));
}

// Empty bytes give the null cell, so an empty text and a null text are the same value. Example:
// "abc" becomes 3 | 'a' << 8 | 'b' << 16 | 'c' << 24. Values over seven bytes go to the arena, and
// the shift by 8 leaves room for the tag.
quint64 DataSet::storeBytes(QByteArrayView bytes, bool escape)
{
    const qsizetype n = bytes.size();
    if (n == 0)
        return 0;
    const quint64 esc = escape ? kEscapeTag : 0;
    if (n <= 7) {
        quint64 cell = quint64(n) | esc;
        std::memcpy(reinterpret_cast<char *>(&cell) + 1, bytes.data(), size_t(n));
        return cell;
    }
    // The arena stores a 32-bit length; larger values are refused here with a DataSetError.
    if (n > std::numeric_limits<qint32>::max())
        throw DataSetError(u"Valor grande demais para o campo."_s);
    return (m_arena->store(bytes.data(), quint32(n)) << 8) | kArenaTag | esc;
}

quint64 DataSet::makeTextFromCp1252(int field, QByteArrayView bytes)
{
    const FieldDef &fd = m_fields[field];
    // In Windows-1252 one byte is one character, so a Text field's width is cut in bytes here.
    if ((fd.kind == FieldKind::Text) && fd.width > 0 && bytes.size() > fd.width)
        bytes = bytes.first(fd.width);
    // NUL cannot be written in XML: dropped. It is a control byte, so only escaped texts can hold it.
    const bool escape = anyEscape(bytes.data(), bytes.size());
    if (escape && bytes.contains('\0')) {
        QByteArray clean = bytes.toByteArray();
        clean.replace('\0', QByteArrayView());
        // The escape flag is computed again after removing NUL because NUL may have been the only
        // byte that set it.
        return storeBytes(clean, anyEscape(clean.data(), clean.size()));
    }
    return storeBytes(bytes, escape);
}

quint64 DataSet::makeTextFromUtf8(int field, QByteArrayView bytes)
{
    const FieldDef &fd = m_fields[field];
    // UTF-8 widths count code points: bytes of the form 10xxxxxx continue a character, every other
    // byte starts one. Example: width 3 and "aéb c" count a, é (C3 A9) and b, and the cut falls at
    // the space, after 4 bytes.
    if (fd.kind == FieldKind::Text && fd.width > 0 && bytes.size() > fd.width) {
        // Count code points: cut after `width` of them.
        qsizetype chars = 0;
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            if ((static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80) {
                if (chars == fd.width) {
                    bytes = bytes.first(i);
                    break;
                }
                ++chars;
            }
        }
    }
    // NUL cannot be written in XML: dropped. It is a control byte, so only escaped texts can hold it.
    const bool escape = anyEscape(bytes.data(), bytes.size());
    if (escape && bytes.contains('\0')) {
        QByteArray clean = bytes.toByteArray();
        clean.replace('\0', QByteArrayView());
        return storeBytes(clean, anyEscape(clean.data(), clean.size()));
    }
    return storeBytes(bytes, escape);
}

quint64 DataSet::makeText(int field, QStringView text)
{
    // Empty text is null, so no buffer is filled.
    if (text.isEmpty())
        return 0;
    if (!m_fieldCp1252[size_t(field)])
        return makeTextFromUtf8(field, text.toUtf8());
    const FieldDef &fd = m_fields[field];
    // A Text field with a width stops encoding after width characters; other fields take the whole
    // text.
    const qsizetype limit = (fd.kind == FieldKind::Text && fd.width > 0) ? fd.width : text.size();
    // Texts up to 256 bytes are encoded on the stack; only longer ones use the QByteArray.
    char local[256];
    QByteArray heap;
    char *out = local;
    if (std::min(limit, text.size()) > qsizetype(sizeof local)) {
        heap.resize(std::min(limit, text.size()));
        out = heap.data();
    }
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size() && n < limit; ++i) {
        const char16_t c = text[i].unicode();
        // A surrogate pair counts as one character: the low half is skipped and the character is
        // encoded from its high half.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode()))
            ++i;
        out[n++] = Cp1252::encodeChar(c);
    }
    return makeTextFromCp1252(field, QByteArrayView(out, n));
}

// Used for raw packet values. Texts and Memos take the bytes as Windows-1252 or go through Latin-1
// decoding into UTF-8, Blob bytes are kept as they are, and every other kind is trimmed and
// parsed.
quint64 DataSet::makeFromLatin1(int field, QByteArrayView text)
{
    const FieldDef &fd = m_fields[field];
    switch (fd.kind) {
    case FieldKind::Text:
    case FieldKind::Memo:
        return m_fieldCp1252[size_t(field)] ? makeTextFromCp1252(field, text)
                                            : makeText(field, QString::fromLatin1(text));
    case FieldKind::Blob:
        return storeBytes(text, false);
    default:
        break;
    }
    const QByteArrayView t = PacketValue::trimmed(text);
    // Blank or whitespace-only text is the field's null cell, not an error.
    if (t.isEmpty())
        return m_nullRow[size_t(field)];
    if (fd.kind == FieldKind::Decimal) {
        QByteArray norm;
        if (!PacketValue::parseDecimal(t, &norm))
            conversionError(fd, QString::fromLatin1(text));
        // parseDecimal gives the normalised form that compareDecimal expects, and that form is
        // what gets stored.
        return storeBytes(norm, false);
    }
    quint64 cell;
    bool outOfRange = false;
    if (!scalarCell(fd, t, &cell, &outOfRange)) {
        if (outOfRange)
            throw DataSetError(
                u"Valor %1 fora do intervalo do campo %2."_s.arg(QString::fromLatin1(t), fd.name));
        conversionError(fd, QString::fromLatin1(text));
    }
    return cell;
}

// Texts keep the full Unicode text, Blob keeps the Latin-1 bytes of the characters, and the other
// kinds must be ASCII before they are parsed like packet values.
quint64 DataSet::makeFromString(int field, QStringView text)
{
    const FieldDef &fd = m_fields[field];
    if (fd.kind == FieldKind::Text || fd.kind == FieldKind::Memo)
        return makeText(field, text);
    if (fd.kind == FieldKind::Blob)
        return storeBytes(text.toLatin1(), false);
    // Numbers, dates and booleans are written in ASCII; any other character makes them invalid.
    for (QChar c : text) {
        if (c.unicode() > 0x7F)
            conversionError(fd, text.toString());
    }
    return makeFromLatin1(field, text.toLatin1());
}

// ---------------------------------------------------------------- RowView

bool RowView::isNull(FieldRef f) const
{
    const int i = m_ds->field(f);
    return DataSet::isNullCell(m_ds->m_fields[i].kind, m_cells[i]);
}

// Dates come as dd/MM/yyyy, a DateTime at midnight as the date only, times as hh:mm:ss, booleans
// as "True"/"False" and floats through formatFloat. A null cell gives an empty QString.
QString RowView::asString(FieldRef f) const
{
    const int i = m_ds->field(f);
    const FieldDef &fd = m_ds->m_fields[i];
    const quint64 c = m_cells[i];
    if (DataSet::isNullCell(fd.kind, c))
        return {};
    switch (fd.kind) {
    case FieldKind::Text:
    case FieldKind::Memo:
        return decodeText(m_ds->textBytes(m_cells[i]), m_ds->m_fieldCp1252[size_t(i)]);
    case FieldKind::Decimal:
    case FieldKind::Blob:
        return QString::fromLatin1(m_ds->textBytes(m_cells[i]));
    case FieldKind::Integer:
        return QString::number(qint64(c));
    case FieldKind::Float:
        return QString::fromLatin1(PacketValue::formatFloat(PacketValue::bitsDouble(c)));
    case FieldKind::Date:
        return QDate::fromJulianDay(qint64(c)).toString(u"dd/MM/yyyy");
    case FieldKind::DateTime: {
        const QDateTime dt = PacketValue::dateTimeOf(qint64(c));
        if (dt.time() == QTime(0, 0))
            return dt.date().toString(u"dd/MM/yyyy");
        return dt.toString(u"dd/MM/yyyy hh:mm:ss");
    }
    case FieldKind::Time:
        return QTime::fromMSecsSinceStartOfDay(int(c)).toString(u"hh:mm:ss");
    case FieldKind::Boolean:
        return c ? u"True"_s : u"False"_s;
    }
    return {};
}

// Only the decimal point changes: "3.5" becomes "3,5". Other kinds come back as from asString.
QString RowView::asRegionalString(FieldRef f) const
{
    const int i = m_ds->field(f);
    QString s = asString(i);
    const FieldKind k = m_ds->m_fields[i].kind;
    if (k == FieldKind::Float || k == FieldKind::Decimal)
        s.replace(u'.', u',');
    return s;
}

// A null cell reads as 0. Floats and decimals are rounded with qRound64, so Decimal "2.5" gives 3.
// Kinds without a numeric cell are formatted with asString and parsed as an integer, which throws
// when that fails.
qint64 RowView::asInteger(FieldRef f) const
{
    const int i = m_ds->field(f);
    const FieldDef &fd = m_ds->m_fields[i];
    const quint64 c = m_cells[i];
    if (DataSet::isNullCell(fd.kind, c))
        return 0;
    switch (fd.kind) {
    case FieldKind::Integer:
    case FieldKind::Boolean:
    case FieldKind::Date:
    case FieldKind::Time:
        return qint64(c);
    case FieldKind::Float:
        return qRound64(PacketValue::bitsDouble(c));
    case FieldKind::Decimal: {
        double d = 0;
        // A decimal is read through parseFloat, so digits beyond double precision are lost before
        // rounding.
        PacketValue::parseFloat(m_ds->textBytes(m_cells[i]), &d);
        return qRound64(d);
    }
    default: {
        const QString s = asString(i);
        qint64 v;
        if (!PacketValue::parseInteger(PacketValue::trimmed(s.toLatin1()), &v))
            throw DataSetError(u"'%1' não é um valor inteiro válido."_s.arg(s));
        return v;
    }
    }
}

// Floats return their bits as a double, integers and booleans are converted, and the other kinds
// are parsed from their asString text, throwing when that is not a float.
double RowView::asFloat(FieldRef f) const
{
    const int i = m_ds->field(f);
    const FieldDef &fd = m_ds->m_fields[i];
    const quint64 c = m_cells[i];
    if (DataSet::isNullCell(fd.kind, c))
        return 0;
    switch (fd.kind) {
    case FieldKind::Float:
        return PacketValue::bitsDouble(c);
    case FieldKind::Integer:
    case FieldKind::Boolean:
        return double(qint64(c));
    default: {
        const QString s = asString(i);
        double v;
        if (!PacketValue::parseFloat(PacketValue::trimmed(s.toLatin1()), &v))
            throw DataSetError(u"'%1' não é um valor de ponto flutuante válido."_s.arg(s));
        return v;
    }
    }
}

// Date cells are day numbers, DateTime cells are decoded by dateTimeOf, and other kinds are parsed
// from their text.
QDate RowView::asDate(FieldRef f) const
{
    const int i = m_ds->field(f);
    const FieldDef &fd = m_ds->m_fields[i];
    const quint64 c = m_cells[i];
    if (DataSet::isNullCell(fd.kind, c))
        return {};
    if (fd.kind == FieldKind::Date)
        return QDate::fromJulianDay(qint64(c));
    if (fd.kind == FieldKind::DateTime)
        return PacketValue::dateTimeOf(qint64(c)).date();
    const QString s = asString(i);
    qint64 jd;
    if (!PacketValue::parseDate(PacketValue::trimmed(s.toLatin1()), &jd))
        throw DataSetError(u"'%1' não é uma data válida."_s.arg(s));
    return QDate::fromJulianDay(jd);
}

// A Date field gives that date at midnight.
QDateTime RowView::asDateTime(FieldRef f) const
{
    const int i = m_ds->field(f);
    const FieldDef &fd = m_ds->m_fields[i];
    const quint64 c = m_cells[i];
    if (DataSet::isNullCell(fd.kind, c))
        return {};
    if (fd.kind == FieldKind::DateTime)
        return PacketValue::dateTimeOf(qint64(c));
    if (fd.kind == FieldKind::Date)
        return QDateTime(QDate::fromJulianDay(qint64(c)), QTime(0, 0));
    const QString s = asString(i);
    qint64 v;
    if (!PacketValue::parseDateTime(PacketValue::trimmed(s.toLatin1()), &v))
        throw DataSetError(u"'%1' não é uma data e hora válida."_s.arg(s));
    return PacketValue::dateTimeOf(v);
}

// Time cells hold milliseconds since midnight; a DateTime gives its time part.
QTime RowView::asTime(FieldRef f) const
{
    const int i = m_ds->field(f);
    const FieldDef &fd = m_ds->m_fields[i];
    const quint64 c = m_cells[i];
    if (DataSet::isNullCell(fd.kind, c))
        return {};
    if (fd.kind == FieldKind::Time)
        return QTime::fromMSecsSinceStartOfDay(int(c));
    if (fd.kind == FieldKind::DateTime)
        return PacketValue::dateTimeOf(qint64(c)).time();
    const QString s = asString(i);
    qint64 ms;
    if (!PacketValue::parseTime(PacketValue::trimmed(s.toLatin1()), &ms))
        throw DataSetError(u"'%1' não é uma hora válida."_s.arg(s));
    return QTime::fromMSecsSinceStartOfDay(int(ms));
}

// For integers, any non-zero value is true. A null cell reads as false.
bool RowView::asBoolean(FieldRef f) const
{
    const int i = m_ds->field(f);
    const FieldDef &fd = m_ds->m_fields[i];
    const quint64 c = m_cells[i];
    if (DataSet::isNullCell(fd.kind, c))
        return false;
    if (fd.kind == FieldKind::Boolean || fd.kind == FieldKind::Integer)
        return c != 0;
    const QString s = asString(i);
    bool b;
    if (!PacketValue::parseBoolean(PacketValue::trimmed(s.toLatin1()), &b))
        throw DataSetError(u"'%1' não é um valor lógico válido."_s.arg(s));
    return b;
}

// Text kinds give the stored bytes in the field's own encoding (Windows-1252 or UTF-8); other
// kinds give their asString text as UTF-8.
QByteArray RowView::asBytes(FieldRef f) const
{
    const int i = m_ds->field(f);
    const FieldDef &fd = m_ds->m_fields[i];
    if (isTextKind(fd.kind))
        return m_ds->textBytes(m_cells[i]).toByteArray();
    return asString(i).toUtf8();
}

// A null cell gives a null QVariant of the field's type, so callers still see the type. Decimal
// comes back as a QString.
QVariant RowView::value(FieldRef f) const
{
    const int i = m_ds->field(f);
    const FieldDef &fd = m_ds->m_fields[i];
    const bool null = DataSet::isNullCell(fd.kind, m_cells[i]);
    switch (fd.kind) {
    case FieldKind::Text:
    case FieldKind::Memo:
    case FieldKind::Decimal:
        return null ? QVariant(QMetaType::fromType<QString>()) : QVariant(asString(i));
    case FieldKind::Integer:
        return null ? QVariant(QMetaType::fromType<qlonglong>()) : QVariant(qlonglong(asInteger(i)));
    case FieldKind::Float:
        return null ? QVariant(QMetaType::fromType<double>()) : QVariant(asFloat(i));
    case FieldKind::Date:
        return null ? QVariant(QMetaType::fromType<QDate>()) : QVariant(asDate(i));
    case FieldKind::DateTime:
        return null ? QVariant(QMetaType::fromType<QDateTime>()) : QVariant(asDateTime(i));
    case FieldKind::Time:
        return null ? QVariant(QMetaType::fromType<QTime>()) : QVariant(asTime(i));
    case FieldKind::Boolean:
        return null ? QVariant(QMetaType::fromType<bool>()) : QVariant(asBoolean(i));
    case FieldKind::Blob:
        return null ? QVariant(QMetaType::fromType<QByteArray>()) : QVariant(asBytes(i));
    }
    return {};
}

// Text kinds compare their bytes, so the same value stored inline or in the arena, or at different
// arena places, counts as equal. Other kinds compare raw cell bits. `other` must have the same
// field layout, because the same index i is used on both rows.
bool RowView::sameValue(FieldRef f, const RowView &other) const
{
    const int i = m_ds->field(f);
    const FieldKind k = m_ds->m_fields[i].kind;
    if (isTextKind(k))
        return m_ds->textBytes(m_cells[i]) == other.m_ds->textBytes(other.m_cells[i]);
    return m_cells[i] == other.m_cells[i];
}

QList<int> DataSet::Change::changedFields() const
{
    // Insert changes have no original and Delete changes have no current row, so whichever side is
    // valid gives the field count.
    const RowView &any = current.isValid() ? current : original;
    QList<int> out;
    const int n = any.dataSet()->fieldCount();
    for (int i = 0; i < n; ++i) {
        // Every field counts as changed for Insert and Delete; for Update only the fields whose
        // values differ.
        if (kind != ChangeKind::Update || !current.sameValue(i, original))
            out.append(i);
    }
    return out;
}

// ---------------------------------------------------------------- cursor

int DataSet::recordCount() const
{
    // The number of rows visible through the current filter and order, which is the range of every
    // position.
    return int(visible().size());
}

// Out-of-range positions are clamped: with 3 rows, 10 becomes 2. No rows gives -1. Both eof and
// bof are cleared, and listeners always hear CurrentChanged.
void DataSet::setCursor(int pos)
{
    const int n = recordCount();
    if (n == 0) {
        m_pos = -1;
        m_eof = m_bof = true;
    } else {
        m_pos = std::clamp(pos, 0, n - 1);
        m_eof = m_bof = false;
    }
    notify(Event::CurrentChanged, m_pos);
}

bool DataSet::setPosition(int position)
{
    checkBrowse();
    if (position < 0 || position >= recordCount())
        return false;
    setCursor(position);
    return true;
}

// bof is set after setCursor because setCursor clears it.
void DataSet::first()
{
    checkBrowse();
    setCursor(0);
    m_bof = true;
}

void DataSet::last()
{
    checkBrowse();
    setCursor(recordCount() - 1);
    m_eof = true;
}

// At the last row the cursor stays and only eof is set, so `while (next())` loops end cleanly.
bool DataSet::next()
{
    checkBrowse();
    if (m_pos + 1 < recordCount()) {
        setCursor(m_pos + 1);
        return true;
    }
    m_eof = true;
    return false;
}

bool DataSet::prior()
{
    checkBrowse();
    if (m_pos > 0) {
        setCursor(m_pos - 1);
        return true;
    }
    m_bof = true;
    return false;
}

RowView DataSet::current() const
{
    // While inserting or editing, the current row is the edit buffer, so reads see the values set
    // but not yet posted.
    if (m_state != State::Browse)
        return RowView(this, m_buffer.data());
    if (m_pos < 0 || m_pos >= recordCount())
        return {};
    return RowView(this, rowCells(visible()[size_t(m_pos)]));
}

RowView DataSet::row(int position) const
{
    if (position < 0 || position >= recordCount())
        return {};
    return RowView(this, rowCells(visible()[size_t(position)]));
}

// ---------------------------------------------------------------- editing

void DataSet::checkBrowse()
{
    // Navigation and reordering first post a pending insert or edit, so it is kept, not lost.
    if (m_state != State::Browse)
        post();
}

// The new row lives only in m_buffer, starting from the null template, until post() stores it.
void DataSet::append()
{
    checkBrowse();
    m_buffer = m_nullRow;
    m_state = State::Insert;
}

void DataSet::edit()
{
    // Calling edit while already inserting or editing does nothing, so the buffer keeps its
    // values.
    if (m_state != State::Browse)
        return;
    if (m_pos < 0 || m_pos >= recordCount())
        throw DataSetError(u"Não há registro para alterar."_s);
    // The stored id is kept because the row's position can change while it is being edited.
    m_editId = visible()[size_t(m_pos)];
    const quint64 *c = rowCells(m_editId);
    m_buffer.assign(c, c + m_fields.size());
    m_state = State::Edit;
}

// Drops the buffer without storing anything. Texts set into it that went to the arena stay there
// until the next reset.
void DataSet::cancel()
{
    m_state = State::Browse;
}

void DataSet::noteChange(quint32 id)
{
    m_changeOrder.push_back(id);
}

// Without a filter every row passes.
bool DataSet::passesFilter(quint32 id) const
{
    return !m_filter || m_filter(RowView(this, rowCells(id)));
}

void DataSet::post()
{
    if (m_state == State::Browse)
        return;
    const size_t n = size_t(m_fields.size());
    if (m_state == State::Insert) {
        // The state goes back to Browse before storing, so the listeners and setCursor calls below
        // see a browse-state dataset.
        m_state = State::Browse;
        const quint32 id = newStoredRow();
        if (n)
            std::memcpy(rowCells(id), m_buffer.data(), n * sizeof(quint64));
        if (m_logChanges) {
            // The row is logged as Inserted only while change logging is on; otherwise it stays
            // Live, as if already merged.
            m_rowState[id] = Inserted;
            noteChange(id);
        }
        insertOrdered(m_order, id);
        bool shown = true;
        // Without a filter m_visible is not kept, and the row is shown only through m_order.
        if (m_filter) {
            shown = passesFilter(id);
            if (shown)
                insertOrdered(m_visible, id);
        }
        changed();
        if (shown) {
            const int pos = visiblePosition(id);
            notify(Event::RowInserted, pos);
            setCursor(pos);
        } else {
            // A new row hidden by the filter leaves the cursor where it was; setCursor still
            // clamps it and notifies.
            setCursor(m_pos);
        }
        return;
    }
    // Edit
    m_state = State::Browse;
    const quint32 id = m_editId;
    quint64 *cells = rowCells(id);
    // A bitwise-identical buffer ends the edit with no log entry or event. A text set again to the
    // same value gets a new arena reference and so still counts as a change.
    if (n && std::memcmp(cells, m_buffer.data(), n * sizeof(quint64)) == 0)
        return;
    // The old position is computed before the cells change, because the search compares the row's
    // current values.
    const int oldPos = visiblePosition(id);
    // Only the first edit of a Live row snapshots the original and enters the change log; later
    // edits of a Modified or Inserted row keep the first snapshot.
    if (m_logChanges && m_rowState[id] == Live) {
        auto copy = std::make_unique<quint64[]>(std::max<size_t>(1, n));
        std::memcpy(copy.get(), cells, n * sizeof(quint64));
        m_originals.emplace(id, std::move(copy));
        m_rowState[id] = Modified;
        noteChange(id);
    }
    // With sort keys the row must leave the ordered vectors while its old values still place it,
    // then go back in by its new values. Copying the buffer first would make the binary search
    // miss it.
    if (hasSortKeys()) {
        eraseOrdered(m_order, id);
        if (m_filter)
            eraseOrdered(m_visible, id);
        std::memcpy(cells, m_buffer.data(), n * sizeof(quint64));
        insertOrdered(m_order, id);
        if (m_filter && passesFilter(id))
            insertOrdered(m_visible, id);
    } else {
        std::memcpy(cells, m_buffer.data(), n * sizeof(quint64));
        if (m_filter && !passesFilter(id))
            eraseOrdered(m_visible, id);
    }
    changed();
    const auto &vis = visible();
    const int newPos = visiblePosition(id);
    // visiblePosition gives an insertion point, so the row is shown only if that slot really holds
    // its id.
    const bool shown = newPos < int(vis.size()) && vis[size_t(newPos)] == id;
    // A row that kept its place gets RowChanged; a moved or hidden row makes listeners redraw
    // through Reset.
    if (shown && newPos == oldPos) {
        notify(Event::RowChanged, newPos);
        setCursor(newPos);
    } else {
        notify(Event::Reset, -1);
        setCursor(shown ? newPos : m_pos);
    }
}

void DataSet::remove()
{
    // Removing during an insert only drops the unsaved row.
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    // A pending edit is dropped, not posted, before the row is removed.
    m_state = State::Browse;
    if (m_pos < 0 || m_pos >= recordCount())
        throw DataSetError(u"Não há registro para excluir."_s);
    const int pos = m_pos;
    const quint32 id = visible()[size_t(pos)];
    eraseOrdered(m_order, id);
    if (m_filter)
        eraseOrdered(m_visible, id);
    quint8 &st = m_rowState[id];
    // An Inserted row, or any row while logging is off, becomes Dead and its snapshot is freed, so
    // nothing about it reaches changes(). A Live row is logged now; a Modified row is already
    // logged and keeps its snapshot, so its deletion reports the pre-edit values.
    if (st == Inserted || !m_logChanges) {
        st = Dead;
        m_originals.erase(id);
    } else {
        if (st == Live)
            noteChange(id);
        st = Deleted;
    }
    changed();
    notify(Event::RowRemoved, pos);
    // The cursor stays at the same position, which now shows the next row or, after the last, is
    // clamped to the new last.
    setCursor(pos);
}

quint64 *DataSet::editCells(FieldRef f, int *index)
{
    *index = field(f);
    if (m_state == State::Browse)
        throw DataSetError(u"O conjunto de dados não está em modo de inclusão ou alteração."_s);
    return m_buffer.data();
}

void DataSet::setString(FieldRef f, QStringView text)
{
    int i;
    quint64 *c = editCells(f, &i);
    c[i] = makeFromString(i, text);
}

void DataSet::setInteger(FieldRef f, qint64 v)
{
    int i;
    quint64 *c = editCells(f, &i);
    const FieldDef &fd = m_fields[i];
    switch (fd.kind) {
    // Integer fields check the range of their packet type, so 300 into an i1 field throws instead
    // of wrapping.
    case FieldKind::Integer: {
        const auto [lo, hi] = fd.integerRange();
        if (v < lo || v > hi)
            throw DataSetError(u"Valor %1 fora do intervalo do campo %2."_s.arg(v).arg(fd.name));
        c[i] = quint64(v);
        break;
    }
    case FieldKind::Float:
        c[i] = PacketValue::doubleBits(double(v));
        break;
    case FieldKind::Boolean:
        c[i] = v != 0 ? 1 : 0;
        break;
    default:
        // Other kinds take the decimal text of the number, so a Text field gets "42".
        c[i] = makeFromString(i, QString::number(v));
    }
}

void DataSet::setFloat(FieldRef f, double v)
{
    int i;
    quint64 *c = editCells(f, &i);
    const FieldDef &fd = m_fields[i];
    if (fd.kind == FieldKind::Float)
        c[i] = PacketValue::doubleBits(v);
    else if (fd.kind == FieldKind::Integer)
        setInteger(i, qRound64(v));
    else
        c[i] = makeFromString(i, QString::fromLatin1(PacketValue::formatFloat(v)));
}

void DataSet::setDate(FieldRef f, QDate v)
{
    int i;
    quint64 *c = editCells(f, &i);
    const FieldKind k = m_fields[i].kind;
    // An invalid QDate clears the field to null.
    if (!v.isValid())
        c[i] = m_nullRow[size_t(i)];
    else if (k == FieldKind::Date)
        c[i] = quint64(v.toJulianDay());
    else if (k == FieldKind::DateTime)
        c[i] = quint64(PacketValue::dateTimeValue(QDateTime(v, QTime(0, 0))));
    else
        c[i] = makeFromString(i, v.toString(u"dd/MM/yyyy"));
}

void DataSet::setDateTime(FieldRef f, const QDateTime &v)
{
    int i;
    quint64 *c = editCells(f, &i);
    const FieldKind k = m_fields[i].kind;
    if (!v.isValid())
        c[i] = m_nullRow[size_t(i)];
    else if (k == FieldKind::DateTime)
        c[i] = quint64(PacketValue::dateTimeValue(v));
    else if (k == FieldKind::Date)
        c[i] = quint64(v.date().toJulianDay());
    else if (k == FieldKind::Time)
        c[i] = quint64(v.time().msecsSinceStartOfDay());
    else
        c[i] = makeFromString(i, v.toString(u"dd/MM/yyyy hh:mm:ss"));
}

void DataSet::setTime(FieldRef f, QTime v)
{
    int i;
    quint64 *c = editCells(f, &i);
    const FieldKind k = m_fields[i].kind;
    if (!v.isValid())
        c[i] = m_nullRow[size_t(i)];
    else if (k == FieldKind::Time)
        c[i] = quint64(v.msecsSinceStartOfDay());
    else
        c[i] = makeFromString(i, v.toString(u"hh:mm:ss"));
}

void DataSet::setBoolean(FieldRef f, bool v)
{
    int i;
    quint64 *c = editCells(f, &i);
    const FieldKind k = m_fields[i].kind;
    // Integer fields store 1 or 0; text kinds get "True" or "False".
    if (k == FieldKind::Boolean || k == FieldKind::Integer)
        c[i] = v ? 1 : 0;
    else
        c[i] = makeFromString(i, v ? u"True" : u"False");
}

void DataSet::setBytes(FieldRef f, QByteArrayView v)
{
    int i;
    quint64 *c = editCells(f, &i);
    const FieldKind k = m_fields[i].kind;
    // Blob keeps the bytes, Windows-1252 fields take them as already encoded, unicode texts as
    // UTF-8, and the other kinds parse them like packet values.
    if (k == FieldKind::Blob)
        c[i] = storeBytes(v, false);
    else if (m_fieldCp1252[size_t(i)])
        c[i] = makeTextFromCp1252(i, v);
    else if (k == FieldKind::Text || k == FieldKind::Memo)
        c[i] = makeTextFromUtf8(i, v);
    else
        c[i] = makeFromLatin1(i, v);
}

void DataSet::setNull(FieldRef f)
{
    int i;
    quint64 *c = editCells(f, &i);
    c[i] = m_nullRow[size_t(i)];
}

void DataSet::setValue(FieldRef f, const QVariant &v)
{
    // A null QVariant of any type sets the field to null.
    if (v.isNull()) {
        setNull(f);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
        setInteger(f, v.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        setFloat(f, v.toDouble());
        break;
    case QMetaType::QDate:
        setDate(f, v.toDate());
        break;
    case QMetaType::QDateTime:
        setDateTime(f, v.toDateTime());
        break;
    case QMetaType::QTime:
        setTime(f, v.toTime());
        break;
    case QMetaType::Bool:
        setBoolean(f, v.toBool());
        break;
    case QMetaType::QByteArray:
        setBytes(f, v.toByteArray());
        break;
    // Types not listed, QString among them, go through their string form.
    default:
        setString(f, v.toString());
    }
}

// ---------------------------------------------------------------- ordering

int DataSet::compareCells(int field, quint64 a, quint64 b, bool caseInsensitive) const
{
    const FieldKind k = m_fields[field].kind;
    const bool na = isNullCell(k, a), nb = isNullCell(k, b);
    // Null sorts before every value in ascending order, and two nulls are equal.
    if (na || nb)
        return na == nb ? 0 : (na ? -1 : 1);
    switch (k) {
    case FieldKind::Text:
    case FieldKind::Memo: {
        QByteArrayView va = textBytes(a), vb = textBytes(b);
        // Equal bytes weigh the same at every level: only what follows the common prefix
        // decides (for UTF-8, from the start of the character where they part).
        qsizetype comum = commonPrefix(va, vb);
        const bool cp1252 = m_fieldCp1252[size_t(field)];
        while (!cp1252 && comum > 0 && comum < va.size() &&
               (static_cast<unsigned char>(va[comum]) & 0xC0) == 0x80)
            --comum;
        va = va.sliced(comum);
        vb = vb.sliced(comum);
        if (cp1252)
            return compareWeighted(Cp1252Seq{va, collation()}, Cp1252Seq{vb, collation()}, caseInsensitive);
        // UTF-8 tails are decoded to code points; Windows-1252 tails use the byte table.
        return compareWeighted(Ucs4Seq(va), Ucs4Seq(vb), caseInsensitive);
    }
    case FieldKind::Decimal:
        return compareDecimal(textBytes(a), textBytes(b));
    case FieldKind::Blob:
        return compareBytes(textBytes(a), textBytes(b));
    case FieldKind::Float: {
        const double da = PacketValue::bitsDouble(a), db = PacketValue::bitsDouble(b);
        return da < db ? -1 : (db < da ? 1 : 0);
    }
    default:
        // Integer, Date, DateTime, Time and Boolean cells compare as signed 64-bit numbers.
        return qint64(a) < qint64(b) ? -1 : (qint64(a) > qint64(b) ? 1 : 0);
    }
}

// Ties on every sort field are broken by row id. The order is then total, so binary searches in
// m_order and m_visible land on one exact id.
bool DataSet::rowLess(quint32 a, quint32 b) const
{
    const quint64 *ca = rowCells(a), *cb = rowCells(b);
    for (size_t i = 0; i < m_sortFields.size(); ++i) {
        const int f = m_sortFields[i];
        int c = compareCells(f, ca[f], cb[f], m_sortCaseIns[i]);
        if (c != 0)
            return m_sortDesc[i] ? c > 0 : c < 0;
    }
    return a < b;
}

void DataSet::insertOrdered(std::vector<quint32> &v, quint32 id)
{
    // A row that belongs after the last one is appended without a search, which keeps loading
    // already-ordered rows linear.
    if (v.empty() || (!hasSortKeys() && v.back() < id) || (hasSortKeys() && rowLess(v.back(), id))) {
        v.push_back(id);
        return;
    }
    auto it = hasSortKeys() ? std::lower_bound(v.begin(), v.end(), id,
                                               [this](quint32 x, quint32 y) { return rowLess(x, y); })
                            : std::lower_bound(v.begin(), v.end(), id);
    v.insert(it, id);
}

// The search uses the row's current values, so this must run before its cells change; a missing id
// leaves the vector as it is.
void DataSet::eraseOrdered(std::vector<quint32> &v, quint32 id)
{
    auto it = hasSortKeys() ? std::lower_bound(v.begin(), v.end(), id,
                                               [this](quint32 x, quint32 y) { return rowLess(x, y); })
                            : std::lower_bound(v.begin(), v.end(), id);
    if (it != v.end() && *it == id)
        v.erase(it);
}

// Returns where the id is or would be placed in the visible order; callers must check that slot
// before treating the row as shown.
int DataSet::visiblePosition(quint32 id) const
{
    const auto &v = visible();
    auto it = hasSortKeys() ? std::lower_bound(v.begin(), v.end(), id,
                                               [this](quint32 x, quint32 y) { return rowLess(x, y); })
                            : std::lower_bound(v.begin(), v.end(), id);
    return int(it - v.begin());
}

// Rebuilds from storage: only Live, Inserted and Modified rows, sorted by rowLess when there are
// sort keys and otherwise left in id order by the loop.
void DataSet::rebuildOrder()
{
    m_order.clear();
    m_order.reserve(m_rowCount);
    for (quint32 id = 0; id < m_rowCount; ++id) {
        const quint8 s = m_rowState[id];
        if (s == Live || s == Inserted || s == Modified)
            m_order.push_back(id);
    }
    if (hasSortKeys())
        std::sort(m_order.begin(), m_order.end(), [this](quint32 a, quint32 b) { return rowLess(a, b); });
    rebuildVisible();
}

// m_visible stays empty without a filter; it is filled only from the already ordered m_order, so
// it keeps the same order.
void DataSet::rebuildVisible()
{
    m_visible.clear();
    if (!m_filter)
        return;
    for (quint32 id : m_order) {
        if (passesFilter(id))
            m_visible.push_back(id);
    }
}

void DataSet::applySort(const QList<int> &fields, const QList<bool> &desc, const QList<bool> &caseIns)
{
    checkBrowse();
    // The current row is remembered by id, so the cursor follows it to its new position.
    const bool had = m_pos >= 0 && m_pos < recordCount();
    const quint32 currentId = had ? visible()[size_t(m_pos)] : 0;
    m_sortFields.assign(fields.begin(), fields.end());
    m_sortDesc.assign(desc.begin(), desc.end());
    m_sortCaseIns.assign(caseIns.begin(), caseIns.end());
    rebuildOrder();
    changed();
    notify(Event::Reset, -1);
    setCursor(had ? visiblePosition(currentId) : 0);
}

void DataSet::addIndex(const IndexDef &index)
{
    if (index.name.isEmpty())
        throw DataSetError(u"Índice sem nome."_s);
    // The result is discarded; the call only makes unknown field names throw before the definition
    // is kept.
    parseFieldList(index.fields); // validates the names
    for (qsizetype i = 0; i < m_indexDefs.size(); ++i) {
        // A name matched ignoring case replaces the old definition; if that index is active, it is
        // applied again so the new fields take effect.
        if (m_indexDefs[i].name.compare(index.name, Qt::CaseInsensitive) == 0) {
            m_indexDefs[i] = index;
            if (m_indexName.compare(index.name, Qt::CaseInsensitive) == 0)
                setIndexName(index.name);
            return;
        }
    }
    m_indexDefs.append(index);
}

void DataSet::clearIndexDefs()
{
    m_indexDefs.clear();
    if (!m_indexName.isEmpty()) {
        m_indexName.clear();
        // Clearing the definitions while an index is active also drops its sort.
        applySort({}, {}, {});
    }
}

void DataSet::setIndexName(const QString &name)
{
    if (name.isEmpty()) {
        m_indexName.clear();
        m_indexFieldNames.clear();
        applySort({}, {}, {});
        return;
    }
    const IndexDef *def = nullptr;
    for (const IndexDef &d : m_indexDefs) {
        // addIndex keeps names unique ignoring case, so at most one definition matches.
        if (d.name.compare(name, Qt::CaseInsensitive) == 0)
            def = &d;
    }
    if (!def)
        throw DataSetError(u"Índice \"%1\" não encontrado."_s.arg(name));
    const QList<int> fields = parseFieldList(def->fields);
    const QList<int> desc =
        def->descFields.trimmed().isEmpty() ? QList<int>() : parseFieldList(def->descFields);
    const QList<int> ci =
        def->caseInsFields.trimmed().isEmpty() ? QList<int>() : parseFieldList(def->caseInsFields);
    QList<bool> d, c;
    // Descending and case-insensitive flags are per field: the index-wide flag applies to all
    // fields, otherwise only the listed ones. Example: fields "Nome;Data" with descFields "Data"
    // sorts Nome ascending and Data descending.
    for (int f : fields) {
        d.append(def->descending || desc.contains(f));
        c.append(def->caseInsensitive || ci.contains(f));
    }
    m_indexName = def->name;
    m_indexFieldNames.clear();
    applySort(fields, d, c);
}

void DataSet::setIndexFieldNames(const QString &fields)
{
    // Field-name ordering replaces any named index; its fields sort ascending and case-sensitive.
    m_indexName.clear();
    if (fields.trimmed().isEmpty()) {
        m_indexFieldNames.clear();
        applySort({}, {}, {});
        return;
    }
    const QList<int> list = parseFieldList(fields);
    m_indexFieldNames = fields;
    applySort(list, QList<bool>(list.size(), false), QList<bool>(list.size(), false));
}

// ---------------------------------------------------------------- filter

void DataSet::setFilter(Filter filter)
{
    // A pending edit is posted before the visible set is rebuilt, and the cursor goes to the first
    // visible row.
    checkBrowse();
    m_filter = std::move(filter);
    rebuildVisible();
    changed();
    notify(Event::Reset, -1);
    setCursor(0);
}

void DataSet::setFilterEquals(const QStringList &fields, const QStringList &values)
{
    QList<int> list;
    for (const QString &f : fields)
        list.append(field(f));
    if (values.size() != list.size())
        throw DataSetError(u"O filtro tem %1 campos e %2 valores."_s.arg(list.size()).arg(values.size()));
    bool valid = true;
    // The values are converted once, like the setters would, into a case-sensitive key that each
    // row is tested against.
    const QByteArray key = keyOfValues(list, values, 0, &valid);
    if (!valid) {
        // A value that cannot be converted, such as "abc" for an Integer field, matches no row, so
        // the filter shows nothing.
        setFilter([](const RowView &) { return false; });
        return;
    }
    // The row's dataset is taken from the row, so the filter survives moving the dataset.
    setFilter([list, key, scratch = QByteArray()](const RowView &r) mutable {
        // The scratch buffer captured in the mutable lambda keeps its capacity, so testing rows
        // does not allocate each time.
        scratch.resize(0);
        for (int f : list)
            r.m_ds->appendCellKey(scratch, f, r.m_cells[f], 0);
        return scratch == key;
    });
}

void DataSet::clearFilter()
{
    if (!m_filter)
        return;
    setFilter(nullptr);
}

// ---------------------------------------------------------------- locate

QByteArray DataSet::foldCase(int field, QByteArrayView v) const
{
    // UTF-8 texts go through QString upper-casing, which can change their byte length;
    // Windows-1252 texts fold byte by byte through the table, which keeps the length.
    if (!m_fieldCp1252[size_t(field)])
        return QString::fromUtf8(v).toUpper().toUtf8();
    QByteArray up(v.size(), Qt::Uninitialized);
    const Collation &c = collation();
    for (qsizetype i = 0; i < v.size(); ++i)
        up[i] = c.upper[static_cast<unsigned char>(v[i])];
    return up;
}

// Keys for locate and the equality filter: per field "\0" for null, or "\1", a length and the
// value's bytes in a form where equal values give equal bytes.
void DataSet::appendCellKey(QByteArray &key, int field, quint64 cell, int options) const
{
    const FieldDef &fd = m_fields[field];
    if (isNullCell(fd.kind, cell)) {
        key.append('\0');
        return;
    }
    switch (fd.kind) {
    case FieldKind::Text:
    case FieldKind::Memo:
        if (options & CaseInsensitive)
            appendPiece(key, foldCase(field, textBytes(cell)));
        else
            appendPiece(key, textBytes(cell));
        break;
    case FieldKind::Decimal:
        // Decimals go through canonicalDecimal, so equal values in different written forms give
        // the same piece.
        appendPiece(key, PacketValue::canonicalDecimal(textBytes(cell)));
        break;
    case FieldKind::Blob:
        appendPiece(key, textBytes(cell));
        break;
    default:
        // Other kinds use the 8 raw cell bytes, since equal values have equal cells.
        appendPiece(key, QByteArrayView(reinterpret_cast<const char *>(&cell), 8));
    }
}

QByteArray DataSet::keyOfRow(const QList<int> &fields, quint32 id, int options) const
{
    QByteArray key;
    const quint64 *c = rowCells(id);
    for (int f : fields)
        appendCellKey(key, f, c[f], options);
    return key;
}

// The key a row holding these values would have; values are converted as the setters do, but
// texts are not cut to the width (a longer value matches nothing) and nothing is stored.
QByteArray DataSet::keyOfValues(const QList<int> &fields, const QStringList &values, int options,
                                bool *valid) const
{
    QByteArray key;
    *valid = false;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const int f = fields[i];
        const FieldDef &fd = m_fields[f];
        const QStringView v = values[i];
        switch (fd.kind) {
        case FieldKind::Text:
        case FieldKind::Memo: {
            QByteArray bytes = m_fieldCp1252[size_t(f)] ? Cp1252::encode(v) : v.toUtf8();
            // NUL is removed as when storing, and empty text gives a null piece, matching how
            // empty text is stored as null.
            bytes.replace('\0', QByteArrayView());
            if (bytes.isEmpty())
                key.append('\0');
            else
                appendPiece(key, (options & CaseInsensitive) ? foldCase(f, bytes) : bytes);
            break;
        }
        case FieldKind::Blob: {
            const QByteArray bytes = v.toLatin1();
            if (bytes.isEmpty())
                key.append('\0');
            else
                appendPiece(key, bytes);
            break;
        }
        default: {
            for (QChar c : v) {
                // Non-ASCII text in a non-text field can match no stored value, so the whole key
                // is invalid.
                if (c.unicode() > 0x7F)
                    return {};
            }
            const QByteArray latin = v.toLatin1();
            const QByteArrayView t = PacketValue::trimmed(latin);
            // Blank text for a non-text field matches the null cell, as makeFromLatin1 would store
            // it.
            if (t.isEmpty()) {
                key.append('\0');
                break;
            }
            if (fd.kind == FieldKind::Decimal) {
                QByteArray norm;
                if (!PacketValue::parseDecimal(t, &norm))
                    return {};
                appendPiece(key, PacketValue::canonicalDecimal(norm));
                break;
            }
            quint64 cell;
            bool outOfRange;
            // A value that does not parse or is out of range cannot be stored, so the key is
            // invalid and the search finds nothing.
            if (!scalarCell(fd, t, &cell, &outOfRange))
                return {};
            appendPiece(key, QByteArrayView(reinterpret_cast<const char *>(&cell), 8));
        }
        }
    }
    *valid = true;
    return key;
}

int DataSet::find(const QString &fields, const QStringList &values, int options) const
{
    // Returns the first visible position whose fields equal the values, or -1; invalid values also
    // give -1.
    const QList<int> list = parseFieldList(fields);
    if (values.size() != list.size())
        throw DataSetError(u"A busca tem %1 campos e %2 valores."_s.arg(list.size()).arg(values.size()));
    const auto &vis = visible();
    if (options & PartialKey) {
        // The last field matches by its beginning: the others by key, the last by prefix.
        const QList<int> head = list.first(list.size() - 1);
        const int lastField = list.last();
        bool valid = true;
        const QByteArray headKey = keyOfValues(head, values.first(values.size() - 1), options, &valid);
        if (!valid)
            return -1;
        const QByteArray lastKey = keyOfValues({lastField}, {values.last()}, options, &valid);
        if (!valid)
            return -1;
        // A piece is "\0" (null) or "\1" + 4 length bytes + value.
        const bool textual =
            isTextKind(m_fields[lastField].kind) && m_fields[lastField].kind != FieldKind::Decimal;
        QByteArray scratch;
        for (size_t pos = 0; pos < vis.size(); ++pos) {
            const quint64 *c = rowCells(vis[pos]);
            scratch.resize(0);
            for (int f : head)
                appendCellKey(scratch, f, c[f], options);
            if (scratch != headKey)
                continue;
            scratch.resize(0);
            appendCellKey(scratch, lastField, c[lastField], options);
            // Skipping 5 bytes removes "\1" and the length so only the value bytes are
            // prefix-matched, and only on Text, Memo and Blob. An empty last value gives the null
            // piece, which then matches only a null cell exactly.
            const bool match =
                (textual && lastKey.size() > 5 && scratch.size() > 5)
                    ? QByteArrayView(scratch).sliced(5).startsWith(QByteArrayView(lastKey).sliced(5))
                    : scratch == lastKey;
            if (match)
                return int(pos);
        }
        return -1;
    }
    bool valid = true;
    const QByteArray key = keyOfValues(list, values, options, &valid);
    if (!valid)
        return -1;

    // Up to four caches are kept, one per field list and option set; when a fifth is needed, the
    // oldest goes.
    LocateCache *cache = nullptr;
    for (auto &c : m_locateCaches) {
        if (c->fields == list && c->options == options)
            cache = c.get();
    }
    if (!cache) {
        if (m_locateCaches.size() >= 4)
            m_locateCaches.erase(m_locateCaches.begin());
        m_locateCaches.push_back(std::make_unique<LocateCache>());
        cache = m_locateCaches.back().get();
        cache->fields = list;
        cache->options = options;
        cache->version = m_version;
    }
    // Any mutation since the cache was made bumps m_version, so the cache starts over.
    if (cache->version != m_version) {
        cache->version = m_version;
        cache->uses = 0;
        cache->built = false;
        cache->first.clear();
    }
    // The first search at a version is a linear scan. The second builds a hash of every visible
    // row, keeping the first position of each key, and answers from it until the data changes.
    if (!cache->built && cache->uses >= 1) {
        // Second search on unchanged data: hash every row once, then answer in constant time.
        cache->first.reserve(qsizetype(vis.size()));
        for (size_t pos = 0; pos < vis.size(); ++pos) {
            // The first position is kept for each key so the hash gives the same answer as the
            // linear scan.
            QByteArray k = keyOfRow(list, vis[pos], options);
            if (!cache->first.contains(k))
                cache->first.insert(std::move(k), int(pos));
        }
        cache->built = true;
    }
    if (cache->built)
        return cache->first.value(key, -1);
    ++cache->uses;
    QByteArray scratch;
    for (size_t pos = 0; pos < vis.size(); ++pos) {
        const quint64 *c = rowCells(vis[pos]);
        scratch.resize(0);
        for (int f : list)
            appendCellKey(scratch, f, c[f], options);
        if (scratch == key)
            return int(pos);
    }
    return -1;
}

bool DataSet::locate(const QString &fields, const QStringList &values, int options)
{
    checkBrowse();
    // A pending edit is posted first; a failed search leaves the cursor where it was.
    const int pos = find(fields, values, options);
    if (pos < 0)
        return false;
    setCursor(pos);
    return true;
}

QString DataSet::lookup(const QString &fields, const QStringList &values, FieldRef resultField) const
{
    const int result = field(resultField);
    // The search is exact and case-sensitive, and the cursor does not move; no match and a null
    // result both give an empty string.
    const int pos = find(fields, values, 0);
    return pos < 0 ? QString() : row(pos).asString(result);
}

// ---------------------------------------------------------------- change log

bool DataSet::hasChanges() const
{
    // Entries that became Dead, such as rows inserted and then removed, no longer count.
    for (quint32 id : m_changeOrder) {
        const quint8 s = m_rowState[id];
        if (s == Inserted || s == Modified || s == Deleted)
            return true;
    }
    return false;
}

int DataSet::changeCount() const
{
    int n = 0;
    for (quint32 id : m_changeOrder) {
        const quint8 s = m_rowState[id];
        n += (s == Inserted || s == Modified || s == Deleted) ? 1 : 0;
    }
    return n;
}

QList<DataSet::Change> DataSet::changes() const
{
    QList<Change> out;
    for (quint32 id : m_changeOrder) {
        const quint8 s = m_rowState[id];
        const auto orig = m_originals.find(id);
        const RowView stored(this, rowCells(id));
        // A row logged as Deleted without an earlier edit has no snapshot, and its stored cells
        // still hold the original values, so they serve as the original.
        const RowView original = orig != m_originals.end() ? RowView(this, orig->second.get()) : stored;
        if (s == Inserted)
            out.append({ChangeKind::Insert, stored, RowView()});
        else if (s == Modified)
            out.append({ChangeKind::Update, stored, original});
        else if (s == Deleted)
            out.append({ChangeKind::Delete, RowView(), original});
    }
    return out;
}

void DataSet::mergeChangeLog()
{
    checkBrowse();
    // Accepts every pending change: inserted and modified rows become Live, and deleted rows
    // become Dead. The order needs no rebuild, since deleted rows are already out of it.
    for (quint32 id : m_changeOrder) {
        quint8 &s = m_rowState[id];
        if (s == Inserted || s == Modified)
            s = Live;
        else if (s == Deleted)
            s = Dead;
    }
    m_changeOrder.clear();
    m_originals.clear();
}

void DataSet::cancelUpdates()
{
    // A pending insert or edit is dropped, not posted.
    m_state = State::Browse;
    const size_t n = size_t(m_fields.size());
    for (quint32 id : m_changeOrder) {
        quint8 &s = m_rowState[id];
        // Inserted rows become Dead. Modified and Deleted rows get their snapshot back when they
        // have one, and become Live again.
        if (s == Inserted) {
            s = Dead;
        } else if (s == Modified || s == Deleted) {
            const auto orig = m_originals.find(id);
            if (orig != m_originals.end())
                std::memcpy(rowCells(id), orig->second.get(), n * sizeof(quint64));
            s = Live;
        }
    }
    m_changeOrder.clear();
    m_originals.clear();
    // Restored and revived rows change the order and filter membership, so both are rebuilt from
    // storage.
    rebuildOrder();
    changed();
    notify(Event::Reset, -1);
    setCursor(m_pos);
}

// ---------------------------------------------------------------- bulk loading

int DataSet::Loader::newRow()
{
    // Loader rows are stored Live but are not in m_order or m_visible until finish().
    return int(m_ds.newStoredRow());
}

quint64 *DataSet::Loader::cells(int id)
{
    return m_ds.rowCells(quint32(id));
}

quint64 DataSet::Loader::textFromCp1252(int field, QByteArrayView bytes)
{
    return m_ds.makeTextFromCp1252(field, bytes);
}

quint64 DataSet::Loader::textFromUtf8(int field, QByteArrayView bytes)
{
    return m_ds.makeTextFromUtf8(field, bytes);
}

quint64 DataSet::Loader::scalar(int field, QByteArrayView text)
{
    return m_ds.makeFromLatin1(field, text);
}

quint64 DataSet::Loader::bytes(QByteArrayView bytes)
{
    return m_ds.storeBytes(bytes, false);
}

void DataSet::Loader::markInserted(int id)
{
    m_ds.m_rowState[size_t(id)] = Inserted;
    // The row enters the change log so changes() and cancelUpdates() see it.
    m_ds.noteChange(quint32(id));
}

void DataSet::Loader::markDeleted(int id)
{
    m_ds.m_rowState[size_t(id)] = Deleted;
    m_ds.noteChange(quint32(id));
}

void DataSet::Loader::markOriginal(int id)
{
    // The row enters the change order without a state change; changes() lists only ids in this
    // order, so a row later marked with modify appears there only once noted here.
    m_ds.noteChange(quint32(id));
}

// The cells as they are now become the original, so the original values must be written before
// this call and the current ones after. It does not add the id to the change order.
void DataSet::Loader::modify(int id)
{
    const size_t n = size_t(m_ds.m_fields.size());
    auto copy = std::make_unique<quint64[]>(std::max<size_t>(1, n));
    std::memcpy(copy.get(), m_ds.rowCells(quint32(id)), n * sizeof(quint64));
    m_ds.m_originals[quint32(id)] = std::move(copy);
    m_ds.m_rowState[size_t(id)] = Modified;
}

void DataSet::Loader::finish()
{
    // Builds the order and visible set from every loaded row, then moves to the first row.
    m_ds.rebuildOrder();
    m_ds.changed();
    m_ds.setCursor(0);
}

// ---------------------------------------------------------------- observers

void DataSet::changed()
{
    // The version lets locate caches tell that the data changed since they were built.
    ++m_version;
}

int DataSet::addListener(Listener listener)
{
    // Listener ids increase and are not reused, so removing one id never removes a later listener.
    const int id = m_nextListener++;
    m_listeners.emplace_back(id, std::move(listener));
    return id;
}

void DataSet::removeListener(int id)
{
    std::erase_if(m_listeners, [id](const auto &p) { return p.first == id; });
}

// Listeners are called in the order they were added, with the visible position, or -1 for Reset.
void DataSet::notify(Event e, int position)
{
    for (const auto &l : m_listeners)
        l.second(e, position);
}
