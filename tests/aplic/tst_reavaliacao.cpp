// The assets' commissions and acts on a real embedded database: the revaluation and inventory
// commissions with their members and documents, the revaluation and depreciation acts with their
// items (movable goods and real estate), and the yearly inventory. Generated files are read back
// field by field.

#include "aplic/Aplic2013.h"
#include "aplic/Geradores.h"
#include "aplic/Grupos.h"
#include "support/AmbienteGeracao.h"

#include <QDate>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Exercises the generation of the asset commission, revaluation, depreciation and inventory files
// against a live database held by AmbienteGeracao. Each test slot starts from init, which empties
// the four asset tables and resets the run state. It then inserts rows through the small helpers,
// adjusts the run object g (entity, group, month) and calls gerarELer. The generated rows are
// compared column by column, and the run's log lines for that file are compared too. Most slots
// first load the shared fixture from atos, so their expected values all derive from its amounts
// and dates.
const char *const kTabelas[] = {"PT_MOVBEM", "PT_CADPAT", "PT_MEMBRO_COM_REAV", "PT_COMISSAO_REAV"};

// A null QVariant typed as QString; passing it as a column value stores NULL, as in a movement
// with no commission or a member with no matrícula.
const QVariant kNulo{QMetaType::fromType<QString>()};

// The RESOLVER field expected on the inventory error line when an acquisition has no commission.
const QString kResolverInventario =
    u"Módulo Patrimonio > Menu Tabelas > Cadastro de Comissão > Deverá haver pelo menos uma comissão "
    u"cadastrada com sua portaria."_s;

} // namespace

class TstReavaliacao : public QObject
{
    Q_OBJECT

    std::unique_ptr<AmbienteGeracao> m_amb;
    // Not owned; it points into m_amb and is reread in init after novoFrame, so each test works on
    // the object current after that call.
    Aplic2013 *g = nullptr;

    // Returns whether the statement ran; values bind to the statement's ? placeholders in order.
    bool exec(const QString &sql, const QVariantList &valores = {}) { return m_amb->executar(sql, valores); }
    bool inserir(const char *tabela, const QVariantMap &valores) { return m_amb->inserir(tabela, valores); }

    // Inserts one commission keyed by codigo; the portaria text and its date feed the NumPortaria
    // and DataPortaria columns of every file checked here.
    bool comissao(int codigo, const QVariant &portaria, const QDate &data)
    {
        return inserir(
            "PT_COMISSAO_REAV",
            {{u"CODIGO_COM"_s, codigo}, {u"PORTARIA_COM"_s, portaria}, {u"DTPORTARIA_COM"_s, data}});
    }

    // Links one member to a commission by its code; a kNulo matrícula stores NULL.
    bool membro(int comissao, const QVariant &matricula)
    {
        return inserir("PT_MEMBRO_COM_REAV", {{u"CODIGO_COM_MEM"_s, comissao}, {u"MATRIC_MEM"_s, matricula}});
    }

    // The description is built from the plate, and the origin is fixed to "C". In the expected
    // rows, an asset's number is its group followed by the digits of its plate, padded to twenty:
    // group 12 and plate 345 give 00000000000000012345, and group 7 with plate "A-9" gives ...79.
    bool bem(int codigo, int empresa, int grupo, const QString &chapa, const QString &conta,
             const QDate &aquisicao)
    {
        return inserir("PT_CADPAT", {{u"CODIGO_PAT"_s, codigo},
                                     {u"EMPRESA_PAT"_s, empresa},
                                     {u"CODIGO_GRU_PAT"_s, grupo},
                                     {u"CHAPA_PAT"_s, chapa},
                                     {u"DISCR_PAT"_s, QString(u"BEM "_s + chapa)},
                                     {u"BALCO_PAT"_s, conta},
                                     {u"ORIG_PAT"_s, u"C"_s},
                                     {u"DATAE_PAT"_s, aquisicao}});
    }

    // The value is passed as text, and its sign distinguishes an increase from a decrease.
    // comissao accepts kNulo for a movement tied to no commission.
    bool movimento(int bem, const char *tipo, const QString &valor, const QDate &data,
                   const QVariant &comissao)
    {
        return inserir("PT_MOVBEM", {{u"CODIGO_PAT_MOV"_s, bem},
                                     {u"TIPO_MOV"_s, QString::fromLatin1(tipo)},
                                     {u"VALOR_MOV"_s, valor},
                                     {u"DATA_MOV"_s, data},
                                     {u"CODIGO_COM_MOV"_s, comissao}});
    }

    /// The log lines of a file, without the file's name: "STATUS|REGISTRO|DESCRICAO|RESOLVER".
    QStringList log(const char *tipo) const
    {
        // Example: a line "ADVERTENCIA|REAVALIACAO_BENS.XML|1|...|..." kept for tipo
        // "REAVALIACAO_BENS" becomes "ADVERTENCIA|1|...|...". Lines of other files are dropped,
        // and the order of the log is kept.
        QStringList r;
        const QString arquivo = QString::fromLatin1(tipo) + u".XML"_s;
        for (const QString &l : m_amb->log()) {
            QStringList p = l.split(u'|');
            if (p.value(1) == arquivo) {
                p.removeAt(1);
                r << p.join(u'|');
            }
        }
        return r;
    }

    /// The fixture of the acts: commissions of January 2013 (portaria 7), of March 2013 (portaria
    /// "Port. 22-A") and of 2012 (portaria 15); a movable asset (group 12, plate 345) and a real
    /// estate of entity 1 revalued in March under portaria 7, and a movable asset of entity 2.
    void atos()
    {
        QVERIFY(comissao(1, u"7"_s, QDate(2013, 1, 15)));
        QVERIFY(comissao(2, u"Port. 22-A"_s, QDate(2013, 3, 20)));
        QVERIFY(comissao(3, u"15"_s, QDate(2012, 11, 10)));
        QVERIFY(bem(1, 1, 12, u"345"_s, u"331101000"_s, QDate(2013, 2, 10)));
        QVERIFY(bem(2, 1, 7, u"A-9"_s, u"331201000"_s, QDate(2010, 5, 1)));
        QVERIFY(bem(3, 2, 3, u"1"_s, u"331101000"_s, QDate(2011, 5, 1)));
        // The acquisition has no commission; the four March revaluations of this asset (+150, −40,
        // −10, 0) give one item each, and its decreases sum to 50.
        QVERIFY(movimento(1, "A", u"1000.00"_s, QDate(2013, 2, 10), kNulo));
        QVERIFY(movimento(1, "R", u"150.00"_s, QDate(2013, 3, 1), 1));
        QVERIFY(movimento(1, "R", u"-40.00"_s, QDate(2013, 3, 2), 1));
        QVERIFY(movimento(1, "R", u"-10.00"_s, QDate(2013, 3, 3), 1));
        QVERIFY(movimento(1, "R", u"0.00"_s, QDate(2013, 3, 4), 1));
        // The real estate, account 3312..., revalued down by 150 under portaria 7.
        QVERIFY(movimento(2, "R", u"-150.00"_s, QDate(2013, 3, 5), 1));
        // Entity 2's only movement; it appears only when the run's entity is 2 or 0.
        QVERIFY(movimento(3, "R", u"-5.00"_s, QDate(2013, 3, 6), 1));
        // Another month: never in the March files.
        QVERIFY(movimento(1, "R", u"-99.00"_s, QDate(2013, 4, 1), 2));
    }

private slots:
    void initTestCase()
    {
        // Built once for the whole class; every slot reuses this database connection.
        m_amb = std::make_unique<AmbienteGeracao>();
        QVERIFY(m_amb->valido());
    }

    void init()
    {
        // Deletes run in kTabelas order: movements, assets, members, then commissions. Rows that
        // carry another table's code are removed before the table that code points at.
        for (const char *t : kTabelas)
            QVERIFY(exec(u"DELETE FROM "_s + QString::fromLatin1(t)));
        QVERIFY(exec(u"UPDATE CADCLI SET MEXER = 2013"_s));
        // Clears every ordenador, so only depreciacao, which sets it explicitly, runs with one.
        QVERIFY(exec(u"UPDATE TABEMPRESA SET MATR_ORDENA = NULL"_s));
        m_amb->novoFrame();
        g = m_amb->g.get();
    }

    void cleanupTestCase() { m_amb.reset(); }

    // ------------------------------------------------------------------------ commissions

    void comissoes_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<Grupos::Grupo>("grupo");
        QTest::addColumn<QString>("mes");
        QTest::addColumn<QString>("pdfPresente"); // a document the user placed in the folder
        QTest::addColumn<QStringList>("esperado");
        QTest::addColumn<QStringList>("avisos");

        const QString semPdf = u"ADVERTENCIA|%1|Indicativo: Arquivo %2 não encontrado|Portaria n.º %3"_s;
        // March's only commission is number 2: the digits of "Port. 22-A" become 00000000022,
        // followed by the year of its date. The PDF is numbered by the record's position, 00001.
        QTest::newRow("reavaliação, mensal: o ato do mês, documento pela linha")
            << u"COMISSAO_REAVALIACAO_BENS"_s << Grupos::Grupo::Mensal << u"03"_s << QString()
            << QStringList{u"00000000022/2013|20/03/2013|CMRVBENS_201303_00001.PDF"_s}
            << QStringList{semPdf.arg(u"1"_s, u"CMRVBENS_201303_00001.PDF"_s, u"Port. 22-A"_s)};
        // The initial load takes commissions of years before the run's year, here the 2012 one,
        // and names the file with month 99.
        QTest::newRow("reavaliação, carga inicial: atos de anos anteriores, mês 99")
            << u"COMISSAO_REAVALIACAO_BENS"_s << Grupos::Grupo::CargaInicial << QString() << QString()
            << QStringList{u"00000000015/2012|10/11/2012|CMRVBENS_201399_00001.PDF"_s}
            << QStringList{semPdf.arg(u"1"_s, u"CMRVBENS_201399_00001.PDF"_s, u"15"_s)};
        // With the expected PDF already present, the log for this file stays empty.
        QTest::newRow("reavaliação: documento presente, sem aviso")
            << u"COMISSAO_REAVALIACAO_BENS"_s << Grupos::Grupo::Mensal << u"01"_s
            << u"CMRVBENS_201301_00001.PDF"_s
            << QStringList{u"00000000007/2013|15/01/2013|CMRVBENS_201301_00001.PDF"_s} << QStringList{};
        // The inventory commission's document is named after its portaria.
        QTest::newRow("inventário, mensal: documento pela portaria")
            << u"COMISSAO_INV_BENS_MOVEIS"_s << Grupos::Grupo::Mensal << u"01"_s << QString()
            << QStringList{u"00000000007/2013|15/01/2013|CMINV_201301_00007.PDF"_s}
            << QStringList{u"ADVERTENCIA|1|Indicativo: Crie ou altere Arquivo CMINV_201301_00007.PDF confome "
                           u"solicitado pelo Aplic|Portaria n.º 7"_s};
        // Only the digits of "Port. 22-A" survive in the name: CMINV_201303_00022.PDF.
        QTest::newRow("inventário: portaria com letras, só os dígitos")
            << u"COMISSAO_INV_BENS_MOVEIS"_s << Grupos::Grupo::Mensal << u"03"_s
            << u"CMINV_201303_00022.PDF"_s
            << QStringList{u"00000000022/2013|20/03/2013|CMINV_201303_00022.PDF"_s} << QStringList{};
        QTest::newRow("inventário, carga inicial")
            << u"COMISSAO_INV_BENS_MOVEIS"_s << Grupos::Grupo::CargaInicial << QString()
            << u"CMINV_201399_00015.PDF"_s
            << QStringList{u"00000000015/2012|10/11/2012|CMINV_201399_00015.PDF"_s} << QStringList{};
    }

    void comissoes()
    {
        QFETCH(QString, tipo);
        QFETCH(Grupos::Grupo, grupo);
        QFETCH(QString, mes);
        QFETCH(QString, pdfPresente);
        QFETCH(QStringList, esperado);
        QFETCH(QStringList, avisos);
        atos();
        // The commissions belong to no entity: the run's entity does not filter them.
        g->Entidade = u"2"_s;
        // An empty month leaves the choice of period to the group, as the initial-load rows do.
        m_amb->grupo(grupo, mes);
        if (!pdfPresente.isEmpty())
            m_amb->pdf(pdfPresente);
        const QByteArray t = tipo.toLatin1();
        const DataSet ds = m_amb->gerarELer(t.constData());
        // The two commission files use different column prefixes, so the compared columns follow
        // the file type.
        const QString prefixo = tipo.startsWith(u"COMISSAO_INV"_s) ? u"CMINV"_s : u"CMRVBENS"_s;
        QCOMPARE(AmbienteGeracao::linhas(ds, {prefixo + u"_NumPortaria"_s, prefixo + u"_DataPortaria"_s,
                                              prefixo + u"_NomeArqPDF"_s}),
                 esperado);
        QCOMPARE(log(t.constData()), avisos);
        QCOMPARE(g->ErrosGeral, 0);
    }

    void membros_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QStringList>("campos");
        QTest::addColumn<QStringList>("esperado");
        QTest::addColumn<QStringList>("vazios");
        // The null matrícula sorts first and yields an empty field; "M-123" keeps only its digits,
        // padded to ten.
        QTest::newRow("reavaliação: matrícula com dez dígitos, vazia quando não há")
            << u"MEMBRO_COMISSAO_REAVALIAC_BENS"_s
            << QStringList{u"CMRVBENS_NumPortaria"_s, u"PESS_Matricula"_s}
            << QStringList{u"00000000022/2013|"_s, u"00000000022/2013|0000000123"_s}
            << QStringList{u"CMRVBENS_IdentificBeneficiado"_s, u"CMRVBENS_IdentificTipo"_s};
        // Here the matrícula goes out unchanged, and INV_DataInicio is the date of commission 2's
        // portaria.
        QTest::newRow("inventário: matrícula como está, data do ato")
            << u"MEMBRO_INVENTARIO_BENS_MOVEIS"_s
            << QStringList{u"CMINV_NumPortaria"_s, u"MIBM_IdentificMembro"_s, u"INV_DataInicio"_s}
            << QStringList{u"00000000022/2013||20/03/2013"_s, u"00000000022/2013|M-123|20/03/2013"_s}
            << QStringList{u"MIBM_IdentificTipo"_s};
    }

    void membros()
    {
        QFETCH(QString, tipo);
        QFETCH(QStringList, campos);
        QFETCH(QStringList, esperado);
        QFETCH(QStringList, vazios);
        atos();
        QVERIFY(membro(2, u"M-123"_s));
        QVERIFY(membro(2, kNulo));
        QVERIFY(membro(1, u"555"_s)); // January's commission: not in March
        // Entity 3 owns no row here, yet both members of March's commission are still output.
        g->Entidade = u"3"_s;
        const QByteArray t = tipo.toLatin1();
        const DataSet ds = m_amb->gerarELer(t.constData());
        QCOMPARE(AmbienteGeracao::linhas(ds, campos), esperado);
        // Each listed column must be empty on both member rows.
        for (const QString &c : vazios)
            QCOMPARE(AmbienteGeracao::coluna(ds, c.toLatin1().constData()),
                     (QStringList{QString(), QString()}));
        QCOMPARE(g->ErrosGeral, 0);
    }

    // ------------------------------------------------------------------------ revaluation

    void reavaliacao()
    {
        atos();
        const DataSet ds = m_amb->gerarELer("REAVALIACAO_BENS");
        // One record per act and asset class of the run's entity: real estate '1', movable '2';
        // the movable asset of entity 2 is left out.
        QCOMPARE(AmbienteGeracao::linhas(ds, {u"CMRVBENS_NumPortaria"_s, u"RVBENS_Data"_s, u"RVBENS_Tipo"_s,
                                              u"RVBENS_NomeArqPDF"_s}),
                 (QStringList{u"00000000007/2013|15/01/2013|1|RVBENS_201303_00001.PDF"_s,
                              u"00000000007/2013|15/01/2013|2|RVBENS_201303_00002.PDF"_s}));
        const QString aviso =
            u"ADVERTENCIA|%1|Indicativo: Arquivo RVBENS_201303_%2.PDF não encontrado|Portaria n.º 7"_s;
        // Each record gets a missing-PDF warning whose REGISTRO matches the number in the file
        // name.
        QCOMPARE(log("REAVALIACAO_BENS"),
                 (QStringList{aviso.arg(u"1"_s, u"00001"_s), aviso.arg(u"2"_s, u"00002"_s)}));
    }

    void itens_data()
    {
        QTest::addColumn<QString>("entidade");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QStringList>("campos");
        QTest::addColumn<QStringList>("esperado");
        const QStringList movel{u"RVBENS_NumPortaria"_s, u"MOV_NumRP"_s,    u"RVBENS_Data"_s,
                                u"RVBENS_Tipo"_s,        u"IRVMOV_Valor"_s, u"IRVMOV_ResultadoAvaliacao"_s};
        const QStringList imovel{u"RVBENS_NumPortaria"_s, u"IMOV_Matricula"_s,
                                 u"RVBENS_Data"_s,        u"RVBENS_Tipo"_s,
                                 u"IRVIMOV_Valor"_s,      u"IRVIMOV_ResultadoAvaliacao"_s};
        const QString ato = u"00000000007/2013|"_s;
        // The asset number of asset 1, then the date of portaria 7 and type 2 for movable goods.
        const QString bem1 = u"00000000000000012345|15/01/2013|2|"_s;
        // Each movement, its value without sign and the sign as the result.
        QTest::newRow("reavaliação de móveis: uma linha por movimento")
            << u"1"_s << u"ITEM_REAVALIACAO_BENS_MOVEIS"_s << movel
            << QStringList{ato + bem1 + u"150.00|1"_s, ato + bem1 + u"40.00|2"_s, ato + bem1 + u"10.00|2"_s,
                           ato + bem1 + u"0.00|3"_s};
        // Entity "0" lifts the entity filter: entity 2's asset (group 3, plate 1, so ...31) joins
        // with 5.00. The April movement still stays out.
        QTest::newRow("reavaliação de móveis: todas as entidades")
            << u"0"_s << u"ITEM_REAVALIACAO_BENS_MOVEIS"_s << QStringList{u"MOV_NumRP"_s, u"IRVMOV_Valor"_s}
            << QStringList{u"00000000000000012345|150.00"_s, u"00000000000000012345|40.00"_s,
                           u"00000000000000012345|10.00"_s, u"00000000000000012345|0.00"_s,
                           u"00000000000000000031|5.00"_s};
        // Only asset 2 carries account 331201000, and its −150 becomes 150.00 with result 2.
        QTest::newRow("reavaliação de imóveis: só a conta 3312")
            << u"1"_s << u"ITEM_REAVALIACAO_BENS_IMOVEIS"_s << imovel
            << QStringList{ato + u"00000000000000000079|15/01/2013|1|150.00|2"_s};
        // Only the decreases, summed per act and asset.
        QTest::newRow("depreciação de móveis: soma das baixas de valor")
            << u"1"_s << u"ITEM_DEPRECIACAO_BENS_MOVEIS"_s
            << QStringList{u"DPMOV_NumPortaria"_s, u"MOV_NumRP"_s, u"IDPMOV_Valor"_s}
            << QStringList{ato + u"00000000000000012345|50.00"_s};
        QTest::newRow("depreciação de imóveis")
            << u"1"_s << u"ITEM_DEPRECIACAO_BENS_IMOVEIS"_s
            << QStringList{u"DPIMOV_NumPortaria"_s, u"IMOV_Matricula"_s, u"IDPIMOV_Valor"_s}
            << QStringList{ato + u"00000000000000000079|150.00"_s};
        QTest::newRow("depreciação de móveis da entidade 2")
            << u"2"_s << u"ITEM_DEPRECIACAO_BENS_MOVEIS"_s
            << QStringList{u"DPMOV_NumPortaria"_s, u"MOV_NumRP"_s, u"IDPMOV_Valor"_s}
            << QStringList{ato + u"00000000000000000031|5.00"_s};
    }

    void itens()
    {
        QFETCH(QString, entidade);
        QFETCH(QString, tipo);
        QFETCH(QStringList, campos);
        QFETCH(QStringList, esperado);
        atos();
        g->Entidade = entidade;
        const QByteArray t = tipo.toLatin1();
        const DataSet ds = m_amb->gerarELer(t.constData());
        QCOMPARE(AmbienteGeracao::linhas(ds, campos), esperado);
        QCOMPARE(g->ErrosGeral, 0);
        // A file that yields rows must also end in the Gerado state.
        QCOMPARE(m_amb->ultimaLinha().estado, EstadoArquivo::Gerado);
    }

    // ----------------------------------------------------------------------- depreciation

    void depreciacao_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QVariant>("ordenador");
        QTest::addColumn<QStringList>("esperado");
        QTest::addColumn<QStringList>("mensagens");
        const QStringList pdfMovel{u"ADVERTENCIA|1|Indicativo: Arquivo DPMOV_201303_00001.PDF não "
                                   u"encontrado|Portaria n.º 7"_s};
        const QString pdfImovel =
            u"ADVERTENCIA|1|Indicativo: Arquivo DPIMOV_201303_00001.PDF não encontrado|Portaria n.º 7"_s;
        // The ordenador keeps only its digits, padded to ten, so "45" and "M45" both give
        // 0000000045.
        QTest::newRow("móveis com ordenador")
            << u"DEPRECIACAO_BENS_MOVEIS"_s << QVariant(u"45"_s)
            << QStringList{u"00000000007/2013|15/01/2013|15/01/2013|0000000045|15/01/2013|DPMOV_201303_00001.PDF"_s}
            << pdfMovel;
        // A movable act without an ordenador still generates, with PESS_Matricula empty and only
        // the PDF warning logged.
        QTest::newRow("móveis sem ordenador: sem erro")
            << u"DEPRECIACAO_BENS_MOVEIS"_s << kNulo
            << QStringList{u"00000000007/2013|15/01/2013|15/01/2013||15/01/2013|DPMOV_201303_00001.PDF"_s}
            << pdfMovel;
        QTest::newRow("imóveis com ordenador")
            << u"DEPRECIACAO_BENS_IMOVEIS"_s << QVariant(u"M45"_s)
            << QStringList{u"00000000007/2013|15/01/2013|15/01/2013|0000000045|15/01/2013|DPIMOV_201303_00001.PDF"_s}
            << QStringList{pdfImovel};
        // For real estate, a missing ordenador is an error for company 1, and no row is read back.
        QTest::newRow("imóveis sem ordenador: erro")
            << u"DEPRECIACAO_BENS_IMOVEIS"_s << kNulo << QStringList{}
            << QStringList{pdfImovel,
                           u"ERRO|1|Matricula do Ordenador de Despesa não Informado. Empresa: 1|Módulo "
                           u"TCE-MT > Configurações > Entidade"_s};
    }

    void depreciacao()
    {
        QFETCH(QString, tipo);
        QFETCH(QVariant, ordenador);
        QFETCH(QStringList, esperado);
        QFETCH(QStringList, mensagens);
        atos();
        // The ordenador is bound as a parameter, so kNulo writes NULL into MATR_ORDENA.
        QVERIFY(exec(u"UPDATE TABEMPRESA SET MATR_ORDENA = ? WHERE EMPRESA = 1"_s, {ordenador}));
        // An increase alone makes no depreciation act.
        QVERIFY(bem(4, 1, 9, u"9"_s, u"331101000"_s, QDate(2012, 1, 1)));
        // Commission 2's only March movement is this increase, so portaria 22 must not appear as a
        // depreciation act.
        QVERIFY(movimento(4, "R", u"20.00"_s, QDate(2013, 3, 9), 2));
        const QByteArray t = tipo.toLatin1();
        const DataSet ds = m_amb->gerarELer(t.constData());
        // Column prefixes differ for real estate and movable goods, as in the file types' names.
        const QString p = tipo.contains(u"IMOVEIS"_s) ? u"DPIMOV"_s : u"DPMOV"_s;
        QCOMPARE(AmbienteGeracao::linhas(ds, {p + u"_NumPortaria"_s, p + u"_DataPortaria"_s, p + u"_Data"_s,
                                              u"PESS_Matricula"_s, p + u"_DataAutorizacao"_s,
                                              p + u"_NomeArqPDF"_s}),
                 esperado);
        QCOMPARE(log(t.constData()), mensagens);
    }

    // -------------------------------------------------------------------------- inventory

    void inventario_data()
    {
        QTest::addColumn<QString>("mes");
        QTest::addColumn<bool>("comComissao"); // the acquisitions name the inventory commission
        QTest::addColumn<QStringList>("esperado");
        QTest::addColumn<QStringList>("erros");
        // The period runs from the first to the last day of the run's year. The PDF name is INV_
        // followed by the raw portaria.
        const QString inv7 = u"00000000007/2013|01/01/2013|31/12/2013|%1|INV_7.PDF"_s;
        // Every movement of the assets acquired up to the month counts, whatever its date.
        const QString inv22 = u"00000000022/2013|01/01/2013|31/12/2013|-99.00|INV_Port. 22-A.PDF"_s;
        // Without the update, asset 1's acquisition has no commission, so its group has an empty
        // portaria and no rows are read back.
        QTest::newRow("aquisição sem comissão: portaria vazia é erro, arquivo retido")
            << u"03"_s << false << QStringList{}
            << QStringList{u"ERRO|1|Numero da Portaria não pode ser vazia.|"_s + kResolverInventario};
        // Asset 1 under commission 1: 1000 + 150 − 40 − 10 + 0 = 1100.00. Asset 6, acquired in
        // 2012, and the older assets 2 and 3 are left out.
        QTest::newRow("março: bens adquiridos no ano até março")
            << u"03"_s << true << QStringList{inv7.arg(u"1100.00"_s), inv22} << QStringList{};
        // Asset 5's acquisition of 10 April adds 300: 1100 + 300 = 1400.00.
        QTest::newRow("abril: entra o bem adquirido em abril")
            << u"04"_s << true << QStringList{inv7.arg(u"1400.00"_s), inv22} << QStringList{};
        // Asset 1 was acquired in February, so by the end of January no asset of the year exists.
        QTest::newRow("janeiro: nenhum bem adquirido até o mês")
            << u"01"_s << true << QStringList{} << QStringList{};
    }

    void inventario()
    {
        QFETCH(QString, mes);
        QFETCH(bool, comComissao);
        QFETCH(QStringList, esperado);
        QFETCH(QStringList, erros);
        atos();
        // One asset acquired after March and one from the previous year test the acquisition
        // window at both ends.
        QVERIFY(bem(5, 1, 5, u"5"_s, u"331101000"_s, QDate(2013, 4, 10)));
        QVERIFY(movimento(5, "A", u"300.00"_s, QDate(2013, 4, 10), kNulo));
        QVERIFY(bem(6, 1, 6, u"6"_s, u"331101000"_s, QDate(2012, 4, 10)));
        QVERIFY(movimento(6, "A", u"500.00"_s, QDate(2012, 4, 10), kNulo));
        if (comComissao)
            QVERIFY(exec(u"UPDATE PT_MOVBEM SET CODIGO_COM_MOV = 1 WHERE TIPO_MOV = 'A'"_s));
        m_amb->grupo(Grupos::Grupo::Mensal, mes);
        const DataSet ds = m_amb->gerarELer("INVENTARIO_BENS_MOVEIS");
        QCOMPARE(
            AmbienteGeracao::linhas(ds, {u"CMINV_NumPortaria"_s, u"INV_DataInicio"_s, u"INV_DataConclusao"_s,
                                         u"INV_ValTotal"_s, u"INV_NomeArqPDF"_s}),
            esperado);
        QCOMPARE(log("INVENTARIO_BENS_MOVEIS"), erros);
    }
};

// The test class is declared in this .cpp, so its meta-object code comes from the moc file
// included below. The macro runs the slots without a GUI application.
QTEST_GUILESS_MAIN(TstReavaliacao)
#include "tst_reavaliacao.moc"
