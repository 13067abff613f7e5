// Hands the library's unwind tables to the unwinder that is linked into it.
//
// MinGW's start-up code would hand them to libgcc_s_dw2-1.dll whenever the host has that loaded, and our first
// exception would then find no handler and end the process. The linker calls the function below in its place.
#include "base/Module.h"

#include <array>
#include <cstdlib>
#include <cstring>

// NOLINTBEGIN(bugprone-reserved-identifier): the runtime's and the linker's names
extern "C" void __register_frame_info(const void* tables, void* record);
extern "C" void* __deregister_frame_info(const void* tables);

namespace
{
const void* UnwindTables()
{
    const auto* const image = reinterpret_cast<const char*>(porvane::ThisModule());
    const auto* const headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(image + __ImageBase.e_lfanew);
    const IMAGE_SECTION_HEADER* const sections = IMAGE_FIRST_SECTION(headers);
    for (int index = 0; index < headers->FileHeader.NumberOfSections; ++index)
        // The linker cuts the name to eight characters.
        if (std::memcmp(sections[index].Name, ".eh_frame", IMAGE_SIZEOF_SHORT_NAME) == 0)
            return image + sections[index].VirtualAddress;
    return nullptr;
}
}

extern "C" void __wrap___gcc_register_frame()
{
    // Room for the unwinder's own record of the tables, which takes six words.
    static std::array<void*, 8> record;
    __register_frame_info(UnwindTables(), record.data());
    std::atexit([] { __deregister_frame_info(UnwindTables()); });
}
// NOLINTEND(bugprone-reserved-identifier)
