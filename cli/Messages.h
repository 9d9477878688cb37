// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geo/Messages.h"

#include <cstddef>
#include <string>
#include <string_view>

// The texts of the command line itself: its options, lines and streams,
// translated as every message of the program is (geo/Messages.h).

namespace cli::Message {

std::string EmptyLine();
using geo::Message::ExtraField;
std::string LineTooLong(std::size_t limit);
std::string OnLine(std::size_t line, std::string_view message);
std::string InFileOnLine(std::string_view file, std::size_t line, std::string_view message);
std::string StandardInput();
std::string StandardOutput();
std::string CsvQuoteOpen();
std::string CsvAfterQuote();

std::string UnknownOption(std::string_view option);
std::string MissingValue(std::string_view option);
std::string NoPoint(std::string_view option, std::string_view value, std::string_view reason);
using geo::Message::NoneOf;
std::string NotFromTo(std::string_view option, std::string_view value, std::size_t least, std::size_t most);
std::string TakesNoValue(std::string_view option);
using geo::Message::FieldTwice;
using geo::Message::UnknownField;
std::string OptionNotHere(std::string_view option, std::string_view command);
std::string MissingCommand();
std::string UnknownCommand(std::string_view command);
std::string TryHelp();
std::string Help();

} // namespace cli::Message
