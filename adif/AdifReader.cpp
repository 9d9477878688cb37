// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "adif/AdifReader.h"

#include "geo/Characters.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace adif {

namespace {

constexpr std::size_t kChunkSize = std::size_t{64} * 1024;
constexpr std::size_t kNoEnd = static_cast<std::size_t>(-1);
// 18 digits stay below 2^63: a longer length is refused, not wrapped.
constexpr std::size_t kMaxLengthDigits = 18;
// A record too long to hold passes through in pieces, and a piece starts no
// character or tag closer than this to the limit: room for a whole UTF-8
// character (4 bytes) or the start of a tag. No limit is below it, or no
// piece would take a byte and the record would never end.
constexpr std::size_t kPieceRoom = 8;

bool IsDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

// What ends a tag's name or type indicator.
bool EndsName(unsigned char c)
{
    return c == ':' || c == '<' || c == '>';
}

} // namespace

std::size_t CharactersEnd(std::string_view bytes, std::size_t begin, std::uint64_t count)
{
    std::size_t index = begin;
    for (std::uint64_t characters = 0; characters < count; ++characters) {
        if (index >= bytes.size())
            return bytes.size() + 1;
        const std::size_t size = geo::Utf8SequenceLength(bytes.substr(index, 4));
        index += size == 0 ? 1 : size;
    }
    return index;
}

AdifReader::AdifReader(std::streambuf &input, std::size_t recordLimit)
    : input_(input), recordLimit_(std::max(recordLimit, kPieceRoom)), buffer_(kChunkSize)
{
}

bool AdifReader::Next(AdifSegment &segment)
{
    segment.fields.clear();
    segment.problem.reset();
    segment.continues = false;
    segment.tagsWithoutLength = 0;
    if (!Available(0))
        return false;
    if (skippingTooLong_) {
        ReadTooLong(segment);
        return true;
    }
    try {
        ReadSegment(segment);
    } catch (const Stop &) {
        // Read again from its start, a piece at a time.
        segment.fields.clear();
        segment.tagsWithoutLength = 0;
        skippingTooLong_ = true;
        skipped_ = {};
        ReadTooLong(segment);
        segment.problem = AdifProblem{AdifProblemKind::TooLong, segment.offset + recordLimit_};
    }
    headerPossible_ = false;
    return true;
}

// Index counts from the start of the segment, so that a refill may move it.
bool AdifReader::More(std::size_t index)
{
    if (index >= recordLimit_ && !skippingTooLong_)
        throw Stop{};
    while (begin_ + index >= end_) {
        if (inputEnded_)
            return false;
        Refill();
    }
    return true;
}

void AdifReader::Refill()
{
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        bufferOffset_ += begin_;
        end_ -= begin_;
        begin_ = 0;
    }
    if (buffer_.size() - end_ < kChunkSize)
        buffer_.resize(end_ + kChunkSize);
    const auto got = input_.sgetn(buffer_.data() + end_, static_cast<std::streamsize>(buffer_.size() - end_));
    if (got <= 0) {
        inputEnded_ = true;
        return;
    }
    end_ += static_cast<std::size_t>(got);
}

void AdifReader::ReadSegment(AdifSegment &segment)
{
    std::size_t index = 0;
    for (;;) {
        while (Available(index) && At(begin_ + index) != '<') {
            const auto *from = buffer_.data() + begin_ + index;
            const auto *found = static_cast<const char *>(std::memchr(from, '<', end_ - begin_ - index));
            index = found != nullptr ? static_cast<std::size_t>(found - buffer_.data()) - begin_ : end_ - begin_;
        }
        if (!Available(index)) {
            // A log that begins with text has a header (ADIF), up to its <EOH>:
            // one that ends first, as LoTW's empty reports do, is all header.
            if (headerPossible_ && At(begin_) != '<') {
                segment.problem.reset();
                segment.closer = AdifSegment::Closer::Header;
                Close(segment, index);
                segment.closingTag = index;
                return;
            }
            if (!segment.fields.empty() && !segment.problem)
                segment.problem = AdifProblem{AdifProblemKind::NotClosed, OffsetOf(begin_ + index)};
            segment.closer = AdifSegment::Closer::Input;
            Close(segment, index);
            return;
        }
        std::size_t after = index + 1;
        AdifField field;
        const auto tag = ReadTag(index, after, field, segment);
        if (tag == Tag::Closer) {
            Close(segment, after);
            return;
        }
        if (tag == Tag::Field) {
            field.dataEnd = ReadData(field.dataBegin, field, segment);
            after = field.dataEnd;
            segment.fields.push_back(field);
        } else if (tag == Tag::Text && !segment.problem) {
            segment.problem = AdifProblem{AdifProblemKind::MalformedTag, OffsetOf(begin_ + index)};
        }
        index = after;
    }
}

// After a record too long to hold, its bytes pass through up to its own
// <EOR>, read field by field as ever but a piece at a time, so that an <EOR>
// in its data ends nothing and the records behind it are read as usual.
void AdifReader::ReadTooLong(AdifSegment &segment)
{
    segment.closer = AdifSegment::Closer::Input;
    std::size_t index = 0;
    while (index + kPieceRoom <= recordLimit_) {
        if (!Available(index)) {
            skippingTooLong_ = false;
            Close(segment, index);
            return;
        }
        if (skipped_.characters > 0) {
            index = SkipCharacter(index);
            continue;
        }
        if (At(begin_ + index) != '<') {
            ++index;
            continue;
        }
        std::size_t after = index + 1;
        AdifField field;
        const auto tag = ReadTag(index, after, field, segment);
        if (tag == Tag::Closer) {
            skippingTooLong_ = false;
            Close(segment, after);
            return;
        }
        if (tag == Tag::Field)
            skipped_ = {field.length, field.length, false};
        index = after;
    }
    segment.continues = true;
    Close(segment, index);
}

// One character of the data being passed over, counted as ReadData counts:
// where the byte count has ended between characters, a '<' ends the data.
std::size_t AdifReader::SkipCharacter(std::size_t index)
{
    if (skipped_.bytesCounted && At(begin_ + index) == '<') {
        skipped_.characters = 0;
        return index;
    }
    const auto size = CharacterSize(index);
    --skipped_.characters;
    if (size <= skipped_.bytes) {
        skipped_.bytes -= size;
        skipped_.bytesCounted = skipped_.bytesCounted || skipped_.bytes == 0;
    } else {
        skipped_.bytes = std::numeric_limits<std::uint64_t>::max(); // cut a character: never a byte count
    }
    return index + size;
}

// Reads the tag at `tag`; `after` becomes the index to go on from, and
// `field` the data specifier's where there is one, up to its data. A tag it
// cannot read is text (after = tag + 1), and so is a late <EOH>.
AdifReader::Tag AdifReader::ReadTag(std::size_t tag, std::size_t &after, AdifField &field, AdifSegment &segment)
{
    after = tag + 1;
    field = AdifField{};
    field.tag = tag;
    field.nameBegin = tag + 1;
    std::size_t index = field.nameBegin;
    while (Available(index) && !EndsName(At(begin_ + index)))
        ++index;
    field.nameSize = index - field.nameBegin;
    if (!Available(index) || field.nameSize == 0 || At(begin_ + index) == '<')
        return Tag::Text;
    if (At(begin_ + index) == '>') {
        const std::string_view name(buffer_.data() + begin_ + field.nameBegin, field.nameSize);
        const bool header = SameName(name, "EOH");
        if (SameName(name, "EOR") || (header && headerPossible_)) {
            segment.closer = header ? AdifSegment::Closer::Header : AdifSegment::Closer::Record;
            segment.closingTag = tag;
            after = index + 1;
            return Tag::Closer;
        }
        if (header) {
            if (!segment.problem)
                segment.problem = AdifProblem{AdifProblemKind::HeaderEndLate, OffsetOf(begin_ + tag)};
            return Tag::LateHeaderEnd;
        }
        ++segment.tagsWithoutLength;
        after = index + 1;
        return Tag::WithoutLength;
    }
    ++index;
    const auto length = ReadLength(index);
    if (!length || !Available(index))
        return Tag::Text;
    if (At(begin_ + index) == ':') {
        field.typeBegin = ++index;
        while (Available(index) && !EndsName(At(begin_ + index)))
            ++index;
        field.typeSize = index - field.typeBegin;
        if (field.typeSize == 0 || !Available(index))
            return Tag::Text;
    }
    if (At(begin_ + index) != '>')
        return Tag::Text;
    field.dataBegin = index + 1;
    field.length = *length;
    after = field.dataBegin;
    return Tag::Field;
}

std::optional<std::size_t> AdifReader::ReadLength(std::size_t &index)
{
    std::size_t length = 0;
    std::size_t digits = 0;
    while (Available(index) && IsDigit(At(begin_ + index))) {
        if (++digits > kMaxLengthDigits)
            return std::nullopt;
        length = length * 10 + (At(begin_ + index) - '0');
        ++index;
    }
    if (digits == 0)
        return std::nullopt;
    return length;
}

// The end of `length` characters from `begin`, or of `length` bytes where
// those end between characters and the characters would reach into a tag.
// At the end of the input the field runs to it, and the record says so.
std::size_t AdifReader::ReadData(std::size_t begin, AdifField &field, AdifSegment &segment)
{
    const std::uint64_t length = field.length;
    // ASCII data, as nearly every field is, counts the same either way.
    if (length < recordLimit_ - begin && Available(begin + length)) {
        const auto *data = buffer_.data() + begin_ + begin;
        if (std::all_of(data, data + length, [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            return begin + length;
    }
    std::size_t index = begin;
    std::uint64_t bytes = 0;
    std::size_t byteEnd = kNoEnd;
    for (std::uint64_t characters = 0; characters < length; ++characters) {
        if (!Available(index)) {
            if (!segment.problem)
                segment.problem = AdifProblem{AdifProblemKind::DataPastEnd, OffsetOf(begin_ + begin)};
            return index;
        }
        if (byteEnd != kNoEnd && At(begin_ + index) == '<') {
            field.countedInBytes = true;
            return byteEnd;
        }
        const auto size = CharacterSize(index);
        index += size;
        bytes += size;
        if (bytes == length)
            byteEnd = index;
    }
    return index;
}

// A well-formed UTF-8 sequence counts as one character; any other byte alone.
std::size_t AdifReader::MultiByteSize(std::size_t index)
{
    const std::size_t expected = geo::Utf8LengthFromLead(At(begin_ + index));
    for (std::size_t next = 1; next < expected; ++next)
        if (!Available(index + next))
            return 1;
    const std::size_t size = geo::Utf8SequenceLength({buffer_.data() + begin_ + index, expected});
    return size == 0 ? 1 : size;
}

void AdifReader::Close(AdifSegment &segment, std::size_t end)
{
    segment.bytes = std::string_view(buffer_.data() + begin_, end);
    segment.offset = OffsetOf(begin_);
    if (segment.closer == AdifSegment::Closer::Input)
        segment.closingTag = end;
    begin_ += end;
}

} // namespace adif
