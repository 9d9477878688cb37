// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <limits>

namespace rt {

// Every intermediate of the arithmetic is 80-bit extended precision; only
// stored values are rounded to double.
using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64, "long double must be the x87 80-bit extended type");
static_assert(std::numeric_limits<double>::is_iec559);

} // namespace rt
