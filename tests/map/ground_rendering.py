#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Derives the map's ground afresh from GSHHG and compares it byte for byte
with the committed files; skipped where GMT and its GSHHG data are not
installed.

Usage: ground_rendering.py SOURCE_DIR
"""

import os
import subprocess
import sys
import tempfile

# CTest reports this exit code as a skipped test.
SKIPPED = 77
FILES = ("ground-c.bin", "ground-l.bin")


def main(source):
    tools = os.path.join(source, "tools", "mapart")
    sys.path.insert(0, tools)
    import gshhg

    if not gshhg.available():
        print("skipped: GMT with the GSHHG coastlines is not installed (packages gmt, gmt-gshhg-low)")
        return SKIPPED
    failures = 0
    with tempfile.TemporaryDirectory() as target:
        subprocess.run([sys.executable, os.path.join(tools, "ground.py"), target], check=True)
        for name in FILES:
            with open(os.path.join(source, "maps", name), "rb") as f:
                committed = f.read()
            with open(os.path.join(target, "maps", name), "rb") as f:
                fresh = f.read()
            if committed == fresh:
                print(f"maps/{name}: identical")
            else:
                failures += 1
                at = next((i for i, (a, b) in enumerate(zip(committed, fresh)) if a != b), min(len(committed), len(fresh)))
                print(f"maps/{name}: differs from a fresh derivation from byte {at} on "
                      f"({len(committed)} bytes committed, {len(fresh)} derived)")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        raise SystemExit(__doc__.strip())
    sys.exit(main(sys.argv[1]))
