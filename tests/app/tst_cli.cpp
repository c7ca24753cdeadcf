/*
 * Tests the command-line tool end to end: each case runs it as a separate process against a demo
 * installation that initTestCase creates once, then checks its exit status, stdout, stderr and the
 * files it leaves. The status meanings are 0, 1, 2, 3 and 4 for the outcomes in the test comments
 * and 64 for a usage error. The helpers read the printed file list, take a digest snapshot of the
 * installation, and sort the "Orçamento" steps by whether this build generates them. Every `gerar`
 * run writes to the same SAIDA folder, so later tests see files that earlier runs left there.
 * Changes made directly to the database through sql() are undone by the test that makes them.
 */
#include "aplic/Geradores.h"
#include "aplic/Grupos.h"
#include "shell/BaseDados.h"
#include "shell/Mensagens.h"
#include "shell/Programa.h"
#include "support/ExecutaCli.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

/// The lines of the printed file list ("Arquivo;Tipo de Arquivo;Registros;Tamanho;Status;Situação").
QStringList linhasDaLista(const QByteArray &saida)
{
    // Collects the lines between the header and the summary line that contains " arquivo(s)". The
    // header itself is not included, and the result is empty when the header is never printed.
    QStringList linhas;
    bool dentro = false;
    for (const QString &l : QString::fromUtf8(saida).split(u'\n')) {
        if (l.startsWith(u"Arquivo;Tipo de Arquivo;"_s)) {
            dentro = true;
            continue;
        }
        // A " arquivo(s)" line before the header is ignored, because `dentro` is still false
        // there.
        if (dentro && l.contains(u" arquivo(s)"_s))
            break;
        if (dentro)
            linhas << l;
    }
    return linhas;
}

// The first field of each list line, the file name such as "DOCUMENTO_DIVERSO.XML", kept in
// printed order.
QStringList arquivosDaLista(const QByteArray &saida)
{
    QStringList a;
    for (const QString &l : linhasDaLista(saida))
        a << l.section(u';', 0, 0);
    return a;
}

/// Every file under `pasta` with a digest of its bytes: what "nothing written" is checked on.
/// The database file is only checked to be there: the Firebird engine rewrites its header at
/// every connection, which the option checks that need the database (the entity) make.
QMap<QString, QByteArray> retrato(const QString &pasta)
{
    // Keys are paths relative to `pasta`. Directories are listed as well, so a new empty folder
    // still shows up as a new key.
    QMap<QString, QByteArray> r;
    QDirIterator it(pasta, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        // "pasta" is the value for directories, for the database file and for any file that cannot
        // be opened.
        QByteArray d = "pasta";
        // The suffix comparison ignores case, so both ".fdb" and ".FDB" are skipped.
        if (it.fileInfo().isFile() && it.fileInfo().suffix().compare(u"FDB"_s, Qt::CaseInsensitive) != 0) {
            QFile arq(f);
            if (arq.open(QIODevice::ReadOnly))
                d = QCryptographicHash::hash(arq.readAll(), QCryptographicHash::Sha1).toHex();
        }
        r.insert(QDir(pasta).relativeFilePath(f), d);
    }
    return r;
}

/// The steps of "Orçamento" that write a file, split by whether this version generates them.
struct TiposOrcamento
{
    // Steps that have a generator and a label, so they can be named in `--somente`.
    QStringList disponiveis; ///< with a label in the selection list
    // Steps that have a label but no generator in this build.
    QStringList indisponiveis;
    // Set by any step that has neither a label nor a generator.
    bool semRotuloIndisponivel = false; ///< a type always generated that this version lacks
};

TiposOrcamento tiposOrcamento()
{
    TiposOrcamento t;
    // Only steps that write a file are counted. A step with a generator but no label goes into
    // neither list; somenteEExceto expects such steps to be generated whatever `--somente` names.
    for (const Grupos::Passo &p : Grupos::info(Grupos::Grupo::Orcamento).passos) {
        if (!p.geraArquivo)
            continue;
        const QString nome(p.nome);
        const bool rotulo = Grupos::indiceRotulo(nome) >= 0;
        if (Geradores::porNome(nome)) {
            if (rotulo)
                t.disponiveis << nome;
        } else if (rotulo) {
            t.indisponiveis << nome;
        } else {
            t.semRotuloIndisponivel = true;
        }
    }
    return t;
}

} // namespace

// Test slots run in declaration order against one shared installation. m_dir owns the temporary
// folder for the whole run, and m_inst points inside it.
class TstCli : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Empty until initTestCase sets it.
    QString m_inst;

    QString saida() const { return m_inst + u"/SAIDA"_s; }

    /// `gerar` on the demo installation, writing to its output folder.
    ExecucaoCli gerar(const QStringList &args) const
    {
        // `--pasta-programa` goes before the command and `--saida` goes last, always to the same
        // SAIDA folder, so output accumulates across tests.
        return Cli::executar(QStringList{u"--pasta-programa"_s, m_inst, u"gerar"_s} + args +
                             QStringList{u"--saida"_s, saida()});
    }

    /// Runs SQL on the demo database from this process and gives the first column of the last
    /// statement's first row; the connection is closed on return, so the command line can open
    /// the database again.
    bool sql(const QStringList &comandos, QVariant *valor = nullptr) const
    {
        // Points this process at the demo installation only for the duration of the call, then
        // clears it again.
        Programa::definirPasta(m_inst);
        bool ok = true;
        {
            MensageiroGravado msgs;
            // The connection must be closed before the CLI runs, or the CLI could not open the
            // database.
            TDM dm(msgs, u"tst_cli"_s);
            if (!dm.conectar())
                return false;
            {
                QSqlQuery q(dm.Conexao());
                for (const QString &c : comandos)
                    ok = q.exec(c) && ok;
                // Reads only from the last statement, and only when it is a SELECT that returned a
                // row. Otherwise `*valor` is left untouched.
                if (valor && q.isSelect() && q.next())
                    *valor = q.value(0);
            }
            // The inner scope has already destroyed the query before the connection is closed.
            dm.desconectar();
        }
        Programa::definirPasta({});
        return ok;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_inst = m_dir.path() + u"/inst"_s;
        // If the demo cannot be created, initTestCase fails and Qt Test runs none of the other
        // slots.
        const ExecucaoCli r = Cli::executar({u"demo"_s, u"--pasta"_s, m_inst});
        QVERIFY2(r.status == 0, qPrintable(r.textos()));
    }

    void usoIncorreto_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("mensagem");
        // The placeholders are substituted in usoIncorreto. <TMP> refers to the temporary folder
        // that each row creates there.
        const QString inst = u"<INST>"_s;
        const QStringList pp{u"--pasta-programa"_s, inst};
        const QStringList gerar = pp + QStringList{u"gerar"_s};
        const QString nova = u"<TMP>/nova"_s;
        QTest::newRow("unknown option")
            << gerar + QStringList{u"--grupos"_s, u"orcamento"_s, u"--saida"_s, nova, u"--depressa"_s}
            << "Opção desconhecida: --depressa";
        QTest::newRow("missing value at the end")
            << gerar + QStringList{u"--grupos"_s, u"orcamento"_s, u"--saida"_s}
            << "A opção --saida exige um valor.";
        QTest::newRow("missing value before an option")
            << gerar + QStringList{u"--grupos"_s, u"--saida"_s, nova} << "A opção --grupos exige um valor.";
        // The `--opção=` form with nothing after the equals sign counts as a missing value.
        QTest::newRow("empty value") << gerar + QStringList{u"--grupos="_s, u"--saida"_s, nova}
                                     << "A opção --grupos exige um valor.";
        QTest::newRow("switch with a value")
            << gerar + QStringList{u"--grupos"_s, u"orcamento"_s, u"--perfil=sim"_s, u"--saida"_s, nova}
            << "A opção --perfil não aceita valor.";
        QTest::newRow("month 13") << gerar + QStringList{u"--grupos"_s, u"mensal"_s,  u"--mes"_s,
                                                         u"13"_s,       u"--saida"_s, nova}
                                  << "Mês inválido: 13 (informe de 01 a 12)";
        QTest::newRow("month 00") << gerar + QStringList{u"--grupos"_s, u"mensal"_s,  u"--mes"_s,
                                                         u"00"_s,       u"--saida"_s, nova}
                                  << "Mês inválido: 00 (informe de 01 a 12)";
        QTest::newRow("month not a number")
            << gerar + QStringList{u"--grupos"_s, u"mensal"_s, u"--mes"_s, u"1o"_s, u"--saida"_s, nova}
            << "Mês inválido: 1o (informe de 01 a 12)";
        QTest::newRow("monthly without month")
            << gerar + QStringList{u"--grupos"_s, u"mensal"_s, u"--saida"_s, nova}
            << "Informe o mês do grupo mensal: --mes MM";
        QTest::newRow("unknown group") << gerar + QStringList{u"--grupos"_s, u"anual"_s, u"--saida"_s, nova}
                                       << "Grupo desconhecido: anual";
        QTest::newRow("tempestive with another")
            << gerar + QStringList{u"--grupos"_s, u"tempestivos,orcamento"_s, u"--saida"_s, nova}
            << "O grupo tempestivos não pode ser gerado junto com outro grupo.";
        QTest::newRow("invalid date") << gerar + QStringList{u"--grupos"_s,   u"tempestivos"_s, u"--data"_s,
                                                             u"31/02/2013"_s, u"--saida"_s,     nova}
                                      << "Data inválida: 31/02/2013 (informe DD/MM/AAAA)";
        QTest::newRow("unknown type")
            << gerar + QStringList{u"--grupos"_s,        u"orcamento"_s, u"--somente"_s,
                                   u"AGENCIA,AGENSIA"_s, u"--saida"_s,   nova}
            << "Tipo de arquivo desconhecido em --somente: AGENSIA";
        QTest::newRow("entity not a number")
            << gerar +
                   QStringList{u"--grupos"_s, u"orcamento"_s, u"--entidade"_s, u"um"_s, u"--saida"_s, nova}
            << "Entidade inválida: um";
        QTest::newRow("unknown entity") << gerar + QStringList{u"--grupos"_s, u"orcamento"_s, u"--entidade"_s,
                                                               u"77"_s,       u"--saida"_s,   nova}
                                        << "Entidade não encontrada: 77";
        QTest::newRow("no output folder")
            << gerar + QStringList{u"--grupos"_s, u"orcamento"_s} << "Informe a pasta de saída: --saida DIR";
        // Relies on ZUNA.INI being a file in the demo installation; below, the same file is used
        // as a parent path that cannot become a folder.
        QTest::newRow("output is a file")
            << gerar + QStringList{u"--grupos"_s, u"orcamento"_s, u"--saida"_s, inst + u"/ZUNA.INI"_s}
            << "A pasta de saída não pode ser criada: <INST>/ZUNA.INI é um arquivo.";
        QTest::newRow("folder that cannot be created")
            << gerar + QStringList{u"--grupos"_s, u"orcamento"_s, u"--saida"_s, inst + u"/ZUNA.INI/SAIDA"_s}
            << "A pasta de saída não pode ser criada: <INST>/ZUNA.INI/SAIDA";
        QTest::newRow("unknown command")
            << pp + QStringList{u"exportar"_s} << "Comando desconhecido: exportar";
        // `--pasta-programa` given as the last argument, with no value after it.
        QTest::newRow("program folder without value")
            << QStringList{u"gerar"_s, u"--pasta-programa"_s} << "A opção --pasta-programa exige uma pasta.";
        QTest::newRow("demo without folder") << pp + QStringList{u"demo"_s, u"--escala"_s, u"2"_s}
                                             << "Informe a pasta da instalação: --pasta DIR";
        QTest::newRow("demo scale") << pp + QStringList{u"demo"_s, u"--pasta"_s, nova, u"--escala"_s, u"0"_s}
                                    << "Escala inválida: 0";
    }
    /// A usage error prints what is wrong and the usage, exits 64 and writes nothing: neither
    /// the output folder nor anything in the installation (settings, log, database).
    void usoIncorreto()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, mensagem);
        // "nova" inside this folder must still be absent after the run, which shows that the
        // output folder was never created.
        QTemporaryDir tmp;
        for (QString &a : args)
            a.replace(u"<INST>"_s, m_inst).replace(u"<TMP>"_s, tmp.path());
        // The expected message can contain <INST>, but never <TMP>.
        mensagem.replace(u"<INST>"_s, m_inst);
        const auto antes = retrato(m_inst);
        const ExecucaoCli r = Cli::executar(args);
        QCOMPARE(r.status, 64);
        const QString erros = QString::fromUtf8(r.erros);
        // The expected stderr layout is the message, then a blank line, then the usage text.
        QVERIFY2(erros.startsWith(mensagem + u"\n\nUso: tcemt-cli"_s), qPrintable(r.textos()));
        QVERIFY2(erros.contains(u"Comandos:"_s), qPrintable(erros));
        QVERIFY2(r.saida.isEmpty(), qPrintable(r.textos()));
        QVERIFY(!QFileInfo::exists(tmp.path() + u"/nova"_s));
        const auto depois = retrato(m_inst);
        // A changed file, or a new one, fails here, because a missing key yields an empty
        // QByteArray that matches no digest or "pasta". The key comparison below then catches
        // removed entries.
        for (auto it = depois.cbegin(); it != depois.cend(); ++it)
            QVERIFY2(antes.value(it.key()) == it.value(), qPrintable(u"alterado: "_s + it.key()));
        QCOMPARE(depois.keys(), antes.keys());
    }

    void semArgumentosMostraUso()
    {
        // With no arguments the usage goes to stderr with status 64; with `--help` it goes to
        // stdout with status 0.
        const ExecucaoCli r = Cli::executar({});
        QCOMPARE(r.status, 64);
        QVERIFY(r.erros.startsWith("Uso: tcemt-cli"));
        const ExecucaoCli ajuda = Cli::executar({u"--help"_s});
        QCOMPARE(ajuda.status, 0);
        QVERIFY(ajuda.saida.startsWith("Uso: tcemt-cli"));
    }

    /// 0 every type generated; 4 a type of the run is not in this version (and nothing worse).
    void todosGeradosOuTipoIndisponivel()
    {
        const TiposOrcamento t = tiposOrcamento();
        // The test needs at least one generated labeled type and one missing labeled type, and no
        // missing unlabeled type, which would always be requested and so prevent status 0.
        if (t.semRotuloIndisponivel || t.disponiveis.isEmpty() || t.indisponiveis.isEmpty())
            QSKIP("\"Orçamento\" no longer mixes generated and missing types");
        // The first run asks only for generated types, so it must end with status 0.
        ExecucaoCli r = gerar({u"--grupos"_s, u"orcamento"_s, u"--somente"_s, t.disponiveis.join(u',')});
        QVERIFY2(r.status == 0, qPrintable(r.textos()));
        // Every file written; documents whose PDF is not in the folder only warn.
        QVERIFY2(
            r.saida.contains("OK: Arquivos Gerados com Sucesso!\n") ||
                r.saida.contains("Advertências: Concluido com Sucesso, porem, existem Arquivos Gerados com "
                                 "Advertências!\n"),
            qPrintable(r.textos()));

        // The file an earlier run left for a type this version lacks stays as it was.
        const QString anterior = saida() + u"/ORCAMENTO/"_s + t.indisponiveis.first() + u".XML"_s;
        {
            // Placeholder content that lets the test detect whether the run rewrites or deletes
            // this file.
            QFile f(anterior);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("anterior");
        }
        // Adds at most two missing types. For example, with three missing types only the first two
        // are requested, and n below becomes 2.
        r = gerar({u"--grupos"_s, u"orcamento"_s, u"--somente"_s,
                   (t.disponiveis + t.indisponiveis.mid(0, 2)).join(u',')});
        QVERIFY2(r.status == 4, qPrintable(r.textos()));
        // Uses the same cap of two, which decides between the singular and the plural sentence.
        const int n = int(qMin<qsizetype>(2, t.indisponiveis.size()));
        const QByteArray frase =
            n == 1
                ? QByteArray("1 tipo de arquivo não foi gerado porque ainda não está disponível nesta versão")
                : QByteArray::number(n) +
                      " tipos de arquivo não foram gerados porque ainda não estão disponíveis nesta versão";
        QVERIFY2(r.saida.contains(frase), qPrintable(r.textos()));
        QFile f(anterior);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("anterior"));
        f.close();
        // Removes the placeholder this test wrote to the shared output folder.
        QVERIFY(QFile::remove(anterior));
    }

    /// 1: a file withheld for errors, worse than a missing type of the same run.
    void arquivoRetidoPorErros()
    {
        // One budget document loses its type: DOCUMENTO_DIVERSO logs an error and is withheld.
        const QString primeiro = u"(SELECT MIN(CODIGO) FROM TCEMT_DOCDIVERSOS WHERE TIPO = 'ORCAMENTO')"_s;
        // `primeiro` is a subquery evaluated inside each statement. It keeps naming the same row
        // because only TDD_CODIGO changes.
        QVariant tipo;
        QVERIFY(sql({u"SELECT TDD_CODIGO FROM TCEMT_DOCDIVERSOS WHERE CODIGO = "_s + primeiro}, &tipo));
        QVERIFY(!tipo.isNull());
        QVERIFY(sql({u"UPDATE TCEMT_DOCDIVERSOS SET TDD_CODIGO = NULL WHERE CODIGO = "_s + primeiro}));
        const ExecucaoCli r = gerar({u"--grupos"_s, u"orcamento"_s});
        // The type is restored before any check, so a failing check below still leaves the
        // database as it was.
        QVERIFY(sql({u"UPDATE TCEMT_DOCDIVERSOS SET TDD_CODIGO = %1 WHERE CODIGO = "_s.arg(tipo.toInt()) +
                     primeiro}));
        QVERIFY2(r.status == 1, qPrintable(r.textos()));
        QVERIFY2(r.saida.contains("DOCUMENTO_DIVERSO.XML;ORCAMENTO;"), qPrintable(r.textos()));
        QVERIFY2(r.saida.contains("ERRO: Existem Arquivos Gerados com Erro!"), qPrintable(r.textos()));
        // The withheld file must not be in the output folder.
        QVERIFY(!QFile::exists(saida() + u"/ORCAMENTO/DOCUMENTO_DIVERSO.XML"_s));
    }

    /// 2: a check stopped the run (sequence number 0 for "Mensal").
    void verificacaoInterrompe()
    {
        // Sequence number 0 for month 05; the expected message refers to month 04, the month
        // before.
        const ExecucaoCli r =
            gerar({u"--grupos"_s, u"mensal"_s, u"--mes"_s, u"05"_s, u"--conciliacao"_s, u"0"_s});
        QVERIFY2(r.status == 2, qPrintable(r.textos()));
        QVERIFY2(
            r.saida.contains("Informe o último número sequencial da Conciliação Bancária referente do mês "
                             "de 04!!!"),
            qPrintable(r.textos()));
        // The run stops before any file is listed.
        QVERIFY(linhasDaLista(r.saida).isEmpty());
    }

    /// 3: the run aborted (a damaged justification file cannot be read back).
    void geracaoAbortada()
    {
        // Relies on an earlier "orcamento" run having left this file in SAIDA; the open fails
        // otherwise.
        const QString arquivo = saida() + u"/ORCAMENTO/JUSTIFICATIVA_NAO_ENVIO_DOC.XML"_s;
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray original = f.readAll();
        f.close();
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("isto não é um pacote de dados");
        f.close();
        const ExecucaoCli r = gerar({u"--grupos"_s, u"orcamento"_s});
        // The original bytes are written back before the checks, so a failing check does not leave
        // the file damaged for later tests.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(original);
        f.close();
        QVERIFY2(r.status == 3, qPrintable(r.textos()));
        QVERIFY2(r.saida.contains("Erro: Erro na Geração dos Arquivos!"), qPrintable(r.textos()));
    }

    void somenteEExceto()
    {
        const TiposOrcamento t = tiposOrcamento();
        const QStringList todos = t.disponiveis + t.indisponiveis;
        QVERIFY(todos.size() >= 3);
        // Picks the first and third types, skipping the second, so that a type between the chosen
        // ones is left out.
        const QStringList dois = {todos[0], todos[2]};
        ExecucaoCli r = gerar({u"--grupos"_s, u"orcamento"_s, u"--somente"_s, dois.join(u',')});
        QVERIFY2(r.status == 0 || r.status == 4, qPrintable(r.textos()));
        QStringList esperados;
        // The list comparison depends on order, so the expected names are built in step order.
        // They are the chosen types plus every unlabeled step, which is generated whatever
        // `--somente` says.
        for (const Grupos::Passo &p : Grupos::info(Grupos::Grupo::Orcamento).passos)
            if (p.geraArquivo &&
                (dois.contains(QString(p.nome)) || Grupos::indiceRotulo(QString(p.nome)) < 0))
                esperados << QString(p.nome) + u".XML"_s;
        QStringList obtidos = arquivosDaLista(r.saida);
        QCOMPARE(obtidos, esperados);

        r = gerar({u"--grupos"_s, u"orcamento"_s, u"--exceto"_s, dois.join(u',')});
        QVERIFY2(r.status == 0 || r.status == 4, qPrintable(r.textos()));
        obtidos = arquivosDaLista(r.saida);
        esperados.clear();
        // `--exceto` keeps every file-writing step except the two chosen, unlabeled steps
        // included.
        for (const Grupos::Passo &p : Grupos::info(Grupos::Grupo::Orcamento).passos)
            if (p.geraArquivo && !dois.contains(QString(p.nome)))
                esperados << QString(p.nome) + u".XML"_s;
        QCOMPARE(obtidos, esperados);
    }

    void perfil()
    {
        const ExecucaoCli r = gerar({u"--grupos"_s, u"orcamento"_s, u"--perfil"_s});
        QVERIFY2(r.status == 0 || r.status == 4, qPrintable(r.textos()));
        const QStringList arquivos = arquivosDaLista(r.saida);
        QVERIFY(!arquivos.isEmpty());
        QStringList perfil;
        bool cabecalho = false;
        for (const QString &l : QString::fromUtf8(r.saida).split(u'\n')) {
            // The profile header must appear once somewhere in stdout.
            cabecalho = cabecalho || l == u"Perfil (ms);Arquivo;Banco;Programa;Total"_s;
            if (l.startsWith(u"perfil;"_s))
                perfil << l;
        }
        QVERIFY(cabecalho);
        // One profile line for each listed file, plus a final TOTAL line.
        QCOMPARE(perfil.size(), arquivos.size() + 1);
        // Each line holds a file name or TOTAL, then three numbers with one decimal place,
        // matching the header "Arquivo;Banco;Programa;Total". Only the third field, Programa, may
        // be negative.
        const QRegularExpression linha(
            u"^perfil;([A-Z_]+\\.XML|TOTAL);(\\d+\\.\\d);(-?\\d+\\.\\d);(\\d+\\.\\d)$"_s);
        for (qsizetype i = 0; i < perfil.size(); ++i) {
            const QRegularExpressionMatch m = linha.match(perfil[i]);
            QVERIFY2(m.hasMatch(), qPrintable(perfil[i]));
            // Profile lines follow the file list order, with TOTAL last.
            QCOMPARE(m.captured(1), i < arquivos.size() ? arquivos[i] : u"TOTAL"_s);
        }
        // Without --perfil there are no such lines.
        const ExecucaoCli sem = gerar({u"--grupos"_s, u"orcamento"_s});
        QVERIFY(!sem.saida.contains("perfil;"));
    }
};

// Runs the tests under QCoreApplication, with no GUI application object.
QTEST_GUILESS_MAIN(TstCli)
#include "tst_cli.moc"
