// The document screens and the PPA execution on a real embedded database: the court's code a
// document model keeps (also when only "Confirmar" follows "Alterar"), the numbering and the
// group of the diverse documents, the plan's percentages computed once per period and written
// whole to the file the generation run reads, and rows typed here reaching the court's files.

#include "manual/ui/Documentos.h"
#include "manual/ui/FrmPPAExecucao.h"
#include "platform/DataPacketReader.h"
#include "platform/DataPacketWriter.h"
#include "support/AmbienteGeracao.h"
#include "support/AmbienteTelas.h"
#include "support/DigitacaoTelas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace DigitacaoTelas;
using B = TelaRegistro::Botao;

namespace {

// Folder of the court's reference tables inside the source tree, with a trailing slash; both test
// objects hand it to the screens as the court's folder.
QString referencia()
{
    return QStringLiteral(TCEMT_SOURCE_DIR) + u"/db/referencia/"_s;
}

// Finds a screen's control by field name and casts it to a combo box; the result is null when the
// control is absent or is not a list, and callers use it at once.
QComboBox *lista(TelaRegistro &t, const QString &campo)
{
    return qobject_cast<QComboBox *>(t.controle(campo));
}

} // namespace

// Exercises the document-model parameter screen and the diverse-documents screen over the embedded
// database that AmbienteTelas prepares; every test starts from the two models that init writes.
class TstDocumentos : public QObject
{
    Q_OBJECT

    std::unique_ptr<AmbienteTelas> m_a;

private slots:
    // Runs once for the object: preparar must return no error text, and the court's folder points
    // at the reference tables before any screen opens.
    void initTestCase()
    {
        m_a = std::make_unique<AmbienteTelas>();
        QCOMPARE(m_a->preparar(), QString());
        m_a->pastaTribunal = referencia();
    }

    void init()
    {
        // Brazilian locale for every test, so typed numbers and dates are read the way the screens
        // read them.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        // Both tables are emptied before each test, so the codes and counts below start from a
        // known state whatever ran before.
        QVERIFY(m_a->executar(u"DELETE FROM MODELO_RTF"_s));
        QVERIFY(m_a->executar(u"DELETE FROM TCEMT_DOCDIVERSOS"_s));
        // Model 1 carries court code 3 and model 2 carries none; the tests change model 1 and
        // check that model 2 stays NULL.
        QVERIFY(
            m_a->executar(u"INSERT INTO MODELO_RTF (CODIGO, TITULO, CODIGO_TCE) VALUES (1, 'Edital', 3)"_s));
        QVERIFY(m_a->executar(u"INSERT INTO MODELO_RTF (CODIGO, TITULO) VALUES (2, 'Contrato')"_s));
        m_a->limparMensagens();
    }

    void cleanupTestCase() { m_a.reset(); }

    // The parameter screen only edits existing models, so Incluir and Excluir must be missing or
    // hidden. With model 1 located, Alterar locks the key and the title, and the list already
    // shows code 3, which a bare Confirmar writes back unchanged.
    void parametroAlterarEConfirmarMantemOCodigo()
    {
        auto t = m_a->abrir<TFrmParamDocumento>();
        QVERIFY(!t->botao(B::Incluir) || !t->botao(B::Incluir)->isVisible());
        QVERIFY(!t->botao(B::Excluir) || !t->botao(B::Excluir)->isVisible());
        QComboBox *c = lista(*t, u"CODIGO_TCE"_s);
        // Index 0 is the "none" entry, so code n sits at index n: code 3 of model 1 is expected at
        // index 3 below.
        QCOMPARE(c->itemText(0), u"00 - Nenhum (Deixar vazio)"_s);
        QCOMPARE(c->itemText(1), u"01 - Edital"_s);
        QVERIFY(t->dados().locate(u"CODIGO"_s, {u"1"_s}));
        clicar(*t, B::Alterar);
        QVERIFY(!t->controle(u"CODIGO"_s)->isEnabled());
        QVERIFY(!t->controle(u"TITULO"_s)->isEnabled());
        // The list shows the row's type; confirming at once keeps it.
        QCOMPARE(c->currentIndex(), 3);
        clicar(*t, B::Confirmar);
        // Exactly one message, the success text; any validation message would make the list
        // differ.
        QCOMPARE(m_a->textos(), QStringList{u"Registro Gravado com Sucesso!!!"_s});
        QCOMPARE(m_a->valor(u"SELECT CODIGO_TCE FROM MODELO_RTF WHERE CODIGO = 1"_s).toInt(), 3);
    }

    // Each row picks a list index for model 1 and gives the stored code. Index 0 stores NULL (an
    // invalid QVariant here) and index n stores n, as 2 and 1 show.
    void parametroEscolhas_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<QVariant>("esperado");
        QTest::newRow("nenhum") << 0 << QVariant();
        QTest::newRow("terceiro item") << 2 << QVariant(2);
        QTest::newRow("primeiro tipo") << 1 << QVariant(1);
    }

    void parametroEscolhas()
    {
        QFETCH(int, indice);
        QFETCH(QVariant, esperado);
        auto t = m_a->abrir<TFrmParamDocumento>();
        QVERIFY(t->dados().locate(u"CODIGO"_s, {u"1"_s}));
        clicar(*t, B::Alterar);
        lista(*t, u"CODIGO_TCE"_s)->setCurrentIndex(indice);
        clicar(*t, B::Confirmar);
        const QVariant v = m_a->valor(u"SELECT CODIGO_TCE FROM MODELO_RTF WHERE CODIGO = 1"_s);
        // An invalid expectation stands for the "none" entry, whose column must be NULL rather
        // than 0.
        if (esperado.isValid())
            QCOMPARE(v.toInt(), esperado.toInt());
        else
            QVERIFY(v.isNull());
        // The other model is untouched.
        QVERIFY(m_a->valor(u"SELECT CODIGO_TCE FROM MODELO_RTF WHERE CODIGO = 2"_s).isNull());
    }

    // The new code is the largest stored CODIGO plus one: an empty table gives 1, and a table
    // whose largest code is 41 gives 42.
    void documentosNumeracao_data()
    {
        QTest::addColumn<int>("maior");
        QTest::addColumn<int>("esperado");
        QTest::newRow("tabela vazia") << 0 << 1;
        QTest::newRow("maior 41") << 41 << 42;
    }

    void documentosNumeracao()
    {
        QFETCH(int, maior);
        QFETCH(int, esperado);
        // Only a positive maximum inserts a row; the row's other columns just fill the table and
        // are not read here.
        if (maior > 0)
            QVERIFY(m_a->executar(u"INSERT INTO TCEMT_DOCDIVERSOS (CODIGO, DD_NUMERO, DD_EXERCICIO, "
                                  u"DD_MESCOMPETENCIA, TIPO) VALUES (?, '1/2013', '2013', 1, 'ORCAMENTO')"_s,
                                  {maior}));
        auto t = m_a->abrir<TFrmDocumentosDiversos>();
        // Incluir fills in the code and the default group MENSAL and locks both, together with the
        // tempestive date.
        clicar(*t, B::Incluir);
        QCOMPARE(t->texto(u"CODIGO"_s), QString::number(esperado));
        QCOMPARE(t->texto(u"TIPO"_s), u"MENSAL"_s);
        QVERIFY(!t->controle(u"CODIGO"_s)->isEnabled());
        QVERIFY(!t->controle(u"TIPO"_s)->isEnabled());
        QVERIFY(!t->controle(u"DATA_TEMP"_s)->isEnabled());
    }

    // Confirmar is pressed once for each required field, in the order the screen checks them. Each
    // press must show that field's message, move focus to it and store nothing; the field is then
    // filled so the next press reaches the next check.
    void documentosObrigatoriosEGrupo()
    {
        const QList<Passo> passos{
            {u"Campo \"Nome do Arquivo PDF\" Obrigatório!!!"_s, u"DD_NOMEARQPDF"_s, u"DD_201312_00001.pdf"_s},
            {u"Campo \"Nº Sequencial do Documento\" Obrigatório!!!"_s, u"DD_NUMERO"_s, u"00000000001/2013"_s},
            {u"Campo \"Tipo de Documento\" Obrigatório!!!"_s, u"TDD_CODIGO"_s, QString()},
            {u"Campo \"Exercicio\" Obrigatório!!!"_s, u"DD_EXERCICIO"_s, u"2013"_s},
            {u"Campo \"Mes Competência\" Obrigatório!!!"_s, u"DD_MESCOMPETENCIA"_s, u"12"_s},
        };
        auto t = m_a->abrir<TFrmDocumentosDiversos>();
        QComboBox *tipos = lista(*t, u"TDD_CODIGO"_s);
        // The type list comes from the court's reference table; it needs more than two entries so
        // that index 1 is a real second type.
        QVERIFY(tipos->count() > 2);
        QVERIFY(tipos->itemText(0).startsWith(u"001 - Parecer do Conselho"_s));
        clicar(*t, B::Incluir);
        for (const Passo &p : passos) {
            m_a->msg.mostradas.clear();
            clicar(*t, B::Confirmar);
            QCOMPARE(m_a->textos(), QStringList{p.mensagem});
            QCOMPARE(QApplication::focusWidget(), t->controle(p.campo));
            QCOMPARE(m_a->contar(u"TCEMT_DOCDIVERSOS"_s), 0);
            // The type is a list, so it is picked by index, not typed; index 1, the second type,
            // is stored below as code 2.
            if (p.campo == u"TDD_CODIGO")
                tipos->setCurrentIndex(1);
            else
                digitar(*t, p.campo, p.valor);
        }
        m_a->msg.mostradas.clear();
        clicar(*t, B::Confirmar);
        QCOMPARE(m_a->textos(), QStringList{u"Registro Gravado com Sucesso!!!"_s});
        // The required group is given: the row is stored with it and its type's code.
        QCOMPARE(m_a->valor(u"SELECT TIPO FROM TCEMT_DOCDIVERSOS"_s).toString(), u"MENSAL"_s);
        QCOMPARE(m_a->valor(u"SELECT TDD_CODIGO FROM TCEMT_DOCDIVERSOS"_s).toInt(), 2);
        // The first document in the emptied table gets code 1, by the max-plus-one rule.
        QCOMPARE(m_a->valor(u"SELECT CODIGO FROM TCEMT_DOCDIVERSOS"_s).toInt(), 1);
    }

    // A stored row of group TEMPESTIVO unlocks the tempestive date as soon as it is edited,
    // whereas a new row keeps it locked.
    void documentosTempestivoHabilitaData()
    {
        QVERIFY(m_a->executar(
            u"INSERT INTO TCEMT_DOCDIVERSOS (CODIGO, DD_NUMERO, DD_EXERCICIO, DD_MESCOMPETENCIA, "
            u"TIPO) VALUES (5, '1/2013', '2013', 1, 'TEMPESTIVO')"_s));
        auto t = m_a->abrir<TFrmDocumentosDiversos>();
        clicar(*t, B::Alterar);
        QVERIFY(t->controle(u"DATA_TEMP"_s)->isEnabled());
    }
};

// The PPA execution and the diverse documents over a generation frame's database, so that what
// is kept reaches the court's files.
class TstDocumentosGeracao : public QObject
{
    Q_OBJECT

    std::unique_ptr<AmbienteGeracao> m_ag;

    // Opens the PPA execution screen over the generation frame's database and message sink, with
    // the reference folder as the court's folder, and shows it through AmbienteTelas.
    std::unique_ptr<TFrmPPAExecucao> abrirPPA()
    {
        ContextoTelas ctx{m_ag->dm, m_ag->msgs, [] { return referencia(); }};
        return AmbienteTelas::mostrar(std::make_unique<TFrmPPAExecucao>(ctx));
    }

    // Sets the entity and the period as a user would, then calls the period handler directly so
    // the screen reloads its rows for that pair.
    void escolher(TFrmPPAExecucao &t, const QString &entidade, int periodo)
    {
        t.entidade()->setText(entidade);
        t.periodo()->setCurrentIndex(periodo);
        t.ComboPERIChange();
    }

    QStringList textos() const
    {
        QStringList r;
        for (const Mensagem &m : m_ag->msgs.mostradas)
            r << m.texto;
        return r;
    }

    // A file with rows of two entities and two periods.
    void arquivoInicial()
    {
        // The file's structure comes from the screen itself: rows are appended to the empty packet
        // that CriaXML writes, then saved back.
        DataSet ds;
        {
            // This screen has no court-folder function and only builds the empty file. The file is
            // removed first so CriaXML writes a fresh one, and the block ends the screen before
            // the file is read.
            TFrmPPAExecucao vazio({m_ag->dm, m_ag->msgs, {}});
            QFile::remove(TFrmPPAExecucao::arquivo());
            QVERIFY(vazio.CriaXML());
        }
        QString erro;
        QVERIFY(DataPacketReader::readFile(TFrmPPAExecucao::arquivo(), ds, &erro));
        // Columns: entity, period, function, action number. Entity 1 has two rows in "04", entity
        // 2 has one, and entity 1 has one more in "08", so a filter on entity 1 and "04" shows two
        // of the four rows.
        const QList<QStringList> linhas{{u"1"_s, u"04"_s, u"10"_s, u"0001"_s},
                                        {u"1"_s, u"04"_s, u"12"_s, u"0002"_s},
                                        {u"2"_s, u"04"_s, u"10"_s, u"0003"_s},
                                        {u"1"_s, u"08"_s, u"10"_s, u"0001"_s}};
        for (const QStringList &l : linhas) {
            ds.append();
            ds.setString(u"Empresa", l[0]);
            ds.setString(u"PPA_Competencia", l[1]);
            ds.setString(u"FN_Codigo", l[2]);
            ds.setString(u"SFN_Codigo", u"122");
            ds.setString(u"PRG_Codigo", u"0001");
            ds.setString(u"PRAT_Numero", l[3]);
            ds.setString(u"PPA_Exercicio", u"2013");
            // Values common to every row; 5 and 6 are the starting percentages that the edit test
            // replaces on one row.
            ds.setString(u"PPA_VALOR", u"1000");
            ds.setString(u"PPA_META", u"10");
            ds.setString(u"PPAEX_PercMetaFinanceira", u"5");
            ds.setString(u"PPAEX_PercMetaFisica", u"6");
            ds.post();
        }
        QVERIFY(DataPacketWriter::save(ds, TFrmPPAExecucao::arquivo(), &erro));
    }

private slots:
    // The frame must be valid, and its application path points at the reference tables that the
    // screens and the generation read.
    void initTestCase()
    {
        m_ag = std::make_unique<AmbienteGeracao>();
        QVERIFY(m_ag->valido());
        m_ag->g->PathAplic = referencia();
    }

    void init()
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        m_ag->msgs.mostradas.clear();
        m_ag->msgs.respostas.clear();
    }

    void cleanupTestCase() { m_ag.reset(); }

    // Opening the screen creates the data-packet file when it is absent. Choosing with no entity
    // must only warn and load nothing.
    void ppaSemEntidade()
    {
        auto t = abrirPPA();
        QVERIFY(QFile::exists(TFrmPPAExecucao::arquivo()));
        escolher(*t, QString(), 0);
        QCOMPARE(textos(), QStringList{u"Escolha a Entidade!"_s});
        QCOMPARE(t->CdsPPAExec().recordCount(), 0);
    }

    // One row is edited while the screen shows a filtered view. The save must write all four rows
    // of the file with only the edited one changed, and the April generation must then read the
    // typed percentage.
    void ppaConfirmarComFiltroGravaTodasAsLinhas()
    {
        arquivoInicial();
        auto t = abrirPPA();
        escolher(*t, u"1"_s, 0);
        // The stored period is shown as it is: two rows of entity 1 in "04".
        QCOMPARE(t->CdsPPAExec().recordCount(), 2);
        // Alterar edits the current row, whose stored percentage is still the initial 5.
        t->BtnAlteraClick();
        QVERIFY(t->editando());
        QCOMPARE(t->campo(u"PPAEX_PercMetaFinanceira"_s)->text(), u"5"_s);
        // Typed with a comma under the Brazilian locale; the file below holds it as "45.5".
        t->campo(u"PPAEX_PercMetaFinanceira"_s)->setText(u"45,5"_s);
        t->campo(u"PPAEX_PercMetaFisica"_s)->setText(u"30"_s);
        t->BtnConfirmaClick();
        QCOMPARE(textos(), QStringList{u"Gravação efetuada com Sucesso!"_s});
        // After the save the screen leaves editing but keeps the chosen entity and period, and the
        // undo button is off.
        QVERIFY(!t->editando());
        QCOMPARE(t->entidade()->text(), u"1"_s);
        QCOMPARE(t->periodo()->currentIndex(), 0);
        QVERIFY(!t->refazer()->isEnabled());

        DataSet ds;
        QString erro;
        QVERIFY(DataPacketReader::readFile(TFrmPPAExecucao::arquivo(), ds, &erro));
        QCOMPARE(ds.recordCount(), 4); // the rows the filter hid are written too
        // Counts the rows with the new value. There must be exactly one, for entity 1 in "04"; the
        // other three keep 5, including the second row of the same filter.
        int alteradas = 0;
        for (int i = 0; i < ds.recordCount(); ++i) {
            const RowView r = ds.row(i);
            if (r.asString(u"PPAEX_PercMetaFinanceira") == u"45.5") {
                ++alteradas;
                QCOMPARE(r.asString(u"Empresa"), u"1"_s);
                QCOMPARE(r.asString(u"PPA_Competencia"), u"04"_s);
                QCOMPARE(r.asString(u"PPAEX_PercMetaFisica"), u"30"_s);
            } else {
                QCOMPARE(r.asString(u"PPAEX_PercMetaFinanceira"), u"5"_s);
            }
        }
        QCOMPARE(alteradas, 1);

        // The generation run of April reads what was typed (entity 1 of the frame).
        m_ag->novoFrame();
        m_ag->g->PathAplic = referencia();
        // Monthly group for period "04": only entity 1's two rows in "04" are generated, not
        // entity 2's row nor the "08" row.
        m_ag->grupo(Grupos::Grupo::Mensal, u"04"_s);
        const DataSet arq = m_ag->gerarELer("PPA_EXECUCAO");
        QCOMPARE(arq.recordCount(), 2);
        QStringList percentuais;
        for (int i = 0; i < arq.recordCount(); ++i)
            percentuais << arq.row(i).asString(u"PPAEX_PercMetaFinanceira");
        // The generated file writes the percentage with two decimals; either separator is
        // accepted, and the values are printed if the check fails.
        QVERIFY2(percentuais.contains(u"45,50"_s) || percentuais.contains(u"45.50"_s),
                 qPrintable(percentuais.join(u'|')));
    }

    // With no file, choosing a period computes its rows from the plan tables and stores them, so a
    // later change to the plan must not alter what the period shows.
    void ppaCalculaDoPlanoUmaVez()
    {
        // Removing the file makes the screen compute from the plan instead of reading a stored
        // period.
        QFile::remove(TFrmPPAExecucao::arquivo());
        // A plan starting in 2010 (2013 is its fourth year); a law on the last day of April and one
        // on the day after.
        QVERIFY(m_ag->executar(u"DELETE FROM PPA_ACOES"_s));
        QVERIFY(m_ag->executar(u"DELETE FROM PPA_PROGRAMA"_s));
        QVERIFY(m_ag->executar(u"DELETE FROM PPA_CADASTRO"_s));
        // Law 1 is dated 2013-04-30, the last day of April, and law 2 is dated 2013-05-01; only
        // law 1's action is expected in the April period.
        QVERIFY(m_ag->executar(
            u"INSERT INTO PPA_CADASTRO (CODLEI, LEI, DTLEI, ANOINI) VALUES (1, '100', '2013-04-30', 2010)"_s));
        QVERIFY(m_ag->executar(
            u"INSERT INTO PPA_CADASTRO (CODLEI, LEI, DTLEI, ANOINI) VALUES (2, '101', '2013-05-01', 2010)"_s));
        QVERIFY(
            m_ag->executar(u"INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, PPA) VALUES (1, '0007', 'S')"_s));
        // With the plan starting in 2010, exercise 2013 is year 2013 - 2010 + 1 = 4, so ANO4
        // 4444.55 and META4 40 are the values picked.
        QVERIFY(m_ag->executar(
            u"INSERT INTO PPA_ACOES (CODACAO, CODPROG, CODLEI, EMPRESA, FUNCAO, SUBFUNCAO, PROJATIV, "
            u"TIPO_LANC, ANO1, ANO2, ANO3, ANO4, META1, META2, META3, META4) VALUES (1, 1, 1, 1, "
            u"'04', '122', '2001', 'NV', 1, 2, 3, 4444.55, 10, 20, 30, 40)"_s));
        QVERIFY(m_ag->executar(
            u"INSERT INTO PPA_ACOES (CODACAO, CODPROG, CODLEI, EMPRESA, FUNCAO, SUBFUNCAO, PROJATIV, "
            u"TIPO_LANC, ANO1, ANO2, ANO3, ANO4, META1, META2, META3, META4) VALUES (2, 1, 2, 1, "
            u"'04', '122', '2002', 'NV', 1, 2, 3, 4, 1, 2, 3, 4)"_s));
        auto t = abrirPPA();
        escolher(*t, u"1"_s, 0);
        // One row, action 2001 under law 1; action 2002 belongs to law 2, which is dated after
        // April.
        QCOMPARE(t->CdsPPAExec().recordCount(), 1);
        const RowView r = t->CdsPPAExec().current();
        QCOMPARE(r.asString(u"PRAT_Numero"), u"2001"_s);
        QCOMPARE(r.asString(u"PRG_Codigo"), u"0007"_s);
        QCOMPARE(r.asString(u"PPA_Exercicio"), u"2013"_s);
        QCOMPARE(r.asString(u"PPA_VALOR"), u"4444.55"_s);
        QCOMPARE(r.asString(u"PPA_META"), u"40"_s);

        // Computed once: a later change of the plan does not touch the stored period.
        QVERIFY(m_ag->executar(u"UPDATE PPA_ACOES SET ANO4 = 1 WHERE CODACAO = 1"_s));
        // The same pair chosen again still shows 4444.55, not the updated 1, so the stored period
        // is not recomputed.
        escolher(*t, u"1"_s, 0);
        QCOMPARE(t->CdsPPAExec().current().asString(u"PPA_VALOR"), u"4444.55"_s);
    }
};

// The offscreen platform is set before QApplication is built, so no display is needed. Each test
// object runs in its own scope and is destroyed before the next one starts.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int r = 0;
    {
        TstDocumentos t;
        // Results are combined with OR, so the exit code is nonzero when either object has a
        // failure.
        r |= QTest::qExec(&t, argc, argv);
    }
    {
        TstDocumentosGeracao t;
        r |= QTest::qExec(&t, argc, argv);
    }
    return r;
}

#include "tst_documentos.moc"
