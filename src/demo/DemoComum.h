#pragma once

// What the demo's fillers share: a prepared INSERT, a repeatable sequence, amounts in cents.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <stdexcept>
#include <type_traits>

namespace Demo {

/// A prepared INSERT that raises with the table's name when a row is refused.
/// A value to bind: plain C strings (the demo's codes, ASCII) become text.
template <typename T> QVariant variante(const T &v)
{
    if constexpr (std::is_convertible_v<const T &, const char *>)
        return QVariant(QString::fromLatin1(v));
    else if constexpr (std::is_convertible_v<T, QString> && !std::is_same_v<T, QString>)
        return QVariant(QString(v));
    else
        return QVariant::fromValue(v);
}

class Insercao
{
public:
    Insercao(QSqlDatabase db, const QString &tabela, const QStringList &colunas) : m_q(db), m_tabela(tabela)
    {
        QStringList marcas;
        for (qsizetype i = 0; i < colunas.size(); ++i)
            marcas << QStringLiteral("?");
        if (!m_q.prepare(QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") + colunas.join(u',') +
                         QStringLiteral(") VALUES (") + marcas.join(u',') + u')'))
            throw std::runtime_error(
                QString(tabela + QStringLiteral(": ") + m_q.lastError().text()).toStdString());
    }
    template <typename... T> void operator()(const T &...v)
    {
        const QVariantList valores{variante(v)...};
        for (qsizetype i = 0; i < valores.size(); ++i)
            m_q.bindValue(int(i), valores[i]);
        if (!m_q.exec())
            throw std::runtime_error(
                QString(m_tabela + QStringLiteral(": ") + m_q.lastError().text()).toStdString());
    }

private:
    QSqlQuery m_q;
    QString m_tabela;
};

// A repeatable pseudo-random sequence (linear congruential), so the demo is the same on every run.
class Sequencia
{
public:
    explicit Sequencia(quint32 semente) : m_x(semente) {}
    quint32 proximo(quint32 limite)
    {
        m_x = m_x * 1664525u + 1013904223u;
        return (m_x >> 8) % limite;
    }

private:
    quint32 m_x;
};

inline QString centavos(qint64 c)
{
    const qint64 a = c < 0 ? -c : c;
    return (c < 0 ? QStringLiteral("-") : QString()) + QString::number(a / 100) + u'.' +
           QString::number(a % 100).rightJustified(2, u'0');
}

/// Runs a statement with bound values; raises with the database's message when it fails.
inline void executarDemo(QSqlQuery &q, const QString &sql, const QVariantList &valores = {})
{
    if (!q.prepare(sql))
        throw std::runtime_error(q.lastError().text().toStdString());
    for (qsizetype i = 0; i < valores.size(); ++i)
        q.bindValue(int(i), valores[i]);
    if (!q.exec())
        throw std::runtime_error(q.lastError().text().toStdString());
}

/// The largest value of a numeric column (0 for an empty table): rows added later number on from it.
inline int maiorCodigo(QSqlDatabase db, const QString &tabela, const QString &coluna)
{
    QSqlQuery q(db);
    executarDemo(q, QStringLiteral("SELECT COALESCE(MAX(") + coluna + QStringLiteral("), 0) FROM ") + tabela);
    return q.next() ? q.value(0).toInt() : 0;
}

/// The budget as approved and its changes: organs, units, programmes, actions, the plan, the
/// budget law, decrees and credit changes, the revenue forecast.
void preencherOrcamento(QSqlDatabase db, int ano, int escala);

/// The suppliers' partners and sanctions, and the officials with their periods, debts, assets
/// and pay.
void preencherCadastro(QSqlDatabase db, int ano, int escala);

/// The revenue's annulments and refunds, and the movement of the entities treated as managing
/// units.
void preencherReceita(QSqlDatabase db, int ano, int escala);

/// The treasury: cash and bank entries, transfers between accounts and between entities, the
/// schedule of transfers, agencies and the non-official banks.
void preencherTesouraria(QSqlDatabase db, int ano, int escala);

/// The tenders: processes of several modalities, with their items, lots, participants, bids,
/// commission and documents, marked as sent to the court on 14 June of the year.
void preencherLicitacao(QSqlDatabase db, int ano, int escala);

/// The public debts with their balances, and the active debt registered and written off.
void preencherDivida(QSqlDatabase db, int ano, int escala);

/// Demo rows of the patrimonio files.
void preencherPatrimonio(QSqlDatabase db, int ano, int escala);

/// Demo rows of the reavaliacao files.
void preencherReavaliacao(QSqlDatabase db, int ano, int escala);

/// Demo rows of the almoxarifado files.
void preencherAlmoxarifado(QSqlDatabase db, int ano, int escala);

/// Demo rows of the adiantamento files.
void preencherAdiantamento(QSqlDatabase db, int ano, int escala);

/// Demo rows of the diretrizes files.
void preencherDiretrizes(QSqlDatabase db, int ano, int escala);

/// The planning module's guideline annexes (LDOMETAS.XML, LDOCOMPARA.XML, LDORENUNCIA.XML) in the
/// year's folder `pasta`. Empty when written, else what failed.
QString gravarAnexosLdo(const QString &pasta);

/// Demo rows of the leis files.
void preencherLeis(QSqlDatabase db, int ano, int escala);

void preencherLrf(QSqlDatabase db, int ano, int escala); ///< revenue deductions and budget changes (LRF)
/// The court's revenue accounts (CONPLA_TCE, "4" and the code's digits) of every level of the
/// forecast's, the budgetary revenue records' and the active debt's codes, so that the revenue files
/// translate them; an account the chart already holds is kept. Runs once the revenue records are all in.
void preencherContasReceita(QSqlDatabase db);

/// The plan's execution percentages typed for the three four-month periods of the working year,
/// written as the PPA execution screen keeps them (`arquivo`: PPAExecucao.XML of the year's
/// folder). Empty when written, else what failed.
QString gravarExecucaoPlano(QSqlDatabase db, int ano, const QString &arquivo);

} // namespace Demo
