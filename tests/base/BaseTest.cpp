/*
 * Tests of the base helpers: text conversion, length-prefixed strings, the floating-point guard
 * and the ownership of components.
 */
#include "base/Component.h"
#include "base/FloatingPointGuard.h"
#include "base/ShortString.h"
#include "base/Text.h"

#include <gmock/gmock.h>

#include <array>

namespace porvane
{
TEST(Text, OnlyAWholeDecimalNumberIsAnInteger)
{
    EXPECT_EQ(TryStrToInt(" -12"), -12);
    EXPECT_EQ(TryStrToInt("+7"), 7);
    // The last one is one more than the largest int.
    for (const char* text : {"", " ", "1 2", "12x", "+-1", "2147483648"})
        EXPECT_EQ(TryStrToInt(text), std::nullopt) << text;
}

TEST(Text, OnlyAnsiUpperCaseKnowsUmlauts)
{
    EXPECT_EQ(AnsiUpperCase("m\xFCller"), "M\xDCLLER");
    EXPECT_TRUE(SameText("Data", "dATA"));
    EXPECT_FALSE(SameText("\xFC", "\xDC"));
}

TEST(ShortString, StaysWithinTheBuffer)
{
    // The length byte claims 200 characters, but reading stops at the given capacity of 3. Writing
    // cuts "wxyz" to the same 3 and must leave the '!' behind them alone.
    std::array<unsigned char, 5> buffer{200, 'a', 'b', 'c', '!'};
    EXPECT_EQ(ReadShortString(buffer.data(), 3), "abc");
    WriteShortString(buffer.data(), 3, "wxyz");
    EXPECT_THAT(buffer, testing::ElementsAre(3, 'w', 'x', 'y', '!'));
}

TEST(FloatingPointGuard, MasksSseExceptionsAndPutsTheHostsSettingsBack)
{
    const auto exchange = [](unsigned settings) {
        unsigned previous = 0;
        asm volatile("stmxcsr %0\n\tldmxcsr %1" : "=m"(previous) : "m"(settings));
        return previous;
    };
    constexpr unsigned pascalHost = 0x1900;
    constexpr unsigned masked = 0x1F80;
    constexpr unsigned leftByALibrary = 0x9FC0;
    const unsigned usual = exchange(pascalHost);
    {
        const FloatingPointGuard guard;
        // Changes the register again under the guard, so that the check after the block shows the
        // host's value restored and not merely left in place.
        EXPECT_EQ(exchange(leftByALibrary), masked);
    }
    // Also gives the rest of the test program its own setting back.
    EXPECT_EQ(exchange(usual), pascalHost);
}

TEST(Component, GoesWithItsOwnerOrLeavesItEarlier)
{
    auto owner = std::make_unique<TComponent>(nullptr);
    auto* early = Create<TComponent>(*owner);
    // Watched turns null when its component dies, so it can still be asked after the owner is
    // gone.
    const Watched<TComponent> late = Create<TComponent>(*owner);

    FreeAndNil(early);
    EXPECT_THAT(owner->Components(), testing::ElementsAre(late.Get()));
    owner.reset();
    EXPECT_EQ(late.Get(), nullptr);
}
}
