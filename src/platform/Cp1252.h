#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

/// Windows-1252, the code page of the suite's files: INI files, data packets, court tables.
///
/// Qt's own converters do not cover it, so this is a small table-driven codec. Decoding never
/// fails (the five unassigned bytes map to the C1 control of the same value, as Windows does);
/// encoding writes "?" for every character the code page lacks.
namespace Cp1252 {

/// Decodes Windows-1252 bytes.
QString decode(QByteArrayView bytes);

/// Encodes text; a character outside the code page becomes "?".
QByteArray encode(QStringView text);

/// Appends the encoding of `text` to `out` (no intermediate allocation).
void appendEncoded(QByteArray &out, QStringView text);

/// The byte of one character, or '?' when the code page lacks it.
char encodeChar(char16_t c);

/// True when every character of `text` exists in the code page.
bool representable(QStringView text);

} // namespace Cp1252
