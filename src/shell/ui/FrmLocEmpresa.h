#pragma once

#include "shell/ui/JanelaConsulta.h"

class TDM;

/// The entity lookup: the suite's entities ("Entidade", "Nome") under "Pesquisa Entidades".
/// The record screens and the annex screen open it to fill an entity code.
class TFrmLocEmpresa : public JanelaConsulta
{
    Q_OBJECT

public:
    /// Loads "SELECT EMPRESA,NOME FROM TABEMPRESA ORDER BY EMPRESA" into `CdsLocEmpresa`.
    explicit TFrmLocEmpresa(TDM &dm, QWidget *pai = nullptr);

    DataSet &CdsLocEmpresa() { return dados(); }
    /// The chosen row's EMPRESA as text.
    QString empresa() const { return valor(QStringLiteral("EMPRESA")); }
};
