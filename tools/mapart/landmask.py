# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Land/sea rasters of linear latitude/longitude views, built from the WVS.

The shoreline is drawn at a multiple of the target resolution, the sea is
flood-filled from seeds in the oceans and everything the sea cannot reach
counts as land.  Averaging a block of samples then gives each target pixel
its share of land, which keeps the coasts smooth.
"""

import math
import re
from collections import Counter

LAND, SHORE, SEA = 0, 1, 2

# Open water in every ocean and in the seas that the shoreline nearly closes
# off (narrow straits vanish at a few kilometres per sample).
SEA_SEEDS = [
    (0, -140), (0, 170), (30, -40), (0, -25), (-20, 75), (88, 0),
    (-60, -60), (-60, 90), (-60, 170),
    (35, 18), (43, 34), (46, 36.5), (40.8, 28), (58, 20), (62, 20),
    (65.5, 38), (70, 40), (66, 0), (56, 3), (45, -12),
    (20, 38), (27, 51), (60, -85), (25, -90), (15, -75),
    (40, 135), (55, 150), (58, -175),
]

# Widest hole in the data that is still taken for a break in the shoreline
# (degrees); the WVS has a few, e.g. on the coast of West Antarctica.
MAX_GAP = 0.5
# Line ends are matched in whole arc seconds, the resolution of the data.
SECONDS_AROUND = 360 * 3600

_UNFILLED_RUN = re.compile(rb"\x00+")
_SHORE_BYTE = bytes([SHORE])


class LinearView:
    """Maps latitude/longitude linearly onto a width x height picture.

    Pixel x = x0 + sx * lon and y = y0 - sy * lat, measured from the
    picture's top-left corner, so pixel (c, r) covers x in [c, c + 1).
    """

    def __init__(self, width, height, x0, sx, y0, sy):
        self.width, self.height = width, height
        self.x0, self.sx, self.y0, self.sy = x0, sx, y0, sy

    def pixel(self, lat, lon):
        return self.x0 + self.sx * lon, self.y0 - self.sy * lat

    def position(self, x, y):
        return (self.y0 - y) / self.sy, (x - self.x0) / self.sx


class LandMask:
    """Supersampled land/sea raster of a view, extended by a margin.

    The margin lets seas that meet outside the picture connect; a mask
    that wraps around in longitude (the whole world) needs none.
    """

    def __init__(self, view, factor, margin=0, wrap=False):
        self.view, self.factor, self.margin, self.wrap = view, factor, margin, wrap
        self.width = (view.width + 2 * margin) * factor
        self.height = (view.height + 2 * margin) * factor
        self.rows = [bytearray(self.width) for _ in range(self.height)]

    def sample(self, lat, lon):
        x, y = self.view.pixel(lat, lon)
        return (x + self.margin) * self.factor, (y + self.margin) * self.factor

    def bounds(self):
        """Whole-degree box (south, north, west, east) covering the raster."""
        m = self.margin
        top, left = self.view.position(-m, -m)
        bottom, right = self.view.position(self.view.width + m, self.view.height + m)
        return (math.floor(bottom), math.ceil(top),
                math.floor(left), math.ceil(right))

    def draw_shoreline(self, shoreline):
        box = self.bounds()
        if self.wrap:
            box = box[0], box[1], -180, 180
        ends = LooseEnds(box)
        for line in shoreline.polylines(*box):
            ends.add(line)
            self._draw_line(line)
        for bridge in ends.bridges():
            self._draw_line(bridge)

    def _draw_line(self, line):
        points = [self.sample(lat, lon) for lat, lon in line]
        for start, end in zip(points, points[1:]):
            self._draw_segment(start, end)

    def _draw_segment(self, start, end):
        # Steps of at most one sample keep the line 8-connected, which a
        # 4-connected fill cannot slip through.
        (x, y), (x1, y1) = start, end
        steps = max(1, math.ceil(max(abs(x1 - x), abs(y1 - y))))
        dx, dy = (x1 - x) / steps, (y1 - y) / steps
        rows, width, height = self.rows, self.width, self.height
        for i in range(steps + 1):
            px, py = math.floor(x + i * dx), math.floor(y + i * dy)
            if self.wrap:
                px %= width
            if 0 <= px < width and 0 <= py < height:
                rows[py][px] = SHORE

    def fill_sea(self, seeds=SEA_SEEDS):
        stack = []
        for lat, lon in seeds:
            x, y = (math.floor(v) for v in self.sample(lat, lon))
            if self.wrap:
                x %= self.width
            if 0 <= x < self.width and 0 <= y < self.height:
                stack.append((x, y))
        while stack:
            x, y = stack.pop()
            if self.rows[y][x] == LAND:
                self._fill_run(x, y, stack)

    def _fill_run(self, x, y, stack):
        """Fills the unfilled run through (x, y), queueing touching runs."""
        row = self.rows[y]
        left = row.rfind(_SHORE_BYTE, 0, x) + 1
        right = row.find(_SHORE_BYTE, x)
        right = self.width if right < 0 else right
        row[left:right] = bytes([SEA]) * (right - left)
        if self.wrap and left == 0:
            stack.append((self.width - 1, y))
        if self.wrap and right == self.width:
            stack.append((0, y))
        for ny in (y - 1, y + 1):
            if 0 <= ny < self.height:
                for run in _UNFILLED_RUN.finditer(self.rows[ny], left, right):
                    stack.append((run.start(), ny))

    def land_at(self, lat, lon):
        """Land share of the single sample at a position: 1, ½ on the coast, 0."""
        x, y = self.sample(lat, lon)
        y = min(max(math.floor(y), 0), self.height - 1)
        x = math.floor(x) % self.width
        return (2 - self.rows[y][x]) / 2

    def land_share(self):
        """Rows of per-pixel land shares (0.0 sea … 1.0 land) for the view.

        A shore sample counts half, as the coast runs through it.
        """
        # Translation table: land 2, shore 1, sea 0.
        weights = bytes([2, 1, 0] + [0] * 253)
        f = self.factor
        full = 2 * f * f
        first = self.margin * f
        shares = []
        for r in range(self.view.height):
            sums = [0] * self.view.width
            for sub in range(first + r * f, first + (r + 1) * f):
                row = self.rows[sub].translate(weights)
                for c in range(self.view.width):
                    start = first + c * f
                    sums[c] += sum(row[start:start + f])
            shares.append([s / full for s in sums])
        return shares


class LooseEnds:
    """Finds breaks in the shoreline so that the sea cannot leak through.

    Neighbouring cells share the points where the shoreline crosses their
    border, so an end seen an odd number of times, away from the edge of
    the area read, is a break; such ends are joined in mutually nearest
    pairs.
    """

    def __init__(self, box):
        south, north, west, east = box
        self.edge_lats = {south * 3600, north * 3600}
        self.edge_lons = {(west * 3600) % SECONDS_AROUND, (east * 3600) % SECONDS_AROUND}
        self.seen = Counter()

    def add(self, line):
        for lat, lon in (line[0], line[-1]):
            self.seen[round(lat * 3600), round(lon * 3600) % SECONDS_AROUND] += 1

    def _loose(self):
        return [(lat / 3600, (lon / 3600 + 180) % 360 - 180)
                for (lat, lon), n in sorted(self.seen.items())
                if n % 2 and lat not in self.edge_lats and lon not in self.edge_lons]

    def bridges(self):
        ends = self._loose()
        if len(ends) < 2:
            return []
        nearest = {a: min((b for b in ends if b != a), key=lambda b: _distance(a, b))
                   for a in ends}
        return [[a, _unwrapped(a, b)] for a, b in nearest.items()
                if a < b and nearest[b] == a and _distance(a, b) <= MAX_GAP]


def _distance(a, b):
    dlon = abs(a[1] - b[1]) % 360
    dlon = min(dlon, 360 - dlon) * math.cos(math.radians(a[0]))
    return math.hypot(a[0] - b[0], dlon)


def _unwrapped(a, b):
    """b, moved by a full turn if that puts it next to a."""
    lon = b[1]
    while lon - a[1] > 180:
        lon -= 360
    while a[1] - lon > 180:
        lon += 360
    return b[0], lon


def build(shoreline, view, factor=8, margin=0, wrap=False):
    mask = LandMask(view, factor, margin, wrap)
    mask.draw_shoreline(shoreline)
    mask.fill_sea()
    return mask
