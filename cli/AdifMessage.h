// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace cli {

// The translation of `pattern` with each "%s" replaced by the next argument.
std::string AdifMessage(const char *pattern, std::initializer_list<std::string_view> arguments);

} // namespace cli
