// The assets' commissions and acts: revaluation and depreciation with the commission that decided
// them, and the yearly inventory of movable goods with its commission.

#include "aplic/Aplic2013.h"
#include "aplic/Arquivo.h"
#include "aplic/Geradores.h"

using namespace Qt::StringLiterals;

std::span<const Geradores::Gerador> Geradores::reavaliacao()
{
    return {};
}
