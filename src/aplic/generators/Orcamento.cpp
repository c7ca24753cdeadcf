// The budget structure files: organs and their types, budget units, the plan's actions and their measurement
// units, programmes, projects and activities, the multi-year plan and its execution, and the allocations.
//
// "Carga Inicial" and "Orçamento" report the approved budget (DESORC) and the plan (PPA_*); "Mensal"
// reports only what a credit change of the month brought into the budget outside the approved one.

#include "aplic/Aplic2013.h"
#include "aplic/Arquivo.h"
#include "aplic/Geradores.h"
#include "aplic/Grupos.h"
#include "platform/DataPacketReader.h"
#include "platform/DataSet.h"
#include "shell/Funcoes.h"
#include "shell/TrataErros.h"

#include <QDate>
#include <QFileInfo>

#include <stdexcept>

using namespace Qt::StringLiterals;

using Fonte::campo;
using Fonte::leiDaLinha;
using Fonte::vazio;
using Funcoes::Ret;
using Funcoes::StrZero;
using Numeracao::FragmentoSQL;

namespace {

bool mensal(const Aplic2013 &g)
{
    return g.noGrupo(Grupos::Grupo::Mensal);
}

/// The allocation `A` of DESDIS has a credit change (DESALD) dated in the run's month of the
/// financial year.
FragmentoSQL movidaNoMes(const Aplic2013 &g)
{
    FragmentoSQL f{u"A.FICHA IN (SELECT Y.FICHA FROM DESALD Y WHERE "_s, {}};
    f += Fonte::noMesDoBanco(g, u"Y.DTLAN"_s);
    f += u")"_s;
    return f;
}

/// The allocation `A` of DESDIS was created by a credit change of the month: it has no approved
/// amount and was moved in the month.
FragmentoSQL criadaNoMes(const Aplic2013 &g)
{
    FragmentoSQL f{u"A.DOTAC = 0 AND "_s, {}};
    f += movidaNoMes(g);
    return f;
}

// ------------------------------------------------------------------------------------- organs

const QString kResolverTabelaDespesa = u"Módulo Contas > Cadastros Auxiliares > 1 - Tabela da Despesa"_s;

/// The organs of the approved budget, or in "Mensal" the organs outside it that a credit change of
/// the month brought in, with `coluna` of TABORGAO (B) as `nome`.
FragmentoSQL fonteOrgaos(const Aplic2013 &g, const QString &coluna, const QString &nome)
{
    const QString colunas =
        u"SELECT DISTINCT A.EMPRESA, A.ORGAO AS ORG_CODIGO, B."_s + coluna + u" AS "_s + nome + u' ';
    if (!mensal(g))
        return {colunas + u"FROM DESORC A INNER JOIN TABORGAO B ON B.ORGAO = A.ORGAO"_s, {}};
    FragmentoSQL s{colunas +
                       u"FROM DESDIS A INNER JOIN TABORGAO B ON B.ORGAO = A.ORGAO WHERE NOT EXISTS "
                       "(SELECT 1 FROM DESORC Z WHERE Z.EMPRESA = A.EMPRESA AND Z.ORGAO = A.ORGAO) AND "_s,
                   {}};
    s += criadaNoMes(g);
    return s;
}

void ORGAO(Aplic2013 &g)
{
    Arquivo a(g, u"ORGAO"_s);
    if (!a.ok())
        return;
    a.gravar(fonteOrgaos(g, u"NOME"_s, u"ORG_NOME"_s), [&](const ConsultaGeral &q, int r) {
        const QString orgao = campo(q, u"ORG_CODIGO"_s);
        if (vazio(q, u"ORG_NOME"_s))
            g.Log(u"Nome do Orgão não pode ser vazio (Poder:"_s + orgao + u')', kResolverTabelaDespesa, r);
        a.ds.setString(u"ORG_Codigo", Ret(u"S", orgao, 2));
        a.ds.setString(u"ORG_Nome", Ret(u"S", campo(q, u"ORG_NOME"_s), 120));
    });
    a.fechar();
}

void ORGAO_TIPO(Aplic2013 &g)
{
    Arquivo a(g, u"ORGAO_TIPO"_s);
    if (!a.ok())
        return;
    a.gravar(fonteOrgaos(g, u"CODAUDESP"_s, u"ORG_TIPO"_s), [&](const ConsultaGeral &q, int r) {
        const QString orgao = campo(q, u"ORG_CODIGO"_s);
        if (vazio(q, u"ORG_TIPO"_s))
            g.Log(u"Tipo do Orgão não pode ser vazio (Orgao:"_s + orgao + u')',
                  u"Módulo Aplic > Configurações > Tipo de Orgão"_s, r);
        a.ds.setString(u"ORG_Codigo", Ret(u"S", orgao, 2));
        a.ds.setString(u"ORG_Tipo", Ret(u"I", campo(q, u"ORG_TIPO"_s), 0));
    });
    a.fechar();
}

// -------------------------------------------------------------------------------- budget units

/// The year of the law that created a unit (TABUNIDADE B) when the unit keeps no date of its own:
/// the approval year of that law number in the law table. One value per unit, so a law number
/// registered for several entities does not repeat the unit; whether the law belongs to the
/// unit's entity is the law lookup's to say.
const QString kAnoAprovacaoLei = u"(SELECT MAX(EXTRACT(YEAR FROM C.DATAAPROVACAO)) FROM TCEMT_LEI C WHERE "
                                 "C.LEI_NUMERO = B.LEI_NUMERO)"_s;

/// The units of the approved budget and those of the plan's actions without approved budget, or
/// in "Mensal" the units outside the approved budget that a credit change of the month brought in.
FragmentoSQL fonteUnidades(const Aplic2013 &g)
{
    if (!mensal(g)) {
        const QString colunas = u"A.EMPRESA, A.ORGAO AS ORG_CODIGO, A.UNIDADE AS UNOR_CODIGO, B.NOME AS "
                                "UNOR_NOME, B.LEI_NUMERO, COALESCE(EXTRACT(YEAR FROM B.DT_LEI), "_s +
                                kAnoAprovacaoLei + u") AS ANOLEI "_s;
        const QString unidade = u"LEFT JOIN TABUNIDADE B ON B.PODER = A.PODER AND B.ORGAO = A.ORGAO AND "
                                "B.UNIDADE = A.UNIDADE "_s;
        return {u"SELECT "_s + colunas + u"FROM PPA_ACOES A "_s + unidade +
                    u"WHERE NOT EXISTS (SELECT 1 FROM DESORC Z WHERE Z.EMPRESA = A.EMPRESA AND Z.ORGAO = "
                    "A.ORGAO AND Z.UNIDADE = A.UNIDADE) UNION SELECT "_s +
                    colunas + u"FROM DESORC A "_s + unidade + u"ORDER BY 1, 2, 3"_s,
                {}};
    }
    FragmentoSQL s{
        u"SELECT DISTINCT A.EMPRESA, A.ORGAO AS ORG_CODIGO, A.UNIDADE AS UNOR_CODIGO, B.NOME AS "
        "UNOR_NOME, B.LEI_NUMERO, "_s +
            kAnoAprovacaoLei +
            u" AS ANOLEI FROM DESDIS A LEFT JOIN TABUNIDADE B ON B.ORGAO = A.ORGAO AND B.UNIDADE = "
            "A.UNIDADE WHERE NOT EXISTS (SELECT 1 FROM DESORC Z WHERE Z.EMPRESA = A.EMPRESA AND "
            "Z.ORGAO = A.ORGAO AND Z.UNIDADE = A.UNIDADE) AND "_s,
        {}};
    s += criadaNoMes(g);
    s += u" ORDER BY 1, 2, 3"_s;
    return s;
}

void UNIDADE_ORCAMENTARIA(Aplic2013 &g)
{
    Arquivo a(g, u"UNIDADE_ORCAMENTARIA"_s);
    if (!a.ok())
        return;
    const QString resolverLei = u"Menu Lanç. Manual > 07 - Unidade Orçamentária"_s;
    a.gravar(fonteUnidades(g), [&](const ConsultaGeral &q, int r) {
        const QString unidade = campo(q, u"ORG_CODIGO"_s) + u'.' + StrZero(3, campo(q, u"UNOR_CODIGO"_s));
        const QString nome = campo(q, u"UNOR_NOME"_s);
        QString lei;
        if (vazio(q, u"LEI_NUMERO"_s))
            g.Log(u"Lei da Unidade Orçamentária do Orgão não pode ser vazio (Orgão:"_s + unidade + u" - "_s +
                      nome + u')',
                  resolverLei, r);
        else if (vazio(q, u"ANOLEI"_s))
            g.Log(u"Data da Lei da Unidade Orçamentária do Orgão não pode ser vazio (Orgão:"_s + unidade +
                      u')',
                  resolverLei, r);
        else
            lei = leiDaLinha(g, u"LEI"_s, q);
        if (nome.trimmed().isEmpty())
            g.Log(u"Nome do Orgão não pode ser vazio (Orgão:"_s + unidade + u')', kResolverTabelaDespesa, r);
        a.orgaoUnidade(q);
        a.ds.setString(u"UNOR_Nome", Ret(u"S", nome, 120));
        a.ds.setString(u"LEI_Numero", Ret(u"S", lei, 10));
    });
    a.fechar();
}

// ------------------------------------------------------------------------ measurement units

void PRODUTO_UNIDADE_MEDIDA(Aplic2013 &g)
{
    Arquivo a(g, u"PRODUTO_UNIDADE_MEDIDA"_s);
    if (!a.ok())
        return;
    // The court's unit code is mapped from the action's unit symbol.
    FragmentoSQL s{
        u"SELECT DISTINCT A.EMPRESA, A.PROJATIV, B.INDICADOR, (SELECT CU.TCEMT_COD FROM CADUNIMEDIDA "
        "CU WHERE CU.SIGLA = B.UNIDADE) AS UNIDADE_MT "_s,
        {}};
    if (mensal(g)) {
        s += u"FROM DESDIS A INNER JOIN TABPROJATIV B ON B.PROJATIV = A.PROJATIV WHERE NOT EXISTS (SELECT 1 "
             "FROM DESORC Z WHERE Z.FICHA = A.FICHA) AND "_s;
        s += movidaNoMes(g);
    } else {
        s +=
            u"FROM PPA_ACOES A INNER JOIN TABPROJATIV B ON B.PROJATIV = A.PROJATIV INNER JOIN PPA_PROGRAMA C "
            "ON C.CODPROG = A.CODPROG"_s;
    }
    const QString resolver =
        u"Módulo PPA/LDO > Tabelas Auxiliares > 06 - Projeto/Atividade/Operação Especial"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        const QString acao = campo(q, u"PROJATIV"_s);
        if (vazio(q, u"UNIDADE_MT"_s))
            g.Log(u"Unidade de Medida do TCE/MT do Indicador da Ação n.º "_s + acao + u" não Informado"_s,
                  resolver, r);
        if (vazio(q, u"INDICADOR"_s))
            g.Log(u"Indicador da Ação n.º "_s + acao + u" não Informado"_s, resolver, r);
        a.ds.setString(u"PRUM_Codigo", Ret(u"S", acao, 10));
        a.ds.setString(u"UNMED_Codigo", Ret(u"S", campo(q, u"UNIDADE_MT"_s), 2));
        a.ds.setString(u"PRUM_DescricaoProduto", Ret(u"S", campo(q, u"INDICADOR"_s), 255));
    });
    a.fechar();
}

// -------------------------------------------------------------------- programmes and actions

void PROGRAMA(Aplic2013 &g)
{
    const QString colunas =
        u"A.PROGRAMA AS PRG_CODIGO, B.NOME AS PRG_DESCRICAO, CAST(SUBSTRING(B.OBJETIVO FROM "
        "1 FOR 255) AS VARCHAR(255)) AS PRG_OBJETIVO "_s;
    const bool carga = g.noGrupo(Grupos::Grupo::CargaInicial);
    // The plan's programmes are not per entity.
    Arquivo a(g, u"PROGRAMA"_s, carga ? Arquivo::Entidades::Todas : Arquivo::Entidades::DaExecucao);
    if (!a.ok())
        return;
    FragmentoSQL s;
    if (carga) {
        s.sql = u"SELECT "_s + colunas +
                u"FROM PPA_PROGRAMA A INNER JOIN TABPROGRAMA B ON B.PROGRAMA = A.PROGRAMA"_s;
    } else if (!mensal(g)) {
        s.sql = u"SELECT DISTINCT A.EMPRESA, "_s + colunas +
                u"FROM DESORC A INNER JOIN TABPROGRAMA B ON B.PROGRAMA = A.PROGRAMA"_s;
    } else {
        s.sql =
            u"SELECT DISTINCT A.EMPRESA, "_s + colunas +
            u"FROM DESDIS A INNER JOIN TABPROGRAMA B ON B.PROGRAMA = A.PROGRAMA WHERE NOT EXISTS (SELECT 1 "
            "FROM DESORC Z WHERE Z.EMPRESA = A.EMPRESA AND Z.PROGRAMA = A.PROGRAMA) AND "_s;
        s += criadaNoMes(g);
    }
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        if (vazio(q, u"PRG_OBJETIVO"_s))
            g.Log(u"Objetivo do Programa não pode ser vazio"_s,
                  u"Módulo Orçamento > Despesa > Metas e Indicadores "_s, r);
        if (vazio(q, u"PRG_DESCRICAO"_s))
            g.Log(u"Nome do Programa não pode ser vazio"_s,
                  u"Módulo Orçamento > Despesa > Tabela da Despesa"_s, r);
        a.ds.setString(u"PRG_Codigo", Ret(u"S", campo(q, u"PRG_CODIGO"_s), 4));
        a.ds.setString(u"PRG_Descricao", Ret(u"S", campo(q, u"PRG_DESCRICAO"_s), 120));
        a.ds.setString(u"PRG_Objetivo", Ret(u"S", campo(q, u"PRG_OBJETIVO"_s), 255));
    });
    a.fechar();
}

void PROJETO_ATIVIDADE(Aplic2013 &g)
{
    Arquivo a(g, u"PROJETO_ATIVIDADE"_s);
    if (!a.ok())
        return;
    const QString colunas =
        u"A.ORGAO AS ORG_CODIGO, A.EMPRESA, '0'||A.PROJATIV AS PRAT_NUMERO, CASE WHEN B.TIPO "
        "= '1' THEN '1' WHEN B.TIPO = '2' THEN '2' ELSE '9' END AS TPRAT_CODIGO, B.NOME AS "
        "PRAT_DESCRICAO, B.NOME AS PRAT_OBJETIVO, A.PROJATIV "_s;
    FragmentoSQL s;
    if (mensal(g)) {
        s.sql =
            u"SELECT DISTINCT A.PROGRAMA AS PRG_CODIGO, "_s + colunas +
            u"FROM DESDIS A INNER JOIN TABPROJATIV B ON B.PROJATIV = A.PROJATIV WHERE NOT EXISTS (SELECT 1 "
            "FROM DESORC Z WHERE Z.FICHA = A.FICHA) AND "_s;
        s += movidaNoMes(g);
    } else {
        s.sql =
            u"SELECT DISTINCT C.PROGRAMA AS PRG_CODIGO, "_s + colunas +
            u"FROM PPA_ACOES A INNER JOIN TABPROJATIV B ON B.PROJATIV = A.PROJATIV INNER JOIN PPA_PROGRAMA C "
            "ON C.CODPROG = A.CODPROG"_s;
    }
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        DataSet &ds = a.ds;
        ds.setString(u"PRAT_Numero", Ret(u"S", campo(q, u"PRAT_NUMERO"_s), 5));
        ds.setString(u"PRG_Codigo", Ret(u"S", campo(q, u"PRG_CODIGO"_s), 4));
        ds.setString(u"TPRAT_Codigo", Ret(u"S", campo(q, u"TPRAT_CODIGO"_s), 1));
        ds.setString(u"PRAT_Descricao", Ret(u"S", campo(q, u"PRAT_DESCRICAO"_s), 120));
        ds.setString(u"PRAT_Objetivo", Ret(u"S", campo(q, u"PRAT_OBJETIVO"_s), 255));
        ds.setString(u"ORG_Codigo", Ret(u"S", campo(q, u"ORG_CODIGO"_s), 2));
        ds.setString(u"PRUM_Codigo", Ret(u"S", campo(q, u"PROJATIV"_s), 10));
    });
    // The approved budget cannot go without its projects and activities.
    if (!mensal(g) && a.ds.recordCount() == 0)
        g.Log(u"Projeto Atividade esta sem lançamento e é necessário."_s,
              u"PPA > Programas > Programas - Metas - Ações"_s, 0);
    a.fechar();
}

// ----------------------------------------------------------------------------- the plan

/// The plan's approved actions, one selection per plan year (1 to 4) joined by UNION ALL: the year
/// is the plan's first year plus n - 1, with that year's financial (ANOn) and physical (METAn)
/// targets.
QString planoPorAno()
{
    QStringList selecoes;
    for (int n = 1; n <= 4; ++n) {
        const QString ano = QString::number(n);
        selecoes
            << u"SELECT A.EMPRESA, A.FUNCAO AS FN_CODIGO, A.SUBFUNCAO AS SFN_CODIGO, B.PROGRAMA AS "
               "PRG_CODIGO, A.PROJATIV AS PRAT_NUMERO, CAST(C.ANOINI + "_s +
                   QString::number(n - 1) + u" AS VARCHAR(4)) AS PPA_EXERCICIO, COALESCE(SUM(A.ANO"_s + ano +
                   u"),0) AS PPA_VALOR, COALESCE(SUM(A.META"_s + ano +
                   u"),0) AS PPA_META, C.LEI AS LEI_NUMERO, EXTRACT(YEAR FROM C.DTLEI) AS ANOLEI FROM "
                   "PPA_ACOES A INNER JOIN PPA_PROGRAMA B ON B.CODPROG = A.CODPROG INNER JOIN PPA_CADASTRO "
                   "C ON C.CODLEI = A.CODLEI WHERE A.TIPO_LANC = 'NV' AND B.PPA = 'S' AND B.TIPO_LANC = 'NV' "
                   "AND C.MODULO = 'PPA' AND C.TIPO_LANC = 'NV' GROUP BY A.EMPRESA, A.FUNCAO, A.SUBFUNCAO, "
                   "B.PROGRAMA, C.ANOINI, C.LEI, C.DTLEI, A.PROJATIV"_s;
    }
    return selecoes.join(u" UNION ALL "_s) + u" ORDER BY 1, 2, 3, 4, 5, 6"_s;
}

/// The plan's inclusions ('IN') by laws dated up to the last day of the run's month, reported in
/// the year of their law. Their targets are counted only for approved ('NV') rows.
FragmentoSQL inclusoesDoPlano(const Aplic2013 &g)
{
    QStringList soma;
    for (int n = 1; n <= 4; ++n)
        soma << u"COALESCE(A.ANO"_s + QString::number(n) + u", 0)"_s;
    QStringList meta;
    for (int n = 1; n <= 4; ++n)
        meta << u"COALESCE(A.META"_s + QString::number(n) + u", 0)"_s;
    return {
        u"SELECT A.EMPRESA, A.FUNCAO AS FN_CODIGO, A.SUBFUNCAO AS SFN_CODIGO, B.PROGRAMA AS PRG_CODIGO, "
        "A.PROJATIV AS PRAT_NUMERO, CAST(EXTRACT(YEAR FROM C.DTLEI) AS VARCHAR(4)) AS PPA_EXERCICIO, "
        "COALESCE(SUM(CASE WHEN A.TIPO_LANC = 'NV' THEN "_s +
            soma.join(u" + "_s) +
            u" ELSE 0 END), 0) AS PPA_VALOR, COALESCE(SUM(CASE WHEN A.TIPO_LANC = 'NV' THEN "_s +
            meta.join(u" + "_s) +
            u" ELSE 0 END), 0) AS PPA_META, C.LEI AS LEI_NUMERO, EXTRACT(YEAR FROM C.DTLEI) AS ANOLEI FROM "
            "PPA_ACOES A INNER JOIN PPA_PROGRAMA B ON B.CODPROG = A.CODPROG INNER JOIN PPA_CADASTRO C ON "
            "C.CODLEI = A.CODLEI WHERE A.TIPO_LANC = 'IN' AND B.PPA = 'S' AND C.MODULO = 'PPA' AND C.DTLEI "
            "<= ? "
            "GROUP BY A.EMPRESA, A.FUNCAO, A.SUBFUNCAO, B.PROGRAMA, A.PROJATIV, C.LEI, C.DTLEI ORDER BY 1, "
            "2, 3, "
            "4, 5, 6"_s,
        {QDate(g.Ano.toInt(), g.Mes.toInt(), g.Dia.toInt())}};
}

void PPA(Aplic2013 &g)
{
    Arquivo a(g, u"PPA"_s);
    if (!a.ok())
        return;
    const FragmentoSQL s = mensal(g) ? inclusoesDoPlano(g) : FragmentoSQL{planoPorAno(), {}};
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        const QString lei = leiDaLinha(g, u"PPA"_s, q);
        DataSet &ds = a.ds;
        ds.setString(u"FN_Codigo", Ret(u"S", campo(q, u"FN_CODIGO"_s), 2));
        ds.setString(u"SFN_Codigo", Ret(u"S", campo(q, u"SFN_CODIGO"_s), 3));
        ds.setString(u"PRG_Codigo", Ret(u"S", campo(q, u"PRG_CODIGO"_s), 4));
        ds.setString(u"PPA_Exercicio", Ret(u"S", campo(q, u"PPA_EXERCICIO"_s), 4));
        ds.setString(u"PRAT_NUMERO", Ret(u"S", u'0' + campo(q, u"PRAT_NUMERO"_s), 5));
        ds.setString(u"PPA_ValorMetaFinanceira", Ret(u"V", campo(q, u"PPA_VALOR"_s), 2));
        ds.setString(u"PPA_ValorMetaFisica", Ret(u"V", campo(q, u"PPA_META"_s), 2));
        ds.setString(u"LEI_Numero", Ret(u"S", lei, 10));
    });
    a.fechar();
}

/// The rows of the PPA execution file (kept by the manual-entry screen in the data folder) for the
/// run's entity, or every entity when none is chosen, and the run's four-month period. Empty when
/// the file is missing; throws when it cannot be read.
QList<RowView> execucaoDoPeriodo(const Aplic2013 &g, DataSet &arquivo)
{
    const QString caminho = TrataErros::CaminhoNativo(TrataErros::CaminhoDB(u"D"_s)) + u"PPAExecucao.XML"_s;
    if (!QFileInfo::exists(caminho))
        return {};
    QString erro;
    if (!DataPacketReader::readFile(caminho, arquivo, &erro))
        throw std::runtime_error(erro.toStdString());
    const int entidade = g.Entidade.toInt();
    QList<RowView> linhas;
    for (int i = 0; i < arquivo.recordCount(); ++i) {
        const RowView r = arquivo.row(i);
        if ((entidade == 0 || r.asString(u"Empresa").trimmed() == QString::number(entidade)) &&
            r.asString(u"PPA_Competencia").trimmed() == g.Mes)
            linhas << r;
    }
    return linhas;
}

/// The court's five-character number of a project or activity of the execution file: the screen
/// keeps the suite's four-character code, which takes a leading '0'; a number already of five
/// characters is kept as typed.
QString numeroAcao(const QString &codigo)
{
    const QString c = codigo.trimmed();
    return c.size() < 5 ? u'0' + c : c;
}

void PPA_EXECUCAO(Aplic2013 &g)
{
    // Sent at the end of each four-month period only.
    if (!mensal(g) || (g.Mes != u"04" && g.Mes != u"08" && g.Mes != u"12"))
        return;
    Arquivo a(g, u"PPA_EXECUCAO"_s);
    if (!a.ok())
        return;
    g.mostrarSql(u" Os Resultados estão em XML de Lançamento MANUAL "_s, {});
    DataSet arquivo;
    const QList<RowView> linhas = execucaoDoPeriodo(g, arquivo);
    if (linhas.isEmpty()) {
        g.Log(u"Não foi encontrado o PPA Execução cadastrado neste Periodo."_s,
              u"Menu Aplic > Lançamento Manual > 17 - PPA > Percentual Atualizado"_s, 0);
        a.fechar();
        return;
    }
    const QString competencia = QString::number(g.Mes.toInt());
    int registro = 0;
    for (const RowView &r : linhas) {
        ++registro;
        DataSet &ds = a.ds;
        ds.append();
        ds.setString(u"FN_Codigo", Ret(u"S", r.asString(u"FN_Codigo"), 2));
        ds.setString(u"SFN_Codigo", Ret(u"S", r.asString(u"SFN_Codigo"), 3));
        ds.setString(u"PRG_Codigo", Ret(u"S", r.asString(u"PRG_Codigo"), 4));
        ds.setString(u"PRAT_Numero", Ret(u"S", numeroAcao(r.asString(u"PRAT_Numero")), 5));
        ds.setString(u"PPA_Exercicio", Ret(u"S", r.asString(u"PPA_Exercicio"), 4));
        ds.setString(u"PPAEX_Competencia", Ret(u"I", competencia, 0));
        for (const auto *campo : {u"PPAEX_PercMetaFinanceira", u"PPAEX_PercMetaFisica"}) {
            // A percentage typed as a text that is not a number is reported and left empty.
            const QString valor = r.asRegionalString(QStringView(campo));
            try {
                ds.setString(QStringView(campo), Ret(u"V", valor, 2));
            } catch (const Funcoes::ErroConversao &) {
                g.Log(u"Percentual inválido no PPA Execução ("_s + QString::fromUtf16(campo) + u": "_s +
                          valor + u')',
                      u"Menu Aplic > Lançamento Manual > 17 - PPA > Percentual Atualizado"_s, registro);
            }
        }
        ds.post();
        g.avancar(Barra::P2);
    }
    a.fechar();
}

// ------------------------------------------------------------------------------ allocations

/// The level of detail of an allocation (A): '3' with a sub-element when the approved detail level
/// of the general settings is not the modality ('M'), else '1' for 'M' and '2' for 'E'.
const QString kNivelDetalhamento =
    u"CASE WHEN A.DESDOBRO <> '00' AND COALESCE((SELECT CADCLI.TCEMT_NIVELDETALHA FROM CADCLI), '') <> 'M' "
    "THEN '3' WHEN (SELECT CADCLI.TCEMT_NIVELDETALHA FROM CADCLI) = 'M' THEN '1' WHEN (SELECT "
    "CADCLI.TCEMT_NIVELDETALHA FROM CADCLI) = 'E' THEN '2' END"_s;

void DOTACAO(Aplic2013 &g)
{
    Arquivo a(g, u"DOTACAO"_s);
    if (!a.ok())
        return;
    FragmentoSQL s{u"SELECT A.EMPRESA, "_s + Fonte::colunasDotacao() +
                       u", SUM(A.DOTAC) AS DOT_VALORORCADO, "
                       "A.ORGAO||'.0'||A.UNIDADE||'.'||A.FUNCAO||'.'"
                       "||A.SUBFUNCAO||'.'||A.PROGRAMA||'.0'||A.PROJATIV||'.'||A.CATEGORIA||'.'||A.GRUPO||'.'"
                       "||A.MODALIDADE|"
                       "|'.'"
                       "||A.ELEMENTO||'.'||A.DESDOBRO AS DOT_CODIGORESUMIDO, "_s +
                       kNivelDetalhamento + u" AS DOT_NIVELDETALHAMENTO "_s,
                   {}};
    if (mensal(g)) {
        s += u"FROM DESDIS A WHERE A.EXTRA = 'N' AND "_s;
        s += criadaNoMes(g);
    } else {
        s += u"FROM DESORC A"_s;
    }
    s += u" GROUP BY A.EMPRESA, "_s + Fonte::agrupaDotacao();
    const QString mesCriacao = mensal(g) ? g.Mes : u"00"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        DataSet &ds = a.ds;
        a.dotacao(q);
        ds.setString(u"DOT_MesCriacao", Ret(u"S", mesCriacao, 2));
        ds.setString(u"DOT_ValorOrcado", Ret(u"V", campo(q, u"DOT_VALORORCADO"_s), 2));
        ds.setString(u"DOT_CodigoResumido", Ret(u"S", campo(q, u"DOT_CODIGORESUMIDO"_s), 51));
        ds.setString(u"DOT_NivelDetalhamento", Ret(u"I", campo(q, u"DOT_NIVELDETALHAMENTO"_s), 0));
    });
    a.fechar();
}

constexpr Geradores::Gerador kGeradores[] = {
    {"ORGAO"_L1, &ORGAO},
    {"ORGAO_TIPO"_L1, &ORGAO_TIPO},
    {"UNIDADE_ORCAMENTARIA"_L1, &UNIDADE_ORCAMENTARIA},
    {"PRODUTO_UNIDADE_MEDIDA"_L1, &PRODUTO_UNIDADE_MEDIDA},
    {"PROGRAMA"_L1, &PROGRAMA},
    {"PROJETO_ATIVIDADE"_L1, &PROJETO_ATIVIDADE},
    {"PPA"_L1, &PPA},
    {"PPA_EXECUCAO"_L1, &PPA_EXECUCAO},
    {"DOTACAO"_L1, &DOTACAO},
};

} // namespace

std::span<const Geradores::Gerador> Geradores::orcamento()
{
    return kGeradores;
}
