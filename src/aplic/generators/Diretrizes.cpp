// The budget guidelines law: its programmes and actions as they stand at a date, the plan's and the
// guidelines' changes, the fiscal targets, waivers, compensations and fiscal risks.

#include "aplic/Aplic2013.h"
#include "aplic/Arquivo.h"
#include "aplic/Geradores.h"

using namespace Qt::StringLiterals;

std::span<const Geradores::Gerador> Geradores::diretrizes()
{
    return {};
}
