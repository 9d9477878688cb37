// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Messages.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

#ifndef LOCATOR_CLI_BUILD_LOCALEDIR
#error "the build names the folder of its compiled catalogues"
#endif

namespace {

// The German catalogue as compiled from po/de.po, under a German locale.
// LANGUAGE alone does not choose it: the gettext of Debian 13's glibc, unlike
// Debian 12's, ignores LANGUAGE under C.UTF-8 as under C. Each message keeps
// the text and number it was given.
TEST(Messages, GermanUnderAGermanLanguage)
{
    unsetenv("LANGUAGE");
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    cli::Message::Initialise(LOCATOR_CLI_BUILD_LOCALEDIR);
    ASSERT_STREQ(std::setlocale(LC_MESSAGES, nullptr), "de_DE.UTF-8")
        << "tools/setup.sh test installs the German locale";
    EXPECT_EQ(cli::Message::CommaWithoutOption("12,5"),
              "'12,5': ein Komma ist nur mit --comma ein Dezimaltrennzeichen");
    EXPECT_EQ(cli::Message::OnLine(1234567, cli::Message::EmptyLine()), "Zeile 1234567: leere Zeile");
    EXPECT_EQ(cli::Message::BadLocatorCharacter("JO6AEH", 4),
              "'JO6AEH' ist kein Locator: Zeichen 4 muss eine Ziffer sein");
    EXPECT_EQ(cli::Message::Help().substr(0, 8), "Aufruf: ");

    setenv("LANGUAGE", "en", 1);
    cli::Message::Initialise(LOCATOR_CLI_BUILD_LOCALEDIR);
    EXPECT_EQ(cli::Message::EmptyLine(), "empty line");
}

} // namespace
