#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every value column of `batch dist` reads as a number or as nothing, as a
reader of numbers such as pandas takes a CSV: an undetermined value is an
empty field, where JSON has null, and the three formats say the same.

    numeric_columns.py LOCATOR_CLI

The lines: an ordinary pair, identical points (no bearing, no long path),
and a refused line, whose values are all empty.
"""
import csv
import io
import json
import subprocess
import sys

LINES = "JO61EH JO62AA\nJO61EH 12.375 51.3125\nJO6 JO62\n"
# Of each line, the fields that have no value.
EMPTY = [set(), {"az", "baz", "lp_km", "lp_az"}, {"km", "az", "baz", "lp_km", "lp_az", "points"}]


def output(program, model, form):
    run = subprocess.run([program, "batch", "dist", "--model", model, "-H", "-o", form], input=LINES,
                         capture_output=True, text=True, check=False)
    if run.returncode != 1:  # the refused line
        sys.exit(f"{model} {form}: status {run.returncode}: {run.stderr}")
    return run.stdout


def number(text):
    """A value as a reader of numbers takes it: a float, or None for an empty field."""
    return None if text == "" else float(text)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    failures = []
    for model in ("wgs84", "iaru"):
        tables = {form: list(csv.DictReader(io.StringIO(output(sys.argv[1], model, form)),
                                            delimiter="\t" if form == "tsv" else ","))
                  for form in ("csv", "tsv")}
        records = [json.loads(line) for line in output(sys.argv[1], model, "jsonl").splitlines()]
        for number_of_line, (row, tsv_row, record, empty) in enumerate(zip(tables["csv"], tables["tsv"], records,
                                                                           EMPTY)):
            line = f"{model} line {number_of_line + 1}"
            values = {name: text for name, text in row.items() if name != "error"}
            if empty & set(values) != {name for name, text in values.items() if text == ""}:
                failures.append(f"{line}: empty fields {values}")
            try:
                numbers = {name: number(text) for name, text in values.items()}
            except ValueError as error:
                failures.append(f"{line}: a column does not read as a number: {error}")
                continue
            if tsv_row != row:
                failures.append(f"{line}: tsv {tsv_row}, csv {row}")
            if "error" not in record and record != numbers:
                failures.append(f"{line}: jsonl {record}, csv {numbers}")
            if ("error" in record) != (row["error"] != ""):
                failures.append(f"{line}: jsonl {record}, csv error '{row['error']}'")
    for failure in failures:
        print(failure)
    print(f"numeric_columns: {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
