// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "python/LogFill.h"

#include "adif/AdifLog.h"
#include "geo/Errors.h"
#include "geo/Messages.h"
#include "geo/PointText.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace py = pybind11;

namespace pylocator {

namespace {

void OpenOrRaise(std::filebuf &file, const std::string &name, std::ios::openmode mode)
{
    if (!file.open(name, mode | std::ios::binary)) {
        PyErr_SetFromErrnoWithFilename(PyExc_OSError, name.c_str());
        throw py::error_already_set();
    }
}

py::dict Summary(const adif::AdifSummary &summary, const std::string &problems)
{
    using adif::AdifOutcome;
    const std::uint64_t filled = summary.Count(AdifOutcome::Filled) + summary.Count(AdifOutcome::FilledWithoutBearing);
    py::dict counts;
    counts["records"] = summary.records;
    counts["filled"] = filled;
    counts["filled_without_bearing"] = summary.Count(AdifOutcome::FilledWithoutBearing);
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
    std::error_code unused;
    if (std::filesystem::equivalent(src, dst, unused))
        throw py::value_error(
            geo::Message::Translated("%s and %s are the same file; write to another one", {src, dst}));
    std::filebuf input;
    OpenOrRaise(input, src, std::ios::in);
    std::filebuf output;
    OpenOrRaise(output, dst, std::ios::out | std::ios::trunc);
    std::ostringstream problems;
    adif::AdifSummary summary;
    {
        const py::gil_scoped_release released;
        summary = adif::FillLog(input, output, options, problems);
    }
    if (!output.close()) {
        errno = EIO;
        PyErr_SetFromErrnoWithFilename(PyExc_OSError, dst.c_str());
        throw py::error_already_set();
    }
    return Summary(summary, problems.str());
}

} // namespace pylocator
