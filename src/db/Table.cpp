/*
 * Opens a table's rows for the data set. OpenRows finds the alias folder, tries a recovery unless
 * the table is read-only, and loads the image into a new RowCache. If the same owner has another
 * open table on that path, its image is offered to the load for comparison.
 */
#include "db/Table.h"

#include "base/Filer.h"
#include "base/Text.h"
#include "db/RowCache.h"
#include "db/storage/Alias.h"

namespace porvane
{
void TTable::Publish(TFiler& filer)
{
    TDataSet::Publish(filer);
    filer.Field("DatabaseName", DatabaseName, !DatabaseName.empty());
    filer.Field("TableName", TableName, !TableName.empty());
}

std::unique_ptr<RowCache> TTable::OpenRows()
{
    const storage::TableFiles files{OnTable(TableName, [&] { return storage::AliasFolder(DatabaseName); }), TableName};
    if (!ReadOnly)
        files.TryRecover();
    // Comparing the file with what another cursor holds is cheaper than a second copy of it, in time and in memory.
    const RowCache* const sibling = SiblingOn(files.Path());
    // This is the image as the sibling read it, without the changes that are pending in its cache.
    const paradox::SharedImage known = sibling != nullptr ? sibling->Image() : nullptr;
    return std::make_unique<RowCache>(files, OnTable(files.Path(), [&] { return files.Load(known); }));
}

const RowCache* TTable::SiblingOn(const std::string& path) const
{
    if (Owner() == nullptr)
        return nullptr;
    for (const TComponent* const component : Owner()->Components())
    {
        const auto* const table = dynamic_cast<const TTable*>(component);
        if (table != nullptr && table->Active() && SameText(table->Rows()->Path(), path))
            return table->Rows();
    }
    return nullptr;
}
}
