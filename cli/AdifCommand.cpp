// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/AdifCommand.h"

#include "adif/AdifLog.h"
#include "adif/Descriptors.h"
#include "adif/ReplacingFile.h"
#include "cli/Fields.h"
#include "cli/Jobs.h"
#include "cli/Messages.h"
#include "cli/ParallelLog.h"
#include "cli/Report.h"
#include "geo/Errors.h"
#include "geo/PositionReader.h"

#include <unistd.h>

#include <iostream>
#include <string>

namespace cli {

namespace {

geo::Position ReadHome(std::string_view text)
{
    const Fields fields(text);
    std::size_t next = 0;
    try {
        const geo::Point point = geo::ReadPoint(fields.View(), next, geo::Notation{});
        if (next != fields.View().size())
            throw geo::InputError(Message::ExtraField(fields.View()[next]));
        return point.position;
    } catch (const geo::InputError &error) {
        throw geo::UsageError(Message::NoPoint("--home", text, error.what()));
    }
}

geo::ExitStatus Finish(const adif::AdifSummary &summary)
{
    adif::WriteSummary(summary, std::cerr);
    return summary.Count(adif::AdifOutcome::Unreadable) > 0 ? geo::kFailure : geo::kAllGood;
}

} // namespace

geo::ExitStatus RunAdif(const Options &options, adif::DescriptorOutput &out)
{
    adif::AdifFillOptions fill;
    fill.overwrite = options.overwrite;
    if (options.home)
        fill.home = ReadHome(*options.home);
    const std::string input(options.arguments.empty() ? "-" : options.arguments[0]);
    const std::string output(options.arguments.size() < 2 ? "-" : options.arguments[1]);
    if (input != "-" && output != "-" && adif::SameFile(input, output)) {
        throw geo::UsageError(
            geo::Message::Translated("%s and %s are the same file; write to another one", {input, output}));
    }
    try {
        adif::DescriptorInput log(input);
        if (output == "-") {
            if (adif::FeedsItself(log.Descriptor(), STDOUT_FILENO)) {
                throw std::runtime_error(
                    geo::Message::Translated("%s is standard output as well: it would read what it writes", {input}));
            }
            log.Tie(out);
            const auto summary = FillLogOnJobs(JobsOf(options), log, out, fill, std::cerr);
            out.Flush(); // a log not written whole gets no summary
            return Finish(summary);
        }
        adif::ReplacingFile file(output);
        const auto summary = FillLogOnJobs(JobsOf(options), log, file.Buffer(), fill, std::cerr);
        file.Commit();
        return Finish(summary);
    } catch (const adif::WriteFailure &) {
        throw; // told once, where every command's failed write is
    } catch (const std::runtime_error &error) {
        Report(error.what());
        return geo::kFailure;
    }
}

} // namespace cli
