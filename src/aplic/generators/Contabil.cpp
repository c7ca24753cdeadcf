// The accounting ledger files: the movement and previous balance of every account of the court's
// chart at every level of the chart, and the month's journal entries. Both read the suite's copy
// of its journal in the court's chart (CONDIA_TCE) and the court's chart (CONPLA_TCE).

#include "aplic/Aplic2013.h"
#include "aplic/Arquivo.h"
#include "aplic/Geradores.h"
#include "aplic/Grupos.h"
#include "shell/BaseDados.h"
#include "shell/Decimal.h"
#include "shell/Funcoes.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

using Fonte::campo;
using Funcoes::Ret;
using Numeracao::FragmentoSQL;

namespace {

// ---- account levels -------------------------------------------------------------------------

/// One level of the court's chart: how many leading digits of the analytic account it keeps and
/// the condition an analytic account must meet to be reported at it.
struct Nivel
{
    int digitos;
    const char *condicao; ///< on %1, the account column; nullptr: every account
};

constexpr Nivel kNiveis[] = {
    {11, "SUBSTRING(%1 FROM 10 FOR 2) <> '00'"},
    {9, "SUBSTRING(%1 FROM 8 FOR 2) <> '00'"},
    {7, "SUBSTRING(%1 FROM 6 FOR 2) <> '00'"},
    {5, "SUBSTRING(%1 FROM 4 FOR 2) <> '00'"},
    {4, "SUBSTRING(%1 FROM 4 FOR 1) <> '0'"},
    {3, nullptr},
    {2, nullptr},
    {1, nullptr},
};

/// An amount as the database writes it. The driver hands decimals over through a double (and
/// writes a round one as "1.96e+08"); the database's own text is exact at any size.
QString texto(const QString &valor)
{
    return u"CAST("_s + valor + u" AS VARCHAR(24))"_s;
}

/// An exact amount column (see `texto`) in the program's regional form, what `Ret` reads.
QString valorExato(const ConsultaGeral &q, const QString &coluna)
{
    return q.asString(coluna).replace(u'.', u',');
}

/// The selection of one level over the month's (or opening's) sums per account `M`: the level's
/// code (ECTCE_CODIGO), its prefix of the account (BALCO), the entity, the kind and the sums.
QString selecaoNivel(const Nivel &n)
{
    const QString conta = u"M.BALCO"_s;
    QString codigo, prefixo;
    if (n.digitos == 11) {
        codigo = u"CAST(M.BALCO AS VARCHAR(11))"_s;
        prefixo = u"CAST(M.BALCO AS VARCHAR(11))"_s;
    } else {
        prefixo = u"CAST(SUBSTRING(M.BALCO FROM 1 FOR %1) AS VARCHAR(11))"_s.arg(n.digitos);
        codigo = u"CAST(SUBSTRING(M.BALCO FROM 1 FOR %1)||'%2' AS VARCHAR(11))"_s.arg(n.digitos).arg(
            QString(11 - n.digitos, u'0'));
    }
    QString sql = u"SELECT "_s + codigo + u" AS ECTCE_CODIGO, "_s + prefixo +
                  u" AS BALCO, M.UG AS EMPRESA, M.TMC AS TMC_CODIGO, COALESCE(SUM(M.D),0) AS "
                  u"MCC_VALORDEBITO, COALESCE(SUM(M.C),0) AS MCC_VALORCREDITO, "_s +
                  texto(u"COALESCE(SUM(M.D),0)"_s) + u" AS DEBITO, "_s + texto(u"COALESCE(SUM(M.C),0)"_s) +
                  u" AS CREDITO FROM M"_s;
    if (n.condicao)
        sql += u" WHERE "_s + QString::fromLatin1(n.condicao).arg(conta);
    return sql + u" GROUP BY 1,2,3,4"_s;
}

/// The movement source: the sums per entity, account and kind of the rows chosen by `origem`
/// (a selection of UG, BALCO, TMC, D and C named M), rolled up to every level of the chart and
/// ordered by entity, kind, account prefix, debit and credit.
QString fonteMovimento(const QString &origem)
{
    QStringList selecoes;
    for (const Nivel &n : kNiveis)
        selecoes << selecaoNivel(n);
    return u"WITH M AS ("_s + origem + u") "_s + selecoes.join(u" UNION ALL "_s) + u" ORDER BY 3,4,2,5,6"_s;
}

/// Only the run's entity, when one is chosen, is read from the journal.
int entidadeDaExecucao(const Aplic2013 &g)
{
    return g.Entidade.trimmed().toInt();
}

QDate primeiroDia(const Aplic2013 &g)
{
    return QDate(g.Ano.toInt(), g.Mes.toInt(), 1);
}

QDate ultimoDia(const Aplic2013 &g)
{
    return primeiroDia(g).addMonths(1).addDays(-1);
}

/// The account as the window shows it: 9.9.9.99.99.99.99.
QString contaComPontos(const QString &conta)
{
    static constexpr int kPartes[] = {1, 1, 1, 2, 2, 2, 2};
    QStringList partes;
    int i = 0;
    for (int n : kPartes) {
        partes << conta.mid(i, n);
        i += n;
    }
    return partes.join(u'.');
}

Decimal decimal(const QString &texto)
{
    if (texto.isEmpty())
        return {};
    const std::optional<Decimal> d = Decimal::deTexto(texto);
    if (!d)
        throw std::runtime_error(QString(u"Valor inválido no diário contábil: "_s + texto).toStdString());
    return *d;
}

/// Decimal text as the program's regional form (what `Ret` reads).
QString regional(const Decimal &d)
{
    return d.texto().replace(u'.', u',');
}

// ---- previous balances ----------------------------------------------------------------------

/// The balance of each account prefix before the month, per entity, for the month's movement.
///
/// An account's previous balance is the sum of the journal rows whose account begins with the
/// prefix: in January the opening entries (IE below 4); otherwise, for the closing movement
/// (kind '3'), every entry of the year but the closing ones (IE below 34), and for the month's
/// movement every entry of the earlier months. Its sign follows the nature (D_C) of the
/// account in the court's chart, or its class when the chart does not have it.
///
/// Two queries serve every record: the chart's natures and the journal's sums per entity and
/// account for both periods, rolled up here to every prefix. They run through `CdsGeral` so
/// their time counts as database time.
class SaldosAnteriores
{
public:
    void ler(Aplic2013 &g)
    {
        ConsultaGeral &q = g.CdsGeral;
        QSqlDatabase db = g.dm().Conexao();
        q.abrir(db, u"SELECT DISTINCT BALCO, D_C FROM CONPLA_TCE ORDER BY BALCO, D_C"_s);
        for (; !q.eof(); q.next()) {
            const QString conta = q.asString(u"BALCO"_s);
            if (!m_natureza.contains(conta))
                m_natureza.insert(conta, q.asString(u"D_C"_s).trimmed().toUpper());
        }

        const int entidade = entidadeDaExecucao(g);
        const bool janeiro = g.Mes.toInt() == 1;
        QString sql;
        QVariantList parametros;
        if (janeiro) {
            sql = u"SELECT A.UG AS EMPRESA, A.BALCO, "_s + texto(u"SUM(A.DEBIT)"_s) + u" AS D2, "_s +
                  texto(u"SUM(A.CREDI)"_s) + u" AS C2, "_s + texto(u"SUM(A.DEBIT)"_s) + u" AS D3, "_s +
                  texto(u"SUM(A.CREDI)"_s) + u" AS C3 FROM CONDIA_TCE A WHERE A.IE < 4"_s;
        } else {
            sql = u"SELECT A.UG AS EMPRESA, A.BALCO, "_s +
                  texto(u"SUM(CASE WHEN EXTRACT(MONTH FROM A.DATAE) < ? THEN A.DEBIT END)"_s) +
                  u" AS D2, "_s +
                  texto(u"SUM(CASE WHEN EXTRACT(MONTH FROM A.DATAE) < ? THEN A.CREDI END)"_s) +
                  u" AS C2, "_s + texto(u"SUM(CASE WHEN A.IE < 34 THEN A.DEBIT END)"_s) + u" AS D3, "_s +
                  texto(u"SUM(CASE WHEN A.IE < 34 THEN A.CREDI END)"_s) +
                  u" AS C3 FROM CONDIA_TCE A WHERE (EXTRACT(MONTH FROM A.DATAE) < ? OR A.IE < 34)"_s;
            const int mes = g.Mes.toInt();
            parametros = {mes, mes, mes};
        }
        if (entidade != 0) {
            sql += u" AND A.UG = ?"_s;
            parametros << entidade;
        }
        sql += u" AND A.BALCO IS NOT NULL GROUP BY A.UG, A.BALCO"_s;
        q.abrir(db, sql, parametros);
        for (; !q.eof(); q.next()) {
            const QString empresa = q.asString(u"EMPRESA"_s);
            const QString conta = q.asString(u"BALCO"_s);
            const Somas somas{decimal(q.asString(u"D2"_s)), decimal(q.asString(u"C2"_s)),
                              decimal(q.asString(u"D3"_s)), decimal(q.asString(u"C3"_s))};
            // "LIKE '<prefix>%'": the account counts for each of its prefixes.
            for (qsizetype k = 1; k <= conta.size(); ++k) {
                Somas &t = m_somas[chave(empresa, conta.left(k))];
                t.debito2 += somas.debito2;
                t.credito2 += somas.credito2;
                t.debito3 += somas.debito3;
                t.credito3 += somas.credito3;
            }
        }
        q.fechar();
    }

    /// The previous balance of the accounts beginning with `prefixo` of entity `empresa`, for a
    /// record of `conta` and kind `tmc`.
    Decimal saldo(const QString &empresa, const QString &prefixo, const QString &conta,
                  const QString &tmc) const
    {
        const auto it = m_somas.constFind(chave(empresa, prefixo));
        Decimal debito, credito;
        if (it != m_somas.constEnd()) {
            const bool encerramento = tmc == u"3";
            debito = encerramento ? it->debito3 : it->debito2;
            credito = encerramento ? it->credito3 : it->credito2;
        }
        return credora(conta) ? credito - debito : debito - credito;
    }

private:
    struct Somas
    {
        Decimal debito2, credito2; // entries before the month (or the opening, in January)
        Decimal debito3, credito3; // entries before the closing
    };

    static QString chave(const QString &empresa, const QString &prefixo) { return empresa + u'|' + prefixo; }

    bool credora(const QString &conta) const
    {
        const QString natureza = m_natureza.value(conta);
        if (natureza == u"C")
            return true;
        if (natureza == u"D")
            return false;
        // Without the chart's nature, the class decides: 2, 4, 6 and 8 are credit accounts.
        const QChar classe = conta.isEmpty() ? QChar() : conta.at(0);
        return classe == u'2' || classe == u'4' || classe == u'6' || classe == u'8';
    }

    QHash<QString, QString> m_natureza; // BALCO -> D_C
    QHash<QString, Somas> m_somas;      // entity|prefix -> sums
};

// ---- the movement file ----------------------------------------------------------------------

/// The source of the movement file for the run's group, with its bound values. The kinds are
/// cast to VARCHAR: a CHAR literal reaches us padded to the connection's bytes per character.
std::pair<QString, QVariantList> fonteDoGrupo(const Aplic2013 &g)
{
    const int entidade = entidadeDaExecucao(g);
    QVariantList parametros;
    QString origem;
    if (g.noGrupo(Grupos::Grupo::Mensal)) {
        origem =
            u"SELECT A.UG, A.BALCO, CAST(CASE WHEN A.IE IN (34) THEN '3' ELSE '2' END AS VARCHAR(1)) AS TMC, "
            u"SUM(CAST(A.DEBIT AS NUMERIC(18,2))) AS D, SUM(CAST(A.CREDI AS NUMERIC(18,2))) AS C "
            u"FROM CONDIA_TCE A INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO "
            u"WHERE A.IE IN (33,32,10,4,34) AND A.DATAE BETWEEN ? AND ?"_s;
        parametros << primeiroDia(g) << ultimoDia(g);
    } else {
        // The opening of the year: balances of asset and liability accounts, or the budget's
        // approval entries.
        const QString condicao = g.noGrupo(Grupos::Grupo::CargaInicial)
                                     ? u"A.IE IN (0,1,2) AND SUBSTRING(A.BALCO FROM 1 FOR 1) IN ('1','2')"_s
                                     : u"A.EVENTO IN ('01.01','01.02')"_s;
        origem =
            u"SELECT A.UG, A.BALCO, CAST('1' AS VARCHAR(1)) AS TMC, SUM(A.DEBIT) AS D, SUM(A.CREDI) AS C "
            u"FROM CONDIA_TCE A WHERE "_s +
            condicao;
    }
    if (entidade != 0) {
        origem += u" AND A.UG = ?"_s;
        parametros << entidade;
    }
    origem += u" AND A.BALCO IS NOT NULL GROUP BY 1,2,3"_s;
    return {fonteMovimento(origem), parametros};
}

/// The synthetic account written only above one of its two reported children.
const QString kContaSintetica = u"33370000000"_s;
bool filhaDaSintetica(const QString &conta)
{
    return conta == u"33370100000" || conta == u"33370410000";
}

/// One row of the movement source, as the record needs it.
struct LinhaMovimento
{
    QString conta;   ///< ECTCE_CODIGO
    QString prefixo; ///< BALCO
    QString empresa;
    QString tmc;
    QString debito;
    QString credito;
};

void MOVIMENTO_CONTA_CONTABIL_TCEMT(Aplic2013 &g)
{
    Arquivo a(g, u"MOVIMENTO_CONTA_CONTABIL_TCEMT"_s);
    if (!a.ok())
        return;

    const bool mensal = g.noGrupo(Grupos::Grupo::Mensal);
    SaldosAnteriores saldos;
    if (mensal)
        saldos.ler(g);
    const QString data = mensal ? QString(g.Dia + u'/' + g.Mes + u'/' + g.Ano) : QString(u"01/01/"_s + g.Ano);

    QSet<QString> escritas; // account and kind of every record written
    int ignoradas = 0;
    const auto escrever = [&](const LinhaMovimento &l) {
        escritas.insert(l.conta + u'|' + l.tmc);
        const QString saldo = mensal ? regional(saldos.saldo(l.empresa, l.prefixo, l.conta, l.tmc)) : u"0"_s;
        DataSet &ds = a.ds;
        ds.append();
        ds.setString(u"ECTCE_Codigo", Ret(u"S", l.conta, 11));
        ds.setString(u"MCC_Data", Ret(u"S", data, 10));
        ds.setString(u"TMC_Codigo", Ret(u"S", l.tmc, 1));
        ds.setString(u"MCC_ValorDebito", Ret(u"V", l.debito, 2));
        ds.setString(u"MCC_ValorCredito", Ret(u"V", l.credito, 2));
        ds.setString(u"MCC_ValorSaldoAnterior", Ret(u"V", saldo, 2));
        ds.post();
    };
    const auto ignorarSemFilha = [&](const LinhaMovimento &l) {
        ++ignoradas;
        g.ouvinte().movimento(QString::number(ignoradas) + u" Conta Ignorada Sem registro Filho - Conta: "_s +
                              contaComPontos(l.conta));
    };

    // The synthetic account waits for the next row: it is written only when that row is one of
    // its children.
    std::optional<LinhaMovimento> sintetica;
    const auto [sql, parametros] = fonteDoGrupo(g);
    a.percorrer({sql, parametros}, [&](const ConsultaGeral &q, int) {
        const LinhaMovimento l{campo(q, u"ECTCE_CODIGO"_s), campo(q, u"BALCO"_s),
                               campo(q, u"EMPRESA"_s),      campo(q, u"TMC_CODIGO"_s),
                               valorExato(q, u"DEBITO"_s),  valorExato(q, u"CREDITO"_s)};
        if (sintetica) {
            if (filhaDaSintetica(l.conta))
                escrever(*sintetica);
            else
                ignorarSemFilha(*sintetica);
            sintetica.reset();
        }
        if (escritas.contains(l.conta + u'|' + l.tmc)) {
            ++ignoradas;
            g.ouvinte().movimento(QString::number(ignoradas) + u" Conta Ignorada duplicada - Conta: "_s +
                                  l.conta);
            return;
        }
        if (l.conta == kContaSintetica) {
            sintetica = l;
            return;
        }
        escrever(l);
    });
    if (sintetica)
        ignorarSemFilha(*sintetica);
    a.fechar();
}

// ---- the journal entries ----------------------------------------------------------------------

void LANCAMENTO_CONTABIL_DIARIO_TCE(Aplic2013 &g)
{
    Arquivo a(g, u"LANCAMENTO_CONTABIL_DIARIO_TCE"_s);
    if (!a.ok())
        return;
    FragmentoSQL s{
        u"SELECT A.UG AS EMPRESA, A.SEQUENCIA, A.BALCO AS ECTCE_CODIGO, "
        u"CAST(CASE WHEN A.IE = 34 THEN '3' ELSE '2' END AS VARCHAR(1)) AS TMC_CODIGO, "
        u"CAST(COALESCE(SUM(CAST(A.DEBIT AS NUMERIC(18,2))),0) AS VARCHAR(24)) AS MCC_VALORDEBITO, "
        u"CAST(COALESCE(SUM(CAST(A.CREDI AS NUMERIC(18,2))),0) AS VARCHAR(24)) AS MCC_VALORCREDITO, "
        u"A.DISCRI AS LCDTCE_HISTORICO FROM CONDIA_TCE A INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO "
        u"WHERE A.IE IN (33,32,10,4,34) AND A.DATAE BETWEEN ? AND ?"_s,
        {primeiroDia(g), ultimoDia(g)}};
    if (const int entidade = entidadeDaExecucao(g); entidade != 0)
        s += FragmentoSQL{u" AND A.UG = ?"_s, {entidade}};
    s += u" GROUP BY A.UG, A.BALCO, A.SEQUENCIA, A.DISCRI, 4 ORDER BY A.SEQUENCIA, A.UG, A.BALCO, 4"_s;

    const QString data = g.Dia + u'/' + g.Mes + u'/' + g.Ano;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        const QString sequencia = campo(q, u"SEQUENCIA"_s);
        const QString historico = campo(q, u"LCDTCE_HISTORICO"_s);
        if (historico.trimmed().isEmpty())
            g.Log(u"Descrição do Lançamento \""_s + sequencia + u"\" não pode ser vazio"_s,
                  u"Módulo Diario > Lançamento de Rotina > Manutenção > Procure o lançamento e insira uma "
                  u"descrição."_s,
                  r);
        DataSet &ds = a.ds;
        ds.setString(u"ECTCE_Codigo", Ret(u"S", campo(q, u"ECTCE_CODIGO"_s), 11));
        ds.setString(u"MCC_Data", Ret(u"S", data, 10));
        ds.setString(u"TMC_Codigo", Ret(u"S", campo(q, u"TMC_CODIGO"_s), 1));
        ds.setString(u"LCDTCE_NumSequencial", Ret(u"I", sequencia, 0));
        ds.setString(u"LCDTCE_ValorDebito", Ret(u"V", valorExato(q, u"MCC_VALORDEBITO"_s), 2));
        ds.setString(u"LCDTCE_ValorCredito", Ret(u"V", valorExato(q, u"MCC_VALORCREDITO"_s), 2));
        ds.setString(u"LCDTCE_Historico", Ret(u"S", historico, 255));
    });
    a.fechar();
}

constexpr Geradores::Gerador kGeradores[] = {
    {"MOVIMENTO_CONTA_CONTABIL_TCEMT"_L1, &MOVIMENTO_CONTA_CONTABIL_TCEMT},
    {"LANCAMENTO_CONTABIL_DIARIO_TCE"_L1, &LANCAMENTO_CONTABIL_DIARIO_TCE},
};

} // namespace

std::span<const Geradores::Gerador> Geradores::contabil()
{
    return kGeradores;
}
