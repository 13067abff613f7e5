// The form scaler's settings and events.
#pragma once

#include "base/StoredValues.h"

namespace porvane
{
// LimitForbids reads these: NoDownScale refuses a screen narrower than the design's, NoUpScale a
// wider one, ScaleNever both and No neither.
enum class TScalerLimitScaling
{
    No,
    NoDownScale,
    NoUpScale,
    ScaleNever,
};

// Which edge of a control moves when its width is corrected.
enum class THcorrection
{
    CorrectAtLeft,
    CorrectAtRight,
    CorrectHCenter,
    DontHCorrect,
};

// The vertical counterpart, used for the height of grids and of tabbed notebooks.
enum class TVcorrection
{
    CorrectAtTop,
    CorrectAtBottom,
    CorrectVCenter,
    DontVCorrect,
};

// The parameter only selects the overload. The names stand in the order of the enumerators, so a
// value added or moved there needs the same change here.
inline ValueNames NamesOf(TScalerLimitScaling)
{
    return {"No", "NoDownScale", "NoUpScale", "ScaleNever"};
}

inline ValueNames NamesOf(THcorrection)
{
    return {"CorrectAtLeft", "CorrectAtRight", "CorrectHCenter", "DontHCorrect"};
}

inline ValueNames NamesOf(TVcorrection)
{
    return {"CorrectAtTop", "CorrectAtBottom", "CorrectVCenter", "DontVCorrect"};
}

using TOnScale = std::function<void(bool upwards, bool& cancelScaling)>;

using TOnGridScale = std::function<void(TComponent* grid, bool& hasHScrollBar, bool& hasVScrollBar, bool& hasIndicator,
                                        bool& hasTitles, bool& rowLines, bool& colLines, int& rows, int& columns,
                                        THcorrection& hCorrect, TVcorrection& vCorrect)>;
}
