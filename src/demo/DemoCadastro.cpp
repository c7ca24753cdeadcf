// The demo's suppliers' partners and sanctions, and the entity's officials.

#include "demo/DemoComum.h"

#include <QDate>

namespace Demo {

namespace {

/// A supplier registered in the demo year: a company and the person who is its partner.
struct FornecedorNovo
{
    int codigo;
    int mes, dia; // registration in the demo year
    // Kept in UTF-16 so that accented names reach NOME unchanged.
    const char16_t *nome;
    const char *documento;
    const char *codtip;      // '01' company, '02' person
    // Null for people. The lambda `texto` then binds a typed null.
    const char *tipoEmpresa; // the court's company type (companies only)
    const char *porte;       // 'ME', 'EPP' or none
    const char *simples;     // simple-tax option, when recorded
    const char *telefone;
};

// Suppliers registered in January, March and December, each company with its partner (above the
// codes of the suppliers the other fillers write).
constexpr FornecedorNovo kFornecedoresNovos[] = {
    {9501, 1, 15, u"DISTRIBUIDORA PANTANAL DE MEDICAMENTOS LTDA", "17.283.945/0001-60", "01", "1", "ME", "S",
     "6536241100"},
    {9502, 1, 15, u"ANTÔNIO PEREIRA LIMA", "123.456.789-09", "02", nullptr, nullptr, nullptr, "65999120011"},
    {9503, 3, 11, u"CONSTRUTORA RIO CUIABÁ LTDA", "28.495.061/0001-96", "01", "2", "EPP", nullptr,
     "6536242200"},
    {9504, 3, 11, u"LUCIANA FERREIRA GOMES", "234.567.891-73", "02", nullptr, nullptr, nullptr,
     "65999120022"},
    {9505, 12, 4, u"TRANSPORTES CHAPADA DOS GUIMARÃES S.A.", "39.506.172/0001-77", "01", "3", "ME", "S",
     "6536243300"},
    {9506, 12, 4, u"ROBERTO CARLOS ALVES", "456.789.123-64", "02", nullptr, nullptr, nullptr, "65999120033"},
};

/// An official and his periods in office: what the officials' files read.
struct Responsavel
{
    // The key that kAtividades uses to refer to this official.
    const char *matricula;
    const char16_t *nome;
    const char *rg;
    bool casado;
    // Null for everyone except the second official. `texto` turns it into a null CRC.
    const char *crc;
};

// The loop numbers these from 1 in this order. The position gives each official a distinct address
// number, phone ending and email.
constexpr Responsavel kResponsaveis[] = {
    {"000101", u"JOAQUIM BATISTA DE ARRUDA", "1234567-8", true, nullptr},
    {"000102", u"SANDRA REGINA CAMPOS", "2345678-9", false, "MT-012345/O-8"},
    {"000103", u"MARCOS VINÍCIUS DUARTE", "3456789-0", true, nullptr},
    {"000104", u"HELENA MARIA ROCHA", "4567890-1", false, nullptr},
};

// One start or end of an official's period.
struct Atividade
{
    // Written to TCEMT_RESPATIV.CODIGO. The debts and declared assets below refer to it as
    // CODATIV.
    int codigo;
    const char *matricula;
    const char *tipoResponsavel; // the court's kind of official
    const char *tipoAtividade;   // '1' start, '2' end
    int mes, dia;
    const char *orgao;
    bool ordenador;
};

// Starts in January and March, ends in December.
constexpr Atividade kAtividades[] = {
    {1, "000101", "01", "1", 1, 1, "02", true},    {2, "000104", "05", "1", 1, 2, "02", true},
    {3, "000102", "06", "1", 3, 4, "02", false},   {4, "000103", "03", "1", 3, 15, "03", true},
    {5, "000102", "06", "2", 12, 20, "02", false}, {6, "000103", "03", "2", 12, 31, "03", true},
};

} // namespace

void preencherCadastro(QSqlDatabase db, int ano, int escala)
{
    // A null of string type, so null columns bind as typed nulls. `texto` returns it for a null
    // pointer and otherwise returns the Latin-1 text.
    const QVariant nulo{QMetaType::fromType<QString>()};
    auto texto = [&](const char *t) { return t ? QVariant(QString::fromLatin1(t)) : nulo; };

    // ---- suppliers registered in the year, and partners
    Insercao fornecedor(db, QStringLiteral("DESFOR"),
                        {QStringLiteral("CODIF"), QStringLiteral("NOME"), QStringLiteral("INSMF"),
                         QStringLiteral("CODTIP"), QStringLiteral("TIPO_EMPRESA_TCE"),
                         QStringLiteral("TIPO_EMPRESA"), QStringLiteral("SIMPLESNACIONAL"),
                         QStringLiteral("NACIONALIDADE"), QStringLiteral("ENDER"), QStringLiteral("NUMERO"),
                         QStringLiteral("BAIRRO"), QStringLiteral("CEPCI"), QStringLiteral("CODCIDADE"),
                         QStringLiteral("UF"), QStringLiteral("CEP"), QStringLiteral("TELEF"),
                         QStringLiteral("EMAIL"), QStringLiteral("INSCIM"), QStringLiteral("DTCAD")});
    for (const FornecedorNovo &f : kFornecedoresNovos) {
        // Only companies get an INSCIM, which is their code times 7: 9501 gives 66507. People get
        // null.
        const bool empresa = qstrcmp(f.codtip, "01") == 0;
        // NUMERO is 1000 plus the last two digits of the code, so 9503 gives 1003.
        fornecedor(f.codigo, QString::fromUtf16(f.nome), QString::fromLatin1(f.documento),
                   QString::fromLatin1(f.codtip), texto(f.tipoEmpresa), texto(f.porte), texto(f.simples),
                   QStringLiteral("1-BRASILEIRA"), QStringLiteral("AVENIDA HISTORIADOR RUBENS DE MENDONÇA"),
                   QString::number(1000 + f.codigo % 100), QStringLiteral("BOSQUE DA SAÚDE"),
                   QStringLiteral("CUIABÁ"), QStringLiteral("5103403"), QStringLiteral("MT"),
                   QStringLiteral("78050000"), QString::fromLatin1(f.telefone),
                   QStringLiteral("contato%1@exemplo.com.br").arg(f.codigo),
                   empresa ? QVariant(QStringLiteral("%1").arg(f.codigo * 7)) : nulo,
                   QDate(ano, f.mes, f.dia));
    }
    // Each row is company, partner, and the date of registration with the commercial board.
    Insercao socio(db, QStringLiteral("DESFOR_SOCIOS"),
                   {QStringLiteral("CODIF"), QStringLiteral("CODIF_SOCIO"), QStringLiteral("DT_JUNTACOMER")});
    // The suppliers of earlier years (initial load): two companies with their partners.
    socio(1, 5, QDate(ano - 6, 5, 14));
    socio(2, 6, QDate(ano - 4, 8, 2));
    // Covers every company in the table, paired with the next code and dated 20 days before its
    // registration. For 9501, registered on 15 January, that is 26 December of the year before.
    for (const FornecedorNovo &f : kFornecedoresNovos)
        if (qstrcmp(f.codtip, "01") == 0)
            socio(f.codigo, f.codigo + 1, QDate(ano, f.mes, f.dia).addDays(-20));

    // ---- blocks of suppliers with contracts: one of the contractor of the contract that runs into
    // the next year (initial load and every month), one in March alone.
    Insercao bloqueio(db, QStringLiteral("DESFOR_BLOQUEIOHIS"),
                      {QStringLiteral("CODIGO"), QStringLiteral("CODIF"), QStringLiteral("CODPENALIDADE"),
                       QStringLiteral("DATA_BLOQ"), QStringLiteral("DATA_BLOQ_FIM")});
    bloqueio(1, 3, 3, QDate(ano - 1, 11, 5), QDate(ano + 1, 11, 4));
    // Supplier 2 is blocked from 1 to 31 March only, so the December query never returns it.
    bloqueio(2, 2, 2, QDate(ano, 3, 1), QDate(ano, 3, 31));

    // ---- the officials, their periods in office, debts and declared assets
    Insercao responsavel(db, QStringLiteral("TCEMT_RESP"),
                         {QStringLiteral("PESS_MATRICULA"), QStringLiteral("NOME"), QStringLiteral("RG"),
                          QStringLiteral("CASADO"), QStringLiteral("CONJUGUE"), QStringLiteral("CPFCONJUGUE"),
                          QStringLiteral("NOMEPAI"), QStringLiteral("NOMEMAE"), QStringLiteral("ENDERECO"),
                          QStringLiteral("COMPLEMENTO"), QStringLiteral("BAIRRO"), QStringLiteral("CEP"),
                          QStringLiteral("FONE"), QStringLiteral("CELULAR"), QStringLiteral("EMAIL"),
                          QStringLiteral("CRC")});
    // A 1-based counter. The second official gets address number 220, phones ending in 2 and
    // responsavel2 in the email.
    int i = 0;
    for (const Responsavel &r : kResponsaveis) {
        ++i;
        // Only married officials get a spouse's name and CPF. Every married official gets the same
        // pair; the others get nulls.
        responsavel(QString::fromLatin1(r.matricula), QString::fromUtf16(r.nome), QString::fromLatin1(r.rg),
                    r.casado ? QStringLiteral("SIM") : QStringLiteral("NÃO"),
                    r.casado ? QVariant(QStringLiteral("ANA PAULA DE ARRUDA")) : nulo,
                    r.casado ? QVariant(QStringLiteral("567.891.234-82")) : nulo,
                    QStringLiteral("JOSÉ DE ARRUDA"), QStringLiteral("MARIA DE LOURDES ARRUDA"),
                    QStringLiteral("RUA BARÃO DE MELGAÇO, %1").arg(200 + i * 10), QStringLiteral("CASA"),
                    QStringLiteral("CENTRO NORTE"), QStringLiteral("78005-300"),
                    QStringLiteral("653322110%1").arg(i), QStringLiteral("6599988776%1").arg(i),
                    QStringLiteral("responsavel%1@exemplo.mt.gov.br").arg(i), texto(r.crc));
    }
    Insercao atividade(db, QStringLiteral("TCEMT_RESPATIV"),
                       {QStringLiteral("CODIGO"), QStringLiteral("PESS_MATRICULA"),
                        QStringLiteral("TIPO_RESP"), QStringLiteral("TIPO_ATIV"), QStringLiteral("DATA_REF"),
                        QStringLiteral("ORG_CODIGO"), QStringLiteral("ORDENADOR")});
    // Each period's date falls in the demo year. The month and day come from the table, for
    // example 15 March for activity 4.
    for (const Atividade &a : kAtividades)
        atividade(a.codigo, QString::fromLatin1(a.matricula), QString::fromLatin1(a.tipoResponsavel),
                  QString::fromLatin1(a.tipoAtividade), QDate(ano, a.mes, a.dia),
                  QString::fromLatin1(a.orgao), a.ordenador ? QStringLiteral("SIM") : QStringLiteral("NÃO"));

    // Debts declared at the start and at the end in office.
    Insercao divida(db, QStringLiteral("TCEMT_RESPDIV"),
                    {QStringLiteral("CODIGO"), QStringLiteral("CODATIV"), QStringLiteral("DATASALDO"),
                     QStringLiteral("ORIGEM_DIVIDA"), QStringLiteral("VALOR")});
    // The second argument is the activity code: 1 is the start of 000101, 4 is the March start of
    // 000103, and 6 is the December end of 000103. `centavos(8543210)` writes "85432.10".
    divida(1, 1, QDate(ano, 1, 31), QStringLiteral("FINANCIAMENTO IMOBILIÁRIO - CAIXA ECONÔMICA FEDERAL"),
           centavos(8543210));
    divida(2, 4, QDate(ano, 3, 31), QStringLiteral("EMPRÉSTIMO CONSIGNADO"), centavos(1200000));
    divida(3, 6, QDate(ano, 12, 31), QStringLiteral("EMPRÉSTIMO CONSIGNADO"), centavos(450075));

    // Assets declared by the officials whose kind declares them (secretary, fund manager).
    Insercao bem(db, QStringLiteral("TCEMT_RESPBEM"),
                 {QStringLiteral("CODIGO"), QStringLiteral("CODATIV"), QStringLiteral("DATA_DECL"),
                  QStringLiteral("TIPO_BEM"), QStringLiteral("COMPL_BEM"), QStringLiteral("REG_CARTORIO"),
                  QStringLiteral("CARTORIO"), QStringLiteral("ENDERECO"), QStringLiteral("DTAQUISICAO"),
                  QStringLiteral("CODIF"), QStringLiteral("VALOR")});
    // Refers to activity 2, the start of 000104. Only this property carries registry data; the
    // other two rows bind nulls for those columns.
    bem(1, 2, QDate(ano, 1, 2), 1, QStringLiteral("CASA RESIDENCIAL NO BAIRRO CENTRO NORTE"),
        QStringLiteral("MAT. 45.872"), QStringLiteral("CARTÓRIO DO 2º OFÍCIO DE CUIABÁ"),
        QStringLiteral("RUA CÂNDIDO MARIANO, 500 - CENTRO"), QDate(ano - 8, 6, 10), 5, centavos(32000000));
    bem(2, 4, QDate(ano, 3, 15), 3, QStringLiteral("AUTOMÓVEL SEDAN ANO 2011"), nulo, nulo, nulo,
        QDate(ano - 2, 2, 1), 1, centavos(4850000));
    // Refers to activity 6 and binds CODIF 9501, the first supplier written above.
    bem(3, 6, QDate(ano, 12, 31), 6, QStringLiteral("CADERNETA DE POUPANÇA"), nulo, nulo, nulo,
        QDate(ano - 3, 1, 5), 9501, centavos(1575033));

    // ---- the December documents of the sanctions (by contract number) and of the authorising
    // officials' periods (by their row in the month), already typed by the user unless another
    // file named them first.
    QList<int> sequencias;
    QSqlQuery contratos(db);
    // Finds every contract whose contractor has a block overlapping December and whose term also
    // overlaps December. DISTINCT keeps a contract from being counted twice when its contractor
    // has several blocks.
    contratos.prepare(QStringLiteral(
        "SELECT DISTINCT CT.CODIGO FROM DESFOR_BLOQUEIOHIS B INNER JOIN CONTRATOS CT ON CT.CODIF = B.CODIF "
        "WHERE B.DATA_BLOQ <= ? AND B.DATA_BLOQ_FIM >= ? AND CT.VIGENI <= ? AND CT.VIGENF >= ?"));
    const QDate inicioDezembro(ano, 12, 1), fimDezembro(ano, 12, 31);
    // The binds must follow the placeholders in order: block start ≤ 31 Dec, block end ≥ 1 Dec,
    // term start ≤ 31 Dec, term end ≥ 1 Dec.
    for (const QDate &d : {fimDezembro, inicioDezembro, fimDezembro, inicioDezembro})
        contratos.addBindValue(d);
    if (!contratos.exec())
        throw std::runtime_error(contratos.lastError().text().toStdString());
    // Only the number before the first '/' is kept: "0007/..." gives 7. Text that is not a number
    // gives 0.
    while (contratos.next())
        sequencias << contratos.value(0).toString().section(u'/', 0, 0).toInt();
    // Each December activity's 1-based position among the December rows. With the table as it
    // stands, rows 5 and 6 get positions 1 and 2. Only row 6 is an authorising official, so only 2
    // is added.
    int linhaDezembro = 0;
    for (const Atividade &a : kAtividades)
        if (a.mes == 12) {
            ++linhaDezembro;
            if (a.ordenador)
                sequencias << linhaDezembro;
        }
    Insercao documento(db, QStringLiteral("TCEMT_DOCDIVERSOS"),
                       {QStringLiteral("CODIGO"), QStringLiteral("DD_NUMERO"), QStringLiteral("DD_EXERCICIO"),
                        QStringLiteral("DD_MESCOMPETENCIA"), QStringLiteral("TDD_CODIGO"),
                        QStringLiteral("DD_NOMEARQPDF"), QStringLiteral("TIPO")});
    QSqlQuery registrado(db);
    // Counts the December documents of the year with that number. Any number already present is
    // left as it is.
    registrado.prepare(QStringLiteral("SELECT COUNT(*) FROM TCEMT_DOCDIVERSOS WHERE DD_NUMERO = ? AND "
                                      "DD_EXERCICIO = ? AND DD_MESCOMPETENCIA = 12"));
    const QString exercicio = QString::number(ano);
    for (int sequencia : std::as_const(sequencias)) {
        // Pads the sequence to 11 digits and appends '/' and the year: 2 gives "00000000002/"
        // followed by the year.
        const QString numero = QString::number(sequencia).rightJustified(11, u'0') + u'/' + exercicio;
        registrado.addBindValue(numero);
        registrado.addBindValue(exercicio);
        // Both a failed execution and a missing count row raise with the database's message.
        if (!registrado.exec() || !registrado.next())
            throw std::runtime_error(registrado.lastError().text().toStdString());
        const bool existe = registrado.value(0).toInt() > 0;
        // Releases the result so that the same prepared query can be bound again on the next pass.
        registrado.finish();
        // The PDF name is "DD_", the year, "12_" and the sequence padded to 5 digits, so 2 ends in
        // "12_00002". A sequence listed twice is written only once, because the second lookup
        // finds the row the first pass inserted.
        if (!existe)
            documento(0, numero, exercicio, 12, 6,
                      QStringLiteral("DD_") + exercicio + QStringLiteral("12_") +
                          QString::number(sequencia).rightJustified(5, u'0'),
                      QStringLiteral("MENSAL"));
    }

    // ---- pay of the officials: the initial table (month 99) and the changes of January, March and
    // December, all under one law of the year before.
    const int lei = 1296;
    // The law is dated 10 December of the year before. It is published two days later, on 12
    // December.
    const QDate dataLei(ano - 1, 12, 10);
    QSqlQuery leiExiste(db);
    // Looks for law 1296 of entity 1. The law is inserted only when it is absent, so an existing
    // row is kept.
    leiExiste.prepare(QStringLiteral("SELECT COUNT(*) FROM TCEMT_LEI WHERE EMPRESA = 1 AND LEI_NUMERO = ?"));
    leiExiste.bindValue(0, lei);
    if (!leiExiste.exec() || !leiExiste.next())
        throw std::runtime_error(leiExiste.lastError().text().toStdString());
    if (leiExiste.value(0).toInt() == 0) {
        Insercao insLei(db, QStringLiteral("TCEMT_LEI"),
                        {QStringLiteral("EMPRESA"), QStringLiteral("LEI_NUMERO"), QStringLiteral("ESFERA"),
                         QStringLiteral("NATUREZA"), QStringLiteral("DATAAPROVACAO"),
                         QStringLiteral("LEI_ALTERA"), QStringLiteral("LEI_DATAPUBLICACAO"),
                         QStringLiteral("LEI_VEICCOMUNICACAO")});
        insLei(1, lei, QStringLiteral("3-Municipal"), QStringLiteral("15-Fixação de Subsídios"), dataLei,
               QStringLiteral("N"), dataLei.addDays(2),
               QStringLiteral("DIÁRIO OFICIAL DOS MUNICÍPIOS DO ESTADO DE MATO GROSSO"));
    }
    leiExiste.finish();
    Insercao remuneracao(db, QStringLiteral("TCEMT_REMRESP"),
                         {QStringLiteral("CODIGO"), QStringLiteral("MES"), QStringLiteral("ANO"),
                          QStringLiteral("LEI"), QStringLiteral("DTLEI"), QStringLiteral("EMPRESA"),
                          QStringLiteral("TIPO"), QStringLiteral("DTVIG"), QStringLiteral("VALOR")});
    const QString anoTexto = QString::number(ano);
    const QString leiTexto = QString::number(lei);
    // Numbers every pay row from 1 without gaps: 3 initial rows plus 3 × 3 × escala revisions.
    // Scale 2 therefore gives codes 1 to 21.
    int codigo = 0;
    const char *tipos[] = {"01", "02", "03"};
    // Amounts in cents, in the order of `tipos`. A revision adds the month times 1000 plus k, so
    // kind 01 in March with k = 1 gives 1803001, written "18030.01". Its validity starts on day 1
    // + k % 28.
    const qint64 subsidios[] = {1800000, 900000, 750000};
    // Month "99" holds the initial table, valid from 1 January of the year.
    for (int t = 0; t < 3; ++t)
        remuneracao(++codigo, QStringLiteral("99"), anoTexto, leiTexto, dataLei, 1,
                    QString::fromLatin1(tipos[t]), QDate(ano, 1, 1), centavos(subsidios[t]));
    // A revision of every kind of official in each of those months (more at larger scales).
    for (int mes : {1, 3, 12})
        for (int k = 0; k < escala; ++k)
            for (int t = 0; t < 3; ++t)
                remuneracao(++codigo, QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0')), anoTexto,
                            leiTexto, dataLei, 1, QString::fromLatin1(tipos[t]), QDate(ano, mes, 1 + k % 28),
                            centavos(subsidios[t] + qint64(mes) * 1000 + k));
}

} // namespace Demo
