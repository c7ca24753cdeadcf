#pragma once

#include "platform/DataSet.h"
#include "shell/Decimal.h"

#include <QString>
#include <QStringList>

class Mensageiro;

/// What "Somar Coluna" found in a column.
struct SomaColuna
{
    Decimal total;
    int somados = 0;   ///< cells read as numbers
    int ignorados = 0; ///< empty or non-numeric cells, left out of the sum
};

/// The generated-file viewer without its window: the folder, the file list, the file loaded into
/// `Cds`, the status panels, sorting by a column, "Somar Coluna" and "Salvar", each handler
/// telling the user through a `Mensageiro` what the window would show. `TFrmVisualiza` lays the
/// controls out and calls these.
///
/// The folder text is kept as typed or remembered (`CAMINHOVISUAL` of TCEMTPARAM.INI may hold the
/// suite's "\" separators) and turned into a native path only to reach the disk; with or without
/// a final separator it names the folder. It knows nothing of the individual file layouts: any
/// data packet loads.
class Visualizador
{
public:
    /// `arquivoParametros` is the native path of TCEMTPARAM.INI, where the folder is remembered.
    Visualizador(Mensageiro &mensageiro, QString arquivoParametros);

    static inline const QString kPastaNaoEncontrada = QStringLiteral("Pasta não Encontrada. Verifique!");
    static inline const QString kSalvo = QStringLiteral("Arquivo Salvo com Sucesso!");
    static inline const QString kErroSalvar = QStringLiteral("Erro ao salvar o Arquivo. Processo Cancelado!");
    static inline const QString kNaoSelecionado =
        QStringLiteral("Arquivo ou Pasta não Encontrada ou não foi Selecionada.");

    /// On showing: the folder remembered in `CAMINHOVISUAL` (empty when absent), "Salvar"
    /// disabled, and the list filled when the folder text is not empty.
    void iniciar();

    /// The folder text (the edit `edtLocal`).
    const QString &pasta() const { return m_pasta; }
    void definirPasta(const QString &texto) { m_pasta = texto; }
    /// The folder as a native path ending with "/", ready for a file name.
    QString pastaNativa() const;
    bool pastaExiste() const;

    /// Leaving the folder edit: an existing folder is listed; a missing one closes the file,
    /// empties the list, disables "Salvar" and warns "Pasta não Encontrada. Verifique!".
    void sairDaPasta();
    /// The folder dialog closed: `escolhida` is the chosen folder (empty when cancelled). The
    /// list is refilled in any case and a non-empty folder text is remembered.
    void pastaEscolhida(const QString &escolhida);
    /// Refills the list with the "*.XML" files of the folder (capitals not required), sorted by
    /// name, and updates the first status panel.
    void listarDiretorio();
    const QStringList &lista() const { return m_lista; }

    /// Loads the file at position `indice` of the list into `Cds`; an unreadable file is
    /// reported with the reader's message and leaves `Cds` closed. False when not loaded.
    bool abrirArquivo(int indice);
    /// Whether a file is loaded (the dataset is open).
    bool aberto() const { return m_aberto; }
    /// The native path of the loaded file; empty when none.
    const QString &arquivoAberto() const { return m_arquivo; }
    DataSet &Cds() { return m_cds; }
    const DataSet &Cds() const { return m_cds; }

    /// A click on the title of column `coluna` (a field position): sorts by it through
    /// `ORDENA_GRID`; memos and blobs are not sorted. False when nothing changed.
    bool ordenarPorColuna(int coluna);

    /// Adds up column `coluna` over every row and shows "Soma: " and the total; cells are read in
    /// the file's notation (a point before the decimals, whatever the workstation's locale); empty
    /// and non-numeric cells are skipped and their count is told. The cursor goes to the first row.
    SomaColuna somarColuna(int coluna);
    /// "Soma: 1234,56", and the count of skipped cells when there are any.
    static QString textoSoma(const SomaColuna &soma);

    /// Appends an empty row (the grid's Insert key); returns its position, -1 when no file is open.
    int acrescentarLinha();
    /// Deletes the row at `linha` (the grid's Ctrl+Delete); false when there is none.
    bool excluirLinha(int linha);

    /// "Salvar": writes `Cds` back to the file it was loaded from, in the data-packet format,
    /// through a temporary file renamed into place. False when not saved.
    bool salvar();
    bool salvarHabilitado() const { return m_salvarHabilitado; }

    /// The three status panels: files found, rows of the file, current row.
    QString painel(int indice) const;
    /// Updates the third panel from the dataset's cursor.
    void atualizarLinhaAtual();

    static QString textoArquivos(int quantidade);
    static QString textoRegistros(int quantidade);
    static QString textoLinhaAtual(int linha);

private:
    void fechar();
    /// Stores a record left in editing; false (after telling why) when a value is refused.
    bool concluirEdicao();

    Mensageiro &m_msg;
    QString m_arquivoParametros;
    QString m_pasta;
    QStringList m_lista;
    DataSet m_cds;
    QString m_arquivo;
    bool m_aberto = false;
    bool m_salvarHabilitado = false;
    QString m_paineis[3];
};
