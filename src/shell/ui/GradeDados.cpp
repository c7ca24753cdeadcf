#include "shell/ui/GradeDados.h"

#include "platform/DataSet.h"
#include "shell/OrdenaGrid.h"
#include "shell/ui/ModeloDataSet.h"
#include "shell/ui/Telas.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>

using namespace Qt::StringLiterals;

namespace {

// Editors of the editable columns: what may be typed, and no more than the field holds.
class Editor : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *pai, const QStyleOptionViewItem &opcao,
                          const QModelIndex &indice) const override
    {
        QWidget *w = QStyledItemDelegate::createEditor(pai, opcao, indice);
        auto *e = qobject_cast<QLineEdit *>(w);
        const auto *modelo = qobject_cast<const ModeloDataSet *>(indice.model());
        if (!e || !modelo)
            return w;
        const ColunaGrade &c = modelo->colunas().value(indice.column());
        if (!c.validacao.isEmpty())
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(c.validacao), e));
        const int f = modelo->dados().fieldIndex(c.campo);
        if (f >= 0 && modelo->dados().fieldDef(f).kind == FieldKind::Text &&
            modelo->dados().fieldDef(f).width > 0)
            e->setMaxLength(modelo->dados().fieldDef(f).width);
        return w;
    }
};

} // namespace

GradeDados::GradeDados(QWidget *pai) : QTableView(pai)
{
    setItemDelegate(new Editor(this));
    setObjectName(u"DBGrid1"_s);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    QPalette p = palette();
    p.setColor(QPalette::Highlight, Telas::kSelecionado);
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Inactive, QPalette::Highlight, Telas::kSelecionado);
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    setPalette(p);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &GradeDados::ordenar);
}

void GradeDados::definirModelo(ModeloDataSet *modelo)
{
    if (m_modelo)
        disconnect(m_modelo, nullptr, this, nullptr);
    m_modelo = modelo;
    setModel(modelo);
    if (!modelo)
        return;
    connect(modelo, &ModeloDataSet::cursorMudou, this, &GradeDados::seguirCursor);
    connect(modelo, &QAbstractItemModel::modelReset, this,
            [this] { seguirCursor(m_modelo->dados().position()); });
    ajustarColunas();
    seguirCursor(modelo->dados().position());
}

void GradeDados::definirEdicao(bool ligada)
{
    if (m_modelo)
        m_modelo->definirEdicao(ligada);
    setEditTriggers(ligada ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed
                           : QAbstractItemView::NoEditTriggers);
}

void GradeDados::ajustarColunas()
{
    if (!m_modelo)
        return;
    const int letra = fontMetrics().horizontalAdvance(u'0');
    const DataSet &ds = m_modelo->dados();
    for (int c = 0; c < m_modelo->columnCount(); ++c) {
        const ColunaGrade &col = m_modelo->colunas()[c];
        int largura = col.largura;
        if (largura <= 0) {
            const int f = ds.fieldIndex(col.campo);
            const FieldDef *d = f >= 0 ? &ds.fieldDef(f) : nullptr;
            largura = !d                              ? 20
                      : d->kind == FieldKind::Text    ? qBound(4, d->width, 40)
                      : d->kind == FieldKind::Date    ? 10
                      : d->kind == FieldKind::Decimal ? 14
                      : d->kind == FieldKind::Integer ? 8
                                                      : 20;
        }
        const int titulo =
            fontMetrics().horizontalAdvance(m_modelo->headerData(c, Qt::Horizontal).toString());
        setColumnWidth(c, qMax(largura * letra, titulo) + 16);
    }
}

void GradeDados::seguirCursor(int linha)
{
    if (!m_modelo || m_seguindo)
        return;
    m_seguindo = true;
    if (linha >= 0 && linha < m_modelo->rowCount()) {
        const int coluna = currentIndex().isValid() ? currentIndex().column() : 0;
        const QModelIndex i = m_modelo->index(linha, coluna);
        setCurrentIndex(i);
        scrollTo(i);
    } else {
        clearSelection();
    }
    m_seguindo = false;
}

void GradeDados::currentChanged(const QModelIndex &atual, const QModelIndex &anterior)
{
    QTableView::currentChanged(atual, anterior);
    if (!m_modelo || m_seguindo || !atual.isValid())
        return;
    DataSet &ds = m_modelo->dados();
    if (atual.row() == ds.position())
        return;
    // Moving to another row stores the one being typed in the grid, as a data grid does;
    // a row being typed in the screen's fields keeps the cursor where it is.
    if (ds.state() == DataSet::State::Insert)
        return;
    m_seguindo = true;
    try {
        ds.setPosition(atual.row());
    } catch (const DataSetError &) {
    }
    m_seguindo = false;
}

void GradeDados::ordenar(int coluna)
{
    if (!m_modelo || !isEnabled())
        return;
    DataSet &ds = m_modelo->dados();
    if (ds.state() != DataSet::State::Browse)
        return;
    const QString campo = m_modelo->campoDaColuna(coluna);
    if (ds.fieldIndex(campo) < 0)
        return;
    ORDENA_GRID(ds, campo);
}

void GradeDados::keyPressEvent(QKeyEvent *e)
{
    emit teclaPressionada(e->key(), e->modifiers());
    QTableView::keyPressEvent(e);
}
