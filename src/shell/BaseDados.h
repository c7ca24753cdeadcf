#pragma once

#include "shell/Mensagens.h"
#include "shell/TratarErro.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <span>

/// How the program logs in to the suite's database. The suite's built-in values are the
/// defaults; ZUNA.INI section [TCEMT_CONEXAO] (Usuario, Papel, CharSet) and the environment
/// (TCEMT_DB_USUARIO, TCEMT_DB_SENHA, TCEMT_DB_PAPEL, TCEMT_DB_CHARSET) override them. The
/// password is never written to a file, a log or a message.
struct ConfigConexao
{
    QString usuario = QStringLiteral("VHAPGKT6");
    QString senha = QStringLiteral("xafo");
    QString papel = QStringLiteral("RoleName");
    QString charset = QStringLiteral("WIN1252");

    static ConfigConexao ler();
};

/// The installation row of the suite (CADCLI) as the module reads it.
struct Cliente
{
    QString mexer; ///< financial year
    QString clnt1; ///< entity name
    QString endere;
    QString cgc;
    int empresa = 0;           ///< main entity number
    QString tcemtNivelDetalha; ///< TCEMT_NIVELDETALHA
    QString tcemtConta;        ///< TCEMT_CONTA
    QString tcemtNumLic;       ///< TCEMT_NUMLIC
};

/// The report header of one entity.
struct Cabecalho
{
    QString nomeEntidade;
    QString enderecoEntidade;
    QString cnpjEntidade;
};

/// One dataset that an entry screen edits: its query, how new rows are numbered and which
/// table receives the updates.
struct DefinicaoEdicao
{
    const char *nome;    ///< dataset name, e.g. "CdsConselho"
    const char *sql;     ///< the query that fills it
    bool codigoZero;     ///< a new row gets CODIGO 0 and the database numbers it
    const char *tabela;  ///< table written to ("" when the query names it)
    const char *chave;   ///< columns that identify a row in updates ("" for all columns)
    bool recusaInclusao; ///< inserting is refused silently
};

/// The program's one connection to the suite's database and the services around it.
///
/// With `Servidor` empty in ZUNA.INI the database file is opened by the embedded Firebird
/// engine; with a server, the same code connects to `server:path`. NUMERIC values arrive as
/// exact text. It does not show windows: messages go through the `Mensageiro` given.
class TDM
{
public:
    static constexpr int kNroScriptMinimo = 6893;
    static inline const QString kNomeConexao = QStringLiteral("FBConnection");

    explicit TDM(Mensageiro &mensageiro, QString nomeConexao = kNomeConexao);
    ~TDM();
    TDM(const TDM &) = delete;
    TDM &operator=(const TDM &) = delete;

    /// True when Qt's Firebird driver and the Firebird client library can be loaded.
    static bool clienteFirebirdDisponivel();
    /// The message shown when the client library is missing (the suite's words).
    static QString mensagemBibliotecaAusente();

    /// The database of the year in the suite's form: CaminhoDB("B") + "ZUNA" + Ano + ".FDB".
    static QString arquivoBanco();
    /// Why a connection failed, for the user: the database as it was tried (a server's path as
    /// the server reads it, a local file in native form), the server's or engine's own words
    /// (never the password) and, for a Windows-form path on a server, the setting that fixes it.
    static QString motivoFalha(const QString &arquivo, const QString &falha);
    /// The client library that ZUNA.INI names (`DLL`, "gds32.DLL" when blank). On this
    /// platform the driver uses the system's Firebird client; the name is kept for messages.
    static QString bibliotecaCliente();

    /// Checks the client library (showing the suite's message when it is missing) and opens
    /// the connection. Returns false with `erro` set (never holding the password) on failure;
    /// `finalizar` is set when the program must end.
    [[nodiscard]] bool conectar(QString *erro = nullptr);
    bool conectado() const;
    void desconectar();

    QSqlDatabase Conexao() const;
    Mensageiro &mensageiro() const { return m_mensageiro; }

    /// Reads CADCLI (CdsCliente). Throws std::runtime_error when the query fails.
    Cliente lerCliente() const;
    /// NROSCRIPT of VERSAO, or -1 when it cannot be read.
    int nroScript() const;
    /// The report header of an entity (0 or an unknown entity: the client's own).
    Cabecalho Retorna_Entidade(int entidade) const;

    /// The block columns of CADCLI read through a second, private connection to the same
    /// database; nothing when that fails.
    std::optional<TrataErros::Bloqueio> consultarBloqueio() const;
    /// Translates a database error and shows its boxes. A lock conflict ends the program
    /// wherever it is met: after its box `finalizarPrograma` is called, and true is returned so
    /// that the caller stops what it was doing.
    bool Tratar_Erro(const QString &msg) const;
    /// What ends the program after a lock conflict. By default the application is told to quit
    /// with status 1 once the current event has been handled; the main window hides first, and
    /// tests record the call instead.
    std::function<void()> finalizarPrograma;

    /// The editing datasets of the entry screens.
    static std::span<const DefinicaoEdicao> definicoesEdicao();
    static const DefinicaoEdicao *definicaoEdicao(QStringView nome);

    // The transaction descriptor TD: at most one explicit transaction at a time.
    bool transacaoAtiva() const { return m_transacaoAtiva; }
    [[nodiscard]] bool iniciarTransacao();
    [[nodiscard]] bool confirmarTransacao();
    void desfazerTransacao();

    /// Error count of the last save of an entry screen (0 means success).
    int Erros = 0;

private:
    static QSqlDatabase abrir(const QString &nome, const QString &arquivo, const ConfigConexao &cfg,
                              QString *erro);

    Mensageiro &m_mensageiro;
    QString m_nome;
    bool m_transacaoAtiva = false;
};

/// The save convention of the entry screens as one guard: begins a transaction when none is
/// active, and on `concluir(erros)` commits when the count is 0 and rolls back otherwise.
/// Leaving the scope without concluding rolls back.
class GravacaoTD
{
public:
    explicit GravacaoTD(TDM &dm);
    ~GravacaoTD();
    GravacaoTD(const GravacaoTD &) = delete;
    GravacaoTD &operator=(const GravacaoTD &) = delete;

    /// True when the transaction could be started (or one was already active).
    bool valida() const { return m_valida; }
    /// Records `erros` in DM.Erros; commits when 0, else rolls back. Returns true on commit.
    bool concluir(int erros);

private:
    TDM &m_dm;
    bool m_valida = false;
    bool m_concluida = false;
};
