// The screen with a font selected, for measuring text. It needs no window.
#pragma once

#include "ui/graphics/DeviceContext.h"

namespace porvane
{
class TCanvas
{
public:
    explicit TCanvas(HFONT font) : FFont{FDC, font} {}

    int TextWidth(std::string_view text) const
    {
        SIZE size{};
        GetTextExtentPoint32A(FDC, text.data(), static_cast<int>(text.size()), &size);
        return size.cx;
    }

    TEXTMETRICA TextMetrics() const
    {
        TEXTMETRICA metrics{};
        GetTextMetricsA(FDC, &metrics);
        return metrics;
    }

private:
    WindowDC FDC{nullptr};
    Selected FFont;
};
}
