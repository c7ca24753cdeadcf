#pragma once

#include <QByteArrayView>
#include <QString>

class DataSet;

/// Bounds that keep a damaged or hostile file from exhausting memory or time.
struct DataPacketLimits
{
    qint64 maxFileSize = qint64(1) << 30;    ///< bytes of the file
    int maxDepth = 32;                       ///< nesting of elements
    qsizetype maxAttributeLength = 16 << 20; ///< bytes of one attribute value
    int maxAttributes = 4096;                ///< attributes of one element
    int maxFields = 2048;                    ///< FIELD elements
    qint64 maxMemory = qint64(2) << 30;      ///< memory for the rows read
};

/// Reads an XML data packet into a DataSet: the module's own files, the court's reference
/// tables, PARAM_TCEMT.XML, LOG_ERROS.XML, PPAExecucao.XML and any file the platform's client
/// dataset saved.
///
/// Encoding: Windows-1252 when the file has no encoding declaration (what the platform writes);
/// a declared UTF-8, ISO-8859-1 (read as Windows-1252, its superset) or Windows-1252 is honoured,
/// and a byte-order mark selects UTF-8 or UTF-16.
///
/// Field types: string, string.uni (WIDTH counts bytes: two per character), i1, i2, i4, i8,
/// ui1, ui2, ui4, r4, r8, r10, fixed and fixedFMT (exact decimals with DECIMALS and WIDTH), date,
/// dateTime, time, boolean, and bin.hex: SUBTYPE Text, WideText or Formatted is a memo held as
/// plain text, any other a blob held in base64. An unknown type is kept as text, with its name,
/// so that writing the dataset back keeps the METADATA.
///
/// Change log: a ROW with RowState 4 is a pending insert, 2 a pending delete (kept with its
/// values, not shown), 1 the original of an edited row and 8 its new values (attributes
/// present replace the original's); PARAMS CHANGE_LOG is read and dropped, other PARAMS
/// attributes are kept in DataSet::packetParams().
///
/// The parser accepts XML 1.0 as data packets use it and refuses what they never hold: a
/// DOCTYPE or entity declaration (so no entity expansion), nesting deeper than the limits,
/// oversized attributes or files. Every failure is a Portuguese message naming the file and the
/// line; the reader never throws.
class DataPacketReader
{
public:
    /// Loads `path` into `ds`, replacing its fields and rows (listeners stay attached). On
    /// failure `ds` is left as it was and `error` tells why.
    [[nodiscard]] static bool readFile(const QString &path, DataSet &ds, QString *error,
                                       const DataPacketLimits &limits = {});
    /// The same for a packet already in memory; `name` names it in messages.
    [[nodiscard]] static bool readBytes(QByteArrayView bytes, const QString &name, DataSet &ds,
                                        QString *error, const DataPacketLimits &limits = {});
};
