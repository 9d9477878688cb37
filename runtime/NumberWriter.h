// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/Extended.h"

#include <cstdint>
#include <string>

namespace rt {
inline namespace LOCATOR_ARITHMETIC {

// General format with 15 significant digits: fixed notation for magnitudes
// from 1E-4 up to below 1E15, else "1,5E-5" / "1E15"; no grouping, trailing
// zeros dropped; zero, negative zero included, is "0".
std::string FloatToStr(Extended value, char separator);
std::string FloatToStr(Extended value);

// Plain decimal digits with a leading '-' when negative.
std::string IntToStr(std::int64_t value);

} // namespace LOCATOR_ARITHMETIC
} // namespace rt
