// The demo's advances, daily allowances and remainders payable: advances to officials with their
// liquidation, rendering of accounts and refunds; allowances paid and some annulled; the
// remainders carried from the year before with their liquidations, payments and cancellations;
// and the remainders registered at the end of the year.

#include "demo/DemoComum.h"

#include <QDate>
#include <QList>

#include <iterator>
#include <utility>

namespace Demo {

namespace {

/// The officials who receive advances and allowances (registration with letters, valid CPF).
struct Servidor
{
    const char *nome;
    const char *cpf;
    const char *matricula;
};

constexpr Servidor kServidores[] = {
    {"ANA PAULA DE SOUZA", "529.982.247-25", "MAT-00123"},
    {"CARLOS ALBERTO LIMA", "111.444.777-35", "MAT-00456"},
    {"JOSÉ RIBEIRO FILHO", "123.456.789-09", "MAT-00789"},
};

/// The allocation of the prefeitura's basic education the advances and allowances are charged to
/// (see the expenditure demo), and the two remainders allocations this file adds.
constexpr int kFichaDespesa = 9701;
constexpr int kFichaRestoProcessado = 9711;
constexpr int kFichaRestoNaoProcessado = 9712;
constexpr int kPrimeiroServidor = 9801;
constexpr int kCaixa = 9500;
constexpr int kBanco = 9501;

/// A negative amount in cents as text ("-12.50").
QString negativo(qint64 c)
{
    return u'-' + centavos(c);
}

} // namespace

void preencherAdiantamento(QSqlDatabase db, int ano, int escala)
{
    Sequencia seq(quint32(ano) * 23u + quint32(escala));
    const QVariant nulo{QMetaType::fromType<QString>()};

    Insercao servidor(db, QStringLiteral("DESFOR"),
                      {QStringLiteral("CODIF"), QStringLiteral("NOME"), QStringLiteral("INSMF"),
                       QStringLiteral("CODTIP"), QStringLiteral("NACIONALIDADE"), QStringLiteral("ENDER"),
                       QStringLiteral("BAIRRO"), QStringLiteral("CEPCI"), QStringLiteral("CODCIDADE"),
                       QStringLiteral("UF"), QStringLiteral("CEP"), QStringLiteral("DTCAD"),
                       QStringLiteral("MATRICULA")});
    const int nServidores = int(std::size(kServidores));
    for (int i = 0; i < nServidores; ++i) {
        const Servidor &s = kServidores[i];
        servidor(kPrimeiroServidor + i, QString::fromUtf8(s.nome), s.cpf, "02", "BRASILEIRA",
                 QStringLiteral("RUA DOS SERVIDORES, %1").arg(10 + i), "CENTRO", QStringLiteral("CUIABÁ"),
                 "5103403", "MT", "78005-000", QDate(ano - 3, 2, 1 + i), s.matricula);
    }

    // Classified as the education allocation the remainders came from.
    Insercao dotacao(db, QStringLiteral("DESDIS"),
                     {QStringLiteral("FICHA"),     QStringLiteral("EMPRESA"),  QStringLiteral("PODER"),
                      QStringLiteral("ORGAO"),     QStringLiteral("UNIDADE"),  QStringLiteral("FUNCAO"),
                      QStringLiteral("SUBFUNCAO"), QStringLiteral("PROGRAMA"), QStringLiteral("PROJATIV"),
                      QStringLiteral("CATEGORIA"), QStringLiteral("GRUPO"),    QStringLiteral("MODALIDADE"),
                      QStringLiteral("ELEMENTO"),  QStringLiteral("DESDOBRO"), QStringLiteral("CODLO"),
                      QStringLiteral("CFPRO"),     QStringLiteral("CATEC"),    QStringLiteral("EXTRA"),
                      QStringLiteral("BALCO"),     QStringLiteral("RPROC"),    QStringLiteral("GRUPO_TCE")});
    for (const bool processado : {true, false})
        dotacao(processado ? kFichaRestoProcessado : kFichaRestoNaoProcessado, 1, "02", "03", "01", "12",
                "366", "0010", "2011", "3", "3", "90", "30", "00", "0203010", "12.366.0010.2011",
                "3.3.90.30.00", "S", processado ? "32110100000" : "32110200000", processado ? "S" : "N",
                "101");

    Insercao empenho(db, QStringLiteral("DESPES"),
                     {QStringLiteral("PKEMP"),     QStringLiteral("PKEMPA"),    QStringLiteral("NEMPG"),
                      QStringLiteral("DATAE"),     QStringLiteral("TPEM"),      QStringLiteral("FICHA"),
                      QStringLiteral("CODIF"),     QStringLiteral("VADEM"),     QStringLiteral("ANULA"),
                      QStringLiteral("DTPAG"),     QStringLiteral("PRODU"),     QStringLiteral("CATEC"),
                      QStringLiteral("CATEGORIA"), QStringLiteral("GRUPO"),     QStringLiteral("MODALIDADE"),
                      QStringLiteral("ELEMENTO"),  QStringLiteral("DESDOBRO"),  QStringLiteral("LICIT"),
                      QStringLiteral("CODLO_ANT"), QStringLiteral("CFPRO_ANT"), QStringLiteral("CATEC_ANT"),
                      QStringLiteral("GRUPO_TCE")});
    Insercao liquidacao(db, QStringLiteral("DESSUB"),
                        {QStringLiteral("PKEMP"), QStringLiteral("NUMSUB"), QStringLiteral("NUMSUBA"),
                         QStringLiteral("DATAE"), QStringLiteral("VADEM"), QStringLiteral("DOC"),
                         QStringLiteral("PRODU"), QStringLiteral("VENCI"), QStringLiteral("DTPAG")});
    Insercao pagamento(db, QStringLiteral("RATEIO_PAGAMENTO"),
                       {QStringLiteral("ID"), QStringLiteral("PKEMP"), QStringLiteral("NUMSUB"),
                        QStringLiteral("DTLAN"), QStringLiteral("VALOR"), QStringLiteral("CONTA")});
    // The budgetary commitments are journalled (the checks before a run compare both).
    Insercao diario(db, QStringLiteral("CONDIA_TCE"),
                    {QStringLiteral("UG"), QStringLiteral("SEQUENCIA"), QStringLiteral("DATAE"),
                     QStringLiteral("BALCO"), QStringLiteral("DEBIT"), QStringLiteral("CREDI"),
                     QStringLiteral("IE"), QStringLiteral("DISCRI")});
    Insercao prestacao(db, QStringLiteral("DESPESAD"),
                       {QStringLiteral("PKEMP"), QStringLiteral("NUMSUB"), QStringLiteral("DTPRESTACAO"),
                        QStringLiteral("MATRICULA")});
    Insercao documento(db, QStringLiteral("DESPESADDOC"),
                       {QStringLiteral("PKEMP"), QStringLiteral("NUMSUB"), QStringLiteral("DOCUM"),
                        QStringLiteral("NOME"), QStringLiteral("PRODU"), QStringLiteral("TOTAL")});
    Insercao diaria(db, QStringLiteral("TCMCE_DIARIA"),
                    {QStringLiteral("PKEMP"), QStringLiteral("CPF"), QStringLiteral("MATRICULA"),
                     QStringLiteral("TIPO_IDENTIF"), QStringLiteral("DT_SAIDA"), QStringLiteral("DT_CHEGADA"),
                     QStringLiteral("VLR_TOTAL"), QStringLiteral("QTD"), QStringLiteral("TIPODIARIA"),
                     QStringLiteral("NATUREZADIARIA"), QStringLiteral("CARGO_CODIGO"),
                     QStringLiteral("DATADOCUMENTODIARIA"), QStringLiteral("CARGOLEICRIACAO"),
                     QStringLiteral("CIDADE"), QStringLiteral("UF"), QStringLiteral("MOTIVO")});
    Insercao registro(db, QStringLiteral("FRESPA"),
                      {QStringLiteral("EMPRESA"), QStringLiteral("PKEMP"), QStringLiteral("NEMPG"),
                       QStringLiteral("DATAE"), QStringLiteral("CODIF"), QStringLiteral("CODLO_ANT"),
                       QStringLiteral("CFPRO_ANT"), QStringLiteral("CFPRO"), QStringLiteral("PROCESSADO"),
                       QStringLiteral("NPROCESSADO")});

    int pk = maiorCodigo(db, QStringLiteral("DESPES"), QStringLiteral("PKEMP"));
    int sequenciaDiario = maiorCodigo(db, QStringLiteral("CONDIA_TCE"), QStringLiteral("SEQUENCIA"));
    int idPagamento = maiorCodigo(db, QStringLiteral("RATEIO_PAGAMENTO"), QStringLiteral("ID"));
    const QString licitacao = QStringLiteral("DISPENSA DE LICITAÇÃO");
    const QString unidadeAnterior = QStringLiteral("0203010");
    const QString funcionalAnterior = QStringLiteral("12.366.0010.2011");
    const QString categoriaAnterior = QStringLiteral("3.3.90.30.00");
    auto journal = [&](const QDate &data, qint64 valor, const QString &texto) {
        ++sequenciaDiario;
        diario(1, sequenciaDiario, data, "82221010100", "0", centavos(valor), 0, texto);
    };

    // Advances and allowances, every month.
    QList<std::pair<int, QDate>> adiantamentosDezembro;
    for (int mes = 1; mes <= 12; ++mes) {
        for (int k = 0; k < escala; ++k) {
            const int quem = int(seq.proximo(quint32(nServidores)));
            const Servidor &s = kServidores[quem];

            // The advance, liquidated and paid the next days, accounted for and partly refunded.
            const int adiantamento = ++pk;
            const qint64 valor = 100000 + qint64(seq.proximo(200)) * 500;
            const QDate data(ano, mes, 3 + k % 5);
            const QString objetivo =
                QStringLiteral("ADIANTAMENTO PARA DESPESAS DE PRONTO PAGAMENTO DA ESCOLA %1")
                    .arg(1 + mes % 4);
            empenho(adiantamento, nulo, adiantamento, data, "AD", kFichaDespesa, kPrimeiroServidor + quem,
                    centavos(valor), "0", nulo, objetivo, "3.3.90.30.00", "3", "3", "90", "30", "00",
                    licitacao, nulo, nulo, nulo, nulo);
            journal(data, valor, QStringLiteral("ADIANTAMENTO %1").arg(adiantamento));
            liquidacao(adiantamento, 1, nulo, data.addDays(1), centavos(valor), "RECIBO", objetivo,
                       data.addDays(1), data.addDays(2));
            prestacao(adiantamento, 1, data.addDays(15), QString::fromLatin1(s.matricula));
            const qint64 gasto = valor - 5000;
            documento(adiantamento, 1, QStringLiteral("NF %1").arg(adiantamento * 10),
                      "PAPELARIA CENTRAL LTDA", "MATERIAL DE EXPEDIENTE", centavos(gasto / 2));
            documento(adiantamento, 1, QStringLiteral("NF %1").arg(adiantamento * 10 + 1),
                      "COMERCIAL DE LIMPEZA LTDA", "MATERIAL DE LIMPEZA", centavos(gasto - gasto / 2));
            empenho(++pk, adiantamento, adiantamento, data.addDays(16), "DA", kFichaDespesa,
                    kPrimeiroServidor + quem, negativo(5000), "0", nulo,
                    QStringLiteral("DEVOLUÇÃO DO SALDO DO ADIANTAMENTO %1").arg(adiantamento), "3.3.90.30.00",
                    "3", "3", "90", "30", "00", licitacao, nulo, nulo, nulo, nulo);
            if (mes >= 11)
                adiantamentosDezembro << std::pair{adiantamento, data};

            // The allowance: by registration or by CPF, paid a week later; one in three (the first of each
            // month) annulled in part.
            const int empDiaria = ++pk;
            const int dias = 1 + int(seq.proximo(4));
            const qint64 valorDiaria = qint64(dias) * 18000;
            const QDate saida(ano, mes, 10 + k % 5);
            const QString motivo = QStringLiteral("PARTICIPAÇÃO EM CURSO DE CAPACITAÇÃO NA CAPITAL");
            const bool anulada = k % 3 == 0;
            empenho(empDiaria, nulo, empDiaria, saida.addDays(-2), "OR", kFichaDespesa,
                    kPrimeiroServidor + quem, centavos(valorDiaria),
                    anulada ? centavos(9000) : QStringLiteral("0"), saida.addDays(-1),
                    QStringLiteral("DIÁRIAS DE %1").arg(QString::fromUtf8(s.nome)), "3.3.90.14.00", "3", "3",
                    "90", "14", "00", licitacao, nulo, nulo, nulo, nulo);
            journal(saida.addDays(-2), valorDiaria, QStringLiteral("DIÁRIAS %1").arg(empDiaria));
            const bool porMatricula = (mes + k) % 2 == 0;
            diaria(empDiaria, s.cpf, s.matricula, porMatricula ? "1" : "2", saida, saida.addDays(dias),
                   centavos(valorDiaria), QStringLiteral("%1.0").arg(dias),
                   QStringLiteral("1 - Diária integral"), QStringLiteral("01 - Capacitação"), "123456",
                   saida.addDays(-3), "4521", "SINOP", "MT", motivo);
        }
    }

    // Remainders of the year before: commitments of earlier years under the remainders
    // allocations, processed ones liquidated then.
    QList<int> restos;
    const int nRestos = 4 * escala;
    for (int i = 0; i < nRestos; ++i) {
        const bool processado = i % 2 == 0;
        const int resto = ++pk;
        const QDate data(ano - 1, 3 + i % 9, 1 + int(seq.proximo(28)));
        const qint64 valor = 500000 + qint64(seq.proximo(1000)) * 1000;
        empenho(resto, nulo, 8000 + i, data, "OR",
                processado ? kFichaRestoProcessado : kFichaRestoNaoProcessado, 1 + i % 5, centavos(valor),
                "0", nulo, QStringLiteral("AQUISIÇÃO DE MATERIAL ESCOLAR - RESTO A PAGAR %1").arg(8000 + i),
                "3.3.90.30.00", "3", "3", "90", "30", "00", licitacao, unidadeAnterior, funcionalAnterior,
                categoriaAnterior, "101");
        if (processado)
            liquidacao(resto, 1, nulo, data.addDays(10), centavos(valor), "NOTA FISCAL", "MATERIAL ENTREGUE",
                       data.addDays(40), nulo);
        restos << resto;
    }

    // Their movements in the year: liquidations and payments, in cash and through the bank, some
    // reversed or annulled, and cancellations.
    // Each month a processed remainder is paid on its liquidation of the year before and one not
    // processed is liquidated and paid.
    for (int mes = 1; mes <= 12; ++mes) {
        for (int k = 0; k < escala; ++k) {
            const int par = 2 * (((mes - 1) * escala + k) % (nRestos / 2));
            const QDate data(ano, mes, 8 + k % 10);
            const int conta = mes % 2 == 1 ? kCaixa : kBanco;
            for (const int indice : {par, par + 1}) {
                const int resto = restos[indice];
                const bool processado = indice % 2 == 0;
                const int numsub = 10 + mes;
                const qint64 parcela = 20000 + qint64(seq.proximo(100)) * 100;
                const int paga = processado ? 1 : numsub;
                if (!processado)
                    liquidacao(resto, numsub, nulo, data, centavos(parcela), "NOTA FISCAL",
                               QStringLiteral("LIQUIDAÇÃO DO RESTO %1").arg(8000 + indice), data.addDays(10),
                               data.addDays(1));
                pagamento(++idPagamento, resto, paga, data.addDays(1), centavos(parcela), conta);
                if (mes % 3 == 0)
                    pagamento(++idPagamento, resto, paga, data.addDays(3), negativo(parcela / 2), conta);
                if (!processado && mes % 4 == 0)
                    liquidacao(resto, numsub + 20, numsub, data.addDays(4), negativo(parcela / 4),
                               "NOTA FISCAL", QStringLiteral("ESTORNO DA LIQUIDAÇÃO %1").arg(numsub), nulo,
                               nulo);
                if (mes % 2 == 0)
                    empenho(++pk, resto, 8000 + indice, data.addDays(5), "AN",
                            processado ? kFichaRestoProcessado : kFichaRestoNaoProcessado, 1 + indice % 5,
                            negativo(10000), "0", nulo, QStringLiteral("CANCELAMENTO PARCIAL POR PRESCRIÇÃO"),
                            "3.3.90.30.00", "3", "3", "90", "30", "00", licitacao, unidadeAnterior,
                            funcionalAnterior, categoriaAnterior, "101");
            }
        }
    }

    // The remainders registered at the end of the year: the advances of the last two months,
    // part processed and part not.
    for (const auto &[adiantamento, data] : adiantamentosDezembro)
        registro(1, adiantamento, adiantamento, data, kPrimeiroServidor, unidadeAnterior, nulo,
                 funcionalAnterior, centavos(20000), centavos(15000));
}

} // namespace Demo
