// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/ParallelLines.h"

#include "cli/Jobs.h"
#include "cli/StringOutput.h"
#include "geo/Messages.h"

#include <utility>

namespace cli {

// Reads lines into a block, hands each full block to the ring and, when input runs short, writes
// what is pending and answers the partial block on the spot. Refusals are kept as offsets into a
// block's answers, so the pool's threads touch neither the output nor the refusal callback. Once
// stopped_ is set, later calls of Run read nothing. jobs must be at least 1, as jobs - 1 would
// wrap at 0.
ParallelLines::ParallelLines(std::size_t jobs, AnswerLine answer, OutputOn outputOn, Refused refused,
                             DescriptorOutput &out)
    : answer_(std::move(answer)), outputOn_(std::move(outputOn)), refused_(std::move(refused)), out_(out),
      blockBytes_(BlockBytes()), writer_(
                                     jobs * kBlocksPerJob, jobs - 1, [this](LineBlock &block) { Answer(block); },
                                     [this](LineBlock &block) { return Write(block); })
{
}

bool ParallelLines::Run(DescriptorInput &input, bool skipFirst)
{
    LineReader reader(input, [this] { AnswerAtHand(); });
    std::string_view line;
    for (std::size_t number = 1; !stopped_; ++number) {
        const LineReader::Result result = reader.Next(line);
        // Next may have run AnswerAtHand, where a refusal can stop the run.
        if (stopped_ || result == LineReader::Result::End)
            break;
        if (number == 1 && skipFirst)
            continue;
        LineBlock &block = writer_.Filling();
        block.Add(number, result, line);
        if (block.text.size() < blockBytes_)
            continue;
        // What the first message does, done before the threads could race to it.
        geo::Message::FollowLocale();
        stopped_ = !writer_.Submit();
        // With a full ring Submit has just written its oldest block, so this slot is free again.
        writer_.Filling().Clear();
    }
    if (!stopped_)
        AnswerAtHand();
    return !stopped_;
}

void ParallelLines::Answer(LineBlock &block) const
{
    block.answers.clear();
    block.refusals.clear();
    StringOutput records(block.answers);
    Output output = outputOn_(records);
    for (std::size_t index = 0; index < block.Lines(); ++index) {
        std::optional<std::string> failure = answer_(block.results[index], block.Line(index), output);
        // The end is taken after the record: with records of 10, 12 and 8 bytes and the second
        // refused it is 22, so Write puts 22 bytes, tells the refusal, then puts the last 8.
        if (failure)
            block.refusals.push_back({block.firstNumber + index, std::move(*failure), block.answers.size()});
    }
}

bool ParallelLines::Write(const LineBlock &block)
{
    const auto put = [this, &block](std::size_t begin, std::size_t end) {
        out_.sputn(block.answers.data() + begin, static_cast<std::streamsize>(end - begin));
    };
    std::size_t done = 0;
    for (const LineBlock::Refusal &refusal : block.refusals) {
        put(done, refusal.end);
        done = refusal.end;
        if (refused_(refusal.number, refusal.message))
            return false;
    }
    put(done, block.answers.size());
    return true;
}

// Before the reading thread waits for input.
void ParallelLines::AnswerAtHand()
{
    if (!writer_.WriteAll()) {
        stopped_ = true;
        return;
    }
    LineBlock &block = writer_.Filling();
    if (!block.Empty()) {
        Answer(block);
        stopped_ = !Write(block);
        block.Clear();
    }
    out_.Flush();
}

} // namespace cli
