# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""locator-cli's end-to-end table replayed through the module: every value
and every message of an encode, decode or dist request equal to the CLI's.

Rows of options the module has no counterpart for (another notation,
another output format, degrees and minutes out, usage errors of the
command line) and requests that are not UTF-8 are left to the CLI's own
test; test_replayed_rows_cover_the_table pins how many rows are replayed.
"""
import math
import os
import platform
import sys

import pytest

import locator

sys.path.insert(0, os.environ["LOCATOR_CLI_TESTS"])
import end_to_end  # noqa: E402  (the table, from the CLI's tests)

NOT_HERE = {"--lat-first", "--comma", "--dm", "-i", "-o", "-H", "--header", "--skip-header"}
SPLIT_OPTIONS = {"-p": "length", "--precision": "precision", "--point": "point", "--model": "model",
                 "-f": "fields", "--fields": "fields", "--from": "from", "--unit": "unit"}
FLAGS = {"--exact": "exact", "--strict": "strict"}


def options_and_fields(arguments):
    """The row's options by name and its request texts, or None for a row the module has no counterpart for."""
    options = {}
    rest = list(arguments)
    texts = []
    while rest:
        word = rest.pop(0)
        name, equals, value = word.partition("=")
        if word == "--":
            texts += rest
            break
        if name in NOT_HERE or word in ("-h", "--help", "-v", "--version"):
            return None
        if name in FLAGS:
            options[FLAGS[name]] = True
        elif name in SPLIT_OPTIONS:
            options[SPLIT_OPTIONS[name]] = value if equals else rest.pop(0)
        elif word.startswith("-p") and len(word) > 2:
            options["length"] = word[2:]
        else:
            texts.append(word)
    return options, texts


def as_text(table_text):
    """The table's byte string as Python text, or None where it is no UTF-8."""
    try:
        return table_text.encode("latin-1").decode("utf-8")
    except UnicodeDecodeError:
        return None


def is_locator_field(field):
    return len(field) >= 2 and field[0].isascii() and field[0].isalpha() and field[1].isascii() and \
        field[1].isalpha() and field.lower() not in ("nan", "inf", "infinity")


def points(fields):
    """The point texts of a dist request, each a locator or two coordinates; None where they do not pair up."""
    found = []
    while fields:
        if is_locator_field(fields[0]):
            found.append(fields.pop(0))
        elif len(fields) >= 2:
            found.append(f"{fields.pop(0)} {fields.pop(0)}")
        else:
            return None
    return found


def answer(command, options, fields):
    """The module's answer to one request as a list of floats or str, or None where it has no counterpart."""
    if command == "encode" and len(fields) == 2:
        return [locator.encode(*fields, length=int(options.get("length", 6)), exact=options.get("exact", False))]
    if command == "decode" and len(fields) == 1:
        return list(locator.decode(fields[0], point=options.get("point", "sw")))
    if command == "dist":
        ends = points(list(fields))
        if ends is None:
            return None
        if "from" in options:
            ends = [options["from"]] + ends
        if len(ends) != 2:
            return None
        chosen = options["fields"].split(",") if "fields" in options else None
        return list(locator.inverse(*ends, model=options.get("model", "wgs84"), fields=chosen,
                                    unit=options.get("unit", "km")))
    return None


def same(value, text, precision):
    """Whether the module's value is the one the CLI writes as text; points are whole numbers at any precision."""
    if text == "":  # undetermined
        return isinstance(value, float) and math.isnan(value)
    if isinstance(value, str):
        return value == text
    if precision is not None and "." in text:
        return f"{value:.{precision}f}" == text
    return float(text) == value


def requests(name, arguments, given, stdout, stderr, status):
    """(command, options, fields, expected values or None, expected message or None) for each replayed request."""
    if status == 2 or stdout == "HELP" or not arguments:
        return
    batch = arguments[0] == "batch"
    parsed = options_and_fields(arguments[2:] if batch else arguments[1:])
    if parsed is None:
        return
    options, texts = parsed
    command = arguments[1] if batch else arguments[0]
    if batch and texts:
        return  # files in a folder of their own
    lines = given.replace("\r\n", "\n").split("\n")[:-1] if batch else [" ".join(texts)]
    if batch and given and not given.endswith("\n"):
        lines = given.split("\n")
    answers = stdout.split("\n")[:-1] if stdout else [""] * len(lines)
    messages = stderr.split("\n")[:-1]
    for number, line in enumerate(lines):
        if not batch:
            message = messages[0].removeprefix(end_to_end.E) if messages else None
            values = None if message else answers[0].split("\t")
        else:
            record = answers[number].split("\t") if number < len(answers) else None
            if record is None:
                return  # --strict stopped the run
            message, values = (record[-1] or None), record[:-1]
        text = as_text(line)
        if text is None or not text.strip() or text.startswith("\ufeff") or len(text) > 65536:
            continue  # no UTF-8, an empty line, a byte-order mark or the line limit: the CLI's reading of lines
        yield command, options, text.split(), (None if message else values), (as_text(message) if message else None)


def replayed():
    for name, arguments, given, stdout, stderr, status, *_ in end_to_end.CASES:
        if name in end_to_end.LIBRARY_DIGITS and platform.machine() not in end_to_end.X87_MACHINES:
            continue
        for number, request in enumerate(requests(name, arguments, given, stdout, stderr, status)):
            yield pytest.param(*request, id=f"{name}[{number}]")


ROWS = list(replayed())


@pytest.mark.parametrize("command, options, fields, values, message", ROWS)
def test_request_as_the_cli_answers_it(command, options, fields, values, message):
    precision = int(options["precision"]) if "precision" in options else None
    if message is None:
        got = answer(command, options, fields)
        if got is None:
            pytest.skip("no counterpart in the module")
        assert len(got) == len(values) and all(same(v, t, precision) for v, t in zip(got, values)), (got, values)
    else:
        with pytest.raises(ValueError) as refused:
            if answer(command, options, fields) is None:
                pytest.skip("no counterpart in the module")
        assert str(refused.value) == f"element 0: {message}"


def test_replayed_rows_cover_the_table():
    # A change in the table or in the replay's reading of it shows here; the
    # rows of GeographicLib's own last digits are the x87 machines' alone.
    assert len(ROWS) >= (118 if platform.machine() in end_to_end.X87_MACHINES else 115)
