// The program's exact amount type: sums, rounding and reading, each beside what a double would
// have made of the same amounts.

#include "shell/Decimal.h"

#include <QDate>
#include <QLocale>
#include <QStringList>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Parses a table entry with the default reading; qFatal ends the whole run when an entry does not
// parse, so a typo in a table stops the suite instead of dereferencing an empty optional.
Decimal ler(const QString &texto)
{
    const std::optional<Decimal> d = Decimal::deNumero(texto);
    if (!d)
        qFatal("not a number in the test's own table: %s", qPrintable(texto));
    return *d;
}

} // namespace

class TstDecimal : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test with the default locale set to Brazilian Portuguese, whose decimal
    // separator is a comma; the expected texts use a point, so they also check that texto()
    // without an argument does not follow the default locale.
    void init() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    // Each sum is exact; the same amounts added as doubles give another number, which is the
    // fault the type exists to avoid.
    void somaExata_data()
    {
        QTest::addColumn<QStringList>("parcelas");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("0.1 + 0.2") << QStringList{u"0.1"_s, u"0.2"_s} << u"0.3"_s;
        // The expected text keeps one decimal place, the scale of the addends, so ten times 0.1
        // reads 1.0, not 1.
        QTest::newRow("dez vezes 0.1") << QStringList(10, u"0.1"_s) << u"1.0"_s;
        QTest::newRow("dezesseis digitos")
            << QStringList{u"9999999999999.99"_s, u"9999999999999.99"_s, u"9999999999999.99"_s,
                           u"9999999999999.99"_s, u"9999999999999.99"_s, u"9999999999999.99"_s}
            << u"59999999999999.94"_s;
        // Eighteen significant digits, more than a double holds exactly, so the cent is lost in
        // duplo.
        QTest::newRow("dezoito digitos mais um centavo")
            << QStringList{u"1234567890123456.78"_s, u"0.01"_s} << u"1234567890123456.79"_s;
        QTest::newRow("grande menos grande")
            << QStringList{u"100000000000000000.01"_s, u"-100000000000000000"_s} << u"0.01"_s;
        QTest::newRow("alem de 2^53") << QStringList{u"9007199254740993"_s, u"1"_s} << u"9007199254740994"_s;
    }
    void somaExata()
    {
        QFETCH(QStringList, parcelas);
        QFETCH(QString, esperado);
        // A default-constructed Decimal is zero, the start of the sum.
        Decimal soma;
        double duplo = 0;
        for (const QString &p : parcelas) {
            soma += ler(p);
            duplo += p.toDouble();
        }
        // Comparing the text checks the scale as well as the value; the next line checks value
        // equality alone.
        QCOMPARE(soma.texto(), esperado);
        QCOMPARE(soma, ler(esperado));
        // The double's own result, read back exactly, is not the sum.
        QVERIFY(*Decimal::deDouble(duplo) != soma);
    }

    void arredondamento_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<int>("casas");
        QTest::addColumn<bool>("par");
        QTest::addColumn<QString>("esperado");
        // Rows with par false use LongeDoZero, so an exact half moves away from zero for either
        // sign; with true, an exact half goes to the even last digit: 2.345 gives 2.34 and 2.355
        // gives 2.36.
        QTest::newRow("meio longe do zero") << "2.345" << 2 << false << "2.35";
        QTest::newRow("meio negativo") << "-2.345" << 2 << false << "-2.35";
        QTest::newRow("meio par desce") << "2.345" << 2 << true << "2.34";
        QTest::newRow("meio par sobe") << "2.355" << 2 << true << "2.36";
        // Only an exact half is a tie: 2.34500001 lies above the half and rounds up even under
        // Par.
        QTest::newRow("acima do meio par") << "2.34500001" << 2 << true << "2.35";
        // 2.675 is 2.67499999... as a double, which rounds down.
        QTest::newRow("2,675") << "2.675" << 2 << false << "2.68";
        // The carry runs into the integer part: 9.99 plus one cent is 10.00.
        QTest::newRow("vai um ate os inteiros") << "9.995" << 2 << false << "10.00";
        // A negative amount that rounds to zero prints without a minus sign.
        QTest::newRow("negativo a zero") << "-0.004" << 2 << false << "0.00";
        // Asking for more places than the value has pads with zeros.
        QTest::newRow("menos casas que pede") << "7.5" << 3 << false << "7.500";
        // At five places, 0.0000051 is 0.51 of the last unit, above the half, so it rounds up to
        // 0.00001.
        QTest::newRow("zeros a esquerda") << "0.0000051" << 5 << false << "0.00001";
        QTest::newRow("muito pequeno") << "0.0000001" << 2 << false << "0.00";
        QTest::newRow("inteiro") << "12.5" << 0 << true << "12";
    }
    void arredondamento()
    {
        QFETCH(QString, valor);
        QFETCH(int, casas);
        QFETCH(bool, par);
        QFETCH(QString, esperado);
        const auto desempate = par ? Decimal::Desempate::Par : Decimal::Desempate::LongeDoZero;
        QCOMPARE(ler(valor).arredondado(casas, desempate).texto(), esperado);
    }

    void leitura_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("separadores");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<QString>("esperado");
        // Blanks around the text are ignored and the trailing zero of .50 stays in the result's
        // scale.
        QTest::newRow("ponto") << " -1234.50 "
                               << "." << true << "-1234.50";
        // The second argument gives the characters accepted as decimal separator; with only a
        // comma, the point in 1234.5 makes the text invalid a few rows below.
        QTest::newRow("virgula") << "1234,5"
                                 << "," << true << "1234.5";
        // Exponents are expanded into plain digits: 1.96 times 10^8 is 196000000.
        QTest::newRow("expoente do driver") << "1.96e+08"
                                            << "." << true << "196000000";
        QTest::newRow("expoente redondo") << "1e+05"
                                          << "." << true << "100000";
        QTest::newRow("expoente negativo") << "1.2345e-3"
                                           << "." << true << "0.0012345";
        QTest::newRow("zeros a esquerda") << "-000.50"
                                          << "." << true << "-0.50";
        // Negative zero reads back as 0 with no sign.
        QTest::newRow("menos zero") << "-0"
                                    << "." << true << "0";
        QTest::newRow("virgula nao e ponto") << "1234.5"
                                             << "," << false << "";
        QTest::newRow("dois separadores") << "1.2.3"
                                          << "." << false << "";
        QTest::newRow("expoente vazio") << "1e"
                                        << "." << false << "";
        QTest::newRow("so sinal") << "-"
                                  << "." << false << "";
        QTest::newRow("texto") << "R$ 1"
                               << "." << false << "";
    }
    void leitura()
    {
        QFETCH(QString, texto);
        QFETCH(QString, separadores);
        QFETCH(bool, valido);
        QFETCH(QString, esperado);
        const std::optional<Decimal> d = Decimal::deNumero(texto, separadores);
        // An invalid row must give an empty optional; only valid rows have a text to compare.
        QCOMPARE(d.has_value(), valido);
        if (valido)
            QCOMPARE(d->texto(), esperado);
    }

    void valoresDeFontes()
    {
        // The driver's text of a round NUMERIC, integers beyond 15 digits and doubles.
        QCOMPARE(Decimal::deVariant(QVariant(u"1e+06"_s))->texto(), u"1000000"_s);
        // Nineteen digits, more than a double holds exactly, so an integer QVariant has to be read
        // as an integer.
        QCOMPARE(Decimal::deVariant(QVariant(qlonglong(1234567890123456789)))->texto(),
                 u"1234567890123456789"_s);
        // The largest quint64, above the qint64 range.
        QCOMPARE(Decimal::deVariant(QVariant(qulonglong(18446744073709551615ULL)))->texto(),
                 u"18446744073709551615"_s);
        // A double QVariant gives the decimal text the test expects, 0.30000000000000004, not 0.3.
        QCOMPARE(Decimal::deVariant(QVariant(0.1 + 0.2))->texto(), u"0.30000000000000004"_s);
        // Infinity, like a QVariant holding a date, gives no value.
        QVERIFY(!Decimal::deDouble(qInf()).has_value());
        QVERIFY(!Decimal::deVariant(QVariant(QDate(2013, 1, 1))).has_value());
    }

    void comparacao()
    {
        // Equality is by value, so 1.5 and 1.50 are equal despite different scales.
        QCOMPARE(ler(u"1.5"_s), ler(u"1.50"_s));
        QVERIFY(ler(u"-2"_s) < ler(u"-1.99"_s));
        QVERIFY(ler(u"-0.01"_s) < Decimal());
        QVERIFY(ler(u"10"_s) > ler(u"9.999"_s));
        QVERIFY(ler(u"12345678901234567890.1"_s) > ler(u"12345678901234567890.09"_s));
        // Negating zero gives a value equal to zero that ehNegativo() does not report as negative.
        QCOMPARE(-ler(u"0.00"_s), Decimal());
        QVERIFY(!(-ler(u"0.00"_s)).ehNegativo());
    }

    void textoEPartes()
    {
        // The constructor takes an unscaled integer and a count of decimal places: -123405 with 3
        // places is -123.405.
        const Decimal d(-123405, 3);
        QCOMPARE(d.texto(), u"-123.405"_s);
        QCOMPARE(d.texto(u','), u"-123,405"_s);
        // inteiros() and decimais() return digits without the sign.
        QCOMPARE(d.inteiros(), u"123"_s);
        QCOMPARE(d.decimais(), u"405"_s);
        // Fewer digits than places pad with leading zeros: 5 with 4 places is 0.0005, integer part
        // 0.
        QCOMPARE(Decimal(5, 4).texto(), u"0.0005"_s);
        QCOMPARE(Decimal(5, 4).inteiros(), u"0"_s);
        // A negative place count multiplies by a power of ten: 12 with -3 is 12000.
        QCOMPARE(Decimal(12, -3).texto(), u"12000"_s);
        QCOMPARE(ler(u"2.500"_s).semZerosFinais().texto(), u"2.5"_s);
        QCOMPARE(ler(u"300.00"_s).semZerosFinais().texto(), u"300"_s);
        // The smallest qint64, whose magnitude does not fit in a qint64, still prints every digit.
        QCOMPARE(Decimal(std::numeric_limits<qint64>::min(), 0).texto(), u"-9223372036854775808"_s);
    }

    void escalado()
    {
        // escalado(2) gives the value times 100 as a qint64, a half rounding away from zero:
        // 1234.5 becomes 1235 and -1234.5 becomes -1235.
        QCOMPARE(ler(u"12.345"_s).escalado(2), std::optional<qint64>(1235));
        QCOMPARE(ler(u"-12.345"_s).escalado(2), std::optional<qint64>(-1235));
        // 92233720368547758.07 times 100 is exactly the largest qint64; one cent more does not fit
        // and gives an empty optional.
        QCOMPARE(ler(u"92233720368547758.07"_s).escalado(2), std::optional<qint64>(9223372036854775807));
        QVERIFY(!ler(u"92233720368547758.08"_s).escalado(2).has_value());
    }
};

QTEST_GUILESS_MAIN(TstDecimal)
#include "tst_decimal.moc"
