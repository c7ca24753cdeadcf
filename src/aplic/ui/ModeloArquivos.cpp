#include "aplic/ui/ModeloArquivos.h"

#include "aplic/ui/Figuras.h"

#include <QGuiApplication>

ModeloArquivos::ModeloArquivos(const Aplic2013 &frame, QObject *pai)
    : QAbstractTableModel(pai), m_frame(frame)
{
    for (size_t i = 0; i < m_figuras.size(); ++i)
        m_figuras[i] = Figuras::estado(static_cast<EstadoArquivo>(i));
}

int ModeloArquivos::rowCount(const QModelIndex &pai) const
{
    return pai.isValid() ? 0 : m_linhas;
}

int ModeloArquivos::columnCount(const QModelIndex &pai) const
{
    return pai.isValid() ? 0 : NColunas;
}

const LinhaArquivo *ModeloArquivos::linha(int i) const
{
    const QList<LinhaArquivo> &l = m_frame.arquivos();
    return i >= 0 && i < m_linhas && i < l.size() ? &l[i] : nullptr;
}

QVariant ModeloArquivos::data(const QModelIndex &indice, int papel) const
{
    const LinhaArquivo *l = indice.isValid() ? linha(indice.row()) : nullptr;
    if (!l)
        return {};
    switch (papel) {
    case Qt::DisplayRole:
        switch (indice.column()) {
        case Arquivo:
            return l->arquivo;
        case TipoArquivo:
            return l->tipoArquivo;
        case Registros:
            return l->registros;
        case Data:
            return l->data;
        case Tamanho:
            return l->tamanho;
        case Status:
            return l->status;
        default:
            return {};
        }
    case Qt::DecorationRole:
        if (indice.column() == Arquivo)
            return m_figuras[size_t(l->estado)];
        return {};
    case Qt::BackgroundRole: {
        const QColor c = Figuras::fundoLinha(l->status, QGuiApplication::palette());
        return c.isValid() ? QVariant(c) : QVariant();
    }
    case Qt::TextAlignmentRole:
        if (indice.column() == Registros || indice.column() == Tamanho)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant ModeloArquivos::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao != Qt::Horizontal || papel != Qt::DisplayRole)
        return {};
    static const char16_t *const kTitulos[NColunas] = {u"Arquivo", u"Tipo de Arquivo", u"Registros",
                                                       u"Data",    u"Tamanho",         u"Status"};
    return secao >= 0 && secao < NColunas ? QString::fromUtf16(kTitulos[secao]) : QVariant();
}

void ModeloArquivos::limpar()
{
    beginResetModel();
    m_linhas = 0;
    endResetModel();
}

void ModeloArquivos::adicionada(int linhaNova)
{
    if (linhaNova != m_linhas) {
        // Out of step with the frame (a list emptied without notice): show it as it is.
        beginResetModel();
        m_linhas = int(m_frame.arquivos().size());
        endResetModel();
        return;
    }
    beginInsertRows({}, linhaNova, linhaNova);
    m_linhas = linhaNova + 1;
    endInsertRows();
}

void ModeloArquivos::alterada(int l)
{
    if (l >= 0 && l < m_linhas)
        emit dataChanged(index(l, 0), index(l, NColunas - 1));
}
