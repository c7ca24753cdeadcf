#pragma once

#include <QString>
#include <QStringList>

/// The program's folder: where ZUNA.INI, PARAM_TCEMT.XML and LOG_ERROS.XML live.
///
/// It is the executable's folder unless the environment variable TCEMT_HOME or the
/// command-line option --pasta-programa names another; an installed program (the package's
/// /usr/bin) uses the user's data folder instead, ~/.local/share/tcemt. The value is a native path that ends
/// with "/". This is process-wide state set once at start-up (like the financial year).
namespace Programa {

/// The program's folder, ending with a separator.
QString pasta();

/// Overrides the folder (the --pasta-programa option; tests). An empty text restores the rule.
void definirPasta(const QString &pasta);

/// Removes "--pasta-programa DIR" (or "--pasta-programa=DIR") from the arguments and applies it.
/// Returns false with `erro` set when the option has no value.
[[nodiscard]] bool aplicarOpcaoPasta(QStringList &args, QString *erro = nullptr);

/// Call before the application object. Without XDG_RUNTIME_DIR (a console, a service, a
/// container) Qt warns on every start and falls back to a folder in /tmp; the program names a
/// private folder of its own instead (created with owner-only access), so that what the command
/// line prints is the program's own.
void prepararAmbiente();

/// The version of this build, e.g. "0.1.0".
QString versao();

} // namespace Programa
