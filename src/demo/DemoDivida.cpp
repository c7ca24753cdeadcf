// The demo's debts: public debts registered before the year and during it with their balances,
// and the active debt (tax and non-tax) registered and written off month by month.

#include "demo/DemoComum.h"

#include <QDate>

namespace Demo {

namespace {

/// The revenue codes the active debt is registered under.
constexpr const char *kCodigosDivida[] = {"1112.02.00.00", "1113.05.01.00", "1112.08.00.00"};

} // namespace

// Public debts, their balances and debt 1's amortisation chain have a fixed size. Only the number
// of active-debt registrations per month follows escala.
void preencherDivida(QSqlDatabase db, int ano, int escala)
{
    // The seed depends only on the year and the scale; for ano = 2024 and escala = 2 it is 2024 ×
    // 17 + 2 = 34410.
    Sequencia seq(quint32(ano) * 17u + quint32(escala));

    // Public debts: a bank loan and a court-ordered payment from before the year, then a loan
    // registered in every month. Law 770 of the prefeitura authorises them.
    Insercao divida(
        db, QStringLiteral("TCEMT_DIVIDAPUBLICA"),
        {QStringLiteral("CODIGO"), QStringLiteral("EMPRESA"), QStringLiteral("LEI"), QStringLiteral("DTLEI"),
         QStringLiteral("DATAINSC"), QStringLiteral("TIPO"), QStringLiteral("NUMDOCUMENTO"),
         QStringLiteral("TIPOMOEDA"), QStringLiteral("VALORAUTORIZADO"), QStringLiteral("VALORCONTRATADO"),
         QStringLiteral("QTDPARCELA"), QStringLiteral("VALORPARCELA"), QStringLiteral("DTPRIMEIRAPARCELA"),
         QStringLiteral("BANCO"), QStringLiteral("CODIF"), QStringLiteral("CONTRATOTITULO"),
         QStringLiteral("NUMINICIAL"), QStringLiteral("SEQPRECATORIO")});
    // Law 770 is dated eight years before the working year; anoLei below uses that same year for
    // the write-offs.
    const QDate dataLei(ano - 8, 11, 30);
    // Shared with the lambda, so debts are numbered in call order: 1 is the bank loan, 2 the
    // court-ordered payment, and 3 to 14 the monthly loans.
    int codigo = 0;
    // The authorised value is twice the contracted one, and the instalment is the contracted value
    // divided by the count with integer division. The first instalment falls one month after
    // registration. For debt 2, 3500000 / 10 gives instalments of 350000.
    auto registrar = [&](const QDate &data, const char *tipo, qint64 valor, int parcelas) {
        ++codigo;
        divida(codigo, 1, QStringLiteral("770"), dataLei, data, tipo, QStringLiteral("DOC-%1").arg(codigo),
               QStringLiteral("1"), centavos(valor * 2), centavos(valor), parcelas,
               centavos(valor / parcelas), data.addMonths(1), QStringLiteral("001"), 1, QStringLiteral("2"),
               1000 + codigo, codigo);
    };
    registrar(QDate(ano - 2, 6, 10), "01", 120000000, 48);
    registrar(QDate(ano - 1, 9, 15), "11", 3500000, 10);
    // Each month's loan is a whole multiple of 1000000, repaid in 12 instalments.
    for (int mes = 1; mes <= 12; ++mes)
        registrar(QDate(ano, mes, 10), "01", 1000000 * (1 + qint64(seq.proximo(50))), 12);

    Insercao saldo(db, QStringLiteral("TCEMT_DIVIDASALDO"),
                   {QStringLiteral("CODDIVIDA"), QStringLiteral("DATAREF"), QStringLiteral("VALOR"),
                    QStringLiteral("QTDPARCELA")});
    // The balances at the end of the previous year are instalments times remaining count: 35 ×
    // 2500000 = 87500000 for debt 1 and 9 × 350000 = 3150000 for debt 2.
    saldo(1, QDate(ano - 1, 12, 31), centavos(87500000), 35);
    saldo(2, QDate(ano - 1, 12, 31), centavos(3150000), 9);

    // The bank loan's service: an amortisation allocation of the prefeitura (4.6.90.71, in the
    // approved budget), a commitment each month for that month's instalment of debt 1, liquidated
    // on the day with the instalment's due date and paid three days later.
    QSqlQuery q(db);
    // The new allocation takes the next code after the highest existing FICHA.
    const int ficha = maiorCodigo(db, QStringLiteral("DESDIS"), QStringLiteral("FICHA")) + 1;
    const QString colunasDotacao =
        QStringLiteral("EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, DESDOBRO");
    // The classification and the other columns are copied from FICHA 1, while the expense type,
    // BALCO, category fields and amount are overridden. If FICHA 1 does not exist, INSERT … SELECT
    // inserts nothing.
    executarDemo(
        q,
        QStringLiteral("INSERT INTO DESDIS (FICHA, %1, CODLO, CFPRO, CATEC, TIPO, CREDITO, EXTRA, BALCO, "
                       "GRUPO_TCE, DOTAC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO) SELECT ?, %1, "
                       "CODLO, CFPRO, '4.6.90.71.00', TIPO, CREDITO, EXTRA, '3111469071', GRUPO_TCE, ?, "
                       "'4', '6', '90', '71' FROM DESDIS WHERE FICHA = 1")
            .arg(colunasDotacao),
        {ficha, centavos(30000000)});
    // The approved-budget row is copied from the DESDIS row just inserted, so the two must run in
    // this order.
    executarDemo(
        q,
        QStringLiteral("INSERT INTO DESORC (FICHA, %1, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DOTAC) "
                       "SELECT FICHA, %1, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DOTAC FROM DESDIS "
                       "WHERE FICHA = ?")
            .arg(colunasDotacao),
        {ficha});
    // A string-typed null, used to leave PKEMPA empty.
    const QVariant nulo{QMetaType::fromType<QString>()};
    Insercao empenho(db, QStringLiteral("DESPES"),
                     {QStringLiteral("PKEMP"), QStringLiteral("PKEMPA"), QStringLiteral("NEMPG"),
                      QStringLiteral("DATAE"), QStringLiteral("TPEM"), QStringLiteral("FICHA"),
                      QStringLiteral("CODIF"), QStringLiteral("VADEM"), QStringLiteral("PRODU"),
                      QStringLiteral("CATEC"), QStringLiteral("CATEGORIA"), QStringLiteral("GRUPO"),
                      QStringLiteral("MODALIDADE"), QStringLiteral("ELEMENTO"), QStringLiteral("DESDOBRO"),
                      QStringLiteral("BALCO_TCE"), QStringLiteral("LICIT"), QStringLiteral("TCEMT_DIVIDA")});
    Insercao liquidacao(db, QStringLiteral("DESSUB"),
                        {QStringLiteral("PKEMP"), QStringLiteral("NUMSUB"), QStringLiteral("DATAE"),
                         QStringLiteral("VADEM"), QStringLiteral("DOC"), QStringLiteral("PRODU"),
                         QStringLiteral("VENCI"), QStringLiteral("PARCELA_DIVIDA"),
                         QStringLiteral("NUMLIQ")});
    Insercao ordem(db, QStringLiteral("ORDPAG"),
                   {QStringLiteral("ORDPG"), QStringLiteral("ORDPGSEQ"), QStringLiteral("DATAE"),
                    QStringLiteral("DTPAG"), QStringLiteral("VALOR"), QStringLiteral("COMP"),
                    QStringLiteral("PRODU")});
    Insercao ordemSub(db, QStringLiteral("SUBORD"),
                      {QStringLiteral("PKEMP"), QStringLiteral("NUMSUB"), QStringLiteral("ORDPG"),
                       QStringLiteral("VALOR")});
    Insercao rateio(db, QStringLiteral("RATEIO_PAGAMENTO"),
                    {QStringLiteral("ID"), QStringLiteral("PKEMP"), QStringLiteral("NUMSUB"),
                     QStringLiteral("ORDPG"), QStringLiteral("DTLAN"), QStringLiteral("VALOR"),
                     QStringLiteral("CONTA"), QStringLiteral("CHEQN")});
    Insercao diario(db, QStringLiteral("CONDIA_TCE"),
                    {QStringLiteral("UG"), QStringLiteral("SEQUENCIA"), QStringLiteral("DATAE"),
                     QStringLiteral("BALCO"), QStringLiteral("DEBIT"), QStringLiteral("CREDI"),
                     QStringLiteral("IE"), QStringLiteral("DISCRI")});
    // Every key continues from the highest one already stored, so these rows follow the existing
    // data.
    int pk = maiorCodigo(db, QStringLiteral("DESPES"), QStringLiteral("PKEMP"));
    int idRateio = maiorCodigo(db, QStringLiteral("RATEIO_PAGAMENTO"), QStringLiteral("ID"));
    int ordpg = maiorCodigo(db, QStringLiteral("ORDPAG"), QStringLiteral("ORDPG"));
    int sequenciaDiario = maiorCodigo(db, QStringLiteral("CONDIA_TCE"), QStringLiteral("SEQUENCIA"));
    // Debt 1 (registered two years before, first instalment a month later): this year's
    // instalments are numbers 19 to 30, of 2,500,000.00 / 48.
    const QString parcela = centavos(120000000 / 48);
    for (int mes = 1; mes <= 12; ++mes) {
        ++pk;
        const QDate data(ano, mes, 5);
        const QString historico =
            QStringLiteral("AMORTIZAÇÃO DO EMPRÉSTIMO DOC-1 - PARCELA %1").arg(18 + mes);
        // The commitment number equals its key, and the last column links the commitment to debt
        // 1.
        empenho(pk, nulo, pk, data, QStringLiteral("OR"), ficha, 1, parcela, historico,
                QStringLiteral("4.6.90.71.00"), QStringLiteral("4"), QStringLiteral("6"),
                QStringLiteral("90"), QStringLiteral("71"), QStringLiteral("00"),
                QStringLiteral("34690710000"), QStringLiteral("DISPENSA DE LICITAÇÃO"), 1);
        ++sequenciaDiario;
        // One journal entry per commitment, with the amount in the credit column and the text
        // naming the commitment's key.
        diario(1, sequenciaDiario, data, QStringLiteral("82221010100"), QStringLiteral("0"), parcela, 0,
               QStringLiteral("EMPENHO %1").arg(pk));
        // Each commitment has a single liquidation, number 1, on the commitment's day. Its due
        // date is the 10th of the month, and PARCELA_DIVIDA 18 + mes ties it to instalment 19 in
        // January through 30 in December.
        liquidacao(pk, 1, data, parcela, QStringLiteral("RECIBO"), historico, QDate(ano, mes, 10), 18 + mes,
                   1);
        ++ordpg;
        const QDate pagamento = data.addDays(3);
        // The same number serves as both ORDPG and ORDPGSEQ.
        ordem(ordpg, ordpg, pagamento, pagamento, parcela, QStringLiteral("S"), historico);
        // Links liquidation (pk, 1) to the order just written.
        ordemSub(pk, 1, ordpg, parcela);
        ++idRateio;
        // The payment is split to account 9501, with cheque text "85" followed by the order
        // number.
        rateio(idRateio, pk, 1, ordpg, pagamento, parcela, 9501, QStringLiteral("85%1").arg(ordpg));
    }

    // Active debt: registrations before the year and in every month, each written off in part a
    // few months later, by modality 1 (law and motive), 4 (with charges) or 5.
    Insercao naoTributaria(db, QStringLiteral("TCEMT_INSCDIVNTRIB"),
                           {QStringLiteral("CODIGO"), QStringLiteral("EMPRESA"),
                            QStringLiteral("DATAINSCRICAO"), QStringLiteral("ANOREF"),
                            QStringLiteral("CODRE"), QStringLiteral("VALOR"), QStringLiteral("PROCESSOTCE"),
                            QStringLiteral("DESCRICAO"), QStringLiteral("CODIF")});
    Insercao tributaria(db, QStringLiteral("TCEMT_INSCDIVTRIB"),
                        {QStringLiteral("CODIGO"), QStringLiteral("EMPRESA"), QStringLiteral("DATAINSCRICAO"),
                         QStringLiteral("ANOREF"), QStringLiteral("CODRE"), QStringLiteral("TIPO"),
                         QStringLiteral("VALOR")});
    const QStringList colunasBaixa{
        QStringLiteral("CODIGO"),  QStringLiteral("EMPRESA"),      QStringLiteral("DTINSC"),
        QStringLiteral("ANOREF"),  QStringLiteral("CODRE"),        QStringLiteral("MODALIDADE"),
        QStringLiteral("DTBAIXA"), QStringLiteral("VLRPRINCIPAL"), QStringLiteral("VLRENCARGOS"),
        QStringLiteral("MOTIVO"),  QStringLiteral("LEI_NUMERO"),   QStringLiteral("ANOLEI")};
    // Both write-off tables share these twelve columns; the non-tax table adds CODINSC and the tax
    // table adds TIPO.
    Insercao baixaNaoTributaria(db, QStringLiteral("TCEMT_BXDIVNTRIB"),
                                QStringList(colunasBaixa) << QStringLiteral("CODINSC"));
    Insercao baixaTributaria(db, QStringLiteral("TCEMT_BXDIVTRIB"),
                             QStringList(colunasBaixa) << QStringLiteral("TIPO"));
    const char *modalidades[] = {"1", "4", "5"};
    const QString anoLei = QString::number(ano - 8);
    int inscricao = 0;
    int baixa = 0;
    // Month 0 plus the 12 months of the year, with escala registrations in each, so an escala of 0
    // writes no active debt.
    for (int mes = 0; mes <= 12; ++mes) {
        for (int k = 0; k < escala; ++k) {
            ++inscricao;
            // Month 0: the stock registered in December of the year before.
            const QDate data = mes == 0 ? QDate(ano - 1, 12, 1 + int(seq.proximo(28)))
                                        : QDate(ano, mes, 1 + int(seq.proximo(28)));
            const QString codre = QString::fromLatin1(kCodigosDivida[seq.proximo(3)]);
            // The reference year is the year before registration, for example 2023 for the
            // December stock when ano = 2024.
            const QString anoRef = QString::number(data.year() - 1);
            const qint64 valor = 5000 + qint64(seq.proximo(500000));
            naoTributaria(inscricao, 1, data, anoRef, codre, centavos(valor),
                          QStringLiteral("%1/%2").arg(inscricao).arg(data.year()),
                          QStringLiteral("MULTA ADMINISTRATIVA %1").arg(inscricao), 1 + int(seq.proximo(3)));
            // The tax registration reuses the key, date and code of the non-tax one, with three
            // times its value.
            tributaria(inscricao, 1, data, anoRef, codre, QStringLiteral("1"), centavos(valor * 3));
            // The write-off: in the month after (the stock in January).
            const QDate dataBaixa = mes == 0 ? QDate(ano, 1, 20) : data.addMonths(1);
            // December's registrations would be written off in January of the next year, so they
            // are skipped. Because the skip happens before ++baixa, write-off codes stay
            // consecutive.
            if (dataBaixa.year() != ano)
                continue;
            ++baixa;
            const char *modalidade = modalidades[seq.proximo(3)];
            const QString motivo = QStringLiteral("PAGAMENTO DA INSCRIÇÃO %1").arg(inscricao);
            // The non-tax write-off takes half the principal and a twentieth as charges, with
            // integer division: a value of 10001 gives 5000 and 500. The tax one takes the full
            // value, a third of its registration, plus a tenth as charges.
            baixaNaoTributaria(baixa, 1, data, anoRef, codre, modalidade, dataBaixa, centavos(valor / 2),
                               centavos(valor / 20), motivo, 770, anoLei, inscricao);
            baixaTributaria(baixa, 1, data, anoRef, codre, modalidade, dataBaixa, centavos(valor),
                            centavos(valor / 10), motivo, 770, anoLei, QStringLiteral("1"));
        }
    }
}

} // namespace Demo
