// The demo's treasury: cash and bank entries, transfers, agencies and banks.
//
// The prefeitura (entity 1) keeps its cash (9500) and its main account at the official bank
// (9501, both from the expenditure's demo) and opens, moves and closes others during the year,
// so that every month of the year has an account opened, closed or transferred to. Every
// treasury entry (ORDCAI) of the cash and of the banks has its journal entry in the court's
// chart (CONDIA_TCE, with the account in CONTA), and the transfers between entities are journaled
// on both sides, so that the ledger file of December agrees with the realised transfers.

#include "demo/DemoComum.h"

#include <QDate>
#include <QHash>
#include <QSet>

namespace Demo {

namespace {

/// One bank account of the demo besides those of the expenditure.
struct ContaDemo
{
    int conta;
    int empresa;
    const char16_t *nome;
    const char *banco;
    const char *agencia;
    const char *contac;
    const char *balco;    // the suite's ledger account (3114 bank, 3121 investment)
    const char *balcoTce; // the court's chart
    int mesAbertura;      // 0: opened the year before
    int diaAbertura;
    int mesEncerramento; // 0: still open
    int diaEncerramento;
};

constexpr ContaDemo kContas[] = {
    {9520, 1, u"BANCO DO BRASIL - FUNDO DE EDUCAÇÃO (ENCERRADA)", "001", "1234-5", "23456-7", "31140100000",
     "11112030301", 0, 0, 1, 31},
    {9521, 1, u"CAIXA ECONÔMICA FEDERAL - CONVÊNIO SANEAMENTO", "104", "0987-1", "34567-8", "31140200000",
     "11112010102", 1, 15, 3, 28},
    {9522, 1, u"BRADESCO - APLICAÇÃO FINANCEIRA", "237", "3210-9", "45678-9", "31210100000", "11112030201", 3,
     10, 12, 20},
    {9523, 1, u"CAIXA ECONÔMICA FEDERAL - FUNDO DE SAÚDE", "104", "0987-1", "56789-0", "31140300000",
     "11112030302", 12, 2, 0, 0},
    {9524, 2, u"BANCO DO BRASIL - CÂMARA MUNICIPAL", "001", "1234-5", "67890-1", "31140100000", "11112010103",
     0, 0, 0, 0},
};

/// The court's accounts the treasury journals.
struct ContaPlanoDemo
{
    const char *conta;
    const char16_t *titulo;
    const char *natureza;
};

constexpr ContaPlanoDemo kPlano[] = {
    {"11111010100", u"CAIXA", "D"},
    {"11112010101", u"BANCOS CONTA MOVIMENTO - RECURSOS ORDINÁRIOS", "D"},
    {"11112010102", u"BANCOS CONTA MOVIMENTO - CONVÊNIOS", "D"},
    {"11112010103", u"BANCOS CONTA MOVIMENTO - PODER LEGISLATIVO", "D"},
    {"11112030201", u"APLICAÇÕES FINANCEIRAS", "D"},
    {"11112030301", u"BANCOS CONTA MOVIMENTO - EDUCAÇÃO", "D"},
    {"11112030302", u"BANCOS CONTA MOVIMENTO - SAÚDE", "D"},
    {"51211010100", u"TRANSFERÊNCIAS FINANCEIRAS CONCEDIDAS", "D"},
    {"61211010100", u"TRANSFERÊNCIAS FINANCEIRAS RECEBIDAS", "C"},
};

} // namespace

void preencherTesouraria(QSqlDatabase db, int ano, int escala)
{
    QSqlQuery q(db);
    // The cash and the main bank account of the expenditure's demo, in the court's chart.
    executarDemo(q, QStringLiteral("UPDATE DESCON SET BALCO_TCE = ? WHERE CONTA = ?"),
                 {QStringLiteral("11111010100"), 9500});
    executarDemo(q, QStringLiteral("UPDATE DESCON SET BALCO_TCE = ? WHERE CONTA = ?"),
                 {QStringLiteral("11112010101"), 9501});

    Insercao conta(db, QStringLiteral("DESCON"),
                   {QStringLiteral("CONTA"), QStringLiteral("EMPRESA"), QStringLiteral("NOME"),
                    QStringLiteral("BANCO"), QStringLiteral("AGENCIA"), QStringLiteral("CONTAC"),
                    QStringLiteral("BALCO"), QStringLiteral("BALCO_TCE"), QStringLiteral("CLASSPI"),
                    QStringLiteral("DTLAN"), QStringLiteral("DATA_ENCERRA")});
    const QVariant semData{QMetaType::fromType<QDate>()};
    QHash<int, QString> contaTce{{9500, QStringLiteral("11111010100")},
                                 {9501, QStringLiteral("11112010101")}};
    QHash<int, int> empresaDaConta{{9500, 1}, {9501, 1}};
    for (const ContaDemo &c : kContas) {
        const QDate abertura =
            c.mesAbertura ? QDate(ano, c.mesAbertura, c.diaAbertura) : QDate(ano - 1, 6, 1);
        const QVariant encerramento =
            c.mesEncerramento ? QVariant(QDate(ano, c.mesEncerramento, c.diaEncerramento)) : semData;
        conta(c.conta, c.empresa, QString::fromUtf16(c.nome), c.banco, c.agencia, c.contac, c.balco,
              c.balcoTce, 0, abertura, encerramento);
        contaTce.insert(c.conta, QString::fromLatin1(c.balcoTce));
        empresaDaConta.insert(c.conta, c.empresa);
    }

    Insercao agencia(db, QStringLiteral("AGENCIA"),
                     {QStringLiteral("AGENCIA"), QStringLiteral("NOMEAGENCIA")});
    agencia("1234-5", QStringLiteral("AGÊNCIA CENTRO - SÃO JOSÉ DO PIQUIRI"));
    agencia("0987-1", QStringLiteral("AGÊNCIA PIQUIRI"));
    agencia("3210-9", QStringLiteral("AGÊNCIA AVENIDA BRASIL"));

    // The court's accounts the journal below uses.
    QSet<QString> existentes;
    executarDemo(q, QStringLiteral("SELECT BALCO FROM CONPLA_TCE"));
    while (q.next())
        existentes.insert(q.value(0).toString());
    Insercao plano(db, QStringLiteral("CONPLA_TCE"),
                   {QStringLiteral("BALCO"), QStringLiteral("TITCO"), QStringLiteral("D_C"),
                    QStringLiteral("TIPO"), QStringLiteral("GRUPO")});
    for (const ContaPlanoDemo &p : kPlano)
        if (!existentes.contains(QString::fromLatin1(p.conta)))
            plano(p.conta, QString::fromUtf16(p.titulo), p.natureza, "A", p.conta[0] == '1' ? "P" : "O");

    executarDemo(q, QStringLiteral("SELECT COALESCE(MAX(SEQUENCIA), 0) FROM CONDIA_TCE"));
    int sequencia = q.next() ? q.value(0).toInt() : 0;
    Insercao diario(db, QStringLiteral("CONDIA_TCE"),
                    {QStringLiteral("UG"), QStringLiteral("SEQUENCIA"), QStringLiteral("DATAE"),
                     QStringLiteral("BALCO"), QStringLiteral("DEBIT"), QStringLiteral("CREDI"),
                     QStringLiteral("IE"), QStringLiteral("DISCRI"), QStringLiteral("CONTA")});
    Insercao tesouraria(
        db, QStringLiteral("ORDCAI"),
        {QStringLiteral("CONTA"), QStringLiteral("DTLAN"), QStringLiteral("DEBIT"), QStringLiteral("CREDI")});
    const QVariant semConta{QMetaType::fromType<int>()};
    // One journal entry: the debit and the credit line, each with its treasury account (if any).
    auto lancar = [&](int ug, const QDate &data, const QString &debito, const QVariant &contaDebito,
                      const QString &credito, const QVariant &contaCredito, qint64 valor, int ie,
                      const QString &texto) {
        ++sequencia;
        diario(ug, sequencia, data, debito, centavos(valor), QStringLiteral("0"), ie, texto, contaDebito);
        diario(ug, sequencia, data, credito, QStringLiteral("0"), centavos(valor), ie, texto, contaCredito);
    };
    // Money into (CREDI) or out of (DEBIT) a treasury account.
    auto entra = [&](int c, const QDate &data, qint64 valor) {
        tesouraria(c, data, QStringLiteral("0"), centavos(valor));
    };
    auto sai = [&](int c, const QDate &data, qint64 valor) {
        tesouraria(c, data, centavos(valor), QStringLiteral("0"));
    };

    // Opening balances of the year.
    const QDate abertura(ano, 1, 1);
    const QString resultados = QStringLiteral("23711010100");
    const QString abre = QStringLiteral("SALDO DE ABERTURA DO EXERCÍCIO - TESOURARIA");
    const std::pair<int, qint64> saldosIniciais[] = {
        {9500, 1550000}, {9501, 85000000}, {9520, 1200000}, {9524, 9000000}};
    for (const auto &[c, valor] : saldosIniciais) {
        entra(c, abertura, valor * escala);
        lancar(empresaDaConta.value(c), abertura, contaTce.value(c), c, resultados, semConta, valor * escala,
               1, abre);
    }

    Sequencia seq(quint32(ano) * 31u + quint32(escala) * 3u + 11u);
    Insercao transferencia(db, QStringLiteral("TRANSFERENCIA"),
                           {QStringLiteral("NTRANSF"), QStringLiteral("CONTAORIGEM"),
                            QStringLiteral("CONTADESTINO"), QStringLiteral("DTLAN"),
                            QStringLiteral("VALOR")});
    int ntransf = 0;
    QHash<int, qint64> recebido; // what each account received by transfer, moved back on closing
    auto transferir = [&](int origem, int destino, const QDate &data, qint64 valor) {
        ++ntransf;
        transferencia(ntransf, origem, destino, data, centavos(valor));
        sai(origem, data, valor);
        entra(destino, data, valor);
        lancar(empresaDaConta.value(origem), data, contaTce.value(destino), destino, contaTce.value(origem),
               origem, valor, 4, QStringLiteral("TRANSFERÊNCIA BANCÁRIA %1").arg(ntransf));
        recebido[destino] += valor;
        recebido[origem] -= valor;
    };

    Insercao entreEntidades(db, QStringLiteral("TRANSFENTIDADE"),
                            {QStringLiteral("TRANSFENTIDADE"), QStringLiteral("ENTIDADEORIGEM"),
                             QStringLiteral("ENTIDADEDESTINO"), QStringLiteral("DTLAN"),
                             QStringLiteral("VALOR"), QStringLiteral("HISTO")});
    int ntransfEntidade = 0;
    // A transfer between entities, from the account of one to the account of the other.
    auto repassar = [&](int origem, int contaOrigem, int destino, int contaDestino, const QDate &data,
                        qint64 valor, const QString &historico) {
        ++ntransfEntidade;
        entreEntidades(ntransfEntidade, origem, destino, data, centavos(valor), historico);
        sai(contaOrigem, data, valor);
        entra(contaDestino, data, valor);
        lancar(origem, data, QStringLiteral("51211010100"), semConta, contaTce.value(contaOrigem),
               contaOrigem, valor, 4, historico);
        lancar(destino, data, contaTce.value(contaDestino), contaDestino, QStringLiteral("61211010100"),
               semConta, valor, 4, historico);
    };

    Insercao conciliacao(db, QStringLiteral("CONCILIACAO"),
                         {QStringLiteral("ID"), QStringLiteral("CONTA"), QStringLiteral("DTLAN"),
                          QStringLiteral("GRUPO"), QStringLiteral("CHEQN"), QStringLiteral("DEBIT"),
                          QStringLiteral("CREDI"), QStringLiteral("HISTO"), QStringLiteral("DTBAIXA")});
    int idConciliacao = 0;
    int cheque = 4100;
    auto pendente = [&](int c, const QDate &data, const char *grupo, const QVariant &cheq, qint64 debito,
                        qint64 credito, const QString &historico, const QDate &baixa) {
        ++idConciliacao;
        conciliacao(idConciliacao, c, data, grupo, cheq, centavos(debito), centavos(credito), historico,
                    baixa);
    };
    const QVariant semCheque{QMetaType::fromType<QString>()};
    // A cheque of the previous December still outstanding at the opening.
    pendente(9501, QDate(ano - 1, 12, 28), "2", QStringLiteral("4099"), 325000, 0,
             QStringLiteral("CHEQUE 4099 NÃO COMPENSADO"), QDate(ano, 1, 8));

    for (int mes = 1; mes <= 12; ++mes) {
        const QDate inicio(ano, mes, 1);
        const int ultimo = inicio.daysInMonth();
        for (int k = 0; k < escala; ++k) {
            // The cash: withdrawn from the bank, spent on small payments.
            const QDate saque(ano, mes, 3 + int(seq.proximo(10)));
            const qint64 valorSaque = 150000 + qint64(seq.proximo(200000));
            sai(9501, saque, valorSaque);
            entra(9500, saque, valorSaque);
            lancar(1, saque, QStringLiteral("11111010100"), 9500, QStringLiteral("11112010101"), 9501,
                   valorSaque, 4, QStringLiteral("SAQUE PARA SUPRIMENTO DO CAIXA"));
            const QDate pagamento(ano, mes, 14 + int(seq.proximo(10)));
            const qint64 valorPagamento = 100000 + qint64(seq.proximo(120000));
            sai(9500, pagamento, valorPagamento);
            lancar(1, pagamento, QStringLiteral("21311010100"), semConta, QStringLiteral("11111010100"), 9500,
                   valorPagamento, 4, QStringLiteral("PAGAMENTO EM ESPÉCIE"));

            // The month's transfer from the main account to the account then in use.
            const int destino = mes <= 2 ? 9521 : (mes == 12 ? 9523 : 9522);
            const int diaMinimo = mes == 1 ? 16 : (mes == 3 ? 11 : (mes == 12 ? 3 : 1));
            transferir(9501, destino, QDate(ano, mes, diaMinimo + int(seq.proximo(quint32(9)))),
                       500000 + qint64(seq.proximo(800000)));

            // The duodécimo to the câmara, every month.
            repassar(1, 9501, 2, 9524, QDate(ano, mes, 20), 4200000 + qint64(seq.proximo(100000)),
                     QStringLiteral("REPASSE DO DUODÉCIMO À CÂMARA MUNICIPAL"));

            // A cheque of the month cleared in the next one; a deposit credited the next day.
            ++cheque;
            const qint64 valorCheque = 80000 + qint64(seq.proximo(300000));
            pendente(9501, QDate(ano, mes, ultimo - 2), "2", QString::number(cheque), valorCheque, 0,
                     QStringLiteral("CHEQUE %1 NÃO COMPENSADO").arg(cheque), inicio.addMonths(1).addDays(4));
            pendente(9501, QDate(ano, mes, ultimo), "1", semCheque, 0, 120000 + qint64(seq.proximo(90000)),
                     QStringLiteral("DEPÓSITO NÃO CREDITADO PELO BANCO"), inicio.addMonths(1).addDays(1));
        }
        // The câmara gives back what it did not spend at the quarters' ends and in December.
        if (mes % 3 == 0)
            repassar(2, 9524, 1, 9501, QDate(ano, mes, ultimo - 1),
                     350000 + qint64(seq.proximo(100000)) * escala,
                     QStringLiteral("DEVOLUÇÃO DE SALDO DO DUODÉCIMO"));
        // A bank fee not yet booked in March, interest not yet booked in December.
        if (mes == 3)
            pendente(9501, QDate(ano, 3, 30), "3", semCheque, 4590, 0,
                     QStringLiteral("TARIFA BANCÁRIA NÃO CONTABILIZADA"), QDate(ano, 4, 3));
        if (mes == 12)
            pendente(9501, QDate(ano, 12, 31), "4", semCheque, 0, 87412,
                     QStringLiteral("RENDIMENTO DE APLICAÇÃO NÃO CONTABILIZADO"), QDate(ano + 1, 1, 5));
        // A cheque of February still outstanding at the end of March.
        if (mes == 2)
            pendente(9501, QDate(ano, 2, 20), "2", QStringLiteral("4200"), 212000, 0,
                     QStringLiteral("CHEQUE 4200 NÃO COMPENSADO"), QDate(ano, 4, 6));
        // The accounts closed in the month give their balance back to the main account first.
        for (const ContaDemo &c : kContas)
            if (c.mesEncerramento == mes && c.empresa == 1) {
                const qint64 saldo =
                    recebido.value(c.conta) + (c.conta == 9520 ? 1200000 * qint64(escala) : 0);
                if (saldo > 0)
                    transferir(c.conta, 9501, QDate(ano, mes, c.diaEncerramento - 1), saldo);
            }
    }

    // The schedule of transfers of the budget: what the prefeitura is to give, what the others get.
    Insercao cronograma(db, QStringLiteral("CROTRAN"),
                        {QStringLiteral("EMPRESA"), QStringLiteral("STATUS"), QStringLiteral("TOTAL")});
    cronograma(1, QStringLiteral("À REPASSAR"), centavos(51000000 * qint64(escala)));
    cronograma(2, QStringLiteral("À RECEBER"), centavos(51000000 * qint64(escala)));
    cronograma(3, QStringLiteral("À RECEBER"), centavos(12000000 * qint64(escala)));

    // The non-official banks the prefeitura's law allows, kept for every period of the year.
    Insercao bancoNaoOficial(db, QStringLiteral("TCEMT_BCONOF"),
                             {QStringLiteral("EMPRESA"), QStringLiteral("CODIGO_BANCO"),
                              QStringLiteral("LEI_NUMERO"), QStringLiteral("ANOLEI"),
                              QStringLiteral("MESANO")});
    QStringList periodos{QStringLiteral("99"), QStringLiteral("00")};
    for (int mes = 1; mes <= 12; ++mes)
        periodos << QString::number(mes).rightJustified(2, u'0');
    for (const QString &p : std::as_const(periodos)) {
        bancoNaoOficial(1, "237", 1250, QString::number(ano - 1), p + u'/' + QString::number(ano));
        if (p == u"00")
            bancoNaoOficial(1, "748", 1251, QString::number(ano - 1), p + u'/' + QString::number(ano));
    }
}

} // namespace Demo
