// The focus within a form, and the keys that a dialog takes for itself.
#include "ui/Application.h"
#include "ui/Form.h"

namespace porvane
{
void TForm::SetFocus()
{
    if (!HandleAllocated() || !IsWindowVisible(Handle()))
        return;
    if (FormStyle == fsMDIChild)
        SendMessageA(GetParent(Handle()), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(Handle()), 0);
    else
        SetActiveWindow(Handle());
}

void TForm::SetActiveControl(TWinControl* control)
{
    if (control == nullptr || control == this || control->ParentForm() != this || !control->CanFocus())
        return;
    FActiveControl = control;
    if (HandleAllocated() && IsWindowVisible(Handle()) && GetActiveWindow() == GetAncestor(Handle(), GA_ROOT))
        ::SetFocus(control->Handle());
}

// Windows gives the focus to the form's own window at every activation.
void TForm::FocusActiveControl()
{
    if (FActiveControl && FActiveControl->CanFocus())
        ::SetFocus(FActiveControl->Handle());
    else
        SelectNext(true);
}

void TForm::FocusArrived(TWinControl& control)
{
    if (&control == this)
    {
        if (Visible() && !IsIconic(Handle()))
            FocusActiveControl();
        return;
    }
    FActiveControl = &control;
    TWinControl* const left = std::exchange(FEnteredControl, &control);
    if (left == &control)
        return;
    // The user's click or key has moved the focus already, and a failure here does not take that back.
    if (left != nullptr)
        Application.Guard(left, [left] { left->DoExit(); });
    for (TWinControl* other : TabOrderList())
        other->ActiveControlChanged();
    Raise(control.OnEnter, &control);
}

void TForm::SelectNext(bool forward)
{
    SelectAmong(TabOrderList(), forward);
}

void TForm::SelectAmong(std::vector<TWinControl*> controls, bool forward)
{
    if (!forward)
        std::ranges::reverse(controls);
    if (const auto active = std::ranges::find(controls, ActiveControl()); active != controls.end())
        std::ranges::rotate(controls, active + 1);
    const auto next = std::ranges::find_if(controls, [](TWinControl* c) { return c->TabStop && c->CanFocus(); });
    if (next != controls.end())
        SetActiveControl(*next);
}

bool TForm::TakeDialogKey(const MSG& message)
{
    if (message.message == WM_KEYDOWN)
        return TakeKeyDown(message);
    return message.message == WM_SYSCHAR && std::ranges::any_of(TabOrderList(), [&](TWinControl* control) {
               return control->CanFocus() && control->Accelerator(static_cast<char>(message.wParam));
           });
}

bool TForm::TakeKeyDown(const MSG& message)
{
    const auto wants = [&](LRESULT keys) {
        const LRESULT wanted =
            SendMessageA(message.hwnd, WM_GETDLGCODE, message.wParam, reinterpret_cast<LPARAM>(&message));
        return (wanted & (keys | DLGC_WANTMESSAGE)) != 0;
    };
    const auto key = static_cast<WORD>(message.wParam);
    switch (key)
    {
    case VK_TAB:
        if (wants(DLGC_WANTTAB))
            return false;
        SelectNext(!ShiftKeysOf(message.lParam).Has(ssShift));
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if (wants(DLGC_WANTARROWS) || !FActiveControl)
            return false;
        SelectAmong(FActiveControl->Parent()->TabOrderList(), key == VK_RIGHT || key == VK_DOWN);
        return true;
    case VK_RETURN:
    case VK_ESCAPE:
        return !wants(0) && std::ranges::any_of(TabOrderList(), [key](TWinControl* control) {
            return control->CanFocus() && control->DialogKey(key);
        });
    default:
        return false;
    }
}
}
