// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Require.h"
#include "adif/AdifLog.h"
#include "geo/Characters.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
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

// A field's data as a reader sees it that counts its length in bytes, or in
// characters (a well-formed UTF-8 sequence once, any other byte alone), up
// to the end of its segment.
std::string ByBytes(std::string_view bytes, const adif::AdifField &field)
{
    return std::string(bytes.substr(field.dataBegin, std::min<std::uint64_t>(field.length, bytes.size())));
}

std::string ByCharacters(std::string_view bytes, const adif::AdifField &field)
{
    std::size_t end = field.dataBegin;
    for (std::uint64_t count = 0; count < field.length && end < bytes.size(); ++count)
        end += std::max<std::size_t>(geo::Utf8SequenceLength(bytes.substr(end, 4)), 1);
    return std::string(bytes.substr(field.dataBegin, std::min(end, bytes.size()) - field.dataBegin));
}

struct Segment {
    std::string rest;                  // every DISTANCE and ANT_AZ field, and the blank text before it, taken out
    std::vector<std::string> readings; // of the other fields, by bytes and by characters in turn
};

std::vector<Segment> Segments(const std::string &log)
{
    std::stringbuf buffer(log);
    adif::AdifReader reader(buffer);
    adif::AdifSegment segment;
    std::vector<Segment> segments;
    while (reader.Next(segment)) {
        Segment read;
        std::size_t done = 0;
        std::optional<std::size_t> previousEnd; // blank data of the field before stays; before the first, all
        for (const auto &field : segment.fields) {
            if (!Added(segment.bytes, field)) {
                read.readings.push_back(ByBytes(segment.bytes, field));
                read.readings.push_back(ByCharacters(segment.bytes, field));
                previousEnd = field.dataEnd;
                continue;
            }
            auto cut = field.tag;
            while (previousEnd && cut > std::max(done, *previousEnd) && Blank(segment.bytes.substr(cut - 1, 1)))
                --cut;
            read.rest += segment.bytes.substr(done, cut - done);
            done = field.dataEnd;
            previousEnd = done;
        }
        read.rest += segment.bytes.substr(done);
        segments.push_back(read);
    }
    return segments;
}

} // namespace

// The output holds every byte of the input in order, with only DISTANCE and
// ANT_AZ fields added or filled; every other field reads as before, whether
// its length counts bytes or characters; an unreadable record goes out
// unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string log(reinterpret_cast<const char *>(data), size);
    const bool overwrite = size > 0 && data[0] % 2 == 1;
    std::stringbuf input(log);
    std::stringbuf output;
    std::ostringstream errors;
    const auto summary = adif::FillLog(input, output, {geo::Position{12.5, 51.25}, overwrite}, errors);
    const auto written = output.str();

    const auto before = Segments(log);
    const auto after = Segments(written);
    Require(before.size() == after.size(), "as many segments out as in: one record per record");
    for (std::size_t i = 0; i < before.size(); ++i) {
        Require(before[i].rest == after[i].rest, "a segment keeps every byte but DISTANCE and ANT_AZ");
        Require(before[i].readings == after[i].readings, "every other field reads the same by bytes and characters");
    }
    Require(summary.Count(adif::AdifOutcome::Unreadable) > 0 || written.size() >= log.size() || overwrite,
            "without --overwrite nothing gets shorter");
    if (summary.Count(adif::AdifOutcome::Filled) == 0 && summary.Count(adif::AdifOutcome::FilledWithoutBearing) == 0)
        Require(written == log, "a log with nothing filled comes out byte-identical");
    return 0;
}
