// The contract, agreement and consortium files and the court numbering of contracts and
// agreements, on a real embedded database; generated files are read back field by field.

#include "aplic/Aplic2013.h"
#include "aplic/Geradores.h"
#include "aplic/Layouts.h"
#include "aplic/Numeracao.h"
#include "demo/Demo.h"
#include "shell/Programa.h"
#include "support/AmbienteGeracao.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

using Campos = QList<std::pair<const char *, QString>>;

// A null QVariant typed as QString. Tests pass it as the value of a column that must stay empty,
// such as a contract without expiry or type, a supplier without document, or an agreement missing
// its modality or dates.
const QVariant kNulo{QMetaType::fromType<QString>()};

/// Every table a test of this file fills; emptied before each test.
const char *const kTabelas[] = {
    "CONTRATOS",
    "CONTRATOSADITAMENTO",
    "CONTRATOSAPOSTILAMENTO",
    "CONTRATOS_DOTACAO",
    "CADCONV",
    "CADCONVADITAMENTO",
    "DESFOR",
    "DESFORCRC",
    "CADLIC",
    "CADLICITACAO",
    "DESCON",
    "DESPES",
    "DESSUB",
    "DESPESPRESTACAO",
    "DESPESPRESTACAODOC",
    "TCEMT_CONSORCIO",
    "TCEMT_DOCDIVERSOS",
    "TCEMT_LEI",
};

// The resolver text that ends most contract messages. Expected log lines append it after the '|'
// that separates description from resolver.
const QString kResolverContratos = u"Módulo Contas > Cadastros Auxiliares > 12 - Contratos"_s;
// The resolver for agreement messages. The numbering check for agreements expects a different
// resolver text, so that test spells its own out.
const QString kResolverConvenios = u"Módulo Contas > Cadastros Auxiliares > 8 - Convênios"_s;

} // namespace

// Each test shares one AmbienteGeracao, created once in initTestCase. init returns the database,
// the CADCLI options, the output folder and the generator's file list and run to the same starting
// point before every test: the monthly group for March, with supplier 7 registered. Tests add rows
// through the helpers below, run a generator with gerar() and compare the file read back, or the
// log rows for that file, with exact expected strings.
class TstContratos : public QObject
{
    Q_OBJECT

    std::unique_ptr<AmbienteGeracao> m_amb;
    // Points to the Aplic2013 owned by m_amb. It is set in initTestCase and is valid until
    // cleanupTestCase resets m_amb; the helpers read its frame (CdsGeral, CdsLog) and its Var*
    // fields through it.
    Aplic2013 *g = nullptr;

    // Switches the environment between the opening load and the monthly group. The month defaults
    // to "03" because the tests' data is dated around March 2013; registroDeDocumentosEmDezembro
    // passes "12".
    void grupo(bool carga, const QString &mes = u"03"_s)
    {
        m_amb->grupo(carga ? Grupos::Grupo::CargaInicial : Grupos::Grupo::Mensal, mes);
    }

    /// A contract of entity 1, signed on `assinatura`, complete unless `outros` says otherwise.
    bool contrato(const QString &codigo, const QDate &assinatura, const QVariantMap &outros = {})
    {
        // The defaults give a contract that generates without errors. CODIF 7 is the supplier init
        // inserts, VIGENF ends within 2013, and CPFLEG is the document contratoCampos expects in
        // CG_Identificacao. FLEGAL and TIPOCO are filled because the error tests show that missing
        // fields withhold the whole file.
        QVariantMap v{{u"CODIGO"_s, codigo},
                      {u"EMPRESA"_s, 1},
                      {u"CODIF"_s, 7},
                      {u"TIPOCO"_s, u"1"_s},
                      {u"DTASSI"_s, assinatura},
                      {u"VIGENF"_s, QDate(2013, 12, 31)},
                      {u"OBJETI"_s, u"REFORMA DA ESCOLA MUNICIPAL"_s},
                      {u"RESPON"_s, u"JOÃO DA SILVA"_s},
                      {u"CPFLEG"_s, u"529.982.247-25"_s},
                      {u"VALCON"_s, u"1234.56"_s},
                      {u"FLEGAL"_s, u"DISPENSA DE LICITAÇÃO"_s}};
        // QMap::insert(const QMap &) replaces the value of every key the two maps share, so
        // `outros` overrides a default, including with kNulo to empty it, and can add columns the
        // defaults lack (NUMLIC, DTPUBL, …).
        v.insert(outros);
        // Returns whether the row was written; every caller wraps the call in QVERIFY, so a failed
        // insert fails the test at the data step, not at a confusing comparison later.
        return m_amb->inserir("CONTRATOS", v);
    }

    // An amendment row of `contrato`. DATAINSC repeats the entry date. `tipo` may be a bare code
    // ("3") or a code with text ("3 - PRAZO"); the tests expect both to give the same nature, and
    // a code outside the accepted set ("8 - OUTROS") to give nature 99 and an error.
    bool aditamento(const QString &contrato, const QString &termo, const QString &tipo,
                    const QDate &lancamento, const QDate &encerramento, const QVariantMap &outros = {})
    {
        QVariantMap v{{u"CONTRATO"_s, contrato},
                      {u"TERMO"_s, termo},
                      {u"TIPOHIST"_s, tipo},
                      {u"DTLAN"_s, lancamento},
                      {u"DATAENCERRAMENTO"_s, encerramento},
                      {u"DATAINSC"_s, lancamento}};
        v.insert(outros);
        return m_amb->inserir("CONTRATOSADITAMENTO", v);
    }

    // A supplier whose name is built from its code, e.g. 7 gives "FORNECEDOR 7". An empty document
    // is stored as kNulo, leaving INSMF empty, which contratadoECertidao uses to draw the missing
    // CPF/CNPJ errors.
    bool fornecedor(int codigo, const QString &documento)
    {
        return m_amb->inserir("DESFOR", {{u"CODIF"_s, codigo},
                                         {u"NOME"_s, u"FORNECEDOR %1"_s.arg(codigo)},
                                         {u"INSMF"_s, documento.isEmpty() ? kNulo : QVariant(documento)}});
    }

    // A registration certificate of supplier `fornecedor`. Its dates are fixed at 02/01/2013 and
    // 01/07/2013, which is what the certificate files are expected to show as emission and
    // validity. Number and type are QVariants, so callers can pass free text.
    bool certidao(int id, int fornecedor, const QVariant &numero, const QVariant &tipo)
    {
        return m_amb->inserir("DESFORCRC", {{u"CODCRC"_s, id},
                                            {u"CODIF"_s, fornecedor},
                                            {u"DOCNUMCRC"_s, numero},
                                            {u"TIPOCERT_TCE"_s, tipo},
                                            {u"DATAEMICRC"_s, QDate(2013, 1, 2)},
                                            {u"DATAFIM"_s, QDate(2013, 7, 1)}});
    }

    /// An agreement of entity 1 signed in March 2013, complete unless `outros` says otherwise.
    bool convenio(int codigo, const QString &numero, const QVariantMap &outros = {})
    {
        // The defaults must match the expected fields of convenioCampos and participantes.
        // PARTICFAVOR 20 under TIPOFAVOREC "3 - MUNICIPAL" and PARTICCONC 80 under TIPOCONC "2 -
        // ESTADUAL" come out as municipal 20.00 and state 80.00. CODIF 1 is the beneficiary and
        // CODIF_CONC 2 the grantor. DATA 04/03/2013 places the agreement in the March group, and
        // DTPUB 06/03/2013 is its publication.
        QVariantMap v{{u"CONVENIO"_s, codigo},
                      {u"EMPRESA"_s, 1},
                      {u"NUMCONV"_s, numero},
                      {u"ANO"_s, u"2013"_s},
                      {u"TIPO"_s, u"2"_s},
                      {u"MODALIDADE"_s, u"1 - CONVÊNIO"_s},
                      {u"TIPOFAVOREC"_s, u"3 - MUNICIPAL"_s},
                      {u"TIPOCONC"_s, u"2 - ESTADUAL"_s},
                      {u"PARTICFAVOR"_s, u"20"_s},
                      {u"PARTICCONC"_s, u"80"_s},
                      {u"CODIF"_s, 1},
                      {u"CODIF_CONC"_s, 2},
                      {u"DATA"_s, QDate(2013, 3, 4)},
                      {u"DTVENC"_s, QDate(2013, 12, 31)},
                      {u"DTPUB"_s, QDate(2013, 3, 6)},
                      {u"ESPECIF"_s, u"CONSTRUÇÃO DE CRECHE"_s},
                      {u"VALOR"_s, u"1234.56"_s},
                      {u"NUMPARCELA"_s, 3},
                      {u"TIPOPRES"_s, u"02 - FINAL"_s},
                      {u"FUNCAO"_s, u"12"_s}};
        v.insert(outros);
        return m_amb->inserir("CADCONV", v);
    }

    /// Runs a generator; the file it saved, read back (no fields when none was saved).
    DataSet gerar(const char *tipo)
    {
        // A generator error is only printed, not turned into a failure. Several tests expect a
        // generator to refuse the file and then check the log instead.
        const QString erro = m_amb->gerar(tipo);
        if (!erro.isEmpty())
            qWarning() << tipo << erro;
        // When no file was saved, the DataSet has no fields. Tests assert fieldCount() == 0 to
        // mean that the file was withheld, and recordCount() for how many rows a saved file holds.
        return m_amb->ler(tipo);
    }

    /// The log of a file: "ERRO|description|resolver" (or "ADVERTENCIA|…"), in order.
    QStringList log(const char *tipo) const
    {
        // Log rows are matched by their ARQUIVO column against the type plus ".XML", so messages
        // of other files, or of earlier runs in the same test, are kept out. STATUS and DESCRICAO
        // are trimmed but RESOLVER is not, so expected resolvers must match exactly, including any
        // trailing text.
        const QString arquivo = QString::fromLatin1(tipo) + u".XML"_s;
        QStringList r;
        for (int i = 0; i < g->CdsLog.recordCount(); ++i) {
            const RowView l = g->CdsLog.row(i);
            if (l.asString(u"ARQUIVO").trimmed() == arquivo)
                r << l.asString(u"STATUS").trimmed() + u'|' + l.asString(u"DESCRICAO").trimmed() + u'|' +
                         l.asString(u"RESOLVER");
        }
        return r;
    }

    /// Runs `sql` (one row) as the source of a file and leaves the frame on it.
    void linha(const QString &sql, const QVariantList &valores)
    {
        // The numbering checks read the row at CdsGeral's cursor instead of running a generator,
        // so this names the file as CONTRATO.XML, creates it, and then runs the one-row query. The
        // QVERIFYs return only from this helper, not from the calling test.
        g->ArqXML = u"CONTRATO.XML"_s;
        QVERIFY(g->CRIAR_ARQ());
        g->SQL(sql, valores);
        QVERIFY(!g->CdsGeral.eof());
    }

    /// The frame's messages as "description|resolver", in order.
    QStringList mensagens() const
    {
        QStringList r;
        for (int i = 0; i < g->CdsLog.recordCount(); ++i)
            r << g->CdsLog.row(i).asString(u"DESCRICAO").trimmed() + u'|' +
                     g->CdsLog.row(i).asString(u"RESOLVER");
        return r;
    }

private slots:
    // The environment is built once for the whole class, since opening the embedded database is
    // shared by every test. The QVERIFY stops the run early when no generator could be created.
    void initTestCase()
    {
        m_amb = std::make_unique<AmbienteGeracao>();
        QVERIFY(m_amb->g);
        g = m_amb->g.get();
    }

    // The order matters. Tables are emptied before the supplier is re-inserted. CADCLI is reset to
    // TCEMT_NUMLIC 'S' and TCEMT_CONTA 'R' because contratoCampos and convenioCampos change them.
    // The output folder is removed so that a PDF created by one test does not count as present in
    // the next.
    void init()
    {
        for (const char *t : kTabelas)
            QVERIFY(m_amb->executar(u"DELETE FROM "_s + QString::fromLatin1(t)));
        QVERIFY(m_amb->executar(u"UPDATE CADCLI SET TCEMT_NUMLIC = 'S', TCEMT_CONTA = 'R'"_s));
        QDir(g->Caminho).removeRecursively();
        g->limparArquivos();
        g->iniciarExecucao();
        grupo(false);
        QVERIFY(fornecedor(7, u"04.252.011/0001-10"_s));
    }

    // Releasing the environment here also invalidates g, which must not be used afterwards.
    void cleanupTestCase() { m_amb.reset(); }

    // ------------------------------------------------------------------- the numbering

    void numeracaoContrato_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("aditivo");
        QTest::addColumn<QString>("natureza");
        QTest::addColumn<bool>("mostra");
        QTest::addColumn<QString>("contrato");
        QTest::addColumn<QString>("termo");
        QTest::addColumn<QStringList>("log");
        // Expected when the nature is not 1 but the term column is empty. The contract number in
        // it is the raw column value, not the formatted one.
        const QString semAditivo =
            u"Para Natureza de Contrato diferente de 1, o Numero do Aditivo do Contratado "
            "(Contrato: 0012/13) não pode ser vazio|"_s +
            kResolverContratos;
        // Nature 1 with an all-zero term: the contract number is padded to eleven digits and given
        // a four-digit year ("0012/13" becomes "00000000012/2013"), and no term is returned.
        QTest::newRow("original") << u"0012/13"_s << u"00000000000/13"_s << u"1"_s << true
                                  << u"00000000012/2013"_s << QString() << QStringList();
        // A valid amendment nature: both numbers are formatted the same way, "00003/13" becoming
        // "00000000003/2013".
        QTest::newRow("amendment kind 3") << u"0012/13"_s << u"00003/13"_s << u"3"_s << true
                                          << u"00000000012/2013"_s << u"00000000003/2013"_s << QStringList();
        // Nature 99 still yields both formatted numbers, but logs the invalid-type message that
        // points to the amendments tab.
        QTest::newRow("invalid kind")
            << u"0012/13"_s << u"00003/13"_s << u"99"_s << true << u"00000000012/2013"_s
            << u"00000000003/2013"_s
            << QStringList{u"Tipo de Histórico do Aditamento Inválido. (Contrato: 0012/13)|"
                           "Módulo Contas > Cadastros Auxiliares > 12 - Contratos > Aba "
                           "Aditamentos"_s};
        // Nature 2 with no term: the contract number is kept, the term stays empty, and semAditivo
        // is logged.
        QTest::newRow("amendment without term")
            << u"0012/13"_s << QString() << u"2"_s << true << u"00000000012/2013"_s << QString()
            << QStringList{semAditivo};
        // With `mostra` false the same invalid nature and empty term yield the numbers and log
        // nothing.
        QTest::newRow("problems not shown") << u"0012/13"_s << QString() << u"99"_s << false
                                            << u"00000000012/2013"_s << QString() << QStringList();
        // An amendment whose contract number is empty: both results are empty and the message asks
        // for the contract number.
        QTest::newRow("amendment of no contract")
            << QString() << u"00003/13"_s << u"3"_s << true << QString() << QString()
            << QStringList{
                   u"Para Natureza de Contrato diferente de 1, o Numero do Contrato precisa ser informado.|"_s +
                   kResolverContratos};
        // A contract numbered zero yields an empty number, without any message.
        QTest::newRow("original numbered zero")
            << u"0000/13"_s << QString() << u"1"_s << true << QString() << QString() << QStringList();
        // Traced: " 0012 7/13" gives "00000000012/2013". The leading blank is skipped, and the
        // digits after the inner blank are not part of the number.
        QTest::newRow("blank ends the number") << u" 0012 7/13"_s << u"00000000000/13"_s << u"1"_s << true
                                               << u"00000000012/2013"_s << QString() << QStringList();
        // A year already written with four digits is kept as 2013 instead of being widened a
        // second time.
        QTest::newRow("four-digit years") << u"0012/2013"_s << u"00003/2013"_s << u"4"_s << true
                                          << u"00000000012/2013"_s << u"00000000003/2013"_s << QStringList();
        // Eleven digits are the full width: the numbers pass through unchanged apart from the
        // year.
        QTest::newRow("eleven digits") << u"99999999999/13"_s << u"88888888888/13"_s << u"2"_s << true
                                       << u"99999999999/2013"_s << u"88888888888/2013"_s << QStringList();
    }
    // Drives Numeracao::VerificaCONT_NumAditivo on a one-row query whose two columns carry the raw
    // contract and term numbers, then compares the returned pair, the frame's copies and the
    // messages.
    void numeracaoContrato()
    {
        QFETCH(QString, numero);
        QFETCH(QString, aditivo);
        QFETCH(QString, natureza);
        QFETCH(bool, mostra);
        linha(u"SELECT CAST(? AS VARCHAR(20)) AS CONT_NUMERO, CAST(? AS VARCHAR(20)) AS CONT_NUMADITIVO "
              "FROM RDB$DATABASE"_s,
              {numero, aditivo});
        // Both frame fields are preset to a value no case produces, so the later QCOMPAREs prove
        // that the function overwrote them, even where the result is empty.
        g->VarContNumero = g->VarContNumAdit = u"anterior"_s;
        const Numeracao::NumeroInstrumento n = Numeracao::VerificaCONT_NumAditivo(*g, natureza, mostra);
        QTEST(n.numero, "contrato");
        QTEST(n.aditivo, "termo");
        // The frame keeps the same numbers.
        QCOMPARE(g->VarContNumero, n.numero);
        QCOMPARE(g->VarContNumAdit, n.aditivo);
        QTEST(mensagens(), "log");
    }

    // The agreement numbering. A bare number such as "15" takes its year from the ANOCONVENIO
    // column of the query, so "15" becomes "00000000015/2013".
    void numeracaoConvenio_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("aditivo");
        QTest::addColumn<QString>("natureza");
        QTest::addColumn<QString>("convenio");
        QTest::addColumn<QString>("termo");
        QTest::addColumn<QStringList>("log");
        QTest::newRow("original") << u"15"_s << u"00000000000/13"_s << u"1"_s << u"00000000015/2013"_s
                                  << QString() << QStringList();
        QTest::newRow("amendment") << u"15/2013"_s << u"00002/13"_s << u"4"_s << u"00000000015/2013"_s
                                   << u"00000000002/2013"_s << QStringList();
        // Unlike contracts, nature 99 draws no message here; only the empty term and the empty
        // agreement number are reported.
        QTest::newRow("kind 99 is not checked")
            << u"15"_s << u"00002/13"_s << u"99"_s << u"00000000015/2013"_s << u"00000000002/2013"_s
            << QStringList();
        QTest::newRow("amendment without term")
            << u"15"_s << QString() << u"5"_s << u"00000000015/2013"_s << QString()
            << QStringList{u"Para Natureza de Convênio diferente de 1, o Numero do Aditivo do Convênio "
                           u"(Convênio: 15) "
                           "não pode ser vazio|Módulo Contas > Cadastros Auxiliares > Convênio"_s};
        QTest::newRow("amendment of no agreement")
            << QString() << u"00002/13"_s << u"3"_s << QString() << QString()
            << QStringList{
                   u"Para Natureza de Convênio diferente de 1, o Numero do Convênio precisa ser informado.|"
                   "Módulo Contas > Cadastros Auxiliares > Convênios"_s};
    }
    void numeracaoConvenio()
    {
        QFETCH(QString, numero);
        QFETCH(QString, aditivo);
        QFETCH(QString, natureza);
        linha(u"SELECT CAST(? AS VARCHAR(20)) AS CONV_NUMERO, CAST(? AS VARCHAR(20)) AS CONV_NUMADITIVO, "
              "CAST('2013' AS VARCHAR(4)) AS ANOCONVENIO FROM RDB$DATABASE"_s,
              {numero, aditivo});
        // As for contracts, the preset proves that both frame fields were written.
        g->VarConvNumero = g->VarConvNumAdit = u"anterior"_s;
        const Numeracao::NumeroInstrumento n = Numeracao::VerificaCONV_NumAditivo(*g, natureza, true);
        QTEST(n.numero, "convenio");
        QTEST(n.aditivo, "termo");
        QCOMPARE(g->VarConvNumero, n.numero);
        QCOMPARE(g->VarConvNumAdit, n.aditivo);
        QTEST(mensagens(), "log");
    }

    // The loan-term numbering. Non-digits are dropped ("T-12.345" gives 12345), a number longer
    // than eleven digits keeps its last eleven ("123456789012" gives "23456789012"), and the year
    // comes from the ANO column.
    void termoComodato_data()
    {
        QTest::addColumn<QString>("termo");
        QTest::addColumn<QString>("grupoChapa");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QStringList>("log");
        QTest::newRow("term") << u"12345"_s << QString() << u"00000012345/2013"_s << QStringList();
        QTest::newRow("digits only") << u"T-12.345"_s << QString() << u"00000012345/2013"_s << QStringList();
        QTest::newRow("more than eleven digits")
            << u"123456789012"_s << QString() << u"23456789012/2013"_s << QStringList();
        // "0000012345" has five leading zeros, and the expected result is an empty number with a
        // message whose resolver is a single blank.
        QTest::newRow("first five digits zero")
            << u"0000012345"_s << QString() << QString()
            << QStringList{u"Número do Termo do Comodato não pode ser vazio| "_s};
        // With no term, the message names the asset by the Grupo/Chapa given as the second
        // argument.
        QTest::newRow("asset without term")
            << QString() << u"01/0005"_s << QString()
            << QStringList{
                   u"Número do Termo não pode ser vazio|Entre no Módulo Patrimônio > Menu Patrimônio > "
                   "Cadastro de Bens e altere o patrimônio Grupo/Chapa: 01/0005"_s};
    }
    void termoComodato()
    {
        QFETCH(QString, termo);
        QFETCH(QString, grupoChapa);
        linha(u"SELECT CAST(? AS VARCHAR(20)) AS COMD_NUMTERMO, CAST('2013' AS VARCHAR(4)) AS ANO "
              "FROM RDB$DATABASE"_s,
              {termo});
        g->VarComdNumTermo = u"anterior"_s;
        // Called with false as the last argument, yet the cases above expect messages, so that
        // flag does not silence these two.
        const QString numero = Numeracao::VerificaCOMD_NumTermo(*g, grupoChapa, false);
        QTEST(numero, "numero");
        QCOMPARE(g->VarComdNumTermo, numero);
        QTEST(mensagens(), "log");
    }

    /// The amendment in force in the period and the nature it gives, for contracts and agreements.
    void colunasDeAditamento()
    {
        // No amendment: the expected term is the zero term "00000000000/13" and the nature 1.
        QVERIFY(contrato(u"0012/13"_s, QDate(2013, 3, 5)));
        QVERIFY(contrato(u"0013/13"_s, QDate(2013, 1, 5)));
        // A "3 - PRAZO" amendment entered in March, within the period: nature 3, term 00003/13.
        QVERIFY(
            aditamento(u"0013/13"_s, u"00003/13"_s, u"3 - PRAZO"_s, QDate(2013, 3, 10), QDate(2014, 6, 30)));
        QVERIFY(contrato(u"0014/13"_s, QDate(2013, 1, 5)));
        // An amendment of kind "8 - OUTROS" yields nature 99 in the monthly group.
        QVERIFY(
            aditamento(u"0014/13"_s, u"00004/13"_s, u"8 - OUTROS"_s, QDate(2013, 2, 1), QDate(2013, 12, 31)));
        QVERIFY(contrato(u"0015/12"_s, QDate(2012, 1, 5)));
        // The amendment of 0015/12 is entered on 10/04/2013, after March. It is ignored, leaving
        // an empty term, which explains the two blanks in the expected "0015/12  1", and nature 1.
        QVERIFY(aditamento(u"0015/12"_s, u"00005/13"_s, u"2"_s, QDate(2013, 4, 10), QDate(2013, 12, 31)));
        QVERIFY(contrato(u"0016/13"_s, QDate(2013, 1, 5)));
        // Two amendments of 0016/13 in the period: the later one, entered 10/02 with kind 4, is
        // the one expected.
        QVERIFY(aditamento(u"0016/13"_s, u"00006/13"_s, u"2"_s, QDate(2013, 1, 10), QDate(2013, 12, 31)));
        QVERIFY(aditamento(u"0016/13"_s, u"00007/13"_s, u"4"_s, QDate(2013, 2, 10), QDate(2013, 12, 31)));

        // Numeracao::PreparaSQL_CONT_NUMADITIVO returns a fragment of select-list columns and its
        // parameters. The query places it between "CT.CODIGO, " and "0 AS X" without adding a
        // comma, so a non-empty fragment has to bring its own trailing separator. It is called
        // again after the group changes, because the fragment is expected to follow the group.
        auto ler = [this]() {
            const Numeracao::FragmentoSQL f = Numeracao::PreparaSQL_CONT_NUMADITIVO(*g);
            g->SQL(u"SELECT CT.CODIGO, "_s + f.sql + u"0 AS X FROM CONTRATOS CT ORDER BY CT.CODIGO"_s,
                   f.parametros);
            QStringList r;
            for (; !g->CdsGeral.eof(); g->CdsGeral.next())
                r << g->CdsGeral.asString(u"CODIGO"_s) + u' ' + g->CdsGeral.asString(u"CONT_NUMADITIVO"_s) +
                         u' ' + g->CdsGeral.asString(u"CONT_NATUREZA"_s).trimmed();
            return r;
        };
        // A missing term reads as an empty field, which is why the 0015/12 entry has two blanks
        // between its number and its nature.
        QCOMPARE(ler(), (QStringList{u"0012/13 00000000000/13 1"_s, u"0013/13 00003/13 3"_s,
                                     u"0014/13 00004/13 99"_s, u"0015/12  1"_s, u"0016/13 00007/13 4"_s}));
        // The opening load compares with <year>99: what ends within the year no longer counts.
        grupo(true);
        // In the opening load only 0013's amendment, which ends on 30/06/2014, survives. 0014 and
        // 0016, whose amendments end on 31/12/2013, fall back to an empty term and nature 1.
        QCOMPARE(ler(), (QStringList{u"0012/13 00000000000/13 1"_s, u"0013/13 00003/13 3"_s, u"0014/13  1"_s,
                                     u"0015/12  1"_s, u"0016/13  1"_s}));

        grupo(false);
        const QDate fim(2013, 12, 31);
        const struct
        {
            int codigo;
            const char *valor;
            QDate encerramento;
        } aditamentos[] = {
            {2, "100", QDate(2014, 6, 30)}, {3, "0", QDate(2014, 6, 30)}, {4, "50", fim}, {5, "0", fim}};
        QVERIFY(convenio(1, u"1"_s));
        for (const auto &a : aditamentos) {
            QVERIFY(convenio(a.codigo, QString::number(a.codigo)));
            // The term is "0000" followed by the code, so agreement 2 gets "00002/13".
            QVERIFY(m_amb->inserir("CADCONVADITAMENTO", {{u"CONVENIO"_s, a.codigo},
                                                         {u"TERMO"_s, u"0000%1/13"_s.arg(a.codigo)},
                                                         {u"DTLAN"_s, QDate(2013, 3, 1)},
                                                         {u"DATAENCERRAMENTO"_s, a.encerramento},
                                                         {u"VALOR"_s, QString::fromLatin1(a.valor)}}));
        }
        // The agreement counterpart of the fragment above, spliced in the same way before "0 AS
        // X". Agreement 1 has no amendment and expects the zero term and nature 1.
        const Numeracao::FragmentoSQL f = Numeracao::PreparaSQL_CONV_NUMADITIVO(*g);
        g->SQL(u"SELECT CV.CONVENIO, "_s + f.sql + u"0 AS X FROM CADCONV CV ORDER BY CV.CONVENIO"_s,
               f.parametros);
        QStringList r;
        for (; !g->CdsGeral.eof(); g->CdsGeral.next())
            r << g->CdsGeral.asString(u"CONV_NUMADITIVO"_s) + u' ' +
                     g->CdsGeral.asString(u"CONV_NATUREZA"_s).trimmed();
        QCOMPARE(r, (QStringList{u"00000000000/13 1"_s, u"00002/13 4"_s, u"00003/13 3"_s, u"00004/13 2"_s,
                                 u"00005/13 5"_s}));
    }

    // ------------------------------------------------------------------------- contracts

    void contratoCampos()
    {
        // The plain contract: record 0 must match every default of contrato() as formatted by the
        // generator.
        QVERIFY(contrato(u"0012/13"_s, QDate(2013, 3, 5)));
        // A contract of entity 2. recordCount() == 2 below shows that only entity 1 is generated.
        QVERIFY(contrato(u"0090/13"_s, QDate(2013, 3, 5), {{u"EMPRESA"_s, 2}})); // another entity
        // A contract through a tender whose opinion a lawyer gave, amended, with an agreement.
        QVERIFY(m_amb->inserir("CADLICITACAO", {{u"NLICITACAO"_s, 5}, {u"NUMLIC"_s, 50}}));
        // The contract's NUMLIC 5 reaches this tender through CADLICITACAO (NLICITACAO 5 to NUMLIC
        // 50). ESPECIETCE "5" is expected as MLIC_Codigo "05". The legal opinion's document type "
        // o " is expected to be read as a bar registration, whose digits give CONT_NumOAB
        // "0000012345".
        QVERIFY(m_amb->inserir("CADLIC", {{u"NUMLIC"_s, 50},
                                          {u"ESPECIETCE"_s, u"5"_s},
                                          {u"PARECERRESP"_s, u"MARIA ADVOGADA"_s},
                                          {u"PARECERRESPTPDOC"_s, u" o "_s},
                                          {u"PARECERRESPDOC"_s, u"MT 12.345"_s}}));
        // PROCLIC feeds PLIC_Numero while TCEMT_NUMLIC is 'S'; NUMLICMOD is the number used once
        // the option becomes 'M' at the end of the test.
        QVERIFY(contrato(u"0020/13"_s, QDate(2013, 1, 15),
                         {{u"NUMLIC"_s, 5}, {u"PROCLIC"_s, u"000012/13"_s}, {u"NUMLICMOD"_s, u"0007/13"_s}}));
        // The amendment moves the end to 30/06/2014, and record 1 is expected to carry that date
        // as its expiry.
        QVERIFY(
            aditamento(u"0020/13"_s, u"00003/13"_s, u"3 - PRAZO"_s, QDate(2013, 3, 10), QDate(2014, 6, 30)));
        // The agreement is tied to the contract through NUMERO. Though signed in 2012, it still
        // fills CONV_Numero, and its February amendment fills CONV_NumAditivo.
        QVERIFY(convenio(1, u"15"_s, {{u"NUMERO"_s, u"0020/13"_s}, {u"DATA"_s, QDate(2012, 5, 1)}}));
        QVERIFY(m_amb->inserir("CADCONVADITAMENTO", {{u"CONVENIO"_s, 1},
                                                     {u"TERMO"_s, u"00002/13"_s},
                                                     {u"DTLAN"_s, QDate(2013, 2, 1)},
                                                     {u"DATAENCERRAMENTO"_s, QDate(2014, 2, 1)},
                                                     {u"VALOR"_s, u"0"_s}}));
        // The user has placed this contract's document.
        QFile pdf(g->pastaNativa() + u"CONT_201303_00020.PDF"_s);
        // An empty file under the expected name is enough: 0020's own PDF is then not reported,
        // while 0012's PDF and 0020's FDMT PDF are.
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.close();

        // Records follow contract number order: 0012 first, then 0020.
        const DataSet ds = gerar("CONTRATO");
        QCOMPARE(ds.recordCount(), 2);
        AmbienteGeracao::confere(ds, 0,
                                 {{"CONT_Numero", u"00000000012/2013"_s},
                                  {"CONT_NumAditivo", QString()},
                                  {"CONT_Tipo", u"1"_s},
                                  {"CONT_Natureza", u"1"_s},
                                  {"CONT_DataAssinatura", u"05/03/2013"_s},
                                  {"CONT_DataVencimento", u"31/12/2013"_s},
                                  {"CONT_Objetivo", u"REFORMA DA ESCOLA MUNICIPAL"_s},
                                  {"CONT_NomeRespJuridico", u"JOÃO DA SILVA"_s},
                                  {"CONT_NumOAB", QString()},
                                  {"CONT_PercCaucao", u"0.00"_s},
                                  {"TMO_Codigo", u"1"_s},
                                  {"CONT_Valor", u"1234.56"_s},
                                  {"CONV_Numero", QString()},
                                  {"CONV_NumAditivo", QString()},
                                  {"PLIC_Numero", QString()},
                                  {"MLIC_Codigo", u"08"_s},
                                  {"CONT_NomeArqPDF", u"CONT_201303_00012.PDF"_s},
                                  {"CONT_NomeArqPDFFundamento", QString()},
                                  {"CONC_Numero", QString()},
                                  {"CONC_Tipo", QString()},
                                  {"CG_Identificacao", u"529.982.247-25"_s}});
        // Only the fields that differ from record 0 are checked here.
        AmbienteGeracao::confere(ds, 1,
                                 {{"CONT_Numero", u"00000000020/2013"_s},
                                  {"CONT_NumAditivo", u"00000000003/2013"_s},
                                  {"CONT_Natureza", u"3"_s},
                                  {"CONT_DataVencimento", u"30/06/2014"_s}, // the amendment's end
                                  {"CONT_NomeRespJuridico", u"MARIA ADVOGADA"_s},
                                  {"CONT_NumOAB", u"0000012345"_s},
                                  {"CONV_Numero", u"00000000015/2013"_s},
                                  {"CONV_NumAditivo", u"00000000002/2013"_s},
                                  {"PLIC_Numero", u"00000000012/2013"_s},
                                  {"MLIC_Codigo", u"05"_s},
                                  {"CONT_NomeArqPDF", u"CONT_201303_00020.PDF"_s},
                                  {"CONT_NomeArqPDFFundamento", u"FDMT_201303_00020.PDF"_s}});
        // The PDF warning; %1 is the missing file and %2 the formatted contract number.
        const QString aviso =
            u"ADVERTENCIA|Indicativo: Crie ou altere Arquivo %1 confome solicitado pelo Aplic|"
            "Contrato n.º %2"_s;
        // Only the two missing PDFs are reported, one for each contract.
        QCOMPARE(log("CONTRATO"),
                 (QStringList{aviso.arg(u"CONT_201303_00012.PDF"_s, u"00000000012/2013"_s),
                              aviso.arg(u"FDMT_201303_00020.PDF"_s, u"00000000020/2013"_s)}));
        // Documents are registered only in December.
        QSqlQuery q(m_amb->dm.Conexao());
        // No document row exists in March; registroDeDocumentosEmDezembro shows the row this table
        // gets in December.
        QVERIFY(q.exec(u"SELECT COUNT(*) FROM TCEMT_DOCDIVERSOS"_s) && q.next());
        QCOMPARE(q.value(0).toInt(), 0);

        // Tender numbers by modality.
        QVERIFY(m_amb->executar(u"UPDATE CADCLI SET TCEMT_NUMLIC = 'M'"_s));
        // With option 'M', the tender number comes from NUMLICMOD ("0007/13" gives
        // "00000000007/2013"); 0012 has no tender and stays empty.
        QCOMPARE(AmbienteGeracao::coluna(gerar("CONTRATO"), "PLIC_Numero"),
                 (QStringList{QString(), u"00000000007/2013"_s}));
    }

    void contratoVencimento()
    {
        // An amendment of value has no expiry of its own: none is sent, and none is required.
        QVERIFY(contrato(u"0032/13"_s, QDate(2013, 3, 5), {{u"VIGENF"_s, kNulo}}));
        // A value amendment ("2 - VALOR") on a contract without VIGENF: nature 2 and the expiry
        // written as "00/00/0000", with no error.
        QVERIFY(
            aditamento(u"0032/13"_s, u"00001/13"_s, u"2 - VALOR"_s, QDate(2013, 3, 8), QDate(2013, 12, 31)));
        DataSet ds = gerar("CONTRATO");
        AmbienteGeracao::confere(ds, 0,
                                 {{"CONT_Natureza", u"2"_s}, {"CONT_DataVencimento", u"00/00/0000"_s}});
        // The original contract must have one.
        QVERIFY(contrato(u"0031/13"_s, QDate(2013, 3, 5), {{u"VIGENF"_s, kNulo}}));
        // Adding one original contract without expiry withholds the whole file, so even the valid
        // 0032 is not saved.
        ds = gerar("CONTRATO");
        QCOMPARE(ds.recordCount(), 0); // withheld
        // Only errors are compared, because the PDF warnings of both contracts are also in the
        // log.
        QCOMPARE(
            log("CONTRATO").filter(u"ERRO|"_s),
            (QStringList{
                u"ERRO|Data de Vencimento do Contrato não pode ser vazia (Contrato: 00000000031/2013)|"_s +
                kResolverContratos}));
    }

    void contratoErros()
    {
        // Object and legal responsible left null and a CPFLEG of blanks, each expected to produce
        // its own message.
        QVERIFY(contrato(u"0030/13"_s, QDate(2013, 3, 5),
                         {{u"OBJETI"_s, kNulo}, {u"RESPON"_s, kNulo}, {u"CPFLEG"_s, u"  "_s}}));
        // Kind "8 - OUTROS" is invalid and is reported with the raw contract code "0030/13",
        // unlike the other messages, which use the formatted number.
        QVERIFY(
            aditamento(u"0030/13"_s, u"00009/13"_s, u"8 - OUTROS"_s, QDate(2013, 3, 1), QDate(2013, 12, 31)));
        QVERIFY(m_amb->inserir("CADLICITACAO", {{u"NLICITACAO"_s, 5}, {u"NUMLIC"_s, 50}}));
        // A tender with a legal opinion type but no name: for contract 0033 the missing legal
        // responsible points to the Compras module instead of the contracts register.
        QVERIFY(m_amb->inserir("CADLIC", {{u"NUMLIC"_s, 50}, {u"PARECERRESPTPDOC"_s, u"O"_s}}));
        QVERIFY(contrato(u"0033/13"_s, QDate(2013, 3, 6), {{u"NUMLIC"_s, 5}}));
        const DataSet ds = gerar("CONTRATO");
        // Errors withhold the file, so it has no fields at all.
        QCOMPARE(ds.fieldCount(), 0);
        const QString n = u" (Contrato: 00000000030/2013)"_s;
        // Messages come contract by contract, 0030 first, in the order the checks run, with each
        // PDF warning among them.
        QCOMPARE(
            log("CONTRATO"),
            (QStringList{
                u"ERRO|Tipo de Histórico do Aditamento Inválido. (Contrato: 0030/13)|"
                "Módulo Contas > Cadastros Auxiliares > 12 - Contratos > Aba Aditamentos"_s,
                u"ERRO|Nome do Responsável Juridico do Contrato não pode ser vazio"_s + n + u'|' +
                    kResolverContratos,
                u"ERRO|Objetivo do Contrato não pode ser vazio"_s + n + u'|' + kResolverContratos,
                u"ADVERTENCIA|Indicativo: Crie ou altere Arquivo CONT_201303_00030.PDF confome solicitado "
                u"pelo Aplic|"
                "Contrato n.º 00000000030/2013"_s,
                u"ERRO|CPF/CNPJ do responsável pela fiscalização do contrato não foi informado. - Contrato "
                u"n.º "
                "00000000030/2013|Modulo Contas > Cadastro Auxiliares > Contratos > Campo CPF Resp. Contrato."_s,
                u"ERRO|Nome do Responsável Juridico do Contrato não pode ser vazio (Contrato: "
                u"00000000033/2013)|"
                "Módulo Compras > 04 - Licitações > 04.01 - Abrir Licitação por Solicitação > Aba Parecer"_s,
                u"ADVERTENCIA|Indicativo: Crie ou altere Arquivo CONT_201303_00033.PDF confome solicitado "
                u"pelo Aplic|"
                "Contrato n.º 00000000033/2013"_s,
            }));
        // Of the seven log lines, two are warnings, so the file's status counts five records with
        // errors.
        QCOMPARE(g->arquivos().constLast().status, u"5 REGISTROS COM ERROS!"_s);
    }

    /// Which contracts each contract file takes in the opening load.
    void cargaInicialContratos()
    {
        // Supplier 8 is the contractor of every contract below and the owner of the only
        // certificate.
        QVERIFY(fornecedor(8, u"11.222.333/0001-81"_s));
        const struct
        {
            const char16_t *codigo;
            QDate assinatura;
            QDate vigencia;
        } contratos[] = {{u"0001/12", QDate(2012, 5, 1), QDate(2013, 12, 31)},
                         {u"0002/13", QDate(2013, 2, 1), QDate(2013, 12, 31)},
                         {u"0003/11", QDate(2011, 1, 1), QDate(2012, 12, 31)}};
        int id = 0;
        for (const auto &c : contratos) {
            ++id;
            const QString codigo = QString::fromUtf16(c.codigo);
            // Each contract gets VIGENF from the table and supplier 8 in place of the default 7.
            QVERIFY(contrato(codigo, c.assinatura, {{u"VIGENF"_s, c.vigencia}, {u"CODIF"_s, 8}}));
            QVERIFY(m_amb->inserir("CONTRATOS_DOTACAO", {{u"CONTRATO"_s, codigo},
                                                         {u"CODLO"_s, u"0202010"_s},
                                                         {u"CFPRO"_s, u"04.122.0001.2001"_s},
                                                         {u"CATEC"_s, u"3.3.90.30.00"_s},
                                                         {u"VALOR"_s, u"10"_s}}));
            // One apostille per contract, term "0000<n>/13", dated ten days after signing:
            // 11/05/2012, 11/02/2013 and 11/01/2011.
            QVERIFY(m_amb->inserir("CONTRATOSAPOSTILAMENTO", {{u"CONTRATO"_s, codigo},
                                                              {u"TERMO"_s, u"0000%1/13"_s.arg(id)},
                                                              {u"DTLAN"_s, c.assinatura.addDays(10)},
                                                              {u"VALOR"_s, u"1"_s}}));
        }
        // One certificate of supplier 8, type "01". The empty log at the end shows it satisfies
        // the certificate file for every contract listed.
        QVERIFY(certidao(1, 8, u"123"_s, u"01"_s));
        // Ends in December: in the opening load the contract is still the original.
        QVERIFY(aditamento(u"0001/12"_s, u"00001/13"_s, u"3"_s, QDate(2013, 1, 10), QDate(2013, 12, 15)));
        // Everything above is inserted before the group is switched, so the opening load is what
        // reads it.
        grupo(true);

        // The contract file is expected to take 0001 and 0002 but not 0003, whose term ended in
        // 2012.
        DataSet ds = gerar("CONTRATO");
        QCOMPARE(AmbienteGeracao::coluna(ds, "CONT_Numero"),
                 (QStringList{u"00000000001/2012"_s, u"00000000002/2013"_s}));
        QCOMPARE(AmbienteGeracao::coluna(ds, "CONT_Natureza"), (QStringList{u"1"_s, u"1"_s}));
        QCOMPARE(AmbienteGeracao::coluna(ds, "CONT_NumAditivo"), (QStringList{QString(), QString()}));
        // In the opening load the month part of PDF names is 99.
        QCOMPARE(AmbienteGeracao::coluna(ds, "CONT_NomeArqPDF"),
                 (QStringList{u"CONT_201399_00001.PDF"_s, u"CONT_201399_00002.PDF"_s}));
        // Each remaining file is expected to take its own set: the contractor file only 0001, the
        // certificate file 0001 and the expired 0003, and the allocation and apostille files only
        // 0001.
        QCOMPARE(AmbienteGeracao::coluna(gerar("CONTRATADO"), "CONT_Numero"),
                 QStringList{u"00000000001/2012"_s});
        QCOMPARE(AmbienteGeracao::coluna(gerar("CONTRATADO_CERTIDAO"), "CONT_Numero"),
                 (QStringList{u"00000000001/2012"_s, u"00000000003/2011"_s}));
        QCOMPARE(AmbienteGeracao::coluna(gerar("CONTRATO_DOTACAO"), "CONT_Numero"),
                 QStringList{u"00000000001/2012"_s});
        QCOMPARE(AmbienteGeracao::coluna(gerar("CONTRATO_APOSTILAMENTO"), "CONT_Numero"),
                 QStringList{u"00000000001/2012"_s});
        QCOMPARE(log("CONTRATADO_CERTIDAO"), QStringList());
    }

    /// A contract is listed once for every amendment row that meets the filter.
    void aditamentosRepetemContrato()
    {
        // Both amendments are of kind 3 and fall in March.
        QVERIFY(contrato(u"0040/13"_s, QDate(2013, 3, 2)));
        QVERIFY(aditamento(u"0040/13"_s, u"00001/13"_s, u"3"_s, QDate(2013, 3, 10), QDate(2013, 12, 31)));
        QVERIFY(aditamento(u"0040/13"_s, u"00002/13"_s, u"3"_s, QDate(2013, 3, 20), QDate(2013, 12, 31)));
        // Two rows, but both show the later term 00002: the number follows the amendment in force,
        // while the row count follows the rows joined.
        QCOMPARE(AmbienteGeracao::coluna(gerar("CONTRATADO"), "CONT_NumAditivo"),
                 (QStringList{u"00000000002/2013"_s, u"00000000002/2013"_s}));
        // The contract file repeats the contract in the same way.
        QCOMPARE(gerar("CONTRATO").recordCount(), 2);
    }

    void conveniosDoContrato()
    {
        // Agreements are tied to a contract by its code (CADCONV.NUMERO), which is no key of
        // theirs: a contract named by two agreements gives one record for each, in the order of
        // the agreements; one named by none gives a record without an agreement.
        QVERIFY(contrato(u"0050/13"_s, QDate(2013, 3, 2)));
        QVERIFY(contrato(u"0051/13"_s, QDate(2013, 3, 3)));
        QVERIFY(convenio(7, u"31"_s, {{u"NUMERO"_s, u"0050/13"_s}}));
        QVERIFY(convenio(4, u"22"_s, {{u"NUMERO"_s, u"0050/13"_s}}));
        // A reference to a contract that does not exist leaves no trace in the file.
        QVERIFY(convenio(9, u"40"_s, {{u"NUMERO"_s, u"0099/13"_s}})); // no such contract
        const DataSet ds = gerar("CONTRATO");
        // Contract 0050 appears once per agreement, agreement code 4 (number 22) before code 7
        // (number 31), and 0051 once with no agreement.
        QCOMPARE(AmbienteGeracao::coluna(ds, "CONT_Numero"),
                 (QStringList{u"00000000050/2013"_s, u"00000000050/2013"_s, u"00000000051/2013"_s}));
        QCOMPARE(AmbienteGeracao::coluna(ds, "CONV_Numero"),
                 (QStringList{u"00000000022/2013"_s, u"00000000031/2013"_s, QString()}));
    }

    void contratadoECertidao()
    {
        // TIPOCO "3" must reach both contractor files as CONT_Tipo.
        QVERIFY(contrato(u"0050/13"_s, QDate(2013, 3, 5), {{u"TIPOCO"_s, u"3"_s}}));
        // The certificate number "CRC 123/2013" is expected as its digits padded with zeros to 25
        // characters: 1232013 becomes "0000000000000000001232013".
        QVERIFY(certidao(1, 7, u"CRC 123/2013"_s, u"02"_s));
        // CG_Identificacao here is the contractor's document from DESFOR, whereas the contract
        // file shows CPFLEG.
        DataSet ds = gerar("CONTRATADO");
        AmbienteGeracao::confere(ds, 0,
                                 {{"CONT_Numero", u"00000000050/2013"_s},
                                  {"CONT_NumAditivo", QString()},
                                  {"CONT_Tipo", u"3"_s},
                                  {"CG_Identificacao", u"04.252.011/0001-10"_s}});
        ds = gerar("CONTRATADO_CERTIDAO");
        AmbienteGeracao::confere(ds, 0,
                                 {{"CONT_Numero", u"00000000050/2013"_s},
                                  {"CONT_Tipo", u"3"_s},
                                  {"CG_Identificacao", u"04.252.011/0001-10"_s},
                                  {"CCERT_Numero", u"0000000000000000001232013"_s},
                                  {"TCERT_Codigo", u"02"_s},
                                  {"CCERT_DataEmissao", u"02/01/2013"_s},
                                  {"CCERT_DataValidade", u"01/07/2013"_s}});

        // A contractor without document nor certificate, a contract without type.
        QVERIFY(fornecedor(9, QString()));
        // A contract without type whose contractor, supplier 9, has neither document nor
        // certificate.
        QVERIFY(contrato(u"0051/13"_s, QDate(2013, 3, 6), {{u"TIPOCO"_s, kNulo}, {u"CODIF"_s, 9}}));
        // The errors of 0051 withhold the contractor file, although 0050 is still valid.
        QCOMPARE(gerar("CONTRATADO").fieldCount(), 0);
        const QString tipo =
            u"ERRO|Tipo do Contrato n.º 00000000051/2013 não pode ser vazio|"_s + kResolverContratos;
        const QString cpf =
            u"ERRO|CPF/CNPJ do Contratado (Código: 9) não pode ser vazio|"_s + kResolverContratos;
        // The type error comes before the contractor's CPF/CNPJ error.
        QCOMPARE(log("CONTRATADO"), (QStringList{tipo, cpf}));
        QCOMPARE(gerar("CONTRATADO_CERTIDAO").fieldCount(), 0);
        // The certificate file reports, in this order, the missing certificate code, the CPF/CNPJ,
        // the certificate type (pointing to the suppliers register) and the contract type.
        QCOMPARE(log("CONTRATADO_CERTIDAO"),
                 (QStringList{
                     u"ERRO|O Código da Certidão do Contratado (Código: 9) não pode ser vazio|"_s +
                         kResolverContratos,
                     cpf,
                     u"ERRO|Tipo de Certidão do Contratado (Código: 9) não pode ser vazio|Módulo Contas > "
                     "Cadastros Auxiliares > 3 - Fornecedores > Certidão de Regsitro Cadastral do "
                     "Fornecedor"_s,
                     tipo}));
    }

    void dotacao()
    {
        QVERIFY(contrato(u"0060/13"_s, QDate(2013, 3, 5)));
        // The first allocation. Traced: CFPRO "04.122.0001.2001" gives function 04, subfunction
        // 122, program 0001 and action "2001" widened to "02001". CATEC "3.3.90.30.00" gives the
        // five expense codes 3, 3, 90, 30 and 00. VALOR "500.1" is written as "500.10".
        QVERIFY(m_amb->inserir("CONTRATOS_DOTACAO", {{u"CONTRATO"_s, u"0060/13"_s},
                                                     {u"CODLO"_s, u"0202010"_s},
                                                     {u"CFPRO"_s, u"04.122.0001.2001"_s},
                                                     {u"CATEC"_s, u"3.3.90.30.00"_s},
                                                     {u"VALOR"_s, u"500.1"_s}}));
        // The second allocation has no VALOR, which is written as "0.00". Its last expense group,
        // 99, becomes SELDE_Codigo.
        QVERIFY(m_amb->inserir("CONTRATOS_DOTACAO", {{u"CONTRATO"_s, u"0060/13"_s},
                                                     {u"CODLO"_s, u"0203010"_s},
                                                     {u"CFPRO"_s, u"12.361.0010.1010"_s},
                                                     {u"CATEC"_s, u"4.4.90.51.99"_s}}));
        const DataSet ds = gerar("CONTRATO_DOTACAO");
        QCOMPARE(ds.recordCount(), 2);
        AmbienteGeracao::confere(ds, 0,
                                 {{"CONT_Numero", u"00000000060/2013"_s},
                                  {"CONT_Tipo", u"1"_s},
                                  {"ORG_Codigo", u"02"_s},
                                  {"UNOR_Codigo", u"001"_s},
                                  {"FN_Codigo", u"04"_s},
                                  {"SFN_Codigo", u"122"_s},
                                  {"PRG_Codigo", u"0001"_s},
                                  {"PRAT_Numero", u"02001"_s},
                                  {"CTEC_Codigo", u"3"_s},
                                  {"NDESP_Codigo", u"3"_s},
                                  {"MDAP_Codigo", u"90"_s},
                                  {"ELDE_Codigo", u"30"_s},
                                  {"SELDE_Codigo", u"00"_s},
                                  {"CONTD_NaturezaValor", u"1"_s},
                                  {"CONTD_Valor", u"500.10"_s}});
        AmbienteGeracao::confere(ds, 1,
                                 {{"ORG_Codigo", u"03"_s},
                                  {"PRAT_Numero", u"01010"_s},
                                  {"SELDE_Codigo", u"99"_s},
                                  {"CONTD_Valor", u"0.00"_s}});
    }

    void apostilamento()
    {
        // The contract with two apostilles; only the one of 15/03/2013 falls in March.
        QVERIFY(contrato(u"0060/13"_s, QDate(2013, 1, 10)));
        // Its apostille is dated March, yet the single expected record shows it is left out.
        QVERIFY(contrato(u"0061/12"_s, QDate(2012, 1, 10))); // signed in an earlier year
        const struct
        {
            const char16_t *contrato;
            const char16_t *termo;
            QDate data;
        } apostilas[] = {{u"0060/13", u"00001/13", QDate(2013, 3, 15)},
                         {u"0060/13", u"00002/13", QDate(2013, 4, 15)},
                         {u"0061/12", u"00003/13", QDate(2013, 3, 15)}};
        for (const auto &a : apostilas)
            QVERIFY(m_amb->inserir("CONTRATOSAPOSTILAMENTO", {{u"CONTRATO"_s, QString::fromUtf16(a.contrato)},
                                                              {u"TERMO"_s, QString::fromUtf16(a.termo)},
                                                              {u"DTLAN"_s, a.data},
                                                              {u"VALOR"_s, u"99.9"_s}}));
        // The PDF name is taken from the apostille's term number and the month: 00001/13 gives
        // CONTA_201303_00001.PDF.
        const DataSet ds = gerar("CONTRATO_APOSTILAMENTO");
        QCOMPARE(ds.recordCount(), 1);
        AmbienteGeracao::confere(ds, 0,
                                 {{"CONT_Numero", u"00000000060/2013"_s},
                                  {"CONT_NumAditivo", QString()},
                                  {"CONT_Tipo", u"1"_s},
                                  {"CONTA_Numero", u"00000000001/2013"_s},
                                  {"CONTA_Data", u"15/03/2013"_s},
                                  {"CONTA_NomeArqPDF", u"CONTA_201303_00001.PDF"_s},
                                  {"CONTA_Valor", u"99.90"_s}});
        // The warning names the contract by its raw code "0060/13".
        QCOMPARE(log("CONTRATO_APOSTILAMENTO"),
                 QStringList{u"ADVERTENCIA|Indicativo: Crie ou altere Arquivo CONTA_201303_00001.PDF confome "
                             "solicitado pelo Aplic|Contrato n.º 0060/13"_s});
    }

    void publicacaoContrato()
    {
        // Published in March, with type 2 passed through as CONT_Tipo.
        QVERIFY(contrato(u"0012/13"_s, QDate(2013, 3, 5),
                         {{u"TIPOCO"_s, u"2"_s},
                          {u"DTPUBL"_s, QDate(2013, 3, 7)},
                          {u"VEICPUB"_s, u"DIÁRIO OFICIAL DE CONTAS"_s}}));
        // Published in February; its amendment, in March.
        QVERIFY(contrato(u"0013/13"_s, QDate(2013, 2, 5),
                         {{u"DTPUBL"_s, QDate(2013, 2, 7)}, {u"VEICPUB"_s, u"JORNAL A GAZETA"_s}}));
        // The amendment's DTPUBLICACAO in March is what brings 0013 into the March file. The
        // record carries the amendment number but keeps the contract's publication date,
        // 07/02/2013.
        QVERIFY(aditamento(u"0013/13"_s, u"00001/13"_s, u"3"_s, QDate(2013, 3, 1), QDate(2013, 12, 31),
                           {{u"DTPUBLICACAO"_s, QDate(2013, 3, 3)}}));
        // Published in February with no amendment: not in the March file.
        QVERIFY(contrato(u"0014/13"_s, QDate(2013, 2, 5), {{u"DTPUBL"_s, QDate(2013, 2, 7)}}));
        DataSet ds = gerar("PUBLICACAO_CONTRATO");
        QCOMPARE(ds.recordCount(), 2);
        AmbienteGeracao::confere(ds, 0,
                                 {{"CONT_Numero", u"00000000012/2013"_s},
                                  {"CONT_Tipo", u"2"_s},
                                  {"PCONT_Data", u"07/03/2013"_s},
                                  {"PCONT_Tipo", u"1"_s},
                                  {"PCONT_NomeArqPDF", u"PCONT_201303_01213.PDF"_s},
                                  {"PCONT_VeicComunicacao", u"DIÁRIO OFICIAL DE CONTAS"_s}});
        AmbienteGeracao::confere(ds, 1,
                                 {{"CONT_Numero", u"00000000013/2013"_s},
                                  {"CONT_NumAditivo", u"00000000001/2013"_s},
                                  {"PCONT_Data", u"07/02/2013"_s}});
        // Only the first log line is fixed: the missing PDF of 0012, named by its raw code.
        QCOMPARE(
            log("PUBLICACAO_CONTRATO").first(),
            u"ADVERTENCIA|Indicativo: Crie ou altere Arquivo PCONT_201303_01213.PDF confome solicitado pelo "
            "Aplic|Contrato n.º 0012/13"_s);

        // Published in March but with no VEICPUB, which withholds the file.
        QVERIFY(contrato(u"0070/13"_s, QDate(2013, 3, 1), {{u"DTPUBL"_s, QDate(2013, 3, 2)}}));
        QCOMPARE(gerar("PUBLICACAO_CONTRATO").fieldCount(), 0);
        QCOMPARE(
            log("PUBLICACAO_CONTRATO").filter(u"ERRO|"_s),
            QStringList{u"ERRO|Veículo de Publicação do Contrato não foi informado (Contrato n.º 0070/13)|"
                        "Módulo Contas > Cadastros Auxiliares > 12 - Contratos > Aba Aditamentos"_s});
    }

    void registroDeDocumentosEmDezembro()
    {
        // December, monthly group.
        grupo(false, u"12"_s);
        QVERIFY(contrato(u"0012/13"_s, QDate(2013, 12, 5)));
        // Generating the contract file in December also writes a row to TCEMT_DOCDIVERSOS.
        QCOMPARE(gerar("CONTRATO").recordCount(), 1);
        QSqlQuery q(m_amb->dm.Conexao());
        // Expected: the formatted number, year 2013, month 12, the PDF name DD_201312_00012 and
        // the MENSAL type; exactly one row.
        QVERIFY(q.exec(u"SELECT DD_NUMERO, DD_EXERCICIO, DD_MESCOMPETENCIA, DD_NOMEARQPDF, TIPO "
                       "FROM TCEMT_DOCDIVERSOS"_s));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), u"00000000012/2013"_s);
        QCOMPARE(q.value(1).toString(), u"2013"_s);
        QCOMPARE(q.value(2).toInt(), 12);
        QCOMPARE(q.value(3).toString(), u"DD_201312_00012"_s);
        QCOMPARE(q.value(4).toString(), u"MENSAL"_s);
        QVERIFY(!q.next());
        // The generator counts that document.
        QCOMPARE(g->QtdDocGerado, 1);
    }

    // ------------------------------------------------------------------------ agreements

    void convenioCampos()
    {
        // Bank account 31. With option 'R', CCBCO_Numero is expected to be this code, 31; with
        // 'C', the CONTAC number. CLASSPI 0 is expected to give account type 3.
        QVERIFY(m_amb->inserir("DESCON", {{u"CONTA"_s, 31},
                                          {u"EMPRESA"_s, 1},
                                          {u"BANCO"_s, u"001"_s},
                                          {u"AGENCIA"_s, u"1234-5"_s},
                                          {u"CONTAC"_s, u"12345-6"_s},
                                          {u"BALCO"_s, u"31130100000"_s},
                                          {u"CLASSPI"_s, 0}}));
        // Law 123 of entity 1; the agreement's LEGISLACAONUM "LEI 00123/13" is expected as
        // LEI_Numero "00123/2013".
        QVERIFY(m_amb->inserir("TCEMT_LEI", {{u"EMPRESA"_s, 1}, {u"LEI_NUMERO"_s, 123}}));
        // With a NUMOBRA, CONV_Obra is expected as "S"; the 2012 agreement, which has none, gets
        // "N".
        QVERIFY(convenio(1, u"15"_s,
                         {{u"CONTA"_s, 31}, {u"LEGISLACAONUM"_s, u"LEI 00123/13"_s}, {u"NUMOBRA"_s, 7}}));
        // An amendment of an older agreement, reducing its value.
        QVERIFY(convenio(2, u"9"_s,
                         {{u"ANO"_s, u"2012"_s},
                          {u"MODALIDADE"_s, u"2 - CONTRATO DE REPASSE"_s},
                          {u"TIPO"_s, u"5"_s},
                          {u"DATA"_s, QDate(2012, 5, 1)}}));
        // A reduction of 100 entered on 20/03/2013. Its date serves as both signature and
        // publication, its DESCRICAO as the object, and its negative value yields
        // CONV_TipoAditivoValor 2.
        QVERIFY(m_amb->inserir("CADCONVADITAMENTO", {{u"CONVENIO"_s, 2},
                                                     {u"TERMO"_s, u"00001/13"_s},
                                                     {u"DTLAN"_s, QDate(2013, 3, 20)},
                                                     {u"DATAENCERRAMENTO"_s, QDate(2013, 12, 31)},
                                                     {u"VALOR"_s, u"-100"_s},
                                                     {u"DESCRICAO"_s, u"SUPRESSÃO DE VALOR"_s}}));
        // The 2012 agreement itself is outside the period; only its amendment is in the file.
        DataSet ds = gerar("CONVENIO");
        QCOMPARE(ds.recordCount(), 2);
        // The agreements first, then the amendments: the agreement 15/2013 is record 1 and the
        // amendment of 9/2012 record 2, which number their documents.
        AmbienteGeracao::confere(ds, 0,
                                 {{"CONV_Numero", u"00000000015/2013"_s},
                                  {"CONV_NumAditivo", QString()},
                                  {"CONV_Natureza", u"1"_s},
                                  {"CONV_Tipo", u"2"_s},
                                  {"CONV_Modalidade", u"1"_s},
                                  {"CONV_ParticFederal", u"0.00"_s},
                                  {"CONV_ParticEstadual", u"80.00"_s},
                                  {"CONV_ParticMunicipal", u"20.00"_s},
                                  {"CONV_ParticNaoGovernamental", u"0.00"_s},
                                  {"TMO_Codigo", u"1"_s},
                                  {"CONV_DataAssinatura", u"04/03/2013"_s},
                                  {"CONV_DataVencimento", u"31/12/2013"_s},
                                  {"CONV_Objetivo", u"CONSTRUÇÃO DE CRECHE"_s},
                                  {"CONV_DataPublicacao", u"06/03/2013"_s},
                                  {"CONV_TipoAditivoValor", QString()},
                                  {"CONV_Valor", u"1234.56"_s},
                                  {"CONV_NumParcela", u"3"_s},
                                  {"CONV_TipoPrestacaoContas", u"02"_s},
                                  {"CONV_NomeArqPDF", u"CONV_201303_00001.PDF"_s},
                                  {"BCO_Codigo", u"001"_s},
                                  {"AGN_Codigo", u"1234-5"_s},
                                  {"CCBCO_Numero", u"31"_s},
                                  {"CCBCO_Tipo", u"3"_s},
                                  {"LEI_Numero", u"00123/2013"_s},
                                  {"CONV_Obra", u"S"_s},
                                  {"CONV_AreaAplicacao", u"12"_s}});
        // The amendment record leaves expiry, number of installments and law empty.
        AmbienteGeracao::confere(ds, 1,
                                 {{"CONV_Numero", u"00000000009/2012"_s},
                                  {"CONV_NumAditivo", u"00000000001/2013"_s},
                                  {"CONV_Natureza", u"2"_s},
                                  {"CONV_Tipo", u"1"_s},
                                  {"CONV_DataAssinatura", u"20/03/2013"_s},
                                  {"CONV_DataVencimento", QString()},
                                  {"CONV_Objetivo", u"SUPRESSÃO DE VALOR"_s},
                                  {"CONV_DataPublicacao", u"20/03/2013"_s},
                                  {"CONV_TipoAditivoValor", u"2"_s},
                                  {"CONV_Valor", u"-100.00"_s},
                                  {"CONV_NumParcela", QString()},
                                  {"CONV_NomeArqPDF", u"CONV_201303_00002.PDF"_s},
                                  {"CCBCO_Tipo", u"3"_s},
                                  {"LEI_Numero", QString()},
                                  {"CONV_Obra", u"N"_s}});
        // The warning carries the full path g->Caminho + "MENSAL\\…", so it changes with the
        // output folder; %1 is the record number and %2 the agreement number as stored.
        const QString aviso = u"ADVERTENCIA|Arquivo "_s + g->Caminho +
                              u"MENSAL\\CONV_201303_%1.PDF referente ao texto de Convênio não encontrado "
                              "(Convênio n.º %2)|"_s +
                              kResolverConvenios;
        QCOMPARE(log("CONVENIO"),
                 (QStringList{aviso.arg(u"00001"_s, u"15"_s), aviso.arg(u"00002"_s, u"9"_s)}));

        // The complete account number, and a type the user chose for the account.
        QVERIFY(m_amb->executar(u"UPDATE CADCLI SET TCEMT_CONTA = 'C'"_s));
        // Option 'C' writes the full account number, and CLASSPI 2 is expected as CCBCO_Tipo 2.
        QVERIFY(m_amb->executar(u"UPDATE DESCON SET CLASSPI = 2"_s));
        ds = gerar("CONVENIO");
        AmbienteGeracao::confere(ds, 0, {{"CCBCO_Numero", u"12345-6"_s}, {"CCBCO_Tipo", u"2"_s}});
    }

    void convenioErros()
    {
        // Five fields emptied at once: modality, expiry, publication, object and application area.
        QVERIFY(convenio(1, u"20"_s,
                         {{u"MODALIDADE"_s, kNulo},
                          {u"DTVENC"_s, kNulo},
                          {u"DTPUB"_s, kNulo},
                          {u"ESPECIF"_s, kNulo},
                          {u"FUNCAO"_s, kNulo}}));
        // Four of the five draw errors and the file is withheld.
        QCOMPARE(gerar("CONVENIO").fieldCount(), 0);
        const QString n = u" (Convênio n.º 20)|"_s + kResolverConvenios;
        // Messages in check order, with the PDF warning falling between the object and the area of
        // application.
        QCOMPARE(log("CONVENIO"),
                 (QStringList{
                     u"ERRO|Modalidade do Convênio não Informado"_s + n,
                     u"ERRO|Data de Encerramento não Informado"_s + n,
                     u"ERRO|Data de Publicação do Convênio não Informado"_s + n,
                     u"ERRO|Objetivo do Convênio não Informado"_s + n,
                     u"ADVERTENCIA|Arquivo "_s + g->Caminho +
                         u"MENSAL\\CONV_201303_00001.PDF referente ao texto de Convênio não encontrado"_s + n,
                     u"ERRO|Área de Aplicação do Convênio não Informado"_s + n}));
    }

    void participantes()
    {
        // Supplier 1 is the default beneficiary, 2 the default grantor, and 3 has a CPF.
        QVERIFY(fornecedor(1, u"11.222.333/0001-81"_s));
        QVERIFY(fornecedor(2, u"03.507.415/0001-44"_s));
        QVERIFY(fornecedor(3, u"529.982.247-25"_s));
        QVERIFY(convenio(1, u"15"_s));
        // Modality "2" and beneficiary 3; record 3 below shows that its share fields stay empty.
        QVERIFY(convenio(2, u"16"_s, {{u"MODALIDADE"_s, u"2"_s}, {u"CODIF"_s, 3}}));
        // Signed in April, so it is outside March: two agreements with two participants each give
        // the four records.
        QVERIFY(convenio(3, u"17"_s, {{u"DATA"_s, QDate(2013, 4, 1)}})); // signed in April
        DataSet ds = gerar("PARTICIPANTE_CONVENIO");
        QCOMPARE(ds.recordCount(), 4);
        // The grantor, then the beneficiary; the value is the share of the whole amount.
        AmbienteGeracao::confere(ds, 0,
                                 {{"CONV_Numero", u"00000000015/2013"_s},
                                  {"CONV_NumAditivo", QString()},
                                  {"CG_Identificacao", u"03.507.415/0001-44"_s},
                                  {"PCONV_PercParticip", u"80.00"_s},
                                  {"PCONV_ValorParticip", u"987.65"_s}});
        AmbienteGeracao::confere(ds, 1,
                                 {{"CG_Identificacao", u"11.222.333/0001-81"_s},
                                  {"PCONV_PercParticip", u"20.00"_s},
                                  {"PCONV_ValorParticip", u"246.91"_s}});
        AmbienteGeracao::confere(ds, 3,
                                 {{"CONV_Numero", u"00000000016/2013"_s},
                                  {"CG_Identificacao", u"529.982.247-25"_s},
                                  {"PCONV_PercParticip", QString()},
                                  {"PCONV_ValorParticip", QString()}});

        // Certificates: the beneficiary has "CRC 55" of type "01", the grantor "77" of type "12"
        // and "78" of type "13".
        QVERIFY(certidao(1, 1, u"CRC 55"_s, u"01"_s));
        QVERIFY(certidao(2, 2, u"77"_s, u"12"_s));
        QVERIFY(certidao(3, 2, u"78"_s, u"13"_s));
        // Removing agreement 2 leaves only agreement 15, whose grantor's certificates come before
        // the beneficiary's.
        QVERIFY(m_amb->executar(u"DELETE FROM CADCONV WHERE CONVENIO = 2"_s));
        ds = gerar("PARTICIPANTE_CONVENIO_CERTIDAO");
        QCOMPARE(AmbienteGeracao::coluna(ds, "CG_Identificacao"),
                 (QStringList{u"03.507.415/0001-44"_s, u"03.507.415/0001-44"_s, u"11.222.333/0001-81"_s}));
        // Here certificate numbers pass through as text, unlike the padded digits of the
        // contractor certificate file.
        QCOMPARE(AmbienteGeracao::coluna(ds, "PCONVC_Numero"), (QStringList{u"77"_s, u"78"_s, u"CRC 55"_s}));
        // Type "12" is kept, "13" comes out empty and "01" becomes "1".
        QCOMPARE(AmbienteGeracao::coluna(ds, "TCERT_Codigo"), (QStringList{u"12"_s, QString(), u"1"_s}));
        AmbienteGeracao::confere(ds, 2,
                                 {{"CONV_Numero", u"00000000015/2013"_s},
                                  {"PCONVC_Numero", u"CRC 55"_s},
                                  {"PCONVC_DataEmissao", u"02/01/2013"_s},
                                  {"PCONVC_DataValidade", u"01/07/2013"_s}});
    }

    void prestacaoDeContas()
    {
        // A granted aid signed in March, one signed in January and amended in March, and an
        // agreement of another kind.
        QVERIFY(convenio(1, u"21"_s, {{u"TIPO"_s, u"4"_s}}));
        // Agreement 22: TIPO 5, signed in January; its March amendment is expected to appear in
        // CONV_NumAditivo.
        QVERIFY(convenio(2, u"22"_s, {{u"TIPO"_s, u"5"_s}, {u"DATA"_s, QDate(2013, 1, 3)}}));
        QVERIFY(m_amb->inserir("CADCONVADITAMENTO", {{u"CONVENIO"_s, 2},
                                                     {u"TERMO"_s, u"00001/13"_s},
                                                     {u"DTLAN"_s, QDate(2013, 3, 2)},
                                                     {u"DATAENCERRAMENTO"_s, QDate(2013, 12, 31)},
                                                     {u"VALOR"_s, u"0"_s}}));
        // TIPO 1 is the kind left out of the accounts file.
        QVERIFY(convenio(3, u"23"_s, {{u"TIPO"_s, u"1"_s}}));
        for (int c = 1; c <= 3; ++c) {
            // Each agreement gets a commitment 500+c of 300.5, a payment on 25/03/2013 and an
            // accounts document with origin 2 and protocol "PROT-7<c>".
            QVERIFY(m_amb->inserir("DESPES",
                                   {{u"PKEMP"_s, 500 + c}, {u"CONVENIO"_s, c}, {u"VADEM"_s, u"300.5"_s}}));
            QVERIFY(m_amb->inserir(
                "DESSUB", {{u"PKEMP"_s, 500 + c}, {u"NUMSUB"_s, 1}, {u"DTPAG"_s, QDate(2013, 3, 25)}}));
            QVERIFY(m_amb->inserir("DESPESPRESTACAO",
                                   {{u"PRESTACAO"_s, c}, {u"PKEMP"_s, 500 + c}, {u"NUMSUB"_s, 1}}));
            QVERIFY(m_amb->inserir("DESPESPRESTACAODOC", {{u"PRESTACAO"_s, c},
                                                          {u"ORIGEM"_s, u"2"_s},
                                                          {u"DOCUM"_s, u"PROT-7%1"_s.arg(c)},
                                                          {u"TOTAL"_s, u"300.5"_s}}));
        }
        // Traced for agreement 21: the protocol "PROT-71" keeps its digits, giving
        // "00000000071/2013". The date is the payment's 25/03/2013, and the value 300.5 is written
        // as "300.50".
        DataSet ds = gerar("PRESTACAO_CONTAS_CONVENIO");
        QCOMPARE(AmbienteGeracao::coluna(ds, "CONV_Numero"),
                 (QStringList{u"00000000021/2013"_s, u"00000000022/2013"_s}));
        AmbienteGeracao::confere(ds, 0,
                                 {{"CONV_NumAditivo", QString()},
                                  {"PCCONV_NumParcela", u"1"_s},
                                  {"PCCONV_Data", u"25/03/2013"_s},
                                  {"PCCONV_OrigemRecurso", u"2"_s},
                                  {"PCCONV_NumProtocolo", u"00000000071/2013"_s},
                                  {"PCCONV_NumOficioEncamin", QString()},
                                  {"PCCONV_DataOficioEncamin", u"00/00/0000"_s},
                                  {"PCCONV_Valor", u"300.50"_s},
                                  {"PCCONV_Aprovada", u"S"_s},
                                  {"PCCONV_MotivoNaoAprovacao", QString()},
                                  {"PCCONV_Providencias", QString()},
                                  {"PCCONV_RendimentoAplicacao", u"0.00"_s}});
        AmbienteGeracao::confere(ds, 1, {{"CONV_NumAditivo", u"00000000001/2013"_s}});

        // Removing the origin of agreement 21's document withholds the whole file.
        QVERIFY(m_amb->executar(u"UPDATE DESPESPRESTACAODOC SET ORIGEM = NULL WHERE PRESTACAO = 1"_s));
        QCOMPARE(gerar("PRESTACAO_CONTAS_CONVENIO").fieldCount(), 0);
        QCOMPARE(
            log("PRESTACAO_CONTAS_CONVENIO"),
            QStringList{
                u"ERRO|Origem do Recurso do da Prestação do Convênio não pode ser vazia (Convênio n.º 21)|"
                "Módulo Contas > Prestação de Contas > AUX/SUBVENÇÃO/CONTRIBUIÇÕES - CONCEDIDOS > "
                "Prestação de Contas "_s});
    }

    void publicacaoConvenio()
    {
        QVERIFY(convenio(1, u"15"_s));
        // Published in April, outside March.
        QVERIFY(convenio(2, u"16"_s, {{u"DTPUB"_s, QDate(2013, 4, 2)}}));
        const DataSet ds = gerar("PUBLICACAO_CONVENIO");
        QCOMPARE(ds.recordCount(), 1);
        // An agreement with no vehicle of its own is expected as "NÃO CONSTA".
        AmbienteGeracao::confere(ds, 0,
                                 {{"CONV_Numero", u"00000000015/2013"_s},
                                  {"CONV_NumAditivo", QString()},
                                  {"PCONV_Data", u"06/03/2013"_s},
                                  {"PCONV_Tipo", u"1"_s},
                                  {"PCONV_VeicComunicacao", u"NÃO CONSTA"_s}});
    }

    // ------------------------------------------------------------------------- consortia

    void consorcios()
    {
        // Entity 1: 510340 started in 2012 with no end, 510840 ended in 2012, 510760 starts on
        // 10/03/2013, and 510790 ends on 20/03/2013. The entity 2 row falls in March too, so it
        // checks the entity filter.
        const struct
        {
            int empresa;
            const char16_t *municipio;
            QDate inicio;
            QDate fim;
        } consorcios[] = {{1, u"510340", QDate(2012, 5, 1), QDate()},
                          {1, u"510840", QDate(2011, 1, 1), QDate(2012, 6, 30)},
                          {1, u"510760", QDate(2013, 3, 10), QDate()},
                          {1, u"510790", QDate(2010, 1, 1), QDate(2013, 3, 20)},
                          {2, u"510625", QDate(2013, 3, 11), QDate(2013, 3, 21)}};
        // An invalid (default) end date becomes kNulo, leaving DATAFIM empty for open memberships.
        for (const auto &c : consorcios)
            QVERIFY(m_amb->inserir("TCEMT_CONSORCIO",
                                   {{u"EMPRESA"_s, c.empresa},
                                    {u"CODIGOMUNICIPIO"_s, QString::fromUtf16(c.municipio)},
                                    {u"DATAINICIO"_s, c.inicio},
                                    {u"DATAFIM"_s, c.fim.isValid() ? QVariant(c.fim) : kNulo}}));
        // The opening load: every consortium the municipality is in when the year begins.
        grupo(true);
        // The opening load is expected to list 510790, 510340 and 510760, ordered by start date,
        // but not 510840 or the other entity's municipality.
        QCOMPARE(AmbienteGeracao::coluna(gerar("CONSORCIO_MUNICIPIOS_INICIO"), "CMI_CodigoMunicipio"),
                 (QStringList{u"510790"_s, u"510340"_s, u"510760"_s}));
        grupo(false);
        // In March the start file takes only 510760, which began on 10/03.
        DataSet ds = gerar("CONSORCIO_MUNICIPIOS_INICIO");
        QCOMPARE(ds.recordCount(), 1);
        AmbienteGeracao::confere(ds, 0,
                                 {{"CMI_CodigoMunicipio", u"510760"_s}, {"CMI_DataInicio", u"10/03/2013"_s}});
        // And the end file takes only 510790, ending on 20/03; entity 2's row is in neither.
        ds = gerar("CONSORCIO_MUNICIPIOS_FIM");
        QCOMPARE(ds.recordCount(), 1);
        AmbienteGeracao::confere(ds, 0,
                                 {{"CMI_CodigoMunicipio", u"510790"_s},
                                  {"CMI_DataInicio", u"01/01/2010"_s},
                                  {"CMF_DataFim", u"20/03/2013"_s}});
    }

    // ------------------------------------------------------------------------------ demo

    /// The demo installation gives every file of this domain records, without errors, in the
    /// opening load and in every month.
    void demoComRegistros()
    {
        // The temporary folder, with the demo installation and the output, is removed when dir
        // goes out of scope.
        QTemporaryDir dir;
        Demo::Opcoes o;
        o.pasta = dir.path() + u"/demo"_s;
        // An empty string means the installation was created.
        QCOMPARE(Demo::criarInstalacao(o), QString());
        // The program folder is pointed at the demo and set back at the end of the test, so later
        // tests use the environment's installation again.
        Programa::definirPasta(o.pasta);
        {
            MensageiroGravado msgs;
            TDM dm(msgs, u"contratos_demo"_s);
            QVERIFY(dm.conectar());
            Aplic2013 d(dm, msgs);
            d.Caminho = dir.path() + u"/saida/"_s;
            d.Ano = u"2013"_s;
            d.Entidade = u"1"_s;
            d.iniciarExecucao();
            // Month 0 is the opening load, written as month "99"; months 1 to 12 are written with
            // two digits, "01" to "12".
            for (int mes = 0; mes <= 12; ++mes) {
                const bool carga = mes == 0;
                const Grupos::Grupo grupo = carga ? Grupos::Grupo::CargaInicial : Grupos::Grupo::Mensal;
                d.definirGrupo(grupo);
                d.Mes = carga ? u"99"_s : QString::number(mes).rightJustified(2, u'0');
                // The native folder of each group and month is created before any generator writes
                // to it.
                QDir().mkpath(d.pastaNativa());
                for (const Layouts::Layout &l : Layouts::todos()) {
                    // Only this domain's layouts that belong to the current group are run.
                    if (l.dominio != Layouts::Dominio::Contrato || !l.grupos.testFlag(grupo))
                        continue;
                    Geradores::porNome(QString(l.arquivo))->gerar(d);
                    // Each run appends to d.arquivos(), so the last entry is the file just
                    // generated; on failure the message names the folder type and the file.
                    QVERIFY2(d.arquivos().constLast().registros.toInt() > 0,
                             qPrintable(d.TipoPasta + u'/' + QString(l.arquivo)));
                }
            }
            // No error in any of the runs.
            QCOMPARE(d.ErrosGeral, 0);
            // The expected 165 files are written as 9 for the opening load plus 13 for each of the
            // 12 months.
            QCOMPARE(d.arquivos().size(), 9 + 12 * 13);
        }
        Programa::definirPasta(m_amb->inst.pastaPrograma());
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication. Because the class with Q_OBJECT
// lives in this .cpp, its moc output is included below.
QTEST_GUILESS_MAIN(TstContratos)
#include "tst_contratos.moc"
