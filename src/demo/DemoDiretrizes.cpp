// Demo data of the guidelines files: the guidelines law of the working year over the plan, the
// laws that change the plan and the guidelines in January, March and December, the fiscal risks,
// and the planning module's annexes (fiscal targets, comparison with earlier years, revenue
// waivers) in the data folder.

#include "demo/DemoComum.h"
#include "platform/DataPacketWriter.h"
#include "platform/DataSet.h"

#include <QDate>

namespace Demo {

namespace {

// One change law: the key of its PPA_CADASTRO row, the module it changes, its number, its month
// and day inside the working year, and the nature text written to TCEMT_LEI when that law number
// is not registered yet.
struct LeiMudanca
{
    // Key of the PPA_CADASTRO row; the same numbers 12 to 16 are later used as CODLEI of the
    // PPA_ACAOALT rows, and 13 as the CODLEI of the included action, so these rows must be
    // inserted first.
    int codlei;
    // Either "LDO" or "PPA"; it picks ANOINI below: a PPA row gets ano - 3, so the working year is
    // the plan's fourth year, and an LDO row gets ano itself.
    const char *modulo;
    // Written as text into PPA_CADASTRO.LEI and as LEI_NUMERO into TCEMT_LEI, which is also the
    // value the existence check binds.
    int numero;
    // Combined with the working year into one date used for DTLEI, DTAPROV, DTINIALT and the
    // approval date; for example {14, ..., 12, 16} gives 16 December of ano.
    int mes, dia;
    // UTF-16 literal because the text has accented letters; it is read back with
    // QString::fromUtf16.
    const char16_t *natureza;
};

// The guidelines' approved law (1180, of the year before) is registered with the budget's laws.
constexpr LeiMudanca kMudancas[] = {
    {12, "LDO", 1266, 1, 16, u"9-Alteração da LDO"},
    {13, "LDO", 1293, 3, 18, u"9-Alteração da LDO"},
    {14, "LDO", 1302, 12, 16, u"9-Alteração da LDO"},
    {15, "PPA", 1267, 1, 22, u"8-Alteração do Plano Plurian"},
    {16, "PPA", 1303, 12, 18, u"8-Alteração do Plano Plurian"},
};

/// A change of an action by a law: its change of the last plan year (the working year) only.
void mudanca(Insercao &alteracao, int codlei, int codprog, int codacao, const char *situacao, qint64 valor,
             int meta)
{
    // Only the fourth year carries data: ANO1 to ANO3 are the literal "0.00" and META1 to META3
    // are 0, while ANO4 is the amount passed through centavos and META4 is the goal. So mudanca(…,
    // 500000, 10) writes a row whose only amount is centavos(500000) and whose only goal is 10.
    alteracao(codlei, codprog, codacao, situacao, "0.00", "0.00", "0.00", centavos(valor), 0, 0, 0, meta);
}

} // namespace

// The order of steps matters. The guidelines law 11 and the change laws 12 to 16 are inserted
// before any PPA_ACAOALT row or included action names them. Any failing query or missing actions
// raise std::runtime_error, because no rows can be written once that happens.
void preencherDiretrizes(QSqlDatabase db, int ano, int escala)
{
    // The guidelines data has a fixed size and does not grow with the scale.
    Q_UNUSED(escala);
    // The same query object is reused by each executarDemo call that follows.
    QSqlQuery q(db);
    // The guidelines of the working year, the plan's fourth year.
    executarDemo(q,
                 QStringLiteral("INSERT INTO PPA_CADASTRO (CODLEI, MODULO, LEI, DTLEI, DTAPROV, ANOINI, "
                                "TIPO_LANC) VALUES (11, 'LDO', '1180', ?, ?, ?, 'NV')"),
                 {QDate(ano - 1, 7, 15), QDate(ano - 1, 7, 15), ano});

    // Prepared once outside the loop and only re-bound per law; finish() after each read frees the
    // result so the next exec can run.
    QSqlQuery existe(db);
    existe.prepare(QStringLiteral("SELECT COUNT(*) FROM TCEMT_LEI WHERE EMPRESA = 1 AND LEI_NUMERO = ?"));
    // The arguments of each lei(...) call must follow this column order.
    Insercao lei(db, QStringLiteral("TCEMT_LEI"),
                 {QStringLiteral("EMPRESA"), QStringLiteral("LEI_NUMERO"), QStringLiteral("ESFERA"),
                  QStringLiteral("NATUREZA"), QStringLiteral("DATAAPROVACAO"), QStringLiteral("LEI_ALTERA"),
                  QStringLiteral("LEI_DATAPUBLICACAO"), QStringLiteral("LEI_VEICCOMUNICACAO")});
    for (const LeiMudanca &m : kMudancas) {
        const QDate data(ano, m.mes, m.dia);
        // Change laws are stored with TIPO_LANC 'IN', while the guidelines law above uses 'NV'.
        // ANOINI follows the module rule, so with ano = 2024 a PPA row gets 2021 and an LDO row
        // gets 2024.
        executarDemo(q,
                     QStringLiteral("INSERT INTO PPA_CADASTRO (CODLEI, MODULO, LEI, DTLEI, DTAPROV, ANOINI, "
                                    "TIPO_LANC, DTINIALT) VALUES (?, ?, ?, ?, ?, ?, 'IN', ?)"),
                     {m.codlei, QString::fromLatin1(m.modulo), QString::number(m.numero), data, data,
                      QString::fromLatin1(m.modulo) == u"PPA" ? ano - 3 : ano, data});
        existe.bindValue(0, m.numero);
        // A failed query or an empty result stops the whole fill, with the driver's error text.
        if (!existe.exec() || !existe.next())
            throw std::runtime_error(existe.lastError().text().toStdString());
        // A count above zero means that law number is already in TCEMT_LEI for entity 1, so no
        // second row is written for it.
        const bool registrada = existe.value(0).toInt() > 0;
        existe.finish();
        // Publication is set two days after approval, for example a law of 16 January is published
        // on 18 January.
        if (!registrada)
            lei(1, m.numero, QStringLiteral("3-Municipal"), QString::fromUtf16(m.natureza), data,
                QStringLiteral("N"), data.addDays(2), QStringLiteral("JORNAL OFICIAL DOS MUNICÍPIOS"));
    }

    // The first three approved actions of entity 1 are changed; the first has an action included
    // beside it in March.
    QSqlQuery acoes(db);
    // Only approved ('NV') actions of entity 1 are read, ordered by CODACAO, so a1 is the one with
    // the lowest code. FIRST 3 limits the result to three rows.
    executarDemo(acoes, QStringLiteral("SELECT FIRST 3 CODACAO, CODPROG, PODER, ORGAO, UNIDADE, FUNCAO, "
                                       "SUBFUNCAO, PROJATIV FROM PPA_ACOES WHERE EMPRESA = 1 AND TIPO_LANC = "
                                       "'NV' ORDER BY CODACAO"));
    // Holds the program and the classification columns, so the included action can copy a1's
    // classification.
    struct Acao
    {
        int codacao, codprog;
        QString poder, orgao, unidade, funcao, subfuncao, projativ;
    };
    QList<Acao> escolhidas;
    while (acoes.next())
        escolhidas << Acao{acoes.value(0).toInt(),    acoes.value(1).toInt(),    acoes.value(2).toString(),
                           acoes.value(3).toString(), acoes.value(4).toString(), acoes.value(5).toString(),
                           acoes.value(6).toString(), acoes.value(7).toString()};
    // Frees the SELECT's result before the inserts that follow.
    acoes.finish();
    // The changes below need three distinct actions, so fewer rows stop the fill.
    if (escolhidas.size() < 3)
        throw std::runtime_error("PPA_ACOES: a entidade 1 não tem três ações do plano");
    // These references stay valid because escolhidas is not changed after this point.
    const Acao &a1 = escolhidas[0];
    const Acao &a2 = escolhidas[1];
    const Acao &a3 = escolhidas[2];

    Insercao alteracao(db, QStringLiteral("PPA_ACAOALT"),
                       {QStringLiteral("CODLEI"), QStringLiteral("CODPROG"), QStringLiteral("CODACAO"),
                        QStringLiteral("SITUACAO"), QStringLiteral("ANO1"), QStringLiteral("ANO2"),
                        QStringLiteral("ANO3"), QStringLiteral("ANO4"), QStringLiteral("META1"),
                        QStringLiteral("META2"), QStringLiteral("META3"), QStringLiteral("META4")});
    // January LDO law 12 raises a2's working-year amount by 500000 and its goal by 10.
    mudanca(alteracao, 12, a2.codprog, a2.codacao, "AL", 500000, 10);
    // December LDO law 14 cuts a1's amount by 300000 and leaves its goal unchanged.
    mudanca(alteracao, 14, a1.codprog, a1.codacao, "AL", -300000, 0);
    // January PPA law 15 cuts a1 again, by 100000, and its goal by 5, so a1 gets two changes under
    // different modules.
    mudanca(alteracao, 15, a1.codprog, a1.codacao, "AL", -100000, -5);
    // December PPA law 16 raises a2 a second time, after law 12.
    mudanca(alteracao, 16, a2.codprog, a2.codacao, "AL", 250000, 10);
    // The same law 16 also gives a3 the situation "EX", with a zero amount and a zero goal.
    mudanca(alteracao, 16, a3.codprog, a3.codacao, "EX", 0, 0);

    // The maximum is taken over all entities, so the new code cannot collide with another entity's
    // action. If MAX returns NULL on an empty table, toInt gives 0 and the code becomes 1.
    executarDemo(q, QStringLiteral("SELECT MAX(CODACAO) FROM PPA_ACOES"));
    const int codacao = q.next() ? q.value(0).toInt() + 1 : 1;
    q.finish();
    Insercao incluida(db, QStringLiteral("PPA_ACOES"),
                      {QStringLiteral("CODACAO"), QStringLiteral("CODPROG"), QStringLiteral("CODLEI"),
                       QStringLiteral("EMPRESA"), QStringLiteral("PODER"), QStringLiteral("ORGAO"),
                       QStringLiteral("UNIDADE"), QStringLiteral("FUNCAO"), QStringLiteral("SUBFUNCAO"),
                       QStringLiteral("PROJATIV"), QStringLiteral("TIPO_LANC"), QStringLiteral("ANO1"),
                       QStringLiteral("ANO2"), QStringLiteral("ANO3"), QStringLiteral("ANO4"),
                       QStringLiteral("META1"), QStringLiteral("META2"), QStringLiteral("META3"),
                       QStringLiteral("META4")});
    // The included action copies a1's program and classification and belongs to law 13, the March
    // LDO law. It carries only a fourth-year amount, centavos(2000000), and a fourth-year goal of
    // 8.
    incluida(codacao, a1.codprog, 13, 1, a1.poder, a1.orgao, a1.unidade, a1.funcao, a1.subfuncao, a1.projativ,
             "IN", "0.00", "0.00", "0.00", centavos(2000000), 0, 0, 0, 8);

    // The fiscal risks of the guidelines' annex.
    Insercao risco(db, QStringLiteral("TCEMT_LDORISCO"),
                   {QStringLiteral("CODIGO"), QStringLiteral("LEI"), QStringLiteral("TIPO"),
                    QStringLiteral("PASSIVO"), QStringLiteral("VALOR"), QStringLiteral("PROVIDENCIA")});
    // Every risk refers to "1180", the LEI text of the guidelines law inserted at the top.
    risco(1, "1180", 1, QStringLiteral("DEMANDAS JUDICIAIS TRABALHISTAS"), centavos(35000000),
          QStringLiteral("ABERTURA DE CRÉDITOS ADICIONAIS À CONTA DA RESERVA DE CONTINGÊNCIA"));
    risco(2, "1180", 2, QStringLiteral("DÍVIDAS EM PROCESSO DE RECONHECIMENTO"), centavos(12000000),
          QStringLiteral("LIMITAÇÃO DE EMPENHO E MOVIMENTAÇÃO FINANCEIRA"));
    risco(3, "1180", 3, QStringLiteral("FRUSTRAÇÃO DE ARRECADAÇÃO"), centavos(80000000),
          QStringLiteral("REPROGRAMAÇÃO DAS DESPESAS DISCRICIONÁRIAS"));
}

namespace {

/// Writes a planning-module data packet: a text COD (or none) and exact amounts.
QString gravarPacote(const QString &arquivo, const QList<FieldDef> &campos, const QList<QStringList> &linhas)
{
    // Each inner list becomes one record, with string i written into field i. A list shorter than
    // the field list leaves the remaining fields unset.
    DataSet ds(campos);
    for (const QStringList &l : linhas) {
        ds.append();
        for (qsizetype i = 0; i < l.size(); ++i)
            ds.setString(int(i), l[i]);
        ds.post();
    }
    QString erro;
    // Success is signalled by the empty QString returned below. A failure returns a message naming
    // the file and the writer's error.
    if (!DataPacketWriter::save(ds, arquivo, &erro))
        return QStringLiteral("Não foi possível gravar ") + arquivo + QStringLiteral(": ") + erro;
    return {};
}

} // namespace

// Three packets are written in a fixed order, and the first failure returns its message, so the
// later files are not written. The folder is joined to the file name with no separator, so pasta
// must already end with one. An empty result means all three files were saved.
QString gravarAnexosLdo(const QString &pasta)
{
    // Every amount is a 15,2 decimal. In the targets rows, each constant value is the current
    // value divided by 1.05, 1.05² and 1.05³ for the three years: 48500000.00 / 1.05 = 46190476.19
    // and 54000000.00 / 1.157625 = 46646859.33. The primary result row is row 2 minus row 4:
    // 47900000 − 46800000 = 1100000.
    auto valor = [](const char *nome) { return FieldDef::decimal(QString::fromLatin1(nome), 15, 2); };
    const FieldDef cod = FieldDef::text(QStringLiteral("COD"), 3);
    const FieldDef descricao = FieldDef::text(QStringLiteral("DESCRICAO"), 60);

    // Fiscal targets: current and constant values of the three years the guidelines cover; the
    // rows 1, 3, 5, 6 and 8 are the court's target types.
    QString erro = gravarPacote(
        pasta + QStringLiteral("LDOMETAS.XML"),
        {cod, descricao, valor("VCRRA"), valor("VCSTA"), valor("VCRRB"), valor("VCSTB"), valor("VCRRC"),
         valor("VCSTC")},
        {
            {QStringLiteral("1"), QStringLiteral("RECEITA TOTAL"), QStringLiteral("48500000.00"),
             QStringLiteral("46190476.19"), QStringLiteral("51200000.00"), QStringLiteral("46439909.30"),
             QStringLiteral("54000000.00"), QStringLiteral("46646859.33")},
            {QStringLiteral("2"), QStringLiteral("RECEITAS PRIMÁRIAS (I)"), QStringLiteral("47900000.00"),
             QStringLiteral("45619047.62"), QStringLiteral("50550000.00"), QStringLiteral("45850340.14"),
             QStringLiteral("53300000.00"), QStringLiteral("46042185.08")},
            {QStringLiteral("3"), QStringLiteral("DESPESA TOTAL"), QStringLiteral("48200000.00"),
             QStringLiteral("45904761.90"), QStringLiteral("50900000.00"), QStringLiteral("46167800.45"),
             QStringLiteral("53650000.00"), QStringLiteral("46344520.26")},
            {QStringLiteral("4"), QStringLiteral("DESPESAS PRIMÁRIAS (II)"), QStringLiteral("46800000.00"),
             QStringLiteral("44571428.57"), QStringLiteral("49400000.00"), QStringLiteral("44807256.24"),
             QStringLiteral("52100000.00"), QStringLiteral("45005614.34")},
            {QStringLiteral("5"), QStringLiteral("RESULTADO PRIMÁRIO (I - II)"), QStringLiteral("1100000.00"),
             QStringLiteral("1047619.05"), QStringLiteral("1150000.00"), QStringLiteral("1043083.90"),
             QStringLiteral("1200000.00"), QStringLiteral("1036570.74")},
            {QStringLiteral("6"), QStringLiteral("RESULTADO NOMINAL"), QStringLiteral("-350000.00"),
             QStringLiteral("-333333.33"), QStringLiteral("-380000.00"), QStringLiteral("-344671.20"),
             QStringLiteral("-400000.00"), QStringLiteral("-345523.58")},
            {QStringLiteral("7"), QStringLiteral("DÍVIDA PÚBLICA CONSOLIDADA"), QStringLiteral("6200000.00"),
             QStringLiteral("5904761.90"), QStringLiteral("5900000.00"), QStringLiteral("5351473.92"),
             QStringLiteral("5600000.00"), QStringLiteral("4837436.64")},
            {QStringLiteral("8"), QStringLiteral("DÍVIDA CONSOLIDADA LÍQUIDA"), QStringLiteral("4100000.00"),
             QStringLiteral("3904761.90"), QStringLiteral("3720000.00"), QStringLiteral("3374149.66"),
             QStringLiteral("3320000.00"), QStringLiteral("2867894.44")},
        });
    // When the targets file fails, neither the comparison file nor the waivers file is written.
    if (!erro.isEmpty())
        return erro;

    // The same targets in the three earlier years.
    erro = gravarPacote(
        pasta + QStringLiteral("LDOCOMPARA.XML"),
        {cod, descricao, valor("VANO1"), valor("VANO2"), valor("VANO3")},
        {
            {QStringLiteral("1"), QStringLiteral("RECEITA TOTAL"), QStringLiteral("46100000.00"),
             QStringLiteral("43800000.00"), QStringLiteral("41250000.00")},
            {QStringLiteral("3"), QStringLiteral("DESPESA TOTAL"), QStringLiteral("45900000.00"),
             QStringLiteral("43950000.00"), QStringLiteral("40980000.00")},
            {QStringLiteral("5"), QStringLiteral("RESULTADO PRIMÁRIO"), QStringLiteral("980000.00"),
             QStringLiteral("-150000.00"), QStringLiteral("870000.00")},
            {QStringLiteral("6"), QStringLiteral("RESULTADO NOMINAL"), QStringLiteral("-310000.00"),
             QStringLiteral("-120000.00"), QStringLiteral("-95000.00")},
            {QStringLiteral("8"), QStringLiteral("DÍVIDA CONSOLIDADA LÍQUIDA"), QStringLiteral("4450000.00"),
             QStringLiteral("4800000.00"), QStringLiteral("5120000.00")},
        });
    // The comparison file keeps only codes 1, 3, 5, 6 and 8. The waivers packet has no COD field;
    // its amount field is the lowercase "vano1", and COMPE holds the compensation as whole-reais
    // text.
    if (!erro.isEmpty())
        return erro;

    // Revenue waivers with their compensation (typed by the module as whole reais).
    return gravarPacote(
        pasta + QStringLiteral("LDORENUNCIA.XML"),
        {valor("vano1"), FieldDef::text(QStringLiteral("TRIBUTO"), 120),
         FieldDef::text(QStringLiteral("COMPE"), 120)},
        {
            {QStringLiteral("185000.00"), QStringLiteral("IPTU - ISENÇÃO DE APOSENTADOS E PENSIONISTAS"),
             QStringLiteral("190000")},
            {QStringLiteral("72500.00"), QStringLiteral("ISSQN - INCENTIVO A NOVAS EMPRESAS"),
             QStringLiteral("75000")},
        });
}

} // namespace Demo
