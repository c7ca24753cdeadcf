#pragma once

#include "shell/Decimal.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <functional>
#include <span>

/// The LRF citizen files: which files the set has, the two-month period, the entity filter, the
/// query of each file and the text of its lines.
///
/// Everything here is pure text building: nothing opens the database or a file. Dates and entity
/// numbers are never written into the query text; they travel as values bound to its "?" markers,
/// in the order the markers appear.
namespace Lrf {

/// The files of the set, in the order a run produces them.
enum class Arquivo {
    DedOrcd,
    DivRzda,
    DedRzda,
    DesOrcd,
    DesRzda,
    DfsOrcd,
    DfsRzda,
    DprOrcd,
    DprRzda,
    DsoOrcd,
    DsaOrcd,
    RecOrcd,
    RecRzda,
};

struct InfoArquivo
{
    Arquivo arquivo;
    const char16_t *rotulo; ///< the text of its box ("Ded_orcd.txt")
    bool produzido;         ///< false for the three files offered but not produced
};

/// Every file in the run's order.
std::span<const InfoArquivo> arquivos();
const InfoArquivo &info(Arquivo a);
/// The file's name as written: the box's text in upper case ("DED_ORCD.TXT").
QString nomeArquivo(Arquivo a);

/// The four dates of a two-month period of the financial year: month 1 is 2b+1, month 2 is 2b+2
/// for the period index b (0 to 5).
struct Periodo
{
    QDate inicio1, fim1, inicio2, fim2;

    /// The period of index `indice` (0 to 5) of year `ano`; an invalid period (null dates) for an
    /// index outside 0..5.
    static Periodo doBimestre(int ano, int indice);
    bool valido() const { return inicio1.isValid(); }
};

/// A query text with the values of its markers.
struct Consulta
{
    QString sql;
    QVariantList valores;

    Consulta &operator+=(const Consulta &o)
    {
        sql += o.sql;
        valores += o.valores;
        return *this;
    }
    Consulta &operator+=(const QString &texto)
    {
        sql += texto;
        return *this;
    }
};

/// The most entities one run takes.
inline constexpr int kMaximoEntidades = 50;

/// The entity filter on column `campo`: " and ( campo = ? or  campo = ?)" with one value per
/// entity; empty for no entity (every entity's rows).
Consulta filtroEntidades(const QString &campo, const QList<int> &entidades);

/// The query of a produced file.
Consulta consulta(Arquivo a, const Periodo &p, const QList<int> &entidades);

/// A revenue code as the files write it: characters 1, 2, 3, 4, 6-7 and 9-10 joined by "."
/// ("9721.01.02.00" gives "9.7.2.1.01.02"); a short code gives short or empty pieces.
QString codigoReceita(QStringView codigo);

/// An amount with two places (half away from zero), no thousands separator, a "-" first when
/// negative (never "-0,00") and `separador` before the cents.
QString valor(const Decimal &v, QChar separador);

/// A column's value as an amount: null or empty is zero.
Decimal decimal(const QVariant &v);

/// The fields of one line of file `a` from one row of its query (`coluna` gives a column's value
/// by name), each formatted as the file writes it.
QStringList campos(Arquivo a, const std::function<QVariant(const char *)> &coluna, QChar separador);

/// A line: every field followed by ";", then CR LF, in Windows-1252.
QByteArray linha(const QStringList &campos);

} // namespace Lrf
