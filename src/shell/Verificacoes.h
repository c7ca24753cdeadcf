#pragma once

#include "shell/Mensagens.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>

/// The checks an entry screen makes before saving: required fields in a fixed order, each with
/// its message, some only under a condition, mixed with rules (a law that must exist, a code
/// already used). The first check that fails stops the save.
namespace Verificacoes {

/// How a field's text counts as filled.
enum class Preenchimento {
    Texto,   ///< some character other than a blank
    Mascara, ///< a masked field (date, CPF, period): some letter or digit, not only the mask's
             ///< literals and blanks ("  /  /    ", ".   .   -")
};

bool preenchido(Preenchimento p, QStringView texto);

/// One check of the sequence.
struct Verificacao
{
    QString campo;    ///< the field judged, focused on failure (may be empty for a rule)
    QString mensagem; ///< shown on failure; empty when the rule shows its own
    Preenchimento preenchimento = Preenchimento::Texto;
    Mensagem::Icone icone = Mensagem::Icone::Atencao;
    std::function<bool()> quando; ///< the check applies only when this holds (empty: always)
    std::function<bool()> regra;  ///< instead of the filled test: true passes
};

/// Position of the first check that fails, or -1 when all pass. `texto` gives a field's text
/// as the user sees it.
int primeiraFalha(const QList<Verificacao> &verificacoes,
                  const std::function<QString(const QString &)> &texto);

} // namespace Verificacoes
