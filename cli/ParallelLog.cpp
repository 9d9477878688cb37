// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/ParallelLog.h"

#include "cli/Jobs.h"
#include "cli/LogBlocks.h"
#include "cli/OrderedWriter.h"
#include "cli/StringOutput.h"
#include "geo/Messages.h"

#include <ostream>

namespace cli {

namespace {

// Fills a log's records in blocks on several threads, while the calling thread cuts the log,
// numbers the records and writes. Each segment becomes a piece with its record number, or 0 where
// it is only copied; Fill leaves answers, messages and counts in the block, and Write and Add pass
// them on in input order. Both run on the calling thread, so the summary needs no lock.
void Fill(LogBlock &block, const adif::AdifFillOptions &options)
{
    block.answers.clear();
    block.messages.clear();
    block.told.clear();
    block.counts = {};
    StringOutput answers(block.answers);
    StringOutput messageBuffer(block.messages);
    std::ostream messages(&messageBuffer);
    adif::AdifSegment segment;
    adif::AdifFill fill;
    for (const LogBlock::Piece &piece : block.pieces) {
        if (piece.record == 0) {
            block.answers.append(block.text, piece.begin, piece.end - piece.begin);
            continue;
        }
        block.Segment(piece, segment);
        const std::size_t told = block.messages.size();
        adif::FillOneRecord(segment, piece.record, options, fill, answers, messages, block.counts);
        // A first message of 40 bytes, told when the answers hold 500, gives {500, 40}: Write puts
        // those 500 bytes, then the message.
        if (block.messages.size() != told)
            block.told.push_back({block.answers.size(), block.messages.size()});
    }
}

void Add(adif::AdifSummary &summary, const adif::AdifSummary &counts)
{
    // Only what filling finds is added; records and tagsWithoutLength are counted while the log is
    // cut.
    for (std::size_t outcome = 0; outcome < summary.outcomes.size(); ++outcome)
        summary.outcomes[outcome] += counts.outcomes[outcome];
    summary.extensionsCut += counts.extensionsCut;
}

void Write(const LogBlock &block, std::streambuf &output, std::ostream &errors)
{
    std::size_t answered = 0;
    std::size_t told = 0;
    for (const LogBlock::Told &message : block.told) {
        adif::WriteBytes(output, std::string_view(block.answers).substr(answered, message.answersEnd - answered));
        errors.write(block.messages.data() + told, static_cast<std::streamsize>(message.messagesEnd - told));
        answered = message.answersEnd;
        told = message.messagesEnd;
    }
    adif::WriteBytes(output, std::string_view(block.answers).substr(answered));
}

} // namespace

adif::AdifSummary FillLogOnJobs(std::size_t jobs, std::streambuf &input, std::streambuf &output,
                                const adif::AdifFillOptions &options, std::ostream &errors)
{
    // Also keeps jobs - 1 below from wrapping at 0.
    if (jobs <= 1)
        return adif::FillLog(input, output, options, errors);
    // What the first message does, done before the threads could race to it.
    geo::Message::FollowLocale();
    adif::AdifSummary summary;
    OrderedWriter<LogBlock> writer(
        jobs * kBlocksPerJob, jobs - 1, [&options](LogBlock &block) { Fill(block, options); },
        [&](LogBlock &block) {
            Write(block, output, errors);
            Add(summary, block.counts);
            return true;
        });
    const std::size_t blockBytes = BlockBytes();
    adif::AdifReader reader(input);
    adif::AdifSegment segment;
    adif::AdifRecords records;
    while (reader.Next(segment)) {
        if (segment.closer != adif::AdifSegment::Closer::Header)
            summary.tagsWithoutLength += segment.tagsWithoutLength;
        const bool fills = records.Fills(segment);
        // Counted before the number is used, so the first record to fill is 1 and 0 stays free for
        // copies.
        summary.records += fills ? 1 : 0;
        writer.Filling().Add(segment, fills ? summary.records : 0);
        if (writer.Filling().text.size() >= blockBytes) {
            // The result can be ignored, as the write callback never stops the writer.
            writer.Submit();
            writer.Filling().Clear();
        }
    }
    // This block was never submitted, so it is filled here, after all others are written. Fill
    // resets its results first, so without pieces it adds nothing.
    LogBlock &last = writer.Filling();
    writer.WriteAll();
    Fill(last, options);
    Write(last, output, errors);
    Add(summary, last.counts);
    return summary;
}

} // namespace cli
