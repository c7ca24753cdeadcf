#include "aplic/ConsultaGeral.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>

#include <stdexcept>

QString textoRegional(const QVariant &v)
{
    if (v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        return dt.time() == QTime(0, 0) ? dt.date().toString(QStringLiteral("dd/MM/yyyy"))
                                        : dt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("hh:mm:ss"));
    case QMetaType::Double:
    case QMetaType::Float:
        // A double column: its shortest decimal text, which reads back as the same double.
        if (const auto d = Decimal::deVariant(v))
            return d->texto(u',');
        return v.toString();
    case QMetaType::QString: {
        // NUMERIC columns arrive as exact text with a point.
        return v.toString();
    }
    default:
        return v.toString();
    }
}

void ConsultaGeral::abrir(QSqlDatabase db, const QString &sql, const QVariantList &parametros, int entidade)
{
    fechar();
    m_q = QSqlQuery(db);
    m_q.setForwardOnly(true);
    QElapsedTimer t;
    t.start();
    bool ok = m_q.prepare(sql);
    if (ok) {
        for (qsizetype i = 0; i < parametros.size(); ++i)
            m_q.bindValue(int(i), parametros[i]);
        ok = m_q.exec();
    }
    m_nsBanco += t.nsecsElapsed();
    if (!ok)
        throw std::runtime_error(m_q.lastError().text().toStdString());
    const QSqlRecord r = m_q.record();
    m_decimal.resize(r.count());
    m_casas.resize(r.count());
    for (int i = 0; i < r.count(); ++i) {
        m_colunas.insert(r.fieldName(i).toUpper(), i);
        // Exact decimals arrive as text; the column's own type tells them from texts.
        const int tipo = r.field(i).metaType().id();
        m_decimal[i] = tipo == QMetaType::Double || tipo == QMetaType::Float;
        m_casas[i] = qMax(0, r.field(i).precision()); // the driver gives a NUMERIC's scale here
    }
    m_entidade = entidade;
    m_colEmpresa = entidade > 0 ? m_colunas.value(QStringLiteral("EMPRESA"), -1) : -1;
    m_recno = 0;
    m_eof = false;
    next();
}

void ConsultaGeral::fechar()
{
    m_q.finish();
    m_q = QSqlQuery();
    m_colunas.clear();
    m_eof = true;
    m_recno = 0;
}

bool ConsultaGeral::buscar()
{
    QElapsedTimer t;
    t.start();
    const bool ok = m_q.next();
    m_nsBanco += t.nsecsElapsed();
    if (!ok && m_q.lastError().isValid())
        throw std::runtime_error(m_q.lastError().text().toStdString());
    return ok;
}

void ConsultaGeral::next()
{
    if (m_eof)
        return;
    while (buscar()) {
        if (m_colEmpresa >= 0 && m_q.value(m_colEmpresa).toString().trimmed() != QString::number(m_entidade))
            continue;
        ++m_recno;
        return;
    }
    m_eof = true;
}

int ConsultaGeral::coluna(const QString &nome) const
{
    const auto it = m_colunas.constFind(nome.toUpper());
    if (it == m_colunas.constEnd())
        throw std::runtime_error(
            QString(QStringLiteral("Campo não encontrado na consulta: ") + nome).toStdString());
    return it.value();
}

bool ConsultaGeral::temCampo(const QString &nome) const
{
    return m_colunas.contains(nome.toUpper());
}

QVariant ConsultaGeral::value(const QString &nome) const
{
    return m_q.value(coluna(nome));
}

bool ConsultaGeral::isNull(const QString &nome) const
{
    return m_q.isNull(coluna(nome));
}

QString ConsultaGeral::asString(const QString &nome) const
{
    const int c = coluna(nome);
    const QVariant v = m_q.value(c);
    if (v.typeId() == QMetaType::QString && m_decimal[c] && !v.isNull())
        return numero(c, v).semZerosFinais().texto(u','); // the regional comma
    return textoRegional(v);
}

QString ConsultaGeral::asDecimal(const QString &nome) const
{
    const int c = coluna(nome);
    const QVariant v = m_q.value(c);
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return textoRegional(v).replace(u',', u'.');
    // The driver writes decimals in their shortest form, an exponent included ("1.96e+08").
    return v.typeId() == QMetaType::QString && m_decimal[c] ? numero(c, v).semZerosFinais().texto()
                                                            : textoRegional(v);
}

Decimal ConsultaGeral::numero(int c, const QVariant &v) const
{
    const QString texto = v.toString();
    const std::optional<Decimal> d = Decimal::deNumero(texto);
    if (!d)
        throw std::runtime_error(
            QString(u"Valor inválido na coluna " + m_q.record().fieldName(c) + u": " + texto).toStdString());
    // Fifteen significant digits pass through the driver's double exactly; more may not.
    const QString inteiros = d->inteiros();
    if ((inteiros == u"0" ? 0 : inteiros.size()) + m_casas[c] > 15)
        throw std::runtime_error(QString(u"O valor " + d->texto() + u" da coluna " +
                                         m_q.record().fieldName(c) +
                                         u" passa de 15 dígitos e não pode ser lido exatamente.")
                                     .toStdString());
    return *d;
}

qint64 ConsultaGeral::asInteger(const QString &nome) const
{
    return value(nome).toLongLong();
}

QDate ConsultaGeral::asDate(const QString &nome) const
{
    const QVariant v = value(nome);
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}
