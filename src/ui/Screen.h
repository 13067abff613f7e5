// The primary screen.
#pragma once

#include <windows.h>

namespace porvane
{
class TScreen
{
public:
    int Width() const { return GetSystemMetrics(SM_CXSCREEN); }
    int Height() const { return GetSystemMetrics(SM_CYSCREEN); }
    SIZE Size() const { return {Width(), Height()}; }

    // Takes down an hourglass that the host has left up.
    void ResetCursor() const { SetCursor(LoadCursorA(nullptr, IDC_ARROW)); }
};

inline TScreen Screen;
}
