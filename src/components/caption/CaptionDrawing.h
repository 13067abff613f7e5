// Draws the gradient, the icon and the texts of a caption bar into a device context.
#pragma once

#include "ui/graphics/Font.h"

namespace porvane
{
struct CaptionText
{
    std::string Text;
    // Its own colour is not used.
    TFont Font;
    TColor Color = clWhite;
    // Added to the top of the rectangle in which the text is centred.
    int YOffset = 0;
};

struct CaptionTexts
{
    // Each begins where the one before it ends.
    std::vector<CaptionText> FromLeft;
    // Shows only where the others leave room.
    CaptionText Right{};
};

void PaintGradient(HDC dc, const RECT& strip, TColor begin, TColor end, int bands);
void PaintIcon(HDC dc, const RECT& area, HICON icon);
// With autoSize the fonts take their height from the area.
void PaintTexts(HDC dc, RECT area, const CaptionTexts& texts, bool autoSize, bool active);
}
