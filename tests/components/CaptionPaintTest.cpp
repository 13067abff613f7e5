// What a bar looks like, read back from its window. The form is 591 wide and the metrics are the classic ones.
#include "CaptionTest.h"

#include "support/ImportPatch.h"
#include "ui/Screen.h"

namespace porvane::test
{
namespace
{
using testing::Contains;
using testing::Each;
using testing::Not;

constexpr RECT TextArea{23, 3, 536, 21};
constexpr COLORREF ActiveStar = 0x1F00B9;
constexpr COLORREF InactiveStar = 0x504970;

class CaptionPaint : public CaptionTest
{
protected:
    // The rectangle round all pixels of a colour among the texts; empty when there are none.
    RECT Ink(COLORREF color)
    {
        const std::vector<COLORREF> pixels = Pixels(TextArea);
        RECT ink{};
        for (int index = 0; index < std::ssize(pixels); ++index)
            if (pixels[index] == color)
            {
                const int width = WidthOf(TextArea);
                const RECT pixel = Bounds(TextArea.left + index % width, TextArea.top + index / width, 1, 1);
                UnionRect(&ink, &ink, &pixel);
            }
        return ink;
    }
};

TEST_F(CaptionPaint, TheGradientRunsFromEdgeToEdgeInTheColoursOfTheState)
{
    auto* const bar = Open<TTarnCaption>();
    EXPECT_EQ(Pixel(3, 3), clNavy);
    EXPECT_EQ(Pixel(587, 20), clBlue);
    // The second of 64 bands begins after 9 pixels.
    EXPECT_EQ(Pixel(11, 3), clNavy);
    EXPECT_EQ(Pixel(12, 3), RGB(0, 0, 130));
    for (const POINT frame : {POINT{2, 3}, {3, 2}, {588, 20}, {3, 21}})
        EXPECT_EQ(Pixel(frame.x, frame.y), GetSysColor(COLOR_BTNFACE));

    Deactivate();
    EXPECT_EQ(Pixel(3, 3), clGray);
    EXPECT_EQ(Pixel(587, 20), clSilver);
    Do([&] {
        bar->SetInactiveBeginColor(clHighlight);
        bar->SetNumColors(1);
    });
    EXPECT_THAT(Pixels({3, 3, 588, 4}), Each(GetSysColor(COLOR_HIGHLIGHT)));
}

TEST_F(CaptionPaint, TheButtonsStandWhereTheLayoutPutsThem)
{
    auto* const bar = Open();
    Do([&] { bar->SetShowAddButton(true); });
    const auto plainFace = [&](UINT state) {
        return ui.Run([&] {
            RECT face = Bounds(100, 100, 16, 14);
            DrawFrameControl(WindowDC{window}, &face, DFC_CAPTION, state);
            return face;
        });
    };
    const auto faceAt = [&](int left) { return Pixels(Bounds(left, 5, 16, 14)); };
    EXPECT_EQ(faceAt(570), Pixels(plainFace(DFCS_CAPTIONCLOSE)));
    EXPECT_EQ(faceAt(552), Pixels(plainFace(DFCS_CAPTIONMAX | DFCS_INACTIVE)));
    EXPECT_EQ(faceAt(536), Pixels(plainFace(DFCS_CAPTIONMIN)));
    EXPECT_THAT(faceAt(518), Contains(GetSysColor(COLOR_BTNFACE)));
    EXPECT_NE(faceAt(518), Pixels(plainFace(DFCS_CAPTIONRESTORE)));
}

TEST_F(CaptionPaint, ADialogShowsNoIcon)
{
    for (const TFormBorderStyle style : {bsSingle, bsDialog})
    {
        auto* const bar = Open(style);
        Do([&] {
            form->SetCaption("");
            bar->SetNumColors(1);
        });
        EXPECT_EQ(testing::Value(Pixels({5, 4, 21, 20}), Each(clNavy)), style == bsDialog);
    }
}

TEST_F(CaptionPaint, TheTextsFollowOneAnotherInTheirOwnColours)
{
    auto* const bar = Open();
    Do([&] {
        bar->SetApplicationName("HH");
        bar->SetApplicationName2("HH");
        form->SetCaption("HH");
        bar->SetRightCaption("HH");
        bar->SetActiveApplicationName2FontColor(clYellow);
        bar->SetActiveCaptionFontColor(clLime);
        bar->SetActiveRightFontColor(clRed);
        bar->SetApplicationName2yOffset(4);
        bar->SetInactiveCaptionFontColor(clTeal);
    });
    const RECT name = Ink(clWhite);
    const RECT name2 = Ink(clYellow);
    const RECT caption = Ink(clLime);
    EXPECT_NEAR(name.left, 24, 1);
    EXPECT_NEAR(name2.left, name.right + 2, 1);
    EXPECT_NEAR(caption.left, name2.right + 2, 1);
    EXPECT_NEAR(Ink(clRed).right, 535, 1);
    EXPECT_EQ(name2.top, name.top + 2);
    EXPECT_EQ(caption.top, name.top);

    Deactivate();
    EXPECT_EQ(Ink(clTeal).left, caption.left);
}

TEST_F(CaptionPaint, ALongCaptionIsCutAndLeavesNoRoomForTheRightText)
{
    auto* const bar = Open();
    Do([&] {
        bar->SetRightCaption("Right");
        bar->SetActiveRightFontColor(clRed);
        form->SetCaption(std::string(200, 'H'));
    });
    EXPECT_NEAR(Ink(clWhite).right, 530, 6);
    EXPECT_EQ(WidthOf(Ink(clRed)), 0);
}

TEST_F(CaptionPaint, ThePlainBarHasOneTextColourAndAutoSizeFitsItsFonts)
{
    auto* const bar = Open<TTarnCaption>();
    Do([&] {
        bar->SetActiveFontColor(clYellow);
        bar->SetCaptionFont({.Name = "Arial", .Height = -40, .Style = {fsBold}});
    });
    EXPECT_EQ(HeightOf(Ink(clYellow)), 14);
    Do([&] { bar->SetAutoSize(true); });
    EXPECT_NEAR(HeightOf(Ink(clYellow)), 7, 2);
}

TEST_F(CaptionPaint, OnlyTheMakersNameGetsTheStar)
{
    auto* const bar = Open();
    Do([&] { bar->SetRightCaption("Quelbo*Ravimor "); });
    EXPECT_THAT(Pixels(TextArea), Not(Contains(ActiveStar)));
    Do([&] { bar->SetRightCaption("Quelbo*Ravimor  "); });
    EXPECT_THAT(Pixels(TextArea), Contains(ActiveStar));
    Deactivate();
    EXPECT_THAT(Pixels(TextArea), Contains(InactiveStar));
}

int WINAPI NoFonts(HDC, LPCSTR, FONTENUMPROCA, LPARAM)
{
    return 1;
}

template <WORD Index>
DWORD WINAPI GlyphIs(HDC, LPCSTR, int, LPWORD glyph, DWORD)
{
    *glyph = Index;
    return 1;
}

TEST_F(CaptionPaint, WithoutTheSymbolFontOrItsGlyphAPlainStarStandsFurtherLeft)
{
    const auto starRight = [this] {
        Screen = {};
        auto* const bar = Open();
        Do([&] { bar->SetRightCaption("Quelbo*Ravimor  "); });
        const int right = Ink(ActiveStar).right;
        FreeForms();
        return right;
    };
    const ImportPatch noGlyph{ThisModule(), "GetGlyphIndicesA", GlyphIs<0xFFFF>};
    const int plain = starRight();
    EXPECT_NEAR(plain, 536 - 56 - 2, 2);

    const ImportPatch glyph{ThisModule(), "GetGlyphIndicesA", GlyphIs<1>};
    const int symbol = starRight();
    EXPECT_NEAR(symbol, 536 - 53 - 1, 1);
    EXPECT_LT(plain, symbol);

    const ImportPatch noFonts{ThisModule(), "EnumFontFamiliesA", NoFonts};
    EXPECT_EQ(starRight(), plain);
}
}
}
