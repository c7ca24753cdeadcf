#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextStream>

/// Small helpers of the command line: the output streams and "--name value" options.
namespace cli {

QTextStream &saida();
QTextStream &erros();

/// Options of a command: "--name value" (or "--name=value") pairs and "--flag" switches.
struct Opcoes
{
    QHash<QString, QString> valores;
    QSet<QString> chaves;

    bool tem(const char *nome) const { return chaves.contains(QString::fromLatin1(nome)); }
    QString valor(const char *nome, const QString &padrao = {}) const
    {
        return valores.value(QString::fromLatin1(nome), padrao);
    }
};

/// Reads `args`; unknown options and missing values are reported on the error stream.
bool lerOpcoes(const QStringList &args, const QSet<QString> &comValor, const QSet<QString> &semValor,
               Opcoes &o);

} // namespace cli
