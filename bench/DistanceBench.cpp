// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Distance.h"
#include "core/HomePosition.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

namespace {

// The program's default home and a position across the Atlantic: glibc's
// sincosl costs several times more from 0.15 rad on, so case and floor must
// share their angles.
constexpr double kHomeL = core::kDefaultHomeL;
constexpr double kHomeB = core::kDefaultHomeB;
constexpr double kPosL = -74.0;
constexpr double kPosB = 40.7;

// The program's degrees per radian, and its half-sum and half-differences of the two points.
constexpr long double kDegreesPerRadian = 57.29577951L;

long double Radians(long double twiceDegrees)
{
    return static_cast<double>(twiceDegrees / 2) / kDegreesPerRadian;
}

void BM_DistanceKm(benchmark::State &state)
{
    double homeL = kHomeL;
    double homeB = kHomeB;
    double posL = kPosL;
    double posB = kPosB;
    for (auto _ : state) {
        benchmark::DoNotOptimize(homeL);
        benchmark::DoNotOptimize(homeB);
        benchmark::DoNotOptimize(posL);
        benchmark::DoNotOptimize(posB);
        benchmark::DoNotOptimize(core::DistanceKm(homeL, homeB, posL, posB));
    }
}
BENCHMARK(BM_DistanceKm);

// The floor of a distance: the sine and cosine of its three angles, each
// pair from one 80-bit call.
void BM_DistanceKmFloor(benchmark::State &state)
{
    std::array<long double, 3> angles{Radians(static_cast<long double>(kHomeB) + kPosB),
                                      Radians(static_cast<long double>(kHomeB) - kPosB),
                                      Radians(static_cast<long double>(kHomeL) - kPosL)};
    for (auto _ : state) {
        benchmark::DoNotOptimize(angles);
        for (const long double angle : angles) {
            long double sine = 0;
            long double cosine = 0;
            sincosl(angle, &sine, &cosine);
            benchmark::DoNotOptimize(sine);
            benchmark::DoNotOptimize(cosine);
        }
    }
}
BENCHMARK(BM_DistanceKmFloor);

} // namespace
