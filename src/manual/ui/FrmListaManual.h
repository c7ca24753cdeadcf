#pragma once

#include "shell/ui/ContextoTelas.h"

#include <QHash>
#include <QWidget>

#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

/// The manual-entry catalogue: the fixed tree of the items the court asks for that the
/// accounting database does not hold; a double click on an item opens its screen (modal, freed
/// when closed) or shows its message.
///
/// Nothing opens without the court reference folder. Item "15.02" opens the justification
/// screen on the output folder saved by the generation window, for the monthly group. Items
/// whose screen is not part of this build, or was not handed over, say so plainly.
class TFrmListaManual : public QWidget
{
    Q_OBJECT

public:
    /// Creates an item's screen with the catalogue as owner.
    using Fabrica = std::function<QDialog *(const ContextoTelas &, QWidget *)>;

    /// One line of the catalogue.
    struct Item
    {
        const char16_t *texto;              ///< "06.01 - Benefício"
        int nivel;                          ///< 0 top level, 1 child
        Fabrica fabrica;                    ///< the screen, or empty
        const char16_t *mensagem = nullptr; ///< the message of an item that only shows one
    };

    explicit TFrmListaManual(const ContextoTelas &ctx, QWidget *pai = nullptr);

    /// The catalogue's items in order.
    static const QList<Item> &itens();

    QTreeWidget *ListaManual() const { return m_lista; }
    /// The tree's double-click handler.
    void ListaManualDblClick();
    /// Opens the item whose text starts with `codigo` ("06.01"), as a double click does.
    void abrirItem(const QString &codigo);
    /// Hands over the screen of an item that lives in another folder's windows ("07.00", the
    /// budget-unit laws of the settings): the main window's factories give it, so the
    /// catalogue never reaches into those windows itself.
    void definirTela(const QString &codigo, Fabrica fabrica);

private:
    void abrir(const QTreeWidgetItem *item);
    void mensagem(const QString &texto);
    void abrirJustificativa();

    ContextoTelas m_ctx;
    QHash<QString, Fabrica> m_telas; ///< handed-over screens by item code ("07.00")
    QTreeWidget *m_lista = nullptr;
};
