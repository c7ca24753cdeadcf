#include "report/Formato.h"
#include "shell/Decimal.h"

#include <QLocale>
#include <QTest>

class TstFormato : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    void leituraDeTexto_data()
    {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<QString>("texto");
        QTest::newRow("dinheiro") << "1234.50" << true << "1234.50";
        QTest::newRow("negativo") << "-0.5" << true << "-0.5";
        QTest::newRow("sinal e brancos") << "  +3 " << true << "3";
        QTest::newRow("so decimais") << ".25" << true << "0.25";
        QTest::newRow("casas demais arredondam") << "1.0000005" << true << "1.000001";
        QTest::newRow("virgula nao e ponto") << "1,5" << false << "";
        QTest::newRow("dois pontos") << "1.2.3" << false << "";
        QTest::newRow("vazio") << "" << false << "";
        QTest::newRow("so sinal") << "-" << false << "";
    }
    void leituraDeTexto()
    {
        QFETCH(QString, entrada);
        QFETCH(bool, valido);
        QFETCH(QString, texto);
        const auto d = Decimal::deTexto(entrada);
        QCOMPARE(d.has_value(), valido);
        if (valido)
            QCOMPARE(d->texto(), texto);
    }

    void somaExata()
    {
        // Ten times 0.1 through doubles and a thousand cents through text add up exactly.
        Decimal total;
        for (int i = 0; i < 10; ++i)
            total += *Decimal::deVariant(QVariant(0.1));
        QCOMPARE(total, Decimal(1, 0));
        Decimal centavos;
        for (int i = 0; i < 1000; ++i)
            centavos += *Decimal::deTexto(u"0.01");
        QCOMPARE(centavos.texto(), QStringLiteral("10.00"));
        const Decimal grande = *Decimal::deTexto(u"999999999999999.99") + *Decimal::deTexto(u"0.01");
        QCOMPARE(grande.texto(), QStringLiteral("1000000000000000.00"));
        QVERIFY(!grande.estourou());
        QCOMPARE((*Decimal::deTexto(u"10.5") - *Decimal::deTexto(u"0.75")).texto(), QStringLiteral("9.75"));
    }

    void variants()
    {
        QCOMPARE(Decimal::deVariant(QVariant(qlonglong(-42)))->texto(), QStringLiteral("-42"));
        QCOMPARE(Decimal::deVariant(QVariant(QStringLiteral("7.10")))->texto(), QStringLiteral("7.10"));
        QVERIFY(!Decimal::deVariant(QVariant()).has_value());
        QVERIFY(!Decimal::deVariant(QVariant(QStringLiteral("abc"))).has_value());
    }

    void formatarNumero_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QString>("esperado");
        const QString v = rel::kFormatoValor.toString();
        QTest::newRow("milhares") << "1234.5" << v << "1.234,50";
        QTest::newRow("negativo") << "-1234.5" << v << "-1.234,50";
        QTest::newRow("milhoes") << "1234567.891" << v << "1.234.567,89";
        QTest::newRow("quinze digitos") << "123456789012345.67" << v << "123.456.789.012.345,67";
        QTest::newRow("zero") << "0" << v << "0,00";
        QTest::newRow("menos de mil") << "999.999" << v << "1.000,00";
        QTest::newRow("meio para cima") << "2.675" << v << "2,68";
        QTest::newRow("meio negativo") << "-2.675" << v << "-2,68";
        QTest::newRow("negativo que arredonda a zero") << "-0.004" << v << "0,00";
        QTest::newRow("sem secao negativa") << "-5"
                                            << "0.00"
                                            << "-5,00";
        QTest::newRow("sem milhares") << "1234.5"
                                      << "0.00"
                                      << "1234,50";
        QTest::newRow("moeda") << "1234.5"
                               << "R$,0.00"
                               << "R$1.234,50";
        QTest::newRow("mes com zero") << "3"
                                      << "#00"
                                      << "03";
        QTest::newRow("inteiro") << "1234"
                                 << "#,##0"
                                 << "1.234";
        QTest::newRow("decimais opcionais") << "2.50"
                                            << "0.##"
                                            << "2,5";
        QTest::newRow("secao zero") << "0.001"
                                    << "#,0.00;-#,0.00;\"nada\""
                                    << "nada";
        QTest::newRow("texto entre aspas") << "10"
                                           << "0.00\" %\""
                                           << "10,00 %";
    }
    void formatarNumero()
    {
        QFETCH(QString, valor);
        QFETCH(QString, formato);
        QFETCH(QString, esperado);
        QCOMPARE(rel::formatarNumero(*Decimal::deTexto(valor), formato), esperado);
    }

    void formatarValor()
    {
        QCOMPARE(rel::formatarValor(QVariant(QStringLiteral("1234.50")), rel::kFormatoValor),
                 QStringLiteral("1.234,50"));
        QCOMPARE(rel::formatarValor(QVariant(1234.5), rel::kFormatoValor), QStringLiteral("1.234,50"));
        QCOMPARE(rel::formatarValor(QVariant(QStringLiteral("ISENTO")), rel::kFormatoValor),
                 QStringLiteral("ISENTO"));
        QCOMPARE(rel::formatarValor(QVariant(QDate(2013, 3, 5))), QStringLiteral("05/03/2013"));
        QCOMPARE(rel::formatarValor(QVariant(QDate(2013, 3, 5)), u"MM/yyyy"), QStringLiteral("03/2013"));
        QCOMPARE(rel::formatarValor(QVariant()), QString());
        QCOMPARE(rel::formatarValor(QVariant(QStringLiteral("texto"))), QStringLiteral("texto"));
    }

    // The database driver writes a round amount with an exponent; it is still an amount.
    void valoresDoDriver_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("cem mil") << "1e+05"
                                 << "100.000,00";
        QTest::newRow("milhoes") << "1.96e+08"
                                 << "196.000.000,00";
        QTest::newRow("negativo") << "-2.5e+06"
                                  << "-2.500.000,00";
    }
    void valoresDoDriver()
    {
        QFETCH(QString, valor);
        QFETCH(QString, esperado);
        QCOMPARE(rel::formatarValor(QVariant(valor), rel::kFormatoValor), esperado);
    }

    void dataPorExtenso()
    {
        QCOMPARE(rel::dataPorExtenso(QDate(2013, 3, 5)), QStringLiteral("5 de março de 2013."));
        QCOMPARE(rel::dataPorExtenso(QDate(2014, 12, 31)), QStringLiteral("31 de dezembro de 2014."));
    }
};

QTEST_GUILESS_MAIN(TstFormato)
#include "tst_formato.moc"
