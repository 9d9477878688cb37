// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/Descriptors.h"
#include "cli/Errors.h"
#include "cli/Options.h"

namespace cli {

// locator-cli adif [--home POINT] [--overwrite] [IN [OUT]], OUT "-" or
// left out for `out`. Exit status 0, 1 when a record was unreadable, a
// file failed or IN was OUT or standard output; UsageError for a bad home.
ExitStatus RunAdif(const Options &options, DescriptorOutput &out);

} // namespace cli
