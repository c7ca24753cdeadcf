#pragma once

#include "shell/ui/TelaRegistro.h"

/// The five screens of "06.00 - Previdência": the figures of the entity's own social-security
/// scheme (benefits, contribution rates, expenses, insured payroll, origin of resources). The
/// tables have no key column; rows are found by all their columns. The grids have no
/// double-click action.

/// "06.01 - Benefício" (TCEMT_PREVBENEFICIO).
class TFrmPrevBeneficio : public TelaRegistro
{
    Q_OBJECT

public:
    explicit TFrmPrevBeneficio(const ContextoTelas &ctx, QWidget *pai = nullptr);
};

/// "06.02 - Contribuição" (TCEMT_PREVCONTRIBUICAO).
class TFrmPrevContribuicao : public TelaRegistro
{
    Q_OBJECT

public:
    explicit TFrmPrevContribuicao(const ContextoTelas &ctx, QWidget *pai = nullptr);
};

/// "06.03 - Despesa Realizada" (TCEMT_PREVDESPESA).
class TFrmPrevDespesa : public TelaRegistro
{
    Q_OBJECT

public:
    explicit TFrmPrevDespesa(const ContextoTelas &ctx, QWidget *pai = nullptr);
};

/// "06.04 - Folha Segurado" (TCEMT_PREVFOLHA).
class TFrmPrevFolha : public TelaRegistro
{
    Q_OBJECT

public:
    explicit TFrmPrevFolha(const ContextoTelas &ctx, QWidget *pai = nullptr);
};

/// "06.05 - Origem Recurso" (TCEMT_PREVRECURSO).
class TFrmPrevRecurso : public TelaRegistro
{
    Q_OBJECT

public:
    explicit TFrmPrevRecurso(const ContextoTelas &ctx, QWidget *pai = nullptr);
};
