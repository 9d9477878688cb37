// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/CheckedMath.h"
#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using rt::Extended;

namespace {

// Checks how extended values are narrowed, rounded, divided and truncated, and which error each
// bad operand raises. Constants are built from a 64-bit significand, whose top bit is worth two to
// the given exponent, so that values at the very edge of a double can be stated exactly.
// ExpectRaises ties an error type to its German message. Where a destination starts at 7, the
// value must survive the throw.
constexpr double kDoubleMax = std::numeric_limits<double>::max();
constexpr Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();
constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();

// Fails unless the call raises Error, carrying its German message.
template <typename Error, typename Call> void ExpectRaises(Call call, const char *message)
{
    // A class derived from Error would pass as well; anything unrelated is reported as a failure
    // instead of leaving the test.
    try {
        call();
        ADD_FAILURE() << "nothing raised";
    } catch (const Error &error) {
        EXPECT_STREQ(error.what(), message);
    } catch (...) {
        ADD_FAILURE() << "another error raised";
    }
}

// Beyond the double's range.
constexpr Extended kTenToThe309 = rt::ExtendedConstant(0xb201'833b'35d6'3f73, 1026); // 1e309
constexpr Extended kTenToThe400 = rt::ExtendedConstant(0xda76'3fc8'cb9f'f9e6, 1328); // 1e400

constexpr const char *kInvalid = "Ungültige Gleitkommaoperation";
constexpr const char *kDivision = "Gleitkommadivision durch Null";
constexpr const char *kOverflow = "Gleitkommaüberlauf";

TEST(StoreDouble, RoundsToNearestDouble)
{
    EXPECT_EQ(rt::StoreDouble(rt::ExtendedConstant(0xcccc'cccc'cccc'cccd, -4)), 0.1); // 0.1
    EXPECT_EQ(rt::StoreDouble(static_cast<Extended>(kDoubleMax)), kDoubleMax);
    // Just below the halfway point to 2^1024 still rounds down to DBL_MAX.
    EXPECT_EQ(rt::StoreDouble(rt::ExtendedConstant(0xffff'ffff'ffff'fbff, 1023)), kDoubleMax);
}

TEST(StoreDouble, OverflowRaisesAndLeavesDestination)
{
    double destination = 7;
    EXPECT_THROW(destination = rt::StoreDouble(kTenToThe400), rt::FloatOverflow);
    // Exactly halfway between the largest double and 2^1024: the tie goes to the even neighbour,
    // 2^1024, and so overflows.
    EXPECT_THROW(destination = rt::StoreDouble(-rt::ExtendedConstant(0xffff'ffff'ffff'fc00, 1023)), rt::FloatOverflow);
    EXPECT_EQ(destination, 7);
    ExpectRaises<rt::FloatOverflow>([] { rt::StoreDouble(kTenToThe309); }, kOverflow);
    // An infinite operand counts as an overflow, not as an invalid one.
    ExpectRaises<rt::FloatOverflow>([] { rt::StoreDouble(-kInfinity); }, kOverflow);
}

TEST(StoreDouble, NotANumberIsInvalid)
{
    double destination = 7;
    ExpectRaises<rt::InvalidOperation>([&] { destination = rt::StoreDouble(kNaN); }, kInvalid);
    ExpectRaises<rt::InvalidOperation>([&] { destination = rt::StoreDouble(-kNaN); }, kInvalid);
    EXPECT_EQ(destination, 7);
}

TEST(Round, HalfToEven)
{
    EXPECT_EQ(rt::Round(22.5L), 22);
    EXPECT_EQ(rt::Round(23.5L), 24);
    EXPECT_EQ(rt::Round(-52.5L), -52);
    EXPECT_EQ(rt::Round(rt::ExtendedConstant(0x8bff'cb92'3a29'c77a, 4)), 17); // 17.4999
    // 2^63 is one more than the largest 64-bit signed integer.
    EXPECT_THROW(rt::Round(0x1p63L), rt::InvalidOperation);
}

TEST(Divide, ZeroDivisors)
{
    EXPECT_EQ(rt::Divide(1, 4), 0.25);
    ExpectRaises<rt::DivisionByZero>([] { rt::Divide(1, 0); }, kDivision);
    ExpectRaises<rt::DivisionByZero>([] { rt::Divide(-3, 0); }, kDivision);
    // Zero by zero is invalid rather than a division by zero, and a dividend of -0 counts as zero
    // too.
    ExpectRaises<rt::InvalidOperation>([] { rt::Divide(0, 0); }, kInvalid);
    ExpectRaises<rt::InvalidOperation>([] { rt::Divide(-0.0L, 0); }, kInvalid);
    ExpectRaises<rt::InvalidOperation>([] { rt::Divide(kNaN, 0); }, kInvalid);
}

TEST(Int, KeepsSign)
{
    // Cut toward zero; rounding down would give -13.
    EXPECT_EQ(rt::Int(-rt::ExtendedConstant(0xce66'6666'6666'6666, 3)), -12.0); // -12.9
    // -0 equals 0 in a comparison, so only the sign bit shows that the sign was kept.
    EXPECT_TRUE(rt::SignBit(rt::Int(-0.5L)));
}

} // namespace
