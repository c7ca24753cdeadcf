#pragma once

#include "platform/DataSet.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

class QSqlRecord;

/// Reading a query's result into the in-memory dataset, as a screen opens its client dataset.
///
/// The whole result is read at once (the screens edit tables of a few thousand rows at most);
/// large results that are walked once belong to a forward-only query instead. Values keep their
/// exact form: NUMERIC columns become decimal fields holding the database's text.
namespace ConsultaDataSet {

/// The dataset fields of a result's columns: texts with their width in characters (the driver
/// reports UTF-8 bytes), integers, exact decimals with their scale, reals, dates, timestamps,
/// times, and blobs as memos (the module's blobs hold text).
QList<FieldDef> campos(const QSqlRecord &registro);

/// Runs `sql` with `parametros` bound in order and puts the result into `ds`, replacing its
/// fields and rows. Listeners stay attached, and the selected sort order is kept when its
/// fields still exist. The change log starts empty and the cursor is on the first row.
/// Returns false with `erro` set (the server's text) when the query fails: when it cannot run,
/// `ds` is left as it was; when reading its rows fails half way, `ds` is left empty.
[[nodiscard]] bool abrir(const QSqlDatabase &db, const QString &sql, const QVariantList &parametros,
                         DataSet &ds, QString *erro = nullptr);

} // namespace ConsultaDataSet
