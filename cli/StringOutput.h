// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <streambuf>
#include <string>

namespace cli {

// A stream buffer that appends all it is given to a string, which keeps
// its room from one use to the next.
class StringOutput : public std::streambuf {
public:
    explicit StringOutput(std::string &text) : text_(text) {}

protected:
    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            text_ += traits_type::to_char_type(c);
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char *bytes, std::streamsize count) override
    {
        text_.append(bytes, static_cast<std::size_t>(count));
        return count;
    }

private:
    std::string &text_;
};

} // namespace cli
