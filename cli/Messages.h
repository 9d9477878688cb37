// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

// Every text the program writes for people, in English, translated through
// gettext (domain "locator-cli"). Numbers in them are plain digits, never
// formatted by the locale.

namespace cli::Message {

// Reads the user's locale for the messages only (numbers keep their point)
// and binds the catalogues of the given locale folder.
void Initialise(const char *localeFolder);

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
std::string EmptyLine();
std::string MissingField();
std::string ExtraField(std::string_view text);
std::string LineTooLong(std::size_t limit);
std::string OnLine(std::size_t line, std::string_view message);

std::string UnknownOption(std::string_view option);
std::string MissingValue(std::string_view option);
std::string BadValue(std::string_view value, std::string_view option);
std::string OptionNotHere(std::string_view option, std::string_view command);
std::string MissingCommand();
std::string UnknownCommand(std::string_view command);
std::string TryHelp();
std::string ReadFailed(std::string_view reason);
std::string WriteFailed(std::string_view reason);
std::string Help();

// The translation of a text kept beside the code that writes it, each "%s"
// replaced by the next argument.
std::string Translated(const char *text, std::initializer_list<std::string_view> arguments = {});

} // namespace cli::Message
