// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geo/Position.h"

#include <vector>

namespace geo {

// A geodesic on WGS84 given by its initial bearing in degrees and its length
// in metres, as GeographicLib's Direct takes it.
struct LengthStart {
    double az;
    double length;
};

// Near antipodes many geodesics from FROM reach TO. These are starts of the
// ones that leave more than 90 degrees from the short path's bearing azi1,
// of about the short path's length s12: each where the side on which a
// geodesic passes TO changes between two bearings, bisected to 1e-12
// degrees, for Newton to finish; the nearest to the short path turned round
// comes first. A bracketed search, because Newton alone there can end on
// the short path itself.
std::vector<LengthStart> CrossingsOtherWayRound(Position from, Position to, double azi1, double s12);

} // namespace geo
