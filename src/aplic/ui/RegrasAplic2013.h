#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

/// The rules that tie the generation window's controls together, kept apart from the widgets
/// so that they can be read and tested on their own: which groups may be ticked together, what
/// the month and date fields look like, and which labels of the selection list can be ticked.
namespace RegrasAplic2013 {

/// Index of each group's check box.
enum IndiceGrupo { CargaInicial = 0, Orcamento = 1, Mensal = 2, Tempestivos = 3 };

/// The lines of the month list, "01 - JANEIRO" to "12 - DEZEMBRO".
const QStringList &meses();

/// How the controls around the groups look for a set of ticked groups.
struct EstadoGrupos
{
    std::array<bool, 4> habilitados{}; ///< each group's check box
    bool mesHabilitado = false;        ///< the month list
    int indiceMes = -1;                ///< the month line to show (-1: none)
    bool dataVisivel = false;          ///< the tempestive date field
    bool licitacaoHabilitada = false;  ///< "Licitações"
    QString rotuloReferencia;          ///< "Mês de Referência" or "Data de Referência"
};

/// The group rules: "Tempestivos" runs alone; "Mensal" needs a month (January when none is
/// chosen) and has none while unticked; the date field and "Licitações" belong to "Tempestivos".
EstadoGrupos aplicar(const std::array<bool, 4> &marcados, int indiceMes);

/// A label of the selection list after "Marcar/Desmarcar Todos.".
struct EstadoRotulo
{
    bool marcado;
    bool habilitado;
};

/// A vetoed or payroll label stays unticked and disabled; any other follows `todos`.
EstadoRotulo rotulo(QStringView texto, bool todos);

} // namespace RegrasAplic2013
