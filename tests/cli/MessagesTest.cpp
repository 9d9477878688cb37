// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Messages.h"
#include "../GermanLocale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string_view>

#ifndef LOCATOR_CLI_BUILD_LOCALEDIR
#error "the build names the folder of its compiled catalogues"
#endif

namespace {

// The German catalogue as compiled from po/de.po, under a German locale.
// Each message keeps the text and number it was given.
TEST(Messages, GermanUnderAGermanLanguage)
{
    ASSERT_TRUE(UseGermanLocale()) << "tools/setup.sh test installs the German locale";
    geo::Message::Initialise(LOCATOR_CLI_BUILD_LOCALEDIR);
    EXPECT_EQ(geo::Message::CommaWithoutOption("12,5"),
              "'12,5': ein Komma ist nur mit --comma ein Dezimaltrennzeichen");
    EXPECT_EQ(cli::Message::OnLine(1234567, cli::Message::EmptyLine()), "Zeile 1234567: leere Zeile");
    EXPECT_EQ(geo::Message::BadLocatorCharacter("JO6AEH", 4),
              "'JO6AEH' ist kein Locator: Zeichen 4 muss eine Ziffer sein");
    EXPECT_EQ(cli::Message::Help().substr(0, 8), "Aufruf: ");

    setenv("LANGUAGE", "en", 1);
    geo::Message::Initialise(LOCATOR_CLI_BUILD_LOCALEDIR);
    EXPECT_EQ(cli::Message::EmptyLine(), "empty line");
}

// Placeholders as c-format has them, so that a translation may reorder its
// arguments; the input in them escaped, never cut short by a NUL.
TEST(Messages, ComposedAsCFormat)
{
    struct Row {
        const char *text;
        std::string_view first, second;
        std::string_view composed;
    };
    using namespace std::string_view_literals;
    // clang-format off
    const Row rows[] = {
        {"%s then %s", "a", "b", "a then b"},
        {"%2$s before %1$s", "a", "b", "b before a"},
        {"100%% of %s", "a", "b", "100% of a"},
        {"'%s'", "JO\0X"sv, "", "'JO\\x00X'"},
        {"'%s'", "\x1b[31m\xc3\xa4\xff", "", "'\\x1b[31m\xc3\xa4\\xff'"},
        {"'%s'", "\xc2\x9b\x7f", "", "'\\xc2\\x9b\\x7f'"},
        // Fault: a backslash was shown as it is, so a typed \x00 looked like a NUL.
        {"'%s'", "JO\\x00X", "", "'JO\\\\x00X'"},
        // Fault: invisible and bidirectional characters were shown raw, and a line could reorder its own message.
        {"'%s'", "JO\xef\xbb\xbf" "61", "", "'JO\\u{feff}61'"},
        {"'%s'", "\xe2\x80\xae" "HE16OJ", "", "'\\u{202e}HE16OJ'"},
        {"'%s'", "\xe2\x81\xa6" "JO\xe2\x81\xa9", "", "'\\u{2066}JO\\u{2069}'"},
        {"'%s'", "J\xe2\x80\x8bO\xc2\xad" "6\xf3\xa0\x80\x81", "", "'J\\u{200b}O\\u{ad}6\\u{e0001}'"},
    };
    // clang-format on
    for (const Row &row : rows)
        EXPECT_EQ(geo::Message::Composed(row.text, {row.first, row.second}), row.composed) << row.text;
}

// The plural the catalogue gives, in English and in German.
TEST(Messages, CountsInCharactersWithTheirPlural)
{
    setenv("LANGUAGE", "en", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    geo::Message::Initialise(LOCATOR_CLI_BUILD_LOCALEDIR);
    EXPECT_EQ(geo::Message::BadLocatorLength("J"),
              "'J' is no locator: it has 1 character, a locator has 2, 4, 6, 8, 10 or 12");
    EXPECT_EQ(geo::Message::BadLocatorLength("J\xc3\xb6"),
              "'J\xc3\xb6' is no locator: it has 2 characters, a locator has 2, 4, 6, 8, 10 or 12");
    ASSERT_TRUE(UseGermanLocale()) << "tools/setup.sh test installs the German locale";
    geo::Message::Initialise(LOCATOR_CLI_BUILD_LOCALEDIR);
    EXPECT_EQ(geo::Message::BadLocatorLength("JO6"),
              "'JO6' ist kein Locator: er hat 3 Zeichen, ein Locator hat 2, 4, 6, 8, 10 oder 12");
    setenv("LC_ALL", "C.UTF-8", 1);
    geo::Message::Initialise(LOCATOR_CLI_BUILD_LOCALEDIR);
}

} // namespace
