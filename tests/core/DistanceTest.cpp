// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Distance.h"
#include "core/HomePosition.h"

#include "../DistanceRows.h"
#include "../EscapedText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

class FromDefaultHome : public testing::TestWithParam<DistanceRow> {};

// Compared bit for bit: an intermediate kept in 80 bits instead of stored
// moves the last digits, and at times the shown kilometre.
TEST_P(FromDefaultHome, ToTheLastBit)
{
    const DistanceRow &row = GetParam();
    EXPECT_EQ(core::DistanceKm(core::kDefaultHomeL, core::kDefaultHomeB, row.geoL, row.geoB), row.kilometres);
}

INSTANTIATE_TEST_SUITE_P(Table, FromDefaultHome, testing::ValuesIn(kFromDefaultHome),
                         [](const auto &info) { return std::string(info.param.name); });

struct Between {
    const char *name;
    double homeL, homeB, posL, posB;
    double kilometres;
};

void PrintTo(const Between &row, std::ostream *out)
{
    *out << row.homeL << ", " << row.homeB << " to " << row.posL << ", " << row.posB;
}

// Homes taken over from the geo fields, positions shifted by "Entfernung";
// derived as the rows above.
const Between kBetween[] = {
    {"berlin_home", 13.4, 52.516666666666666, 12.337300000000001, 51.283999999999999, 155.4359489708331},
    {"whole_degrees_home", 10, 50, 10.000999999999999, 50.000999999999998, 0.13233394388424294},
    // Exactly 116: S or omega kept in 80 bits instead of stored gives 115.99999999999997 or ...99.
    {"exactly_whole_kilometres", 12.0137, 51.917020567511024, 13.401, 52.517666666666663, 116},
    // (1e308 + 1e308) / 2 must stay in 80 bits: stored, it overflows.
    {"beyond_half_of_double_range", 0, 1e308, 0.001, 1e308, 0.095013070783987227},
};

class DistanceBetween : public testing::TestWithParam<Between> {};

TEST_P(DistanceBetween, ToTheLastBit)
{
    const Between &row = GetParam();
    EXPECT_EQ(core::DistanceKm(row.homeL, row.homeB, row.posL, row.posB), row.kilometres);
}

INSTANTIATE_TEST_SUITE_P(Table, DistanceBetween, testing::ValuesIn(kBetween),
                         [](const auto &info) { return std::string(info.param.name); });

struct Angle {
    const char *name;
    double degrees;
    double sine, cosine;
};

void PrintTo(const Angle &row, std::ostream *out)
{
    *out << row.degrees << " degrees";
}

// The fixed 57.29577951 degrees per radian instead of 180/pi shifts sin(180°)
// away from zero and sin(30°) off one half.
const Angle kAngles[] = {
    {"zero", 0, 0, 1},
    {"thirty", 30, 0.50000000002439404, 0.86602540377035475},
    {"sixty", 60, 0.86602540381260651, 0.49999999995121186},
    {"half_turn", 180, -1.6900715380817071e-10, -1},
};

class SineCosineInDegrees : public testing::TestWithParam<Angle> {};

TEST_P(SineCosineInDegrees, UseTheFixedRadian)
{
    const Angle &row = GetParam();
    const core::SineCosine pair = core::SinCosDeg(row.degrees);
    EXPECT_EQ(pair.sine, row.sine);
    EXPECT_EQ(pair.cosine, row.cosine);
    EXPECT_EQ(core::SinDeg(row.degrees), row.sine);
    EXPECT_EQ(core::CosDeg(row.degrees), row.cosine);
}

INSTANTIATE_TEST_SUITE_P(Table, SineCosineInDegrees, testing::ValuesIn(kAngles),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Distance, SameWithPointsSwapped)
{
    EXPECT_EQ(core::DistanceKm(core::kDefaultHomeL, core::kDefaultHomeB, 13.401, 52.517666666666669),
              core::DistanceKm(13.401, 52.517666666666669, core::kDefaultHomeL, core::kDefaultHomeB));
}

TEST(Distance, IdenticalPointsAreZeroApart)
{
    EXPECT_EQ(core::DistanceKm(10, 50, 10, 50), 0.0);
    EXPECT_EQ(core::DistanceKm(-0.0, -0.0, 0, 0), 0.0);
    // So close that the half-difference terms underflow to zero.
    EXPECT_EQ(core::DistanceKm(1e-300, 0, -0.0, 0), 0.0);
}

} // namespace
