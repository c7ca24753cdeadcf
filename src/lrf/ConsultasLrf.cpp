/*
 * Builds the SQL and the text lines of the LRF export files: a table of the thirteen files, one
 * query per file for a two-month period and an optional set of entities, and the conversion of
 * each result row into semicolon-separated CP1252 text. A caller gets a Periodo from doBimestre,
 * runs the Consulta from consulta(), passes each row's columns to campos() under the same Arquivo,
 * and encodes the fields with linha(). The names of the sub-select columns built here (EMP_MES1,
 * ATU_MES2, MES1 and so on) are exactly the names campos() reads back, so the two switches must
 * change together. The three files without a query here return an empty Consulta and an empty
 * field list.
 */
#include "ConsultasLrf.h"

#include "platform/Cp1252.h"

#include <array>

namespace Lrf {

namespace {

// The boolean is false for exactly the three files whose case in consulta() and campos() breaks
// out with nothing: DivRzda, DprOrcd and DprRzda.
constexpr std::array<InfoArquivo, 13> kArquivos{{
    {Arquivo::DedOrcd, u"Ded_orcd.txt", true},
    {Arquivo::DivRzda, u"Div_rzda.txt", false},
    {Arquivo::DedRzda, u"Ded_rzda.txt", true},
    {Arquivo::DesOrcd, u"Des_orcd.txt", true},
    {Arquivo::DesRzda, u"Des_rzda.txt", true},
    {Arquivo::DfsOrcd, u"Dfs_orcd.txt", true},
    {Arquivo::DfsRzda, u"Dfs_rzda.txt", true},
    {Arquivo::DprOrcd, u"Dpr_orcd.txt", false},
    {Arquivo::DprRzda, u"Dpr_rzda.txt", false},
    {Arquivo::DsoOrcd, u"Dso_orcd.txt", true},
    {Arquivo::DsaOrcd, u"Dsa_orcd.txt", true},
    {Arquivo::RecOrcd, u"Rec_orcd.txt", true},
    {Arquivo::RecRzda, u"Rec_rzda.txt", true},
}};

/// The eight health lines: the line's code and the prefixes of its economic categories.
struct LinhaSaude
{
    const char16_t *codigo;
    std::initializer_list<const char16_t *> prefixos;
};

// Built once, on the first call, as a function-local static; each line's prefixes are matched with
// LIKE against an economic category column.
const std::array<LinhaSaude, 8> &linhasSaude()
{
    static const std::array<LinhaSaude, 8> linhas{{
        {u"1.11",
         {u"3.1.90.04", u"3.1.90.07", u"3.1.90.09", u"3.1.90.11", u"3.1.90.12", u"3.1.90.13", u"3.1.90.14"}},
        {u"1.12", {u"3.1.90.01"}},
        {u"1.13", {u"3.1.90.03"}},
        {u"1.20", {u"3.1.90.16", u"3.1.90.17", u"3.1.90.34"}},
        {u"1.30", {u"3.2.90"}},
        {u"2.10", {u"4.4"}},
        {u"2.20", {u"4.5"}},
        {u"2.30", {u"4.6"}},
    }};
    return linhas;
}

QString s(const char16_t *t)
{
    return QString::fromUtf16(t);
}

/// "(col LIKE 'a%' OR col LIKE 'b%')" for a health line (the prefixes are the program's own).
QString condicaoSaude(const LinhaSaude &l, const QString &coluna)
{
    QStringList partes;
    for (const char16_t *p : l.prefixos)
        partes << coluna + QStringLiteral(" LIKE '") + s(p) + QStringLiteral("%'");
    return u'(' + partes.join(QStringLiteral(" OR ")) + u')';
}

/// "col BETWEEN ? AND ?" with the two dates.
Consulta entre(const QString &coluna, const QDate &de, const QDate &ate)
{
    return {coluna + QStringLiteral(" BETWEEN ? AND ?"), {de, ate}};
}

Consulta ate(const QString &coluna, const QDate &data)
{
    return {coluna + QStringLiteral(" <= ?"), {data}};
}

/// The month's dates: month 1 or 2 of the period.
QDate inicio(const Periodo &p, int m)
{
    // Any m other than 1 selects the second month.
    return m == 1 ? p.inicio1 : p.inicio2;
}
QDate fim(const Periodo &p, int m)
{
    return m == 1 ? p.fim1 : p.fim2;
}

QString mes(const char *prefixo, int m)
{
    return QString::fromLatin1(prefixo) + QString::number(m);
}

/// The three expenditure sub-selects of DES_RZDA and DFS_RZDA for month m: commitments,
/// liquidations and allocation changes of the allocations that `correlacao` ties to the row.
Consulta subselecoesDespesa(const QString &correlacao, const Periodo &p, int m, bool alteracoesAteFim,
                            const QList<int> &entidades)
{
    // With no entities the filter is empty and the sub-selects sum over every entity.
    const Consulta filtro = filtroEntidades(QStringLiteral("E.EMPRESA"), entidades);
    Consulta c;
    c +=
        QStringLiteral(", (SELECT SUM(D.VADEM) FROM DESPES D INNER JOIN DESDIS E ON E.FICHA=D.FICHA WHERE ") +
        correlacao + QStringLiteral(" AND ");
    c += entre(QStringLiteral("D.DATAE"), inicio(p, m), fim(p, m));
    c += filtro;
    c += QStringLiteral(") AS ") + mes("EMP_MES", m);
    c += QStringLiteral(", (SELECT SUM(D.VADEM) FROM VIEWLIQ D INNER JOIN DESPES G ON G.PKEMP = D.PKEMP "
                        "INNER JOIN DESDIS E ON E.FICHA=G.FICHA WHERE ") +
         correlacao + QStringLiteral(" AND ");
    c += entre(QStringLiteral("D.DATAE"), inicio(p, m), fim(p, m));
    c += filtro;
    c += QStringLiteral(") AS ") + mes("LIQ_MES", m);
    c +=
        QStringLiteral(", (SELECT SUM(D.VALOR) FROM DESALD D INNER JOIN DESDIS E ON E.FICHA=D.FICHA WHERE ") +
        correlacao + QStringLiteral(" AND ");
    // DFS_RZDA passes true, so its allocation changes run from the start up to the month's end,
    // and campos() adds the allotment to them; DES_RZDA passes false and gets only the changes
    // dated inside the month.
    c += alteracoesAteFim ? ate(QStringLiteral("D.DTLAN"), fim(p, m))
                          : entre(QStringLiteral("D.DTLAN"), inicio(p, m), fim(p, m));
    c += filtro;
    c += QStringLiteral(") AS ") + mes("ATU_MES", m);
    return c;
}

/// The two revenue sub-selects of a month: collected in the month and budget changes up to its
/// end, of the revenue accounts whose code is the row's.
Consulta subselecoesReceita(const QString &correlacao, const QString &aliasAlteracao,
                            const char *nomeArrecadado, const char *nomeAlterado, const Periodo &p, int m,
                            const QList<int> &entidades)
{
    const Consulta filtro = filtroEntidades(QStringLiteral("E.EMPRESA"), entidades);
    // The alias is a parameter because callers use different ones: "A" for DED_RZDA and "R" for
    // REC_RZDA, where R also names RECEIT in the first sub-select; each sub-select has its own
    // scope, so the two uses do not meet.
    const QString a = aliasAlteracao;
    Consulta c;
    c +=
        QStringLiteral(", (SELECT SUM(R.VAREC) FROM RECEIT R INNER JOIN RECDIS E ON E.FICHA=R.FICHA WHERE ") +
        correlacao + QStringLiteral(" AND ");
    c += entre(QStringLiteral("R.DTLAN"), inicio(p, m), fim(p, m));
    c += filtro;
    c += QStringLiteral(") AS ") + mes(nomeArrecadado, m);
    c += QStringLiteral(", (SELECT SUM(") + a + QStringLiteral(".VALOR) FROM RECALP ") + a +
         QStringLiteral(" INNER JOIN RECDIS E ON E.FICHA=") + a + QStringLiteral(".FICHA WHERE ") +
         correlacao + QStringLiteral(" AND ");
    // Budget changes are cumulative up to the month's end, while the amount collected is only the
    // month's.
    c += ate(a + QStringLiteral(".DTLAN"), fim(p, m));
    c += filtro;
    c += QStringLiteral(") AS ") + mes(nomeAlterado, m);
    return c;
}

/// The union of the eight health lines, each from the one-row CADCLI; `selecao` gives the
/// columns of a line after its code.
Consulta uniaoSaude(const std::function<Consulta(const LinhaSaude &)> &selecao)
{
    Consulta c;
    bool primeira = true;
    // The codes of the eight lines all differ, so UNION removing duplicate rows drops none of
    // them; the column names come from the first branch only, which is why only that branch gets
    // AS aliases.
    for (const LinhaSaude &l : linhasSaude()) {
        if (!primeira)
            c += QStringLiteral(" UNION ");
        // The code as VARCHAR: a literal would come back as a padded CHAR.
        c += QStringLiteral("SELECT CAST('") + s(l.codigo) + QStringLiteral("' AS VARCHAR(4))") +
             (primeira ? QStringLiteral(" AS COD") : QString());
        c += selecao(l);
        c += QStringLiteral(" FROM CADCLI");
        primeira = false;
    }
    return c;
}

Consulta consultaDsa(const Periodo &p, const QList<int> &entidades)
{
    // Two filters because the allotment sub-select reads DESDIS as Z and the liquidation and
    // change sub-selects read it as D.
    const Consulta filtroZ = filtroEntidades(QStringLiteral("Z.EMPRESA"), entidades);
    const Consulta filtroD = filtroEntidades(QStringLiteral("D.EMPRESA"), entidades);
    bool primeira = true;
    return uniaoSaude([&](const LinhaSaude &l) {
        // The flag is captured by reference and cleared after the first line, so only the first
        // branch's columns get names, matching uniaoSaude's handling of COD.
        auto nome = [&](const QString &n) { return primeira ? QStringLiteral(" AS ") + n : QString(); };
        Consulta c;
        c += QStringLiteral(", (SELECT SUM(Z.DOTAC) FROM DESDIS Z WHERE (Z.FUNCAO=10) AND ") +
             condicaoSaude(l, QStringLiteral("Z.CATEC"));
        c += filtroZ;
        c += u')' + nome(QStringLiteral("TOTOR"));
        for (int m = 1; m <= 2; ++m) {
            // Line 1.20 tests the commitment's own category in the second month's liquidations.
            const bool categoriaEmpenho = m == 2 && QStringView(l.codigo) == u"1.20";
            // Liquidations come from VIEWLIQ joined to the commitment (DESPES) and its allocation
            // (DESDIS), restricted to function 10 and the line's categories, within the month
            // only.
            c += QStringLiteral(
                     ", (SELECT SUM(V.VADEM) FROM VIEWLIQ V INNER JOIN DESPES G ON G.PKEMP = V.PKEMP "
                     "INNER JOIN DESDIS D ON D.FICHA=G.FICHA WHERE (D.FUNCAO=10) AND ") +
                 condicaoSaude(l, categoriaEmpenho ? QStringLiteral("G.CATEC") : QStringLiteral("D.CATEC")) +
                 QStringLiteral(" AND ");
            c += entre(QStringLiteral("V.DATAE"), inicio(p, m), fim(p, m));
            c += filtroD;
            c += u')' + nome(mes("LIQ_MES", m));
            c += QStringLiteral(", (SELECT SUM(V.VALOR) FROM DESALD V INNER JOIN DESDIS D ON D.FICHA=V.FICHA "
                                "WHERE (D.FUNCAO=10) AND ") +
                 condicaoSaude(l, QStringLiteral("D.CATEC")) + QStringLiteral(" AND ");
            c += entre(QStringLiteral("V.DTLAN"), inicio(p, m), fim(p, m));
            c += filtroD;
            c += u')' + nome(mes("ATU_MES", m));
        }
        primeira = false;
        return c;
    });
}

} // namespace

std::span<const InfoArquivo> arquivos()
{
    return kArquivos;
}

const InfoArquivo &info(Arquivo a)
{
    // Linear search over the thirteen entries; any Arquivo value missing from kArquivos reaches
    // Q_UNREACHABLE, so each enum value needs a row in the table.
    for (const InfoArquivo &i : kArquivos)
        if (i.arquivo == a)
            return i;
    Q_UNREACHABLE();
}

QString nomeArquivo(Arquivo a)
{
    // For DedOrcd this gives "DED_ORCD.TXT".
    return QString::fromUtf16(info(a).rotulo).toUpper();
}

Periodo Periodo::doBimestre(int ano, int indice)
{
    // Indexes 0 to 5 are the six two-month periods; anything else gives a default Periodo.
    if (indice < 0 || indice > 5)
        return {};
    // Index 2 of a year gives 1 May to 31 May and 1 June to 30 June: each end is the next start
    // minus one day, so month lengths and leap years come from QDate.
    const QDate inicio1(ano, 2 * indice + 1, 1);
    const QDate inicio2(ano, 2 * indice + 2, 1);
    return {inicio1, inicio2.addDays(-1), inicio2, inicio2.addMonths(1).addDays(-1)};
}

Consulta filtroEntidades(const QString &campo, const QList<int> &entidades)
{
    // An empty list means no restriction, not no rows.
    if (entidades.isEmpty())
        return {};
    Consulta c;
    QStringList condicoes;
    for (int e : entidades) {
        condicoes << QStringLiteral("  ") + campo + QStringLiteral(" = ?");
        c.valores << e;
    }
    // Two entities on E.EMPRESA give " and (  E.EMPRESA = ? or  E.EMPRESA = ?)" with the two ids
    // as values, in list order; the leading " and" means the fragment can only follow an existing
    // WHERE condition.
    c.sql = QStringLiteral(" and (") + condicoes.join(QStringLiteral(" or ")) + u')';
    return c;
}

Consulta consulta(Arquivo a, const Periodo &p, const QList<int> &entidades)
{
    Consulta c;
    switch (a) {
    case Arquivo::DedOrcd:
        // Codes starting with 97 are the deductions; the filter appends directly after this WHERE.
        c += QStringLiteral("SELECT CODRE, TOTOR FROM RECORC WHERE CODRE LIKE '97%' ");
        c += filtroEntidades(QStringLiteral("recorc.EMPRESA"), entidades);
        return c;
    case Arquivo::DedRzda:
        c += QStringLiteral("SELECT F.CODRE, F.TOTOR");
        for (int m = 1; m <= 2; ++m)
            c += subselecoesReceita(QStringLiteral("E.CODRE=F.CODRE"), QStringLiteral("A"), "MES",
                                    "ATUALIZADO_MES", p, m, entidades);
        // No GROUP BY here: each RECDIS record of a 97 code gives its own row, whereas REC_RZDA
        // sums by code.
        c += QStringLiteral(" FROM RECDIS F WHERE F.CODRE LIKE '97%'");
        c += filtroEntidades(QStringLiteral("F.EMPRESA"), entidades);
        return c;
    case Arquivo::DesOrcd:
        c += QStringLiteral("SELECT CATEC, SUM(DOTAC) AS VALOR FROM DESDIS WHERE NOT CATEC IS NULL ");
        c += filtroEntidades(QStringLiteral("DESDIS.EMPRESA"), entidades);
        c += QStringLiteral(" GROUP BY CATEC ");
        return c;
    case Arquivo::DesRzda:
        c += QStringLiteral("SELECT F.CATEC, SUM(F.DOTAC) DOTAC");
        // Each month adds the columns EMP_MESm, LIQ_MESm and ATU_MESm, correlated to the outer row
        // by category.
        for (int m = 1; m <= 2; ++m)
            c += subselecoesDespesa(QStringLiteral("E.CATEC=F.CATEC"), p, m, false, entidades);
        c += QStringLiteral(" FROM DESDIS F WHERE F.EXTRA='N'");
        c += filtroEntidades(QStringLiteral("F.EMPRESA"), entidades);
        c += QStringLiteral(" GROUP BY F.CATEC");
        return c;
    case Arquivo::DfsOrcd:
        c += QStringLiteral("SELECT FUNCAO, SUBFUNCAO, SUM(DOTAC)AS VALOR FROM DESDIS WHERE EXTRA='N' ");
        c += filtroEntidades(QStringLiteral("DESDIS.EMPRESA"), entidades);
        c += QStringLiteral(" GROUP BY FUNCAO, SUBFUNCAO");
        return c;
    case Arquivo::DfsRzda:
        c += QStringLiteral("SELECT F.FUNCAO, F.SUBFUNCAO, SUM(F.DOTAC) AS DOTAC");
        for (int m = 1; m <= 2; ++m)
            c += subselecoesDespesa(QStringLiteral("E.FUNCAO=F.FUNCAO AND E.SUBFUNCAO=F.SUBFUNCAO"), p, m,
                                    true, entidades);
        c += QStringLiteral(" FROM DESDIS F WHERE F.EXTRA='N'");
        c += filtroEntidades(QStringLiteral("F.EMPRESA"), entidades);
        c += QStringLiteral(" GROUP BY F.FUNCAO, F.SUBFUNCAO");
        return c;
    case Arquivo::DsoOrcd: {
        const Consulta filtro = filtroEntidades(QStringLiteral("DESDIS.EMPRESA"), entidades);
        bool primeira = true;
        // The allotment of function 10 per health line; the period is not used, since this file
        // has no monthly columns.
        return uniaoSaude([&](const LinhaSaude &l) {
            Consulta sel;
            sel += QStringLiteral(", (SELECT SUM(DOTAC) FROM DESDIS WHERE (FUNCAO=10) AND ") +
                   condicaoSaude(l, QStringLiteral("CATEC"));
            sel += filtro;
            sel += u')' + (primeira ? QStringLiteral(" AS TOTOR") : QString());
            primeira = false;
            return sel;
        });
    }
    case Arquivo::DsaOrcd:
        return consultaDsa(p, entidades);
    case Arquivo::RecOrcd:
        // Excludes every code whose first character is 9, so the deductions only appear in the DED
        // files.
        c += QStringLiteral(
            "SELECT F.CODRE, SUM(F.TOTOR) TOTOR FROM RECDIS F WHERE SUBSTRING(F.CODRE FROM 1 FOR 1)<>'9' ");
        c += filtroEntidades(QStringLiteral("f.EMPRESA"), entidades);
        c += QStringLiteral(" GROUP BY F.CODRE ");
        return c;
    case Arquivo::RecRzda:
        c += QStringLiteral("SELECT F.CODRE, SUM(F.TOTOR) TOTOR");
        for (int m = 1; m <= 2; ++m)
            c += subselecoesReceita(QStringLiteral("(E.CODRE=F.CODRE)"), QStringLiteral("R"), "REA_MES",
                                    "ATU_MES", p, m, entidades);
        c += QStringLiteral(" FROM RECDIS F WHERE SUBSTRING(F.CODRE FROM 1 FOR 1)<>'9'");
        c += filtroEntidades(QStringLiteral("F.EMPRESA"), entidades);
        c += QStringLiteral(" GROUP BY F.CODRE");
        return c;
    // These files have no query; the caller gets an empty Consulta.
    case Arquivo::DivRzda:
    case Arquivo::DprOrcd:
    case Arquivo::DprRzda:
        break;
    }
    return {};
}

QString codigoReceita(QStringView codigo)
{
    // Takes characters 0 to 3 singly and then 5-6 and 8-9, skipping the dots: "1112.02.00.00"
    // becomes "1.1.1.2.02.00", dropping the last group; a shorter code yields empty parts but
    // still five dots.
    const QStringList partes{codigo.mid(0, 1).toString(), codigo.mid(1, 1).toString(),
                             codigo.mid(2, 1).toString(), codigo.mid(3, 1).toString(),
                             codigo.mid(5, 2).toString(), codigo.mid(8, 2).toString()};
    return partes.join(u'.');
}

QString valor(const Decimal &v, QChar separador)
{
    // Rounded to two places before formatting, with the caller's decimal separator.
    return v.arredondado(2).texto(separador);
}

Decimal decimal(const QVariant &v)
{
    // A SUM over no rows comes back NULL, and a value Decimal cannot read also falls back, so both
    // give a default Decimal instead of failing.
    if (v.isNull())
        return {};
    return Decimal::deVariant(v).value_or(Decimal{});
}

QStringList campos(Arquivo a, const std::function<QVariant(const char *)> &coluna, QChar separador)
{
    auto texto = [&](const char *n) { return coluna(n).toString(); };
    auto d = [&](const char *n) { return decimal(coluna(n)); };
    auto v = [&](const Decimal &x) { return valor(x, separador); };
    auto cod = [&] { return codigoReceita(texto("CODRE")); };
    switch (a) {
    case Arquivo::DedOrcd:
        // Deductions are negated, so an amount stored negative is written as positive.
        return {cod(), v(-d("TOTOR"))};
    case Arquivo::DedRzda:
        // The updated estimate is the allotment plus the changes up to the month's end, both
        // negated: with TOTOR -100.00 and ATUALIZADO_MES1 -20.00 the field is 120.00.
        return {cod(), v(-d("MES1")), v(-(d("ATUALIZADO_MES1") + d("TOTOR"))), v(-d("MES2")),
                v(-(d("ATUALIZADO_MES2") + d("TOTOR")))};
    case Arquivo::DesOrcd:
        return {texto("CATEC"), v(d("VALOR"))};
    case Arquivo::DesRzda:
        return {texto("CATEC"),   v(d("EMP_MES1")), v(d("EMP_MES2")), v(d("LIQ_MES1")),
                v(d("LIQ_MES2")), v(d("ATU_MES1")), v(d("ATU_MES2"))};
    case Arquivo::DfsOrcd:
        return {texto("FUNCAO"), texto("SUBFUNCAO"), v(d("VALOR"))};
    case Arquivo::DfsRzda:
        // Unlike DES_RZDA, fields are grouped by month (commitment, liquidation, updated
        // allotment), and the updated allotment adds DOTAC to the cumulative changes.
        return {texto("FUNCAO"),
                texto("SUBFUNCAO"),
                v(d("EMP_MES1")),
                v(d("LIQ_MES1")),
                v(d("ATU_MES1") + d("DOTAC")),
                v(d("EMP_MES2")),
                v(d("LIQ_MES2")),
                v(d("ATU_MES2") + d("DOTAC"))};
    case Arquivo::DsoOrcd:
        return {texto("COD"), v(d("TOTOR"))};
    case Arquivo::DsaOrcd:
        // ATU_MESm here holds only the month's changes, as consultaDsa selects them BETWEEN the
        // month's dates, and the allotment is added to them.
        return {texto("COD"), v(d("LIQ_MES1")), v(d("ATU_MES1") + d("TOTOR")), v(d("LIQ_MES2")),
                v(d("ATU_MES2") + d("TOTOR"))};
    case Arquivo::RecOrcd:
        return {cod(), v(d("TOTOR"))};
    case Arquivo::RecRzda:
        return {cod(), v(d("REA_MES1")), v(d("ATU_MES1") + d("TOTOR")), v(d("REA_MES2")),
                v(d("ATU_MES2") + d("TOTOR"))};
    case Arquivo::DivRzda:
    case Arquivo::DprOrcd:
    case Arquivo::DprRzda:
        break;
    }
    return {};
}

QByteArray linha(const QStringList &campos)
{
    QByteArray b;
    // Every field, the last included, is followed by ';': {"1.1", "2,50"} gives "1.1;2,50;" before
    // the line end.
    for (const QString &c : campos) {
        Cp1252::appendEncoded(b, c);
        b += ';';
    }
    // Lines end with CR LF whatever the platform.
    b += "\r\n";
    return b;
}

} // namespace Lrf
