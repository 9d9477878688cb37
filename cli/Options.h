// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/Output.h"
#include "geo/PositionReader.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace cli {

enum class Command { Encode, Decode, Dist };
enum class Corner { SouthWest, Centre };
enum class Model { Wgs84, Window, Iaru };
enum class InputFormat { Tsv, Csv };
enum class Action { Run, Help, Version };

struct Options {
    Action action = Action::Run;
    Command command = Command::Encode;
    bool batch = false;
    bool adif = false;      // the log command in place of a request
    std::size_t length = 6; // encode -p
    bool exact = false;     // encode --exact (always beyond 6)
    Corner point = Corner::SouthWest;
    bool degreesMinutes = false; // decode --dm
    Model model = Model::Wgs84;
    geo::Notation notation;
    InputFormat input = InputFormat::Tsv;
    Format format = Format::Tsv;
    bool header = false;
    std::optional<int> digits; // --precision
    bool strict = false;
    std::optional<std::string_view> from;
    std::optional<std::string_view> fields; // dist -f/--fields, as given
    std::optional<std::string_view> home;   // adif --home
    bool overwrite = false;                 // adif --overwrite
    std::optional<std::size_t> jobs;        // batch, adif -j/--jobs; default: cli::UsableCpus()
    // The request of a single command, the files of a batch, adif's IN and OUT.
    std::vector<std::string_view> arguments;
};

// One grammar for every command: options may stand anywhere after it, as
// --name value, --name=value, -n value or -nvalue; "--" ends them, and a
// negative number ("-12.5") is an argument, not an option. -h/--help and
// -v/--version win wherever they stand. UsageError for anything else that
// does not fit, also for arguments too many for adif.
Options ParseOptions(std::span<char *const> arguments);

} // namespace cli
