#include "report/Decimal.h"

#include <QLocale>

#include <limits>

namespace rel {

namespace {

constexpr qint64 kPotencias[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// Multiplies by 10^n; false on overflow.
bool escalar(qint64 valor, int n, qint64 *resultado)
{
    return !__builtin_mul_overflow(valor, kPotencias[n], resultado);
}

qint64 saturado(bool negativo)
{
    return negativo ? std::numeric_limits<qint64>::min() + 1 : std::numeric_limits<qint64>::max();
}

} // namespace

Decimal::Decimal(qint64 mantissa, int escala) : m_mantissa(mantissa), m_escala(escala)
{
    if (m_escala < 0) {
        // A negative scale means a multiple of a power of ten.
        if (!escalar(m_mantissa, -m_escala, &m_mantissa)) {
            m_mantissa = saturado(mantissa < 0);
            m_estouro = true;
        }
        m_escala = 0;
    } else if (m_escala > kEscalaMaxima) {
        const Decimal d = Decimal(mantissa, 0).arredondadoDe(m_escala, kEscalaMaxima);
        *this = d;
    }
}

std::optional<Decimal> Decimal::deTexto(QStringView texto)
{
    texto = texto.trimmed();
    if (texto.isEmpty())
        return std::nullopt;
    qsizetype i = 0;
    bool negativo = false;
    if (texto[0] == u'-' || texto[0] == u'+') {
        negativo = texto[0] == u'-';
        ++i;
    }
    qint64 mantissa = 0;
    int escala = 0;
    int digitos = 0;
    bool ponto = false;
    bool estouro = false;
    int arredonda = -1; // first digit beyond the kept places, when any
    for (; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c == u'.') {
            if (ponto)
                return std::nullopt;
            ponto = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            return std::nullopt;
        ++digitos;
        const int d = c.unicode() - u'0';
        if (ponto && escala == kEscalaMaxima) {
            if (arredonda < 0)
                arredonda = d;
            continue;
        }
        if (__builtin_mul_overflow(mantissa, qint64(10), &mantissa) ||
            __builtin_add_overflow(mantissa, qint64(d), &mantissa))
            estouro = true;
        if (ponto)
            ++escala;
    }
    if (digitos == 0)
        return std::nullopt;
    if (arredonda >= 5)
        estouro = estouro || __builtin_add_overflow(mantissa, qint64(1), &mantissa);
    Decimal r;
    r.m_mantissa = estouro ? saturado(negativo) : (negativo ? -mantissa : mantissa);
    r.m_escala = escala;
    r.m_estouro = estouro;
    return r;
}

std::optional<Decimal> Decimal::deVariant(const QVariant &valor)
{
    if (!valor.isValid() || valor.isNull())
        return std::nullopt;
    switch (valor.typeId()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return Decimal(valor.toLongLong(), 0);
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong u = valor.toULongLong();
        if (u > qulonglong(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return Decimal(qint64(u), 0);
    }
    case QMetaType::Bool:
        return Decimal(valor.toBool() ? 1 : 0, 0);
    case QMetaType::Double:
    case QMetaType::Float:
        return deTexto(QString::number(valor.toDouble(), 'f', QLocale::FloatingPointShortest));
    case QMetaType::QString:
        return deTexto(valor.toString());
    case QMetaType::QByteArray:
        return deTexto(QString::fromLatin1(valor.toByteArray()));
    default:
        return std::nullopt;
    }
}

Decimal Decimal::arredondadoDe(int escalaAtual, int casas) const
{
    Decimal r;
    r.m_estouro = m_estouro;
    if (casas >= escalaAtual) {
        r.m_mantissa = m_mantissa;
        r.m_escala = escalaAtual;
        return r.comEscala(casas);
    }
    int corte = escalaAtual - casas;
    qint64 m = m_mantissa;
    // Divide by 10^corte in steps that fit the table, rounding half away from zero at the end.
    while (corte > 8) {
        m /= kPotencias[8];
        corte -= 8;
    }
    const qint64 divisor = kPotencias[corte];
    qint64 q = m / divisor;
    const qint64 resto = m % divisor;
    if (resto * 2 >= divisor)
        ++q;
    else if (resto * 2 <= -divisor)
        --q;
    r.m_mantissa = q;
    r.m_escala = casas;
    return r;
}

Decimal Decimal::arredondado(int casas) const
{
    if (casas < 0)
        casas = 0;
    if (casas > kEscalaMaxima)
        casas = kEscalaMaxima;
    return arredondadoDe(m_escala, casas);
}

Decimal Decimal::comEscala(int escala) const
{
    if (escala <= m_escala)
        return *this;
    Decimal r = *this;
    if (!escalar(m_mantissa, escala - m_escala, &r.m_mantissa)) {
        r.m_mantissa = saturado(m_mantissa < 0);
        r.m_estouro = true;
    }
    r.m_escala = escala;
    return r;
}

Decimal Decimal::absoluto() const
{
    return m_mantissa < 0 ? -*this : *this;
}

QString Decimal::texto() const
{
    const bool negativo = m_mantissa < 0;
    // The magnitude as unsigned, so that the smallest value does not overflow.
    const quint64 magnitude = negativo ? quint64(0) - quint64(m_mantissa) : quint64(m_mantissa);
    QString digitos = QString::number(magnitude);
    if (digitos.size() <= m_escala)
        digitos = QString(m_escala + 1 - digitos.size(), u'0') + digitos;
    if (m_escala > 0)
        digitos.insert(digitos.size() - m_escala, u'.');
    return negativo ? u'-' + digitos : digitos;
}

Decimal Decimal::operator+(const Decimal &o) const
{
    const int escala = qMax(m_escala, o.m_escala);
    const Decimal a = comEscala(escala);
    const Decimal b = o.comEscala(escala);
    Decimal r;
    r.m_escala = escala;
    r.m_estouro = a.m_estouro || b.m_estouro;
    if (__builtin_add_overflow(a.m_mantissa, b.m_mantissa, &r.m_mantissa)) {
        r.m_mantissa = saturado(a.m_mantissa < 0);
        r.m_estouro = true;
    }
    return r;
}

Decimal &Decimal::operator+=(const Decimal &o)
{
    *this = *this + o;
    return *this;
}

Decimal Decimal::operator-() const
{
    Decimal r = *this;
    r.m_mantissa = -m_mantissa;
    return r;
}

bool Decimal::operator==(const Decimal &o) const
{
    const int escala = qMax(m_escala, o.m_escala);
    return comEscala(escala).m_mantissa == o.comEscala(escala).m_mantissa;
}

bool Decimal::operator<(const Decimal &o) const
{
    const int escala = qMax(m_escala, o.m_escala);
    return comEscala(escala).m_mantissa < o.comEscala(escala).m_mantissa;
}

} // namespace rel
