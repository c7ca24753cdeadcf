#include "shell/Funcoes.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Funcoes;

class TstFuncoes : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests; with the en-US default the decimal separator is a point, so the
    // comma outputs below come from the functions themselves.
    void initTestCase()
    {
        // Results must not depend on the machine's locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void ret_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<int>("largura");
        QTest::addColumn<QString>("esperado");
        // For kind S the width only cuts: longer text is truncated and shorter text comes back
        // without padding, blanks included.
        QTest::newRow("S cut") << "S"
                               << "ABCDEF" << 3 << "ABC";
        QTest::newRow("S no padding") << "S"
                                      << "AB" << 10 << "AB";
        // The kind letter is accepted in lower case too.
        QTest::newRow("s lower kind") << "s"
                                      << "AB" << 1 << "A";
        QTest::newRow("S keeps blanks") << "S"
                                        << " a b " << 10 << " a b ";
        // For kind V the width is the number of decimal places; input takes a comma as decimal
        // separator and output a point, and empty input gives 0.00 even at width 1.
        QTest::newRow("V empty w2") << "V"
                                    << "" << 2 << "0.00";
        QTest::newRow("V empty w1") << "V"
                                    << "" << 1 << "0.00";
        QTest::newRow("V w1") << "V"
                              << "10" << 1 << "10.0";
        // The third decimal 1 is below the half, so 1234567,891 drops to 1234567.89.
        QTest::newRow("V big") << "V"
                               << "1234567,891" << 2 << "1234567.89";
        QTest::newRow("V one decimal") << "V"
                                       << "1234,5" << 2 << "1234.50";
        QTest::newRow("V negative half") << "V"
                                         << "-0,5" << 2 << "-0.50";
        // An exact half at the last place goes away from zero: 2,345 gives 2.35, and -2,345 two
        // rows down gives -2.35.
        QTest::newRow("V tie away") << "V"
                                    << "2,345" << 2 << "2.35";
        // Digits a double cannot hold: it would write 123456789012345680.00.
        QTest::newRow("V beyond 15 digits") << "V"
                                            << "123456789012345678,905" << 2 << "123456789012345678.91";
        // At one place, ,25 is a tie that moves away from zero, ending in .3.
        QTest::newRow("V beyond 15 digits w1") << "V"
                                               << "-98765432109876543,25" << 1 << "-98765432109876543.3";
        QTest::newRow("V tie away neg") << "V"
                                        << "-2,345" << 2 << "-2.35";
        // ties to even at four decimals happen first: 2,34450 -> 2,3445 -> 2,345 -> 2.35 ...
        QTest::newRow("V even at 4 down") << "V"
                                          << "0,004450" << 2 << "0.00";
        // 0,00495 at four places is the tie 0.0049|5; 9 is odd, so it becomes 0.0050, an exact
        // half at two places that goes away from zero to 0.01, where rounding straight to two
        // places would give 0.00.
        QTest::newRow("V even at 4 up") << "V"
                                        << "0,00495" << 2 << "0.01";
        QTest::newRow("V 4dec tie even down") << "V"
                                              << "1,00245" << 2 << "1.00";
        // 1,00455 becomes 1.0046 at four places, since 5 is odd, which is still below the half at
        // two places, so 1.00.
        QTest::newRow("V 4dec tie odd goes up") << "V"
                                                << "1,00455" << 2 << "1.00";
        QTest::newRow("V 4dec up reaches half") << "V"
                                                << "1,00495" << 2 << "1.01";
        // A negative amount that rounds to zero loses its sign.
        QTest::newRow("V tiny negative") << "V"
                                         << "-0,001" << 2 << "0.00";
        // 999,995 becomes 999.9950, a tie whose carry runs through every digit to 1000.00.
        QTest::newRow("V carry") << "V"
                                 << "999,995" << 2 << "1000.00";
        QTest::newRow("V w1 tie") << "V"
                                  << "0,25" << 1 << "0.3";
        // An exponent is accepted after the decimal comma: 1,5E3 is 1500.
        QTest::newRow("V exponent") << "V"
                                    << "1,5E3" << 2 << "1500.00";
        QTest::newRow("V blanks and sign") << "V"
                                           << " +7 " << 2 << "7.00";
        QTest::newRow("V huge exact") << "V"
                                      << "123456789012345678,125" << 2 << "123456789012345678.13";
        // An empty date gives 00/00/0000, and a short date is padded to two-digit day and month.
        QTest::newRow("D empty") << "D"
                                 << "" << 10 << "00/00/0000";
        QTest::newRow("D short") << "D"
                                 << "5/3/2013" << 10 << "05/03/2013";
        QTest::newRow("D with time") << "D"
                                     << "31/12/2013 10:20:30" << 10 << "31/12/2013";
        // Kind I: empty gives 0, and other text, leading zeros included, comes back unchanged.
        QTest::newRow("I empty") << "I"
                                 << "" << 0 << "0";
        QTest::newRow("I kept") << "I"
                                << "0012" << 0 << "0012";
    }
    void ret()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, valor);
        QFETCH(int, largura);
        QFETCH(QString, esperado);
        QCOMPARE(Ret(tipo, valor, largura), esperado);
    }

    void retInvalido_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("valor");
        // Here a point is no decimal separator, unlike FormatarValor and TextoDecimal further
        // down, which accept it.
        QTest::newRow("V point is not the separator") << "V"
                                                      << "1234.50";
        QTest::newRow("V letters") << "V"
                                   << "abc";
        QTest::newRow("V two commas") << "V"
                                      << "1,2,3";
        QTest::newRow("V only sign") << "V"
                                     << "-";
        // Dates must be dd/mm/yyyy with a real calendar day: 31 February, month 13, ISO order and
        // trailing characters all throw.
        QTest::newRow("D 31 Feb") << "D"
                                  << "31/02/2013";
        QTest::newRow("D iso") << "D"
                               << "2013-03-05";
        QTest::newRow("D month 13") << "D"
                                    << "01/13/2013";
        QTest::newRow("D garbage after") << "D"
                                         << "01/01/2013x";
    }
    void retInvalido()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, valor);
        try {
            Ret(tipo, valor, 2);
            // Reached only when Ret returns normally, which fails the row.
            QFAIL("no conversion error");
        } catch (const ErroConversao &e) {
            // The message must quote the rejected text.
            QVERIFY2(e.mensagem().contains(valor), qPrintable(e.mensagem()));
        }
    }

    void strZero_data()
    {
        QTest::addColumn<int>("casas");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        // StrZero keeps only digits and left-pads with zeros to casas: A1B2 keeps 12 and becomes
        // 012.
        QTest::newRow("empty") << 6 << ""
                               << "000000";
        QTest::newRow("letters dropped") << 3 << "A1B2"
                                         << "012";
        QTest::newRow("dash") << 4 << "12-3"
                              << "0123";
        // Longer input keeps its last digits: 12345 at two places is 45; zero places gives an
        // empty string.
        QTest::newRow("keeps last") << 2 << "12345"
                                    << "45";
        QTest::newRow("zero places") << 0 << "12"
                                     << "";
    }
    void strZero()
    {
        QFETCH(int, casas);
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        QCOMPARE(StrZero(casas, texto), esperado);
        // StrZero1 takes the same arguments in the opposite order and must give the same text.
        QCOMPARE(StrZero1(texto, casas), esperado);
    }

    void miscelanea()
    {
        QCOMPARE(IntZero(5, 42), QStringLiteral("00042"));
        // IntZero1 keeps a number's last digits: 123456 at 3 is 456.
        QCOMPARE(IntZero1(123456, 3), QStringLiteral("456"));
        QCOMPARE(Replic(3, u'x'), QStringLiteral("xxx"));
        // A negative count gives an empty string; Right with a count beyond the length returns the
        // whole text.
        QCOMPARE(Replic(-1, u'x'), QString());
        QCOMPARE(Right(u"abcdef", 2), QStringLiteral("ef"));
        QCOMPARE(Right(u"ab", 5), QStringLiteral("ab"));
        // AllTrim removes inner blanks as well as the ends.
        QCOMPARE(AllTrim(u"  a  b  "), QStringLiteral("ab"));
        QVERIFY(Empty(u"   "));
        QVERIFY(Empty(u""));
        QVERIFY(!Empty(u" x "));
        QCOMPARE(OnlyDigit(u"12.345-6/a"), QStringLiteral("123456"));
        // Peganumero keeps digits only, so the comma goes and R$ 1,50 becomes 150.
        QCOMPARE(Peganumero(u"R$ 1,50"), QStringLiteral("150"));
        QCOMPARE(OnlyCarac(u"Ação 12-B"), QStringLiteral("A  o  B "));
        QVERIFY(IsDigit(u"7"));
        QVERIFY(!IsDigit(u"77"));
        QVERIFY(IsCarac(u" "));
        QVERIFY(!IsCarac(u"ç"));
        // Upper changes only unaccented letters: ç and ã stay lower case.
        QCOMPARE(Upper(u"ação x"), QStringLiteral("AçãO X"));
        QCOMPARE(SubstituiChar(u"a.b.c", u'.', u','), QStringLiteral("a,b,c"));
        // Zeros are stripped from the right, but one is left when the text is all zeros.
        QCOMPARE(RemoveZerosDIR(u"41000"), QStringLiteral("41"));
        QCOMPARE(RemoveZerosDIR(u"000"), QStringLiteral("0"));
        QCOMPARE(IifStr(true, QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("a"));
        // Arredonda_decimal must agree with Qt's own two-place formatting of the same double, read
        // back as a double.
        QCOMPARE(Arredonda_decimal(2.675, 2), QString::number(2.675, 'f', 2).toDouble());
        QCOMPARE(Meses().size(), 12);
        // Month names carry no cedilla; a month outside 01 to 12 gives an empty name.
        QCOMPARE(Meses()[2], QStringLiteral("Marco"));
        QCOMPARE(MesExtenso(u"03"), QStringLiteral("Marco"));
        QCOMPARE(MesExtenso(u"13"), QString());
    }

    void mascaras_data()
    {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("esperado");
        // Kind * picks the mask from the digit count: 14 digits as CNPJ, 12 as CEI; an already
        // masked CPF is kept and 13 digits stay bare.
        QTest::newRow("cnpj") << "12345678000195"
                              << "*"
                              << "12.345.678/0001-95";
        QTest::newRow("cei") << "123456789012"
                             << "*"
                             << "12.345.67890-12";
        QTest::newRow("cpf") << "123.456.789-09"
                             << "*"
                             << "123.456.789-09";
        QTest::newRow("13 digits bare") << "1234567890123"
                                        << "*"
                                        << "1234567890123";
        QTest::newRow("fone 10") << "(65)3322-1100"
                                 << "FONE"
                                 << "(65)3322-1100";
        // An eleven-digit phone takes a three-digit area code in parentheses; any other length
        // comes back as given.
        QTest::newRow("fone 11") << "06533221100"
                                 << "FONE"
                                 << "(065)3322-1100";
        QTest::newRow("fone other") << "123"
                                    << "FONE"
                                    << "123";
        // CPF is masked only at eleven digits.
        QTest::newRow("CPF by length") << "12345678909"
                                       << "CPF"
                                       << "123.456.789-09";
        QTest::newRow("CPF wrong length") << "1234567890"
                                          << "CPF"
                                          << "1234567890";
        QTest::newRow("CNPJ") << "12345678000195"
                              << "CNPJ"
                              << "12.345.678/0001-95";
        QTest::newRow("IE") << "123456789012"
                            << "IE"
                            << "123.456.789.012";
        // RG with nine digits gets a dash before the last; with eight it gets only the dots.
        QTest::newRow("RG 9") << "123456789"
                              << "RG"
                              << "12.345.678-9";
        QTest::newRow("RG 8") << "12345678"
                              << "RG"
                              << "12.345.678";
        // Kind names match case-sensitively: lower-case cpf leaves the number unmasked.
        QTest::newRow("kind exact case") << "12345678909"
                                         << "cpf"
                                         << "12345678909";
        // Eight digits are masked as five, dash, three; seven come back as given.
        QTest::newRow("cep") << "78005000"
                             << "CEP"
                             << "78005-000";
        QTest::newRow("cep short") << "7800500"
                                   << "CEP"
                                   << "7800500";
    }
    void mascaras()
    {
        QFETCH(QString, entrada);
        QFETCH(QString, tipo);
        QFETCH(QString, esperado);
        // tipo selects the function under test: * for MascaraCnpjCpfCei, CEP for FormatarCEP, any
        // other for MascaraCampos with tipo as its kind.
        if (tipo == u"*")
            QCOMPARE(MascaraCnpjCpfCei(entrada), esperado);
        else if (tipo == u"CEP")
            QCOMPARE(FormatarCEP(entrada), esperado);
        else
            QCOMPARE(MascaraCampos(entrada, tipo), esperado);
    }

    void formatar_data()
    {
        QTest::addColumn<QString>("mascara");
        QTest::addColumn<double>("numero");
        QTest::addColumn<QString>("esperado");
        // Output is as wide as the mask, 14 characters here: # places without a digit become
        // blanks, 0 forces a digit, the point groups thousands and the comma marks decimals,
        // whatever the locale.
        QTest::newRow("thousands") << "###.###.##0,00" << 1234.5 << "      1.234,50";
        QTest::newRow("millions") << "###.###.##0,00" << 1234567.891 << "  1.234.567,89";
        QTest::newRow("small") << "###.###.##0,00" << 12.0 << "         12,00";
        // The minus sign takes the place just before the first digit.
        QTest::newRow("negative at group") << "###.###.##0,00" << -123.0 << "       -123,00";
        QTest::newRow("negative grouped") << "###.###.##0,00" << -1234.0 << "     -1.234,00";
        // A mask without a comma rounds to an integer: 1234.4 becomes 1.234 in 7 characters.
        QTest::newRow("no decimals") << "###.##0" << 1234.4 << "  1.234";
    }
    void formatar()
    {
        QFETCH(QString, mascara);
        QFETCH(double, numero);
        QFETCH(QString, esperado);
        QCOMPARE(Formatar(mascara, numero), esperado);
    }

    void achaCodre()
    {
        // AchaCODRE gives a code in the form 1.1.1.1.99.99.99, padding missing pieces with 00; a
        // bare code is split one digit for each of the first four pieces and two for each of the
        // rest, so 1722010100 is 1.7.2.2.01.01.00.
        QCOMPARE(AchaCODRE(u"1.1.1.2.02"), QStringLiteral("1.1.1.2.02.00.00"));
        QCOMPARE(AchaCODRE(u"1722010100"), QStringLiteral("1.7.2.2.01.01.00"));
    }

    void datas_data()
    {
        QTest::addColumn<QString>("mes");
        QTest::addColumn<QString>("ano");
        QTest::addColumn<QString>("esperado");
        // PegaDia returns the last day of the month as text; the month may have one or two digits.
        QTest::newRow("feb leap") << "2"
                                  << "2012"
                                  << "29";
        // 1900 is divisible by 100 but not by 400, so not leap; 2000 is divisible by 400, so
        // February has 29 days.
        QTest::newRow("feb 1900") << "02"
                                  << "1900"
                                  << "28";
        QTest::newRow("feb 2000") << "2"
                                  << "2000"
                                  << "29";
        QTest::newRow("april") << "4"
                               << "2013"
                               << "30";
        QTest::newRow("december") << "12"
                                  << "2013"
                                  << "31";
        // A month outside 1 to 12 gives an empty string.
        QTest::newRow("month 13") << "13"
                                  << "2013"
                                  << "";
        QTest::newRow("month 0") << "0"
                                 << "2013"
                                 << "";
    }
    void datas()
    {
        QFETCH(QString, mes);
        QFETCH(QString, ano);
        QFETCH(QString, esperado);
        QCOMPARE(PegaDia(mes, ano), esperado);
    }

    void decPeri_data()
    {
        QTest::addColumn<QString>("periodo");
        QTest::addColumn<int>("meses");
        QTest::addColumn<QString>("esperado");
        // DecPeri goes back the given number of months and keeps the period's format: 01/2013
        // minus one is 12/2012.
        QTest::newRow("slash year back") << "01/2013" << 1 << "12/2012";
        QTest::newRow("yymm") << "1301" << 2 << "1211";
        // 14 months is a year and two: 2013-03 becomes 2012-01.
        QTest::newRow("yyyymm") << "201303" << 14 << "201201";
        QTest::newRow("mm/yy") << "03/13" << 2 << "01/13";
        // In yymm, year 00 minus 13 months falls before year zero and wraps to 99: 0001 becomes
        // 9912.
        QTest::newRow("year below zero") << "0001" << 13 << "9912";
        QTest::newRow("zero months") << "201305" << 0 << "201305";
    }
    void decPeri()
    {
        QFETCH(QString, periodo);
        QFETCH(int, meses);
        QFETCH(QString, esperado);
        QCOMPARE(DecPeri(periodo, meses), esperado);
    }

    void documentos_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<bool>("valido");
        // Check digits are verified after punctuation is removed.
        QTest::newRow("cpf ok") << "529.982.247-25" << true;
        QTest::newRow("cpf ok 2") << "11144477735" << true;
        QTest::newRow("cpf bad digit") << "529.982.247-24" << false;
        // A CPF of one repeated digit is rejected, as is a CNPJ of zeros.
        QTest::newRow("cpf repeated") << "111.111.111-11" << false;
        QTest::newRow("cpf short") << "5299822472" << false;
        QTest::newRow("cnpj ok") << "11.222.333/0001-81" << true;
        QTest::newRow("cnpj ok 2") << "04252011000110" << true;
        QTest::newRow("cnpj bad") << "11.222.333/0001-80" << false;
        QTest::newRow("cnpj zeros") << "00000000000000" << false;
    }
    void documentos()
    {
        QFETCH(QString, numero);
        QFETCH(bool, valido);
        // Fourteen digits after filtering go to the CNPJ check and any other count to the CPF
        // check, so the ten-digit row fails as a CPF.
        if (OnlyDigit(numero).size() == 14)
            QCOMPARE(CnpjValido(numero), valido);
        else
            QCOMPARE(CpfValido(numero), valido);
    }

    void extenso_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("esperado");
        // ValorPorExtenso uses singular real and centavo for one and the plural otherwise; zero is
        // zero reais.
        QTest::newRow("one real") << "1,00"
                                  << "um real";
        QTest::newRow("one cent") << "0,01"
                                  << "um centavo";
        QTest::newRow("zero") << "0"
                              << "zero reais";
        // Exactly 100 is cem, while 101 is cento e um.
        QTest::newRow("cem") << "100"
                             << "cem reais";
        QTest::newRow("cento e um") << "101,10"
                                    << "cento e um reais e dez centavos";
        QTest::newRow("mil") << "1000"
                             << "mil reais";
        // e joins thousands to a round hundred, mil e duzentos, but with 234 it comes only before
        // the tens and units.
        QTest::newRow("mil e duzentos") << "1200"
                                        << "mil e duzentos reais";
        // This row's input uses a point as decimal separator; the cents follow after e.
        QTest::newRow("mil duzentos e trinta e quatro")
            << "1234.56"
            << "mil duzentos e trinta e quatro reais e cinquenta e seis centavos";
        // An exact million takes de before reais; 2000015 has units, so no de.
        QTest::newRow("million exact") << "1000000"
                                       << "um milhão de reais";
        QTest::newRow("two millions and") << "2000015,00"
                                          << "dois milhões e quinze reais";
        QTest::newRow("teens") << "17,19"
                               << "dezessete reais e dezenove centavos";
        QTest::newRow("three") << "3"
                               << "três reais";
    }
    void extenso()
    {
        QFETCH(QString, valor);
        QFETCH(QString, esperado);
        QCOMPARE(ValorPorExtenso(valor), esperado);
    }

    void formatarValor_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("esperado");
        // FormatarValor reads a point or a comma as decimal separator and writes points as group
        // marks with a comma and two places.
        QTest::newRow("grouping") << "1234567.891"
                                  << "1.234.567,89";
        QTest::newRow("comma input") << "1234,5"
                                     << "1.234,50";
        QTest::newRow("negative") << "-0.5"
                                  << "-0,50";
        QTest::newRow("tie away") << "-2.345"
                                  << "-2,35";
        QTest::newRow("zero") << "0"
                              << "0,00";
        // 999.999 is read as a decimal, not as a grouped thousand, and a carry rounds it to
        // 1.000,00.
        QTest::newRow("hundreds") << "999.999"
                                  << "1.000,00";
        // Seventeen integer digits stay exact, and ,895 ties up to ,90.
        QTest::newRow("beyond 15 digits") << "12345678901234567,895"
                                          << "12.345.678.901.234.567,90";
    }
    void formatarValor()
    {
        QFETCH(QString, valor);
        QFETCH(QString, esperado);
        QCOMPARE(FormatarValor(valor), esperado);
    }

    void textoDecimal()
    {
        // TextoDecimal writes plain text with a point: exponents are expanded and trailing decimal
        // zeros dropped, -0,50 giving -0.5, while integer zeros such as 12000 stay.
        QCOMPARE(TextoDecimal(u"1.96e+08"), QStringLiteral("196000000"));
        QCOMPARE(TextoDecimal(u"12000"), QStringLiteral("12000"));
        QCOMPARE(TextoDecimal(u"-0,50"), QStringLiteral("-0.5"));
        QCOMPARE(TextoDecimal(u"1.2345e-3"), QStringLiteral("0.0012345"));
        QCOMPARE(TextoDecimal(u"12345678901234567890,120"), QStringLiteral("12345678901234567890.12"));
        QVERIFY_THROWS_EXCEPTION(ErroConversao, TextoDecimal(u"abc"));
    }

    void apagaArquivos()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Three empty files, two of them matching *.XML in different cases.
        for (const char *nome : {"A.XML", "b.xml", "C.TXT"}) {
            QFile f(dir.filePath(QString::fromLatin1(nome)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // Windows-style mask, matched without regard to case as on the suite's machines.
        QString mascara = dir.path() + QStringLiteral("/*.XML");
        mascara.replace(u'/', u'\\');
        // ApagaArquivos returns the number of files deleted: A.XML and b.xml both match, leaving
        // only C.TXT.
        QCOMPARE(ApagaArquivos(mascara), 2);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("C.TXT")});
        // A folder that does not exist deletes nothing and returns 0.
        QCOMPARE(ApagaArquivos(dir.path() + QStringLiteral("/missing/*.*")), 0);
    }
};

// Builds a main that runs each private slot without a GUI application.
QTEST_GUILESS_MAIN(TstFuncoes)
#include "tst_funcoes.moc"
