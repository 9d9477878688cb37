// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geo/DistanceUnits.h"
#include "geo/Position.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace map {

enum class Format { Svg, Png, Pdf };

// A station marked on the map and the path to it.
struct Contact {
    geo::Position at;
    std::optional<geo::Position> from; // the logging station, where it is not home
    bool longPath = false;
    std::string band; // as the log has it; empty for --to
};

struct MapRequest {
    geo::Position home;
    std::string homeName;           // the locator or position of the title
    std::optional<double> radiusKm; // the rim's distance where not the antipode's
    int sizePx = 1000;              // width and height
    bool grid = false;              // locator field (or square) lines
    bool paths = true;              // to the log's contacts
    std::vector<Contact> targets;   // --to
    std::vector<Contact> contacts;  // of the logs
    bool log = false;               // logs were read: the legend tells their contacts
    std::uint64_t withoutPosition = 0;
    std::optional<std::chrono::sys_seconds> greyline;
    std::chrono::sys_seconds time;             // of the title
    geo::DistanceUnit unit = geo::kKilometres; // of the rings
};

// The picture's layout, as the manual states it: the disc centred on a
// square picture, its rim at 0.45 of the width from the centre.
inline constexpr double kRimShare = 0.45;

} // namespace map
