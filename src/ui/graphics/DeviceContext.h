// Device contexts that give themselves back, and changes to them that undo themselves.
#pragma once

#include "base/Handles.h"
#include "base/ScopeExit.h"
#include "ui/graphics/Color.h"

namespace porvane
{
// The context of a whole window, frame included; of the screen for a null window.
class WindowDC
{
public:
    explicit WindowDC(HWND window) : FWindow{window}, FDC{GetWindowDC(window)} {}
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;

    ~WindowDC()
    {
        if (FDC != nullptr)
            ReleaseDC(FWindow, FDC);
    }

    operator HDC() const { return FDC; }

private:
    HWND FWindow;
    HDC FDC;
};

// A font, brush, pen or bitmap, selected for the length of a scope.
class Selected
{
public:
    Selected(HDC dc, HGDIOBJ object) : FDC{dc}, FPrevious{SelectObject(dc, object)} {}
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;
    ~Selected() { SelectObject(FDC, FPrevious); }

private:
    HDC FDC;
    HGDIOBJ FPrevious;
};

// Texts are drawn in this colour and without a background box for the length of a scope.
[[nodiscard]] inline auto TransparentText(HDC dc, TColor color)
{
    return ScopeExit{[dc, previousColor = SetTextColor(dc, ColorToRGB(color)), mode = SetBkMode(dc, TRANSPARENT)] {
        SetBkMode(dc, mode);
        SetTextColor(dc, previousColor);
    }};
}

inline void Fill(HDC dc, const RECT& rect, TColor color)
{
    // An opaque text without characters fills without a brush having to be made.
    const ScopeExit restore{[dc, previous = SetBkColor(dc, ColorToRGB(color))] { SetBkColor(dc, previous); }};
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &rect, "", 0, nullptr);
}

inline void Draw(HDC dc, std::string_view text, RECT rect, UINT format)
{
    DrawTextA(dc, text.data(), static_cast<int>(text.size()), &rect, format);
}
}
