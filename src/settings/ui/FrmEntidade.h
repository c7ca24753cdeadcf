#pragma once

#include "shell/ui/TelaRegistro.h"

/// The suite's register of entities (TABEMPRESA): identification, court code and the five
/// officials whose names and documents the court files and the annexes carry, one page each.
/// The grid above the pages lists the entities; "Alterar" edits the selected one.
class TFrmEntidade : public TelaRegistro
{
    Q_OBJECT

public:
    explicit TFrmEntidade(const ContextoTelas &ctx, QWidget *pai = nullptr);

    /// The officials' CPF fields and the warning each gives when its check digits are wrong.
    static const QList<std::pair<QString, QString>> &cpfs();
};
