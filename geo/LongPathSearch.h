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

// Near antipodes many geodesics from FROM reach TO. These are the ones
// leaving more than 90 degrees from the short path's bearing azi1, of
// length about the short path's s12, each found where a geodesic's closest
// pass to TO changes the side it passes on, to well under a millimetre in
// bearing: the nearest to the short path turned round comes first. A
// bracketed search, because Newton there can end on the short path itself.
std::vector<LengthStart> CrossingsOtherWayRound(Position from, Position to, double azi1, double s12);

} // namespace geo
