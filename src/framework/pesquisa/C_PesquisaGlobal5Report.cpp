/*
 * Gives the inherited search dialog its own object name, changing nothing else.
 */
#include "C_PesquisaGlobal5Report.h"

namespace kalve {

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget *parent) : TF_PesquisaGlobal5(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
}

} // namespace kalve
