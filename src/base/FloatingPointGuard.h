// The floating-point unit is the host's, and a Pascal host runs it with exceptions unmasked.
#pragma once

#include <cstdint>

namespace porvane
{
// For its lifetime: exceptions masked, extended precision, halves rounded to even. Then the host's settings are back,
// whatever was loaded in between.
class FloatingPointGuard
{
public:
    FloatingPointGuard()
    {
        constexpr std::uint16_t maskedExtendedNearest = 0x037F;
        asm volatile("fnstcw %0" : "=m"(FSaved));
        Load(maskedExtendedNearest);
    }

    FloatingPointGuard(const FloatingPointGuard&) = delete;
    FloatingPointGuard& operator=(const FloatingPointGuard&) = delete;
    ~FloatingPointGuard() { Load(FSaved); }

private:
    // Pending exceptions are cleared first, or they would trap as soon as they are unmasked.
    static void Load(std::uint16_t controlWord) { asm volatile("fnclex\n\tfldcw %0" : : "m"(controlWord) : "memory"); }

    std::uint16_t FSaved = 0;
};
}
