// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geo/PositionReader.h"

#include "SameBits.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Two coordinates written with unit marks, and the window's doubles for the
// same degrees, minutes and seconds in its colon form (12:26, 51:30 and
// 12:20:30, 0:0:36 in the position reader's table).
struct Marked {
    const char *name;
    const char *first;
    const char *second;
    double lon;
    double lat;
};

void PrintTo(const Marked &row, std::ostream *out)
{
    *out << '"' << row.first << "\" \"" << row.second << '"';
}

// clang-format off
const Marked kMarked[] = {
    // Fault: a hemisphere letter before a coordinate whose last mark is a letter was taken for one at
    // its end, where it is no hemisphere, and the coordinate refused as no number.
    {"letter_before_degrees_letter", "N52d", "E13d", 13, 52},
    {"letter_before_capital_degrees_letter", "S52D", "W13D", -13, -52},
    {"letter_before_minutes_letter", "N51d30m", "W12d26m", -12.433333333333334, 51.5},
    {"lower_letter_before_capital_minutes_letter", "s51D30M", "e12D26M", 12.433333333333334, -51.5},
    // With no minute mark before it, a lower-case s is south, not seconds: 13 12.5s is JH67MM.
    {"lower_s_without_minute_mark_is_south", "13", "12.5s", 13, -12.5},
    // Two apostrophes, typed where there is no ″, are one seconds mark.
    {"two_apostrophes_are_seconds", "12°20'30''", "0°0'36''", 12.341666666666667, 0.01},
};
// clang-format on

class Grammar : public testing::TestWithParam<Marked> {};

TEST_P(Grammar, ReadsAsTheColonForm)
{
    const Marked &row = GetParam();
    const geo::Position position = geo::ReadPosition(row.first, row.second, geo::Notation{});
    EXPECT_TRUE(SameBits(position.lon, row.lon)) << position.lon;
    EXPECT_TRUE(SameBits(position.lat, row.lat)) << position.lat;
}

INSTANTIATE_TEST_SUITE_P(Rows, Grammar, testing::ValuesIn(kMarked), [](const auto &info) { return info.param.name; });

} // namespace
