// The registry files: the suppliers, their partners and sanctions, and the officials responsible for the
// entity with their periods, debts, declared assets and pay.

#include "aplic/Aplic2013.h"
#include "aplic/Arquivo.h"
#include "aplic/Checagens.h"
#include "aplic/Consultas.h"
#include "aplic/Geradores.h"
#include "aplic/Grupos.h"
#include "aplic/Numeracao.h"
#include "shell/Funcoes.h"

#include <QDate>

#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

using Fonte::campo;
using Funcoes::IntZero;
using Funcoes::MascaraCampos;
using Funcoes::MascaraCnpjCpfCei;
using Funcoes::Ret;
using Funcoes::StrZero;
using Numeracao::FragmentoSQL;

namespace {

// Menu path passed as the "resolver" text of every supplier error logged by CADASTRO_GERAL and
// CADASTRO_GERAL_SOCIO. The supplier-type error appends a hint to it. FORNECEDOR_SANCAO uses its
// own text instead.
const QString kResolverFornecedor = u"Módulo Contas > Cadastros Auxiliares > 3 - Fornecedores"_s;

// Group test shared by the supplier filter and by REMUNERACAO_RESPONSAVEL, which switches its
// month parameter on it.
bool cargaInicial(const Aplic2013 &g)
{
    return g.noGrupo(Grupos::Grupo::CargaInicial);
}

// Group test that picks both the supplier filter and the sanctions source, so these stay
// consistent within a run.
bool tempestivos(const Aplic2013 &g)
{
    return g.noGrupo(Grupos::Grupo::Tempestivos);
}

// Exact comparison with no trimming, so umDe(" 1", {u"1"}) is false and an empty list always gives
// false. Callers trim first where the column may be padded.
bool umDe(const QString &valor, std::initializer_list<const char16_t *> lista)
{
    for (const char16_t *v : lista)
        if (valor == QStringView(v))
            return true;
    return false;
}

/// The suppliers a group sends (`codif` and `cadastro` name the supplier's code and registration
/// date columns): "Carga Inicial" those registered up to the first day of the year, "Mensal"
/// those registered in the run's month of the database's year, "Tempestivos" those that took part
/// in a procurement sent to the court on the run's date. (A second way of reaching the same
/// suppliers through the procurement documents adds none, so it is not written.)
FragmentoSQL filtroFornecedor(const Aplic2013 &g, const QString &codif, const QString &cadastro)
{
    // Checked first, so a run that is both "Carga Inicial" and "Tempestivos" uses the
    // registration-date test. With Ano "2013" the single placeholder binds the first day of that
    // year.
    if (cargaInicial(g))
        return {u" WHERE "_s + cadastro + u" <= ? "_s, {QDate(g.Ano.toInt(), 1, 1)}};
    // The subquery is correlated through `codif`, so one supplier counts once however many
    // procurements of that sending date it joined.
    if (tempestivos(g))
        return {u" WHERE EXISTS (SELECT 1 FROM PROLIC PL INNER JOIN CADLIC CL ON CL.NUMLIC = PL.NUMLIC "
                "WHERE PL.CODIF = "_s +
                    codif + u" AND CL.DTENVIO_TCE = ?) "_s,
                {Checagens::dataPonto(g.DTemp)}};
    // Every group that is neither of the two above lands here. The fragment opens with WHERE and
    // takes its condition and bound values from Fonte::noMesDoBanco on the registration column.
    FragmentoSQL f{u" WHERE "_s, {}};
    f += Fonte::noMesDoBanco(g, cadastro);
    return f;
}

// Writes one record per DESFOR supplier that passes the group filter, in code order. Each check
// only logs; the callback still fills every field after logging.
void CADASTRO_GERAL(Aplic2013 &g)
{
    Arquivo a(g, u"CADASTRO_GERAL"_s, Arquivo::Entidades::Todas);
    // When the file cannot be opened nothing is queried or written.
    if (!a.ok())
        return;
    // Derived columns: CODTIP '02' gives 1, '01' gives 2 and anything else NULL. TIPO_EMPRESA_TCE
    // defaults to '4'. Nationality keeps its first character only if it is 1 or 2, otherwise '1'.
    // ME gives '1', EPP '2', anything else '3'. A missing CODCIDADE falls back to the highest
    // TABMUNICIPIO code with the same UF and city name.
    FragmentoSQL s{
        u"SELECT A.CODIF, A.INSMF AS CG_IDENTIFICACAO, CASE WHEN A.CODTIP = '02' THEN 1 WHEN A.CODTIP = "
        "'01' THEN 2 END AS CG_TIPOPESSOA, COALESCE(A.TIPO_EMPRESA_TCE, '4') AS CG_TIPOEMPRESA, CASE WHEN "
        "SUBSTRING(A.NACIONALIDADE FROM 1 FOR 1) IN ('1', '2') THEN SUBSTRING(A.NACIONALIDADE FROM 1 FOR "
        "1) ELSE '1' END AS CG_NACIONALIDADE, A.NOME AS CG_NOME, A.ENDER AS CG_ENDERECO, A.NUMERO AS "
        "CG_NUMERO, A.COMPL AS CG_COMPLEMENTO, A.BAIRRO AS CG_BAIRRO, A.CEPCI AS CG_CIDADE, "
        "COALESCE(A.CODCIDADE, (SELECT MAX(T.CODIGO) FROM TABMUNICIPIO T WHERE T.UF = A.UF AND "
        "T.NOMECIDADE = A.CEPCI)) AS CG_CODMUNICIPIO, A.UF AS CG_UF, A.CEP AS CG_CEP, A.TELEF AS "
        "CG_FONE, A.FAX AS CG_CELFONE, A.EMAIL AS CG_EMAIL, CASE WHEN A.TIPO_EMPRESA = 'ME' THEN '1' "
        "WHEN A.TIPO_EMPRESA = 'EPP' THEN '2' ELSE '3' END AS CG_MICROPEQUENAEMPRESA, A.SIMPLESNACIONAL "
        "AS CG_SIMPLESNACIONAL, A.INSCIM AS CG_INSCRICAOMUNICIPAL, A.INEST AS CG_INSCRICAOESTADUAL FROM "
        "DESFOR A"_s,
        {}};
    // The filter goes between the FROM and the ORDER BY, so its WHERE is the only one in the
    // statement.
    s += filtroFornecedor(g, u"A.CODIF"_s, u"A.DTCAD"_s);
    s += u" ORDER BY A.CODIF"_s;
    // The callback receives the open query and the row index r, which every log message carries so
    // the message points at the row.
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        const QString codigo = campo(q, u"CODIF"_s);
        // Defaulting the resolver keeps most messages short. Only the type error passes a longer
        // hint.
        auto erro = [&](const QString &texto, const QString &resolver = kResolverFornecedor) {
            g.Log(texto, resolver, r);
        };
        // Masked form: its length, not the raw column, decides which check applies.
        const QString cpfCnpj = MascaraCnpjCpfCei(campo(q, u"CG_IDENTIFICACAO"_s));
        QString tipoPessoa, tipoEmpresa, microEmpresa, simples;
        QString inscricaoMunicipal = campo(q, u"CG_INSCRICAOMUNICIPAL"_s);
        QString inscricaoEstadual = campo(q, u"CG_INSCRICAOESTADUAL"_s);

        const QString tipoCadastrado = campo(q, u"CG_TIPOPESSOA"_s);
        // An empty identification logs here and again below, because the supplier type also stays
        // empty. That gives two messages for one row.
        if (cpfCnpj.isEmpty()) {
            erro(u"CPF/CNPJ do Fornecedor n.º "_s + codigo + u" não pode ser vazio"_s);
        } else if (cpfCnpj.size() == 14) {
            // A 14-character masked identification is checked as a CPF and defaults to type "1". A
            // type stored in the database wins over this default even when it disagrees with the
            // length.
            tipoPessoa = tipoCadastrado.isEmpty() ? u"1"_s : tipoCadastrado;
            if (!Funcoes::CpfValido(cpfCnpj))
                erro(u"CPF do Fornecedor n.º "_s + codigo + u" Inválido"_s);
        } else if (cpfCnpj.size() == 18) {
            // An 18-character masked identification is checked as a CNPJ and defaults to type "2",
            // again unless the database gave a type.
            tipoPessoa = tipoCadastrado.isEmpty() ? u"2"_s : tipoCadastrado;
            if (!Funcoes::CnpjValido(cpfCnpj))
                erro(u"CNPJ do Fornecedor n.º "_s + codigo + u" Inválido"_s);
        } else {
            erro(u"CPF/CNPJ do Fornecedor n.º "_s + codigo + u" Inválido"_s);
        }
        // Reached only for an empty identification or one of any other length, since both length
        // branches always set a non-empty type.
        if (tipoPessoa.isEmpty())
            erro(u"Tipo do Fornecedor n.º "_s + codigo + u" Inválido"_s,
                 kResolverFornecedor + u" - Informar(1 para Pessoa Juridica ou 2 para Pessoa Fisica)"_s);

        // Only type "2" gets company data. Every other type leaves the company type, micro flag
        // and Simples flag empty and drops both registrations.
        if (tipoPessoa == u"2") {
            tipoEmpresa = campo(q, u"CG_TIPOEMPRESA"_s);
            if (tipoEmpresa.isEmpty())
                erro(u"Tipo de Empresa do Fornecedor n.º "_s + codigo + u" não pode ser vazia"_s);
            // With the default '4', for example, microEmpresa stays empty, so
            // CG_MicroPequenaEmpresa is not written and the Simples flag is written empty.
            if (umDe(tipoEmpresa, {u"1", u"2"})) {
                // A fixed-width text of the statement comes padded with blanks.
                microEmpresa = campo(q, u"CG_MICROPEQUENAEMPRESA"_s).trimmed();
                // The SQL gives '3' for neither ME nor EPP, and that value also leaves the Simples
                // flag empty. A blank Simples flag becomes "N" only for '1' and '2'.
                if (umDe(microEmpresa, {u"1", u"2"})) {
                    simples = campo(q, u"CG_SIMPLESNACIONAL"_s);
                    if (simples.trimmed().isEmpty())
                        simples = u"N"_s;
                }
            }
            // The placeholder text replaces empty registrations only for type "2" suppliers.
            if (inscricaoMunicipal.isEmpty())
                inscricaoMunicipal = u"NÃO POSSUI"_s;
            if (inscricaoEstadual.isEmpty())
                inscricaoEstadual = u"NÃO POSSUI"_s;
        } else {
            // Registrations stored for other types are deliberately not sent.
            inscricaoMunicipal.clear();
            inscricaoEstadual.clear();
        }

        if (Fonte::vazio(q, u"CG_NACIONALIDADE"_s))
            erro(u"Nacionalidade do Fornecedor n.º "_s + codigo + u"  não pode ser vazio"_s);
        // Pairs of a required query column and the start of its message. Adding a check means
        // adding one pair; each message ends with the code and "não pode ser vazio".
        const std::pair<const char16_t *, const char16_t *> obrigatorios[] = {
            {u"CG_NOME", u"Nome do Fornecedor n.º "},
            {u"CG_ENDERECO", u"Endereco do Fornecedor n.º "},
            {u"CG_BAIRRO", u"Bairro do Endereço do Fornecedor n.º "},
            {u"CG_CIDADE", u"Cidade do Fornecedor n.º "},
            {u"CG_CODMUNICIPIO", u"Código do Municipio do Fornecedor n.º "},
        };
        for (const auto &[coluna, texto] : obrigatorios)
            if (Fonte::vazio(q, QString::fromUtf16(coluna)))
                erro(QString::fromUtf16(texto) + codigo + u" não pode ser vazio"_s);

        // The formatted CEP must have exactly 9 characters. An empty one gets the "vazio" message,
        // and any other length is logged with the formatted value in parentheses.
        const QString cep = Funcoes::FormatarCEP(campo(q, u"CG_CEP"_s));
        if (cep.isEmpty())
            erro(u"CEP da Cidade do Fornecedor n.º "_s + codigo + u" não pode ser vazio"_s);
        else if (cep.size() != 9)
            erro(u"CEP da Cidade do Fornecedor n.º "_s + codigo + u" inválido ("_s + cep + u')');
        if (Fonte::vazio(q, u"CG_UF"_s))
            erro(u"UF da Cidade do Fornecedor n.º "_s + codigo + u" não pode ser vazio"_s);

        // The file's dataset; every setString in the callback fills its current record.
        DataSet &ds = a.ds;
        // Written from the masked text, the same value the length checks used.
        ds.setString(u"CG_Identificacao", Ret(u"S", cpfCnpj, 20));
        ds.setString(u"CG_TipoPessoa", Ret(u"S", tipoPessoa, 1));
        // An integer without value has no attribute; "0" would be a value.
        if (!tipoEmpresa.isEmpty())
            a.inteiro(u"CG_TipoEmpresa"_s, tipoEmpresa, kResolverFornecedor);
        ds.setString(u"CG_Nacionalidade", Ret(u"S", campo(q, u"CG_NACIONALIDADE"_s), 1));
        ds.setString(u"CG_Nome", Ret(u"S", campo(q, u"CG_NOME"_s), 60));
        // Street and number are joined with a comma before the 50-character formatting, e.g. "Rua
        // A" and "10" give "Rua A,10", and an empty number leaves "Rua A,".
        ds.setString(u"CG_Endereco",
                     Ret(u"S", campo(q, u"CG_ENDERECO"_s) + u',' + campo(q, u"CG_NUMERO"_s), 50));
        ds.setString(u"CG_Complemento", Ret(u"S", campo(q, u"CG_COMPLEMENTO"_s), 20));
        ds.setString(u"CG_Bairro", Ret(u"S", campo(q, u"CG_BAIRRO"_s), 30));
        ds.setString(u"CG_CEP", Ret(u"S", cep, 9));
        ds.setString(u"CG_Fone", Ret(u"S", MascaraCampos(campo(q, u"CG_FONE"_s), u"FONE"), 20));
        ds.setString(u"CG_CelFone", Ret(u"S", MascaraCampos(campo(q, u"CG_CELFONE"_s), u"FONE"), 20));
        ds.setString(u"CG_Email", Ret(u"S", campo(q, u"CG_EMAIL"_s), 70));
        if (!microEmpresa.isEmpty())
            a.inteiro(u"CG_MicroPequenaEmpresa"_s, microEmpresa, kResolverFornecedor);
        // Written even when empty, unlike the micro flag, which is skipped.
        ds.setString(u"CG_OptanteSimplesNacional", Ret(u"S", simples, 1));
        // Only the digits of the municipality code are kept, so a punctuated code still fits the 6
        // positions.
        ds.setString(u"CG_CodMunicipio", Ret(u"S", Funcoes::OnlyDigit(campo(q, u"CG_CODMUNICIPIO"_s)), 6));
        ds.setString(u"CG_InscricaoMunicipal", Ret(u"S", inscricaoMunicipal, 20));
        ds.setString(u"CG_InscricaoEstadual", Ret(u"S", inscricaoEstadual, 20));
    });
    a.fechar();
}

// One record per partner link. B is the company and C the partner, both read from DESFOR through
// inner joins, so a link whose partner code has no DESFOR row is not read. The partner's
// nationality defaults to '1'.
void CADASTRO_GERAL_SOCIO(Aplic2013 &g)
{
    Arquivo a(g, u"CADASTRO_GERAL_SOCIO"_s, Arquivo::Entidades::Todas);
    if (!a.ok())
        return;
    FragmentoSQL s{u"SELECT A.CODIF, A.CODIF_SOCIO, B.INSMF AS CG_IDENTIFICACAO, C.INSMF AS "
                   "CGS_IDENTIFICACAO, A.DT_JUNTACOMER AS CGS_DATAJUNTACOMERCIAL, COALESCE(C.NACIONALIDADE, "
                   "'1') AS CGS_NACIONALIDADE, C.NOME AS CGS_NOME FROM DESFOR_SOCIOS A INNER JOIN DESFOR B "
                   "ON B.CODIF = A.CODIF INNER JOIN DESFOR C ON C.CODIF = A.CODIF_SOCIO"_s,
                   {}};
    // The filter tests the company's registration date (B.DTCAD). Partners therefore follow the
    // companies the group sends, whatever their own registration date.
    s += filtroFornecedor(g, u"A.CODIF"_s, u"B.DTCAD"_s);
    s += u" ORDER BY A.CODIF, A.CODIF_SOCIO"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        const QString empresa = MascaraCnpjCpfCei(campo(q, u"CG_IDENTIFICACAO"_s));
        const QString socio = MascaraCnpjCpfCei(campo(q, u"CGS_IDENTIFICACAO"_s));
        const QString codigoSocio = campo(q, u"CODIF_SOCIO"_s);
        // Only emptiness is checked here. The company message names CODIF, and the partner
        // messages name the partner's code.
        if (empresa.isEmpty())
            g.Log(u"CPF/CNPJ do Fornecedor (Código: "_s + campo(q, u"CODIF"_s) + u") não pode ser vazio"_s,
                  kResolverFornecedor, r);
        if (socio.isEmpty())
            g.Log(u"CPF/CNPJ do Fornecedor (Código: "_s + codigoSocio + u") não pode ser vazio"_s,
                  kResolverFornecedor, r);
        if (Fonte::vazio(q, u"CGS_NOME"_s))
            g.Log(u"Nome do Fornecedor (Código: "_s + codigoSocio + u") não pode ser vazio"_s,
                  kResolverFornecedor, r);
        DataSet &ds = a.ds;
        ds.setString(u"CG_Identificacao", Ret(u"S", empresa, 20));
        ds.setString(u"CGS_Identificacao", Ret(u"S", socio, 20));
        ds.setString(u"CGS_DataJuntaComercial", Ret(u"S", campo(q, u"CGS_DATAJUNTACOMERCIAL"_s), 10));
        ds.setString(u"CGS_Nome", Ret(u"S", campo(q, u"CGS_NOME"_s), 50));
        ds.setString(u"CGS_Nacionalidade", Ret(u"S", campo(q, u"CGS_NACIONALIDADE"_s), 1));
    });
    a.fechar();
}

/// The sanctions source of "Carga Inicial" and "Mensal": the blocks of suppliers with a contract,
/// the block and the contract's term both covering the period.
FragmentoSQL sancoesDeContratos(const Aplic2013 &g)
{
    // The same period value is bound to all four placeholders in order: block start and end, then
    // contract start and end.
    const QString p = Numeracao::periodo(g);
    // Contract rows have origin '1' and empty procurement number and modality. The fragment
    // appended next supplies the CONT_NUMADITIVO column. Joining on CONTRATOS repeats a block once
    // for each covering contract of the supplier, ordered by block and then contract.
    FragmentoSQL s{u"SELECT CT.EMPRESA, DFB.CODIGO AS SANC_NUMERO, DFB.CODPENALIDADE AS TSANC_CODIGO, "
                   "CT.CPFLEG AS CG_IDENTIFICACAO, '1' AS SANC_ORIGEM, CT.CODIGO AS CONT_NUMERO, "_s,
                   {}};
    s += Numeracao::PreparaSQL_CONT_NUMADITIVO(g);
    s += FragmentoSQL{
        u"'' AS PLIC_NUMERO, '' AS MLIC_CODIGO, DFB.DATA_BLOQ AS SANC_DATAINICIO, DFB.DATA_BLOQ_FIM AS "
        "SANC_DATAFIM, '42' AS TDD_CODIGO FROM DESFOR_BLOQUEIOHIS DFB INNER JOIN CONTRATOS CT ON CT.CODIF = "
        "DFB.CODIF WHERE "_s +
            Numeracao::anoMes(u"DFB.DATA_BLOQ"_s) + u" <= ? AND "_s +
            Numeracao::anoMes(u"DFB.DATA_BLOQ_FIM"_s) + u" >= ? AND "_s + Numeracao::anoMes(u"CT.VIGENI"_s) +
            u" <= ? AND "_s + Numeracao::anoMes(u"CT.VIGENF"_s) + u" >= ? ORDER BY DFB.CODIGO, CT.CODIGO"_s,
        {p, p, p, p}};
    return s;
}

/// The sanctions source of "Tempestivos": the blocks, covering the period, of suppliers that took
/// part in a procurement sent to the court on the run's date.
FragmentoSQL sancoesDeLicitacoes(const Aplic2013 &g)
{
    // Bound values follow the placeholders: the sending date, then the period twice. EMPRESA falls
    // back to the CADCLI row when the cost center is missing. When CADCLI.TCEMT_NUMLIC is 'M',
    // PLIC_NUMERO is the first 10 characters of CADLICITACAO.LICITACAO; otherwise it is the first
    // 6 of the process number. A block repeats once for each procurement of that date the supplier
    // took part in.
    const QString p = Numeracao::periodo(g);
    return {u"SELECT COALESCE(D.EMPRESA, (SELECT CADCLI.EMPRESA FROM CADCLI)) AS EMPRESA, DFB.CODIGO AS "
            "SANC_NUMERO, DFB.CODPENALIDADE AS TSANC_CODIGO, F.INSMF AS CG_IDENTIFICACAO, '3' AS "
            "SANC_ORIGEM, '' AS CONT_NUMERO, '' AS CONT_NUMADITIVO, CASE WHEN (SELECT CADCLI.TCEMT_NUMLIC "
            "FROM CADCLI) = 'M' THEN SUBSTRING(L.LICITACAO FROM 1 FOR 10) ELSE SUBSTRING(A.PROCLIC FROM 1 "
            "FOR 6) END AS PLIC_NUMERO, "_s +
                Numeracao::PreparaSQL_MLIC_CODIGO(u"A", u"A.LICIT") +
                u" AS MLIC_CODIGO, DFB.DATA_BLOQ AS SANC_DATAINICIO, DFB.DATA_BLOQ_FIM AS SANC_DATAFIM, '43' "
                "AS TDD_CODIGO FROM DESFOR_BLOQUEIOHIS DFB INNER JOIN PROLIC PL ON PL.CODIF = DFB.CODIF "
                "INNER JOIN CADLIC A ON A.NUMLIC = PL.NUMLIC LEFT JOIN DESFOR F ON F.CODIF = DFB.CODIF LEFT "
                "JOIN CENTROCUSTO D ON D.CODCCUSTO = A.CODCCUSTO LEFT JOIN CADLICITACAO L ON L.NUMLIC = "
                "A.NUMLIC WHERE A.DTENVIO_TCE = ? AND "_s +
                Numeracao::anoMes(u"DFB.DATA_BLOQ"_s) + u" <= ? AND "_s +
                Numeracao::anoMes(u"DFB.DATA_BLOQ_FIM"_s) + u" >= ? ORDER BY DFB.CODIGO, A.NUMLIC"_s,
            {Checagens::dataPonto(g.DTemp), p, p}};
}

// Both sources alias the same columns, so one callback handles either. TIPO_SANCAO is requested
// before any row is read.
void FORNECEDOR_SANCAO(Aplic2013 &g)
{
    Arquivo a(g, u"FORNECEDOR_SANCAO"_s);
    if (!a.ok())
        return;
    g.ArqAplic(u"TIPO_SANCAO"_s);
    // Also decides how the document sequence and its description are built for each row.
    const bool licitacao = tempestivos(g);
    a.gravar(licitacao ? sancoesDeLicitacoes(g) : sancoesDeContratos(g), [&](const ConsultaGeral &q, int r) {
        const QString fornecedor = campo(q, u"CG_IDENTIFICACAO"_s);
        const QString tipo = campo(q, u"TSANC_CODIGO"_s);
        const QString resolver = u"Módulo Contas > Cadastro Auxiliares > Fornecedores"_s;
        // A blank type is logged and TSANC_Codigo is left out of the record. A type missing from
        // CdsVer is logged but still written.
        if (tipo.trimmed().isEmpty())
            g.Log(u"Codigo do Tipo de Sansão não pode ser vazio"_s,
                  resolver + u" (Fornecedor: "_s + fornecedor + u')', r);
        else if (g.CdsVer.find(u"TPEN_CODIGO"_s, {tipo}) < 0)
            g.Log(u"Codigo do Tipo de Sansão não encontrado nas Tabela de Bancos do Aplic - Fornecedor:"_s +
                      fornecedor,
                  resolver, r);

        const QString contrato = campo(q, u"CONT_NUMERO"_s);
        const QString numeroLicitacao = campo(q, u"PLIC_NUMERO"_s);
        // A contract's document goes by the contract's number ("0037/13" gives 00037), as the
        // contract's own documents do.
        const QString sequencia = StrZero(5, licitacao ? numeroLicitacao : Numeracao::parteNumero(contrato));
        // Rows sharing a sequence share this PDF name, so repeated blocks of one contract point at
        // the same document.
        const QString pdf = Fonte::nomePdf(g, u"SANC_"_s, sequencia);
        // Registers the PDF with its sequence, the message shown when it is missing, and a
        // description naming the contract or the procurement.
        a.documento(pdf, sequencia,
                    u"Indicativo: Crie ou altere Arquivo "_s + pdf + u" confome solicitado pelo Aplic"_s,
                    licitacao ? u"Licitação n.º "_s + numeroLicitacao : u"Contrato n.º "_s + contrato);

        DataSet &ds = a.ds;
        ds.setString(u"SANC_Numero", Ret(u"S", campo(q, u"SANC_NUMERO"_s), 16));
        if (!tipo.trimmed().isEmpty())
            a.inteiro(u"TSANC_Codigo"_s, tipo, resolver);
        ds.setString(u"CG_Identificacao", Ret(u"S", fornecedor, 20));
        ds.setString(u"SANC_Origem", Ret(u"S", campo(q, u"SANC_ORIGEM"_s), 1));
        ds.setString(u"CONT_Numero", Ret(u"S", contrato, 16));
        ds.setString(u"CONT_NumAditivo", Ret(u"S", campo(q, u"CONT_NUMADITIVO"_s), 16));
        ds.setString(u"PLIC_Numero", Ret(u"S", numeroLicitacao, 16));
        ds.setString(u"MLIC_Codigo", Ret(u"S", StrZero(2, campo(q, u"MLIC_CODIGO"_s)), 2));
        ds.setString(u"SANC_DataInicio", Ret(u"D", campo(q, u"SANC_DATAINICIO"_s), 10));
        ds.setString(u"SANC_DataFim", Ret(u"D", campo(q, u"SANC_DATAFIM"_s), 10));
        // TDD '42' or '43' comes from the chosen source and is written as an integer.
        ds.setString(u"TDD_Codigo", Ret(u"I", campo(q, u"TDD_CODIGO"_s), 0));
        ds.setString(u"SANC_NomeArqPDF", Ret(u"S", pdf, 21));
    });
    a.fechar();
}

/// The kind of official the court calls the accountant (its table's code 6, stored "06").
bool contador(const QString &tipo)
{
    // Trimmed and parsed, so "06", " 6" and "6" qualify, while "" or "6a" do not.
    bool ok = false;
    return tipo.trimmed().toInt(&ok) == 6 && ok;
}

void RESPONSAVEL(Aplic2013 &g)
{
    // Records carry no period of their own; the month only selects which officials appear.
    Arquivo a(g, u"RESPONSAVEL"_s, Arquivo::Entidades::Todas);
    if (!a.ok())
        return;
    // One row per activity row of each official active in the month, as the court's layout has
    // the accountant's registration depend on the kind of official of the row.
    FragmentoSQL s{u"SELECT A.PESS_MATRICULA, B.TIPO_RESP, A.RG AS RESP_RG, A.CASADO AS RESP_CASADO, "
                   "A.CONJUGUE AS RESP_CONJUGUENOME, A.CPFCONJUGUE AS RESP_CONJUGUECPF, A.NOMEPAI AS "
                   "RESP_NOMEPAI, A.NOMEMAE AS RESP_NOMEMAE, A.ENDERECO AS RESP_ENDERECO, A.COMPLEMENTO AS "
                   "RESP_COMPLEMENTO, A.BAIRRO AS RESP_BAIRRO, A.CEP AS RESP_CEP, A.FONE AS RESP_FONE, "
                   "A.CELULAR AS RESP_CELFONE, A.EMAIL AS RESP_EMAIL, A.CRC AS RESP_NUMCRC FROM TCEMT_RESP A "
                   "LEFT JOIN TCEMT_RESPATIV B ON B.PESS_MATRICULA = A.PESS_MATRICULA WHERE "
                   "A.PESS_MATRICULA IN (SELECT R.PESS_MATRICULA FROM TCEMT_RESPATIV R WHERE "_s,
                   {}};
    // The month condition sits inside the IN subquery, which is why a closing parenthesis precedes
    // the ORDER BY. The LEFT JOIN itself is not limited to the month.
    s += Fonte::noMesDoBanco(g, u"R.DATA_REF"_s);
    s += u") ORDER BY A.PESS_MATRICULA, B.CODIGO"_s;
    const QString resolver =
        u"Entre no Menu Aplic > Lançamento Manual > Menu 11 - Responsável > Cadastro de Responsáveis."_s;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        const QString matricula = campo(q, u"PESS_MATRICULA"_s);
        // Decided per row from that row's kind, so one official can have rows with the CRC and
        // rows without it.
        const bool ehContador = contador(campo(q, u"TIPO_RESP"_s));
        const QString fone = campo(q, u"RESP_FONE"_s);
        const QString celular = campo(q, u"RESP_CELFONE"_s);
        const QString crc = campo(q, u"RESP_NUMCRC"_s);
        const QString campoDo = u"O Campo "_s;
        const QString doResponsavel = u" do Responsável N.º: "_s + matricula + u" não pode ser vazio"_s;
        // Only digits count, so a phone made only of punctuation is reported as empty.
        if (Funcoes::OnlyDigit(fone).isEmpty())
            g.Log(campoDo + u"Telefone Fixo"_s + doResponsavel, resolver, r);
        if (Funcoes::OnlyDigit(celular).isEmpty())
            g.Log(campoDo + u"Telefone Celular"_s + doResponsavel, resolver, r);
        if (Fonte::vazio(q, u"RESP_EMAIL"_s))
            g.Log(campoDo + u"E-Mail"_s + doResponsavel, resolver, r);
        // The CRC is required only on accountant rows.
        if (ehContador && Funcoes::OnlyDigit(crc).isEmpty())
            g.Log(campoDo + u"Numero do CRC"_s + doResponsavel +
                      u" para o Tipo de Responsavelo = 6 (Contador)"_s,
                  resolver, r);
        DataSet &ds = a.ds;
        ds.setString(u"RESP_IdentificResponsavel", Ret(u"S", matricula, 10));
        ds.setString(u"RESP_RG", Ret(u"S", campo(q, u"RESP_RG"_s), 20));
        ds.setString(u"RESP_Casado", Ret(u"S", campo(q, u"RESP_CASADO"_s), 1));
        ds.setString(u"RESP_ConjugeNome", Ret(u"S", campo(q, u"RESP_CONJUGUENOME"_s), 60));
        ds.setString(u"RESP_ConjugeCPF", Ret(u"S", campo(q, u"RESP_CONJUGUECPF"_s), 14));
        ds.setString(u"RESP_NomePai", Ret(u"S", campo(q, u"RESP_NOMEPAI"_s), 60));
        ds.setString(u"RESP_NomeMae", Ret(u"S", campo(q, u"RESP_NOMEMAE"_s), 60));
        ds.setString(u"RESP_Endereco", Ret(u"S", campo(q, u"RESP_ENDERECO"_s), 50));
        ds.setString(u"RESP_Complemento", Ret(u"S", campo(q, u"RESP_COMPLEMENTO"_s), 20));
        ds.setString(u"RESP_Bairro", Ret(u"S", campo(q, u"RESP_BAIRRO"_s), 30));
        ds.setString(u"RESP_CEP", Ret(u"S", campo(q, u"RESP_CEP"_s), 9));
        ds.setString(u"RESP_Fone", Ret(u"S", MascaraCampos(fone, u"FONE"), 20));
        ds.setString(u"RESP_CelFone", Ret(u"S", MascaraCampos(celular, u"FONE"), 20));
        ds.setString(u"RESP_Email", Ret(u"S", campo(q, u"RESP_EMAIL"_s), 70));
        // Other rows never carry the CRC, even when one is registered.
        if (ehContador)
            ds.setString(u"RESP_NumCRC", Ret(u"S", crc, 16));
    });
    a.fechar();
}

/// The columns of the period in office (B) that the officials' files share.
const QString kColunasAtividade =
    u"B.PESS_MATRICULA, B.TIPO_RESP AS TRESP_CODIGO, B.TIPO_ATIV AS RESPPA_TIPO, "
    "B.DATA_REF AS RESPPA_DATA, B.ORG_CODIGO"_s;

// Reads the aliases of kColunasAtividade, so every query passed here must select those columns
// with B as TCEMT_RESPATIV.
void camposAtividade(DataSet &ds, const ConsultaGeral &q)
{
    ds.setString(u"RESP_IdentificResponsavel", Ret(u"S", campo(q, u"PESS_MATRICULA"_s), 10));
    ds.setString(u"TRESP_Codigo", Ret(u"S", campo(q, u"TRESP_CODIGO"_s), 2));
    ds.setString(u"RESPPA_Tipo", Ret(u"S", campo(q, u"RESPPA_TIPO"_s), 1));
    ds.setString(u"RESPPA_Data", Ret(u"D", campo(q, u"RESPPA_DATA"_s), 10));
    ds.setString(u"ORG_Codigo", Ret(u"S", campo(q, u"ORG_CODIGO"_s), 2));
}

void RESPONSAVEL_PERIODO_ATIVIDADE(Aplic2013 &g)
{
    Arquivo a(g, u"RESPONSAVEL_PERIODO_ATIVIDADE"_s, Arquivo::Entidades::Todas);
    if (!a.ok())
        return;
    FragmentoSQL s{u"SELECT "_s + kColunasAtividade +
                       u", B.ORDENADOR AS RESPPA_ORDENADORDESPESA FROM TCEMT_RESPATIV B WHERE "_s,
                   {}};
    // Filtered on the activity's reference date through Fonte::noMes, not noMesDoBanco, ordered by
    // activity code.
    s += Fonte::noMes(g, u"B.DATA_REF"_s);
    s += u" ORDER BY B.CODIGO"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        // The screen keeps "SIM" or "NÃO"; the file takes its first letter.
        const QString ordenador = Ret(u"S", campo(q, u"RESPPA_ORDENADORDESPESA"_s), 1);
        QString pdf;
        // Every official who authorises expenditure sends the act that made him so.
        if (ordenador == u"S") {
            // The sequence is the row index r padded to five positions, so it depends on the order
            // of the month's activities: adding an earlier activity renumbers every later PDF.
            const QString sequencia = IntZero(5, r);
            pdf = Fonte::nomePdf(g, u"RESPPA_"_s, sequencia);
            // The missing-file message is built from the run's path and folder plus the PDF name.
            // The description is empty.
            a.documento(pdf, sequencia,
                        u"Arquivo "_s + g.Caminho + g.Pasta + pdf + u" referente a Matricula n.º   "_s +
                            campo(q, u"PESS_MATRICULA"_s) + u" não encontrado"_s,
                        QString());
        }
        camposAtividade(a.ds, q);
        // Already cut to one character, so it is set without another Ret.
        a.ds.setString(u"RESPPA_OrdenadorDespesa", ordenador);
        a.ds.setString(u"RESPPA_NomeArqPDF", Ret(u"S", pdf, 23));
    });
    a.fechar();
}

void RESPONSAVEL_SALDO_DIVIDA(Aplic2013 &g)
{
    Arquivo a(g, u"RESPONSAVEL_SALDO_DIVIDA"_s, Arquivo::Entidades::Todas);
    if (!a.ok())
        return;
    // The inner join drops debts not linked to an activity. The month is tested on the balance
    // date, not on the activity's date.
    FragmentoSQL s{u"SELECT "_s + kColunasAtividade +
                       u", A.CODIGO AS RSD_NUMSEQUENCIAL, A.DATASALDO, A.ORIGEM_DIVIDA, A.VALOR FROM "
                       "TCEMT_RESPDIV A INNER JOIN TCEMT_RESPATIV B ON B.CODIGO = A.CODATIV WHERE "_s,
                   {}};
    s += Fonte::noMes(g, u"A.DATASALDO"_s);
    s += u" ORDER BY A.CODIGO"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        DataSet &ds = a.ds;
        camposAtividade(ds, q);
        ds.setString(u"RSD_NumSequencial", Ret(u"I", campo(q, u"RSD_NUMSEQUENCIAL"_s), 0));
        ds.setString(u"RSD_DataSaldo", Ret(u"D", campo(q, u"DATASALDO"_s), 10));
        ds.setString(u"RSD_DescricaoOrigemDivida", Ret(u"S", campo(q, u"ORIGEM_DIVIDA"_s), 256));
        ds.setString(u"RSD_Valor", Ret(u"V", campo(q, u"VALOR"_s), 2));
    });
    a.fechar();
}

void RESPONSAVEL_DECLARACAO_BEM(Aplic2013 &g)
{
    Arquivo a(g, u"RESPONSAVEL_DECLARACAO_BEM"_s, Arquivo::Entidades::Todas);
    if (!a.ok())
        return;
    // The month is tested on the activity's reference date, not the declaration's. The supplier
    // join is optional, so an asset without one gets an empty CG_Identificacao.
    FragmentoSQL s{
        u"SELECT "_s + kColunasAtividade +
            u", A.CODIGO, A.DATA_DECL, A.TIPO_BEM, A.COMPL_BEM, A.REG_CARTORIO, A.CARTORIO, "
            "A.ENDERECO, A.DTAQUISICAO, C.INSMF, A.VALOR FROM TCEMT_RESPBEM A LEFT JOIN "
            "TCEMT_RESPATIV B ON B.CODIGO = A.CODATIV LEFT JOIN DESFOR C ON C.CODIF = A.CODIF WHERE "_s,
        {}};
    s += Fonte::noMes(g, u"B.DATA_REF"_s);
    s += u" ORDER BY A.CODIGO"_s;
    a.gravar(s, [&](const ConsultaGeral &q, int) {
        DataSet &ds = a.ds;
        camposAtividade(ds, q);
        ds.setString(u"RDB_NumSequencial", Ret(u"I", campo(q, u"CODIGO"_s), 0));
        ds.setString(u"RDB_DataDeclaracao", Ret(u"D", campo(q, u"DATA_DECL"_s), 10));
        ds.setString(u"BEM_Codigo", Ret(u"I", campo(q, u"TIPO_BEM"_s), 0));
        ds.setString(u"RDB_ComplementoBem", Ret(u"S", campo(q, u"COMPL_BEM"_s), 256));
        ds.setString(u"RDB_NumRegistroCartorio", Ret(u"S", campo(q, u"REG_CARTORIO"_s), 20));
        ds.setString(u"RDB_Cartorio", Ret(u"S", campo(q, u"CARTORIO"_s), 50));
        ds.setString(u"RDB_EnderecoCartorio", Ret(u"S", campo(q, u"ENDERECO"_s), 80));
        ds.setString(u"RDB_DataAquisicao", Ret(u"D", campo(q, u"DTAQUISICAO"_s), 10));
        ds.setString(u"CG_Identificacao", Ret(u"S", MascaraCnpjCpfCei(campo(q, u"INSMF"_s)), 20));
        ds.setString(u"RDB_Valor", Ret(u"V", campo(q, u"VALOR"_s), 2));
    });
    a.fechar();
}

// No Entidades argument is passed, unlike the registry files above.
void REMUNERACAO_RESPONSAVEL(Aplic2013 &g)
{
    Arquivo a(g, u"REMUNERACAO_RESPONSAVEL"_s);
    if (!a.ok())
        return;
    // The initial load sends the pay table of the year (month "99").
    const FragmentoSQL s{
        u"SELECT A.EMPRESA, A.LEI AS LEI_NUMERO, EXTRACT(YEAR FROM A.DTLEI) AS ANOLEI, A.TIPO "
        "AS TRESP_CODIGO, A.DTVIG AS RMRESP_DATA, A.VALOR AS RMRESP_VALORSUBSIDIO FROM "
        "TCEMT_REMRESP A WHERE A.MES = ? AND A.ANO = ? ORDER BY A.CODIGO"_s,
        {cargaInicial(g) ? u"99"_s : g.Mes, g.Ano}};
    a.gravar(s, [&](const ConsultaGeral &q, int r) {
        // The law is checked against its number, year, entity and row, and the text it returns,
        // not the raw column, is written as LEI_Numero.
        const QString lei = Consultas::VerificaLEI(g, u"REMUNERACAO"_s, campo(q, u"LEI_NUMERO"_s),
                                                   campo(q, u"ANOLEI"_s), campo(q, u"EMPRESA"_s), r, true);
        DataSet &ds = a.ds;
        ds.setString(u"LEI_Numero", Ret(u"S", lei, 10));
        ds.setString(u"TRESP_Codigo", Ret(u"S", campo(q, u"TRESP_CODIGO"_s), 2));
        ds.setString(u"RMRESP_Data", Ret(u"D", campo(q, u"RMRESP_DATA"_s), 10));
        ds.setString(u"RMRESP_ValSubsidio", Ret(u"V", campo(q, u"RMRESP_VALORSUBSIDIO"_s), 2));
    });
    a.fechar();
}

// Maps each file name to its generator. Each name matches the name the generator gives its
// Arquivo.
constexpr Geradores::Gerador kGeradores[] = {
    {"CADASTRO_GERAL"_L1, &CADASTRO_GERAL},
    {"CADASTRO_GERAL_SOCIO"_L1, &CADASTRO_GERAL_SOCIO},
    {"FORNECEDOR_SANCAO"_L1, &FORNECEDOR_SANCAO},
    {"RESPONSAVEL"_L1, &RESPONSAVEL},
    {"RESPONSAVEL_PERIODO_ATIVIDADE"_L1, &RESPONSAVEL_PERIODO_ATIVIDADE},
    {"RESPONSAVEL_SALDO_DIVIDA"_L1, &RESPONSAVEL_SALDO_DIVIDA},
    {"RESPONSAVEL_DECLARACAO_BEM"_L1, &RESPONSAVEL_DECLARACAO_BEM},
    {"REMUNERACAO_RESPONSAVEL"_L1, &REMUNERACAO_RESPONSAVEL},
};

} // namespace

// The array is static, so the returned span stays valid for the whole program.
std::span<const Geradores::Gerador> Geradores::cadastro()
{
    return kGeradores;
}
