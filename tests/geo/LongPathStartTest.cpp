// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geo/LongPathStart.h"

#include "PositionPair.h"

#include <GeographicLib/Geodesic.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

double MetresFromTo(geo::Position from, geo::ArcStart start, geo::Position to)
{
    const GeographicLib::Geodesic &earth = GeographicLib::Geodesic::WGS84();
    double lat = 0, lon = 0, metres = 0;
    earth.ArcDirect(from.lat, from.lon, start.az, start.arc, lat, lon);
    earth.Inverse(lat, lon, to.lat, to.lon, metres);
    return metres;
}

// The start is worth its cost only if GeographicLib's own geodesic from it
// already ends on TO: then the long path takes one Direct call, not three.
TEST(LongPathStart, EndsOnToAlmostEverywhere)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> lon(-180, 180), lat(-89, 89);
    int pairs = 0, onTo = 0;
    for (; pairs < 10000; ++pairs) {
        const geo::Position from{lon(random), lat(random)}, to{lon(random), lat(random)};
        if (const auto start = geo::LongPathStart(from, to))
            onTo += MetresFromTo(from, *start, to) < 1e-3;
    }
    EXPECT_GT(onTo, pairs * 999 / 1000);
}

// Short paths running east or west: the other way round takes about one
// circuit of the auxiliary sphere, or more, where repeating the series
// runs round in a circle.
// clang-format off
const PositionPair kNearCircuit[] = {
    {"just_under_one_circuit", {-122.537577, 55.319311}, {-121.872073, 55.298290}},
    {"north_of_the_tropic", {58.788378, 32.238352}, {58.110142, 32.293835}},
    {"south_of_the_equator", {-155.795155, -21.906122}, {-154.762312, -21.846568}},
    {"along_the_equator", {0, 0}, {1, 0}},
};
// clang-format on

class AboutOneCircuit : public testing::TestWithParam<PositionPair> {};

TEST_P(AboutOneCircuit, EndsOnTo)
{
    const PositionPair &row = GetParam();
    const auto start = geo::LongPathStart(row.from, row.to);
    ASSERT_TRUE(start.has_value());
    EXPECT_LT(MetresFromTo(row.from, *start, row.to), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Rows, AboutOneCircuit, testing::ValuesIn(kNearCircuit),
                         [](const auto &info) { return info.param.name; });

// On the equator the series is exact: the auxiliary sphere's arc is the
// longitude over 1 - f, here more than one circuit.
TEST(LongPathStart, AlongTheEquator)
{
    const auto start = geo::LongPathStart({0, 0}, {1, 0});
    ASSERT_TRUE(start.has_value());
    EXPECT_NEAR(start->arc, 359 / (1 - 1 / 298.257223563), 1e-9);
    EXPECT_NEAR(std::fmod(start->az + 360, 360), 270, 1e-12);
}

} // namespace
