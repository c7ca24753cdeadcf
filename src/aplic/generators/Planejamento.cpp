// The budget law and its changes in the month, the credit authorisations, the laws changed by other laws, the
// revenue forecast and the bimonthly collection targets.

#include "aplic/Geradores.h"

std::span<const Geradores::Gerador> Geradores::planejamento()
{
    return {};
}
