// Moving and searching.
#include "db/DataSet.h"

#include "base/Text.h"
#include "db/RowCache.h"
#include "db/paradox/CodePage.h"
#include "db/paradox/Values.h"

#include <algorithm>

namespace porvane
{
namespace
{
int FirstWhere(int count, const std::function<bool(int)>& matches)
{
    for (int index = 0; index < count; ++index)
        if (matches(index))
            return index;
    return -1;
}
}

void TDataSet::First()
{
    CheckBrowseMode();
    MoveTo(0);
}

int TDataSet::MoveBy(int distance)
{
    // This may post or cancel an edit, which can change both the row count and FCurrent, so the
    // range is worked out only afterwards.
    CheckBrowseMode();
    if (distance == 0 || RecordCount() == 0)
        return 0;
    // With 10 rows and FCurrent at 7 the range is -7 to 2: a distance of 5 moves by 2, and the
    // caller gets 2 back.
    const int moved = std::clamp(distance, -FCurrent, RecordCount() - 1 - FCurrent);
    MoveTo(FCurrent + moved);
    return moved;
}

bool TDataSet::Locate(std::string_view fieldName, std::string_view value)
{
    CheckBrowseMode();
    const TField& field = *FieldByName(fieldName);
    const std::string wanted = AnsiUpperCase(value);
    // A text column is compared byte by byte through the table. Calculated fields, other column
    // types and code pages without such a table take the slower way below.
    if (field.FColumn && field.FColumn->Type == paradox::ColumnType::Text)
        if (const auto upperCase = paradox::UpperCaseTable(FRows->Layout().CodePage))
            return MoveToFound(FRows->Find(*field.FColumn, *upperCase, wanted));

    return MoveToFound(FirstWhere(RecordCount(), [&](int index) {
        bool same = false;
        VisitRow(index, [&] { same = AnsiUpperCase(field.AsString()) == wanted; });
        return same;
    }));
}

bool TDataSet::FindKey(std::string_view value)
{
    CheckBrowseMode();
    const paradox::Structure& layout = FRows->Layout();
    if (!layout.Keyed())
        throw EDBEngineError{FRows->Path(), "there is no primary index"};
    const paradox::Column& key = layout.Columns.front();
    if (key.Type != paradox::ColumnType::Text && key.Type != paradox::ColumnType::Smallint)
        throw EDBEngineError{FRows->Path(), "the key column '" + key.Name + "' is of the wrong type"};
    // Compares exactly, where Locate ignores case, and looks at the first key column only: if
    // several rows share that value, the first one is taken.
    return MoveToFound(FirstWhere(RecordCount(), [&](int index) {
        return paradox::ReadColumn(FRows->RecordAt(index), key, layout.CodePage) == value;
    }));
}

void TDataSet::MoveTo(int index)
{
    // In an empty data set this makes FCurrent -1, even when First asks for 0.
    FCurrent = std::min(index, RecordCount() - 1);
    Changed();
    Raise(AfterScroll, this);
}

// A miss leaves FCurrent alone and raises no AfterScroll.
bool TDataSet::MoveToFound(int index)
{
    if (index >= 0)
        MoveTo(index);
    return index >= 0;
}
}
