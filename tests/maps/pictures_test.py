#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the committed map pictures: waters, the locator grid, colours.

Usage: pictures_test.py SOURCE_DIR
"""

import math
import os
import sys
import unittest

from bmp_reader import HEIGHT, WIDTH, Picture

SOURCE_DIR = "."
# The artwork's sea, land and borders; the black and the red marker.
SEA = (178, 212, 236)
LAND = (200, 216, 160)
BORDER = (165, 110, 155)
MARKERS = {"black": (0, 0, 0), "red": (255, 0, 0)}
# Nearest that an artwork colour may come to a marker's colour (RGB distance).
MARKER_CLEARANCE = 120


def picture(*path):
    return Picture.read(os.path.join(SOURCE_DIR, *path))


def chromaticity(rgb):
    total = sum(rgb)
    return tuple(v / total for v in rgb)


def is_water(rgb):
    """Nearer the sea's hue than the land's or a border's, whatever the shading."""
    hue = chromaticity(rgb)
    nearest = min((SEA, LAND, BORDER), key=lambda c: math.dist(hue, chromaticity(c)))
    return nearest == SEA


def brightness(rgb):
    return sum(rgb)


def line_rows(pic, column, rows):
    """The rows in which column is darker than both neighbours while they
    match each other: a vertical line through an even background."""
    return [r for r in rows
            if pic.pixel(column - 1, r) == pic.pixel(column + 1, r)
            and brightness(pic.pixel(column, r)) < brightness(pic.pixel(column - 1, r))]


def assert_line(test, found, beside):
    """Most of an even background shows the line; beside it, coasts and borders
    aside, nothing does."""
    test.assertGreater(len(found), 80)
    for lines in beside:
        test.assertLess(len(lines), 5, lines)


def line_columns(pic, row, columns):
    return [c for c in columns
            if pic.pixel(c, row - 1) == pic.pixel(c, row + 1)
            and brightness(pic.pixel(c, row)) < brightness(pic.pixel(c, row - 1))]


class WorldMapTest(unittest.TestCase):
    """One pixel per degree: position (lon, lat) lies in pixel (180 + lon, 90 - lat)."""

    def setUp(self):
        self.world = picture("maps", "world.bmp")

    def test_inland_waters_are_water(self):
        for name, column, row in (("Caspian Sea, 50° E 42° N", 230, 48),
                                  ("Lake Superior, 88° W 47.5° N", 92, 42),
                                  ("Lake Victoria, 33° E 1° S", 213, 91)):
            with self.subTest(name):
                self.assertTrue(is_water(self.world.pixel(column, row)), self.world.pixel(column, row))

    def test_land_and_open_sea(self):
        for name, column, row, water in (("Sahara, 15° E 25° N", 195, 65, False),
                                         ("Siberia, 100° E 65° N", 280, 25, False),
                                         ("Pacific, 150° W 5° S", 30, 95, True),
                                         ("Atlantic, 35° W 35° N", 145, 55, True)):
            with self.subTest(name):
                self.assertEqual(is_water(self.world.pixel(column, row)), water)

    def test_field_boundary_on_20_west_and_none_on_10_west(self):
        # 25° N to 45° N over the open Atlantic, apart from the 30° and 40° boundaries.
        rows = [r for r in range(45, 66) if r not in (50, 60)]
        self.assertEqual(line_rows(self.world, 160, rows), rows)
        self.assertEqual(line_rows(self.world, 170, rows), [])
        self.assertEqual(line_rows(self.world, 159, rows), [])
        self.assertEqual(line_rows(self.world, 161, rows), [])

    def test_field_boundary_on_30_north(self):
        # 50° W to 30° W over the open Atlantic, apart from the 40° boundary.
        columns = [c for c in range(130, 151) if c != 140]
        self.assertEqual(line_columns(self.world, 60, columns), columns)
        self.assertEqual(line_columns(self.world, 59, columns), [])
        self.assertEqual(line_columns(self.world, 61, columns), [])

    def test_start_up_picture_is_the_world_map(self):
        self.assertEqual(picture("ui", "res", "startmap.bmp").data, self.world.data)


class EuropeMapTest(unittest.TestCase):
    """Column 108 + T(6.4 lon), row 98 - T(7.2 (lat - 51)), cut toward zero."""

    def setUp(self):
        self.europe = picture("maps", "europa.bmp")

    def test_bodensee_is_water(self):
        # 9.4° E 47.6° N: 108 + 60.16, 98 + 24.48.
        self.assertTrue(is_water(self.europe.pixel(168, 122)), self.europe.pixel(168, 122))

    def test_square_boundaries_on_their_exact_columns(self):
        # 10° E: 6.4 × 10 = 64; 2° W: 6.4 × -2 = -12.8, cut to -12, not -13.
        for name, column in (("10° E", 172), ("2° W", 96)):
            with self.subTest(name):
                rows = range(1, HEIGHT - 1)
                assert_line(self, line_rows(self.europe, column, rows),
                            [line_rows(self.europe, c, rows) for c in (column - 1, column + 1)])

    def test_square_boundary_on_52_north_cut_toward_zero(self):
        # 7.2 × (52 - 51) = 7.2, cut to 7: row 91, although 52° N lies in row 90.
        columns = range(1, WIDTH - 1)
        assert_line(self, line_columns(self.europe, 91, columns),
                    [line_columns(self.europe, r, columns) for r in (90, 92)])

    def test_field_boundaries_stronger_than_square_boundaries(self):
        # Over the Bay of Biscay at 45.5° N (row 137): field boundary 0°
        # (column 108) and square boundary 4° W (6.4 × -4 = -25.6: column 83).
        sea, field, square = (self.europe.pixel(c, 137) for c in (90, 108, 83))
        self.assertLess(brightness(field), brightness(square))
        self.assertLess(brightness(square), brightness(sea))

    def test_field_corner_at_0_east_50_north(self):
        # Row 98 - T(-7.2) = 105; the columns 0° and 20° E are 108 and 236.
        rows, columns = range(1, HEIGHT - 1), range(1, WIDTH - 1)
        for column in (108, 236):
            with self.subTest(column=column):
                assert_line(self, line_rows(self.europe, column, rows),
                            [line_rows(self.europe, c, rows) for c in (column - 1, column + 1)])
        assert_line(self, line_columns(self.europe, 105, columns),
                    [line_columns(self.europe, r, columns) for r in (104, 106)])


class ArtworkColoursTest(unittest.TestCase):
    def test_no_colour_near_a_marker(self):
        for path in (("maps", "world.bmp"), ("maps", "europa.bmp")):
            colours = picture(*path).colours()
            for name, marker in MARKERS.items():
                with self.subTest(picture=path[-1], marker=name):
                    nearest = min(colours, key=lambda c, m=marker: math.dist(c, m))
                    self.assertGreaterEqual(math.dist(nearest, marker), MARKER_CLEARANCE, nearest)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        raise SystemExit(__doc__.strip())
    SOURCE_DIR = sys.argv.pop()
    unittest.main()
