// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Require.h"
#include "cli/Fields.h"
#include "geo/Errors.h"
#include "geo/LocatorCells.h"
#include "geo/PositionReader.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

bool InRange(geo::Position position)
{
    return std::fabs(position.lon) <= 180 && std::fabs(position.lat) <= 90;
}

void CheckLocator(const geo::Locator &locator)
{
    const geo::Position centre = geo::Centre(locator);
    Require(InRange(geo::SouthWest(locator)) && InRange(centre), "a locator's corner and centre lie in range");
    Require(geo::ExactLocator(centre, locator.Length()) == locator.View(), "a cell's centre encodes to the cell");
}

} // namespace

// The first byte chooses what the rest is read as: a position, a locator or
// the points of a distance, with or without --lat-first and --comma. Any
// text is read or refused with an InputError; nothing else escapes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t mode = data[0];
    const std::string_view text(reinterpret_cast<const char *>(data + 1), size - 1);
    const geo::Notation notation{.latitudeFirst = (mode & 4) != 0, .decimalSeparator = (mode & 8) != 0 ? ',' : '.'};
    const cli::Fields fields(text);
    const auto given = fields.View();
    try {
        switch (mode % 3) {
        case 0:
            if (given.size() >= 2)
                Require(InRange(geo::ReadPosition(given[0], given[1], notation)), "a position read lies in range");
            break;
        case 1:
            CheckLocator(geo::Locator::Read(text));
            break;
        default: {
            std::size_t next = 0;
            while (next < given.size()) {
                const geo::Point point = geo::ReadPoint(given, next, notation, core::Reading::ShiftedForDistance);
                Require(std::isfinite(point.position.lon) && std::isfinite(point.position.lat),
                        "a point read is finite");
                if (point.locator)
                    CheckLocator(*point.locator);
            }
        }
        }
    } catch (const geo::InputError &) {
        // refused, as it may be
    }
    return 0;
}
