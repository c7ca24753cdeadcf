// Councils, internal control, the municipal social-security fund, and the documents files.

#include "aplic/Aplic2013.h"
#include "aplic/Arquivo.h"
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

using Fonte::campo;
using Fonte::leiDaLinha;
using Funcoes::IntZero;
using Funcoes::Ret;
using Funcoes::StrZero;
using Numeracao::FragmentoSQL;

namespace {

// True when the run belongs to the initial-load group. Several generators below use it to swap a
// month filter for a filter on dates before the working year, or for month 99.
bool cargaInicial(const Aplic2013 &g)
{
    return g.noGrupo(Grupos::Grupo::CargaInicial);
}

/// The condition on a date column: "Carga Inicial" takes what is dated before the working year,
/// the other groups what is dated in the run's month of the working year.
FragmentoSQL periodo(const Aplic2013 &g, const QString &coluna)
{
    // The returned fragment is appended straight after a query ending in "WHERE ", so it must be a
    // complete condition. The column name is passed through as written, including its table alias.
    return cargaInicial(g) ? Fonte::ano(g, coluna, u"<"_s) : Fonte::noMes(g, coluna);
}

/// Where a council is named in the resolver of its members and meetings (no separators).
QString identificaConselho(const ConsultaGeral &q)
{
    // Passed as the last argument of Arquivo::documento, so a warning about a council's missing
    // document names the council's type, nature and start date.
    return u"Tipo Conselho n.º: "_s + campo(q, u"TCMUNIC_CODIGO"_s) + u"Natureza Conselho n.º: "_s +
           campo(q, u"CMUNIC_NATUREZACODIGO"_s) + u"Data Inicio Conselho n.º: "_s +
           campo(q, u"CMUNIC_DATAINICIO"_s);
}

/// The council columns of members and meetings (B is the council).
const QString kColunasConselho =
    u"SUBSTRING(B.TIPO_CONSELHO FROM 1 FOR 2) AS TCMUNIC_CODIGO, SUBSTRING(B.NATUREZA FROM 1 FOR "
    "2) AS CMUNIC_NATUREZACODIGO, B.DATAINICIO AS CMUNIC_DATAINICIO"_s;

// Writes the three council key fields shared by the council, member and meeting files. The row
// must carry the aliases TCMUNIC_CODIGO, CMUNIC_NATUREZACODIGO and CMUNIC_DATAINICIO. The council
// query selects them itself, and kColunasConselho supplies them to the other two queries.
void camposConselho(DataSet &ds, const ConsultaGeral &q)
{
    ds.setString(u"TCMUNIC_Codigo", Ret(u"S", campo(q, u"TCMUNIC_CODIGO"_s), 2));
    ds.setString(u"CMUNIC_NaturezaCodigo", Ret(u"S", campo(q, u"CMUNIC_NATUREZACODIGO"_s), 2));
    ds.setString(u"CMUNIC_DataInicio", Ret(u"D", campo(q, u"CMUNIC_DATAINICIO"_s), 10));
}

void CONSELHO_MUNICIPAL(Aplic2013 &g)
{
    // When the file cannot be opened, the generator returns at once and fechar is not called.
    // Every generator below follows this same pattern.
    Arquivo a(g, u"CONSELHO_MUNICIPAL"_s);
    if (!a.ok())
        return;
    // The INNER JOIN keeps only councils whose EMPRESA exists in TABEMPRESA. LEI_NUMERO and ANOLEI
    // are selected because the whole row is handed to leiDaLinha.
    FragmentoSQL s{u"SELECT A.EMPRESA, SUBSTRING(A.TIPO_CONSELHO FROM 1 FOR 2) AS TCMUNIC_CODIGO, "
                   "SUBSTRING(A.NATUREZA FROM 1 FOR 2) AS CMUNIC_NATUREZACODIGO, A.DATAINICIO AS "
                   "CMUNIC_DATAINICIO, A.LEI_NUMERO, A.ANOLEI FROM TCEMT_CONSMUNIC A INNER JOIN "
                   "TABEMPRESA B ON B.EMPRESA = A.EMPRESA WHERE "_s,
                   {}};
    // Initial load takes councils started before the working year; other runs take those started
    // in the run's month.
    s += periodo(g, u"A.DATAINICIO"_s);
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        // The law is resolved from the row with the "CONSELHO" type. The result is trimmed by Ret
        // to 10 characters for LEI_Numero.
        const QString lei = leiDaLinha(g, u"CONSELHO"_s, q);
        camposConselho(a.ds, q);
        a.ds.setString(u"LEI_Numero", Ret(u"S", lei, 10));
    });
    a.fechar();
}

void MEMBRO_CONSELHO_MUNICIPAL(Aplic2013 &g)
{
    Arquivo a(g, u"MEMBRO_CONSELHO_MUNICIPAL"_s);
    if (!a.ok())
        return;
    // Members are filtered by their council's start date (B.DATAINICIO), not by any date of their
    // own. ANO is also the council's start year and becomes the suffix of the member's document
    // number.
    FragmentoSQL s{u"SELECT A.EMPRESA, "_s + kColunasConselho +
                       u", A.NUMDOCUMENTO AS MCMUNIC_NUMDOCUMENTO, EXTRACT(YEAR FROM B.DATAINICIO) AS ANO, "
                       "A.CPF AS MCMUNIC_CPF, A.NOME AS MCMUNIC_NOME, SUBSTRING(A.TIPO_MEMBRO FROM 1 FOR "
                       "1) AS MCMUNIC_TIPO, A.DATAVIGENCIA AS MCMUNIC_DATAVIGENCIA, A.REPRESENTATIVIDADE "
                       "AS MCMUNIC_REPRESENTATIVIDADE, SUBSTRING(A.TIPODOCUMENTO FROM 1 FOR 1) AS "
                       "MCMUNIC_TIPODOCUMENTO, A.DATADOCUMENTO AS MCMUNIC_DATADOCUMENTO FROM "
                       "TCEMT_CONSMEMBRO A LEFT JOIN TCEMT_CONSMUNIC B ON B.CODIGO = A.COD_CONSELHO "
                       "WHERE "_s,
                   {}};
    s += periodo(g, u"B.DATAINICIO"_s);
    // Every member of the run names the same document, numbered after the month.
    const QString sequencia = IntZero(5, g.Mes.toInt());
    const QString pdf = Fonte::nomePdf(g, u"MCMUNIC_"_s, sequencia);
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        // Called on every member row with the same name and sequence, so all members of the run
        // point at one document. The council identification is attached to it.
        a.documento(pdf, sequencia,
                    u"Indicativo: Crie ou altere Arquivo "_s + pdf + u" confome solicitado pelo Aplic"_s,
                    identificaConselho(q));
        DataSet &ds = a.ds;
        camposConselho(ds, q);
        ds.setString(
            u"MCMUNIC_NumDocumento",
            Ret(u"S", StrZero(11, campo(q, u"MCMUNIC_NUMDOCUMENTO"_s)) + u'/' + campo(q, u"ANO"_s), 16));
        ds.setString(u"MCMUNIC_CPF", Ret(u"S", campo(q, u"MCMUNIC_CPF"_s), 14));
        ds.setString(u"MCMUNIC_Nome", Ret(u"S", campo(q, u"MCMUNIC_NOME"_s), 50));
        ds.setString(u"MCMUNIC_Tipo", Ret(u"S", campo(q, u"MCMUNIC_TIPO"_s), 1));
        ds.setString(u"MCMUNIC_DataVigencia", Ret(u"S", campo(q, u"MCMUNIC_DATAVIGENCIA"_s), 10));
        ds.setString(u"MCMUNIC_Representatividade",
                     Ret(u"S", campo(q, u"MCMUNIC_REPRESENTATIVIDADE"_s), 120));
        ds.setString(u"MCMUNIC_TipoDocumento", Ret(u"S", campo(q, u"MCMUNIC_TIPODOCUMENTO"_s), 1));
        ds.setString(u"MCMUNIC_DataDocumento", Ret(u"D", campo(q, u"MCMUNIC_DATADOCUMENTO"_s), 10));
        // The member's record carries the shared document name, limited to 24 characters.
        ds.setString(u"MCMUNIC_NomeArqPDF", Ret(u"S", pdf, 24));
    });
    a.fechar();
}

void REUNIAO_CONSELHO_MUNICIPAL(Aplic2013 &g)
{
    Arquivo a(g, u"REUNIAO_CONSELHO_MUNICIPAL"_s);
    if (!a.ok())
        return;
    FragmentoSQL s{
        u"SELECT A.EMPRESA, "_s + kColunasConselho +
            u", COALESCE(A.NUMSEQUENCIAL, 0) AS RCMUNIC_NUMSEQUENCIAL, A.DATAREUNIAO AS "
            "RCMUNIC_DATA, SUBSTRING(A.TIPOREUNIAO FROM 1 FOR 1) AS RCMUNIC_TIPOREUNIAO FROM "
            "TCEMT_CONSREUNIAO A LEFT JOIN TCEMT_CONSMUNIC B ON B.CODIGO = A.COD_CONSELHO WHERE "_s,
        {}};
    // Unlike members, meetings are always filtered by the run's month of their own meeting date,
    // even in the initial-load group.
    s += Fonte::noMes(g, u"A.DATAREUNIAO"_s);
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        // The sequence comes from the row argument r, so each meeting gets its own document. The
        // numbering follows the order in which the query returns the rows.
        const QString sequencia = IntZero(5, r);
        const QString pdf = Fonte::nomePdf(g, u"RCMUNIC_"_s, sequencia);
        a.documento(pdf, sequencia, u"Indicativo: Arquivo "_s + pdf + u" não encontrado"_s,
                    identificaConselho(q));
        // COALESCE in the query turns a missing number into 0. Such a row is logged with its
        // council and row index, but the record is still written with 0.
        if (q.asInteger(u"RCMUNIC_NUMSEQUENCIAL"_s) == 0)
            g.Log(u"Numero Sequencial não informado"_s,
                  u"Lançto Manual > 05.00 Conselho Municipal > 05.03 Reunião. Tipo Conselho n.º: "_s +
                      campo(q, u"TCMUNIC_CODIGO"_s) + u" - Natureza Conselho n.º: "_s +
                      campo(q, u"CMUNIC_NATUREZACODIGO"_s) + u" - Data Inicio Conselho n.º: "_s +
                      campo(q, u"CMUNIC_DATAINICIO"_s),
                  r);
        DataSet &ds = a.ds;
        camposConselho(ds, q);
        ds.setString(u"RCMUNIC_Data", Ret(u"D", campo(q, u"RCMUNIC_DATA"_s), 10));
        ds.setString(u"RCMUNIC_NumSequencial", Ret(u"I", campo(q, u"RCMUNIC_NUMSEQUENCIAL"_s), 0));
        ds.setString(u"RCMUNIC_TipoReuniao", Ret(u"S", campo(q, u"RCMUNIC_TIPOREUNIAO"_s), 1));
        ds.setString(u"RCMUNIC_NomeArqPDF", Ret(u"S", pdf, 24));
    });
    a.fechar();
}

/// The document of an internal-control record ("CIN_" norms, "CIP_" plan lines), numbered after
/// `numero`: registered, and a warning when it is not in the group's folder. Its name.
QString documentoControleInterno(Aplic2013 &g, Arquivo &a, const QString &prefixo, const QString &numero,
                                 const QString &qual)
{
    // The record's number is padded to 5 characters by StrZero and serves both as the sequence and
    // in the document name.
    const QString sequencia = StrZero(5, numero);
    const QString pdf = Fonte::nomePdf(g, prefixo, sequencia);
    // Unlike the council documents, no identification text is passed; the message names the group
    // folder (Caminho + Pasta), the kind of record and its number.
    a.documento(pdf, sequencia,
                u"Arquivo "_s + g.Caminho + g.Pasta + pdf +
                    u" referente ao texto de Controle Interno Normas não encontrado (Controle Interno "_s +
                    qual + u" n.º "_s + numero + u')',
                QString());
    return pdf;
}

void CONTROLE_INTERNO_NORMAS(Aplic2013 &g)
{
    Arquivo a(g, u"CONTROLE_INTERNO_NORMAS"_s);
    if (!a.ok())
        return;
    // The date condition is appended after "WHERE ". Only the initial-load branch binds a
    // parameter of its own: January 1 of the working year, as a QDate.
    FragmentoSQL s{u"SELECT A.EMPRESA, A.CODIGO AS CIN_CODIGO, A.SADM AS CIN_SISTEMAADMINISTRATIVO, "
                   "A.ASSUNTO AS CIN_ASSUNTONORMA FROM TCEMT_CINORMAS A WHERE "_s,
                   {}};
    // A norm registered on the first day of the year goes with the initial load.
    if (cargaInicial(g))
        s += FragmentoSQL{u"A.DATA_CADASTRO <= ?"_s, {QDate(g.Ano.toInt(), 1, 1)}};
    else
        s += Fonte::noMes(g, u"A.DATA_CADASTRO"_s);
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        const QString codigo = campo(q, u"CIN_CODIGO"_s);
        const QString pdf = documentoControleInterno(g, a, u"CIN_"_s, codigo, u"Normas"_s);
        DataSet &ds = a.ds;
        // For a code of 42, StrZero(6, ...) pads it and "SCI-" is prefixed. The 4 + 6 characters
        // fill the field's width of 10 exactly.
        ds.setString(u"CIN_Codigo", Ret(u"S", u"SCI-"_s + StrZero(6, codigo), 10));
        // The administrative system is written as an integer, with width 0 given to Ret.
        ds.setString(u"CIN_SistemaAdministrativo", Ret(u"I", campo(q, u"CIN_SISTEMAADMINISTRATIVO"_s), 0));
        ds.setString(u"CIN_AssuntoNorma", Ret(u"S", campo(q, u"CIN_ASSUNTONORMA"_s), 255));
        ds.setString(u"CIN_NomeArqPDF", Ret(u"S", pdf, 20));
    });
    a.fechar();
}

void CONTROLE_INTERNO_PLANO(Aplic2013 &g)
{
    Arquivo a(g, u"CONTROLE_INTERNO_PLANO"_s);
    if (!a.ok())
        return;
    // Parameters bind in placeholder order, month then year. Initial load asks for month 99 but
    // still of the working year.
    const FragmentoSQL s{
        u"SELECT A.EMPRESA, A.SADM AS CIP_SISTEMAADMINISTRATIVO, A.MES AS CIP_MESREFERENCIA, "
        "A.PERC AS CIP_PERCENTUALCONCLUSAO FROM TCEMT_CIPLANO A WHERE A.MES = ? AND A.ANO = ?"_s,
        {cargaInicial(g) ? u"99"_s : g.Mes, g.Ano}};
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        const QString sistema = campo(q, u"CIP_SISTEMAADMINISTRATIVO"_s);
        // The administrative-system code numbers the document. Two plan rows for the same system
        // in one run therefore name the same PDF.
        const QString pdf = documentoControleInterno(g, a, u"CIP_"_s, sistema, u"Plano"_s);
        DataSet &ds = a.ds;
        ds.setString(u"CIP_SistemaAdministrativo", Ret(u"I", sistema, 0));
        ds.setString(u"CIP_MesReferencia", Ret(u"S", campo(q, u"CIP_MESREFERENCIA"_s), 2));
        ds.setString(u"CIP_PercentualConclusao", Ret(u"V", campo(q, u"CIP_PERCENTUALCONCLUSAO"_s), 2));
        ds.setString(u"CIP_NomeArqPDF", Ret(u"S", pdf, 20));
    });
    a.fechar();
}

void CONTROLE_INTERNO_SCI(Aplic2013 &g)
{
    Arquivo a(g, u"CONTROLE_INTERNO_SCI"_s);
    if (!a.ok())
        return;
    // The query ends with a placeholder for the month. Both branches below must supply it as their
    // first parameter.
    FragmentoSQL s{u"SELECT A.EMPRESA, A.MES AS CIN_MES, SUBSTRING(A.IMPLANTADO FROM 1 FOR 1) AS "
                   "CIN_SCIIMPLANTADOLEI, A.ORGAO AS CIN_UCIORGAOCENTRAL, A.LEI AS LEI_NUMERO, "
                   "EXTRACT(YEAR FROM A.DTLEI) AS ANOLEI FROM TCEMT_SCI A WHERE A.MES = ?"_s,
                   {}};
    // The initial load's record is the one of month 99, whatever its year.
    if (cargaInicial(g))
        s.parametros << u"99"_s;
    else
        s += FragmentoSQL{u" AND A.ANO = ?"_s, {g.Mes, g.Ano}};
    // Query aliases start with CIN_ but are written to CIS_ fields. A rename must keep each alias
    // and its field pair matched.
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        const QString implantado = campo(q, u"CIN_SCIIMPLANTADOLEI"_s);
        // The law is only looked up when the system is marked as implanted ("S"). Otherwise
        // LEI_Numero is written empty.
        const QString lei = implantado == u"S" ? leiDaLinha(g, u"SCI"_s, q) : QString();
        DataSet &ds = a.ds;
        ds.setString(u"CIS_Mes", Ret(u"S", campo(q, u"CIN_MES"_s), 2));
        ds.setString(u"CIS_SCIImplantadoLei", Ret(u"S", implantado, 1));
        ds.setString(u"CIS_UCIOrgaoCentral", Ret(u"S", campo(q, u"CIN_UCIORGAOCENTRAL"_s), 1));
        ds.setString(u"LEI_Numero", Ret(u"S", lei, 10));
    });
    a.fechar();
}

/// Benefits and contribution rates are sent once a year: in the January run their rows, with
/// the law of each (`tipoLei`) and what `campos` writes; in another month the file has no
/// records.
template <typename F>
void previdenciaAnual(Aplic2013 &g, const QString &tipo, const QString &sql, const QString &tipoLei, F campos)
{
    // The layout name given by `tipo` is also the file name opened here.
    Arquivo a(g, tipo);
    if (!a.ok())
        return;
    // Outside January, gravar never runs, but fechar below is still reached. The file is closed
    // with no records.
    if (g.Mes == u"01")
        a.gravar({sql, {}}, [&](const ConsultaGeral &q, int) {
            const QString lei = leiDaLinha(g, tipoLei, q);
            // The caller's fields are written between the law lookup and LEI_Numero. Each caller's
            // SQL must therefore select LEI_NUMERO and ANOLEI for leiDaLinha.
            campos(a.ds, q);
            a.ds.setString(u"LEI_Numero", Ret(u"S", lei, 10));
        });
    a.fechar();
}

void PREVIDENCIA_BENEFICIO(Aplic2013 &g)
{
    previdenciaAnual(g, u"PREVIDENCIA_BENEFICIO"_s,
                     u"SELECT   A.EMPRESA,  SUBSTRING(A.TIPOBENEFICIO FROM 1 FOR 2) AS "
                     "PB_TIPOBENEFICIO,   A.LEI_NUMERO,   A.ANOLEI FROM   TCEMT_PREVBENEFICIO A "_s,
                     u"BENEFICIO"_s, [](DataSet &ds, const ConsultaGeral &q) {
                         // The benefit type is cut to its first two characters both in SQL and by
                         // Ret.
                         ds.setString(u"PB_TipoBeneficio", Ret(u"S", campo(q, u"PB_TIPOBENEFICIO"_s), 2));
                     });
}

void PREVIDENCIA_CONTRIBUICAO(Aplic2013 &g)
{
    previdenciaAnual(g, u"PREVIDENCIA_CONTRIBUICAO"_s,
                     u"SELECT   A.EMPRESA,  SUBSTRING(A.TIPOCONTRIBUICAO FROM 1 FOR 2) AS "
                     "PC_TIPOCONTRIBUICAO,   A.LEI_NUMERO,   A.ANOLEI,   A.ALIQUOTA AS PC_ALIQUOTA "
                     "FROM   TCEMT_PREVCONTRIBUICAO A "_s,
                     u"CONTRIBUICAO"_s, [](DataSet &ds, const ConsultaGeral &q) {
                         // The layout keeps the first character of the type ("1-Patronal" gives "1").
                         ds.setString(u"PC_TipoContribuicao",
                                      Ret(u"S", campo(q, u"PC_TIPOCONTRIBUICAO"_s), 2));
                         // The rate is written with type "V" and 2 decimal places given to Ret.
                         ds.setString(u"PC_Aliquota", Ret(u"V", campo(q, u"PC_ALIQUOTA"_s), 2));
                     });
}

// Resolver texts handed to Arquivo::inteiro with the entity and payroll type codes, so the user is
// told where to correct them.
const QString kResolverFolha = u"LANÇTO MANUAL > 06.00 - Previdencia > 06.04 Folha Segurado"_s;
const QString kResolverRecurso = u"LANÇTO MANUAL > 06.00 - Previdencia > 06.05 Origem Recurso"_s;

void PREVIDENCIA_FOLHA_SEGURADO(Aplic2013 &g)
{
    Arquivo a(g, u"PREVIDENCIA_FOLHA_SEGURADO"_s);
    if (!a.ok())
        return;
    // Rows are chosen by the first two characters of MES and the run's month alone. The year is
    // not part of the condition.
    const FragmentoSQL s{
        u"SELECT A.EMPRESA, A.UGCODIGO AS UG_CODIGO, SUBSTRING(A.TIPOENTIDADE FROM 1 FOR 1) AS "
        "PFS_TIPOENTIDADE, SUBSTRING(A.TIPORFOLHA FROM 1 FOR 1) AS PFS_TIPOFOLHA, SUBSTRING(A.MES "
        "FROM 1 FOR 2) AS PFS_MESREFERENCIA, A.VALOR AS PFS_VALOR FROM TCEMT_PREVFOLHA A WHERE "
        "SUBSTRING(A.MES FROM 1 FOR 2) = ?"_s,
        {g.Mes}};
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        DataSet &ds = a.ds;
        ds.setString(u"UG_Codigo", Ret(u"S", campo(q, u"UG_CODIGO"_s), 7));
        // The two type codes go through a.inteiro rather than setString, which also receives the
        // resolver text for that menu.
        a.inteiro(u"PFS_TipoEntidade"_s, Ret(u"I", campo(q, u"PFS_TIPOENTIDADE"_s), 0), kResolverFolha);
        a.inteiro(u"PFS_TipoFolha"_s, Ret(u"I", campo(q, u"PFS_TIPOFOLHA"_s), 0), kResolverFolha);
        ds.setString(u"PFS_MesReferencia", Ret(u"S", campo(q, u"PFS_MESREFERENCIA"_s), 2));
        ds.setString(u"PFS_Valor", Ret(u"V", campo(q, u"PFS_VALOR"_s), 2));
    });
    a.fechar();
}

void PREVIDENCIA_ORIGEM_RECURSO(Aplic2013 &g)
{
    Arquivo a(g, u"PREVIDENCIA_ORIGEM_RECURSO"_s);
    if (!a.ok())
        return;
    const FragmentoSQL s{
        u"SELECT A.EMPRESA, A.UGCODIGO AS UG_CODIGO, SUBSTRING(A.TIPOENTIDADE FROM 1 FOR 1) AS "
        "POR_TIPOENTIDADE, SUBSTRING(A.TIPORECURSO FROM 1 FOR 1) AS POR_TIPORECURSO, A.DATA AS "
        "POR_DATA, SUBSTRING(A.MES FROM 1 FOR 2) AS POR_MESREFERENCIA, A.VALOR AS POR_VALORRECURSO "
        "FROM TCEMT_PREVRECURSO A WHERE SUBSTRING(A.MES FROM 1 FOR 2) = ?"_s,
        {g.Mes}};
    // Same layout as the payroll file, adding the resource type and the date of the resource.
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        DataSet &ds = a.ds;
        ds.setString(u"UG_Codigo", Ret(u"S", campo(q, u"UG_CODIGO"_s), 7));
        a.inteiro(u"POR_TipoEntidade"_s, Ret(u"I", campo(q, u"POR_TIPOENTIDADE"_s), 0), kResolverRecurso);
        a.inteiro(u"POR_TipoRecurso"_s, Ret(u"I", campo(q, u"POR_TIPORECURSO"_s), 0), kResolverRecurso);
        ds.setString(u"POR_Data", Ret(u"D", campo(q, u"POR_DATA"_s), 10));
        ds.setString(u"POR_MesReferencia", Ret(u"S", campo(q, u"POR_MESREFERENCIA"_s), 2));
        ds.setString(u"POR_ValorRecurso", Ret(u"V", campo(q, u"POR_VALORRECURSO"_s), 2));
    });
    a.fechar();
}

void DOCUMENTO_DIVERSO(Aplic2013 &g)
{
    // Listed for the budget, for December and for the tempestive uploads only.
    if (cargaInicial(g) || (g.noGrupo(Grupos::Grupo::Mensal) && g.Mes != u"12"))
        return;
    // The documents table is not per entity: every document of the group is listed.
    Arquivo a(g, u"DOCUMENTO_DIVERSO"_s, Arquivo::Entidades::Todas);
    // Because of Entidades::Todas, documents are not restricted to a single entity.
    if (!a.ok())
        return;
    // Tipo is compared with the run's TipoPasta, so each group sees only documents registered for
    // its own folder.
    FragmentoSQL s{u"SELECT   DD_Numero,   DD_Exercicio,   DD_MesCompetencia,   TDD_Codigo,   "
                   "DD_NomeArqPDF FROM   TCEMT_DOCDiversos WHERE   Tipo = ?"_s,
                   {g.TipoPasta}};
    // Tempestive uploads are matched by their upload date, formatted by Checagens::dataPonto. The
    // other groups match month (as an integer) and year of competence.
    if (g.noGrupo(Grupos::Grupo::Tempestivos))
        s += FragmentoSQL{u" AND Data_Temp = ? "_s, {Checagens::dataPonto(g.DTemp)}};
    else
        s += FragmentoSQL{u" AND DD_MesCompetencia = ? and DD_Exercicio = ? "_s, {g.Mes.toInt(), g.Ano}};
    const QString resolver = u"Menu Aplic > Lançamento Manual > 15 - Documentos > Documentos Diversos"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        // A document without a type is logged against its row but is still written, with an empty
        // TDD_Codigo.
        if (Fonte::vazio(q, u"TDD_CODIGO"_s))
            g.Log(u"Tipo de Documento não informado. Documento: "_s + campo(q, u"DD_NUMERO"_s), resolver, r);
        DataSet &ds = a.ds;
        ds.setString(u"DD_Numero", Ret(u"S", campo(q, u"DD_NUMERO"_s), 16));
        ds.setString(u"DD_Exercicio", Ret(u"S", campo(q, u"DD_EXERCICIO"_s), 4));
        ds.setString(u"DD_MesCompetencia", Ret(u"I", campo(q, u"DD_MESCOMPETENCIA"_s), 0));
        ds.setString(u"TDD_Codigo", Ret(u"I", campo(q, u"TDD_CODIGO"_s), 0));
        // The stored PDF name is copied as it is, limited to 19 characters.
        ds.setString(u"DD_NomeArqPDF", Ret(u"S", campo(q, u"DD_NOMEARQPDF"_s), 19));
    });
    // Checked after gravar, so recordCount reflects what this run wrote. A warning with row 0 is
    // raised when no document is registered while QtdDocGerado says PDFs were referenced.
    if (a.ds.recordCount() == 0 && g.QtdDocGerado > 0)
        g.Log(u"Existe registros de Documentos PDFs informados em outros XML, porem não encontrou nenhum "
              "cadastro feito."_s,
              resolver, 0);
    a.fechar();
}

void JUSTIFICATIVA_NAO_ENVIO_DOC(Aplic2013 &g)
{
    Arquivo a(g, u"JUSTIFICATIVA_NAO_ENVIO_DOC"_s);
    if (!a.ok())
        return;
    // The question defaults to Sim. Any other answer skips the screen but still reads the file
    // below.
    const int resposta =
        g.mensageiro().mostrar({u"Atenção"_s,
                                u"Deseja fazer a Justificativa dos Documentos não Enviados?"_s,
                                Mensagem::Icone::Pergunta,
                                Mensagem::Sim | Mensagem::Nao,
                                Mensagem::Sim,
                                {}});
    if (resposta == Mensagem::Sim) {
        // The screen opens on the folder of the group being generated.
        const Grupos::Info &grupo = Grupos::info(g.grupo().value_or(Grupos::Grupo::Mensal));
        g.ouvinte().abrirJustificativa(g.Caminho, grupo.indice);
    }
    // The file is the one the user keeps on that screen: it is read back as it stands.
    const QString arquivo = g.arquivoAtualNativo();
    if (QFileInfo::exists(arquivo)) {
        QString erro;
        // A read failure throws with the reader's message, so fechar is not reached for this file.
        if (!DataPacketReader::readFile(arquivo, a.ds, &erro))
            throw std::runtime_error(erro.toStdString());
    }
    // Pending events are processed and the progress bar advanced before the file is closed.
    g.ouvinte().processarEventos();
    g.avancar(Barra::P2);
    a.fechar();
}

// Pairs each layout name with its generator. The names match the file names each generator opens.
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

// Returns a span over the static table, so it stays valid for the whole program.
std::span<const Geradores::Gerador> Geradores::controle()
{
    return kGeradores;
}
