// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geo/Position.h"

#include <chrono>

namespace map {

// Where the sun stands overhead at a time (UTC): its declination is the
// latitude, and the longitude where it is apparent noon. By NOAA's solar
// calculator (its "General Solar Position" equations, after Jean Meeus,
// Astronomical Algorithms, 1991), good to about 0.01 degrees from 1901 to
// 2099; UTC is taken for dynamical time, which moves the sun by less than
// 0.001 degrees.
geo::Position SubsolarPoint(std::chrono::sys_seconds time);

} // namespace map
