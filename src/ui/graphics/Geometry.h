// Small sums on Windows' rectangles, whose right and bottom edges are exclusive.
#pragma once

#include <windows.h>

namespace porvane
{
constexpr int WidthOf(const RECT& rect)
{
    return rect.right - rect.left;
}

constexpr int HeightOf(const RECT& rect)
{
    return rect.bottom - rect.top;
}

constexpr RECT Bounds(int left, int top, int width, int height)
{
    return {left, top, left + width, top + height};
}

inline RECT WindowRect(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

inline POINT CursorPos()
{
    POINT cursor{};
    GetCursorPos(&cursor);
    return cursor;
}

// A point of the screen, measured from the top-left corner of a window's frame.
inline POINT ScreenToWindow(HWND window, POINT point)
{
    const RECT frame = WindowRect(window);
    return {point.x - frame.left, point.y - frame.top};
}

constexpr LPARAM Packed(POINT point)
{
    return MAKELPARAM(point.x, point.y);
}

// In the parent's client area, or on the screen. Not by GetParent, which for a dialog answers with its owner.
inline RECT RectInParent(HWND window)
{
    RECT rect = WindowRect(window);
    MapWindowPoints(nullptr, GetAncestor(window, GA_PARENT), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The position that a mouse message carries; it can be negative.
constexpr POINT PointOf(LPARAM packed)
{
    return {static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))};
}
}
