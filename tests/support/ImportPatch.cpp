#include "support/ImportPatch.h"

#include "base/Exceptions.h"

#include <utility>

namespace porvane::test
{
namespace
{
template <class T>
T* At(HMODULE module, ULONG_PTR offset)
{
    return reinterpret_cast<T*>(reinterpret_cast<char*>(module) + offset);
}
}

ULONG_PTR* ImportPatch::FindSlot(HMODULE module, const char* name)
{
    const auto* const headers = At<IMAGE_NT_HEADERS>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
    const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (const auto* library = At<IMAGE_IMPORT_DESCRIPTOR>(module, imports); library->Name != 0; ++library)
    {
        const auto* const entries = At<ULONG_PTR>(module, library->OriginalFirstThunk);
        for (int index = 0; entries[index] != 0; ++index)
            if (!IMAGE_SNAP_BY_ORDINAL(entries[index]) &&
                std::string_view{At<char>(module, entries[index] + sizeof(WORD))} == name)
                return At<ULONG_PTR>(module, library->FirstThunk) + index;
    }
    throw Exception{std::string{"The module does not import "} + name};
}

ULONG_PTR ImportPatch::Exchange(ULONG_PTR function)
{
    DWORD protection = 0;
    VirtualProtect(FSlot, sizeof *FSlot, PAGE_READWRITE, &protection);
    const ULONG_PTR previous = std::exchange(*FSlot, function);
    VirtualProtect(FSlot, sizeof *FSlot, protection, &protection);
    return previous;
}
}
