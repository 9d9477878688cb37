// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Jobs.h"

#include <sched.h>

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace cli {

std::size_t UsableCpus()
{
    // A fixed set holds 1024 CPUs; on a machine with more the call fails,
    // and one thread is taken.
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    if (sched_getaffinity(0, sizeof cpus, &cpus) != 0)
        return 1;
    const int count = CPU_COUNT(&cpus);
    return count > 0 ? static_cast<std::size_t>(count) : 1;
}

std::size_t JobsOf(const Options &options)
{
    return options.jobs.value_or(UsableCpus());
}

std::size_t BlockBytes()
{
    constexpr std::size_t kBlockBytes = std::size_t{64} * 1024;
    const char *test = std::getenv("LOCATOR_CLI_TEST_BLOCK_BYTES");
    if (test == nullptr)
        return kBlockBytes;
    const std::string_view text(test);
    std::size_t bytes = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bytes);
    return error == std::errc() && end == text.data() + text.size() && bytes > 0 ? bytes : kBlockBytes;
}

} // namespace cli
