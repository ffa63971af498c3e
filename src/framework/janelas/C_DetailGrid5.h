#pragma once
// The second detail base: the same lifecycle as TF_DetailGrid2, with the leave check run by the
// buttons and the closing instead of by the save, its own texts, a delete whose answer the caller
// may give, and sorting of an inner grid by a title click.
#include "C_DetailGrid2.h"

namespace kalve {

class TF_DetailGrid5 : public JanelaDetalhe {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget *parent = nullptr);

    // Deletes MTable's current row, applies and commits when the answer is Yes: the answer to
    // "Deseja excluir registro?" when pergunta, otherwise retorno. A failure rolls back and brings
    // the row back.
    void ExcluiRegistro(db::Query &MTable, bool pergunta, Resposta retorno);

    // A title click on an inner grid over ds: its statement sorted by the field, ascending, and
    // reopened.
    void CliqueTitulo(db::Query &ds, QString campo);

protected:
    void retraduz() override;
    QString textoDadosAlterados() const override;
};

} // namespace kalve
