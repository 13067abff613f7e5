// Whether, and how far, a form is scaled for a screen or for a new width.
#pragma once

#include "components/scaler/ScalerTypes.h"
#include "ui/FormTypes.h"

#include <optional>

namespace porvane
{
// What the scaler allows for borders and caption, by this system's metrics.
SIZE FrameOf(TFormBorderStyle style);

bool LimitForbids(TScalerLimitScaling limit, bool upwards);

// 1 when the design height is not known.
double FontRatio(int fontHeight, int designFontHeight);

struct FormDesign
{
    int ScreenWidth;
    SIZE Client;
    SIZE Frame;
};

// The contents are scaled by TargetWidth / Divisor.
struct FormFit
{
    int TargetWidth;
    int Divisor;
    // Of the target width to the design screen's.
    double Factor;
    SIZE OuterSize;
};

// For the widest screen, up to this one, whose form fits on this one. None when there is no such width, or when the
// design values make no sense. A cancelled scaling tries the design screen only, and is of use to the corrections.
std::optional<FormFit> FitToScreen(const FormDesign& design, SIZE screen, double fontRatio, bool cancelled);

// The reciprocal of a scale, less 1: positive when the contents shrink, negative when they grow.
double ScaleExcess(int multiplier, int divisor);

// The outer height that keeps the inside in proportion. The previous width must exceed the frame's.
int HeightForWidth(int width, SIZE previous, SIZE frame);
}
