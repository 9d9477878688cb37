// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/Options.h"
#include "geo/Errors.h"

#include <cstdio>

namespace cli {

// One request from the command line's arguments.
geo::ExitStatus RunSingle(const Options &options, std::FILE *out, std::FILE *errors);

// One request a line from `in`, one record a line on `out` in the same
// order; a refused line gets an error record and its message, with the
// line number, on `errors`. --strict stops after the first.
geo::ExitStatus RunBatch(const Options &options, std::FILE *in, std::FILE *out, std::FILE *errors);

} // namespace cli
