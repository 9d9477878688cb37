// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/DistanceConstants.h"
#include "core/HomePosition.h"

#include "runtime/CheckedMath.h"

#include <gtest/gtest.h>

#include <cstdint> // before mpfr.h, which then declares its intmax_t functions
#include <mpfr.h>
#include <ostream>
#include <string>

namespace {

struct Constant {
    const char *name;
    rt::Extended value;
    const char *decimal; // as written beside the constant
};

// clang-format off
const Constant kConstants[] = {
    {"distance_shift", core::kDistanceShift, "0.001"},
    {"degrees_per_radian", core::kDegreesPerRadian, "57.29577951"},
    {"equatorial_radius", core::kEquatorialRadiusKm, "6378.14"},
    {"flattening", core::kFlattening, "0.003352813178"},
    {"store_overflow_bound", rt::kStoreOverflowBound, "0x1.fffffffffffff8p1023"},
};
// clang-format on

class ExtendedConstants : public testing::TestWithParam<Constant> {};

// The reference is MPFR's reading of the decimal to 64 bits, to nearest;
// the constant, taken apart in the x87's layout, is compared with it exactly.
TEST_P(ExtendedConstants, AreTheNearestToTheirDecimal)
{
    const rt::X87Layout layout = rt::ToX87(GetParam().value);
    mpfr_t expected;
    mpfr_t actual;
    mpfr_inits2(64, expected, actual, static_cast<mpfr_ptr>(nullptr));
    ASSERT_EQ(mpfr_set_str(expected, GetParam().decimal, 0, MPFR_RNDN), 0);
    const int exponent = (layout.signAndExponent & 0x7fff) - 16383 - 63;
    mpfr_set_uj_2exp(actual, layout.significand, exponent, MPFR_RNDN);
    if ((layout.signAndExponent & 0x8000) != 0)
        mpfr_neg(actual, actual, MPFR_RNDN);
    EXPECT_TRUE(mpfr_equal_p(expected, actual) != 0)
        << std::hex << "significand 0x" << layout.significand << ", exponent " << std::dec << exponent + 63;
    mpfr_clears(expected, actual, static_cast<mpfr_ptr>(nullptr));
}

INSTANTIATE_TEST_SUITE_P(Program, ExtendedConstants, testing::ValuesIn(kConstants),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
