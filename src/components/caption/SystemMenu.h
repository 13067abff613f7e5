// The system menu of a window whose caption Windows no longer manages. Each way of showing it returns when the menu
// has closed; the window and its caption bar may have gone by then.
#pragma once

#include "ui/FormTypes.h"

namespace porvane
{
struct SystemMenuState
{
    TWindowState WindowState;
    bool MDIChild;
    bool CanMinimize;
    bool CanMaximize;
};

void SetSystemMenuItems(HMENU menu, const SystemMenuState& state);

// Below the left end of the caption strip, or above it; the rectangles are in window coordinates.
void ShowMenuAtIcon(HWND window, HMENU menu, RECT strip, RECT icon);
void ShowMenuAtCursor(HWND window, HMENU menu);
// Below or above the whole window. A double click while the menu is open restores the window.
void ShowMenuOfMinimized(HWND window, HMENU menu, RECT strip);
}
