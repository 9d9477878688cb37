#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Renders the program's map pictures from the World Vector Shoreline.

Usage: render_maps.py TARGET [WVS_FILE]

Writes TARGET/maps/world.bmp, TARGET/maps/europa.bmp and
TARGET/ui/res/startmap.bmp (360 x 180 pixels, 24-bit BMP each).
"""

import math
import os
import struct
import sys

import landmask
import wvs

LAND = (200, 216, 160)
SEA = (178, 212, 236)
# Mixed coast pixels are darkened a little so that outlines read at 1 px/degree.
COAST_SHADE = 0.22
GRID = (96, 120, 150)
GRID_STRENGTH = 0.12

# One pixel per degree, 180° W at the left, 90° N at the top.
WORLD = landmask.LinearView(360, 180, 180, 1, 90, 1)
# About 16.9° W … 39.4° E and 39.6° N … 64.6° N.
EUROPE = landmask.LinearView(360, 180, 108, 6.4, 98 + 7.2 * 51, 7.2)
# Enough room around Europe for the seas to meet their neighbours.
EUROPE_MARGIN = 48


def blend(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def coast_colour(share):
    colour = blend(SEA, LAND, share)
    shade = 1 - COAST_SHADE * 4 * share * (1 - share)
    return tuple(c * shade for c in colour)


def grid_lines(view, step):
    """Columns and rows of the pixels the step-degree grid lines fall in."""
    lons = range(-180, 180, step)
    lats = range(-90 + step, 90, step)
    cols = {math.floor(view.pixel(0, lon)[0]) for lon in lons}
    rows = {math.floor(view.pixel(lat, 0)[1]) for lat in lats}
    return ({c for c in cols if 0 <= c < view.width},
            {r for r in rows if 0 <= r < view.height})


def paint(view, shares, grid_step):
    cols, rows = grid_lines(view, grid_step)
    picture = []
    for r, line in enumerate(shares):
        pixels = []
        for c, share in enumerate(line):
            colour = coast_colour(share)
            if r in rows or c in cols:
                colour = blend(colour, GRID, GRID_STRENGTH)
            pixels.append(tuple(round(v) for v in colour))
        picture.append(pixels)
    return picture


def bmp_bytes(picture):
    """24-bit uncompressed BMP, rows stored bottom-up and padded to 4 bytes."""
    height, width = len(picture), len(picture[0])
    stride = (width * 3 + 3) // 4 * 4
    body = bytearray()
    for line in reversed(picture):
        row = bytearray()
        for red, green, blue in line:
            row += bytes((blue, green, red))
        body += row + bytes(stride - len(row))
    header_size = 14 + 40
    file_header = struct.pack("<2sIHHI", b"BM", header_size + len(body), 0, 0, header_size)
    info_header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0,
                              len(body), 2835, 2835, 0, 0)
    return file_header + info_header + bytes(body)


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def main(argv):
    target, shoreline = wvs.target_and_shoreline(argv, __doc__)

    world_mask = landmask.build(shoreline, WORLD, wrap=True)
    world = bmp_bytes(paint(WORLD, world_mask.land_share(), 10))
    europe_mask = landmask.build(shoreline, EUROPE, margin=EUROPE_MARGIN)
    europe = bmp_bytes(paint(EUROPE, europe_mask.land_share(), 5))

    write(os.path.join(target, "maps", "world.bmp"), world)
    write(os.path.join(target, "maps", "europa.bmp"), europe)
    write(os.path.join(target, "ui", "res", "startmap.bmp"), world)


if __name__ == "__main__":
    main(sys.argv)
