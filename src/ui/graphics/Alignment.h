// Where a text sits in its box.
#pragma once

#include "base/StoredValues.h"

namespace porvane
{
enum TAlignment
{
    taLeftJustify,
    taRightJustify,
    taCenter,
};

inline ValueNames NamesOf(TAlignment)
{
    return {"taLeftJustify", "taRightJustify", "taCenter"};
}

// Picks one of three flags or texts.
template <class T>
constexpr T ByAlignment(TAlignment alignment, T left, T right, T center)
{
    if (alignment == taLeftJustify)
        return left;
    return alignment == taRightJustify ? right : center;
}
}
