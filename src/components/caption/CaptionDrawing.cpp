#include "components/caption/CaptionDrawing.h"

#include "ui/Screen.h"
#include "ui/graphics/DeviceContext.h"
#include "ui/graphics/Geometry.h"

namespace porvane
{
namespace
{
constexpr UINT LeftAligned = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
constexpr UINT RightAligned = LeftAligned | DT_RIGHT;

// The maker's name is drawn as its logo: the asterisk becomes a gap, and a red star stands above
// the end of the first word.
constexpr std::string_view MakerName = "Quelbo*Ravimor  ";
constexpr std::string_view MakerNameWithGap = "Quelbo  Ravimor  ";
constexpr TColor ActiveStarColor{0x1F00B9};
constexpr TColor InactiveStarColor{0x504970};

struct Star
{
    const char* FontName;
    TFontCharset Charset;
    int Points;
    const char* Text;
    // How far the top and the right edge of the name's rectangle move for it.
    int Up;
    int Left;
};

constexpr Star SymbolStar{"Wingdings", TFontCharset::Symbol, 10, "\xAA", 10, 53};
constexpr Star PlainStar{"Arial", TFontCharset::Default, 14, "*", 4, 56};

// The bands are numbered from 0 to last.
TColor BandColor(COLORREF begin, COLORREF end, int band, int last)
{
    const auto step = [=](int from, int to) { return last == 0 ? from : from + MulDiv(band, to - from, last); };
    return TColor{RGB(step(GetRValue(begin), GetRValue(end)), step(GetGValue(begin), GetGValue(end)),
                      step(GetBValue(begin), GetBValue(end)))};
}

TFont FontFor(const CaptionText& text, const RECT& area, bool autoSize)
{
    constexpr int margin = 5;
    TFont font = text.Font;
    if (autoSize)
        font.Height = -(HeightOf(area) - margin);
    return font;
}

// Returns the width that the text takes when it is not cut short.
int PaintText(HDC dc, std::string_view text, const RECT& area, const TFont& font, TColor color, UINT format)
{
    const FontHandle handle = font.CreateHandle();
    const Selected selected{dc, handle};
    const auto colored = TransparentText(dc, color);
    Draw(dc, text, area, format);
    RECT measured{};
    DrawTextA(dc, text.data(), static_cast<int>(text.size()), &measured, DT_CALCRECT | DT_SINGLELINE | DT_VCENTER);
    return WidthOf(measured);
}

TFont FontFor(const Star& star)
{
    TFont font;
    font.Name = star.FontName;
    font.Charset = star.Charset;
    font.SetSize(star.Points);
    return font;
}

bool IsInstalled(std::string_view fontName)
{
    return std::ranges::any_of(Screen.Fonts(),
                               [=](const std::string& name) { return name.find(fontName) != std::string::npos; });
}

// Wine's Wingdings has only a few of the symbols, and shows a box for the others.
bool LacksGlyph(HDC dc, const Star& star)
{
    constexpr WORD missing = 0xFFFF;
    const FontHandle handle = FontFor(star).CreateHandle();
    const Selected selected{dc, handle};
    WORD glyph = 0;
    return GetGlyphIndicesA(dc, star.Text, 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS) != GDI_ERROR && glyph == missing;
}

void PaintStar(HDC dc, RECT area, bool active)
{
    const Star& star = IsInstalled(SymbolStar.FontName) && !LacksGlyph(dc, SymbolStar) ? SymbolStar : PlainStar;
    area.top -= star.Up;
    area.right -= star.Left;
    PaintText(dc, star.Text, area, FontFor(star), active ? ActiveStarColor : InactiveStarColor, RightAligned);
}

void PaintRightText(HDC dc, RECT area, const CaptionText& text, bool autoSize, bool active)
{
    const TFont font = FontFor(text, area, autoSize);
    if (text.Text != MakerName)
    {
        PaintText(dc, text.Text, area, font, text.Color, RightAligned);
        return;
    }
    constexpr int roomForStar = 3;
    area.top += roomForStar;
    PaintText(dc, MakerNameWithGap, area, font, text.Color, RightAligned);
    PaintStar(dc, area, active);
}
}

void PaintGradient(HDC dc, const RECT& strip, TColor begin, TColor end, int bands)
{
    const COLORREF from = ColorToRGB(begin);
    const COLORREF to = ColorToRGB(end);
    const auto edge = [&](int band) { return strip.left + MulDiv(band, WidthOf(strip), bands); };
    for (int band = 0; band < bands; ++band)
        Fill(dc, {edge(band), strip.top, edge(band + 1), strip.bottom}, BandColor(from, to, band, bands - 1));
}

void PaintIcon(HDC dc, const RECT& area, HICON icon)
{
    if (WidthOf(area) == 0)
        return;
    const RECT target{area.left + 2, area.top + 1, area.right, area.bottom - 1};
    const IconHandle fitted{
        static_cast<HICON>(CopyImage(icon, IMAGE_ICON, WidthOf(target), HeightOf(target), LR_COPYFROMRESOURCE))};
    DrawIconEx(dc, target.left, target.top, fitted, 0, 0, 0, nullptr, DI_NORMAL);
}

void PaintTexts(HDC dc, RECT area, const CaptionTexts& texts, bool autoSize, bool active)
{
    for (const CaptionText& text : texts.FromLeft)
    {
        if (text.Text.empty())
            continue;
        const RECT own{area.left, area.top + text.YOffset, area.right, area.bottom};
        area.left += PaintText(dc, text.Text, own, FontFor(text, own, autoSize), text.Color, LeftAligned);
    }
    constexpr int tooNarrow = 10;
    if (!texts.Right.Text.empty() && WidthOf(area) > tooNarrow)
        PaintRightText(dc, area, texts.Right, autoSize, active);
}
}
