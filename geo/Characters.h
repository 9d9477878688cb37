// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Bytes as the formats read them, whatever the locale says of letters.
namespace geo {

// An ASCII letter in upper case; every other byte as it is.
constexpr char AsciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// An ASCII letter in lower case; every other byte as it is.
constexpr char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool IsAsciiLetter(char c)
{
    return AsciiUpper(c) >= 'A' && AsciiUpper(c) <= 'Z';
}

// N, S, E or W, in either case.
constexpr bool IsHemisphereLetter(char c)
{
    const char letter = AsciiUpper(c);
    return letter == 'N' || letter == 'S' || letter == 'E' || letter == 'W';
}

// A blank or a tab: what stands between the fields of a line and between
// the units of a coordinate.
constexpr bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The text without the blanks around it.
constexpr std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Bytes that a UTF-8 sequence with this first byte has: 1 for ASCII, 2 to 4,
// or 0 for a byte that starts none.
std::size_t Utf8LengthFromLead(unsigned char lead);

// Bytes of the well-formed UTF-8 sequence at the start of bytes (no
// overlong form, no surrogate, nothing above U+10FFFF), or 0 where none
// starts there or it is cut short.
std::size_t Utf8SequenceLength(std::string_view bytes);

// Characters as a person counts them: each UTF-8 sequence one, and each
// byte that starts none one as well.
std::size_t CharacterCount(std::string_view bytes);

// The text as it can be shown on a terminal: every byte of a control
// character (C0, DEL, C1, NUL among them) and every byte that is no UTF-8
// written \xHH, a character that is invisible or reorders the text (a
// format character such as U+FEFF or U+202E, a line or paragraph
// separator) \u{feff}, a backslash \\, so that a typed \x00 is told from a
// NUL; all else as it is.
std::string Escaped(std::string_view bytes);

} // namespace geo
