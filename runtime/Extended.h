// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every intermediate of the arithmetic is 80-bit extended precision; only
// stored values are rounded to double. Where long double is the x87's own
// type it is used as it stands; elsewhere the build chooses the same format
// in software (LOCATOR_SOFT_EXTENDED, set by CMake and nowhere else).

#if LOCATOR_SOFT_EXTENDED
#include "runtime/SoftExtended.h"
#define LOCATOR_ARITHMETIC soft_extended
#else
#include <charconv>
#include <cmath>
#include <limits>
#define LOCATOR_ARITHMETIC x87_extended
#endif

// What is built on the extended type lives in a namespace named after the
// arithmetic, so that the tests can link both and compare them.
namespace rt {
inline namespace LOCATOR_ARITHMETIC {

#if LOCATOR_SOFT_EXTENDED

using Extended = SoftExtended;

// Literals reach the type as long double: they must lose nothing there.
static_assert(std::numeric_limits<long double>::digits >= 64, "long double must hold the literals' 64 bits");

#else

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64, "long double must be the x87 80-bit extended type");

inline bool IsNaN(Extended value)
{
    return std::isnan(value);
}

inline bool IsInf(Extended value)
{
    return std::isinf(value);
}

inline bool SignBit(Extended value)
{
    return std::signbit(value);
}

inline Extended Abs(Extended value)
{
    return std::fabs(value);
}

// The nearest integer, an exact half to the even one.
inline Extended Nearest(Extended value)
{
    return std::nearbyint(value);
}

// The whole part toward zero, keeping the sign.
inline Extended TowardZero(Extended value)
{
    return std::trunc(value);
}

inline Extended Sqrt(Extended value)
{
    return std::sqrt(value);
}

inline Extended Atan(Extended value)
{
    return std::atan(value);
}

// One reduction for both.
inline void SinCos(Extended angle, Extended &sine, Extended &cosine)
{
    sincosl(angle, &sine, &cosine);
}

// The nearest value to a decimal in the C locale's form ("-12.5e3"), to a
// subnormal or zero below the range, to an infinity beyond it.
Extended ReadDecimal(const char *text);

inline std::to_chars_result ToChars(char *first, char *last, Extended value, int precision)
{
    return std::to_chars(first, last, value, std::chars_format::scientific, precision);
}

#endif

static_assert(std::numeric_limits<double>::is_iec559);

} // namespace LOCATOR_ARITHMETIC
} // namespace rt
