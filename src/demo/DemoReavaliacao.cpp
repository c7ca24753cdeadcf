// The demo's asset commissions and acts: commissions appointed before the year and in every month
// with their members, movable goods and real estate (codes from 100000) revalued up and down every
// month under the month's commission, assets acquired every month, and the year's inventory
// commission under which the year's incorporations are recorded.

#include "demo/DemoComum.h"

#include <QDate>

namespace Demo {

namespace {

constexpr int kPrimeiroBem = 100000;    ///< the asset codes of these acts (the register's own start lower)
constexpr int kPrimeiraComissao = 1000; ///< the commission codes
constexpr const char *kContaMoveis = "331110100";
constexpr const char *kContaImoveis = "331210100";

} // namespace

void preencherReavaliacao(QSqlDatabase db, int ano, int escala)
{
    Sequencia seq(quint32(ano) * 31u + quint32(escala));
    QSqlQuery q(db);

    // The registration of every entity's expense authoriser, sent with the depreciation acts.
    executarDemo(q, QStringLiteral("UPDATE TABEMPRESA SET MATR_ORDENA = CAST(4500 + EMPRESA AS VARCHAR(10)) "
                                   "WHERE MATR_ORDENA IS NULL"));

    // Commissions: two appointed before the year, then one each month; the January one is the
    // year's inventory commission.
    Insercao comissao(
        db, QStringLiteral("PT_COMISSAO_REAV"),
        {QStringLiteral("CODIGO_COM"), QStringLiteral("PORTARIA_COM"), QStringLiteral("DTPORTARIA_COM")});
    Insercao membro(db, QStringLiteral("PT_MEMBRO_COM_REAV"),
                    {QStringLiteral("CODIGO_COM_MEM"), QStringLiteral("MATRIC_MEM")});
    int codigoComissao = kPrimeiraComissao;
    auto nomear = [&](const QString &portaria, const QDate &data) {
        ++codigoComissao;
        comissao(codigoComissao, portaria, data);
        membro(codigoComissao, QString::number(300 + int(seq.proximo(600))));
        membro(codigoComissao, QString::number(900 + int(seq.proximo(90))));
        return codigoComissao;
    };
    nomear(QStringLiteral("31"), QDate(ano - 2, 6, 12));
    nomear(QStringLiteral("58/%1").arg(ano - 1), QDate(ano - 1, 9, 20));
    int doMes[13] = {};
    for (int mes = 1; mes <= 12; ++mes)
        doMes[mes] = nomear(QString::number(mes == 1 ? 2 : 10 + mes), QDate(ano, mes, mes == 1 ? 2 : 5));
    const int inventario = doMes[1];

    Insercao bem(db, QStringLiteral("PT_CADPAT"),
                 {QStringLiteral("CODIGO_PAT"), QStringLiteral("EMPRESA_PAT"),
                  QStringLiteral("CODIGO_GRU_PAT"), QStringLiteral("CHAPA_PAT"), QStringLiteral("DISCR_PAT"),
                  QStringLiteral("PROPRI_PAT"), QStringLiteral("DATAE_PAT"), QStringLiteral("ORIG_PAT"),
                  QStringLiteral("BALCO_PAT"), QStringLiteral("NOTA_PAT")});
    Insercao movimento(db, QStringLiteral("PT_MOVBEM"),
                       {QStringLiteral("CODIGO_PAT_MOV"), QStringLiteral("TIPO_MOV"),
                        QStringLiteral("DATA_MOV"), QStringLiteral("VALOR_MOV"),
                        QStringLiteral("CODIGO_COM_MOV")});
    int codigo = kPrimeiroBem;
    auto adquirir = [&](int empresa, bool movel, const QDate &data, qint64 valor,
                        const QVariant &comissaoAto) {
        ++codigo;
        const int grupo = movel ? 41 : 52;
        bem(codigo, empresa, grupo, QString::number(codigo),
            movel ? QStringLiteral("EQUIPAMENTO DE INFORMÁTICA") : QStringLiteral("TERRENO URBANO"),
            movel ? QString() : QStringLiteral("RUA %1, CENTRO").arg(codigo - kPrimeiroBem), data,
            QStringLiteral("C"), QString::fromLatin1(movel ? kContaMoveis : kContaImoveis),
            QStringLiteral("NF%1").arg(codigo));
        movimento(codigo, "A", data, centavos(valor), comissaoAto);
        return codigo;
    };

    // The assets revalued during the year, acquired years before: per entity a movable asset and a
    // real estate for every unit of scale.
    struct Reavaliado
    {
        int codigo;
        bool movel;
    };
    QList<Reavaliado> reavaliados;
    const QVariant semComissao{QMetaType::fromType<int>()};
    for (const int empresa : {1, 3})
        for (int k = 0; k < escala; ++k) {
            const QDate data(ano - 3, 1 + int(seq.proximo(12)), 1 + int(seq.proximo(28)));
            reavaliados.append(
                {adquirir(empresa, true, data, 250000 + qint64(seq.proximo(500000)), semComissao), true});
            reavaliados.append(
                {adquirir(empresa, false, data, 9000000 + qint64(seq.proximo(9000000)), semComissao), false});
        }

    for (int mes = 1; mes <= 12; ++mes) {
        // Every month each asset loses value under the month's commission (the month's
        // depreciation), and one asset of each class is revalued up.
        for (const Reavaliado &r : reavaliados) {
            const qint64 valor = (r.movel ? 1000 : 50000) + qint64(seq.proximo(r.movel ? 20000 : 500000));
            movimento(r.codigo, "R", QDate(ano, mes, 6 + int(seq.proximo(20))),
                      QString(QStringLiteral("-") + centavos(valor)), doMes[mes]);
        }
        movimento(reavaliados[0].codigo, "R", QDate(ano, mes, 27), centavos(12345), doMes[mes]);
        movimento(reavaliados[1].codigo, "R", QDate(ano, mes, 27), centavos(543210), doMes[mes]);
        // Movable goods acquired in the month, recorded under the year's inventory commission.
        for (int k = 0; k < escala; ++k)
            adquirir(k % 2 == 0 ? 1 : 3, true, QDate(ano, mes, 1 + int(seq.proximo(28))),
                     80000 + qint64(seq.proximo(400000)), inventario);
    }

    // The year's inventory takes every movement of the assets incorporated in the year under its
    // commission: the register's other movements of those assets are recorded under it too.
    executarDemo(q,
                 QStringLiteral("UPDATE PT_MOVBEM SET CODIGO_COM_MOV = ? WHERE CODIGO_COM_MOV IS NULL AND "
                                "CODIGO_PAT_MOV IN (SELECT CODIGO_PAT FROM PT_CADPAT WHERE EXTRACT(YEAR FROM "
                                "DATAE_PAT) = ?)"),
                 {inventario, ano});
}

} // namespace Demo
