#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a source file includes a header of a layer it may not use.

    tools/check_layers.py [ROOT]

The layers are the rooms of tools/rooms.txt: each may use those its line
stands on, all they stand on, and those whose lines say it is under them;
the tests of a layer may use that layer and those below it, their own folder
and the shared headers directly in tests/, which use only each other;
benchmarks, fuzz targets and the end-to-end tests sit on top. The rooms'
order must let each be built after all it stands on.
"""

import pathlib
import re
import sys

WORD = re.compile(r"[a-z]+")


def read_rooms(root):
    """The rooms of tools/rooms.txt in order, and the rooms each stands on directly."""
    order, rooms = [], {}
    for line in (root / "tools" / "rooms.txt").read_text(encoding="utf-8").splitlines():
        if not WORD.match(line):
            continue
        room, *words = line.split()
        order.append(room)
        part = "on"
        for word in words:
            if word in ("on", "under", "if"):
                part = word
            elif part == "on":
                rooms.setdefault(room, set()).add(word)
            elif part == "under":
                rooms.setdefault(word, set()).add(room)
        rooms.setdefault(room, set())
    return order, rooms


def below(rooms):
    """Each room's rooms below it: those it stands on, and all they stand on."""
    closed = {}

    def close(room):
        if room not in closed:
            closed[room] = set()
            for lower in rooms.get(room, ()):
                closed[room] |= {lower} | close(lower)
        return closed[room]

    for room in rooms:
        close(room)
    return closed


def misordered(order, rooms):
    """The rooms that stand on one no line before theirs names: the build would not know it yet."""
    return [f"tools/rooms.txt: {room} stands on {lower}, which no line before it names"
            for index, room in enumerate(order) for lower in sorted(rooms[room]) if lower not in order[:index]]


ROOT = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent).resolve()
ORDER, ROOMS = read_rooms(ROOT)
BELOW = below(ROOMS)
LAYERS = set(ORDER)
ON_TOP = {"bench", "fuzz", "tests/e2e"}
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
    root = ROOT
    crossings = misordered(ORDER, ROOMS)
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
