// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/HomePosition.h"
#include "core/Locator.h"
#include "runtime/CheckedMath.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

namespace {

void BM_GeoToLocator(benchmark::State &state)
{
    double longitude = core::kDefaultHomeL;
    double latitude = core::kDefaultHomeB;
    core::LocatorBuffer buffer;
    for (auto _ : state) {
        benchmark::DoNotOptimize(longitude);
        benchmark::DoNotOptimize(latitude);
        benchmark::DoNotOptimize(core::GeoToLocator(longitude, latitude, buffer));
    }
}
BENCHMARK(BM_GeoToLocator);

// The floor of an encoding: the twelve truncations of an 80-bit value to 64
// bits that its 80-bit steps take, done as the run time does them, and
// nothing else. The values are read from memory on every pass, so the
// compiler can neither fold nor vectorise them.
void BM_GeoToLocatorFloor(benchmark::State &state)
{
    std::array<long double, 12> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = 12.3363L * static_cast<long double>(i + 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(values);
        std::int64_t sum = 0;
        for (const long double value : values)
            sum += rt::Trunc(value);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_GeoToLocatorFloor);

void BM_LocatorToCorner(benchmark::State &state)
{
    std::string_view locator = "JO61EH";
    for (auto _ : state) {
        benchmark::DoNotOptimize(locator);
        benchmark::DoNotOptimize(core::LocatorToLongitude(locator));
        benchmark::DoNotOptimize(core::LocatorToLatitude(locator));
    }
}
BENCHMARK(BM_LocatorToCorner);

double CornerInDoubles(std::string_view locator, std::size_t field, int step, int origin, int digitStep, int divisions)
{
    const int whole = (locator[field] - 65) * step - origin + digitStep * (locator[field + 2] - '0');
    return static_cast<double>(whole) + static_cast<double>(locator[field + 4] - 65) / divisions;
}

// The floor of a decoding: the same two sums from the same six characters,
// in plain doubles, without the checks of the codec.
void BM_LocatorToCornerFloor(benchmark::State &state)
{
    std::string_view locator = "JO61EH";
    for (auto _ : state) {
        benchmark::DoNotOptimize(locator);
        benchmark::DoNotOptimize(CornerInDoubles(locator, 0, 20, 180, 2, 12));
        benchmark::DoNotOptimize(CornerInDoubles(locator, 1, 10, 90, 1, 24));
    }
}
BENCHMARK(BM_LocatorToCornerFloor);

} // namespace
