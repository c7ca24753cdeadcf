#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

/// Creates a new database of the suite from the schema kept in the program (resource ":/db").
///
/// The file is created by the Firebird client library (the embedded engine for a local path,
/// a server for "host:path"), with the WIN1252 character set and dialect 3, owned by the user
/// given; then the schema scripts and, when a year is given, the base data are applied through
/// Qt SQL. It does not open the database for the program (that is the connection's job) and it
/// never overwrites an existing file.
namespace CriaBanco {

/// The suite's built-in user; the settings default to it.
inline constexpr char16_t kUsuarioPadrao[] = u"VHAPGKT6";

struct Opcoes
{
    QString usuario = QString::fromUtf16(kUsuarioPadrao); ///< owner of the new database
    QString senha;            ///< empty for the embedded engine (no password check)
    QString ano;              ///< four digits: apply the base data with this year; empty: schema only
    int tamanhoPagina = 8192; ///< 4096, 8192 or 16384
};

/// Creates `arquivo` (a local path, or "host:path" for a server) and applies the schema and
/// the base data. Returns an empty text on success, else a Portuguese message that says what
/// failed. A file that was created and then failed to receive the schema is removed. The
/// schema goes in with asynchronous writes (fast); the database is handed over with
/// synchronous writes on.
[[nodiscard]] QString criar(const QString &arquivo, const Opcoes &opcoes = {});

/// Creates an empty database file only (no schema, synchronous writes). Returns an empty text
/// or the message.
[[nodiscard]] QString criarArquivo(const QString &arquivo, const Opcoes &opcoes = {});

/// Resource paths of the schema scripts, in the order they are applied.
QStringList scriptsEsquema();

/// Resource paths of the base data scripts, in order.
QStringList scriptsDados();

/// Reads a script (resource or file) as UTF-8 text. Returns an empty text when it is missing.
QString lerScript(const QString &caminho);

/// Splits a script in isql syntax into statements: honours SET TERM, "--" and "/* */" comments,
/// quoted texts and quoted names; drops isql-only commands (SET SQL DIALECT, SET NAMES,
/// SET AUTODDL, COMMIT, ...) and statements that hold only comments.
QStringList divideComandos(const QString &script);

/// Runs the statements of `script` on `db`. With `transacao` all run in one transaction that
/// is committed at the end (data); without it each statement commits on its own (definitions,
/// which later statements depend on). Every "{ANO}" in the script is replaced by `ano` (which
/// must be four digits when the script uses it). Returns an empty text or a Portuguese message
/// naming the script (`nome`), the statement's position and the server's text.
[[nodiscard]] QString executarScript(QSqlDatabase db, const QString &script, const QString &nome,
                                     bool transacao, const QString &ano = {});

} // namespace CriaBanco
