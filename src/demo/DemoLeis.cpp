// Demo data of the law and fiscal-responsibility files: a decree of the year before (the initial
// load), the public hearings, the impact estimates and the publications of the fiscal reports.
// The laws, the year's decrees and the approved budget (the disbursement schedule) are the
// budget's (DemoOrcamento.cpp).

#include "demo/DemoComum.h"

#include <QDate>

namespace Demo {

namespace {

/// A decree of December of the year before under the credit law of that year (1205). Its one
/// change of an allocation of the prefeitura was undone by the same decree, so it moves no amount
/// of the working year.
void preencherDecretoAnterior(QSqlDatabase db, int ano)
{
    QSqlQuery q(db);
    executarDemo(q, QStringLiteral("SELECT MIN(FICHA) FROM DESORC WHERE EMPRESA = 1"));
    if (!q.next() || q.value(0).isNull())
        return;
    const int ficha = q.value(0).toInt();
    const QDate data(ano - 1, 12, 18);
    Insercao decreto(
        db, QStringLiteral("CADDECRETO"),
        {QStringLiteral("DECRETO"), QStringLiteral("DTLAN"), QStringLiteral("LEI"), QStringLiteral("DTLEI")});
    decreto(95, data, "1205", QDate(ano - 1, 9, 12));
    Insercao alteracao(db, QStringLiteral("DESALD"),
                       {QStringLiteral("FICHA"), QStringLiteral("DTLAN"), QStringLiteral("DECRETO"),
                        QStringLiteral("VALOR"), QStringLiteral("IE")});
    alteracao(ficha, data, 95, "0.00", 1);
}

struct Audiencia
{
    int empresa, mes, dia;
    int exercicioAntes; // the period's year is this many years before the working year
    const char *quadrimestre;
};

// The hearings on the fiscal targets of each four-month period: the prefeitura's hearing on the
// last period of the year before was adjourned from January to March, and the one of the second
// period was held again in December; the câmara holds its own.
constexpr Audiencia kAudiencias[] = {
    {1, 1, 30, 1, "3"}, {1, 3, 14, 1, "3"}, {2, 2, 27, 1, "3"},  {1, 5, 29, 0, "1"},
    {1, 9, 26, 0, "2"}, {2, 9, 25, 0, "2"}, {1, 12, 12, 0, "2"},
};

struct Estimativa
{
    int entidade, anosAntes, mes, dia, tipo; // tipo: TIPO_IMPACTO_LRF
    const char *declaracao;
    const char16_t *ato;
};

constexpr Estimativa kEstimativas[] = {
    {1, 1, 10, 8, 2, "S", u"PROJETO DE LEI DO PISO DOS AGENTES COMUNITÁRIOS DE SAÚDE"},
    {1, 0, 1, 15, 1, "S", u"PROJETO DE LEI DA CONSTRUÇÃO DA ESCOLA DO BAIRRO NOVO"},
    {1, 0, 3, 20, 4, "N", u"PROJETO DE LEI DE REAJUSTE DOS SERVIDORES DA SAÚDE"},
    {3, 0, 6, 11, 2, "S", u"PROJETO DE LEI DO ADICIONAL DE INSALUBRIDADE DO FUNDO DE SAÚDE"},
    {1, 0, 12, 5, 3, "S", u"PROJETO DE LEI DE ISENÇÃO DO IPTU DE APOSENTADOS"},
};

struct Publicacao
{
    int empresa, exercicioAntes;
    const char *tipo, *periodo, *periodicidade;
    int mes, dia;
};

// The summary execution report (RREO, bimonthly, the prefeitura's) and the fiscal management
// report (RGF, four-monthly, of the prefeitura and the câmara), published after each period.
constexpr Publicacao kPublicacoes[] = {
    {1, 1, "RREO", "6", "Bimestral", 1, 30},    {1, 1, "RGF", "3", "Quadrimestral", 1, 30},
    {2, 1, "RGF", "3", "Quadrimestral", 1, 29}, {1, 0, "RREO", "1", "Bimestral", 3, 28},
    {1, 0, "RREO", "2", "Bimestral", 5, 30},    {1, 0, "RGF", "1", "Quadrimestral", 5, 30},
    {2, 0, "RGF", "1", "Quadrimestral", 5, 27}, {1, 0, "RREO", "3", "Bimestral", 7, 30},
    {1, 0, "RREO", "4", "Bimestral", 9, 27},    {1, 0, "RGF", "2", "Quadrimestral", 9, 27},
    {2, 0, "RGF", "2", "Quadrimestral", 9, 26}, {1, 0, "RREO", "5", "Bimestral", 12, 2},
};

} // namespace

void preencherLeis(QSqlDatabase db, int ano, int escala)
{
    Q_UNUSED(escala);
    preencherDecretoAnterior(db, ano);

    Insercao audiencia(db, QStringLiteral("TCEMT_LRF_AUDIENCIA"),
                       {QStringLiteral("EMPRESA"), QStringLiteral("LRFAP_DATA"),
                        QStringLiteral("LRFAP_EXERCICIO"), QStringLiteral("LRFAP_QUADRIMESTRE")});
    for (const Audiencia &a : kAudiencias)
        audiencia(a.empresa, QDate(ano, a.mes, a.dia), QString::number(ano - a.exercicioAntes),
                  a.quadrimestre);

    Insercao estimativa(db, QStringLiteral("TCEMT_LRF_ESTIMATIVA"),
                        {QStringLiteral("CODIGO"), QStringLiteral("ENTIDADE"), QStringLiteral("DATA"),
                         QStringLiteral("TIPO"), QStringLiteral("DECLARACAO"), QStringLiteral("ATO")});
    int codigo = 0;
    for (const Estimativa &e : kEstimativas)
        estimativa(++codigo, e.entidade, QDate(ano - e.anosAntes, e.mes, e.dia), e.tipo, e.declaracao,
                   QString::fromUtf16(e.ato));

    Insercao publicacao(db, QStringLiteral("TCEMT_LRF_ANEXOS"),
                        {QStringLiteral("EMPRESA"), QStringLiteral("LRFPA_EXERCICIO"),
                         QStringLiteral("LRFPA_TIPO"), QStringLiteral("LRFPA_PERIODO"),
                         QStringLiteral("LRFPA_PERIODICIDADE"), QStringLiteral("LRFPA_DATA"),
                         QStringLiteral("LRFPA_VEICCOMUNICACAO")});
    for (const Publicacao &p : kPublicacoes)
        publicacao(p.empresa, QString::number(ano - p.exercicioAntes), p.tipo, p.periodo, p.periodicidade,
                   QDate(ano, p.mes, p.dia),
                   QStringLiteral("DIÁRIO OFICIAL DOS MUNICÍPIOS DO ESTADO DE MATO GROSSO"));
}

} // namespace Demo
