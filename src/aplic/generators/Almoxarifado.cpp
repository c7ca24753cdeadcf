// The stock (balance, movements and requisitions) and the vehicle fleet (vehicles, monthly use and
// compulsory insurance).

#include "aplic/Aplic2013.h"
#include "aplic/Arquivo.h"
#include "aplic/Geradores.h"

using namespace Qt::StringLiterals;

std::span<const Geradores::Gerador> Geradores::almoxarifado()
{
    return {};
}
