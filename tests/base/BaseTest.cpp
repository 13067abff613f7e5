#include "base/Component.h"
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
    std::array<unsigned char, 5> buffer{200, 'a', 'b', 'c', '!'};
    EXPECT_EQ(ReadShortString(buffer.data(), 3), "abc");
    WriteShortString(buffer.data(), 3, "wxyz");
    EXPECT_THAT(buffer, testing::ElementsAre(3, 'w', 'x', 'y', '!'));
}

TEST(Component, GoesWithItsOwnerOrLeavesItEarlier)
{
    auto owner = std::make_unique<TComponent>(nullptr);
    auto* early = Create<TComponent>(*owner);
    const Watched<TComponent> late = Create<TComponent>(*owner);

    FreeAndNil(early);
    EXPECT_THAT(owner->Components(), testing::ElementsAre(late.Get()));
    owner.reset();
    EXPECT_EQ(late.Get(), nullptr);
}
}
