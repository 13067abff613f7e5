// The floating-point units, x87 and SSE, are the host's, and a Pascal host runs both with exceptions unmasked.
#pragma once

#include <windows.h>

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
        if (FHasSse)
        {
            constexpr std::uint32_t maskedNearest = 0x1F80;
            asm volatile("stmxcsr %0" : "=m"(FSavedSse));
            LoadSse(maskedNearest);
        }
    }

    FloatingPointGuard(const FloatingPointGuard&) = delete;
    FloatingPointGuard& operator=(const FloatingPointGuard&) = delete;

    ~FloatingPointGuard()
    {
        Load(FSaved);
        if (FHasSse)
            LoadSse(FSavedSse);
    }

private:
    // Pending exceptions are cleared first, or they would trap as soon as they are unmasked.
    static void Load(std::uint16_t controlWord) { asm volatile("fnclex\n\tfldcw %0" : : "m"(controlWord) : "memory"); }
    static void LoadSse(std::uint32_t settings) { asm volatile("ldmxcsr %0" : : "m"(settings) : "memory"); }

    bool FHasSse = IsProcessorFeaturePresent(PF_XMMI_INSTRUCTIONS_AVAILABLE);
    std::uint16_t FSaved = 0;
    std::uint32_t FSavedSse = 0;
};
}
