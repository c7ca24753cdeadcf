#pragma once

// What the screen tests share: a throw-away installation with a real embedded database, the
// connection, recorded message boxes, and a way to answer the modal windows a screen opens.

#include "shell/BaseDados.h"
#include "shell/Mensagens.h"
#include "shell/ui/ContextoTelas.h"
#include "support/InstalacaoTeste.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QVariant>

#include <functional>
#include <memory>

/// While it lives, answers every modal window that opens (a lookup list) with `acao`, once
/// per window, and counts them.
class VigiaModal
{
public:
    explicit VigiaModal(std::function<void(QWidget *)> acao) : m_acao(std::move(acao))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal == m_ultima)
                return;
            m_ultima = modal;
            ++m_abertas;
            m_acao(modal);
        });
        m_timer.start(5);
    }
    int abertas() const { return m_abertas; }

private:
    std::function<void(QWidget *)> m_acao;
    QTimer m_timer;
    QPointer<QWidget> m_ultima;
    int m_abertas = 0;
};

class AmbienteTelas
{
public:
    AmbienteTelas() : m_dm(std::make_unique<TDM>(msg, QStringLiteral("telas"))) {}

    /// Creates the database and connects; an empty text or the error.
    QString preparar()
    {
        const QString e = inst.criarBanco();
        if (!e.isEmpty())
            return e;
        QString erro;
        return m_dm->conectar(&erro) ? QString() : erro;
    }

    TDM &dm() { return *m_dm; }
    /// What the screens get: the connection, the recorded boxes and `pastaTribunal` as the
    /// court reference folder (empty: the main window found none).
    ContextoTelas contexto()
    {
        return {*m_dm, msg, [this] { return pastaTribunal; }};
    }

    bool executar(const QString &sql, const QVariantList &valores = {})
    {
        QSqlQuery q(m_dm->Conexao());
        if (!q.prepare(sql)) {
            qWarning() << q.lastError().text();
            return false;
        }
        for (qsizetype i = 0; i < valores.size(); ++i)
            q.bindValue(int(i), valores[i]);
        if (!q.exec()) {
            qWarning() << q.lastError().text();
            return false;
        }
        return true;
    }

    /// The first column of the first row (invalid when none).
    QVariant valor(const QString &sql, const QVariantList &valores = {})
    {
        QSqlQuery q(m_dm->Conexao());
        q.prepare(sql);
        for (qsizetype i = 0; i < valores.size(); ++i)
            q.bindValue(int(i), valores[i]);
        return q.exec() && q.next() ? q.value(0) : QVariant();
    }

    int contar(const QString &tabela)
    {
        return valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).toInt();
    }

    /// Forgets the boxes shown and the answers queued.
    void limparMensagens()
    {
        msg.mostradas.clear();
        msg.respostas.clear();
    }

    /// Shows `tela` and waits until its window is active, so keys and focus behave as for the user.
    template <typename Tela> static std::unique_ptr<Tela> mostrar(std::unique_ptr<Tela> tela)
    {
        tela->show();
        tela->activateWindow();
        if (!QTest::qWaitForWindowActive(tela.get()))
            qWarning("window not active");
        return tela;
    }
    /// A screen over this environment, shown.
    template <typename Tela> std::unique_ptr<Tela> abrir()
    {
        return mostrar(std::make_unique<Tela>(contexto()));
    }

    /// The texts of the boxes shown so far.
    QStringList textos() const
    {
        QStringList t;
        for (const Mensagem &m : msg.mostradas)
            t.append(m.texto);
        return t;
    }

    InstalacaoTeste inst;
    MensageiroGravado msg;
    QString pastaTribunal;

private:
    std::unique_ptr<TDM> m_dm;
};
