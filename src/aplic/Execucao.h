#pragma once

#include "aplic/Aplic2013.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

/// What the user chose in the generation window (or on the command line) for a run.
struct EscolhasGeracao
{
    QString entidade;       ///< the entity line, "0001 - PREFEITURA ..."; its first four characters count
    int indiceEntidade = 0; ///< line index, remembered in the settings
    QString local;          ///< output root folder, used as it stands
    QString conciliacao;    ///< last bank-reconciliation sequence number, as typed
    std::array<bool, 4> grupos{}; ///< Carga Inicial, Orçamento, Mensal, Tempestivos
    QString mes;                  ///< the month line, "03 - MARÇO" (empty: none)
    int indiceMes = -1;
    QString dataTempestivo; ///< DD/MM/YYYY as typed
    bool gerarSemRegistros = false;
};

/// Why a run stopped before generating anything (or inside a group, before its first file).
enum class Parada {
    Nenhuma,
    PastaAplic,  ///< no court reference folder (already told)
    Entidade,    ///< "Selecione a Entidade!"
    Local,       ///< output folder missing: the caller opens the folder chooser
    Grupo,       ///< no group ticked
    Conciliacao, ///< "Mensal" with sequence 0: focus on the number field
    NivelDetalhamento,
    Confronto,           ///< the journal does not agree with the budget (already told)
    RestosAPagar,        ///< remainder commitments without last year's classification
    PagamentosSemRateio, ///< payments not split over commitments
    DataTempestivo,      ///< no reference date: focus on the date field
};

struct ResultadoExecucao
{
    enum class Fim { Parada, Concluida, Abortada };
    Fim fim = Fim::Parada;
    Parada parada = Parada::Nenhuma;
    QString erro;          ///< the exception's message when aborted
    int indisponiveis = 0; ///< types of the run that this version does not generate (run completed)
};

/// A generation run: the checks before anything is written, the groups in their order with the
/// steps of each, cancelling between steps, and the end message. Generators come from the
/// registry; a step whose generator is missing is reported as not available.
class ExecucaoGeracao
{
public:
    explicit ExecucaoGeracao(Aplic2013 &frame) : m_g(frame) {}

    /// The court reference folder (the main window's lookup; it warns when there is none).
    std::function<QString()> pastaAplic;

    ResultadoExecucao executar(const EscolhasGeracao &e);

    /// Writes the window's remembered choices to TCEMTPARAM.INI.
    [[nodiscard]] static bool gravaINI(const EscolhasGeracao &e, QString *erro = nullptr);

    /// The month lines of the window's list, "01 - JANEIRO" to "12 - DEZEMBRO".
    static const QStringList &linhasMes();

    /// The entity number of an entity line ("0001 - ..." gives 1), 0 when none.
    static int numeroEntidade(const QString &linha);

    /// The end message of a completed run: errors, else warnings, else success; followed by the
    /// count of types not generated because this version lacks them.
    static Mensagem mensagemFinal(int erros, bool logComMensagens, int indisponiveis);

    /// The messages of the checks, exactly as the user reads them.
    static QString mensagemConciliacao(const QString &mes);

private:
    bool checarRestos();
    bool checarPagamentos();
    void executarGrupo(int indice);

    Aplic2013 &m_g;
    EscolhasGeracao m_e;
    Parada m_paradaGrupo = Parada::Nenhuma;
};
