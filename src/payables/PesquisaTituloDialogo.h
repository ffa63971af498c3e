#pragma once
// The look-up dialogs of the title window and its sub-windows, opened on a statement of the rules.
#include "payables/nucleo/RegrasTituloPagar.h"

#include <QVariant>

namespace kalve {

// Puts the statement and its parameters into the dialog the look-up names and opens it; false when
// the user cancelled, otherwise `escolhido` is the chosen row's ResultField.
bool abrePesquisaTitulo(const PesquisaTitulo &pesquisa, QVariant &escolhido);

} // namespace kalve
