// Owners of Windows handles.
#pragma once

#include <windows.h>

#include <utility>

namespace porvane
{
// Both of Windows' "no handle" values, null and INVALID_HANDLE_VALUE, are held as null.
template <class Handle, auto Release>
class Owned
{
public:
    Owned() = default;
    explicit Owned(Handle handle) : FHandle{handle == INVALID_HANDLE_VALUE ? nullptr : handle} {}
    Owned(Owned&& other) noexcept : FHandle{std::exchange(other.FHandle, nullptr)} {}

    Owned& operator=(Owned other) noexcept
    {
        std::swap(FHandle, other.FHandle);
        return *this;
    }

    ~Owned()
    {
        if (FHandle != nullptr)
            Release(FHandle);
    }

    operator Handle() const { return FHandle; }

private:
    Handle FHandle = nullptr;
};

using KernelHandle = Owned<HANDLE, CloseHandle>;
using RegistryKey = Owned<HKEY, RegCloseKey>;
using Bitmap = Owned<HBITMAP, DeleteObject>;
using Brush = Owned<HBRUSH, DeleteObject>;
using FontHandle = Owned<HFONT, DeleteObject>;
using Pen = Owned<HPEN, DeleteObject>;
using Region = Owned<HRGN, DeleteObject>;
using MemoryDC = Owned<HDC, DeleteDC>;
using IconHandle = Owned<HICON, DestroyIcon>;
using MenuHandle = Owned<HMENU, DestroyMenu>;
}
