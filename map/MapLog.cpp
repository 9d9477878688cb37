// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "map/MapLog.h"

#include "adif/AdifFill.h"
#include "adif/AdifLog.h"
#include "adif/AdifReader.h"
#include "geo/Errors.h"
#include "geo/Messages.h"

namespace map {

namespace {

// Turns an ADIF log into map contacts and counts the records that give none. ReadLog takes
// segments from the reader, passes over headers and the rests of unreadable records, and then
// reports a record, counts it as without position or appends a Contact. Its band is the first BAND
// field's data, or empty if there is none. Counts and firstOwn are kept in the caller's
// LogContacts, which is added to and not reset.
std::string Band(const adif::AdifSegment &record)
{
    for (const adif::AdifField &field : record.fields)
        if (adif::SameName(record.bytes.substr(field.nameBegin, field.nameSize), "BAND"))
            return std::string(record.bytes.substr(field.dataBegin, field.dataEnd - field.dataBegin));
    return {};
}

void Report(std::ostream &errors, const std::string &name, std::uint64_t record, std::uint64_t offset,
            const std::string &problem)
{
    errors << geo::Message::Translated("locator-cli map: %s: record %s at byte offset %s: %s",
                                       {name, std::to_string(record), std::to_string(offset), problem})
           << '\n';
}

// Exact, without tolerance: an own position that differs at all from the centre gives the contact
// its own starting point.
bool Same(geo::Position a, geo::Position b)
{
    return a.lon == b.lon && a.lat == b.lat;
}

} // namespace

void ReadLog(std::streambuf &log, const std::string &name, const std::optional<geo::Position> &home, LogContacts &into,
             std::ostream &errors)
{
    adif::AdifReader reader(log);
    adif::AdifSegment segment;
    bool continued = false; // the segment is the rest of an unreadable record
    while (reader.Next(segment)) {
        // A segment not closed as a record still counts as one if it has fields or a problem;
        // otherwise it is passed over.
        const bool isRecord = segment.closer == adif::AdifSegment::Closer::Record || !segment.fields.empty() ||
                              segment.problem.has_value();
        const bool skipped = continued || segment.closer == adif::AdifSegment::Closer::Header || !isRecord;
        // Must follow the line above, which needs the previous segment's value.
        continued = segment.continues;
        if (skipped)
            continue;
        ++into.records;
        if (segment.problem) {
            ++into.unreadable;
            Report(errors, name, into.records, segment.problem->offset, adif::ReaderProblem(*segment.problem));
            continue;
        }
        // An InputError costs only this record, which is already numbered; reading goes on with
        // the next.
        try {
            // Without a home, the first own position found stands in for it in later records.
            const adif::RecordStations stations = adif::ReadStations(segment, home.has_value() ? home : into.firstOwn);
            if (!into.firstOwn && stations.own)
                into.firstOwn = stations.own;
            if (!stations.own || !stations.contacted) {
                ++into.withoutPosition;
                continue;
            }
            Contact contact{*stations.contacted, {}, stations.path == adif::RecordStations::Path::Long, Band(segment)};
            // The argument of value_or is evaluated even when home is set, so firstOwn must hold a
            // value here; the assignment and the check above ensure it.
            const geo::Position centre = home.value_or(*into.firstOwn);
            if (!Same(*stations.own, centre))
                contact.from = stations.own;
            into.contacts.push_back(std::move(contact));
        } catch (const geo::InputError &error) {
            ++into.unreadable;
            Report(errors, name, into.records, adif::RecordOffset(segment), error.what());
        }
    }
}

} // namespace map
