// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/CheckedMath.h"
#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using rt::Extended;

namespace {

constexpr double kDoubleMax = std::numeric_limits<double>::max();

TEST(StoreDouble, RoundsToNearestDouble)
{
    EXPECT_EQ(rt::StoreDouble(0.1L), 0.1);
    EXPECT_EQ(rt::StoreDouble(static_cast<Extended>(kDoubleMax)), kDoubleMax);
    // Just below the halfway point to 2^1024 still rounds down to DBL_MAX.
    EXPECT_EQ(rt::StoreDouble(0x1.fffffffffffff7fep1023L), kDoubleMax);
}

TEST(StoreDouble, OverflowRaisesAndLeavesDestination)
{
    double destination = 7;
    EXPECT_THROW(destination = rt::StoreDouble(1e400L), rt::FloatOverflow);
    EXPECT_THROW(destination = rt::StoreDouble(-0x1.fffffffffffff8p1023L), rt::FloatOverflow);
    EXPECT_EQ(destination, 7);
    try {
        rt::StoreDouble(1e309L);
    } catch (const rt::FloatOverflow &error) {
        EXPECT_STREQ(error.what(), "Gleitkommaüberlauf");
    }
}

TEST(Trunc, TowardZeroWithinInt64)
{
    EXPECT_EQ(rt::Trunc(2.9L), 2);
    EXPECT_EQ(rt::Trunc(-0.5L), 0);
    EXPECT_EQ(rt::Trunc(-3.2L), -3);
    EXPECT_EQ(rt::Trunc(-0x1p63L), INT64_MIN);
    EXPECT_EQ(rt::Trunc(0x1p63L - 1), INT64_MAX);
}

TEST(Trunc, OutsideInt64IsInvalid)
{
    for (Extended value : {0x1p63L, -0x1p63L - 1, std::numeric_limits<Extended>::infinity(),
                           std::numeric_limits<Extended>::quiet_NaN()}) {
        try {
            rt::Trunc(value);
            ADD_FAILURE() << "accepted " << static_cast<double>(value);
        } catch (const rt::InvalidOperation &error) {
            EXPECT_STREQ(error.what(), "Ungültige Gleitkommaoperation");
        }
    }
}

TEST(Floor, DownwardOnBothSides)
{
    EXPECT_EQ(rt::Floor(-29.5L + 0.5L), -29);
    EXPECT_EQ(rt::Floor(-0.25L), -1);
    EXPECT_EQ(rt::Floor(60.2L), 60);
    EXPECT_EQ(rt::Floor(-60.0L), -60);
    EXPECT_THROW(rt::Floor(0x1p64L), rt::InvalidOperation);
}

TEST(Round, HalfToEven)
{
    EXPECT_EQ(rt::Round(22.5L), 22);
    EXPECT_EQ(rt::Round(23.5L), 24);
    EXPECT_EQ(rt::Round(-52.5L), -52);
    EXPECT_EQ(rt::Round(17.4999L), 17);
    EXPECT_THROW(rt::Round(0x1p63L), rt::InvalidOperation);
}

TEST(Divide, ZeroDivisors)
{
    EXPECT_EQ(rt::Divide(1, 4), 0.25L);
    EXPECT_THROW(rt::Divide(1, 0), rt::DivisionByZero);
    EXPECT_THROW(rt::Divide(0, 0), rt::InvalidOperation);
    try {
        rt::Divide(-3, 0);
    } catch (const rt::DivisionByZero &error) {
        EXPECT_STREQ(error.what(), "Gleitkommadivision durch Null");
    }
}

TEST(Int, KeepsSign)
{
    EXPECT_EQ(rt::Int(-12.9L), -12.0L);
    EXPECT_TRUE(std::signbit(rt::Int(-0.5L)));
}

} // namespace
