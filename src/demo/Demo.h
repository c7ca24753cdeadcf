#pragma once

#include <QSqlDatabase>
#include <QString>

#include <functional>

/// Builds a complete demonstration installation in a folder: ZUNA.INI of a local installation,
/// the year's folder with an embedded Firebird database holding the schema and deterministic
/// demo data, PARAM_TCEMT.XML pointing at a court reference folder with the sample tables, and
/// TCEMTPARAM.INI. The folder then serves as the program's folder (--pasta-programa).
///
/// The same options always give the same data, so runs can be compared and benchmarked;
/// `escala` multiplies the volume of the movement tables.
namespace Demo {

struct Opcoes
{
    QString pasta;                        ///< the installation's folder (created when missing)
    QString ano = QStringLiteral("2013"); ///< financial year
    int escala = 1;                       ///< multiplier of the movement volume (1 or more)
    bool substituir = false;              ///< replace an earlier demo database in the folder
};

/// Creates the installation. Returns an empty text on success, else a Portuguese message.
/// `progresso` (optional) receives one line per step.
[[nodiscard]] QString criarInstalacao(const Opcoes &opcoes,
                                      const std::function<void(const QString &)> &progresso = {});

/// Fills an open database (schema and base data already applied) with the demo's movement:
/// allocations, creditors, commitments and their liquidations and payments, revenue, bank
/// accounts, the journal, tenders, contracts and the module's own tables. Returns an empty
/// text or the message of the statement that failed (the transaction is then rolled back).
QString preencher(QSqlDatabase db, const QString &ano, int escala);

/// The folder, under the installation, of the year's database and its side files.
QString pastaAno(const QString &pasta, const QString &ano);

} // namespace Demo
