# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Refusals: ValueError naming the element and locator-cli's message for
it, errors="coerce" as pandas.to_numeric has it, TypeError for what is no
position or locator at all, and German messages under a German locale."""
import math
import os
import subprocess
import sys

import numpy as np
import pytest

import locator

CLI = os.environ["LOCATOR_CLI"]


def cli_message(arguments):
    """locator-cli's message for a refused request, without its program name."""
    environment = dict(os.environ, LC_ALL="C.UTF-8")
    environment.pop("LANGUAGE", None)
    run = subprocess.run([CLI, *arguments], capture_output=True, text=True, env=environment, check=False)
    assert run.returncode == 1, run
    return run.stderr.removeprefix("locator-cli: ").removesuffix("\n")


# function, its arguments with a bad element, that element's index, locator-cli's arguments for it
# fmt: off
REFUSALS = [
    ("encode_longitude", locator.encode, ([1.0, 200.0, 3.0], 0.0), "1", ["encode", "200", "0"]),
    ("encode_text_junk", locator.encode, (["12.5", "12abc"], "51"), "1", ["encode", "12abc", "51"]),
    ("encode_nan_number", locator.encode, (np.array([np.nan, 1.0]), 0.0), "0", ["encode", "nan", "0"]),
    ("encode_sixty_minutes", locator.encode, ("12:60", "51"), "0", ["encode", "12:60", "51"]),
    ("decode_2d", locator.decode, (np.array([["JO", "JO62"], ["JO6", "JO62AA"]]),), "(1, 0)", ["decode", "JO6"]),
    ("decode_letter", locator.decode, (["JO61EY"],), "0", ["decode", "JO61EY"]),
    ("inverse_locator", locator.inverse, (["JO62", "JO01", "XX"], "JO01"), "2", ["dist", "XX", "JO01"]),
    ("inverse_latitude", locator.inverse, ((13.0, [52.0, 91.0]), "JO01"), "1", ["dist", "13", "91", "JO01"]),
    ("inverse_same_axis", locator.inverse, ("JO62", ["12E 13E"]), "0", ["dist", "JO62", "12E", "13E"]),
    ("inverse_window_text", locator.inverse, ("JO62", ["12,5 51"]), "0", ["dist", "--model", "window", "JO62", "12,5", "51"]),
    ("inverse_missing_coordinate", locator.inverse, ("JO62", "12.5"), "0", None),
    ("inverse_extra_field", locator.inverse, ("JO62 JO63", "JO01"), "0", None),
]
# fmt: on


@pytest.mark.parametrize("function, arguments, index, cli", [row[1:] for row in REFUSALS], ids=[row[0] for row in REFUSALS])
def test_refused_element_named_with_the_clis_message(function, arguments, index, cli):
    with pytest.raises(ValueError) as refused:
        function(*arguments)
    if cli is None:
        assert str(refused.value) in (f"element {index}: missing field", f"element {index}: unexpected field 'JO63'")
    else:
        assert str(refused.value) == f"element {index}: {cli_message(cli)}"


def test_coerce_gives_nan_or_an_empty_string_and_keeps_the_rest():
    assert locator.encode([12.5, 200.0, "x"], 51.3, errors="coerce").tolist() == ["JO61GH", "", ""]
    lon, lat = locator.decode(["JO61EH", "JO6", "JJ00AA"], errors="coerce")
    assert math.isnan(lon[1]) and math.isnan(lat[1])
    assert (lon[[0, 2]].tolist(), lat[[0, 2]].tolist()) == ([12.333333333333334, 0.0], [51.291666666666664, 0.0])
    got = locator.inverse(["JO61EH", "JO6", "JO61EH"], "JO62AA", errors="coerce")
    assert all(math.isnan(field[1]) for field in got)
    assert tuple(field[2] for field in got) == locator.inverse("JO61EH", "JO62AA")
    assert math.isnan(locator.inverse("JO6", "JO62AA", model="window", errors="coerce").km)


# fmt: off
WRONG_TYPES = [
    ("encode_none", lambda: locator.encode(None, 51.0)),
    ("encode_bytes", lambda: locator.encode(b"12.5", b"51")),
    ("encode_objects", lambda: locator.encode(np.array([12.5, object()], dtype=object), 51.0)),
    ("encode_length_text", lambda: locator.encode(12.5, 51.3, length="6")),
    ("decode_number", lambda: locator.decode(3)),
    ("decode_numbers", lambda: locator.decode([1.5, 2.5])),
    ("inverse_dict", lambda: locator.inverse({"lon": 1}, "JO62")),
    ("inverse_pair_of_texts_and_numbers", lambda: locator.inverse((np.array(["13"]), 52.0), "JO62")),
    ("inverse_three_numbers", lambda: locator.inverse((1.0, 2.0, 3.0), "JO62")),
    ("inverse_model_number", lambda: locator.inverse("JO62", "JO01", model=3)),
    ("inverse_unit_number", lambda: locator.inverse("JO62", "JO01", unit=1.609344)),
]
# fmt: on


@pytest.mark.parametrize("call", [row[1] for row in WRONG_TYPES], ids=[row[0] for row in WRONG_TYPES])
def test_wrong_types_are_type_errors(call):
    with pytest.raises(TypeError):
        call()


@pytest.mark.parametrize("call", [
    lambda: locator.encode(12.5, 51.3, length=7),
    lambda: locator.decode("JO62", point="ne"),
    lambda: locator.inverse("JO62", "JO01", model="sphere"),
    lambda: locator.inverse("JO62", "JO01", model="window", fields=["az"]),
    lambda: locator.inverse("JO62", "JO01", fields=["km", "km"]),
    lambda: locator.encode(12.5, 51.3, errors="ignore"),
], ids=["length", "point", "model", "field_of_another_model", "field_twice", "errors"])
def test_bad_choices_are_value_errors(call):
    with pytest.raises(ValueError):
        call()


def test_bad_choice_told_as_locator_cli_tells_an_options():
    with pytest.raises(ValueError) as refused:
        locator.inverse("JO62", "JO01", model="sphere")
    assert str(refused.value) == "model: 'sphere' is none of wgs84, iaru, window"
    with pytest.raises(ValueError) as refused:
        locator.inverse("JO62", "JO01", model="window", fields=["km", "lp"])
    assert str(refused.value) == "fields: there is no field 'lp'; the fields are km"
    # As the CLI's usage rows usage_fields_of_another_unit and usage_bad_unit.
    with pytest.raises(ValueError) as refused:
        locator.inverse("JO61EH", "JO62AA", unit="mi", fields=["km"])
    assert str(refused.value) == "fields: there is no field 'km'; the fields are mi, az, baz, lp_mi, lp_az"
    with pytest.raises(ValueError) as refused:
        locator.inverse("JO61EH", "JO62AA", unit="ft")
    assert str(refused.value) == "unit: 'ft' is none of km, mi, nmi"


def german(code):
    environment = dict(os.environ, LC_ALL="de_DE.UTF-8")
    environment.pop("LANGUAGE", None)
    run = subprocess.run([sys.executable, "-c", code], capture_output=True, text=True, env=environment, check=False)
    return run.stderr.strip().splitlines()[-1] if run.returncode else run.stdout.strip()


def test_messages_german_under_a_german_locale():
    # locator-cli finds its catalogue where it is installed; the build's holds this text.
    expected = "'JO6' ist kein Locator: er hat 3 Zeichen, ein Locator hat 2, 4, 6, 8, 10 oder 12"
    assert german("import locator; locator.decode(['JO62', 'JO6'])") == f"ValueError: Element 1: {expected}"
    assert german("import locator; locator.decode('JO62', point='ne')") == \
        "ValueError: point: 'ne' ist keiner von sw, centre"
    # Numbers keep their point.
    assert german("import locator; print(*map(float, locator.decode('JO61EH')))") == \
        "12.333333333333334 51.291666666666664"


def test_version_is_the_projects():
    run = subprocess.run([CLI, "--version"], capture_output=True, text=True, check=True)
    assert run.stdout == f"locator-cli {locator.__version__}\n"
