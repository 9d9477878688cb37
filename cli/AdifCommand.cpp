// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/AdifCommand.h"

#include "adif/AdifLog.h"
#include "cli/Descriptors.h"
#include "cli/Errors.h"
#include "cli/Jobs.h"
#include "cli/Messages.h"
#include "cli/ParallelLog.h"
#include "cli/PointOption.h"
#include "cli/ReplacingFile.h"
#include "cli/Report.h"
#include "geo/Errors.h"
#include "geo/PositionReader.h"

#include <unistd.h>

#include <ostream>
#include <string>

namespace cli {

namespace {

// Runs only once the output is flushed or committed, so the summary never speaks for a log that
// failed on its way out. An unreadable record makes the status kFailure although the filled log
// has been written by then.
ExitStatus Finish(const adif::AdifSummary &summary, std::ostream &errors)
{
    adif::WriteSummary(summary, errors);
    return summary.Count(adif::AdifOutcome::Unreadable) > 0 ? kFailure : kAllGood;
}

ExitStatus Refused(const std::exception &error)
{
    Report(error.what());
    return kFailure;
}

} // namespace

ExitStatus RunAdif(const Options &options, DescriptorOutput &out)
{
    adif::AdifFillOptions fill;
    fill.overwrite = options.overwrite;
    // Read ahead of the try block, so a bad point leaves this function as an exception before a
    // file is opened or a byte written.
    if (options.home)
        fill.home = ReadPointOption("--home", *options.home, geo::Notation{}).position;
    const std::string input(options.arguments.empty() ? "-" : options.arguments[0]);
    const std::string output(options.arguments.size() < 2 ? "-" : options.arguments[1]);
    MessageOutput messages(STDERR_FILENO);
    std::ostream errors(&messages);
    // A failed write is told where every command's is, in main.
    try {
        // "-" stands for a stream and has no path to compare. The check comes before ReplacingFile
        // is made for the output.
        if (input != "-" && output != "-" && SameFile(input, output)) {
            throw SameFileError(
                geo::Message::Translated("%s and %s are the same file; write to another one", {input, output}));
        }
        DescriptorInput log(input);
        if (output == "-") {
            // Standard output has no name to compare with the input's, so the open descriptors are
            // compared instead, as when a shell redirects the output onto the log being read.
            if (FeedsItself(log.Descriptor(), STDOUT_FILENO)) {
                throw SameFileError(
                    geo::Message::Translated("%s is standard output as well: it would read what it writes", {input}));
            }
            log.Tie(out);
            const auto summary = FillLogOnJobs(JobsOf(options), log, out, fill, errors);
            out.Flush(); // a log not written whole gets no summary
            return Finish(summary, errors);
        }
        ReplacingFile file(output);
        const auto summary = FillLogOnJobs(JobsOf(options), log, file.Buffer(), fill, errors);
        // An exception while filling skips this step and ends in a handler below or in the caller;
        // only a log filled to its end is committed.
        file.Commit();
        return Finish(summary, errors);
    } catch (const SameFileError &error) {
        return Refused(error);
    } catch (const ReadFailure &error) {
        return Refused(error);
    } catch (const adif::ShortWrite &error) {
        return Refused(error);
    }
}

} // namespace cli
