#include "ui/ObjectInstance.h"

#include "base/Exceptions.h"
#include "ui/Application.h"

#include <algorithm>
#include <array>

namespace porvane
{
namespace
{
constexpr size_t PoolSize = 64;

std::array<TWndMethod, PoolSize> Methods;

// Out of line, so that each function of the pool is only a few instructions.
[[gnu::noinline]] LRESULT CallMethod(size_t slot, UINT msg, WPARAM wParam, LPARAM lParam) noexcept
{
    TMessage message{msg, wParam, lParam};
    // A copy, because the method may free its own slot.
    Application.Guard(nullptr, [&] { Raise(TWndMethod{Methods[slot]}, message); });
    return message.Result;
}

template <size_t Slot>
LRESULT CALLBACK Thunk(HWND /*window*/, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return CallMethod(Slot, msg, wParam, lParam);
}

template <size_t... Slots>
constexpr std::array<WNDPROC, PoolSize> ThunksFor(std::index_sequence<Slots...> /*slots*/)
{
    return {Thunk<Slots>...};
}

constexpr std::array Thunks = ThunksFor(std::make_index_sequence<PoolSize>{});
}

WNDPROC MakeObjectInstance(TWndMethod method)
{
    const auto vacant = std::ranges::find_if(Methods, [](const TWndMethod& taken) { return !taken; });
    if (vacant == Methods.end())
        throw Exception{"Too many windows are hooked"};
    *vacant = std::move(method);
    return Thunks[vacant - Methods.begin()];
}

void FreeObjectInstance(WNDPROC instance)
{
    Methods[std::ranges::find(Thunks, instance) - Thunks.begin()] = nullptr;
}
}
