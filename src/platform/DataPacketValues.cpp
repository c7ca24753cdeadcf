/*
 * Converts between the text of packet attributes and the numbers a DataSet keeps: integers,
 * doubles as bit patterns, exact decimals as normalized text, dates as Julian days, times as
 * milliseconds of the day, and date-times as Julian day times 86400000 plus those milliseconds.
 * The parsers try the strict packet form first and then the forms people type, with QDate and
 * explicit hour, minute and second bounds checking ranges. The formatters write into a caller's
 * buffer and return the length, so the writer can copy the bytes straight into its output.
 * parseDateTime is built from parseDate and parseTime, and formatPacketDateTime from the date and
 * time formatters.
 */
#include "platform/DataPacketValues.h"

#include <QDate>
#include <QTime>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// Milliseconds in a day: the factor that packs a Julian day and a time of day into one date-time
// number.
constexpr qint64 kMsPerDay = 86400000;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads exactly `n` digits at `p`.
bool digits(const char *p, int n, int *out)
{
    // There is no bounds check, so callers confirm the size first, as parseDate and parseTime do
    // before each call.
    int v = 0;
    for (int i = 0; i < n; ++i) {
        if (!isDigit(p[i]))
            return false;
        v = v * 10 + (p[i] - '0');
    }
    *out = v;
    return true;
}

// Reads one or two digits; advances `i`.
bool shortNumber(QByteArrayView t, qsizetype &i, int *out)
{
    // At "7/3/2024" with i at 0 it reads 7 and leaves i on the slash; at "14:30" it reads 14.
    if (i >= t.size() || !isDigit(t[i]))
        return false;
    int v = t[i++] - '0';
    if (i < t.size() && isDigit(t[i]))
        v = v * 10 + (t[i++] - '0');
    *out = v;
    return true;
}

bool validDate(int y, int m, int d, qint64 *jd)
{
    // QDate::isValid refuses days such as 2023-02-29, so a Julian day is computed only for a real
    // date.
    if (!QDate::isValid(y, m, d))
        return false;
    *jd = QDate(y, m, d).toJulianDay();
    return true;
}

// v must be 0..99; formatPacketDate splits a year into hundreds and units to meet this.
char *put2(char *o, int v)
{
    o[0] = char('0' + v / 10);
    o[1] = char('0' + v % 10);
    return o + 2;
}

} // namespace

namespace PacketValue {

QByteArrayView trimmed(QByteArrayView t)
{
    qsizetype b = 0, e = t.size();
    while (b < e && isBlank(t[b]))
        ++b;
    while (e > b && isBlank(t[e - 1]))
        --e;
    return t.sliced(b, e - b);
}

// std::from_chars takes no leading plus, so it is dropped here; the check below refuses empty text
// and a minus not followed by a digit.
bool parseInteger(QByteArrayView t, qint64 *v)
{
    if (t.startsWith('+'))
        t = t.sliced(1);
    if (t.isEmpty() || (t[0] == '-' && (t.size() == 1 || !isDigit(t[1]))))
        return false;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), *v);
    // An overflow gives result_out_of_range and trailing bytes leave ptr short of the end, so
    // "12a" and "99999999999999999999" both fail.
    return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

bool parseFloat(QByteArrayView t, double *v)
{
    if (t.startsWith('+'))
        t = t.sliced(1);
    if (t.isEmpty())
        return false;
    QByteArray copy;
    // A comma becomes a point only when no point is present: "1,5" reads as 1.5, while "1.234,5"
    // fails. `copy` owns the replaced bytes while `t` views them.
    if (t.contains(',')) {
        if (t.contains('.'))
            return false;
        copy = t.toByteArray();
        copy.replace(',', '.');
        t = copy;
    }
    const qsizetype first = t[0] == '-' ? 1 : 0;
    if (first >= t.size() || !(isDigit(t[first]) || t[first] == '.'))
        return false; // no "inf", "nan" or hexadecimal forms
    const auto r = std::from_chars(t.data(), t.data() + t.size(), *v);
    return r.ec == std::errc() && r.ptr == t.data() + t.size() && std::isfinite(*v);
}

bool parseDecimal(QByteArrayView t, QByteArray *normalized)
{
    // Example: "-007,50" gives ip "7" and fp "50", so "-7.50"; "-0,00" is zero and gives "0.00";
    // ".5" gives "0.5"; "5." has no fraction digits and gives "5".
    bool neg = false;
    if (!t.isEmpty() && (t[0] == '-' || t[0] == '+')) {
        neg = t[0] == '-';
        t = t.sliced(1);
    }
    qsizetype sep = -1;
    int count = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (isDigit(t[i])) {
            ++count;
        } else if ((t[i] == '.' || t[i] == ',') && sep < 0) {
            sep = i;
        } else {
            return false;
        }
    }
    // Empty text or a lone separator has no digits and fails.
    if (count == 0)
        return false;
    QByteArrayView ip = sep < 0 ? t : t.first(sep);
    const QByteArrayView fp = sep < 0 ? QByteArrayView() : t.sliced(sep + 1);
    // Leading zeros go but one digit stays, so "000" becomes "0".
    while (ip.size() > 1 && ip[0] == '0')
        ip = ip.sliced(1);
    bool zero = true;
    for (char c : ip)
        zero = zero && c == '0';
    for (char c : fp)
        zero = zero && c == '0';
    QByteArray out;
    out.reserve(t.size() + 2);
    if (neg && !zero)
        out.append('-');
    if (ip.isEmpty())
        out.append('0');
    else
        out.append(ip);
    if (!fp.isEmpty()) {
        out.append('.');
        out.append(fp);
    }
    *normalized = out;
    return true;
}

QByteArray canonicalDecimal(QByteArrayView n)
{
    // Only zeros after a point are trimmed, so "100" keeps its zeros while "7.50" becomes "7.5"
    // and "3.000" becomes "3".
    if (n.contains('.')) {
        while (n.endsWith('0'))
            n.chop(1);
        if (n.endsWith('.'))
            n.chop(1);
    }
    // A trimmed "-0.00" becomes "-0", mapped here to "0" so that equal values give equal bytes.
    if (n == "-0")
        return QByteArrayLiteral("0");
    return n.toByteArray();
}

bool parseDate(QByteArrayView t, qint64 *jd)
{
    // The forms are told apart by length and separators: "20240305", "2024-03-05", then d/M/yyyy
    // such as "5/3/2024". A ten-byte "05/03/2024" fails the dash test and reaches the third form.
    int y, m, d;
    if (t.size() == 8 && digits(t.data(), 4, &y) && digits(t.data() + 4, 2, &m) &&
        digits(t.data() + 6, 2, &d))
        return validDate(y, m, d, jd);
    if (t.size() == 10 && t[4] == '-' && t[7] == '-' && digits(t.data(), 4, &y) &&
        digits(t.data() + 5, 2, &m) && digits(t.data() + 8, 2, &d))
        return validDate(y, m, d, jd);
    // d/M/yyyy
    qsizetype i = 0;
    if (!shortNumber(t, i, &d) || i >= t.size() || t[i++] != '/')
        return false;
    if (!shortNumber(t, i, &m) || i >= t.size() || t[i++] != '/')
        return false;
    if (t.size() - i != 4 || !digits(t.data() + i, 4, &y))
        return false;
    return validDate(y, m, d, jd);
}

bool parseTime(QByteArrayView t, qint64 *msecs)
{
    qsizetype i = 0;
    int h, mi, s = 0, ms = 0;
    // Hours and minutes take one or two digits each; seconds and any fraction are optional.
    if (!shortNumber(t, i, &h) || i >= t.size() || t[i++] != ':' || !shortNumber(t, i, &mi))
        return false;
    if (i < t.size()) {
        if (t[i++] != ':')
            return false;
        const QByteArrayView rest = t.sliced(i);
        // "14:30:05123" leaves rest "05123", giving s 5 and ms 123.
        if (rest.size() == 5 && digits(rest.data(), 2, &s) && digits(rest.data() + 2, 3, &ms)) {
            // packet form: seconds and milliseconds together
        } else if (rest.size() == 2 && digits(rest.data(), 2, &s)) {
        } else if (rest.size() >= 4 && rest.size() <= 6 && rest[2] == '.' && digits(rest.data(), 2, &s)) {
            const QByteArrayView frac = rest.sliced(3);
            int f;
            if (!digits(frac.data(), int(frac.size()), &f))
                return false;
            // The fraction is scaled to milliseconds: ".5" gives 500, ".12" gives 120, ".123"
            // gives 123.
            ms = frac.size() == 1 ? f * 100 : (frac.size() == 2 ? f * 10 : f);
        } else {
            return false;
        }
    }
    if (h > 23 || mi > 59 || s > 59)
        return false;
    *msecs = ((qint64(h) * 60 + mi) * 60 + s) * 1000 + ms;
    return true;
}

bool parseDateTime(QByteArrayView t, qint64 *value)
{
    // A 'T' is looked for first, then a space. Without either, the text is a date at midnight.
    qsizetype sep = t.indexOf('T');
    if (sep < 0)
        sep = t.indexOf(' ');
    qint64 jd, ms = 0;
    if (sep < 0)
        return parseDate(t, &jd) && (*value = jd * kMsPerDay, true);
    // Blanks around the time are trimmed. Example: "2024-03-05 14:30" gives the Julian day *
    // 86400000 + 52200000.
    if (!parseDate(t.first(sep), &jd) || !parseTime(trimmed(t.sliced(sep + 1)), &ms))
        return false;
    *value = jd * kMsPerDay + ms;
    return true;
}

bool parseBoolean(QByteArrayView t, bool *v)
{
    // The text is compared after ASCII upper-casing, so "sim" is true; empty or other text fails
    // and leaves *v untouched.
    const QByteArray u = t.toByteArray().toUpper();
    if (u == "TRUE" || u == "T" || u == "1" || u == "S" || u == "SIM" || u == "YES" || u == "Y") {
        *v = true;
        return true;
    }
    if (u == "FALSE" || u == "F" || u == "0" || u == "N" || u == "NAO" || u == "NO") {
        *v = false;
        return true;
    }
    return false;
}

quint64 doubleBits(double v)
{
    // -0.0 == 0 holds, so both zeros are stored as bits 0, and every NaN gets one quiet-NaN
    // pattern; equal values then have equal bits.
    if (v == 0)
        return 0;
    if (std::isnan(v))
        return 0x7FF8000000000000ULL;
    return std::bit_cast<quint64>(v);
}

double bitsDouble(quint64 bits)
{
    return std::bit_cast<double>(bits);
}

int formatFloat(double v, char *out)
{
    // `out` must have room for 32 bytes.
    if (!std::isfinite(v)) {
        const char *s = std::isnan(v) ? "NAN" : (v > 0 ? "INF" : "-INF");
        const int n = int(std::strlen(s));
        std::memcpy(out, s, size_t(n));
        return n;
    }
    const double a = std::fabs(v);
    char *end = out + 32;
    // Whole numbers below 1E15 are exact in a qint64 and print with no point: 3.0 gives "3".
    if (a < 1e15 && v == std::trunc(v))
        return int(std::to_chars(out, end, qint64(v)).ptr - out);
    // to_chars without a precision gives the shortest text that reads back exactly: 0.1 gives
    // "0.1".
    if (a >= 1e-5 && a < 1e15)
        return int(std::to_chars(out, end, v, std::chars_format::fixed).ptr - out);
    // "1.5e-07" becomes "1.5E-7"
    char tmp[32];
    char *p = std::to_chars(tmp, tmp + sizeof tmp, v, std::chars_format::scientific).ptr;
    int n = 0;
    const char *q = tmp;
    // The mantissa is copied, the 'e' becomes 'E', a plus sign and leading exponent zeros are
    // dropped with one digit kept: 1e20 gives "1E20".
    for (; q < p && *q != 'e'; ++q)
        out[n++] = *q;
    if (q < p) {
        out[n++] = 'E';
        ++q;
        if (*q == '-')
            out[n++] = '-';
        if (*q == '-' || *q == '+')
            ++q;
        while (q + 1 < p && *q == '0')
            ++q;
        while (q < p)
            out[n++] = *q++;
    }
    return n;
}

QByteArray formatFloat(double v)
{
    char buf[32];
    const int n = formatFloat(v, buf);
    return QByteArray(buf, n);
}

QDateTime dateTimeOf(qint64 value)
{
    // Floor division keeps the time in 0..86399999 for negative values: -1 gives day -1 and ms
    // 86399999.
    qint64 day = value / kMsPerDay;
    qint64 ms = value % kMsPerDay;
    if (ms < 0) {
        ms += kMsPerDay;
        --day;
    }
    return QDateTime(QDate::fromJulianDay(day), QTime::fromMSecsSinceStartOfDay(int(ms)), Qt::UTC);
}

qint64 dateTimeValue(const QDateTime &dt)
{
    return dt.date().toJulianDay() * kMsPerDay + dt.time().msecsSinceStartOfDay();
}

int formatPacketDate(qint64 julianDay, char *out)
{
    int y, m, d;
    QDate::fromJulianDay(julianDay).getDate(&y, &m, &d);
    char *o = out;
    // Years 0..9999 are padded to four digits; larger years are written unpadded, and a negative
    // year gets a leading '-'. 2024-03-05 gives "20240305".
    if (y < 0) {
        *o++ = '-';
        y = -y;
    }
    if (y > 9999) {
        o = std::to_chars(o, o + 12, y).ptr;
    } else {
        o = put2(o, y / 100);
        o = put2(o, y % 100);
    }
    o = put2(o, m);
    o = put2(o, d);
    return int(o - out);
}

int formatPacketTime(qint64 msecs, char *out)
{
    // 52205123 gives 14, 30, 5 and 123, written "14:30:05123"; the three millisecond digits are
    // written as one digit then two.
    const int ms = int(msecs % 1000);
    const int s = int(msecs / 1000 % 60);
    const int mi = int(msecs / 60000 % 60);
    const int h = int(msecs / 3600000);
    char *o = put2(out, h);
    *o++ = ':';
    o = put2(o, mi);
    *o++ = ':';
    o = put2(o, s);
    *o++ = char('0' + ms / 100);
    o = put2(o, ms % 100);
    return int(o - out);
}

int formatPacketDateTime(qint64 value, char *out)
{
    // The same floor split as dateTimeOf, then "yyyymmdd", 'T' and the time: 20 bytes for a
    // four-digit year.
    qint64 day = value / kMsPerDay;
    qint64 ms = value % kMsPerDay;
    if (ms < 0) {
        ms += kMsPerDay;
        --day;
    }
    int n = formatPacketDate(day, out);
    out[n++] = 'T';
    return n + formatPacketTime(ms, out + n);
}

} // namespace PacketValue
