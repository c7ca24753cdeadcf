#include "aplic/ui/ListaRotulos.h"

#include "aplic/Grupos.h"

#include <QHeaderView>

ListaRotulos::ListaRotulos(QWidget *pai) : QTableWidget(pai)
{
    const auto rotulos = Grupos::rotulos();
    m_quantidade = int(rotulos.size());
    const int nLinhas = (m_quantidade + kColunas - 1) / kColunas;
    setColumnCount(kColunas);
    setRowCount(nLinhas);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setShowGrid(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    for (int i = 0; i < m_quantidade; ++i) {
        auto *item = new QTableWidgetItem(rotulos[size_t(i)].texto.toString());
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Checked);
        setItem(i % nLinhas, i / nLinhas, item);
    }
    // The cells left over in the last column hold nothing.
    for (int i = m_quantidade; i < nLinhas * kColunas; ++i) {
        auto *vazio = new QTableWidgetItem;
        vazio->setFlags(Qt::NoItemFlags);
        setItem(i % nLinhas, i / nLinhas, vazio);
    }
}

QTableWidgetItem *ListaRotulos::rotulo(int i) const
{
    if (i < 0 || i >= m_quantidade)
        return nullptr;
    return item(i % rowCount(), i / rowCount());
}

QString ListaRotulos::texto(int i) const
{
    const QTableWidgetItem *r = rotulo(i);
    return r ? r->text() : QString();
}

bool ListaRotulos::marcado(int i) const
{
    const QTableWidgetItem *r = rotulo(i);
    return r && r->checkState() == Qt::Checked;
}

void ListaRotulos::definirMarcado(int i, bool sim)
{
    if (QTableWidgetItem *r = rotulo(i))
        r->setCheckState(sim ? Qt::Checked : Qt::Unchecked);
}

bool ListaRotulos::habilitado(int i) const
{
    const QTableWidgetItem *r = rotulo(i);
    return r && (r->flags() & Qt::ItemIsEnabled);
}

void ListaRotulos::definirHabilitado(int i, bool sim)
{
    QTableWidgetItem *r = rotulo(i);
    if (!r)
        return;
    const Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable;
    r->setFlags(sim ? (r->flags() | f) : (r->flags() & ~f));
}

QList<bool> ListaRotulos::marcados() const
{
    QList<bool> m;
    m.reserve(m_quantidade);
    for (int i = 0; i < m_quantidade; ++i)
        m << marcado(i);
    return m;
}
