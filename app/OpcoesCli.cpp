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

QString uso()
{
    return QStringLiteral(
        "Uso: tcemt-cli [--pasta-programa DIR] <comando> [opções]\n"
        "\n"
        "Comandos:\n"
        "  demo   --pasta DIR [--ano 2013] [--escala N] [--substituir]\n"
        "         cria uma instalação de demonstração completa em DIR\n"
        "  gerar  --grupos carga-inicial,orcamento,mensal|tempestivos --saida DIR\n"
        "         [--mes MM] [--data DD/MM/AAAA] [--entidade N] [--conciliacao N]\n"
        "         [--sem-registros] [--somente TIPO,...] [--exceto TIPO,...] [--perfil]\n"
        "         [--log-pdf ARQUIVO.pdf]\n"
        "         gera os arquivos XML do Aplic (a pasta de saída é criada se faltar); saída\n"
        "         0 todos gerados, 1 arquivo retido por erros, 2 uma verificação interrompeu,\n"
        "         3 geração abortada, 4 algum tipo não disponível nesta versão (sem erros)\n"
        "  lrf    --bimestre N --saida DIR [--entidades N,...]\n"
        "         gera os arquivos TXT da LRF Cidadão do bimestre N (1 a 6) das entidades\n"
        "         informadas (todas quando omitido); a pasta de saída é criada se faltar; saída\n"
        "         0 todos gerados, 1 algum arquivo não gravado, 3 consulta recusada pelo banco\n"
        "  versao mostra a versão\n"
        "\n"
        "Opções inválidas: saída 64, nada é gravado.\n"
        "Use --pasta-programa DIR (ou a variável TCEMT_HOME) para indicar a pasta do programa,\n"
        "onde ficam ZUNA.INI e PARAM_TCEMT.XML.\n");
}

int erroDeUso(const QString &mensagem)
{
    erros() << mensagem << "\n\n" << uso();
    erros().flush();
    return Saida::Uso;
}

bool lerOpcoes(const QStringList &args, const QSet<QString> &comValor, const QSet<QString> &semValor,
               Opcoes &o)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        QString a = args[i];
        if (!a.startsWith(QStringLiteral("--"))) {
            erroDeUso(QStringLiteral("Argumento inesperado: ") + a);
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
            if (igual >= 0) {
                erroDeUso(QStringLiteral("A opção --") + a + QStringLiteral(" não aceita valor."));
                return false;
            }
            o.chaves.insert(a);
        } else if (comValor.contains(a)) {
            if (igual < 0) {
                // A following option is not a value: "--mes --saida DIR" lacks the month.
                if (i + 1 >= args.size() || args[i + 1].startsWith(QStringLiteral("--"))) {
                    erroDeUso(QStringLiteral("A opção --") + a + QStringLiteral(" exige um valor."));
                    return false;
                }
                v = args[++i];
            }
            if (v.trimmed().isEmpty()) {
                erroDeUso(QStringLiteral("A opção --") + a + QStringLiteral(" exige um valor."));
                return false;
            }
            o.chaves.insert(a);
            o.valores.insert(a, v);
        } else {
            erroDeUso(QStringLiteral("Opção desconhecida: --") + a);
            return false;
        }
    }
    return true;
}

} // namespace cli
