// The registry files (suppliers, partners, sanctions, officials and their pay), on real rows.

#include "aplic/Aplic2013.h"
#include "aplic/Grupos.h"
#include "platform/DataSet.h"
#include "support/AmbienteGeracao.h"

#include <QDate>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A QString-typed QVariant built without a value. Put in an alteracoes map, it overwrites a
// default column, so the row goes in with that column empty. The expected results treat such a
// column as missing, for example the "não pode ser vazio" errors in "sem cpf/cnpj".
const QVariant kNulo{QMetaType::fromType<QString>()};

/// Marks a field expected without value (no attribute in the file).
const QString kSemValor = u"<sem valor>"_s;

// Fixture that adds row builders for the registry tables to AmbienteGeracao. Each builder fills a
// complete default row, so a test states only the columns it is about.
struct Ambiente : AmbienteGeracao
{
    // PathAplic is pointed at db/referencia under the source tree. Every test checks valido()
    // right after building the fixture, before inserting anything.
    Ambiente()
    {
        // The null check keeps the constructor from dereferencing g.
        if (g)
            g->PathAplic = QStringLiteral(TCEMT_SOURCE_DIR "/db/referencia/");
    }

    /// A complete supplier registered before the year; `alteracoes` replaces columns.
    bool fornecedor(int codigo, const QVariantMap &alteracoes = {})
    {
        // Unchanged, these defaults produce a clean CADASTRO_GERAL record. Traced through "cnpj
        // sem tipo": CEP 78005000 becomes 78005-000, TELEF 6533221100 becomes (65)3322-1100, FAX
        // 65999887766 becomes CG_CelFone (659)9988-7766, and ENDER plus NUMERO become "RUA DAS
        // ORQUÍDEAS,120".
        QVariantMap v{{u"CODIF"_s, codigo},
                      {u"NOME"_s, u"COMERCIAL PIQUIRI DE ALIMENTOS LTDA"_s},
                      {u"INSMF"_s, u"11.222.333/0001-81"_s},
                      {u"CODTIP"_s, u"01"_s},
                      {u"TIPO_EMPRESA_TCE"_s, u"1"_s},
                      {u"TIPO_EMPRESA"_s, u"ME"_s},
                      {u"NACIONALIDADE"_s, u"1-BRASILEIRA"_s},
                      {u"ENDER"_s, u"RUA DAS ORQUÍDEAS"_s},
                      {u"NUMERO"_s, u"120"_s},
                      {u"COMPL"_s, u"SALA 2"_s},
                      {u"BAIRRO"_s, u"CENTRO"_s},
                      {u"CEPCI"_s, u"CUIABÁ"_s},
                      {u"CODCIDADE"_s, u"5103403"_s},
                      {u"UF"_s, u"MT"_s},
                      {u"CEP"_s, u"78005000"_s},
                      {u"TELEF"_s, u"6533221100"_s},
                      {u"FAX"_s, u"65999887766"_s},
                      {u"EMAIL"_s, u"compras@piquiri.com.br"_s},
                      {u"DTCAD"_s, QDate(2012, 5, 10)}};
        // Each change overwrites a default or adds a column the defaults lack, such as
        // SIMPLESNACIONAL, INSCIM or INEST. kNulo therefore empties a column rather than dropping
        // it from the map.
        for (auto it = alteracoes.cbegin(); it != alteracoes.cend(); ++it)
            v[it.key()] = it.value();
        // Returns inserir's result so callers can wrap the insert in QVERIFY.
        return inserir("DESFOR", v);
    }

    // Signing and start dates are both set to inicio, and the entity is fixed at 1. The CPFLEG
    // value, 345.678.912-28, is what the opening-load and monthly sanction checks expect as
    // CG_Identificacao and in their error messages, instead of the supplier's CNPJ.
    bool contrato(const QString &codigo, int codif, const QDate &inicio, const QDate &fim)
    {
        return inserir("CONTRATOS", {{u"CODIGO"_s, codigo},
                                     {u"EMPRESA"_s, 1},
                                     {u"CODIF"_s, codif},
                                     {u"DTASSI"_s, inicio},
                                     {u"VIGENI"_s, inicio},
                                     {u"VIGENF"_s, fim},
                                     {u"CPFLEG"_s, u"345.678.912-28"_s}});
    }

    // penalidade is a QVariant so an int code can be passed. sancao later rewrites it to NULL or
    // to 9 with executar to provoke the type errors.
    bool bloqueio(int codigo, int codif, const QVariant &penalidade, const QDate &inicio, const QDate &fim)
    {
        return inserir("DESFOR_BLOQUEIOHIS", {{u"CODIGO"_s, codigo},
                                              {u"CODIF"_s, codif},
                                              {u"CODPENALIDADE"_s, penalidade},
                                              {u"DATA_BLOQ"_s, inicio},
                                              {u"DATA_BLOQ_FIM"_s, fim}});
    }

    // PESS_MATRICULA is the key that activity rows refer to. It is also the number quoted in the
    // responsible-person error messages, for example "N.º: 000102".
    bool responsavel(const QString &matricula, const QVariantMap &alteracoes = {})
    {
        // Traced through responsavel: CASADO "SIM" is written as RESP_Casado "S", an already
        // hyphenated CEP stays "78005-300", and FONE 6533221101 becomes (65)3322-1101.
        QVariantMap v{{u"PESS_MATRICULA"_s, matricula},
                      {u"NOME"_s, u"SANDRA REGINA CAMPOS"_s},
                      {u"RG"_s, u"2345678-9"_s},
                      {u"CASADO"_s, u"SIM"_s},
                      {u"CONJUGUE"_s, u"PAULO CAMPOS"_s},
                      {u"CPFCONJUGUE"_s, u"529.982.247-25"_s},
                      {u"NOMEMAE"_s, u"MARIA CAMPOS"_s},
                      {u"ENDERECO"_s, u"RUA BARÃO DE MELGAÇO, 210"_s},
                      {u"BAIRRO"_s, u"CENTRO NORTE"_s},
                      {u"CEP"_s, u"78005-300"_s},
                      {u"FONE"_s, u"6533221101"_s},
                      {u"CELULAR"_s, u"65999887761"_s},
                      {u"EMAIL"_s, u"sandra@exemplo.mt.gov.br"_s}};
        // Same overwrite rule as the supplier builder; kNulo empties a default column.
        for (auto it = alteracoes.cbegin(); it != alteracoes.cend(); ++it)
            v[it.key()] = it.value();
        return inserir("TCEMT_RESP", v);
    }

    // inicioFim goes into TIPO_ATIV and comes out as RESPPA_Tipo, where "2" marks the closing row
    // in periodoAtividade. ordenador "SIM" or "NÃO" comes out as RESPPA_OrdenadorDespesa "S" or
    // "N". ORG_CODIGO is fixed at "02", which the files echo as ORG_Codigo.
    bool atividade(int codigo, const QString &matricula, const QString &tipo, const QString &inicioFim,
                   const QDate &data, const QString &ordenador)
    {
        return inserir("TCEMT_RESPATIV", {{u"CODIGO"_s, codigo},
                                          {u"PESS_MATRICULA"_s, matricula},
                                          {u"TIPO_RESP"_s, tipo},
                                          {u"TIPO_ATIV"_s, inicioFim},
                                          {u"DATA_REF"_s, data},
                                          {u"ORG_CODIGO"_s, u"02"_s},
                                          {u"ORDENADOR"_s, ordenador}});
    }

    /// The text of a field of a record, kSemValor when it has no value.
    static QString valor(const DataSet &ds, int linha, const char *campo)
    {
        // The null test comes first so a missing attribute (kSemValor) differs from an empty one.
        // For example, a present but empty RESP_NumCRC would read as QString(), while "completo"
        // expects kSemValor.
        const RowView r = ds.row(linha);
        return r.isNull(QString::fromLatin1(campo)) ? kSemValor : r.asString(QString::fromLatin1(campo));
    }
};

using Alteracoes = QVariantMap;
using Esperado = QList<std::pair<const char *, QString>>;

} // namespace

// Each slot builds its own Ambiente, and data-driven slots build one per data row, so inserted
// rows and logs never carry from one case into another.
class TstCadastro : public QObject
{
    Q_OBJECT

private slots:
    // Each row changes supplier 7 and expects either a saved file with the listed fields or
    // exactly the listed errors, in order.
    void cadastroGeral_data()
    {
        QTest::addColumn<Alteracoes>("alteracoes");
        // A field listed with kSemValor must be written without an attribute. Any field not listed
        // is not checked.
        QTest::addColumn<Esperado>("campos"); // checked when the file is saved
        // Each entry is the log line from its fourth '|'-separated part on: the message followed
        // by where to correct it.
        QTest::addColumn<QStringList>("erros");

        // With CODTIP null, the 14-digit CNPJ still gives CG_TipoPessoa 2. TIPO_EMPRESA "ME" gives
        // micro/small "1", a blank SIMPLESNACIONAL gives "N", and the absent INSCIM and INEST
        // become "NÃO POSSUI". CODCIDADE 5103403 is written as 510340.
        QTest::newRow("cnpj sem tipo") << Alteracoes{{u"CODTIP"_s, kNulo}, {u"SIMPLESNACIONAL"_s, u" "_s}}
                                       << Esperado{{"CG_Identificacao", u"11.222.333/0001-81"_s},
                                                   {"CG_TipoPessoa", u"2"_s},
                                                   {"CG_TipoEmpresa", u"1"_s},
                                                   {"CG_Nacionalidade", u"1"_s},
                                                   {"CG_Endereco", u"RUA DAS ORQUÍDEAS,120"_s},
                                                   {"CG_CEP", u"78005-000"_s},
                                                   {"CG_Fone", u"(65)3322-1100"_s},
                                                   {"CG_CelFone", u"(659)9988-7766"_s},
                                                   {"CG_MicroPequenaEmpresa", u"1"_s},
                                                   {"CG_OptanteSimplesNacional", u"N"_s},
                                                   {"CG_CodMunicipio", u"510340"_s},
                                                   {"CG_InscricaoMunicipal", u"NÃO POSSUI"_s},
                                                   {"CG_InscricaoEstadual", u"NÃO POSSUI"_s}}
                                       << QStringList();
        // An unformatted 11-digit number is written as 529.982.247-25 with CG_TipoPessoa 1. For
        // this person the company fields and both registrations are written without value, even
        // though INSCIM and INEST are given.
        QTest::newRow("cpf sem tipo") << Alteracoes{{u"INSMF"_s, u"52998224725"_s},
                                                    {u"CODTIP"_s, kNulo},
                                                    {u"INSCIM"_s, u"4455"_s},
                                                    {u"INEST"_s, u"13.123.456-7"_s}}
                                      << Esperado{{"CG_Identificacao", u"529.982.247-25"_s},
                                                  {"CG_TipoPessoa", u"1"_s},
                                                  {"CG_TipoEmpresa", kSemValor},
                                                  {"CG_MicroPequenaEmpresa", kSemValor},
                                                  {"CG_OptanteSimplesNacional", kSemValor},
                                                  {"CG_InscricaoMunicipal", kSemValor},
                                                  {"CG_InscricaoEstadual", kSemValor}}
                                      << QStringList();
        // Company type 3 is kept as given. The micro/small and Simples fields are dropped despite
        // SIMPLESNACIONAL "S", and the municipal registration 4455 is written as is.
        QTest::newRow("empresa tipo 3") << Alteracoes{{u"TIPO_EMPRESA_TCE"_s, u"3"_s},
                                                      {u"SIMPLESNACIONAL"_s, u"S"_s},
                                                      {u"INSCIM"_s, u"4455"_s}}
                                        << Esperado{{"CG_TipoPessoa", u"2"_s},
                                                    {"CG_TipoEmpresa", u"3"_s},
                                                    {"CG_MicroPequenaEmpresa", kSemValor},
                                                    {"CG_OptanteSimplesNacional", kSemValor},
                                                    {"CG_InscricaoMunicipal", u"4455"_s}}
                                        << QStringList();
        // A null TIPO_EMPRESA_TCE falls back to TIPO_EMPRESA: "EPP" is written as CG_TipoEmpresa 4
        // with no micro/small value.
        QTest::newRow("sem tipo de empresa na suite")
            << Alteracoes{{u"TIPO_EMPRESA_TCE"_s, kNulo}, {u"TIPO_EMPRESA"_s, u"EPP"_s}}
            << Esperado{{"CG_TipoEmpresa", u"4"_s}, {"CG_MicroPequenaEmpresa", kSemValor}} << QStringList();
        // Without CODCIDADE, the code still comes out as 510340, matching the TABMUNICIPIO row
        // cadastroGeral inserts. Without NUMERO, the address keeps its comma: "RUA DAS
        // ORQUÍDEAS,".
        QTest::newRow("municipio pela tabela")
            << Alteracoes{{u"CODCIDADE"_s, kNulo}, {u"NUMERO"_s, kNulo}}
            << Esperado{{"CG_CodMunicipio", u"510340"_s}, {"CG_Endereco", u"RUA DAS ORQUÍDEAS,"_s}}
            << QStringList();
        // Twelve digits fit neither the 11 of a CPF nor the 14 of a CNPJ. Both the identifier and
        // the person type are reported, and both messages name the supplier code 7.
        QTest::newRow("cei de 12 digitos")
            << Alteracoes{{u"INSMF"_s, u"123456789012"_s}, {u"CODTIP"_s, kNulo}} << Esperado{}
            << QStringList{u"CPF/CNPJ do Fornecedor n.º 7 Inválido|"_s +
                               u"Módulo Contas > Cadastros Auxiliares > 3 - Fornecedores"_s,
                           u"Tipo do Fornecedor n.º 7 Inválido|Módulo Contas > Cadastros Auxiliares > 3 - "
                           "Fornecedores - Informar(1 para Pessoa Juridica ou 2 para Pessoa Fisica)"_s};
        // A missing identifier is reported as empty, and the person type cannot be derived either,
        // so the same second error appears as for 12 digits.
        QTest::newRow("sem cpf/cnpj")
            << Alteracoes{{u"INSMF"_s, kNulo}} << Esperado{}
            << QStringList{u"CPF/CNPJ do Fornecedor n.º 7 não pode ser vazio|"
                           "Módulo Contas > Cadastros Auxiliares > 3 - Fornecedores"_s,
                           u"Tipo do Fornecedor n.º 7 Inválido|Módulo Contas > "
                           "Cadastros Auxiliares > 3 - Fornecedores - Informar(1 "
                           "para Pessoa Juridica ou 2 para Pessoa Fisica)"_s};
        // Only the last check digit differs from the valid default. One error names the CPF
        // itself; CODTIP stays at the default "01".
        QTest::newRow("digitos do cpf") << Alteracoes{{u"INSMF"_s, u"529.982.247-26"_s}} << Esperado{}
                                        << QStringList{u"CPF do Fornecedor n.º 7 Inválido|Módulo Contas > "
                                                       "Cadastros Auxiliares > 3 - Fornecedores"_s};
        // The default CNPJ ending -81 becomes -82. The single error names the CNPJ.
        QTest::newRow("digitos do cnpj") << Alteracoes{{u"INSMF"_s, u"11.222.333/0001-82"_s}} << Esperado{}
                                         << QStringList{u"CNPJ do Fornecedor n.º 7 Inválido|Módulo Contas > "
                                                        "Cadastros Auxiliares > 3 - Fornecedores"_s};
        // An empty string here is an error, unlike the null in "sem tipo de empresa na suite",
        // which falls back to TIPO_EMPRESA.
        QTest::newRow("tipo de empresa em branco")
            << Alteracoes{{u"TIPO_EMPRESA_TCE"_s, u""_s}} << Esperado{}
            << QStringList{
                   u"Tipo de Empresa do Fornecedor n.º 7 não pode ser vazia|Módulo Contas > Cadastros "
                   "Auxiliares > 3 - Fornecedores"_s};
        // The message quotes the raw value, (7800500), so the user sees the short CEP.
        QTest::newRow("cep de 7 digitos")
            << Alteracoes{{u"CEP"_s, u"7800500"_s}} << Esperado{}
            << QStringList{u"CEP da Cidade do Fornecedor n.º 7 inválido (7800500)|"
                           "Módulo Contas > Cadastros Auxiliares > 3 - "
                           "Fornecedores"_s};
        // The four errors come in this order, and a UF of one space counts as empty. Here the
        // municipality code is reported empty although TABMUNICIPIO holds the city, unlike
        // "municipio pela tabela".
        QTest::newRow("endereco incompleto")
            << Alteracoes{{u"BAIRRO"_s, kNulo}, {u"CODCIDADE"_s, kNulo}, {u"CEP"_s, kNulo}, {u"UF"_s, u" "_s}}
            << Esperado{}
            << QStringList{
                   u"Bairro do Endereço do Fornecedor n.º 7 não pode ser vazio|Módulo Contas > Cadastros "
                   "Auxiliares > 3 - Fornecedores"_s,
                   u"Código do Municipio do Fornecedor n.º 7 não pode ser vazio|Módulo Contas > Cadastros "
                   "Auxiliares > 3 - Fornecedores"_s,
                   u"CEP da Cidade do Fornecedor n.º 7 não pode ser vazio|Módulo Contas > Cadastros "
                   "Auxiliares > 3 - Fornecedores"_s,
                   u"UF da Cidade do Fornecedor n.º 7 não pode ser vazio|Módulo Contas > Cadastros "
                   "Auxiliares > 3 - Fornecedores"_s};
    }

    // Generates CADASTRO_GERAL for supplier 7 under the opening load. The log is checked first,
    // then whether the file exists, then its fields.
    void cadastroGeral()
    {
        QFETCH(Alteracoes, alteracoes);
        QFETCH(Esperado, campos);
        QFETCH(QStringList, erros);
        Ambiente a;
        QVERIFY(a.valido());
        // The municipality row that "municipio pela tabela" relies on once CODCIDADE is emptied.
        QVERIFY(a.inserir("TABMUNICIPIO",
                          {{u"CODIGO"_s, u"5103403"_s}, {u"NOMECIDADE"_s, u"CUIABÁ"_s}, {u"UF"_s, u"MT"_s}}));
        QVERIFY(a.fornecedor(7, alteracoes));
        // The group must be set before gerar. DTCAD 2012-05-10 places supplier 7 in the opening
        // load.
        a.grupo(Grupos::Grupo::CargaInicial);
        // gerar is expected to return an empty string in every row, error rows included. The
        // checks' outcome is read from log() and existe().
        QCOMPARE(a.gerar("CADASTRO_GERAL"), QString());
        QStringList log;
        for (const QString &l : a.log()) {
            // Every line must be an error for record 1 of CADASTRO_GERAL.XML. section(u'|', 3)
            // keeps the rest, message and menu path together, to compare with erros.
            QVERIFY2(l.startsWith(u"ERRO|CADASTRO_GERAL.XML|1|"_s), qPrintable(l));
            log << l.section(u'|', 3);
        }
        QCOMPARE(log, erros);
        // Every row is written whatever the checks found, but a file with errors is not saved.
        QCOMPARE(a.existe("CADASTRO_GERAL"), erros.isEmpty());
        // With errors there is no file, so there is nothing further to read.
        if (!erros.isEmpty())
            return;
        const DataSet ds = a.ler("CADASTRO_GERAL");
        QCOMPARE(ds.recordCount(), 1);
        // Compares through valor so an absent attribute matches kSemValor. The failure message
        // prints the field and the value actually written.
        for (const auto &[campo, esperado] : campos)
            QVERIFY2(Ambiente::valor(ds, 0, campo) == esperado,
                     qPrintable(QString::fromLatin1(campo) + u" = "_s + Ambiente::valor(ds, 0, campo)));
    }

    // One supplier table is generated under three groups, each choosing suppliers by a different
    // date.
    void filtroDosGrupos()
    {
        Ambiente a;
        QVERIFY(a.valido());
        // Registered before the year, on its first day, in March, and in April.
        QVERIFY(a.fornecedor(1));
        // Registered on 1 January 2013, supplier 2 still belongs to the opening load, as the first
        // expected list shows.
        QVERIFY(a.fornecedor(2, {{u"DTCAD"_s, QDate(2013, 1, 1)}, {u"INSMF"_s, u"04.252.011/0001-10"_s}}));
        QVERIFY(a.fornecedor(3, {{u"DTCAD"_s, QDate(2013, 3, 20)}, {u"INSMF"_s, u"33.000.167/0001-01"_s}}));
        // The April supplier is in neither the opening load nor March. It appears only in the
        // tempestive run, through procurement 1.
        QVERIFY(a.fornecedor(4, {{u"DTCAD"_s, QDate(2013, 4, 2)}, {u"INSMF"_s, u"60.746.948/0001-12"_s}}));
        // Partners: of supplier 1 (an earlier one) and of supplier 3 (March).
        QVERIFY(a.fornecedor(5, {{u"INSMF"_s, u"529.982.247-25"_s},
                                 {u"CODTIP"_s, u"02"_s},
                                 {u"NOME"_s, u"JOSÉ CARLOS DA SILVA"_s},
                                 {u"NACIONALIDADE"_s, kNulo},
                                 {u"DTCAD"_s, QDate(2013, 9, 1)}}));
        // A September partner with neither identifier nor name. It is outside both CADASTRO_GERAL
        // runs and breaks only the March partner file.
        QVERIFY(a.fornecedor(6, {{u"INSMF"_s, kNulo}, {u"NOME"_s, kNulo}, {u"DTCAD"_s, QDate(2013, 9, 1)}}));
        // The junta date 2008-05-14 comes out as CGS_DataJuntaComercial 14/05/2008.
        QVERIFY(
            a.inserir("DESFOR_SOCIOS",
                      {{u"CODIF"_s, 1}, {u"CODIF_SOCIO"_s, 5}, {u"DT_JUNTACOMER"_s, QDate(2008, 5, 14)}}));
        // Supplier 3's two partners are linked without a junta date.
        QVERIFY(a.inserir("DESFOR_SOCIOS", {{u"CODIF"_s, 3}, {u"CODIF_SOCIO"_s, 5}}));
        QVERIFY(a.inserir("DESFOR_SOCIOS", {{u"CODIF"_s, 3}, {u"CODIF_SOCIO"_s, 6}}));

        a.grupo(Grupos::Grupo::CargaInicial);
        // The opening load lists suppliers 1 and 2 only: 3 and 4 are March and April, and 5 and 6
        // are September.
        QCOMPARE(a.gerar("CADASTRO_GERAL"), QString());
        QCOMPARE(AmbienteGeracao::coluna(a.ler("CADASTRO_GERAL"), "CG_Identificacao"),
                 (QStringList{u"11.222.333/0001-81"_s, u"04.252.011/0001-10"_s}));
        // Only supplier 1's partner is in the opening load. It is written with the company's CNPJ
        // in CG_Identificacao and the partner's CPF in CGS_Identificacao. Its null NACIONALIDADE
        // still comes out as 1.
        QCOMPARE(a.gerar("CADASTRO_GERAL_SOCIO"), QString());
        DataSet ds = a.ler("CADASTRO_GERAL_SOCIO");
        QCOMPARE(ds.recordCount(), 1);
        AmbienteGeracao::confere(ds, 0,
                                 {{"CG_Identificacao", u"11.222.333/0001-81"_s},
                                  {"CGS_Identificacao", u"529.982.247-25"_s},
                                  {"CGS_DataJuntaComercial", u"14/05/2008"_s},
                                  {"CGS_Nome", u"JOSÉ CARLOS DA SILVA"_s},
                                  {"CGS_Nacionalidade", u"1"_s}});

        // March, given as "03", selects supplier 3 alone.
        a.grupo(Grupos::Grupo::Mensal, u"03"_s);
        QCOMPARE(a.gerar("CADASTRO_GERAL"), QString());
        QCOMPARE(AmbienteGeracao::coluna(a.ler("CADASTRO_GERAL"), "CG_Identificacao"),
                 QStringList{u"33.000.167/0001-01"_s});
        // The partner without identification nor name withholds the partners' file.
        a.g->recriarLog();
        // Record 2, partner 6, carries both errors, and the file is not saved.
        QCOMPARE(a.gerar("CADASTRO_GERAL_SOCIO"), QString());
        QVERIFY(!a.existe("CADASTRO_GERAL_SOCIO"));
        // Both messages share this suffix.
        const QString resolver = u"|Módulo Contas > Cadastros Auxiliares > 3 - Fornecedores"_s;
        QCOMPARE(a.log(), (QStringList{u"ERRO|CADASTRO_GERAL_SOCIO.XML|2|CPF/CNPJ do Fornecedor (Código: 6) "
                                       "não pode ser vazio"_s +
                                           resolver,
                                       u"ERRO|CADASTRO_GERAL_SOCIO.XML|2|Nome do Fornecedor (Código: 6) não "
                                       "pode ser vazio"_s +
                                           resolver}));

        // Tempestive: the participants of a procurement sent to the court on the run's date.
        QVERIFY(a.inserir("CADLIC", {{u"NUMLIC"_s, 1},
                                     {u"EMPRESA"_s, 1},
                                     {u"PROCLIC"_s, u"000012/13"_s},
                                     {u"LICIT"_s, u"PREGÃO PRESENCIAL"_s},
                                     {u"DTENVIO_TCE"_s, QDate(2013, 6, 14)}}));
        // Sent on 3 June, not on the run date, so supplier 2, its participant, stays out of the
        // tempestive file.
        QVERIFY(a.inserir("CADLIC",
                          {{u"NUMLIC"_s, 2}, {u"EMPRESA"_s, 1}, {u"DTENVIO_TCE"_s, QDate(2013, 6, 3)}}));
        // PROLIC links a procurement to a participating supplier.
        QVERIFY(a.inserir("PROLIC", {{u"NUMLIC"_s, 1}, {u"CODIF"_s, 4}}));
        QVERIFY(a.inserir("PROLIC", {{u"NUMLIC"_s, 2}, {u"CODIF"_s, 2}}));
        // DTemp is written day.month.year and matches procurement 1's DTENVIO_TCE, so only
        // supplier 4 is expected.
        a.grupo(Grupos::Grupo::Tempestivos, u"06"_s);
        a.g->DTemp = u"14.06.2013"_s;
        QCOMPARE(a.gerar("CADASTRO_GERAL"), QString());
        QCOMPARE(AmbienteGeracao::coluna(a.ler("CADASTRO_GERAL"), "CG_Identificacao"),
                 QStringList{u"60.746.948/0001-12"_s});
    }

    // Checks which blocks each group sends, the PDF names built from the contract, and the type
    // errors that withhold the file.
    void sancao()
    {
        Ambiente a;
        QVERIFY(a.valido());
        QVERIFY(a.fornecedor(1));
        QVERIFY(a.fornecedor(2, {{u"INSMF"_s, u"04.252.011/0001-10"_s}}));
        // Contract 37 runs into the next year; contract 0040/13 ends in June (its documents go by 00040).
        QVERIFY(a.contrato(u"37"_s, 1, QDate(2012, 9, 1), QDate(2014, 8, 31)));
        // Contract 0040/13 belongs to supplier 2, so blocks 11 and 12 are tied to it.
        QVERIFY(a.contrato(u"0040/13"_s, 2, QDate(2013, 2, 1), QDate(2013, 6, 30)));
        // Block 10: supplier 1, type 3, from November 2012 to November 2014, under contract 37.
        QVERIFY(a.bloqueio(10, 1, 3, QDate(2012, 11, 5), QDate(2014, 11, 4)));
        // Block 11 lies inside March.
        QVERIFY(a.bloqueio(11, 2, 2, QDate(2013, 3, 1), QDate(2013, 3, 31)));
        QVERIFY(a.bloqueio(12, 2, 2, QDate(2013, 4, 1), QDate(2013, 4, 30))); // after March

        // The opening load (period 201399): the block and the term that go on into a later year.
        a.grupo(Grupos::Grupo::CargaInicial);
        // Only block 10 reaches the opening load. The PDF name is SANC_, then period 201399, then
        // contract 37 padded to 00037.
        QCOMPARE(a.gerar("FORNECEDOR_SANCAO"), QString());
        DataSet ds = a.ler("FORNECEDOR_SANCAO");
        QCOMPARE(ds.recordCount(), 1);
        AmbienteGeracao::confere(ds, 0,
                                 {{"SANC_Numero", u"10"_s},
                                  {"TSANC_Codigo", u"3"_s},
                                  {"CG_Identificacao", u"345.678.912-28"_s},
                                  {"SANC_Origem", u"1"_s},
                                  {"CONT_Numero", u"37"_s},
                                  {"CONT_NumAditivo", u"00000000000/12"_s},
                                  {"MLIC_Codigo", u"00"_s},
                                  {"SANC_DataInicio", u"05/11/2012"_s},
                                  {"SANC_DataFim", u"04/11/2014"_s},
                                  {"TDD_Codigo", u"42"_s},
                                  {"SANC_NomeArqPDF", u"SANC_201399_00037.PDF"_s}});

        // March: both blocks; the documents are asked for, the file is still saved.
        a.grupo(Grupos::Grupo::Mensal, u"03"_s);
        // SANC_201303_00040.PDF is supplied and 00037 is not, so the log below warns only for
        // contract 37.
        a.pdf(u"SANC_201303_00040.PDF"_s);
        a.g->recriarLog();
        QCOMPARE(a.gerar("FORNECEDOR_SANCAO"), QString());
        ds = a.ler("FORNECEDOR_SANCAO");
        // Blocks 10 and 11, in that order. Block 12 starts in April and is left out.
        QCOMPARE(AmbienteGeracao::coluna(ds, "SANC_NomeArqPDF"),
                 (QStringList{u"SANC_201303_00037.PDF"_s, u"SANC_201303_00040.PDF"_s}));
        // A warning, not an error, so the file is still written.
        QCOMPARE(a.log(),
                 QStringList{u"ADVERTENCIA|FORNECEDOR_SANCAO.XML|1|Indicativo: Crie ou altere Arquivo "
                             "SANC_201303_00037.PDF confome solicitado pelo Aplic|Contrato n.º 37"_s});

        // Sanction types missing or unknown to the court's table withhold the file.
        QVERIFY(a.executar(u"UPDATE DESFOR_BLOQUEIOHIS SET CODPENALIDADE = NULL WHERE CODIGO = 10"_s));
        // Code 9 is taken as absent from the court's table, which gives the second error.
        QVERIFY(a.executar(u"UPDATE DESFOR_BLOQUEIOHIS SET CODPENALIDADE = 9 WHERE CODIGO = 11"_s));
        // The missing PDF is supplied so that the log holds only the two type errors.
        a.pdf(u"SANC_201303_00037.PDF"_s);
        a.g->recriarLog();
        // Record 1 has the null type and record 2 the unknown one, and the file is withheld.
        QCOMPARE(a.gerar("FORNECEDOR_SANCAO"), QString());
        QVERIFY(!a.existe("FORNECEDOR_SANCAO"));
        QCOMPARE(
            a.log(),
            (QStringList{u"ERRO|FORNECEDOR_SANCAO.XML|1|Codigo do Tipo de Sansão não pode ser vazio|Módulo "
                         "Contas > Cadastro Auxiliares > Fornecedores (Fornecedor: 345.678.912-28)"_s,
                         u"ERRO|FORNECEDOR_SANCAO.XML|2|Codigo do Tipo de Sansão não encontrado nas Tabela "
                         "de Bancos do Aplic - Fornecedor:345.678.912-28|Módulo Contas > Cadastro "
                         "Auxiliares > Fornecedores"_s}));
    }

    // A block on supplier 4, a participant of procurement 1 sent on the run date. SANC_Origem 3
    // leaves CONT_Numero empty. PLIC_Numero 000012 comes from PROCLIC 000012/13, and the same
    // number ends the PDF name SANC_201306_00012.PDF.
    void sancaoTempestiva()
    {
        Ambiente a;
        QVERIFY(a.valido());
        QVERIFY(a.fornecedor(4, {{u"INSMF"_s, u"60.746.948/0001-12"_s}}));
        QVERIFY(a.bloqueio(20, 4, 4, QDate(2013, 5, 2), QDate(2015, 5, 1)));
        QVERIFY(a.inserir("CADLIC", {{u"NUMLIC"_s, 1},
                                     {u"EMPRESA"_s, 1},
                                     {u"PROCLIC"_s, u"000012/13"_s},
                                     {u"LICIT"_s, u"PREGÃO PRESENCIAL"_s},
                                     {u"DTENVIO_TCE"_s, QDate(2013, 6, 14)}}));
        QVERIFY(a.inserir("PROLIC", {{u"NUMLIC"_s, 1}, {u"CODIF"_s, 4}}));
        a.grupo(Grupos::Grupo::Tempestivos, u"06"_s);
        a.g->DTemp = u"14.06.2013"_s;
        QCOMPARE(a.gerar("FORNECEDOR_SANCAO"), QString());
        const DataSet ds = a.ler("FORNECEDOR_SANCAO");
        QCOMPARE(ds.recordCount(), 1);
        // The supplier is named by its CPF/CNPJ, as in the other groups and files.
        AmbienteGeracao::confere(ds, 0,
                                 {{"SANC_Numero", u"20"_s},
                                  {"CG_Identificacao", u"60.746.948/0001-12"_s},
                                  {"SANC_Origem", u"3"_s},
                                  {"CONT_Numero", QString()},
                                  {"PLIC_Numero", u"000012"_s},
                                  {"MLIC_Codigo", u"12"_s},
                                  {"TDD_Codigo", u"43"_s},
                                  {"SANC_NomeArqPDF", u"SANC_201306_00012.PDF"_s}});
        QCOMPARE(a.log(),
                 QStringList{u"ADVERTENCIA|FORNECEDOR_SANCAO.XML|1|Indicativo: Crie ou altere Arquivo "
                             "SANC_201306_00012.PDF confome solicitado pelo Aplic|Licitação n.º "
                             "000012"_s});
    }

    // tipo is TIPO_RESP for both activity rows of 000102. crc is the expected RESP_NumCRC.
    void responsavel_data()
    {
        QTest::addColumn<Alteracoes>("alteracoes");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("crc");
        QTest::addColumn<QStringList>("erros");
        const QString resolver =
            u"|Entre no Menu Aplic > Lançamento Manual > Menu 11 - Responsável > Cadastro de Responsáveis."_s;
        // A CRC on a type other than 06 is not written: RESP_NumCRC has no attribute.
        QTest::newRow("completo") << Alteracoes{{u"CRC"_s, u"MT-012345/O-8"_s}} << u"03"_s << kSemValor
                                  << QStringList();
        // For type 06 the CRC is written exactly as stored.
        QTest::newRow("contador com crc")
            << Alteracoes{{u"CRC"_s, u"MT-012345/O-8"_s}} << u"06"_s << u"MT-012345/O-8"_s << QStringList();
        // A CRC that is only the mask "MT-/O", with no digits, counts as empty for a type-06
        // official.
        QTest::newRow("contador sem crc")
            << Alteracoes{{u"CRC"_s, u"MT-/O"_s}} << u"06"_s << QString()
            << QStringList{
                   u"O Campo Numero do CRC do Responsável N.º: 000102 não pode ser vazio para o Tipo de "
                   "Responsavelo = 6 (Contador)"_s +
                   resolver};
        // The phone mask, a null cell phone and a single-space e-mail each count as empty. They
        // are reported in this order.
        QTest::newRow("contatos vazios")
            << Alteracoes{{u"FONE"_s, u"( )    -"_s}, {u"CELULAR"_s, kNulo}, {u"EMAIL"_s, u" "_s}} << u"03"_s
            << kSemValor
            << QStringList{
                   u"O Campo Telefone Fixo do Responsável N.º: 000102 não pode ser vazio"_s + resolver,
                   u"O Campo Telefone Celular do Responsável N.º: 000102 não pode ser vazio"_s + resolver,
                   u"O Campo E-Mail do Responsável N.º: 000102 não pode ser vazio"_s + resolver};
    }

    // Two officials are inserted, but only 000102 is active in 2013. Its start row in March and
    // end row in December give two records with the same personal data, and 000200's 2012 row
    // gives none.
    void responsavel()
    {
        QFETCH(Alteracoes, alteracoes);
        QFETCH(QString, tipo);
        QFETCH(QString, crc);
        QFETCH(QStringList, erros);
        Ambiente a;
        QVERIFY(a.valido());
        QVERIFY(a.responsavel(u"000102"_s, alteracoes));
        // Its only activity, in 2012, keeps it out of both the file and the log.
        QVERIFY(a.responsavel(u"000200"_s)); // active in no month of the run
        // Two activity rows, one of them in March: written twice.
        QVERIFY(a.atividade(1, u"000102"_s, tipo, u"1"_s, QDate(2013, 3, 4), u"NÃO"_s));
        QVERIFY(a.atividade(2, u"000102"_s, tipo, u"2"_s, QDate(2013, 12, 20), u"NÃO"_s));
        QVERIFY(a.atividade(3, u"000200"_s, u"01"_s, u"1"_s, QDate(2012, 3, 4), u"NÃO"_s));
        QCOMPARE(a.gerar("RESPONSAVEL"), QString());
        QStringList log;
        // Unlike cadastroGeral, the line prefix is not checked here; only the message part is
        // compared.
        for (const QString &l : a.log())
            log << l.section(u'|', 3);
        QCOMPARE(log, erros);
        QCOMPARE(a.existe("RESPONSAVEL"), erros.isEmpty());
        if (!erros.isEmpty())
            return;
        const DataSet ds = a.ler("RESPONSAVEL");
        // One record per activity row of 000102.
        QCOMPARE(ds.recordCount(), 2);
        for (int i = 0; i < 2; ++i) {
            AmbienteGeracao::confere(ds, i,
                                     {{"RESP_IdentificResponsavel", u"000102"_s},
                                      {"RESP_Casado", u"S"_s},
                                      {"RESP_ConjugeCPF", u"529.982.247-25"_s},
                                      {"RESP_CEP", u"78005-300"_s},
                                      {"RESP_Fone", u"(65)3322-1101"_s},
                                      {"RESP_CelFone", u"(659)9988-7761"_s}});
            // RESP_IdentificTipo is written without value in every record.
            QCOMPARE(Ambiente::valor(ds, i, "RESP_IdentificTipo"), kSemValor);
            QCOMPARE(Ambiente::valor(ds, i, "RESP_NumCRC"), crc);
        }
    }

    // Four activity rows give three records. The January start of 000101 is left out, and its
    // March end comes first, followed by the two March rows of 000102.
    void periodoAtividade()
    {
        Ambiente a;
        QVERIFY(a.valido());
        QVERIFY(a.responsavel(u"000101"_s));
        QVERIFY(a.responsavel(u"000102"_s));
        QVERIFY(a.atividade(1, u"000101"_s, u"01"_s, u"1"_s, QDate(2013, 1, 1), u"SIM"_s));
        QVERIFY(a.atividade(2, u"000101"_s, u"01"_s, u"2"_s, QDate(2013, 3, 31), u"SIM"_s));
        QVERIFY(a.atividade(3, u"000102"_s, u"10"_s, u"1"_s, QDate(2013, 3, 4), u"NÃO"_s));
        QVERIFY(a.atividade(4, u"000102"_s, u"11"_s, u"1"_s, QDate(2013, 3, 5), u"SIM"_s));
        // Only the third record's document is supplied, so the first record's missing PDF produces
        // the single warning.
        a.pdf(u"RESPPA_201303_00003.PDF"_s);
        QCOMPARE(a.gerar("RESPONSAVEL_PERIODO_ATIVIDADE"), QString());
        const DataSet ds = a.ler("RESPONSAVEL_PERIODO_ATIVIDADE");
        // The PDF number follows the record's position, not the activity code. Record 0, activity
        // 2, gets 00001, and record 2, activity 4, gets 00003.
        QCOMPARE(ds.recordCount(), 3);
        AmbienteGeracao::confere(ds, 0,
                                 {{"RESP_IdentificResponsavel", u"000101"_s},
                                  {"TRESP_Codigo", u"01"_s},
                                  {"RESPPA_Tipo", u"2"_s},
                                  {"RESPPA_Data", u"31/03/2013"_s},
                                  {"ORG_Codigo", u"02"_s},
                                  {"RESPPA_OrdenadorDespesa", u"S"_s},
                                  {"RESPPA_NomeArqPDF", u"RESPPA_201303_00001.PDF"_s}});
        // A non-authorising official, the row with ordenador "NÃO", gets no PDF name and no
        // warning.
        AmbienteGeracao::confere(ds, 1,
                                 {{"RESPPA_OrdenadorDespesa", u"N"_s}, {"RESPPA_NomeArqPDF", QString()}});
        // Every authorising official sends his act, whatever his kind.
        AmbienteGeracao::confere(
            ds, 2, {{"TRESP_Codigo", u"11"_s}, {"RESPPA_NomeArqPDF", u"RESPPA_201303_00003.PDF"_s}});
        QCOMPARE(a.log(),
                 QStringList{u"ADVERTENCIA|RESPONSAVEL_PERIODO_ATIVIDADE.XML|1|Arquivo "_s + a.saida() +
                             u"MENSAL\\RESPPA_201303_00001.PDF referente a Matricula n.º   000101 não "
                             "encontrado|"_s});
    }

    // Debts and assets of one official, each attached to one of its two 2013 activity rows.
    void dividaEBens()
    {
        Ambiente a;
        QVERIFY(a.valido());
        // Unformatted CPF. The asset's CODIF 5 is written as CG_Identificacao 529.982.247-25.
        QVERIFY(a.fornecedor(5, {{u"INSMF"_s, u"52998224725"_s}}));
        QVERIFY(a.responsavel(u"000103"_s));
        QVERIFY(a.atividade(1, u"000103"_s, u"03"_s, u"1"_s, QDate(2013, 3, 15), u"SIM"_s));
        QVERIFY(a.atividade(2, u"000103"_s, u"03"_s, u"2"_s, QDate(2013, 12, 31), u"SIM"_s));
        // Debts by their balance date, assets by their period's date.
        QVERIFY(a.inserir("TCEMT_RESPDIV", {{u"CODIGO"_s, 7},
                                            {u"CODATIV"_s, 2},
                                            {u"DATASALDO"_s, QDate(2013, 3, 31)},
                                            {u"ORIGEM_DIVIDA"_s, u"EMPRÉSTIMO CONSIGNADO"_s},
                                            {u"VALOR"_s, u"12000.05"_s}}));
        // Debt 8 has an April balance date and is absent from the file.
        QVERIFY(a.inserir("TCEMT_RESPDIV", {{u"CODIGO"_s, 8},
                                            {u"CODATIV"_s, 1},
                                            {u"DATASALDO"_s, QDate(2013, 4, 30)},
                                            {u"VALOR"_s, u"1.00"_s}}));
        QVERIFY(a.inserir("TCEMT_RESPBEM", {{u"CODIGO"_s, 3},
                                            {u"CODATIV"_s, 1},
                                            {u"DATA_DECL"_s, QDate(2013, 3, 15)},
                                            {u"TIPO_BEM"_s, 3},
                                            {u"COMPL_BEM"_s, u"AUTOMÓVEL SEDAN"_s},
                                            {u"DTAQUISICAO"_s, QDate(2011, 2, 1)},
                                            {u"CODIF"_s, 5},
                                            {u"VALOR"_s, u"48500.00"_s}}));
        // Asset 4 has only a type: no declaration date, value or supplier. It is absent from the
        // file.
        QVERIFY(a.inserir("TCEMT_RESPBEM", {{u"CODIGO"_s, 4}, {u"CODATIV"_s, 2}, {u"TIPO_BEM"_s, 1}}));

        // Debt 7 is written under its activity, the December end row (RESPPA_Data 31/12/2013). Its
        // own balance date, 31/03/2013, goes in RSD_DataSaldo.
        QCOMPARE(a.gerar("RESPONSAVEL_SALDO_DIVIDA"), QString());
        DataSet ds = a.ler("RESPONSAVEL_SALDO_DIVIDA");
        QCOMPARE(ds.recordCount(), 1);
        AmbienteGeracao::confere(ds, 0,
                                 {{"RESP_IdentificResponsavel", u"000103"_s},
                                  {"TRESP_Codigo", u"03"_s},
                                  {"RESPPA_Tipo", u"2"_s},
                                  {"RESPPA_Data", u"31/12/2013"_s},
                                  {"RSD_NumSequencial", u"7"_s},
                                  {"RSD_DataSaldo", u"31/03/2013"_s},
                                  {"RSD_DescricaoOrigemDivida", u"EMPRÉSTIMO CONSIGNADO"_s},
                                  {"RSD_Valor", u"12000.05"_s}});

        // Asset 3 comes out under the March start row, with its declaration, acquisition and
        // supplier fields formatted.
        QCOMPARE(a.gerar("RESPONSAVEL_DECLARACAO_BEM"), QString());
        ds = a.ler("RESPONSAVEL_DECLARACAO_BEM");
        QCOMPARE(ds.recordCount(), 1);
        AmbienteGeracao::confere(ds, 0,
                                 {{"RESPPA_Data", u"15/03/2013"_s},
                                  {"RDB_NumSequencial", u"3"_s},
                                  {"RDB_DataDeclaracao", u"15/03/2013"_s},
                                  {"BEM_Codigo", u"3"_s},
                                  {"RDB_ComplementoBem", u"AUTOMÓVEL SEDAN"_s},
                                  {"RDB_DataAquisicao", u"01/02/2011"_s},
                                  {"CG_Identificacao", u"529.982.247-25"_s},
                                  {"RDB_Valor", u"48500.00"_s}});
        // Neither file leaves any log line.
        QVERIFY(a.log().isEmpty());
    }

    // A law registered for entity 1 and three pay rows. The opening load, March, and entity 2 are
    // each generated in turn.
    void remuneracao()
    {
        Ambiente a;
        QVERIFY(a.valido());
        // Law 1296 is registered for entity 1. LEI_Numero comes out as 01296/2012: the number
        // padded to five digits, then the year of DTLEI.
        QVERIFY(a.lei(1, 1296));
        // Captures the fixture by reference. Year, law date, type 01 and start 01/01/2013 are the
        // same for every payment.
        auto pagamento = [&](int codigo, const QString &mes, int empresa, const QString &lei,
                             const QString &valor) {
            return a.inserir("TCEMT_REMRESP", {{u"CODIGO"_s, codigo},
                                               {u"MES"_s, mes},
                                               {u"ANO"_s, u"2013"_s},
                                               {u"LEI"_s, lei},
                                               {u"DTLEI"_s, QDate(2012, 12, 10)},
                                               {u"EMPRESA"_s, empresa},
                                               {u"TIPO"_s, u"01"_s},
                                               {u"DTVIG"_s, QDate(2013, 1, 1)},
                                               {u"VALOR"_s, valor}});
        };
        // Month 99 is the one the opening load picks up.
        QVERIFY(pagamento(1, u"99"_s, 1, u"1296"_s, u"18000.00"_s));
        QVERIFY(pagamento(2, u"03"_s, 1, u"1296"_s, u"18500.5"_s));
        QVERIFY(pagamento(3, u"03"_s, 2, u"1296"_s, u"9000.00"_s)); // another entity

        a.grupo(Grupos::Grupo::CargaInicial);
        QCOMPARE(a.gerar("REMUNERACAO_RESPONSAVEL"), QString());
        DataSet ds = a.ler("REMUNERACAO_RESPONSAVEL");
        QCOMPARE(ds.recordCount(), 1);
        // RMRESP_Data comes from DTVIG.
        AmbienteGeracao::confere(ds, 0,
                                 {{"LEI_Numero", u"01296/2012"_s},
                                  {"TRESP_Codigo", u"01"_s},
                                  {"RMRESP_Data", u"01/01/2013"_s},
                                  {"RMRESP_ValSubsidio", u"18000.00"_s}});

        a.grupo(Grupos::Grupo::Mensal, u"03"_s);
        QCOMPARE(a.gerar("REMUNERACAO_RESPONSAVEL"), QString());
        ds = a.ler("REMUNERACAO_RESPONSAVEL");
        // "18500.5" is written with two decimals. Entity 2's 9000.00 stays out of entity 1's file.
        QCOMPARE(AmbienteGeracao::coluna(ds, "RMRESP_ValSubsidio"), QStringList{u"18500.50"_s});
        QVERIFY(a.log().isEmpty());

        // Entity 2's pay names a law registered for entity 1 only.
        a.g->Entidade = u"2"_s;
        // As entity 2, the March payment names law 1296, which is registered only for entity 1.
        // That gives one error, and no file is saved.
        QCOMPARE(a.gerar("REMUNERACAO_RESPONSAVEL"), QString());
        QVERIFY(!a.existe("REMUNERACAO_RESPONSAVEL"));
        QCOMPARE(a.log().size(), 1);
        QVERIFY2(
            a.log().constFirst().startsWith(
                u"ERRO|REMUNERACAO_RESPONSAVEL.XML|1|Lei não esta cadastrada na tabela de Leis (Lei:1296)|"_s),
            qPrintable(a.log().constFirst()));
    }
};

// Builds main() with a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TstCadastro)
#include "tst_cadastro.moc"
