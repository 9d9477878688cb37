#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Renders the program's map pictures from GSHHG, read through GMT.

Usage: render_maps.py TARGET

Writes TARGET/maps/world.bmp, TARGET/maps/europa.bmp and
TARGET/ui/res/startmap.bmp (360 x 180 pixels, 24-bit BMP each): land,
seas and lakes, national borders and the Maidenhead grid.
"""

import math
import os
import sys

import bmp
import font
import gshhg
import landmask
import locator_grid

LAND = (200, 216, 160)
SEA = (178, 212, 236)
# Mixed coast pixels are darkened a little so that outlines read at 1 px/degree.
COAST_SHADE = 0.22
BORDER = (165, 110, 155)
GRID = (60, 90, 140)
# Square boundaries much fainter than field boundaries.
SQUARE_STRENGTH = 0.14
LABEL = (45, 70, 115)
HALO = (246, 248, 250)
HALO_STRENGTH = 0.55
LABEL_SCALE = 2
# Free pixels kept between a label's halo and the field's boundaries.
LABEL_MARGIN = 2
# Land pixels a label may give up to stay one pixel nearer its field's centre.
LABEL_CENTRING = 0.05
# Samples per pixel along each axis.
FACTOR = 8


class MapStyle:
    """How a map is drawn; a regional map also shows the squares and names
    its fields."""

    def __init__(self, view, mapping, resolution, border_strength, field_strength, regional):
        self.view, self.mapping, self.resolution = view, mapping, resolution
        self.border_strength, self.field_strength = border_strength, field_strength
        self.regional = regional


# One pixel per degree, 180° W at the left, 90° N at the top; borders and
# fields faint, as small countries are a few pixels wide and fields 20.
WORLD = MapStyle(landmask.LinearView(360, 180, 180, 1, 90, 1), locator_grid.WORLD,
                 "l", border_strength=0.45, field_strength=0.3, regional=False)
# About 16.9° W … 39.4° E and 39.6° N … 64.6° N.
EUROPE = MapStyle(landmask.LinearView(360, 180, 108, 6.4, 98 + 7.2 * 51, 7.2),
                  locator_grid.EUROPE, "i", border_strength=0.8, field_strength=0.45,
                  regional=True)


def blend(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def coast_colour(share):
    colour = blend(SEA, LAND, share)
    shade = 1 - COAST_SHADE * 4 * share * (1 - share)
    return tuple(c * shade for c in colour)


def land_shares(samples, view):
    """Per-pixel share of land samples, 0.0 water … 1.0 land."""
    full = FACTOR * FACTOR
    shares = []
    for r in range(view.height):
        sums = [0] * view.width
        for row in samples[r * FACTOR:(r + 1) * FACTOR]:
            for c in range(view.width):
                sums[c] += sum(row[c * FACTOR:(c + 1) * FACTOR])
        shares.append([s / full for s in sums])
    return shares


def border_strengths(lines, samples, view):
    """Per-pixel weight of the borders, 0.0 … 1.0: the land samples the lines
    pass through, a full pixel's width of them counting fully.  Borders are
    left out over water so that lakes keep their colour."""
    height, width = len(samples), len(samples[0])
    hits = set()
    for line in lines:
        points = [tuple(v * FACTOR for v in view.pixel(lat, lon)) for lat, lon in line]
        for (x, y), (x1, y1) in zip(points, points[1:]):
            # Steps of at most one sample leave no gaps in the line.
            steps = max(1, math.ceil(max(abs(x1 - x), abs(y1 - y))))
            for i in range(steps + 1):
                px = math.floor(x + (x1 - x) * i / steps)
                py = math.floor(y + (y1 - y) * i / steps)
                if 0 <= px < width and 0 <= py < height and samples[py][px]:
                    hits.add((px, py))
    counts = [[0] * view.width for _ in range(view.height)]
    for px, py in hits:
        counts[py // FACTOR][px // FACTOR] += 1
    return [[min(1.0, n / FACTOR) for n in line] for line in counts]


def grid_strengths(style):
    """Per-pixel weight of the grid lines: fields, and on a regional map the
    fainter squares."""
    mapping = style.mapping
    weights = {}
    if style.regional:
        for c in locator_grid.columns(mapping, locator_grid.SQUARE_WIDTH):
            weights.update({(c, r): SQUARE_STRENGTH for r in range(mapping.height)})
        for r in locator_grid.rows(mapping, locator_grid.SQUARE_HEIGHT):
            weights.update({(c, r): SQUARE_STRENGTH for c in range(mapping.width)})
    for c in locator_grid.columns(mapping, locator_grid.FIELD_WIDTH):
        weights.update({(c, r): style.field_strength for r in range(mapping.height)})
    for r in locator_grid.rows(mapping, locator_grid.FIELD_HEIGHT):
        weights.update({(c, r): style.field_strength for c in range(mapping.width)})
    return weights


def label_place(name, field, shares):
    """Top-left corner of the label's halo where it covers least land, or
    None where the field is too small for it."""
    _, left, top, right, bottom = field
    box_width = font.text_width(name, LABEL_SCALE) + 2
    box_height = font.HEIGHT * LABEL_SCALE + 2
    xs = range(left + LABEL_MARGIN, right - LABEL_MARGIN - box_width + 2)
    ys = range(top + LABEL_MARGIN, bottom - LABEL_MARGIN - box_height + 2)
    if not xs or not ys:
        return None
    centre = ((left + right + 1 - box_width) / 2, (top + bottom + 1 - box_height) / 2)

    def cost(corner):
        x, y = corner
        land = sum(sum(line[x:x + box_width]) for line in shares[y:y + box_height])
        return land + LABEL_CENTRING * math.hypot(x - centre[0], y - centre[1]), y, x

    return min(((x, y) for y in ys for x in xs), key=cost)


def label_pixels(style, shares):
    """Colour weights of the field letters: (colour, strength) per pixel."""
    pixels = {}
    for field in locator_grid.fields(style.mapping):
        name = field[0]
        corner = label_place(name, field, shares)
        if corner is None:
            continue
        text = {(corner[0] + 1 + x, corner[1] + 1 + y)
                for x, y in font.text_pixels(name, LABEL_SCALE)}
        for x, y in text:
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    pixels.setdefault((x + dx, y + dy), (HALO, HALO_STRENGTH))
        pixels.update({p: (LABEL, 1.0) for p in text})
    return pixels


def render(style):
    view = style.view
    samples = gshhg.land_samples(view, FACTOR, style.resolution)
    shares = land_shares(samples, view)
    borders = border_strengths(gshhg.borders(view, style.resolution), samples, view)
    grid = grid_strengths(style)
    labels = label_pixels(style, shares) if style.regional else {}
    picture = []
    for r in range(view.height):
        pixels = []
        for c in range(view.width):
            colour = coast_colour(shares[r][c])
            colour = blend(colour, BORDER, borders[r][c] * style.border_strength)
            colour = blend(colour, GRID, grid.get((c, r), 0))
            if (c, r) in labels:
                colour = blend(colour, *labels[(c, r)])
            pixels.append(tuple(round(v) for v in colour))
        picture.append(pixels)
    return bmp.bmp_bytes(picture)


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def main(argv):
    if len(argv) != 2:
        raise SystemExit(__doc__.strip())
    target = argv[1]
    world = render(WORLD)
    write(os.path.join(target, "maps", "world.bmp"), world)
    write(os.path.join(target, "maps", "europa.bmp"), render(EUROPE))
    write(os.path.join(target, "ui", "res", "startmap.bmp"), world)


if __name__ == "__main__":
    main(sys.argv)
