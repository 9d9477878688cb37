// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geo/Position.h"
#include "map/MapRequest.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

namespace map {

struct LogContacts {
    std::vector<Contact> contacts; // with a position, `from` where the own is not the home given
    std::uint64_t records = 0;
    std::uint64_t withoutPosition = 0; // of either station
    std::uint64_t unreadable = 0;
    std::optional<geo::Position> firstOwn; // the first record's logging station
};

// Reads the contacts of an ADIF log by the positions `adif` fills from
// (adif::ReadStations): each unreadable record gets a line on `errors`, with
// the log's name, its number and byte offset, as `adif` writes it. `home`,
// where given, is the logging station of records without MY_ fields.
void ReadLog(std::streambuf &log, const std::string &name, const std::optional<geo::Position> &home, LogContacts &into,
             std::ostream &errors);

} // namespace map
