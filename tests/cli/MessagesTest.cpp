// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Messages.h"

#include <gtest/gtest.h>

#include <cstdlib>

#ifndef LOCATOR_CLI_BUILD_LOCALEDIR
#error "the build names the folder of its compiled catalogues"
#endif

namespace {

// The German catalogue as compiled from po/de.po, chosen by LANGUAGE alone,
// as on a machine whose only locale is C.UTF-8. Each message keeps the text
// and number it was given.
TEST(Messages, GermanUnderAGermanLanguage)
{
    setenv("LANGUAGE", "de", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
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

} // namespace
