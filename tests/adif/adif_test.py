#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""locator-cli adif end to end: records in, bytes, messages and status out.

Usage: adif_test.py LOCATOR_CLI

The distances and bearings are GeodSolve's (geographiclib-tools) for the
centres of the cells, worked out by hand from the locators; the long path
was checked by GeodSolve's direct problem ending on the contacted station.
"""

import os
import random
import subprocess
import sys
import unittest

PROGRAM = "locator-cli"
HOME = ["--home", "JO61EH"]


def run(arguments, data, **kwargs):
    environment = dict(os.environ, LC_ALL="C", LANGUAGE="")
    return subprocess.run([PROGRAM, "adif", *arguments], input=data, capture_output=True, env=environment,
                          **kwargs)


def summary(read, filled=0, cut=0, bare=0, **reasons):
    """The summary of a run: reasons by keyword, in the program's order, then
    the notes: extensions cut to 4 characters, tags without a length."""
    labels = {
        "distance_only": "  of them DISTANCE only, no bearing between identical or antipodal positions",
        "there": "  DISTANCE and ANT_AZ already there",
        "no_contact": "  no position of the contacted station",
        "no_own": "  no position of the logging station (see --home)",
        "path": "  ANT_PATH grey line or other",
        "inside": "  DISTANCE or ANT_AZ inside the data of a field before it, counted in characters",
        "unreadable": "  unreadable, copied unchanged",
    }
    lines = [f"records read: {read}", f"filled: {filled}"]
    if "distance_only" in reasons:
        lines.append(f"{labels['distance_only']}: {reasons['distance_only']}")
    lines.append(f"left alone: {read - filled}")
    lines += [f"{labels[key]}: {count}" for key, count in reasons.items() if key != "distance_only"]
    if cut:
        lines.append(f"records with a GRIDSQUARE_EXT of more than 4 characters, the rest ignored: {cut}")
    if bare:
        lines.append(f"tags without a length, copied unchanged: {bare}")
    return "\n".join(lines) + "\n"


def error(record, offset, message):
    return f"locator-cli adif: record {record} at byte offset {offset}: {message}\n"


# name, options, record in, record out (None: unchanged), stderr, exit status
# clang-format off
CASES = [
    ("grid_2",        HOME, "<GRIDSQUARE:2>JO<EOR>", "<GRIDSQUARE:2>JO<DISTANCE:7>439.993<ANT_AZ:6>339.78<EOR>", summary(1, 1), 0),
    ("grid_4",        HOME, "<GRIDSQUARE:4>FN31<EOR>", "<GRIDSQUARE:4>FN31<DISTANCE:8>6276.603<ANT_AZ:6>296.22<EOR>", summary(1, 1), 0),
    ("grid_6",        HOME, "<GRIDSQUARE:6>JO62QM<EOR>", "<GRIDSQUARE:6>JO62QM<DISTANCE:7>151.026<ANT_AZ:5>26.71<EOR>", summary(1, 1), 0),
    ("grid_lower",    HOME, "<gridsquare:6>jo62qm<eor>", "<gridsquare:6>jo62qm<distance:7>151.026<ant_az:5>26.71<eor>", summary(1, 1), 0),
    ("grid_8",        HOME, "<GRIDSQUARE:8>JO62QM45<EOR>", "<GRIDSQUARE:8>JO62QM45<DISTANCE:7>151.101<ANT_AZ:5>26.57<EOR>", summary(1, 1), 0),
    ("grid_10",       HOME, "<GRIDSQUARE:8>JO62QM45<GRIDSQUARE_EXT:2>ab<EOR>", "<GRIDSQUARE:8>JO62QM45<GRIDSQUARE_EXT:2>ab<DISTANCE:7>150.797<ANT_AZ:5>26.52<EOR>", summary(1, 1), 0),
    ("grid_12",       HOME, "<GRIDSQUARE:8>EM87ab12 <GRIDSQUARE_EXT:4>cd34<EOR>", "<GRIDSQUARE:8>EM87ab12 <GRIDSQUARE_EXT:4>cd34 <DISTANCE:8>7299.672 <ANT_AZ:6>299.38<EOR>", summary(1, 1), 0),
    ("grid_ext_beyond_4_ignored", HOME, "<GRIDSQUARE:8>EM87ab12 <GRIDSQUARE_EXT:6>cd34ef<EOR>", "<GRIDSQUARE:8>EM87ab12 <GRIDSQUARE_EXT:6>cd34ef <DISTANCE:8>7299.672 <ANT_AZ:6>299.38<EOR>", summary(1, 1, cut=1), 0),
    ("exact_beats_grid", HOME, "<GRIDSQUARE:2>AA<LAT:11>N051 17.500<LON:11>E012 20.000<EOR>", "<GRIDSQUARE:2>AA<LAT:11>N051 17.500<LON:11>E012 20.000<DISTANCE:5>3.717<ANT_AZ:6>231.44<EOR>", summary(1, 1), 0),
    ("my_exact_beats_grid_and_home", HOME, "<GRIDSQUARE:6>JO62QM<MY_GRIDSQUARE:2>AA<MY_LAT:11>S033 52.000<MY_LON:11>W070 40.123<EOR>", "<GRIDSQUARE:6>JO62QM<MY_GRIDSQUARE:2>AA<MY_LAT:11>S033 52.000<MY_LON:11>W070 40.123<DISTANCE:9>12539.870<ANT_AZ:5>41.21<EOR>", summary(1, 1), 0),
    ("my_grid_beats_home", HOME, "<GRIDSQUARE:4>FN31<MY_GRIDSQUARE:4>PF95<EOR>", "<GRIDSQUARE:4>FN31<MY_GRIDSQUARE:4>PF95<DISTANCE:9>17125.006<ANT_AZ:5>64.84<EOR>", summary(1, 1), 0),
    ("utf8_counted_in_characters", HOME, "<NAME:4>Jörg<GRIDSQUARE:4>FN31<EOR>", "<NAME:4>Jörg<GRIDSQUARE:4>FN31<DISTANCE:8>6276.603<ANT_AZ:6>296.22<EOR>", summary(1, 1), 0),
    ("utf8_counted_in_bytes", HOME, "<NAME:5>Jörg<GRIDSQUARE:4>FN31<EOR>", "<NAME:5>Jörg<GRIDSQUARE:4>FN31<DISTANCE:8>6276.603<ANT_AZ:6>296.22<EOR>", summary(1, 1), 0),
    # Fault: counted in characters, the byte-counted NAME took in the blank added before DISTANCE.
    ("utf8_counted_in_bytes_before_the_end", HOME, "<GRIDSQUARE:4>FN31 <NAME:5>Jörg<EOR>", "<GRIDSQUARE:4>FN31 <DISTANCE:8>6276.603 <ANT_AZ:6>296.22 <NAME:5>Jörg<EOR>", summary(1, 1), 0),
    # Fault: written in alphabetical order, each record became two.
    ("overwrite_alphabetical", HOME + ["--overwrite"], "<ANT_AZ:3>123 <DISTANCE:3>456 <GRIDSQUARE:6>JO62QM <EOR>", "<ANT_AZ:5>26.71 <DISTANCE:7>151.026 <GRIDSQUARE:6>JO62QM <EOR>", summary(1, 1), 0),
    # Fault (fuzzing): counted in characters, NAME reads into the length of the DISTANCE to replace.
    ("replaced_field_inside_another", HOME + ["--overwrite"], "<NAME:22>" + "é" * 11 + "<DISTANCE:3>456<GRIDSQUARE:4>FN31<EOR>", None, summary(1, inside=1), 0),
    ("empty_field_inside_another", HOME, "<NAME:22>" + "é" * 11 + "<DISTANCE:0><GRIDSQUARE:4>FN31<EOR>", None, summary(1, inside=1), 0),
    ("lotw_end_of_file", HOME, "<CALL:4>W1AW<GRIDSQUARE:4>FN31<EOR>\r\n<APP_LoTW_EOF>\r\n", "<CALL:4>W1AW<GRIDSQUARE:4>FN31<DISTANCE:8>6276.603<ANT_AZ:6>296.22<EOR>\r\n<APP_LoTW_EOF>\r\n", summary(1, 1, bare=1), 0),
    ("tag_without_length_in_a_record", HOME, "<CALL:4>W1AW <APP_X> <GRIDSQUARE:4>FN31<EOR>", "<CALL:4>W1AW <APP_X> <GRIDSQUARE:4>FN31 <DISTANCE:8>6276.603 <ANT_AZ:6>296.22<EOR>", summary(1, 1, bare=1), 0),
    ("blank_grid",    HOME, "<gridsquare:1> <call:4>W1AW<eor>", None, summary(1, no_contact=1), 0),
    ("blank_position_then_grid", HOME, "<LAT:2>  <LON:1> <GRIDSQUARE:4>FN31<EOR>", "<LAT:2>  <LON:1> <GRIDSQUARE:4>FN31<DISTANCE:8>6276.603<ANT_AZ:6>296.22<EOR>", summary(1, 1), 0),
    ("home_as_position", ["--home", "12:22.5E 51:18.75N"], "<GRIDSQUARE:4>FN31<EOR>", "<GRIDSQUARE:4>FN31<DISTANCE:8>6276.603<ANT_AZ:6>296.22<EOR>", summary(1, 1), 0),
    ("no_home",       [],   "<GRIDSQUARE:4>FN31<EOR>", None, summary(1, no_own=1), 0),
    ("no_contact",    HOME, "<CALL:4>W1AW<GRIDSQUARE:0><EOR>", None, summary(1, no_contact=1), 0),
    ("long_path",     HOME, "<GRIDSQUARE:6>JO62QM<ANT_PATH:1>L<EOR>", "<GRIDSQUARE:6>JO62QM<ANT_PATH:1>L<DISTANCE:9>39860.981<ANT_AZ:6>200.38<EOR>", summary(1, 1), 0),
    ("short_path",    HOME, "<GRIDSQUARE:6>JO62QM<ANT_PATH:1>s<EOR>", "<GRIDSQUARE:6>JO62QM<ANT_PATH:1>s<DISTANCE:7>151.026<ANT_AZ:5>26.71<EOR>", summary(1, 1), 0),
    ("grey_line",     HOME, "<GRIDSQUARE:6>JO62QM<ANT_PATH:1>G<EOR>", None, summary(1, path=1), 0),
    ("other_path",    HOME, "<GRIDSQUARE:6>JO62QM<ANT_PATH:1>O<EOR>", None, summary(1, path=1), 0),
    ("both_there",    HOME, "<GRIDSQUARE:6>JO62QM<DISTANCE:3>151<ANT_AZ:2>27<EOR>", None, summary(1, there=1), 0),
    ("bearing_missing", HOME, "<GRIDSQUARE:6>JO62QM<DISTANCE:3>151<EOR>", "<GRIDSQUARE:6>JO62QM<DISTANCE:3>151<ANT_AZ:5>26.71<EOR>", summary(1, 1), 0),
    ("overwrite",     HOME + ["--overwrite"], "<GRIDSQUARE:6>JO62QM<DISTANCE:3:N>151<ANT_AZ:2>27<EOR>", "<GRIDSQUARE:6>JO62QM<DISTANCE:7:N>151.026<ANT_AZ:5>26.71<EOR>", summary(1, 1), 0),
    ("same_place",    HOME, "<GRIDSQUARE:6>JO61EH<EOR>", "<GRIDSQUARE:6>JO61EH<DISTANCE:5>0.000<EOR>", summary(1, 1, distance_only=1), 0),
    ("bad_grid",      HOME, "<GRIDSQUARE:4>JO6X<EOR>", None, error(1, 0, "GRIDSQUARE: 'JO6X' is no locator: character 4 must be a digit") + summary(1, unreadable=1), 1),
    ("bad_grid_ext",  HOME, "<GRIDSQUARE:6>JO62QM<GRIDSQUARE_EXT:2>AB<EOR>", None, error(1, 0, "GRIDSQUARE_EXT needs an 8-character GRIDSQUARE") + summary(1, unreadable=1), 1),
    ("grid_of_12",    HOME, "<GRIDSQUARE:8>JO62QM45<GRIDSQUARE_EXT:4>ABCD<EOR>", None, error(1, 0, "GRIDSQUARE, GRIDSQUARE_EXT: 'JO62QM45ABCD' is no locator: character 11 must be a digit") + summary(1, unreadable=1), 1),
    ("latitude_out_of_range", HOME, "<LAT:11>N091 00.000<LON:11>E000 00.000<EOR>", None, error(1, 0, "LAT, LON: latitude 'N091:00.000' is out of range (-90 to 90)") + summary(1, unreadable=1), 1),
    ("minutes_of_60", HOME, "<MY_LAT:11>N051 60.000<MY_LON:11>E012 20.000<GRIDSQUARE:2>JO<EOR>", None, error(1, 0, "MY_LAT, MY_LON: 'N051:60.000': minutes and seconds must be below 60") + summary(1, unreadable=1), 1),
    ("not_a_location", HOME, "<LAT:9>N51 17.50<LON:11>E012 20.000<EOR>", None, error(1, 0, "LAT: 'N51 17.50' is not a location of the form NDDD MM.MMM") + summary(1, unreadable=1), 1),
    ("lat_without_lon", HOME, "<LAT:11>N051 17.500<GRIDSQUARE:2>JO<EOR>", None, error(1, 0, "LAT and LON go together") + summary(1, unreadable=1), 1),
    ("bad_path",      HOME, "<GRIDSQUARE:2>JO<ANT_PATH:1>X<EOR>", None, error(1, 0, "ANT_PATH is none of S, L, G, O") + summary(1, unreadable=1), 1),
    ("field_twice",   HOME, "<GRIDSQUARE:2>JO<gridsquare:2>FN<EOR>", None, error(1, 0, "GRIDSQUARE stands twice in the record") + summary(1, unreadable=1), 1),
    ("malformed_tag", HOME, "<GRIDSQUARE:2>JO<BAND:>20m<EOR>", None, error(1, 16, "the '<' at byte offset 16 opens no field, <EOR> or <EOH>") + summary(1, unreadable=1), 1),
    ("length_past_end", HOME, "<GRIDSQUARE:2>JO<NAME:10>Bob<EOR>", None, error(1, 25, "the data at byte offset 25 runs past the end of the input") + summary(1, unreadable=1), 1),
    ("cut_file",      HOME, "<GRIDSQUARE:2>JO<NAME:3>Bob", None, error(1, 27, "the input ends at byte offset 27 before the record's <EOR>") + summary(1, unreadable=1), 1),
    ("record_too_long", HOME, "<COMMENT:1048576>" + "c" * 1048576 + "<EOR>", None, error(1, 1048576, "longer than 1048576 bytes at byte offset 1048576; copied unchanged up to the next <EOR>") + summary(1, unreadable=1), 1),
    ("late_header_end", HOME, "<GRIDSQUARE:2>JO<EOR><GRIDSQUARE:2>JO<EOH><EOR>", "<GRIDSQUARE:2>JO<DISTANCE:7>439.993<ANT_AZ:6>339.78<EOR><GRIDSQUARE:2>JO<EOH><EOR>", error(2, 37, "<EOH> at byte offset 37 after the first record") + summary(2, 1, unreadable=1), 1),
]
# clang-format on


class Records(unittest.TestCase):
    def test_cases(self):
        for name, options, record, filled, errors, status in CASES:
            with self.subTest(name):
                result = run(options, record.encode())
                self.assertEqual(result.stdout.decode(), record if filled is None else filled)
                self.assertEqual(result.stderr.decode(), errors)
                self.assertEqual(result.returncode, status)

    def test_records_around_a_bad_one_are_filled(self):
        log = "<GRIDSQUARE:2>JO<EOR>\n<GRIDSQUARE:4>JO6X<EOR>\n<GRIDSQUARE:4>FN31<EOR>\n"
        result = run(HOME, log.encode())
        self.assertEqual(result.stdout.decode(),
                         "<GRIDSQUARE:2>JO<DISTANCE:7>439.993<ANT_AZ:6>339.78<EOR>\n<GRIDSQUARE:4>JO6X<EOR>\n"
                         "<GRIDSQUARE:4>FN31<DISTANCE:8>6276.603<ANT_AZ:6>296.22<EOR>\n")
        self.assertEqual(result.stderr.decode(),
                         error(2, 22, "GRIDSQUARE: 'JO6X' is no locator: character 4 must be a digit")
                         + summary(3, 2, unreadable=1))
        self.assertEqual(result.returncode, 1)


# Logs with nothing to fill: odd but valid ADIF, each as loggers write it.
ROUND_TRIP = {
    "header_free_text_crlf": b"Exported 2024-01-01\r\nby a logger <of sorts>\r\n<ADIF_VER:5>3.1.4\r\n<PROGRAMID:4>Test\r\n"
                             b"<EOH>\r\n<CALL:4>W1AW\r\n<GRIDSQUARE:4>FN31\r\n<DISTANCE:4>6277\r\n<ANT_AZ:3>296\r\n<EOR>\r\n",
    "lower_case_and_types": b"<adif_ver:5:s>3.1.4<eoh>\n<call:4:s>W1AW <qso_date:8:d>20240101 <gridsquare:4:s>FN31"
                            b" <distance:4:n>6277 <ant_az:3:n>296 <eor>\n",
    "application_fields": b"<APP_LOGGER_QSLMSG:5:S>tnx 73<CALL:4>W1AW<APP_X_Y:3>a<b<USERDEF1:3:N>EPC<EOR>",
    "utf8_names_both_counts": "<NAME:4>Jörg<QTH:7>Zürich <NAME_INTL:5>Jörg <COMMENT:11>73 de Jörg<CALL:1>X<EOR>\n".encode(),
    "latin1_bytes": b"<NAME:4>J\xf6rg<CALL:1>X<EOR>",
    "nothing_to_compute": b"<CALL:4>W1AW<EOR><GRIDSQUARE:2>JO<ANT_PATH:1>G<EOR>",
    "text_between_and_after": b"<CALL:4>W1AW some note <BAND:3>20m\t<EOR> after\n\x1a",
    "empty": b"",
    "lotw_empty_report_without_header_end": b"ARRL Logbook of the World Status Report\n<PROGRAMID:4>LoTW\n<APP_LoTW_EOF>\n\n",
}


class RoundTrip(unittest.TestCase):
    def test_logs_with_nothing_to_fill_come_out_byte_identical(self):
        for name, log in ROUND_TRIP.items():
            with self.subTest(name):
                result = run(HOME, log)
                self.assertEqual(result.stdout, log)
                self.assertEqual(result.returncode, 0, result.stderr.decode())


class AgreesWithDist(unittest.TestCase):
    """The filled values are `locator-cli dist`'s, rounded to the metre and 0.01°."""

    def test_random_pairs(self):
        rng = random.Random(21)
        letters = "ABCDEFGHIJKLMNOPQR"

        def locator():
            text = rng.choice(letters) + rng.choice(letters) + f"{rng.randrange(100):02d}"
            return text + rng.choice("abcdefghijklmnopqrstuvwx") + rng.choice("abcdefghijklmnopqrstuvwx")

        pairs = [(locator(), locator(), rng.choice("SL")) for _ in range(300)]
        log = "".join(f"<MY_GRIDSQUARE:6>{a}<GRIDSQUARE:6>{b}<ANT_PATH:1>{p}<EOR>\n" for a, b, p in pairs)
        filled = run([], log.encode()).stdout.decode().splitlines()
        answers = subprocess.run([PROGRAM, "batch", "dist"], input="".join(f"{a} {b}\n" for a, b, _ in pairs),
                                 capture_output=True, text=True, check=True).stdout.splitlines()
        for (a, b, path), line, answer in zip(pairs, filled, answers):
            km, az, _, lp_km, lp_az = (float(value) for value in answer.split("\t")[:-1])  # error field empty
            if path == "L":
                km, az = lp_km, lp_az
            bearing = f"{az:.2f}" if f"{az:.2f}" != "360.00" else "0.00"
            with self.subTest(f"{a} {b} {path}"):
                self.assertTrue(line.endswith(f"<DISTANCE:{len(f'{km:.3f}')}>{km:.3f}"
                                              f"<ANT_AZ:{len(bearing)}>{bearing}<EOR>"), line)


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main()
