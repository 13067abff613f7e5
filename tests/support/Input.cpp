#include "support/Input.h"

#include "base/Unicode.h"
#include "support/Screen.h"
#include "support/UiThread.h"

#include <ranges>

namespace porvane::test
{
namespace
{
// The mouse has a clock of its own, so that how fast the machine is never decides what counts as a double click.
DWORD mouseTime = 1;

INPUT KeyInput(BYTE key, DWORD flags)
{
    const bool extended = (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE;
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = MapVirtualKeyA(key, MAPVK_VK_TO_VSC);
    input.ki.dwFlags = flags | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
    return input;
}

// For a character that is not on this keyboard.
INPUT CharacterInput(char character, DWORD flags)
{
    INPUT input = KeyInput(0, flags | KEYEVENTF_UNICODE);
    input.ki.wScan = ToWide({&character, 1}).front();
    return input;
}

// From the UI thread itself, so that it finds all of them in its queue.
void SendKeys(std::vector<INPUT> inputs)
{
    UiThread::RunOnLiveThread([&] { SendInput(inputs.size(), inputs.data(), sizeof(INPUT)); });
    UiThread::Settle();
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
}

void SendAndSettle(POINT at, std::initializer_list<DWORD> events)
{
    for (const DWORD flags : events)
        SendMouse(at, flags);
    UiThread::Settle();
}

// A whole click is sent at once: while Windows tracks a press on its own caption button, it sees to nothing else.
void NewPress(POINT at, std::initializer_list<DWORD> events)
{
    MoveMouse(at);
    mouseTime += 2 * GetDoubleClickTime();
    SendAndSettle(at, events);
}
}

void KeyDown(BYTE key)
{
    SendKeys({KeyInput(key, 0)});
}

void KeyUp(BYTE key)
{
    SendKeys({KeyInput(key, KEYEVENTF_KEYUP)});
}

// Sent at once: whenever Wine has time to ask the X server, it hears that no shift key is down and lets go of ours.
void Press(const std::vector<BYTE>& keys)
{
    std::vector<INPUT> inputs;
    for (const BYTE key : keys)
        inputs.push_back(KeyInput(key, 0));
    for (const BYTE key : keys | std::views::reverse)
        inputs.push_back(KeyInput(key, KEYEVENTF_KEYUP));
    SendKeys(inputs);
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
            SendKeys({CharacterInput(c, 0), CharacterInput(c, KEYEVENTF_KEYUP)});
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
    SendAndSettle(to, {0});
}

void LeftDown(POINT at)
{
    NewPress(at, {MOUSEEVENTF_LEFTDOWN});
}

void LeftUp(POINT at)
{
    MoveMouse(at);
    SendAndSettle(at, {MOUSEEVENTF_LEFTUP});
}

void Click(POINT at)
{
    NewPress(at, {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP});
}

void Click(HWND window)
{
    Click(CenterOf(window));
}

void DoubleClick(POINT at)
{
    Click(at);
    SendAndSettle(at, {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP});
}

void RightClick(POINT at)
{
    NewPress(at, {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP});
}

void Wheel(POINT at, int notches)
{
    MoveMouse(at);
    SendMouse(at, MOUSEEVENTF_WHEEL, -notches * WHEEL_DELTA);
    UiThread::Settle();
}
}
