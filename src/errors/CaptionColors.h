// Gives our caption bars the colours of the desktop's own captions.
#pragma once

#include "components/caption/Tarncap2.h"
#include "components/caption/tarnCap.h"

namespace porvane
{
// The desktop uses a visual style, which our bars cannot match. Set by every call of SetSystemCaptionColors.
inline bool ThemeActive = false;

// Red, green and blue as decimal numbers with single blanks between them. What is no number counts 0.
TColor RGBTextToColor(std::string_view text);

// Nothing is written under a visual style. useGradient matters only when the desktop has no gradient colours.
void SetSystemCaptionColors(TTarnCaption& caption, bool useGradient);
void SetSystemCaptionColors(TTarncaption2& caption, bool useGradient);

// A form's step at every show: colours its bar, or under a visual style frees it for good.
void ColorOrFreeCaption(TTarnCaption*& caption, bool useGradient);
}
