#pragma once
// The second lookup dialog: search with operators "Contendo" first, button "&Pesquisar".
#include "C_PesquisaPorColuna.h"

namespace kalve {

class TF_PesquisaGlobal2 : public PesquisaPorColuna {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget *parent = nullptr);

    QToolButton *B_Pesquisa = nullptr;
    QAction *Pesquisar2 = nullptr;

    // DefaultOperator and DefaultField are 1-based positions in the operator and column lists.
    // On OK result gets column ResultField (1-based) of the chosen row, on Cancel Null.
    bool Open(const QString &statement, int ResultField, QVariant &result, TEstiloPesquisa Style = pgWordSearch,
              int DefaultOperator = 1, int DefaultField = 1);

    void B_PesquisaClick();

protected:
    void executaBusca() override { B_PesquisaClick(); }
    void retraduz() override;
};

} // namespace kalve
