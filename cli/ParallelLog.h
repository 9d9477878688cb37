// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "adif/AdifLog.h"

#include <cstddef>
#include <ostream>
#include <streambuf>

namespace cli {

// adif::FillLog on `jobs` threads, with its bytes, messages and summary:
// the reading thread cuts the log into blocks of whole segments at the
// reader's own record ends (cli::BlockBytes() each, at most
// cli::kBlocksPerJob a thread in flight), the pool fills their records, and
// the reading thread writes them in input order, each message after its
// record, and adds up their counts. One job is adif::FillLog itself.
adif::AdifSummary FillLogOnJobs(std::size_t jobs, std::streambuf &input, std::streambuf &output,
                                const adif::AdifFillOptions &options, std::ostream &errors);

} // namespace cli
