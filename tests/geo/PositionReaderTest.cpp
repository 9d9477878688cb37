// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geo/PositionReader.h"
#include "geo/Errors.h"

#include "SameBits.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Checks how two typed fields become a longitude and a latitude, and how text that cannot be read
// is refused. One table runs ReadPosition under several notations and readings and compares the
// doubles bit for bit; a second expects an InputError with an exact message. The last test draws
// points from a list of fields through ReadPoint, which moves an index on from call to call, so
// the order of its calls matters. The notation constants are shared by the tables and that test.
struct Read {
    const char *name;
    const char *first;
    // The two texts stand in typing order, while lon and lat below are sorted by axis: 51:30N with
    // 12:26W expects lon -12.43 and lat 51.5.
    const char *second;
    geo::Notation notation;
    core::Reading reading;
    double lon;
    double lat;
};

void PrintTo(const Read &row, std::ostream *out)
{
    *out << '"' << row.first << "\" \"" << row.second << '"';
}

// The defaults: longitude first, a decimal point, and decimals rounded as the window rounds them.
constexpr geo::Notation kPoint{};
// Designated initialisers must follow the order in which Notation declares its members; one left
// out, here nearestDouble, keeps its default.
constexpr geo::Notation kComma{.latitudeFirst = false, .decimalSeparator = ','};
constexpr geo::Notation kLatFirst{.latitudeFirst = true, .decimalSeparator = '.'};
// Changes plain decimals only. 1:2.6 gives the same 1.0433333333333332 with this notation as with
// kPoint.
constexpr geo::Notation kNearest{.latitudeFirst = false, .decimalSeparator = '.', .nearestDouble = true};
constexpr geo::Notation kNearestComma{.latitudeFirst = false, .decimalSeparator = ',', .nearestDouble = true};
constexpr core::Reading kTyped = core::Reading::AsTyped;
// Adds 0.001 degree after the minutes are summed: 13:24 is 13.4 and becomes 13.401. The limit
// applies to the typed value, so 180 may end as 180.001.
constexpr core::Reading kShifted = core::Reading::ShiftedForDistance;

// The doubles are the window's for the same degree and minute fields, to the
// last bit; read as the nearest double, a decimal gives Python's float() of
// it. The long decimals lie just above a midpoint between two doubles, where
// the window's value, rounded to 80 bits first, ends on the even one below.
// clang-format off
const Read kRead[] = {
    {"decimal", "12.5", "51.3", kPoint, kTyped, 12.5, 51.3},
    {"minutes_with_sign_of_degrees", "-12:26", "51:30", kPoint, kTyped, -12.433333333333334, 51.5},
    {"minutes_summed_in_extended", "1:2.6", "2:2.3", kPoint, kTyped, 1.0433333333333332, 2.0383333333333336},
    {"start_up_position", "12:20", "51:18", kPoint, kTyped, 12.333333333333334, 51.3},
    {"seconds_a_further_sixtieth", "12:20:30", "0:0:36", kPoint, kTyped, 12.341666666666667, 0.01},
    {"comma_separator", "12,5", "59,7", kComma, kTyped, 12.5, 59.7},
    {"letters_fix_axis", "51:30N", "12:26W", kPoint, kTyped, -12.433333333333334, 51.5},
    {"letter_before", "S33:13", "e151", kPoint, kTyped, 151, -33.216666666666669},
    {"one_letter_other_axis", "12:26W", "51:30", kPoint, kTyped, -12.433333333333334, 51.5},
    {"latitude_first", "51:30", "-12:26", kLatFirst, kTyped, -12.433333333333334, 51.5},
    {"negative_zero_kept", "-0", "-0:0", kPoint, kTyped, -0.0, -0.0},
    {"window_blanks_exponent", "1.25e1", "5e-1", kPoint, kTyped, 12.5, 0.5},
    {"edges_in_range", "-180", "90", kPoint, kTyped, -180, 90},
    {"shift_after_the_sum", "13:24", "52:31", kPoint, kShifted, 13.401, 52.517666666666663},
    {"shift_beyond_edge_allowed", "180", "90", kPoint, kShifted, 180.001, 90.001},
    {"window_rounds_twice", "12.3000000000000015988", "51.300000000000000711", kPoint, kTyped, 12.3, 51.3},
    {"nearest_double", "12.3000000000000015988", "51.300000000000000711", kNearest, kTyped, 12.300000000000002, 51.300000000000004},
    {"nearest_double_signed", "-12.3000000000000015988", "-51.300000000000000711", kNearest, kTyped, -12.300000000000002, -51.300000000000004},
    {"nearest_double_comma_letters", "52,500000000000003553N", "W0,100000000000000012491", kNearestComma, kTyped, -0.10000000000000002, 52.50000000000001},
    {"nearest_keeps_the_windows_minutes", "1:2.6", "2:2.3", kNearest, kTyped, 1.0433333333333332, 2.0383333333333336},
};
// clang-format on

class Reader : public testing::TestWithParam<Read> {};

TEST_P(Reader, GivesTheNotationsDouble)
{
    const Read &row = GetParam();
    // A sign or letter covers the whole coordinate: -12:26 is -(12 + 26/60) = -12.4333, not -12 +
    // 26/60 = -11.5667. A hemisphere letter overrides the notation's order, and one is enough:
    // 12:26W makes the unmarked 51:30 the latitude.
    const geo::Position position = geo::ReadPosition(row.first, row.second, row.notation, row.reading);
    // Bits are compared because == takes -0.0 and 0.0 as equal, and the row negative_zero_kept
    // needs them told apart.
    EXPECT_TRUE(SameBits(position.lon, row.lon)) << position.lon;
    EXPECT_TRUE(SameBits(position.lat, row.lat)) << position.lat;
}

INSTANTIATE_TEST_SUITE_P(Rows, Reader, testing::ValuesIn(kRead), [](const auto &info) { return info.param.name; });

// Two fields that must be refused, and the whole message expected for them.
struct Refused {
    const char *name;
    const char *first;
    const char *second;
    geo::Notation notation;
    const char *message;
};

void PrintTo(const Refused &row, std::ostream *out)
{
    *out << '"' << row.first << "\" \"" << row.second << '"';
}

// clang-format off
const Refused kRefused[] = {
    {"empty_part", "12:", "51", kPoint, "'12:' is not a number"},
    {"four_parts", "1:2:3:4", "51", kPoint, "'1:2:3:4' is not a number"},
    {"sign_inside", "12:-30", "51", kPoint, "'12:-30' is not a number"},
    {"lone_sign", "-", "51", kPoint, "'-' is not a number"},
    {"junk_after_letter", "12Ex", "51", kPoint, "'12Ex' is not a number"},
    {"two_letters", "N12E", "51", kPoint, "'N12E' is not a number"},
    {"comma_without_option", "12", "51,3", kPoint, "'51,3': a comma is a decimal separator only with --comma"},
    {"point_with_comma", "12.5", "51", kComma, "'12.5' is not a number"},
    {"nan", "nan", "51", kPoint, "'nan' is not a finite number"},
    {"infinity_word", "12", "+Infinity", kPoint, "'+Infinity' is not a finite number"},
    {"beyond_extended", "1e5000", "0", kPoint, "'1e5000' is not a number"},
    {"beyond_double", "0", "-1e400", kPoint, "latitude '-1e400' is out of range (-90 to 90)"},
    {"longitude_past_edge", "180:0:0.1", "0", kPoint, "longitude '180:0:0.1' is out of range (-180 to 180)"},
    {"latitude_past_edge_by_letter", "90.0000001S", "0", kPoint, "latitude '90.0000001S' is out of range (-90 to 90)"},
    {"latitude_first_range", "91", "0", kLatFirst, "latitude '91' is out of range (-90 to 90)"},
    {"sixty_seconds", "12:0:60", "0", kPoint, "'12:0:60': minutes and seconds must be below 60"},
    {"sign_and_letter", "-12W", "0", kPoint, "'-12W': a sign and a hemisphere letter do not go together"},
    {"same_axis", "1N", "2S", kPoint, "'1N' and '2S' are on the same axis"},
};
// clang-format on

class Refusal : public testing::TestWithParam<Refused> {};

TEST_P(Refusal, NamesTheText)
{
    const Refused &row = GetParam();
    try {
        // The reading is left to its default. Size decides which refusal comes: 1e5000 is too
        // large even for an 80-bit extended number and counts as no number, while -1e400 fits one
        // and is refused by range. 180:0:0.1 is only 0.1/3600 degree past the edge and is still
        // refused.
        geo::ReadPosition(row.first, row.second, row.notation);
        FAIL() << "read";
    } catch (const geo::InputError &error) {
        // The message quotes the field as typed, letter and sign included, and names the axis the
        // letter fixed: 90.0000001S is called a latitude although it comes first, where kPoint
        // expects a longitude.
        EXPECT_STREQ(error.what(), row.message);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, Refusal, testing::ValuesIn(kRefused), [](const auto &info) { return info.param.name; });

TEST(ReadPoint, TakesALocatorOrTwoFields)
{
    // Three points in four fields: a locator takes one field and a position two.
    const std::string_view fields[] = {"jo61eh", "12.5", "51.3", "EH"};
    // ReadPoint moves this on past what it used: 0, then 1, 3 and 4.
    std::size_t next = 0;
    const geo::Point locator = geo::ReadPoint(fields, next, kPoint);
    ASSERT_TRUE(locator.locator.has_value());
    // The locator was typed in small letters and is kept in capitals.
    EXPECT_EQ(locator.locator->View(), "JO61EH");
    // A locator stands for the centre of its cell: 12.375, not the west edge at 12.3333.
    EXPECT_EQ(locator.position.lon, 12.375);
    const geo::Point position = geo::ReadPoint(fields, next, kPoint);
    EXPECT_FALSE(position.locator.has_value());
    EXPECT_EQ(position.position.lat, 51.3);
    // EH is read as a two-character locator, although E alone would be a hemisphere letter.
    EXPECT_EQ(geo::ReadPoint(fields, next, kPoint).locator->View(), "EH");
    // The index is now 4 and no field is left, which must raise InputError and not read past the
    // end of the array.
    EXPECT_THROW(geo::ReadPoint(fields, next, kPoint), geo::InputError);
}

} // namespace
