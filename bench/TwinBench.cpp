// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The software extended type's cost beside the x87's, in one run: an
// encoding, a decoding, a distance, and all that one press of the window
// computes for a conversion with its distance.

#include "core/HomePosition.h"
#include "twin/Subject.h"

#include <benchmark/benchmark.h>

#include <string_view>

namespace {

// The program's default home and a position across the Atlantic, as the
// distance benchmark has them.
constexpr double kPosL = -74.0;
constexpr double kPosB = 40.7;

void Encode(benchmark::State &state, const twin::Subject &subject)
{
    double longitude = core::kDefaultHomeL;
    double latitude = core::kDefaultHomeB;
    for (auto _ : state) {
        benchmark::DoNotOptimize(longitude);
        benchmark::DoNotOptimize(latitude);
        benchmark::DoNotOptimize(subject.geoToLocator(longitude, latitude));
    }
}

void Decode(benchmark::State &state, const twin::Subject &subject)
{
    std::string_view locator = "JO61EH";
    for (auto _ : state) {
        benchmark::DoNotOptimize(locator);
        benchmark::DoNotOptimize(subject.locatorToLongitude(locator));
        benchmark::DoNotOptimize(subject.locatorToLatitude(locator));
    }
}

void Distance(benchmark::State &state, const twin::Subject &subject)
{
    double homeL = core::kDefaultHomeL;
    double homeB = core::kDefaultHomeB;
    double posL = kPosL;
    double posB = kPosB;
    for (auto _ : state) {
        benchmark::DoNotOptimize(homeL);
        benchmark::DoNotOptimize(posL);
        benchmark::DoNotOptimize(subject.distanceKm(homeL, homeB, posL, posB));
    }
}

// "Entfernung" on a typed position: both fields and their minutes read, the
// position shifted and stored, its locator, and the whole km from home.
void WindowPress(benchmark::State &state, const twin::Subject &subject)
{
    std::string_view degreesL = "-74";
    std::string_view minutesL = "0,5";
    std::string_view degreesB = "40,7";
    std::string_view minutesB = "0";
    for (auto _ : state) {
        benchmark::DoNotOptimize(degreesL);
        const twin::Outcome longitude = subject.withMinutes(
            subject.read(minutesL, ',').extended, subject.store(subject.read(degreesL, ',').extended).first, true);
        const twin::Outcome latitude = subject.withMinutes(
            subject.read(minutesB, ',').extended, subject.store(subject.read(degreesB, ',').extended).first, true);
        benchmark::DoNotOptimize(subject.geoToLocator(longitude.first, latitude.first));
        benchmark::DoNotOptimize(
            subject.distance(core::kDefaultHomeL, core::kDefaultHomeB, longitude.first, latitude.first));
    }
}

BENCHMARK_CAPTURE(Encode, Native, twin::Native())->Name("BM_NativeGeoToLocator");
BENCHMARK_CAPTURE(Encode, Soft, twin::Soft())->Name("BM_SoftGeoToLocator");
BENCHMARK_CAPTURE(Decode, Native, twin::Native())->Name("BM_NativeLocatorToCorner");
BENCHMARK_CAPTURE(Decode, Soft, twin::Soft())->Name("BM_SoftLocatorToCorner");
BENCHMARK_CAPTURE(Distance, Native, twin::Native())->Name("BM_NativeDistanceKm");
BENCHMARK_CAPTURE(Distance, Soft, twin::Soft())->Name("BM_SoftDistanceKm");
BENCHMARK_CAPTURE(WindowPress, Native, twin::Native())->Name("BM_NativeWindowPress");
BENCHMARK_CAPTURE(WindowPress, Soft, twin::Soft())->Name("BM_SoftWindowPress");

} // namespace
