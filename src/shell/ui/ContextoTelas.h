#pragma once

#include <QString>

#include <functional>

class Mensageiro;
class TDM;

/// What an entry screen is given by whoever opens it: the database, the message boxes and the
/// way to the court reference folder (the main window's VerSeTemProgAplic, which warns the user
/// and gives an empty text when the folder is not found).
struct ContextoTelas
{
    TDM &dm;
    Mensageiro &mensageiro;
    std::function<QString()> pastaTribunal;

    /// The court reference folder as VerSeTemProgAplic gives it ("…\XML TCE\2013\"), or empty.
    QString VerSeTemProgAplic() const { return pastaTribunal ? pastaTribunal() : QString(); }
};
