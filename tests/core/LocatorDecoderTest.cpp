// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Locator.h"
#include "runtime/CheckedMath.h"

#include "../EscapedText.h"
#include "../WalkStep.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using rt::Extended;

namespace {

// Checks the decoding of a locator into the longitude and latitude of its south-west corner, with
// exact comparison of doubles. A table covers chosen texts, among them short, overlong and
// malformed ones; a walk over character codes then compares both decoders with a sum worked out in
// the test. For JO61EH the longitude is 9 * 20 - 180 + 2 * 6 + 4 / 12, about 12.333.
struct Decoded {
    const char *name;
    // May be shorter than six characters: missing ones count as A or 0, so "JO" gives the same
    // corner as JO00AA.
    std::string_view locator;
    double longitude;
    double latitude;
};

void PrintTo(const Decoded &row, std::ostream *out)
{
    *out << EscapedText(row.locator) << " -> " << row.longitude << ", " << row.latitude;
}

// Compared bit for bit: the last digit is what extended precision gives.
const Decoded kDecoded[] = {
    {"start_up", "JO61EH", 12.333333333333334, 51.291666666666664},
    {"south_west_corner", "AA00AA", -180, -90},
    {"north_east_corner", "RR99XX", 179.91666666666666, 89.95833333333333},
    {"west_of_greenwich", "IO91WM", -0.16666666666666666, 51.5},
    {"extended_sum_rounded_once", "JJ01AN", 0, 1.5416666666666667},
    {"non_digit_counts_zero", "JO6xEH", 12.333333333333334, 50.291666666666664},
    {"lower_case_by_code", "jo61eh", 655, 372.625},
    {"blank_digit_counts_zero", "JO 1EH", 0.33333333333333331, 51.291666666666664},
    {"square_only", "JO61", 12, 51},
    {"field_only", "JO", 0, 50},
    {"empty", "", -180, -90},
    {"longer_text_clamped", "JO61EHXX", 12.333333333333334, 51.291666666666664},
    {"high_latin1_code", "\xffO61EH", 3632.3333333333335, 51.291666666666664},
};

class Decoder : public testing::TestWithParam<Decoded> {};

TEST_P(Decoder, GivesSouthWestCorner)
{
    const Decoded &row = GetParam();
    EXPECT_EQ(core::LocatorToLongitude(row.locator), row.longitude);
    EXPECT_EQ(core::LocatorToLatitude(row.locator), row.latitude);
}

INSTANTIATE_TEST_SUITE_P(Table, Decoder, testing::ValuesIn(kDecoded),
                         [](const auto &info) { return std::string(info.param.name); });

// Every character code in every position: the whole-number part as an
// integer sum, the sub-square fraction added in extended precision, the sum
// stored once as a double.
TEST(DecoderEveryCode, GivesTheStatedSum)
{
    int mismatches = 0;
    std::string locator = "AA00AA";
    constexpr long long kCodes = 256LL * 256 * 256;
    for (long long index = 0; index < kCodes; index += WalkStep()) {
        // The index packs three codes of 8 bits each: 0x4A3645 is J, 6 and E. They stay ints from
        // 0 to 255 for the sums, since a char may be signed.
        const int letter = static_cast<int>(index >> 16);
        const int digit = static_cast<int>(index >> 8 & 255);
        const int subSquare = static_cast<int>(index & 255);
        // Both characters of a pair can share one code because longitude uses the first of each
        // pair and latitude the second.
        locator[0] = locator[1] = static_cast<char>(letter);
        locator[2] = locator[3] = static_cast<char>(digit);
        locator[4] = locator[5] = static_cast<char>(subSquare);
        const int d = digit >= '0' && digit <= '9' ? digit - '0' : 0;
        // The cast comes before the division, which would otherwise drop the fraction: 4 / 12 is 0
        // in integers. StoreDouble then rounds the finished sum.
        const double west = rt::StoreDouble(static_cast<Extended>((letter - 65) * 20 - 180 + 2 * d) +
                                            static_cast<Extended>(subSquare - 65) / 12);
        const double south = rt::StoreDouble(static_cast<Extended>((letter - 65) * 10 - 90 + d) +
                                             static_cast<Extended>(subSquare - 65) / 24);
        // The counter goes up only on a mismatch, and just the first five are printed, so a broad
        // failure does not flood the log.
        if ((core::LocatorToLongitude(locator) != west || core::LocatorToLatitude(locator) != south) &&
            ++mismatches <= 5)
            ADD_FAILURE() << letter << " " << digit << " " << subSquare;
    }
    EXPECT_EQ(mismatches, 0);
}

} // namespace
