/*
 * Puts a look-up's statement, parameters and result field into one of two dialogs obtained from
 * functions, and returns the dialog's own answer.
 */
#include "PesquisaTituloDialogo.h"

#include "db/Query.h"
#include "framework/pesquisa/C_PesquisaGlobal.h"
#include "framework/pesquisa/C_PesquisaGlobal5.h"
#include "framework/pesquisa/Pesquisas.h"

namespace kalve {

bool abrePesquisaTitulo(const PesquisaTitulo &ps, QVariant &escolhido)
{
    if (ps.dialogo == PesquisaTitulo::Dialogo::Simples) {
        TF_PesquisaGlobal *d = F_PesquisaGlobal();
        d->Query().Close();
        d->Query().SQL = ps.SQL;
        // The parameters are bound after the SQL is set, because they belong to that statement.
        ps.ligaParametros(d->Query());
        d->ResultField = ps.ResultField;
        d->WordSearch = false;
        return d->Open(escolhido);
    }
    TF_PesquisaGlobal5 *d = F_PesquisaGlobal5();
    // the dialog wraps the statement; parameters keep their values across that
    d->Query().Close();
    d->Query().SQL = ps.SQL;
    ps.ligaParametros(d->Query());
    // Unlike the simple dialog, this one also takes a text from the look-up.
    return d->Open(ps.texto(), ps.ResultField, escolhido);
}

} // namespace kalve
