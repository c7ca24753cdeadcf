#include "viewer/ui/ModeloDataSet.h"

#include "shell/DataSet.h"

ModeloDataSet::ModeloDataSet(DataSet &dados, QObject *parent) : QAbstractTableModel(parent), m_dados(dados)
{
    m_ouvinte = m_dados.addListener([this](DataSet::Event e, int posicao) {
        switch (e) {
        case DataSet::Event::RowChanged:
            if (posicao >= 0 && posicao < rowCount())
                emit dataChanged(index(posicao, 0), index(posicao, columnCount() - 1));
            break;
        case DataSet::Event::CurrentChanged:
            break;
        default:
            beginResetModel();
            endResetModel();
            break;
        }
    });
}

ModeloDataSet::~ModeloDataSet()
{
    m_dados.removeListener(m_ouvinte);
}

int ModeloDataSet::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_dados.recordCount();
}

int ModeloDataSet::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_dados.fieldCount();
}

QVariant ModeloDataSet::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const RowView linha = m_dados.row(index.row());
    switch (m_dados.fields().at(index.column()).kind) {
    case FieldKind::Memo:
        return role == Qt::DisplayRole ? QVariant(QStringLiteral("(MEMO)")) : QVariant();
    case FieldKind::Blob:
        return role == Qt::DisplayRole ? QVariant(QStringLiteral("(BLOB)")) : QVariant();
    default:
        return linha.asRegionalString(index.column());
    }
}

QVariant ModeloDataSet::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return section >= 0 && section < columnCount() ? QVariant(m_dados.fields().at(section).name) : QVariant();
}

bool ModeloDataSet::editavel(int coluna) const
{
    const FieldKind k = m_dados.fields().at(coluna).kind;
    return k != FieldKind::Memo && k != FieldKind::Blob;
}

Qt::ItemFlags ModeloDataSet::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() < columnCount() && editavel(index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

bool ModeloDataSet::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount() || !editavel(index.column()))
        return false;
    const int coluna = index.column();
    QString texto = value.toString();
    const FieldKind k = m_dados.fields().at(coluna).kind;
    if (k == FieldKind::Float || k == FieldKind::Decimal)
        texto.replace(u',', u'.'); // shown with the comma, stored with the point
    if (texto == m_dados.row(index.row()).asString(coluna))
        return true;
    try {
        m_dados.setPosition(index.row());
        m_dados.edit();
        m_dados.setString(coluna, texto);
        m_dados.post();
    } catch (const DataSetError &e) {
        if (m_dados.state() != DataSet::State::Browse)
            m_dados.cancel();
        if (aoRecusar)
            aoRecusar(e.message());
        return false;
    }
    return true;
}

int ModeloDataSet::acrescentarLinha()
{
    m_dados.append();
    m_dados.post();
    return m_dados.position();
}

bool ModeloDataSet::excluirLinha(int linha)
{
    if (linha < 0 || linha >= rowCount() || !m_dados.setPosition(linha))
        return false;
    m_dados.remove();
    return true;
}
