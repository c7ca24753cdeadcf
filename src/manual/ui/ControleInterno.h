#pragma once

#include "shell/ui/TelaRegistro.h"

/// The internal-control system (TCEMT_SCI): whether it is set up, its central body and law.
class TFrmSci : public TelaRegistro
{
    Q_OBJECT
public:
    explicit TFrmSci(const ContextoTelas &ctx, QWidget *pai = nullptr);
};

/// The norms issued per administrative system (TCEMT_CINORMAS).
class TFrmCiNormas : public TelaRegistro
{
    Q_OBJECT
public:
    explicit TFrmCiNormas(const ContextoTelas &ctx, QWidget *pai = nullptr);
};

/// The completion of the control plan per administrative system and month (TCEMT_CIPLANO).
class TFrmCiPlano : public TelaRegistro
{
    Q_OBJECT
public:
    explicit TFrmCiPlano(const ContextoTelas &ctx, QWidget *pai = nullptr);
};
