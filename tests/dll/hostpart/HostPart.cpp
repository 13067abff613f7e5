// A part of a host, linked the way MinGW does by default: against its shared runtime.
#include <stdexcept>

extern "C" __declspec(dllexport) int ThrowsAndCatches()
{
    try
    {
        throw std::runtime_error{"the host's own"};
    }
    catch (const std::runtime_error&)
    {
        return 1;
    }
}
