#include "db/paradox/KeyOrder.h"

#include "base/Unicode.h"
#include "db/DatabaseError.h"
#include "db/paradox/CodePage.h"
#include "db/paradox/Values.h"

#include <algorithm>

namespace porvane::paradox
{
namespace
{
// The languages' own collation tables are not at hand; Windows' dictionary order is the nearest thing.
int CompareAsWords(std::string_view a, std::string_view b, unsigned codePage)
{
    const int result = CompareStringW(LOCALE_INVARIANT, SORT_STRINGSORT, ToWide(a, codePage).c_str(), -1,
                                      ToWide(b, codePage).c_str(), -1);
    return result == 0 ? 0 : result - CSTR_EQUAL;
}

// In either order, two keys are equal only when their bytes are.
struct KeyLess
{
    bool operator()(std::string_view a, std::string_view b) const
    {
        for (size_t index = 0; index < Layout.KeyColumns; ++index)
        {
            const Column& column = Layout.Columns[index];
            const std::string_view left = BytesOf(a, column);
            const std::string_view right = BytesOf(b, column);
            if (left == right)
                continue;
            const bool asWords = ByLanguage && column.Type == ColumnType::Text;
            const int order = asWords ? CompareAsWords(left, right, Layout.CodePage) : 0;
            return order != 0 ? order < 0 : left < right;
        }
        return false;
    }

    const Structure& Layout;
    bool ByLanguage;
};

[[noreturn]] void RefuseDuplicate(const Structure& layout, std::string_view record)
{
    const Column& first = layout.Columns.front();
    const std::string shown =
        first.Type == ColumnType::Text ? " '" + ReadColumn(record, first, layout.CodePage) + "'" : std::string{};
    throw EDatabaseError{"duplicate key" + shown};
}

// Does not rely on the order of the present records, which may follow a collation that differs from ours.
void RequireFreeKeys(const Structure& layout, const Records& present, Records added)
{
    const KeyLess less{layout, false};
    std::ranges::sort(added, less);
    for (size_t index = 1; index < added.size(); ++index)
        if (!less(added[index - 1], added[index]))
            RefuseDuplicate(layout, added[index]);
    for (const std::string_view record : present)
        if (std::ranges::binary_search(added, record, less))
            RefuseDuplicate(layout, record);
}
}

bool SameKey(const Structure& layout, std::string_view a, std::string_view b)
{
    const KeyLess less{layout, false};
    return !less(a, b) && !less(b, a);
}

Records InsertByKey(const Structure& layout, const Records& present, const Records& added)
{
    RequireFreeKeys(layout, present, added);
    const KeyLess less{layout, layout.SortsByLanguage};
    Records sorted = added;
    std::ranges::sort(sorted, less);

    Records all;
    all.reserve(present.size() + added.size());
    auto rest = present.begin();
    for (const std::string_view record : sorted)
    {
        const auto place = std::ranges::lower_bound(rest, present.end(), record, less);
        all.insert(all.end(), rest, place);
        all.push_back(record);
        rest = place;
    }
    all.insert(all.end(), rest, present.end());
    return all;
}
}
