// The demo's movement: a small municipality's budget and its execution over the year.
// Deterministic: the same year and scale always give the same rows.

#include "demo/Demo.h"
#include "demo/DemoComum.h"
#include "shell/Funcoes.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <array>
#include <set>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Demo {

namespace {

// A supplier row. Its position in kCredores gives its CODIF in DESFOR: the first row is code 1 and
// the eighth is code 8. Contracts and certificates in preencherContratos refer to codes 1 to 4 by
// number, so reordering the first four rows changes who those contracts name.
struct Credor
{
    // Stored as UTF-16 and read with QString::fromUtf16, so accented letters in names survive
    // without depending on the source encoding.
    const char16_t *nome;
    // Written unchanged into INSMF, punctuation included. Nothing here reformats or validates it.
    const char *documento;
    const char *tipo; // '01' company, '02' person
};

// The array size sets nCredores in preencherTudo, and each commitment there takes CODIF 1 +
// seq.proximo(nCredores). Adding a row therefore widens that choice and also changes which
// supplier every later draw lands on.
constexpr Credor kCredores[] = {
    {u"COMERCIAL PIQUIRI DE ALIMENTOS LTDA", "11.222.333/0001-81", "01"},
    {u"CONSTRUTORA SERRA AZUL LTDA", "04.252.011/0001-10", "01"},
    {u"AUTO POSTO CHAPADA LTDA", "33.000.167/0001-01", "01"},
    {u"PAPELARIA E LIVRARIA CUIABÁ LTDA", "60.746.948/0001-12", "01"},
    {u"JOSÉ CARLOS DA SILVA", "529.982.247-25", "02"},
    {u"MARIA APARECIDA SOUZA", "111.444.777-35", "02"},
    {u"CENTRAIS ELÉTRICAS MATOGROSSENSES S.A.", "03.467.321/0001-99", "01"},
    {u"FARMÁCIA SÃO BENEDITO LTDA", "45.997.418/0001-53", "01"},
};

// One budget allocation. Its index plus one becomes FICHA in DESDIS, and its code fields are
// joined by the helpers below into the unit, functional and economic codes. The empresa field
// groups the allocations into the three entities whose budgets preencherPlanoContas approves.
struct Dotacao
{
    // Entity 1, 2 or 3. Entity 2 gets power "01" in preencherTudo and the others get "02". The
    // same number is the UG of its journal lines.
    int empresa;
    const char *orgao, *unidade, *funcao, *subfuncao, *programa, *projativ;
    const char *categoria, *grupo, *modalidade, *elemento, *fonte;
    // Multiplied by the scale both for DOTAC and for the fixed-expense total of the entity's
    // approval entry.
    qint64 valor; // in cents
};

// Per scale unit, entity 1 fixes 250000000 + 180000000 + 320000000 + 500000000 + 90000000 =
// 1340000000 cents, entity 2 fixes 120000000 and entity 3 fixes 430000000. The fourth row, element
// "51", is the one preencherDespesa tags as a works commitment.
constexpr Dotacao kDotacoes[] = {
    {1, "02", "01", "04", "122", "0001", "2001", "3", "3", "90", "30", "100", 250000000},
    {1, "02", "01", "04", "122", "0001", "2001", "3", "3", "90", "39", "100", 180000000},
    {1, "03", "01", "12", "361", "0010", "2010", "3", "3", "90", "30", "101", 320000000},
    {1, "03", "01", "12", "361", "0010", "1010", "4", "4", "90", "51", "101", 500000000},
    {1, "04", "01", "15", "452", "0020", "2020", "3", "3", "90", "36", "100", 90000000},
    {2, "01", "01", "01", "031", "0001", "2000", "3", "3", "90", "39", "100", 120000000},
    {3, "05", "01", "10", "301", "0030", "2030", "3", "3", "90", "30", "102", 280000000},
    {3, "05", "01", "10", "301", "0030", "2030", "3", "3", "90", "39", "102", 150000000},
};

/// The budget unit as the suite codes it: power, organ and unit, then a digit ("0202010").
QString unidadeOrcamentaria(const QString &poder, const char *orgao, const char *unidade)
{
    // Each part is a two-character code, so the result has seven characters. The literal "0202010"
    // that preencherContratos writes on every contract allocation is the value this gives for the
    // first kDotacoes row.
    return poder + QString::fromLatin1(orgao) + QString::fromLatin1(unidade) + u'0';
}

/// The functional code: function.sub-function.programme.project ("04.122.0001.2001").
QString funcional(const Dotacao &d)
{
    // The joined text goes into CFPRO. preencherContratos and preencherDespesa write codes of the
    // same dotted shape as literals, so those literals do not follow a change made here.
    return QStringList{QString::fromLatin1(d.funcao), QString::fromLatin1(d.subfuncao),
                       QString::fromLatin1(d.programa), QString::fromLatin1(d.projativ)}
        .join(u'.');
}

/// The economic category, dotted with the sub-element "00" ("3.3.90.30.00").
QString categoriaEconomica(const Dotacao &d)
{
    // Used both for the allocation's CATEC and for the CATEC of every commitment preencherTudo
    // writes against it, so both tables carry the same text.
    return QStringList{QString::fromLatin1(d.categoria), QString::fromLatin1(d.grupo),
                       QString::fromLatin1(d.modalidade), QString::fromLatin1(d.elemento),
                       QStringLiteral("00")}
        .join(u'.');
}

/// The category's digits without the sub-element ("339030"), as the ledger accounts carry them.
QString digitosCategoria(const Dotacao &d)
{
    // preencherTudo prefixes this with "3111" to form BALCO: the first row gives "3111339030", the
    // same form as the literal on FICHA 9701 in preencherDespesa.
    return QString::fromLatin1(d.categoria) + QString::fromLatin1(d.grupo) +
           QString::fromLatin1(d.modalidade) + QString::fromLatin1(d.elemento);
}

// One budgeted revenue. Its index plus one becomes FICHA in RECDIS, and preencherTudo writes
// monthly collections against it.
struct Receita
{
    int empresa;
    // Only its digits are used for accounts. "1112.02.00.00" gives the digits "1112020000", whose
    // first eight with a leading "4" are BALCO "411120200", and the journal adds "00" for
    // "41112020000".
    const char *codre; // the suite's form 9999.99.99.99
    const char16_t *nome;
    const char *fonte;
    // Annual forecast in cents. Each monthly collection starts from orcado / 12, so 150000000
    // gives 12500000 cents before the random part is added.
    qint64 orcado; // cents
};

// The forecast totals per scale unit are 1960000000 cents for entity 1 and 400000000 for entity 3.
// Entity 2 has no row, so its forecast is zero and preencherPlanoContas skips its revenue approval
// entry.
constexpr Receita kReceitas[] = {
    {1, "1112.02.00.00", u"IMPOSTO SOBRE A PROPRIEDADE PREDIAL E TERRITORIAL URBANA", "100", 150000000},
    {1, "1113.05.01.00", u"IMPOSTO SOBRE SERVIÇOS DE QUALQUER NATUREZA", "100", 210000000},
    {1, "1721.01.02.00", u"COTA-PARTE DO FUNDO DE PARTICIPAÇÃO DOS MUNICÍPIOS", "100", 900000000},
    {1, "1724.01.00.00", u"TRANSFERÊNCIAS DO FUNDEB", "101", 700000000},
    {3, "1721.33.00.00", u"TRANSFERÊNCIAS DO SUS", "102", 400000000},
};

// ---- What the module's manual-entry screens keep: laws, municipal councils with their members
// and meetings, internal control, the own social-security fund, and the diverse documents.
// Everything belongs to the prefeitura (entity 1) unless said otherwise; meetings, norms, the
// fund's payroll and resources are the movement and grow with the scale.

// ---- The court's chart (CONPLA_TCE) and the journal entries of the ledger files: each entity's
// opening balances and budget approval, every month's entries on expense, supplier, advance and
// asset accounts, and December's closing of the expense accounts. None of them touches the
// revenue accounts (4, 9) or the committed expenditure (82221) that the checks before a run
// compare with the budget, nor the bank, stock and transfer accounts other files read.

struct ContaPlano
{
    // The eleven-digit account code, the key in BALCO. Existing rows are matched against it as
    // text, so leading zeros and length must agree exactly.
    const char *conta;
    const char16_t *titulo;
    char natureza; // 'D' or 'C'
    char tipo;     // 'S' summary, 'A' analytic
    char grupo;    // 'P' patrimonial, 'O' budgetary
};

// Every account that the lancar calls in preencherPlanoContas post to is an analytic ('A') row
// here; the summary rows only give the chart its levels.
constexpr ContaPlano kPlanoContas[] = {
    {"10000000000", u"ATIVO", 'D', 'S', 'P'},
    {"11000000000", u"ATIVO CIRCULANTE", 'D', 'S', 'P'},
    {"11300000000", u"DEMAIS CRÉDITOS E VALORES A CURTO PRAZO", 'D', 'S', 'P'},
    {"11311010100", u"ADIANTAMENTOS A FORNECEDORES", 'D', 'A', 'P'},
    {"12000000000", u"ATIVO NÃO CIRCULANTE", 'D', 'S', 'P'},
    {"12300000000", u"IMOBILIZADO", 'D', 'S', 'P'},
    {"12311010100", u"MÁQUINAS, APARELHOS E EQUIPAMENTOS", 'D', 'A', 'P'},
    {"12380000000", u"(-) DEPRECIAÇÃO, EXAUSTÃO E AMORTIZAÇÃO ACUMULADAS", 'C', 'S', 'P'},
    {"12381010100", u"(-) DEPRECIAÇÃO ACUMULADA - BENS MÓVEIS", 'C', 'A', 'P'},
    {"20000000000", u"PASSIVO E PATRIMÔNIO LÍQUIDO", 'C', 'S', 'P'},
    {"21000000000", u"PASSIVO CIRCULANTE", 'C', 'S', 'P'},
    {"21300000000", u"FORNECEDORES E CONTAS A PAGAR A CURTO PRAZO", 'C', 'S', 'P'},
    {"21311010100", u"FORNECEDORES NACIONAIS", 'C', 'A', 'P'},
    {"23000000000", u"PATRIMÔNIO LÍQUIDO", 'C', 'S', 'P'},
    {"23700000000", u"RESULTADOS ACUMULADOS", 'C', 'S', 'P'},
    {"23711010100", u"SUPERÁVITS OU DÉFICITS ACUMULADOS", 'C', 'A', 'P'},
    {"30000000000", u"VARIAÇÃO PATRIMONIAL DIMINUTIVA", 'D', 'S', 'P'},
    {"33000000000", u"USO DE BENS, SERVIÇOS E CONSUMO DE CAPITAL FIXO", 'D', 'S', 'P'},
    {"33110010100", u"CONSUMO DE MATERIAL", 'D', 'A', 'P'},
    {"33311010100", u"DEPRECIAÇÃO DE BENS MÓVEIS", 'D', 'A', 'P'},
    {"33370000000", u"SERVIÇOS DE TERCEIROS", 'D', 'S', 'P'},
    {"33370100000", u"SERVIÇOS DE TERCEIROS - PESSOA JURÍDICA", 'D', 'A', 'P'},
    {"50000000000", u"CONTROLES DA APROVAÇÃO DO PLANEJAMENTO E ORÇAMENTO", 'D', 'S', 'O'},
    {"52110000000", u"PREVISÃO INICIAL DA RECEITA", 'D', 'A', 'O'},
    {"52211000000", u"DOTAÇÃO ORÇAMENTÁRIA INICIAL", 'D', 'A', 'O'},
    {"60000000000", u"CONTROLES DA EXECUÇÃO DO PLANEJAMENTO E ORÇAMENTO", 'C', 'S', 'O'},
    {"62110000000", u"RECEITA A REALIZAR", 'C', 'A', 'O'},
    {"62211000000", u"CRÉDITO DISPONÍVEL", 'C', 'A', 'O'},
};

/// One monthly entry: a debit and a credit account, its text and the range of its amount.
struct LancamentoDemo
{
    // The debit account's first character decides closing: debits starting with '3' are summed per
    // account and closed into results in December.
    const char *debito;
    const char *credito;
    const char16_t *texto;
    // The amount is minimo plus a draw from seq.proximo(faixa), multiplied by the entity number.
    qint64 minimo, faixa; // cents
};

// For each entity, month and scale unit, these rows are posted in this order, each taking two
// draws from the shared Sequencia: the amount, then the day. Inserting or reordering rows shifts
// every later amount and date.
constexpr LancamentoDemo kLancamentosMes[] = {
    {"33110010100", "21311010100", u"CONSUMO DE MATERIAL - NOTA DE ENTREGA %1", 5000, 400000},
    {"33370100000", "21311010100", u"SERVIÇOS DE TERCEIROS - MEDIÇÃO %1", 20000, 900000},
    {"21311010100", "11311010100", u"COMPENSAÇÃO DE ADIANTAMENTO A FORNECEDOR %1", 1000, 150000},
    {"33311010100", "12381010100", u"DEPRECIAÇÃO MENSAL DOS BENS MÓVEIS %1", 150000, 1},
};

// Adds the court's chart rows that are still missing. It then writes journal entries numbered
// after the highest SEQUENCIA already present, for each of UG 1 to 3: opening balances, budget
// approval, 12 months of entries and a December closing. Any failed query throws
// std::runtime_error, which preencher turns into a rollback.
void preencherPlanoContas(QSqlDatabase db, int ano, int escala)
{
    // Accounts another part of the demo may already have placed in the chart are kept.
    QSet<QString> existentes;
    // Loading the existing codes first means a second run, or another filler that placed some
    // accounts, never inserts a duplicate account key.
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT BALCO FROM CONPLA_TCE")))
        throw std::runtime_error(
            QString(QStringLiteral("CONPLA_TCE: ") + q.lastError().text()).toStdString());
    while (q.next())
        existentes.insert(q.value(0).toString());
    // Each call of plano supplies one value per listed column, in the same order.
    Insercao plano(db, QStringLiteral("CONPLA_TCE"),
                   {QStringLiteral("BALCO"), QStringLiteral("TITCO"), QStringLiteral("D_C"),
                    QStringLiteral("TIPO"), QStringLiteral("GRUPO")});
    // Single letters become one-character strings with QChar::fromLatin1, matching the one-letter
    // D_C, TIPO and GRUPO columns.
    for (const ContaPlano &c : kPlanoContas)
        if (!existentes.contains(QString::fromLatin1(c.conta)))
            plano(QString::fromLatin1(c.conta), QString::fromUtf16(c.titulo),
                  QString(QChar::fromLatin1(c.natureza)), QString(QChar::fromLatin1(c.tipo)),
                  QString(QChar::fromLatin1(c.grupo)));

    // COALESCE turns an empty journal into 0, so the first entry written here gets sequence 1.
    int sequencia = 0;
    if (!q.exec(QStringLiteral("SELECT COALESCE(MAX(SEQUENCIA),0) FROM CONDIA_TCE")) || !q.next())
        throw std::runtime_error(
            QString(QStringLiteral("CONDIA_TCE: ") + q.lastError().text()).toStdString());
    sequencia = q.value(0).toInt();
    // Each call of lancar below writes two rows of this insert under one SEQUENCIA: a debit line
    // and a credit line.
    Insercao diario(db, QStringLiteral("CONDIA_TCE"),
                    {QStringLiteral("UG"), QStringLiteral("SEQUENCIA"), QStringLiteral("DATAE"),
                     QStringLiteral("BALCO"), QStringLiteral("DEBIT"), QStringLiteral("CREDI"),
                     QStringLiteral("IE"), QStringLiteral("EVENTO"), QStringLiteral("DISCRI")});
    // A null QVariant typed as string, so EVENTO is bound as a typed null rather than an invalid
    // variant.
    const QVariant semEvento{QMetaType::fromType<QString>()};
    // One entry: the debit and the credit line under one number and text.
    auto lancar = [&](int ug, const QDate &data, const char *debito, const char *credito, qint64 valor,
                      int ie, const QVariant &evento, const QString &texto) {
        // Incremented before writing, so both lines of the entry share the new number. This is
        // also why the monthly texts use sequencia + 1 before the call.
        ++sequencia;
        // The debit line carries the amount in DEBIT and "0" in CREDI, and the credit line the
        // reverse, so each sequence sums to zero.
        diario(ug, sequencia, data, QString::fromLatin1(debito), centavos(valor), QStringLiteral("0"), ie,
               evento, texto);
        diario(ug, sequencia, data, QString::fromLatin1(credito), QStringLiteral("0"), centavos(valor), ie,
               evento, texto);
    };

    // The budget of each entity, approved at the opening of the year.
    QHash<int, qint64> previsto, fixado;
    // Summed per entity and scaled, for example entity 1 with scale 2 fixes 2680000000 cents.
    // Entities without rows stay at 0.
    for (const Receita &r : kReceitas)
        previsto[r.empresa] += r.orcado * escala;
    for (const Dotacao &d : kDotacoes)
        fixado[d.empresa] += d.valor * escala;

    // The seed depends only on year and scale, so the same inputs replay the same amounts and
    // days. Year 2024 with scale 1 gives 2024*17 + 7 + 5 = 34420.
    Sequencia seq(quint32(ano) * 17u + quint32(escala) * 7u + 5u);
    const QDate abertura(ano, 1, 1);
    // UG 1 to 3 are the same numbers as the empresa values in the tables above.
    for (int ug = 1; ug <= 3; ++ug) {
        // Opening balances (asset and liability accounts), balanced against accumulated results.
        const qint64 adiantamentos = 1200000 * ug, bens = 85000000 * ug, depreciacao = 12000000 * ug,
                     fornecedores = 9500000 * ug;
        const QString abre = QStringLiteral("SALDO DE ABERTURA DO EXERCÍCIO");
        // The four entries post against 23711010100. For UG 1 it ends with a net credit of 1200000
        // + 85000000 - 12000000 - 9500000 = 64700000 cents, which keeps the opening balanced.
        lancar(ug, abertura, "11311010100", "23711010100", adiantamentos, 1, semEvento, abre);
        lancar(ug, abertura, "12311010100", "23711010100", bens, 1, semEvento, abre);
        lancar(ug, abertura, "23711010100", "12381010100", depreciacao, 1, semEvento, abre);
        lancar(ug, abertura, "23711010100", "21311010100", fornecedores, 1, semEvento, abre);
        // Only entities with a forecast get this entry, so entity 2, which has no revenue row,
        // gets none.
        if (previsto.value(ug))
            lancar(ug, abertura, "52110000000", "62110000000", previsto.value(ug), 1, QStringLiteral("01.01"),
                   QStringLiteral("PREVISÃO INICIAL DA RECEITA - LOA %1").arg(ano));
        if (fixado.value(ug))
            lancar(ug, abertura, "52211000000", "62211000000", fixado.value(ug), 1, QStringLiteral("01.02"),
                   QStringLiteral("FIXAÇÃO DA DESPESA - LOA %1").arg(ano));

        // The month's entries; the expense accounts are closed into the results in December.
        QHash<QString, qint64> despesas;
        for (int mes = 1; mes <= 12; ++mes) {
            // The month's length bounds the day draw, so February has 28 or 29 days depending on
            // the year.
            const int ultimo = QDate(ano, mes, 1).daysInMonth();
            for (int k = 0; k < escala; ++k)
                for (const LancamentoDemo &l : kLancamentosMes) {
                    // The amount is drawn first and the day second. This order is part of the
                    // sequence's replay.
                    const qint64 valor = (l.minimo + qint64(seq.proximo(quint32(l.faixa)))) * ug;
                    lancar(ug, QDate(ano, mes, 1 + int(seq.proximo(quint32(ultimo)))), l.debito, l.credito,
                           valor, 4, semEvento, QString::fromUtf16(l.texto).arg(sequencia + 1));
                    // The advance compensation row debits 21311010100, so it is not summed; only
                    // the three class-3 accounts are closed.
                    if (l.debito[0] == '3')
                        despesas[QString::fromLatin1(l.debito)] += valor;
                }
        }
        const QDate encerramento(ano, 12, 31);
        // Each expense account is credited with its year total against accumulated results on 31
        // December, bringing its balance back to zero. An account with a zero total gets no entry.
        for (const char *conta : {"33110010100", "33311010100", "33370100000"})
            if (const qint64 total = despesas.value(QString::fromLatin1(conta)))
                lancar(ug, encerramento, "23711010100", conta, total, 34, semEvento,
                       QStringLiteral("ENCERRAMENTO DAS VARIAÇÕES PATRIMONIAIS DIMINUTIVAS"));
    }
}

// Indexed by month minus one; the names go into the screens' month text.
constexpr const char16_t *kMesesDemo[] = {u"Janeiro",  u"Fevereiro", u"Março",    u"Abril",
                                          u"Maio",     u"Junho",     u"Julho",    u"Agosto",
                                          u"Setembro", u"Outubro",   u"Novembro", u"Dezembro"};

/// A month as the screens store it: "03-Março".
QString mesDemo(int mes)
{
    // mes must be 1 to 12, since it indexes kMesesDemo at mes - 1. The number is padded to two
    // digits, so 3 gives "03-Março".
    return QString::number(mes).rightJustified(2, u'0') + u'-' + QString::fromUtf16(kMesesDemo[mes - 1]);
}

// A law written to TCEMT_LEI. The council and fund records find its year by number through
// anoDaLei in preencherControle.
struct LeiDemo
{
    int empresa;
    // Looked up by anoDaLei, so two rows with the same number would make that lookup return the
    // first one.
    int numero;
    const char16_t *natureza;
    int anosAntes; // approved this many years before the working year
    int mes, dia;
};

// Laws that the council, internal-control and fund records name (numbers kept apart from the
// budget's laws).
constexpr LeiDemo kLeisControle[] = {
    {1, 770, u"13-Regime Próprio de Previdênc", 8, 11, 30},
    {1, 845, u"12-Criação de Conselho Municip", 4, 5, 12},
    {1, 912, u"12-Criação de Conselho Municip", 3, 3, 20},
    {1, 1010, u"14-Sistema de Controle Interno", 2, 6, 15},
    {2, 58, u"14-Sistema de Controle Interno", 2, 8, 1},
    {1, 1320, u"12-Criação de Conselho Municip", 0, 1, 8},
    {1, 1388, u"12-Criação de Conselho Municip", 0, 12, 3},
};

// A municipal council. Its index plus one is its CODIGO, and its three members take consecutive
// entries of kCpfsMembros and kNomesMembros.
struct ConselhoDemo
{
    const char *tipo; // TIPO_CONSELHO_MUNICIPAL code
    const char16_t *natureza;
    int anosAntes, mes, dia; // start
    // A number of kLeisControle. The council's ANOLEI comes from that law's anosAntes, not from
    // the council's own.
    int lei;
};

// Two councils of earlier years (initial load), one started in January and one in December.
constexpr ConselhoDemo kConselhos[] = {
    {"01", u"04-Deliberativo", 4, 6, 1, 845},
    {"03", u"01-Fiscal", 3, 4, 15, 912},
    {"07", u"03-Administrativo", 0, 1, 15, 1320},
    {"09", u"04-Deliberativo", 0, 12, 10, 1388},
};

// Twelve entries, three for each of the four councils, read at index council * 3 + member. A fifth
// council needs three more entries here and in kNomesMembros.
constexpr const char *kCpfsMembros[] = {
    "034.781.529-41", "128.394.765-09", "219.384.756-82", "302.847.561-80",
    "417.293.856-64", "520.398.417-41", "639.482.175-64", "741.852.963-55",
    "852.963.741-00", "963.741.852-00", "147.258.369-82", "258.369.147-37",
};

// Paired by index with kCpfsMembros, so the two lists must stay the same length and in the same
// order.
constexpr const char16_t *kNomesMembros[] = {
    u"ANA PAULA FERREIRA",   u"BENEDITO ALVES DE ARRUDA", u"CLÁUDIA REGINA MORAES", u"DIVINO SANTANA LIMA",
    u"ELIANE CAMPOS DUARTE", u"FRANCISCO DAS CHAGAS",     u"GEOVANA PEREIRA LEITE", u"HÉLIO MARQUES CUNHA",
    u"IRACEMA SOUZA NUNES",  u"JOÃO BATISTA CORRÊA",      u"LUZIA APARECIDA REIS",  u"MANOEL GONÇALO DIAS",
};

// Cycled by norm code: code 1 takes the first subject and code 7 takes it again.
constexpr const char16_t *kAssuntosNormas[] = {
    u"Procedimentos de controle da execução orçamentária",
    u"Rotinas de conciliação bancária e controle de caixa",
    u"Registro contábil dos atos e fatos da gestão",
    u"Fases internas das licitações e contratos",
    u"Tombamento, guarda e baixa de bens patrimoniais",
    u"Controle de frequência e folha de pagamento",
};

/// The court document types used by the demo's documents (TIPO_DOCUMENTO_DIVERSO).
enum TipoDocumento { kParecerConselho = 2, kControleInterno = 5, kBalanco = 6, kAudiencia = 7 };

// Writes laws, councils with members and meetings, internal-control norms, plan and record, the
// fund's benefits, rates, payroll and resources, and the diverse documents. Counters collected on
// the way (December meetings, December norm codes, plan systems) decide how the December documents
// are typed at the end. So the document block must stay after those loops.
void preencherControle(QSqlDatabase db, int ano, int escala)
{
    // One publication outlet text shared by every law row.
    const QString publicacao = QStringLiteral("DIÁRIO OFICIAL DOS MUNICÍPIOS DO ESTADO DE MATO GROSSO");
    Insercao lei(db, QStringLiteral("TCEMT_LEI"),
                 {QStringLiteral("EMPRESA"), QStringLiteral("LEI_NUMERO"), QStringLiteral("ESFERA"),
                  QStringLiteral("NATUREZA"), QStringLiteral("DATAAPROVACAO"), QStringLiteral("LEI_ALTERA"),
                  QStringLiteral("LEI_DATAPUBLICACAO"), QStringLiteral("LEI_VEICCOMUNICACAO")});
    for (const LeiDemo &l : kLeisControle) {
        // The approval year is counted back from the working year. Law 770 in 2024 is approved on
        // 2016-11-30 and published two days later, on 2016-12-02.
        const QDate aprovacao(ano - l.anosAntes, l.mes, l.dia);
        lei(l.empresa, l.numero, QStringLiteral("3-Municipal"), QString::fromUtf16(l.natureza), aprovacao,
            QStringLiteral("N"), aprovacao.addDays(2), publicacao);
    }
    // A linear search of kLeisControle. A number that is not there yields an empty string, written
    // as an empty ANOLEI.
    auto anoDaLei = [&](int numero) {
        for (const LeiDemo &l : kLeisControle)
            if (l.numero == numero)
                return QString::number(ano - l.anosAntes);
        return QString();
    };

    // Councils, three members each, and their meetings from the start month on.
    Insercao conselho(db, QStringLiteral("TCEMT_CONSMUNIC"),
                      {QStringLiteral("CODIGO"), QStringLiteral("EMPRESA"), QStringLiteral("TIPO_CONSELHO"),
                       QStringLiteral("NATUREZA"), QStringLiteral("DATAINICIO"), QStringLiteral("LEI_NUMERO"),
                       QStringLiteral("ANOLEI")});
    Insercao membro(db, QStringLiteral("TCEMT_CONSMEMBRO"),
                    {QStringLiteral("EMPRESA"), QStringLiteral("COD_CONSELHO"),
                     QStringLiteral("NUMDOCUMENTO"), QStringLiteral("CPF"), QStringLiteral("NOME"),
                     QStringLiteral("TIPO_MEMBRO"), QStringLiteral("DATAVIGENCIA"),
                     QStringLiteral("REPRESENTATIVIDADE"), QStringLiteral("TIPODOCUMENTO"),
                     QStringLiteral("DATADOCUMENTO")});
    Insercao reuniao(db, QStringLiteral("TCEMT_CONSREUNIAO"),
                     {QStringLiteral("EMPRESA"), QStringLiteral("COD_CONSELHO"),
                      QStringLiteral("DATAREUNIAO"), QStringLiteral("TIPOREUNIAO"),
                      QStringLiteral("NUMSEQUENCIAL")});
    // The member index picks the role, so the first member of every council is its president.
    const char16_t *const tiposMembro[] = {u"3-Presidente", u"1-Membro Designado", u"2-Membro Representante"};
    const char16_t *const representa[] = {u"PODER EXECUTIVO MUNICIPAL", u"SERVIDORES MUNICIPAIS",
                                          u"SOCIEDADE CIVIL ORGANIZADA"};
    // Each council has escala meetings in December: the latest one starts on 10 December of the
    // working year and still gets that month. So this ends at 4 × escala.
    int reunioesDezembro = 0;
    const int nConselhos = int(std::size(kConselhos));
    for (int c = 0; c < nConselhos; ++c) {
        const ConselhoDemo &k = kConselhos[c];
        const QDate inicio(ano - k.anosAntes, k.mes, k.dia);
        // CODIGO is the council's position plus one; members and meetings refer to it through
        // COD_CONSELHO.
        conselho(c + 1, 1, QString::fromLatin1(k.tipo), QString::fromUtf16(k.natureza), inicio, k.lei,
                 anoDaLei(k.lei));
        for (int m = 0; m < 3; ++m) {
            // i runs 0 to 11 over the four councils. Council index 1, member 0 gives i = 3 and
            // document number "121".
            const int i = c * 3 + m;
            // The appointing document is dated five days before the council starts.
            membro(1, c + 1, QString::number(100 + i * 7), QString::fromLatin1(kCpfsMembros[i]),
                   QString::fromUtf16(kNomesMembros[i]), QString::fromUtf16(tiposMembro[m]), inicio,
                   QString::fromUtf16(representa[m]), QStringLiteral("2-Portaria"), inicio.addDays(-5));
        }
        // Meeting numbers restart for each council.
        int sequencia = 0;
        for (int mes = 1; mes <= 12; ++mes) {
            // A council started in the working year gets meetings only from its start month on:
            // the one starting on 15 January meets all year, and the one starting on 10 December
            // meets only in December. Councils of earlier years meet every month.
            if (inicio.year() == ano && mes < inicio.month())
                continue;
            for (int k2 = 0; k2 < escala; ++k2) {
                ++sequencia;
                // The day is 20 + (c + k2) % 9, from 20 to 28, so it exists in every month
                // including February. Every fourth sequence is an extraordinary meeting.
                reuniao(1, c + 1, QDate(ano, mes, 20 + (c + k2) % 9),
                        sequencia % 4 == 0 ? QStringLiteral("1-Extraordinária")
                                           : QStringLiteral("2-Ordinárias"),
                        sequencia);
                if (mes == 12)
                    ++reunioesDezembro;
            }
        }
    }

    // Internal control: norms of earlier years and of every month, the plan per administrative
    // system (month 99 for the initial load) and the control system's record.
    Insercao norma(db, QStringLiteral("TCEMT_CINORMAS"),
                   {QStringLiteral("CODIGO"), QStringLiteral("SADM"), QStringLiteral("ASSUNTO"),
                    QStringLiteral("DATA_CADASTRO"), QStringLiteral("EMPRESA")});
    const int nAssuntos = int(std::size(kAssuntosNormas));
    int codNorma = 0;
    // SADM cycles 1 to 10 and the subject cycles 1 to 6 by code: code 11 gets system 1 and subject
    // index 4.
    auto incluirNorma = [&](const QDate &data) {
        ++codNorma;
        norma(codNorma, 1 + (codNorma - 1) % 10,
              QStringLiteral("INSTRUÇÃO NORMATIVA SCI %1/%2 - ").arg(codNorma).arg(data.year()) +
                  QString::fromUtf16(kAssuntosNormas[(codNorma - 1) % nAssuntos]),
              data, 1);
        return codNorma;
    };
    // Four norms of the previous year, dated 10 March, June, September and December, take codes 1
    // to 4, so the monthly norms start at code 5.
    for (int k2 = 0; k2 < 4; ++k2)
        incluirNorma(QDate(ano - 1, 3 + k2 * 3, 10));
    QList<int> normasDezembro;
    for (int mes = 1; mes <= 12; ++mes)
        for (int k2 = 0; k2 < escala; ++k2) {
            // The day stays between 10 and 24. With scale 1 the monthly codes are 5 to 16 and the
            // December norm is code 16.
            const int cod = incluirNorma(QDate(ano, mes, 10 + k2 % 15));
            if (mes == 12)
                normasDezembro << cod;
        }

    Insercao plano(db, QStringLiteral("TCEMT_CIPLANO"),
                   {QStringLiteral("CODIGO"), QStringLiteral("SADM"), QStringLiteral("MES"),
                    QStringLiteral("ANO"), QStringLiteral("PERC"), QStringLiteral("EMPRESA")});
    // Also used below to type document sequences 1 to 5 as internal control, so the plan's systems
    // and those documents stay in step.
    constexpr int kSistemasPlano = 5;
    int codPlano = 0;
    // Month 0 is written as "99". PERC grows with month and system and is capped at 10000 cents:
    // month 12 and system 5 give 10150, which becomes 10000, while month 0 and system 1 give 150.
    for (int mes = 0; mes <= 12; ++mes)
        for (int sadm = 1; sadm <= kSistemasPlano; ++sadm)
            plano(++codPlano, sadm,
                  mes == 0 ? QStringLiteral("99") : QString::number(mes).rightJustified(2, u'0'),
                  QString::number(ano), centavos(qMin<qint64>(10000, mes * 800 + sadm * 100 + 50)), 1);

    Insercao sci(db, QStringLiteral("TCEMT_SCI"),
                 {QStringLiteral("CODIGO"), QStringLiteral("IMPLANTADO"), QStringLiteral("MES"),
                  QStringLiteral("ANO"), QStringLiteral("ORGAO"), QStringLiteral("LEI"),
                  QStringLiteral("DTLEI"), QStringLiteral("EMPRESA")});
    int codSci = 0;
    // Two records per month: organ 1 for entity 1 under law 1010, and organ 3 for entity 2 under
    // law 58. Their law dates are literals equal to those laws' approval dates in kLeisControle,
    // so a change there must be repeated here.
    for (int mes = 0; mes <= 12; ++mes) {
        const QString m = mes == 0 ? QStringLiteral("99") : QString::number(mes).rightJustified(2, u'0');
        sci(++codSci, QStringLiteral("SIM"), m, QString::number(ano), QStringLiteral("1"),
            QStringLiteral("1010"), QDate(ano - 2, 6, 15), 1);
        sci(++codSci, QStringLiteral("SIM"), m, QString::number(ano), QStringLiteral("3"),
            QStringLiteral("58"), QDate(ano - 2, 8, 1), 2);
    }

    // The own social-security fund: benefits and rates (sent in January), the insured payroll
    // and the origin of the resources of every month.
    Insercao beneficio(db, QStringLiteral("TCEMT_PREVBENEFICIO"),
                       {QStringLiteral("EMPRESA"), QStringLiteral("TIPOBENEFICIO"),
                        QStringLiteral("LEI_NUMERO"), QStringLiteral("ANOLEI")});
    // All three benefits cite law 770, the social-security law of the table.
    for (const char16_t *b : {u"01-Salário Família", u"02-Salário Maternidade", u"04-Auxílio Doença"})
        beneficio(1, QString::fromUtf16(b), 770, anoDaLei(770));
    Insercao contribuicao(db, QStringLiteral("TCEMT_PREVCONTRIBUICAO"),
                          {QStringLiteral("EMPRESA"), QStringLiteral("TIPOCONTRIBUICAO"),
                           QStringLiteral("LEI_NUMERO"), QStringLiteral("ANOLEI"),
                           QStringLiteral("ALIQUOTA")});
    // Rates are written as text with two decimals.
    contribuicao(1, QStringLiteral("1-Patronal"), 770, anoDaLei(770), QStringLiteral("13.00"));
    contribuicao(1, QStringLiteral("2-Servidor"), 770, anoDaLei(770), QStringLiteral("11.00"));
    contribuicao(1, QStringLiteral("3-Inativo"), 770, anoDaLei(770), QStringLiteral("11.00"));
    contribuicao(1, QStringLiteral("4-Pensionista"), 770, anoDaLei(770), QStringLiteral("11.00"));

    Insercao folha(db, QStringLiteral("TCEMT_PREVFOLHA"),
                   {QStringLiteral("EMPRESA"), QStringLiteral("UGCODIGO"), QStringLiteral("TIPOENTIDADE"),
                    QStringLiteral("TIPORFOLHA"), QStringLiteral("MES"), QStringLiteral("VALOR")});
    Insercao recurso(db, QStringLiteral("TCEMT_PREVRECURSO"),
                     {QStringLiteral("EMPRESA"), QStringLiteral("UGCODIGO"), QStringLiteral("TIPOENTIDADE"),
                      QStringLiteral("TIPORECURSO"), QStringLiteral("DATA"), QStringLiteral("MES"),
                      QStringLiteral("VALOR")});
    const char16_t *const entidadesUg[] = {u"1-Prefeitura", u"2-Câmara", u"6-Saúde"};
    const char16_t *const folhas[] = {u"1-Servidor", u"2-Inativo", u"3-Pensionista"};
    const char16_t *const recursos[] = {u"1-Servidor", u"2-Patronal", u"3-Aplicação Financeira"};
    // A separate stream with its own seed, so the fund's amounts do not move when the journal's
    // draws change.
    Sequencia seqPrev(quint32(ano) * 7u + quint32(escala));
    for (int mes = 1; mes <= 12; ++mes) {
        for (int k2 = 0; k2 < escala; ++k2) {
            // With scale 1 only the prefeitura's payroll is written. The other two entities appear
            // from scale 2 and 3 on.
            const int ug = k2 % 3; // the fund's insured work for the three entities
            const QString codigoUg = QStringLiteral("111000") + QString::number(ug + 1);
            for (int f = 0; f < 3; ++f)
                folha(1, codigoUg, QString::fromUtf16(entidadesUg[ug]), QString::fromUtf16(folhas[f]),
                      mesDemo(mes), centavos(qint64(400000 + seqPrev.proximo(900000)) * (3 - f)));
            for (int r = 0; r < 3; ++r)
                recurso(1, codigoUg, QString::fromUtf16(entidadesUg[ug]), QString::fromUtf16(recursos[r]),
                        QDate(ano, mes, 5 + r * 5 + k2 % 5), mesDemo(mes),
                        centavos(qint64(100000 + seqPrev.proximo(500000))));
        }
    }

    // Diverse documents, typed as the documents screen keeps them. The budget's documents (month
    // 0); those that the December run registers, already typed, so that run edits them and keeps
    // their type (the sequences of the council, norm and plan documents, and the low sequences
    // that the other December files use); and those of a tempestive upload on 14 June.
    Insercao documento(db, QStringLiteral("TCEMT_DOCDIVERSOS"),
                       {QStringLiteral("CODIGO"), QStringLiteral("DD_NUMERO"), QStringLiteral("DD_EXERCICIO"),
                        QStringLiteral("DD_MESCOMPETENCIA"), QStringLiteral("TDD_CODIGO"),
                        QStringLiteral("DD_NOMEARQPDF"), QStringLiteral("TIPO"),
                        QStringLiteral("DATA_TEMP")});
    // CODIGO for the documents written here, counted from 1 in this function.
    int codDoc = 0;
    const QString anoTexto = QString::number(ano);
    // DD_NUMERO is the sequence padded to eleven digits with the year: sequence 12 in 2024 is
    // "00000000012/2024", with PDF name "DD_202412_00012".
    auto incluirDocumento = [&](int sequencia, int mes, int tipo, const QString &grupo,
                                const QVariant &dataTemp) {
        documento(++codDoc, QString::number(sequencia).rightJustified(11, u'0') + u'/' + anoTexto, anoTexto,
                  mes, tipo,
                  QStringLiteral("DD_") + anoTexto + QString::number(mes).rightJustified(2, u'0') + u'_' +
                      QString::number(sequencia).rightJustified(5, u'0'),
                  grupo, dataTemp);
    };
    // A typed null date for documents that have no upload date.
    const QVariant semData(QMetaType(QMetaType::QDate));
    // The three budget documents go to month 0 with types 8, 9 and 10.
    incluirDocumento(1, 0, 8, QStringLiteral("ORCAMENTO"), semData);  // LOA
    incluirDocumento(2, 0, 9, QStringLiteral("ORCAMENTO"), semData);  // LDO
    incluirDocumento(3, 0, 10, QStringLiteral("ORCAMENTO"), semData); // PPA

    // Sequences 1 to 60 are first typed as balance documents. The later inserts replace the type
    // of the keys they repeat.
    constexpr int kSequenciasComuns = 60;
    QMap<int, int> dezembro; // sequence -> type
    for (int i = 1; i <= kSequenciasComuns; ++i)
        dezembro.insert(i, kBalanco);
    // With scale 1 this types 1 to 4 as council opinions, but the loop over the plan's systems
    // then retypes 1 to 5. Only sequences above 5 keep the council type.
    for (int i = 1; i <= reunioesDezembro; ++i)
        dezembro.insert(i, kParecerConselho);
    // Sequence 12 is always a council opinion, whatever the meeting count.
    dezembro.insert(12, kParecerConselho); // the members' document of the December council
    for (int sadm = 1; sadm <= kSistemasPlano; ++sadm)
        dezembro.insert(sadm, kControleInterno);
    // With scale 1 the December norm code 16 becomes internal control. So the result is 1–5
    // control, 6–11 balance, 12 council, 13–15 balance, 16 control and 17–60 balance.
    for (int cod : std::as_const(normasDezembro))
        dezembro.insert(cod, kControleInterno);
    // QMap iterates in ascending key order, so the document codes follow the sequences. Keys above
    // 60 (many meetings or late norm codes) are added as well.
    for (auto it = dezembro.cbegin(); it != dezembro.cend(); ++it)
        incluirDocumento(it.key(), 12, it.value(), QStringLiteral("MENSAL"), semData);

    const QDate tempestivo(ano, 6, 14);
    // Thirty June documents typed as hearings, carrying the upload date in DATA_TEMP.
    for (int i = 1; i <= 30; ++i)
        incluirDocumento(i, tempestivo.month(), kAudiencia, QStringLiteral("TEMPESTIVO"), tempestivo);
}

// ---- Contracts, agreements and consortia of the prefeitura (entity 1): two contracts and one
// agreement of the year before that are still in force (initial load), and every month contracts
// with their allocation, apostille and publication, granted aids with their accounts rendered,
// and a consortium joined and another left. The monthly instruments grow with the scale.

struct ParteDemo
{
    // Codes 9001 to 9003 go into DESFOR beside the suppliers, whose codes start at 1.
    int codigo;
    const char16_t *nome;
    const char *documento;
};

// The parties of the agreements: the prefeitura as grantor or beneficiary, the state and a
// non-governmental entity (codes kept apart from the suppliers').
constexpr ParteDemo kPartes[] = {
    {9001, u"PREFEITURA MUNICIPAL DE SÃO JOSÉ DO PIQUIRI", "03.507.415/0001-44"},
    {9002, u"ESTADO DE MATO GROSSO - SECRETARIA DE EDUCAÇÃO", "03.723.456/0001-78"},
    {9003, u"ASSOCIAÇÃO DE PAIS E AMIGOS DOS EXCEPCIONAIS", "04.876.543/0001-28"},
};

// Municipalities of the consortia (six-digit codes): those joined in the year, month by month,
// and those left in it.
constexpr const char *kMunicipiosConsorcio[] = {"510340", "510840", "510760", "510790", "510625", "510710",
                                                "510250", "510260", "510335", "510515", "510450", "510795"};
// Both consortium lists are read at month minus one, so each must have twelve entries.
constexpr const char *kMunicipiosSaida[] = {"510020", "510025", "510030", "510035", "510050", "510060",
                                            "510080", "510100", "510120", "510125", "510130", "510140"};

// Read at numero % 4, so contract 3 takes the fourth object.
constexpr const char16_t *kObjetosContrato[] = {
    u"AQUISIÇÃO DE GÊNEROS ALIMENTÍCIOS PARA A MERENDA ESCOLAR",
    u"REFORMA E AMPLIAÇÃO DA ESCOLA MUNICIPAL SÃO BENEDITO",
    u"FORNECIMENTO DE COMBUSTÍVEL PARA A FROTA MUNICIPAL",
    u"AQUISIÇÃO DE MATERIAL DE EXPEDIENTE PARA AS SECRETARIAS",
};

// Writes the agreement parties and certificates, two contracts of the previous year and one
// extension, monthly contracts, agreements received and granted, the December documents those
// instruments name, and consortium entries. Each aid agreement is tied to a commitment of entity 1
// in its month that has no agreement yet. It reuses that commitment's liquidation or writes one,
// so commitments written earlier in preencherTudo must already be there.
void preencherContratos(QSqlDatabase db, int ano, int escala)
{
    // Two-digit year for instrument codes: 2024 gives "24". For 2000, aa is "00" and aaAnterior is
    // "99".
    const QString aa = QString::number(ano % 100).rightJustified(2, u'0');
    const QString aaAnterior = QString::number((ano - 1) % 100).rightJustified(2, u'0');
    // A typed null string for empty columns.
    const QVariant nulo{QMetaType::fromType<QString>()};

    Insercao parte(db, QStringLiteral("DESFOR"),
                   {QStringLiteral("CODIF"), QStringLiteral("NOME"), QStringLiteral("INSMF"),
                    QStringLiteral("CODTIP"), QStringLiteral("NACIONALIDADE"), QStringLiteral("ENDER"),
                    QStringLiteral("BAIRRO"), QStringLiteral("CEPCI"), QStringLiteral("CODCIDADE"),
                    QStringLiteral("UF"), QStringLiteral("CEP"), QStringLiteral("DTCAD")});
    for (const ParteDemo &p : kPartes)
        parte(p.codigo, QString::fromUtf16(p.nome), QString::fromLatin1(p.documento), QStringLiteral("01"),
              QStringLiteral("BRASILEIRA"), QStringLiteral("PRAÇA DA MATRIZ, 100"), QStringLiteral("CENTRO"),
              QStringLiteral("CUIABÁ"), QStringLiteral("5103403"), QStringLiteral("MT"),
              QStringLiteral("78005-000"), QDate(ano - 2, 1, 10));
    // A registration certificate of every contractor and party.
    Insercao certidao(db, QStringLiteral("DESFORCRC"),
                      {QStringLiteral("CODCRC"), QStringLiteral("CODIF"), QStringLiteral("DOCNUMCRC"),
                       QStringLiteral("TIPOCERT_TCE"), QStringLiteral("DATAEMICRC"),
                       QStringLiteral("DATAFIM")});
    // Suppliers 1 to 4, the only CODIF values contracts take (1 + numero % 4), plus the three
    // parties.
    const int comCertidao[] = {1, 2, 3, 4, 9001, 9002, 9003};
    // Certificate codes run 9001 to 9007 in this list's order.
    int crc = 9000;
    for (int codif : comCertidao) {
        ++crc;
        // Valid from 1 December of the previous year to 30 November of the next, so it covers the
        // whole working year.
        certidao(crc, codif, QStringLiteral("%1/%2").arg(crc).arg(ano - 1), QStringLiteral("01"),
                 QDate(ano - 1, 12, 1), QDate(ano + 1, 11, 30));
    }

    Insercao contrato(db, QStringLiteral("CONTRATOS"),
                      {QStringLiteral("CODIGO"), QStringLiteral("EMPRESA"), QStringLiteral("CODIF"),
                       QStringLiteral("TIPOCO"), QStringLiteral("DTASSI"), QStringLiteral("VIGENI"),
                       QStringLiteral("VIGENF"), QStringLiteral("OBJETI"), QStringLiteral("OBJETO"),
                       QStringLiteral("RESPON"), QStringLiteral("CPFLEG"), QStringLiteral("VALCON"),
                       QStringLiteral("FLEGAL"), QStringLiteral("MODALI"), QStringLiteral("DTPUBL"),
                       QStringLiteral("VEICPUB")});
    Insercao dotacao(db, QStringLiteral("CONTRATOS_DOTACAO"),
                     {QStringLiteral("CONTRATO"), QStringLiteral("CODLO"), QStringLiteral("CFPRO"),
                      QStringLiteral("CATEC"), QStringLiteral("VALOR")});
    Insercao apostila(db, QStringLiteral("CONTRATOSAPOSTILAMENTO"),
                      {QStringLiteral("CONTRATO"), QStringLiteral("TERMO"), QStringLiteral("DTLAN"),
                       QStringLiteral("VALOR")});
    const QString veiculo = QStringLiteral("DIÁRIO OFICIAL DOS MUNICÍPIOS DO ESTADO DE MATO GROSSO");
    // One contract with its allocation and apostille; `n` numbers it among the demo's contracts.
    auto umContrato = [&](int numero, const QString &codigo, const QDate &assinatura, const QDate &vigencia,
                          const QDate &dataApostila) {
        // The value grows with the number: contract 3 is 1500000 + 71250 = 1571250 cents.
        const qint64 valor = 1500000 + qint64(numero) * 23750;
        const QString objeto =
            QString::fromUtf16(kObjetosContrato[numero % int(std::size(kObjetosContrato))]);
        // Even numbers carry a bidding modality and an empty legal basis. Odd numbers carry the
        // waiver text in FLEGAL and an empty MODALI.
        const bool pregao = numero % 2 == 0;
        // Validity starts on the signature day and publication is three days later.
        contrato(codigo, 1, 1 + numero % 4, QStringLiteral("1"), assinatura, assinatura, vigencia, objeto,
                 objeto, QStringLiteral("PAULO ROBERTO MENDES"), QStringLiteral("345.678.912-28"),
                 centavos(valor), pregao ? QString() : QStringLiteral("DISPENSA DE LICITAÇÃO"),
                 pregao ? QStringLiteral("PREGÃO PRESENCIAL") : QString(), assinatura.addDays(3), veiculo);
        // Every contract charges the same literal allocation codes and the full value, whatever
        // its number.
        dotacao(codigo, QStringLiteral("0202010"), QStringLiteral("04.122.0001.2001"),
                QStringLiteral("3.3.90.30.00"), centavos(valor));
        // The term is the number in five digits and the apostille's two-digit year: contract 3 in
        // 2024 gives "00003/24". Its value is a twentieth of the contract.
        apostila(codigo,
                 QStringLiteral("%1/%2")
                     .arg(numero, 5, 10, QLatin1Char('0'))
                     .arg(dataApostila.year() % 100, 2, 10, QLatin1Char('0')),
                 dataApostila, centavos(valor / 20));
    };
    // Numbers 1 and 2 are taken by these two contracts of the previous year, which is why the
    // monthly counter starts at 2.
    umContrato(1, QStringLiteral("0081/") + aaAnterior, QDate(ano - 1, 4, 10), QDate(ano, 12, 31),
               QDate(ano - 1, 6, 12));
    umContrato(2, QStringLiteral("0082/") + aaAnterior, QDate(ano - 1, 9, 20), QDate(ano + 1, 6, 30),
               QDate(ano - 1, 10, 2));
    // The first is extended in February.
    Insercao aditamento(db, QStringLiteral("CONTRATOSADITAMENTO"),
                        {QStringLiteral("CONTRATO"), QStringLiteral("TERMO"), QStringLiteral("TIPOHIST"),
                         QStringLiteral("DTLAN"), QStringLiteral("DATAENCERRAMENTO"),
                         QStringLiteral("DATAINSC"), QStringLiteral("DTPUBLICACAO"), QStringLiteral("MOTIVO"),
                         QStringLiteral("VALOR")});
    // The extension moves contract 0081's end to 30 June of the next year, with a zero value.
    aditamento(QStringLiteral("0081/") + aaAnterior, QStringLiteral("00001/") + aa,
               QStringLiteral("3 - PRORROGAÇÃO DE PRAZO"), QDate(ano, 2, 15), QDate(ano + 1, 6, 30),
               QDate(ano, 2, 15), QDate(ano, 2, 20), QStringLiteral("PRORROGAÇÃO DO PRAZO DE VIGÊNCIA"),
               QStringLiteral("0"));
    int n = 2;
    QList<int> sequenciasDezembro; // the documents the December files name
    for (int mes = 1; mes <= 12; ++mes)
        for (int k = 0; k < escala; ++k) {
            ++n;
            // Contract 3 in 2024 gets code "0103/24".
            const QString codigo = QStringLiteral("%1/%2").arg(100 + n, 4, 10, QLatin1Char('0')).arg(aa);
            umContrato(n, codigo, QDate(ano, mes, 5 + k % 20), QDate(ano, 12, 31), QDate(ano, mes, 20));
            if (mes == 12) {
                // December also names the documents of the contract and its apostille. With scale
                // 1, December's contract is n = 14 with code "0114/24", so this adds 114 and 14.
                sequenciasDezembro << 100 + n << n; // the contract's and its apostille's
                // Removing the slash leaves "011424", whose last five digits give 11424.
                sequenciasDezembro << QString(codigo).remove(u'/').right(5).toInt(); // its publication's
                // k + 1 matches the row number of the month's agreement loop, 1 with scale 1.
                sequenciasDezembro << k + 1; // the row of the month's agreement
            }
        }

    // Agreements: one received from the state the year before, amended then; every month aids
    // granted to a non-governmental entity, each paid through a commitment of the month whose
    // accounts were rendered.
    Insercao convenio(
        db, QStringLiteral("CADCONV"),
        {QStringLiteral("CONVENIO"),    QStringLiteral("EMPRESA"),       QStringLiteral("NUMCONV"),
         QStringLiteral("ANO"),         QStringLiteral("TIPO"),          QStringLiteral("MODALIDADE"),
         QStringLiteral("TIPOFAVOREC"), QStringLiteral("TIPOCONC"),      QStringLiteral("PARTICFAVOR"),
         QStringLiteral("PARTICCONC"),  QStringLiteral("CODIF"),         QStringLiteral("CODIF_CONC"),
         QStringLiteral("DATA"),        QStringLiteral("DTVENC"),        QStringLiteral("DTPUB"),
         QStringLiteral("ESPECIF"),     QStringLiteral("VALOR"),         QStringLiteral("NUMPARCELA"),
         QStringLiteral("TIPOPRES"),    QStringLiteral("LEGISLACAONUM"), QStringLiteral("FUNCAO")});
    // Agreement 9001 is received by the prefeitura (party 9001) from the state (party 9002) in the
    // previous year, with a value of 480000.00 in 12 instalments.
    convenio(9001, 1, QStringLiteral("7"), QString::number(ano - 1), QStringLiteral("1"),
             QStringLiteral("1 - CONVÊNIO"), QStringLiteral("3 - MUNICIPAL"), QStringLiteral("2 - ESTADUAL"),
             QStringLiteral("10"), QStringLiteral("90"), 9001, 9002, QDate(ano - 1, 8, 1), QDate(ano, 12, 31),
             QDate(ano - 1, 8, 5), QStringLiteral("TRANSPORTE ESCOLAR DOS ALUNOS DA REDE ESTADUAL"),
             QStringLiteral("480000.00"), 12, QStringLiteral("02 - FINAL"), nulo, QStringLiteral("12"));
    Insercao aditamentoConvenio(db, QStringLiteral("CADCONVADITAMENTO"),
                                {QStringLiteral("CONVENIO"), QStringLiteral("TERMO"), QStringLiteral("DTLAN"),
                                 QStringLiteral("DATAENCERRAMENTO"), QStringLiteral("VALOR"),
                                 QStringLiteral("DESCRICAO")});
    // The amendment extends its end to 30 June of the next year, with a zero value.
    aditamentoConvenio(9001, QStringLiteral("00001/") + aaAnterior, QDate(ano - 1, 11, 10),
                       QDate(ano + 1, 6, 30), QStringLiteral("0"),
                       QStringLiteral("PRORROGAÇÃO DO PRAZO DE EXECUÇÃO DO CONVÊNIO"));

    Insercao liquidacao(db, QStringLiteral("DESSUB"),
                        {QStringLiteral("PKEMP"), QStringLiteral("NUMSUB"), QStringLiteral("NUMLIQ"),
                         QStringLiteral("DATAE"), QStringLiteral("VADEM"), QStringLiteral("DOC"),
                         QStringLiteral("PRODU"), QStringLiteral("VENCI"), QStringLiteral("DTPAG")});
    Insercao prestacao(db, QStringLiteral("DESPESPRESTACAO"),
                       {QStringLiteral("PRESTACAO"), QStringLiteral("PKEMP"), QStringLiteral("NUMSUB")});
    Insercao documento(db, QStringLiteral("DESPESPRESTACAODOC"),
                       {QStringLiteral("PRESTACAO"), QStringLiteral("ORIGEM"), QStringLiteral("DOCUM"),
                        QStringLiteral("TOTAL")});
    // Picks the lowest-numbered commitment of entity 1 in the month with a positive value and no
    // agreement yet. VADEM is read as text and written on to the liquidation and the rendered
    // document unchanged.
    QSqlQuery empenhoDoMes(db);
    empenhoDoMes.prepare(QStringLiteral(
        "SELECT FIRST 1 A.PKEMP, A.DATAE, CAST(A.VADEM AS VARCHAR(24)) FROM DESPES A INNER JOIN DESDIS D "
        "ON D.FICHA = A.FICHA "
        "WHERE D.EMPRESA = 1 AND A.CONVENIO IS NULL AND A.VADEM > 0 AND A.DATAE BETWEEN ? AND ? ORDER BY "
        "A.PKEMP"));
    QSqlQuery vincular(db);
    // Marks the chosen commitment with the agreement, so the next aid of the same month picks
    // another one.
    vincular.prepare(QStringLiteral("UPDATE DESPES SET CONVENIO = ? WHERE PKEMP = ?"));
    QSqlQuery pagamento(db);
    pagamento.prepare(QStringLiteral("SELECT FIRST 1 NUMSUB FROM DESSUB WHERE PKEMP = ? ORDER BY NUMSUB"));
    // Binds the values by position in list order and throws on failure, which leads to the
    // rollback in preencher.
    auto executar = [](QSqlQuery &q, const QVariantList &valores) {
        for (qsizetype i = 0; i < valores.size(); ++i)
            q.bindValue(int(i), valores[i]);
        if (!q.exec())
            throw std::runtime_error(q.lastError().text().toStdString());
    };
    int c = 0;
    for (int mes = 1; mes <= 12; ++mes) {
        const QDate inicio(ano, mes, 1);
        for (int k = 0; k < escala; ++k) {
            ++c;
            const int codigo = 9100 + c;
            const QDate assinatura(ano, mes, 3 + k % 20);
            convenio(codigo, 1, QString::number(100 + c), QString::number(ano), QStringLiteral("4"),
                     QStringLiteral("1 - CONVÊNIO"), QStringLiteral("4 - NÃO GOVERNAMENTAL"),
                     QStringLiteral("3 - MUNICIPAL"), QStringLiteral("0"), QStringLiteral("100"), 9003, 9001,
                     assinatura, QDate(ano, 12, 31), assinatura.addDays(3),
                     QStringLiteral("SUBVENÇÃO SOCIAL PARA O ATENDIMENTO ÀS PESSOAS COM DEFICIÊNCIA"),
                     centavos(2500000 + qint64(c) * 10000), 1, QStringLiteral("01 - MENSAL"),
                     QStringLiteral("LEI 01320/") + aa, QStringLiteral("08"));
            // The aid is paid through a commitment of the month, the accounts of whose payment
            // are rendered.
            executar(empenhoDoMes, {inicio, inicio.addMonths(1).addDays(-1)});
            // A month with no free commitment leaves the agreement without payment, rendering or
            // document, and the loop goes on.
            if (!empenhoDoMes.next())
                continue;
            const int pkemp = empenhoDoMes.value(0).toInt();
            const QDate data = empenhoDoMes.value(1).toDate();
            const QString valor = empenhoDoMes.value(2).toString();
            // The statement is closed before the next queries run on the same connection.
            empenhoDoMes.finish();
            executar(vincular, {codigo, pkemp});
            executar(pagamento, {pkemp});
            int numsub = 1;
            // An existing liquidation is reused through its first NUMSUB. Otherwise liquidation 1
            // is written for the full commitment value, paid on the commitment's date.
            // preencherDespesa only picks commitments without a liquidation, so it skips these.
            if (pagamento.next())
                numsub = pagamento.value(0).toInt();
            else
                liquidacao(pkemp, 1, 1, data, valor, QStringLiteral("RECIBO"),
                           QStringLiteral("REPASSE DA SUBVENÇÃO SOCIAL"), data, data);
            pagamento.finish();
            prestacao(codigo, pkemp, numsub);
            // The rendered document is numbered 500 + c and totals the commitment's value.
            documento(codigo, QStringLiteral("1"), QString::number(500 + c), valor);
        }
    }

    // The December documents, already typed by the user (the registration of the December run
    // finds them), unless the council and internal-control records named them first.
    Insercao documentoDiverso(db, QStringLiteral("TCEMT_DOCDIVERSOS"),
                              {QStringLiteral("CODIGO"), QStringLiteral("DD_NUMERO"),
                               QStringLiteral("DD_EXERCICIO"), QStringLiteral("DD_MESCOMPETENCIA"),
                               QStringLiteral("TDD_CODIGO"), QStringLiteral("DD_NOMEARQPDF"),
                               QStringLiteral("TIPO")});
    // Documents already written by preencherControle for December are left alone: sequences 1 to
    // 60 always exist there, so with scale 1 only 114 and 11424 can be new.
    QSqlQuery registrado(db);
    registrado.prepare(QStringLiteral("SELECT COUNT(*) FROM TCEMT_DOCDIVERSOS WHERE DD_NUMERO = ? AND "
                                      "DD_EXERCICIO = ? AND DD_MESCOMPETENCIA = 12"));
    const QString anoTexto = QString::number(ano);
    for (int sequencia : std::as_const(sequenciasDezembro)) {
        const QString numero = QString::number(sequencia).rightJustified(11, u'0') + u'/' + anoTexto;
        executar(registrado, {numero, anoTexto});
        const bool existe = registrado.next() && registrado.value(0).toInt() > 0;
        registrado.finish();
        if (!existe)
            documentoDiverso(0, numero, anoTexto, 12, 6,
                             QStringLiteral("DD_") + anoTexto + QStringLiteral("12_") +
                                 QString::number(sequencia).rightJustified(5, u'0'),
                             QStringLiteral("MENSAL"));
    }

    // Consortia: one joined each month, and one left each month after some years in it.
    Insercao consorcio(db, QStringLiteral("TCEMT_CONSORCIO"),
                       {QStringLiteral("EMPRESA"), QStringLiteral("CODIGOMUNICIPIO"),
                        QStringLiteral("DATAINICIO"), QStringLiteral("DATAFIM")});
    // Each month one municipality joins on day 10 with no end date, and one that joined three
    // years earlier leaves on day 25.
    for (int mes = 1; mes <= 12; ++mes) {
        consorcio(1, QString::fromLatin1(kMunicipiosConsorcio[mes - 1]), QDate(ano, mes, 10), nulo);
        consorcio(1, QString::fromLatin1(kMunicipiosSaida[mes - 1]), QDate(ano - 3, mes, 1),
                  QDate(ano, mes, 25));
    }
}

// ---- Expenditure execution of every entity: the commitments take the classification of their
// allocation; each month the first commitments of each entity are liquidated (by invoice or by
// receipt) and paid, one with a withholding and a payment annulled in part, another annulled in
// part with its liquidation, and the withholdings of both reversed; commitments of a basic
// education allocation (sub-function 366) are made every month. Every new commitment and
// annulment is mirrored in the journal, as the checks before a run compare both.

/// A negative amount of `c` cents ("-0.25").
QString negativo(qint64 c)
{
    // Formats as centavos does and adds a minus sign: 25 gives "-0.25" and 500 gives "-5.00".
    return u'-' + centavos(c);
}

// Fills in the classification of existing commitments and adds the accounts, withholding record
// and basic-education allocation 9701. It then commits on 9701 every month and liquidates and pays
// up to two unliquidated commitments per entity and month. Every new commitment and annulment gets
// a single credit line on 82221010100. All numbers continue from the tables' current maxima, so it
// can run after other fillers.
void preencherDespesa(QSqlDatabase db, int ano, int escala)
{
    QSqlQuery q(db);
    // Copies each ordinary, global or estimated commitment's classification from its allocation.
    // BALCO_TCE is '3', the four codes and '0000', so 3, 3, 90, 30 give "33390300000", the literal
    // the 9701 commitments carry.
    executarDemo(
        q, QStringLiteral(
               "UPDATE DESPES A SET "
               "CATEGORIA = (SELECT D.CATEGORIA FROM DESDIS D WHERE D.FICHA = A.FICHA), "
               "GRUPO = (SELECT D.GRUPO FROM DESDIS D WHERE D.FICHA = A.FICHA), "
               "MODALIDADE = (SELECT D.MODALIDADE FROM DESDIS D WHERE D.FICHA = A.FICHA), "
               "ELEMENTO = (SELECT D.ELEMENTO FROM DESDIS D WHERE D.FICHA = A.FICHA), DESDOBRO = '00', "
               "BALCO_TCE = (SELECT '3' || D.CATEGORIA || D.GRUPO || D.MODALIDADE || D.ELEMENTO || '0000' "
               "FROM DESDIS D WHERE D.FICHA = A.FICHA), LICIT = 'DISPENSA DE LICITAÇÃO' "
               "WHERE A.TPEM IN ('OR', 'GL', 'ES')"));
    // Element 51 commitments are tagged as works with a code built from their PKEMP.
    executarDemo(q,
                 QStringLiteral("UPDATE DESPES SET TCEMT_TIPOENG = '01', TCEMT_CODGOBRAS = 'OBRA-' || PKEMP "
                                "WHERE ELEMENTO = '51'"));
    // The expense authoriser of every unit.
    executarDemo(q, QStringLiteral("INSERT INTO TABAUTORIZADOR (PODER, ORGAO, UNIDADE, MATRICULA_TCE) "
                                   "SELECT DISTINCT D.PODER, D.ORGAO, D.UNIDADE, '4521' "
                                   "FROM DESDIS D WHERE D.PODER IS NOT NULL AND NOT EXISTS (SELECT 1 FROM "
                                   "TABAUTORIZADOR T WHERE T.PODER = D.PODER AND T.ORGAO = D.ORGAO AND "
                                   "T.UNIDADE = D.UNIDADE)"));

    Insercao conta(db, QStringLiteral("DESCON"),
                   {QStringLiteral("CONTA"), QStringLiteral("EMPRESA"), QStringLiteral("NOME"),
                    QStringLiteral("BANCO"), QStringLiteral("AGENCIA"), QStringLiteral("CONTAC"),
                    QStringLiteral("BALCO"), QStringLiteral("CLASSPI"), QStringLiteral("DTLAN")});
    const QVariant nulo{QMetaType::fromType<QString>()};
    // Account 9500 pays the second chosen commitment of each month and 9501 the first; the
    // withholdings are also credited to 9501.
    conta(9500, 1, QStringLiteral("CAIXA - PAGAMENTOS"), QStringLiteral("000"), nulo, nulo,
          QStringLiteral("31110100000"), 0, QDate(ano - 1, 1, 2));
    conta(9501, 1, QStringLiteral("BANCO DO BRASIL - MOVIMENTO DA DESPESA"), QStringLiteral("001"),
          QStringLiteral("1234-5"), QStringLiteral("12345-6"), QStringLiteral("31140100000"), 0,
          QDate(ano - 1, 1, 2));
    // The withholdings go to an extra-budgetary revenue record.
    Insercao receita(db, QStringLiteral("RECDIS"),
                     {QStringLiteral("FICHA"), QStringLiteral("EMPRESA"), QStringLiteral("CODRE"),
                      QStringLiteral("NOMRE"), QStringLiteral("EXTRA"), QStringLiteral("BALCO"),
                      QStringLiteral("BALCO_TCE")});
    // FICHA 9601 receives every withholding and its reversal below.
    receita(9601, 1, QStringLiteral("9112.01.00.00"), QStringLiteral("INSS RETIDO DE TERCEIROS"),
            QStringLiteral("S"), QStringLiteral("21111020100"), QStringLiteral("21111020100"));

    // A basic education allocation of the prefeitura, committed every month.
    Insercao dotacao(db, QStringLiteral("DESDIS"),
                     {QStringLiteral("FICHA"),     QStringLiteral("EMPRESA"),  QStringLiteral("PODER"),
                      QStringLiteral("ORGAO"),     QStringLiteral("UNIDADE"),  QStringLiteral("FUNCAO"),
                      QStringLiteral("SUBFUNCAO"), QStringLiteral("PROGRAMA"), QStringLiteral("PROJATIV"),
                      QStringLiteral("CATEGORIA"), QStringLiteral("GRUPO"),    QStringLiteral("MODALIDADE"),
                      QStringLiteral("ELEMENTO"),  QStringLiteral("DESDOBRO"), QStringLiteral("CODLO"),
                      QStringLiteral("CFPRO"),     QStringLiteral("CATEC"),    QStringLiteral("TIPO"),
                      QStringLiteral("CREDITO"),   QStringLiteral("EXTRA"),    QStringLiteral("BALCO"),
                      QStringLiteral("GRUPO_TCE"), QStringLiteral("DOTAC")});
    // Allocation 9701 has sub-function 366 and DOTAC 12000000 cents times the scale.
    dotacao(9701, 1, QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("01"), QStringLiteral("12"),
            QStringLiteral("366"), QStringLiteral("0010"), QStringLiteral("2011"), QStringLiteral("3"),
            QStringLiteral("3"), QStringLiteral("90"), QStringLiteral("30"), QStringLiteral("00"),
            QStringLiteral("0203010"), QStringLiteral("12.366.0010.2011"), QStringLiteral("3.3.90.30.00"),
            QStringLiteral("EF"), QStringLiteral("OR"), QStringLiteral("N"), QStringLiteral("3111339030"),
            QStringLiteral("101"), centavos(12000000 * qint64(escala)));

    Insercao empenho(db, QStringLiteral("DESPES"),
                     {QStringLiteral("PKEMP"), QStringLiteral("PKEMPA"), QStringLiteral("NEMPG"),
                      QStringLiteral("DATAE"), QStringLiteral("TPEM"), QStringLiteral("FICHA"),
                      QStringLiteral("CODIF"), QStringLiteral("VADEM"), QStringLiteral("PRODU"),
                      QStringLiteral("CATEC"), QStringLiteral("CATEGORIA"), QStringLiteral("GRUPO"),
                      QStringLiteral("MODALIDADE"), QStringLiteral("ELEMENTO"), QStringLiteral("DESDOBRO"),
                      QStringLiteral("BALCO_TCE"), QStringLiteral("LICIT")});
    Insercao diario(db, QStringLiteral("CONDIA_TCE"),
                    {QStringLiteral("UG"), QStringLiteral("SEQUENCIA"), QStringLiteral("DATAE"),
                     QStringLiteral("BALCO"), QStringLiteral("DEBIT"), QStringLiteral("CREDI"),
                     QStringLiteral("IE"), QStringLiteral("DISCRI")});
    // The journal continues after the highest sequence, following the entries of preencherTudo and
    // preencherPlanoContas.
    int sequenciaDiario = maiorCodigo(db, QStringLiteral("CONDIA_TCE"), QStringLiteral("SEQUENCIA"));
    // Unlike preencherPlanoContas, each entry here is a single line: a credit on 82221010100 with
    // DEBIT "0".
    auto lancar = [&](int ug, const QDate &data, const QString &valor, const QString &texto) {
        ++sequenciaDiario;
        diario(ug, sequenciaDiario, data, QStringLiteral("82221010100"), QStringLiteral("0"), valor, 0,
               texto);
    };
    // New commitments are numbered after the highest PKEMP, and the annulments below take numbers
    // from the same counter.
    int pk = maiorCodigo(db, QStringLiteral("DESPES"), QStringLiteral("PKEMP"));
    for (int mes = 1; mes <= 12; ++mes)
        for (int k = 0; k < escala; ++k) {
            ++pk;
            const QDate data(ano, mes, 4 + k % 20);
            // The amount is 850000 + mes * 1250 + k cents, so March's first commitment is 853750,
            // or "8537.50".
            const QString valor = centavos(850000 + qint64(mes) * 1250 + k);
            // NEMPG repeats PKEMP, PKEMPA is null, and the supplier cycles through codes 1 to 3
            // with month and row.
            empenho(
                pk, nulo, pk, data, QStringLiteral("OR"), 9701, 1 + (mes + k) % 3, valor,
                QStringLiteral("AQUISIÇÃO DE MERENDA ESCOLAR PARA O ENSINO FUNDAMENTAL - MÊS %1").arg(mes),
                QStringLiteral("3.3.90.30.00"), QStringLiteral("3"), QStringLiteral("3"),
                QStringLiteral("90"), QStringLiteral("30"), QStringLiteral("00"),
                QStringLiteral("33390300000"), QStringLiteral("DISPENSA DE LICITAÇÃO"));
            lancar(1, data, valor, QStringLiteral("EMPENHO %1").arg(pk));
        }

    Insercao liquidacao(db, QStringLiteral("DESSUB"),
                        {QStringLiteral("PKEMP"), QStringLiteral("NUMSUB"), QStringLiteral("NUMSUBA"),
                         QStringLiteral("DATAE"), QStringLiteral("VADEM"), QStringLiteral("DOC"),
                         QStringLiteral("PRODU"), QStringLiteral("VENCI")});
    Insercao nota(db, QStringLiteral("NOTA"),
                  {QStringLiteral("PKEMP"), QStringLiteral("NUMSUB"), QStringLiteral("SERIE"),
                   QStringLiteral("NOTA"), QStringLiteral("DTLAN"), QStringLiteral("VALOR"),
                   QStringLiteral("MODELO_NF"), QStringLiteral("NFE_CHAVE_ACESSO")});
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
    Insercao desconto(db, QStringLiteral("DESCSUB"),
                      {QStringLiteral("PKEMP"), QStringLiteral("NUMSUB"), QStringLiteral("FICHA"),
                       QStringLiteral("VALOR")});
    Insercao retencao(db, QStringLiteral("RECEIT"),
                      {QStringLiteral("NLANC"), QStringLiteral("FICHA"), QStringLiteral("DTLAN"),
                       QStringLiteral("VAREC"), QStringLiteral("CONTA"), QStringLiteral("HISTO"),
                       QStringLiteral("PKEMP"), QStringLiteral("NUMSUB")});
    // Every counter continues from its table's maximum. RECEIT and ORDPAG numbers start no lower
    // than 90001 and 50001.
    int idRateio = maiorCodigo(db, QStringLiteral("RATEIO_PAGAMENTO"), QStringLiteral("ID"));
    int idNota = 0; // numbers the invoices
    int nlanc = qMax(90000, maiorCodigo(db, QStringLiteral("RECEIT"), QStringLiteral("NLANC")));
    int ordpg = qMax(50000, maiorCodigo(db, QStringLiteral("ORDPAG"), QStringLiteral("ORDPG")));

    QSqlQuery escolha(db);
    // At most two commitments per entity and month, lowest PKEMP first, that have no liquidation
    // yet. VADEM * 100 is read as whole cents.
    escolha.prepare(QStringLiteral(
        "SELECT FIRST 2 A.PKEMP, A.DATAE, CAST(A.VADEM * 100 AS BIGINT), A.FICHA, A.CODIF FROM DESPES A "
        "INNER JOIN DESDIS D "
        "ON D.FICHA = A.FICHA WHERE A.TPEM IN ('OR', 'GL', 'ES') AND D.EXTRA = 'N' AND D.EMPRESA = ? AND "
        "A.DATAE BETWEEN ? AND ? AND NOT EXISTS (SELECT 1 FROM DESSUB S WHERE S.PKEMP = A.PKEMP) "
        "ORDER BY A.PKEMP"));
    struct Escolhido
    {
        int pkemp;
        QDate data;
        qint64 valor; // cents
        int ficha;
        int codif;
    };
    for (int mes = 1; mes <= 12; ++mes)
        for (int empresa = 1; empresa <= 3; ++empresa) {
            const QDate inicio(ano, mes, 1);
            escolha.bindValue(0, empresa);
            escolha.bindValue(1, inicio);
            escolha.bindValue(2, inicio.addMonths(1).addDays(-1));
            if (!escolha.exec())
                throw std::runtime_error(escolha.lastError().text().toStdString());
            // The rows are copied out and the statement finished before the inserts below run.
            QList<Escolhido> escolhidos;
            while (escolha.next())
                escolhidos.append({escolha.value(0).toInt(), escolha.value(1).toDate(),
                                   escolha.value(2).toLongLong(), escolha.value(3).toInt(),
                                   escolha.value(4).toInt()});
            escolha.finish();
            for (qsizetype k = 0; k < escolhidos.size(); ++k) {
                const Escolhido &e = escolhidos[k];
                // The first chosen commitment is liquidated by invoice. The second is partly
                // annulled by 1000 cents and has 500 cents of its liquidation reversed.
                const bool porNota = k == 0;
                const qint64 anulado = k == 1 ? 1000 : 0;   // commitment annulled in part
                const qint64 estornado = k == 1 ? 500 : 0;  // liquidation reversed in part
                // For a second commitment of 853750 cents: the liquidation is 852750, the
                // withholding 852750 / 20 = 42637 (integer division) and the payment 852250.
                const qint64 liquidado = e.valor - anulado; // liquidation
                const qint64 retido = liquidado / 20;       // withholding
                const QString historico = QStringLiteral("LIQUIDAÇÃO DO EMPENHO %1").arg(e.pkemp);
                if (anulado > 0) {
                    // The annulment is its own commitment row of type AN, pointing at the original
                    // through PKEMPA, with a negative value.
                    ++pk;
                    empenho(
                        pk, e.pkemp, pk, e.data, QStringLiteral("AN"), e.ficha, e.codif, negativo(anulado),
                        QStringLiteral("ANULAÇÃO PARCIAL DO EMPENHO %1 - SALDO NÃO UTILIZADO").arg(e.pkemp),
                        nulo, nulo, nulo, nulo, nulo, nulo, nulo, nulo);
                    // Mirrored with a negative credit, so the journal total for the commitment
                    // drops by the annulled part.
                    lancar(empresa, e.data, negativo(anulado),
                           QStringLiteral("ANULAÇÃO DE EMPENHO %1").arg(pk));
                }
                // Liquidation 1 has no NUMSUBA and falls due on the commitment's date.
                liquidacao(e.pkemp, 1, nulo, e.data, centavos(liquidado),
                           porNota ? QStringLiteral("NOTA FISCAL") : QStringLiteral("RECIBO"), historico,
                           e.data);
                if (porNota) {
                    ++idNota;
                    // Invoice 1 gets number "000000001001". Its access key is "5113" followed by
                    // the invoice counter padded to 40 digits, 44 characters in all.
                    nota(e.pkemp, 1, QStringLiteral("1"),
                         QString::number(1000 + idNota).rightJustified(12, u'0'), e.data, centavos(liquidado),
                         QStringLiteral("NF-E (ICMS)"),
                         QStringLiteral("5113%1").arg(idNota, 40, 10, QLatin1Char('0')));
                }
                // Paid on the day, with the withholding kept by the treasury.
                ++ordpg;
                const qint64 pago = liquidado - estornado;
                // ORDPG and ORDPGSEQ take the same number, and the order is paid on the
                // liquidation day for the liquidation less any reversal.
                ordem(ordpg, ordpg, e.data, e.data, centavos(pago), QStringLiteral("S"), historico);
                ordemSub(e.pkemp, 1, ordpg, centavos(pago));
                ++idRateio;
                // The first commitment is paid from account 9501 with a cheque number of "85" and
                // the order number; the second is paid from 9500 with no cheque.
                rateio(idRateio, e.pkemp, 1, ordpg, e.data, centavos(pago), k == 0 ? 9501 : 9500,
                       k == 0 ? QStringLiteral("85%1").arg(ordpg) : QString());
                // The withholding is a twentieth of the liquidation, recorded both as a deduction
                // and as a revenue entry on FICHA 9601.
                desconto(e.pkemp, 1, 9601, centavos(retido));
                ++nlanc;
                retencao(nlanc, 9601, e.data, centavos(retido), 9501,
                         QStringLiteral("RETENÇÃO DO EMPENHO %1").arg(e.pkemp), e.pkemp, 1);
                if (k == 0) {
                    // A part of the payment returned.
                    ++idRateio;
                    // One unit (100 cents) of the first payment comes back the next day, with
                    // ORDPG 0.
                    rateio(idRateio, e.pkemp, 1, 0, e.data.addDays(1), negativo(100), 9501, QString());
                }
                // The reversal is liquidation 2 pointing at liquidation 1. Its withholding of 500
                // / 20 = 25 cents ("-0.25") is reversed as a deduction, as a payment order with
                // its allocation and split, and as a revenue entry, all on the next day.
                if (estornado > 0) {
                    // The liquidation reversed in part, and its withholding with it, also on the
                    // payment of that withholding.
                    liquidacao(
                        e.pkemp, 2, 1, e.data.addDays(1), negativo(estornado), QStringLiteral("RECIBO"),
                        QStringLiteral("ESTORNO PARCIAL DA LIQUIDAÇÃO DO EMPENHO %1").arg(e.pkemp), e.data);
                    desconto(e.pkemp, 2, 9601, negativo(estornado / 20));
                    ++ordpg;
                    ordem(ordpg, ordpg, e.data.addDays(1), e.data.addDays(1), negativo(estornado / 20),
                          QStringLiteral("S"),
                          QStringLiteral("ESTORNO DA RETENÇÃO DO EMPENHO %1").arg(e.pkemp));
                    ordemSub(e.pkemp, 1, ordpg, negativo(estornado / 20));
                    ++idRateio;
                    rateio(idRateio, e.pkemp, 1, ordpg, e.data.addDays(1), negativo(estornado / 20), 9501,
                           QString());
                    ++nlanc;
                    retencao(nlanc, 9601, e.data.addDays(1), negativo(estornado / 20), 9501,
                             QStringLiteral("ESTORNO DA RETENÇÃO DO EMPENHO %1").arg(e.pkemp), e.pkemp, 2);
                }
            }
        }
}

// The invoices of December register their documents in that month's run; the demo has them
// typed already, as an accountant would before sending, so the December list has no errors.
// The sequence is the invoice number's last five digits, as the invoice file forms it.
void tiparDocumentosDeNotas(QSqlDatabase db, int ano)
{
    // Collects the December invoice numbers and types a document for each distinct sequence not
    // yet registered. This keeps the December run from finding untyped invoice documents.
    QSqlQuery notas(db);
    // Rows are read once in order, so a forward-only result is enough.
    notas.setForwardOnly(true);
    notas.prepare(QStringLiteral("SELECT DISTINCT NOTA FROM NOTA WHERE DTLAN >= ? AND DTLAN <= ?"));
    notas.addBindValue(QDate(ano, 12, 1));
    notas.addBindValue(QDate(ano, 12, 31));
    if (!notas.exec())
        throw std::runtime_error(notas.lastError().text().toStdString());
    // In ascending order: a hash set's order changes from one run to the next, and the rows are
    // written in this order.
    std::set<int> sequencias;
    while (notas.next()) {
        // The number is reduced to digits and padded before taking the last five, so short numbers
        // still yield a sequence.
        const QString digitos = Funcoes::StrZero(10, Funcoes::OnlyDigit(notas.value(0).toString()));
        sequencias.insert(digitos.right(5).toInt());
    }
    notas.finish();
    const QString anoTexto = QString::number(ano);
    Insercao documento(db, QStringLiteral("TCEMT_DOCDIVERSOS"),
                       {QStringLiteral("CODIGO"), QStringLiteral("DD_NUMERO"), QStringLiteral("DD_EXERCICIO"),
                        QStringLiteral("DD_MESCOMPETENCIA"), QStringLiteral("TDD_CODIGO"),
                        QStringLiteral("DD_NOMEARQPDF"), QStringLiteral("TIPO")});
    for (int seq : sequencias) {
        const QString numero = Funcoes::StrZero(11, QString::number(seq)) + u'/' + anoTexto;
        const QString nome =
            QStringLiteral("DD_") + anoTexto + QStringLiteral("12_") + Funcoes::IntZero(5, seq);
        // This check also matches the PDF name. A row with the same number but another name does
        // not stop the insert, which differs from the check in preencherContratos.
        QSqlQuery existe(db);
        existe.prepare(QStringLiteral("SELECT COUNT(*) FROM TCEMT_DOCDIVERSOS WHERE DD_NUMERO = ? AND "
                                      "DD_EXERCICIO = ? AND DD_MESCOMPETENCIA = 12 AND DD_NOMEARQPDF = ?"));
        existe.addBindValue(numero);
        existe.addBindValue(anoTexto);
        existe.addBindValue(nome);
        if (!existe.exec() || !existe.next())
            throw std::runtime_error(existe.lastError().text().toStdString());
        if (existe.value(0).toInt() > 0)
            continue;
        // CODIGO 0: the database gives the next code.
        documento(0, numero, anoTexto, 12, 5, nome, QStringLiteral("MENSAL"));
    }
}

// Writes the suppliers, allocations, commitments, revenues and collections, with a single journal
// line for each commitment and collection, numbered from 1. It then calls the other fillers in a
// fixed order. preencherPlanoContas and preencherDespesa read the journal's highest sequence,
// preencherContratos ties aids to commitments, and tiparDocumentosDeNotas reads the invoices, so
// each reads what the earlier steps wrote.
void preencherTudo(QSqlDatabase db, int ano, int escala)
{
    // Its own seed, ano * 31 + escala, so these draws are independent of the other streams.
    Sequencia seq(quint32(ano) * 31u + quint32(escala));

    Insercao credor(db, QStringLiteral("DESFOR"),
                    {QStringLiteral("CODIF"), QStringLiteral("NOME"), QStringLiteral("INSMF"),
                     QStringLiteral("CODTIP"), QStringLiteral("NACIONALIDADE"), QStringLiteral("ENDER"),
                     QStringLiteral("BAIRRO"), QStringLiteral("CEPCI"), QStringLiteral("CODCIDADE"),
                     QStringLiteral("UF"), QStringLiteral("CEP"), QStringLiteral("DTCAD")});
    const int nCredores = int(std::size(kCredores));
    for (int i = 0; i < nCredores; ++i) {
        const Credor &c = kCredores[i];
        // Suppliers get codes 1 to 8 and registration dates from 1 March of the previous year, one
        // day apart.
        credor(i + 1, QString::fromUtf16(c.nome), QString::fromLatin1(c.documento),
               QString::fromLatin1(c.tipo), QStringLiteral("BRASILEIRA"),
               QStringLiteral("RUA %1, %2").arg(i + 1).arg(100 + i * 7), QStringLiteral("CENTRO"),
               QStringLiteral("CUIABÁ"), QStringLiteral("5103403"), QStringLiteral("MT"),
               QStringLiteral("78005-000"), QDate(ano - 1, 3, 1 + i));
    }

    Insercao dotacao(db, QStringLiteral("DESDIS"),
                     {QStringLiteral("FICHA"),     QStringLiteral("EMPRESA"),  QStringLiteral("PODER"),
                      QStringLiteral("ORGAO"),     QStringLiteral("UNIDADE"),  QStringLiteral("FUNCAO"),
                      QStringLiteral("SUBFUNCAO"), QStringLiteral("PROGRAMA"), QStringLiteral("PROJATIV"),
                      QStringLiteral("CATEGORIA"), QStringLiteral("GRUPO"),    QStringLiteral("MODALIDADE"),
                      QStringLiteral("ELEMENTO"),  QStringLiteral("DESDOBRO"), QStringLiteral("CODLO"),
                      QStringLiteral("CFPRO"),     QStringLiteral("CATEC"),    QStringLiteral("CREDITO"),
                      QStringLiteral("EXTRA"),     QStringLiteral("BALCO"),    QStringLiteral("GRUPO_TCE"),
                      QStringLiteral("DOTAC")});
    const int nDotacoes = int(std::size(kDotacoes));
    for (int i = 0; i < nDotacoes; ++i) {
        const Dotacao &d = kDotacoes[i];
        // Entity 2 is the only one with power "01"; the unit code built below starts with that
        // power.
        const QString poder = d.empresa == 2 ? QStringLiteral("01") : QStringLiteral("02");
        dotacao(i + 1, d.empresa, poder, QString::fromLatin1(d.orgao), QString::fromLatin1(d.unidade),
                QString::fromLatin1(d.funcao), QString::fromLatin1(d.subfuncao),
                QString::fromLatin1(d.programa), QString::fromLatin1(d.projativ),
                QString::fromLatin1(d.categoria), QString::fromLatin1(d.grupo),
                QString::fromLatin1(d.modalidade), QString::fromLatin1(d.elemento), QStringLiteral("00"),
                unidadeOrcamentaria(poder, d.orgao, d.unidade), funcional(d), categoriaEconomica(d),
                QStringLiteral("OR"), QStringLiteral("N"), QStringLiteral("3111") + digitosCategoria(d),
                QString::fromLatin1(d.fonte), centavos(d.valor * escala));
    }

    // Commitments: every allocation gets some each month, more with a larger scale.
    Insercao empenho(db, QStringLiteral("DESPES"),
                     {QStringLiteral("PKEMP"), QStringLiteral("NEMPG"), QStringLiteral("DATAE"),
                      QStringLiteral("TPEM"), QStringLiteral("FICHA"), QStringLiteral("CODIF"),
                      QStringLiteral("VADEM"), QStringLiteral("PRODU"), QStringLiteral("CATEC")});
    // The journal in the court's chart mirrors the budget execution (the checks before a run
    // compare both).
    Insercao diario(db, QStringLiteral("CONDIA_TCE"),
                    {QStringLiteral("UG"), QStringLiteral("SEQUENCIA"), QStringLiteral("DATAE"),
                     QStringLiteral("BALCO"), QStringLiteral("DEBIT"), QStringLiteral("CREDI"),
                     QStringLiteral("IE"), QStringLiteral("DISCRI")});
    // Starts at 0, as this is the first journal writer. Later fillers continue from the highest
    // sequence.
    int sequenciaDiario = 0;
    auto lancar = [&](int ug, const QDate &data, const QString &conta, const QString &credito,
                      const QString &texto) {
        ++sequenciaDiario;
        diario(ug, sequenciaDiario, data, conta, QStringLiteral("0"), credito, 0, texto);
    };
    int pk = 0;
    for (int mes = 1; mes <= 12; ++mes) {
        for (int f = 0; f < nDotacoes; ++f) {
            // Each allocation gets escala times one plus a draw commitments in each month.
            const int quantos = escala * (1 + int(seq.proximo(3)));
            for (int k = 0; k < quantos; ++k) {
                ++pk;
                const Dotacao &d = kDotacoes[f];
                const qint64 valor = 10000 + qint64(seq.proximo(500000)) * 10 + seq.proximo(100);
                const char *tipos[] = {"OR", "GL", "ES"};
                const QDate data(ano, mes, 1 + int(seq.proximo(28)));
                empenho(
                    pk, pk, data, QString::fromLatin1(tipos[seq.proximo(3)]), f + 1,
                    1 + int(seq.proximo(nCredores)), centavos(valor),
                    QStringLiteral("EMPENHO %1 DA FICHA %2 - DESPESA DO MÊS %3").arg(pk).arg(f + 1).arg(mes),
                    categoriaEconomica(d));
                // Each commitment is mirrored as a credit on 82221010100 for its own entity.
                lancar(d.empresa, data, QStringLiteral("82221010100"), centavos(valor),
                       QStringLiteral("EMPENHO %1").arg(pk));
            }
        }
    }

    Insercao receita(db, QStringLiteral("RECDIS"),
                     {QStringLiteral("FICHA"), QStringLiteral("EMPRESA"), QStringLiteral("CODRE"),
                      QStringLiteral("NOMRE"), QStringLiteral("EXTRA"), QStringLiteral("BALCO"),
                      QStringLiteral("TOTOR"), QStringLiteral("GRUPO_TCE")});
    Insercao arrecadacao(db, QStringLiteral("RECEIT"),
                         {QStringLiteral("NLANC"), QStringLiteral("FICHA"), QStringLiteral("DTLAN"),
                          QStringLiteral("VAREC"), QStringLiteral("HISTO")});
    int lanc = 0;
    const int nReceitas = int(std::size(kReceitas));
    for (int r = 0; r < nReceitas; ++r) {
        const Receita &rc = kReceitas[r];
        const QString digitos = Funcoes::OnlyDigit(QString::fromLatin1(rc.codre));
        // BALCO is "4" and the first eight digits of the code: "1721.01.02.00" gives "417210102".
        receita(r + 1, rc.empresa, QString::fromLatin1(rc.codre), QString::fromUtf16(rc.nome),
                QStringLiteral("N"), QStringLiteral("4") + digitos.left(8), centavos(rc.orcado * escala),
                QString::fromLatin1(rc.fonte));
        for (int mes = 1; mes <= 12; ++mes) {
            for (int k = 0; k < escala; ++k) {
                ++lanc;
                // The base is a twelfth of the annual forecast plus a random part, so the year's
                // total comes out near the forecast times the scale.
                const qint64 valor = rc.orcado / 12 + qint64(seq.proximo(100000));
                const QDate data(ano, mes, 5 + int(seq.proximo(20)));
                arrecadacao(lanc, r + 1, data, centavos(valor),
                            QStringLiteral("ARRECADAÇÃO DE ") + QString::fromUtf16(rc.nome));
                // The journal account adds "00" to BALCO, giving the eleven-digit form:
                // "41721010200".
                lancar(rc.empresa, data, QStringLiteral("4") + digitos.left(8) + QStringLiteral("00"),
                       centavos(valor), QStringLiteral("RECEITA %1").arg(lanc));
            }
        }
    }

    // Runs after the commitments and collections above have been written, so its journal numbering
    // follows theirs.
    preencherPlanoContas(db, ano, escala);
    preencherControle(db, ano, escala);
    // Runs before preencherDespesa, whose unliquidated-commitment choice then skips the
    // commitments this step liquidates.
    preencherContratos(db, ano, escala);
    preencherDespesa(db, ano, escala);
    preencherOrcamento(db, ano, escala);
    preencherCadastro(db, ano, escala);
    preencherReceita(db, ano, escala);
    preencherTesouraria(db, ano, escala);
    preencherLicitacao(db, ano, escala);
    preencherDivida(db, ano, escala);
    preencherPatrimonio(db, ano, escala);
    preencherReavaliacao(db, ano, escala);
    preencherAlmoxarifado(db, ano, escala);
    preencherAdiantamento(db, ano, escala);
    preencherDiretrizes(db, ano, escala);
    preencherLeis(db, ano, escala);
    preencherContasReceita(db);
    // Last, so it sees the invoices preencherDespesa and the steps after it wrote.
    tiparDocumentosDeNotas(db, ano);
}

} // namespace

// Returns an empty string on success and a message on any failure. The whole fill runs in one
// transaction, so a failure in any step leaves no partial demo data. A scale below 1 is raised to
// 1. QString::toInt gives 0 for text that is not a number.
QString preencher(QSqlDatabase db, const QString &ano, int escala)
{
    if (!db.transaction())
        return QStringLiteral("Não foi possível iniciar a transação: ") + db.lastError().text();
    try {
        // Every filler reports failure by throwing std::runtime_error, which is caught below.
        preencherTudo(db, ano.toInt(), qMax(1, escala));
    } catch (const std::exception &e) {
        // Rolled back before the message is built, so the connection is not left inside an open
        // transaction.
        db.rollback();
        return QStringLiteral("Falha ao gravar os dados de demonstração: ") + QString::fromUtf8(e.what());
    }
    // A failed commit is reported with the database's own error text.
    if (!db.commit())
        return QStringLiteral("Falha ao gravar os dados de demonstração: ") + db.lastError().text();
    return {};
}

} // namespace Demo
