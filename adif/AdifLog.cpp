// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "adif/AdifLog.h"

#include "geo/Messages.h"

#include <string>

namespace adif {

using geo::Message::Digits;

void WriteBytes(std::streambuf &output, std::string_view bytes)
{
    // sputn returns how many bytes it took, so a smaller count is the only sign of failure; empty
    // `bytes` gives 0 for 0 and passes.
    if (output.sputn(bytes.data(), static_cast<std::streamsize>(bytes.size())) !=
        static_cast<std::streamsize>(bytes.size()))
        throw ShortWrite();
}

namespace {

// Copies the gaps between the edits and puts each edit's text in place of its range. With edits
// [10, 25) and [40, 40), bytes 0 to 9 go out, the first text, bytes 25 to 39, the second text,
// then everything from 40. Without edits the record goes out as it came.
void WriteEdited(std::streambuf &output, std::string_view bytes, const AdifFill &fill)
{
    std::size_t done = 0;
    for (const auto &edit : fill.edits) {
        // This needs the edits sorted and free of overlap: an edit that began before `done` would
        // make the unsigned difference wrap to a huge count.
        WriteBytes(output, bytes.substr(done, edit.begin - done));
        WriteBytes(output, fill.Text(edit));
        done = edit.end;
    }
    WriteBytes(output, bytes.substr(done));
}

void Report(std::ostream &errors, std::uint64_t record, std::uint64_t offset, const std::string &problem)
{
    errors << geo::Message::Translated("locator-cli adif: record %s at byte offset %s: %s",
                                       {Digits(record), Digits(offset), geo::Message::Whole{problem}})
           << '\n';
}

} // namespace

ShortWrite::ShortWrite() : std::runtime_error(geo::Message::Translated("cannot write the output")) {}

std::string ReaderProblem(const AdifProblem &problem)
{
    const auto at = Digits(problem.offset);
    switch (problem.kind) {
    case AdifProblemKind::MalformedTag:
        return geo::Message::Translated("the '<' at byte offset %s opens no field, <EOR> or <EOH>", {at});
    case AdifProblemKind::HeaderEndLate:
        return geo::Message::Translated("<EOH> at byte offset %s after the first record", {at});
    case AdifProblemKind::DataPastEnd:
        return geo::Message::Translated("the data at byte offset %s runs past the end of the input", {at});
    case AdifProblemKind::NotClosed:
        return geo::Message::Translated("the input ends at byte offset %s before the record's <EOR>", {at});
    // The figure is the reader's default limit, so the text holds for a reader built with that
    // limit.
    case AdifProblemKind::TooLong:
        return geo::Message::Translated("longer than %s bytes at byte offset %s; copied unchanged up to the next <EOR>",
                                        {Digits(AdifReader::kDefaultRecordLimit), at});
    }
    return {};
}

// Field and closing tags are counted from the start of the segment, which may open with text such
// as the line break after the previous record: a segment at 1200 whose first tag is at 2 gives
// 1202. Without fields, the closing tag is the first place to point at.
std::uint64_t RecordOffset(const AdifSegment &segment)
{
    const auto first = segment.fields.empty() ? segment.closingTag : segment.fields.front().tag;
    return segment.offset + first;
}

// Call this once for every segment, in reading order and also for those it turns down, because
// each call leaves behind what the next one needs.
bool AdifRecords::Fills(const AdifSegment &segment)
{
    // Text after the last <EOR> ends with the input and has neither fields nor a problem, so it is
    // no record; a record cut off by the end of the input has one of them and counts.
    const bool isRecord =
        segment.closer == AdifSegment::Closer::Record || !segment.fields.empty() || segment.problem.has_value();
    // The first piece of a record too long to hold counts through its problem. Its last piece may
    // close with <EOR> like a record of its own, and only `continued_`, still set by the piece
    // before, keeps it from counting twice. So the old value is read before the next line replaces
    // it.
    const bool fills = !continued_ && segment.closer != AdifSegment::Closer::Header && isRecord;
    continued_ = segment.continues;
    return fills;
}

void FillOneRecord(const AdifSegment &segment, std::uint64_t record, const AdifFillOptions &options, AdifFill &fill,
                   std::streambuf &output, std::ostream &errors, AdifSummary &summary)
{
    // A segment with a problem never reaches FillRecord, so `fill` still holds the previous
    // record's result and must not be used here.
    if (segment.problem) {
        ++summary.outcomes[static_cast<std::size_t>(AdifOutcome::Unreadable)];
        Report(errors, record, segment.problem->offset, ReaderProblem(*segment.problem));
        WriteBytes(output, segment.bytes);
        return;
    }
    FillRecord(segment, options, fill);
    ++summary.outcomes[static_cast<std::size_t>(fill.outcome)];
    // Counted whatever the outcome: a record may have its extension cut and still be left alone,
    // for instance for want of the logging station's position.
    summary.extensionsCut += fill.extensionCut ? 1 : 0;
    if (fill.outcome == AdifOutcome::Unreadable)
        Report(errors, record, RecordOffset(segment), fill.problem);
    // FillRecord clears the edits of an unreadable record, so this call copies it unchanged, as it
    // does for the other outcomes without edits.
    WriteEdited(output, segment.bytes, fill);
}

AdifSummary FillLog(std::streambuf &input, std::streambuf &output, const AdifFillOptions &options, std::ostream &errors)
{
    AdifSummary summary;
    AdifReader reader(input);
    AdifSegment segment;
    AdifFill fill;
    AdifRecords records;
    // The segment's bytes are a view into the reader's buffer, which a later Next may move or
    // refill, so each segment is written out before the next is read.
    while (reader.Next(segment)) {
        // Counted ahead of the Fills test, so that tags in the later pieces of an overlong record
        // are included.
        if (segment.closer != AdifSegment::Closer::Header)
            summary.tagsWithoutLength += segment.tagsWithoutLength;
        if (!records.Fills(segment)) {
            WriteBytes(output, segment.bytes);
            continue;
        }
        // Raised before the call, so the first record is number 1 in the messages.
        ++summary.records;
        FillOneRecord(segment, summary.records, options, fill, output, errors, summary);
    }
    return summary;
}

void WriteSummary(const AdifSummary &summary, std::ostream &errors)
{
    using geo::Message::Translated;
    const auto count = [&](AdifOutcome outcome) { return Digits(summary.Count(outcome)); };
    // A reason's line only where it has records; each text a literal, as
    // the catalogue's extraction finds it.
    const auto reason = [&](AdifOutcome outcome, const std::string &text) {
        if (summary.Count(outcome) > 0)
            errors << text << '\n';
    };
    const auto filled = summary.Filled();
    errors << Translated("records read: %s", {Digits(summary.records)}) << '\n';
    errors << Translated("filled: %s", {Digits(filled)}) << '\n';
    reason(AdifOutcome::FilledWithoutBearing,
           Translated("  of them DISTANCE only, no bearing between identical or antipodal positions: %s",
                      {count(AdifOutcome::FilledWithoutBearing)}));
    // FillOneRecord counts exactly one outcome for each record, so the difference cannot go below
    // zero and equals the sum of the reasons listed under it. Of 10 records with 6 filled and 1
    // given only DISTANCE, 7 are filled and 3 left alone.
    errors << Translated("left alone: %s", {Digits(summary.records - filled)}) << '\n';
    reason(AdifOutcome::AlreadyFilled,
           Translated("  DISTANCE and ANT_AZ already there: %s", {count(AdifOutcome::AlreadyFilled)}));
    reason(AdifOutcome::NoBearing,
           Translated("  ANT_AZ missing, no bearing between identical or antipodal positions: %s",
                      {count(AdifOutcome::NoBearing)}));
    reason(AdifOutcome::NoContactPosition,
           Translated("  no position of the contacted station: %s", {count(AdifOutcome::NoContactPosition)}));
    reason(AdifOutcome::NoOwnPosition,
           Translated("  no position of the logging station (see --home): %s", {count(AdifOutcome::NoOwnPosition)}));
    reason(AdifOutcome::OtherPath, Translated("  ANT_PATH grey line or other: %s", {count(AdifOutcome::OtherPath)}));
    reason(AdifOutcome::NoLongPath,
           Translated("  no long path between identical or antipodal positions: %s", {count(AdifOutcome::NoLongPath)}));
    reason(AdifOutcome::InsideAnotherField,
           Translated("  DISTANCE or ANT_AZ inside the data of a field before it, counted in characters: %s",
                      {count(AdifOutcome::InsideAnotherField)}));
    reason(AdifOutcome::Unreadable, Translated("  unreadable, copied unchanged: %s", {count(AdifOutcome::Unreadable)}));
    if (summary.extensionsCut > 0) {
        errors << Translated("records with a GRIDSQUARE_EXT of more than 4 characters, the rest ignored: %s",
                             {Digits(summary.extensionsCut)})
               << '\n';
    }
    if (summary.tagsWithoutLength > 0) {
        errors << Translated("tags without a length, copied unchanged: %s", {Digits(summary.tagsWithoutLength)})
               << '\n';
    }
}

} // namespace adif
