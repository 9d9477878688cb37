#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A write that fails is told once, with status 1, and a closed pipe ends
the program quietly by SIGPIPE (141 in a shell), whatever amount of output
came before: for batch at sizes around each 64 KiB block (8-byte answers,
so that 8,192 of them end exactly at one), for adif, --help and --version.

    write_failures.py LOCATOR_CLI
"""
import os
import signal
import subprocess
import sys

FULL = "locator-cli: standard output: No space left on device\n"
BLOCK_LINES = 65536 // len("JO62QM\t\n")
ENCODE = "13.4 52.52\n"
RECORD = "<GRIDSQUARE:6>JO62AA<EOR>\n"

# name, arguments, standard input
CASES = [(f"batch_{n}_lines", ["batch", "encode"], ENCODE * n)
         for block in (1, 2) for n in (block * BLOCK_LINES - 1, block * BLOCK_LINES, block * BLOCK_LINES + 1)]
CASES += [("batch_one_line", ["batch", "encode"], ENCODE), ("single", ["encode", "13.4", "52.52"], ""),
          ("help", ["--help"], ""), ("help_after_command", ["adif", "-h"], ""), ("version", ["--version"], "")]
CASES += [(f"adif_{n}_records", ["adif", "--home", "JO61EH"], RECORD * n) for n in (1, 1500, 3000)]


def to_full(arguments, given):
    with open("/dev/full", "wb") as full:
        run = subprocess.run(arguments, input=given.encode(), stdout=full, stderr=subprocess.PIPE, check=False)
    return run.returncode, run.stderr.decode()


def to_closed_pipe(arguments, given):
    reader, writer = os.pipe()
    os.close(reader)
    child = subprocess.Popen(arguments, stdin=subprocess.PIPE, stdout=writer, stderr=subprocess.PIPE)
    os.close(writer)
    try:
        _, errors = child.communicate(given.encode())
    except BrokenPipeError:
        errors = child.stderr.read()
        child.wait()
    return child.returncode, errors.decode()


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    failures = 0
    for name, arguments, given in CASES:
        command = [sys.argv[1], *arguments]
        status, errors = to_full(command, given)
        if (status, errors) != (1, FULL):
            failures += 1
            print(f"{name} to /dev/full: status {status}, {errors[-300:]!r}")
        status, errors = to_closed_pipe(command, given)
        if status != -signal.SIGPIPE or errors.count("locator-cli:") != 0:
            failures += 1
            print(f"{name} to a closed pipe: status {status}, {errors[-300:]!r}")
    print(f"write_failures: {2 * len(CASES) - failures} of {2 * len(CASES)} cases pass")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
