// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/Descriptors.h"
#include "cli/Errors.h"
#include "cli/Options.h"

namespace cli {

// One request from the command line's arguments; UsageError when they are
// too few or too many for it.
ExitStatus RunSingle(const Options &options, DescriptorOutput &out);

// One request a line from each file of the command line in turn (standard
// input without any, and for "-"), one record a line on `out` in the same
// order, each written as soon as no further input waits. A refused line
// gets an error record and its message, with the file and line, on
// standard error; --strict stops after the first. A file that cannot be
// read is reported and passed over. WriteFailure when `out` takes nothing.
ExitStatus RunBatch(const Options &options, DescriptorOutput &out);

} // namespace cli
