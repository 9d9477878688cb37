// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/TypedPosition.h"
#include "core/HomePosition.h"
#include "runtime/CheckedMath.h"
#include "runtime/NumberReader.h"
#include "runtime/NumberWriter.h"

#include "../DistanceRows.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <ostream>
#include <string>

namespace {

bool SameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The four fields read as "Entfernung" reads them: degrees stored, then the
// minutes and the shift added and rounded once; then the whole kilometres.
class ShiftedReading : public testing::TestWithParam<DistanceRow> {};

TEST_P(ShiftedReading, StoresTheWindowsPositionAndShowsItsKilometres)
{
    const DistanceRow &row = GetParam();
    const auto read = [&](int degrees, int minutes) {
        const double stored = rt::StoreDouble(rt::StrToFloat(row.fields[degrees], ','));
        return core::WithMinutes(rt::StrToFloat(row.fields[minutes], ','), stored, core::Reading::ShiftedForDistance);
    };
    const double geoL = read(0, 1);
    const double geoB = read(2, 3);
    EXPECT_TRUE(SameBits(geoL, row.geoL)) << geoL;
    EXPECT_TRUE(SameBits(geoB, row.geoB)) << geoB;
    const double km = core::WholeKmFromHome(core::kDefaultHomeL, core::kDefaultHomeB, geoL, geoB);
    EXPECT_EQ(rt::FloatToStr(km) + " km", row.shown);
}

INSTANTIATE_TEST_SUITE_P(Table, ShiftedReading, testing::ValuesIn(kFromDefaultHome),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(WithMinutes, AsTypedAddsNoShiftAndKeepsTheSignOfZero)
{
    EXPECT_TRUE(SameBits(core::WithMinutes(-26, -12, core::Reading::AsTyped), -12.433333333333334));
    EXPECT_TRUE(SameBits(core::WithMinutes(-0.0L, -0.0, core::Reading::AsTyped), -0.0));
    // Seconds are a further sixtieth of the minutes: 20' 30" is 20.5'.
    EXPECT_TRUE(
        SameBits(core::WithMinutes(core::MinutesAndSeconds(20, 30), 12, core::Reading::AsTyped), 12.341666666666667));
}

struct PanelMinutes {
    const char *name;
    double degrees;
    double minutes;
};

void PrintTo(const PanelMinutes &row, std::ostream *out)
{
    *out << row.degrees << " -> " << row.minutes;
}

// The decoded corners of the window's table: 17.4999... stays 17, an exact
// half goes to the even neighbour, a negative coordinate keeps its sign.
// clang-format off
const PanelMinutes kPanelMinutes[] = {
    {"start_up_just_below_half", 51.291666666666664, 17},
    {"exact_half_to_even", 51.375, 22},
    {"negative_half_to_even", -33.875, -52},
    {"west_minutes", -0.16666666666666666, -10},
    {"just_above_half", 1.5416666666666667, 33},
};
// clang-format on

class WholeMinutes : public testing::TestWithParam<PanelMinutes> {};

TEST_P(WholeMinutes, AsThePanelShowsThem)
{
    EXPECT_EQ(core::WholeMinutesOf(GetParam().degrees), GetParam().minutes);
}

INSTANTIATE_TEST_SUITE_P(Table, WholeMinutes, testing::ValuesIn(kPanelMinutes),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
