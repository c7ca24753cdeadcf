// Advances with their returns and accounts, daily allowances with their requests and annulments,
// and the remainders to pay with their movements.

#include "aplic/Aplic2013.h"
#include "aplic/Arquivo.h"
#include "aplic/Geradores.h"

using namespace Qt::StringLiterals;

std::span<const Geradores::Gerador> Geradores::adiantamento()
{
    return {};
}
