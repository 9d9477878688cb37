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
std::string ExtraField(std::string_view text);
std::string LineTooLong(std::size_t limit);
std::string OnLine(std::size_t line, std::string_view message);

std::string UnknownOption(std::string_view option);
std::string MissingValue(std::string_view option);
std::string BadValue(std::string_view value, std::string_view option);
std::string UnknownField(std::string_view name, std::string_view offered);
std::string FieldTwice(std::string_view name);
std::string OptionNotHere(std::string_view option, std::string_view command);
std::string MissingCommand();
std::string UnknownCommand(std::string_view command);
std::string TryHelp();
std::string ReadFailed(std::string_view reason);
std::string WriteFailed(std::string_view reason);
std::string Help();

} // namespace cli::Message
