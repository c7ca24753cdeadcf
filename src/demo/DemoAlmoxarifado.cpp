// The demo's stock and fleet: the opening stock, requisitions entering and issuing material every
// month, the vehicles (each an asset of its own, with a cost centre) bought before the year and
// in every month, their fuel, their trips through the gate and their compulsory insurance.

#include "demo/DemoComum.h"
#include "shell/Funcoes.h"

#include <QDate>
#include <QDateTime>
#include <QList>

#include <iterator>

namespace Demo {

namespace {

/// Codes of this filler's rows, apart from those of the other fillers.
constexpr int kPedido = 9001;          // FCADPED.NUMPED: fuel, supplies, health fund
constexpr int kDestino = 9101;         // PT_CADPATD.CODIGO_DES and PT_CADPATS.CODIGO_SET
constexpr int kCentroEstoque = 910;    // CENTROCUSTO of the stock room
constexpr int kCentroVeiculo = 920000; // + vehicle number: the vehicle's cost centre
constexpr int kBem = 900000;           // + vehicle number: PT_CADPAT.CODIGO_PAT
constexpr int kRequisicao = 5000;      // REQUI.REQUI from here

/// A destination of the vehicles: entity, organ and unit.
struct Destino
{
    int empresa;
    const char *orgao;
    const char *unidade;
};
constexpr Destino kDestinos[] = {{1, "02", "01"}, {1, "03", "01"}, {3, "05", "01"}};

/// An allocation of material (element 30) of an entity: its FICHA, or 0 when there is none.
int fichaDeMaterial(QSqlDatabase db, int empresa, int ordem)
{
    QSqlQuery q(db);
    executarDemo(
        q, QStringLiteral("SELECT FICHA FROM DESDIS WHERE ELEMENTO = '30' AND EMPRESA = ? ORDER BY FICHA"),
        {empresa});
    for (int i = 0; q.next(); ++i)
        if (i == ordem)
            return q.value(0).toInt();
    return 0;
}

} // namespace

void preencherAlmoxarifado(QSqlDatabase db, int ano, int escala)
{
    Sequencia seq(quint32(ano) * 31u + quint32(escala));
    QSqlQuery q(db);
    const QVariant semPedido = QVariant(QMetaType::fromType<int>());

    // Purchase orders of material: fuel and office supplies of the prefeitura (the fuel account
    // detailed, the supplies' not), and the health fund's medical supplies.
    const int fichaCombustivel = fichaDeMaterial(db, 1, 0);
    const int fichaExpediente = fichaDeMaterial(db, 1, 1);
    const int fichaFundo = fichaDeMaterial(db, 3, 0);
    Insercao pedido(db, QStringLiteral("FCADPED"),
                    {QStringLiteral("NUMPED"), QStringLiteral("FICHA"), QStringLiteral("ELEMENTO"),
                     QStringLiteral("DESDOBRO"), QStringLiteral("BALCO_TCE")});
    pedido(kPedido, fichaCombustivel, "30", "01", "33390300101");
    pedido(kPedido + 1, fichaExpediente, "30", "16", "33390301600");
    pedido(kPedido + 2, fichaFundo, "30", "09", "33390300901");

    Insercao produto(db, QStringLiteral("CADEST"),
                     {QStringLiteral("CADPRO"), QStringLiteral("DISC1"), QStringLiteral("UNID1"),
                      QStringLiteral("TIPOPRO")});
    produto("ALM.001", QStringLiteral("ÓLEO DIESEL S10"), "LT", "C");
    produto("ALM.002", QStringLiteral("PAPEL SULFITE A4 (RESMA)"), "UN", "M");
    produto("ALM.003", QStringLiteral("LUVA DE PROCEDIMENTO (CAIXA)"), "UN", "M");
    executarDemo(q, QStringLiteral("MERGE INTO CADUNIMEDIDA M USING RDB$DATABASE ON M.SIGLA = 'LT' "
                                   "WHEN NOT MATCHED THEN INSERT (SIGLA) VALUES ('LT')"));

    Insercao centro(db, QStringLiteral("CENTROCUSTO"),
                    {QStringLiteral("CODCCUSTO"), QStringLiteral("EMPRESA"), QStringLiteral("ORGAO"),
                     QStringLiteral("UNIDADE"), QStringLiteral("PLACA")});
    centro(kCentroEstoque, 1, "02", "01", QVariant(QMetaType::fromType<QString>()));
    centro(kCentroEstoque + 1, 3, "05", "01", QVariant(QMetaType::fromType<QString>()));

    // The fleet's destinations and sectors.
    Insercao destino(db, QStringLiteral("PT_CADPATD"),
                     {QStringLiteral("CODIGO_DES"), QStringLiteral("EMPRESA_DES"),
                      QStringLiteral("ORGAO_DES"), QStringLiteral("UNIDADE_DES")});
    Insercao setor(
        db, QStringLiteral("PT_CADPATS"),
        {QStringLiteral("CODIGO_SET"), QStringLiteral("CODIGO_DES_SET"), QStringLiteral("NOSET_SET")});
    for (int i = 0; i < int(std::size(kDestinos)); ++i) {
        destino(kDestino + i, kDestinos[i].empresa, kDestinos[i].orgao, kDestinos[i].unidade);
        setor(kDestino + i, kDestino + i, QStringLiteral("GARAGEM %1").arg(i + 1));
    }

    // Vehicles: three per scale bought in the three years before, one per scale in every month
    // of the year (its insurance paid five days later). Each is an asset of group 50 without
    // movements of its own here, and has a cost centre carrying its plate.
    struct Veiculo
    {
        QString placa;
        QDate aquisicao;
        int destino;
    };
    QList<Veiculo> frota;
    // Every fifth vehicle is the health fund's; of the others, some are the second organ's.
    for (int i = 0; i < 3 * escala; ++i)
        frota.append({QString(), QDate(ano - 3 + i % 3, 1 + int(seq.proximo(12)), 1 + int(seq.proximo(28))),
                      i % 5 == 4 ? 2 : (i % 3 == 2 ? 1 : 0)});
    for (int mes = 1; mes <= 12; ++mes)
        for (int k = 0; k < escala; ++k)
            frota.append({QString(), QDate(ano, mes, 10), k % 5 == 4 ? 2 : mes % 2});
    Insercao bem(db, QStringLiteral("PT_CADPAT"),
                 {QStringLiteral("CODIGO_PAT"), QStringLiteral("EMPRESA_PAT"),
                  QStringLiteral("CODIGO_GRU_PAT"), QStringLiteral("CHAPA_PAT"), QStringLiteral("DISCR_PAT"),
                  QStringLiteral("DATAE_PAT"), QStringLiteral("ORIG_PAT"), QStringLiteral("BALCO_PAT"),
                  QStringLiteral("NOTA_PAT"), QStringLiteral("CODIGO_SET_PAT")});
    Insercao veiculo(db, QStringLiteral("VEICULO"),
                     {QStringLiteral("PLACA"), QStringLiteral("CODIGO_BEM_PAR"), QStringLiteral("MODELO"),
                      QStringLiteral("ANO"), QStringLiteral("RENAVAM"), QStringLiteral("COMBUSTIVEL"),
                      QStringLiteral("HORIMETRO"), QStringLiteral("CONSMAX"),
                      QStringLiteral("CODIGO_TIPO_VEI"), QStringLiteral("DTPAGODPVAT"),
                      QStringLiteral("VRPAGODPVAT")});
    const char *modelos[] = {"CAMINHONETE CABINE DUPLA 4X4",
                             "AUTOMÓVEL SEDAN 1.6 FLEX",
                             "ÔNIBUS ESCOLAR 44 LUGARES",
                             "MOTOCICLETA 150 CC",
                             "CAMINHÃO BASCULANTE 6X4",
                             "AMBULÂNCIA TIPO A",
                             "RETROESCAVADEIRA"};
    const char *combustiveis[] = {"D", "F", "D", "G", "D", "F", "D"};
    // A vehicle bought in the year is paid by its entity's first commitment of that month.
    Insercao empenhoDoBem(db, QStringLiteral("PT_CADPAT_EMPEN"),
                          {QStringLiteral("CODIGO_PAT_PTE"), QStringLiteral("PKEMP_PTE"),
                           QStringLiteral("NEMPG_PTE"), QStringLiteral("ANOEMP_PTE")});
    QSqlQuery empenhoDoMes(db);
    for (int n = 0; n < int(frota.size()); ++n) {
        Veiculo &v = frota[n];
        v.placa = QStringLiteral("QB") + QChar(u'A' + n / 10000 % 26) + Funcoes::IntZero(4, n % 10000);
        const int tipo = n % 7;
        bem(kBem + n, kDestinos[v.destino].empresa, 50, QString::number(1000 + n),
            QString::fromUtf8(modelos[tipo]), v.aquisicao, "C", "331100000", QString::number(40000 + n),
            kDestino + v.destino);
        const bool novo = v.aquisicao.year() == ano;
        if (novo) {
            const QDate mes(ano, v.aquisicao.month(), 1);
            executarDemo(
                empenhoDoMes,
                QStringLiteral("SELECT FIRST 1 A.PKEMP, A.NEMPG FROM DESPES A INNER JOIN DESDIS D ON "
                               "D.FICHA = A.FICHA WHERE D.EMPRESA = ? AND A.VADEM > 0 AND A.TPEM <> 'EX' "
                               "AND A.DATAE BETWEEN ? AND ? ORDER BY A.PKEMP"),
                {kDestinos[v.destino].empresa, mes, mes.addMonths(1).addDays(-1)});
            if (empenhoDoMes.next())
                empenhoDoBem(kBem + n, empenhoDoMes.value(0).toInt(), empenhoDoMes.value(1).toInt(),
                             QString::number(ano));
            empenhoDoMes.finish();
        }
        veiculo(v.placa, kBem + n, QString::fromUtf8(modelos[tipo]), QString::number(v.aquisicao.year()),
                QString::number(4100000000LL + n * 37), combustiveis[tipo], n % 4 == 3 ? "N" : "S",
                centavos(400 + qint64(seq.proximo(1200))), QString::number(tipo + 1),
                novo ? QVariant(v.aquisicao.addDays(5)) : QVariant(QMetaType::fromType<QDate>()),
                novo ? QVariant(centavos(10565)) : QVariant(QMetaType::fromType<QString>()));
        centro(kCentroVeiculo + n, kDestinos[v.destino].empresa, kDestinos[v.destino].orgao,
               kDestinos[v.destino].unidade, v.placa);
    }

    // Requisitions: the opening stock of the prefeitura (no order: cost centre, 99.00.00) and of
    // the health fund, then every month entries of supplies, issues to the stock room and the
    // fuel of every vehicle already bought, with its trips through the gate.
    Insercao requi(db, QStringLiteral("REQUI"),
                   {QStringLiteral("REQUI"), QStringLiteral("NUM"), QStringLiteral("DATAE"),
                    QStringLiteral("NUMPED"), QStringLiteral("CODCCUSTO"), QStringLiteral("SAID")});
    Insercao item(db, QStringLiteral("ICADREQ"),
                  {QStringLiteral("REQUI"), QStringLiteral("CADPRO"), QStringLiteral("QUAN1"),
                   QStringLiteral("VATO1"), QStringLiteral("QUAN2"), QStringLiteral("VATO2"),
                   QStringLiteral("CODCCUSTO"), QStringLiteral("PLACA")});
    Insercao viagem(
        db, QStringLiteral("PORTARIA"),
        {QStringLiteral("PLACA"), QStringLiteral("SAIDA"), QStringLiteral("KMINI"), QStringLiteral("KMFIM")});
    const QVariant semPlaca = QVariant(QMetaType::fromType<QString>());
    int numero = kRequisicao;
    int ordinal = 0;
    const QDate abertura(ano, 1, 1);
    requi(numero, "00000", abertura, semPedido, kCentroEstoque, "N");
    item(numero, "ALM.002", 120 * escala, centavos(2450 * 120 * qint64(escala)), 0, "0", kCentroEstoque,
         semPlaca);
    item(numero, "ALM.001", 3000 * escala, centavos(589 * 3000 * qint64(escala)), 0, "0", kCentroEstoque,
         semPlaca);
    requi(++numero, "00000", abertura, kPedido + 2, kCentroEstoque + 1, "N");
    item(numero, "ALM.003", 40 * escala, centavos(3290 * 40 * qint64(escala)), 0, "0", kCentroEstoque + 1,
         semPlaca);

    QList<int> odometro(frota.size(), 0);
    for (int n = 0; n < int(frota.size()); ++n)
        odometro[n] = 5000 + int(seq.proximo(80000));
    for (int mes = 1; mes <= 12; ++mes) {
        for (int k = 0; k < escala; ++k) {
            const QDate dia(ano, mes, 2 + int(seq.proximo(24)));
            // Entries of fuel and supplies, and of the health fund's supplies.
            const qint64 litros = 800 + qint64(seq.proximo(400));
            requi(++numero, Funcoes::IntZero(5, ++ordinal), dia, kPedido, kCentroEstoque, "N");
            item(numero, "ALM.001", litros, centavos(litros * 589), 0, "0", kCentroEstoque, semPlaca);
            const qint64 resmas = 20 + qint64(seq.proximo(40));
            requi(++numero, Funcoes::IntZero(5, ++ordinal), dia, kPedido + 1, kCentroEstoque, "N");
            item(numero, "ALM.002", resmas, centavos(resmas * 2450), 0, "0", kCentroEstoque, semPlaca);
            requi(++numero, Funcoes::IntZero(5, ++ordinal), dia, kPedido + 2, kCentroEstoque + 1, "N");
            item(numero, "ALM.003", 10, centavos(32900), 0, "0", kCentroEstoque + 1, semPlaca);
            // Supplies issued to the stock room.
            const qint64 saida = 5 + qint64(seq.proximo(15));
            requi(++numero, Funcoes::IntZero(5, ++ordinal), dia.addDays(2), kPedido + 1, kCentroEstoque, "S");
            item(numero, "ALM.002", 0, "0", saida, centavos(saida * 2450), kCentroEstoque, semPlaca);
        }
        for (int n = 0; n < int(frota.size()); ++n) {
            const Veiculo &v = frota[n];
            const QDate inicio =
                v.aquisicao.year() == ano && v.aquisicao.month() == mes ? v.aquisicao : QDate(ano, mes, 1);
            if (v.aquisicao > inicio)
                continue;
            const int centroVeiculo = kCentroVeiculo + n;
            const qint64 litros = 40 + qint64(seq.proximo(160));
            requi(++numero, Funcoes::IntZero(5, ++ordinal), inicio.addDays(1),
                  v.destino == 2 ? kPedido + 2 : kPedido, centroVeiculo, "S");
            item(numero, "ALM.001", 0, "0", litros, centavos(litros * 589), centroVeiculo, v.placa);
            for (int t = 0; t < 2; ++t) {
                const int km = 20 + int(seq.proximo(300));
                viagem(v.placa, QDateTime(inicio.addDays(2 + 10 * t), QTime(7, 30)), odometro[n],
                       odometro[n] + km);
                odometro[n] += km;
            }
        }
    }
}

} // namespace Demo
