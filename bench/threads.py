#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""locator-cli on several threads against itself on one, in the same run:

    bench/threads.py BUILD_FOLDER [ROUNDS]

On the same 3 cores (taskset, the last 3 this process may use), medians of
ROUNDS (5 unless told) rounds in random order: `batch dist` (wgs84, all
fields) over 1,000,000 lines with -j 3 against -j 1 (goal: at least
2.7 x) and against GNU parallel --pipepart --keep-order running -j 1 on
each block (at least 1.3 x); `adif` over 1,000,000 records with -j 3
against -j 1 (at least 2.5 x). Unpinned, every core against -j 1 over
10,000,000 lines (at least 12 x): a million lines take every core a fifth
of a second, too short to time. The latency of one answer to a coprocess,
the default -j against -j 1, medians of 2000 alternating requests (at most
1.1 x), and the peak RSS of -j 8 over 10,000,000 lines against 1,000,000
(at most 1 MiB more). The machine is shared: the load stands beside each
group.
"""
import os
import random
import select
import statistics
import subprocess
import sys
import tempfile
import time

import adif_log
import goals
import piped

LINES = 1_000_000
COPIES = 10  # of the lines, for every core
SEED = 40
ANSWERS = 2000
MEMORY_ROUNDS = 3
GROWTH_KIB = 1024


def load():
    return "load {:.1f} {:.1f} {:.1f} on {} cores".format(*os.getloadavg(), os.cpu_count())


def positions(path):
    rng = random.Random(SEED)
    with open(path, "w") as out:
        for _ in range(LINES):
            out.write(f"{rng.uniform(-180, 180):.6f} {rng.uniform(-90, 90):.6f} "
                      f"{rng.uniform(-180, 180):.6f} {rng.uniform(-90, 90):.6f}\n")


def seconds(command, path):
    with open(path, "rb") as given:
        start = time.perf_counter()
        done = subprocess.run(command, stdin=given, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
        elapsed = time.perf_counter() - start
    if done.returncode != 0:
        sys.exit(f"{' '.join(command)} failed ({done.returncode})")
    return elapsed


def medians(subjects, rounds):
    """Median seconds of each (command, input) in rounds of random order."""
    times = {name: [] for name in subjects}
    order = list(subjects)
    shuffle = random.Random(SEED)
    for _ in range(rounds):
        shuffle.shuffle(order)
        for name in order:
            command, path = subjects[name]
            times[name].append(seconds(command, path) if isinstance(path, str) else piped.run(command, path))
    return {name: statistics.median(values) for name, values in times.items()}


def answer_latency(command, rounds):
    """Median seconds from writing one line to a running batch until its answer is back."""
    child = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    samples = []
    for number in range(rounds):
        start = time.perf_counter()
        child.stdin.write(f"JO6{number % 10}QM FN20XR\n".encode())
        child.stdin.flush()
        got = b""
        while not got.endswith(b"\n"):
            select.select([child.stdout], [], [], 10)
            got += os.read(child.stdout.fileno(), 4096)
        samples.append(time.perf_counter() - start)
    child.stdin.close()
    child.wait()
    return statistics.median(samples)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) == 3 else 5
    cli = os.path.join(build, "cli", "locator-cli")
    cores = sorted(os.sched_getaffinity(0))[-3:]
    pin = ["taskset", "-c", ",".join(map(str, cores))]
    dist = [cli, "batch", "dist"]
    with tempfile.TemporaryDirectory() as scratch:
        lines = os.path.join(scratch, "positions")
        positions(lines)
        many = os.path.join(scratch, "positions, copied")
        with open(many, "wb") as out:
            for _ in range(COPIES):
                with open(lines, "rb") as copy:
                    out.write(copy.read())
        header, records, _ = adif_log.generate(scratch)
        adif = [cli, "adif", "--home", adif_log.HOME]
        parallel = ["parallel", "--will-cite", "-j", "3", "--pipepart", "--keep-order", "-a", lines, *dist, "-j", "1"]
        subjects = {
            "-j 1": (pin + dist + ["-j", "1"], lines),
            "-j 3": (pin + dist + ["-j", "3"], lines),
            "parallel": (pin + parallel, os.devnull),
            "adif -j 1": (pin + adif + ["-j", "1"], [header, records]),
            "adif -j 3": (pin + adif + ["-j", "3"], [header, records]),
            "all cores": (dist, many),
            "all cores -j 1": (dist + ["-j", "1"], many),
        }
        print(f"before: {load()}")
        times = medians(subjects, rounds)
        print(f"after:  {load()}")
        print(f"on cores {cores}, medians of {rounds} rounds in random order, thousand lines or records/s:")
        answered = {name: LINES * (COPIES if subjects[name][1] == many else 1) for name in subjects}
        rate = {name: answered[name] / value / 1e3 for name, value in times.items()}
        goals.report_faster("batch dist -j 3 against -j 1", rate["-j 3"], rate["-j 1"], 2.7, "k/s")
        goals.report_faster("batch dist -j 3 against parallel --pipepart", rate["-j 3"], rate["parallel"], 1.3, "k/s")
        goals.report_faster("adif -j 3 against -j 1", rate["adif -j 3"], rate["adif -j 1"], 2.5, "k/s")
        print(f"unpinned, every core ({len(os.sched_getaffinity(0))}):")
        goals.report_faster("batch dist against -j 1", rate["all cores"], rate["all cores -j 1"], 12, "k/s")
        print(f"before: {load()}")
        latency = {"default": [], "-j 1": []}
        for _ in range(5):
            latency["default"].append(answer_latency(dist, ANSWERS // 5))
            latency["-j 1"].append(answer_latency(dist + ["-j", "1"], ANSWERS // 5))
        print(f"after:  {load()}")
        print(f"one answer to a coprocess, medians of {ANSWERS} requests each, alternating:")
        goals.report("default -j against -j 1", statistics.median(latency["default"]) * 1e6,
                     statistics.median(latency["-j 1"]) * 1e6, 1.1, "us")
        rss = {1: [], 10: []}
        for _ in range(MEMORY_ROUNDS):
            for copies in rss:
                rss[copies].append(piped.peak_kib(dist + ["-j", "8"], [lines] * copies))
        print(f"peak RSS of batch dist -j 8, medians of {MEMORY_ROUNDS} alternating runs ({load()}):")
        goals.report_growth(f"{10 * LINES:,} lines against {LINES:,}", statistics.median(rss[10]),
                            statistics.median(rss[1]), GROWTH_KIB, "KiB")


if __name__ == "__main__":
    main()
