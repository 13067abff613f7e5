#include "ui/graphics/Color.h"

namespace porvane
{
namespace
{
struct NamedColor
{
    std::string_view Name;
    TColor Color;
};

constexpr NamedColor StoredColors[] = {
    {"clBlack", clBlack},
    {"clNavy", clNavy},
    {"clGray", clGray},
    {"clYellow", clYellow},
    {"clBlue", clBlue},
    {"clWhite", clWhite},
    {"clBtnFace", clBtnFace},
    {"clInactiveCaption", clInactiveCaption},
    {"clWindowText", clWindowText},
};
}

COLORREF ColorToRGB(TColor color)
{
    constexpr std::uint32_t systemColor = 0x80000000;
    return (color & systemColor) != 0 ? GetSysColor(color & 0xFF) : COLORREF{color};
}

void ReadValue(TReader& reader, TColor& color)
{
    if (!reader.AtIdent())
    {
        color = static_cast<TColor>(reader.ReadInteger());
        return;
    }
    const std::string name = reader.ReadIdent();
    const auto* const found = std::ranges::find(StoredColors, name, &NamedColor::Name);
    if (found == std::end(StoredColors))
        throw EReadError{"'" + name + "' is not a colour"};
    color = found->Color;
}

void WriteValue(TWriter& writer, TColor color)
{
    const auto* const found = std::ranges::find(StoredColors, color, &NamedColor::Color);
    if (found != std::end(StoredColors))
        writer.WriteIdent(std::string{found->Name});
    else
        writer.WriteInteger(static_cast<int>(color));
}
}
