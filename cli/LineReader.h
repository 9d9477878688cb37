// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/Descriptors.h"

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace cli {

// Lines of an input in a buffer of fixed size, so that memory does not grow
// with the input: a line longer than kLongestLine bytes is reported as too
// long, and its rest is skipped. A CR before the LF is dropped, and so is a
// UTF-8 byte-order mark before the first line; neither counts toward the
// limit. A last line without LF counts. Whatever the input has at hand is
// taken as it comes, so that a line is there as soon as its LF is.
class LineReader {
public:
    static constexpr std::size_t kLongestLine = 1 << 16;

    // beforeWaiting, where given, is called whenever the reader would wait
    // for more input, with every line before it given out.
    explicit LineReader(DescriptorInput &input, std::function<void()> beforeWaiting = {});

    enum class Result { Line, TooLong, End };
    // Read failures are std::system_error, as the input throws them.
    Result Next(std::string_view &line);

private:
    bool Fill();
    Result Emit(std::size_t stop, std::size_t next, std::string_view &line);
    Result SkipLongLine();

    DescriptorInput &input_;
    std::function<void()> beforeWaiting_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool first_ = true;
    bool eof_ = false;
};

} // namespace cli
