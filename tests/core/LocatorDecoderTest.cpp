// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Locator.h"

#include <gtest/gtest.h>

namespace {

struct Decoded {
    const char *name;
    std::string_view locator;
    double longitude;
    double latitude;
};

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
    EXPECT_EQ(LocatorToLongitude(row.locator), row.longitude);
    EXPECT_EQ(LocatorToLatitude(row.locator), row.latitude);
}

INSTANTIATE_TEST_SUITE_P(Table, Decoder, testing::ValuesIn(kDecoded),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
