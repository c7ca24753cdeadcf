// The entity register driven like the user does (offscreen) on a real embedded database: the
// officials' CPF checks on leaving a field, a save, a save the database refuses, and the screen
// as a working window of the main window.

#include "manual/support/AmbienteTelas.h"
#include "settings/ui/FrmEntidade.h"
#include "shell/ui/FrmPrincipalMT8.h"
#include "shell/ui/GradeDados.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;
using B = TelaRegistro::Botao;

namespace {

// Shows the page of a field and puts the focus in it.
QLineEdit *irPara(TFrmEntidade &t, const QString &campo)
{
    auto *e = qobject_cast<QLineEdit *>(t.controle(campo));
    auto *paginas = t.findChild<QTabWidget *>(u"Paginas"_s);
    for (int i = 0; i < paginas->count(); ++i) {
        if (paginas->widget(i)->isAncestorOf(e))
            paginas->setCurrentIndex(i);
    }
    e->setFocus();
    return e;
}

} // namespace

class TstEntidade : public QObject
{
    Q_OBJECT

    std::unique_ptr<AmbienteTelas> m_a;

private slots:
    void initTestCase()
    {
        m_a = std::make_unique<AmbienteTelas>();
        QCOMPARE(m_a->preparar(), QString());
    }

    void init() { m_a->limparMensagens(); }

    void cleanupTestCase() { m_a.reset(); }

    void cpfAoSairDoCampo_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("cpf");
        QTest::addColumn<QString>("aviso");
        for (const auto &[campo, aviso] : TFrmEntidade::cpfs()) {
            QTest::addRow("%s errado", qPrintable(campo)) << campo << u"12345678900"_s << aviso;
            QTest::addRow("%s certo", qPrintable(campo)) << campo << u"12345678909"_s << QString();
        }
        QTest::newRow("vazio passa") << u"CPF_CONT"_s << QString() << QString();
    }
    void cpfAoSairDoCampo()
    {
        QFETCH(QString, campo);
        QFETCH(QString, cpf);
        QFETCH(QString, aviso);
        auto t = m_a->abrir<TFrmEntidade>();
        QTest::mouseClick(t->botao(B::Alterar), Qt::LeftButton);
        QLineEdit *e = irPara(*t, campo);
        e->setCursorPosition(0);
        QTest::keyClicks(e, cpf);
        QTest::keyClick(e, Qt::Key_Return);
        if (aviso.isEmpty()) {
            QCOMPARE(m_a->textos(), QStringList());
            QVERIFY(t->focusWidget() != e);
        } else {
            QCOMPARE(m_a->textos(), QStringList{aviso});
            QCOMPARE(m_a->msg.mostradas[0].titulo, u"Atenção"_s);
            QCOMPARE(m_a->msg.mostradas[0].icone, Mensagem::Icone::Atencao);
            QCOMPARE(t->focusWidget(), e);
        }
        QTest::mouseClick(t->botao(B::Fechar), Qt::LeftButton);
    }

    void alterarEConfirmar()
    {
        auto t = m_a->abrir<TFrmEntidade>();
        QCOMPARE(t->grade()->model()->rowCount(), 3);
        QCOMPARE(t->botao(B::Fechar)->text(), u"Fechar"_s);
        QVERIFY(!t->botao(B::Incluir)->isVisible());
        QVERIFY(!t->botao(B::Excluir)->isVisible());
        t->grade()->setCurrentIndex(t->grade()->model()->index(1, 0));
        auto *paginas = t->findChild<QTabWidget *>(u"Paginas"_s);
        paginas->setCurrentIndex(2);

        QTest::mouseClick(t->botao(B::Alterar), Qt::LeftButton);
        QCOMPARE(paginas->currentIndex(), 0);
        QCOMPARE(t->focusWidget(), t->controle(u"CGC"_s));
        QCOMPARE(t->botao(B::Fechar)->text(), u"Cancelar"_s);
        QVERIFY(!t->controle(u"EMPRESA"_s)->isEnabled());
        irPara(*t, u"NOME_TESOU"_s);
        QTest::keyClicks(qobject_cast<QLineEdit *>(t->controle(u"NOME_TESOU"_s)), u"JOÃO DA SILVA"_s);
        QTest::mouseClick(t->botao(B::Confirmar), Qt::LeftButton);
        QCOMPARE(m_a->textos(), QStringList()); // no message on success
        QVERIFY(!t->editando());
        QCOMPARE(t->botao(B::Fechar)->text(), u"Fechar"_s);
        QCOMPARE(m_a->valor(u"SELECT NOME_TESOU FROM TABEMPRESA WHERE EMPRESA = 2"_s).toString(),
                 u"JOÃO DA SILVA"_s);
        QVERIFY(m_a->valor(u"SELECT NOME_TESOU FROM TABEMPRESA WHERE EMPRESA = 1"_s).isNull());
    }

    void gravacaoRecusada()
    {
        QVERIFY(m_a->executar(u"CREATE EXCEPTION E_TESTE_ENTIDADE 'recusado pelo teste'"_s));
        QVERIFY(m_a->executar(u"CREATE TRIGGER TABEMPRESA_TESTE FOR TABEMPRESA BEFORE UPDATE AS "
                              u"BEGIN EXCEPTION E_TESTE_ENTIDADE; END"_s));
        auto t = m_a->abrir<TFrmEntidade>();
        QTest::mouseClick(t->botao(B::Alterar), Qt::LeftButton);
        irPara(*t, u"FAX"_s);
        QTest::keyClicks(qobject_cast<QLineEdit *>(t->controle(u"FAX"_s)), u"6533330000"_s);
        QTest::mouseClick(t->botao(B::Confirmar), Qt::LeftButton);
        QCOMPARE(m_a->textos().size(), 2);
        QVERIFY2(m_a->textos()[0].contains(u"recusado pelo teste"_s), qPrintable(m_a->textos()[0]));
        QCOMPARE(m_a->textos()[1], u"Erro ao Gravar o Registro!"_s);
        QCOMPARE(m_a->msg.mostradas[1].titulo, u"Erro"_s);
        QCOMPARE(m_a->msg.mostradas[1].icone, Mensagem::Icone::Erro);
        // Rolled back and nothing pending; the edit stays open with what was typed.
        QVERIFY(!m_a->dm().transacaoAtiva());
        QVERIFY(!t->dados().hasChanges());
        QVERIFY(t->editando());
        QCOMPARE(t->texto(u"FAX"_s), u"6533330000"_s);
        QVERIFY(m_a->valor(u"SELECT FAX FROM TABEMPRESA WHERE EMPRESA = 1"_s).isNull());
        QTest::mouseClick(t->botao(B::Fechar), Qt::LeftButton);
        QCOMPARE(t->texto(u"FAX"_s), QString());
        QVERIFY(m_a->executar(u"DROP TRIGGER TABEMPRESA_TESTE"_s));
    }

    void janelaDaJanelaPrincipal()
    {
        // Opened by "Entidade" as the main window's working window; "Fechar" closes it.
        TFrmPrincipalMT8 principal(m_a->dm(), m_a->msg);
        const ContextoTelas ctx = m_a->contexto();
        principal.registrarTela(TFrmPrincipalMT8::Botao::Entidade,
                                [&ctx](QWidget *pai) { return new TFrmEntidade(ctx, pai); });
        principal.show();
        principal.acionar(TFrmPrincipalMT8::Botao::Entidade);
        QCOMPARE(principal.area()->subWindowList().size(), 1);
        auto *tela = qobject_cast<TFrmEntidade *>(principal.area()->subWindowList()[0]->widget());
        QVERIFY(tela);
        QCOMPARE(tela->grade()->model()->rowCount(), 3);
        QTest::mouseClick(tela->botao(B::Fechar), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(principal.area()->subWindowList().size(), 0);
    }
};

QTEST_MAIN(TstEntidade)
#include "tst_entidade.moc"
