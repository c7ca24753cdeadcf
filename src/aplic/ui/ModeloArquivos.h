#pragma once

#include "aplic/Aplic2013.h"

#include <QAbstractTableModel>
#include <QIcon>

#include <array>

/// The file list of a generation run as a table: "Arquivo" (with the state picture), "Tipo de
/// Arquivo", "Registros", "Data", "Tamanho" and "Status", one line per file the frame handled.
/// Lines with errors are painted light red and lines with warnings in the button face colour.
///
/// The model keeps its own count of lines and changes it only when told (`adicionada`,
/// `limpar`), so a view repainted in the middle of the frame's work never reads past the lines
/// it was told about.
class ModeloArquivos : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Coluna { Arquivo, TipoArquivo, Registros, Data, Tamanho, Status, NColunas };

    explicit ModeloArquivos(const Aplic2013 &frame, QObject *pai = nullptr);

    int rowCount(const QModelIndex &pai = {}) const override;
    int columnCount(const QModelIndex &pai = {}) const override;
    QVariant data(const QModelIndex &indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;

    /// Empties the list (a new run).
    void limpar();
    /// The frame added line `linha`.
    void adicionada(int linha);
    /// The frame completed or changed line `linha`.
    void alterada(int linha);

private:
    const LinhaArquivo *linha(int i) const;

    const Aplic2013 &m_frame;
    int m_linhas = 0;
    std::array<QIcon, 6> m_figuras;
};
