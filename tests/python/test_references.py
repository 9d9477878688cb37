# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Arrays against independent references: python3-geographiclib's
geodesics on seeded random pairs, and the cells computed with fractions
(the rational cell of tests/cli/exact_cells.py)."""
import math
import os
import random
import sys
from fractions import Fraction

import numpy as np
import pytest
from geographiclib.geodesic import Geodesic

import locator

sys.path.insert(0, os.environ["LOCATOR_CLI_TESTS"])
import exact_cells  # noqa: E402  (the rational cell)

PAIRS = 3000


@pytest.fixture(scope="module")
def pairs():
    rng = np.random.default_rng(39)
    lon1, lon2 = rng.uniform(-180, 180, (2, PAIRS))
    lat1, lat2 = np.degrees(np.arcsin(rng.uniform(-1, 1, (2, PAIRS))))  # uniform on the sphere
    return lon1, lat1, lon2, lat2


def test_short_path_is_geographiclibs(pairs):
    lon1, lat1, lon2, lat2 = pairs
    got = locator.inverse((lon1, lat1), (lon2, lat2), fields=["km", "az", "baz"])
    for i in range(PAIRS):
        line = Geodesic.WGS84.Inverse(lat1[i], lon1[i], lat2[i], lon2[i])
        assert got.km[i] == pytest.approx(line["s12"] / 1000, rel=1e-12, abs=1e-9), i
        # 1e-9 degrees is about 0.1 mm along a path of the Earth's size.
        assert math.remainder(got.az[i] - line["azi1"], 360) == pytest.approx(0, abs=1e-9), i
        assert math.remainder(got.baz[i] - line["azi2"] - 180, 360) == pytest.approx(0, abs=1e-9), i
    assert np.all((got.az >= 0) & (got.az < 360) & (got.baz >= 0) & (got.baz < 360))


def test_long_path_leaves_the_other_way_and_ends_on_to(pairs):
    lon1, lat1, lon2, lat2 = pairs
    got = locator.inverse((lon1, lat1), (lon2, lat2))
    found = ~np.isnan(got.lp_km)
    assert found.sum() >= PAIRS - 2  # the series finds none for about two pairs in a million
    for i in np.flatnonzero(found):
        end = Geodesic.WGS84.Direct(lat1[i], lon1[i], got.lp_az[i], got.lp_km[i] * 1000)
        miss = Geodesic.WGS84.Inverse(end["lat2"], end["lon2"], lat2[i], lon2[i])["s12"]
        assert miss < 1e-3, i
        assert got.lp_km[i] > got.km[i] - 1e-9, i
        assert abs(math.remainder(got.lp_az[i] - got.az[i], 360)) > 90 or got.km[i] > 19000, i


def test_scalar_answers_are_the_array_elements(pairs):
    lon1, lat1, lon2, lat2 = pairs
    whole = locator.inverse((lon1[:20], lat1[:20]), (lon2[:20], lat2[:20]))
    for i in range(20):
        one = locator.inverse((lon1[i], lat1[i]), (lon2[i], lat2[i]))
        assert all(isinstance(value, np.float64) for value in one)
        assert one == tuple(field[i] for field in whole)


def test_shapes_broadcast_as_numpy_does():
    lons = np.linspace(-10, 10, 6).reshape(2, 3)
    got = locator.inverse("JO62QM", (lons, 50.0))
    assert got.km.shape == (2, 3)
    assert got.km[1, 2] == locator.inverse("JO62QM", (lons[1, 2], 50.0)).km
    assert locator.encode(lons, np.array([[40.0], [41.0]])).shape == (2, 3)
    assert locator.decode(np.array([["JO62", "JO"]]))[0].shape == (1, 2)
    assert locator.encode([], []).shape == (0,)


def cell_values():
    rng = random.Random(39)
    lons = [rng.uniform(-180, 180) for _ in range(4000)]
    lats = [rng.uniform(-90, 90) for _ in range(4000)]
    lons += exact_cells.edge_values(rng, 28800, 180, 180)
    lats += exact_cells.edge_values(rng, 57600, 90, 90)
    lons += [-180.0, 180.0, -0.0, 5e-324, math.nextafter(180, 0)]
    lats += [-90.0, 90.0, 0.0, -5e-324, math.nextafter(90, 0)]
    count = min(len(lons), len(lats))
    return np.array(lons[:count]), np.array(lats[:count])


@pytest.mark.parametrize("length", [2, 4, 6, 8, 10, 12])
def test_exact_cell_holds_the_exact_value(length):
    lons, lats = cell_values()
    got = locator.encode(lons, lats, length=length, exact=True)
    expected = [exact_cells.locator(lon, lat, length) for lon, lat in zip(lons.tolist(), lats.tolist())]
    assert got.tolist() == expected


# Cell sizes in degrees by length: longitude, latitude.
SIZES = {2: (Fraction(20), Fraction(10))}
for _length, _radix in zip((4, 6, 8, 10, 12), (10, 24, 10, 24, 10)):
    SIZES[_length] = (SIZES[_length - 2][0] / _radix, SIZES[_length - 2][1] / _radix)


@pytest.mark.parametrize("length", [2, 4, 6, 8, 10, 12])
def test_decoded_corner_and_centre_are_the_cells(length):
    lons, lats = cell_values()
    cells = locator.encode(lons[:500], lats[:500], length=length, exact=True)
    sw = locator.decode(cells)
    centre = locator.decode(cells, point="centre")
    width, height = SIZES[length]
    for i, cell in enumerate(cells.tolist()):
        corner = (Fraction(sw[0][i]), Fraction(sw[1][i]))
        # The corner is the double nearest the cell's edge, exact to 2^-40 of a degree.
        west = Fraction(math.floor((corner[0] + 180) / width + Fraction(1, 2))) * width - 180
        south = Fraction(math.floor((corner[1] + 90) / height + Fraction(1, 2))) * height - 90
        assert abs(corner[0] - west) < Fraction(1, 2**40) and abs(corner[1] - south) < Fraction(1, 2**40), cell
        assert abs(Fraction(centre[0][i]) - west - width / 2) < Fraction(1, 2**40), cell
        assert abs(Fraction(centre[1][i]) - south - height / 2) < Fraction(1, 2**40), cell
        assert locator.encode(float(west + width / 2), float(south + height / 2), length, exact=True) == cell
