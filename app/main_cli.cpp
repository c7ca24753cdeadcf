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

int comandoDemo(const QStringList &args)
{
    cli::Opcoes o;
    if (!cli::lerOpcoes(args, {QStringLiteral("pasta"), QStringLiteral("ano"), QStringLiteral("escala")},
                        {QStringLiteral("substituir")}, o))
        return cli::Uso;
    Demo::Opcoes d;
    d.pasta = o.valor("pasta");
    if (d.pasta.isEmpty()) {
        return cli::erroDeUso(QStringLiteral("Informe a pasta da instalação: --pasta DIR"));
    }
    d.ano = o.valor("ano", QStringLiteral("2013"));
    bool ok = true;
    d.escala = o.valor("escala", QStringLiteral("1")).toInt(&ok);
    if (!ok || d.escala < 1) {
        return cli::erroDeUso(QStringLiteral("Escala inválida: ") + o.valor("escala"));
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
    Programa::prepararAmbiente();
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tcemt-cli"));
    QStringList args = QCoreApplication::arguments().mid(1);

    QString erro;
    if (!Programa::aplicarOpcaoPasta(args, &erro))
        return cli::erroDeUso(erro);
    if (args.isEmpty()) {
        cli::erros() << cli::uso();
        return cli::Uso;
    }
    const QString comando = args.takeFirst();
    if (comando == u"--help" || comando == u"-h" || comando == u"ajuda") {
        cli::saida() << cli::uso();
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
    return cli::erroDeUso(QStringLiteral("Comando desconhecido: ") + comando);
}
