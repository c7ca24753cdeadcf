// The active-debt and public-debt screens on a real embedded database: the write-offs' modality
// rules, the non-tax registration's court process, the public debt's fields by debt type and its
// checks, the balance's duplicate check, the searches of the lookups, and a balance typed in the
// screen reaching the generator's file.

#include "manual/ui/Divida.h"
#include "support/AmbienteGeracao.h"
#include "support/AmbienteTelas.h"
#include "support/Digitacao.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace Digitacao;
using B = TelaRegistro::Botao;

namespace {

// Besides being compared with the last message, it decides in modalidadesDaBaixa whether the table
// must gain a row.
const QString kGravou = u"Registro Gravado com Sucesso!!!"_s;

void rejeitar(QWidget *w)
{
    if (auto *d = qobject_cast<QDialog *>(w))
        d->reject();
}

// Fields every write-off row shares. Each row's values are appended after them, so the modality
// and its law, year and reason are filled last. Amounts use a decimal comma.
const QStringList kBaixa{u"EMPRESA=1"_s,           u"DTINSC=10/05/2012"_s,  u"ANOREF=2012"_s,
                         u"CODRE=1100.00.00.00"_s, u"VLRPRINCIPAL=50,00"_s, u"VLRENCARGOS=2,00"_s,
                         u"DTBAIXA=20/03/2013"_s};

// A public debt of type `tipo` filled but for what the row's case leaves out.
QStringList divida(const QString &tipo)
{
    // Leaves out law, law date, authorized value, document, supplier, bank, sequence and contract
    // or bond. Each row adds these with << on the returned list.
    return {u"EMPRESA=1"_s,
            u"TIPO="_s + tipo,
            u"TIPOMOEDA=1"_s,
            u"VALORCONTRATADO=1000,00"_s,
            u"QTDPARCELA=10"_s,
            u"VALORPARCELA=100,00"_s,
            u"DTPRIMEIRAPARCELA=10/01/2013"_s,
            u"DATAINSC=05/01/2013"_s};
}

} // namespace

class TstDivida : public QObject
{
    Q_OBJECT

private slots:
    // Law 845 is approved on 15 March 2010, so ANOLEI=2010 finds it and ANOLEI=2011 does not.
    void initTestCase()
    {
        m_a = std::make_unique<AmbienteTelas>();
        QCOMPARE(m_a->preparar(), QString());
        m_a->pastaTribunal = QStringLiteral(TCEMT_SOURCE_DIR) + u"/db/referencia/"_s;
        QVERIFY(m_a->executar(u"INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, ESFERA, DATAAPROVACAO) "
                              u"VALUES (1, 845, '3-Municipal', ?)"_s,
                              {QDate(2010, 3, 15)}));
        // Non-tax registration 5 is the code that "não tributária completa" fills in CODINSC.
        QVERIFY(m_a->executar(u"INSERT INTO TCEMT_INSCDIVNTRIB (CODIGO, EMPRESA, CODRE, VALOR) "
                              u"VALUES (5, 1, '1921.06.51.00', 10)"_s));
        // The doubled quote in the SQL literal stores the name as D'AVILA. Supplier 77 has a
        // document, and supplier 78, with a percent sign in its name, has none. Both feed the
        // search test, and 77 is the creditor used for CODIF=77.
        QVERIFY(m_a->executar(u"INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (77, 'JOAO D''AVILA', "
                              u"'123.456.789-09')"_s));
        QVERIFY(m_a->executar(u"INSERT INTO DESFOR (CODIF, NOME) VALUES (78, 'CASA 100% SUL')"_s));
    }
    void init() { m_a->limparMensagens(); }
    void cleanupTestCase() { m_a.reset(); }

    // Which of law, year and reason a write-off needs follows its modality.
    void modalidadesDaBaixa_data()
    {
        // As the expected messages show, modalities 1, 2 and 3 need law, law year and reason, 7
        // needs only the reason, and any other modality must leave all three empty. The rows cover
        // 2, 4, 5 and 7, and for modality 2 the law is checked before the year, then their
        // pairing, then the reason.
        QTest::addColumn<bool>("naoTributaria");
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<QString>("mensagem");
        const QString semLei =
            u"Campo Lei não deve ser preenchido quando as Modalidade da Baixa for diferente de 1, 2 e 3!!!"_s;
        const QString semAno =
            u"Campo Ano Lei não deve ser preenchido quando as Modalidade da Baixa for diferente de 1, 2 e 3!!!"_s;
        const QString semMotivo =
            u"Campo Motivo não deve ser preenchido quando a Modalidade da Baixar for diferente de 1, 2, 3 e 7!!!"_s;
        QTest::newRow("5 com lei") << false << QStringList{u"MODALIDADE=5"_s, u"LEI_NUMERO=845"_s} << semLei;
        QTest::newRow("5 com ano") << false << QStringList{u"MODALIDADE=5"_s, u"ANOLEI=2010"_s} << semAno;
        QTest::newRow("2 sem lei") << false << QStringList{u"MODALIDADE=2"_s}
                                   << u"Campo Lei Obrigatório!!!"_s;
        QTest::newRow("2 sem ano") << false << QStringList{u"MODALIDADE=2"_s, u"LEI_NUMERO=845"_s}
                                   << u"Campo Ano Lei Obrigatório!!!"_s;
        // Law 845 exists only with the year 2010, so the pair is not found.
        QTest::newRow("2 lei de outro ano")
            << false << QStringList{u"MODALIDADE=2"_s, u"LEI_NUMERO=845"_s, u"ANOLEI=2011"_s}
            << u"Campo de LEI e Ano da Lei não existem no cadastro de LEIS!!!"_s;
        QTest::newRow("2 sem motivo")
            << false << QStringList{u"MODALIDADE=2"_s, u"LEI_NUMERO=845"_s, u"ANOLEI=2010"_s}
            << u"Campo Motivo Obrigatório!!!"_s;
        QTest::newRow("2 completa") << false
                                    << QStringList{u"MODALIDADE=2"_s, u"LEI_NUMERO=845"_s, u"ANOLEI=2010"_s,
                                                   u"MOTIVO=CANCELAMENTO"_s}
                                    << kGravou;
        QTest::newRow("7 sem motivo")
            << false << QStringList{u"MODALIDADE=7"_s} << u"Campo Motivo Obrigatório!!!"_s;
        QTest::newRow("7 com motivo, sem lei")
            << false << QStringList{u"MODALIDADE=7"_s, u"MOTIVO=PRESCRIÇÃO"_s} << kGravou;
        // Modality 4 gets a reason message that names 7 as allowed, unlike the law and year
        // messages for modality 5.
        QTest::newRow("4 com motivo") << false << QStringList{u"MODALIDADE=4"_s, u"MOTIVO=X"_s} << semMotivo;
        QTest::newRow("4 sem lei nem motivo") << false << QStringList{u"MODALIDADE=4"_s} << kGravou;
        QTest::newRow("não tributária sem inscrição")
            << true << QStringList{u"MODALIDADE=4"_s} << u"Código da Inscrição da Dívida Obrigatório!!!"_s;
        QTest::newRow("não tributária completa")
            << true << QStringList{u"MODALIDADE=4"_s, u"CODINSC=5"_s} << kGravou;
    }
    void modalidadesDaBaixa()
    {
        QFETCH(bool, naoTributaria);
        QFETCH(QStringList, valores);
        QFETCH(QString, mensagem);
        VigiaModal listas(rejeitar);
        // Held as the base type so either write-off screen fits the same variable.
        std::unique_ptr<TelaRegistro> t;
        if (naoTributaria)
            t = AmbienteTelas::mostrar(std::make_unique<TFrmBxDivNTrib>(m_a->contexto()));
        else
            t = AmbienteTelas::mostrar(std::make_unique<TFrmBxDivTrib>(m_a->contexto()));
        const QString tabela = naoTributaria ? u"TCEMT_BXDIVNTRIB"_s : u"TCEMT_BXDIVTRIB"_s;
        // Rows saved by earlier rows stay in the table, so the count is taken relative to the
        // count before this row.
        const int antes = m_a->contar(tabela);
        clicar(*t, B::Incluir);
        preencher(*t, kBaixa + valores);
        m_a->limparMensagens();
        clicar(*t, B::Confirmar);
        QVERIFY(!m_a->msg.mostradas.isEmpty());
        QCOMPARE(m_a->msg.mostradas.constLast().texto, mensagem);
        // The table gains exactly one row when the save message is shown and none otherwise. In "2
        // completa", antes 3 must become 4.
        QCOMPARE(m_a->contar(tabela), antes + (mensagem == kGravou ? 1 : 0));
        if (t->editando())
            clicar(*t, B::Fechar);
    }

    // Two revenues require the court process number; then the debtor is checked.
    void processoDaInscricaoNaoTributaria_data()
    {
        QTest::addColumn<QString>("receita");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("1921.06.51.00")
            << u"1921.06.51.00"_s << u"Número do TCE Obrigatório para esta receita!!!"_s;
        QTest::newRow("1932.99.51.01")
            << u"1932.99.51.01"_s << u"Número do TCE Obrigatório para esta receita!!!"_s;
        QTest::newRow("outra receita") << u"1100.00.00.00"_s << u"Campo Devedor Obrigatório!!!"_s;
    }
    void processoDaInscricaoNaoTributaria()
    {
        QFETCH(QString, receita);
        QFETCH(QString, mensagem);
        VigiaModal listas(rejeitar);
        auto t = m_a->abrir<TFrmInscDivNTrib>();
        clicar(*t, B::Incluir);
        // Everything but the debtor and the court process number is filled, so a revenue that
        // needs no process number stops at the debtor.
        preencher(*t, {u"EMPRESA=1"_s, u"DATAINSCRICAO=10/03/2013"_s, u"ANOREF=2013"_s, u"CODRE="_s + receita,
                       u"VALOR=10,00"_s});
        m_a->limparMensagens();
        clicar(*t, B::Confirmar);
        QCOMPARE(m_a->textos().constLast(), mensagem);
        clicar(*t, B::Fechar);
    }

    // A new tax registration starts as type 1.
    void inscricaoTributariaComecaNoTipo1()
    {
        // TIPO is disabled while browsing, enabled with the value "1" on Incluir, and disabled
        // again after Fechar.
        VigiaModal listas(rejeitar);
        auto t = m_a->abrir<TFrmInscDivTrib>();
        QVERIFY(!t->controle(u"TIPO"_s)->isEnabled());
        clicar(*t, B::Incluir);
        QVERIFY(t->controle(u"TIPO"_s)->isEnabled());
        QCOMPARE(t->texto(u"TIPO"_s), u"1"_s);
        clicar(*t, B::Fechar);
        QVERIFY(!t->controle(u"TIPO"_s)->isEnabled());
    }

    // The fields a debt type enables (the others are disabled and emptied).
    void camposPorTipoDeDivida_data()
    {
        // Each row lists the fields the type must enable, and the others must end up disabled and
        // empty. "1" enables exactly what "01" does, so a single digit is taken as its two-digit
        // form.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QStringList>("habilitados");
        const QStringList lei{u"LEI"_s, u"DTLEI"_s, u"VALORAUTORIZADO"_s};
        QTest::newRow("99") << u"99"_s << (lei + QStringList{u"OUTRO_TIPO"_s});
        QTest::newRow("11") << u"11"_s << QStringList{u"SEQPRECATORIO"_s, u"NUMDOCUMENTO"_s, u"CODIF"_s};
        QTest::newRow("01") << u"01"_s << (lei + QStringList{u"NUMDOCUMENTO"_s, u"BANCO"_s});
        QTest::newRow("1 como 01") << u"1"_s << (lei + QStringList{u"NUMDOCUMENTO"_s, u"BANCO"_s});
        QTest::newRow("02") << u"02"_s << (lei + QStringList{u"CODIF"_s});
        QTest::newRow("09") << u"09"_s << (lei + QStringList{u"NUMDOCUMENTO"_s, u"BANCO"_s});
        QTest::newRow("16") << u"16"_s << (lei + QStringList{u"CODIF"_s});
        QTest::newRow("05") << u"05"_s << lei;
    }
    void camposPorTipoDeDivida()
    {
        QFETCH(QString, tipo);
        QFETCH(QStringList, habilitados);
        const QStringList todos{u"OUTRO_TIPO"_s,    u"LEI"_s,          u"DTLEI"_s, u"VALORAUTORIZADO"_s,
                                u"SEQPRECATORIO"_s, u"NUMDOCUMENTO"_s, u"CODIF"_s, u"BANCO"_s};
        VigiaModal listas(rejeitar);
        auto t = m_a->abrir<TFrmDividaPublica>();
        clicar(*t, B::Incluir);
        // Everything typed first: what the type disables is emptied.
        preencher(*t, {u"OUTRO_TIPO=OUTRA"_s, u"LEI=42"_s, u"DTLEI=01/02/2010"_s, u"VALORAUTORIZADO=5,00"_s,
                       u"SEQPRECATORIO=3"_s, u"NUMDOCUMENTO=DOC"_s, u"CODIF=77"_s, u"BANCO=001"_s});
        preencher(*t, u"TIPO"_s, tipo);
        // The fields change after leaving TIPO for TIPOMOEDA.
        sair(*t, u"TIPO"_s, u"TIPOMOEDA"_s);
        for (const QString &c : todos) {
            const bool h = habilitados.contains(c);
            QVERIFY2(t->controle(c)->isEnabled() == h, qPrintable(c));
            if (!h)
                QVERIFY2(t->texto(c).remove(QRegularExpression(u"[ /,.0]"_s)).isEmpty(), qPrintable(c));
        }
        // The supplier and bank lookup buttons follow their fields: enabled only when CODIF or
        // BANCO is.
        QCOMPARE(consulta(*t, u"BtnFornec"_s)->isEnabled(), habilitados.contains(u"CODIF"_s));
        QCOMPARE(consulta(*t, u"BtnBanco"_s)->isEnabled(), habilitados.contains(u"BANCO"_s));
        clicar(*t, B::Fechar);
    }

    // A court-ordered sequence typed under type 11 does not stay in a row of another type.
    void sequenciaDoPrecatorioNaoFica()
    {
        VigiaModal listas(rejeitar);
        auto t = m_a->abrir<TFrmDividaPublica>();
        clicar(*t, B::Incluir);
        preencher(*t, u"TIPO"_s, u"11"_s);
        sair(*t, u"TIPO"_s, u"TIPOMOEDA"_s);
        preencher(*t, u"SEQPRECATORIO"_s, u"4"_s);
        preencher(*t, u"TIPO"_s, u"02"_s);
        sair(*t, u"TIPO"_s, u"TIPOMOEDA"_s);
        // The widget is empty and the dataset field is NULL, so the sequence typed under type 11
        // is not written with the row.
        QCOMPARE(t->texto(u"SEQPRECATORIO"_s), QString());
        QVERIFY(t->dados().isNull(u"SEQPRECATORIO"_s));
        clicar(*t, B::Fechar);
    }

    // The public debt's checks that depend on the type and on contract or bond.
    void confirmarDividaPublica_data()
    {
        // Under type 11 the sequence is checked and no law is needed. Under the other types the
        // law comes first, then the type's own fields and the authorized value, then contract or
        // bond.
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("11 sem sequência")
            << (divida(u"11"_s) << u"NUMDOCUMENTO=D1"_s << u"CODIF=77"_s)
            << u"Campo \"Sequência de Inscrição do Precatório\" Obrigatório!!!"_s;
        QTest::newRow("11 sem lei, título") << (divida(u"11"_s) << u"NUMDOCUMENTO=D1"_s << u"CODIF=77"_s
                                                                << u"SEQPRECATORIO=2"_s << u"NUMINICIAL=1"_s)
                                            << kGravou;
        QTest::newRow("05 sem lei") << divida(u"05"_s) << u"Campo \"Lei\" Obrigatório!!!"_s;
        QTest::newRow("99 sem outro tipo") << (divida(u"99"_s) << u"LEI=42"_s << u"DTLEI=01/02/2010"_s)
                                           << u"Campo \"Outro Tipo da Dívida\" Obrigatório!!!"_s;
        QTest::newRow("01 sem documento") << (divida(u"01"_s) << u"LEI=42"_s << u"DTLEI=01/02/2010"_s)
                                          << u"Campo \"Num.Documento\" Obrigatório!!!"_s;
        QTest::newRow("05 sem valor autorizado") << (divida(u"05"_s) << u"LEI=42"_s << u"DTLEI=01/02/2010"_s)
                                                 << u"Campo \"Valor Autorizado Lei\" Obrigatório!!!"_s;
        const QStringList tipo05 = divida(u"05"_s)
                                   << u"LEI=42"_s << u"DTLEI=01/02/2010"_s << u"VALORAUTORIZADO=5000,00"_s;
        // Without CONTRATOTITULO the row is checked as a bond and needs the initial number. With
        // CONTRATOTITULO=1 it is checked as a contract.
        QTest::newRow("título sem número inicial") << tipo05 << u"Campo \"Num.Inicial\" Obrigatório!!!"_s;
        QTest::newRow("contrato sem contrato")
            << (tipo05 + QStringList{u"CONTRATOTITULO=1"_s}) << u"Campo \"Contrato\" Obrigatório!!!"_s;
        // Type 02 takes its creditor from CODIF, which divida leaves out.
        QTest::newRow("02 sem credor")
            << (divida(u"02"_s) << u"LEI=42"_s << u"DTLEI=01/02/2010"_s << u"VALORAUTORIZADO=5000,00"_s)
            << u"Campo \"Credor\" Obrigatório!!!"_s;
    }
    void confirmarDividaPublica()
    {
        QFETCH(QStringList, valores);
        QFETCH(QString, mensagem);
        VigiaModal listas(rejeitar);
        auto t = m_a->abrir<TFrmDividaPublica>();
        clicar(*t, B::Incluir);
        // On a new row the contract code is disabled until the contract is chosen.
        QVERIFY(!t->controle(u"CONTRATO"_s)->isEnabled());
        preencher(*t, valores);
        m_a->limparMensagens();
        clicar(*t, B::Confirmar);
        QCOMPARE(m_a->textos().constLast(), mensagem);
        if (t->editando())
            clicar(*t, B::Fechar);
    }

    // Choosing the contract enables its code; the bond disables and empties it.
    void contratoOuTitulo()
    {
        VigiaModal listas(rejeitar);
        auto t = m_a->abrir<TFrmDividaPublica>();
        clicar(*t, B::Incluir);
        t->definirValor(u"CONTRATOTITULO"_s, u"1"_s);
        // The group holds two radio buttons: the first chooses the contract and the second the
        // bond.
        const auto radios = t->controle(u"CONTRATOTITULO"_s)->findChildren<QAbstractButton *>();
        QCOMPARE(radios.size(), 2);
        // A real mouse click, so the screen's own click handling enables or disables CONTRATO.
        QTest::mouseClick(radios[0], Qt::LeftButton);
        QVERIFY(t->controle(u"CONTRATO"_s)->isEnabled());
        preencher(*t, u"CONTRATO"_s, u"001"_s);
        QTest::mouseClick(radios[1], Qt::LeftButton);
        QVERIFY(!t->controle(u"CONTRATO"_s)->isEnabled());
        QCOMPARE(t->texto(u"CONTRATO"_s), QString());
        clicar(*t, B::Fechar);
    }

    // One balance per debt and date.
    void saldoRepetido()
    {
        // Debt 50 gets balances on 31/12/2012 and 31/01/2013. The new balance below reuses the
        // first date.
        QVERIFY(
            m_a->executar(u"INSERT INTO TCEMT_DIVIDAPUBLICA (CODIGO, EMPRESA, TIPO) VALUES (50, 1, '05')"_s));
        for (const QDate &d : {QDate(2012, 12, 31), QDate(2013, 1, 31)})
            QVERIFY(m_a->executar(u"INSERT INTO TCEMT_DIVIDASALDO (CODDIVIDA, DATAREF, VALOR, QTDPARCELA) "
                                  u"VALUES (50, ?, 100, 5)"_s,
                                  {d}));
        VigiaModal listas(rejeitar);
        auto t = m_a->abrir<TFrmDividaSaldo>();
        clicar(*t, B::Incluir);
        preencher(*t, {u"CODDIVIDA=50"_s, u"DATAREF=31/12/2012"_s, u"VALOR=80,00"_s, u"QTDPARCELA=3"_s});
        m_a->limparMensagens();
        clicar(*t, B::Confirmar);
        QCOMPARE(m_a->textos(), QStringList{u"Dívida já Cadatrada na data de 31/12/2012!!!"_s});
        // The refused save leaves the screen editing, with nothing stored.
        QVERIFY(t->editando());
        clicar(*t, B::Fechar);
        // Changing only the value of a balance does not meet itself.
        t->dados().first();
        QCOMPARE(t->texto(u"DATAREF"_s), u"31/12/2012"_s);
        clicar(*t, B::Alterar);
        preencher(*t, u"VALOR"_s, u"101,00"_s);
        m_a->limparMensagens();
        clicar(*t, B::Confirmar);
        // The row being changed is not counted as its own duplicate, so a new value on the same
        // date saves.
        QCOMPARE(m_a->textos(), QStringList{kGravou});
        // Moving it to a date the debt already has is refused.
        t->dados().first();
        clicar(*t, B::Alterar);
        preencher(*t, u"DATAREF"_s, u"31/01/2013"_s);
        m_a->limparMensagens();
        clicar(*t, B::Confirmar);
        QCOMPARE(m_a->textos(), QStringList{u"Dívida já Cadatrada na data de 31/01/2013!!!"_s});
        clicar(*t, B::Fechar);
        // The refused insert and the refused date change stored nothing: debt 50 still has two
        // balances.
        QCOMPARE(m_a->valor(u"SELECT COUNT(*) FROM TCEMT_DIVIDASALDO WHERE CODDIVIDA = 50"_s).toInt(), 2);
    }

    // What is typed in a search is a value, never part of the query: quotes and percent signs
    // find their rows and break nothing.
    void pesquisaComTextoDigitado_data()
    {
        // The filter index chooses what the text is matched against: 0 the code, 1 the name, 2 the
        // document.
        QTest::addColumn<int>("filtro");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("codigos");
        QTest::newRow("nome com apóstrofo") << 1 << u"D'AVILA"_s << QStringList{u"77"_s};
        QTest::newRow("nome com por cento") << 1 << u"100%"_s << QStringList{u"78"_s};
        // "456.789" sits inside "123.456.789-09", so the document search matches part of the
        // value.
        QTest::newRow("documento") << 2 << u"456.789"_s << QStringList{u"77"_s};
        QTest::newRow("código") << 0 << u"78"_s << QStringList{u"78"_s};
        // No name contains this text, so the search must find nothing and show no message.
        QTest::newRow("injeção") << 1 << u"' OR '1'='1"_s << QStringList();
    }
    void pesquisaComTextoDigitado()
    {
        QFETCH(int, filtro);
        QFETCH(QString, texto);
        QFETCH(QStringList, codigos);
        // Built directly on the data module, with no screen context.
        TFrmLocDesfor loc(m_a->dm());
        loc.escolha()->setCurrentIndex(filtro);
        loc.texto()->setText(texto);
        loc.Pesquisar();
        // No message at all, so an error from the query would fail here.
        QCOMPARE(m_a->textos(), QStringList());
        QStringList achados;
        // The codes found are collected in the dataset's order and compared as an ordered list.
        for (int i = 0; i < loc.dados().recordCount(); ++i)
            achados << loc.dados().row(i).asString(u"CODIF"_s);
        QCOMPARE(achados, codigos);
    }

    // A balance typed in the screen is in the generator's file.
    void saldoDigitadoChegaAoArquivo()
    {
        AmbienteGeracao g;
        QVERIFY(g.valido());
        // The debt goes in the generator's own database, the one the screen saves to through ctx.
        QVERIFY(
            g.executar(u"INSERT INTO TCEMT_DIVIDAPUBLICA (CODIGO, EMPRESA, TIPO) VALUES (31, 1, '05')"_s));
        ContextoTelas ctx{g.dm, g.msgs, [this] { return m_a->pastaTribunal; }};
        {
            VigiaModal listas(rejeitar);
            auto t = AmbienteTelas::mostrar(std::make_unique<TFrmDividaSaldo>(ctx));
            clicar(*t, B::Incluir);
            preencher(*t,
                      {u"CODDIVIDA=31"_s, u"DATAREF=31/12/2012"_s, u"VALOR=1234,56"_s, u"QTDPARCELA=7"_s});
            clicar(*t, B::Confirmar);
            QVERIFY(!t->editando());
        }
        // The balance file is generated within the CargaInicial group.
        g.grupo(Grupos::Grupo::CargaInicial);
        QCOMPARE(g.gerar("DIVIDA_PUBLICA_SALDO"), QString());
        const DataSet ds = g.ler("DIVIDA_PUBLICA_SALDO");
        QCOMPARE(ds.recordCount(), 1);
        QCOMPARE(ds.row(0).asString(u"DVPB_NumSequencial"), u"31"_s);
        // Typed as "1234,56" with a decimal comma, it comes out in the file with a dot: "1234.56".
        QCOMPARE(ds.row(0).asString(u"DVPBS_Saldo"), u"1234.56"_s);
        QCOMPARE(ds.row(0).asString(u"DVPBS_QtdeParcelasRestantes"), u"7"_s);
    }

private:
    // Shared by every test function, so rows saved earlier stay in the database for later ones.
    std::unique_ptr<AmbienteTelas> m_a;
};

QTEST_MAIN(TstDivida)
#include "tst_divida.moc"
