#include "OpcoesCli.h"

#include <cstdio>

namespace cli {

QTextStream &saida()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream &erros()
{
    static QTextStream s(stderr);
    return s;
}

bool lerOpcoes(const QStringList &args, const QSet<QString> &comValor, const QSet<QString> &semValor,
               Opcoes &o)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        QString a = args[i];
        if (!a.startsWith(QStringLiteral("--"))) {
            erros() << "Argumento inesperado: " << a << '\n';
            return false;
        }
        a = a.mid(2);
        QString v;
        const qsizetype igual = a.indexOf(u'=');
        if (igual >= 0) {
            v = a.mid(igual + 1);
            a = a.left(igual);
        }
        if (semValor.contains(a)) {
            o.chaves.insert(a);
        } else if (comValor.contains(a)) {
            if (igual < 0) {
                if (i + 1 >= args.size()) {
                    erros() << "A opção --" << a << " exige um valor.\n";
                    return false;
                }
                v = args[++i];
            }
            o.chaves.insert(a);
            o.valores.insert(a, v);
        } else {
            erros() << "Opção desconhecida: --" << a << '\n';
            return false;
        }
    }
    return true;
}

} // namespace cli
