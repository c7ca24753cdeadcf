// Sorting a grid's dataset by a clicked column: the two named indexes, the toggling, the change
// of column and the dataset already ordered by its field list.

#include "platform/DataSet.h"
#include "shell/OrdenaGrid.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Builds an open dataset of two fields with three rows posted as B/2, C/1, A/3, so the natural
// order reads BCA for NOME and 213 for NUM, unlike every sorted order the tests expect.
DataSet dados()
{
    DataSet ds({FieldDef::text(u"NOME"_s, 20), FieldDef::integer(u"NUM"_s)});
    const QList<std::pair<QString, int>> linhas{{u"B"_s, 2}, {u"C"_s, 1}, {u"A"_s, 3}};
    for (const auto &[nome, num] : linhas) {
        ds.append();
        ds.setString(u"NOME", nome);
        ds.setInteger(u"NUM", num);
        ds.post();
    }
    return ds;
}

// Concatenates the field's text over every record in the dataset's current order, so a NOME column
// sorted ascending reads "ABC" and an empty dataset gives an empty string.
QString coluna(const DataSet &ds, const QString &campo)
{
    QString s;
    for (int i = 0; i < ds.recordCount(); ++i)
        s += ds.row(i).asString(campo);
    return s;
}

} // namespace

class TstOrdenaGrid : public QObject
{
    Q_OBJECT

private slots:
    void cliquesAlternamAscendenteEDescendente()
    {
        DataSet ds = dados();
        // Leaves the cursor on the last row so the check after sorting shows the sort moves it
        // back to the first record.
        ds.setPosition(2);
        QVERIFY(ORDENA_GRID(ds, u"nome"_s)); // the field's own name is used for the indexes
        QCOMPARE(ds.indexName(), u"idxNOMEAsc"_s);
        QCOMPARE(coluna(ds, u"NOME"_s), u"ABC"_s);
        QCOMPARE(ds.position(), 0);
        // A second click on the same field switches to the descending index; a third goes back to
        // ascending.
        QVERIFY(ORDENA_GRID(ds, u"NOME"_s));
        QCOMPARE(ds.indexName(), u"idxNOMEDec"_s);
        QCOMPARE(coluna(ds, u"NOME"_s), u"CBA"_s);
        QVERIFY(ORDENA_GRID(ds, u"NOME"_s));
        QCOMPARE(coluna(ds, u"NOME"_s), u"ABC"_s);
    }

    void outraColunaRecriaOsIndices()
    {
        DataSet ds = dados();
        ORDENA_GRID(ds, u"NOME"_s);
        ORDENA_GRID(ds, u"NOME"_s);
        QVERIFY(ORDENA_GRID(ds, u"NUM"_s));
        QCOMPARE(ds.indexName(), u"idxNUMAsc"_s);
        // Changing column drops the NOME pair: only the new field's two indexes remain, ascending
        // first.
        QCOMPARE(ds.indexDefs().size(), 2);
        QCOMPARE(ds.indexDefs().at(0).name, u"idxNUMAsc"_s);
        QCOMPARE(ds.indexDefs().at(1).name, u"idxNUMDec"_s);
        QCOMPARE(coluna(ds, u"NUM"_s), u"123"_s);
    }

    void ordenadoPelaListaDeCamposComecaDescendente()
    {
        DataSet ds = dados();
        // Already ordered ascending through the field list, so the first click on that same field
        // must go descending.
        ds.setIndexFieldNames(u"NUM"_s);
        QVERIFY(ORDENA_GRID(ds, u"NUM"_s));
        QCOMPARE(ds.indexName(), u"idxNUMDec"_s);
        QCOMPARE(coluna(ds, u"NUM"_s), u"321"_s);

        DataSet outro = dados();
        outro.setIndexFieldNames(u"NOME"_s);
        QVERIFY(ORDENA_GRID(outro, u"NUM"_s)); // another field: ascending first
        QCOMPARE(coluna(outro, u"NUM"_s), u"123"_s);
    }

    void conjuntoFechadoOuCampoInexistente()
    {
        DataSet fechado;
        QVERIFY(!ORDENA_GRID(fechado, u"NOME"_s));
        DataSet ds = dados();
        QVERIFY(!ORDENA_GRID(ds, u"OUTRO"_s));
        // A field the dataset lacks creates no index and leaves the rows in their posted order.
        QVERIFY(ds.indexDefs().isEmpty());
        QCOMPARE(coluna(ds, u"NOME"_s), u"BCA"_s);
    }
};

QTEST_GUILESS_MAIN(TstOrdenaGrid)
#include "tst_ordenagrid.moc"
