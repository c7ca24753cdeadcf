#include "shell/ConsultaDataSet.h"

#include "shell/Decimal.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace ConsultaDataSet {

QList<FieldDef> campos(const QSqlRecord &registro)
{
    QList<FieldDef> out;
    out.reserve(registro.count());
    for (int i = 0; i < registro.count(); ++i) {
        const QSqlField f = registro.field(i);
        const QString nome = f.name();
        FieldDef d;
        switch (f.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Short:
            d = FieldDef::integer(nome);
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            // NUMERIC and DECIMAL: length is the precision, precision the scale.
            d = f.precision() > 0 ? FieldDef::decimal(nome, qMax(1, int(f.length())), f.precision())
                                  : FieldDef::real(nome);
            break;
        case QMetaType::QDate:
            d = FieldDef::date(nome);
            break;
        case QMetaType::QDateTime:
            d = FieldDef::dateTime(nome);
            break;
        case QMetaType::QTime:
            d = FieldDef::time(nome);
            break;
        case QMetaType::QByteArray:
            d = FieldDef::memo(nome);
            break;
        default: {
            // The driver talks UTF-8 and reports four bytes per character.
            const int bytes = int(f.length());
            d = FieldDef::text(nome, bytes >= 4 && bytes % 4 == 0 ? bytes / 4 : qMax(0, bytes));
            break;
        }
        }
        // A character the database cannot hold is refused by it, never changed here.
        if (d.kind == FieldKind::Text || d.kind == FieldKind::Memo)
            d.unicode = true;
        out.append(d);
    }
    return out;
}

namespace {

void atribuir(DataSet &ds, int i, const QVariant &v)
{
    if (v.isNull()) {
        ds.setNull(i);
        return;
    }
    switch (ds.fieldDef(i).kind) {
    case FieldKind::Memo:
    case FieldKind::Text:
        ds.setString(i,
                     v.typeId() == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray()) : v.toString());
        break;
    case FieldKind::Decimal:
        // The driver writes a round amount with an exponent ("1e+05"); the field takes plain text.
        if (const auto d = Decimal::deVariant(v))
            ds.setString(i, d->texto());
        else
            ds.setString(i, v.toString());
        break;
    default:
        ds.setValue(i, v);
    }
}

} // namespace

bool abrir(const QSqlDatabase &db, const QString &sql, const QVariantList &parametros, DataSet &ds,
           QString *erro)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    bool ok = q.prepare(sql);
    if (ok) {
        for (qsizetype i = 0; i < parametros.size(); ++i)
            q.bindValue(int(i), parametros[i]);
        ok = q.exec();
    }
    if (!ok) {
        if (erro)
            *erro = q.lastError().text();
        return false;
    }

    const QList<DataSet::IndexDef> indices = ds.indexDefs();
    const QString indice = ds.indexName();
    const QString ordem = ds.indexFieldNames();
    const bool registrar = ds.logChanges();

    ds.setFields(campos(q.record()));
    ds.setLogChanges(false);
    const int n = ds.fieldCount();
    try {
        while (q.next()) {
            ds.append();
            for (int i = 0; i < n; ++i)
                atribuir(ds, i, q.value(i));
            ds.post();
        }
    } catch (const DataSetError &e) {
        ds.cancel();
        ds.clear();
        ds.setLogChanges(registrar);
        if (erro)
            *erro = e.message();
        return false;
    }
    ds.setLogChanges(registrar);
    if (q.lastError().isValid()) {
        // Fetching stopped half way: no partial result is shown as if it were the table.
        ds.clear();
        if (erro)
            *erro = q.lastError().text();
        return false;
    }

    // The sort order the user chose survives a reload.
    try {
        for (const DataSet::IndexDef &d : indices)
            ds.addIndex(d);
        if (!indice.isEmpty())
            ds.setIndexName(indice);
        else if (!ordem.isEmpty())
            ds.setIndexFieldNames(ordem);
    } catch (const DataSetError &) {
        ds.clearIndexDefs();
    }
    if (!ds.isEmpty())
        ds.first();
    return true;
}

} // namespace ConsultaDataSet
