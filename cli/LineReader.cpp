// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/LineReader.h"

#include <cstring>
#include <span>
#include <utility>

namespace cli {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Bytes without LF beyond which no line can be short enough, whatever
// mark and CR it may still turn out to have.
constexpr std::size_t kSurelyTooLong = LineReader::kLongestLine + kByteOrderMark.size() + 1;

} // namespace

LineReader::LineReader(DescriptorInput &input, std::function<void()> beforeWaiting)
    : input_(input), beforeWaiting_(std::move(beforeWaiting)), buffer_(2 * kLongestLine)
{
}

// Moves what is left to the front and reads more behind it.
bool LineReader::Fill()
{
    if (eof_)
        return false;
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
    if (beforeWaiting_ && !input_.Waiting())
        beforeWaiting_();
    const std::size_t read = input_.Read(std::span(buffer_).subspan(end_));
    end_ += read;
    eof_ = read == 0;
    return !eof_;
}

LineReader::Result LineReader::Emit(std::size_t stop, std::size_t next, std::string_view &line)
{
    line = {buffer_.data() + begin_, stop - begin_};
    begin_ = next;
    if (first_ && line.starts_with(kByteOrderMark))
        line.remove_prefix(kByteOrderMark.size());
    first_ = false;
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line.size() > kLongestLine ? Result::TooLong : Result::Line;
}

// Drops what is read of a long line and reports it once it ends.
LineReader::Result LineReader::SkipLongLine()
{
    first_ = false;
    begin_ = end_ = 0;
    while (Fill()) {
        const void *newline = std::memchr(buffer_.data(), '\n', end_);
        if (newline != nullptr) {
            begin_ = static_cast<std::size_t>(static_cast<const char *>(newline) - buffer_.data()) + 1;
            return Result::TooLong;
        }
        end_ = 0;
    }
    return Result::TooLong;
}

LineReader::Result LineReader::Next(std::string_view &line)
{
    std::size_t scanned = 0; // bytes after begin_ that hold no LF
    for (;;) {
        const void *newline = std::memchr(buffer_.data() + begin_ + scanned, '\n', end_ - begin_ - scanned);
        if (newline != nullptr) {
            const auto stop = static_cast<std::size_t>(static_cast<const char *>(newline) - buffer_.data());
            return Emit(stop, stop + 1, line);
        }
        scanned = end_ - begin_;
        if (scanned > kSurelyTooLong)
            return SkipLongLine();
        if (!Fill())
            return end_ == begin_ ? Result::End : Emit(end_, end_, line);
    }
}

} // namespace cli
