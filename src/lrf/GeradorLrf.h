#pragma once

#include "lrf/ConsultasLrf.h"

#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

/// What a run reports while it goes: the log lines, the query trace and the progress of the
/// current file and of the run. The window shows them; the command line prints the log.
class OuvinteLrf
{
public:
    virtual ~OuvinteLrf() = default;
    /// A line of the run's log.
    virtual void log(const QString &linha) { Q_UNUSED(linha) }
    /// Lines of the query trace (each query is preceded by the file's name).
    virtual void traco(const QString &texto) { Q_UNUSED(texto) }
    /// The current file's query returned `linhas` rows.
    virtual void arquivoAberto(int linhas) { Q_UNUSED(linhas) }
    /// Row `n` (from 1) of the current file was written.
    virtual void linhaEscrita(int n) { Q_UNUSED(n) }
    /// One more file of the run was dealt with (written, failed or not produced).
    virtual void arquivoConcluido() {}
};

/// The choices of one run.
struct OpcoesLrf
{
    QString ano;                   ///< the financial year ("2013")
    int bimestre = -1;             ///< period index 0 to 5; -1 when none is chosen
    QList<int> entidades;          ///< entity numbers; empty for every entity
    QString pasta;                 ///< output folder as typed (Windows or native form)
    QSet<Lrf::Arquivo> arquivos;   ///< the files ticked
    QChar separadorDecimal = u','; ///< the program's regional decimal separator
};

/// How a run ended.
struct ResultadoLrf
{
    enum class Fim {
        Concluida,     ///< every ticked file was dealt with; the summary was logged
        SemBimestre,   ///< no period chosen: nothing written
        PastaInvalida, ///< the output folder does not exist: nothing written
        Entidades,     ///< more entities than one run takes: nothing written
        Abortada,      ///< the database refused a query: the run stopped at that file
    };
    Fim fim = Fim::Concluida;
    int criados = 0;      ///< QtdReg
    int erros = 0;        ///< QtdErro
    QString arquivo;      ///< the file whose query failed (Abortada)
    QString mensagem;     ///< the message to show for a stop
    QStringList escritos; ///< native paths of the files written, in order
};

/// The LRF citizen export run over one database connection: checks the choices, then for each
/// ticked file in the fixed order runs its query and writes one line per row to a temporary name
/// renamed into place, logging each file. A file that cannot be written is logged and counted and
/// the run goes on; a query the database refuses stops the run, leaving the files written so far
/// and the earlier file of the failed name as they were.
///
/// It shows no window: messages come back in the result, progress through the listener.
class GeradorLrf
{
public:
    static inline const QString kSemBimestre = QStringLiteral("Escolha o Bimestre de Referência!");
    static inline const QString kSemPasta =
        QStringLiteral("Local onde o Arquivo será gerado não informado ou não encontrado!");

    GeradorLrf(QSqlDatabase db, OuvinteLrf *ouvinte = nullptr);

    ResultadoLrf executar(const OpcoesLrf &o);

    /// The native path of file `nome` in folder `pasta` (Windows or native form), with a
    /// separator between them whether or not the folder ends with one.
    static QString caminhoArquivo(const QString &pasta, const QString &nome);
    /// True when `pasta` names an existing folder (an empty text does not).
    static bool pastaExiste(const QString &pasta);

private:
    /// Produces one file; false when the run must stop (the query failed).
    bool produzir(Lrf::Arquivo a, const OpcoesLrf &o, const Lrf::Periodo &p, ResultadoLrf &r);

    QSqlDatabase m_db;
    OuvinteLrf m_semOuvinte;
    OuvinteLrf *m_ouvinte;
};
