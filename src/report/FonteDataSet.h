#pragma once

#include "report/FonteDados.h"

class DataSet;

namespace rel {

/// The rows of an in-memory dataset as a report source: the rows visible through its filter, in
/// its current order. The dataset's cursor is not moved; the dataset must outlive the source and
/// stay unchanged while the report is laid out. Decimals arrive as exact text, blobs as bytes.
class FonteDataSet : public FonteDados
{
public:
    explicit FonteDataSet(const DataSet &dados);

    int quantidadeCampos() const override;
    QString nomeCampo(int indice) const override;
    int indiceCampo(const QString &nome) const override;
    bool proximo() override;
    QVariant valor(int indice) const override;
    using FonteDados::valor;

private:
    const DataSet &m_dados;
    int m_posicao = -1;
};

} // namespace rel
