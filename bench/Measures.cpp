#include "Measures.h"

#include "support/ImportPatch.h"
#include "support/Screen.h"

#include <commdlg.h>

#include <chrono>
#include <deque>
#include <functional>

namespace porvane::bench
{
using namespace test;

namespace
{
using Step = std::function<void()>;

class Stopwatch
{
public:
    double Elapsed() const { return std::chrono::duration<double, std::milli>{Clock::now() - FStart}.count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point FStart = Clock::now();
};

double Timed(const Step& step)
{
    const Stopwatch watch;
    step();
    return watch.Elapsed();
}

double CommittedMegabytes()
{
    double bytes = 0;
    MEMORY_BASIC_INFORMATION region{};
    for (const char* at = nullptr; VirtualQuery(at, &region, sizeof region) != 0; at += region.RegionSize)
        bytes += region.State == MEM_COMMIT ? region.RegionSize : 0;
    return bytes / (1024 * 1024);
}

std::deque<Step> script;
std::string chosenFile;

// Stands where the dialog would wait for the user, so no time goes to waking it.
BOOL WINAPI NextStep()
{
    if (script.empty())
        return PostMessageA(ShownWindow("TfLogin"), WM_CLOSE, 0, 0);
    const Step step = script.front();
    script.pop_front();
    step();
    return TRUE;
}

BOOL WINAPI ChooseFirstItem(HMENU /*menu*/, UINT /*flags*/, int /*x*/, int /*y*/, int /*reserved*/, HWND /*owner*/,
                            const RECT* /*rect*/)
{
    return 1;
}

BOOL WINAPI ChooseTextFile(OPENFILENAMEA* dialog)
{
    lstrcpynA(dialog->lpstrFile, chosenFile.c_str(), static_cast<int>(dialog->nMaxFile));
    dialog->nFilterIndex = 2;
    return TRUE;
}

Step Key(UINT message, WPARAM key)
{
    return [=] { PostMessageA(GetFocus(), message, key, 0); };
}
}

Opening OpenLogin(const sample::Library& library, const std::string& user)
{
    const ImportPatch idle{library.Module(), "WaitMessage", NextStep};
    const double before = CommittedMegabytes();
    Opening opening{};
    const Stopwatch watch;
    script = {[&] {
        opening = {watch.Elapsed(), CommittedMegabytes() - before, Children(ShownWindow("TfLogin"), "").size()};
    }};
    library.ShowLogin(user);
    return opening;
}

double OpenBareWindow(size_t controls)
{
    const Stopwatch watch;
    WNDCLASSA bare{};
    bare.lpfnWndProc = DefWindowProcA;
    bare.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    bare.lpszClassName = "Bare";
    RegisterClassA(&bare);
    const Owned<HWND, DestroyWindow> window{CreateWindowA("Bare", "Bare", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 216,
                                                          192, 591, 358, nullptr, nullptr, nullptr, nullptr)};
    for (int index = 0; index < static_cast<int>(controls); ++index)
        CreateWindowA("BUTTON", "&Button", WS_CHILD | WS_VISIBLE, 10, 10 + 30 * index, 70, 25, window, nullptr, nullptr,
                      nullptr);
    ShowWindow(window, SW_SHOW);
    for (MSG message{}; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);)
        DispatchMessageA(&message);
    return watch.Elapsed();
}

Administration Administer(const sample::Library& library, const std::string& exportFile)
{
    const ImportPatch idle{library.Module(), "WaitMessage", NextStep};
    const ImportPatch menu{library.Module(), "TrackPopupMenu", ChooseFirstItem};
    const ImportPatch dialog{library.Module(), "GetSaveFileNameA", ChooseTextFile};
    chosenFile = exportFile;
    Administration times{};
    const auto grid = [] { return Child(ShownWindow("TfLogin"), "TDBGridActInPlace"); };
    const auto save = [] { return Button(ShownWindow("TfLogin"), "&Save"); };
    script = {
        Key(WM_CHAR, 'a'),
        Key(WM_KEYUP, 'A'),
        [&] { SetFocus(grid()); },
        Key(WM_KEYDOWN, VK_DOWN),
        Key(WM_KEYDOWN, VK_END),
        Key(WM_KEYDOWN, VK_SPACE),
        [&] { times.Save = Timed([&] { SendMessageA(save(), BM_CLICK, 0, 0); }); },
        [&] { times.TextExport = Timed([&] { SendMessageA(grid(), WM_CONTEXTMENU, 0, -1); }); },
    };
    library.ShowLogin("ADMIN");
    return times;
}
}
