#pragma once

#include <QAbstractTableModel>

#include <functional>

class DataSet;

/// The rows of a DataSet as an editable table for a QTableView: one column per field, titled
/// with the field's name, in the dataset's current order and filter.
///
/// Cells show a value as the grid of a data packet shows it: texts as they are, numbers with the
/// decimal comma, dates as dd/MM/yyyy, "(MEMO)" and "(BLOB)" for long texts and bytes (which are
/// not edited here). An edited cell is stored at once (edit, set, post); a value the field
/// refuses is handed to `aoRecusar` and the row keeps its old value. Any change the dataset
/// reports (loading, sorting, rows added or removed) resets the model; a changed row only
/// refreshes that row. The dataset must outlive the model.
class ModeloDataSet : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ModeloDataSet(DataSet &dados, QObject *parent = nullptr);
    ~ModeloDataSet() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    /// Appends an empty row; returns its position.
    int acrescentarLinha();
    /// Deletes the row at `linha`.
    bool excluirLinha(int linha);

    /// Receives the message of a value the dataset refused.
    std::function<void(const QString &)> aoRecusar;

private:
    bool editavel(int coluna) const;

    DataSet &m_dados;
    int m_ouvinte = 0;
};
