#pragma once

#include <QHash>
#include <QString>

class Aplic2013;

/// Lookups of the expenditure files that other domains also call.
namespace Despesa {

/// The name of the first creditor (lowest code) whose CPF/CNPJ is `cnpj`, as the creditor
/// register writes it; empty when no creditor has it.
QString AchaCNPJFornecedor(Aplic2013 &g, const QString &cnpj);

/// What the receipt date check reads of one liquidation: the first row of its query, the date of
/// the payment order (dd/mm/yyyy) and the court's document type of the liquidation.
struct PagamentoRecibo
{
    QString dataLiq;
    QString tipoDoc;
};

/// The payments the receipt date check compares, read once for a file: per commitment number
/// and liquidation (of the run's entity, service or material elements), the first row the check
/// would read for it. A query that fails ends the run.
QHash<QString, PagamentoRecibo> PagamentosRecibos(Aplic2013 &g);

/// The receipt date check of a liquidation: when liquidation `numSub` of commitment `nempg` is
/// documented by a receipt (in `pagamentos`), the date of its payment order must be the
/// liquidation date `dataLiq` (dd/mm/yyyy); otherwise a warning is logged against the current
/// source row.
void VerificaDataPagamento(Aplic2013 &g, const QHash<QString, PagamentoRecibo> &pagamentos,
                           const QString &nempg, const QString &numSub, const QString &dataLiq);

} // namespace Despesa
