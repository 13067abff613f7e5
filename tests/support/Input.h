// The user's hands: real keyboard and mouse input. Each action returns when the UI thread has dealt with it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace porvane::test
{
void KeyDown(BYTE key);
void KeyUp(BYTE key);
// Holds the keys down in this order and lets go in reverse: Press({VK_MENU, 'S'}).
void Press(const std::vector<BYTE>& keys);
void Press(BYTE key);
void Type(const std::string& text);

// All points are on the screen.
void MoveMouse(POINT to);
void LeftDown(POINT at);
void LeftUp(POINT at);
void Click(POINT at);
void Click(HWND window);
void DoubleClick(POINT at);
void RightClick(POINT at);
// Positive notches roll towards the user, down the list.
void Wheel(POINT at, int notches);
}
