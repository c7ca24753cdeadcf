#pragma once

#include "shell/ui/JanelaConsulta.h"
#include "shell/ui/TelaRegistro.h"

class QLabel;

/// The municipal councils (TCEMT_CONSMUNIC): the screen numbers new councils itself.
class TFrmConselho : public TelaRegistro
{
    Q_OBJECT

public:
    explicit TFrmConselho(const ContextoTelas &ctx, QWidget *pai = nullptr);
    /// The label beside the type with the type's description.
    QLabel *descricao() const { return m_descricao; }

private:
    void mostrarTipo();
    QLabel *m_descricao = nullptr;
};

/// The members of the councils (TCEMT_CONSMEMBRO).
class TFrmConselhomembro : public TelaRegistro
{
    Q_OBJECT

public:
    explicit TFrmConselhomembro(const ContextoTelas &ctx, QWidget *pai = nullptr);
    QLabel *descricao() const { return m_descricao; }

private:
    QLabel *m_descricao = nullptr;
};

/// The meetings of the councils (TCEMT_CONSREUNIAO).
class TFrmConselhoReuniao : public TelaRegistro
{
    Q_OBJECT

public:
    explicit TFrmConselhoReuniao(const ContextoTelas &ctx, QWidget *pai = nullptr);
    QLabel *descricao() const { return m_descricao; }

private:
    QLabel *m_descricao = nullptr;
};

/// The councils typed, under "Pesquisa Conselhos Municipais Cadastrados".
class TFrmLocConselho : public JanelaConsulta
{
    Q_OBJECT

public:
    /// Loads "SELECT * FROM TCEMT_CONSMUNIC ORDER BY codigo".
    explicit TFrmLocConselho(TDM &dm, QWidget *pai = nullptr);
};
