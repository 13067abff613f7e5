#include "support/UiThread.h"

namespace porvane::test
{
namespace
{
using Step = std::function<void()>;

UiThread* liveThread = nullptr;

// A step waits for a timer, because Windows delivers those only when the queue holds nothing else.
LRESULT CALLBACK MailboxProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_APP)
        SetTimer(window, wParam, USER_TIMER_MINIMUM, nullptr);
    else if (msg == WM_TIMER && KillTimer(window, wParam))
        (*std::unique_ptr<Step>{reinterpret_cast<Step*>(wParam)})();
    return DefWindowProcA(window, msg, wParam, lParam);
}

void PlainLoop(const std::function<bool()>& done)
{
    for (MSG message{}; !done();)
    {
        GetMessageA(&message, nullptr, 0, 0);
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}
}

UiThread::UiThread(const MessageLoop& loop)
{
    std::promise<HWND> mailbox;
    auto made = mailbox.get_future();
    FThread = std::thread{[this, loop, mailbox = std::move(mailbox)]() mutable {
        HWND window = CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        SetWindowLongA(window, GWL_WNDPROC, reinterpret_cast<LONG>(&MailboxProc));
        mailbox.set_value(window);
        (loop ? loop : PlainLoop)([this] { return FDone; });
        DestroyWindow(window);
    }};
    FMailbox = made.get();
    liveThread = this;
}

// The WM_QUIT ends any dialog that a failed test has left open.
UiThread::~UiThread()
{
    liveThread = nullptr;
    Schedule([this] {
        FDone = true;
        PostQuitMessage(0);
    });
    FThread.join();
}

void UiThread::Schedule(std::function<void()> step)
{
    PostMessageA(FMailbox, WM_APP, reinterpret_cast<WPARAM>(new Step{std::move(step)}), 0);
}

void UiThread::RunOnLiveThread(const std::function<void()>& step)
{
    if (liveThread == nullptr)
        throw std::logic_error{"There is no UI thread"};
    liveThread->Run(step);
}

HWND UiThread::Active()
{
    return Run([] { return GetActiveWindow(); });
}

HWND UiThread::Focus()
{
    return Run([] { return GetFocus(); });
}

bool WaitUntil(const std::function<bool()>& condition)
{
    constexpr DWORD deadlineMs = 20'000;
    for (const DWORD start = GetTickCount(); !condition(); Sleep(5))
        if (GetTickCount() - start > deadlineMs)
            return false;
    return true;
}
}
