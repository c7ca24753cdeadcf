#pragma once

#include "shell/Decimal.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace rel {

/// The display format of amounts on the product's screens and reports.
inline constexpr QStringView kFormatoValor = u"#,0.00;-#,0.00";

/// Writes a number with a display format in the style of the product's screens: sections
/// "positive;negative;zero" separated by ";", "0" a digit always shown, "#" a digit shown when
/// significant, "." the decimal point, "," anywhere before it turns thousands grouping on, text in
/// quotes and any other character printed as it stands ("R$,0.00" gives "R$1.234,50"). Output is
/// Brazilian: "." between thousands, "," before the decimals. Rounds half away from zero, exactly.
/// Without a negative section a negative number gets a leading "-". A value that rounds to zero
/// is never negative.
QString formatarNumero(const Decimal &valor, QStringView formato);

/// Writes a value of a data source with a display format:
/// - null: empty text;
/// - a format with "0" or "#": the value read as a `Decimal` (decimal text, integers, doubles)
///   through `formatarNumero`; a value that is not a number is printed as it stands;
/// - dates and times: the format is a Qt date/time format ("dd/MM/yyyy" when empty);
/// - anything else: its text.
QString formatarValor(const QVariant &valor, QStringView formato = {});

/// The Portuguese name of a month, lower case ("janeiro" .. "dezembro"); empty outside 1..12.
QString nomeMes(int mes);

/// A date written out: "5 de março de 2013." (day, month name and year joined by "de", closed by
/// a full stop), as printed above the signatures of a report.
QString dataPorExtenso(const QDate &data);

} // namespace rel
