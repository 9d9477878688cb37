// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "map/UtcTime.h"

#include <gtest/gtest.h>

namespace {

// Runs ReadUtc over a table of accepted and refused spellings, then checks the two ways a time is
// written back. A row's seconds are either the expected count since 1970 or a negative mark for a
// text that must be refused, so the table cannot hold times before 1970.
struct Row {
    const char *text;
    long long seconds; // since 1970, -1 for none
};

// clang-format off
constexpr Row kRows[] = {
    {"2027-03-20T12:00:00Z", 1805544000},
    {"2027-03-20T12:00:00", 1805544000},
    {"2027-03-20 12:00", 1805544000},
    {"2027-03-20t12:00z", 1805544000},
    {"2024-02-29T23:59:59Z", 1709251199}, // a leap day
    {"2027-02-29T00:00Z", -1},            // none in 2027
    {"2027-03-20T24:00Z", -1},
    {"2027-03-20T12:60Z", -1},
    {"2027-3-20T12:00Z", -1},
    {"2027-03-20T12:00:00+01:00", -1},    // UTC only
    {"2027-03-20", -1},
    {"", -1},
};
// clang-format on

TEST(UtcTime, ReadsIsoTimesInUtcAndRefusesTheRest)
{
    for (const Row &row : kRows) {
        const auto time = map::ReadUtc(row.text);
        if (row.seconds < 0) {
            EXPECT_FALSE(time) << row.text;
        } else {
            // ASSERT, not EXPECT, since the next line dereferences the optional.
            ASSERT_TRUE(time) << row.text;
            EXPECT_EQ(time->time_since_epoch().count(), row.seconds) << row.text;
        }
    }
}

TEST(UtcTime, WritesTheMinuteAndTheIsoForm)
{
    const auto time = *map::ReadUtc("2027-01-04T21:55:07Z");
    // The 7 seconds are dropped here, while the ISO form gives the text back whole.
    EXPECT_EQ(map::MinuteText(time), "2027-01-04 21:55 UTC");
    EXPECT_EQ(map::IsoText(time), "2027-01-04T21:55:07Z");
}

} // namespace
