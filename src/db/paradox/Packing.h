// Makes the bytes of a table and of its primary index. Each keeps its old file's header but for the counts and block
// numbers, because other bytes there tie the two files together in ways that are not known.
#pragma once

#include "db/paradox/TableImage.h"

namespace porvane::paradox
{
// The table with these records in the place of its own.
SharedImage PackTable(const TableImage& old, const Records& records);

// Raises EDatabaseError unless the bytes begin with the header of a primary index for this key.
void CheckIndexHeader(std::string_view index, const Structure& layout);

std::string PackIndex(std::string_view oldIndex, const TableImage& table);
}
