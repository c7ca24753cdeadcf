#include "aplic/CacheConsultas.h"

#include <QSqlError>
#include <QSqlQuery>

#include <stdexcept>

namespace {

QSqlQuery consultar(QSqlDatabase db, const QString &sql)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(sql))
        throw std::runtime_error(q.lastError().text().toStdString());
    return q;
}

} // namespace

void CacheConsultas::limpar()
{
    m_contasReceita.reset();
    limparLeis();
}

void CacheConsultas::limparLeis()
{
    m_leisLidas = false;
    m_leis.clear();
    m_leisPorEmpresa.clear();
}

const QHash<QString, QString> &CacheConsultas::contasReceita(QSqlDatabase db)
{
    if (!m_contasReceita) {
        QHash<QString, QString> contas;
        QSqlQuery q =
            consultar(db, QStringLiteral("SELECT BALCO, TIPO FROM CONPLA_TCE WHERE BALCO LIKE '4%'"));
        while (q.next())
            contas.insert(q.value(0).toString(), q.value(1).toString());
        m_contasReceita = std::move(contas);
    }
    return *m_contasReceita;
}

bool CacheConsultas::leiCadastrada(QSqlDatabase db, qint64 lei, std::optional<qint64> empresa)
{
    if (!m_leisLidas) {
        QSqlQuery q = consultar(db, QStringLiteral("SELECT EMPRESA, LEI_NUMERO FROM TCEMT_LEI"));
        while (q.next()) {
            const qint64 numero = q.value(1).toLongLong();
            m_leis.insert(numero);
            m_leisPorEmpresa.insert({q.value(0).toLongLong(), numero});
        }
        m_leisLidas = true;
    }
    return empresa ? m_leisPorEmpresa.contains({*empresa, lei}) : m_leis.contains(lei);
}
