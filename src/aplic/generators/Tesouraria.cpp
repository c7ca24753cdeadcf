// The treasury and bank files: bank and cash movement, transfers between accounts and between entities, the
// bank reconciliation, and the registers of banks, agencies and accounts.

#include "aplic/Geradores.h"

std::span<const Geradores::Gerador> Geradores::tesouraria()
{
    return {};
}
