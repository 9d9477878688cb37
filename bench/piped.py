# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs of a filter over files streamed in through a pipe from `cat`."""
import subprocess
import sys
import tempfile
import time


def run(command, files, measure=()):
    """Seconds of one run, output thrown away; a failed run ends the benchmark."""
    feeder = subprocess.Popen(["cat", *files], stdout=subprocess.PIPE)
    start = time.perf_counter()
    process = subprocess.run([*measure, *command], stdin=feeder.stdout, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL, check=False)
    elapsed = time.perf_counter() - start
    feeder.stdout.close()
    feeder.wait()
    if process.returncode != 0:
        sys.exit(f"{' '.join(command)} failed over {len(files)} files")
    return elapsed


def peak_kib(command, files):
    """Peak RSS in KiB of one run, as GNU time reports it: a child's maxrss
    also holds what its parent had before the exec, which for a child of a
    Python script would be the script."""
    with tempfile.NamedTemporaryFile("r") as report:
        run(command, files, ["/usr/bin/time", "-f", "%M", "-o", report.name])
        return int(report.read().split()[-1])
