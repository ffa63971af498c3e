#pragma once
// The sample return file of the demonstration: a Bradesco CNAB 240 file of company 1 whose boletos
// match open titles of the demo ERP, so that a new user can import, link and confirm at once.
#include "db/Connection.h"

#include <QString>

namespace kalve::dda {

inline constexpr const char NomeRetornoDemo[] = "retorno-demo-bradesco-cnab240.ret";

// Writes it from the database's own companies, suppliers and titles, dated with the server's day.
// Returns the number of boletos written.
int gravaRetornoDemo(db::Connection &conn, const QString &caminho);

} // namespace kalve::dda
