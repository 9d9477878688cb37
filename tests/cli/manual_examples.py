#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every example of the manual pages gives the output the page shows.

    manual_examples.py LOCATOR_CLI PAGE...

An example is a line "$ locator-cli ..." in an .EX block, and its output
the lines that follow it up to the next example or the end of the block.
Examples that read a file (a "<" in the line) stand for the reader's own
files and are only checked to run on an empty input.
"""

import os
import re
import shlex
import subprocess
import sys

ESCAPES = [(r"\fB", ""), (r"\fP", ""), (r"\fI", ""), (r"\-", "-"), (r"\(dq", '"'), (r"\(aq", "'"), (r"\(de", "°"),
           (r"\e", "\\")]


def plain(line):
    for escape, text in ESCAPES:
        line = line.replace(escape, text)
    return line


def examples(page):
    """(command line, expected output lines) of each example of the page."""
    found, block = [], None
    with open(page, encoding="utf-8") as source:
        for line in source:
            line = line.rstrip("\n")
            if line == ".EX":
                block = []
            elif line == ".EE":
                found.extend(block)
                block = None
            elif block is not None:
                line = plain(line)
                if line.startswith("$ "):
                    block.append((line[2:], []))
                elif block:
                    block[-1][1].append(line)
    return found


def run(cli, command):
    """The output of one example, the program's name leading to the build's program."""
    words = shlex.split(command.split("<")[0])
    if words[0] != "locator-cli":
        return None
    result = subprocess.run([cli] + words[1:], input="" if "<" in command else None, capture_output=True,
                            text=True, env=dict(os.environ, LC_ALL="C.UTF-8"), check=False)
    return result.returncode, result.stdout.splitlines(), result.stderr


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    cli, failures, checked = sys.argv[1], 0, 0
    for page in sys.argv[2:]:
        for command, expected in examples(page):
            outcome = run(cli, command)
            if outcome is None:
                continue
            status, output, errors = outcome
            checked += 1
            reads_file = re.search(r"<\S", command) is not None
            if status != 0 or (not reads_file and output != expected):
                failures += 1
                print(f"{os.path.basename(page)}: {command}\n  expected {expected}\n  got      {output}"
                      f" (exit status {status}) {errors}", file=sys.stderr)
    if checked == 0:
        sys.exit("no examples found")
    if failures:
        sys.exit(1)
    print(f"manual_examples: {checked} examples as shown")


if __name__ == "__main__":
    main()
