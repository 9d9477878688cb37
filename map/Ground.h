// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geo/Position.h"

#include <string>
#include <string_view>
#include <vector>

// The ground of the map: GSHHG's shorelines and national borders, as
// tools/mapart/ground.py derives them (its header tells the format).

namespace map {

struct GroundRing {
    int level;                         // 1 land, 2 lake, 3 island in a lake, 4 pond on such an island
    std::vector<geo::Position> points; // what it encloses on the left, not closed by a repeat
};

struct Ground {
    std::vector<GroundRing> rings; // by level
    std::vector<std::vector<geo::Position>> borders;
};

// std::runtime_error, naming the file, for anything but a whole ground.
Ground ReadGround(std::string_view bytes, const std::string &name);

// The resolution for a map's scale: crude ("c", 25 km) where a pixel holds
// 12 km or more, else low ("l", 5 km).
char GroundResolution(double kmPerPixel);

} // namespace map
