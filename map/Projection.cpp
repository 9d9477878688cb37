// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "map/Projection.h"

#include <GeographicLib/Geodesic.hpp>

#include <cmath>
#include <numbers>

namespace map {

namespace {

// Turns positions into km east and north of home, with GeographicLib working in metres, and
// converts points of that plane to and from bearing and distance.
constexpr double kMetresPerKm = 1000;
constexpr double kDegree = std::numbers::pi / 180;

} // namespace

Projection::Projection(geo::Position home) : home_(home), projection_(GeographicLib::Geodesic::WGS84())
{
    const geo::Position antipode = Antipode();
    double metres = 0;
    GeographicLib::Geodesic::WGS84().Inverse(home.lat, home.lon, antipode.lat, antipode.lon, metres);
    rimKm_ = metres / kMetresPerKm;
}

Xy Projection::Forward(geo::Position position) const
{
    double x = 0;
    double y = 0;
    double azimuth = 0;
    double scale = 0;
    projection_.Forward(home_.lat, home_.lon, position.lat, position.lon, x, y, azimuth, scale);
    return {x / kMetresPerKm, y / kMetresPerKm};
}

Xy Along(double az, double km)
{
    return {km * std::sin(az * kDegree), km * std::cos(az * kDegree)};
}

double BearingOf(Xy point)
{
    // With x before y the angle starts at north and grows clockwise. A point due west, x -1 and y
    // 0, gives -90 and so 270; the centre itself gives 0.
    const double degrees = std::atan2(point.x, point.y) / kDegree;
    return degrees < 0 ? degrees + 360 : degrees;
}

double RadiusOf(Xy point)
{
    return std::hypot(point.x, point.y);
}

} // namespace map
