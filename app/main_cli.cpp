#include "shell/Demo.h"
#include "shell/Programa.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QTextStream>

#include <cstdio>

namespace {

const char *const kUso =
    "Uso: tcemt-cli [--pasta-programa DIR] <comando> [opções]\n"
    "\n"
    "Comandos:\n"
    "  demo   --pasta DIR [--ano 2013] [--escala N] [--substituir]\n"
    "         cria uma instalação de demonstração completa em DIR\n"
    "  versao mostra a versão\n"
    "\n"
    "Use --pasta-programa DIR (ou a variável TCEMT_HOME) para indicar a pasta do programa,\n"
    "onde ficam ZUNA.INI e PARAM_TCEMT.XML.\n";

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

/// Options of a command: "--name value" pairs and "--flag" switches.
struct Opcoes
{
    QHash<QString, QString> valores;
    QSet<QString> chaves;

    bool tem(const char *nome) const { return chaves.contains(QString::fromLatin1(nome)); }
    QString valor(const char *nome, const QString &padrao = {}) const
    {
        return valores.value(QString::fromLatin1(nome), padrao);
    }
};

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

int comandoDemo(const QStringList &args)
{
    Opcoes o;
    if (!lerOpcoes(args, {QStringLiteral("pasta"), QStringLiteral("ano"), QStringLiteral("escala")},
                   {QStringLiteral("substituir")}, o))
        return 64;
    Demo::Opcoes d;
    d.pasta = o.valor("pasta");
    if (d.pasta.isEmpty()) {
        erros() << "Informe a pasta da instalação: --pasta DIR\n";
        return 64;
    }
    d.ano = o.valor("ano", QStringLiteral("2013"));
    bool ok = true;
    d.escala = o.valor("escala", QStringLiteral("1")).toInt(&ok);
    if (!ok || d.escala < 1) {
        erros() << "Escala inválida: " << o.valor("escala") << '\n';
        return 64;
    }
    d.substituir = o.tem("substituir");
    const QString erro = Demo::criarInstalacao(d, [](const QString &passo) {
        saida() << "  " << passo << '\n';
        saida().flush();
    });
    if (!erro.isEmpty()) {
        erros() << erro << '\n';
        return 1;
    }
    saida() << "Instalação de demonstração criada em " << d.pasta << '\n';
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tcemt-cli"));
    QStringList args = QCoreApplication::arguments().mid(1);

    QString erro;
    if (!Programa::aplicarOpcaoPasta(args, &erro)) {
        erros() << erro << '\n';
        return 64;
    }
    if (args.isEmpty()) {
        erros() << kUso;
        return 64;
    }
    const QString comando = args.takeFirst();
    if (comando == u"--help" || comando == u"-h" || comando == u"ajuda") {
        saida() << kUso;
        return 0;
    }
    if (comando == u"versao" || comando == u"--version") {
        saida() << "tcemt-cli " << Programa::versao() << '\n';
        return 0;
    }
    if (comando == u"demo")
        return comandoDemo(args);
    erros() << "Comando desconhecido: " << comando << "\n\n" << kUso;
    return 64;
}
