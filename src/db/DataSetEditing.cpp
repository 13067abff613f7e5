// Editing and the update cache. A handler may do anything to the data set, so what was true before an event is looked
// at again after it.
#include "db/DataSet.h"

#include "db/DataSource.h"
#include "db/RowCache.h"

#include <algorithm>

namespace porvane
{
void TDataSet::Edit()
{
    if (IsEditing())
        return;
    RequireModifiable();
    if (RecordCount() == 0)
    {
        Insert();
        return;
    }
    Raise(BeforeEdit, this);
    if (FState != dsBrowse || RecordCount() == 0)
        return;
    FEditBuffer = FRows->RecordAt(FCurrent);
    FState = dsEdit;
    Changed();
    Raise(AfterEdit, this);
}

void TDataSet::Insert()
{
    BeginInsert(false);
}

void TDataSet::Append()
{
    BeginInsert(true);
}

void TDataSet::Post()
{
    RequireEditing();
    UpdateRecord();
    if (!IsEditing())
        return;
    for (const TField* const field : FFields)
        if (field != nullptr && field->Required && field->FColumn && field->AsString().empty())
            throw EDatabaseError{"Field '" + field->DisplayLabel() + "' must have a value"};
    Commit([this](RowCache& rows) { rows.Put(FCurrent, FEditBuffer); });
    Changed();
}

void TDataSet::Cancel()
{
    if (!IsEditing())
        return;
    RequireOpen();
    const bool scrolls = FState == dsInsert;
    DropEdit();
    Changed();
    if (scrolls)
        Raise(AfterScroll, this);
}

void TDataSet::Delete()
{
    RequireModifiable();
    const int id = RowId();
    if (id == 0)
        throw EDatabaseError{"There is no row to delete"};
    Raise(BeforeDelete, this);
    // A question box takes the focus, and a grid that loses it cancels its new row: the consent was not for the next.
    if (RowId() != id)
        return;
    if (FState == dsInsert)
        DropEdit();
    else
        Commit([this](RowCache& rows) { rows.Remove(FCurrent); });
    Changed();
    Raise(AfterDelete, this);
    Raise(AfterScroll, this);
}

void TDataSet::UpdateRecord()
{
    if (IsEditing())
        TellSources([](TDataSource& source) { source.UpdateData(); });
}

void TDataSet::CheckBrowseMode()
{
    RequireOpen();
    UpdateRecord();
    if (FModified)
        Post();
    else
        Cancel();
    // A handler may have closed the data set or begun another edit, which the caller must not carry to another row.
    RequireOpen();
    if (IsEditing())
        throw EAbort{};
}

void TDataSet::ApplyUpdates()
{
    CheckBrowseMode();
    FCurrent = FRows->Apply(FCurrent);
    Changed();
}

void TDataSet::CommitUpdates()
{
    if (!Active())
        return;
    try
    {
        DropChanges();
    }
    catch (const Exception&)
    {
        // Only a listener can have failed, after the work was done. Forms commit as they close, and must get to close.
    }
}

void TDataSet::CancelUpdates()
{
    if (!Active())
        return;
    RequireOpen();
    const int id = RowId();
    DropChanges();
    if (RowId() != id)
        Raise(AfterScroll, this);
}

void TDataSet::BeginInsert(bool atEnd)
{
    RequireModifiable();
    CheckBrowseMode();
    Raise(BeforeInsert, this);
    if (FState != dsBrowse)
        return;
    const int index = atEnd ? RecordCount() : std::max(FCurrent, 0);
    FRows->InsertBlank(index);
    FEditBuffer = FRows->RecordAt(index);
    FBeforeInsert = std::exchange(FCurrent, index);
    FState = dsInsert;
    Changed();
    Raise(AfterInsert, this);
    if (FState == dsInsert)
        Raise(AfterScroll, this);
}

// Makes a change to the current row and ends its edit.
void TDataSet::Commit(const std::function<void(RowCache&)>& change)
{
    if (CachedUpdates)
    {
        change(*FRows);
        FCurrent = std::min(FCurrent, RecordCount() - 1);
    }
    else
    {
        // On a copy, so that a failure leaves the row in its edit and nothing in the cache.
        auto trial = std::make_unique<RowCache>(*FRows);
        change(*trial);
        FCurrent = trial->Apply(std::min(FCurrent, trial->Count() - 1));
        FRows = std::move(trial);
    }
    FState = dsBrowse;
    FModified = false;
}

void TDataSet::DropEdit()
{
    if (FState == dsInsert)
        FRows->Remove(std::exchange(FCurrent, FBeforeInsert));
    FState = dsBrowse;
    FModified = false;
}

void TDataSet::DropChanges()
{
    DropEdit();
    FCurrent = FRows->Discard(FCurrent);
    Changed();
}
}
