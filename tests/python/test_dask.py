# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Dask example on a dask.distributed LocalCluster of three worker
processes: a million rows through map_partitions, the CSV written the same
bytes as from one process."""
import os
import sys

import pytest

sys.path.insert(0, os.environ["LOCATOR_PYTHON_EXAMPLES"])
import dask_distances  # noqa: E402

dd = pytest.importorskip("dask.dataframe")
distributed = pytest.importorskip("dask.distributed")

ROWS = 1_000_000


def test_cluster_fills_the_bytes_of_one_process():
    frame = dask_distances.contacts(ROWS)
    one_process = dask_distances.csv_bytes(dask_distances.with_paths(frame))
    with distributed.LocalCluster(n_workers=3, threads_per_worker=1, dashboard_address=None) as cluster, \
            distributed.Client(cluster) as client:
        with distributed.get_task_stream(client) as tasks:
            result = dask_distances.filled(dd.from_pandas(frame, npartitions=12)).compute()
        # Every worker answered some partitions.
        assert len({task["worker"] for task in tasks.data}) == 3
    assert len(result) == ROWS
    assert dask_distances.csv_bytes(result) == one_process
    assert result["km"].notna().all() and result["lp_km"].notna().sum() >= ROWS - 10
