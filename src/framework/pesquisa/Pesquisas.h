#pragma once
// The library's shared lookup dialogs, created once at start-up and reused by every caller.
#include <QPointer>

namespace kalve {

class TF_PesquisaGlobal;
class TF_PesquisaGlobal2;
class TF_PesquisaGlobal5;
class TF_PesquisaGlobal5Report;

struct PesquisasGlobais {
    QPointer<TF_PesquisaGlobal> F_PesquisaGlobal;
    QPointer<TF_PesquisaGlobal2> F_PesquisaGlobal2;
    QPointer<TF_PesquisaGlobal5> F_PesquisaGlobal5;
    QPointer<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;
};

PesquisasGlobais &pesquisasGlobais();

// The dialog a caller uses; created here when the start-up step has not (tests, tools).
TF_PesquisaGlobal *F_PesquisaGlobal();
TF_PesquisaGlobal2 *F_PesquisaGlobal2();
TF_PesquisaGlobal5 *F_PesquisaGlobal5();

} // namespace kalve
