// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geo/LongPathSearch.h"

#include <GeographicLib/Geocentric.hpp>
#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/LocalCartesian.hpp>
#include <GeographicLib/Math.hpp>

#include <algorithm>
#include <cmath>

using GeographicLib::Math;

namespace geo {

namespace {

// Five degrees a sample: near antipodes the geodesics that reach TO leave
// tens of degrees apart, so no two of them fall between one pair.
constexpr int kSamples = 36;
// The closest pass is found in a few steps along the track; the bisection
// stops at a bearing within 1e-12 degrees, nanometres at TO.
constexpr int kAlongSteps = 8;
constexpr double kAlongToleranceMetres = 1e-3;
constexpr double kBearingToleranceDegrees = 1e-12;

// Where the geodesic leaving FROM with bearing az passes closest to TO, from
// a length near it, and how far to its right TO lies there (negative: left).
struct Pass {
    double length = 0, side = 0;
};

class Search {
public:
    Search(Position from, Position to)
        : earth_(GeographicLib::Geodesic::WGS84()), frame_(to.lat, to.lon, 0, GeographicLib::Geocentric::WGS84()),
          from_(from)
    {
    }

    Pass Closest(double az, double length) const
    {
        Pass pass{length, 0};
        for (int step = 0; step < kAlongSteps; ++step) {
            double lat = 0, lon = 0, endAz = 0, east = 0, north = 0, up = 0, sine = 0, cosine = 0;
            earth_.Direct(from_.lat, from_.lon, az, pass.length, lat, lon, endAz);
            frame_.Forward(lat, lon, 0, east, north, up);
            Math::sincosd(endAz, sine, cosine);
            const double along = east * sine + north * cosine;
            pass.side = north * sine - east * cosine;
            pass.length -= along;
            if (std::fabs(along) < kAlongToleranceMetres)
                break;
        }
        return pass;
    }

    // Bisection between two bearings whose passes lie on either side of TO.
    LengthStart Crossing(double lowAz, Pass low, double highAz) const
    {
        while (highAz - lowAz > kBearingToleranceDegrees) {
            const double midAz = (lowAz + highAz) / 2;
            if (midAz == lowAz || midAz == highAz)
                break;
            const Pass mid = Closest(midAz, low.length);
            if ((mid.side < 0) == (low.side < 0)) {
                lowAz = midAz;
                low = mid;
            } else {
                highAz = midAz;
            }
        }
        return LengthStart{lowAz, low.length};
    }

private:
    const GeographicLib::Geodesic &earth_;
    GeographicLib::LocalCartesian frame_;
    Position from_;
};

} // namespace

std::vector<LengthStart> CrossingsOtherWayRound(Position from, Position to, double azi1, double s12)
{
    const Search search(from, to);
    std::vector<LengthStart> crossings;
    double lowAz = azi1 + 90;
    Pass low = search.Closest(lowAz, s12);
    for (int sample = 1; sample <= kSamples; ++sample) {
        const double highAz = azi1 + 90 + 180.0 * sample / kSamples;
        const Pass high = search.Closest(highAz, low.length);
        if ((low.side < 0) != (high.side < 0))
            crossings.push_back(search.Crossing(lowAz, low, highAz));
        lowAz = highAz;
        low = high;
    }
    std::ranges::sort(crossings, {},
                      [azi1](const LengthStart &start) { return std::fabs(Math::AngDiff(azi1 + 180, start.az)); });
    return crossings;
}

} // namespace geo
