#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Holds the German catalogue to the messages of the code.

    catalogue_test.py SOURCE_FOLDER

xgettext, with its default keywords and Translated, finds every message of
geo/, adif/, map/ and cli/; po/de.po must translate each, none fuzzy, every
entry with a placeholder marked c-format so that msgfmt --check compares
them, and each translation must keep its message's numbers, placeholders,
option names and ADIF tags and fields.
"""
import os
import re
import subprocess
import sys
import tempfile

ROOMS = ("geo", "adif", "map", "cli", "python")
CHECKS = {
    "numbers": re.compile(r"\d+"),
    "placeholders": re.compile(r"%(?:\d\$)?s"),
    "options": re.compile(r"(?<![\w-])--?[A-Za-z][\w-]*"),
    "tags": re.compile(r"<\w+>|\b(?:[A-Z]+_[A-Z_]+|DISTANCE|LAT|LON)\b"),
}


def unquote(text):
    return bytes(text, "utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8")


def entries(path):
    """(flags, msgid, [msgstr...]) of each entry of a .po or .pot file, the header left out."""
    found = []
    with open(path, encoding="utf-8") as po:
        blocks = po.read().split("\n\n")
    for block in blocks:
        flags, fields, current = set(), {}, None
        for line in block.splitlines():
            if line.startswith("#,"):
                flags |= {flag.strip() for flag in line[2:].split(",")}
            elif line.startswith("#"):
                continue
            elif line.startswith('"'):
                fields[current] += unquote(line[1:-1])
            elif line.strip():
                current, _, text = line.partition(" ")
                fields[current] = unquote(text[1:-1])
        if fields.get("msgid"):
            strings = [value for key, value in sorted(fields.items()) if key.startswith("msgstr")]
            found.append((flags, fields["msgid"], fields.get("msgid_plural"), strings))
    return found


def problems(source, catalogue):
    sources = sorted(os.path.join(room, name) for room in ROOMS
                     for name in os.listdir(os.path.join(source, room)) if name.endswith(".cpp"))
    with tempfile.TemporaryDirectory() as folder:
        template = os.path.join(folder, "locator-cli.pot")
        subprocess.run(["xgettext", "--language=C++", "--keyword=Translated", "--from-code=UTF-8", "-o", template,
                        *sources], cwd=source, check=True)
        wanted = entries(template)
        check = subprocess.run(["msgfmt", "--check", "-o", os.devnull, catalogue], capture_output=True, text=True,
                               check=False)
    found = []
    if check.returncode != 0:
        found.append(f"msgfmt --check: {check.stderr.strip()}")
    translated = {msgid: (flags, plural, strings) for flags, msgid, plural, strings in entries(catalogue)}
    for template_flags, msgid, plural, _ in wanted:
        if msgid not in translated:
            found.append(f"missing: {msgid!r}")
            continue
        flags, german_plural, strings = translated[msgid]
        if "fuzzy" in flags:
            found.append(f"fuzzy: {msgid!r}")
        if plural != german_plural:
            found.append(f"plural form differs: {msgid!r}")
        if "c-format" in template_flags and "c-format" not in flags:
            found.append(f"not marked c-format: {msgid!r}")
        for string in strings:
            if not string:
                found.append(f"untranslated: {msgid!r}")
                continue
            for name, pattern in CHECKS.items():
                english = sorted(pattern.findall(msgid))
                if sorted(pattern.findall(string)) != english:
                    found.append(f"{name} differ: {msgid!r} -> {string!r}")
    return found


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    source = sys.argv[1]
    found = problems(source, os.path.join(source, "po", "de.po"))
    for problem in found:
        print(problem)
    print(f"catalogue: {len(found)} problems")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
