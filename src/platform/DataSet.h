#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTime>
#include <QVariant>

#include <functional>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

/// What a field holds.
enum class FieldKind : quint8 {
    Text,     ///< text cut to the field's width, kept in Windows-1252 (or any character when `unicode`)
    Integer,  ///< whole number (packet types i1, i2, i4, i8, ui1, ui2, ui4)
    Float,    ///< double (r8)
    Decimal,  ///< exact decimal kept as text with a point (fixed, fixedFMT)
    Date,     ///< calendar date
    DateTime, ///< date and time of day, no time zone
    Time,     ///< time of day
    Boolean,  ///< true or false
    Memo,     ///< long text without width
    Blob,     ///< bytes
};

/// One field of a dataset: its name, kind and width, and what a data packet said about it.
struct FieldDef
{
    QString name;
    FieldKind kind = FieldKind::Text;
    int width = 0;        ///< text: maximum characters (0: no limit); decimal: precision
    int decimals = 0;     ///< decimal: digits after the point
    bool unicode = false; ///< text or memo that keeps characters outside Windows-1252
    QString packetType;   ///< fieldtype read from a packet ("i2", "fixedFMT"...); empty: the kind's own
    QString subtype;      ///< SUBTYPE read from a packet ("Text", "Binary", "Money"...)
    QString packetName;   ///< attrname in the packet when it differs from `name`
    QList<std::pair<QString, QString>> otherAttributes; ///< further FIELD attributes, written back

    static FieldDef text(const QString &name, int width);
    static FieldDef integer(const QString &name);
    static FieldDef real(const QString &name);
    static FieldDef decimal(const QString &name, int precision, int decimals);
    static FieldDef date(const QString &name);
    static FieldDef dateTime(const QString &name);
    static FieldDef time(const QString &name);
    static FieldDef boolean(const QString &name);
    static FieldDef memo(const QString &name);
    static FieldDef blob(const QString &name);

    /// The smallest and largest value an integer field accepts (from its packet type; i4 by default).
    std::pair<qint64, qint64> integerRange() const;
};

/// Raised for a value the field cannot hold, an unknown field name or a call in the wrong state.
/// The message is the Portuguese text shown to the user.
class DataSetError : public std::runtime_error
{
public:
    explicit DataSetError(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

class DataSet;

/// A field named by position or by name (names are found without regard to case).
class FieldRef
{
public:
    FieldRef(int index) : m_index(index) {}
    FieldRef(QStringView name) : m_name(name) {}
    FieldRef(const QString &name) : m_name(name) {}
    template <qsizetype N> FieldRef(const char16_t (&name)[N]) : m_name(name) {}

private:
    friend class DataSet;
    int m_index = -1;
    QStringView m_name;
};

/// Read access to one row's values (a stored row, the original values of a changed row, or
/// the record being edited). Valid until the dataset is next changed.
class RowView
{
public:
    RowView() = default;
    bool isValid() const { return m_cells != nullptr; }
    const DataSet *dataSet() const { return m_ds; }

    bool isNull(FieldRef f) const;
    /// The value as text: numbers with a point, dates as dd/MM/yyyy, booleans as True/False.
    QString asString(FieldRef f) const;
    /// As `asString`, with a decimal comma in float and decimal values.
    QString asRegionalString(FieldRef f) const;
    qint64 asInteger(FieldRef f) const;
    double asFloat(FieldRef f) const;
    QDate asDate(FieldRef f) const;
    QDateTime asDateTime(FieldRef f) const;
    QTime asTime(FieldRef f) const;
    bool asBoolean(FieldRef f) const;
    QByteArray asBytes(FieldRef f) const;
    /// The typed value for binding to SQL: a null QVariant of the field's type when null;
    /// decimals as exact text.
    QVariant value(FieldRef f) const;
    /// True when field `f` holds the same value here and in `other` (both null counts as same).
    bool sameValue(FieldRef f, const RowView &other) const;

private:
    friend class DataSet;
    RowView(const DataSet *ds, const quint64 *cells) : m_ds(ds), m_cells(cells) {}
    const DataSet *m_ds = nullptr;
    const quint64 *m_cells = nullptr;
};

/// The in-memory client dataset: a table of typed rows with a cursor, editing, filter, locate,
/// sorted views and a change log.
///
/// Rows keep the order in which they were appended; an index (or an index field list) gives a
/// sorted view, a filter hides rows. Values live in compact storage: one 8-byte cell per value,
/// texts of up to seven bytes inside the cell and longer ones in shared blocks, so appending
/// hundreds of thousands of rows allocates in large steps only. Texts of a Windows-1252 field
/// are stored encoded (a character outside the code page becomes "?") and cut to the width;
/// an empty text is stored as null.
///
/// The change log records appended, edited and deleted rows with their original values so an
/// editing screen can apply them to the database, then merge (keep the rows as they are) or
/// cancel (restore the originals). Reading and writing files is done by DataPacketReader and
/// DataPacketWriter; this class knows nothing of files, SQL or widgets.
///
/// Not thread-safe; single cursor (no cloned cursors).
class DataSet
{
public:
    enum class State { Browse, Insert, Edit };
    enum class ChangeKind { Insert, Update, Delete };
    enum LocateOption { CaseInsensitive = 0x1, PartialKey = 0x2 };

    /// One pending change: `current` holds the new values (Insert, Update), `original` the old
    /// ones (Update, Delete).
    struct Change
    {
        ChangeKind kind;
        RowView current;
        RowView original;
        /// Fields whose value differs between original and current (Update); every field
        /// otherwise.
        QList<int> changedFields() const;
    };

    /// A named sort order, as the grids' column sort creates them ("idxNOMEAsc", "idxNOMEDec").
    struct IndexDef
    {
        QString name;
        QString fields;               ///< field names separated by ";"
        QString descFields;           ///< fields sorted in descending order
        QString caseInsFields;        ///< fields compared without regard to case
        bool descending = false;      ///< every field descending
        bool caseInsensitive = false; ///< every text field without regard to case
    };

    enum class Event {
        Reset,          ///< structure, order, filter or many rows changed
        RowInserted,    ///< a row appeared at `position`
        RowRemoved,     ///< the row at `position` went away
        RowChanged,     ///< the row at `position` has new values
        CurrentChanged, ///< the cursor moved to `position`
    };
    using Listener = std::function<void(Event, int position)>;
    using Filter = std::function<bool(const RowView &)>;

    explicit DataSet(const QList<FieldDef> &fields = {});
    ~DataSet();
    DataSet(DataSet &&) noexcept;
    DataSet &operator=(DataSet &&) noexcept;
    DataSet(const DataSet &) = delete;
    DataSet &operator=(const DataSet &) = delete;

    // ---- structure
    /// Replaces the fields; every row, index, filter and pending change is dropped.
    void setFields(const QList<FieldDef> &fields);
    const QList<FieldDef> &fields() const { return m_fields; }
    int fieldCount() const { return int(m_fields.size()); }
    const FieldDef &fieldDef(FieldRef f) const { return m_fields.at(field(f)); }
    /// Position of the field (exact name first, then without regard to case), or -1.
    int fieldIndex(QStringView name) const;
    /// Position of the field; raises DataSetError when there is no such field.
    int field(FieldRef f) const;
    /// PARAMS attributes read from a packet (other than its change log), written back on save.
    const QList<std::pair<QString, QString>> &packetParams() const { return m_params; }
    void setPacketParams(const QList<std::pair<QString, QString>> &params) { m_params = params; }

    /// Removes every row and pending change (keeps fields, indexes and filter). Storage is kept
    /// for reuse, so a dataset that is filled, written and cleared in turns does not grow.
    void clear();
    /// Reserves room for `rows` rows.
    void reserve(int rows);

    // ---- rows and cursor
    /// Rows visible through the filter.
    int recordCount() const;
    bool isEmpty() const { return recordCount() == 0; }
    /// Cursor position among the visible rows (0-based), -1 when there is none.
    int position() const { return m_pos; }
    /// Moves to a visible row; false when out of range.
    bool setPosition(int position);
    int recNo() const { return m_pos + 1; }
    void first();
    void last();
    bool next();
    bool prior();
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }

    /// The current row (the record being edited while inserting or editing); invalid when empty.
    RowView current() const;
    /// A visible row by position.
    RowView row(int position) const;

    // ---- values of the current row
    bool isNull(FieldRef f) const { return current().isNull(f); }
    QString asString(FieldRef f) const { return current().asString(f); }
    QString asRegionalString(FieldRef f) const { return current().asRegionalString(f); }
    qint64 asInteger(FieldRef f) const { return current().asInteger(f); }
    double asFloat(FieldRef f) const { return current().asFloat(f); }
    QDate asDate(FieldRef f) const { return current().asDate(f); }
    QDateTime asDateTime(FieldRef f) const { return current().asDateTime(f); }
    QTime asTime(FieldRef f) const { return current().asTime(f); }
    bool asBoolean(FieldRef f) const { return current().asBoolean(f); }
    QByteArray asBytes(FieldRef f) const { return current().asBytes(f); }
    QVariant value(FieldRef f) const { return current().value(f); }

    // ---- editing (setters need Insert or Edit state and raise DataSetError on bad values)
    State state() const { return m_state; }
    /// Starts a new row, placed after the last one (posts a pending edit first).
    void append();
    /// Starts editing the current row.
    void edit();
    /// Stores the record being inserted or edited.
    void post();
    /// Drops the record being inserted or edited.
    void cancel();
    /// Deletes the current row.
    void remove();

    /// Text into any kind: converted to numbers, dates ("dd/MM/yyyy" or "yyyy-MM-dd") and so on;
    /// an empty text gives null.
    void setString(FieldRef f, QStringView text);
    void setInteger(FieldRef f, qint64 v);
    void setFloat(FieldRef f, double v);
    void setDate(FieldRef f, QDate v);
    void setDateTime(FieldRef f, const QDateTime &v);
    void setTime(FieldRef f, QTime v);
    void setBoolean(FieldRef f, bool v);
    void setBytes(FieldRef f, QByteArrayView v);
    void setNull(FieldRef f);
    /// Dispatches on the variant's type; a null variant gives null.
    void setValue(FieldRef f, const QVariant &v);

    // ---- sorting
    void addIndex(const IndexDef &index);
    /// Drops every index definition (and the selected index).
    void clearIndexDefs();
    const QList<IndexDef> &indexDefs() const { return m_indexDefs; }
    /// Selects an index by name ("" for the append order); raises DataSetError for an unknown name.
    void setIndexName(const QString &name);
    QString indexName() const { return m_indexName; }
    /// Orders by a field list ("A;B", ascending); replaces the selected index.
    void setIndexFieldNames(const QString &fields);
    QString indexFieldNames() const { return m_indexFieldNames; }

    // ---- filter
    void setFilter(Filter filter);
    /// Keeps the rows whose fields equal the values (converted to each field's kind first, as
    /// locate does; an empty value matches null).
    void setFilterEquals(const QStringList &fields, const QStringList &values);
    void clearFilter();
    bool isFiltered() const { return bool(m_filter); }

    // ---- locate
    /// Moves to the first visible row whose fields ("A;B") hold the values; false (cursor
    /// unchanged) when none does. Values are converted to each field's kind before comparing.
    bool locate(const QString &fields, const QStringList &values, int options = 0);
    /// Position of that row, or -1; the cursor is not moved.
    int find(const QString &fields, const QStringList &values, int options = 0) const;
    /// `resultField` of the first row whose fields hold the values; empty when none.
    QString lookup(const QString &fields, const QStringList &values, FieldRef resultField) const;

    // ---- change log
    bool logChanges() const { return m_logChanges; }
    void setLogChanges(bool on) { m_logChanges = on; }
    bool hasChanges() const;
    int changeCount() const;
    /// Pending changes in the order they were first made.
    QList<Change> changes() const;
    /// Keeps the rows as they are and forgets the changes (after they were applied).
    void mergeChangeLog();
    /// Discards every pending change: appended rows go, edited and deleted rows come back.
    void cancelUpdates();

    // ---- observers (grids)
    int addListener(Listener listener);
    void removeListener(int id);

    /// Bulk filling for packet readers: rows are stored as given, without cursor moves,
    /// notifications or index upkeep, until finish(). Conversions raise DataSetError.
    class Loader
    {
    public:
        explicit Loader(DataSet &ds) : m_ds(ds) {}
        /// A new stored row, every value null; returns its id.
        int newRow();
        quint64 *cells(int id);
        quint64 textFromCp1252(int field, QByteArrayView bytes);
        quint64 textFromUtf8(int field, QByteArrayView bytes);
        /// A number, date, time, boolean or decimal from its ASCII text.
        quint64 scalar(int field, QByteArrayView text);
        quint64 bytes(QByteArrayView bytes);
        void markInserted(int id);
        void markDeleted(int id);
        /// Row `id` holds original values; modify() later gives it its new ones.
        void markOriginal(int id);
        /// Keeps the current values of row `id` as its originals and marks it edited.
        void modify(int id);
        /// Builds the order and puts the cursor on the first row.
        void finish();

    private:
        DataSet &m_ds;
    };

    // ---- low-level access for the packet reader and writer
    /// Rows in storage (appended, including deleted ones); ids are 0 .. storedRowCount()-1.
    int storedRowCount() const { return int(m_rowCount); }
    /// True when stored row `id` is part of the data (not deleted).
    bool isLiveRow(int id) const;
    RowView storedRow(int id) const;
    /// The cells of a stored row (one per field). Text cells: see textBytes().
    const quint64 *cells(int id) const;
    /// Bytes of a text, memo, blob or decimal cell (empty for null) and whether the packet
    /// writer must escape some of them. The view stays valid until the dataset is changed.
    QByteArrayView textBytes(const quint64 &cell, bool *needsEscape = nullptr) const;
    static constexpr quint64 kNullNumber = 0x8000000000000000ULL;
    static bool isNullCell(FieldKind kind, quint64 cell);

private:
    friend class RowView;
    friend class DataPacketReader;
    friend class Loader;
    struct Arena;
    struct LocateCache;

    void replaceContents(DataSet &&other);
    const quint64 *rowCells(quint32 id) const;
    quint64 *rowCells(quint32 id);
    quint32 newStoredRow();
    void initRow(quint64 *cells) const;
    void rebuildTables();
    void resetData();

    quint64 *editCells(FieldRef f, int *index);
    quint64 makeText(int field, QStringView text);
    quint64 makeTextFromCp1252(int field, QByteArrayView bytes);
    quint64 makeTextFromUtf8(int field, QByteArrayView bytes);
    quint64 storeBytes(QByteArrayView bytes, bool escape);
    quint64 makeFromString(int field, QStringView text);
    quint64 makeFromLatin1(int field, QByteArrayView text);

    // ordering
    bool hasSortKeys() const { return !m_sortFields.empty(); }
    bool rowLess(quint32 a, quint32 b) const;
    int compareCells(int field, quint64 a, quint64 b, bool caseInsensitive) const;
    void applySort(const QList<int> &fields, const QList<bool> &desc, const QList<bool> &caseIns);
    void rebuildOrder();
    void rebuildVisible();
    const std::vector<quint32> &visible() const { return m_filter ? m_visible : m_order; }
    int visiblePosition(quint32 id) const;
    void insertOrdered(std::vector<quint32> &v, quint32 id);
    void eraseOrdered(std::vector<quint32> &v, quint32 id);
    bool passesFilter(quint32 id) const;
    void setCursor(int pos);
    void checkBrowse();
    void changed();
    void notify(Event e, int position);

    // locate
    QList<int> parseFieldList(const QString &fields) const;
    QByteArray keyOfValues(const QList<int> &fields, const QStringList &values, int options,
                           bool *valid) const;
    QByteArray keyOfRow(const QList<int> &fields, quint32 id, int options) const;
    void appendCellKey(QByteArray &key, int field, quint64 cell, int options) const;
    QByteArray foldCase(int field, QByteArrayView v) const;

    // change log
    void noteChange(quint32 id);

    QList<FieldDef> m_fields;
    std::vector<quint64> m_nullRow;
    std::vector<bool> m_fieldCp1252; // text/memo kept in Windows-1252
    QList<std::pair<QString, QString>> m_params;

    // storage: rows in pages of kPageRows rows
    static constexpr int kPageShift = 12;
    static constexpr quint32 kPageRows = 1u << kPageShift;
    std::vector<std::unique_ptr<quint64[]>> m_pages;
    quint32 m_rowCount = 0;
    std::vector<quint8> m_rowState;
    std::unique_ptr<Arena> m_arena;

    // order and cursor
    std::vector<quint32> m_order;   // live rows, sorted
    std::vector<quint32> m_visible; // filtered subset of m_order (used when a filter is set)
    std::vector<int> m_sortFields;
    std::vector<bool> m_sortDesc;
    std::vector<bool> m_sortCaseIns;
    QList<IndexDef> m_indexDefs;
    QString m_indexName;
    QString m_indexFieldNames;
    Filter m_filter;
    int m_pos = -1;
    bool m_eof = true;
    bool m_bof = true;

    // editing
    State m_state = State::Browse;
    std::vector<quint64> m_buffer;
    quint32 m_editId = 0;

    // change log
    bool m_logChanges = true;
    std::vector<quint32> m_changeOrder;
    std::unordered_map<quint32, std::unique_ptr<quint64[]>> m_originals;

    // locate caches and observers
    quint64 m_version = 0;
    mutable std::vector<std::unique_ptr<LocateCache>> m_locateCaches;
    std::vector<std::pair<int, Listener>> m_listeners;
    int m_nextListener = 1;
};
