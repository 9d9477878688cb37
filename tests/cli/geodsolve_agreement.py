#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""`dist` on WGS84 against GeodSolve on 10,000 random locator pairs.

    geodsolve_agreement.py LOCATOR_CLI

The distance must agree within 1 µm and both bearings within 1e-9°, between
the cells' centres; the long path, followed by GeodSolve from FROM, must end
within 1 mm of TO. GeodSolve runs once per question over the whole list.
With --unit mi and nmi, the distance to 6 digits after the point is
GeodSolve's metres divided by 1609.344 and 1852 as exact fractions, rounded
(a value within 1e-9 of a rounding tie may go either way).
"""
import math
import random
import subprocess
import sys
from decimal import Decimal
from fractions import Fraction

from locators import centre, random_locator

PAIRS = 10000


def geodsolve(arguments, lines):
    """GeodSolve's answers, as the numbers' texts."""
    run = subprocess.run(["GeodSolve", *arguments, "-p", "9"], input="".join(lines), capture_output=True, text=True,
                         check=True)
    return [line.split() for line in run.stdout.splitlines()]


def unit_failures(program, pairs, metres):
    """The lines whose distance in miles or nautical miles is not GeodSolve's metres in that unit."""
    failures = []
    for unit, metres_in_one in (("mi", Fraction("1609.344")), ("nmi", Fraction(1852))):
        run = subprocess.run([program, "batch", "dist", "--unit", unit, "-f", unit, "--precision", "6"],
                             input="".join(f"{a} {b}\n" for a, b in pairs), capture_output=True, text=True, check=True)
        for (a, b), line, s12 in zip(pairs, run.stdout.splitlines(), metres):
            exact = Fraction(Decimal(s12)) / metres_in_one
            ours = Fraction(Decimal(line.split("\t")[0]))
            if abs(ours - exact) > Fraction(1, 2 * 10**6) + Fraction(1, 10**9):
                failures.append(f"{a} {b}: {line.split()[0]} {unit}, GeodSolve {s12} m")
    return failures


def angle_apart(a, b):
    return abs((a - b + 180) % 360 - 180)


def main():
    rng = random.Random(84)
    pairs = [(random_locator(rng), random_locator(rng)) for _ in range(PAIRS)]
    run = subprocess.run([sys.argv[1], "batch", "dist"], input="".join(f"{a} {b}\n" for a, b in pairs),
                         capture_output=True, text=True, check=False)
    answers = [line.split("\t")[:-1] for line in run.stdout.splitlines()]  # all but the empty error field
    if run.returncode != 0 or len(answers) != PAIRS:
        print(f"status {run.returncode}, {len(answers)} lines: {run.stderr[:500]}")
        return 1
    points = [(centre(a), centre(b)) for a, b in pairs]
    texts = geodsolve(["-i"], [f"{f[1]!r} {f[0]!r} {t[1]!r} {t[0]!r}\n" for f, t in points])
    inverse = [[float(x) for x in line] for line in texts]
    failures = unit_failures(sys.argv[1], pairs, [line[2] for line in texts])
    long_paths = []
    for (a, b), (f, t), answer, (azi1, azi2, s12) in zip(pairs, points, answers, inverse):
        km, az, baz, lp_km, lp_az = answer
        if abs(float(km) * 1000 - s12) > 1e-6:
            failures.append(f"{a} {b}: {km} km, GeodSolve {s12} m")
        if az == "":  # undetermined
            if f != t and not (f[1] == -t[1] and angle_apart(f[0], t[0] + 180) == 0):
                failures.append(f"{a} {b}: no bearing")
            continue
        if angle_apart(float(az), azi1) > 1e-9 or angle_apart(float(baz), azi2 + 180) > 1e-9:
            failures.append(f"{a} {b}: {az} {baz}, GeodSolve {azi1} {azi2 + 180}")
        if lp_km != "":
            long_paths.append((a, b, f, t, float(lp_az), float(lp_km)))
    ends = geodsolve([], [f"{f[1]!r} {f[0]!r} {az!r} {km * 1000!r}\n" for _, _, f, _, az, km in long_paths])
    misses = [[float(x) for x in line] for line in geodsolve(["-i"], [f"{end[0]} {end[1]} {t[1]!r} {t[0]!r}\n"
                                for (_, _, _, t, _, _), end in zip(long_paths, ends)])]
    for (a, b, _, _, _, km), miss in zip(long_paths, misses):
        if miss[2] > 1e-3:
            failures.append(f"{a} {b}: long path of {km} km ends {miss[2]} m from TO")
    if len(long_paths) < PAIRS * 0.99:
        failures.append(f"only {len(long_paths)} long paths found")
    for failure in failures[:20]:
        print(failure)
    worst = max((m[2] for m in misses), default=0)
    print(f"{PAIRS} pairs, {len(long_paths)} long paths (worst end {worst * 1000:.3g} mm), {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
