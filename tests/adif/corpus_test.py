#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Real logs through `locator-cli adif`, with and without --home:

    corpus_test.py LOCATOR_CLI CORPUS_FOLDER

CORPUS_FOLDER holds logs written by real loggers (logs/) and records derived
from them by hand (derived/); they are read from there, never copied. Where
it is absent the test is skipped (status 77). For every log:
- every byte but the DISTANCE and ANT_AZ fields comes out as it went in;
- every value filled agrees with GeodSolve between the positions the record
  names, the long path by GeodSolve's direct problem ending on the contacted
  station;
- the summary counts the records, the filled ones and the unreadable ones
  that the log holds, and the exit status says whether there were any.
The derived log, with --home, fills every record that has a path to tell.
"""
import math
import os
import re
import subprocess
import sys
from fractions import Fraction

HOME = "JO61EH"
RADIX = [18, 10, 24, 10, 24, 10]
FIRST = "A0A0A0"
SKIPPED = 77

ADDED = re.compile(rb"[ \t\r\n]*<(?i:distance|ant_az):(\d+)(?::[A-Za-z])?>")
RECORD_END = re.compile(rb"<eor>", re.IGNORECASE)
HEADER_END = re.compile(rb"<eoh>", re.IGNORECASE)
FIELD = re.compile(rb"<[A-Za-z0-9_]+:\d+")


def without_added(data):
    """The log with every DISTANCE and ANT_AZ field taken out, and the blanks before it."""
    kept, at = [], 0
    for match in ADDED.finditer(data):
        if match.start() < at:
            continue
        kept.append(data[at:match.start()])
        at = match.end() + int(match.group(1))
    kept.append(data[at:])
    return b"".join(kept)


def records(data):
    """The records of a log, each up to and with its <EOR>; one that the log
    ends before its <EOR> too. A log that begins with text has a header up to
    its <EOH> (ADIF); one that has neither <EOH> nor <EOR> is all header."""
    header = HEADER_END.search(data)
    if not header and not data.startswith(b"<") and not RECORD_END.search(data):
        return []
    start = header.end() if header and not RECORD_END.search(data, 0, header.start()) else 0
    pieces, at = [], start
    for end in RECORD_END.finditer(data, start):
        pieces.append(data[at:end.end()])
        at = end.end()
    if FIELD.search(data, at):
        pieces.append(data[at:])
    return pieces


def value(record, name):
    """The data of the field NAME, read by its length in characters; None where absent or blank."""
    match = re.search(rb"<" + name.encode() + rb":(\d+)(?::[A-Za-z])?>", record, re.IGNORECASE)
    if not match:
        return None
    text = record[match.end():].decode("utf-8", "surrogateescape")[:int(match.group(1))]
    return text if text.strip() else None


def centre(locator):
    """The middle of the locator's cell as (lat, lon), exactly, then rounded once."""
    lon, lat = Fraction(-180), Fraction(-90)
    width, height = Fraction(360), Fraction(180)
    locator = locator.upper()
    for pair in range(len(locator) // 2):
        width /= RADIX[pair]
        height /= RADIX[pair]
        lon += (ord(locator[2 * pair]) - ord(FIRST[pair])) * width
        lat += (ord(locator[2 * pair + 1]) - ord(FIRST[pair])) * height
    return float(lat + height / 2), float(lon + width / 2)


def location(text):
    """ADIF's XDDD MM.MMM as signed degrees."""
    degrees = int(text[1:4]) + float(text[5:]) / 60
    return -degrees if text[0].upper() in "SW" else degrees


def position(record, prefix):
    lat, lon = value(record, prefix + "LAT"), value(record, prefix + "LON")
    if lat and lon:
        return location(lat), location(lon)
    grid = value(record, prefix + "GRIDSQUARE")
    if not grid:
        return None
    return centre(grid + (value(record, prefix + "GRIDSQUARE_EXT") or "")[:4])


def geodsolve(arguments, lines):
    if not lines:
        return []
    run = subprocess.run(["GeodSolve", *arguments, "-p", "9"], input="".join(lines), capture_output=True, text=True,
                         check=True)
    return [[float(x) for x in line.split()] for line in run.stdout.splitlines()]


def angle_apart(a, b):
    return abs((a - b + 180) % 360 - 180)


def summary_count(errors, label):
    match = re.search(rf"^{re.escape(label)}: (\d+)$", errors, re.MULTILINE)
    return int(match.group(1)) if match else 0


class Run:
    def __init__(self, program, path, home):
        self.name = f"{os.path.basename(path)}{' --home' if home else ''}"
        with open(path, "rb") as log:
            self.log = log.read()
        arguments = [program, "adif"] + (["--home", HOME] if home else []) + [path]
        result = subprocess.run(arguments, capture_output=True, env=dict(os.environ, LC_ALL="C", LANGUAGE=""),
                                check=False)
        self.output, self.errors, self.status = result.stdout, result.stderr.decode(), result.returncode
        self.home = centre(HOME) if home else None
        self.failures = []

    def fail(self, text):
        self.failures.append(f"{self.name}: {text}")

    def check(self):
        if without_added(self.output) != without_added(self.log):
            self.fail("bytes other than DISTANCE and ANT_AZ changed")
        before, after = records(self.log), records(self.output)
        if len(before) != len(after):
            self.fail(f"{len(before)} records in, {len(after)} out")
            return [], []
        filled = [(old, new) for old, new in zip(before, after) if old != new]
        unreadable = len(re.findall(r"^locator-cli adif: record \d+ at byte offset", self.errors, re.MULTILINE))
        counts = {"records read": len(before), "filled": len(filled), "left alone": len(before) - len(filled),
                  "  unreadable, copied unchanged": unreadable}
        for label, count in counts.items():
            if summary_count(self.errors, label) != count:
                self.fail(f"summary '{label}' is not {count}:\n{self.errors}")
        if self.status != (1 if unreadable else 0):
            self.fail(f"status {self.status} with {unreadable} unreadable records")
        return self.values(filled)

    def values(self, filled):
        """The short and the long paths to check, with what was filled: None
    where the value was there before, "" for a bearing that is not there."""
        short, long = [], []
        for old, new in filled:
            contacted, own = position(new, ""), position(new, "MY_") or self.home
            km = value(new, "DISTANCE") if value(new, "DISTANCE") != value(old, "DISTANCE") else None
            az = value(new, "ANT_AZ") if value(new, "ANT_AZ") != value(old, "ANT_AZ") else None
            path = (value(new, "ANT_PATH") or "S").upper()
            if contacted is None or own is None:
                self.fail(f"filled without two positions: {new!r}")
            elif path == "L":
                long.append((self, own, contacted, float(km), float(az)))
            else:
                short.append((self, own, contacted, km, "" if value(new, "ANT_AZ") is None else az))
        return short, long


def check_short(short):
    inverse = geodsolve(["-i"], [f"{f[0]!r} {f[1]!r} {t[0]!r} {t[1]!r}\n" for _, f, t, _, _ in short])
    for (run, own, contacted, km, az), (azi1, _, s12) in zip(short, inverse):
        if km is not None and abs(float(km) - s12 / 1000) > 0.0005 + 1e-9:
            run.fail(f"{own} {contacted}: DISTANCE {km}, GeodSolve {s12} m")
        if az and (angle_apart(float(az), azi1) > 0.005 + 1e-9 or not 0 <= float(az) < 360):
            run.fail(f"{own} {contacted}: ANT_AZ {az}, GeodSolve {azi1}")
        if az == "" and s12 > 0 and not (own[0] == -contacted[0] and angle_apart(own[1], contacted[1] + 180) == 0):
            run.fail(f"{own} {contacted}: no ANT_AZ between distinct points")


def check_long(long):
    """Off by at most 0.005° of bearing, a geodesic ends at most 6,400 km times that away."""
    ends = geodsolve([], [f"{f[0]!r} {f[1]!r} {az!r} {km * 1000!r}\n" for _, f, _, km, az in long])
    misses = geodsolve(["-i"], [f"{end[0]!r} {end[1]!r} {t[0]!r} {t[1]!r}\n"
                                for (_, _, t, _, _), end in zip(long, ends)])
    shortest = geodsolve(["-i"], [f"{f[0]!r} {f[1]!r} {t[0]!r} {t[1]!r}\n" for _, f, t, _, _ in long])
    for (run, own, contacted, km, az), miss, short in zip(long, misses, shortest):
        if miss[2] > 6.4e6 * math.radians(0.005) + 0.5:
            run.fail(f"{own} {contacted}: the long path {km} km at {az}° ends {miss[2]} m away")
        if km * 1000 <= short[2]:
            run.fail(f"{own} {contacted}: the long path {km} km is not longer than the short one")


def main():
    program, corpus = sys.argv[1], sys.argv[2]
    if not os.path.isdir(corpus):
        print(f"skipped: no corpus at {corpus}")
        return SKIPPED
    paths = [os.path.join(corpus, folder, name) for folder in ("logs", "derived")
             for name in sorted(os.listdir(os.path.join(corpus, folder)))]
    runs = [Run(program, path, home) for path in paths for home in (False, True)]
    short, long = [], []
    for run in runs:
        more_short, more_long = run.check()
        short += more_short
        long += more_long
        if run.name == "derived-paths.adi --home":
            told = sum(summary_count(run.errors, label) for label in
                       ("filled", "  DISTANCE and ANT_AZ already there", "  ANT_PATH grey line or other",
                        "  no long path between identical or antipodal positions"))
            if told != summary_count(run.errors, "records read"):
                run.fail(f"records left alone without a reason:\n{run.errors}")
    check_short(short)
    check_long(long)
    failures = [failure for run in runs for failure in run.failures]
    for failure in failures:
        print(failure)
    print(f"{len(paths)} logs, {sum(len(records(run.log)) for run in runs) // 2} records, "
          f"{len(short)} short and {len(long)} long paths filled, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
