// Makes one Windows function answer differently to one module, for conditions that Wine cannot produce.
#pragma once

#include <windows.h>

namespace porvane::test
{
class ImportPatch
{
public:
    // Raises when the module does not import the function.
    template <class Function>
    ImportPatch(HMODULE module, const char* name, Function* replacement)
        : FSlot{FindSlot(module, name)}, FReal{Exchange(reinterpret_cast<ULONG_PTR>(replacement))}
    {
    }

    ImportPatch(const ImportPatch&) = delete;
    ImportPatch& operator=(const ImportPatch&) = delete;
    ~ImportPatch() { Exchange(FReal); }

private:
    static ULONG_PTR* FindSlot(HMODULE module, const char* name);
    ULONG_PTR Exchange(ULONG_PTR function);

    ULONG_PTR* FSlot;
    ULONG_PTR FReal;
};
}
