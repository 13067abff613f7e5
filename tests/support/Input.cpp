#include "support/Input.h"

#include "support/Screen.h"
#include "support/UiThread.h"

#include <ranges>

namespace porvane::test
{
namespace
{
// The mouse has a clock of its own, so that how fast the machine is never decides what counts as a double click.
DWORD mouseTime = 1;

void SendKey(BYTE key, DWORD flags)
{
    const bool extended = (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE;
    keybd_event(key, MapVirtualKeyA(key, MAPVK_VK_TO_VSC), flags | (extended ? KEYEVENTF_EXTENDEDKEY : 0), 0);
}

// Every event carries its place: the X server reports earlier moves late, and may put the cursor back for a moment.
void SendMouse(POINT at, DWORD flags, int data = 0)
{
    const auto normalized = [](int pixel, int metric) { return (2 * pixel + 1) * 32768 / GetSystemMetrics(metric); };
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = normalized(at.x, SM_CXSCREEN);
    input.mi.dy = normalized(at.y, SM_CYSCREEN);
    input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    input.mi.mouseData = data;
    input.mi.time = ++mouseTime;
    SendInput(1, &input, sizeof input);
    UiThread::Settle();
}

void NewPress(POINT at, DWORD flags)
{
    MoveMouse(at);
    mouseTime += 2 * GetDoubleClickTime();
    SendMouse(at, flags);
}
}

void KeyDown(BYTE key)
{
    SendKey(key, 0);
    UiThread::Settle();
}

void KeyUp(BYTE key)
{
    SendKey(key, KEYEVENTF_KEYUP);
    UiThread::Settle();
}

void Press(const std::vector<BYTE>& keys)
{
    for (const BYTE key : keys)
        KeyDown(key);
    for (const BYTE key : keys | std::views::reverse)
        KeyUp(key);
}

void Press(BYTE key)
{
    Press(std::vector{key});
}

void Type(const std::string& text)
{
    for (const char c : text)
    {
        const SHORT scan = VkKeyScanA(c);
        if (scan == -1)
        {
            // Not on this keyboard.
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            MultiByteToWideChar(CP_ACP, 0, &c, 1, reinterpret_cast<wchar_t*>(&input.ki.wScan), 1);
            for (const DWORD flags : {KEYEVENTF_UNICODE, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP})
            {
                input.ki.dwFlags = flags;
                SendInput(1, &input, sizeof input);
                UiThread::Settle();
            }
        }
        else if ((HIBYTE(scan) & 1) != 0)
            Press({VK_SHIFT, LOBYTE(scan)});
        else
            Press(LOBYTE(scan));
    }
}

void MoveMouse(POINT to)
{
    SetCursorPos(to.x, to.y);
    // Wine's desktop hears of the old place during this, and must have passed it on before the new one is sent.
    SendMessageA(GetDesktopWindow(), WM_NULL, 0, 0);
    SendMouse(to, 0);
}

void LeftDown(POINT at)
{
    NewPress(at, MOUSEEVENTF_LEFTDOWN);
}

void LeftUp(POINT at)
{
    MoveMouse(at);
    SendMouse(at, MOUSEEVENTF_LEFTUP);
}

void Click(POINT at)
{
    LeftDown(at);
    SendMouse(at, MOUSEEVENTF_LEFTUP);
}

void Click(HWND window)
{
    Click(CenterOf(window));
}

void DoubleClick(POINT at)
{
    Click(at);
    SendMouse(at, MOUSEEVENTF_LEFTDOWN);
    SendMouse(at, MOUSEEVENTF_LEFTUP);
}

void RightClick(POINT at)
{
    NewPress(at, MOUSEEVENTF_RIGHTDOWN);
    SendMouse(at, MOUSEEVENTF_RIGHTUP);
}

void Wheel(POINT at, int notches)
{
    MoveMouse(at);
    SendMouse(at, MOUSEEVENTF_WHEEL, -notches * WHEEL_DELTA);
}
}
