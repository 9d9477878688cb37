// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/LineReader.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// Consecutive lines of a batch, cut at line ends, and once answered their
// records and refusals.
struct LineBlock {
    struct Refusal {
        std::size_t number;  // of the line in its file
        std::string message; // without the file and line
        std::size_t end;     // of its error record in `answers`
    };

    std::size_t firstNumber = 0;
    std::string text;                        // the lines, without LF
    std::vector<std::size_t> ends;           // of each line in `text`
    std::vector<LineReader::Result> results; // of each line: Line or TooLong
    std::string answers;
    std::vector<Refusal> refusals;

    bool Empty() const { return ends.empty(); }
    std::size_t Lines() const { return ends.size(); }
    std::string_view Line(std::size_t index) const
    {
        const std::size_t begin = index == 0 ? 0 : ends[index - 1];
        return std::string_view(text).substr(begin, ends[index] - begin);
    }

    // The line numbered `number`, which follows the block's last one.
    void Add(std::size_t number, LineReader::Result result, std::string_view line)
    {
        if (Empty())
            firstNumber = number;
        text.append(line);
        ends.push_back(text.size());
        results.push_back(result);
    }

    void Clear()
    {
        text.clear();
        ends.clear();
        results.clear();
        answers.clear();
        refusals.clear();
    }
};

} // namespace cli
