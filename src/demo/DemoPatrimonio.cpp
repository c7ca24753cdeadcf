// Demo data of the asset files: movable goods and real estate owned before the year and bought
// month by month (with the commitments that paid them), write-offs of every kind in every month,
// and goods lent for use. Asset codes stay below 100000 (the revaluation demo uses the others).

#include "demo/DemoComum.h"

#include <QDate>
#include <QSqlRecord>

namespace Demo {

namespace {

// Ledger accounts written to BALCO_PAT by incluir: kContaMovel for movable goods, kContaImovel for
// real estate.
const QString kContaMovel = QStringLiteral("331110101");
const QString kContaImovel = QStringLiteral("331210101");

/// Write-off reasons: the movable ones cover every movable modality, the others every real
/// estate one.
struct MotivoDemo
{
    // Stored in PT_CADBAI, and written as CODIGO_BAI_PAT and CODIGO_BAI_MOV when an asset is
    // written off with this reason.
    int codigo;
    const char16_t *descricao;
    bool venda; ///< the write-off names the tender that sold the asset
};
// Codes 11 to 17. The write-off loop picks one by indice % 7, so consecutive write-offs cycle
// through them all.
constexpr MotivoDemo kMotivosMoveis[] = {
    {11, u"VENDA EM LEILÃO", true},
    {12, u"Doação a entidade filantrópica", false},
    {13, u"FURTO", false},
    {14, u"INCINERAÇÃO", false},
    {15, u"OBSOLESCÊNCIA", false},
    {16, u"PERMUTA", false},
    {17, u"DEVOLUÇÃO AO FORNECEDOR", false},
};
// Codes 21 to 26. The write-off loop picks one by indice % 6.
constexpr MotivoDemo kMotivosImoveis[] = {
    {21, u"PERMUTA DE ÁREA", false},    {22, u"DAÇÃO EM PAGAMENTO", false}, {23, u"DOAÇÃO AO ESTADO", false},
    {24, u"ALIENAÇÃO POR VENDA", true}, {25, u"DEVOLUÇÃO", false},          {26, u"DEMOLIÇÃO", false},
};

// Picked by codigo % 6. For example, asset 7 gets index 1, the office desk.
constexpr const char16_t *kDescricoesMoveis[] = {
    u"COMPUTADOR DESKTOP COM MONITOR", u"MESA DE ESCRITÓRIO EM MDF", u"CADEIRA GIRATÓRIA",
    u"AR CONDICIONADO 12.000 BTUS",    u"IMPRESSORA MULTIFUNCIONAL", u"ARMÁRIO DE AÇO 2 PORTAS",
};
// Picked by codigo % 3, so consecutive real estate codes rotate through the three descriptions.
constexpr const char16_t *kDescricoesImoveis[] = {
    u"TERRENO URBANO QUADRA 12 LOTE 4",
    u"PRÉDIO DA ESCOLA MUNICIPAL",
    u"POSTO DE SAÚDE DO BAIRRO NOVO",
};

// An empty string becomes a typed null, so the column gets NULL rather than an empty text.
QVariant texto(const QString &t)
{
    return t.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t);
}
// An invalid date becomes a typed null date. incluir passes QDate() for DTPAG_PAT, so that column
// starts NULL until a write-off updates it.
QVariant data(const QDate &d)
{
    return d.isValid() ? QVariant(d) : QVariant(QMetaType::fromType<QDate>());
}
// Zero becomes a typed null int. A missing supplier (code 0) or an unused commitment number is
// therefore stored as NULL.
QVariant inteiro(int i)
{
    return i ? QVariant(i) : QVariant(QMetaType::fromType<int>());
}

/// A value read by `sql`, or an invalid variant when it has no rows.
QVariantList primeiraLinha(QSqlDatabase db, const QString &sql, const QVariantList &valores = {})
{
    QSqlQuery q(db);
    executarDemo(q, sql, valores);
    // The list stays empty when the query returns no row. Otherwise it holds every column of the
    // first row, in select order.
    QVariantList l;
    if (q.next())
        for (int i = 0; i < q.record().count(); ++i)
            l << q.value(i);
    return l;
}

} // namespace

void preencherPatrimonio(QSqlDatabase db, int ano, int escala)
{
    // The seed combines year and scale. For example, ano 2024 and escala 2 give 2024 * 13 + 2 =
    // 26314.
    Sequencia seq(quint32(ano) * 13u + quint32(escala));
    // A typed null for the movement's text columns that acquisitions leave empty.
    const QVariant nulo(QMetaType::fromType<QString>());

    // Destination 11 belongs to entity 1 and destination 12 to entity 2. Sectors 11 and 12 hang
    // under 11 and sector 13 under 12, which is why the entity-2 asset below uses sector 13.
    Insercao destino(db, QStringLiteral("PT_CADPATD"),
                     {QStringLiteral("CODIGO_DES"), QStringLiteral("EMPRESA_DES"),
                      QStringLiteral("ORGAO_DES"), QStringLiteral("UNIDADE_DES")});
    destino(11, 1, "02", "01");
    destino(12, 2, "01", "01");
    Insercao setor(
        db, QStringLiteral("PT_CADPATS"),
        {QStringLiteral("CODIGO_SET"), QStringLiteral("CODIGO_DES_SET"), QStringLiteral("NOSET_SET")});
    setor(11, 11, QStringLiteral("SECRETARIA DE ADMINISTRAÇÃO"));
    setor(12, 11, QStringLiteral("GARAGEM MUNICIPAL"));
    setor(13, 12, QStringLiteral("PLENÁRIO DA CÂMARA"));
    // All thirteen reasons are registered here, so every code used later by a write-off already
    // exists.
    Insercao motivo(db, QStringLiteral("PT_CADBAI"),
                    {QStringLiteral("CODIGO_BAI"), QStringLiteral("DESCRICAO_BAI")});
    for (const MotivoDemo &m : kMotivosMoveis)
        motivo(m.codigo, QString::fromUtf16(m.descricao));
    for (const MotivoDemo &m : kMotivosImoveis)
        motivo(m.codigo, QString::fromUtf16(m.descricao));

    // What the other modules of the demo already hold: the supplier who buys and supplies, the
    // registry office, the law that authorises, the tender that sells.
    const QVariantList fornecedor = primeiraLinha(
        db, QStringLiteral("SELECT FIRST 1 CODIF FROM DESFOR WHERE INSMF IS NOT NULL ORDER BY CODIF"));
    const QVariantList cartorio = primeiraLinha(
        db, QStringLiteral("SELECT FIRST 1 SKIP 1 CODIF FROM DESFOR WHERE INSMF IS NOT NULL ORDER BY CODIF"));
    const QVariantList lei = primeiraLinha(
        db, QStringLiteral("SELECT FIRST 1 LEI_NUMERO FROM TCEMT_LEI WHERE EMPRESA = 1 ORDER BY LEI_NUMERO"));
    const QVariantList licitacao =
        primeiraLinha(db, QStringLiteral("SELECT FIRST 1 NUMLIC, PROCLIC FROM CADLIC ORDER BY NUMLIC"));
    // A code of 0 is later turned into NULL by inteiro.
    const int codFornecedor = fornecedor.isEmpty() ? 0 : fornecedor[0].toInt();
    const int codCartorio = cartorio.isEmpty() ? codFornecedor : cartorio[0].toInt();
    // The law number is left-padded with zeros to five digits. For example, 123 becomes "00123".
    const QString numLei =
        lei.isEmpty() ? QString() : QString::number(lei[0].toInt()).rightJustified(5, u'0');
    // Tender number and process are empty when there is no tender, so texto stores NULL in the
    // sale write-offs.
    const QString numLic = licitacao.isEmpty() ? QString() : licitacao[0].toString();
    const QString procLic = licitacao.isEmpty() ? QString() : licitacao[1].toString();

    // The column order here must match the argument order of the bem call in incluir.
    Insercao bem(db, QStringLiteral("PT_CADPAT"),
                 {QStringLiteral("CODIGO_PAT"),      QStringLiteral("EMPRESA_PAT"),
                  QStringLiteral("CODIGO_GRU_PAT"),  QStringLiteral("CHAPA_PAT"),
                  QStringLiteral("DISCR_PAT"),       QStringLiteral("PROPRI_PAT"),
                  QStringLiteral("OBS_PAT"),         QStringLiteral("DATAE_PAT"),
                  QStringLiteral("ORIG_PAT"),        QStringLiteral("ORIGTIPO_PAT"),
                  QStringLiteral("BALCO_PAT"),       QStringLiteral("DTPAG_PAT"),
                  QStringLiteral("CODIGO_BAI_PAT"),  QStringLiteral("CPFCNPJ_DOACAO_PAT"),
                  QStringLiteral("NOME_DOACAO_PAT"), QStringLiteral("LEI_PAT"),
                  QStringLiteral("DATA_LEI_PAT"),    QStringLiteral("DTPRAZOCOM_PAT"),
                  QStringLiteral("NEMPG_PAT"),       QStringLiteral("NOTA_PAT"),
                  QStringLiteral("CODIGO_CAR_PAT"),  QStringLiteral("CODIGO_FOR_PAT"),
                  QStringLiteral("CODIGO_SET_PAT")});
    Insercao movimento(db, QStringLiteral("PT_MOVBEM"),
                       {QStringLiteral("CODIGO_PAT_MOV"), QStringLiteral("TIPO_MOV"),
                        QStringLiteral("DATA_MOV"), QStringLiteral("VALOR_MOV"),
                        QStringLiteral("CODIGO_BAI_MOV"), QStringLiteral("PROCLIC_MOV"),
                        QStringLiteral("NUMLIC_MOV"), QStringLiteral("DOCUMENTO_MOV"),
                        QStringLiteral("BOLETIM_OCORRENCIA_MOV"), QStringLiteral("PROC_ADM_MOV")});
    // Links a bought movable asset to the commitment that paid it.
    Insercao empenhoDoBem(db, QStringLiteral("PT_CADPAT_EMPEN"),
                          {QStringLiteral("CODIGO_PAT_PTE"), QStringLiteral("PKEMP_PTE"),
                           QStringLiteral("NEMPG_PTE"), QStringLiteral("ANOEMP_PTE")});

    /// One asset with its acquisition movement; the fields a kind of asset does not use are null.
    struct Bem
    {
        int empresa = 1;
        bool movel = true;
        QString origem = QStringLiteral("C");
        QString origemTipo;
        QDate aquisicao;
        QString lei;
        QDate dataLei;
        QDate prazo;
        int nempg = 0;
        int setor = 11;
    };
    // Shared counter behind every asset of this file. Assets are numbered 1, 2, 3… in insertion
    // order, and incluir returns the new code.
    int codigo = 0;
    auto incluir = [&](const Bem &b) {
        ++codigo;
        // Only origin "D" fills the donor's CNPJ and name; other origins leave both NULL.
        const bool doacao = b.origem == u"D";
        const QString descricao =
            b.movel ? QString::fromUtf16(kDescricoesMoveis[codigo % std::size(kDescricoesMoveis)])
                    : QString::fromUtf16(kDescricoesImoveis[codigo % std::size(kDescricoesImoveis)]);
        // Movable goods fall in groups 1 to 5 by codigo % 5; real estate always uses group 9. The
        // plate is the code padded to six digits (42 becomes "000042"). Only real estate gets an
        // address and a registry office. Write-off date and reason start NULL.
        bem(codigo, b.empresa, b.movel ? 1 + codigo % 5 : 9, QString::number(codigo).rightJustified(6, u'0'),
            descricao,
            b.movel ? QVariant(QMetaType::fromType<QString>())
                    : QVariant(QStringLiteral("RUA DAS PALMEIRAS, %1").arg(codigo)),
            QStringLiteral("Incorporado conforme processo %1").arg(codigo), b.aquisicao, b.origem,
            texto(b.origemTipo), b.movel ? kContaMovel : kContaImovel, data(QDate()), inteiro(0),
            texto(doacao ? QStringLiteral("04.252.011/0001-10") : QString()),
            texto(doacao ? QStringLiteral("ASSOCIAÇÃO DOS AMIGOS DO MUNICÍPIO") : QString()), texto(b.lei),
            data(b.dataLei), data(b.prazo), inteiro(b.nempg), QString::number(1000 + codigo),
            inteiro(b.movel ? 0 : codCartorio), inteiro(codFornecedor), b.setor);
        // Every asset gets an acquisition movement "A" on its acquisition date. The amount is
        // based on 50000 plus a draw from seq, passed through centavos.
        movimento(codigo, "A", b.aquisicao, centavos(50000 + qint64(seq.proximo(5000000))), inteiro(0), nulo,
                  nulo, nulo, nulo, nulo);
        return codigo;
    };
    // For example, law "00123" with ano 2024 gives "00123/2019". It stays empty when no law
    // exists.
    const QString leiImovel = numLei.isEmpty() ? QString() : numLei + u'/' + QString::number(ano - 5);

    // Owned before the year: movable goods of every origin and real estate.
    const char *origens[] = {"C", "D", "F", "I"};
    // This loop makes 4 * escala movable goods. Origin cycles C, D, F, I; the year steps back by k
    // % 3 and the month is 1 + k % 12. For example, k = 5 gives origin D on the 10th of June, ano
    // - 3. Only k = 1 goes to entity 2.
    for (int k = 0; k < 4 * escala; ++k) {
        Bem b;
        b.origem = QString::fromLatin1(origens[k % 4]);
        b.aquisicao = QDate(ano - 1 - k % 3, 1 + k % 12, 10);
        if (k == 1) {
            b.empresa = 2;
            b.setor = 13;
        }
        incluir(b);
    }
    // One real estate per unit of scale, alternating purchase "C" and "P", acquired in months 3 to
    // 11 of ano - 2.
    for (int k = 0; k < escala; ++k) {
        Bem b;
        b.movel = false;
        b.origem = k % 2 ? QStringLiteral("P") : QStringLiteral("C");
        b.aquisicao = QDate(ano - 2, 3 + k % 9, 15);
        b.lei = leiImovel;
        incluir(b);
    }

    // Lent for use before the year: a ceded vehicle, ceded land, and goods received on loan.
    auto termo = [](int numero, const QDate &d) -> QString {
        // For example, termo(3, a date in 2023) gives "00003/2023".
        return QString::number(numero).rightJustified(5, u'0') + u'/' + QString::number(d.year());
    };
    {
        // The same Bem is reused for all three assets. Setor 12, origin "O" and the deadline set
        // here carry over to the land and the received goods unless reassigned.
        Bem b;
        b.origem = QStringLiteral("O");
        b.origemTipo = QStringLiteral("CEDIDO");
        b.aquisicao = QDate(ano - 3, 4, 2);
        b.dataLei = QDate(ano - 1, 5, 10);
        b.prazo = QDate(ano + 1, 5, 9);
        b.lei = termo(3, b.dataLei);
        b.setor = 12;
        incluir(b);
        // The ceded land keeps "CEDIDO", setor 12 and the vehicle's deadline; only kind, dates and
        // term change.
        b.movel = false;
        b.aquisicao = QDate(ano - 2, 8, 1);
        b.dataLei = QDate(ano - 2, 8, 1);
        b.lei = termo(4, b.dataLei);
        incluir(b);
        b.movel = true;
        b.origemTipo = QStringLiteral("RECEBIDO");
        b.aquisicao = QDate(ano - 1, 9, 20);
        b.dataLei = QDate(ano - 1, 9, 20);
        b.lei = termo(5, b.dataLei);
        incluir(b);
    }

    // One query object is re-executed each month. next() reads the single row of the current
    // execution.
    QSqlQuery empenhoDoMes(db);
    // Term numbers 3, 4 and 5 were used before the year, so the monthly terms start at 11.
    int numeroTermo = 10;
    for (int mes = 1; mes <= 12; ++mes) {
        // The month's first commitment of entity 1 pays the goods bought in the month.
        executarDemo(
            empenhoDoMes,
            QStringLiteral("SELECT FIRST 1 A.PKEMP, A.NEMPG, A.DATAE FROM DESPES A INNER JOIN DESDIS D ON "
                           "D.FICHA = A.FICHA WHERE D.EMPRESA = 1 AND A.VADEM > 0 AND A.TPEM <> 'EX' AND "
                           "A.DATAE BETWEEN ? AND ? ORDER BY A.PKEMP"),
            {QDate(ano, mes, 1), QDate(ano, mes, 1).addMonths(1).addDays(-1)});
        // In a month without a commitment, pkemp and nempg are 0 and the date falls back to the
        // 1st. No PT_CADPAT_EMPEN row is written, and NEMPG_PAT becomes NULL.
        const bool temEmpenho = empenhoDoMes.next();
        const int pkemp = temEmpenho ? empenhoDoMes.value(0).toInt() : 0;
        const int nempg = temEmpenho ? empenhoDoMes.value(1).toInt() : 0;
        const QDate dataEmpenho = temEmpenho ? empenhoDoMes.value(2).toDate() : QDate(ano, mes, 1);

        for (int k = 0; k < escala; ++k) {
            // The purchase day is the commitment's day plus k % 3, capped at 28 so it is valid in
            // any month. For example, the 27th with k = 2 gives 28.
            const QDate dia = QDate(ano, mes, qMin(28, dataEmpenho.day() + k % 3));
            // Bought in the month: movable goods and real estate with their commitment.
            Bem comprado;
            comprado.aquisicao = dia;
            const int movel = incluir(comprado);
            // Only the movable purchase gets a link row; the real estate bought alongside carries
            // just the commitment number in NEMPG_PAT.
            if (temEmpenho)
                empenhoDoBem(movel, pkemp, nempg, QString::number(ano));
            Bem imovel;
            imovel.movel = false;
            imovel.aquisicao = dia;
            imovel.nempg = nempg;
            imovel.lei = leiImovel;
            incluir(imovel);

            // Lent for use in the month: ceded goods and received real estate.
            Bem cedido;
            cedido.origem = QStringLiteral("O");
            cedido.origemTipo = QStringLiteral("CEDIDO");
            cedido.aquisicao = dia;
            cedido.dataLei = dia;
            // The loan lasts two years from the term date.
            cedido.prazo = dia.addYears(2);
            cedido.lei = termo(++numeroTermo, dia);
            incluir(cedido);
            // The copy keeps the term date and deadline and gets the next term number. For
            // example, the first loop pass uses 11 for the ceded goods and 12 for the received
            // real estate.
            Bem recebido = cedido;
            recebido.movel = false;
            recebido.origemTipo = QStringLiteral("RECEBIDO");
            recebido.lei = termo(++numeroTermo, dia);
            incluir(recebido);

            // Written off in the month: goods owned for two years, every reason in turn.
            const int indice = (mes - 1) * escala + k;
            // indice cycles through the reasons. For example, escala 2, mes 4 and k 1 give indice
            // 7, which selects movable reason 11 (7 % 7 = 0) and real estate reason 22 (7 % 6 =
            // 1).
            for (const bool ehMovel : {true, false}) {
                const MotivoDemo &m = ehMovel ? kMotivosMoveis[indice % std::size(kMotivosMoveis)]
                                              : kMotivosImoveis[indice % std::size(kMotivosImoveis)];
                Bem antigo;
                antigo.movel = ehMovel;
                // Acquired on the 3rd of the same month two years earlier and written off on the
                // 20th, so the write-off always follows the acquisition.
                antigo.aquisicao = QDate(ano - 2, mes, 3);
                antigo.lei = ehMovel ? QString() : leiImovel;
                const int c = incluir(antigo);
                const QDate baixa(ano, mes, 20);
                QSqlQuery q(db);
                // incluir inserts write-off date and reason as NULL, so they are filled in
                // afterwards for the asset just created.
                executarDemo(
                    q,
                    QStringLiteral(
                        "UPDATE PT_CADPAT SET DTPAG_PAT = ?, CODIGO_BAI_PAT = ? WHERE CODIGO_PAT = ?"),
                    {baixa, m.codigo, c});
                // Only reason 13 matches. Its movement then carries occurrence and process numbers
                // built from code and year, e.g. "BO-57/2024".
                const bool furto = QString::fromUtf16(m.descricao).contains(u"FURTO");
                // The write-off movement is recorded as a negative amount by prefixing '-'. Tender
                // fields are filled only for reasons marked venda (11 and 24), while the law
                // number goes into DOCUMENTO_MOV for every reason.
                movimento(c, "B", baixa, u'-' + centavos(10000 + qint64(seq.proximo(900000))), m.codigo,
                          texto(m.venda ? procLic : QString()), texto(m.venda ? numLic : QString()),
                          texto(numLei),
                          texto(furto ? QStringLiteral("BO-%1/%2").arg(c).arg(ano) : QString()),
                          texto(furto ? QStringLiteral("PA-%1/%2").arg(c).arg(ano) : QString()));
            }
        }
    }
}

} // namespace Demo
