#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fills a generated ADIF log with `locator-cli adif` and prints its figures:

    bench/adif_log.py BUILD_FOLDER

records per second on a log of 1,000,000 records (the best of three runs,
goal at least 200,000 on one core), and the peak memory of logs of 1 M and
10 M records, streamed from the generator (goal: the same within 5 %).
"""
import os
import random
import subprocess
import sys
import time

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


def generate(count, out):
    """The same log every time: a header, then blocks of 1000 distinct records."""
    rng = random.Random(22)
    block = "".join(record(rng, n) for n in range(1000)).encode()
    out.write(b"Generated log\n<ADIF_VER:5>3.1.4 <EOH>\n")
    for _ in range(count // 1000):
        out.write(block)


def peak_kib(program, count):
    child = subprocess.Popen([program, "adif", "--home", "JO61EH"], stdin=subprocess.PIPE,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    generate(count, child.stdin)
    child.stdin.close()
    _, status, usage = os.wait4(child.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"locator-cli adif failed on {count} records")
    return usage.ru_maxrss


def main():
    build = sys.argv[1]
    program = os.path.join(build, "cli", "locator-cli")
    log = os.path.join(build, "bench", "adif-1m.adi")
    with open(log, "wb") as out:
        generate(1_000_000, out)
    best = None
    for _ in range(3):
        start = time.perf_counter()
        with open(log, "rb") as data:
            subprocess.run([program, "adif", "--home", "JO61EH"], stdin=data, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, check=True)
        elapsed = time.perf_counter() - start
        best = elapsed if best is None else min(best, elapsed)
    os.remove(log)
    rate = 1_000_000 / best
    print(f"  {'adif: records/s, 1,000,000 records':<40} {rate:12.0f}   goal >= 200000   "
          f"{'ok' if rate >= 200_000 else 'MISSED'}")
    small, large = peak_kib(program, 1_000_000), peak_kib(program, 10_000_000)
    ratio = large / small
    print(f"  {'adif: peak memory, 10 M / 1 M records':<40} {large:8d} KiB / {small:8d} KiB {ratio:6.3f} x"
          f"   goal <= 1.05 x   {'ok' if ratio <= 1.05 else 'MISSED'}")


if __name__ == "__main__":
    main()
