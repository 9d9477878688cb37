// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geo/Characters.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <streambuf>
#include <string_view>
#include <vector>

namespace adif {

// One data specifier <NAME:LENGTH[:TYPE]>DATA; the positions count from the
// start of the segment that holds it.
struct AdifField {
    std::size_t tag = 0; // the '<'
    std::size_t nameBegin = 0;
    std::size_t nameSize = 0;
    std::size_t typeBegin = 0; // typeSize 0: no type indicator
    std::size_t typeSize = 0;
    std::size_t dataBegin = 0;
    std::size_t dataEnd = 0;
    std::uint64_t length = 0; // as written
    // The length held as a byte count: counted in characters, the data
    // would run on over the '<' of a tag.
    bool countedInBytes = false;
};

enum class AdifProblemKind {
    MalformedTag,  // a '<' that opens no data specifier, <EOR> or <EOH>
    HeaderEndLate, // an <EOH> after the first record
    DataPastEnd,   // a field's length runs past the end of the input
    NotClosed,     // the input ends before the record's <EOR>
    TooLong,       // longer than the reader holds; copied up to the next <EOR>
};

struct AdifProblem {
    AdifProblemKind kind;
    std::uint64_t offset; // in the input, of the byte where reading failed
};

// A piece of the input up to and with its closing <EOH> or <EOR>, or the text
// after the last one. Bytes are valid until the next read.
struct AdifSegment {
    enum class Closer { Header, Record, Input };
    std::string_view bytes;
    std::uint64_t offset = 0; // of bytes[0] in the input
    Closer closer = Closer::Input;
    std::size_t closingTag = 0; // the '<' of <EOH>/<EOR>, else bytes.size()
    std::vector<AdifField> fields;
    std::optional<AdifProblem> problem; // set on the first piece of an unreadable record
    bool continues = false;             // more of the same record follows, unread
    std::size_t tagsWithoutLength = 0;  // such as <APP_LoTW_EOF>: text, passed through
};

// Reads an ADI log a segment at a time, in memory bounded by recordLimit.
// Field names are case-insensitive. A length counts characters: in the ASCII
// a strict log holds these are bytes, and a multi-byte UTF-8 character counts
// once, so none is cut in half. Loggers that count the bytes of UTF-8 are
// read too: where counting characters would swallow the '<' of the next tag
// and counting bytes ends between two characters, the byte count holds.
class AdifReader {
public:
    static constexpr std::size_t kDefaultRecordLimit = std::size_t{1} << 20;

    explicit AdifReader(std::streambuf &input, std::size_t recordLimit = kDefaultRecordLimit);

    // False at the end of the input, when nothing is left to give.
    bool Next(AdifSegment &segment);

private:
    struct Stop {}; // the segment outgrew the limit

    // Whether the byte at index (from the segment's start) is there, reading more if need be.
    bool Available(std::size_t index)
    {
        return (index < recordLimit_ || skippingTooLong_) && begin_ + index < end_ ? true : More(index);
    }
    bool More(std::size_t index);
    unsigned char At(std::size_t index) const { return static_cast<unsigned char>(buffer_[index]); }
    void Refill();
    void ReadSegment(AdifSegment &segment);
    void ReadTooLong(AdifSegment &segment);
    std::size_t SkipCharacter(std::size_t index);
    enum class Tag { Field, Closer, WithoutLength, LateHeaderEnd, Text };
    Tag ReadTag(std::size_t tag, std::size_t &after, AdifField &field, AdifSegment &segment);
    std::optional<std::size_t> ReadLength(std::size_t &index);
    std::size_t ReadData(std::size_t begin, AdifField &field, AdifSegment &segment);
    std::size_t CharacterSize(std::size_t index) { return At(begin_ + index) < 0x80 ? 1 : MultiByteSize(index); }
    std::size_t MultiByteSize(std::size_t index);
    void Close(AdifSegment &segment, std::size_t end);
    std::uint64_t OffsetOf(std::size_t index) const { return bufferOffset_ + index; }

    std::streambuf &input_;
    std::size_t recordLimit_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0; // of the segment being read
    std::size_t end_ = 0;   // of the bytes read so far
    std::uint64_t bufferOffset_ = 0;
    bool inputEnded_ = false;
    bool headerPossible_ = true;
    bool skippingTooLong_ = false;
    struct Skipped {
        std::uint64_t characters = 0; // of the data passed over, still to come
        std::uint64_t bytes = 0;      // of its length as a byte count, still to come
        bool bytesCounted = false;    // the byte count has ended between characters
    } skipped_;
};

// ADIF names compare without regard to case.
inline bool SameName(std::string_view a, std::string_view b)
{
    const auto same = [](char x, char y) { return geo::AsciiUpper(x) == geo::AsciiUpper(y); };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), same);
}

// Whether text is only ADIF's blanks (space, tab, CR and LF), or empty.
inline bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// Where `count` characters from `begin` end, counted as the reader counts
// them; bytes.size() + 1 where they run past the end.
std::size_t CharactersEnd(std::string_view bytes, std::size_t begin, std::uint64_t count);

} // namespace adif
