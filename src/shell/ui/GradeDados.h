#pragma once

#include <QTableView>

class DataSet;
class ModeloDataSet;

/// The grid of the entry screens and lookup lists over a ModeloDataSet: whole rows selected,
/// rows painted alternately in the light colours and the selected row in the highlight colour
/// with black text, the current row kept in step with the dataset's cursor, and a click on a
/// column title sorting by that column (ORDENA_GRID).
class GradeDados : public QTableView
{
    Q_OBJECT

public:
    explicit GradeDados(QWidget *pai = nullptr);

    void definirModelo(ModeloDataSet *modelo);
    ModeloDataSet *modelo() const { return m_modelo; }
    /// Lets the user type in the editable columns (and turns the model's editing on).
    void definirEdicao(bool ligada);
    /// Sizes the columns from their widths in characters.
    void ajustarColunas();

signals:
    /// A key reached the grid (before the grid handles it).
    void teclaPressionada(int tecla, Qt::KeyboardModifiers modificadores);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void currentChanged(const QModelIndex &atual, const QModelIndex &anterior) override;

private:
    void seguirCursor(int linha);
    void ordenar(int coluna);

    ModeloDataSet *m_modelo = nullptr;
    bool m_seguindo = false;
};
