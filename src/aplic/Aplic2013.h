#pragma once

#include "aplic/CacheConsultas.h"
#include "aplic/ConsultaGeral.h"
#include "aplic/Grupos.h"
#include "platform/DataSet.h"
#include "shell/Mensagens.h"

#include <QElapsedTimer>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class TDM;

/// What a file's line in the file list shows.
enum class EstadoArquivo {
    EmAndamento,    ///< "Sendo Preenchido"
    Gerado,         ///< "Gerado com Sucesso"
    ComErros,       ///< "Criado com Erros"
    SemRegistros,   ///< "Sem Registros"
    ComAdvertencia, ///< "Com Advertências"
    Indisponivel,   ///< the file's generator is not in this version
};

/// The words of a state as the file list's legend writes them ("Gerado com Sucesso", ...);
/// "Não disponível" for a file whose generator this version lacks.
inline QString legendaEstado(EstadoArquivo e)
{
    switch (e) {
    case EstadoArquivo::EmAndamento:
        return QStringLiteral("Sendo Preenchido");
    case EstadoArquivo::Gerado:
        return QStringLiteral("Gerado com Sucesso");
    case EstadoArquivo::ComErros:
        return QStringLiteral("Criado com Erros");
    case EstadoArquivo::SemRegistros:
        return QStringLiteral("Sem Registros");
    case EstadoArquivo::ComAdvertencia:
        return QStringLiteral("Com Advertências");
    case EstadoArquivo::Indisponivel:
        return QStringLiteral("Não disponível");
    }
    return {};
}

/// One line of the file list: "Arquivo", "Tipo de Arquivo", "Registros", "Data", "Tamanho",
/// "Status", and the state picture.
struct LinhaArquivo
{
    QString arquivo;
    QString tipoArquivo;
    QString registros;
    QString data;
    QString tamanho;
    QString status;
    EstadoArquivo estado = EstadoArquivo::EmAndamento;
    qint64 bytes = -1;  ///< size of the saved file, -1 when none
    qint64 nsBanco = 0; ///< time in the database while it was generated
    qint64 nsTotal = 0; ///< time from its start to its end
};

/// The progress bars: P1 steps of the current group, P2 rows of the current query, P3 steps of
/// the whole run.
enum class Barra { P1, P2, P3 };

/// What the window (or the command line) is told while files are generated. Every call has a
/// default that does nothing.
class OuvinteGeracao
{
public:
    virtual ~OuvinteGeracao() = default;
    /// The checks passed and files are about to be generated ("Cancelar" from now on).
    virtual void execucaoIniciada() {}
    /// The run ended (normally, stopped in a group, or aborted).
    virtual void execucaoTerminada() {}
    virtual void linhaAdicionada(int /*indice*/) {}
    virtual void linhaAlterada(int /*indice*/) {}
    /// `total` -1: unknown (rows are streamed).
    virtual void progresso(Barra /*barra*/, int /*posicao*/, int /*total*/) {}
    virtual void contadores(const QString & /*erros*/, const QString & /*ignorados*/) {}
    virtual void arquivoAtual(const QString & /*grupo*/, const QString & /*arquivo*/) {}
    virtual void sqlExecutado(const QString & /*texto*/) {}
    virtual void mensagemRegistrada(int /*linhaDoLog*/) {}
    /// The window's movement label: what a generator passes over while it reads its rows.
    virtual void movimento(const QString & /*texto*/) {}
    /// Lets the window repaint and handle a click on "Cancelar" (which sets `Parar`).
    virtual void processarEventos() {}
    /// Opens the justification screen of documents not sent on the output root `pathXML` with
    /// the group of index `tipo` (0 "Carga Inicial" to 3 "Tempestivos"); returns when it closes.
    virtual void abrirJustificativa(const QString & /*pathXML*/, int /*tipo*/) {}
};

/// The per-file generation frame and the validation log, shared by every generator.
///
/// A generator sets `ArqXML`, calls `CRIAR_ARQ`, fills the dataset of its layout from the rows of
/// `SQL`/`CdsGeral`, logging every problem with `Log`, and ends with `Fecha_arq`, which decides
/// whether the file is saved. The frame keeps the log, the counters, the file list, the progress
/// bars and the stop flag; it never shows a widget (the `OuvinteGeracao` does).
///
/// Paths keep the suite's form: `Caminho` + `Pasta` + `ArqXML` is joined as text and turned into
/// a native path only when a file is opened.
class Aplic2013
{
public:
    Aplic2013(TDM &dm, Mensageiro &mensageiro, OuvinteGeracao *ouvinte = nullptr);
    ~Aplic2013();
    Aplic2013(const Aplic2013 &) = delete;
    Aplic2013 &operator=(const Aplic2013 &) = delete;

    TDM &dm() const { return m_dm; }
    Mensageiro &mensageiro() const { return m_msg; }
    OuvinteGeracao &ouvinte() const { return *m_ouvinte; }

    // ---- run parameters (set by the run; read by the generators)
    QString ArqXML;    ///< "AGENCIA.XML"
    QString Caminho;   ///< output root, as typed
    QString Pasta;     ///< "MENSAL\"
    QString TipoPasta; ///< "MENSAL": the group's text, as the log and the documents table write it
    QString PathAplic; ///< the court reference folder, "...\XML TCE\2013\"
    QString Entidade;  ///< "0" for all entities
    QString Ano, Mes, Dia;
    QString DTemp;                  ///< "Tempestivos": DD.MM.YYYY
    QString EdtNum;                 ///< last bank-reconciliation sequence number, as typed
    bool GerarSemRegistros = false; ///< "Gerar Arquivos sem Registros"
    QString LicitacaoTIPO;
    int QtdDocGerado = 0;

    /// Sets the group being generated, with its `TipoPasta` and `Pasta`.
    void definirGrupo(Grupos::Grupo grupo);
    /// The group being generated; none before a run sets one.
    std::optional<Grupos::Grupo> grupo() const { return m_grupo; }
    /// Whether the group being generated is `grupo`.
    bool noGrupo(Grupos::Grupo grupo) const { return m_grupo == grupo; }

    // ---- court numbers of the current source row, formed by the numbering checks (Numeracao)
    QString VarContNumero;   ///< contract: "00000000012/2013"
    QString VarContNumAdit;  ///< contract amendment, empty for the original contract
    QString VarConvNumero;   ///< agreement
    QString VarConvNumAdit;  ///< agreement amendment
    QString VarComdNumTermo; ///< loan-for-use term

    // ---- frame state
    bool Advertencia = false;
    bool ComErros = false;
    int QtdErros = 0;
    int ErrosGeral = 0;
    int ErroIgnorado = 0;
    bool Parar = false;
    QString TipoERRO;
    QString VarChavePrimaria;

    /// The ticks of the selection list, one per label (all ticked by default).
    QList<bool> selecao;

    ConsultaGeral CdsGeral;
    DataSet CdsVer;
    DataSet CdsVer2;
    DataSet CdsLog;
    /// What the shared lookups keep (Consultas): laws per file, revenue accounts per run.
    CacheConsultas consultas;

    /// Resets the counters and the log for a new run.
    void iniciarExecucao();
    /// Recreates `CdsLog` empty with its eight fields.
    void recriarLog();
    /// Saves `CdsLog` as LOG_ERROS.XML in the program's folder; false with `erro` on failure.
    [[nodiscard]] bool salvarLog(QString *erro = nullptr) const;
    static QString arquivoLog();

    // ---- the frame
    bool CRIAR_ARQ();
    /// Runs the source statement into `CdsGeral` with bound values; `filtraEmpresa` keeps only
    /// the rows of the run's entity (when one is chosen).
    void SQL(const QString &sql, const QVariantList &parametros = {}, bool filtraEmpresa = false);
    /// Runs a lookup of the current file beside its source (rows read once into a map, where a
    /// subquery per source row would read them again for every row) and hands every row to
    /// `porLinha`. The statement goes to the memo like the source's and its time counts as the
    /// file's database time. Throws as `SQL` does.
    void Consulta(const QString &sql, const QVariantList &parametros,
                  const std::function<void(const ConsultaGeral &)> &porLinha);
    /// Shows a statement in the memo with its bound values, under the file's heading (also what a
    /// file read from elsewhere than the database shows in its place).
    void mostrarSql(const QString &sql, const QVariantList &parametros);
    void Incrementar();
    void Log(const QString &descricao, const QString &resolver, int registro);
    bool ValidaChavePrimaria(DataSet &cds);
    void Fecha_arq(int size, DataSet &cds);
    bool VerificaSeFazXML();
    void ProcedureVazia();
    /// Loads a court reference table into `CdsVer`; throws when it is missing or damaged.
    void ArqAplic(const QString &arquivo);
    /// Loads a file generated earlier in the same group into `CdsVer2`; throws when missing.
    void AbreXML(const QString &arquivo);
    /// Deletes from TCEMT_DOCDIVERSOS the rows that repeat a document, keeping one per key.
    /// False when the deletions could not be committed (nothing was deleted).
    [[nodiscard]] bool VerificaDuplicidade(const QString &chaves);
    QString AchaProxRegistro();
    /// Registers in TCEMT_DOCDIVERSOS the document of sequence `NumSequencia` (a text of digits)
    /// named by the current record, and commits it; only in the "Tempestivos" group and in the
    /// December run of "Mensal". Counts it in `QtdDocGerado`. (Documentos.cpp)
    void IncluiDocumento_Diversos(const QString &NumSequencia);

    /// A step whose generator this version does not have: a line says so plainly, and the
    /// file of that type left by an earlier run is kept (nothing is deleted or written).
    void GeradorIndisponivel();
    /// How many lines of the file list are types this version does not generate.
    int tiposIndisponiveis() const;
    /// The sentence the end message adds for `quantidade` types not generated (empty for 0).
    static QString textoIndisponiveis(int quantidade);

    /// The empty layout of a file type (the dataset named after it in the data module).
    DataSet layout(const QString &tipo) const;

    /// The folder of the current group as a native path, ending with "/".
    QString pastaNativa() const;
    /// `Caminho` + `Pasta` + `ArqXML` as a native path.
    QString arquivoAtualNativo() const;

    /// Adds database work done outside `CdsGeral` (registrations, lookups) to the current
    /// file's database time.
    void somarTempoBanco(qint64 ns) { m_nsBancoExtra += ns; }

    // ---- progress
    void definirTotal(Barra b, int total);
    void avancar(Barra b, int passos = 1);
    int posicao(Barra b) const;
    int total(Barra b) const;

    const QList<LinhaArquivo> &arquivos() const { return m_linhas; }
    void limparArquivos();
    /// Marks the line of the file under way (if any) as failed, after an exception.
    void marcarFalhaAtual();

    /// The texts of the two counters ("3 Erros Encontrados.", "1 Erro Ignorados Duplicados.").
    QString textoErros() const;
    QString textoIgnorados() const;

private:
    /// The start of every step: resets the file's error state; false when the type is not
    /// to be generated (unticked, or the run was stopped).
    bool prepararArquivo();
    /// Adds the file's line to the list ("in progress") and starts its clock.
    void abrirLinha();

    TDM &m_dm;
    Mensageiro &m_msg;
    std::optional<Grupos::Grupo> m_grupo;
    OuvinteGeracao m_semOuvinte;
    OuvinteGeracao *m_ouvinte;
    QSet<QString> m_chavesLog;
    QList<LinhaArquivo> m_linhas;
    int m_linhaAtual = -1;
    QElapsedTimer m_relogioArquivo;
    qint64 m_nsBancoExtra = 0;
    int m_pos[3] = {0, 0, 0};
    int m_tot[3] = {0, 0, 0};
};
