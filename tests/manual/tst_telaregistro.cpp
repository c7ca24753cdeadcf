// The record-screen pattern driven like the user does, on real screens over a real embedded
// database: the states after each button, the required-field messages in order, a save that
// commits, saves the database refuses, the entity lookup, the keys, the grid and the states of
// Desabilita/Abilita.

#include "manual/ui/FrmAudiencia.h"
#include "manual/ui/Previdencia.h"
#include "shell/EdicaoTabela.h"
#include "shell/ExecSQL.h"
#include "shell/ui/GradeDados.h"
#include "shell/ui/JanelaConsulta.h"
#include "shell/ui/Telas.h"
#include "support/AmbienteTelas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

using namespace Qt::StringLiterals;
using B = TelaRegistro::Botao;

namespace {

// Returns null when the control is missing or is not a QLineEdit; callers check for that.
QLineEdit *linha(const TelaRegistro &t, const QString &campo)
{
    return qobject_cast<QLineEdit *>(t.controle(campo));
}

// Types through key events, so the control's mask, validator and handlers see the text as a user
// would. The cursor goes to 0 after clear so typing into a masked field starts at its first
// position.
void digitar(TelaRegistro &t, const QString &campo, const QString &texto)
{
    QLineEdit *e = linha(t, campo);
    QVERIFY2(e, qPrintable(campo));
    e->clear();
    e->setCursorPosition(0);
    QTest::keyClicks(e, texto);
}

// findText gives -1 for an absent item; setCurrentIndex(-1) leaves no choice, and the check then
// fails naming the item.
void escolher(TelaRegistro &t, const QString &campo, const QString &item)
{
    auto *c = qobject_cast<QComboBox *>(t.controle(campo));
    QVERIFY2(c, qPrintable(campo));
    c->setCurrentIndex(c->findText(item));
    QVERIFY2(c->currentIndex() >= 0, qPrintable(item));
}

// Each click also asserts the button is enabled, so clicking a button that should be off fails the
// test.
void clicar(TelaRegistro &t, B b)
{
    QPushButton *p = t.botao(b);
    QVERIFY(p->isEnabled());
    QTest::mouseClick(p, Qt::LeftButton);
}

// Browsing: data controls off and grey, grid and the top buttons on, "Confirmar" off.
void verificarNavegacao(const TelaRegistro &t, const QStringList &campos)
{
    QVERIFY(!t.editando());
    for (const QString &c : campos) {
        QVERIFY2(!t.controle(c)->isEnabled(), qPrintable(c));
        // Disabled data controls must also show the grey background, not only be off.
        QCOMPARE(t.controle(c)->palette().color(QPalette::Base), Telas::kCinza);
    }
    QVERIFY(t.grade()->isEnabled());
    QVERIFY(t.botao(B::Incluir)->isEnabled());
    QVERIFY(t.botao(B::Alterar)->isEnabled());
    QVERIFY(t.botao(B::Excluir)->isEnabled());
    QVERIFY(!t.botao(B::Confirmar)->isEnabled());
    QVERIFY(t.botao(B::Fechar)->isEnabled());
    QCOMPARE(t.botao(B::Fechar)->text(), u"Fecha&r"_s);
}

// The mirror of verificarNavegacao: data controls on, grid and top buttons off, and "Fechar"
// relabelled as a cancel button.
void verificarEdicao(const TelaRegistro &t, const QStringList &campos)
{
    QVERIFY(t.editando());
    for (const QString &c : campos)
        QVERIFY2(t.controle(c)->isEnabled(), qPrintable(c));
    QVERIFY(!t.grade()->isEnabled());
    QVERIFY(!t.botao(B::Incluir)->isEnabled());
    QVERIFY(!t.botao(B::Alterar)->isEnabled());
    QVERIFY(!t.botao(B::Excluir)->isEnabled());
    QVERIFY(t.botao(B::Confirmar)->isEnabled());
    QVERIFY(t.botao(B::Fechar)->isEnabled());
    QCOMPARE(t.botao(B::Fechar)->text(), u"Cancela&r"_s);
}

// The data controls of TFrmAudiencia checked in both states.
const QStringList kAudiencia{u"EMPRESA"_s, u"LRFAP_DATA"_s, u"LRFAP_EXERCICIO"_s, u"LRFAP_QUADRIMESTRE"_s};

} // namespace

// Shares one AmbienteTelas across all tests; init restores the lock flag and empties the tables
// these tests write.
class TstTelaRegistro : public QObject
{
    Q_OBJECT

    std::unique_ptr<AmbienteTelas> m_a;

private slots:
    // The only law in the database: number 100 of entity 1, approved in 2011, which the benefit
    // screen's law-and-year check is matched against.
    void initTestCase()
    {
        m_a = std::make_unique<AmbienteTelas>();
        QCOMPARE(m_a->preparar(), QString());
        // A law approved in 2011, for the benefit screen.
        QVERIFY(m_a->executar(u"INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, ESFERA, NATUREZA, DATAAPROVACAO) "
                              u"VALUES (1, 100, '3-Municipal', '5-Outros', '2011-03-15')"_s));
    }

    // BLOQBANCO is set back to 'N' because the refused-save tests turn the lock on and may stop
    // before lifting it.
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        QVERIFY(m_a->executar(u"UPDATE CADCLI SET BLOQBANCO = 'N'"_s));
        for (const char *t : {"TCEMT_LRF_AUDIENCIA", "TCEMT_PREVBENEFICIO", "TCEMT_PREVDESPESA",
                              "TCEMT_PREVRECURSO", "TCEMT_CONSMUNIC"})
            QVERIFY(m_a->executar(u"DELETE FROM "_s + QString::fromLatin1(t)));
        m_a->limparMensagens();
    }

    void cleanupTestCase() { m_a.reset(); }

    void estadosDepoisDeCadaBotao()
    {
        auto t = m_a->abrir<TFrmAudiencia>();
        QCOMPARE(t->windowTitle(), u"TCE - MT"_s);
        verificarNavegacao(*t, kAudiencia);

        // An empty table: nothing to change or delete.
        clicar(*t, B::Alterar);
        clicar(*t, B::Excluir);
        QCOMPARE(m_a->textos(), (QStringList{u"Não existem registros para alterar!!!"_s,
                                             u"Não existem registros para excluir!!!"_s}));
        QCOMPARE(m_a->msg.mostradas[0].titulo, u"Informação"_s);
        QCOMPARE(m_a->msg.mostradas[0].icone, Mensagem::Icone::Informacao);
        verificarNavegacao(*t, kAudiencia);

        clicar(*t, B::Incluir);
        verificarEdicao(*t, kAudiencia);
        QCOMPARE(QApplication::focusWidget(), t->controle(u"EMPRESA"_s));
        // The entity lookup button is on only while editing.
        QVERIFY(t->findChild<QToolButton *>(u"locempresa"_s)->isEnabled());

        // "Cancelar" right after "Incluir" leaves the table as it was.
        digitar(*t, u"EMPRESA"_s, u"1"_s);
        // While editing, this button cancels: nothing is added to the data set and nothing reaches
        // the table.
        clicar(*t, B::Fechar);
        verificarNavegacao(*t, kAudiencia);
        QVERIFY(!t->findChild<QToolButton *>(u"locempresa"_s)->isEnabled());
        QCOMPARE(t->dados().recordCount(), 0);
        QVERIFY(!t->dados().hasChanges());
        QCOMPARE(m_a->contar(u"TCEMT_LRF_AUDIENCIA"_s), 0);

        // In browsing state "Fechar" closes the window.
        clicar(*t, B::Fechar);
        QVERIFY(!t->isVisible());
    }

    void mensagensObrigatoriasEmOrdem()
    {
        // Each step fills the field the previous "Confirmar" asked for; the date is checked after
        // the month even though it comes first on the screen, and a value of 0 is accepted.
        struct Passo
        {
            QString esperado;
            QString campo;
            QString valor;
        };
        // Combo values are the item texts chosen with escolher; the rest are typed.
        const QList<Passo> passos{
            {u"Campo Entidade Obrigatório!!!"_s, u"EMPRESA"_s, u"1"_s},
            {u"Campo Tipo de Entidade Obrigatório!!!"_s, u"TIPOENTIDADE"_s, u"3-Previdência Social"_s},
            {u"Campo Tipo de Recurso Obrigatório!!!"_s, u"TIPORECURSO"_s, u"2-Patronal"_s},
            {u"Campo Mês de Referência Obrigatório!!!"_s, u"MES"_s, u"03-Março"_s},
            {u"Campo Data Obrigatório!!!"_s, u"DATA"_s, u"15032013"_s},
            {u"Campo Valor da Despesa Obrigatório!!!"_s, u"VALOR"_s, u"0"_s},
            {u"Campo Código da UG Obrigatório!!!"_s, u"UGCODIGO"_s, u"1110001"_s},
        };
        auto t = m_a->abrir<TFrmPrevRecurso>();
        clicar(*t, B::Incluir);
        for (const Passo &p : passos) {
            m_a->msg.mostradas.clear();
            clicar(*t, B::Confirmar);
            QCOMPARE(m_a->textos(), QStringList{p.esperado});
            QCOMPARE(m_a->msg.mostradas[0].titulo, u"Atenção"_s);
            QCOMPARE(m_a->msg.mostradas[0].icone, Mensagem::Icone::Atencao);
            QCOMPARE(QApplication::focusWidget(), t->controle(p.campo));
            QVERIFY(t->editando());
            QCOMPARE(m_a->contar(u"TCEMT_PREVRECURSO"_s), 0);
            // The control's type decides how the value goes in: combos by item, line edits by
            // keys.
            if (qobject_cast<QComboBox *>(t->controle(p.campo)))
                escolher(*t, p.campo, p.valor);
            else
                digitar(*t, p.campo, p.valor);
        }
        m_a->msg.mostradas.clear();
        clicar(*t, B::Confirmar);
        QCOMPARE(m_a->textos(), QStringList{u"Registro Gravado com Sucesso!!!"_s});
        QVERIFY(!t->editando());
        // The typed "0" was accepted and is stored as a decimal with two places, read here as text
        // "0.00".
        QCOMPARE(m_a->valor(u"SELECT CAST(VALOR AS VARCHAR(20)) FROM TCEMT_PREVRECURSO"_s).toString(),
                 u"0.00"_s);
        QCOMPARE(m_a->valor(u"SELECT DATA FROM TCEMT_PREVRECURSO"_s).toDate(), QDate(2013, 3, 15));
        QCOMPARE(m_a->valor(u"SELECT MES FROM TCEMT_PREVRECURSO"_s).toString(), u"03-Março"_s);
    }

    void consultaQueFalhaNaoELidaComoAusente()
    {
        // The law and entity lookups over a connection that cannot answer: the database's error
        // is shown; neither "the law does not exist" nor the entity list reads it as no row.
        auto t = m_a->abrir<TFrmPrevBeneficio>();
        clicar(*t, B::Incluir);
        digitar(*t, u"EMPRESA"_s, u"1"_s);
        digitar(*t, u"LEI_NUMERO"_s, u"100"_s);
        digitar(*t, u"ANOLEI"_s, u"2011"_s);
        escolher(*t, u"TIPOBENEFICIO"_s, u"04-Auxílio Doença"_s);
        m_a->msg.mostradas.clear();
        // Closing the screen's own connection makes each lookup it runs fail.
        QSqlDatabase db = m_a->dm().Conexao();
        db.close();
        // Rejects any dialog so the test cannot hang, and its count must stay 0: a failed query
        // must not open the entity list.
        VigiaModal nenhuma([](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
        // Runs the screen's DBEdit4Exit handler directly, before the confirm.
        t->DBEdit4Exit();
        clicar(*t, B::Confirmar);
        // Reopened before the checks so later tests find a working connection.
        const bool reaberto = db.open();
        QVERIFY(reaberto);
        QCOMPARE(nenhuma.abertas(), 0);
        // The entity lookup (left field, and the click that takes the focus from it) and the law
        // rule each show the database's reason.
        QVERIFY(m_a->textos().size() >= 2);
        for (const QString &texto : m_a->textos())
            QVERIFY2(texto.startsWith(u"Ocorreram Problemas...\r"_s), qPrintable(texto));
        QVERIFY(t->editando());
        QCOMPARE(m_a->contar(u"TCEMT_PREVBENEFICIO"_s), 0);
    }

    // Law 100 exists only for 2011, so 2012 is refused with the error icon and the focus on the
    // law number; changing the year to 2011 then saves.
    void gravacaoQueConfirma()
    {
        auto t = m_a->abrir<TFrmPrevBeneficio>();
        clicar(*t, B::Incluir);
        digitar(*t, u"EMPRESA"_s, u"1"_s);
        digitar(*t, u"LEI_NUMERO"_s, u"100"_s);
        escolher(*t, u"TIPOBENEFICIO"_s, u"04-Auxílio Doença"_s);

        // A law number that exists only in another year is refused.
        digitar(*t, u"ANOLEI"_s, u"2012"_s);
        clicar(*t, B::Confirmar);
        QCOMPARE(m_a->textos(),
                 QStringList{u"Campo de LEI e Ano da Lei não existem no cadastro de LEIS!!!"_s});
        QCOMPARE(m_a->msg.mostradas[0].icone, Mensagem::Icone::Erro);
        QCOMPARE(QApplication::focusWidget(), t->controle(u"LEI_NUMERO"_s));
        QCOMPARE(m_a->contar(u"TCEMT_PREVBENEFICIO"_s), 0);

        m_a->msg.mostradas.clear();
        digitar(*t, u"ANOLEI"_s, u"2011"_s);
        clicar(*t, B::Confirmar);
        QCOMPARE(m_a->textos(), QStringList{u"Registro Gravado com Sucesso!!!"_s});
        QCOMPARE(m_a->msg.mostradas[0].icone, Mensagem::Icone::Informacao);
        QCOMPARE(
            m_a->valor(
                   u"SELECT TIPOBENEFICIO FROM TCEMT_PREVBENEFICIO WHERE EMPRESA = 1 AND LEI_NUMERO = 100 "
                   u"AND ANOLEI = '2011'"_s)
                .toString(),
            u"04-Auxílio Doença"_s);
        // After the save the screen is browsing, the data set has the one row and nothing pending,
        // and grid column 3 shows the benefit type.
        verificarNavegacao(*t, {u"EMPRESA"_s, u"LEI_NUMERO"_s, u"ANOLEI"_s, u"TIPOBENEFICIO"_s});
        QCOMPARE(t->dados().recordCount(), 1);
        QVERIFY(!t->dados().hasChanges());
        QCOMPARE(t->grade()->model()->index(0, 3).data().toString(), u"04-Auxílio Doença"_s);
        // Browsing shows the current row in the controls.
        QCOMPARE(t->texto(u"ANOLEI"_s), u"2011"_s);
    }

    // With the lock on, the first message is the database's reason, naming the user from BLOQNOME,
    // and the second is the screen's own save error.
    void inclusaoRecusadaPeloBanco()
    {
        // The maintenance lock makes the database refuse every change of the module's tables.
        QVERIFY(m_a->executar(u"UPDATE CADCLI SET BLOQBANCO = 'S', BLOQNOME = 'SUPORTE'"_s));
        auto t = m_a->abrir<TFrmPrevDespesa>();
        clicar(*t, B::Incluir);
        digitar(*t, u"EMPRESA"_s, u"1"_s);
        escolher(*t, u"TIPODESPESA"_s, u"01-Proventos"_s);
        // "1.234,56" uses the Brazilian thousands dot and decimal comma; it is stored as 1234.56.
        digitar(*t, u"VALOR"_s, u"1.234,56"_s);
        escolher(*t, u"MES"_s, u"01-Janeiro"_s);
        clicar(*t, B::Confirmar);

        const QStringList textos = m_a->textos();
        QCOMPARE(textos.size(), 2);
        QVERIFY2(textos[0].contains(u"bloqueado para manutenção"_s), qPrintable(textos[0]));
        QVERIFY(textos[0].contains(u"Usuário responsável pelo bloqueio: SUPORTE"_s));
        QCOMPARE(textos[1], u"Erro ao Gravar o Regitro!!!"_s);
        QCOMPARE(m_a->msg.mostradas[1].icone, Mensagem::Icone::Erro);
        // Rolled back, nothing pending, the grid without the row, the row being typed again.
        QVERIFY(!m_a->dm().transacaoAtiva());
        QCOMPARE(m_a->contar(u"TCEMT_PREVDESPESA"_s), 0);
        QVERIFY(!t->dados().hasChanges());
        QCOMPARE(t->dados().recordCount(), 0);
        QCOMPARE(t->grade()->model()->rowCount(), 0);
        QVERIFY(t->editando());
        QVERIFY(t->incluindo());
        QCOMPARE(t->texto(u"VALOR"_s), u"1.234,56"_s);

        // Once the lock is lifted the same row is saved.
        QVERIFY(m_a->executar(u"UPDATE CADCLI SET BLOQBANCO = 'N'"_s));
        m_a->msg.mostradas.clear();
        clicar(*t, B::Confirmar);
        QCOMPARE(m_a->textos(), QStringList{u"Registro Gravado com Sucesso!!!"_s});
        QCOMPARE(m_a->valor(u"SELECT CAST(VALOR AS VARCHAR(20)) FROM TCEMT_PREVDESPESA"_s).toString(),
                 u"1234.56"_s);
        QCOMPARE(t->dados().recordCount(), 1);
    }

    void alteracaoRecusadaECancelada()
    {
        // One row with VALOR 10; the lock is turned on only after editing starts, so the refusal
        // comes at save time.
        QVERIFY(m_a->executar(u"INSERT INTO TCEMT_PREVDESPESA (EMPRESA, TIPODESPESA, MES, VALOR) "
                              u"VALUES (1, '01-Proventos', '01-Janeiro', 10)"_s));
        auto t = m_a->abrir<TFrmPrevDespesa>();
        clicar(*t, B::Alterar);
        digitar(*t, u"VALOR"_s, u"20"_s);
        QVERIFY(m_a->executar(u"UPDATE CADCLI SET BLOQBANCO = 'S'"_s));
        clicar(*t, B::Confirmar);
        QCOMPARE(m_a->textos().constLast(), u"Erro ao Gravar o Regitro!!!"_s);
        QCOMPARE(m_a->valor(u"SELECT CAST(VALOR AS VARCHAR(20)) FROM TCEMT_PREVDESPESA"_s).toString(),
                 u"10.00"_s);
        QVERIFY(!t->dados().hasChanges());
        // After the refusal the data set is still in Edit with no pending change and keeps the old
        // 10, while the control still shows the typed 20.
        QCOMPARE(t->dados().state(), DataSet::State::Edit);
        QCOMPARE(t->dados().row(0).asString(u"VALOR"), u"10"_s);
        QCOMPARE(t->texto(u"VALOR"_s), u"20"_s);

        // Cancelling reads the rows again: the database's value is shown.
        clicar(*t, B::Fechar);
        QVERIFY(!t->editando());
        // Cancelling reloads, so the control and grid column 2 show the stored 10, formatted for
        // the locale as "10,00".
        QCOMPARE(t->texto(u"VALOR"_s), u"10,00"_s);
        QCOMPARE(t->grade()->model()->index(0, 2).data().toString(), u"10,00"_s);
    }

    void linhasIguaisNaoSaoAlteradasNemExcluidas()
    {
        // A table without key: the row is found by all its columns, and two identical rows
        // would both be reached.
        for (int i = 0; i < 2; ++i)
            QVERIFY(m_a->executar(u"INSERT INTO TCEMT_PREVDESPESA (EMPRESA, TIPODESPESA, MES, VALOR) "
                                  u"VALUES (1, '01-Proventos', '02-Fevereiro', 5)"_s));
        auto t = m_a->abrir<TFrmPrevDespesa>();
        clicar(*t, B::Alterar);
        digitar(*t, u"VALOR"_s, u"7"_s);
        // The update would hit both rows, so it is refused, and the count of rows with VALOR 5
        // stays 2.
        clicar(*t, B::Confirmar);
        QStringList textos = m_a->textos();
        QCOMPARE(textos.size(), 2);
        QVERIFY2(
            textos[0].contains(u"A alteração atingiria 2 registros iguais da tabela TCEMT_PREVDESPESA"_s),
            qPrintable(textos[0]));
        QCOMPARE(textos[1], u"Erro ao Gravar o Regitro!!!"_s);
        QCOMPARE(m_a->valor(u"SELECT COUNT(*) FROM TCEMT_PREVDESPESA WHERE VALOR = 5"_s).toInt(), 2);
        clicar(*t, B::Fechar);

        m_a->msg.mostradas.clear();
        // Queues a yes for the delete question; the three messages are that question, the refusal
        // reason and the delete error.
        m_a->msg.respostas = {Mensagem::Sim};
        clicar(*t, B::Excluir);
        textos = m_a->textos();
        QCOMPARE(textos.size(), 3);
        QVERIFY2(textos[1].contains(u"A exclusão atingiria 2 registros iguais"_s), qPrintable(textos[1]));
        QCOMPARE(textos[2], u"Erro ao Excluir o Regitro!!!"_s);
        QCOMPARE(m_a->contar(u"TCEMT_PREVDESPESA"_s), 2);
        QCOMPARE(t->dados().recordCount(), 2);
        QVERIFY(!t->dados().hasChanges());
    }

    void excluirPergunta()
    {
        // One meeting row for entity 1, so Excluir has something to delete.
        QVERIFY(m_a->executar(u"INSERT INTO TCEMT_LRF_AUDIENCIA (EMPRESA, LRFAP_DATA, LRFAP_EXERCICIO, "
                              u"LRFAP_QUADRIMESTRE) VALUES (1, '2013-05-20', '2013', '1')"_s));
        auto t = m_a->abrir<TFrmAudiencia>();
        // No is the default answer and changes nothing.
        clicar(*t, B::Excluir);
        QCOMPARE(m_a->msg.mostradas.size(), 1);
        const Mensagem &p = m_a->msg.mostradas[0];
        QCOMPARE(p.texto, u"Deseja realmente Excluir o Registro?"_s);
        QCOMPARE(p.titulo, u"Atenção"_s);
        QCOMPARE(p.botoes, Mensagem::Sim | Mensagem::Nao);
        QCOMPARE(p.padrao, int(Mensagem::Nao));
        QCOMPARE(m_a->contar(u"TCEMT_LRF_AUDIENCIA"_s), 1);

        // With a yes queued, the delete runs and the data set is emptied.
        m_a->msg.respostas = {Mensagem::Sim};
        clicar(*t, B::Excluir);
        QCOMPARE(m_a->textos().constLast(), u"Registro Excluído com Sucesso!!!"_s);
        QCOMPARE(m_a->contar(u"TCEMT_LRF_AUDIENCIA"_s), 0);
        QCOMPARE(t->dados().recordCount(), 0);
    }

    void consultaEntidadeETeclas()
    {
        auto t = m_a->abrir<TFrmAudiencia>();
        clicar(*t, B::Incluir);
        QLineEdit *entidade = linha(*t, u"EMPRESA"_s);
        QCOMPARE(QApplication::focusWidget(), entidade);

        // An unknown code, left with Enter: the lookup opens; its second row is chosen.
        QString colunas;
        VigiaModal escolhe([&](QWidget *w) {
            auto *j = qobject_cast<JanelaConsulta *>(w);
            QVERIFY(j);
            QCOMPARE(j->objectName(), u"FrmLocEmpresa"_s);
            colunas = j->grade()->model()->headerData(0, Qt::Horizontal).toString() + u'|' +
                      j->grade()->model()->headerData(1, Qt::Horizontal).toString();
            j->dados().setPosition(1);
            QTest::mouseClick(j->botaoConfirmar(), Qt::LeftButton);
        });
        QTest::keyClicks(entidade, u"77"_s);
        QTest::keyClick(entidade, Qt::Key_Return);
        QCOMPARE(escolhe.abertas(), 1);
        QCOMPARE(colunas, u"Entidade|Nome"_s);
        QCOMPARE(t->texto(u"EMPRESA"_s), u"2"_s);
        QCOMPARE(t->focusWidget(), entidade);
        // The window is active again once the lookup has closed.
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t.get()));

        // A known code goes on to the next field without a lookup; Up comes back.
        QTest::keyClick(entidade, Qt::Key_Down);
        QCOMPARE(escolhe.abertas(), 1);
        QCOMPARE(QApplication::focusWidget(), t->controle(u"LRFAP_DATA"_s));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), entidade);

        // Leaving the period with a value other than 1 to 3 keeps the focus there.
        QLineEdit *quad = linha(*t, u"LRFAP_QUADRIMESTRE"_s);
        quad->setFocus();
        QTest::keyClicks(quad, u"4"_s);
        QTest::keyClick(quad, Qt::Key_Return);
        QCOMPARE(m_a->textos(), QStringList{u"Quadrimestre Inválido"_s});
        QCOMPARE(QApplication::focusWidget(), quad);
    }

    // Cancelling the lookup opened by the tool button leaves the typed 55 in place.
    void consultaEntidadeCanceladaMantemCodigo()
    {
        auto t = m_a->abrir<TFrmAudiencia>();
        clicar(*t, B::Incluir);
        digitar(*t, u"EMPRESA"_s, u"55"_s);
        VigiaModal cancela([](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
        QTest::mouseClick(t->findChild<QToolButton *>(u"locempresa"_s), Qt::LeftButton);
        QCOMPARE(cancela.abertas(), 1);
        QCOMPARE(t->texto(u"EMPRESA"_s), u"55"_s);
    }

    void gradeCoresEOrdenacao()
    {
        // Three dates inserted out of order, so sorting is visible in the grid.
        for (const char *data : {"2013-05-20", "2013-01-10", "2013-09-01"})
            QVERIFY(m_a->executar(u"INSERT INTO TCEMT_LRF_AUDIENCIA (EMPRESA, LRFAP_DATA, LRFAP_EXERCICIO, "
                                  u"LRFAP_QUADRIMESTRE) VALUES (1, ?, '2013', '1')"_s,
                                  {QDate::fromString(QString::fromLatin1(data), Qt::ISODate)}));
        auto t = m_a->abrir<TFrmAudiencia>();
        QAbstractItemModel *m = t->grade()->model();
        // Rows alternate kClaro and kClaroPar backgrounds from the first row; the selection uses
        // kSelecionado.
        QCOMPARE(m->index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(), Telas::kClaro);
        QCOMPARE(m->index(1, 0).data(Qt::BackgroundRole).value<QBrush>().color(), Telas::kClaroPar);
        QCOMPARE(t->grade()->palette().color(QPalette::Highlight), Telas::kSelecionado);

        auto datas = [&] {
            QStringList d;
            for (int i = 0; i < m->rowCount(); ++i)
                d.append(m->index(i, 1).data().toString());
            return d;
        };
        QHeaderView *h = t->grade()->horizontalHeader();
        auto clicarTitulo = [&] {
            // Clicks 5 pixels inside the header section of column 1, at mid-height. The first
            // click sorts the dates ascending, the second descending, with dates shown as
            // dd/MM/yyyy.
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                              QPoint(h->sectionViewportPosition(1) + 5, h->height() / 2));
        };
        clicarTitulo();
        QCOMPARE(datas(), (QStringList{u"10/01/2013"_s, u"20/05/2013"_s, u"01/09/2013"_s}));
        clicarTitulo();
        QCOMPARE(datas(), (QStringList{u"01/09/2013"_s, u"20/05/2013"_s, u"10/01/2013"_s}));
        // The controls follow the row chosen in the grid.
        t->grade()->setCurrentIndex(m->index(2, 0));
        QCOMPARE(t->texto(u"LRFAP_DATA"_s), u"10/01/2013"_s);
    }

    void desabilitaEAbilita()
    {
        // A plain form with no record screen: Desabilita and Abilita are checked on each kind of
        // control they handle.
        QWidget form;
        auto *dado = new QLineEdit(u"valor"_s, &form);
        // vincular marks this control as bound to a field, so it keeps its text when disabled; the
        // unbound line edit is cleared.
        Telas::vincular(dado, u"NOME"_s);
        auto *simples = new QLineEdit(u"texto"_s, &form);
        auto *lista = new QComboBox(&form);
        lista->addItems({u"a"_s, u"b"_s});
        lista->setCurrentIndex(1);
        auto *marca = new QCheckBox(&form);
        auto *rapido = new QToolButton(&form);
        auto grade = [&](int tag) {
            auto *g = new QTableView(&form);
            g->setProperty("tag", tag);
            return g;
        };
        // Grids differ only by tag: tag 0 is on under Desabilita and off under Abilita, tag 2 the
        // reverse, 55 behaves like 0, and 77 stays on in both.
        QTableView *g0 = grade(0), *g2 = grade(2), *g55 = grade(55), *g77 = grade(77);
        auto botao = [&](const QString &nome, int tag) {
            auto *b = new QPushButton(&form);
            b->setObjectName(nome);
            b->setProperty("tag", tag);
            return b;
        };
        // Buttons by name and tag: BtnFechar and BtnConfirma follow their tag like the grids,
        // while btnOk and BTNCANCEL get the opposite of what their tag gives.
        QPushButton *b0 = botao(u"BtnFechar"_s, 0), *b2 = botao(u"BtnConfirma"_s, 2),
                    *ok0 = botao(u"btnOk"_s, 0), *ok2 = botao(u"BTNCANCEL"_s, 2);

        Telas::Desabilita(&form);
        QVERIFY(!dado->isEnabled());
        QCOMPARE(dado->text(), u"valor"_s); // data controls keep their value
        QCOMPARE(dado->palette().color(QPalette::Base), Telas::kCinza);
        QVERIFY(!simples->isEnabled());
        QCOMPARE(simples->text(), QString());
        QCOMPARE(lista->currentIndex(), -1);
        QVERIFY(!marca->isEnabled() && !rapido->isEnabled());
        QVERIFY(g0->isEnabled() && !g2->isEnabled() && g55->isEnabled() && g77->isEnabled());
        QVERIFY(b0->isEnabled() && !b2->isEnabled() && !ok0->isEnabled() && ok2->isEnabled());

        // Abilita also clears an unbound line edit, so text set in between is lost.
        simples->setText(u"outro"_s);
        Telas::Abilita(&form);
        QVERIFY(dado->isEnabled());
        // Abilita puts the bound control's background back to the application's base colour.
        QCOMPARE(dado->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
        QCOMPARE(simples->text(), QString());
        QVERIFY(lista->isEnabled() && marca->isEnabled() && rapido->isEnabled());
        QVERIFY(!g0->isEnabled() && g2->isEnabled() && !g55->isEnabled() && g77->isEnabled());
        QVERIFY(!b0->isEnabled() && b2->isEnabled() && ok0->isEnabled() && !ok2->isEnabled());
    }

    // Two passes, each appending a row, saving and reloading: iniciarRegistro puts 0 in CODIGO,
    // and after the reload the current row must carry the code the database gave, equal to the
    // table's maximum, with one more row each pass.
    void codigoDadoPeloBanco()
    {
        // A table numbered by the database: the new row is sent with CODIGO 0 and, after the
        // save, the reload shows it with the code the database gave and keeps it current.
        EdicaoTabela e(m_a->dm(), *TDM::definicaoEdicao(u"CdsConselho"));
        QVERIFY(e.recarregar());
        for (int i = 0; i < 2; ++i) {
            DataSet &ds = e.dados();
            ds.append();
            e.iniciarRegistro();
            QCOMPARE(ds.asString(u"CODIGO"), u"0"_s);
            ds.setString(u"EMPRESA", u"1");
            ds.setString(u"TIPO_CONSELHO", u"1");
            ds.setString(u"NATUREZA", u"01-Fiscal");
            ds.setDate(u"DATAINICIO", QDate(2013, 2, 1));
            QVERIFY(e.gravar().ok);
            QVERIFY(e.recarregar());
            QCOMPARE(ds.recordCount(), i + 1);
            QVERIFY(ds.asInteger(u"CODIGO") > 0);
            QCOMPARE(ds.asInteger(u"CODIGO"),
                     m_a->valor(u"SELECT MAX(CODIGO) FROM TCEMT_CONSMUNIC"_s).toLongLong());
        }
    }

    // The row is loaded, then deleted behind the EdicaoTabela's back, before the edit is saved.
    void registroSumidoNaoEGravado()
    {
        // Another user removed the row meanwhile: the update finds nothing, which is a failure.
        QVERIFY(m_a->executar(
            u"INSERT INTO TCEMT_CONSMUNIC (CODIGO, EMPRESA, TIPO_CONSELHO, NATUREZA, DATAINICIO) "
            u"VALUES (7, 1, '1', '01-Fiscal', '2013-02-01')"_s));
        EdicaoTabela e(m_a->dm(), *TDM::definicaoEdicao(u"CdsConselho"));
        QVERIFY(e.recarregar());
        QVERIFY(m_a->executar(u"DELETE FROM TCEMT_CONSMUNIC"_s));
        e.dados().edit();
        e.dados().setString(u"NATUREZA", u"02-Curador");
        // The save reports one database error and a failure; the data module counts one error and
        // leaves no transaction open.
        const ResultadoGravacao r = e.gravar();
        QVERIFY(!r.ok);
        QCOMPARE(r.errosBanco.size(), 1);
        QVERIFY2(r.errosBanco[0].startsWith(u"O registro não foi encontrado na tabela TCEMT_CONSMUNIC"_s),
                 qPrintable(r.errosBanco[0]));
        QCOMPARE(m_a->dm().Erros, 1);
        QVERIFY(!m_a->dm().transacaoAtiva());
    }

    void execSql()
    {
        // The value goes as a bound parameter, so the quote in O'Brien is stored as typed, and
        // success shows no message.
        QVERIFY(ExecSQL(m_a->dm(), u"UPDATE CADCLI SET BLOQNOME = ?"_s, {u"O'Brien"_s}));
        QCOMPARE(m_a->valor(u"SELECT BLOQNOME FROM CADCLI"_s).toString(), u"O'Brien"_s);
        QCOMPARE(m_a->textos(), QStringList());
        // A failure is told, not passed on.
        QVERIFY(!ExecSQL(m_a->dm(), u"UPDATE TABELA_QUE_NAO_EXISTE SET X = 1"_s));
        QCOMPARE(m_a->textos(),
                 QStringList{u"Erro no processo de gravação do registro.\rTente Novamente!"_s});
        QCOMPARE(m_a->msg.mostradas[0].titulo, u"Atenção"_s);
        QCOMPARE(m_a->msg.mostradas[0].icone, Mensagem::Icone::Erro);
    }
};

// QTEST_MAIN supplies main, creating the application and running each private slot of
// TstTelaRegistro.
QTEST_MAIN(TstTelaRegistro)
#include "tst_telaregistro.moc"
