// The module that this code is linked into: the DLL, not the host that loaded it.
#pragma once

#include <windows.h>

extern "C" IMAGE_DOS_HEADER __ImageBase; // NOLINT(bugprone-reserved-identifier): the linker's name

namespace porvane
{
inline HINSTANCE ThisModule()
{
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}
}
