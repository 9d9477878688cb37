// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/AdifCommand.h"

#include "adif/AdifLog.h"
#include "adif/Descriptors.h"
#include "adif/ReplacingFile.h"
#include "cli/Batch.h"
#include "cli/Fields.h"
#include "cli/Messages.h"
#include "cli/Options.h"
#include "geo/InputError.h"
#include "geo/PositionReader.h"

#include <unistd.h>

#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace cli {

namespace {

struct AdifOptions {
    adif::AdifFillOptions fill;
    bool help = false;
    std::string input = "-";
    std::string output = "-";
};

geo::Position ReadHome(std::string_view text)
{
    const Fields fields(text);
    std::size_t next = 0;
    try {
        const geo::Point point = geo::ReadPoint(fields.View(), next, geo::Notation{});
        if (next != fields.View().size()) {
            throw geo::InputError(Message::ExtraField(fields.View()[next]));
        }
        return point.position;
    } catch (const geo::InputError &error) {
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
        if (optionsEnded || argument == "-" || !argument.starts_with("-")) {
            files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--overwrite") {
            options.fill.overwrite = true;
        } else if (argument == "--home") {
            if (++i == arguments.size()) {
                throw UsageError(Message::MissingValue(argument));
            }
            options.fill.home = ReadHome(arguments[i]);
        } else if (argument.starts_with("--home=")) {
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
    if (options.input != "-" && options.output != "-" && adif::SameFile(options.input, options.output)) {
        throw UsageError(geo::Message::Translated("%s and %s are the same file; write to another one",
                                                  {options.input, options.output}));
    }
    return options;
}

int Finish(const adif::AdifSummary &summary)
{
    adif::WriteSummary(summary, std::cerr);
    return summary.Count(adif::AdifOutcome::Unreadable) > 0 ? kInputRefused : kAllGood;
}

} // namespace

int RunAdif(std::span<char *const> arguments)
{
    const auto options = ParseAdif(arguments);
    if (options.help) {
        std::cout << Message::Help();
        return std::cout.flush() ? kAllGood : kInputRefused;
    }
    try {
        adif::DescriptorInput input(options.input);
        if (options.output == "-") {
            if (adif::FeedsItself(input.Descriptor(), STDOUT_FILENO)) {
                throw std::runtime_error(geo::Message::Translated(
                    "%s is standard output as well: it would read what it writes", {options.input}));
            }
            adif::DescriptorOutput output(STDOUT_FILENO, geo::Message::Translated("standard output"));
            const auto summary = adif::FillLog(input, output, options.fill, std::cerr);
            output.Flush();
            return Finish(summary);
        }
        adif::ReplacingFile output(options.output);
        const auto summary = adif::FillLog(input, output.Buffer(), options.fill, std::cerr);
        output.Commit();
        return Finish(summary);
    } catch (const std::runtime_error &error) {
        std::cerr << "locator-cli adif: " << error.what() << '\n';
        return kInputRefused;
    }
}

} // namespace cli
