#pragma once

#include "platform/DataSet.h"

#include <QString>
#include <QStringList>

/// The reference tables that the court's desktop program (APLIC) installs in its folder for the
/// year (BANCO.XML, FONTE_RECURSO.XML, ...): finding and loading them.
///
/// A table is the file named after it with ".XML", in the data-packet format. The generators
/// pass names in any case ("banco"); Linux file systems distinguish case, so the file is
/// found without regard to it. The folder is given by the caller as a native path (the court
/// reference folder that VerSeTemProgAplic finds, turned native at the file-system boundary).
/// The module never writes these files.
namespace TabelasTribunal {

/// The tables the module reads, as the court names them.
QStringList nomes();

/// Native path of table `nome` ("banco", "BANCO" or "BANCO.XML") in `pasta`, found without
/// regard to case; empty when there is none. A name with a folder part finds nothing.
QString localizar(const QString &pasta, const QString &nome);

/// True when the table's file exists in the folder.
bool existe(const QString &pasta, const QString &nome);

/// Loads table `nome` of `pasta` into `destino` (ArqAplic). On failure `destino` is left as it
/// was and `erro` gets the message: "Arquivo "<pasta>/<NOME>.XML" não encontrado!" for a missing
/// file, the reader's message for a damaged one.
[[nodiscard]] bool carregar(const QString &pasta, const QString &nome, DataSet &destino, QString *erro);

} // namespace TabelasTribunal

/// One court reference table loaded for code lookups, as a generator does with ArqAplic
/// followed by a locate on the key column (for example a bank code on BCO_CODIGO).
///
/// Lookups are exact text comparisons on the values as the table holds them; repeated lookups
/// on the same column are answered from a hash (see DataSet::find).
class TabelaTribunal
{
public:
    TabelaTribunal() = default;

    /// Loads table `nome` of `pasta`; false with `erro` set on failure (the table is then empty).
    [[nodiscard]] bool carregar(const QString &pasta, const QString &nome, QString *erro = nullptr);
    QString nome() const { return m_nome; }
    bool carregada() const { return m_carregada; }

    DataSet &dados() { return m_dados; }
    const DataSet &dados() const { return m_dados; }

    /// Whether some row has `valor` in column `campo`.
    bool contem(const QString &campo, const QString &valor) const;
    /// Moves the table's cursor to the first row with `valor` in `campo`.
    bool localizar(const QString &campo, const QString &valor);
    /// Column `campoResultado` of the first row with `chave` in `campoChave`; empty when none.
    QString valor(const QString &campoChave, const QString &chave, const QString &campoResultado) const;

private:
    DataSet m_dados;
    QString m_nome;
    bool m_carregada = false;
};
