// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Sine and cosine of an angle in degrees, divided by the fixed 57.29577951
// degrees per radian (not 180/pi) in extended precision.
double SinDeg(double degrees);
double CosDeg(double degrees);

// Distance in kilometres on the reference ellipsoid (a = 6378.14 km,
// f = 0.003352813178) by Andoyer's formula, not yet cut to whole kilometres.
// Symmetric in the two points; 0 where they coincide or lie so close that
// the half-difference terms underflow to zero. Errors of the checked
// arithmetic pass on (a divisor that becomes 0 for absurd arguments).
double DistanceKm(double homeL, double homeB, double posL, double posB);
