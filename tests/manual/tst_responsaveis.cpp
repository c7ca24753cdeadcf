// The officials' screens on a real embedded database: the required fields of each screen in
// their order, the registration number as the natural key, the spouse rules, the periods that
// may carry asset declarations, and an asset declaration typed here reaching the court's file
// with its registry office.

#include "manual/ui/Responsaveis.h"
#include "shell/ui/JanelaConsulta.h"
#include "support/AmbienteGeracao.h"
#include "support/AmbienteTelas.h"
#include "support/DigitacaoTelas.h"

#include <QApplication>

using namespace Qt::StringLiterals;
using namespace DigitacaoTelas;
using B = TelaRegistro::Botao;

// Registering the list type lets QTest::addColumn<QList<Passo>> and QFETCH carry whole step lists
// as one column of the data table.
Q_DECLARE_METATYPE(QList<DigitacaoTelas::Passo>)

namespace {

// Maps the "tela" column of obrigatoriosEmOrdem_data to a screen: 0 registration, 1 remuneration,
// 2 periods, 3 assets; any other value, such as the 4 used by the debt row, falls to TFrmRespDiv,
// so adding a screen means adding a case before the default.
std::unique_ptr<TelaRegistro> criarTela(int i, const ContextoTelas &ctx)
{
    switch (i) {
    case 0:
        return std::make_unique<TFrmCadResp>(ctx);
    case 1:
        return std::make_unique<TFrmRemResp>(ctx);
    case 2:
        return std::make_unique<TFrmRespAtiv>(ctx);
    case 3:
        return std::make_unique<TFrmRespBem>(ctx);
    default:
        return std::make_unique<TFrmRespDiv>(ctx);
    }
}

// Builds the reference folder from the TCEMT_SOURCE_DIR definition given to the build; both test
// classes point the court's folder at it.
QString referencia()
{
    return QStringLiteral(TCEMT_SOURCE_DIR) + u"/db/referencia/"_s;
}

} // namespace

// One AmbienteTelas is built in initTestCase and kept for every test; init trims the tables back
// to the official M001 and the two periods, so each test starts from that same base.
class TstResponsaveis : public QObject
{
    Q_OBJECT

    std::unique_ptr<AmbienteTelas> m_a;
    // Filled in initTestCase with the codes the database stored for the two periods. Tests type
    // them into CODATIV, and init keeps only these two rows of TCEMT_RESPATIV.
    int m_periodoPrefeito = 0;
    int m_periodoSecretario = 0;

    // Inserts an official with only number, name, RG '1' and CASADO 'NÃO'. The QVERIFY inside this
    // void helper leaves only the helper on failure; the failure is still recorded against the
    // running test.
    void cadastrarOficial(const QString &matricula, const QString &nome)
    {
        QVERIFY(m_a->executar(
            u"INSERT INTO TCEMT_RESP (PESS_MATRICULA, NOME, RG, CASADO) VALUES (?, ?, '1', 'NÃO')"_s,
            {matricula, nome}));
    }

private slots:
    // preparar reports success as an empty string, so comparing with QString() shows its error
    // text when it fails. Organ '02' is created here because the periods below and the "período"
    // data row use it.
    void initTestCase()
    {
        m_a = std::make_unique<AmbienteTelas>();
        QCOMPARE(m_a->preparar(), QString());
        m_a->pastaTribunal = referencia();
        QVERIFY(
            m_a->executar(u"INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('01', '02', 'Secretaria')"_s));
        QVERIFY(m_a->executar(
            u"INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (7, 'Vendedor', '123.456.789-09')"_s));
        cadastrarOficial(u"M001"_s, u"Ana"_s);
        // A mayor's period (kind 01) and a secretary's (kind 03).
        QVERIFY(m_a->executar(
            u"INSERT INTO TCEMT_RESPATIV (CODIGO, PESS_MATRICULA, TIPO_RESP, TIPO_ATIV, DATA_REF, "
            u"ORG_CODIGO, ORDENADOR) VALUES (0, 'M001', '01', '1', '2013-01-01', '02', 'SIM')"_s));
        QVERIFY(m_a->executar(
            u"INSERT INTO TCEMT_RESPATIV (CODIGO, PESS_MATRICULA, TIPO_RESP, TIPO_ATIV, DATA_REF, "
            u"ORG_CODIGO, ORDENADOR) VALUES (0, 'M001', '03', '1', '2013-01-01', '02', 'NÃO')"_s));
        // Each SELECT expects one row per kind; init deletes every other period, so these stay
        // unambiguous.
        m_periodoPrefeito = m_a->valor(u"SELECT CODIGO FROM TCEMT_RESPATIV WHERE TIPO_RESP = '01'"_s).toInt();
        m_periodoSecretario =
            m_a->valor(u"SELECT CODIGO FROM TCEMT_RESPATIV WHERE TIPO_RESP = '03'"_s).toInt();
        // Both periods are inserted with CODIGO 0, so a code above 0 shows the database gave each
        // one its own code.
        QVERIFY(m_periodoPrefeito > 0 && m_periodoSecretario > 0);
    }

    // The Brazilian locale makes "15000,50" and "250000,00" parse with a decimal comma. The child
    // tables are emptied outright, while TCEMT_RESP and TCEMT_RESPATIV keep the rows from
    // initTestCase.
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        for (const char *t : {"TCEMT_REMRESP", "TCEMT_RESPBEM", "TCEMT_RESPDIV"})
            QVERIFY(m_a->executar(u"DELETE FROM "_s + QString::fromLatin1(t)));
        QVERIFY(m_a->executar(u"DELETE FROM TCEMT_RESP WHERE PESS_MATRICULA <> 'M001'"_s));
        // Bound parameters keep the two saved codes; without them every test after the first would
        // lose the periods.
        QVERIFY(m_a->executar(u"DELETE FROM TCEMT_RESPATIV WHERE CODIGO NOT IN (?, ?)"_s,
                              {m_periodoPrefeito, m_periodoSecretario}));
        // Drops messages recorded by earlier tests, so m_a->textos() holds only this test's
        // messages.
        m_a->limparMensagens();
    }

    void cleanupTestCase() { m_a.reset(); }

    // Each row lists, in the order the screen asks for them, the message one "Confirmar" must
    // show, the field that must then hold the focus, and the value typed to satisfy it.
    void obrigatoriosEmOrdem_data()
    {
        QTest::addColumn<int>("tela");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QList<Passo>>("passos");
        // CASADO starts as SIM on insert (see padroesDeInclusao), which is why the spouse's name
        // and CPF are asked. Twelve confirms are refused here before the thirteenth saves.
        QTest::newRow("cadastro")
            << 0 << u"TCEMT_RESP"_s
            << QList<Passo>{
                   {u"Campo \"Matricula\" Obrigatório!!!"_s, u"PESS_MATRICULA"_s, u"M002"_s},
                   {u"Campo \"Nome\" Obrigatório!!!"_s, u"NOME"_s, u"Bruno"_s},
                   {u"Campo \"RG\" Obrigatório!!!"_s, u"RG"_s, u"123"_s},
                   {u"Campo \"Nome do Conjugue\" Obrigatório!!!"_s, u"CONJUGUE"_s, u"Clara"_s},
                   {u"Campo \"CPF do Conjugue\" Obrigatório!!!"_s, u"CPFCONJUGUE"_s, u"12345678909"_s},
                   {u"Campo \"Nãe\" Obrigatório!!!"_s, u"NOMEMAE"_s, u"Dora"_s},
                   {u"Campo \"Endereço\" Obrigatório!!!"_s, u"ENDERECO"_s, u"Rua A"_s},
                   {u"Campo \"Bairro\" Obrigatório!!!"_s, u"BAIRRO"_s, u"Centro"_s},
                   {u"Campo \"CEP\" Obrigatório!!!"_s, u"CEP"_s, u"78000-000"_s},
                   {u"Campo \"TELEFONE\" a partir de 2013 é Obrigatório!!!"_s, u"FONE"_s, u"6533330000"_s},
                   {u"Campo \"CELULAR\" a partir de 2013 é Obrigatório!!!"_s, u"CELULAR"_s, u"65999990000"_s},
                   {u"Campo \"E-MAIL\" a partir de 2013 é Obrigatório!!!"_s, u"EMAIL"_s, u"b@x.br"_s}};
        // Dates are typed as ddMMyyyy digits and the value with a decimal comma, as the Brazilian
        // locale set in init expects.
        QTest::newRow("remuneração")
            << 1 << u"TCEMT_REMRESP"_s
            << QList<Passo>{{u"Campo Entidade Obrigatório!!!"_s, u"EMPRESA"_s, u"1"_s},
                            {u"Campo Tipo do Responsável Obrigatório!!!"_s, u"TIPO"_s, u"01"_s},
                            {u"Campo Mês Obrigatório!!!"_s, u"MES"_s, u"03"_s},
                            {u"Campo Ano Obrigatório!!!"_s, u"ANO"_s, u"2013"_s},
                            {u"Campo Lei Obrigatório!!!"_s, u"LEI"_s, u"123"_s},
                            {u"Campo Data da Lei Obrigatório!!!"_s, u"DTLEI"_s, u"01022013"_s},
                            {u"Campo Data da Vigência Obrigatório!!!"_s, u"DTVIG"_s, u"01032013"_s},
                            {u"Campo Valor Obrigatório!!!"_s, u"VALOR"_s, u"15000,50"_s}};
        // M001 and organ '02' exist from initTestCase; a second period is added for M001 with kind
        // 04.
        QTest::newRow("período")
            << 2 << u"TCEMT_RESPATIV"_s
            << QList<Passo>{{u"Campo \"Responsável\" Obrigatório!!!"_s, u"PESS_MATRICULA"_s, u"M001"_s},
                            {u"Campo \"Tipo Responsável\" Obrigatório!!!"_s, u"TIPO_RESP"_s, u"04"_s},
                            {u"Campo \"Data Inicio/Fim\" Obrigatório!!!"_s, u"DATA_REF"_s, u"01032013"_s},
                            {u"Campo \"Orgão\" Obrigatório!!!"_s, u"ORG_CODIGO"_s, u"02"_s}};
        // "§03" stands for the secretary's period: a mayor's period opens the lookup instead
        // (periodoSemBensAbreConsultaSemEle).
        QTest::newRow("bens")
            << 3 << u"TCEMT_RESPBEM"_s
            << QList<Passo>{{u"Campo \"Responsável\" Obrigatório!!!"_s, u"CODATIV"_s, u"§03"_s},
                            {u"Campo \"Data de Inscrição\" Obrigatório!!!"_s, u"DATA_DECL"_s, u"10032013"_s},
                            {u"Campo \"Tipo de Bem\" Obrigatório!!!"_s, u"TIPO_BEM"_s, u"1"_s}};
        // The debt screen takes the mayor's period, written "§01".
        QTest::newRow("dívida")
            << 4 << u"TCEMT_RESPDIV"_s
            << QList<Passo>{
                   {u"Campo \"Resp.Ativ.\" Obrigatório!!!"_s, u"CODATIV"_s, u"§01"_s},
                   {u"Campo \"Data Saldo\" Obrigatório!!!"_s, u"DATASALDO"_s, u"31032013"_s},
                   {u"Campo \"Origem da Dívida\" Obrigatório!!!"_s, u"ORIGEM_DIVIDA"_s, u"Financiamento"_s},
                   {u"Campo \"Valor\" Obrigatório!!!"_s, u"VALOR"_s, u"1000"_s}};
    }

    // For each step: confirm, check that exactly that message appears with the warning icon, that
    // the focus went to the step's field, that the screen is still editing and that nothing was
    // written; then type the value. After the last step the same confirm must save.
    void obrigatoriosEmOrdem()
    {
        QFETCH(int, tela);
        QFETCH(QString, tabela);
        QFETCH(QList<Passo>, passos);
        // Counted first because init leaves rows in some tables: for "período" this starts at 2
        // and must end at 3.
        const int antes = m_a->contar(tabela);
        auto t = AmbienteTelas::mostrar(criarTela(tela, m_a->contexto()));
        clicar(*t, B::Incluir);
        for (const Passo &p : passos) {
            // Cleared before each confirm so the comparison sees only the message of this click.
            m_a->msg.mostradas.clear();
            clicar(*t, B::Confirmar);
            QCOMPARE(m_a->textos(), QStringList{p.mensagem});
            QCOMPARE(m_a->msg.mostradas[0].icone, Mensagem::Icone::Atencao);
            QCOMPARE(QApplication::focusWidget(), t->controle(p.campo));
            QVERIFY(t->editando());
            QCOMPARE(m_a->contar(tabela), antes);
            // "§01"/"§03": the period of that kind of official.
            QString valor = p.valor;
            // Only these two markers are replaced; any other value is typed as written.
            if (valor == u"§01")
                valor = QString::number(m_periodoPrefeito);
            else if (valor == u"§03")
                valor = QString::number(m_periodoSecretario);
            digitar(*t, p.campo, valor);
        }
        m_a->msg.mostradas.clear();
        clicar(*t, B::Confirmar);
        QCOMPARE(m_a->textos(), QStringList{u"Registro Gravado com Sucesso!!!"_s});
        QVERIFY(!t->editando());
        QCOMPARE(m_a->contar(tabela), antes + 1);
    }

    // Checks the values an insert starts with: SIM for CASADO on the registration screen, and kind
    // 1 with NÃO for ORDENADOR on the period screen.
    void padroesDeInclusao()
    {
        auto cad = m_a->abrir<TFrmCadResp>();
        clicar(*cad, B::Incluir);
        QCOMPARE(cad->texto(u"CASADO"_s), u"SIM"_s);
        auto ativ = m_a->abrir<TFrmRespAtiv>();
        clicar(*ativ, B::Incluir);
        QCOMPARE(ativ->texto(u"TIPO_ATIV"_s), u"1"_s);
        QCOMPARE(ativ->texto(u"ORDENADOR"_s), u"NÃO"_s);
    }

    void matriculaEChaveNatural()
    {
        auto t = m_a->abrir<TFrmCadResp>();
        // A new official with a number already registered is refused.
        clicar(*t, B::Incluir);
        digitar(*t, u"PESS_MATRICULA"_s, u"M001"_s);
        digitar(*t, u"NOME"_s, u"Outro"_s);
        clicar(*t, B::Confirmar);
        QCOMPARE(m_a->textos(), QStringList{u"Matrícula já Cadastrada!!!"_s});
        QCOMPARE(QApplication::focusWidget(), t->controle(u"PESS_MATRICULA"_s));
        // The count stays 1: after init M001 is the only official, so the refused row was not
        // written.
        QCOMPARE(m_a->contar(u"TCEMT_RESP"_s), 1);
        // While editing, this button cancels the insert and returns the screen to browsing, which
        // Alterar then needs.
        clicar(*t, B::Fechar);

        // Changing the official without touching the number is not checked against itself.
        m_a->limparMensagens();
        // The screen holds only M001, so Alterar below changes that row.
        QCOMPARE(t->dados().recordCount(), 1);
        clicar(*t, B::Alterar);
        // M001 was inserted with only number, name, RG and CASADO = 'NÃO', so the later required
        // fields are filled here; the spouse fields are not asked because CASADO stays NÃO.
        for (const auto &[campo, valor] : {std::pair{u"NOME"_s, u"Ana Maria"_s},
                                           {u"NOMEMAE"_s, u"Eva"_s},
                                           {u"ENDERECO"_s, u"Rua B"_s},
                                           {u"BAIRRO"_s, u"Centro"_s},
                                           {u"CEP"_s, u"78000-000"_s},
                                           {u"FONE"_s, u"1"_s},
                                           {u"CELULAR"_s, u"2"_s},
                                           {u"EMAIL"_s, u"a@x.br"_s}})
            digitar(*t, campo, valor);
        clicar(*t, B::Confirmar);
        QCOMPARE(m_a->textos(), QStringList{u"Registro Gravado com Sucesso!!!"_s});
        QCOMPARE(m_a->valor(u"SELECT NOME FROM TCEMT_RESP WHERE PESS_MATRICULA = 'M001'"_s).toString(),
                 u"Ana Maria"_s);

        // Changing the number to one that exists is refused too.
        cadastrarOficial(u"M009"_s, u"Zeca"_s);
        // FormShow is run again after the direct insert, and locate then makes M001 the current
        // row, so Alterar changes M001 and not another official.
        t->FormShow();
        m_a->limparMensagens();
        QVERIFY(t->dados().locate(u"PESS_MATRICULA"_s, {u"M001"_s}));
        clicar(*t, B::Alterar);
        digitar(*t, u"PESS_MATRICULA"_s, u"M009"_s);
        clicar(*t, B::Confirmar);
        QCOMPARE(m_a->textos(), QStringList{u"Matrícula já Cadastrada!!!"_s});
    }

    // Each row gives CASADO, the spouse's CPF to type (empty means the field is not touched) and
    // the one message the save must show.
    void conjuge_data()
    {
        QTest::addColumn<QString>("casado");
        QTest::addColumn<QString>("cpf");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("solteiro sem cônjuge")
            << u"NÃO"_s << QString() << u"Registro Gravado com Sucesso!!!"_s;
        // With no CPF typed, the field holds only its mask, and the screen treats that as empty.
        QTest::newRow("casado com CPF só máscara")
            << u"SIM"_s << QString() << u"Campo \"CPF do Conjugue\" Obrigatório!!!"_s;
        QTest::newRow("casado com CPF")
            << u"SIM"_s << u"12345678909"_s << u"Registro Gravado com Sucesso!!!"_s;
    }

    // Fills every required field except the spouse ones, which depend on the row. M050 is free
    // because init removes every official but M001.
    void conjuge()
    {
        QFETCH(QString, casado);
        QFETCH(QString, cpf);
        QFETCH(QString, esperado);
        auto t = m_a->abrir<TFrmCadResp>();
        clicar(*t, B::Incluir);
        digitar(*t, u"PESS_MATRICULA"_s, u"M050"_s);
        digitar(*t, u"NOME"_s, u"Bia"_s);
        digitar(*t, u"RG"_s, u"9"_s);
        digitar(*t, u"CASADO"_s, casado);
        // The spouse's name is typed only when married, so the unmarried row proves it is not
        // asked.
        if (casado == u"SIM")
            digitar(*t, u"CONJUGUE"_s, u"Caio"_s);
        if (!cpf.isEmpty())
            digitar(*t, u"CPFCONJUGUE"_s, cpf);
        for (const auto &[campo, valor] : {std::pair{u"NOMEMAE"_s, u"Eva"_s},
                                           {u"ENDERECO"_s, u"Rua B"_s},
                                           {u"BAIRRO"_s, u"Centro"_s},
                                           {u"CEP"_s, u"78000-000"_s},
                                           {u"FONE"_s, u"1"_s},
                                           {u"CELULAR"_s, u"2"_s},
                                           {u"EMAIL"_s, u"b@x.br"_s}})
            digitar(*t, campo, valor);
        clicar(*t, B::Confirmar);
        QCOMPARE(m_a->textos(), QStringList{esperado});
    }

    void periodoSemBensAbreConsultaSemEle()
    {
        // A mayor's period does not carry asset declarations: its code opens the lookup, which
        // lists only the periods of the kinds that do.
        auto t = m_a->abrir<TFrmRespBem>();
        clicar(*t, B::Incluir);
        QStringList listados;
        // The callback runs for each modal window. For the lookup it records the CODIGO of every
        // listed row and rejects, so the typed code is not replaced and the test goes on.
        VigiaModal vigia([&](QWidget *w) {
            if (auto *j = qobject_cast<JanelaConsulta *>(w)) {
                for (int i = 0; i < j->dados().recordCount(); ++i)
                    listados << j->dados().row(i).asString(u"CODIGO");
                j->reject();
            }
        });
        // Typing the mayor's code and then moving the focus runs the field's exit check, which
        // opens the lookup.
        digitar(*t, u"CODATIV"_s, QString::number(m_periodoPrefeito));
        t->controle(u"DATA_DECL"_s)->setFocus();
        // QTRY_COMPARE polls, since the lookup may open only once the focus change is processed by
        // the event loop.
        QTRY_COMPARE(vigia.abertas(), 1);
        // Only the secretary's period (kind 03) is listed; the mayor's (kind 01) is left out.
        QCOMPARE(listados, QStringList{QString::number(m_periodoSecretario)});

        // The secretary's period is accepted without a lookup.
        digitar(*t, u"CODATIV"_s, QString::number(m_periodoSecretario));
        t->controle(u"DATA_DECL"_s)->setFocus();
        // Gives the event loop time to open a lookup if the exit check wanted one; the count must
        // stay 1.
        QTest::qWait(50);
        QCOMPARE(vigia.abertas(), 1);
    }
};

// The asset screen over a generation frame's database: what is typed reaches the court's file.
class TstResponsaveisGeracao : public QObject
{
    Q_OBJECT

private slots:
    // Runs on AmbienteGeracao's own database, so the rows of TstResponsaveis do not reach it; a
    // secretary's period with the fixed code 5 is inserted here.
    void cartorioChegaAoArquivo()
    {
        AmbienteGeracao ag;
        QVERIFY(ag.valido());
        QVERIFY(ag.executar(u"INSERT INTO TCEMT_RESP (PESS_MATRICULA, NOME) VALUES ('M001', 'Ana')"_s));
        QVERIFY(ag.executar(
            u"INSERT INTO TCEMT_RESPATIV (CODIGO, PESS_MATRICULA, TIPO_RESP, TIPO_ATIV, DATA_REF, "
            u"ORG_CODIGO, ORDENADOR) VALUES (5, 'M001', '03', '1', '2013-03-01', '02', 'NÃO')"_s));
        // The screen uses the generation environment's data module and message sink, with the
        // reference folder as the court's folder.
        ContextoTelas ctx{ag.dm, ag.msgs, [] { return referencia(); }};
        auto t = AmbienteTelas::mostrar(std::make_unique<TFrmRespBem>(ctx));
        clicar(*t, B::Incluir);
        digitar(*t, u"CODATIV"_s, u"5"_s);
        digitar(*t, u"DATA_DECL"_s, u"05032013"_s);
        digitar(*t, u"COMPL_BEM"_s, u"Casa"_s);
        digitar(*t, u"TIPO_BEM"_s, u"1"_s);
        digitar(*t, u"REG_CARTORIO"_s, u"R-123"_s);
        digitar(*t, u"CARTORIO"_s, u"1º Ofício de Cuiabá"_s);
        digitar(*t, u"ENDERECO"_s, u"Av. Central, 10"_s);
        digitar(*t, u"VALOR"_s, u"250000,00"_s);
        clicar(*t, B::Confirmar);
        QVERIFY(!t->editando());
        // The screen is destroyed before generating, so the file is built after the saved row is
        // in the database.
        t.reset();

        // gerarELer generates the named file and reads it back; the one asset typed above must be
        // its only record, with the three registry-office fields as typed.
        const DataSet ds = ag.gerarELer("RESPONSAVEL_DECLARACAO_BEM");
        QCOMPARE(ds.recordCount(), 1);
        QCOMPARE(ds.row(0).asString(u"RDB_Cartorio"), u"1º Ofício de Cuiabá"_s);
        QCOMPARE(ds.row(0).asString(u"RDB_NumRegistroCartorio"), u"R-123"_s);
        QCOMPARE(ds.row(0).asString(u"RDB_EnderecoCartorio"), u"Av. Central, 10"_s);
    }
};

// Sets the offscreen platform before QApplication exists, so the screens need no display. The two
// test objects run one after the other with the same arguments, each destroyed by its scope before
// the next runs; OR-ing their results makes any failure a nonzero exit.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int r = 0;
    {
        TstResponsaveis t;
        r |= QTest::qExec(&t, argc, argv);
    }
    {
        TstResponsaveisGeracao t;
        r |= QTest::qExec(&t, argc, argv);
    }
    return r;
}

#include "tst_responsaveis.moc"
