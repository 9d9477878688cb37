// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/Descriptors.h"
#include "cli/Errors.h"
#include "cli/Options.h"

namespace cli {

// locator-cli adif [--home POINT] [--overwrite] [IN [OUT]], OUT "-" or
// left out for `out`. Exit status 0, 1 when a record was unreadable or a
// file failed; UsageError for a bad home or IN and OUT the same file.
ExitStatus RunAdif(const Options &options, DescriptorOutput &out);

} // namespace cli
