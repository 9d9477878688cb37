// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/Extended.h"

#include <locale.h> // newlocale, POSIX
#include <stdlib.h> // strtold_l, a GNU extension

namespace rt {
inline namespace LOCATOR_ARITHMETIC {

namespace {

locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

} // namespace

Extended ReadDecimal(const char *text)
{
    return strtold_l(text, nullptr, CLocale());
}

} // namespace LOCATOR_ARITHMETIC
} // namespace rt
