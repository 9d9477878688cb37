// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geo/PositionReader.h"

#include <string_view>

namespace cli {

// The point an option names (batch dist --from, adif --home): a locator or
// a position, all in one argument, read in `notation`. UsageError, naming
// the option and why, where it is no point or has more after it.
geo::Point ReadPointOption(std::string_view option, std::string_view text, const geo::Notation &notation);

} // namespace cli
