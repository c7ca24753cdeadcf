#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class DataSet;

/// Compares a folder of outputs with the checked-in expected folder and says, readably, what
/// differs: the file, the record (ROW, counted from 1) and the field (attribute) of a data
/// packet, or the line of a text file.
namespace Golden {

/// One difference. `registro` 0 is about the file as a whole (missing, extra, fields, count);
/// `linha` is set for text files.
struct Diferenca
{
    QString arquivo; ///< path relative to the compared folders, with "/"
    int registro = 0;
    QString campo;
    int linha = 0;
    QString esperado;
    QString obtido;

    /// "MENSAL/EMPENHO.XML, registro 3, campo EMPE_Valor: esperado "10.00", obtido "10.01"".
    QString texto() const;
};

/// Field by field: the fields (name, type, width), the record count, then every field of every
/// record in order. Empty when both hold the same values.
QList<Diferenca> compararPacotes(const QString &nome, const DataSet &esperado, const DataSet &obtido);

/// Line by line (a minimal diff: lines missing and lines added, with their line numbers).
QList<Diferenca> compararTextos(const QString &nome, const QByteArray &esperado, const QByteArray &obtido);

/// Two files: ".XML" files as data packets (then, when every value agrees, their bytes, so a
/// change in how a packet is written is caught too), anything else as text.
QList<Diferenca> compararArquivos(const QString &nome, const QString &esperado, const QString &obtido);

/// Every file of both folders, recursively, in name order: missing files, extra files, and the
/// differences of each file present in both.
QList<Diferenca> compararPastas(const QString &esperado, const QString &obtido);

/// The differences as a report, at most `porArquivo` lines per file (then a count of the rest).
QString relatorio(const QList<Diferenca> &diferencas, int porArquivo = 25);

/// What differs between runs and is normalised before comparing, nothing else:
/// - in LOG_ERROS.XML, the fields DATA and HORA of every record: each must be a moment of the run
///   (between `inicio` and `fim`, to the second) and is then replaced by 01/01/2000 00:00:00; and
///   the temporary root `raiz` inside its texts (messages that name a file) becomes "<RAIZ>";
/// - in the printed output, the temporary root folder `raiz` (as given and with "\" separators)
///   becomes "<RAIZ>", and the run's dates written dd/mm/aaaa become "<DATA>".
struct Normalizacao
{
    QString raiz;
    QDateTime inicio;
    QDateTime fim;
};

/// Normalises the log file `arquivo` in place (see `Normalizacao`). False with `erro` when a
/// DATA or HORA is not a moment of the run, or when the file does not read back and write out
/// to exactly its own bytes (so that only those two fields can change).
bool normalizarLog(const QString &arquivo, const Normalizacao &n, QString *erro);

/// The printed output with the temporary root and the run's dates replaced.
QByteArray normalizarTexto(const QByteArray &texto, const Normalizacao &n);

} // namespace Golden
