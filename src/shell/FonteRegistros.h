#pragma once

#include "platform/DataSet.h"

#include <QString>
#include <QStringList>

/// What a save or a delete did to the rows' home.
struct ResultadoGravacao
{
    bool ok = true;
    QStringList errosBanco; ///< the database's texts, for the error translation
    QString erro;           ///< any other failure (a file that could not be written)
};

/// Where the rows of a record screen come from and where its changes go: a table of the
/// database (EdicaoTabela) or a data-packet file (EdicaoArquivo).
///
/// The screen edits `dados()` and posts; `gravar()` then sends the pending changes. On failure
/// nothing is kept anywhere and the changes are still pending, so the screen can take them
/// back (DataSet::cancelUpdates). The source never shows messages.
class FonteRegistros
{
public:
    virtual ~FonteRegistros() = default;

    virtual DataSet &dados() = 0;
    /// Reads the rows again from their home, keeping the cursor on the same row where it still
    /// exists. False with `erro` set on failure.
    [[nodiscard]] virtual bool recarregar(QString *erro = nullptr) = 0;
    /// Sends every pending change; on success they are merged into the rows.
    virtual ResultadoGravacao gravar() = 0;
    /// Sets the values a new row starts with (called right after DataSet::append).
    virtual void iniciarRegistro() {}
    /// True when cancelling an edit reads the rows again (a table may have changed meanwhile).
    virtual bool recarregarAoCancelar() const { return true; }
};
