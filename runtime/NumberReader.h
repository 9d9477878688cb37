// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/Extended.h"

#include <string_view>

namespace rt {
inline namespace LOCATOR_ARITHMETIC {

// Reads the whole text as a number, the 80-bit value nearest to its decimal:
//   blanks      leading and trailing spaces (the space character only)
//   sign        one optional '+' or '-'
//   mantissa    digits with at most one separator; a lone separator reads 0
//   exponent    optional 'E'/'e', optional sign, digits; "1e", "1e+" read 1
//   separator   the given one only, the other character is refused
// Below the extended range the value underflows silently to a denormal or 0;
// beyond it, and for anything else, ConversionError with the whole text.
Extended StrToFloat(std::string_view text, char separator);

// As above, with the separator of the user's regional settings.
Extended StrToFloat(std::string_view text);

} // namespace LOCATOR_ARITHMETIC
} // namespace rt
