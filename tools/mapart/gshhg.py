# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Land samples and country borders of a map view, taken from GSHHG through GMT.

GMT's own tools read the binned data: `grdlandmask` samples land and water
(lakes count as water, islands in lakes as land) and `coast -M` writes the
borders as plain text.  GMT runs in an empty scratch folder with a home of
its own, so no user's settings or history change what it writes.
"""

import os
import shutil
import subprocess
import tempfile


def available():
    """Whether GMT and its GSHHG data are installed."""
    if shutil.which("gmt") is None:
        return False
    try:
        _gmt(["coast", "-R0/1/0/1", "-Dl", "-W", "-M"])
    except (subprocess.CalledProcessError, OSError):
        return False
    return True


def _gmt(args):
    with tempfile.TemporaryDirectory() as scratch:
        env = dict(os.environ, HOME=scratch, GMT_USERDIR=scratch, GMT_TMPDIR=scratch)
        return subprocess.run(["gmt", *args], cwd=scratch, env=env, check=True,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE).stdout


def _region(view):
    north, west = view.position(0, 0)
    south, east = view.position(view.width, view.height)
    return f"-R{west!r}/{east!r}/{south!r}/{north!r}"


def land_samples(view, factor, resolution):
    """Rows, top first, of factor x factor samples per pixel: 1 land, 0 water.

    Each sample is taken at the centre of its part of the pixel.
    """
    width, height = view.width * factor, view.height * factor
    with tempfile.TemporaryDirectory() as scratch:
        grid = os.path.join(scratch, "land.nc")
        _gmt(["grdlandmask", _region(view), f"-I{width}+n/{height}+n", "-r",
              f"-D{resolution}", "-N0/1/0/1/0", f"-G{grid}"])
        data = _gmt(["grd2xyz", grid, "-ZTLc"])
    if len(data) != width * height:
        raise ValueError("GMT returned a land grid of the wrong size")
    return [data[r * width:(r + 1) * width] for r in range(height)]


def borders(view, resolution):
    """National borders inside the view as polylines of (lat, lon)."""
    text = _gmt(["coast", _region(view), f"-D{resolution}", "-N1", "-M",
                 "--FORMAT_FLOAT_OUT=%.10g", "--IO_SEGMENT_MARKER=>"]).decode("ascii")
    lines = []
    for row in text.splitlines():
        if row.startswith(">"):
            lines.append([])
        elif row.strip():
            lon, lat = (float(v) for v in row.split())
            lines[-1].append((lat, lon))
    return [line for line in lines if len(line) > 1]


def coast_dump(resolution, what):
    """GMT's multisegment text of the whole world's shorelines (-W) or
    national borders (-N1), cut at the edges of GMT's bins."""
    return _gmt(["coast", "-Rd", f"-D{resolution}", *what, "-M",
                 "--FORMAT_FLOAT_OUT=%.10g", "--IO_SEGMENT_MARKER=>"])
