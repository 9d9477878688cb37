// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geo/Answers.h"

#include "core/TypedPosition.h"
#include "geo/LocatorCells.h"
#include "runtime/CheckedMath.h"

namespace geo {

namespace {

// A locator as the window's "Übernehmen" writes its corner into the fields,
// read back as the window reads them.
Position AsTakenOver(const Locator &locator, core::Reading reading)
{
    const Position corner = SouthWest(locator);
    const auto read = [reading](double degrees) {
        return core::WithMinutes(core::WholeMinutesOf(degrees), static_cast<double>(rt::Trunc(degrees)), reading);
    };
    return {read(corner.lon), read(corner.lat)};
}

Position WindowPosition(const Point &point, core::Reading reading)
{
    return point.locator ? AsTakenOver(*point.locator, reading) : point.position;
}

} // namespace

bool ExactCell(std::size_t length, bool exact)
{
    return exact || length > 6;
}

std::string Encoded(Position position, std::size_t length, bool exact)
{
    return ExactCell(length, exact) ? ExactLocator(position, length) : WindowLocator(position).substr(0, length);
}

double WindowKm(const Point &home, const Point &typed)
{
    const Position from = WindowPosition(home, core::Reading::AsTyped);
    const Position to = WindowPosition(typed, core::Reading::ShiftedForDistance);
    return core::WholeKmFromHome(from.lon, from.lat, to.lon, to.lat);
}

} // namespace geo
