// The grid's cell editor: opening it, storing its text, undoing.
#include "base/ScopeExit.h"
#include "ui/grid/DBGrid.h"

namespace porvane
{
bool TDBGrid::CanChangeRows() const
{
    return Options.Has(dgEditing) && !ReadOnly && FLink.Active() && FLink.DataSet()->CanModify();
}

bool TDBGrid::CanEditCell() const
{
    return CanChangeRows() && SelectedField() != nullptr && SelectedField()->CanModify();
}

// The button is the program's way to change the cell, so ReadOnly does not take it away.
bool TDBGrid::ShowsButton() const
{
    return Options.Has(dgEditing) && SelectedField() != nullptr && Columns[FColumn].ButtonStyle == cbsEllipsis;
}

void TDBGrid::OpenEditor()
{
    if (EditorMode() || !CanEditCell())
        return;
    RECT rect = CellRect(CurrentCell());
    if (ShowsButton())
        rect.right = ButtonRect().left;
    // The text stays where the cell had it.
    InflateRect(&rect, -2, -2);
    FEditorRow = FLink.DataSet()->RowId();
    FEditor->Open(rect, SelectedField()->Text(), SelectedField()->Size(), Columns[FColumn].Masked);
    Invalidate();
}

void TDBGrid::CloseEditor()
{
    StoreCell();
    DropEditor();
}

void TDBGrid::DropEditor()
{
    FCellModified = false;
    if (!EditorMode())
        return;
    FEditor->Close();
    Invalidate();
}

// The first change of the text puts the row into edit state. When the data set refuses that, the text goes.
void TDBGrid::CellTextChanged()
{
    TDataSet& data = *FLink.DataSet();
    const auto beginning = Temporarily(FBeginningEdit, true);
    const ScopeExit settle{[&] {
        FEditorRow = data.RowId();
        FCellModified = true;
        if (!data.IsEditing())
            DropEditor();
    }};
    data.Edit();
}

void TDBGrid::StoreCell()
{
    if (!FCellModified)
        return;
    // A field's text need not be all of its value, so one that has come back to what it was is not stored. Only in a
    // masked cell does the same text say nothing.
    if (FEditor->Masked() || FEditor->Text() != SelectedField()->Text())
        SelectedField()->SetText(FEditor->Text());
    FCellModified = false;
}

// The first Escape takes back the cell, the second the row; both at once when the cell was the row's only change.
void TDBGrid::Undo()
{
    TDataSet& data = *FLink.DataSet();
    const bool cellOnly = EditorMode() && (data.Modified() || data.State() == dsInsert);
    DropEditor();
    if (!cellOnly && data.IsEditing())
        data.Cancel();
}

void TDBGrid::DoExit()
{
    CloseEditor();
    TCustomGrid::DoExit();
    TDataSet* const data = FLink.DataSet();
    if (Options.Has(dgCancelOnExit) && data != nullptr && data->State() == dsInsert && !data->Modified())
        data->Cancel();
}
}
