#pragma once

#include "shell/ui/JanelaConsulta.h"

/// The court's sources of funds (FONTE_RECURSO.XML of the court reference folder) under
/// "Fontes de Recurso - TCE/MT ", opened with F1 on the source-mapping screens.
class TFrmFonteTce : public JanelaConsulta
{
    Q_OBJECT

public:
    /// Loads the table from `pastaNativa`; `erro` tells why when it cannot.
    explicit TFrmFonteTce(const QString &pastaNativa, QString *erro = nullptr, QWidget *pai = nullptr);
};
