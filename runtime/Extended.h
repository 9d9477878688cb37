// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every intermediate of the arithmetic is 80-bit extended precision; only
// stored values are rounded to double. Where long double is the x87's own
// type it is used as it stands; elsewhere the build chooses the same format
// in software. LOCATOR_SOFT_EXTENDED (1 or 0) is set by CMake and nowhere
// else, for everything that links the run time: code for the x87 alone
// (such as a faster path for one CPU) goes under #if !LOCATOR_SOFT_EXTENDED.

#if LOCATOR_SOFT_EXTENDED
#include "runtime/SoftExtended.h"
#define LOCATOR_ARITHMETIC soft_extended
#else
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <locale.h> // newlocale, POSIX
#include <stdlib.h> // strtold_l, a GNU extension
#define LOCATOR_ARITHMETIC x87_extended
#endif

#include <cstdint>

// What is built on the extended type lives in a namespace named after the
// arithmetic, so that the tests can link both and compare them.
namespace rt {
inline namespace LOCATOR_ARITHMETIC {

#if LOCATOR_SOFT_EXTENDED

using Extended = SoftExtended;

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
inline Extended ReadDecimal(const char *text)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return strtold_l(text, nullptr, c);
}

inline std::to_chars_result ToChars(char *first, char *last, Extended value, int precision)
{
    return std::to_chars(first, last, value, std::chars_format::scientific, precision);
}

#endif

static_assert(std::numeric_limits<double>::is_iec559);

// A value in the x87's own layout: sign and biased exponent, and the
// significand with its explicit integer bit.
struct X87Layout {
    std::uint16_t signAndExponent;
    std::uint64_t significand;
};

#if LOCATOR_SOFT_EXTENDED

inline Extended FromX87(X87Layout layout)
{
    return SoftExtended::FromX87(layout.signAndExponent, layout.significand);
}

inline X87Layout ToX87(Extended value)
{
    return {value.X87SignAndExponent(), value.X87Significand()};
}

#else

inline Extended FromX87(X87Layout layout)
{
    Extended value = 0;
    std::memcpy(&value, &layout.significand, sizeof layout.significand);
    std::memcpy(reinterpret_cast<unsigned char *>(&value) + sizeof layout.significand, &layout.signAndExponent,
                sizeof layout.signAndExponent);
    return value;
}

inline X87Layout ToX87(Extended value)
{
    X87Layout layout{};
    std::memcpy(&layout.significand, &value, sizeof layout.significand);
    std::memcpy(&layout.signAndExponent, reinterpret_cast<const unsigned char *>(&value) + sizeof layout.significand,
                sizeof layout.signAndExponent);
    return layout;
}

#endif

// Never defined: ExtendedConstant calls it for a value that the format
// cannot hold exactly, which stops the compilation.
void ConstantOutsideTheFormat();

// A constant that is no double, exact on every machine: a long double
// literal keeps only a double's 53 bits where long double is double (armhf,
// armel). The significand has its integer bit, bit 63, set, and `exponent`
// is that bit's: the value is significand * 2^(exponent - 63). Its decimal
// stands beside it; a test checks the two against each other.
consteval Extended ExtendedConstant(std::uint64_t significand, int exponent)
{
    constexpr int kMinNormal = -16382;
    const int dropped = exponent < kMinNormal ? kMinNormal - exponent : 0;
    if ((significand >> 63) == 0 || exponent > 16383 || dropped > 63 ||
        (significand & ((std::uint64_t{1} << dropped) - 1)) != 0)
        ConstantOutsideTheFormat();
#if LOCATOR_SOFT_EXTENDED
    const auto biased = static_cast<std::uint16_t>(dropped > 0 ? 0 : exponent - kMinNormal + 1);
    return SoftExtended::FromX87(biased, significand >> dropped);
#else
    // Halving and doubling are exact on the way to a value of the format.
    Extended value = significand;
    for (int power = 63; power < exponent; ++power)
        value *= 2;
    for (int power = 63; power > exponent; --power)
        value /= 2;
    return value;
#endif
}

} // namespace LOCATOR_ARITHMETIC
} // namespace rt
