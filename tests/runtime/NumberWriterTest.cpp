// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/NumberWriter.h"

#include "../EscapedText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Checks that numbers become text in the general format, by passing rows of values through
// FloatToStr and comparing the strings, and that IntToStr copes with the whole signed 64-bit
// range.
struct Written {
    const char *name;
    rt::Extended value;
    const char *expected;
};

void PrintTo(const Written &row, std::ostream *out)
{
    *out << EscapedText(row.expected);
}

// The form follows the value after rounding to fifteen digits: 999999999999999 stays fixed, but
// 999999999999999.9 has sixteen digits, carries to 1E15 and takes an exponent. At the small end
// 0,0001 is still fixed and 1.5e-5 is not. Negative zero loses its sign.
const Written kWritten[] = {
    {"zero", 0.0L, "0"},
    {"negative_zero", -0.0L, "0"},
    {"whole", 5801.0L, "5801"},
    {"negative_whole", -52.0L, "-52"},
    {"fraction", 12.5L, "12,5"},
    {"fifteen_digits_rounded", rt::ExtendedConstant(0xaaaa'aaaa'aaaa'aaab, -2), "0,333333333333333"}, // 1/3
    {"smallest_fixed", rt::ExtendedConstant(0xd1b7'1758'e219'652c, -14), "0,0001"},                   // 1e-4
    {"below_fixed", rt::ExtendedConstant(0xfba8'826a'a8eb'4635, -17), "1,5E-5"},                      // 1.5e-5
    {"largest_fixed", 999999999999999.0L, "999999999999999"},
    {"rounds_up_to_exponent", rt::ExtendedConstant(0xe35f'a931'9fff'f99a, 49), "1E15"}, // 999999999999999.9
    {"exponent", 1e15L, "1E15"},
    {"negative_exponent_with_digits", -2.5e20L, "-2,5E20"},
    {"trailing_zeros_dropped", 100.25L, "100,25"},
};

class GeneralFormat : public testing::TestWithParam<Written> {};

TEST_P(GeneralFormat, WritesFifteenSignificantDigits)
{
    EXPECT_EQ(rt::FloatToStr(GetParam().value, ','), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Numbers, GeneralFormat, testing::ValuesIn(kWritten),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(NumberWriter, PointSeparator)
{
    EXPECT_EQ(rt::FloatToStr(0.5L, '.'), "0.5");
}

TEST(NumberWriter, IntegerText)
{
    EXPECT_EQ(rt::IntToStr(0), "0");
    EXPECT_EQ(rt::IntToStr(-180), "-180");
    // The magnitude 2^63 has no positive counterpart in 64 signed bits, so a writer that simply
    // negated the value first would overflow here.
    EXPECT_EQ(rt::IntToStr(INT64_MIN), "-9223372036854775808");
}

} // namespace
