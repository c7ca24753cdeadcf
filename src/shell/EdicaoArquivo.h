#pragma once

#include "shell/FonteRegistros.h"

#include <QList>

/// The rows of a record screen kept in a data-packet file instead of a table (the
/// justification of documents not sent, one file per upload group).
///
/// Every save rewrites the whole file through a temporary name renamed into place, so a failed
/// write keeps the file as it was and the change stays pending. There is no transaction and
/// nothing to read again on cancel.
class EdicaoArquivo : public FonteRegistros
{
public:
    /// `campos`: the fields of a new, empty file.
    explicit EdicaoArquivo(QList<FieldDef> campos);

    /// Opens the file `caminho` (native path): an existing file is read; a missing one, or one
    /// that is not a data packet, is replaced at once by an empty file, so the file exists
    /// afterwards. False with `erro` set when that file cannot be written.
    bool abrir(const QString &caminho, QString *erro = nullptr);
    QString arquivo() const { return m_arquivo; }
    /// Empties the dataset and writes the empty file.
    bool limpar(QString *erro = nullptr);

    DataSet &dados() override { return m_dados; }
    bool recarregar(QString *erro = nullptr) override;
    ResultadoGravacao gravar() override;
    bool recarregarAoCancelar() const override { return false; }

private:
    bool gravarVazio(QString *erro);

    QList<FieldDef> m_campos;
    DataSet m_dados;
    QString m_arquivo;
};
