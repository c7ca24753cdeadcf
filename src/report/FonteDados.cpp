#include "report/FonteDados.h"

#include <QSqlRecord>

namespace rel {

int FonteDados::indiceCampo(const QString &nome) const
{
    const int n = quantidadeCampos();
    for (int i = 0; i < n; ++i) {
        if (nomeCampo(i).compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant FonteDados::valor(const QString &nome) const
{
    const int i = indiceCampo(nome);
    return i < 0 ? QVariant() : valor(i);
}

QString FonteDados::texto(const QString &nome) const
{
    const QVariant v = valor(nome);
    return v.isNull() ? QString() : v.toString();
}

QStringList FonteDados::nomesCampos() const
{
    QStringList nomes;
    const int n = quantidadeCampos();
    for (int i = 0; i < n; ++i)
        nomes.append(nomeCampo(i));
    return nomes;
}

FonteLista::FonteLista(QStringList campos, QList<QVariantList> linhas)
    : m_campos(std::move(campos)), m_linhas(std::move(linhas))
{}

bool FonteLista::proximo()
{
    if (m_atual + 1 >= m_linhas.size()) {
        m_atual = m_linhas.size();
        return false;
    }
    ++m_atual;
    return true;
}

QVariant FonteLista::valor(int indice) const
{
    if (m_atual < 0 || m_atual >= m_linhas.size())
        return QVariant();
    return m_linhas[m_atual].value(indice);
}

FonteConsulta::FonteConsulta(QSqlQuery &consulta) : m_consulta(consulta) {}

int FonteConsulta::quantidadeCampos() const
{
    return m_consulta.record().count();
}

QString FonteConsulta::nomeCampo(int indice) const
{
    return m_consulta.record().fieldName(indice);
}

bool FonteConsulta::proximo()
{
    return m_consulta.next();
}

QVariant FonteConsulta::valor(int indice) const
{
    return m_consulta.value(indice);
}

} // namespace rel
