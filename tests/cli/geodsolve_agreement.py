#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""`dist` on WGS84 against GeodSolve on 10,000 random locator pairs.

    geodsolve_agreement.py LOCATOR_CLI

The distance must agree within 1 µm and both bearings within 1e-9°, between
the cells' centres; the long path, followed by GeodSolve from FROM, must end
within 1 mm of TO. The same for 2,000 random pairs within half a degree of
antipodal, where many geodesics reach TO: a printed long path must also leave
more than 90° from the short path's bearing and be no shorter than it.
GeodSolve runs once per question over the whole list. With --unit mi and nmi, the distance to 6 digits after the point is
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
NEAR_ANTIPODAL = 2000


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


def batch_dist(locator_cli, lines):
    run = subprocess.run([locator_cli, "batch", "dist"], input="".join(lines), capture_output=True, text=True,
                         check=False)
    answers = [line.split("\t")[:-1] for line in run.stdout.splitlines()]  # all but the empty error field
    if run.returncode != 0 or len(answers) != len(lines):
        raise RuntimeError(f"status {run.returncode}, {len(answers)} lines: {run.stderr[:500]}")
    return answers


def long_path_misses(long_paths):
    """Each long path (FROM, TO, lp_az, lp_km) followed by GeodSolve: how far from TO it ends, in metres."""
    ends = geodsolve([], [f"{f[1]!r} {f[0]!r} {az!r} {km * 1000!r}\n" for f, _, az, km in long_paths])
    misses = geodsolve(["-i"], [f"{end[0]} {end[1]} {t[1]!r} {t[0]!r}\n"
                                for (_, t, _, _), end in zip(long_paths, ends)])
    return [float(miss[2]) for miss in misses]


def near_antipodal_failures(locator_cli, rng):
    """Random pairs within half a degree of antipodal: each printed long path leaves the other way round."""
    pairs = []
    for _ in range(NEAR_ANTIPODAL):
        lon, lat = round(rng.uniform(-180, 180), 6), round(rng.uniform(-89, 89), 6)
        to_lon = round((lon + 360 + rng.uniform(-0.5, 0.5)) % 360 - 180, 6)
        pairs.append(((lon, lat), (to_lon, round(-lat + rng.uniform(-0.5, 0.5), 6))))
    answers = batch_dist(locator_cli, [f"{f[0]} {f[1]} {t[0]} {t[1]}\n" for f, t in pairs])
    failures = []
    long_paths = []
    for (f, t), (km, az, _, lp_km, lp_az) in zip(pairs, answers):
        if lp_km == "":
            continue
        long_paths.append((f, t, float(lp_az), float(lp_km)))
        if angle_apart(float(lp_az), float(az)) <= 90 or float(lp_km) < float(km):
            failures.append(f"{f} {t}: long path {lp_km} km at {lp_az}, short path {km} km at {az}")
    for (f, t, _, km), miss in zip(long_paths, long_path_misses(long_paths)):
        if miss > 1e-3:
            failures.append(f"{f} {t}: long path of {km} km ends {miss} m from TO")
    if len(long_paths) < NEAR_ANTIPODAL * 0.99:
        failures.append(f"only {len(long_paths)} long paths found near antipodes")
    print(f"{NEAR_ANTIPODAL} pairs near antipodes, {len(long_paths)} long paths")
    return failures


def main():
    rng = random.Random(84)
    pairs = [(random_locator(rng), random_locator(rng)) for _ in range(PAIRS)]
    try:
        answers = batch_dist(sys.argv[1], [f"{a} {b}\n" for a, b in pairs])
    except RuntimeError as error:
        print(error)
        return 1
    points = [(centre(a), centre(b)) for a, b in pairs]
    texts = geodsolve(["-i"], [f"{f[1]!r} {f[0]!r} {t[1]!r} {t[0]!r}\n" for f, t in points])
    inverse = [[float(x) for x in line] for line in texts]
    failures = unit_failures(sys.argv[1], pairs, [line[2] for line in texts])
    long_paths = []
    named = []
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
            long_paths.append((f, t, float(lp_az), float(lp_km)))
            named.append((a, b))
    misses = long_path_misses(long_paths)
    for (a, b), (_, _, _, km), miss in zip(named, long_paths, misses):
        if miss > 1e-3:
            failures.append(f"{a} {b}: long path of {km} km ends {miss} m from TO")
    if len(long_paths) < PAIRS * 0.99:
        failures.append(f"only {len(long_paths)} long paths found")
    failures += near_antipodal_failures(sys.argv[1], random.Random(41))
    for failure in failures[:20]:
        print(failure)
    worst = max(misses, default=0)
    print(f"{PAIRS} pairs, {len(long_paths)} long paths (worst end {worst * 1000:.3g} mm), {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
