// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Locator.h"

#include "runtime/CheckedMath.h"

#include <algorithm>
#include <array>
#include <cmath>

using rt::Extended;

LocatorBuffer LocBuf;

void LocatorBuffer::Assign(std::string_view text)
{
    length = static_cast<std::uint8_t>(std::min<std::size_t>(text.size(), chars.size()));
    text.copy(chars.data(), length);
}

namespace {

// The integer steps keep the low 32 bits, the characters the low 8 bits,
// wrapping as the machine does; done in unsigned arithmetic, which wraps
// without undefined behaviour.
std::int32_t Low32(std::int64_t value)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::int32_t Add32(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t Mul32(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

char Low8(std::int32_t code)
{
    return static_cast<char>(static_cast<std::uint8_t>(code));
}

std::uint64_t Magnitude(std::int64_t value)
{
    const auto bits = static_cast<std::uint64_t>(value);
    return value < 0 ? 0 - bits : bits;
}

// Minutes of the fraction, rounded to the nearest whole minute with an exact
// half toward +inf: -60 ... 60.
std::int32_t WholeMinutes(double coordinate, std::int64_t wholeDegrees)
{
    const Extended fraction = static_cast<Extended>(coordinate) - static_cast<Extended>(wholeDegrees);
    return Low32(rt::Floor(fraction * 60 + 0.5L));
}

// Counted from 180° W or 90° S; a minute value of 60 already completes the next degree.
double Shifted(std::int64_t wholeDegrees, std::int64_t offset, std::int32_t minutes)
{
    return rt::StoreDouble(static_cast<Extended>(wholeDegrees + offset) + static_cast<Extended>(minutes) / 60);
}

bool WholeDegreesEven(double g)
{
    return Magnitude(rt::Trunc(g)) == 2 * Magnitude(rt::Trunc(g / 2.0L));
}

// Minutes east of the 2° square's west edge, 0 ... 119.
std::int32_t MinutesInSquare(std::int32_t minutes, bool evenDegrees)
{
    if (minutes >= 0)
        return evenDegrees ? minutes : minutes + 60;
    return minutes + (evenDegrees ? 60 : 120);
}

char Offset(char base, std::int64_t steps)
{
    return Low8(Add32(base, Low32(steps)));
}

// The last two letters from the rounded minutes, 60 having already moved the
// square on. Minutes 0 ... 119 and 0 ... 59 give whole-number quotients equal
// to the truncated 80-bit ones: each is exact or a fifth off a whole number.
void WriteSubSquare(std::int32_t mL, std::int32_t mB, bool evenDegrees)
{
    mL = MinutesInSquare(mL == 60 ? 0 : mL, evenDegrees);
    if (mB == 60)
        mB = 0;
    if (mB < 0)
        mB += 60;
    LocBuf.chars[4] = Offset('A', mL / 5);
    LocBuf.chars[5] = Offset('A', 2 * mB / 5);
}

// The 80-bit steps, with their checks and 32-bit wrapping.
void EncodeBySteps(double longitude, double latitude)
{
    const std::int64_t wholeL = rt::Trunc(longitude);
    const std::int32_t mL = WholeMinutes(longitude, wholeL);
    const std::int64_t wholeB = rt::Trunc(latitude);
    const std::int32_t mB = WholeMinutes(latitude, wholeB);
    // |whole| <= 2^63 - 1024 for any double that passed Trunc: the 64-bit sums cannot overflow.
    const double g = Shifted(wholeL, 180, mL);
    const double l = Shifted(wholeB, 90, mB);
    const std::int32_t fL = Low32(rt::Trunc(g / 20.0L));
    const std::int32_t fB = Low32(rt::Trunc(l / 10.0L));
    const bool even = WholeDegreesEven(g);
    LocBuf.chars[0] = Offset('A', fL);
    LocBuf.chars[1] = Offset('A', fB);
    LocBuf.chars[2] = Offset('0', rt::Trunc((g - static_cast<Extended>(Mul32(20, fL))) / 2));
    LocBuf.chars[3] = Low8(Low32(rt::Trunc((l - static_cast<Extended>(Mul32(10, fB))) + 48)));
    WriteSubSquare(mL, mB, even);
}

// Below 2^31 degrees, far from where the field numbers wrap, the 80-bit steps
// reduce to whole numbers; every step below yields what its 80-bit original does.
constexpr double kOrdinaryLimit = 0x1p31;

bool Ordinary(double coordinate)
{
    return std::fabs(coordinate) < kOrdinaryLimit;
}

// WholeMinutes without the 80-bit unit: the fraction of a double is exact, and
// scaled to 59 fractional bits it is a whole number wherever it is 2^-7 or
// more; below that the truncated scaling and the original both give 0.
std::int32_t OrdinaryMinutes(double coordinate, std::int64_t wholeDegrees)
{
    const double fraction = coordinate - static_cast<double>(wholeDegrees);
    const auto scaled = static_cast<std::int64_t>(fraction * 0x1p59);
    return static_cast<std::int32_t>((15 * scaled + (std::int64_t{1} << 56)) >> 57);
}

// The shifted coordinates in whole minutes. Their whole degrees are Trunc(g):
// g lies within a double's rounding of minutes / 60, which is a whole number
// or at least a sixtieth off one. Every later 80-bit step is then a quotient
// of whole numbers, g's fraction entering only by its sign, which the
// remainder shows.
void EncodeOrdinary(double longitude, double latitude)
{
    const auto wholeL = static_cast<std::int64_t>(longitude);
    const std::int32_t mL = OrdinaryMinutes(longitude, wholeL);
    const auto wholeB = static_cast<std::int64_t>(latitude);
    const std::int32_t mB = OrdinaryMinutes(latitude, wholeB);
    const std::int64_t minutesL = 60 * (wholeL + 180) + mL;
    const std::int64_t minutesB = 60 * (wholeB + 90) + mB;
    const std::int64_t degreesL = minutesL / 60;
    const std::int64_t degreesB = minutesB / 60;
    LocBuf.chars[0] = Offset('A', degreesL / 20);
    LocBuf.chars[1] = Offset('A', degreesB / 10);
    LocBuf.chars[2] = Offset('0', degreesL % 20 / 2);
    LocBuf.chars[3] = Offset('0', degreesB % 10 - (minutesB % 60 < 0 ? 1 : 0));
    WriteSubSquare(mL, mB, degreesL % 2 == 0);
}

} // namespace

std::string GeoToLocatorBySteps(double longitude, double latitude)
{
    LocBuf.Assign("AA00AA");
    EncodeBySteps(longitude, latitude);
    return std::string(LocBuf.View());
}

std::string GeoToLocator(double longitude, double latitude)
{
    if (!Ordinary(longitude) || !Ordinary(latitude))
        return GeoToLocatorBySteps(longitude, latitude);
    LocBuf.Assign("AA00AA");
    EncodeOrdinary(longitude, latitude);
    return std::string(LocBuf.View());
}

namespace {

constexpr std::string_view kMissingPositions = "AA00AA";

std::int32_t Code(std::string_view locator, std::size_t position)
{
    const char c = position < locator.size() ? locator[position] : kMissingPositions[position];
    return static_cast<std::uint8_t>(c);
}

// What each character code counts as in a digit position: a table, so that
// the decoder's path has no branch.
constexpr std::array<std::int8_t, 256> kDigitValues = [] {
    std::array<std::int8_t, 256> values{};
    for (int code = '0'; code <= '9'; ++code)
        values[static_cast<std::size_t>(code)] = static_cast<std::int8_t>(code - '0');
    return values;
}();

std::int32_t Digit(std::string_view locator, std::size_t position)
{
    return kDigitValues[static_cast<std::size_t>(Code(locator, position))];
}

// (letter - 65) * step - origin + digit * digitStep + (sub-square letter - 65) / divisions, as one
// quotient of whole numbers that a double holds exactly. Rounded once, it is the double the 80-bit
// steps round to: the divisions are 3 times a power of two, and the binary digits of a third
// alternate, so no 80-bit rounding lands on a tie between two doubles. Numbers this small cannot
// overflow.
double Decode(std::string_view locator, std::size_t field, std::int32_t step, std::int32_t origin,
              std::int32_t digitStep, std::int32_t divisions)
{
    const std::string_view own = locator.substr(0, 6);
    const std::int32_t whole = (Code(own, field) - 65) * step - origin + digitStep * Digit(own, field + 2);
    return static_cast<double>(whole * divisions + Code(own, field + 4) - 65) / divisions;
}

} // namespace

double LocatorToLongitude(std::string_view locator)
{
    return Decode(locator, 0, 20, 180, 2, 12);
}

double LocatorToLatitude(std::string_view locator)
{
    return Decode(locator, 1, 10, 90, 1, 24);
}
