// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Fields.h"

namespace cli {

namespace {

// Splits text at runs of blanks and tabs into views, not copies, so the text must outlive them; a
// further Add appends.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

void Fields::Add(std::string_view text)
{
    std::size_t i = 0;
    while (count_ < items_.size()) {
        while (i < text.size() && IsBlank(text[i]))
            ++i;
        // Blanks at the end add no empty field.
        if (i == text.size())
            return;
        const std::size_t start = i;
        while (i < text.size() && !IsBlank(text[i]))
            ++i;
        items_[count_++] = text.substr(start, i - start);
    }
}

} // namespace cli
