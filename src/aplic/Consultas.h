#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

class Aplic2013;
class DataSet;

/// The lookups that generators of several domains share: the law lookup, the bank-account type
/// rule, the revenue-code translation and conversion, and two small helpers of the per-row work
/// (a court document beside the files, an integer field from text).
///
/// They read through the frame (its connection, its reference table `CdsVer`, its cache) and
/// report through its log, against the source row the caller names. They never open files or
/// connections of their own and never keep a result from one call for the next.
namespace Consultas {

/// The court's law number for a law of the module's law table: the law zero-padded to five
/// digits, "/" and the year as given ("00012/2013"), or empty. The law is looked up for
/// `empresa` (any entity when it is empty). With `relatar`, an unregistered law logs "Lei não
/// esta cadastrada na tabela de Leis (Lei:<lei>)" and an empty law or year logs "Lei/Ano não pode
/// ser vazio" with the resolver of `tipo` ("ORCAMENTO", "PPA", "LDO", "LEI", "CONSELHO",
/// "BENEFICIO", "CONTRIBUICAO", "REMUNERACAO", "SCI", "DIVIDAPUBLICA", "PATRIMONIO"; another
/// kind logs nothing). An entity that is not a number is logged as an error of the row.
QString VerificaLEI(Aplic2013 &g, const QString &tipo, const QString &lei, const QString &ano,
                    const QString &empresa, int registro, bool relatar);

/// The one-character type of a bank or cash account from "<classification>-<ledger prefix>"
/// (`Coalesce(classpi, 0)||'-'||SUBSTRING(BALCO FROM 1 FOR 4)`): the user's classification
/// when there is one, else "1" for 3114, "4" for 3121 and "3" for anything else.
QString AchaTipoContaContabil(QStringView texto);

/// An account code padded on the right with "0" to 11 characters (a longer one unchanged).
QString TAM(QStringView texto);

/// Translates a suite revenue code (digits and dots) into the court's revenue-classification
/// code over the court's revenue accounts (`contas`: BALCO to TIPO). `CodRec` becomes the
/// court's code in the dotted form d.d.d.d.dd.dd.dd; true when a usable account was found.
/// When none was, `CodRec` becomes the suite's own code in that form and the answer is false.
bool DEVOLVE_CODRE(const QHash<QString, QString> &contas, QString &CodRec);
/// The same over the court's revenue accounts of the run (read once per run).
bool DEVOLVE_CODRE(Aplic2013 &g, QString &CodRec);

/// The court's revenue code of a suite revenue code; a warning is logged when it cannot be
/// translated or is not in ESPECIFICACAO_RECEITA, which the caller has loaded into `CdsVer`.
QString ProcuraReceitaManual(Aplic2013 &g, const QString &codigo, int registro);

/// Whether a document named `nome` (reduced to its base name) lies in the group's folder of the
/// output root (`Caminho` + `Pasta`).
bool ExisteNaPasta(const Aplic2013 &g, const QString &nome);

/// Sets an integer field from a text of the source row. A text that is not a whole number the
/// field can hold is logged as an error of the row with `resolver` (the field stays empty) and
/// the answer is false.
bool atribuirInteiro(Aplic2013 &g, DataSet &ds, const QString &campo, const QString &valor,
                     const QString &resolver, int registro);

} // namespace Consultas
