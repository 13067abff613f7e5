// The mouse on a caption bar. Without the system-menu style Windows takes the whole strip for plain caption, so the
// icon, the buttons and the minimized window are worked from here.
#include "components/caption/CustomCaption.h"

#include "components/caption/SystemMenu.h"

namespace porvane
{
namespace
{
bool IsPress(UINT msg)
{
    return msg == WM_NCLBUTTONDOWN || msg == WM_NCRBUTTONDOWN || msg == WM_NCMBUTTONDOWN;
}

bool Differ(POINT a, POINT b)
{
    return a.x != b.x || a.y != b.y;
}

POINT OnScreen(HWND window, POINT inClientArea)
{
    ClientToScreen(window, &inClientArea);
    return inClientArea;
}

void MoveWindowBy(HWND window, int right, int down)
{
    const RECT from = RectInParent(window);
    SetWindowPos(window, nullptr, from.left + right, from.top + down, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void KeepMinimizedPosition(HWND window)
{
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowPlacement(window, &placement);
    placement.flags = WPF_SETMINPOSITION;
    const RECT place = RectInParent(window);
    placement.ptMinPosition = {place.left, place.top};
    SetWindowPlacement(window, &placement);
}
}

void TCustomCaption::WMNCMouse(TMessage& message)
{
    if (message.WParam != HTCAPTION)
        return CallOldWindowProc(message);
    if (IsPress(message.Msg))
    {
        // Windows leaves the activation to the default handling of the press, which most presses here never reach.
        const Watched<TCustomCaption> self = this;
        FForm.BringToFront();
        FForm.SetFocus();
        if (!self)
            return;
    }
    const POINT at = ScreenToWindow(FFormHandle, PointOf(message.LParam));
    if (TCustomSystemButton* const button = FindButtonAt(at))
    {
        if (message.Msg == WM_NCRBUTTONUP)
            FMenuArmed = false;
        // The client area's mouse messages stand in the same order as the frame's.
        button->Perform(message.Msg - WM_NCMOUSEMOVE + WM_MOUSEMOVE, 0,
                        Packed({at.x - button->Area().left, at.y - button->Area().top}));
    }
    else if (!CaptionMouse(message, at))
        CallOldWindowProc(message);
}

bool TCustomCaption::CaptionMouse(TMessage& message, POINT at)
{
    if (IsIconic(FFormHandle))
    {
        if (message.Msg == WM_NCLBUTTONDOWN)
            StartIconDrag(at);
        return true;
    }
    switch (message.Msg)
    {
    case WM_NCLBUTTONDOWN:
        return IconClick(message, at);
    case WM_NCLBUTTONUP:
        return IconClickRelease();
    case WM_NCLBUTTONDBLCLK:
        return CaptionDoubleClick(at);
    case WM_NCRBUTTONDOWN:
        return CaptionRightDown(at);
    case WM_NCRBUTTONUP:
        return CaptionRightUp();
    default:
        return false;
    }
}

TCustomSystemButton* TCustomCaption::FindButtonAt(POINT at) const
{
    const auto found = std::ranges::find_if(
        FButtons, [at](const TCustomSystemButton* button) { return button->Visible() && button->Hit(at); });
    return found != FButtons.end() ? *found : nullptr;
}

bool TCustomCaption::Offers(ButtonKind kind) const
{
    return std::ranges::any_of(FButtons, [kind](const TCustomSystemButton* button) {
        return button->Kind() == kind && button->Visible() && button->Enabled();
    });
}

HMENU TCustomCaption::PrepareSystemMenu() const
{
    HMENU menu = GetSystemMenu(FFormHandle, FALSE);
    SetSystemMenuItems(menu, {.WindowState = FForm.WindowState(),
                              .MDIChild = FForm.FormStyle == fsMDIChild,
                              .CanMinimize = Offers(ButtonKind::Minimize),
                              .CanMaximize = Offers(ButtonKind::Maximize)});
    return menu;
}

bool TCustomCaption::IconClick(TMessage& message, POINT at)
{
    if (PtInRect(&FAreas.IconRect, at))
    {
        FIconClickTime = GetTickCount();
        ShowMenuAtIcon(FFormHandle, PrepareSystemMenu(), FAreas.CaptionRect, FAreas.IconRect);
        return true;
    }
    // A maximized window is not to be dragged.
    if (IsZoomed(FFormHandle))
        message.WParam = HTNOWHERE;
    return false;
}

// The menu has taken the first release of a double click on the icon; this is the second.
bool TCustomCaption::IconClickRelease()
{
    const DWORD pressed = std::exchange(FIconClickTime, 0);
    if (pressed == 0)
        return false;
    if (GetTickCount() - pressed <= GetDoubleClickTime())
        SendMessageA(FFormHandle, WM_SYSCOMMAND, SC_CLOSE, 0);
    return true;
}

bool TCustomCaption::CaptionDoubleClick(POINT at) const
{
    if (!PtInRect(&FAreas.TextRect, at))
        return false;
    if (Offers(ButtonKind::Maximize))
        SendMessageA(FFormHandle, WM_SYSCOMMAND, IsZoomed(FFormHandle) ? SC_RESTORE : SC_MAXIMIZE, 0);
    return true;
}

bool TCustomCaption::CaptionRightDown(POINT at)
{
    if (at.x >= FAreas.ButtonsRect.left || FForm.FormStyle == fsMDIChild)
        return false;
    FMenuArmed = true;
    return true;
}

bool TCustomCaption::CaptionRightUp()
{
    if (!std::exchange(FMenuArmed, false))
        return false;
    ShowMenuAtCursor(FFormHandle, PrepareSystemMenu());
    return true;
}

void TCustomCaption::StartIconDrag(POINT at)
{
    SetCapture(FFormHandle);
    FIconDragArmed = true;
    FDragStart = at;
    FIconClickTime = GetTickCount();
}

// A minimized window's empty client area lies at its corner, so its client and window coordinates are the same.
void TCustomCaption::WMMouseMove(TMessage& message)
{
    const POINT at = PointOf(message.LParam);
    if (FIconDragArmed && Differ(at, FDragStart))
    {
        FIconDragArmed = false;
        FIconDragging = true;
        FDragLast = OnScreen(FFormHandle, FDragStart);
    }
    if (FIconDragging)
    {
        const POINT to = OnScreen(FFormHandle, at);
        if (const POINT from = std::exchange(FDragLast, to); Differ(from, to))
            MoveWindowBy(FFormHandle, to.x - from.x, to.y - from.y);
    }
    CallOldWindowProc(message);
}

void TCustomCaption::WMLButtonUp(TMessage& message)
{
    if (std::exchange(FIconDragArmed, false))
    {
        // The menu would take the capture over, but a form need not have one.
        ReleaseCapture();
        return ShowMenuOfMinimized(FFormHandle, PrepareSystemMenu(), FAreas.CaptionRect);
    }
    if (std::exchange(FIconDragging, false))
    {
        KeepMinimizedPosition(FFormHandle);
        ReleaseCapture();
    }
    CallOldWindowProc(message);
}
}
