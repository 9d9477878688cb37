// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace map {

// ISO 8601 in UTC: YYYY-MM-DDTHH:MM[:SS], with or without a trailing Z, a
// blank allowed for the T; none for anything else, or a date that is none.
std::optional<std::chrono::sys_seconds> ReadUtc(std::string_view text);

// "2027-01-04 21:55 UTC", as the title tells it, and "2027-01-04T21:55:00Z".
std::string MinuteText(std::chrono::sys_seconds time);
std::string IsoText(std::chrono::sys_seconds time);

} // namespace map
