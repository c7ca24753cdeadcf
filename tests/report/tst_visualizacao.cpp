#include "report/Documento.h"
#include "report/FonteDados.h"
#include "report/NavegacaoPaginas.h"
#include "report/Relatorio.h"
#include "report/ui/JanelaVisualizacao.h"
#include "support/Pdf.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

using namespace rel;

namespace {

// Three pages: each row asks for a page of its own.
Documento tresPaginas()
{
    Relatorio r;
    r.tituloDocumento = QStringLiteral("Anexo de teste");
    r.detalhe().altura = 250;
    r.detalhe().campo({0, 0, 100, 6}, QStringLiteral("N"));
    r.rodape().altura = 6;
    r.rodape().sistema({0, 0, 100, 6}, VariavelSistema::Pagina, QStringLiteral("Página %1 de %2"));
    FonteLista fonte(
        {QStringLiteral("N")},
        {{QStringLiteral("primeira")}, {QStringLiteral("segunda com agulha")}, {QStringLiteral("terceira")}});
    return r.montar(&fonte);
}

QAction *acao(QWidget *janela, const QString &texto)
{
    for (QAction *a : janela->findChild<QToolBar *>()->actions()) {
        if (a->text() == texto)
            return a;
    }
    return nullptr;
}

} // namespace

class TstVisualizacao : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    void navegacaoSemTela()
    {
        NavegacaoPaginas n(3);
        QCOMPARE(n.rotulo(), QStringLiteral("Página 1 de 3"));
        QVERIFY(!n.anterior());
        QVERIFY(n.proxima());
        QVERIFY(n.ultima());
        QVERIFY(!n.proxima());
        QCOMPARE(n.rotulo(), QStringLiteral("Página 3 de 3"));
        n.definirTotal(2);
        QCOMPARE(n.atual(), 1);
        QCOMPARE(NavegacaoPaginas(0).rotulo(), QStringLiteral("Página 0 de 0"));

        n.definirPercentual(80);
        n.ampliar(80);
        QCOMPARE(n.percentual(), 99.0);
        n.reduzir(99);
        QCOMPARE(n.percentual(), 80.0);
        n.definirModo(NavegacaoPaginas::ModoZoom::LarguraPagina);
        QCOMPARE(n.percentualEfetivo(QSizeF(200, 300), QSizeF(400, 100), 1.0), 200.0);
        n.definirModo(NavegacaoPaginas::ModoZoom::PaginaInteira);
        QCOMPARE(n.percentualEfetivo(QSizeF(200, 300), QSizeF(400, 150), 1.0), 50.0);

        const Documento doc = tresPaginas();
        QCOMPARE(NavegacaoPaginas::localizar(doc, QStringLiteral("AGULHA"), 0), 1);
        QCOMPARE(NavegacaoPaginas::localizar(doc, QStringLiteral("primeira"), 1), 0);
        QCOMPARE(NavegacaoPaginas::localizar(doc, QStringLiteral("inexistente"), 0), -1);
    }

    void janelaPaginaEAmplia()
    {
        JanelaVisualizacao janela(tresPaginas());
        janela.definirZoom(80);
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QCOMPARE(janela.windowTitle(), QStringLiteral("Anexo de teste"));
        auto *rotulo = janela.findChild<QLabel *>(QStringLiteral("rotuloPagina"));
        QVERIFY(rotulo);
        QCOMPARE(rotulo->text(), QStringLiteral("Página 1 de 3"));
        QVERIFY(!acao(&janela, QStringLiteral("Anterior"))->isEnabled());

        acao(&janela, QStringLiteral("Próxima"))->trigger();
        QCOMPARE(rotulo->text(), QStringLiteral("Página 2 de 3"));
        QCOMPARE(janela.navegacao().atual(), 1);
        QVERIFY(acao(&janela, QStringLiteral("Anterior"))->isEnabled());

        acao(&janela, QStringLiteral("Última"))->trigger();
        QCOMPARE(rotulo->text(), QStringLiteral("Página 3 de 3"));
        QVERIFY(!acao(&janela, QStringLiteral("Próxima"))->isEnabled());
        QTest::keyClick(&janela, Qt::Key_PageUp);
        QCOMPARE(rotulo->text(), QStringLiteral("Página 2 de 3"));
        acao(&janela, QStringLiteral("Primeira"))->trigger();
        QCOMPARE(rotulo->text(), QStringLiteral("Página 1 de 3"));

        // Zoom changes the size of the painted sheet.
        auto *folha = janela.findChild<FolhaVisualizacao *>();
        QVERIFY(folha);
        const int largura80 = folha->width();
        acao(&janela, QStringLiteral("Ampliar"))->trigger();
        QCOMPARE(folha->percentual(), 99.0);
        QVERIFY(folha->width() > largura80);
        auto *zoom = janela.findChild<QComboBox *>(QStringLiteral("zoom"));
        QCOMPARE(zoom->currentText(), QStringLiteral("99 %"));
        acao(&janela, QStringLiteral("Reduzir"))->trigger();
        acao(&janela, QStringLiteral("Reduzir"))->trigger();
        QCOMPARE(folha->percentual(), 75.0);
        QVERIFY(folha->width() < largura80);
        QVERIFY(!folha->grab().isNull());

        // Searching goes to the page holding the text.
        auto *busca = janela.findChild<QLineEdit *>(QStringLiteral("busca"));
        busca->setText(QStringLiteral("agulha"));
        acao(&janela, QStringLiteral("Localizar"))->trigger();
        QCOMPARE(rotulo->text(), QStringLiteral("Página 2 de 3"));
    }

    void janelaSalvaPdf()
    {
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("visualizado.pdf"));
        JanelaVisualizacao janela(tresPaginas());
        QVERIFY(janela.salvarPdfEm(arquivo));
        QCOMPARE(pdf::paginas(arquivo), 3);
        QVERIFY(pdf::texto(arquivo, 3).contains(QStringLiteral("Página 3 de 3")));
        QVERIFY(pdf::texto(arquivo, 2).contains(QStringLiteral("segunda com agulha")));
    }
};

QTEST_MAIN(TstVisualizacao)
#include "tst_visualizacao.moc"
