#pragma once
// List windows: a data set of records shown in a grid, with new/change/delete buttons that open the
// window's detail window, a filter, a printed listing and sorting by a click on a column title.
#include "C_Global_Form5.h"
#include "db/Query.h"
#include "shared/FiltroSQL.h"

#include <QStringList>

namespace kalve {

class Grade;

// The statement lines sorted by one column, ascending, as a title click leaves them. The order
// marker and what follows it go; the where marker is appended when the statement has none
// (list windows look at the whole text; detail windows whenever no order marker was found).
QStringList ordenaPorColuna(QStringList sql, const QString &campo, bool comoJanelaDetalhe = false);

class TF_EntryGrid5 : public JanelaBase {
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget *parent = nullptr);
    ~TF_EntryGrid5() override;

    QToolButton *B_Novo = nullptr, *B_Altera = nullptr, *B_Exclui = nullptr, *B_Localiza = nullptr;
    QToolButton *B_Pesquisa_Principal = nullptr, *B_Filtro = nullptr, *B_Print = nullptr, *B_Sair = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Novo1 = nullptr, *Altera1 = nullptr, *Exclui1 = nullptr, *Filtro1 = nullptr, *Imprime1 = nullptr,
            *Sair1 = nullptr;

    db::Query *MainTable = nullptr;   // cached updates, applied by UPD_MainTable
    db::UpdateSQL UPD_MainTable;
    bool NO_Insert = false, NO_Update = false, NO_Delete = false;
    Grade *Grid = nullptr;            // the grid that the listing prints; set by the derived window
    // The criteria of the last filter applied, offered again by the next one; gone with the window.
    QList<CriterioFiltro> Q_Criterio_Filtro2;

    virtual void FormShow();
    virtual void B_NovoClick() {}
    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    virtual void B_LocalizaClick();
    virtual void B_FiltroClick();
    virtual void B_PrintClick();
    virtual void B_SairClick() { close(); }
    void CliqueTitulo(QString campo);   // by value: reopening drops the fields a caller may name it from
    void Ativa_Desativa_Botoes();

protected:
    void showEvent(QShowEvent *ev) override;
    void retraduz() override;
};

// The base of the payable title list, which this library only uses as a hidden holder of its
// data set: what its showing would fill stays empty.
class TF_EntryGrid2 : public JanelaBase {
    Q_OBJECT
public:
    explicit TF_EntryGrid2(QWidget *parent = nullptr);
    ~TF_EntryGrid2() override;

    QToolButton *B_Novo = nullptr, *B_Altera = nullptr, *B_Exclui = nullptr, *B_Pesquisa_Principal = nullptr;
    QToolButton *B_Filtro = nullptr, *B_Print = nullptr, *B_Sair = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Novo1 = nullptr, *Altera1 = nullptr, *Exclui1 = nullptr, *Filtro1 = nullptr, *Imprime1 = nullptr,
            *Sair1 = nullptr;

    db::Query *MainTable = nullptr;
    db::Query *MainTableFiltro = nullptr;
    QString SQL_INICIAL_Filtro, ULTIMO_CRITERIO_Filtro, ULTIMO_ORDER_BY_Filtro, ULTIMA_CONDICAO_EXTRA;
    bool NO_Insert = false, NO_Update = false, NO_Delete = false;
    Grade *Grid = nullptr;
    QString Log_Kalve;

    QString GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }
    QString GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }

protected:
    void retraduz() override;
};

} // namespace kalve
