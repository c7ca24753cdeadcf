// The generator tests' fixture reads generated files strictly: a damaged file fails the test that
// reads it instead of passing for a file without records.

#include "platform/DataPacketWriter.h"
#include "platform/DataSet.h"
#include "support/AmbienteGeracao.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TstAmbienteGeracao : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void arquivoLidoComSeusRegistros()
    {
        DataSet ds({FieldDef::text(u"EMP_Numero"_s, 11)});
        ds.append();
        ds.setString(u"EMP_Numero", u"000012/2013");
        ds.post();
        const QString caminho = m_dir.filePath(u"EMPENHO.XML"_s);
        QVERIFY(DataPacketWriter::save(ds, caminho));
        const DataSet lido = AmbienteGeracao::lerArquivo(caminho);
        QCOMPARE(AmbienteGeracao::coluna(lido, "EMP_Numero"), QStringList{u"000012/2013"_s});
    }

    void arquivoAusenteNaoTemRegistros()
    {
        const DataSet lido = AmbienteGeracao::lerArquivo(m_dir.filePath(u"NENHUM.XML"_s));
        QCOMPARE(lido.recordCount(), 0);
    }

    void arquivoDanificadoReprovaOTeste_data()
    {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::newRow("vazio") << QByteArray();
        QTest::newRow("cortado") << QByteArray(
            "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\">"
            "<METADATA><FIELDS><FIELD attrname=\"EMP_Numero\"");
        QTest::newRow("outro conteúdo") << QByteArray("não é um pacote de dados");
    }
    void arquivoDanificadoReprovaOTeste()
    {
        QFETCH(QByteArray, conteudo);
        const QString caminho = m_dir.filePath(u"DANIFICADO.XML"_s);
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(conteudo), conteudo.size());
        f.close();
        // The reading must fail this test; were it read as a file without records, the expected
        // failure would be left unmet and the test would fail for that instead.
        QEXPECT_FAIL("", "um arquivo danificado reprova o teste que o lê", Continue);
        const DataSet lido = AmbienteGeracao::lerArquivo(caminho);
        QCOMPARE(lido.recordCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TstAmbienteGeracao)
#include "tst_ambiente_geracao.moc"
