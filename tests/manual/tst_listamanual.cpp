// The manual-entry catalogue and the justification screen over its data-packet file, driven
// like the user does (offscreen) with a real embedded database.

#include "manual/ui/FrmJustificaDoc.h"
#include "manual/ui/FrmListaManual.h"
#include "manual/ui/Previdencia.h"
#include "platform/DataPacketReader.h"
#include "platform/DataSet.h"
#include "settings/ui/Mapeamentos.h"
#include "shell/TrataErros.h"
#include "support/AmbienteTelas.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using B = TelaRegistro::Botao;

namespace {

// Reads a data-packet file. On failure it warns with the reader's error and returns the empty set,
// so the test then sees zero rows and fields.
DataSet lerArquivo(const QString &caminho)
{
    DataSet ds;
    QString erro;
    if (!DataPacketReader::readFile(caminho, ds, &erro))
        qWarning() << erro;
    return ds;
}

// Checks the button is enabled before clicking; a failed check returns from this helper only,
// which marks the test failed without clicking.
void clicar(QPushButton *b)
{
    QVERIFY(b->isEnabled());
    QTest::mouseClick(b, Qt::LeftButton);
}

} // namespace

// The manual-entry catalogue and the justification screen; justification files go to a temporary
// folder that is emptied before each test.
class TstListaManual : public QObject
{
    Q_OBJECT

    std::unique_ptr<AmbienteTelas> m_a;
    // Temporary output root, removed together with the test object.
    QTemporaryDir m_saida;

    // The monthly justification file under the output root.
    QString arquivoMensal() const { return m_saida.filePath(u"MENSAL/JUSTIFICATIVA_NAO_ENVIO_DOC.XML"_s); }

    // Opens the justification screen writing under the output root, given with a trailing slash.
    // Tipo 2 selects the monthly group, whose list entry sits at index 2, "Mensal".
    std::unique_ptr<TFrmJustificaDoc> abrirJustificativa()
    {
        auto t = std::make_unique<TFrmJustificaDoc>(m_a->contexto());
        t->PathXML = m_saida.path() + u'/';
        t->Tipo = 2;
        return AmbienteTelas::mostrar(std::move(t));
    }

private slots:
    void initTestCase()
    {
        m_a = std::make_unique<AmbienteTelas>();
        QCOMPARE(m_a->preparar(), QString());
    }

    void init()
    {
        m_a->limparMensagens();
        // The court's folder is the installation's 2013 folder; semPastaDoTribunalNadaAbre clears
        // it, so it is set again for each test.
        m_a->pastaTribunal = m_a->inst.raiz() + u"/aplic/XML TCE/2013/"_s;
        // The output root is removed and recreated, so each test starts with no group folders or
        // files.
        QDir(m_saida.path()).removeRecursively();
        QDir().mkpath(m_saida.path());
    }

    void cleanupTestCase() { m_a.reset(); }

    // ---- catalogue

    void arvoreDeItens()
    {
        // The tree has 16 groups. Their codes skip numbers, so index 4 is "06.00" and index 13
        // holds "15.02" as its second child.
        TFrmListaManual lista(m_a->contexto());
        QTreeWidget *t = lista.ListaManual();
        QCOMPARE(t->topLevelItemCount(), 16);
        QCOMPARE(t->topLevelItem(0)->text(0), u"01.00 - Lei"_s);
        QTreeWidgetItem *previdencia = t->topLevelItem(4);
        QCOMPARE(previdencia->text(0), u"06.00 - Previdência"_s);
        QCOMPARE(previdencia->childCount(), 5);
        QCOMPARE(previdencia->child(4)->text(0), u"06.05 - Origem Recurso"_s);
        QCOMPARE(t->topLevelItem(5)->text(0), u"07.00 - Undade Orçamentária"_s);
        QCOMPARE(t->topLevelItem(13)->child(1)->text(0),
                 u"15.02 - Justificativa dos Documentos Não Enviados"_s);
        QCOMPARE(t->topLevelItem(15)->child(0)->text(0), u"17.01 - Percentual Atualizado"_s);
        // A group opens when it is selected.
        t->setCurrentItem(previdencia);
        // Selecting a group expands it without a double click.
        QVERIFY(previdencia->isExpanded());
        QCOMPARE(lista.findChild<QLabel *>(u"LblRodape"_s)->text(),
                 u"Clique duplo para abrir os itens com uma \">\" seta. Os Itens com 2 setas \">>\", clique "
                 u"simples "
                 u"para abrir mais opções."_s);
    }

    // Items that only show a warning, titled "Atenção" with an Ok button, and open no window; a
    // plain group such as "05.00" shows nothing at all.
    void itensQueSoMostramMensagem_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("diária") << u"08.00"_s
                                << u"Este Item foi Transferido para o Sistema Contas > Liquidação."_s;
        QTest::newRow("certidão") << u"14.01"_s << u"Item de Menu foi Desativado."_s;
        QTest::newRow("receita")
            << u"16.00"_s << u"Item de Menu foi Desativado por não ser mais obrigatório a utilização."_s;
        QTest::newRow("tela ainda não feita")
            << u"07.00"_s << u"Esta tela ainda não está disponível nesta versão do módulo."_s;
        QTest::newRow("grupo") << u"05.00"_s << QString();
    }
    void itensQueSoMostramMensagem()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, mensagem);
        TFrmListaManual lista(m_a->contexto());
        // Any window that opens is rejected at once and counted, so zero means no screen opened.
        VigiaModal nenhuma([](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
        lista.abrirItem(codigo);
        QCOMPARE(nenhuma.abertas(), 0);
        QCOMPARE(m_a->textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        if (!mensagem.isEmpty()) {
            QCOMPARE(m_a->msg.mostradas[0].titulo, u"Atenção"_s);
            QCOMPARE(m_a->msg.mostradas[0].botoes, int(Mensagem::Ok));
        }
    }

    // With no court folder nothing opens and nothing is shown, not even the warning of an item
    // like "08.00".
    void semPastaDoTribunalNadaAbre()
    {
        m_a->pastaTribunal.clear();
        TFrmListaManual lista(m_a->contexto());
        VigiaModal nenhuma([](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
        for (const QString &c : {u"08.00"_s, u"06.01"_s, u"15.02"_s})
            lista.abrirItem(c);
        QCOMPARE(nenhuma.abertas(), 0);
        QCOMPARE(m_a->textos(), QStringList());
    }

    // "06.01" opens the pension benefit screen modally with the title "TCE - MT"; once it closes,
    // no such child remains under the catalogue.
    void itemAbreSuaTela()
    {
        TFrmListaManual lista(m_a->contexto());
        QString aberta, titulo;
        VigiaModal fecha([&](QWidget *w) {
            aberta = QString::fromLatin1(w->metaObject()->className());
            titulo = w->windowTitle();
            qobject_cast<QDialog *>(w)->reject();
        });
        lista.abrirItem(u"06.01"_s);
        QCOMPARE(fecha.abertas(), 1);
        QCOMPARE(aberta, u"TFrmPrevBeneficio"_s);
        QCOMPARE(titulo, u"TCE - MT"_s);
        QVERIFY(lista.findChildren<TFrmPrevBeneficio *>().isEmpty()); // freed when closed
    }

    void unidadeOrcamentariaEntreguePelaJanelaPrincipal()
    {
        // The budget-unit screen belongs to the settings: without the main window's factory the
        // catalogue says it is not available; with it, the item opens that screen.
        {
            TFrmListaManual lista(m_a->contexto());
            VigiaModal nenhuma([](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
            lista.abrirItem(u"07.00"_s);
            QCOMPARE(nenhuma.abertas(), 0);
            QCOMPARE(m_a->textos(),
                     QStringList{u"Esta tela ainda não está disponível nesta versão do módulo."_s});
        }
        m_a->limparMensagens();
        TFrmListaManual lista(m_a->contexto());
        // The factory registered for "07.00" creates the screen with the catalogue as its parent;
        // after the window closes, it is no longer among the catalogue's children.
        lista.definirTela(u"07.00"_s, [](const ContextoTelas &ctx, QWidget *pai) -> QDialog * {
            return new TFrmUnidOrc(ctx, pai);
        });
        QString aberta;
        VigiaModal fecha([&](QWidget *w) {
            aberta = QString::fromLatin1(w->metaObject()->className());
            qobject_cast<QDialog *>(w)->reject();
        });
        lista.abrirItem(u"07.00"_s);
        QCOMPARE(fecha.abertas(), 1);
        QCOMPARE(aberta, u"TFrmUnidOrc"_s);
        QVERIFY(lista.findChildren<TFrmUnidOrc *>().isEmpty());
    }

    // An empty output path in the saved parameters stops the justification item before any window
    // opens, with a message whose lines are separated by carriage returns.
    void justificativaSemCaminhoDeGravacao()
    {
        ParametrosTcemt p;
        p.caminho.clear();
        QVERIFY(p.gravar());
        TFrmListaManual lista(m_a->contexto());
        VigiaModal nenhuma([](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
        lista.abrirItem(u"15.02"_s);
        QCOMPARE(nenhuma.abertas(), 0);
        QCOMPARE(
            m_a->textos(),
            QStringList{
                u"Caminho de Gravação do XML não foi definido.\rEntre no Gerador de XML e defina o Local "
                u"onde será gravado os Arquivos XMLs gerados.\r\rProcesso Cancelado!"_s});
    }

    // With the output path saved, "15.02" opens the justification screen on the monthly group,
    // whose folder ends in a backslash, and the monthly file already exists.
    void justificativaPeloCatalogo()
    {
        ParametrosTcemt p;
        p.caminho = m_saida.path() + u'/';
        QVERIFY(p.gravar());
        TFrmListaManual lista(m_a->contexto());
        QString pasta, grupo;
        VigiaModal fecha([&](QWidget *w) {
            auto *j = qobject_cast<TFrmJustificaDoc *>(w);
            QVERIFY(j);
            pasta = j->PathTIPO();
            grupo = j->ComboEnvio()->currentText();
            j->reject();
        });
        lista.abrirItem(u"15.02"_s);
        QCOMPARE(fecha.abertas(), 1);
        QCOMPARE(pasta, m_saida.path() + u"/MENSAL\\"_s);
        QCOMPARE(grupo, u"Mensal"_s);
        QVERIFY(QFileInfo(arquivoMensal()).isFile());
    }

    // ---- the justification screen

    void justificativaGravaNoArquivo()
    {
        auto t = abrirJustificativa();
        // The group folder and an empty file exist as soon as the group is chosen.
        QVERIFY(QFileInfo(arquivoMensal()).isFile());
        QCOMPARE(lerArquivo(arquivoMensal()).recordCount(), 0);
        // The status bar shows the group folder after two leading spaces.
        QCOMPARE(t->findChild<QLabel *>(u"StatusBar"_s)->text(),
                 u"  Caminho do XML: "_s + m_saida.path() + u"/MENSAL\\"_s);
        // The Alterar button is the one named BTNALTERA.
        QCOMPARE(t->botao(B::Alterar)->objectName(), u"BTNALTERA"_s);

        clicar(t->botao(B::Incluir));
        // While a row is being typed the group cannot change under it.
        QComboBox *grupo = t->ComboEnvio();
        // Picking and activating the first group during an inclusion is undone: the list returns
        // to index 2, the folder stays MENSAL, and no CARGA_INICIAL folder is made.
        grupo->setCurrentIndex(0);
        emit grupo->activated(0);
        QCOMPARE(grupo->currentIndex(), 2);
        QCOMPARE(t->PathTIPO(), m_saida.path() + u"/MENSAL\\"_s);
        QVERIFY(!QDir(m_saida.filePath(u"CARGA_INICIAL"_s)).exists());
        // Required fields in the order the screen checks them; each press must show the next
        // field's message.
        const QList<std::pair<QString, QString>> passos{
            {u"Campo \"Nome do Arquivo PDF\" Obrigatório!!!"_s, u"JNEDOC_NomeArqPDF"_s},
            {u"Campo \"CPF do Responsável\" Obrigatório!!!"_s, u"CG_Identificacao"_s},
            {u"Campo \"Tipo de Justificativa\" Obrigatório!!!"_s, u"JNEDOC_CodigoJustificativa"_s},
            {u"Campo \"Descrição da Justificativa\" Obrigatório!!!"_s, u"JNEDOC_DescJustificativa"_s},
        };
        for (const auto &[mensagem, campo] : passos) {
            m_a->msg.mostradas.clear();
            clicar(t->botao(B::Confirmar));
            QCOMPARE(m_a->textos(), QStringList{mensagem});
            // Lists take index 1, and every text field receives the same text, which satisfies
            // each of them.
            if (auto *c = qobject_cast<QComboBox *>(t->controle(campo)))
                c->setCurrentIndex(1);
            else
                QTest::keyClicks(qobject_cast<QLineEdit *>(t->controle(campo)),
                                 u"EMPENHO_201301_00001.PDF"_s);
        }
        m_a->msg.mostradas.clear();
        clicar(t->botao(B::Confirmar));
        QCOMPARE(m_a->textos(), QStringList{u"Registro Gravado com Sucesso!!!"_s});
        QVERIFY(!t->editando());
        // The saved file holds the row. Type index 1 is stored as code 2, and the internet page,
        // never typed, stays null.
        DataSet gravado = lerArquivo(arquivoMensal());
        QCOMPARE(gravado.recordCount(), 1);
        gravado.first();
        QCOMPARE(gravado.asString(u"JNEDOC_NomeArqPDF"), u"EMPENHO_201301_00001.PDF"_s);
        QCOMPARE(gravado.asInteger(u"JNEDOC_CodigoJustificativa"), 2);
        QVERIFY(gravado.isNull(u"JNEDOC_PaginaInternet"));
        // The type list shows the row's type.
        QCOMPARE(qobject_cast<QComboBox *>(t->controle(u"JNEDOC_CodigoJustificativa"_s))->currentText(),
                 u"2 - Outras Justificativas"_s);

        // "Limpar XML": "&Não" (the default) keeps the file, "&Sim" leaves a valid file without rows.
        m_a->msg.mostradas.clear();
        // The first click has no queued answer, so the question's default "&Não" is taken and the
        // file keeps its row.
        clicar(t->findChild<QPushButton *>(u"RzBitBtn2"_s));
        QCOMPARE(m_a->msg.mostradas.size(), 1);
        const Mensagem &pergunta = m_a->msg.mostradas[0];
        QCOMPARE(pergunta.texto, u"Deseja Realmente Eliminar \"TODOS\" os Registros deste XML?"_s);
        QCOMPARE(pergunta.titulo, u"Atenção"_s);
        QCOMPARE(pergunta.legendas, (QStringList{u"&Sim"_s, u"&Não"_s}));
        QCOMPARE(pergunta.padrao, int(Mensagem::Nao));
        QCOMPARE(lerArquivo(arquivoMensal()).recordCount(), 1);
        // A queued "Sim" answers the next question; the file is rewritten with no rows but its
        // five fields, and the screen's data becomes empty as well.
        m_a->msg.respostas = {Mensagem::Sim};
        clicar(t->findChild<QPushButton *>(u"RzBitBtn2"_s));
        QCOMPARE(lerArquivo(arquivoMensal()).recordCount(), 0);
        QCOMPARE(lerArquivo(arquivoMensal()).fieldCount(), 5);
        QCOMPARE(t->dados().recordCount(), 0);
    }

    // An unreadable file in the monthly folder is replaced by an empty packet with the five
    // fields, and the screen opens with no rows.
    void arquivoIlegivelETrocadoPorVazio()
    {
        QDir().mkpath(m_saida.filePath(u"MENSAL"_s));
        QFile f(arquivoMensal());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("isto nao e um pacote");
        f.close();
        auto t = abrirJustificativa();
        QCOMPARE(t->dados().recordCount(), 0);
        QCOMPARE(lerArquivo(arquivoMensal()).fieldCount(), 5);
    }

    void arquivoQueNaoSeLeFicaComoEsta_data()
    {
        QTest::addColumn<bool>("pasta");
        // Tests run as root, for whom no permission bit refuses a read: a folder in the file's
        // place cannot be opened, and a file past the reader's size limit is refused unread.
        QTest::newRow("pasta no lugar do arquivo") << true;
        QTest::newRow("acima do limite de tamanho") << false;
    }
    // Two entries the reader cannot read: a folder in the file's place holding a 9-byte file
    // ("conteúdo" in UTF-8), and a file one byte over the reader's limit. Both must survive every
    // write the screen attempts.
    void arquivoQueNaoSeLeFicaComoEsta()
    {
        QFETCH(bool, pasta);
        // One byte past the reader's limit, so the reader refuses the file.
        const qint64 grande = DataPacketLimits{}.maxFileSize + 1;
        const QString dentro = arquivoMensal() + u"/guardado.txt"_s;
        QVERIFY(QDir().mkpath(m_saida.filePath(u"MENSAL"_s)));
        if (pasta) {
            QVERIFY(QDir().mkpath(arquivoMensal()));
            QFile f(dentro);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("conteúdo");
        } else {
            QFile f(arquivoMensal());
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(grande)); // sparse: no disk is used
        }
        // True while the entry is exactly as made: the folder with its 9-byte file, or the file at
        // its original size.
        auto intacto = [&] {
            if (pasta)
                return QFileInfo(arquivoMensal()).isDir() && QFileInfo(dentro).size() == 9;
            return QFileInfo(arquivoMensal()).isFile() && QFileInfo(arquivoMensal()).size() == grande;
        };

        auto t = abrirJustificativa();
        // Opening shows one error message naming the file, loads nothing and leaves the entry as
        // it is.
        QCOMPARE(m_a->textos().size(), 1);
        QVERIFY2(m_a->textos()[0].startsWith(u"Não foi possível ler o arquivo \""_s + arquivoMensal()),
                 qPrintable(m_a->textos()[0]));
        QCOMPARE(m_a->msg.mostradas[0].icone, Mensagem::Icone::Erro);
        QCOMPARE(t->dados().recordCount(), 0);
        QVERIFY(intacto());

        // Nothing typed afterwards is written over it: neither a new row nor "Limpar XML".
        m_a->limparMensagens();
        clicar(t->botao(B::Incluir));
        QTest::keyClicks(qobject_cast<QLineEdit *>(t->controle(u"JNEDOC_NomeArqPDF"_s)), u"A.PDF"_s);
        QTest::keyClicks(qobject_cast<QLineEdit *>(t->controle(u"CG_Identificacao"_s)), u"12345678909"_s);
        qobject_cast<QComboBox *>(t->controle(u"JNEDOC_CodigoJustificativa"_s))->setCurrentIndex(0);
        QTest::keyClicks(qobject_cast<QLineEdit *>(t->controle(u"JNEDOC_DescJustificativa"_s)), u"grande"_s);
        // The save first reports the read failure again and then the write error, and the entry is
        // unchanged.
        clicar(t->botao(B::Confirmar));
        QCOMPARE(m_a->textos().size(), 2);
        QVERIFY(m_a->textos()[0].startsWith(u"Não foi possível ler o arquivo"_s));
        QCOMPARE(m_a->textos()[1], u"Erro ao Gravar o Regitro!!!"_s);
        QVERIFY(intacto());
        clicar(t->botao(B::Fechar));

        m_a->limparMensagens();
        // "Sim" is queued for the clearing question; the second message is the read failure, and
        // the entry still stands.
        m_a->msg.respostas = {int(Mensagem::Sim)};
        clicar(t->findChild<QPushButton *>(u"RzBitBtn2"_s));
        QCOMPARE(m_a->textos().size(), 2);
        QVERIFY(m_a->textos()[1].startsWith(u"Não foi possível ler o arquivo"_s));
        QVERIFY(intacto());
    }

    // A failed write must keep the typed row on screen. A folder replaces the file just before
    // Confirmar; afterwards the screen is still editing, its data holds no row and no pending
    // change, and the typed description remains.
    void gravacaoDoArquivoFalha()
    {
        auto t = abrirJustificativa();
        clicar(t->botao(B::Incluir));
        QTest::keyClicks(qobject_cast<QLineEdit *>(t->controle(u"JNEDOC_NomeArqPDF"_s)), u"A.PDF"_s);
        QTest::keyClicks(qobject_cast<QLineEdit *>(t->controle(u"CG_Identificacao"_s)), u"12345678909"_s);
        qobject_cast<QComboBox *>(t->controle(u"JNEDOC_CodigoJustificativa"_s))->setCurrentIndex(0);
        QTest::keyClicks(qobject_cast<QLineEdit *>(t->controle(u"JNEDOC_DescJustificativa"_s)), u"grande"_s);
        // A folder where the file should be: the write cannot replace it.
        QVERIFY(QFile::remove(arquivoMensal()));
        QVERIFY(QDir().mkpath(arquivoMensal()));
        clicar(t->botao(B::Confirmar));
        QCOMPARE(m_a->textos().size(), 2);
        QCOMPARE(m_a->textos()[1], u"Erro ao Gravar o Regitro!!!"_s);
        QVERIFY(t->editando());
        QVERIFY(!t->dados().hasChanges());
        QCOMPARE(t->dados().recordCount(), 0);
        QCOMPARE(t->texto(u"JNEDOC_DescJustificativa"_s), u"grande"_s);
    }
};

// QTEST_MAIN builds the application and runs this one object; the moc include compiles the
// Q_OBJECT class declared in this file.
QTEST_MAIN(TstListaManual)
#include "tst_listamanual.moc"
