#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Threads change the time, never the answer: batch and adif give the bytes,
messages and status of -j 1 with -j 2 and -j 8, on a large mixed file of
good and bad lines and a log with bad records, compared line by line and
record by record, and at the edges of blocks made tiny for the test
(LOCATOR_CLI_TEST_BLOCK_BYTES): a line longer than a block, CR LF lines,
records in pieces, --strict stopping in a later block than the one being
written, files in turn, and a write that fails in the middle.

    threads_agree.py LOCATOR_CLI

The large batch has 1,000,000 lines, not the 10,000,000 of the issue: the
three runs of 10,000,000 take over a minute on a shared machine, and every
block boundary and refusal kind is already met a hundred times over.
"""
import os
import random
import signal
import subprocess
import sys
import tempfile

LINES = 1_000_000
RECORDS = 200_000
JOBS = (2, 8)
HOME = ["--home", "JO61EH"]


def run(program, arguments, given=None, path=None, block=None, stdout=subprocess.PIPE):
    environment = dict(os.environ)
    if block is not None:
        environment["LOCATOR_CLI_TEST_BLOCK_BYTES"] = str(block)
    command = [program, *arguments] + ([path] if path else [])
    done = subprocess.run(command, input=given, stdout=stdout, stderr=subprocess.PIPE, env=environment, check=False)
    return done.stdout, done.stderr, done.returncode


def mixed_lines(rng, count):
    """Good pairs of positions and locators, bad fields, empty lines, CR LF."""
    lines = []
    for _ in range(count):
        kind = rng.random()
        if kind < 0.04:
            lines.append(rng.choice(["XX99", "12.5", "1 2 3 4 5", "13,4 52 0 0", "91 0 0 0"]))
        elif kind < 0.05:
            lines.append("")
        elif kind < 0.5:
            lines.append(f"{rng.uniform(-180, 180):.5f} {rng.uniform(-90, 90):.5f} "
                         f"{rng.uniform(-180, 180):.5f} {rng.uniform(-90, 90):.5f}")
        else:
            lines.append(f"JO{rng.randrange(10)}{rng.randrange(10)}QM\tFN20XR" + ("\r" if kind > 0.95 else ""))
    return ("\n".join(lines) + "\n").encode()


def keyed_batch(given, result):
    """Each input line number with its record and its message."""
    records = result[0].split(b"\n")
    messages = {}
    for message in result[1].decode().splitlines():
        number = int(message.split(": line ")[1].split(":")[0])
        messages[number] = message
    inputs = given.split(b"\n")
    return {number: (inputs[number - 1], records[number - 1], messages.get(number))
            for number in range(1, len(records))}


def keyed_log(result):
    """Each record number with its message; the bytes and the summary."""
    messages, summary = {}, []
    for message in result[1].decode().splitlines():
        if message.startswith("locator-cli adif: record "):
            messages[int(message.split()[3])] = message
        else:
            summary.append(message)
    return messages, summary, result[0], result[2]


def first_difference(one, other):
    for key in sorted(set(one) | set(other)):
        if one.get(key) != other.get(key):
            return f"at {key}: {one.get(key)!r} against {other.get(key)!r}"
    return "nowhere by key, yet the bytes differ"


def compare(name, expected, got):
    if got == expected:
        return 0
    print(f"{name}: differs from -j 1 (status {got[2]} against {expected[2]}, "
          f"{len(got[0])} bytes against {len(expected[0])}, {len(got[1])} message bytes against {len(expected[1])})")
    return 1


def large_batch(program, rng):
    failures = 0
    given = mixed_lines(rng, LINES)
    with tempfile.NamedTemporaryFile(suffix=".txt") as file:
        file.write(given)
        file.flush()
        for arguments in (["batch", "dist"], ["batch", "dist", "-o", "csv", "-H"]):
            expected = run(program, arguments + ["-j", "1"], path=file.name)
            lines = expected[0].count(b"\n")
            if expected[2] != 1 or lines != LINES + ("-H" in arguments):
                failures += 1
                print(f"{arguments}: -j 1 gave status {expected[2]} and {lines} lines")
            for jobs in JOBS:
                got = run(program, arguments + ["-j", str(jobs)], path=file.name)
                differs = compare(f"{' '.join(arguments)} -j {jobs}", expected, got)
                failures += differs
                if differs and "-H" not in arguments:
                    print("  first keyed difference", first_difference(keyed_batch(given, expected), keyed_batch(given, got)))
        # Through a pipe, as a producer feeds it.
        got = run(program, ["batch", "dist", "-j", "8"], given=given)
        failures += compare("batch dist -j 8 on a pipe", run(program, ["batch", "dist", "-j", "1"], given=given), got)
    return failures


def log(rng, records, huge=False):
    parts = ["a log <ADIF_VER:5>3.1.4 <EOH>\r\n"]
    for number in range(records):
        grid = f"JO{rng.randrange(10)}{rng.randrange(10)}" + rng.choice(["", "QM", "qm45"])
        kind = rng.random()
        if kind < 0.03:
            parts.append(f"<CALL:4>DL1X<GRIDSQUARE:{len(grid)}>{grid}<BAD <EOR>\r\n")
        elif kind < 0.05:
            parts.append("<CALL:4>DL1X<GRIDSQUARE:3>XX9<EOR>\n")
        elif kind < 0.06:
            parts.append(f"<NAME:3>Jörg<GRIDSQUARE:{len(grid)}>{grid}<ANT_PATH:1>L<EOR>\n")
        elif huge and number == records // 2:
            parts.append(f"<COMMENT:{3 << 20}>" + "x<EOR>" * (1 << 19) + f"<GRIDSQUARE:4>JO62<EOR>\n")
        else:
            parts.append(f"<CALL:4>DL1X<GRIDSQUARE:{len(grid)}>{grid}<EOR>\n")
    parts.append("text after <CALL:3>AB")
    return "".join(parts).encode()


def large_log(program, rng):
    failures = 0
    given = log(rng, RECORDS, huge=True)
    expected = run(program, ["adif", *HOME, "-j", "1"], given=given)
    for jobs in JOBS:
        got = run(program, ["adif", *HOME, "-j", str(jobs)], given=given)
        if compare(f"adif -j {jobs}", expected, got):
            failures += 1
            keyed = (keyed_log(expected), keyed_log(got))
            print("  first keyed difference", first_difference(keyed[0][0], keyed[1][0]), keyed[1][1][:2])
    return failures


def edges(program, rng):
    """Each case against -j 1, with blocks of a few bytes."""
    long_line = b"13.4 52.52 " + b"0" * 200 + b" 1 2\n"
    too_long = b"1 2 3 4" + b" " * 70000 + b"\n"
    crlf = b"".join(f"JO6{n % 10}QM FN20XR\r\n".encode() for n in range(500)) + b"\r\r\n\r\n"
    strict = mixed_lines(random.Random(7), 2000).replace(b"XX99", b"JO62")
    strict = strict.replace(b"12.5\n", b"JO62\n").replace(b"91 0 0 0", b"9 0 0 0").replace(b"1 2 3 4 5", b"1 2 3 4")
    strict = strict.replace(b"13,4 52 0 0", b"13 52 0 0").replace(b"\n\n", b"\nJO62 JO63\n")
    strict = strict[:len(strict) * 3 // 4] + b"bad line\n" + strict[len(strict) * 3 // 4:]
    cases = [  # name, arguments, input, block sizes
        ("line_longer_than_a_block", ["batch", "dist"], long_line * 40 + b"JO62\n" + long_line, (1, 16, 300)),
        ("line_too_long_between_blocks", ["batch", "dist"], long_line * 3 + too_long + long_line, (1, 4096)),
        ("cr_lf_lines", ["batch", "dist", "-o", "jsonl"], crlf, (1, 2, 3, 13, 14, 15)),
        ("csv_header_skipped", ["batch", "dist", "-i", "csv", "-H"], b"a,b\r\nJO62,FN20\r\n" * 30, (1, 5)),
        ("strict_in_a_later_block", ["batch", "dist", "--strict"], strict, (64, 1000)),
        ("records_in_pieces", ["adif", *HOME], log(rng, 300, huge=True), (1, 7, 200)),
        ("bytes_before_a_header", ["adif", *HOME], b"\xef\xbb\xbfnotes <EOH>" + log(rng, 40), (1, 5)),
    ]
    failures = 0
    for name, arguments, given, blocks in cases:
        expected = run(program, arguments + ["-j", "1"], given=given)
        if name == "strict_in_a_later_block" and (expected[2], expected[1].count(b"\n")) != (1, 1):
            failures += 1
            print(f"{name}: the input is meant to hold one bad line, not {expected[1]!r}")
        for block in blocks:
            for jobs in JOBS:
                got = run(program, arguments + ["-j", str(jobs)], given=given, block=block)
                failures += compare(f"{name}, -j {jobs}, blocks of {block} bytes", expected, got)
    return failures


def several_files(program, rng):
    """Files in turn, one missing, standard input among them: each counts
    its own lines, and --strict stops in the second for all that follow."""
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        names = []
        for number in range(2):
            names.append(os.path.join(folder, f"part{number}"))
            with open(names[-1], "wb") as part:
                part.write(mixed_lines(rng, 3000))
        files = [names[0], os.path.join(folder, "missing"), "-", names[1]]
        given = mixed_lines(rng, 50)
        for arguments in (["batch", "dist"], ["batch", "dist", "--strict"]):
            expected = run(program, arguments + ["-j", "1"] + files, given=given)
            for jobs in JOBS:
                got = run(program, arguments + ["-j", str(jobs)] + files, given=given, block=50)
                failures += compare(f"{' '.join(arguments)} -j {jobs} over several files", expected, got)
    return failures


def write_failures(program):
    """To /dev/full and to a pipe closed in the middle, as with -j 1."""
    failures = 0
    given = b"13.4 52.52 JO62QM\n" * 200_000
    for arguments in (["batch", "dist"], ["adif", *HOME]):
        data = given if arguments[0] == "batch" else log(random.Random(3), 100_000)
        with open("/dev/full", "wb") as full:
            expected = run(program, arguments + ["-j", "1"], given=data, stdout=full)
            got = run(program, arguments + ["-j", "8"], given=data, stdout=full, block=100)
        if (got[1], got[2]) != (expected[1], expected[2]) or expected[2] != 1:
            failures += 1
            print(f"{arguments[0]} to /dev/full: status {got[2]}, {got[1][-300:]!r} against {expected[2]}, "
                  f"{expected[1][-300:]!r}")
        reader, writer = os.pipe()
        with tempfile.TemporaryFile() as file:
            file.write(data)
            file.seek(0)
            child = subprocess.Popen([program, *arguments, "-j", "8"], stdin=file, stdout=writer,
                                     stderr=subprocess.PIPE)
            os.close(writer)
            os.read(reader, 100_000)
            os.close(reader)  # in the middle of the answers
            errors = child.stderr.read()
            child.wait()
        if child.returncode != -signal.SIGPIPE or errors.count(b"locator-cli:") != 0:
            failures += 1
            print(f"{arguments[0]} to a pipe closed in the middle: status {child.returncode}, {errors[-300:]!r}")
    return failures


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    rng = random.Random(40)
    program = sys.argv[1]
    failures = edges(program, rng) + several_files(program, rng) + write_failures(program) + large_log(program, rng) + large_batch(program, rng)
    print(f"threads_agree: {failures} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
