#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Renders the map pictures afresh and compares them byte for byte with the
committed ones; skipped where GMT and its GSHHG data are not installed.

Usage: rendering_test.py SOURCE_DIR [SCRIPT FILE...]

SCRIPT (in tools/mapart/, render_maps.py unless given) writes FILEs (paths
below the source, the pictures unless given) into the folder it is given.
"""

import os
import subprocess
import sys
import tempfile

from bmp_reader import HEIGHT, WIDTH, Picture

# CTest reports this exit code as a skipped test.
SKIPPED = 77
PICTURES = (("maps", "world.bmp"), ("maps", "europa.bmp"), ("ui", "res", "startmap.bmp"))


def first_difference(committed, fresh):
    if not committed.startswith(b"BM"):
        at = next((i for i, (a, b) in enumerate(zip(committed, fresh)) if a != b), min(len(committed), len(fresh)))
        return f"from byte {at} on ({len(committed)} bytes committed, {len(fresh)} made)"
    old, new = Picture(committed), Picture(fresh)
    for r in range(HEIGHT):
        for c in range(WIDTH):
            if old.pixel(c, r) != new.pixel(c, r):
                return f"pixel ({c}, {r}) is {old.pixel(c, r)}, rendered {new.pixel(c, r)}"
    return "the headers differ"


def main(source, script="render_maps.py", files=PICTURES):
    tools = os.path.join(source, "tools", "mapart")
    sys.path.insert(0, tools)
    import gshhg

    if not gshhg.available():
        print("skipped: GMT with the GSHHG coastlines is not installed (packages gmt, gmt-gshhg-low)")
        return SKIPPED
    failures = 0
    with tempfile.TemporaryDirectory() as target:
        subprocess.run([sys.executable, os.path.join(tools, script), target], check=True)
        for path in files:
            with open(os.path.join(source, *path), "rb") as f:
                committed = f.read()
            with open(os.path.join(target, *path), "rb") as f:
                fresh = f.read()
            name = "/".join(path)
            if committed == fresh:
                print(f"{name}: identical")
            else:
                failures += 1
                print(f"{name}: differs from a fresh rendering, {first_difference(committed, fresh)}")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) == 2:
        sys.exit(main(sys.argv[1]))
    if len(sys.argv) < 4:
        raise SystemExit(__doc__.strip())
    sys.exit(main(sys.argv[1], sys.argv[2], [tuple(name.split("/")) for name in sys.argv[3:]]))
