#include "Gravar.h"

#include "db/Transacao.h"

namespace kalve {

void Gravar(db::Query &DataSet)
{
    try {
        db::Transacao transacao(DataSet.connection());
        if (DataSet.EmEdicao())
            DataSet.Post();
        DataSet.ApplyUpdates();
        transacao.confirma();
    } catch (...) {
        try {
            if (!DataSet.EmEdicao())
                DataSet.Edit();
        } catch (...) {
            // what went wrong first is what the caller is told
        }
        throw;
    }
    DataSet.CommitUpdates();
    DataSet.Edit();
}

} // namespace kalve
