#include "ui/grid/InplaceEdit.h"

#include "ui/grid/DBGrid.h"

namespace porvane
{
namespace
{
bool MayChangeText(const TMessage& message)
{
    const bool keyDown = message.Msg == WM_KEYDOWN || message.Msg == WM_SYSKEYDOWN;
    const WPARAM key = message.WParam;
    return message.Msg == WM_CHAR || (keyDown && (key == VK_DELETE || key == VK_INSERT || key == VK_BACK));
}
}

TInplaceEdit::TInplaceEdit(TDBGrid* grid) : TEdit{grid}, FGrid{*grid}
{
    TabStop = false;
    SetVisible(false);
    SetParent(grid);
}

void TInplaceEdit::Open(const RECT& cell, const std::string& text, int maxLength, bool masked)
{
    SetBoundsRect(cell);
    SetMasked(masked);
    SetMaxLength(maxLength);
    SetText(text);
    SelectAll();
    SetVisible(true);
    ::SetFocus(Handle());
}

void TInplaceEdit::Close()
{
    const bool focused = Visible() && GetFocus() == Handle();
    // Hidden first, or the grid would hand the focus straight back.
    SetVisible(false);
    if (focused)
        ::SetFocus(FGrid.Handle());
}

void TInplaceEdit::TypeCharacter(char character)
{
    TMessage message{WM_CHAR, static_cast<unsigned char>(character)};
    DefaultHandler(message);
}

// The text that a masked cell opens with only stands for the value, and the user cannot tell it from what is typed.
// So the first change replaces all of it, wherever the caret is, and Undo does not bring it back.
void TInplaceEdit::DefaultHandler(TMessage& message)
{
    if (Masked() && MayChangeText(message))
    {
        Send(EM_EMPTYUNDOBUFFER);
        if (!FGrid.FCellModified)
            SelectAll();
    }
    TEdit::DefaultHandler(message);
}

void TInplaceEdit::CreateParams(TCreateParams& params) const
{
    TEdit::CreateParams(params);
    params.ExStyle = 0;
}

void TInplaceEdit::WndProc(TMessage& message)
{
    switch (message.Msg)
    {
    case WM_KEYDOWN: {
        auto key = static_cast<WORD>(message.WParam);
        const TShiftState shift = ShiftKeysOf(message.LParam);
        Raise(FGrid.OnKeyDown, &FGrid, key, shift);
        if (BelongsToGrid(key, shift))
            FGrid.Navigate(key, shift);
        else if (key != 0)
            TEdit::WndProc(message);
        break;
    }
    case WM_GETDLGCODE:
    case WM_CHAR:
    case WM_KEYUP:
    case WM_MOUSEWHEEL:
    case WM_CONTEXTMENU:
        message.Result = FGrid.Perform(message.Msg, message.WParam, message.LParam);
        break;
    default:
        TEdit::WndProc(message);
    }
}

bool TInplaceEdit::BelongsToGrid(WORD key, TShiftState shift)
{
    switch (key)
    {
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_RETURN:
    case VK_ESCAPE:
        return true;
    case VK_HOME:
    case VK_END:
        return shift.Has(ssCtrl);
    case VK_LEFT:
        return shift == TShiftState{} && Selection().End == 0;
    case VK_RIGHT:
        return shift == TShiftState{} && Selection().Start == std::ssize(Text());
    default:
        return false;
    }
}

void TInplaceEdit::Notified(WORD code)
{
    if (code == EN_CHANGE && Visible())
        FGrid.CellTextChanged();
}

TWinControl* TInplaceEdit::FocusOwner()
{
    return &FGrid;
}
}
