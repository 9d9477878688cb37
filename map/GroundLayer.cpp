// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "map/Layers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace map {

namespace {

constexpr Colour kLand{0.86, 0.90, 0.76};
constexpr Colour kWater{0.70, 0.82, 0.92};
constexpr Colour kCoast{0.45, 0.55, 0.60};
constexpr Colour kBorder{0.60, 0.40, 0.55};
constexpr double kCoastPx = 0.5;
constexpr double kBorderPx = 0.6;

// Whether the ring may be on the map: a point of it within the radius, a
// little over, of home on a sphere of the earth's mean radius, or home within
// its bounds, where the map may lie inside it whole.
bool MayShow(const GroundRing &ring, const Projection &projection, double radiusKm)
{
    constexpr double kMarginKm = 200;
    constexpr double kKmPerDegree = 111.2;
    constexpr double kDegree = std::numbers::pi / 180;
    const geo::Position home = projection.Home();
    const double reach = std::cos((radiusKm + kMarginKm) / kKmPerDegree * kDegree);
    double south = 90;
    double north = -90;
    double west = 180;
    double east = -180;
    for (const geo::Position &p : ring.points) {
        const double cosine =
            std::sin(home.lat * kDegree) * std::sin(p.lat * kDegree) +
            std::cos(home.lat * kDegree) * std::cos(p.lat * kDegree) * std::cos((p.lon - home.lon) * kDegree);
        if (cosine >= reach)
            return true;
        south = std::min(south, p.lat);
        north = std::max(north, p.lat);
        west = std::min(west, p.lon);
        east = std::max(east, p.lon);
    }
    return home.lat >= south && home.lat <= north && home.lon >= west && home.lon <= east;
}

} // namespace

void AddGround(const Layout &layout, const Ground &ground)
{
    const double radiusKm = layout.scene.radiusKm;
    const bool whole = radiusKm >= layout.projection.RimKm() / 2;
    for (const GroundRing &ring : ground.rings) {
        if (!whole && !MayShow(ring, layout.projection, radiusKm))
            continue;
        std::vector<Polyline> curves = layout.shaper.Region(ring.points);
        if (curves.empty())
            continue;
        layout.scene.items.emplace_back(Area{curves, ring.level % 2 == 1 ? kLand : kWater});
        layout.scene.items.emplace_back(Lines{std::move(curves), kCoast, kCoastPx, true});
    }
    std::vector<Polyline> borders;
    for (const auto &border : ground.borders)
        for (Polyline &piece : layout.shaper.Line(border))
            borders.push_back(std::move(piece));
    layout.scene.items.emplace_back(Lines{std::move(borders), kBorder, kBorderPx});
}

} // namespace map
