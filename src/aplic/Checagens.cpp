#include "aplic/Checagens.h"

#include "shell/BaseDados.h"
#include "shell/Funcoes.h"

#include <QSqlError>
#include <QSqlQuery>

#include <stdexcept>

namespace Checagens {

namespace {

constexpr QChar CR = u'\r';

QString total(TDM &dm, const QString &sql, const QVariantList &parametros)
{
    QSqlQuery q(dm.Conexao());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw std::runtime_error(q.lastError().text().toStdString());
    for (qsizetype i = 0; i < parametros.size(); ++i)
        q.bindValue(int(i), parametros[i]);
    if (!q.exec())
        throw std::runtime_error(q.lastError().text().toStdString());
    const QString t = q.next() && !q.isNull(0) ? q.value(0).toString() : QStringLiteral("0");
    // Currency keeps four decimals; the comparison is on two.
    return Funcoes::FormatarValor(Funcoes::Ret(u"V", QString(t).replace(u'.', u','), 2));
}

bool confrontar(TDM &dm, Mensageiro &msg, const QString &sqlContas, const QString &sqlDiario, int entidade,
                const QString &inicio, const QString &fim, const QString &texto, const QString &titulo)
{
    const QDate ini = dataPonto(inicio);
    const QDate fi = dataPonto(fim);
    const QString contas = total(dm, sqlContas, {ini, fi, entidade});
    const QString diario = total(dm, sqlDiario, {ini, fi, entidade});
    if (contas == diario)
        return true;
    msg.mostrar({QStringLiteral("Atenção"),
                 texto + CR +
                     QStringLiteral("Efetue novamente no diário razão os lançamentos de rotina do periodo!") +
                     CR + CR + titulo + CR + QStringLiteral("MÓDULO CONTAS           = ") + contas + CR +
                     QStringLiteral("MÓDULO DIÁRIO-APLIC = ") + diario + CR + QString(75, u'-'),
                 Mensagem::Icone::Atencao,
                 Mensagem::Ok,
                 0,
                 {}});
    return false;
}

} // namespace

QDate dataPonto(const QString &texto)
{
    QString t = texto.trimmed();
    t.replace(u'.', u'/');
    try {
        return Funcoes::LerData(t);
    } catch (const Funcoes::ErroConversao &) {
        return {};
    }
}

bool CONFRONTA_RECEITA_CONTAS_CONDIA_TCE(TDM &dm, Mensageiro &msg, int entidade, const QString &inicio,
                                         const QString &fim)
{
    return confrontar(
        dm, msg,
        QStringLiteral("SELECT SUM(VAREC)TOTAL FROM RECEIT INNER JOIN RECDIS ON RECDIS.FICHA=RECEIT.FICHA "
                       "WHERE RECEIT.DTLAN>=? AND RECEIT.DTLAN<=? AND EXTRA='N' AND RECDIS.EMPRESA = ?"),
        QStringLiteral("SELECT SUM(CREDI)-SUM(DEBIT) TOTAL FROM CONDIA_TCE WHERE DATAE>=? AND DATAE<=? "
                       "AND (BALCO LIKE '4%' OR BALCO LIKE '9%') AND IE NOT IN ('33','34') AND UG = ?"),
        entidade, inicio, fim,
        QStringLiteral("Receitas orçamentárias lançadas no periodo não estão atualizadas no diário Razão."),
        QStringLiteral("-----------TOTAL ORÇAMENTÁRIO DE RECEITAS------------------"));
}

bool CONFRONTA_DESPESA_CONTAS_CONDIA_TCE(TDM &dm, Mensageiro &msg, int entidade, const QString &inicio,
                                         const QString &fim)
{
    return confrontar(
        dm, msg,
        QStringLiteral(
            "SELECT SUM(DESPES.VADEM)TOTAL FROM DESPES INNER JOIN DESDIS ON DESDIS.FICHA=DESPES.FICHA "
            "WHERE DESPES.DATAE>=? AND DESPES.DATAE<=? AND EXTRA='N'  AND TPEM IN "
            "('OR','GL','ES','AD','AN')  AND VADEM<>0 AND DESDIS.EMPRESA = ?"),
        QStringLiteral("SELECT SUM(CREDI) TOTAL FROM CONDIA_TCE WHERE DATAE>=? AND DATAE<=? AND BALCO LIKE "
                       "'82221%' AND IE NOT IN ('33','34', '1', '2') AND UG = ?"),
        entidade, inicio, fim,
        QStringLiteral("Despesas orçamentárias (OR,GL,ES,AD,AN) lançadas no periodo não estão atualizadas no "
                       "diário Razão. "),
        QStringLiteral("-----------TOTAL ORÇAMENTÁRIO DE DESPESAS EMPENHADAS-------"));
}

} // namespace Checagens
