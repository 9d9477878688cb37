// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Random.h"
#include "twin/Subject.h"

#include <string>

// Generated inputs, each drawn from one edge class or from the plain range.
namespace twin {

// A coordinate within +-range or beyond it: halves and whole minutes
// around their rounding, minutes rounding to 60, sub-square edges, whole
// degrees, 2^63 and its neighbours, subnormals, +-0, infinities, NaNs.
double Coordinate(Random &random, double range);

// Six to eight characters, mostly as locators are written, some of them
// any byte; now and then shorter.
std::string LocatorText(Random &random);

// A number as typed: the grammar's parts with either separator, the
// exponent's ends, decimals on and beside the halfway point between two
// extended values, and junk.
std::string NumberText(Random &random);

// Any extended value: random layouts, unnormals, subnormals, the ends of
// the range, the edges of fixed notation, ties at the 15th digit.
Bits ExtendedValue(Random &random);

// Minutes or seconds as a typed position has them, or any extended value.
Bits Minutes(Random &random);

struct Points {
    double homeL;
    double homeB;
    double posL;
    double posB;
};

// Two points: anywhere, near-antipodal, nearly the same, at the poles and
// the date line, on the degree grid, or absurd.
Points DistancePoints(Random &random);

Bits BitsOf(long double value);

} // namespace twin
