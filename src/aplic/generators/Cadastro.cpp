// The registry files: the suppliers, their partners and sanctions, and the officials responsible for the
// entity with their periods, debts, declared assets and pay.

#include "aplic/Geradores.h"

std::span<const Geradores::Gerador> Geradores::cadastro()
{
    return {};
}
