# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""How every figure of the benchmarks is printed against its goal."""


def report(what, case, floor, goal, unit):
    """One line: both medians, their ratio, and whether it keeps its goal."""
    ratio = case / floor
    verdict = "ok" if ratio <= goal else "MISSED"
    print(f"  {what:<40} {case:10.1f} {unit:<3} floor {floor:10.1f} {unit:<3}"
          f" {ratio:6.3f} x   goal <= {goal:.2f} x   {verdict}")


def report_faster(what, case, peer, goal, unit):
    """One line: both rates, how many times the peer's the case reaches, and whether that keeps its goal."""
    ratio = case / peer
    verdict = "ok" if ratio >= goal else "MISSED"
    print(f"  {what:<40} {case:10.1f} {unit:<3} peer  {peer:10.1f} {unit:<3}"
          f" {ratio:6.3f} x   goal >= {goal:.2f} x   {verdict}")


def report_growth(what, case, floor, tolerance, unit):
    """One line: both values, how far the case lies above its floor, and whether that stays within the tolerance."""
    growth = case - floor
    verdict = "ok" if growth <= tolerance else "MISSED"
    print(f"  {what:<40} {case:10.0f} {unit:<3} floor {floor:10.0f} {unit:<3}"
          f" {growth:+6.0f} {unit}   goal <= {tolerance:+.0f} {unit}   {verdict}")


def report_below(what, case, limit, unit):
    """One line: the value against the limit it must stay below."""
    verdict = "ok" if case < limit else "MISSED"
    print(f"  {what:<40} {case:10.1f} {unit:<3} limit {limit:10.1f} {unit:<3}"
          f"                goal < limit   {verdict}")
