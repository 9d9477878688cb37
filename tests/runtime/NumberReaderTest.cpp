// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/NumberReader.h"
#include "runtime/DecimalSeparator.h"
#include "runtime/Errors.h"

#include "../EscapedText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

using rt::Extended;

namespace {

// Runs tables of texts through the number reader and compares what comes back exactly. Accepted
// rows go to StrToFloat, refused rows to both StrToFloat and StrToDouble, and nearest rows to
// StrToDouble, with the separator taken from the row. Single tests then cover the sign of zero, a
// denormal result, overflow of double alone, and the separator kept as shared state for the call
// that names none.
struct Accepted {
    const char *name;
    const char *text;
    char separator;
    Extended expected;
};

// GoogleTest finds this overload through the row's namespace and uses it in failure messages;
// otherwise it would dump the struct's bytes, which hold pointers.
void PrintTo(const Accepted &row, std::ostream *out)
{
    *out << EscapedText(row.text) << " with '" << row.separator << "'";
}

// ExtendedConstant takes the 64-bit significand and the exponent of its leading bit:
// 0xcccccccccccccccd is about 1.6 times 2^63, and 1.6 times 2^-4 gives 0.1. Digits may be missing
// on both sides of the separator or after the E, and then count as zero.
const Accepted kAccepted[] = {
    {"plain", "12", ',', 12.0L},
    {"separator", "12,5", ',', 12.5L},
    {"point_locale", "12.5", '.', 12.5L},
    {"lone_separator_reads_zero", ",", ',', 0.0L},
    {"leading_separator", ",5", ',', 0.5L},
    {"trailing_separator", "5,", ',', 5.0L},
    {"blanks_both_sides", "  -7  ", ',', -7.0L},
    {"plus_sign", "+3", ',', 3.0L},
    {"exponent", "1,5E3", ',', 1500.0L},
    {"lower_exponent_negative", "25e-1", ',', 2.5L},
    {"bare_exponent_reads_one", "1e", ',', 1.0L},
    {"exponent_sign_without_digits", "1e+", ',', 1.0L},
    {"exponent_minus_without_digits", "1e-", ',', 1.0L},
    {"separator_then_exponent", ",e5", ',', 0.0L},
    {"beyond_double_still_a_number", "1e400", ',', rt::ExtendedConstant(0xda76'3fc8'cb9f'f9e6, 1328)},
    {"underflow_passes_silently", "1e-5000", ',', 0.0L},
    // An exponent beyond a long once wrapped round to an infinity.
    {"exponent_beyond_long_underflows", ",0957e-866597969217796004768", ',', 0.0L},
    {"exponent_beyond_a_32_bit_long_underflows", ",0957e-99999999999", ',', 0.0L},
    {"nearest_extended_not_double", "0,1", ',', rt::ExtendedConstant(0xcccc'cccc'cccc'cccd, -4)},
    {"twenty_digits", "12345678901234567891", ',', rt::ExtendedConstant(0xab54'a98c'eb1f'0ad3, 63)},
};

class AcceptedNumber : public testing::TestWithParam<Accepted> {};

TEST_P(AcceptedNumber, ReadsNearestExtended)
{
    const Accepted &row = GetParam();
    // The comparison has no tolerance, so an error in the last bit fails. It cannot tell -0 from
    // 0; NegativeZeroKeepsItsSign looks at the sign bit for that.
    EXPECT_EQ(rt::StrToFloat(row.text, row.separator), row.expected);
}

// Row names become part of test names, so they must be unique and made of ASCII letters, digits
// and underscores, or GoogleTest stops at start-up.
INSTANTIATE_TEST_SUITE_P(Grammar, AcceptedNumber, testing::ValuesIn(kAccepted),
                         [](const auto &info) { return std::string(info.param.name); });

struct Refused {
    const char *name;
    const char *text;
    char separator;
};

void PrintTo(const Refused &row, std::ostream *out)
{
    *out << EscapedText(row.text) << " with '" << row.separator << "'";
}

// Near neighbours of accepted rows mark the border of the grammar: a lone separator is zero but a
// lone sign is refused, and "1e" is one but "e5" is refused. Overflow beyond the extended range
// counts as unreadable text, while underflow in kAccepted gives zero.
const Refused kRefused[] = {
    {"empty", "", ','},
    {"blanks_only", "   ", ','},
    {"lone_sign", "-", ','},
    {"point_under_comma_locale", "12.5", ','},
    {"comma_under_point_locale", "12,5", '.'},
    {"two_separators", "1,2,3", ','},
    {"letter", "12a", ','},
    {"inner_blank", "1 2", ','},
    {"tab_is_no_blank", "\t1", ','},
    {"two_signs", "+-1", ','},
    {"exponent_alone", "e5", ','},
    {"sign_then_exponent", "-e5", ','},
    {"beyond_extended_range", "1e5000", ','},
    {"exponent_beyond_long", "0,5e866597969217796004768", ','},
    {"exponent_beyond_a_32_bit_long", "0,5e99999999999", ','},
    {"hex", "0x10", ','},
    {"infinity_word", "inf", ','},
    {"nan_word", "nan", ','},
    {"umlaut", "1ä", ','},
};

class RefusedNumber : public testing::TestWithParam<Refused> {};

TEST_P(RefusedNumber, RaisesConversionErrorWithWholeText)
{
    const Refused &row = GetParam();
    // Both readers must refuse alike: 1e5000 has to give ConversionError from StrToDouble too, not
    // the FloatOverflow that 1e400 gives there.
    for (const bool nearestDouble : {false, true}) {
        try {
            if (nearestDouble)
                rt::StrToDouble(row.text, row.separator);
            else
                rt::StrToFloat(row.text, row.separator);
            FAIL() << "accepted: " << row.text << (nearestDouble ? " as double" : "");
        } catch (const rt::ConversionError &error) {
            // The text is quoted untrimmed, so the row of three blanks expects three blanks
            // between the quotes.
            EXPECT_EQ(std::string(error.what()), std::string("'") + row.text + "' ist kein gültiger Gleitkommawert");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Grammar, RefusedNumber, testing::ValuesIn(kRefused),
                         [](const auto &info) { return std::string(info.param.name); });

struct Nearest {
    const char *name;
    const char *text;
    char separator;
    double expected;
};

void PrintTo(const Nearest &row, std::ostream *out)
{
    *out << EscapedText(row.text) << " with '" << row.separator << "'";
}

// Expected doubles from Python's correctly rounded float(); the first rows
// lie just above a midpoint between two doubles, by less than a quarter of
// the extended type's step, so that the extended value rounds onto the
// midpoint and from there to the even double below.
// clang-format off
const Nearest kNearest[] = {
    {"above_midpoint", "12.3000000000000015988", '.', 12.300000000000002},
    {"above_midpoint_latitude", "51.300000000000000711", '.', 51.300000000000004},
    {"above_midpoint_comma", "52,500000000000003553", ',', 52.50000000000001},
    {"above_midpoint_below_one", "0.100000000000000012491", '.', 0.10000000000000002},
    {"plain", "12.5", '.', 12.5},
    {"blanks_and_plus", " +45.123456789000005785 ", '.', 45.12345678900001},
    {"bare_exponent_reads_one", "1e", '.', 1},
    {"lone_separator_reads_zero", ".", '.', 0},
    {"exponent", "1,5E3", ',', 1500},
    {"negative", "-7.25", '.', -7.25},
    {"below_the_double_range", "1e-400", '.', 0},
};
// clang-format on

class NearestDouble : public testing::TestWithParam<Nearest> {};

TEST_P(NearestDouble, ReadsTheDecimalRoundedOnce)
{
    const Nearest &row = GetParam();
    // Near 12.3 doubles lie 2^-49 apart (about 1.8e-15) and extended values 2^-60 (about 8.7e-19).
    // Reading 12.3000000000000015988 as extended first and narrowing it would give 12.3; rounding
    // the decimal once gives 12.300000000000002.
    EXPECT_EQ(rt::StrToDouble(row.text, row.separator), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Grammar, NearestDouble, testing::ValuesIn(kNearest),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(NearestDouble, BeyondTheDoubleRangeOverflows)
{
    // 1e400 fits the extended type but passes the largest double, about 1.8e308. At the other end
    // 1e-400 quietly becomes zero.
    EXPECT_THROW(rt::StrToDouble("1e400", '.'), rt::FloatOverflow);
}

TEST(NumberReader, NegativeZeroKeepsItsSign)
{
    EXPECT_TRUE(rt::SignBit(rt::StrToFloat("-0", ',')));
    EXPECT_TRUE(rt::SignBit(rt::StrToFloat("-,", ',')));
}

TEST(NumberReader, DenormalBelowTheRangeIsKept)
{
    const Extended value = rt::StrToFloat("1e-4940", '.');
    EXPECT_GT(value, 0.0);
    // Together the two bounds show a denormal: 1e-4940 lies below the smallest normal value, about
    // 3.4e-4932, yet must not be flushed to zero.
    EXPECT_LT(value, std::numeric_limits<Extended>::min());
}

TEST(NumberReader, UsesTheSeparatorOfTheSettings)
{
    // The separator is process-wide and stays changed after this test, so a test that calls
    // StrToFloat without one must set it first.
    rt::SetDecimalSeparator(',');
    EXPECT_EQ(rt::StrToFloat("2,5"), 2.5);
    EXPECT_THROW(rt::StrToFloat("2.5"), rt::ConversionError);
    rt::SetDecimalSeparator('.');
    EXPECT_EQ(rt::StrToFloat("2.5"), 2.5);
    rt::SetDecimalSeparator('?'); // unknown separators fall back to the point
    EXPECT_EQ(rt::DecimalSeparator(), '.');
}

} // namespace
