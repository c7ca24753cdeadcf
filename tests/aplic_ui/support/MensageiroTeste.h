#pragma once

#include "shell/Mensagens.h"

#include <functional>

/// Records every message a window shows and answers it: yes/no questions with "Não" unless
/// `aoMostrar` answers, everything else with its default button. `aoMostrar` also lets a test
/// look at the window at the moment a message appears.
class MensageiroTeste : public Mensageiro
{
public:
    int mostrar(const Mensagem &m) override
    {
        mostradas << m;
        if (aoMostrar) {
            const int r = aoMostrar(m);
            if (r != 0)
                return r;
        }
        if ((m.botoes & Mensagem::Sim) && (m.botoes & Mensagem::Nao))
            return Mensagem::Nao;
        return m.padrao ? m.padrao : Mensagem::Ok;
    }

    /// The texts shown, in order.
    QStringList textos() const
    {
        QStringList t;
        for (const Mensagem &m : mostradas)
            t << m.texto;
        return t;
    }

    QList<Mensagem> mostradas;
    /// Returns the button to answer, or 0 for the usual answer.
    std::function<int(const Mensagem &)> aoMostrar;
};
