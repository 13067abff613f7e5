// The grid's link to its data set, and the moves of its current cell.
#include "ui/grid/DBGrid.h"

#include "ui/Application.h"

namespace porvane
{
ValueNames NamesOf(TDBGridOption)
{
    return {"dgEditing", "dgTitles", "dgColLines", "dgRowLines", "dgAlwaysShowSelection", "dgCancelOnExit"};
}

TDBGrid::TDBGrid(TComponent* owner) : TCustomGrid{owner}, FEditor{Create<TInplaceEdit>(*this)}
{
    FCapturesMouse = true;
}

void TDBGrid::Publish(TFiler& filer)
{
    TCustomGrid::Publish(filer);
    filer.Reference("DataSource", FLink.DataSource(), [this](TDataSource* source) { SetDataSource(source); });
    filer.Collection("Columns", Columns);
    filer.Field("Options", Options);
    filer.Field("TitleFont", TitleFont);
    filer.Event("OnKeyDown", OnKeyDown);
    filer.Event("OnKeyUp", OnKeyUp);
    filer.Event("OnKeyPress", OnKeyPress);
    filer.Event("OnColEnter", OnColEnter);
    filer.Event("OnColExit", OnColExit);
    filer.Event("OnCellClick", OnCellClick);
    filer.Event("OnEditButtonClick", OnEditButtonClick);
    filer.Event("OnDrawColumnCell", OnDrawColumnCell);
}

// The scroll bar is always there, so that the client width does not depend on the number of rows.
void TDBGrid::CreateParams(TCreateParams& params) const
{
    TCustomGrid::CreateParams(params);
    params.Style |= WS_VSCROLL;
}

void TDBGrid::WindowCreated()
{
    KeepCurrentRowInView();
}

TField* TDBGrid::FieldOf(const TColumn& column) const
{
    return FLink.Active() ? FLink.DataSet()->FindField(column.FieldName) : nullptr;
}

TField* TDBGrid::SelectedField() const
{
    return Columns.empty() ? nullptr : FieldOf(Columns[FColumn]);
}

int TDBGrid::RowCount() const
{
    return FLink.Active() ? FLink.DataSet()->RecordCount() : 0;
}

// An empty table shows one blank row, and that is the current one.
TDBGrid::Cell TDBGrid::CurrentCell() const
{
    return {FColumn, FLink.Active() ? std::max(0, FLink.DataSet()->RecNo()) : 0};
}

void TDBGrid::DataChanged()
{
    if (EditorMode() && !FBeginningEdit)
    {
        const bool sameRow = FLink.Active() && FLink.DataSet()->RowId() == FEditorRow;
        if (!sameRow || !FLink.DataSet()->IsEditing())
            DropEditor();
    }
    KeepCurrentRowInView();
    Invalidate();
}

void TDBGrid::SelectColumn(int column)
{
    MoveTo({column, CurrentCell().Row});
}

void TDBGrid::MoveTo(Cell cell)
{
    if (!FLink.Active() || Columns.empty())
        return;
    // The application may answer a refused text by cancelling the edit, and then nothing holds the move up.
    if (!Application.Guard(this, [this] { CloseEditor(); }) && EditorMode())
        throw EAbort{};

    TDataSet& data = *FLink.DataSet();
    const int from = CurrentCell().Row;
    const int rows = RowCount();
    if (int to = std::clamp(cell.Row, 0, std::max(0, rows - 1)); to != from)
    {
        data.CheckBrowseMode();
        // A new row that was left untouched has gone, and those below it have moved up.
        if (RowCount() < rows && to > from)
            --to;
        data.MoveBy(to - data.RecNo());
    }

    if (const int column = std::clamp<int>(cell.Column, 0, std::ssize(Columns) - 1); column != FColumn)
    {
        Raise(OnColExit, this);
        FColumn = column;
        Invalidate();
        Raise(OnColEnter, this);
    }
}

void TDBGrid::KeepCurrentRowInView()
{
    if (!HandleAllocated())
        return;
    const int row = CurrentCell().Row;
    FTopRow = std::clamp(FTopRow, row - WholeRows() + 1, row);
    FTopRow = std::clamp(FTopRow, 0, std::max(0, RowCount() - WholeRows()));

    SCROLLINFO bar{};
    bar.cbSize = sizeof bar;
    bar.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    bar.nMax = std::max(0, RowCount() - 1);
    bar.nPage = WholeRows();
    bar.nPos = FTopRow;
    SetScrollInfo(Handle(), SB_VERT, &bar, TRUE);
}
}
