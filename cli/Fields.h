// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace cli {

// The fields of one request, split at blanks and tabs. More fields than any
// request takes are cut at the capacity, which still shows the first extra.
class Fields {
public:
    Fields() = default;
    explicit Fields(std::string_view text) { Add(text); }

    // Adds the fields of a further text.
    void Add(std::string_view text);

    std::span<const std::string_view> View() const { return {items_.data(), count_}; }

private:
    std::array<std::string_view, 6> items_{};
    std::size_t count_ = 0;
};

} // namespace cli
