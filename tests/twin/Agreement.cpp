// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the generated cases of every entry point on the x87 and on the
// software type and reports where they differ.
//   usage: twin_agreement CASES [THREADS]
// CASES per entry point; THREADS defaults to every core. Exit status 1 when
// anything stored or shown differs, or the unrounded distance differs
// without a sine, cosine or arctangent differing first.

#include "Checks.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

struct EntryPoint {
    const char *name;
    twin::Check check;
};

constexpr EntryPoint kEntryPoints[] = {
    {"encoder", twin::CheckEncoder},
    {"decoders", twin::CheckDecoders},
    {"number reader", twin::CheckNumberReader},
    {"number writer", twin::CheckNumberWriter},
    {"typed position", twin::CheckTypedPosition},
    {"distance", twin::CheckDistance},
};

twin::Tally Run(std::uint64_t salt, twin::Check check, std::uint64_t cases, unsigned threads)
{
    std::vector<twin::Tally> tallies(threads);
    std::vector<std::thread> workers;
    workers.reserve(threads);
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            for (std::uint64_t i = t; i < cases; i += threads)
                check(salt << 48 ^ i, tallies[t]);
        });
    }
    twin::Tally total;
    for (unsigned t = 0; t < threads; ++t) {
        workers[t].join();
        total.Add(tallies[t]);
    }
    return total;
}

void Report(const char *name, const twin::Tally &tally, double seconds)
{
    std::printf("%-15s %12llu cases %6llu differences  %7.1f s\n", name, static_cast<unsigned long long>(tally.cases),
                static_cast<unsigned long long>(tally.differences), seconds);
    if (!tally.firstDifference.empty())
        std::printf("  first difference: %s\n", tally.firstDifference.c_str());
    if (tally.sineOrCosine + tally.arctangent > 0)
        std::printf(
            "  unrounded km differs, whole km the same: %llu cases by a sine or cosine, %llu by the arctangent\n",
            static_cast<unsigned long long>(tally.sineOrCosine), static_cast<unsigned long long>(tally.arctangent));
    if (!tally.firstSineOrCosine.empty())
        std::printf("  e.g. %s\n", tally.firstSineOrCosine.c_str());
    if (!tally.firstArctangent.empty())
        std::printf("  e.g. %s\n", tally.firstArctangent.c_str());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: twin_agreement CASES [THREADS]\n");
        return 2;
    }
    const std::uint64_t cases = std::strtoull(argv[1], nullptr, 10);
    const unsigned threads =
        argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : std::max(1U, std::thread::hardware_concurrency());
    bool agree = true;
    std::uint64_t salt = 0;
    for (const EntryPoint &entry : kEntryPoints) {
        const auto start = std::chrono::steady_clock::now();
        const twin::Tally tally = Run(++salt, entry.check, cases, threads);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        Report(entry.name, tally, elapsed.count());
        agree = agree && tally.differences == 0;
    }
    return agree ? 0 : 1;
}
