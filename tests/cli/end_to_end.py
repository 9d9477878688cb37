#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs locator-cli on a table of command lines and inputs and compares its
standard output, standard error and exit status, byte for byte.

    end_to_end.py LOCATOR_CLI

Expected values come from the window's stated examples (locators, corners,
minutes, whole kilometres), from GeodSolve (the WGS84 row) and from the
contest rule's own example (JO55WW-JO65FR, 43.17 km, 44 points).
"""
import os
import subprocess
import sys

E = "locator-cli: "
TRY = "Try 'locator-cli --help' for more information.\n"
WGS84_ROW = "82.11472045379756\t343.8194221290784\t163.55794495231046\t"

# name, arguments, standard input, standard output, standard error, exit status
CASES = [
    ("encode_decimal", ["encode", "12.5", "51.3"], "", "JO61GH\n", "", 0),
    ("encode_degrees_minutes", ["encode", "12:30", "51:18"], "", "JO61GH\n", "", 0),
    ("encode_seconds", ["encode", "12:30:30", "51:18:45"], "", "JO61GH\n", "", 0),
    ("encode_sign_covers_minutes", ["encode", "-12:26", "51:30"], "", "IO31SM\n", "", 0),
    ("encode_letters_free_order", ["encode", "51:30N", "12:26W"], "", "IO31SM\n", "", 0),
    ("encode_letter_in_front", ["encode", "W12:26", "N51:30"], "", "IO31SM\n", "", 0),
    ("encode_lat_first", ["encode", "--lat-first", "51:30", "-12:26"], "", "IO31SM\n", "", 0),
    ("encode_one_argument", ["encode", "-12:30 -33:13"], "", "IF36SS\n", "", 0),
    ("encode_minutes_rounded_first", ["encode", "12:59.7", "51:59.7"], "", "JO62MA\n", "", 0),
    ("encode_comma_option", ["encode", "--comma", "12,5", "51,5"], "", "JO61GM\n", "", 0),
    ("encode_rounds_onto_date_line", ["encode", "179:59.7", "0"], "", "RJ90XA\n", "", 0),
    ("encode_north_east_corner", ["encode", "180", "90"], "", "RR99XX\n", "", 0),
    ("encode_south_west_corner", ["encode", "-180", "-90"], "", "AA00AA\n", "", 0),
    ("encode_square", ["encode", "-p", "4", "12.5", "51.3"], "", "JO61\n", "", 0),
    ("encode_field_exact", ["encode", "-p", "2", "--exact", "12.5", "51.3"], "", "JO\n", "", 0),
    ("encode_exact_not_rounded", ["encode", "--exact", "12:59.7", "51:59.7"], "", "JO61LX\n", "", 0),
    ("encode_eight", ["encode", "-p", "8", "12.5", "51.3"], "", "JO61GH01\n", "", 0),
    ("encode_ten", ["encode", "-p", "10", "12.5", "51.3"], "", "JO61GH01AX\n", "", 0),
    ("encode_ten_edge_goes_north_east", ["encode", "-p", "10", "0", "0"], "", "JJ00AA00AA\n", "", 0),
    ("encode_ten_last_cell", ["encode", "-p", "10", "180", "90"], "", "RR99XX99XX\n", "", 0),
    ("encode_twelve", ["encode", "-p", "12", "12.5", "51.3"], "", "JO61GH01AX09\n", "", 0),
    ("encode_twelve_last_cell", ["encode", "-p", "12", "180", "90"], "", "RR99XX99XX99\n", "", 0),
    ("encode_header_csv", ["encode", "-H", "-o", "csv", "12.5", "51.3"], "", "locator,error\r\nJO61GH,\r\n", "", 0),
    ("encode_jsonl", ["encode", "-o", "jsonl", "12.5", "51.3"], "", '{"locator":"JO61GH"}\n', "", 0),
    ("encode_negative_number_no_option", ["encode", "-0:10", "51:30"], "", "IO91WM\n", "", 0),
    ("encode_after_double_dash", ["encode", "--", "-12:26", "51:30"], "", "IO31SM\n", "", 0),
    ("refused_missing_field", ["encode", "12.5"], "", "", E + "missing field\n", 1),
    ("refused_third_field", ["encode", "12.5", "51.3", "3"], "", "", E + "unexpected field '3'\n", 1),
    ("refused_junk", ["encode", "12abc", "51"], "", "", E + "'12abc' is not a number\n", 1),
    ("refused_comma", ["encode", "12,5", "51"], "", "", E + "'12,5': a comma is a decimal separator only with --comma\n", 1),
    ("refused_point_with_comma", ["encode", "--comma", "12.5", "51"], "", "", E + "'12.5' is not a number\n", 1),
    ("refused_nan", ["encode", "NaN", "51"], "", "", E + "'NaN' is not a finite number\n", 1),
    ("refused_inf", ["encode", "--", "12", "-inf"], "", "", E + "'-inf' is not a finite number\n", 1),
    ("refused_longitude_range", ["encode", "180.5", "0"], "", "", E + "longitude '180.5' is out of range (-180 to 180)\n", 1),
    ("refused_latitude_range", ["encode", "0", "-90:0:1"], "", "", E + "latitude '-90:0:1' is out of range (-90 to 90)\n", 1),
    ("refused_beyond_double", ["encode", "1e400", "0"], "", "", E + "longitude '1e400' is out of range (-180 to 180)\n", 1),
    ("refused_sixty_minutes", ["encode", "12:60", "51"], "", "", E + "'12:60': minutes and seconds must be below 60\n", 1),
    ("refused_sign_and_letter", ["encode", "-12W", "51"], "", "", E + "'-12W': a sign and a hemisphere letter do not go together\n", 1),
    ("refused_same_axis", ["encode", "12E", "13E"], "", "", E + "'12E' and '13E' are on the same axis\n", 1),
    ("decode_south_west", ["decode", "JO61EH"], "", "12.333333333333334\t51.291666666666664\n", "", 0),
    ("decode_lower_case", ["decode", "jo61eh"], "", "12.333333333333334\t51.291666666666664\n", "", 0),
    ("decode_extended_sum", ["decode", "JJ01AN"], "", "0\t1.5416666666666667\n", "", 0),
    ("decode_west_minutes", ["decode", "--dm", "IO91WM"], "", "0:-10\t51:30\n", "", 0),
    ("decode_half_minute_to_even", ["decode", "--dm", "QF56OD"], "", "151:10\t-33:-52\n", "", 0),
    ("decode_dm_header", ["decode", "--dm", "-H", "JO61EH"], "", "lon_dm\tlat_dm\terror\n12:20\t51:17\n", "", 0),
    ("decode_field_centre", ["decode", "--point", "centre", "JO"], "", "10\t55\n", "", 0),
    ("decode_sub_square_centre", ["decode", "--point", "centre", "JO61EH"], "", "12.375\t51.3125\n", "", 0),
    ("decode_ten_south_west", ["decode", "JO61GH01AX"], "", "12.5\t51.29982638888889\n", "", 0),
    ("decode_twelve_south_west", ["decode", "JO61GH01AX45"], "", "12.50013888888889\t51.29991319444444\n", "", 0),
    ("decode_twelve_centre", ["decode", "--point", "centre", "EM87ab12cd34"], "", "-83.99085069444445\t37.05059895833333\n", "", 0),
    ("decode_precision", ["decode", "--precision", "3", "JO61EH"], "", "12.333\t51.292\n", "", 0),
    ("decode_jsonl", ["decode", "-o", "jsonl", "AA00AA"], "", '{"lon":-180,"lat":-90}\n', "", 0),
    ("refused_3_characters", ["decode", "JO6"], "", "", E + "'JO6' is no locator: it has 3 characters, a locator has 2, 4, 6, 8, 10 or 12\n", 1),
    ("refused_5_characters", ["decode", "JO61E"], "", "", E + "'JO61E' is no locator: it has 5 characters, a locator has 2, 4, 6, 8, 10 or 12\n", 1),
    ("refused_7_characters", ["decode", "JO61EH3"], "", "", E + "'JO61EH3' is no locator: it has 7 characters, a locator has 2, 4, 6, 8, 10 or 12\n", 1),
    ("refused_9_characters", ["decode", "JO61EH33A"], "", "", E + "'JO61EH33A' is no locator: it has 9 characters, a locator has 2, 4, 6, 8, 10 or 12\n", 1),
    ("refused_11_characters", ["decode", "JO61EH33AAB"], "", "", E + "'JO61EH33AAB' is no locator: it has 11 characters, a locator has 2, 4, 6, 8, 10 or 12\n", 1),
    ("refused_field_letter", ["decode", "JS61EH"], "", "", E + "'JS61EH' is no locator: character 2 must be a letter A-R\n", 1),
    ("refused_square_digit", ["decode", "JO6AEH"], "", "", E + "'JO6AEH' is no locator: character 4 must be a digit\n", 1),
    ("refused_sub_square_letter", ["decode", "JO61EY"], "", "", E + "'JO61EY' is no locator: character 6 must be a letter A-X\n", 1),
    ("refused_13_characters", ["decode", "JO61EH33AA00B"], "", "", E + "'JO61EH33AA00B' is no locator: it has 13 characters, a locator has 2, 4, 6, 8, 10 or 12\n", 1),
    ("refused_last_pair_digit", ["decode", "JO61EH33AA0X"], "", "", E + "'JO61EH33AA0X' is no locator: character 12 must be a digit\n", 1),
    ("refused_extended_letter", ["decode", "JO61EH33AZ"], "", "", E + "'JO61EH33AZ' is no locator: character 10 must be a letter A-X\n", 1),
    ("dist_wgs84", ["dist", "JO61EH", "JO62AA"], "", WGS84_ROW + "39927.027476125564\t170.00940692380516\n", "", 0),
    ("dist_identical_undetermined", ["dist", "JO61EH", "12.375", "51.3125"], "", "0\tundetermined\tundetermined\tundetermined\tundetermined\n", "", 0),
    ("dist_antipodal_jsonl", ["dist", "-o", "jsonl", "0", "0", "180", "0"], "", '{"km":20003.931458625448,"az":null,"baz":null,"lp_km":null,"lp_az":null}\n', "", 0),
    ("dist_window_home_default", ["dist", "--model", "window", "12.3363", "51.283", "13:24", "52:31"], "", "155\n", "", 0),
    ("dist_window_start_up_fields", ["dist", "--model", "window", "12.3363", "51.283", "0", "0"], "", "5801\n", "", 0),
    ("dist_window_near_antipode", ["dist", "--model", "window", "12.3363 51.283", "-167:40 -51:17"], "", "20013\n", "", 0),
    ("dist_window_locators_taken_over", ["dist", "--model", "window", "JO61EH", "JO61EH"], "", "0\n", "", 0),
    ("dist_iaru_contest_example", ["dist", "--model", "iaru", "--precision", "2", "JO55WW", "JO65FR"], "", "43.17\t122.21\t302.69\t39988.83\t302.21\t44\n", "", 0),
    ("dist_iaru_header", ["dist", "--model", "iaru", "-H", "-o", "csv", "--precision", "0", "JO55WW", "JO65FR"], "", "km,az,baz,lp_km,lp_az,points,error\r\n43,122,303,39989,302,44,\r\n", "", 0),
    ("refused_dist_missing_to", ["dist", "JO61EH"], "", "", E + "missing field\n", 1),
    ("refused_dist_half_position", ["dist", "JO61EH", "12.5"], "", "", E + "missing field\n", 1),
    ("refused_dist_third_point", ["dist", "JO61EH", "JO62", "JO63"], "", "", E + "unexpected field 'JO63'\n", 1),
    ("batch_encode_in_order", ["batch", "encode"], "12.5 51.3\n-12:26\t51:30\r\n", "JO61GH\nIO31SM\n", "", 0),
    ("batch_errors_keep_place", ["batch", "decode"], "JO61EH\n\nJO6\nJJ00AA\n", "12.333333333333334\t51.291666666666664\n\t\tempty line\n\t\t'JO6' is no locator: it has 3 characters, a locator has 2, 4, 6, 8, 10 or 12\n0\t0\n", E + "line 2: empty line\n" + E + "line 3: 'JO6' is no locator: it has 3 characters, a locator has 2, 4, 6, 8, 10 or 12\n", 1),
    ("batch_strict_stops", ["batch", "decode", "--strict"], "JO61EH\nXX\nJJ00AA\n", "12.333333333333334\t51.291666666666664\n\t\t'XX' is no locator: character 1 must be a letter A-R\n", E + "line 2: 'XX' is no locator: character 1 must be a letter A-R\n", 1),
    ("batch_csv_error_quoted", ["batch", "encode", "-o", "csv", "-H"], "1,5 2\n", "locator,error\r\n,\"'1,5': a comma is a decimal separator only with --comma\"\r\n", E + "line 1: '1,5': a comma is a decimal separator only with --comma\n", 1),
    ("batch_jsonl_error", ["batch", "encode", "-o", "jsonl"], "1 \"2\"\n", '{"error":"\'\\"2\\"\' is not a number"}\n', E + "line 1: '\"2\"' is not a number\n", 1),
    ("batch_jsonl_not_utf8", ["batch", "decode", "-o", "jsonl"], "\xff\xfe\n", '{"error":"\'\\ufffd\\ufffd\' is no locator: character 1 must be a letter A-R"}\n', E + "line 1: '\xff\xfe' is no locator: character 1 must be a letter A-R\n", 1),
    ("batch_last_line_without_newline", ["batch", "decode", "--dm"], "JO61EH\nIO91WM", "12:20\t51:17\n0:-10\t51:30\n", "", 0),
    ("batch_dist_mixed_points", ["batch", "dist", "--model", "window"], "12.3363 51.283 2:20 48:52\nJO61EH 12:20 51:17\n", "763\n0\n", "", 0),
    ("batch_dist_from", ["batch", "dist", "--model", "window", "--from", "12.3363 51.283"], "-74 40:43\n-74:30 40:43\n", "6396\n6427\n", "", 0),
    ("batch_dist_from_extra_field", ["batch", "dist", "--from", "JO61EH"], "JO62AA JO63AA\n", "\t\t\t\t\tunexpected field 'JO63AA'\n", E + "line 1: unexpected field 'JO63AA'\n", 1),
    ("batch_line_too_long_skipped", ["batch", "decode"], "J" * 200000 + "\r\nJO61EH\n", "\t\tline longer than 65536 bytes\n12.333333333333334\t51.291666666666664\n", E + "line 1: line longer than 65536 bytes\n", 1),
    ("batch_empty_input", ["batch", "encode", "-H"], "", "locator\terror\n", "", 0),
    ("usage_no_command", [], "", "", E + "missing command\n" + TRY, 2),
    ("usage_unknown_command", ["convert"], "", "", E + "unknown command 'convert'\n" + TRY, 2),
    ("usage_unknown_option", ["encode", "--fast", "1", "2"], "", "", E + "unknown option '--fast'\n" + TRY, 2),
    ("usage_bad_length", ["encode", "-p", "7", "1", "2"], "", "", E + "'7' is not a valid value for -p\n" + TRY, 2),
    ("usage_missing_value", ["decode", "JO61EH", "--point"], "", "", E + "option '--point' needs a value\n" + TRY, 2),
    ("usage_bad_point", ["decode", "--point", "ne", "JO61EH"], "", "", E + "'ne' is not a valid value for --point\n" + TRY, 2),
    ("usage_bad_model", ["dist", "--model", "flat", "JO61EH", "JO62"], "", "", E + "'flat' is not a valid value for --model\n" + TRY, 2),
    ("usage_bad_format", ["decode", "-o", "xml", "JO61EH"], "", "", E + "'xml' is not a valid value for -o\n" + TRY, 2),
    ("usage_bad_precision", ["decode", "--precision", "-1", "JO61EH"], "", "", E + "'-1' is not a valid value for --precision\n" + TRY, 2),
    ("usage_option_elsewhere", ["encode", "--model", "iaru", "1", "2"], "", "", E + "option '--model' does not apply to 'encode'\n" + TRY, 2),
    ("usage_from_outside_batch", ["dist", "--from", "JO61EH", "JO62"], "", "", E + "option '--from' does not apply to 'dist'\n" + TRY, 2),
    ("usage_strict_outside_batch", ["decode", "--strict", "JO61EH"], "", "", E + "option '--strict' does not apply to 'decode'\n" + TRY, 2),
    ("usage_no_request", ["decode"], "", "", E + "missing field\n" + TRY, 2),
    ("usage_batch_arguments", ["batch", "decode", "JO61EH"], "", "", E + "unexpected field 'JO61EH'\n" + TRY, 2),
    ("usage_bad_from", ["batch", "dist", "--from", "JO6"], "", "", E + "'JO6' is not a valid value for --from: 'JO6' is no locator: it has 3 characters, a locator has 2, 4, 6, 8, 10 or 12\n" + TRY, 2),
    ("version", ["--version"], "", "locator-cli 1.0.0\n", "", 0),
]


def main():
    program = sys.argv[1]
    environment = dict(os.environ, LC_ALL="C.UTF-8")
    environment.pop("LANGUAGE", None)
    failures = 0
    for name, arguments, given, stdout, stderr, status in CASES:
        run = subprocess.run([program, *arguments], input=given.encode("latin-1"), capture_output=True,
                             env=environment, check=False)
        got = (run.stdout.decode("latin-1"), run.stderr.decode("latin-1"), run.returncode)
        if got != (stdout, stderr, status):
            failures += 1
            print(f"{name}: expected {(stdout, stderr, status)!r}\n{' ' * len(name)}  got      {got!r}")
    help_run = subprocess.run([program, "--help"], capture_output=True, env=environment, check=False)
    if help_run.returncode != 0 or not help_run.stdout.startswith(b"Usage: locator-cli encode"):
        failures += 1
        print(f"--help: {help_run!r}")
    print(f"{len(CASES) + 1 - failures} of {len(CASES) + 1} cases pass")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
