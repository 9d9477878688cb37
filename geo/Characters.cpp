// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geo/Characters.h"

#include <algorithm>

namespace geo {

std::size_t Utf8LengthFromLead(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

std::size_t Utf8SequenceLength(std::string_view bytes)
{
    if (bytes.empty())
        return 0;
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = byte(0);
    const std::size_t length = Utf8LengthFromLead(lead);
    if (length == 0 || length > bytes.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((byte(k) & 0xC0) != 0x80)
            return 0;
    // The second byte's narrower ranges rule out overlong forms, surrogates
    // and code points above U+10FFFF.
    const unsigned char second = length > 1 ? byte(1) : 0x80;
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
        (lead == 0xF4 && second > 0x8F))
        return 0;
    return length;
}

std::size_t CharacterCount(std::string_view bytes)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < bytes.size(); ++count) {
        const bool ascii = static_cast<unsigned char>(bytes[i]) < 0x80;
        i += ascii ? 1 : std::max<std::size_t>(1, Utf8SequenceLength(bytes.substr(i)));
    }
    return count;
}

namespace {

struct Range {
    char32_t first, last;
};

// Unicode's format characters (Cf: the soft hyphen, zero-width and
// bidirectional marks, U+FEFF, tags) and the line and paragraph separators:
// on a terminal they show nothing of their own, or reorder or break the
// text around them.
// clang-format off
constexpr Range kInvisible[] = {
    {0xAD, 0xAD}, {0x600, 0x605}, {0x61C, 0x61C}, {0x6DD, 0x6DD}, {0x70F, 0x70F}, {0x890, 0x891}, {0x8E2, 0x8E2},
    {0x180E, 0x180E}, {0x200B, 0x200F}, {0x2028, 0x202E}, {0x2060, 0x2064}, {0x2066, 0x206F}, {0xFEFF, 0xFEFF},
    {0xFFF9, 0xFFFB}, {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
};
// clang-format on

// The code point of one well-formed UTF-8 sequence.
char32_t CodePoint(std::string_view sequence)
{
    constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t point = static_cast<unsigned char>(sequence[0]) & kLeadBits[sequence.size()];
    for (std::size_t k = 1; k < sequence.size(); ++k)
        point = (point << 6U) | (static_cast<unsigned char>(sequence[k]) & 0x3FU);
    return point;
}

bool IsInvisible(char32_t point)
{
    const auto holds = [point](Range range) { return point >= range.first && point <= range.last; };
    return std::ranges::any_of(kInvisible, holds);
}

// The value in lower-case hex, without leading zeros but in at least
// `digits` digits.
void AppendHex(std::string &shown, char32_t value, std::size_t digits)
{
    constexpr std::string_view kHex = "0123456789abcdef";
    const std::size_t from = shown.size();
    do {
        shown.insert(shown.begin() + static_cast<std::ptrdiff_t>(from), kHex[value & 0xFU]);
        value >>= 4U;
    } while (value != 0 || shown.size() - from < digits);
}

} // namespace

std::string Escaped(std::string_view bytes)
{
    std::string shown;
    shown.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = Utf8SequenceLength(bytes.substr(i));
        const char32_t point = length > 0 ? CodePoint(bytes.substr(i, length)) : 0;
        const bool control = length == 0 || point < 0x20 || (point >= 0x7F && point < 0xA0);
        if (bytes[i] == '\\') {
            shown += "\\\\";
            ++i;
        } else if (control) {
            for (const std::size_t end = i + std::max<std::size_t>(1, length); i < end; ++i) {
                shown += "\\x";
                AppendHex(shown, static_cast<unsigned char>(bytes[i]), 2);
            }
        } else if (IsInvisible(point)) {
            shown += "\\u{";
            AppendHex(shown, point, 1);
            shown += '}';
            i += length;
        } else {
            shown.append(bytes.substr(i, length));
            i += length;
        }
    }
    return shown;
}

} // namespace geo
