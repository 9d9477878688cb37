// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geo/PositionReader.h"

#include <cstddef>
#include <string>

// The answers of locator-cli's encode and of its window model, given as
// locator-cli and the Python module ask them.

namespace geo {

// Whether a locator of this length is the cell that holds the exact value:
// asked for, or beyond six characters, where the window has no rule.
// Its position is then read as the double nearest to each decimal.
bool ExactCell(std::size_t length, bool exact);

// The locator of 2 to 12 characters: ExactLocator where ExactCell says so,
// otherwise the first characters of the window's WindowLocator.
std::string Encoded(Position position, std::size_t length, bool exact);

// The whole kilometres the window shows from `home` (read AsTyped) to
// `typed` (read ShiftedForDistance, with decimals as the window reads
// them). A locator counts as the window's "Übernehmen" writes its
// south-west corner into the fields and reads them back.
double WindowKm(const Point &home, const Point &typed);

} // namespace geo
