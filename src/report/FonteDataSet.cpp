#include "report/FonteDataSet.h"

#include "platform/DataSet.h"

namespace rel {

FonteDataSet::FonteDataSet(const DataSet &dados) : m_dados(dados) {}

int FonteDataSet::quantidadeCampos() const
{
    return m_dados.fieldCount();
}

QString FonteDataSet::nomeCampo(int indice) const
{
    return m_dados.fields().value(indice).name;
}

int FonteDataSet::indiceCampo(const QString &nome) const
{
    return m_dados.fieldIndex(nome);
}

bool FonteDataSet::proximo()
{
    if (m_posicao + 1 >= m_dados.recordCount()) {
        m_posicao = m_dados.recordCount();
        return false;
    }
    ++m_posicao;
    return true;
}

QVariant FonteDataSet::valor(int indice) const
{
    if (m_posicao < 0 || m_posicao >= m_dados.recordCount() || indice < 0 || indice >= m_dados.fieldCount())
        return QVariant();
    return m_dados.row(m_posicao).value(indice);
}

} // namespace rel
