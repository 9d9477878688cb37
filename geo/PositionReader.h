// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/TypedPosition.h"
#include "geo/LocatorCells.h"
#include "geo/Position.h"

#include <optional>
#include <span>
#include <string_view>

// Positions as people and files write them. One coordinate is a decimal
// number or degrees:minutes[:seconds], optionally with one hemisphere letter
// (N, S, E, W, either case, before or after the number) that fixes its axis
// and sign; a leading sign and a letter do not go together. Each part is
// read by the window's number reader, and the parts are combined as the
// window combines its degree and minute fields (core::WithMinutes), seconds
// a further sixtieth. A sign belongs to every part: "-12:30" is 12° 30' W.
// A decimal number alone can instead be read as the double nearest to it.

namespace geo {

struct Notation {
    bool latitudeFirst = false;  // without letters: latitude, then longitude
    char decimalSeparator = '.'; // ',' with --comma; the other one is refused
    // A decimal number as the double nearest to it, as strtod and GeodSolve
    // read it; otherwise as the window reads it, to 80 bits and then to double.
    bool nearestDouble = false;
};

// Two coordinates. With letters the order is free; without, longitude comes
// first unless notation says otherwise. InputError for anything that is not
// a finite number, minutes or seconds of 60 or more, a longitude outside
// -180...180 or a latitude outside -90...90.
Position ReadPosition(std::string_view first, std::string_view second, const Notation &notation,
                      core::Reading reading = core::Reading::AsTyped);

// A locator or a position, as FROM and TO of a distance are given.
struct Point {
    Position position; // as read; for a locator its centre
    std::optional<Locator> locator;
};

// Reads one point from fields[next...], a locator (one field that begins
// with two letters) or a position (two fields), and moves next past it; FieldCountError when fields run out.
Point ReadPoint(std::span<const std::string_view> fields, std::size_t &next, const Notation &notation,
                core::Reading reading = core::Reading::AsTyped);

} // namespace geo
