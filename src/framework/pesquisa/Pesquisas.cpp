/*
 * Hands out one shared instance of each dialog, building it on first request. The QPointer members
 * turn null when a dialog is destroyed, so the next call builds a new one instead of returning a
 * dangling pointer.
 */
#include "Pesquisas.h"

#include "C_PesquisaGlobal.h"
#include "C_PesquisaGlobal2.h"
#include "C_PesquisaGlobal5.h"
#include "C_PesquisaGlobal5Report.h"

namespace kalve {

PesquisasGlobais &pesquisasGlobais()
{
    static PesquisasGlobais p;
    return p;
}

TF_PesquisaGlobal *F_PesquisaGlobal()
{
    auto &p = pesquisasGlobais();
    if (!p.F_PesquisaGlobal)
        p.F_PesquisaGlobal = new TF_PesquisaGlobal();
    return p.F_PesquisaGlobal;
}

TF_PesquisaGlobal2 *F_PesquisaGlobal2()
{
    auto &p = pesquisasGlobais();
    if (!p.F_PesquisaGlobal2)
        p.F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    return p.F_PesquisaGlobal2;
}

TF_PesquisaGlobal5 *F_PesquisaGlobal5()
{
    auto &p = pesquisasGlobais();
    if (!p.F_PesquisaGlobal5)
        p.F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    return p.F_PesquisaGlobal5;
}

} // namespace kalve
