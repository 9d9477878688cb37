// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints map/'s sub-solar point "lon lat" for each UTC time given, for the
// end-to-end test to compare with PyEphem.

#include "map/Sun.h"
#include "map/UtcTime.h"

#include <cstdio>

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const auto time = map::ReadUtc(argv[i]);
        if (!time)
            return 2;
        const geo::Position sun = map::SubsolarPoint(*time);
        std::printf("%.9f %.9f\n", sun.lon, sun.lat);
    }
    return 0;
}
