#pragma once

#include "shell/ui/TelaRegistro.h"

/// "02.01 - Audiência Pública": the public hearings held per four-month period
/// (TCEMT_LRF_AUDIENCIA, rows found by all their columns).
class TFrmAudiencia : public TelaRegistro
{
    Q_OBJECT

public:
    explicit TFrmAudiencia(const ContextoTelas &ctx, QWidget *pai = nullptr);
};
