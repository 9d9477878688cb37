// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "adif/AdifReader.h"

#include <string>
#include <string_view>

namespace adif {

// How a record writes its fields, so that new ones look like the rest: tag
// names in lower case where all of the record's are, a type indicator where
// its last field has one, and the blank text the record puts between fields.
class AdifStyle {
public:
    explicit AdifStyle(const AdifSegment &record);

    // A field to add: <NAME:LENGTH[:N]>VALUE in the record's style.
    void AppendNewField(std::string &text, std::string_view upperName, std::string_view value) const;

    // The same field with a new value; its name and type indicator as written.
    void AppendReplacement(std::string &text, const AdifField &field, std::string_view value) const;

    // What stands between two added fields, and between them and the record's.
    std::string_view Separator() const { return separator_; }

private:
    std::string_view bytes_;
    bool lowerNames_ = false;
    std::string_view numberType_; // ":N", ":n" or nothing
    std::string_view separator_ = " ";
};

} // namespace adif
