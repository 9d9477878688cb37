// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/LineReader.h"

#include <algorithm>
#include <cstring>

namespace cli {

LineReader::LineReader(std::FILE *stream) : stream_(stream), buffer_(2 * kLongestLine) {}

// Moves what is left to the front and reads more behind it.
bool LineReader::Fill()
{
    if (eof_)
        return false;
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
    const std::size_t read = std::fread(buffer_.data() + end_, 1, buffer_.size() - end_, stream_);
    end_ += read;
    if (read == 0) {
        eof_ = true;
        failed_ = std::ferror(stream_) != 0;
    }
    return read > 0;
}

LineReader::Result LineReader::Emit(std::size_t stop, std::size_t next, std::string_view &line)
{
    line = {buffer_.data() + begin_, stop - begin_};
    begin_ = next;
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line.size() > kLongestLine ? Result::TooLong : Result::Line;
}

// Drops what is read of a long line and reports it once it ends.
LineReader::Result LineReader::SkipLongLine()
{
    begin_ = end_ = 0;
    while (Fill()) {
        const void *newline = std::memchr(buffer_.data(), '\n', end_);
        if (newline != nullptr) {
            begin_ = static_cast<std::size_t>(static_cast<const char *>(newline) - buffer_.data()) + 1;
            return Result::TooLong;
        }
        end_ = 0;
    }
    return failed_ ? Result::Failed : Result::TooLong;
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
        if (scanned > kLongestLine)
            return SkipLongLine();
        if (!Fill()) {
            if (failed_)
                return Result::Failed;
            return end_ == begin_ ? Result::End : Emit(end_, end_, line);
        }
    }
}

} // namespace cli
