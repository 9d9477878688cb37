// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Fields.h"

#include <algorithm>

namespace cli {

void Fields::Add(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t";
    while (count_ < items_.size()) {
        const std::size_t start = text.find_first_not_of(kBlanks);
        if (start == std::string_view::npos)
            return;
        text.remove_prefix(start);
        const std::size_t end = std::min(text.find_first_of(kBlanks), text.size());
        items_[count_++] = text.substr(0, end);
        text.remove_prefix(end);
    }
}

} // namespace cli
