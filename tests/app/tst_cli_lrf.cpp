// `tcemt-cli lrf` on the demo installation, as a user runs it: the options checked before
// anything is written, one entity's files, and the exit status of a file that cannot be written.
#include "support/ExecutaCli.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Shares one temporary folder across all tests. initTestCase fills it with the demo installation
// under "inst" and an empty regular file "um_arquivo". Every test then runs the CLI against that
// installation and writes its output into its own subfolder.
class TstCliLrf : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    QString inst() const { return m_dir.filePath(u"inst"_s); }
    ExecucaoCli lrf(const QStringList &args) const
    {
        // Puts --pasta-programa and the subcommand before the caller's arguments, so every call
        // runs lrf against the demo installation built in initTestCase.
        return Cli::executar(QStringList{u"--pasta-programa"_s, inst(), u"lrf"_s} + args);
    }
    static QByteArray ler(const QString &caminho)
    {
        QFile f(caminho);
        // An unopenable file yields a marker text rather than empty bytes, so a missing file can
        // never compare equal to an expected empty content, and the failure message shows why.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The demo must succeed before any lrf test runs; its output is printed if it fails.
        const ExecucaoCli d = Cli::executar({u"demo"_s, u"--pasta"_s, inst()});
        QVERIFY2(d.status == 0, qPrintable(d.textos()));
        QFile arquivo(m_dir.filePath(u"um_arquivo"_s));
        // Creates an empty regular file. The "saída é um arquivo" row points --saida at it, so the
        // output folder cannot be created there.
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
    }

    // In each row's arguments, the exact tokens "S" and "ARQ" are replaced with real paths by
    // opcoesInvalidas, so the rows stay independent of the temporary folder.
    void opcoesInvalidas_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("mensagem");
        const QString saida = u"--saida"_s;
        QTest::newRow("sem bimestre") << QStringList{saida, u"S"_s} << u"Informe o bimestre"_s;
        QTest::newRow("bimestre 0") << QStringList{u"--bimestre"_s, u"0"_s, saida, u"S"_s}
                                    << u"Bimestre inválido: 0"_s;
        QTest::newRow("bimestre 7") << QStringList{u"--bimestre"_s, u"7"_s, saida, u"S"_s}
                                    << u"Bimestre inválido: 7"_s;
        QTest::newRow("bimestre texto")
            << QStringList{u"--bimestre"_s, u"x"_s, saida, u"S"_s} << u"Bimestre inválido: x"_s;
        QTest::newRow("sem saída") << QStringList{u"--bimestre"_s, u"1"_s} << u"Informe a pasta de saída"_s;
        QTest::newRow("entidade texto")
            << QStringList{u"--bimestre"_s, u"1"_s, u"--entidades"_s, u"1,a"_s, saida, u"S"_s}
            << u"Entidade inválida: a"_s;
        QTest::newRow("entidade desconhecida")
            << QStringList{u"--bimestre"_s, u"1"_s, u"--entidades"_s, u"1,9"_s, saida, u"S"_s}
            << u"Entidade não encontrada: 9"_s;
        QTest::newRow("saída é um arquivo") << QStringList{u"--bimestre"_s, u"1"_s, saida, u"ARQ"_s}
                                            << u"A pasta de saída não pode ser criada"_s;
    }
    void opcoesInvalidas()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, mensagem);
        const QString pasta = m_dir.filePath(u"saida_invalida"_s);
        // Anchored patterns replace only an argument that is exactly "S" or "ARQ", never text
        // inside another argument.
        args.replaceInStrings(QRegularExpression(u"^S$"_s), pasta);
        args.replaceInStrings(QRegularExpression(u"^ARQ$"_s), m_dir.filePath(u"um_arquivo"_s));
        const ExecucaoCli r = lrf(args);
        QCOMPARE(r.status, 64);
        QVERIFY2(QString::fromUtf8(r.erros).contains(mensagem), qPrintable(r.textos()));
        // Nothing may be written when an option is rejected: all rows share this folder, and it
        // must still not exist after each of them.
        QVERIFY(!QFileInfo::exists(pasta));
    }

    /// Entity 3 (the health fund) in the first period: only its rows.
    void umaEntidade()
    {
        const QString pasta = m_dir.filePath(u"fundo"_s);
        const ExecucaoCli r = lrf({u"--bimestre"_s, u"1"_s, u"--entidades"_s, u"3"_s, u"--saida"_s, pasta});
        QVERIFY2(r.status == 0, qPrintable(r.textos()));
        QVERIFY(r.saida.contains("10 arquivo(s) criado(s) com sucesso!"));
        QCOMPARE(QDir(pasta).entryList(QDir::Files).size(), 10);
        // Output lines are semicolon-separated, use a decimal comma and end in CRLF; the exact
        // bytes are compared.
        QCOMPARE(ler(pasta + u"/REC_ORCD.TXT"_s), QByteArray("1.7.2.1.33.00;4000000,00;\r\n"));
        QCOMPARE(ler(pasta + u"/DED_ORCD.TXT"_s), QByteArray("9.7.2.1.33.00;40000,00;\r\n"));
    }

    /// A file that cannot be put in place: the others are written, the status is 1.
    void arquivoNaoGravado()
    {
        const QString pasta = m_dir.filePath(u"bloqueada"_s);
        // A directory named like one of the outputs makes that single file impossible to write,
        // while the other nine can still be created.
        QVERIFY(QDir().mkpath(pasta + u"/DES_ORCD.TXT"_s));
        const ExecucaoCli r = lrf({u"--bimestre"_s, u"6"_s, u"--saida"_s, pasta});
        QCOMPARE(r.status, 1);
        QVERIFY(r.saida.contains("==> ERRO NA CRIA\xc3\x87\xc3\x83O DO ARQUIVO:  DES_ORCD.TXT"));
        QVERIFY(r.saida.contains("9 arquivo(s) criado(s) com sucesso!"));
        QVERIFY(r.saida.contains("1 arquivo(s) N\xc3\x83O CRIADO(S) por algum ERRO!"));
        QCOMPARE(QDir(pasta).entryList(QDir::Files).size(), 9);
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TstCliLrf)
#include "tst_cli_lrf.moc"
