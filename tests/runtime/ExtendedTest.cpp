// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The format and rounding of the extended type, the same on the x87 and on
// the software type: every expected value is exact, worked out by hand from
// the 64-bit significand and the x87's exponent range.

#include "runtime/Extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <limits>
#include <string>
#include <thread>

using rt::Extended;

namespace {

using rt::ExtendedConstant;

// The significand of a power of two.
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

// 2^-16445 is the last bit of the lowest exponent, -16382 - 63. The constant is still given with
// its top bit set, although the stored form has only bit 0.
constexpr Extended kSmallest = ExtendedConstant(kIntegerBit, -16445); // the smallest subnormal
// All 64 bits set at the highest exponent; one more unit in the last place would be 2^16384.
constexpr Extended kLargest = ExtendedConstant(~std::uint64_t{0}, 16383);
// 1 and the next two values above it.
constexpr Extended kOneAndAnUlp = ExtendedConstant(kIntegerBit + 1, 0);
// Its last bit is even and that of the value before it odd, so a tie between the two rounds up to
// this one.
constexpr Extended kOneAndTwoUlps = ExtendedConstant(kIntegerBit + 2, 0);

// Bit for bit: -0 is not 0.
void ExpectSame(Extended actual, Extended expected)
{
    // The layouts are compared, since == would take -0 for 0.
    const rt::X87Layout a = rt::ToX87(actual);
    const rt::X87Layout e = rt::ToX87(expected);
    EXPECT_EQ(a.signAndExponent, e.signAndExponent);
    EXPECT_EQ(a.significand, e.significand);
}

// One operation with its exactly known result; the name becomes part of the test's name.
struct Step {
    const char *name;
    Extended a;
    char operation;
    Extended b;
    Extended expected;
};

// GoogleTest finds this by the argument's type and prints the row's name in place of its raw
// bytes.
void PrintTo(const Step &row, std::ostream *out)
{
    *out << row.name;
}

// clang-format off
const Step kSteps[] = {
    {"sum_tie_to_even_down", 1, '+', 0x1p-64L, 1},
    {"sum_above_tie_up", 1, '+', 0x1.8p-64L, kOneAndAnUlp},
    {"sum_tie_to_even_up", kOneAndAnUlp, '+', 0x1p-64L, kOneAndTwoUlps},
    {"difference_exact_zero_positive", 0.5L, '-', 0.5L, 0},
    {"negative_zeros_sum_negative", -0.0L, '+', -0.0L, -0.0L},
    {"product_rounded", kOneAndAnUlp, '*', kOneAndAnUlp, kOneAndTwoUlps},
    {"product_negative_zero", -0.0L, '*', 5, -0.0L},
    {"one_third", 1, '/', 3, ExtendedConstant(0xaaaa'aaaa'aaaa'aaab, -2)},
    {"two_thirds", 2, '/', 3, ExtendedConstant(0xaaaa'aaaa'aaaa'aaab, -1)},
    {"subnormals_add_exactly", kSmallest, '+', kSmallest, ExtendedConstant(kIntegerBit, -16444)},
    {"half_the_smallest_ties_to_zero", kSmallest, '/', 2, 0},
    {"three_quarters_of_the_smallest_round_up", 3 * kSmallest, '/', 4, kSmallest},
    {"one_and_a_half_smallest_ties_to_even", 3 * kSmallest, '/', 2, 2 * kSmallest},
    {"subnormal_keeps_its_fewer_bits", ExtendedConstant(kIntegerBit, -16400), '+', 3 * kSmallest / 2, ExtendedConstant(kIntegerBit, -16400) + 2 * kSmallest},
    {"smallest_normal_from_subnormals", ExtendedConstant(kIntegerBit, -16382) - kSmallest, '+', kSmallest, ExtendedConstant(kIntegerBit, -16382)},
    {"beyond_the_largest_is_infinite", kLargest, '*', 2, std::numeric_limits<Extended>::infinity()},
    {"largest_plus_half_an_ulp_ties_to_infinity", kLargest, '+', ExtendedConstant(kIntegerBit, 16319), std::numeric_limits<Extended>::infinity()},
};
// clang-format on

Extended Apply(const Step &step)
{
    switch (step.operation) {
    case '+':
        return step.a + step.b;
    case '-':
        return step.a - step.b;
    case '*':
        return step.a * step.b;
    // Division is the default, so any character other than +, - and * divides.
    default:
        return step.a / step.b;
    }
}

class ExtendedStep : public testing::TestWithParam<Step> {};

TEST_P(ExtendedStep, RoundsToNearestEven)
{
    // For example, 1 + 2^-64 lies halfway between 1 and 1 + 2^-63 and falls back to 1, whose last
    // bit is even; the same addend on 1 + 2^-63 goes up to 1 + 2^-62.
    ExpectSame(Apply(GetParam()), GetParam().expected);
}

// Row names must be unique and made of letters, digits and underscores, as GoogleTest builds the
// test names from them.
INSTANTIATE_TEST_SUITE_P(Format, ExtendedStep, testing::ValuesIn(kSteps),
                         [](const auto &info) { return std::string(info.param.name); });

// A thread's first step rounds into the x87's subnormals as well: the
// software type's exponent range belongs to each thread. A quarter of the
// smallest normal and three ulps keeps 62 bits, and rounds up.
TEST(Extended, FirstStepOfAThreadRoundsIntoSubnormals)
{
    Extended quarter = 0;
    // Counted in the smallest subnormal, the quotient is 2^61 + 0.75, which rounds to 2^61 + 1.
    // The join comes before quarter is read, so the captured reference stays valid and there is no
    // race.
    std::thread([&quarter] { quarter = ExtendedConstant(kIntegerBit + 3, -16382) / 4; }).join();
    ExpectSame(quarter, ExtendedConstant(kIntegerBit + 4, -16384));
}

TEST(Extended, InvalidStepsGiveNaN)
{
    const Extended infinity = std::numeric_limits<Extended>::infinity();
    EXPECT_TRUE(rt::IsNaN(infinity - infinity));
    EXPECT_TRUE(rt::IsNaN(Extended{0} / Extended{0}));
    EXPECT_TRUE(rt::IsNaN(rt::Sqrt(Extended{-1})));
    // A finite value over zero is infinite, not NaN: the plain operators raise nothing, unlike
    // rt::Divide.
    EXPECT_TRUE(rt::IsInf(Extended{1} / Extended{0}));
}

TEST(Extended, SquareRootRoundsToNearest)
{
    ExpectSame(rt::Sqrt(Extended{2}), ExtendedConstant(0xb504'f333'f9de'6484, 0));
    ExpectSame(rt::Sqrt(Extended{-0.0L}), -0.0L);
    // The root of 2^-16444 is exactly 2^-8222, so a subnormal operand must give a normal result
    // with no rounding.
    ExpectSame(rt::Sqrt(2 * kSmallest), ExtendedConstant(kIntegerBit, -8222));
}

TEST(Extended, NaNIsUnorderedAndZerosAreEqual)
{
    const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
    EXPECT_FALSE(nan == nan);
    EXPECT_FALSE(nan < 1 || nan > 1 || nan <= 1 || nan >= 1);
    EXPECT_TRUE(Extended{-0.0L} == Extended{0});
    // The smallest negative value still lies below -0, although -0 and 0 are equal.
    EXPECT_TRUE(-kSmallest < Extended{-0.0L});
    EXPECT_TRUE(kSmallest < 2 * kSmallest);
}

// An extended value and the double it must become when narrowed.
struct Stored {
    const char *name;
    Extended value;
    double expected;
};

void PrintTo(const Stored &row, std::ostream *out)
{
    *out << row.name;
}

// clang-format off
const Stored kStored[] = {
    {"tie_to_even_down", ExtendedConstant(0x8000'0000'0000'0400, 0), 1.0},
    {"tie_to_even_up", ExtendedConstant(0x8000'0000'0000'0c00, 0), 0x1.0000000000002p0},
    {"above_tie_up", ExtendedConstant(0x8000'0000'0000'0401, 0), 0x1.0000000000001p0},
    {"double_subnormal_tie_to_zero", ExtendedConstant(kIntegerBit, -1075), 0.0},
    {"double_subnormal_above_tie", ExtendedConstant(0xc000'0000'0000'0000, -1075), DBL_TRUE_MIN},
    {"double_subnormal_tie_to_even", ExtendedConstant(0xc000'0000'0000'0000, -1074), 2 * DBL_TRUE_MIN},
    {"negative_zero", -0.0L, -0.0},
    {"beyond_the_largest_double", ExtendedConstant(0xffff'ffff'ffff'fc00, 1023), std::numeric_limits<double>::infinity()},
};
// clang-format on

class StoredAsDouble : public testing::TestWithParam<Stored> {};

// The rows sit on or beside a tie. 0x401 in the low bits is one unit above half of a double's last
// place and goes up, while 0x400 alone is a tie and goes down to 1. Among subnormals 2^-1075 is
// half the smallest double and ties to zero.
TEST_P(StoredAsDouble, RoundsOnceToNearestEven)
{
    const double stored = static_cast<double>(GetParam().value);
    // Bits are compared so that the row for -0 cannot pass with 0.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(stored), std::bit_cast<std::uint64_t>(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Format, StoredAsDouble, testing::ValuesIn(kStored),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Extended, DoublesAndIntegersConvertExactly)
{
    // The smallest subnormal double is a normal value here, as the exponent range reaches much
    // further down.
    ExpectSame(Extended{DBL_TRUE_MIN}, 0x1p-1074L);
    ExpectSame(Extended{-0.0}, -0.0L);
    ExpectSame(Extended{INT64_MIN}, -0x1p63L);
    // 64 ones just fill the significand, so nothing is rounded.
    ExpectSame(Extended{UINT64_MAX}, ExtendedConstant(~std::uint64_t{0}, 63));
}

TEST(Extended, LayoutIsTheX87s)
{
    const rt::X87Layout one = rt::ToX87(1);
    // The exponent is stored with a bias of 16383, so 2^0 has 0x3fff, and the leading 1 is held
    // explicitly in bit 63.
    EXPECT_EQ(one.signAndExponent, 0x3fff);
    EXPECT_EQ(one.significand, std::uint64_t{1} << 63);
    const rt::X87Layout smallest = rt::ToX87(-kSmallest);
    // Only the sign bit is set: an exponent field of 0 marks a subnormal, whose significand counts
    // units of 2^-16445.
    EXPECT_EQ(smallest.signAndExponent, 0x8000);
    EXPECT_EQ(smallest.significand, 1U);
    ExpectSame(rt::FromX87({0x7ffe, ~std::uint64_t{0}}), kLargest);
    // Field 0 has the exponent -16382, so bit 62 is worth 2^-16383.
    ExpectSame(rt::FromX87({0x0000, std::uint64_t{1} << 62}), ExtendedConstant(kIntegerBit, -16383));
}

TEST(Extended, WholeNumbers)
{
    ExpectSame(rt::Nearest(2.5L), 2);
    ExpectSame(rt::Nearest(3.5L), 4);
    ExpectSame(rt::Nearest(-0.5L), -0.0L);
    ExpectSame(rt::TowardZero(-0.5L), -0.0L);
    // The operand is 2^63 - 0.5; cutting the half must clear the last bit and give 2^63 - 1, not
    // round up to 2^63.
    ExpectSame(rt::TowardZero(ExtendedConstant(~std::uint64_t{0}, 62)), ExtendedConstant(~std::uint64_t{1}, 62));
}

TEST(Extended, DecimalsReadToNearest)
{
    ExpectSame(rt::ReadDecimal("0.1"), ExtendedConstant(0xcccc'cccc'cccc'cccd, -4));
    // Half the smallest value is about 1.82e-4951: 1e-4951 lies below and becomes 0, 2e-4951 lies
    // above and becomes the smallest.
    ExpectSame(rt::ReadDecimal("1e-4951"), 0);
    ExpectSame(rt::ReadDecimal("2e-4951"), kSmallest);
    EXPECT_TRUE(rt::IsInf(rt::ReadDecimal("1.2e4932")));
}

TEST(Extended, DecimalsWrittenToNearest)
{
    char text[64];
    const auto written = rt::ToChars(text, text + sizeof text, kSmallest, 14);
    // The text is taken up to the returned end, not to a NUL; the 14 counts the digits after the
    // point.
    EXPECT_EQ(std::string(text, written.ptr), "3.64519953188247e-4951");
    const auto tie =
        rt::ToChars(text, text + sizeof text, ExtendedConstant(0xe35f'a931'a000'2000, 49), 14); // 1e15 + 0.5
    EXPECT_EQ(std::string(text, tie.ptr), "1.00000000000000e+15");
    // A true tie, since the last digit written is worth 10: 15 lies midway between 10 and 20 and
    // goes to the even digit 2.
    const auto up = rt::ToChars(text, text + sizeof text, 1000000000000015, 14);
    EXPECT_EQ(std::string(text, up.ptr), "1.00000000000002e+15");
}

} // namespace
