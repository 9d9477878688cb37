// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "EscapedText.h"

#include <ostream>

// Distances from the default home position: what is typed into the four geo
// fields (the comma as separator), the shifted position "Entfernung" stores,
// the distance before it is cut, and what the label then shows. The window
// tests type the fields, the core tests start from the stored position.
// Positions and distances were derived step by step in exact and 64-bit
// arithmetic, each stored value rounded to a double once.
struct DistanceRow {
    const char *name;
    const char *fields[4];
    double geoL, geoB;
    double kilometres;
    const char *shown;
};

// clang-format off
inline constexpr DistanceRow kFromDefaultHome[] = {
    {"start_up_fields", {"0", "0", "0", "0"}, 0.001, 0.001, 5801.3100361928537, "5801 km"},
    {"berlin_cut_not_rounded", {"13", "24", "52", "31"}, 13.401, 52.517666666666663, 155.69706070910865, "155 km"},
    {"north", {"12", "20", "52", "20"}, 12.334333333333333, 52.334333333333333, 116.97639597586995, "116 km"},
    {"paris", {"2", "20", "48", "52"}, 2.3343333333333334, 48.867666666666665, 763.95825664676647, "763 km"},
    {"new_york", {"-74", "0", "40", "43"}, -73.998999999999995, 40.717666666666666, 6396.0872282776463, "6396 km"},
    {"minutes_against_degrees", {"-74", "30", "40", "43"}, -73.498999999999995, 40.717666666666666, 6364.723487343691, "6364 km"},
    {"minutes_with_degrees", {"-74", "-30", "40", "43"}, -74.498999999999995, 40.717666666666666, 6427.37003464802, "6427 km"},
    {"south", {"0", "0", "-51", "-17"}, 0.001, -51.282333333333334, 11426.496609710157, "11426 km"},
    {"date_line", {"180", "0", "0", "0"}, 180.001, 0.001, 14203.355848274494, "14203 km"},
    {"south_pole_corner", {"-180", "0", "-90", "0"}, -179.999, -89.998999999999995, 15685.647998255323, "15685 km"},
    // The correctly rounded sum; one ulp lower is -167.66566666666665.
    {"near_antipode", {"-167", "-40", "-51", "-17"}, -167.66566666666668, -51.282333333333334, 20013.928796251494, "20013 km"},
    {"home_itself_shifted", {"12", "20,178", "51", "16,98"}, 12.337300000000001, 51.283999999999999, 0.13132131263269645, "0 km"},
};
// clang-format on

// Beside the row's type, where GoogleTest looks for it.
inline void PrintTo(const DistanceRow &row, std::ostream *out)
{
    for (const char *field : row.fields)
        *out << EscapedText(field) << " ";
    *out << "-> " << EscapedText(row.shown);
}
