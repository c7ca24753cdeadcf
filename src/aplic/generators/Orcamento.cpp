// The budget structure files: organs and their types, budget units, the plan's actions and their measurement
// units, programmes, projects and activities, the multi-year plan and its execution, and the allocations.

#include "aplic/Geradores.h"

std::span<const Geradores::Gerador> Geradores::orcamento()
{
    return {};
}
