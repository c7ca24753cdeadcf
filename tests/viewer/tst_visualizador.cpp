// The generated-file viewer's logic: folder and file list, loading, the status panels, sorting,
// "Somar Coluna" in any locale and "Salvar" (byte-identical when unchanged), with the messages
// the user sees.

#include "platform/DataPacketReader.h"
#include "platform/DataPacketWriter.h"
#include "platform/DataSet.h"
#include "platform/IniFile.h"
#include "shell/Mensagens.h"
#include "support/Arquivos.h"
#include "viewer/ui/Visualizador.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A generated file in the APLIC manner: texts, money as text with a point.
DataSet empenhos()
{
    return arquivos::conjunto({FieldDef::text(u"EMP_Numero"_s, 12), FieldDef::text(u"CRED_Nome"_s, 60),
                               FieldDef::text(u"EMP_Valor"_s, 16), FieldDef::memo(u"EMP_Historico"_s)},
                              {{u"000002/2013"_s, u"Bruno"_s, u"1234.56"_s, u"pago"_s},
                               {u"000003/2013"_s, u"Ana"_s, u"0.10"_s, u""_s},
                               {u"000001/2013"_s, u"Carla"_s, u""_s, u""_s},
                               {u"000004/2013"_s, u"Davi"_s, u"-34.66"_s, u""_s},
                               {u"000005/2013"_s, u"Élcio"_s, u"1.234,00"_s, u""_s}});
}

using arquivos::ler;

// A generated folder with two packets, a text file and a damaged packet; the viewer over it.
struct Cenario
{
    QTemporaryDir raiz;
    QString pasta = raiz.filePath(u"MENSAL"_s) + u'/'; // native, with a final "/"
    QString parametros = raiz.filePath(u"TCEMTPARAM.INI"_s);
    MensageiroGravado msg;
    Visualizador v{msg, parametros};

    Cenario()
    {
        QDir().mkpath(pasta);
        if (!DataPacketWriter::save(empenhos(), pasta + u"EMPENHO.XML"_s))
            QTest::qFail("fixture not written", __FILE__, __LINE__);
        if (!DataPacketWriter::save(empenhos(), pasta + u"agencia.xml"_s))
            QTest::qFail("fixture not written", __FILE__, __LINE__);
        arquivos::gravar(pasta + u"LEIAME.TXT"_s, "nada");
        arquivos::gravar(pasta + u"QUEBRADO.XML"_s, "<DATAPACKET Version=\"2.0\"><METADATA>");
    }

    void lembrar(const QString &caminhoVisual)
    {
        IniFile ini(parametros);
        ini.gravarTexto(u"TCEMT"_s, u"CAMINHO"_s, u"C:\\SAIDA\\"_s);
        ini.gravarTexto(u"TCEMT"_s, u"CAMINHOVISUAL"_s, caminhoVisual);
        if (!ini.salvar())
            QTest::qFail("TCEMTPARAM.INI not written", __FILE__, __LINE__);
    }

    int indice(const QString &nome) const { return int(v.lista().indexOf(nome)); }

    // Opens the window on the folder and chooses a file, as the user does.
    bool abrir(const QString &nome)
    {
        lembrar(pasta);
        v.iniciar();
        return v.abrirArquivo(indice(nome));
    }
};

} // namespace

class TstVisualizador : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    void semPastaLembrada()
    {
        Cenario c;
        Visualizador &v = c.v;
        v.iniciar();
        QVERIFY(v.pasta().isEmpty());
        QVERIFY(v.lista().isEmpty());
        QVERIFY(!v.salvarHabilitado());
        QCOMPARE(v.painel(0), u"   Foi encontrado 000 Arquivo(s)"_s);
        QVERIFY(c.msg.mostradas.isEmpty());
    }

    // The folder the generation remembered, in the suite's form with "\" separators and with
    // or without the final one.
    void pastaLembradaListaOsXml_data()
    {
        QTest::addColumn<QString>("sufixo");
        QTest::newRow("barra invertida") << u"\\"_s;
        QTest::newRow("sem separador final") << QString();
        QTest::newRow("barra") << u"/"_s;
    }
    void pastaLembradaListaOsXml()
    {
        QFETCH(QString, sufixo);
        Cenario c;
        QString lembrada = c.pasta;
        lembrada.chop(1);
        c.lembrar(lembrada + sufixo);
        Visualizador &v = c.v;
        v.iniciar();
        QCOMPARE(v.lista(), (QStringList{u"agencia.xml"_s, u"EMPENHO.XML"_s, u"QUEBRADO.XML"_s}));
        QCOMPARE(v.painel(0), u"   Foi encontrado 003 Arquivo(s)"_s);
        QVERIFY(!v.salvarHabilitado());
        QVERIFY(v.abrirArquivo(c.indice(u"EMPENHO.XML"_s)));
        QCOMPARE(v.arquivoAberto(), c.pasta + u"EMPENHO.XML"_s);
    }

    void pastaInexistente()
    {
        Cenario c;
        QVERIFY(c.abrir(u"EMPENHO.XML"_s));
        Visualizador &v = c.v;
        QVERIFY(v.salvarHabilitado());

        v.definirPasta(c.raiz.filePath(u"NAO_EXISTE"_s));
        v.sairDaPasta();
        QCOMPARE(c.msg.mostradas.size(), 1);
        QCOMPARE(c.msg.mostradas[0].texto, u"Pasta não Encontrada. Verifique!"_s);
        QCOMPARE(c.msg.mostradas[0].titulo, u"Atenção"_s);
        QCOMPARE(c.msg.mostradas[0].icone, Mensagem::Icone::Atencao);
        QVERIFY(v.lista().isEmpty());
        QVERIFY(!v.aberto());
        QCOMPARE(v.Cds().fieldCount(), 0);
        QVERIFY(!v.salvarHabilitado());

        // An empty folder is no error: an empty list and the count 000.
        const QString vazia = c.raiz.filePath(u"VAZIA"_s);
        QDir().mkpath(vazia);
        v.definirPasta(vazia);
        v.sairDaPasta();
        QCOMPARE(c.msg.mostradas.size(), 1);
        QCOMPARE(v.painel(0), u"   Foi encontrado 000 Arquivo(s)"_s);
    }

    void pastaEscolhidaELembrada()
    {
        Cenario c;
        c.lembrar(u"C:\\ANTIGA\\"_s);
        Visualizador &v = c.v;
        v.iniciar();
        QString escolhida = c.pasta;
        escolhida.chop(1);
        v.pastaEscolhida(escolhida);
        QCOMPARE(v.pasta(), c.pasta);
        QCOMPARE(v.lista().size(), 3);
        const IniFile ini(c.parametros);
        QCOMPARE(ini.lerTexto(u"TCEMT"_s, u"CAMINHOVISUAL"_s), c.pasta);
        QCOMPARE(ini.lerTexto(u"TCEMT"_s, u"CAMINHO"_s), u"C:\\SAIDA\\"_s); // the rest is kept

        // Cancelled: the list is refilled from the text as it stands.
        v.pastaEscolhida(QString());
        QCOMPARE(v.pasta(), c.pasta);
        QCOMPARE(v.lista().size(), 3);
    }

    void arquivoCarregadoEPaineis()
    {
        Cenario c;
        QVERIFY(c.abrir(u"EMPENHO.XML"_s));
        Visualizador &v = c.v;
        QVERIFY(v.aberto());
        QCOMPARE(v.Cds().recordCount(), 5);
        QCOMPARE(v.Cds().fieldCount(), 4);
        QCOMPARE(v.painel(1), u"   Foi encontrado 000005 Registro(s)"_s);
        QCOMPARE(v.painel(2), u" Nº da Linha Atual: 000001"_s);
        v.Cds().setPosition(3);
        v.atualizarLinhaAtual();
        QCOMPARE(v.painel(2), u" Nº da Linha Atual: 000004"_s);
    }

    // A file that is not a data packet: the reader's message in an error box, nothing loaded,
    // and "Salvar" cannot write an empty dataset over it.
    void arquivoIlegivel()
    {
        Cenario c;
        QVERIFY(c.abrir(u"EMPENHO.XML"_s));
        Visualizador &v = c.v;
        const QByteArray antes = ler(c.pasta + u"QUEBRADO.XML"_s);
        QVERIFY(!v.abrirArquivo(c.indice(u"QUEBRADO.XML"_s)));
        QCOMPARE(c.msg.mostradas.size(), 1);
        QCOMPARE(c.msg.mostradas[0].icone, Mensagem::Icone::Erro);
        QVERIFY2(c.msg.mostradas[0].texto.contains(u"QUEBRADO.XML"_s), qPrintable(c.msg.mostradas[0].texto));
        QVERIFY(!v.aberto());
        QCOMPARE(v.Cds().fieldCount(), 0);
        QVERIFY(!v.salvarHabilitado());

        QVERIFY(!v.salvar());
        QCOMPARE(c.msg.mostradas.last().texto, u"Arquivo ou Pasta não Encontrada ou não foi Selecionada."_s);
        QCOMPARE(c.msg.mostradas.last().icone, Mensagem::Icone::Atencao);
        QCOMPARE(ler(c.pasta + u"QUEBRADO.XML"_s), antes);
    }

    void ordenarPorColuna()
    {
        Cenario c;
        QVERIFY(c.abrir(u"EMPENHO.XML"_s));
        Visualizador &v = c.v;
        const auto nomes = [&] {
            QStringList s;
            for (int i = 0; i < v.Cds().recordCount(); ++i)
                s << v.Cds().row(i).asString(1);
            return s;
        };
        v.Cds().setPosition(2);
        QVERIFY(v.ordenarPorColuna(1));
        QCOMPARE(nomes(), (QStringList{u"Ana"_s, u"Bruno"_s, u"Carla"_s, u"Davi"_s, u"Élcio"_s}));
        QCOMPARE(v.painel(2), u" Nº da Linha Atual: 000001"_s);
        QVERIFY(v.ordenarPorColuna(1));
        QCOMPARE(nomes(), (QStringList{u"Élcio"_s, u"Davi"_s, u"Carla"_s, u"Bruno"_s, u"Ana"_s}));
        QVERIFY(!v.ordenarPorColuna(3)); // the memo column
        QCOMPARE(nomes().first(), u"Élcio"_s);
    }

    // The file's notation whatever the workstation's: 1234.56 is one thousand two hundred and
    // thirty-four and 56 hundredths under a comma locale and under a point locale.
    void somarColuna_data()
    {
        QTest::addColumn<QLocale>("local");
        QTest::newRow("pt_BR") << QLocale(QLocale::Portuguese, QLocale::Brazil);
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
    }
    void somarColuna()
    {
        QFETCH(QLocale, local);
        QLocale::setDefault(local);
        Cenario c;
        QVERIFY(c.abrir(u"EMPENHO.XML"_s));
        Visualizador &v = c.v;
        v.Cds().setPosition(3);
        const SomaColuna s = v.somarColuna(2);
        // 1234.56 + 0.10 - 34.66; "" and "1.234,00" are not numbers in the file's notation.
        QCOMPARE(s.total.texto(), u"1200.00"_s);
        QCOMPARE(s.somados, 3);
        QCOMPARE(s.ignorados, 2);
        QCOMPARE(v.Cds().position(), 0);
        QCOMPARE(c.msg.mostradas.size(), 1);
        QCOMPARE(c.msg.mostradas[0].texto,
                 u"Soma: 1200\r2 valor(es) vazio(s) ou não numérico(s) não somado(s)."_s);
    }

    void somaDeValoresExatos_data()
    {
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("centavos") << QStringList{u"0.10"_s, u"0.20"_s, u"0.05"_s} << u"Soma: 0,35"_s;
        QTest::newRow("milhões") << QStringList{u"9999999999.99"_s, u"0.01"_s} << u"Soma: 10000000000"_s;
        QTest::newRow("zero") << QStringList{u"1.50"_s, u"-1.50"_s} << u"Soma: 0"_s;
        QTest::newRow("inteiros e brancos") << QStringList{u" 12 "_s, u"3"_s} << u"Soma: 15"_s;
    }
    void somaDeValoresExatos()
    {
        QFETCH(QStringList, valores);
        QFETCH(QString, mensagem);
        Cenario c;
        QList<QStringList> linhas;
        for (const QString &valor : valores)
            linhas.append({valor});
        QVERIFY(DataPacketWriter::save(arquivos::conjunto({FieldDef::text(u"VALOR"_s, 20)}, linhas),
                                       c.pasta + u"VALORES.XML"_s));
        QVERIFY(c.abrir(u"VALORES.XML"_s));
        Visualizador &v = c.v;
        const SomaColuna s = v.somarColuna(0);
        QCOMPARE(s.ignorados, 0);
        QCOMPARE(c.msg.mostradas.last().texto, mensagem);
    }

    // Unchanged files come back byte for byte: one written by the module, and packets of the
    // platform's own shape (field types, attributes and escapes).
    void salvarSemAlteracaoMantemOsBytes_data()
    {
        QTest::addColumn<QString>("origem");
        QTest::newRow("gerado") << QString();
        QTest::newRow("tipos da plataforma") << u"tipos_plataforma.xml"_s;
        QTest::newRow("agencia") << u"agencia_golden.xml"_s;
    }
    void salvarSemAlteracaoMantemOsBytes()
    {
        QFETCH(QString, origem);
        Cenario c;
        const QString nome = origem.isEmpty() ? u"EMPENHO.XML"_s : u"COPIA.XML"_s;
        if (!origem.isEmpty())
            arquivos::gravar(c.pasta + nome,
                             ler(QStringLiteral(TCEMT_SOURCE_DIR "/tests/platform/fixtures/") + origem));
        const QByteArray antes = ler(c.pasta + nome);
        QVERIFY(!antes.isEmpty());
        const qsizetype quantos = QDir(c.pasta).entryList(QDir::Files).size();
        QVERIFY(c.abrir(nome));
        Visualizador &v = c.v;
        v.ordenarPorColuna(0); // the order shown does not change the file
        QVERIFY(v.salvar());
        QCOMPARE(c.msg.mostradas.last().texto, u"Arquivo Salvo com Sucesso!"_s);
        QCOMPARE(c.msg.mostradas.last().icone, Mensagem::Icone::Informacao);
        QCOMPARE(ler(c.pasta + nome), antes);
        QCOMPARE(QDir(c.pasta).entryList(QDir::Files).size(), quantos); // no temporary file left
    }

    void salvarAlteracoes()
    {
        Cenario c;
        QVERIFY(c.abrir(u"EMPENHO.XML"_s));
        Visualizador &v = c.v;
        DataSet &cds = v.Cds();
        cds.setPosition(0);
        cds.edit();
        cds.setString(2, u"99.90"_s);
        cds.post();
        cds.setPosition(1);
        cds.remove();
        cds.append();
        cds.setString(0, u"000009/2013"_s);
        cds.setString(2, u"1.00"_s);
        cds.post();
        QVERIFY(v.salvar());

        DataSet lido;
        QString erro;
        QVERIFY2(DataPacketReader::readFile(c.pasta + u"EMPENHO.XML"_s, lido, &erro), qPrintable(erro));
        QCOMPARE(lido.recordCount(), 5);
        QCOMPARE(lido.row(0).asString(2), u"99.90"_s);
        QCOMPARE(lido.row(1).asString(1), u"Carla"_s);
        QCOMPARE(lido.row(4).asString(0), u"000009/2013"_s);
        QVERIFY(!lido.hasChanges());
    }

    void incluirEExcluirLinhas()
    {
        Cenario c;
        c.lembrar(c.pasta);
        Visualizador &v = c.v;
        v.iniciar();
        QCOMPARE(v.acrescentarLinha(), -1); // no file open
        QVERIFY(v.abrirArquivo(c.indice(u"EMPENHO.XML"_s)));
        QCOMPARE(v.acrescentarLinha(), 5);
        QCOMPARE(v.painel(2), u" Nº da Linha Atual: 000006"_s);
        QVERIFY(v.excluirLinha(0));
        QVERIFY(!v.excluirLinha(9));
        QVERIFY(v.salvar());
        DataSet lido;
        QVERIFY(DataPacketReader::readFile(c.pasta + u"EMPENHO.XML"_s, lido, nullptr));
        QCOMPARE(lido.recordCount(), 5);
        QCOMPARE(lido.row(0).asString(1), u"Ana"_s);
        QVERIFY(lido.row(4).isNull(0));
    }

    void salvarSemArquivo()
    {
        Cenario c;
        c.lembrar(c.pasta);
        Visualizador &v = c.v;
        v.iniciar();
        QVERIFY(!v.salvar()); // nothing chosen
        QCOMPARE(c.msg.mostradas.last().texto, u"Arquivo ou Pasta não Encontrada ou não foi Selecionada."_s);

        QVERIFY(v.abrirArquivo(c.indice(u"EMPENHO.XML"_s)));
        QVERIFY(QFile::remove(c.pasta + u"EMPENHO.XML"_s));
        QVERIFY(!v.salvar()); // removed meanwhile: not created again
        QCOMPARE(c.msg.mostradas.last().texto, u"Arquivo ou Pasta não Encontrada ou não foi Selecionada."_s);
        QVERIFY(!QFile::exists(c.pasta + u"EMPENHO.XML"_s));
    }

    void falhaAoSalvar()
    {
        Cenario c;
        QVERIFY(c.abrir(u"EMPENHO.XML"_s));
        Visualizador &v = c.v;
        // The file's place is taken by a folder: it cannot be replaced.
        QVERIFY(QFile::remove(c.pasta + u"EMPENHO.XML"_s));
        QVERIFY(QDir().mkpath(c.pasta + u"EMPENHO.XML/x"_s));
        QVERIFY(!v.salvar());
        QVERIFY(c.msg.mostradas.last().texto.startsWith(u"Erro ao salvar o Arquivo. Processo Cancelado!"_s));
        QCOMPARE(c.msg.mostradas.last().icone, Mensagem::Icone::Erro);
        QVERIFY(QFileInfo(c.pasta + u"EMPENHO.XML"_s).isDir());
    }
};

QTEST_GUILESS_MAIN(TstVisualizador)
#include "tst_visualizador.moc"
