// The internal-control screens on a real embedded database: the central body enabled and
// disabled by "Implantado", the law checked by its full approval date (bound as a date), the
// checks in order, the administrative-system lookup, and an SCI row reaching the generator's file.

#include "manual/ui/ControleInterno.h"
#include "shell/TabelasTribunal.h"
#include "support/AmbienteGeracao.h"
#include "support/AmbienteTelas.h"
#include "support/Digitacao.h"

using namespace Qt::StringLiterals;
using namespace Digitacao;
using B = TelaRegistro::Botao;

namespace {

const QString kGravou = u"Registro Gravado com Sucesso!!!"_s;

// Callback handed to each VigiaModal: a widget that is a QDialog is rejected, as if cancelled, and
// any other widget is left alone.
void rejeitar(QWidget *w)
{
    if (auto *d = qobject_cast<QDialog *>(w))
        d->reject();
}

// Turns the data column's int into a screen: 0 is the SCI screen, 1 the norms screen, and every
// other value the plan screen, so a row holding 5 would silently test the plan screen.
std::unique_ptr<TelaRegistro> criar(int tela, const ContextoTelas &ctx)
{
    switch (tela) {
    case 0:
        return std::make_unique<TFrmSci>(ctx);
    case 1:
        return std::make_unique<TFrmCiNormas>(ctx);
    default:
        return std::make_unique<TFrmCiPlano>(ctx);
    }
}

} // namespace

class TstControleInterno : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, and its database serves every test function, so rows saved by one function are
    // still there for the next.
    void initTestCase()
    {
        m_a = std::make_unique<AmbienteTelas>();
        // An empty string from preparar means the environment reports no error.
        QCOMPARE(m_a->preparar(), QString());
        m_a->pastaTribunal = QStringLiteral(TCEMT_SOURCE_DIR) + u"/db/referencia/"_s;
        // Approved on 2 March 2011: read month first, "02/03/2011" would be 3 February.
        QVERIFY(m_a->executar(u"INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, ESFERA, DATAAPROVACAO) "
                              u"VALUES (1, 300, '3-Municipal', ?)"_s,
                              {QDate(2011, 3, 2)}));
        // Law 301 carries the mirror date, 3 February. With both laws present, "LEI=301,
        // DTLEI=02/03/2011" can only fail if the typed date is read day first, as it is for law
        // 300.
        QVERIFY(m_a->executar(u"INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, ESFERA, DATAAPROVACAO) "
                              u"VALUES (1, 301, '3-Municipal', ?)"_s,
                              {QDate(2011, 2, 3)}));
        // The first row of the tribunal's SISTEMA_ADMINISTRATIVO table gives a code known to
        // exist. The table must have at least one row, or row(0) has nothing to read.
        TabelaTribunal sistemas;
        QVERIFY(sistemas.carregar(m_a->pastaTribunal, u"SISTEMA_ADMINISTRATIVO"_s));
        m_sistema = sistemas.dados().row(0).asString(u"SADMIN_CODIGO"_s);
    }
    // Messages are cleared before each test function, so one function's messages never show up in
    // the next one's checks.
    void init() { m_a->limparMensagens(); }
    void cleanupTestCase() { m_a.reset(); }

    // Each row's fields are filled in list order, and the message expected is the last one shown
    // after Confirmar. Each list adds one field to the one before it, so each row reaches the next
    // check: sci.mid(0, 1) holds only EMPRESA=1 and stops at the month.
    void verificacoes_data()
    {
        QTest::addColumn<int>("tela");
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<QString>("mensagem");
        const QString semLei = u"Campo de LEI e Ano da Lei não existem no cadastro de LEIS!!!"_s;
        const QStringList sci{u"EMPRESA=1"_s, u"MES=03"_s, u"ANO=2013"_s};
        QTest::newRow("sci: entidade") << 0 << QStringList() << u"Campo Entidade Obrigatório!!!"_s;
        QTest::newRow("sci: mês") << 0 << sci.mid(0, 1) << u"Campo Mês Obrigatório!!!"_s;
        QTest::newRow("sci: ano") << 0 << sci.mid(0, 2) << u"Campo Ano Obrigatório!!!"_s;
        QTest::newRow("sci: implantado") << 0 << sci << u"Campo Implantado Obrigatório!!!"_s;
        QTest::newRow("sci: sim sem lei")
            << 0 << (sci + QStringList{u"IMPLANTADO=SIM"_s}) << u"Campo Lei Obrigatório!!!"_s;
        QTest::newRow("sci: sim sem data") << 0 << (sci + QStringList{u"IMPLANTADO=SIM"_s, u"LEI=300"_s})
                                           << u"Campo Data da Lei Obrigatório!!!"_s;
        // The day and the month are never swapped: 02/03/2011 is the 2nd of March.
        QTest::newRow("sci: lei na data")
            << 0 << (sci + QStringList{u"IMPLANTADO=SIM"_s, u"LEI=300"_s, u"DTLEI=02/03/2011"_s}) << kGravou;
        // Law 301 exists, but its date is 3 February. A lookup that swapped day and month would
        // find it and save.
        QTest::newRow("sci: lei com dia e mês trocados")
            << 0 << (sci + QStringList{u"IMPLANTADO=SIM"_s, u"LEI=301"_s, u"DTLEI=02/03/2011"_s}) << semLei;
        // Same law number and year, one day later: the lookup compares the whole date, not only
        // the year.
        QTest::newRow("sci: lei de outra data")
            << 0 << (sci + QStringList{u"IMPLANTADO=SIM"_s, u"LEI=300"_s, u"DTLEI=03/03/2011"_s}) << semLei;
        // With "NÃO" neither law nor date is asked for.
        QTest::newRow("sci: não, sem lei") << 0 << (sci + QStringList{u"IMPLANTADO=NÃO"_s}) << kGravou;
        QTest::newRow("normas: data")
            << 1 << QStringList{u"EMPRESA=1"_s} << u"Campo Data de Cadastro Obrigatório!!!"_s;
        QTest::newRow("normas: sistema") << 1 << QStringList{u"EMPRESA=1"_s, u"DATA_CADASTRO=01/01/2013"_s}
                                         << u"Campo Sistema Administrativo Obrigatório!!!"_s;
        QTest::newRow("normas: assunto")
            << 1 << QStringList{u"EMPRESA=1"_s, u"DATA_CADASTRO=01/01/2013"_s, u"SADM=1"_s}
            << u"Campo Assunto/Norma Obrigatório!!!"_s;
        QTest::newRow("plano: sistema")
            << 2 << QStringList{u"EMPRESA=1"_s} << u"Campo Sistema Administrativo Obrigatório!!!"_s;
        QTest::newRow("plano: mês") << 2 << QStringList{u"EMPRESA=1"_s, u"SADM=1"_s}
                                    << u"Campo Mês Obrigatório!!!"_s;
        // MES=99 gets past the month check and stops at the year, so that check only needs
        // something typed here.
        QTest::newRow("plano: ano") << 2 << QStringList{u"EMPRESA=1"_s, u"SADM=1"_s, u"MES=99"_s}
                                    << u"Campo Ano Obrigatório!!!"_s;
        QTest::newRow("plano: percentual")
            << 2 << QStringList{u"EMPRESA=1"_s, u"SADM=1"_s, u"MES=99"_s, u"ANO=2013"_s}
            << u"Campo Percentual Conclusão Obrigatório!!!"_s;
    }
    // Clearing messages just before Confirmar keeps messages raised while filling or leaving
    // fields out of the comparison. A screen still editing after a rejected Confirmar is closed,
    // so the half-filled row is dropped. The watcher is declared before the screen and so is
    // destroyed after it.
    void verificacoes()
    {
        QFETCH(int, tela);
        QFETCH(QStringList, valores);
        QFETCH(QString, mensagem);
        VigiaModal listas(rejeitar);
        auto t = AmbienteTelas::mostrar(criar(tela, m_a->contexto()));
        clicar(*t, B::Incluir);
        preencher(*t, valores);
        m_a->limparMensagens();
        clicar(*t, B::Confirmar);
        QVERIFY(!m_a->msg.mostradas.isEmpty());
        QCOMPARE(m_a->msg.mostradas.constLast().texto, mensagem);
        if (t->editando())
            clicar(*t, B::Fechar);
    }

    // The central body: off while browsing, "1" on a new row, off and empty without the system.
    void orgaoCentral()
    {
        VigiaModal listas(rejeitar);
        auto t = m_a->abrir<TFrmSci>();
        QVERIFY(!t->controle(u"ORGAO"_s)->isEnabled());
        clicar(*t, B::Incluir);
        QVERIFY(t->controle(u"ORGAO"_s)->isEnabled());
        QCOMPARE(t->texto(u"ORGAO"_s), u"1"_s);
        preencher(*t, u"IMPLANTADO"_s, u"NÃO"_s);
        // The check runs after leaving IMPLANTADO for ANO, so every change of IMPLANTADO is
        // followed by sair.
        sair(*t, u"IMPLANTADO"_s, u"ANO"_s);
        QVERIFY(!t->controle(u"ORGAO"_s)->isEnabled());
        QCOMPARE(t->texto(u"ORGAO"_s), QString());
        preencher(*t, u"IMPLANTADO"_s, u"SIM"_s);
        sair(*t, u"IMPLANTADO"_s, u"ANO"_s);
        QVERIFY(t->controle(u"ORGAO"_s)->isEnabled());
        // Saved with "NÃO": the central body is stored empty.
        preencher(*t, {u"EMPRESA=1"_s, u"MES=04"_s, u"ANO=2013"_s, u"IMPLANTADO=NÃO"_s});
        sair(*t, u"IMPLANTADO"_s, u"ANO"_s);
        clicar(*t, B::Confirmar);
        QVERIFY(!t->editando());
        QVERIFY(!t->controle(u"ORGAO"_s)->isEnabled());
        // Empty can be stored as NULL or as an empty string, so both pass. No other row in this
        // file uses MES '04', so the query reads only this test's row.
        QVERIFY(m_a->valor(u"SELECT ORGAO FROM TCEMT_SCI WHERE MES = '04'"_s).isNull() ||
                m_a->valor(u"SELECT ORGAO FROM TCEMT_SCI WHERE MES = '04'"_s).toString().isEmpty());
        // Editing the row saved with "NÃO" enables the field again, so the enabled state follows
        // edit mode and not the stored IMPLANTADO.
        clicar(*t, B::Alterar);
        QVERIFY(t->controle(u"ORGAO"_s)->isEnabled());
        clicar(*t, B::Fechar);
        QVERIFY(!t->controle(u"ORGAO"_s)->isEnabled());
    }

    // A known administrative system opens nothing; an unknown one opens the list, and cancelling
    // keeps what was typed.
    void sistemaAdministrativo_data()
    {
        QTest::addColumn<int>("tela");
        QTest::newRow("normas") << 1;
        QTest::newRow("plano") << 2;
    }
    void sistemaAdministrativo()
    {
        QFETCH(int, tela);
        VigiaModal listas(rejeitar);
        auto t = AmbienteTelas::mostrar(criar(tela, m_a->contexto()));
        clicar(*t, B::Incluir);
        preencher(*t, u"SADM"_s, m_sistema);
        // The field reached on leaving SADM differs: ASSUNTO on the norms screen, PERC on the plan
        // screen.
        sair(*t, u"SADM"_s, tela == 1 ? u"ASSUNTO"_s : u"PERC"_s);
        QCOMPARE(listas.abertas(), 0);
        // The code 987 must be missing from the reference table for the list to open.
        preencher(*t, u"SADM"_s, u"987"_s);
        sair(*t, u"SADM"_s, tela == 1 ? u"ASSUNTO"_s : u"PERC"_s);
        // QTRY_COMPARE polls for up to its timeout, so a list that opens through a queued event is
        // still counted.
        QTRY_COMPARE(listas.abertas(), 1);
        // The list was rejected, and the typed code stays in the field.
        QCOMPARE(t->texto(u"SADM"_s), u"987"_s);
        clicar(*t, B::Fechar);
    }

    // An SCI row typed in the screen is in the generator's file of its month.
    void sciDigitadoChegaAoArquivo()
    {
        // A separate generation environment with its own database, so the law has to be inserted
        // again here. Rows in m_a do not reach this database.
        AmbienteGeracao g;
        QVERIFY(g.valido());
        QVERIFY(g.executar(u"INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, ESFERA, DATAAPROVACAO) "
                           u"VALUES (1, 300, '3-Municipal', ?)"_s,
                           {QDate(2011, 3, 2)}));
        // The screen saves through the generator's data module and messages, while the tribunal
        // folder is still taken from m_a through the lambda.
        ContextoTelas ctx{g.dm, g.msgs, [this] { return m_a->pastaTribunal; }};
        {
            VigiaModal listas(rejeitar);
            auto t = AmbienteTelas::mostrar(std::make_unique<TFrmSci>(ctx));
            clicar(*t, B::Incluir);
            preencher(*t, {u"EMPRESA=1"_s, u"MES=03"_s, u"ANO=2013"_s, u"IMPLANTADO=SIM"_s, u"LEI=300"_s,
                           u"DTLEI=02/03/2011"_s});
            clicar(*t, B::Confirmar);
            QVERIFY(!t->editando());
        }
        // An empty string from gerar means the file was produced without error.
        QCOMPARE(g.gerar("CONTROLE_INTERNO_SCI"), QString());
        const DataSet ds = g.ler("CONTROLE_INTERNO_SCI");
        QCOMPARE(ds.recordCount(), 1);
        QCOMPARE(ds.row(0).asString(u"CIS_Mes"), u"03"_s);
        // IMPLANTADO=SIM goes to the file as "S", and the central body keeps the default "1" set
        // on Incluir.
        QCOMPARE(ds.row(0).asString(u"CIS_SCIImplantadoLei"), u"S"_s);
        QCOMPARE(ds.row(0).asString(u"CIS_UCIOrgaoCentral"), u"1"_s);
        // The law number is padded to five digits and followed by the year 2011: 300 becomes
        // "00300/2011".
        QCOMPARE(ds.row(0).asString(u"LEI_Numero"), u"00300/2011"_s);
    }

private:
    // A single environment for the whole class, created in initTestCase and destroyed in
    // cleanupTestCase.
    std::unique_ptr<AmbienteTelas> m_a;
    // A system code known to exist in the reference table, read in initTestCase.
    QString m_sistema;
};

// QTEST_MAIN produces main. The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TstControleInterno)
#include "tst_controleinterno.moc"
