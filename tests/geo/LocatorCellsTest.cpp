// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geo/LocatorCells.h"
#include "core/Locator.h"
#include "geo/Errors.h"

#include "../EscapedText.h"
#include "SameBits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace {

// Checks the conversions between locators and positions in both directions, comparing doubles bit
// for bit instead of within a tolerance. Locator text goes through Locator::Read into SouthWest
// and Centre, and short corners are also held against core's LocatorToLongitude and
// LocatorToLatitude. Positions go the other way through ExactLocator and WindowLocator, and a last
// table expects refused text to raise an InputError with a given message. Row names become
// GoogleTest name suffixes, so they must be unique within a table and hold only letters, digits
// and underscores.
struct Cell {
    const char *name;
    const char *locator;
    // In degrees. Each literal needs enough digits to name one double, as the test allows no error
    // in the last bit. JO61EH33 starts at 12 + 4/12 + 3/120 = 12.358333333333333 east.
    double swLon, swLat, centreLon, centreLat;
};

// GoogleTest finds PrintTo by the row's type and uses it in failure messages; without it the
// struct would be shown as raw bytes.
void PrintTo(const Cell &row, std::ostream *out)
{
    *out << EscapedText(row.locator);
}

// Corners and centres: the exact fractions of a degree, rounded once (Python's fractions).
// clang-format off
const Cell kCells[] = {
    {"field", "JO", 0, 50, 10, 55},
    {"square", "jo61", 12, 51, 13, 51.5},
    {"sub_square", "JO61EH", 12.333333333333334, 51.291666666666664, 12.375, 51.3125},
    {"extended_sum_rounded_once", "JJ01AN", 0, 1.5416666666666667, 0.041666666666666664, 1.5625},
    {"eight", "JO61EH33", 12.358333333333333, 51.30416666666667, 12.3625, 51.30625},
    {"ten", "JO61EH33AA", 12.358333333333333, 51.30416666666667, 12.358506944444445, 51.30425347222222},
    {"ten_north_east", "RR99XX99XX", 179.99965277777778, 89.99982638888889, 179.9998263888889, 89.99991319444445},
    {"twelve", "JO61EH33AA00", 12.358333333333333, 51.30416666666667, 12.358350694444445, 51.30417534722222},
    {"twelve_last_pair", "JO61EH33AA59", 12.358506944444445, 51.30432291666666, 12.358524305555555, 51.30433159722222},
    {"twelve_lower_case", "EM87ab12cd34", -83.99086805555555, 37.05059027777778, -83.99085069444445, 37.05059895833333},
    {"twelve_north_east", "RR99XX99XX99", 179.9999652777778, 89.9999826388889, 179.9999826388889, 89.99999131944445},
};
// clang-format on

class Cells : public testing::TestWithParam<Cell> {};

TEST_P(Cells, CornerAndCentre)
{
    const Cell &row = GetParam();
    const geo::Locator locator = geo::Locator::Read(row.locator);
    const geo::Position sw = geo::SouthWest(locator);
    // The centre is half a cell north-east of the corner. JO61EH is 1/12 by 1/24 degree, so
    // 12.3333 + 1/24 = 12.375 and 51.29167 + 1/48 = 51.3125.
    const geo::Position centre = geo::Centre(locator);
    EXPECT_TRUE(SameBits(sw.lon, row.swLon)) << sw.lon;
    EXPECT_TRUE(SameBits(sw.lat, row.swLat)) << sw.lat;
    EXPECT_TRUE(SameBits(centre.lon, row.centreLon)) << centre.lon;
    EXPECT_TRUE(SameBits(centre.lat, row.centreLat)) << centre.lat;
}

// The prefix makes this suite Rows/Cells, which keeps it apart from the plain TEST suite Cells
// below; GoogleTest does not let one suite mix fixture classes.
INSTANTIATE_TEST_SUITE_P(Rows, Cells, testing::ValuesIn(kCells), [](const auto &info) { return info.param.name; });

// Every corner of 2, 4 and 6 characters on both axes, 25,920 in all: each
// axis reads only its own characters, so one locator that repeats each
// character for the other axis gives both.
TEST(Cells, SixCharacterCornerIsTheWindows)
{
    for (char field = 'A'; field <= 'R'; ++field) {
        for (char digit = '0'; digit <= '9'; ++digit) {
            for (char sub = 'A'; sub <= 'X'; ++sub) {
                // Characters 1, 3 and 5 give the longitude and 2, 4 and 6 the latitude, so JJ00AA
                // tests J, 0, A on both axes at once.
                const std::string six{field, field, digit, digit, sub, sub};
                // 18 x 10 x 24 = 4,320 strings, three lengths and two axes make the 25,920
                // comparisons. Shorter prefixes recur: JJ comes round again for each digit and
                // sub-square letter.
                for (const std::size_t length : {2, 4, 6}) {
                    const std::string text = six.substr(0, length);
                    const geo::Position sw = geo::SouthWest(geo::Locator::Read(text));
                    // ASSERT ends the test at the first difference, so one wrong rule does not
                    // print thousands of failures.
                    ASSERT_TRUE(SameBits(sw.lon, core::LocatorToLongitude(text))) << text;
                    ASSERT_TRUE(SameBits(sw.lat, core::LocatorToLatitude(text))) << text;
                }
            }
        }
    }
}

// A position and the 12-character cell expected to hold it.
struct Exact {
    const char *name;
    double lon, lat;
    const char *locator;
};

void PrintTo(const Exact &row, std::ostream *out)
{
    *out << row.lon << " " << row.lat << " -> " << EscapedText(row.locator);
}

// Expected cells of 12 characters from exact_cells.py's rational computation,
// cut to 10 for the shorter cell of the same position. An edge belongs
// to the cell north-east of it; the nearest doubles on
// either side of an edge fall on their own sides.
// clang-format off
const Exact kExact[] = {
    {"origin_edge", 0, 0, "JJ00AA00AA00"},
    {"just_below_origin", -0x1p-1074, -0x1p-1074, "II99XX99XX99"},
    {"negative_zero", -0.0, -0.0, "JJ00AA00AA00"},
    {"sub_square_edge_below", 0.08333333333333333, 0, "JJ00AA90XA90"},
    {"sub_square_edge_above", 0.08333333333333334, 0, "JJ00BA00AA00"},
    {"date_line_last_cell", 180, 90, "RR99XX99XX99"},
    {"west_edge", -180, -90, "AA00AA00AA00"},
    {"start_up_home", 12.333333333333334, 51.3, "JO61EH01AX09"},
};
// clang-format on

class ExactCells : public testing::TestWithParam<Exact> {};

TEST_P(ExactCells, HoldTheExactValue)
{
    const Exact &row = GetParam();
    const std::string locator = row.locator;
    // The cell follows the double's exact value, not the decimal as written. The double for 51.3
    // lies just below the edge at 51.29166... + 2/240, so start_up_home has latitude digits 1, X,
    // 9 and not 2, A, 0. Likewise -0x1p-1074 would be lost if 90 or 180 were added to it in double
    // arithmetic, yet it must land in II. The outer edge 180, 90 has no cell beyond it and belongs
    // to the last one.
    EXPECT_EQ(geo::ExactLocator({row.lon, row.lat}, 12), locator);
    // A longer locator only subdivides the shorter one's cell, so the 10-character answer must be
    // a prefix of the 12-character one.
    EXPECT_EQ(geo::ExactLocator({row.lon, row.lat}, 10), locator.substr(0, 10));
}

INSTANTIATE_TEST_SUITE_P(Rows, ExactCells, testing::ValuesIn(kExact), [](const auto &info) { return info.param.name; });

TEST(WindowLocator, KeepsTheWindowsRuleInsideTheAlphabet)
{
    EXPECT_EQ(geo::WindowLocator({12.333333333333334, 51.3}), "JO61EH");
    // Both values lie inside the last sub-square, which runs from 179.9167 to 180 and from 89.9583
    // to 90. The result must stay there and not move on to a letter S, which no field has.
    EXPECT_EQ(geo::WindowLocator({179.995, 89.995}), "RR99XX"); // window: SS00AA
    // Only the longitude is at its edge and is held at R, 9, X; latitude 0 gives J, 0, A as usual,
    // and the two interleave to RJ90XA.
    EXPECT_EQ(geo::WindowLocator({180, 0}), "RJ90XA");
}

struct BadLocator {
    const char *name;
    const char *text;
    // The whole text of the exception. It quotes the input as typed, so JOx1 keeps its small x,
    // and counts characters from 1.
    const char *message;
};

void PrintTo(const BadLocator &row, std::ostream *out)
{
    *out << EscapedText(row.text);
}

// clang-format off
const BadLocator kBad[] = {
    {"empty", "", "'' is no locator: it has 0 characters, a locator has 2, 4, 6, 8, 10 or 12"},
    {"one", "J", "'J' is no locator: it has 1 character, a locator has 2, 4, 6, 8, 10 or 12"},
    {"fourteen", "JO61EH33AA0000", "'JO61EH33AA0000' is no locator: it has 14 characters, a locator has 2, 4, 6, 8, 10 or 12"},
    {"field_beyond_r", "SA", "'SA' is no locator: character 1 must be a letter A-R"},
    {"digit_in_field", "J0", "'J0' is no locator: character 2 must be a letter A-R"},
    {"letter_in_square", "JOx1", "'JOx1' is no locator: character 3 must be a digit"},
    {"sub_square_beyond_x", "JO61YA", "'JO61YA' is no locator: character 5 must be a letter A-X"},
    {"extended_letter", "JO61EHA0", "'JO61EHA0' is no locator: character 7 must be a digit"},
    {"extended_sub_square_beyond_x", "JO61EH33AY00", "'JO61EH33AY00' is no locator: character 10 must be a letter A-X"},
    {"last_pair_letter", "JO61EH33AA0A", "'JO61EH33AA0A' is no locator: character 12 must be a digit"},
    {"blank", "JO 1", "'JO 1' is no locator: character 3 must be a digit"},
};
// clang-format on

class BadLocators : public testing::TestWithParam<BadLocator> {};

TEST_P(BadLocators, NameLengthOrPosition)
{
    try {
        geo::Locator::Read(GetParam().text);
        // Reached only if Read accepted the text. An exception of another type is not caught here,
        // and GoogleTest reports it as a failure.
        FAIL() << "read";
    } catch (const geo::InputError &error) {
        // STREQ compares the characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, BadLocators, testing::ValuesIn(kBad), [](const auto &info) { return info.param.name; });

} // namespace
