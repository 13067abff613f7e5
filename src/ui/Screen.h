// The primary screen.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace porvane
{
class TForm;

class TScreen
{
public:
    int Width() const { return GetSystemMetrics(SM_CXSCREEN); }
    int Height() const { return GetSystemMetrics(SM_CYSCREEN); }
    SIZE Size() const { return {Width(), Height()}; }

    // Takes down an hourglass that the host has left up.
    void ResetCursor() const { SetCursor(LoadCursorA(nullptr, IDC_ARROW)); }

    // All of the library's forms, the oldest first.
    const std::vector<TForm*>& Forms() const { return FForms; }
    // The names of the installed fonts, looked up when they are first asked for.
    const std::vector<std::string>& Fonts();

private:
    friend class TForm;

    std::vector<TForm*> FForms;
    std::vector<std::string> FFonts;
};

inline TScreen Screen;
}
