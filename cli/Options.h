// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/Output.h"
#include "geo/PositionReader.h"

#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

enum class Command { Encode, Decode, Dist };
enum class Corner { SouthWest, Centre };
enum class Model { Wgs84, Window, Iaru };
enum class Action { Run, Help, Version };

struct Options {
    Action action = Action::Run;
    Command command = Command::Encode;
    bool batch = false;
    std::size_t length = 6; // encode -p
    bool exact = false;     // encode --exact (always beyond 6)
    Corner point = Corner::SouthWest;
    bool degreesMinutes = false; // decode --dm
    Model model = Model::Wgs84;
    geo::Notation notation;
    Format format = Format::Tsv;
    bool header = false;
    std::optional<int> digits; // --precision
    bool strict = false;
    std::optional<std::string_view> from;
    std::vector<std::string_view> arguments; // the request of a single command
};

// A command line that cannot be run; exit status 2.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string &message) : std::runtime_error(message) {}
};

// Options may stand anywhere after the command; "--" ends them, and a
// negative number ("-12.5") is an argument, not an option.
Options ParseOptions(std::span<char *const> arguments);

} // namespace cli
