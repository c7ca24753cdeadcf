#include "platform/DataPacketReader.h"

#include "platform/Cp1252.h"
#include "platform/DataPacketValues.h"
#include "platform/DataSet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringDecoder>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

enum class Enc { Cp1252, Utf8 };

// A parse failure: message and byte position (-1 when no position applies).
struct ParseError
{
    QString message;
    qsizetype pos = -1;
};

struct Attr
{
    QByteArrayView name;
    QByteArrayView value;
    bool plain; // no entity reference and no blank to normalise
};

bool isNameStart(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
}

bool isNameChar(unsigned char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool sameName(QByteArrayView a, const char *b)
{
    const qsizetype n = qsizetype(std::strlen(b));
    if (a.size() != n)
        return false;
    for (qsizetype i = 0; i < n; ++i) {
        char c = a[i];
        if (c >= 'a' && c <= 'z')
            c = char(c - 32);
        char d = b[i];
        if (d >= 'a' && d <= 'z')
            d = char(d - 32);
        if (c != d)
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- tokens

// Splits the document into start and end tags. Text between elements, comments, CDATA and
// processing instructions are skipped; a DOCTYPE is refused.
class Lexer
{
public:
    enum Token { Start, End, Eof };

    Lexer(QByteArrayView data, qsizetype offset, const DataPacketLimits &limits)
        : m_begin(data.data()), m_p(data.data() + offset), m_end(data.data() + data.size()), m_limits(limits)
    {}

    Token next()
    {
        if (m_pendingEnd) {
            m_pendingEnd = false;
            name = m_stack.back();
            pop();
            return End;
        }
        for (;;) {
            const char *lt = static_cast<const char *>(std::memchr(m_p, '<', size_t(m_end - m_p)));
            if (m_stack.empty()) {
                for (const char *q = m_p; q < (lt ? lt : m_end); ++q) {
                    if (!isSpace(*q))
                        fail(m_rootDone ? u"conteúdo após o fim do elemento raiz"_s
                                        : u"conteúdo inválido antes do elemento raiz"_s,
                             q);
                }
            }
            if (!lt) {
                m_p = m_end;
                if (!m_stack.empty())
                    fail(u"o elemento <%1> não foi fechado (arquivo incompleto)"_s.arg(text(m_stack.back())),
                         m_end);
                if (!m_rootDone)
                    fail(u"o arquivo não contém um pacote de dados"_s, m_end);
                return Eof;
            }
            m_p = lt;
            if (startsWith("<!--")) {
                skipPast("-->", 4);
            } else if (startsWith("<![CDATA[")) {
                if (m_stack.empty())
                    fail(u"seção CDATA fora do elemento raiz"_s, m_p);
                skipPast("]]>", 9);
            } else if (startsWith("<!")) {
                fail(u"declarações de tipo de documento (DOCTYPE) e de entidades não são permitidas"_s, m_p);
            } else if (startsWith("<?")) {
                if (m_end - m_p >= 6 && sameName(QByteArrayView(m_p + 2, 3), "xml") && isSpace(m_p[5]))
                    fail(u"declaração XML fora do início do arquivo"_s, m_p);
                skipPast("?>", 2);
            } else if (startsWith("</")) {
                const char *at = m_p;
                m_p += 2;
                name = readName(u"nome de elemento inválido"_s);
                skipSpaces();
                expect('>');
                if (m_stack.empty())
                    fail(u"marca de fechamento </%1> sem abertura"_s.arg(text(name)), at);
                if (m_stack.back() != name)
                    fail(u"marca de fechamento </%1> não corresponde a <%2>"_s.arg(text(name),
                                                                                   text(m_stack.back())),
                         at);
                pop();
                return End;
            } else {
                readStartTag();
                return Start;
            }
        }
    }

    int depth() const { return int(m_stack.size()); }
    qsizetype offset() const { return m_p - m_begin; }
    const char *begin() const { return m_begin; }

    [[noreturn]] void fail(const QString &message, const char *at) const
    {
        throw ParseError{message, at ? at - m_begin : -1};
    }

    static QString text(QByteArrayView v)
    {
        return Cp1252::decode(v.first(std::min<qsizetype>(v.size(), 64)));
    }

    QByteArrayView name;
    std::vector<Attr> attrs;
    const char *tagStart = nullptr;

private:
    bool startsWith(const char *s) const
    {
        const size_t n = std::strlen(s);
        return size_t(m_end - m_p) >= n && std::memcmp(m_p, s, n) == 0;
    }

    void skipPast(const char *terminator, qsizetype from)
    {
        const QByteArrayView rest(m_p + from, m_end - m_p - from);
        const qsizetype i = rest.indexOf(terminator);
        if (i < 0)
            fail(u"fim inesperado do arquivo (arquivo incompleto)"_s, m_end);
        m_p += from + i + qsizetype(std::strlen(terminator));
    }

    void skipSpaces()
    {
        while (m_p < m_end && isSpace(*m_p))
            ++m_p;
    }

    void expect(char c)
    {
        if (m_p >= m_end)
            fail(u"fim inesperado do arquivo (arquivo incompleto)"_s, m_end);
        if (*m_p != c)
            fail(u"esperado \"%1\" e encontrado \"%2\""_s.arg(QChar::fromLatin1(c),
                                                              text(QByteArrayView(m_p, 1))),
                 m_p);
        ++m_p;
    }

    QByteArrayView readName(const QString &whatIfBad)
    {
        const char *s = m_p;
        if (m_p >= m_end)
            fail(u"fim inesperado do arquivo (arquivo incompleto)"_s, m_end);
        if (!isNameStart(static_cast<unsigned char>(*m_p)))
            fail(whatIfBad, m_p);
        while (m_p < m_end && isNameChar(static_cast<unsigned char>(*m_p)))
            ++m_p;
        if (m_p - s > 1024)
            fail(u"nome com mais de 1024 caracteres"_s, s);
        return QByteArrayView(s, m_p - s);
    }

    void readStartTag()
    {
        tagStart = m_p;
        if (m_stack.empty() && m_rootDone)
            fail(u"mais de um elemento raiz"_s, m_p);
        ++m_p;
        name = readName(u"nome de elemento inválido"_s);
        attrs.clear();
        bool selfClosing = false;
        for (;;) {
            const char *before = m_p;
            skipSpaces();
            const bool spaced = m_p > before;
            if (m_p >= m_end)
                fail(u"fim inesperado do arquivo (arquivo incompleto)"_s, m_end);
            if (*m_p == '>') {
                ++m_p;
                break;
            }
            if (*m_p == '/') {
                ++m_p;
                expect('>');
                selfClosing = true;
                break;
            }
            if (!spaced)
                fail(u"falta espaço antes do atributo"_s, m_p);
            Attr a;
            a.name = readName(u"nome de atributo inválido"_s);
            skipSpaces();
            if (m_p >= m_end)
                fail(u"fim inesperado do arquivo (arquivo incompleto)"_s, m_end);
            if (*m_p != '=')
                fail(u"esperado \"=\" após o atributo \"%1\""_s.arg(text(a.name)), m_p);
            ++m_p;
            skipSpaces();
            if (m_p >= m_end)
                fail(u"fim inesperado do arquivo (arquivo incompleto)"_s, m_end);
            const char quote = *m_p;
            if (quote != '"' && quote != '\'')
                fail(u"valor do atributo \"%1\" sem aspas"_s.arg(text(a.name)), m_p);
            ++m_p;
            const qsizetype room = std::min<qsizetype>(m_end - m_p, m_limits.maxAttributeLength + 1);
            const char *close = static_cast<const char *>(std::memchr(m_p, quote, size_t(room)));
            if (!close) {
                if (room > m_limits.maxAttributeLength)
                    fail(u"valor do atributo \"%1\" com mais de %2 bytes"_s.arg(text(a.name))
                             .arg(m_limits.maxAttributeLength),
                         m_p);
                fail(u"fim inesperado do arquivo (arquivo incompleto)"_s, m_end);
            }
            a.value = QByteArrayView(m_p, close - m_p);
            a.plain = true;
            for (const char *q = m_p; q < close; ++q) {
                const char c = *q;
                if (c == '<')
                    fail(u"caractere \"<\" no valor do atributo \"%1\""_s.arg(text(a.name)), q);
                if (c == '\0')
                    fail(u"caractere nulo no valor do atributo \"%1\""_s.arg(text(a.name)), q);
                if (c == '&' || c == '\t' || c == '\n' || c == '\r')
                    a.plain = false;
            }
            m_p = close + 1;
            attrs.push_back(a);
            if (int(attrs.size()) > m_limits.maxAttributes)
                fail(u"mais de %1 atributos em um elemento"_s.arg(m_limits.maxAttributes), tagStart);
        }
        if (int(m_stack.size()) >= m_limits.maxDepth)
            fail(u"elementos aninhados em mais de %1 níveis"_s.arg(m_limits.maxDepth), tagStart);
        m_stack.push_back(name);
        m_pendingEnd = selfClosing;
    }

    void pop()
    {
        m_stack.pop_back();
        if (m_stack.empty())
            m_rootDone = true;
    }

    const char *m_begin;
    const char *m_p;
    const char *m_end;
    const DataPacketLimits &m_limits;
    std::vector<QByteArrayView> m_stack;
    bool m_pendingEnd = false;
    bool m_rootDone = false;
};

// ---------------------------------------------------------------- values

void appendUtf8(QByteArray &out, char32_t cp)
{
    if (cp < 0x80) {
        out.append(char(cp));
    } else if (cp < 0x800) {
        out.append(char(0xC0 | (cp >> 6)));
        out.append(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.append(char(0xE0 | (cp >> 12)));
        out.append(char(0x80 | ((cp >> 6) & 0x3F)));
        out.append(char(0x80 | (cp & 0x3F)));
    } else {
        out.append(char(0xF0 | (cp >> 18)));
        out.append(char(0x80 | ((cp >> 12) & 0x3F)));
        out.append(char(0x80 | ((cp >> 6) & 0x3F)));
        out.append(char(0x80 | (cp & 0x3F)));
    }
}

// Decodes one UTF-8 sequence at p[i]; advances i. Returns false for an invalid sequence.
bool decodeUtf8(QByteArrayView v, qsizetype &i, char32_t *cp)
{
    const auto b0 = static_cast<unsigned char>(v[i]);
    int n;
    char32_t c;
    if (b0 < 0x80) {
        *cp = b0;
        ++i;
        return true;
    } else if ((b0 & 0xE0) == 0xC0) {
        n = 1;
        c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 2;
        c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 3;
        c = b0 & 0x07;
    } else {
        return false;
    }
    if (i + n >= v.size())
        return false;
    for (int k = 1; k <= n; ++k) {
        const auto b = static_cast<unsigned char>(v[i + k]);
        if ((b & 0xC0) != 0x80)
            return false;
        c = (c << 6) | (b & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (c < kMin[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return false;
    i += n + 1;
    *cp = c;
    return true;
}

// Attribute value to bytes in the target encoding: entity and character references resolved,
// literal blanks normalised to spaces (XML attribute-value normalisation), the file's encoding
// converted. Windows-1252 targets get "?" for characters outside the code page.
class ValueDecoder
{
public:
    ValueDecoder(Enc enc, const Lexer &lexer) : m_enc(enc), m_lexer(lexer) {}

    QByteArrayView decode(const Attr &a, Enc target)
    {
        if (a.plain && (m_enc == target) && (m_enc == Enc::Cp1252 || validUtf8(a.value)))
            return a.value;
        if (a.plain && target == Enc::Cp1252 && isAscii(a.value))
            return a.value;
        m_out.resize(0);
        const QByteArrayView v = a.value;
        qsizetype i = 0;
        while (i < v.size()) {
            const char c = v[i];
            if (c == '&') {
                const qsizetype semi = v.sliced(i).indexOf(';');
                if (semi < 0 || semi > 12)
                    m_lexer.fail(
                        u"\"&\" sem referência válida no valor do atributo \"%1\""_s.arg(Lexer::text(a.name)),
                        v.data() + i);
                const QByteArrayView ref = v.sliced(i + 1, semi - 1);
                putCodePoint(reference(ref, a, v.data() + i), target);
                i += semi + 1;
            } else if (c == '\r') {
                m_out.append(' ');
                i += (i + 1 < v.size() && v[i + 1] == '\n') ? 2 : 1;
            } else if (c == '\n' || c == '\t') {
                m_out.append(' ');
                ++i;
            } else if (static_cast<unsigned char>(c) < 0x80) {
                m_out.append(c);
                ++i;
            } else if (m_enc == Enc::Cp1252) {
                if (target == Enc::Cp1252)
                    m_out.append(c);
                else
                    appendUtf8(m_out, Cp1252::decode(QByteArrayView(&c, 1)).at(0).unicode());
                ++i;
            } else {
                char32_t cp;
                if (!decodeUtf8(v, i, &cp))
                    m_lexer.fail(u"sequência UTF-8 inválida"_s, v.data() + i);
                putCodePoint(cp, target);
            }
        }
        return m_out;
    }

private:
    static bool isAscii(QByteArrayView v)
    {
        for (char c : v) {
            if (static_cast<unsigned char>(c) >= 0x80)
                return false;
        }
        return true;
    }

    bool validUtf8(QByteArrayView v) const
    {
        for (qsizetype i = 0; i < v.size();) {
            char32_t cp;
            if (!decodeUtf8(v, i, &cp))
                return false;
        }
        return true;
    }

    void putCodePoint(char32_t cp, Enc target)
    {
        if (target == Enc::Utf8) {
            appendUtf8(m_out, cp);
        } else {
            m_out.append(cp > 0xFFFF ? '?' : Cp1252::encodeChar(char16_t(cp)));
        }
    }

    char32_t reference(QByteArrayView ref, const Attr &a, const char *at) const
    {
        if (ref == "lt")
            return '<';
        if (ref == "gt")
            return '>';
        if (ref == "amp")
            return '&';
        if (ref == "apos")
            return '\'';
        if (ref == "quot")
            return '"';
        if (ref.startsWith('#')) {
            const bool hex = ref.size() > 1 && (ref[1] == 'x');
            const QByteArrayView num = ref.sliced(hex ? 2 : 1);
            bool ok = !num.isEmpty();
            quint32 cp = 0;
            for (char d : num) {
                int v;
                if (d >= '0' && d <= '9')
                    v = d - '0';
                else if (hex && d >= 'a' && d <= 'f')
                    v = d - 'a' + 10;
                else if (hex && d >= 'A' && d <= 'F')
                    v = d - 'A' + 10;
                else {
                    ok = false;
                    break;
                }
                cp = cp * (hex ? 16 : 10) + quint32(v);
            }
            // Control characters are accepted (the platform writes them as references);
            // NUL and surrogates are not characters.
            if (ok && cp != 0 && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF))
                return char32_t(cp);
            m_lexer.fail(u"referência de caractere inválida \"&%1;\" no atributo \"%2\""_s.arg(
                             Lexer::text(ref), Lexer::text(a.name)),
                         at);
        }
        m_lexer.fail(u"referência de entidade desconhecida \"&%1;\""_s.arg(Lexer::text(ref)), at);
    }

    Enc m_enc;
    const Lexer &m_lexer;
    QByteArray m_out;
};

// ---------------------------------------------------------------- prolog

// Encoding from the byte-order mark and the XML declaration; returns the offset after the
// declaration. UTF-16 input is converted to UTF-8 in `converted`.
qsizetype readProlog(QByteArrayView &data, QByteArray &converted, Enc *enc)
{
    auto failAt = [](const QString &m, qsizetype pos) -> void { throw ParseError{m, pos}; };
    *enc = Enc::Cp1252;
    bool fromBom = false;
    if (data.startsWith("\xEF\xBB\xBF")) {
        data = data.sliced(3);
        *enc = Enc::Utf8;
        fromBom = true;
    } else if (data.startsWith("\xFF\xFE") || data.startsWith("\xFE\xFF")) {
        const bool le = data[0] == '\xFF';
        QStringDecoder dec(le ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        const QString text = dec.decode(data.sliced(2));
        if (dec.hasError())
            failAt(u"texto UTF-16 inválido"_s, -1);
        converted = text.toUtf8();
        data = converted;
        *enc = Enc::Utf8;
        fromBom = true;
    } else if (data.size() >= 2 && (data[0] == '\0' || data[1] == '\0')) {
        failAt(u"codificação não suportada (UTF-16 ou UTF-32 sem marca de ordem de bytes)"_s, 0);
    }
    if (!(data.startsWith("<?xml") && data.size() > 5 && isSpace(data[5])))
        return 0;
    const qsizetype close = data.indexOf("?>");
    if (close < 0 || close > 4096)
        failAt(u"declaração XML incompleta"_s, 0);
    const QByteArrayView decl = data.sliced(5, close - 5);
    // Pseudo-attributes: name = "value"
    qsizetype i = 0;
    while (i < decl.size()) {
        while (i < decl.size() && isSpace(decl[i]))
            ++i;
        if (i >= decl.size())
            break;
        const qsizetype ns = i;
        while (i < decl.size() && isNameChar(static_cast<unsigned char>(decl[i])))
            ++i;
        const QByteArrayView name = decl.sliced(ns, i - ns);
        while (i < decl.size() && isSpace(decl[i]))
            ++i;
        if (name.isEmpty() || i >= decl.size() || decl[i] != '=')
            failAt(u"declaração XML inválida"_s, 5 + i);
        ++i;
        while (i < decl.size() && isSpace(decl[i]))
            ++i;
        if (i >= decl.size() || (decl[i] != '"' && decl[i] != '\''))
            failAt(u"declaração XML inválida"_s, 5 + i);
        const char q = decl[i++];
        const qsizetype vs = i;
        while (i < decl.size() && decl[i] != q)
            ++i;
        if (i >= decl.size())
            failAt(u"declaração XML inválida"_s, 5 + i);
        const QByteArrayView value = decl.sliced(vs, i - vs);
        ++i;
        if (name == "encoding" && !fromBom) {
            const QByteArray e = value.toByteArray().toLower();
            if (e == "utf-8" || e == "utf8")
                *enc = Enc::Utf8;
            else if (e == "iso-8859-1" || e == "iso8859-1" || e == "iso_8859-1" || e == "latin1" ||
                     e == "latin-1" || e == "l1" || e == "windows-1252" || e == "cp1252" || e == "us-ascii" ||
                     e == "ascii")
                *enc = Enc::Cp1252;
            else
                failAt(u"codificação \"%1\" não suportada (aceitas: UTF-8, ISO-8859-1, Windows-1252)"_s.arg(
                           QString::fromLatin1(value.first(std::min<qsizetype>(value.size(), 40)))),
                       5 + vs);
        }
    }
    return close + 2;
}

// ---------------------------------------------------------------- packet structure

struct FieldInfo
{
    FieldDef def;
    QByteArray rawName; // attrname as it appears in ROW elements (file's encoding)
};

int toInt(QByteArrayView v, int fallback)
{
    qint64 n;
    if (!PacketValue::parseInteger(PacketValue::trimmed(v), &n) || n < 0 || n > (1 << 24))
        return fallback;
    return int(n);
}

void kindFromType(FieldDef &f, const QString &typeName, const QString &subtype)
{
    const QString t = typeName.toLower();
    const QString s = subtype.toLower();
    if (t == u"string") {
        f.kind = FieldKind::Text;
    } else if (t == u"string.uni") {
        f.kind = FieldKind::Text;
        f.unicode = true;
    } else if (t == u"i1" || t == u"i2" || t == u"i4" || t == u"i8" || t == u"ui1" || t == u"ui2" ||
               t == u"ui4" || t == u"ui8") {
        f.kind = FieldKind::Integer;
    } else if (t == u"r8" || t == u"r4" || t == u"r10") {
        f.kind = FieldKind::Float;
    } else if (t == u"fixed" || t == u"fixedfmt") {
        f.kind = FieldKind::Decimal;
    } else if (t == u"date") {
        f.kind = FieldKind::Date;
    } else if (t == u"datetime" || t == u"sqldatetime") {
        f.kind = FieldKind::DateTime;
    } else if (t == u"time") {
        f.kind = FieldKind::Time;
    } else if (t == u"boolean") {
        f.kind = FieldKind::Boolean;
    } else if (t == u"bin.hex") {
        if (s == u"text" || s == u"formatted") {
            f.kind = FieldKind::Memo;
        } else if (s == u"widetext") {
            f.kind = FieldKind::Memo;
            f.unicode = true;
        } else {
            f.kind = FieldKind::Blob;
        }
    } else {
        // Unknown type: kept as text of any length under its own name.
        f.kind = FieldKind::Text;
        f.unicode = true;
    }
}

class PacketParser
{
public:
    PacketParser(QByteArrayView data, qint64 memoryBudget, const DataPacketLimits &limits)
        : m_data(data), m_budget(memoryBudget), m_limits(limits)
    {}

    void run(DataSet &ds)
    {
        DataSet::Loader loader(ds);
        m_load = &loader;
        Enc enc;
        QByteArrayView data = m_data;
        m_parsed = data;
        const qsizetype offset = readProlog(data, m_converted, &enc);
        m_parsed = data;
        m_enc = enc;
        Lexer lx(data, offset, m_limits);
        m_lexer = &lx;
        ValueDecoder dec(enc, lx);
        m_dec = &dec;

        if (lx.next() != Lexer::Start)
            lx.fail(u"o arquivo não contém um pacote de dados"_s, lx.begin() + lx.offset());
        if (!sameName(lx.name, "DATAPACKET"))
            lx.fail(u"o elemento raiz é <%1>, esperado <DATAPACKET>"_s.arg(Lexer::text(lx.name)),
                    lx.tagStart);
        bool haveMetadata = false;
        for (;;) {
            const Lexer::Token t = lx.next();
            if (t == Lexer::End)
                break; // </DATAPACKET>
            if (t == Lexer::Eof)
                lx.fail(u"fim inesperado do arquivo (arquivo incompleto)"_s, lx.begin() + lx.offset());
            if (sameName(lx.name, "METADATA") && !haveMetadata) {
                readMetadata(ds);
                haveMetadata = true;
            } else if (sameName(lx.name, "ROWDATA")) {
                if (!haveMetadata)
                    lx.fail(u"ROWDATA antes de METADATA"_s, lx.tagStart);
                readRows(ds);
            } else {
                skipElement();
            }
        }
        if (!haveMetadata)
            lx.fail(u"o pacote não tem METADATA (a descrição dos campos)"_s, lx.begin() + lx.offset());
        if (lx.next() != Lexer::Eof)
            lx.fail(u"mais de um elemento raiz"_s, lx.begin() + lx.offset());
        finish(ds);
    }

    /// The bytes that error positions count in (after a byte-order mark, converted from UTF-16).
    QByteArrayView parsed() const { return m_parsed; }

private:
    void skipElement()
    {
        const int depth = m_lexer->depth();
        while (m_lexer->depth() >= depth) {
            if (m_lexer->next() == Lexer::Eof)
                m_lexer->fail(u"fim inesperado do arquivo (arquivo incompleto)"_s, nullptr);
        }
    }

    QString decodeString(const Attr &a) const
    {
        const QByteArrayView v = m_dec->decode(a, Enc::Utf8);
        return QString::fromUtf8(v);
    }

    QString nameText(QByteArrayView rawName) const
    {
        return m_enc == Enc::Utf8 ? QString::fromUtf8(rawName) : Cp1252::decode(rawName);
    }

    QByteArray rawNameOf(const QString &name) const
    {
        return m_enc == Enc::Utf8 ? name.toUtf8() : Cp1252::encode(name);
    }

    void checkDuplicates(const std::vector<Attr> &attrs) const
    {
        QSet<QByteArray> seen;
        seen.reserve(qsizetype(attrs.size()));
        for (const Attr &a : attrs) {
            // fromRawData: no copy; the views live as long as the document.
            const QByteArray key = QByteArray::fromRawData(a.name.data(), a.name.size());
            if (seen.contains(key))
                m_lexer->fail(u"atributo \"%1\" repetido"_s.arg(Lexer::text(a.name)), a.name.data());
            seen.insert(key);
        }
    }

    void readMetadata(DataSet &ds)
    {
        Lexer &lx = *m_lexer;
        for (;;) {
            const Lexer::Token t = lx.next();
            if (t == Lexer::End)
                break;
            if (t == Lexer::Eof)
                lx.fail(u"fim inesperado do arquivo (arquivo incompleto)"_s, nullptr);
            if (sameName(lx.name, "FIELDS")) {
                readFields();
            } else if (sameName(lx.name, "PARAMS")) {
                checkDuplicates(lx.attrs);
                for (const Attr &a : lx.attrs) {
                    if (sameName(a.name, "CHANGE_LOG"))
                        continue; // rebuilt from the ROWs' RowState
                    m_params.append({nameText(a.name), decodeString(a)});
                }
                skipElement();
            } else {
                skipElement();
            }
        }
        QList<FieldDef> defs;
        for (const FieldInfo &f : m_fields)
            defs.append(f.def);
        try {
            ds.setFields(defs);
        } catch (const DataSetError &e) {
            lx.fail(e.message(), nullptr);
        }
        ds.setPacketParams(m_params);
        m_rowBytes = qint64(m_fields.size()) * 8 + 1;
    }

    void readFields()
    {
        Lexer &lx = *m_lexer;
        for (;;) {
            const Lexer::Token t = lx.next();
            if (t == Lexer::End)
                break;
            if (t == Lexer::Eof)
                lx.fail(u"fim inesperado do arquivo (arquivo incompleto)"_s, nullptr);
            if (!sameName(lx.name, "FIELD")) {
                skipElement();
                continue;
            }
            const char *at = lx.tagStart;
            checkDuplicates(lx.attrs);
            FieldInfo info;
            QString attrName, fieldName, type, subtype, width, decimals;
            for (const Attr &a : lx.attrs) {
                const QString value = decodeString(a);
                if (sameName(a.name, "attrname"))
                    attrName = value;
                else if (sameName(a.name, "fieldname"))
                    fieldName = value;
                else if (sameName(a.name, "fieldtype"))
                    type = value;
                else if (sameName(a.name, "SUBTYPE"))
                    subtype = value;
                else if (sameName(a.name, "WIDTH"))
                    width = value;
                else if (sameName(a.name, "DECIMALS"))
                    decimals = value;
                else
                    info.def.otherAttributes.append({nameText(a.name), value});
            }
            skipElement();
            if (attrName.isEmpty())
                lx.fail(u"campo sem nome (atributo attrname)"_s, at);
            if (int(m_fields.size()) >= m_limits.maxFields)
                lx.fail(u"mais de %1 campos"_s.arg(m_limits.maxFields), at);
            FieldDef &f = info.def;
            f.name = fieldName.isEmpty() ? attrName : fieldName;
            if (!fieldName.isEmpty() && fieldName != attrName)
                f.packetName = attrName;
            if (type.isEmpty())
                type = u"string"_s;
            kindFromType(f, type, subtype);
            const QString lower = type.toLower();
            const bool known = !(f.kind == FieldKind::Text && f.unicode && lower != u"string.uni");
            const QString canonical = [&] {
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
                return QString();
            }();
            if (!known || type != canonical)
                f.packetType = type;
            f.subtype = subtype;
            if (!width.isEmpty()) {
                const int w = toInt(width.toLatin1(), -1);
                if (w < 0)
                    lx.fail(u"largura inválida (%1) no campo \"%2\""_s.arg(width.left(20), f.name), at);
                f.width = (f.kind == FieldKind::Text && f.unicode && known) ? (w + 1) / 2 : w;
                if (!known)
                    f.width = 0; // an unknown type's WIDTH is not a text width
                if (!known)
                    f.otherAttributes.prepend({u"WIDTH"_s, width});
            }
            if (!decimals.isEmpty())
                f.decimals = toInt(decimals.toLatin1(), 0);
            for (const FieldInfo &other : m_fields) {
                if (other.def.name.compare(f.name, Qt::CaseInsensitive) == 0)
                    lx.fail(u"campo \"%1\" repetido"_s.arg(f.name), at);
            }
            info.rawName = rawNameOf(attrName);
            m_byName.insert(info.rawName, int(m_fields.size()));
            m_fields.push_back(std::move(info));
        }
    }

    // Field of a ROW attribute. Rows usually list the fields in order, so the next field is
    // tried first; otherwise a hash answers.
    int fieldOf(QByteArrayView rawName)
    {
        const int n = int(m_fields.size());
        if (m_expect < n && m_fields[size_t(m_expect)].rawName == rawName)
            return m_expect++;
        const int i = m_byName.value(QByteArray::fromRawData(rawName.data(), rawName.size()), -1);
        if (i >= 0)
            m_expect = i + 1;
        return i;
    }

    void readRows(DataSet &)
    {
        Lexer &lx = *m_lexer;
        const int n = int(m_fields.size());
        std::vector<quint32> seen(size_t(n), 0);
        quint32 generation = 0;
        for (;;) {
            const Lexer::Token t = lx.next();
            if (t == Lexer::End)
                break;
            if (t == Lexer::Eof)
                lx.fail(u"fim inesperado do arquivo (arquivo incompleto)"_s, nullptr);
            if (!sameName(lx.name, "ROW")) {
                skipElement();
                continue;
            }
            ++generation;
            const char *at = lx.tagStart;
            // RowState first: it decides which stored row the values go to.
            int rowState = 0;
            for (const Attr &a : lx.attrs) {
                if (a.name == "RowState") {
                    const int v = toInt(m_dec->decode(a, Enc::Cp1252), -1);
                    if (v < 0)
                        lx.fail(u"RowState inválido"_s, at);
                    rowState = v;
                }
            }
            int id;
            const bool modification = (rowState & 8) && !(rowState & (1 | 2 | 4)) && m_openOriginal >= 0;
            if (modification) {
                // New values of the original just read: present attributes replace its values.
                id = m_openOriginal;
                m_openOriginal = -1;
                m_load->modify(id);
            } else {
                m_used += m_rowBytes;
                if (m_used > m_budget)
                    lx.fail(u"o conteúdo do arquivo exige memória demais para ser carregado"_s, at);
                id = m_load->newRow();
                m_openOriginal = -1;
                if (rowState & 2) {
                    m_load->markDeleted(id);
                } else if (rowState & 4) {
                    m_load->markInserted(id);
                } else if (rowState & 1) {
                    m_load->markOriginal(id);
                    m_openOriginal = id;
                }
            }
            quint64 *cells = m_load->cells(id);
            m_expect = 0;
            for (const Attr &a : lx.attrs) {
                const int f = fieldOf(a.name);
                if (f < 0)
                    continue; // RowState and attributes that are not fields
                if (seen[size_t(f)] == generation)
                    lx.fail(u"atributo \"%1\" repetido"_s.arg(Lexer::text(a.name)), a.name.data());
                seen[size_t(f)] = generation;
                cells[f] = convert(f, a);
                m_used += a.value.size() > 7 ? a.value.size() + 4 : 0;
            }
            if (m_used > m_budget)
                lx.fail(u"o conteúdo do arquivo exige memória demais para ser carregado"_s, at);
            skipElement(); // nested datasets inside a ROW are not read
        }
    }

    quint64 convert(int f, const Attr &a)
    {
        const FieldDef &def = m_fields[size_t(f)].def;
        try {
            switch (def.kind) {
            case FieldKind::Text:
            case FieldKind::Memo:
                if (def.unicode)
                    return m_load->textFromUtf8(f, m_dec->decode(a, Enc::Utf8));
                return m_load->textFromCp1252(f, m_dec->decode(a, Enc::Cp1252));
            case FieldKind::Blob: {
                const QByteArrayView b64 = m_dec->decode(a, Enc::Cp1252);
                auto r = QByteArray::fromBase64Encoding(b64.toByteArray(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
                if (!r)
                    throw DataSetError(u"valor binário (base64) inválido"_s);
                return m_load->bytes(*r);
            }
            default:
                return m_load->scalar(f, m_dec->decode(a, Enc::Cp1252));
            }
        } catch (const DataSetError &e) {
            m_lexer->fail(u"valor inválido no campo \"%1\": %2"_s.arg(def.name, e.message()), a.value.data());
        }
    }

    void finish(DataSet &) { m_load->finish(); }

    QByteArrayView m_data;
    QByteArray m_converted;
    QByteArrayView m_parsed;
    qint64 m_budget;
    const DataPacketLimits &m_limits;
    Enc m_enc = Enc::Cp1252;
    Lexer *m_lexer = nullptr;
    ValueDecoder *m_dec = nullptr;
    std::vector<FieldInfo> m_fields;
    QHash<QByteArray, int> m_byName;
    QList<std::pair<QString, QString>> m_params;
    qint64 m_rowBytes = 8;
    qint64 m_used = 0;
    int m_openOriginal = -1;
    DataSet::Loader *m_load = nullptr;
    int m_expect = 0;
};

int lineOf(QByteArrayView data, qsizetype pos)
{
    if (pos < 0)
        return 0;
    pos = std::min(pos, data.size());
    return int(data.first(pos).count('\n')) + 1;
}

QString message(const QString &name, const QString &detail, int line)
{
    const QString end = detail.endsWith(u'.') ? QString() : u"."_s;
    if (line > 0)
        return u"Erro ao ler o arquivo \"%1\" (linha %2): %3%4"_s.arg(name).arg(line).arg(detail, end);
    return u"Erro ao ler o arquivo \"%1\": %2%3"_s.arg(name, detail, end);
}

} // namespace

bool DataPacketReader::readBytes(QByteArrayView bytes, const QString &name, DataSet &ds, QString *error,
                                 const DataPacketLimits &limits)
{
    if (bytes.size() > limits.maxFileSize) {
        if (error)
            *error = message(name,
                             u"o arquivo tem %1 bytes, acima do limite de %2 bytes"_s.arg(bytes.size())
                                 .arg(limits.maxFileSize),
                             0);
        return false;
    }
    if (PacketValue::trimmed(bytes).isEmpty()) {
        if (error)
            *error = message(name, u"o arquivo está vazio"_s, 0);
        return false;
    }
    const qint64 budget = std::min<qint64>(limits.maxMemory, (qint64(64) << 20) + 32 * qint64(bytes.size()));
    DataSet loaded;
    PacketParser parser(bytes, budget, limits);
    try {
        parser.run(loaded);
    } catch (const ParseError &e) {
        if (error) {
            const QByteArrayView parsed = parser.parsed();
            *error = message(name, e.message, lineOf(parsed, e.pos));
        }
        return false;
    } catch (const std::bad_alloc &) {
        if (error)
            *error = message(name, u"memória insuficiente para carregar o arquivo"_s, 0);
        return false;
    }
    ds.replaceContents(std::move(loaded));
    return true;
}

bool DataPacketReader::readFile(const QString &path, DataSet &ds, QString *error,
                                const DataPacketLimits &limits)
{
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.exists()) {
        if (error)
            *error = message(shown, u"arquivo não encontrado"_s, 0);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = message(shown, u"não foi possível abrir o arquivo (%1)"_s.arg(file.errorString()), 0);
        return false;
    }
    const qint64 size = file.size();
    if (size > limits.maxFileSize) {
        if (error)
            *error = message(
                shown,
                u"o arquivo tem %1 bytes, acima do limite de %2 bytes"_s.arg(size).arg(limits.maxFileSize),
                0);
        return false;
    }
    // The size known now plus one byte, and never past the limit: a file that grows meanwhile
    // is still bounded, and a small file does not reserve the limit.
    const QByteArray bytes = file.read(std::min(size, limits.maxFileSize) + 1);
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = message(shown, u"erro de leitura (%1)"_s.arg(file.errorString()), 0);
        return false;
    }
    return readBytes(bytes, shown, ds, error, limits);
}
