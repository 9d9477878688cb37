// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How many Direct calls the long path takes a line: reads lines of
// "lon1 lat1 lon2 lat2" from standard input, finds every pair's paths, and
// prints the mean and the distribution. The linker's --wrap sends geo's
// calls of GeographicLib's GenDirect, which every Direct is, through the
// counter below.

#include "geo/Geodesics.h"

#include <GeographicLib/Geodesic.hpp>

#include <cstdio>
#include <map>

namespace {

long directCalls = 0;

} // namespace

using GeographicLib::Math;

// The real function and its wrapper, as --wrap names them.
extern "C" Math::real __real__ZNK13GeographicLib8Geodesic9GenDirectEdddbdjRdS1_S1_S1_S1_S1_S1_S1_(
    const GeographicLib::Geodesic *self, Math::real lat1, Math::real lon1, Math::real azi1, bool arcmode,
    Math::real s12_a12, unsigned outmask, Math::real &lat2, Math::real &lon2, Math::real &azi2, Math::real &s12,
    Math::real &m12, Math::real &M12, Math::real &M21, Math::real &S12);

extern "C" Math::real __wrap__ZNK13GeographicLib8Geodesic9GenDirectEdddbdjRdS1_S1_S1_S1_S1_S1_S1_(
    const GeographicLib::Geodesic *self, Math::real lat1, Math::real lon1, Math::real azi1, bool arcmode,
    Math::real s12_a12, unsigned outmask, Math::real &lat2, Math::real &lon2, Math::real &azi2, Math::real &s12,
    Math::real &m12, Math::real &M12, Math::real &M21, Math::real &S12)
{
    ++directCalls;
    return __real__ZNK13GeographicLib8Geodesic9GenDirectEdddbdjRdS1_S1_S1_S1_S1_S1_S1_(
        self, lat1, lon1, azi1, arcmode, s12_a12, outmask, lat2, lon2, azi2, s12, m12, M12, M21, S12);
}

int main()
{
    std::map<long, long> lines; // Direct calls -> lines
    long total = 0;
    geo::Position from{}, to{};
    while (std::scanf("%lf %lf %lf %lf", &from.lon, &from.lat, &to.lon, &to.lat) == 4) {
        const long before = directCalls;
        geo::Wgs84Paths(from, to);
        ++lines[directCalls - before];
        ++total;
    }
    if (total == 0)
        return 1;
    std::printf("%.3f", static_cast<double>(directCalls) / static_cast<double>(total));
    for (const auto &[calls, count] : lines)
        std::printf(" %ld:%ld", calls, count);
    std::printf("\n");
    return 0;
}
