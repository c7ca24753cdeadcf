// The court's reference tables: the samples in db/referencia, finding a table without regard to
// case, loading it, and the generators' code lookups.

#include "platform/DataPacketWriter.h"
#include "platform/DataSet.h"
#include "shell/TabelasTribunal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Root of the sample tables, taken from the source-tree path fixed at build time, so the tests
// read the tracked files in place and copy one only when they need a different name on disk.
QString amostras()
{
    return QStringLiteral(TCEMT_SOURCE_DIR) + u"/db/referencia"_s;
}

// QVERIFY in a void helper returns only from the helper on failure; the test is marked failed, but
// the caller's remaining steps still run.
void copiar(const QString &tabela, const QString &destino)
{
    QVERIFY(QFile::copy(amostras() + u'/' + tabela, destino));
}

} // namespace

class TstTabelas : public QObject
{
    Q_OBJECT

private slots:
    void amostrasDeTodasAsTabelas_data();
    void amostrasDeTodasAsTabelas();
    void pastaTemExatamenteAsTabelasConhecidas();
    void achaSemDiferencaDeMaiusculas_data();
    void achaSemDiferencaDeMaiusculas();
    void tabelaAusenteOuDanificada();
    void consultaDeCodigos();
    void consultaComFiltro();
};

// Each row names a table as spelled on disk, its key field, and the further columns the code reads
// from it; an empty list checks only the key.
void TstTabelas::amostrasDeTodasAsTabelas_data()
{
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<QString>("chave");
    QTest::addColumn<QStringList>("colunas");
    QTest::newRow("banco") << u"BANCO"_s << u"BCO_CODIGO"_s << QStringList{u"BCO_OFICIAL"_s};
    QTest::newRow("receita") << u"ESPECIFICACAO_RECEITA"_s << u"ESPRC_CODIGO"_s << QStringList();
    QTest::newRow("sancao") << u"TIPO_SANCAO"_s << u"TPEN_CODIGO"_s << QStringList();
    QTest::newRow("documento licitacao")
        << u"PROC_LICIT_TIPO_DOCUMENTO"_s << u"PLICTDOC_CODIGO"_s
        << QStringList{u"PLICTDOC_DESCRICAO"_s, u"PLICTDOC_PUBLICACAOOBRIGATORIA"_s};
    QTest::newRow("fonte") << u"FONTE_RECURSO"_s << u"FREC_CODIGO"_s
                           << QStringList{u"FREC_DESCRICAO"_s, u"FREC_NATUREZA"_s, u"EXERCICIO"_s};
    QTest::newRow("orgao") << u"TIPO_ORGAO"_s << u"TORG_CODIGO"_s << QStringList();
    QTest::newRow("conselho") << u"TIPO_CONSELHO_MUNICIPAL"_s << u"TCMUNIC_CODIGO"_s
                              << QStringList{u"TCMUNIC_DESCRICAO"_s};
    QTest::newRow("baixa") << u"MODALIDADE_BAIXA_DIVIDA_ATIVA"_s << u"MBDA_CODIGO"_s << QStringList();
    QTest::newRow("divida") << u"TIPO_DIVIDA_PUBLICA"_s << u"TDVPB_CODIGO"_s << QStringList();
    QTest::newRow("moeda") << u"TIPO_MOEDA"_s << u"TMO_CODIGO"_s << QStringList();
    QTest::newRow("sistema") << u"SISTEMA_ADMINISTRATIVO"_s << u"SADMIN_CODIGO"_s << QStringList();
    QTest::newRow("responsavel") << u"TIPO_RESPONSAVEL"_s << u"TRESP_CODIGO"_s << QStringList();
    QTest::newRow("bem") << u"TIPO_BEM"_s << u"BEM_CODIGO"_s << QStringList();
    QTest::newRow("natureza lei") << u"NATUREZA_LEI"_s << u"NLEI_CODIGO"_s
                                  << QStringList{u"NLEI_DESCRICAO"_s};
    QTest::newRow("impacto") << u"TIPO_IMPACTO_LRF"_s << u"TIMPLRF_CODIGO"_s
                             << QStringList{u"TIMPLRF_DESCRICAO"_s};
    QTest::newRow("passivo") << u"TIPO_PASSIVO_CONTINGENTE"_s << u"TPC_CODIGO"_s << QStringList();
    QTest::newRow("documento diverso")
        << u"TIPO_DOCUMENTO_DIVERSO"_s << u"TDD_CODIGO"_s << QStringList{u"TDD_DESCRICAO"_s};
}

void TstTabelas::amostrasDeTodasAsTabelas()
{
    QFETCH(QString, tabela);
    QFETCH(QString, chave);
    QFETCH(QStringList, colunas);
    DataSet ds;
    QString erro;
    // The name is passed in lower case, so every row also exercises the case-insensitive lookup
    // against the upper-case files.
    QVERIFY2(TabelasTribunal::carregar(amostras(), tabela.toLower(), ds, &erro), qPrintable(erro));
    QVERIFY(ds.recordCount() > 0);
    QVERIFY(ds.fieldIndex(chave) >= 0);
    for (const QString &c : colunas)
        QVERIFY2(ds.fieldIndex(c) >= 0, qPrintable(c));
    // Keys are filled and each one finds its own row: no repeats.
    for (int i = 0; i < ds.recordCount(); ++i) {
        const QString k = ds.row(i).asString(chave);
        QVERIFY(!k.isEmpty());
        // find returns the first matching row, so a repeated key fails at its second occurrence:
        // find gives the earlier index, not i.
        QCOMPARE(ds.find(chave, {k}), i);
    }
    // The file is a data packet exactly as the writer writes it.
    QFile f(TabelasTribunal::localizar(amostras(), tabela));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Loading and writing back must reproduce the file byte for byte; a sample edited by hand with
    // other spacing or attribute order fails here.
    QCOMPARE(DataPacketWriter::toByteArray(ds), f.readAll());
}

void TstTabelas::pastaTemExatamenteAsTabelasConhecidas()
{
    QStringList esperadas;
    // nomes() gives names without extension; adding ".XML" and sorting lets the list be compared
    // with the folder listing sorted by name. A file the list lacks, or a listed table without a
    // file, breaks the equality.
    for (const QString &n : TabelasTribunal::nomes())
        esperadas.append(n + u".XML"_s);
    esperadas.sort();
    QCOMPARE(QDir(amostras()).entryList({u"*.XML"_s}, QDir::Files, QDir::Name), esperadas);

    // The documents screen shows the types by position: codes run from 1 without gaps.
    DataSet ds;
    QVERIFY(TabelasTribunal::carregar(amostras(), u"TIPO_DOCUMENTO_DIVERSO"_s, ds, nullptr));
    // Row i must carry code i + 1, e.g. the third record has TDD_CODIGO 3; a gap or a reordering
    // fails.
    for (int i = 0; i < ds.recordCount(); ++i)
        QCOMPARE(ds.row(i).asInteger(u"TDD_CODIGO"), i + 1);
}

void TstTabelas::achaSemDiferencaDeMaiusculas_data()
{
    QTest::addColumn<QString>("noDisco");
    QTest::addColumn<QString>("pedido");
    QTest::addColumn<bool>("acha");
    // The first three rows differ from the file only in case and must match. The others must not
    // resolve: another name, a relative path or backslash before a matching name, and an empty
    // request.
    QTest::newRow("minúsculas no disco") << u"banco.xml"_s << u"BANCO"_s << true;
    QTest::newRow("misturado") << u"Banco.Xml"_s << u"banco"_s << true;
    QTest::newRow("com extensão") << u"BANCO.XML"_s << u"banco.xml"_s << true;
    QTest::newRow("outro nome") << u"BANCOS.XML"_s << u"banco"_s << false;
    QTest::newRow("caminho no nome") << u"BANCO.XML"_s << u"../BANCO"_s << false;
    QTest::newRow("barra invertida") << u"BANCO.XML"_s << u"x\\BANCO"_s << false;
    QTest::newRow("vazio") << u"BANCO.XML"_s << QString() << false;
}

void TstTabelas::achaSemDiferencaDeMaiusculas()
{
    QFETCH(QString, noDisco);
    QFETCH(QString, pedido);
    QFETCH(bool, acha);
    QTemporaryDir dir;
    // The sample is copied under the on-disk spelling of the row, so the folder holds exactly one
    // candidate file.
    copiar(u"BANCO.XML"_s, dir.filePath(noDisco));
    const QString achado = TabelasTribunal::localizar(dir.path(), pedido);
    // On success the result is the real on-disk name in native separators, not the requested
    // spelling; otherwise an empty string.
    QCOMPARE(achado, acha ? QDir::toNativeSeparators(dir.filePath(noDisco)) : QString());
    QCOMPARE(TabelasTribunal::existe(dir.path(), pedido), acha);
    DataSet ds;
    // localizar, existe and carregar must agree on every row; ds starts empty, so a positive
    // record count appears only after a successful load.
    QCOMPARE(TabelasTribunal::carregar(dir.path(), pedido, ds, nullptr), acha);
    QCOMPARE(ds.recordCount() > 0, acha);
}

void TstTabelas::tabelaAusenteOuDanificada()
{
    QTemporaryDir dir;
    // One field and one posted record, so the test can see that failed loads leave the dataset as
    // it was.
    DataSet ds({FieldDef::integer(u"X"_s)});
    ds.append();
    ds.post();
    QString erro;
    QVERIFY(!TabelasTribunal::carregar(dir.path(), u"tipo_moeda"_s, ds, &erro));
    // The message names the path in upper case with ".XML", although "tipo_moeda" was requested in
    // lower case.
    QCOMPARE(erro, u"Arquivo \"%1\" não encontrado!"_s.arg(
                       QDir::toNativeSeparators(dir.filePath(u"TIPO_MOEDA.XML"_s))));
    QCOMPARE(ds.recordCount(), 1); // left as it was

    {
        QFile f(dir.filePath(u"TIPO_MOEDA.XML"_s));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A truncated packet: the header and an opened METADATA element with nothing after it, so
        // the file is found but cannot be read.
        f.write("<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA>");
    }
    QVERIFY(!TabelasTribunal::carregar(dir.path(), u"TIPO_MOEDA"_s, ds, &erro));
    QVERIFY2(erro.startsWith(u"Erro ao ler o arquivo \"%1\""_s.arg(
                 QDir::toNativeSeparators(dir.filePath(u"TIPO_MOEDA.XML"_s)))),
             qPrintable(erro));
    // After the read error the dataset still has its single original field.
    QCOMPARE(ds.fieldCount(), 1);

    TabelaTribunal t;
    // After a failed load, contem answers false and valor gives an empty text instead of raising.
    QVERIFY(!t.carregar(dir.path(), u"TIPO_MOEDA"_s, &erro));
    QVERIFY(!t.carregada());
    QVERIFY(!t.contem(u"TMO_CODIGO"_s, u"1"_s));
    QVERIFY(t.valor(u"TMO_CODIGO"_s, u"1"_s, u"TMO_DESCRICAO"_s).isEmpty());
}

void TstTabelas::consultaDeCodigos()
{
    TabelaTribunal banco;
    QString erro;
    QVERIFY2(banco.carregar(amostras(), u"banco"_s, &erro), qPrintable(erro));
    QVERIFY(banco.contem(u"BCO_CODIGO"_s, u"001"_s));
    // BCO_CODIGO holds text, so the comparison is exact: "1" does not match "001".
    QVERIFY(!banco.contem(u"BCO_CODIGO"_s, u"1"_s)); // a text key: "1" is not "001"
    QVERIFY(!banco.contem(u"BCO_CODIGO"_s, u"999"_s));
    QCOMPARE(banco.valor(u"BCO_CODIGO"_s, u"104"_s, u"BCO_OFICIAL"_s), u"S"_s);
    QCOMPARE(banco.valor(u"BCO_CODIGO"_s, u"237"_s, u"BCO_OFICIAL"_s), u"N"_s);
    // localizar moves to the matching record, and dados() then reads its other fields from that
    // row.
    QVERIFY(banco.localizar(u"BCO_CODIGO"_s, u"104"_s));
    QCOMPARE(banco.dados().asString(u"BCO_NOME"), u"Caixa Econômica Federal"_s);
    // An unknown field raises DataSetError rather than answering false.
    QVERIFY_THROWS_EXCEPTION(DataSetError, banco.contem(u"NAO_EXISTE"_s, u"1"_s));

    TabelaTribunal sancao;
    QVERIFY(sancao.carregar(amostras(), u"TIPO_SANCAO"_s));
    // "03" is read as the number 3 for an integer key; "A" is not a number and finds nothing.
    QVERIFY(sancao.contem(u"TPEN_CODIGO"_s, u"03"_s)); // an integer key compares as a number
    QVERIFY(!sancao.contem(u"TPEN_CODIGO"_s, u"A"_s));

    TabelaTribunal receita;
    QVERIFY(receita.carregar(amostras(), u"ESPECIFICACAO_RECEITA"_s));
    // Dotted codes are compared whole, so a different last segment misses.
    QVERIFY(receita.contem(u"ESPRC_CODIGO"_s, u"1.1.1.2.02.00.00"_s));
    QVERIFY(!receita.contem(u"ESPRC_CODIGO"_s, u"1.1.1.2.02.00.01"_s));
    QCOMPARE(receita.valor(u"ESPRC_CODIGO"_s, u"1.1.1.2.08.00.00"_s, u"ESPRC_DESCRICAO"_s),
             u"Imposto sobre Transmissão \"Inter Vivos\" de Bens Imóveis - ITBI"_s);
}

void TstTabelas::consultaComFiltro()
{
    // The non-official banks file looks banks up among those with BCO_OFICIAL = 'N'.
    TabelaTribunal banco;
    QVERIFY(banco.carregar(amostras(), u"BANCO"_s));
    QVERIFY(banco.contem(u"BCO_CODIGO"_s, u"001"_s));
    // The filter set through dados() holds for contem until clearFilter: 001 has BCO_OFICIAL other
    // than 'N' and drops out, while 748 has 'N' and is still found.
    banco.dados().setFilterEquals({u"BCO_OFICIAL"_s}, {u"N"_s});
    QVERIFY(!banco.contem(u"BCO_CODIGO"_s, u"001"_s));
    QVERIFY(banco.contem(u"BCO_CODIGO"_s, u"748"_s));
    banco.dados().clearFilter();
    QVERIFY(banco.contem(u"BCO_CODIGO"_s, u"001"_s));
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI application.
QTEST_GUILESS_MAIN(TstTabelas)
#include "tst_tabelas.moc"
