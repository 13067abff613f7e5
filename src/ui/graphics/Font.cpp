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
    Name.copy(font.lfFaceName, LF_FACESIZE - 1);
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
