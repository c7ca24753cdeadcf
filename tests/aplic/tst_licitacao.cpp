// The procurement files of "Tempestivos", on real rows.

#include "aplic/Aplic2013.h"
#include "aplic/Grupos.h"
#include "platform/DataSet.h"
#include "support/AmbienteGeracao.h"

#include <QDate>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QDate kEnvio(2013, 6, 14);

struct Ambiente : AmbienteGeracao
{
    Ambiente()
    {
        if (g)
            g->PathAplic = QStringLiteral(TCEMT_SOURCE_DIR "/db/referencia/");
    }

    /// A tender sent to the court on 14/06/2013 unless `alteracoes` says otherwise.
    bool licitacao(int numlic, const QString &proclic, const QString &modalidade,
                   const QVariantMap &alteracoes = {})
    {
        QVariantMap v{{u"NUMLIC"_s, numlic},           {u"EMPRESA"_s, 1},
                      {u"PROCLIC"_s, proclic},         {u"LICIT"_s, modalidade},
                      {u"DATAE"_s, QDate(2013, 3, 4)}, {u"COMP"_s, 3},
                      {u"DTENVIO_TCE"_s, kEnvio}};
        for (auto it = alteracoes.cbegin(); it != alteracoes.cend(); ++it)
            v[it.key()] = it.value();
        return inserir("CADLIC", v);
    }

    bool publicacao(int numlic, const QDate &data, const QVariant &situacao)
    {
        return inserir("PUBLICLIC", {{u"NUMLIC"_s, numlic},
                                     {u"DTPUB"_s, data},
                                     {u"HORPUB"_s, u"09:00"_s},
                                     {u"SITUACAOTCE"_s, situacao},
                                     {u"NOMPUBL"_s, u"DIÁRIO OFICIAL"_s}});
    }

    void tempestivos()
    {
        grupo(Grupos::Grupo::Tempestivos, u"06"_s);
        g->DTemp = u"14.06.2013"_s;
        g->recriarLog();
    }
};

} // namespace

class TstLicitacao : public QObject
{
    Q_OBJECT

private slots:
    void processo_data()
    {
        QTest::addColumn<QString>("proclic");
        QTest::addColumn<QString>("modalidade");
        QTest::addColumn<QVariant>("especie");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("codigo");
        QTest::newRow("numero com letras")
            << u"A-15"_s << u"MAT / SERV - CONVITE"_s << QVariant() << u"00000000015/2013"_s << u"01"_s;
        QTest::newRow("obra tomada") << u"000012/13"_s << u"OBRA TOMADA"_s << QVariant()
                                     << u"00000000012/2013"_s << u"04"_s;
        QTest::newRow("modalidade desconhecida")
            << u"000012/13"_s << u"OUTRA"_s << QVariant() << u"00000000012/2013"_s << u"08"_s;
        QTest::newRow("pregão") << u"000007/13"_s << u"PREGÃO ELETRÔNICO"_s << QVariant()
                                << u"00000000007/2013"_s << u"13"_s;
        QTest::newRow("espécie do tribunal")
            << u"000007/13"_s << u"OBRA TOMADA"_s << QVariant(u"9"_s) << u"00000000007/2013"_s << u"09"_s;
    }

    void processo()
    {
        QFETCH(QString, proclic);
        QFETCH(QString, modalidade);
        QFETCH(QVariant, especie);
        QFETCH(QString, numero);
        QFETCH(QString, codigo);
        Ambiente a;
        QVERIFY(a.valido());
        QVERIFY(a.licitacao(1, proclic, modalidade,
                            especie.isValid() ? QVariantMap{{u"ESPECIETCE"_s, especie}} : QVariantMap{}));
        // A tender of another date stays out.
        QVERIFY(a.licitacao(2, u"000099/13"_s, modalidade, {{u"DTENVIO_TCE"_s, QDate(2013, 6, 3)}}));
        a.tempestivos();
        QCOMPARE(a.gerar("PROCESSO_LICITATORIO"), QString());
        const DataSet ds = a.ler("PROCESSO_LICITATORIO");
        QCOMPARE(ds.recordCount(), 1);
        AmbienteGeracao::confere(ds, 0, {{"PLIC_Numero", numero}, {"MLIC_Codigo", codigo}});
        QCOMPARE(a.log(), QStringList());
    }

    void processoChaveComModalidade()
    {
        Ambiente a;
        QVERIFY(a.valido());
        // Two tenders numbered 12 of different modalities are two processes; the numbering by
        // modality repeating a tender gives it once.
        QVERIFY(a.licitacao(1, u"000012/13"_s, u"MAT / SERV - CONVITE"_s));
        QVERIFY(a.licitacao(2, u"000012/13"_s, u"PREGÃO PRESENCIAL"_s));
        QVERIFY(a.licitacao(3, u"000012/13"_s, u"MAT / SERV - CONVITE"_s));
        QVERIFY(
            a.inserir("CADLICITACAO", {{u"NLICITACAO"_s, 1}, {u"NUMLIC"_s, 2}, {u"LICITACAO"_s, u"1"_s}}));
        QVERIFY(
            a.inserir("CADLICITACAO", {{u"NLICITACAO"_s, 2}, {u"NUMLIC"_s, 2}, {u"LICITACAO"_s, u"2"_s}}));
        a.tempestivos();
        QCOMPARE(a.gerar("PROCESSO_LICITATORIO"), QString());
        const DataSet ds = a.ler("PROCESSO_LICITATORIO");
        QCOMPARE(AmbienteGeracao::coluna(ds, "PLIC_Numero"),
                 (QStringList{u"00000000012/2013"_s, u"00000000012/2013"_s}));
        QCOMPARE(AmbienteGeracao::coluna(ds, "MLIC_Codigo"), (QStringList{u"01"_s, u"12"_s}));
    }

    void dotacao()
    {
        Ambiente a;
        QVERIFY(a.valido());
        QVERIFY(a.licitacao(1, u"000012/13"_s, u"OBRA TOMADA"_s));
        QVERIFY(a.inserir("CADEST", {{u"CADPRO"_s, u"001"_s}, {u"DISC1"_s, u"CIMENTO"_s}}));
        // Two items of the same allocation give one record; an item without allocation one more.
        for (int item : {1, 2, 3})
            QVERIFY(a.inserir("CADPROLIC", {{u"NUMLIC"_s, 1},
                                            {u"ITEM"_s, item},
                                            {u"CADPRO"_s, u"001"_s},
                                            {u"NUMORC"_s, item < 3 ? QVariant(5) : QVariant()},
                                            {u"ITEMORC"_s, item < 3 ? QVariant(1) : QVariant()}}));
        QVERIFY(a.inserir("ICADORC_FIC", {{u"NUMORC"_s, 5}, {u"ITEM"_s, 1}, {u"FICHA"_s, 40}}));
        QVERIFY(a.inserir("DESDIS", {{u"FICHA"_s, 40},
                                     {u"EMPRESA"_s, 1},
                                     {u"PODER"_s, u"2"_s},
                                     {u"ORGAO"_s, u"02"_s},
                                     {u"FUNCAO"_s, u"04"_s},
                                     {u"SUBFUNCAO"_s, u"122"_s},
                                     {u"PROGRAMA"_s, u"0002"_s},
                                     {u"PROJATIV"_s, u"2001"_s},
                                     {u"CATEGORIA"_s, u"3"_s},
                                     {u"GRUPO"_s, u"3"_s},
                                     {u"MODALIDADE"_s, u"90"_s},
                                     {u"ELEMENTO"_s, u"30"_s},
                                     {u"DESDOBRO"_s, u"00"_s}}));
        a.tempestivos();
        QCOMPARE(a.gerar("PROCESSO_LICITATORIO_DOTACAO"), QString());
        const DataSet ds = a.ler("PROCESSO_LICITATORIO_DOTACAO");
        QCOMPARE(ds.recordCount(), 2);
        QVERIFY(AmbienteGeracao::coluna(ds, "DOT_CodigoResumido")
                    .contains(u"2.002.04.122.0002.02001.3.3.90.30.00"_s));
    }

    void situacao_data()
    {
        QTest::addColumn<QString>("modalidade");
        QTest::addColumn<QVariant>("situacao");
        QTest::addColumn<QVariant>("julgamento");
        QTest::addColumn<QString>("adjudicacao");
        QTest::addColumn<QString>("julgamentoEscrito");
        QTest::addColumn<QStringList>("log");
        const QString semSituacao = u"ERRO|PROCESSO_LICITATORIO_SITUACAO.XML|1|Situação da Licitação Nº.: "
                                    u"\"000012\" não Informado e é "
                                    "necessário.|Inclua a situação da Licitação em Compras > 04-Licitações > "
                                    "04.04-Fases da Licitação > "
                                    "04.04.05-Publicações > Campo: Situação da Publicação"_s;
        const QString semJulgamento =
            u"ERRO|PROCESSO_LICITATORIO_SITUACAO.XML|1|Data do Julgamento da Proposta não pode ser "
            u"vazio|Entre "
            "no Módulo Compras > Menu Licitações > Fases da Licitações e altere a licitação: 000012"_s;
        QTest::newRow("homologada") << u"OBRA TOMADA"_s << QVariant(5) << QVariant(QDate(2013, 5, 2))
                                    << u"03/05/2013"_s << u"02/05/2013"_s << QStringList();
        QTest::newRow("revogada") << u"OBRA TOMADA"_s << QVariant(10) << QVariant(QDate(2013, 5, 2))
                                  << QString() << u"02/05/2013"_s << QStringList();
        QTest::newRow("sem julgamento") << u"OBRA TOMADA"_s << QVariant(5) << QVariant() << u"03/05/2013"_s
                                        << u"00/00/0000"_s << QStringList{semJulgamento};
        QTest::newRow("inexigibilidade") << u"INEXIGIBILIDADE"_s << QVariant(5) << QVariant()
                                         << u"03/05/2013"_s << QString() << QStringList();
        QTest::newRow("sem publicação") << u"DISPENSA"_s << QVariant() << QVariant() << QString() << QString()
                                        << QStringList{semSituacao};
    }

    void situacao()
    {
        QFETCH(QString, modalidade);
        QFETCH(QVariant, situacao);
        QFETCH(QVariant, julgamento);
        QFETCH(QString, adjudicacao);
        QFETCH(QString, julgamentoEscrito);
        QFETCH(QStringList, log);
        Ambiente a;
        QVERIFY(a.valido());
        QVERIFY(a.licitacao(
            1, u"000012/13"_s, modalidade,
            {{u"DTADJ"_s, QDate(2013, 5, 3)},
             {u"DTHOM"_s, QDate(2013, 5, 6)},
             {u"DTENC"_s, julgamento.isValid() ? julgamento : QVariant(QMetaType::fromType<QDate>())}}));
        // A tender still open is not in the file.
        QVERIFY(a.licitacao(2, u"000013/13"_s, modalidade, {{u"COMP"_s, 1}}));
        if (situacao.isValid()) {
            // The latest publication counts.
            QVERIFY(a.publicacao(1, QDate(2013, 3, 4), 1));
            QVERIFY(a.publicacao(1, QDate(2013, 5, 6), situacao));
        }
        a.tempestivos();
        QCOMPARE(a.gerar("PROCESSO_LICITATORIO_SITUACAO"), QString());
        QCOMPARE(a.log(), log);
        if (!log.isEmpty())
            return; // the errors withhold the file
        const DataSet ds = a.ler("PROCESSO_LICITATORIO_SITUACAO");
        QCOMPARE(ds.recordCount(), 1);
        AmbienteGeracao::confere(ds, 0,
                                 {{"PLIC_Situacao", situacao.isValid() ? situacao.toString() : u"0"_s},
                                  {"PLIC_DataSituacao", u"06/05/2013"_s},
                                  {"PLIC_DataAdjudicacao", adjudicacao},
                                  {"PLIC_DataJulgamentoProposta", julgamentoEscrito}});
    }

    void participante()
    {
        Ambiente a;
        QVERIFY(a.valido());
        QVERIFY(a.licitacao(1, u"000012/13"_s, u"PREGÃO PRESENCIAL"_s));
        QVERIFY(
            a.inserir("DESFOR", {{u"CODIF"_s, 4}, {u"NOME"_s, u"A"_s}, {u"INSMF"_s, u"60746948000112"_s}}));
        QVERIFY(a.inserir("DESFOR", {{u"CODIF"_s, 5}, {u"NOME"_s, u"B"_s}, {u"INSMF"_s, u"34567891228"_s}}));
        QVERIFY(a.inserir("CADLIC_SESSAO", {{u"NUMLIC"_s, 1}, {u"SESSAO"_s, 1}}));
        QVERIFY(a.inserir("CADLIC_SESSAO", {{u"NUMLIC"_s, 1}, {u"SESSAO"_s, 2}}));
        // Only the participants of the last session.
        QVERIFY(a.inserir("PROLICS", {{u"NUMLIC"_s, 1}, {u"SESSAO"_s, 1}, {u"CODIF"_s, 5}}));
        QVERIFY(a.inserir("PROLICS", {{u"NUMLIC"_s, 1}, {u"SESSAO"_s, 2}, {u"CODIF"_s, 4}}));
        a.tempestivos();
        QCOMPARE(a.gerar("PARTICIPANTE_PROC_LICIT"), QString());
        const DataSet ds = a.ler("PARTICIPANTE_PROC_LICIT");
        QCOMPARE(ds.recordCount(), 1);
        AmbienteGeracao::confere(ds, 0,
                                 {{"PLIC_Numero", u"00000000012/2013"_s},
                                  {"MLIC_Codigo", u"12"_s},
                                  {"CG_Identificacao", u"60.746.948/0001-12"_s},
                                  {"PTPLIC_Tipo", u"2"_s}});
    }
};

QTEST_GUILESS_MAIN(TstLicitacao)
#include "tst_licitacao.moc"
