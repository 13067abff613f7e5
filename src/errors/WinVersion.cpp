/*
 * Judges the version that GetVersionExA reports; the structure's size must be set first, and a
 * failed query answers false.
 */
#include "errors/WinVersion.h"

#include <windows.h>

namespace porvane
{
bool IsWinXPOrLater()
{
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
    return GetVersionExA(&version) && version.dwPlatformId == VER_PLATFORM_WIN32_NT &&
           (version.dwMajorVersion == 6 || (version.dwMajorVersion == 5 && version.dwMinorVersion > 0));
}
}
