// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geo/PointText.h"

#include "geo/Characters.h"
#include "geo/Dms.h"
#include "geo/Errors.h"
#include "geo/Messages.h"

#include <array>

namespace geo {

std::string_view NextField(std::string_view text, std::size_t &next)
{
    while (next < text.size() && IsBlank(text[next]))
        ++next;
    const std::size_t start = next;
    next += CoordinateEnd(text.substr(start));
    return text.substr(start, next - start);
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
