// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

namespace geo {

// A unit that distances are given in: its name, the names of a distance's
// fields in it, each named after the unit, and the kilometres in one of it,
// exact by the unit's definition. The fields are in the order kKilometres
// has them, for locator-cli's dist and the Python module alike.
struct DistanceUnit {
    std::string_view name;
    std::array<std::string_view, 6> fields;
    double kilometres;
};

inline constexpr std::array<DistanceUnit, 3> kDistanceUnits{{
    {"km", {"km", "az", "baz", "lp_km", "lp_az", "points"}, 1},
    {"mi", {"mi", "az", "baz", "lp_mi", "lp_az", "points"}, 1.609344},
    {"nmi", {"nmi", "az", "baz", "lp_nmi", "lp_az", "points"}, 1.852},
}};
inline constexpr const DistanceUnit &kKilometres = kDistanceUnits[0];
inline constexpr const DistanceUnit &kMiles = kDistanceUnits[1];
inline constexpr const DistanceUnit &kNauticalMiles = kDistanceUnits[2];

} // namespace geo
