#include "ExecutaCli.h"

#include <QProcess>
#include <QProcessEnvironment>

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
