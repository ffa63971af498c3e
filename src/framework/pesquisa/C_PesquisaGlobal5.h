#pragma once
// The fifth lookup dialog: search with operators "Iniciado" first, button "&Localizar"; a search
// that finds one row accepts it at once; ROWID columns are neither listed nor shown.
#include "C_PesquisaPorColuna.h"

namespace kalve {

class TF_PesquisaGlobal5 : public PesquisaPorColuna {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget *parent = nullptr);

    QToolButton *B_Localiza = nullptr;
    QAction *Localizar1 = nullptr;

    // As TF_PesquisaGlobal2::Open; OrderField, when not empty, is the column to sort by at first.
    bool Open(const QString &statement, int ResultField, QVariant &result, const QString &OrderField = QString(),
              TEstiloPesquisa Style = pgWordSearch, int DefaultOperator = 1, int DefaultField = 1);

    // One row found: the dialog closes with OK; several: the first becomes current and the
    // search ends with a silent abort; none: the dialog stays as it is.
    void B_LocalizaClick();

protected:
    void executaBusca() override { B_LocalizaClick(); }
    void ajustaColunas() override;
    void aoAbrirQuery() override;
    void retraduz() override;
};

} // namespace kalve
