/*
 * Checks the pure geometry of a caption against rectangles worked out by hand, with fixed metrics
 * so that no desktop setting matters. LayOutCaption supplies the areas, HitRect the zone in which
 * a button reacts, and Edges makes a RECT comparable and printable.
 */
#include "components/caption/CaptionLayout.h"

#include <gmock/gmock.h>

namespace porvane
{
namespace
{
constexpr CaptionMetrics Classic{.FixedFrame = {3, 3},
                                 .SizingFrame = {4, 4},
                                 .CaptionHeight = 19,
                                 .SmallCaptionHeight = 16,
                                 .Button = {18, 18},
                                 .SmallButtonWidth = 13};

std::vector<int> Edges(const RECT& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}

TEST(CaptionLayout, OfAFixedWindowThatCanBeMinimized)
{
    const CaptionAreas areas = LayOutCaption(Classic, {bsSingle, {biSystemMenu, biMinimize}, 591});
    // The strip starts inside the frame of 3 and is one pixel lower than CaptionHeight: 3 + 19 - 1
    // = 21.
    EXPECT_EQ(Edges(areas.CaptionRect), Edges({3, 3, 588, 21}));
    EXPECT_EQ(Edges(areas.IconRect), Edges({3, 3, 21, 21}));
    EXPECT_EQ(Edges(areas.ButtonsRect), Edges({538, 5, 588, 19}));
    EXPECT_EQ(Edges(areas.TextRect), Edges({23, 5, 536, 19}));
    // Two pixels in from the strip's right edge, 588 - 2 = 586, and 18 - 2 = 16 wide, which gives
    // 570. Maximize keeps a gap of 2 and starts at 570 - 2 - 16 = 552; Minimize follows without a
    // gap at 536.
    EXPECT_EQ(Edges(areas.Button(ButtonKind::Close).value()), Edges({570, 5, 586, 19}));
    // Maximize has a place although the icons lack it: either of the two brings both.
    EXPECT_EQ(Edges(areas.Button(ButtonKind::Maximize).value()), Edges({552, 5, 568, 19}));
    EXPECT_EQ(Edges(areas.Button(ButtonKind::Minimize).value()), Edges({536, 5, 552, 19}));
}

TEST(CaptionLayout, FollowsTheBorderStyleTheIconsAndTheState)
{
    constexpr TBorderIcons all{biSystemMenu, biMinimize, biMaximize, biHelp};
    // In the first row the sizing frame of 4 puts Close at 196 - 2 - 16 = 178. Where an add button
    // shows, it stands at 144 - 2 - 16 = 126. Help appears in the dialog but not in the
    // single-border window that also asks for it. A tool window's Close is 13 - 2 = 11 wide, so it
    // starts at 197 - 2 - 11 = 184. Without a border the strip has no height, and the text's inset
    // of 2 turns its rectangle upside down.
    const struct
    {
        CaptionWindow Window;
        RECT Strip;
        RECT Text;
        // The left edges of close, maximize, minimize, help and add; 0 for one that does not show.
        std::vector<int> Buttons;
    } cases[] = {
        {{bsSizeable, all, 200}, {4, 4, 196, 22}, {24, 6, 144, 20}, {178, 160, 144, 0, 0}},
        {{bsSizeable, all, 200, true}, {3, 3, 197, 21}, {23, 5, 145, 19}, {179, 161, 145, 0, 0}},
        {{bsSizeable, all, 200, false, true}, {4, 4, 196, 22}, {24, 6, 144, 20}, {178, 160, 144, 0, 126}},
        {{bsSingle, {biSystemMenu, biHelp}, 200}, {3, 3, 197, 21}, {23, 5, 177, 19}, {179, 0, 0, 0, 0}},
        {{bsSingle, {biMinimize}, 200, false, true}, {3, 3, 197, 21}, {5, 5, 195, 19}, {0, 0, 0, 0, 0}},
        {{bsDialog, {biSystemMenu}, 200}, {3, 3, 197, 21}, {5, 5, 177, 19}, {179, 0, 0, 0, 0}},
        {{bsDialog, all, 200}, {3, 3, 197, 21}, {5, 5, 161, 19}, {179, 0, 0, 161, 0}},
        {{bsToolWindow, all, 200, false, true}, {3, 3, 197, 18}, {5, 5, 180, 16}, {184, 0, 0, 0, 0}},
        {{bsSizeToolWin, all, 200}, {4, 4, 196, 19}, {6, 6, 179, 17}, {183, 0, 0, 0, 0}},
        {{bsNone, all, 200}, {0, 0, 200, 0}, {2, 2, 198, -2}, {0, 0, 0, 0, 0}},
    };
    for (const auto& expected : cases)
    {
        // Names the row by its index when a check fails.
        SCOPED_TRACE(&expected - cases);
        const CaptionAreas areas = LayOutCaption(Classic, expected.Window);
        std::vector<int> buttons;
        for (const std::optional<RECT>& button : areas.Buttons)
            buttons.push_back(button ? button->left : 0);
        EXPECT_EQ(Edges(areas.CaptionRect), Edges(expected.Strip));
        EXPECT_EQ(Edges(areas.TextRect), Edges(expected.Text));
        EXPECT_EQ(buttons, expected.Buttons);
    }
}

TEST(CaptionLayout, AButtonIsHitALittleBeyondItsFace)
{
    // Two pixels more above and below, up to the edges of the strip; Close also gains the two on
    // its right, so the corner of the strip hits it.
    EXPECT_EQ(Edges(HitRect(ButtonKind::Minimize, {536, 5, 552, 19})), Edges({536, 3, 552, 21}));
    EXPECT_EQ(Edges(HitRect(ButtonKind::Close, {570, 5, 586, 19})), Edges({570, 3, 588, 21}));
}
}
}
