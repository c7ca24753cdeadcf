#include "shell/Decimal.h"

#include <QByteArray>
#include <QLocale>

#include <algorithm>
#include <limits>

namespace {

bool ehDigito(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool ehBranco(QChar c)
{
    return c.unicode() <= 0x20;
}

// Compares two magnitudes written without leading zeros.
int compararMagnitudes(const std::string &a, const std::string &b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

std::string somarMagnitudes(const std::string &a, const std::string &b)
{
    std::string r(std::max(a.size(), b.size()) + 1, '0');
    int vaiUm = 0;
    auto ia = a.rbegin(), ib = b.rbegin();
    for (auto ir = r.rbegin(); ir != r.rend(); ++ir) {
        int s = vaiUm;
        if (ia != a.rend())
            s += *ia++ - '0';
        if (ib != b.rend())
            s += *ib++ - '0';
        *ir = char('0' + s % 10);
        vaiUm = s / 10;
    }
    return r;
}

// a - b for a >= b.
std::string subtrairMagnitudes(const std::string &a, const std::string &b)
{
    std::string r = a;
    int emprestimo = 0;
    auto ib = b.rbegin();
    for (auto ir = r.rbegin(); ir != r.rend(); ++ir) {
        int d = (*ir - '0') - emprestimo;
        if (ib != b.rend())
            d -= *ib++ - '0';
        emprestimo = d < 0 ? 1 : 0;
        *ir = char('0' + d + 10 * emprestimo);
    }
    return r;
}

// Adds one unit in the last place.
void somarUm(std::string &d)
{
    for (auto i = d.rbegin(); i != d.rend(); ++i) {
        if (*i != '9') {
            ++*i;
            return;
        }
        *i = '0';
    }
    d.insert(d.begin(), '1');
}

// Reads blanks around, an optional sign, digits with at most one separator and, when
// `expoente`, an optional exponent. The digits as written and the count of places.
bool ler(QStringView texto, QStringView separadores, bool expoente, bool &negativo, std::string &digitos,
         int &escala)
{
    qsizetype i = 0, n = texto.size();
    while (i < n && ehBranco(texto[i]))
        ++i;
    while (n > i && ehBranco(texto[n - 1]))
        --n;
    negativo = false;
    if (i < n && (texto[i] == u'-' || texto[i] == u'+')) {
        negativo = texto[i] == u'-';
        ++i;
    }
    digitos.clear();
    digitos.reserve(size_t(n - i));
    qsizetype ponto = -1;
    for (; i < n; ++i) {
        const QChar c = texto[i];
        if (ehDigito(c))
            digitos += char(c.unicode());
        else if (separadores.contains(c) && ponto < 0)
            ponto = qsizetype(digitos.size());
        else
            break;
    }
    if (digitos.empty())
        return false;
    if (ponto < 0)
        ponto = qsizetype(digitos.size());
    if (i < n) {
        if (!expoente || (texto[i] != u'e' && texto[i] != u'E'))
            return false;
        ++i;
        bool neg = false;
        if (i < n && (texto[i] == u'-' || texto[i] == u'+')) {
            neg = texto[i] == u'-';
            ++i;
        }
        if (i >= n)
            return false;
        int exp = 0;
        for (; i < n; ++i) {
            if (!ehDigito(texto[i]) || exp > 10000)
                return false;
            exp = exp * 10 + (texto[i].unicode() - u'0');
        }
        ponto += neg ? -exp : exp;
        if (ponto > 400 || ponto < -400)
            return false; // beyond any value the program handles
    }
    const qsizetype casas = qsizetype(digitos.size()) - ponto;
    if (casas < 0) {
        digitos.append(size_t(-casas), '0');
        escala = 0;
    } else {
        escala = int(casas);
    }
    return true;
}

} // namespace

Decimal::Decimal(qint64 mantissa, int escala) : m_escala(qMax(escala, 0)), m_negativo(mantissa < 0)
{
    // The magnitude as unsigned, so that the smallest value does not overflow.
    const quint64 magnitude = mantissa < 0 ? quint64(0) - quint64(mantissa) : quint64(mantissa);
    if (magnitude != 0) {
        m_digitos = std::to_string(magnitude);
        if (escala < 0)
            m_digitos.append(size_t(-escala), '0');
    }
    normalizar();
}

void Decimal::normalizar()
{
    const size_t z = m_digitos.find_first_not_of('0');
    if (z == std::string::npos)
        m_digitos.clear();
    else if (z > 0)
        m_digitos.erase(0, z);
    if (m_digitos.empty())
        m_negativo = false;
}

std::optional<Decimal> Decimal::deTexto(QStringView texto)
{
    Decimal d;
    if (!ler(texto.trimmed(), u".", false, d.m_negativo, d.m_digitos, d.m_escala))
        return std::nullopt;
    d.normalizar();
    return d.m_escala > kEscalaMaxima ? d.arredondado(kEscalaMaxima) : d;
}

std::optional<Decimal> Decimal::deNumero(QStringView texto, QStringView separadores)
{
    Decimal d;
    if (!ler(texto, separadores, true, d.m_negativo, d.m_digitos, d.m_escala))
        return std::nullopt;
    d.normalizar();
    return d;
}

std::optional<Decimal> Decimal::deDouble(double valor)
{
    return deNumero(QString::number(valor, 'g', QLocale::FloatingPointShortest));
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
    case QMetaType::ULongLong:
        return deNumero(QString::number(valor.toULongLong()));
    case QMetaType::Bool:
        return Decimal(valor.toBool() ? 1 : 0, 0);
    case QMetaType::Double:
    case QMetaType::Float:
        return deDouble(valor.toDouble());
    case QMetaType::QString:
        return deNumero(valor.toString());
    case QMetaType::QByteArray:
        return deNumero(QString::fromLatin1(valor.toByteArray()));
    default:
        return std::nullopt;
    }
}

Decimal Decimal::arredondado(int casas, Desempate desempate) const
{
    casas = qMax(casas, 0);
    if (casas >= m_escala)
        return comEscala(casas);
    const size_t corte = size_t(m_escala - casas);
    Decimal r;
    r.m_negativo = m_negativo;
    r.m_escala = casas;
    // The first digit cut off, and whether any other cut-off digit is not zero.
    char primeiro = '0';
    bool restoZero = true;
    if (m_digitos.size() >= corte) {
        r.m_digitos = m_digitos.substr(0, m_digitos.size() - corte);
        const size_t ini = m_digitos.size() - corte;
        primeiro = m_digitos[ini];
        restoZero = m_digitos.find_first_not_of('0', ini + 1) == std::string::npos;
    }
    // Otherwise every kept digit is zero and the first cut one too: the number rounds to zero.
    bool sobe = false;
    if (primeiro > '5' || (primeiro == '5' && !restoZero)) {
        sobe = true;
    } else if (primeiro == '5') {
        const int ultimo = r.m_digitos.empty() ? 0 : r.m_digitos.back() - '0';
        sobe = desempate == Desempate::LongeDoZero || ultimo % 2 == 1;
    }
    if (sobe)
        somarUm(r.m_digitos);
    r.normalizar();
    return r;
}

Decimal Decimal::comEscala(int escala) const
{
    if (escala <= m_escala)
        return *this;
    Decimal r = *this;
    if (!r.m_digitos.empty())
        r.m_digitos.append(size_t(escala - m_escala), '0');
    r.m_escala = escala;
    return r;
}

Decimal Decimal::semZerosFinais() const
{
    Decimal r = *this;
    while (r.m_escala > 0 && (r.m_digitos.empty() || r.m_digitos.back() == '0')) {
        if (!r.m_digitos.empty())
            r.m_digitos.pop_back();
        --r.m_escala;
    }
    return r;
}

Decimal Decimal::absoluto() const
{
    Decimal r = *this;
    r.m_negativo = false;
    return r;
}

std::optional<qint64> Decimal::escalado(int casas) const
{
    const Decimal r = arredondado(qMax(casas, 0));
    quint64 m = 0;
    for (const char c : r.m_digitos)
        if (__builtin_mul_overflow(m, quint64(10), &m) || __builtin_add_overflow(m, quint64(c - '0'), &m))
            return std::nullopt;
    if (m > quint64(std::numeric_limits<qint64>::max()))
        return std::nullopt;
    return r.m_negativo ? -qint64(m) : qint64(m);
}

QString Decimal::texto(QChar separador) const
{
    const size_t escala = size_t(m_escala);
    const size_t inteiros = m_digitos.size() > escala ? m_digitos.size() - escala : 0;
    QString r;
    r.reserve(qsizetype(inteiros + escala) + 3);
    if (m_negativo)
        r += u'-';
    if (inteiros == 0)
        r += u'0';
    for (size_t i = 0; i < inteiros; ++i)
        r += QLatin1Char(m_digitos[i]);
    if (escala > 0) {
        r += separador;
        // Leading zeros of the places that the magnitude does not reach.
        const size_t escritos = m_digitos.size() - inteiros;
        for (size_t i = escritos; i < escala; ++i)
            r += u'0';
        for (size_t i = inteiros; i < m_digitos.size(); ++i)
            r += QLatin1Char(m_digitos[i]);
    }
    return r;
}

QString Decimal::inteiros() const
{
    const QString t = absoluto().texto();
    return m_escala > 0 ? t.left(t.size() - m_escala - 1) : t;
}

QString Decimal::decimais() const
{
    return m_escala > 0 ? absoluto().texto().right(m_escala) : QString();
}

Decimal Decimal::operator+(const Decimal &o) const
{
    const int escala = qMax(m_escala, o.m_escala);
    const Decimal a = comEscala(escala);
    const Decimal b = o.comEscala(escala);
    Decimal r;
    r.m_escala = escala;
    if (a.m_negativo == b.m_negativo) {
        r.m_digitos = somarMagnitudes(a.m_digitos, b.m_digitos);
        r.m_negativo = a.m_negativo;
    } else if (compararMagnitudes(a.m_digitos, b.m_digitos) >= 0) {
        r.m_digitos = subtrairMagnitudes(a.m_digitos, b.m_digitos);
        r.m_negativo = a.m_negativo;
    } else {
        r.m_digitos = subtrairMagnitudes(b.m_digitos, a.m_digitos);
        r.m_negativo = b.m_negativo;
    }
    r.normalizar();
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
    r.m_negativo = !m_negativo && !m_digitos.empty();
    return r;
}

std::strong_ordering Decimal::operator<=>(const Decimal &o) const
{
    if (m_negativo != o.m_negativo)
        return m_negativo ? std::strong_ordering::less : std::strong_ordering::greater;
    const int escala = qMax(m_escala, o.m_escala);
    int c = compararMagnitudes(comEscala(escala).m_digitos, o.comEscala(escala).m_digitos);
    if (m_negativo)
        c = -c;
    return c < 0 ? std::strong_ordering::less
                 : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
}

char *toString(const Decimal &valor)
{
    return qstrdup(valor.texto().toLatin1().constData());
}
