// The main function of every test program. A test that hangs ends the program with a failure.
#include <windows.h>

#include <gmock/gmock.h>

#include <cstdio>

namespace
{
constexpr DWORD DeadlineMs = 60'000;

class Watchdog : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo& test) override
    {
        FTest = std::string{test.test_suite_name()} + "." + test.name();
        CreateTimerQueueTimer(&FTimer, nullptr, Expire, this, DeadlineMs, 0, WT_EXECUTEONLYONCE);
    }

    void OnTestEnd(const testing::TestInfo& /*test*/) override
    {
        DeleteTimerQueueTimer(nullptr, FTimer, INVALID_HANDLE_VALUE);
    }

    static void CALLBACK Expire(void* watchdog, BOOLEAN /*timedOut*/)
    {
        std::printf("[  FAILED  ] %s did not end by its deadline\n", static_cast<Watchdog*>(watchdog)->FTest.c_str());
        std::fflush(stdout);
        TerminateProcess(GetCurrentProcess(), 1);
    }

    std::string FTest;
    HANDLE FTimer = nullptr;
};
}

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Watchdog);
    return RUN_ALL_TESTS();
}
