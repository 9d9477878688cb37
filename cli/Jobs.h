// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/Options.h"

#include <cstddef>

namespace cli {

// The threads of -j, or UsableCpus().
std::size_t JobsOf(const Options &options);

// The CPUs this process may run on (its affinity mask, which taskset and
// container limits set), at least 1: the default of -j.
std::size_t UsableCpus();

// The bytes of input a block of the threads holds before it is handed on:
// 64 KiB, or for tests only the value of LOCATOR_CLI_TEST_BLOCK_BYTES, so
// that a few lines span many blocks. No option sets it.
std::size_t BlockBytes();

// Blocks answered or waiting to be written at once, per thread of -j: what
// bounds the memory of the threads.
inline constexpr std::size_t kBlocksPerJob = 4;

} // namespace cli
