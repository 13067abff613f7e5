// How the scaler reckons: in extended precision, with halves rounded to even. Both take a FloatingPointGuard further
// up the stack.
#pragma once

#include <cmath>

namespace porvane
{
using Extended = long double;

inline int Round(Extended value)
{
    return std::lrint(value);
}

inline Extended Quotient(Extended dividend, Extended divisor)
{
    return dividend / divisor;
}

// A cast is not enough: the compiler may keep a double in a register, with all its extended digits.
inline double ToDouble(Extended value)
{
    const volatile double stored = static_cast<double>(value);
    return stored;
}
}
