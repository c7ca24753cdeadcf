#include "aplic/Aplic2013.h"
#include "aplic/Consultas.h"
#include "shell/BaseDados.h"
#include "support/AmbienteGeracao.h"

#include <QSqlQuery>
#include <QTest>

#include <memory>

namespace {

/// The generation frame with laws and court revenue accounts inserted per case.
struct Ambiente : AmbienteGeracao
{
    Ambiente()
    {
        if (g)
            g->ArqXML = QStringLiteral("CONSELHO_MUNICIPAL.XML");
    }

    bool conta(const QString &balco, const QString &tipo)
    {
        return executar(QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, TITCO, TIPO) VALUES (?, ?, ?)"),
                        {balco, QString(QStringLiteral("CONTA ") + balco), tipo});
    }
};

} // namespace

class TstConsultas : public QObject
{
    Q_OBJECT

    // The law cases share one database: law 12 of entity 1 and law 30 of entity 2.
    std::unique_ptr<Ambiente> m_leis;

private slots:
    void initTestCase()
    {
        m_leis = std::make_unique<Ambiente>();
        QVERIFY(m_leis->g);
        QVERIFY(m_leis->lei(1, 12));
        QVERIFY(m_leis->lei(2, 30));
    }
    void cleanupTestCase() { m_leis.reset(); }

    void verificaLei_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("lei");
        QTest::addColumn<QString>("ano");
        QTest::addColumn<QString>("empresa");
        QTest::addColumn<bool>("relatar");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<QString>("erro");     // logged description, empty: nothing logged
        QTest::addColumn<QString>("resolver"); // its resolver

        const QString naoCadastrada = QStringLiteral("Módulo   TCE - MT > Lançamento Manual > Lei ");
        const QString vazio = QStringLiteral("Lei/Ano não pode ser vazio");
        // Law 12 is registered for entity 1, law 30 only for entity 2.
        QTest::newRow("registered for the entity") << "CONSELHO"
                                                   << "12"
                                                   << "2013"
                                                   << "1" << true << "00012/2013"
                                                   << ""
                                                   << "";
        QTest::newRow("year kept as given") << "CONSELHO"
                                            << "12"
                                            << "13"
                                            << "1" << true << "00012/13"
                                            << ""
                                            << "";
        QTest::newRow("only another entity's")
            << "CONSELHO"
            << "30"
            << "2013"
            << "1" << true << ""
            << "Lei não esta cadastrada na tabela de Leis (Lei:30)" << naoCadastrada;
        QTest::newRow("only another entity's, silent") << "CONSELHO"
                                                       << "30"
                                                       << "2013"
                                                       << "1" << false << ""
                                                       << ""
                                                       << "";
        QTest::newRow("no entity: any entity") << "SCI"
                                               << "30"
                                               << "2013"
                                               << "" << true << "00030/2013"
                                               << ""
                                               << "";
        QTest::newRow("law 0, PPA") << "PPA"
                                    << "0"
                                    << "2013"
                                    << "1" << true << "" << vazio
                                    << "PPA > Lei do PPA > Campo Lei e Data da Lei";
        QTest::newRow("empty law, benefit")
            << "BENEFICIO"
            << ""
            << "2013"
            << "1" << true << "" << vazio
            << "LANÇTO MANUAL > 06.00 - Previdencia > 06.01 Beneficio > Campo Lei e Ano";
        QTest::newRow("empty year, SCI")
            << "SCI"
            << "12"
            << ""
            << "1" << true << "" << vazio
            << "LANÇTO MANUAL > 10.00 - Controle Interno > 10.01 SCI > Campo Lei e Ano";
        QTest::newRow("year 0000, assets")
            << "PATRIMONIO"
            << "12"
            << "0"
            << "1" << true << "" << vazio << "PATRIMINIO > Cadastro > Aba Origem > Numero e data do Docto";
        QTest::newRow("empty, silent") << "PPA"
                                       << ""
                                       << ""
                                       << "1" << false << ""
                                       << ""
                                       << "";
        QTest::newRow("empty, kind without resolver") << "OUTRO"
                                                      << ""
                                                      << "2013"
                                                      << "1" << true << ""
                                                      << ""
                                                      << "";
        QTest::newRow("entity not a number")
            << "CONSELHO"
            << "12"
            << "2013"
            << "1A" << false << ""
            << "Entidade inválida na consulta da Lei (Entidade:1A Lei:12)" << naoCadastrada;
    }
    void verificaLei()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, lei);
        QFETCH(QString, ano);
        QFETCH(QString, empresa);
        QFETCH(bool, relatar);
        QFETCH(QString, resultado);
        QFETCH(QString, erro);
        QFETCH(QString, resolver);
        Aplic2013 &g = *m_leis->g;
        g.recriarLog();
        QCOMPARE(Consultas::VerificaLEI(g, tipo, lei, ano, empresa, 4, relatar), resultado);
        QCOMPARE(g.CdsLog.recordCount(), erro.isEmpty() ? 0 : 1);
        if (!erro.isEmpty()) {
            const RowView l = g.CdsLog.row(0);
            QCOMPARE(l.asString(u"STATUS"), QStringLiteral("ERRO"));
            QCOMPARE(l.asString(u"DESCRICAO"), erro);
            QCOMPARE(l.asString(u"RESOLVER"), resolver);
            QCOMPARE(l.asInteger(u"REGISTRO"), 4);
            QCOMPARE(l.asString(u"ARQUIVO"), QStringLiteral("CONSELHO_MUNICIPAL.XML"));
        }
    }

    void verificaLeiNaoGuardaResultado()
    {
        Ambiente a;
        QVERIFY(a.g);
        QVERIFY(a.lei(1, 12));
        Aplic2013 &g = *a.g;
        QCOMPARE(Consultas::VerificaLEI(g, QStringLiteral("LEI"), QStringLiteral("12"),
                                        QStringLiteral("2013"), QStringLiteral("1"), 1, false),
                 QStringLiteral("00012/2013"));
        // The next rows have no law, or an unregistered one: nothing of the first answer remains.
        QCOMPARE(Consultas::VerificaLEI(g, QStringLiteral("LEI"), QStringLiteral("0"), QStringLiteral("2013"),
                                        QStringLiteral("1"), 2, false),
                 QString());
        QCOMPARE(Consultas::VerificaLEI(g, QStringLiteral("LEI"), QStringLiteral("44"),
                                        QStringLiteral("2013"), QStringLiteral("1"), 3, false),
                 QString());
        // A law registered meanwhile is found from the next file on.
        QVERIFY(a.lei(1, 44));
        QVERIFY(g.CRIAR_ARQ());
        QCOMPARE(Consultas::VerificaLEI(g, QStringLiteral("LEI"), QStringLiteral("44"),
                                        QStringLiteral("2013"), QStringLiteral("1"), 1, false),
                 QStringLiteral("00044/2013"));
    }

    void tipoContaContabil_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("tipo");
        QTest::newRow("classified by the user") << "2-3114"
                                                << "2";
        QTest::newRow("classified 5, any prefix") << "5-1111"
                                                  << "5";
        QTest::newRow("3114") << "0-3114"
                              << "1";
        QTest::newRow("3112") << "0-3112"
                              << "3";
        QTest::newRow("3113") << "0-3113"
                              << "3";
        QTest::newRow("3121") << "0-3121"
                              << "4";
        QTest::newRow("other prefix") << "0-1111"
                                      << "3";
    }
    void tipoContaContabil()
    {
        QFETCH(QString, texto);
        QFETCH(QString, tipo);
        QCOMPARE(Consultas::AchaTipoContaContabil(texto), tipo);
    }

    void tam()
    {
        QCOMPARE(Consultas::TAM(u"4111"), QStringLiteral("41110000000"));
        QCOMPARE(Consultas::TAM(u"41112020000"), QStringLiteral("41112020000"));
        QCOMPARE(Consultas::TAM(u"411120200001"), QStringLiteral("411120200001"));
    }

    void devolveCodre_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("achou");
        QTest::addColumn<QString>("convertido");
        QTest::newRow("exact") << "1112.02.00.00" << true << "1.1.1.2.02.00.00";
        QTest::newRow("analytic ancestor") << "1112.04.31.01" << true << "1.1.1.2.04.31.00";
        QTest::newRow("summary ancestor") << "1113.05.01.00" << false << "1.1.1.3.05.01.00";
        QTest::newRow("only the top account") << "9999.99.99.99" << false << "9.9.9.9.99.99.99";
        QTest::newRow("short code padded") << "1112.02" << true << "1.1.1.2.02.00.00";
    }
    void devolveCodre()
    {
        QFETCH(QString, codigo);
        QFETCH(bool, achou);
        QFETCH(QString, convertido);
        const QHash<QString, QString> contas{
            {QStringLiteral("40000000000"), QStringLiteral("S")},
            {QStringLiteral("41000000000"), QStringLiteral("S")},
            {QStringLiteral("41110000000"), QStringLiteral("S")},
            {QStringLiteral("41112020000"), QStringLiteral("A")},
            {QStringLiteral("41112043100"), QStringLiteral("A")},
            {QStringLiteral("41113000000"), QStringLiteral("S")},
        };
        QString c = codigo;
        QCOMPARE(Consultas::DEVOLVE_CODRE(contas, c), achou);
        QCOMPARE(c, convertido);
    }

    /// The court's revenue accounts are read once per run; a new run reads them again.
    void devolveCodreNaBase()
    {
        Ambiente a;
        QVERIFY(a.g);
        Aplic2013 &g = *a.g;
        QVERIFY(a.conta(QStringLiteral("41112020000"), QStringLiteral("A")));
        QVERIFY(a.conta(QStringLiteral("31111000000"), QStringLiteral("A"))); // not a revenue account
        QString c = QStringLiteral("1112.02.00.00");
        QVERIFY(Consultas::DEVOLVE_CODRE(g, c));
        QCOMPARE(c, QStringLiteral("1.1.1.2.02.00.00"));
        c = QStringLiteral("1111.10.00.00");
        QVERIFY(!Consultas::DEVOLVE_CODRE(g, c));
        QVERIFY(a.conta(QStringLiteral("41111100000"), QStringLiteral("A")));
        c = QStringLiteral("1111.10.00.00");
        QVERIFY(!Consultas::DEVOLVE_CODRE(g, c));
        g.iniciarExecucao();
        c = QStringLiteral("1111.10.00.00");
        QVERIFY(Consultas::DEVOLVE_CODRE(g, c));
        QCOMPARE(c, QStringLiteral("1.1.1.1.10.00.00"));
    }

    void procuraReceitaManual()
    {
        Ambiente a;
        QVERIFY(a.g);
        Aplic2013 &g = *a.g;
        g.PathAplic = QStringLiteral(TCEMT_SOURCE_DIR "/db/referencia/");
        g.ArqAplic(QStringLiteral("ESPECIFICACAO_RECEITA"));
        QVERIFY(a.conta(QStringLiteral("41112020000"), QStringLiteral("A")));
        QVERIFY(a.conta(QStringLiteral("41999990000"), QStringLiteral("A")));
        QCOMPARE(Consultas::ProcuraReceitaManual(g, QStringLiteral("1112.02.00.00"), 1),
                 QStringLiteral("1.1.1.2.02.00.00"));
        QCOMPARE(g.CdsLog.recordCount(), 0);
        // Translated, but the court's table does not know it.
        QCOMPARE(Consultas::ProcuraReceitaManual(g, QStringLiteral("1999.99.00.00"), 2),
                 QStringLiteral("1.9.9.9.99.00.00"));
        // Not translated at all: the warning quotes the suite's code.
        QCOMPARE(Consultas::ProcuraReceitaManual(g, QStringLiteral("1777.00.00.00"), 3),
                 QStringLiteral("1.7.7.7.00.00.00"));
        QCOMPARE(g.CdsLog.recordCount(), 2);
        const RowView l = g.CdsLog.row(0);
        QCOMPARE(l.asString(u"STATUS"), QStringLiteral("ADVERTENCIA"));
        QCOMPARE(
            l.asString(u"DESCRICAO"),
            QStringLiteral("ADVERTÊNCIA: Cód. Receita \"1.9.9.9.99.00.00\"  não foi encontrado na tabela de "
                           "ESPECIFICACAO_RECEITA do sistema APLIC."));
        QCOMPARE(l.asString(u"RESOLVER"), QStringLiteral("Verifique a conta utilizada."));
        QCOMPARE(l.asInteger(u"REGISTRO"), 2);
        QCOMPARE(
            g.CdsLog.row(1).asString(u"DESCRICAO"),
            QStringLiteral("ADVERTÊNCIA: Cód. Receita \"1.7.7.7.00.00.00\"  não foi encontrado na tabela de "
                           "ESPECIFICACAO_RECEITA do sistema APLIC."));
        QCOMPARE(g.ErrosGeral, 0);
    }
};

QTEST_GUILESS_MAIN(TstConsultas)
#include "tst_consultas.moc"
