// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/Extended.h"

namespace core {
inline namespace LOCATOR_ARITHMETIC {

// Where distances are measured from until the user takes over a position.
inline constexpr double kDefaultHomeL = 12.3363;
inline constexpr double kDefaultHomeB = 51.283;

// Degrees that "Entfernung" adds to the typed longitude and latitude, so
// that typing the home position itself gives no 0/0.
inline constexpr rt::Extended kDistanceShift = rt::ExtendedConstant(0x8312'6e97'8d4f'df3b, -10); // 0.001

} // namespace LOCATOR_ARITHMETIC
} // namespace core
