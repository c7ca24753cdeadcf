#pragma once

// A row held by another user of the suite: a second connection, on a thread of its own, runs
// an UPDATE inside a transaction and commits it a while later. A save of the same row
// meanwhile waits for it and then fails with the server's lock conflict ("deadlock ... update
// conflicts with concurrent update"), as it does between two machines.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include <chrono>
#include <future>
#include <thread>

class TravaConcorrente
{
public:
    /// Takes the lock through a connection like `base` (same file, user and options) and returns
    /// once it is held; the commit follows `espera` later.
    TravaConcorrente(const QSqlDatabase &base, const QString &sql,
                     std::chrono::milliseconds espera = std::chrono::milliseconds(2000))
    {
        std::promise<QString> pronto;
        std::future<QString> resultado = pronto.get_future();
        const QString arquivo = base.databaseName(), usuario = base.userName(), senha = base.password(),
                      opcoes = base.connectOptions();
        m_thread = std::thread([=, p = std::move(pronto)]() mutable {
            const QString nome = QStringLiteral("trava-concorrente");
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), nome);
                db.setDatabaseName(arquivo);
                db.setUserName(usuario);
                db.setPassword(senha);
                db.setConnectOptions(opcoes);
                if (!db.open()) {
                    p.set_value(QStringLiteral("conexão: ") + db.lastError().text());
                } else if (!db.transaction()) {
                    p.set_value(QStringLiteral("transação: ") + db.lastError().text());
                } else {
                    bool ok = false;
                    {
                        QSqlQuery q(db);
                        ok = q.exec(sql);
                        p.set_value(ok ? QString() : q.lastError().text());
                    }
                    if (ok) {
                        std::this_thread::sleep_for(espera);
                        db.commit();
                    } else {
                        db.rollback();
                    }
                }
                db.close();
            }
            QSqlDatabase::removeDatabase(nome);
        });
        m_erro = resultado.get();
    }
    ~TravaConcorrente() { m_thread.join(); }
    TravaConcorrente(const TravaConcorrente &) = delete;
    TravaConcorrente &operator=(const TravaConcorrente &) = delete;

    /// Empty while the lock is held; otherwise why it could not be taken.
    QString erro() const { return m_erro; }

private:
    std::thread m_thread;
    QString m_erro;
};
