#pragma once

#include <QString>
#include <QVariantList>

class TDM;

/// Executes one statement on the main connection, values bound to its "?" markers in order.
/// A failure shows "Erro no processo de gravação do registro." / "Tente Novamente!" (title
/// "Atenção", error icon) through the connection's messages and is not passed on; the result
/// tells whether the statement ran. A lock conflict goes through TDM::Tratar_Erro instead, which
/// ends the program.
[[nodiscard]] bool ExecSQL(TDM &dm, const QString &sql, const QVariantList &parametros = {});
