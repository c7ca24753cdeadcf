#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>

#include <compare>
#include <optional>
#include <string>

/// An exact decimal number: a sign, the digits and the count of places after the point.
///
/// The program's one type for amounts: the helpers that format the court's fields (`Ret`), the
/// generators that add amounts up and the report engine's sums and formats all hold money in it,
/// so no amount ever passes through binary floating point. It has no size limit (an amount of
/// any length, and any sum of them, stays exact), adds, subtracts, compares and rounds (half
/// away from zero, or half to the even digit). It does not multiply or divide: the program only
/// adds amounts up.
///
/// Values from the database: Qt's Firebird driver hands NUMERIC columns over through a double,
/// which holds 15 significant digits exactly; read them as text (the driver's shortest form,
/// `deNumero`) and, where more digits are possible, cast them to VARCHAR in the query.
class Decimal
{
public:
    /// Places kept by `deTexto`; more are rounded.
    static constexpr int kEscalaMaxima = 6;

    enum class Desempate {
        LongeDoZero, ///< 2.345 gives 2.35 and -2.345 gives -2.35
        Par,         ///< 2.345 gives 2.34, 2.355 gives 2.36
    };

    /// Zero.
    Decimal() = default;
    /// The integer `mantissa` scaled by 10^-escala: Decimal(123450, 2) is 1234.50; a negative
    /// `escala` multiplies (Decimal(12, -3) is 12000).
    Decimal(qint64 mantissa, int escala);

    /// Reads plain decimal text as files and reports hold it: optional blanks, an optional sign,
    /// digits with an optional "." and more digits ("1234.50", "-0.5", "+3", ".25"). Places
    /// beyond `kEscalaMaxima` are rounded half away from zero. Any other text gives no value.
    static std::optional<Decimal> deTexto(QStringView texto);
    /// Reads a number as the program's number parser does: blanks around, an optional sign,
    /// digits with at most one of the `separadores` as the decimal separator, and an optional
    /// exponent ("1.96e+08", the driver's form of a round NUMERIC). Every place is kept.
    static std::optional<Decimal> deNumero(QStringView texto, QStringView separadores = u".");
    /// Reads a value of a data source: integers and booleans (0/1) exactly, text as `deNumero`
    /// with a point, a double through its shortest decimal text (so 0.1 stays 0.1). Null and
    /// non-numeric values give no value.
    static std::optional<Decimal> deVariant(const QVariant &valor);
    /// The shortest decimal text that reads back as `valor` (0.1 gives 0.1), exactly; no value
    /// for an infinity or NaN. For a value that already is a double: amounts never become one.
    static std::optional<Decimal> deDouble(double valor);

    int escala() const { return m_escala; }
    bool ehZero() const { return m_digitos.empty(); }
    bool ehNegativo() const { return m_negativo; }
    /// False: the number holds any count of digits, so no sum can overflow.
    bool estourou() const { return false; }

    /// The number rounded to `casas` places (0 or more); with more places than it has, written
    /// with `casas` places.
    Decimal arredondado(int casas, Desempate desempate = Desempate::LongeDoZero) const;
    /// The same number written with at least `escala` places (no rounding).
    Decimal comEscala(int escala) const;
    /// The same number without trailing zero places (1.50 gives 1.5, 2.00 gives 2).
    Decimal semZerosFinais() const;
    Decimal absoluto() const;

    /// The number times 10^casas rounded half away from zero (12.345 with 2 places gives 1235),
    /// or no value when it does not fit 64 bits.
    std::optional<qint64> escalado(int casas) const;

    /// Plain text with exactly `escala()` places after `separador` and a "-" first for a
    /// negative ("-1234.50"); zero is never negative.
    QString texto(QChar separador = u'.') const;
    /// The digits before the point, without leading zeros ("0" for none).
    QString inteiros() const;
    /// The `escala()` digits after the point.
    QString decimais() const;

    Decimal operator+(const Decimal &o) const;
    Decimal &operator+=(const Decimal &o);
    Decimal operator-() const;
    Decimal operator-(const Decimal &o) const { return *this + (-o); }
    Decimal &operator-=(const Decimal &o) { return *this += -o; }
    /// Equal in value: 1.5 equals 1.50.
    bool operator==(const Decimal &o) const { return (*this <=> o) == 0; }
    std::strong_ordering operator<=>(const Decimal &o) const;

    /// Lets QCOMPARE print a Decimal that differs (found through the argument's type).
    friend char *toString(const Decimal &valor);

private:
    void normalizar();

    std::string m_digitos; ///< the digits of the magnitude times 10^escala, no leading zeros; empty for 0
    int m_escala = 0;
    bool m_negativo = false;
};
