#include "base/FloatingPointGuard.h"
#include "components/scaler/Corrections.h"
#include "components/scaler/FormFit.h"
#include "ui/graphics/Geometry.h"

#include <gmock/gmock.h>

namespace porvane
{
namespace
{
using enum THcorrection;
using enum TVcorrection;
using Numbers = std::vector<long>;

Numbers PlaceOf(const RECT& rect)
{
    return {rect.left, rect.top, WidthOf(rect), HeightOf(rect)};
}

class ScalerArithmetic : public testing::Test
{
    FloatingPointGuard FArithmetic;
};

TEST_F(ScalerArithmetic, FitsTheFormToTheScreen)
{
    const struct
    {
        const char* What;
        int DesignScreen;
        SIZE Client;
        SIZE Screen;
        double FontRatio;
        bool Cancelled;
        Numbers TargetDivisorWidthHeight;
    } cases[] = {
        {"larger screen", 640, {372, 150}, {1024, 768}, 1, false, {1024, 640, 604, 266}},
        {"smaller screen", 640, {372, 150}, {600, 480}, 1, false, {600, 640, 357, 167}},
        {"larger font", 640, {372, 150}, {640, 480}, 1.25, false, {640, 800, 380, 176}},
        {"a half goes down to even", 642, {372, 150}, {642, 480}, 1.25, false, {642, 802, 380, 176}},
        {"a half goes up to even", 646, {372, 150}, {646, 480}, 1.25, false, {646, 808, 380, 176}},
        {"the factor is a double, the product extended", 640, {372, 150}, {936, 600}, 1, false, {936, 640, 552, 246}},
        {"too high", 640, {640, 480}, {2560, 1024}, 1, false, {1330, 640, 1338, 1024}},
        {"too wide", 640, {640, 150}, {1024, 768}, 1, false, {1016, 640, 1024, 265}},
        {"cancelled", 640, {372, 150}, {1024, 768}, 1, true, {640, 640, 380, 176}},
        {"cancelled and too large", 640, {372, 150}, {300, 200}, 1, true, {639, 640, 380, 176}},
        {"no design screen", 0, {372, 150}, {1024, 768}, 1, false, {}},
        {"negative design screen and font", -640, {372, 150}, {1024, 768}, -1, false, {}},
        {"negative font", 640, {372, 150}, {1024, 768}, -1, false, {}},
        {"never fits", 640, {372, 150}, {1024, 26}, 1, false, {}},
        {"beyond any integer", 1, {INT_MAX, INT_MAX}, {1024, 768}, 1, false, {}},
    };
    for (const auto& c : cases)
    {
        const auto fit = FitToScreen({c.DesignScreen, c.Client, {8, 26}}, c.Screen, c.FontRatio, c.Cancelled);
        EXPECT_EQ((fit ? Numbers{fit->TargetWidth, fit->Divisor, fit->OuterSize.cx, fit->OuterSize.cy} : Numbers{}),
                  c.TargetDivisorWidthHeight)
            << c.What;
    }
    EXPECT_EQ(ScaleExcess(1024, 640), -0.375);
    EXPECT_EQ(HeightForWidth(600, {500, 230}, {10, 30}), 271);
}

TEST_F(ScalerArithmetic, CorrectsAGridForItsFixedParts)
{
    // With every part, 4 columns and 5 rows, 49 pixels of the width and 51 of the height are fixed. With none, 16
    // and 17.
    const auto all = [](THcorrection h, TVcorrection v) {
        return GridParts{.Rows = 5, .Columns = 4, .HCorrect = h, .VCorrect = v};
    };
    const GridParts usual = all(CorrectAtRight, CorrectAtBottom);
    const GridParts bare{false, false, false, false, false, false, 5, 4};
    const GridMetrics noFont{{0, 0}, {17, 17}};
    const GridMetrics same{{7, 16}, {17, 17}};
    const GridMetrics otherBars{{7, 16}, {14, 20}};
    const struct
    {
        const char* What;
        GridParts Parts;
        GridMetrics Design;
        GridMetrics Current;
        double Excess;
        Numbers Place;
    } cases[] = {
        {"nothing differs", usual, same, same, 0, {100, 50, 400, 200}},
        {"halved", usual, noFont, same, 1, {100, 50, 449, 251}},
        {"halved, bare", bare, noFont, otherBars, 1, {100, 50, 416, 217}},
        {"doubled, the font too", usual, same, {{14, 32}, {17, 17}}, -0.5, {100, 50, 376, 175}},
        {"a larger font", usual, same, {{8, 20}, {17, 17}}, 0, {100, 50, 444, 230}},
        {"0.005 is nothing", usual, noFont, same, 0.0001, {100, 50, 400, 200}},
        {"0.02 is a pixel", usual, noFont, same, 0.0004, {100, 50, 401, 201}},
        {"at left and top", all(CorrectAtLeft, CorrectAtTop), same, otherBars, 0, {103, 47, 397, 203}},
        {"centred", all(CorrectHCenter, CorrectVCenter), same, otherBars, 0, {101, 49, 397, 203}},
        {"not at all", all(DontHCorrect, DontVCorrect), same, otherBars, 1, {100, 50, 400, 200}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlaceOf(CorrectGrid(Bounds(100, 50, 400, 200), c.Parts, c.Design, c.Current, c.Excess)), c.Place)
            << c.What;
}

TEST_F(ScalerArithmetic, CorrectsANotebookForItsTabs)
{
    const auto tabFont = [](int height) {
        TFont font;
        font.Height = height;
        return ScaleTabFont(font, -0.375).Height;
    };
    EXPECT_EQ(tabFont(11), 18);
    // By way of whole points: 8 become 13.
    EXPECT_EQ(tabFont(-11), -17);

    const std::pair<TVcorrection, Numbers> cases[] = {{CorrectAtTop, {10, 59, 300, 191}},
                                                      {CorrectVCenter, {10, 54, 300, 191}},
                                                      {CorrectAtBottom, {10, 50, 300, 191}},
                                                      {DontVCorrect, {10, 50, 300, 200}}};
    for (const auto& [where, place] : cases)
        EXPECT_EQ(PlaceOf(CorrectNotebook(Bounds(10, 50, 300, 200), -16, where, -0.375)), place);
}
}
}
