// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/LogBlocks.h"

namespace cli {

// Packs segments into one text and one field list, with pieces recording where each ends, and
// rebuilds a segment from them on request. Positions are kept instead of views because text may
// move as it grows.
void LogBlock::Add(const adif::AdifSegment &segment, std::uint64_t record)
{
    const std::size_t begin = text.size();
    text.append(segment.bytes);
    // Without fields of its own, such a piece repeats the previous fieldsEnd and is rebuilt with
    // an empty list.
    if (record != 0)
        fields.insert(fields.end(), segment.fields.begin(), segment.fields.end());
    pieces.push_back({begin, text.size(), record, segment.offset, segment.closer, segment.closingTag, fields.size(),
                      segment.problem});
}

void LogBlock::Segment(const Piece &piece, adif::AdifSegment &into) const
{
    // The predecessor is found by address, so piece must be an element of pieces, not a copy.
    const std::size_t fieldsBegin = &piece == pieces.data() ? 0 : (&piece - 1)->fieldsEnd;
    into.bytes = std::string_view(text).substr(piece.begin, piece.end - piece.begin);
    into.offset = piece.offset;
    into.closer = piece.closer;
    into.closingTag = piece.closingTag;
    into.fields.assign(fields.begin() + static_cast<std::ptrdiff_t>(fieldsBegin),
                       fields.begin() + static_cast<std::ptrdiff_t>(piece.fieldsEnd));
    into.problem = piece.problem;
}

void LogBlock::Clear()
{
    text.clear();
    fields.clear();
    pieces.clear();
    answers.clear();
    messages.clear();
    told.clear();
    counts = {};
}

} // namespace cli
