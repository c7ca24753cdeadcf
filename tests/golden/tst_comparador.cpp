/*
 * Tests the Golden comparer and its normalisation. Small packets come from amostra, alterar
 * changes exactly one value, and the packets are written with DataPacketWriter, sometimes to disk.
 * Each test then checks that compararArquivos, compararPacotes, compararTextos or compararPastas
 * report exactly the expected file, record and field, and that relatorio and texto format them as
 * shown. One test repeats the single-field change over every field of every .XML in the expected
 * folder, and two tests check normalarLog and normalizarTexto. init sets the default locale before
 * every test.
 */
#include "platform/DataPacketReader.h"
#include "platform/DataPacketWriter.h"
#include "platform/DataSet.h"
#include "support/ComparaGolden.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

namespace {

/// A small packet with one field of every kind the generated files use.
DataSet amostra()
{
    // Five fields and three records. Record i holds "ITEM i", the number i, the value i×10
    // followed by ".50", 2013-01-i and 10:0i; for record 2 that is "ITEM 2", 2, "20.50",
    // 2013-01-02 and 10:02.
    DataSet ds({FieldDef::text(QStringLiteral("NOME"), 20), FieldDef::integer(QStringLiteral("NUMERO")),
                FieldDef::decimal(QStringLiteral("VALOR"), 15, 2), FieldDef::date(QStringLiteral("DATA")),
                FieldDef::time(QStringLiteral("HORA"))});
    for (int i = 1; i <= 3; ++i) {
        ds.append();
        ds.setString(u"NOME", QStringLiteral("ITEM %1").arg(i));
        ds.setInteger(u"NUMERO", i);
        ds.setString(u"VALOR", QStringLiteral("%1.50").arg(i * 10));
        ds.setDate(u"DATA", QDate(2013, 1, i));
        ds.setTime(u"HORA", QTime(10, i));
        ds.post();
    }
    return ds;
}

/// Another value of the same kind for field `c` of the current record (a null gets a value).
void alterar(DataSet &ds, int c)
{
    // The current record must already be in edit. Each change is the smallest visible one for its
    // kind. Text: "ITEM 2" becomes "ITEM X", and a final X becomes Y. Integers add one, wrapping
    // to the range minimum at the maximum. A date moves one day, a time or date-time one second,
    // and a boolean flips.
    const FieldDef &f = ds.fieldDef(c);
    const bool nulo = ds.isNull(c);
    switch (f.kind) {
    case FieldKind::Text:
    case FieldKind::Memo: {
        QString t = ds.asString(c);
        if (t.isEmpty())
            t = QStringLiteral("X");
        else
            t[t.size() - 1] = t.back() == u'X' ? u'Y' : u'X';
        ds.setString(c, t);
        break;
    }
    case FieldKind::Integer: {
        const auto [menor, maior] = f.integerRange();
        const qint64 v = nulo ? 0 : ds.asInteger(c);
        ds.setInteger(c, v < maior ? v + 1 : menor);
        break;
    }
    case FieldKind::Float:
        ds.setFloat(c, nulo ? 1.0 : ds.asFloat(c) + 1.0);
        break;
    case FieldKind::Decimal: {
        // The last digit moves by one: the smallest change the field can show.
        QString t = nulo ? QStringLiteral("1") : ds.asString(c);
        if (!nulo) {
            const QChar d = t.back();
            // A last digit of 9 becomes 8 rather than carrying, so "30.50" gives "30.51" and
            // "1.29" gives "1.28".
            t[t.size() - 1] = d == u'9' ? u'8' : QChar(d.unicode() + 1);
        }
        ds.setString(c, t);
        break;
    }
    case FieldKind::Date:
        ds.setDate(c, nulo ? QDate(2000, 1, 1) : ds.asDate(c).addDays(1));
        break;
    case FieldKind::DateTime:
        ds.setDateTime(c, nulo ? QDateTime(QDate(2000, 1, 1), QTime(0, 0)) : ds.asDateTime(c).addSecs(1));
        break;
    case FieldKind::Time:
        ds.setTime(c, nulo ? QTime(0, 0) : ds.asTime(c).addSecs(1));
        break;
    case FieldKind::Boolean:
        ds.setBoolean(c, nulo ? true : !ds.asBoolean(c));
        break;
    case FieldKind::Blob:
        ds.setBytes(c, QByteArray(ds.asBytes(c) + QByteArray(1, '\x01')));
        break;
    }
}

bool gravar(const QString &arquivo, const QByteArray &bytes)
{
    QFile f(arquivo);
    // True only when the file opened and every byte was written.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QString esperado()
{
    // The path is joined at compile time by pasting the TCEMT_TEST_DIR string literal.
    return QStringLiteral(TCEMT_TEST_DIR "/esperado");
}

} // namespace

class TstComparador : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    void campoAlteradoNomeiaArquivoRegistroECampo_data()
    {
        QTest::addColumn<int>("registro");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        // Each row gives the 1-based record to change, the field, and the full report line
        // expected for it.
        QTest::newRow("text") << 2 << "NOME"
                              << "MENSAL/X.XML, registro 2, campo NOME: esperado \"ITEM 2\", "
                                 "obtido \"ITEM X\"";
        QTest::newRow("integer") << 1 << "NUMERO"
                                 << "MENSAL/X.XML, registro 1, campo NUMERO: esperado \"1\", "
                                    "obtido \"2\"";
        QTest::newRow("decimal") << 3 << "VALOR"
                                 << "MENSAL/X.XML, registro 3, campo VALOR: esperado \"30.50\", "
                                    "obtido \"30.51\"";
        QTest::newRow("date") << 3 << "DATA"
                              << "MENSAL/X.XML, registro 3, campo DATA: esperado \"03/01/2013\", "
                                 "obtido \"04/01/2013\"";
        QTest::newRow("time") << 1 << "HORA"
                              << "MENSAL/X.XML, registro 1, campo HORA: esperado \"10:01:00\", "
                                 "obtido \"10:01:01\"";
    }
    void campoAlteradoNomeiaArquivoRegistroECampo()
    {
        QFETCH(int, registro);
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        QTemporaryDir dir;
        const DataSet a = amostra();
        DataSet b = amostra();
        // setPosition counts from 0 while reported records count from 1.
        b.setPosition(registro - 1);
        b.edit();
        alterar(b, b.field(campo));
        b.post();
        // Both packets go through files so the .XML path of compararArquivos is exercised. The
        // reported name "MENSAL/X.XML" controls the extension check and the text, not the file
        // paths.
        QVERIFY(gravar(dir.filePath(QStringLiteral("a.XML")), DataPacketWriter::toByteArray(a)));
        QVERIFY(gravar(dir.filePath(QStringLiteral("b.XML")), DataPacketWriter::toByteArray(b)));
        const QList<Golden::Diferenca> d =
            Golden::compararArquivos(QStringLiteral("MENSAL/X.XML"), dir.filePath(QStringLiteral("a.XML")),
                                     dir.filePath(QStringLiteral("b.XML")));
        // Exactly one difference is expected: a value differs, so no byte-position entry is added.
        QCOMPARE(d.size(), 1);
        QCOMPARE(d[0].registro, registro);
        QCOMPARE(d[0].campo, campo);
        QCOMPARE(d[0].texto(), texto);
    }

    void nuloDiferenteDeVazio()
    {
        DataSet a = amostra(), b = amostra();
        b.setPosition(0);
        b.edit();
        b.setString(u"NOME", QString()); // null
        b.post();
        a.setPosition(0);
        a.edit();
        // One side holds a single space and the other a null, so a difference must be reported.
        a.setString(u"NOME", QStringLiteral(" "));
        a.post();
        const QList<Golden::Diferenca> d = Golden::compararPacotes(QStringLiteral("X.XML"), a, b);
        QCOMPARE(d.size(), 1);
        QCOMPARE(d[0].obtido, QStringLiteral("(nulo)"));
    }

    void registrosEDefinicao()
    {
        DataSet a = amostra(), b = amostra();
        b.setPosition(2);
        // Dropping record 3 yields the count difference and one "registro ausente" for record 3,
        // in that order.
        b.remove();
        QList<Golden::Diferenca> d = Golden::compararPacotes(QStringLiteral("X.XML"), a, b);
        QCOMPARE(d.size(), 2);
        QCOMPARE(d[0].texto(), QStringLiteral("X.XML, quantidade de registros: esperado 3, obtido 2"));
        QCOMPARE(d[1].registro, 3);
        QCOMPARE(d[1].obtido, QStringLiteral("(registro ausente)"));

        // A packet whose first field is width 21 and which has fewer fields: only the first
        // definition difference is reported, and no records are compared.
        DataSet c({FieldDef::text(QStringLiteral("NOME"), 21), FieldDef::integer(QStringLiteral("NUMERO"))});
        d = Golden::compararPacotes(QStringLiteral("X.XML"), a, c);
        QCOMPARE(d.size(), 1);
        QCOMPARE(d[0].texto(), QStringLiteral("X.XML, campo 1 da definição (METADATA): esperado "
                                              "NOME:string(20), obtido NOME:string(21)"));
    }

    /// The same values written differently (here, an attribute order) are still a difference.
    void mesmosValoresOutrosBytes()
    {
        QTemporaryDir dir;
        const QByteArray a = DataPacketWriter::toByteArray(amostra());
        QByteArray b = a;
        b.replace("<PARAMS/>", "<PARAMS />");
        DataSet lido;
        QString erro;
        QVERIFY2(DataPacketReader::readBytes(b, QStringLiteral("b"), lido, &erro), qPrintable(erro));
        QVERIFY(gravar(dir.filePath(QStringLiteral("a.XML")), a));
        QVERIFY(gravar(dir.filePath(QStringLiteral("b.XML")), b));
        const QList<Golden::Diferenca> d =
            Golden::compararArquivos(QStringLiteral("X.XML"), dir.filePath(QStringLiteral("a.XML")),
                                     dir.filePath(QStringLiteral("b.XML")));
        QCOMPARE(d.size(), 1);
        QVERIFY2(d[0].campo.startsWith(QStringLiteral("(bytes a partir da posição ")),
                 qPrintable(d[0].texto()));
    }

    void textoLinhaALinha()
    {
        const QByteArray a = "Arquivo;Registros\nAGENCIA.XML;3\nBANCO.XML;2\nORGAO.XML;1\n";
        const QByteArray b = "Arquivo;Registros\nAGENCIA.XML;4\nORGAO.XML;1\nUNIDADE.XML;9\n";
        const QList<Golden::Diferenca> d = Golden::compararTextos(QStringLiteral("execucao.txt"), a, b);
        QStringList t;
        for (const Golden::Diferenca &x : d)
            t << x.texto();
        QCOMPARE(
            t,
            QStringList({
                QStringLiteral("execucao.txt, linha 2: esperado \"AGENCIA.XML;3\", obtido \"AGENCIA.XML;4\""),
                QStringLiteral("execucao.txt, linha 3: esperado \"BANCO.XML;2\", obtido (linha ausente)"),
                QStringLiteral("execucao.txt, linha 4: esperado (linha ausente), obtido \"UNIDADE.XML;9\""),
            }));
    }

    void pastas()
    {
        QTemporaryDir a, b;
        // IGUAL is identical on both sides and reports nothing. SUMIU exists only in a and NOVO
        // only in b. Name order puts NOVO first.
        QVERIFY(QDir().mkpath(a.filePath(QStringLiteral("r/MENSAL"))));
        QVERIFY(QDir().mkpath(b.filePath(QStringLiteral("r/MENSAL"))));
        const QByteArray p = DataPacketWriter::toByteArray(amostra());
        QVERIFY(gravar(a.filePath(QStringLiteral("r/MENSAL/IGUAL.XML")), p));
        QVERIFY(gravar(b.filePath(QStringLiteral("r/MENSAL/IGUAL.XML")), p));
        QVERIFY(gravar(a.filePath(QStringLiteral("r/MENSAL/SUMIU.XML")), p));
        QVERIFY(gravar(b.filePath(QStringLiteral("r/MENSAL/NOVO.XML")), p));
        QStringList t;
        for (const Golden::Diferenca &x : Golden::compararPastas(a.path(), b.path()))
            t << x.texto();
        QCOMPARE(t, QStringList({
                        QStringLiteral("r/MENSAL/NOVO.XML: esperado nenhum arquivo, obtido um arquivo novo"),
                        QStringLiteral("r/MENSAL/SUMIU.XML: esperado o arquivo, obtido nenhum arquivo"),
                    }));
    }

    /// Any one field of any file of the expected folder, changed, is found and named: for every
    /// packet there, every field is changed in turn (in a record chosen by the field's
    /// position), written as a packet and read back, and the comparison must report exactly
    /// that file, record and field. One change per file also goes through the files on disk.
    void qualquerCampoDeQualquerArquivoEsperado()
    {
        QTemporaryDir dir;
        // One copy file is reused for every packet that takes the disk path.
        const QString copia = dir.filePath(QStringLiteral("alterado.XML"));
        int arquivos = 0, campos = 0;
        QDirIterator it(esperado(), {QStringLiteral("*.XML")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString arquivo = it.next();
            const QString nome = QDir(esperado()).relativeFilePath(arquivo);
            QFile f(arquivo);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray bytesOriginais = f.readAll();
            DataSet original;
            QString erro;
            QVERIFY2(DataPacketReader::readBytes(bytesOriginais, nome, original, &erro), qPrintable(erro));
            ++arquivos;
            // Packets with no records are counted as files but have no record to change.
            if (original.isEmpty())
                continue;
            for (int c = 0; c < original.fieldCount(); ++c) {
                DataSet ds;
                // Reading afresh for each field keeps exactly one change in every comparison.
                QVERIFY(DataPacketReader::readBytes(bytesOriginais, nome, ds, &erro));
                // The record is the field index modulo the count. With 3 records, field 4 goes to
                // index 1, reported as registro 2.
                const int registro = c % ds.recordCount();
                ds.setPosition(registro);
                ds.edit();
                alterar(ds, c);
                ds.post();
                const QByteArray bytes = DataPacketWriter::toByteArray(ds);
                DataSet lido;
                // Reading back checks that the changed packet is still readable and compares the
                // value as a reader returns it.
                QVERIFY2(DataPacketReader::readBytes(bytes, nome, lido, &erro), qPrintable(erro));
                QList<Golden::Diferenca> d;
                // Field 0 of each file takes the file path, including the byte comparison; the
                // other fields compare the packets directly.
                if (c == 0) {
                    QVERIFY(gravar(copia, bytes));
                    d = Golden::compararArquivos(nome, arquivo, copia);
                } else {
                    d = Golden::compararPacotes(nome, original, lido);
                }
                QVERIFY2(d.size() == 1 && d[0].registro == registro + 1 &&
                             d[0].campo == original.fieldDef(c).name && d[0].arquivo == nome,
                         qPrintable(nome + QStringLiteral(" campo ") + original.fieldDef(c).name + u'\n' +
                                    Golden::relatorio(d)));
                ++campos;
            }
        }
        // The expected folder is there and holds generated files with records.
        QVERIFY2(arquivos >= 20, qPrintable(QString::number(arquivos)));
        QVERIFY(campos >= 200);
    }

    void normalizacaoDoLog()
    {
        QTemporaryDir dir;
        const QString arquivo = dir.filePath(QStringLiteral("LOG_ERROS.XML"));
        DataSet log({FieldDef::text(QStringLiteral("STATUS"), 11),
                     FieldDef::integer(QStringLiteral("REGISTRO")),
                     FieldDef::text(QStringLiteral("DESCRICAO"), 200), FieldDef::date(QStringLiteral("DATA")),
                     FieldDef::time(QStringLiteral("HORA"))});
        // inicio carries 500 ms and fim is past midnight. The first record is stored as 23:59:58,
        // which is earlier than inicio itself, so it is only accepted because milliseconds are
        // dropped from the start.
        const QDateTime inicio(QDate(2024, 5, 31), QTime(23, 59, 58, 500));
        const QDateTime fim(QDate(2024, 6, 1), QTime(0, 0, 3));
        const QString raiz = QStringLiteral("/tmp/golden-XyZ");
        auto registro = [&](const QDateTime &m) {
            log.append();
            log.setString(u"STATUS", QStringLiteral("ERRO"));
            log.setInteger(u"REGISTRO", 7);
            log.setString(u"DESCRICAO",
                          QString(QStringLiteral("Arquivo ") + raiz +
                                  QStringLiteral("/inst/SAIDA/MENSAL\\A.PDF não encontrado (n.º 7)")));
            log.setDate(u"DATA", m.date());
            log.setTime(u"HORA", QTime(m.time().hour(), m.time().minute(), m.time().second()));
            log.post();
        };
        registro(inicio);
        registro(fim);
        QVERIFY(DataPacketWriter::save(log, arquivo));
        QString erro;
        QVERIFY2(Golden::normalizarLog(arquivo, {raiz, inicio, fim}, &erro), qPrintable(erro));
        DataSet lido;
        QVERIFY(DataPacketReader::readFile(arquivo, lido, &erro));
        QCOMPARE(lido.recordCount(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(lido.row(i).asDate(u"DATA"), QDate(2000, 1, 1));
            QCOMPARE(lido.row(i).asTime(u"HORA"), QTime(0, 0));
            QCOMPARE(lido.row(i).asString(u"DESCRICAO"),
                     QStringLiteral("Arquivo <RAIZ>/inst/SAIDA/MENSAL\\A.PDF não encontrado (n.º 7)"));
            // Nothing else is touched.
            QCOMPARE(lido.row(i).asString(u"STATUS"), QStringLiteral("ERRO"));
            QCOMPARE(lido.row(i).asInteger(u"REGISTRO"), 7);
        }

        // A moment outside the run is not hidden by the normalisation.
        registro(fim.addSecs(60));
        QVERIFY(DataPacketWriter::save(log, arquivo));
        QVERIFY(!Golden::normalizarLog(arquivo, {raiz, inicio, fim}, &erro));
        QVERIFY2(erro.contains(QStringLiteral("registro 3")), qPrintable(erro));
    }

    /// The same records in another order are a difference, named by record.
    void ordemDosRegistros()
    {
        // a ends with the same three records but with the first moved to the end, so the
        // comparison runs record by record and reports record 1 first.
        DataSet a = amostra(), b = amostra();
        a.setPosition(0);
        a.remove();
        a.append();
        a.setString(u"NOME", QStringLiteral("ITEM 1"));
        a.setInteger(u"NUMERO", 1);
        a.setString(u"VALOR", QStringLiteral("10.50"));
        a.setDate(u"DATA", QDate(2013, 1, 1));
        a.setTime(u"HORA", QTime(10, 1));
        a.post();
        const QList<Golden::Diferenca> d = Golden::compararPacotes(QStringLiteral("X.XML"), b, a);
        QVERIFY(!d.isEmpty());
        QCOMPARE(d[0].texto(),
                 QStringLiteral("X.XML, registro 1, campo NOME: esperado \"ITEM 1\", obtido \"ITEM 2\""));
    }

    void normalizacaoDoTexto()
    {
        // The run covers 31/05/2024 and 01/06/2024. Both root forms and those two dates are
        // replaced, while 02/06/2024, 31/05/2013 and the trailing "\x" stay as they are.
        Golden::Normalizacao n{QStringLiteral("/tmp/abc"), QDateTime(QDate(2024, 5, 31), QTime(23, 59)),
                               QDateTime(QDate(2024, 6, 1), QTime(0, 1))};
        QCOMPARE(Golden::normalizarTexto("gerar --saida /tmp/abc/inst/SAIDA em 31/05/2024 e 01/06/2024; "
                                         "C:\\tmp\\abc? \\tmp\\abc\\x 02/06/2024 31/05/2013\n",
                                         n),
                 QByteArray("gerar --saida <RAIZ>/inst/SAIDA em <DATA> e <DATA>; C:<RAIZ>? <RAIZ>\\x "
                            "02/06/2024 31/05/2013\n"));
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TstComparador)
#include "tst_comparador.moc"
