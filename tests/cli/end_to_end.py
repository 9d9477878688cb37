#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs locator-cli on a table of command lines and inputs and compares its
standard output, standard error and exit status, byte for byte.

    end_to_end.py LOCATOR_CLI

Standard input is a file, so that the reads, and where a line falls in the
read buffer, are the same on every run. A row may name files, written to a
fresh folder that the program runs in.
Expected values come from the window's stated examples (locators, corners,
minutes, whole kilometres), from GeodSolve (the WGS84 row) and from the
contest rule's own example (JO55WW-JO65FR, 43.17 km, 44 points).
"""
import os
import platform
import subprocess
import sys
import tempfile

E = "locator-cli: "
TRY = "Try 'locator-cli --help' for more information.\n"
ADIF_DATE_LINE_TWICE = "<MY_LAT:11>N010 00.000<MY_LON:11>E180 00.000<LAT:11>N010 00.000<LON:11>W180 00.000<EOR>\n"
ADIF_DISTANCE_ONLY = ("records read: 1\nfilled: 1\n  of them DISTANCE only, no bearing between identical or antipodal positions: 1\n"
                      "left alone: 0\n")
def utf8(text):
    """Text with characters beyond ASCII as the bytes of their UTF-8, as the table's strings hold bytes."""
    return text.encode("utf-8").decode("latin-1")


SW = "12.333333333333334\t51.291666666666664\t\n"  # JO61EH's south-west corner, and the empty error field
JO62QM = "JO62QM\t\n"  # 13.4 52.5208333 (13° 24' E, 52° 31' 15" N)
# A line of exactly the limit, 65,536 bytes, one past it, and one that ends
# with its CR at the end of the first read (65,535 bytes before it, and a
# read buffer of twice the limit).
LONGEST = " " * 65530 + "JO61EH"
PAST_LONGEST = " " + LONGEST
BEFORE_BOUNDARY = " " * 65528 + "JO61EH\n"
TOO_LONG = "\t\tline longer than 65536 bytes\n"
WGS84_ROW = "82.11472045379756\t343.8194221290784\t163.55794495231046\t"

# name, arguments, standard input (or the arguments and input of a command
# line whose output it is), standard output ("HELP": that of --help),
# standard error, exit status[, files in the folder the program runs in]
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
    ("encode_header_csv", ["encode", "-H", "-o", "csv", "12.5", "51.3"], "", "locator\r\nJO61GH\r\n", "", 0),
    ("encode_jsonl", ["encode", "-o", "jsonl", "12.5", "51.3"], "", '{"locator":"JO61GH"}\n', "", 0),
    ("encode_negative_number_no_option", ["encode", "-0:10", "51:30"], "", "IO91WM\n", "", 0),
    ("encode_after_double_dash", ["encode", "--", "-12:26", "51:30"], "", "IO31SM\n", "", 0),
    ("usage_missing_argument", ["encode", "12.5"], "", "", E + "missing field\n" + TRY, 2),
    ("usage_extra_argument", ["encode", "12.5", "51.3", "3"], "", "", E + "unexpected field '3'\n" + TRY, 2),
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
    ("decode_dm_header", ["decode", "--dm", "-H", "JO61EH"], "", "lon_dm\tlat_dm\n12:20\t51:17\n", "", 0),
    ("decode_field_centre", ["decode", "--point", "centre", "JO"], "", "10\t55\n", "", 0),
    ("decode_sub_square_centre", ["decode", "--point", "centre", "JO61EH"], "", "12.375\t51.3125\n", "", 0),
    ("decode_ten_south_west", ["decode", "JO61GH01AX"], "", "12.5\t51.29982638888889\n", "", 0),
    ("decode_precision", ["decode", "--precision", "3", "JO61EH"], "", "12.333\t51.292\n", "", 0),
    ("decode_twelve_south_west", ["decode", "JO61GH01AX45"], "", "12.50013888888889\t51.29991319444444\n", "", 0),
    ("decode_twelve_centre", ["decode", "--point", "centre", "EM87ab12cd34"], "", "-83.99085069444445\t37.05059895833333\n", "", 0),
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
    ("dist_wgs84", ["dist", "JO61EH", "JO62AA"], "", "82.11472045379756\t343.8194221290784\t163.55794495231046\t39927.027476126634\t170.00940692722287\n", "", 0),
    ("dist_identical_undetermined", ["dist", "JO61EH", "12.375", "51.3125"], "", "0\t\t\t\t\n", "", 0),
    # One point written twice: 180 and -180 are one longitude.
    ("dist_date_line_written_twice_identical", ["dist", "180", "10", "-180", "10"], "", "0\t\t\t\t\n", "", 0),
    ("adif_date_line_written_twice_identical", ["adif"], ADIF_DATE_LINE_TWICE, ADIF_DATE_LINE_TWICE.replace("<EOR>", "<DISTANCE:5>0.000<EOR>"), ADIF_DISTANCE_ONLY, 0),
    ("dist_antipodal_jsonl", ["dist", "-o", "jsonl", "0", "0", "180", "0"], "", '{"km":20003.931458625448,"az":null,"baz":null,"lp_km":null,"lp_az":null}\n', "", 0),
    ("dist_window_home_default", ["dist", "--model", "window", "12.3363", "51.283", "13:24", "52:31"], "", "155\n", "", 0),
    ("dist_window_start_up_fields", ["dist", "--model", "window", "12.3363", "51.283", "0", "0"], "", "5801\n", "", 0),
    ("dist_window_near_antipode", ["dist", "--model", "window", "12.3363 51.283", "-167:40 -51:17"], "", "20013\n", "", 0),
    ("dist_window_locators_taken_over", ["dist", "--model", "window", "JO61EH", "JO61EH"], "", "0\n", "", 0),
    ("dist_iaru_contest_example", ["dist", "--model", "iaru", "--precision", "2", "JO55WW", "JO65FR"], "", "43.17\t122.21\t302.69\t39988.83\t302.21\t44\n", "", 0),
    ("dist_iaru_header", ["dist", "--model", "iaru", "-H", "-o", "csv", "--precision", "0", "JO55WW", "JO65FR"], "", "km,az,baz,lp_km,lp_az,points\r\n43,122,303,39989,302,44\r\n", "", 0),
    ("usage_dist_missing_to", ["dist", "JO61EH"], "", "", E + "missing field\n" + TRY, 2),
    ("usage_dist_half_position", ["dist", "JO61EH", "12.5"], "", "", E + "missing field\n" + TRY, 2),
    ("usage_dist_third_point", ["dist", "JO61EH", "JO62", "JO63"], "", "", E + "unexpected field 'JO63'\n" + TRY, 2),
    ("batch_encode_in_order", ["batch", "encode"], "12.5 51.3\n-12:26\t51:30\r\n", "JO61GH\t\nIO31SM\t\n", "", 0),
    ("batch_errors_keep_place", ["batch", "decode"], "JO61EH\n\nJO6\nJJ00AA\n", "12.333333333333334\t51.291666666666664\t\n\t\tempty line\n\t\t'JO6' is no locator: it has 3 characters, a locator has 2, 4, 6, 8, 10 or 12\n0\t0\t\n", E + "line 2: empty line\n" + E + "line 3: 'JO6' is no locator: it has 3 characters, a locator has 2, 4, 6, 8, 10 or 12\n", 1),
    ("batch_strict_stops", ["batch", "decode", "--strict"], "JO61EH\nXX\nJJ00AA\n", "12.333333333333334\t51.291666666666664\t\n\t\t'XX' is no locator: character 1 must be a letter A-R\n", E + "line 2: 'XX' is no locator: character 1 must be a letter A-R\n", 1),
    ("batch_csv_error_quoted", ["batch", "encode", "-o", "csv", "-H"], "1,5 2\n", "locator,error\r\n,\"'1,5': a comma is a decimal separator only with --comma\"\r\n", E + "line 1: '1,5': a comma is a decimal separator only with --comma\n", 1),
    ("batch_jsonl_error", ["batch", "encode", "-o", "jsonl"], "1 \"2\"\n", '{"error":"\'\\"2\\"\' is not a number"}\n', E + "line 1: '\"2\"' is not a number\n", 1),
    ("batch_jsonl_not_utf8", ["batch", "decode", "-o", "jsonl"], "\xff\xfe\n", '{"error":"\'\\\\xff\\\\xfe\' is no locator: character 1 must be a letter A-R"}\n', E + "line 1: '\\xff\\xfe' is no locator: character 1 must be a letter A-R\n", 1),
    ("batch_last_line_without_newline", ["batch", "decode", "--dm"], "JO61EH\nIO91WM", "12:20\t51:17\t\n0:-10\t51:30\t\n", "", 0),
    ("batch_dist_mixed_points", ["batch", "dist", "--model", "window"], "12.3363 51.283 2:20 48:52\nJO61EH 12:20 51:17\n", "763\t\n0\t\n", "", 0),
    ("batch_dist_from", ["batch", "dist", "--model", "window", "--from", "12.3363 51.283"], "-74 40:43\n-74:30 40:43\n", "6396\t\n6427\t\n", "", 0),
    ("dist_fields_chosen", ["dist", "-f", "km,az", "JO61EH", "JO62AA"], "", "82.11472045379756\t343.8194221290784\n", "", 0),
    ("dist_fields_reordered_long_path", ["dist", "--fields", "lp_az,km", "-o", "jsonl", "JO61EH", "JO62AA"], "", '{"lp_az":170.00940692722287,"km":82.11472045379756}\n', "", 0),
    ("dist_fields_equals", ["dist", "--fields=az,km", "JO61EH", "JO62AA"], "", "343.8194221290784\t82.11472045379756\n", "", 0),
    ("dist_fields_undetermined", ["dist", "-f", "baz,lp_km", "JO61EH", "12.375", "51.3125"], "", "\t\n", "", 0),
    ("dist_fields_iaru_points_first", ["dist", "--model", "iaru", "--precision", "2", "-f", "points,km", "JO55WW", "JO65FR"], "", "44\t43.17\n", "", 0),
    ("dist_fields_window", ["dist", "--model", "window", "-f", "km", "JO61EH", "JO61EH"], "", "0\n", "", 0),
    # Just above a midpoint between two doubles: the window's reading, to 80 bits first, lands on 12.3 itself.
    ("dist_decimal_read_as_nearest_double", ["dist", "-f", "az", "12.3", "0", "12.3000000000000015988", "0"], "", "90\n", "", 0),
    ("dist_iaru_decimal_read_as_nearest_double", ["dist", "--model", "iaru", "-f", "az", "12.3", "0", "12.3000000000000015988", "0"], "", "90\n", "", 0),
    ("batch_dist_from_read_as_nearest_double", ["batch", "dist", "-f", "az", "--from", "12.3000000000000015988 0"], "12.3 0\n", "270\t\n", "", 0),
    ("batch_dist_fields_refused_line", ["batch", "dist", "-H", "-f", "km,az"], "JO61EH JO62AA\nJO6 JO62\n", "km\taz\terror\n82.11472045379756\t343.8194221290784\t\n\t\t'JO6' is no locator: it has 3 characters, a locator has 2, 4, 6, 8, 10 or 12\n", E + "line 2: 'JO6' is no locator: it has 3 characters, a locator has 2, 4, 6, 8, 10 or 12\n", 1),
    ("batch_dist_from_extra_field", ["batch", "dist", "--from", "JO61EH"], "JO62AA JO63AA\n", "\t\t\t\t\tunexpected field 'JO63AA'\n", E + "line 1: unexpected field 'JO63AA'\n", 1),
    ("batch_line_too_long_skipped", ["batch", "decode"], "J" * 200000 + "\r\nJO61EH\n", "\t\tline longer than 65536 bytes\n12.333333333333334\t51.291666666666664\t\n", E + "line 1: line longer than 65536 bytes\n", 1),
    ("batch_empty_input", ["batch", "encode", "-H"], "", "locator\terror\n", "", 0),
    ("usage_no_command", [], "", "", E + "missing command\n" + TRY, 2),
    ("usage_unknown_command", ["convert"], "", "", E + "unknown command 'convert'\n" + TRY, 2),
    ("usage_unknown_option", ["encode", "--fast", "1", "2"], "", "", E + "unknown option '--fast'\n" + TRY, 2),
    ("usage_bad_length", ["encode", "-p", "7", "1", "2"], "", "", E + "-p: '7' is none of 2, 4, 6, 8, 10, 12\n" + TRY, 2),
    ("usage_missing_value", ["decode", "JO61EH", "--point"], "", "", E + "option '--point' needs a value\n" + TRY, 2),
    ("usage_bad_point", ["decode", "--point", "ne", "JO61EH"], "", "", E + "--point: 'ne' is none of sw, centre, center\n" + TRY, 2),
    ("usage_bad_model", ["dist", "--model", "flat", "JO61EH", "JO62"], "", "", E + "--model: 'flat' is none of wgs84, window, iaru\n" + TRY, 2),
    ("usage_bad_format", ["decode", "-o", "xml", "JO61EH"], "", "", E + "-o: 'xml' is none of tsv, csv, jsonl\n" + TRY, 2),
    ("usage_bad_precision", ["decode", "--precision", "-1", "JO61EH"], "", "", E + "--precision: '-1' is no whole number from 0 to 17\n" + TRY, 2),
    ("usage_option_elsewhere", ["encode", "--model", "iaru", "1", "2"], "", "", E + "option '--model' does not apply to 'encode'\n" + TRY, 2),
    ("usage_from_outside_batch", ["dist", "--from", "JO61EH", "JO62"], "", "", E + "option '--from' does not apply to 'dist'\n" + TRY, 2),
    ("usage_strict_outside_batch", ["decode", "--strict", "JO61EH"], "", "", E + "option '--strict' does not apply to 'decode'\n" + TRY, 2),
    ("usage_no_request", ["decode"], "", "", E + "missing field\n" + TRY, 2),
    # -j: batch and adif only, 1 to 1024 threads; the answers as on one.
    ("usage_no_jobs", ["batch", "decode", "-j", "0"], "", "", E + "-j: '0' is no whole number from 1 to 1024\n" + TRY, 2),
    ("usage_too_many_jobs", ["adif", "--jobs=1025"], "", "", E + "--jobs: '1025' is no whole number from 1 to 1024\n" + TRY, 2),
    ("usage_jobs_outside_batch", ["decode", "-j", "2", "JO61EH"], "", "", E + "option '-j' does not apply to 'decode'\n" + TRY, 2),
    ("batch_jobs_attached", ["batch", "decode", "-j2"], "JO61EH\nXX\n", SW + "\t\t'XX' is no locator: character 1 must be a letter A-R\n", E + "line 2: 'XX' is no locator: character 1 must be a letter A-R\n", 1),
    ("batch_file_not_found", ["batch", "decode", "JO61EH"], "", "", E + "JO61EH: No such file or directory\n", 1),
    ("usage_bad_from", ["batch", "dist", "--from", "JO6"], "", "", E + "--from: 'JO6' is no point: 'JO6' is no locator: it has 3 characters, a locator has 2, 4, 6, 8, 10 or 12\n" + TRY, 2),
    # Answers: a batch's TSV answer ends in its empty error field, as CSV's does; no exponent; --precision up to 17.
    ("tsv_error_field_empty", ["batch", "decode", "-H"], "JO61EH\n", "lon\tlat\terror\n" + SW, "", 0),
    # A single request fails on standard error alone: its answer is its fields, x=$(...) holds no tab, its header no error.
    ("single_answer_ends_without_tab", ["encode", "13.4", "52.5"], "", "JO62QM\n", "", 0),
    ("single_header_without_error", ["decode", "-H", "-o", "csv", "JO61EH"], "", "lon,lat\r\n12.333333333333334,51.291666666666664\r\n", "", 0),
    ("small_value_without_exponent", ["decode", "--point", "centre", "JJ00AA00AA"], "", "0.00017361111111111112\t0.00008680555555555556\n", "", 0),
    ("precision_top_value", ["decode", "--precision", "17", "JO61EH"], "", "12.33333333333333393\t51.29166666666666430\n", "", 0),
    ("usage_precision_past_top", ["decode", "--precision", "18", "JO61EH"], "", "", E + "--precision: '18' is no whole number from 0 to 17\n" + TRY, 2),
    # One option grammar for every command.
    ("option_equals_value", ["dist", "--model=iaru", "--precision=2", "JO55WW", "JO65FR"], "", "43.17\t122.21\t302.69\t39988.83\t302.21\t44\n", "", 0),
    ("option_short_value_attached", ["encode", "-p4", "12.5", "51.3"], "", "JO61\n", "", 0),
    ("option_short_value_apart", ["encode", "-p", "4", "12.5", "51.3"], "", "JO61\n", "", 0),
    ("help_after_command", ["encode", "-h"], "", "HELP", "", 0),
    ("help_after_batch_command", ["batch", "dist", "--help"], "", "HELP", "", 0),
    ("help_after_adif", ["adif", "-h"], "", "HELP", "", 0),
    # Help and version win wherever they stand, also after what would be refused.
    ("help_after_unknown_option", ["encode", "--bogus", "--help"], "", "HELP", "", 0),
    ("help_after_bad_value", ["batch", "dist", "--model", "flat", "-h"], "", "HELP", "", 0),
    ("help_after_unknown_command", ["convert", "--help"], "", "HELP", "", 0),
    ("version_after_option_elsewhere", ["encode", "--model", "iaru", "--version"], "", "locator-cli 1.0.0\n", "", 0),
    ("usage_first_refusal_told", ["encode", "--bogus", "--fast", "1", "2"], "", "", E + "unknown option '--bogus'\n" + TRY, 2),
    ("version_short", ["-v"], "", "locator-cli 1.0.0\n", "", 0),
    ("version_after_command", ["decode", "--version"], "", "locator-cli 1.0.0\n", "", 0),
    ("usage_choice_names_valid_ones", ["dist", "--model", "sphere", "JO61EH", "JO62"], "", "", E + "--model: 'sphere' is none of wgs84, window, iaru\n" + TRY, 2),
    ("usage_short_value_attached_as_is", ["batch", "encode", "-o=csv"], "", "", E + "-o: '=csv' is none of tsv, csv, jsonl\n" + TRY, 2),
    ("usage_flag_with_value", ["decode", "--dm=yes", "JO61EH"], "", "", E + "option '--dm' takes no value\n" + TRY, 2),
    ("usage_missing_value_at_end", ["decode", "JO61EH", "-o"], "", "", E + "option '-o' needs a value\n" + TRY, 2),
    ("adif_home_equals", ["adif", "--home=JO61EH"], "<GRIDSQUARE:6>JO62AA<EOR>\n", "<GRIDSQUARE:6>JO62AA<DISTANCE:6>82.115<ANT_AZ:6>343.82<EOR>\n", "records read: 1\nfilled: 1\nleft alone: 0\n", 0),
    ("adif_home_apart", ["adif", "--home", "JO61EH"], "<GRIDSQUARE:6>JO62AA<EOR>\n", "<GRIDSQUARE:6>JO62AA<DISTANCE:6>82.115<ANT_AZ:6>343.82<EOR>\n", "records read: 1\nfilled: 1\nleft alone: 0\n", 0),
    ("usage_adif_bad_home", ["adif", "--home", "JO6"], "", "", E + "--home: 'JO6' is no point: 'JO6' is no locator: it has 3 characters, a locator has 2, 4, 6, 8, 10 or 12\n" + TRY, 2),
    ("usage_adif_third_file", ["adif", "in.adi", "out.adi", "more.adi"], "", "", E + "unexpected field 'more.adi'\n" + TRY, 2),
    ("usage_adif_option_elsewhere", ["adif", "--model", "iaru"], "", "", E + "option '--model' does not apply to 'adif'\n" + TRY, 2),
    ("usage_home_elsewhere", ["decode", "--home", "JO61EH", "JO61EH"], "", "", E + "option '--home' does not apply to 'decode'\n" + TRY, 2),
    # Files as well as standard input; messages name the file and the line.
    ("batch_files_and_standard_input", ["batch", "decode", "a.txt", "-", "b.txt"], "JO62QM\n", "12.333333333333334\t51.291666666666664\t\n\t\t'XX' is no locator: character 1 must be a letter A-R\n13.333333333333334\t52.5\t\n\t\t'JO6' is no locator: it has 3 characters, a locator has 2, 4, 6, 8, 10 or 12\n", E + "a.txt: line 2: 'XX' is no locator: character 1 must be a letter A-R\n" + E + "b.txt: line 1: 'JO6' is no locator: it has 3 characters, a locator has 2, 4, 6, 8, 10 or 12\n", 1, {"a.txt": "JO61EH\nXX\n", "b.txt": "JO6\n"}),
    ("batch_missing_file_passed_over", ["batch", "decode", "gone.txt", "a.txt"], "", SW, E + "gone.txt: No such file or directory\n", 1, {"a.txt": "JO61EH\n"}),
    ("batch_dash_names_standard_input", ["batch", "decode", "-"], "JO6\n", "\t\t'JO6' is no locator: it has 3 characters, a locator has 2, 4, 6, 8, 10 or 12\n", E + "standard input: line 1: 'JO6' is no locator: it has 3 characters, a locator has 2, 4, 6, 8, 10 or 12\n", 1),
    # The forms people paste: unit marks, a byte-order mark, CSV.
    ("dms_marks_and_letters", ["batch", "encode"], utf8("52°31'15\"N 13°24'E\n52° 31.25' N 13d24m\nN52°31′15″ E13°24′\n13d24 52d31.25\n13d24m0s 52d31m15s\n13D24M 52º31´15˝\n"), JO62QM * 6, "", 0),
    ("dms_degrees_mark_alone", ["encode", utf8("12.5°"), utf8("51.3°")], "", "JO61GH\n", "", 0),
    ("dms_hemisphere_after_blank", ["encode", utf8("13° 24' W"), utf8("52° 31' S")], "", "ID37HL\n", "", 0),
    ("dms_hemisphere_before_letter_mark", ["batch", "encode"], "N52d E13d\nS52D W13D\nN52d31m E13d24m\n", "JO62MA\t\nID38MA\t\nJO62QM\t\n", "", 0),
    ("refused_dms_out_of_order", ["batch", "encode"], utf8("13'24° 52\n"), utf8("\t'13'24°' is not a number\n"), E + utf8("line 1: '13'24°' is not a number\n"), 1),
    ("refused_dms_minutes_sixty", ["batch", "encode"], utf8("13°60' 52\n"), utf8("\t'13°60'': minutes and seconds must be below 60\n"), E + utf8("line 1: '13°60'': minutes and seconds must be below 60\n"), 1),
    ("byte_order_mark_skipped", ["batch", "encode"], "\xef\xbb\xbf12.5 51.3\n12.5 51.3\n", "JO61GH\t\nJO61GH\t\n", "", 0),
    ("byte_order_mark_only_at_start", ["batch", "decode"], "JO61EH\n\xef\xbb\xbfJO61EH\n", SW + "\t\t'\\u{feff}JO61EH' is no locator: it has 7 characters, a locator has 2, 4, 6, 8, 10 or 12\n", E + "line 2: '\\u{feff}JO61EH' is no locator: it has 7 characters, a locator has 2, 4, 6, 8, 10 or 12\n", 1),
    ("csv_header_skipped_quotes_crlf", ["batch", "encode", "-i", "csv", "--skip-header", "-H", "-o", "csv"], "lon,lat,error\r\n12.5,51.3,\r\n\"13.4\",\"52.5208333\"\r\n\" 12.5 \" , 51.3\r\n", "locator,error\r\nJO61GH,\r\nJO62QM,\r\nJO61GH,\r\n", "", 0),
    ("csv_doubled_quote_is_one", ["batch", "encode", "-i", "csv", "-o", "csv"], utf8("\"13°24'\",\"51°18'45\"\"\"\r\n"), "JO61QH,\r\n", "", 0),
    ("csv_reads_decode_output", ["batch", "encode", "-i", "csv", "--skip-header", "-H", "-o", "csv"], "lon,lat,error\r\n12.375,51.3125,\r\n", "locator,error\r\nJO61EH,\r\n", "", 0),
    ("csv_reads_encode_output", ["batch", "decode", "-i", "csv", "--skip-header", "-H"], "locator,error\r\nJO61EH,\r\n", "lon\tlat\terror\n" + SW, "", 0),
    ("csv_reads_its_error_record", ["batch", "decode", "-i", "csv", "-o", "csv"], ",,\"'1,5' bad\"\r\n", ",,\"''1,5' bad' is no locator: it has 9 characters, a locator has 2, 4, 6, 8, 10 or 12\"\r\n", E + "line 1: ''1,5' bad' is no locator: it has 9 characters, a locator has 2, 4, 6, 8, 10 or 12\n", 1),
    # A header is written (-H, --header) and skipped (--skip-header) by options of their own, so it keeps through a pipe.
    ("header_kept_through_pipe", ["batch", "encode", "-i", "csv", "--skip-header", "--header", "-o", "csv"], (["batch", "decode", "--point", "centre", "--header", "-o", "csv"], "JO61EH\nJO62QM\n"), "locator,error\r\nJO61EH,\r\nJO62QM,\r\n", "", 0),
    ("header_written_first_line_read", ["batch", "encode", "-i", "csv", "--header"], "12.5,51.3\r\n", "locator\terror\nJO61GH\t\n", "", 0),
    ("skip_header_alone_writes_none", ["batch", "encode", "-i", "csv", "--skip-header"], "lon,lat,error\r\n12.5,51.3,\r\n", "JO61GH\t\n", "", 0),
    ("skip_header_of_tsv_in_each_file", ["batch", "decode", "--skip-header", "a.tsv", "b.tsv"], "", SW * 2, "", 0, {"a.tsv": "locator\terror\nJO61EH\t\n", "b.tsv": "locator\nJO61EH\n"}),
    ("skip_header_line_still_counted", ["batch", "decode", "--skip-header"], "locator\nJO6\n", "\t\t'JO6' is no locator: it has 3 characters, a locator has 2, 4, 6, 8, 10 or 12\n", E + "line 2: 'JO6' is no locator: it has 3 characters, a locator has 2, 4, 6, 8, 10 or 12\n", 1),
    ("usage_skip_header_outside_batch", ["decode", "--skip-header", "JO61EH"], "", "", E + "option '--skip-header' does not apply to 'decode'\n" + TRY, 2),
    ("refused_csv_quote_open", ["batch", "encode", "-i", "csv"], "\"12.5,51.3\r\n", "\ta quoted CSV field is not closed\n", E + "line 1: a quoted CSV field is not closed\n", 1),
    ("refused_csv_after_quote", ["batch", "encode", "-i", "csv"], "\"12.5\"x,51.3\r\n", "\ta quoted CSV field goes on after its closing quote\n", E + "line 1: a quoted CSV field goes on after its closing quote\n", 1),
    # Messages: characters counted, bytes escaped, plurals.
    ("message_counts_characters", ["batch", "decode"], "JO62\xc3\xa4M\nJ\xc3\x96\n", "\t\t'JO62\xc3\xa4M' is no locator: character 5 must be a letter A-X\n\t\t'J\xc3\x96' is no locator: character 2 must be a letter A-R\n", E + "line 1: 'JO62\xc3\xa4M' is no locator: character 5 must be a letter A-X\n" + E + "line 2: 'J\xc3\x96' is no locator: character 2 must be a letter A-R\n", 1),
    ("message_nul_escaped", ["batch", "decode"], "JO\x00X\n", "\t\t'JO\\x00X' is no locator: character 3 must be a digit\n", E + "line 1: 'JO\\x00X' is no locator: character 3 must be a digit\n", 1),
    ("message_escape_sequence_escaped", ["decode", "\x1b[31mJO"], "", "", E + "'\\x1b[31mJO' is no locator: it has 7 characters, a locator has 2, 4, 6, 8, 10 or 12\n", 1),
    ("message_bad_bytes_escaped", ["batch", "decode"], "J\xff\xc3\n", "\t\t'J\\xff\\xc3' is no locator: it has 3 characters, a locator has 2, 4, 6, 8, 10 or 12\n", E + "line 1: 'J\\xff\\xc3' is no locator: it has 3 characters, a locator has 2, 4, 6, 8, 10 or 12\n", 1),
    ("message_one_character", ["decode", "J"], "", "", E + "'J' is no locator: it has 1 character, a locator has 2, 4, 6, 8, 10 or 12\n", 1),
    # The line-length limit counts the line's bytes, wherever it falls in the buffer.
    ("line_of_exactly_the_limit_answered", ["batch", "decode"], LONGEST + "\n" + PAST_LONGEST + "\nJO61EH\n", SW + TOO_LONG + SW, E + "line 2: line longer than 65536 bytes\n", 1),
    ("line_length_limit_across_buffer_end", ["batch", "decode"], BEFORE_BOUNDARY + LONGEST + "\r\n" + PAST_LONGEST + "\r\nJO61EH\r\n", SW * 2 + TOO_LONG + SW, E + "line 3: line longer than 65536 bytes\n", 1),
    ("usage_fields_unknown", ["dist", "-f", "km,lp", "JO61EH", "JO62AA"], "", "", E + "--fields: there is no field 'lp'; the fields are km, az, baz, lp_km, lp_az\n" + TRY, 2),
    ("usage_fields_of_another_model", ["batch", "dist", "--model", "window", "--fields", "az"], "", "", E + "--fields: there is no field 'az'; the fields are km\n" + TRY, 2),
    ("usage_fields_empty_name", ["dist", "-f", "km,", "JO61EH", "JO62AA"], "", "", E + "--fields: there is no field ''; the fields are km, az, baz, lp_km, lp_az\n" + TRY, 2),
    ("usage_fields_twice", ["dist", "-f", "az,km,az", "JO61EH", "JO62AA"], "", "", E + "--fields: field 'az' is named twice\n" + TRY, 2),
    ("usage_fields_not_for_encode", ["encode", "-f", "km", "12", "51"], "", "", E + "option '-f' does not apply to 'encode'\n" + TRY, 2),
    # Distances in the unit of --unit, the fields named after it: 1 mi = 1.609344 km and 1 nmi = 1.852 km exactly.
    # Expected: GeodSolve -i's 82114.7204537976 m (dist_wgs84's cells' centres) and dist_wgs84's long path,
    # 39927.027476126634 km, divided as fractions of decimals.
    ("dist_unit_miles", ["dist", "--unit", "mi", "--precision", "6", "JO61EH", "JO62AA"], "", "51.023722\t343.819422\t163.557945\t24809.504665\t170.009407\n", "", 0),
    ("dist_unit_nautical_miles_fields", ["dist", "--unit=nmi", "-f", "lp_nmi,nmi", "--precision", "6", "JO61EH", "JO62AA"], "", "21558.870127\t44.338402\n", "", 0),
    ("batch_dist_unit_header", ["batch", "dist", "--unit", "mi", "-H", "-f", "mi,az", "--precision", "3"], "JO61EH JO62AA\n", "mi\taz\terror\n51.024\t343.819\t\n", "", 0),
    # The contest's 43.17 km are 26.82 to 26.83 mi; its points still count kilometres.
    ("dist_iaru_unit_miles_points_kept", ["dist", "--model", "iaru", "--unit", "mi", "--precision", "1", "-f", "mi,points", "JO55WW", "JO65FR"], "", "26.8\t44\n", "", 0),
    ("dist_window_unit_nautical_miles", ["dist", "--model", "window", "--unit", "nmi", "--precision", "3", "12.3363", "51.283", "13:24", "52:31"], "", "83.693\n", "", 0),
    ("usage_fields_of_another_unit", ["dist", "--unit", "mi", "-f", "km", "JO61EH", "JO62AA"], "", "", E + "--fields: there is no field 'km'; the fields are mi, az, baz, lp_mi, lp_az\n" + TRY, 2),
    ("usage_bad_unit", ["batch", "dist", "--unit", "ft"], "", "", E + "--unit: 'ft' is none of km, mi, nmi\n" + TRY, 2),
    # ADIF's DISTANCE is kilometres by definition: adif refuses --unit rather than seem to take it.
    ("usage_adif_unit_refused", ["adif", "--unit", "mi"], "<GRIDSQUARE:6>JO62AA<EOR>\n", "", E + "option '--unit' does not apply to 'adif'\n" + TRY, 2),
    ("version", ["--version"], "", "locator-cli 1.0.0\n", "", 0),
]


def run(program, arguments, given, files, environment):
    if isinstance(given, tuple):  # the output of another command line, as through a pipe
        given, _, _ = run(program, *given, files, environment)
    with tempfile.TemporaryDirectory() as folder:
        for name, content in files.items():
            with open(os.path.join(folder, name), "wb") as file:
                file.write(content.encode("latin-1"))
        with tempfile.TemporaryFile() as stdin:
            stdin.write(given.encode("latin-1"))
            stdin.seek(0)
            result = subprocess.run([program, *(argument.encode("latin-1") for argument in arguments)], stdin=stdin, capture_output=True, env=environment,
                                    cwd=folder, check=False)
    return result.stdout.decode("latin-1"), result.stderr.decode("latin-1"), result.returncode


# Rows whose digits are GeographicLib's own, as it computes them on amd64 and
# i386 (GeodSolve there gives the same); elsewhere Debian's build of it may
# fuse multiply-adds and end in other last digits.
LIBRARY_DIGITS = {"dist_wgs84", "dist_fields_chosen", "dist_fields_reordered_long_path", "dist_fields_equals",
                  "batch_dist_fields_refused_line"}
X87_MACHINES = {"x86_64", "i386", "i686"}


def main():
    program = os.path.abspath(sys.argv[1])
    environment = dict(os.environ, LC_ALL="C.UTF-8")
    environment.pop("LANGUAGE", None)
    failures = 0
    help_text, _, help_status = run(program, ["--help"], "", {}, environment)
    if help_status != 0 or not help_text.startswith("Usage: locator-cli encode"):
        failures += 1
        print(f"--help: {help_status} {help_text[:200]!r}")
    skipped = 0
    for name, arguments, given, stdout, stderr, status, *files in CASES:
        if name in LIBRARY_DIGITS and platform.machine() not in X87_MACHINES:
            skipped += 1
            print(f"{name}: skipped: GeographicLib's last digits on {platform.machine()} are not the x87 machines'; "
                  "cli.geodsolve_agreement holds them to this machine's GeodSolve")
            continue
        expected = (help_text if stdout == "HELP" else stdout, stderr, status)
        got = run(program, arguments, given, files[0] if files else {}, environment)
        if got != expected:
            failures += 1
            print(f"{name}: expected {expected!r}\n{' ' * len(name)}  got      {got!r}")
    print(f"{len(CASES) + 1 - failures - skipped} of {len(CASES) + 1} cases pass, {skipped} skipped")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
