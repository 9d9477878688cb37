// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace cli {

// The fields that a comma-separated list of -f/--fields names, as indices
// into the offered names, in the list's order. UsageError, naming the
// offered fields, for a name not offered; also for one named twice, which
// would give a JSON record two equal keys.
std::vector<std::size_t> ChooseFields(std::string_view list, std::span<const std::string_view> offered);

} // namespace cli
