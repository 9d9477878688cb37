// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/AdifCommand.h"

#include "cli/AdifLog.h"
#include "cli/Batch.h"
#include "cli/Descriptors.h"
#include "cli/Fields.h"
#include "cli/Geodesics.h"
#include "cli/InputError.h"
#include "cli/LocatorCells.h"
#include "cli/Messages.h"
#include "cli/Options.h"
#include "cli/PositionReader.h"
#include "cli/ReplacingFile.h"

#include <unistd.h>

#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace cli {

namespace {

// Runs the adif subcommand from its arguments to its exit status. ParseAdif settles the options
// before the log is opened, and its UsageError passes through RunAdif to the caller. FillLog then
// does the work with the geometry functions bundled by Wgs84Geometry, writing to standard output
// or to a ReplacingFile. Runtime errors from that stage become a message and a status, and Finish
// derives the status of a completed run from its summary.
struct AdifOptions {
    AdifFillOptions fill;
    bool help = false;
    std::string input = "-";
    std::string output = "-";
};

// The text may consist of several fields, but one point has to use them all: ReadPoint moves next
// forward, and a field left over is refused.
Position ReadHome(std::string_view text)
{
    const Fields fields(text);
    std::size_t next = 0;
    try {
        const Point point = ReadPoint(fields.View(), next, Notation{});
        if (next != fields.View().size()) {
            throw InputError(Message::ExtraField(fields.View()[next]));
        }
        return point.position;
    } catch (const InputError &error) {
        // Raised again as a UsageError because the bad value stands on the command line, not in a
        // log.
        throw UsageError(Message::BadValue(text, "--home") + ": " + error.what());
    }
}

AdifOptions ParseAdif(std::span<char *const> arguments)
{
    AdifOptions options;
    std::vector<std::string_view> files;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // A lone "-" counts as a file and means the standard stream. After "--" everything is a
        // file, so "-- -x.adi" names the file -x.adi.
        if (optionsEnded || argument == "-" || !argument.starts_with("-")) {
            files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            // Only noted here: the arguments after it are still checked, and a bad one throws
            // before help is shown.
            options.help = true;
        } else if (argument == "--overwrite") {
            options.fill.overwrite = true;
        } else if (argument == "--home") {
            // Stepping on takes the next argument as the value whatever it looks like, so one with
            // a leading dash is not mistaken for an option.
            if (++i == arguments.size()) {
                throw UsageError(Message::MissingValue(argument));
            }
            options.fill.home = ReadHome(arguments[i]);
        } else if (argument.starts_with("--home=")) {
            // Seven is the length of "--home=": "--home=JO61EH" leaves "JO61EH".
            options.fill.home = ReadHome(argument.substr(7));
        } else {
            throw UsageError(Message::UnknownOption(argument));
        }
    }
    if (files.size() > 2) {
        throw UsageError(Message::ExtraField(files[2]));
    }
    if (!files.empty()) {
        options.input = files[0];
    }
    if (files.size() == 2) {
        options.output = files[1];
    }
    if (options.input != "-" && options.output != "-" && SameFile(options.input, options.output)) {
        throw UsageError(
            Message::Translated("%s and %s are the same file; write to another one", {options.input, options.output}));
    }
    return options;
}

int Finish(const AdifSummary &summary)
{
    // The summary goes to stderr, which keeps a log written to standard output free of it.
    WriteSummary(summary, std::cerr);
    return summary.Count(AdifOutcome::Unreadable) > 0 ? kInputRefused : kAllGood;
}

} // namespace

AdifGeometry Wgs84Geometry()
{
    AdifGeometry geometry;
    geometry.locatorCentre = [](std::string_view locator) { return Centre(Locator::Read(locator)); };
    geometry.position = [](std::string_view lon, std::string_view lat) { return ReadPosition(lon, lat, Notation{}); };
    // The flag chooses the function, so the long path is requested only for records that need it.
    geometry.paths = [](Position from, Position to, bool longPath) {
        return longPath ? Wgs84Paths(from, to) : Wgs84ShortPath(from, to);
    };
    return geometry;
}

int RunAdif(std::span<char *const> arguments)
{
    const auto options = ParseAdif(arguments);
    if (options.help) {
        std::cout << Message::Help();
        // The flush shows whether the help text could be written; a failed stream gives the status
        // of a failure.
        return std::cout.flush() ? kAllGood : kInputRefused;
    }
    const auto geometry = Wgs84Geometry();
    try {
        DescriptorInput input(options.input);
        if (options.output == "-") {
            DescriptorOutput output(STDOUT_FILENO, Message::Translated("standard output"));
            const auto summary = FillLog(input, output, options.fill, geometry, std::cerr);
            output.Flush();
            return Finish(summary);
        }
        ReplacingFile output(options.output);
        const auto summary = FillLog(input, output.Buffer(), options.fill, geometry, std::cerr);
        // Skipped when FillLog throws. Unreadable records do not prevent it: the output is
        // committed and the status is still that of refused input.
        output.Commit();
        return Finish(summary);
    } catch (const std::runtime_error &error) {
        std::cerr << "locator-cli adif: " << error.what() << '\n';
        return kInputRefused;
    }
}

} // namespace cli
