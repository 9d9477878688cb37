// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geo/Position.h"

#include <optional>

// Paths between two positions on the WGS84 ellipsoid, by GeographicLib's
// geodesics, and on the sphere of the IARU Region 1 contest rule. Bearings
// are degrees clockwise from north, 0 <= bearing < 360.

namespace geo {

struct Bearings {
    double az;  // initial bearing at FROM
    double baz; // bearing at TO back to FROM
};

struct LongPath {
    double km;
    double az; // initial bearing at FROM
};

struct Paths {
    double km; // short path
    // Absent where no one direction can be told: identical or antipodal points.
    std::optional<Bearings> bearings;
    // Absent where it cannot be told apart from the short path (identical or
    // antipodal points) or where no geodesic the other way round was found:
    // one that leaves more than 90 degrees from the short path's bearing and
    // is no shorter.
    std::optional<LongPath> longPath;
};

// The shortest geodesic on WGS84 and the one that leaves FROM the other way
// round and still ends on TO, within a millimetre, found by Newton steps on
// its initial bearing and length, near antipodes from a bracketed search;
// for two points on one meridian (or at a pole) it is the rest of the
// meridian's ellipse.
Paths Wgs84Paths(Position from, Position to);

// The same without the long path, which costs about as much again.
Paths Wgs84ShortPath(Position from, Position to);

// IARU Region 1: the great-circle arc between the two positions in degrees
// times 111.2 km; the long path is the rest of the great circle.
struct ContestPaths {
    Paths paths;
    long long points; // whole km cut off, plus one
};
ContestPaths IaruPaths(Position from, Position to);

} // namespace geo
