#pragma once

#include <QString>

class Aplic2013;

/// Lookups of the expenditure files that other domains also call.
namespace Despesa {

/// The name of the first creditor (lowest code) whose CPF/CNPJ is `cnpj`, as the creditor
/// register writes it; empty when no creditor has it.
QString AchaCNPJFornecedor(Aplic2013 &g, const QString &cnpj);

/// The receipt date check of a liquidation: when liquidation `numSub` of commitment `nempg`
/// (of the run's entity, a service or material element) is documented by a receipt, the date of
/// its payment order must be the liquidation date `dataLiq` (dd/mm/yyyy); otherwise a warning is
/// logged against the current source row.
void VerificaDataPagamento(Aplic2013 &g, const QString &nempg, const QString &numSub, const QString &dataLiq);

} // namespace Despesa
