// The LRF citizen export engine on real rows: each file's lines byte for byte, the period, the
// entity filter, the sign rule of the deductions, the revenue code, the folder join and the
// failures (a file that cannot be written, a query the database refuses).
#include "lrf/GeradorLrf.h"
#include "support/AmbienteLrf.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Lrf::Arquivo;
using namespace Qt::StringLiterals;

namespace {

/// Records what a run reports.
class OuvinteTeste : public OuvinteLrf
{
public:
    // Each report is stored, so tests can compare the whole log in order, check that no trace was
    // sent and count finished files.
    void log(const QString &linha) override { logs << linha; }
    void traco(const QString &t) override { tracos << t; }
    void arquivoConcluido() override { ++concluidos; }
    QStringList logs;
    QStringList tracos;
    int concluidos = 0;
};

// A missing file gives a marker text instead of empty bytes, so it cannot match an empty expected
// file.
QByteArray ler(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
}

/// The file's lines in order of their text (the queries carry no ORDER BY), each with its CR LF.
QList<QByteArray> linhasOrdenadas(const QByteArray &bytes)
{
    // Splits at each CR LF and keeps the terminator on every piece; empty input gives an empty
    // list.
    QList<QByteArray> l;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const qsizetype fim = bytes.indexOf("\r\n", i);
        if (fim < 0) {
            l << bytes.mid(i); // a line without CR LF shows up as a difference
            break;
        }
        l << bytes.mid(i, fim + 2 - i);
        i = fim + 2;
    }
    // Sorting makes the comparison ignore row order; for example "b\r\n" "a\r\n" becomes "a\r\n"
    // "b\r\n".
    std::sort(l.begin(), l.end());
    return l;
}

// Builds the expected side the same way: Latin-1 bytes, CR LF on each line, then sorted.
QList<QByteArray> esperadas(const QStringList &linhas)
{
    QList<QByteArray> l;
    for (const QString &t : linhas)
        l << t.toLatin1() + "\r\n";
    std::sort(l.begin(), l.end());
    return l;
}

} // namespace

class TstGeradorLrf : public QObject
{
    Q_OBJECT
    std::unique_ptr<AmbienteLrf> m_a;
    QTemporaryDir m_saida;

    // The year is always "2013"; an empty entity list is passed as it is and means every entity,
    // and the listener may be null.
    ResultadoLrf executar(const QList<Arquivo> &arquivos, int bimestre, const QList<int> &entidades,
                          const QString &pasta, OuvinteTeste *ouvinte = nullptr)
    {
        OpcoesLrf o;
        o.ano = QStringLiteral("2013");
        o.bimestre = bimestre;
        o.entidades = entidades;
        o.pasta = pasta;
        for (Arquivo a : arquivos)
            o.arquivos.insert(a);
        GeradorLrf g(m_a->dm().Conexao(), ouvinte);
        return g.executar(o);
    }

private slots:
    void initTestCase()
    {
        // Fixes the default locale, so the number texts checked below cannot change with the
        // machine's locale settings.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_a = std::make_unique<AmbienteLrf>();
        QCOMPARE(m_a->preparar(), QString());
        QVERIFY(m_saida.isValid());
    }
    void cleanupTestCase() { m_a.reset(); }

    // The index is zero-based, and each two-month period is split into its first and second month;
    // for example, index 0 gives 1–31 January and 1–28 February.
    void periodo_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<QDate>("inicio1");
        QTest::addColumn<QDate>("fim1");
        QTest::addColumn<QDate>("inicio2");
        QTest::addColumn<QDate>("fim2");
        QTest::newRow("1º, ano comum")
            << 0 << QDate(2013, 1, 1) << QDate(2013, 1, 31) << QDate(2013, 2, 1) << QDate(2013, 2, 28);
        QTest::newRow("3º") << 2 << QDate(2013, 5, 1) << QDate(2013, 5, 31) << QDate(2013, 6, 1)
                            << QDate(2013, 6, 30);
        QTest::newRow("6º") << 5 << QDate(2013, 11, 1) << QDate(2013, 11, 30) << QDate(2013, 12, 1)
                            << QDate(2013, 12, 31);
    }
    void periodo()
    {
        QFETCH(int, indice);
        const Lrf::Periodo p = Lrf::Periodo::doBimestre(2013, indice);
        QTEST(p.inicio1, "inicio1");
        QTEST(p.fim1, "fim1");
        QTEST(p.inicio2, "inicio2");
        QTEST(p.fim2, "fim2");
    }
    // 2016 is a leap year, so the first period ends on 29 February; only indexes 0 to 5 are valid.
    void periodoBissextoEForaDaFaixa()
    {
        QCOMPARE(Lrf::Periodo::doBimestre(2016, 0).fim2, QDate(2016, 2, 29));
        QVERIFY(!Lrf::Periodo::doBimestre(2013, -1).valido());
        QVERIFY(!Lrf::Periodo::doBimestre(2013, 6).valido());
    }

    // No entities means no SQL at all; for {1, 3} the fragment has one "= ?" per entity joined by
    // "or", and the values are bound in the same order.
    void filtroEntidades()
    {
        QCOMPARE(Lrf::filtroEntidades(QStringLiteral("F.EMPRESA"), {}).sql, QString());
        const Lrf::Consulta c = Lrf::filtroEntidades(QStringLiteral("F.EMPRESA"), {1, 3});
        QCOMPARE(c.sql, QStringLiteral(" and (  F.EMPRESA = ? or   F.EMPRESA = ?)"));
        QCOMPARE(c.valores, (QVariantList{1, 3}));
    }

    void codigoEValor_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("completo") << "9721.01.02.00"
                                  << "9.7.2.1.01.02";
        QTest::newRow("curto") << "972"
                               << "9.7.2...";
        QTest::newRow("vazio") << ""
                               << ".....";
    }
    void codigoEValor()
    {
        QFETCH(QString, codigo);
        QTEST(Lrf::codigoReceita(codigo), "esperado");
    }

    // Two decimals and no thousands separator; halves round away from zero (-2.345 becomes -2.35),
    // and a negative that rounds to zero loses its sign (-0.004 becomes 0,00).
    void valores_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("virgula");
        QTest::addColumn<QString>("ponto");
        QTest::newRow("milhar sem separador") << "1234567.5"
                                              << "1234567,50"
                                              << "1234567.50";
        QTest::newRow("negativo") << "-0.5"
                                  << "-0,50"
                                  << "-0.50";
        QTest::newRow("zero negativo") << "-0.004"
                                       << "0,00"
                                       << "0.00";
        QTest::newRow("arredonda longe do zero") << "-2.345"
                                                 << "-2,35"
                                                 << "-2.35";
    }
    void valores()
    {
        QFETCH(QString, texto);
        // Dereferences the parse result without checking, so each row must hold a valid number.
        const Decimal d = *Decimal::deTexto(texto);
        QTEST(Lrf::valor(d, u','), "virgula");
        QTEST(Lrf::valor(d, u'.'), "ponto");
        QCOMPARE(Lrf::valor(-Decimal{}, u','), QStringLiteral("0,00"));
    }

    /// Each file's lines for a period and an entity selection, worked out from the rows of
    /// AmbienteLrf.
    void linhas_data()
    {
        // The file is stored as an int and turned back into Arquivo in linhas(); an empty entity
        // list ("todas") selects every entity.
        QTest::addColumn<int>("arquivo");
        QTest::addColumn<int>("bimestre");
        QTest::addColumn<QList<int>>("entidades");
        QTest::addColumn<QStringList>("linhas");
        const QList<int> todas;
        // Budgets are printed with their sign inverted: -1500 becomes 1500, 1500 becomes -1500, 0
        // stays 0,00 and never -0,00, and 0.01 becomes -0,01 on the short code "972".
        QTest::newRow("DED_ORCD: sinal invertido, nunca -0,00, código curto")
            << int(Arquivo::DedOrcd) << 0 << todas
            << QStringList{u"9.7.2.1.01.02;1500,00;"_s, u"9.7.2.1.01.05;-1500,00;"_s,
                           u"9.7.2.3.00.00;0,00;"_s, u"9.7.2...;-0,01;"_s};
        QTest::newRow("DED_ORCD: uma entidade")
            << int(Arquivo::DedOrcd) << 0 << QList<int>{2} << QStringList{u"9.7.2.3.00.00;0,00;"_s};
        // One line per account of the code; the sums cover every account of the code.
        QTest::newRow("DED_RZDA: 31/01 só no mês 1")
            << int(Arquivo::DedRzda) << 0 << todas
            << QStringList{u"9.7.2.1.01.02;100,00;30,00;57,00;30,00;"_s,
                           u"9.7.2.1.01.02;100,00;30,00;57,00;30,00;"_s};
        // With entity 1 only, month 2 drops account 102's 7 and leaves 50.
        QTest::newRow("DED_RZDA: entidade 1") << int(Arquivo::DedRzda) << 0 << QList<int>{1}
                                              << QStringList{u"9.7.2.1.01.02;100,00;30,00;50,00;30,00;"_s};
        QTest::newRow("DES_ORCD") << int(Arquivo::DesOrcd) << 0 << todas
                                  << QStringList{u"3.1.90.11.01;1000,00;"_s, u"3.1.90.16.00;200,00;"_s,
                                                 u"3.3.90.39.00;50,00;"_s};
        // Commitment 2 (80 on 2 January) is grouped under its allocation's category 3.1.90.16.00,
        // not its own 3.3.90.39.00; the 100 and -20 are the allocation changes.
        QTest::newRow("DES_RZDA") << int(Arquivo::DesRzda) << 0 << todas
                                  << QStringList{u"3.1.90.11.01;0,00;400,00;0,00;400,00;100,00;0,00;"_s,
                                                 u"3.1.90.16.00;80,00;0,00;0,00;80,00;0,00;-20,00;"_s};
        QTest::newRow("DFS_ORCD") << int(Arquivo::DfsOrcd) << 0 << todas
                                  << QStringList{u"10;301;1000,00;"_s, u"10;302;200,00;"_s};
        // In the third field, 301 reaches 1100 (1000 plus the change of 20 January), while 302
        // stays at 200 because its -20 falls on 15 February; the last field includes that change
        // and gives 180.
        QTest::newRow("DFS_RZDA: alterações até o fim do mês")
            << int(Arquivo::DfsRzda) << 0 << todas
            << QStringList{u"10;301;0,00;0,00;1100,00;400,00;400,00;1100,00;"_s,
                           u"10;302;80,00;0,00;200,00;0,00;80,00;180,00;"_s};
        // By the sixth period every change lies in the past, so both updated values are final and
        // no movement is left.
        QTest::newRow("DFS_RZDA: 6º bimestre sem movimento")
            << int(Arquivo::DfsRzda) << 5 << todas
            << QStringList{u"10;301;0,00;0,00;1100,00;0,00;0,00;1100,00;"_s,
                           u"10;302;0,00;0,00;180,00;0,00;0,00;180,00;"_s};
        // All eight lines are written even when they are zero; 1000 comes from allocation 301
        // (subfunction 301) and 200 from allocation 302 (subfunction 302).
        QTest::newRow("DSO_ORCD") << int(Arquivo::DsoOrcd) << 0 << todas
                                  << QStringList{u"1.11;1000,00;"_s, u"1.12;0,00;"_s, u"1.13;0,00;"_s,
                                                 u"1.20;200,00;"_s,  u"1.30;0,00;"_s, u"2.10;0,00;"_s,
                                                 u"2.20;0,00;"_s,    u"2.30;0,00;"_s};
        QTest::newRow("DSO_ORCD: entidade 2")
            << int(Arquivo::DsoOrcd) << 0 << QList<int>{2}
            << QStringList{u"1.11;0,00;"_s, u"1.12;0,00;"_s, u"1.13;0,00;"_s, u"1.20;200,00;"_s,
                           u"1.30;0,00;"_s, u"2.10;0,00;"_s, u"2.20;0,00;"_s, u"2.30;0,00;"_s};
        // Line 1.20's second-month liquidations test the commitment's category, which here is
        // another: they stay out.
        QTest::newRow("DSA_ORCD")
            << int(Arquivo::DsaOrcd) << 0 << todas
            << QStringList{u"1.11;0,00;1100,00;400,00;1000,00;"_s, u"1.12;0,00;0,00;0,00;0,00;"_s,
                           u"1.13;0,00;0,00;0,00;0,00;"_s,         u"1.20;0,00;200,00;0,00;180,00;"_s,
                           u"1.30;0,00;0,00;0,00;0,00;"_s,         u"2.10;0,00;0,00;0,00;0,00;"_s,
                           u"2.20;0,00;0,00;0,00;0,00;"_s,         u"2.30;0,00;0,00;0,00;0,00;"_s};
        // Codes starting with 9 are left out; 1500 is 1000 + 500 from accounts 201 and 202 of the
        // same code in two entities.
        QTest::newRow("REC_ORCD: sem códigos 9")
            << int(Arquivo::RecOrcd) << 0 << todas << QStringList{u"1.1.1.2.02.00;1500,00;"_s};
        // 300 is the collection of 15 January; 1600 is 1500 plus the change of 10 January; 30,50
        // is 20.50 + 10.00 in February; 1560 is 1600 - 40.
        QTest::newRow("REC_RZDA") << int(Arquivo::RecRzda) << 0 << todas
                                  << QStringList{u"1.1.1.2.02.00;300,00;1600,00;30,50;1560,00;"_s};
        QTest::newRow("REC_RZDA: entidade 2, soma nula")
            << int(Arquivo::RecRzda) << 0 << QList<int>{2}
            << QStringList{u"1.1.1.2.02.00;0,00;500,00;10,00;500,00;"_s};
        // Only the collections of 1 November (1,00) and 31 December (99,99) fall in the sixth
        // period; the updated budget is already 1560.
        QTest::newRow("REC_RZDA: 6º bimestre") << int(Arquivo::RecRzda) << 5 << todas
                                               << QStringList{u"1.1.1.2.02.00;1,00;1560,00;99,99;1560,00;"_s};
    }
    void linhas()
    {
        QFETCH(int, arquivo);
        QFETCH(int, bimestre);
        QFETCH(QList<int>, entidades);
        QFETCH(QStringList, linhas);
        const Arquivo a = Arquivo(arquivo);
        QTemporaryDir pasta;
        // One file per row, so the run must report Concluida with exactly one file created.
        const ResultadoLrf r = executar({a}, bimestre, entidades, pasta.path());
        QCOMPARE(r.fim, ResultadoLrf::Fim::Concluida);
        QCOMPARE(r.criados, 1);
        QCOMPARE(linhasOrdenadas(ler(pasta.filePath(Lrf::nomeArquivo(a)))), esperadas(linhas));
    }

    void textoEmWindows1252()
    {
        // The row is restored before the comparison, so a failed check cannot leave the modified
        // category for later tests.
        QVERIFY(m_a->executar(QStringLiteral("UPDATE DESDIS SET CATEC = ? WHERE FICHA = 303"),
                              {QStringLiteral("3.3.90.39.ção")}));
        QTemporaryDir pasta;
        QCOMPARE(executar({Arquivo::DesOrcd}, 0, {1}, pasta.path()).criados, 1);
        QVERIFY(m_a->executar(QStringLiteral("UPDATE DESDIS SET CATEC = '3.3.90.39.00' WHERE FICHA = 303")));
        // ç and ã are written as the single bytes E7 and E3, one byte per character, with no UTF-8
        // sequences.
        QCOMPARE(linhasOrdenadas(ler(pasta.filePath(QStringLiteral("DES_ORCD.TXT")))),
                 (QList<QByteArray>{"3.1.90.11.01;1000,00;\r\n", "3.3.90.39.\xe7\xe3o;50,00;\r\n"}));
    }

    void separadorDecimalConfiguravel()
    {
        QTemporaryDir pasta;
        OpcoesLrf o;
        o.ano = QStringLiteral("2013");
        o.bimestre = 0;
        o.pasta = pasta.path();
        o.arquivos = {Arquivo::RecOrcd};
        // With '.' as the separator the output is 1500.00; no entity list is given, so every
        // entity is included.
        o.separadorDecimal = u'.';
        QCOMPARE(GeradorLrf(m_a->dm().Conexao()).executar(o).criados, 1);
        QCOMPARE(ler(pasta.filePath(QStringLiteral("REC_ORCD.TXT"))),
                 QByteArray("1.1.1.2.02.00;1500.00;\r\n"));
    }

    /// A folder typed without a trailing separator gets one between it and the file's name.
    void pastaSemSeparadorFinal_data()
    {
        QTest::addColumn<QString>("sufixo");
        QTest::newRow("sem separador") << "";
        QTest::newRow("barra") << "/";
        QTest::newRow("barra invertida") << "\\";
    }
    void pastaSemSeparadorFinal()
    {
        QFETCH(QString, sufixo);
        QTemporaryDir raiz;
        const QString pasta = raiz.filePath(QStringLiteral("SAIDA"));
        QVERIFY(QDir().mkpath(pasta));
        // Each of the three suffixes must put the file inside SAIDA, never next to it as
        // SAIDAREC_ORCD.TXT.
        const ResultadoLrf r = executar({Arquivo::RecOrcd}, 0, {}, pasta + sufixo);
        QCOMPARE(r.criados, 1);
        QVERIFY(QFile::exists(pasta + QStringLiteral("/REC_ORCD.TXT")));
        QVERIFY(!QFile::exists(raiz.filePath(QStringLiteral("SAIDAREC_ORCD.TXT"))));
        // Backslashes become '/' and a '/' is added before the file name.
        QCOMPARE(GeradorLrf::caminhoArquivo(QStringLiteral("C:\\SAIDA"), QStringLiteral("REC_RZDA.TXT")),
                 QStringLiteral("C:/SAIDA/REC_RZDA.TXT"));
    }

    void verificacoesAntesDaExecucao()
    {
        QTemporaryDir pasta;
        // -1 periods, empty or missing folders and 51 entities are each refused with their own
        // Fim, and none of them writes a file.
        ResultadoLrf r = executar({Arquivo::RecOrcd}, -1, {}, pasta.path());
        QCOMPARE(r.fim, ResultadoLrf::Fim::SemBimestre);
        QCOMPARE(r.mensagem, QStringLiteral("Escolha o Bimestre de Referência!"));
        r = executar({Arquivo::RecOrcd}, 0, {}, QString());
        QCOMPARE(r.fim, ResultadoLrf::Fim::PastaInvalida);
        QCOMPARE(r.mensagem,
                 QStringLiteral("Local onde o Arquivo será gerado não informado ou não encontrado!"));
        r = executar({Arquivo::RecOrcd}, 0, {}, pasta.filePath(QStringLiteral("falta")));
        QCOMPARE(r.fim, ResultadoLrf::Fim::PastaInvalida);
        QList<int> muitas;
        for (int i = 1; i <= 51; ++i)
            muitas << i;
        QCOMPARE(executar({Arquivo::RecOrcd}, 0, muitas, pasta.path()).fim, ResultadoLrf::Fim::Entidades);
        QVERIFY(QDir(pasta.path()).isEmpty());
    }

    // Div_rzda, Dpr_orcd and Dpr_rzda produce nothing, yet each still reports arquivoConcluido; no
    // trace is sent and the summary shows 0 and 0.
    void arquivosNaoProduzidosSoAvancam()
    {
        QTemporaryDir pasta;
        OuvinteTeste o;
        const ResultadoLrf r =
            executar({Arquivo::DivRzda, Arquivo::DprOrcd, Arquivo::DprRzda}, 0, {}, pasta.path(), &o);
        QCOMPARE(r.fim, ResultadoLrf::Fim::Concluida);
        QCOMPARE(o.concluidos, 3);
        QVERIFY(o.tracos.isEmpty());
        QVERIFY(QDir(pasta.path()).isEmpty());
        QCOMPARE(o.logs, (QStringList{u".: Finalizei :."_s, u"0 arquivo(s) criado(s) com sucesso!"_s,
                                      u"0 arquivo(s) NÃO CRIADO(S) por algum ERRO!"_s}));
    }

    /// A file that cannot be put in place is logged and counted; the run goes on.
    void arquivoQueNaoPodeSerGravado()
    {
        QTemporaryDir pasta;
        // A folder with the file's name blocks the write, so DES_ORCD.TXT fails while the files
        // before and after it are written.
        QVERIFY(QDir(pasta.path()).mkdir(QStringLiteral("DES_ORCD.TXT")));
        OuvinteTeste o;
        const ResultadoLrf r =
            executar({Arquivo::DedOrcd, Arquivo::DesOrcd, Arquivo::RecOrcd}, 0, {}, pasta.path(), &o);
        QCOMPARE(r.fim, ResultadoLrf::Fim::Concluida);
        QCOMPARE(r.criados, 2);
        QCOMPARE(r.erros, 1);
        QCOMPARE(o.logs, (QStringList{u"Arquivo DED_ORCD.TXT criado com sucesso!"_s,
                                      u"==> ERRO NA CRIAÇÃO DO ARQUIVO:  DES_ORCD.TXT"_s,
                                      u"Arquivo REC_ORCD.TXT criado com sucesso!"_s, u".: Finalizei :."_s,
                                      u"2 arquivo(s) criado(s) com sucesso!"_s,
                                      u"1 arquivo(s) NÃO CRIADO(S) por algum ERRO!"_s}));
        QCOMPARE(o.concluidos, 3);
        // No temporary file is left behind.
        QCOMPARE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{u"DED_ORCD.TXT"_s, u"REC_ORCD.TXT"_s}));
    }

    /// A query the database refuses stops the run at that file, names it, and leaves the earlier
    /// file of that name as it was; files written before it stay. (Last: it spoils a row.)
    void consultaRecusadaPara()
    {
        QTemporaryDir pasta;
        QFile antigo(pasta.filePath(QStringLiteral("DSO_ORCD.TXT")));
        QVERIFY(antigo.open(QIODevice::WriteOnly));
        antigo.write("anterior\r\n");
        antigo.close();
        // A function that is not a number: "(FUNCAO=10)" cannot compare it.
        QVERIFY(
            m_a->executar(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, FUNCAO, CATEC, EXTRA, DOTAC) "
                                         "VALUES (999, 1, 'XX', '3.1.90.11.00', 'N', 1)")));
        OuvinteTeste o;
        const ResultadoLrf r =
            executar({Arquivo::DedOrcd, Arquivo::DsoOrcd, Arquivo::RecOrcd}, 0, {}, pasta.path(), &o);
        QVERIFY(m_a->executar(QStringLiteral("DELETE FROM DESDIS WHERE FICHA = 999")));
        QCOMPARE(r.fim, ResultadoLrf::Fim::Abortada);
        QCOMPARE(r.arquivo, QStringLiteral("DSO_ORCD.TXT"));
        QVERIFY2(r.mensagem.startsWith(QStringLiteral("Erro na consulta do arquivo DSO_ORCD.TXT:")),
                 qPrintable(r.mensagem));
        QCOMPARE(o.logs, (QStringList{u"Arquivo DED_ORCD.TXT criado com sucesso!"_s,
                                      u"==> ERRO NA CRIAÇÃO DO ARQUIVO:  DSO_ORCD.TXT"_s}));
        // The file from before is kept as it was; REC_ORCD, which comes after the refused query,
        // is never written, while DED_ORCD, written before it, stays.
        QCOMPARE(ler(pasta.filePath(QStringLiteral("DSO_ORCD.TXT"))), QByteArray("anterior\r\n"));
        QVERIFY(!QFile::exists(pasta.filePath(QStringLiteral("REC_ORCD.TXT"))));
        QVERIFY(QFile::exists(pasta.filePath(QStringLiteral("DED_ORCD.TXT"))));
    }
};

// QTEST_GUILESS_MAIN is enough because the engine is tested without any widgets.
QTEST_GUILESS_MAIN(TstGeradorLrf)
#include "tst_geradorlrf.moc"
