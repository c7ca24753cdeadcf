#pragma once

#include "shell/FonteRegistros.h"

#include <QList>

/// The rows of a record screen kept in a data-packet file instead of a table (the
/// justification of documents not sent, one file per upload group).
///
/// Every save rewrites the whole file through a temporary name renamed into place, so a failed
/// write keeps the file as it was and the change stays pending. There is no transaction and
/// nothing to read again on cancel.
///
/// A file is never lost to a read failure: only a file that was read whole but is not a data
/// packet is replaced by an empty one. A file that cannot be read (no permission, locked, a
/// folder in its place, above the reader's size limit, an I/O error) is left as it is, and
/// every save is refused until a later open reads it.
class EdicaoArquivo : public FonteRegistros
{
public:
    /// `campos`: the fields of a new, empty file.
    explicit EdicaoArquivo(QList<FieldDef> campos);

    /// Opens the file `caminho` (native path): an existing file is read; a missing one, or one
    /// that is not a data packet, is replaced at once by an empty file, so the file exists
    /// afterwards. False with `erro` set when the file cannot be read (it is then kept as it is
    /// and the rows are empty) or the empty file cannot be written.
    [[nodiscard]] bool abrir(const QString &caminho, QString *erro = nullptr);
    QString arquivo() const { return m_arquivo; }
    /// True after an open that could not read the file: saves are refused.
    bool bloqueado() const { return !m_erroLeitura.isEmpty(); }
    /// Empties the dataset and writes the empty file.
    [[nodiscard]] bool limpar(QString *erro = nullptr);

    DataSet &dados() override { return m_dados; }
    [[nodiscard]] bool recarregar(QString *erro = nullptr) override;
    ResultadoGravacao gravar() override;
    bool recarregarAoCancelar() const override { return false; }

private:
    bool gravarVazio(QString *erro);
    /// Reads the whole file; false with the reason when it cannot be read.
    bool lerBytes(QByteArray *bytes, QString *motivo) const;

    QList<FieldDef> m_campos;
    DataSet m_dados;
    QString m_arquivo;
    QString m_erroLeitura; ///< why the file could not be read; saves are refused meanwhile
};
