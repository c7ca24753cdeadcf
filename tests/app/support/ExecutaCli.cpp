#include "ExecutaCli.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

QString ExecucaoCli::textos() const
{
    return QStringLiteral("status %1%2\n--- stdout\n%3\n--- stderr\n%4")
        .arg(status)
        .arg(falha.isEmpty() ? QString() : QStringLiteral(" (") + falha + u')', QString::fromUtf8(saida),
             QString::fromUtf8(erros));
}

namespace Cli {

QString executavel()
{
    return QStringLiteral(TCEMT_BINARY_DIR "/app/tcemt-cli");
}

ExecucaoCli executar(const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("TCEMT_HOME"));
    // A runtime folder of its own (private, as Qt wants it), so that what the tool prints does
    // not depend on the session it runs in.
    const QTemporaryDir runtime;
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(executavel(), args);
    ExecucaoCli r;
    if (!p.waitForStarted(30000)) {
        r.falha = p.errorString();
        return r;
    }
    if (!p.waitForFinished(600000)) {
        r.falha = QStringLiteral("não terminou");
        p.kill();
        p.waitForFinished();
    }
    r.saida = p.readAllStandardOutput();
    r.erros = p.readAllStandardError();
    if (p.exitStatus() != QProcess::NormalExit)
        r.falha = QStringLiteral("terminou de forma anormal");
    else
        r.status = p.exitCode();
    return r;
}

} // namespace Cli
