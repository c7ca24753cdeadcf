#pragma once

#include "shell/Decimal.h"

#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

/// The source rows of the generator in progress (`CdsGeral`), streamed from the database.
///
/// The statement runs forward-only; rows are fetched as the generator steps through them, so
/// memory does not grow with the row count. With an entity filter, rows whose EMPRESA column
/// holds another entity are skipped as they arrive. The cursor starts on the first visible row;
/// `eof()` tells when there is none left. Values are read by column name, as text in the
/// program's regional form (what the formatting functions expect) or typed.
///
/// Time spent inside the database (executing and fetching) is measured for profiling.
class ConsultaGeral
{
public:
    ConsultaGeral() = default;

    /// Runs `sql` with the bound `parametros` on `db`. `entidade` > 0 keeps only the rows whose
    /// EMPRESA equals it. Throws std::runtime_error with the server's text on failure.
    void abrir(QSqlDatabase db, const QString &sql, const QVariantList &parametros = {}, int entidade = 0);
    void fechar();

    bool eof() const { return m_eof; }
    /// Moves to the next visible row.
    void next();
    /// Position of the current row among the visible rows, 1 for the first.
    int recNo() const { return m_recno; }

    bool temCampo(const QString &nome) const;
    bool isNull(const QString &nome) const;
    /// The value as the platform's AsString gives it: numbers with a decimal comma, dates as
    /// dd/mm/yyyy, timestamps as "dd/mm/yyyy hh:mm:ss", texts as stored; empty for null.
    QString asString(const QString &nome) const;
    /// Decimal values with a point (as the database gives them); other kinds as `asString`.
    ///
    /// NUMERIC columns come through the driver's double, exact to 15 significant digits: a value
    /// that needs more throws (here and in `asString`) std::runtime_error rather than be read wrong (a query
    /// reads such a column as `CAST(... AS VARCHAR(24))` text instead).
    QString asDecimal(const QString &nome) const;
    qint64 asInteger(const QString &nome) const;
    QDate asDate(const QString &nome) const;
    QVariant value(const QString &nome) const;

    /// Nanoseconds spent in the database since the last `zerarTempo()`.
    qint64 tempoBanco() const { return m_nsBanco; }
    void zerarTempo() { m_nsBanco = 0; }

private:
    int coluna(const QString &nome) const;
    Decimal numero(int c, const QVariant &v) const;
    bool buscar();

    QSqlQuery m_q;
    QHash<QString, int> m_colunas; // upper-case name -> index
    QList<bool> m_decimal;         // per column: an exact decimal
    QList<int> m_casas;            // per column: the places of a NUMERIC column
    int m_colEmpresa = -1;
    int m_entidade = 0;
    int m_recno = 0;
    bool m_eof = true;
    qint64 m_nsBanco = 0;
};

/// The platform's AsString of a database value (see ConsultaGeral::asString).
QString textoRegional(const QVariant &v);
