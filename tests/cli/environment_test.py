#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What locator-cli takes from the environment, and what it does not: its
messages are German for a German user who has nothing but LANG, LC_ALL,
LC_MESSAGES or LANGUAGE set, as a login gives them, and English otherwise;
its numbers and ADIF's DISTANCE stay a point and kilometres whatever the
locale, a German one with its decimal comma or the American one with its
miles.

    environment_test.py LOCATOR_CLI

LOCATOR_CLI is the program as installed, its catalogue in the build tree.
Each run has only the variables its row names. LANGUAGE alone is ignored
under the C locale, so its row has an English locale beside it, where
gettext honours it.
"""
import subprocess
import sys

GERMAN = ("locator-cli: Option '--model' gilt nicht für 'encode'\n"
          "Mehr Informationen mit 'locator-cli --help'.\n")
ENGLISH = ("locator-cli: option '--model' does not apply to 'encode'\n"
           "Try 'locator-cli --help' for more information.\n")
REFUSED_GERMAN = "locator-cli: 'JO6' ist kein Locator: er hat 3 Zeichen, ein Locator hat 2, 4, 6, 8, 10 oder 12\n"

# name, environment, the message of a usage error
LANGUAGES = [
    ("lang_alone", {"LANG": "de_DE.UTF-8"}, GERMAN),
    ("lc_all_alone", {"LC_ALL": "de_DE.UTF-8"}, GERMAN),
    ("lc_messages_alone", {"LC_MESSAGES": "de_DE.UTF-8"}, GERMAN),
    ("language_over_an_english_locale", {"LANGUAGE": "de", "LANG": "en_US.UTF-8"}, GERMAN),
    ("lc_all_over_lang", {"LC_ALL": "C.UTF-8", "LANG": "de_DE.UTF-8"}, ENGLISH),
    ("english_locale", {"LANG": "en_US.UTF-8"}, ENGLISH),
    ("nothing_set", {}, ENGLISH),
]

LOG = "<MY_GRIDSQUARE:6>JO61EH<GRIDSQUARE:6>JO62AA<EOR>\n"
# name, environment, arguments, standard input, standard output
UNTOUCHED = [
    ("german_numbers_keep_the_point", {"LANG": "de_DE.UTF-8"}, ["decode", "JO61EH"], "",
     "12.333333333333334\t51.291666666666664\n"),
    ("adif_kilometres_under_a_german_locale", {"LC_ALL": "de_DE.UTF-8"}, ["adif"], LOG,
     LOG.replace("<EOR>", "<DISTANCE:6>82.115<ANT_AZ:6>343.82<EOR>")),
    ("adif_kilometres_under_an_american_locale", {"LANG": "en_US.UTF-8"}, ["adif"], LOG,
     LOG.replace("<EOR>", "<DISTANCE:6>82.115<ANT_AZ:6>343.82<EOR>")),
]


def run(program, environment, arguments, given=""):
    result = subprocess.run([program, *arguments], input=given, capture_output=True, text=True, env=environment,
                            check=False)
    return result.returncode, result.stdout, result.stderr


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    program = sys.argv[1]
    failures = []
    for name, environment, message in LANGUAGES:
        got = run(program, environment, ["encode", "--model", "iaru", "1", "2"])
        if got != (2, "", message):
            failures.append(f"{name}: expected {message!r}, got {got!r}")
    # The one German line of a refusal, and the German help, under LANG alone.
    got = run(program, {"LANG": "de_DE.UTF-8"}, ["decode", "JO6"])
    if got != (1, "", REFUSED_GERMAN):
        failures.append(f"refused_request_german: got {got!r}")
    status, help_text, _ = run(program, {"LANG": "de_DE.UTF-8"}, ["--help"])
    if status != 0 or not help_text.startswith("Aufruf: locator-cli encode"):
        failures.append(f"help_german: {status} {help_text[:80]!r}")
    for name, environment, arguments, given, expected in UNTOUCHED:
        status, out, _ = run(program, environment, arguments, given)
        if (status, out) != (0, expected):
            failures.append(f"{name}: expected {expected!r}, got {status} {out!r}")
    for failure in failures:
        print(failure)
    print(f"environment_test: {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
