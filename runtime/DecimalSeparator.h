// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/Extended.h"

namespace rt {
inline namespace LOCATOR_ARITHMETIC {

// The decimal separator of the user's regional settings. The program sets it
// in one place from the system locale; tests set it directly. Anything but
// ',' or '.' falls back to '.'.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

} // namespace LOCATOR_ARITHMETIC
} // namespace rt
