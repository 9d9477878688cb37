// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geo/PointText.h"

#include "geo/Dms.h"
#include "geo/Errors.h"
#include "geo/Messages.h"

#include <array>

namespace geo {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

std::string_view NextField(std::string_view text, std::size_t &next)
{
    std::size_t i = next;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    const std::size_t start = i;
    while (i < text.size()) {
        while (i < text.size() && !IsBlank(text[i]))
            ++i;
        // A number, the common field, ends in a digit and no mark.
        const bool digit = text[i - 1] >= '0' && text[i - 1] <= '9';
        if (digit || !EndsInUnitMark(text.substr(start, i - start)))
            break;
        std::size_t after = i;
        while (after < text.size() && IsBlank(text[after]))
            ++after;
        std::size_t afterEnd = after;
        while (afterEnd < text.size() && !IsBlank(text[afterEnd]))
            ++afterEnd;
        if (after == text.size() || !DmsGoesOn(text.substr(start, i - start), text.substr(start, afterEnd - start)))
            break;
        i = afterEnd;
    }
    next = i;
    return text.substr(start, i - start);
}

Point ReadPointText(std::string_view text, const Notation &notation, core::Reading reading)
{
    // A point has two fields at most; a third is the first one too many.
    std::array<std::string_view, 3> fields{};
    std::size_t count = 0;
    std::size_t at = 0;
    while (count < fields.size()) {
        const std::string_view field = NextField(text, at);
        if (field.empty())
            break;
        fields[count++] = field;
    }
    std::size_t next = 0;
    const Point point = ReadPoint(std::span(fields).first(count), next, notation, reading);
    if (next < count)
        throw InputError(Message::ExtraField(fields[next]));
    return point;
}

} // namespace geo
