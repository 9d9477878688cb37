#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Distances and bearings for millions of contacts with Dask.

    dask_distances.py [--rows N] [--partitions P] [--workers W | --scheduler ADDRESS] [--out FILE.csv]

Fills km, az, baz, lp_km and lp_az into a Dask dataframe of contacts
(lon1, lat1 the logging station, lon2, lat2 the contacted one) through
map_partitions: each partition is one call of locator.inverse on its
columns, which runs in C++ without the GIL. Without --scheduler it starts a
dask.distributed LocalCluster of W worker processes on this machine; with
--scheduler it runs on the cluster whose scheduler listens there (started
with `dask scheduler` and `dask worker ADDRESS` on each machine, every one
with python3-locator installed). The answers are the same bytes on one
process or many: each row's values come from the same code, and the CSV is
written in the rows' order.
"""
import argparse
import sys

import numpy as np
import pandas as pd

import locator

FIELDS = locator.MODELS["wgs84"]


def contacts(rows, seed=39):
    """A frame of `rows` random contacts, uniform on the sphere, the same for the same seed."""
    rng = np.random.default_rng(seed)
    lon1, lon2 = rng.uniform(-180, 180, (2, rows))
    lat1, lat2 = np.degrees(np.arcsin(rng.uniform(-1, 1, (2, rows))))
    return pd.DataFrame({"lon1": lon1, "lat1": lat1, "lon2": lon2, "lat2": lat2})


def with_paths(frame):
    """The frame with the paths of its rows; NaN where a row is refused or a bearing undetermined."""
    paths = locator.inverse((frame["lon1"].to_numpy(), frame["lat1"].to_numpy()),
                            (frame["lon2"].to_numpy(), frame["lat2"].to_numpy()), errors="coerce")
    return frame.assign(**paths._asdict())


def filled(frame):
    """with_paths on every partition of a Dask dataframe, lazily."""
    meta = frame._meta.assign(**{name: np.float64() for name in FIELDS})
    return frame.map_partitions(with_paths, meta=meta)


def csv_bytes(frame):
    """A pandas frame as the CSV written: every double in its shortest form that reads back to it."""
    return frame.to_csv(index=False, float_format=None).encode()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--rows", type=int, default=2_000_000)
    parser.add_argument("--partitions", type=int, default=24)
    parser.add_argument("--workers", type=int, default=3)
    parser.add_argument("--scheduler", help="address of a running scheduler, e.g. tcp://10.0.0.1:8786")
    parser.add_argument("--out", default="distances.csv")
    arguments = parser.parse_args()

    import dask.dataframe as dd
    from dask.distributed import Client, LocalCluster

    cluster = None if arguments.scheduler else LocalCluster(n_workers=arguments.workers, threads_per_worker=1)
    with Client(arguments.scheduler or cluster):
        frame = dd.from_pandas(contacts(arguments.rows), npartitions=arguments.partitions)
        result = filled(frame).compute()
    if cluster:
        cluster.close()
    with open(arguments.out, "wb") as out:
        out.write(csv_bytes(result))
    print(f"{len(result)} rows, {int(result['km'].isna().sum())} refused, into {arguments.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
