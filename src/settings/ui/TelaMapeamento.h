#pragma once

#include "shell/ui/TelaRegistro.h"

/// The code-mapping screens: the suite's rows in a grid in which only the court's code is
/// typed ("Alterar" opens the grid for typing, "Confirmar" saves every row changed in one
/// transaction, "Cancelar" drops them and reads the rows again).
///
/// The source screens add F1 on the grid, which lists the court's sources of funds and puts
/// the chosen code into GRUPO_TCE.
class TelaMapeamento : public TelaRegistro
{
    Q_OBJECT

public:
    /// The grid's key handler: F1 opens the source list (screens with a source column).
    void DBGrid1KeyDown(int tecla);

protected:
    TelaMapeamento(const ContextoTelas &ctx, QWidget *pai);
    /// The declaration these screens share: grid typing, "Alterar" only, their messages.
    static DefinicaoTela definicao(const QString &dataset, const QString &titulo);
    /// Builds the window with the note shown above the grid; `fonteRecurso` turns F1 on.
    void montarMapeamento(DefinicaoTela d, const QString &nota, bool fonteRecurso);

    void showEvent(QShowEvent *e) override;

private:
    bool m_fonteRecurso = false;
};
