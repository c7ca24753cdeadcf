#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>

/// Text forms of the values of a data packet and of the DataSet's setters.
///
/// In a packet: integers in decimal digits; floats with a point ("1234.5", "1.5E-7"); decimals
/// exact with a point; dates "yyyymmdd"; date-times "yyyymmddThh:mm:sszzz" and times
/// "hh:mm:sszzz" (seconds and milliseconds run together: 14:30:05.123 is "14:30:05123");
/// booleans "TRUE"/"FALSE". The parsers also take the forms people type: "dd/MM/yyyy",
/// "yyyy-MM-dd", "hh:mm[:ss[.zzz]]", a decimal comma. They never depend on the machine's locale.
///
/// A date-time is kept as one number: Julian day * 86400000 + milliseconds of the day.
namespace PacketValue {

/// `text` without ASCII blanks at either end.
QByteArrayView trimmed(QByteArrayView text);

bool parseInteger(QByteArrayView t, qint64 *v);
/// Point or comma as the decimal separator (not both); optional exponent.
bool parseFloat(QByteArrayView t, double *v);
/// Optional sign, digits, optional separator (point or comma) and digits. `normalized` gets
/// "-" (only for a non-zero value), the integer digits without leading zeros ("0" at least),
/// and "." with the fraction digits as given.
bool parseDecimal(QByteArrayView t, QByteArray *normalized);
/// A normalized decimal without trailing fraction zeros: equal values give equal bytes.
QByteArray canonicalDecimal(QByteArrayView normalized);
bool parseDate(QByteArrayView t, qint64 *julianDay);
bool parseTime(QByteArrayView t, qint64 *msecs);
bool parseDateTime(QByteArrayView t, qint64 *value);
/// TRUE/FALSE, T/F, 1/0, S/N, SIM/NAO, YES/NO, without regard to case.
bool parseBoolean(QByteArrayView t, bool *v);

/// Bits of a double as a DataSet keeps them (-0 becomes 0, every NaN the same NaN).
quint64 doubleBits(double v);
double bitsDouble(quint64 bits);

/// Shortest text that reads back as the same double: plain digits for whole numbers below
/// 1E15, a point for others between 1E-5 and 1E15, otherwise "1.5E-7". Writes at most 32
/// bytes to `out` and returns how many.
int formatFloat(double v, char *out);
QByteArray formatFloat(double v);

QDateTime dateTimeOf(qint64 value);
qint64 dateTimeValue(const QDateTime &dt);

/// Packet forms; each writes to `out` and returns the length (at most 21 bytes).
int formatPacketDate(qint64 julianDay, char *out);
int formatPacketTime(qint64 msecs, char *out);
int formatPacketDateTime(qint64 value, char *out);

} // namespace PacketValue
