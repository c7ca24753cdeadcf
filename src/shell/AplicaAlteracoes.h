#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class DataSet;

/// The table that receives a dataset's pending changes and the columns that find a row.
struct DestinoAlteracoes
{
    QString tabela;    ///< a table of the database (never taken from input)
    QStringList chave; ///< columns that identify a row; empty: the table's primary key, or
                       ///< every column (memos excepted) when the table has none
};

/// What applying a change log did.
struct ResultadoAplicacao
{
    int erros = 0;         ///< changes that failed
    QStringList mensagens; ///< one text per failure: the database's, or why the row count was wrong
    /// The key columns of each inserted row as the database stored them (a CODIGO 0 numbered by
    /// its trigger), in the order of the inserts.
    QList<QVariantMap> chavesInseridas;
};

/// Applies the change log of `ds` (appended, edited and deleted rows) to `destino.tabela` with
/// INSERT, UPDATE and DELETE statements in which every value is a bound parameter. Runs inside
/// the caller's transaction and neither commits nor rolls back; the dataset is not changed.
///
/// Only the dataset's fields that are columns of the table are written (a query may carry more).
/// An update sets the fields that changed; it and a delete find their row by the original values
/// of the key columns. A statement that finds no row is a failure (another user changed or
/// removed it). When the row is found by all its columns, a statement that touches more than one
/// row is a failure too: the table holds identical rows and the change would reach them all.
///
/// Failures are counted and the remaining changes still tried, unless `limiteErros` (>= 0) is
/// reached. Exact decimals travel as text and are converted by the database, never through a
/// floating-point number.
ResultadoAplicacao aplicarAlteracoes(const QSqlDatabase &db, const DataSet &ds,
                                     const DestinoAlteracoes &destino, int limiteErros = -1);

/// True for a plain SQL identifier (letters, digits, "_" and "$", not starting with a digit).
bool identificadorValido(const QString &nome);
