#include "ui/graphics/Font.h"

#include "base/Filer.h"
#include "ui/graphics/DeviceContext.h"

namespace porvane
{
namespace
{
constexpr int PointsPerInch = 72;

int PixelsPerInch()
{
    return GetDeviceCaps(WindowDC{nullptr}, LOGPIXELSY);
}

// "MS Sans Serif" is a set of bitmaps, which neither grow nor shrink with a scaled form. Beyond the sizes that every
// system has, its outline twin stands in.
std::string_view FaceFor(const TFont& font)
{
    const bool hasBitmap = (font.Height >= -16 && font.Height <= -11) || (font.Height >= 13 && font.Height <= 20);
    if (font.Name == "MS Sans Serif" && font.Height != 0 && !hasBitmap)
        return "Microsoft Sans Serif";
    return font.Name;
}

void PublishFont(TFiler& filer, TFont& font)
{
    filer.Field("Name", font.Name);
    filer.Field("Height", font.Height);
    filer.Field("Style", font.Style);
    filer.Field("Color", font.Color);
    filer.Field("Charset", font.Charset);
}
}

ValueNames NamesOf(TFontStyle)
{
    return {"fsBold", "fsItalic"};
}

ValueNames NamesOf(TFontCharset)
{
    return {"ANSI_CHARSET", "DEFAULT_CHARSET", "SYMBOL_CHARSET"};
}

int TFont::Size() const
{
    return -MulDiv(Height, PointsPerInch, PixelsPerInch());
}

void TFont::SetSize(int points)
{
    Height = -MulDiv(points, PixelsPerInch(), PointsPerInch);
}

FontHandle TFont::CreateHandle() const
{
    LOGFONTA font{};
    font.lfHeight = Height;
    font.lfWeight = Style.Has(fsBold) ? FW_BOLD : FW_NORMAL;
    font.lfItalic = Style.Has(fsItalic);
    font.lfCharSet = static_cast<BYTE>(Charset);
    FaceFor(*this).copy(font.lfFaceName, LF_FACESIZE - 1);
    return FontHandle{CreateFontIndirectA(&font)};
}

void ReadValue(TReader& reader, TFont& font)
{
    reader.ReadCollection([&](TFiler& filer) { PublishFont(filer, font); });
}

void WriteValue(TWriter& writer, TFont font)
{
    writer.WriteCollection(1, [&](size_t, TFiler& filer) { PublishFont(filer, font); });
}
}
