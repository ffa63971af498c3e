#pragma once
#include "db/Query.h"

namespace kalve {

// Saves a cached-updates dataset of the title window and keeps it open for more changes: posts it,
// applies and commits its cached updates (in a transaction of its own unless the caller holds one)
// and puts it back into edit state. On a failure the dataset is put back into edit state with the
// user's values and the failure propagates.
void Gravar(db::Query &DataSet);

} // namespace kalve
