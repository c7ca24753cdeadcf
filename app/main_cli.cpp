#include "shell/Programa.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace {

const char *const kUso = "Uso: tcemt-cli [--pasta-programa DIR] <comando> [opções]\n"
                         "\n"
                         "Comandos:\n"
                         "  demo   --pasta DIR [--ano 2013] [--escala N]\n"
                         "  gerar  --grupos carga-inicial,orcamento,mensal|tempestivos [--mes MM]\n"
                         "         [--data DD/MM/AAAA] [--entidade N] --saida DIR [--conciliacao N]\n"
                         "         [--sem-registros] [--somente TIPO,...] [--exceto TIPO,...] [--perfil]\n"
                         "  lrf    --bimestre N --saida DIR [--entidades N,...]\n"
                         "  anexo  --anexo I --mes MM [--entidade N|--consolidado] --pdf FILE\n"
                         "  versao\n";

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tcemt-cli"));
    QStringList args = QCoreApplication::arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QString erro;
    if (!Programa::aplicarOpcaoPasta(args, &erro)) {
        err << erro << '\n';
        return 64;
    }
    if (args.isEmpty() || args.first() == u"--help" || args.first() == u"-h" || args.first() == u"ajuda") {
        out << kUso;
        return args.isEmpty() ? 64 : 0;
    }
    const QString comando = args.takeFirst();
    if (comando == u"versao" || comando == u"--version") {
        out << "tcemt-cli " << Programa::versao() << '\n';
        return 0;
    }
    err << "Comando ainda não disponível nesta versão: " << comando << "\n\n" << kUso;
    return 64;
}
