#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints each benchmark's median against the median of its floor from the same run.

    bench/ratios.py RESULTS.json...

RESULTS are Google Benchmark JSON files run with repetitions; a case and its
floor must come from the same file.
"""

import json
import sys

import goals

# What is measured, its benchmark, the benchmark of its floor, the goal, the unit shown.
# The codec has no goal: it runs the 80-bit steps as they are stated, with
# no faster second path beside them; its ratios are reported.
CASES = [
    ("GeoToLocator", "BM_GeoToLocator", "BM_GeoToLocatorFloor", None, "ns"),
    ("LocatorToLongitude + LocatorToLatitude", "BM_LocatorToCorner", "BM_LocatorToCornerFloor", None, "ns"),
    ("DistanceKm", "BM_DistanceKm", "BM_DistanceKmFloor", 1.3, "ns"),
    ("conversion with map redraw", "BM_LocatorConversionWithRedraw", "BM_LocatorConversionWithRedrawFloor", 1.3,
     "us"),
]
ALONE = [("rt::StrToFloat", "BM_StrToFloat", "ns")]
# The software extended type beside the x87's from the same run, and the
# limit one press of the window must stay below on the software type.
SOFT = [
    ("GeoToLocator", "BM_SoftGeoToLocator", "BM_NativeGeoToLocator", "ns"),
    ("LocatorToLongitude + LocatorToLatitude", "BM_SoftLocatorToCorner", "BM_NativeLocatorToCorner", "ns"),
    ("DistanceKm", "BM_SoftDistanceKm", "BM_NativeDistanceKm", "ns"),
    ("window press: conversion and distance", "BM_SoftWindowPress", "BM_NativeWindowPress", "us"),
]
PRESS = ("window press on the software type", "BM_SoftWindowPress", 1000, "us")
NANOSECONDS = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}


def medians(path):
    """Median real time in nanoseconds of every benchmark in one run."""
    with open(path) as results:
        benchmarks = json.load(results)["benchmarks"]
    return {entry["run_name"]: entry["real_time"] * NANOSECONDS[entry["time_unit"]]
            for entry in benchmarks if entry.get("aggregate_name") == "median"}


def without_goal(what, case, floor, _goal, unit):
    """One line: both medians and their ratio."""
    print(f"  {what:<40} {case:10.1f} {unit:<3} floor {floor:10.1f} {unit:<3} {case / floor:6.3f} x   (no goal)")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    runs = [medians(path) for path in sys.argv[1:]]
    print("benchmarks, medians, each case against its floor from the same run:")
    for what, case, floor, goal, unit in CASES:
        for run in runs:
            if case in run and floor in run:
                report = goals.report if goal else without_goal
                report(what, run[case] / NANOSECONDS[unit], run[floor] / NANOSECONDS[unit], goal, unit)
    for what, case, unit in ALONE:
        for run in runs:
            if case in run:
                print(f"  {what:<40} {run[case] / NANOSECONDS[unit]:10.1f} {unit}   (no goal)")
    for run in runs:
        if not all(soft in run and native in run for _, soft, native, _ in SOFT):
            continue
        print("the software extended type beside the x87's, medians from the same run:")
        for what, soft, native, unit in SOFT:
            scale = NANOSECONDS[unit]
            print(f"  {what:<40} {run[soft] / scale:10.1f} {unit:<3} x87   {run[native] / scale:10.1f} {unit:<3}"
                  f" {run[soft] / run[native]:6.1f} x")
        what, case, limit, unit = PRESS
        goals.report_below(what, run[case] / NANOSECONDS[unit], limit, unit)


if __name__ == "__main__":
    main()
