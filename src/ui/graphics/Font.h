// The description of a font; a plain value from which Windows fonts are made.
#pragma once

#include "base/Handles.h"
#include "ui/graphics/Color.h"

namespace porvane
{
enum TFontStyle
{
    fsBold,
    fsItalic,
};

enum class TFontCharset
{
    Ansi = ANSI_CHARSET,
    Default = DEFAULT_CHARSET,
    Symbol = SYMBOL_CHARSET,
};

ValueNames NamesOf(TFontStyle);
ValueNames NamesOf(TFontCharset);

struct TFont
{
    std::string Name = "MS Sans Serif";
    // In pixels: the characters' height when negative, the line's when positive.
    int Height = -11;
    TSet<TFontStyle> Style;
    TColor Color = clWindowText;
    TFontCharset Charset = TFontCharset::Default;

    // The height in points on this screen, with the opposite sign.
    int Size() const;
    void SetSize(int points);

    FontHandle CreateHandle() const;
    bool operator==(const TFont&) const = default;
};

void ReadValue(TReader& reader, TFont& font);
void WriteValue(TWriter& writer, TFont font);
}
