#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Renders the window icon, a globe facing Europe and Africa.

Usage: render_icon.py TARGET [WVS_FILE]

Writes TARGET/ui/res/globe.png (32 x 32) and TARGET/ui/res/globe-128.png
(128 x 128) for the window, and TARGET/packaging/icons/globe-SIZE.png at
48, 64 and 256 pixels for the desktop: indexed PNGs sharing one palette of
at most 16 colours, with the corners transparent. TARGET/packaging/icons/
globe.svg is the same globe drawn with shapes: the disc, the land as runs
of a fine grid, and the rim.
"""

import math
import os
import struct
import sys
import zlib

import landmask
import wvs

CENTRE_LAT, CENTRE_LON = 20.0, 15.0
SIZES = {
    os.path.join("ui", "res", "globe.png"): 32,
    os.path.join("ui", "res", "globe-128.png"): 128,
    os.path.join("packaging", "icons", "globe-48.png"): 48,
    os.path.join("packaging", "icons", "globe-64.png"): 64,
    os.path.join("packaging", "icons", "globe-256.png"): 256,
}
SVG = os.path.join("packaging", "icons", "globe.svg")
# Grid cells across the scalable icon's land.
SVG_GRID = 256
# Samples per pixel along each axis.
SUPERSAMPLING = 8
# Disc radius and rim width, as fractions of the icon size.
RADIUS = 15.5 / 32
RIM = 1.0 / 32

SEA = (168, 228, 234)
LAND = (0, 128, 138)
RIM_COLOUR = (0, 78, 88)
# Land shares and opacities the palette offers; the rest is rounded to them.
MIXES = (0, 1 / 3, 2 / 3, 1)
RIM_OPACITIES = (1 / 3, 2 / 3, 1)

WORLD = landmask.LinearView(360, 180, 180, 1, 90, 1)


def blend(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def palette():
    """RGBA entries: transparent, sea-to-land mixes, rim over the disc and
    the rim's soft outer edge."""
    entries = [(0, 0, 0, 0)]
    entries += [blend(SEA, LAND, m) + (255,) for m in MIXES]
    entries += [blend(SEA, RIM_COLOUR, 0.5) + (255,), blend(LAND, RIM_COLOUR, 0.5) + (255,)]
    entries += [RIM_COLOUR + (255 * a,) for a in RIM_OPACITIES]
    return [tuple(round(v) for v in e) for e in entries]


def globe_position(u, v):
    """Latitude/longitude seen at (u, v) inside the unit disc (v up)."""
    z = math.sqrt(1 - u * u - v * v)
    sin0, cos0 = math.sin(math.radians(CENTRE_LAT)), math.cos(math.radians(CENTRE_LAT))
    lat = math.degrees(math.asin(max(-1.0, min(1.0, z * sin0 + v * cos0))))
    lon = CENTRE_LON + math.degrees(math.atan2(u, z * cos0 - v * sin0))
    return lat, (lon + 180) % 360 - 180


def pixel_colour(mask, size, col, row):
    """Averaged RGBA of one pixel: disc interior, rim ring, outside."""
    radius, rim = RADIUS * size, RIM * size
    total = [0.0, 0.0, 0.0, 0.0]
    n = SUPERSAMPLING
    for i in range(n):
        for j in range(n):
            x = col + (j + 0.5) / n - size / 2
            y = size / 2 - (row + (i + 0.5) / n)
            distance = math.hypot(x, y)
            if distance > radius:
                continue
            if distance > radius - rim:
                colour = RIM_COLOUR
            else:
                lat, lon = globe_position(x / radius, y / radius)
                colour = blend(SEA, LAND, mask.land_at(lat, lon))
            for k in range(3):
                total[k] += colour[k]
            total[3] += 1
    if not total[3]:
        return (0, 0, 0, 0)
    return tuple(t / total[3] for t in total[:3]) + (255 * total[3] / (n * n),)


def nearest(entries, rgba):
    def distance(entry):
        alpha = min(entry[3], rgba[3]) / 255
        colour = sum((a - b) ** 2 for a, b in zip(entry[:3], rgba[:3]))
        return colour * alpha + 4 * (entry[3] - rgba[3]) ** 2
    return min(range(len(entries)), key=lambda i: distance(entries[i]))


def render(mask, size, entries):
    return [[nearest(entries, pixel_colour(mask, size, c, r)) for c in range(size)]
            for r in range(size)]


def chunk(kind, body):
    return (struct.pack(">I", len(body)) + kind + body
            + struct.pack(">I", zlib.crc32(kind + body)))


def png_bytes(indices, entries):
    """4-bit indexed PNG; the tRNS chunk carries each entry's opacity."""
    size = len(indices)
    raw = bytearray()
    for line in indices:
        padded = line + [0] * (len(line) % 2)
        raw.append(0)
        raw += bytes(hi << 4 | lo for hi, lo in zip(padded[0::2], padded[1::2]))
    header = struct.pack(">IIBBBBB", size, size, 4, 3, 0, 0, 0)
    colours = b"".join(bytes(e[:3]) for e in entries)
    alphas = bytes(e[3] for e in entries)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", colours)
            + chunk(b"tRNS", alphas) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


def hex_colour(rgb):
    return "#" + "".join(f"{round(v):02x}" for v in rgb)


def land_runs(mask, grid):
    """Per grid row, the [start, end) columns whose centre lies on land."""
    radius = RADIUS * grid
    for row in range(grid):
        start = None
        for col in range(grid + 1):
            x, y = col + 0.5 - grid / 2, grid / 2 - (row + 0.5)
            land = False
            if col < grid and math.hypot(x, y) < radius:
                land = mask.land_at(*globe_position(x / radius, y / radius)) >= 0.5
            if land and start is None:
                start = col
            elif not land and start is not None:
                yield row, start, col
                start = None


def svg_text(mask):
    grid = SVG_GRID
    centre, radius, rim = grid / 2, RADIUS * grid, RIM * grid
    land = "".join(f"M{start} {row}h{end - start}v1h{start - end}z"
                   for row, start, end in land_runs(mask, grid))
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        "<!-- SPDX-FileCopyrightText: 2026 The Locator developers -->\n"
        "<!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n"
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{grid}" height="{grid}"'
        f' viewBox="0 0 {grid} {grid}">\n'
        f'<clipPath id="disc"><circle cx="{centre}" cy="{centre}" r="{radius - rim}"/></clipPath>\n'
        f'<circle cx="{centre}" cy="{centre}" r="{radius - rim}" fill="{hex_colour(SEA)}"/>\n'
        f'<path clip-path="url(#disc)" fill="{hex_colour(LAND)}" d="{land}"/>\n'
        f'<circle cx="{centre}" cy="{centre}" r="{radius - rim / 2}" fill="none"'
        f' stroke="{hex_colour(RIM_COLOUR)}" stroke-width="{rim}"/>\n'
        "</svg>\n")


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def main(argv):
    target, shoreline = wvs.target_and_shoreline(argv, __doc__)
    mask = landmask.build(shoreline, WORLD, wrap=True)
    entries = palette()
    for name, size in SIZES.items():
        write(os.path.join(target, name), png_bytes(render(mask, size, entries), entries))
    write(os.path.join(target, SVG), svg_text(mask).encode())


if __name__ == "__main__":
    main(sys.argv)
