// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Doubles.h"
#include "Require.h"
#include "core/Locator.h"
#include "runtime/Errors.h"

#include <string>

namespace {

constexpr double kHalfMinute = 1.0 / 120;
constexpr double kSubSquareWidth = 1.0 / 12;
constexpr double kSubSquareHeight = 1.0 / 24;
// Far below a minute and far above the rounding of the decoded corner.
constexpr double kSlack = 1e-9;

// Inside these bounds the rounding to whole minutes cannot carry a position
// onto 180° E or 90° N, which leave the alphabet by design.
bool WellInside(double longitude, double latitude)
{
    return longitude >= -180 && longitude <= 179.99 && latitude >= -90 && latitude <= 89.99;
}

bool Within(char c, char first, char last)
{
    return c >= first && c <= last;
}

bool WellFormed(const std::string &locator)
{
    return Within(locator[0], 'A', 'R') && Within(locator[1], 'A', 'R') && Within(locator[2], '0', '9') &&
           Within(locator[3], '0', '9') && Within(locator[4], 'A', 'X') && Within(locator[5], 'A', 'X');
}

// The encoder rounds to whole minutes first, so a position may lie up to
// half a minute outside the sub-square its locator names.
bool NearSubSquare(double position, double edge, double extent)
{
    return position >= edge - kHalfMinute - kSlack && position < edge + extent + kSlack;
}

void CheckLocator(const std::string &locator, const core::LocatorBuffer &buffer, double longitude, double latitude)
{
    Require(locator.size() == 6 && buffer.View() == locator, "six characters, also left in the work buffer");
    if (!WellInside(longitude, latitude))
        return;
    Require(WellFormed(locator), "a position on the globe gives letters, digits, letters");
    Require(NearSubSquare(longitude, core::LocatorToLongitude(locator), kSubSquareWidth),
            "the longitude lies in its sub-square");
    Require(NearSubSquare(latitude, core::LocatorToLatitude(locator), kSubSquareHeight),
            "the latitude lies in its sub-square");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto coordinates = DoublesFrom<2>(data, size);
    if (!coordinates)
        return -1;
    const auto [longitude, latitude] = *coordinates;
    core::LocatorBuffer buffer;
    std::string locator;
    try {
        locator = core::GeoToLocator(longitude, latitude, buffer);
    } catch (const rt::Error &) {
        return 0;
    }
    CheckLocator(locator, buffer, longitude, latitude);
    return 0;
}
