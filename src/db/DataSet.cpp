// Opening and closing, the fields' values, and the news for the data sources.
#include "db/DataSet.h"

#include "base/Filer.h"
#include "base/ScopeExit.h"
#include "base/Text.h"
#include "db/DataSource.h"
#include "db/RowCache.h"
#include "db/paradox/Values.h"

namespace porvane
{
TDataSet::TDataSet(TComponent* owner) : TComponent{owner} {}

TDataSet::~TDataSet() = default;

// The new rows stay in a local until every field is bound to their layout. If opening or binding
// throws, the data set is still inactive.
void TDataSet::Open()
{
    if (Active())
        return;
    std::unique_ptr<RowCache> rows = OpenRows();
    // Fields freed since the last opening have left null entries behind.
    std::erase(FFields, nullptr);
    for (TField* const field : FFields)
        OnTable(rows->Path(), [&] { field->Bind(rows->Layout()); });
    FRows = std::move(rows);
    FState = dsBrowse;
    // An empty table has no current row, which -1 stands for.
    FCurrent = RecordCount() > 0 ? 0 : -1;
    Changed();
}

void TDataSet::Close()
{
    if (!Active())
        return;
    FRows.reset();
    FState = dsInactive;
    FCurrent = -1;
    FModified = false;
    // The sources are told last, so that they find the data set already closed and without a row.
    Changed();
}

TField* TDataSet::FindField(std::string_view name) const
{
    for (TField* const field : FFields)
        if (field != nullptr && SameText(field->FieldName, name))
            return field;
    return nullptr;
}

TField* TDataSet::FieldByName(std::string_view name) const
{
    if (TField* const field = FindField(name))
        return field;
    throw EDatabaseError{"Field '" + std::string{name} + "' not found"};
}

int TDataSet::RecordCount() const
{
    return Active() ? FRows->Count() : 0;
}

int TDataSet::RecNo() const
{
    // A visited row takes precedence over the current one. An index out of range counts as no row:
    // visiting 5 among 3 rows gives -1, an id of 0 and empty values.
    const int index = FView.Visited.value_or(FCurrent);
    return index >= 0 && index < RecordCount() ? index : -1;
}

int TDataSet::RowId() const
{
    return RecNo() >= 0 ? FRows->IdAt(RecNo()) : 0;
}

void TDataSet::VisitRow(int index, const std::function<void()>& visit)
{
    // The visit gets a view of its own, so its calculated values do not mix with those of the
    // current row, which are back in place afterwards.
    View visited;
    visited.Visited = index;
    const auto restore = Temporarily(FView, visited);
    visit();
}

void TDataSet::Publish(TFiler& filer)
{
    TComponent::Publish(filer);
    filer.Field("ReadOnly", ReadOnly, ReadOnly);
    filer.Field("CachedUpdates", CachedUpdates, CachedUpdates);
    filer.Event("BeforeInsert", BeforeInsert);
    filer.Event("AfterInsert", AfterInsert);
    filer.Event("BeforeEdit", BeforeEdit);
    filer.Event("AfterEdit", AfterEdit);
    filer.Event("BeforeDelete", BeforeDelete);
    filer.Event("AfterDelete", AfterDelete);
    filer.Event("AfterScroll", AfterScroll);
    filer.Event("OnCalcFields", OnCalcFields);
}

std::string TDataSet::ValueOf(const TField& field)
{
    const int index = RecNo();
    if (index < 0)
        return {};
    if (!field.FColumn)
        return CalculatedValue(field);
    // The row being edited is read from the buffer, even when it is reached by a visit; other rows
    // come from the cache.
    const std::string_view record = IsEditing() && index == FCurrent ? FEditBuffer : FRows->RecordAt(index);
    return paradox::ReadColumn(record, *field.FColumn, FRows->Layout().CodePage);
}

std::string TDataSet::CalculatedValue(const TField& field)
{
    // One OnCalcFields serves all calculated fields of the view until Changed clears the flag.
    // While the handler runs, reading a calculated field gives what it has stored so far instead
    // of raising the event again.
    if (!FView.Calculated && !FView.Calculating)
    {
        FView.Values.clear();
        const auto calculating = Temporarily(FView.Calculating, true);
        Raise(OnCalcFields, this);
        // Set only after the handler has returned, so one that throws is called again at the next
        // read.
        FView.Calculated = true;
    }
    for (const auto& [owner, value] : FView.Values)
        if (owner == &field)
            return value;
    return {};
}

void TDataSet::Store(TField& field, const std::string& value)
{
    // Values for calculated fields are accepted only during OnCalcFields. They need no edit mode,
    // and RequireEditing would refuse them because a calculation is under way.
    if (!field.FColumn && FView.Calculating)
    {
        // In front, where it hides an earlier value of the same field.
        FView.Values.emplace(FView.Values.begin(), &field, value);
        return;
    }
    RequireEditing();
    if (!field.FColumn)
        throw EDatabaseError{"Field '" + field.DisplayLabel() + "' cannot be modified"};
    field.FPendingValue = value;
    Raise(field.OnValidate, &field);
    // The handler of OnValidate may have posted or cancelled the edit, so the mode is checked
    // again before the buffer is written.
    RequireEditing();
    OnTable(FRows->Path(), [&] { paradox::WriteColumn(FEditBuffer, *field.FColumn, FRows->Layout().CodePage, value); });
    FModified = true;
    // Calculated values are dropped and the sources told before OnChange, so its handler reads
    // results that include the new value.
    Changed(&field);
    Raise(field.OnChange, &field);
}

void TDataSet::RequireOpen() const
{
    if (!Active())
        throw EDatabaseError{"The data set is closed"};
    // Both states mean that the fields answer for a view that a move or an edit would pull away
    // from under its reader.
    if (FView.Visited || FView.Calculating)
        throw EDatabaseError{"The data set cannot be moved or changed while a row is being read"};
}

void TDataSet::RequireModifiable() const
{
    RequireOpen();
    if (ReadOnly)
        throw EDatabaseError{"The data set is read-only"};
}

void TDataSet::RequireEditing() const
{
    RequireOpen();
    if (!IsEditing())
        throw EDatabaseError{"The data set is not in edit or insert mode"};
}

void TDataSet::Changed(TField* field)
{
    // This comes before the sources are told, since they may read calculated fields at once. A
    // null field stands for a change that is not limited to one field.
    FView.Calculated = false;
    TellSources([field](TDataSource& source) { source.DataChanged(field); });
}

void TDataSet::TellSources(const std::function<void(TDataSource&)>& tell)
{
    // A copy: handlers may free sources or connect others.
    for (TDataSource* const source : std::vector{FSources})
        if (source != nullptr && source->DataSet() == this)
            tell(*source);
}
}
