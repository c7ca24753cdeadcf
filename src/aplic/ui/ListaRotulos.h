#pragma once

#include <QList>
#include <QTableWidget>

/// The selection list of file types: the 234 labels of the catalogue, each with a tick, laid
/// out in four columns that are read top to bottom, then left to right (label `i` sits in
/// column i / rows and row i % rows).
class ListaRotulos : public QTableWidget
{
    Q_OBJECT
public:
    static constexpr int kColunas = 4;

    explicit ListaRotulos(QWidget *pai = nullptr);

    int quantidade() const { return m_quantidade; }
    int linhas() const { return rowCount(); }
    /// The cell of label `i`.
    QTableWidgetItem *rotulo(int i) const;
    QString texto(int i) const;

    bool marcado(int i) const;
    void definirMarcado(int i, bool marcado);
    bool habilitado(int i) const;
    void definirHabilitado(int i, bool habilitado);
    /// The ticks, one per label in list order.
    QList<bool> marcados() const;

private:
    int m_quantidade = 0;
};
