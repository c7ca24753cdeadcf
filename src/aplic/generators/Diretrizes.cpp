// The budget guidelines law: its programmes and actions as they stand at a date, the plan's and the
// guidelines' changes, the fiscal targets, waivers, compensations and fiscal risks.
//
// The guidelines' targets come from the plan's tables (PPA_*), merged at the date of the run with the
// changes of the laws in force then; the annexes of fiscal targets and waivers come from the files
// the planning module keeps in the data folder (LDOMETAS.XML, LDOCOMPARA.XML, LDORENUNCIA.XML).

#include "aplic/Aplic2013.h"
#include "aplic/Arquivo.h"
#include "aplic/Consultas.h"
#include "aplic/Geradores.h"
#include "aplic/Grupos.h"
#include "platform/DataPacketReader.h"
#include "platform/DataSet.h"
#include "shell/Decimal.h"
#include "shell/Funcoes.h"
#include "shell/TabelasTribunal.h"
#include "shell/TrataErros.h"

#include <QDate>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <array>
#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

using Fonte::campo;
using Fonte::valorV;
using Funcoes::Ret;
using Funcoes::StrZero;
using Numeracao::FragmentoSQL;

namespace {

bool mensal(const Aplic2013 &g)
{
    return g.noGrupo(Grupos::Grupo::Mensal);
}

/// An amount of a lookup row exactly (zero when null).
Decimal valorDaLinha(const ConsultaGeral &q, const QString &coluna)
{
    return Decimal::deNumero(q.asDecimal(coluna)).value_or(Decimal());
}

/// The run's entity for a lookup: empty when the run covers every entity.
QString entidadeDaExecucao(const Aplic2013 &g)
{
    return g.Entidade.toInt() == 0 ? QString() : g.Entidade;
}

// ------------------------------------------------------------------------- the plan at a date

/// Which plan year (1 to 4) the guidelines cover: their approved law's first year against the
/// plan's; 0 when there is no plan or the guidelines' year is none of its four.
int anoDaLdoNoPlano(Aplic2013 &g)
{
    int anoLdo = 1900;
    std::optional<int> anoPlano;
    bool temLdo = false;
    g.Consulta(u"SELECT MODULO, ANOINI FROM PPA_CADASTRO WHERE TIPO_LANC = 'NV' AND MODULO IN ('LDO', "
               "'PPA') ORDER BY CODLEI"_s,
               {}, [&](const ConsultaGeral &q) {
                   const bool ldo = campo(q, u"MODULO"_s).trimmed() == u"LDO";
                   if (ldo && !temLdo) {
                       temLdo = true;
                       anoLdo = int(q.asInteger(u"ANOINI"_s));
                   } else if (!ldo && !anoPlano) {
                       anoPlano = int(q.asInteger(u"ANOINI"_s));
                   }
               });
    if (!anoPlano)
        return 0;
    const int n = anoLdo - *anoPlano + 1;
    return n >= 1 && n <= 4 ? n : 0;
}

/// The programmes of a module ("LDO" or "PPA") valid at `data`: CODPROG to PROGRAMA. The approved
/// programmes not excluded by a law in force at the date, and those included by such a law.
QHash<qint64, QString> Programa_ppa(Aplic2013 &g, const QDate &data, const QString &modulo)
{
    QHash<qint64, QString> programas;
    bool temModulo = false;
    g.Consulta(u"SELECT FIRST 1 CODLEI FROM PPA_CADASTRO WHERE MODULO = ?"_s, {modulo},
               [&](const ConsultaGeral &) { temModulo = true; });
    if (!temModulo)
        return programas;
    const QString flag = modulo == u"LDO" ? u"A.LDO"_s : u"A.PPA"_s;
    const QString naoExcluido =
        u" AND A.CODPROG NOT IN (SELECT X.CODPROG FROM PPA_PROGALT X INNER JOIN PPA_CADASTRO Y ON Y.CODLEI = "
        "X.CODLEI WHERE X.SITUACAO = 'EX' AND Y.DTINIALT IS NOT NULL AND Y.DTINIALT <= ?)"_s;
    g.Consulta(
        u"SELECT A.CODPROG, A.PROGRAMA FROM PPA_PROGRAMA A WHERE A.TIPO_LANC = 'NV' AND "_s + flag +
            u" = 'S'"_s + naoExcluido +
            u" UNION ALL SELECT A.CODPROG, A.PROGRAMA FROM PPA_PROGRAMA A INNER JOIN PPA_CADASTRO B ON "
            "B.CODLEI = A.CODLEI WHERE A.TIPO_LANC = 'IN' AND B.DTINIALT <= ? AND "_s +
            flag + u" = 'S'"_s + naoExcluido + u" ORDER BY 1"_s,
        {data, data, data}, [&](const ConsultaGeral &q) {
            programas.insert(q.asInteger(u"CODPROG"_s), campo(q, u"PROGRAMA"_s));
        });
    return programas;
}

/// The eight targets of an action: the financial ones of the plan years 1 to 4 (ANO1..ANO4), then
/// the physical ones (META1..META4).
using Metas = std::array<Decimal, 8>;

QString nomeDaMeta(int i)
{
    return (i < 4 ? u"ANO"_s : u"META"_s) + QString::number(i % 4 + 1);
}

/// An action of the plan at a date: its targets as approved (`ini`) and as changed (`alt`).
struct AcaoPlano
{
    QString projativ, codlei, empresa, funcao, subfuncao;
    qint64 codprog = 0;
    Metas ini, alt;

    Decimal fim(int i) const { return ini[i] + alt[i]; }
};

/// The actions of a module valid at `data`, merged per project/activity, law, programme, entity,
/// function and sub-function, with the changes of the laws in force at the date. For the
/// guidelines, unless PPA_PARAMETRO.LDO_ZERO is 'S', an action without a final target in the
/// guidelines' plan year (`anoLdo`) is left out.
QList<AcaoPlano> Acoes_ppa(Aplic2013 &g, const QDate &data, const QString &modulo, int anoLdo)
{
    QList<AcaoPlano> acoes;
    bool temModulo = false;
    g.Consulta(u"SELECT FIRST 1 CODLEI FROM PPA_CADASTRO WHERE MODULO = ?"_s, {modulo},
               [&](const ConsultaGeral &) { temModulo = true; });
    if (!temModulo)
        return acoes;

    bool semFiltroDeZero = false;
    if (modulo == u"LDO")
        g.Consulta(u"SELECT FIRST 1 LDO_ZERO FROM PPA_PARAMETRO"_s, {}, [&](const ConsultaGeral &q) {
            semFiltroDeZero = campo(q, u"LDO_ZERO"_s).trimmed() == u"S";
        });

    // The changes of the laws in force at the date, per action and programme (read once).
    QHash<QPair<qint64, qint64>, Metas> alteracoes;
    QStringList somas;
    for (int i = 0; i < 8; ++i)
        somas << u"SUM(A."_s + nomeDaMeta(i) + u") AS "_s + nomeDaMeta(i);
    g.Consulta(u"SELECT A.CODACAO, A.CODPROG, "_s + somas.join(u", "_s) +
                   u" FROM PPA_ACAOALT A INNER JOIN PPA_CADASTRO B ON B.CODLEI = A.CODLEI WHERE A.SITUACAO = "
                   "'AL' AND B.DTINIALT <= ? GROUP BY A.CODACAO, A.CODPROG"_s,
               {data}, [&](const ConsultaGeral &q) {
                   Metas m;
                   for (int i = 0; i < 8; ++i)
                       m[i] = valorDaLinha(q, nomeDaMeta(i));
                   alteracoes.insert({q.asInteger(u"CODACAO"_s), q.asInteger(u"CODPROG"_s)}, m);
               });
    // The laws in force at the date: an included action counts only under one of them.
    QSet<qint64> leisEmVigor;
    g.Consulta(u"SELECT CODLEI FROM PPA_CADASTRO WHERE DTINIALT <= ?"_s, {data},
               [&](const ConsultaGeral &q) { leisEmVigor.insert(q.asInteger(u"CODLEI"_s)); });

    const QString flag = modulo == u"LDO" ? u"B.LDO"_s : u"B.PPA"_s;
    QStringList iniciais;
    for (int i = 0; i < 8; ++i)
        iniciais << u"SUM(A."_s + nomeDaMeta(i) + u") AS "_s + nomeDaMeta(i) + u"_INI"_s;
    auto parte = [&](const QString &tipo) -> QString {
        return u"SELECT A.PROJATIV, A.CODLEI, A.CODACAO, A.CODPROG, A.EMPRESA, A.FUNCAO, A.SUBFUNCAO, "
               "A.TIPO_LANC, "_s +
               iniciais.join(u", "_s) +
               u" FROM PPA_ACOES A INNER JOIN PPA_PROGRAMA B ON B.CODPROG = A.CODPROG WHERE A.TIPO_LANC = '"_s +
               tipo + u"' AND "_s + flag +
               u" = 'S' AND A.CODACAO NOT IN (SELECT X.CODACAO FROM PPA_ACAOALT X INNER JOIN PPA_CADASTRO Y "
               u"ON "
               "Y.CODLEI = X.CODLEI WHERE X.SITUACAO = 'EX' AND Y.DTINIALT <= ?) GROUP BY A.PROJATIV, "
               "A.CODLEI, A.CODACAO, A.CODPROG, A.EMPRESA, A.FUNCAO, A.SUBFUNCAO, A.TIPO_LANC"_s;
    };

    QHash<QString, qsizetype> indice;
    g.Consulta(parte(u"NV"_s) + u" UNION ALL "_s + parte(u"IN"_s) + u" ORDER BY 1, 2, 3"_s, {data, data},
               [&](const ConsultaGeral &q) {
                   const qint64 codlei = q.asInteger(u"CODLEI"_s);
                   if (campo(q, u"TIPO_LANC"_s).trimmed() == u"IN" && !leisEmVigor.contains(codlei))
                       return;
                   Metas ini;
                   for (int i = 0; i < 8; ++i)
                       ini[i] = valorDaLinha(q, nomeDaMeta(i) + u"_INI"_s);
                   const Metas alt =
                       alteracoes.value({q.asInteger(u"CODACAO"_s), q.asInteger(u"CODPROG"_s)}, Metas{});
                   if (modulo == u"LDO" && !semFiltroDeZero) {
                       // Without a plan year every target counts as zero.
                       const bool temMeta = anoLdo > 0 && (!(ini[anoLdo - 1] + alt[anoLdo - 1]).ehZero() ||
                                                           !(ini[anoLdo + 3] + alt[anoLdo + 3]).ehZero());
                       if (!temMeta)
                           return;
                   }
                   AcaoPlano a;
                   a.projativ = campo(q, u"PROJATIV"_s);
                   a.codlei = campo(q, u"CODLEI"_s);
                   a.codprog = q.asInteger(u"CODPROG"_s);
                   a.empresa = campo(q, u"EMPRESA"_s);
                   a.funcao = campo(q, u"FUNCAO"_s);
                   a.subfuncao = campo(q, u"SUBFUNCAO"_s);
                   const QString chave = QStringList{a.projativ, a.codlei, QString::number(a.codprog),
                                                     a.empresa,  a.funcao, a.subfuncao}
                                             .join(QChar(0x1f));
                   const auto it = indice.constFind(chave);
                   AcaoPlano *destino = nullptr;
                   if (it == indice.constEnd()) {
                       indice.insert(chave, acoes.size());
                       acoes << a;
                       destino = &acoes.last();
                   } else {
                       destino = &acoes[*it];
                   }
                   for (int i = 0; i < 8; ++i) {
                       destino->ini[i] += ini[i];
                       destino->alt[i] += alt[i];
                   }
               });
    return acoes;
}

// ------------------------------------------------------------------------------ the guidelines

const QString kResolverAnexos = u"Módulo PPA/LDO > Programas LDO > Dig. Anexos"_s;

/// The guidelines' approved law as the annexes write it: "00180/2012", empty when there is none.
QString leiDaLdo(Aplic2013 &g)
{
    QString lei;
    bool achou = false;
    g.Consulta(u"SELECT LEI, EXTRACT(YEAR FROM DTLEI) AS ANOLEI FROM PPA_CADASTRO WHERE MODULO = 'LDO' AND "
               "TIPO_LANC = 'NV' ORDER BY CODLEI"_s,
               {}, [&](const ConsultaGeral &q) {
                   if (achou)
                       return;
                   achou = true;
                   lei = StrZero(5, campo(q, u"LEI"_s)) + u'/' + campo(q, u"ANOLEI"_s);
               });
    return lei;
}

void LDO(Aplic2013 &g)
{
    Arquivo a(g, u"LDO"_s);
    if (!a.ok())
        return;
    const QDate data =
        mensal(g) ? QDate(g.Ano.toInt(), g.Mes.toInt(), g.Dia.toInt()) : QDate(g.Ano.toInt(), 1, 1);
    const int anoLdo = anoDaLdoNoPlano(g);
    const QHash<qint64, QString> programas = Programa_ppa(g, data, u"LDO"_s);
    const QList<AcaoPlano> acoes = Acoes_ppa(g, data, u"LDO"_s, anoLdo);
    const QString entidade = entidadeDaExecucao(g);

    // The guidelines' law, looked up once and only when there is something to report: the
    // approved law first.
    std::optional<QString> lei;
    auto leiDoArquivo = [&]() {
        if (!lei) {
            QString numero, ano;
            bool achou = false;
            g.Consulta(
                u"SELECT LEI AS LEI_NUMERO, EXTRACT(YEAR FROM DTLEI) AS ANOLEI FROM PPA_CADASTRO WHERE "
                "MODULO = 'LDO' ORDER BY CASE WHEN TIPO_LANC = 'NV' THEN 0 ELSE 1 END, CODLEI"_s,
                {}, [&](const ConsultaGeral &q) {
                    if (achou)
                        return;
                    achou = true;
                    numero = campo(q, u"LEI_NUMERO"_s);
                    ano = campo(q, u"ANOLEI"_s);
                });
            lei = Consultas::VerificaLEI(g, u"LDO"_s, numero, ano, entidade, 0, true);
        }
        return *lei;
    };

    g.definirTotal(Barra::P2, int(acoes.size()));
    for (const AcaoPlano &acao : acoes) {
        if (!entidade.isEmpty() && acao.empresa.trimmed() != entidade.trimmed())
            continue;
        // An action whose programme is not in the guidelines at the date is not either.
        const auto programa = programas.constFind(acao.codprog);
        if (programa == programas.constEnd())
            continue;
        DataSet &ds = a.ds;
        ds.append();
        ds.setString(u"PRG_Codigo", Ret(u"S", *programa, 4));
        ds.setString(u"FN_Codigo", Ret(u"S", acao.funcao, 2));
        ds.setString(u"SFN_Codigo", Ret(u"S", acao.subfuncao, 3));
        ds.setString(u"PRAT_Numero", Ret(u"S", u'0' + acao.projativ, 5));
        ds.setString(u"LDO_ValorMetaFinanceira", valorV(anoLdo > 0 ? acao.fim(anoLdo - 1) : Decimal()));
        ds.setString(u"LDO_ValorMetaFisica", valorV(anoLdo > 0 ? acao.fim(anoLdo + 3) : Decimal()));
        ds.setString(u"LEI_Numero", Ret(u"S", leiDoArquivo(), 10));
        ds.post();
        g.avancar(Barra::P2);
    }
    a.fechar();
}

// ------------------------------------------------------------------ changes of the plan and LDO

/// One selection of the changes of the month for plan year `n`: the actions included by a law of
/// the module ('INCLUIDO'), or those its laws altered ('ALTERADO') or excluded ('EXCLUIDO').
FragmentoSQL alteracoesDoAno(const Aplic2013 &g, const QString &modulo, int n, const QString &situacao,
                             const std::optional<int> &inicioDoPlano)
{
    const bool plano = modulo == u"PPA";
    const QString ano = QString::number(n);
    const bool incluido = situacao == u"INCLUIDO";
    const QString valores = incluido ? u"A"_s : u"B"_s;
    FragmentoSQL s{u"SELECT A.EMPRESA, A.FUNCAO AS FN_CODIGO, A.SUBFUNCAO AS SFN_CODIGO, P.PROGRAMA AS "
                   "PRG_CODIGO, C.LEI AS LEI_NUMERO, EXTRACT(YEAR FROM C.DTLEI) AS ANOLEI, A.PROJATIV AS "
                   "PRAT_NUMERO, C.DTINIALT AS ALT_DATA, "_s,
                   {}};
    if (plano) {
        s += FragmentoSQL{u"CAST(? AS VARCHAR(4)) AS PPA_EXERCICIO, "_s,
                          {inicioDoPlano ? QVariant(QString::number(*inicioDoPlano + n - 1))
                                         : QVariant(QMetaType::fromType<QString>())}};
    }
    s += u"CAST('"_s + situacao + u"' AS VARCHAR(8)) AS STATUS, COALESCE(SUM("_s + valores + u".ANO"_s + ano +
         u"), 0) AS VALOR, COALESCE(SUM("_s + valores + u".META"_s + ano + u"), 0) AS META, "_s + ano +
         u" AS PARTE FROM "_s;
    if (incluido) {
        s += u"PPA_ACOES A INNER JOIN PPA_PROGRAMA P ON P.CODPROG = A.CODPROG INNER JOIN PPA_CADASTRO C ON "
             "C.CODLEI = A.CODLEI WHERE A.TIPO_LANC = 'IN'"_s;
    } else {
        s += u"PPA_ACAOALT B INNER JOIN PPA_ACOES A ON A.CODACAO = B.CODACAO INNER JOIN PPA_PROGRAMA P ON "
             "P.CODPROG = A.CODPROG INNER JOIN PPA_CADASTRO C ON C.CODLEI = B.CODLEI WHERE B.SITUACAO = '"_s +
             (situacao == u"ALTERADO" ? u"AL"_s : u"EX"_s) + u'\'';
    }
    s += FragmentoSQL{u" AND C.MODULO = ? AND "_s, {modulo}};
    s += Fonte::noMes(g, u"C.DTLEI"_s);
    s += u" GROUP BY A.EMPRESA, A.FUNCAO, A.SUBFUNCAO, P.PROGRAMA, C.LEI, C.DTLEI, A.PROJATIV, C.DTINIALT"_s;
    return s;
}

/// The changes of the month to the plan ("PPA") or to the guidelines ("LDO"), one record per
/// action, plan year and kind of change; the exclusions write nothing.
void alteracoes(Aplic2013 &g, const QString &modulo)
{
    const bool plano = modulo == u"PPA";
    const QString prefixo = plano ? u"ALTPPA_"_s : u"ALTLDO_"_s;
    Arquivo a(g, u"ALTERACAO_"_s + modulo);
    if (!a.ok())
        return;
    // The module's own approved laws (an inclusion by any other law is typed "4"), and the plan's
    // first year.
    QSet<QString> aprovadas;
    std::optional<int> inicioDoPlano;
    g.Consulta(u"SELECT MODULO, LEI, ANOINI FROM PPA_CADASTRO WHERE TIPO_LANC = 'NV' ORDER BY CODLEI"_s, {},
               [&](const ConsultaGeral &q) {
                   const QString m = campo(q, u"MODULO"_s).trimmed();
                   if (m == modulo)
                       aprovadas.insert(campo(q, u"LEI"_s).trimmed());
                   if (m == u"PPA" && !inicioDoPlano)
                       inicioDoPlano = int(q.asInteger(u"ANOINI"_s));
               });
    FragmentoSQL s;
    for (int n = 1; n <= 4; ++n) {
        for (const QString &situacao : {u"INCLUIDO"_s, u"ALTERADO"_s, u"EXCLUIDO"_s}) {
            if (!s.sql.isEmpty())
                s += u" UNION ALL "_s;
            s += alteracoesDoAno(g, modulo, n, situacao, inicioDoPlano);
        }
    }
    // Entity, function, sub-function and programme; then, so that the order is always the same,
    // action, law, date, plan year and kind of change.
    s += plano ? u" ORDER BY 1,2,3,4,7,5,6,8,13,10 ASCENDING "_s
               : u" ORDER BY 1,2,3,4,7,5,6,8,12,9 ASCENDING "_s;
    a.percorrer(s, [&](const ConsultaGeral &q, int) {
        const QString situacao = campo(q, u"STATUS"_s).trimmed();
        if (situacao == u"EXCLUIDO")
            return;
        // A reduction is typed "2" and written without its sign; no change "0"; an increase "1".
        auto tipo = [](const Decimal &v) { return v.ehZero() ? u"0"_s : v.ehNegativo() ? u"2"_s : u"1"_s; };
        const Decimal valor = valorDaLinha(q, u"VALOR"_s);
        const Decimal meta = valorDaLinha(q, u"META"_s);
        QString tipoValor = tipo(valor);
        QString tipoMeta = tipo(meta);
        if (situacao == u"INCLUIDO" && !aprovadas.contains(campo(q, u"LEI_NUMERO"_s).trimmed())) {
            tipoValor = u"4"_s;
            tipoMeta = u"4"_s;
        }
        const QString lei = Fonte::leiDaLinha(g, modulo, q);
        DataSet &ds = a.ds;
        ds.append();
        ds.setString(u"FN_Codigo", Ret(u"S", campo(q, u"FN_CODIGO"_s), 2));
        ds.setString(u"SFN_Codigo", Ret(u"S", campo(q, u"SFN_CODIGO"_s), 3));
        ds.setString(u"PRG_Codigo", Ret(u"S", campo(q, u"PRG_CODIGO"_s), 4));
        if (plano)
            ds.setString(u"PPA_Exercicio", Ret(u"S", campo(q, u"PPA_EXERCICIO"_s), 4));
        ds.setString(u"PRAT_Numero", Ret(u"S", u'0' + campo(q, u"PRAT_NUMERO"_s), 5));
        ds.setString(QString(prefixo + u"Data"_s), Ret(u"S", campo(q, u"ALT_DATA"_s), 10));
        ds.setString(QString(prefixo + u"TipoMetaFinanceira"_s), Ret(u"S", tipoValor, 1));
        ds.setString(QString(prefixo + u"TipoMetaFisica"_s), Ret(u"S", tipoMeta, 1));
        ds.setString(QString(prefixo + u"ValorMetaFinanceira"_s), valorV(valor.absoluto()));
        ds.setString(QString(prefixo + u"ValorMetaFisica"_s), valorV(meta.absoluto()));
        ds.setString(u"LEI_Numero", Ret(u"S", lei, 10));
        ds.post();
    });
    a.fechar();
}

void ALTERACAO_PPA(Aplic2013 &g)
{
    alteracoes(g, u"PPA"_s);
}

void ALTERACAO_LDO(Aplic2013 &g)
{
    alteracoes(g, u"LDO"_s);
}

// ----------------------------------------------------------- the planning module's annexes

/// Reads a file of the planning module from the data folder into `ds`; false when it is not
/// there. A file that is there and cannot be read stops the file being generated.
bool arquivoDoPlanejamento(Aplic2013 &g, const QString &nome, DataSet &ds)
{
    const QString caminho = TrataErros::CaminhoNativo(TrataErros::CaminhoDB(u"D"_s)) + nome;
    g.mostrarSql(u" Os Resultados estão em XML do PPA/LDO: "_s + caminho, {});
    if (!QFileInfo::exists(caminho))
        return false;
    QString erro;
    if (!DataPacketReader::readFile(caminho, ds, &erro))
        throw std::runtime_error(erro.toStdString());
    return true;
}

/// An amount of a planning file as a court "V" field; a text that is not a number is logged as
/// an error of the record and written as zero.
QString valorDoArquivo(Aplic2013 &g, const RowView &r, const QString &coluna, const QString &arquivo,
                       const QString &identificacao, int registro)
{
    const QString texto = r.asRegionalString(coluna).trimmed();
    try {
        return Ret(u"V", texto, 2);
    } catch (const Funcoes::ErroConversao &) {
        g.Log(u"Valor inválido no arquivo "_s + arquivo + u" ("_s + identificacao + u", "_s + coluna +
                  u": "_s + texto + u')',
              kResolverAnexos, registro);
        return u"0.00"_s;
    }
}

/// The row of a planning file whose COD is `cod`; -1 when there is none.
int linhaDoCodigo(const DataSet &ds, const QString &cod)
{
    for (int i = 0; i < ds.recordCount(); ++i)
        if (ds.row(i).asString(u"COD").trimmed() == cod)
            return i;
    return -1;
}

void LDO_AMF_META_FISCAL(Aplic2013 &g)
{
    Arquivo a(g, u"LDO_AMF_META_FISCAL"_s, Arquivo::Entidades::Todas);
    if (!a.ok())
        return;
    const QString lei = leiDaLdo(g);
    // The rows of the target types 1 to 5.
    const QString codigos[] = {u"1"_s, u"3"_s, u"5"_s, u"6"_s, u"8"_s};
    struct Parte
    {
        QString arquivo;
        int primeiroTipo;
        QStringList colunas; // of the value types from `primeiroTipo` on
    };
    const Parte partes[] = {
        {u"LDOMETAS.XML"_s, 1, {u"VCRRA"_s, u"VCSTA"_s, u"VCRRB"_s, u"VCSTB"_s, u"VCRRC"_s, u"VCSTC"_s}},
        {u"LDOCOMPARA.XML"_s, 7, {u"VANO3"_s, u"VANO2"_s, u"VANO1"_s}},
    };
    for (const Parte &p : partes) {
        DataSet arquivo;
        const bool existe = arquivoDoPlanejamento(g, p.arquivo, arquivo);
        for (int tmf = 1; tmf <= 5; ++tmf) {
            const int linha = existe ? linhaDoCodigo(arquivo, codigos[tmf - 1]) : -1;
            for (qsizetype c = 0; c < p.colunas.size(); ++c) {
                DataSet &ds = a.ds;
                const int registro = ds.recordCount() + 1;
                ds.append();
                QString valor = u"0.00"_s;
                if (linha >= 0) {
                    const RowView r = arquivo.row(linha);
                    const QString texto = r.asRegionalString(p.colunas[c]).trimmed();
                    if (!texto.isEmpty() && texto != u"0")
                        valor = valorDoArquivo(g, r, p.colunas[c], p.arquivo, u"COD: "_s + codigos[tmf - 1],
                                               registro);
                }
                ds.setString(u"LEI_Numero", Ret(u"S", lei, 10));
                ds.setInteger(u"TMF_Codigo", tmf);
                ds.setInteger(u"TVMF_Codigo", p.primeiroTipo + int(c));
                ds.setString(u"LAMF_Valor", valor);
                ds.post();
            }
        }
    }
    a.fechar();
}

const QString kSemInformacao = u"SEM INFORMAÇÃO"_s;
const QString kArquivoRenuncia = u"LDORENUNCIA.XML"_s;
const QString kXmlRenuncia = u"LDO_AMF_RENUNCIA_REC_AUMEN_DES"_s;

void LDO_AMF_RENUNCIA_REC_AUMEN_DES(Aplic2013 &g)
{
    Arquivo a(g, kXmlRenuncia, Arquivo::Entidades::Todas);
    if (!a.ok())
        return;
    const QString lei = leiDaLdo(g);
    DataSet renuncias;
    const bool existe = arquivoDoPlanejamento(g, kArquivoRenuncia, renuncias);
    DataSet &ds = a.ds;
    auto registro = [&](int tipo, int sequencia, const QString &valor, const QString &descricao) {
        ds.append();
        ds.setString(u"LEI_Numero", Ret(u"S", lei, 10));
        ds.setInteger(u"LAMFRRAD_Tipo", tipo);
        ds.setInteger(u"LAMFRRAD_NumSequencial", sequencia);
        ds.setString(u"LAMFRRAD_Valor", valor);
        ds.setString(u"LAMFRRAD_Descricao", Ret(u"S", descricao, 255));
        ds.post();
    };
    // The revenue waivers (type 1), or one record saying there are none.
    if (existe && renuncias.recordCount() > 0) {
        for (int i = 0; i < renuncias.recordCount(); ++i) {
            const RowView r = renuncias.row(i);
            const QString sequencia = QString::number(i + 1);
            registro(1, i + 1,
                     valorDoArquivo(g, r, u"vano1"_s, kArquivoRenuncia, u"Seq.: "_s + sequencia, i + 1),
                     r.asString(u"TRIBUTO"));
        }
    } else {
        registro(1, 1, u"0.00"_s, kSemInformacao);
    }
    // The increases of lasting expenses (type 2) are not kept by the planning module.
    registro(2, 1, u"0.00"_s, kSemInformacao);
    a.fechar();
}

void LDO_AMF_COMPENSACAO(Aplic2013 &g)
{
    Arquivo a(g, u"LDO_AMF_COMPENSACAO"_s, Arquivo::Entidades::Todas);
    if (!a.ok())
        return;
    const QString lei = leiDaLdo(g);
    DataSet renuncias;
    if (!arquivoDoPlanejamento(g, kArquivoRenuncia, renuncias)) {
        a.fechar();
        return;
    }
    // The waivers file written before this one in the group's folder. When it is not there (or
    // cannot be read) every compensation is reported as not found, and the run goes on.
    QSet<QString> gerados;
    const QString xml = kXmlRenuncia + u".XML"_s;
    if (TabelasTribunal::existe(g.pastaNativa(), xml)) {
        try {
            g.AbreXML(xml);
            const DataSet &t = g.CdsVer2;
            for (int i = 0; i < t.recordCount(); ++i) {
                const RowView r = t.row(i);
                gerados.insert(r.asString(u"LEI_Numero").trimmed() + u';' +
                               r.asString(u"LAMFRRAD_Tipo").trimmed() + u';' +
                               r.asString(u"LAMFRRAD_NumSequencial").trimmed());
            }
        } catch (const std::exception &) {
            gerados.clear();
        }
    }
    DataSet &ds = a.ds;
    for (int i = 0; i < renuncias.recordCount(); ++i) {
        const RowView r = renuncias.row(i);
        const QString sequencia = QString::number(i + 1);
        if (!gerados.contains(lei + u";1;"_s + sequencia)) {
            g.Log(
                u"Lançamento não encontrado no XML LDO_AMF_RENUNCIA_REC_AUMEN_DES (Lei/Tipo/NºSeq.: "_s +
                    lei + u"/1"_s + sequencia + u')',
                u"Gere os 2 XMLS juntos para tentar resolver o problema. Verifique tambem se foi lançado os "
                "registros no sistema de PPA/LDO."_s,
                i + 1);
            continue;
        }
        // The compensation is the digits of its text, read as a whole amount.
        const QString digitos = Funcoes::OnlyDigit(r.asString(u"COMPE"));
        if (digitos.isEmpty())
            g.Log(
                u"O conteúdo do campo \"COMPENSAÇÃO\" deve ser preenchido ou maior que zero"_s,
                u"Módulo PPA/LDO > Programas LDO > Dig. Anexos > Aba Renuncia Receitas > Campo Compensação"_s,
                i + 1);
        ds.append();
        ds.setString(u"LEI_Numero", Ret(u"S", lei, 10));
        ds.setInteger(u"LAMFRRAD_Tipo", 1);
        ds.setInteger(u"LAMFRRAD_NumSequencial", i + 1);
        ds.setInteger(u"LAMFC_NumSequencial", i + 1);
        ds.setString(u"LAMFC_Valor", Ret(u"V", digitos, 2));
        ds.setString(u"LAMFC_Descricao", Ret(u"S", r.asString(u"TRIBUTO"), 255));
        ds.post();
    }
    a.fechar();
}

void LDO_ARF_PASSIVO_RISCOS(Aplic2013 &g)
{
    Arquivo a(g, u"LDO_ARF_PASSIVO_RISCOS"_s, Arquivo::Entidades::Todas);
    if (!a.ok())
        return;
    const QString lei = leiDaLdo(g);
    a.gravar(
        {u"SELECT   A.LEI,   A.tipo,   A.PASSIVO,   A.VALOR,   A.providencia FROM   TCEMT_LDORISCO A "_s, {}},
        [&](const ConsultaGeral &q, int) {
            DataSet &ds = a.ds;
            ds.setString(u"LEI_Numero", Ret(u"S", lei, 10));
            if (!Fonte::vazio(q, u"TIPO"_s))
                a.inteiro(u"TPC_Codigo"_s, campo(q, u"TIPO"_s).trimmed(), kResolverAnexos);
            ds.setString(u"LARFPR_DescricaoPassivo", Ret(u"S", campo(q, u"PASSIVO"_s), 255));
            ds.setString(u"LARFPR_Valor", Ret(u"V", campo(q, u"VALOR"_s), 2));
            ds.setString(u"LARFPR_DescricaoProvidencias", Ret(u"S", campo(q, u"PROVIDENCIA"_s), 255));
        });
    a.fechar();
}

constexpr Geradores::Gerador kGeradores[] = {
    {"LDO"_L1, &LDO},
    {"ALTERACAO_PPA"_L1, &ALTERACAO_PPA},
    {"ALTERACAO_LDO"_L1, &ALTERACAO_LDO},
    {"LDO_AMF_META_FISCAL"_L1, &LDO_AMF_META_FISCAL},
    {"LDO_AMF_RENUNCIA_REC_AUMEN_DES"_L1, &LDO_AMF_RENUNCIA_REC_AUMEN_DES},
    {"LDO_AMF_COMPENSACAO"_L1, &LDO_AMF_COMPENSACAO},
    {"LDO_ARF_PASSIVO_RISCOS"_L1, &LDO_ARF_PASSIVO_RISCOS},
};

} // namespace

std::span<const Geradores::Gerador> Geradores::diretrizes()
{
    return kGeradores;
}
