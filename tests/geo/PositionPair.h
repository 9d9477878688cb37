// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geo/Position.h"

#include <ostream>

// A named row of two positions, for the tables of paths between them.
struct PositionPair {
    const char *name;
    geo::Position from, to;
};

inline void PrintTo(const PositionPair &row, std::ostream *out)
{
    *out << row.from.lon << " " << row.from.lat << " -> " << row.to.lon << " " << row.to.lat;
}
