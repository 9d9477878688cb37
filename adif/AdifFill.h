// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "adif/AdifReader.h"
#include "geo/Geodesics.h"
#include "geo/Position.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a contact record gains: DISTANCE (km on WGS84) and ANT_AZ (initial
// bearing at the logging station, degrees) from the two stations' positions.

namespace adif {

// Replace bytes [begin, end) of the record with text; begin == end inserts.
struct AdifEdit {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string text;
};

enum class AdifOutcome {
    Filled,
    FilledWithoutBearing, // identical or antipodal positions: DISTANCE only
    NoBearing,            // the same, with DISTANCE already there
    AlreadyFilled,
    NoContactPosition,
    NoOwnPosition,
    OtherPath,  // ANT_PATH grey line or other
    NoLongPath, // identical or antipodal positions: no long path to tell
    Unreadable, // stays last
};
inline constexpr std::size_t adifOutcomeCount = static_cast<std::size_t>(AdifOutcome::Unreadable) + 1;

struct AdifFill {
    AdifOutcome outcome = AdifOutcome::AlreadyFilled;
    std::vector<AdifEdit> edits; // in order, not overlapping
    std::string problem;         // Unreadable: what, already translated
};

struct AdifFillOptions {
    std::optional<geo::Position> home; // the logging station where the record has none
    bool overwrite = false;            // replace DISTANCE and ANT_AZ already there
};

// The geodesy and the readers the fill works with.
struct AdifGeometry {
    std::function<geo::Position(std::string_view locator)> locatorCentre;              // InputError
    std::function<geo::Position(std::string_view lon, std::string_view lat)> position; // InputError
    // The long path only where asked for: it costs several times the short one.
    std::function<geo::Paths(geo::Position from, geo::Position to, bool longPath)> paths;
};

AdifFill FillRecord(const AdifSegment &record, const AdifFillOptions &options, const AdifGeometry &geometry);

// ADIF Numbers, fixed point: DISTANCE to the metre, ANT_AZ to 0.01°, 0 <= az < 360.
std::string DistanceText(double km);
std::string BearingText(double degrees);

} // namespace adif
