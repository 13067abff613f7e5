// What keys, clicks, the wheel and the scroll bar do in the grid.
#include "ui/grid/DBGrid.h"

namespace porvane
{
namespace
{
constexpr char Control(char letter)
{
    return static_cast<char>(letter - 'A' + 1);
}

bool ChangesText(char key)
{
    return static_cast<unsigned char>(key) >= ' ' || key == '\b' || key == Control('V') || key == Control('X');
}
}

void TDBGrid::WndProc(TMessage& message)
{
    auto key = static_cast<WORD>(message.WParam);
    switch (message.Msg)
    {
    case WM_GETDLGCODE:
        message.Result = WantedKeys(key);
        break;
    case WM_KEYDOWN:
        Raise(OnKeyDown, this, key, ShiftKeysOf(message.LParam));
        Navigate(key, ShiftKeysOf(message.LParam));
        break;
    case WM_KEYUP:
        Raise(OnKeyUp, this, key, ShiftKeysOf(message.LParam));
        break;
    case WM_CHAR:
        KeyPress(static_cast<char>(key));
        break;
    case WM_VSCROLL:
        ScrollBarMoved(key);
        break;
    case WM_MOUSEWHEEL:
        WheelTurned(GET_WHEEL_DELTA_WPARAM(message.WParam));
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        Invalidate();
        TCustomGrid::WndProc(message);
        if (message.Msg == WM_SETFOCUS && EditorMode())
            ::SetFocus(FEditor->Handle());
        break;
    default:
        TCustomGrid::WndProc(message);
    }
}

// Enter and Escape are the dialog's, unless there is something to finish or to undo here.
LRESULT TDBGrid::WantedKeys(WPARAM key) const
{
    const bool finishes = key == VK_RETURN && (EditorMode() || HeldShiftKeys().Has(ssCtrl));
    const bool undoes = key == VK_ESCAPE && (EditorMode() || (FLink.Active() && FLink.DataSet()->IsEditing()));
    return DLGC_WANTARROWS | DLGC_WANTCHARS | (finishes || undoes ? DLGC_WANTMESSAGE : 0);
}

void TDBGrid::Navigate(WORD key, TShiftState shift)
{
    if (SelectedField() == nullptr)
        return;
    const auto [column, row] = CurrentCell();
    const bool ctrl = shift.Has(ssCtrl);
    switch (key)
    {
    case VK_LEFT:
        return MoveTo({column - 1, row});
    case VK_RIGHT:
        return MoveTo({column + 1, row});
    case VK_UP:
        return MoveTo({column, row - 1});
    case VK_DOWN:
        return StepDown();
    case VK_PRIOR:
        return ScrollBy(-WholeRows());
    case VK_NEXT:
        return ScrollBy(WholeRows());
    case VK_HOME:
        return MoveTo(ctrl ? Cell{column, 0} : Cell{0, row});
    case VK_END:
        return MoveTo(ctrl ? Cell{column, RowCount()} : Cell{std::ssize(Columns), row});
    default:
        return Command(key, shift);
    }
}

void TDBGrid::Command(WORD key, TShiftState shift)
{
    const bool ctrl = shift.Has(ssCtrl);
    if (key == VK_ESCAPE)
        Undo();
    else if (ShowsButton() && ((key == VK_RETURN && ctrl) || ((key == VK_SPACE || key == VK_F2) && !CanEditCell())))
        Raise(OnEditButtonClick, this);
    else if (key == VK_RETURN)
        CloseEditor();
    else if (key == VK_F2)
        OpenEditor();
    else if (key == VK_SPACE && !CanEditCell())
        ClickCell();
    else if (key == VK_INSERT && shift == TShiftState{} && CanChangeRows())
        FLink.DataSet()->Insert();
    else if (key == VK_DELETE && ctrl && CanChangeRows() && RowCount() > 0)
        FLink.DataSet()->Delete();
}

void TDBGrid::KeyPress(char key)
{
    if (key == VK_ESCAPE)
        return;
    Raise(OnKeyPress, this, key);
    if (ChangesText(key))
        OpenEditor();
    if (EditorMode() && key != '\0' && key != '\t' && key != '\n' && key != '\r')
        FEditor->TypeCharacter(key);
}

// Below the last row lies a new one, unless the last row is itself new and untouched.
void TDBGrid::StepDown()
{
    const auto [column, row] = CurrentCell();
    const bool onLastRow = row >= RowCount() - 1;
    MoveTo({column, row + 1});
    TDataSet& data = *FLink.DataSet();
    const bool untouched = data.State() == dsInsert && !data.Modified();
    if (onLastRow && !untouched && CanChangeRows())
        data.Append();
}

void TDBGrid::ClickCell()
{
    if (RowCount() > 0)
        Raise(OnCellClick, Columns[FColumn]);
}

// The current row travels with the view, so it never leaves it.
void TDBGrid::ScrollBy(int rows)
{
    const int top = FTopRow;
    MoveTo({FColumn, CurrentCell().Row + rows});
    FTopRow = top + rows;
    KeepCurrentRowInView();
    Invalidate();
}

void TDBGrid::ScrollBarMoved(WORD code)
{
    if (code == SB_LINEUP || code == SB_LINEDOWN)
        ScrollBy(code == SB_LINEUP ? -1 : 1);
    else if (code == SB_PAGEUP || code == SB_PAGEDOWN)
        ScrollBy(code == SB_PAGEUP ? -WholeRows() : WholeRows());
    else if (code == SB_TOP || code == SB_BOTTOM)
        ScrollBy(code == SB_TOP ? -RowCount() : RowCount());
    else if (code == SB_THUMBTRACK)
    {
        // The message itself has only 16 bits for the position.
        SCROLLINFO bar{};
        bar.cbSize = sizeof bar;
        bar.fMask = SIF_TRACKPOS;
        GetScrollInfo(Handle(), SB_VERT, &bar);
        ScrollBy(bar.nTrackPos - FTopRow);
    }
}

// With nothing to scroll, the wheel steps through the rows one by one.
void TDBGrid::WheelTurned(int delta)
{
    FWheelRest += delta;
    const int notches = FWheelRest / WHEEL_DELTA;
    FWheelRest %= WHEEL_DELTA;
    UINT lines = 1;
    if (RowCount() > WholeRows())
        SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    if (notches != 0)
        ScrollBy(-notches * static_cast<int>(std::min<UINT>(lines, WholeRows())));
}

void TDBGrid::MouseDown(TMouseButton button, TShiftState /*shift*/, int x, int y)
{
    FPress = Press::None;
    const bool hadFocus = GetFocus() == Handle();
    SetFocus();
    const std::optional<Cell> cell = CellAt({x, y});
    if (button != mbLeft || !cell)
        return;

    if (const RECT editButton = ButtonRect(); ShowsButton() && PtInRect(&editButton, {x, y}))
    {
        FPress = Press::OnButton;
        Invalidate();
        return;
    }
    if (*cell != CurrentCell())
        MoveTo(*cell);
    else if (hadFocus)
        OpenEditor();
    FPress = Press::OnCell;
}

void TDBGrid::MouseUp(TMouseButton button, TShiftState /*shift*/, int x, int y)
{
    if (button != mbLeft)
        return;
    const Press press = std::exchange(FPress, Press::None);
    Invalidate();
    if (const RECT editButton = ButtonRect(); press == Press::OnButton && PtInRect(&editButton, {x, y}))
        Raise(OnEditButtonClick, this);
    else if (press == Press::OnCell && CellAt({x, y}) == CurrentCell())
        ClickCell();
}

void TDBGrid::MouseCaptureLost()
{
    FPress = Press::None;
    Invalidate();
}
}
