// Showing, hiding and closing a form, and the modal run.
#include "base/ScopeExit.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/Screen.h"

namespace porvane
{
namespace
{
bool IsCovered(HWND window)
{
    HWND above = GetWindow(window, GW_HWNDPREV);
    while (above != nullptr && !IsWindowVisible(above))
        above = GetWindow(above, GW_HWNDPREV);
    return above != nullptr;
}
}

void TForm::Show()
{
    SetVisible(true);
    SetFocus();
}

void TForm::VisibleChanged()
{
    if (Visible())
        ShowForm();
    else
        HideForm();
}

void TForm::ShowForm()
{
    // A form that stays on top, or waits, belongs above the window that the user was working in.
    HWND owner = FModal || FormStyle == fsStayOnTop ? DialogOwner() : nullptr;
    // Before OnShow, so that a box which the handler puts up is not disabled with the rest.
    if (FModal)
        FModalScope.emplace(Handle());
    Application.Guard(this, [this] { Raise(OnShow, this); });
    SetOwnerWindow(owner);
    // Windows passes "always on top" on only to a window that is created with its owner.
    if (owner != nullptr && (GetWindowLongA(owner, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0)
        SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    CreateChildWindows();
    // The window may have been disabled for another dialog's sake when it was last seen.
    EnableWindow(Handle(), Enabled());
    ShowWindow(Handle(), SW_SHOW);
}

// A box that went up during OnShow came before this window could own it.
void TForm::AdoptNotices()
{
    for (TForm* form : Screen.Forms())
        if (form->IsNotice() && IsWindowEnabled(form->Handle()))
        {
            form->SetOwnerWindow(Handle());
            form->SetFocus();
        }
}

// What a box says about this form is of no use once it has gone.
void TForm::HideNotices()
{
    for (TForm* form : Screen.Forms())
        if (form->IsNotice() && GetWindow(form->Handle(), GW_OWNER) == Handle())
            form->Hide();
}

// The other windows are enabled first, or Windows would hand the activation to another program.
void TForm::HideForm()
{
    if (HandleAllocated())
        HideNotices();
    FModalScope.reset();
    if (!HandleAllocated())
        return;
    ShowWindow(Handle(), SW_HIDE);
    SetOwnerWindow(nullptr);
}

// The window is often made long before it is known whom it will be shown for.
void TForm::SetOwnerWindow(HWND owner)
{
    if (GetWindow(Handle(), GW_OWNER) != owner && owner != Handle())
        SetWindowLongA(Handle(), GWL_HWNDPARENT, reinterpret_cast<LONG>(owner));
}

TModalResult TForm::ShowModal()
{
    if (Visible() || FModal)
        throw EInvalidOperation{"Cannot make a visible window modal"};
    const auto modal = Temporarily(FModal, true);
    const ScopeExit hide{[this] { Hide(); }};
    ModalResult = mrNone;
    Show();
    AdoptNotices();

    bool closed = false;
    Application.RunUntil([&] {
        if (ModalResult != mrNone)
        {
            Application.Guard(this, [&] { closed = AgreesToClose(); });
            if (!closed)
                ModalResult = mrNone;
        }
        return closed || !HandleAllocated() || !Visible();
    });
    if (closed)
        return ModalResult;

    // The program is ending, or the window is destroyed or hidden: the handlers are told, but have no say.
    ModalResult = mrCancel;
    Application.Guard(this, [this] { AgreesToClose(); });
    return mrCancel;
}

void TForm::Close()
{
    const Watched<TForm> self = this;
    if (FModal)
        ModalResult = mrCancel;
    else if (AgreesToClose() && self)
        Hide();
}

bool TForm::AgreesToClose()
{
    bool canClose = true;
    Raise(OnCloseQuery, this, canClose);
    if (!canClose)
        return false;
    TCloseAction action = caHide;
    // A copy, because the handler may free the form.
    Raise(decltype(OnClose){OnClose}, this, action);
    return action != caNone;
}

TWindowState TForm::WindowState() const
{
    if (IsIconic(FHandle))
        return wsMinimized;
    return IsZoomed(FHandle) ? wsMaximized : wsNormal;
}

void TForm::BringToFront()
{
    if (HandleAllocated() && IsCovered(Handle()))
        SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}
}
