#include "platform/DataSet.h"
#include "report/Documento.h"
#include "report/FonteDataSet.h"
#include "report/Relatorio.h"

#include <QLocale>
#include <QTest>

using namespace rel;

// A report over the in-memory dataset: its filter and order decide the rows, decimals are exact.
class TstFonteDataSet : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    void relatorioSobreDataSet()
    {
        DataSet ds(
            {FieldDef::text(QStringLiteral("ARQUIVO"), 40), FieldDef::text(QStringLiteral("DESCRICAO"), 200),
             FieldDef::decimal(QStringLiteral("VALOR"), 15, 2), FieldDef::date(QStringLiteral("DATA"))});
        const QList<QStringList> linhas{
            {QStringLiteral("EMPENHO"), QStringLiteral("sem credor"), QStringLiteral("0.10"),
             QStringLiteral("05/03/2013")},
            {QStringLiteral("CONTRATO"), QStringLiteral("sem objeto"), QStringLiteral("2.50"),
             QStringLiteral("06/03/2013")},
            {QStringLiteral("EMPENHO"), QStringLiteral("sem data"), QStringLiteral("0.20"), QString()},
            {QStringLiteral("LIQUIDACAO"), QStringLiteral("filtrada"), QStringLiteral("99.00"), QString()}};
        for (const QStringList &l : linhas) {
            ds.append();
            for (int i = 0; i < l.size(); ++i)
                ds.setString(i, l[i]);
            ds.post();
        }
        ds.setIndexFieldNames(QStringLiteral("ARQUIVO"));
        ds.setFilter([](const RowView &r) { return r.asString(u"ARQUIVO") != u"LIQUIDACAO"; });
        ds.first();
        const int cursor = ds.position();

        FonteDataSet fonte(ds);
        QCOMPARE(fonte.indiceCampo(QStringLiteral("valor")), 2);
        Relatorio r;
        Grupo &g = r.adicionarGrupo(QStringLiteral("Arquivo"), QStringLiteral("ARQUIVO"));
        g.cabecalho.altura = 6;
        g.cabecalho.campo({0, 0, 100, 6}, QStringLiteral("ARQUIVO")).modelo = QStringLiteral("Arquivo: %1");
        g.rodape.altura = 6;
        g.rodape.soma({0, 0, 100, 6}, QStringLiteral("VALOR"), Reinicio::Grupo).modelo =
            QStringLiteral("Soma %1");
        r.detalhe().altura = 6;
        r.detalhe().campo({0, 0, 60, 6}, QStringLiteral("DESCRICAO"));
        r.detalhe().campo({60, 0, 30, 6}, QStringLiteral("DATA"));
        const QString texto = r.montar(&fonte).paginas[0].texto();
        QCOMPARE(texto, QStringLiteral("Arquivo: CONTRATO\nsem objeto\n06/03/2013\nSoma 2,50\n"
                                       "Arquivo: EMPENHO\nsem credor\n05/03/2013\nsem data\nSoma 0,30"));
        QCOMPARE(ds.position(), cursor);
    }
};

QTEST_MAIN(TstFonteDataSet)
#include "tst_fontedataset.moc"
