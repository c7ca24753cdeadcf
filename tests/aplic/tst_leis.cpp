// The laws, the decrees, the pay-plan laws and the fiscal-responsibility files (public hearings,
// impact estimates, publications of the fiscal reports, the disbursement schedule), on real rows.

#include "aplic/Aplic2013.h"
#include "aplic/Grupos.h"
#include "shell/Decimal.h"
#include "support/AmbienteGeracao.h"

#include <QDate>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A QVariant typed as QString but given no value. It is bound where a row is to have no law, no
// law date or no publication vehicle.
const QVariant kNulo = QVariant(QMetaType(QMetaType::QString));
// Every law and publication row is written with this vehicle, so expected rows end with it.
const QString kVeiculo = u"DIÁRIO OFICIAL DOS MUNICÍPIOS"_s;
// The suffix of each ERRO line about a law, copied exactly with its spacing, because log lines are
// compared as whole strings.
const QString kResolverLei = u"Módulo   TCE - MT > Lançamento Manual > Lei "_s;

/// The generation frame with the rows these files read.
struct Ambiente : AmbienteGeracao
{
    /// A law of the law table: sphere, nature, approval and publication (two days later).
    bool lei(int empresa, int numero, const QString &esfera, const QString &natureza, const QDate &aprovacao,
             const QString &altera = u"N"_s)
    {
        // The publication date is always the approval date plus two days. Approval 04/05/2010
        // gives 06/05/2010, the seventh column of the "carga inicial" row.
        return executar(
            u"INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, ESFERA, NATUREZA, DATAAPROVACAO, "
            "LEI_ALTERA, LEI_DATAPUBLICACAO, LEI_VEICCOMUNICACAO) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
            {empresa, numero, esfera, natureza, aprovacao, altera, aprovacao.addDays(2), kVeiculo});
    }
    // Budget parameters: the budget law's number and date, and where it was published. In the
    // decree rows, the expected vehicle column equals the value bound here, and binding kNulo
    // leads to the DECR_VeicComunicacao error.
    bool paramorc(const QString &lei, const QDate &dtlei, const QVariant &veiculo)
    {
        return executar(u"INSERT INTO PARAMORC (LEI, DTLEI, PERCE, LOCAL_PUBLICACAO) VALUES (?, ?, 20, ?)"_s,
                        {lei, dtlei, veiculo});
    }
    // A decree with an optional law and law date. kNulo for both leaves the decree with no law of
    // its own.
    bool decreto(int numero, const QDate &data, const QVariant &lei, const QVariant &dataLei)
    {
        return executar(u"INSERT INTO CADDECRETO (DECRETO, DTLAN, LEI, DTLEI) VALUES (?, ?, ?, ?)"_s,
                        {numero, data, lei, dataLei});
    }
    // A registered allocation of the given entity, with a fixed classification and DOTAC 0, which
    // alteracao rows refer to by its number.
    bool ficha(int numero, int empresa)
    {
        return executar(
            u"INSERT INTO DESDIS (FICHA, EMPRESA, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, "
            "PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, EXTRA, DOTAC) VALUES (?, ?, "
            "'02', '01', '12', '361', '0005', '1001', '3', '3', '90', '30', '00', 'N', 0)"_s,
            {numero, empresa});
    }
    // One change to an allocation made by a decree. A decree with no such row is left out of the
    // output.
    bool alteracao(int ficha, const QDate &data, int decreto, const QString &valor)
    {
        return executar(u"INSERT INTO DESALD (FICHA, DTLAN, DECRETO, VALOR, IE) VALUES (?, ?, ?, ?, 1)"_s,
                        {ficha, data, decreto, valor});
    }
    /// An allocation of the approved budget: organ 02, unit 01, function 12, sub-function 361,
    /// programme 0005, action 1001, expenditure 3.3.90.<elemento>.00.
    bool orcada(int ficha, int empresa, const QString &elemento, const QString &dotac)
    {
        // The approved allocation that the disbursement schedule divides into months. Rows sharing
        // this classification are summed before dividing.
        return executar(
            u"INSERT INTO DESORC (FICHA, EMPRESA, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, "
            "PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, DOTAC) VALUES (?, ?, '02', "
            "'01', '12', '361', '0005', '1001', '3', '3', '90', ?, '00', ?)"_s,
            {ficha, empresa, elemento, dotac});
    }
    /// The text of a warning about a document missing from the group's folder.
    QString pasta() const { return g->Caminho + g->Pasta; }
};

// An unparsable text becomes a fixed negative value instead of being skipped, so the sum check in
// cronograma fails on it.
Decimal decimal(const QString &texto)
{
    return Decimal::deNumero(texto).value_or(Decimal(-999999, 0));
}

} // namespace

// Each test builds a fresh Ambiente, inserts rows, optionally picks a group and month, generates
// one type, and compares the log and the written records.
class TstLeis : public QObject
{
    Q_OBJECT

private slots:
    // Column "grupo" is the group, "mes" the month for Mensal, "comPdf" whether the law's document
    // is placed in the folder, "esperado" the records written and "log" the lines logged.
    void lei_data()
    {
        QTest::addColumn<Grupos::Grupo>("grupo");
        QTest::addColumn<QString>("mes");
        QTest::addColumn<bool>("comPdf");
        QTest::addColumn<QStringList>("esperado");
        QTest::addColumn<QStringList>("log");
        // The vehicle is the last column of each law that has a publication.
        const QString dou = u"|"_s + u"DIÁRIO OFICIAL DOS MUNICÍPIOS"_s;
        // The initial load: every law before the year but the budget's (nature 5); a federal law
        // carries neither nature, dates, publication nor document.
        QTest::newRow("carga inicial")
            << Grupos::Grupo::CargaInicial << QString() << false
            << QStringList{u"00010/2010|3|1|04/05/2010|N|LEI_201399_00001.PDF|06/05/2010"_s + dou,
                           u"00020/2012|1|||S|||"_s}
            << QStringList{u"ADVERTENCIA|LEI.XML|1|Arquivo <pasta>LEI_201399_00001.PDF referente a Lei n.º   "
                           "10 não encontrado|"_s};
        // Only law 30 (nature 5) is taken by the budget group. The document name's month part is
        // "00" here, "99" for the initial load and the run's month for Mensal.
        QTest::newRow("orçamento: só as de natureza 5")
            << Grupos::Grupo::Orcamento << QString() << false
            << QStringList{u"00030/2012|3|5|01/11/2012|S|LEI_201300_00001.PDF|03/11/2012"_s + dou}
            << QStringList{u"ADVERTENCIA|LEI.XML|1|Arquivo <pasta>LEI_201300_00001.PDF referente a Lei n.º   "
                           "30 não encontrado|"_s};
        // Law 50, of entity 2, is left out. With the document placed there is no warning.
        QTest::newRow("março com o documento na pasta")
            << Grupos::Grupo::Mensal << u"03"_s << true
            << QStringList{u"00040/2013|3|12|10/03/2013|N|LEI_201303_00001.PDF|12/03/2013"_s + dou}
            << QStringList();
        // No law was approved in April, so there are no records and nothing is logged.
        QTest::newRow("abril sem leis")
            << Grupos::Grupo::Mensal << u"04"_s << false << QStringList() << QStringList();
    }
    void lei()
    {
        QFETCH(Grupos::Grupo, grupo);
        QFETCH(QString, mes);
        QFETCH(bool, comPdf);
        QFETCH(QStringList, esperado);
        QFETCH(QStringList, log);
        Ambiente a;
        QVERIFY(a.g);
        QVERIFY(a.lei(1, 10, u"3-Municipal"_s, u"1-Lei Orgânica"_s, QDate(2010, 5, 4)));
        QVERIFY(a.lei(1, 20, u"1-Federal"_s, u"13-Regime Próprio"_s, QDate(2012, 6, 1), u"S"_s));
        QVERIFY(a.lei(1, 30, u"3-Municipal"_s, u"5-Abertura de Crédito"_s, QDate(2012, 11, 1), u"S"_s));
        QVERIFY(a.lei(1, 40, u"3-Municipal"_s, u"12-Criação de Conselho"_s, QDate(2013, 3, 10)));
        // Another entity's law of the same month is not the run's.
        QVERIFY(a.lei(2, 50, u"3-Municipal"_s, u"12-Criação de Conselho"_s, QDate(2013, 3, 11)));
        // Must come after the inserts and before pdf(), since the document's name carries the
        // month chosen here.
        a.grupo(grupo, mes);
        if (comPdf)
            a.pdf(u"LEI_2013"_s + mes + u"_00001.PDF"_s);
        QCOMPARE(a.gerar("LEI"), QString());
        // Replaces the placeholder in the fetched copy with the group's folder, which is only
        // known once the frame exists.
        QCOMPARE(a.log(), log.replaceInStrings(u"<pasta>"_s, a.pasta()));
        // Each record becomes its chosen columns joined by '|', in record order. A law number is
        // padded to five digits and followed by its approval year, as in "00010/2010".
        QCOMPARE(Ambiente::linhas(a.ler("LEI"), {u"LEI_Numero"_s, u"LEI_EsferaOrigem"_s, u"LEI_Natureza"_s,
                                                 u"LEI_DataAprovacao"_s, u"LEI_Altera"_s, u"LEI_NomeArqPDF"_s,
                                                 u"LEI_DataPublicacao"_s, u"LEI_VeicComunicacao"_s}),
                 esperado);
    }

    void leiNaturezaInvalida()
    {
        // A nature that is not a number is an error of its row: the run goes on, the file is withheld.
        Ambiente a;
        QVERIFY(a.g);
        // The part before '-' is the nature code, and "AB" is not a number.
        QVERIFY(a.lei(1, 40, u"3-Municipal"_s, u"AB-Outras"_s, QDate(2013, 3, 10)));
        // The document is placed, so the only logged line is the error.
        a.pdf(u"LEI_201303_00001.PDF"_s);
        QCOMPARE(a.gerar("LEI"), QString());
        QCOMPARE(a.log(), QStringList{u"ERRO|LEI.XML|1|Valor inválido para o campo LEI_Natureza: \"AB\"|"_s +
                                      kResolverLei});
        // One bad row withholds the whole file, even though gerar returns no error.
        QVERIFY(!a.existe("LEI"));
    }

    void decreto_data()
    {
        QTest::addColumn<Grupos::Grupo>("grupo");
        QTest::addColumn<QVariant>("veiculo");
        QTest::addColumn<bool>("lei999");
        QTest::addColumn<QStringList>("esperado");
        QTest::addColumn<QStringList>("log");
        // Every decree is expected with the budget parameters' vehicle, whichever law it names.
        const QVariant veiculo(kVeiculo);
        const QString aviso5 = u"ADVERTENCIA|DECRETO.XML|1|Arquivo <pasta>DECR_201399_00001.PDF referente ao "
                               "Decreto  5/2012 não encontrado|"_s;
        // Decree 5's only change is 0.00, and it is still written, so a zero change counts as a
        // change.
        QTest::newRow("carga inicial: decretos de antes do ano")
            << Grupos::Grupo::CargaInicial << veiculo << true
            << QStringList{u"00005/2012|00030/2012|18/12/2012|DECR_201399_00001.PDF|18/12/2012|"_s + kVeiculo}
            << QStringList{aviso5};
        // Decree 7 has no law of its own: the budget law's; it changed two allocations and is
        // written once. Decree 6 (entity 2's allocation) is not the run's.
        QTest::newRow("março")
            << Grupos::Grupo::Mensal << veiculo << true
            << QStringList{u"00007/2013|00150/2012|15/03/2013|DECR_201303_00001.PDF|15/03/2013|"_s + kVeiculo,
                           u"00008/2013|00999/2013|20/03/2013|DECR_201303_00002.PDF|20/03/2013|"_s + kVeiculo}
            << QStringList{u"ADVERTENCIA|DECRETO.XML|1|Arquivo <pasta>DECR_201303_00001.PDF referente ao "
                           "Decreto  7/2013 não encontrado|"_s,
                           u"ADVERTENCIA|DECRETO.XML|2|Arquivo <pasta>DECR_201303_00002.PDF referente ao "
                           "Decreto  8/2013 não encontrado|"_s};
        // Errors withhold the file.
        QTest::newRow("lei não cadastrada")
            << Grupos::Grupo::Mensal << veiculo << false << QStringList()
            << QStringList{u"ADVERTENCIA|DECRETO.XML|1|Arquivo <pasta>DECR_201303_00001.PDF referente ao "
                           "Decreto  7/2013 não encontrado|"_s,
                           u"ERRO|DECRETO.XML|2|Lei não esta cadastrada na tabela de Leis (Lei:999)|"_s +
                               kResolverLei,
                           u"ADVERTENCIA|DECRETO.XML|2|Arquivo <pasta>DECR_201303_00002.PDF referente ao "
                           "Decreto  8/2013 não encontrado|"_s};
        // The vehicle comes from the budget parameters, so a null there turns into an empty,
        // required DECR_VeicComunicacao.
        QTest::newRow("sem veículo de publicação")
            << Grupos::Grupo::CargaInicial << kNulo << true << QStringList()
            << QStringList{aviso5,
                           u"ERRO|DECRETO.XML|1|O conteúdo do campo \"DECR_VeicComunicacao\" (\"\") é "
                           "obrigatório e deve estar preenchido com um valor válido|"_s};
    }
    void decreto()
    {
        QFETCH(Grupos::Grupo, grupo);
        QFETCH(QVariant, veiculo);
        QFETCH(bool, lei999);
        QFETCH(QStringList, esperado);
        QFETCH(QStringList, log);
        Ambiente a;
        QVERIFY(a.g);
        QVERIFY(a.lei(1, 30, u"3-Municipal"_s, u"5-Abertura de Crédito"_s, QDate(2012, 11, 1)));
        QVERIFY(a.lei(1, 150, u"3-Municipal"_s, u"4-Lei Orçamentária"_s, QDate(2012, 12, 10)));
        if (lei999)
            QVERIFY(a.lei(1, 999, u"3-Municipal"_s, u"5-Abertura de Crédito"_s, QDate(2013, 1, 5)));
        QVERIFY(a.paramorc(u"150"_s, QDate(2012, 12, 10), veiculo));
        QVERIFY(a.ficha(1, 1) && a.ficha(2, 1) && a.ficha(3, 2));
        QVERIFY(a.decreto(5, QDate(2012, 12, 18), u"30"_s, QDate(2012, 11, 1)));
        QVERIFY(a.decreto(6, QDate(2013, 3, 10), u"30"_s, QDate(2012, 11, 1)));
        // Decree 7 has no law, so it falls back to the budget law 150, as the "março" row expects.
        QVERIFY(a.decreto(7, QDate(2013, 3, 15), kNulo, kNulo));
        QVERIFY(a.decreto(8, QDate(2013, 3, 20), u"999"_s, QDate(2013, 1, 5)));
        // A decree that changed no allocation is not written.
        QVERIFY(a.decreto(9, QDate(2013, 3, 25), u"30"_s, QDate(2012, 11, 1)));
        QVERIFY(a.alteracao(1, QDate(2012, 12, 18), 5, u"0.00"_s));
        // Decree 6 changes allocation 3, which belongs to entity 2, so it is not the run's.
        QVERIFY(a.alteracao(3, QDate(2013, 3, 10), 6, u"100.00"_s));
        QVERIFY(a.alteracao(1, QDate(2013, 3, 15), 7, u"100.00"_s));
        QVERIFY(a.alteracao(2, QDate(2013, 3, 15), 7, u"-100.00"_s));
        QVERIFY(a.alteracao(2, QDate(2013, 3, 20), 8, u"50.00"_s));
        a.grupo(grupo, u"03"_s);
        QCOMPARE(a.gerar("DECRETO"), QString());
        QCOMPARE(a.log(), log.replaceInStrings(u"<pasta>"_s, a.pasta()));
        // A file exists only when records are expected: rows with errors withhold it.
        QCOMPARE(a.existe("DECRETO"), !esperado.isEmpty());
        QCOMPARE(Ambiente::linhas(a.ler("DECRETO"),
                                  {u"DECR_Numero"_s, u"LEI_Numero"_s, u"DECR_Data"_s, u"DECR_NomeArqPDF"_s,
                                   u"DECR_DataPublicacao"_s, u"DECR_VeicComunicacao"_s}),
                 esperado);
    }

    void leiAlteracaoPccs()
    {
        // The suite keeps no pay-plan changes: no records, no file, nothing logged.
        Ambiente a;
        QVERIFY(a.g);
        // A law whose nature concerns posts is present, and still no pay-plan change is written.
        QVERIFY(a.lei(1, 40, u"3-Municipal"_s, u"10-Criação ou Extinção de Car"_s, QDate(2013, 3, 10)));
        QCOMPARE(a.gerar("LEI_ALTERACAO_PCCS"), QString());
        QCOMPARE(a.log(), QStringList());
        QVERIFY(!a.existe("LEI_ALTERACAO_PCCS"));
        // The frame's last line still names this file, so the step ran though it wrote nothing.
        QCOMPARE(a.ultimaLinha().arquivo, u"LEI_ALTERACAO_PCCS.XML"_s);
    }

    void lrfAudiencia()
    {
        // All entities: the prefeitura's and the câmara's hearings of the month, not the fund's.
        Ambiente a;
        QVERIFY(a.g);
        // "0" selects all entities: entities 1 and 2 are kept and entity 3 is left out.
        a.g->Entidade = u"0"_s;
        const auto audiencia = [&](int empresa, const QDate &data, const char *exercicio, const char *quad) {
            return a.inserir("TCEMT_LRF_AUDIENCIA", {{u"EMPRESA"_s, empresa},
                                                     {u"LRFAP_DATA"_s, data},
                                                     {u"LRFAP_EXERCICIO"_s, QString::fromLatin1(exercicio)},
                                                     {u"LRFAP_QUADRIMESTRE"_s, QString::fromLatin1(quad)}});
        };
        QVERIFY(audiencia(2, QDate(2013, 3, 20), "2012", "3"));
        QVERIFY(audiencia(1, QDate(2013, 3, 5), "2012", "3"));
        QVERIFY(audiencia(3, QDate(2013, 3, 6), "2012", "3"));
        // The May hearing falls outside the March run.
        QVERIFY(audiencia(1, QDate(2013, 5, 28), "2013", "1"));
        a.pdf(u"LRFAP_201303_00001.PDF"_s);
        QCOMPARE(a.gerar("LRF_AUDIENCIA_PUBLICA"), QString());
        // Records are ordered by date, not by insertion: the hearing of 05/03 is record 1 and gets
        // document 00001. Only that document is placed, so record 2 warns about 00002.
        QCOMPARE(a.log(),
                 QStringList{u"ADVERTENCIA|LRF_AUDIENCIA_PUBLICA.XML|2|Indicativo: Arquivo "
                             "LRFAP_201303_00002.PDF não encontrado|Data: 20/03/2013 Exercicio: 2012 "
                             "Quadrimestre: 3"_s});
        QCOMPARE(Ambiente::linhas(
                     a.ler("LRF_AUDIENCIA_PUBLICA"),
                     {u"LRFAP_Data"_s, u"LRFAP_Exercicio"_s, u"LRFAP_Quadrimestre"_s, u"LRFAP_NomeArqPDF"_s}),
                 (QStringList{u"05/03/2013|2012|3|LRFAP_201303_00001.PDF"_s,
                              u"20/03/2013|2012|3|LRFAP_201303_00002.PDF"_s}));
    }

    void lrfEstimativa_data()
    {
        QTest::addColumn<Grupos::Grupo>("grupo");
        QTest::addColumn<QStringList>("esperado");
        QTest::addColumn<QStringList>("log");
        // The budget group takes the estimates dated before the run's year: code 4, of 08/10/2012.
        QTest::newRow("orçamento: as de antes do ano")
            << Grupos::Grupo::Orcamento
            << QStringList{u"4|08/10/2012|2|S|LRFEI_201300_00004.PDF|PROJETO DO PISO"_s}
            << QStringList{u"ADVERTENCIA|LRF_ESTIMATIVA_IMPACTO.XML|1|Indicativo: Crie ou altere Arquivo "
                           "LRFEI_201300_00004.PDF confome solicitado pelo Aplic|"_s};
        // The document is numbered after the estimate's code, not its position.
        QTest::newRow("março")
            << Grupos::Grupo::Mensal
            << QStringList{u"12|20/03/2013|4|N|LRFEI_201303_00012.PDF|PROJETO DO REAJUSTE"_s}
            << QStringList{u"ADVERTENCIA|LRF_ESTIMATIVA_IMPACTO.XML|1|Indicativo: Crie ou altere Arquivo "
                           "LRFEI_201303_00012.PDF confome solicitado pelo Aplic|"_s};
    }
    void lrfEstimativa()
    {
        QFETCH(Grupos::Grupo, grupo);
        QFETCH(QStringList, esperado);
        QFETCH(QStringList, log);
        Ambiente a;
        QVERIFY(a.g);
        const auto estimativa = [&](int codigo, int entidade, const QDate &data, int tipo,
                                    const char *declaracao, const QString &ato) {
            return a.inserir("TCEMT_LRF_ESTIMATIVA", {{u"CODIGO"_s, codigo},
                                                      {u"ENTIDADE"_s, entidade},
                                                      {u"DATA"_s, data},
                                                      {u"TIPO"_s, tipo},
                                                      {u"DECLARACAO"_s, QString::fromLatin1(declaracao)},
                                                      {u"ATO"_s, ato}});
        };
        QVERIFY(estimativa(4, 1, QDate(2012, 10, 8), 2, "S", u"PROJETO DO PISO"_s));
        QVERIFY(estimativa(12, 1, QDate(2013, 3, 20), 4, "N", u"PROJETO DO REAJUSTE"_s));
        QVERIFY(estimativa(13, 3, QDate(2013, 3, 21), 1, "S", u"PROJETO DO FUNDO"_s));
        QVERIFY(estimativa(14, 1, QDate(2013, 4, 2), 1, "S", u"PROJETO DE ABRIL"_s));
        a.grupo(grupo, u"03"_s);
        QCOMPARE(a.gerar("LRF_ESTIMATIVA_IMPACTO"), QString());
        QCOMPARE(a.log(), log);
        QCOMPARE(Ambiente::linhas(a.ler("LRF_ESTIMATIVA_IMPACTO"),
                                  {u"LRFEI_NumSequencial"_s, u"LRFEI_Data"_s, u"TIMPLRF_Codigo"_s,
                                   u"LRFEI_ExisteDeclaracao"_s, u"LRFEI_NomeArqPDF"_s, u"LRFEI_Ato"_s}),
                 esperado);
    }

    void lrfPublicacao()
    {
        // RREO is type 1, anything else 2; four-monthly is 1, anything else 2; the fund (type 3)
        // publishes nothing of its own.
        Ambiente a;
        QVERIFY(a.g);
        a.g->Entidade = u"0"_s;
        // Each publication carries the vehicle. The expected rows leave the simplified-version
        // column empty.
        const auto publicacao = [&](int empresa, const char *exercicio, const char *tipo, const char *periodo,
                                    const char *periodicidade, const QDate &data) {
            return a.inserir("TCEMT_LRF_ANEXOS",
                             {{u"EMPRESA"_s, empresa},
                              {u"LRFPA_EXERCICIO"_s, QString::fromLatin1(exercicio)},
                              {u"LRFPA_TIPO"_s, QString::fromLatin1(tipo)},
                              {u"LRFPA_PERIODO"_s, QString::fromLatin1(periodo)},
                              {u"LRFPA_PERIODICIDADE"_s, QString::fromLatin1(periodicidade)},
                              {u"LRFPA_DATA"_s, data},
                              {u"LRFPA_VEICCOMUNICACAO"_s, kVeiculo}});
        };
        QVERIFY(publicacao(1, "2013", "RREO", "1", "Bimestral", QDate(2013, 3, 28)));
        QVERIFY(publicacao(2, "2012", "RGF", "3", "Quadrimestral", QDate(2013, 3, 1)));
        QVERIFY(publicacao(3, "2012", "RGF", "3", "Quadrimestral", QDate(2013, 3, 2)));
        // The January publication is not among the rows, which hold only the March ones, ordered
        // by date (01/03 before 28/03) although inserted the other way round.
        QVERIFY(publicacao(1, "2012", "RREO", "6", "Bimestral", QDate(2013, 1, 30)));
        QCOMPARE(a.gerar("LRF_PUBLICACAO_ANEXOS"), QString());
        QCOMPARE(a.log(), QStringList());
        QCOMPARE(Ambiente::linhas(a.ler("LRF_PUBLICACAO_ANEXOS"),
                                  {u"LRFPA_Exercicio"_s, u"LRFPA_Tipo"_s, u"LRFPA_Periodo"_s,
                                   u"LRFPA_Periodicidade"_s, u"LRFPA_Data"_s, u"LRFPA_VeicComunicacao"_s,
                                   u"LRFPA_VersaoSimplificada"_s}),
                 (QStringList{u"2012|2|3|1|01/03/2013|"_s + kVeiculo + u'|',
                              u"2013|1|1|2|28/03/2013|"_s + kVeiculo + u'|'}));
    }

    // The twelfth is cut to cents and used for January to November, and December takes the rest.
    // For 1000.00: 83.33 × 11 = 916.63, and 1000.00 − 916.63 = 83.37.
    void cronograma_data()
    {
        QTest::addColumn<QStringList>("dotacoes");
        QTest::addColumn<QString>("mensal");
        QTest::addColumn<QString>("dezembro");
        QTest::newRow("1000.00: dezembro leva a diferença")
            << QStringList{u"1000.00"_s} << u"83.33"_s << u"83.37"_s;
        // 600.00 + 400.00 share one classification, so they are summed to 1000.00 before dividing.
        QTest::newRow("duas fichas somadas")
            << QStringList{u"600.00"_s, u"400.00"_s} << u"83.33"_s << u"83.37"_s;
        QTest::newRow("divisão exata") << QStringList{u"12.00"_s} << u"1.00"_s << u"1.00"_s;
        QTest::newRow("menos que um centavo por mês") << QStringList{u"0.11"_s} << u"0.00"_s << u"0.11"_s;
        // The database cuts the twelfth (it does not round): 0.23 / 12 = 0.0191...
        QTest::newRow("corte, não arredondamento") << QStringList{u"0.23"_s} << u"0.01"_s << u"0.12"_s;
        // 98765432.19 / 12 = 8230452.6825, cut to 8230452.68. The eleven months make 90534979.48,
        // leaving 8230452.71 for December.
        QTest::newRow("grande") << QStringList{u"98765432.19"_s} << u"8230452.68"_s << u"8230452.71"_s;
        // The cut goes toward zero: −8.333... gives −8.33, and December gets −100.00 + 91.63 =
        // −8.37.
        QTest::newRow("negativa") << QStringList{u"-100.00"_s} << u"-8.33"_s << u"-8.37"_s;
    }
    void cronograma()
    {
        QFETCH(QStringList, dotacoes);
        QFETCH(QString, mensal);
        QFETCH(QString, dezembro);
        Ambiente a;
        QVERIFY(a.g);
        int ficha = 0;
        for (const QString &d : dotacoes)
            QVERIFY(a.orcada(++ficha, 1, u"30"_s, d));
        // Another entity's allocation of the same classification is not the run's.
        QVERIFY(a.orcada(++ficha, 2, u"30"_s, u"5000.00"_s));
        // The schedule is only written in January, as cronogramaSoEmJaneiro checks.
        a.grupo(Grupos::Grupo::Mensal, u"01"_s);
        QCOMPARE(a.gerar("LRF_CRONOGRAMA_DESEMBOLSO"), QString());
        QCOMPARE(a.log(), QStringList());
        const DataSet ds = a.ler("LRF_CRONOGRAMA_DESEMBOLSO");
        // coluna lists one column's values in record order. One classification gives twelve
        // records, months 01 to 12.
        QCOMPARE(Ambiente::coluna(ds, "LRFCD_MesReferencia"),
                 (QStringList{u"01"_s, u"02"_s, u"03"_s, u"04"_s, u"05"_s, u"06"_s, u"07"_s, u"08"_s, u"09"_s,
                              u"10"_s, u"11"_s, u"12"_s}));
        const QStringList valores = Ambiente::coluna(ds, "LRFCD_Valor");
        // Eleven copies of the monthly value, then December's.
        QStringList esperado(11, mensal);
        esperado << dezembro;
        QCOMPARE(valores, esperado);
        // The twelve months add up to the allocations exactly.
        Decimal soma, total;
        for (const QString &v : valores)
            soma += decimal(v);
        for (const QString &d : dotacoes)
            total += decimal(d);
        QCOMPARE(soma, total);
        // The unit is written "001" and action 1001 as "01001", wider than they are stored.
        Ambiente::confere(ds, 11,
                          {{"ORG_Codigo", u"02"_s},
                           {"UNOR_Codigo", u"001"_s},
                           {"FN_Codigo", u"12"_s},
                           {"SFN_Codigo", u"361"_s},
                           {"PRG_Codigo", u"0005"_s},
                           {"PRAT_Numero", u"01001"_s},
                           {"CTEC_Codigo", u"3"_s},
                           {"NDESP_Codigo", u"3"_s},
                           {"MDAP_Codigo", u"90"_s},
                           {"ELDE_Codigo", u"30"_s},
                           {"SELDE_Codigo", u"00"_s}});
    }

    void cronogramaSoEmJaneiro_data()
    {
        QTest::addColumn<QString>("mes");
        QTest::addColumn<int>("registros");
        QTest::newRow("janeiro") << u"01"_s << 24;
        QTest::newRow("fevereiro") << u"02"_s << 0;
        QTest::newRow("dezembro") << u"12"_s << 0;
    }
    void cronogramaSoEmJaneiro()
    {
        QFETCH(QString, mes);
        QFETCH(int, registros);
        Ambiente a;
        QVERIFY(a.g);
        // Elements 30 and 39 are two classifications, each spread over twelve months: 24 records
        // in January. Every other month gives no records and no file.
        QVERIFY(a.orcada(1, 1, u"30"_s, u"1200.00"_s));
        QVERIFY(a.orcada(2, 1, u"39"_s, u"240.00"_s));
        a.grupo(Grupos::Grupo::Mensal, mes);
        QCOMPARE(a.gerar("LRF_CRONOGRAMA_DESEMBOLSO"), QString());
        QCOMPARE(a.ler("LRF_CRONOGRAMA_DESEMBOLSO").recordCount(), registros);
        QCOMPARE(a.existe("LRF_CRONOGRAMA_DESEMBOLSO"), registros > 0);
    }
};

QTEST_GUILESS_MAIN(TstLeis)
#include "tst_leis.moc"
