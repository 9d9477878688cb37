#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fills a generated ADIF log with `locator-cli adif` and prints its figures:

    bench/adif_log.py BUILD_FOLDER

records per second over 1,000,000 records on one core, the median of 5
runs (goal: at least 200,000), and the peak RSS over 10,000,000 records
against that over 1,000,000, the median of 3 alternating runs each (goal:
at most 256 KiB more, as for the batches). The log streams in through a
pipe from `cat`: a header, then the same 1,000,000 records once or ten
times over, and GNU time measures the peak.
"""
import os
import random
import statistics
import sys
import tempfile

import piped
from goals import report_growth

RATE_RUNS = 5
MEMORY_ROUNDS = 3
RECORDS = 1_000_000
GOAL_RECORDS_PER_SECOND = 200_000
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


def field(name, value):
    return f"<{name}:{len(value)}>{value}"


def record(rng, number):
    """A contact as loggers write it; most with grids, some with exact positions."""
    fields = [field("CALL", f"DL{number % 10}AB"), field("QSO_DATE", "20240101"), field("TIME_ON", "1200"),
              field("BAND", "20m"), field("MODE", "SSB"), field("NAME", "Jörg")]
    kind = number % 10
    if kind == 0:
        lat, lon = rng.uniform(-89, 89), rng.uniform(-179, 179)
        fields.append(field("LAT", f"{'N' if lat >= 0 else 'S'}{int(abs(lat)):03d} {abs(lat) % 1 * 60:06.3f}"))
        fields.append(field("LON", f"{'E' if lon >= 0 else 'W'}{int(abs(lon)):03d} {abs(lon) % 1 * 60:06.3f}"))
    else:
        fields.append(field("GRIDSQUARE", locator(rng, (4, 6, 8)[kind % 3])))
    if kind % 2:
        fields.append(field("MY_GRIDSQUARE", locator(rng, 6)))
    if kind == 7:
        fields.append(field("ANT_PATH", "L"))
    return " ".join(fields) + " <EOR>\n"


def generate(folder):
    """A header and 1,000,000 records, the same every time: blocks of 1000 distinct records."""
    rng = random.Random(22)
    block = "".join(record(rng, n) for n in range(1000)).encode()
    header, records = os.path.join(folder, "header.adi"), os.path.join(folder, "records.adi")
    with open(header, "wb") as out:
        out.write(b"Generated log\n<ADIF_VER:5>3.1.4 <EOH>\n")
    with open(records, "wb") as out:
        for _ in range(RECORDS // 1000):
            out.write(block)
    return header, records


def main():
    build = sys.argv[1]
    fill = [os.path.join(build, "cli", "locator-cli"), "adif", "--home", "JO61EH"]
    with tempfile.TemporaryDirectory(dir=os.path.join(build, "bench")) as folder:
        header, records = generate(folder)
        rate = RECORDS / statistics.median(piped.run(fill, [header, records]) for _ in range(RATE_RUNS))
        verdict = "ok" if rate >= GOAL_RECORDS_PER_SECOND else "MISSED"
        print(f"  {'adif over 1,000,000 records':<40} {rate:10.0f} records/s"
              f"   goal >= {GOAL_RECORDS_PER_SECOND} records/s   {verdict}")
        samples = {1: [], 10: []}
        for _ in range(MEMORY_ROUNDS):
            for copies, kib in samples.items():
                kib.append(piped.peak_kib(fill, [header] + [records] * copies))
    report_growth("adif peak RSS, 10,000,000 records", statistics.median(samples[10]),
                  statistics.median(samples[1]), GROWTH_KIB, "KiB")


if __name__ == "__main__":
    main()
