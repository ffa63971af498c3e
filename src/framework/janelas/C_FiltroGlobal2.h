#pragma once
// The filter dialog of the list windows: a small grid of criteria (connector, field, operator, one or
// two values) that becomes the list's condition. The criteria live in memory only; the list keeps
// its own copy between uses.
#include "C_Global_Form5.h"
#include "shared/FiltroSQL.h"

#include <QAbstractTableModel>

class QLabel;
class QTableView;

namespace kalve {

namespace db {
class Query;
}

// The criteria rows the grid edits, with the row rules of the dialog.
class ModeloCriterios : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Coluna { CONECTOR, CAMPO, OPERADOR, VALOR1, VALOR2, NumColunas };

    explicit ModeloCriterios(QObject *parent = nullptr) : QAbstractTableModel(parent) {}

    const QList<CriterioFiltro> &criterios() const { return m_linhas; }
    void defineCriterios(const QList<CriterioFiltro> &linhas);
    // A new row at that position: connector "E", operator "IGUAL", the default field.
    int insereLinha(int posicao);
    void excluiLinha(int linha);

    QString CampoDefault;
    QStringList Campos;   // what the field drop-down offers

    int rowCount(const QModelIndex &pai = {}) const override { return pai.isValid() ? 0 : int(m_linhas.size()); }
    int columnCount(const QModelIndex &pai = {}) const override { return pai.isValid() ? 0 : NumColunas; }
    QVariant data(const QModelIndex &i, int papel = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &i, const QVariant &valor, int papel = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &i) const override;
    QVariant headerData(int secao, Qt::Orientation o, int papel = Qt::DisplayRole) const override;

    // What a drop-down column offers; empty for the value columns.
    QStringList opcoes(int coluna) const;
    // VALOR1 is closed for "NULO", VALOR2 for all but "ENTRE".
    bool somenteLeitura(const QModelIndex &i) const;

private:
    QList<CriterioFiltro> m_linhas;
};

class TF_FiltroGlobal2 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget *parent = nullptr);

    QToolButton *B_OK = nullptr;
    QToolButton *B_Cancela = nullptr;
    QLabel *Label_Criterio = nullptr;
    QWidget *DBNavigator1 = nullptr;   // insert and delete only
    QToolButton *B_Insere = nullptr;
    QToolButton *B_Exclui = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Insere1 = nullptr;        // Insert
    QAction *Exclui1 = nullptr;        // Ctrl+Del
    QTableView *DBCtrlGrid1 = nullptr;
    ModeloCriterios *Q_Criterio = nullptr;

    QString CampoDefault;
    bool FiltroAplicado = false;

    // Shows the dialog; on OK the list is filtered with the criteria and reopened. A criterion the
    // list cannot take is shown and leaves the list as it was. True when the list was filtered.
    bool Filtro(db::Query &MTable);

    virtual void B_OKClick();
    virtual void B_CancelaClick();
    void InsereCriterio();
    void ExcluiCriterio();
    // A value being typed in the grid goes into its row.
    void terminaEdicao();

protected:
    bool trataEnter(QWidget *foco) override;
    void retraduz() override;
    void showEvent(QShowEvent *ev) override;

private:
    void ajustaGrade();
    void atualizaCursor(const QModelIndex &i);
};

} // namespace kalve
