// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/DecimalSeparator.h"

namespace rt {
inline namespace LOCATOR_ARITHMETIC {

namespace {
char currentSeparator = '.';
}

char DecimalSeparator()
{
    return currentSeparator;
}

void SetDecimalSeparator(char separator)
{
    currentSeparator = (separator == ',' || separator == '.') ? separator : '.';
}

} // namespace LOCATOR_ARITHMETIC
} // namespace rt
