# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Maidenhead locators, geodesics and ADIF distances on locator-cli's exact core."""
import os
from typing import Literal, NamedTuple, Sequence, overload

import numpy as np
import numpy.typing as npt

__version__: str
MODELS: dict[str, tuple[str, ...]]

Errors = Literal["raise", "coerce"]
Model = Literal["wgs84", "iaru", "window"]
Unit = Literal["km", "mi", "nmi"]
Field = Literal["km", "mi", "nmi", "az", "baz", "lp_km", "lp_mi", "lp_nmi", "lp_az", "points"]
Coordinate = float | str
Coordinates = npt.ArrayLike
# A (lon, lat) pair of numbers or arrays, or a str (locator or position) or an array of str.
Point = tuple[npt.ArrayLike, npt.ArrayLike] | str | npt.ArrayLike

class Inverse(NamedTuple):
    """The fields asked for, of km, az, baz, lp_km, lp_az and points, in that order;
    in miles mi and lp_mi, in nautical miles nmi and lp_nmi in place of km and lp_km."""

    km: np.float64 | npt.NDArray[np.float64]
    mi: np.float64 | npt.NDArray[np.float64]
    nmi: np.float64 | npt.NDArray[np.float64]
    az: np.float64 | npt.NDArray[np.float64]
    baz: np.float64 | npt.NDArray[np.float64]
    lp_km: np.float64 | npt.NDArray[np.float64]
    lp_mi: np.float64 | npt.NDArray[np.float64]
    lp_nmi: np.float64 | npt.NDArray[np.float64]
    lp_az: np.float64 | npt.NDArray[np.float64]
    points: np.float64 | npt.NDArray[np.float64]

@overload
def encode(lon: Coordinate, lat: Coordinate, length: int = 6, exact: bool = False, errors: Errors = "raise") -> str: ...
@overload
def encode(
    lon: Coordinates, lat: Coordinates, length: int = 6, exact: bool = False, errors: Errors = "raise"
) -> npt.NDArray[np.str_]: ...
@overload
def decode(
    locator: str, point: Literal["sw", "centre"] = "sw", errors: Errors = "raise"
) -> tuple[np.float64, np.float64]: ...
@overload
def decode(
    locator: npt.ArrayLike, point: Literal["sw", "centre"] = "sw", errors: Errors = "raise"
) -> tuple[npt.NDArray[np.float64], npt.NDArray[np.float64]]: ...
def inverse(
    frm: Point,
    to: Point,
    model: Model = "wgs84",
    fields: Sequence[Field] | Field | None = None,
    unit: Unit = "km",
    errors: Errors = "raise",
) -> Inverse: ...
def fill_adif(
    src: str | os.PathLike[str],
    dst: str | os.PathLike[str],
    home: tuple[float, float] | str | None = None,
    overwrite: bool = False,
) -> dict[str, int | list[str]]: ...
