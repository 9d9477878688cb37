// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/Extended.h"

namespace core {
inline namespace LOCATOR_ARITHMETIC {

struct SineCosine {
    double sine;
    double cosine;
};

// Sine and cosine of an angle in degrees, divided by the fixed 57.29577951
// degrees per radian (not 180/pi) in extended precision; one reduction for
// both, which is what the distance needs of every angle.
SineCosine SinCosDeg(double degrees);

inline double SinDeg(double degrees)
{
    return SinCosDeg(degrees).sine;
}

inline double CosDeg(double degrees)
{
    return SinCosDeg(degrees).cosine;
}

// Distance in kilometres on the reference ellipsoid (a = 6378.14 km,
// f = 0.003352813178) by Andoyer's formula, not yet cut to whole kilometres.
// Symmetric in the two points; 0 where they coincide or lie so close that
// the half-difference terms underflow to zero. Errors of the checked
// arithmetic pass on (a divisor that becomes 0 for absurd arguments).
double DistanceKm(double homeL, double homeB, double posL, double posB);

} // namespace LOCATOR_ARITHMETIC
} // namespace core
