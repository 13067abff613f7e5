#include "ui/controls/ComboBox.h"

#include "base/Filer.h"
#include "ui/Form.h"

namespace porvane
{
TComboBox::TComboBox(TComponent* owner)
    : TItemsControl{owner, {CB_RESETCONTENT, CB_ADDSTRING, CB_GETCURSEL, CB_SETCURSEL}}
{
}

void TComboBox::Publish(TFiler& filer)
{
    TItemsControl::Publish(filer);
    filer.Property("Items", Items(), [this](const std::vector<std::string>& items) { SetItems(items); });
    filer.Event("OnChange", OnChange);
}

void TComboBox::CreateParams(TCreateParams& params) const
{
    params.NativeClass = "COMBOBOX";
    params.Style |= CBS_DROPDOWNLIST | WS_VSCROLL;
}

void TComboBox::WindowCreated()
{
    TItemsControl::WindowCreated();
    FitWindow();
}

void TComboBox::BoundsChanged(const RECT& previous)
{
    TItemsControl::BoundsChanged(previous);
    if (HandleAllocated())
        FitWindow();
}

// Windows takes the height of the box from its item height, and the height of the window for the open list.
void TComboBox::FitWindow()
{
    constexpr int listedItems = 8;
    constexpr WPARAM closedBox = -1;
    const int frame = HeightOf(WindowRect(Handle())) - Send(CB_GETITEMHEIGHT, closedBox);
    Send(CB_SETITEMHEIGHT, closedBox, Height() - frame);
    const int list = listedItems * Send(CB_GETITEMHEIGHT, 0) + 2 * GetSystemMetrics(SM_CYBORDER);
    SetWindowPos(Handle(), nullptr, 0, 0, Width(), Height() + list, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Tab in the open list chooses the highlighted item, as Enter does, and then moves on.
void TComboBox::WndProc(TMessage& message)
{
    const bool chooses = (message.Msg == WM_GETDLGCODE || message.Msg == WM_KEYDOWN) && message.WParam == VK_TAB &&
                         Send(CB_GETDROPPEDSTATE) != 0;
    if (!chooses)
        TItemsControl::WndProc(message);
    else if (message.Msg == WM_GETDLGCODE)
        message.Result = DLGC_WANTMESSAGE;
    else
    {
        Send(WM_KEYDOWN, VK_RETURN);
        ParentForm()->SelectNext(!ShiftKeysOf(message.LParam).Has(ssShift));
    }
}

// Not while the user is still looking through the open list.
void TComboBox::Notified(WORD code)
{
    if (code == CBN_SELENDOK)
        Change();
}

void TComboBox::Change()
{
    Raise(OnChange, this);
}
}
