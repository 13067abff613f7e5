// Fits the statically linked C++ runtime to a DLL that comes and goes.
//
// Left to itself the runtime brings in MinGW's thread library, which expects to live as long as the process: every
// load would cost the host four handles, a thread-local slot and some memory for good. It would also keep the DLL from
// loading on Windows XP. The host makes one call at a time and the library starts no thread, so the few services that
// the runtime asks of it are given here for a single thread, and the thread library stays out.
#include <cxxabi.h>
#include <pthread.h>

#include <utility>

// NOLINTBEGIN(bugprone-reserved-identifier, readability-inconsistent-declaration-parameter-name): the runtime's names
int pthread_once(pthread_once_t* done, void (*initialize)())
{
    if (std::exchange(*done, 1) == 0)
        initialize();
    return 0;
}

int pthread_mutex_init(pthread_mutex_t* /*mutex*/, const pthread_mutexattr_t* /*attributes*/)
{
    return 0;
}

int pthread_mutex_destroy(pthread_mutex_t* /*mutex*/)
{
    return 0;
}

int pthread_mutex_lock(pthread_mutex_t* /*mutex*/)
{
    return 0;
}

int pthread_mutex_unlock(pthread_mutex_t* /*mutex*/)
{
    return 0;
}

int pthread_cond_broadcast(pthread_cond_t* /*condition*/)
{
    return 0;
}

// There is nobody to wait for.
int pthread_cond_wait(pthread_cond_t* /*condition*/, pthread_mutex_t* /*mutex*/)
{
    return EDEADLK;
}

namespace __cxxabiv1
{
// The exceptions in flight, as the C++ ABI lays them out. None outlives its call.
struct __cxa_eh_globals
{
    void* CaughtExceptions;
    unsigned UncaughtExceptions;
};

extern "C" __cxa_eh_globals* __cxa_get_globals() noexcept
{
    static __cxa_eh_globals globals{};
    return &globals;
}

extern "C" __cxa_eh_globals* __cxa_get_globals_fast() noexcept
{
    return __cxa_get_globals();
}
}

namespace __gnu_cxx
{
// Frees the reserve from which exceptions are made when memory has run out.
void __freeres() noexcept;
}
// NOLINTEND(bugprone-reserved-identifier, readability-inconsistent-declaration-parameter-name)

namespace
{
[[gnu::destructor]] void FreeExceptionReserve()
{
    __gnu_cxx::__freeres();
}
}
