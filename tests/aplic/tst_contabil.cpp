// The accounting ledger files on a real database: the account levels, the movement kinds and
// previous balances per group, the repeated and childless accounts, the journal entries.

#include "support/AmbienteGeracao.h"

#include <QDate>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

/// The shared generation frame, with the journal and chart rows each case needs.
struct Ambiente : AmbienteGeracao
{
    int id = 0;

    /// One journal row; an empty `debito` or `credito` is NULL. Amounts go in as text, which the
    /// database reads exactly (a bound decimal would pass through a double).
    void lancar(int ug, const QDate &data, const QString &conta, const QString &debito,
                const QString &credito, int ie, const QString &evento = {}, int sequencia = 0,
                const QString &texto = u"LANÇAMENTO"_s)
    {
        const QVariant nulo{QMetaType::fromType<QString>()};
        ++id;
        QVERIFY(executar(
            u"INSERT INTO CONDIA_TCE (UG, SEQUENCIA, DATAE, BALCO, DEBIT, CREDI, IE, EVENTO, "
            u"DISCRI) VALUES (?, ?, ?, ?, CAST(? AS VARCHAR(24)), CAST(? AS VARCHAR(24)), ?, ?, ?)"_s,
            {ug, sequencia ? sequencia : id, data, conta, debito.isEmpty() ? nulo : debito,
             credito.isEmpty() ? nulo : credito, ie, evento.isEmpty() ? nulo : evento,
             texto.isNull() ? nulo : texto}));
    }

    void plano(const QString &conta, const QString &natureza)
    {
        QVERIFY(inserir(
            "CONPLA_TCE",
            {{u"BALCO"_s, conta}, {u"TITCO"_s, u"CONTA"_s}, {u"D_C"_s, natureza}, {u"TIPO"_s, u"A"_s}}));
    }
};

constexpr const char *kMovimento = "MOVIMENTO_CONTA_CONTABIL_TCEMT";
constexpr const char *kDiario = "LANCAMENTO_CONTABIL_DIARIO_TCE";

/// Every record of the movement file as "account kind debit credit previous date".
QStringList registros(DataSet &ds)
{
    QStringList r;
    for (ds.first(); !ds.eof(); ds.next())
        r << QStringList{ds.asString(u"ECTCE_Codigo"),           ds.asString(u"TMC_Codigo"),
                         ds.asString(u"MCC_ValorDebito"),        ds.asString(u"MCC_ValorCredito"),
                         ds.asString(u"MCC_ValorSaldoAnterior"), ds.asString(u"MCC_Data")}
                 .join(u' ');
    return r;
}

/// The record of `conta` and kind `tmc`, as "debit credit previous".
QString valores(DataSet &ds, const QString &conta, const QString &tmc)
{
    QString r;
    for (ds.first(); !ds.eof(); ds.next())
        if (ds.asString(u"ECTCE_Codigo") == conta && ds.asString(u"TMC_Codigo") == tmc) {
            if (!r.isEmpty())
                return u"repeated"_s;
            r = ds.asString(u"MCC_ValorDebito") + u' ' + ds.asString(u"MCC_ValorCredito") + u' ' +
                ds.asString(u"MCC_ValorSaldoAnterior");
        }
    return r;
}

} // namespace

class TstContabil : public QObject
{
    Q_OBJECT

private slots:
    void niveisDaConta_data()
    {
        QTest::addColumn<QString>("conta");
        QTest::addColumn<QStringList>("codigos"); // in the file's order
        QTest::addColumn<QString>("duplicada");   // the code two levels share, written once
        QTest::newRow("all levels distinct")
            << u"11111010101"_s
            << QStringList{u"10000000000"_s, u"11000000000"_s, u"11100000000"_s, u"11110000000"_s,
                           u"11111000000"_s, u"11111010000"_s, u"11111010100"_s, u"11111010101"_s}
            << QString();
        QTest::newRow("only the first three digits")
            << u"21100000000"_s << QStringList{u"20000000000"_s, u"21000000000"_s, u"21100000000"_s}
            << QString();
        // Fifth digit 0: the fourth- and fifth-level codes coincide; the wider one comes first.
        QTest::newRow("fifth digit zero")
            << u"12310010100"_s << QStringList{u"10000000000"_s, u"12000000000"_s, u"12300000000"_s,
                                               u"12310000000"_s, u"12310010000"_s, u"12310010100"_s}
            << u"12310000000"_s;
        // Second digit 0: the seventh and eighth levels coincide.
        QTest::newRow("second digit zero")
            << u"20100000000"_s << QStringList{u"20000000000"_s, u"20100000000"_s} << u"20000000000"_s;
    }
    void niveisDaConta()
    {
        QFETCH(QString, conta);
        QFETCH(QStringList, codigos);
        QFETCH(QString, duplicada);
        Ambiente a;
        QVERIFY(a.g);
        a.grupo(Grupos::Grupo::CargaInicial);
        a.lancar(1, QDate(2013, 1, 1), conta, u"1500.25"_s, u"0.40"_s, 1);
        QCOMPARE(a.gerar(kMovimento), QString());
        DataSet ds = a.ler(kMovimento);
        QStringList esperado;
        for (const QString &c : codigos)
            esperado << c + u" 1 1500.25 0.40 0.00 01/01/2013"_s;
        QCOMPARE(registros(ds), esperado);
        const QStringList labels = duplicada.isEmpty()
                                       ? QStringList{}
                                       : QStringList{u"1 Conta Ignorada duplicada - Conta: "_s + duplicada};
        QCOMPARE(a.ouvinte.movimentos, labels);
    }

    void cargaInicial()
    {
        Ambiente a;
        QVERIFY(a.g);
        a.grupo(Grupos::Grupo::CargaInicial);
        const QDate d(2013, 1, 1);
        a.lancar(1, d, u"11111010101"_s, u"100.00"_s, u"0"_s, 0);
        a.lancar(1, d, u"11111010101"_s, u"0.50"_s, u"20.00"_s, 2);
        a.lancar(1, d, u"11111010101"_s, u"999.00"_s, u"0"_s, 4); // not an opening entry
        a.lancar(1, d, u"21111010101"_s, u"0"_s, u"300.10"_s, 1);
        a.lancar(1, d, u"31111010101"_s, u"50.00"_s, u"0"_s, 1); // class 3: not an opening balance
        a.lancar(2, d, u"11111010101"_s, u"70.00"_s, u"0"_s, 1); // another entity
        QCOMPARE(a.gerar(kMovimento), QString());
        DataSet ds = a.ler(kMovimento);
        QCOMPARE(ds.recordCount(), 16);
        QCOMPARE(valores(ds, u"11111010101"_s, u"1"_s), u"100.50 20.00 0.00"_s);
        QCOMPARE(valores(ds, u"10000000000"_s, u"1"_s), u"100.50 20.00 0.00"_s);
        QCOMPARE(valores(ds, u"21111010101"_s, u"1"_s), u"0.00 300.10 0.00"_s);
        QCOMPARE(valores(ds, u"30000000000"_s, u"1"_s), QString());
        for (ds.first(); !ds.eof(); ds.next()) {
            QCOMPARE(ds.asString(u"MCC_Data"), u"01/01/2013"_s);
            QCOMPARE(ds.asString(u"TMC_Codigo"), u"1"_s);
        }
    }

    void orcamento()
    {
        Ambiente a;
        QVERIFY(a.g);
        a.grupo(Grupos::Grupo::Orcamento);
        const QDate d(2013, 1, 2);
        a.lancar(1, d, u"52110000000"_s, u"1000000.00"_s, u"0"_s, 1, u"01.01"_s);
        a.lancar(1, d, u"62110000000"_s, u"0"_s, u"1000000.00"_s, 1, u"01.01"_s);
        a.lancar(1, d, u"52211000000"_s, u"750000.33"_s, u"0"_s, 1, u"01.02"_s);
        a.lancar(1, d, u"11111010101"_s, u"5.00"_s, u"0"_s, 1, u"01.03"_s); // not a budget approval
        a.lancar(1, d, u"11111010101"_s, u"5.00"_s, u"0"_s, 1);
        QCOMPARE(a.gerar(kMovimento), QString());
        DataSet ds = a.ler(kMovimento);
        QCOMPARE(valores(ds, u"50000000000"_s, u"1"_s), u"1750000.33 0.00 0.00"_s);
        QCOMPARE(valores(ds, u"52200000000"_s, u"1"_s), u"750000.33 0.00 0.00"_s);
        QCOMPARE(valores(ds, u"62110000000"_s, u"1"_s), u"0.00 1000000.00 0.00"_s);
        QCOMPARE(valores(ds, u"10000000000"_s, u"1"_s), QString());
        // 5, 52, 521, 5211, 522, 5221, 52211; 6, 62, 621, 6211
        QCOMPARE(ds.recordCount(), 11);
    }

    // January: the month's entries of kinds 2 and 3 with the opening as previous balance.
    void mensalJaneiro()
    {
        Ambiente a;
        QVERIFY(a.g);
        a.grupo(Grupos::Grupo::Mensal, u"01"_s);
        a.plano(u"11111010101"_s, u"D"_s);
        a.plano(u"21111010101"_s, u"C"_s);
        a.lancar(1, QDate(2013, 1, 1), u"11111010101"_s, u"1000.00"_s, u"0"_s, 1);
        a.lancar(1, QDate(2013, 1, 1), u"21111010101"_s, u"0"_s, u"1000.00"_s, 1);
        a.lancar(1, QDate(2013, 1, 15), u"11111010101"_s, u"200.00"_s, u"50.05"_s, 4);
        a.lancar(1, QDate(2013, 1, 20), u"11111010101"_s, u"0.01"_s, u"0"_s, 10);
        a.lancar(1, QDate(2013, 1, 20), u"21111010101"_s, u"0"_s, u"0.01"_s, 33);
        a.lancar(1, QDate(2013, 1, 21), u"21111010101"_s, u"7.00"_s, u"0"_s, 5); // kind outside the period
        a.lancar(1, QDate(2013, 2, 1), u"11111010101"_s, u"9.00"_s, u"0"_s, 4);  // next month
        a.lancar(1, QDate(2013, 1, 15), u"99999999999"_s, u"9.00"_s, u"0"_s, 4); // not in the chart
        QCOMPARE(a.gerar(kMovimento), QString());
        DataSet ds = a.ler(kMovimento);
        QCOMPARE(valores(ds, u"11111010101"_s, u"2"_s), u"200.01 50.05 1000.00"_s);
        QCOMPARE(valores(ds, u"11100000000"_s, u"2"_s), u"200.01 50.05 1000.00"_s);
        QCOMPARE(valores(ds, u"21111010101"_s, u"2"_s), u"0.00 0.01 1000.00"_s);
        QCOMPARE(valores(ds, u"20000000000"_s, u"2"_s), u"0.00 0.01 1000.00"_s);
        QCOMPARE(ds.recordCount(), 16);
        ds.first();
        QCOMPARE(ds.asString(u"MCC_Data"), u"31/01/2013"_s);
    }

    // Later months: every entry of the earlier months; the closing movement: the year's entries
    // but the closing ones. Sums exact to the cent.
    void mensalSaldosAnteriores()
    {
        Ambiente a;
        QVERIFY(a.g);
        a.grupo(Grupos::Grupo::Mensal, u"12"_s);
        a.plano(u"33110010101"_s, u"D"_s);
        a.plano(u"12381010100"_s, u"C"_s); // accumulated depreciation: a credit account of class 1
        a.plano(u"12380000000"_s, u"C"_s);
        for (int mes = 1; mes <= 11; ++mes)
            a.lancar(1, QDate(2013, mes, 10), u"33110010101"_s, u"99999999999.99"_s, u"0.01"_s, 4);
        a.lancar(1, QDate(2013, 12, 5), u"33110010101"_s, u"0.10"_s, u"0"_s, 4);
        a.lancar(1, QDate(2013, 12, 5), u"33110010101"_s, u"0.20"_s, u"0"_s, 32);
        a.lancar(1, QDate(2013, 12, 31), u"33110010101"_s, u"0"_s, u"1100000000000.08"_s, 34);
        a.lancar(2, QDate(2013, 3, 10), u"33110010101"_s, u"1.00"_s, u"0"_s, 4); // another entity
        a.lancar(1, QDate(2013, 1, 1), u"12381010100"_s, u"0"_s, u"5000.00"_s, 1);
        a.lancar(1, QDate(2013, 6, 1), u"12381010100"_s, u"10.00"_s, u"0"_s, 4);
        a.lancar(1, QDate(2013, 12, 1), u"12381010100"_s, u"0"_s, u"100.00"_s, 4);
        QCOMPARE(a.gerar(kMovimento), QString());
        DataSet ds = a.ler(kMovimento);
        // Two records of the same account in December, one per kind.
        QCOMPARE(valores(ds, u"33110010101"_s, u"2"_s), u"0.30 0.00 1099999999999.78"_s);
        QCOMPARE(valores(ds, u"33110010101"_s, u"3"_s), u"0.00 1100000000000.08 1100000000000.08"_s);
        QCOMPARE(valores(ds, u"30000000000"_s, u"3"_s), u"0.00 1100000000000.08 1100000000000.08"_s);
        // The chart's nature decides the sign, for the analytic account and its chart parent;
        // parents missing from the chart take their class's.
        QCOMPARE(valores(ds, u"12381010100"_s, u"2"_s), u"0.00 100.00 4990.00"_s);
        QCOMPARE(valores(ds, u"12380000000"_s, u"2"_s), u"0.00 100.00 4990.00"_s);
        QCOMPARE(valores(ds, u"12300000000"_s, u"2"_s), u"0.00 100.00 -4990.00"_s);
        QCOMPARE(valores(ds, u"12381010000"_s, u"2"_s), u"0.00 100.00 -4990.00"_s);
        ds.first();
        QCOMPARE(ds.asString(u"MCC_Data"), u"31/12/2013"_s);
    }

    // Amounts reach the file as the database keeps them: a round one, and one of more digits
    // than a binary double holds.
    void valoresExatos()
    {
        Ambiente a;
        QVERIFY(a.g);
        a.grupo(Grupos::Grupo::Mensal, u"03"_s);
        a.plano(u"11311010100"_s, u"D"_s);
        a.lancar(1, QDate(2013, 1, 5), u"11311010100"_s, u"196000000.00"_s, u"0"_s, 4);
        a.lancar(1, QDate(2013, 3, 5), u"11311010100"_s, u"99999999999999.99"_s, u"12000"_s, 4);
        QCOMPARE(a.gerar(kMovimento), QString());
        DataSet ds = a.ler(kMovimento);
        QCOMPARE(valores(ds, u"11311010100"_s, u"2"_s), u"99999999999999.99 12000.00 196000000.00"_s);
        QCOMPARE(valores(ds, u"10000000000"_s, u"2"_s), u"99999999999999.99 12000.00 196000000.00"_s);
        QCOMPARE(a.gerar(kDiario), QString());
        DataSet diario = a.ler(kDiario);
        diario.first();
        QCOMPARE(diario.asString(u"LCDTCE_ValorDebito"), u"99999999999999.99"_s);
        QCOMPARE(diario.asString(u"LCDTCE_ValorCredito"), u"12000.00"_s);
    }

    void contaSinteticaSemFilha()
    {
        Ambiente a;
        QVERIFY(a.g);
        a.grupo(Grupos::Grupo::Mensal, u"03"_s);
        a.plano(u"33370100000"_s, u"D"_s);
        a.lancar(1, QDate(2013, 3, 4), u"33370100000"_s, u"10.00"_s, u"0"_s, 4);
        QCOMPARE(a.gerar(kMovimento), QString());
        DataSet ds = a.ler(kMovimento);
        QCOMPARE(registros(ds), (QStringList{u"30000000000 2 10.00 0.00 0.00 31/03/2013"_s,
                                             u"33000000000 2 10.00 0.00 0.00 31/03/2013"_s,
                                             u"33300000000 2 10.00 0.00 0.00 31/03/2013"_s,
                                             u"33370000000 2 10.00 0.00 0.00 31/03/2013"_s,
                                             u"33370100000 2 10.00 0.00 0.00 31/03/2013"_s}));
        QCOMPARE(a.ouvinte.movimentos,
                 QStringList{u"1 Conta Ignorada Sem registro Filho - Conta: 3.3.3.70.00.00.00"_s});

        // Without one of its two children the synthetic account is left out.
        Ambiente b;
        QVERIFY(b.g);
        b.grupo(Grupos::Grupo::Mensal, u"03"_s);
        b.plano(u"33370200000"_s, u"D"_s);
        b.lancar(1, QDate(2013, 3, 4), u"33370200000"_s, u"10.00"_s, u"0"_s, 4);
        QCOMPARE(b.gerar(kMovimento), QString());
        DataSet ds2 = b.ler(kMovimento);
        QCOMPARE(valores(ds2, u"33370000000"_s, u"2"_s), QString());
        QCOMPARE(ds2.recordCount(), 4);
        QCOMPARE(b.ouvinte.movimentos,
                 (QStringList{u"1 Conta Ignorada Sem registro Filho - Conta: 3.3.3.70.00.00.00"_s,
                              u"2 Conta Ignorada Sem registro Filho - Conta: 3.3.3.70.00.00.00"_s}));
    }

    void lancamentos()
    {
        Ambiente a;
        QVERIFY(a.g);
        a.grupo(Grupos::Grupo::Mensal, u"03"_s);
        a.plano(u"11111010101"_s, u"D"_s);
        a.plano(u"21111010101"_s, u"C"_s);
        a.lancar(1, QDate(2013, 3, 9), u"21111010101"_s, u"0"_s, u"40.00"_s, 4, {}, 12, u"PAGAMENTO"_s);
        a.lancar(1, QDate(2013, 3, 9), u"11111010101"_s, u"15.00"_s, u"0"_s, 4, {}, 12, u"PAGAMENTO"_s);
        a.lancar(1, QDate(2013, 3, 9), u"11111010101"_s, u"25.00"_s, u"0"_s, 4, {}, 12, u"PAGAMENTO"_s);
        a.lancar(1, QDate(2013, 3, 31), u"11111010101"_s, u"0"_s, u"1.10"_s, 34, {}, 3, u"ENCERRAMENTO"_s);
        a.lancar(1, QDate(2013, 3, 9), u"11111010101"_s, u"8.00"_s, u"0"_s, 1, {}, 1); // not of the period
        a.lancar(1, QDate(2013, 4, 1), u"11111010101"_s, u"8.00"_s, u"0"_s, 4, {}, 2); // next month
        a.lancar(2, QDate(2013, 3, 9), u"11111010101"_s, u"8.00"_s, u"0"_s, 4, {}, 4); // another entity
        a.lancar(1, QDate(2013, 3, 9), u"77777777777"_s, u"8.00"_s, u"0"_s, 4, {}, 5); // not in the chart
        QCOMPARE(a.gerar(kDiario), QString());
        DataSet ds = a.ler(kDiario);
        QCOMPARE(ds.recordCount(), 3);
        QCOMPARE(ds.fieldCount(), 7);
        ds.first();
        QCOMPARE(ds.asString(u"ECTCE_Codigo"), u"11111010101"_s);
        QCOMPARE(ds.asString(u"MCC_Data"), u"31/03/2013"_s);
        QCOMPARE(ds.asString(u"TMC_Codigo"), u"3"_s);
        QCOMPARE(ds.asInteger(u"LCDTCE_NumSequencial"), 3);
        QCOMPARE(ds.asString(u"LCDTCE_ValorDebito"), u"0.00"_s);
        QCOMPARE(ds.asString(u"LCDTCE_ValorCredito"), u"1.10"_s);
        QCOMPARE(ds.asString(u"LCDTCE_Historico"), u"ENCERRAMENTO"_s);
        ds.next(); // the two rows of one account and entry are summed
        QCOMPARE(ds.asString(u"ECTCE_Codigo"), u"11111010101"_s);
        QCOMPARE(ds.asString(u"TMC_Codigo"), u"2"_s);
        QCOMPARE(ds.asInteger(u"LCDTCE_NumSequencial"), 12);
        QCOMPARE(ds.asString(u"LCDTCE_ValorDebito"), u"40.00"_s);
        QCOMPARE(ds.asString(u"LCDTCE_ValorCredito"), u"0.00"_s);
        QCOMPARE(ds.asString(u"LCDTCE_Historico"), u"PAGAMENTO"_s);
        ds.next();
        QCOMPARE(ds.asString(u"ECTCE_Codigo"), u"21111010101"_s);
        QCOMPARE(ds.asString(u"LCDTCE_ValorCredito"), u"40.00"_s);
        QVERIFY(a.g->CdsLog.isEmpty());
        QCOMPARE(a.g->arquivos().constLast().registros, u"3"_s);
    }

    void lancamentoSemDescricao()
    {
        Ambiente a;
        QVERIFY(a.g);
        a.grupo(Grupos::Grupo::Mensal, u"03"_s);
        a.plano(u"11111010101"_s, u"D"_s);
        a.lancar(1, QDate(2013, 3, 9), u"11111010101"_s, u"1.00"_s, u"0"_s, 4, {}, 7, u"COM TEXTO"_s);
        a.lancar(1, QDate(2013, 3, 9), u"11111010101"_s, u"1.00"_s, u"0"_s, 4, {}, 8, QString());
        a.lancar(1, QDate(2013, 3, 9), u"11111010101"_s, u"1.00"_s, u"0"_s, 4, {}, 9, u"   "_s);
        QCOMPARE(a.gerar(kDiario), QString());
        DataSet ds = a.ler(kDiario);
        QVERIFY(ds.fieldCount() == 0); // withheld
        QCOMPARE(a.g->CdsLog.recordCount(), 2);
        a.g->CdsLog.first();
        QCOMPARE(a.g->CdsLog.asString(u"STATUS"), u"ERRO"_s);
        QCOMPARE(a.g->CdsLog.asString(u"ARQUIVO"), u"LANCAMENTO_CONTABIL_DIARIO_TCE.XML"_s);
        QCOMPARE(a.g->CdsLog.asString(u"DESCRICAO"), u"Descrição do Lançamento \"8\" não pode ser vazio"_s);
        QCOMPARE(a.g->CdsLog.asString(u"RESOLVER"),
                 u"Módulo Diario > Lançamento de Rotina > Manutenção > Procure o lançamento e insira uma "
                 u"descrição."_s);
        QCOMPARE(a.g->CdsLog.asInteger(u"REGISTRO"), 2);
        a.g->CdsLog.next();
        QCOMPARE(a.g->CdsLog.asInteger(u"REGISTRO"), 3);
        QCOMPARE(a.g->arquivos().constLast().status, u"2 REGISTROS COM ERROS!"_s);
    }

    // All entities: each entity's rows stay apart in the balances.
    void todasAsEntidades()
    {
        Ambiente a;
        QVERIFY(a.g);
        a.grupo(Grupos::Grupo::Mensal, u"02"_s);
        a.g->Entidade = u"0"_s;
        a.plano(u"11111010101"_s, u"D"_s);
        a.lancar(1, QDate(2013, 1, 5), u"11111010101"_s, u"10.00"_s, u"0"_s, 4);
        a.lancar(2, QDate(2013, 1, 5), u"11111010101"_s, u"99.00"_s, u"0"_s, 4);
        a.lancar(1, QDate(2013, 2, 5), u"11111010101"_s, u"1.00"_s, u"0"_s, 4);
        QCOMPARE(a.gerar(kMovimento), QString());
        DataSet ds = a.ler(kMovimento);
        QCOMPARE(valores(ds, u"11111010101"_s, u"2"_s), u"1.00 0.00 10.00"_s);
        QCOMPARE(ds.recordCount(), 8);
    }
};

QTEST_GUILESS_MAIN(TstContabil)
#include "tst_contabil.moc"
