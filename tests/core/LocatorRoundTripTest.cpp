// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Locator.h"
#include "runtime/CheckedMath.h"

#include "../WalkStep.h"

#include <gtest/gtest.h>

#include <string>

using rt::Extended;

namespace {

std::string Encode(double longitude, double latitude)
{
    core::LocatorBuffer buffer;
    return core::GeoToLocator(longitude, latitude, buffer);
}

// Every well-formed locator: its sub-square's centre encodes back to it, and
// so does its corner where that lies on a whole minute. An odd latitude
// letter puts the south edge on a half minute; the encoder rounds the
// decoded double, which lands just south or north of the half, to a whole
// minute, so that corner gives the locator itself or the sub-square below.
bool CornerEncodesBack(const std::string &locator, const std::string &encoded)
{
    if (encoded == locator)
        return true;
    std::string below = locator;
    --below[5];
    return (locator[5] - 'A') % 2 == 1 && encoded == below;
}

// The locator numbered `index` in the order of its characters, A A 0 0 A A first.
std::string WellFormedLocator(long long index)
{
    std::string locator(6, ' ');
    const int counts[] = {18, 18, 10, 10, 24, 24};
    const char firsts[] = {'A', 'A', '0', '0', 'A', 'A'};
    for (int place = 5; place >= 0; --place) {
        locator[place] = static_cast<char>(firsts[place] + index % counts[place]);
        index /= counts[place];
    }
    return locator;
}

TEST(LocatorRoundTrip, EveryWellFormedLocator)
{
    constexpr long long kLocators = 18LL * 18 * 10 * 10 * 24 * 24;
    long long failures = 0;
    for (long long index = 0; index < kLocators; index += WalkStep()) {
        const std::string locator = WellFormedLocator(index);
        const double west = core::LocatorToLongitude(locator);
        const double south = core::LocatorToLatitude(locator);
        const double centreL = west + 1.0 / 24;
        const double centreB = south + 1.0 / 48;
        if (!CornerEncodesBack(locator, Encode(west, south)) || Encode(centreL, centreB) != locator)
            if (++failures <= 5)
                ADD_FAILURE() << locator;
    }
    EXPECT_EQ(failures, 0);
}

// The plain formula: whole minutes counted from 180° W and 90° S.
std::string Plain(int minutesEast, int minutesNorth)
{
    const int m = minutesEast + 180 * 60;
    const int n = minutesNorth + 90 * 60;
    return {static_cast<char>('A' + m / 1200),       static_cast<char>('A' + n / 600),
            static_cast<char>('0' + m % 1200 / 120), static_cast<char>('0' + n % 600 / 60),
            static_cast<char>('A' + m % 120 / 5),    static_cast<char>('A' + 2 * (n % 60) / 5)};
}

// As typed: whole degrees and minutes of the same sign.
double Typed(int totalMinutes)
{
    const int degrees = totalMinutes / 60;
    const int minutes = totalMinutes - 60 * degrees;
    return rt::StoreDouble(static_cast<Extended>(minutes) / 60 + degrees);
}

TEST(LocatorRoundTrip, AgreesWithPlainFormulaOnWholeMinutes)
{
    const int sampleLatitudes[] = {-5400, -3313, -1, 0, 1, 3090, 5399};
    const int sampleLongitudes[] = {-10800, -746, -10, 0, 740, 10799};
    for (int east = -10800; east < 10800; ++east)
        for (int north : sampleLatitudes)
            ASSERT_EQ(Encode(Typed(east), Typed(north)), Plain(east, north)) << east << " " << north;
    for (int north = -5400; north < 5400; ++north)
        for (int east : sampleLongitudes)
            ASSERT_EQ(Encode(Typed(east), Typed(north)), Plain(east, north)) << east << " " << north;
}

} // namespace
