// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Cases.h"

#include <array>
#include <cfloat>
#include <cstring>
#include <limits>
#include <mpfr.h>

namespace twin {

namespace {

// Picks a value from the table, moves two draws in three by up to two steps either way, and flips
// the sign of half, so the table needs only one sign of the infinity and of the other extremes.
double EdgeDouble(Random &random)
{
    constexpr double kTwoTo63 = 0x1p63;
    // Doubles just under 2^63 lie 1024 apart, so 2^63 - 1024 is the last one that still fits a
    // signed 64-bit integer.
    const std::array<double, 14> edges{0.0,      -0.0,   DBL_TRUE_MIN, DBL_MIN, DBL_MAX, INFINITY, NAN,
                                       kTwoTo63, 0x1p62, 0x1p31,       0x1p32,  1e15,    0x1p64,   kTwoTo63 - 1024};
    const double edge = edges[static_cast<std::size_t>(random.Below(edges.size()))];
    const double nudged = random.Below(3) == 0 ? edge : Nudged(edge, random.Below(5) - 2);
    return random.Coin() ? -nudged : nudged;
}

// A whole number of degrees within +-range, as a double.
double WholeDegrees(Random &random, double range)
{
    // For a range of 180 the draw is 0 to 360, which gives -180 to 180 with both ends included.
    return static_cast<double>(random.Below(2 * static_cast<int>(range) + 1)) - range;
}

// degrees + minutes / 60 with the sign of the degrees, rounded once, as a
// position near a minute boundary is typed.
double WithFraction(Random &random, double range, double minutes)
{
    const double degrees = WholeDegrees(random, range);
    // Zero degrees carries no sign here, so a coin decides; otherwise positions such as -0° 30'
    // would not come up.
    const double sign = degrees < 0 || (degrees == 0 && random.Coin()) ? -1 : 1;
    // The minutes take the sign of the degrees and so lead away from zero: -12 and 30.5 give
    // -12.50833, not -11.49167.
    const double value = static_cast<double>(static_cast<long double>(degrees) + sign * minutes / 60.0L);
    return Nudged(value, random.Below(7) - 3);
}

} // namespace

double Coordinate(Random &random, double range)
{
    // Four draws in twelve are plain; every other case takes one.
    switch (random.Below(12)) {
    case 0:
    case 1:
    case 2:
    case 3:
        return random.Uniform(-range, range);
    case 4:
        return Nudged(WholeDegrees(random, range), random.Below(7) - 3);
    case 5:
        return WithFraction(random, range, random.Below(60) + 0.5);
    case 6:
        // Minutes from 59.5 up to 60 test the carry into the next degree when they are rounded to
        // whole minutes.
        return WithFraction(random, range, random.Coin() ? 59.5 : 59.5 + random.Uniform(0, 0.5));
    case 7:
        // Steps of 2.5 minutes from 0 to 60, so the last one lands on the next whole degree.
        return WithFraction(random, range, random.Below(25) * 2.5);
    case 8:
        return WithFraction(random, range, random.Below(60));
    case 9:
        return EdgeDouble(random);
    case 10:
        // Magnitudes spread evenly over the powers of two up to 2^79, well past the 64-bit
        // integers.
        return std::ldexp(random.Uniform(-1, 1), random.Below(80));
    default:
        return random.AnyDouble();
    }
}

// Three texts in four have 6 to 8 characters, the rest 0 to 8. Seven characters in ten follow the
// pattern of two letters A to R, two digits and two letters A to X; a seventh and eighth start the
// pattern again.
std::string LocatorText(Random &random)
{
    constexpr std::array<char, 6> kFirst{'A', 'A', '0', '0', 'A', 'A'};
    constexpr std::array<int, 6> kCount{18, 18, 10, 10, 24, 24};
    const int length = random.Below(4) == 0 ? random.Below(9) : 6 + random.Below(3);
    std::string text;
    for (int i = 0; i < length; ++i) {
        const auto position = static_cast<std::size_t>(i % 6);
        switch (random.Below(10)) {
        case 0:
            // This may be a NUL, which the string keeps as an ordinary character.
            text += static_cast<char>(random.Below(256));
            break;
        case 1:
            text += static_cast<char>('a' + random.Below(26));
            break;
        case 2:
            text += static_cast<char>(random.Coin() ? 'A' + random.Below(26) : '0' + random.Below(10));
            break;
        default:
            text += static_cast<char>(kFirst[position] + random.Below(kCount[position]));
        }
    }
    return text;
}

namespace {

std::string Digits(Random &random, int most)
{
    std::string digits;
    for (int count = random.Below(most + 1); count > 0; --count)
        digits += static_cast<char>('0' + random.Below(10));
    return digits;
}

// Every part may be missing, digits included, so the result can be empty, a lone sign or an
// exponent without a number.
std::string Grammar(Random &random)
{
    std::string text(static_cast<std::size_t>(random.Below(3) == 0 ? random.Below(3) : 0), ' ');
    if (random.Coin())
        text += random.Coin() ? '-' : '+';
    // Up to 25 digits are more than a 64-bit significand can hold, which takes at most 20.
    text += Digits(random, random.Coin() ? 4 : 25);
    if (random.Below(3) != 0)
        text += random.Coin() ? ',' : '.';
    text += Digits(random, random.Coin() ? 6 : 25);
    if (random.Coin()) {
        text += random.Coin() ? 'e' : 'E';
        if (random.Coin())
            text += random.Coin() ? '-' : '+';
        switch (random.Below(4)) {
        case 0:
            // Extended values end near 1E4932 at the top and 1E-4951 at the bottom, so 4900 to
            // 4959 straddles both ends, depending on the sign.
            text += std::to_string(4900 + random.Below(60));
            break;
        case 1:
            // Up to 22 digits overflow even a 64-bit exponent counter.
            text += Digits(random, 22);
            break;
        default:
            text += Digits(random, 3);
        }
    }
    if (random.Below(4) == 0)
        text.append(static_cast<std::size_t>(random.Below(3)), ' ');
    return text;
}

// The exact decimal of the point halfway between two neighbouring extended
// values, or that decimal cut short (just below) or extended (just above).
std::string Halfway(Random &random)
{
    const std::uint64_t significand = random.Next() | (std::uint64_t{1} << 63);
    // One draw in three starts at the smallest normal extended values, where neighbours are
    // 2^-16445 apart; the others lie between 2^-41 and 2^49.
    const int exponent = random.Below(3) == 0 ? random.Below(40) - 16445 + 64 : random.Below(90) - 40;
    // The midpoint needs 65 bits, so with 80 none of the steps below rounds. A significand of 2^63
    // with exponent 1 gives (2^64 + 1) * 2^-64, halfway between 1 and its upper neighbour 1 +
    // 2^-63.
    mpfr_t halfway;
    mpfr_init2(halfway, 80);
    mpfr_set_uj(halfway, significand, MPFR_RNDN);
    mpfr_mul_2ui(halfway, halfway, 1, MPFR_RNDN);
    mpfr_add_ui(halfway, halfway, 1, MPFR_RNDN);
    mpfr_mul_2si(halfway, halfway, exponent - 65, MPFR_RNDN);
    std::array<char, 256> text{};
    // Outside the tiny range the midpoint has at most 105 binary places, hence no more than 105
    // decimals, and 130 hold it in full. Tiny values would need thousands, so they are rounded to
    // 60.
    const int digits = exponent < -16000 ? 60 : 130;
    mpfr_snprintf(text.data(), text.size(), "%.*Re", digits, halfway);
    mpfr_clear(halfway);
    std::string decimal(text.data());
    const std::size_t e = decimal.find('e');
    switch (random.Below(3)) {
    case 0: {
        // Lowers the last nonzero digit and puts nines behind it: 1.25000e+00 becomes
        // 1.2499999000e+00. A nonzero digit needs no borrow. If only the leading digit is nonzero,
        // the text stays as it is.
        const std::size_t last = decimal.find_last_of("123456789", e);
        if (last > decimal.find('.')) {
            --decimal[last];
            decimal.insert(last + 1, "99999");
        }
        break;
    }
    case 1:
        // A digit behind the last decimal lifts the value slightly: 1.25000e+00 becomes
        // 1.250001e+00.
        decimal.insert(e, "1");
        break;
    default:
        break;
    }
    return decimal;
}

std::string Junk(Random &random)
{
    constexpr std::string_view kPieces = " +-.,eE0123456789xN\t";
    std::string text;
    for (int count = random.Below(12); count > 0; --count)
        text += kPieces[static_cast<std::size_t>(random.Below(static_cast<int>(kPieces.size())))];
    return text;
}

} // namespace

std::string NumberText(Random &random)
{
    switch (random.Below(8)) {
    case 0:
    case 1:
    case 2:
        return Grammar(random);
    case 3:
    case 4:
        return Halfway(random);
    case 5:
        return Junk(random);
    default: {
        std::array<char, 64> text{};
        // 15 to 21 significant digits lie on both sides of the 17 that identify a double.
        // Infinities and NaNs from Coordinate come out as words.
        std::snprintf(text.data(), text.size(), "%.*g", 15 + random.Below(7), Coordinate(random, 180));
        return text.data();
    }
    }
}

// Relies on the x87 layout, eight bytes of significand followed by two of sign and exponent. The
// padding after them is not copied, as its content means nothing.
Bits BitsOf(long double value)
{
    Bits bits;
    std::memcpy(&bits.significand, &value, sizeof bits.significand);
    std::memcpy(&bits.signAndExponent, reinterpret_cast<const unsigned char *>(&value) + sizeof bits.significand,
                sizeof bits.signAndExponent);
    return bits;
}

Bits ExtendedValue(Random &random)
{
    const auto sign = static_cast<std::uint16_t>(random.Coin() ? 0x8000 : 0);
    const std::uint64_t integerBit = std::uint64_t{1} << 63;
    // The biased exponent must stay within 15 bits, or it would run into the sign.
    const auto withExponent = [&](int biased) {
        return Bits{static_cast<std::uint16_t>(sign | biased), random.Next() | integerBit};
    };
    switch (random.Below(9)) {
    case 0: {
        // Only the layouts that arithmetic produces: the integer bit set
        // exactly where the exponent is not zero.
        const auto layout = static_cast<std::uint16_t>(random.Next());
        const std::uint64_t fraction = random.Next() & ~integerBit;
        return {layout, (layout & 0x7fff) != 0 ? fraction | integerBit : fraction};
    }
    case 1:
        return withExponent(1 + random.Below(0x7ffe));
    case 2:
        // Shifting by at least one clears the integer bit, and shifts up to 63 vary the number of
        // leading zeros; the result can be zero.
        return {sign, random.Next() >> (1 + random.Below(63))}; // subnormal
    case 3:
        return withExponent(0x7ffe - random.Below(4));
    case 4:
        return withExponent(0x3fff - 17 + random.Below(5)); // around 1E-4
    case 5:
        return withExponent(0x3fff + 46 + random.Below(8)); // around 1E15
    case 6: {
        // An integer of 16 or 17 digits ending in 5: a tie at the 15th digit.
        const std::uint64_t tie = (1000000000000000 + random.Next() % 9000000000000000) / 10 * 10 + 5;
        // Both integers stay below 2^64, so the conversion to long double is exact.
        return BitsOf(static_cast<long double>(random.Coin() ? tie : tie * 10 + 50));
    }
    case 7:
        return BitsOf(static_cast<long double>(Coordinate(random, 180)));
    default:
        return withExponent(0x3fff - 30 + random.Below(80));
    }
}

Bits Minutes(Random &random)
{
    switch (random.Below(6)) {
    case 0:
        return BitsOf(static_cast<long double>(random.Below(121) - 60));
    case 1:
        return BitsOf((random.Below(120) - 60) + 0.5L);
    case 2:
    case 3:
        // The division is done in extended precision, so thirds fill the bits that a double lacks.
        return BitsOf(static_cast<long double>(random.Uniform(-60, 60)) / (1 + random.Below(3)));
    default:
        return ExtendedValue(random);
    }
}

namespace {

double Longitude(Random &random)
{
    return random.Uniform(-180, 180);
}

double Latitude(Random &random)
{
    return random.Uniform(-90, 90);
}

// A small offset: none, a few steps of the double grid, or a power of ten.
double Offset(Random &random)
{
    switch (random.Below(4)) {
    case 0:
        return 0;
    case 1:
        return Nudged(0.0, random.Below(5) - 2);
    default:
        return (random.Coin() ? 1 : -1) * std::pow(10.0, -random.Below(16)) * random.Uniform(0.5, 1);
    }
}

} // namespace

Points DistancePoints(Random &random)
{
    // Drawn before the switch even for cases that ignore them; moving these draws would change
    // what every later draw yields.
    const double homeL = Longitude(random);
    const double homeB = Latitude(random);
    switch (random.Below(10)) {
    case 0:
    case 1:
    case 2:
        // Elements in braces are evaluated from left to right, which fixes the order of the draws
        // whatever the compiler.
        return {homeL, homeB, Longitude(random), Latitude(random)};
    case 3:
    case 4: {
        // Turns by 180 degrees and stays within +-180: 12 becomes -168, and 0 becomes 180. The
        // offset may then lead slightly outside.
        const double opposite = homeL > 0 ? homeL - 180 : homeL + 180;
        return {homeL, homeB, opposite + Offset(random), -homeB + Offset(random)};
    }
    case 5:
        return {homeL, homeB, homeL + Offset(random), homeB + Offset(random)};
    case 6:
        // The ends are chosen independently, so the points may share a pole or face each other,
        // and one step can take the second just out of range.
        return {random.Coin() ? 180.0 : -180.0, random.Coin() ? 90.0 : -90.0,
                Nudged(random.Coin() ? 180 : -180, random.Below(3) - 1),
                Nudged(random.Coin() ? 90 : -90, random.Below(3) - 1)};
    case 7:
        return {12.3363, 51.283, Coordinate(random, 180), Coordinate(random, 90)};
    case 8:
        return {Coordinate(random, 180), Coordinate(random, 90), Coordinate(random, 180), Coordinate(random, 90)};
    default:
        // Halving gives steps of 0.5 degrees, exact in a double, within +-90 for longitudes and
        // +-45 for latitudes, so equal coordinates come up often.
        return {WholeDegrees(random, 180) / 2, WholeDegrees(random, 90) / 2, WholeDegrees(random, 180) / 2,
                WholeDegrees(random, 90) / 2};
    }
}

} // namespace twin
