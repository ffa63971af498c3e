#pragma once

namespace kalve {

namespace db {
class Query;
}

// Whether the current record of the query has changes not yet saved: a large object written since
// the record was read, a field whose text differs from the text read (while editing), or a field
// that is not Null (while inserting). No for an absent or closed query or one without a record.
bool RegistroAlterado(db::Query *query);

} // namespace kalve
