// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/TypedPosition.h"

#include "core/Distance.h"
#include "core/HomePosition.h"
#include "runtime/CheckedMath.h"

using rt::Extended;

namespace core {
// Turns typed degrees and minutes into one double, and coordinates back into whole minutes and
// kilometres; seconds must first be folded into the minutes.
inline namespace LOCATOR_ARITHMETIC {

double WithMinutes(Extended minutes, double degrees, Reading reading)
{
    // Mixed signs go unnoticed: -12 degrees with 30 minutes gives -11.5, not -12.5.
    const Extended sum = minutes / 60 + degrees;
    return rt::StoreDouble(reading == Reading::ShiftedForDistance ? sum + kDistanceShift : sum);
}

Extended MinutesAndSeconds(Extended minutes, Extended seconds)
{
    return minutes + seconds / 60;
}

double WholeMinutesOf(double degrees)
{
    // Can reach 60 without carrying into the degrees: 12.9999 gives 59.994, hence 60.
    return static_cast<double>(rt::Round(rt::StoreDouble((degrees - rt::Int(degrees)) * 60)));
}

double WholeKmFromHome(double homeL, double homeB, double geoL, double geoB)
{
    return static_cast<double>(rt::Trunc(DistanceKm(homeL, homeB, geoL, geoB)));
}

} // namespace LOCATOR_ARITHMETIC
} // namespace core
