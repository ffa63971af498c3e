#pragma once
#include <QAbstractTableModel>

namespace kalve {

namespace db {
class Campo;
}
class Grade;

// The rows of a Grade's dataset, one model column per grid column (hidden ones included).
// Rows are read with valorNaLinha, so the model never moves the dataset's current record.
class ModeloGrade : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Papel { PapelValor = Qt::UserRole };   // the field's raw value

    explicit ModeloGrade(Grade *grade);

    int rowCount(const QModelIndex &pai = {}) const override;
    int columnCount(const QModelIndex &pai = {}) const override;
    QVariant data(const QModelIndex &indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation o, int papel = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &indice) const override;
    bool setData(const QModelIndex &indice, const QVariant &valor, int papel = Qt::EditRole) override;

    db::Campo *campo(int coluna) const;
    QVariant valor(int linha, int coluna) const;
    QString texto(int linha, int coluna) const;
    bool marcado(int linha, int coluna) const;
    Qt::Alignment alinhamento(int coluna) const;

    // The dataset was opened, closed or changed rows: rebuild everything.
    void recarrega();
    // Values changed in place (or rows were added or removed).
    void dadosMudaram();

private:
    void resolveCampos();

    Grade *m_grade;
    int m_linhas = 0;
    std::vector<int> m_indiceCampo;   // per grid column, -1 when the field is missing
};

} // namespace kalve
