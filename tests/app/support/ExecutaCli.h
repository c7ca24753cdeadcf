#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

/// Runs the built `tcemt-cli` as a user would, in its own process.
struct ExecucaoCli
{
    int status = -1;  ///< exit status; -1 when it did not start or crashed
    QByteArray saida; ///< what it printed on stdout
    QByteArray erros; ///< what it printed on stderr
    QString falha;    ///< why it did not run to its end (empty when it did)

    /// stdout and stderr, for a failure message.
    QString textos() const;
};

namespace Cli {

/// The executable built with the tests.
QString executavel();

/// Runs `tcemt-cli args...` and waits for it (ten minutes at most). TCEMT_HOME is removed from
/// its environment, so only `--pasta-programa` chooses the program's folder, and it gets a
/// private XDG_RUNTIME_DIR, so Qt prints no warning about the session.
ExecucaoCli executar(const QStringList &args);

} // namespace Cli
