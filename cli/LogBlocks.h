// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "adif/AdifLog.h"
#include "adif/AdifReader.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cli {

// Consecutive segments of an ADIF log, as its reader cut them, and once
// filled their bytes, messages and counts.
struct LogBlock {
    struct Piece {
        std::size_t begin; // of its bytes in `text`
        std::size_t end;
        std::uint64_t record; // its number, or 0 for a segment that passes as it is
        std::uint64_t offset; // the rest as in adif::AdifSegment
        adif::AdifSegment::Closer closer;
        std::size_t closingTag;
        std::size_t fieldsEnd; // in `fields`, where the last piece's end
        std::optional<adif::AdifProblem> problem;
    };
    struct Told {
        std::size_t answersEnd;  // where the message goes among the bytes
        std::size_t messagesEnd; // of the message in `messages`
    };

    std::string text;                    // the segments' bytes
    std::vector<adif::AdifField> fields; // of every record, in order
    std::vector<Piece> pieces;
    std::string answers;
    std::string messages;
    std::vector<Told> told;
    adif::AdifSummary counts; // outcomes only

    bool Empty() const { return pieces.empty(); }
    void Add(const adif::AdifSegment &segment, std::uint64_t record);
    // The segment of `piece` as the reader gave it, its fields in `into`.
    void Segment(const Piece &piece, adif::AdifSegment &into) const;
    void Clear();
};

} // namespace cli
