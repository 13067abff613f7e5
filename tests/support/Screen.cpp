#include "support/Screen.h"

#include "base/Exceptions.h"
#include "base/Text.h"
#include "support/UiThread.h"

#include <array>

namespace porvane::test
{
namespace
{
BOOL CALLBACK Collect(HWND window, LPARAM list)
{
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

bool IsOfClass(HWND window, const std::string& className)
{
    std::array<char, 64> name{};
    GetClassNameA(window, name.data(), name.size());
    return className.empty() || SameText(name.data(), className);
}
}

std::vector<HWND> TopLevelWindows(const std::string& className)
{
    std::vector<HWND> windows;
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&windows));
    std::erase_if(windows, [&](HWND window) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        return process != GetCurrentProcessId() || !IsOfClass(window, className);
    });
    return windows;
}

HWND ShownWindow(const std::string& className)
{
    for (HWND window : TopLevelWindows(className))
        if (IsWindowVisible(window))
            return window;
    return nullptr;
}

HWND AwaitWindow(const std::string& className)
{
    HWND window = nullptr;
    if (!WaitUntil([&] { return (window = ShownWindow(className)) != nullptr; }))
        throw Exception{"No window of class " + className + " has appeared"};
    UiThread::Settle();
    return window;
}

std::vector<HWND> Children(HWND parent, const std::string& className)
{
    std::vector<HWND> windows;
    EnumChildWindows(parent, Collect, reinterpret_cast<LPARAM>(&windows));
    std::erase_if(windows, [&](HWND window) { return !IsWindowVisible(window) || !IsOfClass(window, className); });
    return windows;
}

HWND Child(HWND parent, const std::string& className)
{
    const std::vector<HWND> windows = Children(parent, className);
    if (windows.empty())
        throw Exception{"No control of class " + className + " shows"};
    return windows.front();
}

HWND Button(HWND parent, const std::string& caption)
{
    for (HWND button : Children(parent, "Button"))
        if (TextOf(button) == caption)
            return button;
    throw Exception{"No button " + caption + " shows"};
}

std::string TextOf(HWND window)
{
    std::array<char, 1024> text{};
    SendMessageA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    return text.data();
}

std::vector<std::string> ListItems(HWND listBox)
{
    std::vector<std::string> items;
    for (int index = 0; index < SendMessageA(listBox, LB_GETCOUNT, 0, 0); ++index)
    {
        std::array<char, MAX_PATH> text{};
        SendMessageA(listBox, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
        items.emplace_back(text.data());
    }
    return items;
}

POINT OnScreen(HWND window, POINT inClientArea)
{
    ClientToScreen(window, &inClientArea);
    return inClientArea;
}

POINT CenterOf(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

std::vector<int> PlaceOf(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    MapWindowPoints(nullptr, GetAncestor(window, GA_PARENT), reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}
}
