#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fills a generated ADIF log with `locator-cli adif` and prints its figures:

    bench/adif_log.py BUILD_FOLDER

records per second over 1,000,000 records on one core, the median of 5
interleaved rounds (goal: at least 500,000), beside two floors run in the
same rounds: a reader that only finds the records (bench/adif_scan), and
the geodesics alone for the same stations in a plain loop (bench/dist_floor
adif); and the peak RSS over 10,000,000 records against that over
1,000,000, the median of 3 alternating runs each (goal: at most 256 KiB
more, as for the batches). The log streams in through a pipe from `cat`: a
header, then the same 1,000,000 records once or ten times over, and GNU
time measures the peak.
"""
import os
import random
import statistics
import sys
import tempfile

import piped
from goals import report_growth

HOME = "JO61EH"

RATE_ROUNDS = 5
MEMORY_ROUNDS = 3
RECORDS = 1_000_000
GOAL_RECORDS_PER_SECOND = 500_000
GROWTH_KIB = 256

LETTERS = "ABCDEFGHIJKLMNOPQR"
SUB = "ABCDEFGHIJKLMNOPQRSTUVWX"


def locator(rng, length):
    text = rng.choice(LETTERS) + rng.choice(LETTERS) + str(rng.randrange(10)) + str(rng.randrange(10))
    if length >= 6:
        text += rng.choice(SUB).lower() + rng.choice(SUB).lower()
    if length >= 8:
        text += str(rng.randrange(10)) + str(rng.randrange(10))
    return text


def centre(text):
    """The middle of a locator's cell, longitude and latitude, for the floor."""
    steps = [(18, "A", 20.0, 10.0), (10, "0", 2.0, 1.0), (24, "A", 2.0 / 24, 1.0 / 24), (10, "0", 0.2 / 24, 0.1 / 24)]
    lon, lat = -180.0, -90.0
    for pair in range(len(text) // 2):
        _, first, lon_size, lat_size = steps[pair]
        lon += (ord(text[2 * pair].upper()) - ord(first)) * lon_size
        lat += (ord(text[2 * pair + 1].upper()) - ord(first)) * lat_size
    return lon + steps[len(text) // 2 - 1][2] / 2, lat + steps[len(text) // 2 - 1][3] / 2


def field(name, value):
    return f"<{name}:{len(value)}>{value}"


def record(rng, number):
    """A contact as loggers write it, most with grids, some with exact
    positions, and the floor's line for the same two stations."""
    fields = [field("CALL", f"DL{number % 10}AB"), field("QSO_DATE", "20240101"), field("TIME_ON", "1200"),
              field("BAND", "20m"), field("MODE", "SSB"), field("NAME", "Jörg")]
    kind = number % 10
    if kind == 0:
        lat, lon = rng.uniform(-89, 89), rng.uniform(-179, 179)
        lat_text = f"{'N' if lat >= 0 else 'S'}{int(abs(lat)):03d} {abs(lat) % 1 * 60:06.3f}"
        lon_text = f"{'E' if lon >= 0 else 'W'}{int(abs(lon)):03d} {abs(lon) % 1 * 60:06.3f}"
        fields += [field("LAT", lat_text), field("LON", lon_text)]
        to = (lon, lat)
    else:
        grid = locator(rng, (4, 6, 8)[kind % 3])
        fields.append(field("GRIDSQUARE", grid))
        to = centre(grid)
    station = centre(HOME)
    if kind % 2:
        mine = locator(rng, 6)
        fields.append(field("MY_GRIDSQUARE", mine))
        station = centre(mine)
    if kind == 7:
        fields.append(field("ANT_PATH", "L"))
    floor = f"{station[0]!r} {station[1]!r} {to[0]!r} {to[1]!r}{' L' if kind == 7 else ''}\n"
    return " ".join(fields) + " <EOR>\n", floor


def generate(folder):
    """A header and 1,000,000 records, the same every time: blocks of 1000
    distinct records; and the floor's lines of the same stations."""
    rng = random.Random(22)
    records = [record(rng, n) for n in range(1000)]
    block = "".join(text for text, _ in records).encode()
    floor_block = "".join(line for _, line in records).encode()
    paths = {name: os.path.join(folder, name) for name in ("header.adi", "records.adi", "stations")}
    with open(paths["header.adi"], "wb") as out:
        out.write(b"Generated log\n<ADIF_VER:5>3.1.4 <EOH>\n")
    for name, content in (("records.adi", block), ("stations", floor_block)):
        with open(paths[name], "wb") as out:
            for _ in range(RECORDS // 1000):
                out.write(content)
    return paths["header.adi"], paths["records.adi"], paths["stations"]


def rates(build, header, records, stations):
    """Median records per second of the fill and of its two floors, in interleaved rounds."""
    subjects = {
        "adif": ([os.path.join(build, "cli", "locator-cli"), "adif", "--home", HOME, "-j", "1"], [header, records]),
        "reader that only finds the records": ([os.path.join(build, "bench", "adif_scan")], [header, records]),
        "geodesics alone": ([os.path.join(build, "bench", "dist_floor"), "adif"], [stations]),
    }
    seconds = {name: [] for name in subjects}
    order = list(subjects)
    shuffle = random.Random(22)
    for _ in range(RATE_ROUNDS):
        shuffle.shuffle(order)
        for name in order:
            seconds[name].append(piped.run(*subjects[name]))
    return {name: RECORDS / statistics.median(times) for name, times in seconds.items()}


def main():
    build = sys.argv[1]
    fill = [os.path.join(build, "cli", "locator-cli"), "adif", "--home", HOME, "-j", "1"]
    with tempfile.TemporaryDirectory(dir=os.path.join(build, "bench")) as folder:
        header, records, stations = generate(folder)
        print("  load {:.1f} {:.1f} {:.1f} on {} cores".format(*os.getloadavg(), os.cpu_count()))
        rate = rates(build, header, records, stations)
        verdict = "ok" if rate["adif"] >= GOAL_RECORDS_PER_SECOND else "MISSED"
        print(f"  {'adif over 1,000,000 records':<40} {rate['adif']:10.0f} records/s"
              f"   goal >= {GOAL_RECORDS_PER_SECOND} records/s   {verdict}")
        for floor in ("reader that only finds the records", "geodesics alone"):
            print(f"    floor: {floor:<34} {rate[floor]:10.0f} records/s   adif reaches {rate['adif'] / rate[floor]:.1%}")
        samples = {1: [], 10: []}
        for _ in range(MEMORY_ROUNDS):
            for copies, kib in samples.items():
                kib.append(piped.peak_kib(fill, [header] + [records] * copies))
    report_growth("adif peak RSS, 10,000,000 records", statistics.median(samples[10]),
                  statistics.median(samples[1]), GROWTH_KIB, "KiB")


if __name__ == "__main__":
    main()
