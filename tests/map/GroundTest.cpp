// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "map/Ground.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// The magic, a quantum of 0.001 degrees (10000 units of 1e-7), a land ring
// of three points and a border of two, written by hand after ground.py's format.
using namespace std::string_literals;
const std::string kGround = "LGND\x01"s + "\x90\x4e"s                               // varint 10000
                            + "\x01\x03"s + "\x02\x04"s + "\x14\x00"s + "\x00\x14"s // (1,2) (11,2) (11,12) quanta
                            + "\x05\x02"s + "\xe7\x07\x00"s + "\x02\x02"s;          // (-500,0) (-499,1)

TEST(Ground, ReadsRingsAndBordersInQuanta)
{
    const map::Ground ground = map::ReadGround(kGround, "g");
    ASSERT_EQ(ground.rings.size(), 1U);
    EXPECT_EQ(ground.rings[0].level, 1);
    ASSERT_EQ(ground.rings[0].points.size(), 3U);
    EXPECT_DOUBLE_EQ(ground.rings[0].points[1].lon, 0.011);
    EXPECT_DOUBLE_EQ(ground.rings[0].points[2].lat, 0.012);
    ASSERT_EQ(ground.borders.size(), 1U);
    EXPECT_DOUBLE_EQ(ground.borders[0][0].lon, -0.5);
    EXPECT_DOUBLE_EQ(ground.borders[0][1].lat, 0.001);
}

TEST(Ground, RefusesWhatIsNotAWholeGround)
{
    for (const std::size_t cut : {0U, 4U, 6U, 9U, 17U})
        EXPECT_THROW(map::ReadGround(std::string_view(kGround).substr(0, cut), "g"), std::runtime_error) << cut;
    EXPECT_THROW(map::ReadGround(kGround + "\x09", "g"), std::runtime_error); // no such kind
}

TEST(Ground, TheResolutionFollowsTheScale)
{
    EXPECT_EQ(map::GroundResolution(40), 'c');
    EXPECT_EQ(map::GroundResolution(12), 'c');
    EXPECT_EQ(map::GroundResolution(11.9), 'l');
}

} // namespace
