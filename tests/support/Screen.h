// The user's eyes: finding windows and reading them from outside.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace porvane::test
{
// This process's top-level windows of a class, or of any class, hidden ones included.
std::vector<HWND> TopLevelWindows(const std::string& className = "");
// The visible one of them; null when there is none.
HWND ShownWindow(const std::string& className);
// Waits for it, and raises when it does not come.
HWND AwaitWindow(const std::string& className);

// The visible windows of a class inside a window, at any depth.
std::vector<HWND> Children(HWND parent, const std::string& className);
// Both raise when there is none.
HWND Child(HWND parent, const std::string& className);
HWND Button(HWND parent, const std::string& caption);

std::string TextOf(HWND window);
std::vector<std::string> ListItems(HWND listBox);
POINT OnScreen(HWND window, POINT inClientArea);
POINT CenterOf(HWND window);
// Left, top, width and height: on the screen for a top-level window, else in the parent's client area.
std::vector<int> PlaceOf(HWND window);
}
