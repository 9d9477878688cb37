// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geo/LongPathStart.h"

#include <GeographicLib/Geodesic.hpp>

#include <gtest/gtest.h>

#include <random>

namespace {

// The start is worth its cost only if GeographicLib's own geodesic from it
// already ends on TO: then the long path takes one Direct call, not three.
TEST(LongPathStart, EndsOnToAlmostEverywhere)
{
    const GeographicLib::Geodesic &earth = GeographicLib::Geodesic::WGS84();
    std::mt19937 random(7);
    std::uniform_real_distribution<double> lon(-180, 180), lat(-89, 89);
    int pairs = 0, onTo = 0;
    for (; pairs < 10000; ++pairs) {
        const geo::Position from{lon(random), lat(random)}, to{lon(random), lat(random)};
        const auto start = geo::LongPathStart(from, to);
        if (!start)
            continue;
        double lat2 = 0, lon2 = 0, miss = 0;
        earth.ArcDirect(from.lat, from.lon, start->az, start->arc, lat2, lon2);
        earth.Inverse(lat2, lon2, to.lat, to.lon, miss);
        onTo += miss < 1e-3;
    }
    EXPECT_GT(onTo, pairs * 999 / 1000);
}

// Along the equator the other way round is more than a circuit of the
// auxiliary sphere, beyond the series' reach.
TEST(LongPathStart, NoneAlongTheEquator)
{
    EXPECT_FALSE(geo::LongPathStart({0, 0}, {1, 0}).has_value());
}

} // namespace
