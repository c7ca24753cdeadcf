// The demo's revenue annulments and refunds, and the managing units' movement.
//
// The revenue of the year is already there (one record per code, collected every month without an
// account). Here it is placed in the entities' bank accounts, and every month gets the rest of what
// the revenue files report: IPTU collected in the prefeitura's cash and part of it annulled, an ISS
// entry annulled in part, the FUNDEB deduction of the FPM (kept negative, as deductions are) and a
// refund of expenditure. Each entry has its journal line in the court's chart, so the month's
// revenue and the journal still agree. The health fund is a managing unit of the municipality.

#include "demo/DemoComum.h"

#include <QDate>

namespace Demo {

namespace {

int maior(QSqlQuery &q, const QString &sql)
{
    executarDemo(q, sql);
    return q.next() ? q.value(0).toInt() : 0;
}

/// The journal account of a revenue code, as the demo's revenue entries use it.
QString contaDaReceita(const QString &codre)
{
    QString digitos;
    for (QChar c : codre)
        if (c.isDigit())
            digitos += c;
    return QStringLiteral("4") + digitos.left(8) + QStringLiteral("00");
}

} // namespace

void preencherReceita(QSqlDatabase db, int ano, int escala)
{
    QSqlQuery q(db);

    // A managing unit: the health fund, unless the municipality already has one.
    if (maior(q, QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA WHERE TIPO IN (7, 9)")) == 0)
        executarDemo(q, QStringLiteral("UPDATE TABEMPRESA SET TIPO = 7 WHERE EMPRESA = 3"));

    // The health fund's bank account; the prefeitura collects through its movement account
    // (9501) and its cash (9500).
    Insercao contaBancaria(db, QStringLiteral("DESCON"),
                           {QStringLiteral("CONTA"), QStringLiteral("EMPRESA"), QStringLiteral("NOME"),
                            QStringLiteral("BANCO"), QStringLiteral("AGENCIA"), QStringLiteral("CONTAC"),
                            QStringLiteral("BALCO"), QStringLiteral("CLASSPI"), QStringLiteral("DTLAN")});
    contaBancaria(9561, 3, QStringLiteral("CAIXA ECONÔMICA - FUNDO MUNICIPAL DE SAÚDE"),
                  QStringLiteral("104"), QStringLiteral("0871"), QStringLiteral("624-3"),
                  QStringLiteral("31140100000"), 0, QDate(ano - 1, 1, 2));
    executarDemo(
        q, QStringLiteral("UPDATE RECEIT SET CONTA = CASE (SELECT B.EMPRESA FROM RECDIS B WHERE "
                          "B.FICHA = RECEIT.FICHA) WHEN 3 THEN 9561 ELSE 9501 END "
                          "WHERE CONTA IS NULL AND FICHA IN (SELECT FICHA FROM RECDIS WHERE EXTRA = 'N')"));

    // The refund of expenditure and the FUNDEB deduction of the FPM.
    const QString ressarcimento = QStringLiteral("1921.06.00.00");
    const QString deducao = QStringLiteral("9721.01.02.00");
    Insercao receita(db, QStringLiteral("RECDIS"),
                     {QStringLiteral("FICHA"), QStringLiteral("EMPRESA"), QStringLiteral("CODRE"),
                      QStringLiteral("NOMRE"), QStringLiteral("EXTRA"), QStringLiteral("BALCO"),
                      QStringLiteral("TOTOR"), QStringLiteral("GRUPO_TCE")});
    receita(9801, 1, ressarcimento, QStringLiteral("RESTITUIÇÕES E RESSARCIMENTOS DE DESPESAS"),
            QStringLiteral("N"), contaDaReceita(ressarcimento).left(9), QStringLiteral("0"),
            QStringLiteral("100"));
    receita(9802, 1, deducao, QStringLiteral("DEDUÇÃO DA COTA-PARTE DO FPM PARA O FUNDEB"),
            QStringLiteral("N"), contaDaReceita(deducao).left(9), QStringLiteral("0"), QStringLiteral("101"));
    // Every budgetary revenue code in the table of codes (the cash revenue file reads it).
    executarDemo(
        q, QStringLiteral("INSERT INTO RECTAB (CODRE, NOMRE) SELECT B.CODRE, MAX(B.NOMRE) FROM RECDIS B "
                          "WHERE B.EXTRA = 'N' AND B.CODRE IS NOT NULL AND NOT EXISTS "
                          "(SELECT 1 FROM RECTAB T WHERE T.CODRE = B.CODRE) GROUP BY B.CODRE"));

    int nlanc = maior(q, QStringLiteral("SELECT COALESCE(MAX(NLANC), 0) FROM RECEIT"));
    int sequencia = maior(q, QStringLiteral("SELECT COALESCE(MAX(SEQUENCIA), 0) FROM CONDIA_TCE"));
    Insercao entrada(db, QStringLiteral("RECEIT"),
                     {QStringLiteral("NLANC"), QStringLiteral("FICHA"), QStringLiteral("DTLAN"),
                      QStringLiteral("VAREC"), QStringLiteral("CONTA"), QStringLiteral("NLANC_ANULA"),
                      QStringLiteral("HISTO")});
    Insercao diario(db, QStringLiteral("CONDIA_TCE"),
                    {QStringLiteral("UG"), QStringLiteral("SEQUENCIA"), QStringLiteral("DATAE"),
                     QStringLiteral("BALCO"), QStringLiteral("DEBIT"), QStringLiteral("CREDI"),
                     QStringLiteral("IE"), QStringLiteral("DISCRI")});
    const QVariant nulo{QMetaType::fromType<int>()};
    // An entry of the prefeitura with its journal line: a credit of the revenue's account, or a
    // debit for an annulment or a deduction (a negative amount).
    auto lancar = [&](int ficha, const QString &codre, const QDate &data, qint64 valor, int conta,
                      const QVariant &anula, const QString &historico, int ie) {
        ++nlanc;
        const QString texto = valor < 0 ? QStringLiteral("-") + centavos(-valor) : centavos(valor);
        entrada(nlanc, ficha, data, texto, conta, anula, historico);
        ++sequencia;
        diario(1, sequencia, data, contaDaReceita(codre), valor < 0 ? centavos(-valor) : QStringLiteral("0"),
               valor < 0 ? QStringLiteral("0") : centavos(valor), ie, historico);
        return nlanc;
    };

    // The first entry of a record in a month: what is annulled, and what the deduction follows.
    QSqlQuery primeira(db);
    primeira.prepare(QStringLiteral("SELECT FIRST 1 NLANC, DTLAN, CAST(VAREC * 100 AS BIGINT) FROM RECEIT "
                                    "WHERE FICHA = ? AND DTLAN BETWEEN ? AND ? AND NLANC_ANULA IS NULL "
                                    "AND VAREC > 0 ORDER BY DTLAN, NLANC"));
    struct Entrada
    {
        int nlanc = 0;
        QDate data;
        qint64 valor = 0; // cents
    };
    auto primeiraDoMes = [&](int ficha, const QDate &inicio) {
        primeira.bindValue(0, ficha);
        primeira.bindValue(1, inicio);
        primeira.bindValue(2, inicio.addMonths(1).addDays(-1));
        if (!primeira.exec())
            throw std::runtime_error(primeira.lastError().text().toStdString());
        Entrada e;
        if (primeira.next())
            e = {primeira.value(0).toInt(), primeira.value(1).toDate(), primeira.value(2).toLongLong()};
        primeira.finish();
        return e;
    };

    const QString iptu = QStringLiteral("1112.02.00.00");
    const QString iss = QStringLiteral("1113.05.01.00");
    Sequencia seq(quint32(ano) * 13u + quint32(escala) * 3u + 11u);
    for (int mes = 1; mes <= 12; ++mes) {
        const QDate inicio(ano, mes, 1);
        for (int k = 0; k < escala; ++k) {
            const int dia = 10 + k % 15;
            // IPTU paid at the counter, a tenth of it annulled two days later.
            const qint64 caixa = 35000 + qint64(seq.proximo(200000));
            const int noCaixa = lancar(1, iptu, QDate(ano, mes, dia), caixa, 9500, nulo,
                                       QStringLiteral("IPTU RECEBIDO NO CAIXA DA PREFEITURA"), 0);
            lancar(1, iptu, QDate(ano, mes, dia + 2), -(caixa / 10), 9500, noCaixa,
                   QStringLiteral("ANULAÇÃO DE IPTU RECEBIDO EM DUPLICIDADE NO CAIXA"), 0);
            // A refund of an expense paid in an earlier year.
            lancar(9801, ressarcimento, QDate(ano, mes, dia + 1), 12000 + qint64(seq.proximo(90000)), 9501,
                   nulo, QStringLiteral("RESSARCIMENTO DE DESPESA DE EXERCÍCIO ANTERIOR"), 10);
        }
        // The month's first ISS entry annulled in part, the day after.
        if (const Entrada e = primeiraDoMes(2, inicio); e.nlanc != 0)
            lancar(2, iss, e.data.addDays(1), -(e.valor / 8), 9501, e.nlanc,
                   QStringLiteral("ESTORNO DE ISS LANÇADO A MAIOR (LANÇAMENTO %1)").arg(e.nlanc), 0);
        // A fifth of the FPM to FUNDEB, on the day it came in.
        if (const Entrada e = primeiraDoMes(3, inicio); e.nlanc != 0)
            lancar(9802, deducao, e.data, -(e.valor / 5), 9501, nulo,
                   QStringLiteral("DEDUÇÃO PARA FORMAÇÃO DO FUNDEB - FPM"), 0);
    }
}

} // namespace Demo
