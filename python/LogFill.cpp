// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "python/LogFill.h"

#include "adif/AdifLog.h"
#include "cli/Descriptors.h"
#include "cli/ReplacingFile.h"
#include "geo/Errors.h"
#include "geo/Messages.h"
#include "geo/PointText.h"

#include <cerrno>
#include <sstream>

namespace py = pybind11;

namespace pylocator {

namespace {

// Fills an ADIF log from one file into another and reports the result to Python. FillAdif checks
// its arguments first, then Fill streams the log with the GIL released and commits the output, and
// Summary turns the counts and the collected problem lines into a dict. Failures of the files come
// back as C++ exceptions, which FillAdif maps to OSError with the name of the file at fault.
[[noreturn]] void RaiseOSError(int error, const std::string &name)
{
    // PyErr_SetFromErrnoWithFilename takes the code from errno, so it has to be set directly
    // before.
    errno = error;
    PyErr_SetFromErrnoWithFilename(PyExc_OSError, name.c_str());
    throw py::error_already_set();
}

// As locator-cli adif writes a named OUT: whole, in place of the old file
// only when complete, or through a device or FIFO. "-" is a file here, not
// standard input.
adif::AdifSummary Fill(const std::string &src, const std::string &dst, const adif::AdifFillOptions &options,
                       std::ostream &problems)
{
    cli::DescriptorInput input(src == "-" ? "./-" : src);
    cli::ReplacingFile output(dst);
    // Declared after both files, so they are opened with the GIL held. An exception from here on
    // takes the GIL back while unwinding, before FillAdif's handlers touch Python.
    const py::gil_scoped_release released;
    const adif::AdifSummary summary = adif::FillLog(input, output.Buffer(), options, problems);
    // Reached only when FillLog returns; an exception skips it, and the output stays uncommitted.
    output.Commit();
    return summary;
}

py::dict Summary(const adif::AdifSummary &summary, const std::string &problems)
{
    using adif::AdifOutcome;
    const std::uint64_t filled = summary.Filled();
    py::dict counts;
    counts["records"] = summary.records;
    counts["filled"] = filled;
    counts["filled_without_bearing"] = summary.Count(AdifOutcome::FilledWithoutBearing);
    // Everything not filled, whatever the reason: 10 records with 7 filled leave 3.
    counts["left_alone"] = summary.records - filled;
    counts["already_filled"] = summary.Count(AdifOutcome::AlreadyFilled);
    counts["no_bearing"] = summary.Count(AdifOutcome::NoBearing);
    counts["no_contact_position"] = summary.Count(AdifOutcome::NoContactPosition);
    counts["no_own_position"] = summary.Count(AdifOutcome::NoOwnPosition);
    counts["other_path"] = summary.Count(AdifOutcome::OtherPath);
    counts["no_long_path"] = summary.Count(AdifOutcome::NoLongPath);
    counts["inside_another_field"] = summary.Count(AdifOutcome::InsideAnotherField);
    counts["unreadable"] = summary.Count(AdifOutcome::Unreadable);
    counts["extensions_cut"] = summary.extensionsCut;
    counts["tags_without_length"] = summary.tagsWithoutLength;
    py::list lines;
    // One list entry for each line, without its newline; no problems give an empty list.
    std::istringstream text(problems);
    for (std::string line; std::getline(text, line);)
        lines.append(line);
    counts["problems"] = lines;
    return counts;
}

} // namespace

py::dict FillAdif(const std::string &src, const std::string &dst, const std::optional<std::string> &home,
                  bool overwrite)
{
    adif::AdifFillOptions options;
    options.overwrite = overwrite;
    try {
        if (home)
            options.home = geo::ReadPointText(*home, geo::Notation{}).position;
    } catch (const geo::InputError &error) {
        throw py::value_error(error.what());
    }
    // Has to come before Fill, which opens both files.
    if (cli::SameFile(src, dst))
        throw py::value_error(
            geo::Message::Translated("%s and %s are the same file; write to another one", {src, dst}));
    std::ostringstream problems;
    try {
        const adif::AdifSummary summary = Fill(src, dst, options, problems);
        return Summary(summary, problems.str());
    } catch (const cli::ReadFailure &failure) {
        RaiseOSError(failure.code().value(), src);
    } catch (const cli::WriteFailure &failure) {
        RaiseOSError(failure.code().value(), dst);
    } catch (const adif::ShortWrite &) {
        // This handler takes no error code from the exception, so EIO stands for it.
        RaiseOSError(EIO, dst);
    }
}

} // namespace pylocator
