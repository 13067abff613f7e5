/*
 * Works out how large a form becomes on another screen or at another width, without touching the
 * form itself. FitToScreen steps down from a starting width until the scaled client area and the
 * unscaled frame fit the screen together. The scaler passes the resulting target width and divisor
 * on to ScaleExcess.
 */
#include "components/scaler/FormFit.h"

#include "components/scaler/Arithmetic.h"

namespace porvane
{
namespace
{
// All but the smallest fractions of a pixel count as a whole one.
Extended OuterLength(int client, double factor, int frame)
{
    // A client length of 601 at a factor of 0.8 with a frame of 8 gives 489.75, hence 489.
    return std::trunc(client * Extended{factor} + 0.95L + frame);
}
}

// A menu bar is not included; the scaler's constructor adds its height.
SIZE FrameOf(TFormBorderStyle style)
{
    const auto metric = GetSystemMetrics;
    switch (style)
    {
    case bsNone:
        return {0, 0};
    case bsSingle:
        return {2 * metric(SM_CXBORDER), metric(SM_CYCAPTION) + metric(SM_CYBORDER)};
    case bsDialog:
        return {2 * (metric(SM_CXBORDER) + metric(SM_CXDLGFRAME)),
                metric(SM_CYCAPTION) + metric(SM_CYBORDER) + 2 * metric(SM_CYDLGFRAME)};
    default:
        return {2 * metric(SM_CXFRAME), metric(SM_CYCAPTION) + 2 * metric(SM_CYFRAME) - 1};
    }
}

bool LimitForbids(TScalerLimitScaling limit, bool upwards)
{
    using enum TScalerLimitScaling;
    return limit == ScaleNever || limit == (upwards ? NoUpScale : NoDownScale);
}

double FontRatio(int fontHeight, int designFontHeight)
{
    return designFontHeight == 0 ? 1.0 : ToDouble(Quotient(fontHeight, designFontHeight));
}

std::optional<FormFit> FitToScreen(const FormDesign& design, SIZE screen, double fontRatio, bool cancelled)
{
    // A font 1.25 times the design height turns a design width of 800 into a divisor of 1000. The
    // contents then scale by less, while the outer size follows the factor alone.
    const int divisor = Round(design.ScreenWidth * Extended{fontRatio});
    if (design.ScreenWidth <= 0 || divisor <= 0)
        return std::nullopt;
    // With a design width of 800, a client area of 800 x 560, a frame of 8 x 27 and a screen of
    // 640 x 480, 640 gives an outer width of 648. The first fit is 632, with an outer size of 640
    // x 470.
    for (int target = cancelled ? design.ScreenWidth : screen.cx; target > 0; --target)
    {
        const double factor = ToDouble(Quotient(target, design.ScreenWidth));
        const Extended width = OuterLength(design.Client.cx, factor, design.Frame.cx);
        const Extended height = OuterLength(design.Client.cy, factor, design.Frame.cy);
        const SIZE outer{Round(width), Round(height)};
        if (width <= screen.cx && height <= screen.cy)
            return FormFit{target, divisor, factor, outer};
        if (cancelled && target > 1)
            return FormFit{target - 1, divisor, factor, outer};
    }
    return std::nullopt;
}

double ScaleExcess(int multiplier, int divisor)
{
    return ToDouble(Quotient(divisor, multiplier) - 1);
}

int HeightForWidth(int width, SIZE previous, SIZE frame)
{
    // Only the inside is scaled: 408 x 327 with a frame of 8 x 27 has 400 x 300 inside, so a width
    // of 808 gives 600 + 27 = 627.
    return Round(Quotient((previous.cy - frame.cy) * (width - frame.cx), previous.cx - frame.cx)) + frame.cy;
}
}
