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

#include <QSqlQuery>
#include <QTextStream>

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
        return 64;
    QTextStream &out = cli::saida();
    QTextStream &err = cli::erros();

    EscolhasGeracao e;
    const QStringList grupos = o.valor("grupos").split(u',', Qt::SkipEmptyParts);
    if (grupos.isEmpty()) {
        err << "Informe os grupos: --grupos carga-inicial,orcamento,mensal|tempestivos\n";
        return 64;
    }
    for (const QString &nome : grupos) {
        const auto g = Grupos::porNomeCurto(nome.trimmed());
        if (!g) {
            err << "Grupo desconhecido: " << nome << '\n';
            return 64;
        }
        e.grupos[size_t(Grupos::info(*g).indice)] = true;
    }
    if (e.grupos[3] && (e.grupos[0] || e.grupos[1] || e.grupos[2])) {
        err << "O grupo tempestivos não pode ser gerado junto com outro grupo.\n";
        return 64;
    }
    if (o.tem("mes")) {
        const int m = o.valor("mes").toInt();
        if (m < 1 || m > 12) {
            err << "Mês inválido: " << o.valor("mes") << '\n';
            return 64;
        }
        e.indiceMes = m - 1;
        e.mes = ExecucaoGeracao::linhasMes()[m - 1];
    } else if (e.grupos[2]) {
        err << "Informe o mês do grupo mensal: --mes MM\n";
        return 64;
    }
    e.dataTempestivo = o.valor("data");
    if (!o.tem("saida")) {
        err << "Informe a pasta de saída: --saida DIR\n";
        return 64;
    }
    e.local = o.valor("saida");
    if (!e.local.endsWith(u'/') && !e.local.endsWith(u'\\'))
        e.local += u'/';
    e.gerarSemRegistros = o.tem("sem-registros");

    MensageiroCli msg;
    TDM dm(msg);
    const Principal::Inicio inicio = Principal::FormShow(dm, msg);
    if (!inicio.ok)
        return 2;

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
        if (e.entidade.isEmpty() && pedida >= 0) {
            err << "Entidade não encontrada: " << pedida << '\n';
            return 64;
        }
    }
    const ParametrosTcemt param = ParametrosTcemt::ler(ParametrosTcemt::arquivo());
    e.conciliacao = o.valor("conciliacao", QString::number(param.conciliacao));

    const Aplic2013 *framePtr = nullptr;
    OuvinteCli ouvinte(framePtr, o.tem("progresso"));
    Aplic2013 frame(dm, msg, &ouvinte);
    framePtr = &frame;

    // Which file types: --somente keeps only those, --exceto leaves those out.
    auto marcar = [&](const QString &lista, bool valor) {
        for (const QString &t : lista.split(u',', Qt::SkipEmptyParts)) {
            const int i = Grupos::indiceRotulo(t.trimmed());
            if (i < 0) {
                err << "Tipo sem marcação na lista (sempre gerado): " << t << '\n';
                continue;
            }
            frame.selecao[i] = valor;
        }
    };
    if (o.tem("somente")) {
        frame.selecao.fill(false);
        marcar(o.valor("somente"), true);
    }
    if (o.tem("exceto"))
        marcar(o.valor("exceto"), false);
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
        return 2;
    case ResultadoExecucao::Fim::Abortada:
        return 3;
    case ResultadoExecucao::Fim::Concluida:
        return frame.ErrosGeral > 0 ? 1 : 0;
    }
    return 3;
}
