// The viewer window driven like the user does (offscreen): opening on the remembered folder,
// choosing a file, sorting by a click on a column title, "Somar Coluna" from the pop-up menu,
// "Salvar", editing a cell, and the folder edit's warning.

#include "platform/DataPacketWriter.h"
#include "platform/DataSet.h"
#include "platform/IniFile.h"
#include "shell/Mensagens.h"
#include "support/Arquivos.h"
#include "viewer/ui/FrmVisualiza.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

DataSet pagamentos()
{
    return arquivos::conjunto({FieldDef::text(u"PAG_Numero"_s, 10), FieldDef::text(u"PAG_Valor"_s, 16),
                               FieldDef::date(u"PAG_Data"_s)},
                              {{u"0003"_s, u"10.50"_s, u"03/01/2013"_s},
                               {u"0001"_s, u"2000.00"_s, u"01/01/2013"_s},
                               {u"0002"_s, u"0.25"_s, u"02/01/2013"_s}});
}

using arquivos::ler;

QString celula(QTableView *grid, int linha, int coluna)
{
    return grid->model()->index(linha, coluna).data().toString();
}

// Clicks the title of a column of the grid.
void clicarTitulo(QTableView *grid, int coluna)
{
    QHeaderView *h = grid->horizontalHeader();
    const QPoint centro(h->sectionViewportPosition(coluna) + h->sectionSize(coluna) / 2, h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, centro);
}

struct Janela
{
    QTemporaryDir raiz;
    QString pasta;
    QString parametros;
    MensageiroGravado msg;
    std::unique_ptr<TFrmVisualiza> frm;

    explicit Janela(bool lembrar = true)
    {
        pasta = raiz.filePath(u"MENSAL"_s) + u'/';
        QDir().mkpath(pasta);
        if (!DataPacketWriter::save(pagamentos(), pasta + u"PAGAMENTO.XML"_s))
            QTest::qFail("fixture not written", __FILE__, __LINE__);
        if (!DataPacketWriter::save(pagamentos(), pasta + u"ARRECADACAO.XML"_s))
            QTest::qFail("fixture not written", __FILE__, __LINE__);
        parametros = raiz.filePath(u"TCEMTPARAM.INI"_s);
        if (lembrar) {
            IniFile ini(parametros);
            ini.gravarTexto(u"TCEMT"_s, u"CAMINHOVISUAL"_s, pasta);
            if (!ini.salvar())
                QTest::qFail("TCEMTPARAM.INI not written", __FILE__, __LINE__);
        }
        frm = std::make_unique<TFrmVisualiza>(msg, parametros);
        frm->show();
        frm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frm.get()));
    }

    void escolher(const QString &nome)
    {
        const auto itens = frm->Lista()->findItems(nome, Qt::MatchExactly);
        QCOMPARE(itens.size(), 1);
        QListWidget *l = frm->Lista();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(itens.first()).center());
    }
};

} // namespace

class TstFrmVisualiza : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    void abreNaPastaLembrada()
    {
        Janela j;
        QCOMPARE(j.frm->windowTitle(), u"TCE - MT"_s);
        QVERIFY(j.frm->windowState() & Qt::WindowMaximized);
        QCOMPARE(j.frm->edtLocal()->text(), j.pasta);
        QCOMPARE(j.frm->Lista()->count(), 2);
        QCOMPARE(j.frm->Lista()->item(0)->text(), u"ARRECADACAO.XML"_s);
        QVERIFY(!j.frm->BtnConfirma()->isEnabled());
        QCOMPARE(j.frm->painel(0)->text(), u"   Foi encontrado 002 Arquivo(s)"_s);
        QVERIFY(
            j.frm->findChild<QLabel *>(u"Aviso"_s)->text().startsWith(u"A Exclusão, Inserção e Edição"_s));
        QCOMPARE(j.frm->SomarColuna1()->text(), u"Somar Coluna"_s);
        QVERIFY(j.msg.mostradas.isEmpty());
    }

    void semPastaLembrada()
    {
        Janela j(false);
        QVERIFY(j.frm->edtLocal()->text().isEmpty());
        QCOMPARE(j.frm->Lista()->count(), 0);
        QVERIFY(!j.frm->BtnConfirma()->isEnabled());
        QVERIFY(j.msg.mostradas.isEmpty());
    }

    void escolherOrdenarSomarESalvar()
    {
        Janela j;
        const QByteArray original = ler(j.pasta + u"PAGAMENTO.XML"_s);
        j.escolher(u"PAGAMENTO.XML"_s);
        QTableView *grid = j.frm->DBGrid1();
        QCOMPARE(grid->model()->rowCount(), 3);
        QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(), u"PAG_Valor"_s);
        QCOMPARE(celula(grid, 0, 0), u"0003"_s);
        QCOMPARE(celula(grid, 0, 2), u"03/01/2013"_s);
        QVERIFY(j.frm->BtnConfirma()->isEnabled());
        QCOMPARE(j.frm->painel(1)->text(), u"   Foi encontrado 000003 Registro(s)"_s);
        QCOMPARE(j.frm->painel(2)->text(), u" Nº da Linha Atual: 000001"_s);

        grid->setCurrentIndex(grid->model()->index(2, 0));
        QCOMPARE(j.frm->painel(2)->text(), u" Nº da Linha Atual: 000003"_s);

        clicarTitulo(grid, 0);
        QCOMPARE(celula(grid, 0, 0), u"0001"_s);
        QCOMPARE(celula(grid, 2, 0), u"0003"_s);
        QCOMPARE(grid->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
        clicarTitulo(grid, 0);
        QCOMPARE(celula(grid, 0, 0), u"0003"_s);
        QCOMPARE(celula(grid, 2, 0), u"0001"_s);
        QCOMPARE(grid->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);

        grid->setCurrentIndex(grid->model()->index(1, 1));
        j.frm->SomarColuna1()->trigger();
        QCOMPARE(j.msg.mostradas.size(), 1);
        QCOMPARE(j.msg.mostradas[0].texto, u"Soma: 2010,75"_s);
        QCOMPARE(grid->currentIndex().row(), 0);

        QTest::mouseClick(j.frm->BtnConfirma(), Qt::LeftButton);
        QCOMPARE(j.msg.mostradas.last().texto, u"Arquivo Salvo com Sucesso!"_s);
        QCOMPARE(ler(j.pasta + u"PAGAMENTO.XML"_s), original);
    }

    void editarCelulaESalvar()
    {
        Janela j;
        j.escolher(u"PAGAMENTO.XML"_s);
        QTableView *grid = j.frm->DBGrid1();
        QVERIFY(grid->model()->setData(grid->model()->index(1, 1), u"1999.99"_s));
        QCOMPARE(celula(grid, 1, 1), u"1999.99"_s);
        // A date the field refuses: told, and the cell keeps its value.
        QVERIFY(!grid->model()->setData(grid->model()->index(1, 2), u"31/02/2013"_s));
        QCOMPARE(j.msg.mostradas.size(), 1);
        QCOMPARE(j.msg.mostradas[0].icone, Mensagem::Icone::Erro);
        QCOMPARE(celula(grid, 1, 2), u"01/01/2013"_s);

        QTest::mouseClick(j.frm->BtnConfirma(), Qt::LeftButton);
        QCOMPARE(j.msg.mostradas.last().texto, u"Arquivo Salvo com Sucesso!"_s);
        QVERIFY(ler(j.pasta + u"PAGAMENTO.XML"_s).contains("PAG_Valor=\"1999.99\""));

        // Choosing another file drops what was not saved; the saved value stays.
        j.escolher(u"ARRECADACAO.XML"_s);
        j.escolher(u"PAGAMENTO.XML"_s);
        QCOMPARE(celula(grid, 1, 1), u"1999.99"_s);
    }

    void sairDaPastaInexistente()
    {
        Janela j;
        j.escolher(u"PAGAMENTO.XML"_s);
        j.frm->edtLocal()->setFocus();
        j.frm->edtLocal()->setText(j.raiz.filePath(u"NAO_EXISTE"_s));
        QTest::keyClick(j.frm->edtLocal(), Qt::Key_Tab); // leaves the edit for the next control
        QCOMPARE(j.msg.mostradas.size(), 1);
        QCOMPARE(j.msg.mostradas[0].texto, u"Pasta não Encontrada. Verifique!"_s);
        QCOMPARE(j.frm->Lista()->count(), 0);
        QCOMPARE(j.frm->DBGrid1()->model()->columnCount(), 0);
        QVERIFY(!j.frm->BtnConfirma()->isEnabled());
    }

    void botaoDaPasta()
    {
        Janela j(false);
        QString pedida;
        j.frm->escolherPasta = [&](const QString &inicial) {
            pedida = inicial;
            return j.pasta.chopped(1);
        };
        QTest::mouseClick(j.frm->sb(), Qt::LeftButton);
        QCOMPARE(j.frm->edtLocal()->text(), j.pasta);
        QCOMPARE(j.frm->Lista()->count(), 2);
        QCOMPARE(IniFile(j.parametros).lerTexto(u"TCEMT"_s, u"CAMINHOVISUAL"_s), j.pasta);
        QVERIFY(j.msg.mostradas.isEmpty());
    }

    void arquivoIlegivel()
    {
        Janela j;
        QVERIFY(arquivos::gravar(j.pasta + u"ZZ_RUIM.XML"_s, "isto não é um pacote"));
        j.frm->EdtLocalExit(); // lists the folder again
        j.escolher(u"ZZ_RUIM.XML"_s);
        QCOMPARE(j.msg.mostradas.size(), 1);
        QCOMPARE(j.msg.mostradas[0].icone, Mensagem::Icone::Erro);
        QVERIFY(j.msg.mostradas[0].texto.contains(u"ZZ_RUIM.XML"_s));
        QCOMPARE(j.frm->DBGrid1()->model()->columnCount(), 0);
        QVERIFY(!j.frm->BtnConfirma()->isEnabled());
    }
};

QTEST_MAIN(TstFrmVisualiza)
#include "tst_frmvisualiza.moc"
