#pragma once
// Display formats of the original grids and fields, written in their own notation:
// numbers "##,###,##0.00", ",0.00", ",0.00;-,0.00" (sections positive;negative;zero) and dates
// "dd/mm/yyyy" (m = month, n = minute). Text comes out Brazilian: "1.234,56".
#include "db/Campo.h"

#include <QString>
#include <QVariant>

namespace kalve {

// The value as the grid shows it; an empty format gives the field type's default text.
QString formataValor(const QVariant &valor, db::TipoCampo tipo, const QString &formato);

// A number through a numeric format; an empty format gives the shortest exact text.
QString formataNumero(Decimal valor, const QString &formato);

// A date or date and time through a date format of the original notation.
QString formataData(const QDateTime &valor, const QString &formato);

// The same format in spreadsheet notation ("#,##0.00", "dd/mm/yyyy"); empty for General.
QString formatoPlanilha(const QString &formato, db::TipoCampo tipo);

bool formatoEhData(const QString &formato);

} // namespace kalve
