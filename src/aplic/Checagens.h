#pragma once

#include <QDate>
#include <QString>

class TDM;
class Mensageiro;

/// The checks made before files are generated: the period's budget revenue and committed
/// expenditure in the suite's tables must agree with the journal in the court's chart
/// (CONDIA_TCE). On a difference the user is told both totals and the answer is false.
namespace Checagens {

/// Dates are texts DD.MM.YYYY; `entidade` is the run's entity number.
[[nodiscard]] bool CONFRONTA_RECEITA_CONTAS_CONDIA_TCE(TDM &dm, Mensageiro &msg, int entidade,
                                                       const QString &inicio, const QString &fim);
[[nodiscard]] bool CONFRONTA_DESPESA_CONTAS_CONDIA_TCE(TDM &dm, Mensageiro &msg, int entidade,
                                                       const QString &inicio, const QString &fim);

/// A date written DD.MM.YYYY (or DD/MM/YYYY) as a QDate; invalid when it is not one.
QDate dataPonto(const QString &texto);

} // namespace Checagens
