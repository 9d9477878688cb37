// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/NumberReader.h"

#include <benchmark/benchmark.h>

namespace {

// A typed coordinate as the window reads it; no floor, its time is reported alone.
void BM_StrToFloat(benchmark::State &state)
{
    std::string_view text = "-12,3363";
    for (auto _ : state) {
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(rt::StrToFloat(text, ','));
    }
}
BENCHMARK(BM_StrToFloat);

} // namespace
