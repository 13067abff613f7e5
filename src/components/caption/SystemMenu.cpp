#include "components/caption/SystemMenu.h"

#include "base/Handles.h"
#include "base/Module.h"
#include "ui/graphics/Geometry.h"

namespace porvane
{
namespace
{
// A thread shows one menu at a time, so all caption bars can share these.
HHOOK MouseHook = nullptr;
bool MouseDblClick = false;

LRESULT CALLBACK MouseHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (wParam == WM_LBUTTONDBLCLK)
        MouseDblClick = true;
    return CallNextHookEx(MouseHook, code, wParam, lParam);
}

void ShowMenuClearOf(HWND window, HMENU menu, POINT at, const RECT& keptFree)
{
    TPMPARAMS params{sizeof params, keptFree};
    TrackPopupMenuEx(menu, TPM_VERTICAL, at.x, at.y, window, &params);
}

bool PeekFramePress(HWND window, MSG& press, UINT removal)
{
    return PeekMessageA(&press, window, WM_NCLBUTTONDOWN, WM_NCLBUTTONDOWN, removal);
}
}

void SetSystemMenuItems(HMENU menu, const SystemMenuState& state)
{
    const auto enable = [menu](UINT command, bool enabled) {
        EnableMenuItem(menu, command, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
    };
    const bool normal = state.WindowState == wsNormal;
    const bool maximized = state.WindowState == wsMaximized;
    enable(SC_RESTORE, !normal);
    enable(SC_MOVE, normal);
    enable(SC_SIZE, normal);
    enable(SC_MAXIMIZE, state.CanMaximize && !maximized);
    enable(SC_MINIMIZE, state.CanMinimize && state.WindowState != wsMinimized);
    SetMenuDefaultItem(menu, normal || (maximized && state.MDIChild) ? SC_CLOSE : SC_RESTORE, FALSE);
}

void ShowMenuAtIcon(HWND window, HMENU menu, RECT strip, RECT icon)
{
    const RECT frame = WindowRect(window);
    const RECT leftEdge = Bounds(frame.left + strip.left, frame.top + strip.top, 1, HeightOf(strip));
    ShowMenuClearOf(window, menu, {leftEdge.left, leftEdge.bottom}, leftEdge);

    // A press on the icon that has closed the menu must not open it again.
    MSG press{};
    if (PeekFramePress(window, press, PM_NOREMOVE) && PtInRect(&icon, ScreenToWindow(window, PointOf(press.lParam))))
        PeekFramePress(window, press, PM_REMOVE);
}

void ShowMenuAtCursor(HWND window, HMENU menu)
{
    const POINT cursor = CursorPos();
    TrackPopupMenu(menu, 0, cursor.x, cursor.y, 0, window, nullptr);
}

void ShowMenuOfMinimized(HWND window, HMENU menu, RECT strip)
{
    const RECT frame = WindowRect(window);
    MouseDblClick = false;
    {
        // The menu's own loop takes the second click of a double click, so only a hook gets to see it.
        MouseHook = SetWindowsHookExA(WH_MOUSE, MouseHookProc, ThisModule(), GetWindowThreadProcessId(window, nullptr));
        const Owned<HHOOK, UnhookWindowsHookEx> installed{MouseHook};
        ShowMenuClearOf(window, menu, {frame.left, frame.top + strip.bottom + strip.top}, frame);
    }
    if (MouseDblClick)
        SendMessageA(window, WM_SYSCOMMAND, SC_RESTORE, 0);
    MSG press{};
    PeekFramePress(window, press, PM_REMOVE);
}
}
