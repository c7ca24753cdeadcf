#include "shell/Mensagens.h"

#include <cstdio>

namespace {
int botaoPadrao(const Mensagem &m)
{
    if (m.padrao != 0)
        return m.padrao;
    for (int b = 1; b <= Mensagem::Ignorar; b <<= 1) {
        if (m.botoes & b)
            return b;
    }
    return Mensagem::Ok;
}
} // namespace

QString Mensagem::textoExibicao() const
{
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    return t;
}

void Mensageiro::informacao(const QString &texto, const QString &titulo)
{
    mostrar({titulo, texto, Mensagem::Icone::Informacao, Mensagem::Ok, 0, {}});
}

void Mensageiro::atencao(const QString &texto, const QString &titulo)
{
    mostrar({titulo, texto, Mensagem::Icone::Atencao, Mensagem::Ok, 0, {}});
}

void Mensageiro::erro(const QString &texto, const QString &titulo)
{
    mostrar({titulo, texto, Mensagem::Icone::Erro, Mensagem::Ok, 0, {}});
}

bool Mensageiro::confirmar(const QString &texto, const QString &titulo)
{
    return mostrar({titulo,
                    texto,
                    Mensagem::Icone::Pergunta,
                    Mensagem::Sim | Mensagem::Nao,
                    Mensagem::Sim,
                    {}}) == Mensagem::Sim;
}

int MensageiroTexto::mostrar(const Mensagem &m)
{
    const QByteArray t = (m.titulo + QStringLiteral(": ") + m.textoExibicao()).toUtf8();
    std::fprintf(m_saida, "%s\n", t.constData());
    std::fflush(m_saida);
    return botaoPadrao(m);
}

int MensageiroGravado::mostrar(const Mensagem &m)
{
    mostradas.append(m);
    if (!respostas.isEmpty())
        return respostas.takeFirst();
    return botaoPadrao(m);
}
