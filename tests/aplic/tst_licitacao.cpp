// The procurement files of "Tempestivos", on real rows.

#include "aplic/Aplic2013.h"
#include "aplic/Grupos.h"
#include "platform/DataSet.h"
#include "support/AmbienteGeracao.h"

#include <QDate>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Default DTENVIO_TCE for every tender built by licitacao(). It is the same day as the DTemp
// string "14.06.2013" that tempestivos() sets, and processo expects a tender sent on 03/06/2013 to
// be left out of the output.
const QDate kEnvio(2013, 6, 14);

// Test fixture over AmbienteGeracao. Its builders seed source tables through inserir and return
// its bool, so tests wrap each one in QVERIFY. Several builders chain inserts with &&, so a false
// result can leave the later rows unwritten.
struct Ambiente : AmbienteGeracao
{
    Ambiente()
    {
        // g is used only when it is set. Every test calls valido() right after construction and
        // stops there if it fails.
        if (g)
            g->PathAplic = QStringLiteral(TCEMT_SOURCE_DIR "/db/referencia/");
    }

    /// A tender sent to the court on 14/06/2013 unless `alteracoes` says otherwise.
    bool licitacao(int numlic, const QString &proclic, const QString &modalidade,
                   const QVariantMap &alteracoes = {})
    {
        // Defaults: COMP 3 and the kEnvio send date put a tender in the run. situacao overrides
        // COMP with 1 and expects that tender to be absent, and processo moves DTENVIO_TCE to
        // 03/06/2013 with the same effect.
        QVariantMap v{{u"NUMLIC"_s, numlic},           {u"EMPRESA"_s, 1},
                      {u"PROCLIC"_s, proclic},         {u"LICIT"_s, modalidade},
                      {u"DATAE"_s, QDate(2013, 3, 4)}, {u"COMP"_s, 3},
                      {u"DTENVIO_TCE"_s, kEnvio}};
        // QVariantMap::operator[] replaces a default and also adds keys the defaults lack. For
        // example, DTADJ, DTHOM and DTENC reach CADLIC only this way.
        for (auto it = alteracoes.cbegin(); it != alteracoes.cend(); ++it)
            v[it.key()] = it.value();
        return inserir("CADLIC", v);
    }

    // One publication row at a fixed hour. situacao is written to SITUACAOTCE and turns up as
    // PLIC_Situacao in the generated files, for example 5 in participacao.
    bool publicacao(int numlic, const QDate &data, const QVariant &situacao)
    {
        return inserir("PUBLICLIC", {{u"NUMLIC"_s, numlic},
                                     {u"DTPUB"_s, data},
                                     {u"HORPUB"_s, u"09:00"_s},
                                     {u"SITUACAOTCE"_s, situacao},
                                     {u"NOMPUBL"_s, u"DIÁRIO OFICIAL"_s}});
    }

    /// An item of a tender; `lote` null for an item without lot.
    bool item(int numlic, int numero, const QVariant &lote, const QVariantMap &alteracoes = {})
    {
        // Worked defaults: ITEM_AG is 100 + numero, so item 1 gets 101, which is what a grouped
        // tender reports as IPLIC_NumeroItem. QUAN1 10 × VAMED1 2.50 gives the 25.00 expected as
        // IPLIC_ValEstimado.
        QVariantMap v{{u"NUMLIC"_s, numlic},
                      {u"ITEM"_s, numero},
                      {u"ITEM_AG"_s, 100 + numero},
                      {u"LOTELIC"_s, lote},
                      {u"CADPRO"_s, u"P1"_s},
                      {u"ELEMENTO"_s, u"30"_s},
                      {u"DESDOBRO"_s, u"01"_s},
                      {u"BALCO_TCE"_s, u"339030000050000"_s},
                      {u"QUAN1"_s, 10},
                      {u"VAMED1"_s, u"2.50"_s}};
        // Overrides work as in licitacao. itensAgrupamentoPorLicitacao uses them to swap CADPRO
        // and BALCO_TCE on single items.
        for (auto it = alteracoes.cbegin(); it != alteracoes.cend(); ++it)
            v[it.key()] = it.value();
        return inserir("CADPROLIC", v);
    }

    // The description "PRODUTO " + codigo is the text that appears in the unit warning, e.g.
    // "PRODUTO P2". The unit is a QVariant so a test can pass a code with no CADUNIMEDIDA row.
    bool produto(const QString &codigo, const QVariant &unidade, const QString &tipo = u"M"_s)
    {
        return inserir("CADEST", {{u"CADPRO"_s, codigo},
                                  {u"DISC1"_s, QString(u"PRODUTO "_s + codigo)},
                                  {u"UNID1"_s, unidade},
                                  {u"TIPOPRO"_s, tipo}});
    }

    /// A supplier `codif` taking part in the only session of the tender, with its final result.
    bool resultado(int numlic, int codif, int itemp, const QVariant &lote, bool vencedor, bool habilitado)
    {
        // Writes six rows for supplier codif in session 1: the participation row, the proposal,
        // its original value, two bid rounds and the final result. STATUS is "A" when habilitado
        // is true and "I" otherwise. ITEMP also fills ITEM. The values are fixed: a proposal of
        // 30.00, a round-1 bid of 27.00 and a final value of 27.00, which participacao expects as
        // the original and quoted values.
        return inserir("PROLICS", {{u"NUMLIC"_s, numlic},
                                   {u"SESSAO"_s, 1},
                                   {u"CODIF"_s, codif},
                                   {u"STATUS"_s, habilitado ? u"A"_s : u"I"_s}}) &&
               inserir("CADPRO_PROPOSTA", {{u"NUMLIC"_s, numlic},
                                           {u"SESSAO"_s, 1},
                                           {u"CODIF"_s, codif},
                                           {u"ITEMP"_s, itemp},
                                           {u"ITEM"_s, itemp},
                                           {u"LOTELIC"_s, lote},
                                           {u"QUAN1"_s, 10}}) &&
               inserir("CADPRO", {{u"NUMLIC"_s, numlic},
                                  {u"CODIF"_s, codif},
                                  {u"ITEMP"_s, itemp},
                                  {u"ULT_SESSAO"_s, 1},
                                  {u"VATO1"_s, u"30.00"_s}}) &&
               inserir("CADPRO_LANCE", {{u"NUMLIC"_s, numlic},
                                        {u"SESSAO"_s, 1},
                                        {u"CODIF"_s, codif},
                                        {u"ITEMP"_s, itemp},
                                        {u"RODADA"_s, 1},
                                        {u"VATOL"_s, u"27.00"_s}}) &&
               // A later round without a value does not count.
               inserir("CADPRO_LANCE", {{u"NUMLIC"_s, numlic},
                                        {u"SESSAO"_s, 1},
                                        {u"CODIF"_s, codif},
                                        {u"ITEMP"_s, itemp},
                                        {u"RODADA"_s, 2},
                                        {u"VATOL"_s, 0}}) &&
               inserir("CADPRO_FINAL", {{u"NUMLIC"_s, numlic},
                                        {u"CODIF"_s, codif},
                                        {u"ITEMP"_s, itemp},
                                        {u"ULT_SESSAO"_s, 1},
                                        {u"SUBEM"_s, vencedor ? u"1"_s : u"0"_s},
                                        {u"VATOF"_s, u"27.00"_s}});
    }

    // Selects the Tempestivos group with "06" and the reference date that matches kEnvio, then
    // calls recriarLog. Every test calls it after seeding its rows and before the first gerar.
    void tempestivos()
    {
        grupo(Grupos::Grupo::Tempestivos, u"06"_s);
        g->DTemp = u"14.06.2013"_s;
        g->recriarLog();
    }
};

} // namespace

// Every test slot builds its own Ambiente, so no seeded rows carry over between tests. Each *_data
// slot feeds the slot of the same name without the suffix, one row per case.
class TstLicitacao : public QObject
{
    Q_OBJECT

private slots:
    // Worked numbers: "A-15" keeps only its digits, giving "00000000015/2013", zero-filled to
    // eleven digits. "000012/13" becomes "00000000012/2013". The year 2013 appears even when the
    // number carries none.
    void processo_data()
    {
        QTest::addColumn<QString>("proclic");
        QTest::addColumn<QString>("modalidade");
        QTest::addColumn<QVariant>("especie");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("codigo");
        // Modality codes expected from the text alone: CONVITE "01", OBRA TOMADA "04", any unknown
        // text "08", PREGÃO ELETRÔNICO "13".
        QTest::newRow("numero com letras")
            << u"A-15"_s << u"MAT / SERV - CONVITE"_s << QVariant() << u"00000000015/2013"_s << u"01"_s;
        QTest::newRow("obra tomada") << u"000012/13"_s << u"OBRA TOMADA"_s << QVariant()
                                     << u"00000000012/2013"_s << u"04"_s;
        QTest::newRow("modalidade desconhecida")
            << u"000012/13"_s << u"OUTRA"_s << QVariant() << u"00000000012/2013"_s << u"08"_s;
        QTest::newRow("pregão") << u"000007/13"_s << u"PREGÃO ELETRÔNICO"_s << QVariant()
                                << u"00000000007/2013"_s << u"13"_s;
        // With ESPECIETCE "9", the same OBRA TOMADA that gives "04" above gives "09". The tender's
        // own species wins and is zero-filled to two digits.
        QTest::newRow("espécie do tribunal")
            << u"000007/13"_s << u"OBRA TOMADA"_s << QVariant(u"9"_s) << u"00000000007/2013"_s << u"09"_s;
    }

    void processo()
    {
        QFETCH(QString, proclic);
        QFETCH(QString, modalidade);
        QFETCH(QVariant, especie);
        QFETCH(QString, numero);
        QFETCH(QString, codigo);
        Ambiente a;
        QVERIFY(a.valido());
        // ESPECIETCE is put in the insert only for the row that has one. The other rows leave the
        // column out.
        QVERIFY(a.licitacao(1, proclic, modalidade,
                            especie.isValid() ? QVariantMap{{u"ESPECIETCE"_s, especie}} : QVariantMap{}));
        // A tender of another date stays out.
        QVERIFY(a.licitacao(2, u"000099/13"_s, modalidade, {{u"DTENVIO_TCE"_s, QDate(2013, 6, 3)}}));
        a.tempestivos();
        // Every test expects gerar to return an empty string. Problems show up in a.log() instead.
        QCOMPARE(a.gerar("PROCESSO_LICITATORIO"), QString());
        const DataSet ds = a.ler("PROCESSO_LICITATORIO");
        // Exactly one record, because tender 2, sent on 03/06/2013, falls outside the run.
        QCOMPARE(ds.recordCount(), 1);
        AmbienteGeracao::confere(ds, 0, {{"PLIC_Numero", numero}, {"MLIC_Codigo", codigo}});
        // No log lines even for the unknown modality "OUTRA". It falls back to "08" silently.
        QCOMPARE(a.log(), QStringList());
    }

    // Expected result: tenders 1 and 3 share number 12 and CONVITE, so they merge into one
    // process. Tender 2, a PREGÃO PRESENCIAL, is a second one, and its two CADLICITACAO rows still
    // give it only once, so there are two records in the order "01", "12".
    void processoChaveComModalidade()
    {
        Ambiente a;
        QVERIFY(a.valido());
        // Two tenders numbered 12 of different modalities are two processes; the numbering by
        // modality repeating a tender gives it once.
        QVERIFY(a.licitacao(1, u"000012/13"_s, u"MAT / SERV - CONVITE"_s));
        QVERIFY(a.licitacao(2, u"000012/13"_s, u"PREGÃO PRESENCIAL"_s));
        QVERIFY(a.licitacao(3, u"000012/13"_s, u"MAT / SERV - CONVITE"_s));
        QVERIFY(
            a.inserir("CADLICITACAO", {{u"NLICITACAO"_s, 1}, {u"NUMLIC"_s, 2}, {u"LICITACAO"_s, u"1"_s}}));
        QVERIFY(
            a.inserir("CADLICITACAO", {{u"NLICITACAO"_s, 2}, {u"NUMLIC"_s, 2}, {u"LICITACAO"_s, u"2"_s}}));
        a.tempestivos();
        QCOMPARE(a.gerar("PROCESSO_LICITATORIO"), QString());
        const DataSet ds = a.ler("PROCESSO_LICITATORIO");
        QCOMPARE(AmbienteGeracao::coluna(ds, "PLIC_Numero"),
                 (QStringList{u"00000000012/2013"_s, u"00000000012/2013"_s}));
        QCOMPARE(AmbienteGeracao::coluna(ds, "MLIC_Codigo"), (QStringList{u"01"_s, u"12"_s}));
    }

    // The allocation code is built from the DESDIS fields in their insertion order, with ORGAO
    // "02" padded to "002" and PROJATIV "2001" to "02001". Items reach DESDIS through
    // NUMORC/ITEMORC, then ICADORC_FIC's FICHA 40.
    void dotacao()
    {
        Ambiente a;
        QVERIFY(a.valido());
        QVERIFY(a.licitacao(1, u"000012/13"_s, u"OBRA TOMADA"_s));
        QVERIFY(a.inserir("CADEST", {{u"CADPRO"_s, u"001"_s}, {u"DISC1"_s, u"CIMENTO"_s}}));
        // Two items of the same allocation give one record; an item without allocation one more.
        for (int item : {1, 2, 3})
            QVERIFY(a.inserir("CADPROLIC", {{u"NUMLIC"_s, 1},
                                            {u"ITEM"_s, item},
                                            {u"CADPRO"_s, u"001"_s},
                                            {u"NUMORC"_s, item < 3 ? QVariant(5) : QVariant()},
                                            {u"ITEMORC"_s, item < 3 ? QVariant(1) : QVariant()}}));
        QVERIFY(a.inserir("ICADORC_FIC", {{u"NUMORC"_s, 5}, {u"ITEM"_s, 1}, {u"FICHA"_s, 40}}));
        QVERIFY(a.inserir("DESDIS", {{u"FICHA"_s, 40},
                                     {u"EMPRESA"_s, 1},
                                     {u"PODER"_s, u"2"_s},
                                     {u"ORGAO"_s, u"02"_s},
                                     {u"FUNCAO"_s, u"04"_s},
                                     {u"SUBFUNCAO"_s, u"122"_s},
                                     {u"PROGRAMA"_s, u"0002"_s},
                                     {u"PROJATIV"_s, u"2001"_s},
                                     {u"CATEGORIA"_s, u"3"_s},
                                     {u"GRUPO"_s, u"3"_s},
                                     {u"MODALIDADE"_s, u"90"_s},
                                     {u"ELEMENTO"_s, u"30"_s},
                                     {u"DESDOBRO"_s, u"00"_s}}));
        a.tempestivos();
        QCOMPARE(a.gerar("PROCESSO_LICITATORIO_DOTACAO"), QString());
        const DataSet ds = a.ler("PROCESSO_LICITATORIO_DOTACAO");
        // Two records: items 1 and 2 collapse into the one allocation of ficha 40, and item 3,
        // without NUMORC, adds a second. Only the first record's code is checked.
        QCOMPARE(ds.recordCount(), 2);
        QVERIFY(AmbienteGeracao::coluna(ds, "DOT_CodigoResumido")
                    .contains(u"2.002.04.122.0002.02001.3.3.90.30.00"_s));
    }

    // Cases: "homologada" (5) reports the adjudication and judgement dates. "revogada" (10) blanks
    // the adjudication date although DTADJ is set. OBRA TOMADA without DTENC logs semJulgamento.
    // INEXIGIBILIDADE without DTENC logs nothing and leaves the judgement empty. DISPENSA without
    // any publication logs semSituacao.
    void situacao_data()
    {
        QTest::addColumn<QString>("modalidade");
        QTest::addColumn<QVariant>("situacao");
        QTest::addColumn<QVariant>("julgamento");
        QTest::addColumn<QString>("adjudicacao");
        QTest::addColumn<QString>("julgamentoEscrito");
        QTest::addColumn<QStringList>("log");
        // The "000012" quoted in both messages is PROCLIC up to the slash, not the padded process
        // number.
        const QString semSituacao = u"ERRO|PROCESSO_LICITATORIO_SITUACAO.XML|1|Situação da Licitação Nº.: "
                                    u"\"000012\" não Informado e é "
                                    "necessário.|Inclua a situação da Licitação em Compras > 04-Licitações > "
                                    "04.04-Fases da Licitação > "
                                    "04.04.05-Publicações > Campo: Situação da Publicação"_s;
        const QString semJulgamento =
            u"ERRO|PROCESSO_LICITATORIO_SITUACAO.XML|1|Data do Julgamento da Proposta não pode ser "
            u"vazio|Entre "
            "no Módulo Compras > Menu Licitações > Fases da Licitações e altere a licitação: 000012"_s;
        QTest::newRow("homologada") << u"OBRA TOMADA"_s << QVariant(5) << QVariant(QDate(2013, 5, 2))
                                    << u"03/05/2013"_s << u"02/05/2013"_s << QStringList();
        QTest::newRow("revogada") << u"OBRA TOMADA"_s << QVariant(10) << QVariant(QDate(2013, 5, 2))
                                  << QString() << u"02/05/2013"_s << QStringList();
        QTest::newRow("sem julgamento") << u"OBRA TOMADA"_s << QVariant(5) << QVariant() << u"03/05/2013"_s
                                        << u"00/00/0000"_s << QStringList{semJulgamento};
        QTest::newRow("inexigibilidade") << u"INEXIGIBILIDADE"_s << QVariant(5) << QVariant()
                                         << u"03/05/2013"_s << QString() << QStringList();
        QTest::newRow("sem publicação") << u"DISPENSA"_s << QVariant() << QVariant() << QString() << QString()
                                        << QStringList{semSituacao};
    }

    void situacao()
    {
        QFETCH(QString, modalidade);
        QFETCH(QVariant, situacao);
        QFETCH(QVariant, julgamento);
        QFETCH(QString, adjudicacao);
        QFETCH(QString, julgamentoEscrito);
        QFETCH(QStringList, log);
        Ambiente a;
        QVERIFY(a.valido());
        // A missing judgement date is passed as a typed null QDate, not an invalid QVariant, so
        // DTENC is still written as a date column holding null.
        QVERIFY(a.licitacao(
            1, u"000012/13"_s, modalidade,
            {{u"DTADJ"_s, QDate(2013, 5, 3)},
             {u"DTHOM"_s, QDate(2013, 5, 6)},
             {u"DTENC"_s, julgamento.isValid() ? julgamento : QVariant(QMetaType::fromType<QDate>())}}));
        // A tender still open is not in the file.
        QVERIFY(a.licitacao(2, u"000013/13"_s, modalidade, {{u"COMP"_s, 1}}));
        // The publications are seeded only when the row has a situation. The "sem publicação" case
        // thus has no PUBLICLIC rows at all, which is what triggers semSituacao.
        if (situacao.isValid()) {
            // The latest publication counts.
            QVERIFY(a.publicacao(1, QDate(2013, 3, 4), 1));
            QVERIFY(a.publicacao(1, QDate(2013, 5, 6), situacao));
        }
        a.tempestivos();
        QCOMPARE(a.gerar("PROCESSO_LICITATORIO_SITUACAO"), QString());
        QCOMPARE(a.log(), log);
        if (!log.isEmpty())
            return; // the errors withhold the file
        // Reached only by rows with an empty log, so every checked record has both publications
        // and DTHOM on 06/05/2013.
        const DataSet ds = a.ler("PROCESSO_LICITATORIO_SITUACAO");
        QCOMPARE(ds.recordCount(), 1);
        AmbienteGeracao::confere(ds, 0,
                                 {{"PLIC_Situacao", situacao.isValid() ? situacao.toString() : u"0"_s},
                                  {"PLIC_DataSituacao", u"06/05/2013"_s},
                                  {"PLIC_DataAdjudicacao", adjudicacao},
                                  {"PLIC_DataJulgamentoProposta", julgamentoEscrito}});
    }

    // Supplier 5 appears only in session 1 and supplier 4 only in session 2, so the single record
    // must carry supplier 4's CNPJ, formatted with dots, slash and dash.
    void participante()
    {
        Ambiente a;
        QVERIFY(a.valido());
        QVERIFY(a.licitacao(1, u"000012/13"_s, u"PREGÃO PRESENCIAL"_s));
        QVERIFY(
            a.inserir("DESFOR", {{u"CODIF"_s, 4}, {u"NOME"_s, u"A"_s}, {u"INSMF"_s, u"60746948000112"_s}}));
        QVERIFY(a.inserir("DESFOR", {{u"CODIF"_s, 5}, {u"NOME"_s, u"B"_s}, {u"INSMF"_s, u"34567891228"_s}}));
        QVERIFY(a.inserir("CADLIC_SESSAO", {{u"NUMLIC"_s, 1}, {u"SESSAO"_s, 1}}));
        QVERIFY(a.inserir("CADLIC_SESSAO", {{u"NUMLIC"_s, 1}, {u"SESSAO"_s, 2}}));
        // Only the participants of the last session.
        QVERIFY(a.inserir("PROLICS", {{u"NUMLIC"_s, 1}, {u"SESSAO"_s, 1}, {u"CODIF"_s, 5}}));
        QVERIFY(a.inserir("PROLICS", {{u"NUMLIC"_s, 1}, {u"SESSAO"_s, 2}, {u"CODIF"_s, 4}}));
        a.tempestivos();
        QCOMPARE(a.gerar("PARTICIPANTE_PROC_LICIT"), QString());
        const DataSet ds = a.ler("PARTICIPANTE_PROC_LICIT");
        QCOMPARE(ds.recordCount(), 1);
        AmbienteGeracao::confere(ds, 0,
                                 {{"PLIC_Numero", u"00000000012/2013"_s},
                                  {"MLIC_Codigo", u"12"_s},
                                  {"CG_Identificacao", u"60.746.948/0001-12"_s},
                                  {"PTPLIC_Tipo", u"2"_s}});
    }

    // The tipoOab values test the lawyer's document type. The space-padded lowercase " o " yields
    // the name and the OAB number just as "O" does in the dispensation row.
    void abertura_data()
    {
        QTest::addColumn<QString>("modalidade");
        QTest::addColumn<QVariant>("limite");
        QTest::addColumn<QString>("tipoOab");
        QTest::addColumn<QStringList>("esperado"); // Tipo, DataLim, Registro, Nome, OAB, Motivo
        QTest::addColumn<QStringList>("log");
        // The tender number in this message is the padded process number, unlike the "000012" in
        // the situation messages.
        const QString semLimite =
            u"ERRO|PROC_LICIT_ABERTURA_RETIFIC.XML|1|Data de Limite das Propostas não pode ser vazio|Entre "
            u"no "
            "Módulo Compras > Menu Licitação > Abrir licitação por Solicitação. Licitação: 00000000012/2013"_s;
        QTest::newRow("tomada") << u"OBRA TOMADA"_s << QVariant(QDate(2013, 3, 20)) << u" o "_s
                                << QStringList{u"1"_s,          u"20/03/2013"_s, u"S"_s, u"JOÃO ADVOGADO"_s,
                                               u"0000012345"_s, QString()}
                                << QStringList();
        // Because this case logs semLimite, the test returns before its expected values are
        // compared.
        QTest::newRow("tomada sem prazo")
            << u"OBRA TOMADA"_s << QVariant(QMetaType::fromType<QDate>()) << u"C"_s
            << QStringList{u"1"_s, u"00/00/0000"_s, u"S"_s, QString(), QString(), QString()}
            << QStringList{semLimite};
        // Dispensation carries no deadline: none is asked for.
        QTest::newRow("dispensa sem prazo")
            << u"DISPENSA"_s << QVariant(QMetaType::fromType<QDate>()) << u"O"_s
            << QStringList{QString(), QString(), QString(), u"JOÃO ADVOGADO"_s, u"0000012345"_s, u"OBJETO"_s}
            << QStringList();
    }

    // DTENV carries limite, a typed null date where there is no deadline. Worked numbers:
    // PARECERRESPDOC "MT-12.345" keeps its digits 12345, zero-filled to the ten-digit
    // "0000012345". Portaria "015" of a commission dated 2013 becomes "00000000015/2013".
    void abertura()
    {
        QFETCH(QString, modalidade);
        QFETCH(QVariant, limite);
        QFETCH(QString, tipoOab);
        QFETCH(QStringList, esperado);
        QFETCH(QStringList, log);
        Ambiente a;
        QVERIFY(a.valido());
        QVERIFY(a.licitacao(1, u"000012/13"_s, modalidade,
                            {{u"DTENV"_s, limite},
                             {u"REGISTROPRECO"_s, u"S"_s},
                             {u"DISCR"_s, u"OBJETO"_s},
                             {u"VALOR"_s, u"1500.50"_s},
                             {u"MICROEMPRESA"_s, u"1"_s}}));
        QVERIFY(a.publicacao(1, QDate(2013, 3, 5), 1));
        QVERIFY(a.inserir("CADLIC_SESSAO", {{u"NUMLIC"_s, 1}, {u"SESSAO"_s, 1}}));
        QVERIFY(a.inserir("PARECERLIC", {{u"NUMLIC"_s, 1},
                                         {u"SESSAO"_s, 1},
                                         {u"CODPARECER"_s, 1},
                                         {u"PARECER"_s, u"J"_s},
                                         {u"PARECERRESP"_s, u"JOÃO ADVOGADO"_s},
                                         {u"PARECERRESPTPDOC"_s, tipoOab},
                                         {u"PARECERRESPDOC"_s, u"MT-12.345"_s}}));
        QVERIFY(a.inserir("COMISSAO",
                          {{u"CODCOMISS"_s, 1}, {u"PORTARIA"_s, u"015"_s}, {u"DATA"_s, QDate(2013, 1, 2)}}));
        QVERIFY(a.inserir("LICITCOMISS", {{u"CODCOMISS"_s, 1}, {u"NUMLIC"_s, 1}}));
        a.tempestivos();
        QCOMPARE(a.gerar("PROC_LICIT_ABERTURA_RETIFIC"), QString());
        QCOMPARE(a.log(), log);
        if (!log.isEmpty())
            return;
        const DataSet ds = a.ler("PROC_LICIT_ABERTURA_RETIFIC");
        QCOMPARE(ds.recordCount(), 1);
        // PLIC_Situacao "1" comes from the single publication. ValorCustoCopia "0.00" and LoteItem
        // "1" are expected although no column for them is seeded, so they are defaults of the
        // generator.
        AmbienteGeracao::confere(ds, 0,
                                 {{"PLIC_Situacao", u"1"_s},
                                  {"PLIC_Tipo", esperado[0]},
                                  {"PLIC_DataLimEntrProposta", esperado[1]},
                                  {"PLIC_RegistroPreco", esperado[2]},
                                  {"PLIC_NomeRespJuridico", esperado[3]},
                                  {"PLIC_NumOAB", esperado[4]},
                                  {"PLIC_Motivo", esperado[5]},
                                  {"PLIC_ValorEstimado", u"1500.50"_s},
                                  {"PLIC_ValorCustoCopia", u"0.00"_s},
                                  {"CMPLIC_NumPortaria", u"00000000015/2013"_s},
                                  {"PLIC_LoteItem", u"1"_s},
                                  {"PLIC_ParaMicroEmpresa", u"1"_s}});
    }

    // AGRUPACAO "0" forbids grouping. P2's unit XX has no CADUNIMEDIDA row, while UN maps to court
    // code "1".
    void itensAgrupamentoPorLicitacao()
    {
        Ambiente a;
        QVERIFY(a.valido());
        QVERIFY(a.inserir("PARAMCOPRAS", {{u"ID"_s, 1}, {u"AGRUPACAO"_s, u"0"_s}}));
        QVERIFY(a.inserir("CADUNIMEDIDA", {{u"SIGLA"_s, u"UN"_s}, {u"TCEMT_COD"_s, u"1"_s}}));
        QVERIFY(a.produto(u"P1"_s, u"UN"_s));
        QVERIFY(a.produto(u"P2"_s, u"XX"_s)); // a unit without court code
        // Tender 1 is judged globally with every item in a lot: grouped numbers. Tender 2 is not,
        // and grouping is not allowed: its own item numbers; its first item has no lot, so it is
        // organised by item even though its second item has one.
        QVERIFY(
            a.licitacao(1, u"000001/13"_s, u"PREGÃO PRESENCIAL"_s, {{u"DISCR7"_s, u"Menor Preco Global"_s}}));
        QVERIFY(a.licitacao(2, u"000002/13"_s, u"MAT / SERV - CONVITE"_s));
        QVERIFY(a.item(1, 1, u"007"_s));
        // The lot is a typed null string, so the column is written as null rather than left out.
        QVERIFY(a.item(2, 1, QVariant(QMetaType::fromType<QString>()), {{u"CADPRO"_s, u"P2"_s}}));
        QVERIFY(a.item(2, 2, u"003"_s, {{u"BALCO_TCE"_s, u"339030000000000"_s}}));
        for (int n : {1, 2})
            QVERIFY(a.publicacao(n, QDate(2013, 3, 5), 1));
        a.tempestivos();
        QCOMPARE(a.gerar("ITEM_PROC_LICIT"), QString());
        QCOMPARE(a.g->LicitacaoTIPO, u" - Global (por Lote)"_s);
        const DataSet ds = a.ler("ITEM_PROC_LICIT");
        // Worked numbers: tender 1 reports ITEM_AG 101 and lot "007" as 7. Tender 2 reports ITEM 1
        // and 2, with lot 0 for both, since its first item has no lot.
        QCOMPARE(AmbienteGeracao::coluna(ds, "IPLIC_NumeroItem"), (QStringList{u"101"_s, u"1"_s, u"2"_s}));
        QCOMPARE(AmbienteGeracao::coluna(ds, "PLICLOTE_NumeroLote"), (QStringList{u"7"_s, u"0"_s, u"0"_s}));
        // Unit: court code, "09" with a warning when missing, "99" for a detail '00'.
        QCOMPARE(AmbienteGeracao::coluna(ds, "IPLIC_UnidadeMedida"),
                 (QStringList{u"01"_s, u"09"_s, u"99"_s}));
        // The micro-enterprise flag is empty for the PREGÃO PRESENCIAL tender and "N" for the
        // CONVITE one.
        QCOMPARE(AmbienteGeracao::coluna(ds, "IPLIC_ItemMicroEmpresa"),
                 (QStringList{QString(), u"N"_s, u"N"_s}));
        QCOMPARE(AmbienteGeracao::coluna(ds, "IPLIC_ValEstimado"),
                 (QStringList{u"25.00"_s, u"25.00"_s, u"25.00"_s}));
        // The warning's row number 2 is the position of P2's item among the output records.
        QCOMPARE(
            a.log(),
            QStringList{
                u"ADVERTENCIA|ITEM_PROC_LICIT.XML|2|ADVERTÊNCIA: Unidade de Medida do TCE não informado "
                "para o item PRODUTO P2 (Será colocado a Unidade 09-Unidade no campo)|Para colocar a "
                "Unidade certa entre no Módulo Compras e clique no Menu “Cadastros Auxiliares > Produtos > "
                "Cadastro de Unidades de Medida > Campo Unidade de Medida (TCE-MT)” e verifique!!!"_s});
    }

    // The tender has no items at all. The generator answers with a row-0 warning and an empty
    // return rather than an error.
    void loteSemLicitacoesPorLote()
    {
        Ambiente a;
        QVERIFY(a.valido());
        QVERIFY(a.licitacao(1, u"000001/13"_s, u"PREGÃO PRESENCIAL"_s));
        a.tempestivos();
        QCOMPARE(a.gerar("PROC_LICIT_LOTE"), QString());
        QCOMPARE(
            a.log(),
            QStringList{u"ADVERTENCIA|PROC_LICIT_LOTE.XML|0|ADVERTÊNCIA: Não há Licitações por Lote.|Este "
                        "XML não precisará ser gerado. Caso tenha Licitação por Lote, verifique no Compras "
                        "> Licitações > Itens por Lote. Verifique se o lote foi informado nos Itens."_s});
    }

    // The lot "9999999999" is ten digits long. The error carries row 1, the offending item, and
    // gerar still returns empty.
    void loteForaDoIntervaloNaoInterrompe()
    {
        Ambiente a;
        QVERIFY(a.valido());
        QVERIFY(a.inserir("CADUNIMEDIDA", {{u"SIGLA"_s, u"UN"_s}, {u"TCEMT_COD"_s, u"1"_s}}));
        QVERIFY(a.produto(u"P1"_s, u"UN"_s));
        QVERIFY(a.licitacao(1, u"000001/13"_s, u"PREGÃO PRESENCIAL"_s));
        QVERIFY(a.item(1, 1, u"9999999999"_s));
        QVERIFY(a.publicacao(1, QDate(2013, 3, 5), 1));
        a.tempestivos();
        // The lot that does not fit the court's integer is logged against its row; the run goes on.
        QCOMPARE(a.gerar("ITEM_PROC_LICIT"), QString());
        QCOMPARE(a.log(),
                 QStringList{u"ERRO|ITEM_PROC_LICIT.XML|1|Número do Lote \"9999999999\" da Licitação "
                             "inválido.|Corrija o número do Lote em Compras > 04-Licitações > 04.03-Itens do "
                             "Lote"_s});
    }

    // The winner-but-not-qualified combination has no row.
    void participacao_data()
    {
        QTest::addColumn<bool>("vencedor");
        QTest::addColumn<bool>("habilitado");
        QTest::newRow("vencedor") << true << true;
        QTest::newRow("habilitado") << false << true;
        QTest::newRow("nenhum") << false << false;
    }

    // DTENV 20/03/2013 is expected back as the proposal date. The expected situation date
    // 06/05/2013 matches DTHOM, not the 05/03/2013 publication.
    void participacao()
    {
        QFETCH(bool, vencedor);
        QFETCH(bool, habilitado);
        Ambiente a;
        QVERIFY(a.valido());
        QVERIFY(a.produto(u"P1"_s, u"UN"_s, u"S"_s));
        QVERIFY(
            a.inserir("DESFOR", {{u"CODIF"_s, 4}, {u"NOME"_s, u"A"_s}, {u"INSMF"_s, u"60746948000112"_s}}));
        QVERIFY(a.licitacao(1, u"000012/13"_s, u"MAT / SERV - CONVITE"_s,
                            {{u"DTENV"_s, QDate(2013, 3, 20)},
                             {u"DTHOM"_s, QDate(2013, 5, 6)},
                             {u"MICROEMPRESA"_s, u"0"_s}}));
        QVERIFY(a.publicacao(1, QDate(2013, 3, 5), 5));
        QVERIFY(a.inserir("CADLIC_SESSAO", {{u"NUMLIC"_s, 1}, {u"SESSAO"_s, 1}}));
        QVERIFY(a.item(1, 1, QVariant(QMetaType::fromType<QString>())));
        // The item and its result are both without lot, so the record reports lot "0".
        QVERIFY(a.resultado(1, 4, 1, QVariant(QMetaType::fromType<QString>()), vencedor, habilitado));
        a.tempestivos();
        QCOMPARE(a.gerar("PARTICIPACAO_PROC_LICIT_ITEM"), QString());
        const DataSet ds = a.ler("PARTICIPACAO_PROC_LICIT_ITEM");
        QCOMPARE(ds.recordCount(), 1);
        // The quantity and values are reported only for a winner or a qualified supplier. For
        // "nenhum" all three are expected empty.
        const bool conta = vencedor || habilitado;
        AmbienteGeracao::confere(ds, 0,
                                 {{"PLIC_Situacao", u"5"_s},
                                  {"PLICLOTE_NumeroLote", u"0"_s},
                                  {"IPLIC_NumeroItem", u"1"_s},
                                  {"CG_Identificacao", u"60.746.948/0001-12"_s},
                                  {"PCPLIC_Vencedor", vencedor ? u"S"_s : u"N"_s},
                                  {"PLIC_DataSituacaoPLS", u"06/05/2013"_s},
                                  {"PLIC_SituacaoPLS", u"5"_s},
                                  {"PCPLIC_DataProposta", u"20/03/2013"_s},
                                  {"PCPLIC_QuantidadeCotada", conta ? u"10.00"_s : QString()},
                                  {"PCPLIC_ValorCotado", conta ? u"27.00"_s : QString()},
                                  {"PCPLIC_ValorPropostaOriginal", conta ? u"30.00"_s : QString()},
                                  {"PCPLIC_TipoParticipacao", u"1"_s},
                                  {"PCPLIC_Habilitado", habilitado ? u"S"_s : u"N"_s},
                                  {"PCPLIC_TipoValor", u"1"_s},
                                  {"PCPLIC_SaneamMicroempresa", u"A"_s},
                                  {"PCPLIC_PrefereMicroempresa", vencedor ? u"N"_s : QString()}});
        // No subcontracting rows are seeded, so the file built from the same tender reports the
        // item with empty identification and zero value and percentage.
        QCOMPARE(a.gerar("SUBCONTRATACAO_PROC_LICIT"), QString());
        AmbienteGeracao::confere(a.ler("SUBCONTRATACAO_PROC_LICIT"), 0,
                                 {{"IPLIC_NumeroItem", u"1"_s},
                                  {"SPLI_IdentifSubcontratado", QString()},
                                  {"SPLI_ValorSubcontratacao", u"0.00"_s},
                                  {"SPLI_PercentualSubcontratacao", u"0.00"_s}});
    }

    // One CRC certificate of supplier 4, linked to its participation in session 1. The insert
    // gives it no CRC type.
    void certidao()
    {
        Ambiente a;
        QVERIFY(a.valido());
        QVERIFY(
            a.inserir("DESFOR", {{u"CODIF"_s, 4}, {u"NOME"_s, u"A"_s}, {u"INSMF"_s, u"60746948000112"_s}}));
        QVERIFY(a.licitacao(1, u"000012/13"_s, u"MAT / SERV - CONVITE"_s));
        QVERIFY(a.inserir("CADLIC_SESSAO", {{u"NUMLIC"_s, 1}, {u"SESSAO"_s, 1}}));
        QVERIFY(a.inserir("PROLICS", {{u"NUMLIC"_s, 1}, {u"SESSAO"_s, 1}, {u"CODIF"_s, 4}}));
        QVERIFY(a.inserir("DESFORCRC", {{u"CODCRC"_s, 7},
                                        {u"CODIF"_s, 4},
                                        {u"DOCNUMCRC"_s, u"123"_s},
                                        {u"DATAEMICRC"_s, QDate(2013, 1, 2)},
                                        {u"DATAFIM"_s, QDate(2013, 12, 31)}}));
        QVERIFY(a.inserir("DESFORCRC_LIC",
                          {{u"NUMLIC"_s, 1}, {u"SESSAO"_s, 1}, {u"CODIF"_s, 4}, {u"CODCRC"_s, 7}}));
        a.tempestivos();
        // The name given to pdf() is the one expected back in CERTP_NomeArqPDF.
        a.pdf(u"CERTP_201303_00012.PDF"_s);
        QCOMPARE(a.gerar("PARTICIPANTE_PROC_LICIT_CERTID"), QString());
        // Worked number: DOCNUMCRC "123" is zero-filled to 25 characters, 22 zeros plus "123". The
        // emission and validity dates come out as dd/MM/yyyy.
        AmbienteGeracao::confere(a.ler("PARTICIPANTE_PROC_LICIT_CERTID"), 0,
                                 {{"CG_Identificacao", u"60.746.948/0001-12"_s},
                                  {"CERTP_Numero", QString(22, u'0') + u"123"_s},
                                  {"CERTP_DataEmissao", u"02/01/2013"_s},
                                  {"CERTP_DataValidade", u"31/12/2013"_s},
                                  {"CERTP_NomeArqPDF", u"CERTP_201303_00012.PDF"_s}});
        // The missing CRC type produces only a warning on row 1, and the record above is still
        // written.
        QCOMPARE(
            a.log(),
            QStringList{
                u"ADVERTENCIA|PARTICIPANTE_PROC_LICIT_CERTID.XML|1|Tipo CRC da Certidão do Participante "
                "com CNPJ \"60746948000112\" da Licitação Nº.: 00000000012/2013 não Informado e é "
                "obrigatório conforme Layout do APLIC.|Compras > 05 - Cadastros Auxiliares > 05.02 - Fases "
                "da Licitação > 05.02.02 - Certidão de Registro Cadastral dos Fornecedores"_s});
    }

    // Commission 1's portaria "S/N" has no number. Commission 2's "21", dated 2013, becomes
    // "00000000021/2013", and only commission 2 has a member.
    void comissaoPortariaInvalidaNaoInterrompe()
    {
        Ambiente a;
        QVERIFY(a.valido());
        QVERIFY(a.licitacao(1, u"000012/13"_s, u"MAT / SERV - CONVITE"_s));
        QVERIFY(a.inserir("COMISSAO",
                          {{u"CODCOMISS"_s, 1}, {u"PORTARIA"_s, u"S/N"_s}, {u"DATA"_s, QDate(2013, 1, 2)}}));
        QVERIFY(a.inserir("COMISSAO",
                          {{u"CODCOMISS"_s, 2}, {u"PORTARIA"_s, u"21"_s}, {u"DATA"_s, QDate(2013, 2, 1)}}));
        for (int c : {1, 2})
            QVERIFY(a.inserir("LICITCOMISS", {{u"CODCOMISS"_s, c}, {u"NUMLIC"_s, 1}}));
        QVERIFY(a.inserir("MEMBROS", {{u"CODIGO"_s, 1},
                                      {u"CODCOMISS"_s, 2},
                                      {u"NOME"_s, u"ANA"_s},
                                      {u"CPF"_s, u"529.982.247-25"_s},
                                      {u"CARGO"_s, u"SECRETÁRIA"_s}}));
        a.tempestivos();
        // The appointment without a number is logged against its row; the run goes on.
        QCOMPARE(a.gerar("COMISSAO_PROC_LICIT"), QString());
        // contains() rather than equality: only this error line is required, and other log lines
        // may accompany it.
        QVERIFY(a.log().contains(
            u"ERRO|COMISSAO_PROC_LICIT.XML|1|Número da Portaria de Comissão de Licitação \"S/N\" "
            "inválido.|Corrija o número da Portaria em Compras > Comissão de Licitação"_s));
        // recriarLog is called between the two gerar calls. The member file is then checked by its
        // record alone.
        a.g->recriarLog();
        QCOMPARE(a.gerar("MEMBRO_COMISSAO_PROC_LICIT"), QString());
        const DataSet ds = a.ler("MEMBRO_COMISSAO_PROC_LICIT");
        QCOMPARE(ds.recordCount(), 1);
        // The member's CPF is expected back with the punctuation it was stored with.
        AmbienteGeracao::confere(ds, 0,
                                 {{"CMPLIC_NumPortaria", u"00000000021/2013"_s},
                                  {"MCMPLIC_Tipo", u"1"_s},
                                  {"MCMPLIC_NumSequencial", u"1"_s},
                                  {"MCMPLIC_Funcao", u"3"_s},
                                  {"CG_Identificacao", u"529.982.247-25"_s}});
    }
};

// Runs the test class with a non-GUI application object. The .moc include that follows is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TstLicitacao)
#include "tst_licitacao.moc"
