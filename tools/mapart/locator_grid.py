# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Maidenhead grid on the program's two maps.

Every boundary goes on the pixel column or row on which the program puts a
marker for that longitude or latitude: the product is formed in double
precision and cut toward zero, exactly as the markers are placed, so a
cross drawn at a corner of the grid sits on that corner.
"""

FIELD_WIDTH, FIELD_HEIGHT = 20, 10
SQUARE_WIDTH, SQUARE_HEIGHT = 2, 1


class MarkerMapping:
    """Column and row of a marker: offset + T(scale * degrees).

    The Europe map subtracts its middle latitude before it scales.
    """

    def __init__(self, width, height, column0, column_scale, row0, row_scale, middle_lat):
        self.width, self.height = width, height
        self.column0, self.column_scale = column0, column_scale
        self.row0, self.row_scale, self.middle_lat = row0, row_scale, middle_lat

    def column(self, lon):
        return self.column0 + int(self.column_scale * lon)

    def row(self, lat):
        return self.row0 - int((lat - self.middle_lat) * self.row_scale)


WORLD = MarkerMapping(360, 180, 180, 1, 90, 1, 0)
EUROPE = MarkerMapping(360, 180, 108, 6.4, 98, 7.2, 51)


def _inner(values, limit):
    """The values that fall inside the picture, but not on its first pixel:
    the picture's own edge already shows that boundary."""
    return {v for v in values if 0 < v < limit}


def columns(mapping, step):
    return _inner((mapping.column(lon) for lon in range(-180, 181, step)), mapping.width)


def rows(mapping, step):
    return _inner((mapping.row(lat) for lat in range(-90, 91, step)), mapping.height)


def field_name(lat, lon):
    """The two letters of the field whose south-west corner is (lat, lon)."""
    return (chr(ord("A") + (lon + 180) // FIELD_WIDTH)
            + chr(ord("A") + (lat + 90) // FIELD_HEIGHT))


def fields(mapping):
    """Every field as (name, left, top, right, bottom): the picture's pixels
    strictly between its boundaries, cut to the picture."""
    for lat in range(-90, 90, FIELD_HEIGHT):
        for lon in range(-180, 180, FIELD_WIDTH):
            left = max(mapping.column(lon) + 1, 0)
            right = min(mapping.column(lon + FIELD_WIDTH) - 1, mapping.width - 1)
            top = max(mapping.row(lat + FIELD_HEIGHT) + 1, 0)
            bottom = min(mapping.row(lat) - 1, mapping.height - 1)
            if left <= right and top <= bottom:
                yield field_name(lat, lon), left, top, right, bottom
