// The revenue files: revenue collected through banks and in cash, its annulments and refunds, and the revenue
// and expenditure of the entities the court treats as managing units.

#include "aplic/Geradores.h"

std::span<const Geradores::Gerador> Geradores::receita()
{
    return {};
}
