#pragma once
#include <QAbstractTableModel>

namespace kalve::db {
class Query;
}

namespace kalve {

// The rows of a lookup dialog's query, read-only, one column per field, titled with the field's
// name. Rows are read with valorNaLinha, so the model never moves the query's current record.
class ModeloPesquisa : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Papel { PapelValor = Qt::UserRole };   // the field's raw value

    explicit ModeloPesquisa(QObject *parent = nullptr);

    void setQuery(db::Query *q);
    // The query was opened or closed, or its rows changed.
    void recarrega();

    int rowCount(const QModelIndex &pai = {}) const override;
    int columnCount(const QModelIndex &pai = {}) const override;
    QVariant data(const QModelIndex &indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation o, int papel = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &indice) const override;

private:
    db::Query *m_q = nullptr;
};

} // namespace kalve
