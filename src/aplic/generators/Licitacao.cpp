// The procurement files of "Tempestivos": every tender the user marked as sent to the court on the
// run's date, with its process and the budget allocations of its items.

#include "aplic/Aplic2013.h"
#include "aplic/Arquivo.h"
#include "aplic/Checagens.h"
#include "aplic/Geradores.h"
#include "aplic/Numeracao.h"
#include "shell/Funcoes.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <limits>

using namespace Qt::StringLiterals;

using Fonte::campo;
using Funcoes::Ret;
using Funcoes::StrZero;
using Numeracao::FragmentoSQL;

namespace {

/// The entity of a tender: its cost centre's, else the installation's.
const QString kEmpresa = u"COALESCE(D.EMPRESA, (SELECT CADCLI.EMPRESA FROM CADCLI)) AS EMPRESA"_s;

/// The tender `A` with its cost centre `D` and its numbering by modality `E`.
const QString kLicitacao = u" FROM CADLIC A LEFT JOIN CENTROCUSTO D ON D.CODCCUSTO = A.CODCCUSTO "
                           "LEFT JOIN CADLICITACAO E ON E.NUMLIC = A.NUMLIC "_s;

/// The tenders `A` sent to the court on the run's date.
FragmentoSQL enviadas(const Aplic2013 &g, const QString &tabela = u"A"_s)
{
    // The clause starts with WHERE and ends in a space, so callers append further conditions
    // starting with AND, then ORDER BY. Its one parameter is the run's date DTemp as
    // Checagens::dataPonto converts it. `tabela` is for queries whose tender alias is not A, such
    // as C, D and B below.
    return {u" WHERE "_s + tabela + u".DTENVIO_TCE = ? "_s, {Checagens::dataPonto(g.DTemp)}};
}

/// The start of a source: EMPRESA, NUMLIC, PLIC_NUMERO, ANOLICITACAO and MLIC_CODIGO of the tender
/// `A` (numbering `E`) and `colunas`, from `origem`, for the tenders of the run's date.
FragmentoSQL fonte(const Aplic2013 &g, const QString &colunas, const QString &origem,
                   const QString &distinto = u"SELECT "_s)
{
    // The column order is fixed: EMPRESA is 1, NUMLIC 2, the three key columns 3 to 5, then
    // `colunas` from 6. Callers order by these positions, e.g. ORDER BY 2, 6 means NUMLIC and the
    // first of `colunas`. The WHERE of enviadas is appended after `origem`, so `origem` must end
    // with its joins and carry no WHERE of its own.
    FragmentoSQL s{distinto + kEmpresa + u", A.NUMLIC, "_s + Numeracao::colunasChaveLicitacao(u"A", u"E") +
                       (colunas.isEmpty() ? QString() : u", "_s + colunas) + origem,
                   {}};
    // The base fragment has no parameter; the run's date comes with this fragment.
    s += enviadas(g);
    return s;
}

/// The tender key of the row into PLIC_Numero and MLIC_Codigo.
void chave(DataSet &ds, const ConsultaGeral &q)
{
    // Every file builds the tender number through Numeracao::numeroLicitacao from the same two
    // columns, so one tender gets the same key text in each of them.
    ds.setString(u"PLIC_Numero",
                 Numeracao::numeroLicitacao(campo(q, u"PLIC_NUMERO"_s), campo(q, u"ANOLICITACAO"_s)));
    // The modality is zero-padded to two characters, e.g. 7 becomes "07". The modality lists below
    // ("08", "14") are compared against this same form.
    ds.setString(u"MLIC_Codigo", Ret(u"S", StrZero(2, campo(q, u"MLIC_CODIGO"_s)), 2));
}

/// Runs the writing of one record; a value that cannot be converted (a date or an amount of the
/// row that does not read) is logged as an error of the row and the run goes on with the next.
template <typename F> void protegido(Aplic2013 &g, int registro, F escrever)
{
    // Only Funcoes::ErroConversao is caught; any other exception leaves the generator. Fields set
    // before the throw stay set, and the rest of the lambda is skipped. Callers therefore put in
    // it only the date and amount conversions, and write fields that cannot fail outside it.
    try {
        escrever();
    } catch (const Funcoes::ErroConversao &e) {
        // The error text is logged with no remedy, against the row number `registro`.
        g.Log(QString::fromUtf8(e.what()), QString(), registro);
    }
}

/// Whether the items of the tender `X` are numbered by their grouped number (CADPROLIC.ITEM_AG), an
/// SQL condition decided per tender: grouping allowed by the purchasing parameter and the tender
/// not judged globally, or judged globally with every item in a lot.
class Agrupamento
{
public:
    // Both queries run at construction. Every caller builds this object before opening its
    // Arquivo, so g.LicitacaoTIPO is set even when that file is not generated.
    explicit Agrupamento(Aplic2013 &g)
    {
        // With no PARAMCOPRAS row of ID 1, m_permitido keeps its default false. A NULL reads as
        // '1'. Spaces are removed before comparing, so ' 1 ' also allows grouping.
        g.Consulta(
            u"SELECT COALESCE(AGRUPACAO, '1') AS AGRUPACAO FROM PARAMCOPRAS WHERE ID = 1"_s, {},
            [&](const ConsultaGeral &c) { m_permitido = campo(c, u"AGRUPACAO"_s).remove(u' ') == u"1"_s; });
        // The label the statements' trace carries: the decision for the first tender of the date.
        QString rotulo = m_permitido ? u" - Agrupamento por Itens (NÃO Global)"_s : u" - Por Item"_s;
        // Set once the first globally judged tender has been seen, so later rows cannot change the
        // label.
        bool lido = false;
        g.Consulta(u"SELECT C.NUMLIC, "_s + global(u"C"_s) + u" AS JULGADAGLOBAL, "_s +
                       lotesCompletos(u"C"_s) +
                       u" AS COMLOTE FROM CADLIC C WHERE C.DTENVIO_TCE = ? ORDER BY C.NUMLIC"_s,
                   {Checagens::dataPonto(g.DTemp)}, [&](const ConsultaGeral &c) {
                       // Rows of tenders not judged globally are skipped. If no tender of the date
                       // is judged globally, the label stays the one chosen from the purchasing
                       // parameter.
                       if (lido || campo(c, u"JULGADAGLOBAL"_s) != u"1"_s)
                           return;
                       rotulo = campo(c, u"COMLOTE"_s) == u"1"_s ? u" - Global (por Lote)"_s
                                                                 : u" - Global (NÃO é por Lote)"_s;
                       lido = true;
                   });
        // Each file that builds an Agrupamento writes this label again. For one run date the
        // queries, and so the label, are the same.
        g.LicitacaoTIPO = rotulo;
    }

    /// The item number column: `agrupado` when the tender `X` groups its items, else `simples`.
    QString numeroItem(const QString &x, const QString &agrupado, const QString &simples) const
    {
        // With grouping allowed, a tender judged 'Menor Preco Global' whose items all have a lot
        // gives (NOT 1 = 1) OR (1 = 1), which is true, so `agrupado` is used. If one of its items
        // has no lot, the condition is false and `simples` is used. Without grouping allowed, only
        // the first case groups.
        const QString g = global(x) + u" = 1"_s;
        const QString lotes = lotesCompletos(x) + u" = 1"_s;
        const QString condicao = m_permitido ? u"((NOT "_s + g + u") OR ("_s + lotes + u"))"_s
                                             : u"("_s + g + u" AND "_s + lotes + u")"_s;
        // The result is an SQL expression, not a value, so each row of the query decides for its
        // own tender `x`. `agrupado` and `simples` must be column expressions valid in that query.
        return u"CASE WHEN "_s + condicao + u" THEN "_s + agrupado + u" ELSE "_s + simples + u" END"_s;
    }

private:
    /// 1 when the tender is judged globally, else 0.
    static QString global(const QString &x)
    {
        // The test matches the exact trimmed text of DISCR7, and NULL counts as not global. The
        // lot and participation files below use a looser test instead: upper-cased DISCR7 LIKE
        // '%GLOBAL%'.
        return u"(CASE WHEN TRIM(COALESCE("_s + x +
               u".DISCR7, '')) IN ('Menor Preco Global', 'Maior Desconto Global', 'Menor Acrescimo "
               "Global') THEN 1 ELSE 0 END)"_s;
    }
    /// 1 when every item of the tender has a lot, else 0.
    static QString lotesCompletos(const QString &x)
    {
        // A tender with no items has no item without a lot, so it counts as 1 here.
        return u"(CASE WHEN EXISTS (SELECT 1 FROM CADPROLIC Z WHERE Z.NUMLIC = "_s + x +
               u".NUMLIC AND Z.LOTELIC IS NULL) THEN 0 ELSE 1 END)"_s;
    }

    // Whether PARAMCOPRAS allows grouped item numbers; read once in the constructor and used by
    // every numeroItem call.
    bool m_permitido = false;
};

/// The text of the tender number and year a message names: "00000000012/2013".
QString licitacaoDaLinha(const ConsultaGeral &q)
{
    // E.g. PLIC_NUMERO 12 and year 2013 give the 11-digit padded number, a slash and the year.
    // This is used only in messages, never written to a file.
    return StrZero(11, campo(q, u"PLIC_NUMERO"_s)) + u'/' + campo(q, u"ANOLICITACAO"_s);
}

/// A court appointment number: the digits of the appointment, "/" and its year; empty (and logged
/// against the row) when the number has no digit or does not fit an integer.
QString numeroPortaria(Aplic2013 &g, const QString &portaria, const QString &ano, int registro)
{
    bool ok = false;
    // Every non-digit is dropped before conversion, so 'Port. 45-A' reads as 45. No digit at all
    // leaves an empty text, which toLongLong rejects with ok false.
    const qint64 n = Funcoes::OnlyDigit(portaria).toLongLong(&ok);
    // The number is read as 64-bit and then checked against the 32-bit maximum, so 2147483648 and
    // above are logged like unreadable numbers. Text too long even for qint64 fails through ok.
    if (!ok || n > std::numeric_limits<qint32>::max()) {
        g.Log(u"Número da Portaria de Comissão de Licitação \""_s + portaria + u"\" inválido."_s,
              u"Corrija o número da Portaria em Compras > Comissão de Licitação"_s, registro);
        return {};
    }
    // E.g. appointment 45 of 2013 gives 00000000045/2013: 11 digits, a slash and a four-digit
    // year, 16 characters, the width Ret is given.
    return Ret(u"S", Funcoes::IntZero(11, n) + u'/' + ano, 16);
}

/// What the files of one run read about the tenders of the date, read once per file: the situation
/// of each tender's latest publication and whether its first item has a lot.
class Licitacoes
{
public:
    // Each file that needs situations or lots builds its own instance. So these two queries run
    // once per file, and every row afterwards only reads the hashes.
    explicit Licitacoes(Aplic2013 &g) : m_g(g)
    {
        // Both queries take the same converted date that enviadas binds, so they cover exactly the
        // tenders the files' own queries select.
        const QVariant data = Checagens::dataPonto(g.DTemp);
        // The latest publication of each tender: the first row of each tender in this order.
        g.Consulta(u"SELECT P.NUMLIC, P.SITUACAOTCE FROM PUBLICLIC P INNER JOIN CADLIC C ON C.NUMLIC = "
                   "P.NUMLIC WHERE C.DTENVIO_TCE = ? ORDER BY P.NUMLIC, P.DTPUB DESC, P.HORPUB DESC"_s,
                   {data}, [&](const ConsultaGeral &c) {
                       // Rows come newest first within each tender, by date and then hour. The
                       // first row seen per NUMLIC is the latest publication, and later rows are
                       // ignored.
                       const QString numlic = campo(c, u"NUMLIC"_s);
                       if (!m_situacao.contains(numlic))
                           m_situacao.insert(numlic, campo(c, u"SITUACAOTCE"_s).trimmed());
                   });
        // The first item (lowest number) of each tender, and whether it has a lot.
        g.Consulta(u"SELECT H.NUMLIC, H.LOTELIC FROM CADPROLIC H INNER JOIN CADLIC C ON C.NUMLIC = "
                   "H.NUMLIC WHERE C.DTENVIO_TCE = ? ORDER BY H.NUMLIC, H.ITEM"_s,
                   {data}, [&](const ConsultaGeral &c) {
                       // Ordered by ITEM, the first row of each tender is its lowest-numbered
                       // item. Whether that item's LOTELIC is NULL decides by lot or by item for
                       // the whole tender.
                       const QString numlic = campo(c, u"NUMLIC"_s);
                       if (!m_primeiroSemLote.contains(numlic))
                           m_primeiroSemLote.insert(numlic, c.isNull(u"LOTELIC"_s));
                   });
    }

    /// The court's situation code of the tender `numlic` (`proclic` names it in the message):
    /// logged as an error of `registro` and empty when its latest publication has none.
    QString situacao(const QString &numlic, const QString &proclic, int registro)
    {
        // A tender with no publication, or with a blank situation on its latest one, gives an
        // empty text. Each call logs again, so such a tender is reported once per row of the file.
        const QString s = m_situacao.value(numlic);
        if (s.isEmpty())
            m_g.Log(u"Situação da Licitação Nº.: \""_s + proclic + u"\" não Informado e é necessário."_s,
                    u"Inclua a situação da Licitação em Compras > 04-Licitações > 04.04-Fases da Licitação > "
                    "04.04.05-Publicações > Campo: Situação da Publicação"_s,
                    registro);
        return s;
    }

    /// How the tender `numlic` is organised and the court's number of the row's lot `numeroLote`.
    struct Lote
    {
        QString loteItem;   ///< "1" by lot, "2" by item
        QString numeroLote; ///< the lot's number as an integer text, "0" by item
    };
    Lote lote(const QString &numlic, const QString &numeroLote, int registro)
    {
        // A tender without items is absent from the hash and takes the default false, so it is
        // treated as by lot.
        if (m_primeiroSemLote.value(numlic, false))
            return {u"2"_s, u"0"_s};
        // Non-digits are dropped first, then leading zeros: '007' becomes '7'. '000', or a lot
        // with no digit, becomes empty and is read as 0, so it is written as "0" like a by-item
        // row.
        const QString digitos = Funcoes::OnlyDigit(numeroLote).remove(QRegularExpression(u"^0+"_s));
        bool ok = true;
        // toInt fails above the int range, e.g. for '99999999999', which sets ok to false. The
        // empty case never reaches toInt, so ok keeps true.
        const int numero = digitos.isEmpty() ? 0 : digitos.toInt(&ok);
        if (!ok) {
            // A lot number out of the court's integer range: the row says so and the run goes on.
            m_g.Log(u"Número do Lote \""_s + numeroLote + u"\" da Licitação inválido."_s,
                    u"Corrija o número do Lote em Compras > 04-Licitações > 04.03-Itens do Lote"_s, registro);
            // The tender is still reported as by lot; only the lot number is left empty.
            return {u"1"_s, QString()};
        }
        // QString::number drops any sign or padding, so a lot read as 7 is always written as "7".
        return {u"1"_s, QString::number(numero)};
    }

private:
    // The generator passed at construction, used only to log. The instance must not outlive it.
    Aplic2013 &m_g;
    // NUMLIC to the trimmed SITUACAOTCE of the tender's latest publication.
    QHash<QString, QString> m_situacao;
    // NUMLIC to whether the tender's lowest item has no lot.
    QHash<QString, bool> m_primeiroSemLote;
};

void PROCESSO_LICITATORIO(Aplic2013 &g)
{
    // When the Arquivo does not open, a.ok() is false and the generator returns before running any
    // query. Every generator below follows this pattern.
    Arquivo a(g, u"PROCESSO_LICITATORIO"_s);
    if (!a.ok())
        return;
    // No extra columns: only the entity and the tender key, over the tender and its numbering.
    FragmentoSQL s = fonte(g, {}, kLicitacao);
    s += u"ORDER BY A.NUMLIC"_s;
    // One record per tender key: the numbering table may repeat a tender, and two tenders of
    // different modalities may share a number (the modality is part of the key).
    QSet<QString> gravadas;
    // percorrer is used instead of gravar so that each record is appended and posted by hand,
    // which lets duplicate keys be skipped. The row index is not needed.
    a.percorrer(s, [&](const ConsultaGeral &q, int) {
        const QString numero =
            Numeracao::numeroLicitacao(campo(q, u"PLIC_NUMERO"_s), campo(q, u"ANOLICITACAO"_s));
        const QString modalidade = StrZero(2, campo(q, u"MLIC_CODIGO"_s));
        // The key is the tender number text, a bar and the two-digit modality. A row whose key was
        // already written is dropped, so only the first row of each tender and modality produces a
        // record.
        if (gravadas.contains(numero + u'|' + modalidade))
            return;
        gravadas.insert(numero + u'|' + modalidade);
        a.ds.append();
        chave(a.ds, q);
        // Written empty on purpose: the record names only the tender.
        a.ds.setString(u"CG_Identificacao", QString());
        a.ds.post();
    });
    a.fechar();
}

void PROCESSO_LICITATORIO_DOCUMENTO(Aplic2013 &g)
{
    Arquivo a(g, u"PROCESSO_LICITATORIO_DOCUMENTO"_s);
    if (!a.ok())
        return;
    // Built after the a.ok() check, so its two queries run only for a file that opens.
    Licitacoes l(g);
    // The veículo subquery takes the earliest publication, ordered ascending by date and hour. The
    // situation, by contrast, comes from the latest one through Licitacoes. The inner join to
    // DOCUMENTOS_RTF leaves out tenders with no document.
    FragmentoSQL s = fonte(
        g,
        u"A.PROCLIC, COALESCE(A.DTHOM, A.DATAE) AS PLIC_DATASITUACAO, C.CODIGO_TCE AS PLICDOC_TIPODOCUMENTO, "
        "C.CODIGO AS CODIGO_ZUNA, COALESCE(B.NUMERO, 'INEXISTENTE') AS PLICDOC_NUMERODOCUMENTO, (SELECT "
        "FIRST 1 "
        "P.NOMPUBL FROM PUBLICLIC P WHERE P.NUMLIC = A.NUMLIC ORDER BY P.DTPUB, P.HORPUB) AS "
        "PLICDOC_VEICCOMUNICACAO"_s,
        kLicitacao +
            u"INNER JOIN DOCUMENTOS_RTF B ON B.NUMLIC = A.NUMLIC LEFT JOIN MODELO_RTF C ON C.CODIGO = "
            "B.TIPO "_s,
        u"SELECT DISTINCT "_s);
    // The positions are NUMLIC (2), CODIGO_ZUNA (9) and PLICDOC_NUMERODOCUMENTO (10). SELECT
    // DISTINCT keeps one row per distinct combination, so a document repeated with identical
    // columns is written once.
    s += u"ORDER BY 2, 9, 10"_s;
    // Called before any row is read. The rows below look document types up in g.CdsVer.
    g.ArqAplic(u"PROC_LICIT_TIPO_DOCUMENTO"_s);
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        // The row number that gravar passes, padded to five digits. Each document of the file
        // therefore gets its own PDF name and sequence.
        const QString sequencia = Funcoes::IntZero(5, r);
        // DTemp.mid(3, 2) takes the characters at positions 3 and 4 of the run's date text, which
        // is the month when the date is written dd/mm/yyyy. E.g. 2013, month 05 and row 3 give
        // PLICDOC_201305_00003.PDF, 24 characters, the width of PLICDOC_NomeArqPDF below.
        const QString pdf = u"PLICDOC_"_s + g.Ano + g.DTemp.mid(3, 2) + u'_' + sequencia + u".PDF"_s;
        a.documento(pdf, sequencia,
                    u"Arquivo "_s + g.Caminho + g.Pasta + pdf +
                        u" referente ao texto de Processo Licitatório não encontrado (Licitação n.º "_s +
                        licitacaoDaLinha(q) + u')',
                    u"Módulo Compras > 04-Licitações > 04.10-Documentos Personalizados > 04.10.01-Imprimir "
                    "Documentos para Licitação"_s);
        DataSet &ds = a.ds;
        chave(ds, q);
        // The message names the tender by PLIC_NUMERO. The lookup itself is by NUMLIC.
        ds.setString(u"PLIC_Situacao",
                     Ret(u"I", l.situacao(campo(q, u"NUMLIC"_s), campo(q, u"PLIC_NUMERO"_s), r), 0));
        // PLIC_DATASITUACAO is the homologation date, or DATAE when the tender has none. A date
        // that does not convert is logged and the row continues.
        protegido(g, r, [&] {
            ds.setString(u"PLIC_DataSituacao", Ret(u"D", campo(q, u"PLIC_DATASITUACAO"_s), 10));
        });
        const QString tipo = campo(q, u"PLICDOC_TIPODOCUMENTO"_s).trimmed();
        QString veiculo;
        // A missing type, or type "0", is logged against the ZUNA document code and still written
        // as it is. Such a row is written with an empty veículo.
        if (tipo.isEmpty() || tipo == u"0"_s) {
            g.Log(u"Tipo de Documento do TCE não informado no código do Documento do ZUNA Nº.: "_s +
                      campo(q, u"CODIGO_ZUNA"_s) + u" e é necessário."_s,
                  u"Inclua o Código do TCE nos Lançamentos Manuais deste Sistema. Lanç. Manual > "
                  u"15-Documentos > "
                  "Parametrização dos Documentos"_s,
                  r);
        } else {
            // A negative index means the type is absent from the court's table. That is logged,
            // and the veículo stays empty.
            const int linha = g.CdsVer.find(u"PLICTDOC_CODIGO"_s, {tipo});
            if (linha < 0)
                g.Log(u"Codigo do Tipo de Documento não encontrado nas Tabela de Bancos do Aplic - Tipo do "
                      "Documento: "_s +
                          tipo,
                      QString(), r);
            else if (g.CdsVer.lookup(u"PLICTDOC_CODIGO"_s, {tipo}, u"PLICTDOC_PUBLICACAOOBRIGATORIA"_s) ==
                     u"S"_s)
                veiculo = campo(q, u"PLICDOC_VEICCOMUNICACAO"_s);
        }
        // The trimmed type is written even when it was logged as missing or unknown.
        ds.setString(u"PLICDOC_TipoDocumento", Ret(u"I", tipo, 0));
        ds.setString(u"PLICDOC_NumeroDocumento", Ret(u"S", campo(q, u"PLICDOC_NUMERODOCUMENTO"_s), 20));
        // 24 is exactly the length of the name built above.
        ds.setString(u"PLICDOC_NomeArqPDF", Ret(u"S", pdf, 24));
        ds.setString(u"PLICDOC_VeicComunicacao", Ret(u"S", veiculo, 255));
    });
    a.fechar();
}

void PROCESSO_LICITATORIO_DOTACAO(Aplic2013 &g)
{
    Arquivo a(g, u"PROCESSO_LICITATORIO_DOTACAO"_s);
    if (!a.ok())
        return;
    // The summary code joins the allocation parts with dots, adding '.0' before ORGAO and before
    // PROJATIV. An item with no matching ICADORC_FIC row gets NULL instead of a partial code.
    FragmentoSQL s = fonte(
        g,
        u"CASE WHEN F.FICHA IS NULL THEN NULL ELSE DESDIS.PODER||'.0'||DESDIS.ORGAO||'.'||DESDIS.FUNCAO||"
        "'.'||DESDIS.SUBFUNCAO||'.'||DESDIS.PROGRAMA||'.0'||DESDIS.PROJATIV||'.'||DESDIS.CATEGORIA||'.'||"
        "DESDIS.GRUPO||'.'||DESDIS.MODALIDADE||'.'||DESDIS.ELEMENTO||'.'||DESDIS.DESDOBRO END AS "
        "DOT_CODIGORESUMIDO"_s,
        u" FROM CADPROLIC INNER JOIN CADEST ON CADEST.CADPRO = CADPROLIC.CADPRO INNER JOIN CADLIC A ON "
        "A.NUMLIC = CADPROLIC.NUMLIC LEFT JOIN CENTROCUSTO D ON D.CODCCUSTO = A.CODCCUSTO LEFT JOIN "
        "CADLICITACAO E ON E.NUMLIC = A.NUMLIC LEFT JOIN ICADORC_FIC F ON F.NUMORC = CADPROLIC.NUMORC AND "
        "F.ITEM = CADPROLIC.ITEMORC LEFT JOIN DESDIS ON DESDIS.FICHA = F.FICHA "_s,
        u"SELECT DISTINCT "_s);
    // NUMLIC, then DOT_CODIGORESUMIDO. DISTINCT over the tender key and code means items sharing
    // an allocation give one record per tender.
    s += u"ORDER BY 2, 6"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        // gravar supplies the append and post around this lambda, unlike percorrer in
        // PROCESSO_LICITATORIO.
        chave(a.ds, q);
        a.ds.setString(u"DOT_CodigoResumido", Ret(u"S", campo(q, u"DOT_CODIGORESUMIDO"_s), 37));
    });
    a.fechar();
}

void PROCESSO_LICITATORIO_SITUACAO(Aplic2013 &g)
{
    Arquivo a(g, u"PROCESSO_LICITATORIO_SITUACAO"_s);
    if (!a.ok())
        return;
    Licitacoes l(g);
    FragmentoSQL s =
        fonte(g,
              u"A.PROCLIC, A.DTADJ AS PLIC_DATAADJUDICACAO, A.DTHOM AS PLIC_DATASITUACAO, A.DTENC "
              "AS PLIC_DATAJULGAMENTOPROPOSTA"_s,
              kLicitacao);
    // Only tenders whose COMP is 3 or 4 are written to this file.
    s += u"AND A.COMP IN (3,4) ORDER BY A.NUMLIC"_s;
    // Two-digit modality codes whose record carries the proposal judgment date. Every other
    // modality gets it blank.
    static const QStringList kComJulgamento{u"01"_s, u"02"_s, u"03"_s, u"04"_s, u"05"_s, u"06"_s,
                                            u"07"_s, u"10"_s, u"12"_s, u"13"_s, u"14"_s};
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        DataSet &ds = a.ds;
        chave(ds, q);
        // The situation is read once and used twice: for the field and for the adjudication test
        // below.
        const QString situacao = l.situacao(campo(q, u"NUMLIC"_s), campo(q, u"PLIC_NUMERO"_s), r);
        ds.setString(u"PLIC_Situacao", Ret(u"I", situacao, 0));
        ds.setString(u"PLIC_DataSituacao", Ret(u"D", campo(q, u"PLIC_DATASITUACAO"_s), 10));
        // The adjudication date is written only for situation "5"; any other situation gets it
        // blank.
        ds.setString(u"PLIC_DataAdjudicacao",
                     situacao == u"5"_s ? Ret(u"D", campo(q, u"PLIC_DATAADJUDICACAO"_s), 10) : QString());
        if (kComJulgamento.contains(StrZero(2, campo(q, u"MLIC_CODIGO"_s)))) {
            // An empty judgment date is logged with the tender number as the remedy, and the field
            // is still written from the same empty column.
            if (Fonte::vazio(q, u"PLIC_DATAJULGAMENTOPROPOSTA"_s))
                g.Log(
                    u"Data do Julgamento da Proposta não pode ser vazio"_s,
                    u"Entre no Módulo Compras > Menu Licitações > Fases da Licitações e altere a licitação: "_s +
                        campo(q, u"PLIC_NUMERO"_s),
                    r);
            ds.setString(u"PLIC_DataJulgamentoProposta",
                         Ret(u"D", campo(q, u"PLIC_DATAJULGAMENTOPROPOSTA"_s), 10));
        } else {
            ds.setString(u"PLIC_DataJulgamentoProposta", QString());
        }
    });
    a.fechar();
}

void PROC_LICIT_ABERTURA_RETIFIC(Aplic2013 &g)
{
    // Only for the label of the statements' trace.
    const Agrupamento agrupamento(g);
    // The Agrupamento above is built before this, so the label is set even when this file does not
    // open.
    Arquivo a(g, u"PROC_LICIT_ABERTURA_RETIFIC"_s);
    if (!a.ok())
        return;
    Licitacoes l(g);
    // %1 is replaced by the column to read. The query takes the first opinion by CODPARECER of the
    // tender's latest session, leaving out PARECER 'T'. It gives NULL when there is no such
    // opinion, including for a tender without sessions.
    const QString parecer =
        u"(SELECT FIRST 1 PL.%1 FROM PARECERLIC PL WHERE PL.NUMLIC = A.NUMLIC AND PL.SESSAO = "
        "(SELECT MAX(S.SESSAO) FROM CADLIC_SESSAO S WHERE S.NUMLIC = A.NUMLIC) AND "
        "PL.PARECER <> 'T' ORDER BY PL.CODPARECER)"_s;
    // Unlike fonte, the entity comes from the tender's own EMPRESA column, because there is no
    // cost centre join here. A tender with several commissions can give one row per appointment,
    // and DISTINCT only merges exact repeats. The LIKE tests on DISCR7 have no wildcard, so they
    // match only those exact upper-cased texts; anything else gives '1'.
    FragmentoSQL s{
        u"SELECT DISTINCT COALESCE(A.EMPRESA, (SELECT CADCLI.EMPRESA FROM CADCLI)) AS EMPRESA, A.NUMLIC, "_s +
            Numeracao::colunasChaveLicitacao(u"A", u"E") +
            u", A.PROCLIC, A.DATAE AS PLIC_DATA, CASE WHEN UPPER(A.DISCR7) LIKE 'MELHOR TECNICA' THEN '2' "
            u"WHEN "
            "UPPER(A.DISCR7) LIKE 'TECNICA E PRECO' THEN '3' ELSE '1' END AS PLIC_TIPO, A.DTENV AS "
            "PLIC_DATALIMENTRPROPOSTA, A.REGISTROPRECO AS PLIC_REGISTROPRECO, "_s +
            parecer.arg(u"PARECERRESP"_s) + u" AS PLIC_NOMERESPJURIDICO, "_s +
            parecer.arg(u"PARECERRESPTPDOC"_s) + u" AS TIPOOAB, "_s + parecer.arg(u"PARECERRESPDOC"_s) +
            u" AS PLIC_NUMOAB, CAST(A.DISCR AS VARCHAR(1000)) AS PLIC_OBJETO, A.MICROEMPRESA AS "
            "PLIC_PARAMICROEMPRESA, C.PORTARIA AS CMPLIC_NUMPORTARIA, EXTRACT(YEAR FROM C.DATA) AS "
            "ANOPORTARIA, "
            "COALESCE(A.VALOR, 0) AS PLIC_VALORESTIMADO FROM CADLIC A LEFT JOIN LICITCOMISS B ON B.NUMLIC = "
            "A.NUMLIC LEFT JOIN COMISSAO C ON C.CODCOMISS = B.CODCOMISS LEFT JOIN CADLICITACAO E ON E.NUMLIC "
            "= "
            "A.NUMLIC"_s,
        {}};
    // The appointment, committee and numbering joins are all outer, so a tender without a
    // commission still gets a row with NULL appointment columns.
    s += enviadas(g);
    // Counting EMPRESA 1, NUMLIC 2, the three key columns, then PROCLIC 6 through
    // PLIC_PARAMICROEMPRESA 15, position 16 is CMPLIC_NUMPORTARIA. Rows are ordered by tender,
    // then appointment.
    s += u"AND A.COMP IN (0,1,2,3,4) ORDER BY 2, 16"_s;
    // Two-digit modality codes whose record leaves out type, proposal deadline and price registry,
    // and carries PLIC_Motivo instead.
    static const QStringList kSemProposta{u"08"_s, u"09"_s};
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        DataSet &ds = a.ds;
        chave(ds, q);
        const QString numlic = campo(q, u"NUMLIC"_s);
        const QString modalidade = StrZero(2, campo(q, u"MLIC_CODIGO"_s));
        const bool semProposta = kSemProposta.contains(modalidade);
        // The lot number "1" is fixed and always parses; only loteItem is used from the result.
        const Licitacoes::Lote lote = l.lote(numlic, u"1"_s, r);
        ds.setString(u"PLIC_Situacao", Ret(u"I", l.situacao(numlic, campo(q, u"PLIC_NUMERO"_s), r), 0));
        // Dispensation and inexigibility have no proposals: their file does not carry the deadline.
        if (!semProposta && Funcoes::OnlyDigit(campo(q, u"PLIC_DATALIMENTRPROPOSTA"_s)).isEmpty())
            g.Log(
                u"Data de Limite das Propostas não pode ser vazio"_s,
                u"Entre no Módulo Compras > Menu Licitação > Abrir licitação por Solicitação. Licitação: "_s +
                    licitacaoDaLinha(q),
                r);
        // Any date or amount inside may throw. A throw skips the rest of this block but not the
        // appointment, lot and micro-enterprise fields written after it.
        protegido(g, r, [&] {
            ds.setString(u"PLIC_Data", Ret(u"D", campo(q, u"PLIC_DATA"_s), 10));
            if (!semProposta) {
                ds.setString(u"PLIC_Tipo", Ret(u"S", campo(q, u"PLIC_TIPO"_s), 1));
                ds.setString(u"PLIC_DataLimEntrProposta",
                             Ret(u"S", Ret(u"D", campo(q, u"PLIC_DATALIMENTRPROPOSTA"_s), 10), 10));
                ds.setString(u"PLIC_RegistroPreco", Ret(u"S", campo(q, u"PLIC_REGISTROPRECO"_s), 1));
            }
            // The legal reviewer's name and registration go out only when the document type reads
            // "O" after upper-casing and removing spaces, e.g. ' o '. Otherwise both fields stay
            // unset.
            if (campo(q, u"TIPOOAB"_s).toUpper().remove(u' ') == u"O"_s) {
                ds.setString(u"PLIC_NomeRespJuridico", Ret(u"S", campo(q, u"PLIC_NOMERESPJURIDICO"_s), 50));
                // Only the digits of the registration are kept, padded to 10. 'MT 1234' becomes
                // 0000001234.
                ds.setString(u"PLIC_NumOAB", StrZero(10, Funcoes::OnlyDigit(campo(q, u"PLIC_NUMOAB"_s))));
            }
            ds.setString(u"PLIC_ValorEstimado", Ret(u"V", campo(q, u"PLIC_VALORESTIMADO"_s), 2));
            // Always zero: no copy cost column is read.
            ds.setString(u"PLIC_ValorCustoCopia", u"0.00"_s);
            ds.setString(u"PLIC_Objeto", Ret(u"S", campo(q, u"PLIC_OBJETO"_s), 255));
            // The motive reuses the object text, cut to 120 characters instead of 255.
            if (semProposta)
                ds.setString(u"PLIC_Motivo", Ret(u"S", campo(q, u"PLIC_OBJETO"_s), 120));
        });
        // The appointment is written only when the commission has one. numeroPortaria can still
        // return empty and log, and in that case the field is written empty.
        if (!Fonte::vazio(q, u"CMPLIC_NUMPORTARIA"_s))
            ds.setString(u"CMPLIC_NumPortaria",
                         numeroPortaria(g, campo(q, u"CMPLIC_NUMPORTARIA"_s), campo(q, u"ANOPORTARIA"_s), r));
        ds.setString(u"PLIC_LoteItem", lote.loteItem);
        ds.setString(u"PLIC_ParaMicroEmpresa", Ret(u"I", campo(q, u"PLIC_PARAMICROEMPRESA"_s), 0));
    });
    a.fechar();
}

void PROC_LICIT_LOTE(Aplic2013 &g)
{
    Arquivo a(g, u"PROC_LICIT_LOTE"_s);
    if (!a.ok())
        return;
    Licitacoes l(g);
    // The detail rows, one per lot and item, are summed per lot.
    FragmentoSQL s{
        u"SELECT T.EMPRESA, T.NUMLIC, T.PLIC_NUMERO, T.ANOLICITACAO, T.MLIC_CODIGO, T.PROCLIC, "
        "T.PLIC_DATA, T.PLICLOTE_NUMEROLOTE, T.PLICLOTE_DESCRICAOLOTE, T.PLICLOTE_LOTEMICROEMPRESA, "
        "SUM(T.QUAN1) AS PLICLOTE_QUANTIDADEITEM, SUM(COALESCE(T.QUAN1 * CAST(T.VAMED1 AS "
        "NUMERIC(15,3)), 0)) AS PLICLOTE_VALESTIMADO FROM ("_s,
        {}};
    // The inner query has one row per tender, lot and item. Because F.ITEM is selected, DISTINCT
    // keeps apart two items of equal quantity and price, and each is summed once.
    s += fonte(
        g,
        u"A.PROCLIC, A.DATAE AS PLIC_DATA, C.LOTELIC AS PLICLOTE_NUMEROLOTE, C.DESCR AS "
        "PLICLOTE_DESCRICAOLOTE, C.MICROEMPRESA AS PLICLOTE_LOTEMICROEMPRESA, F.ITEM, F.QUAN1, F.VAMED1"_s,
        u" FROM CADLIC A LEFT JOIN CADLOTELIC C ON C.NUMLIC = A.NUMLIC LEFT JOIN CENTROCUSTO D ON "
        "D.CODCCUSTO = A.CODCCUSTO LEFT JOIN CADLICITACAO E ON E.NUMLIC = A.NUMLIC LEFT JOIN CADPROLIC F "
        "ON F.NUMLIC = A.NUMLIC AND C.LOTELIC = F.LOTELIC"_s,
        u"SELECT DISTINCT "_s);
    // Only tenders whose DISCR7 contains GLOBAL, and only rows with a lot, are kept. The outer
    // GROUP BY sums per lot. E.g. items of 10 at 2.5 and 4 at 1.0 give quantity 14 and value
    // 29.000. An item without VAMED1 adds 0 to the value, but its quantity still counts.
    s += u"AND TRIM(UPPER(A.DISCR7)) LIKE '%GLOBAL%' AND C.LOTELIC IS NOT NULL) T GROUP BY T.EMPRESA, "
         "T.NUMLIC, T.PLIC_NUMERO, T.ANOLICITACAO, T.MLIC_CODIGO, T.PROCLIC, T.PLIC_DATA, "
         "T.PLICLOTE_NUMEROLOTE, "
         "T.PLICLOTE_DESCRICAOLOTE, T.PLICLOTE_LOTEMICROEMPRESA ORDER BY T.NUMLIC, T.PLICLOTE_NUMEROLOTE"_s;
    // Counts the lot rows written, to tell an empty file apart after gravar returns.
    int lotes = 0;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        ++lotes;
        DataSet &ds = a.ds;
        chave(ds, q);
        const QString numlic = campo(q, u"NUMLIC"_s);
        // The raw lot column goes through Licitacoes::lote, so '007' is written as 7. A tender
        // whose lowest item has no lot writes 0.
        const Licitacoes::Lote lote = l.lote(numlic, campo(q, u"PLICLOTE_NUMEROLOTE"_s), r);
        ds.setString(u"PLIC_Situacao", Ret(u"I", l.situacao(numlic, campo(q, u"PLIC_NUMERO"_s), r), 0));
        // A lot without a description is logged, and the empty description is still written.
        if (Fonte::vazio(q, u"PLICLOTE_DESCRICAOLOTE"_s))
            g.Log(u"Descrição do Lote da Licitação Nº.: "_s + campo(q, u"PROCLIC"_s) +
                      u" não Informado e é necessário."_s,
                  u"Inclua o Lote nos itens em Compras > 04-Licitações > 04.03-Itens do Lote > Coluna Lote "
                  u"(Caso "
                  "não tenha lote cadastrado, será necessário cadastrar um antes)"_s,
                  r);
        ds.setString(u"PLICLOTE_NumeroLote", Ret(u"I", lote.numeroLote, 0));
        ds.setString(u"PLICLOTE_DescricaoLote", Ret(u"S", campo(q, u"PLICLOTE_DESCRICAOLOTE"_s), 255));
        ds.setString(u"PLICLOTE_LoteMicroEmpresa", Ret(u"S", campo(q, u"PLICLOTE_LOTEMICROEMPRESA"_s), 1));
        protegido(g, r, [&] {
            ds.setString(u"PLIC_Data", Ret(u"D", campo(q, u"PLIC_DATA"_s), 10));
            ds.setString(u"PLICLOTE_QuantidadeItem", Ret(u"V", campo(q, u"PLICLOTE_QUANTIDADEITEM"_s), 2));
            ds.setString(u"PLICLOTE_ValEstimado", Ret(u"V", campo(q, u"PLICLOTE_VALESTIMADO"_s), 2));
        });
    });
    // With no lot row at all, the run gets a warning instead of an error, logged against row 0.
    // The file is still closed below.
    if (lotes == 0) {
        g.Advertencia = true;
        g.Log(u"ADVERTÊNCIA: Não há Licitações por Lote."_s,
              u"Este XML não precisará ser gerado. Caso tenha Licitação por Lote, verifique no Compras > "
              "Licitações > Itens por Lote. Verifique se o lote foi informado nos Itens."_s,
              0);
    }
    a.fechar();
}

void ITEM_PROC_LICIT(Aplic2013 &g)
{
    // Needed here for the item number expression, and it also sets the label.
    const Agrupamento agrupamento(g);
    Arquivo a(g, u"ITEM_PROC_LICIT"_s);
    if (!a.ok())
        return;
    Licitacoes l(g);
    // The grouped number comes from CADPROLIC.ITEM_AG and the simple one from CADPROLIC.ITEM. The
    // tender's own rules choose between them, row by row.
    const QString item = agrupamento.numeroItem(u"A"_s, u"CADPROLIC.ITEM_AG"_s, u"CADPROLIC.ITEM"_s) +
                         u" AS IPLIC_NUMEROITEM"_s;
    // Used both in the outer SELECT and in its GROUP BY, so the two always list the same columns.
    // A column added here is grouped and selected at once.
    const QString comuns = u"T.EMPRESA, T.NUMLIC, T.PLIC_NUMERO, T.ANOLICITACAO, T.MLIC_CODIGO, T.PROCLIC, "
                           "T.PLIC_DATA, T.PLICLOTE_NUMEROLOTE, T.IPLIC_NUMEROITEM, T.IPLIC_DESCRICAOITEM, "
                           "T.ELDE_CODIGO, T.SELDE_CODIGO, T.DELDE_CODIGO, T.IPLIC_UNIDADEMEDIDA, "
                           "T.PLIC_ITEMMICROEMPRESA"_s;
    FragmentoSQL s{u"SELECT "_s + comuns +
                       u", SUM(T.QUAN1) AS IPLIC_QUANTIDADE, COALESCE(SUM(T.QUAN1 * CAST(T.VAMED1 AS "
                       "NUMERIC(15,3))), 0) AS IPLIC_VALORESTIMADO FROM ("_s,
                   {}};
    // DELDE_CODIGO is characters 10 and 11 of BALCO_TCE, or '00' when that is NULL. With '00' the
    // unit is forced to '99'; otherwise it is the TCE code of the product's unit, which can be
    // NULL.
    s += fonte(
        g,
        u"A.PROCLIC, A.DATAE AS PLIC_DATA, CADPROLIC.LOTELIC AS PLICLOTE_NUMEROLOTE, "_s + item +
            u", CADEST.DISC1 AS IPLIC_DESCRICAOITEM, CADPROLIC.ELEMENTO AS ELDE_CODIGO, CADPROLIC.DESDOBRO "
            "AS SELDE_CODIGO, COALESCE(SUBSTRING(CADPROLIC.BALCO_TCE FROM 10 FOR 2), '00') AS "
            "DELDE_CODIGO, CASE WHEN COALESCE(SUBSTRING(CADPROLIC.BALCO_TCE FROM 10 FOR 2), '00') = '00' "
            "THEN '99' ELSE CADUNIMEDIDA.TCEMT_COD END AS IPLIC_UNIDADEMEDIDA, CADPROLIC.MICROEMPRESA AS "
            "PLIC_ITEMMICROEMPRESA, CADPROLIC.ITEM, CADPROLIC.QUAN1, CADPROLIC.VAMED1"_s,
        u" FROM CADPROLIC INNER JOIN CADLIC A ON A.NUMLIC = CADPROLIC.NUMLIC INNER JOIN CADEST ON "
        "CADEST.CADPRO = CADPROLIC.CADPRO LEFT JOIN DESDIS ON DESDIS.FICHA = CADPROLIC.FICHA LEFT JOIN "
        "CENTROCUSTO D ON D.CODCCUSTO = A.CODCCUSTO LEFT JOIN CADUNIMEDIDA ON CADUNIMEDIDA.SIGLA = "
        "CADEST.UNID1 LEFT JOIN CADLICITACAO E ON E.NUMLIC = A.NUMLIC"_s);
    // Grouping by item number merges items that share a grouped number and also match in
    // description, elements and unit. E.g. two items of group 2 with quantities 5 and 7 become one
    // item 2 of quantity 12.
    s += u") T GROUP BY "_s + comuns + u" ORDER BY T.PROCLIC, T.IPLIC_NUMEROITEM, T.NUMLIC"_s;
    // Two-digit modality codes whose items are written without the element, sub-element and
    // breakdown codes.
    static const QStringList kSemElemento{u"07"_s, u"14"_s, u"20"_s};
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        DataSet &ds = a.ds;
        chave(ds, q);
        const QString numlic = campo(q, u"NUMLIC"_s);
        const Licitacoes::Lote lote = l.lote(numlic, campo(q, u"PLICLOTE_NUMEROLOTE"_s), r);
        ds.setString(u"PLIC_Situacao", Ret(u"I", l.situacao(numlic, campo(q, u"PLIC_NUMERO"_s), r), 0));
        QString unidade = campo(q, u"IPLIC_UNIDADEMEDIDA"_s);
        // A blank unit becomes "09" with a warning. g.Advertencia marks the run as having
        // warnings, and the row is still written.
        if (unidade.trimmed().isEmpty()) {
            g.Advertencia = true;
            g.Log(
                u"ADVERTÊNCIA: Unidade de Medida do TCE não informado para o item "_s +
                    campo(q, u"IPLIC_DESCRICAOITEM"_s) + u" (Será colocado a Unidade 09-Unidade no campo)"_s,
                u"Para colocar a Unidade certa entre no Módulo Compras e clique no Menu “Cadastros "
                u"Auxiliares > "
                "Produtos > Cadastro de Unidades de Medida > Campo Unidade de Medida (TCE-MT)” e verifique!!!"_s,
                r);
            unidade = u"09"_s;
        } else {
            // A code such as '9' is padded to '09'.
            unidade = StrZero(2, unidade);
        }
        ds.setString(u"PLICLOTE_NumeroLote", Ret(u"I", lote.numeroLote, 0));
        ds.setString(u"IPLIC_NumeroItem", Ret(u"I", campo(q, u"IPLIC_NUMEROITEM"_s), 0));
        ds.setString(u"IPLIC_DescricaoItem", Ret(u"S", campo(q, u"IPLIC_DESCRICAOITEM"_s), 255));
        if (!kSemElemento.contains(StrZero(2, campo(q, u"MLIC_CODIGO"_s)))) {
            ds.setString(u"ELDE_Codigo", Ret(u"S", campo(q, u"ELDE_CODIGO"_s), 2));
            ds.setString(u"SELDE_Codigo", Ret(u"S", campo(q, u"SELDE_CODIGO"_s), 2));
            ds.setString(u"DELDE_Codigo", Ret(u"S", campo(q, u"DELDE_CODIGO"_s), 2));
        }
        ds.setString(u"IPLIC_UnidadeMedida", unidade);
        // numeroLote is "0" when the tender's lowest item has no lot, or when the row's lot has no
        // digit. Only then is the item's micro-enterprise flag written, with a blank value
        // becoming "N".
        if (lote.numeroLote == u"0"_s) {
            const QString micro = campo(q, u"PLIC_ITEMMICROEMPRESA"_s);
            ds.setString(u"IPLIC_ItemMicroEmpresa", micro.trimmed().isEmpty() ? u"N"_s : Ret(u"S", micro, 1));
        }
        // The item date and the two sums are the only conversions that can fail here.
        protegido(g, r, [&] {
            ds.setString(u"PLIC_Data", Ret(u"D", campo(q, u"PLIC_DATA"_s), 10));
            ds.setString(u"IPLIC_Quantidade", Ret(u"V", campo(q, u"IPLIC_QUANTIDADE"_s), 2));
            ds.setString(u"IPLIC_ValEstimado", Ret(u"V", campo(q, u"IPLIC_VALORESTIMADO"_s), 2));
        });
    });
    a.fechar();
}

void PARTICIPANTE_PROC_LICIT(Aplic2013 &g)
{
    Arquivo a(g, u"PARTICIPANTE_PROC_LICIT"_s);
    if (!a.ok())
        return;
    // PTPLIC_TIPO is the constant '2' for every participant. The inner join to DESFOR drops
    // participants whose supplier code has no DESFOR row.
    FragmentoSQL s =
        fonte(g, u"DESFOR.INSMF AS CG_IDENTIFICACAO, '2' AS PTPLIC_TIPO, A.NUMPRO"_s,
              u" FROM PROLICS INNER JOIN CADLIC A ON A.NUMLIC = PROLICS.NUMLIC INNER JOIN DESFOR ON "
              "DESFOR.CODIF = PROLICS.CODIF LEFT JOIN CENTROCUSTO D ON D.CODCCUSTO = A.CODCCUSTO LEFT JOIN "
              "CADLICITACAO E ON E.NUMLIC = A.NUMLIC "_s,
              u"SELECT DISTINCT "_s);
    // Only participants of the tender's latest session in CADLIC_SESSAO are kept. A tender with no
    // session row makes MAX NULL, so none of its participants match.
    s += u"AND PROLICS.SESSAO = (SELECT MAX(S.SESSAO) FROM CADLIC_SESSAO S WHERE S.NUMLIC = A.NUMLIC) "
         "ORDER BY A.NUMPRO, A.NUMLIC, DESFOR.INSMF"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        DataSet &ds = a.ds;
        chave(ds, q);
        // The identification is masked and then cut to 20.
        ds.setString(u"CG_Identificacao",
                     Ret(u"S", Funcoes::MascaraCnpjCpfCei(campo(q, u"CG_IDENTIFICACAO"_s)), 20));
        ds.setString(u"PTPLIC_Tipo", Ret(u"S", campo(q, u"PTPLIC_TIPO"_s), 1));
        // Written empty: no DAM number is read.
        ds.setString(u"PPLIC_NumDAMCustoCopiaEdital", QString());
    });
    a.fechar();
}

void PARTICIPANTE_PROC_LICIT_CERTID(Aplic2013 &g)
{
    Arquivo a(g, u"PARTICIPANTE_PROC_LICIT_CERTID"_s);
    if (!a.ok())
        return;
    FragmentoSQL s = fonte(
        g,
        u"DESFOR.INSMF AS CG_IDENTIFICACAO, A.NUMPRO, EXTRACT(MONTH FROM A.DATAE) AS MESLICITACAO, "
        u"M.DOCNUMCRC AS "
        "CERTP_NUMERO, M.TIPOCERT_TCE AS TCERT_CODIGO, M.DATAEMICRC AS CERTP_DATAEMISSAO, M.DATAFIM AS "
        "CERTP_DATAVALIDADE, M.CODCRC"_s,
        u" FROM PROLICS INNER JOIN CADLIC A ON A.NUMLIC = PROLICS.NUMLIC INNER JOIN DESFOR ON DESFOR.CODIF = "
        "PROLICS.CODIF INNER JOIN DESFORCRC_LIC N ON N.NUMLIC = PROLICS.NUMLIC AND N.SESSAO = PROLICS.SESSAO "
        "AND N.CODIF = PROLICS.CODIF INNER JOIN DESFORCRC M ON M.CODCRC = N.CODCRC LEFT JOIN CENTROCUSTO D "
        "ON "
        "D.CODCCUSTO = A.CODCCUSTO LEFT JOIN CADLICITACAO E ON E.NUMLIC = A.NUMLIC "_s,
        u"SELECT DISTINCT "_s);
    // The same latest-session rule as for participants. Each participant and certificate gives a
    // row, ordered last by certificate code.
    s += u"AND PROLICS.SESSAO = (SELECT MAX(S.SESSAO) FROM CADLIC_SESSAO S WHERE S.NUMLIC = A.NUMLIC) "
         "ORDER BY A.NUMPRO, A.NUMLIC, DESFOR.INSMF, M.CODCRC"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        DataSet &ds = a.ds;
        chave(ds, q);
        // Unlike the other PDF names, the sequence is the tender number padded to five, so all
        // certificates of one tender share one file name. E.g. tender 12 of March 2013 gives
        // CERTP_201303_00012.PDF, 22 characters, the width written below.
        const QString sequencia = StrZero(5, campo(q, u"PLIC_NUMERO"_s));
        const QString pdf = u"CERTP_"_s + campo(q, u"ANOLICITACAO"_s) +
                            StrZero(2, campo(q, u"MESLICITACAO"_s)) + u'_' + sequencia + u".PDF"_s;
        const QString licitacao = licitacaoDaLinha(q);
        a.documento(
            pdf, sequencia,
            u"Arquivo "_s + g.Caminho + g.Pasta + pdf +
                u" referente ao texto de Participantes de Processo Licitatório não encontrado (Licitação "
                "n.º "_s +
                licitacao + u')',
            u"Módulo Compras > 04-Licitações > 04.10-Documentos Personalizados > 04.10.01-Imprimir "
            "Documentos (Certidão) para Licitação"_s);
        const QString participante = campo(q, u"CG_IDENTIFICACAO"_s);
        // Shared tail of both warnings below, naming the participant and the tender.
        const QString continuacao = u" com CNPJ \""_s + participante + u"\" da Licitação Nº.: "_s +
                                    licitacao + u" não Informado e é obrigatório conforme Layout do APLIC."_s;
        QString numero = campo(q, u"CERTP_NUMERO"_s).trimmed();
        // A blank certificate number is only a warning: the row is still written with the number
        // empty.
        if (numero.isEmpty()) {
            g.Advertencia = true;
            g.Log(
                u"Numero da Certidão do Participante"_s + continuacao,
                u"Compras > 04 - Licitações > 04.04 - Fases da Licitação > 04.04.06 - Documento dos Proponentes"_s,
                r);
        } else {
            // E.g. '123' becomes 22 zeros and then 123. rightJustified does not cut a longer
            // number; only Ret below limits it to 25.
            numero = numero.rightJustified(25, u'0');
        }
        // A missing certificate type is likewise a warning, and the empty value is written.
        if (Fonte::vazio(q, u"TCERT_CODIGO"_s)) {
            g.Advertencia = true;
            g.Log(
                u"Tipo CRC da Certidão do Participante"_s + continuacao,
                u"Compras > 05 - Cadastros Auxiliares > 05.02 - Fases da Licitação > 05.02.02 - Certidão de "
                "Registro Cadastral dos Fornecedores"_s,
                r);
        }
        ds.setString(u"CG_Identificacao", Ret(u"S", Funcoes::MascaraCnpjCpfCei(participante), 20));
        ds.setString(u"CERTP_Numero", Ret(u"S", numero, 25));
        ds.setString(u"TCERT_Codigo", Ret(u"S", campo(q, u"TCERT_CODIGO"_s), 2));
        // Issue and validity dates are the only conversions here. A failure skips the validity
        // date if the issue date threw first.
        protegido(g, r, [&] {
            ds.setString(u"CERTP_DataEmissao", Ret(u"D", campo(q, u"CERTP_DATAEMISSAO"_s), 10));
            ds.setString(u"CERTP_DataValidade", Ret(u"D", campo(q, u"CERTP_DATAVALIDADE"_s), 10));
        });
        ds.setString(u"CERTP_NomeArqPDF", Ret(u"S", pdf, 22));
    });
    a.fechar();
}

/// The final result of the tenders of the date (`CADPRO_FINAL`) with the proposal `P` of its last
/// session, the tender's item `CADPROLIC`, the tender `A`, the supplier and the product: the FROM of
/// the participation and subcontracting files. The entity is that of the item's cost centre, else
/// that of the first item of the same lot, else the installation's.
const QString kResultado =
    u" FROM CADPRO_FINAL LEFT JOIN CADPRO_PROPOSTA P ON P.NUMLIC = CADPRO_FINAL.NUMLIC AND P.SESSAO = "
    "CADPRO_FINAL.ULT_SESSAO AND P.CODIF = CADPRO_FINAL.CODIF AND P.ITEMP = CADPRO_FINAL.ITEMP LEFT JOIN "
    "CADPROLIC ON CADPROLIC.NUMLIC = CADPRO_FINAL.NUMLIC AND CADPROLIC.ITEM = P.ITEM LEFT JOIN CADLIC A ON "
    "A.NUMLIC = CADPRO_FINAL.NUMLIC LEFT JOIN DESFOR ON DESFOR.CODIF = CADPRO_FINAL.CODIF LEFT JOIN CADEST "
    "ON "
    "CADEST.CADPRO = CADPROLIC.CADPRO LEFT JOIN CENTROCUSTO D ON D.CODCCUSTO = CADPROLIC.CODCCUSTO LEFT JOIN "
    "CADLICITACAO E ON E.NUMLIC = A.NUMLIC LEFT JOIN PROLICS ON PROLICS.NUMLIC = CADPRO_FINAL.NUMLIC AND "
    "PROLICS.SESSAO = CADPRO_FINAL.ULT_SESSAO AND PROLICS.CODIF = CADPRO_FINAL.CODIF "_s;

/// The entity column of a source over kResultado.
const QString kEmpresaResultado =
    u"COALESCE(D.EMPRESA, (SELECT FIRST 1 CC.EMPRESA FROM CADPROLIC PI LEFT JOIN CENTROCUSTO CC ON "
    "CC.CODCCUSTO = PI.CODCCUSTO WHERE PI.NUMLIC = CADPRO_FINAL.NUMLIC AND COALESCE(PI.LOTELIC, '') = "
    "COALESCE(P.LOTELIC, '') ORDER BY PI.ITEM), (SELECT CADCLI.EMPRESA FROM CADCLI)) AS EMPRESA"_s;

/// The start of a source over kResultado, as `fonte` does over the tender.
FragmentoSQL fonteResultado(const Aplic2013 &g, const QString &colunas, const QString &origem)
{
    // DISTINCT here means the callers' outer GROUP BY sums each supplier and item row once, even
    // when PROLICS or other joins repeat it.
    FragmentoSQL s{u"SELECT DISTINCT "_s + kEmpresaResultado + u", A.NUMLIC, "_s +
                       Numeracao::colunasChaveLicitacao(u"A", u"E") + u", "_s + colunas + origem,
                   {}};
    s += enviadas(g);
    // Only final results of the tender's latest session are kept: CADPRO_FINAL.ULT_SESSAO must
    // equal the MAX in CADLIC_SESSAO.
    s +=
        u"AND CADPRO_FINAL.ULT_SESSAO = (SELECT MAX(S.SESSAO) FROM CADLIC_SESSAO S WHERE S.NUMLIC = A.NUMLIC) "_s;
    return s;
}

/// The columns the two participation files share, over kResultado (one row per supplier and item).
const QString kParticipacao =
    u"A.PROCLIC, A.DATAE AS PLIC_DATA, P.LOTELIC AS PLICLOTE_NUMEROLOTE, DESFOR.INSMF AS CG_IDENTIFICACAO, "
    "CADPRO_FINAL.CODIF, CADPRO_FINAL.ITEMP, CASE WHEN CADPRO_FINAL.SUBEM = '1' THEN 'S' ELSE 'N' END AS "
    "VENCEDOR, A.DTHOM AS PLIC_DATASITUACAOPLS, CASE WHEN A.COMP IN (0, 1, 2, 3) THEN '5' ELSE '6' END AS "
    "PLIC_SITUACAOPLS, A.DTENV AS DATAPROPOSTA, CASE WHEN CADEST.TIPOPRO = 'S' OR (SELECT FIRST 1 EP.TIPOPRO "
    "FROM CADPROLIC PP INNER JOIN CADEST EP ON EP.CADPRO = PP.CADPRO WHERE PP.NUMLIC = CADPRO_FINAL.NUMLIC "
    "AND "
    "COALESCE(PP.LOTELIC, '') = COALESCE(P.LOTELIC, '') ORDER BY PP.ITEM) = 'S' THEN '1' ELSE '2' END AS "
    "TIPOPARTICIPACAO, CASE WHEN PROLICS.STATUS = 'A' THEN 'S' ELSE 'N' END AS HABILITADO, CASE WHEN "
    "A.MICROEMPRESA = '0' THEN 'A' WHEN A.MICROEMPRESA = '1' THEN 'N' ELSE 'S' END AS SANEAMMICROEMPRESA, "
    "CASE WHEN A.TLANCE = '%' THEN '2' ELSE '1' END AS TIPOVALOR"_s;
// The kParticipacao columns under the alias T, without ITEMP. Leaving ITEMP out lets the lot file
// sum all items of a supplier in a lot. The item file adds IPLIC_NUMEROITEM back to its grouping.
const QString kParticipacaoGrupo =
    u"T.EMPRESA, T.NUMLIC, T.PLIC_NUMERO, T.ANOLICITACAO, T.MLIC_CODIGO, T.PROCLIC, T.PLIC_DATA, "
    "T.PLICLOTE_NUMEROLOTE, T.CG_IDENTIFICACAO, T.CODIF, T.VENCEDOR, T.PLIC_DATASITUACAOPLS, "
    "T.PLIC_SITUACAOPLS, "
    "T.DATAPROPOSTA, T.TIPOPARTICIPACAO, T.HABILITADO, T.SANEAMMICROEMPRESA, T.TIPOVALOR"_s;

/// The fields the two participation files share; `prefixo` is that of their own fields, `prefere`
/// the name of their micro-enterprise preference, `valores`
/// writes the percentages and values when the participant is a winner or qualified.
template <typename F>
void camposParticipacao(Aplic2013 &g, Licitacoes &l, DataSet &ds, const ConsultaGeral &q, int r,
                        const QString &prefixo, const QString &prefere, F valores)
{
    // The key and situation come first, written the same way as in the other tender files.
    chave(ds, q);
    const QString numlic = campo(q, u"NUMLIC"_s);
    // The lot number is normalised through Licitacoes::lote exactly as in the lot and item files,
    // so the records match them.
    const Licitacoes::Lote lote = l.lote(numlic, campo(q, u"PLICLOTE_NUMEROLOTE"_s), r);
    ds.setString(u"PLIC_Situacao", Ret(u"I", l.situacao(numlic, campo(q, u"PLIC_NUMERO"_s), r), 0));
    // The three flags are trimmed once, because they are compared below as well as written.
    const QString vencedor = campo(q, u"VENCEDOR"_s).trimmed();
    const QString habilitado = campo(q, u"HABILITADO"_s).trimmed();
    const QString tipoValor = campo(q, u"TIPOVALOR"_s).trimmed();
    ds.setString(u"PLICLOTE_NumeroLote", Ret(u"I", lote.numeroLote, 0));
    ds.setString(u"CG_Identificacao",
                 Ret(u"S", Funcoes::MascaraCnpjCpfCei(campo(q, u"CG_IDENTIFICACAO"_s)), 20));
    // The field names are built from `prefixo`, e.g. "PCPLIC_" gives PCPLIC_Vencedor.
    ds.setString(QString(prefixo + u"Vencedor"_s), Ret(u"S", vencedor, 1));
    ds.setString(u"PLIC_SituacaoPLS", Ret(u"I", campo(q, u"PLIC_SITUACAOPLS"_s), 0));
    ds.setString(QString(prefixo + u"TipoParticipacao"_s), Ret(u"S", campo(q, u"TIPOPARTICIPACAO"_s), 1));
    ds.setString(QString(prefixo + u"Habilitado"_s), Ret(u"S", habilitado, 1));
    ds.setString(QString(prefixo + u"TipoValor"_s), Ret(u"S", tipoValor, 1));
    protegido(g, r, [&] {
        ds.setString(u"PLIC_Data", Ret(u"D", campo(q, u"PLIC_DATA"_s), 10));
        ds.setString(u"PLIC_DataSituacaoPLS", Ret(u"D", campo(q, u"PLIC_DATASITUACAOPLS"_s), 10));
        ds.setString(QString(prefixo + u"DataProposta"_s), Ret(u"D", campo(q, u"DATAPROPOSTA"_s), 10));
        // A supplier counts when it is the winner or qualified. E.g. VENCEDOR 'N', HABILITADO 'S'
        // and TIPOVALOR '1' call valores(false, true), so amounts are written but not percentages.
        // A supplier that is neither gets neither.
        const bool conta = vencedor == u"S"_s || habilitado == u"S"_s;
        // valores runs inside protegido, so a failed amount conversion is logged like the dates.
        valores(conta && (tipoValor == u"2"_s || tipoValor == u"3"_s), conta && tipoValor == u"1"_s);
    });
    // Only winners get the preference field, set to "N". Other participants leave it unset.
    if (vencedor == u"S"_s)
        ds.setString(prefere, u"N"_s);
}

void PARTICIPACAO_PROC_LICIT_ITEM(Aplic2013 &g)
{
    const Agrupamento agrupamento(g);
    Arquivo a(g, u"PARTICIPACAO_PROC_LICIT_ITEM"_s);
    if (!a.ok())
        return;
    Licitacoes l(g);
    // The bids of the last round with a value, of the proposal's session.
    const QString lance =
        u"(SELECT SUM(L.%1) FROM CADPRO_LANCE L WHERE L.NUMLIC = P.NUMLIC AND L.SESSAO = "
        "P.SESSAO AND L.CODIF = P.CODIF AND L.ITEMP = P.ITEMP AND L.RODADA = (SELECT MAX(L2.RODADA) "
        "FROM CADPRO_LANCE L2 WHERE L2.NUMLIC = P.NUMLIC AND L2.SESSAO = P.SESSAO AND L2.CODIF = "
        "P.CODIF AND L2.ITEMP = P.ITEMP AND L2.VATOL > 0))"_s;
    // %1 names the CADPRO column summed for the same tender, latest session, supplier and item.
    // Two copies are made: one for the percentage, one for the original value.
    const QString proposta =
        u"(SELECT SUM(O.%1) FROM CADPRO O WHERE O.NUMLIC = CADPRO_FINAL.NUMLIC AND "
        "O.ULT_SESSAO = CADPRO_FINAL.ULT_SESSAO AND O.CODIF = CADPRO_FINAL.CODIF AND O.ITEMP = "
        "CADPRO_FINAL.ITEMP)"_s;
    // The sums are cast to text, so the percentages and quantity keep the database's decimal form
    // for Ret.
    FragmentoSQL s{
        u"SELECT "_s + kParticipacaoGrupo +
            u", T.IPLIC_NUMEROITEM, CAST(SUM(T.QUAN1) AS VARCHAR(30)) AS QUANTIDADECOTADA, "
            "CAST(SUM(T.PERC) AS VARCHAR(30)) AS PERCENTUALPROPOSTAORIG, SUM(T.VATO1) AS "
            "VALORPROPOSTAORIGINAL, CAST(SUM(T.PERCL) AS VARCHAR(30)) AS PERCENTUAL, SUM(T.VATOL) AS "
            "VALORCOTADO FROM ("_s,
        {}};
    // For the simple number this file uses the final result's ITEMP, not CADPROLIC.ITEM as in the
    // item file.
    s += fonteResultado(
        g,
        kParticipacao + u", "_s +
            agrupamento.numeroItem(u"A"_s, u"CADPROLIC.ITEM_AG"_s, u"CADPRO_FINAL.ITEMP"_s) +
            u" AS IPLIC_NUMEROITEM, P.QUAN1, "_s + proposta.arg(u"PERC"_s) + u" AS PERC, "_s +
            proposta.arg(u"VATO1"_s) + u" AS VATO1, "_s + lance.arg(u"PERCL"_s) + u" AS PERCL, "_s +
            lance.arg(u"VATOL"_s) + u" AS VATOL"_s,
        kResultado + u"LEFT JOIN CADPRO_STATUS ON CADPRO_STATUS.NUMLIC = P.NUMLIC AND CADPRO_STATUS.SESSAO = "
                     "P.SESSAO AND CADPRO_STATUS.ITEMP = P.ITEMP"_s);
    // Global tenders are left to the lot file. Items whose status ACEITO is 'F' are dropped; a
    // NULL status, or no status row, is kept.
    s += u"AND TRIM(UPPER(COALESCE(A.DISCR7, ''))) NOT LIKE '%GLOBAL%' AND (CADPRO_STATUS.ACEITO <> 'F' OR "
         "CADPRO_STATUS.ACEITO IS NULL)) T GROUP BY "_s +
         kParticipacaoGrupo +
         u", T.IPLIC_NUMEROITEM ORDER BY T.PROCLIC, T.NUMLIC, T.PLICLOTE_NUMEROLOTE, "
         "T.IPLIC_NUMEROITEM, T.CG_IDENTIFICACAO"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        DataSet &ds = a.ds;
        // The item number is set before the shared fields, outside protegido.
        ds.setString(u"IPLIC_NumeroItem", Ret(u"I", campo(q, u"IPLIC_NUMEROITEM"_s), 0));
        camposParticipacao(
            g, l, ds, q, r, u"PCPLIC_"_s, u"PCPLIC_PrefereMicroempresa"_s,
            [&](bool percentuais, bool valores) {
                if (percentuais) {
                    ds.setString(u"PCPLIC_Percentual", Ret(u"S", campo(q, u"PERCENTUAL"_s), 6));
                    ds.setString(u"PCPLIC_PercentualPropostaOrig",
                                 Ret(u"S", campo(q, u"PERCENTUALPROPOSTAORIG"_s), 6));
                }
                if (valores) {
                    // The text cast of the quantity has a point as its decimal separator, which is
                    // turned into a comma before Ret converts it.
                    ds.setString(u"PCPLIC_QuantidadeCotada",
                                 Ret(u"V", campo(q, u"QUANTIDADECOTADA"_s).replace(u'.', u','), 2));
                    ds.setString(u"PCPLIC_ValorCotado", Ret(u"V", campo(q, u"VALORCOTADO"_s), 2));
                    ds.setString(u"PCPLIC_ValorPropostaOriginal",
                                 Ret(u"V", campo(q, u"VALORPROPOSTAORIGINAL"_s), 2));
                }
            });
        // Written for every participant, whether or not it counts.
        ds.setString(u"PCPLIC_SaneamMicroempresa", Ret(u"S", campo(q, u"SANEAMMICROEMPRESA"_s), 1));
    });
    a.fechar();
}

void PARTICIPACAO_PROC_LICIT_LOTE(Aplic2013 &g)
{
    Arquivo a(g, u"PARTICIPACAO_PROC_LICIT_LOTE"_s);
    if (!a.ok())
        return;
    Licitacoes l(g);
    FragmentoSQL s{
        u"SELECT "_s + kParticipacaoGrupo +
            u", CAST(SUM(COALESCE(T.PERCF, 0)) AS VARCHAR(30)) AS PERCENTUAL, SUM(COALESCE(T.VATOF, 0)) "
            "AS VALORCOTADO FROM ("_s,
        {}};
    // The lot file reads the final percentage and value per item, PERCF and VATOF, and sums them
    // per supplier and lot.
    s += fonteResultado(g, kParticipacao + u", CADPRO_FINAL.PERCF, CADPRO_FINAL.VATOF"_s, kResultado);
    // Only tenders whose DISCR7 contains GLOBAL. This is the complement of the item file's NOT
    // LIKE test, so a tender goes to exactly one of the two participation files.
    s += u"AND TRIM(UPPER(A.DISCR7)) LIKE '%GLOBAL%') T GROUP BY "_s + kParticipacaoGrupo +
         u" ORDER BY T.PROCLIC, T.NUMLIC, T.PLICLOTE_NUMEROLOTE, T.CG_IDENTIFICACAO"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        DataSet &ds = a.ds;
        camposParticipacao(
            g, l, ds, q, r, u"PCPLICLOTE_"_s, u"PCPLICLOTE_PrefereMicroEmpresa"_s,
            [&](bool percentuais, bool valores) {
                if (percentuais) {
                    ds.setString(u"PCPLICLOTE_Percentual", Ret(u"S", campo(q, u"PERCENTUAL"_s), 6));
                    // Both percentage fields take the same summed final percentage.
                    ds.setString(u"PCPLICLOTE_PercPropostaOrig", Ret(u"S", campo(q, u"PERCENTUAL"_s), 6));
                }
                if (valores) {
                    ds.setString(u"PCPLICLOTE_ValorCotado", Ret(u"V", campo(q, u"VALORCOTADO"_s), 2));
                    // Both value fields take the same summed final value.
                    ds.setString(u"PCPLICLOTE_ValorPropostaOrig", Ret(u"V", campo(q, u"VALORCOTADO"_s), 2));
                }
            });
        ds.setString(u"PCPLICLOTE_SaneamMicroEmpresa", Ret(u"S", campo(q, u"SANEAMMICROEMPRESA"_s), 1));
    });
    a.fechar();
}

void COMISSAO_PROC_LICIT(Aplic2013 &g)
{
    // Opened with Arquivo::Entidades::Todas, unlike the tender files. Its query selects no EMPRESA
    // column.
    Arquivo a(g, u"COMISSAO_PROC_LICIT"_s, Arquivo::Entidades::Todas);
    if (!a.ok())
        return;
    // DISTINCT gives one row per appointment number, year and date among the commissions linked to
    // a tender of the date. A commission serving several tenders is written once.
    FragmentoSQL s{
        u"SELECT DISTINCT A.PORTARIA AS CMPLIC_NUMPORTARIA, EXTRACT(YEAR FROM A.DATA) AS ANOPORTARIA, "
        "A.DATA AS CMPLIC_DATAPORTARIA FROM COMISSAO A INNER JOIN LICITCOMISS B ON "
        "B.CODCOMISS = A.CODCOMISS INNER JOIN CADLIC C ON C.NUMLIC = B.NUMLIC"_s,
        {}};
    s += enviadas(g, u"C"_s);
    // Appointment date, then number.
    s += u"ORDER BY 3, 1"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        DataSet &ds = a.ds;
        // The row number, padded to five, gives each appointment its own PDF.
        const QString sequencia = Funcoes::IntZero(5, r);
        // E.g. 2013, month 05 and row 1 give CMPLIC_201305_00001.PDF, 23 characters, the width
        // written below.
        const QString pdf = u"CMPLIC_"_s + g.Ano + g.DTemp.mid(3, 2) + u'_' + sequencia + u".PDF"_s;
        // Computed before the document check so its message names the number. It is empty, and
        // already logged, when the number is unreadable.
        const QString numero =
            numeroPortaria(g, campo(q, u"CMPLIC_NUMPORTARIA"_s), campo(q, u"ANOPORTARIA"_s), r);
        a.documento(pdf, sequencia,
                    u"Arquivo "_s + g.Caminho + g.Pasta + pdf +
                        u" referente Portaria de Comissão de Licitação n.º "_s + numero +
                        u" não encontrado"_s,
                    QString());
        ds.setString(u"CMPLIC_NumPortaria", numero);
        protegido(g, r, [&] {
            ds.setString(u"CMPLIC_DataPortaria", Ret(u"D", campo(q, u"CMPLIC_DATAPORTARIA"_s), 10));
        });
        ds.setString(u"CMPLIC_NomeArqPDF", Ret(u"S", pdf, 23));
    });
    a.fechar();
}

void MEMBRO_COMISSAO_PROC_LICIT(Aplic2013 &g)
{
    Arquivo a(g, u"MEMBRO_COMISSAO_PROC_LICIT"_s, Arquivo::Entidades::Todas);
    if (!a.ok())
        return;
    // The function code comes from CARGO prefixes: 'PREG' and 'PRESID' both give '2', 'SECRET'
    // gives '3', and anything else gives '1'. The type is always '1', and the sequential number is
    // the member's CODIGO.
    FragmentoSQL s{
        u"SELECT DISTINCT B.PORTARIA AS CMPLIC_NUMPORTARIA, EXTRACT(YEAR FROM B.DATA) AS ANOPORTARIA, "
        "'1' AS MCMPLIC_TIPO, A.CODIGO AS MCMPLIC_NUMSEQUENCIAL, CASE WHEN A.CARGO LIKE 'PREG%' THEN '2' "
        "WHEN A.CARGO LIKE 'SECRET%' THEN '3' WHEN A.CARGO LIKE 'PRESID%' THEN '2' ELSE '1' END AS "
        "MCMPLIC_FUNCAO, A.CPF, A.NOME AS MCMPLIC_NOME FROM MEMBROS A INNER JOIN COMISSAO B ON "
        "B.CODCOMISS = A.CODCOMISS INNER JOIN LICITCOMISS C ON C.CODCOMISS = B.CODCOMISS INNER JOIN "
        "CADLIC D ON D.NUMLIC = C.NUMLIC"_s,
        {}};
    s += enviadas(g, u"D"_s);
    // Only appointments whose year equals CADCLI.MEXER are kept. Members are ordered by their
    // code.
    s += u"AND EXTRACT(YEAR FROM B.DATA) = (SELECT CADCLI.MEXER FROM CADCLI) ORDER BY A.CODIGO"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        DataSet &ds = a.ds;
        // Each member row repeats its appointment's number, converted and checked as in
        // COMISSAO_PROC_LICIT.
        ds.setString(u"CMPLIC_NumPortaria",
                     numeroPortaria(g, campo(q, u"CMPLIC_NUMPORTARIA"_s), campo(q, u"ANOPORTARIA"_s), r));
        ds.setString(u"MCMPLIC_Tipo", Ret(u"S", campo(q, u"MCMPLIC_TIPO"_s), 1));
        ds.setString(u"MCMPLIC_NumSequencial", Ret(u"I", campo(q, u"MCMPLIC_NUMSEQUENCIAL"_s), 0));
        ds.setString(u"MCMPLIC_Funcao", Ret(u"S", campo(q, u"MCMPLIC_FUNCAO"_s), 1));
        // Only the CPF's digits are masked, so stored punctuation does not affect the result.
        ds.setString(u"CG_Identificacao",
                     Ret(u"S", Funcoes::MascaraCnpjCpfCei(Funcoes::OnlyDigit(campo(q, u"CPF"_s))), 20));
    });
    a.fechar();
}

void CONVIDADO_PROC_LICIT(Aplic2013 &g)
{
    Arquivo a(g, u"CONVIDADO_PROC_LICIT"_s);
    if (!a.ok())
        return;
    // The number of an invitation letter holds the invited supplier's code.
    FragmentoSQL s{
        u"SELECT DISTINCT COALESCE(D.EMPRESA, (SELECT CADCLI.EMPRESA FROM CADCLI)) AS EMPRESA, B.NUMLIC, "_s +
            Numeracao::colunasChaveLicitacao(u"B", u"E") +
            u", C.CODIF, EXTRACT(MONTH FROM B.DATAE) AS MESLICITACAO, C.INSMF AS CG_IDENTIFICACAO, "
            "A.DATADOC AS CVLIC_DATARECCONVITE FROM DOCUMENTOS_RTF A INNER JOIN CADLIC B ON B.NUMLIC = "
            "A.NUMLIC INNER JOIN DESFOR C ON CAST(C.CODIF AS VARCHAR(20)) = TRIM(A.NUMERO) LEFT JOIN "
            "CENTROCUSTO D ON D.CODCCUSTO = B.CODCCUSTO LEFT JOIN CADLICITACAO E ON E.NUMLIC = B.NUMLIC"_s,
        {}};
    s += enviadas(g, u"B"_s);
    // Only documents of TIPO 6 or 7 are read. Positions 2 and 6 are NUMLIC and CODIF, so
    // invitations are ordered by tender, then supplier.
    s += u"AND A.TIPO IN (6,7) ORDER BY 2, 6"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        DataSet &ds = a.ds;
        chave(ds, q);
        const QString sequencia = Funcoes::IntZero(5, r);
        // The year is padded to four. E.g. 2013, month 03 and row 1 give CVLIC_201303_00001.PDF,
        // 22 characters, the width written below.
        const QString pdf = u"CVLIC_"_s + StrZero(4, campo(q, u"ANOLICITACAO"_s)) +
                            StrZero(2, campo(q, u"MESLICITACAO"_s)) + u'_' + sequencia + u".PDF"_s;
        a.documento(pdf, sequencia,
                    u"Arquivo "_s + g.Caminho + g.Pasta + pdf + u" referente ao Convite da Licitação n.º "_s +
                        licitacaoDaLinha(q) + u" não encontrado"_s,
                    QString());
        // The supplier is the one whose code matches the trimmed document number, masked and cut
        // to 20.
        ds.setString(u"CG_Identificacao",
                     Ret(u"S", Funcoes::MascaraCnpjCpfCei(campo(q, u"CG_IDENTIFICACAO"_s)), 20));
        protegido(g, r, [&] {
            ds.setString(u"CVLIC_DataRecConvite", Ret(u"D", campo(q, u"CVLIC_DATARECCONVITE"_s), 10));
        });
        ds.setString(u"CVLIC_NomeArqPDF", Ret(u"S", pdf, 22));
    });
    a.fechar();
}

void SUBCONTRATACAO_PROC_LICIT(Aplic2013 &g)
{
    const Agrupamento agrupamento(g);
    Arquivo a(g, u"SUBCONTRATACAO_PROC_LICIT"_s);
    if (!a.ok())
        return;
    Licitacoes l(g);
    FragmentoSQL s =
        fonteResultado(g,
                       u"A.PROCLIC, A.DATAE AS PLIC_DATA, P.LOTELIC AS PLICLOTE_NUMEROLOTE, DESFOR.INSMF AS "
                       u"CG_IDENTIFICACAO, "
                       "CADPRO_FINAL.CODIF, "_s +
                           agrupamento.numeroItem(u"A"_s, u"CADPROLIC.ITEM_AG"_s, u"CADPRO_FINAL.ITEMP"_s) +
                           u" AS IPLIC_NUMEROITEM"_s,
                       kResultado);
    // Counting EMPRESA 1, NUMLIC 2, the key 3 to 5, PROCLIC 6, PLIC_DATA 7, the lot 8,
    // CG_IDENTIFICACAO 9, CODIF 10 and the item number 11. Rows are ordered by process, tender,
    // supplier identification, item and supplier code.
    s += u"ORDER BY A.PROCLIC, 2, 9, 11, 10"_s;
    // Every final result of the latest session gives a row, whether or not the supplier
    // subcontracted.
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        DataSet &ds = a.ds;
        chave(ds, q);
        const QString numlic = campo(q, u"NUMLIC"_s);
        const Licitacoes::Lote lote = l.lote(numlic, campo(q, u"PLICLOTE_NUMEROLOTE"_s), r);
        ds.setString(u"PLIC_Situacao", Ret(u"I", l.situacao(numlic, campo(q, u"PLIC_NUMERO"_s), r), 0));
        // Only the tender date can fail here; the rest are copies or fixed values.
        protegido(g, r, [&] { ds.setString(u"PLIC_Data", Ret(u"D", campo(q, u"PLIC_DATA"_s), 10)); });
        ds.setString(u"PLICLOTE_NumeroLote", Ret(u"I", lote.numeroLote, 0));
        ds.setString(u"CG_Identificacao",
                     Ret(u"S", Funcoes::MascaraCnpjCpfCei(campo(q, u"CG_IDENTIFICACAO"_s)), 20));
        ds.setString(u"IPLIC_NumeroItem", Ret(u"I", campo(q, u"IPLIC_NUMEROITEM"_s), 0));
        // The subcontracted party is always empty, and its value and percentage are always zero:
        // no subcontracting data is read.
        ds.setString(u"SPLI_IdentifSubcontratado", QString());
        ds.setString(u"SPLI_ValorSubcontratacao", u"0.00"_s);
        ds.setString(u"SPLI_PercentualSubcontratacao", u"0.00"_s);
    });
    a.fechar();
}

// Each file name maps to its generator; Geradores::licitacao exposes this table to the rest of the
// program.
constexpr Geradores::Gerador kGeradores[] = {
    {"PROCESSO_LICITATORIO"_L1, &PROCESSO_LICITATORIO},
    {"PROCESSO_LICITATORIO_DOCUMENTO"_L1, &PROCESSO_LICITATORIO_DOCUMENTO},
    {"PROCESSO_LICITATORIO_DOTACAO"_L1, &PROCESSO_LICITATORIO_DOTACAO},
    {"PROCESSO_LICITATORIO_SITUACAO"_L1, &PROCESSO_LICITATORIO_SITUACAO},
    {"PROC_LICIT_ABERTURA_RETIFIC"_L1, &PROC_LICIT_ABERTURA_RETIFIC},
    {"PROC_LICIT_LOTE"_L1, &PROC_LICIT_LOTE},
    {"ITEM_PROC_LICIT"_L1, &ITEM_PROC_LICIT},
    {"PARTICIPANTE_PROC_LICIT"_L1, &PARTICIPANTE_PROC_LICIT},
    {"PARTICIPANTE_PROC_LICIT_CERTID"_L1, &PARTICIPANTE_PROC_LICIT_CERTID},
    {"PARTICIPACAO_PROC_LICIT_ITEM"_L1, &PARTICIPACAO_PROC_LICIT_ITEM},
    {"PARTICIPACAO_PROC_LICIT_LOTE"_L1, &PARTICIPACAO_PROC_LICIT_LOTE},
    {"COMISSAO_PROC_LICIT"_L1, &COMISSAO_PROC_LICIT},
    {"MEMBRO_COMISSAO_PROC_LICIT"_L1, &MEMBRO_COMISSAO_PROC_LICIT},
    {"CONVIDADO_PROC_LICIT"_L1, &CONVIDADO_PROC_LICIT},
    {"SUBCONTRATACAO_PROC_LICIT"_L1, &SUBCONTRATACAO_PROC_LICIT},
};

} // namespace

std::span<const Geradores::Gerador> Geradores::licitacao()
{
    // The array has static storage, so the returned span stays valid for the whole run.
    return kGeradores;
}
