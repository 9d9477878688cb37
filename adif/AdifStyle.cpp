// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "adif/AdifStyle.h"

#include "geo/Characters.h"
#include "geo/Messages.h"

#include <algorithm>

namespace adif {

namespace {

bool HasLower(std::string_view text)
{
    const auto lower = [](char c) { return geo::AsciiUpper(c) != c; };
    return std::any_of(text.begin(), text.end(), lower);
}

// Digits and underscores have no other case, so a name of only these and small letters counts as
// lower case.
bool HasUpper(std::string_view text)
{
    const auto upper = [](char c) { return geo::AsciiLower(c) != c; };
    return std::any_of(text.begin(), text.end(), upper);
}

// <NAME:LENGTH[:TYPE]>VALUE, the name in lower case where asked for.
void AppendSpecifier(std::string &text, std::string_view name, bool lowerName, std::string_view type,
                     std::string_view value)
{
    text += '<';
    for (const char c : name)
        text += lowerName ? geo::AsciiLower(c) : c;
    text += ':';
    text += geo::Message::Digits(value.size());
    // The type brings its own colon or is empty, so none is added here.
    text += type;
    text += '>';
    text += value;
}

} // namespace

// Keeps views into the record's bytes, so the style is usable only until the reader's next read.
AdifStyle::AdifStyle(const AdifSegment &record) : bytes_(record.bytes)
{
    const auto &fields = record.fields;
    if (fields.empty())
        return;
    lowerNames_ = std::none_of(fields.begin(), fields.end(), [&](const AdifField &field) {
        return HasUpper(bytes_.substr(field.nameBegin, field.nameSize));
    });
    const auto &last = fields.back();
    if (last.typeSize > 0)
        numberType_ = HasLower(bytes_.substr(last.typeBegin, last.typeSize)) ? ":n" : ":N";
    // The sample is the gap between the last two fields, or for a lone field the gap before the
    // closing tag. Data ending at 12 with the next tag at 14 gives two bytes; touching fields give
    // an empty separator, and text that is not blank leaves the default space.
    const auto from = fields.size() > 1 ? fields[fields.size() - 2].dataEnd : last.dataEnd;
    const auto to = fields.size() > 1 ? last.tag : record.closingTag;
    const auto between = bytes_.substr(from, to - from);
    if (IsBlank(between))
        separator_ = between;
}

// The name is only ever lowered, so it must come in upper case.
void AdifStyle::AppendNewField(std::string &text, std::string_view upperName, std::string_view value) const
{
    AppendSpecifier(text, upperName, lowerNames_, numberType_, value);
}

void AdifStyle::AppendReplacement(std::string &text, const AdifField &field, std::string_view value) const
{
    // Starts one byte early to take the colon along, as AppendSpecifier expects.
    const auto type = field.typeSize > 0 ? bytes_.substr(field.typeBegin - 1, field.typeSize + 1) : std::string_view();
    AppendSpecifier(text, bytes_.substr(field.nameBegin, field.nameSize), false, type, value);
}

} // namespace adif
