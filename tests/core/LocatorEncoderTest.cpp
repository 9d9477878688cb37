// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Locator.h"
#include "runtime/CheckedMath.h"
#include "runtime/Errors.h"

#include "../EscapedText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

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

void PrintTo(const Encoded &row, std::ostream *out)
{
    *out << row.longitude << ", " << row.latitude << " -> " << EscapedText(row.expected);
}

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

// Far beyond the map the same steps run on, wrapping to 32 and 8 bits. The
// characters were derived from the steps in exact rational arithmetic, each
// 80-bit value and each stored double rounded to nearest on its own. Codes
// above 127 are written as octal escapes.
const Encoded kFarOut[] = {
    // A field quotient taken in double precision gives "JJ.0AA".
    {"field_beyond_int32", 1e17, 0, "IJ80AA"},
    // 20 times the field number wraps in 32 bits.
    {"int32_max_longitude", 2147483647, 0, "\260J30MA"},
    {"two_to_31_both", 0x1p31, 0x1p31, "\260\02648AA"},
    {"far_south_west", -1e17, -12345678901, "Jx./AA"},
    {"minutes_far_out", 3000000001.25, -4000000000.75, "\312J00PG"},
    {"beyond_double_integers", 0x1p53, 0x1p52, "\343\34366AA"},
    // The 64-bit sums and 32-bit codes wrap, nothing traps.
    {"largest_truncated", 0x1.fffffffffffffp62, -0x1p62, "t\3332,AA"},
    {"int64_min_both", -0x1p63, -0x1p63, "\333u,(AA"},
};

class Encoder : public testing::TestWithParam<Encoded> {
protected:
    core::LocatorBuffer buffer_;
};

TEST_P(Encoder, GivesLocatorAndLeavesItInBuffer)
{
    const Encoded &row = GetParam();
    EXPECT_EQ(core::GeoToLocator(row.longitude, row.latitude, buffer_), row.expected);
    EXPECT_EQ(buffer_.length, 6);
    EXPECT_EQ(buffer_.View(), row.expected);
}

auto RowName = [](const auto &info) { return std::string(info.param.name); };

INSTANTIATE_TEST_SUITE_P(Table, Encoder, testing::ValuesIn(kEncoded), RowName);
INSTANTIATE_TEST_SUITE_P(FarOut, Encoder, testing::ValuesIn(kFarOut), RowName);

struct Refused {
    const char *name;
    double longitude;
    double latitude;
};

void PrintTo(const Refused &row, std::ostream *out)
{
    *out << row.longitude << ", " << row.latitude;
}

const Refused kRefused[] = {
    {"longitude_two_to_63", 0x1p63, 0},
    {"latitude_below_int64", 0, -0x1p64},
    {"infinity", std::numeric_limits<double>::infinity(), 0},
    {"not_a_number", 0, std::numeric_limits<double>::quiet_NaN()},
};

class EncoderRefusal : public testing::TestWithParam<Refused> {};

TEST_P(EncoderRefusal, IsInvalidAndLeavesInitialCharacters)
{
    const Refused &row = GetParam();
    core::LocatorBuffer buffer;
    buffer.Assign("JO61EH");
    EXPECT_THROW(core::GeoToLocator(row.longitude, row.latitude, buffer), rt::InvalidOperation);
    EXPECT_EQ(buffer.length, 6);
    EXPECT_EQ(buffer.View(), "AA00AA");
}

INSTANTIATE_TEST_SUITE_P(Table, EncoderRefusal, testing::ValuesIn(kRefused), RowName);

// Near 2^63 the latitude's digit step subtracts the wrapped 32-bit 10 * field
// and leaves the 64-bit range, after the two field letters are written.
TEST(EncoderFailure, DigitStepBeyondInt64KeepsTheFieldLetters)
{
    core::LocatorBuffer buffer;
    EXPECT_THROW(core::GeoToLocator(0, 0x1.fffffffffffffp62, buffer), rt::InvalidOperation);
    EXPECT_EQ(buffer.View(), "J\24700AA");
}

TEST(LocatorBuffer, ShorterTextKeepsEarlierCharacters)
{
    core::LocatorBuffer buffer;
    buffer.Assign("JO61EH");
    buffer.Assign("KP0");
    EXPECT_EQ(buffer.length, 3);
    EXPECT_EQ(buffer.View(), "KP0");
    EXPECT_EQ(std::string_view(buffer.chars.data(), 6), "KP01EH");
    buffer.Assign("ABCDEFGH");
    EXPECT_EQ(buffer.View(), "ABCDEF");
}

} // namespace
