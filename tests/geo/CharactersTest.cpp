// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geo/Characters.h"

#include <gtest/gtest.h>

#include <cctype>
#include <clocale>

namespace {

// Every byte cased as the C library cases it in the "C" locale, whatever
// locale the user has: only the 26 ASCII letters change.
TEST(AsciiCase, EveryByteAsTheCLocaleCasesIt)
{
    ASSERT_NE(std::setlocale(LC_CTYPE, "C"), nullptr);
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        EXPECT_EQ(geo::AsciiUpper(c), static_cast<char>(std::toupper(byte))) << byte;
        EXPECT_EQ(geo::AsciiLower(c), static_cast<char>(std::tolower(byte))) << byte;
    }
}

} // namespace
