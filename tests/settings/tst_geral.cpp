// The general settings: PARAM_TCEMT.XML and the three CADCLI columns saved together, shown back,
// and kept as they were when either part cannot be saved.

#include "manual/support/AmbienteTelas.h"
#include "settings/ui/FrmGeral.h"
#include "shell/Principal.h"
#include "shell/Programa.h"
#include "support/TravaConcorrente.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

const QString kColunas = u"SELECT TCEMT_NIVELDETALHA || TCEMT_CONTA || TCEMT_NUMLIC FROM CADCLI"_s;

QList<int> escolhas(const TFrmGeral &g)
{
    return {g.grupo(0)->checkedId(), g.grupo(1)->checkedId(), g.grupo(2)->checkedId()};
}

} // namespace

class TstGeral : public QObject
{
    Q_OBJECT

    std::unique_ptr<AmbienteTelas> m_a;

    QString arquivo() const { return Programa::pasta() + u"PARAM_TCEMT.XML"_s; }

private slots:
    void initTestCase()
    {
        m_a = std::make_unique<AmbienteTelas>();
        QCOMPARE(m_a->preparar(), QString());
    }

    void init()
    {
        m_a->limparMensagens();
        QFile::remove(arquivo());
        QDir(arquivo()).removeRecursively();
        QVERIFY(m_a->executar(u"DELETE FROM CADCLI WHERE MEXER <> 2013"_s));
        QVERIFY(m_a->executar(
            u"UPDATE CADCLI SET TCEMT_NIVELDETALHA = 'E', TCEMT_CONTA = 'R', TCEMT_NUMLIC = 'S'"_s));
    }

    void cleanupTestCase() { m_a.reset(); }

    void idaEVolta()
    {
        {
            TFrmGeral g(m_a->contexto());
            g.show();
            QCOMPARE(g.windowTitle(), u"Configurações"_s);
            QCOMPARE(g.EdtLocal()->text(), QString()); // no file yet
            QCOMPARE(escolhas(g), (QList<int>{1, 0, 0}));
            g.EdtLocal()->setText(u"/opt/aplic\\"_s);
            g.grupo(0)->button(0)->click();
            g.grupo(1)->button(1)->click();
            g.grupo(2)->button(1)->click();
            QVERIFY(g.BtnConfirmaClick());
            QCOMPARE(m_a->textos(), QStringList{u"Alteração efetuada com Sucesso!!!"_s});
        }
        QCOMPARE(Principal::localAplic(), u"/opt/aplic\\"_s);
        QCOMPARE(m_a->valor(kColunas).toString(), u"MCM"_s);
        QVERIFY(!m_a->dm().transacaoAtiva());

        TFrmGeral g(m_a->contexto());
        g.show();
        QCOMPARE(g.EdtLocal()->text(), u"/opt/aplic\\"_s);
        QCOMPARE(escolhas(g), (QList<int>{0, 1, 1}));
    }

    void letraDesconhecidaFicaComoEsta()
    {
        QVERIFY(m_a->executar(u"UPDATE CADCLI SET TCEMT_CONTA = 'X'"_s));
        TFrmGeral g(m_a->contexto());
        g.show();
        QCOMPARE(escolhas(g), (QList<int>{1, -1, 0}));
        QVERIFY(g.BtnConfirmaClick());
        QCOMPARE(m_a->valor(kColunas).toString(), u"EXS"_s);
        // An empty location is saved as it is.
        QCOMPARE(Principal::localAplic(), QString());
        QVERIFY(QFile::exists(arquivo()));
    }

    void bancoRecusaMantemOArquivo()
    {
        QVERIFY(Principal::gravarParamTcemt(u"/antigo\\"_s));
        // Two installation rows: the update would reach both, so nothing is saved.
        QVERIFY(m_a->executar(u"INSERT INTO CADCLI (MEXER, TCEMT_NIVELDETALHA, TCEMT_CONTA, TCEMT_NUMLIC) "
                              u"VALUES (2012, 'E', 'R', 'S')"_s));
        TFrmGeral g(m_a->contexto());
        g.show();
        g.EdtLocal()->setText(u"/novo\\"_s);
        g.grupo(1)->button(1)->click();
        QVERIFY(!g.BtnConfirmaClick());
        QCOMPARE(m_a->textos().constLast(), u"Erro ao gravar as configurações: nada foi alterado."_s);
        QCOMPARE(m_a->valor(u"SELECT COUNT(*) FROM CADCLI WHERE TCEMT_CONTA = 'R'"_s).toInt(), 2);
        QCOMPARE(Principal::localAplic(), u"/antigo\\"_s);
        QVERIFY(!m_a->dm().transacaoAtiva());
    }

    void conflitoDeTravaEncerraOPrograma()
    {
        // Another user holds the installation row: the save meets a lock conflict, which ends
        // the program after its box; nothing is saved and no other box follows.
        QVERIFY(Principal::gravarParamTcemt(u"/antigo\\"_s));
        int finalizou = 0;
        const auto anterior = m_a->dm().finalizarPrograma;
        m_a->dm().finalizarPrograma = [&] { ++finalizou; };
        TFrmGeral g(m_a->contexto());
        g.show();
        g.EdtLocal()->setText(u"/novo\\"_s);
        g.grupo(1)->button(1)->click();
        {
            TravaConcorrente trava(m_a->dm().Conexao(), u"UPDATE CADCLI SET TCEMT_NUMLIC = 'M'"_s);
            QCOMPARE(trava.erro(), QString());
            QVERIFY(!g.BtnConfirmaClick());
        }
        m_a->dm().finalizarPrograma = anterior;
        QCOMPARE(finalizou, 1);
        QCOMPARE(m_a->textos().size(), 1);
        QCOMPARE(m_a->msg.mostradas[0].titulo, u"Atenção"_s);
        QVERIFY(m_a->textos()[0].startsWith(u"Ocorreram Problemas e o sistema será finalizado!"_s));
        QVERIFY(m_a->textos()[0].contains(u"deadlock"_s, Qt::CaseInsensitive));
        QCOMPARE(m_a->valor(kColunas).toString(), u"ERM"_s); // the other user's change only
        QCOMPARE(Principal::localAplic(), u"/antigo\\"_s);
        QVERIFY(!m_a->dm().transacaoAtiva());
    }

    void arquivoQueFalhaDesfazOBanco()
    {
        // A folder in the file's place: the file cannot be written.
        QVERIFY(QDir().mkpath(arquivo()));
        TFrmGeral g(m_a->contexto());
        g.show();
        g.grupo(2)->button(1)->click();
        QVERIFY(!g.BtnConfirmaClick());
        QVERIFY(m_a->textos().constLast().startsWith(
            u"Não foi possível gravar o arquivo PARAM_TCEMT.XML: as configurações anteriores foram mantidas."_s));
        QCOMPARE(m_a->valor(kColunas).toString(), u"ERS"_s);
        QVERIFY(!m_a->dm().transacaoAtiva());
    }
};

QTEST_MAIN(TstGeral)
#include "tst_geral.moc"
