// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/Extended.h"

#include <cstdint>

namespace rt {
inline namespace LOCATOR_ARITHMETIC {

// The arithmetic of the run time with its checks: a step that has no
// representable result raises instead of producing inf, NaN or an
// undefined cast. Inline, because these run a dozen times per conversion
// and an 80-bit value passed through memory costs more than the work.

[[noreturn]] void RaiseInvalidOperation();
[[noreturn]] void RaiseDivisionByZero();
[[noreturn]] void RaiseFloatOverflow();

// Halfway between DBL_MAX and 2^1024: from here on, rounding to nearest
// gives infinity (the tie goes to the even neighbour, 2^1024).
inline constexpr Extended kStoreOverflowBound =
    ExtendedConstant(0xffff'ffff'ffff'fc00, 1023); // 0x1.fffffffffffff8p1023

inline bool FitsInt64(Extended value)
{
    constexpr Extended kTwoTo63 = 0x1p63L;
    return value >= -kTwoTo63 && value < kTwoTo63;
}

// Rounds to double; FloatOverflow when the value does not fit, so that the
// destination of the store stays unchanged.
inline double StoreDouble(Extended value)
{
    if (IsNaN(value))
        RaiseInvalidOperation();
    if (Abs(value) >= kStoreOverflowBound)
        RaiseFloatOverflow();
    return static_cast<double>(value);
}

// Toward zero; InvalidOperation outside [-2^63, 2^63) and for NaN.
inline std::int64_t Trunc(Extended value)
{
    if (!FitsInt64(value))
        RaiseInvalidOperation();
    return static_cast<std::int64_t>(value);
}

// Largest integer not above value, by truncation (glibc's floorl saves the
// whole x87 state and is many times slower); same range as Trunc.
inline std::int64_t Floor(Extended value)
{
    const std::int64_t truncated = Trunc(value);
    return static_cast<Extended>(truncated) > value ? truncated - 1 : truncated;
}

// Nearest integer, an exact half to the even neighbour; same range as Trunc.
inline std::int64_t Round(Extended value)
{
    const Extended nearest = Nearest(value);
    if (!FitsInt64(nearest))
        RaiseInvalidOperation();
    return static_cast<std::int64_t>(nearest);
}

// InvalidOperation for 0/0, DivisionByZero for x/0.
inline Extended Divide(Extended dividend, Extended divisor)
{
    if (divisor == 0) {
        if (dividend == 0 || IsNaN(dividend))
            RaiseInvalidOperation();
        RaiseDivisionByZero();
    }
    return dividend / divisor;
}

// Whole part toward zero, keeping the sign (so Int(-0.5) is -0).
inline Extended Int(Extended value)
{
    return TowardZero(value);
}

} // namespace LOCATOR_ARITHMETIC
} // namespace rt
