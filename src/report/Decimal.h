#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace rel {

/// An exact decimal number: an integer mantissa and a count of decimal places.
///
/// Report amounts arrive as decimal text ("1234.50") and must be summed and printed without
/// binary floating point error; this type holds them as a 64-bit integer scaled by 10^escala.
/// It adds and compares exactly and rounds half away from zero. It is not a general arbitrary
/// precision type: the mantissa holds 18 digits, which fits any 15-digit amount with up to
/// `kEscalaMaxima` places. A sum that would overflow saturates and sets `estourou()`.
class Decimal
{
public:
    static constexpr int kEscalaMaxima = 6;

    Decimal() = default;
    /// The integer `mantissa` scaled by 10^-escala, e.g. Decimal(123450, 2) is 1234.50.
    Decimal(qint64 mantissa, int escala);

    /// Reads decimal text: optional blanks, an optional sign, digits with an optional "." and
    /// more digits ("1234.50", "-0.5", "+3", ".25"). Places beyond `kEscalaMaxima` are rounded.
    /// Any other text gives no value.
    static std::optional<Decimal> deTexto(QStringView texto);
    /// Reads a value of a data source: decimal text, integers, booleans (0/1) and doubles (through
    /// their shortest decimal text, so 0.1 stays 0.1). Null and non-numeric values give no value.
    static std::optional<Decimal> deVariant(const QVariant &valor);

    qint64 mantissa() const { return m_mantissa; }
    int escala() const { return m_escala; }
    bool ehZero() const { return m_mantissa == 0; }
    bool ehNegativo() const { return m_mantissa < 0; }
    bool estourou() const { return m_estouro; }

    /// The number rounded (half away from zero) to `casas` places, 0 <= casas <= kEscalaMaxima.
    Decimal arredondado(int casas) const;
    /// The same number written with at least `escala` places (no rounding; escala >= current).
    Decimal comEscala(int escala) const;
    Decimal absoluto() const;

    /// Plain text with "." as decimal point and exactly `escala()` places ("-1234.50").
    QString texto() const;

    Decimal operator+(const Decimal &o) const;
    Decimal &operator+=(const Decimal &o);
    Decimal operator-() const;
    Decimal operator-(const Decimal &o) const { return *this + (-o); }
    bool operator==(const Decimal &o) const;
    bool operator<(const Decimal &o) const;

private:
    Decimal arredondadoDe(int escalaAtual, int casas) const;

    qint64 m_mantissa = 0;
    int m_escala = 0;
    bool m_estouro = false;
};

} // namespace rel
