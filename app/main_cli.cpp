#include "ComandoGerar.h"
#include "OpcoesCli.h"
#include "demo/Demo.h"
#include "demo/DemoAplic.h"
#include "shell/Programa.h"

#include <QDir>
#include <QGuiApplication>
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
    "  gerar  --grupos carga-inicial,orcamento,mensal|tempestivos --saida DIR\n"
    "         [--mes MM] [--data DD/MM/AAAA] [--entidade N] [--conciliacao N]\n"
    "         [--sem-registros] [--somente TIPO,...] [--exceto TIPO,...] [--perfil]\n"
    "         [--log-pdf ARQUIVO.pdf]\n"
    "         gera os arquivos XML do Aplic; saída 0 (todos gerados), 1 (arquivo retido\n"
    "         por erros), 2 (verificação interrompeu), 3 (geração abortada)\n"
    "  versao mostra a versão\n"
    "\n"
    "Use --pasta-programa DIR (ou a variável TCEMT_HOME) para indicar a pasta do programa,\n"
    "onde ficam ZUNA.INI e PARAM_TCEMT.XML.\n";

int comandoDemo(const QStringList &args)
{
    cli::Opcoes o;
    if (!cli::lerOpcoes(args, {QStringLiteral("pasta"), QStringLiteral("ano"), QStringLiteral("escala")},
                        {QStringLiteral("substituir")}, o))
        return 64;
    Demo::Opcoes d;
    d.pasta = o.valor("pasta");
    if (d.pasta.isEmpty()) {
        cli::erros() << "Informe a pasta da instalação: --pasta DIR\n";
        return 64;
    }
    d.ano = o.valor("ano", QStringLiteral("2013"));
    bool ok = true;
    d.escala = o.valor("escala", QStringLiteral("1")).toInt(&ok);
    if (!ok || d.escala < 1) {
        cli::erros() << "Escala inválida: " << o.valor("escala") << '\n';
        return 64;
    }
    d.substituir = o.tem("substituir");
    const QString erro = Demo::criarInstalacao(d, [](const QString &passo) {
        cli::saida() << "  " << passo << '\n';
        cli::saida().flush();
    });
    if (!erro.isEmpty()) {
        cli::erros() << erro << '\n';
        return 1;
    }
    // The output folder that the installation remembers holds the justifications of documents
    // not sent, as the justification screen leaves them.
    if (const QString e =
            DemoAplic::criarJustificativas(QDir(d.pasta).absoluteFilePath(QStringLiteral("SAIDA")));
        !e.isEmpty()) {
        cli::erros() << e << '\n';
        return 1;
    }
    cli::saida() << "Instalação de demonstração criada em " << d.pasta << '\n';
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Reports are laid out with fonts, which need a GUI application; no screen is used.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tcemt-cli"));
    QStringList args = QCoreApplication::arguments().mid(1);

    QString erro;
    if (!Programa::aplicarOpcaoPasta(args, &erro)) {
        cli::erros() << erro << '\n';
        return 64;
    }
    if (args.isEmpty()) {
        cli::erros() << kUso;
        return 64;
    }
    const QString comando = args.takeFirst();
    if (comando == u"--help" || comando == u"-h" || comando == u"ajuda") {
        cli::saida() << kUso;
        return 0;
    }
    if (comando == u"versao" || comando == u"--version") {
        cli::saida() << "tcemt-cli " << Programa::versao() << '\n';
        return 0;
    }
    if (comando == u"demo")
        return comandoDemo(args);
    if (comando == u"gerar")
        return comandoGerar(args);
    cli::erros() << "Comando desconhecido: " << comando << "\n\n" << kUso;
    return 64;
}
