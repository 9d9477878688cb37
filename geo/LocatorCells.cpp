// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geo/LocatorCells.h"

#include "core/Locator.h"
#include "geo/Characters.h"
#include "geo/Errors.h"
#include "geo/Messages.h"
#include "runtime/CheckedMath.h"
#include "runtime/X87Clones.h"

#include <cstdint>

namespace geo {

namespace {

// Both axes count 10,368,000 cells of the finest level: 1/28800° of
// longitude, 1/57600° of latitude. Each pair of characters divides its
// parent cell by its radix, so a cell of any length is an index into this grid.
constexpr std::int64_t kFinestCells = 10368000;
constexpr std::array<std::int64_t, 6> kRadix{18, 10, 24, 10, 24, 10};
constexpr std::array<char, 6> kFirst{'A', '0', 'A', '0', 'A', '0'};

struct Axis {
    std::int64_t cellsPerDegree;
    std::int64_t origin;
    std::size_t offset; // 0 for longitude, 1 for latitude
};

constexpr Axis kLongitude{.cellsPerDegree = 28800, .origin = 180, .offset = 0};
constexpr Axis kLatitude{.cellsPerDegree = 57600, .origin = 90, .offset = 1};

// Finest cells in one cell of each pair (0 = field), as a table: every
// locator of a batch reads it twice per pair.
constexpr std::array<std::int64_t, 6> kCellsPerStep = [] {
    std::array<std::int64_t, 6> cells{};
    std::int64_t size = kFinestCells;
    for (std::size_t pair = 0; pair < cells.size(); ++pair) {
        size /= kRadix[pair];
        cells[pair] = size;
    }
    return cells;
}();
static_assert(kCellsPerStep.back() == 1);

bool Fits(char c, std::size_t pair)
{
    const char upper = AsciiUpper(c);
    return upper >= kFirst[pair] && upper < kFirst[pair] + kRadix[pair];
}

// The south-west finest cell of the locator on one axis, and the cell's size.
struct Span {
    std::int64_t first;
    std::int64_t size;
};

Span SpanOf(std::string_view locator, const Axis &axis)
{
    Span span{0, kFinestCells};
    for (std::size_t pair = 0; 2 * pair + axis.offset < locator.size(); ++pair) {
        span.size = kCellsPerStep[pair];
        span.first += (locator[2 * pair + axis.offset] - kFirst[pair]) * span.size;
    }
    return span;
}

// numerator / denominator degrees from the axis's origin: one division of
// two integers that a double holds exactly, so the quotient is the exact
// value rounded once.
double Degrees(std::int64_t numerator, std::int64_t denominator, const Axis &axis)
{
    return static_cast<double>(numerator - axis.origin * denominator) / static_cast<double>(denominator);
}

// floor((value + origin) * cellsPerDegree), exactly: cellsPerDegree is 225
// times a power of two, so a double's 53 bits times it need 61, which the
// extended type's 64 hold; the origin is added as an integer afterwards, so no
// rounding of the sum can move a value across a cell edge.
std::int64_t FinestCell(double value, const Axis &axis)
{
    const std::int64_t index =
        rt::Floor(static_cast<rt::Extended>(value) * axis.cellsPerDegree) + axis.origin * axis.cellsPerDegree;
    return index < kFinestCells ? index : kFinestCells - 1;
}

} // namespace

Locator Locator::Read(std::string_view text)
{
    // Counted in characters; the first byte that is not ASCII fits no place,
    // so the bytes before it are as many as the characters.
    const std::size_t length = CharacterCount(text);
    if (length < 2 || length > 12 || length % 2 != 0)
        throw InputError(Message::BadLocatorLength(text));
    Locator locator;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!Fits(text[i], i / 2))
            throw InputError(Message::BadLocatorCharacter(text, i + 1));
        const char c = text[i];
        locator.chars_[i] = AsciiUpper(c);
    }
    locator.length_ = text.size();
    return locator;
}

Position SouthWest(const Locator &locator)
{
    const Span lon = SpanOf(locator.View(), kLongitude);
    const Span lat = SpanOf(locator.View(), kLatitude);
    return {Degrees(lon.first, kLongitude.cellsPerDegree, kLongitude),
            Degrees(lat.first, kLatitude.cellsPerDegree, kLatitude)};
}

Position Centre(const Locator &locator)
{
    const Span lon = SpanOf(locator.View(), kLongitude);
    const Span lat = SpanOf(locator.View(), kLatitude);
    return {Degrees(2 * lon.first + lon.size, 2 * kLongitude.cellsPerDegree, kLongitude),
            Degrees(2 * lat.first + lat.size, 2 * kLatitude.cellsPerDegree, kLatitude)};
}

std::string WindowLocator(Position position)
{
    core::LocatorBuffer buffer;
    std::string locator = core::GeoToLocator(position.lon, position.lat, buffer);
    // Rounded onto 180° E or 90° N, the window's rule steps past the last field.
    for (const Axis &axis : {kLongitude, kLatitude}) {
        if (locator[axis.offset] == 'A' + kRadix[0]) {
            locator[axis.offset] = 'R';
            locator[axis.offset + 2] = '9';
            locator[axis.offset + 4] = 'X';
        }
    }
    return locator;
}

LOCATOR_X87_CONVERSIONS(std::string, ExactLocator, (Position position, std::size_t length), (position, length))
{
    std::string locator(length, ' ');
    for (const Axis &axis : {kLongitude, kLatitude}) {
        const std::int64_t cell = FinestCell(axis.offset == 0 ? position.lon : position.lat, axis);
        for (std::size_t pair = 0; 2 * pair + axis.offset < length; ++pair)
            locator[2 * pair + axis.offset] =
                static_cast<char>(kFirst[pair] + cell / kCellsPerStep[pair] % kRadix[pair]);
    }
    return locator;
}

} // namespace geo
