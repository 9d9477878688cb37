#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws generated logs with `locator-cli map` and the same map with GMT:

    bench/map_vs_gmt.py BUILD_FOLDER

The map: the world centred on JO62QM, 1000 pixels wide, GSHHG's crude
ground with land, water, coasts and borders, each contact a dot (no paths,
which GMT would draw as straight lines, not geodesics). GMT's script is
`gmt coast -JE...` and `gmt plot` of the same points, as PNG. Printed: maps
per second of both on a log of 100,000 contacts, the median of 3
interleaved rounds (goal: locator-cli at least as fast); the cost per
contact, from 1,000 and 100,000 contacts; and the peak RSS of locator-cli
for 1,000, 10,000 and 100,000 contacts. Skipped without GMT.
"""
import math
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from goals import report_faster

HOME = "JO62QM"
HOME_LON, HOME_LAT = 13.375, 52.520833333333336
SIZES = (1_000, 10_000, 100_000)
ROUNDS = 3
BANDS = ("160m", "80m", "40m", "30m", "20m", "17m", "15m", "12m", "10m", "6m", "2m")


def minutes(degrees):
    """Whole thousandths of the minutes, never rounded up to 60."""
    return math.floor(abs(degrees) % 1 * 60_000) / 1000


def write_log(path, count, rng):
    """A log of contacts with exact positions, and the same points for GMT."""
    points = []
    with open(path, "w", encoding="ascii") as log:
        log.write("generated<EOH>\n")
        for _ in range(count):
            lon, lat = rng.uniform(-180, 180), rng.uniform(-85, 85)
            points.append((lon, lat))
            lat_text = f"{'N' if lat >= 0 else 'S'}{int(abs(lat)):03d} {minutes(lat):06.3f}"
            lon_text = f"{'E' if lon >= 0 else 'W'}{int(abs(lon)):03d} {minutes(lon):06.3f}"
            band = rng.choice(BANDS)
            log.write(f"<LAT:11>{lat_text}<LON:11>{lon_text}<BAND:{len(band)}>{band}<EOR>\n")
    return points


def measured(command, cwd, env=None):
    """Seconds and peak RSS (KiB) of one run. GNU time tells the peak: a
    child's own ru_maxrss would hold this script's size from before the exec."""
    with tempfile.NamedTemporaryFile("r") as peak:
        start = time.perf_counter()
        status = subprocess.run(["/usr/bin/time", "-q", "-f", "%M", "-o", peak.name, *command], cwd=cwd, env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode
        seconds = time.perf_counter() - start
        if status != 0:
            raise SystemExit(f"{command[0]} failed: {status}")
        return seconds, int(peak.read().split()[-1])


def gmt_script(points_file, picture):
    return ["sh", "-c",
            "gmt begin " + picture + " png E300 && "
            f"gmt coast -JE{HOME_LON}/{HOME_LAT}/180/8.4667c -Rg -Dc -Gbeige -Slightblue -W0.25p -N1/0.25p && "
            f"gmt plot {points_file} -Sc0.03c -Gred && gmt end"]


def main(build):
    if shutil.which("gmt") is None:
        print("  skipped: GMT is not installed (packages gmt, gmt-gshhg-low)")
        return
    program = os.path.abspath(os.path.join(build, "cli", "locator-cli"))
    rng = random.Random(38)
    with tempfile.TemporaryDirectory() as scratch:
        env = dict(os.environ, HOME=scratch, GMT_USERDIR=scratch, GMT_TMPDIR=scratch)
        logs = {}
        for count in SIZES:
            log = os.path.join(scratch, f"log-{count}.adi")
            points = write_log(log, count, rng)
            with open(os.path.join(scratch, f"points-{count}.txt"), "w", encoding="ascii") as f:
                f.writelines(f"{lon!r} {lat!r}\n" for lon, lat in points)
            logs[count] = log
        ours = {count: [] for count in SIZES}
        memory = {count: [] for count in SIZES}
        theirs = []
        for _ in range(ROUNDS):
            for count in SIZES:
                seconds, peak = measured([program, "map", "--home", HOME, "--no-paths", "--size", "1000",
                                          "-o", os.path.join(scratch, "ours.png"), logs[count]], scratch)
                ours[count].append(seconds)
                memory[count].append(peak)
            theirs.append(measured(gmt_script(f"points-{SIZES[-1]}.txt", "theirs"), scratch, env)[0])
    largest = SIZES[-1]
    ours_median = statistics.median(ours[largest])
    report_faster(f"maps/s, {largest:,} contacts (GMT the peer)", 1 / ours_median, 1 / statistics.median(theirs),
                  1.0, "/s")
    per_contact = (ours_median - statistics.median(ours[SIZES[0]])) / (largest - SIZES[0])
    print(f"  cost per contact                          {per_contact * 1e6:10.2f} us")
    for count in SIZES:
        print(f"  peak RSS, {count:>7,} contacts               {statistics.median(memory[count]) / 1024:10.1f} MiB")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        raise SystemExit(__doc__.strip())
    main(sys.argv[1])
