#pragma once
// The routines of the server contract as C++ functions of one SQLite connection.
#include <QString>
#include <functional>

struct sqlite3;

namespace kalve::server::sqlite {

// Registers every routine on the connection with its own session state (user, current company,
// current screen, session id). Throws EDatabaseError when SQLite refuses a registration. The
// function returned frees the statements the routines keep prepared; it must run before the
// connection closes.
std::function<void()> registraRotinas(sqlite3 *db, const QString &usuario);

} // namespace kalve::server::sqlite
