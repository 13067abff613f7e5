#include "components/caption/SystemButton.h"

#include "ui/Form.h"
#include "ui/graphics/DeviceContext.h"

namespace porvane
{
namespace
{
struct Meaning
{
    UINT Glyph;
    WPARAM Command;
};

Meaning MeaningOf(ButtonKind kind, TWindowState state)
{
    constexpr Meaning restore{DFCS_CAPTIONRESTORE, SC_RESTORE};
    switch (kind)
    {
    case ButtonKind::Close:
        return {DFCS_CAPTIONCLOSE, SC_CLOSE};
    case ButtonKind::Maximize:
        return state == wsMaximized ? restore : Meaning{DFCS_CAPTIONMAX, SC_MAXIMIZE};
    case ButtonKind::Minimize:
        return state == wsMinimized ? restore : Meaning{DFCS_CAPTIONMIN, SC_MINIMIZE};
    case ButtonKind::Help:
        return {DFCS_CAPTIONHELP, SC_CONTEXTHELP};
    default:
        return restore;
    }
}
}

TCustomSystemButton::TCustomSystemButton(TComponent* owner, TForm& form) : TControl{owner}, FForm{form}
{
    FCapturesMouse = true;
    OnClick = [this](TObject* /*sender*/) { SystemButtonClick(); };
    SetVisible(false);
    SetParent(&form);
}

void TCustomSystemButton::SetKind(ButtonKind kind)
{
    if (std::exchange(FKind, kind) != kind)
        Paint();
}

bool TCustomSystemButton::Hit(POINT at) const
{
    const RECT rect = HitRect(FKind, Area());
    return PtInRect(&rect, at);
}

bool TCustomSystemButton::UnderCursor() const
{
    return Hit(ScreenToWindow(FForm.Handle(), CursorPos()));
}

UINT TCustomSystemButton::Face() const
{
    return MeaningOf(FKind, FForm.WindowState()).Glyph | (FPressed ? DFCS_PUSHED : 0) | (Enabled() ? 0 : DFCS_INACTIVE);
}

void TCustomSystemButton::DrawButton(HDC dc) const
{
    RECT area = Area();
    DrawFrameControl(dc, &area, DFC_CAPTION, Face());
}

void TCustomSystemButton::Paint() const
{
    DrawButton(WindowDC{FForm.Handle()});
}

void TCustomSystemButton::MouseDown(TMouseButton button, TShiftState /*shift*/, int /*x*/, int /*y*/)
{
    if (button != mbLeft || !Enabled())
        return;
    FTracking = FPressed = true;
    Paint();
}

void TCustomSystemButton::MouseMove(TShiftState /*shift*/, int /*x*/, int /*y*/)
{
    if (!FTracking || UnderCursor() == FPressed)
        return;
    FPressed = !FPressed;
    Paint();
}

void TCustomSystemButton::MouseUp(TMouseButton button, TShiftState /*shift*/, int /*x*/, int /*y*/)
{
    if (button != mbLeft || !FTracking)
        return;
    const bool inside = UnderCursor();
    MouseCaptureLost();
    if (inside)
        Click();
}

void TCustomSystemButton::MouseCaptureLost()
{
    FTracking = FPressed = false;
    Paint();
}

void TCustomSystemButton::SystemButtonClick()
{
    HWND window = FForm.Handle();
    const WPARAM command = MeaningOf(FKind, FForm.WindowState()).Command;
    // A window that goes straight from minimized to maximized keeps the places that it had.
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    const bool keepPlacement = command == SC_MAXIMIZE && IsIconic(window) && GetWindowPlacement(window, &placement);
    SendMessageA(window, WM_SYSCOMMAND, command, Packed(CursorPos()));
    if (keepPlacement)
    {
        placement.showCmd = SW_SHOWNA;
        SetWindowPlacement(window, &placement);
    }
}
}
