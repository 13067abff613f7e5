// A grid over the rows of a data set. Its current row is the data set's; it keeps no rows of its own.
//
// Every move first stores the edited cell in its field, and is abandoned when a refused text stays in the editor.
#pragma once

#include "db/DataSet.h"
#include "db/DataSource.h"
#include "ui/grid/Column.h"
#include "ui/grid/CustomGrid.h"
#include "ui/grid/InplaceEdit.h"

namespace porvane
{
enum TDBGridOption
{
    dgEditing,
    dgTitles,
    dgColLines,
    dgRowLines,
    dgAlwaysShowSelection,
    // A new row that nothing was typed into is dropped when the focus leaves.
    dgCancelOnExit,
};

ValueNames NamesOf(TDBGridOption);

enum TGridCellState
{
    gdSelected,
    gdFocused,
};

using TGridDrawState = TSet<TGridCellState>;
using TKeyEvent = std::function<void(TObject* sender, WORD& key, TShiftState shift)>;

class TDBGrid : public TCustomGrid
{
public:
    explicit TDBGrid(TComponent* owner);

    void SetDataSource(TDataSource* source) { FLink.SetDataSource(source); }
    // Null while the data set is not open.
    TField* SelectedField() const;
    void SelectColumn(int column);

    bool EditorMode() const { return FEditor->Visible(); }
    // Stores the cell and takes the editor down.
    void CloseEditor();

    void Publish(TFiler& filer) override;

    std::vector<TColumn> Columns;
    TSet<TDBGridOption> Options{dgEditing, dgTitles, dgColLines, dgRowLines};
    TFont TitleFont;
    // Refuses typing, inserting and deleting in the grid; the program can still change the data set.
    bool ReadOnly = false;

    // These see the keys of the cell editor too. A handler that sets the key to 0 has taken it.
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    std::function<void(TObject* sender, char& key)> OnKeyPress;
    TNotifyEvent OnColEnter;
    TNotifyEvent OnColExit;
    // Space does for a click on a cell that takes no text, and on a cell's button.
    std::function<void(const TColumn& column)> OnCellClick;
    TNotifyEvent OnEditButtonClick;
    // Raised after the grid has drawn the cell.
    std::function<void(TObject* sender, const RECT& rect, int dataCol, const TColumn& column, TGridDrawState state)>
        OnDrawColumnCell;

protected:
    TInplaceEdit& InplaceEditor() const { return *FEditor; }

    void CreateParams(TCreateParams& params) const override;
    void WindowCreated() override;
    void WndProc(TMessage& message) override;
    void Paint(HDC dc) override;
    void DoExit() override;
    void FontChanged() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseCaptureLost() override;

private:
    friend class TInplaceEdit;

    class Link : public TDataLink
    {
    public:
        explicit Link(TDBGrid& grid) : FGrid{grid} {}
        void DataChanged(TField* /*field*/) override { FGrid.DataChanged(); }
        void UpdateData() override { FGrid.StoreCell(); }

    private:
        TDBGrid& FGrid;
    };

    struct Cell
    {
        int Column;
        int Row;
        bool operator==(const Cell&) const = default;
    };

    enum class Press
    {
        None,
        OnCell,
        OnButton,
    };

    // Data, in DBGrid.cpp
    TField* FieldOf(const TColumn& column) const;
    int RowCount() const;
    Cell CurrentCell() const;
    void DataChanged();
    void MoveTo(Cell cell);
    void KeepCurrentRowInView();

    // Editing, in DBGridEditing.cpp
    bool CanChangeRows() const;
    bool CanEditCell() const;
    bool ShowsButton() const;
    void OpenEditor();
    void DropEditor();
    void CellTextChanged();
    void StoreCell();
    void Undo();

    // Keys and mouse, in DBGridInput.cpp
    LRESULT WantedKeys(WPARAM key) const;
    void Navigate(WORD key, TShiftState shift);
    void Command(WORD key, TShiftState shift);
    void KeyPress(char key);
    void StepDown();
    void ClickCell();
    void ScrollBy(int rows);
    void ScrollBarMoved(WORD code);
    void WheelTurned(int delta);

    // Geometry and drawing, in DBGridPainting.cpp
    int RowHeight() const;
    int WholeRows() const;
    RECT CellRect(Cell cell) const;
    RECT ButtonRect() const;
    std::optional<Cell> CellAt(POINT point) const;
    void PaintTitles(HDC dc);
    void PaintCell(HDC dc, Cell cell, bool current, HFONT font);
    void PaintButton(HDC dc) const;

    Link FLink{*this};
    TInplaceEdit* FEditor;
    int FColumn = 0;
    int FTopRow = 0;
    mutable int FTextHeight = 0;
    // The row that the editor was opened on, and whether the user's text still waits to be stored.
    int FEditorRow = 0;
    bool FCellModified = false;
    bool FBeginningEdit = false;
    Press FPress = Press::None;
    int FWheelRest = 0;
};
}
