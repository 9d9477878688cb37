// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Require.h"
#include "adif/AdifLog.h"
#include "cli/AdifCommand.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool Added(std::string_view bytes, const adif::AdifField &field)
{
    const auto name = bytes.substr(field.nameBegin, field.nameSize);
    return adif::SameName(name, "DISTANCE") || adif::SameName(name, "ANT_AZ");
}

bool Blank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// A log's segments with every DISTANCE and ANT_AZ field, and the blank text
// before it, taken out; unreadable records whole.
std::vector<std::string> Remainders(const std::string &log, std::vector<bool> &unreadable)
{
    std::stringbuf buffer(log);
    adif::AdifReader reader(buffer);
    adif::AdifSegment segment;
    std::vector<std::string> remainders;
    while (reader.Next(segment)) {
        unreadable.push_back(segment.problem.has_value() || segment.continues);
        std::string rest;
        std::size_t done = 0;
        std::size_t previousEnd = 0; // blank data of the field before stays
        for (const auto &field : segment.fields) {
            if (!Added(segment.bytes, field)) {
                previousEnd = field.dataEnd;
                continue;
            }
            auto cut = field.tag;
            while (cut > std::max(done, previousEnd) && Blank(segment.bytes.substr(cut - 1, 1))) {
                --cut;
            }
            rest += segment.bytes.substr(done, cut - done);
            done = field.dataEnd;
            previousEnd = done;
        }
        rest += segment.bytes.substr(done);
        remainders.push_back(rest);
    }
    return remainders;
}

} // namespace

// The output holds every byte of the input in order, with only DISTANCE and
// ANT_AZ fields added or filled; an unreadable record goes out unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string log(reinterpret_cast<const char *>(data), size);
    static const auto geometry = cli::Wgs84Geometry();
    const bool overwrite = size > 0 && data[0] % 2 == 1;
    std::stringbuf input(log);
    std::stringbuf output;
    std::ostringstream errors;
    const auto summary = adif::FillLog(input, output, {geo::Position{12.5, 51.25}, overwrite}, geometry, errors);
    const auto written = output.str();

    std::vector<bool> unreadableIn;
    std::vector<bool> unreadableOut;
    const auto before = Remainders(log, unreadableIn);
    const auto after = Remainders(written, unreadableOut);
    Require(before.size() == after.size(), "as many segments out as in");
    for (std::size_t i = 0; i < before.size(); ++i) {
        Require(before[i] == after[i], "a segment keeps every byte but DISTANCE and ANT_AZ");
    }
    Require(summary.Count(adif::AdifOutcome::Unreadable) > 0 || written.size() >= log.size() || overwrite,
            "without --overwrite nothing gets shorter");
    if (summary.Count(adif::AdifOutcome::Filled) == 0 && summary.Count(adif::AdifOutcome::FilledWithoutBearing) == 0) {
        Require(written == log, "a log with nothing filled comes out byte-identical");
    }
    return 0;
}
