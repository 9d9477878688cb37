// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>

namespace cli {

// locator-cli adif [--home LOC] [--overwrite] [IN [OUT]]: the arguments
// after "adif". Exit status 0, 1 when a record was unreadable or a file
// failed, UsageError for a bad command line.
int RunAdif(std::span<char *const> arguments);

} // namespace cli
