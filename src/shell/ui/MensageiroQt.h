#pragma once

#include "shell/Mensagens.h"

class QWidget;

/// Shows engine messages as modal QMessageBox dialogs over a parent window.
class MensageiroQt : public Mensageiro
{
public:
    explicit MensageiroQt(QWidget *pai = nullptr) : m_pai(pai) {}
    int mostrar(const Mensagem &m) override;

private:
    QWidget *m_pai;
};
