// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "map/Shapes.h"

#include <GeographicLib/AzimuthalEquidistant.hpp>
#include <GeographicLib/Geodesic.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

const geo::Position kHome{13.375, 52.520833333333336};

double Area(const map::Polyline &curve)
{
    double twice = 0;
    for (std::size_t i = 0; i < curve.size(); ++i)
        twice += curve[i].x * curve[(i + 1) % curve.size()].y - curve[(i + 1) % curve.size()].x * curve[i].y;
    return twice / 2;
}

// A circle of km about a centre, counter-clockwise as seen from above.
std::vector<geo::Position> RingAbout(geo::Position centre, double km)
{
    std::vector<geo::Position> ring;
    for (int az = 360; az > 0; az -= 2) {
        double lat = 0;
        double lon = 0;
        GeographicLib::Geodesic::WGS84().Direct(centre.lat, centre.lon, az, km * 1000, lat, lon);
        ring.push_back({lon, lat});
    }
    return ring;
}

class ShapesTest : public testing::Test {
protected:
    map::Projection projection_{kHome};
    map::Shaper shaper_{projection_, 0.5};
};

TEST_F(ShapesTest, ARingAwayFromTheAntipodeIsItsOwnInsideTurnedTheOtherWayItsOutside)
{
    const auto ring = RingAbout({-74, 40.7}, 500);
    const auto inside = shaper_.Region(ring);
    ASSERT_EQ(inside.size(), 1U);
    // The projection stretches across the bearings by s / sin s (s the
    // distance in radians of a sphere of 6371 km), so the disc grows by that.
    double metres = 0;
    GeographicLib::Geodesic::WGS84().Inverse(kHome.lat, kHome.lon, 40.7, -74, metres);
    const double s = metres / 6371e3;
    EXPECT_NEAR(Area(inside[0]), std::numbers::pi * 500 * 500 * s / std::sin(s), 0.01 * Area(inside[0]));
    const std::vector<geo::Position> reversed(ring.rbegin(), ring.rend());
    const auto outside = shaper_.Region(reversed);
    ASSERT_EQ(outside.size(), 2U);
    EXPECT_NEAR(Area(outside[0]), Area(shaper_.Circle()), 1e-6 * Area(shaper_.Circle()));
    EXPECT_NEAR(Area(outside[1]), -Area(inside[0]), 1e-9 * Area(inside[0]));
}

TEST_F(ShapesTest, ARingAboutTheAntipodeCoversTheBandInsideTheCap)
{
    const auto curves = shaper_.Region(RingAbout(projection_.Antipode(), 400));
    ASSERT_EQ(curves.size(), 2U);
    const double inner = projection_.RimKm() - 400;
    const double band = Area(curves[0]) + Area(curves[1]);
    const double expected = std::numbers::pi * (std::pow(projection_.RimKm() - map::kCapKm, 2) - inner * inner);
    // Within 5 %: a point 400 km from the antipode lies up to some 10 km
    // nearer to home or farther than the rim less 400 km.
    EXPECT_NEAR(band, expected, 0.05 * expected);
}

double TotalArea(const std::vector<map::Polyline> &curves)
{
    double area = 0;
    for (const auto &curve : curves)
        area += Area(curve);
    return area;
}

// A box of 10 degrees of latitude from `west` to `east` degrees of
// longitude beside the antipode.
std::vector<geo::Position> Box(geo::Position anti, double west, double east)
{
    return {{anti.lon + west, anti.lat - 5},
            {anti.lon + east, anti.lat - 5},
            {anti.lon + east, anti.lat + 5},
            {anti.lon + west, anti.lat + 5}};
}

// The share of the band between `inner` and `outer` km whose points, taken
// back to the globe by GeographicLib's reverse projection, lie in the box:
// its area counted on a grid, apart from the shapes.
double CountedArea(geo::Position home, geo::Position anti, double west, double east, double inner, double outer)
{
    const GeographicLib::AzimuthalEquidistant projection(GeographicLib::Geodesic::WGS84());
    constexpr int kSteps = 800;
    const double step = 2 * outer / kSteps;
    double area = 0;
    for (int i = 0; i < kSteps; ++i) {
        for (int j = 0; j < kSteps; ++j) {
            const double x = -outer + (i + 0.5) * step;
            const double y = -outer + (j + 0.5) * step;
            const double r = std::hypot(x, y);
            if (r < inner || r > outer)
                continue;
            double lat = 0;
            double lon = 0;
            double azimuth = 0;
            double scale = 0;
            projection.Reverse(home.lat, home.lon, x * 1000, y * 1000, lat, lon, azimuth, scale);
            const double eastward = std::remainder(lon - anti.lon, 360.0);
            if (std::abs(lat - anti.lat) <= 5 && eastward >= west && eastward <= east)
                area += step * step;
        }
    }
    return area;
}

// Boxes whose east edge runs through the cap, short of the antipode or
// past it, cover what their points cover: the cap's circle is followed the
// way the ring winds about the antipode.
TEST_F(ShapesTest, ARingThroughTheCapFollowsItsCircleTheWayItWinds)
{
    const geo::Position anti = projection_.Antipode();
    const double outer = projection_.RimKm() - map::kCapKm;
    struct Edges {
        double west;
        double east;
    };
    // 0.5 degrees are some 34 km, inside the cap; the last box runs through it twice.
    for (const auto [west, east] :
         {Edges{-10, -2}, Edges{-10, -0.5}, Edges{-10, 0.5}, Edges{-10, 2}, Edges{-0.5, 0.5}}) {
        const double area = TotalArea(shaper_.Region(Box(anti, west, east)));
        const double counted = CountedArea(kHome, anti, west, east, outer - 2000, outer);
        EXPECT_NEAR(area, counted, 0.02 * counted) << west << " " << east;
    }
}

TEST_F(ShapesTest, AMeridianThroughTheAntipodeBreaksThere)
{
    const geo::Position anti = projection_.Antipode();
    std::vector<geo::Position> meridian;
    for (double lat = -80; lat <= 80; lat += 1)
        meridian.push_back({anti.lon, lat});
    const auto pieces = shaper_.Line(meridian);
    ASSERT_EQ(pieces.size(), 2U);
    for (const auto &piece : pieces)
        for (const map::Xy point : piece)
            EXPECT_LE(map::RadiusOf(point), projection_.RimKm() - map::kCapKm + 1e-6);
}

} // namespace
