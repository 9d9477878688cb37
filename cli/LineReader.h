// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdio>
#include <string_view>
#include <vector>

namespace cli {

// Lines of a stream in a buffer of fixed size, so that memory does not grow
// with the input: a line longer than kLongestLine is reported as too long,
// and its rest is skipped. A CR before the LF is dropped; a last line
// without LF counts.
class LineReader {
public:
    static constexpr std::size_t kLongestLine = 1 << 16;

    explicit LineReader(std::FILE *stream);

    enum class Result { Line, TooLong, End, Failed };
    Result Next(std::string_view &line);

private:
    bool Fill();
    Result Emit(std::size_t stop, std::size_t next, std::string_view &line);
    Result SkipLongLine();

    std::FILE *stream_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool eof_ = false;
    bool failed_ = false;
};

} // namespace cli
