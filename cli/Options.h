// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/Output.h"
#include "geo/DistanceUnits.h"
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
enum class Unit { Km, Mi, Nmi };
enum class InputFormat { Tsv, Csv };
enum class Action { Run, Help, Version };

// The map command's own options, as given.
struct MapOptions {
    std::vector<std::string_view> targets; // --to, in order
    std::optional<std::string_view> radius;
    std::optional<std::string_view> size;
    std::optional<std::string_view> file;     // -o
    std::optional<std::string_view> format;   // --format
    std::optional<std::string_view> greyline; // --greyline: empty for now
    bool longPath = false;
    bool noPaths = false;
    bool grid = false;
};

struct Options {
    Action action = Action::Run;
    Command command = Command::Encode;
    bool batch = false;
    bool adif = false;      // the log command in place of a request
    bool map = false;       // the map command in place of a request
    MapOptions drawing;     // map
    std::size_t length = 6; // encode -p
    bool exact = false;     // encode --exact (always beyond 6)
    Corner point = Corner::SouthWest;
    bool degreesMinutes = false; // decode --dm
    Model model = Model::Wgs84;
    Unit unit = Unit::Km; // dist, map --unit
    geo::Notation notation;
    InputFormat input = InputFormat::Tsv;
    Format format = Format::Tsv;
    bool header = false;       // -H/--header: the output's first line names its fields
    bool skipHeader = false;   // batch --skip-header: each file's first line is not read
    std::optional<int> digits; // --precision
    bool strict = false;
    std::optional<std::string_view> from;
    std::optional<std::string_view> fields; // dist -f/--fields, as given
    std::optional<std::string_view> home;   // adif --home
    bool overwrite = false;                 // adif --overwrite
    std::optional<std::size_t> jobs;        // batch, adif -j/--jobs; default: cli::UsableCpus()
    // The request of a single command, the files of a batch, adif's IN and OUT, map's logs.
    std::vector<std::string_view> arguments;
};

// One grammar for every command: options may stand anywhere after it, as
// --name value, --name=value, -n value or -nvalue; "--" ends them, and a
// negative number ("-12.5") is an argument, not an option. -h/--help and
// -v/--version win wherever they stand, also after an unknown command or
// option; the first of them wins. UsageError for the first thing that does
// not fit, also for arguments too many for adif.
Options ParseOptions(std::span<char *const> arguments);

// The unit of --unit, in the one table of units.
const geo::DistanceUnit &UnitOf(const Options &options);

} // namespace cli
