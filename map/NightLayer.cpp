// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "map/Layers.h"
#include "map/Sun.h"

#include <cmath>
#include <numbers>

namespace map {

namespace {

constexpr Colour kNight{0.05, 0.05, 0.25, 0.35};
constexpr Colour kTerminator{0.9, 0.55, 0.1};
constexpr double kTerminatorPx = 1.2;
constexpr int kTerminatorPoints = 720;
constexpr double kDegree = std::numbers::pi / 180;

// The great circle 90 degrees from the subsolar point on the sphere, turned
// with the night on its left: bearings from the sun's point that grow turn
// clockwise round it.
std::vector<geo::Position> Terminator(geo::Position sun)
{
    std::vector<geo::Position> ring;
    const double lat = sun.lat * kDegree;
    for (int i = 0; i < kTerminatorPoints; ++i) {
        const double bearing = 2 * std::numbers::pi * i / kTerminatorPoints;
        // 90 degrees along the bearing: cos of the distance is 0, sin is 1.
        const double pointLat = std::asin(std::cos(lat) * std::cos(bearing));
        const double lon =
            sun.lon * kDegree + std::atan2(std::sin(bearing) * std::cos(lat), -std::sin(lat) * std::sin(pointLat));
        ring.push_back({std::remainder(lon / kDegree, 360.0), pointLat / kDegree});
    }
    return ring;
}

} // namespace

void AddNight(const Layout &layout)
{
    const std::vector<geo::Position> ring = Terminator(SubsolarPoint(*layout.request.greyline));
    layout.scene.items.emplace_back(Area{layout.shaper.Region(ring), kNight});
    std::vector<geo::Position> closed = ring;
    closed.push_back(ring.front());
    layout.scene.items.emplace_back(Lines{layout.shaper.Line(closed), kTerminator, kTerminatorPx});
}

} // namespace map
