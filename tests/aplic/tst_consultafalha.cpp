// The lookups of the expenditure generators: a query that fails ends the run (an exception, which
// the run's error handler reports) instead of reading as "no row".

#include "aplic/Aplic2013.h"
#include "aplic/Despesa.h"
#include "shell/BaseDados.h"
#include "support/InstalacaoTeste.h"

#include <QTest>

#include <stdexcept>

using namespace Qt::StringLiterals;

class TstConsultaFalha : public QObject
{
    Q_OBJECT

    InstalacaoTeste m_inst;
    MensageiroGravado m_msgs;
    std::unique_ptr<TDM> m_dm;

private slots:
    void initTestCase()
    {
        const QString erro = m_inst.criarBanco();
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        m_dm = std::make_unique<TDM>(m_msgs, u"consulta_falha"_s);
        QVERIFY(m_dm->conectar());
    }

    void consultaQueFalhaEncerraAExecucao()
    {
        Aplic2013 g(*m_dm, m_msgs);
        g.Ano = u"2013"_s;
        g.Entidade = u"1"_s;
        // Answered while the database answers...
        QCOMPARE(Despesa::AchaCNPJFornecedor(g, u"00000000000000"_s), QString());
        const auto pagamentos = Despesa::PagamentosRecibos(g);
        Despesa::VerificaDataPagamento(g, pagamentos, u"1"_s, u"1"_s, u"01/01/2013"_s);
        QVERIFY(g.CdsLog.isEmpty());
        // ...and an exception when it cannot.
        QSqlDatabase db = m_dm->Conexao();
        db.close();
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, Despesa::AchaCNPJFornecedor(g, u"04252011000110"_s));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, Despesa::PagamentosRecibos(g));
        QVERIFY(db.open());
    }
};

QTEST_GUILESS_MAIN(TstConsultaFalha)
#include "tst_consultafalha.moc"
