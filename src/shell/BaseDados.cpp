#include "shell/BaseDados.h"

#include "platform/IniFile.h"
#include "shell/TrataErros.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include <stdexcept>

namespace {

/// A local file is opened by the embedded engine; "server:path" goes to the server (a drive
/// letter's colon, "C:\\...", is not a server).
bool noServidor(const QString &arquivo)
{
    return arquivo.size() > 2 && arquivo.indexOf(u':') > 1;
}

QString textoDe(const QSqlQuery &q, const char *coluna)
{
    const int i = q.record().indexOf(QString::fromLatin1(coluna));
    return i < 0 ? QString() : q.value(i).toString();
}

QString semSenha(QString texto, const QString &senha)
{
    if (!senha.isEmpty())
        texto.replace(senha, QStringLiteral("****"));
    return texto;
}

} // namespace

ConfigConexao ConfigConexao::ler()
{
    ConfigConexao c;
    const IniFile ini(TrataErros::CaminhoNativo(TrataErros::camIniUsuario(QStringLiteral("ZUNA.INI"))) +
                      QStringLiteral("ZUNA.INI"));
    const QString s = QStringLiteral("TCEMT_CONEXAO");
    c.usuario = ini.lerTexto(s, QStringLiteral("Usuario"), c.usuario);
    c.papel = ini.lerTexto(s, QStringLiteral("Papel"), c.papel);
    c.charset = ini.lerTexto(s, QStringLiteral("CharSet"), c.charset);
    auto env = [](const char *nome, QString &alvo) {
        const QString v = qEnvironmentVariable(nome);
        if (!v.isEmpty())
            alvo = v;
    };
    env("TCEMT_DB_USUARIO", c.usuario);
    env("TCEMT_DB_SENHA", c.senha);
    env("TCEMT_DB_PAPEL", c.papel);
    env("TCEMT_DB_CHARSET", c.charset);
    return c;
}

TDM::TDM(Mensageiro &mensageiro, QString nomeConexao)
    : finalizarPrograma([] {
          if (QCoreApplication *app = QCoreApplication::instance())
              QMetaObject::invokeMethod(
                  app, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
      }),
      m_mensageiro(mensageiro), m_nome(std::move(nomeConexao))
{}

TDM::~TDM()
{
    desconectar();
}

bool TDM::clienteFirebirdDisponivel()
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QIBASE")))
        return false;
    QLibrary fb(QStringLiteral("fbclient"), 2);
    if (fb.load())
        return true;
    fb.setFileName(QStringLiteral("fbclient"));
    return fb.load();
}

QString TDM::mensagemBibliotecaAusente()
{
    const QChar cr = u'\r';
    return QStringLiteral(
               "Um arquivo DLL necessário para o correto funcionamento do sistema não foi encontrado "
               "(dbxfb.dll) !!! ") +
           cr + cr + QStringLiteral("SOLUÇÃO:") + cr +
           QStringLiteral("Faça atualização do sistema utilizando o atualizador automático e marque a opção "
                          "\"Biblioteca para Conexão Nova\" .") +
           cr + cr + QStringLiteral("O Sistema será finalizado.");
}

QString TDM::arquivoBanco()
{
    const IniFile ini(TrataErros::CaminhoNativo(TrataErros::camIniUsuario(QStringLiteral("ZUNA.INI"))) +
                      QStringLiteral("ZUNA.INI"));
    const QString ano = ini.lerTexto(QStringLiteral("ZUNA"), QStringLiteral("Ano"));
    return TrataErros::CaminhoDB(QStringLiteral("B")) + QStringLiteral("ZUNA") + ano + QStringLiteral(".FDB");
}

QString TDM::bibliotecaCliente()
{
    const IniFile ini(TrataErros::CaminhoNativo(TrataErros::camIniUsuario(QStringLiteral("ZUNA.INI"))) +
                      QStringLiteral("ZUNA.INI"));
    const QString dll = ini.lerTexto(QStringLiteral("ZUNA"), QStringLiteral("DLL"));
    return dll.trimmed().isEmpty() ? QStringLiteral("gds32.DLL") : dll;
}

QSqlDatabase TDM::abrir(const QString &nome, const QString &arquivo, const ConfigConexao &cfg, QString *erro)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), nome);
    const bool remoto = noServidor(arquivo);
    db.setDatabaseName(remoto ? arquivo : TrataErros::CaminhoNativo(arquivo));
    db.setUserName(cfg.usuario);
    db.setPassword(cfg.senha);
    QString opcoes = QStringLiteral("ISC_DPB_LC_CTYPE=") + cfg.charset;
    if (!cfg.papel.isEmpty())
        opcoes += QStringLiteral(";ISC_DPB_SQL_ROLE_NAME=") + cfg.papel;
    db.setConnectOptions(opcoes);
    db.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!db.open()) {
        if (erro)
            *erro = semSenha(db.lastError().text(), cfg.senha);
    }
    return db;
}

bool TDM::conectar(QString *erro)
{
    if (conectado())
        return true;
    if (!clienteFirebirdDisponivel()) {
        m_mensageiro.mostrar({QStringLiteral("Erro na Base de Dados"),
                              mensagemBibliotecaAusente(),
                              Mensagem::Icone::Erro,
                              Mensagem::Ok,
                              0,
                              {}});
        if (erro)
            *erro = QStringLiteral("Biblioteca cliente do Firebird não encontrada.");
        return false;
    }
    QString arquivo;
    try {
        arquivo = arquivoBanco();
    } catch (const std::exception &e) {
        if (erro)
            *erro = QString::fromUtf8(e.what());
        return false;
    }
    QString falha;
    QSqlDatabase db = abrir(m_nome, arquivo, ConfigConexao::ler(), &falha);
    if (!db.isOpen()) {
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_nome);
        if (erro)
            *erro = motivoFalha(arquivo, falha);
        return false;
    }
    return true;
}

QString TDM::motivoFalha(const QString &arquivo, const QString &falha)
{
    const bool remoto = noServidor(arquivo);
    QString motivo =
        QStringLiteral("Base de dados: ") + (remoto ? arquivo : TrataErros::CaminhoNativo(arquivo));
    if (!falha.trimmed().isEmpty())
        motivo += QStringLiteral("\rMotivo: ") + falha.simplified();
    // A server path formed the Windows way ("SO_Servidor" left at its default) is the usual cause
    // when the server runs Linux.
    if (remoto && arquivo.contains(u'\\'))
        motivo += QStringLiteral("\rO caminho foi formado para um servidor Windows. Se o servidor for Linux, "
                                 "informe SO_Servidor=LINUX na seção [ZUNA] do ZUNA.INI.");
    return motivo;
}

bool TDM::conectado() const
{
    return QSqlDatabase::contains(m_nome) && QSqlDatabase::database(m_nome, false).isOpen();
}

void TDM::desconectar()
{
    if (!QSqlDatabase::contains(m_nome))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_nome, false);
        if (m_transacaoAtiva)
            db.rollback();
        db.close();
    }
    m_transacaoAtiva = false;
    QSqlDatabase::removeDatabase(m_nome);
}

QSqlDatabase TDM::Conexao() const
{
    return QSqlDatabase::database(m_nome, false);
}

Cliente TDM::lerCliente() const
{
    QSqlQuery q(Conexao());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT * FROM CADCLI")))
        throw std::runtime_error(q.lastError().text().toStdString());
    Cliente c;
    if (q.next()) {
        c.mexer = textoDe(q, "MEXER").trimmed();
        c.clnt1 = textoDe(q, "CLNT1").trimmed();
        c.endere = textoDe(q, "ENDERE").trimmed();
        c.cgc = textoDe(q, "CGC").trimmed();
        c.empresa = textoDe(q, "EMPRESA").toInt();
        c.tcemtNivelDetalha = textoDe(q, "TCEMT_NIVELDETALHA").trimmed();
        c.tcemtConta = textoDe(q, "TCEMT_CONTA").trimmed();
        c.tcemtNumLic = textoDe(q, "TCEMT_NUMLIC").trimmed();
    }
    return c;
}

int TDM::nroScript() const
{
    QSqlQuery q(Conexao());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT * FROM VERSAO")) || !q.next())
        return -1;
    bool ok = false;
    const int n = textoDe(q, "NROSCRIPT").toInt(&ok);
    return ok ? n : -1;
}

Cabecalho TDM::Retorna_Entidade(int entidade) const
{
    QSqlQuery q(Conexao());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT * FROM TABEMPRESA WHERE EMPRESA = ?"));
    q.addBindValue(entidade);
    Cabecalho c;
    if (q.exec() && q.next() && textoDe(q, "MNOME").trimmed() == u"T") {
        c.nomeEntidade = textoDe(q, "NOME").trimmed() + QStringLiteral("  (Cód. TCE - ") +
                         textoDe(q, "COD_TCE").trimmed() + u')';
        c.enderecoEntidade = textoDe(q, "ENDERECO").trimmed();
        c.cnpjEntidade = textoDe(q, "CGC").trimmed();
        return c;
    }
    const Cliente cli = lerCliente();
    QSqlQuery p(Conexao());
    p.setForwardOnly(true);
    p.prepare(QStringLiteral("SELECT COD_TCE FROM TABEMPRESA WHERE EMPRESA = ?"));
    p.addBindValue(cli.empresa);
    const QString codTce = (p.exec() && p.next()) ? p.value(0).toString().trimmed() : QString();
    c.nomeEntidade = cli.clnt1 + QStringLiteral("  (Cód. TCE - ") + codTce + u')';
    c.enderecoEntidade = cli.endere;
    c.cnpjEntidade = cli.cgc;
    return c;
}

std::optional<TrataErros::Bloqueio> TDM::consultarBloqueio() const
{
    const QString nome =
        QStringLiteral("TCEMT_BLOQUEIO_") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    std::optional<TrataErros::Bloqueio> r;
    try {
        QString erro;
        QSqlDatabase db = abrir(nome, arquivoBanco(), ConfigConexao::ler(), &erro);
        if (db.isOpen()) {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            if (q.exec(QStringLiteral("SELECT BLOQBANCO, BLOQNOME, BLOQMSG FROM CADCLI")) && q.next())
                r = TrataErros::Bloqueio{q.value(0).toString().trimmed(), q.value(1).toString().trimmed(),
                                         q.value(2).toString().trimmed()};
        }
        db.close();
    } catch (const std::exception &) {
        r.reset();
    }
    QSqlDatabase::removeDatabase(nome);
    return r;
}

bool TDM::Tratar_Erro(const QString &msg) const
{
    const bool finalizar = TrataErros::Tratar_Erro(
        msg, [this] { return consultarBloqueio(); }, m_mensageiro);
    if (finalizar && finalizarPrograma)
        finalizarPrograma();
    return finalizar;
}

bool TDM::iniciarTransacao()
{
    if (m_transacaoAtiva)
        return true;
    m_transacaoAtiva = Conexao().transaction();
    return m_transacaoAtiva;
}

bool TDM::confirmarTransacao()
{
    if (!m_transacaoAtiva)
        return false;
    const bool ok = Conexao().commit();
    if (ok)
        m_transacaoAtiva = false;
    return ok;
}

void TDM::desfazerTransacao()
{
    if (!m_transacaoAtiva)
        return;
    Conexao().rollback();
    m_transacaoAtiva = false;
}

GravacaoTD::GravacaoTD(TDM &dm) : m_dm(dm)
{
    m_valida = m_dm.iniciarTransacao();
}

GravacaoTD::~GravacaoTD()
{
    if (!m_concluida)
        m_dm.desfazerTransacao();
}

bool GravacaoTD::concluir(int erros)
{
    m_concluida = true;
    m_dm.Erros = erros;
    if (erros != 0 || !m_valida) {
        m_dm.desfazerTransacao();
        return false;
    }
    if (!m_dm.confirmarTransacao()) {
        m_dm.desfazerTransacao();
        m_dm.Erros = qMax(1, erros);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------

namespace {

constexpr DefinicaoEdicao kEdicao[] = {
    {"CdsVII", "SELECT * FROM TCEMT_ANX_VII ORDER BY CODIGO ASC", true, "", "", false},
    {"CdsVIII", "SELECT * FROM TCEMT_ANX_VIII ORDER BY CODIGO ASC", true, "", "", false},
    {"CdsXXIII", "SELECT * FROM TCEMT_ANX_XXIII ORDER BY CODIGO ASC", true, "", "", false},
    {"CdsXXIV", "SELECT * FROM TCEMT_ANX_XXIV ORDER BY CODIGO ASC", true, "", "", false},
    {"CdsXXV", "SELECT * FROM TCEMT_ANX_XXV ORDER BY CODIGO ASC", true, "", "", false},
    {"CdsXXIX", "SELECT * FROM TCEMT_ANX_XXIX ORDER BY CODIGO ASC", true, "", "", false},
    {"CdsXXX", "SELECT * FROM TCEMT_ANX_XXX ORDER BY CODIGO ASC", true, "", "", false},
    {"CdsXXXII", "SELECT * FROM TCEMT_ANX_XXXII ORDER BY CODIGO ASC", true, "", "", false},
    {"CdsXXXIII", "SELECT * FROM TCEMT_ANX_XXXIII ORDER BY CODIGO ASC", true, "", "", false},
    {"CdsXXXIV", "SELECT * FROM TCEMT_ANX_XXXIV ORDER BY CODIGO ASC", true, "", "", false},
    {"CdsXLI", "SELECT * FROM TCEMT_ANX_XLI ORDER BY CODIGO ASC", true, "", "", false},
    {"CdsXLII", "SELECT * FROM TCEMT_ANX_XLII ORDER BY MES,ANO,ENTIDADE ASCENDING", false, "", "", false},
    {"CdsLei", "SELECT * FROM TCEMT_LEI ORDER BY EMPRESA,LEI_NUMERO ASCENDING", false, "", "", false},
    {"CdsAudiencia", "SELECT A.* FROM TCEMT_LRF_AUDIENCIA A", false, "TCEMT_LRF_AUDIENCIA", "", false},
    {"Cdsanexos", "SELECT * FROM TCEMT_LRF_ANEXOS", false, "", "", false},
    {"CdsBco", "SELECT * FROM TCEMT_BCONOF", false, "", "", false},
    {"CdsConsorcio", "SELECT * FROM TCEMT_CONSORCIO", false, "", "", false},
    {"CdsConselho", "SELECT * FROM TCEMT_CONSMUNIC", true, "", "", false},
    {"CdsMembro", "SELECT * FROM TCEMT_CONSMEMBRO", false, "", "", false},
    {"CdsReuniao", "SELECT * FROM TCEMT_CONSREUNIAO", false, "", "", false},
    {"CdsPBeneficio", "SELECT * FROM TCEMT_PREVBENEFICIO", false, "", "", false},
    {"CdsPContribuicao", "SELECT * FROM TCEMT_PREVCONTRIBUICAO", false, "", "", false},
    {"CdsPDespesa", "SELECT * FROM TCEMT_PREVDESPESA", false, "", "", false},
    {"CdsPFolha", "SELECT * FROM TCEMT_PREVFOLHA", false, "", "", false},
    {"CdsPRecurso", "SELECT * FROM TCEMT_PREVRECURSO", false, "", "", false},
    {"CdsInscDivTrib", "SELECT * FROM TCEMT_INSCDIVTRIB ORDER BY CODIGO DESC", true, "TCEMT_INSCDIVTRIB", "",
     false},
    {"CdsInscDivNTrib", "SELECT * FROM TCEMT_INSCDIVNTRIB ORDER BY CODIGO DESC", true, "TCEMT_INSCDIVNTRIB",
     "", false},
    {"CdsBxDivTrib", "SELECT * FROM TCEMT_BXDIVTRIB ORDER BY CODIGO ASC", true, "TCEMT_BXDIVTRIB", "", false},
    {"CdsBxDivNTrib", "SELECT * FROM TCEMT_BXDIVNTRIB ORDER BY CODIGO ASC", true, "TCEMT_BXDIVNTRIB", "",
     false},
    {"CdsCiNormas", "SELECT * FROM TCEMT_CINORMAS ORDER BY CODIGO DESC", true, "TCEMT_CINORMAS", "", false},
    {"CdsCiPlano", "SELECT * FROM TCEMT_CIPLANO ORDER BY CODIGO DESC", true, "TCEMT_CIPLANO", "", false},
    {"CdsSci", "SELECT * FROM TCEMT_SCI ORDER BY CODIGO DESC", true, "TCEMT_SCI", "", false},
    {"CdsRem", "SELECT * FROM TCEMT_REMRESP ORDER BY CODIGO DESC", true, "TCEMT_REMRESP", "", false},
    {"CdsDividaPublica", "SELECT * FROM TCEMT_DIVIDAPUBLICA ORDER BY CODIGO DESC", true,
     "TCEMT_DIVIDAPUBLICA", "", false},
    {"CdsSaldoDivida", "SELECT * FROM TCEMT_DIVIDASALDO ORDER BY DATAREF ASC", false, "TCEMT_DIVIDASALDO", "",
     false},
    {"CdsCadResp", "SELECT * FROM TCEMT_RESP ORDER BY NOME ASCENDING", false, "TCEMT_RESP", "", false},
    {"CdsRespAtiv", "SELECT * FROM TCEMT_RESPATIV ORDER BY CODIGO DESC", true, "TCEMT_RESPATIV", "", false},
    {"CdsRespBem", "SELECT * FROM TCEMT_RESPBEM ORDER BY CODIGO ASC", true, "TCEMT_RESPBEM", "", false},
    {"CdsRespDiv", "SELECT * FROM TCEMT_RESPDIV ORDER BY CODIGO ASC", true, "TCEMT_RESPDIV", "", false},
    {"CdsEstimativa", "SELECT * FROM TCEMT_LRF_ESTIMATIVA ORDER BY CODIGO DESC", true, "", "", false},
    {"CdsRisco", "SELECT * FROM TCEMT_LDORISCO ORDER BY CODIGO DESC", true, "", "", false},
    {"CdsDiaria", "SELECT * FROM TCEMT_DIARIA", true, "", "", false},
    {"CdsPartic", "select * from tcemt_licpartcert order by codigo desc", true, "", "", false},
    {"CdsDocDiv", "Select * from TCEMT_DOCDIVERSOS", true, "", "", false},
    {"CdsModelo", "Select * from Modelo_RTF", true, "", "", false},
    {"CdsDesp", "SELECT * FROM DESDIS WHERE EXTRA = 'N' ORDER BY FICHA ASCENDING", false, "", "", true},
    {"CdsRec", "SELECT A.*  FROM RECDIS A\r\nWHERE A.EXTRA = 'N' ORDER BY A.FICHA ASCENDING", false, "RECDIS",
     "", false},
    {"CdsResto",
     "SELECT A.* FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA WHERE B.BALCO LIKE '3211%' AND "
     "A.TPEM <> "
     "'AN' ORDER BY A.DATAE,A.NEMPG ",
     false, "DESPES", "NEMPG,DATAE", false},
    {"CdsUnidOrc",
     "SELECT CODLO, NOME, LEI_NUMERO, DT_LEI FROM TABUNIDADE WHERE CODLO IN (SELECT DISTINCT CODLO FROM "
     "DESDIS "
     "WHERE EXTRA = 'N') ORDER BY CODLO",
     false, "TABUNIDADE", "CODLO", false},
    {"CdsTipoOrgao", "SELECT DISTINCT ORGAO, CODAUDESP FROM TABORGAO WHERE PODER <> '99' ORDER BY ORGAO",
     false, "TABORGAO", "ORGAO", false},
    {"CdsOrgao", "SELECT * FROM TABORGAO", false, "", "", false},
};

} // namespace

std::span<const DefinicaoEdicao> TDM::definicoesEdicao()
{
    return kEdicao;
}

const DefinicaoEdicao *TDM::definicaoEdicao(QStringView nome)
{
    for (const DefinicaoEdicao &d : kEdicao)
        if (nome.compare(QLatin1StringView(d.nome), Qt::CaseInsensitive) == 0)
            return &d;
    return nullptr;
}
