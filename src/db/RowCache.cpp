/*
 * Keeps an edited view of a table in memory. Each row points either into the shared image or at a
 * string in FChanged, so an unchanged row costs no copy. Put, Remove and InsertBlank alter only
 * this view; Apply merges the changes into the stored table and adopts the result, while Discard
 * drops them. Row ids tell the rows of the image from new ones.
 */
#include "db/RowCache.h"

#include "db/DatabaseError.h"
#include "db/paradox/KeyOrder.h"

#include <algorithm>

namespace porvane
{
using namespace paradox;

namespace
{
// The very same record if it is there, else the one with its key or, without a key, its content.
int PlaceOf(std::string_view record, const Records& rows, const Structure& layout, int otherwise)
{
    // Compares addresses, not contents, so that equal rows in a table without a key are still told
    // apart.
    auto found = std::ranges::find(rows, record.data(), &std::string_view::data);
    if (found == rows.end())
        found = std::ranges::find_if(
            rows, [&](std::string_view row) { return layout.Keyed() ? SameKey(layout, row, record) : row == record; });
    return found != rows.end() ? found - rows.begin() : std::min<int>(otherwise, std::ssize(rows) - 1);
}
}

RowCache::RowCache(storage::TableFiles files, SharedImage image) : FFiles{std::move(files)}
{
    Adopt(std::move(image));
}

int RowCache::Find(const Column& column, const std::string& translation, std::string_view wanted) const
{
    const size_t length = wanted.size();
    if (length > column.Size)
        return -1;
    // Plain pointers: this loop is what a large table adds to the time until a dialog shows.
    const char* const table = translation.data();
    const char* const letters = wanted.data();
    for (const Row *row = FRows.data(), *end = row + FRows.size(); row != end; ++row)
    {
        const char* const text = row->Record + column.Offset;
        size_t same = 0;
        while (same < length && text[same] != '\0' && table[static_cast<unsigned char>(text[same])] == letters[same])
            ++same;
        // A text that fills its column has no closing zero. Wanted "AB" matches "ab" but not
        // "abc", whose next byte is not zero.
        if (same == length && (length == column.Size || text[length] == '\0'))
            return row - FRows.data();
    }
    return -1;
}

void RowCache::InsertBlank(int index)
{
    FRows.insert(FRows.begin() + index, {FNextId++, nullptr});
    Put(index, std::string(Layout().RecordSize, '\0'));
}

void RowCache::Put(int index, const std::string& record)
{
    Row& row = FRows[index];
    // Putting back what was read withdraws the change, so Apply has nothing to merge for this row.
    if (!IsNew(row.Id) && record == FImage->Rows()[ImageIndex(row.Id)])
    {
        row.Record = FImage->Rows()[ImageIndex(row.Id)].data();
        FChanged.erase(row.Id);
        return;
    }
    // Makes a new string rather than overwriting the old one, which a copy of the cache may still
    // point to.
    row.Record = (FChanged[row.Id] = std::make_shared<const std::string>(record))->data();
}

void RowCache::Remove(int index)
{
    const int id = IdAt(index);
    // A new row vanishes without trace, but a row of the image needs a null entry, which Changes
    // turns into a deletion.
    if (IsNew(id))
        FChanged.erase(id);
    else
        FChanged[id] = nullptr;
    FRows.erase(FRows.begin() + index);
}

int RowCache::Apply(int current)
{
    if (FChanged.empty())
        return current;
    int place = 0;
    const auto merge = [&](const SharedImage& stored) {
        // Noted before Merge, which may raise an exception: Discard can then go on from the newer
        // rows.
        if (stored->Layout() == Layout())
            FLastSeen = stored;
        Records rows = Merge(*FImage, Changes(), *stored);
        // Looked up here, while the merged rows still point at the very records of this cache that
        // went into them.
        if (current >= 0)
            place = PlaceOf(RecordAt(current), rows, Layout(), current);
        return rows;
    };
    Adopt(OnTable(Path(), [&] { return FFiles.Update(FImage, merge); }));
    return std::min(place, Count() - 1);
}

int RowCache::Discard(int current)
{
    int place = std::max(current, 0);
    // Searches by the record as it was read, not as edited, and before Adopt replaces the image
    // and the ids.
    if (current >= 0 && !IsNew(IdAt(current)))
        place = PlaceOf(FImage->Rows()[ImageIndex(IdAt(current))], FLastSeen->Rows(), Layout(), current);
    // Going back to the rows as they were read would make every further try clash again.
    if (FLastSeen != FImage)
        Adopt(FLastSeen);
    else
        ShowImage();
    return std::min(place, Count() - 1);
}

ChangeSet RowCache::Changes() const
{
    ChangeSet changes;
    // The map runs in order of id, so new rows are added in the order in which they were inserted.
    for (const auto& [id, record] : FChanged)
    {
        if (IsNew(id))
            changes.Added.push_back(*record);
        else
            changes.Replaced.push_back({ImageIndex(id), record ? std::string_view{*record} : std::string_view{}});
    }
    return changes;
}

void RowCache::Adopt(SharedImage image)
{
    FLastSeen = FImage = std::move(image);
    // With FNextId at 1, an image of 3 rows takes ids 1 to 3 and the next new row gets 4, whose
    // ImageIndex of 3 is past the image. Ids are not used again for a later image.
    FFirstId = FNextId;
    FNextId += FImage->Rows().size();
    ShowImage();
}

void RowCache::ShowImage()
{
    FChanged.clear();
    FRows.resize(FImage->Rows().size());
    Row* row = FRows.data();
    int id = FFirstId;
    for (const std::string_view record : FImage->Rows())
        *row++ = {id++, record.data()};
}
}
