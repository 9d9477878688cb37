// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace cli {

// The fields of one request. More fields than any request takes are cut at
// the capacity, which still shows the first extra. The fields point into
// the texts added (or into the fields' own copy of a CSV line's), so those
// must outlive them.
class Fields {
public:
    Fields() = default;
    explicit Fields(std::string_view text) { Add(text); }
    Fields(const Fields &) = delete;
    Fields &operator=(const Fields &) = delete;

    // Adds the fields of a text split at blanks and tabs. A coordinate
    // written with blanks between its degrees, minutes, seconds and
    // hemisphere letter (52° 31.25' N) stays one field.
    void Add(std::string_view text);

    // Adds the fields of an RFC 4180 line (its CR already dropped): split
    // at commas, a field in quotes with its quotes doubled, blanks around a
    // field and empty fields left out. InputError for a quote left open or
    // text after a closing one.
    void AddCsv(std::string_view line);

    std::span<const std::string_view> View() const { return {items_.data(), count_}; }

private:
    void Push(std::string_view field);

    std::array<std::string_view, 6> items_{};
    std::size_t count_ = 0;
    std::string unquoted_;
};

} // namespace cli
