#include "shell/OrdenaGrid.h"

#include "platform/DataSet.h"

bool ORDENA_GRID(DataSet &cds, const QString &campo)
{
    if (cds.fieldCount() == 0 || cds.fieldIndex(campo) < 0)
        return false;
    const QString nome = cds.fieldDef(campo).name;
    const QString asc = QStringLiteral("idx") + nome + QStringLiteral("Asc");
    const QString dec = QStringLiteral("idx") + nome + QStringLiteral("Dec");

    const QString atual = cds.indexName();
    if (atual.compare(asc, Qt::CaseInsensitive) == 0) {
        cds.setIndexName(dec);
    } else if (atual.compare(dec, Qt::CaseInsensitive) == 0) {
        cds.setIndexName(asc);
    } else {
        const bool ordenadoPeloCampo =
            cds.indexDefs().isEmpty() && cds.indexFieldNames().compare(nome, Qt::CaseInsensitive) == 0;
        cds.clearIndexDefs();
        DataSet::IndexDef crescente;
        crescente.name = asc;
        crescente.fields = nome;
        DataSet::IndexDef decrescente = crescente;
        decrescente.name = dec;
        decrescente.descending = true;
        cds.addIndex(crescente);
        cds.addIndex(decrescente);
        cds.setIndexName(ordenadoPeloCampo ? dec : asc);
    }
    cds.first();
    return true;
}
