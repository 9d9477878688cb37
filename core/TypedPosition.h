// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/Extended.h"

namespace core {
inline namespace LOCATOR_ARITHMETIC {

// Whether a typed position is read for the distance from home, which adds
// kDistanceShift to both coordinates, or as it stands.
enum class Reading { AsTyped, ShiftedForDistance };

// degrees + minutes / 60 as a typed position is read: the degrees are
// already stored as a double, the quotient and the sum (and the shift, added
// last) are formed in extended precision and rounded once. Minutes carry the
// sign of their degrees. FloatOverflow when the sum does not fit a double.
double WithMinutes(rt::Extended minutes, double degrees, Reading reading);

// Minutes and seconds as one count of minutes, the seconds a further
// sixtieth, in extended precision; seconds carry the sign of their minutes.
rt::Extended MinutesAndSeconds(rt::Extended minutes, rt::Extended seconds);

// Whole minutes of a decoded coordinate as its panel shows them: the
// fraction toward zero times 60, stored, then rounded with an exact half to
// the even neighbour; negative or zero for a negative coordinate.
double WholeMinutesOf(double degrees);

// The whole kilometres that "Entfernung" shows: DistanceKm cut toward zero.
// The typed position must have been read ShiftedForDistance.
double WholeKmFromHome(double homeL, double homeB, double geoL, double geoB);

} // namespace LOCATOR_ARITHMETIC
} // namespace core
