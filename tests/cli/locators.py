# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Random locators and their exact cell centres, for the agreement tests."""
from fractions import Fraction

RADIX = [18, 10, 24, 10, 24]
FIRST = "A0A0A"


def random_locator(rng):
    length = rng.choice((2, 4, 6, 6, 8, 10))
    return "".join(chr(ord(FIRST[i // 2]) + rng.randrange(RADIX[i // 2])) for i in range(length))


def centre(locator):
    """The middle of the locator's cell as (lon, lat) doubles, rounded once."""
    lon, lat = Fraction(-180), Fraction(-90)
    width, height = Fraction(360), Fraction(180)
    for pair in range(len(locator) // 2):
        width /= RADIX[pair]
        height /= RADIX[pair]
        lon += (ord(locator[2 * pair]) - ord(FIRST[pair])) * width
        lat += (ord(locator[2 * pair + 1]) - ord(FIRST[pair])) * height
    return float(lon + width / 2), float(lat + height / 2)
