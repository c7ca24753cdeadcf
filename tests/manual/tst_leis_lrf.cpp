// The law register and the fiscal-responsibility screens on a real embedded database: the
// required fields in order, the natures read from the court's table, the number registered
// once, "Importar" (defaults, a second run adds nothing), the non-official bank's law check and
// messages, the fiscal risks saved empty, and a bank row typed here reaching the court's file.

#include "manual/ui/LeisLrf.h"
#include "support/AmbienteGeracao.h"
#include "support/AmbienteTelas.h"
#include "support/DigitacaoTelas.h"

#include <QApplication>
#include <QComboBox>

using namespace Qt::StringLiterals;
using namespace DigitacaoTelas;
using B = TelaRegistro::Botao;

// Lets QList<Passo> serve as a column of test data, which obrigatoriosEmOrdem_data needs.
Q_DECLARE_METATYPE(QList<DigitacaoTelas::Passo>)

namespace {

// Builds the screen for a data row's index: 0 is the law, 1 the annexes, 2 the estimate, and 3 or
// any other value the non-official bank.
std::unique_ptr<TelaRegistro> criarTela(int i, const ContextoTelas &ctx)
{
    switch (i) {
    case 0:
        return std::make_unique<TFrmLeiManual>(ctx);
    case 1:
        return std::make_unique<TFrmAnexo>(ctx);
    case 2:
        return std::make_unique<TFrmEstimativa>(ctx);
    default:
        return std::make_unique<TFrmBcoNOficial>(ctx);
    }
}

// Folder of the court's reference tables, with a trailing slash.
QString referencia()
{
    return QStringLiteral(TCEMT_SOURCE_DIR) + u"/db/referencia/"_s;
}

} // namespace

// The law and fiscal-responsibility screens over the embedded database; init empties every table
// these tests write to or import from.
class TstLeisLrf : public QObject
{
    Q_OBJECT

    std::unique_ptr<AmbienteTelas> m_a;

private slots:
    void initTestCase()
    {
        m_a = std::make_unique<AmbienteTelas>();
        QCOMPARE(m_a->preparar(), QString());
        m_a->pastaTribunal = referencia();
    }

    void init()
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        // The list includes the import sources PPA_CADASTRO, CADDECRETO and PARAMORC, so an import
        // sees only the rows a test inserts.
        for (const char *t : {"TCEMT_LEI", "TCEMT_LRF_ANEXOS", "TCEMT_LRF_ESTIMATIVA", "TCEMT_BCONOF",
                              "TCEMT_LDORISCO", "PPA_CADASTRO", "CADDECRETO", "PARAMORC"})
            QVERIFY(m_a->executar(u"DELETE FROM "_s + QString::fromLatin1(t)));
        // Budget units keep no law number from an earlier test.
        QVERIFY(m_a->executar(u"UPDATE TABUNIDADE SET LEI_NUMERO = NULL"_s));
        m_a->limparMensagens();
    }

    void cleanupTestCase() { m_a.reset(); }

    // Each row holds the screen index for criarTela, the table it writes, the icon every warning
    // uses, the required fields in checking order with a value for each, and the message of the
    // final press.
    void obrigatoriosEmOrdem_data()
    {
        QTest::addColumn<int>("tela");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<Mensagem::Icone>("icone");
        QTest::addColumn<QList<Passo>>("passos");
        QTest::addColumn<QString>("gravou");
        const QString ok = u"Registro Gravado com Sucesso!!!"_s;
        // A law that changes another needs the changed number 7 to exist already;
        // obrigatoriosEmOrdem inserts it.
        QTest::newRow("lei")
            << 0 << u"TCEMT_LEI"_s << Mensagem::Icone::Atencao
            << QList<Passo>{{u"Campo Entidade Obrigatório!!!"_s, u"EMPRESA"_s, u"1"_s},
                            {u"Campo Lei Obrigatório!!!"_s, u"LEI_NUMERO"_s, u"55"_s},
                            {u"Campo Esfera Obrigatório!!!"_s, u"ESFERA"_s, u"3-Municipal"_s},
                            {u"Campo Natureza Obrigatório!!!"_s, u"NATUREZA"_s,
                             u"04-Lei Orçamentária Anual - LO"_s},
                            {u"Campo Data de Aprovação Obrigatório!!!"_s, u"DATAAPROVACAO"_s, u"10122012"_s},
                            {u"Campo Altera Lei Obrigatório!!!"_s, u"LEI_ALTERA"_s, u"S"_s},
                            {u"Campo Lei Alterada Obrigatório!!!"_s, u"LEI_NUMEROALT"_s, u"7"_s},
                            {u"Campo Tipo de Alteração Obrigatório!!!"_s, u"LEI_TIPOALTERA"_s,
                             u"2-Alterada"_s}}
            << ok;
        QTest::newRow("anexos")
            << 1 << u"TCEMT_LRF_ANEXOS"_s << Mensagem::Icone::Atencao
            << QList<Passo>{{u"Campo Entidade Obrigatório!!!"_s, u"EMPRESA"_s, u"1"_s},
                            {u"Campo Exercicio Obrigatório!!!"_s, u"LRFPA_EXERCICIO"_s, u"2013"_s},
                            {u"Campo Tipo Obrigatório!!!"_s, u"LRFPA_TIPO"_s, u"RGF"_s},
                            {u"Campo Periodo Obrigatório!!!"_s, u"LRFPA_PERIODO"_s, u"1"_s},
                            {u"Campo Periodicidade Obrigatório!!!"_s, u"LRFPA_PERIODICIDADE"_s,
                             u"Quadrimestral"_s},
                            {u"Campo Data Obrigatório!!!"_s, u"LRFPA_DATA"_s, u"30052013"_s},
                            {u"Campo Veículo de Comunicação Obrigatório!!!"_s, u"LRFPA_VEICCOMUNICACAO"_s,
                             u"Diário Oficial"_s}}
            << ok;
        QTest::newRow("estimativa")
            << 2 << u"TCEMT_LRF_ESTIMATIVA"_s << Mensagem::Icone::Atencao
            << QList<Passo>{{u"Campo Entidade Obrigatório!!!"_s, u"ENTIDADE"_s, u"1"_s},
                            {u"Campo Data Obrigatório!!!"_s, u"DATA"_s, u"01032013"_s},
                            {u"Campo Ato Administrativo Obrigatório!!!"_s, u"ATO"_s, u"Decreto 1/2013"_s}}
            << ok;
        // The bank's boxes leave the focus where it is: the field is typed into all the same.
        QTest::newRow("banco")
            << 3 << u"TCEMT_BCONOF"_s << Mensagem::Icone::Atencao
            << QList<Passo>{{u"Informe o Mês e o Ano de Refêrencia!!!"_s, u"MESANO"_s, u"032013"_s},
                            {u"Informe o número do Banco!!!"_s, u"CODIGO_BANCO"_s, u"341"_s},
                            {u"Informe o número da Lei!!!"_s, u"LEI_NUMERO"_s, u"7"_s},
                            {u"Informe o Ano da Lei!!!"_s, u"ANOLEI"_s, u"2011"_s}}
            << u"Informe a Entidade!!!"_s;
    }

    // Each Confirmar must warn about exactly the next missing field with the row's icon, keep the
    // screen editing and store nothing; the field is then filled. The last press gives the row's
    // final message.
    void obrigatoriosEmOrdem()
    {
        QFETCH(int, tela);
        QFETCH(QString, tabela);
        QFETCH(Mensagem::Icone, icone);
        QFETCH(QList<Passo>, passos);
        QFETCH(QString, gravou);
        // The changed law and the bank's law.
        QVERIFY(m_a->executar(
            u"INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, DATAAPROVACAO) VALUES (1, 7, '2011-05-05')"_s));
        // Rows already in the table: one for the law screen (law 7) and none for the others. Every
        // failed press must leave this count unchanged.
        const int antes = m_a->contar(tabela);
        auto t = AmbienteTelas::mostrar(criarTela(tela, m_a->contexto()));
        clicar(*t, B::Incluir);
        for (const Passo &p : passos) {
            m_a->msg.mostradas.clear();
            clicar(*t, B::Confirmar);
            QCOMPARE(m_a->textos(), QStringList{p.mensagem});
            QCOMPARE(m_a->msg.mostradas[0].icone, icone);
            QVERIFY(t->editando());
            QCOMPARE(m_a->contar(tabela), antes);
            // The bank screen's messages leave focus where it was, so focus is checked only on the
            // other screens.
            if (tela != 3)
                QCOMPARE(QApplication::focusWidget(), t->controle(p.campo));
            digitar(*t, p.campo, p.valor);
        }
        m_a->msg.mostradas.clear();
        clicar(*t, B::Confirmar);
        QCOMPARE(m_a->textos(), QStringList{gravou});
    }

    // The nature list is read from the court's reference table, and each entry is cut to 30
    // characters, "NN-" plus at most 27 of the description. The 33-character "05-Abertura de
    // Crédito Adicional " keeps only its first 30.
    void naturezasDaTabelaDoTribunal()
    {
        auto t = m_a->abrir<TFrmLeiManual>();
        auto *c = qobject_cast<QComboBox *>(t->controle(u"NATUREZA"_s));
        QVERIFY(c);
        QVERIFY(c->count() >= 5);
        QCOMPARE(c->itemText(0), u"01-Lei Orgânica do Município"_s);
        // "NN-" and at most 27 characters of the description.
        QCOMPARE(c->itemText(4), u"05-Abertura de Crédito Adicional "_s.left(30));
        // Every entry respects the 30-character limit, not only the one checked above.
        for (int i = 0; i < c->count(); ++i)
            QVERIFY(c->itemText(i).size() <= 30);
    }

    // Law 80 is registered for entity 2, and the same number typed for entity 1 is refused, so
    // numbers are unique across entities and the table keeps its one row.
    void leiJaCadastradaEmOutraEntidade()
    {
        QVERIFY(m_a->executar(
            u"INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, DATAAPROVACAO) VALUES (2, 80, '2010-01-01')"_s));
        auto t = m_a->abrir<TFrmLeiManual>();
        clicar(*t, B::Incluir);
        digitar(*t, u"EMPRESA"_s, u"1"_s);
        digitar(*t, u"LEI_NUMERO"_s, u"80"_s);
        digitar(*t, u"ESFERA"_s, u"3-Municipal"_s);
        // Nature is a list, so it is picked by index.
        qobject_cast<QComboBox *>(t->controle(u"NATUREZA"_s))->setCurrentIndex(0);
        digitar(*t, u"DATAAPROVACAO"_s, u"01022013"_s);
        // With "N" the changed-law fields are not required, so the press reaches the duplicate
        // check.
        digitar(*t, u"LEI_ALTERA"_s, u"N"_s);
        clicar(*t, B::Confirmar);
        QCOMPARE(m_a->textos(), QStringList{u"Lei já Cadastrada!!!"_s});
        QCOMPARE(m_a->contar(u"TCEMT_LEI"_s), 1);
    }

    // Importing gathers law numbers from the plan register, the decree register and the budget
    // parameters, skips numbers already in TCEMT_LEI and fills in defaults. A second run must add
    // nothing.
    void importarDuasVezes()
    {
        QVERIFY(m_a->executar(u"INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO) VALUES (2, 30)"_s));
        // Law 10 has an approval date and law 11 has none: the imported date is the approval date
        // when there is one, otherwise the law's own date.
        QVERIFY(m_a->executar(
            u"INSERT INTO PPA_CADASTRO (CODLEI, LEI, DTLEI, DTAPROV) VALUES (1, '10', '2012-01-01', "
            u"'2012-02-02')"_s));
        QVERIFY(
            m_a->executar(u"INSERT INTO PPA_CADASTRO (CODLEI, LEI, DTLEI) VALUES (2, '11', '2012-03-03')"_s));
        QVERIFY(
            m_a->executar(u"INSERT INTO CADDECRETO (DECRETO, LEI, DTLEI) VALUES (1, '20', '2013-04-04')"_s));
        // Law 30 is already in TCEMT_LEI for entity 2, so it is not imported again.
        QVERIFY(m_a->executar(u"INSERT INTO PARAMORC (LEI, DTLEI) VALUES ('30', '2012-12-12')"_s));
        auto t = m_a->abrir<TFrmLeiManual>();
        auto *imp = t->findChild<QPushButton *>(u"BtnImportar"_s);
        QVERIFY(imp);
        QTest::mouseClick(imp, Qt::LeftButton);
        QCOMPARE(m_a->textos(), QStringList{u"Importação Efetuada com Sucesso!!!"_s});
        // 30 was already registered (for another entity): compared by number only.
        QCOMPARE(m_a->contar(u"TCEMT_LEI"_s), 4);
        // Only the imported rows, in number order; law 30 is left out.
        QSqlQuery q(m_a->dm().Conexao());
        QVERIFY(
            q.exec(u"SELECT LEI_NUMERO, EMPRESA, ESFERA, NATUREZA, LEI_ALTERA, DATAAPROVACAO FROM TCEMT_LEI "
                   u"WHERE LEI_NUMERO <> 30 ORDER BY LEI_NUMERO"_s));
        // Law 10 takes its approval date 2012-02-02, while 11 and 20 take their law dates.
        const QList<std::pair<int, QDate>> esperado{
            {10, QDate(2012, 2, 2)}, {11, QDate(2012, 3, 3)}, {20, QDate(2013, 4, 4)}};
        for (const auto &[numero, data] : esperado) {
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), numero);
            // Each imported law gets the entity found in CADCLI.
            QCOMPARE(q.value(1).toInt(), m_a->valor(u"SELECT EMPRESA FROM CADCLI"_s).toInt());
            QCOMPARE(q.value(2).toString(), u"3-Municipal"_s);
            QCOMPARE(q.value(3).toString(), u"5-Outros"_s);
            QCOMPARE(q.value(4).toString(), u"N"_s);
            QCOMPARE(q.value(5).toDate(), data);
        }
        // The query is finished so it holds no open result during the second import.
        q.finish();

        m_a->limparMensagens();
        // The second run still reports success while the count stays at 4.
        QTest::mouseClick(imp, Qt::LeftButton);
        QCOMPARE(m_a->textos(), QStringList{u"Importação Efetuada com Sucesso!!!"_s});
        QCOMPARE(m_a->contar(u"TCEMT_LEI"_s), 4);
    }

    // After init every import source is empty, so the screen answers with an information message.
    void importarSemLeis()
    {
        auto t = m_a->abrir<TFrmLeiManual>();
        QTest::mouseClick(t->findChild<QPushButton *>(u"BtnImportar"_s), Qt::LeftButton);
        QCOMPARE(m_a->textos(), QStringList{u"Não há registros para importar!!!"_s});
        QCOMPARE(m_a->msg.mostradas[0].titulo, u"Informação"_s);
    }

    // The bank's law must exist for the year typed. Law 9 was approved in 2012, so 9/2013 is
    // refused with an error icon and nothing is stored, and 9/2012 then saves.
    void bancoComLeiDeOutroAno()
    {
        QVERIFY(m_a->executar(
            u"INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, DATAAPROVACAO) VALUES (1, 9, '2012-05-05')"_s));
        auto t = m_a->abrir<TFrmBcoNOficial>();
        // Saved bank rows cannot be edited: Alterar is absent or hidden.
        QVERIFY(!t->botao(B::Alterar) || !t->botao(B::Alterar)->isVisible());
        clicar(*t, B::Incluir);
        digitar(*t, u"MESANO"_s, u"032013"_s);
        digitar(*t, u"CODIGO_BANCO"_s, u"341"_s);
        digitar(*t, u"LEI_NUMERO"_s, u"9"_s);
        digitar(*t, u"ANOLEI"_s, u"2013"_s);
        digitar(*t, u"EMPRESA"_s, u"1"_s);
        clicar(*t, B::Confirmar);
        QCOMPARE(m_a->textos(),
                 QStringList{u"Campo de LEI e Ano da Lei não existem no cadastro de LEIS!!!"_s});
        QCOMPARE(m_a->msg.mostradas[0].icone, Mensagem::Icone::Erro);
        QCOMPARE(m_a->contar(u"TCEMT_BCONOF"_s), 0);
        m_a->limparMensagens();
        // Only the year is retyped before the second press; the other fields keep what was typed.
        digitar(*t, u"ANOLEI"_s, u"2012"_s);
        clicar(*t, B::Confirmar);
        QCOMPARE(m_a->textos(), QStringList{u"Registro Gravado com Sucesso!!!"_s});
        // The success message carries no icon.
        QCOMPARE(m_a->msg.mostradas[0].icone, Mensagem::Icone::Nenhum);
        QCOMPARE(m_a->contar(u"TCEMT_BCONOF"_s), 1);
    }

    // A fiscal-risk row saves with every field empty. The type list starts with "Demandas
    // Judiciais" and stores the chosen entry's code, so index 2 is stored as 3.
    void riscoVazioEGravadoEListaDeTipos()
    {
        auto t = m_a->abrir<TFrmLdoRisco>();
        auto *c = qobject_cast<QComboBox *>(t->controle(u"TIPO"_s));
        QVERIFY(c && c->count() > 0);
        QCOMPARE(c->itemText(0), u"Demandas Judiciais"_s);
        clicar(*t, B::Incluir);
        clicar(*t, B::Confirmar);
        QCOMPARE(m_a->textos(), QStringList{u"Registro Gravado com Sucesso!!!"_s});
        QCOMPARE(m_a->contar(u"TCEMT_LDORISCO"_s), 1);

        // A type chosen by its description stores its code.
        m_a->limparMensagens();
        clicar(*t, B::Alterar);
        c->setCurrentIndex(2);
        clicar(*t, B::Confirmar);
        QCOMPARE(m_a->valor(u"SELECT TIPO FROM TCEMT_LDORISCO"_s).toInt(), 3);
    }

    // A new estimate starts with the declaration set to "N".
    void estimativaDeclaracaoPadrao()
    {
        auto t = m_a->abrir<TFrmEstimativa>();
        clicar(*t, B::Incluir);
        QCOMPARE(t->texto(u"DECLARACAO"_s), u"N"_s);
    }
};

// A bank typed on the screen, over a generation frame's database, reaches the court's file.
class TstLeisLrfGeracao : public QObject
{
    Q_OBJECT

private slots:
    // This environment lives only within this test; law 12/2011 for entity 1 lets the bank row
    // pass the law check.
    void bancoChegaAoArquivo()
    {
        AmbienteGeracao ag;
        QVERIFY(ag.valido());
        ag.g->PathAplic = referencia();
        QVERIFY(ag.executar(
            u"INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, DATAAPROVACAO) VALUES (1, 12, '2011-05-05')"_s));
        ContextoTelas ctx{ag.dm, ag.msgs, [] { return referencia(); }};
        auto t = AmbienteTelas::mostrar(std::make_unique<TFrmBcoNOficial>(ctx));
        clicar(*t, B::Incluir);
        digitar(*t, u"MESANO"_s, u"032013"_s);
        digitar(*t, u"CODIGO_BANCO"_s, u"748"_s);
        digitar(*t, u"LEI_NUMERO"_s, u"12"_s);
        digitar(*t, u"EMPRESA"_s, u"1"_s);
        digitar(*t, u"ANOLEI"_s, u"2011"_s);
        clicar(*t, B::Confirmar);
        QVERIFY(!t->editando());
        // The screen is destroyed before the generation run reads the database.
        t.reset();
        // The generated bank file holds the one row. The law is written as its number padded to
        // five digits, a slash and the year, so 12 and 2011 give "00012/2011".
        const DataSet ds = ag.gerarELer("BANCO_NAO_OFICIAL");
        QCOMPARE(ds.recordCount(), 1);
        QCOMPARE(ds.row(0).asString(u"BCONOF_Codigo"), u"748"_s);
        QCOMPARE(ds.row(0).asString(u"LEI_Numero"), u"00012/2011"_s);
    }
};

// The offscreen platform is set before QApplication; each object runs in its own scope, and the
// exit code is nonzero when either fails.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int r = 0;
    {
        TstLeisLrf t;
        r |= QTest::qExec(&t, argc, argv);
    }
    {
        TstLeisLrfGeracao t;
        r |= QTest::qExec(&t, argc, argv);
    }
    return r;
}

#include "tst_leis_lrf.moc"
