// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "map/MapLog.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// clang-format off
constexpr std::string_view kLog =
    "header<EOH>\n"
    "<GRIDSQUARE:4>FN20<LAT:11>N040 30.000<LON:11>W074 15.000<BAND:3>20m<EOR>\n" // LAT/LON before the locator
    "<GRIDSQUARE:4>FN20<MY_GRIDSQUARE:4>JO40<BAND:2>2M<EOR>\n"                    // MY_ before --home
    "<GRIDSQUARE:4>FN20<ANT_PATH:1>L<EOR>\n"                                       // the long path
    "<CALL:4>DL1X<EOR>\n"                                                          // no position
    "<GRIDSQUARE:4>ZZ99<EOR>\n";                                                   // unreadable
// clang-format on

TEST(MapLog, ReadsPositionsByTheFillsRulesAndCountsTheRest)
{
    // The buffer takes a std::string, so the string_view is copied into one explicitly.
    std::stringbuf log{std::string(kLog)};
    std::ostringstream errors;
    map::LogContacts contacts;
    map::ReadLog(log, "log.adi", geo::Position{13, 52.5}, contacts, errors);
    // All records count here, whatever became of them: 3 contacts + 1 without a position + 1
    // unreadable = 5.
    EXPECT_EQ(contacts.records, 5U);
    EXPECT_EQ(contacts.withoutPosition, 1U);
    EXPECT_EQ(contacts.unreadable, 1U);
    ASSERT_EQ(contacts.contacts.size(), 3U);
    const auto &exact = contacts.contacts[0];
    // W074 15.000 is -(74 + 15/60) = -74.25; a binary fraction holds it exactly, so plain equality
    // will do.
    EXPECT_EQ(exact.at.lon, -74.25);
    EXPECT_EQ(exact.at.lat, 40.5);
    EXPECT_EQ(exact.band, "20m");
    // An empty from means the record names no station of its own, so the home passed in applies.
    EXPECT_FALSE(exact.from);
    const auto &away = contacts.contacts[1];
    ASSERT_TRUE(away.from);
    // The centre of JO40: J and 4 give 9 * 20 - 180 + 4 * 2 = 8, and half of the 2 degree square
    // makes 9.
    EXPECT_EQ(away.from->lon, 9);
    EXPECT_EQ(away.from->lat, 50.5);
    EXPECT_EQ(away.at.lon, -75); // the centre of FN20
    EXPECT_EQ(away.at.lat, 40.5);
    EXPECT_TRUE(contacts.contacts[2].longPath);
    EXPECT_FALSE(exact.longPath);
    // The message numbers records from 1 and counts those without a position too; the offset's
    // value is left open.
    EXPECT_NE(errors.str().find("log.adi: record 5 at byte offset "), std::string::npos) << errors.str();
}

TEST(MapLog, WithoutHomeTheFirstLoggingStationIsTheCentre)
{
    std::stringbuf log{"<MY_GRIDSQUARE:4>JO62<GRIDSQUARE:4>FN20<EOR><GRIDSQUARE:4>JO40<EOR>"};
    std::ostringstream errors;
    map::LogContacts contacts;
    map::ReadLog(log, "log.adi", std::nullopt, contacts, errors);
    ASSERT_TRUE(contacts.firstOwn);
    EXPECT_EQ(contacts.firstOwn->lon, 13);
    ASSERT_EQ(contacts.contacts.size(), 2U);
    // Empty although this record names JO62: that station became the centre, so there is no other
    // start to store.
    EXPECT_FALSE(contacts.contacts[0].from);
    EXPECT_FALSE(contacts.contacts[1].from); // the first station's for the record without one
}

} // namespace
