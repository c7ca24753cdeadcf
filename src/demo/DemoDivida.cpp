// The demo's debts: public debts registered before the year and during it with their balances,
// and the active debt (tax and non-tax) registered and written off month by month.

#include "demo/DemoComum.h"

#include <QDate>

namespace Demo {

namespace {

/// The revenue codes the active debt is registered under.
constexpr const char *kCodigosDivida[] = {"1112.02.00.00", "1113.05.01.00", "1112.08.00.00"};

} // namespace

void preencherDivida(QSqlDatabase db, int ano, int escala)
{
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
    const QDate dataLei(ano - 8, 11, 30);
    int codigo = 0;
    auto registrar = [&](const QDate &data, const char *tipo, qint64 valor, int parcelas) {
        ++codigo;
        divida(codigo, 1, QStringLiteral("770"), dataLei, data, tipo, QStringLiteral("DOC-%1").arg(codigo),
               QStringLiteral("1"), centavos(valor * 2), centavos(valor), parcelas,
               centavos(valor / parcelas), data.addMonths(1), QStringLiteral("001"), 1, QStringLiteral("2"),
               1000 + codigo, codigo);
    };
    registrar(QDate(ano - 2, 6, 10), "01", 120000000, 48);
    registrar(QDate(ano - 1, 9, 15), "11", 3500000, 10);
    for (int mes = 1; mes <= 12; ++mes)
        registrar(QDate(ano, mes, 10), "01", 1000000 * (1 + qint64(seq.proximo(50))), 12);

    Insercao saldo(db, QStringLiteral("TCEMT_DIVIDASALDO"),
                   {QStringLiteral("CODDIVIDA"), QStringLiteral("DATAREF"), QStringLiteral("VALOR"),
                    QStringLiteral("QTDPARCELA")});
    saldo(1, QDate(ano - 1, 12, 31), centavos(87500000), 35);
    saldo(2, QDate(ano - 1, 12, 31), centavos(3150000), 9);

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
    Insercao baixaNaoTributaria(db, QStringLiteral("TCEMT_BXDIVNTRIB"),
                                QStringList(colunasBaixa) << QStringLiteral("CODINSC"));
    Insercao baixaTributaria(db, QStringLiteral("TCEMT_BXDIVTRIB"),
                             QStringList(colunasBaixa) << QStringLiteral("TIPO"));
    const char *modalidades[] = {"1", "4", "5"};
    const QString anoLei = QString::number(ano - 8);
    int inscricao = 0;
    int baixa = 0;
    for (int mes = 0; mes <= 12; ++mes) {
        for (int k = 0; k < escala; ++k) {
            ++inscricao;
            // Month 0: the stock registered in December of the year before.
            const QDate data = mes == 0 ? QDate(ano - 1, 12, 1 + int(seq.proximo(28)))
                                        : QDate(ano, mes, 1 + int(seq.proximo(28)));
            const QString codre = QString::fromLatin1(kCodigosDivida[seq.proximo(3)]);
            const QString anoRef = QString::number(data.year() - 1);
            const qint64 valor = 5000 + qint64(seq.proximo(500000));
            naoTributaria(inscricao, 1, data, anoRef, codre, centavos(valor),
                          QStringLiteral("%1/%2").arg(inscricao).arg(data.year()),
                          QStringLiteral("MULTA ADMINISTRATIVA %1").arg(inscricao), 1 + int(seq.proximo(3)));
            tributaria(inscricao, 1, data, anoRef, codre, QStringLiteral("1"), centavos(valor * 3));
            // The write-off: in the month after (the stock in January).
            const QDate dataBaixa = mes == 0 ? QDate(ano, 1, 20) : data.addMonths(1);
            if (dataBaixa.year() != ano)
                continue;
            ++baixa;
            const char *modalidade = modalidades[seq.proximo(3)];
            const QString motivo = QStringLiteral("PAGAMENTO DA INSCRIÇÃO %1").arg(inscricao);
            baixaNaoTributaria(baixa, 1, data, anoRef, codre, modalidade, dataBaixa, centavos(valor / 2),
                               centavos(valor / 20), motivo, 770, anoLei, inscricao);
            baixaTributaria(baixa, 1, data, anoRef, codre, modalidade, dataBaixa, centavos(valor),
                            centavos(valor / 10), motivo, 770, anoLei, QStringLiteral("1"));
        }
    }
}

} // namespace Demo
