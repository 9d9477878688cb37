// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "adif/AdifStyle.h"

#include <algorithm>

namespace adif {

namespace {

bool IsBlank(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

bool HasLower(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool HasUpper(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

std::string Specifier(std::string_view name, std::string_view type, std::string_view value)
{
    std::string text = "<";
    text += name;
    text += ':';
    text += std::to_string(value.size());
    text += type;
    text += '>';
    text += value;
    return text;
}

} // namespace

AdifStyle::AdifStyle(const AdifSegment &record) : bytes_(record.bytes)
{
    const auto &fields = record.fields;
    lowerNames_ = !fields.empty() && std::none_of(fields.begin(), fields.end(), [&](const AdifField &field) {
        return HasUpper(bytes_.substr(field.nameBegin, field.nameSize));
    });
    if (fields.empty()) {
        return;
    }
    const auto &last = fields.back();
    if (last.typeSize > 0) {
        numberType_ = HasLower(bytes_.substr(last.typeBegin, last.typeSize)) ? ":n" : ":N";
    }
    const auto between = fields.size() > 1 ? bytes_.substr(fields[fields.size() - 2].dataEnd,
                                                           last.tag - fields[fields.size() - 2].dataEnd)
                                           : bytes_.substr(last.dataEnd, record.closingTag - last.dataEnd);
    if (IsBlank(between)) {
        separator_ = between;
    } else {
        separator_ = " ";
    }
}

std::string AdifStyle::NewField(std::string_view upperName, std::string_view value) const
{
    std::string name(upperName);
    if (lowerNames_) {
        std::transform(name.begin(), name.end(), name.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    }
    return Specifier(name, numberType_, value);
}

std::string AdifStyle::Replacement(const AdifField &field, std::string_view value) const
{
    std::string type;
    if (field.typeSize > 0) {
        type = ':';
        type += bytes_.substr(field.typeBegin, field.typeSize);
    }
    return Specifier(bytes_.substr(field.nameBegin, field.nameSize), type, value);
}

} // namespace adif
