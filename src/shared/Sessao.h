#pragma once
// The library's one connection, Data_Base, owned by the data module; every window and routine
// that is not handed a connection explicitly uses it.
#include "db/Connection.h"

namespace kalve {

db::Connection &Data_Base();        // throws when the library has no connection yet
bool temData_Base();
void defineData_Base(db::Connection *conn);

} // namespace kalve
