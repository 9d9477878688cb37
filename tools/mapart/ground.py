#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the ground of locator-cli's azimuthal maps from GSHHG, read through GMT.

Usage: ground.py TARGET

Writes TARGET/maps/ground-c.bin and TARGET/maps/ground-l.bin, GSHHG's crude
and low resolutions: the shorelines as closed polygons with their level
(1 land, 2 lake, 3 island in a lake, 4 pond on such an island) and the
national borders as lines.

GMT hands the shorelines out cut at the edges of its bins; the pieces are
joined again where one ends on the point where another begins (180° E and
180° W being one meridian). Each polygon is turned so that what it
encloses (land or water, by its level) lies on its left.

The format, little-endian throughout, is read by map/Ground.cpp:
    "LGND" 1        magic and version (5 bytes)
    varint q        the quantum, in 1e-7 degrees
    records until the end, each:
      u8 kind       1 to 4: a polygon of that level; 5: a border line
      varint n      its points, a polygon's last point not repeating its first
      n x (lon, lat) in quanta: the first as zigzag varints, the rest as
                    zigzag varint steps from the point before
"""

import os
import sys

import gshhg

# 0.001 degrees, about 111 m: a fifth of the low resolution's 5 km.
QUANTUM = 10000
RESOLUTIONS = ("c", "l")
BORDER_KIND = 5


def _segments(text):
    """(level, [(lon, lat), ...]) of GMT's multisegment dump; level 0 for borders."""
    segments = []
    for row in text.splitlines():
        if row.startswith(">"):
            level = int(row.rsplit(None, 1)[-1]) if "Level" in row else 0
            segments.append((level, []))
        elif row.strip():
            lon, lat = (float(v) for v in row.split())
            segments[-1][1].append((lon, lat))
    return [s for s in segments if len(s[1]) > 1]


def _quantised(point):
    lon, lat = point
    lon = -180.0 if lon == 180.0 else lon
    return round(lon * 1e7 / QUANTUM), round(lat * 1e7 / QUANTUM)


def _without_repeats(points):
    kept = []
    for p in points:
        if not kept or kept[-1] != p:
            kept.append(p)
    return kept


def _joined(segments):
    """Closed polygons, each [(lon, lat), ...] in quanta, with its level."""
    polygons, pieces = [], []
    for level, points in segments:
        q = _without_repeats([_quantised(p) for p in points])
        (polygons if q[0] == q[-1] else pieces).append((level, q))
    starts = {}
    for index, (level, q) in enumerate(pieces):
        starts.setdefault((level, q[0]), []).append(index)
    used = [False] * len(pieces)
    for index, (level, q) in enumerate(pieces):
        if used[index]:
            continue
        used[index] = True
        chain = list(q)
        while chain[-1] != chain[0]:
            following = [i for i in starts.get((level, chain[-1]), []) if not used[i]]
            if not following:
                raise ValueError(f"a shoreline of level {level} ends open at {chain[-1]}")
            used[following[0]] = True
            chain += pieces[following[0]][1][1:]
        polygons.append((level, chain))
    return [(level, q[:-1]) for level, q in polygons if len(set(q)) >= 3]


HALF_TURN = 180 * 10**7 // QUANTUM


def _short_step(step):
    """A step in longitude across 180° goes the short way round."""
    if step > HALF_TURN:
        return step - 2 * HALF_TURN
    if step < -HALF_TURN:
        return step + 2 * HALF_TURN
    return step


def _left_turning(ring):
    """The ring turned so that what it encloses lies on its left: counter-
    clockwise in longitude and latitude; a ring around a pole encloses the
    pole, going west round the south pole and east round the north one."""
    lons = [ring[0][0]]
    for a, b in zip(ring, ring[1:]):
        lons.append(lons[-1] + _short_step(b[0] - a[0]))
    travel = lons[-1] + _short_step(ring[0][0] - ring[-1][0]) - lons[0]
    if travel != 0:
        south = sum(lat for _, lat in ring) < 0
        keeps = (travel < 0) == south
    else:
        lats = [lat for _, lat in ring]
        area = sum(x0 * y1 - x1 * y0 for x0, y0, x1, y1 in
                   zip(lons, lats, lons[1:] + lons[:1], lats[1:] + lats[:1]))
        if area == 0:
            return None  # all on one line after quantisation: encloses nothing
        keeps = area > 0
    return ring if keeps else ring[::-1]


def _varint(value, out):
    while True:
        byte = value & 0x7F
        value >>= 7
        if value:
            out.append(byte | 0x80)
        else:
            out.append(byte)
            return


def _zigzag(value):
    return value * 2 if value >= 0 else -value * 2 - 1


def _record(kind, points, out):
    out.append(kind)
    _varint(len(points), out)
    previous = (0, 0)
    for lon, lat in points:
        _varint(_zigzag(_short_step(lon - previous[0])), out)
        _varint(_zigzag(lat - previous[1]), out)
        previous = (lon, lat)


def ground_bytes(resolution):
    shores = _segments(gshhg.coast_dump(resolution, ["-W"]).decode("ascii"))
    borders = _segments(gshhg.coast_dump(resolution, ["-N1"]).decode("ascii"))
    out = bytearray(b"LGND\x01")
    _varint(QUANTUM, out)
    polygons = sorted(_joined(shores), key=lambda lp: (lp[0], lp[1]))
    for level, ring in polygons:
        turned = _left_turning(ring)
        if turned is not None:
            _record(level, turned, out)
    for _, points in borders:
        line = _without_repeats([_quantised(p) for p in points])
        if len(line) > 1:
            _record(BORDER_KIND, line, out)
    return bytes(out)


def main(argv):
    if len(argv) != 2:
        raise SystemExit(__doc__.strip())
    folder = os.path.join(argv[1], "maps")
    os.makedirs(folder, exist_ok=True)
    for resolution in RESOLUTIONS:
        with open(os.path.join(folder, f"ground-{resolution}.bin"), "wb") as f:
            f.write(ground_bytes(resolution))


if __name__ == "__main__":
    main(sys.argv)
