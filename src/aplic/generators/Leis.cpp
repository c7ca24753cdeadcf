// Laws, decrees and the pay-plan laws, and the fiscal-responsibility files: public hearings,
// impact estimates, annex publications and the disbursement schedule.

#include "aplic/Aplic2013.h"
#include "aplic/Arquivo.h"
#include "aplic/Geradores.h"

using namespace Qt::StringLiterals;

std::span<const Geradores::Gerador> Geradores::leis()
{
    return {};
}
