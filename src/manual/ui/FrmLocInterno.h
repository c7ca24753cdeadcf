#pragma once

#include "shell/ui/JanelaConsulta.h"

#include <QVariantList>

class QLabel;
class TelaRegistro;

/// The list of one of the court's reference tables (TIPO_CONSELHO_MUNICIPAL, BANCO, ...), loaded
/// from its XML file of the court reference folder, under the title the caller gives (`LTitulo`).
class TFrmLocInterno : public JanelaConsulta
{
    Q_OBJECT

public:
    /// Loads table `tabela` of `pastaNativa`; on failure `erro` gets the reason and the list is empty.
    TFrmLocInterno(const QString &pastaNativa, const QString &tabela, const QString &titulo, QString *erro,
                   QWidget *pai = nullptr);

    QLabel *LTitulo() const { return m_titulo; }

private:
    QLabel *m_titulo = nullptr;
};

/// The lookups the manual-entry screens share.
namespace Consultas {

/// Whether `sql` with `valores` bound in order returns a row. A query that fails shows the
/// database's reason (Tratar_Erro) and counts as found, so that no list opens over an error.
bool achou(TelaRegistro &tela, const QString &sql, const QVariantList &valores);

/// Whether the court table `tabela` has `codigo` in column `chave`. A table that cannot be read
/// shows why and counts as found (no list opens).
bool achouNoTribunal(TelaRegistro &tela, const QString &tabela, const QString &chave, const QString &codigo);

/// Opens the court table's list titled `titulo`; on OK the row goes into edit if browsing and
/// `campo` takes the chosen `chave`; then `campo` takes the focus if it is enabled.
void consultarTribunal(TelaRegistro &tela, const QString &campo, const QString &tabela, const QString &chave,
                       const QString &titulo);

/// Leaving `campo` with a value that the court table lacks opens its list.
void verificarTribunal(TelaRegistro &tela, const QString &campo, const QString &tabela, const QString &chave,
                       const QString &titulo);

/// The text of a LIKE pattern that matches `texto` literally ('%' and '_' typed are not
/// wildcards), with ESCAPE '\\'.
QString literalLike(const QString &texto);

} // namespace Consultas
