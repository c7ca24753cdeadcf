#include "shell/Programa.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace {
QString g_pasta; // set by --pasta-programa or by tests

QString comBarra(QString p)
{
    p = QDir::fromNativeSeparators(p);
    if (!p.endsWith(u'/'))
        p += u'/';
    return p;
}

/// An installed program (bin next to share/applications/tcemt.desktop) keeps its files in the
/// user's data folder: the executable's folder is the system's, shared by every user.
bool instalado(const QString &pastaExecutavel)
{
    return QFileInfo::exists(pastaExecutavel + QStringLiteral("/../share/applications/tcemt.desktop"));
}
} // namespace

namespace Programa {

QString pasta()
{
    if (!g_pasta.isEmpty())
        return comBarra(g_pasta);
    const QString env = qEnvironmentVariable("TCEMT_HOME");
    if (!env.isEmpty())
        return comBarra(env);
    if (QCoreApplication::instance()) {
        const QString executavel = QCoreApplication::applicationDirPath();
        if (instalado(executavel))
            return comBarra(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                            QStringLiteral("/tcemt"));
        return comBarra(executavel);
    }
    return comBarra(QDir::currentPath());
}

void definirPasta(const QString &p)
{
    g_pasta = p.isEmpty() ? QString() : QDir(p).absolutePath();
}

bool aplicarOpcaoPasta(QStringList &args, QString *erro)
{
    static const QString opt = QStringLiteral("--pasta-programa");
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == opt) {
            if (i + 1 >= args.size()) {
                if (erro)
                    *erro = QStringLiteral("A opção --pasta-programa exige uma pasta.");
                return false;
            }
            definirPasta(args[i + 1]);
            args.remove(i, 2);
            return true;
        }
        if (args[i].startsWith(opt + u'=')) {
            definirPasta(args[i].mid(opt.size() + 1));
            args.removeAt(i);
            return true;
        }
    }
    return true;
}

void prepararAmbiente()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QString pasta = QDir::tempPath() + QStringLiteral("/tcemt-runtime-") + QString::number(getuid());
    QDir().mkdir(pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Only a folder that is ours and closed to others: one made by someone else is not used.
    const QFileInfo info(pasta);
    const auto abertas = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                         QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    if (!info.isDir() || info.isSymLink() || info.ownerId() != getuid() || (info.permissions() & abertas))
        return;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(pasta));
}

QString versao()
{
    return QStringLiteral(TCEMT_VERSION);
}

} // namespace Programa
