#pragma once

#include "shell/ui/TelaRegistro.h"

/// The five screens of "11.00 - Responsáveis": the officials answerable to the court, the
/// remuneration of each kind of official, their periods in office, their asset declarations and
/// their debt balances. "Alterar" is also a double click in the grid; cancelling an edit reads
/// the rows again.

/// "11.01 - Cadastro" (TCEMT_RESP): the key is the registration number the user types.
class TFrmCadResp : public TelaRegistro
{
    Q_OBJECT

public:
    explicit TFrmCadResp(const ContextoTelas &ctx, QWidget *pai = nullptr);

private:
    QString m_matriculaOriginal; // the number the row had when "Alterar" was pressed
};

/// "11.02 - Remuneração" (TCEMT_REMRESP).
class TFrmRemResp : public TelaRegistro
{
    Q_OBJECT

public:
    explicit TFrmRemResp(const ContextoTelas &ctx, QWidget *pai = nullptr);
};

/// "11.03 - Periodo Atividade" (TCEMT_RESPATIV).
class TFrmRespAtiv : public TelaRegistro
{
    Q_OBJECT

public:
    explicit TFrmRespAtiv(const ContextoTelas &ctx, QWidget *pai = nullptr);
};

/// "11.04 - Declaração de Bens" (TCEMT_RESPBEM): only periods of the officials who declare
/// assets (kinds 03, 04, 05, 10 and 11) qualify.
class TFrmRespBem : public TelaRegistro
{
    Q_OBJECT

public:
    explicit TFrmRespBem(const ContextoTelas &ctx, QWidget *pai = nullptr);
};

/// "11.05 - Saldo Dívida" (TCEMT_RESPDIV).
class TFrmRespDiv : public TelaRegistro
{
    Q_OBJECT

public:
    explicit TFrmRespDiv(const ContextoTelas &ctx, QWidget *pai = nullptr);
};
