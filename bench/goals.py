# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""How every figure of the benchmarks is printed against its goal."""


def report(what, case, floor, goal, unit):
    """One line: both medians, their ratio, and whether it keeps its goal."""
    ratio = case / floor
    verdict = "ok" if ratio <= goal else "MISSED"
    print(f"  {what:<40} {case:10.1f} {unit:<3} floor {floor:10.1f} {unit:<3}"
          f" {ratio:6.3f} x   goal <= {goal:.2f} x   {verdict}")
