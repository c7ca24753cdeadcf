#include "shell/ui/ModeloDataSet.h"

#include "platform/DataSet.h"
#include "shell/Funcoes.h"
#include "shell/ui/Telas.h"

#include <QBrush>

using namespace Qt::StringLiterals;

ModeloDataSet::ModeloDataSet(DataSet &dados, QList<ColunaGrade> colunas, QObject *pai)
    : QAbstractTableModel(pai), m_ds(dados), m_colunas(std::move(colunas))
{
    if (m_colunas.isEmpty())
        definirColunas({});
    m_ouvinte = m_ds.addListener([this](DataSet::Event e, int p) { evento(int(e), p); });
}

ModeloDataSet::~ModeloDataSet()
{
    m_ds.removeListener(m_ouvinte);
}

void ModeloDataSet::definirColunas(QList<ColunaGrade> colunas)
{
    beginResetModel();
    m_colunas = std::move(colunas);
    if (m_colunas.isEmpty()) {
        for (const FieldDef &f : m_ds.fields())
            m_colunas.append({f.name, f.name});
    }
    endResetModel();
}

QString ModeloDataSet::campoDaColuna(int coluna) const
{
    return m_colunas.value(coluna).campo;
}

int ModeloDataSet::campoIndice(int coluna) const
{
    if (coluna < 0 || coluna >= m_colunas.size() || m_colunas[coluna].calcular)
        return -1;
    return m_ds.fieldIndex(m_colunas[coluna].campo);
}

void ModeloDataSet::definirEdicao(bool ligada)
{
    m_edicao = ligada;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void ModeloDataSet::recarregar(const std::function<void()> &mudanca)
{
    beginResetModel();
    m_suspenso = true;
    try {
        mudanca();
    } catch (...) {
        m_suspenso = false;
        endResetModel();
        throw;
    }
    m_suspenso = false;
    endResetModel();
    emit cursorMudou(m_ds.position());
}

void ModeloDataSet::evento(int tipo, int posicao)
{
    if (m_suspenso)
        return;
    switch (DataSet::Event(tipo)) {
    case DataSet::Event::RowChanged:
        if (posicao >= 0 && posicao < rowCount())
            emit dataChanged(index(posicao, 0), index(posicao, columnCount() - 1));
        break;
    case DataSet::Event::CurrentChanged:
        emit cursorMudou(posicao);
        break;
    default:
        // Rows came or went: the dataset has already changed, so the views start afresh.
        beginResetModel();
        endResetModel();
        break;
    }
}

QString ModeloDataSet::textoExibido(const RowView &r, int campo)
{
    if (campo < 0 || r.isNull(campo))
        return {};
    const FieldDef &f = r.dataSet()->fieldDef(campo);
    switch (f.kind) {
    case FieldKind::Decimal:
    case FieldKind::Float:
        try {
            return Funcoes::FormatarValor(r.asString(campo));
        } catch (const Funcoes::ErroConversao &) {
            return r.asString(campo);
        }
    default:
        return r.asString(campo);
    }
}

int ModeloDataSet::rowCount(const QModelIndex &pai) const
{
    return pai.isValid() ? 0 : m_ds.recordCount();
}

int ModeloDataSet::columnCount(const QModelIndex &pai) const
{
    return pai.isValid() ? 0 : int(m_colunas.size());
}

QVariant ModeloDataSet::data(const QModelIndex &indice, int papel) const
{
    if (!indice.isValid() || indice.row() >= m_ds.recordCount())
        return {};
    const int linha = indice.row();
    switch (papel) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        // The row being edited shows what is being typed.
        const RowView r = (m_ds.state() == DataSet::State::Edit && linha == m_ds.position())
                              ? m_ds.current()
                              : m_ds.row(linha);
        const ColunaGrade &c = m_colunas[indice.column()];
        if (c.calcular)
            return c.calcular(r);
        return textoExibido(r, campoIndice(indice.column()));
    }
    case Qt::BackgroundRole:
        // Record numbers count from 1: odd numbers take the first colour.
        return QBrush(linha % 2 == 0 ? Telas::kClaro : Telas::kClaroPar);
    case Qt::ForegroundRole:
        return QBrush(Qt::black);
    case Qt::TextAlignmentRole: {
        const int f = campoIndice(indice.column());
        if (f >= 0) {
            const FieldKind k = m_ds.fieldDef(f).kind;
            if (k == FieldKind::Decimal || k == FieldKind::Float || k == FieldKind::Integer)
                return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        }
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    }
    default:
        return {};
    }
}

QVariant ModeloDataSet::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao != Qt::Horizontal || papel != Qt::DisplayRole || secao < 0 || secao >= m_colunas.size())
        return QAbstractTableModel::headerData(secao, orientacao, papel);
    const ColunaGrade &c = m_colunas[secao];
    return c.titulo.isEmpty() ? c.campo : c.titulo;
}

Qt::ItemFlags ModeloDataSet::flags(const QModelIndex &indice) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(indice);
    if (m_edicao && indice.isValid() && m_colunas[indice.column()].editavel &&
        campoIndice(indice.column()) >= 0)
        f |= Qt::ItemIsEditable;
    return f;
}

bool ModeloDataSet::setData(const QModelIndex &indice, const QVariant &valor, int papel)
{
    if (papel != Qt::EditRole || !(flags(indice) & Qt::ItemIsEditable))
        return false;
    const int campo = campoIndice(indice.column());
    try {
        if (m_ds.state() == DataSet::State::Browse || m_ds.position() != indice.row()) {
            m_ds.setPosition(indice.row());
            m_ds.edit();
        }
        QString texto = valor.toString();
        const FieldKind k = m_ds.fieldDef(campo).kind;
        if (k == FieldKind::Decimal || k == FieldKind::Float)
            texto.remove(u'.'); // thousands separators as shown
        m_ds.setString(campo, texto);
    } catch (const DataSetError &e) {
        emit valorRecusado(e.message());
        return false;
    }
    emit dataChanged(index(indice.row(), 0), index(indice.row(), columnCount() - 1));
    return true;
}
