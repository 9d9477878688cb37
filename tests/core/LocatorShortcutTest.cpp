// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EncoderOutcome.h"
#include "core/Locator.h"
#include "runtime/CheckedMath.h"
#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

using rt::Extended;

namespace {

// Holds the fast encoder and decoders to the results of the slower, literal calculation. For the
// encoder, GeoToLocator and GeoToLocatorBySteps get the same position, and EncoderOutcome turns
// the result or error plus the work buffer into one text to compare. The positions come from
// rounding boundaries, extreme values and random draws. The decoders are compared with an
// extended-precision sum over all character codes.
class EncoderShortcut : public testing::Test {
protected:
    void Check(double longitude, double latitude)
    {
        // Both encoders leave their characters in the same LocBuf. EncoderOutcome copies it before
        // returning, so the second call cannot disturb the first result, whichever operand runs
        // first.
        if (EncoderOutcome(GeoToLocator, longitude, latitude) !=
                EncoderOutcome(GeoToLocatorBySteps, longitude, latitude) &&
            ++mismatches_ <= 5)
            ADD_FAILURE() << std::hexfloat << longitude << " " << latitude;
    }

    // GoogleTest builds a new fixture for each test, so every count starts at zero.
    int mismatches_ = 0;
};

// The value and its two neighbours on either side.
void AddNeighbourhood(double x, std::vector<double> &values)
{
    values.push_back(x);
    double below = x, above = x;
    // The steps are single representable doubles, so their size follows the value: 1 just below
    // 2^53, 2 just above it.
    for (int i = 0; i < 2; ++i) {
        below = std::nextafter(below, -INFINITY);
        above = std::nextafter(above, INFINITY);
        values.push_back(below);
        values.push_back(above);
    }
}

// Whole and half minutes around every degree a map can show and beyond, where rounding decides.
std::vector<double> MinuteBoundaries()
{
    std::vector<double> values;
    // -1 is the half minute before the degree and 120 the next whole degree, so adjacent degrees
    // overlap and some values repeat.
    for (int degrees = -200; degrees <= 200; ++degrees)
        for (int halfMinutes = -1; halfMinutes <= 120; ++halfMinutes)
            AddNeighbourhood(degrees + halfMinutes / 120.0, values);
    return values;
}

// The edges of the shortcut and of 64 bits; tiny, non-finite and negative zero values.
std::vector<double> Extremes()
{
    std::vector<double> values;
    // The map starts at -180, -90, so 2^31 - 180 lies exactly 2^31 degrees east of its edge. From
    // 2^62 on the offsets are lost in rounding and only repeat values.
    for (double big : {0x1p31, 0x1p32, 20 * 0x1p31, 10 * 0x1p31, 0x1p52, 0x1p53, 0x1p62, 0x1p63, 0x1p64, 1e300})
        for (double sign : {1.0, -1.0})
            for (double offset : {0.0, 0.5, -90.0, -180.0})
                AddNeighbourhood(sign * (big + offset), values);
    // With the sign -1, the entry 0.0 becomes negative zero.
    for (double tiny : {0x1p-7, 0x1p-8, 1.0 / 60, 0.5 / 60, 1e-300, 4.9e-324, 0.0})
        for (double sign : {1.0, -1.0})
            AddNeighbourhood(sign * tiny, values);
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    values.insert(values.end(), {nan, -nan, inf, -inf});
    return values;
}

TEST_F(EncoderShortcut, MatchesTheStepsAtEveryBoundary)
{
    for (double value : MinuteBoundaries()) {
        Check(value, -0.0);
        Check(51.283, value);
    }
    const std::vector<double> extremes = Extremes();
    // Every extreme meets every other on both axes, since a call that fails on one axis may
    // already have written characters for the other.
    for (double value : extremes)
        for (double partner : extremes)
            Check(value, partner);
    EXPECT_EQ(mismatches_, 0);
}

TEST_F(EncoderShortcut, MatchesTheStepsOnRandomPositions)
{
    // The fixed seed repeats the same engine output on each run, though the distributions may turn
    // it into different doubles under another standard library.
    std::mt19937_64 random(20261220);
    std::uniform_real_distribution<double> map(-200, 200), exponent(-10, 40), unit(-1, 1);
    for (int i = 0; i < 1000000; ++i)
        Check(map(random), map(random));
    // Drawing the exponent evenly gives small and large magnitudes equal weight, up to 2^40 and so
    // past the 32-bit limits.
    for (int i = 0; i < 200000; ++i)
        Check(unit(random) * std::exp2(exponent(random)), unit(random) * std::exp2(exponent(random)));
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t bits[2] = {random(), random()};
        double pair[2];
        // Any 64 bits form some double, so this also yields NaNs, infinities and subnormals.
        // Nearly half the patterns are not finite or reach 2^63 in size, so many pairs compare
        // refusals.
        std::memcpy(pair, bits, sizeof pair);
        Check(pair[0], pair[1]);
    }
    EXPECT_EQ(mismatches_, 0);
}

// The decoders' one division gives the double that the extended sum of
// whole part and sub-square fraction rounds to, for every character code.
TEST(DecoderShortcut, MatchesTheExtendedSumForEveryCode)
{
    int mismatches = 0;
    std::string locator = "AA00AA";
    for (int letter = 0; letter < 256; ++letter)
        for (int digit = 0; digit < 256; ++digit)
            for (int subSquare = 0; subSquare < 256; ++subSquare) {
                locator[0] = locator[1] = static_cast<char>(letter);
                locator[2] = locator[3] = static_cast<char>(digit);
                locator[4] = locator[5] = static_cast<char>(subSquare);
                const int d = digit >= '0' && digit <= '9' ? digit - '0' : 0;
                // As a single fraction the sum has a whole numerator: for JO61EH, 12 + 4/12 is
                // 148/12, so one division rounds only once as well.
                const double west = rt::StoreDouble(static_cast<Extended>((letter - 65) * 20 - 180 + 2 * d) +
                                                    static_cast<Extended>(subSquare - 65) / 12);
                const double south = rt::StoreDouble(static_cast<Extended>((letter - 65) * 10 - 90 + d) +
                                                     static_cast<Extended>(subSquare - 65) / 24);
                if ((LocatorToLongitude(locator) != west || LocatorToLatitude(locator) != south) && ++mismatches <= 5)
                    ADD_FAILURE() << letter << " " << digit << " " << subSquare;
            }
    EXPECT_EQ(mismatches, 0);
}

} // namespace
