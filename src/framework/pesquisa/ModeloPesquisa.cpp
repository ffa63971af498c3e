/*
 * Presents an open query to Qt views as a flat table, without keeping a copy of the rows. Each
 * request goes to the query, so recarrega must follow every change of its state, or views keep
 * outdated counts and indexes.
 */
#include "ModeloPesquisa.h"

#include "db/Query.h"

namespace kalve {

ModeloPesquisa::ModeloPesquisa(QObject *parent) : QAbstractTableModel(parent) {}

void ModeloPesquisa::setQuery(db::Query *q)
{
    beginResetModel();
    m_q = q;
    endResetModel();
}

void ModeloPesquisa::recarrega()
{
    beginResetModel();
    endResetModel();
}

int ModeloPesquisa::rowCount(const QModelIndex &pai) const
{
    // A table cell has no children, hence zero for a valid parent. A missing or closed query also
    // counts as empty, and the other methods rely on that.
    if (pai.isValid() || !m_q || !m_q->Active())
        return 0;
    return m_q->RecordCount();
}

int ModeloPesquisa::columnCount(const QModelIndex &pai) const
{
    if (pai.isValid() || !m_q || !m_q->Active())
        return 0;
    return m_q->FieldCount();
}

QVariant ModeloPesquisa::data(const QModelIndex &indice, int papel) const
{
    // The bounds check also covers a missing or closed query, since both counts are then 0; below
    // it m_q can be used directly.
    if (!indice.isValid() || indice.row() >= rowCount() || indice.column() >= columnCount())
        return {};
    db::Campo &campo = m_q->Fields(indice.column());
    switch (papel) {
    case Qt::DisplayRole:
        return db::valorComoTexto(m_q->valorNaLinha(indice.row(), indice.column()), campo.DataType);
    case PapelValor:
        return m_q->valorNaLinha(indice.row(), indice.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter |
                                   (campo.IsNumeric() ? Qt::AlignRight : Qt::AlignLeft));
    default:
        return {};
    }
}

QVariant ModeloPesquisa::headerData(int secao, Qt::Orientation o, int papel) const
{
    // With no open query columnCount is 0, so every section is refused before m_q is used.
    if (o != Qt::Horizontal || papel != Qt::DisplayRole || secao < 0 || secao >= columnCount())
        return {};
    return m_q->Fields(secao).DisplayLabel;
}

Qt::ItemFlags ModeloPesquisa::flags(const QModelIndex &indice) const
{
    if (!indice.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

} // namespace kalve
