#include "db/Merge.h"

#include "db/DatabaseError.h"
#include "db/paradox/KeyOrder.h"

#include <algorithm>
#include <map>

namespace porvane
{
using namespace paradox;

namespace
{
// For each of some contents, the indexes of the rows that have it.
using Places = std::map<std::string_view, std::vector<size_t>>;

Places PlacesIn(const Records& rows, Places places)
{
    for (size_t index = 0; index < rows.size(); ++index)
        if (const auto found = places.find(rows[index]); found != places.end())
            found->second.push_back(index);
    return places;
}

// A row is known by its content. Equal rows, which only a table without a key has, are told apart by their order; once
// one of them is gone, nobody can say which.
Records Replace(const Records& read, const ChangeSet& changes, const Records& stored)
{
    Places wanted;
    for (const auto& change : changes.Replaced)
        wanted[read[change.Index]];
    Places before = PlacesIn(read, wanted);
    Places now = PlacesIn(stored, wanted);

    Records rows = stored;
    for (const auto& [index, record] : changes.Replaced)
    {
        const std::vector<size_t>& were = before[read[index]];
        const std::vector<size_t>& are = now[read[index]];
        if (are.size() < were.size())
            throw EDatabaseError{"another user has changed or deleted the same row"};
        rows[are[std::ranges::lower_bound(were, index) - were.begin()]] = record;
    }
    return rows;
}
}

Records Merge(const TableImage& read, const ChangeSet& changes, const TableImage& stored)
{
    const Structure& layout = stored.Layout();
    if (layout != read.Layout())
        throw EDatabaseError{"its structure has changed since it was opened"};
    for (const Column& column : layout.Columns)
        if (column.Type == ColumnType::AutoIncrement && !changes.Added.empty())
            throw EDatabaseError{"a new row cannot be given a number in the column '" + column.Name + "'"};

    const Records replaced = Replace(read.Rows(), changes, stored.Rows());
    Records staying;
    Records added = changes.Added;
    for (size_t index = 0; index < replaced.size(); ++index)
    {
        const std::string_view row = replaced[index];
        const std::string_view old = stored.Rows()[index];
        if (!row.empty())
            (row.data() == old.data() || SameKey(layout, row, old) ? staying : added).push_back(row);
    }
    if (layout.Keyed())
        return InsertByKey(layout, staying, added);
    staying.insert(staying.end(), added.begin(), added.end());
    return staying;
}
}
