// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/Descriptors.h"
#include "cli/LineBlocks.h"
#include "cli/LineReader.h"
#include "cli/OrderedWriter.h"
#include "cli/Output.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>

namespace cli {

// The lines of a batch answered on several threads, written as one thread
// writes them. The reading thread cuts the input into blocks of whole lines
// (cli::BlockBytes() each, and at most cli::kBlocksPerJob a thread in
// flight), the pool answers them, and the reading thread writes them in
// input order, each refusal's message after its record. Whenever no more
// input is waiting, it writes every block in flight and answers the lines at
// hand itself, so that whoever waits for an answer gets it at once.
class ParallelLines {
public:
    // Writes the answer or error record of one line (a TooLong result has
    // none) on `out`; the message where the line is refused.
    using AnswerLine =
        std::function<std::optional<std::string>(LineReader::Result result, std::string_view line, Output &out)>;
    // Where the records of a block go.
    using OutputOn = std::function<Output(std::streambuf &records)>;
    // Tells the refusal of line `number` once its record is written; true stops.
    using Refused = std::function<bool(std::size_t number, const std::string &message)>;

    ParallelLines(std::size_t jobs, AnswerLine answer, OutputOn outputOn, Refused refused, DescriptorOutput &out);

    // The lines of `input`, without its first where skipFirst; false where
    // a refusal stopped it.
    bool Run(DescriptorInput &input, bool skipFirst);

private:
    void Answer(LineBlock &block) const;
    bool Write(const LineBlock &block);
    void AnswerAtHand();

    AnswerLine answer_;
    OutputOn outputOn_;
    Refused refused_;
    DescriptorOutput &out_;
    std::size_t blockBytes_;
    bool stopped_ = false;
    OrderedWriter<LineBlock> writer_;
};

} // namespace cli
