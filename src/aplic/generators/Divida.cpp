// The debt files: the public debt the municipality owes, its balances, and the active debt owed to
// it (registrations at every level of the revenue code); the execution files are always empty.

#include "aplic/Aplic2013.h"
#include "aplic/Arquivo.h"
#include "aplic/Consultas.h"
#include "aplic/Geradores.h"
#include "aplic/Numeracao.h"
#include "shell/Decimal.h"
#include "shell/Funcoes.h"

#include <QDate>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

using Fonte::campo;
using Funcoes::Ret;
using Funcoes::StrZero;
using Numeracao::FragmentoSQL;

namespace {

// The name handed to g.ArqAplic by each of the four registration and write-off generators, after
// their file opens and before their query is built.
const QString kEspecificacao = u"ESPECIFICACAO_RECEITA"_s;

/// The code of each level of a revenue code A.CODRE (DDDD.DD.DD.DD), coarsest first: its first
/// 1, 2, 3 or 4 digits and then its first two or three groups, the rest zeros; then the code itself.
constexpr const char *kCodigoDoNivel[] = {
    "SUBSTRING(A.CODRE FROM 1 FOR 1)||'000.00.00.00'",
    "SUBSTRING(A.CODRE FROM 1 FOR 2)||'00.00.00.00'",
    "SUBSTRING(A.CODRE FROM 1 FOR 3)||'0.00.00.00'",
    "SUBSTRING(A.CODRE FROM 1 FOR 5)||'00.00.00'",
    "SUBSTRING(A.CODRE FROM 1 FOR 8)||'00.00'",
    "SUBSTRING(A.CODRE FROM 1 FOR 11)||'00'",
    "A.CODRE",
};

/// When a registration has a level: the digits that level adds are not zero.
constexpr const char *kInscricaoTemNivel[] = {
    "SUBSTRING(A.CODRE FROM 1 FOR 1) <> '0'",   "SUBSTRING(A.CODRE FROM 2 FOR 1) <> '0'",
    "SUBSTRING(A.CODRE FROM 3 FOR 1) <> '0'",   "SUBSTRING(A.CODRE FROM 4 FOR 1) <> '0'",
    "SUBSTRING(A.CODRE FROM 6 FOR 2) <> '00'",  "SUBSTRING(A.CODRE FROM 9 FOR 2) <> '00'",
    "SUBSTRING(A.CODRE FROM 12 FOR 2) <> '00'",
};

// Chooses the condition porNiveisDaDivida adds to each level's selection: Inscricao takes the
// level's entry of kInscricaoTemNivel, Baixa compares the level's code with the next finer entry
// of kCodigoDoNivel.
enum class Regra {
    Inscricao, ///< a level whose own digits are not zero
    Baixa,     ///< a level whose code differs from the next finer one; the code itself always
};

/// The source of an active-debt file: one selection per level of A.CODRE, joined by UNION ALL.
/// `colunas` is the select list with %1 where the level's code goes; `origem` is FROM and WHERE
/// (every condition but the level's); each selection is grouped by `agrupamento` (with %1 for
/// the code) and the whole ordered by `ordem`.
FragmentoSQL porNiveisDaDivida(Regra regra, const QString &colunas, const FragmentoSQL &origem,
                               const QString &agrupamento, const QString &ordem)
{
    FragmentoSQL s;
    // Seven passes, one per entry of kCodigoDoNivel and kInscricaoTemNivel. Both arrays have seven
    // entries, and the Baixa rule also reads entry i + 1, so the bound must change with them.
    for (int i = 0; i < 7; ++i) {
        // The cast gives every UNION ALL branch the same 13-character column. For example, A.CODRE
        // '1112.04.31.00' at level 4 takes characters 1 to 8, '1112.04.', plus '00.00', giving
        // '1112.04.00.00'.
        const QString codigo = u"CAST("_s + QString::fromLatin1(kCodigoDoNivel[i]) + u" AS VARCHAR(13))"_s;
        QString condicao;
        // Inscricao example: for '1112.04.00.00', levels 5 and 6 test '00' and drop out, so the
        // code itself is selected only when its last group is not zero. A level whose own digit is
        // '0' drops out even if finer digits are not zero.
        if (regra == Regra::Inscricao)
            condicao = QString::fromLatin1(kInscricaoTemNivel[i]);
        else if (i < 6)
            condicao = codigo + u" <> "_s + QString::fromLatin1(kCodigoDoNivel[i + 1]);
        else
            condicao = u"1 = 1"_s;
        // UNION ALL keeps equal rows from different levels, so the sums of each level reach the
        // file separately.
        if (i > 0)
            s += u" UNION ALL "_s;
        // The select list is copied because replace changes the string it is called on; the copy
        // leaves `colunas` with its %1 for the next level.
        s += u"SELECT "_s + QString(colunas).replace(u"%1"_s, codigo) + u' ';
        // `origem` must end in a complete condition, because " AND " follows it directly. The
        // callers start it with "WHERE 1 = 1" or with a month condition.
        s += origem;
        s += u" AND "_s + condicao + u" GROUP BY "_s + QString(agrupamento).replace(u"%1"_s, codigo);
    }
    // One ORDER BY for the whole union, given by the callers as column positions of the select
    // list. Each branch has the same list, so a position names the same column in every branch.
    s += u" ORDER BY "_s + ordem;
    return s;
}

/// The registrations of the group: before the database's year in the initial load, of the run's
/// month of that year in a monthly run.
FragmentoSQL filtroInscricao(const Aplic2013 &g)
{
    // Both results begin with " AND ", so callers append them to a WHERE that already holds a
    // condition. The initial load takes every registration dated before the database's year, with
    // no lower bound.
    if (g.noGrupo(Grupos::Grupo::CargaInicial))
        return {u" AND EXTRACT(YEAR FROM A.DATAINSCRICAO) < "_s + Fonte::anoDoBanco() + u' ', {}};
    // In any other group, only registrations in the run's month of the database's year are
    // selected.
    FragmentoSQL f{u" AND "_s, {}};
    f += Fonte::noMesDoBanco(g, u"A.DATAINSCRICAO"_s);
    return f;
}

// Every money column of this file is formatted here, so all of them share the same Ret kind and
// width argument.
QString valorV(const ConsultaGeral &q, const QString &coluna)
{
    return Ret(u"V", campo(q, coluna), 2);
}

// ------------------------------------------------------------------------- public debt

void DIVIDA_PUBLICA_SALDO(Aplic2013 &g)
{
    // Each generator opens its Arquivo first and returns at once when ok() is false, before any
    // query is built or run.
    Arquivo a(g, u"DIVIDA_PUBLICA_SALDO"_s);
    if (!a.ok())
        return;
    FragmentoSQL s{u"SELECT B.EMPRESA, A.CODDIVIDA AS DVPB_NUMSEQUENCIAL, A.VALOR AS DVPBS_SALDO, "
                   u"A.QTDPARCELA AS DVPBS_QTDEPARCELASRESTANTES FROM TCEMT_DIVIDASALDO A "
                   u"INNER JOIN TCEMT_DIVIDAPUBLICA B ON B.CODIGO = A.CODDIVIDA WHERE "_s,
                   {}};
    // Fonte::ano builds the date condition on A.DATAREF with the operator "<". It follows the
    // WHERE directly and is the query's only filter.
    s += Fonte::ano(g, u"A.DATAREF"_s, u"<"_s);
    // A debt with several balance rows is written once per row, grouped by debt and ordered by
    // date within it.
    s += u" ORDER BY A.CODDIVIDA, A.DATAREF"_s;
    // The callback fills the fields of one record from the current row q; the row index is not
    // needed here.
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        DataSet &ds = a.ds;
        ds.setString(u"DVPB_NumSequencial", Ret(u"I", campo(q, u"DVPB_NUMSEQUENCIAL"_s), 0));
        ds.setString(u"DVPBS_Saldo", valorV(q, u"DVPBS_SALDO"_s));
        ds.setString(u"DVPBS_QtdeParcelasRestantes",
                     Ret(u"I", campo(q, u"DVPBS_QTDEPARCELASRESTANTES"_s), 0));
    });
    a.fechar();
}

// The second argument of every g.Log in DIVIDA_PUBLICA, shown with the message.
const QString kResolverDivida = u"Menu Aplic > Lançamento Manual > 12-Divida Pública > Incrição"_s;

/// Whether the two-digit debt type is one of `tipos`.
bool tipoEm(const QString &tipo, std::initializer_list<const char16_t *> tipos)
{
    // Exact comparison, so the type must already be zero-padded: "1" does not match u"01".
    // DIVIDA_PUBLICA pads it with StrZero before any call.
    for (const char16_t *t : tipos)
        if (tipo == QStringView(t))
            return true;
    return false;
}

void DIVIDA_PUBLICA(Aplic2013 &g)
{
    Arquivo a(g, u"DIVIDA_PUBLICA"_s);
    if (!a.ok())
        return;
    FragmentoSQL s{
        u"SELECT A.EMPRESA, A.CODIGO AS DVPB_NUMSEQUENCIAL, A.LEI AS LEI_NUMERO, EXTRACT(YEAR FROM "
        u"A.DTLEI) AS ANOLEI, A.DATAINSC AS DVPB_DATA, A.TIPO AS TDVPB_CODIGO, A.OUTRO_TIPO AS "
        u"TDVPB_OUTRO, A.NUMDOCUMENTO AS DVPB_NUMDOCUMENTO, A.TIPOMOEDA AS TMO_CODIGO, "
        u"A.VALORAUTORIZADO AS DVPB_VALORAUTORIZADOLEI, A.VALORCONTRATADO AS DVPB_VALORCONTRATADO, "
        u"A.QTDPARCELA AS DVPB_QTDEPARCELA, A.VALORPARCELA AS DVPB_VALORPARCELA, A.DTPRIMEIRAPARCELA "
        u"AS DVPB_DATAPRIMEIRAPARCELA, A.BANCO AS BCO_CODIGO, B.INSMF AS CG_IDENTIFICACAO, "
        u"A.CONTRATOTITULO AS DVPB_CONTRATOTITULO, A.CONTRATO AS CONT_NUMERO, CAST(CT.TIPOCO AS "
        u"INTEGER) AS CONT_TIPO, A.NUMINICIAL AS TIT_NUMINICIAL, A.SEQPRECATORIO AS "
        u"DVPB_SEQINSCRICAO, "_s,
        {}};
    // Inserted between the select list, which ends in ", ", and the closing column A.CODIGO.
    // CONT_NATUREZA, read in the callback, is not among the columns named above.
    s += Numeracao::PreparaSQL_CONT_NUMADITIVO(g);
    s += u"A.CODIGO FROM TCEMT_DIVIDAPUBLICA A LEFT JOIN DESFOR B ON B.CODIF = A.CODIF "
         u"LEFT JOIN CONTRATOS CT ON CT.CODIGO = A.CONTRATO WHERE "_s;
    // The initial load takes debts registered up to and including the first day of g.Ano, passed
    // as a bound parameter. Other groups take Fonte::noMes on A.DATAINSC.
    if (g.noGrupo(Grupos::Grupo::CargaInicial))
        s += FragmentoSQL{u"A.DATAINSC <= ?"_s, {QDate(g.Ano.toInt(), 1, 1)}};
    else
        s += Fonte::noMes(g, u"A.DATAINSC"_s);
    s += u" ORDER BY A.CODIGO"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        // The contract/title flag is tested with contains: a '1' marks a contract and a '2' a
        // title. A value holding both digits fills the fields of both.
        const QString titulo = campo(q, u"DVPB_CONTRATOTITULO"_s);
        const bool contrato = titulo.contains(u'1');
        Numeracao::NumeroInstrumento numeros;
        // Without a contract, numeros keeps its default-constructed members, and those are still
        // written as CONT_Numero and CONT_NumAditivo.
        if (contrato)
            numeros = Numeracao::VerificaCONT_NumAditivo(g, campo(q, u"CONT_NATUREZA"_s), true);
        // The type is trimmed, then padded: " 1" becomes "01", so it can be compared with the
        // two-digit literals below.
        const QString tipo = StrZero(2, campo(q, u"TDVPB_CODIGO"_s).trimmed());
        // Type 11 carries no law, so LEI_Numero is written empty for it.
        const QString lei = tipo == u"11" ? QString() : Fonte::leiDaLinha(g, u"DIVIDAPUBLICA"_s, q);

        QString outro;
        // Only type 99 carries a free description; every other type writes TDVPB_Outro empty. A
        // missing description is logged, but the record is still written.
        if (tipo == u"99") {
            outro = campo(q, u"TDVPB_OUTRO"_s);
            if (outro.trimmed().isEmpty())
                g.Log(u"A Identificação do Tipo de Divida Pública não pode ser vazio"_s, kResolverDivida, r);
        }
        QString documento;
        // The document number is read and checked only for these eight types; for the rest it is
        // written empty.
        if (tipoEm(tipo, {u"01", u"06", u"07", u"08", u"09", u"10", u"11", u"12"})) {
            documento = campo(q, u"DVPB_NUMDOCUMENTO"_s);
            if (documento.trimmed().isEmpty())
                g.Log(u"O Numero do Termo de Confissão da Divida Fiscal ou Documento do Precatório/ARO/Oper. "
                      u"Credito da Divida Pública não pode ser vazio"_s,
                      kResolverDivida, r);
        }
        // A court-ordered payment has no authorised value: zero.
        QString autorizado = Ret(u"V", u"0"_s, 2);
        // Every type but 11 writes the authorised value from the row. Text that Decimal::deTexto
        // cannot read is logged like a zero.
        if (tipo != u"11") {
            autorizado = valorV(q, u"DVPB_VALORAUTORIZADOLEI"_s);
            const std::optional<Decimal> v =
                Decimal::deTexto(campo(q, u"DVPB_VALORAUTORIZADOLEI"_s).trimmed());
            if (!v || v->ehZero())
                g.Log(u"O Valor Autorizado por Lei não foi Informado"_s, kResolverDivida, r);
        }
        QString banco;
        // Only types 01, 08 and 09 carry a bank. A bank of "0" is logged as missing, and the
        // trimmed value is written either way.
        if (tipoEm(tipo, {u"01", u"08", u"09"})) {
            banco = campo(q, u"BCO_CODIGO"_s).trimmed();
            if (banco.isEmpty() || banco == u"0")
                g.Log(u"O Código do Banco não foi Informado"_s, kResolverDivida, r);
        }
        QString cpf;
        // The masked identification is logged as missing when it holds no digit at all, for
        // example when only mask characters remain.
        if (tipoEm(tipo, {u"02", u"11", u"16", u"17"})) {
            cpf = Funcoes::MascaraCnpjCpfCei(campo(q, u"CG_IDENTIFICACAO"_s));
            if (!std::any_of(cpf.cbegin(), cpf.cend(), [](QChar c) { return c.isDigit(); }))
                g.Log(u"A Identificação da Empresa (CNPJ/CPF) não foi Informado"_s, kResolverDivida, r);
        }

        DataSet &ds = a.ds;
        ds.setString(u"DVPB_NumSequencial", Ret(u"I", campo(q, u"DVPB_NUMSEQUENCIAL"_s), 0));
        ds.setString(u"LEI_Numero", Ret(u"S", lei, 10));
        ds.setString(u"DVPB_Data", Ret(u"D", campo(q, u"DVPB_DATA"_s), 10));
        ds.setString(u"TDVPB_Codigo", Ret(u"I", tipo, 0));
        ds.setString(u"TDVPB_Outro", Ret(u"S", outro, 50));
        ds.setString(u"DVPB_NumDocumento", Ret(u"S", documento, 20));
        ds.setString(u"TMO_Codigo", Ret(u"S", campo(q, u"TMO_CODIGO"_s), 1));
        ds.setString(u"DVPB_ValorAutorizadoLei", autorizado);
        ds.setString(u"DVPB_ValorContratado", valorV(q, u"DVPB_VALORCONTRATADO"_s));
        ds.setString(u"DVPB_QtdeParcela", Ret(u"I", campo(q, u"DVPB_QTDEPARCELA"_s), 0));
        ds.setString(u"DVPB_ValorParcela", valorV(q, u"DVPB_VALORPARCELA"_s));
        ds.setString(u"DVPB_DataPrimeiraParcela", Ret(u"D", campo(q, u"DVPB_DATAPRIMEIRAPARCELA"_s), 10));
        ds.setString(u"BCO_Codigo", Ret(u"S", banco, 3));
        ds.setString(u"CG_Identificacao", Ret(u"S", cpf, 20));
        ds.setString(u"DVPB_ContratoTitulo", Ret(u"S", titulo, 1));
        ds.setString(u"CONT_Numero", Ret(u"S", numeros.numero, 16));
        ds.setString(u"CONT_NumAditivo", Ret(u"S", numeros.aditivo, 16));
        // Each of these three fields is set only when its condition holds, so for other rows the
        // callback leaves it untouched.
        if (contrato)
            ds.setString(u"CONT_Tipo", Ret(u"I", campo(q, u"CONT_TIPO"_s), 0));
        if (titulo.contains(u'2'))
            ds.setString(u"TIT_NumInicial", Ret(u"I", campo(q, u"TIT_NUMINICIAL"_s), 0));
        if (tipo == u"11")
            ds.setString(u"DVPB_SeqInscricao", Ret(u"I", campo(q, u"DVPB_SEQINSCRICAO"_s), 0));
    });
    a.fechar();
}

void MOVIMENTO_DIVIDA_PUBLICA(Aplic2013 &g)
{
    Arquivo a(g, u"MOVIMENTO_DIVIDA_PUBLICA"_s);
    if (!a.ok())
        return;
    // The month is bound as the only parameter of each of the four selections. None of them
    // filters by year, only by the month of the liquidation or payment date.
    const int mes = g.Mes.toInt();
    // Shared joins for both kinds of movement: the row's expense, its allocation, and only the
    // elements listed. It ends in "AND ", so each selection appends its own conditions.
    const QString debito =
        u"INNER JOIN DESPES B ON B.PKEMP = A.PKEMP INNER JOIN DESDIS C ON C.FICHA = B.FICHA "
        u"WHERE B.ELEMENTO IN ('71', '72', '73', '74', '77') AND "_s;
    // Typed NULLs give the liquidation branches the same columns as the payment branches, so the
    // UNION ALL lines up column by column.
    const QString semParcela =
        u"CAST(NULL AS INTEGER) AS MDVPB_NUMPARCELA, CAST(NULL AS DATE) AS MDVPB_DATAVENCIMENTO, "
        u"CAST(NULL AS VARCHAR(2)) AS ORG_CODIGO, CAST(NULL AS VARCHAR(3)) AS UNOR_CODIGO, CAST(NULL AS "
        u"INTEGER) "
        u"AS EMP_NUMERO, CAST(NULL AS INTEGER) AS ANOEMP "_s;
    // `sinal` splits the liquidations by the sign of A.VADEM, and `valor` negates the negative
    // ones. For example, a VADEM of -150 goes to type 8 with MDVPB_VALOR 150.
    const auto liquidacoes = [&](const char16_t *tipo, const QString &valor, const QString &sinal) {
        return FragmentoSQL{u"SELECT C.EMPRESA, B.TCEMT_DIVIDA AS DVPB_NUMSEQUENCIAL, A.DATAE AS MDVPB_DATA, "
                            u"CAST('"_s +
                                QString::fromUtf16(tipo) + u"' AS VARCHAR(2)) AS MDVPB_TIPO, "_s + valor +
                                u" AS MDVPB_VALOR, "_s + semParcela + u"FROM VIEWLIQ A "_s + debito +
                                u"A.VADEM "_s + sinal + u" 0 AND EXTRACT(MONTH FROM A.DATAE) = ?"_s,
                            {mes}};
    };
    // The sign filter applies to each A.VALOR before the SUM. Positive and negative payments of
    // the same debt, date and parcel therefore become two separate records, of types 4 and 10.
    const auto pagamentos = [&](const char16_t *tipo, const QString &valor, const QString &sinal) {
        return FragmentoSQL{
            u"SELECT C.EMPRESA, B.TCEMT_DIVIDA AS DVPB_NUMSEQUENCIAL, A.DTLAN AS MDVPB_DATA, CAST('"_s +
                QString::fromUtf16(tipo) + u"' AS VARCHAR(2)) AS MDVPB_TIPO, "_s + valor +
                u" AS MDVPB_VALOR, D.PARCELA_DIVIDA AS MDVPB_NUMPARCELA, E.VENCI AS MDVPB_DATAVENCIMENTO, "
                u"C.ORGAO AS ORG_CODIGO, CAST('0'||C.UNIDADE AS VARCHAR(3)) AS UNOR_CODIGO, B.NEMPG AS "
                u"EMP_NUMERO, "
                u"CAST(EXTRACT(YEAR FROM B.DATAE) AS INTEGER) AS ANOEMP FROM RATEIO_PAGAMENTO A "
                u"INNER JOIN DESSUB D ON D.PKEMP = A.PKEMP AND D.NUMSUB = A.NUMSUB "
                u"LEFT JOIN VIEWLIQ E ON E.PKEMP = D.PKEMP AND E.NUMSUB = D.NUMLIQ "_s +
                debito + u"A.VALOR "_s + sinal +
                u" 0 AND EXTRACT(MONTH FROM A.DTLAN) = ? GROUP BY C.EMPRESA, B.TCEMT_DIVIDA, A.DTLAN, "
                u"D.PARCELA_DIVIDA, E.VENCI, C.ORGAO, C.UNIDADE, B.NEMPG, EXTRACT(YEAR FROM B.DATAE)"_s,
            {mes}};
    };
    FragmentoSQL s = liquidacoes(u"6", u"A.VADEM"_s, u">"_s);
    s += u" UNION ALL "_s;
    s += liquidacoes(u"8", u"A.VADEM * -1"_s, u"<"_s);
    s += u" UNION ALL "_s;
    s += pagamentos(u"4", u"SUM(A.VALOR)"_s, u">"_s);
    s += u" UNION ALL "_s;
    s += pagamentos(u"10", u"SUM(A.VALOR) * -1"_s, u"<"_s);
    // By date; the debt, kind and amount only make the numbering of equal dates repeatable.
    s += u" ORDER BY 3, 2, 4, 5"_s;
    // Each logged check still lets the record be written.
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        const QString tipo = campo(q, u"MDVPB_TIPO"_s).trimmed();
        const QString empenho = campo(q, u"EMP_NUMERO"_s).trimmed();
        // Only type 4 needs a parcel number; the commitment number is shown so the user can find
        // it.
        if (tipo == u"4" && Fonte::vazio(q, u"MDVPB_NUMPARCELA"_s))
            g.Log(u"Número da Parcela da Divida não pode ser vazio"_s,
                  u"Entre no Módulo Contas > Parcela > e altere a Parcela do Empenho: "_s + empenho, r);
        if (Fonte::vazio(q, u"DVPB_NUMSEQUENCIAL"_s))
            g.Log(u"Número da Divida não pode ser vazio"_s,
                  u"Entre no Módulo Contas > Empenho > e altere o Empenho: "_s + empenho, r);
        DataSet &ds = a.ds;
        ds.setString(u"DVPB_NumSequencial", Ret(u"I", campo(q, u"DVPB_NUMSEQUENCIAL"_s), 0));
        ds.setString(u"MDVPB_Data", Ret(u"D", campo(q, u"MDVPB_DATA"_s), 10));
        ds.setString(u"MDVPB_Tipo", Ret(u"I", tipo, 0));
        ds.setString(u"MDVPB_NumSequencial", QString::number(r));
        ds.setString(u"MDVPB_Valor", valorV(q, u"MDVPB_VALOR"_s));
        // The parcel, due date, organ, unit and commitment are written only for type 4. Type 10
        // rows also carry them in the query, but they are not written.
        if (tipo == u"4") {
            ds.setString(u"MDVPB_NumParcela", Ret(u"I", campo(q, u"MDVPB_NUMPARCELA"_s).trimmed(), 0));
            ds.setString(u"MDVPB_DataVencimento", Ret(u"D", campo(q, u"MDVPB_DATAVENCIMENTO"_s), 10));
            ds.setString(u"ORG_Codigo", Ret(u"S", campo(q, u"ORG_CODIGO"_s), 2));
            ds.setString(u"UNOR_Codigo", Ret(u"S", campo(q, u"UNOR_CODIGO"_s), 3));
            // The commitment padded to six digits, a slash, then its year. For example, "123"
            // gives "000123/" plus the year, 11 characters in all, which matches the Ret width.
            ds.setString(u"EMP_Numero", Ret(u"S", StrZero(6, empenho) + u'/' + campo(q, u"ANOEMP"_s), 11));
        }
    });
    a.fechar();
}

// ------------------------------------------------------------------ active-debt registrations

void INSCRICAO_DIV_ATIVA_NAO_TRIBUT(Aplic2013 &g)
{
    Arquivo a(g, u"INSCRICAO_DIV_ATIVA_NAO_TRIBUT"_s);
    if (!a.ok())
        return;
    // g.ArqAplic runs only once the file has opened, and before the query is built.
    g.ArqAplic(kEspecificacao);
    // "1 = 1" gives the " AND " of filtroInscricao and of porNiveisDaDivida a condition to follow.
    FragmentoSQL origem{u"FROM TCEMT_INSCDIVNTRIB A LEFT JOIN DESFOR B ON B.CODIF = A.CODIF WHERE 1 = 1"_s,
                        {}};
    origem += filtroInscricao(g);
    const QString colunas =
        u"A.EMPRESA, EXTRACT(YEAR FROM A.DATAINSCRICAO) AS IDVATN_ANOINSCRICAO, EXTRACT(MONTH FROM "
        u"A.DATAINSCRICAO) AS IDVATN_MESINSCRICAO, A.ANOREF AS IDVATN_ANOREFERENCIA, %1 AS ESPRC_CODIGO, "
        u"B.INSMF AS CG_IDENTIFICACAO, A.PROCESSOTCE, A.DESCRICAO, A.CODIGO, SUM(A.VALOR) AS IDVATN_VALOR"_s;
    // Grouping includes A.CODIGO and the full A.DATAINSCRICAO, so each registration gives its own
    // row at each level it has. Order by column position: 5 is the level code, then year, month,
    // reference year, then 6, the debtor.
    const FragmentoSQL s =
        porNiveisDaDivida(Regra::Inscricao, colunas, origem,
                          u"A.EMPRESA, A.DATAINSCRICAO, A.ANOREF, %1, A.PROCESSOTCE, A.DESCRICAO, A.CODIGO, "
                          u"B.INSMF"_s,
                          u"5, 2, 3, 4, 6"_s);
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        // The level's code goes through Consultas::ProcuraReceitaManual with the row index, and
        // its result is written unchanged.
        const QString codigo = Consultas::ProcuraReceitaManual(g, campo(q, u"ESPRC_CODIGO"_s), r);
        const QString devedor = Funcoes::MascaraCnpjCpfCei(campo(q, u"CG_IDENTIFICACAO"_s));
        // A debtor without identification is logged with the registration's CODIGO, and the record
        // is still written.
        if (devedor.trimmed().isEmpty())
            g.Log(u"Código do Devedor não pode ser vazio (Código Cadastro:"_s + campo(q, u"CODIGO"_s) + u')',
                  u"Módulo TCE - MT > Lançamento Manual > Dívida Ativa > Inscrição Dívida não Tributária "_s,
                  r);
        DataSet &ds = a.ds;
        ds.setString(u"IDVATN_AnoInscricao", Ret(u"S", campo(q, u"IDVATN_ANOINSCRICAO"_s), 4));
        // The month as the database returns it, without a leading zero.
        ds.setString(u"IDVATN_MesInscricao", Ret(u"S", campo(q, u"IDVATN_MESINSCRICAO"_s), 2));
        ds.setString(u"IDVATN_AnoReferencia", Ret(u"S", campo(q, u"IDVATN_ANOREFERENCIA"_s), 4));
        ds.setString(u"ESPRC_Codigo", codigo);
        ds.setString(u"CG_Identificacao", Ret(u"S", devedor, 20));
        // A registration appears once for each level it has, so the same number repeats across
        // those level rows.
        ds.setString(u"IDVATN_NumSequencial", Ret(u"I", campo(q, u"CODIGO"_s), 0));
        ds.setString(u"IDVATN_Valor", valorV(q, u"IDVATN_VALOR"_s));
        ds.setString(u"IDVATN_NumProcessoTCE", Ret(u"S", campo(q, u"PROCESSOTCE"_s).trimmed(), 14));
        ds.setString(u"IDVATN_Descricao", Ret(u"S", campo(q, u"DESCRICAO"_s).trimmed(), 100));
    });
    a.fechar();
}

void INSCRICAO_DIV_ATIVA_TRIBUT(Aplic2013 &g)
{
    Arquivo a(g, u"INSCRICAO_DIV_ATIVA_TRIBUT"_s);
    if (!a.ok())
        return;
    g.ArqAplic(kEspecificacao);
    // No debtor or registration code is grouped here, so registrations sharing date, reference
    // year, type and level are summed into one row.
    FragmentoSQL origem{u"FROM TCEMT_INSCDIVTRIB A WHERE 1 = 1"_s, {}};
    origem += filtroInscricao(g);
    const QString colunas =
        u"A.EMPRESA, EXTRACT(YEAR FROM A.DATAINSCRICAO) AS IDVAT_ANOINSCRICAO, EXTRACT(MONTH FROM "
        u"A.DATAINSCRICAO) AS IDVAT_MESINSCRICAO, A.ANOREF AS IDVAT_ANOREFERENCIA, A.TIPO AS IDVAT_TIPO, "
        u"%1 AS ESPRC_CODIGO, SUM(A.VALOR) AS IDVAT_VALOR"_s;
    // Order by position: 5 is the type, then year, month, reference year, then 6, the level code.
    const FragmentoSQL s =
        porNiveisDaDivida(Regra::Inscricao, colunas, origem,
                          u"A.EMPRESA, A.DATAINSCRICAO, A.ANOREF, %1, A.TIPO"_s, u"5, 2, 3, 4, 6"_s);
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        const QString codigo = Consultas::ProcuraReceitaManual(g, campo(q, u"ESPRC_CODIGO"_s), r);
        DataSet &ds = a.ds;
        ds.setString(u"IDVAT_AnoInscricao", Ret(u"S", campo(q, u"IDVAT_ANOINSCRICAO"_s), 4));
        // Here the month is zero-padded to two digits.
        ds.setString(u"IDVAT_MesInscricao", StrZero(2, campo(q, u"IDVAT_MESINSCRICAO"_s)));
        ds.setString(u"IDVAT_AnoReferencia", Ret(u"S", campo(q, u"IDVAT_ANOREFERENCIA"_s), 4));
        ds.setString(u"ESPRC_Codigo", codigo);
        ds.setString(u"IDVAT_TipoInscricao", Ret(u"S", campo(q, u"IDVAT_TIPO"_s), 1));
        ds.setString(u"IDVAT_Valor", valorV(q, u"IDVAT_VALOR"_s));
    });
    a.fechar();
}

// ------------------------------------------------------------------- active-debt write-offs

/// The court's law of a write-off: number (five digits) "/" year for modalities 1 to 3, else none.
QString leiDaBaixa(const QString &modalidade, const ConsultaGeral &q)
{
    // A modality that is not a number reads as 0 and gives no law. For example, modality "2" with
    // LEI_NUMERO "12" gives "00012/" followed by ANOLEI.
    const int m = modalidade.trimmed().toInt();
    if (m < 1 || m > 3)
        return {};
    return StrZero(5, campo(q, u"LEI_NUMERO"_s).trimmed()) + u'/' + campo(q, u"ANOLEI"_s).trimmed();
}

/// The motive of a write-off: only modalities 1, 2, 3 and 7 carry one.
QString motivoDaBaixa(const QString &modalidade, const QString &motivo)
{
    // Any other modality, including non-numeric text, writes an empty motive.
    const int m = modalidade.trimmed().toInt();
    return (m >= 1 && m <= 3) || m == 7 ? motivo : QString();
}

/// The charges of a write-off: only modality 4 carries them.
QString encargosDaBaixa(const QString &modalidade, const ConsultaGeral &q, const QString &coluna)
{
    // For other modalities the result is an empty string, not a zero value.
    return modalidade.trimmed().toInt() == 4 ? valorV(q, coluna) : QString();
}

void BAIXA_DIV_ATIVA_NAO_TRIBUT(Aplic2013 &g)
{
    Arquivo a(g, u"BAIXA_DIV_ATIVA_NAO_TRIBUT"_s);
    if (!a.ok())
        return;
    g.ArqAplic(kEspecificacao);
    FragmentoSQL origem{u"FROM TCEMT_BXDIVNTRIB A LEFT JOIN TCEMT_LEI C ON C.LEI_NUMERO = A.LEI_NUMERO "
                        u"LEFT JOIN TCEMT_INSCDIVNTRIB B ON B.CODIGO = A.CODINSC "
                        u"LEFT JOIN DESFOR D ON D.CODIF = B.CODIF WHERE "_s,
                        {}};
    // In every group, write-offs are selected only by A.DTBAIXA falling in the run's month.
    origem += Fonte::noMes(g, u"A.DTBAIXA"_s);
    const QString colunas =
        u"A.EMPRESA, EXTRACT(YEAR FROM A.DTINSC) AS IDVATN_ANOINSCRICAO, EXTRACT(MONTH FROM A.DTINSC) AS "
        u"IDVATN_MESINSCRICAO, A.ANOREF AS IDVATN_ANOREFERENCIA, %1 AS ESPRC_CODIGO, A.DTBAIXA AS "
        u"BXDVATN_DATA, "
        u"A.MODALIDADE AS BXDVATN_MODALIDADEBAIXA, A.LEI_NUMERO, A.ANOLEI, A.MOTIVO AS BXDVATN_MOTIVO, "
        u"SUM(A.VLRPRINCIPAL) AS BXDVATN_VALORPRINCIPAL, SUM(A.VLRENCARGOS) AS BXDVATN_VALORENCARGOS, "
        u"A.CODINSC AS SEQUENCIAL, D.INSMF AS CG_IDENTIFICACAO"_s;
    // Regra::Baixa puts each write-off under its own code and under each coarser level whose code
    // differs from the next finer one. Order by position: 5 is the level code, 6 the write-off
    // date, 13 the registration.
    const FragmentoSQL s = porNiveisDaDivida(
        Regra::Baixa, colunas, origem,
        u"A.EMPRESA, A.DTINSC, A.ANOREF, A.CODRE, A.DTBAIXA, A.MODALIDADE, A.LEI_NUMERO, C.DATAAPROVACAO, "
        u"A.MOTIVO, A.CODINSC, A.ANOLEI, D.INSMF"_s,
        u"5, 6, 13"_s);
    const QString resolverInscricao =
        u"Módulo TCE - MT > Lançamento Manual > Dívida Ativa > Inscrição Dívida não Tributária "_s;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        const QString codigo = Consultas::ProcuraReceitaManual(g, campo(q, u"ESPRC_CODIGO"_s), r);
        const QString modalidade = campo(q, u"BXDVATN_MODALIDADEBAIXA"_s).trimmed();
        const QString lei = leiDaBaixa(modalidade, q);
        const QString motivo = motivoDaBaixa(modalidade, campo(q, u"BXDVATN_MOTIVO"_s));
        const QString cpf = Funcoes::MascaraCnpjCpfCei(campo(q, u"CG_IDENTIFICACAO"_s));
        // Both checks only log; the record is still written, with the empty value.
        if (cpf.trimmed().isEmpty())
            g.Log(u"Código do Devedpr não pode ser vazio"_s, resolverInscricao, r);
        if (Fonte::vazio(q, u"SEQUENCIAL"_s))
            g.Log(u"Código do Inscrição não pode ser vazio"_s,
                  u"Módulo TCE - MT > Lançamento Manual > Dívida Ativa > Baixa Dívida não Tributária "_s, r);
        DataSet &ds = a.ds;
        ds.setString(u"IDVATN_AnoInscricao", Ret(u"S", campo(q, u"IDVATN_ANOINSCRICAO"_s), 4));
        // Without a leading zero, as the registration file writes it.
        ds.setString(u"IDVATN_MesInscricao", Ret(u"S", campo(q, u"IDVATN_MESINSCRICAO"_s), 2));
        ds.setString(u"IDVATN_AnoReferencia", Ret(u"S", campo(q, u"IDVATN_ANOREFERENCIA"_s), 4));
        ds.setString(u"ESPRC_Codigo", codigo);
        ds.setString(u"BXDVATN_Data", Ret(u"D", campo(q, u"BXDVATN_DATA"_s), 10));
        ds.setString(u"CG_Identificacao", Ret(u"S", cpf, 20));
        ds.setString(u"IDVATN_NumSequencial", Ret(u"I", campo(q, u"SEQUENCIAL"_s), 0));
        // Here the modality is written as text of width 2; the tax write-off file writes it with
        // Ret "I".
        ds.setString(u"BXDVATN_ModalidadeBaixa", Ret(u"S", modalidade, 2));
        ds.setString(u"BXDVATN_ValorPrincipal", valorV(q, u"BXDVATN_VALORPRINCIPAL"_s));
        ds.setString(u"BXDVATN_ValorEncargos", encargosDaBaixa(modalidade, q, u"BXDVATN_VALORENCARGOS"_s));
        ds.setString(u"LEI_Numero", Ret(u"S", lei, 10));
        ds.setString(u"BXDVATN_Motivo", Ret(u"S", motivo, 120));
    });
    a.fechar();
}

void BAIXA_DIV_ATIVA_TRIBUT(Aplic2013 &g)
{
    Arquivo a(g, u"BAIXA_DIV_ATIVA_TRIBUT"_s);
    if (!a.ok())
        return;
    g.ArqAplic(kEspecificacao);
    FragmentoSQL origem{
        u"FROM TCEMT_BXDIVTRIB A LEFT JOIN TCEMT_LEI C ON C.LEI_NUMERO = A.LEI_NUMERO WHERE "_s, {}};
    origem += Fonte::noMes(g, u"A.DTBAIXA"_s);
    // The month of reference is extracted from A.DTBAIXA in SQL, so it is also part of the
    // grouping.
    const QString colunas =
        u"A.EMPRESA, EXTRACT(YEAR FROM A.DTINSC) AS IDVAT_ANOINSCRICAO, EXTRACT(MONTH FROM A.DTINSC) AS "
        u"IDVAT_MESINSCRICAO, A.ANOREF AS IDVAT_ANOREFERENCIA, A.TIPO AS IDVAT_TIPOINSCRICAO, %1 AS "
        u"ESPRC_CODIGO, EXTRACT(MONTH FROM A.DTBAIXA) AS BXDVAT_MESREFERENCIA, A.DTBAIXA AS BXDVAT_DATA, "
        u"A.MODALIDADE AS BXDVAT_MODALIDADE, A.LEI_NUMERO, A.CODIGO AS BXDVAT_NUMSEQUENCIAL, A.ANOLEI, "
        u"A.MOTIVO AS BXDVAT_MOTIVO, SUM(A.VLRPRINCIPAL) AS BXDVAT_VALORPRINCIPAL, SUM(A.VLRENCARGOS) AS "
        u"BXDVAT_VALORENCARGOS"_s;
    // Order by position: 6 is the level code, 8 the write-off date, 11 the write-off's own
    // A.CODIGO.
    const FragmentoSQL s = porNiveisDaDivida(
        Regra::Baixa, colunas, origem,
        u"A.EMPRESA, A.DTINSC, A.ANOREF, %1, EXTRACT(MONTH FROM A.DTBAIXA), A.MODALIDADE, A.LEI_NUMERO, "
        u"C.DATAAPROVACAO, A.MOTIVO, A.TIPO, A.DTBAIXA, A.ANOLEI, A.CODIGO"_s,
        u"6, 8, 11"_s);
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        const QString codigo = Consultas::ProcuraReceitaManual(g, campo(q, u"ESPRC_CODIGO"_s), r);
        const QString modalidade = campo(q, u"BXDVAT_MODALIDADE"_s).trimmed();
        const QString lei = leiDaBaixa(modalidade, q);
        const QString motivo = motivoDaBaixa(modalidade, campo(q, u"BXDVAT_MOTIVO"_s));
        DataSet &ds = a.ds;
        ds.setString(u"IDVAT_AnoInscricao", Ret(u"S", campo(q, u"IDVAT_ANOINSCRICAO"_s), 4));
        ds.setString(u"IDVAT_MesInscricao", StrZero(2, campo(q, u"IDVAT_MESINSCRICAO"_s)));
        ds.setString(u"IDVAT_AnoReferencia", Ret(u"S", campo(q, u"IDVAT_ANOREFERENCIA"_s), 4));
        ds.setString(u"ESPRC_Codigo", codigo);
        ds.setString(u"IDVAT_TipoInscricao", Ret(u"S", campo(q, u"IDVAT_TIPOINSCRICAO"_s), 1));
        ds.setString(u"BXDVAT_ModalidadeBaixa", Ret(u"I", modalidade, 0));
        ds.setString(u"BXDVAT_MesReferencia", StrZero(2, campo(q, u"BXDVAT_MESREFERENCIA"_s)));
        ds.setString(u"BXDVAT_Data", Ret(u"D", campo(q, u"BXDVAT_DATA"_s), 10));
        ds.setString(u"BXDVAT_NumSequencial", Ret(u"I", campo(q, u"BXDVAT_NUMSEQUENCIAL"_s), 0));
        ds.setString(u"BXDVAT_ValorPrincipal", valorV(q, u"BXDVAT_VALORPRINCIPAL"_s));
        ds.setString(u"BXDVAT_ValorEncargos", encargosDaBaixa(modalidade, q, u"BXDVAT_VALORENCARGOS"_s));
        ds.setString(u"LEI_Numero", Ret(u"S", lei, 10));
        ds.setString(u"BXDVAT_Motivo", Ret(u"S", motivo, 120));
    });
    a.fechar();
}

// ------------------------------------------------------------------- active-debt execution

/// The execution of active debt is not kept by the suite: the file is always made without records,
/// and the frame decides what is saved for it.
void semRegistros(Aplic2013 &g, const QString &tipo)
{
    // Unlike the other generators, nothing is queried: the only step between opening and closing
    // is g.Incrementar.
    Arquivo a(g, tipo);
    if (!a.ok())
        return;
    g.Incrementar();
    a.fechar();
}

void EXECUCAO_DIV_ATIVA_NAO_TRIBUT(Aplic2013 &g)
{
    semRegistros(g, u"EXECUCAO_DIV_ATIVA_NAO_TRIBUT"_s);
}

void EXECUCAO_DIV_ATIVA_TRIBUTARIA(Aplic2013 &g)
{
    semRegistros(g, u"EXECUCAO_DIV_ATIVA_TRIBUTARIA"_s);
}

// Each entry pairs a name with its generator, and each name equals the one that generator gives
// its Arquivo.
constexpr Geradores::Gerador kGeradores[] = {
    {"DIVIDA_PUBLICA"_L1, &DIVIDA_PUBLICA},
    {"MOVIMENTO_DIVIDA_PUBLICA"_L1, &MOVIMENTO_DIVIDA_PUBLICA},
    {"DIVIDA_PUBLICA_SALDO"_L1, &DIVIDA_PUBLICA_SALDO},
    {"INSCRICAO_DIV_ATIVA_NAO_TRIBUT"_L1, &INSCRICAO_DIV_ATIVA_NAO_TRIBUT},
    {"INSCRICAO_DIV_ATIVA_TRIBUT"_L1, &INSCRICAO_DIV_ATIVA_TRIBUT},
    {"BAIXA_DIV_ATIVA_NAO_TRIBUT"_L1, &BAIXA_DIV_ATIVA_NAO_TRIBUT},
    {"BAIXA_DIV_ATIVA_TRIBUT"_L1, &BAIXA_DIV_ATIVA_TRIBUT},
    {"EXECUCAO_DIV_ATIVA_NAO_TRIBUT"_L1, &EXECUCAO_DIV_ATIVA_NAO_TRIBUT},
    {"EXECUCAO_DIV_ATIVA_TRIBUTARIA"_L1, &EXECUCAO_DIV_ATIVA_TRIBUTARIA},
};

} // namespace

// The span views a constexpr array with static storage, so it stays valid for the whole run.
std::span<const Geradores::Gerador> Geradores::divida()
{
    return kGeradores;
}
