#pragma once

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <utility>

/// What the shared lookups of the generators read once instead of once per source row: the
/// court's revenue accounts (kept for the whole run, as the revenue-code translation keeps its
/// query open) and the registered laws (kept for the file in progress).
///
/// The frame owns one. It forgets the laws when a file starts and everything when a run starts,
/// so a lookup never answers from an earlier run. It decides nothing; the lookups in Consultas
/// do. Whoever changes TCEMT_LEI between two lookups of the same file calls `limparLeis()`.
class CacheConsultas
{
public:
    /// Forgets everything (a new run).
    void limpar();
    /// Forgets the laws (a new file).
    void limparLeis();

    /// The court's revenue accounts of CONPLA_TCE (BALCO beginning with "4"), BALCO to TIPO,
    /// read on first use. Throws std::runtime_error with the server's text when the query fails.
    const QHash<QString, QString> &contasReceita(QSqlDatabase db);

    /// Whether law `lei` is in TCEMT_LEI for entity `empresa`, or for any entity when there is
    /// none. Throws std::runtime_error when the table cannot be read.
    bool leiCadastrada(QSqlDatabase db, qint64 lei, std::optional<qint64> empresa);

private:
    std::optional<QHash<QString, QString>> m_contasReceita;
    bool m_leisLidas = false;
    QSet<qint64> m_leis;
    QSet<std::pair<qint64, qint64>> m_leisPorEmpresa; // (entity, law)
};
