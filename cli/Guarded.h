// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/Descriptors.h"
#include "cli/Errors.h"
#include "geo/Errors.h"

#include <functional>

namespace cli {

// A program's run on standard output, its one guard: a usage error told with
// the hint to --help (status 2), a failed write told once (status 1).
int Guarded(const std::function<ExitStatus(DescriptorOutput &out)> &run);

} // namespace cli
