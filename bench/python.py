#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Python module locator against its peers, each pair in the same run.

    bench/python.py BUILD_FOLDER [ROUNDS]

Run with Debian's python3, whose version's module the build holds. On
1,000,000 seeded random pairs, in ROUNDS rounds (3 unless told) of random
order, the medians give the pairs per second of:
- locator.inverse, fields km, az, baz, against python3-geographiclib's
  pure-Python Geodesic.WGS84.Inverse (the same three values; timed on the
  first 20,000 pairs, as a million would take minutes);
- the same against locator-cli batch dist -f km,az,baz on the same pairs,
  written with repr (the module's numbers are read from the same texts);
- the Dask example's map_partitions on a LocalCluster of 3 workers against
  the same function in this one process, all five fields (cluster start-up
  not counted);
- four threads on one array (a quarter each) against one thread.
"""
import concurrent.futures
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

import goals

BUILD = os.path.abspath(sys.argv[1])
ROUNDS = int(sys.argv[2]) if len(sys.argv) > 2 else 3
sys.path.insert(0, os.path.join(BUILD, "python", f"{sys.version_info.major}.{sys.version_info.minor}"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "python", "examples"))

import numpy as np  # noqa: E402
from geographiclib.geodesic import Geodesic  # noqa: E402

import dask_distances  # noqa: E402
import locator  # noqa: E402

PAIRS = 1_000_000
PEER_PAIRS = 20_000
SHORT = ["km", "az", "baz"]


def timed(work):
    start = time.perf_counter()
    work()
    return time.perf_counter() - start


def main():
    frame = dask_distances.contacts(PAIRS)
    lon1, lat1, lon2, lat2 = (frame[name].to_numpy() for name in ("lon1", "lat1", "lon2", "lat2"))
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as requests:
        for row in zip(lon1.tolist(), lat1.tolist(), lon2.tolist(), lat2.tolist()):
            requests.write("%r %r %r %r\n" % row)
    cli = [os.path.join(BUILD, "cli", "locator-cli"), "batch", "dist", "-f", "km,az,baz", requests.name]

    def module():
        locator.inverse((lon1, lat1), (lon2, lat2), fields=SHORT)

    def geographiclib():
        for i in range(PEER_PAIRS):
            Geodesic.WGS84.Inverse(lat1[i], lon1[i], lat2[i], lon2[i])

    def locator_cli():
        subprocess.run(cli, stdout=subprocess.DEVNULL, check=True)

    def one_thread():
        locator.inverse((lon1, lat1), (lon2, lat2))

    def four_threads():
        parts = np.array_split(np.arange(PAIRS), 4)
        with concurrent.futures.ThreadPoolExecutor(4) as pool:
            list(pool.map(lambda p: locator.inverse((lon1[p], lat1[p]), (lon2[p], lat2[p])), parts))

    def one_process():
        dask_distances.with_paths(frame)

    import dask.dataframe as dd
    from dask.distributed import Client, LocalCluster

    cluster = LocalCluster(n_workers=3, threads_per_worker=1, dashboard_address=None)
    client = Client(cluster)
    partitions = dd.from_pandas(frame, npartitions=12).persist()  # the data on the workers before the clock

    def three_workers():
        dask_distances.filled(partitions).compute()

    cases = {"module": (module, PAIRS), "geographiclib": (geographiclib, PEER_PAIRS), "cli": (locator_cli, PAIRS),
             "one_thread": (one_thread, PAIRS), "four_threads": (four_threads, PAIRS),
             "one_process": (one_process, PAIRS), "three_workers": (three_workers, PAIRS)}
    times = {name: [] for name in cases}
    rng = random.Random(39)
    print(f"  load before: {os.getloadavg()}")
    for _ in range(ROUNDS):
        order = list(cases)
        rng.shuffle(order)
        for name in order:
            work, count = cases[name]
            times[name].append(timed(work) / count)
    print(f"  load after:  {os.getloadavg()}")
    client.close()
    cluster.close()
    os.unlink(requests.name)
    rate = {name: 1 / statistics.median(values) / 1000 for name, values in times.items()}  # k pairs/s
    goals.report_faster("inverse km,az,baz vs geographiclib (Python)", rate["module"], rate["geographiclib"], 30, "k/s")
    goals.report("inverse vs locator-cli batch dist, us/pair", 1000 / rate["module"], 1000 / rate["cli"], 1.2, "us")
    print(f"  {'Dask, 3 workers vs one process':<40} {rate['three_workers']:10.1f} k/s peer  "
          f"{rate['one_process']:10.1f} k/s {rate['three_workers'] / rate['one_process']:6.3f} x   reported")
    print(f"  {'four threads vs one, one array':<40} {rate['four_threads']:10.1f} k/s peer  "
          f"{rate['one_thread']:10.1f} k/s {rate['four_threads'] / rate['one_thread']:6.3f} x   reported")
    return 0


if __name__ == "__main__":
    sys.exit(main())
