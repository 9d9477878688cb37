# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Maidenhead locators, geodesics and ADIF distances on locator-cli's exact core.

Every function takes scalars or NumPy arrays (or anything array-like) and
answers as NumPy's functions do: scalars for scalars, arrays of the
broadcast shape for arrays. The loops run in C++ without the GIL, so
threads and Dask workers run side by side.

A position is a ``(lon, lat)`` pair of numbers (east and north positive,
degrees), or a string as locator-cli reads it: a locator (``"JO62QM"``)
or a position, with hemisphere letters in any order
(``"52°31'15\\"N 13°24'E"``, ``"13.4 52.52"``).

A bad element raises ValueError naming its index and locator-cli's message
for it; with ``errors="coerce"`` it gives NaN, or an empty string, instead.
Messages are German under a German locale, as locator-cli's are.
"""

import collections
import os

import numpy as np

from . import _locator

__all__ = ["encode", "decode", "inverse", "fill_adif", "MODELS", "__version__"]

__version__ = _locator.__version__

# Where the catalogues are: the installed ones, or a build tree's.
_locator.initialise(os.environ.get("LOCATOR_LOCALEDIR", _locator.LOCALE_FOLDER))

# Each unit's names of every field, as locator-cli's dist --unit names them.
_UNIT_FIELDS = {unit: tuple(names) for unit, names in _locator.DISTANCE_FIELDS.items()}

#: The fields each model gives, in order; locator-cli's ``dist`` has the same.
#: In another unit the distances are named after it (mi, lp_mi; nmi, lp_nmi).
MODELS = {
    "wgs84": _UNIT_FIELDS["km"][:5],
    "iaru": _UNIT_FIELDS["km"],
    "window": _UNIT_FIELDS["km"][:1],
}
_RESULTS = {}


def _choice(keyword, value, choices):
    """The value of a keyword that takes one of a few str, refused as locator-cli refuses an option's."""
    if not isinstance(value, str):
        raise TypeError(f"{keyword} must be a str, not {type(value).__name__}")
    if value not in choices:
        raise ValueError(_locator.none_of(keyword, value, ", ".join(choices)))
    return value


def _coerce(errors):
    return _choice("errors", errors, ("raise", "coerce")) == "coerce"


def _flat(values):
    """An array as the C++ side takes it: float64 for numbers, a list of str for texts."""
    if values.dtype.kind in "biuf":
        return np.ascontiguousarray(values, dtype=np.float64).ravel()
    if values.dtype.kind in "UO":
        return values.ravel().tolist()
    raise TypeError(f"expected numbers or str, got an array of {values.dtype}")


def _array(values):
    array = np.asarray(values)
    if array.dtype.kind == "S":
        raise TypeError("expected str, not bytes")
    return array


def _point_arrays(point):
    """The arrays of one end of a path: [texts] or [lon, lat]."""
    if isinstance(point, tuple) and len(point) == 2 and not any(isinstance(part, str) for part in point):
        pair = [_array(part) for part in point]
    else:
        array = _array(point)
        if array.dtype.kind in "UO":
            return [array], False
        if array.ndim == 0 or array.shape[0] != 2:
            raise TypeError("a position is a (lon, lat) pair of numbers or a str")
        pair = [array[0], array[1]]
    if any(part.dtype.kind not in "biuf" for part in pair):
        raise TypeError("a (lon, lat) pair holds numbers; a position as a str is one str")
    return pair, True


def _raise(refusal, shape):
    if refusal is None:
        return
    index, message = refusal
    where = np.unravel_index(index, shape) if len(shape) > 1 else (index,)
    text = str(where[0]) if len(where) == 1 else str(tuple(int(i) for i in where))
    raise ValueError(_locator.element_message(text, message))


def _shaped(values, shape):
    array = np.asarray(values).reshape(shape)
    return array[()] if shape == () else array


def encode(lon, lat, length=6, exact=False, errors="raise"):
    """The Maidenhead locator of each position.

    lon, lat: numbers, or texts as locator-cli reads one coordinate
    (``"12:30"``, ``"52°31'N"``; with letters the order is free).
    length: 2, 4, 6, 8, 10 or 12 characters. Up to 6 the window's rule holds
    (minutes rounded first) unless exact; beyond 6, or with exact, the cell
    that holds the exact value, an edge belonging to the cell north-east of it.
    Returns a str, or an array of str; "" for a refused element with
    errors="coerce".
    """
    if not isinstance(length, (int, np.integer)) or isinstance(length, bool):
        raise TypeError(f"length must be an int, not {type(length).__name__}")
    if length not in (2, 4, 6, 8, 10, 12):
        raise ValueError(_locator.none_of("length", str(length), "2, 4, 6, 8, 10, 12"))
    lons, lats = np.broadcast_arrays(_array(lon), _array(lat))
    locators, refusal = _locator.encode(_flat(lons), _flat(lats), int(length), bool(exact), _coerce(errors))
    _raise(refusal, lons.shape)
    return _shaped(np.array(locators, dtype=f"<U{length}"), lons.shape)


def decode(locator, point="sw", errors="raise"):
    """The south-west corner (point="sw") or centre (point="centre") of each locator's cell.

    locator: a str of 2 to 12 characters in either case, or an array of them.
    Returns (lon, lat): two floats, or two arrays; NaN for a refused
    element with errors="coerce".
    """
    _choice("point", point, ("sw", "centre"))
    locators = _array(locator)
    if locators.dtype.kind not in "UO":
        raise TypeError(f"a locator is a str, not {locators.dtype}")
    lon, lat, refusal = _locator.decode(_flat(locators), point == "centre", _coerce(errors))
    _raise(refusal, locators.shape)
    return _shaped(lon, locators.shape), _shaped(lat, locators.shape)


def _result_type(names):
    if names not in _RESULTS:
        _RESULTS[names] = collections.namedtuple("Inverse", names)
    return _RESULTS[names]


def _chosen(model, fields, unit):
    """The names of the fields asked for and their numbers in the unit's names."""
    count = len(MODELS[_choice("model", model, tuple(MODELS))])
    every = _UNIT_FIELDS[_choice("unit", unit, tuple(_UNIT_FIELDS))]
    names = _names(every[:count], fields)
    return names, [every.index(name) for name in names]


def _names(offered, fields):
    """The fields asked for, each checked against the offered ones."""
    if fields is None:
        return offered
    names = (fields,) if isinstance(fields, str) else tuple(fields)
    for number, name in enumerate(names):
        if not isinstance(name, str):
            raise TypeError(f"a field is named by a str, not {type(name).__name__}")
        if name not in offered:
            raise ValueError(_locator.unknown_field(name, ", ".join(offered)))
        if name in names[:number]:
            raise ValueError(_locator.field_twice(name))
    return names


def inverse(frm, to, model="wgs84", fields=None, unit="km", errors="raise"):
    """The paths from frm to to.

    frm, to: positions, (lon, lat) pairs of numbers or arrays of them, or
    str (locators or positions) or arrays of str; they broadcast together.
    model: "wgs84", geodesics on WGS84 by GeographicLib; "iaru", the IARU
    Region 1 contest sphere (111.2 km a degree), with the contact's points;
    "window", the window's whole kilometres, a locator counting as its
    south-west corner taken over into the fields.
    fields: names of MODELS[model] to give, in that order; all by default.
    The long path is computed only where lp_km or lp_az is asked for.
    unit: "km", "mi" (statute miles) or "nmi" (nautical miles) for the
    distances, as locator-cli's --unit: their fields are named after it,
    mi and lp_mi, nmi and lp_nmi, in place of km and lp_km.
    Returns a named tuple ``Inverse`` of floats or arrays: km, az (bearing
    at frm), baz (bearing at to back to frm), lp_km, lp_az (long path),
    points; NaN where locator-cli writes "undetermined" (bearings between
    identical or antipodal points) and, with errors="coerce", for a
    refused element.
    """
    names, numbers = _chosen(model, fields, unit)
    coerce = _coerce(errors)
    frm_arrays, frm_pair = _point_arrays(frm)
    to_arrays, to_pair = _point_arrays(to)
    broadcast = np.broadcast_arrays(*frm_arrays, *to_arrays)
    shape = broadcast[0].shape
    flat = [_flat(array) for array in broadcast]
    ends = []
    for pair in (frm_pair, to_pair):
        ends.append(tuple(flat[:2]) if pair else flat[0])
        flat = flat[2:] if pair else flat[1:]
    values, refusal = _locator.inverse(ends[0], ends[1], model, numbers, unit, coerce)
    _raise(refusal, shape)
    return _result_type(names)(*(_shaped(row, shape) for row in values))


def fill_adif(src, dst, home=None, overwrite=False):
    """locator-cli adif: copies the ADIF log src to dst, DISTANCE and ANT_AZ filled in.

    src, dst: file names (str or os.PathLike). As locator-cli writes OUT,
    dst is replaced only once written whole, and is left as it was where the
    fill fails; a device or FIFO is written in place.
    home: the logging station's position where a record has none, a
    (lon, lat) pair or a str as locator-cli's --home takes it.
    overwrite: replace DISTANCE and ANT_AZ already there.
    Returns the summary locator-cli prints, as a dict of counts (records,
    filled, left_alone and each reason), with "problems" the lines it
    writes for unreadable records. Raises OSError, with errno and the
    file's name, where a file fails, and ValueError where src and dst are
    the same file.
    """
    if home is not None and not isinstance(home, str):
        lon, lat = (float(value) for value in home)
        home = f"{lon!r} {lat!r}"
    return _locator.fill_adif(os.fspath(src), os.fspath(dst), home, bool(overwrite))
