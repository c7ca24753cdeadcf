#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextStream>

/// Small helpers of the command line: the output streams, the usage text and "--name value"
/// options.
namespace cli {

/// Exit statuses of `tcemt-cli`. A run reports the worst thing that happened, in this order:
/// aborted (3), stopped by a check (2), a file withheld for errors (1), a type not available in
/// this version (4), everything written (0). Bad options are 64 and write nothing.
enum Saida : int {
    Sucesso = 0,
    ArquivoRetido = 1,
    Parada = 2,
    Abortada = 3,
    TipoIndisponivel = 4,
    Uso = 64,
};

QTextStream &saida();
QTextStream &erros();

/// The usage of every command.
QString uso();

/// Prints `mensagem` and the usage on the error stream; returns `Saida::Uso`.
int erroDeUso(const QString &mensagem);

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

/// Reads `args`; an unexpected argument, an unknown option, a missing value or a switch given a
/// value is reported with the usage on the error stream (false).
bool lerOpcoes(const QStringList &args, const QSet<QString> &comValor, const QSet<QString> &semValor,
               Opcoes &o);

} // namespace cli
