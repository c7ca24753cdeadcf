#include "shell/Verificacoes.h"

namespace Verificacoes {

bool preenchido(Preenchimento p, QStringView texto)
{
    for (QChar c : texto) {
        if (p == Preenchimento::Texto ? !c.isSpace() : c.isLetterOrNumber())
            return true;
    }
    return false;
}

int primeiraFalha(const QList<Verificacao> &verificacoes,
                  const std::function<QString(const QString &)> &texto)
{
    for (qsizetype i = 0; i < verificacoes.size(); ++i) {
        const Verificacao &v = verificacoes[i];
        if (v.quando && !v.quando())
            continue;
        const bool passa = v.regra ? v.regra() : preenchido(v.preenchimento, texto(v.campo));
        if (!passa)
            return int(i);
    }
    return -1;
}

} // namespace Verificacoes
