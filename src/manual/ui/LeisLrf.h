#pragma once

#include "shell/ui/TelaRegistro.h"

/// The register of laws and the fiscal-responsibility records: "01.00 - Lei", "02.02 -
/// Publicação de Anexos", "02.03 - Estimativa de Impacto", "03.00 - Banco não Oficial" and
/// "13.00 - LDO - Passivo/Riscos" ("02.01 - Audiência Pública" is TFrmAudiencia).

/// "01.00 - Lei" (TCEMT_LEI): the laws the other screens name, with "Importar" to copy the laws
/// the suite's own tables name.
class TFrmLeiManual : public TelaRegistro
{
    Q_OBJECT

public:
    explicit TFrmLeiManual(const ContextoTelas &ctx, QWidget *pai = nullptr);

    /// "Importar": the laws of the plan, the decrees, the budget parameters and the budget units
    /// that the register lacks (by number), in one transaction.
    void BtnImportarClick();
};

/// "02.02 - Publicação de Anexos" (TCEMT_LRF_ANEXOS).
class TFrmAnexo : public TelaRegistro
{
    Q_OBJECT

public:
    explicit TFrmAnexo(const ContextoTelas &ctx, QWidget *pai = nullptr);
};

/// "02.03 - Estimativa de Impacto" (TCEMT_LRF_ESTIMATIVA).
class TFrmEstimativa : public TelaRegistro
{
    Q_OBJECT

public:
    explicit TFrmEstimativa(const ContextoTelas &ctx, QWidget *pai = nullptr);
};

/// "03.00 - Banco não Oficial" (TCEMT_BCONOF): no "Alterar".
class TFrmBcoNOficial : public TelaRegistro
{
    Q_OBJECT

public:
    explicit TFrmBcoNOficial(const ContextoTelas &ctx, QWidget *pai = nullptr);
};

/// "13.00 - LDO - Passivo/Riscos" (TCEMT_LDORISCO): nothing is required.
class TFrmLdoRisco : public TelaRegistro
{
    Q_OBJECT

public:
    explicit TFrmLdoRisco(const ContextoTelas &ctx, QWidget *pai = nullptr);
};
