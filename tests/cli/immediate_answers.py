#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A batch answers each line as soon as it is complete: to a program that
writes one line and waits for its answer before the next (a coprocess),
and in a terminal, where one Ctrl-D at the start of a line ends the input,
and a last line without a newline ends with two: one ends the line, the
next the input, and a third is never needed.

    immediate_answers.py LOCATOR_CLI [OPTION]...

with the options after `batch decode` (the default -j takes every CPU the
test may use; -j 8 makes sure of threads). A missing answer is a failure
after WAIT seconds, never a hang.
"""
import os
import pty
import select
import subprocess
import sys
import termios

WAIT = 10
# request, answer (the south-west corners of the window's examples)
LINES = [("JO61EH", b"12.333333333333334\t51.291666666666664\t\n"), ("JO62QM", b"13.333333333333334\t52.5\t\n"),
         ("XX", b"\t\t'XX' is no locator: character 1 must be a letter A-R\n")]


def answer(descriptor):
    """One line from descriptor, or what came before WAIT seconds passed."""
    got = b""
    while not got.endswith(b"\n"):
        ready, _, _ = select.select([descriptor], [], [], WAIT)
        if not ready:
            break
        chunk = os.read(descriptor, 4096)
        if not chunk:
            break
        got += chunk
    return got


def coprocess(program):
    failures = 0
    child = subprocess.Popen(program, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL)
    for request, expected in LINES:
        child.stdin.write(request.encode() + b"\n")
        child.stdin.flush()
        got = answer(child.stdout.fileno())
        if got != expected:
            failures += 1
            print(f"coprocess: {request}: expected {expected!r}, got {got!r} within {WAIT} s")
    child.stdin.close()
    rest = child.stdout.read()
    status = child.wait(WAIT)
    if (rest, status) != (b"", 1):
        failures += 1
        print(f"coprocess: after the input ended, {rest!r} and status {status}")
    return failures


def in_terminal(program):
    """`batch decode` on a new terminal without echo, so that only the answers come back; its leader side."""
    leader, follower = pty.openpty()
    mode = termios.tcgetattr(follower)
    mode[3] &= ~termios.ECHO
    termios.tcsetattr(follower, termios.TCSANOW, mode)
    child = subprocess.Popen(program, stdin=follower, stdout=follower, stderr=subprocess.DEVNULL)
    os.close(follower)
    return leader, child


def status_within_wait(child):
    try:
        return child.wait(WAIT)
    except subprocess.TimeoutExpired:
        child.kill()
        return "still running"


def terminal(program):
    failures = 0
    leader, child = in_terminal(program)
    for request, expected in LINES[:2]:
        os.write(leader, request.encode() + b"\n")
        got = answer(leader).replace(b"\r\n", b"\n")  # the terminal's own line ends
        if got != expected:
            failures += 1
            print(f"terminal: {request}: expected {expected!r}, got {got!r} within {WAIT} s")
    os.write(leader, b"\x04")  # one Ctrl-D
    status = status_within_wait(child)
    if status != 0:
        failures += 1
        print(f"terminal: one Ctrl-D gives {status}, not the end with status 0")
    os.close(leader)
    return failures


def terminal_last_line_without_newline(program):
    leader, child = in_terminal(program)
    request, expected = LINES[0]
    os.write(leader, request.encode() + b"\x04")  # typed, then Ctrl-D: the line goes to the program
    os.write(leader, b"\x04")  # Ctrl-D on nothing: the end of the input
    got = answer(leader).replace(b"\r\n", b"\n")
    status = status_within_wait(child)
    os.close(leader)
    if (got, status) == (expected, 0):
        return 0
    print(f"terminal: {request}, Ctrl-D, Ctrl-D: expected {expected!r} and status 0, got {got!r} and {status}"
          f" within {WAIT} s (a third Ctrl-D must never be needed)")
    return 1


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    program = [sys.argv[1], "batch", "decode", *sys.argv[2:]]
    failures = coprocess(program) + terminal(program) + terminal_last_line_without_newline(program)
    print(f"immediate_answers: {failures} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
