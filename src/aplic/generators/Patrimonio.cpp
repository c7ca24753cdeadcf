// The permanent assets: movable goods and real estate, the commitments that bought them, their
// write-off and the goods lent for use. Each movable/real-estate pair is one body told apart by
// the asset's class (its ledger account).

#include "aplic/Patrimonio.h"

#include "aplic/Aplic2013.h"
#include "aplic/Arquivo.h"
#include "aplic/Consultas.h"
#include "aplic/Despesa.h"
#include "aplic/Geradores.h"
#include "aplic/Grupos.h"
#include "aplic/Numeracao.h"
#include "shell/Funcoes.h"

#include <QDate>
#include <QHash>

using namespace Qt::StringLiterals;

using Fonte::campo;
using Fonte::vazio;
using Funcoes::MascaraCnpjCpfCei;
using Funcoes::Ret;
using Funcoes::StrZero;
using Numeracao::FragmentoSQL;
using Patrimonio::Classe;

namespace {

// Menu path passed as the second argument of `g.Log` for blank register fields. It tells the user
// where to correct the asset.
const QString kResolverCadastro = u"Módulo Patrimônio > Menu Patrimônio > Cadastro de Bens"_s;
// Prefix for the commitment-file log entries. `bensEmpenho` appends the asset's key to it, so each
// entry points at the asset to change.
const QString kResolverAltere =
    u"Entre no Módulo Patrimônio > Menu Patrimônio > Cadastro de Bens e altere o patrimônio Grupo/Chapa: "_s;

// This single group check decides between the initial load and the monthly run for every query in
// this file. It affects the date filters in `periodo`, the value computation and the write-off
// filter in `fonteBens`.
bool cargaInicial(const Aplic2013 &g)
{
    return g.noGrupo(Grupos::Grupo::CargaInicial);
}

/// The field that names the asset in the files of a class.
QString campoChave(Classe c)
{
    // Any class other than `Moveis` gets the real-estate field. `bensEmpenho` and `itemComodato`
    // use the result as the dataset column that receives the normalized key.
    return c == Classe::Moveis ? u"MOV_NumRP"_s : u"IMOV_Matricula"_s;
}

/// The asset table `alias` is of class `c`.
FragmentoSQL daClasse(Classe c, const QString &alias)
{
    // The account prefix plus `%` matches every account that begins with the class prefix. It goes
    // in as a bound parameter, not spliced into the text, so the fragment carries one `?` and one
    // value.
    return {alias + u".BALCO_PAT LIKE ?"_s, {QString(Patrimonio::prefixoConta(c) + u'%')}};
}

/// "Carga Inicial": `coluna` dated before the working year; otherwise in the run's month of it.
FragmentoSQL periodo(const Aplic2013 &g, const QString &coluna)
{
    // The asset files and both loan-for-use files switch their date filter through this one
    // function. The commitment and write-off files always use `Fonte::noMes` directly.
    return cargaInicial(g) ? Fonte::ano(g, coluna, u"<"_s) : Fonte::noMes(g, coluna);
}

/// The name of the first supplier with the CPF/CNPJ `cnpj`, asked once per number in a file.
class Fornecedores
{
public:
    // Keeps a reference to `g`, so a `Fornecedores` must not outlive the run it was built from.
    // Each generator creates one on its stack.
    explicit Fornecedores(Aplic2013 &g) : m_g(g) {}
    QString nome(const QString &cnpj)
    {
        // The cache is looked up first; the supplier query runs only on a miss.
        auto it = m_nomes.constFind(cnpj);
        // On a miss, the lookup result is inserted even when it is empty. A number that matches no
        // supplier is therefore not asked for again in the same file. For example, three rows with
        // the same CNPJ cause one query.
        if (it == m_nomes.cend())
            it = m_nomes.insert(cnpj, Despesa::AchaCNPJFornecedor(m_g, cnpj));
        // `insert` returns an iterator to the new entry, so both paths end with `it` pointing at
        // the cached name.
        return *it;
    }

private:
    Aplic2013 &m_g;
    // Map from the masked CPF/CNPJ, exactly as `pessoaDaLinha` passes it, to the name found for
    // it.
    QHash<QString, QString> m_nomes;
};

/// The donor (or the person the real estate came from) of the row: its masked CPF/CNPJ and its
/// name, looked up among the suppliers when the register leaves it blank.
struct Pessoa
{
    // Already passed through `MascaraCnpjCpfCei`. Both the supplier cache and the written file see
    // the masked form.
    QString cpfCnpj;
    QString nome;
};

Pessoa pessoaDaLinha(const ConsultaGeral &q, Fornecedores &fornecedores)
{
    // The register's own name wins. The supplier lookup below only fills a blank name.
    Pessoa p{MascaraCnpjCpfCei(campo(q, u"CPF_CNPJPESSOA"_s)), campo(q, u"NOMEPESSOA"_s)};
    // A blank number finds no one: looking it up would take any supplier without a number.
    if (p.nome.trimmed().isEmpty() && !p.cpfCnpj.trimmed().isEmpty())
        p.nome = fornecedores.nome(p.cpfCnpj);
    // With both register fields blank, `cpfCnpj` and `nome` come back blank, and the callers log
    // both.
    return p;
}

// ------------------------------------------------------------------------------------- assets

/// The movable goods or real estate of the run: "Carga Inicial" those acquired before the year
/// and not written off before it, with their value at the start of the year; "Mensal" those
/// acquired in the month and not written off in another month, with their acquisition value.
/// Goods received on loan are never owned goods.
FragmentoSQL fonteBens(const Aplic2013 &g, Classe c)
{
    // Read once here. It picks both how the value is summed and which write-offs are allowed.
    const bool carga = cargaInicial(g);
    // `CODIGO` builds a readable "GRUPO: x - CHAPA: y" label used only in log messages. `LEI_PAT`
    // is split into characters 1–5 as the law number and 7–10 as its year. The description and
    // motive are cut to 120 characters.
    FragmentoSQL s{
        u"SELECT A.EMPRESA_PAT AS EMPRESA, "_s + Patrimonio::colunaChave(u"A"_s) +
            u" AS NUMRP, CAST('GRUPO: '||A.CODIGO_GRU_PAT||' - CHAPA: '||A.CHAPA_PAT AS VARCHAR(40)) AS "
            "CODIGO, SUBSTRING(A.DISCR_PAT FROM 1 FOR 120) AS DESCRICAO, D.VALOR, CAST(A.DATAE_PAT AS DATE) "
            "AS "
            "DATAAQUISICAO, "_s +
            Patrimonio::sqlTipoAquisicao(u"A.ORIG_PAT"_s) +
            u" AS TIPOAQUISICAO, A.CPFCNPJ_DOACAO_PAT AS CPF_CNPJPESSOA, A.NOME_DOACAO_PAT AS NOMEPESSOA, "
            "A.NOTA_PAT AS NUMNF, A.PROPRI_PAT AS LOCALIZACAO, CAST(SUBSTRING(A.OBS_PAT FROM 1 FOR 120) AS "
            "VARCHAR(120)) AS MOTIVO, DF.NOME AS CARTORIO, SUBSTRING(A.LEI_PAT FROM 1 FOR 5) AS LEI_NUMERO, "
            "SUBSTRING(A.LEI_PAT FROM 7 FOR 4) AS ANOLEI FROM PT_CADPAT A "_s,
        {}};
    // The asset's value: at the start of the year, or what its acquisition movements add up to.
    if (carga)
        s += FragmentoSQL{
            u"INNER JOIN (SELECT M.CODIGO_PAT_MOV, SUM(CASE WHEN M.DATA_MOV < ? THEN M.VALOR_MOV "
            "ELSE 0 END) AS VALOR FROM PT_MOVBEM M GROUP BY M.CODIGO_PAT_MOV) D "_s,
            {QDate(g.Ano.toInt(), 1, 1)}};
    else
        s += u"INNER JOIN (SELECT M.CODIGO_PAT_MOV, SUM(CASE WHEN M.TIPO_MOV = 'A' THEN M.VALOR_MOV ELSE 0 "
             "END) AS VALOR FROM PT_MOVBEM M GROUP BY M.CODIGO_PAT_MOV) D "_s;
    // In the initial-load branch, every movement dated before 1 January counts, whatever its type.
    // For example, 1000 acquired in 2020 and a −200 movement in 2022 give 800 for a 2024 run. The
    // inner joins drop assets that have no movement, or no row in `PT_CADPATS` or `PT_CADPATD`.
    // The left join on `DESFOR` keeps assets without a registry office, with a blank `CARTORIO`.
    s += u"ON D.CODIGO_PAT_MOV = A.CODIGO_PAT INNER JOIN PT_CADPATS B ON B.CODIGO_SET = A.CODIGO_SET_PAT "
         "INNER JOIN PT_CADPATD C ON C.CODIGO_DES = B.CODIGO_DES_SET LEFT JOIN DESFOR DF ON DF.CODIF = "
         "A.CODIGO_CAR_PAT WHERE "_s;
    // Each fragment carries its own parameters, appended in the same order as its text. This keeps
    // the `?` placeholders in line with their values, starting with the 1 January date of the
    // value join.
    s += daClasse(c, u"A"_s);
    // Keeps only assets that `Patrimonio::sqlNaoRecebidoEmComodato` lets through.
    s += u" AND "_s + Patrimonio::sqlNaoRecebidoEmComodato(u"A"_s) + u" AND "_s;
    s += periodo(g, u"A.DATAE_PAT"_s);
    // An asset with no write-off date or no write-off reason always passes. In the initial load, a
    // written-off asset is kept only if the write-off year is the working year or later. Monthly,
    // it is kept only if written off in the run's month of a year not before the working one. For
    // a March 2024 run, a March 2024 write-off passes and a May 2024 one does not.
    if (carga)
        s += FragmentoSQL{u" AND (A.DTPAG_PAT IS NULL OR A.CODIGO_BAI_PAT IS NULL OR EXTRACT(YEAR FROM "
                          "A.DTPAG_PAT) >= ?)"_s,
                          {g.Ano.toInt()}};
    else
        s += FragmentoSQL{u" AND (A.DTPAG_PAT IS NULL OR A.CODIGO_BAI_PAT IS NULL OR (EXTRACT(MONTH FROM "
                          "A.DTPAG_PAT) = ? AND EXTRACT(YEAR FROM A.DTPAG_PAT) >= ?))"_s,
                          {g.Mes.toInt(), g.Ano.toInt()}};
    // Rows come out by company, then by asset key.
    s += u" ORDER BY 1, 2"_s;
    return s;
}

void BENS_MOVEIS(Aplic2013 &g)
{
    // When `a.ok()` is false, the generator writes nothing and never calls `fechar`. Otherwise
    // `gravar` always comes before `fechar`.
    Arquivo a(g, u"BENS_MOVEIS"_s);
    if (!a.ok())
        return;
    // One cache for this file, so each donor number is looked up at most once.
    Fornecedores fornecedores(g);
    // The invoice is required only from 1 January 2006 on. An acquisition on 31 December 2005 with
    // a blank invoice is not logged, while one on 1 January 2006 is. An invalid date is never
    // logged.
    const QDate notaObrigatoria(2006, 1, 1);
    // The callback fills `a.ds` for the row. `r` is passed on to every log entry, so messages
    // point at the row.
    a.gravar(fonteBens(g, Classe::Moveis), [&](const ConsultaGeral &q, int r) {
        const QString codigo = campo(q, u"CODIGO"_s);
        // Logging does not stop the row: it is still written with the blank description.
        if (vazio(q, u"DESCRICAO"_s))
            g.Log(u"Descrição do Bem não pode ser vazio ("_s + codigo + u')', kResolverCadastro, r);
        // The acquisition type produced by `Patrimonio::sqlTipoAquisicao` picks which checks run
        // and which fields are filled.
        const int tipo = int(q.asInteger(u"TIPOAQUISICAO"_s));
        QString nota;
        Pessoa doador;
        // Only type 1 keeps the invoice number. Every other type writes a blank `MOV_NumNF`.
        if (tipo == 1) {
            nota = campo(q, u"NUMNF"_s);
            const QDate aquisicao = q.asDate(u"DATAAQUISICAO"_s);
            if (nota.trimmed().isEmpty() && aquisicao.isValid() && aquisicao >= notaObrigatoria)
                g.Log(u"Campo Nota Fiscal não pode ser vazio ("_s + codigo + u')', kResolverCadastro, r);
        } else if (tipo == 2) {
            // Only type 2 reads the donor. Other types write a blank CPF/CNPJ and name.
            doador = pessoaDaLinha(q, fornecedores);
            const QString resolver = kResolverCadastro + u" ("_s + codigo + u')';
            if (doador.cpfCnpj.trimmed().isEmpty())
                g.Log(u"Número do CPF/CPNJ do Doador do Bem não pode ser vazio"_s, resolver, r);
            if (doador.nome.trimmed().isEmpty())
                g.Log(u"Nome do Doador do Bem não pode ser vazio"_s, resolver, r);
        }
        DataSet &ds = a.ds;
        // `Patrimonio::chave` normalizes the key so it matches the key written by the commitment
        // and write-off files.
        ds.setString(u"MOV_NumRP", Patrimonio::chave(campo(q, u"NUMRP"_s)));
        ds.setString(u"MOV_Descricao", Ret(u"S", campo(q, u"DESCRICAO"_s), 120));
        ds.setString(u"MOV_DataAquisicao", Ret(u"D", campo(q, u"DATAAQUISICAO"_s), 10));
        ds.setString(u"MOV_ValAquisicao", Ret(u"V", campo(q, u"VALOR"_s), 2));
        ds.setString(u"MOV_TipoAquisicao", QString::number(tipo));
        // The motive is not taken from the register's `MOTIVO` column. Type 4 gets the fixed text
        // and every other type a blank.
        ds.setString(u"MOV_Motivo", Ret(u"S", tipo == 4 ? u"Incorporação de Balanço"_s : QString(), 120));
        // The invoice is cut to 10 characters. It is blank for every type but 1.
        ds.setString(u"MOV_NumNF", Ret(u"S", nota, 10));
        ds.setString(u"MOV_CPF_CNPJPessoa", Ret(u"S", doador.cpfCnpj, 20));
        ds.setString(u"MOV_NomePessoa", Ret(u"S", doador.nome, 60));
    });
    a.fechar();
}

void BENS_IMOVEIS(Aplic2013 &g)
{
    Arquivo a(g, u"BENS_IMOVEIS"_s);
    if (!a.ok())
        return;
    Fornecedores fornecedores(g);
    a.gravar(fonteBens(g, Classe::Imoveis), [&](const ConsultaGeral &q, int r) {
        // The law is checked against the `PATRIMONIO` module with the row's number, year and
        // company. `r` lets `VerificaLEI` report against this row.
        const QString lei = Consultas::VerificaLEI(g, u"PATRIMONIO"_s, campo(q, u"LEI_NUMERO"_s),
                                                   campo(q, u"ANOLEI"_s), campo(q, u"EMPRESA"_s), r, false);
        const int tipo = int(q.asInteger(u"TIPOAQUISICAO"_s));
        // The person is read for types 2 and 5. All other types write blank person fields.
        const Pessoa pessoa = (tipo == 2 || tipo == 5) ? pessoaDaLinha(q, fornecedores) : Pessoa{};
        const QString matricula = campo(q, u"NUMRP"_s);
        // The log message labels the key as Grupo/Chapa. The value comes from the `NUMRP` column.
        if (vazio(q, u"LOCALIZACAO"_s))
            g.Log(u"Localização do Bem não pode ser vazio (Grupo/Chapa: "_s + matricula + u')',
                  u"Módulo Patrimônio > Menu Patrimônio > Cadastro de Bens > Aba Bens Imoveis > Campo "
                  "Propriedade. "_s,
                  r);
        // The motive is required only for type 4. Unlike movable goods, it comes from the
        // register's observations column.
        if (tipo == 4 && vazio(q, u"MOTIVO"_s))
            g.Log(u"Motivo da Incorporação do Bem não pode ser vazio (Grupo/Chapa: "_s + matricula + u')',
                  u"Módulo Patrimônio > Menu Patrimônio > Cadastro de Bens > Aba Dados Cadastrais > Campo "
                  "Observaçoes Complementares. "_s,
                  r);
        DataSet &ds = a.ds;
        // The un-normalized `matricula` is kept for the log messages above. Only the written key
        // goes through `Patrimonio::chave`.
        ds.setString(u"IMOV_Matricula", Patrimonio::chave(matricula));
        ds.setString(u"IMOV_Cartorio", Ret(u"S", campo(q, u"CARTORIO"_s), 50));
        ds.setString(u"IMOV_Descricao", Ret(u"S", campo(q, u"DESCRICAO"_s), 120));
        ds.setString(u"IMOV_Localizacao", Ret(u"S", campo(q, u"LOCALIZACAO"_s), 120));
        ds.setString(u"IMOV_Valor", Ret(u"V", campo(q, u"VALOR"_s), 2));
        ds.setString(u"IMOV_DataAquisicao", Ret(u"D", campo(q, u"DATAAQUISICAO"_s), 10));
        ds.setString(u"IMOV_TipoAquisicao", QString::number(tipo));
        ds.setString(u"IMOV_CPF_CNPJPessoa", Ret(u"S", pessoa.cpfCnpj, 20));
        ds.setString(u"IMOV_NomePessoa", Ret(u"S", pessoa.nome, 60));
        ds.setString(u"LEI_Numero", Ret(u"S", lei, 10));
        ds.setString(u"IMOV_Motivo", Ret(u"S", campo(q, u"MOTIVO"_s), 120));
    });
    a.fechar();
}

// -------------------------------------------------------------------------------- commitments

/// The commitments of the assets acquired in the month: for movable goods those of the asset's
/// commitment list (bought goods only), for real estate the asset's own commitment number
/// looked up in the year of the acquisition.
void bensEmpenho(Aplic2013 &g, Classe c)
{
    // The class chooses the output file, the commitment source and whether the per-row checks run.
    const bool moveis = c == Classe::Moveis;
    Arquivo a(g, moveis ? u"BENS_MOVEIS_EMPENHO"_s : u"BENS_IMOVEIS_EMPENHO"_s);
    if (!a.ok())
        return;
    // `DISTINCT` collapses an asset whose commitment, body and unit repeat into one row.
    FragmentoSQL s{u"SELECT DISTINCT A.EMPRESA_PAT AS EMPRESA, "_s + Patrimonio::colunaChave(u"A"_s) +
                       u" AS NUMRP, "_s,
                   {}};
    // Movable goods take their commitments from the asset's list, only for origin 'C'. The left
    // joins keep assets with no listed commitment, with a blank `EMP_NUMERO` that the checks below
    // log. Real estate matches `NEMPG_PAT` against commitments of the acquisition year with `VADEM
    // > 0` and a type other than 'EX'.
    if (moveis)
        s += u"D.NEMPG_PTE AS EMP_NUMERO, D.ANOEMP_PTE AS ANOEMP, E.ORGAO AS ORG_CODIGO, E.UNIDADE AS "
             "UNOR_CODIGO FROM PT_CADPAT A INNER JOIN PT_CADPATS B ON B.CODIGO_SET = A.CODIGO_SET_PAT INNER "
             "JOIN PT_CADPATD C ON C.CODIGO_DES = B.CODIGO_DES_SET LEFT JOIN PT_CADPAT_EMPEN D ON "
             "D.CODIGO_PAT_PTE = A.CODIGO_PAT LEFT JOIN DESPES F ON F.PKEMP = D.PKEMP_PTE LEFT JOIN DESDIS E "
             "ON E.FICHA = F.FICHA WHERE A.ORIG_PAT = 'C' AND "_s;
    else
        s += u"A.NEMPG_PAT AS EMP_NUMERO, EXTRACT(YEAR FROM D.DATAE) AS ANOEMP, E.ORGAO AS ORG_CODIGO, "
             "E.UNIDADE AS UNOR_CODIGO FROM PT_CADPAT A LEFT JOIN DESPES D ON D.NEMPG = A.NEMPG_PAT AND "
             "EXTRACT(YEAR FROM D.DATAE) = EXTRACT(YEAR FROM A.DATAE_PAT) AND D.VADEM > 0 AND D.TPEM <> 'EX' "
             "LEFT JOIN DESDIS E ON E.FICHA = D.FICHA AND E.EMPRESA = A.EMPRESA_PAT WHERE D.PKEMP IS NOT "
             "NULL AND "_s;
    // For real estate, the preceding `D.PKEMP IS NOT NULL` turns the commitment join into a
    // filter. An asset with no matching commitment is left out instead of logged.
    s += daClasse(c, u"A"_s);
    s += u" AND "_s;
    // Always the run's month, even in an initial-load run.
    s += Fonte::noMes(g, u"A.DATAE_PAT"_s);
    s += u" ORDER BY 1, 2, 3, 4"_s;
    // Computed once, outside the per-row callback.
    const QString chave = campoChave(c);
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        const QString numrp = campo(q, u"NUMRP"_s);
        // Only movable goods are checked. Real-estate rows without a commitment were already
        // dropped by the query.
        if (moveis) {
            const QString resolver = kResolverAltere + numrp;
            if (vazio(q, u"EMP_NUMERO"_s))
                g.Log(u"Número do Empenho não pode ser vazio"_s, resolver, r);
            if (vazio(q, u"ORG_CODIGO"_s))
                g.Log(u"Código do Orgão não pode ser vazio"_s, resolver, r);
            if (vazio(q, u"UNOR_CODIGO"_s))
                g.Log(u"Código da Unidade não pode ser vazio"_s, resolver, r);
        }
        DataSet &ds = a.ds;
        ds.setString(chave, Patrimonio::chave(numrp));
        ds.setString(u"ORG_Codigo", Ret(u"S", campo(q, u"ORG_CODIGO"_s), 2));
        // The leading '0' makes a two-digit unit such as 12 read 012.
        ds.setString(u"UNOR_Codigo", Ret(u"S", u'0' + campo(q, u"UNOR_CODIGO"_s), 3));
        // The number is zero-padded to six digits and followed by the year. Commitment 42 of 2024
        // gives "000042/2024", which fills the 11 characters exactly.
        ds.setString(u"Emp_Numero",
                     Ret(u"S", StrZero(6, campo(q, u"EMP_NUMERO"_s)) + u'/' + campo(q, u"ANOEMP"_s), 11));
    });
    a.fechar();
}

void BENS_MOVEIS_EMPENHO(Aplic2013 &g)
{
    // Adapts `bensEmpenho` to the one-argument signature the generator table holds.
    bensEmpenho(g, Classe::Moveis);
}

void BENS_IMOVEIS_EMPENHO(Aplic2013 &g)
{
    // Adapts `bensEmpenho` to the one-argument signature the generator table holds.
    bensEmpenho(g, Classe::Imoveis);
}

// ---------------------------------------------------------------------------------- write-off

struct Modalidade
{
    // Upper-case text searched for anywhere in the upper-cased reason.
    const char16_t *texto;
    // The code written as the write-off modality when `texto` is found.
    int codigo;
};

/// The court's write-off modality of each class from the reason's description: the first text
/// it contains, in this order, gives the code.
constexpr Modalidade kModalidadesMoveis[] = {
    {u"VENDA", 1},       {u"DOAÇÃO", 2},      {u"DOACAO", 2},  {u"FURTO", 3},  {u"ROUB", 3},
    {u"INCINERAÇÃO", 4}, {u"INCINERACAO", 4}, {u"PERMUTA", 6}, {u"DEVOL", 11}, {u"ESTORNO", 11},
};
// Both the accented and the plain spelling of donation are listed, so either form of the reason
// matches.
constexpr Modalidade kModalidadesImoveis[] = {
    {u"PERMUTA", 1}, {u"DAÇÃO", 2}, {u"PAGAMENTO", 2}, {u"DOAÇÃO", 3},
    {u"DOACAO", 3},  {u"VEND", 4},  {u"DEVOL", 9},     {u"ESTORNO", 9},
};

int modalidadeBaixa(Classe c, const QString &motivo)
{
    // Upper-casing lets "doação" match "DOAÇÃO", so the tables hold upper-case text only.
    const QString m = motivo.toUpper();
    // Generic, so one lambda walks both arrays despite their different sizes.
    const auto procura = [&](const auto &tabela, int outra) {
        // The first entry in table order wins. "DEVOLUÇÃO DE VENDA" matches `VENDA` and gets 1
        // rather than 11. For real estate, "DAÇÃO EM PAGAMENTO" gets 2.
        for (const Modalidade &t : tabela)
            if (m.contains(QStringView(t.texto)))
                return t.codigo;
        return outra;
    };
    // An unmatched or empty reason gets the fallback: 5 for movable goods, 6 for real estate. For
    // example, "QUEBRA" on a movable asset gives 5.
    return c == Classe::Moveis ? procura(kModalidadesMoveis, 5) : procura(kModalidadesImoveis, 6);
}

/// The write-off movements of the month of the assets of a class, with the tender that sold them
/// and, for movable goods, the supplier of the asset.
FragmentoSQL fonteBaixa(const Aplic2013 &g, Classe c)
{
    const bool moveis = c == Classe::Moveis;
    // The movement value is negated, so −500 is written as 500. When `CADCLI.TCEMT_NUMLIC` is 'M',
    // the tender number is the first 10 characters of the tender record; otherwise it is the first
    // 6 of the movement's own field. The law is the movement's document in the movement's year.
    // Real estate gets an empty supplier identification and no `DESFOR` join. The inner join on
    // `PT_CADBAI` drops movements without a reason row.
    FragmentoSQL s{
        u"SELECT B.EMPRESA_PAT AS EMPRESA, "_s + Patrimonio::colunaChave(u"B"_s) +
            u" AS NUMRP, A.DATA_MOV AS DATA, A.VALOR_MOV * -1 AS VALOR, C.DESCRICAO_BAI AS MOTIVO, CASE WHEN "
            "(SELECT CADCLI.TCEMT_NUMLIC FROM CADCLI) = 'M' THEN SUBSTRING(F.LICITACAO FROM 1 FOR 10) ELSE "
            "SUBSTRING(A.NUMLIC_MOV FROM 1 FOR 6) END AS PLIC_NUMERO, A.DOCUMENTO_MOV AS LEI_NUMERO, "
            "EXTRACT(YEAR FROM A.DATA_MOV) AS ANOLEI, EXTRACT(YEAR FROM D.DATAE) AS ANOLICITACAO, "_s +
            Numeracao::PreparaSQL_MLIC_CODIGO(u"D", u"D.LICIT") +
            u" AS MLIC_CODIGO, A.BOLETIM_OCORRENCIA_MOV AS BOLETIM, A.PROC_ADM_MOV AS PROCADM, "_s +
            (moveis ? u"E.INSMF"_s : u"''"_s) +
            u" AS CG_IDENTIFICACAO FROM PT_MOVBEM A INNER JOIN PT_CADPAT B ON B.CODIGO_PAT = "
            u"A.CODIGO_PAT_MOV "
            "INNER JOIN PT_CADBAI C ON C.CODIGO_BAI = A.CODIGO_BAI_MOV LEFT JOIN CADLIC D ON D.PROCLIC = "
            "A.PROCLIC_MOV "_s +
            (moveis ? u"LEFT JOIN DESFOR E ON E.CODIF = B.CODIGO_FOR_PAT "_s : QString()) +
            u"LEFT JOIN CADLICITACAO F ON F.NUMLIC = D.NUMLIC WHERE A.TIPO_MOV = 'B' AND "_s,
        {}};
    // The class is taken from the asset `B`, since the movement row has no account.
    s += daClasse(c, u"B"_s);
    s += u" AND "_s;
    // Only write-offs dated in the run's month, in initial-load runs too.
    s += Fonte::noMes(g, u"A.DATA_MOV"_s);
    s += u" ORDER BY 1, 2, 3"_s;
    return s;
}

void BAIXA_BENS_MOVEIS(Aplic2013 &g)
{
    Arquivo a(g, u"BAIXA_BENS_MOVEIS"_s);
    if (!a.ok())
        return;
    a.gravar(fonteBaixa(g, Classe::Moveis), [&](const ConsultaGeral &q, int r) {
        const QString lei = Consultas::VerificaLEI(g, u"PATRIMONIO"_s, campo(q, u"LEI_NUMERO"_s),
                                                   campo(q, u"ANOLEI"_s), campo(q, u"EMPRESA"_s), r, false);
        // Classifies the modality from the reason's description, not from any code stored on the
        // movement.
        const int modalidade = modalidadeBaixa(Classe::Moveis, campo(q, u"MOTIVO"_s));
        const QString numrp = campo(q, u"NUMRP"_s);
        QString cpfCnpj;
        // The supplier identification is written only for these modalities; every other modality
        // writes a blank `CG_Identificacao`. A blank identification is logged, but the row is
        // still written.
        if (modalidade == 1 || modalidade == 2 || modalidade == 6 || modalidade == 7) {
            cpfCnpj = MascaraCnpjCpfCei(campo(q, u"CG_IDENTIFICACAO"_s));
            if (cpfCnpj.trimmed().isEmpty())
                g.Log(
                    u"Identificação do Fornecedor não Encontrado no Cadastro do Patrimônio (Patrimônio n.º "_s +
                        numrp + u")!!!"_s,
                    u"Entre no Módulo Patrimônio > Menu Patrimônio > Cadastro de Bens e informe o Fornecedor."_s,
                    r);
        }
        DataSet &ds = a.ds;
        ds.setString(u"MOV_NumRP", Patrimonio::chave(numrp));
        ds.setString(u"BXMOV_Data", Ret(u"D", campo(q, u"DATA"_s), 10));
        ds.setString(u"BXMOV_Valor", Ret(u"V", campo(q, u"VALOR"_s), 2));
        ds.setString(u"BXMOV_ModalidadeBaixa", QString::number(modalidade));
        // The tender fields are filled only for modality 1. Tender 12 of 2024 becomes
        // "00012/2024".
        if (modalidade == 1) {
            ds.setString(
                u"PLIC_Numero",
                Ret(u"S", StrZero(5, campo(q, u"PLIC_NUMERO"_s)) + u'/' + campo(q, u"ANOLICITACAO"_s), 10));
            ds.setString(u"MLIC_Codigo", Ret(u"S", StrZero(2, campo(q, u"MLIC_CODIGO"_s)), 2));
        }
        // Code 3 is reached by reasons containing `FURTO` or `ROUB`. Only these rows carry the
        // police report and administrative process numbers.
        if (modalidade == 3) {
            ds.setString(u"BXMOV_NumBoletimOcorrencia", Ret(u"S", campo(q, u"BOLETIM"_s), 20));
            ds.setString(u"BXMOV_NumProcAdministrativo", Ret(u"S", campo(q, u"PROCADM"_s), 16));
        }
        ds.setString(u"LEI_Numero", Ret(u"S", lei, 10));
        ds.setString(u"CG_Identificacao", Ret(u"S", cpfCnpj, 20));
    });
    a.fechar();
}

void BAIXA_BENS_IMOVEIS(Aplic2013 &g)
{
    Arquivo a(g, u"BAIXA_BENS_IMOVEIS"_s);
    if (!a.ok())
        return;
    a.gravar(fonteBaixa(g, Classe::Imoveis), [&](const ConsultaGeral &q, int r) {
        // Unlike the movable write-offs, the law comes from `Fonte::leiDaLinha` reading the row.
        const QString lei = Fonte::leiDaLinha(g, u"PATRIMONIO"_s, q);
        const int modalidade = modalidadeBaixa(Classe::Imoveis, campo(q, u"MOTIVO"_s));
        // Normalized once, so the log message and the written key show the same value.
        const QString matricula = Patrimonio::chave(campo(q, u"NUMRP"_s));
        QString licitacao, mlic;
        // Modality 4 comes from reasons containing `VEND`. Only this case carries a tender; every
        // other modality writes blank tender fields.
        if (modalidade == 4) {
            if (!vazio(q, u"PLIC_NUMERO"_s)) {
                // Tender 123 of 2024 becomes "00000000123/2024", which fills the 16 characters of
                // `PLIC_Numero`.
                licitacao = StrZero(11, campo(q, u"PLIC_NUMERO"_s)) + u'/' + campo(q, u"ANOLICITACAO"_s);
                mlic = StrZero(2, campo(q, u"MLIC_CODIGO"_s));
            } else {
                // A blank tender is logged, and the row is written with blank tender and
                // tender-method fields.
                g.Log(u"Número da Licitação não informado para o Imóvel n.º "_s + matricula + u')',
                      u"Módulo Patrimônio"_s, r);
            }
        }
        DataSet &ds = a.ds;
        ds.setString(u"IMOV_Matricula", matricula);
        ds.setString(u"BXIMOV_Data", Ret(u"S", campo(q, u"DATA"_s), 10));
        ds.setString(u"BXIMOV_Valor", Ret(u"V", campo(q, u"VALOR"_s), 2));
        // Each real-estate code, fallback 6 included, is a single digit, so the one-character
        // limit never cuts one.
        ds.setString(u"BXIMOV_ModalidadeBaixa", Ret(u"S", QString::number(modalidade), 1));
        ds.setString(u"LEI_Numero", Ret(u"S", lei, 10));
        ds.setString(u"PLIC_Numero", Ret(u"S", licitacao, 16));
        ds.setString(u"MLIC_Codigo", Ret(u"S", mlic, 2));
    });
    a.fechar();
}

// ------------------------------------------------------------------------------ loan for use

/// The term columns of a loaned asset `A`: its number (the first five characters of the law
/// field) and the year of the term's date, as the term numbering reads them.
const QString kColunasTermo =
    u"COALESCE(SUBSTRING(A.LEI_PAT FROM 1 FOR 5), '0') AS COMD_NUMTERMO, EXTRACT(YEAR FROM A.DATA_LEI_PAT) "
    "AS ANO"_s;

void COMODATO_BENS(Aplic2013 &g)
{
    // One row per term, covering both classes: there is no class filter, and each loaned asset
    // with origin 'O' feeds its term.
    Arquivo a(g, u"COMODATO_BENS"_s);
    if (!a.ok())
        return;
    // `DISTINCT` merges the assets that share company, term number, year and dates, so a term lent
    // with several assets appears once.
    FragmentoSQL s{
        u"SELECT DISTINCT A.EMPRESA_PAT AS EMPRESA, "_s + kColunasTermo +
            u", A.DATA_LEI_PAT AS COMD_DATATERMO, A.DTPRAZOCOM_PAT AS COMD_DATAPRAZO FROM PT_CADPAT A "
            "WHERE A.ORIG_PAT = 'O' AND "_s,
        {}};
    s += periodo(g, u"A.DATAE_PAT"_s);
    s += u" ORDER BY 1, 2, 3"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        // The term number is taken from `Numeracao::VerificaCOMD_NumTermo` with an empty key; the
        // row is not passed to it. The row index is unnamed, so nothing here is logged.
        const QString termo = Numeracao::VerificaCOMD_NumTermo(g, QString(), true);
        DataSet &ds = a.ds;
        ds.setString(u"COMD_NumTermo", Ret(u"S", termo, 16));
        ds.setString(u"COMD_DataTermo", Ret(u"D", campo(q, u"COMD_DATATERMO"_s), 10));
        ds.setString(u"COMD_DataPrazo", Ret(u"D", campo(q, u"COMD_DATAPRAZO"_s), 10));
    });
    a.fechar();
}

/// The assets of the loan-for-use terms: ceded ones ('C...') named by their key, received ones
/// ('R...') by their description. Movable goods go by the term's date and name their vehicle,
/// real estate goes by the acquisition date.
void itemComodato(Aplic2013 &g, Classe c)
{
    const bool moveis = c == Classe::Moveis;
    Arquivo a(g, moveis ? u"ITEM_COMODATO_BENS_MOVEIS"_s : u"ITEM_COMODATO_BENS_IMOVEIS"_s);
    if (!a.ok())
        return;
    // The left joins keep assets without a sector, acquisition movements or vehicle, with blank
    // columns. The value sums only type 'A' movements. The `CASE` has no `ELSE`, so an origin type
    // starting with anything but C or R yields NULL.
    FragmentoSQL s{
        u"SELECT A.EMPRESA_PAT AS EMPRESA, A.CODIGO_GRU_PAT AS GRUPO, A.CHAPA_PAT AS CHAPA, "_s +
            kColunasTermo +
            u", A.CODIGO_PAT AS ICOMD_SEQUENCIAL, CASE SUBSTRING(UPPER(A.ORIGTIPO_PAT) FROM 1 FOR 1) WHEN "
            u"'C' "
            "THEN '1' WHEN 'R' THEN '2' END AS ICOMD_TIPO, "_s +
            Patrimonio::colunaChave(u"A"_s) +
            u" AS NUMRP, SUBSTRING(A.DISCR_PAT FROM 1 FOR 120) AS ICOMD_DESCRICAO, B.NOSET_SET AS "
            u"ICOMD_LOCAL, "
            "M.VALOR AS ICOMD_VALOR, "_s +
            (moveis ? u"V.PLACA"_s : u"''"_s) +
            u" AS VEIC_IDENTIFICACAO FROM PT_CADPAT A LEFT JOIN PT_CADPATS B ON B.CODIGO_SET = "
            u"A.CODIGO_SET_PAT "
            "LEFT JOIN (SELECT CODIGO_PAT_MOV, SUM(VALOR_MOV) AS VALOR FROM PT_MOVBEM WHERE TIPO_MOV = 'A' "
            "GROUP BY CODIGO_PAT_MOV) M ON M.CODIGO_PAT_MOV = A.CODIGO_PAT "_s +
            (moveis ? u"LEFT JOIN VEICULO V ON V.CODIGO_BEM_PAR = A.CODIGO_PAT "_s : QString()) +
            u"WHERE A.ORIG_PAT = 'O' AND "_s,
        {}};
    s += daClasse(c, u"A"_s);
    s += u" AND "_s;
    // The date column depends on the class: the term's date for movable goods, the acquisition
    // date for real estate.
    s += periodo(g, moveis ? u"A.DATA_LEI_PAT"_s : u"A.DATAE_PAT"_s);
    // Ordering by `CODIGO_PAT` also orders by `ICOMD_Sequencial`, which is the same column.
    s += u" ORDER BY 1, A.CODIGO_PAT"_s;
    const QString chave = campoChave(c);
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        const QString grupo = campo(q, u"GRUPO"_s);
        const QString chapa = campo(q, u"CHAPA"_s);
        // Unlike `COMODATO_BENS`, the asset's group and plate are passed as the key for the term
        // number.
        const QString termo = Numeracao::VerificaCOMD_NumTermo(g, grupo + u'/' + chapa, true);
        // A NULL type from the query's `CASE` ends up here as well.
        if (vazio(q, u"ICOMD_TIPO"_s))
            g.Log(
                u"Tipo do Comodato não pode ser vazio"_s,
                u"Entre no Módulo Patrimônio > Menu Patrimônio > Cadastro de Bens e altere o patrimônio Grupo: "_s +
                    grupo + u" Chapa: "_s + chapa,
                r);
        const QString tipo = Ret(u"S", campo(q, u"ICOMD_TIPO"_s), 1);
        DataSet &ds = a.ds;
        ds.setString(u"COMD_NumTermo", Ret(u"S", termo, 16));
        // The sequential number is the asset's internal code, not a count within the term.
        ds.setString(u"ICOMD_Sequencial", Ret(u"I", campo(q, u"ICOMD_SEQUENCIAL"_s), 0));
        ds.setString(u"ICOMD_Tipo", tipo);
        // A type of 1 writes the key, 2 writes the description, and a blank type writes neither.
        if (tipo == u"1")
            ds.setString(chave, Patrimonio::chave(campo(q, u"NUMRP"_s)));
        if (tipo == u"2")
            ds.setString(u"ICOMD_Descricao", Ret(u"S", campo(q, u"ICOMD_DESCRICAO"_s), 120));
        ds.setString(u"ICOMD_Local", Ret(u"S", campo(q, u"ICOMD_LOCAL"_s), 120));
        ds.setString(u"ICOMD_Valor", Ret(u"V", campo(q, u"ICOMD_VALOR"_s), 2));
        // Only the movable-goods file has the vehicle column. Real estate selects an empty literal
        // that is never written.
        if (moveis)
            ds.setString(u"VEIC_Identificacao", Ret(u"S", campo(q, u"VEIC_IDENTIFICACAO"_s), 30));
    });
    a.fechar();
}

void ITEM_COMODATO_BENS_MOVEIS(Aplic2013 &g)
{
    itemComodato(g, Classe::Moveis);
}

void ITEM_COMODATO_BENS_IMOVEIS(Aplic2013 &g)
{
    itemComodato(g, Classe::Imoveis);
}

// Maps each output file name to the function that writes it.
constexpr Geradores::Gerador kGeradores[] = {
    {"BENS_MOVEIS"_L1, &BENS_MOVEIS},
    {"BENS_IMOVEIS"_L1, &BENS_IMOVEIS},
    {"BENS_MOVEIS_EMPENHO"_L1, &BENS_MOVEIS_EMPENHO},
    {"BENS_IMOVEIS_EMPENHO"_L1, &BENS_IMOVEIS_EMPENHO},
    {"BAIXA_BENS_MOVEIS"_L1, &BAIXA_BENS_MOVEIS},
    {"BAIXA_BENS_IMOVEIS"_L1, &BAIXA_BENS_IMOVEIS},
    {"COMODATO_BENS"_L1, &COMODATO_BENS},
    {"ITEM_COMODATO_BENS_MOVEIS"_L1, &ITEM_COMODATO_BENS_MOVEIS},
    {"ITEM_COMODATO_BENS_IMOVEIS"_L1, &ITEM_COMODATO_BENS_IMOVEIS},
};

} // namespace

// The array has static storage, so the returned span stays valid for the whole program.
std::span<const Geradores::Gerador> Geradores::patrimonio()
{
    return kGeradores;
}
