#pragma once

#include "shell/Mensagens.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

/// Turns a database error text into the message boxes the user reads.
///
/// The keyword table is tested in order and every matching keyword gives its box, so one text
/// may give two boxes. The logic returns the boxes; the caller shows them and, when asked,
/// ends the program (a lock conflict). The check for a database blocked for maintenance goes
/// through a second, private connection that the caller supplies as `consultaBloqueio`.
namespace TrataErros {

/// What CADCLI says about a database blocked for maintenance.
struct Bloqueio
{
    QString bloqbanco; ///< "S" when blocked
    QString bloqnome;  ///< user who blocked it
    QString bloqmsg;   ///< that user's message
};

/// Reads the block columns through a private connection. Returns nothing when the file, the
/// connection or the query failed (the general message is shown then).
using ConsultaBloqueio = std::function<std::optional<Bloqueio>()>;

struct ResultadoErro
{
    QList<Mensagem> caixas;
    bool finalizar = false; ///< the program must end once the boxes are shown
};

/// The name that starts at position `i` (counted from 1) of `msg`: a line feed, then the text
/// up to and including the first double quote at or after `i`, or to the end.
QString Tratar_Erro_RETORNA(const QString &msg, qsizetype i);

/// The boxes for a database error text.
ResultadoErro Tratar_Erro(const QString &msg, const ConsultaBloqueio &consultaBloqueio);

/// Shows the boxes through `mensageiro`; returns true when the program must end.
bool Tratar_Erro(const QString &msg, const ConsultaBloqueio &consultaBloqueio, Mensageiro &mensageiro);

} // namespace TrataErros
