#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A large batch split by GNU parallel over every core gives the same bytes as
# one run: the lines keep their order, each block is answered alone, and the
# refused lines keep their place. The input mixes every form of a distance
# request, with a bad line now and then, and is the same on every run.
#   usage: parallel_test.sh LOCATOR_CLI
set -euo pipefail

cli=$1
lines=1000000
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "$1" >&2
  exit 1
}

python3 - "$lines" >"$scratch/requests" <<'EOF'
import random
import sys

rng = random.Random(21)
fields, subletters = "ABCDEFGHIJKLMNOPQR", "ABCDEFGHIJKLMNOPQRSTUVWX"


def locator():
    text = rng.choice(fields) + rng.choice(fields) + str(rng.randrange(10)) + str(rng.randrange(10))
    text += rng.choice(subletters) + rng.choice(subletters)
    if rng.random() < 0.3:
        text += str(rng.randrange(10)) + str(rng.randrange(10))
    return text.lower() if rng.random() < 0.2 else text


def decimal():
    return f"{rng.uniform(-180, 180):.6f} {rng.uniform(-90, 90):.5f}"


def lettered():
    lon, lat = rng.uniform(-180, 180), rng.uniform(-90, 90)
    east = f"{int(abs(lon))}:{rng.randrange(60)}:{rng.randrange(60)}{'E' if lon >= 0 else 'W'}"
    north = f"{int(abs(lat))}:{rng.randrange(60)}{'N' if lat >= 0 else 'S'}"
    return f"{north} {east}" if rng.random() < 0.5 else f"{east} {north}"


forms = [
    lambda: f"{locator()} {locator()}",
    lambda: f"{decimal()} {decimal()}",
    lambda: f"{locator()} {decimal()}",
    lambda: f"{lettered()} {locator()}",
    lambda: f"{lettered()} {lettered()}",
]
out = sys.stdout
for number in range(int(sys.argv[1])):
    # A refused line now and then: a five-character locator, or a third position.
    if number % 9973 == 0:
        out.write(f"{locator()[:5]} {locator()}\n" if number % 2 else f"{decimal()} {decimal()} {decimal()}\n")
    else:
        out.write(rng.choice(forms)() + "\n")
EOF

status=0
"$cli" batch dist <"$scratch/requests" >"$scratch/one" 2>"$scratch/one.err" || status=$?
[ "$status" -eq 1 ] || fail "one run: exit status $status, expected 1 for the refused lines"
status=0
parallel --will-cite --pipe --keep-order "$cli" batch dist <"$scratch/requests" >"$scratch/many" \
  2>"$scratch/many.err" || status=$?
[ "$status" -ne 0 ] || fail "parallel: exit status 0 although lines were refused"

[ "$(wc -l <"$scratch/one")" -eq "$lines" ] || fail "one run: $(wc -l <"$scratch/one") output lines for $lines"
cmp "$scratch/one" "$scratch/many" || fail "parallel --pipe --keep-order gives other bytes than one run"
# Each block counts its own lines, so the messages must agree but for their
# line numbers. Parallel writes lines of its own there too, such as lscpu's
# complaint where /sys is absent (a build daemon's chroot): only the
# program's own, which name it first, are its messages.
messages() {
  grep '^locator-cli: ' "$1" | sed 's/^locator-cli: line [0-9]*: /locator-cli: line N: /' || true
}
[ "$(grep -vc '^locator-cli: ' "$scratch/one.err")" -eq 0 ] ||
  fail "one run wrote lines that are no messages of the program: $(grep -v '^locator-cli: ' "$scratch/one.err")"
[ "$(messages "$scratch/one.err")" = "$(messages "$scratch/many.err")" ] ||
  fail "one run wrote $(wc -l <"$scratch/one.err") messages, the blocks $(messages "$scratch/many.err" | wc -l) others"
echo "parallel_test: $lines lines, the same bytes"
