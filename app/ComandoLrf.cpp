#include "ComandoLrf.h"

#include "OpcoesCli.h"
#include "lrf/GeradorLrf.h"
#include "shell/BaseDados.h"
#include "shell/Principal.h"
#include "shell/TrataErros.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

namespace {

/// The run's log on the standard output, as the window's log shows it.
class OuvinteLrfCli : public OuvinteLrf
{
public:
    void log(const QString &linha) override
    {
        cli::saida() << linha << '\n';
        cli::saida().flush();
    }
};

} // namespace

int comandoLrf(const QStringList &args)
{
    cli::Opcoes o;
    if (!cli::lerOpcoes(
            args, {QStringLiteral("bimestre"), QStringLiteral("saida"), QStringLiteral("entidades")}, {}, o))
        return cli::Uso;

    // Every option is checked before anything is opened or written.
    const QString textoBimestre = o.valor("bimestre").trimmed();
    bool ok = false;
    const int bimestre = textoBimestre.toInt(&ok);
    if (!o.tem("bimestre"))
        return cli::erroDeUso(QStringLiteral("Informe o bimestre: --bimestre N (de 1 a 6)"));
    if (!ok || textoBimestre.size() != 1 || bimestre < 1 || bimestre > 6)
        return cli::erroDeUso(QStringLiteral("Bimestre inválido: ") + o.valor("bimestre") +
                              QStringLiteral(" (informe de 1 a 6)"));
    QList<int> entidades;
    for (const QString &bruto : o.valor("entidades").split(u',', Qt::SkipEmptyParts)) {
        const QString t = bruto.trimmed();
        const int n = t.toInt(&ok);
        if (!ok || n < 0 || t.startsWith(u'+'))
            return cli::erroDeUso(QStringLiteral("Entidade inválida: ") + t);
        if (!entidades.contains(n))
            entidades << n;
    }
    if (entidades.size() > Lrf::kMaximoEntidades)
        return cli::erroDeUso(QStringLiteral("Informe no máximo %1 entidades.").arg(Lrf::kMaximoEntidades));
    if (!o.tem("saida"))
        return cli::erroDeUso(QStringLiteral("Informe a pasta de saída: --saida DIR"));
    const QString saida = o.valor("saida");
    const QFileInfo infoSaida(QDir::cleanPath(TrataErros::CaminhoNativo(saida)));
    if (infoSaida.exists() && !infoSaida.isDir())
        return cli::erroDeUso(QStringLiteral("A pasta de saída não pode ser criada: ") + saida +
                              QStringLiteral(" é um arquivo."));

    MensageiroTexto msg;
    TDM dm(msg);
    const Principal::Inicio inicio = Principal::FormShow(dm, msg);
    if (!inicio.ok)
        return cli::Parada;

    {
        QSqlQuery q(dm.Conexao());
        q.setForwardOnly(true);
        QList<int> existentes;
        if (q.exec(QStringLiteral("SELECT EMPRESA FROM TABEMPRESA")))
            while (q.next())
                existentes << q.value(0).toInt();
        for (int e : std::as_const(entidades))
            if (!existentes.contains(e))
                return cli::erroDeUso(QStringLiteral("Entidade não encontrada: ") + QString::number(e));
    }
    // The output folder is made when missing, the last thing before the run.
    if (!infoSaida.isDir() && !QDir().mkpath(infoSaida.filePath()))
        return cli::erroDeUso(QStringLiteral("A pasta de saída não pode ser criada: ") + saida);

    OpcoesLrf op;
    op.ano = inicio.anoAtu;
    op.bimestre = bimestre - 1;
    op.entidades = entidades;
    op.pasta = saida;
    for (const Lrf::InfoArquivo &i : Lrf::arquivos())
        op.arquivos.insert(i.arquivo);

    OuvinteLrfCli ouvinte;
    GeradorLrf gerador(dm.Conexao(), &ouvinte);
    const ResultadoLrf r = gerador.executar(op);
    switch (r.fim) {
    case ResultadoLrf::Fim::Concluida:
        return r.erros > 0 ? cli::ArquivoRetido : cli::Sucesso;
    case ResultadoLrf::Fim::SemBimestre:
    case ResultadoLrf::Fim::PastaInvalida:
    case ResultadoLrf::Fim::Entidades:
        cli::erros() << r.mensagem << '\n';
        return cli::Parada;
    case ResultadoLrf::Fim::Abortada:
        cli::erros() << r.mensagem << '\n';
        return cli::Abortada;
    }
    return cli::Abortada;
}
