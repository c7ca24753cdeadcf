#pragma once

#include <QLatin1StringView>
#include <QStringView>

#include <span>

class Aplic2013;

/// The generators: one function per file type, named after it, registered by domain.
///
/// The groups a type is made in and its place in each group's order are the catalogue's
/// (Grupos); this registry only maps a type's name to the function that writes it. A step whose
/// type is not registered here is reported in the file list as not available.
namespace Geradores {

using Funcao = void (*)(Aplic2013 &);

struct Gerador
{
    QLatin1StringView nome; ///< the file type, e.g. "CONSELHO_MUNICIPAL"
    Funcao gerar;
};

/// Every registered generator.
std::span<const Gerador> todos();

/// The generator of a file type (capitalisation ignored), or nullptr.
const Gerador *porNome(QStringView nome);

// One table per domain, in its own source file under generators/.
std::span<const Gerador> controle();
std::span<const Gerador> contabil();
std::span<const Gerador> contrato();
std::span<const Gerador> despesa();
std::span<const Gerador> cadastro();
std::span<const Gerador> orcamento();
std::span<const Gerador> planejamento();
std::span<const Gerador> receita();
std::span<const Gerador> tesouraria();
std::span<const Gerador> licitacao();
std::span<const Gerador> divida();
std::span<const Gerador> patrimonio();
std::span<const Gerador> reavaliacao();
std::span<const Gerador> almoxarifado();
std::span<const Gerador> adiantamento();
std::span<const Gerador> diretrizes();
std::span<const Gerador> leis();

} // namespace Geradores
