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
    return {u" WHERE "_s + tabela + u".DTENVIO_TCE = ? "_s, {Checagens::dataPonto(g.DTemp)}};
}

/// The start of a source: EMPRESA, NUMLIC, PLIC_NUMERO, ANOLICITACAO and MLIC_CODIGO of the tender
/// `A` (numbering `E`) and `colunas`, from `origem`, for the tenders of the run's date.
FragmentoSQL fonte(const Aplic2013 &g, const QString &colunas, const QString &origem,
                   const QString &distinto = u"SELECT "_s)
{
    FragmentoSQL s{distinto + kEmpresa + u", A.NUMLIC, "_s + Numeracao::colunasChaveLicitacao(u"A", u"E") +
                       (colunas.isEmpty() ? QString() : u", "_s + colunas) + origem,
                   {}};
    s += enviadas(g);
    return s;
}

/// The tender key of the row into PLIC_Numero and MLIC_Codigo.
void chave(DataSet &ds, const ConsultaGeral &q)
{
    ds.setString(u"PLIC_Numero",
                 Numeracao::numeroLicitacao(campo(q, u"PLIC_NUMERO"_s), campo(q, u"ANOLICITACAO"_s)));
    ds.setString(u"MLIC_Codigo", Ret(u"S", StrZero(2, campo(q, u"MLIC_CODIGO"_s)), 2));
}

/// What the files of one run read about the tenders of the date, read once per file: the situation
/// of each tender's latest publication and whether its first item has a lot.
class Licitacoes
{
public:
    explicit Licitacoes(Aplic2013 &g) : m_g(g)
    {
        const QVariant data = Checagens::dataPonto(g.DTemp);
        // The latest publication of each tender: the first row of each tender in this order.
        g.Consulta(u"SELECT P.NUMLIC, P.SITUACAOTCE FROM PUBLICLIC P INNER JOIN CADLIC C ON C.NUMLIC = "
                   "P.NUMLIC WHERE C.DTENVIO_TCE = ? ORDER BY P.NUMLIC, P.DTPUB DESC, P.HORPUB DESC"_s,
                   {data}, [&](const ConsultaGeral &c) {
                       const QString numlic = campo(c, u"NUMLIC"_s);
                       if (!m_situacao.contains(numlic))
                           m_situacao.insert(numlic, campo(c, u"SITUACAOTCE"_s).trimmed());
                   });
        // The first item (lowest number) of each tender, and whether it has a lot.
        g.Consulta(u"SELECT H.NUMLIC, H.LOTELIC FROM CADPROLIC H INNER JOIN CADLIC C ON C.NUMLIC = "
                   "H.NUMLIC WHERE C.DTENVIO_TCE = ? ORDER BY H.NUMLIC, H.ITEM"_s,
                   {data}, [&](const ConsultaGeral &c) {
                       const QString numlic = campo(c, u"NUMLIC"_s);
                       if (!m_primeiroSemLote.contains(numlic))
                           m_primeiroSemLote.insert(numlic, c.isNull(u"LOTELIC"_s));
                   });
    }

    /// The court's situation code of the tender `numlic` (`proclic` names it in the message):
    /// logged as an error of `registro` and empty when its latest publication has none.
    QString situacao(const QString &numlic, const QString &proclic, int registro)
    {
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
        if (m_primeiroSemLote.value(numlic, false))
            return {u"2"_s, u"0"_s};
        const QString digitos = Funcoes::OnlyDigit(numeroLote).remove(QRegularExpression(u"^0+"_s));
        bool ok = true;
        const int numero = digitos.isEmpty() ? 0 : digitos.toInt(&ok);
        if (!ok) {
            // A lot number out of the court's integer range: the row says so and the run goes on.
            m_g.Log(u"Número do Lote \""_s + numeroLote + u"\" da Licitação inválido."_s,
                    u"Corrija o número do Lote em Compras > 04-Licitações > 04.03-Itens do Lote"_s, registro);
            return {u"1"_s, QString()};
        }
        return {u"1"_s, QString::number(numero)};
    }

private:
    Aplic2013 &m_g;
    QHash<QString, QString> m_situacao;
    QHash<QString, bool> m_primeiroSemLote;
};

void PROCESSO_LICITATORIO(Aplic2013 &g)
{
    Arquivo a(g, u"PROCESSO_LICITATORIO"_s);
    if (!a.ok())
        return;
    FragmentoSQL s = fonte(g, {}, kLicitacao);
    s += u"ORDER BY A.NUMLIC"_s;
    // One record per tender key: the numbering table may repeat a tender, and two tenders of
    // different modalities may share a number (the modality is part of the key).
    QSet<QString> gravadas;
    a.percorrer(s, [&](const ConsultaGeral &q, int) {
        const QString numero =
            Numeracao::numeroLicitacao(campo(q, u"PLIC_NUMERO"_s), campo(q, u"ANOLICITACAO"_s));
        const QString modalidade = StrZero(2, campo(q, u"MLIC_CODIGO"_s));
        if (gravadas.contains(numero + u'|' + modalidade))
            return;
        gravadas.insert(numero + u'|' + modalidade);
        a.ds.append();
        chave(a.ds, q);
        a.ds.setString(u"CG_Identificacao", QString());
        a.ds.post();
    });
    a.fechar();
}

void PROCESSO_LICITATORIO_DOTACAO(Aplic2013 &g)
{
    Arquivo a(g, u"PROCESSO_LICITATORIO_DOTACAO"_s);
    if (!a.ok())
        return;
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
    s += u"ORDER BY 2, 6"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int) {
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
    s += u"AND A.COMP IN (3,4) ORDER BY A.NUMLIC"_s;
    static const QStringList kComJulgamento{u"01"_s, u"02"_s, u"03"_s, u"04"_s, u"05"_s, u"06"_s,
                                            u"07"_s, u"10"_s, u"12"_s, u"13"_s, u"14"_s};
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        DataSet &ds = a.ds;
        chave(ds, q);
        const QString situacao = l.situacao(campo(q, u"NUMLIC"_s), campo(q, u"PLIC_NUMERO"_s), r);
        ds.setString(u"PLIC_Situacao", Ret(u"I", situacao, 0));
        ds.setString(u"PLIC_DataSituacao", Ret(u"D", campo(q, u"PLIC_DATASITUACAO"_s), 10));
        ds.setString(u"PLIC_DataAdjudicacao",
                     situacao == u"5"_s ? Ret(u"D", campo(q, u"PLIC_DATAADJUDICACAO"_s), 10) : QString());
        if (kComJulgamento.contains(StrZero(2, campo(q, u"MLIC_CODIGO"_s)))) {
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

void PARTICIPANTE_PROC_LICIT(Aplic2013 &g)
{
    Arquivo a(g, u"PARTICIPANTE_PROC_LICIT"_s);
    if (!a.ok())
        return;
    FragmentoSQL s =
        fonte(g, u"DESFOR.INSMF AS CG_IDENTIFICACAO, '2' AS PTPLIC_TIPO, A.NUMPRO"_s,
              u" FROM PROLICS INNER JOIN CADLIC A ON A.NUMLIC = PROLICS.NUMLIC INNER JOIN DESFOR ON "
              "DESFOR.CODIF = PROLICS.CODIF LEFT JOIN CENTROCUSTO D ON D.CODCCUSTO = A.CODCCUSTO LEFT JOIN "
              "CADLICITACAO E ON E.NUMLIC = A.NUMLIC "_s,
              u"SELECT DISTINCT "_s);
    s += u"AND PROLICS.SESSAO = (SELECT MAX(S.SESSAO) FROM CADLIC_SESSAO S WHERE S.NUMLIC = A.NUMLIC) "
         "ORDER BY A.NUMPRO, A.NUMLIC, DESFOR.INSMF"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        DataSet &ds = a.ds;
        chave(ds, q);
        ds.setString(u"CG_Identificacao",
                     Ret(u"S", Funcoes::MascaraCnpjCpfCei(campo(q, u"CG_IDENTIFICACAO"_s)), 20));
        ds.setString(u"PTPLIC_Tipo", Ret(u"S", campo(q, u"PTPLIC_TIPO"_s), 1));
        ds.setString(u"PPLIC_NumDAMCustoCopiaEdital", QString());
    });
    a.fechar();
}

constexpr Geradores::Gerador kGeradores[] = {
    {"PROCESSO_LICITATORIO"_L1, &PROCESSO_LICITATORIO},
    {"PROCESSO_LICITATORIO_DOTACAO"_L1, &PROCESSO_LICITATORIO_DOTACAO},
    {"PROCESSO_LICITATORIO_SITUACAO"_L1, &PROCESSO_LICITATORIO_SITUACAO},
    {"PARTICIPANTE_PROC_LICIT"_L1, &PARTICIPANTE_PROC_LICIT},
};

} // namespace

std::span<const Geradores::Gerador> Geradores::licitacao()
{
    return kGeradores;
}
