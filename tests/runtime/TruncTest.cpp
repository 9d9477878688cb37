// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClonedConversions.h"
#include "runtime/CheckedMath.h"
#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <random>
#include <string>

using rt::Extended;

namespace {

// Checks the conversion of extended values to 64-bit integers, toward zero by ClonedTrunc and
// downward by ClonedFloor. One table holds values that fit and runs under all four rounding modes;
// a second holds values without a 64-bit result, which must raise InvalidOperation. Random values
// are then compared with a reference worked out in integers alone. Where the clones are built, a
// last test compares the processor's SSE3 support with the clone named in the environment.
constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();
// The first value too large for the result type, while -2^63 still fits. Just below it extended
// values lie 0.5 apart, so 2^63 - 0.5 is exact.
constexpr Extended kTwoTo63 = 0x1p63;

// Floor shares Trunc's range and is checked on the same values.
struct Truncated {
    const char *name;
    Extended value;
    std::int64_t truncated;
    std::int64_t floored;
};

// The two results differ just for negative values with a fraction: -3.2 truncates to -3 and floors
// to -4. At the low end -2^63 + 0.5 truncates to INT64_MIN + 1 but floors to INT64_MIN, which
// still fits.
const Truncated kTruncated[] = {
    {"positive_zero", 0.0L, 0, 0},
    {"negative_zero", -0.0L, 0, 0},
    {"smallest_denormal", std::numeric_limits<Extended>::denorm_min(), 0, 0},
    {"negative_denormal", -std::numeric_limits<Extended>::denorm_min(), 0, -1},
    {"largest_denormal", std::numeric_limits<Extended>::min() - std::numeric_limits<Extended>::denorm_min(), 0, 0},
    {"smallest_normal", std::numeric_limits<Extended>::min(), 0, 0},
    {"half", 0.5L, 0, 0},
    {"negative_half", -0.5L, 0, -1},
    {"negative_quarter", -0.25L, 0, -1},
    {"just_below_one", 1 - Extended{0x1p-64}, 0, 0},
    {"one", 1.0L, 1, 1},
    {"negative_one", -1.0L, -1, -1},
    {"just_below_negative_two", -2 + Extended{0x1p-62}, -1, -2},
    {"fraction", rt::ExtendedConstant(0xb999'9999'9999'999a, 1), 2, 2},             // 2.9
    {"negative_fraction", -rt::ExtendedConstant(0xcccc'cccc'cccc'cccd, 1), -3, -4}, // -3.2
    {"negative_whole_sum", -29.5L + 0.5L, -29, -29},
    {"sixty_and_a_fifth", rt::ExtendedConstant(0xf0cc'cccc'cccc'cccd, 5), 60, 60}, // 60.2
    {"negative_sixty", -60.0L, -60, -60},
    {"below_two_to_the_62", Extended{0x1p62} - 0.5, (std::int64_t{1} << 62) - 1, (std::int64_t{1} << 62) - 1},
    {"two_to_the_62", 0x1p62L, std::int64_t{1} << 62, std::int64_t{1} << 62},
    // The largest value below 2^63: rounding it to nearest or upward gives 2^63, which does not fit.
    {"largest_below_two_to_the_63", kTwoTo63 - 0.5, INT64_MAX, INT64_MAX},
    {"two_to_the_63_less_one", kTwoTo63 - 1, INT64_MAX, INT64_MAX},
    {"two_to_the_63_less_one_and_a_half", kTwoTo63 - 1.5, INT64_MAX - 1, INT64_MAX - 1},
    {"negative_two_to_the_63_plus_half", -kTwoTo63 + 0.5, INT64_MIN + 1, INT64_MIN},
    {"negative_two_to_the_63_plus_one", -kTwoTo63 + 1, INT64_MIN + 1, INT64_MIN + 1},
    {"negative_two_to_the_63", -0x1p63L, INT64_MIN, INT64_MIN},
};

void PrintTo(const Truncated &row, std::ostream *out)
{
    *out << row.name;
}

class TruncTable : public testing::TestWithParam<Truncated> {};

// The rounding mode, which the program leaves at its default, must not show
// in the result.
TEST_P(TruncTable, TowardZeroAndDownwardInEveryRoundingMode)
{
    // A conversion that followed the current mode would turn 0.5 into 1 under FE_UPWARD and -0.5
    // into -1 under FE_DOWNWARD.
    for (const int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        ASSERT_EQ(std::fesetround(mode), 0);
        const std::int64_t truncated = ClonedTrunc(GetParam().value);
        const std::int64_t floored = ClonedFloor(GetParam().value);
        // Both results are taken before the default mode returns and compared after it, so the
        // assertions and their output never run under a changed mode.
        std::fesetround(FE_TONEAREST);
        EXPECT_EQ(truncated, GetParam().truncated) << "Trunc, rounding mode " << mode;
        EXPECT_EQ(floored, GetParam().floored) << "Floor, rounding mode " << mode;
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, TruncTable, testing::ValuesIn(kTruncated),
                         [](const auto &info) { return std::string(info.param.name); });

struct Refused {
    const char *name;
    Extended value;
};

// The first two rows are the closest neighbours of the range: 2^63 - 0.5 is accepted and 2^63 is
// not; -2^63 is accepted and -2^63 - 1, the next extended value below, is not.
const Refused kRefused[] = {
    {"two_to_the_63", 0x1p63L},
    {"below_negative_two_to_the_63", -kTwoTo63 - 1},
    {"two_to_the_64", 0x1p64L},
    {"largest", std::numeric_limits<Extended>::max()},
    {"positive_infinity", kInfinity},
    {"negative_infinity", -kInfinity},
    {"quiet_nan", std::numeric_limits<Extended>::quiet_NaN()},
    {"negative_nan", -std::numeric_limits<Extended>::quiet_NaN()},
};

void PrintTo(const Refused &row, std::ostream *out)
{
    *out << row.name;
}

class TruncRefused : public testing::TestWithParam<Refused> {};

// Fails unless the call raises InvalidOperation with its German message.
template <typename Call> void ExpectInvalid(Call call)
{
    try {
        call();
        // ADD_FAILURE records the failure and goes on. An exception of another type leaves this
        // function and is reported by GoogleTest itself.
        ADD_FAILURE() << "nothing raised";
    } catch (const rt::InvalidOperation &error) {
        EXPECT_STREQ(error.what(), "Ungültige Gleitkommaoperation");
    }
}

TEST_P(TruncRefused, IsInvalidOperation)
{
    const Extended value = GetParam().value;
    ExpectInvalid([value] { ClonedTrunc(value); });
    ExpectInvalid([value] { ClonedFloor(value); });
}

INSTANTIATE_TEST_SUITE_P(OutsideInt64, TruncRefused, testing::ValuesIn(kRefused),
                         [](const auto &info) { return std::string(info.param.name); });

// The reference is the significand shifted right past the binary point, in
// integers alone; the value is built from the x87's layout.
TEST(Trunc, RandomValuesMatchTheShiftedSignificand)
{
    // The fixed seed repeats the same sequence on each run, so a mismatch can be reproduced.
    std::mt19937_64 random(20261221);
    // 62 is the largest exponent at which both signs fit: magnitudes stay below 2^63. Negative
    // exponents give magnitudes below one.
    std::uniform_int_distribution<int> exponents(-70, 62);
    for (int i = 0; i < 200000; ++i) {
        // The x87 format stores the leading one explicitly, so a normal number needs the top bit
        // set.
        const std::uint64_t significand = random() | (std::uint64_t{1} << 63);
        const int exponent = exponents(random);
        const bool negative = (random() & 1) != 0;
        // Sign in bit 15, then the exponent with a bias of 0x3fff: exponent 0 gives 0x3fff, or
        // 0xbfff when negative.
        const auto biased = static_cast<std::uint16_t>((negative ? 0x8000 : 0) + 0x3fff + exponent);
        const Extended value = rt::FromX87({biased, significand});
        // For 1.5 the significand is 0xc000000000000000 and the exponent 0; shifting right by 63
        // leaves 1. Negative exponents are taken out first, because a shift by 64 or more is
        // undefined.
        const auto magnitude = exponent < 0 ? 0 : static_cast<std::int64_t>(significand >> (63 - exponent));
        ASSERT_EQ(ClonedTrunc(value), negative ? -magnitude : magnitude) << std::hex << significand << " " << exponent;
    }
}

#if LOCATOR_X87_CLONES
// The run that is meant to test the default clone must not get the SSE3 one.
TEST(ConversionClones, TheProcessorPicksTheOneThisRunTests)
{
    const char *expected = std::getenv("LOCATOR_EXPECTED_CLONE");
    if (expected == nullptr)
        GTEST_SKIP() << "this run tests whichever clone the processor takes";
    __builtin_cpu_init();
    // The string on the right makes this a comparison of contents, not of pointers.
    EXPECT_EQ(__builtin_cpu_supports("sse3") != 0 ? "sse3" : "default", std::string(expected));
}
#endif

} // namespace
