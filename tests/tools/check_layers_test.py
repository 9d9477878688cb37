#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The layer check passes the tree as it stands and refuses, in every room
of tools/rooms.txt and in its tests, an include of each room whose line
stands on it.

    check_layers_test.py SOURCE_ROOT
"""

import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(sys.argv.pop(1)).resolve()
CHECK = ROOT / "tools" / "check_layers.py"
LINES = [line.split() for line in (ROOT / "tools" / "rooms.txt").read_text(encoding="utf-8").splitlines()
         if line[:1].isalpha()]
ROOMS = [words[0] for words in LINES]
FOLDERS = (*ROOMS, "tests", "bench", "fuzz")


def users():
    """Each pair of a room and a room whose line stands on it, read as the file says it."""
    pairs = []
    for room, *words in LINES:
        part = None
        for word in words:
            if word in ("on", "under", "if"):
                part = word
            elif part == "on":
                pairs.append((word, room))
            elif part == "under":
                pairs.append((room, word))
    return pairs


def first(folder, suffix):
    """The first file of a folder with that suffix, relative to the root, or None."""
    found = sorted((ROOT / folder).glob(f"*{suffix}"))
    return found[0].relative_to(ROOT).as_posix() if found else None


# file of a lower room or of its tests, header of a room above it
PLANTED = [(source, header)
           for lower, upper in users()
           for source in (first(lower, ".cpp"), first(f"tests/{lower}", ".cpp"))
           if source is not None and (header := first(upper, ".h")) is not None]


class LayerCheck(unittest.TestCase):
    def setUp(self):
        self.tree = pathlib.Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.tree)
        for folder in FOLDERS:
            shutil.copytree(ROOT / folder, self.tree / folder,
                            ignore=lambda _, names: [n for n in names if n.startswith("build")])
        (self.tree / "tools").mkdir()
        shutil.copy(ROOT / "tools" / "rooms.txt", self.tree / "tools")

    def check(self):
        return subprocess.run([sys.executable, CHECK, self.tree], capture_output=True, text=True)

    def test_the_tree_as_it_stands_passes(self):
        result = self.check()
        self.assertEqual((result.returncode, result.stderr), (0, ""))

    def test_every_room_below_another_is_planted(self):
        lower = {source.split("/")[0] for source, _ in PLANTED if not source.startswith("tests/")}
        self.assertEqual(lower, {room for room, _ in users()})

    def test_an_upward_include_is_refused(self):
        for source, header in PLANTED:
            with self.subTest(source=source, header=header):
                path = self.tree / source
                original = path.read_text(encoding="utf-8")
                path.write_text(f'#include "{header}"\n' + original, encoding="utf-8")
                result = self.check()
                path.write_text(original, encoding="utf-8")
                self.assertEqual(result.returncode, 1)
                self.assertIn(f"{source}: includes {header}", result.stderr)


if __name__ == "__main__":
    unittest.main()
