// Carries one cursor's changes over to the table as it is stored now, which others may have changed meanwhile.
#pragma once

#include "db/paradox/TableImage.h"

namespace porvane
{
struct ChangeSet
{
    struct Replacement
    {
        // Among the rows that the cursor has read.
        size_t Index;
        // Empty for a deletion.
        std::string_view Record;
    };

    std::vector<Replacement> Replaced;
    paradox::Records Added;
};

// The result points into the stored image and the changes. A table without a key gets new rows at its end. Raises
// EDatabaseError for a duplicate key and when a replaced row is no longer stored as it was read.
paradox::Records Merge(const paradox::TableImage& read, const ChangeSet& changes, const paradox::TableImage& stored);
}
