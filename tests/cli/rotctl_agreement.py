#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""`dist --model iaru` against Hamlib's rotctl (dummy rotator) on 10,000
random locator pairs.

    rotctl_agreement.py LOCATOR_CLI

rotctl's qrb works on the same sphere of 111.2 km per degree; given the
cells' centres, its distance (printed to 1e-6 km) must agree within 1e-6 km
and its bearing (whole degrees) within one degree. The points are the whole
km cut off, plus one.
"""
import math
import os
import random
import re
import subprocess
import sys

from locators import centre, random_locator

PAIRS = 10000
ANSWER = re.compile(r"QRB Distance: (\S+)\s+QRB Azimuth: (\S+)")


def main():
    rng = random.Random(111)
    pairs = [(random_locator(rng), random_locator(rng)) for _ in range(PAIRS)] + [("JO55WW", "JO65FR")]
    run = subprocess.run([sys.argv[1], "batch", "dist", "--model", "iaru"],
                         input="".join(f"{a} {b}\n" for a, b in pairs), capture_output=True, text=True, check=False)
    answers = [line.split("\t")[:-1] for line in run.stdout.splitlines()]  # all but the empty error field
    if run.returncode != 0 or len(answers) != len(pairs):
        print(f"status {run.returncode}, {len(answers)} lines: {run.stderr[:500]}")
        return 1
    points = [(centre(a), centre(b)) for a, b in pairs]
    commands = "".join(f"B {f[0]!r} {f[1]!r} {t[0]!r} {t[1]!r}\n" for f, t in points)
    rotctl = subprocess.run(["rotctl", "-m", "1"], input=commands, capture_output=True, text=True, check=True,
                            env=dict(os.environ, LC_ALL="C"))
    theirs = ANSWER.findall(rotctl.stdout)
    if len(theirs) != len(pairs):
        print(f"rotctl answered {len(theirs)} of {len(pairs)}")
        return 1
    failures = []
    for (a, b), (f, t), answer, (km, azimuth) in zip(pairs, points, answers, theirs):
        ours = float(answer[0])
        if abs(ours - float(km)) > 1e-6:
            failures.append(f"{a} {b}: {ours} km, rotctl {km}")
        if int(answer[5]) != math.trunc(ours) + 1:
            failures.append(f"{a} {b}: {answer[5]} points for {ours} km")
        if answer[1] != "" and abs((float(answer[1]) - float(azimuth) + 180) % 360 - 180) > 1:
            failures.append(f"{a} {b}: bearing {answer[1]}, rotctl {azimuth}")
    example = answers[-1]
    if f"{float(example[0]):.2f}" != "43.17" or example[5] != "44":
        failures.append(f"JO55WW JO65FR: {example[0]} km, {example[5]} points")
    for failure in failures[:20]:
        print(failure)
    print(f"{len(pairs)} pairs, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
