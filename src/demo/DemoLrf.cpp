// The demo's rows of the LRF citizen export that no other file reads: the deductions of the
// revenue budget and the changes of the revenue budget.
//
// The deductions (codes 97...) are budgeted per entity as the suite keeps them, negative, with one
// positive correction, so that the deduction files show both signs. The revenue accounts get a
// budget change in every month of the year, one of them on the last day of a month, so that every
// two-month period has an updated forecast to report.

#include "demo/DemoComum.h"

#include <QDate>

namespace Demo {

void preencherLrf(QSqlDatabase db, int ano, int escala)
{
    Insercao orcada(db, QStringLiteral("RECORC"),
                    {QStringLiteral("CODRE"), QStringLiteral("EMPRESA"), QStringLiteral("TOTOR")});
    orcada("9721.01.02.00", 1, u'-' + centavos(180000000LL * escala));
    orcada("9721.01.05.00", 1, centavos(25000LL * escala));
    orcada("9721.33.00.00", 3, u'-' + centavos(4000000LL * escala));

    // Budget changes of the revenue accounts: the budgeted ones and the FPM deduction.
    Insercao alteracao(db, QStringLiteral("RECALP"),
                       {QStringLiteral("FICHA"), QStringLiteral("DTLAN"), QStringLiteral("VALOR")});
    struct Conta
    {
        int ficha;
        qint64 base; ///< cents; negative for the deduction
    };
    const Conta contas[] = {{1, 1200000}, {3, 2500000}, {5, 800000}, {9802, -300000}};
    Sequencia seq(1713);
    for (int mes = 1; mes <= 12; ++mes) {
        for (const Conta &c : contas) {
            for (int k = 0; k < escala; ++k) {
                const qint64 variacao = qint64(seq.proximo(50000));
                const qint64 v = c.base < 0 ? c.base - variacao : c.base + variacao;
                // The first account's change falls on the month's last day.
                const QDate data = c.ficha == 1 ? QDate(ano, mes, 1).addMonths(1).addDays(-1)
                                                : QDate(ano, mes, 10 + int(seq.proximo(15)));
                alteracao(c.ficha, data, v < 0 ? u'-' + centavos(-v) : centavos(v));
            }
        }
    }
}

} // namespace Demo
