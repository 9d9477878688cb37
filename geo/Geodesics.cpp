// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geo/Geodesics.h"

#include "geo/LongPathSearch.h"
#include "geo/LongPathStart.h"

#include <GeographicLib/Ellipsoid.hpp>
#include <GeographicLib/Geocentric.hpp>
#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/LocalCartesian.hpp>
#include <GeographicLib/Math.hpp>

#include <cmath>

using GeographicLib::Geodesic;

namespace geo {

namespace {

constexpr double kMetresPerKm = 1000;
constexpr double kIaruKmPerDegree = 111.2;
// Newton stops once the end lies this close to TO: the promise of the long
// path is a geodesic that ends on TO within a millimetre, and its km is
// written with the digits that read back the same double, not as a claim of
// nanometres. The answer is always an end that was computed and measured,
// never one a step predicts: near the poles or a conjugate point the next
// miss can be far larger than Newton's squaring suggests.
constexpr double kLongPathToleranceMetres = 1e-3;
constexpr int kLongPathSteps = 30;
// A root of the series this far from the short path turned round is some
// other geodesic to TO: one that winds on past TO, or one of the many that
// take about one circuit between near points, or near antipodes. Newton from
// the short path turned round keeps closer to it there.
constexpr double kFarFromTurnedRoundDegrees = 45;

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
    return from.lat == to.lat && (GeographicLib::Math::AngDiff(from.lon, to.lon) == 0 || std::fabs(from.lat) == 90);
}

// Both on one meridian's ellipse (or one at a pole): that ellipse is a closed
// geodesic, so the long path is its rest. Newton would wander here, where a
// geodesic that grazes a pole ends far from where the meridian does.
bool OnOneMeridian(Position from, Position to)
{
    const double lon12 = std::fabs(GeographicLib::Math::AngDiff(from.lon, to.lon));
    return lon12 == 0 || lon12 == 180 || std::fabs(from.lat) == 90 || std::fabs(to.lat) == 90;
}

bool Antipodal(Position from, Position to)
{
    const double lon12 = GeographicLib::Math::AngDiff(from.lon, to.lon);
    return from.lat == -to.lat && (std::fabs(lon12) == 180 || std::fabs(from.lat) == 90);
}

// Where a geodesic from FROM ends, and what Newton needs there.
struct End {
    double lat = 0, lon = 0, az = 0, m12 = 0;
};

// Newton steps on the initial bearing and the length, from the end of the
// geodesic toward TO: the along-track miss changes the length, the
// cross-track miss over the reduced length turns the bearing. The miss is
// measured in TO's local east-north frame, exact enough at any distance
// for the step and to well under a micrometre at the end.
std::optional<LongPath> LongPathFrom(const Geodesic &earth, Position from, Position to, double az, double length,
                                     End end)
{
    const GeographicLib::LocalCartesian frame(to.lat, to.lon, 0, GeographicLib::Geocentric::WGS84());
    for (int step = 0;; ++step) {
        double east = 0, north = 0, up = 0;
        frame.Forward(end.lat, end.lon, 0, east, north, up);
        if (east * east + north * north + up * up < kLongPathToleranceMetres * kLongPathToleranceMetres)
            return LongPath{length / kMetresPerKm, Bearing(az)};
        if (step == kLongPathSteps || end.m12 == 0)
            return std::nullopt;
        double sine = 0, cosine = 0;
        GeographicLib::Math::sincosd(end.az, sine, cosine);
        length -= east * sine + north * cosine;
        az -= (east * cosine - north * sine) / end.m12 / GeographicLib::Math::degree();
        earth.Direct(from.lat, from.lon, az, length, end.lat, end.lon, end.az, end.m12);
    }
}

// A long path is where the beam turns the other way. Near antipodes many
// geodesics reach TO, and Newton can end on the short path itself or on one
// that leaves across it: neither is a long path.
bool LeavesTheOtherWay(const std::optional<LongPath> &path, double s12, double azi1)
{
    return path && std::fabs(GeographicLib::Math::AngDiff(azi1, path->az)) > 90 && path->km >= s12 / kMetresPerKm;
}

std::optional<LongPath> NewtonFrom(const Geodesic &earth, Position from, Position to, LengthStart start)
{
    End end;
    earth.Direct(from.lat, from.lon, start.az, start.length, end.lat, end.lon, end.az, end.m12);
    return LongPathFrom(earth, from, to, start.az, start.length, end);
}

// Newton starts from Vincenty's long path, which mostly ends on TO already;
// where his series has none, or only one far from the other way round, from
// the short path turned round, its length the great ellipse's less the
// short path. Where neither ends on a long path, as near antipodes, from
// each geodesic that a search finds through TO the other way round.
std::optional<LongPath> LongPathBetween(const Geodesic &earth, Position from, Position to, double s12, double azi1)
{
    const auto series = LongPathStart(from, to);
    if (series && std::fabs(GeographicLib::Math::AngDiff(azi1 + 180, series->az)) < kFarFromTurnedRoundDegrees) {
        End end;
        double length = 0;
        earth.ArcDirect(from.lat, from.lon, series->az, series->arc, end.lat, end.lon, end.az, length, end.m12);
        if (auto path = LongPathFrom(earth, from, to, series->az, length, end); LeavesTheOtherWay(path, s12, azi1))
            return path;
    }
    const double greatEllipse = 2 * GeographicLib::Math::pi() * earth.EquatorialRadius() * (1 - earth.Flattening() / 2);
    if (auto path = NewtonFrom(earth, from, to, {azi1 + 180, greatEllipse - s12}); LeavesTheOtherWay(path, s12, azi1))
        return path;
    for (const LengthStart crossing : CrossingsOtherWayRound(from, to, azi1, s12))
        if (auto path = NewtonFrom(earth, from, to, crossing); LeavesTheOtherWay(path, s12, azi1))
            return path;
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
    // One point written twice is no distance at all; where the library
    // rounds with fused multiply-adds (arm64, ppc64el) its inverse leaves
    // a tenth of a nanometre.
    if (Identical(from, to))
        return Paths{0, std::nullopt, std::nullopt};
    Paths paths{shortest.s12 / kMetresPerKm, std::nullopt, std::nullopt};
    if (!Antipodal(from, to))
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
    if (OnOneMeridian(from, to)) {
        const double meridian = 4 * GeographicLib::Ellipsoid::WGS84().QuarterMeridian();
        paths.longPath = LongPath{(meridian - shortest.s12) / kMetresPerKm, Bearing(shortest.azi1 + 180)};
        return paths;
    }
    paths.longPath = LongPathBetween(Geodesic::WGS84(), from, to, shortest.s12, shortest.azi1);
    return paths;
}

ContestPaths IaruPaths(Position from, Position to)
{
    // The arc in degrees does not depend on the sphere's radius, so the unit
    // sphere serves; the contest's km are that arc times 111.2.
    static const Geodesic sphere(1, 0);
    double azi1 = 0, azi2 = 0;
    // Asked for the bearings only, GeographicLib leaves the length on the
    // sphere uncomputed and returns the arc.
    const double arc = sphere.Inverse(from.lat, from.lon, to.lat, to.lon, azi1, azi2);
    const double km = arc * kIaruKmPerDegree;
    ContestPaths contest{{km, std::nullopt, std::nullopt}, static_cast<long long>(std::trunc(km)) + 1};
    if (Identical(from, to) || Antipodal(from, to))
        return contest;
    contest.paths.bearings = Bearings{Bearing(azi1), Bearing(azi2 + 180)};
    contest.paths.longPath = LongPath{360 * kIaruKmPerDegree - km, Bearing(azi1 + 180)};
    return contest;
}

} // namespace geo
