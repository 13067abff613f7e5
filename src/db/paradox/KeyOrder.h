// The order of the records of a keyed table.
#pragma once

#include "db/paradox/TableImage.h"

namespace porvane::paradox
{
bool SameKey(const Structure& layout, std::string_view a, std::string_view b);

// The present records, in the order they have, with each new one at its key's place among them. Raises EDatabaseError
// when a new record's key is taken.
Records InsertByKey(const Structure& layout, const Records& present, const Records& added);
}
