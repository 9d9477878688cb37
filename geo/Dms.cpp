// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geo/Dms.h"

#include "geo/Characters.h"

#include <array>

namespace geo {

namespace {

enum Unit : std::size_t { kDegrees, kMinutes, kSeconds, kNoUnit };

struct Mark {
    std::string_view text;
    Unit unit;
};

// Longer marks first: two minute marks are one seconds mark.
// clang-format off
constexpr Mark kMarks[] = {
    {"''", kSeconds}, {"\xE2\x80\xB2\xE2\x80\xB2", kSeconds},
    {"\xC2\xB0", kDegrees}, {"\xC2\xBA", kDegrees}, {"\xE2\x81\xB0", kDegrees}, {"\xCB\x9A", kDegrees},
    {"\xE2\x88\x98", kDegrees}, {"d", kDegrees}, {"D", kDegrees}, {"*", kDegrees},
    {"'", kMinutes}, {"`", kMinutes}, {"\xE2\x80\xB2", kMinutes}, {"\xE2\x80\xB5", kMinutes}, {"\xC2\xB4", kMinutes},
    {"\xE2\x80\x98", kMinutes}, {"\xE2\x80\x99", kMinutes}, {"\xE2\x80\x9B", kMinutes}, {"\xCA\xB9", kMinutes},
    {"\xCB\x8A", kMinutes}, {"\xCB\x8B", kMinutes}, {"m", kMinutes}, {"M", kMinutes},
    {"\"", kSeconds}, {"\xE2\x80\xB3", kSeconds}, {"\xE2\x80\xB6", kSeconds}, {"\xCB\x9D", kSeconds},
    {"\xE2\x80\x9C", kSeconds}, {"\xE2\x80\x9D", kSeconds}, {"\xE2\x80\x9F", kSeconds}, {"\xCA\xBA", kSeconds},
};
// clang-format on

// The bytes a mark can begin with. Most bytes of a coordinate are digits,
// which begin none; one look at this table spares them the list above.
constexpr std::array<bool, 256> kMarkStarts = [] {
    std::array<bool, 256> starts{};
    for (const Mark &mark : kMarks)
        starts[static_cast<unsigned char>(mark.text.front())] = true;
    return starts;
}();

bool IsMinuteLetter(char c)
{
    return c == 'm' || c == 'M';
}

// The mark at the start of text, and its length; kNoUnit for none. An s
// is the seconds mark only where an m came before it.
Unit MarkAt(std::string_view text, bool minuteLetterSeen, std::size_t &length)
{
    if (minuteLetterSeen && text.starts_with('s')) {
        length = 1;
        return kSeconds;
    }
    if (text.empty() || !kMarkStarts[static_cast<unsigned char>(text.front())])
        return kNoUnit;
    for (const Mark &mark : kMarks) {
        if (text.starts_with(mark.text)) {
            length = mark.text.size();
            return mark.unit;
        }
    }
    return kNoUnit;
}

bool HasMark(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::size_t length = 0;
        if (MarkAt(text.substr(i), false, length) != kNoUnit)
            return true;
    }
    return false;
}

// The unit of the last mark in text, kNoUnit when it does not end in one.
Unit LastMark(std::string_view text)
{
    // A number's last byte, a digit, ends no mark.
    if (text.empty() || (text.back() >= '0' && text.back() <= '9'))
        return kNoUnit;
    Unit last = kNoUnit;
    bool minuteLetterSeen = false;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        last = MarkAt(text.substr(i), minuteLetterSeen, length);
        minuteLetterSeen = minuteLetterSeen || (last == kMinutes && IsMinuteLetter(text[i]));
        i += length;
    }
    return last;
}

// The unit of the first mark at or after `from`, as read from the start.
Unit FirstMarkFrom(std::string_view text, std::size_t from)
{
    bool minuteLetterSeen = false;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        const Unit unit = MarkAt(text.substr(i), minuteLetterSeen, length);
        if (i >= from && unit != kNoUnit)
            return unit;
        minuteLetterSeen = minuteLetterSeen || (unit == kMinutes && IsMinuteLetter(text[i]));
        i += length;
    }
    return kNoUnit;
}

} // namespace

std::optional<DmsParts> SplitDms(std::string_view text)
{
    if (!HasMark(text))
        return std::nullopt;
    DmsParts split{.parts = {"0", "0", "0"}, .count = 0};
    std::size_t next = kDegrees; // the least unit still allowed
    std::size_t start = 0;
    bool minuteLetterSeen = false;
    for (std::size_t i = 0; i <= text.size();) {
        std::size_t length = 1;
        const bool end = i == text.size();
        const Unit unit = end ? kNoUnit : MarkAt(text.substr(i), minuteLetterSeen, length);
        minuteLetterSeen = minuteLetterSeen || (unit == kMinutes && IsMinuteLetter(text[i]));
        if (unit == kNoUnit && !end) {
            ++i;
            continue;
        }
        const std::string_view number = Trimmed(text.substr(start, i - start));
        if (end && number.empty())
            break;
        const std::size_t place = end ? next : unit;
        if (place < next || place > kSeconds || number.empty())
            return DmsParts{};
        split.parts[place] = number;
        split.count = place + 1;
        next = place + 1;
        if (end)
            break;
        i += length;
        start = i;
    }
    return split;
}

bool EndsInSecondsLetter(std::string_view text)
{
    return text.ends_with('s') && LastMark(text) == kSeconds;
}

std::size_t CoordinateEnd(std::string_view text)
{
    const auto pieceEnd = [text](std::size_t from) {
        while (from < text.size() && !IsBlank(text[from]))
            ++from;
        return from;
    };
    std::size_t end = pieceEnd(0);
    if (end >= 2 && IsAsciiLetter(text[0]) && IsAsciiLetter(text[1]))
        return end;
    for (Unit last = LastMark(text.substr(0, end)); last != kNoUnit;) {
        std::size_t next = end;
        while (next < text.size() && IsBlank(text[next]))
            ++next;
        const std::size_t nextEnd = pieceEnd(next);
        const bool hemisphere = nextEnd == next + 1 && IsHemisphereLetter(text[next]);
        const Unit first = next == text.size() ? kNoUnit : FirstMarkFrom(text.substr(0, nextEnd), end);
        if (!hemisphere && (first == kNoUnit || first <= last))
            break;
        end = nextEnd;
        last = LastMark(text.substr(0, end));
    }
    return end;
}

} // namespace geo
