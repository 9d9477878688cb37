# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Arrays of numbers and of locators against locator-cli batch on the same
values, written with repr: every answer the CLI's, for each model."""
import math
import os
import subprocess

import numpy as np
import pytest

import locator

CLI = os.environ["LOCATOR_CLI"]
COUNT = 2000


def batch(arguments, lines):
    run = subprocess.run([CLI, "batch", *arguments], input="".join(line + "\n" for line in lines),
                         capture_output=True, text=True, check=False)
    return [record.split("\t")[:-1] for record in run.stdout.splitlines()]


def equal(value, text):
    return math.isnan(value) if text == "" else float(text) == value  # "" is undetermined


@pytest.fixture(scope="module")
def values():
    rng = np.random.default_rng(3939)
    lon1, lon2 = rng.uniform(-180, 180, (2, COUNT))
    lat1, lat2 = rng.uniform(-90, 90, (2, COUNT))
    lon2[:10], lat2[:10] = lon1[:10], lat1[:10]  # identical points: bearings undetermined
    return lon1, lat1, lon2, lat2


@pytest.mark.parametrize("model", ["wgs84", "iaru", "window"])
def test_inverse_on_numbers_is_batch_dist(values, model):
    lon1, lat1, lon2, lat2 = values
    got = locator.inverse((lon1, lat1), (lon2, lat2), model=model)
    # tolist: floats, which repr writes as numbers (NumPy 2 writes np.float64(...))
    lines = [f"{a!r} {b!r} {c!r} {d!r}" for a, b, c, d in zip(*(array.tolist() for array in values))]
    for i, record in enumerate(batch(["dist", "--model", model], lines)):
        assert all(equal(field[i], text) for field, text in zip(got, record)), (i, record)


def test_inverse_on_locators_is_batch_dist(values):
    lon1, lat1, lon2, lat2 = values
    frm = locator.encode(lon1, lat1, length=8)
    to = locator.encode(lon2, lat2, length=4)
    got = locator.inverse(frm, to, model="iaru")
    for i, record in enumerate(batch(["dist", "--model", "iaru"], [f"{a} {b}" for a, b in zip(frm, to)])):
        assert all(equal(field[i], text) for field, text in zip(got, record)), (i, record)


@pytest.mark.parametrize("length, exact", [(6, False), (6, True), (10, False)])
def test_encode_and_decode_are_batchs(values, length, exact):
    lon1, lat1, _, _ = values
    got = locator.encode(lon1, lat1, length=length, exact=exact)
    texts = [f"{a!r} {b!r}" for a, b in zip(lon1.tolist(), lat1.tolist())]
    expected = batch(["encode", "-p", str(length)] + ["--exact"] * exact, texts)
    assert got.tolist() == [record[0] for record in expected]
    lon, lat = locator.decode(got, point="centre")
    expected = batch(["decode", "--point", "centre"], got.tolist())
    assert all(equal(lon[i], a) and equal(lat[i], b) for i, (a, b) in enumerate(expected))
