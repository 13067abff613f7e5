#include "components/scaler/Corrections.h"

#include "components/scaler/Arithmetic.h"
#include "ui/graphics/Geometry.h"

namespace porvane
{
namespace
{
// The pixels that hold no text.
SIZE FixedSize(const GridParts& parts, SIZE scrollBar)
{
    const auto when = [](bool present, int pixels) { return present ? pixels : 0; };
    return {4 * parts.Columns + when(parts.ColLines, parts.Columns) + when(parts.HasVScrollBar, scrollBar.cx) +
                when(parts.HasIndicator, 12),
            3 * parts.Rows + 2 + when(parts.HasTitles, 8) + when(parts.RowLines, 2 * parts.Rows - 1) +
                when(parts.HasHScrollBar, scrollBar.cy)};
}

// The fixed pixels get back what the scaling did to them, and the others follow the font where that has not come out
// in proportion.
int Growth(int length, int fixed, int designCharacter, int character, Extended scaleExcess)
{
    const int forFixed = Round(fixed * scaleExcess + 0.49L);
    if (designCharacter <= 0)
        return forFixed;
    return forFixed + Round((1 - designCharacter / ((scaleExcess + 1) * character)) * (length - fixed));
}

RECT Widened(RECT rect, int growth, THcorrection where)
{
    using enum THcorrection;
    if (where == DontHCorrect)
        return rect;
    const int before = where == CorrectHCenter ? growth / 2 : (where == CorrectAtLeft ? growth : 0);
    rect.left -= before;
    rect.right += growth - before;
    return rect;
}

RECT Heightened(RECT rect, int growth, TVcorrection where)
{
    using enum TVcorrection;
    if (where == DontVCorrect)
        return rect;
    const int above = where == CorrectVCenter ? growth / 2 : (where == CorrectAtTop ? growth : 0);
    rect.top -= above;
    rect.bottom += growth - above;
    return rect;
}
}

GridParts GuessGridParts(const RECT& grid, SIZE character)
{
    constexpr int charactersPerColumn = 15;
    return {.Rows = (HeightOf(grid) + 5) / (character.cy + 3),
            .Columns = Round(Quotient(WidthOf(grid), character.cx) / charactersPerColumn)};
}

RECT CorrectGrid(const RECT& grid, const GridParts& parts, const GridMetrics& design, const GridMetrics& current,
                 double scaleExcess)
{
    const SIZE fixed = FixedSize(parts, design.ScrollBar);
    int wider = Growth(WidthOf(grid), fixed.cx, design.Character.cx, current.Character.cx, scaleExcess);
    int higher = Growth(HeightOf(grid), fixed.cy, design.Character.cy, current.Character.cy, scaleExcess);
    if (parts.HasVScrollBar)
        wider += current.ScrollBar.cx - design.ScrollBar.cx;
    if (parts.HasHScrollBar)
        higher += current.ScrollBar.cy - design.ScrollBar.cy;
    return Heightened(Widened(grid, wider, parts.HCorrect), higher, parts.VCorrect);
}

TFont ScaleTabFont(TFont font, double scaleExcess)
{
    const Extended divisor = Extended{scaleExcess} + 1;
    if (font.Height > 0)
        font.Height = Round(font.Height / divisor);
    else
        font.SetSize(Round(font.Size() / divisor));
    return font;
}

RECT CorrectNotebook(const RECT& notebook, int tabFontHeight, TVcorrection where, double scaleExcess)
{
    return Heightened(notebook, Round(std::abs(tabFontHeight) * 1.5L * scaleExcess), where);
}
}
