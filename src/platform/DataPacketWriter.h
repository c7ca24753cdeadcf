#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

class DataSet;
class QSaveFile;

/// Writes a DataSet as an XML data packet: the APLIC files, LOG_ERROS.XML and the module's
/// other packet files, in the form the court's program (built on the platform's client dataset)
/// loads.
///
/// Bytes: `<?xml version="1.0" standalone="yes"?>`, two spaces, then the packet on one line with
/// no final line break: `<DATAPACKET Version="2.0"><METADATA><FIELDS>` one
/// `<FIELD attrname=".." fieldtype=".." .../>` per field (text: fieldtype "string" and WIDTH;
/// integer "i4"; float "r8"; a type read from a packet is written back as read), `</FIELDS>`,
/// `<PARAMS/>`, `</METADATA><ROWDATA>`, one `<ROW .../>` per row in append order with one
/// attribute per field that has a value, `</ROWDATA></DATAPACKET>`. Windows-1252 with no
/// encoding declaration; in attribute values < > & ' " CR LF TAB and backslash are written as
/// &lt; &gt; &amp; &apos; &quot; &#013; &#010; &#009; &#092; (other control characters as
/// &#0NN;, and in a string.uni field a character outside the code page as &#N;). Values: see
/// PacketValue. Pending changes of the dataset are written as if merged (no change log).
///
/// Streaming: begin(), then writeRows() as often as needed (for instance after each block of
/// rows, clearing the dataset in between, so memory does not grow with the file), then
/// commit(). Rows are formatted into one buffer that goes to the file in large writes. The file
/// is written under a temporary name in the same folder and renamed into place by commit(); a
/// failure, cancel() or a writer destroyed before commit() leaves the earlier file, or none.
class DataPacketWriter
{
public:
    /// A writer of the file `path` (a native path).
    explicit DataPacketWriter(const QString &path);
    ~DataPacketWriter();
    DataPacketWriter(const DataPacketWriter &) = delete;
    DataPacketWriter &operator=(const DataPacketWriter &) = delete;

    /// Opens the temporary file and writes the header and METADATA of `layout`'s fields.
    [[nodiscard]] bool begin(const DataSet &layout);
    /// Writes every row of `rows` (same fields as the layout), in append order; deleted rows are
    /// left out, a filter is ignored.
    [[nodiscard]] bool writeRows(const DataSet &rows);
    /// Closes the packet and renames the file into place.
    [[nodiscard]] bool commit();
    /// Drops the temporary file.
    void cancel();
    /// The Portuguese message of the last failure, naming the file.
    QString errorString() const { return m_error; }

    /// Writes `ds` to `path` in one go.
    [[nodiscard]] static bool save(const DataSet &ds, const QString &path, QString *error = nullptr);
    /// The bytes `save` would write.
    static QByteArray toByteArray(const DataSet &ds);

private:
    struct Column;
    explicit DataPacketWriter(std::nullptr_t);
    void prepare(const DataSet &layout);
    void writeHeader(const DataSet &layout);
    void writeRowsTo(const DataSet &rows);
    void ensure(qsizetype n);
    bool flush();
    void put(const char *p, qsizetype n);
    void put(QByteArrayView v) { put(v.data(), v.size()); }
    void putEscaped(const char *p, qsizetype n);
    void putUnicodeEscaped(QByteArrayView utf8);
    bool fail(const QString &detail);

    QString m_path;
    std::unique_ptr<QSaveFile> m_file;
    std::vector<Column> m_cols;
    QByteArray m_buf;
    qsizetype m_used = 0;
    qsizetype m_threshold = 1 << 20;
    bool m_toMemory = false;
    bool m_failed = false;
    bool m_begun = false;
    QString m_error;
};
