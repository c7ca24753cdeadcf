// Councils, internal control, the municipal social-security fund, and the documents files.

#include "aplic/Aplic2013.h"
#include "aplic/Checagens.h"
#include "aplic/Consultas.h"
#include "aplic/Geradores.h"
#include "aplic/Grupos.h"
#include "platform/DataPacketReader.h"
#include "shell/Funcoes.h"

#include <QDate>
#include <QFileInfo>

#include <stdexcept>

using namespace Qt::StringLiterals;

using Consultas::VerificaLEI;
using Funcoes::IntZero;
using Funcoes::Ret;
using Funcoes::StrZero;

namespace {

QString s(const char *texto)
{
    return QString::fromUtf8(texto);
}

bool cargaInicial(const Aplic2013 &g)
{
    return g.TipoPasta == Grupos::info(Grupos::Grupo::CargaInicial).tipoPasta;
}

/// The first steps of every file: its name, no key check, the frame's go-ahead and the empty
/// layout. False when the type is not to be made in this run.
bool abrir(Aplic2013 &g, const char *tipo, DataSet &ds)
{
    g.ArqXML = QString::fromLatin1(tipo) + QStringLiteral(".XML");
    g.VarChavePrimaria.clear();
    if (!g.CRIAR_ARQ())
        return false;
    ds = g.layout(QString::fromLatin1(tipo));
    return true;
}

/// The condition on a date column: "Carga Inicial" takes what is dated before the working year,
/// the other groups what is dated in the run's month of the working year.
struct Periodo
{
    QString condicao;
    QVariantList parametros;
};

Periodo periodo(const Aplic2013 &g, const QString &coluna)
{
    if (cargaInicial(g))
        return {coluna + QStringLiteral(" < ?"), {QDate(g.Ano.toInt(), 1, 1)}};
    return {QStringLiteral("EXTRACT(MONTH FROM ") + coluna + QStringLiteral(") = ? AND EXTRACT(YEAR FROM ") +
                coluna + QStringLiteral(") = ?"),
            {g.Mes.toInt(), g.Ano.toInt()}};
}

/// Where a council is named in the resolver of its members and meetings (no separators).
QString identificaConselho(const ConsultaGeral &q)
{
    return QStringLiteral("Tipo Conselho n.º: ") + q.asString(s("TCMUNIC_CODIGO")) +
           QStringLiteral("Natureza Conselho n.º: ") + q.asString(s("CMUNIC_NATUREZACODIGO")) +
           QStringLiteral("Data Inicio Conselho n.º: ") + q.asString(s("CMUNIC_DATAINICIO"));
}

/// The council columns of members and meetings (B is the council).
const QString kColunasConselho = QStringLiteral(
    "SUBSTRING(B.TIPO_CONSELHO FROM 1 FOR 2) AS TCMUNIC_CODIGO, SUBSTRING(B.NATUREZA FROM 1 FOR "
    "2) AS CMUNIC_NATUREZACODIGO, B.DATAINICIO AS CMUNIC_DATAINICIO");

void camposConselho(DataSet &ds, const ConsultaGeral &q)
{
    ds.setString(u"TCMUNIC_Codigo", Ret(u"S", q.asString(s("TCMUNIC_CODIGO")), 2));
    ds.setString(u"CMUNIC_NaturezaCodigo", Ret(u"S", q.asString(s("CMUNIC_NATUREZACODIGO")), 2));
    ds.setString(u"CMUNIC_DataInicio", Ret(u"D", q.asString(s("CMUNIC_DATAINICIO")), 10));
}

void CONSELHO_MUNICIPAL(Aplic2013 &g)
{
    DataSet ds;
    if (!abrir(g, "CONSELHO_MUNICIPAL", ds))
        return;
    const Periodo p = periodo(g, QStringLiteral("A.DATAINICIO"));
    g.SQL(QStringLiteral("SELECT A.EMPRESA, SUBSTRING(A.TIPO_CONSELHO FROM 1 FOR 2) AS TCMUNIC_CODIGO, "
                         "SUBSTRING(A.NATUREZA FROM 1 FOR 2) AS CMUNIC_NATUREZACODIGO, A.DATAINICIO AS "
                         "CMUNIC_DATAINICIO, A.LEI_NUMERO, A.ANOLEI FROM TCEMT_CONSMUNIC A INNER JOIN "
                         "TABEMPRESA B ON B.EMPRESA = A.EMPRESA WHERE ") +
              p.condicao,
          p.parametros, true);
    const ConsultaGeral &q = g.CdsGeral;
    while (!q.eof()) {
        const QString lei = VerificaLEI(g, QStringLiteral("CONSELHO"), q.asString(s("LEI_NUMERO")),
                                        q.asString(s("ANOLEI")), q.asString(s("EMPRESA")), q.recNo(), true);
        ds.append();
        camposConselho(ds, q);
        ds.setString(u"LEI_Numero", Ret(u"S", lei, 10));
        ds.post();
        g.Incrementar();
    }
    g.Fecha_arq(ds.recordCount(), ds);
}

void MEMBRO_CONSELHO_MUNICIPAL(Aplic2013 &g)
{
    DataSet ds;
    if (!abrir(g, "MEMBRO_CONSELHO_MUNICIPAL", ds))
        return;
    const Periodo p = periodo(g, QStringLiteral("B.DATAINICIO"));
    g.SQL(QStringLiteral("SELECT A.EMPRESA, ") + kColunasConselho +
              QStringLiteral(
                  ", A.NUMDOCUMENTO AS MCMUNIC_NUMDOCUMENTO, EXTRACT(YEAR FROM B.DATAINICIO) AS ANO, "
                  "A.CPF AS MCMUNIC_CPF, A.NOME AS MCMUNIC_NOME, SUBSTRING(A.TIPO_MEMBRO FROM 1 FOR "
                  "1) AS MCMUNIC_TIPO, A.DATAVIGENCIA AS MCMUNIC_DATAVIGENCIA, A.REPRESENTATIVIDADE "
                  "AS MCMUNIC_REPRESENTATIVIDADE, SUBSTRING(A.TIPODOCUMENTO FROM 1 FOR 1) AS "
                  "MCMUNIC_TIPODOCUMENTO, A.DATADOCUMENTO AS MCMUNIC_DATADOCUMENTO FROM "
                  "TCEMT_CONSMEMBRO A LEFT JOIN TCEMT_CONSMUNIC B ON B.CODIGO = A.COD_CONSELHO "
                  "WHERE ") +
              p.condicao,
          p.parametros, true);
    // Every member of the run names the same document, numbered after the month.
    const QString sequencia = IntZero(5, g.Mes.toInt());
    const QString pdf =
        QStringLiteral("MCMUNIC_") + g.Ano + g.Mes + u'_' + sequencia + QStringLiteral(".PDF");
    const ConsultaGeral &q = g.CdsGeral;
    while (!q.eof()) {
        g.IncluiDocumento_Diversos(sequencia);
        if (!Consultas::ExisteNaPasta(g, pdf)) {
            g.Advertencia = true;
            g.Log(QStringLiteral("Indicativo: Crie ou altere Arquivo ") + pdf +
                      QStringLiteral(" confome solicitado pelo Aplic"),
                  identificaConselho(q), q.recNo());
        }
        ds.append();
        camposConselho(ds, q);
        ds.setString(
            u"MCMUNIC_NumDocumento",
            Ret(u"S", StrZero(11, q.asString(s("MCMUNIC_NUMDOCUMENTO"))) + u'/' + q.asString(s("ANO")), 16));
        ds.setString(u"MCMUNIC_CPF", Ret(u"S", q.asString(s("MCMUNIC_CPF")), 14));
        ds.setString(u"MCMUNIC_Nome", Ret(u"S", q.asString(s("MCMUNIC_NOME")), 50));
        ds.setString(u"MCMUNIC_Tipo", Ret(u"S", q.asString(s("MCMUNIC_TIPO")), 1));
        ds.setString(u"MCMUNIC_DataVigencia", Ret(u"S", q.asString(s("MCMUNIC_DATAVIGENCIA")), 10));
        ds.setString(u"MCMUNIC_Representatividade",
                     Ret(u"S", q.asString(s("MCMUNIC_REPRESENTATIVIDADE")), 120));
        ds.setString(u"MCMUNIC_TipoDocumento", Ret(u"S", q.asString(s("MCMUNIC_TIPODOCUMENTO")), 1));
        ds.setString(u"MCMUNIC_DataDocumento", Ret(u"D", q.asString(s("MCMUNIC_DATADOCUMENTO")), 10));
        ds.setString(u"MCMUNIC_NomeArqPDF", Ret(u"S", pdf, 24));
        ds.post();
        g.Incrementar();
    }
    g.Fecha_arq(ds.recordCount(), ds);
}

void REUNIAO_CONSELHO_MUNICIPAL(Aplic2013 &g)
{
    DataSet ds;
    if (!abrir(g, "REUNIAO_CONSELHO_MUNICIPAL", ds))
        return;
    g.SQL(QStringLiteral("SELECT A.EMPRESA, ") + kColunasConselho +
              QStringLiteral(
                  ", COALESCE(A.NUMSEQUENCIAL, 0) AS RCMUNIC_NUMSEQUENCIAL, A.DATAREUNIAO AS "
                  "RCMUNIC_DATA, SUBSTRING(A.TIPOREUNIAO FROM 1 FOR 1) AS RCMUNIC_TIPOREUNIAO FROM "
                  "TCEMT_CONSREUNIAO A LEFT JOIN TCEMT_CONSMUNIC B ON B.CODIGO = A.COD_CONSELHO WHERE "
                  "EXTRACT(MONTH FROM A.DATAREUNIAO) = ? AND EXTRACT(YEAR FROM A.DATAREUNIAO) = ?"),
          {g.Mes.toInt(), g.Ano.toInt()}, true);
    const ConsultaGeral &q = g.CdsGeral;
    while (!q.eof()) {
        const QString sequencia = IntZero(5, q.recNo());
        const QString pdf =
            QStringLiteral("RCMUNIC_") + g.Ano + g.Mes + u'_' + sequencia + QStringLiteral(".PDF");
        g.IncluiDocumento_Diversos(sequencia);
        if (!Consultas::ExisteNaPasta(g, pdf)) {
            g.Advertencia = true;
            g.Log(QStringLiteral("Indicativo: Arquivo ") + pdf + QStringLiteral(" não encontrado"),
                  identificaConselho(q), q.recNo());
        }
        if (q.asInteger(s("RCMUNIC_NUMSEQUENCIAL")) == 0)
            g.Log(QStringLiteral("Numero Sequencial não informado"),
                  QStringLiteral(
                      "Lançto Manual > 05.00 Conselho Municipal > 05.03 Reunião. Tipo Conselho n.º: ") +
                      q.asString(s("TCMUNIC_CODIGO")) + QStringLiteral(" - Natureza Conselho n.º: ") +
                      q.asString(s("CMUNIC_NATUREZACODIGO")) +
                      QStringLiteral(" - Data Inicio Conselho n.º: ") + q.asString(s("CMUNIC_DATAINICIO")),
                  q.recNo());
        ds.append();
        camposConselho(ds, q);
        ds.setString(u"RCMUNIC_Data", Ret(u"D", q.asString(s("RCMUNIC_DATA")), 10));
        ds.setString(u"RCMUNIC_NumSequencial", Ret(u"I", q.asString(s("RCMUNIC_NUMSEQUENCIAL")), 0));
        ds.setString(u"RCMUNIC_TipoReuniao", Ret(u"S", q.asString(s("RCMUNIC_TIPOREUNIAO")), 1));
        ds.setString(u"RCMUNIC_NomeArqPDF", Ret(u"S", pdf, 24));
        ds.post();
        g.Incrementar();
    }
    g.Fecha_arq(ds.recordCount(), ds);
}

/// The document of an internal-control record ("CIN_" norms, "CIP_" plan lines), numbered after
/// `numero`: registered, and a warning when it is not in the group's folder. Its name.
QString documentoControleInterno(Aplic2013 &g, const QString &prefixo, const QString &numero,
                                 const QString &qual, int registro)
{
    const QString sequencia = StrZero(5, numero);
    const QString pdf = prefixo + g.Ano + g.Mes + u'_' + sequencia + QStringLiteral(".PDF");
    g.IncluiDocumento_Diversos(sequencia);
    if (!Consultas::ExisteNaPasta(g, pdf)) {
        g.Advertencia = true;
        g.Log(QStringLiteral("Arquivo ") + g.Caminho + g.Pasta + pdf +
                  QStringLiteral(
                      " referente ao texto de Controle Interno Normas não encontrado (Controle Interno ") +
                  qual + QStringLiteral(" n.º ") + numero + u')',
              QString(), registro);
    }
    return pdf;
}

void CONTROLE_INTERNO_NORMAS(Aplic2013 &g)
{
    DataSet ds;
    if (!abrir(g, "CONTROLE_INTERNO_NORMAS", ds))
        return;
    const int ano = g.Ano.toInt();
    // A norm registered on the first day of the year goes with the initial load.
    const bool carga = cargaInicial(g);
    g.SQL(QStringLiteral("SELECT A.EMPRESA, A.CODIGO AS CIN_CODIGO, A.SADM AS CIN_SISTEMAADMINISTRATIVO, "
                         "A.ASSUNTO AS CIN_ASSUNTONORMA FROM TCEMT_CINORMAS A WHERE ") +
              (carga ? QStringLiteral("A.DATA_CADASTRO <= ?")
                     : QStringLiteral("EXTRACT(MONTH FROM A.DATA_CADASTRO) = ? AND EXTRACT(YEAR FROM "
                                      "A.DATA_CADASTRO) = ?")),
          carga ? QVariantList{QDate(ano, 1, 1)} : QVariantList{g.Mes.toInt(), ano}, true);
    const ConsultaGeral &q = g.CdsGeral;
    while (!q.eof()) {
        const QString codigo = q.asString(s("CIN_CODIGO"));
        const QString pdf =
            documentoControleInterno(g, QStringLiteral("CIN_"), codigo, QStringLiteral("Normas"), q.recNo());
        ds.append();
        ds.setString(u"CIN_Codigo", Ret(u"S", QStringLiteral("SCI-") + StrZero(6, codigo), 10));
        ds.setString(u"CIN_SistemaAdministrativo", Ret(u"I", q.asString(s("CIN_SISTEMAADMINISTRATIVO")), 0));
        ds.setString(u"CIN_AssuntoNorma", Ret(u"S", q.asString(s("CIN_ASSUNTONORMA")), 255));
        ds.setString(u"CIN_NomeArqPDF", Ret(u"S", pdf, 20));
        ds.post();
        g.Incrementar();
    }
    g.Fecha_arq(ds.recordCount(), ds);
}

void CONTROLE_INTERNO_PLANO(Aplic2013 &g)
{
    DataSet ds;
    if (!abrir(g, "CONTROLE_INTERNO_PLANO", ds))
        return;
    g.SQL(QStringLiteral(
              "SELECT A.EMPRESA, A.SADM AS CIP_SISTEMAADMINISTRATIVO, A.MES AS CIP_MESREFERENCIA, "
              "A.PERC AS CIP_PERCENTUALCONCLUSAO FROM TCEMT_CIPLANO A WHERE A.MES = ? AND A.ANO = ?"),
          {cargaInicial(g) ? QStringLiteral("99") : g.Mes, g.Ano}, true);
    const ConsultaGeral &q = g.CdsGeral;
    while (!q.eof()) {
        const QString sistema = q.asString(s("CIP_SISTEMAADMINISTRATIVO"));
        const QString pdf =
            documentoControleInterno(g, QStringLiteral("CIP_"), sistema, QStringLiteral("Plano"), q.recNo());
        ds.append();
        ds.setString(u"CIP_SistemaAdministrativo", Ret(u"I", sistema, 0));
        ds.setString(u"CIP_MesReferencia", Ret(u"S", q.asString(s("CIP_MESREFERENCIA")), 2));
        ds.setString(u"CIP_PercentualConclusao", Ret(u"V", q.asString(s("CIP_PERCENTUALCONCLUSAO")), 2));
        ds.setString(u"CIP_NomeArqPDF", Ret(u"S", pdf, 20));
        ds.post();
        g.Incrementar();
    }
    g.Fecha_arq(ds.recordCount(), ds);
}

void CONTROLE_INTERNO_SCI(Aplic2013 &g)
{
    DataSet ds;
    if (!abrir(g, "CONTROLE_INTERNO_SCI", ds))
        return;
    const QString sql = QStringLiteral(
        "SELECT A.EMPRESA, A.MES AS CIN_MES, SUBSTRING(A.IMPLANTADO FROM 1 FOR 1) AS CIN_SCIIMPLANTADOLEI, "
        "A.ORGAO AS CIN_UCIORGAOCENTRAL, A.LEI AS LEI_NUMERO, EXTRACT(YEAR FROM A.DTLEI) AS ANOLEI FROM "
        "TCEMT_SCI A WHERE A.MES = ?");
    // The initial load's record is the one of month 99, whatever its year.
    if (cargaInicial(g))
        g.SQL(sql, {QStringLiteral("99")}, true);
    else
        g.SQL(sql + QStringLiteral(" AND A.ANO = ?"), {g.Mes, g.Ano}, true);
    const ConsultaGeral &q = g.CdsGeral;
    while (!q.eof()) {
        const QString implantado = q.asString(s("CIN_SCIIMPLANTADOLEI"));
        const QString lei =
            implantado == u"S"
                ? VerificaLEI(g, QStringLiteral("SCI"), q.asString(s("LEI_NUMERO")), q.asString(s("ANOLEI")),
                              q.asString(s("EMPRESA")), q.recNo(), true)
                : QString();
        ds.append();
        ds.setString(u"CIS_Mes", Ret(u"S", q.asString(s("CIN_MES")), 2));
        ds.setString(u"CIS_SCIImplantadoLei", Ret(u"S", implantado, 1));
        ds.setString(u"CIS_UCIOrgaoCentral", Ret(u"S", q.asString(s("CIN_UCIORGAOCENTRAL")), 1));
        ds.setString(u"LEI_Numero", Ret(u"S", lei, 10));
        ds.post();
        g.Incrementar();
    }
    g.Fecha_arq(ds.recordCount(), ds);
}

/// Benefits and contribution rates are sent once a year: in the January run their rows, with
/// the law of each; in another month the file has no records.
void previdenciaAnual(Aplic2013 &g, const char *tipo, const QString &sql, const QString &tipoLei,
                      void (*campos)(DataSet &, const ConsultaGeral &))
{
    DataSet ds;
    if (!abrir(g, tipo, ds))
        return;
    if (g.Mes == u"01") {
        g.SQL(sql, {}, true);
        const ConsultaGeral &q = g.CdsGeral;
        while (!q.eof()) {
            const QString lei = VerificaLEI(g, tipoLei, q.asString(s("LEI_NUMERO")), q.asString(s("ANOLEI")),
                                            q.asString(s("EMPRESA")), q.recNo(), true);
            ds.append();
            campos(ds, q);
            ds.setString(u"LEI_Numero", Ret(u"S", lei, 10));
            ds.post();
            g.Incrementar();
        }
    }
    g.Fecha_arq(ds.recordCount(), ds);
}

void PREVIDENCIA_BENEFICIO(Aplic2013 &g)
{
    previdenciaAnual(
        g, "PREVIDENCIA_BENEFICIO",
        QStringLiteral("SELECT   A.EMPRESA,  SUBSTRING(A.TIPOBENEFICIO FROM 1 FOR 2) AS "
                       "PB_TIPOBENEFICIO,   A.LEI_NUMERO,   A.ANOLEI FROM   TCEMT_PREVBENEFICIO A "),
        QStringLiteral("BENEFICIO"), [](DataSet &ds, const ConsultaGeral &q) {
            ds.setString(u"PB_TipoBeneficio", Ret(u"S", q.asString(s("PB_TIPOBENEFICIO")), 2));
        });
}

void PREVIDENCIA_CONTRIBUICAO(Aplic2013 &g)
{
    previdenciaAnual(
        g, "PREVIDENCIA_CONTRIBUICAO",
        QStringLiteral("SELECT   A.EMPRESA,  SUBSTRING(A.TIPOCONTRIBUICAO FROM 1 FOR 2) AS "
                       "PC_TIPOCONTRIBUICAO,   A.LEI_NUMERO,   A.ANOLEI,   A.ALIQUOTA AS PC_ALIQUOTA "
                       "FROM   TCEMT_PREVCONTRIBUICAO A "),
        QStringLiteral("CONTRIBUICAO"), [](DataSet &ds, const ConsultaGeral &q) {
            // The layout keeps the first character of the type ("1-Patronal" gives "1").
            ds.setString(u"PC_TipoContribuicao", Ret(u"S", q.asString(s("PC_TIPOCONTRIBUICAO")), 2));
            ds.setString(u"PC_Aliquota", Ret(u"V", q.asString(s("PC_ALIQUOTA")), 2));
        });
}

const QString kResolverFolha = QStringLiteral("LANÇTO MANUAL > 06.00 - Previdencia > 06.04 Folha Segurado");
const QString kResolverRecurso = QStringLiteral("LANÇTO MANUAL > 06.00 - Previdencia > 06.05 Origem Recurso");

void PREVIDENCIA_FOLHA_SEGURADO(Aplic2013 &g)
{
    DataSet ds;
    if (!abrir(g, "PREVIDENCIA_FOLHA_SEGURADO", ds))
        return;
    g.SQL(QStringLiteral(
              "SELECT A.EMPRESA, A.UGCODIGO AS UG_CODIGO, SUBSTRING(A.TIPOENTIDADE FROM 1 FOR 1) AS "
              "PFS_TIPOENTIDADE, SUBSTRING(A.TIPORFOLHA FROM 1 FOR 1) AS PFS_TIPOFOLHA, SUBSTRING(A.MES "
              "FROM 1 FOR 2) AS PFS_MESREFERENCIA, A.VALOR AS PFS_VALOR FROM TCEMT_PREVFOLHA A WHERE "
              "SUBSTRING(A.MES FROM 1 FOR 2) = ?"),
          {g.Mes}, true);
    const ConsultaGeral &q = g.CdsGeral;
    while (!q.eof()) {
        ds.append();
        ds.setString(u"UG_Codigo", Ret(u"S", q.asString(s("UG_CODIGO")), 7));
        Consultas::atribuirInteiro(g, ds, QStringLiteral("PFS_TipoEntidade"),
                                   Ret(u"I", q.asString(s("PFS_TIPOENTIDADE")), 0), kResolverFolha,
                                   q.recNo());
        Consultas::atribuirInteiro(g, ds, QStringLiteral("PFS_TipoFolha"),
                                   Ret(u"I", q.asString(s("PFS_TIPOFOLHA")), 0), kResolverFolha, q.recNo());
        ds.setString(u"PFS_MesReferencia", Ret(u"S", q.asString(s("PFS_MESREFERENCIA")), 2));
        ds.setString(u"PFS_Valor", Ret(u"V", q.asString(s("PFS_VALOR")), 2));
        ds.post();
        g.Incrementar();
    }
    g.Fecha_arq(ds.recordCount(), ds);
}

void PREVIDENCIA_ORIGEM_RECURSO(Aplic2013 &g)
{
    DataSet ds;
    if (!abrir(g, "PREVIDENCIA_ORIGEM_RECURSO", ds))
        return;
    g.SQL(QStringLiteral(
              "SELECT A.EMPRESA, A.UGCODIGO AS UG_CODIGO, SUBSTRING(A.TIPOENTIDADE FROM 1 FOR 1) AS "
              "POR_TIPOENTIDADE, SUBSTRING(A.TIPORECURSO FROM 1 FOR 1) AS POR_TIPORECURSO, A.DATA AS "
              "POR_DATA, SUBSTRING(A.MES FROM 1 FOR 2) AS POR_MESREFERENCIA, A.VALOR AS POR_VALORRECURSO "
              "FROM TCEMT_PREVRECURSO A WHERE SUBSTRING(A.MES FROM 1 FOR 2) = ?"),
          {g.Mes}, true);
    const ConsultaGeral &q = g.CdsGeral;
    while (!q.eof()) {
        ds.append();
        ds.setString(u"UG_Codigo", Ret(u"S", q.asString(s("UG_CODIGO")), 7));
        Consultas::atribuirInteiro(g, ds, QStringLiteral("POR_TipoEntidade"),
                                   Ret(u"I", q.asString(s("POR_TIPOENTIDADE")), 0), kResolverRecurso,
                                   q.recNo());
        Consultas::atribuirInteiro(g, ds, QStringLiteral("POR_TipoRecurso"),
                                   Ret(u"I", q.asString(s("POR_TIPORECURSO")), 0), kResolverRecurso,
                                   q.recNo());
        ds.setString(u"POR_Data", Ret(u"D", q.asString(s("POR_DATA")), 10));
        ds.setString(u"POR_MesReferencia", Ret(u"S", q.asString(s("POR_MESREFERENCIA")), 2));
        ds.setString(u"POR_ValorRecurso", Ret(u"V", q.asString(s("POR_VALORRECURSO")), 2));
        ds.post();
        g.Incrementar();
    }
    g.Fecha_arq(ds.recordCount(), ds);
}

void DOCUMENTO_DIVERSO(Aplic2013 &g)
{
    // Listed for the budget, for December and for the tempestive uploads only.
    if (cargaInicial(g) || (g.TipoPasta == Grupos::info(Grupos::Grupo::Mensal).tipoPasta && g.Mes != u"12"))
        return;
    DataSet ds;
    if (!abrir(g, "DOCUMENTO_DIVERSO", ds))
        return;
    QString sql = QStringLiteral("SELECT   DD_Numero,   DD_Exercicio,   DD_MesCompetencia,   TDD_Codigo,   "
                                 "DD_NomeArqPDF FROM   TCEMT_DOCDiversos WHERE   Tipo = ?");
    QVariantList parametros{g.TipoPasta};
    if (g.TipoPasta == Grupos::info(Grupos::Grupo::Tempestivos).tipoPasta) {
        sql += QStringLiteral(" AND Data_Temp = ? ");
        parametros << Checagens::dataPonto(g.DTemp);
    } else {
        sql += QStringLiteral(" AND DD_MesCompetencia = ? and DD_Exercicio = ? ");
        parametros << g.Mes.toInt() << g.Ano;
    }
    g.SQL(sql, parametros, false);
    const QString resolver =
        QStringLiteral("Menu Aplic > Lançamento Manual > 15 - Documentos > Documentos Diversos");
    const ConsultaGeral &q = g.CdsGeral;
    if (q.eof() && g.QtdDocGerado > 0)
        g.Log(QStringLiteral(
                  "Existe registros de Documentos PDFs informados em outros XML, porem não encontrou "
                  "nenhum cadastro feito."),
              resolver, 0);
    while (!q.eof()) {
        if (q.asString(s("TDD_CODIGO")).trimmed().isEmpty())
            g.Log(QStringLiteral("Tipo de Documento não informado. Documento: ") + q.asString(s("DD_NUMERO")),
                  resolver, q.recNo());
        ds.append();
        ds.setString(u"DD_Numero", Ret(u"S", q.asString(s("DD_NUMERO")), 16));
        ds.setString(u"DD_Exercicio", Ret(u"S", q.asString(s("DD_EXERCICIO")), 4));
        ds.setString(u"DD_MesCompetencia", Ret(u"I", q.asString(s("DD_MESCOMPETENCIA")), 0));
        ds.setString(u"TDD_Codigo", Ret(u"I", q.asString(s("TDD_CODIGO")), 0));
        ds.setString(u"DD_NomeArqPDF", Ret(u"S", q.asString(s("DD_NOMEARQPDF")), 19));
        ds.post();
        g.Incrementar();
    }
    g.Fecha_arq(ds.recordCount(), ds);
}

void JUSTIFICATIVA_NAO_ENVIO_DOC(Aplic2013 &g)
{
    DataSet ds;
    if (!abrir(g, "JUSTIFICATIVA_NAO_ENVIO_DOC", ds))
        return;
    const int resposta =
        g.mensageiro().mostrar({QStringLiteral("Atenção"),
                                QStringLiteral("Deseja fazer a Justificativa dos Documentos não Enviados?"),
                                Mensagem::Icone::Pergunta,
                                Mensagem::Sim | Mensagem::Nao,
                                Mensagem::Sim,
                                {}});
    if (resposta == Mensagem::Sim) {
        // The screen opens on the folder of the group being generated.
        int grupo = Grupos::info(Grupos::Grupo::Mensal).indice;
        for (const Grupos::Info &i : Grupos::todos())
            if (g.TipoPasta == i.tipoPasta)
                grupo = i.indice;
        g.ouvinte().abrirJustificativa(g.Caminho, grupo);
    }
    const QString arquivo = g.arquivoAtualNativo();
    if (QFileInfo::exists(arquivo)) {
        QString erro;
        if (!DataPacketReader::readFile(arquivo, ds, &erro))
            throw std::runtime_error(erro.toStdString());
    }
    g.ouvinte().processarEventos();
    g.avancar(Barra::P2);
    g.Fecha_arq(ds.recordCount(), ds);
}

constexpr Geradores::Gerador kGeradores[] = {
    {"CONSELHO_MUNICIPAL"_L1, &CONSELHO_MUNICIPAL},
    {"MEMBRO_CONSELHO_MUNICIPAL"_L1, &MEMBRO_CONSELHO_MUNICIPAL},
    {"REUNIAO_CONSELHO_MUNICIPAL"_L1, &REUNIAO_CONSELHO_MUNICIPAL},
    {"CONTROLE_INTERNO_NORMAS"_L1, &CONTROLE_INTERNO_NORMAS},
    {"CONTROLE_INTERNO_PLANO"_L1, &CONTROLE_INTERNO_PLANO},
    {"CONTROLE_INTERNO_SCI"_L1, &CONTROLE_INTERNO_SCI},
    {"PREVIDENCIA_BENEFICIO"_L1, &PREVIDENCIA_BENEFICIO},
    {"PREVIDENCIA_CONTRIBUICAO"_L1, &PREVIDENCIA_CONTRIBUICAO},
    {"PREVIDENCIA_FOLHA_SEGURADO"_L1, &PREVIDENCIA_FOLHA_SEGURADO},
    {"PREVIDENCIA_ORIGEM_RECURSO"_L1, &PREVIDENCIA_ORIGEM_RECURSO},
    {"DOCUMENTO_DIVERSO"_L1, &DOCUMENTO_DIVERSO},
    {"JUSTIFICATIVA_NAO_ENVIO_DOC"_L1, &JUSTIFICATIVA_NAO_ENVIO_DOC},
};

} // namespace

std::span<const Geradores::Gerador> Geradores::controle()
{
    return kGeradores;
}
