// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/FieldList.h"

#include "cli/Errors.h"
#include "cli/Messages.h"

#include <algorithm>
#include <string>

namespace cli {

namespace {

// Each part of the list is looked up among the offered names by exact comparison, so blanks around
// a name or another case make it unknown. The first bad part throws, and no partial choice is
// returned.
constexpr std::string_view kOption = "--fields";

std::string Joined(std::span<const std::string_view> names)
{
    std::string joined;
    for (const std::string_view name : names) {
        if (!joined.empty())
            joined += ", ";
        joined += name;
    }
    return joined;
}

} // namespace

std::vector<std::size_t> ChooseFields(std::string_view list, std::span<const std::string_view> offered)
{
    std::vector<std::size_t> chosen;
    // Equality is let in so that an empty list or the part after a last comma is still looked up,
    // as an empty name. For "a,b" begin goes 0, 2, 4 and the loop ends.
    for (std::size_t begin = 0; begin <= list.size();) {
        const std::size_t comma = std::min(list.find(',', begin), list.size());
        const std::string_view name = list.substr(begin, comma - begin);
        const auto found = std::find(offered.begin(), offered.end(), name);
        if (found == offered.end())
            throw UsageError(Message::UnknownField(kOption, name, Joined(offered)));
        const auto index = static_cast<std::size_t>(found - offered.begin());
        if (std::find(chosen.begin(), chosen.end(), index) != chosen.end())
            throw UsageError(Message::FieldTwice(kOption, name));
        chosen.push_back(index);
        begin = comma + 1;
    }
    return chosen;
}

} // namespace cli
