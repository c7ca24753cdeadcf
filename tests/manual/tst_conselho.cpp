// The municipal-council screens on a real embedded database: the required fields in order with
// their messages, the law check, the council numbering, the member's CPF, and a council typed
// in the screen reaching the generator's file.

#include "manual/ui/Conselho.h"
#include "manual/ui/FrmLocLei.h"
#include "shell/TabelasTribunal.h"
#include "support/AmbienteGeracao.h"
#include "support/AmbienteTelas.h"
#include "support/Digitacao.h"

#include <QLabel>

using namespace Qt::StringLiterals;
using namespace Digitacao;
using B = TelaRegistro::Botao;

namespace {

const QStringList kConselho{
    u"EMPRESA=1"_s,      u"TIPO_CONSELHO=01"_s, u"NATUREZA=04-Deliberativo"_s, u"DATAINICIO=05/03/2013"_s,
    u"LEI_NUMERO=845"_s, u"ANOLEI=2010"_s};

std::unique_ptr<TelaRegistro> criar(int tela, const ContextoTelas &ctx)
{
    switch (tela) {
    case 0:
        return std::make_unique<TFrmConselho>(ctx);
    case 1:
        return std::make_unique<TFrmConselhomembro>(ctx);
    default:
        return std::make_unique<TFrmConselhoReuniao>(ctx);
    }
}

void rejeitar(QWidget *w)
{
    if (auto *d = qobject_cast<QDialog *>(w))
        d->reject();
}

} // namespace

class TstConselho : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_a = std::make_unique<AmbienteTelas>();
        QCOMPARE(m_a->preparar(), QString());
        QVERIFY(m_a->executar(u"INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, ESFERA, DATAAPROVACAO) "
                              u"VALUES (1, 845, '3-Municipal', ?)"_s,
                              {QDate(2010, 3, 15)}));
        QVERIFY(m_a->executar(u"INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, ESFERA, DATAAPROVACAO) "
                              u"VALUES (1, 900, '3-Municipal', ?)"_s,
                              {QDate(2011, 3, 15)}));
    }
    void init()
    {
        m_a->limparMensagens();
        m_a->pastaTribunal = QStringLiteral(TCEMT_SOURCE_DIR) + u"/db/referencia/"_s;
    }
    void cleanupTestCase() { m_a.reset(); }

    // Each screen's checks in order: the first field missing is the one reported.
    void obrigatorios_data()
    {
        QTest::addColumn<int>("tela");
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        QTest::newRow("conselho: entidade")
            << 0 << QStringList() << u"Campo Entidade Obrigatório!!!"_s << u"EMPRESA"_s;
        QTest::newRow("conselho: tipo")
            << 0 << kConselho.mid(0, 1) << u"Campo Tipo de Conselho Obrigatório!!!"_s << u"TIPO_CONSELHO"_s;
        QTest::newRow("conselho: natureza")
            << 0 << kConselho.mid(0, 2) << u"Campo Natureza Obrigatório!!!"_s << u"NATUREZA"_s;
        QTest::newRow("conselho: data")
            << 0 << kConselho.mid(0, 3) << u"Campo Data Obrigatório!!!"_s << u"DATAINICIO"_s;
        QTest::newRow("conselho: lei")
            << 0 << kConselho.mid(0, 4) << u"Campo Lei Número Obrigatório!!!"_s << u"LEI_NUMERO"_s;
        QTest::newRow("conselho: ano da lei")
            << 0 << kConselho.mid(0, 5) << u"Campo Ano Lei Obrigatório!!!"_s << u"ANOLEI"_s;
        // The law exists only with another year.
        QTest::newRow("conselho: lei de outro ano")
            << 0 << (kConselho.mid(0, 5) << u"ANOLEI=2011"_s)
            << u"Campo de LEI e Ano da Lei não existem no cadastro de LEIS!!!"_s << u"LEI_NUMERO"_s;
        const QStringList membro{u"EMPRESA=1"_s,
                                 u"COD_CONSELHO=1"_s,
                                 u"NUMDOCUMENTO=DEC 12/2013"_s,
                                 u"CPF=52998224725"_s,
                                 u"NOME=MARIA DA SILVA"_s,
                                 u"TIPO_MEMBRO=3-Presidente"_s,
                                 u"DATAVIGENCIA=01/03/2013"_s,
                                 u"REPRESENTATIVIDADE=Sociedade civil"_s,
                                 u"TIPODOCUMENTO=1-Decreto"_s};
        const QStringList mensagens{u"Campo Entidade Obrigatório!!!"_s,
                                    u"Campo Código do Conselho Obrigatório!!!"_s,
                                    u"Campo Documento Obrigatório!!!"_s,
                                    u"Campo CPF Obrigatório!!!"_s,
                                    u"Campo Nome Obrigatório!!!"_s,
                                    u"Campo Tipo de Membro Obrigatório!!!"_s,
                                    u"Campo Data de Vigência Obrigatório!!!"_s,
                                    u"Campo Representatividade Obrigatório!!!"_s,
                                    u"Campo Tipo de Documento Obrigatório!!!"_s,
                                    u"Campo Data do Documento Obrigatório!!!"_s};
        for (qsizetype i = 0; i < mensagens.size(); ++i)
            QTest::newRow(qPrintable(u"membro: "_s + QString::number(i)))
                << 1 << membro.mid(0, i) << mensagens[i]
                << (i < membro.size() ? membro[i].section(u'=', 0, 0) : u"DATADOCUMENTO"_s);
        const QStringList reuniao{u"EMPRESA=1"_s, u"COD_CONSELHO=1"_s, u"DATAREUNIAO=10/03/2013"_s};
        const QStringList msgReuniao{
            u"Campo Entidade Obrigatório!!!"_s, u"Campo Código do Conselho Obrigatório!!!"_s,
            u"Campo Data da Reunião Obrigatório!!!"_s, u"Campo Tipo da Reunião Obrigatório!!!"_s};
        for (qsizetype i = 0; i < msgReuniao.size(); ++i)
            QTest::newRow(qPrintable(u"reunião: "_s + QString::number(i)))
                << 2 << reuniao.mid(0, i) << msgReuniao[i]
                << (i < reuniao.size() ? reuniao[i].section(u'=', 0, 0) : u"TIPOREUNIAO"_s);
    }
    void obrigatorios()
    {
        QFETCH(int, tela);
        QFETCH(QStringList, valores);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        VigiaModal listas(rejeitar);
        auto t = AmbienteTelas::mostrar(criar(tela, m_a->contexto()));
        const int antes = t->dados().recordCount();
        clicar(*t, B::Incluir);
        preencher(*t, valores);
        m_a->limparMensagens();
        clicar(*t, B::Confirmar);
        QVERIFY(!m_a->msg.mostradas.isEmpty());
        QCOMPARE(m_a->msg.mostradas.constLast().texto, mensagem);
        QCOMPARE(m_a->msg.mostradas.constLast().icone,
                 mensagem.startsWith(u"Campo de LEI"_s) ? Mensagem::Icone::Erro : Mensagem::Icone::Atencao);
        QVERIFY(t->editando());
        QCOMPARE(QApplication::focusWidget(), t->controle(foco));
        clicar(*t, B::Fechar);
        QCOMPARE(t->dados().recordCount(), antes);
    }

    // The first council of an empty table is 1, the next 2; a change keeps the code.
    void numeracao()
    {
        QVERIFY(m_a->executar(u"DELETE FROM TCEMT_CONSMUNIC"_s));
        VigiaModal listas(rejeitar);
        auto t = m_a->abrir<TFrmConselho>();
        QVERIFY(!t->controle(u"CODIGO"_s)->isEnabled());
        for (int esperado : {1, 2}) {
            clicar(*t, B::Incluir);
            QVERIFY(!t->controle(u"CODIGO"_s)->isEnabled());
            preencher(*t, kConselho);
            clicar(*t, B::Confirmar);
            QVERIFY(!t->editando());
            QCOMPARE(m_a->valor(u"SELECT MAX(CODIGO) FROM TCEMT_CONSMUNIC"_s).toInt(), esperado);
        }
        QCOMPARE(m_a->contar(u"TCEMT_CONSMUNIC"_s), 2);
        // Changing the council of code 1 keeps it.
        QVERIFY(t->dados().locate(u"CODIGO"_s, {u"1"_s}));
        clicar(*t, B::Alterar);
        QVERIFY(!t->controle(u"CODIGO"_s)->isEnabled());
        preencher(*t, u"NATUREZA"_s, u"01-Fiscal"_s);
        clicar(*t, B::Confirmar);
        QVERIFY(!t->editando());
        QCOMPARE(m_a->valor(u"SELECT NATUREZA FROM TCEMT_CONSMUNIC WHERE CODIGO = 1"_s).toString(),
                 u"01-Fiscal"_s);
        QCOMPARE(m_a->contar(u"TCEMT_CONSMUNIC"_s), 2);
        QCOMPARE(m_a->valor(u"SELECT MAX(CODIGO) FROM TCEMT_CONSMUNIC"_s).toInt(), 2);
    }

    // The law lookup takes the year of the approval date.
    void consultaDeLeiDaOAno()
    {
        VigiaModal escolhe([](QWidget *w) {
            if (auto *l = qobject_cast<TFrmLocLei *>(w)) {
                QVERIFY(l->dados().locate(u"LEI_NUMERO"_s, {u"900"_s}));
                l->accept();
            } else if (auto *d = qobject_cast<QDialog *>(w)) {
                d->reject();
            }
        });
        auto t = m_a->abrir<TFrmConselho>();
        clicar(*t, B::Incluir);
        QAbstractButton *loc = consulta(*t, u"LocLEI"_s);
        QVERIFY(loc && loc->isEnabled());
        QTest::mouseClick(loc, Qt::LeftButton);
        QTRY_COMPARE(escolhe.abertas(), 1);
        QCOMPARE(t->texto(u"LEI_NUMERO"_s), u"900"_s);
        QCOMPARE(t->texto(u"ANOLEI"_s), u"2011"_s);
        clicar(*t, B::Fechar);
    }

    // The type's description comes from the court's table; an unknown code opens its list.
    void tipoDoConselho()
    {
        TabelaTribunal tipos;
        QVERIFY(tipos.carregar(m_a->pastaTribunal, u"TIPO_CONSELHO_MUNICIPAL"_s));
        const QString codigo = tipos.dados().row(0).asString(u"TCMUNIC_CODIGO"_s);
        const QString descricao = tipos.dados().row(0).asString(u"TCMUNIC_DESCRICAO"_s);
        VigiaModal listas(rejeitar);
        auto t = m_a->abrir<TFrmConselho>();
        clicar(*t, B::Incluir);
        preencher(*t, u"TIPO_CONSELHO"_s, codigo);
        sair(*t, u"TIPO_CONSELHO"_s, u"DATAINICIO"_s);
        QCOMPARE(listas.abertas(), 0);
        QCOMPARE(t->descricao()->text(), descricao);
        preencher(*t, u"TIPO_CONSELHO"_s, u"ZZ"_s);
        sair(*t, u"TIPO_CONSELHO"_s, u"DATAINICIO"_s);
        QTRY_COMPARE(listas.abertas(), 1);
        QCOMPARE(t->texto(u"TIPO_CONSELHO"_s), u"ZZ"_s); // cancelling keeps what was typed
        QCOMPARE(t->descricao()->text(), QString());
        clicar(*t, B::Fechar);
    }

    // A wrong CPF is refused on leaving the field; the bare mask is left for "Confirmar".
    void cpfDoMembro()
    {
        VigiaModal listas(rejeitar);
        auto t = m_a->abrir<TFrmConselhomembro>();
        clicar(*t, B::Incluir);
        preencher(*t, u"CPF"_s, u"52998224724"_s);
        m_a->limparMensagens();
        sair(*t, u"CPF"_s, u"NOME"_s);
        QCOMPARE(m_a->textos(), QStringList{u"CPF Inválido!!!"_s});
        QCOMPARE(QApplication::focusWidget(), t->controle(u"CPF"_s));
        preencher(*t, u"CPF"_s, QString());
        m_a->limparMensagens();
        sair(*t, u"CPF"_s, u"NOME"_s);
        QCOMPARE(m_a->textos(), QStringList());
        clicar(*t, B::Fechar);
    }

    // A council typed in the screen is in the generator's file of its month.
    void conselhoDigitadoChegaAoArquivo()
    {
        AmbienteGeracao g;
        QVERIFY(g.valido());
        QVERIFY(g.executar(u"INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, ESFERA, DATAAPROVACAO) "
                           u"VALUES (1, 845, '3-Municipal', ?)"_s,
                           {QDate(2010, 3, 15)}));
        ContextoTelas ctx{g.dm, g.msgs, [this] { return m_a->pastaTribunal; }};
        {
            VigiaModal listas(rejeitar);
            auto t = AmbienteTelas::mostrar(std::make_unique<TFrmConselho>(ctx));
            clicar(*t, B::Incluir);
            preencher(*t, kConselho);
            clicar(*t, B::Confirmar);
            QVERIFY(!t->editando());
        }
        QCOMPARE(g.gerar("CONSELHO_MUNICIPAL"), QString());
        const DataSet ds = g.ler("CONSELHO_MUNICIPAL");
        QCOMPARE(ds.recordCount(), 1);
        QCOMPARE(ds.row(0).asString(u"TCMUNIC_Codigo"), u"01"_s);
        QCOMPARE(ds.row(0).asString(u"CMUNIC_NaturezaCodigo"), u"04"_s);
        QCOMPARE(ds.row(0).asString(u"CMUNIC_DataInicio"), u"05/03/2013"_s);
        QCOMPARE(ds.row(0).asString(u"LEI_Numero"), u"00845/2010"_s);
    }

private:
    std::unique_ptr<AmbienteTelas> m_a;
};

QTEST_MAIN(TstConselho)
#include "tst_conselho.moc"
