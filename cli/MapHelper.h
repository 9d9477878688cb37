// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/Errors.h"
#include "geo/Errors.h"

#include <span>

namespace cli {

// locator-cli map runs the map's own program with the same arguments: it
// comes in a package of its own (locator-cli-map), which brings cairo and
// its fonts, so that locator-cli alone stays small. Returns only where that
// program is not there or cannot run, having told so: status 1.
ExitStatus RunMapProgram(std::span<char *const> arguments);

} // namespace cli
