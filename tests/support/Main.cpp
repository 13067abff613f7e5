// The main function of every test program. A test that hangs or crashes ends the program with a failure.
#include <windows.h>

#include <gmock/gmock.h>

#include <cstdio>

namespace
{
constexpr DWORD DeadlineMs = 60'000;

void EndAsFailed()
{
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), 1);
}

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
        EndAsFailed();
    }

    std::string FTest;
    HANDLE FTimer = nullptr;
};

// Wine swallows a crash inside a window procedure, but this sees it first.
LONG CALLBACK FailOnCrash(EXCEPTION_POINTERS* exception)
{
    // The processor's faults have the severity "error" and no facility, unlike what programs raise on purpose.
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    if (HIWORD(record.ExceptionCode) == HIWORD(EXCEPTION_ACCESS_VIOLATION))
    {
        std::printf("[  FAILED  ] Exception 0x%lX at %p\n", record.ExceptionCode, record.ExceptionAddress);
        EndAsFailed();
    }
    return EXCEPTION_CONTINUE_SEARCH;
}
}

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Watchdog);
    AddVectoredExceptionHandler(TRUE, FailOnCrash);
    const int result = RUN_ALL_TESTS();
    if (testing::UnitTest::GetInstance()->test_to_run_count() > 0)
        return result;
    std::puts("[  FAILED  ] No test matches the filter");
    return 1;
}
