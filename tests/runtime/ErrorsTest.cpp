// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/Errors.h"
#include "runtime/NumberReader.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

namespace {

// A NUL pasted into a field ends a C string; the message keeps what follows.
TEST(ErrorMessage, KeepsTextBeyondNul)
{
    const rt::ConversionError error("7\0"s);
    EXPECT_EQ(error.Message(), "'7\0' ist kein gültiger Gleitkommawert"s);
    EXPECT_EQ(error.Message().size(), 38U);
    EXPECT_STREQ(error.what(), "'7");
}

TEST(ErrorMessage, ReaderRefusalCarriesWholeText)
{
    try {
        rt::StrToFloat("1\0002,5"s, ',');
        FAIL() << "no error";
    } catch (const rt::ConversionError &error) {
        EXPECT_EQ(error.Message(), "'1\0002,5' ist kein gültiger Gleitkommawert"s);
    }
}

TEST(ErrorMessage, FileOpenFailureKeepsPathAndReason)
{
    const rt::FileOpenError error("/a\0b/world.bmp"s, "Datei oder Verzeichnis nicht gefunden");
    EXPECT_EQ(error.Message(),
              "Datei /a\0b/world.bmp kann nicht geöffnet werden. Datei oder Verzeichnis nicht gefunden"s);
}

} // namespace
