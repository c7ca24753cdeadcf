#pragma once

#include "shell/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <stdexcept>

/// The small functions the whole program shares: formatting of the values that go into the
/// court's files, document-number masks, month arithmetic and text cleaning.
///
/// Results never depend on the machine's locale: the program's own regional settings are a
/// decimal comma and the short date format "dd/mm/yyyy". The screen helpers (browsing and
/// editing states, grid sorting) live with the screens, not here.
namespace Funcoes {

/// A value that is not a valid number or date for the program's regional settings.
class ErroConversao : public std::runtime_error
{
public:
    explicit ErroConversao(const QString &mensagem);
    QString mensagem() const { return QString::fromUtf8(what()); }
};

/// The twelve month names, "Marco" without cedilla.
const QStringList &Meses();

// ---- formatting of output values ----

/// Formats a value for a field of a court file. Kinds (any case): "S" text cut to `largura`;
/// "D" date as DD/MM/YYYY ("00/00/0000" when empty); "V" money with a point and two decimals
/// (one when `largura` is 1), "0.00" when empty; "I" integer unchanged, "0" when empty.
/// Throws ErroConversao for a "D" or "V" value that does not parse.
QString Ret(QStringView tipo, const QString &valor, int largura);

/// The digits of `texto`, zero-padded on the left to `casas` places (last places kept).
QString StrZero(int casas, QStringView texto);
QString StrZero1(QStringView texto, int casas);
QString IntZero(int casas, qint64 valor);
QString IntZero1(qint64 valor, int casas);
/// The character repeated `vezes` times (empty for 0 or less).
QString Replic(int vezes, QChar c);
/// The last `quantos` characters (counted modulo 256), or the whole text when not longer.
QString Right(QStringView texto, int quantos);

// ---- document numbers and masks ----

QString MascaraCnpjCpfCei(QStringView codigo);
QString MascaraCampos(const QString &texto, QStringView tipo);
QString FormatarCEP(const QString &cep);
/// Brazilian grouping of `numero` for a mask such as "###.###.##0,00", rounded half away from
/// zero to the mask's places.
QString Formatar(QStringView mascara, const Decimal &numero);
/// The same for a number that already is a double (through its shortest decimal text).
QString Formatar(QStringView mascara, double numero);
/// A revenue code without dots, padded with "0" to 10 digits, as d.d.d.d.dd.dd.dd.
QString AchaCODRE(QStringView codigo);

/// True for a CPF of 11 digits whose check digits are right (mask characters are ignored).
bool CpfValido(QStringView cpf);
/// True for a CNPJ of 14 digits whose check digits are right (mask characters are ignored).
bool CnpjValido(QStringView cnpj);

/// The amount in Portuguese words, "real/reais" and "centavo/centavos". The value is decimal
/// text with a comma or a point before the cents ("1234,56", "1234.56").
/// Throws ErroConversao for text that is not a number.
QString ValorPorExtenso(QStringView valor);

/// An amount as the screens and reports show it ("#,0.00;-#,0.00": "1.234,56", "-0,50"),
/// from decimal text with a comma or a point, rounded half away from zero, exactly.
/// Throws ErroConversao for text that is not a number.
QString FormatarValor(QStringView valor);

/// A number as plain decimal text with a point and no exponent ("1.96e+08" gives "196000000",
/// "-0,5" gives "-0.5"), exactly, from text with a comma or a point. Throws ErroConversao.
QString TextoDecimal(QStringView valor);

// ---- dates and periods ----

/// The last day of the month as two digits, or an empty text for a month outside 1..12.
QString PegaDia(QStringView mes, QStringView ano);
bool AnoBiSexto(int ano);
int Retorna_ultimo_dia_mes(int mes, int ano);
QString MesExtenso(QStringView mes);
/// The period (MM/AA, MM/AAAA, AAMM or AAAAMM) moved back by `meses` months, same layout.
QString DecPeri(QStringView periodo, int meses);

// ---- text cleaning ----

bool Empty(QStringView texto);
QString AllTrim(QStringView texto);
QString OnlyDigit(QStringView texto);
QString OnlyCarac(QStringView texto);
bool IsDigit(QStringView c);
bool IsCarac(QStringView c);
QString Upper(QStringView texto);
QString Peganumero(QStringView texto);
QString SubstituiChar(QStringView texto, QChar de, QChar para);
QString RemoveZerosDIR(QStringView texto);
QString IifStr(bool condicao, const QString &verdadeiro, const QString &falso);
/// A measure rounded to `casas` decimals through its fixed notation (the binary value decides:
/// 2.675 gives 2.67). Not for amounts: they take the exact form below.
double Arredonda_decimal(double valor, int casas);
/// An amount rounded half away from zero to `casas` decimals, exactly (2,675 gives 2,68).
Decimal Arredonda_decimal(const Decimal &valor, int casas);

// ---- regional settings and files ----

/// Parses a date in the program's short format (d/m/yyyy or d/m/yy; a time after the date is
/// accepted and ignored). Throws ErroConversao.
QDate LerData(QStringView texto);
/// Formats a date in the program's short format ("dd/MM/yyyy").
QString DataTexto(const QDate &data);

/// Deletes every file that matches a mask (folder plus wildcard name, "\" or "/"); errors
/// are ignored. Returns the number of files deleted.
int ApagaArquivos(const QString &mascara);

} // namespace Funcoes
