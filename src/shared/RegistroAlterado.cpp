#include "RegistroAlterado.h"

#include "db/Query.h"

namespace kalve {

bool RegistroAlterado(db::Query *query)
{
    if (!query || !query->Active())
        return false;
    const db::EstadoDataset estado = query->State();
    // A record being inserted is current even in an empty dataset.
    if (estado != db::EstadoDataset::Inserindo && query->IsEmpty())
        return false;
    for (int i = 0; i < query->FieldCount(); ++i) {
        const db::Campo &c = query->Fields(i);
        if (c.IsBlob()) {
            if (c.Modified)
                return true;
        } else if (estado == db::EstadoDataset::Editando) {
            // Compared as text, as the user sees them: Null and empty text are the same.
            if (db::valorComoTexto(c.Value(), c.DataType) != db::valorComoTexto(c.OldValue(), c.DataType))
                return true;
        } else if (estado == db::EstadoDataset::Inserindo) {
            if (!c.IsNull())
                return true;
        }
    }
    return false;
}

} // namespace kalve
