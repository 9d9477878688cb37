// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/Extended.h"

namespace core {
inline namespace LOCATOR_ARITHMETIC {

// The figures the distance is computed with, each the nearest value of the
// extended format to its decimal: the fixed degrees per radian (not 180/pi)
// and the reference ellipsoid.
inline constexpr rt::Extended kDegreesPerRadian = rt::ExtendedConstant(0xe52e'e0d2'e91b'8cf9, 5);    // 57.29577951
inline constexpr rt::Extended kEquatorialRadiusKm = rt::ExtendedConstant(0xc751'1eb8'51eb'851f, 12); // 6378.14
inline constexpr rt::Extended kFlattening = rt::ExtendedConstant(0xdbba'def2'f8bb'0401, -9);         // 0.003352813178

} // namespace LOCATOR_ARITHMETIC
} // namespace core
