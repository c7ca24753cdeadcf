// The budget structure files on a real embedded database: organs, budget units, the actions'
// measurement units, programmes, projects and activities, the multi-year plan and its execution,
// and the allocations. One small budget serves every case: entity 1 (approved budget of organ 02,
// a plan starting in 2014, and in March 2013 a special credit that opens organ 05 with a new unit,
// programme and action), entity 2 (a unit whose law is registered for entity 1 only) and
// entity 3 (registry gaps).

#include "aplic/Aplic2013.h"
#include "aplic/Geradores.h"
#include "aplic/Grupos.h"
#include "platform/DataPacketWriter.h"
#include "platform/DataSet.h"
#include "shell/TrataErros.h"
#include "support/AmbienteGeracao.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Checks the generation of the budget-structure files against a real embedded database. It covers
// organs, budget units, action products, programmes, projects and activities, the multi-year plan
// and its execution, and the allocations. Each test slot first has init rebuild one fixed budget
// through the insert helpers. A data table then gives the generation group, month and entity, and
// conferir or a dedicated slot runs the generator. It compares the log lines and the records read
// back from the written file, and checks whether the file exists. kNulo is a string-typed null
// variant, used for columns that must stay empty.
const QVariant kNulo{QMetaType::fromType<QString>()};

/// Every table a test of this file fills; emptied before each test.
const char *const kTabelas[] = {
    "TABORGAO",     "TABUNIDADE", "TABPROGRAMA", "TABPROJATIV", "CADUNIMEDIDA", "PPA_CADASTRO",
    "PPA_PROGRAMA", "PPA_ACOES",  "DESORC",      "DESDIS",      "DESALD",       "TCEMT_LEI",
};

// Each kResolver constant is the RESOLVER text that an expected log line must end with. The log is
// compared as whole strings, so every space in these texts counts.
const QString kResolverLei = u"Menu Lanç. Manual > 07 - Unidade Orçamentária"_s;
const QString kResolverTabela = u"Módulo Contas > Cadastros Auxiliares > 1 - Tabela da Despesa"_s;
const QString kResolverLeiNaoCadastrada = u"Módulo   TCE - MT > Lançamento Manual > Lei "_s;
const QString kResolverAcao =
    u"Módulo PPA/LDO > Tabelas Auxiliares > 06 - Projeto/Atividade/Operação Especial"_s;
const QString kResolverPpaExecucao = u"Menu Aplic > Lançamento Manual > 17 - PPA > Percentual Atualizado"_s;

/// An objective longer than the file's 255 characters.
QString objetivoLongo()
{
    // This is 34 characters plus 300, which is well over 255, so the programa case can expect the
    // objective cut with left(255).
    return u"AMPLIAR O ACESSO À ATENÇÃO BÁSICA "_s + QString(300, u'X');
}

/// The power of an organ: the câmara's organ 01 is the legislative's.
QString poder(const QString &orgao)
{
    // Any organ other than "01" maps to power "02". For example, organs "02", "03", "05" and "06"
    // all get "02".
    return orgao == u"01" ? u"01"_s : u"02"_s;
}

/// The classification of an allocation: poder, organ, unit, function, sub-function, programme,
/// project/activity, category, group, modality, element, sub-element.
QVariantMap classificacao(const QString &orgao, const QString &unidade, const QString &funcao,
                          const QString &subfuncao, const QString &programa, const QString &projativ,
                          const QString &natureza)
{
    // For example, "3.3.90.30.00" splits into category 3, group 3, modality 90, element 30 and
    // sub-element 00. QStringList::value gives an empty string for any part that is missing.
    const QStringList n = natureza.split(u'.');
    return {{u"PODER"_s, poder(orgao)},    {u"ORGAO"_s, orgao},          {u"UNIDADE"_s, unidade},
            {u"FUNCAO"_s, funcao},         {u"SUBFUNCAO"_s, subfuncao},  {u"PROGRAMA"_s, programa},
            {u"PROJATIV"_s, projativ},     {u"CATEGORIA"_s, n.value(0)}, {u"GRUPO"_s, n.value(1)},
            {u"MODALIDADE"_s, n.value(2)}, {u"ELEMENTO"_s, n.value(3)},  {u"DESDOBRO"_s, n.value(4)}};
}

} // namespace

// Each test slot runs on data rebuilt by init. The *_data slots only describe cases and touch no
// database.
class TstOrcamento : public QObject
{
    Q_OBJECT

    std::unique_ptr<AmbienteGeracao> m_amb;
    // The generator is borrowed from m_amb and is valid only until the next novoFrame. This is why
    // init reads it again after each reset.
    Aplic2013 *g = nullptr;

    // Both helpers return false on a failed statement, so callers wrap them in QVERIFY to stop at
    // the first bad insert.
    bool exec(const QString &sql, const QVariantList &valores = {}) { return m_amb->executar(sql, valores); }
    bool inserir(const char *tabela, const QVariantMap &valores) { return m_amb->inserir(tabela, valores); }

    /// An allocation of the approved budget (DESORC) and its twin in DESDIS.
    bool aprovada(int ficha, int empresa, QVariantMap c, const QString &valor)
    {
        // c is a copy, so the caller's map can be reused. For example, basica serves fichas 1 and
        // 3, which DOTACAO sums to 1000 + 500 = 1500.
        c.insert(u"FICHA"_s, ficha);
        c.insert(u"EMPRESA"_s, empresa);
        c.insert(u"DOTAC"_s, valor);
        if (!inserir("DESORC", c))
            return false;
        // These two keys go only into the DESDIS row, after the DESORC insert has already used the
        // map.
        c.insert(u"EXTRA"_s, u"N"_s);
        c.insert(u"CREDITO"_s, u"OR"_s);
        return inserir("DESDIS", c);
    }

    /// An allocation outside the approved budget (special credit), moved by a credit change on `data`.
    bool criada(int ficha, QVariantMap c, const QDate &data, const QString &dotac = u"0"_s,
                const QString &extra = u"N"_s)
    {
        // The entity is fixed at 1, so every allocation outside the approved budget belongs to the
        // entity with the special credit.
        c.insert(u"FICHA"_s, ficha);
        c.insert(u"EMPRESA"_s, 1);
        c.insert(u"DOTAC"_s, dotac);
        c.insert(u"EXTRA"_s, extra);
        // The "ES" credit and the dotac and extra arguments decide whether an allocation counts as
        // created by the change. Ficha 13 passes a dotac of 100 and ficha 14 passes extra "S", and
        // neither shows in the monthly DOTACAO.
        c.insert(u"CREDITO"_s, u"ES"_s);
        // Because of the && short-circuit, no credit change is written when the DESDIS insert
        // fails.
        return inserir("DESDIS", c) && alteracao(ficha, data);
    }

    // Writes a DESALD movement dated `data` for the ficha, with a fixed decree, value and IE. Only
    // the date and ficha vary between cases.
    bool alteracao(int ficha, const QDate &data)
    {
        return inserir("DESALD", {{u"FICHA"_s, ficha},
                                  {u"DTLAN"_s, data},
                                  {u"DECRETO"_s, 7},
                                  {u"VALOR"_s, u"1000"_s},
                                  {u"IE"_s, 2}});
    }

    bool orgao(const QString &poder, const QString &codigo, const QVariant &nome, const QVariant &tipo)
    {
        // The organ type goes into CODAUDESP. The câmara's 2 is what ORGAO_TIPO expects as "01|2".
        return inserir(
            "TABORGAO",
            {{u"PODER"_s, poder}, {u"ORGAO"_s, codigo}, {u"NOME"_s, nome}, {u"CODAUDESP"_s, tipo}});
    }

    bool unidade(const QString &orgao, const QString &codigo, const QVariant &nome, const QVariant &lei,
                 const QVariant &data)
    {
        // CODLO joins power, organ, unit and a trailing "1". For example, organ "02" and unit "01"
        // give "02" + "02" + "01" + "1" = "0202011".
        return inserir("TABUNIDADE", {{u"CODLO"_s, QString(poder(orgao) + orgao + codigo + u'1')},
                                      {u"PODER"_s, poder(orgao)},
                                      {u"ORGAO"_s, orgao},
                                      {u"UNIDADE"_s, codigo},
                                      {u"NOME"_s, nome},
                                      {u"LEI_NUMERO"_s, lei},
                                      {u"DT_LEI"_s, data}});
    }

    bool lei(int empresa, int numero, const QDate &aprovacao)
    {
        // The law is registered for one entity only. A unit or plan of another entity that cites
        // the same number gets the "Lei não esta cadastrada" error.
        return inserir("TCEMT_LEI", {{u"EMPRESA"_s, empresa},
                                     {u"LEI_NUMERO"_s, numero},
                                     {u"ESFERA"_s, u"3-Municipal"_s},
                                     {u"DATAAPROVACAO"_s, aprovacao}});
    }

    bool acao(int codigo, int programa, int lei, int empresa, const QString &orgao, const QString &unidade,
              const QString &funcao, const QString &subfuncao, const QString &projativ, const QString &tipo,
              const QStringList &anos, const QStringList &metas)
    {
        // The power comes from the organ, the same way classificacao derives it, so actions and
        // allocations agree on PODER.
        QVariantMap v{{u"CODACAO"_s, codigo},    {u"CODPROG"_s, programa},   {u"CODLEI"_s, lei},
                      {u"EMPRESA"_s, empresa},   {u"PODER"_s, poder(orgao)}, {u"ORGAO"_s, orgao},
                      {u"UNIDADE"_s, unidade},   {u"FUNCAO"_s, funcao},      {u"SUBFUNCAO"_s, subfuncao},
                      {u"PROJATIV"_s, projativ}, {u"TIPO_LANC"_s, tipo}};
        // Always writes ANO1..ANO4 and META1..META4. A shorter list leaves the missing years as
        // empty strings through value().
        for (int n = 0; n < 4; ++n) {
            v.insert(u"ANO"_s + QString::number(n + 1), anos.value(n));
            v.insert(u"META"_s + QString::number(n + 1), metas.value(n));
        }
        // Each action row holds the four yearly values of one plan law. Actions 1 and 2 share a
        // classification, so the PPA file sums them, for example 100 + 10.5 = 110.50 in 2014.
        return inserir("PPA_ACOES", v);
    }

    /// The manual PPA execution file of the data folder, one row per "empresa|fn|sfn|prg|prat|ano|
    /// competencia|percFinanceira|percFisica".
    static bool arquivoExecucao(const QStringList &linhas)
    {
        // The fields mirror the manual execution screen's file. PRAT_Numero takes up to five
        // characters, which is what lets entity 2's line keep "02001".
        DataSet ds({FieldDef::integer(u"Empresa"_s), FieldDef::text(u"FN_Codigo"_s, 2),
                    FieldDef::text(u"SFN_Codigo"_s, 3), FieldDef::text(u"PRG_Codigo"_s, 4),
                    FieldDef::text(u"PRAT_Numero"_s, 5), FieldDef::text(u"PPA_Exercicio"_s, 4),
                    FieldDef::text(u"PPA_Competencia"_s, 2), FieldDef::real(u"PPA_VALOR"_s),
                    FieldDef::real(u"PPA_META"_s), FieldDef::real(u"PPAEX_PercMetaFinanceira"_s),
                    FieldDef::real(u"PPAEX_PercMetaFisica"_s)});
        for (const QString &l : linhas) {
            // Each line must have at least nine "|" parts, because c[0] to c[8] are indexed
            // without a check.
            const QStringList c = l.split(u'|');
            ds.append();
            ds.setInteger(u"Empresa", c[0].toInt());
            ds.setString(u"FN_Codigo", c[1]);
            ds.setString(u"SFN_Codigo", c[2]);
            ds.setString(u"PRG_Codigo", c[3]);
            ds.setString(u"PRAT_Numero", c[4]);
            ds.setString(u"PPA_Exercicio", c[5]);
            ds.setString(u"PPA_Competencia", c[6]);
            // The value and the target are fixed because the cases compare only the two
            // percentages.
            ds.setFloat(u"PPA_VALOR", 1000.0);
            ds.setFloat(u"PPA_META", 10.0);
            ds.setFloat(u"PPAEX_PercMetaFinanceira", c[7].toDouble());
            ds.setFloat(u"PPAEX_PercMetaFisica", c[8].toDouble());
            ds.post();
        }
        // The file is saved where the generator looks for it. init and cleanupTestCase remove it
        // so that no case sees another case's rows.
        return DataPacketWriter::save(ds, caminhoExecucao());
    }

    static QString caminhoExecucao()
    {
        // The path is the native form of the "D" database folder plus the file name. It is only as
        // good as CaminhoDB's result for that letter.
        return TrataErros::CaminhoNativo(TrataErros::CaminhoDB(u"D"_s)) + u"PPAExecucao.XML"_s;
    }

    /// The log as "STATUS|REGISTRO|DESCRICAO|RESOLVER" lines.
    QStringList log() const
    {
        QStringList r;
        // Reads the generator's log in order, so the expected message lists must match the order
        // of emission, not just the content.
        for (int i = 0; i < g->CdsLog.recordCount(); ++i) {
            const RowView l = g->CdsLog.row(i);
            // Only STATUS is trimmed. The other fields are compared as stored, with their spacing
            // intact.
            r << l.asString(u"STATUS").trimmed() + u'|' + l.asString(u"REGISTRO") + u'|' +
                     l.asString(u"DESCRICAO") + u'|' + l.asString(u"RESOLVER");
        }
        return r;
    }

    /// The columns every case table has: the group, its month, the entity, the records expected
    /// (the fields named by the test joined by "|") and the log expected.
    static void colunas()
    {
        // The order of these columns must match the order of the values each newRow streams. QTest
        // binds them by position.
        QTest::addColumn<int>("grupo");
        QTest::addColumn<QString>("mes");
        QTest::addColumn<QString>("entidade");
        QTest::addColumn<QStringList>("registros");
        QTest::addColumn<QStringList>("mensagens");
    }

    /// Runs `tipo` for the case of the current row and compares its records (`campos` joined by
    /// "|") and its log. A file with errors or without records is not left in the folder.
    void conferir(const char *tipo, const QStringList &campos)
    {
        QFETCH(int, grupo);
        QFETCH(QString, mes);
        QFETCH(QString, entidade);
        QFETCH(QStringList, registros);
        QFETCH(QStringList, mensagens);
        // Entity, group and month must all be set before gerar, because the generator reads them
        // for the run.
        g->Entidade = entidade;
        m_amb->grupo(Grupos::Grupo(grupo), mes);
        // The test expects gerar to return an empty string. Validation problems go to the log, not
        // to this result.
        QCOMPARE(m_amb->gerar(tipo), QString());
        QCOMPARE(log(), mensagens);
        // The file is read even when the log has errors. The records are then expected to be
        // empty.
        const DataSet ds = m_amb->ler(tipo);
        QStringList lidos;
        for (int i = 0; i < ds.recordCount(); ++i) {
            QStringList valores;
            for (const QString &c : campos)
                valores << ds.row(i).asString(c);
            lidos << valores.join(u'|');
        }
        QCOMPARE(lidos, registros);
        // Any line whose status is ERRO counts. For example, the entity 3 organ case expects no
        // file, while an error-free case with rows expects one.
        const bool erros = mensagens.join(u'\n').contains(u"ERRO|"_s);
        // An empty result without errors must also leave no file, as in the "Mensal 02" rows.
        QCOMPARE(m_amb->existe(tipo), !erros && !registros.isEmpty());
    }

    // These convert the enum to int because the data column is declared as int. conferir and
    // dotacao turn it back with Grupos::Grupo(grupo).
    static int orcamento() { return int(Grupos::Grupo::Orcamento); }
    static int mensal() { return int(Grupos::Grupo::Mensal); }
    static int carga() { return int(Grupos::Grupo::CargaInicial); }

private slots:
    void initTestCase()
    {
        m_amb = std::make_unique<AmbienteGeracao>();
        // Every later slot dereferences m_amb, so a failed setup stops the run here.
        QVERIFY(m_amb->valido());
    }

    void init()
    {
        // Emptying every filled table keeps the fixed keys of the inserts below from colliding and
        // keeps leftovers from one case out of the next.
        for (const char *t : kTabelas)
            QVERIFY(exec(u"DELETE FROM "_s + QString::fromLatin1(t)));
        // Detail level E is the default for every case. dotacao overrides it per row and the next
        // init restores it. MEXER is set to 2013, the year the dated monthly cases use.
        QVERIFY(exec(u"UPDATE CADCLI SET TCEMT_NIVELDETALHA = 'E', MEXER = 2013"_s));
        QFile::remove(caminhoExecucao());
        // novoFrame must run before g is read, because it replaces the generator and its log.
        m_amb->novoFrame();
        g = m_amb->g.get();

        // Registry: organs, units and their laws.
        QVERIFY(orgao(u"01"_s, u"01"_s, u"CÂMARA MUNICIPAL"_s, 2));
        // Organ 03, with a null name and type, belongs only to entity 3's allocations. It drives
        // that entity's ORGAO and ORGAO_TIPO errors.
        QVERIFY(orgao(u"02"_s, u"02"_s, u"SECRETARIA DE SAÚDE"_s, 1));
        QVERIFY(orgao(u"02"_s, u"03"_s, kNulo, kNulo));
        QVERIFY(orgao(u"02"_s, u"05"_s, u"SECRETARIA DE ESPORTES"_s, 1));
        QVERIFY(orgao(u"02"_s, u"06"_s, u"SECRETARIA DE CULTURA"_s, 1));
        // This unit has a law and a date, but law 10 is registered below for entity 1, while the
        // câmara's allocation (ficha 4) is entity 2's.
        QVERIFY(unidade(u"01"_s, u"01"_s, u"CÂMARA MUNICIPAL"_s, 10, QDate(2001, 2, 1)));
        // The unit date is null, so the budget case falls back to the law's approval: law 20 of
        // 2005 gives "00020/2005".
        QVERIFY(unidade(u"02"_s, u"01"_s, u"FUNDO MUNICIPAL DE SAÚDE"_s, 20, kNulo));
        QVERIFY(unidade(u"02"_s, u"03"_s, u"POSTO DE SAÚDE"_s, 21, QDate(2010, 3, 1)));
        // Unit 03.01 has no law at all, and 03.02 has a law but no date or name. These give the
        // three UNIDADE_ORCAMENTARIA errors of entity 3.
        QVERIFY(unidade(u"03"_s, u"01"_s, u"DIVISÃO DE VIGILÂNCIA"_s, kNulo, kNulo));
        QVERIFY(unidade(u"03"_s, u"02"_s, kNulo, 30, kNulo));
        // Both organ 05 units share law 22 (approved 2012-12-20) and the unit date 2013-03-10. So
        // the budget case shows 2013 and the monthly cases show 2012.
        QVERIFY(unidade(u"05"_s, u"01"_s, u"DEPARTAMENTO DE ESPORTES"_s, 22, QDate(2013, 3, 10)));
        QVERIFY(unidade(u"05"_s, u"02"_s, u"GINÁSIO MUNICIPAL"_s, 22, QDate(2013, 3, 10)));
        QVERIFY(lei(1, 10, QDate(2001, 2, 1))); // the câmara's unit law, registered for entity 1 only
        QVERIFY(lei(1, 20, QDate(2005, 6, 1)));
        QVERIFY(lei(1, 21, QDate(2010, 3, 1)));
        QVERIFY(lei(1, 22, QDate(2012, 12, 20)));
        QVERIFY(lei(1, 150, QDate(2013, 8, 30)));
        QVERIFY(lei(1, 160, QDate(2013, 3, 10)));
        QVERIFY(lei(1, 180, QDate(2013, 4, 10)));

        // Programmes and actions.
        QVERIFY(inserir("TABPROGRAMA", {{u"PROGRAMA"_s, u"0004"_s},
                                        {u"NOME"_s, u"ATENÇÃO BÁSICA"_s},
                                        {u"OBJETIVO"_s, objetivoLongo()}}));
        QVERIFY(inserir("TABPROGRAMA", {{u"PROGRAMA"_s, u"0001"_s},
                                        {u"NOME"_s, u"PROCESSO LEGISLATIVO"_s},
                                        {u"OBJETIVO"_s, u"LEGISLAR E FISCALIZAR"_s}}));
        // The null objective of programme 0005 (entity 3's allocations) gives the "Objetivo do
        // Programa" error.
        QVERIFY(inserir("TABPROGRAMA",
                        {{u"PROGRAMA"_s, u"0005"_s}, {u"NOME"_s, u"VIGILÂNCIA"_s}, {u"OBJETIVO"_s, kNulo}}));
        QVERIFY(inserir("TABPROGRAMA", {{u"PROGRAMA"_s, u"0099"_s},
                                        {u"NOME"_s, u"ESPORTE PARA TODOS"_s},
                                        {u"OBJETIVO"_s, u"PROMOVER O ESPORTE"_s}}));
        const auto projeto = [&](const QString &codigo, const QString &nome, const QString &tipo,
                                 const QVariant &indicador, const QString &unidadeMedida) {
            return inserir("TABPROJATIV", {{u"PROJATIV"_s, codigo},
                                           {u"NOME"_s, nome},
                                           {u"TIPO"_s, tipo},
                                           {u"INDICADOR"_s, indicador},
                                           {u"UNIDADE"_s, unidadeMedida}});
        };
        // TIPO "2" appears as TPRAT_Codigo 2 and TIPO "1" as 1. Action 0020's "3" appears as 9 in
        // PROJETO_ATIVIDADE.
        QVERIFY(
            projeto(u"2010"_s, u"MANUTENÇÃO DA ATENÇÃO BÁSICA"_s, u"2"_s, u"FAMÍLIAS ATENDIDAS"_s, u"UN"_s));
        QVERIFY(projeto(u"2011"_s, u"MANUTENÇÃO DO POSTO"_s, u"2"_s, u"CONSULTAS REALIZADAS"_s, u"UN"_s));
        QVERIFY(projeto(u"2001"_s, u"MANUTENÇÃO DA CÂMARA"_s, u"2"_s, u"SESSÕES REALIZADAS"_s, u"SES"_s));
        QVERIFY(projeto(u"1050"_s, u"CONSTRUÇÃO DE QUADRA"_s, u"1"_s, u"QUADRA CONSTRUÍDA"_s, u"M2"_s));
        // The null indicator of 1051 (ficha 11, moved in April) is the "Mensal 04" product error.
        QVERIFY(projeto(u"1051"_s, u"REFORMA DO GINÁSIO"_s, u"1"_s, kNulo, u"M2"_s));
        QVERIFY(projeto(u"0020"_s, u"AMORTIZAÇÃO DA DÍVIDA"_s, u"3"_s, u"PARCELAS PAGAS"_s, u"UN"_s));
        // Only UN and M2 get TCE codes, 01 and 05. SES, used by action 2001, has none and fails
        // for entity 2.
        QVERIFY(inserir("CADUNIMEDIDA", {{u"SIGLA"_s, u"UN"_s}, {u"TCEMT_COD"_s, u"01"_s}}));
        QVERIFY(inserir("CADUNIMEDIDA", {{u"SIGLA"_s, u"M2"_s}, {u"TCEMT_COD"_s, u"05"_s}}));

        // The plan: law 150 of 2013 for 2014-2017, an inclusion in March (160) and one in April
        // (180), and a guidelines law that the plan's files leave out.
        const auto lei = [&](int codigo, const QString &modulo, const QString &numero, const QDate &data,
                             const QString &tipo) {
            // Every plan law starts in 2014. The four yearly values of an action map to 2014 to
            // 2017 in the budget case.
            return inserir("PPA_CADASTRO", {{u"CODLEI"_s, codigo},
                                            {u"MODULO"_s, modulo},
                                            {u"LEI"_s, numero},
                                            {u"DTLEI"_s, data},
                                            {u"ANOINI"_s, 2014},
                                            {u"TIPO_LANC"_s, tipo}});
        };
        QVERIFY(lei(1, u"PPA"_s, u"150"_s, QDate(2013, 8, 30), u"NV"_s));
        // Law 160, dated March 10, is the inclusion a March monthly file takes. Law 180, dated
        // April 10, joins it only from April on.
        QVERIFY(lei(2, u"PPA"_s, u"160"_s, QDate(2013, 3, 10), u"IN"_s));
        // The guidelines law 170 is dated in February but is of module LDO. Action 8 uses it, and
        // no PPA row shows for it.
        QVERIFY(lei(3, u"LDO"_s, u"170"_s, QDate(2013, 2, 1), u"IN"_s));
        QVERIFY(lei(4, u"PPA"_s, u"180"_s, QDate(2013, 4, 10), u"IN"_s));
        const auto programa = [&](int codigo, const QString &prg, const QString &ppa, const QString &tipo) {
            return inserir(
                "PPA_PROGRAMA",
                {{u"CODPROG"_s, codigo}, {u"PROGRAMA"_s, prg}, {u"PPA"_s, ppa}, {u"TIPO_LANC"_s, tipo}});
        };
        QVERIFY(programa(1, u"0004"_s, u"S"_s, u"NV"_s));
        QVERIFY(programa(2, u"0099"_s, u"S"_s, u"IN"_s));
        QVERIFY(programa(3, u"0001"_s, u"S"_s, u"NV"_s));
        // Programme 0007 is marked outside the plan. Action 6 still appears in PROJETO_ATIVIDADE
        // but gives no PPA row.
        QVERIFY(programa(4, u"0007"_s, u"N"_s, u"NV"_s));
        const QStringList zero{u"0"_s, u"0"_s, u"0"_s, u"0"_s};
        // Actions 1 and 2 share function, sub-function, programme and project. The PPA file sums
        // them per year: 100 + 10.5 = 110.50 and targets 1 + 1 = 2.00 in 2014.
        QVERIFY(acao(1, 1, 1, 1, u"02"_s, u"01"_s, u"10"_s, u"301"_s, u"2010"_s, u"NV"_s,
                     {u"100"_s, u"200"_s, u"300"_s, u"400"_s}, {u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
        QVERIFY(acao(2, 1, 1, 1, u"02"_s, u"01"_s, u"10"_s, u"301"_s, u"2010"_s, u"NV"_s,
                     {u"10.5"_s, u"20"_s, u"30"_s, u"40"_s}, {u"1"_s, u"1"_s, u"1"_s, u"1"_s}));
        QVERIFY(acao(3, 1, 1, 1, u"02"_s, u"03"_s, u"10"_s, u"302"_s, u"2011"_s, u"NV"_s,
                     {u"50"_s, u"50"_s, u"50"_s, u"50"_s}, {u"5"_s, u"5"_s, u"5"_s, u"5"_s}));
        // Action 4, in organ 05 under inclusion law 160, is the only March PPA row. Its first-year
        // value does not show, because only approved rows carry targets.
        QVERIFY(acao(4, 2, 2, 1, u"05"_s, u"01"_s, u"27"_s, u"812"_s, u"1050"_s, u"IN"_s,
                     {u"1000"_s, u"0"_s, u"0"_s, u"0"_s}, {u"1"_s, u"0"_s, u"0"_s, u"0"_s}));
        // Action 5 is entity 2's but cites law 1 (150), which is registered for entity 1. This
        // gives entity 2's PPA error.
        QVERIFY(acao(5, 3, 1, 2, u"01"_s, u"01"_s, u"01"_s, u"031"_s, u"2001"_s, u"NV"_s,
                     {u"70"_s, u"80"_s, u"90"_s, u"95"_s}, {u"1"_s, u"1"_s, u"1"_s, u"1"_s}));
        QVERIFY(acao(6, 4, 1, 1, u"02"_s, u"01"_s, u"28"_s, u"843"_s, u"0020"_s, u"NV"_s, zero, zero));
        // Action 7 under law 180 (April) has values 5 but zero targets. It appears in "Mensal 04"
        // with 0.00.
        QVERIFY(acao(7, 1, 4, 1, u"02"_s, u"01"_s, u"10"_s, u"301"_s, u"2010"_s, u"IN"_s,
                     {u"5"_s, u"5"_s, u"5"_s, u"5"_s}, zero));
        QVERIFY(acao(8, 1, 3, 1, u"02"_s, u"01"_s, u"10"_s, u"301"_s, u"2010"_s, u"IN"_s, zero, zero));

        // The approved budget: organ 02 of entity 1, the câmara (entity 2), organ 03 (entity 3).
        const QVariantMap basica =
            classificacao(u"02"_s, u"01"_s, u"10"_s, u"301"_s, u"0004"_s, u"2010"_s, u"3.3.90.30.00"_s);
        // Fichas 1 and 3 share the full classification basica, so DOTACAO reports one line of 1000
        // + 500 = 1500.00.
        QVERIFY(aprovada(1, 1, basica, u"1000"_s));
        // Sub-element 01 gives this allocation its own line. At level E it reports detail 3,
        // against 2 for the 30.00 line.
        QVERIFY(aprovada(
            2, 1, classificacao(u"02"_s, u"01"_s, u"10"_s, u"301"_s, u"0004"_s, u"2010"_s, u"3.3.90.39.01"_s),
            u"250.5"_s));
        QVERIFY(aprovada(3, 1, basica, u"500"_s));
        QVERIFY(aprovada(
            4, 2, classificacao(u"01"_s, u"01"_s, u"01"_s, u"031"_s, u"0001"_s, u"2001"_s, u"3.1.90.11.00"_s),
            u"800"_s));
        // Fichas 5 and 6 are entity 3's organ 03 units. They feed its organ, unit and programme
        // errors.
        QVERIFY(aprovada(
            5, 3, classificacao(u"03"_s, u"01"_s, u"10"_s, u"305"_s, u"0005"_s, u"2020"_s, u"3.3.90.30.00"_s),
            u"300"_s));
        QVERIFY(aprovada(
            6, 3, classificacao(u"03"_s, u"02"_s, u"10"_s, u"305"_s, u"0005"_s, u"2020"_s, u"3.3.90.30.00"_s),
            u"300"_s));
        QVERIFY(alteracao(1, QDate(2013, 3, 5))); // a change of an approved allocation adds nothing

        // Credit changes outside the approved budget: in March a special credit for organ 05 and a
        // new element of the approved action; in April another unit of organ 05 (moved in March
        // 2012 too, which is not the working year); in March an allocation that has an approved
        // amount of its own and an extra-budgetary one, neither of them created by the change (the
        // actions and their products still count the first: it is outside the approved budget and
        // moved in the month).
        QVERIFY(criada(
            10, classificacao(u"05"_s, u"01"_s, u"27"_s, u"812"_s, u"0099"_s, u"1050"_s, u"4.4.90.51.00"_s),
            QDate(2013, 3, 15)));
        // Ficha 12 is a new element of the approved action. In "Mensal 03" it is the first DOTACAO
        // line, with value 0.00 and creation month 03.
        QVERIFY(criada(
            12, classificacao(u"02"_s, u"01"_s, u"10"_s, u"301"_s, u"0004"_s, u"2010"_s, u"3.3.90.36.00"_s),
            QDate(2013, 3, 20)));
        // Ficha 11 is created in April, so it appears in the "Mensal 04" unit and product cases
        // but not in March's.
        QVERIFY(criada(
            11, classificacao(u"05"_s, u"02"_s, u"27"_s, u"812"_s, u"0099"_s, u"1051"_s, u"4.4.90.52.00"_s),
            QDate(2013, 4, 2)));
        QVERIFY(alteracao(11, QDate(2012, 3, 10)));
        // Ficha 13 passes dotac 100, so no March DOTACAO line comes from it. Yet organ 06 shows in
        // March's PROJETO_ATIVIDADE.
        QVERIFY(criada(
            13, classificacao(u"06"_s, u"01"_s, u"13"_s, u"392"_s, u"0099"_s, u"1050"_s, u"3.3.90.39.00"_s),
            QDate(2013, 3, 20), u"100"_s));
        // Ficha 14 is extra-budgetary ("S") with dotac 0, and no March DOTACAO line comes from it
        // either.
        QVERIFY(criada(
            14, classificacao(u"02"_s, u"01"_s, u"10"_s, u"301"_s, u"0004"_s, u"2010"_s, u"3.3.90.93.00"_s),
            QDate(2013, 3, 20), u"0"_s, u"S"_s));
    }

    void cleanupTestCase()
    {
        // Removes the execution file left by the last PPA_EXECUCAO case before the environment is
        // torn down.
        QFile::remove(caminhoExecucao());
        m_amb.reset();
    }

    // ------------------------------------------------------------------------- ORGAO, ORGAO_TIPO

    void orgao_data()
    {
        colunas();
        // Entity 1's approved budget holds only organ 02. Organ 05 comes only from the March
        // credit.
        QTest::newRow("Orçamento: os órgãos do orçamento aprovado")
            << orcamento() << QString() << u"1"_s << QStringList{u"02|SECRETARIA DE SAÚDE"_s}
            << QStringList();
        QTest::newRow("Carga Inicial: os mesmos")
            << carga() << QString() << u"1"_s << QStringList{u"02|SECRETARIA DE SAÚDE"_s} << QStringList();
        // Organ 06 (ficha 13) is not listed, because that allocation has an approved amount of its
        // own.
        QTest::newRow("Mensal 03: só o órgão criado por crédito do mês")
            << mensal() << u"03"_s << u"1"_s << QStringList{u"05|SECRETARIA DE ESPORTES"_s} << QStringList();
        QTest::newRow("Mensal 02: sem inclusões, sem arquivo")
            << mensal() << u"02"_s << u"1"_s << QStringList() << QStringList();
        // An ERRO line means no file, which conferir checks.
        QTest::newRow("Orçamento: órgão sem nome")
            << orcamento() << QString() << u"3"_s << QStringList()
            << QStringList{u"ERRO|1|Nome do Orgão não pode ser vazio (Poder:03)|"_s + kResolverTabela};
    }
    // Only the code and name fields of each record are compared.
    void orgao() { conferir("ORGAO", {u"ORG_Codigo"_s, u"ORG_Nome"_s}); }

    void orgaoTipo_data()
    {
        colunas();
        // The câmara's organ 01 reaches entity 2 through ficha 4 and carries type 2.
        QTest::newRow("Orçamento") << orcamento() << QString() << u"2"_s << QStringList{u"01|2"_s}
                                   << QStringList();
        QTest::newRow("Mensal 03") << mensal() << u"03"_s << u"1"_s << QStringList{u"05|1"_s}
                                   << QStringList();
        QTest::newRow("Orçamento: órgão sem tipo")
            << orcamento() << QString() << u"3"_s << QStringList()
            << QStringList{
                   u"ERRO|1|Tipo do Orgão não pode ser vazio (Orgao:03)|Módulo Aplic > Configurações > "
                   "Tipo de Orgão"_s};
    }
    // Only the code and the CODAUDESP-derived type fields of each record are compared.
    void orgaoTipo() { conferir("ORGAO_TIPO", {u"ORG_Codigo"_s, u"ORG_Tipo"_s}); }

    // ---------------------------------------------------------------------- UNIDADE_ORCAMENTARIA

    void unidadeOrcamentaria_data()
    {
        colunas();
        // The plan's unit 02.03 and the inclusion's 05.01 have no approved budget; the law's year is
        // the unit's own date, else the law's approval.
        QTest::newRow("Orçamento: unidades do orçamento e do plano")
            << orcamento() << QString() << u"1"_s
            << QStringList{u"02|001|FUNDO MUNICIPAL DE SAÚDE|00020/2005"_s,
                           u"02|003|POSTO DE SAÚDE|00021/2010"_s,
                           u"05|001|DEPARTAMENTO DE ESPORTES|00022/2013"_s}
            << QStringList();
        // In the month the year is that of the law's approval alone.
        QTest::newRow("Mensal 03: só a unidade criada no mês")
            << mensal() << u"03"_s << u"1"_s << QStringList{u"05|001|DEPARTAMENTO DE ESPORTES|00022/2012"_s}
            << QStringList();
        // Ficha 11's creation on April 2 brings unit 05.002. Its 2012 change is outside the year
        // and adds nothing.
        QTest::newRow("Mensal 04") << mensal() << u"04"_s << u"1"_s
                                   << QStringList{u"05|002|GINÁSIO MUNICIPAL|00022/2012"_s} << QStringList();
        QTest::newRow("Mensal 02: nada") << mensal() << u"02"_s << u"1"_s << QStringList() << QStringList();
        // The câmara's unit law is registered for the prefeitura only: the law lookup says so.
        QTest::newRow("lei registrada só para outra entidade")
            << orcamento() << QString() << u"2"_s << QStringList()
            << QStringList{u"ERRO|1|Lei não esta cadastrada na tabela de Leis (Lei:10)|"_s +
                           kResolverLeiNaoCadastrada};
        // The three messages come in this order: unit 03.001's law, then 03.002's date and name.
        // conferir compares them in order.
        QTest::newRow("sem lei, sem data da lei, sem nome")
            << orcamento() << QString() << u"3"_s << QStringList()
            << QStringList{u"ERRO|1|Lei da Unidade Orçamentária do Orgão não pode ser vazio (Orgão:03.001 - "
                           "DIVISÃO DE VIGILÂNCIA)|"_s +
                               kResolverLei,
                           u"ERRO|2|Data da Lei da Unidade Orçamentária do Orgão não pode ser vazio "
                           "(Orgão:03.002)|"_s +
                               kResolverLei,
                           u"ERRO|2|Nome do Orgão não pode ser vazio (Orgão:03.002)|"_s + kResolverTabela};
    }
    void unidadeOrcamentaria()
    {
        // Four fields per record are joined. The law is formatted as a five-digit number, "/" and
        // a year.
        conferir("UNIDADE_ORCAMENTARIA",
                 {u"ORG_Codigo"_s, u"UNOR_Codigo"_s, u"UNOR_Nome"_s, u"LEI_Numero"_s});
    }

    // -------------------------------------------------------------------- PRODUTO_UNIDADE_MEDIDA

    void produtoUnidadeMedida_data()
    {
        colunas();
        // Products are listed in code order. Each carries the TCE code of its unit of measure and
        // the action's indicator.
        QTest::newRow("Orçamento: as ações do plano")
            << orcamento() << QString() << u"1"_s
            << QStringList{u"0020|01|PARCELAS PAGAS"_s, u"1050|05|QUADRA CONSTRUÍDA"_s,
                           u"2010|01|FAMÍLIAS ATENDIDAS"_s, u"2011|01|CONSULTAS REALIZADAS"_s}
            << QStringList();
        // 2010 comes from ficha 12 and 1050 from fichas 10 and 13, and the code appears once.
        QTest::newRow("Mensal 03: as ações das dotações criadas no mês")
            << mensal() << u"03"_s << u"1"_s
            << QStringList{u"1050|05|QUADRA CONSTRUÍDA"_s, u"2010|01|FAMÍLIAS ATENDIDAS"_s} << QStringList();
        QTest::newRow("Mensal 04: ação sem indicador")
            << mensal() << u"04"_s << u"1"_s << QStringList()
            << QStringList{u"ERRO|1|Indicador da Ação n.º 1051 não Informado|"_s + kResolverAcao};
        // Action 2001 uses SES, which has no TCE code, so entity 2 gets an error and no file.
        QTest::newRow("Orçamento: unidade sem código do TCE")
            << orcamento() << QString() << u"2"_s << QStringList()
            << QStringList{
                   u"ERRO|1|Unidade de Medida do TCE/MT do Indicador da Ação n.º 2001 não Informado|"_s +
                   kResolverAcao};
    }
    void produtoUnidadeMedida()
    {
        // Compares the product code, the TCE unit code and the description.
        conferir("PRODUTO_UNIDADE_MEDIDA", {u"PRUM_Codigo"_s, u"UNMED_Codigo"_s, u"PRUM_DescricaoProduto"_s});
    }

    // ----------------------------------------------------------------- PROGRAMA, PROJETO_ATIVIDADE

    void programa_data()
    {
        colunas();
        // The expected objective is the first 255 characters of the same long text inserted in
        // init.
        QTest::newRow("Orçamento: objetivo cortado em 255")
            << orcamento() << QString() << u"1"_s
            << QStringList{u"0004|ATENÇÃO BÁSICA|"_s + objetivoLongo().left(255)} << QStringList();
        // Only programme 0099 is new in March. Ficha 12's programme 0004 is already approved.
        QTest::newRow("Mensal 03: só o programa novo")
            << mensal() << u"03"_s << u"1"_s << QStringList{u"0099|ESPORTE PARA TODOS|PROMOVER O ESPORTE"_s}
            << QStringList();
        QTest::newRow("Mensal 02: nada") << mensal() << u"02"_s << u"1"_s << QStringList() << QStringList();
        // The RESOLVER text has a trailing space, and it is compared as written.
        QTest::newRow("Orçamento: programa sem objetivo")
            << orcamento() << QString() << u"3"_s << QStringList()
            << QStringList{
                   u"ERRO|1|Objetivo do Programa não pode ser vazio|Módulo Orçamento > Despesa > Metas e "
                   "Indicadores "_s};
    }
    // Compares code, description and objective for each programme.
    void programa() { conferir("PROGRAMA", {u"PRG_Codigo"_s, u"PRG_Descricao"_s, u"PRG_Objetivo"_s}); }

    void projetoAtividade_data()
    {
        colunas();
        // The numbers are padded to five digits. The last field is the product code, which equals
        // the project code here.
        QTest::newRow("Orçamento: as ações do plano")
            << orcamento() << QString() << u"1"_s
            << QStringList{u"02010|0004|2|MANUTENÇÃO DA ATENÇÃO BÁSICA|02|2010"_s,
                           u"02011|0004|2|MANUTENÇÃO DO POSTO|02|2011"_s,
                           u"00020|0007|9|AMORTIZAÇÃO DA DÍVIDA|02|0020"_s,
                           u"01050|0099|1|CONSTRUÇÃO DE QUADRA|05|1050"_s}
            << QStringList();
        // 1050 appears once for organ 05 (ficha 10) and once for organ 06 (ficha 13), because
        // ORG_Codigo is part of the record.
        QTest::newRow("Mensal 03: as ações das dotações criadas no mês")
            << mensal() << u"03"_s << u"1"_s
            << QStringList{u"02010|0004|2|MANUTENÇÃO DA ATENÇÃO BÁSICA|02|2010"_s,
                           u"01050|0099|1|CONSTRUÇÃO DE QUADRA|05|1050"_s,
                           u"01050|0099|1|CONSTRUÇÃO DE QUADRA|06|1050"_s}
            << QStringList();
        QTest::newRow("Mensal 02: nada, sem erro")
            << mensal() << u"02"_s << u"1"_s << QStringList() << QStringList();
        // REGISTRO is 0 here, because the error concerns the whole file and not a row.
        QTest::newRow("Orçamento sem ações: erro e nenhum arquivo")
            << orcamento() << QString() << u"3"_s << QStringList()
            << QStringList{u"ERRO|0|Projeto Atividade esta sem lançamento e é necessário.|PPA > Programas > "
                           "Programas - Metas - Ações"_s};
    }
    void projetoAtividade()
    {
        // Compares number, programme, type, description, organ and product for each record.
        conferir("PROJETO_ATIVIDADE", {u"PRAT_Numero"_s, u"PRG_Codigo"_s, u"TPRAT_Codigo"_s,
                                       u"PRAT_Descricao"_s, u"ORG_Codigo"_s, u"PRUM_Codigo"_s});
    }

    // ------------------------------------------------------------------------------------- PPA

    void ppa_data()
    {
        colunas();
        // A plan starting in 2014: each exercise with its own year's targets; the inclusions, the
        // guidelines and the programme outside the plan are left out.
        QTest::newRow("Orçamento: exercícios 2014 a 2017")
            << orcamento() << QString() << u"1"_s
            << QStringList{u"10|301|0004|2014|02010|110.50|2.00|00150/2013"_s,
                           u"10|301|0004|2015|02010|220.00|3.00|00150/2013"_s,
                           u"10|301|0004|2016|02010|330.00|4.00|00150/2013"_s,
                           u"10|301|0004|2017|02010|440.00|5.00|00150/2013"_s,
                           u"10|302|0004|2014|02011|50.00|5.00|00150/2013"_s,
                           u"10|302|0004|2015|02011|50.00|5.00|00150/2013"_s,
                           u"10|302|0004|2016|02011|50.00|5.00|00150/2013"_s,
                           u"10|302|0004|2017|02011|50.00|5.00|00150/2013"_s}
            << QStringList();
        // The inclusions by plan laws dated up to the end of the month, in the year of their law;
        // only approved rows carry targets.
        QTest::newRow("Mensal 03: a inclusão de março")
            << mensal() << u"03"_s << u"1"_s << QStringList{u"27|812|0099|2013|01050|0.00|0.00|00160/2013"_s}
            << QStringList();
        // In April, action 7 (law 180) joins March's action 4. The rows are sorted with function
        // 10 before 27.
        QTest::newRow("Mensal 04: as inclusões até abril")
            << mensal() << u"04"_s << u"1"_s
            << QStringList{u"10|301|0004|2013|02010|0.00|0.00|00180/2013"_s,
                           u"27|812|0099|2013|01050|0.00|0.00|00160/2013"_s}
            << QStringList();
        QTest::newRow("Mensal 02: nada") << mensal() << u"02"_s << u"1"_s << QStringList() << QStringList();
        // Law 150 is registered for entity 1 only, so entity 2's action 5 fails the law lookup.
        QTest::newRow("Orçamento: lei do plano de outra entidade")
            << orcamento() << QString() << u"2"_s << QStringList()
            << QStringList{u"ERRO|1|Lei não esta cadastrada na tabela de Leis (Lei:150)|"_s +
                           kResolverLeiNaoCadastrada};
    }
    void ppa()
    {
        // Compares function, sub-function, programme, exercise, action, the two targets and the
        // law.
        conferir("PPA",
                 {u"FN_Codigo"_s, u"SFN_Codigo"_s, u"PRG_Codigo"_s, u"PPA_Exercicio"_s, u"PRAT_NUMERO"_s,
                  u"PPA_ValorMetaFinanceira"_s, u"PPA_ValorMetaFisica"_s, u"LEI_Numero"_s});
    }

    // ---------------------------------------------------------------------------- PPA_EXECUCAO

    void ppaExecucao_data()
    {
        // ppaExecucao fetches its own columns instead of calling colunas(), because the group is
        // always monthly and it needs the file flags.
        QTest::addColumn<QString>("mes");
        QTest::addColumn<QString>("entidade");
        QTest::addColumn<bool>("comArquivo");
        QTest::addColumn<bool>("passo"); // whether the month has the file at all
        QTest::addColumn<QStringList>("registros");
        QTest::addColumn<QStringList>("mensagens");
        // The same message serves for a four-month end whose file is missing and for one whose
        // file has no lines for it.
        const QStringList erro{u"ERRO|0|Não foi encontrado o PPA Execução cadastrado neste Periodo.|"_s +
                               kResolverPpaExecucao};
        // March is no four-month end. The step writes nothing even though the file has April rows.
        QTest::newRow("março: nada") << u"03"_s << u"1"_s << true << false << QStringList() << QStringList();
        // The December row of entity 1 is left out, because only competência 04 matches April.
        QTest::newRow("abril: competência 4 da entidade")
            << u"04"_s << u"1"_s << true << true
            << QStringList{u"10|301|0004|02010|2013|4|25.50|30.00"_s,
                           u"10|302|0004|02011|2013|4|0.00|100.00"_s}
            << QStringList();
        // Entity "0" includes entity 2's row. Its "02001" stays as typed, and the others are
        // padded to five digits.
        QTest::newRow("abril, todas as entidades") << u"04"_s << u"0"_s << true << true
                                                   << QStringList{u"10|301|0004|02010|2013|4|25.50|30.00"_s,
                                                                  u"10|302|0004|02011|2013|4|0.00|100.00"_s,
                                                                  u"01|031|0001|02001|2013|4|12.00|50.00"_s}
                                                   << QStringList();
        // August is a four-month end, so a file is produced. The saved file has no competência 08
        // rows, so the error line is logged.
        QTest::newRow("agosto sem linhas") << u"08"_s << u"1"_s << true << true << QStringList() << erro;
        // Without a saved file, December still counts a file and logs the same error.
        QTest::newRow("dezembro sem arquivo") << u"12"_s << u"1"_s << false << true << QStringList() << erro;
    }
    void ppaExecucao()
    {
        QFETCH(QString, mes);
        QFETCH(QString, entidade);
        QFETCH(bool, comArquivo);
        QFETCH(bool, passo);
        QFETCH(QStringList, registros);
        QFETCH(QStringList, mensagens);
        // The screen keeps the suite's four-character action; entity 2's was typed with its
        // leading zero.
        if (comArquivo)
            QVERIFY(arquivoExecucao(
                {u"1|10|301|0004|2010|2013|04|25.5|30"_s, u"1|10|302|0004|2011|2013|04|0|100"_s,
                 u"2|01|031|0001|02001|2013|04|12|50"_s, u"1|10|301|0004|2010|2013|12|80|90"_s}));
        g->Entidade = entidade;
        m_amb->grupo(Grupos::Grupo::Mensal, mes);
        // Counts the generator's file list before running, so the comparison below sees only what
        // this step added.
        const qsizetype linhas = g->arquivos().size();
        QCOMPARE(m_amb->gerar("PPA_EXECUCAO"), QString());
        QCOMPARE(log(), mensagens);
        // Outside the four-month ends the step makes no file and no line.
        QCOMPARE(g->arquivos().size(), linhas + (passo ? 1 : 0));
        const DataSet ds = m_amb->ler("PPA_EXECUCAO");
        QStringList lidos;
        for (int i = 0; i < ds.recordCount(); ++i) {
            const RowView r = ds.row(i);
            lidos << QStringList{r.asString(u"FN_Codigo"),
                                 r.asString(u"SFN_Codigo"),
                                 r.asString(u"PRG_Codigo"),
                                 r.asString(u"PRAT_Numero"),
                                 r.asString(u"PPA_Exercicio"),
                                 r.asString(u"PPAEX_Competencia"),
                                 r.asString(u"PPAEX_PercMetaFinanceira"),
                                 r.asString(u"PPAEX_PercMetaFisica")}
                         .join(u'|');
        }
        // Compares the records in file order, with the percentages formatted to two decimals.
        QCOMPARE(lidos, registros);
        // Unlike conferir, existence follows only the records. The error cases here expect empty
        // records anyway.
        QCOMPARE(m_amb->existe("PPA_EXECUCAO"), !registros.isEmpty());
    }

    // --------------------------------------------------------------------------------- DOTACAO

    void dotacao_data()
    {
        // DOTACAO takes the detail level instead of an entity and expects no log lines, so it has
        // its own columns.
        QTest::addColumn<int>("grupo");
        QTest::addColumn<QString>("mes");
        QTest::addColumn<QString>("nivel");
        QTest::addColumn<QStringList>("registros");
        // The approved budget summed by classification; level 3 with a sub-element unless the
        // approved detail is the modality.
        QTest::newRow("Orçamento, nível E")
            << orcamento() << QString() << u"E"_s
            << QStringList{
                   u"02|001|10|301|0004|02010|3|3|90|30|00|00|1500.00|02.001.10.301.0004.02010.3.3.90.30.00|2"_s,
                   u"02|001|10|301|0004|02010|3|3|90|39|01|00|250.50|02.001.10.301.0004.02010.3.3.90.39.01|3"_s};
        // At level M, both lines report detail 1. The sums and codes do not change.
        QTest::newRow("Orçamento, nível M")
            << orcamento() << QString() << u"M"_s
            << QStringList{
                   u"02|001|10|301|0004|02010|3|3|90|30|00|00|1500.00|02.001.10.301.0004.02010.3.3.90.30.00|1"_s,
                   u"02|001|10|301|0004|02010|3|3|90|39|01|00|250.50|02.001.10.301.0004.02010.3.3.90.39.01|1"_s};
        // The budgetary allocations created by a credit change of March, whatever their organ.
        QTest::newRow("Mensal 03")
            << mensal() << u"03"_s << u"E"_s
            << QStringList{
                   u"02|001|10|301|0004|02010|3|3|90|36|00|03|0.00|02.001.10.301.0004.02010.3.3.90.36.00|2"_s,
                   u"05|001|27|812|0099|01050|4|4|90|51|00|03|0.00|05.001.27.812.0099.01050.4.4.90.51.00|2"_s};
        QTest::newRow("Mensal 02: nada") << mensal() << u"02"_s << u"E"_s << QStringList();
    }
    void dotacao()
    {
        QFETCH(int, grupo);
        QFETCH(QString, mes);
        QFETCH(QString, nivel);
        QFETCH(QStringList, registros);
        // This overrides init's 'E' for this row only. The next test's init sets it back.
        QVERIFY(exec(u"UPDATE CADCLI SET TCEMT_NIVELDETALHA = ?"_s, {nivel}));
        // The entity is fixed at 1 because every case here reads entity 1's budget and credits.
        g->Entidade = u"1"_s;
        m_amb->grupo(Grupos::Grupo(grupo), mes);
        QCOMPARE(m_amb->gerar("DOTACAO"), QString());
        // Every DOTACAO case must run without log messages.
        QCOMPARE(log(), QStringList());
        const DataSet ds = m_amb->ler("DOTACAO");
        QStringList lidos;
        for (int i = 0; i < ds.recordCount(); ++i) {
            QStringList v;
            for (const char *c :
                 {"ORG_Codigo", "UNOR_Codigo", "FN_Codigo", "SFN_Codigo", "PRG_Codigo", "PRAT_Numero",
                  "CTEC_Codigo", "NDESP_Codigo", "MDAP_Codigo", "ELDE_Codigo", "SELDE_Codigo",
                  "DOT_MesCriacao", "DOT_ValorOrcado", "DOT_CodigoResumido", "DOT_NivelDetalhamento"})
                v << ds.row(i).asString(QString::fromLatin1(c));
            lidos << v.join(u'|');
        }
        QCOMPARE(lidos, registros);
    }

    // This slot has no data table. Each name must resolve to a generator, and QVERIFY2 reports the
    // name that does not.
    void registrados()
    {
        // None of these types shows as not available any more.
        for (const char *t : {"ORGAO", "ORGAO_TIPO", "UNIDADE_ORCAMENTARIA", "PRODUTO_UNIDADE_MEDIDA",
                              "PROGRAMA", "PROJETO_ATIVIDADE", "PPA", "PPA_EXECUCAO", "DOTACAO"})
            QVERIFY2(Geradores::porNome(QString::fromLatin1(t)), t);
    }
};

// Runs the tests without a GUI application object. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstOrcamento)
#include "tst_orcamento.moc"
