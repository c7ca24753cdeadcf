// The demo's approved budget and its changes over the year: the organs, units, programmes and
// actions the allocations name, the multi-year plan that holds them, the budget law with its
// decrees and credit changes (two special credits open allocations outside the approved budget),
// the revenue forecast, and the plan's execution percentages typed for each four-month period.

#include "demo/DemoComum.h"
#include "platform/DataPacketWriter.h"
#include "platform/DataSet.h"

#include <QDate>
#include <QSet>

namespace Demo {

namespace {

// One row of TABORGAO; the tipo is written to CODAUDESP.
struct Orgao
{
    // Two-character codes; codlo joins them with the unit code.
    const char *poder, *orgao;
    const char16_t *nome;
    int tipo; // the court's organ type (TIPO_ORGAO)
};

// Power "01" is the câmara, and every other organ belongs to power "02".
constexpr Orgao kOrgaos[] = {
    {"01", "01", u"CÂMARA MUNICIPAL", 1},
    {"02", "02", u"SECRETARIA MUNICIPAL DE ADMINISTRAÇÃO", 2},
    {"02", "03", u"SECRETARIA MUNICIPAL DE EDUCAÇÃO", 2},
    {"02", "04", u"SECRETARIA MUNICIPAL DE OBRAS E SERVIÇOS URBANOS", 2},
    {"02", "05", u"FUNDO MUNICIPAL DE SAÚDE", 5},
    {"02", "06", u"SECRETARIA MUNICIPAL DE MEIO AMBIENTE", 2},
};

struct Unidade
{
    int empresa;
    const char *poder, *orgao, *unidade;
    const char16_t *nome;
    // dataDaLei looks this number up in kLeis to fill DT_LEI. Every number used here (35, 480,
    // 610, 1291) is present there.
    int lei; // the law that created it
};

// Each row's power and organ pair appears in kOrgaos.
constexpr Unidade kUnidades[] = {
    {2, "01", "01", "01", u"CÂMARA MUNICIPAL", 35},
    {1, "02", "02", "01", u"GABINETE DO SECRETÁRIO DE ADMINISTRAÇÃO", 480},
    {1, "02", "03", "01", u"DEPARTAMENTO DE ENSINO FUNDAMENTAL", 480},
    {1, "02", "04", "01", u"DEPARTAMENTO DE LIMPEZA URBANA", 480},
    {3, "02", "05", "01", u"ATENÇÃO BÁSICA À SAÚDE", 610},
    {3, "02", "05", "02", u"VIGILÂNCIA EM SAÚDE", 610},
    {1, "02", "06", "01", u"DEPARTAMENTO DE RECURSOS HÍDRICOS", 1291},
};

struct Programa
{
    // Four-digit code, the same code that PPA_PROGRAMA and DESDIS use.
    const char *codigo;
    const char16_t *nome, *objetivo;
};

constexpr Programa kProgramas[] = {
    {"0001", u"GESTÃO ADMINISTRATIVA", u"Manter os serviços administrativos do município em funcionamento."},
    {"0010", u"EDUCAÇÃO DE QUALIDADE", u"Garantir o acesso e a permanência dos alunos na escola pública."},
    {"0020", u"CIDADE LIMPA", u"Manter limpas as vias e os logradouros públicos."},
    {"0030", u"SAÚDE PARA TODOS", u"Ampliar o atendimento da atenção básica à saúde."},
    {"0031", u"VIGILÂNCIA EM SAÚDE", u"Prevenir e controlar doenças transmissíveis."},
    {"0040", u"ÁGUA E MEIO AMBIENTE", u"Recuperar as nascentes e os cursos d'água do município."},
};

struct Acao
{
    // Four-digit code, the same that DESDIS and PPA_ACOES use in PROJATIV.
    const char *projativ;
    const char16_t *nome;
    const char *tipo; // '1' project, '2' activity
    const char16_t *indicador;
    // Each sigla used here (UN, M2, %) has a row in kUnidadesMedida.
    const char *unidade; // CADUNIMEDIDA.SIGLA
};

constexpr Acao kAcoes[] = {
    {"1010", u"CONSTRUÇÃO DE ESCOLA", "1", u"ESCOLA CONSTRUÍDA", "UN"},
    {"1040", u"RECUPERAÇÃO DE NASCENTES", "1", u"NASCENTE RECUPERADA", "UN"},
    {"2000", u"MANUTENÇÃO DA CÂMARA MUNICIPAL", "2", u"SESSÃO REALIZADA", "UN"},
    {"2001", u"MANUTENÇÃO DA SECRETARIA DE ADMINISTRAÇÃO", "2", u"SERVIDOR ATENDIDO", "UN"},
    {"2010", u"MANUTENÇÃO DO ENSINO FUNDAMENTAL", "2", u"ALUNO ATENDIDO", "UN"},
    {"2011", u"MANUTENÇÃO DA EDUCAÇÃO DE JOVENS E ADULTOS", "2", u"ALUNO ATENDIDO", "UN"},
    {"2020", u"MANUTENÇÃO DA LIMPEZA URBANA", "2", u"ÁREA LIMPA", "M2"},
    {"2030", u"MANUTENÇÃO DA ATENÇÃO BÁSICA", "2", u"ATENDIMENTO REALIZADO", "UN"},
    {"2031", u"CONTROLE DE EPIDEMIAS", "2", u"COBERTURA VACINAL", "%"},
};

struct UnidadeMedida
{
    const char *sigla, *codigo;
};

// Maps each sigla to the code written into TCEMT_COD.
constexpr UnidadeMedida kUnidadesMedida[] = {{"UN", "01"}, {"M2", "05"}, {"%", "10"}};

struct Lei
{
    // A number can repeat across entities (35, 1100, 1250). Lookups by number alone still work
    // because the repeated rows share the same date.
    int empresa, numero;
    const char16_t *natureza;
    // For example, anosAntes 1 with 12/15 gives 15 December of the year before the working year.
    int anosAntes, mes, dia; // approved this many years before the working year
    // A nonzero value writes LEI_ALTERA "S" and the number in LEI_NUMEROALT. Zero writes "N" and a
    // null.
    int altera;              // the law it changes (0: none)
    // nullptr writes a null LEI_TIPOALTERA.
    const char *tipoAltera;
};

// The budget's laws (numbers kept apart from the laws of the manual-entry records). The budget
// law and the plan are registered for every entity, whose records name them.
constexpr Lei kLeis[] = {
    {1, 35, u"1-Lei Orgânica do Município", 20, 3, 10, 0, nullptr},
    {2, 35, u"1-Lei Orgânica do Município", 20, 3, 10, 0, nullptr},
    {1, 480, u"99-Outras", 12, 2, 14, 0, nullptr},
    {3, 610, u"99-Outras", 9, 7, 1, 0, nullptr},
    {1, 1100, u"2-Plano Plurianual - PPA", 4, 11, 30, 0, nullptr},
    {2, 1100, u"2-Plano Plurianual - PPA", 4, 11, 30, 0, nullptr},
    {3, 1100, u"2-Plano Plurianual - PPA", 4, 11, 30, 0, nullptr},
    {1, 1150, u"10-Criação ou Extinção de Car", 2, 4, 22, 480, "2-Alterada"},
    {1, 1180, u"3-Lei de Diretrizes Orçamentá", 1, 7, 15, 0, nullptr},
    {1, 1205, u"5-Abertura de Crédito Adicion", 1, 9, 12, 480, "2-Alterada"},
    {1, 1250, u"4-Lei Orçamentária Anual - LO", 1, 12, 15, 0, nullptr},
    {2, 1250, u"4-Lei Orçamentária Anual - LO", 1, 12, 15, 0, nullptr},
    {3, 1250, u"4-Lei Orçamentária Anual - LO", 1, 12, 15, 0, nullptr},
    {1, 1255, u"5-Abertura de Crédito Adicion", 1, 12, 20, 1180, "2-Alterada"},
    {1, 1260, u"6-Abertura de Crédito Adicion", 0, 1, 8, 0, nullptr},
    {1, 1290, u"8-Alteração do Plano Plurian", 0, 3, 10, 1100, "2-Alterada"},
    {1, 1291, u"99-Outras", 0, 3, 12, 480, "2-Alterada"},
    {3, 1297, u"6-Abertura de Crédito Adicion", 0, 12, 5, 0, nullptr},
    {3, 1298, u"8-Alteração do Plano Plurian", 0, 11, 28, 0, nullptr},
};

/// The budget unit as the suite codes it: power, organ and unit, then a digit ("0202010").
QString codlo(const char *poder, const char *orgao, const char *unidade)
{
    // Concatenates the three codes and a trailing '0': "02", "06", "01" give "0206010".
    return QString::fromLatin1(poder) + QString::fromLatin1(orgao) + QString::fromLatin1(unidade) + u'0';
}

// Writes the reference tables the budget rows name. It also writes one PARAMORC row pointing at
// budget law 1250.
void preencherTabelas(QSqlDatabase db, int ano)
{
    Insercao orgao(db, QStringLiteral("TABORGAO"),
                   {QStringLiteral("PODER"), QStringLiteral("ORGAO"), QStringLiteral("NOME"),
                    QStringLiteral("CODAUDESP")});
    for (const Orgao &o : kOrgaos)
        orgao(o.poder, o.orgao, QString::fromUtf16(o.nome), o.tipo);

    // ESFERA is always "3-Municipal". The publication date is the approval date plus three days,
    // and PARAMORC below uses the same offset.
    Insercao lei(db, QStringLiteral("TCEMT_LEI"),
                 {QStringLiteral("EMPRESA"), QStringLiteral("LEI_NUMERO"), QStringLiteral("ESFERA"),
                  QStringLiteral("NATUREZA"), QStringLiteral("DATAAPROVACAO"), QStringLiteral("LEI_ALTERA"),
                  QStringLiteral("LEI_NUMEROALT"), QStringLiteral("LEI_TIPOALTERA"),
                  QStringLiteral("LEI_DATAPUBLICACAO"), QStringLiteral("LEI_VEICCOMUNICACAO")});
    // Turns a law's relative date into an absolute one for the working year.
    auto aprovacao = [&](const Lei &l) { return QDate(ano - l.anosAntes, l.mes, l.dia); };
    for (const Lei &l : kLeis) {
        const QDate data = aprovacao(l);
        lei(l.empresa, l.numero, QStringLiteral("3-Municipal"), QString::fromUtf16(l.natureza), data,
            QString::fromLatin1(l.altera ? "S" : "N"), l.altera ? QVariant(l.altera) : QVariant(),
            l.tipoAltera ? QVariant(QString::fromLatin1(l.tipoAltera)) : QVariant(), data.addDays(3),
            QStringLiteral("JORNAL OFICIAL DOS MUNICÍPIOS"));
    }
    // Returns the first match. A number missing from kLeis gives an invalid QDate, which would
    // leave DT_LEI or DTLEI without a valid date.
    auto dataDaLei = [&](int numero) {
        for (const Lei &l : kLeis)
            if (l.numero == numero)
                return aprovacao(l);
        return QDate();
    };

    Insercao unidade(db, QStringLiteral("TABUNIDADE"),
                     {QStringLiteral("CODLO"), QStringLiteral("PODER"), QStringLiteral("ORGAO"),
                      QStringLiteral("UNIDADE"), QStringLiteral("NOME"), QStringLiteral("LEI_NUMERO"),
                      QStringLiteral("DT_LEI")});
    for (const Unidade &u : kUnidades)
        unidade(codlo(u.poder, u.orgao, u.unidade), u.poder, u.orgao, u.unidade, QString::fromUtf16(u.nome),
                u.lei, dataDaLei(u.lei));

    Insercao programa(db, QStringLiteral("TABPROGRAMA"),
                      {QStringLiteral("PROGRAMA"), QStringLiteral("NOME"), QStringLiteral("OBJETIVO")});
    for (const Programa &p : kProgramas)
        programa(p.codigo, QString::fromUtf16(p.nome), QString::fromUtf16(p.objetivo));

    Insercao acao(db, QStringLiteral("TABPROJATIV"),
                  {QStringLiteral("PROJATIV"), QStringLiteral("NOME"), QStringLiteral("TIPO"),
                   QStringLiteral("INDICADOR"), QStringLiteral("UNIDADE")});
    for (const Acao &a : kAcoes)
        acao(a.projativ, QString::fromUtf16(a.nome), a.tipo, QString::fromUtf16(a.indicador), a.unidade);

    Insercao medida(db, QStringLiteral("CADUNIMEDIDA"),
                    {QStringLiteral("SIGLA"), QStringLiteral("TCEMT_COD")});
    for (const UnidadeMedida &m : kUnidadesMedida)
        medida(m.sigla, m.codigo);

    // PARAMORC names law 1250 with its approval date. It opens the budget by decree '1' on 2
    // January.
    QSqlQuery q(db);
    executarDemo(q,
                 QStringLiteral("INSERT INTO PARAMORC (LEI, DTLEI, PERCE, DECABERTURA, DATAABERTURA, "
                                "DTPUBLICACAO, LOCAL_PUBLICACAO) VALUES ('1250', ?, 20, '1', ?, ?, ?)"),
                 {dataDaLei(1250), QDate(ano, 1, 2), dataDaLei(1250).addDays(3),
                  QStringLiteral("JORNAL OFICIAL DOS MUNICÍPIOS")});
}

/// The approved budget is every budgetary allocation with an amount as the year opens.
void preencherOrcamentoAprovado(QSqlDatabase db)
{
    // Copies from DESDIS only the allocations with EXTRA 'N' and a positive DOTAC. DESDIS must be
    // filled before this runs, and allocations with DOTAC 0 stay out of DESORC.
    QSqlQuery q(db);
    executarDemo(
        q, QStringLiteral(
               "INSERT INTO DESORC (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, "
               "PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, DOTAC) SELECT FICHA, "
               "EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEGORIA, "
               "GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, DOTAC FROM DESDIS WHERE EXTRA = 'N' AND DOTAC > 0"));
}

/// The plan of the four years ending in the working year, with one action per project or
/// activity of the approved budget, and the two inclusions of the year (March and November).
void preencherPlano(QSqlDatabase db, int ano)
{
    // The plan law 1100, approved on 30 November four years back, starts at ano - 3. The working
    // year is therefore the plan's fourth year, the ANO4/META4 that gravarExecucaoPlano reads.
    QSqlQuery q(db);
    executarDemo(q,
                 QStringLiteral("INSERT INTO PPA_CADASTRO (CODLEI, MODULO, LEI, DTLEI, DTAPROV, ANOINI, "
                                "TIPO_LANC) VALUES (1, 'PPA', '1100', ?, ?, ?, 'NV')"),
                 {QDate(ano - 4, 11, 30), QDate(ano - 4, 11, 30), ano - 3});
    // Inclusion CODLEI 2 by law 1290 on 10 March, with the plan's same starting year.
    executarDemo(
        q,
        QStringLiteral("INSERT INTO PPA_CADASTRO (CODLEI, MODULO, LEI, DTLEI, DTAPROV, ANOINI, "
                       "TIPO_LANC, DTINIALT) VALUES (?, 'PPA', ?, ?, ?, ?, 'IN', ?)"),
        {2, QStringLiteral("1290"), QDate(ano, 3, 10), QDate(ano, 3, 10), ano - 3, QDate(ano, 3, 10)});
    // Inclusion CODLEI 3 by law 1298 on 28 November.
    executarDemo(
        q,
        QStringLiteral("INSERT INTO PPA_CADASTRO (CODLEI, MODULO, LEI, DTLEI, DTAPROV, ANOINI, "
                       "TIPO_LANC, DTINIALT) VALUES (?, 'PPA', ?, ?, ?, ?, 'IN', ?)"),
        {3, QStringLiteral("1298"), QDate(ano, 11, 28), QDate(ano, 11, 28), ano - 3, QDate(ano, 11, 28)});

    // CODPROG is numbered in insertion order: 1 to 4 for the original programmes, 5 for "0040" and
    // 6 for "0031". The inclusion actions below use 5 and 6 literally, so this order must stay.
    Insercao programa(db, QStringLiteral("PPA_PROGRAMA"),
                      {QStringLiteral("CODPROG"), QStringLiteral("PROGRAMA"), QStringLiteral("JUSTIF"),
                       QStringLiteral("PPA"), QStringLiteral("LDO"), QStringLiteral("TIPO_LANC"),
                       QStringLiteral("CODLEI")});
    // The original ('NV') programmes; the query below only joins allocations to these.
    const char *nv[] = {"0001", "0010", "0020", "0030"};
    int codprog = 0;
    for (const char *p : nv)
        programa(++codprog, p, QStringLiteral("PROGRAMA DO PLANO PLURIANUAL"), "S", "S", "NV", 1);
    programa(++codprog, "0040", QStringLiteral("INCLUÍDO PARA A RECUPERAÇÃO DE NASCENTES"), "S", "S", "IN",
             2);
    programa(++codprog, "0031", QStringLiteral("INCLUÍDO PARA O CONTROLE DE EPIDEMIAS"), "S", "S", "IN", 3);

    // One action per project or activity of the approved budget, its yearly targets growing to
    // the working year's amount.
    QSqlQuery acoes(db);
    // One row per entity, unit, function, subfunction, action and programme. The sum of DOTAC
    // times 100, cast to BIGINT, gives cents. Allocations whose programme has no 'NV' row get no
    // action here.
    executarDemo(acoes,
                 QStringLiteral("SELECT A.EMPRESA, A.PODER, A.ORGAO, A.UNIDADE, A.FUNCAO, A.SUBFUNCAO, "
                                "A.PROJATIV, P.CODPROG, CAST(SUM(A.DOTAC) * 100 AS BIGINT) FROM DESORC A "
                                "INNER JOIN PPA_PROGRAMA P ON P.PROGRAMA = A.PROGRAMA AND P.TIPO_LANC = "
                                "'NV' GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 ORDER BY 1, 2, 3, 4, 5, 6, 7"));
    Insercao acao(db, QStringLiteral("PPA_ACOES"),
                  {QStringLiteral("CODACAO"), QStringLiteral("CODPROG"), QStringLiteral("CODLEI"),
                   QStringLiteral("EMPRESA"), QStringLiteral("PODER"), QStringLiteral("ORGAO"),
                   QStringLiteral("UNIDADE"), QStringLiteral("FUNCAO"), QStringLiteral("SUBFUNCAO"),
                   QStringLiteral("PROJATIV"), QStringLiteral("TIPO_LANC"), QStringLiteral("ANO1"),
                   QStringLiteral("ANO2"), QStringLiteral("ANO3"), QStringLiteral("ANO4"),
                   QStringLiteral("META1"), QStringLiteral("META2"), QStringLiteral("META3"),
                   QStringLiteral("META4")});
    // Action codes run across both the original actions and the two inclusions.
    int codacao = 0;
    while (acoes.next()) {
        const qint64 total = acoes.value(8).toLongLong();
        // Computed before the increment, so the first action's target is 100 and the targets rise
        // by 10 up to 160 at the seventh, then start again at 100.
        const int meta = 100 + 10 * (codacao % 7);
        ++codacao;
        // The yearly amounts are 85, 90, 95 and 100 percent of the total. For example, 1000000
        // cents give 8500.00, 9000.00, 9500.00 and 10000.00. The physical targets rise by 5 each
        // year.
        acao(codacao, acoes.value(7).toInt(), 1, acoes.value(0).toInt(), acoes.value(1).toString(),
             acoes.value(2).toString(), acoes.value(3).toString(), acoes.value(4).toString(),
             acoes.value(5).toString(), acoes.value(6).toString(), QStringLiteral("NV"),
             centavos(total * 85 / 100), centavos(total * 90 / 100), centavos(total * 95 / 100),
             centavos(total), meta, meta + 5, meta + 10, meta + 15);
    }
    // The inclusions: the actions of the two special credits, from the inclusion's year on.
    acao(++codacao, 5, 2, 1, "02", "06", "01", "18", "541", "1040", "IN", "0.00", "0.00", "0.00",
         centavos(15000000), 0, 0, 0, 12);
    // The second inclusion, under CODLEI 3, matches the allocation preencherCreditos opens for
    // entity 3 in unit 02.05.02 (function 10, subfunction 305, action 2031). Only its fourth year
    // has an amount.
    acao(++codacao, 6, 3, 3, "02", "05", "02", "10", "305", "2031", "IN", "0.00", "0.00", "0.00",
         centavos(8000000), 0, 0, 0, 90);
}

// One credit change; preencherCreditos writes each one into DESALD.
struct Credito
{
    int ficha; // 0: the new allocation of the special credit `especial`
    // Used only when ficha is 0. 1 or 2 selects fichas[especial - 1].
    int especial;
    int mes, dia;
    // A number in kDecretos, whose date is the change's date.
    int decreto;
    int ie;       // kind of change
    // A sign is prepended to the absolute value when the value is written. Each kind 9 reduction
    // mirrors a kind 1 credit of the same decree with the opposite sign.
    qint64 valor; // cents, negative for a reduction
};

// The year's credit changes: supplementary credits by reduction of other allocations (kind 1,
// the reductions kind 9), by the financial surplus (2), the excess of collection (4) and a
// credit operation (3); kind 8 moves between allocations under the budget law itself; two
// special credits open allocations the approved budget did not have.
constexpr Credito kCreditos[] = {
    {1, 0, 1, 20, 1, 1, 5000000},  {2, 0, 1, 20, 1, 9, -5000000}, {0, 1, 1, 25, 2, 2, 10000000},
    {3, 0, 3, 15, 3, 4, 3000000},  {4, 0, 3, 15, 3, 1, 2000000},  {5, 0, 3, 15, 3, 9, -2000000},
    {5, 0, 3, 22, 4, 8, 1500000},  {1, 0, 3, 22, 4, 8, -1500000}, {0, 1, 3, 28, 2, 2, 2000000},
    {6, 0, 6, 10, 5, 4, 1000000},  {7, 0, 12, 10, 6, 1, 3000000}, {8, 0, 12, 10, 6, 9, -3000000},
    {6, 0, 12, 12, 6, 4, 2000000}, {0, 2, 12, 15, 7, 3, 8000000}, {0, 1, 12, 12, 8, 2, 500000},
};

struct Decreto
{
    // lei is looked up in kLeis by number to fill DTLEI.
    int numero, mes, dia, lei;
};

// Decrees 2 and 8 fall under law 1260, decree 7 under entity 3's law 1297, and the rest under the
// budget law 1250.
constexpr Decreto kDecretos[] = {{1, 1, 20, 1250}, {2, 1, 25, 1260},  {3, 3, 15, 1250},  {4, 3, 22, 1250},
                                 {5, 6, 10, 1250}, {6, 12, 10, 1250}, {7, 12, 15, 1297}, {8, 12, 12, 1260}};

/// The two special credits' allocations, outside the approved budget (DOTAC 0), and the decrees
/// and credit changes of the year. Each change is repeated for a larger scale on later days.
void preencherCreditos(QSqlDatabase db, int ano, int escala)
{
    // The new allocations take the numbers after the highest FICHA of DESDIS (0 when it is empty),
    // so they cannot collide with existing allocations.
    QSqlQuery q(db);
    executarDemo(q, QStringLiteral("SELECT COALESCE(MAX(FICHA), 0) FROM DESDIS"));
    const int base = q.next() ? q.value(0).toInt() : 0;
    const int fichas[] = {base + 1, base + 2};

    // DOTAC "0.00" keeps the two allocations out of the approved budget.
    // preencherOrcamentoAprovado has already copied DESDIS by the time these are added.
    Insercao dotacao(db, QStringLiteral("DESDIS"),
                     {QStringLiteral("FICHA"),     QStringLiteral("EMPRESA"),  QStringLiteral("PODER"),
                      QStringLiteral("ORGAO"),     QStringLiteral("UNIDADE"),  QStringLiteral("FUNCAO"),
                      QStringLiteral("SUBFUNCAO"), QStringLiteral("PROGRAMA"), QStringLiteral("PROJATIV"),
                      QStringLiteral("CATEGORIA"), QStringLiteral("GRUPO"),    QStringLiteral("MODALIDADE"),
                      QStringLiteral("ELEMENTO"),  QStringLiteral("DESDOBRO"), QStringLiteral("CODLO"),
                      QStringLiteral("CFPRO"),     QStringLiteral("CATEC"),    QStringLiteral("CREDITO"),
                      QStringLiteral("EXTRA"),     QStringLiteral("BALCO"),    QStringLiteral("GRUPO_TCE"),
                      QStringLiteral("DOTAC")});
    // Entity 1's allocation for programme 0040 and action 1040, the same ones as the first plan
    // inclusion.
    dotacao(fichas[0], 1, "02", "06", "01", "18", "541", "0040", "1040", "4", "4", "90", "51", "00",
            codlo("02", "06", "01"), "18.541.0040.1040", "4.4.90.51.00", "ES", "N", "3111449051", "100",
            "0.00");
    // Entity 3's allocation for programme 0031 and action 2031, the same ones as the second plan
    // inclusion.
    dotacao(fichas[1], 3, "02", "05", "02", "10", "305", "0031", "2031", "3", "3", "90", "30", "00",
            codlo("02", "05", "02"), "10.305.0031.2031", "3.3.90.30.00", "ES", "N", "3111339030", "102",
            "0.00");

    Insercao decreto(
        db, QStringLiteral("CADDECRETO"),
        {QStringLiteral("DECRETO"), QStringLiteral("DTLAN"), QStringLiteral("LEI"), QStringLiteral("DTLEI")});
    // One decree row per kDecretos entry, carrying its law's number and approval date.
    for (const Decreto &d : kDecretos) {
        QDate dataLei;
        // The last match wins. For repeated law numbers every match has the same date, so the
        // result does not depend on order.
        for (const Lei &l : kLeis)
            if (l.numero == d.lei)
                dataLei = QDate(ano - l.anosAntes, l.mes, l.dia);
        decreto(d.numero, QDate(ano, d.mes, d.dia), QString::number(d.lei), dataLei);
    }

    Insercao alteracao(db, QStringLiteral("DESALD"),
                       {QStringLiteral("FICHA"), QStringLiteral("DTLAN"), QStringLiteral("DECRETO"),
                        QStringLiteral("VALOR"), QStringLiteral("IE")});
    // The whole list is repeated escala times, so scale 0 writes no changes. Repeats move the date
    // by k % 3 days: with k = 4, the 25 January change falls on the 26th.
    for (int k = 0; k < escala; ++k)
        for (const Credito &c : kCreditos) {
            const int ficha = c.ficha ? c.ficha : fichas[c.especial - 1];
            const QDate data = QDate(ano, c.mes, c.dia).addDays(k % 3);
            // A negative amount is written as "-" plus the text of its absolute value, so -5000000
            // becomes "-" + centavos(5000000).
            const QString valor = c.valor < 0 ? u'-' + centavos(-c.valor) : centavos(c.valor);
            // If the shifted date leaves the change's month, the unshifted date is used, so a
            // change never moves to another month.
            alteracao(ficha, data.month() == c.mes ? data : QDate(ano, c.mes, c.dia), c.decreto, valor, c.ie);
        }
}

struct Previsao
{
    int empresa;
    const char *codre;
    // January to December in order, written to VJANEIRO to VDEZEMBRO.
    qint64 meses[12]; // cents
};

// The revenue forecast by month. The ISS forecast is corrected down in March; an adjustment of
// the transfers of the fund falls in May and June (bimester 03).
constexpr Previsao kPrevisoes[] = {
    {1,
     "1112.02.00.00",
     {12500000, 12500000, 12500000, 12500000, 12500000, 12500000, 12500000, 12500000, 12500000, 12500000,
      12500000, 12500000}},
    {1,
     "1113.05.01.00",
     {17500000, 17500000, -2500000, 20000000, 17500000, 17500000, 17500000, 17500000, 17500000, 17500000,
      17500000, 37500000}},
    {1,
     "1721.01.02.00",
     {75000000, 75000000, 75000000, 75000000, 75000000, 75000000, 75000000, 75000000, 75000000, 75000000,
      75000000, 75000000}},
    {1,
     "1724.01.00.00",
     {58300000, 58300000, 58300000, 58300000, 58300000, 58300000, 58300000, 58300000, 58300000, 58300000,
      58300000, 58700000}},
    {3,
     "1721.33.00.00",
     {33300000, 33300000, 33300000, 33300000, 33300000, 33300000, 33300000, 33300000, 33300000, 33300000,
      33300000, 33700000}},
    {3, "1721.34.00.00", {0, 0, 0, 0, -30000, -20000, 0, 0, 0, 0, 0, 0}},
};

// Writes each account's monthly forecast to PREREC and the same total to RECORC under its entity.
// Every amount is multiplied by escala.
void preencherPrevisao(QSqlDatabase db, int escala)
{
    Insercao previsao(db, QStringLiteral("PREREC"),
                      {QStringLiteral("CODRE"), QStringLiteral("VJANEIRO"), QStringLiteral("VFEVEREIRO"),
                       QStringLiteral("VMARCO"), QStringLiteral("VABRIL"), QStringLiteral("VMAIO"),
                       QStringLiteral("VJUNHO"), QStringLiteral("VJULHO"), QStringLiteral("VAGOSTO"),
                       QStringLiteral("VSETEMBRO"), QStringLiteral("VOUTUBRO"), QStringLiteral("VNOVEMBRO"),
                       QStringLiteral("VDEZEMBRO"), QStringLiteral("TOTAL")});
    Insercao orcada(db, QStringLiteral("RECORC"),
                    {QStringLiteral("CODRE"), QStringLiteral("EMPRESA"), QStringLiteral("TOTOR")});
    // The sign is added outside centavos, which only ever receives the absolute value. With scale
    // 2, -30000 becomes "-" + centavos(60000).
    auto texto = [&](qint64 c) { return c < 0 ? u'-' + centavos(-c * escala) : centavos(c * escala); };
    for (const Previsao &p : kPrevisoes) {
        // The total is summed before scaling. For 1721.34.00.00 it is -30000 - 20000 = -50000
        // cents, so the account has a negative forecast.
        qint64 total = 0;
        QStringList m;
        for (qint64 c : p.meses) {
            total += c;
            m << texto(c);
        }
        previsao(p.codre, m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8], m[9], m[10], m[11],
                 texto(total));
        orcada(p.codre, p.empresa, texto(total));
    }
}

} // namespace

// Gives every revenue code used in PREREC, RECDIS or the two debt tables an account in CONPLA_TCE,
// along with each of its parent levels. Codes already present are skipped.
void preencherContasReceita(QSqlDatabase db)
{
    QSqlQuery q(db);
    // The accounts already present. Each new account is added to this set too, so a parent shared
    // by several codes is written once.
    executarDemo(q, QStringLiteral("SELECT BALCO FROM CONPLA_TCE"));
    QSet<QString> existentes;
    while (q.next())
        existentes.insert(q.value(0).toString());
    // Codes starting with 9999 are left out of PREREC and RECDIS. UNION removes duplicates across
    // the four tables.
    executarDemo(
        q, QStringLiteral("SELECT CODRE FROM PREREC WHERE NOT CODRE LIKE '9999%' UNION SELECT CODRE "
                          "FROM RECDIS WHERE EXTRA = 'N' AND NOT CODRE LIKE '9999%' UNION SELECT CODRE FROM "
                          "TCEMT_INSCDIVNTRIB UNION SELECT CODRE FROM TCEMT_INSCDIVTRIB ORDER BY 1"));
    QStringList codigos;
    while (q.next())
        codigos << q.value(0).toString();
    Insercao conta(db, QStringLiteral("CONPLA_TCE"),
                   {QStringLiteral("BALCO"), QStringLiteral("TITCO"), QStringLiteral("D_C"),
                    QStringLiteral("TIPO"), QStringLiteral("GRUPO")});
    // '4' plus the digits without the dots, padded with zeros to 11 characters and cut if longer.
    // "1113.05" gives "41113050000".
    auto contaDe = [](const QString &prefixo) {
        return QString(u'4' + QString(prefixo).remove(u'.')).leftJustified(11, u'0', true);
    };
    for (const QString &codigo : std::as_const(codigos)) {
        const QString analitica = contaDe(codigo);
        // The lengths end each level of the dotted code. For "1113.05.01.00" they give
        // 41000000000, 41100000000, 41110000000, 41113000000, 41113050000 and 41113050100. Length
        // 13 gives the same account as length 10, so it is skipped.
        for (const int nivel : {1, 2, 3, 4, 7, 10, 13}) {
            const QString balco = contaDe(codigo.left(nivel));
            if (existentes.contains(balco))
                continue;
            existentes.insert(balco);
            // An account equal to the full code's is analytic ("A"), any other synthetic ("S"). In
            // the example above the analytic row is written at level 10, titled "RECEITA
            // 1113.05.01".
            conta(balco, QStringLiteral("RECEITA ") + codigo.left(nivel), "C", balco == analitica ? "A" : "S",
                  "O");
        }
    }
}

// The order matters. The approved budget copies DESDIS into DESORC before the credits add their
// two allocations, and the plan reads DESORC, so it must come after the approved budget.
void preencherOrcamento(QSqlDatabase db, int ano, int escala)
{
    preencherTabelas(db, ano);
    preencherOrcamentoAprovado(db);
    preencherPlano(db, ano);
    preencherCreditos(db, ano, escala);
    preencherPrevisao(db, escala);
}

// Writes the plan's execution for the working year to a data packet file. It returns an empty
// string on success and an error message otherwise.
QString gravarExecucaoPlano(QSqlDatabase db, int ano, const QString &arquivo)
{
    QList<FieldDef> campos{FieldDef::integer(QStringLiteral("Empresa"))};
    // Text fields with their widths. PRAT_Numero takes 5 characters, which is why the query
    // prefixes a '0' to the four-digit action.
    for (const auto &[nome, largura] : {std::pair{"FN_Codigo", 2},
                                        {"SFN_Codigo", 3},
                                        {"PRG_Codigo", 4},
                                        {"PRAT_Numero", 5},
                                        {"PPA_Exercicio", 4},
                                        {"PPA_Competencia", 2}})
        campos << FieldDef::text(QString::fromLatin1(nome), largura);
    // The amount, the target and the two percentages reached.
    for (const char *nome : {"PPA_VALOR", "PPA_META", "PPAEX_PercMetaFinanceira", "PPAEX_PercMetaFisica"})
        campos << FieldDef::real(QString::fromLatin1(nome));
    DataSet ds(campos);

    // The working year's targets of the plan's actions (the fourth year of the plan).
    QSqlQuery q(db);
    // A failing query returns the exception's message, and no file is written.
    try {
        // Only the original ('NV') actions, with their fourth-year amount and target, which is the
        // working year.
        executarDemo(
            q, QStringLiteral("SELECT A.EMPRESA, A.FUNCAO, A.SUBFUNCAO, P.PROGRAMA, '0'||A.PROJATIV, "
                              "CAST(A.ANO4 AS DOUBLE PRECISION), CAST(A.META4 AS DOUBLE PRECISION) FROM "
                              "PPA_ACOES A INNER JOIN PPA_PROGRAMA P ON P.CODPROG = A.CODPROG WHERE "
                              "A.TIPO_LANC = 'NV' ORDER BY 1, 2, 3, 4, 5"));
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    // Counts the actions from 1 and sets each action's pace below.
    int linha = 0;
    while (q.next()) {
        ++linha;
        // Three rows per action, one for each four-month period.
        for (int quadrimestre = 1; quadrimestre <= 3; ++quadrimestre) {
            ds.append();
            ds.setInteger(QStringLiteral("Empresa"), q.value(0).toInt());
            ds.setString(QStringLiteral("FN_Codigo"), q.value(1).toString());
            ds.setString(QStringLiteral("SFN_Codigo"), q.value(2).toString());
            ds.setString(QStringLiteral("PRG_Codigo"), q.value(3).toString());
            ds.setString(QStringLiteral("PRAT_Numero"), q.value(4).toString());
            ds.setString(QStringLiteral("PPA_Exercicio"), QString::number(ano));
            // The period's last month, as "04", "08" and "12".
            ds.setString(QStringLiteral("PPA_Competencia"),
                         QString::number(quadrimestre * 4).rightJustified(2, u'0'));
            ds.setFloat(QStringLiteral("PPA_VALOR"), q.value(5).toDouble());
            ds.setFloat(QStringLiteral("PPA_META"), q.value(6).toDouble());
            // Reached in steps over the year, each action at its own pace.
            const int financeira = qMin(100, quadrimestre * (25 + 3 * (linha % 5)));
            const int fisica = qMin(100, quadrimestre * (20 + 4 * (linha % 4)));
            ds.setFloat(QStringLiteral("PPAEX_PercMetaFinanceira"), financeira);
            ds.setFloat(QStringLiteral("PPAEX_PercMetaFisica"), fisica);
            ds.post();
        }
    }
    QString erro;
    // Returns the writer's error text with the file name when the file cannot be saved.
    if (!DataPacketWriter::save(ds, arquivo, &erro))
        return QStringLiteral("Não foi possível gravar ") + arquivo + QStringLiteral(": ") + erro;
    return {};
}

} // namespace Demo
