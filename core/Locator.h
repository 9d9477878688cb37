// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/Extended.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Six-character Maidenhead locators: field (20° x 10°), square (2° x 1°) and
// sub-square (5' x 2.5'), longitude first in each pair.

namespace core {
inline namespace LOCATOR_ARITHMETIC {

// A length byte and room for six single-byte characters.
struct LocatorBuffer {
    std::uint8_t length = 0;
    std::array<char, 6> chars{};

    // Copies the first six characters at most; positions beyond a shorter
    // text keep what they held.
    void Assign(std::string_view text);
    std::string_view View() const { return {chars.data(), length}; }
};

// Locator of the position rounded to whole minutes (an exact half minute
// upward); minutes carry the sign of their degrees. No range is checked or
// clamped: 180° E gives "S" in the first position. The result is built in
// `result` and returned as a copy. InvalidOperation for a coordinate outside
// [-2^63, 2^63), with `result` holding "AA00AA"; also for a latitude so near
// 2^63 that its digit step leaves 64 bits, after the field letters are
// written.
std::string GeoToLocator(double longitude, double latitude, LocatorBuffer &result);

// West edge and south edge of the locator's sub-square, together its
// south-west corner. Nothing is validated: a non-digit in a digit position
// counts as 0, letters count by their code (lower case lands far outside the
// range). Of a text shorter than six characters the missing letters read as
// "A" and the missing digits as "0", so "JO61" is the corner of square JO61.
double LocatorToLongitude(std::string_view locator);
double LocatorToLatitude(std::string_view locator);

} // namespace LOCATOR_ARITHMETIC
} // namespace core
