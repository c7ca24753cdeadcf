#pragma once

// What the LRF tests share: a throw-away installation with a real embedded database, the
// connection, recorded message boxes, and a small set of revenue and expenditure rows whose
// lines are worked out by hand in the tests.

#include "shell/BaseDados.h"
#include "shell/Mensagens.h"
#include "support/InstalacaoTeste.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <memory>

using namespace Qt::StringLiterals;

class AmbienteLrf
{
public:
    AmbienteLrf() : m_dm(std::make_unique<TDM>(msg, QStringLiteral("lrf"))) {}

    /// Creates the database, connects and inserts the rows; an empty text or the error.
    QString preparar()
    {
        const QString e = inst.criarBanco();
        if (!e.isEmpty())
            return e;
        QString erro;
        if (!m_dm->conectar(&erro))
            return erro;
        return inserirLinhas();
    }

    TDM &dm() { return *m_dm; }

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

    MensageiroGravado msg;
    InstalacaoTeste inst;

private:
    QString inserirLinhas()
    {
        const QString ins = QStringLiteral("INSERT INTO ");
        const struct
        {
            const char *sql;
            QVariantList valores;
        } linhas[] = {
            // The deduction budget: a negative, a positive, a zero and a short code.
            {"RECORC (CODRE, EMPRESA, TOTOR) VALUES (?, ?, ?)", {u"9721.01.02.00"_s, 1, u"-1500.00"_s}},
            {"RECORC (CODRE, EMPRESA, TOTOR) VALUES (?, ?, ?)", {u"9721.01.05.00"_s, 1, u"1500.00"_s}},
            {"RECORC (CODRE, EMPRESA, TOTOR) VALUES (?, ?, ?)", {u"9723.00.00.00"_s, 2, u"0.00"_s}},
            {"RECORC (CODRE, EMPRESA, TOTOR) VALUES (?, ?, ?)", {u"972"_s, 3, u"0.01"_s}},
            // Revenue accounts: the FPM deduction in two entities, a revenue in two, an extra one.
            {"RECDIS (FICHA, EMPRESA, CODRE, EXTRA, TOTOR) VALUES (?, ?, ?, ?, ?)",
             {101, 1, u"9721.01.02.00"_s, u"N"_s, u"0.00"_s}},
            {"RECDIS (FICHA, EMPRESA, CODRE, EXTRA, TOTOR) VALUES (?, ?, ?, ?, ?)",
             {102, 2, u"9721.01.02.00"_s, u"N"_s, u"0.00"_s}},
            {"RECDIS (FICHA, EMPRESA, CODRE, EXTRA, TOTOR) VALUES (?, ?, ?, ?, ?)",
             {201, 1, u"1112.02.00.00"_s, u"N"_s, u"1000.00"_s}},
            {"RECDIS (FICHA, EMPRESA, CODRE, EXTRA, TOTOR) VALUES (?, ?, ?, ?, ?)",
             {202, 2, u"1112.02.00.00"_s, u"N"_s, u"500.00"_s}},
            {"RECDIS (FICHA, EMPRESA, CODRE, EXTRA, TOTOR) VALUES (?, ?, ?, ?, ?)",
             {203, 1, u"9112.01.00.00"_s, u"S"_s, u"70.00"_s}},
            // Collected: one on the last day of January (month 1 only), the rest spread.
            {"RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (?, ?, ?, ?)",
             {1, 101, QDate(2013, 1, 31), u"-100.00"_s}},
            {"RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (?, ?, ?, ?)",
             {2, 101, QDate(2013, 2, 1), u"-50.00"_s}},
            {"RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (?, ?, ?, ?)",
             {3, 102, QDate(2013, 2, 10), u"-7.00"_s}},
            {"RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (?, ?, ?, ?)",
             {4, 201, QDate(2013, 1, 15), u"300.00"_s}},
            {"RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (?, ?, ?, ?)",
             {5, 201, QDate(2013, 2, 28), u"20.50"_s}},
            {"RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (?, ?, ?, ?)",
             {6, 202, QDate(2013, 2, 5), u"10.00"_s}},
            {"RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (?, ?, ?, ?)",
             {7, 201, QDate(2013, 11, 1), u"1.00"_s}},
            {"RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (?, ?, ?, ?)",
             {8, 201, QDate(2013, 12, 31), u"99.99"_s}},
            // Revenue budget changes.
            {"RECALP (FICHA, DTLAN, VALOR) VALUES (?, ?, ?)", {201, QDate(2013, 1, 10), u"100.00"_s}},
            {"RECALP (FICHA, DTLAN, VALOR) VALUES (?, ?, ?)", {201, QDate(2013, 2, 20), u"-40.00"_s}},
            {"RECALP (FICHA, DTLAN, VALOR) VALUES (?, ?, ?)", {101, QDate(2013, 1, 5), u"-30.00"_s}},
            // Allocations: two of health (function 10), one extra-budgetary.
            {"DESDIS (FICHA, EMPRESA, FUNCAO, SUBFUNCAO, CATEC, EXTRA, DOTAC) VALUES (?, ?, ?, ?, ?, ?, ?)",
             {301, 1, u"10"_s, u"301"_s, u"3.1.90.11.01"_s, u"N"_s, u"1000.00"_s}},
            {"DESDIS (FICHA, EMPRESA, FUNCAO, SUBFUNCAO, CATEC, EXTRA, DOTAC) VALUES (?, ?, ?, ?, ?, ?, ?)",
             {302, 2, u"10"_s, u"302"_s, u"3.1.90.16.00"_s, u"N"_s, u"200.00"_s}},
            {"DESDIS (FICHA, EMPRESA, FUNCAO, SUBFUNCAO, CATEC, EXTRA, DOTAC) VALUES (?, ?, ?, ?, ?, ?, ?)",
             {303, 1, u"04"_s, u"122"_s, u"3.3.90.39.00"_s, u"S"_s, u"50.00"_s}},
            // Commitments; the second carries a category other than its allocation's.
            {"DESPES (PKEMP, FICHA, DATAE, VADEM, CATEC) VALUES (?, ?, ?, ?, ?)",
             {1, 301, QDate(2013, 2, 28), u"400.00"_s, u"3.1.90.11.01"_s}},
            {"DESPES (PKEMP, FICHA, DATAE, VADEM, CATEC) VALUES (?, ?, ?, ?, ?)",
             {2, 302, QDate(2013, 1, 2), u"80.00"_s, u"3.3.90.39.00"_s}},
            // Liquidations (VIEWLIQ) and allocation changes.
            {"DESSUB (PKEMP, NUMSUB, DATAE, VADEM) VALUES (?, ?, ?, ?)",
             {1, 1, QDate(2013, 2, 28), u"400.00"_s}},
            {"DESSUB (PKEMP, NUMSUB, DATAE, VADEM) VALUES (?, ?, ?, ?)",
             {2, 1, QDate(2013, 2, 1), u"80.00"_s}},
            {"DESALD (FICHA, DTLAN, VALOR) VALUES (?, ?, ?)", {301, QDate(2013, 1, 20), u"100.00"_s}},
            {"DESALD (FICHA, DTLAN, VALOR) VALUES (?, ?, ?)", {302, QDate(2013, 2, 15), u"-20.00"_s}},
        };
        for (const auto &l : linhas)
            if (!executar(ins + QString::fromLatin1(l.sql), l.valores))
                return QStringLiteral("Falha ao inserir: ") + QString::fromLatin1(l.sql);
        return {};
    }

    std::unique_ptr<TDM> m_dm;
};
