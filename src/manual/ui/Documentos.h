#pragma once

#include "shell/ui/TelaRegistro.h"

/// "15.01 - Parametrização" (Modelo_RTF): ties each document model of the procurement module to
/// the court's document type (CODIGO_TCE, read by the procurement files). Only the type changes:
/// no row is added or deleted here.
class TFrmParamDocumento : public TelaRegistro
{
    Q_OBJECT

public:
    explicit TFrmParamDocumento(const ContextoTelas &ctx, QWidget *pai = nullptr);
};

/// "15.03 - Documentos Diversos" (TCEMT_DOCDIVERSOS): the documents the court receives as PDF
/// files, also recorded by the generation run. The screen numbers new rows itself.
class TFrmDocumentosDiversos : public TelaRegistro
{
    Q_OBJECT

public:
    /// The upload group a row typed here belongs to (TIPO is required; the generation run fills
    /// it with the group it ran for): the monthly upload, the group the catalogue works with.
    static inline const QString kTipoManual = QStringLiteral("MENSAL");

    explicit TFrmDocumentosDiversos(const ContextoTelas &ctx, QWidget *pai = nullptr);

    /// The next code: the highest CODIGO plus 1, or 1 when the table is empty.
    QString AchaProxRegistro();
};
