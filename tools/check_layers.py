#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a source file includes a header of a layer it may not use.

    tools/check_layers.py [ROOT]

runtime <- core <- ui, runtime <- toolkit <- ui, core <- geo <- adif <- map <- cli,
core <- twin (both arithmetics side by side, for the comparisons), cli <-
python (which writes a log's file by cli's own file code), app on top; the
tests of a layer may use that layer and those below it, their own
folder and the shared headers directly in tests/, which use only each other;
benchmarks and fuzz targets sit on top like app.
"""

import pathlib
import re
import sys

BELOW = {
    "runtime": set(),
    "core": {"runtime"},
    "toolkit": {"runtime"},
    "ui": {"core", "toolkit", "runtime"},
    "geo": {"core", "runtime"},
    "adif": {"geo", "core", "runtime"},
    "map": {"adif", "geo", "core", "runtime"},
    "cli": {"map", "adif", "geo", "core", "runtime"},
    "python": {"cli", "map", "adif", "geo", "core", "runtime"},
    "app": {"ui", "core", "toolkit", "runtime"},
    "twin": {"core", "runtime"},
}
LAYERS = set(BELOW)
ON_TOP = {"app", "bench", "fuzz", "tests/e2e"}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.MULTILINE)


def allowed(folder):
    """The folders whose headers the files of a folder may include."""
    if folder in ON_TOP:
        return {folder} | LAYERS
    if folder == "tests":
        return {folder}  # the shared headers serve the tests of every layer
    if folder.startswith("tests/"):
        layer = folder.removeprefix("tests/")
        return {folder, "tests", layer} | BELOW[layer]
    return {folder} | BELOW[folder]


def folder_of(path):
    """The layer folder a file belongs to, relative to the root."""
    parts = path.parts
    if parts[0] == "tests" and len(parts) > 2:
        return f"tests/{parts[1]}"
    return parts[0] if len(parts) > 1 else ""


def target_of(root, source, name):
    """The folder of the header an include names: beside the file, else from the root."""
    beside = (root / source).parent / name
    path = beside.resolve() if beside.exists() else (root / name).resolve()
    try:
        relative = path.relative_to(root)
    except ValueError:
        return None
    if not (root / relative).exists() or relative.parts[0] not in LAYERS | {"tests", "bench", "fuzz"}:
        return None
    return folder_of(relative) if relative.parts[0] == "tests" else relative.parts[0]


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent).resolve()
    crossings = []
    for top in sorted(LAYERS | {"tests", "bench", "fuzz"}):
        for source in sorted((root / top).rglob("*")):
            if source.suffix not in (".cpp", ".h"):
                continue
            relative = source.relative_to(root)
            folder = folder_of(relative)
            for name in INCLUDE.findall(source.read_text(encoding="utf-8")):
                target = target_of(root, relative, name)
                if target is not None and target not in allowed(folder):
                    crossings.append(f"{relative}: includes {name} ({folder} may not use {target})")
    for crossing in crossings:
        print(crossing, file=sys.stderr)
    return 1 if crossings else 0


if __name__ == "__main__":
    sys.exit(main())
