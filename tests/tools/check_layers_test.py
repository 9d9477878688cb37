#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The layer check passes the tree as it stands and refuses an include of a
room it may not use, planted in each room under the top (app, bench, fuzz) in turn.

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
FOLDERS = ("runtime", "core", "twin", "geo", "adif", "cli", "toolkit", "ui", "app", "tests", "bench", "fuzz")

# file of a lower room, header of a room above it
PLANTED = [
    ("runtime/NumberReader.cpp", "core/Locator.h"),
    ("core/Locator.cpp", "geo/Position.h"),
    ("toolkit/Button.cpp", "ui/Texts.h"),
    ("ui/Commands.cpp", "app/CommandLine.h"),
    ("twin/Same.cpp", "geo/Position.h"),
    ("geo/Geodesics.cpp", "adif/AdifReader.h"),
    ("geo/PositionReader.cpp", "cli/Options.h"),
    ("adif/AdifFill.cpp", "cli/Messages.h"),
    ("adif/AdifLog.cpp", "cli/Descriptors.h"),
    ("cli/Batch.cpp", "ui/Texts.h"),
    ("tests/cli/OutputTest.cpp", "app/CommandLine.h"),
    ("tests/geo/GeodesicsTest.cpp", "adif/AdifLog.h"),
    ("tests/adif/AdifReaderTest.cpp", "cli/Output.h"),
]


class LayerCheck(unittest.TestCase):
    def setUp(self):
        self.tree = pathlib.Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.tree)
        for folder in FOLDERS:
            shutil.copytree(ROOT / folder, self.tree / folder,
                            ignore=lambda _, names: [n for n in names if n.startswith("build")])

    def check(self):
        return subprocess.run([sys.executable, CHECK, self.tree], capture_output=True, text=True)

    def test_the_tree_as_it_stands_passes(self):
        result = self.check()
        self.assertEqual((result.returncode, result.stderr), (0, ""))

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
