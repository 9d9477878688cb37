// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

// The translation of every text locator-cli writes for people, through one
// gettext domain ("locator-cli") for all its rooms, and the texts of the
// positions and locators read here. Numbers in them are plain digits, never
// formatted by the locale.

namespace geo::Message {

// Reads the user's locale for the messages only (numbers keep their point)
// and binds the catalogues of the given locale folder.
void Initialise(const char *localeFolder);

inline constexpr const char *kDomain = "locator-cli";

// Every message is composed here, from a text the catalogue gave: each %s
// (c-format, so that msgfmt --check counts them) is replaced by the next
// argument, %N$s by the Nth, and %% is one %. The arguments are shown
// escaped (Escaped), so that a message holds no byte of the input that a
// terminal would act on, nor a NUL that would cut it short. A message with a count
// passes dngettext(kDomain, singular, plural, count) as `translated`.
std::string Composed(const char *translated, std::initializer_list<std::string_view> arguments);

// The translation of a text kept beside the code that writes it, composed.
std::string Translated(const char *text, std::initializer_list<std::string_view> arguments = {});

// A count as plain digits.
std::string Digits(std::size_t value);

std::string BadLocatorLength(std::string_view text);
std::string BadLocatorCharacter(std::string_view text, std::size_t position);
std::string NotANumber(std::string_view text);
std::string CommaWithoutOption(std::string_view text);
std::string NotFinite(std::string_view text);
std::string LongitudeOutOfRange(std::string_view text);
std::string LatitudeOutOfRange(std::string_view text);
std::string SixtyOrMore(std::string_view text);
std::string SignAndLetter(std::string_view text);
std::string SameAxis(std::string_view first, std::string_view second);
std::string MissingField();

} // namespace geo::Message
