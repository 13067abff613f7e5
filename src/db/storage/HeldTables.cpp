#include "db/storage/HeldTables.h"

#include "db/DatabaseError.h"
#include "db/storage/Alias.h"
#include "db/storage/Files.h"

#include <algorithm>

namespace porvane::storage
{
HeldTables::HeldTables(const std::string& alias, const std::vector<std::string>& names)
{
    const std::string folder = OnTable(names.front(), [&] { return AliasFolder(alias); });
    for (const std::string& name : names)
        for (const std::string& path : FTables.emplace_back(folder, name).ExistingFiles())
            FHandles.push_back(TryHold(path));
}

bool HeldTables::Includes(const std::string& fileName) const
{
    return std::ranges::any_of(FTables, [&](const TableFiles& table) { return table.Includes(fileName); });
}
}
