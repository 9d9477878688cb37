// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Locator.h"
#include "runtime/CheckedMath.h"
#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using rt::Extended;

namespace {

// A position as typed: degrees plus minutes of the same sign, summed in
// extended precision and stored.
double Typed(double degrees, double minutes)
{
    return rt::StoreDouble(static_cast<Extended>(minutes) / 60 + degrees);
}

struct Encoded {
    const char *name;
    double longitude;
    double latitude;
    const char *expected;
};

const Encoded kEncoded[] = {
    {"origin", Typed(0, 0), Typed(0, 0), "JJ00AA"},
    {"start_up_home", 12.333333333333334, 51.3, "JO61EH"},
    {"west_minutes_negative", Typed(-12, -26), Typed(51, 30), "IO31SM"},
    {"south_west", Typed(-12, -30), Typed(-33, -13), "IF36SS"},
    {"west_of_greenwich_by_minutes", Typed(-0.0, -10), Typed(51, 30), "IO91WM"},
    {"rounded_up_to_next_degree", Typed(12, 59.7), Typed(51, 59.7), "JO62MA"},
    {"rounded_into_next_square", Typed(11, 59.7), Typed(0, 0), "JJ60AA"},
    {"north_east_corner", Typed(179, 59), Typed(89, 59), "RR99XX"},
    {"south_west_corner", Typed(-180, 0), Typed(-90, 0), "AA00AA"},
    {"date_line_not_clamped", Typed(180, 0), Typed(0, 0), "SJ00AA"},
    {"pole_not_clamped", Typed(0, 0), Typed(90, 0), "JS00AA"},
    {"beyond_date_line_leaves_alphabet", Typed(-185, 0), Typed(0, 0), "AJ.0MA"},
    // -7.5 minutes (exactly -0.125°) round upward to -7, not to -8 ("JI09AU").
    {"half_minute_toward_plus_infinity", 0, -0.125, "JI09AV"},
};

class Encoder : public testing::TestWithParam<Encoded> {};

TEST_P(Encoder, GivesLocatorAndLeavesItInBuffer)
{
    const Encoded &row = GetParam();
    EXPECT_EQ(GeoToLocator(row.longitude, row.latitude), row.expected);
    EXPECT_EQ(LocBuf.length, 6);
    EXPECT_EQ(LocBuf.View(), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, Encoder, testing::ValuesIn(kEncoded),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Encoder, CoordinateBeyondInt64IsInvalid)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (auto [longitude, latitude] :
         {std::pair{0x1p63, 0.0}, std::pair{0.0, -0x1p64}, std::pair{inf, 0.0}, std::pair{0.0, nan}}) {
        LocBuf.Assign("JO61EH");
        EXPECT_THROW(GeoToLocator(longitude, latitude), rt::InvalidOperation);
        EXPECT_EQ(LocBuf.View(), "AA00AA");
    }
}

TEST(Encoder, ExtremesInsideInt64)
{
    // The largest double that truncates: the 64-bit sums and 32-bit codes wrap, nothing traps.
    const double largest = std::nextafter(0x1p63, 0.0);
    EXPECT_EQ(GeoToLocator(largest, -0x1p62).size(), 6u);
    EXPECT_EQ(GeoToLocator(-0x1p63, -0x1p63).size(), 6u);
    // Near 2^63 the digit step subtracts the wrapped 32-bit 10 * field and leaves the 64-bit range.
    EXPECT_THROW(GeoToLocator(0, largest), rt::InvalidOperation);
}

TEST(LocatorBuffer, ShorterTextKeepsEarlierCharacters)
{
    LocatorBuffer buffer;
    buffer.Assign("JO61EH");
    buffer.Assign("KP0");
    EXPECT_EQ(buffer.length, 3);
    EXPECT_EQ(buffer.View(), "KP0");
    EXPECT_EQ(std::string_view(buffer.chars.data(), 6), "KP01EH");
    buffer.Assign("ABCDEFGH");
    EXPECT_EQ(buffer.View(), "ABCDEF");
}

} // namespace
