#include "ComandoGerar.h"

#include "OpcoesCli.h"
#include "aplic/Aplic2013.h"
#include "aplic/Execucao.h"
#include "aplic/Grupos.h"
#include "aplic/Layouts.h"
#include "aplic/RelatorioLog.h"
#include "shell/BaseDados.h"
#include "shell/Funcoes.h"
#include "shell/Principal.h"
#include "shell/TrataErros.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTextStream>

#include <algorithm>

namespace {

/// Prints messages; a yes/no question is answered "no", the answer that changes nothing.
class MensageiroCli : public Mensageiro
{
public:
    int mostrar(const Mensagem &m) override
    {
        QTextStream &o = cli::saida();
        o << (m.titulo.isEmpty() ? QStringLiteral("Mensagem") : m.titulo) << ": " << m.textoExibicao()
          << '\n';
        if ((m.botoes & Mensagem::Sim) && (m.botoes & Mensagem::Nao)) {
            o << "  (respondido: Não)\n";
            return Mensagem::Nao;
        }
        o.flush();
        return m.padrao ? m.padrao : Mensagem::Ok;
    }
};

/// Progress on the error stream, one line per file, when asked.
class OuvinteCli : public OuvinteGeracao
{
public:
    explicit OuvinteCli(const Aplic2013 *&frame, bool detalhar) : m_frame(frame), m_detalhar(detalhar) {}
    void linhaAlterada(int i) override
    {
        if (!m_detalhar || !m_frame)
            return;
        const LinhaArquivo &l = m_frame->arquivos()[i];
        cli::erros() << "  " << l.tipoArquivo << ' ' << l.arquivo << ' ' << l.registros << '\n';
        cli::erros().flush();
    }

private:
    const Aplic2013 *&m_frame;
    bool m_detalhar;
};

QString ms(qint64 ns)
{
    return QString::number(double(ns) / 1e6, 'f', 1);
}

} // namespace

int comandoGerar(const QStringList &args)
{
    cli::Opcoes o;
    if (!cli::lerOpcoes(
            args,
            {QStringLiteral("grupos"), QStringLiteral("mes"), QStringLiteral("data"),
             QStringLiteral("entidade"), QStringLiteral("saida"), QStringLiteral("conciliacao"),
             QStringLiteral("somente"), QStringLiteral("exceto"), QStringLiteral("log-pdf")},
            {QStringLiteral("sem-registros"), QStringLiteral("perfil"), QStringLiteral("progresso")}, o))
        return cli::Uso;
    QTextStream &out = cli::saida();
    QTextStream &err = cli::erros();

    // Every option is checked before anything is opened or written.
    EscolhasGeracao e;
    const QStringList grupos = o.valor("grupos").split(u',', Qt::SkipEmptyParts);
    if (grupos.isEmpty())
        return cli::erroDeUso(
            QStringLiteral("Informe os grupos: --grupos carga-inicial,orcamento,mensal|tempestivos"));
    for (const QString &nome : grupos) {
        const auto g = Grupos::porNomeCurto(nome.trimmed());
        if (!g)
            return cli::erroDeUso(QStringLiteral("Grupo desconhecido: ") + nome);
        e.grupos[size_t(Grupos::info(*g).indice)] = true;
    }
    if (e.grupos[3] && (e.grupos[0] || e.grupos[1] || e.grupos[2]))
        return cli::erroDeUso(
            QStringLiteral("O grupo tempestivos não pode ser gerado junto com outro grupo."));
    if (o.tem("mes")) {
        const QString texto = o.valor("mes").trimmed();
        bool ok = false;
        const int m = texto.toInt(&ok);
        if (!ok || texto.size() > 2 || !texto.front().isDigit() || m < 1 || m > 12)
            return cli::erroDeUso(QStringLiteral("Mês inválido: ") + o.valor("mes") +
                                  QStringLiteral(" (informe de 01 a 12)"));
        e.indiceMes = m - 1;
        e.mes = ExecucaoGeracao::linhasMes()[m - 1];
    } else if (e.grupos[2]) {
        return cli::erroDeUso(QStringLiteral("Informe o mês do grupo mensal: --mes MM"));
    }
    if (o.tem("data")) {
        e.dataTempestivo = o.valor("data").trimmed();
        if (!QDate::fromString(e.dataTempestivo, QStringLiteral("dd/MM/yyyy")).isValid())
            return cli::erroDeUso(QStringLiteral("Data inválida: ") + o.valor("data") +
                                  QStringLiteral(" (informe DD/MM/AAAA)"));
    }
    auto soDigitos = [](const QString &t) {
        return !t.isEmpty() && std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c.isDigit(); });
    };
    if (o.tem("entidade") && !soDigitos(o.valor("entidade").trimmed()))
        return cli::erroDeUso(QStringLiteral("Entidade inválida: ") + o.valor("entidade"));
    if (o.tem("conciliacao") && !soDigitos(o.valor("conciliacao").trimmed()))
        return cli::erroDeUso(QStringLiteral("Número de conciliação inválido: ") + o.valor("conciliacao"));
    // --somente keeps only the types named, --exceto leaves them out. A name that is neither a
    // label of the selection list nor a step of any group is a mistake; a step without a label
    // is always generated, which is said.
    QList<int> somente, exceto;
    QStringList semMarcacao;
    auto tipos = [&](const char *opcao, QList<int> &indices) -> QString {
        for (const QString &bruto : o.valor(opcao).split(u',', Qt::SkipEmptyParts)) {
            const QString t = bruto.trimmed();
            const int i = Grupos::indiceRotulo(t);
            if (i >= 0) {
                indices << i;
                continue;
            }
            const QString nome = t.endsWith(QStringLiteral(".XML"), Qt::CaseInsensitive) ? t.chopped(4) : t;
            bool passo = false;
            for (const Grupos::Info &g : Grupos::todos())
                for (const Grupos::Passo &p : g.passos)
                    passo = passo || QString(p.nome).compare(nome, Qt::CaseInsensitive) == 0;
            if (!passo)
                return QStringLiteral("Tipo de arquivo desconhecido em --") + QLatin1StringView(opcao) +
                       QStringLiteral(": ") + t;
            semMarcacao << t;
        }
        return {};
    };
    if (const QString erro = tipos("somente", somente); !erro.isEmpty())
        return cli::erroDeUso(erro);
    if (const QString erro = tipos("exceto", exceto); !erro.isEmpty())
        return cli::erroDeUso(erro);
    if (!o.tem("saida"))
        return cli::erroDeUso(QStringLiteral("Informe a pasta de saída: --saida DIR"));
    e.local = o.valor("saida");
    if (!e.local.endsWith(u'/') && !e.local.endsWith(u'\\'))
        e.local += u'/';
    const QString pastaSaida = TrataErros::CaminhoNativo(e.local);
    const QFileInfo infoSaida(QDir::cleanPath(pastaSaida));
    if (infoSaida.exists() && !infoSaida.isDir())
        return cli::erroDeUso(QStringLiteral("A pasta de saída não pode ser criada: ") + o.valor("saida") +
                              QStringLiteral(" é um arquivo."));
    e.gerarSemRegistros = o.tem("sem-registros");

    MensageiroCli msg;
    TDM dm(msg);
    const Principal::Inicio inicio = Principal::FormShow(dm, msg);
    if (!inicio.ok)
        return cli::Parada;

    // The entity line, as the window's list writes it.
    {
        QSqlQuery q(dm.Conexao());
        q.setForwardOnly(true);
        q.exec(QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA ASC"));
        const int pedida = o.valor("entidade", QStringLiteral("-1")).toInt();
        int i = 0;
        while (q.next()) {
            const int n = q.value(0).toInt();
            if (pedida < 0 || n == pedida) {
                e.entidade = Funcoes::IntZero(4, n) + QStringLiteral(" - ") + q.value(1).toString();
                e.indiceEntidade = i;
                break;
            }
            ++i;
        }
        if (e.entidade.isEmpty() && pedida >= 0)
            return cli::erroDeUso(QStringLiteral("Entidade não encontrada: ") + QString::number(pedida));
    }
    // The output folder is made when missing, the last thing before the run.
    if (!infoSaida.isDir() && !QDir().mkpath(pastaSaida))
        return cli::erroDeUso(QStringLiteral("A pasta de saída não pode ser criada: ") + o.valor("saida"));
    const ParametrosTcemt param = ParametrosTcemt::ler(ParametrosTcemt::arquivo());
    e.conciliacao = o.valor("conciliacao", QString::number(param.conciliacao));

    const Aplic2013 *framePtr = nullptr;
    OuvinteCli ouvinte(framePtr, o.tem("progresso"));
    Aplic2013 frame(dm, msg, &ouvinte);
    framePtr = &frame;

    for (const QString &t : std::as_const(semMarcacao))
        err << "Tipo sem marcação na lista (sempre gerado): " << t << '\n';
    if (o.tem("somente")) {
        frame.selecao.fill(false);
        for (int i : std::as_const(somente))
            frame.selecao[i] = true;
    }
    for (int i : std::as_const(exceto))
        frame.selecao[i] = false;
    for (qsizetype i = 0; i < frame.selecao.size(); ++i)
        if (Grupos::rotuloBloqueado(Grupos::rotulos()[size_t(i)].texto))
            frame.selecao[i] = false;

    ExecucaoGeracao run(frame);
    const ResultadoExecucao r = run.executar(e);

    // The file list.
    out << "\nArquivo;Tipo de Arquivo;Registros;Tamanho;Status;Situação\n";
    int indisponiveis = 0;
    qint64 nsBanco = 0, nsTotal = 0;
    for (const LinhaArquivo &l : frame.arquivos()) {
        out << l.arquivo << ';' << l.tipoArquivo << ';' << l.registros << ';' << l.tamanho << ';' << l.status
            << ';' << legendaEstado(l.estado) << '\n';
        if (l.estado == EstadoArquivo::Indisponivel)
            ++indisponiveis;
        nsBanco += l.nsBanco;
        nsTotal += l.nsTotal;
    }
    out << frame.arquivos().size() << " arquivo(s)";
    if (indisponiveis)
        out << ", " << indisponiveis << " ainda não disponível(is) nesta versão";
    out << ".\n";
    if (o.tem("perfil")) {
        out << "\nPerfil (ms);Arquivo;Banco;Programa;Total\n";
        for (const LinhaArquivo &l : frame.arquivos())
            out << "perfil;" << l.arquivo << ';' << ms(l.nsBanco) << ';' << ms(l.nsTotal - l.nsBanco) << ';'
                << ms(l.nsTotal) << '\n';
        out << "perfil;TOTAL;" << ms(nsBanco) << ';' << ms(nsTotal - nsBanco) << ';' << ms(nsTotal) << '\n';
    }
    // The log.
    if (!frame.CdsLog.isEmpty()) {
        out << "\nLog (" << frame.CdsLog.recordCount() << "): STATUS;ARQUIVO;REGISTRO;DESCRICAO;RESOLVER\n";
        for (int i = 0; i < frame.CdsLog.recordCount(); ++i) {
            const RowView l = frame.CdsLog.row(i);
            out << l.asString(u"STATUS") << ';' << l.asString(u"ARQUIVO") << ';' << l.asString(u"REGISTRO")
                << ';' << l.asString(u"DESCRICAO") << ';' << l.asString(u"RESOLVER") << '\n';
        }
    }
    // The printed log, as "Imprimir" prints it.
    if (o.tem("log-pdf") && r.fim == ResultadoExecucao::Fim::Concluida) {
        if (frame.CdsLog.isEmpty()) {
            out << RelatorioLog::kMensagemSemRegistros << '\n';
        } else {
            QByteArray logo;
            QSqlQuery q(dm.Conexao());
            if (q.exec(QStringLiteral("SELECT LOGO FROM LOGO")) && q.next())
                logo = q.value(0).toByteArray();
            QString erro;
            if (!RelatorioLog::gerarPdfLog(frame.CdsLog, dm.Retorna_Entidade(frame.Entidade.toInt()), logo,
                                           o.valor("log-pdf"), &erro))
                err << erro << '\n';
            else
                out << "Log impresso em " << o.valor("log-pdf") << '\n';
        }
    }
    out.flush();
    switch (r.fim) {
    case ResultadoExecucao::Fim::Parada:
        return cli::Parada;
    case ResultadoExecucao::Fim::Abortada:
        return cli::Abortada;
    case ResultadoExecucao::Fim::Concluida:
        if (frame.ErrosGeral > 0)
            return cli::ArquivoRetido;
        return r.indisponiveis > 0 ? cli::TipoIndisponivel : cli::Sucesso;
    }
    return cli::Abortada;
}
