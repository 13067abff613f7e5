// Tables of an alias, kept from harm while a user chooses a file and it is written. A cursor keeps no file open, so
// nothing else protects them.
#pragma once

#include "base/Handles.h"
#include "db/storage/TableFiles.h"

namespace porvane::storage
{
// While it lives, the tables and their indexes cannot be deleted, renamed or replaced.
class HeldTables
{
public:
    // A table need not exist. An unknown alias raises EDBEngineError.
    HeldTables(const std::string& alias, const std::vector<std::string>& names);

    // Whether the file is one of theirs under whatever name, or would be taken for one once it is written.
    bool Includes(const std::string& fileName) const;

private:
    std::vector<TableFiles> FTables;
    std::vector<KernelHandle> FHandles;
};
}
