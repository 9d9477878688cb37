// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace adif {

// ADIF's Location, XDDD MM.MMM: hemisphere letter, three digits of degrees,
// a blank, minutes with three decimals ("N051 17.500"). Rewritten as the
// coordinate "N051:17.500" for the position reader, which checks the ranges.
// InputError for any other text or a letter of the other
// axis; `letters` holds the two letters of the field's axis ("NS" or "EW").
std::string LocationCoordinate(std::string_view value, std::string_view letters);

} // namespace adif
