#pragma once

#include <QAnyStringView>
#include <QFlags>
#include <QLatin1StringView>
#include <QStringView>

#include <optional>
#include <span>
#include <string_view>

/// The four file groups of a generation run, the ordered steps of each group and the
/// selection list of file types shown in the generation window.
///
/// This is fixed data: which steps a group runs and in what order, which steps write no file,
/// the group folders and progress totals, and the 234 labels of the check list with the step
/// each one controls. It does not run anything; the run and the frame use it.
namespace Grupos {

/// A file group. The values are flags so that a file type can name every group it is made in.
enum class Grupo : unsigned {
    CargaInicial = 0x1,
    Orcamento = 0x2,
    Mensal = 0x4,
    Tempestivos = 0x8,
};
Q_DECLARE_FLAGS(Conjunto, Grupo)

/// Not a constant expression on purpose: reached only for a bad letter in `porLetras`.
Conjunto letraInvalida(char letra);

/// The groups written as the catalogue writes them, letters separated by ", ": I "Carga
/// Inicial", O "Orçamento", M "Mensal", T "Tempestivos" ("I, O, M"). Another character makes a
/// constant expression fail to compile.
constexpr Conjunto porLetras(std::string_view letras)
{
    Conjunto c;
    for (const char l : letras) {
        switch (l) {
        case 'I':
            c |= Grupo::CargaInicial;
            break;
        case 'O':
            c |= Grupo::Orcamento;
            break;
        case 'M':
            c |= Grupo::Mensal;
            break;
        case 'T':
            c |= Grupo::Tempestivos;
            break;
        case ',':
        case ' ':
            break;
        default:
            return letraInvalida(l);
        }
    }
    return c;
}

/// One step of a group: the generator of the file type of the same name, or a step that only
/// advances the progress bars (`geraArquivo` false).
struct Passo
{
    QLatin1StringView nome;
    bool geraArquivo;
};

/// What the run needs to know of a group.
struct Info
{
    Grupo grupo;
    int indice;                  ///< index of its check box, 0 to 3
    QStringView legenda;         ///< "Carga Inicial", "Orçamento", "Mensal", "Tempestivos"
    QLatin1StringView nomeCurto; ///< command-line name: "carga-inicial", "orcamento", ...
    QLatin1StringView tipoPasta; ///< `TipoPasta`, written into the log: "CARGA INICIAL", ...
    QLatin1StringView pasta;     ///< `Pasta`, the group folder: "CARGA_INICIAL\", ...
    QLatin1StringView mes;       ///< fixed `Mes` ("99", "00"); empty when the run computes it
    QLatin1StringView dia;       ///< fixed `Dia` ("99", "00"); empty when the run computes it
    int totalProgresso;          ///< the total given to the group's progress bar
    std::span<const Passo> passos;
};

/// The four groups in run order: "Carga Inicial", "Orçamento", "Mensal", "Tempestivos".
std::span<const Info> todos();

/// The group's data.
const Info &info(Grupo grupo);

/// The group of a command-line name ("carga-inicial", "orcamento", "mensal", "tempestivos"),
/// capitalisation ignored.
std::optional<Grupo> porNomeCurto(QAnyStringView nome);

/// A step that writes no file: a payroll file, a vetoed works file, or a type for which the
/// suite holds no data. `rotulo` is its label in the selection list, empty when it has none.
struct PassoSemArquivo
{
    QLatin1StringView nome;
    QStringView rotulo;
    Conjunto grupos;
};

/// The 77 steps that write no file, in byte order of the name ("_" after the letters).
std::span<const PassoSemArquivo> semArquivo();

/// The step without file of that name (capitalisation ignored), or nullptr.
const PassoSemArquivo *passoSemArquivo(QAnyStringView nome);

/// One label of the selection list and the step (file type or step without file) it controls.
struct Rotulo
{
    QStringView texto;
    QStringView passo;
};

/// The 234 labels in list order.
std::span<const Rotulo> rotulos();

/// True for a label the user can never tick: it ends, in capitals, with "(VETADO)" or
/// "(FOLHA PAGTO.)".
bool rotuloBloqueado(QStringView texto);

/// The index in `rotulos()` of the label whose whole text equals `tipo` (capitalisation
/// ignored), which is how a step finds its tick; -1 when no label has that text, in which case
/// the type is always generated. `tipo` may carry the ".XML" ending.
int indiceRotulo(QAnyStringView tipo);

} // namespace Grupos

Q_DECLARE_OPERATORS_FOR_FLAGS(Grupos::Conjunto)
