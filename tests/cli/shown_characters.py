#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""How a message shows each character of the input, against Python's unicodedata.

    shown_characters.py LOCATOR_CLI

Every format character (Cf), line and paragraph separator of Python's Unicode,
the backslash and 3,000 random other assigned characters, each between J and
# in a locator that `batch decode` refuses: the invisible ones come out as
\\u{hex}, the backslash as two, the rest as they are. Characters after
Python's Unicode version are left out.
"""
import random
import subprocess
import sys
import unicodedata

INVISIBLE = {"Cf", "Zl", "Zp"}
NOT_SAMPLED = INVISIBLE | {"Cc", "Cs", "Cn"}  # controls are \xHH, surrogates no UTF-8, unassigned unknown here


def main():
    rng = random.Random(41)
    invisible = [c for c in range(0x110000) if unicodedata.category(chr(c)) in INVISIBLE]
    others = [c for c in rng.sample(range(0x110000), 40000) if unicodedata.category(chr(c)) not in NOT_SAMPLED][:3000]
    points = invisible + [ord("\\")] + others
    run = subprocess.run([sys.argv[1], "batch", "decode"], input="".join(f"J{chr(c)}#\n" for c in points).encode(),
                         capture_output=True, check=False)
    lines = run.stdout.decode().split("\n")[:-1]
    failures = []
    for c, line in zip(points, lines):
        expected = f"\\u{{{c:x}}}" if c in invisible else "\\\\" if c == ord("\\") else chr(c)
        if not line.startswith(f"\t\t'J{expected}#' is no locator"):
            failures.append(f"U+{c:04X} ({unicodedata.category(chr(c))}): {line!r}")
    if len(lines) != len(points):
        failures.append(f"{len(lines)} lines for {len(points)} characters")
    for failure in failures[:20]:
        print(failure)
    print(f"{len(invisible)} invisible, the backslash and {len(others)} other characters, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
