// The demo's tenders: three processes of different modalities marked as sent to the court on
// 14 June, so that a "Tempestivos" run on that date writes every procurement file.

#include "demo/DemoComum.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

namespace Demo {

namespace {

/// A tender of the demo: its modality text, judging criterion, state and suppliers.
struct Licitacao
{
    // Tender number and the key of every row written for the tender. It also sets the notice month
    // (2 + numlic), NUMPRO (100 + numlic) and VALOR (1500000 * numlic cents). For example, tender
    // 2 gets a notice on 4 April, NUMPRO 102 and 30000.00.
    int numlic;
    // UTF-16 text, turned into a QString with fromUtf16 and written to LICIT.
    const char16_t *modalidade;
    // Latin-1 text, written to DISCR7.
    const char *criterio;
    // Also picks the second publication's SITUACAOTCE: 9 when comp is 4, 5 otherwise.
    int comp;             ///< 3 closed, 4 annulled
    // Only the first entry decides whether the tender is by lot. When it is, items take the two
    // lots in turn by (i - 1) % 2.
    const char *lotes[2]; ///< the lots of its items (empty: by item)
    // Codes up to 4 also get a certificate row numbered 9000 + code, so supplier 8 of tender 3
    // gets none.
    int fornecedores[2];  ///< DESFOR.CODIF of the participants; the first one wins
};

// Every tender has exactly two suppliers and a single session numbered 1; the loops below index
// both arrays with 0 and 1.
constexpr Licitacao kLicitacoes[] = {
    {1, u"MAT / SERV - CONVITE", "Menor Preco Unitario", 3, {"", ""}, {1, 4}},
    {2, u"PREGÃO PRESENCIAL", "Menor Preco Global", 3, {"001", "002"}, {2, 3}},
    {3, u"DISPENSA DE LICITACAO", "Menor Preco Unitario", 4, {"", ""}, {8, 1}},
};

} // namespace

// The reference rows come first because the tenders, items and documents below name them: cost
// centre 900, products LIC.001/LIC.002, document models 1 and 6, and commission 1.
void preencherLicitacao(QSqlDatabase db, int ano, int escala)
{
    // Every tender's DTENVIO_TCE; the latest homologation, tender 3's on 13 June, falls before it.
    const QDate envio(ano, 6, 14);
    // Two-digit year used in PROCLIC, zero-padded: 2024 gives "24" and 2005 gives "05".
    const QString doAno = QString::number(ano % 100).rightJustified(2, u'0');

    QSqlQuery q(db);
    executarDemo(
        q, QStringLiteral("INSERT INTO CENTROCUSTO (CODCCUSTO, EMPRESA, ORGAO, UNIDADE) VALUES (900, 1, "
                          "'02', '01')"));
    // One PARAMCOPRAS row with ID 1.
    executarDemo(q, QStringLiteral("INSERT INTO PARAMCOPRAS (ID, AGRUPACAO) VALUES (1, '1')"));
    Insercao produto(db, QStringLiteral("CADEST"),
                     {QStringLiteral("CADPRO"), QStringLiteral("DISC1"), QStringLiteral("UNID1"),
                      QStringLiteral("TIPOPRO")});
    // The odd items of each tender use this material; the even items use the service below.
    produto(QStringLiteral("LIC.001"), QStringLiteral("CIMENTO PORTLAND CP II 50 KG"), QStringLiteral("UN"),
            QStringLiteral("M"));
    produto(QStringLiteral("LIC.002"), QStringLiteral("SERVIÇO DE LIMPEZA DE VIAS PÚBLICAS"),
            QStringLiteral("M2"), QStringLiteral("S"));
    // Document models: the notice and the invitation letter.
    executarDemo(
        q, QStringLiteral("INSERT INTO MODELO_RTF (CODIGO, TITULO, CODIGO_TCE) VALUES (1, 'EDITAL', 1)"));
    // Codes 1 and 6 are the TIPO values of the documento rows written per tender below: the notice
    // and the invitation letters.
    executarDemo(
        q,
        QStringLiteral("INSERT INTO MODELO_RTF (CODIGO, TITULO, CODIGO_TCE) VALUES (6, 'CARTA CONVITE', 2)"));
    // The commission's portaria date, 10 January, is earlier than the first notice (4 March);
    // every tender is linked to this commission through LICITCOMISS.
    executarDemo(q, QStringLiteral("INSERT INTO COMISSAO (CODCOMISS, PORTARIA, DATA) VALUES (1, ?, ?)"),
                 {QStringLiteral("015"), QDate(ano, 1, 10)});
    Insercao membro(db, QStringLiteral("MEMBROS"),
                    {QStringLiteral("CODIGO"), QStringLiteral("CODCOMISS"), QStringLiteral("NOME"),
                     QStringLiteral("CPF"), QStringLiteral("CARGO")});
    membro(1, 1, QStringLiteral("ANA PAULA RIBEIRO"), QStringLiteral("529.982.247-25"),
           QStringLiteral("PRESIDENTE"));
    membro(2, 1, QStringLiteral("CARLOS ALBERTO NUNES"), QStringLiteral("111.444.777-35"),
           QStringLiteral("SECRETÁRIO"));
    membro(3, 1, QStringLiteral("MARCOS VINÍCIUS LIMA"), QStringLiteral("123.456.789-09"),
           QStringLiteral("MEMBRO"));

    // Each call passes its values in the order of this column list, so any column added here needs
    // a matching argument in the call below.
    Insercao licitacao(
        db, QStringLiteral("CADLIC"),
        {QStringLiteral("NUMLIC"),        QStringLiteral("EMPRESA"),      QStringLiteral("CODCCUSTO"),
         QStringLiteral("PROCLIC"),       QStringLiteral("NUMPRO"),       QStringLiteral("LICIT"),
         QStringLiteral("DATAE"),         QStringLiteral("DTPUB"),        QStringLiteral("DTENV"),
         QStringLiteral("DTENC"),         QStringLiteral("DTADJ"),        QStringLiteral("DTHOM"),
         QStringLiteral("COMP"),          QStringLiteral("DISCR"),        QStringLiteral("DISCR7"),
         QStringLiteral("REGISTROPRECO"), QStringLiteral("MICROEMPRESA"), QStringLiteral("TLANCE"),
         QStringLiteral("VALOR"),         QStringLiteral("DTENVIO_TCE")});
    // Two publications per tender: the notice and the homologation.
    Insercao publicacao(db, QStringLiteral("PUBLICLIC"),
                        {QStringLiteral("NUMLIC"), QStringLiteral("DTPUB"), QStringLiteral("HORPUB"),
                         QStringLiteral("SITUACAOTCE"), QStringLiteral("NOMPUBL")});
    // ITEM and ITEM_AG get the same number; NUMORC is the running budget request number, whose
    // allocation is set in ICADORC_FIC.
    Insercao item(db, QStringLiteral("CADPROLIC"),
                  {QStringLiteral("NUMLIC"), QStringLiteral("ITEM"), QStringLiteral("ITEM_AG"),
                   QStringLiteral("LOTELIC"), QStringLiteral("CADPRO"), QStringLiteral("ELEMENTO"),
                   QStringLiteral("DESDOBRO"), QStringLiteral("BALCO_TCE"), QStringLiteral("MICROEMPRESA"),
                   QStringLiteral("QUAN1"), QStringLiteral("VAMED1"), QStringLiteral("NUMORC"),
                   QStringLiteral("ITEMORC"), QStringLiteral("CODCCUSTO")});
    Insercao dotacaoItem(db, QStringLiteral("ICADORC_FIC"),
                         {QStringLiteral("NUMORC"), QStringLiteral("ITEM"), QStringLiteral("FICHA")});
    Insercao lote(db, QStringLiteral("CADLOTELIC"),
                  {QStringLiteral("NUMLIC"), QStringLiteral("LOTELIC"), QStringLiteral("DESCR"),
                   QStringLiteral("MICROEMPRESA")});
    // The only session of each tender; participants, certificates, proposals and bids all name
    // session 1.
    Insercao sessao(db, QStringLiteral("CADLIC_SESSAO"),
                    {QStringLiteral("NUMLIC"), QStringLiteral("SESSAO")});
    Insercao participante(db, QStringLiteral("PROLICS"),
                          {QStringLiteral("NUMLIC"), QStringLiteral("SESSAO"), QStringLiteral("CODIF"),
                           QStringLiteral("STATUS")});
    Insercao fornecedorDaLicitacao(db, QStringLiteral("PROLIC"),
                                   {QStringLiteral("NUMLIC"), QStringLiteral("CODIF")});
    Insercao certidao(db, QStringLiteral("DESFORCRC_LIC"),
                      {QStringLiteral("NUMLIC"), QStringLiteral("SESSAO"), QStringLiteral("CODIF"),
                       QStringLiteral("CODCRC")});
    Insercao proposta(db, QStringLiteral("CADPRO_PROPOSTA"),
                      {QStringLiteral("NUMLIC"), QStringLiteral("SESSAO"), QStringLiteral("CODIF"),
                       QStringLiteral("ITEMP"), QStringLiteral("ITEM"), QStringLiteral("LOTELIC"),
                       QStringLiteral("QUAN1")});
    // The price quoted by each supplier for each item. SUBEM marks the winner.
    Insercao valor(db, QStringLiteral("CADPRO"),
                   {QStringLiteral("NUMLIC"), QStringLiteral("CODIF"), QStringLiteral("ITEMP"),
                    QStringLiteral("ULT_SESSAO"), QStringLiteral("CADPRO"), QStringLiteral("PERC"),
                    QStringLiteral("VATO1"), QStringLiteral("VAUN1"), QStringLiteral("SUBEM")});
    // Two bidding rounds per supplier and item. The second round ends at the final amount.
    Insercao lance(db, QStringLiteral("CADPRO_LANCE"),
                   {QStringLiteral("NUMLIC"), QStringLiteral("SESSAO"), QStringLiteral("CODIF"),
                    QStringLiteral("ITEMP"), QStringLiteral("RODADA"), QStringLiteral("PERCL"),
                    QStringLiteral("VATOL")});
    // The final result, which repeats the second-round amount.
    Insercao resultado(db, QStringLiteral("CADPRO_FINAL"),
                       {QStringLiteral("NUMLIC"), QStringLiteral("CODIF"), QStringLiteral("ITEMP"),
                        QStringLiteral("ULT_SESSAO"), QStringLiteral("SUBEM"), QStringLiteral("PERCF"),
                        QStringLiteral("VATOF")});
    Insercao documento(db, QStringLiteral("DOCUMENTOS_RTF"),
                       {QStringLiteral("NUMLIC"), QStringLiteral("TIPO"), QStringLiteral("NUMERO"),
                        QStringLiteral("DATADOC")});
    Insercao comissao(db, QStringLiteral("LICITCOMISS"),
                      {QStringLiteral("CODCOMISS"), QStringLiteral("NUMLIC")});

    // Items per tender grow a little with the scale; the budget request items point at the first
    // budget allocations of the demo.
    const int itens = 2 + qMin(escala, 50) / 25;
    // Running budget request number across all tenders, so each item has its own request. Items
    // per tender: scale 0 to 24 gives 2, 25 to 49 gives 3, and 50 or more gives 4 (qMin caps it).
    int pedido = 0;
    for (const Licitacao &l : kLicitacoes) {
        // Tenders 1, 2 and 3 get notices on 4 March, 4 April and 4 May. The other dates follow:
        // publication +1, delivery +15, closing +16, adjudication +30, homologation +40. Tender 1
        // is homologated on 13 April.
        const QDate edital(ano, 2 + l.numlic, 4);
        const QDate homologacao = edital.addDays(40);
        // PROCLIC pads the number to six digits and adds the year, for example "000001/24"; the
        // remaining arguments follow the column list in order.
        licitacao(l.numlic, 1, 900, QStringLiteral("%1/%2").arg(l.numlic, 6, 10, QChar(u'0')).arg(doAno),
                  100 + l.numlic, QString::fromUtf16(l.modalidade), edital, edital.addDays(1),
                  edital.addDays(15), edital.addDays(16), edital.addDays(30), homologacao, l.comp,
                  QStringLiteral("AQUISIÇÃO DE MATERIAIS E SERVIÇOS PARA A MANUTENÇÃO DE VIAS - PROCESSO %1")
                      .arg(l.numlic),
                  QString::fromLatin1(l.criterio), QStringLiteral("N"), QStringLiteral("1"),
                  QStringLiteral("$"), centavos(1500000 * l.numlic), envio);
        publicacao(l.numlic, edital.addDays(1), QStringLiteral("09:00"), 1,
                   QStringLiteral("DIÁRIO OFICIAL DE CONTAS DO ESTADO"));
        // The homologation's publication situation depends on whether the tender was annulled.
        publicacao(l.numlic, homologacao, QStringLiteral("10:30"), l.comp == 4 ? 9 : 5,
                   QStringLiteral("DIÁRIO OFICIAL DE CONTAS DO ESTADO"));
        sessao(l.numlic, 1);
        comissao(1, l.numlic);
        documento(l.numlic, 1, QStringLiteral("EDITAL %1/%2").arg(l.numlic).arg(ano), edital);
        // Empty lot codes are skipped, so only tender 2 writes its lots "001" and "002".
        for (const char *loteDemo : l.lotes)
            if (*loteDemo)
                lote(l.numlic, QString::fromLatin1(loteDemo),
                     QStringLiteral("LOTE %1 DE MATERIAIS").arg(QString::fromLatin1(loteDemo)),
                     QStringLiteral("N"));
        // Index 0 is the winner, as the prices and SUBEM below show.
        for (int f = 0; f < 2; ++f) {
            const int codif = l.fornecedores[f];
            participante(l.numlic, 1, codif, QStringLiteral("A"));
            fornecedorDaLicitacao(l.numlic, codif);
            if (codif <= 4)
                certidao(l.numlic, 1, codif, 9000 + codif);
            // Only tender 1 writes letters, one per supplier, numbered by the supplier code and
            // dated two days after the notice.
            if (l.numlic == 1) // the invitation letters of the invitation tender
                documento(l.numlic, 6, QString::number(codif), edital.addDays(2));
        }
        for (int i = 1; i <= itens; ++i) {
            // Odd items are the cement material, even items the cleaning service; the product,
            // expense code and unit price follow this choice.
            const bool servico = i % 2 == 0;
            // Tender 2's items 1, 2 and 3 fall in lots "001", "002" and "001". For tenders by item
            // the string is null and LOTELIC is written as a null QVariant.
            const QString loteItem = *l.lotes[0] ? QString::fromLatin1(l.lotes[(i - 1) % 2]) : QString();
            ++pedido;
            // FICHA cycles through 2, 3, 4, 1 as the request number grows: request 1 goes to
            // allocation 2 and request 4 to allocation 1.
            dotacaoItem(pedido, 1, 1 + pedido % 4);
            const qint64 unitario = servico ? 1250 : 3290; // centavos
            // The quantity is 100 times the item number. The estimated unit price is 12.50 for
            // services and 32.90 for materials.
            item(l.numlic, i, i, loteItem.isEmpty() ? QVariant() : QVariant(loteItem),
                 servico ? QStringLiteral("LIC.002") : QStringLiteral("LIC.001"), QStringLiteral("30"),
                 QStringLiteral("00"),
                 servico ? QStringLiteral("339039000000000") : QStringLiteral("339030000010000"),
                 QStringLiteral("N"), 100 * i, centavos(unitario), pedido, 1, 900);
            for (int f = 0; f < 2; ++f) {
                const int codif = l.fornecedores[f];
                // Integer cents, with the winner 5% below the other supplier. Item 1 (material)
                // gives 3290 * 100 = 329000 for the second supplier and 329000 * 95 / 100 = 312550
                // for the winner.
                const qint64 total = unitario * 100 * i * (100 - 5 * (1 - f)) / 100; // the winner is cheaper
                proposta(l.numlic, 1, codif, i, i, loteItem.isEmpty() ? QVariant() : QVariant(loteItem),
                         100 * i);
                // The quoted total is 10.00 above the final amount; VAUN1 repeats the estimated
                // unit price.
                valor(l.numlic, codif, i, 1, servico ? QStringLiteral("LIC.002") : QStringLiteral("LIC.001"),
                      0, centavos(total + 1000), centavos(unitario),
                      f == 0 ? QStringLiteral("1") : QStringLiteral("0"));
                // The first round is 5.00 above the final amount, the second round meets it.
                lance(l.numlic, 1, codif, i, 1, 0, centavos(total + 500));
                lance(l.numlic, 1, codif, i, 2, 0, centavos(total));
                resultado(l.numlic, codif, i, 1, f == 0 ? QStringLiteral("1") : QStringLiteral("0"), 0,
                          centavos(total));
            }
        }
    }
}

} // namespace Demo
