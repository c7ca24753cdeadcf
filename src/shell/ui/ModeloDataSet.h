#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>

#include <functional>

class DataSet;
class RowView;

/// One column of a grid over a dataset.
struct ColunaGrade
{
    QString campo;   ///< dataset field shown
    QString titulo;  ///< column title (the field's name when empty)
    int largura = 0; ///< characters; 0 picks one from the field
    bool editavel = false;
    QString validacao = {}; ///< what may be typed in an editable column (a regular expression)
    /// A computed column (a name looked up elsewhere): its text for a row. `campo` may then
    /// name no field; the column is never editable.
    std::function<QString(const RowView &)> calcular = {};
};

/// A table model over a DataSet, for the grids of the entry screens, the lookup lists and any
/// window that shows a dataset (the generation log, the viewer).
///
/// Rows are the dataset's visible rows in its order; values are shown as the screens show them
/// (amounts "1.234,56", dates dd/mm/yyyy). Rows are painted alternately in the two light colours
/// of the screens. The row being edited shows its edit buffer. Editable columns, when editing
/// is on, write into the dataset (the row goes into edit first). The model follows the dataset
/// through its listener; `recarregar` brackets a bulk change with one reset. The dataset must
/// outlive the model (delete the model first when both belong to one window).
class ModeloDataSet : public QAbstractTableModel
{
    Q_OBJECT

public:
    /// `colunas` empty: every field, titled by its name.
    explicit ModeloDataSet(DataSet &dados, QList<ColunaGrade> colunas = {}, QObject *pai = nullptr);
    ~ModeloDataSet() override;

    DataSet &dados() const { return m_ds; }
    const QList<ColunaGrade> &colunas() const { return m_colunas; }
    void definirColunas(QList<ColunaGrade> colunas);
    /// The dataset field of a column ("" for a computed column without field).
    QString campoDaColuna(int coluna) const;

    /// Turns typing into the editable columns on or off.
    void definirEdicao(bool ligada);
    bool edicao() const { return m_edicao; }

    /// Runs `mudanca` (a reload, a new file) and tells the views once, at the end.
    void recarregar(const std::function<void()> &mudanca);

    /// The text shown for a field of a row.
    static QString textoExibido(const RowView &r, int campo);

    int rowCount(const QModelIndex &pai = {}) const override;
    int columnCount(const QModelIndex &pai = {}) const override;
    QVariant data(const QModelIndex &indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &indice) const override;
    bool setData(const QModelIndex &indice, const QVariant &valor, int papel = Qt::EditRole) override;

signals:
    /// The dataset's cursor moved to `linha` (-1: no row).
    void cursorMudou(int linha);
    /// A value typed in the grid was refused (the message says why).
    void valorRecusado(const QString &mensagem);

private:
    void evento(int tipo, int posicao);
    int campoIndice(int coluna) const;

    DataSet &m_ds;
    QList<ColunaGrade> m_colunas;
    int m_ouvinte = 0;
    bool m_edicao = false;
    bool m_suspenso = false;
};
