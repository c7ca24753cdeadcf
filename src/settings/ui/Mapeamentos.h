#pragma once

#include "settings/ui/TelaMapeamento.h"

class DataSet;

/// "Fonte Despesa": the court's source of funds of each budget expenditure allocation
/// (DESDIS.GRUPO_TCE, three digits; F1 lists the sources).
class TFrmDespesa : public TelaMapeamento
{
    Q_OBJECT

public:
    explicit TFrmDespesa(const ContextoTelas &ctx, QWidget *pai = nullptr);
};

/// "Fonte Receita": the court's source of funds of each budget revenue allocation
/// (RECDIS.GRUPO_TCE, three digits; F1 lists the sources).
class TFrmReceita : public TelaMapeamento
{
    Q_OBJECT

public:
    explicit TFrmReceita(const ContextoTelas &ctx, QWidget *pai = nullptr);
};

/// "Fonte Restos": the court's source of funds of the commitments of remainders payable
/// (DESPES.GRUPO_TCE, up to five characters, rows found by NEMPG and DATAE; F1 lists the sources).
class TFrmResto : public TelaMapeamento
{
    Q_OBJECT

public:
    explicit TFrmResto(const ContextoTelas &ctx, QWidget *pai = nullptr);
};

/// "Tipo de Orgão": the court's type of each organ (TABORGAO.CODAUDESP, typed directly).
class TFrmTipoOrgao : public TelaMapeamento
{
    Q_OBJECT

public:
    explicit TFrmTipoOrgao(const ContextoTelas &ctx, QWidget *pai = nullptr);
    ~TFrmTipoOrgao() override;

private:
    std::unique_ptr<DataSet> m_orgaos; // CdsOrgao: the organ register, for the names
};

/// Catalogue item "07.00": the law that created each budget unit in use
/// (TABUNIDADE.LEI_NUMERO and DT_LEI).
class TFrmUnidOrc : public TelaMapeamento
{
    Q_OBJECT

public:
    explicit TFrmUnidOrc(const ContextoTelas &ctx, QWidget *pai = nullptr);
};
