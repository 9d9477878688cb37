// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Locator.h"

#include "runtime/CheckedMath.h"
#include "runtime/X87Clones.h"

#include <algorithm>

using rt::Extended;

namespace core {
inline namespace LOCATOR_ARITHMETIC {

void LocatorBuffer::Assign(std::string_view text)
{
    length = static_cast<std::uint8_t>(std::min<std::size_t>(text.size(), chars.size()));
    text.copy(chars.data(), length);
}

namespace {

// The integer steps keep the low 32 bits as a signed value, the characters
// the low 8 bits, wrapping as the machine does; done in unsigned arithmetic,
// which wraps without undefined behaviour. Far out they do wrap: from 2^31
// degrees on, 20 times the longitude's field number leaves 32 bits.
std::int32_t Low32(std::int64_t value)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::int32_t Times32(std::int32_t factor, std::int32_t value)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(factor) * static_cast<std::uint32_t>(value));
}

char Low8(std::int64_t code)
{
    return static_cast<char>(static_cast<std::uint8_t>(Low32(code)));
}

// base + steps as a character code.
char CharacterAfter(char base, std::int64_t steps)
{
    return Low8(static_cast<std::int32_t>(static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(Low32(steps))));
}

std::uint64_t Magnitude(std::int64_t value)
{
    const auto bits = static_cast<std::uint64_t>(value);
    return value < 0 ? 0 - bits : bits;
}

// floor((coordinate - trunc(coordinate)) * 60 + 0.5): -60 ... 60.
std::int32_t RoundedMinutes(double coordinate, std::int64_t wholeDegrees)
{
    const Extended fraction = static_cast<Extended>(coordinate) - static_cast<Extended>(wholeDegrees);
    return Low32(rt::Floor(fraction * 60 + 0.5L));
}

// (trunc(coordinate) + origin) + minutes / 60, stored. wholeDegrees lies in
// [-2^63, 2^63 - 1024] for any double that truncates (2^63 - 1024 is the
// largest double below 2^63), so adding the positive origin stays in 64 bits.
double CountedFromOrigin(std::int64_t wholeDegrees, std::int64_t origin, std::int32_t minutes)
{
    return rt::StoreDouble(static_cast<Extended>(wholeDegrees + origin) + static_cast<Extended>(minutes) / 60);
}

// |trunc(g)| = 2 * |trunc(g / 2)| as 64-bit integers. Inline, so that each
// clone of GeoToLocator converts with its own instructions.
inline bool WholeDegreesEven(double g)
{
    return Magnitude(rt::Trunc(g)) == 2 * Magnitude(rt::Trunc(static_cast<Extended>(g) / 2));
}

// Minutes east of the 2° square's west edge, 0 ... 119. A value of 60 counts
// as 0: the degree it completes is already in g.
std::int32_t MinutesInSquareL(std::int32_t mL, bool evenDegrees)
{
    if (mL == 60)
        mL = 0;
    if (mL >= 0)
        return evenDegrees ? mL : mL + 60;
    return mL + (evenDegrees ? 60 : 120);
}

// Minutes north of the 1° square's south edge, 0 ... 59.
std::int32_t MinutesInSquareB(std::int32_t mB)
{
    if (mB == 60)
        mB = 0;
    return mB < 0 ? mB + 60 : mB;
}

} // namespace

LOCATOR_X87_CONVERSIONS(std::string, GeoToLocator, (double longitude, double latitude, LocatorBuffer &result),
                        (longitude, latitude, result))
{
    result.Assign("AA00AA");
    const std::int64_t wholeL = rt::Trunc(longitude);
    const std::int32_t mL = RoundedMinutes(longitude, wholeL);
    const std::int64_t wholeB = rt::Trunc(latitude);
    const std::int32_t mB = RoundedMinutes(latitude, wholeB);
    const double g = CountedFromOrigin(wholeL, 180, mL);
    const double l = CountedFromOrigin(wholeB, 90, mB);
    const std::int32_t fL = Low32(rt::Trunc(static_cast<Extended>(g) / 20));
    const std::int32_t fB = Low32(rt::Trunc(static_cast<Extended>(l) / 10));
    const bool evenDegrees = WholeDegreesEven(g);
    const std::int32_t minutesEast = MinutesInSquareL(mL, evenDegrees);
    const std::int32_t minutesNorth = MinutesInSquareB(mB);
    result.chars[0] = CharacterAfter('A', fL);
    result.chars[1] = CharacterAfter('A', fB);
    result.chars[2] = CharacterAfter('0', rt::Trunc((g - static_cast<Extended>(Times32(20, fL))) / 2));
    result.chars[3] = Low8(rt::Trunc((l - static_cast<Extended>(Times32(10, fB))) + 48));
    result.chars[4] = CharacterAfter('A', rt::Trunc(static_cast<Extended>(minutesEast) / 5));
    result.chars[5] = CharacterAfter('A', rt::Trunc(static_cast<Extended>(minutesNorth) / 2.5L));
    return std::string(result.View());
}

namespace {

// How one coordinate is written: a field letter, a square digit two places
// further and a sub-square letter four places further.
struct Axis {
    std::size_t fieldPosition;
    std::int32_t fieldDegrees;
    std::int32_t origin; // the degrees counted from 180° W or 90° S
    std::int32_t squareDegrees;
    std::int32_t subSquaresPerDegree;
};

constexpr Axis kLongitude{
    .fieldPosition = 0, .fieldDegrees = 20, .origin = 180, .squareDegrees = 2, .subSquaresPerDegree = 12};
constexpr Axis kLatitude{
    .fieldPosition = 1, .fieldDegrees = 10, .origin = 90, .squareDegrees = 1, .subSquaresPerDegree = 24};

constexpr std::string_view kMissingPositions = "AA00AA";

std::int32_t Code(std::string_view locator, std::size_t position)
{
    const char c = position < locator.size() ? locator[position] : kMissingPositions[position];
    return static_cast<std::uint8_t>(c);
}

// The digit that the one-character text converts to, 0 where it converts to none.
std::int32_t Digit(std::string_view locator, std::size_t position)
{
    const std::int32_t code = Code(locator, position);
    return code >= '0' && code <= '9' ? code - '0' : 0;
}

// (letter - 65) * field - origin + square * digit as an integer sum, then
// (sub-square letter - 65) / sub-squares added in extended precision, stored
// once. Numbers this small always fit a double: no check is needed.
double Decode(std::string_view locator, const Axis &axis)
{
    const std::string_view own = locator.substr(0, 6);
    const std::size_t field = axis.fieldPosition;
    const std::int32_t whole =
        (Code(own, field) - 65) * axis.fieldDegrees - axis.origin + axis.squareDegrees * Digit(own, field + 2);
    const Extended fraction = static_cast<Extended>(Code(own, field + 4) - 65) / axis.subSquaresPerDegree;
    return static_cast<double>(whole + fraction);
}

} // namespace

double LocatorToLongitude(std::string_view locator)
{
    return Decode(locator, kLongitude);
}

double LocatorToLatitude(std::string_view locator)
{
    return Decode(locator, kLatitude);
}

} // namespace LOCATOR_ARITHMETIC
} // namespace core
