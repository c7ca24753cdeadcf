// The permanent assets: movable goods and real estate, the commitments that bought them, their
// write-off and the goods lent for use.

#include "aplic/Aplic2013.h"
#include "aplic/Arquivo.h"
#include "aplic/Geradores.h"

using namespace Qt::StringLiterals;

std::span<const Geradores::Gerador> Geradores::patrimonio()
{
    return {};
}
