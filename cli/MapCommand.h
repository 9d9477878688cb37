// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/Descriptors.h"
#include "cli/Errors.h"
#include "cli/Options.h"
#include "geo/Errors.h"

namespace cli {

// locator-cli map [--home POINT] [--to POINT]... [LOG.adi]... [-o FILE]: the
// azimuthal map of home, written whole to FILE (or standard output) or not
// at all. Exit status 0, 1 when a log or the file failed or a record was
// unreadable; UsageError for a bad option's value.
ExitStatus RunMap(const Options &options, DescriptorOutput &out);

} // namespace cli
