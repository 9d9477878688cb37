// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "adif/AdifReader.h"
#include "geo/Position.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a contact record gains: DISTANCE (km on WGS84) and ANT_AZ (initial
// bearing at the logging station, degrees) from the two stations' positions.

namespace adif {

// Replace bytes [begin, end) of the record with bytes [textBegin, textEnd)
// of the fill's text; begin == end inserts.
struct AdifEdit {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t textBegin = 0;
    std::size_t textEnd = 0;
};

enum class AdifOutcome {
    Filled,
    FilledWithoutBearing, // identical or antipodal positions: DISTANCE only
    NoBearing,            // the same, with DISTANCE already there
    AlreadyFilled,
    NoContactPosition,
    NoOwnPosition,
    OtherPath,  // ANT_PATH grey line or other
    NoLongPath, // identical or antipodal positions, or none found the other way round
    // DISTANCE or ANT_AZ to replace lies in what a field before it reads
    // when its length counts characters: replacing it would change that.
    InsideAnotherField,
    Unreadable, // stays last
};
inline constexpr std::size_t kAdifOutcomeCount = static_cast<std::size_t>(AdifOutcome::Unreadable) + 1;

// What a record gets. One is kept for a whole log, so that its buffers
// grow once rather than for each record.
struct AdifFill {
    AdifOutcome outcome = AdifOutcome::AlreadyFilled;
    std::vector<AdifEdit> edits; // in byte order, not overlapping
    std::string text;            // of all edits
    std::string problem;         // Unreadable: what, already translated
    bool extensionCut = false;   // a GRIDSQUARE_EXT read had more than 4 characters

    std::string_view Text(const AdifEdit &edit) const
    {
        return std::string_view(text).substr(edit.textBegin, edit.textEnd - edit.textBegin);
    }
};

struct AdifFillOptions {
    std::optional<geo::Position> home; // the logging station where the record has none
    bool overwrite = false;            // replace DISTANCE and ANT_AZ already there
};

// The positions come from LAT/LON, else from GRIDSQUARE and GRIDSQUARE_EXT
// (the MY_ ones for the logging station); a value of only blanks is none.
// The paths are WGS84 geodesics, the long one only where ANT_PATH asks.
void FillRecord(const AdifSegment &record, const AdifFillOptions &options, AdifFill &fill);

// The two stations of a record and the path it asks for, by the fill's
// rules: LAT/LON before the locators, the MY_ ones for the logging station,
// `home` where the record has none; ANT_PATH S (or none), L, G or O.
// InputError for what the fill finds unreadable.
struct RecordStations {
    std::optional<geo::Position> own;
    std::optional<geo::Position> contacted;
    enum class Path { Short, Long, Other } path = Path::Short;
    bool extensionCut = false; // see AdifFill::extensionCut
};
RecordStations ReadStations(const AdifSegment &record, const std::optional<geo::Position> &home);

// ADIF Numbers, fixed point: DISTANCE to the metre, ANT_AZ to 0.01°, 0 <= az < 360.
std::string DistanceText(double km);
std::string BearingText(double degrees);

} // namespace adif
