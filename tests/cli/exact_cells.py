#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""8-, 10- and 12-character locators against an exact rational computation.

    exact_cells.py LOCATOR_CLI

For random doubles, the doubles on both sides of cell edges and the range
ends, `batch encode -p 8`, `-p 10` and `-p 12` must name the cell that holds the
exact value: floor((value + origin) * cells per degree), computed here with
fractions, an edge belonging to the cell north-east of it and 180° E / 90° N
to the last cell.
"""
import math
import random
import subprocess
import sys
from fractions import Fraction

RADIX = [18, 10, 24, 10, 24, 10]
FIRST = "A0A0A0"
FINEST = 10368000  # cells of 1/28800° longitude, 1/57600° latitude


def index(value, origin, per_degree):
    return min(math.floor((Fraction(value) + origin) * per_degree), FINEST - 1)


def locator(lon, lat, length):
    cells = (index(lon, 180, 28800), index(lat, 90, 57600))
    out = []
    for position in range(length):
        pair, axis = divmod(position, 2)
        size = FINEST
        for p in range(pair + 1):
            size //= RADIX[p]
        out.append(chr(ord(FIRST[pair]) + cells[axis] // size % RADIX[pair]))
    return "".join(out)


def edge_values(rng, per_degree, origin, limit):
    """Doubles at, just below and just above random finest-cell edges."""
    for _ in range(2000):
        edge = Fraction(rng.randrange(0, 2 * limit * per_degree + 1), per_degree) - origin
        nearest = float(edge)
        for value in (nearest, math.nextafter(nearest, -math.inf), math.nextafter(nearest, math.inf)):
            if -limit <= value <= limit:
                yield value


def main():
    rng = random.Random(8)
    lons = [rng.uniform(-180, 180) for _ in range(20000)]
    lats = [rng.uniform(-90, 90) for _ in range(20000)]
    for cells in (2880, 28800):  # the edges of 10 and of 12 characters
        lons += edge_values(rng, cells, 180, 180)
        lats += edge_values(rng, 2 * cells, 90, 90)
    lons += [-180.0, 180.0, -0.0, 0.0, 5e-324, -5e-324, math.nextafter(180, 0)]
    lats += [-90.0, 90.0, 0.0, -0.0, -5e-324, 5e-324, math.nextafter(90, 0)]
    count = min(len(lons), len(lats))
    rng.shuffle(lons)
    rng.shuffle(lats)
    pairs = list(zip(lons[:count], lats[:count])) + [(lon, lat) for lon in lons[-7:] for lat in lats[-7:]]
    given = "".join(f"{lon!r} {lat!r}\n" for lon, lat in pairs)
    failures = 0
    for length in (8, 10, 12):
        run = subprocess.run([sys.argv[1], "batch", "encode", "-p", str(length)], input=given, capture_output=True,
                             text=True, check=False)
        got = run.stdout.splitlines()
        if run.returncode != 0 or len(got) != len(pairs):
            print(f"-p {length}: status {run.returncode}, {len(got)} lines, {run.stderr[:500]}")
            return 1
        for (lon, lat), answer in zip(pairs, got):
            expected = locator(lon, lat, length) + "\t"  # the error field, empty
            if answer != expected:
                failures += 1
                if failures <= 10:
                    print(f"{lon!r} {lat!r}: -p {length} gives {answer}, exactly {expected}")
    print(f"{2 * len(pairs) - failures} of {2 * len(pairs)} cells agree")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
