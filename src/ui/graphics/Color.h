// A colour: red, green and blue from the lowest byte up, or 0x80000000 plus the index of a system colour.
#pragma once

#include "base/StoredValues.h"

#include <cstdint>

namespace porvane
{
enum TColor : std::uint32_t
{
    clBlack = 0x000000,
    clMaroon = 0x000080,
    clGreen = 0x008000,
    clOlive = 0x008080,
    clNavy = 0x800000,
    clTeal = 0x808000,
    clGray = 0x808080,
    clSilver = 0xC0C0C0,
    clRed = 0x0000FF,
    clLime = 0x00FF00,
    clYellow = 0x00FFFF,
    clBlue = 0xFF0000,
    clAqua = 0xFFFF00,
    clWhite = 0xFFFFFF,

    clActiveCaption = 0x80000000 | COLOR_ACTIVECAPTION,
    clInactiveCaption = 0x80000000 | COLOR_INACTIVECAPTION,
    clWindow = 0x80000000 | COLOR_WINDOW,
    clWindowText = 0x80000000 | COLOR_WINDOWTEXT,
    clHighlight = 0x80000000 | COLOR_HIGHLIGHT,
    clHighlightText = 0x80000000 | COLOR_HIGHLIGHTTEXT,
    clBtnFace = 0x80000000 | COLOR_BTNFACE,
    clBtnShadow = 0x80000000 | COLOR_BTNSHADOW,
    clBtnText = 0x80000000 | COLOR_BTNTEXT,
};

// A system colour becomes the colour that the desktop uses for it now.
COLORREF ColorToRGB(TColor color);

void ReadValue(TReader& reader, TColor& color);
void WriteValue(TWriter& writer, TColor color);
}
