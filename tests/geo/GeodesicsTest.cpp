// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geo/Geodesics.h"
#include "geo/LongPathStart.h"

#include "PositionPair.h"

#include <GeographicLib/Geodesic.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

double MetresApart(geo::Position a, geo::Position b)
{
    double metres = 0;
    GeographicLib::Geodesic::WGS84().Inverse(a.lat, a.lon, b.lat, b.lon, metres);
    return metres;
}

// Where a geodesic on WGS84 leaving `from` with bearing az ends after km.
geo::Position Wgs84End(geo::Position from, double az, double km)
{
    double lat = 0, lon = 0;
    GeographicLib::Geodesic::WGS84().Direct(from.lat, from.lon, az, km * 1000, lat, lon);
    return {lon, lat};
}

// The long path leaves FROM the other way round and ends on TO, within 1 mm,
// wherever the points are told apart: near each other, far apart, near the poles.
TEST(LongPath, EndsOnTo)
{
    std::mt19937 random(1);
    std::uniform_real_distribution<double> lon(-180, 180), lat(-90, 90), near(-0.5, 0.5);
    int found = 0;
    for (int i = 0; i < 3000; ++i) {
        const geo::Position from{lon(random), lat(random)};
        const geo::Position to =
            i % 3 == 0 ? geo::Position{from.lon + near(random), std::clamp(from.lat + near(random), -90.0, 90.0)}
                       : geo::Position{lon(random), lat(random)};
        const geo::Paths paths = geo::Wgs84Paths(from, to);
        if (!paths.longPath)
            continue;
        ++found;
        ASSERT_GT(paths.longPath->km, paths.km);
        ASSERT_LT(MetresApart(Wgs84End(from, paths.longPath->az, paths.longPath->km), to), 1e-3)
            << from.lon << ' ' << from.lat << " -> " << to.lon << ' ' << to.lat;
    }
    EXPECT_GT(found, 2990);
}

// The equator the long way: 2 pi a less one degree of it.
TEST(LongPath, AlongTheEquator)
{
    const geo::Paths paths = geo::Wgs84Paths({0, 0}, {1, 0});
    ASSERT_TRUE(paths.longPath.has_value());
    EXPECT_NEAR(paths.longPath->km, 39963.697194785214, 1e-6);
    EXPECT_EQ(paths.longPath->az, 270);
}

// Where the series gives no start, Newton starts from the short path
// turned round, and still ends on TO.
TEST(LongPath, WithoutTheSeriesStart)
{
    const geo::Position from{-130.335339, 40.227723}, to{-130.767067, 40.047618};
    ASSERT_FALSE(geo::LongPathStart(from, to).has_value());
    const geo::Paths paths = geo::Wgs84Paths(from, to);
    ASSERT_TRUE(paths.longPath.has_value());
    EXPECT_LT(MetresApart(Wgs84End(from, paths.longPath->az, paths.longPath->km), to), 1e-3);
}

// Pairs with more than one geodesic the other way round: the long path is
// the one that leaves about where the short path turned round points, not
// one that runs on past TO or leaves across it.
// clang-format off
const PositionPair kOtherWayRound[] = {
    {"nearly_one_meridian", {-137.467002840441, -1.470525915357}, {-137.467002840570, -1.928376091215}},
    {"near_running_south", {58.571365361, 6.638681394}, {58.285048042, 6.102354377}},
    {"nearly_antipodal", {-2.523674, -10.414482}, {177.495318, 10.422658}},
};
// clang-format on

class OtherWayRound : public testing::TestWithParam<PositionPair> {};

TEST_P(OtherWayRound, LeavesNearTheShortPathTurnedRound)
{
    const PositionPair &row = GetParam();
    const geo::Paths paths = geo::Wgs84Paths(row.from, row.to);
    ASSERT_TRUE(paths.bearings.has_value());
    ASSERT_TRUE(paths.longPath.has_value());
    EXPECT_LT(std::fabs(std::remainder(paths.longPath->az - paths.bearings->az - 180, 360)), 45);
    EXPECT_LT(MetresApart(Wgs84End(row.from, paths.longPath->az, paths.longPath->km), row.to), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Rows, OtherWayRound, testing::ValuesIn(kOtherWayRound),
                         [](const auto &info) { return info.param.name; });

// Near antipodes many geodesics reach TO, and Newton from the short path
// turned round can end on the short path itself or on one that leaves
// across it. A long path leaves more than 90 degrees from the short path's
// bearing, is no shorter, and ends on TO.
// clang-format off
const PositionPair kNearAntipodes[] = {
    {"long_path_that_is_the_short_path", {166.935284, -47.506929}, {-12.786775, 47.545585}},
    {"long_path_within_90_degrees_of_the_short", {-110.895813, -6.423929}, {68.834550, 6.432176}},
    {"long_path_shorter_than_the_short", {-29.933162, 7.134273}, {150.518961, -6.902844}},
};
// clang-format on

class NearAntipodes : public testing::TestWithParam<PositionPair> {};

TEST_P(NearAntipodes, LongPathLeavesTheOtherWay)
{
    const PositionPair &row = GetParam();
    const geo::Paths paths = geo::Wgs84Paths(row.from, row.to);
    ASSERT_TRUE(paths.bearings.has_value());
    ASSERT_TRUE(paths.longPath.has_value());
    EXPECT_GT(std::fabs(std::remainder(paths.longPath->az - paths.bearings->az, 360)), 90);
    EXPECT_GE(paths.longPath->km, paths.km);
    EXPECT_LT(MetresApart(Wgs84End(row.from, paths.longPath->az, paths.longPath->km), row.to), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Rows, NearAntipodes, testing::ValuesIn(kNearAntipodes),
                         [](const auto &info) { return info.param.name; });

// clang-format off
const PositionPair kUndetermined[] = {
    {"identical", {12.375, 51.3125}, {12.375, 51.3125}},
    {"same_pole", {10, 90}, {-170, 90}},
    {"antipodal_equator", {0, 0}, {180, 0}},
    {"antipodal", {12.5, 51.25}, {-167.5, -51.25}},
    {"pole_to_pole", {0, -90}, {33, 90}},
};
// clang-format on

class NoDirection : public testing::TestWithParam<PositionPair> {};

TEST_P(NoDirection, SaysSoOnBothModels)
{
    const PositionPair &row = GetParam();
    for (const geo::Paths &paths : {geo::Wgs84Paths(row.from, row.to), geo::IaruPaths(row.from, row.to).paths}) {
        EXPECT_FALSE(paths.bearings.has_value());
        EXPECT_FALSE(paths.longPath.has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, NoDirection, testing::ValuesIn(kUndetermined),
                         [](const auto &info) { return info.param.name; });

TEST(IaruPaths, ContestExample)
{
    // JO55WW to JO65FR between the centres: 43.17 km, 44 points.
    const geo::ContestPaths contest = geo::IaruPaths({11.875, 55.9375}, {12.458333333333334, 55.729166666666664});
    EXPECT_NEAR(contest.paths.km, 43.17, 0.005);
    EXPECT_EQ(contest.points, 44);
    ASSERT_TRUE(contest.paths.longPath.has_value());
    EXPECT_DOUBLE_EQ(contest.paths.longPath->km, 360 * 111.2 - contest.paths.km);
}

TEST(Bearings, StayBelow360)
{
    // Due north: GeographicLib may give -0 or a tiny negative azimuth.
    const geo::Paths north = geo::Wgs84Paths({10, 50}, {10, 51});
    ASSERT_TRUE(north.bearings.has_value());
    EXPECT_EQ(north.bearings->az, 0);
    EXPECT_FALSE(std::signbit(north.bearings->az));
    EXPECT_EQ(north.bearings->baz, 180);
    EXPECT_EQ(geo::Wgs84Paths({10, 51}, {10, 50}).bearings->baz, 0);
}

} // namespace
