// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geo/Position.h"

#include <optional>

namespace geo {

// A geodesic on WGS84 given by its initial bearing and its arc on the
// auxiliary sphere, both in degrees, as GeographicLib's ArcDirect takes it.
struct ArcStart {
    double az;
    double arc;
};

// The long path between two points on different meridians, from Vincenty's
// series for the longitude (Survey Review 23, 1975) on the branch that sweeps
// the other way round: its end lies within a fraction of a millimetre of TO
// for nearly every pair. For short paths running east or west, and on the
// equator, that branch takes about one circuit of the auxiliary sphere or
// more. Nothing where the series finds no longitude that it gives back, as
// for two in a million random pairs, each close to one circuit.
std::optional<ArcStart> LongPathStart(Position from, Position to);

} // namespace geo
