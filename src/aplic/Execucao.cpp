#include "aplic/Execucao.h"

#include "aplic/Checagens.h"
#include "aplic/Geradores.h"
#include "aplic/Grupos.h"
#include "shell/BaseDados.h"
#include "shell/Funcoes.h"
#include "shell/Principal.h"
#include "shell/TrataErros.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <stdexcept>

namespace {

constexpr QChar CR = u'\r';

/// Stops the run inside a group (after its message was shown).
struct ParadaNoGrupo
{
    Parada motivo;
};

Mensagem atencao(const QString &texto)
{
    return {QStringLiteral("Atenção"), texto, Mensagem::Icone::Atencao, Mensagem::Ok, 0, {}};
}

} // namespace

const QStringList &ExecucaoGeracao::linhasMes()
{
    static const QStringList lista = {
        QStringLiteral("01 - JANEIRO"), QStringLiteral("02 - FEVEREIRO"), QStringLiteral("03 - MARÇO"),
        QStringLiteral("04 - ABRIL"),   QStringLiteral("05 - MAIO"),      QStringLiteral("06 - JUNHO"),
        QStringLiteral("07 - JULHO"),   QStringLiteral("08 - AGOSTO"),    QStringLiteral("09 - SETEMBRO"),
        QStringLiteral("10 - OUTUBRO"), QStringLiteral("11 - NOVEMBRO"),  QStringLiteral("12 - DEZEMBRO")};
    return lista;
}

int ExecucaoGeracao::numeroEntidade(const QString &linha)
{
    return linha.left(4).trimmed().toInt();
}

QString ExecucaoGeracao::mensagemConciliacao(const QString &mes)
{
    if (mes.startsWith(QStringLiteral("01")))
        return QStringLiteral(
            "Informe o último número sequencial da Conciliação Bancária referente a Carga Inicial!!!");
    const int anterior = mes.left(2).toInt() - 1;
    return QStringLiteral("Informe o último número sequencial da Conciliação Bancária referente do mês de ") +
           Funcoes::IntZero(2, anterior) + QStringLiteral("!!!");
}

Mensagem ExecucaoGeracao::mensagemFinal(int erros, bool logComMensagens, int indisponiveis)
{
    Mensagem m;
    if (erros > 0) {
        m = {QStringLiteral("ERRO"),
             QStringLiteral("Existem Arquivos Gerados com Erro!") + CR + CR +
                 QStringLiteral("Obs.: Os Arquivos com erros NÃO foram Gerados. ") + CR +
                 QStringLiteral("Faça a correção e volte a executar esta rotina."),
             Mensagem::Icone::Erro,
             Mensagem::Ok,
             0,
             {}};
    } else if (logComMensagens) {
        m = {QStringLiteral("Advertências"),
             QStringLiteral("Concluido com Sucesso, porem, existem Arquivos Gerados com Advertências!"),
             Mensagem::Icone::Atencao,
             Mensagem::Ok,
             0,
             {}};
    } else {
        m = {QStringLiteral("OK"),
             QStringLiteral("Arquivos Gerados com Sucesso!"),
             Mensagem::Icone::Informacao,
             Mensagem::Ok,
             0,
             {}};
    }
    // Types this version cannot generate are never counted as generated.
    if (indisponiveis > 0)
        m.texto += QString(CR) + CR + Aplic2013::textoIndisponiveis(indisponiveis);
    return m;
}

bool ExecucaoGeracao::gravaINI(const EscolhasGeracao &e, QString *erro)
{
    const QString arquivo = ParametrosTcemt::arquivo();
    ParametrosTcemt p = ParametrosTcemt::ler(arquivo);
    p.caminho = e.local;
    int primeiro = -1;
    for (int i = 0; i < 4; ++i)
        if (e.grupos[size_t(i)]) {
            primeiro = i;
            break;
        }
    if (primeiro >= 0)
        p.caminhoVisual = e.local + QString(Grupos::todos()[size_t(primeiro)].pasta);
    p.conciliacao = Funcoes::StrZero(10, e.conciliacao).toInt();
    p.tipoArquivo = primeiro;
    p.dataTempestivo = e.dataTempestivo;
    p.referencia = e.indiceMes;
    p.entidade = e.indiceEntidade;
    return p.gravar(arquivo, erro);
}

bool ExecucaoGeracao::checarRestos()
{
    struct Verificacao
    {
        const char *coluna;
        const char16_t *titulo;
    };
    static constexpr Verificacao kVerificacoes[] = {
        {"CODLO_ANT",
         u"Existem Empenhos de Restos à Pagar sem a Unidade/Executora ou Orçamentária do Exercício "
         u"Anterior!!!"},
        {"CATEC_ANT",
         u"Existem Empenhos de Restos à Pagar sem a Categoria Econômica do Exercício Anterior!!!"},
        {"CFPRO_ANT", u"Existem Empenhos de Restos à Pagar sem a Funcional do Exercício Anterior!!!"},
    };
    for (const Verificacao &v : kVerificacoes) {
        QSqlQuery q(m_g.dm().Conexao());
        q.setForwardOnly(true);
        if (!q.exec(
                QStringLiteral("SELECT A.NEMPG FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA WHERE "
                               "SUBSTRING(B.BALCO FROM 1 FOR 4) = '3211' AND A.") +
                QLatin1StringView(v.coluna) + QStringLiteral(" IS NULL")))
            throw std::runtime_error(q.lastError().text().toStdString());
        QStringList empenhos;
        while (q.next())
            empenhos << q.value(0).toString();
        if (!empenhos.isEmpty()) {
            m_g.mensageiro().mostrar(atencao(
                QString::fromUtf16(v.titulo) + CR + CR + QStringLiteral("Empenhos => ") +
                empenhos.join(QStringLiteral(", ")) + CR + CR +
                QStringLiteral("Verifique os Empenhos listados e verifique tambem em Configurações > Restos "
                               "à Pagar, se esta parametrizado!!!")));
            return false;
        }
    }
    return true;
}

bool ExecucaoGeracao::checarPagamentos()
{
    QSqlQuery q(m_g.dm().Conexao());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "SELECT ORDPAG.ORDPG FROM ORDPAG LEFT JOIN RATEIO_PAGAMENTO RP ON RP.ORDPG=ORDPAG.ORDPG "
        "WHERE ID IS NULL AND ORDPAG.COMP='S' AND EXTRACT(MONTH FROM ORDPAG.DTPAG) <= ? "
        "AND EXTRACT(YEAR FROM ORDPAG.DTPAG) = ?"));
    q.addBindValue(m_g.Mes.toInt());
    q.addBindValue(m_g.Ano.toInt());
    if (!q.exec())
        throw std::runtime_error(q.lastError().text().toStdString());
    if (!q.next())
        return true;
    m_g.mensageiro().mostrar(
        {QStringLiteral("Geração Interrompida!!!"),
         QStringLiteral("Foram encontrados alguns pagamentos sem especificação do empenho!") + CR +
             QStringLiteral("Entre no módulo contas, no menu \"Conta Corrente\" - \"6-Ordem de "
                            "pagamento\" - \"6-Efetuar Rateio dos cheques p/ empenhos\""),
         Mensagem::Icone::Erro,
         Mensagem::Ok,
         0,
         {}});
    return false;
}

void ExecucaoGeracao::executarGrupo(int indice)
{
    const Grupos::Info &info = Grupos::todos()[size_t(indice)];
    m_g.definirTotal(Barra::P1, info.totalProgresso);
    m_g.definirTotal(Barra::P2, 0);
    if (info.grupo == Grupos::Grupo::Mensal) {
        m_g.Mes = m_e.mes.left(2);
        m_g.Dia = Funcoes::PegaDia(m_g.Mes, m_g.Ano);
        if (!checarPagamentos())
            throw ParadaNoGrupo{Parada::PagamentosSemRateio};
        if (!Checagens::CONFRONTA_RECEITA_CONTAS_CONDIA_TCE(m_g.dm(), m_g.mensageiro(), m_g.Entidade.toInt(),
                                                            QStringLiteral("01.") + m_g.Mes + u'.' + m_g.Ano,
                                                            m_g.Dia + u'.' + m_g.Mes + u'.' + m_g.Ano))
            throw ParadaNoGrupo{Parada::Confronto};
    }
    if (info.grupo == Grupos::Grupo::Tempestivos) {
        if (Funcoes::AllTrim(Funcoes::OnlyDigit(m_e.dataTempestivo)).isEmpty()) {
            m_g.mensageiro().mostrar(
                atencao(QStringLiteral("Informe a Data de Referência dos Tempestivos!!!")));
            throw ParadaNoGrupo{Parada::DataTempestivo};
        }
        m_g.DTemp = QString(m_e.dataTempestivo).replace(u'/', u'.');
        m_g.Mes = m_g.DTemp.mid(3, 2);
    }
    m_g.definirGrupo(info.grupo);
    const QString pasta = TrataErros::CaminhoNativo(m_g.Caminho + m_g.Pasta);
    if (!QFileInfo(pasta).isDir())
        QDir().mkdir(pasta);
    if (!info.mes.isEmpty()) {
        m_g.Dia = info.dia;
        m_g.Mes = info.mes;
    }
    for (const Grupos::Passo &p : info.passos) {
        if (!p.geraArquivo) {
            m_g.ProcedureVazia();
            continue;
        }
        if (const Geradores::Gerador *ger = Geradores::porNome(QString(p.nome))) {
            ger->gerar(m_g);
        } else {
            m_g.ArqXML = QString(p.nome) + QStringLiteral(".XML");
            m_g.GeradorIndisponivel();
        }
    }
    m_g.avancar(Barra::P1);
}

ResultadoExecucao ExecucaoGeracao::executar(const EscolhasGeracao &e)
{
    m_e = e;
    ResultadoExecucao r;
    auto parar = [&](Parada p) {
        r.fim = ResultadoExecucao::Fim::Parada;
        r.parada = p;
        return r;
    };
    Mensageiro &msg = m_g.mensageiro();
    OuvinteGeracao &ouv = m_g.ouvinte();

    // 2-3. Counters, the file list and the output root.
    m_g.iniciarExecucao();
    ouv.contadores(QStringLiteral("..."), QStringLiteral("..."));
    m_g.Caminho = e.local;
    m_g.GerarSemRegistros = e.gerarSemRegistros;
    m_g.EdtNum = e.conciliacao;

    // 4. The court reference folder.
    m_g.PathAplic = pastaAplic ? pastaAplic() : Principal::VerSeTemProgAplic(Principal::AnoAtu(), msg);
    if (m_g.PathAplic.isEmpty())
        return parar(Parada::PastaAplic);
    // 5-8. The choices.
    if (e.entidade.isEmpty()) {
        msg.mostrar(atencao(QStringLiteral("Selecione a Entidade!")));
        return parar(Parada::Entidade);
    }
    if (m_g.Caminho.isEmpty() || !QFileInfo(TrataErros::CaminhoNativo(m_g.Caminho)).isDir()) {
        msg.mostrar(atencao(QStringLiteral("Local onde o Arquivo será gerado Inexistente!")));
        return parar(Parada::Local);
    }
    if (!(e.grupos[0] || e.grupos[1] || e.grupos[2] || e.grupos[3])) {
        msg.mostrar(atencao(QStringLiteral("Selecione pelo menos 1(um) tipo de arquivo a ser gerado!")));
        return parar(Parada::Grupo);
    }
    if (e.grupos[2] && e.conciliacao.trimmed().toLongLong() == 0) {
        msg.mostrar({QString(), mensagemConciliacao(e.mes), Mensagem::Icone::Nenhum, Mensagem::Ok, 0, {}});
        return parar(Parada::Conciliacao);
    }
    // 9. The remembered choices. Not remembering them does not stop the run, but the user
    // is told.
    {
        QString erro;
        bool gravou = false;
        try {
            gravou = gravaINI(e, &erro);
        } catch (const TrataErros::ErroDiretorio &d) {
            erro = d.mensagem();
        }
        if (!gravou)
            msg.mostrar(atencao(QStringLiteral("Não foi possível gravar as escolhas desta geração em "
                                               "TCEMTPARAM.INI:") +
                                CR + erro));
    }
    // 10-11. The entity settings and the year.
    const Cliente cli = m_g.dm().lerCliente();
    if (cli.tcemtNivelDetalha.isEmpty()) {
        msg.mostrar(atencao(QStringLiteral("Nivel de Detalhamento não informado!") + CR +
                            QStringLiteral("Entre no menu \"Configurações > Gerais\" e informe!!!")));
        return parar(Parada::NivelDetalhamento);
    }
    m_g.Ano = cli.mexer;
    m_g.Entidade = QString::number(numeroEntidade(e.entidade));
    // 12. The journal against the budget at the opening of the year.
    if (e.grupos[0] || e.grupos[1]) {
        const QString inicio = QStringLiteral("01.01.") + m_g.Ano;
        const int ent = m_g.Entidade.toInt();
        if (!Checagens::CONFRONTA_RECEITA_CONTAS_CONDIA_TCE(m_g.dm(), msg, ent, inicio, inicio) ||
            !Checagens::CONFRONTA_DESPESA_CONTAS_CONDIA_TCE(m_g.dm(), msg, ent, inicio, inicio))
            return parar(Parada::Confronto);
    }
    // 13. Repeated diverse documents.
    if (!m_g.VerificaDuplicidade(QStringLiteral("DD_NUMERO;DD_EXERCICIO;DD_MESCOMPETENCIA")))
        msg.mostrar(atencao(QStringLiteral("Não foi possível eliminar os Documentos Diversos repetidos "
                                           "(TCEMT_DOCDIVERSOS); a geração continua com eles.")));
    // 14. The log starts empty, on disk too.
    QFile::remove(Aplic2013::arquivoLog());
    m_g.recriarLog();
    bool logAvisado = false;
    const auto salvarLog = [&] {
        QString erro;
        if (m_g.salvarLog(&erro) || logAvisado)
            return;
        logAvisado = true; // once per run
        msg.mostrar(atencao(QStringLiteral("Não foi possível gravar o log da geração (LOG_ERROS.XML):") + CR +
                            erro + CR + CR +
                            QStringLiteral("Os erros e advertências desta geração aparecem na tela, mas não "
                                           "ficarão gravados.")));
    };
    salvarLog();
    // 15. Progress totals.
    int total = 0;
    for (int i = 0; i < 4; ++i)
        if (e.grupos[size_t(i)])
            total += Grupos::todos()[size_t(i)].totalProgresso;
    m_g.definirTotal(Barra::P1, 0);
    m_g.definirTotal(Barra::P2, 0);
    m_g.definirTotal(Barra::P3, total);
    // 16. Remainder commitments need last year's classification.
    if (e.grupos[2] && !checarRestos())
        return parar(Parada::RestosAPagar);

    // 17-18. The run.
    m_g.LicitacaoTIPO.clear();
    ouv.execucaoIniciada();
    try {
        for (int i = 0; i < 4; ++i)
            if (e.grupos[size_t(i)])
                executarGrupo(i);
    } catch (const ParadaNoGrupo &p) {
        ouv.execucaoTerminada();
        return parar(p.motivo);
    } catch (const std::exception &ex) {
        m_g.marcarFalhaAtual();
        r.fim = ResultadoExecucao::Fim::Abortada;
        r.erro = QString::fromUtf8(ex.what());
        ouv.execucaoTerminada();
        msg.mostrar({QStringLiteral("Erro"),
                     QStringLiteral("Erro na Geração dos Arquivos!") + CR + CR +
                         QStringLiteral("Descrição do Erro: ") + r.erro,
                     Mensagem::Icone::Erro,
                     Mensagem::Ok,
                     0,
                     {}});
        return r;
    }
    // 19-20. The end.
    ouv.execucaoTerminada();
    m_g.definirTotal(Barra::P2, 1);
    m_g.avancar(Barra::P2);
    r.indisponiveis = m_g.tiposIndisponiveis();
    msg.mostrar(mensagemFinal(m_g.ErrosGeral, !m_g.CdsLog.isEmpty(), r.indisponiveis));
    salvarLog();
    r.fim = ResultadoExecucao::Fim::Concluida;
    return r;
}
