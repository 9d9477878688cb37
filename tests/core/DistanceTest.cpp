// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Distance.h"
#include "runtime/CheckedMath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kHomeL = 12.3363;
constexpr double kHomeB = 51.283;

// The typed position as "Entfernung" reads it: minutes / 60 + degrees + 0.001, rounded once.
double Shifted(double degrees, double minutes)
{
    return rt::StoreDouble(static_cast<rt::Extended>(minutes) / 60 + degrees + 0.001L);
}

struct Measured {
    const char *name;
    double degreesL, minutesL, degreesB, minutesB;
    double kilometres; // to the shown three decimals, give or take one in the last
};

const Measured kFromDefaultHome[] = {
    {"start_up_fields", 0, 0, 0, 0, 5801.310},
    {"berlin", 13, 24, 52, 31, 155.697},
    {"north", 12, 20, 52, 20, 116.976},
    {"paris", 2, 20, 48, 52, 763.958},
    {"new_york", -74, 0, 40, 43, 6396.087},
    {"minutes_against_degrees", -74, 30, 40, 43, 6364.723},
    {"minutes_with_degrees", -74, -30, 40, 43, 6427.370},
    {"south", 0, 0, -51, -17, 11426.497},
    {"date_line", 180, 0, 0, 0, 14203.356},
    {"south_pole_corner", -180, 0, -90, 0, 15685.648},
    {"near_antipode", -167, -40, -51, -17, 20013.929},
    {"home_itself_shifted", 12, 20.178, 51, 16.98, 0.131},
};

class FromDefaultHome : public testing::TestWithParam<Measured> {};

TEST_P(FromDefaultHome, MatchesToTheShownDecimals)
{
    const Measured &row = GetParam();
    const double s =
        DistanceKm(kHomeL, kHomeB, Shifted(row.degreesL, row.minutesL), Shifted(row.degreesB, row.minutesB));
    EXPECT_NEAR(s, row.kilometres, 0.001);
}

INSTANTIATE_TEST_SUITE_P(Table, FromDefaultHome, testing::ValuesIn(kFromDefaultHome),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Distance, FromTakenOverHome)
{
    EXPECT_NEAR(DistanceKm(rt::StoreDouble(24.0L / 60 + 13), rt::StoreDouble(31.0L / 60 + 52), Shifted(12, 20.178),
                           Shifted(51, 16.98)),
                155.435, 0.001);
    EXPECT_NEAR(DistanceKm(10, 50, Shifted(10, 0), Shifted(50, 0)), 0.132, 0.001);
}

TEST(Distance, SinCosDegUseTheFixedRadian)
{
    // 57.29577951 instead of 180/pi shifts sin(180°) away from zero.
    EXPECT_NEAR(SinDeg(180), -1.6900715e-10, 1e-17);
    EXPECT_EQ(CosDeg(0), 1.0);
    EXPECT_NEAR(SinDeg(30), 0.5, 1e-9);
}

TEST(Distance, SameWithPointsSwapped)
{
    EXPECT_EQ(DistanceKm(kHomeL, kHomeB, 13.401, 52.517666666666669),
              DistanceKm(13.401, 52.517666666666669, kHomeL, kHomeB));
}

TEST(Distance, IdenticalPointsAreZeroApart)
{
    EXPECT_EQ(DistanceKm(10, 50, 10, 50), 0.0);
    EXPECT_EQ(DistanceKm(-0.0, -0.0, 0, 0), 0.0);
    // So close that the half-difference terms underflow to zero.
    EXPECT_EQ(DistanceKm(1e-300, 0, -0.0, 0), 0.0);
}

TEST(Distance, NearAntipodeRaisesNothing)
{
    EXPECT_NEAR(DistanceKm(kHomeL, kHomeB, -167.66566666666665, -51.282333333333334), 20013.929, 1e-3);
}

} // namespace
