// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geo/Position.h"

#include <array>
#include <cstddef>
#include <string_view>

// Maidenhead locators of 2 to 12 characters: field (letters A-R), square
// (digits), sub-square (letters A-X), then, as ADIF's GRIDSQUARE_EXT
// continues the six, extended square (digits), extended sub-square (letters
// A-X) and a last pair of digits.

namespace geo {

// A well-formed locator in capitals.
class Locator {
public:
    // 2, 4, 6, 8, 10 or 12 characters in either case; InputError naming the
    // length or the position (from 1) of the first bad character otherwise.
    static Locator Read(std::string_view text);

    std::string_view View() const { return {chars_.data(), length_}; }
    std::size_t Length() const { return length_; }

private:
    Locator() = default;

    std::array<char, 12> chars_{};
    std::size_t length_ = 0;
};

// South-west corner of the cell; for 2, 4 and 6 characters bit for bit the
// window's own decoder (core::LocatorToLongitude/LocatorToLatitude).
Position SouthWest(const Locator &locator);

// Middle of the cell of the locator's own length.
Position Centre(const Locator &locator);

// The window's six-character locator (minutes rounded first,
// core::GeoToLocator); its first 2 or 4 characters are the window's field
// and square. A position that rounds onto 180° E or 90° N lies in the last
// field, square and sub-square of that axis rather than beyond it. The
// position must be in range (-180...180, -90...90).
std::string WindowLocator(Position position);

// The cell, of 2 to 12 characters, that holds the exact value of the
// position: no rounding, a position on an edge belongs to the cell
// north-east of it, 180° E and 90° N to the last one. In range only.
std::string ExactLocator(Position position, std::size_t length);

} // namespace geo
