#pragma once

#include "aplic/Grupos.h"

#include <QAnyStringView>
#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringView>

#include <span>

class DataSet;
struct FieldDef;

/// The record layouts of the court's APLIC files: for each of the 160 generated file types its
/// file name, its dataset in the generation data module, the groups it is made in, the domain
/// whose generators fill it and its fields in order with kind and width.
///
/// One static table; nothing here allocates. It also names the layouts that are declared but
/// never written and the working datasets of the data module. Writing and reading the files
/// is the data packet's business, filling them the generators'.
namespace Layouts {

/// Kind of a field, as the data packet writes it: "string" with a width, "i4" or "r8".
enum class Tipo : unsigned char {
    Texto,
    Inteiro,
    Real,
};

/// The data-packet `fieldtype` of a kind: "string", "i4", "r8".
QLatin1StringView tipoPacote(Tipo tipo);

struct Campo
{
    QLatin1StringView nome; ///< exactly as the court writes it, case kept
    Tipo tipo;
    int largura; ///< width of a text field; 0 for the other kinds
};

/// The generator family that fills a layout; one source file of generators per domain.
enum class Dominio : unsigned char {
    Cadastro,     ///< suppliers, organs, budget units, officials
    Planejamento, ///< budget, allocations, plan and its execution
    Despesa,      ///< commitments, settlements, payments
    Receita,      ///< revenue, banks, cash, transfers
    Contabil,     ///< accounting ledger
    Licitacao,    ///< procurement
    Contrato,     ///< contracts, agreements, consortia
    Patrimonio,   ///< assets, stock, vehicles
    Divida,       ///< public and active debt
    Controle,     ///< councils, internal control, social security, documents
    Adiantamento, ///< advances, daily allowances, remainders payable
    Legislacao,   ///< laws, decrees, guidelines, fiscal responsibility
};

/// Lower-case name of a domain: "cadastro", "despesa", ...
QLatin1StringView nomeDominio(Dominio dominio);

struct Layout
{
    QLatin1StringView arquivo; ///< file type, without ".XML": "ADIANTAMENTO"
    QLatin1StringView dataset; ///< dataset of the generation data module: "Agencia", "Contratos"
    Grupos::Conjunto grupos;
    Dominio dominio;
    std::span<const Campo> campos;

    /// The file's name: the type followed by ".XML".
    QString nomeArquivo() const;
    /// Position of the field of that name (capitalisation ignored, as field look-ups are), or -1.
    int indiceCampo(QAnyStringView nome) const;
};

/// The 160 generated file types, in byte order of the name ("_" after the letters), as the
/// court lists them.
std::span<const Layout> todos();

/// The layout of a file type, by name with or without ".XML", capitalisation ignored; nullptr
/// when no generated type has that name.
const Layout *porArquivo(QAnyStringView nome);

/// The fields as a dataset takes them: text with its width, integer (i4), float (r8).
QList<FieldDef> definicoes(std::span<const Campo> campos);

/// An empty dataset with the layout's fields, as a generator recreates it before its file.
DataSet criarDataSet(const Layout &layout);

/// A dataset of the generation data module that is not one of the generated files.
/// `campos` is empty when its fields come from a query or a loaded file.
struct Dataset
{
    QLatin1StringView nome;
    std::span<const Campo> campos;
};

/// Layouts declared for file types that no generator fills (no fields are kept for them).
std::span<const Dataset> declaradosSemArquivo();

/// The working datasets: `CdsGeral`, `CdsTemp`, `CdsVer`, `CdsVer2`, `CdsXMLProg`, `CdsXmlAcao`,
/// `cdsItens`, `Participacao_Proc_Licit_Item_TEMP`.
std::span<const Dataset> trabalho();

/// The working dataset of that name (exact), or nullptr.
const Dataset *datasetTrabalho(QLatin1StringView nome);

} // namespace Layouts
