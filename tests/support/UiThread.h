// The thread on which the windows under test live. The test itself plays the user from its own thread, so that modal
// dialogs and menus do not stop it.
#pragma once

#include <windows.h>

#include <functional>
#include <future>
#include <thread>

namespace porvane::test
{
class UiThread
{
public:
    using MessageLoop = std::function<void(const std::function<bool()>& done)>;

    // Without a loop of its own, the thread runs the plain one of any Windows program.
    explicit UiThread(const MessageLoop& loop = {});
    UiThread(const UiThread&) = delete;
    UiThread& operator=(const UiThread&) = delete;
    ~UiThread();

    // Starts a step on the thread once it has nothing else to do, from whatever message loop it is in by then.
    template <class Step>
    auto Start(Step step)
    {
        const auto task = std::make_shared<std::packaged_task<decltype(step())()>>(std::move(step));
        auto result = task->get_future();
        Schedule([task] { (*task)(); });
        return result;
    }

    // As Start, but waits for the step and passes on its result or its exception.
    template <class Step>
    auto Run(Step step)
    {
        return Start(std::move(step)).get();
    }

    // Waits until the live thread has handled all input, posted messages and painting.
    static void Settle()
    {
        RunOnLiveThread([] {});
    }
    static void RunOnLiveThread(const std::function<void()>& step);

    HWND Active();
    HWND Focus();

private:
    void Schedule(std::function<void()> step);

    HWND FMailbox = nullptr;
    bool FDone = false;
    std::thread FThread;
};

// False when the condition has not come true by a generous deadline.
bool WaitUntil(const std::function<bool()>& condition);
}
