// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Geodesics.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/GeodesicLine.hpp>
#include <GeographicLib/Math.hpp>

#include <cmath>

using GeographicLib::Geodesic;
using GeographicLib::GeodesicLine;

namespace cli {

namespace {

constexpr double kMetresPerKm = 1000;
constexpr double kIaruKmPerDegree = 111.2;
// Newton stops once the end lies this close to TO; it halves the distance
// many times over per step, so a few steps suffice from anywhere it converges.
constexpr double kLongPathToleranceMetres = 1e-6;
constexpr int kLongPathSteps = 30;

double Bearing(double azimuth)
{
    double bearing = GeographicLib::Math::AngNormalize(azimuth);
    if (bearing < 0)
        bearing += 360;
    // -0 and -tiny+360 both mean north.
    return bearing >= 360 || bearing == 0 ? 0 : bearing;
}

bool Identical(Position from, Position to)
{
    return from.lat == to.lat && (from.lon == to.lon || std::fabs(from.lat) == 90);
}

bool Antipodal(Position from, Position to)
{
    const double lon12 = GeographicLib::Math::AngDiff(from.lon, to.lon);
    return from.lat == -to.lat && (std::fabs(lon12) == 180 || std::fabs(from.lat) == 90);
}

// From the end of the line at `length`, one Newton step toward TO: the
// along-track miss changes the length, the cross-track miss over the
// reduced length turns the initial bearing.
std::optional<LongPath> LongPathFrom(const Geodesic &earth, Position from, Position to, double az, double length)
{
    for (int step = 0; step < kLongPathSteps; ++step) {
        const GeodesicLine line =
            earth.Line(from.lat, from.lon, az, Geodesic::STANDARD | Geodesic::DISTANCE_IN | Geodesic::REDUCEDLENGTH);
        double lat = 0, lon = 0, azEnd = 0, m12 = 0;
        line.Position(length, lat, lon, azEnd, m12);
        double miss = 0, azMiss = 0, azAtTo = 0;
        earth.Inverse(lat, lon, to.lat, to.lon, miss, azMiss, azAtTo);
        if (miss < kLongPathToleranceMetres)
            return LongPath{length / kMetresPerKm, Bearing(az)};
        if (m12 == 0)
            return std::nullopt;
        const double turn = GeographicLib::Math::AngDiff(azEnd, azMiss) * GeographicLib::Math::degree();
        length += miss * std::cos(turn);
        az += miss * std::sin(turn) / m12 / GeographicLib::Math::degree();
    }
    return std::nullopt;
}

// GeographicLib's inverse problem on WGS84: metres and degrees.
struct Inverse {
    double s12 = 0, azi1 = 0, azi2 = 0;
};

Inverse Shortest(Position from, Position to)
{
    Inverse inverse;
    Geodesic::WGS84().Inverse(from.lat, from.lon, to.lat, to.lon, inverse.s12, inverse.azi1, inverse.azi2);
    return inverse;
}

Paths ShortPaths(Position from, Position to, const Inverse &shortest)
{
    Paths paths{shortest.s12 / kMetresPerKm, std::nullopt, std::nullopt};
    if (!Identical(from, to) && !Antipodal(from, to))
        paths.bearings = Bearings{Bearing(shortest.azi1), Bearing(shortest.azi2 + 180)};
    return paths;
}

} // namespace

Paths Wgs84ShortPath(Position from, Position to)
{
    return ShortPaths(from, to, Shortest(from, to));
}

Paths Wgs84Paths(Position from, Position to)
{
    const Inverse shortest = Shortest(from, to);
    Paths paths = ShortPaths(from, to, shortest);
    if (!paths.bearings)
        return paths;
    // The other way round: the great ellipse's length less the short path.
    const Geodesic &earth = Geodesic::WGS84();
    const double circumference =
        2 * GeographicLib::Math::pi() * earth.EquatorialRadius() * (1 - earth.Flattening() / 2);
    paths.longPath = LongPathFrom(earth, from, to, shortest.azi1 + 180, circumference - shortest.s12);
    return paths;
}

Position Wgs84End(Position from, double az, double km)
{
    double lat = 0, lon = 0;
    Geodesic::WGS84().Direct(from.lat, from.lon, az, km * kMetresPerKm, lat, lon);
    return {lon, lat};
}

ContestPaths IaruPaths(Position from, Position to)
{
    // A sphere of any radius: only the arc in degrees is used.
    static const Geodesic sphere(kIaruKmPerDegree * kMetresPerKm / GeographicLib::Math::degree(), 0);
    double s12 = 0, azi1 = 0, azi2 = 0;
    const double arc = sphere.Inverse(from.lat, from.lon, to.lat, to.lon, s12, azi1, azi2);
    const double km = arc * kIaruKmPerDegree;
    ContestPaths contest{{km, std::nullopt, std::nullopt}, static_cast<long long>(std::trunc(km)) + 1};
    if (Identical(from, to) || Antipodal(from, to))
        return contest;
    contest.paths.bearings = Bearings{Bearing(azi1), Bearing(azi2 + 180)};
    contest.paths.longPath = LongPath{360 * kIaruKmPerDegree - km, Bearing(azi1 + 180)};
    return contest;
}

} // namespace cli
